/*
 * Holds a table's records as an ordered list and offers searches, bulk edits, selections, change
 * tracking and transfers to and from database record sets on it. Searches and filters walk the
 * list linearly and reach field contents through the records, so a position is valid only until a
 * record is inserted or deleted. Change tracking compares the live records with FRecordIDs, a
 * sorted snapshot of record IDs taken by RecordIDs_Create, and combines that with each record's
 * state. The snapshot must therefore be taken after loading and before editing. The two sample
 * transfers do not create records: they fill existing ones, found through indexes the caller
 * supplies.
 */
#include "tables/TK_TableData.h"

#include "core/collections/TStringList.h"
#include "db/commands/KDO_CommandObjects.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberParsing.h"
#include "tables/TK_MesValueExtension.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>

#include <algorithm>

namespace TK_TableData_impl {
namespace {

// The pending window messages, so that the action window's cancel button stays usable.
bool ProcessPendingAndCancelled()
{
    // Events are handled before the flag is read, so a cancel click still waiting in the queue
    // counts in this same pass. Other event handlers can also run here, in the middle of a
    // transfer.
    QCoreApplication::processEvents();
    return KolvexInteraction().ActionCancelled();
}

// True when a is not later than b, so earlier dates pass as well as equal ones. The negated
// comparison also lets a NaN on either side pass.
bool SameDate(double a, double b)
{
    return !(a > b);
}

}  // namespace
}  // namespace TK_TableData_impl

namespace TDImpl = TK_TableData_impl;

void TKClass_TableData::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Record>());
}

// With the snapshot empty, no record ID counts as known: until RecordIDs_Create runs, a record in
// state trst_update is reported as inserted, and nothing is reported as deleted.
void TKClass_TableData::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FRecordIDs.clear();
    DuplRecIDsLoaded = false;
    WasUpdateC = false;
    WasDeleted = false;
}

// Takes over the ID snapshot and the duplicate flag, so the copy can tell inserted, updated and
// deleted records as the source does. WasUpdateC and WasDeleted are not copied here. A source of
// another class leaves these fields as they are.
void TKClass_TableData::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* data = dynamic_cast<const TKClass_TableData*>(source)) {
        DuplRecIDsLoaded = data->DuplRecIDsLoaded;
        FRecordIDs = data->FRecordIDs;
    }
}

void TKClass_TableData::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Record>();
}

// The bounds-checked access: any index outside 0 to Count() - 1 gives nullptr. Searches that
// return -1 for no hit can pass their result straight in.
TKClass_Record* TKClass_TableData::FindRecord(qsizetype index) const
{
    return index >= 0 && index < Count() ? Record(index) : nullptr;
}

// ---- Record list ----

TKOwned<TKClass_Record> TKClass_TableData::NewRecord()
{
    return TK_Kolvex::CreateChild<TKClass_Record>(this);
}

// The record is created with this table data as its parent but is not put into the list; the
// caller owns it and Count() does not change.
TKOwned<TKClass_Record> TKClass_TableData::CreateDetachedRecord()
{
    return NewRecord();
}

TKClass_Record* TKClass_TableData::AppendRecord()
{
    TKOwned<TKClass_Record> record = NewRecord();
    TKClass_Record* result = record.get();
    Insert(record.release());
    return result;
}

// The ID is taken as given, with no check for duplicates. Without updated the record keeps the
// state it was created with, so change tracking does not see it as inserted.
TKClass_Record* TKClass_TableData::AppendRecord(qint32 recordID, bool updated)
{
    TKClass_Record* record = AppendRecord();
    record->RecordID = recordID;
    if (updated)
        record->SetRecordState(trst_update);
    return record;
}

TKClass_Record* TKClass_TableData::InsertRecord(qsizetype position)
{
    TKOwned<TKClass_Record> record = NewRecord();
    TKClass_Record* result = record.get();
    // The local owner lets go only after AtInsert has returned; from then on the list alone holds
    // the record and the returned pointer is just a reference to it.
    AtInsert(position, record.get());
    (void)record.release();
    return result;
}

