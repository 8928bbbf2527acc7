// Selecting in the database tree from outside: the selection branch of a database node with its
// run-time groups, the items pages and other programs hand over, the method a page asks for,
// and the database and project openings of automation clients and the measurement editor.
//
// Steps that let pending events run look their nodes up again afterwards; a node found before
// such a step is not used after it.

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TExtIniFile.h"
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
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "measurements/TDataLoader.h"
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
// The code is set before the steps it belongs to, so that it is already in place when one of them
// throws.
constexpr qint32 kAutomationDatabaseCode = 6;
constexpr qint32 kGroupImage = 239;
const QString kSystemKey = QStringLiteral("System\\");
const QString kExecuteMethodValue = QStringLiteral("ExecuteMethod");

TKOMDB_ObjectsSelection* selectionNode(const TKOM_Elementar& database)
{
    // Looks at direct children only. The result is null until PrepareExtendedObjectNodes has added
    // the branch.
    for (qsizetype i = 0; i < database.Count(); ++i) {
        if (auto* node = ObjectAs<TKOMDB_ObjectsSelection>(database.CollectionItemClass(i)))
            return node;
    }
    return nullptr;
}

template <class T>
T* childOf(const TKOM_Elementar* parent)
{
    // A null parent gives null, so lookups can be chained, as from the selection to its single
    // node and on to the document node, with one check at the end.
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
    // Depth first: a child is tested before its own subtree, and that subtree is searched before
    // the next sibling. With two nodes of the same name the upper one in tree order wins.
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
    // Starts as false, so the node is opened only if the event agrees. Callers that search the
    // children of a node call this first, since nodes such as the project add their children on
    // expansion.
    bool allowed = false;
    node.ExpandingEvent(allowed);
    if (allowed)
        node.TreeViewUI_ExpandNode(false);
}

// The ids with their register names (id=name).
TStringList registerNames(TPJO_Database& database, qint32 kind, const QStringList& ids)
{
    // The list goes in with bare ids and is completed in place. Kind 1 asks for measuring points;
    // any other value is read as 0, objects.
    TStringList names(ids);
    database.LOCATION_ReadREGNames(quint8(kind == 1 ? 1 : 0), names);
    return names;
}

// Adds the object or measuring point to the result unless it holds it; whether it was added.
bool addHit(TPJO_Database& database, TKClass_KQResult& result, qint32 kind, const QString& id, const QString& name)
{
    TKClass_Databases* databases = GetDatabases();
    TKOwned<TKClass_Invid> invid = TK_Kolvex::CreateRoot<TKClass_Invid>();
    // Splits the identifier into project id and object number, which the object lookup below
    // needs; a measuring point is looked up by the whole identifier.
    invid->SetInvid(id);
    if (kind == 1) {
        if (result.GetObjects()->FindMesPointObject(id))
            return false;
    } else if (result.GetObjects()->FindLocationObject(invid->PrjId(), invid->Locid())) {
        return false;
    }
    auto* project = ObjectAs<TKClass_DatabaseProject>(databases ? databases->VirtualProjectNeeded(database, invid->PrjId())
                                                                 : nullptr);
    // Without a project or its parameters nothing is added, and the caller gets the same false as
    // for an item already held.
    if (!project || !project->ProjectParams())
        return false;
    // The project is entered before the item, so the result never holds an item added here whose
    // project it lacks.
    result.CheckAddProject(*project->ProjectParams());
    if (kind == 1)
        result.GetObjects()->AddMesPointObject(id, name);
    else
        result.GetObjects()->AddLocationObject(project->ProjectParams()->PrjID(), invid->Locid(), name);
    return true;
}

