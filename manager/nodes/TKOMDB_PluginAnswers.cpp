// What the nodes of the database tree answer plug-ins: which plug-ins a node offers, and the
// arguments, ini text and object path it hands them. They are read by programs outside the
// system, so their form is fixed to the character; the arguments go over as a list, one entry
// per value.

#include "config/TK_KolvexConfig.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "db/connection/KDO_DatabaseDefs.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFile>

#include <memory>

namespace TKOMDB_PluginAnswers_impl {
namespace {

constexpr quint16 kMsgQueryNotExecuted = 3229;
constexpr qint32 kPluginPopupImage = 259;
const QString kCRLF = QStringLiteral("\r\n");
// An empty value's argument: a single blank, so that the argument count stays fixed.
const QString kEmptyArgument = QStringLiteral(" ");

QString valueLine(const QString& key, const QString& value)
{
    return key + u'=' + value + kCRLF;
}

// The connection data of the database as plug-ins get it: a database that is not open reads
// its section of the main ini file first (into a copy; the database keeps its own).
TKDODatabaseDefs connectionDefs(const TPJO_Database& database)
{
    TKDODatabaseDefs defs = database.DatabaseDefs();
    if (!database.IsOpen()) {
        const TKClass_KolvexConfig* config = ProgramConfig();
        std::unique_ptr<IADCObjectTypeDefs> documentTypes;
        if (config)
            KDO_GetIniParams(defs, documentTypes, database.DatabaseName(), config->KolvexIniFileName());
    }
    return defs;
}

QString databaseText(const TPJO_Database& database, const TKDODatabaseDefs& defs)
{
    QString text = database.DatabaseName();
    if (database.KDO_IsADOSQLDataBase())
        text += QStringLiteral(":ADOConnection=") + defs.FADOConStr;
    return text;
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// A new temporary file (on the program's list, deleted at exit) holding the lines; its name.
QString writeTempList(const TStringList& lines)
{
    const QString fileName = EFO_GetTempFileName();
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(lines.Text().toUtf8()) < 0)
        throw EKolvexError::CreateResFmt(1709, {fileName});
    return fileName;
}

TKOMDB_Database* databaseNodeOf(const TKOM_Elementar& node)
{
    return ObjectAs<TKOMDB_Database>(node.GetDataBaseKnoten());
}

QString projectIdOf(const TKOM_Elementar& node)
{
    const TKOM_Elementar* project = node.GetProjektKnoten();
    const TKClass_ProjectParams* params = project ? project->GetProjectParams() : nullptr;
    return params ? params->PrjID() : QString();
}

// The executed query of a query node; 3229 when it cannot be run.
IKolvexObjectQuery* executedQuery(TKOM_Elementar& node)
{
    IKolvexObjectQuery* query = node.ExecutedObjectQueryNeeded();
    if (!query || !query->IsExecuted())
        throw EKolvexError::CreateRes(kMsgQueryNotExecuted);
    return query;
}

TKOMPluginArguments baseArguments(TKOM_Elementar& node, qint32 left, qint32 top)
{
    return TKOMPluginArguments(left, top, node.PluginNodeID());
}

} // namespace
} // namespace TKOMDB_PluginAnswers_impl

using namespace TKOMDB_PluginAnswers_impl;

// ---------------------------------------------------------------------------------------------
// The base

QString TKOM_Elementar::GetPluginObjects()
{
    return QString();
}

qint32 TKOM_Elementar::PluginNodeID()
{
    return 0;
}

bool TKOM_Elementar::PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc)
{
    return false;
}

void TKOM_Elementar::AddKolvexObjectPath(TKClass_KolvexObjectPath* KolvexObjectPath) {}

