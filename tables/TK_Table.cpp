/*
 * Implements a table object built from two children, a structure with the field definitions and a
 * data object with the records, plus a slot for class data of varying type. Callers name a field,
 * the structure turns the name into an index, and the data object's records are read or written by
 * that index. Depth-numbered tables also group records into layers, and the finders translate
 * between table positions and positions inside such a group. Sorting works out an order of record
 * indexes first and then refills the data object. The last part copies model collections to
 * records and back. CreateSystemStructures has to run before a table is made from a descriptor,
 * since the lookup finds nothing until then.
 */
#include "tables/TK_Table.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Property.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/FloatText.h"
#include "core/util/NumberParsing.h"
#include "core/util/TKolvex_FormelTree.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace TK_Table_impl {
namespace {

// In a depth-numbered table the layer counter tells the two record kinds apart: 0 is the main
// record of a layer, anything above 0 a sub record.
bool IsMainRecord(const TKClass_Record* record, qint32 counterField)
{
    return record->GetValueInt(counterField) == 0;
}

// A sub record shares the layer ID of its main record, so the counter test is what keeps the main
// record itself out of the match.
bool IsSubRecordOf(const TKClass_Record* record, qint32 layerID, qint32 layerIDField, qint32 counterField)
{
    return record->GetValueInt(layerIDField) == layerID && record->GetValueInt(counterField) > 0;
}

// Sort keys of one field: numbers for "D" and "N", texts for "C" and "M"; no order otherwise.
struct SortKey {
    enum Kind { None, Number, Text } kind = None;
    // A key left at its defaults has kind None and compares as equal everywhere, which is how a
    // sort without a second field works.
    qint32 field = -1;
};

// Any letter outside C, M, D and N, including the null QChar of an empty field type, gives None,
// and callers treat that as "cannot sort by this field".
SortKey::Kind KindOfType(QChar type)
{
    switch (type.unicode()) {
    case u'C':
    case u'M':
        return SortKey::Text;
    case u'D':
    case u'N':
        return SortKey::Number;
    default:
        return SortKey::None;
    }
}

// Key values of all records, indexed by record position in the table. Only the vector that matches
// the key kind is filled; for kind None both stay empty.
struct KeyValues {
    std::vector<double> numbers;
    std::vector<QString> texts;
};

// Reads each key once before sorting, so the comparisons work on plain arrays and do not fetch
// record values again and again. The positions stay valid only while the table's order is
// unchanged.
void ReadKeys(const TKClass_TableData* data, const SortKey& key, QChar type, KeyValues& values)
{
    const qsizetype count = data->Count();
    if (key.kind == SortKey::Number) {
        values.numbers.resize(size_t(count));
        for (qsizetype i = 0; i < count; ++i) {
            const TKClass_Record* record = data->Record(i);
            // Dates and numbers share one vector of doubles but are read through different record
            // methods, so the type letter is needed here besides the key kind.
            values.numbers[size_t(i)] = type == u'D' ? record->GetValueDate(key.field) : record->GetValueReal(key.field);
        }
    } else if (key.kind == SortKey::Text) {
        values.texts.resize(size_t(count));
        for (qsizetype i = 0; i < count; ++i)
            values.texts[size_t(i)] = data->Record(i)->GetValue(key.field);
    }
}

// Returns -1, 0 or 1 for the records at positions a and b. Key and values must come from the same
// ReadKeys call, because the kind decides which vector is indexed.
int CompareKey(const SortKey& key, const KeyValues& values, qsizetype a, qsizetype b)
{
    if (key.kind == SortKey::Number) {
        const double x = values.numbers[size_t(a)];
        const double y = values.numbers[size_t(b)];
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (key.kind == SortKey::Text) {
        // Text order is case-sensitive, so "B" comes before "a".
        const int c = QString::compare(values.texts[size_t(a)], values.texts[size_t(b)], Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return 0;
}

// The order of inserting each record, in table order, before the first record that is not
// smaller: ascending keys, records with equal keys in the reverse of their previous order.
std::vector<qsizetype> InsertionOrder(qsizetype count, const std::function<int(qsizetype, qsizetype)>& compare)
{
    std::vector<qsizetype> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // Keys already strictly ascending keep their order (equal keys would swap).
    qsizetype ascending = 1;
    // Counts the strictly ascending run at the start. With zero or one record the run already
    // covers everything and the identity order is returned.
    while (ascending < count && compare(ascending - 1, ascending) < 0)
        ++ascending;
    if (ascending >= count)
        return order;
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int c = compare(a, b);
        // The tie-break by descending index gives the reversed order of equal keys and also makes
        // the result unique, which std::sort alone does not guarantee for equal elements. Keys 2,
        // 1, 2 at positions 0, 1, 2 give the order 1, 2, 0.
        return c != 0 ? c < 0 : a > b;
    });
    return order;
}

// Replaces each $%NOW$ mark, in any letter case, by the current date-time number with eight
// decimals and a point, so the rest of the text can be calculated as a formula. At the value
// 45000.5 the text "$%NOW$+1" becomes "45000.50000000+1".
QString NowFormulaText(const QString& defaultText)
{
    const QString now = FloatToTextFixed(CurrentDateTimeValue(), 8, u'.');
    QString text = defaultText;
    text.replace(QLatin1String("$%NOW$"), now, Qt::CaseInsensitive);
    return text;
}

}  // namespace
}  // namespace TK_Table_impl

namespace TabImpl = TK_Table_impl;

// =============================================================================================
// Schema and children

void TKClass_Table::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_TableStructure>(), ObjTableStructure);
    InitKolvexClass(ClassOf<TKClass_TableData>(), ObjTableData);
    // Unlike the two slots above, this one is not bound to a fixed class. GetEmptyTableClassData
    // relies on that when it looks at the actual class of the object.
    InitVariantKolvexClass(ObjTableClassData);
}

// The caller owns the new table. For an unknown descriptor a table is still returned, only without
// an assigned structure, so the result alone does not tell whether the lookup worked.
TKOwned<TKClass_Table> TKClass_Table::CreateFromSystemStructure(const QString& descriptor)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    if (const TKClass_TableStructure* structure = GetSystemStructure(descriptor))
        table->GetTableStructure()->AssignClass(structure);
    return table;
}

