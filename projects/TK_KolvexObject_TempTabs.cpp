// Temporary split tables and versions of the project object: detail tables stored once but
// edited per group (pipe strings, data sequences, layer versions, pumping tests), and the well
// versions shown one at a time through plain well tables.

#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_TC.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include <QtCore/QDate>
#include <QtCore/QHash>

#include <algorithm>
#include <array>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_TempTabs_impl {
namespace {

// The split sets: register table type (0: the fixed ids 1 to 9), detail table type, prefix of
// the temporary descriptors, the field of the detail records that holds the group id, the set.
struct SplitKind {
    quint16 RegisterType;
    quint16 DetailType;
    const char16_t* Prefix;
    qint32 SplitField;
    // A pointer to member, so that one table can name the owning field of each set; it is applied
    // to an object as this->*(kind.Set), which lets RUNTIME_PrepareTempTables fill the sets in a
    // loop.
    TKOwned<TKClass_Tables> TKClass_KolvexObject::*Set;
};

// The position of an entry is also its index in FSplitOrphans, where the records without a group
// are parked between split and merge. Reordering or adding entries therefore has to keep that
// array in step. Detail types must stay distinct, since the lookup by detail type stops at the
// first match.
constexpr std::array<SplitKind, 4> kSplitKinds{{
    {0, 6, u"ABRT", 3, &TKClass_KolvexObject::RTTabs},
    {10, 11, u"SOND", 2, &TKClass_KolvexObject::SNTabs},
    {18, 19, u"SV_V", 2, &TKClass_KolvexObject::SVTabs},
    {22, 23, u"HNMT", 2, &TKClass_KolvexObject::NMTabs},
}};

// Pipe strings get tables for the ids 1 to 9 whether or not records exist for them. A detail
// record with the id 10 finds no table and goes to the orphans.
constexpr qint32 kPipeStringCount = 9;

// Gives the index rather than a pointer because the callers need it twice: for the entry itself
// and for the matching slot in FSplitOrphans. The result is -1 for a type that is not split.
qsizetype splitKindIndexOfDetail(quint16 detailType)
{
    for (qsizetype i = 0; i < qsizetype(kSplitKinds.size()); ++i) {
        if (kSplitKinds[size_t(i)].DetailType == detailType)
            return i;
    }
    return -1;
}

// The set of a register type (6 stands for the pipe strings, which have no register).
const SplitKind* splitKindOfRegister(quint16 registerType)
{
    for (const SplitKind& kind : kSplitKinds) {
        if (kind.RegisterType == registerType || (kind.RegisterType == 0 && registerType == kind.DetailType))
            return &kind;
    }
    return nullptr;
}

// The version kinds: title table type, detail table type (0: none), version field of a title.
struct VersionKind {
    TVersionTableType Kind;
    quint16 TitleType;
    quint16 DetailType;
    qint32 VersionField;
};

// Well designs have no detail type here, because their data are spread over the tables of
// kWellVersionTables instead of a split set. Code that asks for the detail descriptor of this kind
// gets an empty text.
constexpr std::array<VersionKind, 3> kVersionKinds{{
    {vttps_Layer, 18, 19, 2},
    {vttps_Pumping, 22, 23, 2},
    {vttps_WellDesign, 26, 0, 2},
}};

const VersionKind* versionKindOf(TVersionTableType kind)
{
    for (const VersionKind& entry : kVersionKinds) {
        if (entry.Kind == kind)
            return &entry;
    }
    return nullptr;
}

// The versioned well tables, their plain counterparts and the descriptors of the temporary
// plain structures, in the order in which a version is shown.
struct WellVersionTable {
    quint16 VersionedType;
    quint16 PlainType;
    const char16_t* TemporaryDescriptor;
};

// The master table 26 has to stay first: TTABS_CreateNewVersion takes the descriptor of entry 0
// for the table it returns. A plain type may occur once only, as wellTableOfPlain stops at the
// first match.
constexpr std::array<WellVersionTable, 7> kWellVersionTables{{
    {26, 3, u"$%ABST"},
    {27, 4, u"$%ABBL"},
    {28, 5, u"$%ABVF"},
    {29, 6, u"$%ABRT"},
    {30, 7, u"$%ABSE"},
    {31, 8, u"$%ABFI"},
    {32, 15, u"$%ABSP"},
}};

constexpr quint16 kWellMasterType = 26;
constexpr quint16 kPlainElementType = 6;
constexpr quint16 kPlainFilterType = 8;
constexpr quint16 kVersionedFilterType = 31;
// The same field in both layouts: the versioned tables have the version in field 2, so INVID is
// field 3 there and moves down to 2 once the version field is dropped.
constexpr qint32 kPlainElementInvID = 2;
constexpr qint32 kVersionedElementInvID = 3;
constexpr qint32 kWellVersionField = 2;

const WellVersionTable* wellTableOfPlain(quint16 plainType)
{
    for (const WellVersionTable& entry : kWellVersionTables) {
        if (entry.PlainType == plainType)
            return &entry;
    }
    return nullptr;
}

bool isPlainWellType(quint16 type)
{
    return wellTableOfPlain(type) != nullptr;
}

// An integer field text; false for an empty text or one that is no integer.
bool fieldInteger(const TKClass_Record* record, qint32 field, qint32& value)
{
    if (!record)
        return false;
    // A failed conversion sets value to 0, while a null record leaves it as it was. Callers should
    // therefore use value after a true result only, and not count on a default they put in before.
    bool ok = false;
    value = record->GetValueView(field).trimmed().toInt(&ok);
    return ok;
}

// Removes the value of field 2 and moves every value above it one index down.
void dropVersionField(TKClass_Record& record)
{
    TMEMClass_RecordValues& values = record.MEMValues();
    // Values are stored with their field index, so a field without a value has no entry. The shift
    // below has to run even when field 2 is missing. Example: values for the fields 1, 2, 3 and 5
    // end up as 1, 2 and 4.
    const qsizetype position = values.Find(kWellVersionField);
    if (position >= 0)
        values.RemoveAt(position);
    for (qsizetype i = 0; i < values.Count(); ++i) {
        const quint16 index = values.FieldIndexAt(i);
        if (index > kWellVersionField)
            values.SetFieldIndexAt(i, quint16(index - 1));
    }
}

// The reverse: every value from field 2 on moves one index up; field 2 becomes free.
void openVersionField(TKClass_Record& record)
{
    TMEMClass_RecordValues& values = record.MEMValues();
    // Undoes dropVersionField except for the version itself, which the caller must set afterwards:
    // values for the fields 1, 2 and 4 become 1, 3 and 5. The upper bound keeps an index of 0xFFFF
    // from wrapping round to 0.
    for (qsizetype i = 0; i < values.Count(); ++i) {
        const quint16 index = values.FieldIndexAt(i);
        if (index >= kWellVersionField && index < 0xFFFF)
            values.SetFieldIndexAt(i, quint16(index + 1));
    }
}

// Adds an empty table to the set that has the given structure but its own descriptor. The
// descriptor is set after the assignment so that it stands whatever the assignment brings along.
// It does not look for an existing table of that name; that is left to the caller.
TKClass_Table* addTableCopy(TKClass_Tables& tables, const TKClass_TableStructure& structure,
                            const QString& descriptor)
{
    auto* table = static_cast<TKClass_Table*>(tables.AddClassToCollection(TK_KolvexClass::Of<TKClass_Table>()));
    table->GetTableStructure()->AssignClass(&structure);
    table->GetTableStructure()->ObjectTypeStructureChecked = true;
    table->GetTableStructure()->Description()->SetTab_Desc(descriptor);
    return table;
}

// AtDelete takes the record out of the list without destroying it, so the same object goes on
// living in the other table. Pointers to a moved record stay valid, which TTABS_UpdateTempTables
// relies on for the edited record; indexes behind it in the source shift down by one.
void moveRecord(TKClass_TableData& from, qsizetype index, TKClass_TableData& to)
{
    auto* record = static_cast<TKClass_Record*>(from.At(index));
    from.AtDelete(index);
    to.Insert(record);
}

} // namespace
} // namespace TK_KolvexObject_TempTabs_impl

