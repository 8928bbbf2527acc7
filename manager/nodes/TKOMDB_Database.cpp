/*
 * Implements the tree node that lists the configured databases and the node of a single database.
 * Expanding a database node opens the database and adds its projects, query nodes and documents;
 * Close undoes this, removing the nodes before the data they read. Nodes of other kinds are made
 * through the functions in KOMDBChildKinds, which may be unset and are therefore tested before
 * use. Opening can let pending events run, so code that goes on afterwards finds its node again by
 * database name and does not trust an old pointer.
 */
#include "manager/nodes/TKOMDB_Database.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDatabase.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_KolvexUsers.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TKE_CustomViews.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "db/connection/KDO_DatabaseDefs.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "db/connection/KDO_ADCObjectTypeDefs.h"
#include "documents/TADCObject.h"
#include "manager/nodes/TKOMCustomerMethods.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <memory>

namespace TKOMDB_Database_impl {
namespace {

// Numbers of message texts, for MessageText, the action window and the errors thrown here.
constexpr quint16 kMsgDuplicateName = 3012;
constexpr quint16 kMsgProjectNotFound = 2466;
constexpr quint16 kMsgOpenDatabase = 2325;
constexpr quint16 kMsgOldLayout = 2108;
constexpr quint16 kMsgConvertHint = 2117;
constexpr quint16 kMsgCreateProjectList = 2368;
constexpr quint16 kMsgPleaseWait = 1997;
constexpr quint16 kMsgNewObjectsAt = 1597;
constexpr qint32 kProjectImage = 99;
// Main-window commands of the events.
const QString kDatabasePool = QStringLiteral("DBDEF");
// Written to Obj_EnhDesc of a MIRT project query, the field in which RefreshSysQuery looks for the
// file name of a system query.
const QString kMIRTQuery = QStringLiteral("$MIRTPRJQUERY");

// The single replaceable source of the date, created on first use. While it is empty, today()
// takes the system date.
TKOMDBDateClock& dateClock()
{
    static TKOMDBDateClock clock;
    return clock;
}

QDate today()
{
    return dateClock() ? dateClock()() : QDate::currentDate();
}

TKClass_KolvexConfig* config()
{
    return ProgramConfig();
}

// Null when there is no program configuration; callers read that as all special functions switched
// off.
TKClass_KolvexConfigSpecialFunctions* specialFunctions()
{
    TKClass_KolvexConfig* c = config();
    return c ? c->ConfigSpecialFunctions() : nullptr;
}

TKClass_KolvexConfigDatabase* configDatabase()
{
    TKClass_KolvexConfig* c = config();
    return c ? c->ConfigDatabase() : nullptr;
}

// Pending events run; a node pointer held across this may be stale.
void processPendingEvents()
{
    QCoreApplication::processEvents();
}

// A table name cannot be bound as a query parameter and has to be joined into the SQL text, so it
// may consist of letters, digits and underscores alone. "PRJ_LIST" passes; "a.b", "x y" and an
// empty name fail.
bool isPlainTableName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    return plain.match(name).hasMatch();
}

// Calls the visitor for each descendant of the node, depth first; the visitor returns true to
// walk into the descendant. Children are read by index, so the visitor may change the children
// of the node it visits.
template <class F>
void walkDescendants(TKOM_Elementar& node, const F& visit)
{
    // Count is read again on each round, because the visit may add or remove nodes. Where the
    // visitor returns false, the subtree below that child is left out.
    for (qsizetype i = 0; i < node.Count(); ++i) {
        TKOM_Elementar* child = node.ChildNode(i);
        if (child && visit(*child))
            walkDescendants(*child, visit);
    }
}

// Expands the node from code: its children are loaded here, so that an error passes on to the
// caller (the tree's own expansion shows it instead), then its item opens, which tells the
// running methods.
void expandNode(TKOM_Elementar& node)
{
    // Stays false unless ExpandingEvent permits the expansion; the item is then left closed.
    bool allowed = false;
    node.ExpandingEvent(allowed);
    if (allowed)
        node.TreeViewUI_ExpandNode(false);
}

} // namespace
} // namespace TKOMDB_Database_impl

// One shared table of functions for creating nodes of other kinds. It is returned by reference, so
// whoever fills it changes what the nodes here can create.
TKOMDB_ChildKinds& KOMDBChildKinds()
{
    static TKOMDB_ChildKinds kinds;
    return kinds;
}

// Returns the clock that was set before, so that a caller can put it back afterwards. An empty
// clock restores the system date.
TKOMDBDateClock SetKOMDBDateClock(TKOMDBDateClock Clock)
{
    TKOMDBDateClock previous = std::move(TKOMDB_Database_impl::dateClock());
    TKOMDB_Database_impl::dateClock() = std::move(Clock);
    return previous;
}

// =============================================================================================
// TKOMDB_Database

void TKOMDB_Database::InitRuntimeFields()
{
    // The base class sets its fields first. The node starts without a database entry, which
    // CreateDatabaseNode supplies.
    TKOM_Elementar::InitRuntimeFields();
    Database = nullptr;
    AllowPrjCreate = true;
    IgnoreWhere = false;
}

// The common way to the database. Null means that the node has no entry or that its entry has no
// database object, and each user has to expect it.
TPJO_Database* TKOMDB_Database::GetPPJO_Database() const
{
    return Database ? Database->KDODatabase() : nullptr;
}

QString TKOMDB_Database::DatabaseName() const
{
    const TPJO_Database* database = GetPPJO_Database();
    return database ? database->DatabaseName() : QString();
}

bool TKOMDB_Database::IsOpen() const
{
    const TPJO_Database* database = GetPPJO_Database();
    return database && database->IsOpen();
}

// Differs from DatabaseName when there is no database: the tree shows message 2324 and not an
// empty item.
QString TKOMDB_Database::UserClassName() const
{
    const TPJO_Database* database = GetPPJO_Database();
    return database ? database->DatabaseName() : MessageText(2324);
}