bool TKClass_Table::GetEmptyTableClassData() const
{
    const TK_Kolvex* data = GetTableClassData();
    // Compares for exactly the base class: an object of a derived class counts as real class data.
    // Without any object the answer is false, not true.
    return data && data->ClassType() == &TK_Kolvex::StaticClass();
}

// Null without a structure. Most field-related methods below test this result and then do nothing
// or return an empty result.
TKClass_FieldDefs* TKClass_Table::GetFieldDefs() const
{
    const TKClass_TableStructure* structure = GetTableStructure();
    return structure ? structure->FieldDefs() : nullptr;
}

QString TKClass_Table::GetDescriptor() const
{
    const TKClass_TableStructure* structure = GetTableStructure();
    return structure && structure->Description() ? structure->Description()->Tab_Desc() : QString();
}

QString TKClass_Table::GetDisplayName() const
{
    const TKClass_TableStructure* structure = GetTableStructure();
    return structure && structure->Description() ? structure->Description()->Tab_Name() : QString();
}

// Returns 0 when there is no structure or description. The numeric type steers special cases in
// RecordEmpty, the update flags and the editing methods.
quint16 TKClass_Table::GetTableType() const
{
    const TKClass_TableStructure* structure = GetTableStructure();
    return structure && structure->Description() ? structure->Description()->Tab_Type() : 0;
}

// True only when a structure with a description exists, so code behind this test uses
// GetTableStructure() without another null check.
bool TKClass_Table::IsDepthNumbered() const
{
    const TKClass_TableStructure* structure = GetTableStructure();
    return structure && structure->Description() && structure->Description()->IsDepthNumb();
}

// Returns -1 when there are no field definitions, the same value callers test for with "< 0" when
// a name is not found.
qint32 TKClass_Table::FieldIndexOf(const QString& fieldName) const
{
    const TKClass_FieldDefs* defs = GetFieldDefs();
    return defs ? defs->FindFieldIndex(fieldName) : -1;
}

QString TKClass_Table::UserClassName() const
{
    return GetDisplayName();
}

qint32 TKClass_Table::ClassImageIndex() const
{
    return 71;
}

QString TKClass_Table::ObjectPathCollectionItemIdentifier() const
{
    return GetDescriptor();
}

void TKClass_Table::ConvertFromObject(TKBaseObject* source)
{
    if (source)
        GetTableData()->ConvertFromObject(source);
}

// =============================================================================================
// Records

qsizetype TKClass_Table::GetRecordCount() const
{
    return GetTableData()->Count();
}

TKClass_Record* TKClass_Table::GetRecord(qsizetype index) const
{
    TKClass_TableData* data = GetTableData();
    // An index outside 0 to Count()-1 raises the list error. Use FindRecord where a missing record
    // is a normal case.
    if (index < 0 || index >= data->Count())
        RaiseListIndexError(index);
    return data->Record(index);
}

TKClass_Record* TKClass_Table::FindRecord(qsizetype index) const
{
    return GetTableData()->FindRecord(index);
}

TKClass_Record* TKClass_Table::AppendRecord()
{
    return GetTableData()->AppendRecord();
}

// Common last step for new records, whether appended, inserted or detached. Defaults go in first;
// the record ID and the update state are set afterwards and so have the final word.
TKClass_Record* TKClass_Table::PrepareObjectRecord(TKClass_Record* record, bool useDefaults, qint32 recordID) const
{
    if (useDefaults)
        SetDefaultValues(record);
    record->RecordID = recordID;
    record->SetRecordState(trst_update);
    return record;
}

TKClass_Record* TKClass_Table::AppendObjectRecord(bool useDefaults)
{
    // Fetched in its own statement on purpose: C++ leaves the order of argument evaluation open,
    // so inside the call below the ID might be determined only after the new record has joined the
    // table.
    const qint32 recordID = GetTableData()->RecordIDs_GetFreeRecordID();
    return PrepareObjectRecord(GetTableData()->AppendRecord(), useDefaults, recordID);
}

TKClass_Record* TKClass_Table::InsertObjectRecord(qsizetype insertIndex, bool useDefaults)
{
    const qint32 recordID = GetTableData()->RecordIDs_GetFreeRecordID();
    return PrepareObjectRecord(GetTableData()->InsertRecord(insertIndex), useDefaults, recordID);
}

// Builds a record that is not yet part of the table; the caller owns it. In a depth-numbered
// table, layerID -1 asks for a new layer with this record as its main record, and any other value
// for a further sub record of that layer.
TKOwned<TKClass_Record> TKClass_Table::CreateObjectRecord(bool useDefaults, qint32 layerID)
{
    TKClass_TableData* data = GetTableData();
    const qint32 recordID = data->RecordIDs_GetFreeRecordID();
    TKOwned<TKClass_Record> record = data->CreateDetachedRecord();
    PrepareObjectRecord(record.get(), useDefaults, recordID);
    const TKClass_TableStructure* structure = GetTableStructure();
    if (IsDepthNumbered() && structure) {
        const qint32 layerIDField = structure->GetDepthLayerIDFld();
        const qint32 counterField = structure->GetDepthLayerCntFld();
        if (layerID == -1) {
            // This runs after the defaults, so the layer fields end up with these values even if a
            // default text exists for them.
            record->SetValueInt(layerIDField, data->LAYER_GetFreeLayerID(layerIDField));
            record->SetValueInt(counterField, 0);
        } else {
            record->SetValueInt(layerIDField, layerID);
            // The free counter is looked up within this one layer, so counters of different layers
            // are independent.
            record->SetValueInt(counterField, data->LAYER_GetFreeLayerCntr(layerID, layerIDField, counterField));
        }
    }
    return record;
}

// Makes sure a record exists at recordIndex and returns true when records were added. An existing
// position is left alone unless doInsert is set, in which case a new record is put there.
bool TKClass_Table::ObjectRecordNeeded(qsizetype recordIndex, bool doInsert, bool useDefaults)
{
    if (recordIndex < 0)
        return false;
    const qsizetype count = GetRecordCount();
    if (recordIndex < count) {
        if (!doInsert)
            return false;
        InsertObjectRecord(recordIndex, useDefaults);
        return true;
    }
    // Fills the gap up to and including the wanted index: with 3 records and recordIndex 5, the
    // loop runs for 3, 4 and 5 and leaves 6 records.
    for (qsizetype i = count; i <= recordIndex; ++i)
        AppendObjectRecord(useDefaults);
    return true;
}

