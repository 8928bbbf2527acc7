#include "db/project/TK_KQQuery.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/legacy/KL3_ImportFilters.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_Property.h"
#include "db/project/PJ_ProjectObjects.h"
#include "core/collections/TStringList.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"

namespace TK_KQQuery_impl {
namespace {

constexpr quint16 kMsgUnnamed = 1955;
constexpr quint16 kMsgQuery = 2384;
constexpr qint32 kQueryImage = 90;

// The project id and object id of a hit text "project id,object id"; false for another text.
bool splitHit(const QString& hit, QString& projectID, qint32& objectID)
{
    const qsizetype comma = hit.lastIndexOf(u',');
    if (comma < 0)
        return false;
    bool ok = false;
    objectID = hit.mid(comma + 1).toInt(&ok);
    projectID = hit.left(comma);
    return ok;
}

QString hitText(const QString& projectID, qint32 objectID)
{
    return projectID + u',' + QString::number(objectID);
}

} // namespace
} // namespace TK_KQQuery_impl

void TKClass_KQQuery::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyString>(), PropQueryName))
        SetQueryName(GetResMessage(TK_KQQuery_impl::kMsgUnnamed));
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropQueryType))
        SetQueryType(kqkqt_User);
    InitProperty(ClassOf<TK_PropertyByte>(), PropQueryExecuteType);
    InitProperty(ClassOf<TK_PropertyByte>(), PropQueryResultType);
    InitProperty(ClassOf<TK_PropertyByte>(), PropReplaceDefaultKolvexQuery);
    InitProperty(ClassOf<TK_PropertyString>(), PropDefaultKolvexQueryName);
    InitProperty(ClassOf<TK_PropertyString>(), PropLocDesc);
    InitProperty(ClassOf<TK_PropertyString>(), PropTableSetPrefix);
    InitProperty(ClassOf<TK_PropertyString>(), PropInvDesc);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropInvRegType);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSysExecuteNotEmpty);
    InitKolvexClass(ClassOf<TKClass_StringList>(), ObjProjectReferences);
    InitKolvexClass(ClassOf<TKClass_StringList>(), ObjResultObjects);
}

void TKClass_KQQuery::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FExecuted = false;
    FResult = TK_Kolvex::CreateRoot<TKClass_KQResult>();
}

