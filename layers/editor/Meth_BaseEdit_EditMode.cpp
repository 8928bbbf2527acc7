/*
 * Moves the object editor in and out of edit mode and decides whether pending input may be saved,
 * dropped or left behind. StartEdit opens the mode, Action_EditEnd checks, saves and closes it,
 * and UndoEdit closes it by discarding. They share InEditMode, KolvexObject and whichever input
 * widget is in place: EditNote, KlarNote, EditGrid or EditClass. Input sits in the widget until
 * UpdateObjFromMethod posts it into KolvexObject, so that call has to come before a test of the
 * object's own data.
 */
#include "layers/editor/Meth_BaseEdit.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDatabase.h"
#include "core/messages/EKolvexError.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/editor/SynLayerEdit.h"
#include "layers/editor/TITNOTE.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexMethodWindows.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/grid/TKolvexCxGrid.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractButton>

namespace MethBaseEditEditMode_impl {
namespace {

// Tag by which ToolButton finds the edit button.
constexpr int kTagEdit = 102;
constexpr int kFlagReadOnly = 4;
constexpr int kWellGeneralTable = 3;
constexpr int kWellCasingTable = 6;
constexpr int kWellFilterTable = 8;

// Numbers of message texts: the kCap values are passed as box captions, the kMsg values as the
// messages themselves.
constexpr quint16 kCapEditObjectData = 2138;
constexpr quint16 kMsgSwitchToTitleFirst = 3249;
constexpr quint16 kMsgCannotModify = 2140;
constexpr quint16 kCapCancelEdits = 2136;
constexpr quint16 kMsgDeleteJustCreated = 2295;
constexpr quint16 kMsgLoseChanges = 2137;
constexpr quint16 kCapInputControl = 1635;
constexpr quint16 kMsgLastLayerDepth = 2818;

// StartEdit, Action_EditEnd, UndoEdit and the save methods that test this do no work while an
// action is running.
bool Busy()
{
    return KolvexInteraction().ActionRunning();
}

// The questions of cancelling: Yes and No, No the default.
bool AskCancel(quint16 message)
{
    // Only mrYes counts as consent, so any other result keeps the edits.
    return MsgBoxResAsk(message, kCapCancelEdits, TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) == mrYes;
}

} // namespace
} // namespace MethBaseEditEditMode_impl

QString BasEndDepthText(double EndDepth)
{
    return FloatToStrFixedLocal(EndDepth, 2);
}

// ---------------------------------------------------------------------------------------------
// Entering and leaving edit mode

void TBAS_EDITOR::SetEditMode(bool AllowEdit)
{
    // Asks for a state and does not toggle: a request for the state already in force does nothing.
    // StartEdit and Action_EditEnd can both turn the request down, so a caller that depends on the
    // outcome has to read InEditMode afterwards.
    if (AllowEdit) {
        if (!InEditMode)
            StartEdit();
    } else if (InEditMode) {
        Action_EditEnd(true);
    }
}

// Refuses in two cases: the measurement editor does not end its own edit mode, or the layer
// version's title record is newly inserted and the title is not the page shown. A refusal still
// runs SetEditModeAndApply(false), so the edit button and the editors return to viewing.
void TBAS_EDITOR::StartEdit()
{
    using namespace MethBaseEditEditMode_impl;
    if (Busy() || !EditorActive())
        return;
    bool refused = false;
    // The measurement editor gets the chance to end its edit mode first. Whether it did is read
    // back from IsInEditMode, and if it is still editing its window comes to the front.
    if (TKolvexMethodForm* measurements = RunningMethodForm(CWT_MESEditor); measurements && measurements->IsInEditMode()) {
        measurements->Action_EditEnd(true);
        if (measurements->IsInEditMode()) {
            measurements->BringMeToFront();
            refused = true;
        }
    }
    // The record index is one less than SVZTitDSNr: a value of 3 asks about index 2.
    if (!refused && GBActEditor == SCHEditor && SchichtVersions && !InSVZTit && KolvexObject
        && KolvexObject->TABLES_RecordWasInserted(SVZTitDesc, SVZTitDSNr - 1)) {
        MsgBoxResOK(kMsgSwitchToTitleFirst, kCapEditObjectData, mtInformation);
        refused = true;
    }
    if (refused) {
        SetEditModeAndApply(false);
        return;
    }
    try {
        SetEditModeAndApply(true);
    } catch (const std::exception& e) {
        // Takes back the flag and the button only. Going through SetEditModeAndApply again would
        // repeat ApplyEditModeToEditors, which may be the call that threw.
        SetEditModeFlag(false);
        EKolvexError error = EKolvexError::CreateRes(kMsgCannotModify);
        QStringList lines;
        GetErrorLines(e, lines);
        lines.append(error.Message());
        error.SetErrors(lines);
        throw error;
    }
}