void TKClass_Table::DeleteRecord(qsizetype index)
{
    GetTableData()->DeleteRecord(index);
}

// Removes empty records from the end only and stops at the first one with content, so empty
// records in between keep their place.
void TKClass_Table::DeleteLastEmptyRecords()
{
    TKClass_TableData* data = GetTableData();
    while (data->Count() > 0 && data->Record(data->Count() - 1)->IsEmpty())
        data->DeleteRecord(data->Count() - 1);
}

// Tells whether a record holds content beyond its leading key fields, which differ by table type.
// This is a looser test than the record's own IsEmpty. A null record or a table without field
// definitions counts as empty.
bool TKClass_Table::RecordEmpty(const TKClass_Record* record) const
{
    if (!record)
        return true;
    const TKClass_FieldDefs* defs = GetFieldDefs();
    if (!defs)
        return true;
    const quint16 type = GetTableType();
    // Number of leading fields that do not count as content: fields 0 to 2 for the listed types,
    // fields 0 and 1 for the others.
    const qint32 skip = (type == 10 || type == 11 || type == 18 || type == 22 || type == 23) ? 3 : 2;
    const bool depthNumbered = IsDepthNumbered();
    const qint32 bottomDepth = depthNumbered ? GetTableStructure()->GetDepthToFldNr() : 0;
    const bool pra2svst = GetDescriptor().compare(QLatin1String("PRA2SVST"), Qt::CaseInsensitive) == 0;
    for (qint32 i = skip; i < defs->Count(); ++i) {
        // The bottom depth itself is no content either.
        if (depthNumbered && i <= bottomDepth)
            continue;
        // This one table has two more fields, 7 and 8, whose values do not make a record count as
        // filled.
        if (pra2svst && (i == 7 || i == 8))
            continue;
        if (!record->GetValueEmpty(i))
            return false;
    }
    return true;
}

bool TKClass_Table::RecordEmpty(qsizetype recordIndex) const
{
    return RecordEmpty(FindRecord(recordIndex));
}

// Fills only fields that are still empty, so values already in the record survive. Fields 0 and 1
// are never given a default. The return value does not say whether anything was stored, but
// whether a handled field also exists in LOCREG.
bool TKClass_Table::SetDefaultValues(TKClass_Record* destinationRecord) const
{
    const TKClass_FieldDefs* defs = GetFieldDefs();
    if (!destinationRecord || !defs)
        return false;
    const TKClass_TableStructure* locreg = GetSystemStructure(QStringLiteral("LOCREG"));
    const TKClass_FieldDefs* locregDefs = locreg ? locreg->FieldDefs() : nullptr;
    bool result = false;
    for (qint32 i = 2; i < defs->Count(); ++i) {
        const TKClass_FieldDef* def = defs->GetFieldDef(i);
        if (!def)
            continue;
        const QString defaultText = def->Field_Def();
        if (defaultText.isEmpty() || !destinationRecord->GetValueEmpty(i))
            continue;
        // The time mark may sit anywhere inside a formula, hence the search within the text. The
        // other two marks must be the whole default text.
        if (defaultText.contains(QLatin1String("$%NOW$"), Qt::CaseInsensitive)) {
            double value = 0.0;
            // If the formula cannot be calculated, the field stays empty.
            if (CalculateFormula(TabImpl::NowFormulaText(defaultText), value))
                destinationRecord->SetValueDate(i, value);
        } else if (defaultText.compare(QLatin1String("$%WSUSERNAME$"), Qt::CaseInsensitive) == 0) {
            destinationRecord->SetValue(i, RecordLoggedOnUserName());
        } else if (defaultText.compare(QLatin1String("$%ReadOnlyAfterCreate$"), Qt::CaseInsensitive) == 0) {
            // stores nothing
        } else {
            destinationRecord->SetValue(i, defaultText);
        }
        // Reached for each field whose default was handled, including the mark that stores
        // nothing; matching is by field name, not by index.
        if (locregDefs && locregDefs->FindFieldIndex(def->Field_Name()) >= 0)
            result = true;
    }
    return result;
}

QString TKClass_Table::GetRecordFieldData(qsizetype recordIndex, qint32 fieldIndex) const
{
    const TKClass_Record* record = FindRecord(recordIndex);
    return record ? record->GetValue(fieldIndex) : QString();
}

// Does nothing when the record is not found. The update state is set whether or not the new value
// differs from the old one.
void TKClass_Table::ChangeRecordFieldData(qsizetype recordIndex, qint32 fieldIndex, const QString& newValue)
{
    if (TKClass_Record* record = FindRecord(recordIndex)) {
        record->ChangeValue(fieldIndex, newValue, true);
        record->SetRecordState(trst_update);
    }
}

// =============================================================================================
// Finders

qsizetype TKClass_Table::GetTypeDependedRecordCount(qint32 layerID) const
{
    const TKClass_TableData* data = GetTableData();
    if (!IsDepthNumbered())
        return data->Count();
    const qint32 layerIDField = GetTableStructure()->GetDepthLayerIDFld();
    const qint32 counterField = GetTableStructure()->GetDepthLayerCntFld();
    qsizetype count = 0;
    for (qsizetype i = 0; i < data->Count(); ++i) {
        const TKClass_Record* record = data->Record(i);
        if (layerID == -1 ? TabImpl::IsMainRecord(record, counterField)
                          : TabImpl::IsSubRecordOf(record, layerID, layerIDField, counterField))
            ++count;
    }
    return count;
}

// Here index is the position among the matching records, not in the table. As in
// GetTypeDependedRecordCount, layerID -1 selects main records. Null for a negative index or when
// there are fewer matches.
TKClass_Record* TKClass_Table::FindRecord(qsizetype index, qint32 layerID, qint32 counterField,
                                          qint32 layerIDField) const
{
    if (index < 0)
        return nullptr;
    const TKClass_TableData* data = GetTableData();
    qsizetype seen = 0;
    for (qsizetype i = 0; i < data->Count(); ++i) {
        TKClass_Record* record = data->Record(i);
        const bool match = layerID == -1 ? TabImpl::IsMainRecord(record, counterField)
                                         : TabImpl::IsSubRecordOf(record, layerID, layerIDField, counterField);
        // The counter moves only on a match, because && skips the right side otherwise. With
        // matches at table positions 0, 3 and 4, index 1 returns the record at position 3.
        if (match && seen++ == index)
            return record;
    }
    return nullptr;
}

