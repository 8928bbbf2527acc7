/*
 * Carries a typed value from an in-place editor into its record and decides when that record
 * counts as posted, cancelled, inserted or deleted. An editor's text passes EditorValidate and
 * ValidateCellContent, which check it, back up the record through StartEdit and then write it;
 * PostEdit later checks the whole record, while CancelEdit restores the backup or removes a new
 * record. FEditState, FEditRecord and FEditBackup describe the pending change and are set and
 * cleared together. FValidInfo holds the last failure and is reused by the checks, so it must be
 * read before another check runs. The bands share one current index, which is why the main band is
 * asked for the focused row throughout.
 */
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/DateUtils.h"
#include "core/util/MacroTexts.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/controls/KolvexDictionaryQuery.h"
#include "ui/forms/KolvexGeneralDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/grid/KolvexCxGridEditors.h"
#include "ui/grid/KolvexCxGridServices.h"
#include "ui/grid/KolvexCxGridTexts.h"
#include "ui/grid/TKolvexCxDataSource.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QScopeGuard>

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <cmath>

// Turns cell text into a day number: whole days counted from 30 December 1899, with the time of
// day as the fraction. A date with time calls this function again for its two halves. The result
// counts only when true is returned.
bool KolvexCxParseCellDate(const QString& text, TVAL_VType type, double& value)
{
    const QString trimmed = text.trimmed();
    const QLocale locale;
    if (type == VPxTime) {
        for (const QString& format : {QStringLiteral("H:mm"), QStringLiteral("H:mm:ss"), locale.timeFormat(QLocale::ShortFormat)}) {
            const QTime time = QTime::fromString(trimmed, format);
            if (time.isValid()) {
                // The time becomes a fraction of a day: 18:00 is 64800000 ms, divided by 86400000
                // gives 0.75.
                value = time.msecsSinceStartOfDay() / 86400000.0;
                return true;
            }
        }
        return false;
    }
    if (KolvexCxDateWordValue(trimmed, value)) {
        // A date word may stand for a moment within a day; a pure date column keeps only the whole
        // day.
        if (type == VPxDate)
            value = std::floor(value);
        return true;
    }
    // The order decides ambiguous input. Unless the locale's short format accepts the text first,
    // 3/4/2024 is read as 3 April, because the day-first formats precede M/d/yyyy; that last one
    // serves texts such as 4/25/2024, which have no valid day-first reading.
    QStringList dateFormats = {locale.dateFormat(QLocale::ShortFormat), QStringLiteral("dd/MM/yyyy"),
                               QStringLiteral("d/M/yyyy"), QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy"),
                               QStringLiteral("yyyy-MM-dd"), QStringLiteral("M/d/yyyy")};
    if (type == VPxDateTime) {
        // The text is split at its first blank, so "25.12.2023 06:00" gives a date part and a time
        // part. Without a blank the whole text is the date and the time stays 0, which is
        // midnight.
        const qsizetype blank = trimmed.indexOf(u' ');
        const QString datePart = blank < 0 ? trimmed : trimmed.left(blank);
        const QString timePart = blank < 0 ? QString() : trimmed.mid(blank + 1).trimmed();
        double date = 0;
        if (!KolvexCxParseCellDate(datePart, VPxDate, date))
            return false;
        double time = 0;
        // A time that the fixed formats reject gets a second try with the locale's own parser; if
        // that fails too, the whole text is refused instead of dropping the time.
        if (!timePart.isEmpty() && !KolvexCxParseCellDate(timePart, VPxTime, time)) {
            const QTime t = locale.toTime(timePart, QLocale::ShortFormat);
            if (!t.isValid())
                return false;
            time = t.msecsSinceStartOfDay() / 86400000.0;
        }
        // For "25.12.2023 06:00" this adds 45285 and 0.25, giving 45285.25.
        value = date + time;
        return true;
    }
    for (const QString& format : dateFormats) {
        const QDate date = QDate::fromString(trimmed, format);
        if (date.isValid()) {
            // 30 December 1899 itself gives 0 and 1 January 1900 gives 2. ValidateCellContent
            // treats the 0 as an empty date.
            value = double(QDate(1899, 12, 30).daysTo(date));
            return true;
        }
    }
    return false;
}

namespace TKolvexCxTableView_Editing_impl {
namespace {

// The Qt key of a virtual-key code (F1 to F24, digits and letters).
int QtKeyOfVirtualKey(quint16 virtualKey)
{
    // Code 112 is F1, so 114 gives Key_F1 + 2, which is Key_F3. This relies on Qt numbering its
    // function keys without gaps.
    if (virtualKey >= 112 && virtualKey <= 135)
        return Qt::Key_F1 + (virtualKey - 112);
    // For digits and capital letters Qt uses the character code as the key value, so the code is
    // returned as it is.
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return virtualKey;
    // 0 stands for "no such key"; HandleKey tests for it before comparing.
    return 0;
}

}   // namespace
}   // namespace TKolvexCxTableView_Editing_impl

// ---- Rights ----

bool TKolvexCxTableView::State_CanEditCell(TKClass_Record* GRecord, qint32 FieldIndex) const
{
    if (!GRecord || !FDataEditMode || !FKolvexTable)
        return false;
    // The table gives the first answer and the grid's handler receives it in allow, so the handler
    // can both forbid an editable field and permit a locked one. It is not asked outside data edit
    // mode.
    bool allow = FKolvexTable->EDIT_CanEditField(FieldIndex);
    if (FParentGrid && FParentGrid->FGGrid_OnCanEditCell)
        FParentGrid->FGGrid_OnCanEditCell(const_cast<TKolvexCxTableView*>(this), GRecord, FieldIndex, allow);
    return allow;
}

bool TKolvexCxTableView::State_CanAddRecord(bool ShowFilterMessage) const
{
    // The filter is tested before the edit mode, so with ShowFilterMessage set the message appears
    // even in a view that could not add records anyway.
    if (ShowFilterMessage && State_HasActiveFilter()) {
        MsgBoxResOK(4738, 4737, mtInformation);
        return false;
    }
    if (!FDataEditMode || !FKolvexTable)
        return false;
    const TKClass_TableStructure* structure = FKolvexTable->GetTableStructure();
    const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
    // A table without a description sets no limits of its own, so adding is allowed.
    if (!description)
        return true;
    // Either of these two option bits alone is enough to forbid new records.
    return !description->GetOptionBit(4) && !description->GetOptionBit(7);
}

bool TKolvexCxTableView::State_CanDeleteRecord() const
{
    if (!FDataEditMode || !FKolvexTable)
        return false;
    const TKClass_TableStructure* structure = FKolvexTable->GetTableStructure();
    const TKClass_TableDescription* description = structure ? structure->Description() : nullptr;
    // As with adding, a missing description permits the deletion; an existing one must allow both
    // editing and deleting.
    return !description || (description->AllowEdit() && description->AllowDeleteRecord());
}

bool TKolvexCxTableView::State_EditModified() const
{
    // Text typed into an open editor does not change FEditState until it is validated, so the
    // editor is compared with its starting text as a second test.
    if (FEditState != kces_Browse)
        return true;
    QWidget* editor = ActiveEditor();
    return editor && TKolvexCxItemDelegate::EditorText(editor) != editor->property("kolvexInitialText").toString();
}

void TKolvexCxTableView::State_SetEditModified()
{
    QWidget* editor = ActiveEditor();
    if (!editor)
        return;
    // Writes the text to the record while the editor stays open. On refusal the starting text is
    // left alone, so the editor still counts as modified.
    if (EditorValidate(editor)) {
        // EditorValidate switched writing off after taking the value; it is switched on again here
        // because the user can go on typing in the same editor.
        FKolvexCxDataSource->SetSkipSetValue(false);
        editor->setProperty("kolvexInitialText", TKolvexCxItemDelegate::EditorText(editor));
    }
}

