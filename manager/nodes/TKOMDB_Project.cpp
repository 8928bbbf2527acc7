/*
 * Runs one project node of the database tree from its own parameter object, which exists between
 * InitRuntimeFields and FreeRuntimeFields and is read without a null check by the methods in
 * between. Whether the project is loaded is not stored here: IsOpen asks the application's
 * database list, and image, commands and closing follow from that answer. Expansion loads the
 * project, records it in the history and then adds the children; Close undoes this in reverse. The
 * history belongs to the program configuration and is shared by the project nodes.
 */
#include "manager/nodes/TKOMDB_Project.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/util/DateUtils.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace TKOMDB_Project_impl {
namespace {

TStringList* projectHistory()
{
    // Null without a configuration, so callers must check. Otherwise the pointer leads into the
    // configuration's own list, and a change through it changes the configuration.
    TKClass_KolvexConfig* config = ProgramConfig();
    return config ? &config->ProjectHistoryList : nullptr;
}

// A file of the folder, found without regard to case.
bool fileExistsNoCase(const QString& folder, const QString& name)
{
    // QDir takes an empty path as the current directory, so an empty folder has to be turned away
    // before the listing.
    if (folder.isEmpty())
        return false;
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace
} // namespace TKOMDB_Project_impl

void TKOMDB_Project::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    FProjectParams = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
}

void TKOMDB_Project::FreeRuntimeFields()
{
    // The base class releases its part while the parameters still exist. After the reset, methods
    // such as IsOpen or UserClassName must not be called, as they dereference FProjectParams.
    TKOM_Elementar::FreeRuntimeFields();
    FProjectParams.reset();
}

QString TKOMDB_Project::UserClassName() const
{
    const TPJO_Database* database = GetDatabase();
    return database ? database->GetKOMNodeText(*FProjectParams) : FProjectParams->PrjName();
}

bool TKOMDB_Project::IsOpen() const
{
    const TKClass_Databases* databases = GetDatabases();
    return databases && databases->FindProject(FProjectParams->PrjDatabaseName(), FProjectParams->PrjID());
}

qint32 TKOMDB_Project::ClassImageIndex() const
{
    return IsOpen() ? 101 : 99;
}

void TKOMDB_Project::TreeViewUI_AddChildsOnExpand()
{
    TKClass_Databases* databases = GetDatabases();
    if (!GetDatabase() || !databases)
        return;
    // The destructor refreshes the image on the way out, whether loading succeeds, is refused or
    // throws, so the icon follows the state IsOpen then reports.
    struct RefreshImage {
        TKOMDB_Project& Node;
        ~RefreshImage() { Node.TreeViewUI_RefreshImage(); }
    } refreshImage{*this};
    if (!databases->ProjectNeeded(*FProjectParams))
        return;
    // Recording comes after loading because AddToHistory takes its text from the loaded project
    // and does nothing without one.
    AddToHistory();
    // The child nodes are made through registered functions; a kind that is not registered is left
    // out and the others still appear.
    TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    if (kinds.CreateObjectsNode)
        InsertChildNode(kinds.CreateObjectsNode(*this));
    if (kinds.CreateMesPointsNode)
        InsertChildNode(kinds.CreateMesPointsNode(*this));
    // The two bits are combined, so queries with location results and those with measuring-point
    // results are both asked for.
    if (kinds.AddSystemQueriesNodes)
        kinds.AddSystemQueriesNodes(*this, kqqn_Project, KQQueryResultTypeBit(kqqrt_loc) | KQQueryResultTypeBit(kqqrt_mes), QString());
    TPJO_Database* database = GetDatabase();
    if (kinds.AddDocumentsNode && database && database->DOCUMENTS_ShowDocumentsOnNode(adcn_Project))
        kinds.AddDocumentsNode(*this);
}

