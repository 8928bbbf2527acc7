// Interval locks and identifier lists: which intervals of an object measurements or documents
// depend on, and the INVID lists of one object or of the project for measurement features and
// the gridding export. Every value reaches the database bound; names are checked first.
#include "projects/TK_DatabaseProject.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextFiles.h"
#include "db/connection/KDO_SQLNames.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "projects/TK_Invid.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_Locks_impl {
namespace {

// Types 6 and 9 are the tables whose records OBJECT_MarkLockedINV marks on every call. The field
// index below applies to tables that have no field called INVID.
constexpr quint16 kLockTypeWellElements = 6;
constexpr quint16 kLockTypeSamples = 9;
constexpr qint32 kLockInvidField = 2;

bool ContainsNoCase(const TStringList& list, const QString& text)
{
    // Scans from the start on each call, so testing every record of a table against a long list
    // costs records times entries.
    for (qsizetype i = 0; i < list.Count(); ++i) {
        if (list.Strings(i).compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The INVID field of a table: its field named "INVID", else field 2.
qint32 InvidFieldOf(const TKClass_Table& table)
{
    // With INVID at index 5 the result is 5; a negative index means the name is absent and gives
    // 2.
    const qint32 index = table.GetFieldDefs()->FindFieldIndex(u"INVID"_s);
    return index >= 0 ? index : kLockInvidField;
}

// A comparison a filter may use, in its SQL form; empty for any other.
QString FilterOperator(const QString& text)
{
    // The operator becomes part of the statement text, so only the forms in this list pass. " like
    // " is trimmed and raised to "LIKE"; "IN" gives an empty string, which the caller must treat
    // as a refusal.
    static const QStringList operators{u"="_s, u"<>"_s, u"<"_s, u"<="_s, u">"_s, u">="_s, u"LIKE"_s};
    const QString trimmed = text.trimmed().toUpper();
    return operators.contains(trimmed) ? trimmed : QString();
}

// The project table of a descriptor with the structure that names its fields: the registers
// LOCREG, FILREG and PRBREG (ignoring case) or a table of the database's object types. Anything
// else is refused as the database refuses a name it does not know.
const TKClass_TableStructure& ListTableOf(const TKClass_DatabaseProject& project, const QString& descriptor,
                                          QString& tableName)
{
    const TKClass_TableStructure* structure = nullptr;
    // A register is looked up under its upper-case name in the database's structures, so "prbreg"
    // finds PRBREG. Only when that yields nothing is the descriptor searched among the tables of
    // the object types.
    for (const char16_t* reg : {u"LOCREG", u"FILREG", u"PRBREG"}) {
        if (descriptor.compare(QStringView(reg), Qt::CaseInsensitive) == 0)
            structure = project.DatabaseStructures().TableStructureByDescriptor(QString::fromUtf16(reg));
    }
    if (!structure)
        structure = project.DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(descriptor);
    if (!structure)
        throw EKolvexError::CreateStr(u"80040E14: "_s + descriptor);
    // The name is built from the structure's own descriptor, not from the caller's text, and still
    // passes KDO_CheckSQLName because it is joined into SQL.
    tableName = u"LOC_"_s + structure->Description()->Tab_Desc();
    KDO_CheckSQLName(tableName);
    return *structure;
}

// The field of the structure the name gives (ignoring case), as the structure writes it;
// refused otherwise. PRJ_ID is a field of every project table.
QString ListFieldOf(const TKClass_TableStructure& structure, const QString& name)
{
    const QString field = name.trimmed();
    // Answered before the lookup, because the structure's own field list need not contain the
    // project id. Other names come back in the structure's spelling, so the caller's text does not
    // get into the statement.
    if (field.compare(u"PRJ_ID"_s, Qt::CaseInsensitive) == 0)
        return u"PRJ_ID"_s;
    const qint32 index = structure.FieldDefs()->FindFieldIndex(field);
    if (index < 0)
        throw EKolvexError::CreateStr(u"80040E14: "_s + name);
    const QString written = structure.FieldDefs()->GetFieldName(index);
    KDO_CheckSQLName(written);
    return written;
}

} // namespace
} // namespace TK_DatabaseProject_Locks_impl

using namespace TK_DatabaseProject_Locks_impl;

// Builds a LIKE pattern from project id, object number padded to four digits, and wildcards.
// Object 12 without a register type gives the project id, "0012" and six jokers; with a type, the
// type and three jokers follow. A type of three characters thus yields the same length as no type.
QString TKClass_DatabaseProject::OBJECT_GetINVIDPattern(qint32 LocID, const QString& RegTyp) const
{
    const QChar joker = DatabaseNeeded().SingleJoker();
    QString number;
    IntToStrZeroPad(LocID, 4, number);
    const QString head = ProjectID() + number;
    if (RegTyp.isEmpty())
        return head + QString(6, joker);
    return head + RegTyp + QString(3, joker);
}

qint32 TKClass_DatabaseProject::OBJECT_GetINVListForLock(qint32 LocID, const QString& TabName, TStringList& List,
                                                         const QString& RegTyp)
{
    // The table name is joined into the text and has to be checked first; the pattern is bound as
    // parameter 0. Both this check and the read come before List.Clear(), so a failure in either
    // leaves the caller's list as it was.
    KDO_CheckSQLName(TabName);
    const QString sql = u"SELECT DISTINCT "_s + u"INVID"_s + u" FROM "_s + SQL_GetTableName(TabName) + u" WHERE "_s +
                        u"INVID LIKE "_s + TPJO_SQLCondition::Param(0);
    TKOwned<TKClass_Table> table = SQL_ReadTable(sql, QString(), -1, {OBJECT_GetINVIDPattern(LocID, RegTyp)});
    const TKClass_TableData* data = table->GetTableData();
    List.BeginUpdate();
    List.Clear();
    for (qsizetype i = 0; i < data->RecordCount(); ++i)
        List.Add(data->Record(i)->GetValue(0));
    List.EndUpdate();
    return qint32(data->RecordCount());
}

// Asks a statement kept in a file of the program data folder whether the value has measurements;
// one row is enough for true. Whatever is missing on the way (value, database option,
// configuration, file or text) gives false, so the caller's mark stays unchanged. The file is read
// again on every call.
bool TKClass_DatabaseProject::OBJECT_PRADHasMeasurements(const QString& Value)
{
    TPJO_Database& database = DatabaseNeeded();
    if (Value.isEmpty() || !database.LocCreatePRAD())
        return false;
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    if (!system)
        return false;
    QFile file(EFO_FindPathNoCase(EFO_IncludeTrailingDelimiter(system->ProgramDataFolder()) + u"PRA2MID.SQL"_s));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString statement = DecodeTextFileBytes(file.readAll());
    if (statement.trimmed().isEmpty())
        return false;
    TStringList values;
    return database.GetValueListUserSQLBound(statement, Value, values) > 0;
}

void TKClass_DatabaseProject::OBJECT_MarkLockedINV(TKClass_KolvexObject& KolvexObject, TPJO_LockInvMode LockInvMode)
{
    TPJO_Database& database = DatabaseNeeded();
    const qint32 locID = KolvexObject.GetLocID();
    TStringList measurements;
    TStringList documents;
    // Each list is queried only if the project has data types or the database has the document
    // tables. Otherwise it stays empty and matches nothing, so its mark is not given.
    if (HasDatTypes())
        OBJECT_GetINVListForLock(locID, u"MES_MESREG"_s, measurements, QString());
    if (database.HasADCTabs)
        OBJECT_GetINVListForLock(locID, u"ADC_ADCLINK"_s, documents, QString());

    // Measurements are tested first, so an interval that has both measurements and documents is
    // marked uit_Mes.
    const auto markOf = [&](const QString& invid) {
        if (ContainsNoCase(measurements, invid))
            return uit_Mes;
        if (ContainsNoCase(documents, invid))
            return uit_Adc;
        return uit_NotUsed;
    };
    const auto markTable = [&](TKClass_Table* table, const std::function<void(TKClass_Record&, const QString&)>& more) {
        if (!table)
            return;
        const qint32 field = InvidFieldOf(*table);
        TKClass_TableData* data = table->GetTableData();
        for (qsizetype i = 0; i < data->RecordCount(); ++i) {
            TKClass_Record* record = data->Record(i);
            const QString invid = record->GetValue(field);
            // A record without an identifier keeps the mark it had. Every other record is set
            // anew, to uit_NotUsed as well, so repeated calls also remove marks that no longer
            // apply.
            if (invid.isEmpty())
                continue;
            record->UsedINV = markOf(invid);
            if (more)
                more(*record, invid);
        }
    };

    // Well construction elements; a customer filter is checked once more by its measuring id.
    const bool customer = LockInvMode == lim_OnLoad &&
                          KolvexObject.GetObjectDescriptor().compare(u"PRADSTV2"_s, Qt::CaseInsensitive) == 0;
    const TKClass_Table* customerFilters = customer ? KolvexObject.TABLES_FindTable(u"PRA2FILT"_s) : nullptr;
    markTable(KolvexObject.TABLES_FindTableByType(kLockTypeWellElements), [&](TKClass_Record& record, const QString& invid) {
        // The costly check, a file read and a query per record, runs only for records the two
        // lists left unused. Outside lim_OnLoad, or for another object type, customerFilters is
        // null and the step ends here.
        if (!customerFilters || record.UsedINV != uit_NotUsed)
            return;
        const TKClass_Record* filter =
            customerFilters->GetTableData()->FindRecordByFieldValue(InvidFieldOf(*customerFilters), invid);
        if (filter && OBJECT_PRADHasMeasurements(filter->GetValue(8)))
            record.UsedINV = uit_Mes;
    });
    markTable(KolvexObject.TABLES_FindTableByType(kLockTypeSamples), {});
    // Runtime tables are marked only in lim_OnRuntime mode, and RTTabs may be null.
    if (LockInvMode == lim_OnRuntime && KolvexObject.RTTabs) {
        for (qsizetype t = 0; t < KolvexObject.RTTabs->Count(); ++t)
            markTable(KolvexObject.RTTabs->Table(t), {});
    }
}

void TKClass_DatabaseProject::MES_GetInvIDList(TMesPointRegType ARegTyp, qint32 SmpTypeNumber,
                                               TStringList& AInvidList)
{
    const TPJO_LOCRegInfo& info = LOCRegInfo();
    // Sample type 0 means no restriction. That case, and every register type other than
    // mprt_PrbReg, is answered from the register information without loading an object.
    if (ARegTyp != mprt_PrbReg || SmpTypeNumber == 0) {
        info.GetRegTypInvidList(AInvidList, ARegTyp);
        return;
    }
    // The samples of one sample type: the codes of that type in the samples' dictionary.
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // Loads a private object with nothing but type 9, without lock marks, and drops it at the end
    // of the method; the project's current object is not touched. The register information must
    // already describe the wanted object, because this overload does not read it.
    TLTO_TabSet samplesOnly;
    samplesOnly.set(kLockTypeSamples);
    OBJECT_Load(*object, qint16(info.LocLocId), info.LocType, info.PhysFile, info.OptParam, tuc_original,
                samplesOnly, TLTO_TabSet(), lim_NoCheck);
    const TKClass_Table* samples = object->TABLES_FindTableByType(kLockTypeSamples);
    if (!samples)
        return;
    const TKClass_FieldDefs* fields = samples->GetFieldDefs();
    // The first primary sign field carries the sample's code, and its Field_Dic names the
    // dictionary that sorts codes into types. Without such a field, a registration or a dictionary
    // name, no sample can be assigned, and the list stays as it came in.
    const qint32 signField = fields->GetFirstPrimarySignField();
    if (signField < 0)
        return;
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    const QString descriptor = fields->GetFieldDef(signField)->Field_Dic();
    if (!registration || descriptor.isEmpty())
        return;
    TKClass_Dictionary* dictionary = nullptr;
    try {
        dictionary = registration->LoadDictionary(descriptor, &DatabaseNeeded());
    } catch (const EKolvexError&) {
        // Without its dictionary no sample is of a known type.
        return;
    }
    if (!dictionary)
        return;
    TStringList codes;
    dictionary->TYPES_GetCodesByTypeList(0, TStringList(QStringList{QString::number(SmpTypeNumber)}), codes, true);
    const QStringList wanted = codes.ToQStringList();
    const qint32 invidField = InvidFieldOf(*samples);
    const TKClass_TableData* data = samples->GetTableData();
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const TKClass_Record* record = data->Record(i);
        // The code must match exactly, including case. Hits are appended, and this path does not
        // clear AInvidList first.
        if (wanted.contains(record->GetValue(signField), Qt::CaseSensitive))
            AInvidList.Add(record->GetValue(invidField));
    }
}

// Reads two columns for the whole project and filters them in memory. The first field supplies the
// identifier, the second the number, so their order matters: a row with A and 17, where 17 is in
// MNrList, adds "A,17". An empty MNrList gives an empty result. The output is cleared before the
// checks, so it is also empty after a refusal.
void TKClass_DatabaseProject::SURFER_GetInvidListFromMNr(const QString& ATabDesc, TStringList& AInvidList,
                                                         const QStringList& AFields, const TStringList& MNrList)
{
    AInvidList.Clear();
    if (AFields.size() != 2)
        throw EKolvexError::CreateStr(u"80040E14: "_s + AFields.join(u','));
    QString tableName;
    const TKClass_TableStructure& structure = ListTableOf(*this, ATabDesc, tableName);
    QStringList columns;
    for (const QString& field : AFields)
        columns.append(ListFieldOf(structure, field));
    const QString sql = u"SELECT "_s + columns.join(u',') + u" FROM "_s + SQL_GetTableName(tableName) + u" WHERE "_s +
                        u"PRJ_ID = "_s + TPJO_SQLCondition::Param(0);
    TKOwned<TKClass_Table> table = SQL_ReadTable(sql, QString(), -1, {ProjectID()});
    const TKClass_TableData* data = table->GetTableData();
    AInvidList.BeginUpdate();
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const TKClass_Record* record = data->Record(i);
        const QString number = record->GetValue(1);
        if (ContainsNoCase(MNrList, number))
            AInvidList.Add(record->GetValue(0) + u',' + number);
    }
    AInvidList.EndUpdate();
}

