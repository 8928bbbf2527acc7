// The measurement editor's commands: the table of its tool buttons and the command each tag
// selects (navigation, clipboard, calculation, combining, assignment, series of records,
// layer descriptions, work status, input form, options, export, import and the plug-in).

#include "measurements/editor/Meth_DBMesEditCx.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_Property.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/PJ_TC_MesShared.h"
#include "db/project/TK_KQResult.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_CalcFormula.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementInvType.h"
#include "measurements/data/TK_MacroParser.h"
#include "measurements/data/TK_MesdataData.h"
#include "measurements/data/TK_MesdataDataType.h"
#include "measurements/editor/Meth_DBMesEditCx_impl.h"
#include "measurements/editor/TDlgAddRecords.h"
#include "measurements/editor/TDlgExtMesDataAllRecords.h"
#include "measurements/editor/TDlgRecord.h"
#include "measurements/editor/TDlg_MesEdit_CalcFormulas.h"
#include "measurements/editor/TDlg_MesEdit_InputOptions.h"
#include "measurements/editor/TDlg_MesEdit_MesPointLink.h"
#include "measurements/editor/TFrmCompact.h"
#include "measurements/editor/TKFRM_MesValueExtension.h"
#include "measurements/editor/TK_MesEdit_DatTypOptions.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/files/KolvexProcessUtils.h"
#include "ui/grid/KolvexCxGridCommands.h"
#include "ui/grid/TKolvexCxDataSource.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QPointer>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>

#include <optional>

using namespace Qt::StringLiterals;

namespace MethDBMesEditCxCommands_impl {
namespace {

// These are message ids. Where a pattern holds %d, FormatMessagePattern fills the places in the
// order of the values passed, so a translation has to keep that order.
constexpr quint16 kMsgCalculation = 4537;          // "Calculation"
constexpr quint16 kMsgNoRecordsToCalculate = 11796;
constexpr quint16 kMsgCalculatedFor = 11797;       // "The calculation was performed for %d data records."
constexpr quint16 kMsgWrittenAtOnce = 11798;
constexpr quint16 kMsgNoUndo = 2102;               // "There is no undo of this command !"
constexpr quint16 kMsgReallyContinue = 5172;       // "Do you really want to continue?"
constexpr quint16 kMsgTerminated = 11799;          // "The calculation will be terminated."
constexpr quint16 kMsgNewValues = 11800;           // "New values were calculated for %d data records."
constexpr quint16 kMsgCombine = 11790;             // "Combine data sets"
constexpr quint16 kMsgCollated = 11801;            // "%d data records were collated to %d data records."
constexpr quint16 kMsgNotAllCollated = 11802;
constexpr quint16 kMsgAssignment = 11791;          // "Assignment to measurement point"
constexpr quint16 kMsgOnlyMainDataType = 11803;
constexpr quint16 kMsgPointLink = 11804;           // "Location point link"
constexpr quint16 kMsgOnlyCurrentPoint = 11805;
constexpr quint16 kMsgSelectRecords = 11806;
constexpr quint16 kMsgRecordsCopied = 11807;       // "Data records were copied"
constexpr quint16 kMsgRecordsTransposed = 11808;   // "Data records were transposed"
constexpr quint16 kMsgCopiedTo = 11809;
constexpr quint16 kMsgTransposedTo = 11810;
constexpr quint16 kMsgAddSeveral = 11792;          // "Add several data sets"
constexpr quint16 kMsgCreated = 11811;             // "%d data records were created."
constexpr quint16 kMsgWorkStatusCaption = 5674;       // "Additional information"
constexpr quint16 kMsgSelectRecord = 11815;        // "Please select the data record in the data entry grid."
constexpr quint16 kMsgInputForm = 2279;            // "Input form"
constexpr quint16 kMsgEditDataSet = 11816;         // "Edit data set"
constexpr quint16 kMsgInformation = 3876;          // "Information"
constexpr quint16 kMsgExport = 2438;               // "Export"
constexpr quint16 kMsgOpenExported = 11817;
constexpr quint16 kMsgNotAvailable = 11795;        // "Function not available"
constexpr quint16 kMsgQualityCheck = 6162;         // "Quality check"
constexpr quint16 kMsgAddingData = 11220;          // "Adding measurement data ..."

// Positions of the fields that the commands read or set directly. Nothing below looks them up by
// name, so a measurement table has to carry them at exactly these places.
constexpr qint32 kCommandFieldINVID = 0;
constexpr qint32 kCommandFieldSMPID = 2;
constexpr qint32 kCommandFieldPARSMPID = 6;
constexpr qint32 kCommandFieldKOLVEXGUID = 7;

// The layer tables of a borehole object, which generate descriptions.
constexpr quint16 kLayerTableType = 2;

using Meth_DBMesEditCx_impl::StepText;

// No repainting of the widget for the lifetime of the scope; one repaint at its end.
class TUpdatesSuspended {
public:
    // Remembers whether updates were enabled before. If an outer scope had already switched them
    // off, the inner scope leaves them off at its end.
    explicit TUpdatesSuspended(QWidget* Widget)
        : FWidget(Widget)
        , FBefore(Widget && Widget->updatesEnabled())
    {
        if (Widget)
            Widget->setUpdatesEnabled(false);
    }
    // Runs on an exception as well, so a failed command does not leave a frozen view. If the
    // widget was destroyed in the meantime, FWidget is null and nothing is touched.
    ~TUpdatesSuspended()
    {
        if (FWidget) {
            FWidget->setUpdatesEnabled(FBefore);
            FWidget->update();
        }
    }
    // A copy would switch the updates back on at its own end, while the first scope is still meant
    // to hold them off.
    TUpdatesSuspended(const TUpdatesSuspended&) = delete;
    TUpdatesSuspended& operator=(const TUpdatesSuspended&) = delete;

private:
    QPointer<QWidget> FWidget;
    bool FBefore;
};

// A record and what it was before a command changed it, so that a failed write leaves the
// shown record as the database holds it.
class TRecordBackup {
public:
    // Must be constructed before the command changes the record. The state is kept apart from the
    // values, so Restore does not depend on what AssignValues does with it.
    TRecordBackup(TKClass_Table& Table, TKClass_Record& Record)
        : FRecord(Record)
        , FCopy(Table.GetTableData()->CreateDetachedRecord())
        , FState(Record.RecordState())
    {
        FCopy->AssignValues(&Record);
    }
    const TKClass_Record& Copy() const { return *FCopy; }
    // The state is set last, so the record ends in its old state whatever the assignment of the
    // values did to it.
    void Restore()
    {
        FRecord.AssignValues(FCopy.get());
        FRecord.SetRecordState(FState);
    }

private:
    // A reference, not a copy: the record has to stay in its table for as long as the backup may
    // be restored.
    TKClass_Record& FRecord;
    TKOwned<TKClass_Record> FCopy;
    TRecordState FState;
};

// Record values changed by a command do not pass through the cell editors, so the data source has
// to be told. A view without a data source is passed over.
void RepaintView(TKolvexCxTableView* View, const TKClass_Record* Record)
{
    if (View && View->KolvexCxDataSource())
        View->KolvexCxDataSource()->RecordChanged(Record);
}

// A text of one line: line breaks of a value become blanks.
QString OneLine(QString Text)
{
    // Each character is replaced on its own, so the length stays the same: "a", CR, LF, "b"
    // becomes "a", two blanks, "b".
    Text.replace(u'\r', u' ');
    Text.replace(u'\n', u' ');
    return Text;
}

} // namespace
} // namespace MethDBMesEditCxCommands_impl