// The picture follows the open state, which is why opening and closing end with
// TreeViewUI_RefreshImage.
qint32 TKOMDB_Database::ClassImageIndex() const
{
    const TPJO_Database* database = GetPPJO_Database();
    if (!database)
        return 25;
    return database->IsOpen() ? database->OpenImageIndex() : database->CloseImageIndex();
}

QString TKOMDB_Database::GetHint()
{
    const TPJO_Database* database = GetPPJO_Database();
    return database ? database->KOMHint() : QString();
}

// Opens the database and fills the node. Errors pass on to the caller. A database with the old
// layout is not closed again: it gets no child nodes, and GetMethodList then offers closing and
// converting it.
void TKOMDB_Database::TreeViewUI_AddChildsOnExpand()
{
    using namespace TKOMDB_Database_impl;
    TPJO_Database* database = GetPPJO_Database();
    if (!database)
        return;
    // 1. A duplicate name never opens.
    if (database->DuplicateName)
        throw EKolvexError::CreateRes(kMsgDuplicateName);
    // 2.-5. Open and list the projects under the action window, stopped on every path.
    IKolvexInteraction& interaction = KolvexInteraction();
    {
        // The inner block limits the life of the action window: it is gone before the notice about
        // the old layout appears and before the database-wide nodes are added.
        TKActionScope action(kMsgCreateProjectList, 3);
        interaction.SetActionResInc(kMsgPleaseWait);
        database->KolvexOpen(false);
        if (database->OneTableSet()) {
            try {
                if (database->MIRTProjectManager())
                    AddMIRTProjects();
                else
                    AddRegularProjects();
            } catch (...) {
                // A project list that breaks off must not stay half filled. The nodes go first,
                // then the database is closed, and the picture is refreshed last so that it shows
                // the closed state; the error is then passed on.
                TreeViewUI_RemoveChildNodes();
                database->KDO_CloseDataBase();
                TreeViewUI_RefreshImage();
                throw;
            }
        }
    }
    // Needed for both layouts, since the database is open in either case.
    TreeViewUI_RefreshImage();
    // 6. The old layout: a notice, and nothing more.
    if (!database->OneTableSet()) {
        interaction.Inform(MessageText(kMsgOldLayout) + QStringLiteral("\r\n\r\n") + MessageText(kMsgConvertHint),
                           MessageText(kMsgOpenDatabase), mtWarning);
        return;
    }
    // 7.-9. The database-wide nodes.
    AddDatabaseQueryNodes();
    AddDatabaseSystemQueryNodes();
    AddDatabaseDocumentsNode();
    // 10. The running methods learn of the open database.
    if (TKolvexMethods* methods = KOMRunningMethods())
        methods->DatabaseOpenEvent(this);
}

void TKOMDB_Database::AddDatabaseQueryNodes()
{
    TPJO_Database* database = GetPPJO_Database();
    // The database itself can switch these nodes off, either by not asking for them or by hiding
    // its system queries.
    if (!database || !database->KOM_AddDBQueries() || database->HideDBSysQueries())
        return;
    TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    if (kinds.CreateObjectsNode)
        InsertChildNode(kinds.CreateObjectsNode(*this));
    if (kinds.CreateMesPointsNode)
        InsertChildNode(kinds.CreateMesPointsNode(*this));
}

void TKOMDB_Database::AddDatabaseSystemQueryNodes()
{
    TPJO_Database* database = GetPPJO_Database();
    TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    // Without object types in the database there is nothing the system queries could find.
    if (!database || !kinds.AddSystemQueriesNodes || database->DatabaseOTD().ObjectTypeCount() == 0)
        return;
    // Asks first whether there is a query for this kind of node. The two result types are combined
    // as bits, so queries for locations and for measuring points are both wanted.
    if (KolvexSystemQueries().HasNodeQueries(kqqn_Database, *database))
        kinds.AddSystemQueriesNodes(*this, kqqn_Database, KQQueryResultTypeBit(kqqrt_loc) | KQQueryResultTypeBit(kqqrt_mes), QString());
}

void TKOMDB_Database::AddDatabaseDocumentsNode()
{
    TPJO_Database* database = GetPPJO_Database();
    TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    if (database && kinds.AddDocumentsNode && database->DOCUMENTS_ShowDocumentsOnNode(adcn_DataBase))
        kinds.AddDocumentsNode(*this);
}

// Adds a node for each project in the order of the list. The result tells whether the list had
// entries, not how many nodes were made.
bool TKOMDB_Database::AddRegularProjects()
{
    TPJO_Database* database = GetPPJO_Database();
    if (!database)
        return false;
    // The list lives only for this call, so each node fills its own ProjectParams from the list
    // entry and must not keep a pointer into it.
    TKOwned<TKClass_ProjectList> list = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
    database->PRJMAN_ReadProjectList(*list, false, IgnoreWhere);
    for (qsizetype i = 0; i < list->Count(); ++i) {
        if (const TKClass_ProjectParams* params = list->ProjectParams(i))
            AddProjektNode(*params, true);
    }
    return list->Count() > 0;
}

// Lists the projects from a table named in the configuration: those of the current object owner
// and those entered for ALLUSERS, sorted by PBEZ. Returns whether there was a row, and throws with
// the text of the driver when the statement fails.
bool TKOMDB_Database::AddMIRTProjects()
{
    using namespace TKOMDB_Database_impl;
    TPJO_Database* database = GetPPJO_Database();
    if (!database || !database->ADOConnection())
        return false;
    const QString table = database->MIRTProjectManagerName();
    // The name comes from the configuration; only a plain name goes into the statement.
    if (!isPlainTableName(table))
        throw EKolvexError::CreateStr(QStringLiteral("80040E14: ") + table);
    QSqlQuery query(database->ADOConnection()->Database());
    // The rows are read once from first to last, so the driver need not keep those already passed.
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT * FROM ") + table +
                       QStringLiteral(" WHERE DB_USER = ? OR DB_USER = ? ORDER BY PBEZ")))
        throw EKolvexError::CreateStr(query.lastError().text());
    // The values fill the question marks from left to right, so the order of these two calls has
    // to follow the statement.
    query.addBindValue(database->KDO_GetObjOwner());
    query.addBindValue(QStringLiteral("ALLUSERS"));
    if (!query.exec())
        throw EKolvexError::CreateStr(query.lastError().text());
    bool added = false;
    while (query.next()) {
        // The columns are taken by position: 0 is the number, 1 the name and 3 the option. With
        // SELECT * this depends on the column order of the table, so a column inserted before them
        // would shift the values.
        AddMIRTProject(query.value(0).toInt(), query.value(3).toInt(), query.value(1).toString());
        added = true;
    }
    return added;
}

