// The measurement editor's record editing: edit mode, insert with defaults and fast input,
// post with change protocol and work status, delete with sub records, cell rules and colours,
// and the recalculation of records and their master records.

#include "measurements/editor/Meth_DBMesEditCx.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDatabase.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/DateTimeText.h"
#include "core/util/KolvexColor.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "db/project/PJ_TC.h"
#include "db/project/PJ_TC_MesShared.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_CalcFormula.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "measurements/TK_MeasurementParameterGroup.h"
#include "measurements/TK_Plausibility.h"
#include "measurements/data/TK_MacroParser.h"
#include "measurements/data/TK_MesdataData.h"
#include "measurements/data/TK_MesdataDataType.h"
#include "measurements/editor/Meth_DBMesEditCx_impl.h"
#include "measurements/editor/TKFRM_MesValueExtension.h"
#include "measurements/editor/TK_MesEdit_DatTypOptions.h"
#include "measurements/editor/TMES_PreviewPages.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_FieldValidate.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "ui/forms/KolvexMethodWindows.h"
#include "ui/forms/files/KolvexSystemInfo.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/grid/KolvexCxTreeList.h"
#include "ui/grid/TKolvexCxDataSource.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QMetaObject>
#include <QtGui/QColor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr quint16 kRecMsgSelectionInsert = 11780;   // "A selection cannot be added to a new data set!"
constexpr quint16 kRecMsgAddRecord = 4737;          // "Add record"
constexpr quint16 kRecMsgNoInvid = 11781;           // "Internal Error: 4A44/040512"
constexpr quint16 kRecMsgDeleteCount = 4746;        // "You are about to delete %d record(s)."
constexpr quint16 kRecMsgDeleteSure = 4747;
constexpr quint16 kRecMsgDeleteRecords = 4748;      // "Delete records"
constexpr quint16 kRecMsgUnderlying = 11782;
constexpr quint16 kRecMsgChangesLost = 11783;
constexpr quint16 kRecMsgCancelEdits = 2136;        // "Cancel edits"
constexpr quint16 kRecMsgFinishBasEditor = 11784;
constexpr quint16 kRecMsgEdit = 2427;               // "Edit"
constexpr quint16 kRecMsgCannotModify = 2140;       // "This object cannot be modified."
constexpr quint16 kRecMsgAddObjects = 2393;         // "Add objects"
constexpr quint16 kRecMsgAddingData = 11220;        // "Adding measurement data ..."
constexpr quint16 kRecMsgSearchField = 6463;        // "Search field"

// Column positions that the code relies on in measurement records. GGrid_OnCanEditCell tests them
// as one range, so they must stay adjacent and in this order.
constexpr qint32 kFieldINVID = 0;
constexpr qint32 kFieldINVTYPE = 1;
constexpr qint32 kFieldSMPID = 2;

// Work status codes of a value extension.
constexpr qint32 kStatusInProgress = 2;
// Used as a threshold: this status and higher ones lock a cell in GGrid_OnCanEditCell.
constexpr qint32 kStatusValidated = 3;

quint32 Rgb(int Red, int Green, int Blue)
{
    return KolvexCxWindowsColor(QColor(Red, Green, Blue));
}

using Meth_DBMesEditCx_impl::SameText;
using Meth_DBMesEditCx_impl::StepText;

// Yields null for no view and for a configuration of another class, so callers have to test the
// result.
const TKClass_MesEdit_DatTypOptions* ViewOptions(const TKolvexCxTableView* View)
{
    return View ? dynamic_cast<const TKClass_MesEdit_DatTypOptions*>(View->ViewConfiguration()) : nullptr;
}

// Whether an enabled formula writes into the field (its target is the field's name, with or
// without the data type's own prefix).
bool IsFormulaTarget(const TKClass_CalcFormulas* Formulas, const QString& DataTypeCode, const QString& FieldName)
{
    // The list has no count here; it ends at the first index that yields null.
    for (qsizetype i = 0; Formulas && Formulas->Formula(i); ++i) {
        const TKClass_CalcFormula* formula = Formulas->Formula(i);
        if (!formula->Enabled())
            continue;
        // With the type code AB, the targets "CL" and "AB: CL" both match the field CL, while
        // "XY:CL" is skipped because it writes into another type.
        QString target = formula->Target().trimmed();
        const qsizetype colon = target.indexOf(u':');
        if (colon >= 0) {
            if (!SameText(target.left(colon).trimmed(), DataTypeCode))
                continue;
            target = target.mid(colon + 1).trimmed();
        }
        if (SameText(target, FieldName))
            return true;
    }
    return false;
}

}   // namespace

// ---- Connection to the grid and the buttons

void TMES_Editor::ConnectRecordEditing(TKolvexCxGrid& Grid)
{
    // The handlers capture the editor, so it must outlive the grid or the handlers must be removed
    // first. They are set on each grid that is built, as a new grid starts without them.
    Grid.FGGrid_OnBeforeInsertRecord = [this](TKolvexCxTableView* view, TKClass_Record* record, bool& allow) {
        GGrid_OnBeforeInsertRecord(view, record, allow);
    };
    Grid.FGGrid_OnAfterInsertRecord = [this](TKolvexCxTableView* view, TKClass_Record* record) {
        GGrid_OnAfterInsertRecord(view, record);
    };
    Grid.FGGrid_OnRecordPost = [this](TKolvexCxTableView* view, TKClass_Record* record, TKolvexCxGrid_PostType kind) {
        GGrid_OnRecordPost(view, record, kind);
    };
    Grid.FGGrid_OnRecordCancel = [this](TKolvexCxTableView* view, TKClass_Record* record) {
        GGrid_OnRecordCancel(view, record);
    };
    Grid.FGGrid_OnDetailRecordInsertCancel = [this](TKolvexCxTableView* view, const QString& key) {
        GGrid_OnDetailRecordInsertCancel(view, key);
    };
    Grid.FGGrid_OnDeleteRecords = [this](TKolvexCxTableView* view) { return GGrid_OnDeleteRecords(view); };
    Grid.FGGrid_OnBeforeDeleteRecord = [this](TKolvexCxTableView* view, TKClass_Record* record, bool& allow) {
        GGrid_OnBeforeDeleteRecord(view, record, allow);
    };
    Grid.FGGrid_OnAfterDeleteRecord = [this](TKolvexCxTableView* view) { GGrid_OnAfterDeleteRecord(view); };
    Grid.FGGrid_OnFocusedRecordChanged = [this](TKolvexCxTableView* view, TKClass_Record* record, qint32 field) {
        GGrid_OnFocusedRecordChanged(view, record, field);
    };
    Grid.FGGrid_OnCanEditCell = [this](TKolvexCxTableView* view, TKClass_Record* record, qint32 field, bool& allow) {
        GGrid_OnCanEditCell(view, record, field, allow);
    };
    Grid.FGGrid_OnFieldContentChanged = [this](TKolvexCxTableView* view, TKClass_Record* record, qint32 field,
                                               TKClass_IDList*, TKClass_IDList*, QString&) {
        GGrid_OnFieldContentChanged(view, record, field);
    };
    Grid.FGGrid_OnRecordValidate = [this](TKolvexCxTableView* view, TKClass_Record* record, TKClass_IDList*,
                                          TTK_ValidInfo& info) { GGrid_OnRecordValidate(view, record, info); };
    Grid.FGGrid_OnCellDrawOptions = [this](TKolvexCxTableView* view, TKClass_Record* record,
                                           const TKClass_FieldDef* def, qint32 field, bool odd, quint32& background,
                                           quint32& text, QString&, quint8& style) {
        GGrid_OnCellDrawOptions(view, record, def, field, odd, background, text, style);
    };
    Grid.FGGrid_OnCellFrameColor = [this](TKolvexCxTableView* view, TKClass_Record* record,
                                          const TKClass_FieldDef* def, qint32 field, quint32& color) {
        return GGrid_OnCellFrameColor(view, record, def, field, color);
    };
    Grid.FGGrid_OnCellXColor = [this](TKolvexCxTableView* view, TKClass_Record* record, const TKClass_FieldDef* def,
                                      qint32 field, quint32& color) {
        return GGrid_OnCellXColor(view, record, def, field, color);
    };
    Grid.FGGrid_OnSearchColumnEvent = [this](TKolvexCxTableView* view) { GGrid_OnSearchColumnEvent(view); };
    // A grid built while the button is pressed (page, program or group change) is edited too.
    if (EditPressed() && !IsReadOnlyPage())
        Grid.BeginDataEdit();
    ConnectEditButtons();
}