// ---- The button table

const QList<TMES_Editor::TToolButtonDef>& TMES_Editor::ToolButtonDefs()
{
    // In the order of the bars; the hints are message ids.
    static const QList<TToolButtonDef> buttons = {
        {"TB_Edit", 0, 102, 56, 2427, &TMES_Editor::EditButtonClick},
        {"TB_Undo", 0, 104, 57, 2136, &TMES_Editor::UndoEdits},
        {"TB_Save", 0, 103, 43, 2428, &TMES_Editor::SaveEdits},
        {"TB_Cut", 0, 107, 58, 1726, &TMES_Editor::CutToClipboard},
        {"TB_Copy", 0, 108, 59, 1727, &TMES_Editor::CopyToClipboard},
        {"TB_Paste", 0, 110, 60, 1728, &TMES_Editor::PasteFromClipboard},
        {"TB_Refresh", 0, 1076, 19, 6200, &TMES_Editor::RefreshPage},
        {"TB_Help", 0, 146, 20, 3005, &TMES_Editor::CallHelp},
        {"TB_Export", 0, 185, 166, 2438, &TMES_Editor::ExportGridView},
        {"TB_TopDS", 1, 141, 53, 5155, &TMES_Editor::GotoFirstRecord},
        {"TB_PrevDS", 1, 120, 10, 5622, &TMES_Editor::GotoPreviousRecord},
        {"TB_NextDS", 1, 121, 11, 5621, &TMES_Editor::GotoNextRecord},
        {"TB_BottomDS", 1, 142, 54, 5156, &TMES_Editor::GotoLastRecord},
        {"TB_InsertLine", 1, 122, 33, 5157, &TMES_Editor::InsertLine},
        {"TB_DuplicateLine", 1, 112, 18, 2668, &TMES_Editor::DuplicateLine},
        {"TB_DeleteLine", 1, 124, 52, 5623, &TMES_Editor::DeleteLine},
        {"TB_AddMultiLine", 1, 147, 161, 11792, &TMES_Editor::AddMultipleRecords},
        {"TB_Calculate", 1, 137, 137, 4537, &TMES_Editor::CalculateRecords},
        {"TB_SmpLink", 1, 140, 140, 11791, &TMES_Editor::AssignToMesPoint},
        {"TB_Import", 1, 186, 165, 2303, &TMES_Editor::ImportData},
        {"TB_Compact", 1, 138, 138, 11790, &TMES_Editor::CompactRecords},
        {"TB_GenDesc", 1, 148, 148, 11793, &TMES_Editor::GenerateDescription},
        {"TB_KillDesc", 1, 149, 149, 11794, &TMES_Editor::DeleteDescription},
        {"TB_ExtDataAllRecords", 1, 177, 103, 5674, &TMES_Editor::SetWorkStatus},
        {"TB_InputMask", 1, 117, 97, 6476, &TMES_Editor::ShowInputMask},
        {"TB_Options", 1, 1077, 139, 1367, &TMES_Editor::EditOptions},
        {"TB_ExecutePlugin", 1, 178, 178, 0, &TMES_Editor::ExecutePlugin},
        {"TB_QualiCalc", 1, 180, 180, 6162, &TMES_Editor::QualityCheck},
    };
    // SetControlResources finds the buttons of this list by name, ExecuteToolButtonClick finds the
    // command by tag. A tag must occur once, since the first match ends the search.
    return buttons;
}

void TMES_Editor::SetControlResources()
{
    TKolvexMethodForm::SetControlResources();
    for (const TToolButtonDef& def : ToolButtonDefs()) {
        // A name that belongs to no button of this form, or to a button of another class, is
        // skipped, so the table may list more than a form shows.
        auto* button = qobject_cast<TKolvexToolBarButton*>(ToolButton(QString::fromLatin1(def.Name)));
        if (!button)
            continue;
        button->SetGlyphs(def.Image);
        // The plug-in button has hint 0 and keeps the tooltip it was given elsewhere.
        if (def.Hint)
            button->setToolTip(MessageText(def.Hint));
        if (def.Tag == 180)
            button->setText(u"Q"_s);
    }
    // Has to follow the loop, which gives the edit button hint 2427 in either state; while the
    // button is pressed this replaces it with 2445.
    if (QToolButton* edit = ToolButton(u"TB_Edit"_s))
        edit->setToolTip(MessageText(EditPressed() ? 2445 : 2427));
}

// The common handler of the tool buttons: the sender's tag selects the table entry, whose member
// pointer is then called. A sender of another class or an unlisted tag has no effect.
void TMES_Editor::ExecuteToolButtonClick(QObject* Sender)
{
    if (!qobject_cast<TKolvexToolBarButton*>(Sender))
        return;
    const qint32 tag = GetTag(Sender);
    for (const TToolButtonDef& def : ToolButtonDefs()) {
        if (def.Tag == tag) {
            (this->*def.Command)();
            return;
        }
    }
}

// ---- Helpers of the commands

TKClass_MeasurementDataType* TMES_Editor::FocusedDataType() const
{
    return FEditGrid ? ViewDataType(FEditGrid->FocusedKolvexTableView()) : nullptr;
}

// The grid is tested first, so CanLeaveRecord is asked only when there is one. Commands that work
// on stored records pass true, so that the record being edited is settled before they begin.
bool TMES_Editor::CommandReady(bool LeaveCheck)
{
    return FEditGrid && (!LeaveCheck || CanLeaveRecord(true, false));
}

// Called by the commands that have already changed the record's values themselves. It reports the
// change and, if no cell editing is under way in edit mode, also posts the record.
void TMES_Editor::PostRecordChangedByCommand(TKolvexCxTableView* View, TKClass_Record* Record)
{
    if (!View || !Record)
        return;
    RecordChangedByCommand(Record);
    // A view that does not edit the record would never post it: it is written now.
    if (EditPressed() && View->EditState() == kces_Browse) {
        // Posted first, copied second: FOriginalRecord then holds the values as they are after the
        // post, including anything the post itself put into the record.
        GGrid_OnRecordPost(View, Record, KcxPost_Update);
        if (View->KolvexTable()) {
            FOriginalRecord = View->KolvexTable()->GetTableData()->CreateDetachedRecord();
            FOriginalRecord->AssignValues(Record);
        }
    }
}

// ---- 1. Navigation, clipboard, insert, duplicate, delete, reload

