// Changes in the objects branch of the main window's database tree over an SQLite project
// database with the types BOHRUNG, PEGEL (needs a link) and K1GRACTN: new objects from query
// nodes with and without the link and template dialogs, the new object listed and not listed
// by its query, a query node that goes while a dialog is open, deleting the last object,
// query nodes of a new object type and the replaced query of all objects.

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_Services.h"
#include "db/project/PJ_TC.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_TableStructure.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexObjectCreationDialogs.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace TKOMDB_Objects_Edit_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// The link table check in TheLinkDialogGetsTheLinkTableAndItsChoiceBecomesTheLink spells this ID
// out in its SQL, so the two must change together.
const QString kProject = QStringLiteral("P00001");

// The dialogs of creating an object, answering as told and recording what they were given.
// During runs inside a dialog, as its event loop would run what is pending.
class TDialogsDouble : public IKolvexObjectCreationDialogs {
public:
    bool LinkAnswer = true;
    bool TemplateAnswer = true;
    std::function<void()> During;
    // One entry per dialog call, in call order. A template entry carries the type exactly as it
    // was passed, so "k1gractn" and "K1GRACTN" can be told apart.
    QStringList Calls;
    TKClass_DatabaseProject* Project = nullptr;
    // Stays 0 while the link dialog has not been called and becomes -1 if the structure it got has
    // no description.
    qint32 LinkTableType = 0;
    qint16 LocID = 0;

    bool SelectLinkInvType(TKClass_DatabaseProject& AProject, TKClass_TableStructure& LinkStructure, qint16 ALocID,
                           QString& LinkName, QString& LinkInvID, const QString&) override
    {
        Calls.append(Q("link"));
        Project = &AProject;
        LinkTableType = LinkStructure.Description() ? LinkStructure.Description()->Tab_Type() : -1;
        LocID = ALocID;
        // Runs after the call is recorded and before the answer is given, so whatever it does to
        // the tree has happened by the time the caller gets control back. The recorded values are
        // therefore those from before the change.
        if (During)
            During();
        // The choice is filled in even when LinkAnswer is false. A cancelled row thus shows that
        // the caller goes by the return value and not by whether the strings are set.
        LinkName = Q("Well head");
        LinkInvID = Q("P000010001BOR000");
        return LinkAnswer;
    }
    bool SelectPendraTemplate(const QString& ObjectTypeDesc, TKClass_DatabaseProject& AProject) override
    {
        Calls.append(Q("template ") + ObjectTypeDesc);
        Project = &AProject;
        if (During)
            During();
        return TemplateAnswer;
    }
};

// Every test starts from a closed database "NodeDB" with one project, its database node already in
// the window's tree. The helpers open and load the rest on demand, so a test loads just the part
// of the tree it asks for.
class ObjectEditTest : public KOMNodeTest {
protected:
    void SetUp() override
    {
        KOMNodeTest::SetUp();
        InstallKOMDBObjectNodes();
        InstallKOMDBObjectEdits();
        RegisterMethod(CWT_BASEditor, 9049);
        TPJO_Database* database = OpenDatabase(Q("NodeDB"));
        ASSERT_NE(database, nullptr);
        database->PRJMAN_Prepare();
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildSampleDefinitions(*definitions);
        AddType(*definitions, Q("K1GRACTN"), {Q("SO_HEAD"), Q("LAYERS")});
        AddType(*definitions, Q("BAGGER"), {Q("SO_HEAD"), Q("LAYERS")});
        // BAGGER is in the definitions but is left out of this loop.
        // ANewObjectTypeGetsItsQueryNodeOnceBehindAllObjects relies on that: it registers the type
        // later and expects four nodes before it does.
        for (const QString& type : {Q("BOHRUNG"), Q("PEGEL"), Q("K1GRACTN")}) {
            database->LOCTYPE_Register(type, definitions.get(), false);
            database->TABLES_CheckObjectTypeLOCTables(type);
        }
        // Moved after the loop, which still reads the local pointer. The member keeps the
        // definitions alive because a test registers another type from them later.
        Definitions = std::move(definitions);
        CreateProject(*database, kProject, Q("Alpha"));
        // Closed again once the project is stored, so that the tests reach it through the tree:
        // Objects() expands the database node when it finds it not open.
        database->KDO_CloseDataBase();
        Window->KOMDB_Databases()->TreeViewUI_ExpandNode(false);
        ProcessEvents();
        ASSERT_NE(Node(), nullptr);
    }
    void TearDown() override
    {
        // The dialog doubles are locals of the test bodies and are gone by now, so the installed
        // pointer is cleared before anything else runs. The edits and nodes then go in the reverse
        // order of SetUp.
        InstallKolvexObjectCreationDialogs(nullptr);
        RemoveKOMDBObjectEdits();
        RemoveKOMDBObjectNodes();
        KOMNodeTest::TearDown();
    }