// Builds a query definition in memory for one project and puts it under this node as a query node.
// The definition is not written to the database. Returns null when query nodes cannot be created
// or there is no database.
TKOM_Elementar* TKOMDB_Database::AddMIRTProject(qint32 Number, qint32 Option, const QString& Name)
{
    using namespace TKOMDB_Database_impl;
    TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    TPJO_Database* database = GetPPJO_Database();
    if (!kinds.CreateObjectQueryNode || !database)
        return nullptr;
    auto* definition = new TPJO_PrjDefObj();
    // Takes ownership at once, so an exception while the definition is being filled does not leak
    // it; the plain pointer serves only for filling.
    TKOwned<TPJO_PrjDefObj> owned(definition);
    definition->Obj_Name = Name;
    // Numbers below 10000 get option 1 whatever the table says. Building and deleting a MIRT
    // project need option 0, so number 9999 with option 0 ends up as 1 and offers neither, while
    // 10000 with option 0 keeps its 0 and can offer both.
    definition->Obj_Opt = Number >= 10000 ? Option : 1;
    definition->Obj_Desc = QString::number(Number);
    definition->Obj_EnhDesc = kMIRTQuery;
    definition->Obj_Free = true;
    TKOwned<TK_Kolvex> object = CreateObjectQuery();
    IKolvexObjectQuery* query = ObjectQueryOf(object.get());
    query->SetQueryName(Name);
    query->InitMIRTProjectQuery(Number, database->OneTableSetPrefix(), QStringLiteral(".LONGNAME"));
    definition->Obj_TKData = std::move(object);
    // After release the definition is no longer freed here; responsibility passes on with the
    // call.
    TKOwned<TKOM_Elementar> node = kinds.CreateObjectQueryNode(*this, owned.release(), true, kProjectImage);
    return InsertChildNode(std::move(node));
}

// Adds a project node at the end or, when it is added later, in front of the locations node. On
// the first expansion no move is needed, because the projects are added before the database-wide
// nodes exist.
TKOMDB_Project* TKOMDB_Database::AddProjektNode(const TKClass_ProjectParams& ProjectParams, bool FromFirstExpand)
{
    TKOwned<TKOMDB_Project> node = TK_Kolvex::CreateChild<TKOMDB_Project>(this);
    node->ProjectParams().AssignClass(&ProjectParams);
    auto* inserted = static_cast<TKOMDB_Project*>(InsertChildNode(std::move(node)));
    if (!inserted || FromFirstExpand)
        return inserted;
    if (TKOM_Elementar* objects = GetLocationsNode()) {
        // The order in the collection and the order of the tree items are kept separately, so both
        // have to be moved or they would no longer agree.
        MoveItem(IndexOf(inserted), IndexOf(objects));
        inserted->TreeViewUI_MoveTo(objects, knaInsert);
    }
    return inserted;
}

// Searches the nodes already loaded and reads nothing from the database; ProjektNeeded does that.
// The ID has to match exactly, including case.
TKOMDB_Project* TKOMDB_Database::SearchProjektKnoten(const QString& PrjID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* project = ObjectAs<TKOMDB_Project>(CollectionItemClass(i));
        if (project && project->ProjectParams().PrjID() == PrjID)
            return project;
    }
    return nullptr;
}

TKOMDB_Project* TKOMDB_Database::SearchProjektKnotenByAlias(const QString& Alias) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* project = ObjectAs<TKOMDB_Project>(CollectionItemClass(i));
        if (project && project->ProjectParams().PrjAlias() == Alias)
            return project;
    }
    return nullptr;
}

// Returns the expanded node of the project and throws when there is none, so the result is not
// null.
TKOMDB_Project* TKOMDB_Database::ProjektNeeded(const QString& PrjID)
{
    TKOMDB_Project* node = SearchProjektKnoten(PrjID);
    TPJO_Database* database = GetPPJO_Database();
    // Reading again makes sense only when the database does not show its project list. When it
    // does, the expansion has already added the projects, and a missing node is taken as a project
    // not found.
    if (!node && database && !database->RegGetShowProjectList()) {
        TKOwned<TKClass_ProjectList> list = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
        database->PRJMAN_ReadProjectList(*list, true, true);
        for (qsizetype i = 0; i < list->Count(); ++i) {
            const TKClass_ProjectParams* params = list->ProjectParams(i);
            if (params && params->PrjID() == PrjID) {
                // Passing false puts the late project in front of the locations node, beside the
                // other projects.
                AddProjektNode(*params, false);
                break;
            }
        }
        node = SearchProjektKnoten(PrjID);
    }
    if (!node)
        throw EKolvexError::CreateResFmt(TKOMDB_Database_impl::kMsgProjectNotFound, {PrjID});
    // Loads the children of the project; an error on the way reaches the caller and is not shown
    // by the tree.
    TKOMDB_Database_impl::expandNode(*node);
    return node;
}

void TKOMDB_Database::DeleteProjektNode(TKOM_Elementar* Node)
{
    auto* project = ObjectAs<TKOMDB_Project>(Node);
    // Accepts only a project that is a direct child of this node; anything else, null included, is
    // ignored.
    if (!project || IndexOf(project) < 0)
        return;
    // The selection moves to the database first, so that it does not rest on the item about to
    // vanish. The history entry goes next, while the project node still exists.
    TreeViewUI_SelectNode();
    project->DeleteFromHistory();
    TreeViewUI_RemoveChildNode(project);
}