// Fills the document selection node with the documents of the ids (rows without field 1 left
// out, elements it has kept); the element of the first document, none without documents.
TKOM_Elementar* fillDocuments(TPJO_Database& database, TKOMDB_ObjectsSelectionDoc& node, const QStringList& ids)
{
    QList<qint32> numbers;
    for (const QString& id : ids) {
        bool isNumber = false;
        // Ids that are not whole numbers are dropped: "12", " 7 " and "abc" give 12 and 7.
        const qint32 number = id.trimmed().toInt(&isNumber);
        if (isNumber)
            numbers.append(number);
    }
    TKOwned<TKClass_Table> table = database.DOCUMENTS_GetADCDatasByIDs(numbers, 8);
    if (!table)
        return nullptr;
    TKOM_Elementar* first = nullptr;
    for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
        const TKClass_Record& record = *table->GetRecord(r);
        QStringList row;
        // Nine values, fields 0 to 8, are copied by position; the checks below and the document
        // object rely on these positions.
        for (qint32 f = 0; f <= 8; ++f)
            row.append(record.GetValue(f));
        if (row.value(1).isEmpty())
            continue;
        // Field 0 identifies the document. An element already present is reused, so handing over
        // the same document twice does not list it twice.
        TKOM_Elementar* element = node.HasADCID(row.value(0).toInt());
        if (!element) {
            // The document object is attached while the element is still owned here; the insertion
            // then takes ownership, and only the returned pointer is used further.
            TKOwned<TKOMDB_ObjectsSelectionDocElement> added = TK_Kolvex::CreateChild<TKOMDB_ObjectsSelectionDocElement>(&node);
            added->ADCObject = database.DOCUMENTS_CreateADCObjectFromRecord(row, QString(), QString());
            element = node.InsertChildNode(TKOwned<TKOM_Elementar>(added.release()));
        }
        if (!first)
            first = element;
    }
    return first;
}

} // namespace
} // namespace TKOMDB_Selection_impl

using namespace TKOMDB_Selection_impl;

// ---------------------------------------------------------------------------------------------
// The selection branch

void TKOMDB_Database::PrepareExtendedObjectNodes()
{
    // Can be called repeatedly: an existing branch is kept as it is, so its groups and their
    // contents survive the next call.
    TPJO_Database* database = GetPPJO_Database();
    if (!database || !database->AllowKQ() || selectionNode(*this))
        return;
    // The owner of the derived type is released into one of the base type, because InsertChildNode
    // takes the base owner. From there on the tree owns the node and this pointer is only
    // borrowed.
    auto* selection = InsertChildNode(TKOwned<TKOM_Elementar>(TK_Kolvex::CreateChild<TKOMDB_ObjectsSelection>(this).release()));
    if (!selection)
        return;
    auto* single = selection->InsertChildNode(
        TKOwned<TKOM_Elementar>(TK_Kolvex::CreateChild<TKOMDB_ObjectsSelectionSingle>(selection).release()));
    // These three nodes are the fixed targets for single items. AddExtendedObjectNodes finds them
    // later by kind or class, not by caption, so there must be one for each kind of item.
    if (single) {
        AddRuntimeLocGroup(single, MessageText(kMsgObjects), 126);
        AddRuntimeMesGroup(single, MessageText(kMsgMesPoints), 158);
        AddRuntimeAdcGroup(single, MessageText(kMsgDocuments));
    }
    // The group node starts without children; hand-overs of several items add theirs below it.
    selection->InsertChildNode(
        TKOwned<TKOM_Elementar>(TK_Kolvex::CreateChild<TKOMDB_ObjectsSelectionGroup>(selection).release()));
}

TPJO_PrjDefObj* TKOMDB_Database::AddDBExtObjGroup(TPJO_Database* ProjectDatabase, TKQ_QueryResultType ResultType,
                                                   const QString& GroupName)
{
    if (!ProjectDatabase || !ProjectDatabase->AllowKQ())
        return nullptr;
    TKOwned<TK_Kolvex> queryObject = CreateObjectQuery();
    // An interface view of queryObject, not a second object. It is used up to the point where the
    // ownership of queryObject moves to the definition.
    IKolvexObjectQuery* query = ObjectQueryOf(queryObject.get());
    if (!query)
        return nullptr;
    // An empty name falls back to a default text, so the query has a caption.
    query->SetQueryName(GroupName.isEmpty() ? MessageText(kMsgNewGroup) : GroupName);
    query->SetQueryResultType(ResultType);
    query->SetQueryExecuteType(kqqet_group);
    query->SetQueryType(kqkqt_ExtObj);
    TKOwned<TPJO_PrjDefObj> definition(new TPJO_PrjDefObj());
    definition->Obj_Ident = -1;
    // The description separates the two sorts of group: MESEXGRP for measuring points, LOCEXGRP
    // for any other result type.
    definition->Obj_Desc = ResultType == kqqrt_mes ? QStringLiteral("MESEXGRP") : QStringLiteral("LOCEXGRP");
    definition->Obj_Name = GroupName;
    definition->Obj_TKData.reset(queryObject.release());
    // The database's definition list takes the definition together with its query. The caller
    // receives a borrowed pointer and must not delete it.
    return ProjectDatabase->DatabaseDEF().Add(std::move(definition));
}