    static void Expand(TKOM_Elementar& Node)
    {
        // Starts as false, so the node is expanded just when its handler says yes. The events are
        // processed either way, so work the handler has posted is done before the caller looks at
        // the children.
        bool allowed = false;
        Node.TreeViewUI_HandleExpandingEvent(allowed);
        if (allowed)
            Node.TreeViewUI_ExpandNode(false);
        ProcessEvents();
    }
    // Looks the node up by name on each call, so no test holds a database node pointer longer than
    // it needs.
    TKOMDB_Database* Node() { return Window->KOMDB_Databases()->FindDatabaseByName(Q("NodeDB")); }
    TPJO_Database* Database() { return Node()->GetPPJO_Database(); }
    // The objects node of the project, expanded (the project opened).
    TKOMDB_Objects* Objects()
    {
        TKOMDB_Database* database = Node();
        if (!database->IsOpen())
            Expand(*database);
        TKOMDB_Project* project = database->SearchProjektKnoten(kProject);
        if (!project)
            return nullptr;
        if (project->Count() == 0)
            Expand(*project);
        auto* objects = ObjectAs<TKOMDB_Objects>(project->GetLocationsNode());
        // A node that already has children is not loaded again, so repeated calls are cheap. The
        // other side of this is that a call after Refresh(false, true) loads the children at once;
        // tests that check the emptied state must use the pointer they already hold.
        if (objects && objects->Count() == 0) {
            // The generated object-type queries are shown only with hits; the cases here want
            // the query node of every type, also before it has objects.
            if (TKClass_DatabaseProject* loaded = objects->GetProjekt()) {
                TPJO_PrjDefs& definitions = loaded->PrjDEF();
                for (qsizetype i = 0; i < definitions.Count(); ++i) {
                    TPJO_PrjDefObj* definition = definitions.Item(i);
                    // The flag has to be cleared before the node is expanded below, since that is
                    // when the query nodes are made. Definitions that are null or hold no object
                    // query are skipped.
                    if (IKolvexObjectQuery* query = definition ? ObjectQueryOf(definition->Obj_TKData.get()) : nullptr)
                        query->SetSysExecuteNotEmpty(false);
                }
            }
            Expand(*objects);
        }
        return objects;
    }
    // Goes through Objects(), so it can open the project and load the tree as a side effect. A
    // test that wants the objects node unloaded has to fetch the project first.
    TKClass_DatabaseProject* Project() { return Objects()->GetProjekt(); }
    // The query node of the object type (empty: of all objects), expanded.
    TKOMDB_ObjectQuery* QueryNode(const QString& Type)
    {
        // The node can differ from the one an earlier call returned, because a refresh of the
        // objects node makes new ones. That is why the tests ask again after creating an object. A
        // query without hits has no children either and is simply expanded once more.
        auto* node = ObjectAs<TKOMDB_ObjectQuery>(Objects()->GetDescLocQuery(Type));
        if (node && node->Count() == 0)
            Expand(*node);
        return node;
    }
    static QStringList Captions(const TKOM_Elementar& Node)
    {
        QStringList captions;
        for (qsizetype i = 0; i < Node.Count(); ++i)
            captions.append(Node.ChildNode(i)->UserClassName());
        return captions;
    }
    int Scalar(const QString& Sql)
    {
        QSqlQuery query(Database()->ADOConnection()->Database());
        EXPECT_TRUE(query.exec(Sql)) << query.lastError().text().toStdString();
        // Returns -1 when there is no row, which no COUNT(*) can yield. A failed statement ends up
        // here too, after the check above has reported the SQL error.
        return query.next() ? query.value(0).toInt() : -1;
    }
    int ObjectCount()
    {
        // Counts the rows of the project in the table itself and not the nodes, so a test can tell
        // an object that was created from one that is merely shown.
        return Scalar(Q("SELECT COUNT(*) FROM ") + Database()->KDO_GetPrjTabName(Q("LOC_LOCREG")) +
                      Q(" WHERE PRJ_ID = '") + kProject + u'\'');
    }
    bool EditorRunning() { return Methods().HasMethodForm(CWT_BASEditor); }

    TKOwned<TKClass_ObjectTypeDefinitions> Definitions;
};

// The system queries with a replacement of the query of all objects.
class TReplacingSystemQueries : public IKolvexSystemQueries {
public:
    TReplacingSystemQueries()
    {
        // This double keeps ownership of the replacement and hands out a plain pointer, so it has
        // to outlive its installation.
        Query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        Query->SetQueryName(Q("Every borehole"));
    }
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType ResultType, const QString& Name) override
    {
        // Counted before the result type and name are looked at, so a request that gets no
        // replacement shows up as well.
        ++Asked;
        // Null means that there is no replacement. Just the query with object results under this
        // message's text gets one, so other default queries stay as they are.
        return ResultType == kqqrt_loc && Name == GetResMessage(2316) ? Query.get() : nullptr;
    }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return {}; }

    TKOwned<TKClass_KQQuery> Query;
    int Asked = 0;
};


// ---------------------------------------------------------------------------------------------
// New objects