void TMES_Editor::EditButtonClick()
{
    // The button has already toggled when this runs, so pressed means that editing is to begin and
    // released that it is to end.
    if (EditPressed())
        StartEditMode();
    else
        Action_EditEnd(true);
}

// Cut, copy and paste differ only in the command passed on; what it applies to is left to the
// grid. Without a grid they do nothing.
void TMES_Editor::CutToClipboard()
{
    if (FEditGrid)
        FEditGrid->DoClipCmd(clpcm_Cut);
}

void TMES_Editor::CopyToClipboard()
{
    if (FEditGrid)
        FEditGrid->DoClipCmd(clpcm_Copy);
}

void TMES_Editor::PasteFromClipboard()
{
    if (FEditGrid)
        FEditGrid->DoClipCmd(clpcm_Paste);
}

void TMES_Editor::DuplicateLine()
{
    if (!FEditGrid)
        return;
    // A new line changes both what the buttons may do and the texts shown, so status and text are
    // refreshed after the grid has acted.
    FEditGrid->DuplicateRecord();
    SetControlStatus();
    SetControlText();
}

void TMES_Editor::InsertLine()
{
    if (!FEditGrid)
        return;
    FEditGrid->InsertRecord();
    SetControlStatus();
    SetControlText();
}

void TMES_Editor::DeleteLine()
{
    // The class page is asked first because its record is edited in the panel, not in a grid.
    if (IsClassPage()) {
        DeleteClassRecord();
    } else if (FEditGrid) {
        FEditGrid->DeleteRecord();
    } else {
        return;
    }
    SetControlStatus();
    SetControlText();
}

void TMES_Editor::GotoFirstRecord()
{
    // Moving changes no data, so the four navigation commands refresh the control status but not
    // the texts.
    if (FEditGrid) {
        FEditGrid->GotoFirst();
        SetControlStatus();
    }
}

void TMES_Editor::GotoPreviousRecord()
{
    if (FEditGrid) {
        FEditGrid->GotoPrev();
        SetControlStatus();
    }
}

void TMES_Editor::GotoNextRecord()
{
    if (FEditGrid) {
        FEditGrid->GotoNext();
        SetControlStatus();
    }
}

void TMES_Editor::GotoLastRecord()
{
    if (FEditGrid) {
        FEditGrid->GotoLast();
        SetControlStatus();
    }
}

void TMES_Editor::RefreshPage()
{
    // The user's refresh asks whether the record may be left. Commands that have just written pass
    // false, as they settled that question before they started.
    ReloadPage(true);
}

// Reads the active page anew from the database: the page is released, its data type unloaded, then
// the page is activated again. ImportData and the combining and assignment commands use it to show
// what they stored.
void TMES_Editor::ReloadPage(bool WithLeaveCheck)
{
    // While an action is running the reload is dropped without a message, so callers have to let
    // their own progress scope end first.
    if (KolvexInteraction().ActionRunning() || !FEditorPages)
        return;
    if (WithLeaveCheck && !CanLeaveRecord(true, true))
        return;
    const int index = FEditorPages->currentIndex();
    TMES_EditorPage* page = FEditorPages->Page(index);
    if (!page)
        return;
    // The page lets go of the records before the data type is unloaded, since its views show the
    // very table that goes away. The lines below rely on the page object and its DataType
    // outliving the release.
    ReleasePage(index);
    if (FMesdataData)
        FMesdataData->COMPLEX_UnloadComplexDataType(*page->DataType);
    ActivatePage(index);
    // The page has been built anew, so the edit mode that was in force has to be applied to it
    // again.
    ReapplyEditMode();
}

// ---- 2. Calculation

void TMES_Editor::CalculateRecords()
{
    using namespace MethDBMesEditCxCommands_impl;
    // After its checks the command runs in three steps: the dialog picks formulas and records, the
    // user confirms, then each record is calculated, validated and written in a transaction of its
    // own.
    if (!CommandReady(true))
        return;
    TKolvexCxTableView* view = FEditGrid->FocusedKolvexTableView();
    TKClass_MeasurementDataType* type = ViewDataType(view);
    TKClass_Table* table = view ? view->KolvexTable() : nullptr;
    if (!type || !table || !FDatabase)
        return;
    FOriginalRecord.reset();
    const QString userName = ProtocolUserName();
    TKOwned<TKClass_CalcFormulas> ownFormulas;
    TKOwned<TKClass_CalcFormulas> systemFormulas;
    // The dialog returns the formulas through the last two arguments. Either may stay null, which
    // the loop below allows for.
    const TDlg_MesEdit_CalcFormulas::TResult choice =
        TDlg_MesEdit_CalcFormulas::Execute(this, MessageText(kMsgCalculation) + u": "_s + type->Name(), type,
                                           SystemDataType(type), ownFormulas, systemFormulas);
    if (choice == TDlg_MesEdit_CalcFormulas::crCancel)
        return;
    // Any choice other than the selected records means those that pass the view's filter, so
    // filtered-out records are not calculated.
    QList<TKClass_Record*> records;
    if (choice == TDlg_MesEdit_CalcFormulas::crSelectedRecords)
        view->GetSelectedRecords(records);
    else
        view->GetFilteredRecords(records);
    if (records.isEmpty()) {
        KolvexInteraction().Inform(MessageText(kMsgNoRecordsToCalculate), MessageText(kMsgCalculation), mtInformation);
        return;
    }
    const QString question = FormatMessagePattern(MessageText(kMsgCalculatedFor), {qint64(records.size())}) +
                             u"\n\n"_s + MessageText(kMsgWrittenAtOnce) + u' ' + MessageText(kMsgNoUndo) + u"\n\n"_s +
                             MessageText(kMsgReallyContinue);
    // "No" is the preset button because the values are written at once and cannot be undone.
    if (KolvexInteraction().Ask(question, MessageText(kMsgCalculation), TMsgDlgButtons{mbYes, mbNo}, mbNo,
                                mtConfirmation) != mrYes)
        return;

    const TKClass_FieldDefs* defs = table->GetFieldDefs();
    // The focused record is noted because it is treated differently after its write: it keeps its
    // changed state and the grid is told about it after the loop.
    TKClass_Record* focused = view->FocusedKolvexRecord();
    bool focusedChanged = false;
    qint32 calculated = 0;
    {
        // Declared before the progress scope and therefore destroyed after it: painting resumes
        // once the progress display has ended.
        TUpdatesSuspended suspended(view);
        TKActionScope progress(kMsgCalculation, qint32(records.size()), kdaOpt_AllowCancel);
        TKOwned<TKClass_MacroParser> parser = TK_Kolvex::CreateRoot<TKClass_MacroParser>();
        // Prepared once for the data type and then used again for each record.
        PrepareMacroParser(*parser, *type);
        for (qsizetype i = 0; i < records.size(); ++i) {
            // Cancelling ends the loop between two records. Those already written stay written and
            // are counted in the closing message.
            if (KolvexInteraction().ActionCancelled())
                break;
            KolvexInteraction().SetActionTxtInc(StepText(kMsgCalculation, i + 1, records.size()));
            TKClass_Record* record = records.at(i);
            // Taken before the first formula runs. It serves three purposes: undoing an invalid
            // result, undoing a failed write, and supplying the old values for the change
            // protocol.
            TRecordBackup backup(*table, *record);
            FFormulaActions.clear();
            TStringList actions;
            // The former value is put back rather than false, so a calculation started from within
            // another does not end the outer one's flag. Both ways out of the formula block
            // restore it.
            const bool before = FInFormulaCalculation;
            FInFormulaCalculation = true;
            try {
                // The data type's own formulas run before the system ones on the same record, so a
                // system formula can work with a value just calculated. A missing or empty set is
                // skipped.
                for (const TKClass_CalcFormulas* formulas : {ownFormulas.get(), systemFormulas.get()}) {
                    if (!formulas || !formulas->Formula(0))
                        continue;
                    parser->CalculateMesRecordFormulas(*formulas, *record, *defs);
                    parser->AddActions(actions);
                }
            } catch (...) {
                FInFormulaCalculation = before;
                backup.Restore();
                throw;
            }
            FInFormulaCalculation = before;
            FFormulaActions = actions.ToQStringList();
            // A record that the formulas did not leave in the update state is neither validated,
            // written nor counted. With 10 records chosen and 3 of them changed, the closing
            // message says 3.
            if (record->RecordState() != trst_update)
                continue;
            TTK_ValidInfo validation;
            GGrid_OnRecordValidate(view, record, validation);
            // One invalid record ends the whole run: it gets its old values back and the reason is
            // shown. The records before it stay stored, and the closing message still gives their
            // number.
            if (!validation.IsValid) {
                backup.Restore();
                RepaintView(view, record);
                KolvexInteraction().Inform(validation.ErrorMessage + u"\n\n"_s + MessageText(kMsgTerminated),
                                           MessageText(kMsgCalculation), mtError);
                break;
            }
            // Entered before the write, so that the protocol goes to the database together with
            // the new values.
            if (type->Option_RecordChangeProtocol())
                record->MES_ChangeProtocol(&backup.Copy(), userName);
            try {
                TMesTransaction transaction(FDatabase->ADOConnection());
                WriteMesRecord(*type, *record, tecmd_update, msop_WithOutMESREGUpdate);
                transaction.Commit();
            } catch (...) {
                // A failed write gives the record its old values and state back, then the
                // exception ends the command; earlier records were committed separately and keep
                // their results.
                backup.Restore();
                throw;
            }
            // The other records now match the database and count as read. The focused one keeps
            // its update state, which goes with State_SetEditModified after the loop.
            if (record == focused)
                focusedChanged = true;
            else
                record->SetRecordState(trst_read);
            ++calculated;
            RepaintView(view, record);
            // Runs after the commit, so the actions find the calculated values already stored.
            RunFormulaActions(*record, *type);
        }
    }
    if (focusedChanged)
        FEditGrid->State_SetEditModified();
    // Values of a master may depend on its sub records. It is recalculated once after the loop,
    // not after each record.
    if (type->INFO_IsSubDatType())
        RecalculateMaster(view, type, true, view->MasterRecordKey());
    KolvexInteraction().Inform(FormatMessagePattern(MessageText(kMsgNewValues), {calculated}),
                               MessageText(kMsgCalculation), mtInformation);
}

