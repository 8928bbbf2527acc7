/*
 * Builds the object branch of the tree: an objects node lists query nodes, and a query node runs
 * its query when expanded and adds one object node per hit. A query node reaches its query through
 * its definition's Obj_TKData, while object nodes keep plain pointers to that query and to their
 * hit, so both have to outlive them. The command lists come partly from two constant tables, whose
 * rows are matched against rights, open windows and object types. System queries are copied into
 * definitions owned by their nodes, checked after insertion and taken out again when they may not
 * be shown. Other nodes reach the factories here through the table KOMDBChildKinds, so the install
 * function has to run before that table is used.
 */
#include "manager/nodes/TKOMDB_Objects.h"

#include "config/TK_FavouredURL.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "manager/nodes/TKOMCustomerMethods.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QList>

#include <algorithm>
#include <utility>

// Gives createQueryNode access to the ownership flag of a query node. FreeRuntimeFields reads this
// flag to decide whether the definition is deleted with the node, so it has to agree with the
// definition's Obj_Free.
struct TKOMDB_ObjectQueryAccess {
    static void SetOwnsDefinition(TKOMDB_ObjectQuery& Node, bool Value) { Node.FOwnsDefinition = Value; }
};

namespace TKOMDB_Objects_impl {
namespace {

constexpr quint16 kMsgObjects = 2330;
constexpr quint16 kMsgAllObjects = 2316;
constexpr quint16 kMsgInsertObject = 2372;
constexpr quint16 kMsgHits = 4133;
// From this many hits on the progress window runs.
constexpr qint32 kProgressHits = 1000;

// Both query types count as "all objects", the standard one and its replacement, so naming and
// lookup treat them alike. A null query gives false, which lets callers pass the result of
// loadedQuery without a test.
bool isAllObjects(const IKolvexObjectQuery* query)
{
    return query && (query->GetQueryType() == kqkqt_AllObjects || query->GetQueryType() == kqkqt_AllObjectsReplace);
}

// Returns only what already sits in the definition and does not ask for a load, so it suits const
// methods and cheap questions such as names and hints. Callers must expect null; code that needs
// the query goes through ObjectQueryNeeded or ExecutedObjectQueryNeeded instead.
const IKolvexObjectQuery* loadedQuery(const TPJO_PrjDefObj* definition)
{
    return definition ? ObjectQueryOf(definition->Obj_TKData.get()) : nullptr;
}

// The image of a query node by its definition (a default image of -1).
qint32 queryImage(const TPJO_PrjDefObj& definition)
{
    // An Obj_Ident of -1 marks a generated definition and is tested first, so Obj_System and the
    // query or group distinction no longer matter for it. With Obj_Ident -1 and Obj_Config set the
    // result is 235; a stored, non-system query gets 90 and a stored, non-system group 193.
    if (definition.Obj_Ident == -1)
        return definition.Obj_Config ? 235 : 222;
    if (definition.IsLocQuery())
        return definition.Obj_System ? 224 : 90;
    return definition.Obj_System ? 225 : 193;
}

// A query node of the definition below the parent (not inserted).
TKOwned<TKOM_Elementar> createQueryNode(TKOM_Elementar& Parent, TPJO_PrjDefObj* Definition, bool OwnsDefinition,
                                        qint32 QueryImage)
{
    TKOwned<TKOMDB_ObjectQuery> node = TK_Kolvex::CreateChild<TKOMDB_ObjectQuery>(&Parent);
    if (OwnsDefinition && Definition)
        Definition->Obj_Free = true;
    // Ownership is read back from Obj_Free and not from the parameter. A definition that already
    // carries Obj_Free therefore belongs to the node even when the caller passed false, and
    // passing true marks the definition first so that both agree.
    TKOMDB_ObjectQueryAccess::SetOwnsDefinition(*node, Definition && Definition->Obj_Free);
    node->ThePrjDefObj = Definition;
    // An image of -1 asks for the one derived from the definition; any other value is taken as
    // given. Without a definition nothing can be derived and -1 stays.
    node->QueryImageIndex = QueryImage == -1 && Definition ? queryImage(*Definition) : QueryImage;
    return TKOwned<TKOM_Elementar>(node.release());
}

// The conditions of the command tables, evaluated in table order.
enum TCommandCondition : quint8 {
    // A new condition needs a case in the GetMethodList that walks its table. Without one the
    // default branch there leaves the row out silently.
    cc_Always,
    cc_AddToGroup,
    cc_AddToProject,
    cc_DataReadOnly,
    cc_DataWritable,
    cc_Graphics,
    cc_WebPortal,
    cc_WebMap,
    cc_Documents,
    cc_DocumentManager,
    cc_Customer,
    cc_LabOrder,
    cc_LabICP,
    cc_Duplicate,
    cc_Delete,
    cc_Popup,
    cc_CreateLoc,
    cc_ModifyQueries,
    cc_ModifyQueriesNoGroupEditor,
    cc_ImportSpecial,
    cc_ImportPDA,
    cc_Import,
    cc_FormPrint,
    cc_LayerQueries,
};

// One command of a table; the order of the rows is the order in which the commands are added.
// Image is not used for popup rows, and the graphics and portal rows use neither Image nor
// Caption, hence their zeros.
struct TCommandRow {
    TCommandCondition Condition;
    TMethodIdent Ident;
    qint32 Image;
    quint16 Caption;
};

// The commands of an object node.
constexpr TCommandRow kObjectCommands[] = {
    {cc_AddToGroup, CWT_AddToLocGroup, 11, 2340},
    {cc_AddToProject, CWT_ProjectAddObjF, 20, 2393},
    {cc_DataReadOnly, CWT_BASEditor, 25, 2142},
    {cc_DataReadOnly, CWT_MESEditor, 33, 2441},
    {cc_DataWritable, CWT_BASEditor, 25, 2314},
    {cc_DataWritable, CWT_MESEditor, 33, 6210},
    {cc_Graphics, CWT_GrfMain, 0, 0},
    {cc_FormPrint, CWT_PrnSVZ, 24, 2391},
    {cc_WebPortal, CWT_WebPortalDisplay, 0, 0},
    {cc_WebMap, CWT_GoogleMapDisplay, 74, 4905},
    {cc_Always, CWT_XMLExport, 102, 5703},
    {cc_DocumentManager, CWT_ADCManager, 88, 2843},
    {cc_Customer, CWT_VOSK_ImportExtData, 95, 9114},
    {cc_Customer, CWT_VOSK_MoveToArchiv, 83, 9119},
    {cc_Customer, CWT_GRASK_ImportExtData, 95, 9114},
    {cc_Customer, CWT_QZ_ImportToArchive, 95, 9114},
    {cc_LabOrder, CWT_LabSampleConfig, 95, 7994},
    {cc_LabICP, CWT_ImportICP, 49, 9290},
    {cc_Duplicate, CWT_DuplicateLocDlg, 31, 2447},
    {cc_Always, CWT_SendData, 56, 5359},
    {cc_Delete, CWT_DeleteLoc, 9, 2331},
    {cc_Documents, CWT_CheckImportValues, 140, 8566},
    {cc_Popup, CWT_Refresh, 0, 2378},
    {cc_Popup, CWT_Func_CloseQueryNode, 0, 5867},
    {cc_Popup, CWT_LocViewProp, 0, 2416},
};

// The commands of an objects node.
constexpr TCommandRow kObjectsCommands[] = {
    {cc_CreateLoc, CWT_CreateLoc, 7, 2318},
    {cc_ModifyQueries, CWT_AddLocQuery, 12, 2341},
    {cc_ModifyQueriesNoGroupEditor, CWT_FuncAddObjectGroup, 14, 2350},
    {cc_ImportSpecial, CWT_ImportSEP, 32, 2450},
    {cc_ImportSpecial, CWT_ImportTKPlot, 72, 2632},
    {cc_ImportPDA, CWT_ImportPDA, 100, 7701},
    {cc_Import, CWT_ImportPerlix, 67, 2586},
    {cc_Import, CWT_ImportGeneralData, 121, 4143},
    {cc_LayerQueries, CWT_KLQManager, 84, 1145},
    {cc_Popup, CWT_Refresh, 0, 2378},
};

// Null without a program configuration, so each customer-specific test checks the pointer before
// it asks for a feature.
const TKClass_KolvexConfigSpecialFunctions* specialFunctions()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->ConfigSpecialFunctions() : nullptr;
}

// The database hands out its type definitions through a more general type. The cast gives null for
// any other implementation, and callers then treat type-dependent commands as not available.
const TKClass_ObjectTypeDefinitions* databaseTypes(const TPJO_Database* Database)
{
    return Database ? dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&Database->DatabaseOTD()) : nullptr;
}