using namespace TK_KolvexObject_TempTabs_impl;

// A structure counts only if looking up its descriptor leads back to the same object. One that is
// hidden behind another structure with the same descriptor is skipped, so that a later lookup by
// descriptor gives the structure found here. The result is null if the type has none.
TKClass_TableStructure* TKClass_KolvexObject::FirstStructureOfType(quint16 TableType) const
{
    const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    const TKClass_TableStructures* structures = definitions ? definitions->GetTableStructures() : nullptr;
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (structure && structure->ObjectTypeStructureOK(TableType)
            && TABLES_FindStructure(structure->Description()->Tab_Desc()) == structure)
            return structure;
    }
    return nullptr;
}

// =============================================================================================
// Split sets

qint32 TKClass_KolvexObject::TTABS_GetTempTabID(const QString& Descriptor)
{
    // A temporary descriptor is a prefix of four characters followed by four digits: SOND0012
    // gives the text 0012 and so the id 12. A shorter descriptor is answered with -1.
    const QString digits = Descriptor.mid(4, 4);
    if (digits.size() != 4)
        return -1;
    // The digits are checked one by one because toInt would also take a sign or leading blanks, so
    // that a text such as +012 would pass for an id.
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
    }
    return digits.toInt();
}

// The counterpart of TTABS_GetTempTabID: the id is padded with zeros to four digits, as the reader
// expects exactly four after the prefix. SOND and 12 give SOND0012.
QString TKClass_KolvexObject::TTABS_GetTempTabDesc(const QString& Prefix, qint32 ID)
{
    return Prefix + u"%1"_s.arg(ID, 4, 10, QChar(u'0'));
}

TKClass_Table* TKClass_KolvexObject::TTABS_FindTempTable(const TKClass_Tables* TTabs, qint32 Id)
{
    // A null set is allowed and finds nothing. The tables carry their id in the descriptor alone,
    // so it is decoded for each one; if two share an id, the first wins.
    for (qsizetype i = 0; TTabs && i < TTabs->Count(); ++i) {
        TKClass_Table* table = TTabs->Table(i);
        if (table && TTABS_GetTempTabID(table->GetDescriptor()) == Id)
            return table;
    }
    return nullptr;
}

TKClass_Table* TKClass_KolvexObject::TTABS_FindTempTable(const TKClass_Tables* TTabs, const QString& Descriptor)
{
    const qint32 id = TTABS_GetTempTabID(Descriptor);
    // Without this test an unreadable descriptor, which decodes to -1, would match a table whose
    // own descriptor cannot be decoded either.
    return id < 0 ? nullptr : TTABS_FindTempTable(TTabs, id);
}

// Works out which groups exist and leaves the splitting to TTABS_CreateTempTables. SplitID is the
// id field in the register table, not the one in the detail table, which comes from kSplitKinds. A
// type handled by neither branch yields an empty list and so a set without tables.
void TKClass_KolvexObject::TTABS_CreateTempTableSet(quint16 MainTableType, quint16 SubTableType, qint32 SplitID,
                                                    TKOwned<TKClass_Tables>& TTabs)
{
    QList<quint16> ids;
    if (MainTableType == 6) {
        for (qint32 id = 1; id <= kPipeStringCount; ++id)
            ids.append(quint16(id));
    } else if (MainTableType == 10 || MainTableType == 18 || MainTableType == 22) {
        // The ordered set drops duplicates and puts the tables in ascending order of id. Register
        // texts of 3, 1, blank and 3 lead to two tables, 1 and 3.
        std::set<quint16> distinct;
        if (const TKClass_Table* registerTable = FirstTableOfType(MainTableType)) {
            const TKClass_TableData* data = registerTable->GetTableData();
            for (qsizetype i = 0; i < data->Count(); ++i) {
                qint32 id = 0;
                // The range test comes before the cast to quint16, which would otherwise turn an
                // id such as 65537 into 1 and mix two groups.
                if (fieldInteger(data->Record(i), SplitID, id) && id >= 0 && id <= 0xFFFF)
                    distinct.insert(quint16(id));
            }
        }
        for (const quint16 id : distinct)
            ids.append(id);
    }
    TTABS_CreateTempTables(SubTableType, ids, TTabs);
}

