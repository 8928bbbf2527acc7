// Well construction data of the project object: the borehole, backfill, construction-element,
// special-element and filter tables queried, kept consistent, extended and re-identified.

#include "projects/TK_KolvexObject.h"

#include "projects/KolvexWellText.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <set>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_Well_impl {
namespace {

// Field positions of the well tables (0-based as in the table model).
struct WellFields {
    quint16 ElementType;   // 6 or 29
    quint16 FilterType;    // 8 or 31
    // The INVID links an element to its filter record; both tables carry it, each at its own
    // position.
    qint32 ElementInvID;
    qint32 ElementString;
    qint32 ElementCode;
    qint32 ElementTop;
    qint32 ElementBottom;
    qint32 FilterInvID;
    qint32 FilterTop;
    qint32 FilterBottom;
    qint32 VersionField;   // -1 for the plain tables
};

// The versioned layout has the version at position 2, so the fields after it sit one higher than
// in the plain one: the element code moves from 4 to 5, the filter top from 3 to 4.
constexpr WellFields kPlainWell{6, 8, 2, 3, 4, 5, 6, 2, 3, 4, -1};
constexpr WellFields kVersionedWell{29, 31, 3, 4, 5, 6, 7, 3, 4, 5, 2};

constexpr quint16 kBoreholeType = 4;
constexpr qint32 kBoreholeTop = 2;
constexpr qint32 kBoreholeBottom = 3;
constexpr qint32 kBoreholeDiameter = 4;
constexpr quint16 kBackfillType = 5;
constexpr qint32 kBackfillCode = 2;
constexpr qint32 kBackfillTop = 3;
constexpr qint32 kBackfillBottom = 4;
// Position in the plain element table; the versioned layout has no counterpart here.
constexpr qint32 kElementDiameter = 7;

// The table types whose records make up the well data, in the order they are visited.
constexpr quint16 kWellDataTypes[] = {4, 15, 5, 6, 7, 3};
// The tables a copy replaces, in copy order.
constexpr quint16 kWellCopyTypes[] = {4, 15, 5, 6, 7, 3, 8};

// Code fields converted between SEP3 codes and long texts on a copy.
struct SEP3CodeField {
    // Matched against the table type being copied, so an entry takes effect only for a type that
    // kWellCopyTypes lists too.
    quint16 TableType;
    const char16_t* Field;
    const char16_t* Dictionary;
};
constexpr SEP3CodeField kSEP3CodeFields[] = {
    {4, u"BLVERF", u"S3ASBBV"},
    {4, u"BLWERK", u"S3ASBBW"},
    {6, u"ELMAT", u"S3ASBRM"},
};

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A null record counts as unused, so callers can pass a lookup result directly.
bool isUsed(const TKClass_Record* record)
{
    return record && record->UsedINV != uit_NotUsed;
}

// Returns the first match, ignoring case, or -1, also for null data. An empty invID would match a
// record whose field is empty, so callers that mean a real interval check for that first.
qsizetype findByInvID(const TKClass_TableData* data, qint32 field, const QString& invID)
{
    for (qsizetype i = 0; data && i < data->Count(); ++i) {
        if (sameText(data->Record(i)->GetValue(field), invID))
            return i;
    }
    return -1;
}

// The filter record of an interval: with well versions two versions may share an INVID, so the
// version decides as well.
qsizetype findFilter(const TKClass_TableData* data, const WellFields& well, const QString& invID,
                     const QString& version)
{
    for (qsizetype i = 0; data && i < data->Count(); ++i) {
        const TKClass_Record* record = data->Record(i);
        if (sameText(record->GetValue(well.FilterInvID), invID) &&
            (well.VersionField < 0 || record->GetValue(well.VersionField).trimmed() == version.trimmed()))
            return i;
    }
    return -1;
}

// Has to treat two records as equal exactly where findFilter does: upper case for the INVID, a
// trimmed version. The tab keeps INVID and version apart within the key.
QString filterKey(const WellFields& well, const TKClass_Record* record, qint32 invField)
{
    const QString invID = record->GetValue(invField).toUpper();
    return well.VersionField < 0 ? invID : invID + u'\t' + record->GetValue(well.VersionField).trimmed();
}

// Depths as numbers: "2" and "2.00" are the same depth.
bool sameDepth(const QString& a, const QString& b)
{
    // Equal texts match without being numbers, so two empty depths are the same. An empty depth
    // and "0" differ, because the empty text does not parse.
    if (a == b)
        return true;
    bool okA = false;
    bool okB = false;
    const double x = a.trimmed().toDouble(&okA);
    const double y = b.trimmed().toDouble(&okB);
    return okA && okB && x == y;
}

constexpr quint16 kMsgInvidNumbersUsedUp = 10301;

// A new filter INVID of the element table: above the numbers of the elements and of every filter
// record, so that a filter kept for its measurements or documents after its element went never
// lends its number to a new one.
QString newFilterInvID(const TKClass_KolvexObject& object, const TKClass_Table* elements, qint32 elementField,
                       const TKClass_Table* filters, qint32 filterField)
{
    // The last three characters are taken as the running number and what precedes them as the
    // prefix. Example: a proposal ending in 004 with a filter of the same prefix ending in 007
    // gives 008.
    QString invID = object.TABLES_GetNewInvID(elements, elementField);
    const QString prefix = invID.chopped(3);
    qint32 number = invID.right(3).toInt();
    for (qsizetype i = 0; filters && i < filters->GetRecordCount(); ++i) {
        const QString taken = filters->GetRecord(i)->GetValue(filterField);
        // Numbers under another prefix cannot collide with the new one and are left out of the
        // count.
        if (!taken.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const qint32 used = QStringView(taken).mid(prefix.size(), 3).toInt(&ok);
        if (ok && used >= number)
            number = used + 1;
    }
    // The number has three digits; 1000 would lengthen the INVID and break the split into prefix
    // and number, so the call throws instead.
    if (number > 999) {
        const TKClass_TableDescription* description = elements->GetTableStructure()->Description();
        throw EKolvexError::CreateResFmt(kMsgInvidNumbersUsedUp, {description ? description->DisplayNameDesc() : QString()});
    }
    return prefix + u"%1"_s.arg(number, 3, 10, QChar(u'0'));
}

// Two decimals and a point as separator, a form that sameDepth can parse again.
void setDepth(TKClass_Record* record, qint32 field, double depth)
{
    record->SetValueReal(field, 2, QChar(u'.'), depth);
}

// For fields that some table structures lack; without the field nothing is written.
void setIfField(TKClass_Record* record, const QString& field, const QString& text)
{
    const qint32 index = record->FindFieldIndex(field);
    if (index >= 0)
        record->SetValue(index, text);
}

} // namespace
} // namespace TK_KolvexObject_Well_impl