TEST_F(ObjectEditTest, ANewObjectTakesTheDialogsItsTypeNeedsAndOpensInTheEditor)
{
    ASSERT_NE(Objects(), nullptr);
    ASSERT_NE(QueryNode(Q("PEGEL")), nullptr) << "the generated query of every type";
    // NoDialogs installs a null pointer; the other values install the double. Each cancelled value
    // turns one answer to false, so a row fails because of the dialog it names.
    enum TDialogs : quint8 { NoDialogs, Chosen, LinkCancelled, TemplateCancelled };
    struct TRow {
        const char* Name;
        const char* Type;
        TDialogs Dialogs;
        bool Result;
        QStringList Calls;
        // A notice is expected just where a type needs a dialog and none is installed. A cancelled
        // dialog ends the creation silently.
        bool Message;
    };
    // The row with "k1gractn" shows that the need for a template is found whatever the case of the
    // type, while the dialog gets the spelling that was passed.
    const TRow rows[] = {
        {"plain type", "BOHRUNG", NoDialogs, true, {}, false},
        {"plain type with dialogs", "BOHRUNG", Chosen, true, {}, false},
        {"link chosen", "PEGEL", Chosen, true, {Q("link")}, false},
        {"link cancelled", "PEGEL", LinkCancelled, false, {Q("link")}, false},
        {"link without dialog", "PEGEL", NoDialogs, false, {}, true},
        {"template confirmed", "K1GRACTN", Chosen, true, {Q("template K1GRACTN")}, false},
        {"template cancelled", "k1gractn", TemplateCancelled, false, {Q("template k1gractn")}, false},
        {"template without dialog", "K1GRACTN", NoDialogs, false, {}, true},
    };
    // The rows share one database, so objects add up. The four successful rows create the numbers
    // 1, 2, 3 and 4: the fourth finds three objects before it, as the two link rows that failed in
    // between used up no number.
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TDialogsDouble dialogs;
        dialogs.LinkAnswer = row.Dialogs != LinkCancelled;
        dialogs.TemplateAnswer = row.Dialogs != TemplateCancelled;
        InstallKolvexObjectCreationDialogs(row.Dialogs == NoDialogs ? nullptr : &dialogs);
        // An editor left open by the row before would keep EditorRunning() true and hide a row
        // that opens none.
        Methods().TryCloseKolvexMethod(CWT_BASEditor, true);
        ProcessEvents();
        ASSERT_FALSE(EditorRunning());
        Interaction.Notices.clear();
        const int before = ObjectCount();
        // An empty type gives the query of all objects. Creating from there means that the new
        // object is listed whatever its type, which the node checks below depend on.
        TKOMDB_ObjectQuery* all = QueryNode(QString());
        ASSERT_NE(all, nullptr);
        const bool result = all->CreateNewLocation(Q(row.Type));
        ProcessEvents();
        EXPECT_EQ(result, row.Result);
        EXPECT_EQ(dialogs.Calls, row.Calls);
        EXPECT_EQ(ObjectCount(), before + (row.Result ? 1 : 0)) << "nothing is created without a result";
        EXPECT_EQ(EditorRunning(), row.Result);
        // Fatal on a mismatch, because the first notice is read right after it.
        ASSERT_EQ(Interaction.Notices.size(), row.Message ? 1 : 0);
        if (row.Message) {
            EXPECT_TRUE(Interaction.Notices[0].Msg.contains(Q(row.Type))) << Interaction.Notices[0].Msg.toStdString();
            EXPECT_TRUE(Interaction.Notices[0].Msg.contains(Q("not installed")));
            EXPECT_EQ(Interaction.Notices[0].Caption, Q("New object"));
        }
        // Without a dialog call the double's Project is still null, so there is nothing to
        // compare.
        if (!row.Calls.isEmpty()) {
            EXPECT_EQ(dialogs.Project, Project());
        }
        all = QueryNode(QString());
        ASSERT_NE(all, nullptr);
        if (!row.Result)
            continue;
        // The query ran again: the new object's node is there, selected and marked.
        TKOMDB_Object* node = all->GetLocationNode(kProject, before + 1);
        ASSERT_NE(node, nullptr) << Captions(*all).join(u',').toStdString();
        EXPECT_EQ(qint32(all->Count()), before + 1);
        EXPECT_TRUE(node->JustCreatedLoc);
        EXPECT_TRUE(node->TreeViewUI_NodeIsSelected());
        // The marks of earlier rows must have gone. After the third successful row the query has
        // the nodes 1, 2 and 3, and just number 3 may be marked.
        int marked = 0;
        for (qsizetype i = 0; i < all->Count(); ++i)
            marked += static_cast<TKOMDB_Object*>(all->ChildNode(i))->JustCreatedLoc ? 1 : 0;
        EXPECT_EQ(marked, 1) << "only the new one is marked";
        node->LOCREGInfoNeeded();
        EXPECT_EQ(node->LocReg_LTDesc.toUpper(), Q(row.Type).toUpper());
    }
}