QWidget* TKolvexCxTableView::ActiveEditor() const
{
    if (QWidget* editor = FMainBand->ActiveEditor())
        return editor;
    return FFixedBand->ActiveEditor();
}

// ---- Editing controller ----

void TKolvexCxTableView::StartEdit(TKClass_Record* record)
{
    // Only the first change of a record takes a backup. When field 3 and then field 5 are changed,
    // the second call returns here, and CancelEdit puts back both old values. During an insert the
    // call does nothing either, since cancelling removes the record.
    if (FEditState != kces_Browse || !record || !FKolvexTable)
        return;
    FEditState = kces_Editing;
    FEditRecord = record;
    // The backup must be taken before the caller writes to the record. The record state is saved
    // as well, because callers change it right after this call.
    FEditBackup = FKolvexTable->GetTableData()->CreateDetachedRecord();
    FEditBackup->AssignValues(record);
    FEditBackup->SetRecordState(record->RecordState());
}

void TKolvexCxTableView::EndEditState()
{
    // Neither writes nor restores anything. The backup is gone afterwards, so a caller that wants
    // the old values must copy them back first.
    FEditState = kces_Browse;
    FEditRecord = nullptr;
    FEditBackup.reset();
}

// Takes the open editor's value into the record and closes the editor. False means the value was
// refused and the editor is still open, so callers must stop whatever would move the focus or
// replace the record.
bool TKolvexCxTableView::LeaveEditorIfValid()
{
    QWidget* editor = ActiveEditor();
    if (!editor)
        return true;
    if (!EditorValidate(editor))
        return false;
    FKolvexCxDataSource->SetSkipSetValue(false);
    // The current text becomes the starting text before closing, so a check set off by the loss of
    // focus finds it unchanged and does not write it twice.
    editor->setProperty("kolvexInitialText", TKolvexCxItemDelegate::EditorText(editor));
    if (FMainBand->ActiveEditor())
        FMainBand->CloseActiveEditor(false);
    else
        FFixedBand->CloseActiveEditor(false);
    return true;
}

bool TKolvexCxTableView::PostEdit()
{
    // The editor goes first because its value may be what starts the edit state tested next. A
    // refused value refuses the post as well.
    if (!LeaveEditorIfValid())
        return false;
    // Having nothing pending counts as a successful post, so callers can use the result as
    // permission to go on.
    if (FEditState == kces_Browse || !FEditRecord)
        return true;
    // A handler called from BeforePost may ask for a post again; that nested request is refused
    // instead of running the record check a second time.
    if (FInPost)
        return false;
    FInPost = true;
    bool posted = false;
    try {
        // The edit state stays set during BeforePost, which reads it to tell an insert from an
        // update.
        posted = BeforePost(FEditRecord);
    } catch (...) {
        FInPost = false;
        throw;
    }
    FInPost = false;
    // A refused post keeps the edit state and the backup, so the user can correct the value or
    // still cancel.
    if (posted)
        EndEditState();
    return posted;
}

void TKolvexCxTableView::CancelEdit()
{
    // The editor is closed without committing before the record is touched, so its text cannot
    // reach a record that is about to be restored or removed.
    if (QWidget* editor = ActiveEditor()) {
        Q_UNUSED(editor);
        if (FMainBand->ActiveEditor())
            FMainBand->CloseActiveEditor(false);
        else
            FFixedBand->CloseActiveEditor(false);
    }
    if (FEditState == kces_Browse || !FEditRecord)
        return;
    // Must run before EndEditState, because it reads from FEditState whether an insert is being
    // cancelled.
    BeforeCancel();
    // The pointer is kept locally since EndEditState sets FEditRecord to null while the record is
    // still needed.
    TKClass_Record* record = FEditRecord;
    if (FEditState == kces_Inserting) {
        // The row is read while the record is still shown; after the deletion it has none.
        const int row = ViewRowOfRecord(record);
        // Back to browse state before the removal, so that anything the row change sets off no
        // longer finds a pending edit on a record that is going away.
        EndEditState();
        FKolvexCxDataSource->DeleteRecord(record);
        // The focus stays on the same row number or moves to the new last row: cancelling row 4 of
        // five rows leaves four, and min(4, 3) gives row 3.
        if (ViewRowCount() > 0)
            GotoRecordRow(std::min(row, ViewRowCount() - 1));
        UpdateEmptyText();
    } else {
        if (FEditBackup) {
            // Values and state both come from the backup, so a record that was unmodified before
            // the edit does not remain marked as updated.
            record->AssignValues(FEditBackup.get());
            record->SetRecordState(FEditBackup->RecordState());
        }
        EndEditState();
        FKolvexCxDataSource->RecordChanged(record);
    }
    AfterCancel();
}

TKClass_Record* TKolvexCxTableView::InsertNewRecord(bool append)
{
    // FInsertingRecord is cleared on these early exits because BeforeInsert, which normally
    // consumes it, is not reached. Left set, it would make the next append look like an insert by
    // key.
    if (!FKolvexCxDataSource || !FDataEditMode || !FAllowRecordOperations) {
        FInsertingRecord = false;
        return nullptr;
    }
    // A pending change must be posted first, since the view tracks one edited record at a time.
    if (!PostEdit()) {
        FInsertingRecord = false;
        return nullptr;
    }
    if (!BeforeInsert())
        return nullptr;
    // Read after the post and the handlers, which may have moved the focus. A row without a record
    // gives null, and the new record is then appended.
    TKClass_Record* focused = RecordOfViewRow(FMainBand->currentIndex().row());
    const QModelIndex current = FMainBand->currentIndex();
    TKClass_Record* record =
        append || !focused ? FKolvexCxDataSource->AppendRecord() : FKolvexCxDataSource->InsertRecord(focused);
    if (!record) {
        FSkipSenselessRowChangeAfterAppend = false;
        return nullptr;
    }
    // The inserting state is set before NewRecord calls any handler, so a handler that changes a
    // cell finds StartEdit inactive and no backup is made for the new record.
    FEditState = kces_Inserting;
    FEditRecord = record;
    FEditBackup.reset();
    NewRecord(record);
    AfterInsert();
    // The new record gets the focus on its first cell.
    int firstColumn = -1;
    // A column counts as shown when at least one of the two bands shows it.
    for (int column = 0; column < ViewModel()->columnCount(); ++column) {
        if (!FFixedBand->isColumnHidden(column) || !FMainBand->isColumnHidden(column)) {
            firstColumn = column;
            break;
        }
    }
    // If the focus already was in the first column, the move below changes only the row, so there
    // is no column change to skip.
    if (firstColumn >= 0 && current.isValid() && current.column() == firstColumn)
        FSkipFocusedItemChangedOnNewRecord = false;
    const int row = ViewRowOfRecord(record);
    if (row >= 0 && firstColumn >= 0) {
        const QModelIndex target = ViewModel()->index(row, firstColumn);
        // One call on the shared selection model moves the focus in both bands; the band that
        // shows the column then scrolls to it.
        FMainBand->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
        if (TKolvexCxBandView* band = BandOfField(FieldIndexOfViewColumn(firstColumn)))
            band->scrollTo(target);
    }
    // Both skip flags are meant for the focus moves of this insert alone. They are cleared after
    // the move, or a later move by the user would be ignored.
    FSkipSenselessRowChangeAfterAppend = false;
    FSkipFocusedItemChangedOnNewRecord = false;
    UpdateEmptyText();
    FFooter->update();
    return record;
}