void TKOM_Elementar::GetPluginMethodList()
{
    TKolvexMethodHandler* handler = KOMMethodHandler();
    if (!handler)
        return;
    TKolvexMethods& methods = handler->Methods();
    TK3_MethodReferenzes& references = methods.MethodReferenzes;
    auto& list = methods.MethodList.Methods;
    for (qsizetype i = 0; i < references.Count(); ++i) {
        TK3_PluginReferenz* plugin = references.Item(i)->MethodPlugin.get();
        if (!plugin)
            continue;
        for (const std::unique_ptr<TK3_PluginNodeDesc>& condition : plugin->DBNodes) {
            if (!PluginEnable(plugin, condition.get()))
                continue;
            auto method = std::make_unique<TK3_Method>();
            method->MethodIdent = CWT_ExecutePIFunc;
            method->MethodName = plugin->VisibleName;
            method->MethodKOMVisible = !plugin->KOMHide;
            method->GlobalMethodIndex = qint32(i);
            method->PopupImage = kPluginPopupImage;
            method->MethodImage = plugin->ImIndex == -1 ? 0 : plugin->ImIndex;
            method->MethodCallType = plugin->ImIndex == -1 ? MCT_Popup : MCT_Icon;
            const qint32 position = condition->GetInsertIndex();
            if (position <= 0 || position > qint32(list.size()))
                list.push_back(std::move(method));
            else
                list.insert(list.begin() + (position - 1), std::move(method));
        }
    }
}

bool TKOM_Elementar::PluginNodeEnabled(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc)
{
    if (!PluginReferenz || !PluginNodeDesc || PluginNodeID() != PluginNodeDesc->NodeID)
        return false;
    const TKOMDB_Database* database = databaseNodeOf(*this);
    if (!database || !database->PluginDB(PluginNodeDesc))
        return false;
    const QString prjId = PluginNodeDesc->GetPRJID();
    if (prjId.isEmpty())
        return true;
    const TKClass_DatabaseProject* project = GetProjekt();
    const TKClass_ProjectParams* params = project ? project->ProjectParams() : nullptr;
    return params && params->PrjID().compare(prjId, Qt::CaseInsensitive) == 0;
}

TKOMPluginArguments TKOM_Elementar::GetPluginExecuteArguments(qint32 Left, qint32 Top)
{
    return baseArguments(*this, Left, Top);
}

QString TKOM_Elementar::GetPluginExecuteParams(qint32 Left, qint32 Top)
{
    return GetPluginExecuteArguments(Left, Top).Text();
}

void TKOM_Elementar::GetPluginDBParams(TKOMPluginArguments& Arguments)
{
    const TPJO_Database* database = GetDatabase();
    if (!database)
        return;
    const TKDODatabaseDefs defs = connectionDefs(*database);
    Arguments.AddValue(databaseText(*database, defs));
    Arguments.AddValue(isBlank(defs.FUserName) ? kEmptyArgument : defs.FUserName);
    // The password's place keeps the empty argument: it goes to the program outside its
    // arguments (GetPluginPassword).
    Arguments.AddValue(kEmptyArgument);
}

QString TKOM_Elementar::GetPluginPassword()
{
    const TPJO_Database* database = GetDatabase();
    if (!database)
        return QString();
    const QString password = connectionDefs(*database).FPassword;
    return isBlank(password) ? QString() : password;
}

void TKOM_Elementar::GetPluginProjectParams(TKOMPluginArguments& Arguments)
{
    const QString prjId = projectIdOf(*this);
    Arguments.AddValue(prjId.isEmpty() ? QStringLiteral("DB") : prjId);
}

QString TKOM_Elementar::GetPluginServerParams(qint32 Left, qint32 Top, const QString& PluginName,
                                              const QString& PluginModul)
{
    QString text = QStringLiteral("[Params]") + kCRLF;
    text += valueLine(QStringLiteral("Left"), QString::number(Left));
    text += valueLine(QStringLiteral("Top"), QString::number(Top));
    text += valueLine(QStringLiteral("PluginName"), PluginName);
    text += valueLine(QStringLiteral("Module"), PluginModul);
    text += valueLine(QStringLiteral("DBNode"), QString::number(PluginNodeID()));
    const TKClass_SolutionDesign* solution = SolutionDesign();
    if (const TKClass_SolutionResources* resources = solution ? solution->Resources() : nullptr) {
        text += valueLine(QStringLiteral("SolutionName"), resources->SolutionName());
        text += valueLine(QStringLiteral("SolutionVersion"), resources->SolutionVersion());
    }
    return text + GetPluginDBPrjObjects();
}

QString TKOM_Elementar::GetPluginServerDBParams()
{
    const TPJO_Database* database = GetDatabase();
    if (!database)
        return QString();
    const TKDODatabaseDefs defs = connectionDefs(*database);
    QString text = valueLine(QStringLiteral("Database"), databaseText(*database, defs));
    text += valueLine(QStringLiteral("Username"), defs.FUserName);
    text += valueLine(QStringLiteral("Password"), defs.FPassword);
    text += valueLine(QStringLiteral("Owner"), defs.FDBOwner);
    return text;
}