// Distributes copies of the detail records over one table per id. The detail table itself is not
// changed; it keeps its records until TTABS_UpdateTempTables replaces them with the content of the
// set. For an unknown detail type or one without a structure the existing set stays as it is.
void TKClass_KolvexObject::TTABS_CreateTempTables(quint16 SubTableType, const QList<quint16>& ListOfIds,
                                                  TKOwned<TKClass_Tables>& TTabs)
{
    const qsizetype kindIndex = splitKindIndexOfDetail(SubTableType);
    const TKClass_TableStructure* structure = FirstStructureOfType(SubTableType);
    if (kindIndex < 0 || !structure)
        return;
    const SplitKind& kind = kSplitKinds[size_t(kindIndex)];
    // The former set goes away here together with its tables, so pointers to split tables or their
    // records taken before this call must not be used after it. Edits that were not merged are
    // lost.
    TTabs = TK_Kolvex::CreateRoot<TKClass_Tables>();
    for (const quint16 id : ListOfIds)
        addTableCopy(*TTabs, *structure, TTABS_GetTempTabDesc(QString::fromUtf16(kind.Prefix), id));

    // The parked records belong to the set being built, so those of the former set are dropped
    // with it. The merge must use the orphans of the same split, or records would be lost or
    // doubled.
    TKOwned<TKClass_Table>& orphans = FSplitOrphans[size_t(kindIndex)];
    orphans.reset();
    if (const TKClass_Table* detail = TABLES_FindTable(structure->Description()->Tab_Desc())) {
        // The groups by id, the first table of an id as TTABS_FindTempTable finds it.
        QHash<qint32, TKClass_Table*> groups;
        groups.reserve(TTabs->Count());
        for (qsizetype i = 0; i < TTabs->Count(); ++i) {
            TKClass_Table* table = TTabs->Table(i);
            const qint32 id = table ? TTABS_GetTempTabID(table->GetDescriptor()) : 0;
            if (table && !groups.contains(id))
                groups.insert(id, table);
        }
        const TKClass_TableData* data = detail->GetTableData();
        for (qsizetype i = 0; i < data->Count(); ++i) {
            const TKClass_Record* record = data->Record(i);
            // A record with an empty split field belongs to group 1, and the merge later writes
            // that 1 into it. If the set has no group 1, the record goes to the orphans with its
            // field still empty.
            qint32 id = 1;
            const bool empty = record->GetValueEmpty(kind.SplitField);
            TKClass_Table* group = nullptr;
            // For an empty field the integer test is not reached, which keeps the preset 1; the
            // test would overwrite it with 0. A text that is no integer leaves group null and
            // sends the record to the orphans.
            if (empty || fieldInteger(record, kind.SplitField, id))
                group = groups.value(id, nullptr);
            if (!group) {
                // Kept aside so that the merge does not lose it from the stored data.
                if (!orphans) {
                    orphans = TK_Kolvex::CreateRoot<TKClass_Table>();
                    orphans->GetTableStructure()->AssignClass(structure);
                }
                group = orphans.get();
            }
            group->GetTableData()->AppendRecord()->AssignClass(record);
        }
    }
    // Notes the ids each table holds now. The merge compares against this list to tell records
    // that came from the detail table from those added during editing, so it has to run after the
    // filling and before the first edit.
    for (qsizetype i = 0; i < TTabs->Count(); ++i)
        TTabs->Table(i)->GetTableData()->RecordIDs_Create();
}

// Writes the set back into the detail table and then splits it again, so pointers to tables of the
// set are stale afterwards. ActEditTabNo is the id of the edited group and ActEditTabRow a row
// counted from 1. ActInvRecId returns the RecordID that the record in this row has after the
// merge, or -1; the early returns leave it untouched.
void TKClass_KolvexObject::TTABS_UpdateTempTables(quint16 SpezTabType, TKOwned<TKClass_Tables>& TheTTabs,
                                                  qint32 ActEditTabNo, qint32 ActEditTabRow, qint32& ActInvRecId,
                                                  QStringList* UsedKept)
{
    const qsizetype kindIndex = splitKindIndexOfDetail(SpezTabType);
    const TKClass_TableStructure* structure = FirstStructureOfType(SpezTabType);
    if (kindIndex < 0 || !structure)
        return;
    // Without a set there is nothing to merge; emptying the detail table would lose it.
    if (!TheTTabs)
        return;
    const SplitKind& kind = kSplitKinds[size_t(kindIndex)];
    const qint32 splitField = kind.SplitField;
    TKOwned<TKClass_Table>& orphans = FSplitOrphans[size_t(kindIndex)];

    TKClass_Table* detail = TABLES_FindTable(structure->Description()->Tab_Desc());
    // A missing detail table is created only if there is something to put into it, so merging an
    // empty set does not leave an empty table behind in the object.
    if (!detail) {
        bool anyRecords = orphans && orphans->GetRecordCount() > 0;
        for (qsizetype i = 0; TheTTabs && i < TheTTabs->Count() && !anyRecords; ++i)
            anyRecords = TheTTabs->Table(i)->GetRecordCount() > 0;
        if (!anyRecords)
            return;
        detail = TABLES_CreateObjectTable(structure);
        if (!detail)
            return;
    }
    TKClass_TableData* detailData = detail->GetTableData();
    // From here on the set and the orphans hold the only copy of these records. Each of them has
    // to be moved back below before the function ends.
    detailData->ClearRecords();
    ActInvRecId = -1;

    // Records that existed when the set was built go back first, with their ids.
    TKClass_Record* edited = nullptr;
    for (qsizetype t = 0; TheTTabs && t < TheTTabs->Count(); ++t) {
        TKClass_TableData* data = TheTTabs->Table(t)->GetTableData();
        const qint32 id = TTABS_GetTempTabID(TheTTabs->Table(t)->GetDescriptor());
        // The row has to be resolved to a record before the moving starts, because each move
        // shifts the rows behind it. The pointer then follows the record into the detail table.
        if (ActEditTabNo == id)
            edited = data->FindRecord(ActEditTabRow - 1);
        // The index advances only when a record stays, since a move brings the next one to
        // position r. What remains in the table afterwards are the records added since the split.
        for (qsizetype r = 0; r < data->Count();) {
            TKClass_Record* record = data->Record(r);
            // The group a record is shown in decides, not what its field said: a new record
            // without an id, or one split off with an empty field, gets the id of its table.
            record->SetValue(splitField, QString::number(id));
            if (data->RecordIDs_RecordIdInList(record->RecordID))
                moveRecord(*data, r, *detailData);
            else
                ++r;
        }
    }
    // The records of groups without a table, unchanged.
    if (orphans) {
        TKClass_TableData* kept = orphans->GetTableData();
        while (kept->Count() > 0)
            moveRecord(*kept, 0, *detailData);
        orphans.reset();
    }
    // New records: the smallest free positive ids, in table order.
    std::set<qint32> used;
    for (qsizetype i = 0; i < detailData->Count(); ++i)
        used.insert(detailData->Record(i)->RecordID);
    // The search can go on from the last candidate because the ids below it are all taken. With 1,
    // 2 and 4 in use, two new records get 3 and 5. Orphans are already in the detail table at this
    // point, so their ids count as used too.
    qint32 candidate = 1;
    for (qsizetype t = 0; TheTTabs && t < TheTTabs->Count(); ++t) {
        TKClass_TableData* data = TheTTabs->Table(t)->GetTableData();
        const qint32 id = TTABS_GetTempTabID(TheTTabs->Table(t)->GetDescriptor());
        while (data->Count() > 0) {
            TKClass_Record* record = data->Record(0);
            record->SetValue(splitField, QString::number(id));
            while (used.count(candidate) > 0)
                ++candidate;
            record->RecordID = candidate;
            used.insert(candidate);
            moveRecord(*data, 0, *detailData);
        }
    }
    // Read this late because an edited record may be a new one, whose final id was assigned in the
    // loop above.
    if (edited)
        ActInvRecId = edited->RecordID;

    switch (SpezTabType) {
    case 6:
        // With well versions the plain table holds one version only: its INVIDs are checked
        // against all versions when it is written back.
        if (!WELL_HasVersions())
            WELL_CheckINVIDs(detail->GetDescriptor(), UsedKept);
        TTABS_CreateTempTableSet(6, 6, 0, TheTTabs);
        break;
    case 11:
        // Sorting comes before the split: the new tables are filled in the order of the detail
        // table, so records added at its end take their sorted place in their group as well. The
        // same holds for the other sorted types below.
        detail->SortByField(3, -1, false);
        TTABS_CreateTempTableSet(10, 11, 2, TheTTabs);
        break;
    case 19:
        detail->SortByField(structure->GetDepthToFldNr(), structure->GetDepthLayerCntFld(), false);
        TTABS_CreateTempTableSet(18, 19, 2, TheTTabs);
        break;
    case 23:
        detail->SortByField(3, -1, false);
        TTABS_CreateTempTableSet(22, 23, 2, TheTTabs);
        break;
    default:
        break;
    }
}