using namespace TK_KolvexObject_Well_impl;

// Decided by the object type's definitions, not by data: a structure of type 26 has to exist for
// this descriptor. Without definitions the answer is false.
bool TKClass_KolvexObject::WELL_HasVersions() const
{
    const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    return definitions && definitions->HasTableStructureByType(26, false, GetObjectDescriptor());
}

bool TKClass_KolvexObject::WELL_HasData(bool& HasLockedINV) const
{
    const TKClass_Table* elements = FirstTableOfType(6);
    // Set before the search for data, so the caller gets it whatever the result is. It looks at
    // the plain element table alone.
    HasLockedINV = elements && elements->GetTableData()->HasUsedMesINV();
    for (const quint16 type : kWellDataTypes) {
        const TKClass_Table* table = FirstTableOfType(type);
        if (table && table->GetRecordCount() > 0)
            return true;
    }
    return false;
}

// Takes the first record whose interval holds the depth, both ends included. With 0 to 10 at 300
// and 10 to 20 at 200, depth 10 gives 300. Diameter is left untouched when nothing matches, so
// callers preset it or check the result.
bool TKClass_KolvexObject::WELL_FindBoreholeDiameter(double ByDepth, qint32& Diameter) const
{
    const TKClass_Table* table = FirstTableOfType(kBoreholeType);
    for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i) {
        const TKClass_Record* record = table->GetRecord(i);
        bool topOk = false;
        bool bottomOk = false;
        const double top = record->GetValueReal(kBoreholeTop, topOk);
        const double bottom = record->GetValueReal(kBoreholeBottom, bottomOk);
        // A record with an unreadable top or bottom is skipped, not taken as depth 0.
        if (topOk && bottomOk && top <= ByDepth && ByDepth <= bottom) {
            Diameter = record->GetValueInt(kBoreholeDiameter);
            return true;
        }
    }
    return false;
}

