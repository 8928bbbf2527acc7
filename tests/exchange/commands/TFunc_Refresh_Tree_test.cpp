// The database commands: opening and closing the database of a node from its method list, the
// refresh of the context menu, and what each command function leaves to the main window
// (command 3, command 61 sent after a close, also when a document window refused it).

#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/ExchangeCommandsStart.h"
#include "exchange/commands/TFunc_Refresh_Tree.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethods.h"

#include <gtest/gtest.h>

namespace TFunc_Refresh_Tree_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

const QString kDB = QStringLiteral("NodeDB");

// A document window that keeps its database open.
class TRefusingDocumentMethod : public TKOMTestMethod {
    Q_OBJECT
public:
    using TKOMTestMethod::TKOMTestMethod;
    bool ADCCanDatabaseClose(TKOMDB_Database*) override { return false; }
};

using DatabaseCommandsTest = ExchangeCommandsTest;

TEST_F(DatabaseCommandsTest, ClosedDatabaseOffersOpeningWhichListsItsProjectsThenClosing)
{
    TPJO_Database* database = OpenDatabase(kDB);
    ASSERT_NE(database, nullptr);
    CreateProject(*database, Q("P00001"), Q("Alpha"));
    CreateProject(*database, Q("P00002"), Q("Beta"));
    database->KDO_CloseDataBase();

    TKOMDB_Database* node = DatabaseNode(kDB);
    ASSERT_NE(node, nullptr);
    Select(node);
    EXPECT_TRUE(MethodCaptions().contains(MessageText(2325)));
    EXPECT_FALSE(Offers(CWT_CloseDatabase));
    ASSERT_TRUE(StartFromList(Q("Open database")));
    EXPECT_TRUE(node->IsOpen());
    EXPECT_NE(ProjectNode(*node, Q("P00001")), nullptr);
    EXPECT_NE(ProjectNode(*node, Q("P00002")), nullptr);
    EXPECT_TRUE(node->TreeViewUI_NodeIsExpanded());
    // The method list follows the open database.
    EXPECT_TRUE(MethodCaptions().contains(Q("Close database")));
    EXPECT_FALSE(Offers(CWT_OpenDatabase));

    ASSERT_TRUE(StartFromList(Q("Close database")));
    EXPECT_FALSE(node->IsOpen());
    EXPECT_EQ(node->Count(), 0);
    EXPECT_TRUE(MethodCaptions().contains(Q("Open database")));
}

TEST_F(DatabaseCommandsTest, ClosingRefusedByADocumentWindowKeepsTheDatabaseOpen)
{
    Window->MethodHandler().AddMethod(CWT_ADCManager, MethodClassOf<TRefusingDocumentMethod>(), CWS_NoModal, MTT_DB,
                                      -1, 0, 0);
    TKOMDB_Database* node = OpenDatabaseNode(kDB);
    ASSERT_NE(node, nullptr);
    StartMethod(CWT_ADCManager, node);
    ASSERT_NE(Window->FindMethodForm(CWT_ADCManager), nullptr);
    Select(node);
    ASSERT_TRUE(StartFromList(Q("Close database")));
    EXPECT_TRUE(node->IsOpen());
}

TEST_F(DatabaseCommandsTest, RefreshOfTheContextMenuLoadsTheNodeAgainExpanded)
{
    TPJO_Database* database = OpenDatabase(kDB);
    ASSERT_NE(database, nullptr);
    CreateProject(*database, Q("P00001"), Q("Alpha"));
    database->KDO_CloseDataBase();
    TKOMDB_Database* databaseNode = OpenDatabaseNode(kDB);
    ASSERT_NE(databaseNode, nullptr);
    TKOMDB_Project* project = ProjectNode(*databaseNode, Q("P00001"));
    ASSERT_NE(project, nullptr);
    // A collapsed project node that was never opened: refreshing opens and expands it.
    Select(project);
    EXPECT_FALSE(project->IsOpen());
    ASSERT_TRUE(StartFromPopup(Q("Refresh")));
    EXPECT_TRUE(project->IsOpen());
    EXPECT_TRUE(project->TreeViewUI_NodeIsExpanded());
    TKOM_Elementar* objects = ChildOfKind(*project, komnk_Objects);
    ASSERT_NE(objects, nullptr);
    const quint64 before = objects->NodeSerial();
    // Again: the children are made anew.
    Select(project);
    ASSERT_TRUE(StartFromPopup(Q("Refresh")));
    objects = ChildOfKind(*project, komnk_Objects);
    ASSERT_NE(objects, nullptr);
    EXPECT_NE(objects->NodeSerial(), before);
    EXPECT_TRUE(project->TreeViewUI_NodeIsExpanded());
}