// The name of the query the customer's SEP3 import belongs to.
const QString kSEP3ImportQuery = QStringLiteral("Altlastenaufschluss (2.Fassung)");
// Handed to the node factories explicitly, so that they do not derive the image of a system query
// from its temporary definition.
constexpr qint32 kSystemQueryImage = 235;
constexpr qint32 kSystemMesQueryImage = 236;

// Adds the row's command; the graphics, portal and map rows have their own forms.
void addCommand(TKOM_Elementar& Node, const TCommandRow& Row)
{
    switch (Row.Condition) {
    case cc_Graphics:
        Node.AddGraphicMethod();
        return;
    case cc_WebPortal:
        Node.AddWebPortalMethods();
        return;
    case cc_WebMap: {
        const TKolvexMethods* methods = KOMRunningMethods();
        // While the map window is open, the same entry carries the rebuild command, so the open
        // window is renewed instead of a second one being requested. Image and caption stay the
        // same.
        const bool open = methods && methods->HasMethodForm(CWT_GoogleMapDisplay);
        Node.AddIconMethod(open ? CWT_RebuildGoogleMapDisplay : CWT_GoogleMapDisplay, Row.Image, Row.Caption, -1);
        return;
    }
    case cc_Popup:
        // The method pointer may be null, so it is tested before the name is changed. Only the
        // properties command gets the three dots appended.
        if (TK3_Method* method = Node.AddPopupMethod(Row.Ident, Row.Caption); method && Row.Ident == CWT_LocViewProp)
            method->MethodName += QStringLiteral("...");
        return;
    default:
        Node.AddIconMethod(Row.Ident, Row.Image, Row.Caption, -1);
        return;
    }
}

} // namespace
} // namespace TKOMDB_Objects_impl

// ---------------------------------------------------------------------------------------------
// TKOMDB_Objects

QString TKOMDB_Objects::UserClassName() const
{
    return MessageText(TKOMDB_Objects_impl::kMsgObjects);
}

// Gives query templates the project they are bound to: the project id when a project node lies
// above, otherwise an empty string.
QString TKOMDB_Objects::GetQueryTemplateObjectID() const
{
    const TKOM_Elementar* project = GetProjektKnoten();
    return project ? project->PRJ_ID() : QString();
}

// Fills the node in one of two ways, depending on whether a project node lies above. The
// definitions stay in their list, since addQuery passes no ownership; the nodes only point at
// them.
void TKOMDB_Objects::TreeViewUI_AddChildsOnExpand()
{
    using namespace TKOMDB_Objects_impl;
    TPJO_Database* database = GetDatabase();
    if (!database)
        return;
    const auto addQuery = [this](TPJO_PrjDefObj* definition) {
        return InsertChildNode(createQueryNode(*this, definition, false, -1));
    };
    const TKQ_QueryResultTypes objects = KQQueryResultTypeBit(kqqrt_loc);
    if (!GetProjektKnoten()) {
        // A one-table-set database without project: its system queries, its own definitions.
        AddSystemQueriesNodes(*this, kqqn_DatabaseQueries, objects, QString());
        TPJO_PrjDefs& definitions = database->DatabaseDEF();
        for (qsizetype i = 0; i < definitions.Count(); ++i) {
            TPJO_PrjDefObj* definition = definitions.Item(i);
            // Of the database's own definitions only object queries and groups belong here; other
            // kinds in the same list are passed over, as are empty entries.
            if (definition && definition->IsDBLocQueryOrGroup())
                addQuery(definition);
        }
        return;
    }
    TKClass_DatabaseProject* project = GetProjekt();
    // A project node without a usable project leaves this node without children.
    if (!project)
        return;
    TPJO_PrjDefs& definitions = project->PrjDEF();
    // The generated definitions (each only when its query may be shown), the system queries,
    // then the stored definitions.
    for (const bool generated : {true, false}) {
        // The second pass starts with the system queries, which puts them between the generated
        // and the stored definitions. The order of the children depends on this position inside
        // the loop.
        if (!generated)
            AddSystemQueriesNodes(*this, kqqn_ProjectQueries, objects, QString());
        for (qsizetype i = 0; i < definitions.Count(); ++i) {
            TPJO_PrjDefObj* definition = definitions.Item(i);
            // The comparison lets each definition through in just one of the two passes: Obj_Ident
            // -1 in the first, any other value in the second.
            if (!definition || (definition->Obj_Ident == -1) != generated)
                continue;
            if (!definition->IsLocQuery() && !definition->IsLocGroup())
                continue;
            auto* node = ObjectAs<TKOMDB_ObjectQuery>(addQuery(definition));
            // Through the node, so that the query binds its templates to the project.
            IKolvexObjectQuery* query = node ? node->GetObjectQuery() : nullptr;
            // The check may run the query and count its hits, so the node has to exist before it
            // and is removed again when nothing would be shown. Stored definitions are not checked
            // and stay visible even with no hits. A generated definition whose query is null also
            // keeps its node.
            if (generated && node && query && !node->CheckAddQueryToKOM(query))
                TreeViewUI_RemoveChildNode(node);
        }
    }
}

// False without a project, so an objects node directly below a database offers no command for
// creating an object.
bool TKOMDB_Objects::CanCreateLoc() const
{
    const TKClass_DatabaseProject* project = GetProjekt();
    return project && project->CanAddLocation();
}

// The same rule for importing: the right comes from the project, and without one no import row of
// the table is offered.
bool TKOMDB_Objects::CanImportLoc() const
{
    const TKClass_DatabaseProject* project = GetProjekt();
    return project && project->CanImpLocation();
}