bool TKolvexCxTableView::BeforePost(TKClass_Record* record)
{
    if (!record)
        return true;
    // A view without a grid counts as focused.
    const bool focusedView = !FParentGrid || FParentGrid->FocusedKolvexTableView() == this;
    try {
        // With -1 no single field is checked on its own; the record check covers the editable
        // fields.
        if (RecordHasErrors(record, -1)) {
            // The message carries only two numbers, so record, field and view are left in the
            // handler before it is posted. For a view without the focus, record and field stay
            // empty.
            FMessageHandler->ErrorRecord = focusedView ? record : nullptr;
            FMessageHandler->ErrorField = focusedView ? FValidInfo->FieldIndex : -1;
            FMessageHandler->KolvexCxView = this;
            PostKolvexMessage(FMessageHandler, KolvexMK3Message(), 75, 2);
            // A failing record in a view that does not have the focus is given up at once:
            // CancelEdit removes it if new or restores its old values. The post still reports
            // false.
            if (!focusedView)
                CancelEdit();
            return false;
        }
        if (FParentGrid && FParentGrid->FGGrid_OnRecordPost)
            FParentGrid->FGGrid_OnRecordPost(this, record, FEditState == kces_Inserting ? KcxPost_Insert : KcxPost_Update);
        UpdateColumnChart();
    } catch (...) {
        if (!focusedView) {
            // The flag is released before CancelEdit, whose handlers may ask for another post.
            // PostEdit clears it again when the exception arrives there.
            FInPost = false;
            CancelEdit();
        }
        throw;
    }
    return true;
}

bool TKolvexCxTableView::BeforeInsert()
{
    // The flag is read and cleared in one go, so that every way out of this method leaves it clear
    // for the next insert.
    const bool fromInsertKey = FInsertingRecord;
    FInsertingRecord = false;
    if (!State_CanAddRecord(true))
        return false;
    TKClass_Record* current = RecordOfViewRow(FMainBand->currentIndex().row());
    if (FParentGrid && FParentGrid->FGGrid_OnBeforeInsertRecord) {
        bool allow = true;
        FParentGrid->FGGrid_OnBeforeInsertRecord(this, current, allow);
        if (!allow)
            return false;
    }
    // The row change is skipped for an append, not for an insert before the focused record.
    // InsertNewRecord clears the flag when it is done.
    FSkipSenselessRowChangeAfterAppend = !fromInsertKey;
    // The table is told last, after the rights, the filter and the handler have all agreed.
    FKolvexTable->Edit_BeforeInsertRecord(current);
    return true;
}

void TKolvexCxTableView::NewRecord(TKClass_Record* record)
{
    if (!record)
        return;
    if (FDuplicateRecordSource) {
        // The copy brings the source's key values along; SetDetailKey runs after it so that the
        // detail key is set anew instead of being overwritten by the copy.
        record->AssignValues(FDuplicateRecordSource);
        FKolvexCxDataSource->SetDetailKey(record);
        FKolvexTable->Edit_AfterRecordDuplicate(record);
    }
    // The handler runs after the copying, so on a duplicate it sees the filled record and its own
    // changes are kept.
    if (FParentGrid && FParentGrid->FGGrid_OnAfterInsertRecord)
        FParentGrid->FGGrid_OnAfterInsertRecord(this, record);
}

void TKolvexCxTableView::AfterInsert()
{
    const QModelIndex current = FMainBand->currentIndex();
    int firstColumn = 0;
    // Searches for the first column that either band shows. If both hide everything, the loop ends
    // at the column count.
    while (firstColumn < ViewModel()->columnCount() && FFixedBand->isColumnHidden(firstColumn) &&
           FMainBand->isColumnHidden(firstColumn))
        ++firstColumn;
    // The focus will jump to the first column. When it is elsewhere now, the resulting column
    // change is not a move by the user and is marked to be skipped.
    if (current.isValid() && current.column() != firstColumn)
        FSkipFocusedItemChangedOnNewRecord = true;
}

// ---- Duplicate ----

void TKolvexCxTableView::DuplicateFocusedRecord()
{
    if (!FDataEditMode || !FKolvexCxDataSource || !State_CanAddRecord(true))
        return;
    TKClass_Record* record = RecordOfViewRow(FMainBand->currentIndex().row());
    if (!record)
        return;
    if (!PostEdit())
        return;
    // Clears FDuplicateRecordSource on every way out, exceptions included. If it stayed set,
    // NewRecord would fill the next ordinary insert with the old record's values.
    struct TReset {
        TKClass_Record*& Source;
        ~TReset() { Source = nullptr; }
    } reset{FDuplicateRecordSource};
    FDuplicateRecordSource = record;
    // The source must be valid itself, otherwise its errors would be copied into the new record.
    if (!ValidateRecordWithMessage(record, -1))
        return;
    // 0 ends without a copy, 1 appends the copy at the end, and other answers place it directly
    // after the source.
    const qint32 choice = SelectOneOfTwoDialog(2668, 2677, 2676);
    if (choice == 0)
        return;
    TKClass_Record* created = nullptr;
    if (choice == 1) {
        created = InsertNewRecord(true);
    } else {
        const int row = ViewRowOfRecord(record);
        // InsertNewRecord inserts before the focused record. To put a copy after row 2, the focus
        // moves to row 3 first; if the source is the last row, there is no next one and the copy
        // is appended.
        if (row + 1 < ViewRowCount()) {
            GotoRecordRow(row + 1);
            // Marks an insert before the focused row, so BeforeInsert does not ask for the row
            // change to be skipped.
            FInsertingRecord = true;
            created = InsertNewRecord(false);
        } else {
            created = InsertNewRecord(true);
        }
    }
    if (!created)
        return;
    // Cleared before the post, so that a record inserted by a handler during the post does not
    // become a copy too.
    FDuplicateRecordSource = nullptr;
    PostEdit();
    // The row is looked up after the post, because sorting may have placed the new record
    // elsewhere.
    const int row = ViewRowOfRecord(created);
    if (row >= 0)
        GotoRecordRow(row);
}

// ---- Delete ----

bool TKolvexCxTableView::ConfirmDeleteRecords(qsizetype count) const
{
    const QString text = FormatMessagePattern(MessageText(4746), {qlonglong(count)}) + QStringLiteral("\r\n\r\n") +
                         MessageText(4747);
    // Only a clear Yes deletes; whatever else the box returns counts as a refusal.
    return MsgBoxAsk(text, MessageText(4748), {mbYes, mbNo}, mbNo, mtWarning) == mrYes;
}

bool TKolvexCxTableView::AllowDeleteRecord(TKClass_Record* record)
{
    if (!record)
        return false;
    // Records in use by these two kinds are refused with a message before the grid's handler is
    // asked, so the handler cannot permit them.
    if (record->UsedINV == uit_Mes || record->UsedINV == uit_Adc) {
        MsgBoxFmtResOK(2682, {MessageText(record->UsedINV == uit_Mes ? 2441 : 2857)}, 2159, mtInformation);
        return false;
    }
    if (FParentGrid && FParentGrid->FGGrid_OnBeforeDeleteRecord) {
        bool allow = true;
        FParentGrid->FGGrid_OnBeforeDeleteRecord(this, record, allow);
        return allow;
    }
    return true;
}

