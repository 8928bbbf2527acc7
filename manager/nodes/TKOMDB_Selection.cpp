// Selecting in the database tree from outside: the selection branch of a database node with its
// run-time groups, the items pages and other programs hand over, the method a page asks for,
// and the database and project openings of automation clients and the measurement editor.
//
// Steps that let pending events run look their nodes up again afterwards; a node found before
// such a step is not used after it.

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_Invid.h"
#include "ui/forms/KolvexFormTypes.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QCoreApplication>

namespace TKOMDB_Selection_impl {
namespace {

constexpr quint16 kMsgObjects = 2330;
constexpr quint16 kMsgMesPoints = 2379;
constexpr quint16 kMsgDocuments = 2857;
constexpr quint16 kMsgNewGroup = 2350;
constexpr quint16 kMsgGISSelection = 4867;
constexpr quint16 kMsgNoDatabase = 2465;
constexpr quint16 kMsgNoProject = 2466;
constexpr quint16 kMsgMesDatabaseMissing = 2354;
constexpr quint16 kMsgMesDatabaseNotOpened = 2729;
constexpr qint32 kAutomationDatabaseCode = 6;
constexpr qint32 kGroupImage = 239;
const QString kSystemKey = QStringLiteral("System\\");
const QString kExecuteMethodValue = QStringLiteral("ExecuteMethod");

TKOMDB_ObjectsSelection* selectionNode(const TKOM_Elementar& database)
{
    for (qsizetype i = 0; i < database.Count(); ++i) {
        if (auto* node = ObjectAs<TKOMDB_ObjectsSelection>(database.CollectionItemClass(i)))
            return node;
    }
    return nullptr;
}

template <class T>
T* childOf(const TKOM_Elementar* parent)
{
    if (!parent)
        return nullptr;
    for (qsizetype i = 0; i < parent->Count(); ++i) {
        if (auto* node = ObjectAs<T>(parent->CollectionItemClass(i)))
            return node;
    }
    return nullptr;
}

// The first query node of the kind named like the group anywhere below the node.
TKOM_Elementar* findQueryNode(const TKOM_Elementar& node, TKOMNodeKind kind, const QString& name)
{
    for (qsizetype i = 0; i < node.Count(); ++i) {
        auto* child = node.ChildNode(i);
        if (!child)
            continue;
        if (child->IsKOMNodeKind(kind) && child->UserClassName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
        if (TKOM_Elementar* found = findQueryNode(*child, kind, name))
            return found;
    }
    return nullptr;
}

// Selects the node; the selected node again tells the running methods instead.
void selectNode(TKOM_Elementar& node)
{
    if (node.TreeViewUI_NodeIsSelected()) {
        if (TKolvexMethods* methods = KOMRunningMethods())
            methods->TreeViewChange(&node);
        return;
    }
    node.TreeViewUI_SelectNode();
}

void expandNode(TKOM_Elementar& node)
{
    bool allowed = false;
    node.ExpandingEvent(allowed);
    if (allowed)
        node.TreeViewUI_ExpandNode(false);
}

// The ids with their register names (id=name).
TStringList registerNames(TPJO_Database& database, qint32 kind, const QStringList& ids)
{
    TStringList names(ids);
    database.LOCATION_ReadREGNames(quint8(kind == 1 ? 1 : 0), names);
    return names;
}

// Adds the object or measuring point to the result unless it holds it; whether it was added.
bool addHit(TPJO_Database& database, TKClass_KQResult& result, qint32 kind, const QString& id, const QString& name)
{
    TKClass_Databases* databases = GetDatabases();
    TKOwned<TKClass_Invid> invid = TK_Kolvex::CreateRoot<TKClass_Invid>();
    invid->SetInvid(id);
    if (kind == 1) {
        if (result.GetObjects()->FindMesPointObject(id))
            return false;
    } else if (result.GetObjects()->FindLocationObject(invid->PrjId(), invid->Locid())) {
        return false;
    }
    auto* project = ObjectAs<TKClass_DatabaseProject>(databases ? databases->VirtualProjectNeeded(database, invid->PrjId())
                                                                 : nullptr);
    if (!project || !project->ProjectParams())
        return false;
    result.CheckAddProject(*project->ProjectParams());
    if (kind == 1)
        result.GetObjects()->AddMesPointObject(id, name);
    else
        result.GetObjects()->AddLocationObject(project->ProjectParams()->PrjID(), invid->Locid(), name);
    return true;
}

} // namespace
} // namespace TKOMDB_Selection_impl

using namespace TKOMDB_Selection_impl;

// ---------------------------------------------------------------------------------------------
// The selection branch

void TKOMDB_Database::PrepareExtendedObjectNodes()
{
    TPJO_Database* database = GetPPJO_Database();
    if (!database || !database->AllowKQ() || selectionNode(*this))
        return;
    auto* selection = InsertChildNode(TKOwned<TKOM_Elementar>(TK_Kolvex::CreateChild<TKOMDB_ObjectsSelection>(this).release()));
    if (!selection)
        return;
    auto* single = selection->InsertChildNode(
        TKOwned<TKOM_Elementar>(TK_Kolvex::CreateChild<TKOMDB_ObjectsSelectionSingle>(selection).release()));
    if (single) {
        AddRuntimeLocGroup(single, MessageText(kMsgObjects), 126);
        AddRuntimeMesGroup(single, MessageText(kMsgMesPoints), 158);
        AddRuntimeAdcGroup(single, MessageText(kMsgDocuments));
    }
    selection->InsertChildNode(
        TKOwned<TKOM_Elementar>(TK_Kolvex::CreateChild<TKOMDB_ObjectsSelectionGroup>(selection).release()));
}

TPJO_PrjDefObj* TKOMDB_Database::AddDBExtObjGroup(TPJO_Database* ProjectDatabase, TKQ_QueryResultType ResultType,
                                                   const QString& GroupName)
{
    if (!ProjectDatabase || !ProjectDatabase->AllowKQ())
        return nullptr;
    TKOwned<TK_Kolvex> queryObject = CreateObjectQuery();
    IKolvexObjectQuery* query = ObjectQueryOf(queryObject.get());
    if (!query)
        return nullptr;
    query->SetQueryName(GroupName.isEmpty() ? MessageText(kMsgNewGroup) : GroupName);
    query->SetQueryResultType(ResultType);
    query->SetQueryExecuteType(kqqet_group);
    query->SetQueryType(kqkqt_ExtObj);
    TKOwned<TPJO_PrjDefObj> definition(new TPJO_PrjDefObj());
    definition->Obj_Ident = -1;
    definition->Obj_Desc = ResultType == kqqrt_mes ? QStringLiteral("MESEXGRP") : QStringLiteral("LOCEXGRP");
    definition->Obj_Name = GroupName;
    definition->Obj_TKData.reset(queryObject.release());
    return ProjectDatabase->DatabaseDEF().Add(std::move(definition));
}

TKOM_Elementar* TKOMDB_Database::AddRuntimeLocGroup(TKOM_Elementar* ParentNode, const QString& Name, qint32 Image)
{
    const TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    if (!ParentNode || !kinds.CreateObjectQueryNode)
        return nullptr;
    TPJO_PrjDefObj* definition = AddDBExtObjGroup(GetPPJO_Database(), kqqrt_loc, Name);
    if (!definition)
        return nullptr;
    return ParentNode->InsertChildNode(kinds.CreateObjectQueryNode(*ParentNode, definition, false, Image));
}

TKOM_Elementar* TKOMDB_Database::AddRuntimeMesGroup(TKOM_Elementar* ParentNode, const QString& Name, qint32 Image)
{
    // The measurement-query nodes are not part of the tree yet.
    Q_UNUSED(ParentNode);
    Q_UNUSED(Name);
    Q_UNUSED(Image);
    return nullptr;
}

TKOM_Elementar* TKOMDB_Database::AddRuntimeAdcGroup(TKOM_Elementar* ParentNode, const QString& Name)
{
    if (!ParentNode)
        return nullptr;
    TKOwned<TKOMDB_ObjectsSelectionDoc> node = TK_Kolvex::CreateChild<TKOMDB_ObjectsSelectionDoc>(ParentNode);
    node->KOMName = Name.isEmpty() ? MessageText(kMsgDocuments) : Name;
    return ParentNode->InsertChildNode(TKOwned<TKOM_Elementar>(node.release()));
}

// ---------------------------------------------------------------------------------------------
// Handing over items

void TKOMDB_Database::AddExtendedObjectNodes(const QString& IDs, qint32 Kind, TExtendedObjectNodesOptions Options,
                                             const QString& GroupName)
{
    TPJO_Database* database = GetPPJO_Database();
    TKOMDB_ObjectsSelection* selection = selectionNode(*this);
    if (IDs.isEmpty() || !database || !selection)
        return;
    TStringList lines;
    lines.SetText(IDs);
    QStringList ids;
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        if (!lines[i].isEmpty())
            ids.append(lines[i]);
    }
    if (ids.isEmpty())
        return;
    const bool select = !(Options & ExtendedObjectNodesOption(teon_noTreeSelection));
    const bool groupMode = ids.size() != 1 || (Options & ExtendedObjectNodesOption(teon_NoSingleObjects));
    // Documents are filled in the documents part of the selection, which needs the document
    // records of the archive; objects and measuring points below.
    if (Kind != 0 && Kind != 1)
        return;
    const TKOMNodeKind queryKind = Kind == 1 ? komnk_MesQuery : komnk_ObjectQuery;

