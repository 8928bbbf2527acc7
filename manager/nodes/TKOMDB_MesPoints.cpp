/*
 * Builds the measurement-point branch of the object manager tree: a container node lists query and
 * group definitions, a query node runs its query and lists the hits, and below it stand one node
 * per hit and one per pre-selection. Data flows downwards on expansion, where the query node hands
 * its query and each result object to the point nodes, which read names, ids and images from them.
 * Selection nodes hold little themselves and ask the query node above for definitions and ids.
 * Command lists are rebuilt per node from tables of conditions or, for queries, from the state of
 * the definition. The nodes become available once the install function has entered its factories
 * and hook in the shared child-kinds record, and the remove function undoes that.
 */
#include "manager/nodes/TKOMDB_MesPoints.h"

#include "config/TK_FavouredURL.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TKE_CustomTreeViewHandler.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QStringList>

#include <exception>
#include <functional>
#include <memory>

namespace TKOMDB_MesPoints_impl {
namespace {

constexpr quint16 kMsgMesPoints = 2379;
constexpr quint16 kMsgAddMesPoints = 2409;
// From this many hits on the action window runs.
constexpr qint32 kProgressHits = 1000;
// The image of the query nodes that may export to the contouring program.
constexpr qint32 kConfiguredQueryImage = 236;

// Looks at the query data already attached to the definition and does not ask for it to be loaded.
// A null result therefore covers both a missing definition and one without query data, and callers
// treat the two alike.
const IKolvexObjectQuery* loadedQuery(const TPJO_PrjDefObj* definition)
{
    return definition ? ObjectQueryOf(definition->Obj_TKData.get()) : nullptr;
}

// The image of a measurement-query node by its definition (a default image of -1).
qint32 queryImage(const TPJO_PrjDefObj& definition)
{
    // An identifier of -1 marks a generated definition, and there the configuration flag alone
    // decides. A generated configured query gets 236, a stored system query 224, a stored group
    // without the system flag 193. The 236 is more than a picture: TKOMDB_MesQuery::GetMethodList
    // compares against it to offer an export command.
    if (definition.Obj_Ident == -1)
        return definition.Obj_Config ? kConfiguredQueryImage : 226;
    if (definition.IsMesQuery())
        return definition.Obj_System ? 224 : 90;
    return definition.Obj_System ? 225 : 193;
}

// A measurement-query node of the definition below the parent (not inserted).
TKOwned<TKOM_Elementar> createQueryNode(TKOM_Elementar& Parent, TPJO_PrjDefObj* Definition, bool OwnsDefinition,
                                        qint32 QueryImage)
{
    // Returns the node detached, so the caller decides where it goes: AddMesQueryKnoten inserts it
    // at once, while the installed factory hands it on.
    TKOwned<TKOMDB_MesQuery> node = TK_Kolvex::CreateChild<TKOMDB_MesQuery>(&Parent);
    // Ownership is recorded on the definition itself and never withdrawn here. A definition
    // already marked free is therefore owned by its node even when the caller passes false, as
    // AddMesQueryKnoten does.
    if (OwnsDefinition && Definition)
        Definition->Obj_Free = true;
    node->ThePrjDefObj = Definition;
    node->OwnsPrjDefObj = Definition && Definition->Obj_Free;
    // An explicit image wins over the derived one. With -1 and no definition the image stays -1,
    // because there is nothing to derive it from.
    node->QueryImageIndex = QueryImage == -1 && Definition ? queryImage(*Definition) : QueryImage;
    return TKOwned<TKOM_Elementar>(node.release());
}

// Whether the object manager shows the query node: unless the query is shown only with hits,
// always; otherwise it runs now and must have some.
bool isMesQueryOrGroup(const TPJO_PrjDefObj& Definition)
{
    return Definition.IsMesQuery() || Definition.IsMesGroup();
}

const TKClass_KolvexConfigSpecialFunctions* specialFunctions()
{
    // Null when there is no program configuration, so callers test the result before reading a
    // switch and treat its absence as switched off.
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->ConfigSpecialFunctions() : nullptr;
}

bool systemEdit()
{
    // Each level may be absent, and absence counts as no permission to edit system queries.
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit();
}

// The conditions of the command tables, evaluated in table order.
enum TCommandCondition : quint8 {
    cc_Always,
    cc_AddToGroup,
    cc_DataReadOnly,
    cc_DataWritable,
    cc_PenSample,
    cc_Graphics,
    cc_WebPortal,
    cc_Documents,
    cc_DocumentManager,
    cc_Mulpa,
    cc_Writable,
    cc_LaborSolution,
    cc_ModifyQueries,
    cc_ModifyQueriesNoGroupEditor,
    cc_QueryModifiable,
    cc_Popup,
};

// One command of a table. Rows with cc_Graphics or cc_WebPortal leave the numbers at 0 because
// addCommands does not read them there, and pop-up rows do not use Image.
struct TCommandRow {
    TCommandCondition Condition;
    TMethodIdent Ident;
    qint32 Image;
    quint16 Caption;
};

// The commands of a measurement-point node; the pop-up rows are offered also without database.
constexpr TCommandRow kMesPointCommands[] = {
    {cc_AddToGroup, CWT_AddToLocGroup, 11, 2340},
    {cc_DataReadOnly, CWT_MESEditor, 33, 2441},
    {cc_DataWritable, CWT_MESEditor, 33, 6210},
    {cc_Always, CWT_BASEditor, 25, 2142},
    {cc_PenSample, CWT_PenSampleDescription, 117, 3579},
    {cc_Graphics, CWT_GrfMain, 0, 0},
    {cc_WebPortal, CWT_WebPortalDisplay, 0, 0},
    {cc_DocumentManager, CWT_ADCManager, 88, 2843},
    {cc_Always, CWT_MesExcel, 77, 7480},
    {cc_Mulpa, CWT_MoveMP, 96, 7633},
    {cc_Writable, CWT_MesMultiAdd, 49, 7120},
    {cc_Writable, CWT_ImportMeasurementData, 50, 7125},
    {cc_Always, CWT_MesExport, 51, 7206},
    {cc_Documents, CWT_CheckImportValues, 140, 8566},
    // The caption exists in German only and is shown as stored.
    {cc_LaborSolution, CWT_ImportHPLC, 49, 9143},
    {cc_Popup, CWT_Refresh, 0, 2378},
    {cc_Popup, CWT_Func_CloseQueryNode, 0, 5867},
};

// The commands of the measurement-points node.
constexpr TCommandRow kMesPointsCommands[] = {
    {cc_ModifyQueries, CWT_AddLocQuery, 12, 2341},
    {cc_ModifyQueriesNoGroupEditor, CWT_FuncAddObjectGroup, 14, 2350},
    {cc_Popup, CWT_Refresh, 0, 2378},
};

// The commands of a selection node.
constexpr TCommandRow kMesSelectionCommands[] = {
    {cc_QueryModifiable, CWT_EditSelection, 63, 7228},
    {cc_QueryModifiable, CWT_DuplSelection, 66, 7231},
    {cc_QueryModifiable, CWT_DelSelection, 65, 7230},
    {cc_Always, CWT_MESEditor, 33, 6210},
    {cc_Always, CWT_MesExcel, 77, 7480},
    {cc_Always, CWT_MesExport, 51, 7206},
};

// The rows of the table whose condition holds, in order.
template <std::size_t N, class F>
void addCommands(TKOM_Elementar& Node, const TCommandRow (&Rows)[N], const F& Offered)
{
    // Table order is menu order, so moving a row moves its command. For kMesPointsCommands with
    // modification allowed and a group editor form present, rows one and three are added and the
    // second is skipped.
    for (const TCommandRow& row : Rows) {
        // The predicate is asked anew for each row, so a condition used twice, such as
        // cc_Writable, is evaluated twice and should stay cheap and free of side effects.
        if (!Offered(row.Condition))
            continue;
        switch (row.Condition) {
        case cc_Graphics:
            Node.AddGraphicMethod();
            break;
        case cc_WebPortal:
            Node.AddWebPortalMethods();
            break;
        case cc_Popup:
            Node.AddPopupMethod(row.Ident, row.Caption);
            break;
        default:
            Node.AddIconMethod(row.Ident, row.Image, row.Caption, -1);
            break;
        }
    }
}

// Neither the project above (if any) nor the database's object data are read-only.
bool dataWritable(const TKOM_Elementar& Node, const TPJO_Database& Database)
{
    // A node without a project is judged by the database alone; with a project, either of the two
    // being read-only is enough to withhold the writing commands.
    const TKClass_DatabaseProject* project = Node.GetProjekt();
    return !(project && project->IsReadOnly()) && !Database.LocDataReadOnly();
}

} // namespace
} // namespace TKOMDB_MesPoints_impl