// The outcome depends on where it stops. Input that fails the check keeps edit mode on, a save
// that returns false ends the mode and reloads the object, and a save that throws restores the
// flag and passes the exception on.
void TBAS_EDITOR::Action_EditEnd(bool)
{
    if (MethBaseEditEditMode_impl::Busy() || !EditorActive())
        return;
    if (!CanChangeNode(true)) {
        // Sets the button as well as the flag, so it shows editing again even if a click had
        // already released it.
        SetEditModeFlag(true);
        return;
    }
    // Only a single object is saved here; for other node classes the mode just ends.
    if (ValidKOMClass == validgc_SingleObject) {
        bool saved = false;
        try {
            saved = UpdateAndSaveObject(true, true);
        } catch (...) {
            // Edit mode is restored only while there is still an object to edit.
            if (KolvexObject)
                SetEditModeFlag(true);
            throw;
        }
        if (!saved) {
            SetEditModeAndApply(false);
            ReloadObject();
            return;
        }
    }
    SetEditModeAndApply(false);
}

// A just created object is deleted as a whole, after a question. Otherwise the note, the grid or
// the class panel is cancelled, with a question only if something was changed. Answering No
// returns with edit mode still on.
void TBAS_EDITOR::UndoEdit()
{
    using namespace MethBaseEditEditMode_impl;
    if (Busy() || !EditorActive())
        return;
    if (ObjectJustCreated()) {
        if (!AskCancel(kMsgDeleteJustCreated))
            return;
        // ObjectJustCreated has already found this node to be a TKOMDB_Object, so the pointer is
        // used without a null test.
        auto* objectNode = dynamic_cast<TKOMDB_Object*>(FCurrentKnoten);
        auto* queryNode = dynamic_cast<TKOMDB_ObjectQuery*>(objectNode->GetKnotenOfKind(komnk_ObjectQuery));
        SendMainWindowCommand(kmc_NodeRemoved, 0);
        IKolvexMainWindow* main = KolvexMainWindow();
        if (!queryNode)
            return;
        // The main window moves to the query node and pending events are handled while the
        // object's node still exists; only then is it deleted. The second ChangeNode selects the
        // query again once the object is gone.
        if (main)
            main->ChangeNode(queryNode, true);
        QCoreApplication::processEvents();
        queryNode->DeleteLocation(objectNode);
        if (main)
            main->ChangeNode(queryNode, true);
        return;
    }
    if (auto* note = dynamic_cast<TTitelNote*>(EditNote)) {
        note->CancelDataEdit();
        UpdateObjFromMethod();
        if ((note->State_EditModified() || (KolvexObject && KolvexObject->TABLES_CalculateUpdated()))
            && !AskCancel(kMsgLoseChanges))
            return;
        FinishEditEnd();
        ReloadObject();
    } else if (EditGrid) {
        if ((EditGrid->State_EditModified() || (KolvexObject && KolvexObject->TABLES_CalculateUpdated()))
            && !AskCancel(kMsgLoseChanges))
            return;
        // Comes after the question, so a No leaves the grid's pending edit untouched.
        EditGrid->CancelDataEdit(true);
        FinishEditEnd();
        ReloadObject();
    } else {
        if (EditClass && EditClass->FrameHandler())
            EditClass->FrameHandler()->CancelFrameEditMode();
        // Posts what the panel still holds, so that TABLES_CalculateUpdated compares the current
        // input.
        UpdateObjFromMethod();
        // With nothing changed the mode ends without a question and without a reload.
        if (!KolvexObject || !KolvexObject->TABLES_CalculateUpdated()) {
            FinishEditEnd();
            return;
        }
        if (!AskCancel(kMsgLoseChanges))
            return;
        FinishEditEnd();
        ReloadObject();
    }
}