// The id is the group number from the descriptor. An unknown type, a set not built yet and an id
// without a table all give null.
TKClass_Table* TKClass_KolvexObject::TTABS_GetDetailTab(quint16 TabType, qint32 AnID) const
{
    const SplitKind* kind = splitKindOfRegister(TabType);
    return kind ? TTABS_FindTempTable((this->*(kind->Set)).get(), AnID) : nullptr;
}

TKClass_Table* TKClass_KolvexObject::TTABS_GetDetailTabByRegisterRecord(quint16 TabType,
                                                                        const TKClass_Record* RegDS) const
{
    // The id stays 0 for a null record and for types without a register. Pipe strings start at 1,
    // so asking for type 6 this way finds no table; they have to be fetched through
    // TTABS_GetDetailTab with their number.
    qint32 id = 0;
    if ((TabType == 10 || TabType == 18 || TabType == 22) && RegDS)
        id = StrToIntDef0(RegDS->GetValue(2));
    return TTABS_GetDetailTab(TabType, id);
}

bool TKClass_KolvexObject::TTABS_RegisterRecordEmpty(quint16 TabType, const TKClass_Table* RegTab,
                                                     const TKClass_Record* RegDS) const
{
    // Without a record the answer is false, not true: there is no register entry that could be
    // called empty. The types outside the switch give false as well.
    if (!RegDS)
        return false;
    switch (TabType) {
    case 10:
        return RegDS->GetValue(3) == GetResMessage(2173);
    case 18:
    case 22:
        return RegTab && RegTab->RecordEmpty(RegDS);
    default:
        return false;
    }
}

bool TKClass_KolvexObject::TTABS_DetailTabEmpty(quint16 TabType, const TKClass_Record* RegDS) const
{
    // As long as DataSeqDataLoaded is not set, a data sequence is reported as not empty, whatever
    // its split table holds at the moment.
    if (TabType == 10 && !DataSeqDataLoaded)
        return false;
    const TKClass_Table* table = TTABS_GetDetailTabByRegisterRecord(TabType, RegDS);
    if (!table || table->GetRecordCount() == 0)
        return true;
    // One blank record still counts as empty, whereas two blank ones do not. A missing table or
    // one without records was answered with true above.
    return table->GetRecordCount() == 1 && table->RecordEmpty(qsizetype(0));
}

bool TKClass_KolvexObject::TTABS_HasLayerTab(QString& OutTabDesc) const
{
    // Type 2 is preferred and type 19 is the fallback. The result tells whether the table exists;
    // OutTabDesc is filled even when it is false, provided that one of the two structures was
    // found.
    OutTabDesc.clear();
    const TKClass_TableStructure* structure = FirstStructureOfType(2);
    if (!structure)
        structure = FirstStructureOfType(19);
    if (!structure)
        return false;
    OutTabDesc = structure->Description()->Tab_Desc();
    return TABLES_FindTable(OutTabDesc) != nullptr;
}

// Builds the split sets anew from the stored detail tables. Edits in existing sets are discarded,
// so these have to be merged with TTABS_UpdateTempTables first if they are to be kept.
void TKClass_KolvexObject::RUNTIME_PrepareTempTables()
{
    for (const SplitKind& kind : kSplitKinds) {
        // Pipe strings have no register, and TTABS_CreateTempTableSet knows them by their detail
        // type 6. For the other kinds the field index 2 is the same in the register and in the
        // detail table, which is why SplitField can serve as the register field here.
        const quint16 registerType = kind.RegisterType == 0 ? kind.DetailType : kind.RegisterType;
        TTABS_CreateTempTableSet(registerType, kind.DetailType, kind.RegisterType == 0 ? 0 : kind.SplitField,
                                 this->*(kind.Set));
    }
}

// =============================================================================================
// Versions of layers and pumping tests

bool TKClass_KolvexObject::TTABS_GetTITDesc(TVersionTableType SType, QString& TheTitDesc, QString& DetailTabDesc,
                                            qint32& VIntFld) const
{
    TheTitDesc.clear();
    DetailTabDesc.clear();
    VIntFld = -1;
    const VersionKind* kind = versionKindOf(SType);
    if (!kind)
        return false;
    // The version field is returned for a known kind even if the title structure is missing and
    // the result is false. A true result vouches for the title descriptor only; DetailTabDesc may
    // still be empty.
    VIntFld = kind->VersionField;
    if (const TKClass_TableStructure* title = FirstStructureOfType(kind->TitleType))
        TheTitDesc = title->Description()->Tab_Desc();
    if (const TKClass_TableStructure* detail = kind->DetailType ? FirstStructureOfType(kind->DetailType) : nullptr)
        DetailTabDesc = detail->Description()->Tab_Desc();
    return !TheTitDesc.isEmpty();
}