// Finds a query node by object type among the children that exist now; it neither expands the node
// nor loads queries, so an unexpanded node gives null. An empty type asks for the "all objects"
// query. Otherwise case is ignored, so "k1borlog" finds a query for "K1BORLOG", and the first
// match wins.
TKOM_Elementar* TKOMDB_Objects::GetDescLocQuery(const QString& LocDesc) const
{
    using namespace TKOMDB_Objects_impl;
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* node = ObjectAs<TKOMDB_ObjectQuery>(CollectionItemClass(i));
        const IKolvexObjectQuery* query = node ? loadedQuery(node->ThePrjDefObj) : nullptr;
        if (!query)
            continue;
        if (LocDesc.isEmpty() ? isAllObjects(query) : query->GetLocDesc().compare(LocDesc, Qt::CaseInsensitive) == 0)
            return node;
    }
    return nullptr;
}

void TKOMDB_Objects::GetMethodList()
{
    using namespace TKOMDB_Objects_impl;
    const TPJO_Database* database = GetDatabase();
    if (!database)
        return;
    const TKolvexMethods* methods = KOMRunningMethods();
    const TKClass_DatabaseProject* project = GetProjekt();
    // With a project both its right and a writable database are needed; without one only the
    // database decides.
    const bool modifyQueries = (!project || project->CanModifyQuery()) && !database->IsReadOnly();
    const bool groupEditor = methods && methods->HasMethodForm(CWT_BuildLocGroup);
    // The system's object types of the special kinds 1 and 2.
    const TKClass_ObjectTypeDefinitions* system = ObjectTypeDefinitions();
    const qint32 special = system ? system->CountObjectTypes(1, 2) : 0;
    const TKClass_KolvexConfigSpecialFunctions* functions = specialFunctions();
    const bool vosk = functions && functions->NetworkVOSK();
    for (const TCommandRow& row : kObjectsCommands) {
        bool offered = false;
        switch (row.Condition) {
        case cc_CreateLoc:
            offered = CanCreateLoc();
            break;
        case cc_ModifyQueries:
            offered = modifyQueries;
            break;
        case cc_ModifyQueriesNoGroupEditor:
            // While the group editor is open, no second group can be started from here.
            offered = modifyQueries && !groupEditor;
            break;
        case cc_ImportSpecial:
            offered = CanImportLoc() && special > 0;
            break;
        case cc_ImportPDA:
            // The row is offered for either of two reasons, the customer setting or the presence
            // of special object types, but the import right is needed in both cases.
            offered = CanImportLoc() && (vosk || special > 0);
            break;
        case cc_Import:
            offered = CanImportLoc();
            break;
        case cc_LayerQueries:
            offered = database->HasKLQTabs &&
                      (project ? project->CanModifyQuery() : !database->IsReadOnly());
            break;
        case cc_Popup:
            offered = true;
            break;
        default:
            break;
        }
        if (offered)
            addCommand(*this, row);
    }
}

// ---------------------------------------------------------------------------------------------
// TKOMDB_ObjectQuery

void TKOMDB_ObjectQuery::FreeRuntimeFields()
{
    // The member is cleared before the definition is deleted, so the node no longer points at it
    // while its destructor runs. The local owner deletes the definition, and with it the query
    // held in Obj_TKData, before the base class releases its own fields.
    TPJO_PrjDefObj* definition = ThePrjDefObj;
    ThePrjDefObj = nullptr;
    // A definition of a list is never touched here: the list may be freed already.
    if (definition && FOwnsDefinition)
        TKOwned<TPJO_PrjDefObj> owned(definition);
    FOwnsDefinition = false;
    TKOM_Elementar::FreeRuntimeFields();
}

// An "all objects" query shows a program message instead of its stored name. That is only known
// once the query is loaded; until then the name of the definition appears.
QString TKOMDB_ObjectQuery::UserClassName() const
{
    using namespace TKOMDB_Objects_impl;
    if (!ThePrjDefObj)
        return QString();
    if (isAllObjects(loadedQuery(ThePrjDefObj)))
        return MessageText(kMsgAllObjects);
    return ThePrjDefObj->Obj_Name;
}

// Empty until the query has run, because asking for a hint must not start it. With 12 hits the
// text is "12", a blank and message 2330.
QString TKOMDB_ObjectQuery::GetHint()
{
    const IKolvexObjectQuery* query = TKOMDB_Objects_impl::loadedQuery(ThePrjDefObj);
    if (!query || !query->IsExecuted())
        return QString();
    return QString::number(query->ObjectCount()) + u' ' + MessageText(TKOMDB_Objects_impl::kMsgObjects);
}

// The stored result would otherwise count as current, and the expansion that follows would show
// the old hits again. A query that is not loaded needs no mark.
void TKOMDB_ObjectQuery::BeforeRefresh()
{
    if (IKolvexObjectQuery* query = ObjectQueryOf(ThePrjDefObj ? ThePrjDefObj->Obj_TKData.get() : nullptr))
        query->SetExecuted(false);
}

// The query itself decides which commands are hidden on its node; an unloaded query hides none.
// Object nodes ask a different question, IsHiddenResultObjectsMethod.
bool TKOMDB_ObjectQuery::IsHiddenQueryMethod(qint32 MethodVUID)
{
    const IKolvexObjectQuery* query = TKOMDB_Objects_impl::loadedQuery(ThePrjDefObj);
    return query && query->IsHiddenQueryMethod(MethodVUID);
}

