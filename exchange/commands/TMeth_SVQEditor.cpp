/*
 * Edits a layer query in a property panel, working directly on the object that the registry of
 * loaded queries hands out. TakeNode loads the query, connects the panel and takes a copy into
 * SaveQuery; Modified compares against this copy, Undo restores from it, and a successful save
 * renews it. The panel is detached before the query is written, overwritten or dropped. An
 * observer in the registry clears the form's pointer when the query is unloaded elsewhere.
 */
#include "exchange/commands/TMeth_SVQEditor.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/KolvexTranslationTypes.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "manager/nodes/TKOMSY_System.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TSVQ_LayerQueries.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStatusBar>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TMeth_SVQEditor_impl {
namespace {

constexpr quint16 kMsgCaption = 4084;        // "Layer queries"
constexpr quint16 kMsgSaveHint = 2428;       // "Save"
constexpr quint16 kMsgUndoHint = 3563;       // "Cancel changes and do not save."
constexpr quint16 kMsgLastModified = 2777;   // "Last modified on"
constexpr quint16 kMsgReadOnly = 2612;       // "Read only"
constexpr quint16 kMsgUndoQuestion = 2736;   // "Do you really want to undo all changes?"
constexpr quint16 kMsgConfirmation = 1732;   // "Confirmation"
constexpr quint16 kMsgSaveChanges = 1685;    // "Save changes ?"
constexpr quint16 kMsgFileChanged = 1929;    // "The file has been changed."
// Formatted with the query's object type when that type is not among the loaded definitions.
constexpr quint16 kMsgTypeNotInstalled = 4092;
constexpr int kGlyphSave = 43;
constexpr int kGlyphUndo = 57;
constexpr int kPropertyPanelWidth = 450;

// The time of a save: the current time with seconds and milliseconds dropped. The time of day is
// counted in whole milliseconds first, so that a value a hair below a full minute stays in it.
double SaveTimeStamp()
{
    const double now = CurrentDateTimeValue();
    const double date = DatePartOf(now);
    // For 10:30:45.5 this gives 37845500; the whole-number division by 60000 yields 630 minutes,
    // and 630 / 1440 = 0.4375 is 10:30. A stored 10:30 that lies a tiny fraction too low rounds to
    // 37800000 and still gives 630, where plain truncation would give 629.
    const qint64 milliseconds = std::llround(std::fabs(TimePartOf(now)) * 86400000.0);
    return CombineDateAndTime(date, double(milliseconds / 60000) / 1440.0);
}

} // namespace
} // namespace TMeth_SVQEditor_impl

TMeth_SVQEditor::TMeth_SVQEditor(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    using namespace TMeth_SVQEditor_impl;
    setObjectName(u"Meth_SVQEditor"_s);
    CaptionPanel = new QWidget(this);
    CaptionPanel->setObjectName(u"CaptionPanel"_s);
    TB_Save = new TKolvexSpeedButton(CaptionPanel);
    TB_Save->setObjectName(u"TB_Save"_s);
    // Both buttons call the same handler, which tells them apart by the tag given here.
    TB_Save->KolvexSetup(0, 0, 0, kTagSave, kMsgSaveHint, kGlyphSave,
                         [this](QObject* sender) { ExecuteToolButtonClick(sender); });
    TB_Undo = new TKolvexSpeedButton(CaptionPanel);
    TB_Undo->setObjectName(u"TB_Undo"_s);
    TB_Undo->KolvexSetup(0, 0, 0, kTagUndo, kMsgUndoHint, kGlyphUndo,
                         [this](QObject* sender) { ExecuteToolButtonClick(sender); });
    CaptionLabel = new QLabel(CaptionPanel);
    CaptionLabel->setObjectName(u"CaptionLabel"_s);
    auto* tools = new QHBoxLayout(CaptionPanel);
    tools->setContentsMargins(2, 2, 2, 2);
    tools->addWidget(TB_Save);
    tools->addWidget(TB_Undo);
    tools->addWidget(CaptionLabel, 1);

    MainScrollBox = new QScrollArea(this);
    MainScrollBox->setObjectName(u"MainScrollBox"_s);
    MainScrollBox->setWidgetResizable(true);
    MainScrollBox->setFrameShape(QFrame::NoFrame);

    MethodStatusBar = new QStatusBar(this);
    MethodStatusBar->setObjectName(u"MethodStatusBar"_s);
    MethodStatusBar->setSizeGripEnabled(false);
    // One width for each entry of StatusPanels; the loop below runs over the panels, so both must
    // grow together. The last panel takes the remaining space.
    const int widths[] = {300, 120};
    for (size_t i = 0; i < StatusPanels.size(); ++i) {
        StatusPanels[i] = new QLabel(MethodStatusBar);
        StatusPanels[i]->setObjectName(u"StatusPanel%1"_s.arg(i));
        StatusPanels[i]->setMinimumWidth(widths[i]);
        MethodStatusBar->addWidget(StatusPanels[i], i + 1 == StatusPanels.size() ? 1 : 0);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CaptionPanel);
    layout->addWidget(MainScrollBox, 1);
    layout->addWidget(MethodStatusBar);
    resize(760, 560);
}

