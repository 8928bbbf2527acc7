// The object types stored in a project database, in the four system tables LOCTYPES (the types),
// LOCTABS (their tables), LOCTABTY (the table descriptions) and LOCSTRS (the fields): loading,
// writing, registering for use and the correction of old measuring-point ids.
#include "db/project/PJ_TC.h"

#include "core/messages/EKolvexError.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/MacroTexts.h"
#include "core/util/NumberParsing.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

using namespace Qt::StringLiterals;

namespace PJ_TC_LocType_impl {
namespace {

constexpr quint16 kMsgInvalidReference = 1886;
constexpr quint16 kMsgMissingGenDesc = 1905;
constexpr quint16 kMsgMissingTabDesc = 1906;
constexpr quint16 kMsgNotRead = 1907;
constexpr quint16 kMsgNotCreated = 1909;
constexpr quint16 kMsgNotInProject = 1911;
constexpr quint16 kMsgWriteStructures = 1915;
constexpr quint16 kMsgNotInSystem = 1928;
constexpr quint16 kMsgNotAdded = 2010;
constexpr quint16 kMsgTableNotFound = 8502;

// The read commands of the four tables, in this order.
enum TLocTypeTable : int { ltLOCTYPES = 0, ltLOCTABTY = 1, ltLOCTABS = 2, ltLOCSTRS = 3 };

const char16_t* const kDescriptors[] = {u"LOCTYPES", u"LOCTABTY", u"LOCTABS", u"LOCSTRS"};
const char16_t* const kOrders[] = {u"GEN_NAME", u"", u"", u"TAB_DESC,FIELD_CNT"};

// The foundation-analysis object types.
const char16_t* const kPendraTypes[] = {u"K1GRACTN", u"K1GRANLY", u"K1GRPANL", u"K1GRGRM"};

// An unsigned 32-bit column (option words); 0 when the text is no number.
quint32 wordValue(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok ? quint32(value) : 0;
}

} // namespace
} // namespace PJ_TC_LocType_impl