bool TKClass_KolvexObject::TTABS_GetTITDesc(TVersionTableType SType, QString& TheTitDesc, qint32& VIntFld) const
{
    QString detail;
    return TTABS_GetTITDesc(SType, TheTitDesc, detail, VIntFld);
}

bool TKClass_KolvexObject::TTABS_GetTITDesc(TVersionTableType SType, QString& TheTitDesc) const
{
    qint32 field = -1;
    return TTABS_GetTITDesc(SType, TheTitDesc, field);
}

TKClass_Record* TKClass_KolvexObject::TTABS_GetGenRecordByVersion(TVersionTableType SType, qint32 IntV,
                                                                 qint32& SEP3INTGRPFld) const
{
    // Set to -1 first, then to the index of INTGRUPPE as soon as the title table exists, so the
    // caller gets the field even when the version is not found and the result is null. If a
    // version occurs twice, the first record is returned.
    SEP3INTGRPFld = -1;
    QString titleDesc;
    qint32 field = -1;
    if (!TTABS_GetTITDesc(SType, titleDesc, field))
        return nullptr;
    const TKClass_Table* title = TABLES_FindTable(titleDesc);
    if (!title)
        return nullptr;
    SEP3INTGRPFld = title->GetFieldDefs()->FindFieldIndex(u"INTGRUPPE"_s);
    const TKClass_TableData* data = title->GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i) {
        qint32 version = 0;
        if (fieldInteger(data->Record(i), field, version) && version == IntV)
            return data->Record(i);
    }
    return nullptr;
}

TKClass_Record* TKClass_KolvexObject::TTABS_GetGenRecordByVersion(TVersionTableType SType, qint32 IntV) const
{
    qint32 field = -1;
    return TTABS_GetGenRecordByVersion(SType, IntV, field);
}

qint32 TKClass_KolvexObject::TTABS_GetNewVersionNumber(TVersionTableType SType) const
{
    QString titleDesc;
    qint32 field = -1;
    if (!TTABS_GetTITDesc(SType, titleDesc, field))
        return -1;
    const TKClass_Table* title = TABLES_FindTable(titleDesc);
    // Starting at 0 makes 1 the number for a missing or empty title table. Gaps are not filled:
    // with the versions 0 and 3 the next one is 4. A result of -1 means that the kind has no title
    // structure.
    qint32 largest = 0;
    for (qsizetype i = 0; title && i < title->GetRecordCount(); ++i) {
        qint32 version = 0;
        if (fieldInteger(title->GetRecord(i), field, version))
            largest = std::max(largest, version);
    }
    return largest + 1;
}

qint32 TKClass_KolvexObject::TTABS_GetFirstVersion(TVersionTableType SType) const
{
    QString titleDesc;
    qint32 field = -1;
    if (!TTABS_GetTITDesc(SType, titleDesc, field))
        return -1;
    const TKClass_Table* title = TABLES_FindTable(titleDesc);
    // First means first in table order, not the smallest number. If that record has no integer in
    // its version field, the result is -1 and later records are not tried.
    qint32 version = -1;
    if (!title || title->GetRecordCount() == 0 || !fieldInteger(title->GetRecord(0), field, version))
        return -1;
    return version;
}

// StrDesc names the structure to copy, TabDesc the descriptor of the new table, from which its
// group id is read later. A second call with the same TabDesc adds a second table, so look with
// TTABS_FindTempTable first, as TTABS_CreateNewVersion does.
TKClass_Table* TKClass_KolvexObject::TTABS_CreateNewVersionTable(TKOwned<TKClass_Tables>& TheTTabs,
                                                                 const QString& StrDesc, const QString& TabDesc)
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(StrDesc);
    if (!structure)
        return nullptr;
    if (!TheTTabs)
        TheTTabs = TK_Kolvex::CreateRoot<TKClass_Tables>();
    return addTableCopy(*TheTTabs, *structure, TabDesc);
}

// Despite its name it also serves an existing version: the title record and the table are looked
// up first and created only if missing. TitDSNr returns the index of the title record. It can be
// valid while the result is null, since the title is written before the table is looked for.
TKClass_Table* TKClass_KolvexObject::TTABS_CreateNewVersion(TVersionTableType SType, qint32 IntV, QString& TitDesc,
                                                            QString& DatDesc, qsizetype& TitDSNr)
{
    DatDesc.clear();
    TitDSNr = -1;
    QString detailDesc;
    qint32 field = -1;
    if (!TTABS_GetTITDesc(SType, TitDesc, detailDesc, field))
        return nullptr;
    TKClass_Table* title = TABLES_TableNeeded(TitDesc);
    if (!title)
        return nullptr;
    TKClass_TableData* titles = title->GetTableData();
    for (qsizetype i = 0; i < titles->Count() && TitDSNr < 0; ++i) {
        qint32 version = 0;
        if (fieldInteger(titles->Record(i), field, version) && version == IntV)
            TitDSNr = i;
    }
    // The defaults below go into a new title record only, so calling this for an existing version
    // does not overwrite what has been entered there.
    if (TitDSNr < 0) {
        TKClass_Record* record = title->AppendObjectRecord(false);
        record->SetValue(field, QString::number(IntV));
        TitDSNr = titles->Count() - 1;
        if (TitDesc.compare(u"S3SCHTIT"_s, Qt::CaseInsensitive) == 0) {
            if (IntV == 0) {
                record->SetValue(11, u"ERST"_s);
                record->SetValue(13, u"1"_s);
            } else {
                record->SetValue(13, u"2"_s);
            }
            record->SetValue(12, u"0"_s);
        } else if (TitDesc.compare(u"PRA2SVST"_s, Qt::CaseInsensitive) == 0) {
            record->SetValue(8, QDate::currentDate().toString(u"dd.MM.yyyy"_s));
            // The owner comes from the database of the parent project; without a project or a
            // database field 7 is left unset.
            if (ParentProject && ParentProject->Database())
                record->SetValue(7, ParentProject->Database()->KDO_GetObjOwner());
        }
    }

    TKClass_Table* table = nullptr;
    switch (SType) {
    case vttps_Layer:
    case vttps_Pumping: {
        TKOwned<TKClass_Tables>& set = SType == vttps_Layer ? SVTabs : NMTabs;
        table = TTABS_FindTempTable(set.get(), IntV);
        if (!table && !detailDesc.isEmpty())
            table = TTABS_CreateNewVersionTable(
                set, detailDesc, TTABS_GetTempTabDesc(SType == vttps_Layer ? u"SV_V"_s : u"HNMT"_s, IntV));
        break;
    }
    case vttps_WellDesign:
        // Creating a well version also switches to it: the plain well tables and pipe strings are
        // refilled for IntV, so edits of the version shown before must be written back beforehand.
        // The returned table is the plain master, found by its temporary descriptor.
        TTABS_PrepareWELLVersion(IntV);
        table = TABLES_FindTable(QString::fromUtf16(kWellVersionTables[0].TemporaryDescriptor));
        break;
    }
    if (table)
        DatDesc = table->GetDescriptor();
    return table;
}