// ---- 3. Combining records

void TMES_Editor::CompactRecords()
{
    if (!CommandReady(true) || !FCurrentKnoten || FCurrentKnoten->GetKOMNodeKind() != komnk_MesPoint)
        return;
    TKClass_MeasurementDataType* type = FocusedDataType();
    TKClass_MesdataDataType* holder = type && FMesdataData ? FMesdataData->FindMesdataDataType(type->Code()) : nullptr;
    if (!holder || !holder->StateLoaded() || !holder->DatTypTable())
        return;
    // The dialog only chooses the entries. If it returns an empty list, CombineEntries ends at
    // once and the page is not rebuilt.
    CombineEntries(TFrmCompact::Execute(this, *holder->DatTypTable()));
}

// Each entry stands for a group of records. The first one takes in the values of the others that
// fit, and those are then deleted. Between the release and the reload no view shows the table that
// is being changed.
void TMES_Editor::CombineEntries(const QStringList& Entries)
{
    using namespace MethDBMesEditCxCommands_impl;
    TKClass_MeasurementDataType* type = ActiveDataType();
    TKClass_MesdataDataType* holder = type && FMesdataData ? FMesdataData->FindMesdataDataType(type->Code()) : nullptr;
    TKClass_Table* table = holder ? holder->DatTypTable() : nullptr;
    if (Entries.isEmpty() || !table || !FDatabase || !FEditorPages)
        return;
    // Must come before the first record is changed; both ways out below build the page again with
    // ReloadPage.
    ReleasePage(FEditorPages->currentIndex());
    const qint32 start = TKClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart();
    qint32 taken = 0;
    qint32 combined = 0;
    bool notCombinable = false;
    try {
        TKActionScope progress(kMsgCombine, qint32(Entries.size()), kdaOpt_AllowCancel);
        for (const QString& entry : Entries) {
            if (KolvexInteraction().ActionCancelled())
                break;
            KolvexInteraction().IncProgressPosition();
            TKOwned<TK_Kolvex> records = TK_Kolvex::CreateRoot<TK_Kolvex>();
            // The first record found becomes the target that survives; the rest are candidates to
            // be merged into it.
            table->GetMultipleMesRecords(entry, records.get());
            auto* target = records->Count() > 0 ? dynamic_cast<TKClass_Record*>(records->At(0)) : nullptr;
            if (!target)
                continue;
            QList<TKClass_Record*> merged;
            for (qsizetype i = 1; i < records->Count(); ++i) {
                auto* other = dynamic_cast<TKClass_Record*>(records->At(i));
                if (!other)
                    continue;
                // The test is made against the target as it stands after the earlier merges, so
                // the order of the records can decide which ones fit. The same start position goes
                // to the test and to the merge.
                if (target->CanCombineRecord(other, start)) {
                    target->CombineRecord(other, start);
                    merged.append(other);
                } else {
                    notCombinable = true;
                }
            }
            // Nothing could be merged, so the target is unchanged and needs no write.
            if (merged.isEmpty())
                continue;
            // The combined record and the removal of the merged ones stand or fall together.
            TMesTransaction transaction(FDatabase->ADOConnection());
            WriteMesRecord(*type, *target, tecmd_update, {});
            for (TKClass_Record* record : std::as_const(merged))
                WriteMesRecord(*type, *record, tecmd_delete, {});
            transaction.Commit();
            // The target counts among the records taken: a target with two merged records adds 3
            // here and 1 to the combined ones, which reads as 3 records collated to 1.
            taken += qint32(merged.size()) + 1;
            ++combined;
        }
    } catch (...) {
        // The progress scope belongs to the try block and has ended by now, which the reload
        // needs, as it returns at once while an action runs. It replaces the values merged in
        // memory by what the database holds.
        ReloadPage(false);
        throw;
    }
    ReloadPage(false);
    QString text;
    // The two texts are independent: one, both or neither may apply. The trim removes the blank
    // lines that are left when no second text follows.
    if (taken > 0)
        text = FormatMessagePattern(MessageText(kMsgCollated), {taken, combined}) + u"\n\n"_s;
    if (notCombinable)
        text += MessageText(kMsgNotAllCollated);
    if (!text.isEmpty())
        KolvexInteraction().Inform(text.trimmed(), MessageText(kMsgCombine), mtInformation);
}