void TKClass_TableData::DeleteRecord(qsizetype position)
{
    AtFree(position);
}

// Records borrowed from another table, as in a selection result, are only let go, because their
// owner still uses them. Owned records are freed.
void TKClass_TableData::ClearRecords()
{
    if (FBorrowsRecords)
        ReleaseRecords();
    else
        FreeAll();
}

void TKClass_TableData::AppendRecords(const TKClass_TableData* source)
{
    // Appending a table to itself has to be refused: the loop reads Count() on every pass, so each
    // appended record would move the end further away and it would not finish.
    if (!source || source == this)
        return;
    for (qsizetype i = 0; i < source->Count(); ++i)
        AppendRecord()->AssignClass(source->Record(i));
}

// Works like the overload without a tag, and marks each copy with tag so that the appended records
// can be told from the ones already there.
void TKClass_TableData::AppendRecords(const TKClass_TableData* source, TK_Kolvex* tag)
{
    if (!source || source == this)
        return;
    for (qsizetype i = 0; i < source->Count(); ++i) {
        TKClass_Record* record = AppendRecord();
        record->AssignClass(source->Record(i));
        // Set after AssignClass, so that nothing the assignment does to the record can replace the
        // tag.
        record->KolvexTag = tag;
    }
}

// Accepts a record set itself or a read or execute command that carries one. The old records go
// first, so a null source, another class or a command without records leaves the table empty.
void TKClass_TableData::ConvertFromObject(TKBaseObject* source)
{
    ClearRecords();
    const TKDO_DF_DataRecords* records = dynamic_cast<TKDO_DF_DataRecords*>(source);
    if (!records) {
        if (auto* command = dynamic_cast<TKDO_DF_ReadCommand*>(source))
            records = command->DataRecords.get();
        else if (auto* execute = dynamic_cast<TKDO_DF_ExecuteCommand*>(source))
            records = execute->DataRecords.get();
    }
    if (!records)
        return;
    for (qsizetype i = 0; i < records->Count(); ++i)
        AppendRecord()->ConvertFromObject(records->Record(i));
}

// ---- Searches ----

qsizetype TKClass_TableData::FindRecordIndexByFieldValue(qint32 fieldIndex, const QString& text) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Record(i)->GetValueView(fieldIndex) == QStringView(text))
            return i;
    }
    return -1;
}

// A miss gives index -1, which FindRecord turns into nullptr.
TKClass_Record* TKClass_TableData::FindRecordByFieldValue(qint32 fieldIndex, const QString& text) const
{
    return FindRecord(FindRecordIndexByFieldValue(fieldIndex, text));
}

// Differs from FindRecordIndexByFieldValue only in ignoring case: "ab1" finds "AB1".
qsizetype TKClass_TableData::FindRecordIndexBySameFieldValue(qint32 fieldIndex, const QString& text) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Record(i)->GetValueView(fieldIndex).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Compares the values as numbers and without tolerance, so differently written texts match when
// they read as the same double, while a value off by a rounding error does not.
TKClass_Record* TKClass_TableData::FindRecordByFieldValue(qint32 fieldIndex, double number) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Record(i)->GetValueReal(fieldIndex) == number)
            return Record(i);
    }
    return nullptr;
}

// Searches an inclusive row range; note that the end comes before the start in the parameters. A
// negative or too large endRow means the last record and a negative startRow the first: with 10
// records, endRow 99 and startRow -1 search rows 0 to 9. A start behind the end finds nothing.
TKClass_Record* TKClass_TableData::FindRecordByFieldValue(qint32 fieldIndex, const QString& text, qsizetype endRow,
                                                          qsizetype startRow) const
{
    const qsizetype first = startRow < 0 ? 0 : startRow;
    const qsizetype last = endRow < 0 || endRow >= Count() ? Count() - 1 : endRow;
    for (qsizetype i = first; i <= last; ++i) {
        if (Record(i)->GetValueView(fieldIndex) == QStringView(text))
            return Record(i);
    }
    return nullptr;
}