TEST_F(ObjectEditTest, TheLinkDialogGetsTheLinkTableAndItsChoiceBecomesTheLink)
{
    TDialogsDouble dialogs;
    InstallKolvexObjectCreationDialogs(&dialogs);
    TKOMDB_ObjectQuery* node = QueryNode(Q("PEGEL"));
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->CreateNewLocation(Q("PEGEL")));
    EXPECT_EQ(dialogs.LinkTableType, 12);
    EXPECT_EQ(dialogs.LocID, -1) << "no object is left out of the choice";
    // The row must hold the two strings the double wrote into its output parameters, stored under
    // object 1, the first one in this project. A count of 1 also shows that the link was not
    // written twice.
    EXPECT_EQ(Scalar(Q("SELECT COUNT(*) FROM ") + Database()->KDO_GetPrjTabName(Q("LOC_BH_LNK")) +
                     Q(" WHERE PRJ_ID = 'P00001' AND LOCID = 1 AND LNKINVID = 'P000010001BOR000' "
                       "AND LNKINVIDT = 'Well head'")),
              1);
    // The type's own query lists it.
    node = QueryNode(Q("PEGEL"));
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->GetLocationNode(kProject, 1), nullptr);
    EXPECT_TRUE(node->GetLocationNode(kProject, 1)->TreeViewUI_NodeIsSelected());
}

TEST_F(ObjectEditTest, ANewObjectItsQueryDoesNotListIsCreatedAndTheQueryNodeSelected)
{
    TKOMDB_ObjectQuery* pegel = QueryNode(Q("PEGEL"));
    ASSERT_NE(pegel, nullptr);
    const int before = ObjectCount();
    // Asks the query of one type for an object of another. BOHRUNG needs no dialog, so none is
    // installed here.
    EXPECT_TRUE(pegel->CreateNewLocation(Q("BOHRUNG"))) << "the object exists, so it is no failure";
    ProcessEvents();
    EXPECT_EQ(ObjectCount(), before + 1);
    pegel = QueryNode(Q("PEGEL"));
    ASSERT_NE(pegel, nullptr);
    EXPECT_EQ(pegel->Count(), 0);
    // With no object node to select, the selection falls back to the query node from which the
    // object was created.
    EXPECT_TRUE(pegel->TreeViewUI_NodeIsSelected());
    EXPECT_FALSE(EditorRunning()) << "no editor without the object's node";
    // The query of all objects lists it.
    TKOMDB_ObjectQuery* all = QueryNode(QString());
    all->Refresh(true, false);
    EXPECT_NE(all->GetLocationNode(kProject, 1), nullptr);
}

TEST_F(ObjectEditTest, AQueryNodeThatGoesWhileADialogIsOpenCreatesNothing)
{
    TDialogsDouble dialogs;
    InstallKolvexObjectCreationDialogs(&dialogs);
    TKOMDB_ObjectQuery* node = QueryNode(Q("PEGEL"));
    ASSERT_NE(node, nullptr);
    // The objects node is refreshed meanwhile: every query node is made anew.
    dialogs.During = [this] { Objects()->Refresh(true, false); };
    const int before = ObjectCount();
    // The dialog answers yes, yet the node whose method is running has been replaced by then. The
    // call must notice this on its return from the dialog and give up before it writes anything.
    // The test must not touch this pointer again either, so it fetches a new one below.
    EXPECT_FALSE(node->CreateNewLocation(Q("PEGEL")));
    EXPECT_EQ(dialogs.Calls, QStringList{Q("link")});
    EXPECT_EQ(ObjectCount(), before);
    // Through the hook the database node uses, on a query node that stays.
    dialogs.During = nullptr;
    ASSERT_TRUE(KOMDBChildKinds().CreateNewLocation);
    // The hook's outcome is read from the row count and the open editor, as the call itself is not
    // checked for a result.
    KOMDBChildKinds().CreateNewLocation(*QueryNode(Q("PEGEL")), Q("PEGEL"));
    ProcessEvents();
    EXPECT_EQ(ObjectCount(), before + 1);
    EXPECT_TRUE(EditorRunning());
}

TEST_F(ObjectEditTest, WithoutProjectOrLoadedQueryNothingIsCreated)
{
    // A query node below the database node (no project) and one whose definition holds no query.
    TKOMDB_Database* database = Node();
    Expand(*database);
    auto* loose = new TPJO_PrjDefObj();
    loose->Obj_Name = Q("loose");
    loose->Obj_Desc = Q("LOCQUERY");
    // This definition does hold a query, so the missing project is the one reason left for the
    // refusal. The second node is the reverse: it sits in a project but its Obj_TKData stays
    // empty.
    loose->Obj_TKData.reset(TK_Kolvex::CreateRoot<TKClass_KQQuery>().release());
    auto* withoutProject = static_cast<TKOMDB_ObjectQuery*>(
        database->InsertChildNode(KOMDBChildKinds().CreateObjectQueryNode(*database, loose, true, -1)));
    auto* empty = new TPJO_PrjDefObj();
    empty->Obj_Name = Q("empty");
    empty->Obj_Desc = Q("LOCQUERY");
    auto* withoutQuery = static_cast<TKOMDB_ObjectQuery*>(
        Objects()->InsertChildNode(KOMDBChildKinds().CreateObjectQueryNode(*Objects(), empty, true, -1)));
    // Checked before use: the static casts above pass a null result through unchanged.
    ASSERT_NE(withoutProject, nullptr);
    ASSERT_NE(withoutQuery, nullptr);
    const int before = ObjectCount();
    EXPECT_FALSE(withoutProject->CreateNewLocation(Q("BOHRUNG")));
    EXPECT_FALSE(withoutQuery->CreateNewLocation(Q("BOHRUNG")));
    EXPECT_EQ(ObjectCount(), before);
}

