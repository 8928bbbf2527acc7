// The node base of the object manager's trees: navigation, loading and running the stored
// query, lazy expansion, refresh and double click on a real tree view, the method list with its
// hiding rules, the web-portal links, handing hits to query results, the answers a graphic's
// object frame asks of a node and the walks that follow changed objects.

#include "config/TK_FavouredURL.h"
#include "config/TK_KolvexUsers.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Property.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMSY_Folder.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace TKOM_Elementar_test {
namespace {

// Reads the literal as UTF-8, so a name such as "Köln" keeps its umlaut and the portal test can
// expect ö as the two bytes %C3%B6. An empty literal gives an empty string, which the tables below
// use for "no project" and "no ID".
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// Method ids the method table leaves to later subsystems, and one of its own.
constexpr auto MethodA = TMethodIdent(184);
constexpr auto MethodB = TMethodIdent(185);
// No test here registers this id, so it plays the method that is not known: it is refused when
// offered, and as a node's default method it starts nothing on a double click. Registering it
// would undermine both checks.
constexpr auto MethodC = TMethodIdent(189);

// Adds nothing to the fixture. Deriving from it gives these tests a suite name of their own, since
// googletest wants the tests of one suite to share one fixture class.
class NodeBaseTest : public KOMNodeTest {};

} // namespace
} // namespace TKOM_Elementar_test

// A class registered under the selectors' id stands for a selector.
class TKOMTestSelector : public TK_Kolvex {
    TK_DECLARE_CLASS(TKOMTestSelector, TK_Kolvex)
protected:
    // Protected, so code outside the class cannot construct a selector directly. The tab test
    // registers the class and gets its object from TK_Kolvex::CreateRoot, as for the other model
    // objects.
    TKOMTestSelector() = default;
};

// A node of a folder.
class TKOMTestFolderRoot : public TKOMTestNode {
    TK_DECLARE_CLASS(TKOMTestFolderRoot, TKOMTestNode)
public:
    // The path the node stands for, with a trailing slash. It has to be set before AddFolders
    // runs, because the paths of the folder nodes below are built on it: a root of ".../queries/"
    // leads to ".../queries/Boreholes/".
    QString Folder;
    // Overridden so that a test can root the folder walk in a directory of its own. AddFolders and
    // FindFolder of the node base are then exercised on a real directory tree.
    QString GetFolderName() const override { return Folder; }

protected:
    TKOMTestFolderRoot() = default;
};

