/*
 * Gives tree nodes their common behaviour: children loaded on demand, a command list, refreshing,
 * and the way from a node to its database, project and query. Expanding runs ExpandingEvent, which
 * lets the derived class add its children; Refresh drops them and can expand again. Lookups climb
 * the parent chain to an ancestor that knows the answer. GetObjectQuery returns a query already
 * loaded, ObjectQueryNeeded loads it first, and ExecutedObjectQueryNeeded also asks it to run.
 * Commands go through the main window's method handler; without one, none is listed.
 * ConnectKOMTreeView joins the Qt tree's signals to these methods.
 */
#include "manager/nodes/TKOM_Elementar.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_FavouredLayout.h"
#include "config/TK_FavouredURL.h"
#include "config/TK_KolvexUsers.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TKE_CustomTreeViewHandler.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Property.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMSY_Folder.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QUrl>

namespace TKOM_Elementar_impl {
namespace {

// The stream class id of the selectors of pre-selections.
constexpr quint16 kSelectorClassID = 339;
// The pool of the database-wide definitions.
const QString kDatabasePool = QStringLiteral("DBDEF");

// A value of the node in a link: every character but the unreserved ones percent-encoded, so
// that "&", "#", blanks or "$" in data cannot change the link's parameters or form macros.
QString encoded(const QString& value)
{
    // For example "A&B 1" becomes "A%26B%201". The encoded result is plain ASCII, so the Latin-1
    // conversion loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The percent sign belongs to the placeholder name the caller passes: macro("%INVID") gives
// "$%INVID$".
QString macro(const char* name)
{
    return u'$' + QString::fromLatin1(name) + u'$';
}

// The nearest ancestor of the family, the node itself not included.
const TKOM_Elementar* ancestorOfKind(const TKOM_Elementar& node, TKOMNodeKind kind)
{
    // Starts at the parent, unlike GetKnotenOfKind, which also tests the node itself.
    for (const TKOM_Elementar* p = node.ParentKnoten(); p; p = p->ParentKnoten()) {
        if (p->IsKOMNodeKind(kind))
            return p;
    }
    return nullptr;
}

// These nodes stand for one hit of a query; the walks below stop or act on them.
bool isHitNode(const TKOM_Elementar& node)
{
    return node.IsKOMNodeKind(komnk_Object) || node.IsKOMNodeKind(komnk_MesPoint);
}

// These nodes stand for a whole query, whose hits become visible only once it has run.
bool isQueryNode(const TKOM_Elementar& node)
{
    return node.IsKOMNodeKind(komnk_ObjectQuery) || node.IsKOMNodeKind(komnk_MesQuery);
}

// Calls the visitor for the node and, depth first, for each descendant node into which the
// visitor descends (it returns true for them). Children are read by index, so a visitor may
// change the children of the node it visits.
template <class F>
void walkNodes(TKOM_Elementar& node, const F& visit)
{
    // False prunes only this subtree; the siblings of the node are still visited, so a visitor
    // that wants to end the whole walk has to return false for each later node too.
    if (!visit(node))
        return;
    // Count is read again on each round, so children added or removed by a visit are taken into
    // account.
    for (qsizetype i = 0; i < node.Count(); ++i) {
        if (TKOM_Elementar* child = node.ChildNode(i))
            walkNodes(*child, visit);
    }
}

// An empty LocReg_LTDesc is the mark for "not read yet", so clearing it makes LOCREGInfoNeeded
// read the values again.
void clearRegisterCache(TKOM_Elementar& node)
{
    node.LocReg_LTDesc.clear();
    node.LocReg_INVID.clear();
    node.LocReg_X.clear();
    node.LocReg_Y.clear();
    node.LocReg_Shortname.clear();
    node.LocReg_Opt = 0;
}

// The node an item of the tree shows.
TKOM_Elementar* nodeOf(QTreeWidgetItem* item)
{
    // Both casts give null for an item or object of another class, so the callers must test the
    // result.
    auto* treeNode = dynamic_cast<TKolvexTreeNode*>(item);
    return treeNode ? dynamic_cast<TKOM_Elementar*>(treeNode->Object()) : nullptr;
}

} // namespace
} // namespace TKOM_Elementar_impl

// Null while there is no main window; each caller in this code tests for it.
TKolvexMethodHandler* KOMMethodHandler()
{
    IKolvexMainWindow* window = KolvexMainWindow();
    return window ? window->GetMethodHandler() : nullptr;
}

// The pointer is borrowed from the handler, which keeps the one command list and the open method
// forms for all nodes.
TKolvexMethods* KOMRunningMethods()
{
    TKolvexMethodHandler* handler = KOMMethodHandler();
    return handler ? &handler->Methods() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void TKOM_Elementar::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // With CWT_Unknown a double click starts nothing, until a derived GetMethodList or
    // initialisation sets a command.
    DefaultMethod = CWT_Unknown;
    TKOM_Elementar_impl::clearRegisterCache(*this);
}

void TKOM_Elementar::FreeRuntimeFields()
{
    // The running methods are told while the node's fields still exist; only then does the base
    // free its part. Swapping the two would hand them a node already emptied.
    if (TKolvexMethods* methods = KOMRunningMethods())
        methods->KOMClassDestroy(this);
    TK_Kolvex::FreeRuntimeFields();
}

// ---------------------------------------------------------------------------------------------
// Virtual operations: the answers of the base

QString TKOM_Elementar::GetHint()
{
    return QString();
}

bool TKOM_Elementar::CanDragDrop(TKOMDragDropDest DragDropDest)
{
    return false;
}

TKClass_FavouredLayouts* TKOM_Elementar::GetFavouredLayouts()
{
    return nullptr;
}

// Turns an empty list into null, so that a caller has one test for "no layouts" instead of two.
TKClass_FavouredLayouts* TKOM_Elementar::NonEmptyFavouredLayouts(TKClass_FavouredLayouts* List)
{
    return List && List->Count() > 0 ? List : nullptr;
}

TKClass_FavouredURLs* TKOM_Elementar::GetFavouredURLs()
{
    return nullptr;
}

QString TKOM_Elementar::GetGoogleMapsHtml(bool& ShowMessageOnly, TStringList* ATempFileList)
{
    // The base has no map page, so the flag tells the caller that the returned text is just
    // message 1933.
    ShowMessageOnly = true;
    return MessageText(1933);
}

void TKOM_Elementar::ExpandingEvent(bool& AllowExpansion)
{
    // Children are loaded once. A node that already has some is expanded as it is; to read them
    // again they must first be removed, as Refresh does.
    if (Count() > 0) {
        AllowExpansion = true;
        return;
    }
    // Declared outside the try block, so it is still alive while the handler below removes the
    // half-loaded children, and it ends on return and on a throw alike.
    TKTreeViewHandlerUpdate update(TreeViewUI_Handler());
    try {
        TreeViewUI_AddChildsOnExpand();
    } catch (...) {
        // What came before the failure goes again; the user can try once more.
        TreeViewUI_RemoveChildNodes();
        // Removing the children may leave the node looking like a leaf; the mark keeps it
        // expandable for the next try.
        TreeViewUI_SetHasChildren(true);
        throw;
    }
    // An expansion that yields no children is refused and the expand mark taken away. The node
    // then looks like a leaf until Refresh sets the mark again.
    AllowExpansion = Count() > 0;
    if (!AllowExpansion)
        TreeViewUI_SetHasChildren(false);
}

void TKOM_Elementar::BeforeRefresh() {}

void TKOM_Elementar::AfterRefresh() {}

void TKOM_Elementar::GetMethodList() {}

bool TKOM_Elementar::IsHiddenQueryMethod(qint32 MethodVUID)
{
    return false;
}

// Adds one command per configured link, in list order. Derived classes provide the links through
// GetFavouredURLs; the base has none, so nothing is added.
void TKOM_Elementar::AddWebPortalMethods()
{
    TKClass_FavouredURLs* urls = GetFavouredURLs();
    if (!urls)
        return;
    // A link without a URL is skipped before FillWebPortalURL, which may have to read location
    // data from the project.
    for (qsizetype i = 0; i < urls->Count(); ++i) {
        const TKClass_FavouredURL* link = urls->URL(i);
        if (!link || link->URLMacro().isEmpty())
            continue;
        const QString url = FillWebPortalURL(link->URLMacro());
        const TKClass_StringResourceEntry* name = link->WebPortalMethodName();
        // An empty name is allowed: AddWebPortalMethod then keeps the general command text.
        AddWebPortalMethod(url, name ? name->GetResourceString() : QString());
    }
}

TKClass_ProjectParams* TKOM_Elementar::GetProjectParams() const
{
    return nullptr;
}

TPJO_PrjDefObj* TKOM_Elementar::GetObjectPrjDef() const
{
    return nullptr;
}

QString TKOM_Elementar::GetQueryTemplateObjectID() const
{
    return QString();
}

TKClass_KQResultObject* TKOM_Elementar::GetQueryResultObject() const
{
    return nullptr;
}

void TKOM_Elementar::DataEdit_Prepare() {}

void TKOM_Elementar::DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* DataEditNodeInfo) {}