void TPJO_Database::LOCTYPE_LoadSystemData(const QString& PathRoot, bool CallFromLTPCreator)
{
    using namespace PJ_TC_LocType_impl;
    try {
        // 1. The four tables in one read set.
        TKDO_DF_ReadCommandSet set;
        const TKClass_TableStructure* structures[4] = {};
        for (int i = 0; i < 4; ++i) {
            const QString descriptor = QString::fromUtf16(kDescriptors[i]);
            structures[i] = FDatabaseStructures->TableStructureByDescriptor(descriptor);
            if (!structures[i])
                throw EKolvexError::CreateResFmt(kMsgTableNotFound, {QString(PathRoot + descriptor)});
            auto* command = set.Add(new TKDO_DF_ReadCommand());
            command->SQLCmd->SQLCmd = KDO_CreateSimpleSelect(PathRoot + descriptor, false, u"*"_s, QString(),
                                                             QString::fromUtf16(kOrders[i]));
            structures[i]->FieldDefs()->AssignToDFTabDef(*command->TabDef);
            command->ReadColumns = -1;
            command->RecIDField = -1;
        }
        KDO_ReadCommandSet(set);
        const auto field = [&](int table, const char16_t* name) {
            return structures[table]->FieldDefs()->FindFieldIndex(QString::fromUtf16(name));
        };
        const auto tableName = [&](int table) -> QString { return PathRoot + QString::fromUtf16(kDescriptors[table]); };
        const qint32 typesGenDesc = field(ltLOCTYPES, u"GEN_DESC");
        const qint32 tabsGenDesc = field(ltLOCTABS, u"GEN_DESC");
        const qint32 tabsTabDesc = field(ltLOCTABS, u"TAB_DESC");
        const qint32 tabtyTabDesc = field(ltLOCTABTY, u"TAB_DESC");
        const qint32 strsTabDesc = field(ltLOCSTRS, u"TAB_DESC");

        // 2. Consistency: unique keys, then the relations both ways.
        set.CheckUniqueEntries(ltLOCTYPES, typesGenDesc, tableName(ltLOCTYPES), u"GEN_DESC"_s);
        set.CheckUniqueEntries(ltLOCTABTY, tabtyTabDesc, tableName(ltLOCTABTY), u"TAB_DESC"_s);
        struct TRelation {
            int Table1;
            qint32 Field1;
            int Table2;
            qint32 Field2;
            quint16 MessageID;
        };
        const TRelation relations[] = {
            {ltLOCTABS, tabsGenDesc, ltLOCTYPES, typesGenDesc, kMsgMissingGenDesc},
            {ltLOCTABTY, tabtyTabDesc, ltLOCTABS, tabsTabDesc, kMsgMissingTabDesc},
            {ltLOCTABTY, tabtyTabDesc, ltLOCSTRS, strsTabDesc, kMsgMissingTabDesc},
        };
        for (const TRelation& relation : relations) {
            QString entry;
            const int missing = set.TestRelation(relation.Table1, relation.Field1, relation.Table2, relation.Field2, entry);
            if (missing == 1)
                throw EKolvexError::CreateResFmt(relation.MessageID, {tableName(relation.Table1), tableName(relation.Table2)});
            if (missing == 2)
                throw EKolvexError::CreateResFmt(relation.MessageID, {tableName(relation.Table2), tableName(relation.Table1)});
        }

        TKolvexObjectTypeDefinitionsPtr definitions = CreateKolvexObjectTypeDefinitions();
        // 3. The object types with their table lists.
        const TKDO_DF_DataRecords& types = *set.Command(ltLOCTYPES)->DataRecords;
        const TKDO_DF_DataRecords& tabs = *set.Command(ltLOCTABS)->DataRecords;
        for (qsizetype i = 0; i < types.Count(); ++i) {
            const TKDO_DF_DataRecord& row = *types.Record(i);
            TKolvexObjectTypeEntry entry;
            entry.Descriptor = row.GetStringValue(typesGenDesc);
            entry.Name = row.GetStringValue(field(ltLOCTYPES, u"GEN_NAME"));
            entry.Options = wordValue(row.GetStringValue(field(ltLOCTYPES, u"GEN_OPT")));
            for (qsizetype t = 0; t < tabs.Count(); ++t) {
                const TKDO_DF_DataRecord& tab = *tabs.Record(t);
                if (tab.GetStringValue(tabsGenDesc).compare(entry.Descriptor, Qt::CaseInsensitive) != 0)
                    continue;
                const QString table = tab.GetStringValue(tabsTabDesc);
                if (table.isEmpty())
                    throw EKolvexError::CreateResFmt(kMsgInvalidReference, {entry.Descriptor});
                entry.TableNames.append(table);
            }
            definitions->AppendObjectType(entry);
        }
        // 4. The table structures with their fields.
        const TKDO_DF_ReadCommand& fields = *set.Command(ltLOCSTRS);
        const TKDO_DF_DataRecords& tabTypes = *set.Command(ltLOCTABTY)->DataRecords;
        for (qsizetype i = 0; i < tabTypes.Count(); ++i) {
            const TKDO_DF_DataRecord& row = *tabTypes.Record(i);
            auto* structure = static_cast<TKClass_TableStructure*>(
                definitions->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
            TKClass_TableDescription& description = *structure->Description();
            const QString descriptor = row.GetStringValue(tabtyTabDesc);
            description.SetTab_Desc(descriptor);
            description.SetTab_Name(row.GetStringValue(field(ltLOCTABTY, u"TAB_NAME")));
            description.SetTab_Type(quint16(wordValue(row.GetStringValue(field(ltLOCTABTY, u"TAB_TYPE")))));
            description.SetTab_Opt(wordValue(row.GetStringValue(field(ltLOCTABTY, u"TAB_OPT"))));
            description.SetTab_LanguageID(quint16(wordValue(row.GetStringValue(field(ltLOCTABTY, u"TAB_TRC")))));
            description.SetTab_InvestigationType(row.GetStringValue(field(ltLOCTABTY, u"INV_TYPE")));
            structure->FieldDefs()->AssignFromReadCommand(fields, tableName(ltLOCSTRS), descriptor);
        }
        // 5. Without the project id fields, checked against their prototypes.
        if (!CallFromLTPCreator)
            definitions->RemoveFieldPrjID();
        definitions->CheckObjectTypeStructures();
        FDatabaseOTD = std::move(definitions);
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 1, kMsgNotRead);
    }
}