// ---- The command protocol against a recording main window

class DatabaseCommandsProtocolTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        RegisterExchangeCommandsMethods(MainWindow()->MethodHandler());
    }
    void TearDown() override
    {
        MainWindow()->Methods().CloseAllKolvexMethods();
        FTree.reset();
        TKolvexUiTest::TearDown();
    }
    TKOMTestTree& Tree()
    {
        if (!FTree)
            FTree = std::make_unique<TKOMTestTree>();
        return *FTree;
    }
    template <class T>
    T* AddNode()
    {
        TKOwned<T> node = TK_Kolvex::CreateChild<T>(&Tree().Root());
        return static_cast<T*>(Tree().Root().InsertChildNode(TKOwned<TKOM_Elementar>(node.release())));
    }
    // Starts the method on the node; the commands the main window got before the posted ones
    // arrive, and all of them afterwards.
    QList<TKolvexMainWindowStub::TCommand> Start(TMethodIdent Ident, TK_Kolvex* Node,
                                                 QList<TKolvexMainWindowStub::TCommand>* Sent = nullptr)
    {
        MainWindow()->ClearCommands();
        MainWindow()->ShowKolvexMethod(Ident, -1, nullptr, {}, Node, ewpt_Ignore, {});
        if (Sent)
            *Sent = MainWindow()->Commands();
        ProcessEvents();
        return MainWindow()->Commands();
    }

private:
    std::unique_ptr<TKOMTestTree> FTree;
};

using TCommands = QList<TKolvexMainWindowStub::TCommand>;

TEST_F(DatabaseCommandsProtocolTest, FunctionsShowTheMethodListAfterwardsAndCloseSendsSixtyOne)
{
    TKOMTestNode* other = TKOMTestNode::Add(Tree().Root(), komnk_Other, Q("other"));
    auto* database = AddNode<TKOMDB_Database>();
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(Start(CWT_Refresh, other), (TCommands{{3, 0}}));
    EXPECT_EQ(other->Calls, (QStringList{Q("before"), Q("after")}));
    EXPECT_EQ(Start(CWT_OpenDatabase, database), (TCommands{{3, 0}}));
    // Not on another node kind.
    EXPECT_EQ(Start(CWT_OpenDatabase, other), TCommands{});
    EXPECT_EQ(Start(CWT_CloseDatabase, other), TCommands{});
    // 61 is sent: the main window has it before the function returns, 3 is posted.
    TCommands sent;
    EXPECT_EQ(Start(CWT_CloseDatabase, database, &sent), (TCommands{{61, 0}, {3, 0}}));
    EXPECT_EQ(sent, (TCommands{{61, 0}}));
}

TEST_F(DatabaseCommandsProtocolTest, CloseRefusedByADocumentWindowStillSendsSixtyOne)
{
    MainWindow()->MethodHandler().RegisterMethod(CWT_ADCManager,
                                                 {MethodClassOf<TRefusingDocumentMethod>(), CWS_NoModal, MPS_None});
    auto* database = AddNode<TKOMDB_Database>();
    ASSERT_NE(database, nullptr);
    TKOMTestNode* child = TKOMTestNode::Add(*database, komnk_Other, Q("child"));
    ASSERT_NE(child, nullptr);
    MainWindow()->ShowKolvexMethod(CWT_ADCManager, -1, nullptr, {}, database, ewpt_Ignore, {});
    ProcessEvents();
    ASSERT_NE(MainWindow()->FindMethodForm(CWT_ADCManager), nullptr);
    TCommands sent;
    EXPECT_EQ(Start(CWT_CloseDatabase, database, &sent), (TCommands{{61, 0}, {3, 0}}));
    EXPECT_EQ(sent, (TCommands{{61, 0}}));
    // The refusal kept the node's children.
    EXPECT_EQ(database->Count(), 1);
}

} // namespace
} // namespace TFunc_Refresh_Tree_test

#include "TFunc_Refresh_Tree_test.moc"