// ---- 4. Assignment to another measuring point

void TMES_Editor::AssignToMesPoint()
{
    using namespace MethDBMesEditCxCommands_impl;
    if (!CommandReady(true) || !FCurrentKnoten || FCurrentKnoten->GetKOMNodeKind() != komnk_MesPoint || !FDatabase ||
        !FMesdataData)
        return;
    TKolvexCxTableView* view = FEditGrid->FocusedKolvexTableView();
    // Sub records belong to their master and move along with it, so the assignment starts from
    // records of the root view.
    if (!view || view != FEditGrid->KolvexRootLevelView()) {
        KolvexInteraction().Inform(MessageText(kMsgOnlyMainDataType), MessageText(kMsgPointLink), mtInformation);
        return;
    }
    TKClass_MeasurementDataType* type = ViewDataType(view);
    if (!type)
        return;
    const IKolvexObjectQuery* query = FCurrentKnoten->GetObjectQuery();
    const qint32 hits = query ? query->ObjectCount() : 0;
    // The current point is itself expected among the query's hits, so a single hit leaves nothing
    // to choose from.
    if (hits <= 1) {
        KolvexInteraction().Inform(MessageText(kMsgOnlyCurrentPoint), MessageText(kMsgPointLink), mtInformation);
        return;
    }
    QList<TKClass_Record*> selected;
    view->GetSelectedRecords(selected);
    if (selected.isEmpty()) {
        KolvexInteraction().Inform(MessageText(kMsgSelectRecords), MessageText(kMsgPointLink), mtInformation);
        return;
    }
    // The two lists are filled side by side, so the position chosen among the names is also the
    // position of the target's id. The current point is left out of both.
    const QString own = FCurrentKnoten->INV_ID();
    QStringList targets;
    QStringList names;
    for (qint32 i = 0; i < hits; ++i) {
        const TKClass_KQResultObject* hit = query->ObjectAt(i);
        if (hit && hit->GetINVID() != own) {
            targets.append(hit->GetINVID());
            names.append(hit->VisName());
        }
    }
    bool copy = false;
    const qint32 chosen = TDlg_MesEdit_MesPointLink::Execute(this, names, copy);
    // A negative position means that nothing was chosen. The upper bound also covers an empty list
    // of names.
    if (chosen < 0 || chosen >= targets.size())
        return;
    const QString target = targets.at(chosen);

    qint32 count = 0;
    // Writes one record to the target point. Copying inserts a duplicate and leaves the original
    // alone; moving changes the point id in the shown record itself and updates it.
    const auto assign = [&](TKClass_MeasurementDataType& DataType, TKClass_Record& Record) {
        if (copy) {
            TKOwned<TK_Kolvex> duplicate = Record.CreateCopy();
            auto* record = static_cast<TKClass_Record*>(duplicate.get());
            record->SetValue(kCommandFieldINVID, target);
            // The duplicate must not carry the identifier of the original, so the field is emptied
            // before the insert.
            record->SetValue(kCommandFieldKOLVEXGUID, QString());
            WriteMesRecord(DataType, *record, tecmd_insert, {});
        } else {
            Record.SetValue(kCommandFieldINVID, target);
            WriteMesRecord(DataType, Record, tecmd_update, {});
        }
    };
    try {
        TKActionScope progress(kMsgAssignment, qint32(selected.size()) + 1, kdaOpt_AllowCancel);
        for (qsizetype i = 0; i < selected.size(); ++i) {
            if (KolvexInteraction().ActionCancelled())
                break;
            KolvexInteraction().SetActionTxtInc(
                StepText(copy ? kMsgRecordsCopied : kMsgRecordsTransposed, i + 1, selected.size()));
            TKClass_Record* record = selected.at(i);
            TKMesdataReferences subs;
            // The sub records are collected while the main record still belongs to the old point.
            FMesdataData->COMPLEX_CollectSubDataTypeRecords(*type, *record, subs);
            // A copy with sub records is handed over as a whole. The branch below therefore
            // handles moves, with or without sub records, and copies of a single record.
            if (copy && !subs.isEmpty()) {
                FMesdataData->COMPLEX_InsertComplexDataTypeRecords(*FDatabase, *type, true, target, subs, *record);
            } else {
                // The record with its sub records, children before their parents, at once.
                TMesTransaction transaction(FDatabase->ADOConnection());
                // The list is walked backwards: with three sub records the order is 2, 1, 0, then
                // the main record. A reference without holder, data type or record is skipped.
                for (qsizetype s = subs.size() - 1; s >= 0; --s) {
                    const TKMesdataReference& reference = subs.at(s);
                    if (reference.Holder && reference.Holder->DataType() && reference.Record)
                        assign(*reference.Holder->DataType(), *reference.Record);
                }
                assign(*type, *record);
                transaction.Commit();
            }
            // Counted after the commit, so a cancelled run reports the records that really reached
            // the target.
            ++count;
        }
    } catch (...) {
        // The moved records leave the page; what was written stays written.
        if (!copy)
            ReloadPage(false);
        throw;
    }
    // Copying leaves this point's records as they were, so the page can stay. After a move they
    // belong elsewhere, and the reload takes them off the page.
    if (!copy)
        ReloadPage(false);
    KolvexInteraction().Inform(FormatMessagePattern(MessageText(copy ? kMsgCopiedTo : kMsgTransposedTo),
                                                    {count, names.at(chosen)}),
                               MessageText(kMsgAssignment), mtInformation);
}

// ---- 5. Several records at once

