// Changes in the objects branch: new objects of a query node, deleted and renamed objects, new
// object types and the replaced query of all objects, new query nodes.

#include "manager/nodes/TKOMDB_Objects.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TKE_CustomTreeViewHandler.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexObjectCreationDialogs.h"
#include "ui/forms/KolvexServices.h"

#include <functional>
#include <utility>

namespace TKOMDB_Objects_Edit_impl {
namespace {

constexpr quint16 kMsgNewObject = 2318;
constexpr quint16 kMsgAllObjects = 2316;
// The object data editor on the new object, editing.
constexpr int kEditNewObjectCommand = kmc_LayerTextEditor;

const QString kFoundationActionType = QStringLiteral("K1GRACTN");

void informNotInstalled(const QString& Text)
{
    KolvexInteraction().Inform(Text, MessageText(kMsgNewObject), mtError);
}

// The project replaces its query of all objects now (QUERREL_CheckAllObjectsReplace would).
bool allObjectsReplacementDue(TKClass_DatabaseProject& Project)
{
    const TPJO_PrjDefObj* definition = Project.PrjDEF().QUERREL_HasObjectTypeQuery(QString());
    const IKolvexObjectQuery* query = definition ? ObjectQueryOf(definition->Obj_TKData.get()) : nullptr;
    if (!query || query->GetQueryType() == kqkqt_AllObjectsReplace || !Project.Database())
        return false;
    return KolvexSystemQueries().FindReplaceDefaultQuery(*Project.Database(), kqqrt_loc,
                                                        GetResMessage(kMsgAllObjects)) != nullptr;
}

// The hook that learns new object types for the nodes other than objects nodes.
std::function<void(TKOM_Elementar&, const QString&)>& otherCheckForNewLTP()
{
    static std::function<void(TKOM_Elementar&, const QString&)> hook;
    return hook;
}

} // namespace
} // namespace TKOMDB_Objects_Edit_impl

// ---------------------------------------------------------------------------------------------
// TKOMDB_ObjectQuery

bool TKOMDB_ObjectQuery::CreateNewLocation(const QString& LTPDesc)
{
    using namespace TKOMDB_Objects_Edit_impl;
    // 1. The project and the loaded query.
    TKClass_DatabaseProject* project = GetProjekt();
    if (!project || !GetObjectQuery())
        return false;
    const QString prjID = project->ProjectID();
    TPJO_CreateWithInvParams params;
    params.TheLTPDesc = LTPDesc;
    params.UnitType = project->ProjectParams()->CreateObjectImperialUnit() ? tuc_imperial : tuc_metric;
    params.LnkType = 12;
    params.UsedLocID = -1;
    // 2. and 3. The dialogs the type needs. They run the event loop, so this node is looked up
    // again after each.
    auto* types = dynamic_cast<TKClass_ObjectTypeDefinitions*>(&project->DatabaseOTD());
    TKClass_TableStructure* linkStructure = nullptr;
    QString linkInvType;
    const bool needsLink = types && types->ObjectTypeNeedLink(LTPDesc, linkStructure, linkInvType) && linkStructure;
    const bool needsTemplate = LTPDesc.compare(kFoundationActionType, Qt::CaseInsensitive) == 0;
    IKolvexObjectCreationDialogs* dialogs = KolvexObjectCreationDialogs();
    if (needsLink && !dialogs) {
        informNotInstalled(QStringLiteral("An object of the type %1 is linked to another object when it is created, "
                                          "but the dialog that chooses that object is not installed.")
                               .arg(LTPDesc));
        return false;
    }
    if (needsTemplate && !dialogs) {
        informNotInstalled(QStringLiteral("An object of the type %1 takes a template when it is created, but the "
                                          "dialog that chooses the template is not installed.")
                               .arg(LTPDesc));
        return false;
    }
    const TKOMNodeTrail trail(*this);
    TKOMDB_ObjectQuery* node = this;
    if (needsLink) {
        QString linkName;
        QString linkInvID;
        const bool chosen = dialogs->SelectLinkInvType(*project, *linkStructure, -1, linkName, linkInvID, linkInvType);
        node = trail.Find<TKOMDB_ObjectQuery>();
        if (!chosen || !node)
            return false;
        params.WithLink = true;
        params.AInv = linkInvID;
        params.AInvT = linkName;
    }
    if (needsTemplate) {
        const bool confirmed = dialogs->SelectPendraTemplate(LTPDesc, *project);
        node = trail.Find<TKOMDB_ObjectQuery>();
        if (!confirmed || !node)
            return false;
    }
    project = node->GetProjekt();
    if (!project)
        return false;
    // 4. The object.
    const qint16 locID = project->OBJECT_CreateWithInv(params);
    // 5. and 6. The query runs again; the new object's node, for the object data editor. The
    // object exists from here on, so the answer is true even when the query does not list it.
    if (ShowLocationInQuery(*node, prjID, locID, true))
        PostMainWindowCommand(kEditNewObjectCommand, 0);
    return true;
}