void TMES_Editor::ConnectEditButtons()
{
    // The buttons are connected when they are made; the list comparison once a grid exists.
    if (!FEditButtonsConnected) {
        // This runs for every new grid while the pane stays the same; without the flag each grid
        // would add another connection and one selection would be handled several times.
        FEditButtonsConnected = true;
        connect(FPreviewPages->CompTreeList, &QTreeWidget::itemSelectionChanged, this,
                [this] { ListValueSelectionChanged(); });
    }
}

// Leads from a row of the list comparison to the matching column of the grid, in the record that
// has the focus.
void TMES_Editor::ListValueSelectionChanged()
{
    const QList<QTreeWidgetItem*> items = FPreviewPages->CompTreeList->selectedItems();
    TKolvexCxTableView* view = FEditGrid ? FEditGrid->FocusedKolvexTableView() : nullptr;
    if (items.size() != 1 || !view)
        return;
    bool ok = false;
    // The row carries its field index as user data. A row without one makes toInt report failure
    // and is ignored, instead of being taken for field 0.
    const qint32 field = items.first()->data(0, Qt::UserRole).toInt(&ok);
    if (ok && view->ViewColumnOfField(field) >= 0)
        view->SetFocusedFieldIndex(field);
}

void TMES_Editor::GGrid_OnSearchColumnEvent(TKolvexCxTableView* View)
{
    TKClass_MeasurementDataType* type = ViewDataType(View);
    // The open record has to be left first, since a group change would replace the grid in which
    // it is being edited.
    if (!type || !CanLeaveRecord(true, true))
        return;
    TKClass_FieldDef* field = EditMakroDialogDataType(type, 0, MessageText(kRecMsgSearchField), GetCenterPos());
    if (!field)
        return;
    TMES_EditorPage* page = ActivePage();
    // Parameter groups are tabs of the page's root type, so a field of a sub type is searched in
    // the focused view without a group change.
    const bool selectGroup = type->INFO_IsRootDataType() && page && page->ShowStfGroups->isChecked();
    // A group change rebuilds the grid that raised the event: continue after it returned.
    QMetaObject::invokeMethod(
        this, [this, name = field->Field_Name(), selectGroup] { FocusSearchedField(name, selectGroup); },
        Qt::QueuedConnection);
}

// Second half of the column search, run from the event loop. It brings the group with the field to
// the front if asked, then moves the focus to the column.
void TMES_Editor::FocusSearchedField(const QString& FieldName, bool SelectGroup)
{
    if (SelectGroup) {
        TMES_EditorPage* page = ActivePage();
        TKClass_MeasurementParameterGroups* groups = page ? page->DataType->GetMeasurementParameterGroups() : nullptr;
        QString code;
        // The first group that contains the field wins; a filled code ends the loop.
        for (qsizetype g = 0; groups && groups->Group(g) && code.isEmpty(); ++g) {
            if (groups->Group(g)->GetParamDefs()->FindFieldDef(FieldName))
                code = groups->Group(g)->Code();
        }
        int tab = -1;
        for (int i = 0; !code.isEmpty() && i < page->StfGroups->count() && tab < 0; ++i) {
            if (SameText(page->StfGroups->tabData(i).toString(), code))
                tab = i;
        }
        // Either no group holds the field or its group has no tab, so the focus stays where it is.
        if (tab < 0)
            return;
        page->StfGroups->setCurrentIndex(tab);
    }
    // The view is fetched only now, because the tab change above may have replaced the grid and
    // its views.
    TKolvexCxTableView* view = FEditGrid ? FEditGrid->FocusedKolvexTableView() : nullptr;
    const qint32 field = view ? view->FindColumnByFieldName(FieldName) : -1;
    if (field >= 0)
        view->SetFocusedFieldIndex(field);
}

// Returns the system description's counterpart of a type, matched by code. Formulas and
// plausibility rules are read from there. The result is null if the type is unknown to it.
TKClass_MeasurementDataType* TMES_Editor::SystemDataType(const TKClass_MeasurementDataType* DataType)
{
    TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription();
    return DataType && system ? system->DATATYPE_COMPLEX_FindDataType(DataType->Code()) : nullptr;
}

// Compares type objects by address, so a type with the same code from another description does not
// match.
TKolvexCxTableView* TMES_Editor::ViewOfDataType(const TKClass_MeasurementDataType* DataType) const
{
    if (!FEditGrid || !DataType)
        return nullptr;
    for (TKolvexCxTableView* view : FEditGrid->AllViews()) {
        if (ViewDataType(view) == DataType)
            return view;
    }
    return nullptr;
}

// Every insert, update and delete of a single record in this file goes through here. It opens no
// transaction, which is left to the callers.
void TMES_Editor::WriteMesRecord(TKClass_MeasurementDataType& DataType, TKClass_Record& Record, TExeCmdAction Action,
                                 TMESSaveOptions Options)
{
    FDatabase->MEASUREMENTS_RecordAction(DataType, Record, Action, Options);
}

// ---- Edit mode