    if (groupMode) {
        auto* group = childOf<TKOMDB_ObjectsSelectionGroup>(selection);
        if (!group)
            return;
        TKOM_Elementar* queryNode = nullptr;
        if (Options & ExtendedObjectNodesOption(teon_UseExistingGroup))
            queryNode = findQueryNode(*selection, queryKind, GroupName);
        if (!queryNode)
            queryNode = Kind == 1 ? AddRuntimeMesGroup(group, GroupName, kGroupImage)
                                  : AddRuntimeLocGroup(group, GroupName, kGroupImage);
        if (!queryNode)
            return;
        IKolvexObjectQuery* query = queryNode->ExecutedObjectQueryNeeded();
        TKClass_KQResult* result = query ? query->GetQueryResult() : nullptr;
        if (!result)
            return;
        const TStringList names = registerNames(*database, Kind, ids);
        for (qsizetype i = 0; i < names.Count(); ++i) {
            const QString id = names.Names(i).isEmpty() ? names[i] : names.Names(i);
            addHit(*database, *result, Kind, id, names.ValueFromIndex(i));
        }
        queryNode->Refresh(true, false);
        if (select)
            selectNode(*queryNode);
        return;
    }

    // One item: the single node's query of the kind.
    auto* single = childOf<TKOMDB_ObjectsSelectionSingle>(selection);
    TKOM_Elementar* queryNode = single ? single->FindChildOfKind(queryKind) : nullptr;
    IKolvexObjectQuery* query = queryNode ? queryNode->ExecutedObjectQueryNeeded() : nullptr;
    TKClass_KQResult* result = query ? query->GetQueryResult() : nullptr;
    if (!result)
        return;
    const TStringList names = registerNames(*database, Kind, ids);
    const QString id = names.Names(0).isEmpty() ? names[0] : names.Names(0);
    if (addHit(*database, *result, Kind, id, names.ValueFromIndex(0))) {
        selectNode(*queryNode);
        QCoreApplication::processEvents();
        // Looked up again: the events may have changed the tree.
        selection = selectionNode(*this);
        single = childOf<TKOMDB_ObjectsSelectionSingle>(selection);
        queryNode = single ? single->FindChildOfKind(queryKind) : nullptr;
        if (!queryNode)
            return;
        queryNode->Refresh(true, false);
    }
    if (!select || Kind != 0)
        return;
    TKOwned<TKClass_Invid> invid = TK_Kolvex::CreateRoot<TKClass_Invid>();
    invid->SetInvid(id);
    auto* objectQuery = ObjectAs<TKOMDB_ObjectQuery>(queryNode);
    const TKClass_DatabaseProject* project =
        GetDatabases() ? ObjectAs<TKClass_DatabaseProject>(GetDatabases()->VirtualProjectNeeded(*database, invid->PrjId()))
                       : nullptr;
    const QString prjId = project && project->ProjectParams() ? project->ProjectParams()->PrjID() : invid->PrjId();
    if (TKOMDB_Object* object = objectQuery ? objectQuery->GetLocationNode(prjId, invid->Locid()) : nullptr)
        selectNode(*object);
}