// ---------------------------------------------------------------------------------------------
// Deleting, renaming, selecting

TEST_F(ObjectEditTest, DeletingTheLastObjectRemovesItsNodesFromEveryQuery)
{
    ASSERT_TRUE(QueryNode(QString())->CreateNewLocation(Q("BOHRUNG")));
    TKOMDB_ObjectQuery* all = QueryNode(QString());
    // Expanded after the object was created, so both queries list it before the delete. The delete
    // then goes through one of them, and the other shows whether its node was removed as well.
    TKOMDB_ObjectQuery* boreholes = QueryNode(Q("BOHRUNG"));
    ASSERT_EQ(all->Count(), 1);
    ASSERT_EQ(boreholes->Count(), 1);
    // Kept across the delete on purpose: the query object stays and just its hits are dropped, so
    // the count can be read through the same pointer afterwards.
    const IKolvexObjectQuery* query = boreholes->GetObjectQuery();
    ASSERT_NE(query, nullptr);
    ASSERT_EQ(query->ObjectCount(), 1);
    all->DeleteLocation(all->GetLocationNode(kProject, 1));
    EXPECT_EQ(all->Count(), 0);
    EXPECT_EQ(boreholes->Count(), 0) << "the database node removes the object's nodes of every query";
    EXPECT_EQ(query->ObjectCount(), 0) << "and its hits";
    EXPECT_EQ(ObjectCount(), 0);
    // Run again, the queries find nothing.
    boreholes->Refresh(true, false);
    EXPECT_EQ(boreholes->Count(), 0);
    // A null node is accepted. The test asks no more than that the call returns.
    all->DeleteLocation(nullptr);
}