// ---------------------------------------------------------------------------------------------
// Creating query nodes

TKOM_Elementar* TKOM_Elementar::AddMesQueryKnoten(TPJO_PrjDefObj* APrjDef, qint32 DefImage)
{
    // Passes false for ownership, so a definition from a project or database list stays with that
    // list unless it is itself marked free.
    return InsertChildNode(TKOMDB_MesPoints_impl::createQueryNode(*this, APrjDef, false, DefImage));
}

// ---------------------------------------------------------------------------------------------
// TKOMDB_MesPoints

QString TKOMDB_MesPoints::UserClassName() const
{
    return MessageText(TKOMDB_MesPoints_impl::kMsgMesPoints);
}

QString TKOMDB_MesPoints::GetQueryTemplateObjectID() const
{
    // The template object of this container is the project it stands in; outside a project the id
    // is an empty string.
    const TKOM_Elementar* project = GetProjektKnoten();
    return project ? project->PRJ_ID() : QString();
}

// Two layouts are possible. Below a table set the definitions come from the database, after the
// system queries. Otherwise they come from the project in three groups: generated definitions,
// system queries, then stored ones. The project list is walked twice to keep that order, with
// Obj_Ident == -1 separating the passes.
void TKOMDB_MesPoints::TreeViewUI_AddChildsOnExpand()
{
    using namespace TKOMDB_MesPoints_impl;
    const TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    if (IsChildInTableSetDB()) {
        TPJO_Database* database = GetDatabase();
        if (!database)
            return;
        // The hook is an optional entry of the shared record and may be unset, so it is tested
        // before the call; without it the node simply lists no system queries.
        if (kinds.AddSystemQueriesNodes)
            kinds.AddSystemQueriesNodes(*this, kqqn_DatabaseQueries, KQQueryResultTypeBit(kqqrt_mes), QString());
        TPJO_PrjDefs& definitions = database->DatabaseDEF();
        for (qsizetype i = 0; i < definitions.Count(); ++i) {
            if (TPJO_PrjDefObj* definition = definitions.Item(i); definition && definition->IsDBMesQueryOrGroup())
                AddMesQueryKnoten(definition, -1);
        }
        return;
    }
    TKClass_DatabaseProject* project = GetProjekt();
    if (!project)
        return;
    TPJO_PrjDefs& definitions = project->PrjDEF();
    // The generated definitions, each kept only when the object manager may show its query.
    for (qsizetype i = 0; i < definitions.Count(); ++i) {
        TPJO_PrjDefObj* definition = definitions.Item(i);
        if (!definition || definition->Obj_Ident != -1 || !isMesQueryOrGroup(*definition))
            continue;
        // The node is inserted before the check because both the query and the check are reached
        // through the node. One that fails is taken out again, while a node that yields no query
        // stays in the tree.
        TKOM_Elementar* node = AddMesQueryKnoten(definition, -1);
        IKolvexObjectQuery* query = node ? node->GetObjectQuery() : nullptr;
        if (query && !node->CheckAddQueryToKOM(query))
            TreeViewUI_RemoveChildNode(node);
    }
    if (kinds.AddSystemQueriesNodes)
        kinds.AddSystemQueriesNodes(*this, kqqn_ProjectQueries, KQQueryResultTypeBit(kqqrt_mes), QString());
    // The stored queries and groups.
    for (qsizetype i = 0; i < definitions.Count(); ++i) {
        TPJO_PrjDefObj* definition = definitions.Item(i);
        if (definition && definition->Obj_Ident != -1 && isMesQueryOrGroup(*definition))
            AddMesQueryKnoten(definition, -1);
    }
}