// Common end of the cancelling paths that keep the object. Clearing LastSaveLocFailed keeps a
// failed save from outliving the edits it belonged to.
void TBAS_EDITOR::FinishEditEnd()
{
    if (FDatabaseProject)
        FDatabaseProject->LastSaveLocFailed = false;
    SetEditModeAndApply(false);
}

// False means that the input check refused. When there is nothing to save the answer is true, so
// callers can go on.
bool TBAS_EDITOR::SaveBaseEditChanges()
{
    if (!InEditMode || !EditorActive() || MethBaseEditEditMode_impl::Busy())
        return true;
    if (!LeaveDefaultsAndCheck())
        return false;
    const bool saved = SaveIfEditing(false);
    QCoreApplication::processEvents();
    return saved;
}

bool TBAS_EDITOR::SaveIfEditing(bool CheckAutoSave)
{
    if (!InEditMode || !EditorActive() || MethBaseEditEditMode_impl::Busy())
        return true;
    // With CheckAutoSave the result is that of the save. Without it a failed save gives false ||
    // true, so the caller is told to go on regardless.
    return UpdateAndSaveObject(CheckAutoSave, true) || !CheckAutoSave;
}

// A running action or a missing object gives false here, where SaveIfEditing answers true. The
// conditions run from left to right, so the input check, which may show messages, is reached only
// with an object loaded.
bool TBAS_EDITOR::CanSaveObject()
{
    if (MethBaseEditEditMode_impl::Busy() || !KolvexObject || !LeaveDefaultsAndCheck())
        return false;
    return UpdateAndSaveObject(true, false);
}

// Brings the flag, the button and the controls into line but leaves the editors alone;
// SetEditModeAndApply adds those. The flag is set before the button, so a handler of the button's
// toggled signal already reads the new state.
void TBAS_EDITOR::SetEditModeFlag(bool Value)
{
    InEditMode = Value;
    if (QAbstractButton* button = ToolButton(MethBaseEditEditMode_impl::kTagEdit))
        button->setChecked(Value);
    SetControlStatus();
    SetControlText();
}

void TBAS_EDITOR::SetEditModeAndApply(bool Value)
{
    SetEditModeFlag(Value);
    ApplyEditModeToEditors();
}

// ---------------------------------------------------------------------------------------------
// Posting and saving