TKOM_Elementar* TKOMDB_Database::AddRuntimeLocGroup(TKOM_Elementar* ParentNode, const QString& Name, qint32 Image)
{
    const TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    // The parent and the registered function are checked before the definition is made; otherwise
    // the database would keep a definition that no node shows.
    if (!ParentNode || !kinds.CreateObjectQueryNode)
        return nullptr;
    TPJO_PrjDefObj* definition = AddDBExtObjGroup(GetPPJO_Database(), kqqrt_loc, Name);
    if (!definition)
        return nullptr;
    return ParentNode->InsertChildNode(kinds.CreateObjectQueryNode(*ParentNode, definition, false, Image));
}

TKOM_Elementar* TKOMDB_Database::AddRuntimeMesGroup(TKOM_Elementar* ParentNode, const QString& Name, qint32 Image)
{
    const TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    // The same order as for objects: no definition is added unless a node can be made for it.
    if (!ParentNode || !kinds.CreateMesQueryNode)
        return nullptr;
    TPJO_PrjDefObj* definition = AddDBExtObjGroup(GetPPJO_Database(), kqqrt_mes, Name);
    if (!definition)
        return nullptr;
    return ParentNode->InsertChildNode(kinds.CreateMesQueryNode(*ParentNode, definition, false, Image));
}

TKOM_Elementar* TKOMDB_Database::AddRuntimeAdcGroup(TKOM_Elementar* ParentNode, const QString& Name)
{
    if (!ParentNode)
        return nullptr;
    // Documents need no query and no definition in the database; the node itself carries the name
    // and later the elements.
    TKOwned<TKOMDB_ObjectsSelectionDoc> node = TK_Kolvex::CreateChild<TKOMDB_ObjectsSelectionDoc>(ParentNode);
    node->KOMName = Name.isEmpty() ? MessageText(kMsgDocuments) : Name;
    return ParentNode->InsertChildNode(TKOwned<TKOM_Elementar>(node.release()));
}

// ---------------------------------------------------------------------------------------------
// Handing over items