QString TKOM_Elementar::GetPluginServerProjectParams()
{
    QString prjId;
    if (IsKOMNodeKind(komnk_Project) && GetProjectParams())
        prjId = GetProjectParams()->PrjID();
    else
        prjId = projectIdOf(*this);
    QString text = valueLine(QStringLiteral("PRJID"), prjId.isEmpty() ? QStringLiteral("DB") : prjId);
    if (const IKolvexObjectQuery* query = GetObjectQuery())
        text += valueLine(QStringLiteral("QueryName"), query->QueryName());
    return text + kCRLF;
}

QString TKOM_Elementar::GetPluginDBPrjObjects()
{
    QString text = GetPluginServerDBParams() + GetPluginServerProjectParams() + GetPluginObjectsSection();
    const IKolvexObjectQuery* query = GetObjectQuery();
    if (query && GetDatabase() && query->LastSQuerySysTemplate())
        text += query->LastSQueryPluginParams(*GetDatabase()) + kCRLF;
    return text;
}

QString TKOM_Elementar::GetPluginObjectsSection()
{
    const QString lines = GetPluginObjects();
    if (lines.isEmpty())
        return QString();
    return QStringLiteral("[Objects]") + kCRLF + lines + kCRLF;
}

QString TKOM_Elementar::GetAPIPluginServerParams(qint32 Left, qint32 Top, const QString& PluginName,
                                                 const QString& PluginModul)
{
    TKOwned<TKClass_KolvexObjectPath> path = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
    path->AddPathItem(QStringLiteral("KolvexApplication"));
    path->AddPathItem(QStringLiteral("Databases"));
    if (const TPJO_Database* database = GetDatabase())
        path->AddPathItem(QStringLiteral("Database"), database->DatabaseName(), false);
    AddKolvexObjectPath(path.get());
    return path->SaveToClassXMLString();
}

// ---------------------------------------------------------------------------------------------
// The database list and the database

bool TKOMDB_Databases::PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc)
{
    if (!PluginReferenz || !PluginNodeDesc || PluginNodeDesc->NodeID != 1)
        return false;
    return !PluginNodeDesc->OnlyWhenKOMEmpty() || Count() == 0;
}

bool TKOMDB_Database::PluginDB(TK3_PluginNodeDesc* PluginNodeDesc) const
{
    if (!PluginNodeDesc)
        return false;
    const QString filter = PluginNodeDesc->GetDBParam();
    if (filter.isEmpty() || filter == u"0" || filter == u"1")
        return true;
    if (filter == u"2") {
        const TPJO_Database* database = GetPPJO_Database();
        return database && database->OneTableSet();
    }
    return filter.compare(DatabaseName(), Qt::CaseInsensitive) == 0;
}

bool TKOMDB_Database::PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc)
{
    if (!PluginReferenz || !PluginNodeDesc || PluginNodeDesc->NodeID != 2 || !PluginDB(PluginNodeDesc))
        return false;
    if (PluginNodeDesc->GetMustBeOpen() && !IsOpen())
        return false;
    return !(PluginNodeDesc->GetMustBeClose() && IsOpen());
}

TKOMPluginArguments TKOMDB_Database::GetPluginExecuteArguments(qint32 Left, qint32 Top)
{
    TKOMPluginArguments arguments = baseArguments(*this, Left, Top);
    GetPluginDBParams(arguments);
    return arguments;
}

// ---------------------------------------------------------------------------------------------
// The project

bool TKOMDB_Project::PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc)
{
    if (!PluginReferenz || !PluginNodeDesc || PluginNodeDesc->NodeID != 3)
        return false;
    const TKOMDB_Database* database = databaseNodeOf(*this);
    if (!database || !database->PluginDB(PluginNodeDesc))
        return false;
    if (PluginNodeDesc->GetMustBeOpen() && !IsOpen())
        return false;
    if (PluginNodeDesc->GetMustBeClose() && IsOpen())
        return false;
    const QString prjId = PluginNodeDesc->GetPRJID();
    return prjId.isEmpty() || prjId.compare(ProjectParams().PrjID(), Qt::CaseInsensitive) == 0;
}