TKClass_Record* TKClass_TableData::FindSelectedRecordByFieldValue(qint32 fieldIndex, const QString& text) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_Record* record = Record(i);
        if (record->RecordSelected && record->GetValueView(fieldIndex) == QStringView(text))
            return record;
    }
    return nullptr;
}

// Walks from the end and returns the first record met whose date is not later than the given one.
// That is the nearest earlier date only if the records are in ascending date order: for days 10,
// 20 and 30, a search for 25 gives the record of day 20.
TKClass_Record* TKClass_TableData::FindRecordByOrBeforeDate(qint32 fieldIndex, double date) const
{
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        if (TDImpl::SameDate(Record(i)->GetValueDate(fieldIndex), date))
            return Record(i);
    }
    return nullptr;
}

qsizetype TKClass_TableData::CountThisFieldValue(qint32 fieldIndex, const QString& text) const
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Record(i)->GetValueView(fieldIndex) == QStringView(text))
            ++count;
    }
    return count;
}

// Widens the range passed in instead of setting it, so the caller must initialise both values; an
// empty table leaves them alone. Only the first record is compared with minimum and only the last
// with maximum, which relies on records sorted in ascending order of this field. With a start
// range of 5 to 5 and the values 2, 4, 9 the result is 2 to 9.
void TKClass_TableData::GetMinMaxValue(qint32 fieldIndex, double& minimum, double& maximum) const
{
    if (Count() == 0)
        return;
    const double first = Record(0)->GetValueReal(fieldIndex);
    if (!(first >= minimum))
        minimum = first;
    const double last = Record(Count() - 1)->GetValueReal(fieldIndex);
    if (last > maximum)
        maximum = last;
}

qsizetype TKClass_TableData::GetMaxFieldContentLength(qint32 fieldIndex) const
{
    qsizetype longest = 0;
    for (qsizetype i = 0; i < Count(); ++i)
        longest = std::max(longest, Record(i)->GetValueLength(fieldIndex));
    return longest;
}

bool TKClass_TableData::HasUsedMesINV() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Record(i)->UsedINV == uit_Mes)
            return true;
    }
    return false;
}

// ---- Bulk edits and filters ----

void TKClass_TableData::SetFieldContent(qint32 fieldIndex, const QString& text)
{
    for (qsizetype i = 0; i < Count(); ++i)
        Record(i)->SetValue(fieldIndex, text);
}

void TKClass_TableData::SelectAll()
{
    for (qsizetype i = 0; i < Count(); ++i)
        Record(i)->RecordSelected = true;
}

void TKClass_TableData::UnSelectAll()
{
    for (qsizetype i = 0; i < Count(); ++i)
        Record(i)->RecordSelected = false;
}

qsizetype TKClass_TableData::SelectedCount() const
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < Count(); ++i)
        count += Record(i)->RecordSelected ? 1 : 0;
    return count;
}

// Resets the record states only. The ID snapshot stays, so records deleted since it was taken are
// still reported by RecordIDs_HasDeletedRecords.
void TKClass_TableData::ResetUpdateFlags()
{
    for (qsizetype i = 0; i < Count(); ++i)
        Record(i)->SetRecordState(trst_read);
}

void TKClass_TableData::DeleteRecordsByFieldValue(qint32 fieldIndex, const QString& text)
{
    // Runs backwards because a deletion moves the following records down; going forwards, the
    // record after each deleted one would be skipped.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        if (Record(i)->GetValueView(fieldIndex).compare(text, Qt::CaseInsensitive) == 0)
            DeleteRecord(i);
    }
}

namespace TK_TableData_impl {
namespace {

// Collects the distinct texts of one field once, so that the filters below need one hash lookup
// per record and not a search through the other table. Lookups are exact, including case.
QSet<QString> ContentSet(const TKClass_TableData* data, qint32 fieldIndex)
{
    QSet<QString> set;
    for (qsizetype i = 0; i < data->Count(); ++i)
        set.insert(data->Record(i)->GetValue(fieldIndex));
    return set;
}

}  // namespace
}  // namespace TK_TableData_impl