// Matches GetTypeDependedRecordCount with layerID -1: indexes from 0 to that count minus 1 reach
// the main records, or all records when the table is not depth-numbered.
TKClass_Record* TKClass_Table::FindTypeDependedRecord(qsizetype index) const
{
    if (!IsDepthNumbered())
        return FindRecord(index);
    return FindRecord(index, -1, GetTableStructure()->GetDepthLayerCntFld(), GetTableStructure()->GetDepthLayerIDFld());
}

// On success index is the position among the main records only, so it can be passed to
// FindTypeDependedRecord. It is -1 when no main record has the layer ID.
TKClass_Record* TKClass_Table::FindMainRecord(qint32 layerID, qint32 layerIDField, qsizetype& index,
                                              qint32 layerCntField) const
{
    index = -1;
    const TKClass_TableData* data = GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i) {
        TKClass_Record* record = data->Record(i);
        if (!TabImpl::IsMainRecord(record, layerCntField))
            continue;
        ++index;
        if (record->GetValueInt(layerIDField) == layerID)
            return record;
    }
    index = -1;
    return nullptr;
}

// Translates a table position into layer terms: the layer ID, the position of its main record
// among all main records, and the position among its sub records. For layer/counter rows 5/0, 5/1,
// 7/0, 5/2, recordIndex 3 gives layerID 5, mainDS 0 and subIndex 1.
bool TKClass_Table::FindLayerRecord(qsizetype recordIndex, qint32 layerIDField, qsizetype& subIndex,
                                    qsizetype& mainDS, qint32& layerID, qint32 layerCntField) const
{
    layerID = -1;
    subIndex = -1;
    mainDS = -1;
    const TKClass_Record* record = FindRecord(recordIndex);
    if (!record)
        return false;
    layerID = record->GetValueInt(layerIDField);
    const TKClass_Record* main = FindMainRecord(layerID, layerIDField, mainDS, layerCntField);
    // A layer without a main record fails, but layerID already holds the record's layer at this
    // point.
    if (!main)
        return false;
    // For a main record the result is true with subIndex left at -1, which is how callers can tell
    // it from a sub record.
    if (main == record)
        return true;
    const TKClass_TableData* data = GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i) {
        const TKClass_Record* candidate = data->Record(i);
        if (candidate->GetValueInt(layerIDField) != layerID)
            continue;
        // Counted before the comparison below, so the record itself is included and its zero-based
        // position comes out.
        if (candidate->GetValueInt(layerCntField) > 0)
            ++subIndex;
        if (candidate == record)
            return true;
    }
    return false;
}

// Returns the main record that stands before the one with layerID, with its position among the
// main records. For main records with layers 3, 7, 9 and layerID 9, this is the record of layer 7
// with index 1. Null and -1 come back both for the first main record and for an unknown layer.
TKClass_Record* TKClass_Table::FindPreviousMainRecord(qint32 layerID, qint32 layerIDField, qsizetype& index,
                                                      qint32 layerCntField) const
{
    index = -1;
    TKClass_Record* previous = nullptr;
    const TKClass_TableData* data = GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i) {
        TKClass_Record* record = data->Record(i);
        if (!TabImpl::IsMainRecord(record, layerCntField))
            continue;
        if (record->GetValueInt(layerIDField) == layerID) {
            if (!previous)
                index = -1;
            return previous;
        }
        // Updated only after the comparison, so previous and index lag one main record behind the
        // one being tested.
        previous = record;
        ++index;
    }
    index = -1;
    return nullptr;
}

// A table without an INVID field gives null and index -1. Otherwise index is a table position,
// usable with FindRecord.
TKClass_Record* TKClass_Table::FindRecordByINVID(const QString& searchINVID, qsizetype& index) const
{
    index = -1;
    const qint32 field = FieldIndexOf(QStringLiteral("INVID"));
    if (field < 0)
        return nullptr;
    index = GetTableData()->FindRecordIndexByFieldValue(field, searchINVID);
    return FindRecord(index);
}

TKClass_Record* TKClass_Table::FindRecordByINVID(const QString& searchINVID) const
{
    qsizetype index = -1;
    return FindRecordByINVID(searchINVID, index);
}

// Searches by the record's own ID, which stays with the record when sorting or inserting changes
// its position. The first match wins.
TKClass_Record* TKClass_Table::FindRecordByRecordID(qint32 recordID) const
{
    const TKClass_TableData* data = GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i) {
        if (data->Record(i)->RecordID == recordID)
            return data->Record(i);
    }
    return nullptr;
}

TKClass_Record* TKClass_Table::FindRecordByString(const QString& searchValue, const QString& fieldName) const
{
    const qint32 field = FieldIndexOf(fieldName);
    return field < 0 ? nullptr : GetTableData()->FindRecordByFieldValue(field, searchValue);
}

qsizetype TKClass_Table::DetailRecordCount(qint32 detailKeyIndex, const QString& masterKey) const
{
    return GetTableData()->CountThisFieldValue(detailKeyIndex, masterKey);
}

// Treats the records whose key field equals masterKey as a list of their own and returns its entry
// recordIndex. The comparison is exact and case-sensitive. GetDetailRecordIndex is the reverse
// operation.
TKClass_Record* TKClass_Table::FindDetailRecord(qsizetype recordIndex, qint32 detailKeyIndex,
                                                const QString& masterKey) const
{
    const TKClass_TableData* data = GetTableData();
    qsizetype seen = 0;
    for (qsizetype i = 0; i < data->Count(); ++i) {
        TKClass_Record* record = data->Record(i);
        if (record->GetValueView(detailKeyIndex) == QStringView(masterKey) && seen++ == recordIndex)
            return record;
    }
    return nullptr;
}