// Called once for each record of a deletion, yet asks the user once. With three records selected,
// the first call counts 3, asks and clears FDeleteLoopStart; the second and third skip the
// question, and the third brings FDeleteDeleted to 3 and sets the flag again.
bool TKolvexCxTableView::BeforeDelete(TKClass_Record* record, bool inserting)
{
    if (!State_CanDeleteRecord())
        return false;
    // A record still being inserted is a single one and needs no handler check or counting, only
    // the question.
    if (inserting)
        return ConfirmDeleteRecords(1);
    bool allowed = true;
    try {
        if (FDeleteLoopStart) {
            QList<TKClass_Record*> selected;
            FDeleteSelected = qint32(GetSelectedRecords(selected));
            // With one record or none selected the flag stays set, so the next deletion asks
            // again.
            if (FDeleteSelected > 1)
                FDeleteLoopStart = false;
            FDeleteDeleted = 0;
            // Without a selection the focused record is deleted, so the question names at least 1.
            allowed = ConfirmDeleteRecords(std::max<qint32>(FDeleteSelected, 1));
        }
        if (allowed)
            allowed = record && AllowDeleteRecord(record);
    } catch (...) {
        // When a deletion of several records fails midway, the selection is dropped and the flag
        // is set again; otherwise the next deletion would run without a question.
        if (FDeleteSelected > 1)
            FMainBand->clearSelection();
        FDeleteLoopStart = true;
        throw;
    }
    if (!allowed) {
        if (FDeleteSelected > 1)
            FMainBand->clearSelection();
        FDeleteLoopStart = true;
        return false;
    }
    if (FDeleteSelected >= 2) {
        ++FDeleteDeleted;
        if (FDeleteDeleted >= FDeleteSelected)
            FDeleteLoopStart = true;
    }
    return true;
}

// Runs once per deletion, not once per record, so the handler and the chart see the final result.
void TKolvexCxTableView::AfterDelete()
{
    if (FParentGrid && FParentGrid->FGGrid_OnAfterDeleteRecord)
        FParentGrid->FGGrid_OnAfterDeleteRecord(this);
    UpdateColumnChart();
}

void TKolvexCxTableView::DeleteRecords()
{
    if (!State_CanDeleteRecord() || !FKolvexCxDataSource)
        return;
    const bool inserting = FEditState == kces_Inserting;
    // A handler for the whole deletion replaces everything below, including the question and the
    // checks for each record. When it returns true the view is reloaded from the data. It is not
    // used for a record still being inserted.
    if (!inserting && FParentGrid && FParentGrid->FGGrid_OnDeleteRecords) {
        if (FParentGrid->FGGrid_OnDeleteRecords(this)) {
            FKolvexCxDataSource->DataChanged();
            FMainBand->clearSelection();
        }
        return;
    }
    // An editor on a new record is not validated, since its value disappears with the record.
    if (!inserting && !LeaveEditorIfValid())
        return;
    QList<TKClass_Record*> records;
    if (inserting) {
        records.append(FEditRecord);
    } else {
        GetSelectedRecords(records);
        // With nothing selected, the record of the focused row is deleted.
        if (records.isEmpty()) {
            if (TKClass_Record* focused = RecordOfViewRow(FMainBand->currentIndex().row()))
                records.append(focused);
        }
    }
    // Taken before the deletion, as it decides where the focus goes afterwards.
    const int firstRow = records.isEmpty() ? -1 : ViewRowOfRecord(records.first());
    qsizetype deleted = 0;
    bool refused = false;
    for (TKClass_Record* record : records) {
        // The first refusal ends the loop; records deleted before it stay deleted.
        // DeleteSelectedRecords, in contrast, checks all records before removing one.
        if (!BeforeDelete(record, inserting)) {
            refused = true;
            break;
        }
        // The edit state must end before the record is removed, or FEditRecord would point to a
        // deleted record.
        if (record == FEditRecord)
            EndEditState();
        FKolvexCxDataSource->DeleteRecord(record);
        ++deleted;
    }
    // The loop ends with the operation, whatever was deleted.
    FDeleteLoopStart = true;
    FDeleteSelected = 0;
    FDeleteDeleted = 0;
    if (deleted > 0) {
        AfterDelete();
        if (ViewRowCount() > 0) {
            // Keeps the focus within the remaining rows: deleting rows 8 and 9 of ten leaves
            // eight, so 8 is limited to 7.
            const int row = std::clamp(firstRow, 0, ViewRowCount() - 1);
            if (refused && records.size() > 1) {
                // The refusal cleared the selection: only the focus moves.
                const QModelIndex current = FMainBand->currentIndex();
                FMainBand->selectionModel()->setCurrentIndex(
                    ViewModel()->index(row, current.isValid() ? current.column() : 0), QItemSelectionModel::NoUpdate);
                FMainBand->clearSelection();
            } else {
                GotoRecordRow(row);
            }
        }
        UpdateEmptyText();
        FFooter->update();
    }
}

bool TKolvexCxTableView::DeleteSelectedRecords()
{
    if (!FKolvexCxDataSource || !State_CanDeleteRecord())
        return false;
    QList<TKClass_Record*> records;
    GetSelectedRecords(records);
    // Unlike DeleteRecords, this does not fall back to the focused record: an empty selection
    // deletes nothing and returns false.
    if (records.isEmpty() || !ConfirmDeleteRecords(records.size()))
        return false;
    // Each record passes its own check before any is removed, so that a refusal leaves all.
    for (TKClass_Record* record : records) {
        if (!AllowDeleteRecord(record))
            return false;
    }
    TKClass_TableData* data = FKolvexTable->GetTableData();
    for (TKClass_Record* record : records) {
        if (record == FEditRecord)
            EndEditState();
        // The index is looked up anew for each record because every removal shifts those behind
        // it. A record that is no longer in the table is passed over.
        const qsizetype index = data->IndexOf(record);
        if (index >= 0)
            FKolvexTable->DeleteRecord(index);
    }
    return true;
}

// ---- Cancel ----

void TKolvexCxTableView::BeforeCancel()
{
    // Remembered in a flag because AfterCancel runs when the edit state has already been reset.
    if (FEditState == kces_Inserting)
        FCancelInsertedRecord = true;
}

void TKolvexCxTableView::AfterCancel()
{
    // Cancelling an insert is reported as a deletion, since a record has left the view. When there
    // is a master key, the handler for cancelled detail records is called with it as well.
    if (FCancelInsertedRecord) {
        FCancelInsertedRecord = false;
        if (FParentGrid && FParentGrid->FGGrid_OnAfterDeleteRecord)
            FParentGrid->FGGrid_OnAfterDeleteRecord(this);
        const QString key = FKolvexCxDataSource->GetMasterKey();
        if (FParentGrid && FParentGrid->FGGrid_OnDetailRecordInsertCancel && !key.isEmpty())
            FParentGrid->FGGrid_OnDetailRecordInsertCancel(this, key);
    } else if (TKClass_Record* record = RecordOfViewRow(FMainBand->currentIndex().row())) {
        if (FParentGrid && FParentGrid->FGGrid_OnRecordCancel)
            FParentGrid->FGGrid_OnRecordCancel(this, record);
    }
    // The charts were told of each changed cell through RecordValueCange, so both are built again
    // from the restored values.
    UpdateColumnChart();
    RebuildRowChart();
}

// ---- Cell validation ----

