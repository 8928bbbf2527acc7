/*
 * Creates a layer-query file from an object type and a fill-pattern table, then starts editing it.
 * LoadObjToMethod fills both lists, and choosing a type makes TypeSelected preselect the table
 * that belongs to the type's language. ButtonOKClick asks for a file name, writes the query, adds
 * its folder to the registry's search path and refreshes the node. ExecuteModalOK then looks up
 * the new node by FileName, which is set only after a successful write, and posts the edit command
 * for it.
 */
#include "exchange/commands/TKLQNewDlg.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/util/DateTimeText.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMSY_System.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TSVQ_LayerQueries.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace TKLQNewDlg_impl {
namespace {

constexpr quint16 kMsgCaption = 4423;        // "New layer query"
constexpr quint16 kMsgHelp = 4425;
constexpr quint16 kMsgTypes = 2329;          // "Available types:"
constexpr quint16 kMsgSigns = 2556;          // "Fill patterns"
constexpr quint16 kMsgFileFilter = 4424;     // "Layer query file (*.klq)|*.KLQ"
constexpr qint32 kHelpTopic = 6478;
constexpr qint32 kMethodImage = 85;
const QString kKLQTypes = u"$KLQTYPES"_s;
const QString kRegKey = u"KLQNew"_s;

} // namespace
} // namespace TKLQNewDlg_impl