// Searches the plain filter table first and the versioned one after it. The version is not
// compared, so among versions sharing an INVID the first record is returned. Both outputs are null
// on failure. The record still belongs to its table.
bool TKClass_KolvexObject::WELL_FindFilterByInvID(const QString& SearchInvID, TKClass_Record*& AnFilDS,
                                                  TKClass_TableStructure*& FilTabDef) const
{
    AnFilDS = nullptr;
    FilTabDef = nullptr;
    for (const WellFields& well : {kPlainWell, kVersionedWell}) {
        TKClass_TableStructure* structure = nullptr;
        const TKClass_Table* table = FirstTableOfType(well.FilterType, &structure);
        if (!table)
            continue;
        const qsizetype index = findByInvID(table->GetTableData(), well.FilterInvID, SearchInvID);
        if (index >= 0) {
            AnFilDS = table->GetRecord(index);
            // The structure reported by the table search takes precedence; the table's own is the
            // fallback.
            FilTabDef = structure ? structure : table->GetTableStructure();
            return true;
        }
    }
    return false;
}

// Searches the temporary pipe-string tables, which use the plain element layout. Row is the first
// match within a table; if several tables hold the INVID, the last of them is reported. All three
// outputs stay -1 when it is found nowhere.
void TKClass_KolvexObject::WELL_FindInvIDInRTTabs(const QString& SearchInvID, qint32& TabNo, qint32& Row,
                                                  qint32& RecID) const
{
    TabNo = -1;
    Row = -1;
    RecID = -1;
    const TKClass_Tables* tables = RTTabs.get();
    for (qsizetype t = 0; tables && t < tables->Count(); ++t) {
        const TKClass_TableData* data = tables->Table(t)->GetTableData();
        const qsizetype index = findByInvID(data, kPlainWell.ElementInvID, SearchInvID);
        if (index >= 0) {
            TabNo = qint32(t);
            Row = qint32(index);
            RecID = data->Record(index)->RecordID;
        }
    }
}