QString TKOMDB_Project::GetHint()
{
    QStringList lines{QStringLiteral("ID: ") + FProjectParams->PrjID(), FProjectParams->PrjAuthor(),
                      DateToStrDMY(FProjectParams->PrjCreateDate()), FProjectParams->PrjAlias()};
    if (const TKClass_StringList* further = FProjectParams->EnhancedProjectParams()) {
        for (qsizetype i = 0; i < further->Count(); ++i)
            lines.append(further->GetString(i));
    }
    // A null QString equals an empty one, so this removes both before the join.
    lines.removeAll(QString());
    return lines.join(u'\r');
}

void TKOMDB_Project::GetMethodList()
{
    using namespace TKOMDB_Project_impl;
    TPJO_Database* database = GetDatabase();
    if (!database)
        return;
    const TKolvexMethods* methods = KOMRunningMethods();
    const bool open = IsOpen();
    // Two separate questions: whether a window for adding objects exists at all, and whether it
    // deals with this very node. The first hides the add command, the second the close and delete
    // commands.
    const bool addObjectsWindow = methods && methods->HasMethodForm(CWT_ProjectAddObj);
    const bool addObjectsHere = addObjectsWindow && methods->MethodHandleKOMClass(CWT_ProjectAddObj, this);
    const TKClass_DatabaseProject* project = GetProjekt();
    if (open && !addObjectsHere)
        AddIconMethod(CWT_ProjectClose, 3, 2320, -1);
    if (open && database->QUARNEProjectManager)
        AddIconMethod(CWT_ProjectCreateQUARNE, 104, 3295, -1);
    if (open && project && project->CanImpLocation() && !addObjectsWindow)
        AddIconMethod(CWT_ProjectAddObj, 20, 2393, -1);
    if (!open)
        AddIconMethod(CWT_ProjectOpen, 2, 2319, -1);
    if (open && database->DOCUMENTS_OfferManagerOnNode(adcn_Project))
        AddIconMethod(CWT_ADCManager, 88, 2843, -1);
    // Sending data depends on the right to copy as well as on an open project.
    if (database->CanCopyProject()) {
        AddIconMethod(CWT_ProjectCopy, 16, 2358, -1);
        if (open)
            AddIconMethod(CWT_SendData, 56, 5359, -1);
    }
    const IKolvexObjectTypeDefinitions* types = KolvexObjectTypeDefinitions();
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    if (types && types->HasObjectType(QStringLiteral("ABDBSEP3")) && system &&
        fileExistsNoCase(system->SyslibFolder(), QStringLiteral("ABVZWEP.PDF")))
        AddIconMethod(CWT_ShowABVZWeP, 76, 9001, -1);
    // A loaded project answers for itself; the parameters held by the node count only while none
    // is loaded.
    const bool readOnly = project ? project->IsReadOnly() : FProjectParams->IsReadOnly();
    if (!addObjectsHere && !MethodIsActive(CWT_BuildLocGroup) && database->AllowPrjDelete() && !readOnly)
        AddIconMethod(CWT_ProjectDelete, 4, 2321, -1);
    const TKClass_KolvexConfigSpecialFunctions* special = config ? config->ConfigSpecialFunctions() : nullptr;
    if (special && special->NetworkCalvores() && open)
        AddIconMethod(CWT_SampleMixer, 57, 7942, -1);
    AddPopupMethod(CWT_Refresh, 2378);
    // The popup entry can be missing, so its caption is extended only when one was returned.
    if (TK3_Method* method = AddPopupMethod(CWT_PrjViewProp, 2416))
        method->MethodName += QStringLiteral("...");
}

void TKOMDB_Project::AddKolvexObjectPath(TKClass_KolvexObjectPath* KolvexObjectPath)
{
    if (!KolvexObjectPath)
        return;
    KolvexObjectPath->AddPathItem(QStringLiteral("DatabaseProjects"));
    KolvexObjectPath->AddPathItem(QStringLiteral("DatabaseProject"), FProjectParams->PrjID(), false);
}

QString TKOMDB_Project::GetQueryTemplateObjectID() const
{
    return FProjectParams->PrjID();
}

