// The layer-query result tables of a project database and the parameter text of report
// plug-ins.
#include "db/project/PJ_TC.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/TK_SolutionDesign.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <array>

using namespace Qt::StringLiterals;

namespace PJ_TC_LayerQueries_impl {
namespace {

struct TLayerQueryTable {
    const char16_t* Table;
    const char16_t* Structure;
};

// In the order of creation and deletion.
constexpr std::array<TLayerQueryTable, 3> kTables = {{
    {u"KLQ_EXECUTE", u"KLQEXEC"},
    {u"KLQ_RESDESC", u"KLQDESC"},
    {u"KLQ_LAYER", u"KLQLAYER"},
}};

const TKClass_TableStructure& systemStructure(const TLayerQueryTable& table)
{
    const TKClass_TableStructure* structure = GetSystemStructure(QString::fromUtf16(table.Structure));
    if (!structure)
        throw EKolvexError::CreateStrFmt(0, u"The system structure %s is not defined."_s,
                                         {QString::fromUtf16(table.Structure)});
    return *structure;
}

} // namespace
} // namespace PJ_TC_LayerQueries_impl

void TPJO_Database::LAYERQUERIES_CheckTables(bool IsEmptyOneTableDB)
{
    HasKLQTabs = false;
    if (IsEmptyOneTableDB)
        return;
    try {
        LAYERQUERIES_PrepareTables(tddl_Check);
    } catch (const std::exception&) {
        // Without the tables the layer queries stay unknown until one is executed.
        HasKLQTabs = false;
    }
}

void TPJO_Database::LAYERQUERIES_PrepareTables(TDDLAction DDLAction)
{
    using namespace PJ_TC_LayerQueries_impl;
    // A read-only database is only checked: a missing table fails the preparation.
    const TDDLAction action =
        IsReadOnly() && (DDLAction == tddl_CheckOrCreate || DDLAction == tddl_Create) ? tddl_Check : DDLAction;
    TKDO_DF_DDLCommandSet set;
    std::array<TKDO_DF_DDLCommand*, kTables.size()> commands{};
    for (size_t i = 0; i < kTables.size(); ++i)
        commands[i] = AddDDLCommand(set, action, QString::fromUtf16(kTables[i].Table),
                                    *systemStructure(kTables[i]).FieldDefs());
    KDO_DDLCommandSet(set);
    for (size_t i = 0; i < kTables.size(); ++i)
        FDatabaseStructures->AddDatabaseStructure(&systemStructure(kTables[i]), *commands[i]->TabDef, false);
    HasKLQTabs = true;
}

void TPJO_Database::LAYERQUERIES_GetExecutedQueries(TKOwned<TKClass_Table>& DestTable)
{
    DestTable = CreateTableFromDatabaseStr(u"KLQEXEC"_s);
    if (!DestTable || !HasKLQTabs)
        return;
    ReadFullTableContent(KDO_GetPrjTabName(u"KLQ_EXECUTE"_s), *DestTable, {});
}

void TPJO_Database::LAYERQUERIES_DeleteExecutedQuery(qint32 KLQ_ID)
{
    using namespace PJ_TC_LayerQueries_impl;
    TKDO_DF_ExecuteCommandSet set;
    for (const TLayerQueryTable& table : kTables) {
        const TKClass_FieldDefs& fields = *systemStructure(table).FieldDefs();
        const qint32 idField = fields.FindFieldIndex(u"KLQ_ID"_s);
        auto* command = set.Add(new TKDO_DF_ExecuteCommand());
        command->SQLCmd->SQLCmd = u"DELETE FROM "_s + KDO_GetPrjSQLTabName(QString::fromUtf16(table.Table)) +
                                  u" WHERE "_s + u"KLQ_ID"_s + u" = "_s + u":P"_s + QString::number(idField);
        fields.AssignToDFTabDef(*command->TabDef);
        command->DataRecords->Add(new TKDO_DF_DataRecord())->SetValue(idField, QString::number(KLQ_ID));
    }
    KDO_ExecuteCommandSet(set);
}

void TPJO_Database::PLUGIN_GetParams(TStringList& Params, const TStringList& ObjectIDs, const QString& PluginModul,
                                     IKolvexSingleQuery* SQuery)
{
    Params.Add(u"[Params]"_s);
    QString database = u"Database="_s + DatabaseName();
    if (KolvexDBType() == ADO_DataBase)
        database += u':' + u"ADOConnection"_s + u'=' + ADOConStr();
    Params.Add(database);
    Params.Add(u"Username="_s + UserName());
    Params.Add(u"Password="_s + Password());
    Params.Add(u"Owner="_s + DBOwner());
    Params.Add(u"Module="_s + PluginModul);
    if (const TKClass_SolutionDesign* solution = SolutionDesign()) {
        const TKClass_SolutionResources* resources = solution->Resources();
        Params.Add(u"SolutionName="_s + (resources ? resources->SolutionName() : QString()));
        Params.Add(u"SolutionVersion="_s + (resources ? resources->SolutionVersion() : QString()));
    }
    Params.Add(QString());
    Params.Add(u"[Objects]"_s);
    for (qsizetype i = 0; i < ObjectIDs.Count(); ++i)
        Params.Add(ObjectIDs.Strings(i));
    if (SQuery && SQuery->GetQueryType() == kqsqt_UserTemplate) {
        Params.Add(QString());
        Params.Add(u"[Query]"_s);
        SQuery->GetTemplateSQLParams(*this, Params);
    }
}