TKOMPluginArguments TKOMDB_Project::GetPluginExecuteArguments(qint32 Left, qint32 Top)
{
    TKOMPluginArguments arguments = baseArguments(*this, Left, Top);
    GetPluginDBParams(arguments);
    arguments.AddValue(ProjectParams().PrjID());
    return arguments;
}

// ---------------------------------------------------------------------------------------------
// Object queries and objects

bool TKOMDB_ObjectQuery::PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc)
{
    return PluginNodeEnabled(PluginReferenz, PluginNodeDesc);
}

TKOMPluginArguments TKOMDB_ObjectQuery::GetPluginExecuteArguments(qint32 Left, qint32 Top)
{
    TKOMPluginArguments arguments = baseArguments(*this, Left, Top);
    const IKolvexObjectQuery* query = executedQuery(*this);
    TStringList objects;
    query->GetObjectList(kqqrt_loc, objects);
    GetPluginDBParams(arguments);
    GetPluginProjectParams(arguments);
    arguments.AddValue(writeTempList(objects));
    return arguments;
}

QString TKOMDB_ObjectQuery::GetPluginObjects()
{
    const IKolvexObjectQuery* query = GetObjectQuery();
    if (!query)
        return QString();
    TStringList objects;
    query->GetObjectList(kqqrt_loc, objects);
    return objects.Text();
}

QString TKOMDB_ObjectQuery::GetPluginServerParams(qint32 Left, qint32 Top, const QString& PluginName,
                                                  const QString& PluginModul)
{
    executedQuery(*this);
    return TKOM_Elementar::GetPluginServerParams(Left, Top, PluginName, PluginModul);
}

void TKOMDB_ObjectQuery::AddKolvexObjectPath(TKClass_KolvexObjectPath* KolvexObjectPath)
{
    if (!KolvexObjectPath)
        return;
    const QString prjId = projectIdOf(*this);
    if (GetProjektKnoten()) {
        KolvexObjectPath->AddPathItem(QStringLiteral("DatabaseProjects"));
        KolvexObjectPath->AddPathItem(QStringLiteral("DatabaseProject"), prjId, false);
    }
    KolvexObjectPath->AddPathItem(QStringLiteral("KQQUERY"), ThePrjDefObj ? ThePrjDefObj->Obj_EnhDesc : QString(),
                                  false);
}

bool TKOMDB_Object::PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc)
{
    return PluginNodeEnabled(PluginReferenz, PluginNodeDesc);
}

TKOMPluginArguments TKOMDB_Object::GetPluginExecuteArguments(qint32 Left, qint32 Top)
{
    TKOMPluginArguments arguments = baseArguments(*this, Left, Top);
    GetPluginDBParams(arguments);
    arguments.AddValue(PrivPRJID);
    arguments.AddNumber(PrivLOCID);
    return arguments;
}

QString TKOMDB_Object::GetPluginObjects()
{
    return PrivPRJID + u',' + QString::number(PrivLOCID) + kCRLF;
}

void TKOMDB_Object::AddKolvexObjectPath(TKClass_KolvexObjectPath* KolvexObjectPath)
{
    const TPJO_Database* database = GetDatabase();
    if (!KolvexObjectPath || !database)
        return;
    if (!database->UniqueLocationID()) {
        KolvexObjectPath->AddPathItem(QStringLiteral("DatabaseProjects"));
        KolvexObjectPath->AddPathItem(QStringLiteral("DatabaseProject"), PrivPRJID, false);
    }
    QString invId = INV_ID();
    if (invId.isEmpty() && PKQ_TKObject)
        invId = PKQ_TKObject->GetINVID();
    KolvexObjectPath->AddPathItem(QStringLiteral("DatabaseObject"), invId, false);
}

// ---------------------------------------------------------------------------------------------
// Measurement queries and measurement points

bool TKOMDB_MesQuery::PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc)
{
    return PluginNodeEnabled(PluginReferenz, PluginNodeDesc);
}

TKOMPluginArguments TKOMDB_MesQuery::GetPluginExecuteArguments(qint32 Left, qint32 Top)
{
    TKOMPluginArguments arguments = baseArguments(*this, Left, Top);
    const IKolvexObjectQuery* query = executedQuery(*this);
    TStringList points;
    query->GetObjectList(kqqrt_mes, points);
    GetPluginDBParams(arguments);
    GetPluginProjectParams(arguments);
    arguments.AddValue(writeTempList(points));
    return arguments;
}