void TKOMDB_Database::AddExtendedObjectNodes(const QString& IDs, qint32 Kind, TExtendedObjectNodesOptions Options,
                                             const QString& GroupName)
{
    // Splits the ids and takes one of two ways. A single id goes into the fixed node of its kind
    // below the single branch, and several ids go into a named group. The selection branch must
    // already exist, otherwise nothing happens.
    TPJO_Database* database = GetPPJO_Database();
    TKOMDB_ObjectsSelection* selection = selectionNode(*this);
    if (IDs.isEmpty() || !database || !selection)
        return;
    TStringList lines;
    lines.SetText(IDs);
    QStringList ids;
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        // Blank lines do not count, so an id with a trailing line break is still a single item and
        // does not open a group.
        if (!lines[i].isEmpty())
            ids.append(lines[i]);
    }
    if (ids.isEmpty())
        return;
    const bool select = !(Options & ExtendedObjectNodesOption(teon_noTreeSelection));
    // The list is not empty here, so this means two or more ids. The option forces a group even
    // for one id.
    const bool groupMode = ids.size() != 1 || (Options & ExtendedObjectNodesOption(teon_NoSingleObjects));
    // Documents are handled first and leave the method, as they have neither a query nor a result
    // to fill.
    if (Kind == 3) {
        if (!database->DOCUMENTS_CanUse())
            return;
        // The cast gives both branches of the conditional one common pointer type. Group mode
        // makes a new document node on each call, while a single document joins the fixed one.
        TKOM_Elementar* parent = groupMode ? static_cast<TKOM_Elementar*>(childOf<TKOMDB_ObjectsSelectionGroup>(selection))
                                           : childOf<TKOMDB_ObjectsSelectionSingle>(selection);
        auto* documents = groupMode ? ObjectAs<TKOMDB_ObjectsSelectionDoc>(AddRuntimeAdcGroup(parent, GroupName))
                                    : childOf<TKOMDB_ObjectsSelectionDoc>(parent);
        if (!documents)
            return;
        TKOM_Elementar* first = fillDocuments(*database, *documents, ids);
        if (groupMode) {
            // The group is expanded even when the caller wants no selection; the option suppresses
            // only the selecting.
            expandNode(*documents);
            if (select)
                selectNode(*documents);
        } else if (select && first) {
            selectNode(*first);
        }
        return;
    }
    // From here on only 0 for objects and 1 for measuring points are known; other kinds end
    // without an error.
    if (Kind != 0 && Kind != 1)
        return;
    const TKOMNodeKind queryKind = Kind == 1 ? komnk_MesQuery : komnk_ObjectQuery;

    if (groupMode) {
        auto* group = childOf<TKOMDB_ObjectsSelectionGroup>(selection);
        if (!group)
            return;
        // Without the reuse option a new group is made even if one of that name exists. With it,
        // the whole selection branch is searched and a new group is only the fallback.
        TKOM_Elementar* queryNode = nullptr;
        if (Options & ExtendedObjectNodesOption(teon_UseExistingGroup))
            queryNode = findQueryNode(*selection, queryKind, GroupName);
        if (!queryNode)
            queryNode = Kind == 1 ? AddRuntimeMesGroup(group, GroupName, kGroupImage)
                                  : AddRuntimeLocGroup(group, GroupName, kGroupImage);
        if (!queryNode)
            return;
        // The items are written straight into the result of the executed query, so a query without
        // a result cannot take them.
        IKolvexObjectQuery* query = queryNode->ExecutedObjectQueryNeeded();
        TKClass_KQResult* result = query ? query->GetQueryResult() : nullptr;
        if (!result)
            return;
        const TStringList names = registerNames(*database, Kind, ids);
        for (qsizetype i = 0; i < names.Count(); ++i) {
            // An entry normally reads id=name. If there is no name part, the whole entry is the
            // id.
            const QString id = names.Names(i).isEmpty() ? names[i] : names.Names(i);
            addHit(*database, *result, Kind, id, names.ValueFromIndex(i));
        }
        // One refresh after the loop shows the added items together instead of rebuilding the
        // children for each of them.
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
    // Only a newly added item needs the refresh. One that the result already holds goes straight
    // on to the selection below.
    if (addHit(*database, *result, Kind, id, names.ValueFromIndex(0))) {
        selectNode(*queryNode);
        // Node pointers found earlier must not be used past this call, and the query and its
        // result are not touched again either.
        QCoreApplication::processEvents();
        // Looked up again: the events may have changed the tree.
        selection = selectionNode(*this);
        // A branch that has gone in the meantime gives null here and at the next step, and the
        // method then ends.
        single = childOf<TKOMDB_ObjectsSelectionSingle>(selection);
        queryNode = single ? single->FindChildOfKind(queryKind) : nullptr;
        if (!queryNode)
            return;
        queryNode->Refresh(true, false);
    }
    if (!select)
        return;
    if (Kind == 1) {
        auto* mesQuery = ObjectAs<TKOMDB_MesQuery>(queryNode);
        // The point's node is found by its whole identifier, whereas an object further down needs
        // project id and number.
        if (TKOM_Elementar* point = mesQuery ? mesQuery->GetMesPointNode(id) : nullptr)
            selectNode(*point);
        return;
    }
    TKOwned<TKClass_Invid> invid = TK_Kolvex::CreateRoot<TKClass_Invid>();
    invid->SetInvid(id);
    auto* objectQuery = ObjectAs<TKOMDB_ObjectQuery>(queryNode);
    const TKClass_DatabaseProject* project =
        GetDatabases() ? ObjectAs<TKClass_DatabaseProject>(GetDatabases()->VirtualProjectNeeded(*database, invid->PrjId()))
                       : nullptr;
    // addHit stored the object under the project's own id, so the search has to use that id too.
    // The part taken from the identifier serves only when no project is available.
    const QString prjId = project && project->ProjectParams() ? project->ProjectParams()->PrjID() : invid->PrjId();
    if (TKOMDB_Object* object = objectQuery ? objectQuery->GetLocationNode(prjId, invid->Locid()) : nullptr)
        selectNode(*object);
}

