// The system tables every project database holds and the tables of its object types: checked
// (or created) against the structures the program defines, keeping the physical result.
#include "db/project/PJ_TC.h"

#include "core/messages/EKolvexError.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace PJ_TC_Tables_impl {
namespace {

// One system table of the check, in the order of the check.
struct TSystemTable {
    // Pool and Descriptor together form the table name, as in "LOC_" and "LOCREG", while
    // Descriptor alone finds the system structure.
    const char16_t* Pool;
    const char16_t* Descriptor;
    bool ActionOfCaller;   // else always check or create
    TCheckTableOptions Options;
};

// Entries with false are created even when an existing database is merely opened, so tables it
// lacks are added then. The entries with true are created just for a new database.
const TSystemTable kSystemTables[] = {
    {u"LOC_", u"LOCREG", true, {}},
    {u"LOC_", u"FILREG", true, ctopt_RemoveFieldPrjID},
    {u"LOC_", u"PRBREG", true, ctopt_RemoveFieldPrjID},
    {u"MES_", u"MESREG", false, TCheckTableOptions(ctopt_ExpandStructure) | ctopt_AllowAlternateOrder},
    {u"SYS_", u"LOCTYPES", true, {}},
    {u"SYS_", u"LOCTABS", true, {}},
    {u"SYS_", u"LOCTABTY", true, {}},
    {u"SYS_", u"LOCSTRS", true, {}},
    {u"SYS_", u"PRJDEFS", true, {}},
    {u"SYS_", u"INVTYPES", false, {}},
    {u"SYS_", u"INVTABS", false, {}},
    {u"SYS_", u"DATTYPES", false, {}},
    {u"SYS_", u"STFGRP", false, {}},
    {u"SYS_", u"MESSTRS", false, ctopt_ExpandStructure},
};

// The name with the first "LOC_" after the table-set prefix replaced by the pool (ignoring case).
QString replacePool(const QString& tableName, qsizetype from, const QString& pool)
{
    // The search starts behind the table-set prefix. With the prefix "LOC_A_", from is 6 and
    // "LOC_A_LOC_X" becomes "LOC_A_DEF_X"; a search from 0 would change the prefix instead.
    const qsizetype at = tableName.indexOf(u"LOC_"_s, from, Qt::CaseInsensitive);
    if (at < 0)
        return tableName;
    QString result = tableName;
    result.replace(at, 4, pool);
    return result;
}

// What the first pass queued for one structure, in the order of the second.
struct TQueued {
    // These pointers own nothing. The structure belongs to the object type definitions and the
    // commands to the command set, so an entry is valid only while both exist. A null command
    // means that nothing was queued for that table.
    TKClass_TableStructure* Structure = nullptr;
    TKDO_DF_DDLCommand* Data = nullptr;
    TKDO_DF_DDLCommand* Default = nullptr;
    TKDO_DF_DDLCommand* History = nullptr;
};

} // namespace
} // namespace PJ_TC_Tables_impl

// Calls with ctopt_CallFromLTPCreator use the bare name; others get it through KDO_GetPrjTabName.
QString TPJO_Database::SystemTableName(const QString& Pool, const QString& TabName, TCheckTableOptions Options) const
{
    if (Options.testFlag(ctopt_CallFromLTPCreator))
        return Pool + TabName;
    return KDO_GetPrjTabName(Pool + TabName);
}

// Prepares a command but does not run it. On a read-only database a create request is turned into
// a check; if the table is absent, its name is noted once in FMissingTables and false tells the
// caller to drop the command. Plain checks pass unchanged.
bool TPJO_Database::RunTableCheck(TKDO_DF_DDLCommand& Command)
{
    if (IsReadOnly() && (Command.DDLAction == tddl_CheckOrCreate || Command.DDLAction == tddl_Create)) {
        if (!TableInDBExists(Command.TableName)) {
            if (!FMissingTables.contains(Command.TableName, Qt::CaseInsensitive))
                FMissingTables.append(Command.TableName);
            return false;
        }
        Command.DDLAction = tddl_Check;
    }
    return true;
}

void TPJO_Database::TABLES_CheckSystemTable(const QString& Pool, const QString& TabName, TDDLAction DDLAction,
                                            TCheckTableOptions Options)
{
    const TKClass_TableStructure* structure = GetSystemStructure(TabName);
    if (!structure)
        throw EKolvexError::CreateStrFmt(0, u"The system structure %s is not defined."_s, {TabName});
    TKDO_DF_DDLCommandSet set;
    auto* command = set.Add(new TKDO_DF_DDLCommand());
    command->DDLAction = DDLAction;
    command->TableName = SystemTableName(Pool, TabName, Options);
    structure->FieldDefs()->AssignToDFTabDef(*command->TabDef);
    command->RaiseException = true;
    // The database's structure gets the columns the real table has beyond the program's, for
    // every system table (the expanding option only says that a table may have them).
    command->ExtendTabDef = true;
    command->AllowAlternateOrder = Options.testFlag(ctopt_AllowAlternateOrder);
    // A table skipped here is not registered in FDatabaseStructures either, so later code finds no
    // structure for it.
    if (!RunTableCheck(*command))
        return;
    KDO_DDLCommandSet(set);
    // The definition is handed over after the command has run, because only then can it hold the
    // additional columns of the real table.
    FDatabaseStructures->AddDatabaseStructure(structure, *command->TabDef, Options.testFlag(ctopt_RemoveFieldPrjID));
}