TEST_F(ObjectEditTest, ARefusedDeleteKeepsTheObjectAndItsNode)
{
    ASSERT_TRUE(QueryNode(QString())->CreateNewLocation(Q("BOHRUNG")));
    TKOMDB_ObjectQuery* all = QueryNode(QString());
    ASSERT_EQ(all->Count(), 1);
    // Set after the object exists, so the option can affect nothing but the delete. The refusal
    // comes as an exception, and the counts below show that neither the node nor the row was
    // touched before it was thrown.
    Project()->ProjectParams()->SetPrjOptions(TKClass_ProjectParams::PrjOptNoObjectDelete);
    EXPECT_THROW(all->DeleteLocation(all->GetLocationNode(kProject, 1)), EKolvexError);
    EXPECT_EQ(all->Count(), 1);
    EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(ObjectEditTest, TrySelectQueryNodeSelectsTheQueryNodeAbove)
{
    ASSERT_TRUE(QueryNode(QString())->CreateNewLocation(Q("BOHRUNG")));
    TKOMDB_ObjectQuery* all = QueryNode(QString());
    TKOMDB_Object* object = all->GetLocationNode(kProject, 1);
    ASSERT_NE(object, nullptr);
    // The new object is selected by its creation. This precondition makes the move of the
    // selection to the query node visible.
    ASSERT_TRUE(object->TreeViewUI_NodeIsSelected());
    EXPECT_TRUE(object->TrySelectQueryNode());
    EXPECT_TRUE(all->TreeViewUI_NodeIsSelected());
    EXPECT_FALSE(object->TreeViewUI_NodeIsSelected());
    // Without a query node above there is nothing to select.
    TKOM_Elementar* loose = Node()->InsertChildNode(
        TKOwned<TKOM_Elementar>(TK_Kolvex::CreateChild<TKOMDB_Object>(Node()).release()));
    ASSERT_NE(loose, nullptr);
    EXPECT_FALSE(static_cast<TKOMDB_Object*>(loose)->TrySelectQueryNode());
    EXPECT_TRUE(all->TreeViewUI_NodeIsSelected());
}

// ---------------------------------------------------------------------------------------------
// New object types, the replaced query of all objects, new query nodes

TEST_F(ObjectEditTest, ANewObjectTypeGetsItsQueryNodeOnceBehindAllObjects)
{
    TKOMDB_Objects* objects = Objects();
    ASSERT_NE(objects, nullptr);
    const QStringList before = Captions(*objects);
    // The query of all objects plus one for each of the three registered types. They appear
    // without objects because Objects() cleared the flag that hides empty ones.
    ASSERT_EQ(before.size(), 4) << before.join(u',').toStdString();
    ASSERT_EQ(before.first(), Q("All objects"));
    // BAGGER becomes a type of the database; the project's generated queries gain its query.
    Database()->LOCTYPE_Register(Q("BAGGER"), Definitions.get(), false);
    Database()->TABLES_CheckObjectTypeLOCTables(Q("BAGGER"));
    // Nothing before the project's definitions know it.
    objects->CheckForNewLTP(Q("BAGGER"));
    EXPECT_EQ(Captions(*objects), before);
    // Adds the query to the project's definitions but makes no node. That is left to
    // CheckForNewLTP, which is why the captions did not change before this line.
    ASSERT_NE(Database()->PRJDEF_CreateObjectTypeQuery(Project()->PrjDEF(), Q("BAGGER")), nullptr);
    // Through the project node, which hands each of its nodes to the hook.
    auto* project = static_cast<TKOMDB_Project*>(objects->GetProjektKnoten());
    project->CheckForNewLTP(Q("bagger"));
    // The second call repeats the type in another case. It must find the node the first call made
    // and not add a second one.
    project->CheckForNewLTP(Q("BAGGER"));
    QStringList expected = before;
    // Index 1 is directly behind "All objects" and not at the end: a list of [All objects, x, y,
    // z] becomes [All objects, bagger type, x, y, z].
    expected.insert(1, Q("bagger type"));
    EXPECT_EQ(Captions(*objects), expected);
    // The tree widget keeps an item order of its own, so the order of the nodes alone would not
    // prove what the user sees.
    EXPECT_EQ(TKOMTestTree::ItemCaptions(TKOMTestTree::Item(*objects)), expected) << "the tree's order too";
    EXPECT_EQ(objects->GetDescLocQuery(Q("BAGGER")), objects->ChildNode(1));
    // An objects node without loaded children is left alone.
    objects->Refresh(false, true);
    ASSERT_EQ(objects->Count(), 0);
    objects->CheckForNewLTP(Q("BAGGER"));
    EXPECT_EQ(objects->Count(), 0);
}

TEST_F(ObjectEditTest, TheHookHandsNodesOtherThanObjectsNodesToTheHookBeforeIt)
{
    // The edits are taken out so that the test's hook is in place when they are installed again.
    // The install then finds it as the hook before its own and passes on to it.
    RemoveKOMDBObjectEdits();
    QStringList seen;
    KOMDBChildKinds().CheckForNewLTP = [&seen](TKOM_Elementar& Node, const QString& Type) {
        seen.append(Node.UserClassName() + u' ' + Type);
    };
    InstallKOMDBObjectEdits();
    TKOMDB_Objects* objects = Objects();
    ASSERT_NE(objects, nullptr);
    KOMDBChildKinds().CheckForNewLTP(*objects, Q("BOHRUNG"));
    KOMDBChildKinds().CheckForNewLTP(*Node(), Q("BOHRUNG"));
    // One entry: the call for the objects node was handled and not passed on, the call for the
    // database node was.
    EXPECT_EQ(seen, QStringList{Node()->UserClassName() + Q(" BOHRUNG")});
    RemoveKOMDBObjectEdits();
    ASSERT_TRUE(KOMDBChildKinds().CheckForNewLTP) << "the hook before is back";
    // With the edits removed even an objects node reaches the test's hook, so the list grows to
    // two.
    KOMDBChildKinds().CheckForNewLTP(*objects, Q("PEGEL"));
    EXPECT_EQ(seen.size(), 2);
    // The lambda refers to the local list, so it must not survive the test. It is cleared before
    // the edits are installed again; otherwise their removal in TearDown would bring it back.
    KOMDBChildKinds().CheckForNewLTP = {};
    InstallKOMDBObjectEdits();
}

TEST_F(ObjectEditTest, TheReplacedQueryOfAllObjectsIsShownAnew)
{
    ASSERT_TRUE(QueryNode(QString())->CreateNewLocation(Q("BOHRUNG")));
    TKOMDB_ObjectQuery* all = QueryNode(QString());
    ASSERT_EQ(all->Count(), 1);
    ASSERT_TRUE(all->TreeViewUI_NodeIsExpanded());
    // Kept for comparing addresses and not dereferenced, to show that the definition still holds
    // the very same query.
    const TK_Kolvex* before = all->ThePrjDefObj->Obj_TKData.get();
    // Without a replacement nothing changes: the node keeps its objects.
    Objects()->CheckAllObjectsReplace();
    EXPECT_EQ(all->Count(), 1);
    EXPECT_EQ(all->ThePrjDefObj->Obj_TKData.get(), before);

    TReplacingSystemQueries systemQueries;
    IKolvexSystemQueries* previous = InstallKolvexSystemQueries(&systemQueries);
    // Declared after the double and therefore destroyed before it, so the former system queries
    // are back while the double still exists. This also holds when an ASSERT leaves the test
    // early.
    struct Restore {
        IKolvexSystemQueries* Previous;
        ~Restore() { InstallKolvexSystemQueries(Previous); }
    } restore{previous};
    Objects()->CheckAllObjectsReplace();
    // Taken without QueryNode(), which would expand an empty node and so hide whether the
    // replacement itself loaded the children.
    all = ObjectAs<TKOMDB_ObjectQuery>(Objects()->GetDescLocQuery(QString()));
    ASSERT_NE(all, nullptr);
    const IKolvexObjectQuery* query = ObjectQueryOf(all->ThePrjDefObj->Obj_TKData.get());
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->GetQueryType(), kqkqt_AllObjectsReplace);
    // The definition takes the name of the replacement, while the tree goes on showing "All
    // objects".
    EXPECT_EQ(all->ThePrjDefObj->Obj_Name, Q("Every borehole"));
    EXPECT_EQ(TKOMTestTree::Item(*all)->text(0), Q("All objects"));
    // Its nodes come from the new query (which the generated queries do not run yet).
    EXPECT_EQ(all->Count(), query->ObjectCount());
    for (qsizetype i = 0; i < all->Count(); ++i)
        EXPECT_EQ(static_cast<TKOMDB_Object*>(all->ChildNode(i))->PKQ_TKQuery, query);
    // Once replaced, it stays; the system queries are not asked again.
    const int asked = systemQueries.Asked;
    Objects()->CheckAllObjectsReplace();
    EXPECT_EQ(systemQueries.Asked, asked);
    EXPECT_EQ(ObjectQueryOf(all->ThePrjDefObj->Obj_TKData.get()), query);
}