TKClass_Table* TKClass_KolvexObject::TTABS_CreateNewVersion(TVersionTableType SType, qint32 IntV, qsizetype& TitDSNr)
{
    QString titleDesc;
    QString dataDesc;
    return TTABS_CreateNewVersion(SType, IntV, titleDesc, dataDesc, TitDSNr);
}

// Returns the version to show next, the first one left in the title table, or -1 if there is none.
// The title record goes first, so that the split at the end of the merge builds no table for the
// deleted version.
qint32 TKClass_KolvexObject::TTABS_DeleteVersion(TVersionTableType SType, qint32 IntV)
{
    QString titleDesc;
    qint32 field = -1;
    if (!TTABS_GetTITDesc(SType, titleDesc, field))
        return -1;
    TKClass_Table* title = TABLES_FindTable(titleDesc);
    if (!title)
        return -1;
    TKClass_TableData* titles = title->GetTableData();
    for (qsizetype i = 0; i < titles->Count(); ++i) {
        qint32 version = 0;
        if (fieldInteger(titles->Record(i), field, version) && version == IntV) {
            // The loop ends after the deletion, since the index no longer fits the shortened list.
            // At most one title record is removed per call.
            titles->DeleteRecord(i);
            break;
        }
    }
    // Well designs have no split set to merge, so they end here with -1 and the caller has to
    // choose the version to show itself.
    if (SType == vttps_WellDesign)
        return -1;
    TKOwned<TKClass_Tables>& set = SType == vttps_Layer ? SVTabs : NMTabs;
    // The merge writes back whatever the set contains. Emptying the table of this version
    // beforehand is what removes its records from the detail table.
    if (TKClass_Table* table = TTABS_FindTempTable(set.get(), IntV))
        table->GetTableData()->ClearRecords();
    qint32 editedRecordID = -1;
    TTABS_UpdateTempTables(SType == vttps_Layer ? 19 : 23, set, -1, -1, editedRecordID);
    return TTABS_GetFirstVersion(SType);
}

// =============================================================================================
// Well versions

void TKClass_KolvexObject::TTABS_PrepareTempASBVersionsStructures()
{
    if (!WELL_HasVersions())
        return;
    TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    TKClass_ObjectType* type = GetObjectType();
    if (!definitions || !type)
        return;
    for (const WellVersionTable& entry : kWellVersionTables) {
        const TKClass_TableStructure* versioned = FirstStructureOfType(entry.VersionedType);
        // Object types that bring their own plain structure keep it. Since a copy added here gets
        // the plain type, it is found by this test on a repeated call and not added again.
        if (!versioned || FirstStructureOfType(entry.PlainType))
            continue;
        auto* copy = static_cast<TKClass_TableStructure*>(
            definitions->GetTableStructures()->AddClassCopyToCollection(versioned));
        const QString descriptor = QString::fromUtf16(entry.TemporaryDescriptor);
        copy->Description()->SetTab_Desc(descriptor);
        copy->Description()->SetTab_Type(entry.PlainType);
        // Field 2 holds the version and is removed from the definitions, which moves the later
        // fields down by one. dropVersionField shifts the values of the records in the same way;
        // the two must agree or values would land in the wrong fields.
        if (copy->FieldDefs()->Count() > kWellVersionField)
            copy->FieldDefs()->AtFree(kWellVersionField);
        copy->ObjectTypeStructureChecked = true;
        type->GetTableNames()->AddString(descriptor);
    }
}

void TKClass_KolvexObject::TTABS_PrepareWELLTable(qint32 VersionID, quint16 SourceTabType, quint16 DestTabType)
{
    // Without versioned records the plain table is not emptied but keeps its content. A caller
    // that needs it empty in this case has to clear it, as updateElementINVIDsFromVersion does for
    // the filters.
    const TKClass_Table* versioned = FirstTableOfType(SourceTabType);
    if (!versioned || versioned->GetRecordCount() == 0)
        return;
    TKClass_Table* plain = FirstTableOfType(DestTabType);
    if (plain) {
        plain->GetTableData()->ClearRecords();
    } else {
        TABLES_CreateSpezialTables(DestTabType);
        plain = FirstTableOfType(DestTabType);
        if (!plain)
            return;
    }
    // The plain master table lists the records of every version, each with its version in the
    // field TTABS_GetWELLVersionFld. The other tables receive the records of VersionID alone.
    const bool master = SourceTabType == kWellMasterType;
    const TKClass_TableData* source = versioned->GetTableData();
    TKClass_TableData* destination = plain->GetTableData();
    for (qsizetype i = 0; i < source->Count(); ++i) {
        const TKClass_Record* record = source->Record(i);
        qint32 version = 0;
        const bool inVersion = fieldInteger(record, kWellVersionField, version) && version == VersionID;
        if (!master && !inVersion)
            continue;
        TKClass_Record* copy = destination->AppendRecord();
        copy->AssignClass(record);
        // The id is the position in the versioned table counted from 1, not the position in the
        // plain table: records at the indexes 3 and 4 get the ids 4 and 5. Records taken from
        // different versions therefore get different ids.
        copy->RecordID = qint32(i + 1);
        const QString versionText = record->GetValue(kWellVersionField);
        dropVersionField(*copy);
        // Set after the version field is dropped, because the field number refers to the plain
        // layout. A value set earlier would be caught by the shift.
        if (master)
            copy->SetValue(TTABS_GetWELLVersionFld(), versionText);
    }
    destination->RecordIDs_Create();
}