// Returns -1 if the record carries another key or is not in this table. With matching records at
// table positions 2 and 5, the one at 5 has index 1.
qsizetype TKClass_Table::GetDetailRecordIndex(const TKClass_Record* detailRecord, qint32 detailKeyIndex,
                                              const QString& masterKey) const
{
    if (!detailRecord || detailRecord->GetValueView(detailKeyIndex) != QStringView(masterKey))
        return -1;
    const TKClass_TableData* data = GetTableData();
    qsizetype position = 0;
    for (qsizetype i = 0; i < data->Count(); ++i) {
        const TKClass_Record* record = data->Record(i);
        if (record == detailRecord)
            return position;
        if (record->GetValueView(detailKeyIndex) == QStringView(masterKey))
            ++position;
    }
    return -1;
}

// =============================================================================================
// Field contents

void TKClass_Table::FieldValuesToStrings(qint32 fieldIndex, TStringList& list, TFieldContentListOptions options) const
{
    const TKClass_TableData* data = GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i) {
        QString text = data->Record(i)->GetValue(fieldIndex);
        // Trimming comes before the empty test, so values made only of spaces are dropped when
        // both options are set, but kept when only fclop_IgnoreEmpty is.
        if (options.testFlag(fclop_Trim))
            text = text.trimmed();
        if (options.testFlag(fclop_IgnoreEmpty) && text.isEmpty())
            continue;
        list.Add(text);
    }
}

// Joins the field of all records in table order. Empty values keep their place: "a", "" and "c"
// with ';' give "a;;c".
QString TKClass_Table::FieldValuesToString(qint32 fieldIndex, QChar delimiter) const
{
    const TKClass_TableData* data = GetTableData();
    QString text;
    for (qsizetype i = 0; i < data->Count(); ++i) {
        if (i > 0)
            text += delimiter;
        text += data->Record(i)->GetValueView(fieldIndex);
    }
    return text;
}

qsizetype TKClass_Table::GetFieldValueCount(qint32 fieldIndex) const
{
    const TKClass_TableData* data = GetTableData();
    qsizetype count = 0;
    for (qsizetype i = 0; i < data->Count(); ++i)
        count += data->Record(i)->GetValueEmpty(fieldIndex) ? 0 : 1;
    return count;
}

bool TKClass_Table::HasFieldValue(qint32 fieldIndex, const QString& value) const
{
    return GetTableData()->FindRecordIndexByFieldValue(fieldIndex, value) >= 0;
}

// Lists the names of fields from parameterStart on that are filled in at least one record. The
// list is cleared first, so it is empty, not unchanged, when there are no definitions or the start
// is negative.
void TKClass_Table::GetFieldsWithContent(TStringList& fieldList, qint32 parameterStart) const
{
    fieldList.Clear();
    const TKClass_FieldDefs* defs = GetFieldDefs();
    if (!defs || parameterStart < 0)
        return;
    const TKClass_TableData* data = GetTableData();
    for (qint32 f = parameterStart; f < defs->Count(); ++f) {
        for (qsizetype i = 0; i < data->Count(); ++i) {
            if (!data->Record(i)->GetValueEmpty(f)) {
                fieldList.Add(defs->GetFieldName(f));
                // One filled record is enough; without leaving the loop the name would be added
                // once per filled record.
                break;
            }
        }
    }
}

// Like GetFieldsWithContent, but a field counts only if some record holds exactly the value
// HasFieldValue looks for.
void TKClass_Table::GetUsedFieldsValue(TStringList& fieldList, const QString& value, qint32 parameterStart) const
{
    fieldList.Clear();
    const TKClass_FieldDefs* defs = GetFieldDefs();
    if (!defs || parameterStart < 0)
        return;
    for (qint32 f = parameterStart; f < defs->Count(); ++f) {
        if (HasFieldValue(f, value))
            fieldList.Add(defs->GetFieldName(f));
    }
}

// Looks up the record whose key field has the numeric content and returns another field of it. An
// empty text can mean an unknown field, no such record or an empty result field.
QString TKClass_Table::GetFieldContentByFieldContent(const QString& resultField, const QString& field,
                                                     double content) const
{
    const qint32 result = FieldIndexOf(resultField);
    const qint32 key = FieldIndexOf(field);
    if (result < 0 || key < 0)
        return QString();
    const TKClass_Record* record = GetTableData()->FindRecordByFieldValue(key, content);
    return record ? record->GetValue(result) : QString();
}

qsizetype TKClass_Table::GetFieldContentList(const QString& fieldName, TStringList& list, qsizetype startRow,
                                             qsizetype endRow, TFieldContentListOptionsTD options) const
{
    const qint32 field = FieldIndexOf(fieldName);
    // The end row goes before the start row in this call, the other way round from this method's
    // own parameters.
    return field < 0 ? 0 : GetTableData()->GetFieldContentList(field, list, endRow, startRow, options);
}

qsizetype TKClass_Table::GetMaxFieldContentLength(const QString& fieldName) const
{
    const qint32 field = FieldIndexOf(fieldName);
    return field < 0 ? 0 : GetTableData()->GetMaxFieldContentLength(field);
}

void TKClass_Table::AddValuesToAllRecords(const TKClass_Record* source, qint32 sourceCount, qint32 offset,
                                          bool copyExtensions)
{
    const TKClass_TableData* data = GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i)
        data->Record(i)->AddValues(source, sourceCount, copyExtensions, offset);
}

// =============================================================================================
// Sorting

void TKClass_Table::ReplaceRecordOrder(const QList<TKClass_Record*>& order)
{
    TKClass_TableData* data = GetTableData();
    data->DeleteAll();
    for (TKClass_Record* record : order)
        data->Insert(record);
}