void TMES_Editor::AddMultipleRecords()
{
    using namespace MethDBMesEditCxCommands_impl;
    // The records are entered into a scratch table, inserted into the database and only then added
    // to the shown table.
    if (!CommandReady(true) || !FCurrentKnoten || FCurrentKnoten->GetKOMNodeKind() != komnk_MesPoint || !FDatabase)
        return;
    TKClass_MESEditInvType* entry = SelectedInvType();
    TKolvexCxTableView* view = FEditGrid->FocusedKolvexTableView();
    TKClass_MeasurementDataType* type = ViewDataType(view);
    TKClass_Table* shown = view ? view->KolvexTable() : nullptr;
    if (!entry || !type || !shown)
        return;
    // It has the structure of the shown table, so the records can be taken over field by field.
    // Cancelling the dialog leaves the shown table untouched.
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    table->GetTableStructure()->AssignClass(shown->GetTableStructure());
    if (!TDlgAddRecords::Execute(this, MessageText(kMsgAddSeveral) + u": "_s + type->Name(), *type,
                                 FCurrentKnoten->INV_ID(), entry->InvType(), *table))
        return;
    // Sub records need the key of the master they hang from. It is put into each new record before
    // the insert, and without a focused master the command ends.
    QString masterKey;
    if (type->INFO_IsSubDatType()) {
        masterKey = view->MasterRecordKey();
        if (masterKey.isEmpty())
            return;
        for (qsizetype i = 0; i < table->GetRecordCount(); ++i)
            table->GetRecord(i)->SetValue(kCommandFieldPARSMPID, masterKey);
    }
    // Comes before the shown table is changed: if the insert throws, the view does not list
    // records the database lacks.
    FDatabase->MEASUREMENTS_InsertTable(*type, *table, kMsgAddSeveral, msop_NewSMPID);
    for (qsizetype i = 0; i < table->GetRecordCount(); ++i) {
        TKClass_Record* record = shown->AppendRecord();
        record->AssignValues(table->GetRecord(i));
        // The appended records are stored already. Marked as read, they are not written a second
        // time.
        record->SetRecordState(trst_read);
    }
    // The view first learns of the new records, then the master is calculated with them.
    view->DataChanged();
    if (!masterKey.isEmpty())
        RecalculateMaster(view, type, true, masterKey);
    KolvexInteraction().Inform(FormatMessagePattern(MessageText(kMsgCreated), {qint64(table->GetRecordCount())}),
                               MessageText(kMsgAddSeveral), mtInformation);
}

// ---- 6. Layer descriptions

void TMES_Editor::GenerateDescription()
{
    // Builds a temporary object of the layer type, lets it generate a text from the focused
    // record's values and stores that text in GEOLDESC. Only data type L21 gets this far.
    if (!CommandReady(true))
        return;
    TKolvexCxTableView* view = FEditGrid->FocusedKolvexTableView();
    TKClass_MeasurementDataType* type = ViewDataType(view);
    TKClass_Record* record = view ? view->FocusedKolvexRecord() : nullptr;
    TKClass_Table* table = view ? view->KolvexTable() : nullptr;
    TKClass_ObjectTypeDefinitions* definitions = DatabaseDefinitions();
    if (!type || !record || !table || !definitions || !Meth_DBMesEditCx_impl::SameText(type->Code(), u"L21"_s))
        return;
    const qint32 field = table->GetFieldDefs()->FindFieldIndex(u"GEOLDESC"_s);
    if (field < 0)
        return;
    const QString objectType = u"K1BORLOG"_s;
    // The object lives for this call only and supplies the generator. Its initialisation, its
    // layer tables and the dictionaries have to be in place before a description is asked for.
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    object->RUNTIME_Initialisation(u"030164"_s, 9999, *definitions, objectType);
    object->TABLES_CreateSpezialTables(MethDBMesEditCxCommands_impl::kLayerTableType);
    definitions->LoadObjectTypeDictionaries(FDatabase, objectType, false);
    // The object writes the text where its own table keeps the description; a scratch copy of
    // the record takes it there, the record's own GEOLDESC gets it.
    const QString descriptor = table->GetTableStructure()->Description()->Tab_Desc();
    QString descriptionName;
    const qint32 objectField = object->TRANSLATE_GenerateDescriptionGetInfo(descriptor, descriptionName);
    // A negative position means that the object keeps no description for this table; the record
    // has not been touched so far.
    if (objectField < 0)
        return;
    TKOwned<TKClass_Record> scratch = table->GetTableData()->CreateDetachedRecord();
    scratch->AssignValues(record);
    scratch->SetValue(objectField, record->GetValue(field));
    bool abort = false;
    const QString text =
        object->TRANSLATE_GenerateDescription(scratch.get(), table->GetTableStructure(), descriptor, -1, abort);
    // The generator worked on the scratch copy, so giving up here leaves the record and its
    // present text as they were.
    if (abort)
        return;
    record->SetValue(field, text);
    // A new record keeps its state: turned into an update, it would no longer count as one that
    // still has to be inserted.
    if (record->RecordState() != trst_new)
        record->SetRecordState(trst_update);
    MethDBMesEditCxCommands_impl::RepaintView(view, record);
    PostRecordChangedByCommand(view, record);
}

// Any focused view whose table has a GEOLDESC field qualifies here, whereas GenerateDescription
// also asks for data type L21.
void TMES_Editor::DeleteDescription()
{
    if (!FEditGrid)
        return;
    TKolvexCxTableView* view = FEditGrid->FocusedKolvexTableView();
    TKClass_Record* record = view ? view->FocusedKolvexRecord() : nullptr;
    const qint32 field =
        view && view->KolvexTable() ? view->KolvexTable()->GetFieldDefs()->FindFieldIndex(u"GEOLDESC"_s) : -1;
    if (!record || field < 0)
        return;
    record->SetValue(field, QString());
    record->SetRecordState(trst_update);
    MethDBMesEditCxCommands_impl::RepaintView(view, record);
    PostRecordChangedByCommand(view, record);
}

// ---- 7. Work status