namespace TKOM_Elementar_test {
namespace {

// ---------------------------------------------------------------------------------------------
// Navigation and queries

TEST_F(NodeBaseTest, NavigationFindsTheNearestLevelsAndAnswersNoneWhereOneIsMissing)
{
    TKOMTestTree tree;
    TPJO_Database* database = OpenDatabase(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    ASSERT_TRUE(database->IsOpen());
    // Creates the project in the database without loading it. The test needs that gap: first the
    // answers for a closed project are checked, then LoadProject opens it and the same questions
    // are asked again.
    TKOwned<TKClass_ProjectParams> params = CreateProject(*database, Q("P00001"), Q("First"));

    // Builds root, database, project, query, object and points as one chain. A second query hangs
    // directly below the database and a loose node directly below the root, so each level is also
    // seen from a place where it does not exist above the node.
    TKOMTestNode* databaseNode = TKOMTestNode::Add(tree.Root(), komnk_Database, Q("NodeDB"));
    databaseNode->Database = database;
    TKOMTestNode* project = TKOMTestNode::Add(*databaseNode, komnk_Project, Q("First"));
    project->Params->AssignClass(params.get());
    project->TemplateID = Q("P00001");
    TKOMTestNode* query = TKOMTestNode::AddQuery(*project, komnk_ObjectQuery, Q("All objects"));
    TKOMTestNode* object = TKOMTestNode::AddHit(*query, komnk_Object, query->Query()->AddLocation(Q("P00001"), 1, Q("B1")));
    // The object's template ID is the project ID followed by the location number in four digits:
    // P00001 and location 1 give P000010001. The query below the object is expected to take over
    // this value.
    object->TemplateID = Q("P000010001");
    TKOMTestNode* points = TKOMTestNode::AddQuery(*object, komnk_MesQuery, Q("Points of B1"));
    TKOMTestNode* databaseQuery = TKOMTestNode::AddQuery(*databaseNode, komnk_ObjectQuery, Q("Whole database"));
    TKOMTestNode* loose = TKOMTestNode::Add(tree.Root(), komnk_Other, Q("loose"));
    ASSERT_NE(loose, nullptr);

    // One row per node, with the nearest database node, the nearest project node and the direct
    // parent. The nearest level may be the node itself: the project row expects project as its own
    // project node, and the row of the query below an object finds the same one three levels up.
    const struct {
        const char* Name;
        TKOMTestNode* Node;
        TKOM_Elementar* DatabaseNode;
        TKOM_Elementar* ProjectNode;
        TKOM_Elementar* Parent;
    } levels[] = {
        {"root", &tree.Root(), nullptr, nullptr, nullptr},
        {"database", databaseNode, databaseNode, nullptr, &tree.Root()},
        {"project", project, databaseNode, project, databaseNode},
        {"object", object, databaseNode, project, query},
        {"query below an object", points, databaseNode, project, object},
        {"database query", databaseQuery, databaseNode, nullptr, databaseNode},
        {"node of no database", loose, nullptr, nullptr, &tree.Root()},
    };
    for (const auto& level : levels) {
        SCOPED_TRACE(level.Name);
        EXPECT_EQ(level.Node->GetDataBaseKnoten(), level.DatabaseNode);
        EXPECT_EQ(level.Node->GetProjektKnoten(), level.ProjectNode);
        EXPECT_EQ(level.Node->ParentKnoten(), level.Parent);
        // The database and its two pools hang on the database node: where that is null, all three
        // answers must be null too. The loose node and the root cover this case.
        EXPECT_EQ(level.Node->GetDatabase(), level.DatabaseNode ? database : nullptr);
        EXPECT_EQ(level.Node->GetNodeDatabaseOTD(), level.DatabaseNode ? &database->DatabaseOTD() : nullptr);
        EXPECT_EQ(level.Node->GetNodeDatabaseINV(), level.DatabaseNode ? &database->DatabaseINV() : nullptr);
        EXPECT_FALSE(level.Node->IsChildOfWebServerDB());
    }
    // The two answers divide the nodes below a database. The object has a project above it and
    // counts as in a project; the database query has none and counts as a child of the database
    // itself. The loose node shows that without a database the latter is false as well.
    EXPECT_TRUE(object->IsInProjektOfOneTableSetDB());
    EXPECT_FALSE(object->IsChildInTableSetDB());
    EXPECT_TRUE(databaseQuery->IsChildInTableSetDB());
    EXPECT_FALSE(databaseQuery->IsInProjektOfOneTableSetDB());
    EXPECT_FALSE(loose->IsChildInTableSetDB());

    // The project exists in the database but is not loaded: nothing opens it.
    QString pool = Q("unset");
    // The pool name holds "unset" before the calls, so the check for an empty string proves that a
    // failing GetObjectPrjDefs clears its out parameter and does not just leave it alone.
    EXPECT_EQ(object->GetProjekt(), nullptr);
    EXPECT_EQ(object->GetObjectPrjDefs(pool), nullptr);
    EXPECT_TRUE(pool.isEmpty());
    EXPECT_EQ(GetDatabases()->FindProject(Q("NodeDB"), Q("P00001")), nullptr);
    TKClass_DatabaseProject* loaded = LoadProject(*params);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(object->GetProjekt(), loaded);
    EXPECT_EQ(project->GetProjekt(), loaded);
    // The returned definitions and the pool name belong together: the loaded project's definitions
    // come with the project ID, the database's own with DBDEF. A caller that keeps one without the
    // other would look in the wrong pool.
    EXPECT_EQ(object->GetObjectPrjDefs(pool), &loaded->PrjDEF());
    EXPECT_EQ(pool, Q("P00001"));
    EXPECT_EQ(databaseQuery->GetObjectPrjDefs(pool), &database->DatabaseDEF());
    EXPECT_EQ(pool, Q("DBDEF"));
    EXPECT_EQ(loose->GetObjectPrjDefs(pool), nullptr);

    TPJO_Database* infoDatabase = nullptr;
    TPJO_PrjDefObj* definition = nullptr;
    TPJO_PrjDefs* definitions = nullptr;
    // Besides the pool this call reports the node's own definition, so it needs a node that has
    // one. The database node has a database but no definition and therefore answers false.
    EXPECT_TRUE(databaseQuery->GetObjectPrjDefInfo(infoDatabase, definition, definitions, pool));
    EXPECT_EQ(infoDatabase, database);
    EXPECT_EQ(definition, databaseQuery->Definition.get());
    EXPECT_EQ(definitions, &database->DatabaseDEF());
    EXPECT_FALSE(databaseNode->GetObjectPrjDefInfo(infoDatabase, definition, definitions, pool))
        << "a node without definition";

    // The data types come from the database's description at database level and from the
    // project's database below a project.
    TKClass_MeasurementDataType* type = static_cast<TKClass_MeasurementDataType*>(
        database->DatabaseINV().GetDataTypes()->AddClassToCollection(TK_KolvexClass::Of<TKClass_MeasurementDataType>()));
    // The code is stored in upper case and asked for once as "bod" and once as "BOD"; both must
    // find the same type object, so the lookup ignores case. An unknown code and a node without
    // database give null.
    type->SetCode(Q("BOD"));
    EXPECT_EQ(databaseQuery->GetDatTypCls(Q("bod")), type);
    EXPECT_EQ(object->GetDatTypCls(Q("BOD")), type);
    EXPECT_EQ(object->GetDatTypCls(Q("XYZ")), nullptr);
    EXPECT_EQ(loose->GetDatTypCls(Q("BOD")), nullptr);

    // The query runs for the template object of the nearest measurement-point, object or
    // project node above it.
    ASSERT_NE(query->GetObjectQuery(), nullptr);
    // GetObjectQuery writes the template ID into the query while handing it out, so it has to be
    // called before Template is read. Here the nearest suitable node is the project, which gives
    // P00001; for the points it is the object, which gives P000010001.
    EXPECT_EQ(query->Query()->Template, Q("P00001"));
    ASSERT_NE(points->GetObjectQuery(), nullptr);
    EXPECT_EQ(points->Query()->Template, Q("P000010001"));
    // A leftover value is planted because an empty Template would prove nothing. With neither
    // project nor object above the node, GetObjectQuery must overwrite it with an empty string, or
    // the query would run for a template object of some earlier use.
    databaseQuery->Query()->Template = Q("stale");
    ASSERT_NE(databaseQuery->GetObjectQuery(), nullptr);
    EXPECT_TRUE(databaseQuery->Query()->Template.isEmpty());
    EXPECT_EQ(object->GetObjectQuery(), query->GetObjectQuery()) << "a hit node shares its query";
    EXPECT_EQ(loose->GetObjectQuery(), nullptr);
    EXPECT_EQ(query->GetQueryName(), Q("All objects"));
    EXPECT_TRUE(loose->GetQueryName().isEmpty());
}

TEST_F(NodeBaseTest, AChildHangsUnderItsViewParentsItemAndKeepsItsModelParent)
{
    TKOMTestTree tree;
    TKOMTestNode* group = TKOMTestNode::Add(tree.Root(), komnk_DatabaseGroup, Q("Group"));
    // The child is created for the root, which will be its model parent. Kind and caption are set
    // before the insertion, because the tree item made there has to show the caption at once.
    TKOwned<TKOMTestNode> child = TK_Kolvex::CreateChild<TKOMTestNode>(&tree.Root());
    child->Kind = komnk_Database;
    child->Caption = Q("Grouped database");
    // Two parents are at work. The node the call is made on owns the child, while the second
    // argument decides under which item the child's item hangs. The move empties the local handle,
    // so the returned pointer is used from here on.
    TKOMTestNode* inserted = static_cast<TKOMTestNode*>(tree.Root().InsertChildNode(std::move(child), group));
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(TKOMTestTree::Item(*inserted)->parent(), TKOMTestTree::Item(*group));
    EXPECT_EQ(TKOMTestTree::ItemCaptions(TKOMTestTree::Item(*group)), QStringList{Q("Grouped database")});
    EXPECT_EQ(inserted->ParentKnoten(), &tree.Root());
    // The search goes through the model and finds the child among the root's children, although
    // the view shows it below the group. The group itself owns nothing, hence its count of 0.
    EXPECT_EQ(tree.Root().FindChildOfKind(komnk_Database), inserted);
    EXPECT_EQ(group->Count(), 0);
    // Its children go below its own item.
    TKOMTestNode* project = TKOMTestNode::Add(*inserted, komnk_Project, Q("Project"));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(TKOMTestTree::Item(*project)->parent(), TKOMTestTree::Item(*inserted));
    EXPECT_EQ(project->GetDataBaseKnoten(), inserted);

    // A parent outside every tree takes no child; the child is freed (the leak check sees it).
    TKOwned<TKOMTestNode> detached = TK_Kolvex::CreateRoot<TKOMTestNode>();
    // Ownership passes with the argument even when the insertion is refused. The caller gets null
    // and has nothing left to free, and the detached parent's count stays at 0.
    EXPECT_EQ(detached->InsertChildNode(TK_Kolvex::CreateChild<TKOMTestNode>(detached.get())), nullptr);
    EXPECT_EQ(detached->Count(), 0);
}

TEST_F(NodeBaseTest, StoredQueriesLoadFromTheirPoolAndRunWhereTheirNodeStands)
{
    TKOMTestTree tree;
    TPJO_Database* database = OpenDatabase(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    TKOwned<TKClass_ProjectParams> params = CreateProject(*database, Q("P00001"), Q("First"));
    // Created like the first project but never loaded. The node named "Second" stands for it and
    // supplies the cases where a query has a project above it that is not open.
    TKOwned<TKClass_ProjectParams> closedParams = CreateProject(*database, Q("P00002"), Q("Second"));
    TKClass_DatabaseProject* loaded = LoadProject(*params);
    ASSERT_NE(loaded, nullptr);

    TKOMTestNode* databaseNode = TKOMTestNode::Add(tree.Root(), komnk_Database, Q("NodeDB"));
    databaseNode->Database = database;
    TKOMTestNode* project = TKOMTestNode::Add(*databaseNode, komnk_Project, Q("First"));
    project->Params->AssignClass(params.get());
    TKOMTestNode* closed = TKOMTestNode::Add(*databaseNode, komnk_Project, Q("Second"));
    closed->Params->AssignClass(closedParams.get());

    // A stored database group and a stored project query, their data not loaded.
    TPJO_PrjDefObj* group = database->PRJDEF_AddQuery(kqqet_group, kqqrt_loc, Q("Stored group"), Q("DBDEF"),
                                                      database->DatabaseDEF());
    TPJO_PrjDefObj* stored = loaded->QUERREL_AddProjectQuery(kqqet_sqlselect, kqqrt_loc, Q("Stored query"));
    ASSERT_NE(group, nullptr);
    ASSERT_NE(stored, nullptr);
    // Drops the query data held by both definitions, so that the nodes have to read them back from
    // storage. With the data still in memory, the checks below could pass without anything being
    // read.
    group->Obj_TKData.reset();
    stored->Obj_TKData.reset();
    TKOMTestNode* groupNode = TKOMTestNode::Add(*databaseNode, komnk_ObjectQuery, Q("group"));
    groupNode->QueryDefinition = group;
    TKOMTestNode* storedNode = TKOMTestNode::Add(*project, komnk_ObjectQuery, Q("query"));
    storedNode->QueryDefinition = stored;

    // GetObjectQuery hands out what is there and loads nothing, while ObjectQueryNeeded reads the
    // stored query first. The null here, followed by a query from the second call, shows the
    // difference.
    ASSERT_EQ(groupNode->GetObjectQuery(), nullptr);
    IKolvexObjectQuery* groupQuery = groupNode->ObjectQueryNeeded();
    ASSERT_NE(groupQuery, nullptr) << "read from the pool DBDEF";
    EXPECT_EQ(groupQuery->QueryName(), Q("Stored group"));
    // Loading a group also reaches the database node above, which notes the group's name. The list
    // has one entry, so the group was handled once.
    EXPECT_EQ(databaseNode->HandledGroups, QStringList{Q("Stored group")});
    IKolvexObjectQuery* projectQuery = storedNode->ObjectQueryNeeded();
    ASSERT_NE(projectQuery, nullptr) << "read from the project";
    EXPECT_EQ(projectQuery->QueryName(), Q("Stored query"));
    // Despite its name the method looks at the query of the node it is called on. The parent of
    // groupNode is a plain database node without a query, and the answer is still true because
    // groupNode itself holds the group.
    EXPECT_TRUE(groupNode->ParentIsGroup());
    EXPECT_FALSE(storedNode->ParentIsGroup());

    // Running: a group never runs; below a project the query runs in the project unless it is
    // database-wide; without a loaded project or a database nothing runs.
    TKOMTestNode* groupDouble = TKOMTestNode::AddQuery(*project, komnk_ObjectQuery, Q("group double"));
    groupDouble->Query()->SetQueryExecuteType(kqqet_group);
    TKOMTestNode* inProject = TKOMTestNode::AddQuery(*project, komnk_ObjectQuery, Q("in project"));
    TKOMTestNode* wide = TKOMTestNode::AddQuery(*project, komnk_ObjectQuery, Q("database-wide"));
    // This query hangs below the loaded project just like inProject. The flag alone must make it
    // run against the database, which shows as a null RanFor in its row.
    wide->Query()->DatabaseWide = true;
    TKOMTestNode* inDatabase = TKOMTestNode::AddQuery(*databaseNode, komnk_ObjectQuery, Q("in database"));
    TKOMTestNode* inClosed = TKOMTestNode::AddQuery(*closed, komnk_ObjectQuery, Q("in closed project"));
    TKOMTestNode* nowhere = TKOMTestNode::AddQuery(tree.Root(), komnk_ObjectQuery, Q("without database"));
    const struct {
        const char* Name;
        TKOMTestNode* Node;
        int Executions;
        // Null has two meanings here, "ran against the database" and "did not run at all", so it
        // has to be read together with Executions: 1 with null is the former, 0 with null the
        // latter.
        TK_Kolvex* RanFor;
    } runs[] = {
        {"group", groupDouble, 0, nullptr},
        {"in project", inProject, 1, loaded},
        {"database-wide", wide, 1, nullptr},
        {"in database", inDatabase, 1, nullptr},
        {"in a project not loaded", inClosed, 0, nullptr},
        {"without database", nowhere, 0, nullptr},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.Name);
        // The query comes back in every row, also where it was not run. A non-null answer of
        // ExecutedObjectQueryNeeded is therefore no sign that hits are there; whoever needs that
        // must look at the query's state.
        EXPECT_EQ(run.Node->ExecutedObjectQueryNeeded(), run.Node->Query());
        run.Node->ExecutedObjectQueryNeeded();
        EXPECT_EQ(run.Node->Query()->Executions, run.Executions) << "an executed query is not run again";
        EXPECT_EQ(run.Node->Query()->RanFor, run.RanFor);
    }
    // A query whose project is not loaded loads nothing either.
    TPJO_PrjDefObj* unloaded = stored;
    // ObjectQueryNeeded has read this definition further up, so its data is dropped once more.
    // Otherwise the query in memory could be handed out and the closed project would have no
    // effect on the result.
    unloaded->Obj_TKData.reset();
    TKOMTestNode* inClosedStored = TKOMTestNode::Add(*closed, komnk_ObjectQuery, Q("stored in closed"));
    inClosedStored->QueryDefinition = unloaded;
    EXPECT_EQ(inClosedStored->ObjectQueryNeeded(), nullptr);

    // The hit count of executed queries of query nodes only.
    inDatabase->Query()->AddLocation(Q("P00001"), 1, Q("B1"));
    inDatabase->Query()->AddLocation(Q("P00001"), 2, Q("B2"));
    EXPECT_EQ(inDatabase->QueryObjectCount(), 2);
    // The two hits stay in the result; clearing the flag alone brings the count to 0, so hits left
    // from an unfinished state are not reported.
    inDatabase->Query()->Executed = false;
    EXPECT_EQ(inDatabase->QueryObjectCount(), 0);
    // The kind is changed and the flag is set back to true, which leaves the kind as the sole
    // reason for the 0. Without resetting the flag this check would repeat the one before.
    inDatabase->Kind = komnk_Other;
    inDatabase->Query()->Executed = true;
    EXPECT_EQ(inDatabase->QueryObjectCount(), 0);
}

// Each right is checked by changing one condition at a time on the same node, so a failing line
// points at the condition just changed. Modifying and duplicating are asked separately because
// they part ways for system queries.
TEST_F(NodeBaseTest, QueryRightsFollowTheDefinitionTheDatabaseAndTheProject)
{
    TKOMTestTree tree;
    TPJO_Database* database = OpenDatabase(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    TKOMTestNode* databaseNode = TKOMTestNode::Add(tree.Root(), komnk_Database, Q("NodeDB"));
    databaseNode->Database = database;
    TKOMTestNode* user = TKOMTestNode::AddQuery(*databaseNode, komnk_ObjectQuery, Q("user query"));
    user->Query()->SetQueryType(kqkqt_User);
    TKOMTestNode* generated = TKOMTestNode::AddQuery(*databaseNode, komnk_ObjectQuery, Q("generated query"));
    generated->Query()->SetQueryType(kqkqt_LocTypes);
    TKOMTestNode* plain = TKOMTestNode::Add(*databaseNode, komnk_Other, Q("no definition"));

    EXPECT_TRUE(plain->CanModifyQuery()) << "nothing to protect";
    EXPECT_TRUE(user->CanModifyQuery());
    EXPECT_TRUE(user->CanDuplicateQuery());
    EXPECT_FALSE(generated->CanModifyQuery());
    EXPECT_FALSE(generated->CanDuplicateQuery());
    // A system query is changed only by the system-query owner.
    database->SetUserName(Q("tester"));
    // A system query may still be copied by such a user: modifying is refused and duplicating
    // allowed. The flag is taken back afterwards, so that the read-only database is the one thing
    // that forbids both further down.
    user->Definition->Obj_System = true;
    EXPECT_FALSE(user->CanModifyQuery());
    EXPECT_TRUE(user->CanDuplicateQuery());
    user->Definition->Obj_System = false;
    EXPECT_TRUE(user->CanModifyQuery());
    database->SetReadOnly(true);
    EXPECT_FALSE(user->CanModifyQuery());
    EXPECT_FALSE(user->CanDuplicateQuery());
}

// ---------------------------------------------------------------------------------------------
// Expanding, refreshing, double clicks

TEST_F(NodeBaseTest, ExpandingLoadsOnceDropsTheButtonForNothingAndKeepsItAfterAFailure)
{
    RegisterMethod(MethodA, -1);
    TKOMTestTree tree;
    TKOMTestNode* full = TKOMTestNode::Add(tree.Root(), komnk_Other, Q("full"));
    // The loader runs when the node has to fetch its children, on the first expansion and not when
    // the node is added. Loads counts its runs.
    full->Loader = [](TKOMTestNode& node) {
        TKOMTestNode::Add(node, komnk_Other, Q("a"));
        TKOMTestNode::Add(node, komnk_Other, Q("b"));
    };
    TKOMTestNode* empty = TKOMTestNode::Add(tree.Root(), komnk_Other, Q("empty"));
    TKOMTestNode* failing = TKOMTestNode::Add(tree.Root(), komnk_Other, Q("failing"));
    // Adds one child before throwing, so the failure leaves a half-built list. That is the state
    // the expansion has to clean up; throwing at once would not test it.
    failing->Loader = [](TKOMTestNode& node) {
        TKOMTestNode::Add(node, komnk_Other, Q("half"));
        throw EKolvexError::CreateStr(Q("The list cannot be read."));
    };
    // An open method window is needed to observe the expansion events. It is started on the root,
    // yet it hears of the expansion of a node further down.
    TKolvexMethodForm* watcher = StartMethod(MethodA, &tree.Root());
    ASSERT_NE(watcher, nullptr);

    TKolvexTreeNode* fullItem = TKOMTestTree::Item(*full);
    // Expanding the view item is what triggers the loading, as with a click on the button. The
    // children must be in place when the call returns, because the captions are read directly
    // after it.
    fullItem->setExpanded(true);
    EXPECT_TRUE(fullItem->isExpanded());
    EXPECT_EQ(TKOMTestTree::ItemCaptions(fullItem), (QStringList{Q("a"), Q("b")}));
    EXPECT_EQ(full->Loads, 1);
    EXPECT_EQ(TKOMTestMethod::Expanded, QList<TK_Kolvex*>{full}) << "the open windows hear of it";
    fullItem->setExpanded(false);
    fullItem->setExpanded(true);
    EXPECT_EQ(full->Loads, 1) << "loaded children are kept";
    EXPECT_EQ(full->Count(), 2);
    EXPECT_EQ(TKOMTestMethod::Expanded.size(), 2) << "every allowed expansion is told";

    TKolvexTreeNode* emptyItem = TKOMTestTree::Item(*empty);
    // A node that has not been loaded shows the button although it has no children, since nobody
    // knows yet whether there are some. Once loading has found nothing, the button would promise
    // something that is not there and goes away.
    EXPECT_EQ(emptyItem->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    emptyItem->setExpanded(true);
    EXPECT_FALSE(emptyItem->isExpanded()) << "refused";
    EXPECT_NE(emptyItem->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator) << "the button goes";
    EXPECT_EQ(TKOMTestMethod::Expanded.size(), 2) << "a refused expansion is not told";

    TKolvexTreeNode* failingItem = TKOMTestTree::Item(*failing);
    failingItem->setExpanded(true);
    EXPECT_FALSE(failingItem->isExpanded());
    // A failure says nothing about whether there are children, so the button stays, in contrast to
    // the empty node above. The single child added before the error has to vanish from both the
    // model and the view; if it stayed, the node would count as loaded and never retry.
    EXPECT_EQ(failingItem->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator) << "the user may retry";
    EXPECT_EQ(failing->Count(), 0) << "what came before the failure is dropped";
    EXPECT_EQ(failingItem->childCount(), 0);
    // Through the view the error does not come out of setExpanded; it lands in the fixture's list.
    // The direct call of ExpandingEvent further down throws instead.
    EXPECT_EQ(Exceptions, QStringList{Q("The list cannot be read.")});
    Exceptions.clear();
    // Every update bracket closed: the tree paints again.
    EXPECT_TRUE(tree.View().updatesEnabled());

    // The model operation passes the error on to its caller.
    bool allowed = true;
    EXPECT_THROW(failing->ExpandingEvent(allowed), EKolvexError);
    EXPECT_TRUE(tree.View().updatesEnabled());
    // One load came through the view and one through the direct call. The second shows that a
    // failed load is not remembered as done.
    EXPECT_EQ(failing->Loads, 2);
    // A node with children expands without loading.
    allowed = false;
    full->ExpandingEvent(allowed);
    EXPECT_TRUE(allowed);
    EXPECT_EQ(full->Loads, 1);
}

TEST_F(NodeBaseTest, RefreshReloadsOnlyWhatWasOpenAndNothingWhenAMethodRefuses)
{
    RegisterMethod(MethodA, -1);
    TKOMTestTree tree;
    // One counter serves both nodes and numbers the loads over the whole test, so a caption tells
    // which load made a child. Opening both nodes uses up 1 and 2; the first reload below must
    // therefore show "child 3".
    int generation = 0;
    const auto loader = [&generation](TKOMTestNode& node) {
        ++generation;
        TKOMTestNode::Add(node, komnk_Other, QStringLiteral("child %1").arg(generation));
    };
    TKOMTestNode* open = TKOMTestNode::Add(tree.Root(), komnk_Other, Q("open"));
    open->Loader = loader;
    TKOMTestNode* collapsed = TKOMTestNode::Add(tree.Root(), komnk_Other, Q("collapsed"));
    collapsed->Loader = loader;
    TKOMTestTree::Item(*open)->setExpanded(true);
    TKOMTestTree::Item(*collapsed)->setExpanded(true);
    // Loaded but closed: the node keeps "child 2" in the model while its item is collapsed.
    // Refresh has to treat this differently from an expanded node, which it reloads.
    TKOMTestTree::Item(*collapsed)->setExpanded(false);
    ASSERT_EQ(generation, 2);

    // A running method that refuses the node change stops everything.
    ASSERT_NE(StartMethod(MethodA, open), nullptr);
    TKOMTestMethod::RefuseNodeChange = true;
    // The pointer is kept to compare identities. After the refused refresh the very same child
    // must still be there, whereas a reload would have produced a new object.
    TKOM_Elementar* child = open->ChildNode(0);
    open->Caption = Q("open renamed");
    // ForceExpand is set to make the strongest request, and the refusal still wins: no hook is
    // called, and the item keeps the text "open" although the caption has already been changed.
    open->Refresh(true, false);
    EXPECT_EQ(open->ChildNode(0), child);
    EXPECT_TRUE(open->Calls.isEmpty());
    EXPECT_EQ(TKOMTestTree::Item(*open)->text(0), Q("open"));
    // The flag is static and outlives the window that uses it. Left at true, it would make every
    // refresh in the table below do nothing.
    TKOMTestMethod::RefuseNodeChange = false;

    // The rows build on each other and must keep their order. For the node open, the first row
    // ends expanded with "child 3", the second empties it, and the third starts from that empty,
    // closed state. The node collapsed goes from "child 2" to nothing, then to "child 4", then to
    // nothing again.
    const struct {
        const char* Name;
        TKOMTestNode* Node;
        bool ForceExpand;
        bool NoExpand;
        bool Expanded;
        QStringList Children;
    } cases[] = {
        {"expanded: emptied, reloaded, expanded again", open, false, false, true, {Q("child 3")}},
        {"expanded, NoExpand: emptied only", open, false, true, false, {}},
        {"empty and collapsed: stays so", open, false, false, false, {}},
        {"collapsed with children: emptied, stays collapsed", collapsed, false, false, false, {}},
        {"ForceExpand: reloaded and expanded", collapsed, true, false, true, {Q("child 4")}},
        {"ForceExpand with NoExpand: not expanded", collapsed, true, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Node->Calls.clear();
        c.Node->Refresh(c.ForceExpand, c.NoExpand);
        TKolvexTreeNode* item = TKOMTestTree::Item(*c.Node);
        EXPECT_EQ(item->isExpanded(), c.Expanded);
        EXPECT_EQ(TKOMTestTree::ItemCaptions(item), c.Children);
        EXPECT_EQ(c.Node->Count(), c.Children.size());
        // Both hooks run around the refresh also in the rows where nothing is loaded again. Calls
        // is cleared before each row, so the two entries stem from this one refresh.
        EXPECT_EQ(c.Node->Calls, (QStringList{Q("before"), Q("after")}));
        // After emptying, the button must be back even where the children are gone, because the
        // node is now unloaded again and a later expansion may find some.
        EXPECT_EQ(item->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
        EXPECT_TRUE(tree.View().updatesEnabled());
    }
    EXPECT_EQ(TKOMTestTree::Item(*open)->text(0), Q("open renamed")) << "the caption is refreshed";
}

TEST_F(NodeBaseTest, ADoubleClickPostsTheDefaultMethodOfALeafThatIsOfferedAndNotOpen)
{
    RegisterMethod(MethodA, -1);
    RegisterMethod(MethodB, -1);
    TKOMTestTree tree;
    TKOMTestNode* leaf = TKOMTestNode::Add(tree.Root(), komnk_Other, Q("leaf"));
    leaf->DefaultMethod = MethodA;
    TKOMTestNode* parent = TKOMTestNode::Add(tree.Root(), komnk_Other, Q("parent"));
    // Has the same default method as the leaf, which is in the method list. The loaded child is
    // therefore the one thing that keeps a double click from starting it.
    parent->DefaultMethod = MethodA;
    parent->Loader = [](TKOMTestNode& node) { TKOMTestNode::Add(node, komnk_Other, Q("documents")); };
    TKOMTestTree::Item(*parent)->setExpanded(true);
    TKOMTestNode* unlisted = TKOMTestNode::Add(tree.Root(), komnk_Other, Q("unlisted"));
    unlisted->DefaultMethod = MethodC;
    EXPECT_EQ(Window->NodeDefaultMethod(leaf), MethodA);

    const auto doubleClick = [&tree](TKOMTestNode* node) {
        TKolvexTreeNode* item = TKOMTestTree::Item(*node);
        tree.View().setCurrentItem(item);
        // The rectangle is in viewport coordinates, which is why the clicks go to the viewport and
        // not to the view. The item must be visible, or its rectangle would be empty and the click
        // would miss it.
        const QRect rect = tree.View().visualItemRect(item);
        // A user's double click: the first click, then the second.
        QTest::mouseClick(tree.View().viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(tree.View().viewport(), Qt::LeftButton, {}, rect.center());
    };
    // Starting is allowed for methods in this list, so it is emptied and filled by hand. MethodA
    // and MethodB are offered and MethodC is not, which makes the node unlisted a case of its own.
    Methods().MethodList.Clear();
    ASSERT_NE(leaf->AddIconMethod(MethodA, 1, 2378, -1), nullptr);
    ASSERT_NE(leaf->AddIconMethod(MethodB, 1, 2378, -1), nullptr);
    doubleClick(parent);
    doubleClick(unlisted);
    ProcessEvents();
    EXPECT_EQ(Window->FindMethodForm(MethodA), nullptr) << "a node with loaded children starts nothing";
    EXPECT_EQ(Window->FindMethodForm(MethodC), nullptr) << "not in the method list";

    doubleClick(leaf);
    // Checked before the events are processed: the double click merely posts a command, and the
    // window appears when that command is handled. Merging the two checks would lose this
    // distinction.
    EXPECT_EQ(Window->FindMethodForm(MethodA), nullptr) << "nothing starts directly";
    ProcessEvents();
    EXPECT_NE(Window->FindMethodForm(MethodA), nullptr) << "command 2 started it";
    // StartParams counts the starts. It has to stay at 1 after the second double click on the
    // leaf, as a window that is open already must not be started or brought up by another command.
    EXPECT_EQ(TKOMTestMethod::StartParams, 1);

    // Open already: nothing is posted (a command 2 would bring it up once more).
    doubleClick(leaf);
    ProcessEvents();
    EXPECT_EQ(TKOMTestMethod::StartParams, 1);
    // Offered, not open: posted (the start rebuilt the main window's list from its own tree).
    ASSERT_NE(leaf->AddIconMethod(MethodB, 1, 2378, -1), nullptr);
    // Called directly, so the rule "offered and not open" is checked without a click and for a
    // method that is not the leaf's default.
    leaf->StartPossibleAndNotActiveMethod(MethodB);
    ProcessEvents();
    EXPECT_NE(Window->FindMethodForm(MethodB), nullptr);
    EXPECT_EQ(TKOMTestMethod::StartParams, 2);
}

// ---------------------------------------------------------------------------------------------
// The method list

TEST_F(NodeBaseTest, HiddenMethodsAreNeitherIconNorPopUpEntries)
{
    // The second argument is the number the three hiding rules compare, not the method's ident.
    // MethodA is registered with 501, so a rule naming 501 hides it and rules naming 502 or 777 do
    // not.
    RegisterMethod(MethodA, 501);
    TKOMTestTree tree;
    TPJO_Database* database = OpenDatabase(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    TKOMTestNode* databaseNode = TKOMTestNode::Add(tree.Root(), komnk_Database, Q("NodeDB"));
    databaseNode->Database = database;
    TKOMTestNode* node = TKOMTestNode::Add(*databaseNode, komnk_ObjectQuery, Q("query"));

    enum THider { None, Solution, UserRights, QueryConfiguration };
    const struct {
        const char* Name;
        THider Hider;
        // For the solution design and the user rights there is a matching and a foreign number.
        // The foreign one shows that the number decides and not the mere presence of a rule.
        qint32 HiddenVUID;
        bool Offered;
    } cases[] = {
        {"nothing hides it", None, 0, true},
        {"the solution design", Solution, 501, false},
        {"the solution design hides another", Solution, 502, true},
        {"the user rights", UserRights, 501, false},
        {"the user rights hide another", UserRights, 777, true},
        {"the query configuration", QueryConfiguration, 501, false},
    };
    for (const auto& c : cases) {
        for (const bool popup : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (popup ? " (pop-up)" : " (icon)"));
            // All three sources are emptied before each run, because a rule left over from the
            // previous row would hide the method for the wrong reason. The rows can therefore be
            // reordered freely.
            FreeSolutionDesign();
            database->UserRights().Clear();
            node->HiddenVUIDs.clear();
            switch (c.Hider) {
            case Solution:
                CreateSolutionDesign();
                SolutionDesign()->SolutionMethods()->HiddenMethods()->AddID(quint32(c.HiddenVUID));
                break;
            case UserRights: {
                TKolvexUserRight right;
                // Type 8 is the kind of right that hides a method, with the number to hide given
                // as text in Value. Type 9, used at the end of this test, names a user method
                // instead.
                right.RightType = 8;
                right.Value = QString::number(c.HiddenVUID);
                database->UserRights().AppendRight(right);
                break;
            }
            case QueryConfiguration:
                node->HiddenVUIDs.insert(c.HiddenVUID);
                break;
            case None:
                break;
            }
            Methods().MethodList.Clear();
            TK3_Method* method = popup ? node->AddPopupMethod(MethodA, 2378) : node->AddIconMethod(MethodA, 12, 2378, 7);
            EXPECT_EQ(node->IsHiddenMethod(MethodA), !c.Offered);
            // The answer and the list must agree: a hidden method gives null and leaves the list
            // empty, an offered one gives the entry and a count of 1. Callers may thus take null
            // as "nothing was added".
            ASSERT_EQ(method != nullptr, c.Offered);
            ASSERT_EQ(Methods().MethodList.Count(), c.Offered ? 1 : 0);
            if (!method)
                continue;
            EXPECT_EQ(method->MethodIdent, MethodA);
            EXPECT_EQ(method->MethodName, Q("Refresh"));
            EXPECT_EQ(method->MethodCallType, popup ? MCT_Popup : MCT_Icon);
            // An icon entry keeps both images passed in, 12 and 7. AddPopupMethod takes no image,
            // so its entry carries the defaults 0 and -1.
            EXPECT_EQ(method->MethodImage, popup ? 0 : 12);
            EXPECT_EQ(method->PopupImage, popup ? -1 : 7);
            EXPECT_EQ(method->GlobalMethodIndex, -1);
            EXPECT_TRUE(method->MethodKOMVisible);
        }
    }
    FreeSolutionDesign();

    // A known method without a form class yet is not offered; an unknown method neither.
    Window->MethodHandler().AddMethod(MethodB, nullptr, CWS_NoModal, MTT_Both, 600, 0, 0);
    Methods().MethodList.Clear();
    EXPECT_EQ(node->AddIconMethod(MethodB, 1, 2378, -1), nullptr);
    EXPECT_EQ(node->AddPopupMethod(MethodB, 2378), nullptr);
    EXPECT_EQ(node->AddIconMethod(MethodC, 1, 2378, -1), nullptr);
    EXPECT_EQ(Methods().MethodList.Count(), 0);
    RegisterMethod(MethodB, 600);
    EXPECT_NE(node->AddIconMethod(MethodB, 1, 2378, -1), nullptr) << "offered once a library registered it";

    // User methods come from the user rights.
    TKolvexUserRight userMethod;
    userMethod.RightType = 9;
    // Holds the number 600 that MethodB was registered with, not its ident 185. MethodA with 501
    // is not named and stays an ordinary method.
    userMethod.Value = Q("600");
    database->UserRights().AppendRight(userMethod);
    EXPECT_TRUE(node->IsUserMethod(MethodB));
    EXPECT_FALSE(node->IsUserMethod(MethodA));
    // The user rights belong to the database, so a node without one has no user methods, not even
    // the one just entered.
    EXPECT_FALSE(TKOMTestNode::Add(tree.Root(), komnk_Other, Q("no database"))->IsUserMethod(MethodB));
}

// The same call adds a different method depending on whether the graphics window is open. Caption
// and place in the list stay alike for the user; only the ident tells which of the two was chosen.
TEST_F(NodeBaseTest, TheGraphicMethodSwitchesToTheOpenGraphicsWindow)
{
    RegisterMethod(CWT_GrfMain, -1);
    RegisterMethod(CWT_SwitchToGll, -1);
    TKOMTestTree tree;
    Methods().MethodList.Clear();
    tree.Root().AddGraphicMethod();
    ASSERT_EQ(Methods().MethodList.Count(), 1);
    EXPECT_EQ(Methods().MethodList.Item(0)->MethodIdent, CWT_GrfMain);
    EXPECT_EQ(Methods().MethodList.Item(0)->MethodImage, 26);
    EXPECT_EQ(Methods().MethodList.Item(0)->PopupImage, -1);
    EXPECT_EQ(Methods().MethodList.Item(0)->MethodName, Q("Graphic printing and editing"));
    // Opens the window for real. AddGraphicMethod decides by the open windows at the time of the
    // call, so the list is cleared and filled a second time afterwards.
    ASSERT_NE(StartMethod(CWT_GrfMain), nullptr);
    Methods().MethodList.Clear();
    tree.Root().AddGraphicMethod();
    ASSERT_EQ(Methods().MethodList.Count(), 1);
    EXPECT_EQ(Methods().MethodList.Item(0)->MethodIdent, CWT_SwitchToGll);
    EXPECT_EQ(Methods().MethodList.Item(0)->MethodName, Q("Graphic printing and editing"));
}

// ---------------------------------------------------------------------------------------------
// Web-portal links

TEST_F(NodeBaseTest, LinkMacrosTakeTheNodesValuesEncodedAndTheConfiguredTextsAsTheyAre)
{
    TKOMTestTree tree;
    TPJO_Database* database = OpenDatabase(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    TKOMTestNode* databaseNode = TKOMTestNode::Add(tree.Root(), komnk_Database, Q("NodeDB"));
    databaseNode->Database = database;
    TKOMTestNode* project = TKOMTestNode::Add(*databaseNode, komnk_Project, Q("First"));
    // The blank and the ampersand would break a URL, so this ID shows whether the value is
    // encoded: "P 01&" must arrive as "P%2001%26".
    project->Params->SetPrjID(Q("P 01&"));
    TKOMTestNode* inProject = TKOMTestNode::Add(*project, komnk_Object, Q("object"));
    TKOMTestNode* withoutProject = TKOMTestNode::Add(*databaseNode, komnk_Object, Q("database object"));
    TKOMTestNode* noDatabase = TKOMTestNode::Add(tree.Root(), komnk_Object, Q("loose object"));
    for (TKOMTestNode* node : {inProject, withoutProject, noDatabase}) {
        // The register row counts as read.
        node->LocReg_LTDesc = Q("BOHRUNG");
        node->LocReg_INVID = Q("P010001BRG000");
        node->LocReg_X = Q("3512345.5");
        node->LocReg_Y = Q("-5.25");
        // The name ends in a macro of its own. A filler that scans its result again would replace
        // it with the INVID; the expected text keeps it, encoded as %24%25INVID%24. The ampersand
        // and the # check that a value cannot end its parameter or start a fragment.
        node->LocReg_Shortname = Q("B 1 & Co #2 Köln $%INVID$");
        node->InvID = Q("P01&0001?#000");
    }
    // Configured text may contain whole parameters, so the = and & must come through unencoded.
    // Encoding them as for the node's values would turn "a=1&b=2" into a single value.
    database->DatabaseDefs().FWebPortalObjects = Q("a=1&b=2");

    const struct {
        const char* Name;
        TKOMTestNode* Node;
        const char* Link;
        // The whole expected link, compared character by character. Without a project node the
        // project ID becomes *, while a macro whose value cannot be had, whose name is unknown or
        // whose end is missing stays in the text as written.
        const char* Filled;
    } cases[] = {
        {"node's own values", inProject, "http://h/?i=$%INVID$&r=$%LOCREGINVID$&x=$%XCOORD$&y=$%YCOORD$",
         "http://h/?i=P01%260001%3F%23000&r=P010001BRG000&x=3512345.5&y=-5.25"},
        {"hostile short name", inProject, "http://h/?s=$%SHORTNAME$&t=1",
         "http://h/?s=B%201%20%26%20Co%20%232%20K%C3%B6ln%20%24%25INVID%24&t=1"},
        {"macro names in any case", inProject, "$%invid$|$%ShortName$|$%prj_id$|$%xCoord$",
         "P01%260001%3F%23000|B%201%20%26%20Co%20%232%20K%C3%B6ln%20%24%25INVID%24|P%2001%26|3512345.5"},
        {"project id without project node", withoutProject, "p=$%PRJ_ID$", "p=*"},
        {"database's objects as configured", withoutProject, "o=$%WebPortalObjects$&q=$%webportalobjects$",
         "o=a=1&b=2&q=a=1&b=2"},
        {"no database: its macro stays", noDatabase, "o=$%WebPortalObjects$&p=$%PRJ_ID$", "o=$%WebPortalObjects$&p=*"},
        {"configured text stays", noDatabase, "http://h/a b?c=$%UNKNOWN$#x", "http://h/a b?c=$%UNKNOWN$#x"},
        {"unfinished macro", noDatabase, "x=$%INVID", "x=$%INVID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Node->FillWebPortalURL(Q(c.Link)), Q(c.Filled));
    }

    // The database's user fills the portal parameters (as configured, credentials encoded).
    database->SetUserName(Q("tester"));
    CreateKolvexUsersConfig();
    TKClass_KolvexUser* user = KolvexUsersConfig()->KolvexUsers()->AddUser();
    // The user entry is tied to the database through the login name, taken here in lower case from
    // the database's object owner. Without this match the parameters set below would not be used.
    user->SetDBLoginName(database->KDO_GetObjOwner().toLower());
    // CITY is an ordinary parameter and goes into the link exactly as entered, blank and ampersand
    // included. USER in the next entry counts as a credential, so its "a&b" becomes "a%26b".
    user->WGISConfig()->WGISParams()->AddString(Q("CITY=Köln & Umland"));
    user->WGISConfig()->WGISParams()->AddString(Q("USER=a&b"));
    EXPECT_EQ(withoutProject->FillWebPortalURL(Q("c=$%CITY$&u=$%USER$&p=$%PRJ_ID$")),
              Q("c=Köln & Umland&u=a%26b&p=*"));
    // The users' configuration is global. It is released here so that tests running later do not
    // fill their links from it.
    FreeKolvexUsersConfig();
}

TEST_F(NodeBaseTest, FavouredLinksBecomeWebPortalMethodsWithTheirLinkAndName)
{
    RegisterMethod(CWT_WebPortalDisplay, -1);
    TKOMTestTree tree;
    TKOMTestNode* node = TKOMTestNode::Add(tree.Root(), komnk_Object, Q("object"));
    // A filled LocReg_LTDesc makes the register row count as read. This node has no database to
    // read it from, and the link macros use the values set here.
    node->LocReg_LTDesc = Q("BOHRUNG");
    node->InvID = Q("P010001BRG000");
    TKOwned<TKClass_FavouredURLs> links = TK_Kolvex::CreateRoot<TKClass_FavouredURLs>();
    links->AddURL()->SetURLMacro(Q("https://portal/?o=$%INVID$"));
    // An entry without URL between two valid ones. It must leave no gap: the named link follows as
    // item 1 of the list.
    links->AddURL()->SetURLMacro(QString());
    TKClass_FavouredURL* named = links->AddURL();
    named->SetURLMacro(Q("https://portal/map?p=$%PRJ_ID$"));
    // Both languages get the same text, so the expected name does not depend on the language the
    // test runs in. The first link has no name and falls back to "Show in Web Portal".
    named->WebPortalMethodName()->SetResourceStringENG(Q("Map"));
    named->WebPortalMethodName()->SetResourceStringDEU(Q("Map"));
    node->URLs = links.get();

    Methods().MethodList.Clear();
    node->AddWebPortalMethods();
    ASSERT_EQ(Methods().MethodList.Count(), 2) << "links without URL are left out";
    const TK3_Method* first = Methods().MethodList.Item(0);
    EXPECT_EQ(first->MethodIdent, CWT_WebPortalDisplay);
    EXPECT_EQ(first->MethodImage, 54);
    EXPECT_EQ(first->MethodName, Q("Show in Web Portal"));
    // The link travels as a string property in the method's parameters. Its macros are filled when
    // the method is added, so what the started window gets is a finished URL.
    auto* parameter = dynamic_cast<TK_PropertyString*>(first->MethodParams.get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->Value, Q("https://portal/?o=P010001BRG000"));
    const TK3_Method* second = Methods().MethodList.Item(1);
    EXPECT_EQ(second->MethodName, Q("Map"));
    parameter = dynamic_cast<TK_PropertyString*>(second->MethodParams.get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->Value, Q("https://portal/map?p=*"));

    Methods().MethodList.Clear();
    // A direct call with an empty URL adds nothing, even though a name is given.
    node->AddWebPortalMethod(QString(), Q("Nothing"));
    EXPECT_EQ(Methods().MethodList.Count(), 0);
    // The node holds a plain pointer to the links, which this test owns. Declared after the tree,
    // they are destroyed before it, so the pointer is cleared while they still exist.
    node->URLs = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Query results

TEST_F(NodeBaseTest, NodesHandTheirHitsToQueryResults)
{
    TKOMTestTree tree;
    TKOMTestNode* locations = TKOMTestNode::AddQuery(tree.Root(), komnk_ObjectQuery, Q("locations"));
    TKOMTestNode* points = TKOMTestNode::AddQuery(tree.Root(), komnk_MesQuery, Q("points"));
    TKOMTestQuery* query = locations->Query();
    query->AddLocation(Q("P00001"), 1, Q("B1"));
    TKClass_KQResultObject* b2 = query->AddLocation(Q("P00001"), 2, Q("B2"));
    query->AddLocation(Q("P00002"), 1, Q("C1"));
    // Belongs to the first project again but comes after a hit of the second. The row filtered by
    // P00001 expects B1 and B2 without this one, because collecting ends at the first hit of
    // another project. Changing the order of these hits changes that result.
    query->AddLocation(Q("P00001"), 3, Q("B3"));
    // Set by hand so that the query counts as run and its hits are taken as they are. The tree has
    // no database here, so nothing could run.
    query->Executed = true;
    TKClass_KQResultObject* point = points->Query()->AddMesPoint(Q("P00001"), Q("P000010001GWM001"), Q("GWM 1"));
    points->Query()->Executed = true;
    TKOMTestNode* object = TKOMTestNode::AddHit(*locations, komnk_Object, b2);
    TKOMTestNode* mesPoint = TKOMTestNode::AddHit(*points, komnk_MesPoint, point);
    TKOMTestNode* other = TKOMTestNode::Add(tree.Root(), komnk_Project, Q("project"));

    constexpr TKQResultObjectTypes location = KQResultObjectTypeBit(tmofot_location);
    constexpr TKQResultObjectTypes mespoint = KQResultObjectTypeBit(tmofot_mespoint);
    const struct {
        const char* Name;
        TKOMTestNode* Node;
        TKQResultObjectTypes Types;
        // Empty means all projects. One row asks with "p00001" for a hit of P00001, so the
        // comparison ignores case.
        const char* Project;
        bool Added;
        QStringList Hits;
    } cases[] = {
        {"object node", object, location, "", true, {Q("B2")}},
        {"object node of the project", object, location, "p00001", true, {Q("B2")}},
        {"object node of another project", object, location, "P00002", false, {}},
        {"object node, points wanted", object, mespoint, "", false, {}},
        {"measurement point", mesPoint, mespoint, "", true, {Q("GWM 1")}},
        {"measurement point, objects wanted", mesPoint, location, "", false, {}},
        {"object query, all projects", locations, location, "", true, {Q("B1"), Q("B2"), Q("C1"), Q("B3")}},
        {"object query, one project: stops at the first of another", locations, location, "P00001", true,
         {Q("B1"), Q("B2")}},
        {"object query, points wanted", locations, mespoint, "", false, {}},
        {"measurement query", points, KQAllResultObjectTypes, "", true, {Q("GWM 1")}},
        {"other nodes", other, KQAllResultObjectTypes, "", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
        // The answer says whether something was added, which is why the rows with a wrong type or
        // a wrong project expect false together with an empty list.
        EXPECT_EQ(c.Node->AddObjectsToQueryResult(result.get(), c.Types, Q(c.Project)), c.Added);
        QStringList hits;
        for (qsizetype i = 0; i < result->GetObjects()->Count(); ++i)
            hits.append(result->GetObjects()->Object(i)->VisName());
        EXPECT_EQ(hits, c.Hits);
        // Checked in each row, also where nothing is added: a start of the progress window without
        // its stop would leave the count above 0.
        EXPECT_EQ(Interaction.UsageCnt, 0) << "the progress window is stopped";
    }
    EXPECT_EQ(Interaction.Captions.last(), Q("Add objects"));
    EXPECT_EQ(Interaction.StartOptions.last(), TKDActionOptions(kdaOpt_AllowCancel));

    // A hit the result has already is not added twice; appending drops projects without hits.
    TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    // Same project and location as the query's first hit, but another name. Duplicates are
    // recognised by the object and not by the name, and the entry already present keeps its own:
    // the count becomes 4 and the first name stays "B1 before".
    result->GetObjects()->AddLocationObject(Q("P00001"), 1, Q("B1 before"));
    TKOwned<TKClass_ProjectParams> unused = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    unused->SetPrjID(Q("P00009"));
    // Entered without having hits. Appending clears such projects out, and P00002 comes in with
    // C1, so two projects remain: P00001 and P00002.
    result->CheckAddProject(*unused);
    TKOwned<TKClass_ProjectParams> own = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    own->SetPrjID(Q("P00001"));
    result->CheckAddProject(*own);
    EXPECT_TRUE(locations->AddObjectsToQueryResult(result.get(), true));
    EXPECT_EQ(result->GetObjects()->Count(), 4) << "B1 was there";
    EXPECT_EQ(result->GetObjects()->Object(0)->VisName(), Q("B1 before"));
    EXPECT_EQ(result->GetProjects()->Count(), 2);
    EXPECT_EQ(result->GetProjects()->FindProjectParams(Q("P00009")), nullptr);
    EXPECT_FALSE(object->AddObjectsToQueryResult(result.get(), true)) << "nothing new";
    // Replacing empties the result first and counts as done.
    EXPECT_TRUE(object->AddObjectsToQueryResult(result.get(), false));
    ASSERT_EQ(result->GetObjects()->Count(), 1);
    EXPECT_EQ(result->GetObjects()->Object(0)->VisName(), Q("B2"));
    EXPECT_TRUE(other->AddObjectsToQueryResult(result.get(), false));
    EXPECT_EQ(result->GetObjects()->Count(), 0);

    // Cancelling after the first hit.
    Interaction.Steps = 0;
    // The cancel is noticed after the first of four steps. The hit added so far stays and the
    // answer is true, so a caller cannot tell a cancelled run from a complete one by the return
    // value.
    Interaction.CancelAtStep = 1;
    result->Clear();
    EXPECT_TRUE(locations->AddObjectsToQueryResult(result.get(), location, QString()));
    EXPECT_EQ(result->GetObjects()->Count(), 1);
    EXPECT_EQ(Interaction.Max(), 4);
    EXPECT_EQ(Interaction.UsageCnt, 0);
    Interaction.CancelAtStep = 0;

    // A hit that fails on the way: the error passes on, the progress window is stopped.
    query->Result->GetObjects()->AddLocationObject(Q("P00001ABCD???000"), Q("broken"));
    // The broken hit was appended last, with letters where the four digits of the location number
    // belong. The result is emptied so that the final count shows how far the run got.
    result->Clear();
    const qint32 stops = Interaction.Stops;
    EXPECT_ANY_THROW(locations->AddObjectsToQueryResult(result.get(), location, QString()));
    EXPECT_EQ(Interaction.Stops, stops + 1);
    EXPECT_EQ(Interaction.UsageCnt, 0);
    // The four good hits before the broken one remain, as an error does not roll the result back.
    // A caller that needs all or nothing has to clear it.
    EXPECT_EQ(result->GetObjects()->Count(), 4);

    // Drag-and-drop answers of the base.
    for (const TKOMDragDropDest dest : {tkomdd_SingleFrame, tkomdd_MultiFrame, tkomdd_QVLayout})
        EXPECT_FALSE(other->CanDragDrop(dest));
}

TEST_F(NodeBaseTest, NodesAnswerGraphicFramesThroughTheDataNodeInterface)
{
    TKOMTestTree tree;
    TPJO_Database* database = OpenDatabase(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    TKOwned<TKClass_ProjectParams> params = CreateProject(*database, Q("P00001"), Q("First"));

    TKOMTestNode* databaseNode = TKOMTestNode::Add(tree.Root(), komnk_Database, Q("NodeDB"));
    databaseNode->Database = database;
    TKOMTestNode* project = TKOMTestNode::Add(*databaseNode, komnk_Project, Q("First"));
    project->Params->AssignClass(params.get());
    TKOMTestNode* locations = TKOMTestNode::AddQuery(*project, komnk_ObjectQuery, Q("All objects"));
    project->TemplateID = Q("P00001");
    TKClass_KQSingleQuery* first = locations->Query()->AddSingleQuery();
    TKClass_KQSingleQuery* second = locations->Query()->AddSingleQuery();
    TKClass_KQResultObject* hit = locations->Query()->AddLocation(Q("P00001"), 3, Q("B3"));
    // Ties the hit to the second single query on purpose. The query node answers with its first
    // one and the object with that of its hit; had both been the same, the table could not tell
    // these two rules apart.
    hit->ParentSingleQuery = second;
    locations->Query()->Executed = true;
    TKOMTestNode* object = TKOMTestNode::AddHit(*locations, komnk_Object, hit);
    TKOMTestNode* points = TKOMTestNode::AddQuery(*object, komnk_MesQuery, Q("Points of B3"));
    TKClass_KQResultObject* pointHit = points->Query()->AddMesPoint(Q("P00001"), Q("P000010003GWM001"), Q("GWM 1"));
    TKOMTestNode* point = TKOMTestNode::AddHit(*points, komnk_MesPoint, pointHit);
    point->InvID = Q("P000010003GWM001");
    TKOMTestNode* loose = TKOMTestNode::Add(tree.Root(), komnk_Other, Q("loose"));
    ASSERT_NE(loose, nullptr);

    const struct {
        const char* Name;
        TKOMTestNode* Node;
        TKGraphicDataNodeKind Kind;
        TPJO_Database* Database;
        const char* Project;
        qint32 Location;
        const char* INVID;
        TK_Kolvex* SingleQuery;
    } rows[] = {
        {"database", databaseNode, kgdnk_Database, database, "", 0, "", nullptr},
        {"project", project, kgdnk_Project, database, "P00001", 0, "", nullptr},
        {"object query: its first single query", locations, kgdnk_Other, database, "", 0, "", first},
        {"object: the single query of its hit", object, kgdnk_Object, database, "", 3, "", second},
        {"measurement query", points, kgdnk_Other, database, "", 0, "", nullptr},
        {"measurement point: the location of its object", point, kgdnk_MesPoint, database, "", 3, "P000010003GWM001",
         nullptr},
        {"node of no database", loose, kgdnk_Other, nullptr, "", 0, "", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        IKolvexGraphicDataNode* node = row.Node;
        EXPECT_EQ(node->GraphicDataNodeKind(), row.Kind);
        EXPECT_EQ(node->GraphicDataNodeDatabase(), row.Database);
        const TKClass_ProjectParams* nodeParams = node->GraphicDataNodeProjectParams();
        // Nodes may return no parameters at all, which the check treats like an empty project ID.
        // Only the project row expects an ID; the nodes below a project do not pass on the one
        // above them.
        EXPECT_EQ(nodeParams ? nodeParams->PrjID() : QString(), Q(row.Project));
        // A measurement point has no location number of its own to give. The 3 in its row comes
        // from the object node above its query, whereas the query between the two answers 0.
        EXPECT_EQ(node->GraphicDataNodeLocationID(), row.Location);
        EXPECT_EQ(node->GraphicDataNodeINVID(), Q(row.INVID));
        EXPECT_EQ(node->GraphicDataNodeParentSingleQuery(), row.SingleQuery);
    }
    // The single query handed on runs for the template object of the project above.
    EXPECT_EQ(second->ParentTemplateObjID, Q("P00001"));

    // The project of a hit is opened when a frame asks for it; nodes without a hit give none.
    EXPECT_EQ(GetDatabases()->FindProject(Q("NodeDB"), Q("P00001")), nullptr);
    // Unlike GetProjekt, which returned null for a closed project in the navigation test, this
    // call opens the project. The lookup directly before shows that none was open until now.
    TKClass_DatabaseProject* opened = static_cast<IKolvexGraphicDataNode*>(object)->GraphicDataNodeProject();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(GetDatabases()->FindProject(Q("NodeDB"), Q("P00001")), opened);
    EXPECT_EQ(static_cast<IKolvexGraphicDataNode*>(object)->GraphicDataNodeProject(), opened) << "opened once";
    // The project is open by now and still the project node gives null: the answer depends on a
    // hit, not on whether a project could be found.
    EXPECT_EQ(static_cast<IKolvexGraphicDataNode*>(project)->GraphicDataNodeProject(), nullptr);
    EXPECT_EQ(static_cast<IKolvexGraphicDataNode*>(loose)->GraphicDataNodeProject(), nullptr);

    // The hits go to a frame's query result as the node base hands them.
    TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    auto* locationsNode = static_cast<IKolvexGraphicDataNode*>(locations);
    EXPECT_TRUE(locationsNode->GraphicDataNodeAddObjectsToQueryResult(result.get(), true));
    ASSERT_EQ(result->GetObjects()->Count(), 1);
    EXPECT_EQ(result->GetObjects()->Object(0)->VisName(), Q("B3"));
    auto* objectNode = static_cast<IKolvexGraphicDataNode*>(object);
    // The object's hit came in with the query node just before, so appending it again changes
    // nothing and answers false.
    EXPECT_FALSE(objectNode->GraphicDataNodeAddObjectsToQueryResult(result.get(), true)) << "nothing new";

    // A single-object frame of a graphic document takes the database and the project nodes.
    if (!GetKolvexClass(SObjectFrameClassID)) {
        // The class registry outlives a single test. The classes are registered only if the frame
        // class is not there yet, so the test works alone as well as after others that have
        // registered them.
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
    }
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    auto* frame = ObjectAs<TKClass_SObjectFrame>(
        graphic->GetGraphicObjects()->AddClassToCollection(TK_KolvexClass::Of<TKClass_SObjectFrame>()));
    ASSERT_NE(frame, nullptr);
    frame->SetElementRectangle(QRect(100, 100, 1000, 1500));
    // The frame decides by its link options whether it accepts a node. The first attempt has to
    // leave it empty; the same project node is accepted after all link types have been allowed.
    frame->JoinedObjectFromKOM(project);
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Empty) << "the link options take no project yet";
    frame->DATA_AllowAllLinkTypes();
    frame->JoinedObjectFromKOM(databaseNode);
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Database);
    EXPECT_EQ(frame->GetGroupDataBase(), database);
    frame->JoinedObjectFromKOM(project);
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Project);
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjID(), Q("P00001"));
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjDatabaseName(), Q("NodeDB"));
    EXPECT_EQ(frame->GetGroupDataBase(), database);
    frame->JoinedObjectFromKOM(loose);
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Project) << "a node that binds nothing leaves the frame";
}

// ---------------------------------------------------------------------------------------------
// Changes

TEST_F(NodeBaseTest, ChangedObjectsRenameAndRemarkOnlyTheirOwnNodes)
{
    TKOMTestTree tree;
    TPJO_Database* database = OpenDatabase(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    TKOMTestNode* databaseNode = TKOMTestNode::Add(tree.Root(), komnk_Database, Q("NodeDB"));
    databaseNode->Database = database;
    TKOMTestNode* queryNode = TKOMTestNode::AddQuery(*databaseNode, komnk_ObjectQuery, Q("query"));
    TKOMTestNode* groupNode = TKOMTestNode::AddQuery(*databaseNode, komnk_ObjectQuery, Q("group"));
    // Makes this query a group before it gets hits. Renaming has to pass it by, while the check of
    // the measurement marks further down includes it.
    groupNode->Query()->SetQueryExecuteType(kqqet_group);
    TKOMTestQuery* query = queryNode->Query();
    TKOMTestNode* b1 = TKOMTestNode::AddHit(*queryNode, komnk_Object, query->AddLocation(Q("P00001"), 1, Q("B1")));
    TKOMTestNode* b2 = TKOMTestNode::AddHit(*queryNode, komnk_Object, query->AddLocation(Q("P00001"), 2, Q("B2")));
    TKOMTestNode* otherProject =
        TKOMTestNode::AddHit(*queryNode, komnk_Object, query->AddLocation(Q("P00002"), 1, Q("C1")));
    TKOMTestNode* point =
        TKOMTestNode::AddHit(*queryNode, komnk_MesPoint, query->AddMesPoint(Q("P00001"), Q("P000010001GWM001"), Q("GWM")));
    // A node below a matching node is not visited.
    TKOMTestNode* below = TKOMTestNode::AddHit(*b1, komnk_Object, query->AddLocation(Q("P00001"), 1, Q("B1 below")));
    TKOMTestNode* inGroup =
        TKOMTestNode::AddHit(*groupNode, komnk_Object, groupNode->Query()->AddLocation(Q("P00001"), 1, Q("B1 group")));
    query->NewNames.insert(Q("P000010001???000"), Q("B1 renamed"));
    query->NewNames.insert(Q("P000010001GWM001"), Q("GWM renamed"));
    query->NewNames.insert(Q("P000020001???000"), Q("C1 renamed"));
    groupNode->Query()->NewNames.insert(Q("P000010001???000"), Q("group renamed"));

    tree.Root().ObjectNameHasChanged(Q("P00001"), 1, nullptr);
    EXPECT_EQ(b1->Hit->VisName(), Q("B1")) << "no object, no change";
    TKOwned<TKClass_KolvexObject> changed = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // Asks for location 1 of P00001. That fits B1 and the point P000010001GWM001; B2 fails on the
    // location and C1 on the project. The item text must follow as well, not just the hit.
    tree.Root().ObjectNameHasChanged(Q("P00001"), 1, changed.get());
    EXPECT_EQ(b1->Hit->VisName(), Q("B1 renamed"));
    EXPECT_EQ(TKOMTestTree::Item(*b1)->text(0), Q("B1 renamed"));
    EXPECT_EQ(point->Hit->VisName(), Q("GWM renamed")) << "measurement points of the object too";
    EXPECT_EQ(b2->Hit->VisName(), Q("B2"));
    EXPECT_EQ(otherProject->Hit->VisName(), Q("C1"));
    EXPECT_EQ(below->Hit->VisName(), Q("B1 below"));
    EXPECT_EQ(inGroup->Hit->VisName(), Q("B1 group")) << "groups keep their names";

    // The measurement marks of the hits are checked again when the database shows details.
    query->WithMeasurements.insert(Q("P000010002???000"));
    // This walk has no single object as its target but takes the hits of all queries below the
    // database, four in one and one in the group. As with renaming it does not go below a hit
    // node, so "B1 below" is not counted.
    databaseNode->DBMesEditChange();
    EXPECT_EQ(query->DetailChecks, 4) << "B1, B2, C1 and GWM; not the node below B1";
    EXPECT_EQ(groupNode->Query()->DetailChecks, 1);
    EXPECT_TRUE(b2->Hit->HasINV);
    EXPECT_FALSE(b1->Hit->HasINV);
    // Without an entry the details were shown, as the checks above needed. The 0 switches them off
    // for this database, and the same change then causes no check at all.
    WriteSystemRegistryInteger(Q("Database"), Q("NodeDB"), Q("DetailsInObjectManager"), 0);
    // Back to 0, as the four checks counted before would hide whether the next call adds any.
    query->DetailChecks = 0;
    databaseNode->DBMesEditChange();
    EXPECT_EQ(query->DetailChecks, 0);
}

// The register values are cached in the node's own fields, and a filled LocReg_LTDesc marks them
// as read. An unsuccessful read leaves it empty, which is what makes the next call try again.
TEST_F(NodeBaseTest, TheRegisterCacheIsReadOnceAndAFailedReadIsTriedAgain)
{
    TKOMTestTree tree;
    TPJO_Database* database = OpenDatabase(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    TKOwned<TKClass_ProjectParams> params = CreateProject(*database, Q("P00001"), Q("First"));
    TKOMTestNode* databaseNode = TKOMTestNode::Add(tree.Root(), komnk_Database, Q("NodeDB"));
    databaseNode->Database = database;
    TKOMTestNode* queryNode = TKOMTestNode::AddQuery(*databaseNode, komnk_ObjectQuery, Q("query"));
    TKOMTestNode* object =
        TKOMTestNode::AddHit(*queryNode, komnk_Object, queryNode->Query()->AddLocation(Q("P00001"), 7, Q("B7")));

    object->LOCREGInfoNeeded();
    EXPECT_TRUE(object->LocReg_LTDesc.isEmpty()) << "no register row";
    EXPECT_TRUE(object->LocReg_INVID.isEmpty());
    // Added after the first attempt, so the second call can find what the first could not.
    // Location 7 matches the hit; the coordinates go in as numbers and are expected as text with a
    // decimal point.
    AddRegisterRow(*database, Q("P00001"), 7, Q("BOHRUNG"), Q("P000010007BRG000"), 3512345.25, 5678901.5, Q("B 7"));
    object->LOCREGInfoNeeded();
    EXPECT_EQ(object->LocReg_LTDesc, Q("BOHRUNG"));
    EXPECT_EQ(object->LocReg_INVID, Q("P000010007BRG000"));
    EXPECT_EQ(object->LocReg_X, Q("3512345.25"));
    EXPECT_EQ(object->LocReg_Y, Q("5678901.5"));
    EXPECT_EQ(object->LocReg_Shortname, Q("B 7"));
    EXPECT_EQ(object->LocReg_Opt, 1);
    // Read once: a later change of the row is not seen by this node.
    object->LocReg_Shortname = Q("kept");
    object->LOCREGInfoNeeded();
    EXPECT_EQ(object->LocReg_Shortname, Q("kept"));

    // The measurement editor's information of the hit.
    TKOwned<TKClass_DataEditNodeInfo> info = TK_Kolvex::CreateRoot<TKClass_DataEditNodeInfo>();
    // The type code BRG is the part of the point's INVID after the location number,
    // P000010007BRG000. With this entry in the database the information can give the type's name
    // and its register type.
    database->DatabaseINV().AddInvType(Q("BRG"), Q("Borehole"), mprt_LocReg);
    TKClass_KQResultObject* point = queryNode->Query()->AddMesPoint(Q("P00001"), Q("P000010007BRG000"), Q("B7"));
    // The query and the hit are passed in, so the node asked is the query node and not one for the
    // point. The object type still comes out as BOHRUNG, from the register row of location 7.
    queryNode->DataEdit_GetResultObjectNodeInfo(queryNode->Query(), point, info.get());
    EXPECT_EQ(info->ObjectType(), Q("BOHRUNG"));
    EXPECT_FALSE(info->MesDataReadOnly());
    ASSERT_EQ(info->GetNodeInvTypes()->Count(), 1);
    EXPECT_EQ(info->GetNodeInvTypes()->InvType(0)->InvType(), Q("BRG"));
    EXPECT_EQ(info->GetNodeInvTypes()->InvType(0)->InvTypeName(), Q("Borehole"));
    EXPECT_EQ(info->GetNodeInvTypes()->InvType(0)->GetInvTypeRegType(), mprt_LocReg);
}

// ---------------------------------------------------------------------------------------------
// Base answers, selectors, folders

TEST_F(NodeBaseTest, SelectorsGetTheDataTypeTabsOfTheOpenDatabase)
{
    TKOMTestTree tree;
    TPJO_Database* database = OpenDatabase(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    TKOMTestNode* databaseNode = TKOMTestNode::Add(tree.Root(), komnk_Database, Q("NodeDB"));
    databaseNode->Database = database;
    auto* type = static_cast<TKClass_MeasurementDataType*>(
        database->DatabaseINV().GetDataTypes()->AddClassToCollection(TK_KolvexClass::Of<TKClass_MeasurementDataType>()));
    type->SetCode(Q("BOD"));
    type->SetName(Q("Soil"));

    // The id may be taken already by a class registered earlier in the same process, and then that
    // class is used. Hence the selector is created through the id and not through the test class.
    if (!GetKolvexClass(339))
        RegisterModelClass<TKOMTestSelector>(339);
    TKOwned<TK_Kolvex> selector = TK_Kolvex::CreateRoot(GetKolvexClass(339));
    TKOwned<TK_Kolvex> other = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    TStringList tabs;
    databaseNode->TabList_AddListItems(selector.get(), 2, tabs);
    ASSERT_EQ(tabs.Count(), 2);
    QString caption;
    qint32 image = -1;
    // A tab is packed into one string together with its image, so it is taken apart with
    // TabList_GetListItem instead of being compared directly.
    TK_Kolvex::TabList_GetListItem(tabs.Strings(0), caption, image);
    EXPECT_EQ(caption, Q("(All data types)"));
    EXPECT_EQ(image, PR_DatTypes);
    TK_Kolvex::TabList_GetListItem(tabs.Strings(1), caption, image);
    EXPECT_EQ(caption, Q("Soil [BOD]"));
    tabs.Clear();
    // An object that is no selector gets no tabs, although the node and its open database are the
    // same as before. The class of the first argument decides.
    databaseNode->TabList_AddListItems(other.get(), 2, tabs);
    EXPECT_EQ(tabs.Count(), 0);
    tabs.Clear();
    TKOMTestNode::Add(tree.Root(), komnk_Other, Q("loose"))->TabList_AddListItems(selector.get(), 2, tabs);
    EXPECT_EQ(tabs.Count(), 1) << "no database: only the tab of all data types";

    bool messageOnly = false;
    EXPECT_EQ(databaseNode->GetGoogleMapsHtml(messageOnly, nullptr), Q("For the selected object no map can be created."));
    // The flag tells the caller that the returned text is a plain message and not a page to
    // display. It starts as false, so the base answer has to set it.
    EXPECT_TRUE(messageOnly);
    // All five variables start with values that differ from the expected ones. The check thus
    // proves that the base resets its out parameters even when it answers false.
    QString prj = Q("x");
    QString inv = Q("y");
    bool readOnly = true;
    TPJO_Database* linked = database;
    TADC_TreeEntryType linkType = AdcTet_Project;
    // The qualified name calls the node base's own version. A plain call would be virtual and
    // could end in an override of the test node class.
    EXPECT_FALSE(tree.Root().TKOM_Elementar::GetADCLinkInfo(prj, inv, readOnly, linked, linkType));
    EXPECT_TRUE(prj.isEmpty() && inv.isEmpty());
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(linked, nullptr);
    EXPECT_EQ(linkType, AdcTet_Unknown);
}

TEST_F(NodeBaseTest, FoldersBecomeFolderNodesAndAreFoundWhateverTheirCase)
{
    const QString base = TestFolder + Q("queries/");
    // Old is created before New, and the node order further down is New, Old. The children are
    // therefore sorted by name and do not follow the order of creation.
    for (const char* path : {"Boreholes/Old", "Boreholes/New", "Wells", "Wells/Deep/Deeper"})
        ASSERT_TRUE(QDir().mkpath(base + Q(path)));
    // A link back to a folder above does not loop.
    ASSERT_TRUE(QFile::link(base + Q("Boreholes"), base + Q("Boreholes/Old/Back")));

    TKOMTestTree tree;
    TKOwned<TKOMTestFolderRoot> rootNode = TK_Kolvex::CreateChild<TKOMTestFolderRoot>(&tree.Root());
    rootNode->Folder = base;
    auto* folders = static_cast<TKOMTestFolderRoot*>(tree.Root().InsertChildNode(std::move(rootNode)));
    // Builds the nodes for the whole directory tree in one go: the children of Boreholes are
    // checked below without expanding anything. This is why a link to a folder above would never
    // end if it were followed.
    folders->AddFolders();
    EXPECT_EQ(TKOMTestTree::ItemCaptions(TKOMTestTree::Item(*folders)), (QStringList{Q("Boreholes"), Q("Wells")}));
    TKOM_Elementar* boreholes = folders->ChildNode(0);
    EXPECT_EQ(boreholes->GetFolderName(), base + Q("Boreholes/"));
    EXPECT_EQ(boreholes->ClassImageIndex(), 129);
    EXPECT_EQ(TKOMTestTree::ItemCaptions(TKOMTestTree::Item(*boreholes)), (QStringList{Q("New"), Q("Old")}));
    // Child 1 is Old, the folder holding the link named Back. Its count of 0 shows that the link
    // gets no node at all, not just one without children.
    EXPECT_EQ(boreholes->ChildNode(1)->Count(), 0) << "the link back is left out";

    // The search includes the node it starts from, so the root folder finds itself, here with the
    // path in upper case.
    EXPECT_EQ(folders->FindFolder(base.toUpper()), folders);
    // The path goes three folders down with mixed case and a trailing slash, the form in which
    // folder nodes keep their names. The node found still carries the spelling from the disk,
    // "Deeper".
    TKOM_Elementar* deeper = folders->FindFolder((base + Q("wells/deep/DEEPER/")));
    ASSERT_NE(deeper, nullptr);
    EXPECT_EQ(deeper->UserClassName(), Q("Deeper"));
    EXPECT_EQ(folders->FindFolder(base + Q("Missing/")), nullptr);
}

} // namespace
} // namespace TKOM_Elementar_test