void TMES_Editor::StartEditMode()
{
    // The button is already down when this runs, so each refusal has to release it again.
    if (KolvexInteraction().ActionRunning() || !HasMethodObject() || IsReadOnlyPage()) {
        SetEditPressed(false);
        return;
    }
    try {
        const TKOMNodeKind kind = FCurrentKnoten ? FCurrentKnoten->GetKOMNodeKind() : komnk_Other;
        // On these nodes the base data editor may be open for the same object, so its edit mode is
        // ended before this one starts.
        if (kind == komnk_Object || kind == komnk_MesPoint) {
            TKolvexMethodForm* editor = RunningMethodForm(CWT_BASEditor);
            if (editor && editor->IsInEditMode()) {
                TKClass_KolvexConfig* config = ProgramConfig();
                const bool autoSave = config && config->ConfigDatabase() && config->ConfigDatabase()->AutoSave();
                if (!autoSave) {
                    KolvexInteraction().Inform(MessageText(kRecMsgFinishBasEditor), MessageText(kRecMsgEdit),
                                               mtInformation);
                    SetEditPressed(false);
                    return;
                }
                editor->Action_EditEnd(false);
                // Still being in edit mode means that the other editor could not finish. It is
                // brought to the front and this editor stays out of edit mode.
                if (editor->IsInEditMode()) {
                    editor->raise();
                    editor->activateWindow();
                    SetEditPressed(false);
                    return;
                }
            }
        }
        SetEditMode(true);
    } catch (const std::exception& e) {
        SetEditPressed(false);
        ReraiseWithMessage(e, 0, kRecMsgCannotModify);
    }
}

// Switches grid, value extension, class panel and button together, so that they agree on the mode.
// It neither saves nor asks; Action_EditEnd and UndoEdits settle open changes before they call it.
void TMES_Editor::SetEditMode(bool On)
{
    if (IsReadOnlyPage())
        return;
    TMES_EditorPage* page = ActivePage();
    if (FEditGrid) {
        TKFRM_MesValueExtension* frame = page ? page->ExtMesValFrame : nullptr;
        if (On) {
            if (isVisible())
                FEditGrid->setFocus();
            FEditGrid->BeginDataEdit();
            if (frame) {
                TKClass_Record* record = FEditGrid->FocusedKolvexRecord();
                // The extension frame opens for input only if the focused cell itself may be
                // edited, so the rules of GGrid_OnCanEditCell hold there too.
                frame->SetupEditMode(record && FEditGrid->State_CanEditCell(record, FEditGrid->FocusedFieldIndex()));
            }
        } else {
            FEditGrid->EndDataEdit();
            if (frame)
                frame->SetupEditMode(false);
        }
    }
    if (FEditClass)
        FEditClass->SetEditMode(On);
    SetEditPressed(On);
    SetControlStatus();
    SetControlText();
}

// Ends edit mode if the open record can be left; otherwise the button is pressed again, so that it
// shows the mode that still holds.
void TMES_Editor::Action_EditEnd(bool ButtonUpEvent)
{
    if (KolvexInteraction().ActionRunning() || !HasMethodObject())
        return;
    try {
        if (CanLeaveRecord(true, !ButtonUpEvent)) {
            SetEditMode(false);
            ObjDataChanged();
            if (FCurrentKnoten)
                FCurrentKnoten->DBMesEditChange();
        } else {
            SetEditPressed(true);
        }
    } catch (...) {
        // The same applies on an exception: edit mode was not ended properly, so the button stays
        // down while the error travels on.
        SetEditPressed(true);
        throw;
    }
}

// Saves the open record but stays in edit mode.
void TMES_Editor::SaveEdits()
{
    if (!KolvexInteraction().ActionRunning() && IsInEditMode() && CanLeaveRecord(true, true))
        ObjDataChanged();
}