void TPJO_Database::LOCTYPE_LoadSystemDataKolvexDB()
{
    LOCTYPE_LoadSystemData(OneTableSetPrefix() + u"_SYS_"_s, false);
    if (const IKolvexObjectTypeDefinitions* system = KolvexObjectTypeDefinitions())
        FDatabaseOTD->AssignAllObjectTypeVars(*system);
}

bool TPJO_Database::LOCTYPE_IsInDatabase(const QString& TheLTPDesc)
{
    return ReadBoundValues(KDO_CreateSimpleSelect(KDO_GetPrjTabName(u"SYS_LOCTYPES"_s), false, u"GEN_DESC"_s,
                                                  u"GEN_DESC = "_s + Param(0), QString()),
                           {TheLTPDesc}, nullptr) > 0;
}

void TPJO_Database::LOCTYPE_AddToDatabase(const QString& ObjectTypeDesc, IKolvexObjectTypeDefinitions& ObjectTypeDefs)
{
    using namespace PJ_TC_LocType_impl;
    const qsizetype typeIndex = ObjectTypeDefs.ObjectTypeIndex(ObjectTypeDesc);
    if (typeIndex < 0)
        return;
    try {
        TKolvexPrjIDFieldsGuard prjID(ObjectTypeDefs);
        const TKolvexObjectTypeEntry type = ObjectTypeDefs.ObjectTypeEntry(typeIndex);
        // 1. The tables the database knows already.
        TStringList known;
        ReadFieldValues(KDO_GetPrjTabName(u"SYS_LOCTABTY"_s), u"TAB_DESC"_s, QString(), false, &known);
        known.SetCaseSensitive(false);
        // 2.
        KolvexInteraction().SetActionRes(kMsgWriteStructures);
        // 3. One insert command per table.
        TKDO_DF_ExecuteCommandSet set;
        TKDO_DF_ExecuteCommand* commands[4] = {};
        const TKClass_FieldDefs* fieldDefs[4] = {};
        for (int i = 0; i < 4; ++i) {
            const QString descriptor = QString::fromUtf16(kDescriptors[i]);
            const TKClass_TableStructure* structure = FDatabaseStructures->TableStructureByDescriptor(descriptor);
            if (!structure)
                throw EKolvexError::CreateResFmt(kMsgTableNotFound, {KDO_GetPrjTabName(u"SYS_"_s + descriptor)});
            fieldDefs[i] = structure->FieldDefs();
            commands[i] = IDCMD_RecordActionCommand(tecmd_insert, nullptr, set, KDO_GetPrjTabName(u"SYS_"_s + descriptor),
                                                    fieldDefs[i]->GetFieldName(0), *fieldDefs[i], -1, false);
        }
        const auto set_ = [&](TKDO_DF_DataRecord& record, int table, const char16_t* name, const QString& value) {
            record.SetValue(fieldDefs[table]->FindFieldIndex(QString::fromUtf16(name)), value);
        };
        // 4. The rows.
        TKDO_DF_DataRecord& typeRow = *commands[ltLOCTYPES]->AppendRecord();
        set_(typeRow, ltLOCTYPES, u"GEN_DESC", type.Descriptor);
        set_(typeRow, ltLOCTYPES, u"GEN_NAME", type.Name);
        set_(typeRow, ltLOCTYPES, u"GEN_OPT", QString::number(type.Options));
        bool anyNew = false;
        const TKClass_TableStructures& structures = *ObjectTypeDefs.GetTableStructures();
        for (const QString& table : type.TableNames) {
            TKDO_DF_DataRecord& tabRow = *commands[ltLOCTABS]->AppendRecord();
            set_(tabRow, ltLOCTABS, u"GEN_DESC", type.Descriptor);
            set_(tabRow, ltLOCTABS, u"TAB_DESC", table);
            const TKClass_TableStructure* structure = structures.TableStructureByDescriptor(table);
            if (known.IndexOf(table) >= 0 || !structure)
                continue;
            known.Add(table);
            anyNew = true;
            const TKClass_TableDescription& description = *structure->Description();
            TKDO_DF_DataRecord& tabTypeRow = *commands[ltLOCTABTY]->AppendRecord();
            set_(tabTypeRow, ltLOCTABTY, u"TAB_DESC", description.Tab_Desc());
            set_(tabTypeRow, ltLOCTABTY, u"TAB_NAME", description.Tab_Name());
            set_(tabTypeRow, ltLOCTABTY, u"TAB_TYPE", QString::number(description.Tab_Type()));
            set_(tabTypeRow, ltLOCTABTY, u"TAB_OPT", QString::number(description.Tab_Opt()));
            set_(tabTypeRow, ltLOCTABTY, u"TAB_TRC", QString::number(description.Tab_LanguageID()));
            set_(tabTypeRow, ltLOCTABTY, u"INV_TYPE", description.Tab_InvestigationType());
            const TKClass_FieldDefs& tableFields = *structure->FieldDefs();
            for (qsizetype f = 0; f < tableFields.Count(); ++f) {
                const TKClass_FieldDef& fieldDef = *tableFields.GetFieldDef(f);
                TKDO_DF_DataRecord& fieldRow = *commands[ltLOCSTRS]->AppendRecord();
                set_(fieldRow, ltLOCSTRS, u"TAB_DESC", description.Tab_Desc());
                set_(fieldRow, ltLOCSTRS, u"FIELD_NAME", fieldDef.Field_Name());
                set_(fieldRow, ltLOCSTRS, u"FIELD_TYPE", fieldDef.Field_Type());
                set_(fieldRow, ltLOCSTRS, u"FIELD_LEN", QString::number(fieldDef.Field_Len()));
                set_(fieldRow, ltLOCSTRS, u"FIELD_DEC", QString::number(fieldDef.Field_Dec()));
                set_(fieldRow, ltLOCSTRS, u"FIELD_CNT", QString::number(fieldDef.Field_Cnt()));
                set_(fieldRow, ltLOCSTRS, u"FIELD_OPT", QString::number(fieldDef.Field_Opt()));
                set_(fieldRow, ltLOCSTRS, u"FIELD_LONG", fieldDef.Field_Long());
                set_(fieldRow, ltLOCSTRS, u"FIELD_DIC", fieldDef.Field_Dic());
                set_(fieldRow, ltLOCSTRS, u"FIELD_GRP", fieldDef.Field_Grp());
                set_(fieldRow, ltLOCSTRS, u"FIELD_UNIT", fieldDef.Field_Unit());
                set_(fieldRow, ltLOCSTRS, u"FIELD_FMT", fieldDef.Field_Fmt());
                set_(fieldRow, ltLOCSTRS, u"FIELD_DEF", fieldDef.Field_Def());
            }
        }
        // 5. Without a new table only the type and its table list are written.
        if (!anyNew) {
            set.CommandSet->AtFree(ltLOCSTRS);
            set.CommandSet->AtFree(ltLOCTABTY);
        }
        KDO_ExecuteCommandSet(set);
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgNotCreated, {ObjectTypeDesc});
    }
}

