/*
 * Carries out the tree commands for query, group and system-query nodes. Each form works in two
 * steps: LoadObjToMethod takes the current node from KOMClass() and reports whether the command
 * applies, and ExecuteModalOK then does the work, mostly with the unowned pointers stored by the
 * first step. TreeFocus is an output, false for the commands that create a node and true for the
 * others. Adding a query and asking for new parameters end by posting a command to the main
 * window, so the editor or refresh starts after the function is done. The system-query commands
 * write files first and then tell the nodes that show them.
 */
#include "exchange/commands/TFunc_AddObjectQuery.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMSY_System.h"
#include "projects/TK_DatabaseProject.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexServices.h"
#include "ui/frames/KolvexCompareDialogs.h"
#include "ui/frames/TKolvexClassEditPanel.h"

using namespace Qt::StringLiterals;

namespace TFunc_AddObjectQuery_impl {
namespace {

constexpr quint16 kMsgEditQuery = 2317;
constexpr quint16 kMsgViewQuery = 1788;
constexpr quint16 kMsgChooseFolder = 5510;
constexpr quint16 kMsgCompareCaption = 5512;
constexpr quint16 kMsgCompareTitle = 5513;
constexpr quint16 kMsgCompareHint = 5514;
constexpr quint16 kMsgCompareHintMore = 5515;
constexpr quint16 kMsgActiveQueries = 5516;
constexpr quint16 kMsgSelectedQueries = 5517;
constexpr qint32 kCompareHelpTopic = 9038;
constexpr qint32 kEditPanelWidth = 450;
constexpr qint32 kEditHeight = 620;
constexpr qint32 kEditWidth = 900;
const QString kCompareFolderKey = u"CompareSystemQueries"_s;

// Accepts null, so callers can pass the result of ObjectAs without a test of their own.
bool isQueryNode(const TKOM_Elementar* Node)
{
    return Node && (Node->IsKOMNodeKind(komnk_ObjectQuery) || Node->IsKOMNodeKind(komnk_MesQuery));
}

} // namespace
} // namespace TFunc_AddObjectQuery_impl

// ---------------------------------------------------------------------------------------------
// New query and new group

TFunc_AddObjectQuery::TFunc_AddObjectQuery(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"Func_AddObjectQuery"_s);
}

bool TFunc_AddObjectQuery::LoadObjToMethod()
{
    // Both targets are cleared first, because ExecuteModalOK prefers the database: one left over
    // from an earlier node would win over the project of the new one.
    FDatabase = nullptr;
    FProject = nullptr;
    FNode = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!FNode)
        return false;
    if (FNode->IsKOMNodeKind(komnk_Objects))
        FResultType = kqqrt_loc;
    else if (FNode->IsKOMNodeKind(komnk_MesPoints))
        FResultType = kqqrt_mes;
    else
        return false;
    // A node in such a database never falls back to a project; if its database is missing, the
    // command does not apply.
    if (FNode->IsChildInTableSetDB()) {
        FDatabase = FNode->GetDatabase();
        return FDatabase != nullptr;
    }
    FProject = FNode->GetProjekt();
    return FProject != nullptr;
}

void TFunc_AddObjectQuery::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    if (!FNode)
        return;
    // The database comes first, then the project, and with neither there is no definition and
    // nothing happens. ExecuteType is virtual, so the same code stores a select query here and a
    // group in the derived class.
    TPJO_PrjDefObj* definition = FDatabase ? FDatabase->PRJDEF_AddDatabaseQuery(ExecuteType(), FResultType, QString())
                                 : FProject ? FProject->QUERREL_AddProjectQuery(ExecuteType(), FResultType, QString())
                                            : nullptr;
    if (!definition)
        return;
    // The definition has to exist first, because the tree node is built from it.
    FNode->AddNewQueryNode(definition, FResultType);
    // The editor starts on the new node once this function has ended.
    PostMainWindowCommand(kmc_StartMethod, EditorMethod());
}