// Ascending sort by one field, with the type letter supplied by the caller and not read from the
// definitions. Records with equal keys come out in reverse order. An unsortable type leaves both
// the order and the SortIDs untouched.
void TKClass_Table::SortByField(qint32 fieldIndex, char16_t fieldType)
{
    TKClass_TableData* data = GetTableData();
    if (data->Count() == 0)
        return;
    TabImpl::SortKey key;
    key.kind = TabImpl::KindOfType(QChar(fieldType));
    key.field = fieldIndex;
    if (key.kind == TabImpl::SortKey::None)
        return;
    TabImpl::KeyValues values;
    TabImpl::ReadKeys(data, key, QChar(fieldType), values);
    const std::vector<qsizetype> order = TabImpl::InsertionOrder(
        data->Count(), [&](qsizetype a, qsizetype b) { return TabImpl::CompareKey(key, values, a, b); });
    // The order holds distinct indexes, so it is sorted only when nothing moves; refilling the
    // table is then skipped.
    if (!std::is_sorted(order.begin(), order.end())) {
        QList<TKClass_Record*> records;
        records.reserve(data->Count());
        for (const qsizetype i : order)
            records.append(data->Record(i));
        ReplaceRecordOrder(records);
    }
    // SortIDs are numbered from 1 in the resulting order, even when no record had to move.
    for (qsizetype i = 0; i < data->Count(); ++i)
        data->Record(i)->SortID = qint32(i + 1);
}

// Sorts by one or two fields with types taken from the definitions; fieldNr2 -1 means no second
// field. An invalid field number leaves the table as it is. Unlike the overload above, this one
// does not write SortIDs.
void TKClass_Table::SortByField(qint32 fieldNr1, qint32 fieldNr2, bool downSort)
{
    TKClass_TableData* data = GetTableData();
    const TKClass_FieldDefs* defs = GetFieldDefs();
    if (data->Count() == 0 || !defs || fieldNr1 < 0 || fieldNr1 >= defs->Count())
        return;
    if (fieldNr2 != -1 && (fieldNr2 < 0 || fieldNr2 >= defs->Count()))
        return;
    const auto typeOf = [&](qint32 field) {
        const QString type = defs->GetFieldDef(field)->Field_Type();
        // Only the first letter of the field type decides. An empty type gives a null QChar, which
        // KindOfType turns into None.
        return type.isEmpty() ? QChar() : type.at(0);
    };
    TabImpl::SortKey key1{TabImpl::KindOfType(typeOf(fieldNr1)), fieldNr1};
    TabImpl::SortKey key2;
    QChar type2;
    if (fieldNr2 != -1) {
        type2 = typeOf(fieldNr2);
        key2 = {TabImpl::KindOfType(type2), fieldNr2};
    }
    // One usable key is enough: if the first has kind None it compares as equal throughout, and
    // the second alone decides.
    if (key1.kind == TabImpl::SortKey::None && key2.kind == TabImpl::SortKey::None)
        return;
    TabImpl::KeyValues values1;
    TabImpl::KeyValues values2;
    TabImpl::ReadKeys(data, key1, typeOf(fieldNr1), values1);
    TabImpl::ReadKeys(data, key2, type2, values2);
    const std::vector<qsizetype> order = TabImpl::InsertionOrder(data->Count(), [&](qsizetype a, qsizetype b) {
        const int c = TabImpl::CompareKey(key1, values1, a, b);
        return c != 0 ? c : TabImpl::CompareKey(key2, values2, a, b);
    });
    QList<TKClass_Record*> records;
    records.reserve(data->Count());
    for (const qsizetype i : order)
        records.append(data->Record(i));
    // Descending order is the whole result turned round, which also puts records with equal keys
    // back into their earlier order. Keys 1, 2, 2 at positions 0, 1, 2 sort to 0, 2, 1 and reverse
    // to 1, 2, 0.
    if (downSort)
        std::reverse(records.begin(), records.end());
    ReplaceRecordOrder(records);
}

// =============================================================================================
// Structure transfers

bool TKClass_Table::AppendTable(const TKClass_Table* table, bool doStructureCheck)
{
    if (!table)
        return false;
    if (doStructureCheck) {
        const TKClass_TableStructure* own = GetTableStructure();
        const TKClass_TableStructure* other = table->GetTableStructure();
        // The comparison is asked from both sides, and both must agree before anything is
        // appended.
        if (!own || !other || !own->Compare_ClassIdenticalWith(other) || !other->Compare_ClassIdenticalWith(own))
            return false;
    }
    GetTableData()->AppendRecords(table->GetTableData());
    return true;
}

// Appends the non-empty records of another table, matching fields by name. Fields unknown here are
// dropped. The new records get no defaults, and no record ID is assigned here.
void TKClass_Table::AppendTableByStructure(const TKClass_Table* sourceTable)
{
    const TKClass_FieldDefs* sourceDefs = sourceTable ? sourceTable->GetFieldDefs() : nullptr;
    if (!sourceDefs)
        return;
    QList<qint32> map;
    map.reserve(sourceDefs->Count());
    // The position in the map is the source field index and the entry the index here, or -1.
    // Source fields A, B, C against own fields C, A give 1, -1, 0.
    for (qsizetype i = 0; i < sourceDefs->Count(); ++i)
        map.append(FieldIndexOf(sourceDefs->GetFieldName(qint32(i))));
    const TKClass_TableData* source = sourceTable->GetTableData();
    for (qsizetype r = 0; r < source->Count(); ++r) {
        const TKClass_Record* sourceRecord = source->Record(r);
        if (sourceRecord->IsEmpty())
            continue;
        TKClass_Record* record = AppendRecord();
        const TMEMClass_RecordValues& values = sourceRecord->MEMValues();
        for (qsizetype v = 0; v < values.Count(); ++v) {
            const quint16 index = values.FieldIndexAt(v);
            // A stored value may carry an index beyond the source definitions; it is skipped like
            // an unknown field.
            const qint32 mapped = index < map.size() ? map.at(index) : -1;
            if (mapped >= 0)
                record->AddValue(mapped, values.ValueAt(v), values.ExtensionAt(v));
        }
    }
}

// Renumbers the stored values of all records to the field indexes of another structure, matched by
// name. The table's own definitions are not changed here, so afterwards the values fit the
// destination's definitions and the structure has to follow separately.
void TKClass_Table::MapToStructure(const TKClass_FieldDefs* destinationFieldDefs)
{
    const TKClass_FieldDefs* own = GetFieldDefs();
    if (!own || !destinationFieldDefs)
        return;
    QList<qint32> map;
    map.reserve(own->Count());
    for (qsizetype i = 0; i < own->Count(); ++i)
        map.append(destinationFieldDefs->FindFieldIndex(own->GetFieldName(qint32(i))));
    const TKClass_TableData* data = GetTableData();
    for (qsizetype r = 0; r < data->Count(); ++r)
        data->Record(r)->MapValues(map);
}