TKLQNewDlg::TKLQNewDlg(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"KLQNewDlg"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHelp = new QLabel(this);
    LBHelp->setObjectName(u"LBHelp"_s);
    LBHelp->setWordWrap(true);
    LBTypes = new QLabel(this);
    LVTypes = new QListWidget(this);
    LVTypes->setObjectName(u"LVTypes"_s);
    // With single selection in both lists, the first selected item is the whole choice, which is
    // why the later code reads constFirst.
    LVTypes->setSelectionMode(QAbstractItemView::SingleSelection);
    LBTypes->setBuddy(LVTypes);
    LBSigns = new QLabel(this);
    LVSigns = new QListWidget(this);
    LVSigns->setObjectName(u"LVSigns"_s);
    LVSigns->setSelectionMode(QAbstractItemView::SingleSelection);
    LBSigns->setBuddy(LVSigns);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    ButtonHelp = NewFormButton(*this, "ButtonHelp");
    LayOutCommandForm(*this, MethodIcon, {LBHelp}, {LBTypes, LVTypes, LBSigns, LVSigns}, {ButtonOK, ButtonCancel},
                      ButtonHelp);
    setMinimumSize(420, 420);

    // A new type may change the pattern selection too, so it goes through TypeSelected. A new
    // pattern only affects the OK button.
    connect(LVTypes, &QListWidget::itemSelectionChanged, this, [this] { TypeSelected(); });
    connect(LVSigns, &QListWidget::itemSelectionChanged, this, [this] { SetControlStatus(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TKLQNewDlg::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, TKLQNewDlg_impl::kMethodImage);
}

void TKLQNewDlg::SetControlResources()
{
    using namespace TKLQNewDlg_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBHelp->setText(GetResMessage(kMsgHelp));
    LBTypes->setText(GetResMessage(kMsgTypes));
    LBSigns->setText(GetResMessageColon(kMsgSigns));
    SetOKCancelHelpTexts(ButtonOK, ButtonCancel, ButtonHelp);
    SetControlStatus();
}

// OK needs a selection in both lists. This runs after the texts are set, after loading and after
// each selection change.
void TKLQNewDlg::SetControlStatus()
{
    ButtonOK->setEnabled(!LVTypes->selectedItems().isEmpty() && !LVSigns->selectedItems().isEmpty());
}

void TKLQNewDlg::CallHelp()
{
    ShowHelpTopic(TKLQNewDlg_impl::kHelpTopic);
}

bool TKLQNewDlg::LoadObjToMethod()
{
    FNode = ObjectAs<TKOMSY_LayerQueries>(KOMClass());
    const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    // Nothing is cleared or filled unless the node, the type definitions and the query registry
    // are all present.
    if (!FNode || !types || !KolvexLayerQueries())
        return false;
    // Clearing the lists must not run TypeSelected on half-filled lists. As the signals are
    // blocked, the button state is set explicitly at the end.
    const QSignalBlocker typesBlocked(LVTypes);
    const QSignalBlocker signsBlocked(LVSigns);
    LVTypes->clear();
    LVSigns->clear();
    TStringList names;
    types->GetObjectTypeNames(names, -1, TKLQNewDlg_impl::kKLQTypes);
    for (qsizetype i = 0; i < names.Count(); ++i) {
        QString name;
        QString descriptor;
        SplitSystemNodeEntry(names.Strings(i), name, descriptor);
        // The list shows the full entry and takes ownership of the item. The descriptor goes into
        // UserRole, where TypeSelected and ButtonOKClick read it as the type's key.
        auto* item = new QListWidgetItem(names.Strings(i), LVTypes);
        item->setData(Qt::UserRole, descriptor);
    }
    LVSigns->addItems(KolvexSignRegistry().GetSignTables());
    SetControlStatus();
    return true;
}

// Replaces the pattern selection with the one suited to the chosen type. If no table is found,
// nothing stays selected and OK is disabled until the user picks one.
void TKLQNewDlg::TypeSelected()
{
    const QList<QListWidgetItem*> selected = LVTypes->selectedItems();
    QString sign;
    const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    if (!selected.isEmpty() && types) {
        const qint32 language = types->FindObjectTypeLanguage(selected.constFirst()->data(Qt::UserRole).toString());
        // GetSignTable takes 16 bits, so the range is tested before the cast: -1 would otherwise
        // turn into 65535, and 65536 into 0.
        if (language >= 0 && language <= 0xFFFF)
            sign = KolvexTranslationTypes().GetSignTable(quint16(language));
    }
    {
        // Signals are held back while the selection is cleared and set again, so the button state
        // is worked out once, after the block.
        const QSignalBlocker blocked(LVSigns);
        LVSigns->clearSelection();
        // clearSelection leaves the current item in place, so it is reset separately and no
        // earlier choice carries over.
        LVSigns->setCurrentItem(nullptr);
        if (!sign.isEmpty()) {
            for (int i = 0; i < LVSigns->count(); ++i) {
                // Table names are matched without regard to case, and the first match wins.
                if (LVSigns->item(i)->text().compare(sign, Qt::CaseInsensitive) == 0) {
                    LVSigns->setCurrentRow(i);
                    LVSigns->scrollToItem(LVSigns->item(i));
                    break;
                }
            }
        }
    }
    SetControlStatus();
}

// There is no error result, so a failure can reach ButtonOKClick only as an exception, which is
// caught there.
void TKLQNewDlg::WriteLayerQuery(const QString& File, const QString& ObjectTypeDesc, const QString& SignDesc) const
{
    TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(ObjectTypeDesc);
    query->SetSignDesc(SignDesc);
    query->SetModifyTimeStamp(CurrentDateTimeValue());
    // The stream goes to a temporary file that replaces the target only when complete.
    query->SaveKolvexClassToFile(File);
}

void TKLQNewDlg::ButtonOKClick()
{
    using namespace TKLQNewDlg_impl;
    const QList<QListWidgetItem*> types = LVTypes->selectedItems();
    const QList<QListWidgetItem*> signs = LVSigns->selectedItems();
    // constFirst must not be called on an empty list, so the selection is tested here as well as
    // through the button state.
    if (types.isEmpty() || signs.isEmpty())
        return;
    TEFO_SaveName dialog;
    dialog.Filters->Add(GetResMessage(kMsgFileFilter));
    dialog.KolvexRegKey = kRegKey;
    if (dialog.Execute(this) && !dialog.FileName.isEmpty()) {
        // The absolute path is used for writing, for the search folder and for the later node
        // lookup, so all three refer to the same file even if the dialog returns a relative name.
        const QString file = QFileInfo(dialog.FileName).absoluteFilePath();
        try {
            WriteLayerQuery(file, types.constFirst()->data(Qt::UserRole).toString(), signs.constFirst()->text());
            // Set only once the write has succeeded, so a failed write leaves the name as it was.
            FileName = file;
            if (TSVQ_LayerQueries* registry = KolvexLayerQueries()) {
                // The folder and the search flag are set before the node is refreshed, so that a
                // search started by the refresh covers the new file.
                registry->AddSearchPath(QFileInfo(file).absolutePath());
                registry->DoNewSearch = true;
            }
            if (FNode)
                FNode->Refresh(true, false);
        } catch (...) {
            HandleCurrentException(this);
            // Leaving without a modal result keeps the form open, and the user can try another
            // file name.
            return;
        }
    }
    SetModalResult(mrOk);
}

void TKLQNewDlg::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    // Without a node or a file name there is nothing to look up, and the method ends with
    // TreeFocus still true.
    TKOMSY_LayerQuery* node = FNode && !FileName.isEmpty() ? FNode->GetSVQueryByFileName(FileName) : nullptr;
    if (!node)
        return;
    // The posted command names only the method and no node, so the new node is selected first.
    node->TreeViewUI_SelectNode();
    PostMainWindowCommand(kmc_StartMethod, CWT_KLQEdit);
    // The focus is withheld from the tree only when the edit command has been posted.
    TreeFocus = false;
}