TMeth_SVQEditor::~TMeth_SVQEditor()
{
    // The observer holds a pointer to this form, so it must be gone before the form is. If
    // BeforeDestruction has already removed it, the call finds no watched registry and does
    // nothing more.
    UnwatchRegistry();
}

void TMeth_SVQEditor::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    // The panel exists from here on, not from the constructor, which is why methods that may run
    // earlier test EditClass for null.
    EditClass = new TKolvexClassEditPanel(MainScrollBox);
    EditClass->setObjectName(u"EditClass"_s);
    MainScrollBox->setWidget(EditClass);
    // The message id given here is the one HandleKolvexMessage answers, so an edit in the panel
    // refreshes the buttons and texts of this form.
    EditClass->InitLink(this, KolvexGClassPropertyChangeMessage(), true);
    EditClass->SetPropertyPanelWidth(TMeth_SVQEditor_impl::kPropertyPanelWidth);
    WatchRegistry();
}

void TMeth_SVQEditor::BeforeDestruction()
{
    ForgetQuery();
    UnwatchRegistry();
    TKolvexMethodForm::BeforeDestruction();
}

void TMeth_SVQEditor::WatchRegistry()
{
    TSVQ_LayerQueries* registry = KolvexLayerQueries();
    // Makes repeated calls harmless: TakeNode calls this for each node it takes, and a registry
    // already watched does not get a second observer.
    if (!registry || registry == FWatchedRegistry)
        return;
    UnwatchRegistry();
    FWatchedRegistry = registry;
    FObserverKey = registry->AddUnloadObserver([this](TKClass_SVQ_LayerQuery* query) {
        // The observer hears of other queries too; those are ignored. For the query shown here,
        // the panel is detached and the pointer cleared, since it would otherwise refer to an
        // unloaded object.
        if (query != LayerQuery)
            return;
        ForgetQuery();
        LayerQuery = nullptr;
        SetControlStatus();
        SetControlText();
    });
}

void TMeth_SVQEditor::UnwatchRegistry()
{
    // A registry freed since it was watched took its observers with it.
    if (FWatchedRegistry && FWatchedRegistry == KolvexLayerQueries())
        FWatchedRegistry->RemoveUnloadObserver(FObserverKey);
    // Cleared even when nothing was removed, so that the next WatchRegistry registers again.
    FWatchedRegistry = nullptr;
    FObserverKey = 0;
}

void TMeth_SVQEditor::SetControlResources()
{
    using namespace TMeth_SVQEditor_impl;
    TKolvexMethodForm::SetControlResources();
    setWindowTitle(GetResMessage(kMsgCaption));
    TB_Save->setToolTip(GetResMessage(kMsgSaveHint));
    TB_Undo->setToolTip(GetResMessage(kMsgUndoHint));
    SetControlText();
}

bool TMeth_SVQEditor::CanEdit() const
{
    // The one rule for editing: a query is loaded and its node allows changes. Buttons, panel
    // options, Modified, save and undo all depend on it, so a read-only query is never reported as
    // modified.
    return LayerQuery && CurrentSVQ && CurrentSVQ->AllowEdit();
}

void TMeth_SVQEditor::SetControlStatus()
{
    const bool edit = CanEdit();
    TB_Save->setEnabled(edit);
    TB_Undo->setEnabled(edit);
}

void TMeth_SVQEditor::SetControlText()
{
    using namespace TMeth_SVQEditor_impl;
    for (QLabel* panel : StatusPanels)
        panel->clear();
    CaptionLabel->clear();
    if (!LayerQuery)
        return;
    CaptionLabel->setText(u"  "_s + LayerQuery->SourceFile);
    if (const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions())
        if (const TKClass_ObjectType* type = types->FindObjectType(LayerQuery->ObjectTypeDesc()))
            StatusPanels[0]->setText(u' ' + type->DisplayName());
    QString modified = GetResMessageColon(kMsgLastModified) + u' ' +
                       FormatDateTimeText(FormatSettings().ShortDateFormat + u" hh:nn"_s,
                                          LayerQuery->ModifyTimeStamp(), FormatSettings());
    if (!CanEdit())
        modified += u" - ("_s + GetResMessage(kMsgReadOnly) + u')';
    StatusPanels[1]->setText(modified);
}