// Keeps the records whose field text also occurs in the other table and deletes the rest. With A,
// B, C here and B, D there, only B stays.
void TKClass_TableData::RemoveRecordsByContent(const TKClass_TableData* other, qint32 fieldIndex,
                                               qint32 otherFieldIndex)
{
    // A missing table or an unknown field (-1) means no filtering. An existing but empty other
    // table does filter, and removes every record.
    if (!other || fieldIndex == -1 || otherFieldIndex == -1)
        return;
    const QSet<QString> content = TDImpl::ContentSet(other, otherFieldIndex);
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        if (!content.contains(Record(i)->GetValue(fieldIndex)))
            DeleteRecord(i);
    }
}

// Applies the same test as RemoveRecordsByContent but only clears selection marks. It selects
// nothing, so successive calls with different tables narrow a selection down.
void TKClass_TableData::UnselectRecordsByContent(const TKClass_TableData* other, qint32 fieldIndex,
                                                 qint32 otherFieldIndex)
{
    if (!other || fieldIndex == -1 || otherFieldIndex == -1)
        return;
    const QSet<QString> content = TDImpl::ContentSet(other, otherFieldIndex);
    for (qsizetype i = 0; i < Count(); ++i) {
        if (!content.contains(Record(i)->GetValue(fieldIndex)))
            Record(i)->RecordSelected = false;
    }
}

// ---- Lists ----

qsizetype TKClass_TableData::GetFieldContentList(qint32 fieldIndex, TStringList& list, qsizetype endRow,
                                                 qsizetype startRow, TFieldContentListOptionsTD options) const
{
    const qsizetype first = startRow < 0 ? 0 : startRow;
    // In an empty table this gives -1, so the loop below does not run.
    const qsizetype last = endRow < 0 || endRow >= Count() ? Count() - 1 : endRow;
    qsizetype added = 0;
    list.BeginUpdate();
    for (qsizetype i = first; i <= last; ++i) {
        QString text = Record(i)->GetValue(fieldIndex);
        // Trimming comes before the other two tests, so a text of blanks counts as empty and "A "
        // as a duplicate of "A" only when tfclo_trim is set.
        if (options.testFlag(tfclo_trim))
            text = text.trimmed();
        if (options.testFlag(tfclo_ignoreempty) && text.isEmpty())
            continue;
        // Looks through the whole list, including entries the caller had in it before the call.
        // Those suppress a text too, but are not counted in the result.
        if (options.testFlag(tfclo_distinct) && list.IndexOf(text) >= 0)
            continue;
        list.Add(text);
        ++added;
    }
    list.EndUpdate();
    return added;
}

// Returns the number of selected records, not the number of texts added: three selected records
// with the same text and distinct set add one entry and return 3.
qsizetype TKClass_TableData::GetSelectedFieldContentList(qint32 fieldIndex, TStringList& list, bool distinct) const
{
    qsizetype selected = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_Record* record = Record(i);
        if (!record->RecordSelected)
            continue;
        ++selected;
        const QString text = record->GetValue(fieldIndex);
        if (!distinct || list.IndexOf(text) < 0)
            list.Add(text);
    }
    return selected;
}

// No record is skipped, so the n-th number in the comma-separated text belongs to the n-th record.
QString TKClass_TableData::GetRealContentList(qint32 fieldIndex, qint32 decimals) const
{
    QStringList texts;
    texts.reserve(Count());
    for (qsizetype i = 0; i < Count(); ++i)
        texts.append(RecordGeneralFloatText(Record(i)->GetValueReal(fieldIndex, decimals)));
    return texts.join(u',');
}