// Brings element and filter tables into line in two passes. The first gives each measurement-point
// element an INVID and a filter record with the same depths, and takes the INVID from other
// elements. The second removes filters no element carries any more. Intervals in use are kept and
// listed in UsedKept, which may be null. The result tells whether filter records were added,
// changed or deleted.
bool TKClass_KolvexObject::WELL_CheckINVIDs(const QString& RTDesc, QStringList* UsedKept)
{
    TKClass_Table* elements = TABLES_FindTable(RTDesc);
    if (!elements)
        return false;
    const quint16 type = elements->GetTableType();
    // Type 6 or 29 is required, as the field positions depend on which of the two it is.
    if (type != kPlainWell.ElementType && type != kVersionedWell.ElementType)
        return false;
    const WellFields& well = type == kPlainWell.ElementType ? kPlainWell : kVersionedWell;
    IKolvexDictionary* dictionary =
        GetDictionaryByDescriptor(elements->GetFieldDefs()->GetFieldDictionaryDesc(well.ElementCode));
    // Without the dictionary no code could be recognised as a measurement point, and every unused
    // filter would be dropped; so the tables stay as they are.
    if (!dictionary)
        return false;

    TKClass_Table* filters = FirstTableOfType(well.FilterType);
    // A missing filter table is created and then looked up again; the check gives up only if it
    // still does not exist.
    if (!filters) {
        TABLES_CreateSpezialTables(well.FilterType);
        filters = FirstTableOfType(well.FilterType);
        if (!filters)
            return false;
    }
    TKClass_TableData* elementData = elements->GetTableData();
    TKClass_TableData* filterData = filters->GetTableData();
    bool changed = false;
    std::set<QString> reported;
    // Lists an INVID once, regardless of case, although several elements, versions or both passes
    // may come across it.
    auto report = [&](const QString& invID) {
        if (UsedKept && reported.insert(invID.toUpper()).second)
            UsedKept->append(invID);
    };

    for (qsizetype i = 0; i < elementData->Count(); ++i) {
        TKClass_Record* element = elementData->Record(i);
        const QString code = element->GetValue(well.ElementCode);
        QString invID = element->GetValue(well.ElementInvID);
        if (!dictionary->SEARCH_CODEIsMeasurementPointCode(code)) {
            // No measurement point and no INVID: there is nothing to detach.
            if (invID.isEmpty())
                continue;
            const QString version = well.VersionField >= 0 ? element->GetValue(well.VersionField) : QString();
            const qsizetype filterIndex = findFilter(filterData, well, invID, version);
            // Measurements or documents refer to the interval: detaching them would lose them.
            if (isUsed(element) || (filterIndex >= 0 && isUsed(filterData->Record(filterIndex)))) {
                report(invID);
                continue;
            }
            // The filter record goes together with the element's INVID, so no record is left
            // pointing at a detached element.
            if (filterIndex >= 0) {
                filterData->DeleteRecord(filterIndex);
                changed = true;
            }
            element->SetValue(well.ElementInvID, QString());
            element->SetRecordState(trst_update);
            continue;
        }
        if (invID.isEmpty()) {
            // The INVID is written to the element at once, so the next call for a further element
            // in this loop counts it and gives a higher number.
            invID = newFilterInvID(*this, elements, well.ElementInvID, filters, well.FilterInvID);
            element->SetValue(well.ElementInvID, invID);
            element->SetRecordState(trst_update);
        }
        TKClass_Record* filter = nullptr;
        const QString version = well.VersionField >= 0 ? element->GetValue(well.VersionField) : QString();
        const qsizetype filterIndex = findFilter(filterData, well, invID, version);
        if (filterIndex >= 0) {
            filter = filterData->Record(filterIndex);
        } else {
            // The new record gets just its keys here. Its depths are still empty, so the
            // comparison below fills them from the element.
            filter = filters->AppendObjectRecord(false);
            filter->SetValue(well.FilterInvID, invID);
            if (well.VersionField >= 0)
                filter->SetValue(well.VersionField, element->GetValue(well.VersionField));
            changed = true;
        }
        const std::pair<qint32, qint32> depths[] = {{well.ElementTop, well.FilterTop},
                                                    {well.ElementBottom, well.FilterBottom}};
        for (const auto& [from, to] : depths) {
            const QString value = element->GetValue(from);
            // Compared as numbers, so "2" against "2.00" does not mark the record as changed.
            if (!sameDepth(filter->GetValue(to), value)) {
                filter->SetValue(to, value);
                filter->SetRecordState(trst_update);
                changed = true;
            }
        }
    }

    // Collected after the first pass, because that pass both assigns and clears INVIDs. Keys
    // gathered earlier would spare filters of detached elements and miss newly numbered ones.
    std::set<QString> carried;
    for (qsizetype i = 0; i < elementData->Count(); ++i) {
        const TKClass_Record* element = elementData->Record(i);
        if (!element->GetValue(well.ElementInvID).isEmpty())
            carried.insert(filterKey(well, element, well.ElementInvID));
    }
    // Runs backwards so that deleting a record does not shift those still to be visited.
    for (qsizetype i = filterData->Count() - 1; i >= 0; --i) {
        const TKClass_Record* filter = filterData->Record(i);
        const QString invID = filter->GetValue(well.FilterInvID);
        if (carried.count(filterKey(well, filter, well.FilterInvID)) > 0)
            continue;
        // A filter in use stays even without an element; newFilterInvID therefore also counts the
        // numbers of filter records.
        if (isUsed(filter)) {
            report(invID);
            continue;
        }
        filterData->DeleteRecord(i);
        changed = true;
    }
    return changed;
}