void TKOMDB_MesPoints::GetMethodList()
{
    using namespace TKOMDB_MesPoints_impl;
    const TPJO_Database* database = GetDatabase();
    const TKClass_DatabaseProject* project = GetProjekt();
    const TKolvexMethods* methods = KOMRunningMethods();
    // Missing objects do not block: without a project the project test passes, and without a
    // database the read-only test passes. A project that forbids changes or a read-only database
    // each turn it off.
    const bool modify = (!project || project->CanModifyQuery()) && !(database && database->IsReadOnly());
    // When a form for the group editor exists, the command for adding a group is left out here,
    // while the one for adding a query does not depend on it.
    const bool groupEditor = methods && methods->FindMethodForm(CWT_BuildLocGroup);
    addCommands(*this, kMesPointsCommands, [&](TCommandCondition condition) {
        switch (condition) {
        case cc_ModifyQueries:
            return modify;
        case cc_ModifyQueriesNoGroupEditor:
            return modify && !groupEditor;
        default:
            return true;
        }
    });
}

// Searches the child nodes by the description of their query, comparing case-sensitively and
// returning the first match. Children of another class and children whose definition has no query
// data attached are passed over.
TKOMDB_MesQuery* TKOMDB_MesPoints::GetDescMesQuery(const QString& InvDesc) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* node = ObjectAs<TKOMDB_MesQuery>(CollectionItemClass(i));
        const IKolvexObjectQuery* query = node ? TKOMDB_MesPoints_impl::loadedQuery(node->ThePrjDefObj) : nullptr;
        if (query && query->GetInvDesc() == InvDesc)
            return node;
    }
    return nullptr;
}

void TKOMDB_MesPoints::CheckForNewLTP(const QString& TheLTPDesc)
{
    TKClass_DatabaseProject* project = GetProjekt();
    const TKClass_ObjectTypeDefinitions* system = ObjectTypeDefinitions();
    // Not expanded: the first expansion lists every query, the new ones with them.
    if (Count() == 0 || !project || !system)
        return;
    // One object type can stand for several types of measurement, and each may have its own query.
    // Sorting fixes the order in which new nodes are appended, and removing duplicates saves
    // repeated lookups: B, A, B becomes A, B.
    TStringList found;
    system->GetObjectTypeInvTypes(TheLTPDesc, found);
    QStringList types = found.ToQStringList();
    types.sort();
    types.removeDuplicates();
    for (const QString& type : types) {
        // A type without a query in the project adds nothing, and one already shown among the
        // children is not added a second time, so the call may be repeated for the same object
        // type.
        TPJO_PrjDefObj* definition = project->PrjDEF().QUERREL_HasInvTypeQuery(type);
        if (definition && !GetDescMesQuery(type))
            AddMesQueryKnoten(definition, -1);
    }
}

// The result tells whether the node was of the right class, not whether a query was added. The
// installed hook relies on this: true ends the handling, even for a container that is not
// expanded, and false passes the object type on.
bool KOMMesPointsCheckForNewLTP(TKOM_Elementar& Node, const QString& TheLTPDesc)
{
    auto* mesPoints = ObjectAs<TKOMDB_MesPoints>(&Node);
    if (!mesPoints)
        return false;
    mesPoints->CheckForNewLTP(TheLTPDesc);
    return true;
}

// ---------------------------------------------------------------------------------------------
// TKOMDB_MesQuery

void TKOMDB_MesQuery::FreeRuntimeFields()
{
    // A definition of a list may be gone already (the project closes before its nodes go).
    TKOwned<TPJO_PrjDefObj> owned(OwnsPrjDefObj ? ThePrjDefObj : nullptr);
    ThePrjDefObj = nullptr;
    OwnsPrjDefObj = false;
    TKOM_Elementar::FreeRuntimeFields();
}

QString TKOMDB_MesQuery::UserClassName() const
{
    return ThePrjDefObj ? ThePrjDefObj->Obj_Name : QString();
}

QString TKOMDB_MesQuery::GetHint()
{
    // The hint never starts a query. Before the query has run it is empty; afterwards it is the
    // hit count followed by the node type's caption, so 12 hits give 12, a blank and that caption.
    const IKolvexObjectQuery* query = TKOMDB_MesPoints_impl::loadedQuery(ThePrjDefObj);
    if (!query || !query->IsExecuted())
        return QString();
    return QString::number(query->ObjectCount()) + u' ' + MessageText(TKOMDB_MesPoints_impl::kMsgMesPoints);
}

TKClass_FavouredLayouts* TKOMDB_MesQuery::GetFavouredLayouts()
{
    // The false asks for the layouts of the query as a whole, whereas TKOMDB_MesPoint passes true
    // to the same call for those of a single hit.
    const IKolvexObjectQuery* query = TKOMDB_MesPoints_impl::loadedQuery(ThePrjDefObj);
    return NonEmptyFavouredLayouts(query ? query->GetFavouredQueryLayouts(false) : nullptr);
}