// Returns 0 only for an empty table. Otherwise the result is one above the largest ID and at least
// 1, since the maximum starts at 0. Gaps are not reused: 0, 1, 5 gives 6.
qint32 TKClass_TableData::LAYER_GetFreeLayerID(qint32 layerIDField) const
{
    if (Count() == 0)
        return 0;
    qint32 largest = 0;
    for (qsizetype i = 0; i < Count(); ++i)
        largest = std::max(largest, Record(i)->GetValueInt(layerIDField));
    return largest + 1;
}

// Numbers within one layer: counters 0 and 1 of the layer give 2, and a layer without records
// starts at 0.
qint32 TKClass_TableData::LAYER_GetFreeLayerCntr(qint32 layerID, qint32 layerIDField, qint32 counterField) const
{
    bool found = false;
    qint32 largest = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_Record* record = Record(i);
        if (record->GetValueInt(layerIDField) != layerID)
            continue;
        const qint32 counter = record->GetValueInt(counterField);
        // The first counter found is taken as it is and not compared with the initial 0, hence the
        // found flag.
        largest = found ? std::max(largest, counter) : counter;
        found = true;
    }
    return found ? largest + 1 : 0;
}

// ---- Change tracking ----

void TKClass_TableData::RecordIDs_Create()
{
    FRecordIDs.clear();
    FRecordIDs.reserve(size_t(Count()));
    for (qsizetype i = 0; i < Count(); ++i)
        FRecordIDs.push_back(Record(i)->RecordID);
    std::sort(FRecordIDs.begin(), FRecordIDs.end());
    FRecordIDs.erase(std::unique(FRecordIDs.begin(), FRecordIDs.end()), FRecordIDs.end());
    // Fewer distinct IDs than records means at least one duplicate: IDs 1, 2, 2 leave two entries
    // for three records. The IDs then cannot identify records, so all are renumbered from 1 in
    // list order and the snapshot stays empty, with DuplRecIDsLoaded recording that this happened.
    if (qsizetype(FRecordIDs.size()) < Count()) {
        DuplRecIDsLoaded = true;
        FRecordIDs.clear();
        RecordIDs_RecountIDs();
    }
}

void TKClass_TableData::RecordIDs_RecountIDs()
{
    for (qsizetype i = 0; i < Count(); ++i)
        Record(i)->RecordID = qint32(i + 1);
}

// Finds the lowest gap in the current IDs, not in the snapshot: 1, 2, 4 gives 3, and an empty
// table gives 1. The ID of a deleted record can thus be given out again. The ID is not reserved,
// so a second call before it is assigned returns the same one.
qint32 TKClass_TableData::RecordIDs_GetFreeRecordID() const
{
    std::vector<qint32> ids;
    ids.reserve(size_t(Count()));
    for (qsizetype i = 0; i < Count(); ++i)
        ids.push_back(Record(i)->RecordID);
    std::sort(ids.begin(), ids.end());
    qint32 candidate = 0;
    for (const qint32 id : ids) {
        if (id > candidate + 1)
            break;
        candidate = id;
    }
    return candidate + 1;
}

// Asks the records now in the list, while RecordIDs_RecordIdInList asks the snapshot; a deleted
// record can be in the second and not in the first.
bool TKClass_TableData::RecordIDs_RecordExists(qint32 recordID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Record(i)->RecordID == recordID)
            return true;
    }
    return false;
}

bool TKClass_TableData::RecordIDs_RecordIdInList(qint32 recordID) const
{
    return std::binary_search(FRecordIDs.begin(), FRecordIDs.end(), recordID);
}

// A changed record is an insertion when its ID is not in the snapshot and an update when it is, so
// changing the RecordID of a loaded record turns an update into an insertion. A null record is
// neither.
bool TKClass_TableData::RecordIDs_RecordWasInserted(const TKClass_Record* record) const
{
    return record && record->RecordState() == trst_update && !RecordIDs_RecordIdInList(record->RecordID);
}

bool TKClass_TableData::RecordIDs_RecordWasUpdated(const TKClass_Record* record) const
{
    return record && record->RecordState() == trst_update && RecordIDs_RecordIdInList(record->RecordID);
}