bool TKolvexCxTableView::ValidateCellContent(TKClass_Record* record, qint32 fieldIndex, const QString& value)
{
    // Checks one value and, if it is accepted, writes it to the record. The order is: read dates,
    // table check, grid handler, backup, write, follow-up changes, refresh. False is returned
    // before anything is written, with the reason in FValidInfo.
    const TKClass_FieldDefs* defs = FKolvexTable ? FKolvexTable->GetFieldDefs() : nullptr;
    TKClass_FieldDef* def = defs && fieldIndex >= 0 && fieldIndex < defs->Count() ? defs->GetFieldDef(fieldIndex) : nullptr;
    // A cell that cannot be edited returns true without writing, so that leaving its editor is not
    // blocked.
    if (!State_CanEditCell(record, fieldIndex) || !def)
        return true;
    FValidInfo->Clear();
    QString text = value;
    double cellDate = 0;
    const TVAL_VType type = FKolvexCxDataSource->ValidateTypeOfColumn(ViewColumnOfField(fieldIndex));
    if ((type == VPxDate || type == VPxDateTime || type == VPxTime) && !text.trimmed().isEmpty()) {
        double parsed = 0;
        if (KolvexCxParseCellDate(text, type, parsed)) {
            cellDate = parsed;
            // 0 is the day-zero date, an empty date; for a time of day it is midnight.
            if (parsed == 0 && type != VPxTime)
                text.clear();
            // Set only when the text could be read as a date. Unreadable text goes on with
            // cellDate 0 and is left to the checks below.
            FValidInfo->CheckDateControlText = false;
        }
    }
    QString editContent = text;
    FValidInfo->FieldIndex = fieldIndex;
    // PostImmediately sets this flag to store a value while the user is still typing; both checks
    // are skipped then, but the value is written all the same.
    if (!FIgnoreValidImmediateChange) {
        FKolvexTable->Edit_ValidateFieldContent(record, *FValidInfo, editContent);
        if (!FValidInfo->IsValid)
            return false;
    }
    // The table's check may put its own form of the content here; if that is empty, the text as
    // entered is used.
    if (editContent.isEmpty())
        editContent = text;
    if (!FIgnoreValidImmediateChange && FParentGrid && FParentGrid->FGGrid_OnCellValidate) {
        FParentGrid->FGGrid_OnCellValidate(this, record, fieldIndex, editContent, cellDate, *FValidInfo);
        if (!FValidInfo->IsValid)
            return false;
    }
    // Placed after the checks and before the first write: a refused value starts no edit, and the
    // backup still holds the old values.
    StartEdit(record);
    TKOwned<TKClass_IDList> calculated = TK_Kolvex::Create<TKClass_IDList>();
    TKOwned<TKClass_IDList> refreshFields = TK_Kolvex::Create<TKClass_IDList>();
    FKolvexTable->Edit_ContentFromControl(record, fieldIndex, calculated.get(), cellDate, editContent);
    // A new record stays new whatever is changed in it; others become updated.
    record->SetRecordState(record->RecordState() == trst_new ? trst_new : trst_update);
    QString message;
    FKolvexTable->Edit_FieldContentChanged(record, fieldIndex, message, calculated.get());
    if (!message.isEmpty()) {
        MsgBoxOK(message, MessageText(3876), mtInformation);
        // Emptied because the same variable goes to the handler next; otherwise this message could
        // be shown twice.
        message.clear();
    }
    if (FParentGrid && FParentGrid->FGGrid_OnFieldContentChanged)
        FParentGrid->FGGrid_OnFieldContentChanged(this, record, fieldIndex, calculated.get(), refreshFields.get(), message);
    // The handler names the fields whose choices depend on the value just written, and their
    // drop-down lists are filled again.
    for (qsizetype i = 0; i < refreshFields->Count(); ++i)
        RefreshDictionaryComboItems(record, qint32(refreshFields->GetID(i)));
    if (!message.isEmpty())
        MsgBoxOK(message, MessageText(3876), mtInformation);
    RecordValueCange(record, def, fieldIndex);
    FKolvexCxDataSource->RecordChanged(record);
    FFooter->update();
    return true;
}

// True means that the editor may be left, which includes cases where nothing had to be written. A
// refused value shows its message here and returns false.
bool TKolvexCxTableView::EditorValidate(QWidget* editor)
{
    if (!editor || !FKolvexCxDataSource)
        return true;
    const QString text = TKolvexCxItemDelegate::EditorText(editor);
    // Unchanged text is normally skipped. The exceptions are PostImmediately and a text editor
    // marked as modified, as DictionaryButtonClick does when the chosen text may equal the old
    // one.
    if (text == editor->property("kolvexInitialText").toString() && !FIgnoreValidImmediateChange) {
        auto* edit = qobject_cast<TKolvexGridTextEdit*>(editor);
        if (!edit || !edit->ModifiedAfterEnter())
            return true;   // unchanged: nothing to check or write
    }
    TKClass_Record* record = RecordOfViewRow(FMainBand->currentIndex().row());
    const qint32 fieldIndex = editor->property("kolvexFieldIndex").toInt();
    if (!record || fieldIndex == -1)
        return true;
    if (ValidateCellContent(record, fieldIndex, text)) {
        // The value is already in the record, so the write that normally follows when the editor
        // closes is switched off. Callers that keep the editor open or close it themselves must
        // switch it on again.
        FKolvexCxDataSource->SetSkipSetValue(true);
        return true;
    }
    // One message per failure: a report while the message timer runs shows nothing.
    if (!FSyntaxMessageTimer)
        ShowValidationMessage();
    return false;
}

void TKolvexCxTableView::PostImmediately(QWidget* editor)
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    // The cursor position is saved because storing the value refreshes the record's cell while the
    // user is still typing in it.
    const int cursor = line ? line->cursorPosition() : 0;
    FIgnoreValidImmediateChange = true;
    try {
        EditorValidate(editor);
    } catch (...) {
        // The flag must not survive an exception, or later values would be stored unchecked.
        FIgnoreValidImmediateChange = false;
        throw;
    }
    // The editor stays open, so writing is enabled again for what is typed next.
    FKolvexCxDataSource->SetSkipSetValue(false);
    FIgnoreValidImmediateChange = false;
    if (line)
        line->setCursorPosition(cursor);
}

void TKolvexCxTableView::ShowValidationMessage()
{
    // The box takes the focus from the editor, whose focus-out checks the value again: that
    // check must not open a second box over the first.
    if (FShowingValidationMessage)
        return;
    FShowingValidationMessage = true;
    const auto showing = qScopeGuard([this] { FShowingValidationMessage = false; });
    // Failures other than the standard kind are shown in the tree dialog, provided that service
    // exists; the rest use a message box.
    if (FValidInfo->LayerValidType != rt_standard) {
        if (IKolvexSep3Dialogs* dialogs = KolvexSep3Dialogs())
            dialogs->ShowSep3InputTreeDialog(*FValidInfo, FValidInfo->FieldLongName);
    } else {
        // The box opens 5 pixels right of and below the cell: a cell at 100, 40 that is 80 wide
        // and 20 high puts it at 185, 65. If the cell is not visible, the box is centred.
        const QRect cell = FocusedCellGlobalRect();
        if (cell.isEmpty())
            MsgBoxShow(FValidInfo->ErrorMessage, MessageText(1635), mtWarning, {mbOK}, 0, 0, -1, -1, ewpt_Center);
        else
            MsgBoxShow(FValidInfo->ErrorMessage, MessageText(1635), mtError, {mbOK}, 0, 0,
                       cell.x() + cell.width() + 5, cell.y() + cell.height() + 5, ewpt_TopLeft);
    }
    // Half a second is counted from the end of the message, and a timer still running is replaced.
    // Until it fires, EditorValidate refuses further values without a message.
    delete FSyntaxMessageTimer;
    FSyntaxMessageTimer = new QTimer(this);
    FSyntaxMessageTimer->setSingleShot(true);
    FSyntaxMessageTimer->setInterval(500);
    connect(FSyntaxMessageTimer, &QTimer::timeout, this, [this] {
        // The timer is inside its own signal here, so its deletion is deferred; the pointer is
        // cleared at once because it doubles as the "timer is running" flag.
        FSyntaxMessageTimer->deleteLater();
        FSyntaxMessageTimer = nullptr;
    });
    FSyntaxMessageTimer->start();
}