// Tells whether an import still contains each filter this object has. Only the plain filter type
// is compared, and an object without filters passes at once.
bool TKClass_KolvexObject::WELL_CheckFilters(const TKClass_KolvexObject& ImportObject) const
{
    TStringList own;
    INVID_PrepareINVIDs(kPlainWell.FilterType, own);
    if (own.Count() == 0)
        return true;
    TStringList imported;
    ImportObject.INVID_PrepareINVIDs(kPlainWell.FilterType, imported);
    // INVIDs depend on project and object, so the imported ones are rewritten to this object's
    // identity before the comparison. Without that, equal filters of two objects would not match.
    INVID_ListChangeObject(imported, GetProjectID(), qint32(GetObjectID()));
    std::set<QString> available;
    for (qsizetype i = 0; i < imported.Count(); ++i)
        available.insert(imported[i].toUpper());
    for (qsizetype i = 0; i < own.Count(); ++i) {
        // One own filter missing from the import decides the result; extra filters in the import
        // do not matter.
        if (available.count(own[i].toUpper()) == 0)
            return false;
    }
    return true;
}

// Appends one borehole interval; when no borehole table can be had, nothing is added.
void TKClass_KolvexObject::WELL_AddBohrloch(double Von, double Bis, qint32 Dum)
{
    TKClass_Table* table = TABLES_TableNeeded(kBoreholeType);
    if (!table)
        return;
    TKClass_Record* record = table->AppendObjectRecord(false);
    setDepth(record, kBoreholeTop, Von);
    setDepth(record, kBoreholeBottom, Bis);
    record->SetValueInt(kBoreholeDiameter, Dum);
}

// What selects the material: 1 writes code ts, 2 writes code fik, each with its text where the
// table has the VFTYP field. For another value the record is still added with its depths but no
// code.
void TKClass_KolvexObject::WELL_AddVerfullung(qint32 What, double Von, double Bis)
{
    TKClass_Table* table = TABLES_TableNeeded(kBackfillType);
    if (!table)
        return;
    TKClass_Record* record = table->AppendObjectRecord(false);
    if (What == 1) {
        record->SetValue(kBackfillCode, u"ts"_s);
        setIfField(record, u"VFTYP"_s, u"Wassersperre"_s);
    } else if (What == 2) {
        record->SetValue(kBackfillCode, u"fik"_s);
        setIfField(record, u"VFTYP"_s, u"Kiesschüttung"_s);
    }
    setDepth(record, kBackfillTop, Von);
    setDepth(record, kBackfillBottom, Bis);
}

// Adds a pipe element with code fir to string ToRT and, if there is a filter table, a filter
// record with the same INVID and depths. The shared INVID is what lets WELL_FindFilterByInvID lead
// from the element to its filter.
void TKClass_KolvexObject::WELL_AddFilter(qint32 ToRT, double Von, double Bis, qint32 Dum, const QString& Mat)
{
    TKClass_Table* elements = TABLES_TableNeeded(kPlainWell.ElementType);
    if (!elements)
        return;
    TKClass_Table* filters = TABLES_TableNeeded(kPlainWell.FilterType);
    // The INVID is taken before the new element exists, so it is one above those in use.
    const QString invID =
        newFilterInvID(*this, elements, kPlainWell.ElementInvID, filters, kPlainWell.FilterInvID);
    TKClass_Record* element = elements->AppendObjectRecord(false);
    element->SetValueInt(kPlainWell.ElementString, ToRT);
    element->SetValue(kPlainWell.ElementCode, u"fir"_s);
    setIfField(element, u"ELTYP"_s, u"Filterrohr"_s);
    // An empty Mat leaves the material field of the new record alone.
    if (!Mat.isEmpty())
        setIfField(element, u"ELMAT"_s, Mat);
    setDepth(element, kPlainWell.ElementTop, Von);
    setDepth(element, kPlainWell.ElementBottom, Bis);
    element->SetValueReal(kElementDiameter, 0, QChar(u'.'), double(Dum));
    element->SetValue(kPlainWell.ElementInvID, invID);
    // The filter table may be missing; the element is then added alone, and newFilterInvID has
    // numbered it from the elements.
    if (filters) {
        TKClass_Record* filter = filters->AppendObjectRecord(false);
        setDepth(filter, kPlainWell.FilterTop, Von);
        setDepth(filter, kPlainWell.FilterBottom, Bis);
        filter->SetValue(kPlainWell.FilterInvID, invID);
    }
}