void TKOMDB_ObjectQuery::GetMethodList()
{
    TPJO_Database* database = GetDatabase();
    if (!database || !ThePrjDefObj)
        return;
    const TPJO_PrjDefObj& definition = *ThePrjDefObj;
    const bool group = definition.IsLocGroup();
    // 1. The query.
    IKolvexObjectQuery* query = nullptr;
    // Loading can raise, for example on a damaged definition. The node then offers nothing but the
    // matching delete command, so the user can still get rid of the entry.
    try {
        query = ObjectQueryNeeded();
    } catch (...) {
        // Commands collected before the failure are dropped, since they would need a query that
        // cannot be loaded.
        if (TKolvexMethods* methods = KOMRunningMethods())
            methods->MethodList.Clear();
        if (CanModifyQuery()) {
            if (group)
                AddIconMethod(CWT_DelLocGroup, 15, 2351, -1);
            else
                AddIconMethod(CWT_DelLocQuery, 13, 2342, -1);
        }
        // Has to be called inside the catch block, where the exception being handled is still
        // available.
        HandleCurrentException(nullptr);
        return;
    }
    if (!query)
        return;
    // 2. The rights.
    TKolvexMethods* methods = KOMRunningMethods();
    const TKClass_DatabaseProject* project = GetProjekt();
    // Either a read-only project or a read-only database is enough to withdraw the writing
    // commands.
    const bool readOnly = (project && project->IsReadOnly()) || database->IsReadOnly();
    const bool mayAdd = project && project->CanAddLocation();
    const bool groupEditor = methods && methods->HasMethodForm(CWT_BuildLocGroup);
    const bool stored = definition.Obj_Ident != -1;
    // Used for single queries only; a group is duplicated with CWT_DuplQG wherever it lies.
    const TMethodIdent duplicate = IsInProjektOfOneTableSetDB() ? CWT_DuplQGProjekt : CWT_DuplQG;
    // A group may have no parameters of its own while its single queries ask for some, so both are
    // looked at.
    const bool params = query->HasParams() || query->SingleQueriesAskForParams();
    const TKClass_KolvexConfigSpecialFunctions* functions = TKOMDB_Objects_impl::specialFunctions();
    // 3. The commands, in the order of the list.
    if (methods && methods->ObjectGroup_CanAddToGroup(this))
        AddIconMethod(CWT_AddToLocGroup, 11, 2340, -1);
    if (methods && methods->AddToProject_CanAdd(this))
        AddIconMethod(CWT_ProjectAddObjF, 20, 2393, -1);
    if (KOMCustomerMethodOffered(CWT_ProjectBuildMIRT, *this))
        AddIconMethod(CWT_ProjectBuildMIRT, 10, 3483, -1);
    if (stored && group) {
        if (!groupEditor && CanModifyQuery())
            AddIconMethod(CWT_BuildLocGroup, 10, 2337, -1);
        // Duplicate and delete disappear while the group editor is working on this very node,
        // since the editor still refers to it. An editor that is open for another group does not
        // hide them.
        if (!(methods && methods->MethodHandleKOMClass(CWT_BuildLocGroup, this))) {
            if (CanDuplicateQuery())
                AddIconMethod(CWT_DuplQG, 45, 2538, -1);
            if (CanModifyQuery())
                AddIconMethod(CWT_DelLocGroup, 15, 2351, -1);
        }
    } else if (stored) {
        if (CanModifyQuery())
            AddIconMethod(CWT_BuildLocQuery, 8, 2317, -1);
        if (params)
            AddIconMethod(CWT_NewQParams, 43, 2514, -1);
        if (CanDuplicateQuery())
            AddIconMethod(duplicate, 44, 2537, -1);
        if (CanModifyQuery())
            AddIconMethod(CWT_DelLocQuery, 13, 2342, -1);
    } else if (definition.Obj_Config) {
        if (params)
            AddIconMethod(CWT_NewQParams, 43, 2514, -1);
        // Generated definitions with Obj_Config can be edited only when system editing is switched
        // on, and a delete command is not offered for them. Generated definitions without
        // Obj_Config get none of these commands.
        const TKClass_KolvexConfig* config = ProgramConfig();
        if (config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit())
            AddIconMethod(CWT_BuildLocQuery, 8, 2317, -1);
        if (CanDuplicateQuery())
            AddIconMethod(duplicate, 44, 2537, -1);
    }
    // A query bound to one object type creates objects through its own command; without a type the
    // general creation command is used. Both need the project's right and the consent of the
    // query.
    if (mayAdd && query->CanCreateLoc())
        AddIconMethod(query->GetLocDesc().isEmpty() ? CWT_CreateLoc : CWT_CreateLocFunc, 7, 2318, -1);
    AddGraphicMethod();
    AddWebPortalMethods();
    if (CanFormPrint())
        AddIconMethod(CWT_PrnSVZ, 24, 2391, -1);
    const bool mapOpen = methods && methods->HasMethodForm(CWT_GoogleMapDisplay);
    AddIconMethod(mapOpen ? CWT_RebuildGoogleMapDisplay : CWT_GoogleMapDisplay, 74, 4905, -1);
    if (methods && methods->CrossSection_CanShowMethod())
        AddIconMethod(CWT_StartSchnitt, 18, 2382, -1);
    if (!(methods && methods->HasMethodForm(CWT_Lageplan)))
        AddIconMethod(CWT_StartLageplan, 21, 2397, -1);
    if (!readOnly)
        AddIconMethod(CWT_CalcSyn, 46, 2542, -1);
    AddIconMethod(CWT_SendData, 56, 5359, -1);
    if (!readOnly)
        AddIconMethod(CWT_ImportGeneralData, 121, 4143, -1);
    AddIconMethod(CWT_ImportMeasurementData, 128, 6125, -1);
    AddIconMethod(CWT_DocumentImport, 132, 8324, -1);
    AddIconMethod(CWT_XMLExport, 102, 5703, -1);
    if (const IKolvexObjectTypeDefinitions* types = GetNodeDatabaseOTD(); types && types->HasObjectType(QStringLiteral("K1BORLOG")))
        AddIconMethod(CWT_ExportAGS, 42, 5416, -1);
    const TKClass_ObjectTypeDefinitions* types = TKOMDB_Objects_impl::databaseTypes(database);
    if (query->CanSEPExport() && types && types->CountObjectTypes(1) > 0)
        AddIconMethod(CWT_ExportSEP, 17, 2374, -1);
    if (query->CanLocTypeExport(QStringLiteral("KABLOKAT")))
        AddIconMethod(CWT_KABExport, 101, 7716, -1);
    // The exact name of the query is the key here: a query that is renamed, even only in upper or
    // lower case, no longer offers this import.
    if (functions && functions->NetworkCalvores() && query->QueryName() == TKOMDB_Objects_impl::kSEP3ImportQuery)
        AddIconMethod(CWT_SEP3Import, 108, 7776, -1);
    if (functions && functions->NetworkLKORL())
        AddIconMethod(CWT_VorexConnect, 106, 7753, -1);
    // Reuses the customer rows of the object table, so a customer row added there also appears on
    // query nodes as soon as KOMCustomerMethodOffered accepts this node. The other rows are
    // skipped, because their conditions concern a single object.
    for (const TKOMDB_Objects_impl::TCommandRow& row : TKOMDB_Objects_impl::kObjectCommands) {
        if (row.Condition == TKOMDB_Objects_impl::cc_Customer && KOMCustomerMethodOffered(row.Ident, *this))
            AddIconMethod(row.Ident, row.Image, row.Caption, -1);
    }
    if (KOMCustomerMethodOffered(CWT_GRASK_Sep3Convert, *this))
        AddIconMethod(CWT_GRASK_Sep3Convert, 120, 6017, -1);
    // Deleting all hits needs the right of the database and, where there is one, of the project.
    // It is withheld while the group editor is open.
    if (!groupEditor && database->CanDeleteLoc() && !database->LocCreatePRAD() &&
        (!project || project->CanDelLocation()))
        AddIconMethod(CWT_DeleteAllLocs, 9, 2448, -1);
    if (KOMCustomerMethodOffered(CWT_ProjectDeleteMIRT, *this))
        AddIconMethod(CWT_ProjectDeleteMIRT, 4, 2321, -1);
    AddPopupMethod(CWT_Refresh, 2378);
    if (group)
        AddPopupMethod(CWT_RefreshKONames, 4626);
}