void TKolvexCxTableView::FocusInvalidCell(TKClass_Record* record, qint32 fieldIndex)
{
    // Moving the focus can run checks that overwrite FValidInfo, so the text is saved and put back
    // before it is shown.
    const QString message = FValidInfo->ErrorMessage;
    TKolvexCxTableView* view = FParentGrid ? FParentGrid->FocusedKolvexTableView() : this;
    if (view && view->FKolvexCxDataSource && record) {
        const qsizetype index = view->FKolvexCxDataSource->RecordIndexOf(record);
        if (index != -1)
            view->SetFocusedKolvexRecordIndex(qint32(index));
    }
    if (fieldIndex != -1)
        SetFocusedFieldIndex(fieldIndex);
    FValidInfo->ErrorMessage = message;
    ShowValidationMessage();
}

// ---- Record checks ----

bool TKolvexCxTableView::ValidateRecordContent(TKClass_Record* record)
{
    // Collects the fields the user can edit in this record and has only those checked, so an error
    // in a locked field does not block the post.
    if (!record)
        return true;
    FValidInfo->Clear();
    FValidInfo->LayerValidType = rt_standard;
    FValidInfo->InvalidClass = record;
    TKOwned<TKClass_IDList> fields = TK_Kolvex::Create<TKClass_IDList>();
    for (qsizetype i = 0; i < FFieldList->Count(); ++i) {
        const qint32 fieldIndex = qint32(FFieldList->GetID(i));
        if (State_CanEditCell(record, fieldIndex))
            fields->AddID(quint32(fieldIndex));
    }
    FKolvexTable->EDIT_ValidateRecordContent(record, fields.get(), *FValidInfo);
    if (!FValidInfo->IsValid)
        return false;
    if (FParentGrid && FParentGrid->FGGrid_OnRecordValidate) {
        // The handler starts with an empty result, and InvalidClass is set again afterwards
        // because clearing removed it.
        FValidInfo->Clear();
        FParentGrid->FGGrid_OnRecordValidate(this, record, fields.get(), *FValidInfo);
        FValidInfo->InvalidClass = record;
        return FValidInfo->IsValid;
    }
    return true;
}

bool TKolvexCxTableView::ValidateStaticField(TKClass_Record* record, qint32 fieldIndex)
{
    // A field that cannot be edited passes, since the user could not correct it.
    if (!State_CanEditCell(record, fieldIndex))
        return true;
    FValidInfo->Clear();
    FValidInfo->FieldIndex = fieldIndex;
    FKolvexTable->Edit_ValidateStaticFieldContent(record, *FValidInfo);
    return FValidInfo->IsValid;
}

bool TKolvexCxTableView::RecordHasErrors(TKClass_Record* record, qint32 fieldIndex)
{
    if (!FDataEditMode || !record)
        return false;
    // The single field goes first, so its error is the one left in FValidInfo. -1 skips this step.
    if (fieldIndex != -1 && !ValidateStaticField(record, fieldIndex))
        return true;
    return !ValidateRecordContent(record);
}

bool TKolvexCxTableView::ValidateRecordWithMessage(TKClass_Record* record, qint32 fieldIndex)
{
    if (RecordHasErrors(record, fieldIndex)) {
        // The field found by the check takes precedence; the field passed in is used only when the
        // check names none.
        FocusInvalidCell(record, FValidInfo->FieldIndex != -1 ? FValidInfo->FieldIndex : fieldIndex);
        return false;
    }
    return true;
}

void TKolvexCxTableView::ValidateStaticFieldWithMessage(TKClass_Record* record, qint32 fieldIndex)
{
    if (!ValidateStaticField(record, fieldIndex))
        FocusInvalidCell(record, fieldIndex);
}

// Checks the grid's focused view, which may be another one than this, and leaves the result in
// this view's FValidInfo, where ValidateWithMessage reads it. Outside data edit mode there is
// nothing to check.
bool TKolvexCxTableView::CheckValidation(TKolvexCxValidationOptions options)
{
    FValidInfo->Clear();
    if (!FDataEditMode)
        return true;
    TKolvexCxTableView* view = FParentGrid ? FParentGrid->FocusedKolvexTableView() : this;
    if (!view)
        view = this;
    TKClass_Record* record = view->RecordOfViewRow(view->FMainBand->currentIndex().row());
    if (record) {
        const qint32 fieldIndex = view->FieldIndexOfViewColumn(view->FMainBand->currentIndex().column());
        FValidInfo->FieldIndex = fieldIndex;
        FValidInfo->InvalidClass = record;
        if (QWidget* editor = view->ActiveEditor()) {
            const QString text = TKolvexCxItemDelegate::EditorText(editor);
            // Text not yet taken from the editor is checked first, then written by leaving the
            // editor, so that the record check below sees the new value.
            if (text != editor->property("kolvexInitialText").toString()) {
                QString content = text;
                FKolvexTable->Edit_ValidateFieldContent(record, *FValidInfo, content);
                if (!FValidInfo->IsValid)
                    return false;
                if (FParentGrid && FParentGrid->FGGrid_OnCellValidate) {
                    FParentGrid->FGGrid_OnCellValidate(this, record, fieldIndex, content, 0, *FValidInfo);
                    if (!FValidInfo->IsValid)
                        return false;
                }
                if (!view->LeaveEditorIfValid())
                    return false;
            }
        }
        if (view->RecordHasErrors(record, fieldIndex)) {
            // The other view recorded the failure in its own FValidInfo; it is copied so the
            // caller finds it here.
            if (view != this)
                *FValidInfo = *view->FValidInfo;
            return false;
        }
    }
    if (options & kcxv_ValidAllRecords) {
        FValidInfo->Clear();
        for (int row = 0; row < view->ViewRowCount(); ++row) {
            TKClass_Record* other = view->RecordOfViewRow(row);
            // Rows without a record, such as group rows, are passed over, and so is the focused
            // record, which was checked above.
            if (!other || other == record)
                continue;
            if (!view->ValidateRecordContent(other)) {
                if (view != this)
                    *FValidInfo = *view->FValidInfo;
                // Names the failing record, so that FocusInvalidCell can move the focus to it.
                FValidInfo->InvalidClass = other;
                return false;
            }
        }
    }
    return true;
}

bool TKolvexCxTableView::ValidateWithMessage(TKolvexCxValidationOptions options)
{
    if (!CheckValidation(options)) {
        FocusInvalidCell(static_cast<TKClass_Record*>(FValidInfo->InvalidClass), FValidInfo->FieldIndex);
        return false;
    }
    if (options & kcxv_ValidShowOKMessage)
        MsgBoxResOK(1642, 1635, mtInformation);
    return true;
}