// Replaces the INVIDs in all data tables of one type. Values maps old to new and has to cover each
// INVID present, as the looked-up text is written straight back. Records with an empty INVID keep
// it.
void TKClass_KolvexObject::WELL_ChangeInvids(quint16 SpezTab, qint32 InvFieldNr, const TStringList& Values,
                                             const TStringList& Recids, bool RestoreRecid)
{
    TKClass_Tables* tables = GetDataTables();
    for (qsizetype t = 0; t < tables->Count(); ++t) {
        TKClass_Table* table = tables->Table(t);
        if (!table || table->GetTableType() != SpezTab)
            continue;
        TKClass_TableData* data = table->GetTableData();
        for (qsizetype i = 0; i < data->Count(); ++i) {
            TKClass_Record* record = data->Record(i);
            const QString oldInvID = record->GetValue(InvFieldNr);
            if (oldInvID.isEmpty())
                continue;
            const QString newInvID = Values.Values(oldInvID);
            record->SetValue(InvFieldNr, newInvID);
            // Recids is keyed by the new INVID, not the old one. A text that is no number gives
            // record ID 0.
            if (RestoreRecid)
                record->RecordID = Recids.Values(newInvID).toInt();
            record->SetRecordState(trst_update);
        }
    }
}

// Both layouts are handled, each with its own field position. Record IDs are restored for the
// filter tables only; elements keep theirs.
void TKClass_KolvexObject::WELL_ChangeInvIds(const TStringList& Values, const TStringList& Recids)
{
    WELL_ChangeInvids(kPlainWell.ElementType, kPlainWell.ElementInvID, Values, Recids, false);
    WELL_ChangeInvids(kPlainWell.FilterType, kPlainWell.FilterInvID, Values, Recids, true);
    WELL_ChangeInvids(kVersionedWell.ElementType, kVersionedWell.ElementInvID, Values, Recids, false);
    WELL_ChangeInvids(kVersionedWell.FilterType, kVersionedWell.FilterInvID, Values, Recids, true);
}

// Replaces this object's well data by that of the source. The own tables are emptied first, so the
// source has to be a different object. Types missing in the source end up empty, and types without
// a structure here are skipped.
void TKClass_KolvexObject::WELL_AssignData(const TKClass_KolvexObject& SourceObject)
{
    for (const quint16 type : kWellCopyTypes) {
        if (TKClass_Table* table = FirstTableOfType(type))
            table->GetTableData()->ClearRecords();
    }
    const bool fromSEP3 = SourceObject.GetIsSEP3();
    // Codes need converting only when exactly one of the two objects is SEP3.
    const bool convert = fromSEP3 != GetIsSEP3();
    for (const quint16 type : kWellCopyTypes) {
        const TKClass_Table* source = SourceObject.FirstTableOfType(type);
        const TKClass_TableStructure* structure = FirstStructureOfType(type);
        if (!source || !structure)
            continue;
        const QString descriptor = structure->Description()->Tab_Desc();
        TABLES_AssignDataByFieldName(&SourceObject, source->GetDescriptor(), descriptor, nullptr);
        const TKClass_Table* copied = TABLES_FindTable(descriptor);
        // Rows are paired by index below, which holds only while source and copy have the same
        // number of records.
        if (!convert || !copied || copied->GetRecordCount() != source->GetRecordCount())
            continue;
        for (const SEP3CodeField& entry : kSEP3CodeFields) {
            if (entry.TableType != type)
                continue;
            const QString field = QString::fromUtf16(entry.Field);
            IKolvexDictionary* dictionary = GetDictionaryByDescriptor(QString::fromUtf16(entry.Dictionary));
            const qint32 from = source->GetFieldDefs()->FindFieldIndex(field);
            const qint32 to = copied->GetFieldDefs()->FindFieldIndex(field);
            if (!dictionary || from < 0 || to < 0)
                continue;
            for (qsizetype r = 0; r < source->GetRecordCount(); ++r) {
                // Read from the source, not from the copy, so the conversion starts from the
                // original value whatever the copy by field name made of it.
                const QString value = source->GetRecord(r)->GetValue(from);
                QString converted;
                const bool found = fromSEP3 ? dictionary->GetDefaultLongText(value, converted)
                                            : dictionary->FindCodeByLongText(value, converted);
                // A value unknown to the dictionary keeps what the plain copy put there.
                if (found)
                    copied->GetRecord(r)->SetValue(to, converted);
            }
        }
    }
    // The copied INVIDs still name the source's project and object. They are changed before the
    // temporary string tables are built, so that those carry the new ones.
    INVID_ChangeASBINVID(GetProjectID(), qint32(GetObjectID()));
    TTABS_CreateTempTableSet(6, 6, 0, RTTabs);
}