void TBAS_EDITOR::UpdateObjFromMethod()
{
    using namespace MethBaseEditEditMode_impl;
    // Each editor posts its widget first. Where it works on temporary tables, these are written
    // back to the object afterwards, because they hold the new input only once it is posted.
    if (!EditorActive() || !KolvexObject || !InEditMode || ControlState().PageFlag(kFlagReadOnly))
        return;
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    const TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    qint32 editedRecordID = -1;
    switch (GBActEditor) {
    case TITEditor:
        if (note)
            note->PostDataEdit();
        break;
    case LNKEditor:
    case HEXTEditor:
        if (EditGrid)
            EditGrid->PostDataEdit();
        break;
    case SCHEditor:
        if (note) {
            // With layer versions, the title page is only posted, while the layer page is posted
            // and its temporary tables are then updated.
            if (!SchichtVersions) {
                PostOrDeleteEmptyLayerRecord();
            } else if (InSVZTit) {
                note->PostDataEdit();
            } else {
                PostOrDeleteEmptyLayerRecord();
                KolvexObject->TTABS_UpdateTempTables(19, KolvexObject->SVTabs, -1, -1, editedRecordID);
            }
        } else if (auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote)) {
            layerText->GetActSV();
            if (SchichtVersions)
                KolvexObject->TTABS_UpdateTempTables(19, KolvexObject->SVTabs, -1, -1, editedRecordID);
        }
        if (EditGrid)
            EditGrid->PostDataEdit();
        break;
    case SEDEditor: {
        if (EditGrid)
            EditGrid->PostDataEdit();
        KolvexObject->SAMPLES_CheckInvIds(registration ? registration->LastUsedSampleTable : QString());
        const TKClass_Table* ground = KolvexObject->TABLES_FindTable(QStringLiteral("K1GROUND"));
        // A missing K1GROUND table, or one whose class data is no borehole, skips the preparation.
        if (auto* borehole = ground ? dynamic_cast<TKClass_UGL_Borehole*>(ground->GetTableClassData()) : nullptr) {
            borehole->ParentKolvex = KolvexObject;
            borehole->UGL_PrepareSamples();
        }
        break;
    }
    case ASBEditor: {
        QString wellTitle;
        const bool wellVersions = KolvexObject->TTABS_GetTITDesc(vttps_WellDesign, wellTitle);
        if (ASBActTabType == kWellGeneralTable || ASBActTabType == kWellFilterTable) {
            if (note)
                note->PostDataEdit();
            // Without well versions, a general record left empty after posting is removed again;
            // only the record at index 0 is looked at.
            if (!wellVersions && ASBActTabType == kWellGeneralTable && note) {
                TKClass_Table* table = KolvexObject->TABLES_FindTable(note->TableDescriptor);
                if (table && table->GetRecordCount() > 0 && table->RecordEmpty(qsizetype(0)))
                    table->GetTableData()->DeleteRecord(0);
            }
        } else if (EditGrid) {
            EditGrid->PostDataEdit();
            if (ASBActTabType == kWellCasingTable) {
                // The grid shows a table of the casing set, which the write-back rebuilds.
                const qint32 recordIndex = EditGrid->FocusedKolvexRecordIndex();
                TKolvexCxGrid* grid = EditGrid;
                // The focused row was read while the grid still existed. EditGrid is cleared
                // before the delete, so code that runs during the destruction does not find the
                // dying grid through the member.
                EditGrid = nullptr;
                delete grid;
                qint32 invRecordID = -1;
                // Tab and row are passed one higher than their indexes: tab index 2 and row index
                // 4 go in as 3 and 5. TourTabSet is still usable here because the grid's destroyed
                // handler, set in ShowTableInGrid, takes it out of its box before deleting the
                // box.
                KolvexObject->TTABS_UpdateTempTables(6, KolvexObject->RTTabs, TourTabSet->currentIndex() + 1,
                                                     recordIndex + 1, invRecordID);
            }
        }
        // Has to follow the posting above, so that the version written back contains the latest
        // input.
        if (wellVersions)
            KolvexObject->TTABS_UpdateDataFromTempVersion(ActASBVersion, quint16(ASBActTabType));
        break;
    }
    case SNDEditor:
        PostDataSequence(true);
        break;
    case HNMEditor:
        if (InHNMTit) {
            if (note)
                note->PostDataEdit();
        } else if (EditGrid) {
            EditGrid->PostDataEdit();
            TKolvexCxGrid* grid = EditGrid;
            // EditGrid stays null after this case, so a grid pointer taken before the call must
            // not be used after it.
            EditGrid = nullptr;
            delete grid;
            KolvexObject->TTABS_UpdateTempTables(23, KolvexObject->NMTabs, -1, -1, editedRecordID);
            if (!ClearAfterUpdate)
                KolvexObject->EDIT_PrepareVersion(vttps_Pumping, ActHNMVersion);
        }
        break;
    case DMDEditor:
    case NoEditor:
        break;
    }
}

void TBAS_EDITOR::SaveObjChanges()
{
    if (!InEditMode || !FCurrentKnoten || !KolvexObject || !FDatabaseProject)
        return;
    bool saved = false;
    SaveCurrentObject(true, saved);
}

// ---------------------------------------------------------------------------------------------
// Input checks

bool TBAS_EDITOR::HasInputErrors(TSV_CheckSyntaxDest CheckDest)
{
    using namespace MethBaseEditEditMode_impl;
    // Only asks the widgets and shows nothing; ShowInputErrors does the showing. Outside edit
    // mode, without an object or on a read-only page there is no input to judge, so the answer is
    // false.
    if (!InEditMode || !KolvexObject || ControlState().PageFlag(kFlagReadOnly))
        return false;
    bool errors = false;
    if (auto* note = dynamic_cast<TTitelNote*>(EditNote))
        errors = note->HasSyntaxMsg(CheckDest);
    if (auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote))
        errors = layerText->HasSyntaxMsg();
    if (EditGrid)
        errors = EditGrid->HasValidMessage(TKolvexCxValidationOptions());
    // The class panel's frames, then the selected and the edited object with everything below.
    if (EditClass)
        errors = EditClass->FrameHandler() && !EditClass->FrameHandler()->CheckValid();
    return errors;
}

void TBAS_EDITOR::ShowInputErrors()
{
    if (auto* note = dynamic_cast<TTitelNote*>(EditNote))
        note->ShowErrorFieldAndMsg();
    if (auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote))
        layerText->ShowErrorFieldAndMsg();
    if (EditGrid)
        EditGrid->ShowValidMessage();
    if (EditClass && EditClass->FrameHandler())
        EditClass->FrameHandler()->ShowValidMsg(true);
}

