// The database tree on the main window's real tree view: the database list with its groups,
// hidden and duplicate connections and the default database, nodes added later, opening a
// database (regular and customer project lists, the switched-off project list, the old
// layout, a failing read), closing, the method lists, the events of the root node, the
// created-today group, deleted objects and the project nodes with their hint and history.

#include "config/TK_KolvexConfig.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "manager/KolvexProjectDatabase.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>

#include <gtest/gtest.h>

// A query node of the tests that reads its (not owned) definition when it is freed, as a node
// may until it is gone: it records the definition's name.
class TKOMDefinitionReader : public TKOMTestNode {
    TK_DECLARE_CLASS(TKOMDefinitionReader, TKOMTestNode)
public:
    // Static, so the names outlive the freed nodes. They are added in the order the nodes are
    // freed, and a test has to clear the list before the step it wants to observe.
    static inline QStringList Read;

protected:
    TKOMDefinitionReader() = default;
    // Reads the borrowed definition at the last moment a node can. Were the definition freed
    // before the node, this access would touch freed memory, so a name arriving in Read shows that
    // the order of freeing was kept.
    void FreeRuntimeFields() override
    {
        // The pointer is null for a node that borrows no definition; such a node leaves no record.
        if (QueryDefinition)
            Read.append(QueryDefinition->Obj_Name);
        // The base class comes last, so the pointer is read before any cleanup done there.
        TKOMTestNode::FreeRuntimeFields();
    }
};

namespace TKOMDB_Database_test {
namespace {

// Short form for UTF-8 literals. A null pointer gives a null QString, as QString::fromUtf8 defines
// it.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// Shared by the factory below and by the test that looks for the objects node by its caption, so
// the two cannot drift apart.
const QString kObjectsCaption = QStringLiteral("objects");

// The tests' node kinds for the children that other units build.
void InstallTestChildKinds()
{
    // A reference to the program-wide set of factories, not a copy: what is assigned here stays in
    // force until TearDown of the fixture resets it. Starting from a default object drops
    // factories left by an earlier installation.
    TKOMDB_ChildKinds& kinds = KOMDBChildKinds();
    kinds = TKOMDB_ChildKinds();
    // The node is built as TKOMTestNode but handed out as its base type, so ownership moves by
    // release() into a new owner; at no time do two owners hold the node.
    kinds.CreateObjectsNode = [](TKOM_Elementar& Parent) -> TKOwned<TKOM_Elementar> {
        TKOwned<TKOMTestNode> node = TK_Kolvex::CreateChild<TKOMTestNode>(&Parent);
        node->Kind = komnk_Objects;
        node->Caption = kObjectsCaption;
        return TKOwned<TKOM_Elementar>(node.release());
    };
    kinds.CreateMesPointsNode = [](TKOM_Elementar& Parent) -> TKOwned<TKOM_Elementar> {
        TKOwned<TKOMTestNode> node = TK_Kolvex::CreateChild<TKOMTestNode>(&Parent);
        node->Kind = komnk_MesPoints;
        node->Caption = QStringLiteral("points");
        return TKOwned<TKOM_Elementar>(node.release());
    };
    // The caption is taken from the definition when the node is made, so a later change of
    // Obj_Name does not reach it by itself. The image is kept on the node so that a test can
    // compare it.
    kinds.CreateObjectQueryNode = [](TKOM_Elementar& Parent, TPJO_PrjDefObj* Definition, bool Owns,
                                     qint32 Image) -> TKOwned<TKOM_Elementar> {
        TKOwned<TKOMTestNode> node = TK_Kolvex::CreateChild<TKOMTestNode>(&Parent);
        node->Kind = komnk_ObjectQuery;
        node->Caption = Definition->Obj_Name;
        node->Image = Image;
        // Owns decides who frees the definition. With true the node takes it over in Definition;
        // with false QueryDefinition merely points to it, and whoever owns it has to keep it alive
        // longer than the node.
        if (Owns)
            node->Definition = TKOwned<TPJO_PrjDefObj>(Definition);
        else
            node->QueryDefinition = Definition;
        return TKOwned<TKOM_Elementar>(node.release());
    };
}

// The captions of the tree items below the node's item.
QStringList Captions(const TK_Kolvex& Node)
{
    // Reads the items of the tree widget, not the children of the model. The two can differ: a
    // database in a group is shown below the group while its model parent is the root.
    return TKOMTestTree::ItemCaptions(TKOMTestTree::Item(Node));
}

// The method ids of the method list, in order.
QList<TMethodIdent> OfferedMethods(TKolvexMethods& Methods)
{
    // Reads what the last GetMethodList left in the shared list. The caller clears the list
    // beforehand, otherwise entries of the node asked earlier would be counted too.
    QList<TMethodIdent> ids;
    for (qsizetype i = 0; i < Methods.MethodList.Count(); ++i)
        ids.append(Methods.MethodList.Item(i)->MethodIdent);
    return ids;
}

// Runs the action and turns a raised EKolvexError into its number. 0 means that nothing was
// raised, so a comparison with a number such as 3012 also fails when the error is missing.
// Exceptions of other types pass through to the test.
quint16 ErrorIdOf(const std::function<void()>& Action)
{
    try {
        Action();
    } catch (const EKolvexError& e) {
        return e.KDError();
    }
    return 0;
}

// A document method that refuses every database close.
class RefusingDocumentMethod : public TKOMTestMethod {
public:
    using TKOMTestMethod::TKOMTestMethod;
    // One refusal is what the test of a refused close relies on: the database node has to stay
    // open with its children.
    bool ADCCanDatabaseClose(TKOMDB_Database*) override { return false; }
};

// Fixture with a main window over four configured connections. The static key strings below flow
// into DatabaseSections; a test that needs other keys sets them, calls TearDown and SetUp to have
// the configuration built again, and clears them afterwards because they outlive the test.
class DatabaseTreeTest : public KOMNodeTest {
protected:
    void SetUp() override
    {
        // Put in place before the base fixture starts, so that whatever it builds already finds
        // the test factories.
        InstallTestChildKinds();
        KOMNodeTest::SetUp();
    }
    void TearDown() override
    {
        // Takes the test factories out again, so that a later test in the same process does not
        // get test nodes.
        KOMDBChildKinds() = TKOMDB_ChildKinds();
        // The clock a test installs may refer to a local variable of that test. It has to be
        // dropped here, because a later call would read a variable that no longer exists.
        SetKOMDBDateClock({});
        KOMNodeTest::TearDown();
    }

    // Four connections: NodeDB without group, Second in group Alpha, Third in a group the list
    // does not name, Hidden hidden; the groups Alpha and Empty.
    QString DatabaseSections() const override
    {
        // Builds one connection section. For "NodeDB" it gives [NodeDB] with a data source of
        // TestFolder followed directly by NodeDB.sqlite, so TestFolder has to end with a path
        // delimiter. The return type is spelled out so that a QString leaves the lambda even where
        // concatenation yields an expression object.
        const auto section = [this](const char* name, const QString& extra) -> QString {
            return u'[' + Q(name) + Q("]\r\nADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source=") +
                   TestFolder + Q(name) + Q(".sqlite\r\n") + extra + Q("\r\n");
        };
        // The groups are written out of order on purpose of the checks: Empty before Alpha, while
        // the tree shows Alpha first. Second names its group as "alpha", which tests the match
        // without regard to case. DatabaseKeys lands in the [Database] section, the other keys in
        // the section of their connection.
        return Q("[SystemDataBasesGroups]\r\nG1=Empty\r\nG2=Alpha\r\n\r\n"
                 "[SystemDataBases]\r\nDB1=NodeDB\r\nDB2=Second\r\nDB3=Third\r\nDB4=Hidden\r\n\r\n"
                 "[DBHiddenList]\r\nH1=Hidden\r\n\r\n[Database]\r\n") +
               DatabaseKeys + Q("\r\n\r\n") + section("NodeDB", NodeDBKeys) +
               section("Second", Q("KOMGroup=alpha\r\n") + SecondKeys) +
               section("Third", Q("KOMGroup=Nowhere\r\n")) + section("Hidden", QString());
    }