bool TKOMDB_ObjectQuery::ShowLocationInQuery(TKOMDB_ObjectQuery& QueryNode, const QString& PrjID, qint32 LocID,
                                             bool JustCreated)
{
    const TKOMNodeTrail trail(QueryNode);
    if (IKolvexObjectQuery* query = QueryNode.GetObjectQuery())
        query->SetExecuted(false);
    QueryNode.Refresh(true, false);
    KOMLetPendingEventsRun();
    auto* node = trail.Find<TKOMDB_ObjectQuery>();
    if (!node)
        return false;
    TKOMDB_Object* shown = node->GetLocationNode(PrjID, LocID);
    if (!shown) {
        node->TreeViewUI_SelectNode();
        return false;
    }
    if (JustCreated)
        shown->JustCreatedLoc = true;
    shown->TreeViewUI_SelectNode();
    return true;
}

void TKOMDB_ObjectQuery::DeleteLocation(TKOMDB_Object* TheLoc)
{
    if (!TheLoc)
        return;
    auto* project = ObjectAs<TKClass_DatabaseProject>(TheLoc->NeedProjekt());
    if (!project)
        return;
    // Copied first: the node goes with the object.
    const QString prjID = TheLoc->PRJ_ID();
    const qint32 locID = TheLoc->LOC_ID();
    project->OBJECT_DeleteObject(qint16(locID), doopt_CheckRemoveObjectFromGroups);
    if (auto* database = ObjectAs<TKOMDB_Database>(GetDataBaseKnoten()))
        database->ObjectWasDeleted(prjID, locID);
}

// ---------------------------------------------------------------------------------------------
// TKOMDB_Object

void TKOMDB_Object::ObjectNameChanged(TKClass_KolvexObject* KolvexObject)
{
    TKOM_Elementar* database = GetDataBaseKnoten();
    if (!database)
        return;
    const QString prjID = PrivPRJID;
    const qint32 locID = PrivLOCID;
    TKTreeViewHandlerUpdate update(database->TreeViewUI_Handler());
    database->ObjectNameHasChanged(prjID, locID, KolvexObject);
}

bool TKOMDB_Object::TrySelectQueryNode()
{
    TKOM_Elementar* query = GetKnotenOfKind(komnk_ObjectQuery);
    if (!query)
        return false;
    const TKOMNodeTrail trail(*query);
    query->TreeViewUI_SelectNode();
    KOMLetPendingEventsRun();
    TKOM_Elementar* again = trail.Find<TKOM_Elementar>();
    return again && again->TreeViewUI_NodeIsSelected();
}

// ---------------------------------------------------------------------------------------------
// TKOMDB_Objects