void TKolvexCxTableView::RefreshDictionaryComboItems(TKClass_Record* record, qint32 fieldIndex)
{
    if (!FParentGrid || !FParentGrid->FGGrid_OnDictionaryRestriction || !FKolvexCxDataSource)
        return;
    const int column = ViewColumnOfField(fieldIndex);
    // Only dictionary drop-down columns have a list to fill again.
    if (column < 0 || FKolvexCxDataSource->ValidateTypeOfColumn(column) != VDictComboV)
        return;
    TKClass_FieldDef* def = FKolvexCxDataSource->FieldDefOfColumn(column);
    auto* options = def ? dynamic_cast<TKClass_FieldValidate*>(def->ValidateOptions()) : nullptr;
    QString className;
    QString groupName;
    // The handler supplies the class that limits the choices; if it returns false, the present
    // list stays.
    if (!options || !FParentGrid->FGGrid_OnDictionaryRestriction(this, record, fieldIndex, className, groupName))
        return;
    const QStringList longs = KolvexGridDefaultLongs(def->Field_Dic(), className, dicblo_AddEmptyEntry);
    options->LookupItems().Clear();
    for (const QString& text : longs)
        options->LookupItems().Add(text);
    // An editor that is already open on this field holds its own copy of the items and must be
    // filled separately.
    if (auto* combo = qobject_cast<QComboBox*>(ActiveEditor()); combo && combo->property("kolvexFieldIndex").toInt() == fieldIndex) {
        const QString current = combo->currentText();
        combo->clear();
        combo->addItems(longs);
        // The previous choice is kept if it is still offered; otherwise findText gives -1, which
        // becomes 0, the first entry.
        combo->setCurrentIndex(std::max(0, combo->findText(current)));
    }
}

// ---- Keyboard ----

void TKolvexCxTableView::MoveFocusedCell(bool forward)
{
    if (!FKolvexCxDataSource)
        return;
    QList<int> columns;   // visible columns, fixed band first
    for (int column = 0; column < ViewModel()->columnCount(); ++column) {
        if (!FFixedBand->isColumnHidden(column) && FFixedBand->isVisibleTo(this))
            columns.append(column);
    }
    for (int column = 0; column < ViewModel()->columnCount(); ++column) {
        if (!FMainBand->isColumnHidden(column))
            columns.append(column);
    }
    if (columns.isEmpty() || ViewRowCount() == 0)
        return;
    const QModelIndex current = FMainBand->currentIndex();
    int row = current.isValid() ? current.row() : 0;
    // Without a current cell the position starts at -1, so a step forward lands on the first
    // column of row 0.
    qsizetype position = current.isValid() ? columns.indexOf(current.column()) : -1;
    position += forward ? 1 : -1;
    // With four columns, a step forward from position 3 gives 4, which wraps to position 0 of the
    // next row; a step back from 0 wraps to position 3 of the row above.
    if (position >= columns.size()) {
        position = 0;
        ++row;
    } else if (position < 0) {
        position = columns.size() - 1;
        --row;
    }
    // The focus does not wrap from the last row to the first or back; it stays where it is.
    if (row < 0 || row >= ViewRowCount())
        return;
    const QModelIndex target = ViewModel()->index(row, columns.at(position));
    FMainBand->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (TKolvexCxBandView* band = BandOfField(FieldIndexOfViewColumn(target.column()))) {
        band->scrollTo(target);
        if (isVisible())
            band->setFocus();
    }
}

bool TKolvexCxTableView::HandleKey(QKeyEvent* event, qint32 fieldIndex, QWidget* editor)
{
    Q_UNUSED(fieldIndex);
    // Keys of the numeric keypad count like the normal ones. The comparisons below are exact, so
    // Ctrl+Shift matches none of the three.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool none = modifiers == Qt::NoModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    const bool ctrl = modifiers == Qt::ControlModifier;
    const int key = event->key();
    const QModelIndex current = FMainBand->currentIndex();

    // First and last visible items, fixed band first.
    int firstColumn = -1;
    int lastColumn = -1;
    for (int column = 0; column < ViewModel()->columnCount(); ++column) {
        if (!FFixedBand->isColumnHidden(column) && FFixedBand->isVisibleTo(this)) {
            if (firstColumn < 0)
                firstColumn = column;
        }
    }
    for (int column = 0; column < ViewModel()->columnCount(); ++column) {
        if (!FMainBand->isColumnHidden(column)) {
            if (firstColumn < 0)
                firstColumn = column;
            lastColumn = column;
        }
    }
    // When the main band shows no column, the last column of the fixed band is the end of the row.
    if (lastColumn < 0) {
        for (int column = 0; column < ViewModel()->columnCount(); ++column) {
            if (!FFixedBand->isColumnHidden(column))
                lastColumn = column;
        }
    }

    if (key == Qt::Key_Tab && none) {
        // Tab in the last cell of the last row appends a record in data edit mode. The key is
        // swallowed in either mode, so the focus does not leave the view.
        if (current.isValid() && current.column() == lastColumn && current.row() >= ViewRowCount() - 1) {
            if (editor && !LeaveEditorIfValid())
                return true;
            if (FDataEditMode)
                InsertNewRecord(true);   // Down on the last row
            return true;
        }
        // False leaves the ordinary Tab step to the caller.
        return false;
    }
    if ((key == Qt::Key_Backtab && (none || shift)) || (key == Qt::Key_Tab && shift)) {
        // In the first cell of the first row the key is swallowed without a move.
        if (!current.isValid() || (current.column() == firstColumn && current.row() == 0))
            return true;   // nowhere to go
        if (key == Qt::Key_Tab) {
            if (editor && !LeaveEditorIfValid())
                return true;
            MoveFocusedCell(false);
            return true;
        }
        return false;
    }
    // Here and for Ctrl+Home, a refused editor value keeps the focus in place, but the key still
    // counts as handled.
    if (key == Qt::Key_End && ctrl) {
        if (!editor || LeaveEditorIfValid())
            GotoRecordRow(ViewRowCount() - 1);
        return true;
    }
    if (key == Qt::Key_Home && ctrl) {
        if (!editor || LeaveEditorIfValid())
            GotoRecordRow(0);
        return true;
    }
    if (key == Qt::Key_Insert && none) {
        // Set before the call, because BeforeInsert uses it to tell this insert from an append;
        // cleared here if no insert is attempted.
        FInsertingRecord = true;
        if (FDataEditMode && FAllowRecordOperations)
            InsertNewRecord(false);
        else
            FInsertingRecord = false;
        return true;
    }
    if (key == Qt::Key_Delete && ctrl) {
        DeleteRecords();
        return true;
    }
    if (key == Qt::Key_A && ctrl) {
        SelectAllRows();
        return true;
    }
    if (key == Qt::Key_D && ctrl) {
        DuplicateFocusedRecord();
        return true;
    }
    if (key == Qt::Key_F3 && none) {
        ValidateWithMessage(kcxv_ValidShowOKMessage);
        return true;
    }
    const int longHelpKey = TKolvexCxTableView_Editing_impl::QtKeyOfVirtualKey(LongHelpShortCut());
    // A shortcut code without a matching Qt key gives 0 and disables this key.
    if (ctrl && longHelpKey && key == longHelpKey) {
        ShowLongHelp();
        return true;
    }
    return false;
}

// ---- Editor buttons ----

bool TKolvexCxTableView::GetEditorContext(TKClass_Record*& record, qint32& fieldIndex, TKClass_FieldDef*& fieldDef) const
{
    // The outputs are cleared first, so they are defined even when the method fails. After a false
    // result they may be partly filled and must not be used.
    record = nullptr;
    fieldIndex = -1;
    fieldDef = nullptr;
    if (!FDataEditMode || !FKolvexCxDataSource)
        return false;
    const QModelIndex current = FMainBand->currentIndex();
    fieldIndex = FieldIndexOfViewColumn(current.column());
    record = RecordOfViewRow(current.row());
    fieldDef = FKolvexCxDataSource->FieldDefOfColumn(current.column());
    return fieldIndex >= 0 && record && fieldDef;
}