void TPJO_Database::TABLES_CheckSystemTables(bool PrepareNewDatabase)
{
    using namespace PJ_TC_Tables_impl;
    const TDDLAction callers = PrepareNewDatabase ? tddl_CheckOrCreate : tddl_Check;
    // RunTableCheck collects into this member across all tables, so it has to start empty for one
    // warning to cover exactly this run.
    FMissingTables.clear();
    try {
        for (const TSystemTable& table : kSystemTables) {
            TABLES_CheckSystemTable(QString::fromUtf16(table.Pool), QString::fromUtf16(table.Descriptor),
                                    table.ActionOfCaller ? callers : tddl_CheckOrCreate, table.Options);
            // Follows directly on the check of MESREG, once its structure has been handled, and
            // before the tables after it.
            if (QStringView(table.Descriptor) == u"MESREG")
                MEASUREMENTS_SetMESREGFieldIndexes();
        }
        // A new database gets version 1 written; an existing one has its system information read
        // and is not stamped.
        if (PrepareNewDatabase)
            SYSINFO_WriteDBVersion(1);
        else
            SYSINFO_Read();
    } catch (...) {
        FMissingTables.clear();
        throw;
    }
    // The exchange empties the member before the warning is shown, so the names are not reported
    // again later.
    WarnMissingTables(std::exchange(FMissingTables, {}));
}

void TPJO_Database::TABLES_UniquePrepareDatabase()
{
    if (EmptyDatabase())
        TABLES_CheckSystemTables(true);
}