// Asks the running methods whether this database may close. Without a method list nothing can
// object, so the answer is true.
bool TKOMDB_Database::CloseAllADCMethods()
{
    TKolvexMethods* methods = KOMRunningMethods();
    return !methods || methods->ADCCanDatabaseClose(this);
}

// Closes the projects, the nodes and the database in that order. If a running method refuses, the
// function returns before anything has changed.
void TKOMDB_Database::Close()
{
    if (!CloseAllADCMethods())
        return;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (auto* project = ObjectAs<TKOMDB_Project>(CollectionItemClass(i)))
            project->Close();
    }
    // The nodes go before the projects and the database's definitions they may read.
    TreeViewUI_RemoveChildNodes();
    const QString name = DatabaseName();
    // The database's projects are removed by name while the database is still open; closing it
    // comes after.
    if (TKClass_Databases* databases = GetDatabases())
        databases->RemoveDatabaseProjects(name);
    if (TPJO_Database* database = GetPPJO_Database())
        database->KDO_CloseDataBase();
    TreeViewUI_RefreshImage();
}

// Passes the database name to group queries for locations or measuring points; other definitions
// stay as they are.
void TKOMDB_Database::HandleGroupDBName(TPJO_PrjDefObj& PrjDef)
{
    IKolvexObjectQuery* query = ObjectQueryOf(PrjDef.Obj_TKData.get());
    if (query && (PrjDef.IsDBLocGroup() || PrjDef.IsDBMesGroup()))
        query->HandleGroupDBName(DatabaseName());
}

// Offers the web portal when the database has an address for it. If the current object owner has
// portal settings, they are worked into the address; if the user list, the user or the settings
// are absent, the address is used unchanged.
void TKOMDB_Database::AddWebPortalMethods()
{
    const TPJO_Database* database = GetPPJO_Database();
    if (!database || database->WebPortalDatabase().isEmpty())
        return;
    QString url = database->WebPortalDatabase();
    const TKClass_KolvexUsersConfig* users = KolvexUsersConfig();
    const TKClass_KolvexUsers* list = users ? users->KolvexUsers() : nullptr;
    const TKClass_KolvexUser* user = list ? list->FindUser(database->KDO_GetObjOwner()) : nullptr;
    if (const TKClass_KolvexUserWGISConfig* portal = user ? user->WGISConfig() : nullptr)
        url = portal->AssignWGISParams(url);
    AddWebPortalMethod(url, QString());
}

bool TKOMDB_Database::GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY, TPJO_Database*& ADatabase,
                                     TADC_TreeEntryType& LinkObjType)
{
    // The base class goes first, and its values are then replaced: documents of this node belong
    // to the database as a whole, not to a project. Without a database READONLY is false and
    // ADatabase null, so callers have to look at the pointer too.
    TKOM_Elementar::GetADCLinkInfo(PRJID, INVID, READONLY, ADatabase, LinkObjType);
    PRJID = TKOMDB_Database_impl::kDatabasePool;
    INVID = QStringLiteral("DATABASE");
    LinkObjType = AdcTet_Database;
    ADatabase = GetPPJO_Database();
    READONLY = ADatabase && ADatabase->ADCReadOnly();
    return true;
}

// Builds the menu for one of three states: closed, open with the old layout, or open with one
// table set. The first two return early, so an entry for all states has to stand before them, as
// the properties do. The order of the calls is the order in which the entries are added.
void TKOMDB_Database::GetMethodList()
{
    using TKOMDB_Database_impl::configDatabase;
    using TKOMDB_Database_impl::specialFunctions;
    if (TK3_Method* method = AddPopupMethod(CWT_DBPropertys, 2416))
        method->MethodName += QStringLiteral("...");
    TPJO_Database* database = GetPPJO_Database();
    if (!database)
        return;
    const TKClass_KolvexConfigDatabase* dbConfig = configDatabase();
    const TKClass_KolvexConfigSpecialFunctions* special = specialFunctions();
    const TKClass_KolvexConfig* config = TKOMDB_Database_impl::config();
    const QString iniFile = config ? config->KolvexIniFileName() : QString();
    if (!database->IsOpen()) {
        AddIconMethod(CWT_OpenDatabase, 5, 2325, -1);
        if (dbConfig && dbConfig->UserADODatabases() && database->UserRegistry()) {
            AddIconMethod(CWT_DBConnectionCreate, 98, 7679, -1);
            AddIconMethod(CWT_DBConnectionDelete, 99, 7677, -1);
        }
        // Sending is offered for a closed database only, and only if it is kept in files.
        if (database->KDO_IsFileBasedADODataBase(iniFile) && database->CanCopyProject())
            AddIconMethod(CWT_SendData, 56, 5359, -1);
        return;
    }
    if (!database->OneTableSet()) {
        AddIconMethod(CWT_CloseDatabase, 6, 2326, -1);
        // In the Russian user interface the conversion is not offered; closing remains.
        if (GetUILanguageName() != QStringLiteral("RUSSIAN"))
            AddIconMethod(CWT_ProjectConvert, 109, 7798, -1);
        return;
    }
    AddIconMethod(CWT_CloseDatabase, 6, 2326, -1);
    AddWebPortalMethods();
    // Three exclusive ways to create something: a MIRT project, an object when location IDs are
    // unique across the database, or else an ordinary project. The first one that applies decides,
    // even if its own condition then adds no entry.
    if (database->MIRTProjectManager()) {
        if (KOMCustomerMethodOffered(CWT_ProjectCreateMIRT, *this))
            AddIconMethod(CWT_ProjectCreateMIRT, 1, 2313, -1);
    } else if (database->UniqueLocationID()) {
        if (database->CanAddLoc()) {
            AddIconMethod(CWT_CreateLoc, 7, 2318, -1);
            // Not offered a second time while a form of this method exists. Without a method list
            // no form can be running, so the entry is added.
            const TKolvexMethods* methods = KOMRunningMethods();
            if (!methods || !methods->FindMethodForm(CWT_DatabaseAddObjects))
                AddIconMethod(CWT_DatabaseAddObjects, 20, 2393, -1);
        }
    } else if (AllowPrjCreate && database->AllowPrjCreate()) {
        AddIconMethod(database->QUARNEProjectManager ? CWT_ProjectCreateQUARNE : CWT_ProjectCreate, 1, 2313, -1);
    }
    const bool networkMulpa = special && special->NetworkMulpa();
    if (!database->IsReadOnly() && database->AllowDatTypMan())
        AddIconMethod(CWT_MesDB_DTM, 35, 6208, -1);
    if (KOMCustomerMethodOffered(CWT_MulpaImportWst, *this))
        AddIconMethod(CWT_MulpaImportWst, 50, 7125, -1);
    // Copying all projects makes no sense where the database is used without separate projects,
    // hence the second condition.
    if (database->CanCopyProject() && !database->UniqueLocationID())
        AddIconMethod(CWT_ProjectCopyAll, 61, 2558, -1);
    if (database->DOCUMENTS_OfferManagerOnNode(adcn_DataBase))
        AddIconMethod(CWT_ADCManager, 88, 2843, -1);
    AddIconMethod(CWT_CreateDatabaseReport, 138, 8386, -1);
    if (KOMCustomerMethodOffered(CWT_PRADIMPEXT, *this))
        AddIconMethod(CWT_PRADIMPEXT, 20, 9016, -1);
    if (networkMulpa)
        AddIconMethod(CWT_SurferISOLine, 118, 3757, -1);
    if (special && special->ImportMobileSDF())
        AddIconMethod(CWT_ImportMobileSDF, 137, 8356, -1);
    if (KOMCustomerMethodOffered(CWT_DOSV_Geothermie, *this))
        AddIconMethod(CWT_DOSV_Geothermie, 46, 9270, -1);
}