// Runs the query, has the marks of all hits checked where wanted, then adds the nodes. The marks
// come before the nodes because the image and the expand button of an object node can depend on
// them.
void TKOMDB_ObjectQuery::TreeViewUI_AddChildsOnExpand()
{
    using namespace TKOMDB_Objects_impl;
    // 1. The query, run.
    TPJO_Database* database = GetDatabase();
    if (!database)
        return;
    IKolvexObjectQuery* query = ExecutedObjectQueryNeeded();
    if (!query)
        return;
    // 2. Children and details of the hits.
    const bool allowChilds = query->KOMAllowChildren();
    // A bit set of the checks to run; 0 means none. A bit is set only when the query allows checks
    // and the database wants that mark shown, so databases that show neither save the extra
    // reading.
    TKQCheckDetails details = 0;
    if (query->KOMCheckDetails()) {
        if (database->DOCUMENTS_ShowDocumentsOnNode(adcn_Location))
            details |= KQCheckDetailBit(chkd_adc);
        if (database->DetailsInObjectManager())
            details |= KQCheckDetailBit(chkd_mes);
    }
    // Asked once for the whole result, as the answer depends on the database and not on the single
    // hit; each node then gets a copy.
    const bool nodeQueries = KolvexSystemQueries().HasNodeQueries(kqqn_Location, *database);
    // 3. The progress window for many hits or with details.
    const qint32 hits = query->ObjectCount();
    // With 1000 records the window appears, with 999 it does not, unless details are checked: then
    // even 5 hits bring it up, since reading the marks can take time by itself.
    const bool progress = query->RecCnt() >= kProgressHits || details != 0;
    IKolvexInteraction& interaction = KolvexInteraction();
    // Declared outside the condition so that the window stays open until the method returns. It is
    // destroyed after endUpdate, which is declared later, so the tree's bracket closes first.
    std::unique_ptr<TKActionScope> action;
    if (progress) {
        action = std::make_unique<TKActionScope>(MessageText(kMsgInsertObject), query->RecCnt() + 1,
                                                 kdaOpt_AllowCancel);
        interaction.SetActionTxt(MessageText(kMsgInsertObject) + QStringLiteral(" ( ") + MessageText(kMsgHits) +
                                 u':' + u' ' + QString::number(hits) + QStringLiteral(" )"));
    }
    // 4. The details of all hits in one pass, read in batches.
    if (details != 0)
        query->CheckAllObjectDetailData(*database, details);
    // 5. One node per hit, in one update bracket of the tree.
    TreeViewUI_BeginUpdate();
    // Closes the update bracket on every way out, including a cancel in the loop and an exception
    // while a node is made. A bracket left open would keep the tree from being updated.
    struct EndUpdate {
        TKOM_Elementar& Node;
        ~EndUpdate() { Node.TreeViewUI_EndUpdate(); }
    } endUpdate{*this};
    for (qint32 i = 0; i < hits; ++i) {
        TKClass_KQResultObject* hit = query->ObjectAt(i);
        if (!hit)
            continue;
        if (progress) {
            interaction.SetActionTxtInc(hit->VisName());
            // Cancelling ends the loop but keeps the nodes already added. The query itself has run
            // completely, so its hit count can be larger than the number of children.
            if (interaction.ActionCancelled())
                break;
        }
        AddKOMDB_Object(query, hit, allowChilds, nodeQueries);
    }
}

// Makes the node of one hit and returns it inserted. Query and hit are only pointed at and remain
// the property of the query's result. All fields are set before the insertion, because name, image
// and expand button are computed from them.
TKOMDB_Object* TKOMDB_ObjectQuery::AddKOMDB_Object(IKolvexObjectQuery* Query, TKClass_KQResultObject* KQResultObject,
                                                   bool AllowOpenChildNodes, bool HasNodeQueries)
{
    TKOwned<TKOMDB_Object> node = TK_Kolvex::CreateChild<TKOMDB_Object>(this);
    node->PKQ_TKQuery = Query;
    node->PKQ_TKObject = KQResultObject;
    node->PrivPRJID = KQResultObject->GetPRJID();
    try {
        // Reading the number can raise. The hit then still gets its node, with 0 as its object
        // number, instead of ending the whole expansion.
        node->PrivLOCID = qint16(KQResultObject->GetLocationID());
    } catch (...) {
        node->PrivLOCID = 0;
    }
    node->AllowChilds = AllowOpenChildNodes;
    node->HasNodeQueries = HasNodeQueries;
    return static_cast<TKOMDB_Object*>(InsertChildNode(TKOwned<TKOM_Elementar>(node.release())));
}

// Searches only the object nodes already present, comparing project id and object number exactly.
// An unexpanded node therefore gives null, as does a hit left out by a cancelled expansion.
TKOMDB_Object* TKOMDB_ObjectQuery::GetLocationNode(const QString& APrjID, qint32 ALocID) const
{
    if (!TKOMDB_Objects_impl::loadedQuery(ThePrjDefObj))
        return nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* node = ObjectAs<TKOMDB_Object>(CollectionItemClass(i));
        if (node && node->PRJ_ID() == APrjID && node->LOC_ID() == ALocID)
            return node;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// TKOMDB_Object

void TKOMDB_Object::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    // Only the starting value: GetMethodList switches to the graphics command once the object's
    // type is known to be one of two special ones.
    DefaultMethod = CWT_BASEditor;
}

QString TKOMDB_Object::UserClassName() const
{
    return PKQ_TKObject ? PKQ_TKObject->VisName() : QString();
}

// The hit chooses its own image, which can change after its details were checked; 232 stands in
// for a node without a hit.
qint32 TKOMDB_Object::ClassImageIndex() const
{
    return PKQ_TKObject ? PKQ_TKObject->GetKOMImageIndex() : 232;
}

// AllowChilds, taken from the query, comes first: without it neither node queries nor documents
// give the node an expand button.
bool TKOMDB_Object::NodeHasChildren() const
{
    return AllowChilds && (HasNodeQueries || HasADC());
}

// An object has no definition of its own, so it answers with that of the query node above it, or
// null when there is none.
TPJO_PrjDefObj* TKOMDB_Object::GetObjectPrjDef() const
{
    const TKOM_Elementar* query = GetKnotenOfKind(komnk_ObjectQuery);
    return query ? query->GetObjectPrjDef() : nullptr;
}

QString TKOMDB_Object::GetQueryTemplateObjectID() const
{
    return PKQ_TKObject ? PKQ_TKObject->ObjectIdent() : QString();
}

bool TKOMDB_Object::IsHiddenQueryMethod(qint32 MethodVUID)
{
    return PKQ_TKQuery && PKQ_TKQuery->IsHiddenResultObjectsMethod(MethodVUID);
}