// ---------------------------------------------------------------------------------------------
// A page calls a method

void TKOMDB_Database::CallKolvexMethodFromURLParams(const QString& URLParams)
{
    QString text = URLParams;
    text.replace(QStringLiteral("%20"), QStringLiteral(" "));
    QString objectIds, objectType, methodId, methodParams;
    for (const QString& part : text.split(u'&')) {
        const QString pair = part.trimmed();
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf(u'=');
        const QString name = (eq < 0 ? pair : pair.left(eq)).trimmed();
        const QString value = eq < 0 ? QString() : pair.mid(eq + 1).trimmed();
        if (name.compare(QStringLiteral("ObjectID"), Qt::CaseInsensitive) == 0)
            objectIds = value;
        else if (name.compare(QStringLiteral("ObjectType"), Qt::CaseInsensitive) == 0)
            objectType = value;
        else if (name.compare(QStringLiteral("MethodID"), Qt::CaseInsensitive) == 0)
            methodId = value;
        else if (name.compare(QStringLiteral("MethodParams"), Qt::CaseInsensitive) == 0)
            methodParams = value;
    }
    PrepareExtendedObjectNodes();
    const QString groupName = MessageText(kMsgGISSelection);
    if (objectIds.contains(u':')) {
        if (TKOMDB_ObjectsSelection* selection = selectionNode(*this)) {
            if (TKOM_Elementar* previous = findQueryNode(*selection, komnk_ObjectQuery, groupName)) {
                if (TKOM_Elementar* parent = previous->ParentKnoten())
                    parent->TreeViewUI_RemoveChildNode(previous);
            }
        }
    }
    bool isNumber = false;
    const qint32 kind = objectType.toInt(&isNumber);
    AddExtendedObjectNodes(QString(objectIds).replace(u':', u'\n'), isNumber ? kind : 0, 0, groupName);

    if (methodId.isEmpty())
        return;
    bool validMethod = false;
    const qint32 method = methodId.toInt(&validMethod);
    if (!validMethod)
        throw EKolvexError::CreateStr(QStringLiteral("'%1' is not a valid integer value.").arg(methodId));
    try {
        QString params = methodParams;
        if (method == CWT_EGIS) {
            const QStringList parts = methodParams.split(u':');
            params = QStringLiteral("[Params]\r\nPlugin=") + parts.value(0) + QStringLiteral("\r\n[PluginParams]\r\n");
            for (qsizetype i = 1; i < parts.size(); ++i)
                params += QStringLiteral("Param%1=").arg(i) + parts[i] + QStringLiteral("\r\n");
        }
        WriteRegistryString(kSystemKey, QString(), kExecuteMethodValue, params);
        PostMainWindowCommand(kmc_ExecutePageMethod, method);
    } catch (...) {
        // A page's method that cannot be handed over is left out.
    }
}