// Appends the projects to a list view without creating tree nodes, so it does not need this node
// to be expanded.
void TKOMDB_Database::FillProjectListView(TKE_CustomListView& ListView, bool IgnoreDBProp)
{
    TPJO_Database* database = GetPPJO_Database();
    if (!database)
        return;
    // Must be paired with EndItemsUpdate on each way out. That is why an error is caught below,
    // the update ended and the error thrown on.
    ListView.BeginItemsUpdate();
    try {
        TKOwned<TKClass_ProjectList> list = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
        database->PRJMAN_ReadProjectList(*list, IgnoreDBProp, true);
        for (qsizetype i = 0; i < list->Count(); ++i) {
            const TKClass_ProjectParams* params = list->ProjectParams(i);
            if (!params)
                continue;
            const TKListItemHandle item = ListView.InsertItemHandle(ListView.ItemsCount());
            // Name and ID together, such as "Harbour [AB12]", keep projects with equal names
            // apart.
            ListView.SetItemCaption(item, params->PrjName() + QStringLiteral(" [") + params->PrjID() + u']');
            ListView.SetItemImageIndex(item, TKOMDB_Database_impl::kProjectImage);
        }
    } catch (...) {
        ListView.EndItemsUpdate();
        throw;
    }
    ListView.EndItemsUpdate();
}

// Finds or creates the query node that collects the objects added today. Null means that there is
// no database or that a needed node or definition could not be created; the caller has to check.
TKOM_Elementar* TKOMDB_Database::PrepareUniqueAddLocation()
{
    using namespace TKOMDB_Database_impl;
    TPJO_Database* database = GetPPJO_Database();
    if (!database)
        return nullptr;
    database->TABLES_UniquePrepareDatabase();
    TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    TKOM_Elementar* objects = GetLocationsNode();
    if (!objects && kinds.CreateObjectsNode)
        objects = InsertChildNode(kinds.CreateObjectsNode(*this));
    if (!objects)
        return nullptr;
    // Both levels are loaded before the search. Otherwise a query created earlier today might not
    // be found, and a second one with the same name would be added.
    expandNode(*this);
    expandNode(*objects);
    // The name ends with today's date and so serves as the key: a second call on the same day
    // finds the first query, the next day gets a new one. The formatter takes a day number counted
    // from 1899-12-30, so 1900-01-01 would be 2.
    const QString name = MessageText(kMsgNewObjectsAt) + u' ' +
                         FormatDateTimeText(FormatSettings().ShortDateFormat,
                                            double(QDate(1899, 12, 30).daysTo(today())), FormatSettings());
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKOM_Elementar* child = objects->ChildNode(i);
        const TPJO_PrjDefObj* definition = child ? child->GetObjectPrjDef() : nullptr;
        // The name in the definition counts; the displayed name is used only for a node without a
        // definition.
        if (child && child->IsKOMNodeKind(komnk_ObjectQuery) &&
            (definition ? definition->Obj_Name : child->UserClassName()).compare(name, Qt::CaseInsensitive) == 0) {
            // Makes sure that the query is loaded before the caller works with the node.
            child->ObjectQueryNeeded();
            return child;
        }
    }
    if (!kinds.CreateObjectQueryNode)
        return nullptr;
    TKOwned<TK_Kolvex> object = CreateObjectQuery();
    IKolvexObjectQuery* query = ObjectQueryOf(object.get());
    query->SetQueryName(name);
    query->InitCreateLocNowQuery(database->KDO_GetPrjTabName(QStringLiteral("LOC_LOCREG")));
    // Here the definition comes from the database's own pool, unlike the one in AddMIRTProject, so
    // it is passed on with false and is not freed here.
    TPJO_PrjDefObj* definition = database->PRJDEF_AddQuery(*object, kDatabasePool, database->DatabaseDEF());
    if (!definition)
        return nullptr;
    return objects->InsertChildNode(kinds.CreateObjectQueryNode(*objects, definition, false, -1));
}