void TKOMDB_Object::GetMethodList()
{
    using namespace TKOMDB_Objects_impl;
    TPJO_Database* database = GetDatabase();
    if (!database)
        return;
    // The type must be read before LocReg_LTDesc is used; both the default command and the
    // laboratory rows depend on it.
    LOCREGInfoNeeded();
    const QString type = LocReg_LTDesc;
    if (type.compare(QStringLiteral("WRUISAG"), Qt::CaseInsensitive) == 0 ||
        type.compare(QStringLiteral("WRUISPV"), Qt::CaseInsensitive) == 0)
        DefaultMethod = CWT_GrfMain;
    TKolvexMethods* methods = KOMRunningMethods();
    const TKClass_DatabaseProject* project = GetProjekt();
    const TKClass_KolvexConfigSpecialFunctions* functions = specialFunctions();
    const bool groupEditor = methods && methods->HasMethodForm(CWT_BuildLocGroup);
    const bool addObjectsWindow = methods && methods->HasMethodForm(CWT_ProjectAddObj);
    const bool labOrder = type.compare(QStringLiteral("LABORDER"), Qt::CaseInsensitive) == 0 ||
                          type.compare(QStringLiteral("BSALOKAT"), Qt::CaseInsensitive) == 0;
    for (const TCommandRow& row : kObjectCommands) {
        bool offered = false;
        switch (row.Condition) {
        // These rows need no right of their own. What the graphics, portal and map rows finally
        // add is decided in addCommand or in the methods it calls.
        case cc_Always:
        case cc_Graphics:
        case cc_WebPortal:
        case cc_WebMap:
        case cc_Popup:
            offered = true;
            break;
        case cc_AddToGroup:
            offered = methods && methods->ObjectGroup_CanAddToGroup(this);
            break;
        case cc_AddToProject:
            offered = methods && methods->AddToProject_CanAdd(this);
            break;
        // Exactly one of the two row pairs is offered. Both start the same two editors and differ
        // only in their captions, so the menu already shows whether the data can be changed.
        case cc_DataReadOnly:
            offered = database->LocDataReadOnly();
            break;
        case cc_DataWritable:
            offered = !database->LocDataReadOnly();
            break;
        case cc_Documents:
            offered = database->DOCUMENTS_AllowOnNode(adcn_Location);
            break;
        case cc_DocumentManager:
            offered = database->DOCUMENTS_OfferManagerOnNode(adcn_Location);
            break;
        case cc_Customer:
            offered = KOMCustomerMethodOffered(row.Ident, *this);
            break;
        // The print right is known to the query node, so the object asks the one above it; an
        // object outside a query node offers no form printing.
        case cc_FormPrint: {
            const auto* queryNode = ObjectAs<TKOMDB_ObjectQuery>(GetKnotenOfKind(komnk_ObjectQuery));
            offered = queryNode && queryNode->CanFormPrint();
            break;
        }
        case cc_LabOrder:
            offered = labOrder && IsUserMethod(row.Ident);
            break;
        case cc_LabICP:
            offered = labOrder && functions && functions->LaborSolution();
            break;
        case cc_Duplicate:
            offered = CanDuplicateLoc() && database->CanDupLoc() && (!project || project->CanAddLocation());
            break;
        // Withheld while the group editor or the window for adding objects is open, in addition to
        // the rights of database and project.
        case cc_Delete:
            offered = !groupEditor && !addObjectsWindow && database->CanDeleteLoc() &&
                      (!project || project->CanDelLocation());
            break;
        default:
            break;
        }
        if (offered)
            addCommand(*this, row);
    }
}

// Tells whether a measurement-point id means this object itself and not a point below it. Project
// id, object number and level sit at fixed places: for project "PRJ001" and object 42,
// "PRJ0010042xxx000" matches, while the same id ending in "002" has level 2 and does not. An id
// cut off after the number also matches, as a missing level reads as 0.
bool TKOMDB_Object::IsADCINVID(const QString& INVID) const
{
    const qint32 level = INVID.mid(13, 3).toInt();   // no number reads as 0
    bool isNumber = false;
    const qint32 number = INVID.mid(6, 4).toInt(&isNumber);
    return level == 0 && INVID.left(6) == PrivPRJID && isNumber && number == PrivLOCID;
}

// ---------------------------------------------------------------------------------------------
// TKOMDB_ObjectQuery: links, maps, editors, lists

void TKOMDB_ObjectQuery::AfterRefresh()
{
    // Counterpart of BeforeRefresh: methods that were running on this node are connected to it
    // again after the children were rebuilt.
    if (TKolvexMethods* methods = KOMRunningMethods())
        methods->ReConnectNode(this);
}

// The query keeps two kinds of layout lists: false asks for the one of the query node, true, used
// by the object nodes, for the one of its hits.
TKClass_FavouredLayouts* TKOMDB_ObjectQuery::GetFavouredLayouts()
{
    const IKolvexObjectQuery* query = TKOMDB_Objects_impl::loadedQuery(ThePrjDefObj);
    return NonEmptyFavouredLayouts(query ? query->GetFavouredQueryLayouts(false) : nullptr);
}

TKClass_FavouredURLs* TKOMDB_ObjectQuery::GetFavouredURLs()
{
    const IKolvexObjectQuery* query = TKOMDB_Objects_impl::loadedQuery(ThePrjDefObj);
    const TKClass_FavouredQueryURLs* links = query ? query->GetFavouredQueryURLs() : nullptr;
    TKClass_FavouredURLs* list = links ? links->QueryURLs() : nullptr;
    // An empty list is reported as null, so that a caller needs only one test to know whether
    // there are links.
    return list && list->Count() > 0 ? list : nullptr;
}

QString TKOMDB_ObjectQuery::GetGoogleMapsHtml(bool& ShowMessageOnly, TStringList* ATempFileList)
{
    IKolvexObjectQuery* query = ObjectQueryOf(ThePrjDefObj ? ThePrjDefObj->Obj_TKData.get() : nullptr);
    if (!query)
        return QString();
    // The map is drawn from the hits, so the query is run first if necessary. An unloaded query is
    // not loaded here; it gives an empty text and leaves ShowMessageOnly unchanged.
    ExecutedObjectQuery(query);
    return query->GetGoogleMapsHtml(ShowMessageOnly, ATempFileList);
}

// The first hit stands for the whole result. Without an executed query or without hits the
// information is left as it came.
void TKOMDB_ObjectQuery::DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* DataEditNodeInfo)
{
    IKolvexObjectQuery* query = ObjectQueryOf(ThePrjDefObj ? ThePrjDefObj->Obj_TKData.get() : nullptr);
    if (query && query->IsExecuted() && query->ObjectCount() > 0)
        DataEdit_GetResultObjectNodeInfo(query, query->ObjectAt(0), DataEditNodeInfo);
}

void TKOMDB_ObjectQuery::MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, const QString& SampleTableDesc,
                                              TStringList& INVIDNames)
{
    Q_UNUSED(MESEditInvType);
    if (!GetDatabase())
        return;
    // The list is built from the child nodes, so an empty node is expanded first, which runs the
    // query. The flag is only required by the call and its value is not used.
    if (Count() == 0) {
        bool allowed = false;
        ExpandingEvent(allowed);
    }
    const TKClass_ObjectTypeDefinitions* types = TKOMDB_Objects_impl::databaseTypes(GetDatabase());
    if (!types)
        return;
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* object = ObjectAs<TKOMDB_Object>(CollectionItemClass(i));
        if (!object)
            continue;
        object->LOCREGInfoNeeded();
        // Only objects whose type has the wanted sample table are listed. Each line holds the
        // object's id, a TAB and its visible name, so the receiver can split it at the TAB.
        if (types->TableStructureByDescriptorExt(SampleTableDesc, object->LocReg_LTDesc))
            INVIDNames.Add(object->GetQueryTemplateObjectID() + u'\t' + object->UserClassName());
    }
}

bool TKOMDB_ObjectQuery::CanFormPrint() const
{
    const TKClass_ObjectTypeDefinitions* types = TKOMDB_Objects_impl::databaseTypes(GetDatabase());
    return types && types->HasDIN4022PrintTableNames(QString());
}

// Appends the hits of an executed query and returns the list index of the wanted object, or -1
// when it is absent or the query has not run. Each entry carries a plain pointer to its hit, so
// the list must not be used after the query's result is gone.
qint32 TKOMDB_ObjectQuery::FillListBox(TStringList& Items, const QString& SelPrjID, qint32 SelLocationID) const
{
    const IKolvexObjectQuery* query = TKOMDB_Objects_impl::loadedQuery(ThePrjDefObj);
    if (!query || !query->IsExecuted() || query->ObjectCount() == 0)
        return -1;
    qint32 selected = -1;
    for (qint32 i = 0; i < query->ObjectCount(); ++i) {
        TKClass_KQResultObject* hit = query->ObjectAt(i);
        if (!hit)
            continue;
        const qsizetype index = Items.AddObject(hit->VisName(), hit);
        bool number = false;
        // The object number is the four characters after the six of the project id: "PRJ0010042"
        // gives 42. The project is compared as well, because a result can span projects whose
        // object numbers repeat.
        const qint32 locID = hit->ObjectIdent().mid(6, 4).toInt(&number);
        if (number && hit->GetPRJID() == SelPrjID && locID == SelLocationID)
            selected = qint32(index);
    }
    return selected;
}