// ---------------------------------------------------------------------------------------------
// Automation clients and the measurement editor

TKOMDB_Database* TKOMDB_Databases::COM_OpenDatabase(const QString& DatabaseName, const QString& UserName,
                                                    const QString& Password)
{
    TKOMDB_Database* node = FindDatabaseByName(DatabaseName);
    if (!node) {
        SetKolvexAutomationErrorCode(kAutomationDatabaseCode);
        throw EKolvexError::CreateResFmt(kMsgNoDatabase, {DatabaseName});
    }
    if (TPJO_Database* database = node->GetPPJO_Database()) {
        database->SetUserName(UserName.isEmpty() ? QStringLiteral(" ") : UserName);
        database->SetPassword(Password.isEmpty() ? QStringLiteral(" ") : Password);
    }
    node->IgnoreWhere = true;
    try {
        expandNode(*node);
    } catch (...) {
        node->IgnoreWhere = false;
        throw;
    }
    node->IgnoreWhere = false;
    return node;
}

TPJO_Database* TKOMDB_Databases::OpenDataBaseCOMEditMesData(const QString& DatabaseName, const QString& UserName,
                                                            const QString& Password)
{
    TKOMDB_Database* node = FindDatabaseByName(DatabaseName);
    TPJO_Database* database = node ? node->GetPPJO_Database() : nullptr;
    if (!database)
        throw EKolvexError::CreateResFmt(kMsgMesDatabaseMissing, {DatabaseName});
    if (database->IsOpen())
        return database;
    database->SetUserName(UserName);
    database->SetPassword(Password);
    try {
        database->KolvexOpen(true);
    } catch (...) {
        throw EKolvexError::CreateResFmt(kMsgMesDatabaseNotOpened, {DatabaseName});
    }
    if (!database->IsOpen())
        throw EKolvexError::CreateResFmt(kMsgMesDatabaseNotOpened, {DatabaseName});
    return database;
}

TKClass_DatabaseProject* TKOMDB_Databases::OpenPrjStringParams(const QString& DatabaseName, const QString& PrjID)
{
    TKOMDB_Database* node = FindDatabaseByName(DatabaseName);
    if (!node)
        throw EKolvexError::CreateResFmt(kMsgNoDatabase, {DatabaseName});
    expandNode(*node);
    node->ProjektNeeded(PrjID);
    TKClass_Databases* databases = GetDatabases();
    auto* project = databases ? ObjectAs<TKClass_DatabaseProject>(databases->FindProject(DatabaseName, PrjID)) : nullptr;
    if (!project)
        throw EKolvexError::CreateResFmt(kMsgNoProject, {PrjID});
    return project;
}