// Removes the nodes that show a deleted object, at whatever depth they are. An ObjectNumber of -1
// stands for all objects of the project.
void TKOMDB_Database::ObjectWasDeleted(const QString& PrjID, qint32 ObjectNumber)
{
    // Walked by index: a removed node leaves its index to the next sibling.
    std::function<void(TKOM_Elementar&)> walk = [&](TKOM_Elementar& parent) {
        qsizetype i = 0;
        while (i < parent.Count()) {
            TKOM_Elementar* node = parent.ChildNode(i);
            if (!node) {
                ++i;
                continue;
            }
            // Nodes of other kinds or other projects are kept, but their children are still
            // searched.
            if ((node->IsKOMNodeKind(komnk_Object) || node->IsKOMNodeKind(komnk_MesPoint)) &&
                node->PRJ_ID() == PrjID) {
                TKClass_KQResultObject* hit = node->GetQueryResultObject();
                // A node that shows another object, or none, stays, and the search goes on below
                // it.
                if (ObjectNumber != -1 && (!hit || hit->GetLocationID() != ObjectNumber)) {
                    walk(*node);
                    ++i;
                    continue;
                }
                IKolvexObjectQuery* query = node->GetObjectQuery();
                if (query) {
                    // Hit and result are fetched before the node is removed, because the node
                    // cannot be asked afterwards. The index is not raised then, since the next
                    // sibling has moved into this place.
                    TKClass_KQResult* result = query->GetQueryResult();
                    parent.TreeViewUI_RemoveChildNode(node);
                    // Only a hit the query's result lists is freed: a node may show a hit
                    // that another result owns.
                    if (hit && result && result->GetObjects())
                        result->GetObjects()->FreeI(hit);
                    continue;
                }
            }
            walk(*node);
            ++i;
        }
    };
    walk(*this);
}

// =============================================================================================
// TKOMDB_Databases

QString TKOMDB_Databases::UserClassName() const
{
    return MessageText(2424);
}

// Each database node belongs to the collection of this node, also when ViewParent shows it under a
// group. Searches over the direct children therefore find grouped databases too.
TKOMDB_Database* TKOMDB_Databases::CreateDatabaseNode(TKClass_Database& Entry, bool AllowPrjCreate,
                                                      TK_Kolvex* ViewParent)
{
    TKOwned<TKOMDB_Database> node = TK_Kolvex::CreateChild<TKOMDB_Database>(this);
    // The node only points to the entry, which therefore has to outlive it. It is set before the
    // insertion, since the caption and picture of the node come from it.
    node->Database = &Entry;
    node->AllowPrjCreate = AllowPrjCreate;
    return static_cast<TKOMDB_Database*>(InsertChildNode(std::move(node), ViewParent));
}

void TKOMDB_Databases::TreeViewUI_AddChildsOnExpand()
{
    TKClass_Databases* databases = GetDatabases();
    TKClass_KolvexConfig* config = TKOMDB_Database_impl::config();
    if (!databases || !config)
        return;
    // 1. The configured connections.
    databases->InitConfigDataBases();
    // 2. Every group, also one without databases.
    const TStringList& groups = config->SystemDatabasesGroups;
    // Runs parallel to the group names: position i holds the node for groups.Strings(i), which the
    // lookup below relies on. A group is therefore appended even if its insertion gave null.
    QList<TKOM_Elementar*> groupNodes;
    for (qsizetype i = 0; i < groups.Count(); ++i) {
        TKOwned<TKOMDB_DatabaseGroup> group = TK_Kolvex::CreateChild<TKOMDB_DatabaseGroup>(this);
        group->GroupName = groups.Strings(i);
        groupNodes.append(InsertChildNode(std::move(group)));
    }
    // 3. The visible databases, under their group's item when the group is listed.
    for (qsizetype i = 0; i < databases->Count(); ++i) {
        TKClass_Database* entry = databases->Database(i);
        TPJO_Database* database = entry ? entry->KDODatabase() : nullptr;
        if (!database || !database->KOMVisible)
            continue;
        // Null places the item directly under this node. That is the result for a database without
        // a group and for one whose group is not listed.
        TK_Kolvex* viewParent = nullptr;
        qsizetype index = -1;
        if (!database->KOMGroup().isEmpty() && groups.Find(database->KOMGroup(), index) && index >= 0 &&
            index < groupNodes.size())
            viewParent = groupNodes.at(index);
        else if (!database->KOMGroup().isEmpty()) {
            // Second attempt without regard to case, for when Find gives no usable position: a
            // database in group "north" still lands under "North".
            for (qsizetype g = 0; g < groups.Count(); ++g) {
                if (groups.Strings(g).compare(database->KOMGroup(), Qt::CaseInsensitive) == 0) {
                    viewParent = groupNodes.value(g);
                    break;
                }
            }
        }
        CreateDatabaseNode(*entry, config->AllowProjectCreateInDatabase(database->DatabaseName()), viewParent);
    }
    // 4. The default database.
    const TKClass_KolvexConfigDatabase* dbConfig = config->ConfigDatabase();
    // The default database is selected but not opened at this point; automatic opening is the task
    // of CheckAutoOpenDatabases.
    if (dbConfig && !dbConfig->IgnoreDefaultDatabase() && !dbConfig->DefaultDatabase().isEmpty()) {
        if (TKOMDB_Database* node = FindDatabaseByName(dbConfig->DefaultDatabase()))
            node->TreeViewUI_SelectNode();
    }
}

void TKOMDB_Databases::GetMethodList()
{
    const TKClass_KolvexConfigDatabase* dbConfig = TKOMDB_Database_impl::configDatabase();
    if (dbConfig && dbConfig->UserADODatabases())
        AddIconMethod(CWT_DBConnectionCreate, 97, 7672, -1);
}

// Finds a node by name without regard to case. Nodes without a database are left out, because
// their empty name would otherwise match a search for an empty name.
TKOMDB_Database* TKOMDB_Databases::FindDatabaseByName(const QString& DatabaseName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* node = ObjectAs<TKOMDB_Database>(CollectionItemClass(i));
        if (node && node->GetPPJO_Database() && node->DatabaseName().compare(DatabaseName, Qt::CaseInsensitive) == 0)
            return node;
    }
    return nullptr;
}