// True means that the query may be shown. Only a query that demands hits and has no parameters is
// run for this; one with parameters would need input from the user just to build the tree. Such a
// run is not lost, since the result stays in the query for its later expansion.
bool TKOM_Elementar::CheckAddQueryToKOM(IKolvexObjectQuery* KQQuery)
{
    if (!KQQuery || !KQQuery->SysExecuteNotEmpty() || KQQuery->HasParams())
        return true;
    ExecutedObjectQuery(KQQuery);
    return KQQuery->ObjectCount() > 0;
}

// ---------------------------------------------------------------------------------------------
// TKOMDB_Object: children, documents, editors

void TKOMDB_Object::TreeViewUI_AddChildsOnExpand()
{
    TPJO_Database* database = GetDatabase();
    if (database && KolvexSystemQueries().HasNodeQueries(kqqn_Location, *database)) {
        LOCREGInfoNeeded();
        // The object's type is passed as the condition, so only system queries that suit this type
        // are added, both for objects and for measurement points.
        AddSystemQueriesNodes(*this, kqqn_Location,
                              KQQueryResultTypeBit(kqqrt_loc) | KQQueryResultTypeBit(kqqrt_mes), LocReg_LTDesc);
    }
    const TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    // The entry is empty as long as the documents nodes are not installed; the object then shows
    // its system queries alone.
    if (!kinds.AddDocumentsNode)
        return;
    kinds.AddDocumentsNode(*this);
    TKOMDB_Documents* documents = KOMGetDocumentsNode(*this);
    // When documents are the only child, they are opened at once to save the user a click. The
    // returned node can be the object itself, which must not be expanded from within its own
    // expansion.
    if (documents && documents != static_cast<TK_Kolvex*>(this) && Count() == 1)
        documents->TreeViewUI_ExpandNode(false);
}

TKClass_FavouredLayouts* TKOMDB_Object::GetFavouredLayouts()
{
    return NonEmptyFavouredLayouts(PKQ_TKQuery ? PKQ_TKQuery->GetFavouredQueryLayouts(true) : nullptr);
}

TKClass_FavouredURLs* TKOMDB_Object::GetFavouredURLs()
{
    const TKClass_FavouredQueryURLs* links = PKQ_TKQuery ? PKQ_TKQuery->GetFavouredQueryURLs() : nullptr;
    TKClass_FavouredURLs* list = links ? links->ResultURLs() : nullptr;
    return list && list->Count() > 0 ? list : nullptr;
}

// The map of a single hit comes from the query that found it; a node without query or hit falls
// back on the general answer.
QString TKOMDB_Object::GetGoogleMapsHtml(bool& ShowMessageOnly, TStringList* ATempFileList)
{
    if (!PKQ_TKQuery || !PKQ_TKObject)
        return TKOM_Elementar::GetGoogleMapsHtml(ShowMessageOnly, ATempFileList);
    return PKQ_TKQuery->GetSingleObjectHTMLForGoogleMap(*PKQ_TKObject, ShowMessageOnly, ATempFileList);
}

TK_Kolvex* TKOMDB_Object::ProjektNeeded() const
{
    return PKQ_TKQuery && PKQ_TKObject ? PKQ_TKQuery->ProjektNeeded(*PKQ_TKObject) : nullptr;
}

// Renews one mark for this hit alone, whereas the expansion of the query node checks all hits in
// one pass.
void TKOMDB_Object::CheckObjectDetailData(TKQCheckDetail Chk)
{
    if (PKQ_TKQuery && PKQ_TKObject)
        PKQ_TKQuery->CheckObjectDetailData(*PKQ_TKObject, KQCheckDetailBit(Chk));
}

bool TKOMDB_Object::GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY, TPJO_Database*& Database,
                                   TADC_TreeEntryType& LinkObjType)
{
    // The base class fills the outputs first and its result is ignored. They are replaced only
    // when project and type are known, so on false they hold what the base class left.
    TKOM_Elementar::GetADCLinkInfo(PRJID, INVID, READONLY, Database, LinkObjType);
    TPJO_Database* database = GetDatabase();
    auto* project = database ? ObjectAs<TKClass_DatabaseProject>(ProjektNeeded()) : nullptr;
    if (!project)
        return false;
    LOCREGInfoNeeded();
    if (LocReg_LTDesc.isEmpty())
        return false;
    PRJID = PrivPRJID;
    INVID = LocReg_INVID;
    LinkObjType = AdcTet_Location;
    Database = database;
    // Any one of three sources makes the link read-only: the database, the project, or the lowest
    // bit of the object's options. Options of 5 set it, options of 4 do not.
    READONLY = database->ADCReadOnly() || project->IsReadOnly() || (LocReg_Opt & 1) != 0;
    return true;
}

void TKOMDB_Object::RefreshDocuments()
{
    const TPJO_Database* database = GetDatabase();
    if (!database || !database->DOCUMENTS_ShowDocumentsOnNode(adcn_Location))
        return;
    RefreshDocumentsNode();
    // The mark is renewed before image and expand button, because both are computed from the hit.
    // In the reverse order they would still show the old state.
    CheckObjectDetailData(chkd_adc);
    TreeViewUI_RefreshImage();
    TreeViewUI_SetHasChildren(NodeHasChildren());
}

void TKOMDB_Object::DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* DataEditNodeInfo)
{
    TPJO_Database* database = GetDatabase();
    auto* project = ObjectAs<TKClass_DatabaseProject>(ProjektNeeded());
    if (!DataEditNodeInfo || !database || !project)
        return;
    // Fills the one register record that the project keeps, so it has to be read here and used
    // before another object is read through the same project.
    project->LOCREG_ReadInfoDynamicUnits(PrivLOCID, lrlAll);
    const TPJO_LOCRegInfo& info = project->LOCRegInfo();
    database->MEASUREMENTS_GetInvTypes(info.LocType, *DataEditNodeInfo->GetNodeInvTypes());
    DataEditNodeInfo->SetNodeUnitConversionType(info.UnitConversionType());
    DataEditNodeInfo->SetNodeUnitDestination(info.DstUnitType());
    DataEditNodeInfo->SetObjectType(info.LocType);
    DataEditNodeInfo->SetMesDataReadOnly(project->MesDataReadOnly());
}

void TKOMDB_Object::MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, TStringList& INVIDs,
                                         TStringList& INVIDNames, TK_Kolvex*& Selectors)
{
    // Set before the first return, so the caller receives no leftover pointer when the project is
    // missing.
    Selectors = nullptr;
    auto* project = ObjectAs<TKClass_DatabaseProject>(ProjektNeeded());
    if (!project || !MESEditInvType)
        return;
    project->LOCREG_ReadInfoDynamicUnits(PrivLOCID, lrlAll);
    const TMesPointRegType regType = MESEditInvType->GetInvTypeRegType();
    project->MES_GetInvIDList(regType, MESEditInvType->SampleTypeNumber(), INVIDs);
    // The names are built from the ids just collected, so the id list has to be filled first.
    project->LOCRegInfo().GetNamesListDic(INVIDs, regType, INVIDNames);
}