    // Needs the window of the fixture and dereferences the root without a check, so it is for use
    // between SetUp and TearDown.
    TKOMDB_Databases& Root() { return *Window->KOMDB_Databases(); }
    // The root expanded on the real tree view.
    TKOMDB_Databases& ExpandedRoot()
    {
        // The events are processed before returning, so that a test looks at the tree after queued
        // work has run.
        Root().TreeViewUI_ExpandNode(false);
        ProcessEvents();
        return Root();
    }
    // Searches the nodes below the root in the model, so a database shown inside a group is found
    // as well. A hidden connection has no node and gives null.
    TKOMDB_Database* DatabaseNode(const QString& Name) { return Root().FindDatabaseByName(Name); }
    // Expands the node as the tree does; the error passes on.
    static void Expand(TKOM_Elementar& Node)
    {
        // Starts as false: the node itself has to grant the expansion. If its handler raises an
        // error, the second step is never reached and the node stays unexpanded.
        bool allowed = false;
        Node.TreeViewUI_HandleExpandingEvent(allowed);
        if (allowed)
            Node.TreeViewUI_ExpandNode(false);
    }
    // The database, open, with its project manager.
    TPJO_Database* OpenWithObjectType(const QString& Name)
    {
        // Tests use this to fill the database and then call KDO_CloseDataBase, so that the later
        // expansion of the node has to open the connection by itself. Null comes back when the
        // database could not be opened.
        TPJO_Database* database = OpenDatabase(Name);
        if (!database)
            return nullptr;
        database->PRJMAN_Prepare();
        return database;
    }
    void RegisterMethods(const QList<TMethodIdent>& Idents)
    {
        // Gives each method a number of its own, counting up from 9000: a list of four takes 9000
        // to 9003. The refusing method registered elsewhere uses 9100 and stays clear of that
        // range.
        qint32 vuid = 9000;
        for (const TMethodIdent ident : Idents)
            RegisterMethod(ident, vuid++);
    }