// Adds a node for the entry at this position in the global database list and returns null for a
// position outside it. The new node goes directly under this one, without a group.
TKOMDB_Database* TKOMDB_Databases::AddNewDB(qsizetype Index)
{
    TKClass_Databases* databases = GetDatabases();
    TKClass_Database* entry = databases && Index >= 0 && Index < databases->Count() ? databases->Database(Index)
                                                                                  : nullptr;
    if (!entry)
        return nullptr;
    const QString name = entry->KDODatabase() ? entry->KDODatabase()->DatabaseName() : entry->DatabaseName();
    TKOMDB_Database* following = nullptr;
    // Looks for the first node whose name is not smaller than the new one, before the new node
    // exists and could find itself. With ALPHA and GAMMA present, "Beta" stops at GAMMA and is
    // placed in front of it; without such a node it stays at the end.
    for (qsizetype i = 0; i < Count() && !following; ++i) {
        auto* node = ObjectAs<TKOMDB_Database>(CollectionItemClass(i));
        if (node && node->DatabaseName().compare(name, Qt::CaseInsensitive) >= 0)
            following = node;
    }
    TKOMDB_Database* node = CreateDatabaseNode(*entry, true, nullptr);
    if (node && following) {
        MoveItem(IndexOf(node), IndexOf(following));
        node->TreeViewUI_MoveTo(following, knaInsert);
    }
    return node;
}

// Opens a database by expanding its node. An error while opening passes on to the caller; null
// means that the name is unknown or that the node has gone meanwhile.
TKOMDB_Database* TKOMDB_Databases::OpenDatabase(const QString& DatabaseName)
{
    TKOMDB_Database* node = FindDatabaseByName(DatabaseName);
    if (!node)
        return nullptr;
    TKOMDB_Database_impl::expandNode(*node);
    TKOMDB_Database_impl::processPendingEvents();
    // The user may have removed the node meanwhile.
    return FindDatabaseByName(DatabaseName);
}

TKOMDB_Project* TKOMDB_Databases::SearchProjektKnoten(const QString& PrjID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* database = ObjectAs<TKOMDB_Database>(CollectionItemClass(i));
        if (TKOMDB_Project* project = database ? database->SearchProjektKnoten(PrjID) : nullptr)
            return project;
    }
    return nullptr;
}

// Opens whatever is needed on the way to the project. An unknown database gives null, but an
// unknown project in a known database throws, so callers have to handle both.
TKClass_DatabaseProject* TKOMDB_Databases::ProjektNeeded(const QString& DatabaseName, const QString& PrjID)
{
    TKOMDB_Database* database = FindDatabaseByName(DatabaseName);
    if (!database)
        return nullptr;
    if (!database->IsOpen()) {
        // The result replaces the earlier pointer, which may no longer be valid after the events
        // that run while opening.
        database = OpenDatabase(DatabaseName);
        if (!database)
            return nullptr;
    }
    TKOMDB_Project* project = database->ProjektNeeded(PrjID);
    return project ? project->GetProjekt() : nullptr;
}

void TKOMDB_Databases::DatabaseOpenEvent(const QString& DatabaseName)
{
    if (TKOMDB_Database* node = FindDatabaseByName(DatabaseName))
        node->TreeViewUI_RefreshImage();
}

// Refreshes the picture of the project. The offered methods can change with the open state, so the
// method list is renewed as well when the project is the selected node.
void TKOMDB_Databases::ProjectOpenEvent(const QString& PrjID)
{
    TKOMDB_Project* project = SearchProjektKnoten(PrjID);
    if (!project)
        return;
    project->TreeViewUI_RefreshImage();
    if (project->TreeViewUI_NodeIsSelected())
        PostMainWindowCommand(kmc_RefreshMethodList, 0);
}

// Finds the node through the document's database and lets it handle the change; a document without
// a database concerns no node here.
void TKOMDB_Databases::ADCCheckKOMChange(TADCObject* Document)
{
    const TPJO_Database* database = Document ? Document->ADC_DB : nullptr;
    if (!database)
        return;
    if (TKOMDB_Database* node = FindDatabaseByName(database->DatabaseName()))
        node->ADCObjectOLEChange(*Document);
}

// Starts a new object from the place selected in the tree. With unique location IDs the database
// node runs CWT_CreateLoc; otherwise a query node of the selected project creates an object of the
// same type as the selected one.
void TKOMDB_Databases::NewObjectFromBaseEditor()
{
    // Lets pending events finish first, so that the selection read next is the current one.
    TKOMDB_Database_impl::processPendingEvents();
    auto* selected = ObjectAs<TKOM_Elementar>(TreeViewUI_SelectedObjectClass(ClassOf<TKOM_Elementar>()));
    TKOM_Elementar* databaseNode = selected ? selected->GetDataBaseKnoten() : nullptr;
    const TPJO_Database* database = databaseNode ? databaseNode->GetPPJO_Database() : nullptr;
    if (!database)
        return;
    if (database->UniqueLocationID()) {
        // The name is kept before the events run, because it is what finds the node again
        // afterwards.
        const QString name = database->DatabaseName();
        databaseNode->TreeViewUI_SelectNode();
        TKOMDB_Database_impl::processPendingEvents();
        // Looked up again: the events may have removed it.
        TKOMDB_Database* again = FindDatabaseByName(name);
        if (again && again->TreeViewUI_NodeIsSelected())
            PostMainWindowCommand(kmc_StartMethod, CWT_CreateLoc);
        return;
    }
    const TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    auto* project = static_cast<TKOMDB_Project*>(selected->GetProjektKnoten());
    TKOM_Elementar* objects = project ? project->GetLocationsNode() : nullptr;
    // This way needs a project with a locations node and both functions; if one is absent, nothing
    // happens.
    if (!objects || !kinds.GetDescLocQuery || !kinds.CreateNewLocation)
        return;
    // Fills LocReg_LTDesc, so it has to run before the type is read. Without a type there is no
    // object to model the new one on.
    selected->LOCREGInfoNeeded();
    const QString objectType = selected->LocReg_LTDesc;
    if (objectType.isEmpty())
        return;
    TKOM_Elementar* queryNode = kinds.GetDescLocQuery(*objects, objectType);
    // No query for this type: a second lookup without a type takes its place, while the new object
    // still gets the type.
    if (!queryNode)
        queryNode = kinds.GetDescLocQuery(*objects, QString());
    if (!queryNode)
        return;
    queryNode->TreeViewUI_SelectNode();
    kinds.CreateNewLocation(*queryNode, objectType);
}