TKClass_FavouredURLs* TKOMDB_MesQuery::GetFavouredURLs()
{
    // Takes the addresses meant for the query; the point nodes take the result list of the same
    // object. An empty list is reported as null, so callers have one case of nothing to offer.
    const IKolvexObjectQuery* query = TKOMDB_MesPoints_impl::loadedQuery(ThePrjDefObj);
    const TKClass_FavouredQueryURLs* urls = query ? query->GetFavouredQueryURLs() : nullptr;
    TKClass_FavouredURLs* list = urls ? urls->QueryURLs() : nullptr;
    return list && list->Count() > 0 ? list : nullptr;
}

// Drops the executed mark, not the query. Until the query has run again, GetHint is empty and
// DataEdit_GetNodeInfo and MESEdit_GetInvIDList deliver nothing, so no stale hits are handed out.
void TKOMDB_MesQuery::BeforeRefresh()
{
    if (IKolvexObjectQuery* query = ObjectQueryOf(ThePrjDefObj ? ThePrjDefObj->Obj_TKData.get() : nullptr))
        query->SetExecuted(false);
}

void TKOMDB_MesQuery::AfterRefresh()
{
    if (TKolvexMethods* methods = KOMRunningMethods())
        methods->ReConnectNode(this);
}

// Without a loaded query nothing counts as hidden.
bool TKOMDB_MesQuery::IsHiddenQueryMethod(qint32 MethodVUID)
{
    const IKolvexObjectQuery* query = TKOMDB_MesPoints_impl::loadedQuery(ThePrjDefObj);
    return query && query->IsHiddenQueryMethod(MethodVUID);
}

// Assembles the commands in display order from the kind of definition, the right to change it and
// the state of the data. Without a database or definition just the pop-up rows at the end remain.
// The query need not have run, since loading it is enough for most of the choices.
void TKOMDB_MesQuery::GetMethodList()
{
    using namespace TKOMDB_MesPoints_impl;
    TPJO_Database* database = GetDatabase();
    const bool group = ThePrjDefObj && ThePrjDefObj->IsMesGroup();
    if (database && ThePrjDefObj) {
        TKolvexMethods* methods = KOMRunningMethods();
        if (methods && methods->ObjectGroup_CanAddToGroup(this))
            AddIconMethod(CWT_AddToLocGroup, 11, 2340, -1);
        // The query; one that cannot be loaded offers only its delete command.
        IKolvexObjectQuery* query = nullptr;
        try {
            query = ObjectQueryNeeded();
        } catch (const std::exception&) {
            // Commands added before the failure, such as adding to a group, are dropped first. The
            // return below also skips the pop-up rows, so a broken query does not even offer a
            // refresh.
            if (methods)
                methods->MethodList.Clear();
            if (CanModifyQuery())
                AddIconMethod(group ? CWT_DelLocGroup : CWT_DelLocQuery, group ? 15 : 13, group ? 2351 : 2342, -1);
            HandleCurrentException(nullptr);
            return;
        }
        if (query) {
            const TPJO_PrjDefObj& definition = *ThePrjDefObj;
            // Three cases follow: stored groups, stored queries and configured ones. A generated
            // definition without the configuration flag matches none of them and gets no command
            // to edit, duplicate or delete.
            const bool stored = definition.Obj_Ident != -1;
            // Duplicating goes through a different command inside a project of a one-table-set
            // database. The stored group branch does not use this choice and names its command
            // directly.
            const TMethodIdent duplicate = IsInProjektOfOneTableSetDB() ? CWT_DuplQGProjekt : CWT_DuplQG;
            if (stored && group) {
                if (!(methods && methods->HasMethodForm(CWT_BuildLocGroup)) && CanModifyQuery())
                    AddIconMethod(CWT_BuildLocGroup, 10, 2337, -1);
                // When a running method already handles this node as a group being built,
                // duplicating and deleting are withheld, so the group cannot be removed by these
                // commands during that time.
                if (!(methods && methods->MethodHandleKOMClass(CWT_BuildLocGroup, this))) {
                    if (CanDuplicateQuery())
                        AddIconMethod(CWT_DuplQG, 45, 2538, -1);
                    if (CanModifyQuery())
                        AddIconMethod(CWT_DelLocGroup, 15, 2351, -1);
                }
            } else if (stored) {
                if (CanModifyQuery())
                    AddIconMethod(CWT_BuildLocQuery, 8, 2317, -1);
                if (CanDuplicateQuery())
                    AddIconMethod(duplicate, 44, 2537, -1);
                if (CanModifyQuery())
                    AddIconMethod(CWT_DelLocQuery, 13, 2342, -1);
            } else if (definition.Obj_Config) {
                // A configured query may be edited under system editing, but no delete command is
                // offered for it; duplicating depends on the same right as for stored queries.
                if (systemEdit())
                    AddIconMethod(CWT_BuildLocQuery, 8, 2317, -1);
                if (CanDuplicateQuery())
                    AddIconMethod(duplicate, 44, 2537, -1);
            }
            if (query->GetQueryType() == kqkqt_User && CanModifyQuery())
                AddIconMethod(CWT_AddSelection, 64, 7229, -1);
            AddIconMethod(CWT_MESEditor, 33, database->LocDataReadOnly() ? 2441 : 6210, -1);
            AddGraphicMethod();
            AddWebPortalMethods();
            // A query whose points carry no data type has nothing for a workbook; one not run
            // yet is asked when the export starts.
            TStringList dataTypes;
            if (query->IsExecuted())
                GetKOMObjectsDataTypes(dataTypes);
            // Not yet run: offered. Run with two data types: offered. Run with none: left out. The
            // list is filled only after a run, so its being empty means nothing before that.
            if (!query->IsExecuted() || dataTypes.Count() > 0)
                AddIconMethod(CWT_MesExcel, 77, 7480, -1);
            if (dataWritable(*this, *database)) {
                AddIconMethod(CWT_MesMultiAdd, 49, 7120, -1);
                AddIconMethod(CWT_ImportMeasurementData, 50, 7125, -1);
            }
            AddIconMethod(CWT_MesExport, 51, 7206, -1);
            if (QueryImageIndex == kConfiguredQueryImage)
                AddIconMethod(CWT_SurferExport, 118, 3757, -1);
        }
    }
    AddPopupMethod(CWT_Refresh, 2378);
    if (group)
        AddPopupMethod(CWT_RefreshKONames, 4626);
}