bool TKOMDB_Project::GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY, TPJO_Database*& Database,
                                    TADC_TreeEntryType& LinkObjType)
{
    // The base class fills the outputs first and the project's values then replace them. Without a
    // database the method returns false and the base values stay.
    TKOM_Elementar::GetADCLinkInfo(PRJID, INVID, READONLY, Database, LinkObjType);
    TPJO_Database* database = GetDatabase();
    if (!database)
        return false;
    PRJID = FProjectParams->PrjID();
    INVID = QStringLiteral("PROJECT");
    LinkObjType = AdcTet_Project;
    Database = database;
    const TKClass_DatabaseProject* project = GetProjekt();
    // One read-only answer is enough, either from the database's documents or from the project.
    READONLY = database->ADCReadOnly() || (project ? project->IsReadOnly() : FProjectParams->IsReadOnly());
    return true;
}

void TKOMDB_Project::Close()
{
    // The nodes go first: until they are freed they may read the project's definitions.
    TreeViewUI_RemoveChildNodes();
    if (TKClass_Databases* databases = GetDatabases())
        databases->RemoveProject(*FProjectParams);
    TreeViewUI_RefreshImage();
}

void TKOMDB_Project::AddToHistory()
{
    TStringList* history = TKOMDB_Project_impl::projectHistory();
    const TKClass_DatabaseProject* project = GetProjekt();
    if (!history || !project)
        return;
    // PROJECT_CreateString reports through hasName whether the text names a project; only such a
    // text may enter the list.
    bool hasName = false;
    const QString text = project->PROJECT_CreateString(hasName);
    if (!hasName)
        return;
    const qsizetype index = history->IndexOf(text);
    // With five entries, a new project deletes index 4 and goes in at 0, so the count stays at
    // five. A known project is only moved, which avoids a duplicate.
    if (index < 0) {
        if (history->Count() >= HistoryCount)
            history->Delete(HistoryCount - 1);
        history->Insert(0, text);
    } else {
        history->Move(index, 0);
    }
}

void TKOMDB_Project::DeleteFromHistory()
{
    TStringList* history = TKOMDB_Project_impl::projectHistory();
    if (!history)
        return;
    // The name is read once, as it stays the same for the comparisons in the loop.
    const QString databaseName = FProjectParams->PrjDatabaseName();
    for (qsizetype i = 0; i < history->Count(); ++i) {
        const TPJ_MiniPrjParam entry = PJ_ParseMiniPrjParam(history->Strings(i));
        // Equal ids of two databases are two projects.
        if (entry.PrjIdent == FProjectParams->PrjID() &&
            entry.DBName.compare(databaseName, Qt::CaseInsensitive) == 0) {
            // Leaving right after the deletion means the shifted indexes do not matter; a second
            // equal entry would stay.
            history->Delete(i);
            return;
        }
    }
}

void TKOMDB_Project::RefreshOpenQuerys()
{
    // Children are read by index: a refresh rebuilds the children of the node it refreshes.
    std::function<void(TKOM_Elementar&)> walk = [&walk](TKOM_Elementar& node) {
        for (qsizetype i = 0; i < node.Count(); ++i) {
            TKOM_Elementar* child = node.ChildNode(i);
            if (!child)
                continue;
            // The refresh runs before the descent, so the walk goes on into the children as they
            // are after it. The walk covers the whole subtree, as queries can lie below other
            // nodes.
            if (child->IsKOMNodeKind(komnk_ObjectQuery) || child->IsKOMNodeKind(komnk_MesQuery))
                ProcessClass_RefreshExecutedQuery(child);
            walk(*child);
        }
    };
    walk(*this);
}

void TKOMDB_Project::CheckForNewLTP(const QString& ObjectTypeDesc)
{
    const TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    if (!kinds.CheckForNewLTP)
        return;
    // Either node can be absent, for instance before the project was expanded, and is then passed
    // over.
    if (TKOM_Elementar* objects = GetLocationsNode())
        kinds.CheckForNewLTP(*objects, ObjectTypeDesc);
    if (TKOM_Elementar* mesPoints = GetMesPointsNode())
        kinds.CheckForNewLTP(*mesPoints, ObjectTypeDesc);
}