void TMES_Editor::SetWorkStatus()
{
    using namespace MethDBMesEditCxCommands_impl;
    // Sets a condition on one value, a row, a column or all values shown, depending on the scope
    // chosen in the dialog. Each changed record is written at once in its own transaction.
    if (!FMesdataData || !FDatabase || !CommandReady(true))
        return;
    TKolvexCxTableView* view = FEditGrid->FocusedKolvexTableView();
    TKClass_MeasurementDataType* type = ViewDataType(view);
    TKClass_Table* table = view ? view->KolvexTable() : nullptr;
    if (!type || !table || !type->Option_LabCondition())
        return;
    QString code;
    TDlgExtMesDataAllRecords::TScope scope = TDlgExtMesDataAllRecords::scRow;
    if (!TDlgExtMesDataAllRecords::Execute(this, code, scope))
        return;
    const qint32 status = code.toInt();
    // The scope is split into two independent choices. scAll sets both, scRow takes all fields of
    // the focused record, scColumn the focused field of all records, and any other scope the
    // single focused value.
    const bool allRecords = scope == TDlgExtMesDataAllRecords::scAll || scope == TDlgExtMesDataAllRecords::scColumn;
    const bool allFields = scope == TDlgExtMesDataAllRecords::scAll || scope == TDlgExtMesDataAllRecords::scRow;
    TKClass_Record* focused = view->FocusedKolvexRecord();
    const qint32 focusedField = view->FocusedFieldIndex();
    // "All" means the records passing the filter. For a row or a single value without a focused
    // record the list stays empty and nothing is written.
    QList<TKClass_Record*> records;
    if (allRecords)
        view->GetFilteredRecords(records);
    else if (focused)
        records.append(focused);
    // Stays empty when no field has the focus, in which case a column or single value names no
    // field.
    TKOwned<TKClass_IDList> oneField = TK_Kolvex::CreateRoot<TKClass_IDList>();
    if (focusedField >= 0)
        oneField->AddID(quint32(focusedField));
    const TKClass_IDList* fields = allFields ? view->FieldList() : oneField.get();
    const qint32 start = TKClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart();
    {
        TUpdatesSuspended suspended(view);
        // Progress is opened only when many records may be handled. Without it the loop must not
        // ask for a cancel, hence the same test on allRecords inside.
        std::optional<TKActionScope> progress;
        if (allRecords)
            progress.emplace(kMsgWorkStatusCaption, qint32(records.size()), kdaOpt_AllowCancel);
        for (qsizetype i = 0; i < records.size(); ++i) {
            if (allRecords) {
                if (KolvexInteraction().ActionCancelled())
                    break;
                KolvexInteraction().SetActionTxtInc(StepText(kMsgWorkStatusCaption, i + 1, records.size()));
            }
            TKClass_Record* record = records.at(i);
            TRecordBackup backup(*table, *record);
            // False means that the record needs no write, so neither it nor its sample is touched.
            if (!record->MES_SetValueCondition(fields, start, status))
                continue;
            try {
                // The record and its sample's condition are written together.
                TMesTransaction transaction(FDatabase->ADOConnection());
                WriteMesRecord(*type, *record, tecmd_update, msop_WithOutMESREGUpdate);
                // The lowest condition is worked out after the new status was set, so the sample
                // gets the value that matches the record just written.
                UpdateSampleCondition(*record, record->MES_LowestValueCondition());
                transaction.Commit();
            } catch (...) {
                // Puts the shown record back to its stored values before the exception ends the
                // command. Records committed earlier keep the new status.
                backup.Restore();
                throw;
            }
            RepaintView(view, record);
        }
    }
    // The frame beside the grid shows details of the focused value, which may be among those
    // changed, so it is refreshed even if the loop was cancelled.
    UpdateExtValueFrame(view, focused, focusedField);
}

// ---- 9. Input form and options

void TMES_Editor::ShowInputMask()
{
    using namespace MethDBMesEditCxCommands_impl;
    // Shows the focused record in a form. The form works on a detached copy, and the record takes
    // over the values only after the form was confirmed in edit mode and something differs.
    if (!FEditGrid)
        return;
    TKolvexCxTableView* view = FEditGrid->FocusedKolvexTableView();
    TKClass_Record* record = view ? view->FocusedKolvexRecord() : nullptr;
    TKClass_Table* table = view ? view->KolvexTable() : nullptr;
    if (!record || !table || !view->FieldList()) {
        KolvexInteraction().Inform(MessageText(kMsgSelectRecord), MessageText(kMsgInputForm), mtInformation);
        return;
    }
    QString title;
    TMES_EditorPage* page = ActivePage();
    // The title names the current group tab, the tab's text followed by its data in brackets. With
    // hidden or missing tabs it stays empty.
    if (page && !page->StfGroups->isHidden() && page->StfGroups->currentIndex() >= 0) {
        const int tab = page->StfGroups->currentIndex();
        title = page->StfGroups->tabText(tab) + u" ["_s + page->StfGroups->tabData(tab).toString() + u']';
    }
    TRecordBackup backup(*table, *record);
    TKOwned<TKClass_Record> copy = table->GetTableData()->CreateDetachedRecord();
    copy->AssignValues(record);
    // Outside edit mode the form still opens, for reading: the last argument tells it so, and the
    // second test drops its result.
    if (!TDlgRecord::Execute(this, MessageText(kMsgEditDataSet), ViewDataType(view), *table, *copy, *view->FieldList(),
                             title, EditPressed()) ||
        !EditPressed())
        return;
    // The loop stops at the first differing field. Confirming the form without a change therefore
    // neither marks the record as changed nor posts it.
    bool changed = false;
    for (qint32 i = 0; i < qint32(table->GetFieldDefs()->Count()) && !changed; ++i)
        changed = copy->GetValue(i) != record->GetValue(i);
    if (!changed)
        return;
    record->AssignValues(copy.get());
    if (backup.Copy().RecordState() != trst_new)
        record->SetRecordState(trst_update);
    RepaintView(view, record);
    UpdateExtValueFrame(view, record, view->FocusedFieldIndex());
    // Comes last: posting has to find the new values and the new state already in the record.
    PostRecordChangedByCommand(view, record);
}

void TMES_Editor::EditOptions()
{
    if (!FEditGrid)
        return;
    TKolvexCxTableView* view = FEditGrid->FocusedKolvexTableView();
    TKClass_MeasurementDataType* type = ViewDataType(view);
    // The options hang on the view as its configuration. A view with a configuration of another
    // class has none that this dialog can edit.
    auto* options = view ? dynamic_cast<TKClass_MesEdit_DatTypOptions*>(view->ViewConfiguration()) : nullptr;
    if (!type || !options)
        return;
    // Read before the dialog opens, because the dialog changes the options object itself and the
    // old values would be lost.
    const bool belowLimit = options->BelowLimitColor();
    const QString colors = options->GetPVString(TKClass_MesEdit_DatTypOptions::PropColors);
    if (!TDlg_MesEdit_InputOptions::Execute(this, *options, *type))
        return;
    if (belowLimit != options->BelowLimitColor() ||
        colors != options->GetPVString(TKClass_MesEdit_DatTypOptions::PropColors)) {
        // The fixed columns are drawn by a view of their own, so both viewports are repainted.
        // Other options do not affect the colours and need no repaint here.
        view->TableView()->viewport()->update();
        view->FixedBandView()->viewport()->update();
    }
}

// ---- 10. Export and import

void TMES_Editor::ExportGridView()
{
    using namespace MethDBMesEditCxCommands_impl;
    // The leave check comes first, so a record still being edited is settled before the view is
    // written to a file.
    if (!CommandReady(true))
        return;
    TKolvexCxTableView* view = FEditGrid->FocusedKolvexTableView();
    if (!view)
        return;
    TStringList filters;
    // The filters come from the class that also writes the file, so the dialog offers the formats
    // it can export.
    TKolvexCxTableView::AddExportFilters(filters);
    QString fileName;
    if (!EFO_SaveFileDialogFilters(filters, fileName, u"ExportMeasurementView"_s, false))
        return;
    {
        // The block ends the progress before the question below is asked.
        TKActionScope progress(kMsgExport, 1);
        KolvexInteraction().SetActionTxt(MessageText(kMsgExport) + u"..."_s);
        view->ExportView(fileName, true);
    }
    if (KolvexInteraction().Ask(MessageText(kMsgOpenExported), MessageText(kMsgExport), TMsgDlgButtons{mbYes, mbNo},
                                mbYes, mtConfirmation) == mrYes)
        OpenWithAssociatedProgram(fileName);
}