// Fills the node in numbered steps whose order matters: the query must have run before its hits
// can be counted, and details must be read before the point nodes are made, because
// NodeHasChildren looks at the document flag of the hit. Without a database or query the node
// stays empty.
void TKOMDB_MesQuery::TreeViewUI_AddChildsOnExpand()
{
    using namespace TKOMDB_MesPoints_impl;
    // 1. The query, run.
    TPJO_Database* database = GetDatabase();
    if (!database)
        return;
    IKolvexObjectQuery* query = ExecutedObjectQueryNeeded();
    if (!query)
        return;
    // 2. and 3. Children and details of the hits.
    const bool allowChilds = query->KOMAllowChildren();
    // Asked once for the whole list and copied into every point node, so that showing the nodes
    // does not repeat the question per hit.
    const bool nodeQueries = KolvexSystemQueries().HasNodeQueries(kqqn_Mespoint, *database);
    // A bit mask of the details to read in advance. It stays 0 when the query does not want them
    // checked, and then neither the batch read nor, for short lists, the action window is used.
    TKQCheckDetails details = 0;
    if (query->KOMCheckDetails()) {
        if (database->DOCUMENTS_ShowDocumentsOnNode(adcn_Measurementpoint))
            details |= KQCheckDetailBit(chkd_adc);
        if (database->DetailsInObjectManager())
            details |= KQCheckDetailBit(chkd_mes);
    }
    // 4. The action window for many hits or with details.
    const qint32 hits = query->ObjectCount();
    // Without details, 999 records run silently and 1000 open the window. With any detail bit set
    // the window appears even for a handful of records, since reading details takes its own time.
    const bool progress = query->RecCnt() >= kProgressHits || details != 0;
    IKolvexInteraction& interaction = KolvexInteraction();
    // Declared outside the condition so that the window, once opened, stays until the method
    // returns.
    std::unique_ptr<TKActionScope> action;
    if (progress)
        action = std::make_unique<TKActionScope>(MessageText(kMsgAddMesPoints), query->RecCnt() + 1,
                                                 kdaOpt_AllowCancel);
    interaction.SetActionRes(kMsgAddMesPoints);
    // 5. The details of all hits, read in batches.
    if (details != 0)
        query->CheckAllObjectDetailData(*database, details);
    // 6. One node per hit, in one update bracket of the tree.
    TreeViewUI_BeginUpdate();
    // Closes the update bracket on every way out, including a cancelled loop or an exception; a
    // bracket left open would break the pairing of begin and end. As it lives to the end of the
    // method, the pre-selection nodes are inserted within the same bracket.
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
            // Cancelling stops adding points but removes none: the nodes inserted so far remain,
            // and the pre-selections are still added below.
            if (interaction.ActionCancelled())
                break;
        }
        TKOwned<TKOMDB_MesPoint> node = TK_Kolvex::CreateChild<TKOMDB_MesPoint>(this);
        // The node gets pointers to the query and to an object of its result, not copies, so both
        // must outlive the node or be replaced together with it.
        node->PKQ_TKQuery = query;
        node->PKQ_TKObject = hit;
        node->AllowChilds = allowChilds;
        node->HasNodeQueries = nodeQueries;
        InsertChildNode(TKOwned<TKOM_Elementar>(node.release()));
    }
    // 7. The pre-selections.
    for (qsizetype i = 0; i < query->QuerySelectionCount(); ++i) {
        if (const IKolvexPreSelection* selection = query->QuerySelectionAt(i))
            AddValQueryNode(selection);
    }
}

void TKOMDB_MesQuery::DataEdit_Prepare()
{
    // Runs the query in advance. DataEdit_GetNodeInfo does not run it and returns without filling
    // anything if this has not happened.
    ExecutedObjectQueryNeeded();
}

void TKOMDB_MesQuery::DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* DataEditNodeInfo)
{
    IKolvexObjectQuery* query = GetObjectQuery();
    if (!query || !query->IsExecuted() || query->ObjectCount() == 0)
        return;
    // The first hit stands for the whole query when the editor asks for node information, which is
    // why an empty result has to be turned away before.
    DataEdit_GetResultObjectNodeInfo(query, query->ObjectAt(0), DataEditNodeInfo);
}

void TKOMDB_MesQuery::MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, TStringList& INVIDs,
                                           TStringList& INVIDNames, TK_Kolvex*& Selectors)
{
    // The out parameter is set on every path, because a query node itself restricts nothing. The
    // two lists are left as passed in when the query has not run or no type is given; otherwise
    // the result adds the ids for that type.
    Selectors = nullptr;
    const IKolvexObjectQuery* query = GetObjectQuery();
    const TKClass_KQResult* result = query && query->IsExecuted() ? query->GetQueryResult() : nullptr;
    if (result && MESEditInvType)
        result->GetObjects()->GetObjectIDs(INVIDs, INVIDNames, MESEditInvType->InvType());
}