// Rebuilds each INVID as the new project ID, the object number and the six characters from
// position 10 of the old value. With "XYZXYZ" and 7, "ABCDEF0001000123" becomes
// "XYZXYZ0007000123".
void TKClass_Table::ChangeINVID(const QString& newProjectID, qint32 newObjectID)
{
    const qint32 field = FieldIndexOf(QStringLiteral("INVID"));
    if (field < 0)
        return;
    // Four digits are the minimum width: 7 gives "0007", while a number above 9999 is written in
    // full and makes the INVID longer.
    const QString object = QStringLiteral("%1").arg(newObjectID, 4, 10, QLatin1Char('0'));
    const TKClass_TableData* data = GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i) {
        TKClass_Record* record = data->Record(i);
        record->SetValue(field, newProjectID + object + record->GetValue(field).mid(10, 6));
    }
}

// Only types 1, 8 and 9 lose records; other types are left alone, and so is every table when the
// list is null.
void TKClass_Table::RemoveRecordsNotInINVIDList(const TStringList* invidList, const QString& locationINVID)
{
    if (!invidList)
        return;
    const quint16 type = GetTableType();
    const qint32 field = FieldIndexOf(QStringLiteral("INVID"));
    TKClass_TableData* data = GetTableData();
    // Runs backwards so that a deletion does not shift the records still to be checked.
    for (qsizetype i = data->Count() - 1; i >= 0; --i) {
        bool remove = false;
        // For type 1 the record is not looked at: the location's INVID decides for all records, so
        // the table is either kept whole or emptied.
        if (type == 1)
            remove = invidList->IndexOf(locationINVID) < 0;
        else if (type == 8 || type == 9)
            remove = invidList->IndexOf(data->Record(i)->GetValue(field)) < 0;
        if (remove)
            data->DeleteRecord(i);
    }
}

// =============================================================================================
// Update state and editing support

void TKClass_Table::STATE_ResetUpdateFlags(bool hasASBVersions, bool dataSeqHasBlobs)
{
    TKClass_TableData* data = GetTableData();
    data->WasUpdateC = false;
    const quint16 type = GetTableType();
    // Without ASB versions these types go through RecordIDs_Create like the ordinary ones.
    const bool versioned = hasASBVersions
                           && (type == 3 || type == 4 || type == 5 || type == 6 || type == 7 || type == 8 || type == 15);
    if (!(type >= 26 && type <= 32) && !versioned) {
        data->RecordIDs_Create();
        if (type == 11 && dataSeqHasBlobs)
            data->DuplRecIDsLoaded = false;
    }
    data->ResetUpdateFlags();
}

void TKClass_Table::STATE_SetFullUpdateFlags()
{
    GetTableData()->RecordIDs_SetAllRecordsAsNewInserted();
}

// Works out whether there are changes, from deleted, updated or inserted records, and keeps the
// answer in WasUpdateC until it is recalculated or STATE_ResetUpdateFlags clears it.
bool TKClass_Table::STATE_CalculateUpdated()
{
    TKClass_TableData* data = GetTableData();
    const TKClass_TableStructure* structure = GetTableStructure();
    // Only a description that forbids editing makes this false; a table without structure or
    // description counts as editable.
    const bool editable = !(structure && structure->Description() && !structure->Description()->AllowEdit());
    const bool updated = editable && data->RecordIDs_HasDelUpdIns();
    data->WasUpdateC = updated;
    return updated;
}

// The IDs in gridFields are field indexes in display order. An empty list is filled with all
// fields, while an existing selection is kept. fixedCols is the number of leading grid columns
// that stay fixed.
void TKClass_Table::EDIT_PrepareGridFields(TKClass_IDList* gridFields, qint32& fixedCols) const
{
    fixedCols = 0;
    const TKClass_FieldDefs* defs = GetFieldDefs();
    if (!gridFields || !defs)
        return;
    if (gridFields->Count() == 0) {
        for (qsizetype i = 0; i < defs->Count(); ++i)
            gridFields->AddID(quint32(i));
    }
    qint32 last = defs->GetLastFixedCol();
    // Type 9 falls back to the INVZEND field when its definitions name no fixed column.
    if (last < 0 && GetTableType() == 9)
        last = defs->FindFieldIndex(QStringLiteral("INVZEND"));
    if (last < 0)
        return;
    const qsizetype position = gridFields->IndexOfID(quint32(last));
    // Counted in grid positions, not field indexes: for grid fields 0, 3, 5 and last fixed field 3
    // the position is 1, so two columns are fixed. If that field is not shown, the count stays 0.
    if (position >= 0)
        fixedCols = qint32(position + 1);
}

// Editing must be allowed on three levels: the table's description, the field's read-only flag and
// its validation options. An index outside the definitions is not editable.
bool TKClass_Table::EDIT_CanEditField(qint32 fieldIndex) const
{
    const TKClass_TableStructure* structure = GetTableStructure();
    if (structure && structure->Description() && !structure->Description()->AllowEdit())
        return false;
    const TKClass_FieldDefs* defs = GetFieldDefs();
    if (!defs || fieldIndex < 0 || fieldIndex >= defs->Count())
        return false;
    const TKClass_FieldDef* def = defs->GetFieldDef(fieldIndex);
    if (!def || def->IsReadOnly())
        return false;
    if (const TK_Kolvex* validation = def->ValidateOptions(); validation && validation->GetPVBoolean(17))
        return false;
    return true;
}

// Empties the identifying field of a duplicated record, so the copy does not carry the identifier
// of its original. Other table types keep all copied values.
void TKClass_Table::Edit_AfterRecordDuplicate(TKClass_Record* editRecord) const
{
    if (!editRecord)
        return;
    const quint16 type = GetTableType();
    if (type == 6 || type == 9)
        editRecord->SetValue(FieldIndexOf(QStringLiteral("INVID")), QString());
    else if (type == 17)
        editRecord->SetValue(FieldIndexOf(QStringLiteral("SMPID")), QString());
}