// Checks the tables of one object type in two passes: the first queues the commands for all
// tables, which then run together, and the second copies the physical data types back into the
// structures. A type already checked returns at once, and an unknown one has no tables and queues
// nothing.
void TPJO_Database::TABLES_CheckObjectTypeTables(const QString& ObjectTypeDesc, const QString& PathRoot,
                                                 bool AppendPrjIDInOneTabSetDB)
{
    using namespace PJ_TC_Tables_impl;
    IKolvexObjectTypeDefinitions& definitions = *FDatabaseOTD;
    if (definitions.ObjectTypeStructuresPhysicalChecked(ObjectTypeDesc))
        return;
    const qsizetype typeIndex = definitions.ObjectTypeIndex(ObjectTypeDesc);
    const QStringList tables = typeIndex >= 0 ? definitions.ObjectTypeEntry(typeIndex).TableNames : QStringList();
    TKolvexPrjIDFieldsGuard prjID(definitions, AppendPrjIDInOneTabSetDB);
    TKClass_TableStructures& structures = *definitions.GetTableStructures();
    // The pool follows the table-set prefix; a "LOC_" inside the prefix is not the pool.
    const QString prefix = OneTableSetPrefix() + u'_';
    const qsizetype poolFrom = PathRoot.startsWith(prefix, Qt::CaseInsensitive) ? prefix.size() : 0;
    FMissingTables.clear();

    TKDO_DF_DDLCommandSet set;
    std::vector<TQueued> queued;
    // Queues a check or create of the table; none when a read-only database lacks it.
    auto queue = [&](const QString& tableName, const TKClass_FieldDefs& fields, bool raise) -> TKDO_DF_DDLCommand* {
        // The command stays owned here until release hands it to the set, so it is freed when the
        // table is skipped or a call in between throws.
        auto command = TKOwned<TKDO_DF_DDLCommand>(new TKDO_DF_DDLCommand());
        command->DDLAction = tddl_CheckOrCreate;
        command->TableName = tableName;
        command->RaiseException = raise;
        fields.AssignToDFTabDef(*command->TabDef);
        const qsizetype before = FMissingTables.size();
        if (!RunTableCheck(*command)) {
            // Cutting the list back to its former length removes just the name RunTableCheck may
            // have added in this call.
            if (!raise)
                FMissingTables.resize(before);  // a missing default table is no finding
            return nullptr;
        }
        return set.Add(command.release());
    };

    try {
        // First pass: queue the commands.
        for (const QString& descriptor : tables) {
            TKClass_TableStructure* structure = structures.TableStructureByDescriptor(descriptor);
            if (!structure)
                continue;
            TQueued entry;
            entry.Structure = structure;
            const QString tableName = PathRoot + descriptor;
            const TKClass_TableDescription& description = *structure->Description();
            // A structure can already be checked from an earlier call; its data and default tables
            // are then left alone, and only the history part below is considered.
            if (!structure->StructurePhysicalChecked) {
                if (description.IsClassData()) {
                    // The field definitions of class data come from KOLVEXCL and are copied once
                    // per structure, because the physical types found for this table are later
                    // written into them.
                    if (!structure->ClassTableFieldDefs()) {
                        const TKClass_TableStructure* classData = GetSystemStructure(u"KOLVEXCL"_s);
                        if (!classData)
                            throw EKolvexError::CreateStrFmt(0, u"The system structure %s is not defined."_s,
                                                             {u"KOLVEXCL"_s});
                        TKOwned<TKClass_FieldDefs> fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
                        fields->AssignClass(classData->FieldDefs());
                        structure->SetClassTableFieldDefs(std::move(fields));
                    }
                    // Tells the second pass which definitions receive the physical types, those of
                    // the class table or the ordinary ones.
                    structure->ClassTableChecked = true;
                    entry.Data = queue(tableName, *structure->ClassTableFieldDefs(), true);
                } else {
                    entry.Data = queue(tableName, *structure->FieldDefs(), true);
                }
                if (description.Tab_Type() == 1 && !description.IsClassData() && !structure->DefaultTableChecked) {
                    TKOwned<TKClass_FieldDefs> fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
                    fields->AssignClass(structure->FieldDefs());
                    if (UniqueLocationID()) {
                        // The length is changed in the copy made for the default table, so the
                        // data table keeps its own length of PRJ_ID.
                        if (TKClass_FieldDef* prjIDField = fields->FindFieldDef(u"PRJ_ID"_s))
                            prjIDField->SetField_Len(30);
                    }
                    // Default tables are queued without raising, so a problem with one does not
                    // end the whole check. The outcome is read from the command in the second
                    // pass.
                    entry.Default = queue(replacePool(tableName, poolFrom, u"DEF_"_s), *fields, false);
                }
            }
            if (description.HasHistory() && !structure->HistoryTableFieldDefs()) {
                TKOwned<TKClass_FieldDefs> fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
                fields->PrepareForHistory(structure->FieldDefs());
                entry.History = queue(replacePool(tableName, poolFrom, u"HIS_"_s), *fields, true);
                // A history table a read-only database lacks gets no history fields.
                structure->HistoryTableChecked = entry.History != nullptr;
                // The definitions are handed over after queueing, as the command has taken its own
                // table definition from them by then.
                if (entry.History)
                    structure->SetHistoryTableFieldDefs(std::move(fields));
            } else {
                structure->HistoryTableChecked = false;
            }
            queued.push_back(entry);
        }

        if (set.Count() > 0)
            KDO_DDLCommandSet(set);

        // Second pass: take over what the database has.
        for (const TQueued& entry : queued) {
            TKClass_TableStructure& structure = *entry.Structure;
            if (entry.Data) {
                if (structure.ClassTableChecked && structure.ClassTableFieldDefs())
                    structure.ClassTableFieldDefs()->GetPhysDataTypesFromDFTabDef(*entry.Data->TabDef);
                else
                    structure.FieldDefs()->GetPhysDataTypesFromDFTabDef(*entry.Data->TabDef);
                // Set after the commands have run, so if they throw, the next call checks these
                // tables again.
                structure.StructurePhysicalChecked = true;
            }
            // The default table counts as usable only if it both exists and has the expected
            // structure.
            if (entry.Default)
                structure.DefaultTableChecked = entry.Default->TabExists && entry.Default->StrCheckOK;
            if (entry.History && structure.HistoryTableChecked)
                structure.HistoryTableFieldDefs()->GetPhysDataTypesFromDFTabDef(*entry.History->TabDef);
        }
    } catch (...) {
        FMissingTables.clear();
        throw;
    }
    WarnMissingTables(std::exchange(FMissingTables, {}));
}

void TPJO_Database::TABLES_CheckObjectTypeLOCTables(const QString& ObjectTypeDesc)
{
    TABLES_CheckObjectTypeTables(ObjectTypeDesc, KDO_GetPrjTabName(u"LOC_"_s), true);
}

// The same check for the tables under ADC_. Unlike the LOC_ variant it passes false for the
// project id in databases with one table set.
void TPJO_Database::TABLES_CheckObjectTypeADCTables(const QString& ObjectTypeDesc)
{
    TABLES_CheckObjectTypeTables(ObjectTypeDesc, KDO_GetPrjTabName(u"ADC_"_s), false);
}

// Finds the main table of an object type: the first structure that is in the type's table list,
// ignoring case, is marked as main table and has type 1. An unknown type, or one without such a
// table, gives null, which the caller has to handle.
TKClass_TableStructure* TPJO_Database::TABLES_GetHeadTabStructByOTDescriptor(const QString& AObjectTypeDesc) const
{
    const qsizetype typeIndex = FDatabaseOTD->ObjectTypeIndex(AObjectTypeDesc);
    if (typeIndex < 0)
        return nullptr;
    const QStringList tables = FDatabaseOTD->ObjectTypeEntry(typeIndex).TableNames;
    const TKClass_TableStructures& structures = *FDatabaseOTD->GetTableStructures();
    for (qsizetype i = 0; i < structures.Count(); ++i) {
        TKClass_TableStructure* structure = structures.GetTableStructure(i);
        if (!structure)
            continue;
        const TKClass_TableDescription& description = *structure->Description();
        if (tables.contains(description.Tab_Desc(), Qt::CaseInsensitive) && description.IsMainTab() &&
            description.Tab_Type() == 1)
            return structure;
    }
    return nullptr;
}