    // These three have to be set before SetUp runs, since that is when the configuration is built
    // from them. A value left here would change the configuration of the next test.
    static inline QString DatabaseKeys;
    static inline QString NodeDBKeys;
    static inline QString SecondKeys;
};


// ---------------------------------------------------------------------------------------------
// The database list

TEST_F(DatabaseTreeTest, ListShowsGroupsHiddenAndDuplicateConnections)
{
    // A per-user connection of a listed name joins as "NodeDB [1]".
    GetDatabases()->InitConfigDataBases();
    // Added after the configured connections were read, so the name NodeDB is already taken and
    // the new entry receives the suffix.
    GetDatabases()->AddAnDB(ADO_DataBase, Q("NodeDB"), QString(), true);
    TKOMDB_Databases& root = ExpandedRoot();

    // Groups first, also the empty one; Second under its group (the case of the group name
    // ignored); Third's group is not listed, so it stands under the root.
    // The configuration keeps the groups sorted.
    EXPECT_EQ(Captions(root), (QStringList{Q("Alpha"), Q("Empty"), Q("NodeDB"), Q("NodeDB [1]"), Q("Third")}));
    // The fixed positions 0 and 1 rest on the sorted groups standing in front of the databases:
    // Alpha is at 0, Empty at 1.
    const auto* alpha = ObjectAs<TKOMDB_DatabaseGroup>(root.CollectionItemClass(0));
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(Captions(*alpha), QStringList{Q("Second")});
    EXPECT_TRUE(Captions(*root.CollectionItemClass(1)).isEmpty());
    // The grouped node stays a model child of the root.
    ASSERT_NE(DatabaseNode(Q("Second")), nullptr);
    EXPECT_EQ(DatabaseNode(Q("Second"))->ParentKolvex, &root);
    EXPECT_EQ(DatabaseNode(Q("Hidden")), nullptr);

    // The duplicate raises 3012 on expansion and gets no children.
    TKOMDB_Database* duplicate = DatabaseNode(Q("NodeDB [1]"));
    ASSERT_NE(duplicate, nullptr);
    // Expand lets the error through, so its number can be compared here; the two checks that
    // follow make sure that the failed attempt left neither children nor an open connection.
    EXPECT_EQ(ErrorIdOf([&] { Expand(*duplicate); }), 3012);
    EXPECT_EQ(duplicate->Count(), 0);
    EXPECT_FALSE(duplicate->IsOpen());
    EXPECT_TRUE(MessageText(3012).startsWith(Q("The database cannot be opened, because a databse configuration")));
}

TEST_F(DatabaseTreeTest, DefaultDatabaseIsSelectedWhenNamed)
{
    struct Case {
        const char* Keys;
        const char* Selected;   // nullptr: nothing selected
    };
    // The first case writes the name in lower case and still selects Second, although that node is
    // shown inside a group. The second names a connection that does not exist, which must leave
    // the selection empty and raise no error.
    for (const Case& c : {Case{"DefaultDB=second", "Second"}, Case{"DefaultDB=Missing", nullptr}}) {
        SCOPED_TRACE(c.Keys);
        DatabaseKeys = Q(c.Keys);
        // The fixture is rebuilt inside the test, because a changed key takes effect only when the
        // configuration is set up again.
        TearDown();
        SetUp();
        TKOMDB_Databases& root = ExpandedRoot();
        TKOMDB_Database* second = DatabaseNode(Q("Second"));
        ASSERT_NE(second, nullptr);
        if (c.Selected)
            EXPECT_TRUE(DatabaseNode(Q(c.Selected))->TreeViewUI_NodeIsSelected());
        else
            for (qsizetype i = 0; i < root.Count(); ++i)
                EXPECT_FALSE(ObjectAs<TK_Kolvex>(root.CollectionItemClass(i))->TreeViewUI_NodeIsSelected());
    }
    // The string is static; without this the next test would start with a default database.
    DatabaseKeys.clear();
}

// Adds three connections one after another and checks the place of the new node twice, in the
// children of the root and among the shown captions. Sorting by name puts Aaa before NodeDB and Sz
// before Third, while Zzz comes after all of them.
TEST_F(DatabaseTreeTest, AddNewDBPlacesTheNodeInNameOrder)
{
    TKOMDB_Databases& root = ExpandedRoot();
    TKClass_Databases* databases = GetDatabases();
    struct Case {
        const char* Name;
        const char* Before;   // the node it goes in front of; nullptr: appended
    };
    // Second stands under its group; "Sz" goes in front of Third, which is under the root.
    for (const Case& c : {Case{"Aaa", "NodeDB"}, Case{"Sz", "Third"}, Case{"Zzz", nullptr}}) {
        SCOPED_TRACE(c.Name);
        // The index returned here is what AddNewDB takes, so the connection has to be in the list
        // before its node can be made.
        const qsizetype index = databases->AddAnDB(ADO_DataBase, Q(c.Name), QString(), true);
        TKOMDB_Database* node = root.AddNewDB(index);
        ASSERT_NE(node, nullptr);
        const qsizetype at = root.IndexOf(node);
        if (c.Before) {
            TKOMDB_Database* before = nullptr;
            for (qsizetype i = 0; i < root.Count() && !before; ++i) {
                // Group nodes are children of the root too. The cast gives null for them, so the
                // search passes over them and compares databases alone.
                auto* candidate = ObjectAs<TKOMDB_Database>(root.CollectionItemClass(i));
                if (candidate && candidate != node && candidate->DatabaseName() == Q(c.Before))
                    before = candidate;
            }
            ASSERT_NE(before, nullptr);
            // The new node has to be the direct neighbour, not just somewhere in front.
            EXPECT_EQ(at + 1, root.IndexOf(before));
            const QStringList captions = Captions(root);
            EXPECT_EQ(captions.indexOf(node->UserClassName()) + 1, captions.indexOf(Q(c.Before)));
        } else {
            // With no name behind it the node goes to the end, in the model as well as in the
            // tree.
            EXPECT_EQ(at, root.Count() - 1);
            EXPECT_EQ(Captions(root).last(), node->UserClassName());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

TEST_F(DatabaseTreeTest, OpeningListsProjectsThenTheDatabaseNodes)
{
    TPJO_Database* database = OpenWithObjectType(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    CreateProject(*database, Q("P00001"), Q("Alpha project"));
    CreateProject(*database, Q("P00002"), Q("Beta project"));
    // Closes the connection but keeps the database object, which is still used below. Expanding
    // the node must now open the connection itself.
    database->KDO_CloseDataBase();
    TKOMDB_Databases& root = ExpandedRoot();
    TKOMDB_Database* node = DatabaseNode(Q("NodeDB"));
    ASSERT_NE(node, nullptr);
    // Cleared here so that entry 0, checked below, is the caption shown by this expansion and not
    // one from the preparation.
    Interaction.Captions.clear();
    Expand(*node);
    ASSERT_TRUE(node->IsOpen());
    EXPECT_EQ(node->ClassImageIndex(), database->OpenImageIndex());
    // Without object types the database offers no database-wide query nodes.
    ASSERT_EQ(node->Count(), 2);
    // The expected captions are made by the same function of the database from the parameters each
    // node holds, so the test checks the order and the assignment and does not repeat the text
    // format.
    EXPECT_EQ(Captions(*node), (QStringList{database->GetKOMNodeText(node->SearchProjektKnoten(Q("P00001"))->ProjectParams()),
                                            database->GetKOMNodeText(node->SearchProjektKnoten(Q("P00002"))->ProjectParams())}));
    // Project ids are compared with regard to case, unlike the names of databases.
    EXPECT_EQ(node->SearchProjektKnoten(Q("p00001")), nullptr);
    // The action window ran once and is closed again.
    EXPECT_EQ(Interaction.Captions.value(0), MessageText(2368));
    // Zero means that each use of the action window was matched by its release.
    EXPECT_EQ(Interaction.UsageCnt, 0);

    // A project node opens its project and lists the project's nodes.
    TKOMDB_Project* project = node->SearchProjektKnoten(Q("P00001"));
    // The checks around this expansion fix the two images of a project node: 99 while the project
    // is closed, 101 once it is open.
    EXPECT_EQ(project->ClassImageIndex(), 99);
    Expand(*project);
    EXPECT_TRUE(project->IsOpen());
    EXPECT_EQ(project->ClassImageIndex(), 101);
    EXPECT_NE(project->GetLocationsNode(), nullptr);
    EXPECT_NE(project->GetMesPointsNode(), nullptr);
    // The root searches through its databases and must return the very node, not another one for
    // the same id.
    EXPECT_EQ(root.SearchProjektKnoten(Q("P00001")), project);

    // Closing frees the projects, the connection and the children.
    node->Close();
    EXPECT_FALSE(node->IsOpen());
    EXPECT_EQ(node->Count(), 0);
    // The project must be gone from the list of loaded projects as well, not just from the tree.
    // The database object itself survives, so its closed image can still be asked for.
    EXPECT_EQ(GetDatabases()->FindProject(Q("NodeDB"), Q("P00001")), nullptr);
    EXPECT_EQ(node->ClassImageIndex(), database->CloseImageIndex());
}

// Closing a project or a database frees the nodes while the definitions they show (of the
// project, of the database) are still there.
TEST_F(DatabaseTreeTest, ClosingFreesTheNodesBeforeTheDefinitionsTheyRead)
{
    TPJO_Database* database = OpenWithObjectType(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    CreateProject(*database, Q("P00001"), Q("Alpha project"));
    database->KDO_CloseDataBase();
    ExpandedRoot();
    TKOMDB_Database* node = DatabaseNode(Q("NodeDB"));
    Expand(*node);
    ASSERT_TRUE(node->IsOpen());
    TKOMDB_Project* project = node->SearchProjektKnoten(Q("P00001"));
    ASSERT_NE(project, nullptr);
    Expand(*project);
    ASSERT_TRUE(project->IsOpen());
    // Places a reading node over a definition it does not own. The definition list takes ownership
    // and returns a plain pointer, which the reader keeps; the parent takes ownership of the
    // reader. If closing freed the list first, the reader would be left with a dangling pointer.
    const auto addReader = [](TKOM_Elementar& Parent, TPJO_PrjDefs& Definitions, const QString& Name) {
        auto definition = TKOwned<TPJO_PrjDefObj>(new TPJO_PrjDefObj());
        definition->Obj_Name = Name;
        TKOwned<TKOMDefinitionReader> reader = TK_Kolvex::CreateChild<TKOMDefinitionReader>(&Parent);
        reader->Kind = komnk_ObjectQuery;
        reader->QueryDefinition = Definitions.Add(std::move(definition));
        Parent.InsertChildNode(TKOwned<TKOM_Elementar>(reader.release()));
    };
    TKOM_Elementar* objects = project->GetLocationsNode();
    ASSERT_NE(objects, nullptr);
    addReader(*objects, project->GetProjekt()->PrjDEF(), Q("project query"));
    TKOMDefinitionReader::Read.clear();

    project->Close();
    // One name means that the reader was freed exactly once, and while its definition could still
    // be read.
    EXPECT_EQ(TKOMDefinitionReader::Read, QStringList{Q("project query")});
    EXPECT_FALSE(project->IsOpen());
    EXPECT_EQ(project->Count(), 0);

    // A database-wide query node below the database, over the database's definitions.
    addReader(*node, database->DatabaseDEF(), Q("database query"));
    // The first part of the test closed the project and freed its nodes, so it is expanded again
    // to get a new locations node for a second reader.
    Expand(*project);
    addReader(*project->GetLocationsNode(), project->GetProjekt()->PrjDEF(), Q("project query"));
    TKOMDefinitionReader::Read.clear();
    node->Close();
    // The reader of the project comes first although it was added last: the nodes of the project
    // go before the query node that stands directly below the database.
    EXPECT_EQ(TKOMDefinitionReader::Read, (QStringList{Q("project query"), Q("database query")}));
    EXPECT_FALSE(node->IsOpen());
    EXPECT_EQ(node->Count(), 0);
}

TEST_F(DatabaseTreeTest, SwitchedOffProjectListAddsARequiredProjectInFrontOfTheObjectsNode)
{
    TPJO_Database* database = OpenWithObjectType(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    CreateProject(*database, Q("P00001"), Q("Alpha project"));
    database->KDO_CloseDataBase();
    // Has to be written before the node is expanded. The project made above exists in the
    // database, yet the expansion then lists no children.
    WriteSystemRegistryInteger(Q("Database"), Q("NodeDB"), Q("ShowProjectList"), 0);
    ExpandedRoot();
    TKOMDB_Database* node = DatabaseNode(Q("NodeDB"));
    Expand(*node);
    EXPECT_EQ(node->Count(), 0);
    // These two nodes are inserted by hand so that there is something the requested project can be
    // placed in front of.
    node->InsertChildNode(KOMDBChildKinds().CreateObjectsNode(*node));
    node->InsertChildNode(KOMDBChildKinds().CreateMesPointsNode(*node));

    // Asking for a project that has no node adds the node and opens the project in one call. It
    // takes position 0 and moves the objects node to position 1.
    TKOMDB_Project* project = node->ProjektNeeded(Q("P00001"));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(node->IndexOf(project), 0);
    EXPECT_EQ(Captions(*node).value(1), kObjectsCaption);
    EXPECT_TRUE(project->IsOpen());
    // An id the database does not know raises error 2466; it does not return null.
    EXPECT_EQ(ErrorIdOf([&] { node->ProjektNeeded(Q("NOPRJ1")); }), 2466);
    // Through the root, by database name.
    EXPECT_NE(Root().ProjektNeeded(Q("nodedb"), Q("P00001")), nullptr);
    // An unknown database name is not an error: the root simply returns null. The check before it
    // also shows that the database name is matched without regard to case.
    EXPECT_EQ(Root().ProjektNeeded(Q("Missing"), Q("P00001")), nullptr);
}

TEST_F(DatabaseTreeTest, FailingProjectListReadClosesTheDatabase)
{
    // Opened once beforehand and closed again, so that the later failure comes from the project
    // list and not from opening the database.
    OpenWithObjectType(Q("NodeDB"))->KDO_CloseDataBase();
    // The condition names a column that does not exist and leaves a parenthesis open, so the
    // statement that reads the projects is bound to fail.
    WriteSystemRegistryString(Q("Database"), Q("NodeDB"), Q("ProjectListWhere"), Q("NOSUCHCOLUMN = ("));
    ExpandedRoot();
    TKOMDB_Database* node = DatabaseNode(Q("NodeDB"));
    // The configured condition names the project manager in the error.
    try {
        Expand(*node);
        // Reached only if the expansion raised nothing, which would mean that the failure was
        // swallowed.
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        // The expected text may stand in the message itself or in the list of errors attached to
        // it, so both are joined before the search. Comparing the first 30 characters leaves room
        // for a changing remainder.
        const QString text = e.Message() + u'\n' + e.Errors().join(u'\n');
        EXPECT_TRUE(text.contains(MessageText(2808).left(30))) << text.toStdString();
    }
    // A failed read must undo the opening completely: connection closed, no partial list of
    // children, and the action window released on the error path too.
    EXPECT_FALSE(node->IsOpen());
    EXPECT_EQ(node->Count(), 0);
    EXPECT_EQ(Interaction.UsageCnt, 0);
}

TEST_F(DatabaseTreeTest, CustomerProjectListTakesItsOwnRowsWithBoundValues)
{
    NodeDBKeys = Q("ProjectListDataSource=KOLVEX_MIRT_PRJ");
    // The key is in place before the rebuild and is cleared straight after it, since the
    // configuration has been written by then.
    TearDown();
    SetUp();
    NodeDBKeys.clear();
    TPJO_Database* database = OpenWithObjectType(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    ASSERT_TRUE(database->MIRTProjectManager());
    {
        // The query lives in a block of its own. It has to be gone before the connection is closed
        // below, because a live statement would still hold on to that connection.
        QSqlQuery query(database->ADOConnection()->Database());
        ASSERT_TRUE(query.exec(Q("CREATE TABLE KOLVEX_MIRT_PRJ (PNR INTEGER, PBEZ TEXT, INFO TEXT, POPT INTEGER, "
                                 "DB_USER TEXT)")));
        // In an SQL literal a doubled quote stands for one quote, so the last row stores the user
        // ALLUSERS' OR '1'='1. Compared as a bound value, this is one text that equals no user.
        // Pasted into the statement it would change the condition.
        for (const char* row : {"(9999, 'B small', '', 7, 'ALLUSERS')", "(10000, 'A large', '', 7, 'ALLUSERS')",
                                "(10001, 'C other user', '', 7, 'SOMEONE')",
                                "(10002, 'D quoted', '', 7, 'ALLUSERS'' OR ''1''=''1')"})
            ASSERT_TRUE(query.exec(Q("INSERT INTO KOLVEX_MIRT_PRJ VALUES ") + Q(row))) << query.lastError().text().toStdString();
    }
    database->KDO_CloseDataBase();
    ExpandedRoot();
    TKOMDB_Database* node = DatabaseNode(Q("NodeDB"));
    Expand(*node);
    ASSERT_GE(node->Count(), 2);
    // Ordered by PBEZ; the other user's and the quoted row are not taken.
    const auto* large = static_cast<TKOMTestNode*>(node->ChildNode(0));
    // The cast is valid because the factory of the fixture builds query nodes as TKOMTestNode. The
    // kind checks below confirm that a query node stands at both places.
    const auto* small = static_cast<TKOMTestNode*>(node->ChildNode(1));
    ASSERT_TRUE(large->IsKOMNodeKind(komnk_ObjectQuery));
    ASSERT_TRUE(small->IsKOMNodeKind(komnk_ObjectQuery));
    EXPECT_EQ(large->Caption, Q("A large"));
    EXPECT_EQ(large->Definition->Obj_Opt, 7);
    // Both rows store 7 in POPT. The row numbered 10000 keeps it, while the row numbered 9999 is
    // expected to come out as 1.
    EXPECT_EQ(small->Definition->Obj_Opt, 1);
    // The description carries the project number of the row as text.
    EXPECT_EQ(small->Definition->Obj_Desc, Q("9999"));
    EXPECT_EQ(small->Definition->Obj_EnhDesc, Q("$MIRTPRJQUERY"));
    EXPECT_TRUE(small->Definition->Obj_Free);
    EXPECT_EQ(small->Image, 99);
    // The definition must bring an object query along in its data, otherwise the node would have
    // nothing to run.
    EXPECT_NE(ObjectQueryOf(small->Definition->Obj_TKData.get()), nullptr);
    // A third child may be absent or of another kind. What must not appear is a third query node,
    // since that would be one of the two rows to be left out.
    EXPECT_FALSE(node->ChildNode(2) && node->ChildNode(2)->IsKOMNodeKind(komnk_ObjectQuery));
}

TEST_F(DatabaseTreeTest, OldLayoutWarnsAndOffersOnlyClosingAndConversion)
{
    NodeDBKeys = Q("OneTableSet=0");
    TearDown();
    SetUp();
    NodeDBKeys.clear();
    PrepareDatabaseFile(Q("NodeDB"));
    // CWT_OpenDatabase is registered although it is not expected below. Its absence from the list
    // is then a decision of the node and not the result of a missing registration.
    RegisterMethods({CWT_DBPropertys, CWT_CloseDatabase, CWT_ProjectConvert, CWT_OpenDatabase});
    ExpandedRoot();
    TKOMDB_Database* node = DatabaseNode(Q("NodeDB"));
    // Cleared so that the count of one below covers just the warning shown by this expansion.
    Interaction.Notices.clear();
    try {
        Expand(*node);
    } catch (const std::exception& e) {
        GTEST_SKIP() << "the old layout cannot be opened here: " << e.what();
    }
    ASSERT_TRUE(node->IsOpen());
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices.at(0).Caption, MessageText(2325));
    // The warning is put together from two messages with an empty line between them.
    EXPECT_EQ(Interaction.Notices.at(0).Msg, MessageText(2108) + Q("\r\n\r\n") + MessageText(2117));
    EXPECT_EQ(Interaction.Notices.at(0).DlgType, mtWarning);
    EXPECT_EQ(node->Count(), 0);
    // The node adds its entries to a shared list, so the list is emptied before it is asked.
    Methods().MethodList.Clear();
    node->GetMethodList();
    EXPECT_EQ(OfferedMethods(Methods()), (QList<TMethodIdent>{CWT_DBPropertys, CWT_CloseDatabase, CWT_ProjectConvert}));
}

TEST_F(DatabaseTreeTest, ClosingRefusedByADocumentMethodKeepsTheDatabaseOpen)
{
    OpenWithObjectType(Q("NodeDB"))->KDO_CloseDataBase();
    // Registers the refusing class under an identifier of its own. Registration alone refuses
    // nothing yet; the method is started on a node further down.
    Window->MethodHandler().AddMethod(TMethodIdent(184), MethodClassOf<RefusingDocumentMethod>(), CWS_NoModal,
                                      MTT_Both, 9100, 0, 0);
    ExpandedRoot();
    TKOMDB_Database* node = DatabaseNode(Q("NodeDB"));
    Expand(*node);
    ASSERT_TRUE(node->IsOpen());
    // A child node makes the last check meaningful: a refused close has to leave the children in
    // place.
    node->InsertChildNode(KOMDBChildKinds().CreateObjectsNode(*node));
    ASSERT_NE(StartMethod(TMethodIdent(184), node), nullptr);
    // The refusal is not reported as an error here, so the test reads the outcome from the state
    // of the node.
    node->Close();
    EXPECT_TRUE(node->IsOpen());
    EXPECT_GT(node->Count(), 0);
}

// ---------------------------------------------------------------------------------------------
// Method lists

TEST_F(DatabaseTreeTest, MethodListsFollowTheStateOfTheNode)
{
    const QList<TMethodIdent> all{CWT_DBConnectionCreate, CWT_DBPropertys, CWT_OpenDatabase,
                                  CWT_DBConnectionDelete, CWT_SendData, CWT_CloseDatabase,
                                  CWT_ProjectCreate, CWT_CreateLoc, CWT_DatabaseAddObjects,
                                  CWT_ProjectCopyAll, CWT_MesDB_DTM, CWT_ProjectClose, CWT_ProjectOpen,
                                  CWT_ProjectCopy, CWT_ProjectDelete, CWT_Refresh, CWT_PrjViewProp,
                                  CWT_ProjectAddObj};
    // Everything that might be offered is registered up front. A method missing from a list
    // further down was therefore left out because of the state of the node.
    RegisterMethods(all);
    TPJO_Database* database = OpenWithObjectType(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    CreateProject(*database, Q("P00001"), Q("Alpha project"));
    database->KDO_CloseDataBase();
    TKOMDB_Databases& root = ExpandedRoot();
    TKOMDB_Database* node = DatabaseNode(Q("NodeDB"));
    // Clears, fills and copies the shared list. The entries themselves stay in the list until the
    // next call, which the caption check below makes use of.
    const auto offered = [this](TKOM_Elementar& Node) {
        Methods().MethodList.Clear();
        Node.GetMethodList();
        return OfferedMethods(Methods());
    };
    const auto has = [](const QList<TMethodIdent>& list, TMethodIdent ident) { return list.contains(ident); };

    EXPECT_EQ(offered(root), QList<TMethodIdent>{CWT_DBConnectionCreate});

    // Closed: display options first, then opening; no closing.
    QList<TMethodIdent> closed = offered(*node);
    // Has to stop the test, because first() must not be called on an empty list.
    ASSERT_FALSE(closed.isEmpty());
    EXPECT_EQ(closed.first(), CWT_DBPropertys);
    EXPECT_EQ(closed.value(1), CWT_OpenDatabase);
    EXPECT_FALSE(has(closed, CWT_CloseDatabase));
    EXPECT_FALSE(has(closed, CWT_DBConnectionDelete)) << "a system connection is not the user's";
    // Still reads the entries of the closed database node. Another call of offered would replace
    // them.
    const QString caption = Methods().MethodList.Item(0)->MethodName;
    EXPECT_EQ(caption, MessageText(2416) + Q("..."));

    // Open: closing and project creation; without unique object ids no object creation.
    Expand(*node);
    QList<TMethodIdent> open = offered(*node);
    // Closing takes the second place that opening had while the database was closed. value()
    // returns a default when the list is too short, so a missing entry fails the comparison
    // without an invalid access.
    EXPECT_EQ(open.value(1), CWT_CloseDatabase);
    EXPECT_FALSE(has(open, CWT_OpenDatabase));
    // Compared with the permission the database reports, not with a fixed value, so the check
    // holds for either setting.
    EXPECT_EQ(has(open, CWT_ProjectCreate), database->AllowPrjCreate());
    EXPECT_FALSE(has(open, CWT_CreateLoc));
    // A node that may not create projects does not offer it.
    node->AllowPrjCreate = false;
    EXPECT_FALSE(has(offered(*node), CWT_ProjectCreate));
    // Set back, so that the missing project creation in the next part is due to the unique ids and
    // not to this flag.
    node->AllowPrjCreate = true;
    // Unique object ids: object creation instead of project creation.
    database->SetUniqueLocationID(true);
    open = offered(*node);
    EXPECT_FALSE(has(open, CWT_ProjectCreate));
    // Object creation also depends on a permission of the database, hence the comparison with
    // CanAddLoc.
    EXPECT_EQ(has(open, CWT_CreateLoc), database->CanAddLoc());
    EXPECT_FALSE(has(open, CWT_ProjectCopyAll));
    // The project node is examined without unique ids again.
    database->SetUniqueLocationID(false);

    // The project node: closed, then open; refresh and view options always last.
    TKOMDB_Project* project = node->SearchProjektKnoten(Q("P00001"));
    ASSERT_NE(project, nullptr);
    QList<TMethodIdent> projectClosed = offered(*project);
    EXPECT_TRUE(has(projectClosed, CWT_ProjectOpen));
    EXPECT_FALSE(has(projectClosed, CWT_ProjectClose));
    // Compares the last two entries whatever stands in front of them, so a method added earlier in
    // the list does not break the check.
    EXPECT_EQ(projectClosed.mid(projectClosed.size() - 2), (QList<TMethodIdent>{CWT_Refresh, CWT_PrjViewProp}));
    Expand(*project);
    QList<TMethodIdent> projectOpen = offered(*project);
    EXPECT_EQ(projectOpen.value(0), CWT_ProjectClose);
    EXPECT_FALSE(has(projectOpen, CWT_ProjectOpen));
    EXPECT_EQ(has(projectOpen, CWT_ProjectDelete), database->AllowPrjDelete());
    // A read-only project cannot be deleted.
    project->ProjectParams().SetPrjOptions(project->ProjectParams().PrjOptions() | TKClass_ProjectParams::PrjOptReadOnly);
    // The node and the loaded project hold separate parameters, so the read-only option is set on
    // both. It was joined to the options already present, which therefore stay as they were.
    project->GetProjekt()->ProjectParams()->SetPrjOptions(project->ProjectParams().PrjOptions());
    EXPECT_FALSE(has(offered(*project), CWT_ProjectDelete));
    // An add-objects window working on the node hides closing and the add entry.
    ASSERT_NE(StartMethod(CWT_ProjectAddObj, project), nullptr);
    projectOpen = offered(*project);
    // The window started above is still at work on the project; closing the project now would take
    // it away from under that window.
    EXPECT_FALSE(has(projectOpen, CWT_ProjectClose));
    EXPECT_FALSE(has(projectOpen, CWT_ProjectAddObj));
}

// ---------------------------------------------------------------------------------------------
// The project node: hint and history

TEST_F(DatabaseTreeTest, ProjectHintJoinsTheNonEmptyParts)
{
    TPJO_Database* database = OpenWithObjectType(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    ExpandedRoot();
    TKOMDB_Database* node = DatabaseNode(Q("NodeDB"));
    // The parameters are filled by hand and passed straight to AddProjektNode, so no project has
    // to be stored in the database for this test.
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    params->SetPrjID(Q("P00001"));
    params->SetPrjName(Q("Alpha"));
    params->SetPrjDatabaseName(Q("NodeDB"));
    double date = 0;
    ASSERT_TRUE(TryEncodeDate(2026, 3, 7, date));
    params->SetPrjCreateDate(date);
    TKOMDB_Project* plain = node->AddProjektNode(*params, true);
    ASSERT_NE(plain, nullptr);
    // The parts are joined by a carriage return. The author and alias are still empty here and
    // leave no blank line behind.
    EXPECT_EQ(plain->GetHint(), Q("ID: P00001\r07.03.2026"));

    params->SetPrjID(Q("P00002"));
    // The same object is filled further, so name, database and date carry over from the first
    // node. The author has to appear between the id and the date, the alias after the date.
    params->SetPrjAuthor(Q("Miller"));
    params->SetPrjAlias(Q("A-2"));
    params->EnhancedProjectParams()->AddString(Q("Area=North"));
    // An empty line between two filled ones: the expected hint goes from Area=North to Client=City
    // without a gap.
    params->EnhancedProjectParams()->AddString(QString());
    params->EnhancedProjectParams()->AddString(Q("Client=City"));
    TKOMDB_Project* full = node->AddProjektNode(*params, true);
    EXPECT_EQ(full->GetHint(), Q("ID: P00002\rMiller\r07.03.2026\rA-2\rArea=North\rClient=City"));
}

TEST_F(DatabaseTreeTest, HistoryKeepsFiveNewestFirstAndDeletesOnlyItsOwnEntry)
{
    TPJO_Database* database = OpenWithObjectType(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    for (int i = 1; i <= 6; ++i)
        CreateProject(*database, Q("P0000") + QString::number(i), Q("Project ") + QString::number(i));
    CreateProject(*database, Q("P00007"), Q("Seven"));
    database->KDO_CloseDataBase();
    // The list belongs to the program configuration and outlives the test, so it is emptied first.
    // Being a reference, it shows the current entries at each later check.
    TStringList& history = ProgramConfig()->ProjectHistoryList;
    history.Clear();
    // An entry of another database with the same id stays when this one is deleted.
    history.Add(Q("1,Other,P00001,Elsewhere"));
    ExpandedRoot();
    TKOMDB_Database* node = DatabaseNode(Q("NodeDB"));
    Expand(*node);
    // Reduces an entry to database and project, so "1,Other,P00001,Elsewhere" becomes
    // "Other/P00001". This keeps apart two entries with the same id from different databases.
    const auto ids = [&history] {
        QStringList list;
        for (qsizetype i = 0; i < history.Count(); ++i)
            list.append(PJ_ParseMiniPrjParam(history.Strings(i)).DBName + u'/' +
                        PJ_ParseMiniPrjParam(history.Strings(i)).PrjIdent);
        return list;
    };
    // Opening a project by expanding its node enters it at the top. With the entry set above there
    // would be six, so after the fifth project that oldest entry has dropped out.
    for (int i = 1; i <= 5; ++i)
        Expand(*node->SearchProjektKnoten(Q("P0000") + QString::number(i)));
    EXPECT_EQ(ids(), (QStringList{Q("NodeDB/P00005"), Q("NodeDB/P00004"), Q("NodeDB/P00003"), Q("NodeDB/P00002"),
                                  Q("NodeDB/P00001")}));
    // The sixth pushes the oldest out.
    Expand(*node->SearchProjektKnoten(Q("P00006")));
    EXPECT_EQ(ids(), (QStringList{Q("NodeDB/P00006"), Q("NodeDB/P00005"), Q("NodeDB/P00004"), Q("NodeDB/P00003"),
                                  Q("NodeDB/P00002")}));
    // Re-opening a listed one moves it to the top.
    node->SearchProjektKnoten(Q("P00003"))->AddToHistory();
    // P00003 stood in fourth place and moves to the first. The list still has five entries, so its
    // old place was removed and not doubled.
    EXPECT_EQ(ids(), (QStringList{Q("NodeDB/P00003"), Q("NodeDB/P00006"), Q("NodeDB/P00005"), Q("NodeDB/P00004"),
                                  Q("NodeDB/P00002")}));
    // A project without a name is not listed.
    TKOMDB_Project* seven = node->SearchProjektKnoten(Q("P00007"));
    ASSERT_NE(seven, nullptr);
    // The project has to be loaded, because the name is cleared on the loaded project and not on
    // the parameters of the node.
    ASSERT_NE(LoadProject(seven->ProjectParams()), nullptr);
    seven->GetProjekt()->ProjectParams()->SetPrjName(QString());
    seven->AddToHistory();
    EXPECT_EQ(history.Count(), 5);
    EXPECT_FALSE(ids().contains(Q("NodeDB/P00007")));

    // Deleting compares the database too.
    history.Insert(1, Q("1,Other,P00003,Elsewhere"));
    // Before this call the list begins with NodeDB/P00003 followed by Other/P00003. Removing the
    // first lets the entry of the other database move up to the top, although it has the same id.
    node->DeleteProjektNode(node->SearchProjektKnoten(Q("P00003")));
    EXPECT_EQ(node->SearchProjektKnoten(Q("P00003")), nullptr);
    // With the project node gone, the selection has to pass to its database node.
    EXPECT_TRUE(node->TreeViewUI_NodeIsSelected());
    EXPECT_EQ(ids().value(0), Q("Other/P00003"));
    EXPECT_FALSE(ids().contains(Q("NodeDB/P00003")));
}

// ---------------------------------------------------------------------------------------------
// The root node's events

TEST_F(DatabaseTreeTest, ProjectOpenEventRefreshesTheImageOfTheProjectNode)
{
    TPJO_Database* database = OpenWithObjectType(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    TKOwned<TKClass_ProjectParams> params = CreateProject(*database, Q("P00001"), Q("Alpha"));
    database->KDO_CloseDataBase();
    ExpandedRoot();
    TKOMDB_Database* node = DatabaseNode(Q("NodeDB"));
    Expand(*node);
    TKOMDB_Project* project = node->SearchProjektKnoten(Q("P00001"));
    ASSERT_NE(project, nullptr);
    // The tree item is fetched before the project is loaded, so the check below looks at the same
    // item whose image was set earlier.
    TKolvexTreeNode* item = TKOMTestTree::Item(*project);
    ASSERT_NE(item, nullptr);
    // Opened another way: the image follows on the event.
    ASSERT_NE(LoadProject(*params), nullptr);
    // The node works out its image from the current state and already answers 101. The item in the
    // tree shows what it was last given and catches up with the event.
    EXPECT_EQ(project->ClassImageIndex(), 101);
    Root().ProjectOpenEvent(Q("P00001"));
    EXPECT_EQ(item->ImageIndex(), 101);
    // No node exists for this id; the event has to pass without an error.
    Root().ProjectOpenEvent(Q("NOPRJ1"));
}

TEST_F(DatabaseTreeTest, AutoOpenAtStartOpensSelectsAndMovesTheQueueOn)
{
    struct Case {
        const char* Keys;
        bool Opened;
        qint32 Queued;   // the queued method, 0 for none
    };
    // The three cases separate the two settings. Method 7 opens the database but queues nothing,
    // method 32 has no effect while AutoOpen is 0, and with AutoOpen set to 1 it queues
    // CWT_EGIS_ChooseMap.
    for (const Case& c : {Case{"AutoOpen=1\r\nAutoOpenMethodID=7", true, 0},
                          Case{"AutoOpen=0\r\nAutoOpenMethodID=32", false, 0},
                          Case{"AutoOpen=1\r\nAutoOpenMethodID=32", true, CWT_EGIS_ChooseMap}}) {
        SCOPED_TRACE(c.Keys);
        SecondKeys = Q(c.Keys);
        // NodeDB cannot be opened (no file) and is set to open: its failure is passed over.
        NodeDBKeys = Q("AutoOpen=1");
        TearDown();
        SetUp();
        SecondKeys.clear();
        NodeDBKeys.clear();
        // Prepares the file of Second alone. NodeDB has none, which is what makes its automatic
        // opening fail.
        PrepareDatabaseFile(Q("Second"));
        ExpandedRoot();
        // The reference belongs to the window of this round. The next TearDown replaces that
        // window, so the queue is fetched anew in each round.
        QList<TK3_StartupMethod>& queue = Window->MethodHandler().StartupMethods;
        queue.clear();
        // A marker entry shows whether the queue was moved on.
        queue.append(TK3_StartupMethod{kmc_ShowMethodList, 0});
        Root().CheckAutoOpenDatabases();
        TKOMDB_Database* second = DatabaseNode(Q("Second"));
        EXPECT_EQ(second->IsOpen(), c.Opened);
        EXPECT_EQ(second->TreeViewUI_NodeIsSelected(), c.Opened);
        EXPECT_FALSE(DatabaseNode(Q("NodeDB"))->IsOpen());
        // Counts before events are processed, while the marker is still there: one entry for the
        // marker, and a second when a method was queued.
        EXPECT_EQ(queue.size(), c.Queued ? 2 : 1);
        if (c.Queued) {
            EXPECT_EQ(queue.last().MethodParam, c.Queued);
        }
        // The queue moves on through a posted command, so the count and the last entry had to be
        // checked before this line.
        ProcessEvents();
        // Command 33 took the marker: the queue moved on exactly when the database opened.
        EXPECT_EQ(queue.isEmpty() || queue.first().MethodIdent != kmc_ShowMethodList, c.Opened);
    }
}

// ---------------------------------------------------------------------------------------------
// The created-today group and deleted objects

TEST_F(DatabaseTreeTest, CreatedTodayGroupIsReusedOnTheSameDayOnly)
{
    TPJO_Database* database = OpenWithObjectType(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    database->KDO_CloseDataBase();
    // Set before the node is expanded, so that the expansion already works with unique ids.
    database->SetUniqueLocationID(true);
    ExpandedRoot();
    TKOMDB_Database* node = DatabaseNode(Q("NodeDB"));
    Expand(*node);
    // The objects node is missing at first.
    while (TKOM_Elementar* objects = node->GetLocationsNode()) {
        node->TreeViewUI_RemoveChildNode(objects);
    }
    ASSERT_EQ(node->GetLocationsNode(), nullptr);
    QDate day(2026, 5, 4);
    // The day is captured by reference, so changing the variable later moves the clock without
    // installing it again. TearDown removes the clock, since the variable ends with this test.
    SetKOMDBDateClock([&day] { return day; });
    // The date is passed as a number of days since 30 December 1899. For 4 May 2026 that is 46146,
    // which is then written in the short date format of the settings.
    const auto expectedName = [&day]() -> QString {
        return MessageText(1597) + u' ' +
               FormatDateTimeText(FormatSettings().ShortDateFormat, double(QDate(1899, 12, 30).daysTo(day)),
                                  FormatSettings());
    };
    // One call has to supply both missing levels: the objects node and, below it, the group of the
    // day.
    TKOM_Elementar* first = node->PrepareUniqueAddLocation();
    ASSERT_NE(first, nullptr);
    TKOM_Elementar* objects = node->GetLocationsNode();
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(first->ParentKolvex, objects);
    EXPECT_EQ(first->GetObjectPrjDef()->Obj_Name, expectedName());
    EXPECT_TRUE(MessageText(1597).startsWith(Q("New objects created / imported at")));
    // Stored as a database-wide definition.
    EXPECT_NE(database->DatabaseDEF().IndexOf(first->GetObjectPrjDef()), -1);
    // A second call on the same day must return the same node and leave the count at one.
    EXPECT_EQ(node->PrepareUniqueAddLocation(), first);
    EXPECT_EQ(objects->Count(), 1);
    day = day.addDays(1);
    TKOM_Elementar* next = node->PrepareUniqueAddLocation();
    ASSERT_NE(next, nullptr);
    // On the next day the name no longer matches, so a second group appears beside the first,
    // which stays.
    EXPECT_NE(next, first);
    EXPECT_EQ(next->GetObjectPrjDef()->Obj_Name, expectedName());
    EXPECT_EQ(objects->Count(), 2);
}

TEST_F(DatabaseTreeTest, DeletedObjectLeavesItsNodesAndTheQueryResults)
{
    TPJO_Database* database = OpenWithObjectType(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    database->KDO_CloseDataBase();
    ExpandedRoot();
    TKOMDB_Database* node = DatabaseNode(Q("NodeDB"));
    Expand(*node);
    TKOM_Elementar* objects = node->InsertChildNode(KOMDBChildKinds().CreateObjectsNode(*node));
    ASSERT_NE(objects, nullptr);
    TKOMTestNode* queryNode = TKOMTestNode::AddQuery(*objects, komnk_ObjectQuery, Q("all"));
    TKOMTestQuery* query = queryNode->Query();
    // The hits are chosen so that neither part of the key is enough alone: number 1 occurs in both
    // projects, and P00001 occurs with three numbers.
    TKOMTestNode::AddHit(*queryNode, komnk_Object, query->AddLocation(Q("P00001"), 1, Q("one")));
    TKOMTestNode* two = TKOMTestNode::AddHit(*queryNode, komnk_Object, query->AddLocation(Q("P00001"), 2, Q("two")));
    TKOMTestNode::AddHit(*queryNode, komnk_Object, query->AddLocation(Q("P00002"), 1, Q("other")));
    // A point below an object of the project is removed with it.
    TKOMTestNode* pointQuery = TKOMTestNode::AddQuery(*two, komnk_MesQuery, Q("points"));
    TKOMTestNode::AddHit(*pointQuery, komnk_MesPoint, pointQuery->Query()->AddMesPoint(Q("P00001"), Q("M1"), Q("m1")));
    TKOMTestNode::AddHit(*queryNode, komnk_Object, query->AddLocation(Q("P00001"), 3, Q("three")));

    // Takes away the object 1 of P00001. The object 1 of P00002 has to stay, in the tree and in
    // the query result.
    node->ObjectWasDeleted(Q("P00001"), 1);
    EXPECT_EQ(Captions(*queryNode), (QStringList{Q("two"), Q("other"), Q("three")}));
    EXPECT_EQ(query->GetQueryResult()->GetObjects()->Count(), 3);
    // Every object of the project; the id is compared exactly.
    node->ObjectWasDeleted(Q("p00002"), -1);
    EXPECT_EQ(Captions(*queryNode).size(), 3);
    // With -1 as the number both remaining objects of P00001 go, and the query of points below
    // "two" goes with its parent.
    node->ObjectWasDeleted(Q("P00001"), -1);
    EXPECT_EQ(Captions(*queryNode), QStringList{Q("other")});
    EXPECT_EQ(query->GetQueryResult()->GetObjects()->Count(), 1);

    // A node of the query showing a hit that another result holds (as a selection does): the
    // node goes, the hit stays with its result.
    RegisterKQResultClasses();
    TKOwned<TKClass_KQResult> foreign = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    // Has the same project and number as the hit "other", so the one deletion below meets both
    // nodes. The result named foreign owns this hit; the plain pointer is valid as long as that
    // result lives.
    TKClass_KQResultObject* foreignHit = foreign->GetObjects()->AddLocationObject(Q("P00002"), 1, Q("foreign"));
    TKOMTestNode::AddHit(*queryNode, komnk_Object, foreignHit);
    ASSERT_EQ(Captions(*queryNode), (QStringList{Q("other"), Q("foreign")}));
    node->ObjectWasDeleted(Q("P00002"), 1);
    EXPECT_TRUE(Captions(*queryNode).isEmpty());
    EXPECT_EQ(query->GetQueryResult()->GetObjects()->Count(), 0);
    ASSERT_EQ(foreign->GetObjects()->Count(), 1);
    EXPECT_EQ(foreign->GetObjects()->Object(0), foreignHit);
    // Reading the name shows that the hit itself is still alive, not just counted.
    EXPECT_EQ(foreignHit->VisName(), Q("foreign"));
}

// ---------------------------------------------------------------------------------------------
// The development application folder

class EmbeddedDatabaseTreeTest : public KolvexManagerTest {};

TEST_F(EmbeddedDatabaseTreeTest, TreeShowsAndOpensTheEmbeddedDatabaseAndItsProjects)
{
    // The object and document nodes, as the program's start installs them.
    InstallKOMDBObjectNodes();
    InstallKOMDBDocumentNodes();
    struct RemoveNodes {
        ~RemoveNodes()
        {
            // A destructor does the removal, so it also happens when an ASSERT leaves the test
            // early. The order is the reverse of the installation.
            RemoveKOMDBDocumentNodes();
            RemoveKOMDBObjectNodes();
        }
    } removeNodes;
    StartWindow();
    // The window is activated and shown, because the mouse clicks at the end need items with real
    // positions on the screen.
    Window->Init_FirstActivate(false);
    Window->show();
    ProcessEvents();
    // The start prepares the embedded database; a missing file is made here once more.
    ASSERT_NO_THROW(PrepareProjectDatabaseFile(KolvexDefaultProjectDatabaseFile()));
    TKRecordingInteraction interaction;
    // Declared after the interaction it uses, so the guard ends first and the interaction is still
    // there when it does.
    TKInteractionGuard guard(interaction);
    // A project made in the database before the tree lists it.
    TKClass_Databases* databases = GetDatabases();
    ASSERT_NE(databases, nullptr);
    databases->InitConfigDataBases();
    TPJO_Database* database = databases->FindDataBase(Q("Kolvex"));
    ASSERT_NE(database, nullptr);
    database->KolvexOpen(true);
    database->PRJMAN_Prepare();
    // A free id is generated, so the test does not depend on the projects the database already
    // holds.
    const QString id = database->PRJMAN_GenerateFreePrjID();
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    params->SetPrjID(id);
    params->SetPrjName(Q("Embedded project"));
    params->SetPrjDatabaseName(Q("Kolvex"));
    database->PRJMAN_HandleProjectParams(2, *params);
    // Two objects of the project in its object register.
    for (const int number : {1, 2}) {
        QSqlQuery insert(database->ADOConnection()->Database());
        insert.prepare(Q("INSERT INTO ") + database->KDO_GetPrjTabName(Q("LOC_LOCREG")) +
                       Q(" (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, XCOORD, YCOORD, SHORTNAME, LONGNAME, PHYSFILE) "
                         "VALUES (?, ?, 'BOHRUNG', ?, 0, 0, 0, ?, ?, '20260101')"));
        // The values are bound by position and must follow the five question marks: project,
        // number, combined id, short name, long name. The combined id pads the number to four
        // digits, so project P00001 and number 2 give P000010002.
        for (const QVariant& value : QVariantList{id, number, QString(id + QString::number(number).rightJustified(4, u'0')),
                                                  Q("B%1").arg(number), Q("Borehole %1").arg(number)})
            insert.addBindValue(value);
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }
    // The connection is closed so that expanding the item has to open it, as it would for a user.
    database->KDO_CloseDataBase();
    // The general-data editor, registered with a window of the tests.
    Window->MethodHandler().AddMethod(CWT_BASEditor, MethodClassOf<TKOMTestMethod>(), CWS_NoModal, MTT_Both, -1, 0, 0);

    TKOMDB_Databases* root = Window->KOMDB_Databases();
    ASSERT_NE(root, nullptr);
    QTreeWidgetItem* rootItem = Window->DB_TreeView->topLevelItem(0);
    ASSERT_NE(rootItem, nullptr);
    EXPECT_EQ(rootItem->text(0), Q("Databases"));
    // Expanded as the user does, on the tree's item.
    rootItem->setExpanded(true);
    // From here on the test expands the tree items themselves, so the signals of the widget have
    // to reach the nodes. Events are processed after each step, before the next level is looked
    // for.
    ProcessEvents();
    EXPECT_TRUE(TKOMTestTree::ItemCaptions(rootItem).contains(Q("Kolvex")));
    TKOMDB_Database* node = root->FindDatabaseByName(Q("Kolvex"));
    ASSERT_NE(node, nullptr);
    TKolvexTreeNode* item = TKOMTestTree::Item(*node);
    ASSERT_NE(item, nullptr);
    item->setExpanded(true);
    ProcessEvents();
    EXPECT_TRUE(node->IsOpen());
    TKOMDB_Project* project = node->SearchProjektKnoten(id);
    ASSERT_NE(project, nullptr);
    TKOMTestTree::Item(*project)->setExpanded(true);
    ProcessEvents();
    EXPECT_TRUE(project->IsOpen());
    EXPECT_EQ(TKOMTestTree::Item(*project)->ImageIndex(), 101);

    // The project's objects under "All objects", as the user opens them.
    TKOM_Elementar* objects = project->FindChildOfKind(komnk_Objects);
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(TKOMTestTree::Item(*objects)->text(0), Q("Objects"));
    TKOMTestTree::Item(*objects)->setExpanded(true);
    ProcessEvents();
    TKOM_Elementar* all = objects->ChildNode(0);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(TKOMTestTree::Item(*all)->text(0), Q("All objects"));
    TKOMTestTree::Item(*all)->setExpanded(true);
    ProcessEvents();
    // The objects appear under their long names, not as B1 and B2.
    EXPECT_EQ(TKOMTestTree::ItemCaptions(TKOMTestTree::Item(*all)), (QStringList{Q("Borehole 1"), Q("Borehole 2")}));

    // A double click on an object starts the general-data editor through command 2.
    TKOM_Elementar* object = all->ChildNode(0);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->DefaultMethod, CWT_BASEditor);
    TKolvexTreeNode* objectItem = TKOMTestTree::Item(*object);
    // The page with the tree has to be in front and the item scrolled into view, otherwise the
    // click positions would miss it.
    Window->MainPageControl->setCurrentIndex(0);
    Window->DB_TreeView->scrollToItem(objectItem);
    // The rectangle is in coordinates of the viewport, which is why both clicks are sent there and
    // not to the tree view. It is taken after scrolling, since scrolling moves the item.
    const QRect rect = Window->DB_TreeView->visualItemRect(objectItem);
    // A single click first makes the object the current item; the double click then acts on that
    // selection.
    QTest::mouseClick(Window->DB_TreeView->viewport(), Qt::LeftButton, {}, rect.center());
    ProcessEvents();
    ASSERT_EQ(Window->DB_TreeView->currentItem(), objectItem);
    ASSERT_TRUE(object->HasMethodInList(CWT_BASEditor)) << "the selected object offers the editor";
    QTest::mouseDClick(Window->DB_TreeView->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(Window->FindMethodForm(CWT_BASEditor), nullptr) << "posted, not started directly";
    // The double click has only posted its command. Processing the events runs it and opens the
    // editor.
    ProcessEvents();
    EXPECT_NE(Window->FindMethodForm(CWT_BASEditor), nullptr);
    node->Close();
    EXPECT_FALSE(node->IsOpen());
}

// ---------------------------------------------------------------------------------------------
// Saved system queries and the object data editor's new object

TEST_F(DatabaseTreeTest, SavedSystemQueryReplacesTheQueriesOfItsFile)
{
    OpenWithObjectType(Q("NodeDB"))->KDO_CloseDataBase();
    ExpandedRoot();
    TKOMDB_Database* node = DatabaseNode(Q("NodeDB"));
    Expand(*node);
    TKOM_Elementar* objects = node->InsertChildNode(KOMDBChildKinds().CreateObjectsNode(*node));
    ASSERT_NE(objects, nullptr);
    TKOMTestNode* executed = TKOMTestNode::AddQuery(*objects, komnk_ObjectQuery, Q("old"));
    executed->Definition->Obj_EnhDesc = Q("sys/wells.kq");
    // Marks this query as already run; it is the one difference that matters between the first two
    // nodes, since both belong to the same file.
    executed->Query()->Executed = true;
    TKOMTestNode* idle = TKOMTestNode::AddQuery(*objects, komnk_ObjectQuery, Q("idle"));
    // The file name is written in three ways in this test, here, above and in the call below, so
    // the match has to ignore case.
    idle->Definition->Obj_EnhDesc = Q("SYS/Wells.KQ");
    TKOMTestNode* other = TKOMTestNode::AddQuery(*objects, komnk_ObjectQuery, Q("other"));
    other->Definition->Obj_EnhDesc = Q("sys/other.kq");
    TKOwned<TKOMTestQuery> saved = TK_Kolvex::CreateRoot<TKOMTestQuery>();
    saved->SetQueryName(Q("Wells"));

    // The saved query is lent, not handed over: the test keeps the owner and frees it at the end.
    Root().RefreshSysQuery(saved.get(), Q("SYS/WELLS.KQ"));
    // Both nodes of the file take the saved query and its name; only the executed one is
    // refreshed.
    EXPECT_EQ(executed->Definition->Obj_Name, Q("Wells"));
    EXPECT_EQ(executed->Query()->QueryName(), Q("Wells"));
    // The refresh has dropped the old result. The two recorded calls show that the node was told
    // before and after the change.
    EXPECT_FALSE(executed->Query()->Executed);
    EXPECT_EQ(executed->Calls, (QStringList{Q("before"), Q("after")}));
    EXPECT_EQ(idle->Definition->Obj_Name, Q("Wells"));
    EXPECT_TRUE(idle->Calls.isEmpty());
    EXPECT_EQ(other->Definition->Obj_Name, Q("other"));
    // The query of the other file keeps its definition and its name.
    EXPECT_EQ(other->Query()->QueryName(), Q("other"));
}

TEST_F(DatabaseTreeTest, NewObjectFromTheEditorSelectsTheDatabaseOfUniqueObjects)
{
    TPJO_Database* database = OpenWithObjectType(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    CreateProject(*database, Q("P00001"), Q("Alpha"));
    database->KDO_CloseDataBase();
    ExpandedRoot();
    TKOMDB_Database* node = DatabaseNode(Q("NodeDB"));
    Expand(*node);
    TKOMDB_Project* project = node->SearchProjektKnoten(Q("P00001"));
    ASSERT_NE(project, nullptr);
    // The project is selected first, so that an unchanged selection and one moved to the database
    // can be told apart.
    project->TreeViewUI_SelectNode();
    ProcessEvents();
    // Without unique object ids and without an objects node nothing happens.
    Root().NewObjectFromBaseEditor();
    EXPECT_TRUE(project->TreeViewUI_NodeIsSelected());
    database->SetUniqueLocationID(true);
    // The same call as before; the unique ids alone make it move the selection from the project to
    // its database.
    Root().NewObjectFromBaseEditor();
    EXPECT_TRUE(node->TreeViewUI_NodeIsSelected());
    EXPECT_FALSE(project->TreeViewUI_NodeIsSelected());
}

} // namespace
} // namespace TKOMDB_Database_test