qint32 TPJO_Database::LOCTYPE_Register(const QString& NewLTP, const IKolvexObjectTypeDefinitions* SourceDefs,
                                       bool MustExists)
{
    using namespace PJ_TC_LocType_impl;
    // Whether the system knows the type (it may offer to install it); the answer changes nothing.
    ObjectTypeNeeded(NewLTP, FDatabaseOTD.get());
    qint32 result = 0;
    if (!FDatabaseOTD->HasObjectType(NewLTP)) {
        result = 1;
        try {
            if (LOCTYPE_IsInDatabase(NewLTP)) {
                FDatabaseOTD = CreateKolvexObjectTypeDefinitions();
                LOCTYPE_LoadSystemDataKolvexDB();
                FDatabaseOTD->SetUserRightTableOptions(*FUserRights, QString());
            } else {
                if (MustExists)
                    throw EKolvexError::CreateResFmt(kMsgNotInProject, {NewLTP});
                TKolvexObjectTypeDefinitionsPtr source;
                if (SourceDefs) {
                    source = SourceDefs->CreateCopy();
                    source->CheckStructureUpdate();
                } else if (const IKolvexObjectTypeDefinitions* system = KolvexObjectTypeDefinitions()) {
                    source = system->CreateCopy();
                }
                if (!source || !source->HasObjectType(NewLTP))
                    throw EKolvexError::CreateResFmt(kMsgNotInSystem, {NewLTP});
                LOCTYPE_AddToDatabase(NewLTP, *source);
                FDatabaseOTD->AddObjectType(*source, NewLTP, false);
            }
        } catch (const std::exception& e) {
            ReraiseWithMessage(e, 2, kMsgNotAdded, {NewLTP});
        }
    }
    FDatabaseOTD->LoadObjectTypeDictionaries(this, NewLTP, false);
    return result;
}