// Opens the import for the focused data type and afterwards reloads either the sub records of one
// master or the whole page.
void TMES_Editor::ImportData()
{
    if (!CommandReady(true) || !FCurrentKnoten || FCurrentKnoten->GetKOMNodeKind() != komnk_MesPoint || !FMesdataData)
        return;
    // Other parts of the program run while the import is open and may destroy the view. The
    // guarded pointer then becomes null, and the page is reloaded instead.
    QPointer<TKolvexCxTableView> view = FEditGrid->FocusedKolvexTableView();
    TKClass_MeasurementDataType* type = ViewDataType(view);
    TKClass_MesdataDataType* holder = type ? FMesdataData->FindMesdataDataType(type->Code()) : nullptr;
    IKolvexMainWindow* main = KolvexMainWindow();
    if (!type || !holder || !holder->StateLoaded() || !main)
        return;
    // The list carries values both ways: data type, name and master key go in, and EXECUTE comes
    // back as "1" when the import was carried out. This relies on the call below returning only
    // after the import is finished.
    TKOwned<TKClass_StringList> params = TK_Kolvex::CreateRoot<TKClass_StringList>();
    params->SetValue(u"DATATYPE"_s, type->Code());
    params->SetValue(u"Name"_s, type->Name());
    QString masterKey;
    if (type->INFO_IsSubDatType()) {
        masterKey = view->MasterRecordKey();
        // Sub records cannot be imported without a master to hang them from.
        if (masterKey.isEmpty())
            return;
        params->SetValue(u"PARSMPID"_s, masterKey);
    }
    main->ShowKolvexMethod(CWT_ImportMeasurementData, -1, params.get(), {}, FCurrentKnoten, ewpt_Center,
                           GetCenterPos());
    if (params->GetValue(u"EXECUTE"_s) != u"1"_s)
        return;
    // For sub records it is enough to renew those of one master, which keeps the page and its
    // views standing.
    if (!masterKey.isEmpty() && view)
        ReloadDetailRecords(view, *type, masterKey);
    else
        ReloadPage(false);
}

// Loads the master's sub records into a separate holder and then exchanges them in the shown
// table. Records of other masters stay as they are.
void TMES_Editor::ReloadDetailRecords(TKolvexCxTableView* View, TKClass_MeasurementDataType& DataType,
                                      const QString& MasterKey)
{
    using namespace MethDBMesEditCxCommands_impl;
    TKClass_MesdataDataType* holder = FMesdataData ? FMesdataData->FindMesdataDataType(DataType.Code()) : nullptr;
    TKClass_Table* table = holder ? holder->DatTypTable() : nullptr;
    if (!table || !FDatabase)
        return;
    TStringList children;
    FDatabase->MEASUREMENTS_GetChildSMPIDs(DataType.Code(), MasterKey.toInt(), children);
    // The separate holder keeps the shown table intact until loading has succeeded; if it fails,
    // the method ends with the old records still in place.
    TKOwned<TKClass_MesdataDataType> loaded = TK_Kolvex::CreateRoot<TKClass_MesdataDataType>();
    loaded->InitializeDataType(&DataType);
    // With no children left there is nothing to load. The load is skipped without counting as a
    // failure, and the exchange below just removes the old records.
    if (children.Count() > 0 &&
        !loaded->LoadDataType(*FDatabase, DataType, children.ToQStringList(),
                              TMESLoadOptions(mlopt_LoadSMPIds) | mlopt_LoadExtMesVal | mlopt_SortByDepth, nullptr,
                              FDataEditNodeInfo->GetNodeUnitConversionType(), kMsgAddingData))
        return;
    // The master's records are replaced by those the database holds now.
    for (qsizetype i = table->GetRecordCount() - 1; i >= 0; --i) {
        // Walking from the end keeps the open indices valid: deleting record 4 shifts only those
        // behind it, which have been looked at already.
        if (table->GetRecord(i)->GetValue(kCommandFieldPARSMPID) == MasterKey)
            table->DeleteRecord(i);
    }
    const TKClass_Table* fresh = loaded->DatTypTable();
    for (qsizetype i = 0; fresh && i < fresh->GetRecordCount(); ++i) {
        TKClass_Record* record = table->AppendRecord();
        record->AssignValues(fresh->GetRecord(i));
        // The records come straight from the database, so they must not look changed.
        record->SetRecordState(trst_read);
    }
    // The holder's list of ids has to match the exchanged records before the views are told to
    // read the table again.
    holder->RefreshSMPIds();
    // The sub records may appear in several detail views, so all of the grid's views are notified,
    // not just the one given.
    for (TKolvexCxTableView* view : FEditGrid ? FEditGrid->AllViews() : QList<TKolvexCxTableView*>())
        view->DataChanged();
    // Last, because the master is calculated from the records just exchanged.
    RecalculateMaster(View, &DataType, true, MasterKey);
}

// ---- 11. Plug-in and quality check

void TMES_Editor::ExecutePlugin()
{
    using namespace MethDBMesEditCxCommands_impl;
    // -1 means that no plug-in method is set. Tested first, it ends the command before the record
    // being edited is questioned.
    if (FPluginMethod == -1 || !CommandReady(true))
        return;
    TKolvexCxTableView* view = FEditGrid->FocusedKolvexTableView();
    TKClass_MeasurementDataType* type = ViewDataType(view);
    IKolvexMainWindow* main = KolvexMainWindow();
    if (!type || !main)
        return;
    TKClass_Record* record = view->FocusedKolvexRecord();
    if (!record) {
        KolvexInteraction().Inform(MessageText(kMsgSelectRecord), MessageText(kMsgInformation), mtInformation);
        return;
    }
    // The parameters travel as the text of an ini section, one key with its value per line. The
    // first two keys name the data type and the sample of the focused record.
    QStringList lines{u"[PluginParams]"_s, u"DATATYPE="_s + type->Code(), u"SMPID="_s + record->GetValue(kCommandFieldSMPID)};
    const qint32 field = view->FocusedFieldIndex();
    const TKClass_FieldDef* def =
        field >= 0 && view->KolvexTable() ? view->KolvexTable()->GetFieldDefs()->GetFieldDef(field) : nullptr;
    // Without a focused field the text ends after the sample id, so a plug-in cannot count on
    // FIELDNAME and FIELDCONTENT being there.
    if (def) {
        // A value is one line of the text: its line breaks could add lines of their own.
        lines.append(u"FIELDNAME="_s + def->Field_Name());
        lines.append(u"FIELDCONTENT="_s + OneLine(record->GetValue(field)));
    }
    TKOwned<TK_PropertyString> text = TK_Property::Create<TK_PropertyString>(0);
    // The lines are joined into a single string property, which is all that is handed over besides
    // the method number and the current node.
    text->Value = lines.join(u"\r\n"_s);
    main->ShowKolvexMethod(CWT_ExecutePIFunc, FPluginMethod, text.get(), {}, FCurrentKnoten, ewpt_Center,
                           GetCenterPos());
}

void TMES_Editor::QualityCheck()
{
    using namespace MethDBMesEditCxCommands_impl;
    KolvexInteraction().Inform(MessageText(kMsgNotAvailable), MessageText(kMsgQualityCheck), mtInformation);
}