// Replaces what the plain well tables show with the version VersionID. Changes to the version
// shown before are not written back here; TTABS_UpdateDataFromTempVersion has to run for each
// changed table first.
void TKClass_KolvexObject::TTABS_PrepareWELLVersion(qint32 VersionID)
{
    if (!WELL_HasVersions())
        return;
    for (const WellVersionTable& entry : kWellVersionTables)
        TTABS_PrepareWELLTable(VersionID, entry.VersionedType, entry.PlainType);
    // The pipe strings are split from the plain elements, so this has to follow the loop that
    // refills them.
    TTABS_CreateTempTableSet(6, 6, 0, RTTabs);
}

// Writes one plain table back into its versioned counterpart and has to be called per table type.
// VersionID must be the version that the plain tables show, since its stored records are replaced
// by theirs.
void TKClass_KolvexObject::TTABS_UpdateDataFromTempVersion(qint32 VersionID, quint16 ASBActTabType,
                                                           QStringList* UsedKept)
{
    const WellVersionTable* entry = wellTableOfPlain(ASBActTabType);
    if (!entry || !WELL_HasVersions())
        return;
    TKClass_Table* plain = FirstTableOfType(entry->PlainType);
    // An unchanged table is not written back, which also leaves the record ids and INVIDs of the
    // stored version alone.
    if (!plain || !plain->STATE_CalculateUpdated())
        return;
    const bool master = entry->VersionedType == kWellMasterType;
    TKClass_Table* versioned = FirstTableOfType(entry->VersionedType);
    if (!versioned)
        versioned = TABLES_TableNeeded(entry->VersionedType);
    if (!versioned)
        return;
    TKClass_TableData* data = versioned->GetTableData();
    // Runs backwards so that a deletion does not shift the records still to be checked. The plain
    // master holds all versions and replaces the whole table; otherwise the records of the other
    // versions stay.
    for (qsizetype i = data->Count() - 1; i >= 0; --i) {
        qint32 version = 0;
        if (master || (fieldInteger(data->Record(i), kWellVersionField, version) && version == VersionID))
            data->DeleteRecord(i);
    }
    // The versioned table holds all versions: a record added to the plain table may carry an id
    // another version uses, and the table is rewritten as a whole, so such a record (and its
    // plain record) gets the smallest free id.
    std::set<qint32> used;
    for (qsizetype i = 0; i < data->Count(); ++i)
        used.insert(data->Record(i)->RecordID);
    qint32 candidate = 1;
    QHash<qint32, qint32> renumbered;
    const TKClass_TableData* source = plain->GetTableData();
    for (qsizetype i = 0; i < source->Count(); ++i) {
        TKClass_Record* record = source->Record(i);
        // Example: the other versions use the ids 1, 2 and 5, and the plain records have 2 and 0.
        // The first collides and becomes 3, the second has no valid id and becomes 4. The old ids
        // are noted in renumbered, because the pipe strings still carry them.
        if (record->RecordID <= 0 || used.count(record->RecordID) > 0) {
            while (used.count(candidate) > 0)
                ++candidate;
            renumbered[record->RecordID] = candidate;
            record->RecordID = candidate;
        }
        used.insert(record->RecordID);
        TKClass_Record* copy = data->AppendRecord();
        copy->AssignClass(record);
        copy->SetRecordState(trst_update);
        QString version = QString::number(VersionID);
        // Master records belong to different versions, so each brings its own number along;
        // VersionID stands in only for a record that has none yet.
        if (master) {
            version = record->GetValue(TTABS_GetWELLVersionFld());
            // The helper field exists in the plain layout only. It has to go before
            // openVersionField, which would move it up by one and store it under a foreign field.
            const qsizetype kept = copy->MEMValues().Find(TTABS_GetWELLVersionFld());
            if (kept >= 0)
                copy->MEMValues().RemoveAt(kept);
            if (version.isEmpty())
                version = QString::number(VersionID);
        }
        // The order matters: field 2 of the plain layout holds a real value, which must move to 3
        // before the version is written, or it would be overwritten.
        openVersionField(*copy);
        copy->SetValue(kWellVersionField, version);
    }
    data->WasUpdateC = true;
    data->RecordIDs_Clear();
    // INVIDs have to be checked across all versions, which is possible only now that the versioned
    // element table is complete again.
    if (entry->PlainType == kPlainElementType)
        updateElementINVIDsFromVersion(VersionID, *versioned, renumbered, UsedKept);
}

void TKClass_KolvexObject::updateElementINVIDsFromVersion(qint32 VersionID, const TKClass_Table& Versioned,
                                                          const QHash<qint32, qint32>& Renumbered,
                                                          QStringList* UsedKept)
{
    // If the check reports a change, the versioned filters are treated as changed too: they are
    // marked for a full rewrite, and the plain filters are refilled from them so that both show
    // the same state.
    if (WELL_CheckINVIDs(Versioned.GetDescriptor(), UsedKept)) {
        if (TKClass_Table* filters = FirstTableOfType(kVersionedFilterType)) {
            filters->GetTableData()->WasUpdateC = true;
            filters->GetTableData()->RecordIDs_Clear();
            // Refilling leaves the plain filters alone when no versioned filter is left.
            TKClass_Table* plainFilters = FirstTableOfType(kPlainFilterType);
            if (filters->GetRecordCount() == 0 && plainFilters)
                plainFilters->GetTableData()->ClearRecords();
        }
        TTABS_PrepareWELLTable(VersionID, kVersionedFilterType, kPlainFilterType);
    }
    // The plain elements and their pipe strings (which an editor may show) take the INVIDs in
    // place, so that the next merge brings them back. A pipe-string record keeps the id it was
    // split with; the write-back may have given its plain record another.
    std::map<qint32, QString> invIDs;
    // Collects the INVIDs of this version by record id. These are the ids after renumbering, which
    // the plain elements share since the write-back.
    const TKClass_TableData* versioned = Versioned.GetTableData();
    for (qsizetype i = 0; i < versioned->Count(); ++i) {
        const TKClass_Record* record = versioned->Record(i);
        qint32 version = 0;
        if (fieldInteger(record, kWellVersionField, version) && version == VersionID)
            invIDs[record->RecordID] = record->GetValue(kVersionedElementInvID);
    }
    // Plain elements already have their new ids and are looked up directly. A split record is
    // translated first: if element 2 became 3, its pipe-string copy still says 2 and gets the
    // INVID of 3. Ids that were not renumbered stand for themselves.
    auto apply = [&invIDs, &Renumbered](const TKClass_Table* table, bool split) {
        for (qsizetype i = 0; table && i < table->GetRecordCount(); ++i) {
            TKClass_Record* record = table->GetRecord(i);
            qint32 id = record->RecordID;
            if (split)
                id = Renumbered.value(id, id);
            const auto found = invIDs.find(id);
            // Values that already agree are not set again, so records the check did not affect
            // stay untouched.
            if (found != invIDs.end() && record->GetValue(kPlainElementInvID) != found->second)
                record->SetValue(kPlainElementInvID, found->second);
        }
    };
    apply(FirstTableOfType(kPlainElementType), false);
    for (qsizetype t = 0; RTTabs && t < RTTabs->Count(); ++t)
        apply(RTTabs->Table(t), true);
}