TKClass_ProjectParams* TKOMDB_Object::GetProjectParams() const
{
    // A result can cover several projects and keeps the parameters for each, so they are looked up
    // by the project id of this hit. Null while there is no result.
    const TKClass_KQResult* result = PKQ_TKQuery ? PKQ_TKQuery->GetQueryResult() : nullptr;
    const TKClass_ProjectList* projects = result ? result->GetProjects() : nullptr;
    return projects ? projects->FindProjectParams(PrivPRJID) : nullptr;
}

QString TKOMDB_Object::INV_ID() const
{
    // The id is read only when first wanted. The cast is needed because that fills fields of a
    // node which is const to the caller.
    auto* self = const_cast<TKOMDB_Object*>(this);
    self->LOCREGInfoNeeded();
    return LocReg_INVID;
}

// ---------------------------------------------------------------------------------------------
// System-query nodes

QString SystemQuerySortKey(const IKolvexObjectQuery& Query)
{
    // The number is padded to ten digits so that comparing text also sorts by number: 9 and 10
    // become "0000000009" and "0000000010", where plain text would put 10 first. The name follows
    // and decides between equal numbers.
    return QStringLiteral("%1").arg(Query.SysExecuteSortNumber(), 10, 10, QLatin1Char('0')) + Query.QueryName();
}

void AddSystemQueriesNodes(TKOM_Elementar& Node, TKQ_QueryParentNodeType ParentNodeType,
                           TKQ_QueryResultTypes ResultTypes, const QString& ACondition)
{
    TPJO_Database* database = Node.GetDatabase();
    if (!database)
        return;
    IKolvexSystemQueries& systemQueries = KolvexSystemQueries();
    QList<std::pair<QString, const IKolvexSystemQuery*>> kept;
    for (qsizetype i = 0; i < systemQueries.SystemQueryCount(); ++i) {
        const IKolvexSystemQuery* systemQuery = systemQueries.SystemQueryAt(i);
        if (!systemQuery)
            continue;
        // A system query that raises while being checked is left out.
        try {
            const IKolvexObjectQuery* query = ObjectQueryOf(systemQuery->GetKQQuery());
            // Replacements for default queries are left out, as they do not appear as entries of
            // their own.
            if (!query || query->ReplaceDefaultKolvexQuery() ||
                !systemQuery->CheckAddQueryToKOM(ParentNodeType, *database, ACondition, ResultTypes))
                continue;
            kept.append({SystemQuerySortKey(*query), systemQuery});
        } catch (...) {
        }
    }
    // Sorted before any node is made, since nodes are inserted in this order. Names differing only
    // in case count as equal, and the stable sort then keeps them in the order of the system-query
    // list.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto& entry : kept)
        AddSystemQueryKnoten(Node, *entry.second);
}

TKOM_Elementar* AddSystemQueryKnoten(TKOM_Elementar& Node, const IKolvexSystemQuery& ASystemQuery)
{
    // Declared outside the try block so that the cleanup below can reach a node that was inserted
    // before something failed.
    TKOM_Elementar* node = nullptr;
    try {
        TK_Kolvex* source = ASystemQuery.GetKQQuery();
        const IKolvexObjectQuery* sourceQuery = ObjectQueryOf(source);
        if (!sourceQuery)
            return nullptr;
        const TKQ_QueryResultType resultType = sourceQuery->GetQueryResultType();
        const TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
        // A measurement query needs the factory installed by the measurement nodes; while it is
        // missing such queries are left out. Other result types have no node at all.
        if ((resultType != kqqrt_loc && resultType != kqqrt_mes) ||
            (resultType == kqqrt_mes && !kinds.CreateMesQueryNode))
            return nullptr;
        TKOwned<TPJO_PrjDefObj> definition(new TPJO_PrjDefObj());
        definition->Obj_Ident = -1;
        definition->Obj_Desc = QStringLiteral("LOCQUERY");
        definition->Obj_Name = sourceQuery->QueryName();
        definition->Obj_EnhDesc = ASystemQuery.FileName();
        // The node works on a copy, so running it or binding it to an object leaves the shared
        // system query unchanged and several nodes can show the same one.
        definition->Obj_TKData.reset(source->CreateCopy().release());
        if (resultType == kqqrt_loc)
            node = Node.InsertChildNode(TKOMDB_Objects_impl::createQueryNode(
                Node, definition.release(), true, TKOMDB_Objects_impl::kSystemQueryImage));
        else
            node = Node.InsertChildNode(kinds.CreateMesQueryNode(Node, definition.release(), true,
                                                                 TKOMDB_Objects_impl::kSystemMesQueryImage));
        // The query is fetched through the inserted node, so that its templates are bound to the
        // place in the tree before the check may run it. Only then is it known whether the node
        // may stay.
        if (node && node->CheckAddQueryToKOM(node->ObjectQueryNeeded()))
            return node;
    } catch (...) {
    }
    // Reached both after a refused check and after an exception. The error is not shown, so one
    // failing system query does not stop the others from being added.
    if (node)
        Node.TreeViewUI_RemoveChildNode(node);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Installation

void InstallKOMDBObjectNodes()
{
    // Fills the shared table through which other nodes create and search object nodes without
    // knowing their classes. Until this has run, the four entries set here cannot be called.
    TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    kinds.CreateObjectsNode = [](TKOM_Elementar& Parent) -> TKOwned<TKOM_Elementar> {
        return TKOwned<TKOM_Elementar>(TK_Kolvex::CreateChild<TKOMDB_Objects>(&Parent).release());
    };
    kinds.CreateObjectQueryNode = [](TKOM_Elementar& Parent, TPJO_PrjDefObj* Definition, bool OwnsDefinition,
                                     qint32 QueryImage) {
        return TKOMDB_Objects_impl::createQueryNode(Parent, Definition, OwnsDefinition, QueryImage);
    };
    kinds.GetDescLocQuery = [](TKOM_Elementar& ObjectsNode, const QString& ObjectTypeDesc) -> TKOM_Elementar* {
        // The table works with general nodes, so the type is checked here; any node other than an
        // objects node gives null.
        auto* objects = ObjectAs<TKOMDB_Objects>(&ObjectsNode);
        return objects ? objects->GetDescLocQuery(ObjectTypeDesc) : nullptr;
    };
    kinds.AddSystemQueriesNodes = [](TKOM_Elementar& Node, TKQ_QueryParentNodeType NodeType,
                                     TKQ_QueryResultTypes ResultTypes, const QString& ACondition) {
        AddSystemQueriesNodes(Node, NodeType, ResultTypes, ACondition);
    };
}

// Empties just the four entries set by the installation. Entries from other node kinds, such as
// the documents node, stay in place.
void RemoveKOMDBObjectNodes()
{
    TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    kinds.CreateObjectsNode = {};
    kinds.CreateObjectQueryNode = {};
    kinds.GetDescLocQuery = {};
    kinds.AddSystemQueriesNodes = {};
}