void TKolvexCxTableView::PostEditorValue(QWidget* editor)
{
    // The value is in the record already: the editor closes without writing it again.
    FKolvexCxDataSource->SetSkipSetValue(true);
    editor->setProperty("kolvexInitialText", TKolvexCxItemDelegate::EditorText(editor));
    // The editor is closed only by the band that holds it; if it has been closed meanwhile,
    // nothing happens.
    if (FMainBand->ActiveEditor() == editor)
        FMainBand->CloseActiveEditor(false);
    else if (FFixedBand->ActiveEditor() == editor)
        FFixedBand->CloseActiveEditor(false);
    FKolvexCxDataSource->SetSkipSetValue(false);
}

void TKolvexCxTableView::DictionaryButtonClick(QWidget* editor)
{
    TKClass_Record* record;
    qint32 fieldIndex;
    TKClass_FieldDef* def;
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit || !GetEditorContext(record, fieldIndex, def) || !def->DICT_GetDictionary())
        return;
    IKolvexDictionaryEditQuery* query = KolvexDictionaryEditQuery();
    if (!query)
        return;
    TKolvexDictEditQuery helper;
    helper.EditText = edit->text();
    // The query gets the start of the selection, or the cursor position with a length of 0 when
    // nothing is selected.
    helper.EditSelStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    helper.EditSelLength = int(edit->selectedText().size());
    helper.InpFldType = quint8(def->DictionaryInputType());
    helper.IsSEPCombat = false;
    helper.SEPDefWB = 0;
    if (FParentGrid && FParentGrid->FGGrid_OnDictionaryRestriction) {
        QString className;
        QString groupName;
        if (FParentGrid->FGGrid_OnDictionaryRestriction(this, record, fieldIndex, className, groupName))
            helper.IClass = className;
    }
    helper.FieldData = record->GetValue(fieldIndex);
    helper.SIDOptions = sido_TranslateResultToLong;
    helper.QK_MultiChanged = false;
    // When the query is not confirmed, neither the editor nor the record changes.
    if (!query->EDIT_QueryDict(def->Field_Dic(), helper))
        return;
    // There are two outcomes. A changed multiple selection is written straight to the record from
    // FieldData and the editor closes; a plain choice only changes the editor's text, which is
    // validated like typed input when the editor is left.
    if (helper.QK_MultiChanged) {
        // The backup has to come before SetValue, so that CancelEdit can take the choice back.
        StartEdit(record);
        record->SetValue(fieldIndex, helper.FieldData);
        record->SetRecordState(trst_update);
        const bool readOnly = edit->isReadOnly();
        edit->setReadOnly(false);
        edit->setText(helper.EditText);
        edit->setReadOnly(readOnly);
        PostEditorValue(editor);
        FKolvexCxDataSource->RecordChanged(record);
        return;
    }
    const bool readOnly = edit->isReadOnly();
    edit->setReadOnly(false);
    edit->setText(helper.EditText);
    edit->setReadOnly(readOnly);
    // Marks the text as modified so that EditorValidate checks it even if it equals the starting
    // text.
    if (auto* gridEdit = qobject_cast<TKolvexGridTextEdit*>(edit))
        gridEdit->SetModifiedAfterEnter(true);
    edit->setSelection(helper.EditSelStart, helper.EditSelLength);
}

void TKolvexCxTableView::LinkButtonClick(QWidget* editor)
{
    TKClass_Record* record;
    qint32 fieldIndex;
    TKClass_FieldDef* def;
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit || !GetEditorContext(record, fieldIndex, def) || !FParentGrid || !FParentGrid->FGGrid_OnDefineLink)
        return;
    // The column clicked decides the pair of fields: INVIDT stores the link in INVID and INVIDT,
    // other columns in LNKINVID and LNKINVIDT. The handler is told which kind is wanted.
    const bool parentLink = def->IsField(QStringLiteral("INVIDT"));
    QString id;
    QString idText;
    if (!FParentGrid->FGGrid_OnDefineLink(this, parentLink ? ldt_Parent : ldt_Child, id, idText))
        return;
    StartEdit(record);
    record->SetValueByFieldName(parentLink ? QStringLiteral("INVID") : QStringLiteral("LNKINVID"), id);
    record->SetValueByFieldName(parentLink ? QStringLiteral("INVIDT") : QStringLiteral("LNKINVIDT"), idText);
    record->SetRecordState(trst_update);
    const bool readOnly = edit->isReadOnly();
    edit->setReadOnly(false);
    edit->setText(idText);
    edit->setReadOnly(readOnly);
    PostEditorValue(editor);
    FKolvexCxDataSource->RecordChanged(record);
}

void TKolvexCxTableView::UserButtonClick(QWidget* editor)
{
    TKClass_Record* record;
    qint32 fieldIndex;
    TKClass_FieldDef* def;
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit || !GetEditorContext(record, fieldIndex, def) || !FParentGrid || !FParentGrid->FGGrid_OnUserBtnContent)
        return;
    // The handler starts from the stored value, not from text typed into the editor, and may
    // replace it. If it returns false, nothing is written.
    QString content = record->GetValue(fieldIndex);
    if (!FParentGrid->FGGrid_OnUserBtnContent(this, record, fieldIndex, content))
        return;
    StartEdit(record);
    record->SetValue(fieldIndex, content);
    record->SetRecordState(trst_update);
    edit->setText(content);
    edit->setFocus();
    PostEditorValue(editor);
    FKolvexCxDataSource->RecordChanged(record);
}

void TKolvexCxTableView::ShowSEP3Tree(QWidget* editor)
{
    TKClass_Record* record;
    qint32 fieldIndex;
    TKClass_FieldDef* def;
    if (!GetEditorContext(record, fieldIndex, def))
        return;
    QString text = TKolvexCxItemDelegate::EditorText(editor);
    // Trailing blanks are cut, so text made up of blanks counts as empty and leads to the message
    // below.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    IKolvexSep3Dialogs* dialogs = KolvexSep3Dialogs();
    // The tree needs text, a SEP3 dictionary and the dialog service; if one of them is missing,
    // the information message appears instead.
    if (!text.isEmpty() && KolvexGridIsSEP3(def->Field_Dic()) && dialogs)
        dialogs->ShowSep3TextTreeDialog(def->Field_Dic(), text);
    else
        MsgBoxResOK(4049, 4048, mtInformation);
}

// ---- Help texts ----

void TKolvexCxTableView::ShowLongHelp()
{
    const TKClass_FieldDef* def = FocusedField();
    if (!FGridMask || !def)
        return;
    QString shortHelp;
    QString longHelp;
    if (!FGridMask->FindItem_Edit(def->Field_Name(), shortHelp, longHelp) || longHelp.isEmpty())
        return;
    // The unit macros in the text are resolved for the view's display units: 2 for imperial, 1
    // otherwise.
    MsgBoxOK(ResolveDuMacro(longHelp, FDisplayUnitType == tuc_imperial ? 2 : 1), def->Field_Long(), mtInformation);
}

QString TKolvexCxTableView::GetShortHelp() const
{
    const TKClass_FieldDef* def = FocusedField();
    if (!FGridMask || !def)
        return {};
    QString shortHelp;
    QString longHelp;
    if (!FGridMask->FindItem_Edit(def->Field_Name(), shortHelp, longHelp) || shortHelp.isEmpty())
        return {};
    // A found text is returned with a leading blank, while a missing one gives an empty string, so
    // callers can test for emptiness.
    return u' ' + ResolveDuMacro(shortHelp, FDisplayUnitType == tuc_imperial ? 2 : 1);
}