void TKOMDB_Databases::TrySelectDocEntry(TK_Kolvex* DocEntry)
{
    const TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    auto* selected = ObjectAs<TKOM_Elementar>(TreeViewUI_SelectedObjectClass(ClassOf<TKOM_Elementar>()));
    if (selected && kinds.TrySelectDocEntry)
        kinds.TrySelectDocEntry(*selected, DocEntry);
}

// Handles each changed file by itself; a file that belongs to no known system query is skipped.
void TKOMDB_Databases::RefreshSysQueries(const TStringList& FileNames)
{
    for (qsizetype i = 0; i < FileNames.Count(); ++i) {
        const QString& file = FileNames.Strings(i);
        if (TK_Kolvex* query = KolvexSystemQueries().FindSystemQueryByFileName(file))
            RefreshSysQuery(query, file);
    }
}

// Passes a changed system query on to the nodes that were made from its file. The visitor returns
// true in each case, so queries below other queries are reached too.
void TKOMDB_Databases::RefreshSysQuery(TK_Kolvex* SystemQuery, const QString& FileName)
{
    const IKolvexObjectQuery* source = ObjectQueryOf(SystemQuery);
    if (!SystemQuery || !source)
        return;
    TKOMDB_Database_impl::walkDescendants(*this, [&](TKOM_Elementar& node) {
        if (!node.IsKOMNodeKind(komnk_ObjectQuery) && !node.IsKOMNodeKind(komnk_MesQuery))
            return true;
        TPJO_PrjDefObj* definition = node.GetObjectPrjDef();
        TK_Kolvex* data = definition ? definition->Obj_TKData.get() : nullptr;
        IKolvexObjectQuery* query = ObjectQueryOf(data);
        // Obj_EnhDesc ties the node to its file; the comparison ignores case.
        if (!query || definition->Obj_EnhDesc.compare(FileName, Qt::CaseInsensitive) != 0)
            return true;
        // Remembered before the new definition is assigned, because the state is reset right
        // after. Only queries that had been run are run again; for the others the new definition
        // and name are enough.
        const bool executed = query->IsExecuted();
        data->AssignClass(SystemQuery);
        query->SetExecuted(false);
        definition->Obj_Name = query->QueryName();
        node.TreeViewUI_RefreshNodeName();
        if (executed)
            node.Refresh(true, false);
        return true;
    });
}

// Opens the databases marked for automatic opening in the ini file and queues the method each one
// asks for.
void TKOMDB_Databases::CheckAutoOpenDatabases()
{
    const TKClass_KolvexConfig* config = TKOMDB_Database_impl::config();
    const QString iniFile = config ? config->KolvexIniFileName() : QString();
    // Walked by name: opening a database lets events run, which may change the children.
    QStringList names;
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* node = ObjectAs<TKOMDB_Database>(CollectionItemClass(i));
        if (!node)
            continue;
        if (!node->GetPPJO_Database())
            break;
        names.append(node->DatabaseName());
    }
    for (const QString& name : names) {
        try {
            TKOMDB_Database* node = FindDatabaseByName(name);
            TPJO_Database* database = node ? node->GetPPJO_Database() : nullptr;
            // Checked when its turn comes, not while the names were collected: opening an earlier
            // database may have removed this one or opened it.
            if (!database || database->IsOpen())
                continue;
            // Works on a copy, so reading the ini file here does not change the definitions the
            // database is using.
            TKDODatabaseDefs defs = database->DatabaseDefs();
            std::unique_ptr<IADCObjectTypeDefs> documentTypes;
            KDO_GetIniParams(defs, documentTypes, name, iniFile);
            if (!defs.FAutoOpen)
                continue;
            TKOMDB_Database_impl::expandNode(*node);
            // The old pointer is not used any more: expanding may have let the node disappear.
            node = FindDatabaseByName(name);
            if (!node)
                continue;
            node->TreeViewUI_SelectNode();
            const qint32 method = defs.FAutoOpenMethodID;
            if (method == 0)
                continue;
            TKolvexMethodHandler* handler = KOMMethodHandler();
            // Only 32 and 49 lead to a method, CWT_EGIS_ChooseMap and CWT_XMLExportAutomation. The
            // entry is appended before the command below is posted, so that it is in the queue
            // when the main window asks for the next one.
            if (handler && (method == 32 || method == 49))
                handler->StartupMethods.append(
                    TK3_StartupMethod{kmc_StartMethod, method == 32 ? CWT_EGIS_ChooseMap : CWT_XMLExportAutomation});
            PostMainWindowCommand(kmc_NextStartupMethod, 0);
        } catch (...) {
            // One database that fails does not stop the others.
        }
    }
}

// Lists the databases for a choice. The options add up: with both bits set, a database has to be
// open and its node has to allow new projects. ExcludeName is compared without regard to case.
void TKOMDB_Databases::FillDBListView(TKE_CustomListView& ListView, TKOMDB_DatabasesAddOptions Options,
                                      const QString& ExcludeName)
{
    ListView.BeginItemsUpdate();
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* node = ObjectAs<TKOMDB_Database>(CollectionItemClass(i));
        TPJO_Database* database = node ? node->GetPPJO_Database() : nullptr;
        if (!database || database->DatabaseName().compare(ExcludeName, Qt::CaseInsensitive) == 0)
            continue;
        if ((Options & KOMDBAddOptionBit(tdbt_OpenDB)) && !database->IsOpen())
            continue;
        if ((Options & KOMDBAddOptionBit(tdbt_AllowPrjCreate)) && !node->AllowPrjCreate)
            continue;
        const TKListItemHandle item = ListView.InsertItemHandle(ListView.ItemsCount());
        ListView.SetItemCaption(item, database->DatabaseName());
        ListView.SetItemImageIndex(item, database->CloseImageIndex());
        // The item carries a plain pointer to the node, which is valid only as long as the node
        // stays in the tree.
        ListView.SetItemData(item, node);
    }
    ListView.EndItemsUpdate();
}