bool TKClass_TableData::RecordIDs_HasInsertedRecords() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (RecordIDs_RecordWasInserted(Record(i)))
            return true;
    }
    return false;
}

bool TKClass_TableData::RecordIDs_HasUpdatedRecords() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (RecordIDs_RecordWasUpdated(Record(i)))
            return true;
    }
    return false;
}

// A deletion shows as a snapshot ID that no record has any more: snapshot 1, 2, 3 with records 3
// and 1 lacks 2. An empty snapshot has nothing to miss.
bool TKClass_TableData::RecordIDs_HasDeletedRecords() const
{
    if (FRecordIDs.empty())
        return false;
    std::vector<qint32> present;
    present.reserve(size_t(Count()));
    for (qsizetype i = 0; i < Count(); ++i)
        present.push_back(Record(i)->RecordID);
    // The records may stand in any order, so their IDs are sorted here for the binary search.
    std::sort(present.begin(), present.end());
    for (const qint32 id : FRecordIDs) {
        if (!std::binary_search(present.begin(), present.end(), id))
            return true;
    }
    return false;
}

bool TKClass_TableData::RecordIDs_HasDelUpdIns() const
{
    return RecordIDs_HasDeletedRecords() || RecordIDs_HasUpdatedRecords() || RecordIDs_HasInsertedRecords();
}

// Setting the update state and emptying the snapshot together make every record pass
// RecordIDs_RecordWasInserted. Nothing counts as deleted afterwards.
void TKClass_TableData::RecordIDs_SetAllRecordsAsNewInserted()
{
    for (qsizetype i = 0; i < Count(); ++i)
        Record(i)->SetRecordState(trst_update);
    WasUpdateC = true;
    FRecordIDs.clear();
}

void TKClass_TableData::RecordIDs_ToValues(qint32 fieldIndex)
{
    for (qsizetype i = 0; i < Count(); ++i)
        Record(i)->SetValueInt(fieldIndex, Record(i)->RecordID);
}

// ---- Transfers ----

void TKClass_TableData::AssignDataToKDO(TKDO_DF_DataRecords& dataRecords) const
{
    dataRecords.FreeAll();
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* dataRecord = new TKDO_DF_DataRecord(0);
        dataRecords.Add(dataRecord);
        Record(i)->AssignToDFRecord(*dataRecord);
    }
}

void TKClass_TableData::AssignDataFromKDO(const TKDO_DF_DataRecords& dataRecords, bool append)
{
    AssignDataFromKDOOffset(dataRecords, 0, append, 0);
}

// Without append the present records are dropped first. Both offsets are passed on to each record
// unchanged.
void TKClass_TableData::AssignDataFromKDOOffset(const TKDO_DF_DataRecords& dataRecords, qint32 sourceStart,
                                                bool append, qint32 destinationOffset)
{
    if (!append)
        ClearRecords();
    // Makes room for all new records at once, so that the list does not have to grow repeatedly
    // during the loop.
    FItems.reserve(FItems.size() + dataRecords.Count());
    for (qsizetype i = 0; i < dataRecords.Count(); ++i)
        AppendRecord()->AssignFromDFRecordOffset(*dataRecords.Record(i), sourceStart, destinationOffset);
}

// Adds the columns of each row to the record sampleIndex gives for the sample ID in value 2. Rows
// with an unknown sample or a position outside the list are skipped. A cancel ends the transfer at
// once, and the rows handled so far stay in the table.
void TKClass_TableData::AssignDataFromKDOSDMDataTable(const TKDO_DF_DataRecords& dataRecords,
                                                      const TSampleIDIndex& sampleIndex)
{
    for (qsizetype i = 0; i < dataRecords.Count(); ++i) {
        if (TDImpl::ProcessPendingAndCancelled())
            return;
        const TKDO_DF_DataRecord* dataRecord = dataRecords.Record(i);
        const auto hit = sampleIndex.constFind(dataRecord->GetIntValue(2));
        if (hit == sampleIndex.constEnd())
            continue;
        TKClass_Record* record = FindRecord(hit.value());
        if (!record)
            continue;
        for (qsizetype c = 0; c < dataRecord->Count(); ++c) {
            const TKDO_DF_ColEntry* entry = dataRecord->Entry(c);
            // Columns up to 5 and empty values are passed over; the others land two fields further
            // on, so column 6 fills field 8.
            if (entry->Idx > 5 && !entry->HDat.isEmpty())
                record->AddValue(entry->Idx + 2, entry->HDat);
        }
    }
}