// ---------------------------------------------------------------------------------------------
// A page calls a method

void TKOMDB_Database::CallKolvexMethodFromURLParams(const QString& URLParams)
{
    // Takes a text such as ObjectID=A:B&ObjectType=0&MethodID=5, hands the items to the selection
    // branch and then passes the method on to the main window. The items come first, so the
    // selection is made before the method is requested.
    QString text = URLParams;
    text.replace(QStringLiteral("%20"), QStringLiteral(" "));
    QString objectIds, objectType, methodId, methodParams;
    for (const QString& part : text.split(u'&')) {
        const QString pair = part.trimmed();
        if (pair.isEmpty())
            continue;
        // The first equals sign divides the pair, so a value may contain further ones. A part
        // without any is a name with an empty value. If a name occurs twice the later value
        // counts, and unknown names are ignored.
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
    // AddExtendedObjectNodes gives up without the selection branch, so it has to be there first.
    PrepareExtendedObjectNodes();
    const QString groupName = MessageText(kMsgGISSelection);
    // A colon means several ids and therefore a group. The object group left by an earlier call is
    // removed first, so such groups do not pile up under the same name.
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
    // Colons become line breaks because the hand-over expects one id per line: A:B arrives as two
    // ids. A type that is not a number counts as 0, objects. The options are 0, so the result is
    // selected.
    AddExtendedObjectNodes(QString(objectIds).replace(u':', u'\n'), isNumber ? kind : 0, 0, groupName);

    // A page may ask for a selection alone; then the work ends here.
    if (methodId.isEmpty())
        return;
    bool validMethod = false;
    const qint32 method = methodId.toInt(&validMethod);
    // Thrown outside the try block on purpose of control flow: an unreadable method number reaches
    // the caller, while failures of the hand-over below do not.
    if (!validMethod)
        throw EKolvexError::CreateStr(QStringLiteral("'%1' is not a valid integer value.").arg(methodId));
    try {
        QString params = methodParams;
        if (method == CWT_EGIS) {
            // The first part names the plug-in and the rest are numbered from 1. P:5:x becomes
            // Plugin=P under [Params], then Param1=5 and Param2=x under [PluginParams].
            const QStringList parts = methodParams.split(u':');
            params = QStringLiteral("[Params]\r\nPlugin=") + parts.value(0) + QStringLiteral("\r\n[PluginParams]\r\n");
            for (qsizetype i = 1; i < parts.size(); ++i)
                params += QStringLiteral("Param%1=").arg(i) + parts[i] + QStringLiteral("\r\n");
        }
        // The parameters are written before the command is posted, since the command itself
        // carries only the method number. In the other order it could be handled while an older
        // value is still stored.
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
        // Set before the throw, as the exception itself carries only the message.
        SetKolvexAutomationErrorCode(kAutomationDatabaseCode);
        throw EKolvexError::CreateResFmt(kMsgNoDatabase, {DatabaseName});
    }
    if (TPJO_Database* database = node->GetPPJO_Database()) {
        // An empty user name or password is passed on as one blank, so the database does not
        // receive an empty text from here.
        database->SetUserName(UserName.isEmpty() ? QStringLiteral(" ") : UserName);
        database->SetPassword(Password.isEmpty() ? QStringLiteral(" ") : Password);
    }
    // The flag holds for this expansion only. It is taken back on the normal way and in the
    // handler, because otherwise a failed opening would leave it set for later expansions by the
    // user.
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

TPJO_Database* TKOMDB_Databases::OpenDataBaseCOMEditMesData(TDataLoader& Loader)
{
    // The destructor clears the loader's password on every way out, including the early return for
    // an open database and the exceptions.
    struct PasswordCleared {
        TDataLoader& Target;
        ~PasswordCleared() { Target.ClearPassword(); }
    } cleared{Loader};
    const QString name = Loader.DatabaseName;
    TKOMDB_Database* node = FindDatabaseByName(name);
    TPJO_Database* database = node ? node->GetPPJO_Database() : nullptr;
    if (!database)
        throw EKolvexError::CreateResFmt(kMsgMesDatabaseMissing, {name});
    // A database that is already open is returned as it is; the loader's user name and password
    // are then not applied.
    if (database->IsOpen())
        return database;
    database->SetUserName(Loader.UserName);
    database->SetPassword(Loader.Password);
    try {
        // Whatever the opening throws is replaced by one message with the database name, so the
        // caller sees a uniform error.
        database->KolvexOpen(true);
    } catch (...) {
        throw EKolvexError::CreateResFmt(kMsgMesDatabaseNotOpened, {name});
    }
    // The opening may also end without an exception and without an open database; that case gets
    // the same message.
    if (!database->IsOpen())
        throw EKolvexError::CreateResFmt(kMsgMesDatabaseNotOpened, {name});
    return database;
}

TKClass_DatabaseProject* TKOMDB_Databases::OpenPrjStringParams(const QString& DatabaseName, const QString& PrjID)
{
    TKOMDB_Database* node = FindDatabaseByName(DatabaseName);
    if (!node)
        throw EKolvexError::CreateResFmt(kMsgNoDatabase, {DatabaseName});
    // The database node is expanded before the project is requested. The result of ProjektNeeded
    // is not used: the lookup in the application's list decides whether the project is there.
    expandNode(*node);
    node->ProjektNeeded(PrjID);
    TKClass_Databases* databases = GetDatabases();
    auto* project = databases ? ObjectAs<TKClass_DatabaseProject>(databases->FindProject(DatabaseName, PrjID)) : nullptr;
    if (!project)
        throw EKolvexError::CreateResFmt(kMsgNoProject, {PrjID});
    return project;
}

// ---------------------------------------------------------------------------------------------
// Selecting for an automation client

namespace TKOMDB_Selection_impl {
namespace {

constexpr quint16 kMsgObjectMissing = 3030;
constexpr quint16 kMsgObjectIdMissing = 2467;
constexpr quint16 kMsgMesPointIdMissing = 7676;
constexpr quint16 kMsgAllObjects = 2316;
constexpr qint32 kAutomationObjectCode = 7;

TKOM_Elementar* needed(TKOM_Elementar* node, const QString& name)
{
    // Turns a failed lookup into an error with the name that was sought. Called with nullptr it
    // serves as a plain throw, as for an unknown parent name.
    if (!node)
        throw EKolvexError::CreateResFmt(kMsgObjectMissing, {name});
    return node;
}

// A direct child of the kind whose caption is the name (without regard to case).
TKOM_Elementar* childNamed(const TKOM_Elementar* parent, TKOMNodeKind kind, const QString& name)
{
    // Unlike findQueryNode this does not descend, so the caller chooses the level. A null parent
    // ends the loop at once and gives null.
    for (qsizetype i = 0; parent && i < parent->Count(); ++i) {
        TKOM_Elementar* child = parent->ChildNode(i);
        if (child && child->IsKOMNodeKind(kind) && child->UserClassName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
}

// The selection an automation client asks for, the nodes looked up on the way.
struct TCOMSelection {
    TKOM_Elementar* Selected = nullptr;
    qint32 ObjectType = 0;
    QString ObjectID;
    QString PrjID;
    // -1 means that no single item is asked for and the query node itself is to be selected.
    qint32 ObjectNumber = -1;
    QString Query;
    bool Expand = true;

    // Type 2 stands for measuring points; any other value leads to object queries, so the type has
    // to be checked beforehand.
    TKOMNodeKind QueryKind() const { return ObjectType == 2 ? komnk_MesQuery : komnk_ObjectQuery; }

    void Select(TKOM_Elementar& node, bool withExpansion)
    {
        selectNode(node);
        if (withExpansion)
            expandNode(node);
        // Remembered last, so it stays null when selecting or expanding throws. COM_SelectObject
        // returns this pointer.
        Selected = &node;
    }
    // The query node itself, or the object (measuring point) in it.
    void SelectInQuery(TKOM_Elementar& queryNode)
    {
        if (ObjectNumber == -1) {
            Select(queryNode, Expand);
            return;
        }
        // The children are searched next, so the query node is expanded regardless of the Expand
        // parameter, which applies only when the query itself is the target.
        expandNode(queryNode);
        TKOM_Elementar* hit = nullptr;
        if (ObjectType == 2) {
            for (qsizetype i = 0; i < queryNode.Count() && !hit; ++i) {
                TKOM_Elementar* child = queryNode.ChildNode(i);
                // The whole identifier must match exactly, including case.
                if (child && child->IsKOMNodeKind(komnk_MesPoint) && child->INV_ID() == ObjectID)
                    hit = child;
            }
            if (!hit)
                throw EKolvexError::CreateResFmt(kMsgMesPointIdMissing, {ObjectID});
        } else {
            auto* objects = ObjectAs<TKOMDB_ObjectQuery>(&queryNode);
            hit = objects ? objects->GetLocationNode(PrjID, ObjectNumber) : nullptr;
            if (!hit)
                throw EKolvexError::CreateResFmt(kMsgObjectIdMissing, {ObjectNumber});
        }
        // The item found is the target, so it is selected but not expanded.
        Select(*hit, false);
    }
    // The objects or measurement-points node of the parent.
    TKOM_Elementar* ItemsNode(const TKOM_Elementar& parent) const
    {
        const TKOMNodeKind kind = ObjectType == 2 ? komnk_MesPoints : komnk_Objects;
        // A missing node raises the error with the caption of the node that was expected.
        return needed(parent.FindChildOfKind(kind), MessageText(ObjectType == 2 ? kMsgMesPoints : kMsgObjects));
    }
    // The query of all objects, or of the measuring points of the identifier's type.
    TKOM_Elementar* AllItemsNode(TKOM_Elementar& itemsNode) const
    {
        if (ObjectType == 2) {
            // Characters 11 to 13 of the identifier hold the type: ABCDEF0012XYZ01 gives XYZ.
            const QString type = ObjectID.mid(10, 3);
            for (qsizetype i = 0; i < itemsNode.Count(); ++i) {
                TKOM_Elementar* child = itemsNode.ChildNode(i);
                // Only measuring-point queries are asked for their query object; other children
                // are skipped. The first query whose type matches without regard to case is taken.
                IKolvexObjectQuery* query = child && child->IsKOMNodeKind(komnk_MesQuery) ? child->ObjectQueryNeeded()
                                                                                           : nullptr;
                if (query && query->GetInvDesc().compare(type, Qt::CaseInsensitive) == 0)
                    return child;
            }
            // This throws with the type as the missing name; the return only serves the signature.
            return needed(nullptr, type);
        }
        const TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
        return needed(kinds.GetDescLocQuery ? kinds.GetDescLocQuery(itemsNode, QString()) : nullptr,
                      MessageText(kMsgAllObjects));
    }
};

} // namespace
} // namespace TKOMDB_Selection_impl

// Reads the request from INI text, opens the database and selects the node that parent, type,
// identifier and query name lead to. ObjectType 0 means the parent itself, 1 objects and 2
// measuring points. A request that leads nowhere ends in an exception.
TKOM_Elementar* TKOMDB_Databases::COM_SelectObject(const QString& Params)
{
    TExtMemIniFile ini;
    ini.SetStringsFromString(Params);
    const QString section = QStringLiteral("Params");
    const QString databaseName = ini.ReadString(section, QStringLiteral("Database"), QString());
    QString password = ini.ReadString(section, QStringLiteral("Password"), QString());
    TKOMDB_Database* database = COM_OpenDatabase(databaseName, ini.ReadString(section, QStringLiteral("Username"), QString()),
                                                 password);
    password.fill(u' ');

    TCOMSelection selection;
    selection.ObjectType = ini.ReadInteger(section, QStringLiteral("ObjectType"), 0);
    selection.ObjectID = ini.ReadString(section, QStringLiteral("ObjectID"), QString());
    // The identifier is cut by position. ABCDEF0012XYZ01 gives project ABCDEF and, from the next
    // four characters, number 12. A short identifier or one without digits there gives -1, that
    // is, no single item.
    selection.PrjID = selection.ObjectID.left(6);
    bool isNumber = false;
    const qint32 number = selection.ObjectID.mid(6, 4).toInt(&isNumber);
    selection.ObjectNumber = isNumber ? number : -1;
    const QString parentNode = ini.ReadString(section, QStringLiteral("ParentNode"), QString());
    selection.Query = ini.ReadString(section, QStringLiteral("Query"), QString());
    // Expansion is the default when the entry is missing. Any text other than true, in whatever
    // case, switches it off, so 1 does too.
    selection.Expand =
        ini.ReadString(section, QStringLiteral("Expand"), QStringLiteral("true")).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    SetKolvexAutomationErrorCode(kAutomationDatabaseCode);

    const auto is = [&parentNode](const char* name) { return parentNode.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0; };
    TKOM_Elementar* project = nullptr;
    // The project is requested only for these two parent names and stays null for the others; the
    // branches below therefore use it only under the same names.
    if (is("Project") || is("ProjectQueries"))
        project = database->ProjektNeeded(selection.PrjID);

    // No item type: only the database or the project itself can be the target, and the query and
    // identifier play no further part in the choice.
    if (selection.ObjectType == 0) {
        if (is("Database"))
            selection.Select(*database, false);
        else if (is("Project"))
            selection.Select(*project, false);
        else
            needed(nullptr, parentNode);
        return selection.Selected;
    }
    if (selection.ObjectType != 1 && selection.ObjectType != 2)
        needed(nullptr, QString::number(selection.ObjectType));
    // From here on failures concern the item and no longer the database or project, so the code
    // changes before the first lookup.
    SetKolvexAutomationErrorCode(kAutomationObjectCode);
    const TKOMNodeKind queryKind = selection.QueryKind();
    const bool withQuery = !selection.Query.isEmpty();
    if (is("Project")) {
        if (withQuery) {
            // With Project the named query is sought directly below the project; with
            // ProjectQueries it is sought one level deeper, below the objects or
            // measurement-points node.
            selection.SelectInQuery(*needed(childNamed(project, queryKind, selection.Query), selection.Query));
        } else {
            TKOM_Elementar* items = selection.ItemsNode(*project);
            // Without a query and a number the collecting node itself is the target. With a number
            // the item is sought in the query of all objects, or in the one of its measuring-point
            // type.
            if (selection.ObjectNumber == -1) {
                selection.Select(*items, selection.Expand);
            } else {
                expandNode(*items);
                TKOM_Elementar* all = selection.AllItemsNode(*items);
                selection.SelectInQuery(*all);
            }
        }
    } else if (is("ProjectQueries")) {
        TKOM_Elementar* items = selection.ItemsNode(*project);
        // Expanded first, because the queries sought next are children of this node.
        expandNode(*items);
        TKOM_Elementar* query = withQuery ? needed(childNamed(items, queryKind, selection.Query), selection.Query)
                                          : selection.AllItemsNode(*items);
        selection.SelectInQuery(*query);
    } else if (is("Database")) {
        if (withQuery) {
            selection.SelectInQuery(*needed(childNamed(database, queryKind, selection.Query), selection.Query));
        } else {
            TKOM_Elementar* items = selection.ItemsNode(*database);
            // Here expansion comes before selection. Without a query name the node of all items is
            // the target, and an object number is not considered.
            if (selection.Expand)
                expandNode(*items);
            selection.Select(*items, false);
        }
    } else if (is("DatabaseQueries")) {
        TKOM_Elementar* items = selection.ItemsNode(*database);
        if (withQuery) {
            // Needed before the search by name, whatever the Expand parameter says; that parameter
            // counts again when the query itself is selected.
            expandNode(*items);
            selection.SelectInQuery(*needed(childNamed(items, queryKind, selection.Query), selection.Query));
        } else {
            selection.Select(*items, selection.Expand);
        }
    } else {
        // An unknown parent name is reported as a missing object under the name that was passed.
        needed(nullptr, parentNode);
    }
    return selection.Selected;
}
