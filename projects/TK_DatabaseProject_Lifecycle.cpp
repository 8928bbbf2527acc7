// Which objects a project holds: the next free object number and deleting an object with its
// measurements, documents, data rows and register rows.
#include "projects/TK_DatabaseProject.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/KolvexInteraction.h"
#include "db/commands/KDO_CommandObjects.h"
#include "db/project/PJ_TC.h"

using namespace Qt::StringLiterals;

namespace {

constexpr quint16 kMsgLifecycleWriteProtected = 2011;
constexpr quint16 kMsgLifecycleObjectProtected = 2618;
constexpr quint16 kMsgLifecycleDeleteObject = 2331;
constexpr quint16 kMsgLifecycleRemoveObject = 2028;
constexpr quint16 kMsgLifecycleDeleteIncomplete = 2029;

} // namespace

qint16 TKClass_DatabaseProject::OBJECT_GetFirstFreeID()
{
    qint32 last = LastLocRegLocID;
    const qint32 next = DatabaseNeeded().GetFreeID(SQL_GetTableName(u"LOC_LOCREG"_s).trimmed(), u"LOCID"_s, ProjectIDClausel(), last);
    LastLocRegLocID = next;
    return qint16(qBound(qint32(std::numeric_limits<qint16>::min()), next, qint32(std::numeric_limits<qint16>::max())));
}

void TKClass_DatabaseProject::OBJECT_DeleteDataBaseRecords(qint32 AnLocID, const QString& LocTypeDesc)
{
    const auto* definitions = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&DatabaseOTD());
    const TKClass_ObjectType* type = definitions ? definitions->FindObjectType(LocTypeDesc) : nullptr;
    if (!type)
        return;
    DatabaseNeeded().TABLES_CheckObjectTypeLOCTables(LocTypeDesc);
    TStringList tables;
    type->GetTableNames()->GetItems(tables, false);
    TKDO_DF_ExecuteCommandSet set;
    const QString condition = u" WHERE "_s + SQL_GetLocIDClausel(AnLocID);
    for (qsizetype t = 0; t < tables.Count(); ++t) {
        auto* command = set.Add(new TKDO_DF_ExecuteCommand());
        command->SQLCmd->SQLCmd = u"DELETE FROM "_s + SQL_GetTableName(u"LOC_"_s + tables[t]) + condition;
        if (definitions->HasCheckedHistoryTable(tables[t])) {
            auto* history = set.Add(new TKDO_DF_ExecuteCommand());
            history->SQLCmd->SQLCmd = u"DELETE FROM "_s + SQL_GetTableName(u"HIS_"_s + tables[t]) + condition;
        }
    }
    if (set.Count() > 0)
        SQL_ExecuteCommandSet(set);
}

void TKClass_DatabaseProject::OBJECT_DeleteObject(qint16 AnLocID, TPJ_DeleteObjectOptions Options)
{
    OBJECT_DeleteObjectChecked(AnLocID, Options, true);
}

void TKClass_DatabaseProject::OBJECT_DeleteObjectChecked(qint16 AnLocID, TPJ_DeleteObjectOptions Options,
                                                         bool CheckRights)
{
    TKActionScope action(kMsgLifecycleDeleteObject, 2);
    try {
        // The project's delete right is checked before anything is touched.
        if (CheckRights && !CanDelLocation())
            throw EKolvexError::CreateRes(kMsgLifecycleWriteProtected);
        KolvexInteraction().SetActionResInc(kMsgLifecycleRemoveObject);
        TPJO_Database& database = DatabaseNeeded();
        if (Options.testFlag(doopt_CheckRemoveObjectFromGroups))
            database.PRJDEF_DeleteObjectsInGroups(ProjectID(), AnLocID);
        LOCREG_ReadInfo(AnLocID, lrlLOC, tuc_original);
        // A read-only or undeletable object keeps its rows.
        if (CheckRights && !FLOCRegInfo->CanDeleteLoc())
            throw EKolvexError::CreateRes(kMsgLifecycleObjectProtected);
        const QString objectType = FLOCRegInfo->LocType;
        if (!Options.testFlag(doopt_WithoutMeasurements))
            database.MEASUREMENTS_DeleteObject(objectType, ProjectID(), AnLocID);
        database.DOCUMENTS_DeleteADCObjects(ProjectID(), AnLocID);
        OBJECT_DeleteAnalysisResults(AnLocID, objectType);
        OBJECT_DeleteDataBaseRecords(AnLocID, objectType);
        OBJECT_DeleteRegisterRecords(AnLocID);
        LastSaveLocFailed = false;
    } catch (const std::exception& e) {
        ReraiseWithMessage(e, 2, kMsgLifecycleDeleteIncomplete, {qint32(AnLocID)});
    }
}

void TKClass_DatabaseProject::OBJECT_DeleteAnalysisResults(qint16 AnLocID, const QString& ObjectType)
{
    // Foundation-analysis objects ("K1GRANLY", "K1GRPANL") keep the results of earlier runs as
    // objects of their own; until the analysis classes exist there are none to delete.
    Q_UNUSED(AnLocID);
    Q_UNUSED(ObjectType);
}