void TMES_Editor::UndoEdits()
{
    if (KolvexInteraction().ActionRunning() || !HasMethodObject() || !FEditGrid)
        return;
    // The question appears only if something was changed, and No is the default answer.
    if (FEditGrid->State_EditModified() &&
        KolvexInteraction().Ask(MessageText(kRecMsgChangesLost), MessageText(kRecMsgCancelEdits),
                                TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // The extension frame drops its input before the grid does, while the record that it belongs
    // to is still being edited.
    if (TMES_EditorPage* page = ActivePage())
        page->ExtMesValFrame->CancelEdit();
    FEditGrid->CancelDataEdit(true);
    SetEditMode(false);
}

// ---- Insert

void TMES_Editor::GGrid_OnBeforeInsertRecord(TKolvexCxTableView* View, TKClass_Record* Record, bool& Allow)
{
    Q_UNUSED(Record);
    if (!ViewDataType(View))
        return;
    // New records are refused in both laboratory modes and in the mode tmemNoGOMSmpid, whatever
    // the grid proposed.
    Allow = !FLaborSolution && !FLaborSampleConfig && FMesEditMode != tmemNoGOMSmpid;
    if (Allow && dynamic_cast<TKOMDB_MesSelection*>(FCurrentKnoten)) {
        KolvexInteraction().Inform(MessageText(kRecMsgSelectionInsert), MessageText(kRecMsgAddRecord), mtInformation);
        Allow = false;
    }
    // The stored copy belongs to the record focused before; it must not serve as the original of
    // the new one.
    if (Allow)
        FOriginalRecord.reset();
}

// Fills a new record in a fixed order: identity, defaults, date and time, then type. Later steps
// overwrite earlier ones, so changing the order changes the result.
void TMES_Editor::GGrid_OnAfterInsertRecord(TKolvexCxTableView* View, TKClass_Record* Record)
{
    TKClass_MeasurementDataType* type = ViewDataType(View);
    const TKClass_FieldDefs* defs = View && View->KolvexTable() ? View->KolvexTable()->GetFieldDefs() : nullptr;
    if (!type || !Record || !defs)
        return;
    const qint32 guidField = defs->FindFieldIndex(u"KOLVEXGUID"_s);
    // A filled INVID tells a duplicated record from an empty new one, so this test must come
    // before anything here sets the field.
    if (!Record->GetValueEmpty(kFieldINVID)) {
        // A duplicated record keeps its values; only its global id goes.
        if (guidField >= 0)
            Record->SetValue(guidField, QString());
    } else {
        // A sub record takes the INVID of its master. A main record takes that of the current
        // node, unless the grid shows the measuring point column. There the field may stay empty,
        // and GGrid_OnRecordPost refuses an insert without it.
        if (type->INFO_IsSubDatType()) {
            if (FMesdataData)
                Record->SetValue(kFieldINVID, FMesdataData->COMPLEX_GetMasterRecordINVID(*type, Record));
        } else if (!ShowsMeasurementPointColumn() && FCurrentKnoten) {
            Record->SetValue(kFieldINVID, FCurrentKnoten->INV_ID());
        }
        const TKClass_MesEdit_DatTypOptions* options = ViewOptions(View);
        const quint16 defaults = options ? options->Defaults() : 0;
        const bool fastInput = options && options->FastInput();
        // The previous record is needed for fast input and for the default kinds 2 and 3;
        // otherwise it is not looked up.
        TKClass_Record* source = fastInput || defaults == 2 || defaults == 3 ? View->GetPreviousKolvexRecord(Record)
                                                                             : nullptr;
        if (defaults != 0) {
            const qint32 parentField = defs->FindFieldIndex(u"PARSMPID"_s);
            // Copying defaults overwrites whole records, so the fields that identify this one are
            // saved first and put back below.
            const QString invid = Record->GetValue(kFieldINVID);
            const QString guid = Record->GetValue(guidField);
            const QString parent = Record->GetValue(parentField);
            // Kind 1 copies a stored default record. Every other kind but 0 first takes over the
            // previous record, if one was fetched, and then applies the type's own defaults on
            // top.
            if (defaults == 1) {
                options->CopyDefaultRecord(*Record, *defs);
            } else {
                if (source)
                    Record->AssignValues(source);
                type->EDIT_SetRecordDefaults(*Record);
            }
            // The sample id must be empty, or the new record would carry the id of the record it
            // was copied from.
            Record->SetValue(kFieldSMPID, QString());
            Record->SetValue(kFieldINVID, invid);
            if (guidField >= 0)
                Record->SetValue(guidField, guid);
            if (parentField >= 0)
                Record->SetValue(parentField, parent);
            // Kind 3 also stays at the previous record's measuring point, but only where the grid
            // shows that column, so that the user sees which point was taken.
            if (defaults == 3 && source && ShowsMeasurementPointColumn())
                Record->SetValue(kFieldINVID, source->GetValue(kFieldINVID));
        }
        const qint32 dateField = defs->FindFieldIndex(u"SMPDATE"_s);
        const qint32 timeField = defs->FindFieldIndex(u"SMPTIME"_s);
        // Fast input continues the series: the date and time of the previous record plus the
        // configured step.
        if (fastInput && source && dateField >= 0) {
            double date = source->GetValueDate(dateField);
            QString time = timeField >= 0 ? source->GetValue(timeField) : QString();
            TTMO_TimeRecord step;
            // Negative steps count as zero. Without the lower bound, -1 would turn into 65535 in
            // the unsigned field.
            step.Year = quint16(std::max(0, options->FastInputYear));
            step.Month = quint16(std::max(0, options->FastInputMonth));
            step.Day = quint16(std::max(0, options->FastInputDay));
            step.Hour = quint16(std::max(0, options->FastInputHour));
            step.Minute = quint16(std::max(0, options->FastInputMinute));
            // Changes date and time in place, which is why both are read into local variables
            // first.
            KDO_ApplyTimeText(date, time, step);
            if (date > 0)
                Record->SetValueDate(dateField, date);
            if (timeField >= 0)
                Record->SetValue(timeField, time);
        }
        // For types without date and time the current moment is set last and replaces any date
        // taken from defaults or fast input.
        if (type->Option_WithoutDateTime() && dateField >= 0)
            Record->SetValueDate(dateField, CurrentDateTimeValue());
    }
    // A selected type overrides the one that came with the defaults or the duplicated record.
    if (TKClass_MESEditInvType* entry = SelectedInvType())
        Record->SetValue(kFieldINVTYPE, entry->InvType());
    RecalculateMaster(View, type, true, Record->MES_GetMasterRecordKey());
}

// ---- Post, cancel and delete

void TMES_Editor::GGrid_OnRecordPost(TKolvexCxTableView* View, TKClass_Record* Record, TKolvexCxGrid_PostType PostType)
{
    // Writes the edited record to the database. The order matters: protocol first, as it changes
    // the record, then the write, and the formula actions only after the commit.
    TKClass_MeasurementDataType* type = ViewDataType(View);
    if (!type || !Record || !FDatabase)
        return;
    TExeCmdAction action = tecmd_update;
    if (PostType == KcxPost_Insert) {
        // Without an INVID the record would belong to no measuring point, so the insert is stopped
        // before anything is written.
        if (Record->GetValueEmpty(kFieldINVID))
            throw EKolvexError(kRecMsgNoInvid, MessageText(kRecMsgNoInvid));
        action = tecmd_insert;
    }
    // The protocol compares with the copy taken when the record got the focus. Without such a copy
    // there is nothing to compare and the step is skipped.
    if (type->Option_RecordChangeProtocol() && FOriginalRecord)
        Record->MES_ChangeProtocol(FOriginalRecord.get(), ProtocolUserName());
    {
        // The record and its sample's work status are written together or not at all.
        TMesTransaction transaction(FDatabase->ADOConnection());
        WriteMesRecord(*type, *Record, action, {});
        // Only a changed record sets its sample to "in progress"; an insert leaves the status
        // alone.
        if (action == tecmd_update)
            MarkSampleInProgress(*Record, *type);
        transaction.Commit();
    }
    // Runs outside the transaction above, so an error in a follow-up action leaves the record
    // itself saved.
    RunFormulaActions(*Record, *type);
    FOriginalRecord.reset();
}

void TMES_Editor::GGrid_OnRecordCancel(TKolvexCxTableView* View, TKClass_Record* Record)
{
    TKClass_MeasurementDataType* type = ViewDataType(View);
    if (!type)
        return;
    if (FPreviewPages->isVisible())
        RefreshPreviewPage();
    // The master may have been calculated with the values just discarded, so it is calculated
    // again.
    RecalculateMaster(View, type, true, Record ? Record->MES_GetMasterRecordKey() : QString());
}

// The discarded sub record is no longer available here, so the grid passes the key of its master
// instead.
void TMES_Editor::GGrid_OnDetailRecordInsertCancel(TKolvexCxTableView* View, const QString& MasterKey)
{
    if (TKClass_MeasurementDataType* type = ViewDataType(View))
        RecalculateMaster(View, type, true, MasterKey);
}

// Deletes the selected records with all their sub records after one question. It returns true once
// the deletion has gone through and false if there was nothing to do or the user declined.
bool TMES_Editor::GGrid_OnDeleteRecords(TKolvexCxTableView* View)
{
    TKClass_MeasurementDataType* type = ViewDataType(View);
    if (!type || !FDatabase || !FMesdataData)
        return false;
    QList<TKClass_Record*> selected;
    View->GetSelectedRecords(selected);
    if (selected.isEmpty())
        return false;
    TKMesdataReferences subs;
    QString info;
    // Collects the dependent records and, in the same pass, the text that names them in the
    // question.
    FMesdataData->COMPLEX_CollectSubDataTypeRecords(*type, selected, subs, &info);
    info = info.trimmed();
    QString text = MessageText(kRecMsgDeleteCount).replace(u"%d"_s, QString::number(selected.size())) + u"\n\n"_s +
                   MessageText(kRecMsgDeleteSure);
    if (!info.isEmpty())
        text += u"\n\n"_s + MessageText(kRecMsgUnderlying) + u":\n\n"_s + info;
    if (KolvexInteraction().Ask(text, MessageText(kRecMsgDeleteRecords), TMsgDlgButtons{mbYes, mbNo}, mbNo,
                                mtWarning) != mrYes)
        return false;
    // Counts sub records as well: 2 selected records with 5 sub records give a progress of 7
    // steps.
    const qint32 total = qint32(selected.size() + subs.size());
    struct TDeleted {
        TKClass_Table* Table;
        TKClass_Record* Record;
    };
    QList<TDeleted> deleted;
    {
        TKActionScope progress(kRecMsgDeleteRecords, total, kdaOpt_AllowCancel);
        // The sub records first, children before their parents; one transaction for all, so a
        // failure leaves the database and the loaded records as they were.
        TMesTransaction transaction(FDatabase->ADOConnection());
        qint32 number = 0;
        // Deletes one record in the database and notes it for later. It returns false once the
        // user has cancelled, which ends both loops below.
        const auto step = [&](TKClass_MeasurementDataType& dataType, TKClass_Table* table, TKClass_Record* record) {
            if (KolvexInteraction().ActionCancelled())
                return false;
            ++number;
            KolvexInteraction().SetActionTxtInc(StepText(kRecMsgDeleteRecords, number, total));
            WriteMesRecord(dataType, *record, tecmd_delete, {});
            // The loaded tables are left untouched until the commit, so a rollback has nothing to
            // restore in memory.
            deleted.append({table, record});
            return true;
        };
        bool going = true;
        // Runs backwards through the collected list, so that entries found later, the deeper ones,
        // go first.
        for (qsizetype i = subs.size() - 1; going && i >= 0; --i) {
            const TKMesdataReference& reference = subs.at(i);
            if (reference.Holder && reference.Holder->DataType() && reference.Record)
                going = step(*reference.Holder->DataType(), reference.Holder->DatTypTable(), reference.Record);
        }
        for (qsizetype i = 0; going && i < selected.size(); ++i)
            going = step(*type, View->KolvexTable(), selected.at(i));
        // A cancelled run is committed too. If the user stops after 2 of 7 records, those 2 are
        // gone from the database and, through the noted list, from the loaded tables.
        transaction.Commit();
    }
    // Read before the rows are removed, while the view still stands on its old data.
    const QString masterKey = View->MasterRecordKey();
    for (const TDeleted& entry : std::as_const(deleted)) {
        TKClass_TableData* data = entry.Table ? entry.Table->GetTableData() : nullptr;
        // The position is looked up for each record anew, because every removal shifts the rows
        // behind it.
        const qsizetype index = data ? data->IndexOf(entry.Record) : -1;
        if (index >= 0)
            entry.Table->DeleteRecord(index);
    }
    // The deletion can touch sub tables as well, so all views are told and not just the one that
    // raised the event.
    for (TKolvexCxTableView* view : FEditGrid ? FEditGrid->AllViews() : QList<TKolvexCxTableView*>())
        view->DataChanged();
    if (!masterKey.isEmpty())
        RecalculateMaster(View, type, true, masterKey);
    return true;
}

// Deletes one record in the database before the grid removes its row. If the write throws, Allow
// is left as it came in and the error reaches the caller.
void TMES_Editor::GGrid_OnBeforeDeleteRecord(TKolvexCxTableView* View, TKClass_Record* Record, bool& Allow)
{
    TKClass_MeasurementDataType* type = ViewDataType(View);
    if (!type || !Record || !FDatabase)
        return;
    TMesTransaction transaction(FDatabase->ADOConnection());
    WriteMesRecord(*type, *Record, tecmd_delete, {});
    transaction.Commit();
    Allow = true;
}

void TMES_Editor::GGrid_OnAfterDeleteRecord(TKolvexCxTableView* View)
{
    // Runs when the row is gone, so the master's formulas no longer see it.
    TKClass_MeasurementDataType* type = ViewDataType(View);
    const QString key = View ? View->MasterRecordKey() : QString();
    if (type && !key.isEmpty())
        RecalculateMaster(View, type, true, key);
}

// ---- Focus, editability and validation

void TMES_Editor::GGrid_OnFocusedRecordChanged(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex)
{
    if (!ViewDataType(View))
        return;
    // The unit state comes first, because it decides whether the cells of the new record can be
    // edited.
    UpdateRecordUnitState(Record ? Record->GetValue(kFieldINVID) : QString());
    FOriginalRecord.reset();
    if (Record && View->KolvexTable()) {
        // A detached copy of the record as it was before editing, including its state. The change
        // protocol and the formulas' access to original values rely on it, so it must not share
        // data with the live record.
        FOriginalRecord = View->KolvexTable()->GetTableData()->CreateDetachedRecord();
        FOriginalRecord->AssignValues(Record);
        FOriginalRecord->SetRecordState(Record->RecordState());
    }
    FocusedCellChanged(View, Record, FieldIndex);
}

void TMES_Editor::UpdateRecordUnitState(const QString& INVID)
{
    // With no record there is nothing to convert.
    if (INVID.isEmpty() || !FDatabase) {
        FDataEditNodeInfo->SetRecordUnitConversionType(uvc_NoConversion);
        return;
    }
    if (INVID == FLastInfoINVID)
        return;
    FLastInfoINVID = INVID;
    bool isNumber = false;
    // The INVID starts with six characters for the project and four digits for the location:
    // "ABC1230042" gives project ABC123 and location 42.
    const qint32 location = INVID.mid(6, 4).toInt(&isNumber);
    if (!isNumber)
        return;
    try {
        if (TKClass_DatabaseProject* project = MesPointProject(INVID.left(6))) {
            // Must precede the next two calls, which read what it has loaded into LOCRegInfo.
            project->LOCREG_ReadInfoDynamicUnits(qint16(location), lrlLOC);
            FDataEditNodeInfo->SetRecordUnitConversionType(project->LOCRegInfo().UnitConversionType());
            FDataEditNodeInfo->SetObjectType(project->LOCRegInfo().LocType);
        }
    } catch (const std::exception&) {
        // A location that cannot be read converts nothing.
        FDataEditNodeInfo->SetRecordUnitConversionType(uvc_NoConversion);
    }
}

void TMES_Editor::GGrid_OnCanEditCell(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex, bool& Allow)
{
    if (!ViewDataType(View))
        return;
    // With a unit conversion active the cells do not show the stored values, so no cell may be
    // edited, in any mode.
    if (FDataEditNodeInfo->GetRecordUnitConversionType() != uvc_NoConversion) {
        Allow = false;
        return;
    }
    // In a laboratory solution only cells that already hold a value can be edited, and only below
    // the validated status: 2 is still open, while 3 and 5 are locked. The three key fields are
    // locked too.
    if (FLaborSolution) {
        if (FieldIndex >= kFieldINVID && FieldIndex <= kFieldSMPID)
            Allow = false;
        else if (!Record || Record->GetValueEmpty(FieldIndex))
            Allow = false;
        else if (Record->MES_ValueCondition(FieldIndex) >= kStatusValidated)
            Allow = false;
    }
}

// Follows a change of one cell through everything that depends on it: extension data, the record's
// formulas, its masters and the visible analysis tab.
void TMES_Editor::GGrid_OnFieldContentChanged(TKolvexCxTableView* View, TKClass_Record* Record, qint32 FieldIndex)
{
    TKClass_MeasurementDataType* type = ViewDataType(View);
    if (!type || !Record)
        return;
    // Only parameter columns have a value extension, so a change to a key or date column skips
    // this step.
    if (type->Option_LabCondition() && FieldIndex >= TKClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart()) {
        Record->MES_ValueSetEditInfo(FieldIndex);
        UpdateExtValueFrame(View, Record, FieldIndex);
    }
    // The record comes before its master, because the master's formulas may use values that the
    // record's own formulas have just set.
    RecalculateRecord(View, Record);
    RecalculateMaster(View, type, false, Record->MES_GetMasterRecordKey());
    if (FPreviewPages->isVisible())
        RefreshPreviewPage();
}

// Runs the error rules when a record is checked and hands the violations to the grid through
// ValidInfo.
void TMES_Editor::GGrid_OnRecordValidate(TKolvexCxTableView* View, TKClass_Record* Record, TTK_ValidInfo& ValidInfo)
{
    TKClass_MeasurementDataType* type = ViewDataType(View);
    const TKClass_MeasurementDataType* system = SystemDataType(type);
    const TKClass_Plausibilities* rules = system ? system->GetPlausibilities() : nullptr;
    const TKClass_FieldDefs* defs = View && View->KolvexTable() ? View->KolvexTable()->GetFieldDefs() : nullptr;
    if (!Record || !rules || !rules->Plausibility(0) || !defs)
        return;
    TKOwned<TKClass_MacroParser> parser = TK_Kolvex::CreateRoot<TKClass_MacroParser>();
    PrepareMacroParser(*parser, *type);
    // Messages are left out on purpose, so a mere warning does not hold up the record;
    // ShowPlausibilities lists those.
    parser->InitializePlausibilities(*rules, 1u << pt_Error);
    parser->CalculateMesRecordPlausibilities(*Record, *defs);
    parser->SetPlausibilityValidInfo(ValidInfo);
}

// ---- Cell colours

void TMES_Editor::GGrid_OnCellDrawOptions(TKolvexCxTableView* View, TKClass_Record* Record,
                                          const TKClass_FieldDef* FieldDef, qint32 FieldIndex, bool OddRow,
                                          quint32& Background, quint32& TextColor, quint8& FontStyle)
{
    // The background is decided in stages, and a later one replaces an earlier one: formula
    // target, laboratory status, exceeded comparison list. Text colour and style are set
    // separately at the end.
    TKClass_MeasurementDataType* type = ViewDataType(View);
    if (!type || !Record || !FieldDef)
        return;
    const bool parameter = FieldIndex >= TKClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart();
    const TKClass_MeasurementDataType* system = SystemDataType(type);
    // A cell that arrives with this one background colour keeps it; the formula tint is meant for
    // the other cells.
    if (parameter && system && Background != Rgb(216, 220, 237) &&
        IsFormulaTarget(system->GetCalcFormulas(), type->Code(), FieldDef->Field_Name()))
        Background = OddRow ? Rgb(226, 237, 245) : Rgb(242, 248, 251);
    if (FLaborSolution || FLaborSampleConfig) {
        // Statuses not named here keep the background set so far.
        switch (Record->MES_ValueCondition(FieldIndex)) {
        case 2: Background = Rgb(250, 255, 210); break;
        case 3: Background = Rgb(230, 255, 230); break;
        case 5: Background = Rgb(210, 210, 255); break;
        default: break;
        }
    }
    // The comparison list is chosen for the page's own type, so the cells of sub types are not
    // tested against it.
    TMES_EditorPage* page = ActivePage();
    if (page && type == page->DataType && FPreviewPages->CompListGrid->isChecked() &&
        FPreviewPages->ExceedsCompareList(*Record, *FieldDef, FieldIndex))
        Background = Rgb(255, 199, 206);
    if (FieldDef->IsNumeric()) {
        // The options come from the focused view; the view being drawn counts only when there is
        // no grid.
        if (const TKClass_MesEdit_DatTypOptions* options = ViewOptions(FEditGrid ? FEditGrid->FocusedKolvexTableView() : View))
            options->GetColorByExpr(FieldDef->Field_Name(), TextColor, FontStyle, Record->GetValue(FieldIndex));
    }
}

bool TMES_Editor::GGrid_OnCellFrameColor(TKolvexCxTableView* View, TKClass_Record* Record,
                                         const TKClass_FieldDef* FieldDef, qint32 FieldIndex, quint32& Color)
{
    const TKClass_MesEdit_DatTypOptions* options = ViewOptions(FEditGrid ? FEditGrid->FocusedKolvexTableView() : View);
    if (!ViewDataType(View) || !Record || !FieldDef || !options || !options->BelowLimitColor() || !FieldDef->IsNumeric())
        return false;
    // The record decides whether the cell gets a frame; the checks above only make sure that the
    // option is on and the field is numeric.
    return Record->MES_EditFrameColor(FieldDef, FieldIndex, Color);
}

bool TMES_Editor::GGrid_OnCellXColor(TKolvexCxTableView* View, TKClass_Record* Record, const TKClass_FieldDef* FieldDef,
                                     qint32 FieldIndex, quint32& Color)
{
    Q_UNUSED(FieldDef);
    // Marks the empty cells of a laboratory solution, the same ones that GGrid_OnCanEditCell keeps
    // from being edited.
    if (!FLaborSolution || !ViewDataType(View) || !Record || !Record->GetValueEmpty(FieldIndex))
        return false;
    Color = Rgb(192, 192, 192);
    return true;
}

// ---- Macro parser, objects and work status

void TMES_Editor::PrepareMacroParser(TKClass_MacroParser& Parser, const TKClass_MeasurementDataType& DataType)
{
    // Gives a parser its context and the callbacks through which formulas reach data outside the
    // record. The callbacks capture the editor, so the parser must not outlive it.
    Parser.SetObjectType(FDataEditNodeInfo->ObjectType());
    Parser.SetDataType(DataType.Code());
    Parser.OnGetKolvexObject = [this](const QString& invid) -> TKClass_KolvexObject* {
        // The object stays owned by the editor and is replaced when an INVID of another location
        // is asked for, so the pointer is good only until then.
        return LoadRecordObject(invid) ? FKolvexObject.get() : nullptr;
    };
    Parser.OnGetOriginalRecord = [this](const TKClass_Record& record) -> const TKClass_Record* {
        const QString smpid = record.GetValue(kFieldSMPID);
        // A record without a sample id has not been stored yet and therefore has no original.
        if (smpid.isEmpty())
            return nullptr;
        // The copy made on focus is used only if it belongs to the same sample; otherwise the
        // stored record is read from the database.
        if (FOriginalRecord && FOriginalRecord->GetValue(kFieldSMPID) == smpid)
            return FOriginalRecord.get();
        TKClass_MeasurementDataType* type =
            FEditGrid ? ViewDataType(FEditGrid->FocusedKolvexTableView()) : nullptr;
        if (!type || !FDatabase)
            return nullptr;
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->GetFieldDefs(), dtfltp_CompleteTable);
        FDatabase->MEASUREMENTS_LoadDataType(QStringList{smpid}, *type, *table,
                                             TMESLoadOptions(mlopt_LoadSMPIds) | mlopt_LoadExtMesVal,
                                             kRecMsgAddingData);
        if (table->GetRecordCount() == 0)
            return nullptr;
        // Kept as the new original, so that further requests for the same sample need no second
        // load.
        FOriginalRecord = table->GetTableData()->CreateDetachedRecord();
        FOriginalRecord->AssignValues(table->GetRecord(0));
        return FOriginalRecord.get();
    };
    Parser.OnGetDataTypeData = [this](const QString& dataType, const QString& related) -> TKClass_MesdataDataType* {
        TKClass_MeasurementDataType* relatedType =
            FDatabase ? FDatabase->DatabaseINV().DATATYPE_COMPLEX_FindDataType(related) : nullptr;
        if (!relatedType || !FMesdataData)
            return nullptr;
        // Related data is loaded on demand, for the same INVIDs as the type being calculated and
        // only if that type is loaded itself. Otherwise the holder is returned unloaded.
        TKClass_MesdataDataType* holder = FMesdataData->NeedMesdataDataType(*relatedType, true);
        const TKClass_MesdataDataType* own = FMesdataData->FindMesdataDataType(dataType);
        if (holder && !holder->StateLoaded() && own && own->StateLoaded())
            holder->LoadDataType(*FDatabase, *relatedType, own->GetLoadedInvidList(), mlopt_LoadExtMesVal, nullptr,
                                 FDataEditNodeInfo->GetNodeUnitConversionType());
        return holder;
    };
}

// Makes FKolvexObject the object that an INVID belongs to. It returns false if the INVID is empty
// or has no numeric location, or if the project is not found.
bool TMES_Editor::LoadRecordObject(const QString& INVID)
{
    if (INVID.isEmpty())
        return false;
    // Ten characters identify the object, so records that differ only after them share it and
    // cause no new load.
    if (FKolvexObject && FKolvexObjectID == INVID.left(10))
        return true;
    // The three members are emptied together before the load, so a failure leaves no object rather
    // than one that does not fit its id.
    FKolvexObject.reset();
    FKolvexObjectProject = nullptr;
    FKolvexObjectID.clear();
    bool isNumber = false;
    const qint32 location = INVID.mid(6, 4).toInt(&isNumber);
    if (!isNumber)
        return false;
    TKClass_DatabaseProject* project = MesPointProject(INVID.left(6));
    if (!project)
        return false;
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TLTO_TabSet tables;
    for (int table : {1, 8, 9, 10})
        tables.set(table);
    TLTO_TabSet skip;
    skip.set(11);
    project->OBJECT_LoadByID(*object, qint16(location), tables, skip);
    // Taken over only after the load has succeeded, for the same reason.
    FKolvexObject = std::move(object);
    FKolvexObjectProject = project;
    FKolvexObjectID = INVID.left(10);
    return true;
}

// Writes the changes made to the loaded object, by formulas or by UpdateSampleCondition, and does
// nothing if no table has changed.
void TMES_Editor::SaveRecordObject()
{
    if (!FKolvexObject || !FKolvexObjectProject || !FKolvexObject->TABLES_CalculateUpdated())
        return;
    // The flag is raised during the save and set back to its earlier value on success and on
    // failure, since a save can be started while it is already raised.
    const bool before = FInFormulaCalculation;
    FInFormulaCalculation = true;
    try {
        FKolvexObjectProject->OBJECT_SaveUpdates(*FKolvexObject, false);
    } catch (...) {
        FInFormulaCalculation = before;
        throw;
    }
    FInFormulaCalculation = before;
}

QString TMES_Editor::ProtocolUserName() const
{
    // The database's object owner, or the account of the real user id.
    const QString owner = FDatabase ? FDatabase->KDO_GetObjOwner() : QString();
    return owner.isEmpty() ? GetWindowsUserName() : owner;
}

void TMES_Editor::MarkSampleInProgress(TKClass_Record& Record, const TKClass_MeasurementDataType& DataType)
{
    // Types without laboratory conditions have no work status to keep.
    if (DataType.Option_LabCondition())
        UpdateSampleCondition(Record, kStatusInProgress);
}

// Sets the work status in the sample's row of the object, not in the measurement record itself.
void TMES_Editor::UpdateSampleCondition(const TKClass_Record& Record, qint32 Condition)
{
    if (!LoadRecordObject(Record.GetValue(kFieldINVID)))
        return;
    TKClass_Record* sample = nullptr;
    qint32 field = -1;
    qint32 current = 0;
    // A status that is already right ends the method here, so repeated edits of one sample do not
    // write the object again.
    if (!FKolvexObject->SAMPLES_GetSampleCondition(Record.GetValue(kFieldINVID), sample, field, current) || !sample ||
        field < 0 || current == Condition)
        return;
    sample->SetValue(field, QString::number(Condition));
    // The row has to be marked before SaveRecordObject looks for changed tables.
    sample->SetRecordState(trst_update);
    SaveRecordObject();
}

// ---- Formulas

bool TMES_Editor::CalculateFormulas(TKClass_MeasurementDataType& DataType, TKClass_Record& Record, bool FillPage)
{
    // Calculates all formulas of a type for one record, in memory only; storing the record is up
    // to the caller. The formulas come from the system description and the result tells whether
    // any were calculated.
    const TKClass_MeasurementDataType* system = SystemDataType(&DataType);
    const TKClass_CalcFormulas* formulas = system ? system->GetCalcFormulas() : nullptr;
    const TKClass_FieldDefs* defs = Record.TableFieldDefs();
    if (!formulas || !formulas->Formula(0) || !defs)
        return false;
    TKOwned<TKClass_MacroParser> parser = TK_Kolvex::CreateRoot<TKClass_MacroParser>();
    PrepareMacroParser(*parser, DataType);
    // Saved and restored so that a nested calculation does not clear the flag of the outer one;
    // this holds for the exception path too.
    const bool before = FInFormulaCalculation;
    FInFormulaCalculation = true;
    try {
        parser->CalculateMesRecordFormulas(*formulas, Record, *defs);
    } catch (...) {
        FInFormulaCalculation = before;
        throw;
    }
    FInFormulaCalculation = before;
    TStringList actions;
    parser->AddActions(actions);
    // Actions are gathered until the record is posted. Every edited cell triggers a calculation,
    // so without this test the same action would be run several times.
    for (const QString& action : actions.ToQStringList()) {
        if (!FFormulaActions.contains(action))
            FFormulaActions.append(action);
    }
    // Building the list is worthwhile only while its tab is in front.
    if (FillPage && FPreviewPages->currentIndex() == TMES_PreviewPages::ppFormulas)
        ShowFormulaResults(&DataType, *parser);
    return parser->HasCalculatedFormulas();
}

void TMES_Editor::RecalculateRecord(TKolvexCxTableView* View, TKClass_Record* Record)
{
    TKClass_MeasurementDataType* type = ViewDataType(View);
    if (!type || !Record)
        return;
    // Removes old results first, as a type without formulas returns early and would leave them
    // standing.
    FPreviewPages->FormulaTreeList->clear();
    CalculateFormulas(*type, *Record, true);
}

// Recalculates the master of a changed sub record, stores it and goes on to that master's own
// master. The climb ends at a type without a parent or without formulas, when the record is not
// found, or when nothing was calculated.
void TMES_Editor::RecalculateMaster(TKolvexCxTableView* View, TKClass_MeasurementDataType* DataType, bool EmptyList,
                                    const QString& MasterKey)
{
    if (EmptyList)
        FPreviewPages->FormulaTreeList->clear();
    TKClass_MeasurementDataType* parent = DataType ? DataType->INFO_GetParentDataType() : nullptr;
    if (MasterKey.isEmpty() || !parent || !FMesdataData || !FDatabase)
        return;
    // Tested before the search through the parent's table, which is then spared for types without
    // formulas.
    const TKClass_MeasurementDataType* system = SystemDataType(parent);
    if (!system || !system->GetCalcFormulas() || !system->GetCalcFormulas()->Formula(0))
        return;
    TKClass_MesdataDataType* holder = FMesdataData->FindMesdataDataType(parent->Code());
    TKClass_Table* table = holder ? holder->DatTypTable() : nullptr;
    TKClass_Record* master = nullptr;
    for (qsizetype i = 0; table && i < table->GetRecordCount() && !master; ++i) {
        // The master key is the sample id of the parent record.
        if (table->GetRecord(i)->GetValue(kFieldSMPID) == MasterKey)
            master = table->GetRecord(i);
    }
    if (!master)
        return;
    // The master keeps its values when a write up the chain fails.
    TKOwned<TKClass_Record> backup = table->GetTableData()->CreateDetachedRecord();
    backup->AssignValues(master);
    const TRecordState state = master->RecordState();
    try {
        // Nothing calculated means nothing to store, and the levels above cannot have been
        // affected either.
        if (!CalculateFormulas(*parent, *master, true))
            return;
        TMesTransaction transaction(FDatabase->ADOConnection());
        WriteMesRecord(*parent, *master, tecmd_update, msop_WithOutMESREGUpdate);
        // Called inside the transaction, so with three levels the top record is written before the
        // middle one commits. An error there also takes back the middle one.
        RecalculateMaster(View, parent, false, master->MES_GetMasterRecordKey());
        transaction.Commit();
    } catch (...) {
        // The rollback covers only the database; the values and state in memory have to be put
        // back by hand.
        master->AssignValues(backup.get());
        master->SetRecordState(state);
        throw;
    }
    // The view is told after the commit, so it does not show values that might still be taken
    // back.
    if (TKolvexCxTableView* masterView = ViewOfDataType(parent); masterView && masterView->KolvexCxDataSource())
        masterView->KolvexCxDataSource()->RecordChanged(master);
}

// For changes made by a command and not by typing: it repeats the calculations of a cell edit and
// then marks the grid as modified.
void TMES_Editor::RecordChangedByCommand(TKClass_Record* Record)
{
    if (!FEditGrid || !Record)
        return;
    TKolvexCxTableView* view = FEditGrid->FocusedKolvexTableView();
    RecalculateRecord(view, Record);
    RecalculateMaster(view, ViewDataType(view), false, Record->MES_GetMasterRecordKey());
    FEditGrid->State_SetEditModified();
}

// Carries out the actions that formulas have requested, by inserting a copy of the posted record
// into other data types.
void TMES_Editor::RunFormulaActions(TKClass_Record& Record, TKClass_MeasurementDataType& DataType)
{
    // The list is emptied before the work starts, so an action that fails is not run again with
    // the next record.
    const QStringList actions = FFormulaActions;
    FFormulaActions.clear();
    if (!FDatabase)
        return;
    for (const QString& action : actions) {
        const qsizetype bar = action.indexOf(u'|');
        // An action reads like "1|AB", where 1 stands for copying and AB is the target type.
        // Entries with another number or without a bar are skipped.
        if (bar < 0 || action.left(bar).trimmed() != u"1"_s)
            continue;
        const QString code = action.mid(bar + 1).trimmed();
        // A copy into its own type would duplicate the record that was just saved.
        if (SameText(code, DataType.Code()))
            continue;
        TKClass_MeasurementDataType* target = FDatabase->DatabaseINV().DATATYPE_COMPLEX_FindDataType(code);
        if (!target)
            continue;
        // The record is put into a one-row table of its own type, because the transfer to the
        // target's fields works from table to table.
        TKOwned<TKClass_Table> source = TK_Kolvex::CreateRoot<TKClass_Table>();
        DataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*source->GetFieldDefs(), dtfltp_CompleteTable);
        source->AppendRecord()->AssignValues(&Record);
        TKOwned<TKClass_Table> copy = TK_Kolvex::CreateRoot<TKClass_Table>();
        target->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*copy->GetFieldDefs(), dtfltp_CompleteTable);
        copy->AppendTableByStructure(source.get());
        const qint32 guidField = copy->GetFieldDefs()->FindFieldIndex(u"KOLVEXGUID"_s);
        // The copy is a record in its own right, so it must not carry the global id of its source.
        for (qsizetype i = 0; guidField >= 0 && i < copy->GetRecordCount(); ++i)
            copy->GetRecord(i)->SetValue(guidField, QString());
        // The option asks for new sample ids, as the copied row still holds that of the source
        // record.
        FDatabase->MEASUREMENTS_InsertTable(*target, *copy, kRecMsgAddObjects, msop_NewSMPID);
    }
}