void TMeth_SVQEditor::ConnectPanel()
{
    if (!LayerQuery)
        return;
    // The options are set before the query is connected and are worked out anew on each
    // connection, since the next node may be read-only. The query is then shown with its
    // properties disabled.
    EditClass->PrepareEditOptions(CanEdit() ? TPropertyEditOptions() : TPropertyEditOptions(tprop_ShowDisabled));
    EditClass->InitClassConnection(LayerQuery);
    LayerQuery->ExpandNodesForEdit();
}

void TMeth_SVQEditor::DisconnectPanel()
{
    if (EditClass)
        EditClass->ClearClassConnection();
}

// Leaves LayerQuery set. Callers clear it themselves, because a loaded, editable query without a
// saved copy counts as modified.
void TMeth_SVQEditor::ForgetQuery()
{
    DisconnectPanel();
    SaveQuery.reset();
}

bool TMeth_SVQEditor::LoadObjToMethod()
{
    TakeNode();
    return LayerQuery != nullptr;
}

void TMeth_SVQEditor::TakeNode()
{
    using namespace TMeth_SVQEditor_impl;
    ForgetQuery();
    LayerQuery = nullptr;
    CurrentSVQ = ObjectAs<TKOMSY_LayerQuery>(KOMClass());
    if (!CurrentSVQ)
        return;
    WatchRegistry();
    TSVQ_LayerQueries* registry = KolvexLayerQueries();
    if (!registry)
        return;
    try {
        // Held in a local until its object type is known to be installed, so that LayerQuery does
        // not point to a query this form cannot show.
        TKClass_SVQ_LayerQuery* query = registry->LoadLayerQuery(CurrentSVQ->PhysFileName);
        const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
        if (!types || !types->HasObjectType(query->ObjectTypeDesc()))
            throw EKolvexError::CreateResFmt(kMsgTypeNotInstalled, {query->ObjectTypeDesc()});
        if (!query->SignDesc().isEmpty())
            KolvexSignRegistry().LoadSignLib(query->SignDesc(), false);
        // Must be set before ConnectPanel, which does nothing without it.
        LayerQuery = query;
        ConnectPanel();
        // Copied after ConnectPanel, because that expands nodes in the query itself; whatever this
        // changes must not look like an edit by the user.
        TakeSavedState();
    } catch (...) {
        // A failure at any step leaves the form empty rather than half connected, and the caller
        // still gets the exception.
        ForgetQuery();
        LayerQuery = nullptr;
        throw;
    }
}

void TMeth_SVQEditor::TakeSavedState()
{
    TKOwned<TK_Kolvex> copy = LayerQuery->CreateCopy();
    // The copy comes back as the base class; it was made from LayerQuery, so the cast holds.
    // Ownership passes to SaveQuery, which drops the previous copy.
    SaveQuery.reset(static_cast<TKClass_SVQ_LayerQuery*>(copy.release()));
}

bool TMeth_SVQEditor::Modified() const
{
    // Without a saved copy there is nothing to compare with, so an editable query then counts as
    // modified.
    return CanEdit() && (!SaveQuery || !LayerQuery->Compare_ClassIdenticalWith(SaveQuery.get()));
}

bool TMeth_SVQEditor::Valid(bool ShowMessage)
{
    // With no query or no frame handler there is nothing to check, which counts as valid.
    if (!LayerQuery || !EditClass->FrameHandler())
        return true;
    TKolvexFrameHandler* handler = EditClass->FrameHandler();
    if (handler->CheckValid())
        return true;
    if (ShowMessage) {
        raise();
        activateWindow();
        handler->ShowValidMsg(true);
    }
    return false;
}

bool TMeth_SVQEditor::AskSave()
{
    using namespace TMeth_SVQEditor_impl;
    switch (MsgBoxResAsk(kMsgSaveChanges, kMsgFileChanged, TMsgDlgButtons{mbYes, mbNo, mbCancel}, mbYes,
                         mtConfirmation)) {
    case mrYes:
        try {
            SaveLayerQuery();
        } catch (...) {
            // The error is shown here and turned into false, so the user stays on the query with
            // the changes still in place.
            HandleCurrentException(this);
            return false;
        }
        return !Modified();
    case mrNo:
        // The changed query leaves the cache, so that the file is read again next time.
        if (TSVQ_LayerQueries* registry = KolvexLayerQueries()) {
            // LayerQuery is cleared before the unload, so the form's own observer no longer
            // recognises the query and does not run its clean-up a second time.
            TKClass_SVQ_LayerQuery* changed = LayerQuery;
            ForgetQuery();
            LayerQuery = nullptr;
            registry->UnLoadLayerQuery(changed);
        }
        return true;
    default:
        return false;
    }
}