TFunc_AddObjectGroup::TFunc_AddObjectGroup(QWidget* owner)
    : TFunc_AddObjectQuery(owner)
{
    // The base constructor has already set its own name, which this call replaces.
    setObjectName(u"Func_AddObjectGroup"_s);
}

// ---------------------------------------------------------------------------------------------
// Add to group

TFunc_AddObjectsToGroup::TFunc_AddObjectsToGroup(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"Func_AddObjectsToGroup"_s);
}

bool TFunc_AddObjectsToGroup::LoadObjToMethod()
{
    FNode = ObjectAs<TKOM_Elementar>(KOMClass());
    return FNode && (TFunc_AddObjectQuery_impl::isQueryNode(FNode) || FNode->IsKOMNodeKind(komnk_Object) ||
                     FNode->IsKOMNodeKind(komnk_MesPoint));
}

void TFunc_AddObjectsToGroup::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    // The editor is looked up now and not when the node is loaded, so only one that is open at
    // this moment receives the node.
    TKolvexMethods* methods = KOMRunningMethods();
    if (TKolvexMethodForm* editor = methods ? methods->FindMethodForm(CWT_BuildLocGroup) : nullptr)
        editor->AddKOMNode(FNode);
}

// ---------------------------------------------------------------------------------------------
// New parameters

TFunc_NewQueryParams::TFunc_NewQueryParams(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"Func_NewQueryParams"_s);
}

bool TFunc_NewQueryParams::LoadObjToMethod()
{
    auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    // The kind test is false for a null node, so the node is dereferenced only when there is one.
    // Any query that is not a TKClass_KQQuery gives null and the command does not apply.
    FQuery = TFunc_AddObjectQuery_impl::isQueryNode(node) ? dynamic_cast<TKClass_KQQuery*>(node->ObjectQueryNeeded())
                                                         : nullptr;
    // A missing database does not refuse the command here. Only the branch that asks for
    // parameters needs it and checks it there.
    FDatabase = node ? node->GetDatabase() : nullptr;
    return FQuery != nullptr;
}

void TFunc_NewQueryParams::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (!FQuery)
        return;
    // Three cases meet in the posted refresh: a sequence is only flagged to ask later, a query
    // with parameters asks at once, and a query without any goes straight on. The return on cancel
    // has to stay ahead of the post, or the query would run again despite the cancel.
    if (FQuery->GetQueries()->ExecuteSequence()) {
        // A sequence asks for its parameters in its own dialog when the refresh runs it.
        FQuery->GetNewParams = true;
    } else if (FQuery->HasParams()) {
        // Asked before the refresh: a cancel leaves the node with its hits as it was.
        if (!FDatabase || !FQuery->AskNewParams(*FDatabase))
            return;
    }
    // The refresh runs the query again with the new values; without run-time parameters it is
    // a plain refresh.
    PostMainWindowCommand(kmc_StartMethod, CWT_Refresh);
}

// ---------------------------------------------------------------------------------------------
// Duplicate and refresh names

TFunc_QueryDefinitionBase::TFunc_QueryDefinitionBase(QWidget* owner)
    : TKolvexMethodForm(owner)
{
}

// FQuery is cleared first and set last. A query that is not null therefore means that the node and
// its stored definition were found as well, and this is why the derived commands test FQuery
// alone.
bool TFunc_QueryDefinitionBase::LoadObjToMethod()
{
    FQuery = nullptr;
    FNode = ObjectAs<TKOM_Elementar>(KOMClass());
    if (!TFunc_AddObjectQuery_impl::isQueryNode(FNode))
        return false;
    FMesQuery = FNode->IsKOMNodeKind(komnk_MesQuery);
    // Fills the database, the definition, its list and the pool name through references. They
    // belong together and are used as one set when the definition is written.
    if (!FNode->GetObjectPrjDefInfo(FDatabase, FPrjDef, FPrjDefs, FPrjDefsPool))
        return false;
    FQuery = dynamic_cast<TKClass_KQQuery*>(FNode->ObjectQueryNeeded());
    return FQuery != nullptr;
}

