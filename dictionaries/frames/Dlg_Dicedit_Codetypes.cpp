/*
 * Edits three id lists of a code types object, shown side by side as types, transitions and
 * attributes. One list number, 0 to 2, ties the widgets to the data: the constructor wires each
 * button with it, and IdList and ListBox turn it back into the id list and the list widget. Plus
 * and minus change the id list at once, set CTypesChange and fill the widget again. Dic and CTypes
 * must be set before SetupEdits, which CodeTypesDialog calls ahead of showing the form.
 */
#include "dictionaries/frames/Dlg_Dicedit_Codetypes.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/TextUtils.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "ui/forms/KolvexGeneralDialogs.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {
constexpr quint16 kMsgTypesCaption = 2811;
constexpr quint16 kMsgTypeInList = 2812;
}   // namespace

TDLG_DicEdit_CodeTypes::TDLG_DicEdit_CodeTypes(QWidget* owner) : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DLG_DicEdit_CodeTypes"));
    ThePageCtl = new QTabWidget(this);
    Typen = new QWidget(ThePageCtl);
    ThePageCtl->addTab(Typen, QString());
    auto* grid = new QGridLayout(Typen);
    // Pointers to the member pointers, so that one loop can create all three columns. The order
    // must be that of IdList and ListBox: an entry moved here would make a button work on another
    // column's list.
    QLabel** labels[] = {&LTypTyp, &LTypUeb, &LTypAtt};
    QListWidget** lists[] = {&LBTypTyp, &LBUebTyp, &LBAttTyp};
    QToolButton** plus[] = {&BtTypPlus, &BtUebPlus, &BtAttPlus};
    QToolButton** minus[] = {&BtTypMin, &BtUebMin, &BtAttMin};
    const char* listNames[] = {"LBTypTyp", "LBUebTyp", "LBAttTyp"};
    const char* plusNames[] = {"BtTypPlus", "BtUebPlus", "BtAttPlus"};
    const char* minusNames[] = {"BtTypMin", "BtUebMin", "BtAttMin"};
    for (int i = 0; i < 3; ++i) {
        *labels[i] = new QLabel(Typen);
        *lists[i] = new QListWidget(Typen);
        (*lists[i])->setObjectName(QLatin1String(listNames[i]));
        *plus[i] = new QToolButton(Typen);
        (*plus[i])->setObjectName(QLatin1String(plusNames[i]));
        (*plus[i])->setText(QStringLiteral("+"));
        *minus[i] = new QToolButton(Typen);
        (*minus[i])->setObjectName(QLatin1String(minusNames[i]));
        (*minus[i])->setText(QStringLiteral("-"));
        grid->addWidget(*labels[i], 0, i);
        grid->addWidget(*lists[i], 1, i);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(*plus[i]);
        buttons->addWidget(*minus[i]);
        buttons->addStretch();
        grid->addLayout(buttons, 2, i);
        // The column number is captured by value; a reference to the loop variable would dangle
        // once the constructor has returned.
        connect(*plus[i], &QToolButton::clicked, this, [this, i] { PlusClick(i); });
        connect(*minus[i], &QToolButton::clicked, this, [this, i] { MinusClick(i); });
    }
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ThePageCtl, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Must come last, as it sets texts on the labels, the buttons and tab 0, which have to exist
    // by then.
    SetControlResources();
}

void TDLG_DicEdit_CodeTypes::SetControlResources()
{
    ThePageCtl->setTabText(0, GetResMessage(2675));
    LTypTyp->setText(GetResMessage(2811));
    LTypUeb->setText(GetResMessage(2813));
    LTypAtt->setText(GetResMessage(2814));
    ButtonOK->setText(GetResMessage(1651));
    ButtonCancel->setText(GetResMessage(1652));
}

TKClass_IDList* TDLG_DicEdit_CodeTypes::IdList(int list) const
{
    // Null stands for "nothing to edit"; FillList and both click methods test for it before they
    // touch the list.
    if (!CTypes)
        return nullptr;
    // The lists belong to CTypes, so a change made through the returned pointer is a change of the
    // object the caller passed in.
    switch (list) {
    case 0:
        return CTypes->GetTypes();
    case 1:
        return CTypes->GetTransitions();
    default:
        return CTypes->GetAttributes();
    }
}