TKOM_Elementar* TKOMDB_MesQuery::GetMesPointNode(const QString& INVID) const
{
    // Searches the existing children and does not expand the node, so a hit is not found before
    // its node has been created.
    for (qsizetype i = 0; i < Count(); ++i) {
        auto* node = ObjectAs<TKOMDB_MesPoint>(CollectionItemClass(i));
        if (node && node->INV_ID() == INVID)
            return node;
    }
    return nullptr;
}

void TKOMDB_MesQuery::GetKOMObjectsDataTypes(TStringList& List) const
{
    const IKolvexObjectQuery* query = GetObjectQuery();
    TPJO_Database* database = GetDatabase();
    if (!query || !database) {
        // Callers judge by the number of entries, so a list that is passed in filled must not keep
        // its old content when there is nothing to ask.
        List.Clear();
        return;
    }
    query->GetKOMObjectsDataTypes(*database, List);
}

TKOM_Elementar* TKOMDB_MesQuery::AddValQueryNode(const IKolvexPreSelection* PreSelection)
{
    TKOwned<TKOMDB_MesSelection> node = TK_Kolvex::CreateChild<TKOMDB_MesSelection>(this);
    // The selection remains part of the query and the node just points to it, so it must not
    // outlive the query's list of selections.
    node->PreSelection = PreSelection;
    return InsertChildNode(TKOwned<TKOM_Elementar>(node.release()));
}

// ---------------------------------------------------------------------------------------------
// TKOMDB_MesPoint

void TKOMDB_MesPoint::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_MESEditor;
}

QString TKOMDB_MesPoint::UserClassName() const
{
    return PKQ_TKObject ? PKQ_TKObject->VisName() : QString();
}

qint32 TKOMDB_MesPoint::ClassImageIndex() const
{
    return PKQ_TKObject ? PKQ_TKObject->GetKOMImageIndex() : 245;
}

bool TKOMDB_MesPoint::NodeHasChildren() const
{
    // Decides on the expand mark without creating children. A hit with HasADC set and no node
    // queries can be expanded, but with AllowChilds false neither source counts.
    return AllowChilds && (HasNodeQueries || (PKQ_TKObject && PKQ_TKObject->HasADC));
}

void TKOMDB_MesPoint::TreeViewUI_AddChildsOnExpand()
{
    TPJO_Database* database = GetDatabase();
    if (!database)
        return;
    const TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    if (kinds.AddSystemQueriesNodes && KolvexSystemQueries().HasNodeQueries(kqqn_Mespoint, *database)) {
        // Has to come before the next call, which passes LocReg_LTDesc on; the object type is
        // fetched on demand and not when the node is created.
        LOCREGInfoNeeded();
        kinds.AddSystemQueriesNodes(*this, kqqn_Mespoint,
                                    KQQueryResultTypeBit(kqqrt_loc) | KQQueryResultTypeBit(kqqrt_mes), LocReg_LTDesc);
    }
    if (!database->DOCUMENTS_ShowDocumentsOnNode(adcn_Measurementpoint))
        return;
    TKOMDB_Documents* documents = KOMAddDocumentsNode(*this);
    // A count of 1 means that the documents node is the sole child. Opening both levels then saves
    // the user a step; with system queries beside it, nothing is opened automatically.
    if (documents && Count() == 1) {
        TreeViewUI_ExpandNode(false);
        documents->TreeViewUI_ExpandNode(false);
    }
}

TKClass_FavouredLayouts* TKOMDB_MesPoint::GetFavouredLayouts()
{
    return NonEmptyFavouredLayouts(PKQ_TKQuery ? PKQ_TKQuery->GetFavouredQueryLayouts(true) : nullptr);
}

TKClass_FavouredURLs* TKOMDB_MesPoint::GetFavouredURLs()
{
    const TKClass_FavouredQueryURLs* urls = PKQ_TKQuery ? PKQ_TKQuery->GetFavouredQueryURLs() : nullptr;
    TKClass_FavouredURLs* list = urls ? urls->ResultURLs() : nullptr;
    return list && list->Count() > 0 ? list : nullptr;
}

// Settles the costly or shared facts first and then lets the table decide. The predicate answers
// for pop-up rows before it looks at the database, so these remain when there is none; the later
// cases can rely on a database being present.
void TKOMDB_MesPoint::GetMethodList()
{
    using namespace TKOMDB_MesPoints_impl;
    TPJO_Database* database = GetDatabase();
    TKolvexMethods* methods = KOMRunningMethods();
    const TKClass_KolvexConfigSpecialFunctions* functions = specialFunctions();
    bool penSample = false;
    // The registration data of the point is needed here just for this one command, so it is not
    // fetched when the configuration switch is off.
    if (database && functions && functions->AllowPenSampleDesription()) {
        LOCREGInfoNeeded();
        penSample = LocReg_LTDesc.compare(QStringLiteral("K1BORLOG"), Qt::CaseInsensitive) == 0;
    }
    addCommands(*this, kMesPointCommands, [&](TCommandCondition condition) {
        if (condition == cc_Popup)
            return true;
        if (!database)
            return false;
        switch (condition) {
        case cc_AddToGroup:
            return methods && methods->ObjectGroup_CanAddToGroup(this);
        case cc_DataReadOnly:
            return database->LocDataReadOnly();
        case cc_DataWritable:
            return !database->LocDataReadOnly();
        case cc_PenSample:
            return penSample;
        case cc_Documents:
            return database->DOCUMENTS_AllowOnNode(adcn_Measurementpoint);
        case cc_DocumentManager:
            return database->DOCUMENTS_OfferManagerOnNode(adcn_Measurementpoint);
        case cc_Mulpa:
            return functions && functions->NetworkMulpa();
        case cc_Writable:
            return dataWritable(*this, *database);
        case cc_LaborSolution:
            return functions && functions->LaborSolution();
        default:
            return true;
        }
    });
}