TFunc_DuplicateObjectQuery::TFunc_DuplicateObjectQuery(QWidget* owner)
    : TFunc_QueryDefinitionBase(owner)
{
    setObjectName(u"Func_DuplicateObjectQuery"_s);
}

void TFunc_DuplicateObjectQuery::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    if (!FQuery)
        return;
    // The copy keeps the name; its record is written with its query.
    TPJO_PrjDefObj* added = FDatabase->PRJDEF_AddQuery(*FQuery, FPrjDefsPool, *FPrjDefs);
    if (!added)
        return;
    // The copy belongs beside its original, so the parent is searched upwards from the original
    // node, by the kind that matches the query.
    TKOM_Elementar* parent = FNode->GetKnotenOfKind(FMesQuery ? komnk_MesPoints : komnk_Objects);
    if (!parent)
        return;
    if (!FMesQuery) {
        parent->AddNewQueryNode(added, kqqrt_loc);
    } else if (TKOM_Elementar* node = parent->AddMesQueryKnoten(added, -1)) {
        // This branch gets the new node back and selects it itself, whereas the object branch
        // leaves that to AddNewQueryNode.
        node->TreeViewUI_SelectNode();
    }
}

TFunc_RefreshGroupObjectNames::TFunc_RefreshGroupObjectNames(QWidget* owner)
    : TFunc_QueryDefinitionBase(owner)
{
    setObjectName(u"Func_RefreshGroupObjectNames"_s);
}

void TFunc_RefreshGroupObjectNames::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (!FQuery)
        return;
    // Only a group has names of its own to refresh.
    if (FQuery->RefeshGroupObjectNames()) {
        TPJO_PrjDefObj* definition = FPrjDef;
        // Reached only when a name has changed, so a group that is already up to date causes no
        // write. The node below is refreshed in either case.
        FDatabase->PRJDEF_HandleData(2, FPrjDefsPool, definition, FPrjDefs);
    }
    FNode->Refresh(true, false);
}

// ---------------------------------------------------------------------------------------------
// Close the query node

TFunc_CloseQueryNode::TFunc_CloseQueryNode(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"Func_CloseQueryNode"_s);
}

bool TFunc_CloseQueryNode::LoadObjToMethod()
{
    const auto* node = ObjectAs<TKOM_Elementar>(KOMClass());
    // The object query is looked for first and the measurement query only when there is none, so
    // at most one further search is needed.
    FQueryNode = node ? node->GetKnotenOfKind(komnk_ObjectQuery) : nullptr;
    if (node && !FQueryNode)
        FQueryNode = node->GetKnotenOfKind(komnk_MesQuery);
    return FQueryNode != nullptr;
}

void TFunc_CloseQueryNode::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (!FQueryNode)
        return;
    // Selecting first moves the selection off any child that the collapse is about to hide.
    FQueryNode->TreeViewUI_SelectNode();
    FQueryNode->TreeViewUI_CollapseNode(true);
}

// ---------------------------------------------------------------------------------------------
// Edit a system query

TFunc_EditSystemQuery::TFunc_EditSystemQuery(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"Func_EditSystemQuery"_s);
}

bool TFunc_EditSystemQuery::LoadObjToMethod()
{
    FNode = ObjectAs<TKOMSY_SystemQuery>(KOMClass());
    // The file name is needed both for reading and for writing back, so a node without one is
    // refused before anything opens.
    return FNode && !FNode->FileName.isEmpty();
}