void TPJO_Database::LOCTYPE_CorrectOENRMLOC()
{
    if (!KDO_IsADOSQLDataBase() || !OneTableSet() || !FDatabaseOTD->HasObjectType(u"OENRMLOC"_s))
        return;
    const QString pattern = QString(10, SingleJoker()) + u"000"_s;
    const QString condition = u"INVID LIKE "_s + QuotedSQLText(pattern);
    if (!INFO_ObjektHasRecords(u"LOC_LOCREG"_s, u"INVID"_s, condition))
        return;
    // A database that may not be changed gets the correction in memory only.
    if (!IsReadOnly()) {
        QList<std::pair<QString, QString>> tables = {{u"LOC_"_s, u"LOCREG"_s}};
        if (HasADCTabs)
            tables.append({u"ADC_"_s, u"ADCLINK"_s});
        for (const auto& [pool, table] : tables) {
            TStringList ids;
            INFO_GetValueList(QString(), pool, table + u".INVID"_s, condition, false, ids);
            TKDO_DF_ExecuteCommandSet set;
            auto* update = set.Add(new TKDO_DF_ExecuteCommand());
            update->SQLCmd->SQLCmd = u"UPDATE "_s + KDO_GetPrjSQLTabName(pool + table) + u" SET "_s + u"INVID"_s +
                                     u" = "_s + Param(0) + u" WHERE "_s + u"INVID"_s + u" = "_s + Param(1);
            for (qsizetype i = 0; i < ids.Count(); ++i) {
                TKDO_DF_DataRecord* record = update->AppendRecord();
                record->SetValue(kParamBase, ids.Strings(i).left(10) + u"BRG000"_s);
                record->SetValue(kParamBase + 1, ids.Strings(i));
            }
            if (ids.Count() == 0)
                set.CommandSet->AtFree(0);
            auto* invType = set.Add(new TKDO_DF_ExecuteCommand());
            invType->SQLCmd->SQLCmd = u"UPDATE "_s + KDO_GetPrjSQLTabName(u"SYS_LOCTABTY"_s) + u" SET "_s +
                                      u"INV_TYPE"_s + u" = "_s + u"'BRG'"_s + u" WHERE "_s + u"TAB_DESC"_s + u" = "_s +
                                      u"'OENSTAMM'"_s;
            KDO_ExecuteCommandSet(set);
        }
    }
    if (TKClass_TableStructure* structure =
            FDatabaseOTD->GetTableStructures()->TableStructureByDescriptor(u"OENSTAMM"_s))
        structure->Description()->SetTab_InvestigationType(u"BRG"_s);
}

bool TPJO_Database::LOCTYPE_HasPendraObjects() const
{
    for (const char16_t* type : PJ_TC_LocType_impl::kPendraTypes) {
        if (FDatabaseOTD->HasObjectType(QString::fromUtf16(type)))
            return true;
    }
    return false;
}
