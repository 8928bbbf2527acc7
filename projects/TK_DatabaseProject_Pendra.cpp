// Foundation-analysis objects of a project: the objects whose options row in LOC_K1GROOPT marks
// them as ground models, actions, analysis runs or results, found by project, kind or GUID.
#include "projects/TK_DatabaseProject.h"

#include "config/KolvexConfigServices.h"
#include "db/bas/KDO_BASE.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <map>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_Pendra_impl {

constexpr quint16 kPendraTypeGeneralData = 1;

// The project of another project id of this database, opened for reading: through the
// application's database list when it holds the database, else a new project in temporary. None
// when the database's project list (Readable, read once per call) does not offer the project to
// this user (hidden, or outside the user's project condition).
TKClass_DatabaseProject* OtherProjectNeeded(TPJO_Database& database, const QString& prjID,
                                            TKOwned<TKClass_DatabaseProjects>& readable,
                                            TKOwned<TKClass_DatabaseProject>& temporary)
{
    if (!readable) {
        readable = TK_Kolvex::CreateRoot<TKClass_DatabaseProjects>();
        database.PRJMAN_GetTableData(*readable, false);
    }
    const TKClass_ProjectParams* params = readable->FindProjectParams(prjID);
    if (!params)
        return nullptr;
    if (TKClass_Databases* databases = GetDatabases(); databases && databases->FindDataBaseItem(database.DatabaseName())) {
        if (auto* project = dynamic_cast<TKClass_DatabaseProject*>(databases->VirtualProjectNeeded(database, prjID)))
            return project;
    }
    temporary = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
    temporary->ProjectParams()->AssignClass(params);
    temporary->SetDatabase(&database);
    temporary->PROJECT_Open();
    return temporary.get();
}

} // namespace TK_DatabaseProject_Pendra_impl

void TKClass_DatabaseProject::PENDRA_ReadObjects(const QString& Descriptor, TK_Kolvex& Objects,
                                                 qint32 PendraObjectOpt, const QString& ObjectGUID,
                                                 bool KolvexObjectsInResult)
{
    using namespace TK_DatabaseProject_Pendra_impl;
    if (!DatabaseOTD().HasObjectType(Descriptor))
        return;
    TPJO_Database& database = DatabaseNeeded();
    const QString registerName = SQL_GetTableName(u"LOC_LOCREG"_s).trimmed();
    const QString optionsName = SQL_GetTableName(u"LOC_K1GROOPT"_s).trimmed();
    QStringList values{Descriptor};
    QString condition = u"(LOCTYPE = "_s + TPJO_SQLCondition::Param(0) + u")"_s + u" AND "_s;
    if (ObjectGUID.isEmpty()) {
        condition += u"("_s + registerName + u".PRJ_ID"_s + u" = "_s + TPJO_SQLCondition::Param(1) + u")"_s;
        values.append(ProjectID());
    } else {
        condition += u"("_s + u"OBJECTGUID"_s + u" = "_s + TPJO_SQLCondition::Param(1) + u")"_s;
        values.append(ObjectGUID);
    }
    QString sql = u"SELECT "_s + registerName + u".LOCID,"_s + registerName + u".PRJ_ID,LOCTYPE,PHYSFILE,OPT_PARAM FROM "_s +
                  TKDOBASDatabase::InnerJoinPRJID_LOCID(registerName, optionsName) + u" WHERE "_s + condition;
    if (PendraObjectOpt != 0)
        sql += u" AND "_s + u"("_s + u"OBJECTOPT"_s + u" = "_s + QString::number(PendraObjectOpt) + u")"_s;
    sql += u" ORDER BY "_s + u"LONGNAME"_s;
    TKOwned<TKClass_Table> rows = SQL_ReadTable(sql, QString(), -1, values);

    TLTO_TabSet generalDataOnly;
    generalDataOnly.set(kPendraTypeGeneralData);
    TKOwned<TKClass_DatabaseProjects> readable;
    // Projects of this call for the stored classes, one per project id.
    std::map<QString, TKOwned<TKClass_DatabaseProject>> opened;
    const TKClass_TableData* data = rows->GetTableData();
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const TKClass_Record* row = data->Record(i);
        const QString prjID = row->GetValue(1);
        TKOwned<TKClass_DatabaseProject> temporary;
        TKClass_DatabaseProject* project = this;
        if (prjID.compare(ProjectID(), Qt::CaseInsensitive) != 0) {
            const auto known = opened.find(prjID.toUpper());
            project = known != opened.end() ? known->second.get()
                                            : OtherProjectNeeded(database, prjID, readable, temporary);
            if (!project)
                continue;
        }
        bool numeric = false;
        const qint32 locID = row->GetValue(0).toInt(&numeric);
        if (!numeric)
            continue;
        const qint32 options = row->GetValue(4).toInt();
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        project->OBJECT_Load(*object, qint16(locID), row->GetValue(2), row->GetValue(3), options, tuc_metric,
                             KolvexObjectsInResult ? TLTO_TabSet() : generalDataOnly, TLTO_TabSet(), lim_NoCheck);
        if (KolvexObjectsInResult) {
            // The loaded object stays bound to its project: a project of this call goes with
            // the object, so that it can still be saved and load its data.
            if (temporary)
                object->OwnedParentProject = std::move(temporary);
            Objects.Insert(object.release());
            continue;
        }
        if (temporary)
            opened.emplace(prjID.toUpper(), std::move(temporary));
        const TKClass_Table* classTable = object->GENDATA_GetKolvexClassTable();
        if (!classTable)
            continue;
        TKOwned<TK_Kolvex> copy = classTable->GetTableClassData()->CreateCopy();
        copy->SortID = qint32(Objects.Count());
        Objects.Insert(copy.release());
    }
}

bool TKClass_DatabaseProject::PENDRA_HasResultObject(const QString& ResultGUID)
{
    const QString sql = u"SELECT DISTINCT "_s + u"OBJECTGUID"_s + u" FROM "_s + SQL_GetTableName(u"LOC_K1GROOPT"_s) +
                        u" WHERE "_s + u"OBJECTGUID = "_s + TPJO_SQLCondition::Param(0);
    return SQL_ReadTable(sql, QString(), -1, {ResultGUID})->GetTableData()->RecordCount() > 0;
}