// Puts the shown version aside so that another one can be prepared in its place. The tables are
// moved, not copied: afterwards the object has no plain well tables until TTABS_PrepareWELLVersion
// or WELL_RestoreCurentVersion supplies them. There is one place to save to, so a second call
// before the restore discards what the first one saved.
void TKClass_KolvexObject::WELL_SaveCurentVersion()
{
    if (!WELL_HasVersions())
        return;
    SaveASB = TK_Kolvex::CreateRoot<TKClass_Tables>();
    SaveASBRT.reset();
    TKClass_Tables* tables = GetDataTables();
    for (qsizetype i = 0; i < tables->Count();) {
        TKClass_Table* table = tables->Table(i);
        if (table && isPlainWellType(table->GetTableType())) {
            // AtDelete detaches the table without destroying it, and SaveASB takes it over. The
            // index stays put, because the next table has moved into this position.
            tables->AtDelete(i);
            SaveASB->Insert(table);
        } else {
            ++i;
        }
    }
    // The split pipe strings go along, so that edits in them which have not been merged yet come
    // back with the restore.
    SaveASBRT = std::move(RTTabs);
}

void TKClass_KolvexObject::WELL_RestoreCurentVersion()
{
    if (!WELL_HasVersions() || !SaveASB)
        return;
    TKClass_Tables* tables = GetDataTables();
    // The plain tables built in the meantime are destroyed, not detached, before the saved ones
    // return; otherwise two tables of a type would exist and a lookup by type could find the wrong
    // one.
    for (qsizetype i = tables->Count() - 1; i >= 0; --i) {
        const TKClass_Table* table = tables->Table(i);
        if (table && isPlainWellType(table->GetTableType()))
            tables->AtFree(i);
    }
    while (SaveASB->Count() > 0) {
        // The pointer has to be fetched before AtDelete takes the table off the list. Taking from
        // the front keeps the saved tables in their order.
        TK_Object* table = SaveASB->At(0);
        SaveASB->AtDelete(0);
        tables->Insert(table);
    }
    SaveASB.reset();
    RTTabs = std::move(SaveASBRT);
}

void TKClass_KolvexObject::WELL_AddVersionNames(TStringList& List) const
{
    if (!WELL_HasVersions())
        return;
    const TKClass_Table* master = FirstTableOfType(kWellMasterType);
    for (qsizetype i = 0; master && i < master->GetRecordCount(); ++i) {
        const TKClass_Record* record = master->GetRecord(i);
        // Field 3 is the name and field 2 the version, so the name Plan with version 2 gives Plan
        // [2]. This is a text for display: WELL_GetVersionByName compares with the bare name and
        // does not recognise the form with brackets.
        List.Add(record->GetValue(3) + u" ["_s + record->GetValue(2) + u"]"_s);
    }
}

qint32 TKClass_KolvexObject::WELL_GetVersionByName(const QString& VersionName) const
{
    if (!WELL_HasVersions())
        return -1;
    const TKClass_Table* master = FirstTableOfType(kWellMasterType);
    if (!master || master->GetRecordCount() == 0)
        return -1;
    // The first master record is the fallback for an empty name and also for one that is not
    // found, so an unknown name does not give -1. That result means no versions, no master records
    // or a version field without an integer.
    const TKClass_Record* found = master->GetRecord(0);
    for (qsizetype i = 0; !VersionName.isEmpty() && i < master->GetRecordCount(); ++i) {
        // The comparison is exact, including upper and lower case. If a name occurs twice, the
        // first record is taken.
        if (master->GetRecord(i)->GetValueView(3) == QStringView(VersionName)) {
            found = master->GetRecord(i);
            break;
        }
    }
    qint32 version = -1;
    return fieldInteger(found, kWellVersionField, version) ? version : -1;
}

// A text that is not empty comes back as it is, without a check that such a version exists. An
// empty one is replaced by the name in the first master record, or stays empty if there is none.
QString TKClass_KolvexObject::WELL_GetVersionNameByDesc(const QString& Descriptor) const
{
    if (!Descriptor.isEmpty())
        return Descriptor;
    const TKClass_Table* master = FirstTableOfType(kWellMasterType);
    return master && master->GetRecordCount() > 0 ? master->GetRecord(0)->GetValue(3) : QString();
}

void TKClass_KolvexObject::WELL_PrepareVersionByName(const QString& VersionName)
{
    // An unknown name shows the first version, as WELL_GetVersionByName falls back to it. With -1
    // the plain tables keep what they show.
    const qint32 version = WELL_GetVersionByName(VersionName);
    if (version != -1)
        TTABS_PrepareWELLVersion(version);
}

// Gives the caller a table of its own whose records have the plain field numbering, while
// SourceTable stays unchanged. The records are not filtered, so those of every version are in the
// copy and can no longer be told apart by field 2.
TKOwned<TKClass_Table> TKClass_KolvexObject::WELL_CreateFILREGTable(const TKClass_Table& SourceTable) const
{
    TKOwned<TKClass_Table> copy = TK_Kolvex::CreateRoot<TKClass_Table>();
    copy->AssignClass(&SourceTable);
    TKClass_TableData* data = copy->GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i)
        dropVersionField(*data->Record(i));
    return copy;
}

QString TKClass_KolvexObject::WELL_GetStmTabDesc() const
{
    // Asks for the versioned master if there are well versions and for the plain one otherwise. It
    // is the descriptor of a structure: the table itself need not exist, and without a structure
    // the text is empty.
    const TKClass_TableStructure* structure = FirstStructureOfType(WELL_HasVersions() ? 26 : 3);
    return structure ? structure->Description()->Tab_Desc() : QString();
}

QString TKClass_KolvexObject::WELL_GetFILTabDesc() const
{
    // The same choice for the filters: the versioned type 31 or the plain type 8.
    const TKClass_TableStructure* structure = FirstStructureOfType(WELL_HasVersions() ? 31 : 8);
    return structure ? structure->Description()->Tab_Desc() : QString();
}