void TKOMDB_Objects::CheckForNewLTP(const QString& TheLTPDesc)
{
    TKClass_DatabaseProject* project = GetProjekt();
    if (Count() == 0 || !project)
        return;
    const TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    TPJO_PrjDefObj* definition = project->PrjDEF().QUERREL_HasObjectTypeQuery(TheLTPDesc);
    if (definition && kinds.CreateObjectQueryNode && !GetDescLocQuery(TheLTPDesc)) {
        TKOM_Elementar* added = InsertChildNode(kinds.CreateObjectQueryNode(*this, definition, false, -1));
        TKOM_Elementar* all = GetDescLocQuery(QString());
        if (added && all && added != all) {
            const qsizetype behind = IndexOf(all) + 1;
            if (IndexOf(added) > behind) {
                MoveItem(IndexOf(added), behind);
                if (TKOM_Elementar* following = ChildNode(behind + 1))
                    added->TreeViewUI_MoveTo(following, knaInsert);
            }
        }
    }
    CheckAllObjectsReplace();
}

void TKOMDB_Objects::CheckAllObjectsReplace()
{
    TKClass_DatabaseProject* project = GetProjekt();
    TKOM_Elementar* all = project ? GetDescLocQuery(QString()) : nullptr;
    if (!all || !TKOMDB_Objects_Edit_impl::allObjectsReplacementDue(*project))
        return;
    // The replacement frees the query whose result the object nodes point into.
    const bool expanded = all->TreeViewUI_NodeIsExpanded();
    all->TreeViewUI_RemoveChildNodes();
    project->QUERREL_CheckAllObjectsReplace();
    all->TreeViewUI_RefreshNodeName();
    all->Refresh(expanded, false);
}

// ---------------------------------------------------------------------------------------------
// TKOM_Elementar: new query nodes

void TKOM_Elementar::AddNewQueryNode(TPJO_PrjDefObj* APrjDef, TKQ_QueryResultType ResultType)
{
    if (!APrjDef)
        return;
    const TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    const auto& create = ResultType == kqqrt_mes ? kinds.CreateMesQueryNode : kinds.CreateObjectQueryNode;
    if (Count() > 0 && create) {
        TreeViewUI_ExpandNode(false);
        if (TKOM_Elementar* node = InsertChildNode(create(*this, APrjDef, false, -1)))
            node->TreeViewUI_SelectNode();
        return;
    }
    Refresh(true, false);
    SelectQueryNode(APrjDef);
}

void TKOM_Elementar::SelectQueryNode(const TPJO_PrjDefObj* APrjDef)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKOM_Elementar* node = ChildNode(i);
        if (node && (node->IsKOMNodeKind(komnk_ObjectQuery) || node->IsKOMNodeKind(komnk_MesQuery)) &&
            node->GetObjectPrjDef() == APrjDef) {
            node->TreeViewUI_SelectNode();
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Installation

void InstallKOMDBObjectEdits()
{
    using namespace TKOMDB_Objects_Edit_impl;
    TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    kinds.CreateNewLocation = [](TKOM_Elementar& QueryNode, const QString& ObjectTypeDesc) {
        if (auto* node = ObjectAs<TKOMDB_ObjectQuery>(&QueryNode))
            node->CreateNewLocation(ObjectTypeDesc);
    };
    otherCheckForNewLTP() = std::move(kinds.CheckForNewLTP);
    kinds.CheckForNewLTP = [](TKOM_Elementar& Node, const QString& ObjectTypeDesc) {
        if (auto* objects = ObjectAs<TKOMDB_Objects>(&Node))
            objects->CheckForNewLTP(ObjectTypeDesc);
        else if (otherCheckForNewLTP())
            otherCheckForNewLTP()(Node, ObjectTypeDesc);
    };
}

void RemoveKOMDBObjectEdits()
{
    using namespace TKOMDB_Objects_Edit_impl;
    TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    kinds.CreateNewLocation = {};
    kinds.CheckForNewLTP = std::move(otherCheckForNewLTP());
    otherCheckForNewLTP() = {};
}