// Fills the label macro for the table kinds 4 to 8. A macro defined for the object type wins;
// otherwise one is put together from the fields that the table really has. Other kinds return with
// LabelMacro unchanged.
void TKClass_KolvexObject::WELL_CreateDefaultTranslations(quint16 ATRCDrv, TWellTableTextParams& WellTableText) const
{
    constexpr quint16 kMsgBoreholeDiameter = 2289;
    const quint8 kind = WellTableText.TabType;
    if (kind < kBoreholeType || kind > kPlainWell.FilterType)
        return;
    // Each drive other than the main one has its own block of 256 variable types. Example: kind 4
    // on drive 2, if that is not the main one, gives 4 + 3 + 512 = 519.
    const qint32 offset = ATRCDrv == 0 || ATRCDrv == TRC_GetMainDrvNumb() ? 0 : qint32(ATRCDrv) * 256;
    // Variable types 7 to 11 follow the table kinds 4 to 8.
    const qint32 varType = qint32(kind) + 3 + offset;
    const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    QString macro;
    if (definitions && definitions->GetObjectTypeVarValueByType(GetObjectDescriptor(), varType, macro)) {
        WellTableText.LabelMacro = macro;
        return;
    }
    auto hasField = [this](quint16 type, const char16_t* field) {
        const TKClass_TableStructure* structure = FirstStructureOfType(type);
        return structure && structure->FieldDefs()->FindFieldIndex(QString::fromUtf16(field)) >= 0;
    };
    switch (kind) {
    case kBoreholeType:
        // Yields the translated message text followed by " $BLWIDE$mm".
        macro = GetResMessage(kMsgBoreholeDiameter) + u" $"_s + u"BLWIDE"_s + u"$mm"_s;
        break;
    case kBackfillType:
        // The text field is preferred, and the code field stands in where the structure lacks it.
        // The size range is added only if both of its fields exist.
        macro = hasField(kBackfillType, u"VFTYP") ? u"$VFTYP$"_s : u"$VFCODE$"_s;
        if (hasField(kBackfillType, u"VFKGVON") && hasField(kBackfillType, u"VFKGBIS"))
            macro += u"$[ ]"_s + u"VFKGVON"_s + u"$$[ - ]"_s + u"VFKGBIS"_s + u"[mm]$"_s;
        break;
    case 6:
        macro = hasField(6, u"ELTYP") ? u"$ELTYP$"_s : u"$ELCODE$"_s;
        // With both fields present the macro reads "$ELTYP$$[ ]ELMAT$".
        if (hasField(6, u"ELMAT"))
            macro += u"$[ ]"_s + u"ELMAT"_s + u"$"_s;
        break;
    case 7:
        macro = hasField(7, u"ELTYP") ? u"$ELTYP$"_s : u"$ELCODE$"_s;
        break;
    // Kind 8 passes the range check but has no built-in macro.
    default:
        break;
    }
    WellTableText.LabelMacro = macro;
}