// Each row holds one parameter value of one sample; parameterIndex gives its field and sampleIndex
// its record. A cancel keeps what was entered so far, and foundSamples then covers only the rows
// read.
void TKClass_TableData::AssignDataFromKDOLDMDataTable(const TKDO_DF_DataRecords& dataRecords,
                                                      const TSampleIDIndex& sampleIndex, qint32& foundSamples,
                                                      bool loadExtensions,
                                                      const TMesValueExtensionItems* extensionItems,
                                                      const TParameterIDIndex& parameterIndex)
{
    foundSamples = 0;
    if (!extensionItems)
        return;
    TKClass_Record* current = nullptr;
    bool hasPrevious = false;
    QString previousSample;
    for (qsizetype i = 0; i < dataRecords.Count(); ++i) {
        if (TDImpl::ProcessPendingAndCancelled())
            return;
        const TKDO_DF_DataRecord* dataRecord = dataRecords.Record(i);
        const QString description = dataRecord->GetStringValue(extensionItems->PARAMDESCIndex);
        qint32 parameterID = 0;
        // The parameter ID is cut from five characters after the first three: "ABC00012" gives 12.
        // A text too short for that, not numeric or not above zero skips the row.
        if (!TryTextToInt32(description.mid(3, 5).trimmed(), parameterID) || parameterID <= 0)
            continue;
        const auto parameter = parameterIndex.constFind(parameterID);
        if (parameter == parameterIndex.constEnd())
            continue;
        const qint32 fieldIndex = parameter.value();
        const QString sample = dataRecord->GetStringValue(extensionItems->SMPIDIndex);
        // The record is looked up and counted only when the sample text changes, so this relies on
        // the rows of a sample following one another. An unknown sample leaves current null, and
        // its further rows are skipped without a new lookup.
        if (!hasPrevious || sample != previousSample) {
            hasPrevious = true;
            previousSample = sample;
            qint32 sampleID = 0;
            current = nullptr;
            if (TryTextToInt32(sample.trimmed(), sampleID)) {
                const auto hit = sampleIndex.constFind(sampleID);
                if (hit != sampleIndex.constEnd())
                    current = FindRecord(hit.value());
            }
            if (current)
                ++foundSamples;
        }
        if (!current)
            continue;
        // The first value wins: a field that already has content is not overwritten by a later
        // row, though the extensions of that row are still entered below.
        if (current->GetValueEmpty(fieldIndex))
            current->SetValue(fieldIndex, dataRecord->GetStringValue(extensionItems->VALUEIndex));
        if (!loadExtensions || extensionItems->Count() == 0)
            continue;
        TMEMClass_MesValueExtension* extension = current->GetValueExtWrite(fieldIndex);
        if (!extension)
            continue;
        for (qsizetype k = 0; k < extensionItems->Count(); ++k) {
            const TMesValueExtensionItem& item = extensionItems->Item(k);
            const QString text = dataRecord->GetStringValue(item.MVExt_Index);
            if (text.isEmpty())
                continue;
            // An integer item of "0" is treated like an empty one and not stored.
            if (item.MVExt_Read == mvert_integer && text == QLatin1String("0"))
                continue;
            extension->SetExtensionValue(item.MVExt_Value, text);
        }
        // An extension left without lines is removed again, so that a value without extra data
        // does not keep an empty one.
        if (extension->LineCount() == 0)
            current->ValueExtClear(fieldIndex);
    }
}