QString TKOMDB_MesQuery::GetPluginObjects()
{
    const IKolvexObjectQuery* query = GetObjectQuery();
    if (!query)
        return QString();
    TStringList points;
    query->GetObjectList(kqqrt_mes, points);
    return points.Text();
}

QString TKOMDB_MesQuery::GetPluginServerParams(qint32 Left, qint32 Top, const QString& PluginName,
                                               const QString& PluginModul)
{
    executedQuery(*this);
    return TKOM_Elementar::GetPluginServerParams(Left, Top, PluginName, PluginModul);
}

void TKOMDB_MesQuery::AddKolvexObjectPath(TKClass_KolvexObjectPath* KolvexObjectPath)
{
    if (!KolvexObjectPath)
        return;
    if (GetProjektKnoten()) {
        KolvexObjectPath->AddPathItem(QStringLiteral("DatabaseProjects"));
        KolvexObjectPath->AddPathItem(QStringLiteral("DatabaseProject"), projectIdOf(*this), false);
    }
    KolvexObjectPath->AddPathItem(QStringLiteral("KQQUERY"), ThePrjDefObj ? ThePrjDefObj->Obj_EnhDesc : QString(),
                                  false);
}

bool TKOMDB_MesPoint::PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc)
{
    if (!PluginNodeDesc || PluginNodeDesc->NodeID != 7 || !PluginNodeEnabled(PluginReferenz, PluginNodeDesc))
        return false;
    const QString invType = PluginNodeDesc->GetINVTYPEParam();
    if (invType.isEmpty())
        return true;
    return PKQ_TKObject && invType.compare(PKQ_TKObject->INVTYPE(), Qt::CaseInsensitive) == 0;
}

TKOMPluginArguments TKOMDB_MesPoint::GetPluginExecuteArguments(qint32 Left, qint32 Top)
{
    TKOMPluginArguments arguments = baseArguments(*this, Left, Top);
    GetPluginDBParams(arguments);
    arguments.AddValue(PRJ_ID());
    arguments.AddValue(INV_ID());
    return arguments;
}

QString TKOMDB_MesPoint::GetPluginObjects()
{
    return INV_ID() + kCRLF;
}

// ---------------------------------------------------------------------------------------------
// Documents

bool TKOMDB_Documents::PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc)
{
    return PluginNodeEnabled(PluginReferenz, PluginNodeDesc);
}

TKOMPluginArguments TKOMDB_Documents::GetPluginExecuteArguments(qint32 Left, qint32 Top)
{
    TStringList ids;
    GetADCIds(ids, false);
    TKOMPluginArguments arguments = baseArguments(*this, Left, Top);
    GetPluginDBParams(arguments);
    GetPluginProjectParams(arguments);
    arguments.AddValue(writeTempList(ids));
    return arguments;
}

QString TKOMDB_Documents::GetPluginObjects()
{
    TStringList ids;
    GetADCIds(ids, false);
    return ids.Text();
}

bool TKOMDB_DocumentElement::PluginEnable(TK3_PluginReferenz* PluginReferenz, TK3_PluginNodeDesc* PluginNodeDesc)
{
    if (!PluginNodeEnabled(PluginReferenz, PluginNodeDesc))
        return false;
    const QString type = PluginNodeDesc->GetADCParam();
    if (!IsDocument() || type.isEmpty())
        return true;
    const TADCObject* document = GetADCObject();
    return document && document->ADC_TYPE.compare(type, Qt::CaseInsensitive) == 0;
}

TKOMPluginArguments TKOMDB_DocumentElement::GetPluginExecuteArguments(qint32 Left, qint32 Top)
{
    TKOMPluginArguments arguments = baseArguments(*this, Left, Top);
    GetPluginDBParams(arguments);
    GetPluginProjectParams(arguments);
    if (IsDocument()) {
        arguments.AddNumber(ADC_ID());
    } else if (IsDocumentFolder()) {
        TStringList ids;
        GetADCIds(ids, false);
        arguments.AddValue(writeTempList(ids));
    }
    return arguments;
}

QString TKOMDB_DocumentElement::GetPluginObjects()
{
    if (IsDocument())
        return QString::number(ADC_ID()) + kCRLF;
    if (!IsDocumentFolder())
        return QString();
    TStringList ids;
    GetADCIds(ids, false);
    return ids.Text();
}