bool TKOMDB_MesPoint::IsHiddenQueryMethod(qint32 MethodVUID)
{
    return PKQ_TKQuery && PKQ_TKQuery->IsHiddenResultObjectsMethod(MethodVUID);
}

TKClass_ProjectParams* TKOMDB_MesPoint::GetProjectParams() const
{
    // The parameters come from the projects of the query result, looked up by the hit's own
    // project id, so points of one query may belong to different projects.
    const TKClass_KQResult* result = PKQ_TKQuery ? PKQ_TKQuery->GetQueryResult() : nullptr;
    const TKClass_ProjectList* projects = result ? result->GetProjects() : nullptr;
    return projects && PKQ_TKObject ? projects->FindProjectParams(PKQ_TKObject->GetPRJID()) : nullptr;
}

TPJO_PrjDefObj* TKOMDB_MesPoint::GetObjectPrjDef() const
{
    // A point has no definition of its own and reports the one of the query node above it, or null
    // when there is no such node.
    const TKOM_Elementar* query = GetKnotenOfKind(komnk_MesQuery);
    return query ? query->GetObjectPrjDef() : nullptr;
}

QString TKOMDB_MesPoint::GetQueryTemplateObjectID() const
{
    return PKQ_TKObject ? PKQ_TKObject->ObjectIdent() : QString();
}

void TKOMDB_MesPoint::DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* DataEditNodeInfo)
{
    // Hands over its own hit, where the query node hands over the first of its result.
    DataEdit_GetResultObjectNodeInfo(PKQ_TKQuery, PKQ_TKObject, DataEditNodeInfo);
}

QString TKOMDB_MesPoint::PRJ_ID() const
{
    return PKQ_TKObject ? PKQ_TKObject->GetPRJID() : QString();
}

qint32 TKOMDB_MesPoint::LOC_ID() const
{
    if (!PKQ_TKObject)
        return 0;
    // Fetching the location id may throw. Callers get 0 then, the same value as for a node without
    // a hit, so 0 has to be read as no location.
    try {
        return PKQ_TKObject->GetLocationID();
    } catch (const std::exception&) {
        return 0;
    }
}

QString TKOMDB_MesPoint::INV_ID() const
{
    return PKQ_TKObject ? PKQ_TKObject->GetINVID() : QString();
}

void TKOMDB_MesPoint::ObjectNameChanged(TKClass_KolvexObject* KolvexObject)
{
    // The change goes to the database node together with project and location id, so that it can
    // reach more of the tree than this one point. Without a database node nothing happens.
    TKOM_Elementar* databaseNode = GetDataBaseKnoten();
    if (!databaseNode)
        return;
    // The bracket groups the changes to the tree, and the local object's destructor closes it even
    // if the notification throws.
    TreeViewUI_BeginUpdate();
    struct EndUpdate {
        TKOM_Elementar& Node;
        ~EndUpdate() { Node.TreeViewUI_EndUpdate(); }
    } endUpdate{*this};
    databaseNode->ObjectNameHasChanged(PRJ_ID(), LOC_ID(), KolvexObject);
}

// Describes this point as a target for document links. The base class fills the parameters first;
// they are replaced only when both database and project are found, so after false they still hold
// what the base class left there.
bool TKOMDB_MesPoint::GetADCLinkInfo(QString& PRJID, QString& INVID, bool& READONLY, TPJO_Database*& Database,
                                     TADC_TreeEntryType& LinkObjType)
{
    TKOM_Elementar::GetADCLinkInfo(PRJID, INVID, READONLY, Database, LinkObjType);
    TPJO_Database* database = GetDatabase();
    auto* project = ObjectAs<TKClass_DatabaseProject>(ProjektNeeded());
    if (!database || !project)
        return false;
    // Must precede the test of LocReg_Opt below, which reads a field of the registration data.
    LOCREGInfoNeeded();
    PRJID = PRJ_ID();
    INVID = INV_ID();
    LinkObjType = AdcTet_InvId;
    Database = database;
    // Any one of three locks is enough: the documents of the database, the project, or the lowest
    // bit of LocReg_Opt. A value of 5 has that bit set and locks the point, a value of 4 does not.
    READONLY = database->ADCReadOnly() || project->IsReadOnly() || (LocReg_Opt & 1) != 0;
    return true;
}

void TKOMDB_MesPoint::RefreshDocuments()
{
    const TPJO_Database* database = GetDatabase();
    if (!database || !database->DOCUMENTS_ShowDocumentsOnNode(adcn_Measurementpoint))
        return;
    RefreshDocumentsNode();
    // The document detail of the hit is checked again before the image and the expand mark are
    // updated, because NodeHasChildren reads HasADC from the hit and would otherwise answer from
    // the old state.
    CheckObjectDetailData(chkd_adc);
    TreeViewUI_RefreshImage();
    TreeViewUI_SetHasChildren(NodeHasChildren());
}

void TKOMDB_MesPoint::MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, TStringList& INVIDs,
                                           TStringList& INVIDNames, TK_Kolvex*& Selectors)
{
    // The type is not used as a filter: a point always offers its own id, unlike the query node,
    // which selects by type.
    Q_UNUSED(MESEditInvType);
    Selectors = nullptr;
    if (!PKQ_TKObject)
        return;
    INVIDs.Add(INV_ID());
    // The display entry is id, tab, name, for instance P7, a tab and North well. Both lists grow
    // by one entry each, so that their indexes stay aligned.
    INVIDNames.Add(INV_ID() + u'\t' + UserClassName());
}

TK_Kolvex* TKOMDB_MesPoint::ProjektNeeded() const
{
    // The project is found through the query because it depends on the individual hit; with either
    // pointer missing the result is null.
    return PKQ_TKQuery && PKQ_TKObject ? PKQ_TKQuery->ProjektNeeded(*PKQ_TKObject) : nullptr;
}