bool TMeth_SVQEditor::CanChangeNode(bool ShowMessage)
{
    if (!Modified())
        return true;
    // Without ShowMessage a modified query refuses the change silently. With it, invalid input is
    // reported first and refuses as well; the question about saving comes up for valid input
    // alone.
    if (!Valid(ShowMessage) || !ShowMessage)
        return false;
    raise();
    activateWindow();
    return AskSave();
}

void TMeth_SVQEditor::SaveLayerQuery()
{
    if (!CanEdit())
        return;
    TKolvexFrameHandler* handler = EditClass->FrameHandler();
    // Noted before the panel is detached, so that the same node can be selected again after the
    // save.
    TK_Kolvex* selected = handler ? handler->GetSelectedKolvexClass() : nullptr;
    DisconnectPanel();
    // Its destructor refreshes buttons and texts on every way out from here, including a failed
    // write.
    struct TRefresh {
        TMeth_SVQEditor* Form;
        ~TRefresh()
        {
            Form->SetControlStatus();
            Form->SetControlText();
        }
    } refresh{this};
    bool written = false;
    try {
        // Set before writing, so that the file itself carries the new time.
        LayerQuery->SetModifyTimeStamp(TMeth_SVQEditor_impl::SaveTimeStamp());
        LayerQuery->SaveKolvexClassToFile(LayerQuery->SourceFile);
        written = true;
    } catch (...) {
        // The panel comes back even when the write failed. SaveQuery is left alone, so undo still
        // leads to the last state taken.
        ConnectPanel();
        throw;
    }
    ConnectPanel();
    if (selected && handler)
        handler->DoTVSelectNodeByObject(selected);
    if (written)
        TakeSavedState();
}

void TMeth_SVQEditor::UndoLayerQuery()
{
    using namespace TMeth_SVQEditor_impl;
    if (!CanEdit() || !SaveQuery)
        return;
    if (MsgBoxResAsk(kMsgUndoQuestion, kMsgConfirmation, TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    DisconnectPanel();
    // Overwrites the contents of the same object instead of replacing it, so the registry's
    // pointer stays valid. SaveQuery is kept for a later undo.
    LayerQuery->AssignClass(SaveQuery.get());
    ConnectPanel();
    SetControlStatus();
    SetControlText();
}

void TMeth_SVQEditor::ExecuteToolButtonClick(QObject* Sender)
{
    // A click during a running action is dropped, not queued.
    if (KolvexInteraction().ActionRunning())
        return;
    try {
        switch (GetTag(Sender)) {
        case kTagSave:
            // An invalid query is not written; Valid(true) has then already shown the reason. Undo
            // needs no such check, as it discards the input.
            if (Valid(true))
                SaveLayerQuery();
            break;
        case kTagUndo:
            UndoLayerQuery();
            break;
        default:
            break;
        }
    } catch (...) {
        // Errors end here, since Qt does not support exceptions leaving an event handler.
        HandleCurrentException(this);
    }
}

void TMeth_SVQEditor::HandleKolvexMessage(quint16 ident, qintptr, qintptr)
{
    if (ident != KolvexGClassPropertyChangeMessage())
        return;
    SetControlStatus();
    SetControlText();
}

void TMeth_SVQEditor::ClearMethod()
{
    // Detaches the panel and drops the copy before the pointers are cleared. The query itself is
    // not unloaded and stays with the registry.
    ForgetQuery();
    LayerQuery = nullptr;
    CurrentSVQ = nullptr;
    TKolvexMethodForm::ClearMethod();
}

void TMeth_SVQEditor::RemoveObjFromMethod()
{
    ForgetQuery();
    LayerQuery = nullptr;
    CurrentSVQ = nullptr;
    TKolvexMethodForm::RemoveObjFromMethod();
}

void TMeth_SVQEditor::LanguageChanged()
{
    TKolvexMethodForm::LanguageChanged();
    if (EditClass && EditClass->FrameHandler())
        EditClass->FrameHandler()->LanguageChanged();
    SetControlText();
}

void TMeth_SVQEditor::CallHelp()
{
    if (EditClass && EditClass->FrameHandler())
        EditClass->FrameHandler()->CallHelp();
}