void TFunc_EditSystemQuery::ExecuteModalOK(bool& TreeFocus)
{
    using namespace TFunc_AddObjectQuery_impl;
    TreeFocus = true;
    if (!FNode)
        return;
    const QString fileName = FNode->FileName;
    // The query is read afresh from its file into an object of its own. A cancel simply drops it,
    // and the loaded system queries stay untouched until the file has been saved.
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->LoadKolvexClassFromFile(fileName, true);
    // Without the right the query is only shown: no OK, Cancel reads "Close".
    const bool editable = KOMSY_SystemEdit();
    const QString caption = GetResMessageColon(editable ? kMsgEditQuery : kMsgViewQuery) + u' ' +
                            FNode->UserClassName();
    TPropertyEditOptions options = trpop_EffectDesign;
    if (!editable)
        options |= tprop_ShowDisabled;
    // The order of the two conditions matters. The dialog has to run in both modes, and only then
    // does the missing right end the function; with the operands swapped, the view-only dialog
    // would never open. Whatever a view-only dialog returns, nothing is written.
    if (!EditPropertiesDialog(query.get(), caption, nullptr, GetLeftTopPos(), ewpt_TopLeft, options, kEditWidth,
                              kEditHeight, kEditPanelWidth) ||
        !editable)
        return;
    // The file is written before the loaded list and the nodes are told, so an exception while
    // saving leaves both as they were.
    query->SaveKolvexClassToFile(fileName);
    KolvexSystemQueries().SysQueryChanged(*query, fileName);
    if (KOMDB_Databases)
        KOMDB_Databases->RefreshSysQuery(query.get(), fileName);
}

// ---------------------------------------------------------------------------------------------
// Compare the system queries

TFunc_CompareSystemQueries::TFunc_CompareSystemQueries(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"Func_CompareSystemQueries"_s);
}

bool TFunc_CompareSystemQueries::LoadObjToMethod()
{
    // The comparison writes system files: only with the right and a loaded list to compare.
    return ObjectAs<TKOMSY_SystemQueries>(KOMClass()) && KOMSY_SystemEdit() &&
           KolvexSystemQueries().LoadedSystemQueries();
}

void TFunc_CompareSystemQueries::ExecuteModalOK(bool& TreeFocus)
{
    using namespace TFunc_AddObjectQuery_impl;
    TreeFocus = true;
    QString folder;
    // A cancelled dialog and an empty folder both end here, before anything is loaded or sorted.
    if (!EFO_SelectFolderRecent(GetResMessage(kMsgChooseFolder), folder, kCompareFolderKey, false) || folder.isEmpty())
        return;
    IKolvexSystemQueries& systemQueries = KolvexSystemQueries();
    TK_Kolvex* active = systemQueries.LoadedSystemQueries();
    if (!active)
        return;
    TKOwned<TK_Kolvex> selected = systemQueries.LoadSysQueriesOfFolder(folder);
    if (!selected)
        return;
    // Has to be taken before the sorting below, since it serves two purposes: after a cancel it
    // restores the original order, and after an OK it is the state against which changes are
    // found.
    const TKOwned<TK_Kolvex> older = active->CreateCopy();
    // By name, which the system queries give as their sort value.
    active->SortUp(true);
    // Both sides are sorted the same way, so that queries of the same name come in the same order
    // in the comparison.
    selected->SortUp(true);
    // The dialog works on the loaded list itself, not on a copy, so whatever the user takes over
    // is in the active queries as soon as it returns.
    const bool taken = CompareClassesDialog(
        active, selected.get(), GetResMessage(kMsgCompareCaption), GetResMessage(kMsgCompareTitle),
        GetResMessageFmt(kMsgCompareHint, {folder}) + u' ' + GetResMessage(kMsgCompareHintMore),
        GetResMessage(kMsgActiveQueries), GetResMessage(kMsgSelectedQueries), kCompareHelpTopic);
    if (!taken) {
        // The loaded list as it was, in its own order.
        active->AssignClass(older.get());
        return;
    }
    // Only the files whose queries differ from the snapshot are saved. An OK with nothing taken
    // over gives an empty list and writes nothing.
    const QStringList changed = systemQueries.GetChangedQueryFiles(*older);
    if (changed.isEmpty())
        return;
    systemQueries.SaveSysQueries(changed);
    // The nodes follow after the files are written. RefreshSysQueries takes the project's own list
    // type, hence the copy name by name, and without open databases there are no nodes to update.
    if (KOMDB_Databases) {
        TStringList files;
        for (const QString& file : changed)
            files.Add(file);
        KOMDB_Databases->RefreshSysQueries(files);
    }
}