QString TKOM_Elementar::PRJ_ID() const
{
    return QString();
}

qint32 TKOM_Elementar::LOC_ID() const
{
    return 0;
}

QString TKOM_Elementar::INV_ID() const
{
    return QString();
}

void TKOM_Elementar::ObjectNameChanged(TKClass_KolvexObject* KolvexObject) {}

bool TKOM_Elementar::GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY, TPJO_Database*& Database,
                                    TADC_TreeEntryType& LinkObjType)
{
    // All outputs are reset even though the answer is false, so a caller that reuses its variables
    // sees no values of an earlier node.
    PRJID.clear();
    INVID.clear();
    READONLY = false;
    Database = nullptr;
    LinkObjType = AdcTet_Unknown;
    return false;
}

TADCObjectNode TKOM_Elementar::GetADCLinkObjType()
{
    return adcn_Unknown;
}

bool TKOM_Elementar::ShowDocumentsNodeOnlyIfDocsExists()
{
    return true;
}

void TKOM_Elementar::RefreshDocuments()
{
    // The documents node is rebuilt only if the database shows documents for this node's link
    // type. The base type is adcn_Unknown, so derived classes decide through GetADCLinkObjType.
    const TPJO_Database* database = GetDatabase();
    if (database && database->DOCUMENTS_ShowDocumentsOnNode(GetADCLinkObjType()))
        RefreshDocumentsNode();
}

bool TKOM_Elementar::IsDocument()
{
    return false;
}

bool TKOM_Elementar::IsDocumentFolder()
{
    return false;
}

qint32 TKOM_Elementar::ADC_ID()
{
    return 0;
}

void TKOM_Elementar::CloseADCData() {}

TADCObject* TKOM_Elementar::GetADCObject()
{
    return nullptr;
}

TADCObjects* TKOM_Elementar::GetADCObjects()
{
    return nullptr;
}

bool TKOM_Elementar::GetADCIds(TStringList& AList, bool KGFOnly)
{
    return false;
}

void TKOM_Elementar::MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, TStringList& INVIDs,
                                          TStringList& INVIDNames, TK_Kolvex*& Selectors)
{
    // The base leaves both lists as the caller passed them and only makes sure that the selector
    // pointer is defined.
    Selectors = nullptr;
}

void TKOM_Elementar::MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, TStringList& INVIDs,
                                          TStringList& INVIDNames)
{
    // For callers that do not want the selectors: whatever an override hands out belongs to the
    // caller, so it is freed here.
    TK_Kolvex* selectors = nullptr;
    MESEdit_GetInvIDList(MESEditInvType, INVIDs, INVIDNames, selectors);
    ::FreeObject(selectors);
}

void TKOM_Elementar::MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, TStringList& INVIDNames)
{
    // The identifiers are collected and dropped; the caller gets only the names.
    TStringList ids;
    MESEdit_GetInvIDList(MESEditInvType, ids, INVIDNames);
}

void TKOM_Elementar::MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, const QString& SampleTableDesc,
                                          TStringList& INVIDNames)
{
    // The base does not look at SampleTableDesc; an override is needed where the list should
    // depend on it.
    MESEdit_GetInvIDList(MESEditInvType, INVIDNames);
}

QString TKOM_Elementar::GetFolderName() const
{
    return QString();
}

TPJO_Database* TKOM_Elementar::GetPPJO_Database() const
{
    return nullptr;
}

void TKOM_Elementar::HandleGroupDBName(TPJO_PrjDefObj& PrjDef) {}

// ---------------------------------------------------------------------------------------------
// Operations of TK_Kolvex

void TKOM_Elementar::TreeViewUI_HandleOnDblClick()
{
    // A node with loaded children only toggles its expansion.
    if (Count() == 0 && DefaultMethod != CWT_Unknown)
        StartPossibleAndNotActiveMethod(DefaultMethod);
}

void TKOM_Elementar::TreeViewUI_HandleExpandingEvent(bool& allowExpansion)
{
    // May load children and may throw; in that case the running methods below are not told of an
    // expansion.
    ExpandingEvent(allowExpansion);
    if (!allowExpansion)
        return;
    // Reached only when the expansion is allowed, so a node refused for want of children is not
    // reported.
    if (TKolvexMethods* methods = KOMRunningMethods())
        methods->KOMClassExpanded(this);
}