void TKClass_KQQuery::FreeRuntimeFields()
{
    FResult.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_KQQuery::ExecuteQuery(TPJO_Database& Database, TK_Kolvex* Project, quint8 ParamsSourceOptions)
{
    Q_UNUSED(ParamsSourceOptions);
    if (FExecuted)
        return;
    const TKQ_QueryType type = GetQueryType();
    if ((type != kqkqt_AllObjects && type != kqkqt_LocTypes) || GetQueryExecuteType() == kqqet_group)
        return;
    FResult->Clear();
    TKOwned<TKClass_ProjectParams> own;
    const TKClass_ProjectParams* projectParams = nullptr;
    if (Project) {
        IKolvexProjectObjects* projects = KolvexProjectObjects();
        if (!projects)
            return;
        projectParams = &projects->ProjectParamsOf(*Project);
    }
    const QString projectID = projectParams ? projectParams->PrjID() : QString();
    QString condition;
    if (type == kqkqt_LocTypes) {
        QString desc = GetPVString(PropLocDesc);
        condition = QStringLiteral("LOCTYPE = '") + desc.replace(u'\'', QStringLiteral("''")) + u'\'';
    }
    // The register identifiers begin with the project id (6 characters) and the object number
    // (4), so that their order is the register's.
    TStringList ids;
    Database.INFO_GetValueList(projectID, QStringLiteral("LOC_"), QStringLiteral("LOCREG.INVID"), condition, false,
                               ids);
    for (qsizetype i = 0; i < ids.Count(); ++i)
        ids.SetStrings(i, ids.Strings(i).trimmed());
    Database.LOCATION_ReadREGNames(0, ids);
    QString listed;
    for (qsizetype i = 0; i < ids.Count(); ++i) {
        const QString id = (ids.Names(i).isEmpty() ? ids.Strings(i) : ids.Names(i)).trimmed();
        const QString prjID = id.left(6);
        bool ok = false;
        id.mid(6, 4).toInt(&ok);
        if (!ok || id.size() < 10)
            continue;
        if (prjID.compare(listed, Qt::CaseInsensitive) != 0) {
            // Every hit's project is listed in the result, so that the hit can open it.
            if (projectParams) {
                FResult->CheckAddProject(*projectParams);
            } else {
                own = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
                own->SetPrjID(prjID);
                own->SetPrjDatabaseName(Database.DatabaseName());
                FResult->CheckAddProject(*own);
            }
            listed = prjID;
        }
        const QString name = ids.Names(i).isEmpty() ? QString() : ids.ValueFromIndex(i).trimmed();
        FResult->GetObjects()->AddLocationObject(id, name.isEmpty() ? id : name);
    }
    SetExecuted(true);
}

bool TKClass_KQQuery::CanCreateLoc() const
{
    switch (GetQueryType()) {
    case kqkqt_AllObjects:
    case kqkqt_AllObjectsReplace:
        return true;
    case kqkqt_LocTypes: {
        const TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
        return types && types->HasObjectType(GetLocDesc(), true);
    }
    default:
        return false;
    }
}

bool TKClass_KQQuery::CanDuplicateLoc() const
{
    if (GetQueryExecuteType() != kqqet_sqlselect)
        return false;
    switch (GetQueryType()) {
    case kqkqt_AllObjects:
    case kqkqt_LocTypes:
    case kqkqt_User:
    case kqkqt_UserSys:
    case kqkqt_SysExecute:
    case kqkqt_AllObjectsReplace:
        return true;
    default:
        return false;
    }
}

bool TKClass_KQQuery::CanSEPExport() const
{
    if (GetQueryType() != kqkqt_LocTypes)
        return true;
    const QString type = GetLocDesc();
    if (type.compare(QStringLiteral("ABDBSEP3"), Qt::CaseInsensitive) == 0)
        return false;
    const TSVO_SEPFltrs* filters = SEPImportExportFilters();
    return filters && filters->GetFltr(type);
}

bool TKClass_KQQuery::CanLocTypeExport(const QString& ObjectTypeDesc) const
{
    return GetQueryType() == kqkqt_LocTypes && GetLocDesc().compare(ObjectTypeDesc, Qt::CaseInsensitive) == 0;
}

QString TKClass_KQQuery::GetLocDesc() const
{
    return GetQueryType() == kqkqt_LocTypes ? GetPVString(PropLocDesc) : QString();
}

QString TKClass_KQQuery::GetInvDesc() const
{
    return GetQueryType() == kqkqt_InvTypes ? GetPVString(PropInvDesc) : QString();
}

void TKClass_KQQuery::InitLocTypeQuery(const QString& ObjectTypeDesc, const QString& OneTableSetPrefix)
{
    SetQueryType(kqkqt_LocTypes);
    SetQueryExecuteType(kqqet_sqlselect);
    SetQueryResultType(kqqrt_loc);
    SetPVString(PropLocDesc, ObjectTypeDesc);
    SetPVString(PropTableSetPrefix, OneTableSetPrefix);
}

void TKClass_KQQuery::InitInvTypeQuery(const QString& InvTypeDesc, qint32 RegType, TKDODatabase* Database)
{
    Q_UNUSED(Database);
    SetQueryType(kqkqt_InvTypes);
    SetQueryExecuteType(kqqet_sqlselect);
    SetQueryResultType(kqqrt_mes);
    SetPVString(PropInvDesc, InvTypeDesc);
    SetPVInt32(PropInvRegType, RegType);
}

void TKClass_KQQuery::InitMIRTProjectQuery(qint32 Number, const QString& OneTableSetPrefix,
                                           const QString& LongNameSuffix)
{
    Q_UNUSED(Number);
    Q_UNUSED(LongNameSuffix);
    SetQueryType(kqkqt_VirtualProjekt);
    SetQueryExecuteType(kqqet_sqlselect);
    SetQueryResultType(kqqrt_loc);
    SetPVString(PropTableSetPrefix, OneTableSetPrefix);
}

void TKClass_KQQuery::InitCreateLocNowQuery(const QString& RegisterTableName)
{
    Q_UNUSED(RegisterTableName);
    SetQueryExecuteType(kqqet_sqlselect);
    SetQueryResultType(kqqrt_loc);
}

void TKClass_KQQuery::ChangeGroupProjectParams(const TKClass_ProjectParams& ProjectParams)
{
    TKClass_StringList* hits = ResultObjects();
    for (qsizetype i = 0; i < hits->Count(); ++i) {
        QString projectID;
        qint32 objectID = 0;
        if (TK_KQQuery_impl::splitHit(hits->GetString(i), projectID, objectID))
            hits->SetString(i, TK_KQQuery_impl::hitText(ProjectParams.PrjID(), objectID));
    }
}

void TKClass_KQQuery::ChangeQueryPrjID(const QString& OldPrjID, const QString& NewPrjID)
{
    TKClass_StringList* references = ProjectReferences();
    for (qsizetype i = 0; i < references->Count(); ++i) {
        if (references->GetString(i).compare(OldPrjID, Qt::CaseInsensitive) == 0)
            references->SetString(i, NewPrjID);
    }
}

bool TKClass_KQQuery::DeleteResultObj(const QString& ProjectID, qint32 ObjectID)
{
    TKClass_StringList* hits = ResultObjects();
    bool changed = false;
    for (qsizetype i = hits->Count() - 1; i >= 0; --i) {
        QString projectID;
        qint32 objectID = 0;
        if (!TK_KQQuery_impl::splitHit(hits->GetString(i), projectID, objectID))
            continue;
        if (projectID.compare(ProjectID, Qt::CaseInsensitive) == 0 && (ObjectID == -1 || objectID == ObjectID)) {
            hits->AtFree(i);
            changed = true;
        }
    }
    return changed;
}

void TKClass_KQQuery::AddResultObject(const QString& ProjectID, qint32 ObjectID)
{
    ResultObjects()->AddString(TK_KQQuery_impl::hitText(ProjectID, ObjectID));
}

QString TKClass_KQQuery::UserClassName() const
{
    return TextOrMessage(QueryName(), TK_KQQuery_impl::kMsgQuery);
}

qint32 TKClass_KQQuery::ClassImageIndex() const
{
    return TK_KQQuery_impl::kQueryImage;
}

void TKClass_KQQuery::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_ObjectQuery;
    identifier = STMIdf_ObjectQuery;
}

void TKClass_KQQuery::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        memory.CheckStream(STMIdf_ObjectQuery);
        TK_Kolvex::LoadKolvexClassFromStream(&memory);
    });
}