TEST_F(ObjectEditTest, ANewQueryNodeIsAddedOrLoadedAndSelected)
{
    TKOMDB_Objects* objects = Objects();
    ASSERT_NE(objects, nullptr);
    TKClass_DatabaseProject* project = Project();
    // With loaded children the node is added at once.
    TPJO_PrjDefObj* first = project->QUERREL_AddProjectQuery(kqqet_sqlselect, kqqrt_loc, Q("Deep boreholes"));
    ASSERT_NE(first, nullptr);
    // Taken after the definition was added but before its node exists, so this is also the index
    // at which the new node must appear: behind the present ones.
    const qsizetype count = objects->Count();
    objects->AddNewQueryNode(first, kqqrt_loc);
    ProcessEvents();
    ASSERT_EQ(objects->Count(), count + 1);
    EXPECT_EQ(objects->ChildNode(count)->GetObjectPrjDef(), first);
    EXPECT_TRUE(objects->ChildNode(count)->TreeViewUI_NodeIsSelected());
    // Without, the node's loader makes it.
    objects->Refresh(false, true);
    ASSERT_EQ(objects->Count(), 0);
    TPJO_PrjDefObj* second = project->QUERREL_AddProjectQuery(kqqet_sqlselect, kqqrt_loc, Q("Shallow boreholes"));
    objects->AddNewQueryNode(second, kqqrt_loc);
    ProcessEvents();
    // The loader makes nodes for both added definitions, hence two more than at the start. Three
    // more would mean that the new node was inserted on top of the one the loader had made.
    EXPECT_EQ(objects->Count(), count + 2);
    TKOM_Elementar* selected = nullptr;
    // The selected node is searched for, so the test does not depend on where the loader puts it.
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (objects->ChildNode(i)->TreeViewUI_NodeIsSelected())
            selected = objects->ChildNode(i);
    }
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->GetObjectPrjDef(), second);
    EXPECT_EQ(selected->UserClassName(), Q("Shallow boreholes"));
    // SelectQueryNode finds the node of a definition.
    objects->SelectQueryNode(first);
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKOM_Elementar* node = objects->ChildNode(i);
        // Checked for every node in both directions: the node of the first definition is selected
        // and the one selected before, like the rest, is not.
        EXPECT_EQ(node->TreeViewUI_NodeIsSelected(), node->GetObjectPrjDef() == first);
    }
}

TEST_F(ObjectEditTest, TheObjectNodesOfAReplacedQueryGoEvenWhenTheRefreshIsRefused)
{
    ASSERT_TRUE(QueryNode(QString())->CreateNewLocation(Q("BOHRUNG")));
    TKOMDB_ObjectQuery* all = QueryNode(QString());
    ASSERT_EQ(all->Count(), 1);
    // The editor on the object refuses every node change, so the refresh does not run.
    ASSERT_NE(StartMethod(CWT_BASEditor, all->GetLocationNode(kProject, 1)), nullptr);
    TReplacingSystemQueries systemQueries;
    IKolvexSystemQueries* previous = InstallKolvexSystemQueries(&systemQueries);
    // Besides the system queries this resets RefuseNodeChange. The flag is static and would
    // otherwise make editors in later tests refuse as well when an ASSERT ends this one early.
    struct Restore {
        IKolvexSystemQueries* Previous;
        ~Restore()
        {
            TKOMTestMethod::RefuseNodeChange = false;
            InstallKolvexSystemQueries(Previous);
        }
    } restore{previous};
    // Raised just before the replacement, since loading the nodes and starting the editor had to
    // work first.
    TKOMTestMethod::RefuseNodeChange = true;
    Objects()->CheckAllObjectsReplace();
    ProcessEvents();
    const IKolvexObjectQuery* query = ObjectQueryOf(all->ThePrjDefObj->Obj_TKData.get());
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->GetQueryType(), kqkqt_AllObjectsReplace);
    // No node is left pointing into the result of the query that was replaced.
    EXPECT_EQ(all->Count(), 0);
    // Once the editor no longer refuses, expanding the emptied node must load it from the new
    // query.
    TKOMTestMethod::RefuseNodeChange = false;
    Expand(*all);
    EXPECT_EQ(all->Count(), query->ObjectCount());
}