void TKOM_Elementar::TabList_AddListItems(TK_Kolvex* propKolvex, qint32 propId, TStringList& list)
{
    // Only the selectors of pre-selections get the special list; a null object or one of another
    // class goes to the base class.
    if (!propKolvex || !propKolvex->IsClassType(TKOM_Elementar_impl::kSelectorClassID)) {
        TK_Kolvex::TabList_AddListItems(propKolvex, propId, list);
        return;
    }
    // This entry, message 3325 in parentheses, comes first and is present even without an open
    // database. The data types follow only when there is one.
    TabList_AddListItem(list, u'(' + MessageText(3325) + u')', PR_DatTypes);
    if (const TKClass_MeasurementDescription* description = GetNodeDatabaseINV())
        description->GUI_BuildDataTypesList(GetNodeDatabaseOTD(), QString(), list);
}

bool TKOM_Elementar::BuildParameterTree(TK_Kolvex* propKolvex, qint32 propId, TKClass_KolvexTree* tree,
                                        QString& infoHint)
{
    // Null when the node has no open database; the base class then builds the tree, as it does for
    // objects that are not selectors.
    const TKClass_MeasurementDescription* description = GetNodeDatabaseINV();
    if (!propKolvex || !tree || !description || !propKolvex->IsClassType(TKOM_Elementar_impl::kSelectorClassID))
        return TK_Kolvex::BuildParameterTree(propKolvex, propId, tree, infoHint);
    KolvexSystemQueries().BuildSelectorParameters(*propKolvex, *tree, *description);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Navigation and loading

TKOM_Elementar* TKOM_Elementar::ParentKnoten() const
{
    // Steps over parents that are not tree nodes, so the result can lie several levels above
    // ParentKolvex.
    for (TK_Kolvex* p = ParentKolvex; p; p = p->ParentKolvex) {
        if (auto* node = ObjectAs<TKOM_Elementar>(p))
            return node;
    }
    return nullptr;
}

TKOM_Elementar* TKOM_Elementar::GetKnotenOfKind(TKOMNodeKind Kind) const
{
    // Begins with the node itself: asked for its own kind, a node returns itself.
    for (const TKOM_Elementar* node = this; node; node = node->ParentKnoten()) {
        // The search is const because it changes nothing, but callers get a node they may modify.
        if (node->IsKOMNodeKind(Kind))
            return const_cast<TKOM_Elementar*>(node);
    }
    return nullptr;
}

TPJO_Database* TKOM_Elementar::GetDatabase() const
{
    // The pointer comes from the database node's GetPPJO_Database; other nodes use the base
    // answer, null. A node outside a database branch therefore has no database.
    const TKOM_Elementar* node = GetDataBaseKnoten();
    return node ? node->GetPPJO_Database() : nullptr;
}

IKolvexObjectTypeDefinitions* TKOM_Elementar::GetNodeDatabaseOTD() const
{
    TPJO_Database* database = GetDatabase();
    // A database that is known but closed counts as none, so callers need to test only the
    // returned pointer.
    return database && database->IsOpen() ? &database->DatabaseOTD() : nullptr;
}

TKClass_MeasurementDescription* TKOM_Elementar::GetNodeDatabaseINV() const
{
    TPJO_Database* database = GetDatabase();
    return database && database->IsOpen() ? &database->DatabaseINV() : nullptr;
}

TKClass_DatabaseProject* TKOM_Elementar::GetProjekt() const
{
    // Needs a project node at or above this one. Its parameters give the database name and project
    // ID, by which the list of databases is searched; null when any link of that chain is missing.
    const TKOM_Elementar* node = GetProjektKnoten();
    const TKClass_ProjectParams* params = node ? node->GetProjectParams() : nullptr;
    const TKClass_Databases* databases = GetDatabases();
    if (!params || !databases)
        return nullptr;
    return ObjectAs<TKClass_DatabaseProject>(databases->FindProject(params->PrjDatabaseName(), params->PrjID()));
}

TK_Kolvex* TKOM_Elementar::NeedProjekt() const
{
    // Takes the project from the query hit and not from a project node, so it also serves hits of
    // queries that lie directly below a database.
    IKolvexObjectQuery* query = GetObjectQuery();
    const TKClass_KQResultObject* hit = GetQueryResultObject();
    return query && hit ? query->ProjektNeeded(*hit) : nullptr;
}

TKGraphicDataNodeKind TKOM_Elementar::GraphicDataNodeKind() const
{
    // Translates the node kind for the graphic; kinds without a counterpart, folders and queries
    // among them, become kgdnk_Other.
    switch (GetKOMNodeKind()) {
    case komnk_Database:
        return kgdnk_Database;
    case komnk_Project:
        return kgdnk_Project;
    case komnk_Object:
        return kgdnk_Object;
    case komnk_MesPoint:
        return kgdnk_MesPoint;
    default:
        return kgdnk_Other;
    }
}

TKClass_DatabaseProject* TKOM_Elementar::GraphicDataNodeProject() const
{
    return ObjectAs<TKClass_DatabaseProject>(NeedProjekt());
}

bool TKOM_Elementar::IsInProjektOfOneTableSetDB() const
{
    const TPJO_Database* database = GetDatabase();
    // Counterpart of IsChildInTableSetDB: for a database with one table set exactly one of the two
    // is true, depending on whether there is a project node. For other databases, or without one,
    // both are false.
    return GetProjektKnoten() && database && database->OneTableSet();
}

bool TKOM_Elementar::IsChildInTableSetDB() const
{
    const TPJO_Database* database = GetDatabase();
    // True also guarantees that GetDatabase is not null, on which GetDatTypCls and
    // ObjectQueryNeeded rely.
    return !GetProjektKnoten() && database && database->OneTableSet();
}

bool TKOM_Elementar::IsChildOfWebServerDB() const
{
    const TPJO_Database* database = GetDatabase();
    return database && database->KolvexDBType() == KolvexServer_DataBase;
}

TKClass_MeasurementDataType* TKOM_Elementar::GetDatTypCls(const QString& ADatTypDesc) const
{
    // Outside a project of a database with one table set the database's own description decides;
    // in all other cases the project's does, and without a project the result is null.
    if (IsChildInTableSetDB())
        return GetDatabase()->DatabaseINV().DATATYPE_COMPLEX_FindDataType(ADatTypDesc);
    const TKClass_DatabaseProject* project = GetProjekt();
    return project && project->Database() ? project->DatabaseINV().DATATYPE_COMPLEX_FindDataType(ADatTypDesc)
                                          : nullptr;
}

TPJO_PrjDefs* TKOM_Elementar::GetObjectPrjDefs(QString& PrjDefsPool) const
{
    // Cleared first, so that a null result never comes with the pool name of an earlier call.
    PrjDefsPool.clear();
    TPJO_Database* database = GetDatabase();
    if (!database)
        return nullptr;
    // Below a project node only the project's definitions count. If the project is not found the
    // result is null, with no fall-back to the database's definitions.
    if (GetProjektKnoten()) {
        TKClass_DatabaseProject* project = GetProjekt();
        if (!project)
            return nullptr;
        PrjDefsPool = project->ProjectID();
        return &project->PrjDEF();
    }
    // Pool by example: below project "P1" the name is "P1"; directly below the database it is
    // "DBDEF".
    PrjDefsPool = TKOM_Elementar_impl::kDatabasePool;
    return &database->DatabaseDEF();
}

bool TKOM_Elementar::GetObjectPrjDefInfo(TPJO_Database*& TheDatabase, TPJO_PrjDefObj*& PrjDef,
                                         TPJO_PrjDefs*& PrjDefs, QString& PrjDefsPool) const
{
    // All outputs are assigned even if one is missing, so after a false result some of the
    // pointers can still be set.
    TheDatabase = GetDatabase();
    PrjDef = GetObjectPrjDef();
    PrjDefs = GetObjectPrjDefs(PrjDefsPool);
    return TheDatabase && PrjDef && PrjDefs;
}

IKolvexObjectQuery* TKOM_Elementar::GetObjectQuery() const
{
    using TKOM_Elementar_impl::ancestorOfKind;
    // Does not load anything: when the definition's object data has not been read, the result is
    // null and ObjectQueryNeeded is the method to call.
    const TPJO_PrjDefObj* definition = GetObjectPrjDef();
    IKolvexObjectQuery* query = definition ? ObjectQueryOf(definition->Obj_TKData.get()) : nullptr;
    if (!query)
        return nullptr;
    // Order of kind goes before nearness: a komnk_MesPoint node anywhere above wins, then a
    // komnk_Object node, then the project node.
    const TKOM_Elementar* templateNode = ancestorOfKind(*this, komnk_MesPoint);
    if (!templateNode)
        templateNode = ancestorOfKind(*this, komnk_Object);
    if (!templateNode)
        templateNode = ancestorOfKind(*this, komnk_Project);
    // The query belongs to the definition and not to the node, so the template ID is set on each
    // fetch. An empty ID replaces one left by a fetch through another node, and callers should
    // fetch the query anew instead of keeping the pointer.
    query->SetTemplateObjID(templateNode ? templateNode->GetQueryTemplateObjectID() : QString());
    return query;
}

IKolvexObjectQuery* TKOM_Elementar::ObjectQueryNeeded()
{
    // Already loaded: the definition is not read a second time.
    if (IKolvexObjectQuery* query = GetObjectQuery())
        return query;
    TPJO_PrjDefObj* definition = GetObjectPrjDef();
    TPJO_Database* database = GetDatabase();
    if (!definition || !database)
        return nullptr;
    // The definition is read from where it is stored: the database-wide pool for nodes outside a
    // project, otherwise the project's own definitions.
    if (IsChildInTableSetDB()) {
        database->PRJDEF_LoadData(TKOM_Elementar_impl::kDatabasePool, *definition, STMIdf_ObjectQuery);
    } else if (TKClass_DatabaseProject* project = GetProjekt()) {
        project->QUERREL_ReadPrjDefData(*definition, STMIdf_ObjectQuery);
    } else {
        return nullptr;
    }
    // The database node gets the freshly read definition before the query is used; the base
    // HandleGroupDBName does nothing.
    if (TKOM_Elementar* databaseNode = GetDataBaseKnoten())
        databaseNode->HandleGroupDBName(*definition);
    // Fetched again instead of assumed: it is still null if the data read held no query, and this
    // call also sets the template ID.
    return GetObjectQuery();
}

void TKOM_Elementar::ExecutedObjectQuery(IKolvexObjectQuery* TheQuery)
{
    TPJO_Database* database = GetDatabase();
    // A group only holds other queries and is not run itself.
    if (!TheQuery || TheQuery->GetQueryExecuteType() == kqqet_group || !database)
        return;
    TK_Kolvex* project = nullptr;
    // A null project means the whole database. It is passed on purpose for database-wide queries
    // and for queries with no project node above them.
    if (GetProjektKnoten() && !TheQuery->IsDatabaseWide()) {
        // A query below a project runs only in its project.
        project = GetProjekt();
        // Going on with a null project would run the query over the whole database.
        if (!project)
            return;
    }
    TheQuery->ExecuteQuery(*database, project, 0);
}

IKolvexObjectQuery* TKOM_Elementar::ExecutedObjectQueryNeeded()
{
    IKolvexObjectQuery* query = ObjectQueryNeeded();
    // May return without running the query, for a group or a missing project, so callers still
    // have to test IsExecuted on the result.
    ExecutedObjectQuery(query);
    return query;
}

qint32 TKOM_Elementar::QueryObjectCount() const
{
    // Neither loads nor runs anything, so it can be called for display: a query not yet executed
    // simply counts 0.
    if (!TKOM_Elementar_impl::isQueryNode(*this))
        return 0;
    const IKolvexObjectQuery* query = GetObjectQuery();
    return query && query->IsExecuted() ? query->RecCnt() : 0;
}

QString TKOM_Elementar::GetQueryLocDesc() const
{
    const IKolvexObjectQuery* query = GetObjectQuery();
    return query ? query->GetLocDesc() : QString();
}

QString TKOM_Elementar::GetQueryName() const
{
    const IKolvexObjectQuery* query = GetObjectQuery();
    return query ? query->QueryName() : QString();
}

bool TKOM_Elementar::ParentIsGroup() const
{
    const IKolvexObjectQuery* query = GetObjectQuery();
    // Looks at the query of the node's own definition; a query that is not loaded counts as no
    // group.
    return query && query->GetQueryExecuteType() == kqqet_group;
}

TK_Kolvex* TKOM_Elementar::GetParentSingleQuery() const
{
    const IKolvexObjectQuery* query = GetObjectQuery();
    if (!query)
        return nullptr;
    TK_Kolvex* singleQuery = query->GetParentSingleQuery(GetQueryResultObject());
    // The single query gets the same template ID as the query it was found through, so both refer
    // to the same object above this node.
    if (auto* single = dynamic_cast<IKolvexSingleQuery*>(singleQuery))
        single->SetParentTemplateObjID(query->TemplateObjID());
    return singleQuery;
}

bool TKOM_Elementar::CanModifyQuery() const
{
    const TPJO_PrjDefObj* definition = GetObjectPrjDef();
    // A node without a definition has no restriction. One with a definition must pass all the
    // tests below.
    if (!definition)
        return true;
    // Each test can only withdraw the permission. A missing database or project skips its test and
    // does not forbid anything.
    bool allowed = true;
    if (const TPJO_Database* database = GetDatabase())
        allowed = database->PRJDEF_CanModify(*definition) && !database->IsReadOnly();
    if (allowed && GetProjektKnoten()) {
        if (const TKClass_DatabaseProject* project = GetProjekt())
            allowed = project->CanModifyQuery();
    }
    if (!allowed)
        return false;
    const IKolvexObjectQuery* query = GetObjectQuery();
    // Only user queries can be changed, and only a loaded one can prove its type, so a query not
    // yet read gives false.
    return query && query->GetQueryType() == kqkqt_User;
}

bool TKOM_Elementar::CanDuplicateQuery() const
{
    // Differs from CanModifyQuery: PRJDEF_CanModify is not asked, since the existing definition
    // stays as it is. A node without a definition gives false here, because it has no query.
    const TPJO_Database* database = GetDatabase();
    bool allowed = !database || !database->IsReadOnly();
    if (allowed && GetProjektKnoten()) {
        if (const TKClass_DatabaseProject* project = GetProjekt())
            allowed = project->CanModifyQuery();
    }
    if (!allowed)
        return false;
    const IKolvexObjectQuery* query = GetObjectQuery();
    return query && query->GetQueryType() == kqkqt_User;
}

void TKOM_Elementar::LOCREGInfoNeeded()
{
    // Filled once per node. If the location type read was empty, the field stays empty and the
    // next call reads again.
    if (!LocReg_LTDesc.isEmpty())
        return;
    const TKClass_KQResultObject* hit = GetQueryResultObject();
    if (!hit)
        return;
    try {
        // Taken from the hit, so it works for nodes without a project node above them.
        auto* project = ObjectAs<TKClass_DatabaseProject>(NeedProjekt());
        if (!project)
            return;
        project->LOCREG_ReadInfo(qint16(hit->GetLocationID()), lrlLOC, tuc_original);
        const TPJO_LOCRegInfo& info = project->LOCRegInfo();
        LocReg_INVID = info.InvID;
        LocReg_Opt = info.OptParam;
        // Written with a dot as decimal separator whatever the locale, as the values go into
        // links.
        LocReg_X = FloatToStrDot(info.XCOORD);
        LocReg_Y = FloatToStrDot(info.YCOORD);
        LocReg_Shortname = info.ShortName;
        // This field marks the cache as filled and is set last, after the other values are in
        // place.
        LocReg_LTDesc = info.LocType;
    } catch (...) {
        // Not read: the next call tries again.
        TKOM_Elementar_impl::clearRegisterCache(*this);
    }
}

// ---------------------------------------------------------------------------------------------
// The method list

TK3_Method* TKOM_Elementar::AddIconMethod(TMethodIdent AMethodIdent, qint32 AMethodImage, quint16 AMethodNameId,
                                          qint32 APopupImage)
{
    // Null is a normal result here: the command is not available or hidden, and callers must test
    // before they set anything on the method.
    TKolvexMethodHandler* handler = KOMMethodHandler();
    // Offered only once a library has registered the command's form class.
    if (!handler || !handler->CanStart(AMethodIdent) || IsHiddenMethod(AMethodIdent))
        return nullptr;
    // The entry goes into the handler's list, which owns it; the pointer returned is for further
    // settings such as parameters or another name.
    TK3_Method* method = handler->Methods().MethodList.Add(AMethodIdent, MCT_Icon, MessageText(AMethodNameId));
    method->MethodKOMVisible = true;
    method->GlobalMethodIndex = -1;
    method->PopupImage = APopupImage;
    method->MethodImage = AMethodImage;
    return method;
}

TK3_Method* TKOM_Elementar::AddPopupMethod(TMethodIdent AMethodIdent, quint16 AMethodNameId)
{
    // Passes the same tests as an icon command; only the call type is changed afterwards, and
    // there is no image.
    TK3_Method* method = AddIconMethod(AMethodIdent, 0, AMethodNameId, -1);
    if (method)
        method->MethodCallType = MCT_Popup;
    return method;
}

bool TKOM_Elementar::IsHiddenMethod(TMethodIdent AMethodIdent)
{
    const TKolvexMethods* methods = KOMRunningMethods();
    const TK3_MethodReferenz* reference = methods ? methods->FindMethodReferenz(AMethodIdent) : nullptr;
    // A command without a registration has no number by which it could be hidden, so it counts as
    // visible.
    if (!reference)
        return false;
    const qint32 vuid = reference->MethodVUID;
    // Three sources can hide a command, asked in turn: the solution design, the user rights of the
    // database, and the node's own query. One of them is enough.
    if (const TKClass_SolutionDesign* design = SolutionDesign()) {
        const TKClass_SolutionMethods* settings = design->SolutionMethods();
        const TKClass_IDList* hidden = settings ? settings->HiddenMethods() : nullptr;
        // The sign is tested before the conversion: -1 would become 4294967295 as an unsigned
        // number and be looked up as an ordinary ID.
        if (vuid >= 0 && hidden && hidden->HasID(quint32(vuid)))
            return true;
    }
    if (const TPJO_Database* database = GetDatabase()) {
        if (database->USERRIGHTS_IsHiddenMethod(vuid))
            return true;
    }
    return IsHiddenQueryMethod(vuid);
}

bool TKOM_Elementar::IsUserMethod(TMethodIdent AMethodIdent) const
{
    const TPJO_Database* database = GetDatabase();
    const TKolvexMethods* methods = KOMRunningMethods();
    const TK3_MethodReferenz* reference = methods ? methods->FindMethodReferenz(AMethodIdent) : nullptr;
    // Needs both a database and a registered command; otherwise false.
    return database && reference && database->USERRIGHTS_IsUserMethod(reference->MethodVUID);
}

bool TKOM_Elementar::MethodIsActive(TMethodIdent AType) const
{
    const TKolvexMethods* methods = KOMRunningMethods();
    // Active means that a form of the command is open, not that the command is in the list.
    return methods && methods->HasMethodForm(AType);
}

bool TKOM_Elementar::HasMethodInList(TMethodIdent AType) const
{
    const TKolvexMethods* methods = KOMRunningMethods();
    // The list is shared by all nodes, so the answer fits this node only while the list is the one
    // built for it by GetMethodList.
    return methods && methods->MethodList.HasMethod(AType);
}

void TKOM_Elementar::StartPossibleAndNotActiveMethod(TMethodIdent AType)
{
    // The start is passed to the main window as a command. One that is hidden, unavailable or
    // already open is ignored without a message.
    if (HasMethodInList(AType) && !MethodIsActive(AType))
        PostMainWindowCommand(kmc_StartMethod, AType);
}

void TKOM_Elementar::AddGraphicMethod()
{
    // One menu place for two commands: the graphic is offered while it is closed, the switch to it
    // once it is open.
    AddIconMethod(MethodIsActive(CWT_GrfMain) ? CWT_SwitchToGll : CWT_GrfMain, 26, 3606, -1);
}

void TKOM_Elementar::AddWebPortalMethod(const QString& URL, const QString& MethodName)
{
    // An empty link adds no command, so callers need not test for it.
    if (URL.isEmpty())
        return;
    TK3_Method* method = AddIconMethod(CWT_WebPortalDisplay, 54, 4222, -1);
    if (!method)
        return;
    TKOwned<TK_PropertyString> parameter = TK_Property::Create<TK_PropertyString>(0);
    parameter->Value = URL;
    // The method takes over the parameter: release gives up the local ownership, and the method
    // frees it later.
    method->MethodParams.reset(parameter.release());
    // Without a name of its own the command keeps message 4222, set by AddIconMethod.
    if (!MethodName.isEmpty())
        method->MethodName = MethodName;
}

QString TKOM_Elementar::FillWebPortalURL(const QString& URL)
{
    using TKOM_Elementar_impl::encoded;
    using TKOM_Elementar_impl::macro;
    // Must come first: the LocReg fields used below are empty until this call has filled them, and
    // their placeholders would then be replaced by nothing.
    LOCREGInfoNeeded();
    const TKOM_Elementar* projectNode = GetProjektKnoten();
    const TKClass_ProjectParams* params = projectNode ? projectNode->GetProjectParams() : nullptr;
    QString result = URL;
    // Placeholders are found without regard to case, so "$%invid$" is replaced as well. Encoded
    // values contain no "$", so a value put in here cannot be taken for a placeholder by the next
    // steps.
    result = ReplaceAllNoCase(result, macro("%INVID"), encoded(INV_ID()));
    result = ReplaceAllNoCase(result, macro("%LOCREGINVID"), encoded(LocReg_INVID));
    // Outside a project the placeholder becomes a plain "*". Below a project node without
    // parameters it becomes empty.
    result = ReplaceAllNoCase(result, macro("%PRJ_ID"), projectNode ? encoded(params ? params->PrjID() : QString())
                                                                    : QStringLiteral("*"));
    result = ReplaceAllNoCase(result, macro("%XCOORD"), encoded(LocReg_X));
    result = ReplaceAllNoCase(result, macro("%YCOORD"), encoded(LocReg_Y));
    result = ReplaceAllNoCase(result, macro("%SHORTNAME"), encoded(LocReg_Shortname));
    const TPJO_Database* database = GetDatabase();
    // The node's values are in place by now; the remaining placeholders need a database and stay
    // in the text.
    if (!database)
        return result;
    // The database's and the user's values go in as configured.
    result = ReplaceAllNoCase(result, macro("%WebPortalObjects"), database->WebPortalObjects());
    const TKClass_KolvexUsersConfig* config = KolvexUsersConfig();
    const TKClass_KolvexUsers* users = config ? config->KolvexUsers() : nullptr;
    // The user is the owner the database reports. Any missing step from configuration to portal
    // settings just leaves the link as it is.
    const TKClass_KolvexUser* user = users ? users->FindUser(database->KDO_GetObjOwner()) : nullptr;
    if (const TKClass_KolvexUserWGISConfig* portal = user ? user->WGISConfig() : nullptr)
        result = portal->AssignWGISParams(result);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Refreshing

void TKOM_Elementar::Refresh(bool ForceExpand, bool NoExpand)
{
    if (TKolvexMethods* methods = KOMRunningMethods()) {
        TMethodIdent refusing = CWT_Unknown;
        // An open method can refuse to let go of the node. Nothing has been changed yet then, and
        // neither BeforeRefresh nor AfterRefresh is called.
        if (!methods->CanChangeNode(true, refusing))
            return;
    }
    // Runs while the old children still exist, so an override can reset what the next loading will
    // read, such as a list of files.
    BeforeRefresh();
    {
        TKTreeViewHandlerUpdate update(TreeViewUI_Handler());
        TreeViewUI_RefreshNodeName();
        // Remembered before collapsing, since afterwards the state can no longer be asked.
        const bool expanded = TreeViewUI_NodeIsExpanded();
        // Collapsed first, so that expanding again loads the children.
        if (expanded)
            TreeViewUI_CollapseNode(false);
        if (Count() > 0) {
            TreeViewUI_RemoveChildNodes();
            // NoExpand wins over ForceExpand. With both false a node that was open is opened again
            // and a closed one stays closed, to be loaded when the user expands it.
            if (!NoExpand && (ForceExpand || expanded))
                TreeViewUI_ExpandNode(false);
        } else {
            // An earlier expansion without result took the expand mark away; it returns because
            // there may be children now. Such a node is loaded at once only with ForceExpand.
            TreeViewUI_SetHasChildren(true);
            if (ForceExpand && !NoExpand)
                TreeViewUI_ExpandNode(false);
        }
    }
    // Called after the block, when the tree update has ended and any reloaded children are in
    // place.
    AfterRefresh();
}

void TKOM_Elementar::ProcessClass_RefreshExecutedQuery(TK_Kolvex* AKolvexClass)
{
    auto* node = ObjectAs<TKOM_Elementar>(AKolvexClass);
    if (!node || !TKOM_Elementar_impl::isQueryNode(*node))
        return;
    IKolvexObjectQuery* query = node->GetObjectQuery();
    // Only select queries that have run are repeated; one never run has no results that could be
    // out of date.
    if (!query || query->GetQueryExecuteType() != kqqet_sqlselect || !query->IsExecuted())
        return;
    // Must come before Refresh, which expands the node at once: the children are then loaded from
    // a query that counts as not run.
    query->SetExecuted(false);
    node->Refresh(true, false);
}

// ---------------------------------------------------------------------------------------------
// Objects and query results

bool TKOM_Elementar::AddObjectsToQueryResult(TKClass_KQResult* QueryResult, TKQResultObjectTypes ResultTypes,
                                             const QString& OnlyFromPRJ)
{
    // True means that at least one hit was added; a null result list gives false.
    if (!QueryResult)
        return false;
    const auto ofProject = [&OnlyFromPRJ](const TKClass_KQResultObject& hit) {
        // An empty project ID accepts the hits of all projects.
        return OnlyFromPRJ.isEmpty() || hit.GetPRJID().compare(OnlyFromPRJ, Qt::CaseInsensitive) == 0;
    };
    const TKOMNodeKind kind = GetKOMNodeKind();
    // A hit node adds just itself and uses its query as it is, without loading or running it.
    if (kind == komnk_Object || kind == komnk_MesPoint) {
        const TKQResultObjectType wanted = kind == komnk_Object ? tmofot_location : tmofot_mespoint;
        const IKolvexObjectQuery* query = GetObjectQuery();
        const TKClass_KQResultObject* hit = GetQueryResultObject();
        if (!(ResultTypes & KQResultObjectTypeBit(wanted)) || !query || !hit || !ofProject(*hit))
            return false;
        return QueryResult->AddKQResultObject(*query, *hit) != nullptr;
    }
    // The type asked for must fit the kind of the query: a komnk_MesQuery node asked only for
    // locations adds nothing, and its query is not run.
    const bool locations = kind == komnk_ObjectQuery && (ResultTypes & KQResultObjectTypeBit(tmofot_location));
    const bool mesPoints = kind == komnk_MesQuery && (ResultTypes & KQResultObjectTypeBit(tmofot_mespoint));
    if (!locations && !mesPoints)
        return false;
    // Loads and runs the query if needed, so this call can take long and can throw.
    const IKolvexObjectQuery* query = ExecutedObjectQueryNeeded();
    if (!query || !query->IsExecuted())
        return false;
    const qint32 count = query->ObjectCount();
    IKolvexInteraction& interaction = KolvexInteraction();
    // The scope object ends the progress display on each way out, exceptions included.
    TKActionScope action(2393, count, kdaOpt_AllowCancel);
    bool added = false;
    for (qint32 i = 0; i < count; ++i) {
        // Cancelling keeps the hits added so far, and the result still tells whether there were
        // any.
        if (interaction.ActionCancelled())
            break;
        const TKClass_KQResultObject* hit = query->ObjectAt(i);
        if (!hit)
            continue;
        // The hits come project by project: the first of another project ends the run.
        if (!ofProject(*hit))
            break;
        interaction.SetActionTxtInc(hit->VisName());
        if (QueryResult->AddKQResultObject(*query, *hit))
            added = true;
    }
    return added;
}

bool TKOM_Elementar::AddObjectsToQueryResult(TKClass_KQResult* QueryResult, bool AppendData)
{
    if (!QueryResult)
        return false;
    // When appending, the result tells whether something was added. Otherwise the list is cleared
    // first and the answer is true even if it stays empty.
    if (AppendData) {
        const bool added = AddObjectsToQueryResult(QueryResult, KQAllResultObjectTypes, QString());
        // Removes projects that no hit of the combined list refers to.
        QueryResult->DeleteUnUsedProjects();
        return added;
    }
    QueryResult->Clear();
    AddObjectsToQueryResult(QueryResult, KQAllResultObjectTypes, QString());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Changes

void TKOM_Elementar::ObjectNameHasChanged(const QString& APrjID, qint32 ALocID, TKClass_KolvexObject* KolvexObject)
{
    if (!KolvexObject)
        return;
    TKOM_Elementar_impl::walkNodes(*this, [&](TKOM_Elementar& node) {
        // Project and location must both match, the project ID with regard to case. Other nodes
        // are walked through, as hits can lie at any depth.
        if (!TKOM_Elementar_impl::isHitNode(node) || node.PRJ_ID() != APrjID || node.LOC_ID() != ALocID)
            return true;
        const IKolvexObjectQuery* query = node.GetObjectQuery();
        TKClass_KQResultObject* hit = node.GetQueryResultObject();
        QString name;
        // Groups are left out, and the query itself decides whether the change alters the name it
        // shows for the hit.
        if (query && hit && query->GetQueryExecuteType() != kqqet_group &&
            query->GetChangedObjectName(*hit, *KolvexObject, name)) {
            hit->SetVisName(name);
            // The hit has its new name by now, so the label is built from it without running the
            // query again.
            node.TreeViewUI_RefreshNodeName();
        }
        // A matching hit is not searched further down, whether or not its name changed.
        return false;
    });
}

void TKOM_Elementar::ADCGeneralChange(const TADCObjects& ADCObjects)
{
    // The work is done by a function registered in KOMDBChildKinds; if none is set, the change has
    // no effect on the tree.
    if (const auto& change = KOMDBChildKinds().ADCGeneralChange)
        change(*this, ADCObjects);
}

void TKOM_Elementar::ADCObjectOLEChange(TADCObject& ADCObject)
{
    if (const auto& change = KOMDBChildKinds().ADCObjectOLEChange)
        change(*this, ADCObject);
}

quint64 TKOM_Elementar::NextNodeSerial()
{
    // One count for all nodes: the first call gives 1, the next 2. A number does not become free
    // when its node goes, so a kept serial cannot match a later node.
    static quint64 serial = 0;
    return ++serial;
}

void TKOM_Elementar::RefreshDocumentsNode()
{
    // Children not loaded yet: the documents node will come with the first expansion. Adding it
    // now would make ExpandingEvent take the node as loaded and leave out the rest.
    if (Count() == 0)
        return;
    const TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    TKTreeViewHandlerUpdate update(TreeViewUI_Handler());
    // The old node is removed before the new one is added, so there are never two. If there was
    // none, one can still appear now.
    if (TKOM_Elementar* documents = kinds.GetDocumentsNode ? kinds.GetDocumentsNode(*this) : nullptr)
        TreeViewUI_RemoveChildNode(documents);
    if (kinds.AddDocumentsNode)
        kinds.AddDocumentsNode(*this);
}

void TKOM_Elementar::DBMesEditChange()
{
    const TPJO_Database* database = GetDatabase();
    // Without details shown in the tree the images do not depend on the measurements, and the walk
    // is spared.
    if (!database || !database->DetailsInObjectManager())
        return;
    TKOM_Elementar_impl::walkNodes(*this, [](TKOM_Elementar& node) {
        if (!TKOM_Elementar_impl::isHitNode(node))
            return true;
        IKolvexObjectQuery* query = node.GetObjectQuery();
        // Only the measurement detail of the hit is checked again; the query is not run.
        if (TKClass_KQResultObject* hit = node.GetQueryResultObject(); query && hit)
            query->CheckObjectDetailData(*hit, KQCheckDetailBit(chkd_mes));
        // Redrawn after the check, so that the image can follow the new state.
        node.TreeViewUI_RefreshImage();
        return false;
    });
}

// ---------------------------------------------------------------------------------------------
// The measurement editor

void TKOM_Elementar::DataEdit_GetResultObjectNodeInfo(IKolvexObjectQuery* KQQuery,
                                                      TKClass_KQResultObject* KQResultObject,
                                                      TKClass_DataEditNodeInfo* DataEditNodeInfo)
{
    TPJO_Database* database = GetDatabase();
    if (!database || !KQQuery || !KQResultObject || !DataEditNodeInfo)
        return;
    // The project comes from the hit passed in, which need not belong to this node.
    auto* project = ObjectAs<TKClass_DatabaseProject>(KQQuery->ProjektNeeded(*KQResultObject));
    if (!project)
        return;
    // Read before the info is used below: unit settings and location type refer to the location
    // read last.
    project->LOCREG_ReadInfoDynamicUnits(qint16(KQResultObject->GetLocationID()), lrlAll);
    const TPJO_LOCRegInfo& info = project->LOCRegInfo();
    DataEditNodeInfo->SetNodeUnitConversionType(info.UnitConversionType());
    DataEditNodeInfo->SetNodeUnitDestination(info.DstUnitType());
    DataEditNodeInfo->SetObjectType(info.LocType);
    DataEditNodeInfo->SetMesDataReadOnly(project->MesDataReadOnly());
    const QString invType = KQResultObject->INVTYPE();
    // The list keeps the entry; it is filled in place through the pointer.
    TKClass_MESEditInvType* entry = DataEditNodeInfo->GetNodeInvTypes()->AddEntry();
    entry->SetInvType(invType);
    entry->SetInvTypeName(database->DatabaseINV().GetInvTypeName(invType));
    const qint32 regType = database->DatabaseINV().GetInvTypeRegType(invType);
    // The number is converted only when it lies between mprt_Unknown and mprt_PrbReg; any other
    // value becomes mprt_Unknown, so code that switches on the type meets no undefined one.
    entry->SetInvTypeRegType(regType >= mprt_Unknown && regType <= mprt_PrbReg ? TMesPointRegType(regType)
                                                                               : mprt_Unknown);
}

// ---------------------------------------------------------------------------------------------
// Folders

namespace TKOM_Elementar_impl {
namespace {

// The sub-folders of the node's folder as folder nodes, recursively; a folder that links back
// to one above it (the chain of canonical paths) is left out.
void addFolders(TKOM_Elementar& node, QSet<QString>& chain)
{
    const QDir dir(node.GetFolderName());
    // Read in name order without regard to case, which becomes the order of the nodes.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        const QString canonical = QFileInfo(dir.filePath(name)).canonicalFilePath();
        // The canonical path is empty when the target does not exist, as with a broken link.
        // Example: "/q/a/up" linking to "/q" resolves to "/q", which is already in the chain, and
        // the endless descent ends there.
        if (canonical.isEmpty() || chain.contains(canonical))
            continue;
        TKOwned<TKOMSY_Folder> child = TK_Kolvex::CreateChild<TKOMSY_Folder>(&node);
        // Folder paths end with "/", and FindFolder compares whole strings, so the slash must be
        // kept.
        child->FolderPath = dir.filePath(name) + u'/';
        TKOM_Elementar* inserted = node.InsertChildNode(std::move(child));
        if (!inserted)
            continue;
        chain.insert(canonical);
        addFolders(*inserted, chain);
        // Taken out again after the descent: the chain holds only the folders above the current
        // one. Two links to the same folder in different places therefore both get a node.
        chain.remove(canonical);
    }
}

} // namespace
} // namespace TKOM_Elementar_impl

void TKOM_Elementar::AddFolders()
{
    const QString folder = GetFolderName();
    if (folder.isEmpty())
        return;
    // The starting folder is the first link of the chain, so a link back to it is recognised as
    // well.
    QSet<QString> chain{QFileInfo(folder).canonicalFilePath()};
    TKOM_Elementar_impl::addFolders(*this, chain);
}

TKOM_Elementar* TKOM_Elementar::FindFolder(const QString& FolderName)
{
    // The node itself counts without being of the folder kind, so a list node with a folder finds
    // itself. Case is ignored, but a missing trailing "/" prevents a match.
    if (!GetFolderName().isEmpty() && GetFolderName().compare(FolderName, Qt::CaseInsensitive) == 0)
        return this;
    TKOM_Elementar* found = nullptr;
    for (qsizetype i = 0; i < Count() && !found; ++i) {
        TKOM_Elementar* child = ChildNode(i);
        TKOM_Elementar_impl::walkNodes(*child, [&](TKOM_Elementar& node) {
            // Returning false does not stop the walk, so the visitor has to turn down the
            // remaining nodes once the folder is found.
            if (found)
                return false;
            if (node.IsKOMNodeKind(komnk_Folder) && node.GetFolderName().compare(FolderName, Qt::CaseInsensitive) == 0) {
                found = &node;
                return false;
            }
            return true;
        });
    }
    return found;
}

// ---------------------------------------------------------------------------------------------
// Inserting nodes

TKOM_Elementar* TKOM_Elementar::InsertChildNode(TKOwned<TKOM_Elementar> Child, TK_Kolvex* ViewParent)
{
    if (!Child)
        return nullptr;
    // The plain pointer is needed after ownership has been given up.
    TKOM_Elementar* child = Child.get();
    // Example: with 3 children before and 4 after, the item at index 3 must be the child, and no
    // search is needed.
    const qsizetype before = Count();
    TreeViewUI_InsertChildNode(child, ViewParent);
    // Appended as the last child; the search of the children only when not (query nodes insert
    // thousands one after the other).
    const bool appended = Count() > before && CollectionItemClass(Count() - 1) == child;
    // Not among the children: the owner pointer still holds the child and destroys it on return,
    // so the caller gets null and must not use an earlier pointer to it.
    if (!appended && IndexOf(child) < 0)
        return nullptr;
    (void)Child.release();
    return child;
}

TKOM_Elementar* TKOM_Elementar::FindChildOfKind(TKOMNodeKind Kind) const
{
    // Direct children only, the first in order. A node not expanded yet has none, so null does not
    // mean that such a child could not exist.
    for (qsizetype i = 0; i < Count(); ++i) {
        TKOM_Elementar* child = ChildNode(i);
        if (child && child->IsKOMNodeKind(Kind))
            return child;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The tree's events

void ConnectKOMTreeView(TKolvexTreeView& TreeView)
{
    TKolvexTreeView* tree = &TreeView;
    // The tree is also the context object, so Qt drops the connection with it and the captured
    // pointer stays valid. Qt sends this signal after expanding, so a refusal below has to close
    // the item again.
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree, [tree](QTreeWidgetItem* item) {
        TKOM_Elementar* node = TKOM_Elementar_impl::nodeOf(item);
        if (!node)
            return;
        bool allowed = false;
        // Exceptions must end here: Qt does not support throwing from a slot through its signal
        // delivery.
        try {
            node->TreeViewUI_HandleExpandingEvent(allowed);
        } catch (...) {
            allowed = false;
            // Closed before the message appears, so the item does not stand open without children
            // while the user reads it.
            item->setExpanded(false);
            HandleCurrentException(tree);
            return;
        }
        if (!allowed)
            item->setExpanded(false);
    });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree, [tree](QTreeWidgetItem* item, int) {
        TKOM_Elementar* node = TKOM_Elementar_impl::nodeOf(item);
        // Items that show no manager node are ignored.
        if (!node)
            return;
        try {
            node->TreeViewUI_HandleOnDblClick();
        } catch (...) {
            HandleCurrentException(tree);
        }
    });
}