// Stays silent on valid input; error messages appear only when the check fails.
bool TBAS_EDITOR::InputValid()
{
    if (!HasInputErrors(becsd_unknown))
        return true;
    ShowInputErrors();
    return false;
}

bool TBAS_EDITOR::LeaveDefaultsAndCheck()
{
    // The toggle runs only while AnDefSV is set, so it can leave the defaults but not enter them.
    // It comes before the check, which then judges the editors that remain.
    if (AnDefSV)
        ToggleGeneralDataDefaults();
    return InputValid();
}

// True means that the caller may go on. The check applies to the layer editor in edit mode, away
// from read-only pages and version titles, and only if the database configuration asks for it.
// Without Ask a failed check brings the window to the front and still returns true.
bool TBAS_EDITOR::WarnLastLayerDepth(bool Ask)
{
    using namespace MethBaseEditEditMode_impl;
    if (!InEditMode || !KolvexObject || GBActEditor != SCHEditor)
        return true;
    const TBasControlState state = ControlState();
    if (state.PageFlag(kFlagReadOnly) || state.VersionTitle)
        return true;
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigDatabase* database = config ? config->ConfigDatabase() : nullptr;
    if (!database || !database->CheckLastLayerDepth())
        return true;
    // Posts first, so the check includes a depth that is still in the widget. ControlState is then
    // read anew, not reused from above.
    UpdateObjFromMethod();
    if (KolvexObject->LAYERS_CheckLastDepth(ControlState().LayerTable))
        return true;
    BringMeToFront();
    if (!Ask)
        return true;
    // Yes is the default here, unlike in AskCancel, because going on loses no input.
    return MsgBoxFmtResAsk(kMsgLastLayerDepth, {BasEndDepthText(KolvexObject->GENDATA_GetEndDepth())}, kCapInputControl,
                           TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation)
        == mrYes;
}

// The depth question is reached only when the input has no errors, and its answer is then the
// result. Show controls the display of input errors alone: the depth question is asked even when
// Show is false.
bool TBAS_EDITOR::CanLeaveObject(TSV_CheckSyntaxDest CheckDest, bool Show)
{
    if (AnDefSV)
        ToggleGeneralDataDefaults();
    if (!HasInputErrors(CheckDest))
        return WarnLastLayerDepth(true);
    if (Show) {
        BringMeToFront();
        ShowInputErrors();
    }
    return false;
}

bool TBAS_EDITOR::CanChangeNode(bool ShowMessage)
{
    return CanLeaveObject(becsd_unknown, ShowMessage);
}

bool TBAS_EDITOR::CanDestroyMethod()
{
    return CanChangeNode(true);
}

bool TBAS_EDITOR::IsInEditMode()
{
    // The flag alone does not count: an inactive editor answers false even if InEditMode is still
    // set.
    return EditorActive() && InEditMode;
}

void TBAS_EDITOR::HandleObjDataChange(TMethodIdent SenderType)
{
    if (!FCurrentKnoten || !KolvexObject || !FDatabaseProject)
        return;
    // While the measurement editor is still in edit mode its notice is ignored, and the lock marks
    // are left as they are.
    if (SenderType == CWT_MESEditor) {
        TKolvexMethodForm* measurements = RunningMethodForm(CWT_MESEditor);
        if (measurements && measurements->IsInEditMode())
            return;
    }
    if (SenderType == CWT_MESEditor || SenderType == CWT_ADCManager || SenderType == CWT_ImportMeasurementData)
        FDatabaseProject->OBJECT_MarkLockedINV(*KolvexObject, lim_OnRuntime);
}

bool TBAS_EDITOR::ObjectJustCreated() const
{
    // No node, or a node of another class, makes the cast null and counts as not just created.
    const auto* node = dynamic_cast<const TKOMDB_Object*>(FCurrentKnoten);
    return node && node->JustCreatedLoc;
}

bool TBAS_EDITOR::ObjectIsReadOnly(const TKClass_KolvexObject* Object) const
{
    // FInvalidPendraConfigFile makes every object read-only, whatever its own state. A null object
    // gives false.
    return Object && (Object->GENDATA_ObjectReadOnly() || FInvalidPendraConfigFile);
}