// Prepares the field defaults for the record about to be inserted, so it has to run before
// SetDefaultValues. It applies to ASFKERN tables only and needs the current record as the starting
// point.
void TKClass_Table::Edit_BeforeInsertRecord(const TKClass_Record* currentRecord)
{
    if (!currentRecord || GetDescriptor().compare(QLatin1String("ASFKERN"), Qt::CaseInsensitive) != 0)
        return;
    TKClass_FieldDefs* defs = GetFieldDefs();
    const TKClass_TableStructure* structure = GetTableStructure();
    if (!defs || !structure)
        return;
    if (TKClass_FieldDef* depth = defs->FindFieldDef(QStringLiteral("DEPTH"))) {
        // The new depth is one above the current record's bottom depth, written without decimals:
        // a bottom of 12 gives the default "13". The text stays in the table's field definitions
        // until something replaces it.
        const double bottom = currentRecord->GetValueReal(structure->GetDepthToFldNr());
        depth->SetField_Def(FloatToTextFixed(bottom + 1.0, 0, u'.'));
    }
    if (TKClass_FieldDef* description = defs->FindFieldDef(QStringLiteral("DESCR")))
        description->SetField_Def(QStringLiteral("KLF"));
}

// =============================================================================================
// Model collections

namespace TK_Table_impl {
namespace {

[[noreturn]] void RaisePropertyTypeUndefined()
{
    throw EKolvexError::CreateStr(QStringLiteral("TK_Table: PropertyType undefined"));
}

// Groups the property classes by the way their value is carried into and out of a record, so both
// collection methods share the same cases.
enum class PropertyKind { Text, Number, Integer, Other };

// Classifies by the actual class of the property object. A class not listed here ends as Other,
// which both callers answer with an exception, so a new property class has to be added here first.
PropertyKind KindOfProperty(const TK_Object* property)
{
    if (dynamic_cast<const TK_PropertyString*>(property) || dynamic_cast<const TK_PropertyMemo*>(property))
        return PropertyKind::Text;
    if (dynamic_cast<const TK_PropertyDateTime*>(property) || dynamic_cast<const TK_PropertyReal*>(property))
        return PropertyKind::Number;
    if (dynamic_cast<const TK_PropertyInt16*>(property) || dynamic_cast<const TK_PropertyInt32*>(property)
        || dynamic_cast<const TK_PropertyWord16*>(property) || dynamic_cast<const TK_PropertyWord32*>(property)
        || dynamic_cast<const TK_PropertyByte*>(property))
        return PropertyKind::Integer;
    return PropertyKind::Other;
}

}  // namespace
}  // namespace TK_Table_impl

// Appends one record per collection item. The list position of a property is its field index and
// the entry is the identifier: with 4, 9 the property 9 goes to field 1. Existing records stay,
// and if an unsupported property raises, the records appended so far remain too.
void TKClass_Table::CollectionClassToTable(const TK_Kolvex* collection, const QList<quint8>& properties)
{
    if (!collection)
        return;
    for (qsizetype i = 0; i < collection->Count(); ++i) {
        TK_Kolvex* item = collection->CollectionItemClass(i);
        // The first missing item ends the whole transfer; the items after it are not looked at.
        if (!item)
            break;
        TKClass_Record* record = AppendRecord();
        for (qsizetype p = 0; p < properties.size(); ++p) {
            const quint8 ident = properties.at(p);
            const TK_Object* property = item->GetObject(ident);
            // A property the item lacks leaves its field unset, but the position still counts, so
            // later properties keep their fields.
            if (!property)
                continue;
            switch (TabImpl::KindOfProperty(property)) {
            case TabImpl::PropertyKind::Text:
                record->SetValue(qint32(p), item->GetPVString(ident));
                break;
            case TabImpl::PropertyKind::Number:
                // Date-times take this path too and are stored as plain numbers, which is why the
                // way back reads them with GetValueReal.
                record->SetValue(qint32(p), RecordGeneralFloatText(item->GetPVReal(ident)));
                break;
            case TabImpl::PropertyKind::Integer:
                // Going through a 64-bit value keeps large unsigned 32-bit numbers from turning
                // negative.
                record->SetValue(qint32(p), QString::number(item->GetPropertyValueVariant(ident).toLongLong()));
                break;
            case TabImpl::PropertyKind::Other:
                TabImpl::RaisePropertyTypeUndefined();
            }
        }
        // The item's own hook comes after the general fields, so it sees them filled and can add
        // to or replace them.
        item->CollectionItemToRecord(record);
        // Links the record to the item it was made from.
        record->KolvexTag = item;
    }
}

// The reverse of CollectionClassToTable: replaces the collection's content by one new item per
// record. The property list must have the same order as when the table was filled, since field
// indexes are taken from list positions.
void TKClass_Table::CollectionTableToClass(TK_Kolvex* collection, const QList<quint8>& properties) const
{
    if (!collection)
        return;
    // Happens before the item class is checked, so a collection without an item class is emptied
    // and stays empty.
    collection->FreeAll();
    const TK_KolvexClass itemClass = collection->CollectionClassType();
    if (!itemClass)
        return;
    const TKClass_TableData* data = GetTableData();
    for (qsizetype r = 0; r < data->Count(); ++r) {
        TKClass_Record* record = data->Record(r);
        TK_Kolvex* item = collection->AddClassToCollection(itemClass);
        for (qsizetype p = 0; p < properties.size(); ++p) {
            const quint8 ident = properties.at(p);
            const TK_Object* property = item->GetObject(ident);
            if (!property)
                continue;
            switch (TabImpl::KindOfProperty(property)) {
            case TabImpl::PropertyKind::Text:
                item->SetPVString(ident, record->GetValue(qint32(p)));
                break;
            case TabImpl::PropertyKind::Number:
                // Both classes belong to the Number kind but are written through different
                // setters, so they are told apart again here.
                if (dynamic_cast<const TK_PropertyDateTime*>(property))
                    item->SetPVTDateTime(ident, record->GetValueReal(qint32(p)));
                else
                    item->SetPVReal(ident, record->GetValueReal(qint32(p)));
                break;
            case TabImpl::PropertyKind::Integer:
                item->SetPVInt32(ident, record->GetValueInt(qint32(p)));
                break;
            case TabImpl::PropertyKind::Other:
                TabImpl::RaisePropertyTypeUndefined();
            }
        }
        // Called last, as in the other direction, so the item can derive further values from the
        // record once its listed properties are set.
        item->CollectionItemFromRecord(record);
    }
}