void TKOMDB_MesPoint::CheckObjectDetailData(TKQCheckDetail Check)
{
    // Reads one kind of detail for this hit alone, the single counterpart of the batch read made
    // when the query node is expanded.
    if (PKQ_TKQuery && PKQ_TKObject)
        PKQ_TKQuery->CheckObjectDetailData(*PKQ_TKObject, KQCheckDetailBit(Check));
}

// ---------------------------------------------------------------------------------------------
// TKOMDB_MesSelection

void TKOMDB_MesSelection::InitRuntimeFields()
{
    TKOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_MESEditor;
}

QString TKOMDB_MesSelection::UserClassName() const
{
    return PreSelection ? PreSelection->SelectionName() : QString();
}

TKOMDB_MesQuery* TKOMDB_MesSelection::GetMesQueryNode() const
{
    // The remaining methods rest on this lookup and test it for null, since a selection has
    // neither a query nor hits of its own.
    return ObjectAs<TKOMDB_MesQuery>(GetKnotenOfKind(komnk_MesQuery));
}

void TKOMDB_MesSelection::GetMethodList()
{
    using namespace TKOMDB_MesPoints_impl;
    const TKOMDB_MesQuery* query = GetMesQueryNode();
    // Editing, duplicating and deleting a selection change the query that contains it, so the
    // right to modify that query decides; the editor and export commands are offered regardless.
    const bool modifiable = query && query->CanModifyQuery();
    addCommands(*this, kMesSelectionCommands,
                [&](TCommandCondition condition) { return condition != cc_QueryModifiable || modifiable; });
}

TPJO_PrjDefObj* TKOMDB_MesSelection::GetObjectPrjDef() const
{
    const TKOMDB_MesQuery* query = GetMesQueryNode();
    return query ? query->GetObjectPrjDef() : nullptr;
}

void TKOMDB_MesSelection::DataEdit_GetNodeInfo(TKClass_DataEditNodeInfo* DataEditNodeInfo)
{
    if (TKOMDB_MesQuery* query = GetMesQueryNode())
        query->DataEdit_GetNodeInfo(DataEditNodeInfo);
}

// Returns the ids of the whole query and, separately, the selectors that narrow them down; the ids
// are not filtered here.
void TKOMDB_MesSelection::MESEdit_GetInvIDList(TKClass_MESEditInvType* MESEditInvType, TStringList& INVIDs,
                                               TStringList& INVIDNames, TK_Kolvex*& Selectors)
{
    Selectors = nullptr;
    if (TKOMDB_MesQuery* query = GetMesQueryNode()) {
        // The query node sets its selector parameter to null, so it gets a variable of its own and
        // the caller's parameter is filled solely from the pre-selection.
        TK_Kolvex* none = nullptr;
        query->MESEdit_GetInvIDList(MESEditInvType, INVIDs, INVIDNames, none);
    }
    if (PreSelection)
        Selectors = PreSelection->CopySelectors().release();
}

// ---------------------------------------------------------------------------------------------
// Installation

namespace TKOMDB_MesPoints_impl {
namespace {

// The new-object-type hook found at installation (the objects part), restored on removal.
std::function<void(TKOM_Elementar&, const QString&)>& previousCheckForNewLTP()
{
    // A function-local static is created at first use, so it does not depend on the order in which
    // static objects of different source files are initialised.
    static std::function<void(TKOM_Elementar&, const QString&)> previous;
    return previous;
}

} // namespace
} // namespace TKOMDB_MesPoints_impl

// Call it once before the matching removal. Saving the hook must come before replacing it: a
// second installation would store the lambda below as its own predecessor, and a foreign node
// would then call it without end.
void InstallKOMDBMesPointNodes()
{
    using namespace TKOMDB_MesPoints_impl;
    TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    // Measurement-points nodes take the new object type here; every other node goes on to the
    // hook installed before.
    previousCheckForNewLTP() = kinds.CheckForNewLTP;
    kinds.CheckForNewLTP = [](TKOM_Elementar& Node, const QString& ObjectTypeDesc) {
        // The saved hook is tested because calling an empty std::function throws. Nodes of other
        // classes are then ignored when nobody was installed before.
        if (!KOMMesPointsCheckForNewLTP(Node, ObjectTypeDesc) && previousCheckForNewLTP())
            previousCheckForNewLTP()(Node, ObjectTypeDesc);
    };
    // The factories return detached nodes whose ownership passes to the caller, which also does
    // the inserting.
    kinds.CreateMesPointsNode = [](TKOM_Elementar& Parent) -> TKOwned<TKOM_Elementar> {
        return TKOwned<TKOM_Elementar>(TK_Kolvex::CreateChild<TKOMDB_MesPoints>(&Parent).release());
    };
    kinds.CreateMesQueryNode = [](TKOM_Elementar& Parent, TPJO_PrjDefObj* Definition, bool OwnsDefinition,
                                  qint32 QueryImage) {
        return TKOMDB_MesPoints_impl::createQueryNode(Parent, Definition, OwnsDefinition, QueryImage);
    };
}

void RemoveKOMDBMesPointNodes()
{
    TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    kinds.CreateMesPointsNode = {};
    kinds.CreateMesQueryNode = {};
    // Puts back whatever hook was found at installation, so parts installed later must be removed
    // earlier, or their hook is overwritten here.
    kinds.CheckForNewLTP = std::move(TKOMDB_MesPoints_impl::previousCheckForNewLTP());
    // A moved-from std::function is valid but its content is unspecified, so it is emptied
    // explicitly.
    TKOMDB_MesPoints_impl::previousCheckForNewLTP() = {};
}
