/*
 * Offers the languages of a dictionary for selection and lets the user add further ones.
 * AfterConstruction collects every known translation type as a candidate; SetupEdits, to be called
 * before the dialog is shown, lists the dictionary's languages and strikes them from the
 * candidates. SB_AddClick moves a chosen candidate into the list and notes its id in FAddedIds,
 * without touching the dictionary. The candidates' names and ids lie in two parallel lists, so
 * each insertion and removal must be made in both at the same position.
 */
#include "dictionaries/frames/Dlg_SelectDicLang.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/frames/dlg_allg_ChooseName.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

TDlgSelDicLang::TDlgSelDicLang(QWidget* owner) : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DlgSelDicLang"));
    LB_AvailableDicLang = new QLabel(this);
    Lbx_DicLanguages = new QListWidget(this);
    Lbx_DicLanguages->setObjectName(QStringLiteral("Lbx_DicLanguages"));
    SB_Add = new QToolButton(this);
    SB_Add->setObjectName(QStringLiteral("SB_Add"));
    SB_Add->setText(QStringLiteral("+"));
    SB_Delete = new QToolButton(this);
    SB_Delete->setObjectName(QStringLiteral("SB_Delete"));
    SB_Delete->setText(QStringLiteral("-"));
    SB_Delete->hide();
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(LB_AvailableDicLang, 0, 0);
    auto* tools = new QHBoxLayout;
    tools->addStretch();
    tools->addWidget(SB_Add);
    tools->addWidget(SB_Delete);
    grid->addLayout(tools, 0, 1);
    grid->addWidget(Lbx_DicLanguages, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(SB_Add, &QToolButton::clicked, this, [this] { SB_AddClick(); });
    // A double click chooses the language and closes the dialog as OK does.
    connect(Lbx_DicLanguages, &QListWidget::itemDoubleClicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDlgSelDicLang::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    FAddedIds = TK_Kolvex::CreateRoot<TKClass_IDList>();
    FAllPossibleTRC.clear();
    FAllPossibleIds.clear();
    const IKolvexTranslationTypes& types = KolvexTranslationTypes();
    // One name and one id are appended per type, which makes the position in one list valid in the
    // other.
    for (const quint16 id : types.GetTypeIds()) {
        FAllPossibleTRC.append(types.GetTypeName(id));
        FAllPossibleIds.append(id);
    }
    SetControlResources();
}

void TDlgSelDicLang::SetControlResources()
{
    setWindowTitle(GetResMessage(10012));
    LB_AvailableDicLang->setText(GetResMessageColon(10013));
    SB_Add->setToolTip(GetResMessage(5728));
    SB_Delete->setToolTip(GetResMessage(10014));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
}

void TDlgSelDicLang::SetupEdits(TKClass_Dictionary* dictionary, int defaultLanguage, bool canEdit,
                                const QPoint& point)
{
    // Starts with nothing chosen, so SelectedLanguageId gives -1 unless the default language is
    // found below.
    Lbx_DicLanguages->setCurrentRow(-1);
    Lbx_DicLanguages->clearSelection();
    if (!dictionary)
        return;
    FInSetup = true;
    MoveToPosition(point, ewpt_TopLeft);
    SB_Add->setEnabled(canEdit);
    SB_Delete->setEnabled(canEdit);
    const IKolvexTranslationTypes& types = KolvexTranslationTypes();
    const TKClass_IDList& languages = dictionary->Codes()->Languages();
    for (qsizetype i = 0; i < languages.Count(); ++i) {
        const quint32 id = languages.GetID(i);
        // The range is tested before the cast: 65537 would shrink to 1 and be taken for the
        // translation type 1. Ids without a translation type are left out of the list.
        if (id > 0xFFFF || !types.HasTranslationType(quint16(id)))
            continue;
        auto* item = new QListWidgetItem(types.GetTypeName(quint16(id)), Lbx_DicLanguages);
        // The id travels with the item, so the selection can be read without going by the
        // displayed name or the row.
        item->setData(Qt::UserRole, int(id));
        // A default that matches none of the listed languages leaves the list without a selection.
        if (int(id) == defaultLanguage)
            Lbx_DicLanguages->setCurrentItem(item);
        // A language already in the dictionary must not be offered by the add button again. With
        // the candidate ids 3, 5 and 9, the language 5 is found at position 1, and its name goes
        // from position 1 too.
        if (const qsizetype at = FAllPossibleIds.indexOf(quint16(id)); at >= 0) {
            FAllPossibleIds.removeAt(at);
            FAllPossibleTRC.removeAt(at);
        }
    }
    FInSetup = false;
}

int TDlgSelDicLang::SelectedLanguageId() const
{
    const QListWidgetItem* item = Lbx_DicLanguages->currentItem();
    // A row can be current without being selected, for instance when the list merely receives the
    // focus, so the current item alone does not count as a choice.
    if (!item || !item->isSelected())
        return -1;
    return item->data(Qt::UserRole).toInt();
}

void TDlgSelDicLang::SB_AddClick()
{
    int index = -1;
    // The lower right corner of the button on the screen, where the name dialog is to appear.
    const QPoint at = SB_Add->mapToGlobal(QPoint(SB_Add->width(), SB_Add->height()));
    // The index counts within the names handed over and is used for the ids as well, so it is
    // checked against their number before use.
    if (!ChooseNameDialog(5728, FAllPossibleTRC, index, at) || index < 0 || index >= FAllPossibleIds.size())
        return;
    const quint16 id = FAllPossibleIds.at(index);
    if (FAddedIds->HasID(id))
        return;
    FAddedIds->AddID(id);
    // The name is read before the removals below; afterwards the same index would denote the next
    // candidate or lie past the end.
    auto* item = new QListWidgetItem(FAllPossibleTRC.at(index), Lbx_DicLanguages);
    item->setData(Qt::UserRole, int(id));
    // The new language becomes the current choice, so OK can follow at once.
    Lbx_DicLanguages->setCurrentItem(item);
    // Taken out of both lists, so the next click no longer offers this language.
    FAllPossibleIds.removeAt(index);
    FAllPossibleTRC.removeAt(index);
}