QListWidget* TDLG_DicEdit_CodeTypes::ListBox(int list) const
{
    return list == 0 ? LBTypTyp : list == 1 ? LBUebTyp : LBAttTyp;
}

void TDLG_DicEdit_CodeTypes::FillList(int list)
{
    QListWidget* box = ListBox(list);
    // Cleared before the check, so that without a dictionary or id list the widget ends up empty
    // and not with old lines.
    box->clear();
    const TKClass_IDList* ids = IdList(list);
    if (!Dic || !ids)
        return;
    TStringList lines;
    // MinusClick reads the id back out of the square brackets in these lines, so their format must
    // keep it there.
    Dic->TYPES_GetTypeList(*ids, lines, true);
    for (qsizetype i = 0; i < lines.Count(); ++i)
        box->addItem(lines.Strings(i));
}

void TDLG_DicEdit_CodeTypes::SetupEdits()
{
    for (int list = 0; list < 3; ++list)
        FillList(list);
    // Without a dictionary the buttons are disabled as well.
    const bool allow = Dic && Dic->Description()->AllowCodeChange();
    for (QToolButton* button : {BtTypPlus, BtUebPlus, BtAttPlus, BtTypMin, BtUebMin, BtAttMin})
        button->setEnabled(allow);
}

void TDLG_DicEdit_CodeTypes::PlusClick(int list)
{
    TKClass_IDList* ids = IdList(list);
    if (!Dic || !ids)
        return;
    TStringList offered;
    const TKClass_DictionaryTypeParams* types = Dic->TypeParams();
    for (qsizetype i = 0; i < types->Count(); ++i) {
        const TKClass_DictionaryTypeParam* type = types->TypeParam(i);
        // A type named Wall with the id 17 is offered as "Wall", a tab and "[17]".
        offered.Add(type->TypeName() + u'\t' + u'[' + QString::number(type->TypeID()) + u']');
    }
    QString descriptor;
    if (!SelectDescDialogSimple(offered, kMsgTypesCaption, descriptor))
        return;
    bool ok = false;
    // The descriptor has to come back as the bare number: "17" gives the id 17, while "[17]" would
    // not parse and would end the method without a change.
    const quint32 id = descriptor.trimmed().toUInt(&ok);
    if (!ok)
        return;
    // Checked before adding, so that plus cannot enter an id twice in one list. The same id may
    // still stand in another of the three lists.
    if (ids->HasID(id)) {
        MsgBoxResOK(kMsgTypeInList, kMsgTypesCaption, mtWarning);
        return;
    }
    ids->AddID(id);
    CTypesChange = true;
    // Filled anew from the id list instead of adding one line, so the widget keeps showing what
    // the list holds.
    FillList(list);
}

void TDLG_DicEdit_CodeTypes::MinusClick(int list)
{
    TKClass_IDList* ids = IdList(list);
    QListWidgetItem* item = ListBox(list)->currentItem();
    if (!ids || !item)
        return;
    bool ok = false;
    // A line with "[17]" yields "17" and so the id 17; the displayed name plays no part.
    const quint32 id = ExtractBracketed(item->text(), u'[', u']').toUInt(&ok);
    // A failed conversion gives 0, so ok is tested first and DeleteID is not called with an id the
    // line does not hold. When nothing was deleted, the change mark stays as it is.
    if (ok && ids->DeleteID(id)) {
        CTypesChange = true;
        FillList(list);
    }
}

bool CodeTypesDialog(TKClass_Dictionary* dictionary, const QString& name, TKClass_DictionaryCodeTypes* codeTypes,
                     QWidget* parent)
{
    auto* dialog = TKolvexSubForm::Create<TDLG_DicEdit_CodeTypes>(parent);
    dialog->setWindowTitle(GetResMessage(2675) + QStringLiteral(" : ") + name);
    dialog->Dic = dictionary;
    dialog->CTypes = codeTypes;
    // Only now can the lists be filled, since the constructor ran without Dic and CTypes.
    dialog->SetupEdits();
    dialog->MoveToParentCenter();
    // CTypesChange records that something was done, not a net difference: adding 17 and removing
    // it again still gives true after OK. Cancel gives false but does not take back the edits in
    // codeTypes, which is why the caller works on a copy.
    const bool result = dialog->ShowModal() == mrOk && dialog->CTypesChange;
    dialog->Free();
    return result;
}