// ---------------------------------------------------------------------------------------------
// Renamed objects

class ObjectRenameTest : public KOMNodeTest {
protected:
    void SetUp() override
    {
        KOMNodeTest::SetUp();
        InstallKOMDBObjectNodes();
    }
    void TearDown() override
    {
        RemoveKOMDBObjectNodes();
        KOMNodeTest::TearDown();
    }
    // A query node below the parent whose query double (owned by the node's definition) has a
    // hit per (project, number), expanded: one object node per hit.
    TKOMDB_ObjectQuery* AddQueryNode(TKOM_Elementar& Parent, const QList<std::pair<QString, qint32>>& Hits)
    {
        auto* definition = new TPJO_PrjDefObj();
        definition->Obj_Name = Q("query");
        definition->Obj_Desc = Q("LOCQUERY");
        TKOwned<TKOMTestQuery> query = TK_Kolvex::CreateRoot<TKOMTestQuery>();
        // The hits below may belong to several projects, as in the first query of the test, which
        // mixes P00001 and P00002.
        query->DatabaseWide = true;
        for (const auto& [prjID, locID] : Hits) {
            query->AddLocation(prjID, locID, prjID + u'/' + QString::number(locID));
            query->NewNames.insert(prjID + QStringLiteral("%1???000").arg(locID, 4, 10, QChar(u'0')),
                                   Q("renamed ") + prjID + u'/' + QString::number(locID));
        }
        // The definition owns the query from here on and the local pointer is empty, so the loop
        // below fetches the hits back through the definition.
        definition->Obj_TKData.reset(query.release());
        auto* node = static_cast<TKOMDB_ObjectQuery*>(
            Parent.InsertChildNode(KOMDBChildKinds().CreateObjectQueryNode(Parent, definition, true, 90)));
        bool allowed = false;
        node->ExpandingEvent(allowed);
        if (node->Count() == 0) {
            // Without database the query does not run: its hits are added as they are.
            auto* hits = ObjectAs<TKOMTestQuery>(definition->Obj_TKData.get());
            for (qsizetype i = 0; i < hits->Result->GetObjects()->Count(); ++i)
                node->AddKOMDB_Object(hits, hits->Result->GetObjects()->Object(i), false, false);
        }
        return node;
    }
    static QStringList Captions(const TKOM_Elementar& Node)
    {
        QStringList captions;
        for (qsizetype i = 0; i < Node.Count(); ++i)
            captions.append(Node.ChildNode(i)->UserClassName());
        return captions;
    }
};

TEST_F(ObjectRenameTest, ARenamedObjectIsRenamedInEveryQueryOfItsDatabase)
{
    TKOMTestTree tree;
    TPJO_Database* database = OpenDatabase(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    TKOMTestNode* databaseNode = TKOMTestNode::Add(tree.Root(), komnk_Database, Q("NodeDB"));
    databaseNode->Database = database;
    // The hits differ from the renamed object in one part each: P00001/2 has another number,
    // P00002/1 another project. A match on just one of the two would rename too much.
    TKOMDB_ObjectQuery* first = AddQueryNode(*databaseNode, {{Q("P00001"), 1}, {Q("P00001"), 2}, {Q("P00002"), 1}});
    TKOMDB_ObjectQuery* second = AddQueryNode(*databaseNode, {{Q("P00001"), 1}});
    // A query outside the database node is left alone.
    TKOMDB_ObjectQuery* outside = AddQueryNode(tree.Root(), {{Q("P00001"), 1}});
    ASSERT_EQ(first->Count(), 3);
    ASSERT_EQ(second->Count(), 1);
    // No name is set on this object. The "renamed" captions expected below exist just in the
    // NewNames of the query doubles.
    TKOwned<TKClass_KolvexObject> changed = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // Called on a node of the second query, so the changed caption in the first one proves that
    // the renaming went up to the database node and down again into its other queries.
    static_cast<TKOMDB_Object*>(second->ChildNode(0))->ObjectNameChanged(changed.get());
    EXPECT_EQ(Captions(*first), (QStringList{Q("renamed P00001/1"), Q("P00001/2"), Q("P00002/1")}));
    EXPECT_EQ(Captions(*second), QStringList{Q("renamed P00001/1")});
    EXPECT_EQ(TKOMTestTree::Item(*first->ChildNode(0))->text(0), Q("renamed P00001/1"));
    EXPECT_EQ(Captions(*outside), QStringList{Q("P00001/1")});
    // Without a database node above nothing is renamed.
    static_cast<TKOMDB_Object*>(outside->ChildNode(0))->ObjectNameChanged(changed.get());
    EXPECT_EQ(Captions(*outside), QStringList{Q("P00001/1")});
}

} // namespace
} // namespace TKOMDB_Objects_Edit_test