void TKClass_DatabaseProject::SURFER_GetInvidListByInvidList(const QString& ATabDesc,
                                                             const TPJO_FieldFilters& AAsbFilters,
                                                             TStringList& AInvidList, const TStringList& APrjsInvids,
                                                             const QString& AInvTypDesc)
{
    QString tableName;
    const TKClass_TableStructure& structure = ListTableOf(*this, ATabDesc, tableName);
    // Parameter 0 is the project id, and the values list starts with it, so position in the list
    // and parameter number agree from the start.
    QString condition = u"PRJ_ID = "_s + TPJO_SQLCondition::Param(0);
    QStringList values{ProjectID()};
    for (const TPJO_FieldFilter& filter : AAsbFilters) {
        const QString field = ListFieldOf(structure, filter.Field);
        const QString comparison = FilterOperator(filter.Operator);
        if (comparison.isEmpty())
            throw EKolvexError::CreateStr(u"80040E14: "_s + filter.Operator);
        // The number is taken before the value is appended: the first filter sees size 1 and
        // becomes parameter 1, the second becomes 2. Appending first would shift each one past its
        // value. The filters are joined with AND, so a row must meet all of them.
        condition += u" AND "_s + u"("_s + field + u' ' + comparison + u' ' + TPJO_SQLCondition::Param(values.size()) +
                     u")"_s;
        values.append(filter.Value);
    }
    const QString sql = u"SELECT DISTINCT "_s + u"INVID"_s + u" FROM "_s + SQL_GetTableName(tableName) + u" WHERE "_s +
                        condition + u" ORDER BY "_s + u"INVID"_s;
    TKOwned<TKClass_Table> table = SQL_ReadTable(sql, QString(), -1, values);
    const TKClass_TableData* data = table->GetTableData();
    TKOwned<TKClass_Invid> invid = TK_Kolvex::CreateRoot<TKClass_Invid>();
    AInvidList.BeginUpdate();
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const QString value = data->Record(i)->GetValue(0);
        // One identifier object is reused to split each value. Its type must equal AInvTypDesc
        // exactly, including case.
        invid->SetInvid(value);
        if (invid->InvTyp() != AInvTypDesc)
            continue;
        // Here an empty list means no restriction, unlike MNrList in SURFER_GetInvidListFromMNr,
        // where it lets nothing through. Matches are added to whatever AInvidList already holds,
        // in INVID order.
        if (APrjsInvids.Count() > 0 && !ContainsNoCase(APrjsInvids, value))
            continue;
        AInvidList.Add(value);
    }
    AInvidList.EndUpdate();
}
