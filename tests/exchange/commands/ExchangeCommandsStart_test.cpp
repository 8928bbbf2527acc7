// The library's start step binds its commands to the program's method table, and the tree's
// nodes offer each command on the node kinds it works on and nowhere else.

#include "config/KolvexStartupSteps.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/ExchangeCommandsStart.h"
#include "manager/KolvexMethodTable.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QSet>

#include <gtest/gtest.h>

namespace ExchangeCommandsStart_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// The name has to match a section that ExchangeCommandsTest::DatabaseSections writes, otherwise
// neither the database nor its node is found.
const QString kDB = QStringLiteral("NodeDB");

// The commands of the database, project and object commands and of the project commands.
const TMethodIdent kCommands[] = {CWT_Refresh,       CWT_OpenDatabase,  CWT_CloseDatabase, CWT_ProjectOpen,
                                  CWT_ProjectClose,  CWT_ProjectCreateQUARNE, CWT_ShowABVZWeP, CWT_PrjViewProp,
                                  CWT_CreateLocFunc, CWT_LocViewProp,   CWT_SwitchToGll,   CWT_StartSchnitt,
                                  CWT_StartLageplan, CWT_ProjectCreate, CWT_ProjectDelete, CWT_ProjectCopy,
                                  CWT_ProjectCopyAll};

// Built on TKolvexUiTest and not on ExchangeCommandsTest, whose SetUp registers the commands
// itself. Here the startup step alone has to bring them in.
class ExchangeCommandsStartTest : public TKolvexUiTest {};

TEST_F(ExchangeCommandsStartTest, UserInterfaceStepBindsTheCommandsToTheTableAndStoppingRemovesThem)
{
    TKolvexMethodHandler handler(*MainWindow());
    handler.SetMethodTable(&RegisterKolvexMethodTable);
    {
        TKStartupStepsScope scope;
        RegisterExchangeCommandsStartupSteps(scope.Steps());
        // The step has to run before RegisterMethodClasses, which is what makes its commands
        // startable in this handler.
        scope.Steps().Start(kstp_UserInterface);
        handler.RegisterMethodClasses();
        for (const TMethodIdent ident : kCommands)
            EXPECT_TRUE(handler.CanStart(ident)) << int(ident);
        // The table's data count: the refresh belongs to both trees and hides by 42.
        const TK3_MethodReferenz* refresh = handler.Methods().FindMethodReferenz(CWT_Refresh);
        ASSERT_NE(refresh, nullptr);
        EXPECT_EQ(refresh->MethodTree, MTT_Both);
        EXPECT_EQ(refresh->MethodVUID, 42);
        EXPECT_EQ(refresh->MethodShowType, CWS_Function);
        EXPECT_EQ(handler.Methods().FindMethodReferenz(CWT_CreateLocFunc)->MethodVUID, 39);
        EXPECT_EQ(handler.Registration(CWT_PrjViewProp)->ShowType, CWS_Modal);
        // The converter of old databases stays without a class.
        EXPECT_FALSE(handler.CanStart(CWT_ProjectConvert));
        // Stopping is checked with a fresh round: the handler drops its classes and registers
        // again, and with the step stopped none of kCommands may come back.
        scope.Steps().Stop();
    }
    handler.UnRegisterMethodClasses();
    handler.RegisterMethodClasses();
    for (const TMethodIdent ident : kCommands)
        EXPECT_FALSE(handler.CanStart(ident)) << int(ident);
}

// ---- Offered on the node kinds

class OfferedCommandsTest : public ExchangeCommandsTest {};

// Builds one tree that holds each node kind at the same time, then selects the nodes in turn and
// compares the complete set of offered commands. A command too many fails just as a missing one
// does.
TEST_F(OfferedCommandsTest, EachNodeKindOffersItsCommandsOnly)
{
    InstallPositionDictionary();
    TPJO_Database* database = OpenDatabase(kDB);
    ASSERT_NE(database, nullptr);
    // The flag is set before the database is closed, and is read again after the node has reopened
    // it, so the expectations for the extended manager rest on a stored value.
    database->QUARNEProjectManager = true;
    CreateProject(*database, Q("P00001"), Q("Closed"));
    CreateProject(*database, Q("P00002"), Q("Open"));
    // The projects are made through the database object. It is closed again so that the node
    // starts in the closed state that the first check needs.
    database->KDO_CloseDataBase();
    TKOMDB_Database* databaseNode = DatabaseNode(kDB);
    ASSERT_NE(databaseNode, nullptr);
    // Closed database.
    Select(databaseNode);
    QSet<int> offered;
    // Works on the current selection, so Select has to come first. It asks only about the commands
    // in kCommands; one outside that list would go unnoticed. The set is cleared on each call, so
    // nothing carries over from the node before.
    const auto collect = [&] {
        offered.clear();
        for (const TMethodIdent ident : kCommands)
            if (Offers(ident))
                offered.insert(int(ident));
        return offered;
    };
    EXPECT_EQ(collect(), (QSet<int>{CWT_OpenDatabase}));
    // Expanding the node is what opens the database, and the project nodes can be looked up only
    // after that. Project P00001 is never expanded and so serves as the closed one.
    databaseNode->TreeViewUI_ExpandNode(false);
    ProcessEvents();
    ASSERT_TRUE(databaseNode->IsOpen());
    ASSERT_TRUE(databaseNode->GetPPJO_Database()->QUARNEProjectManager);
    TKOMDB_Project* closed = ProjectNode(*databaseNode, Q("P00001"));
    TKOMDB_Project* open = ProjectNode(*databaseNode, Q("P00002"));
    ASSERT_TRUE(closed && open);
    open->TreeViewUI_ExpandNode(false);
    ProcessEvents();
    ASSERT_NE(open->GetProjekt(), nullptr);
    // The object is added to the project behind the tree's back, so the node is refreshed before
    // its children are searched.
    open->GetProjekt()->OBJECT_AddNew(Q("BOHRUNG"));
    open->Refresh(true, false);
    ProcessEvents();
    TKOM_Elementar* objects = ChildOfKind(*open, komnk_Objects);
    ASSERT_NE(objects, nullptr);
    objects->TreeViewUI_ExpandNode(false);
    ProcessEvents();
    auto* all = ObjectAs<TKOMDB_ObjectQuery>(ChildByCaption(*objects, MessageText(2316)));
    ASSERT_NE(all, nullptr);
    TKOMDB_ObjectQuery* typed = nullptr;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        auto* query = ObjectAs<TKOMDB_ObjectQuery>(objects->ChildNode(i));
        // A query node that carries a non-empty type description is one for a single type. Nodes
        // without a needed query, or with an empty description, are passed over.
        if (query && query->ObjectQueryNeeded() && !query->ObjectQueryNeeded()->GetLocDesc().isEmpty())
            typed = query;
    }
    ASSERT_NE(typed, nullptr);
    all->TreeViewUI_ExpandNode(false);
    ProcessEvents();
    // Number 1 is the object added above, the first in the new project P00002.
    TKOMDB_Object* object = all->GetLocationNode(Q("P00002"), 1);
    ASSERT_NE(object, nullptr);
    TKOM_Elementar* mesPoints = ChildOfKind(*open, komnk_MesPoints);
    ASSERT_NE(mesPoints, nullptr);

    // The rows hold plain node pointers, so the table is filled after the last refresh and
    // expansion. Only the selection changes while it is walked.
    const struct {
        const char* Kind;
        TK_Kolvex* Node;
        QSet<int> Offered;
    } rows[] = {
        // The extended project manager: its own project form in place of the plain one.
        {"open database", databaseNode, {CWT_CloseDatabase, CWT_ProjectCreateQUARNE, CWT_ProjectCopyAll}},
        {"closed project", closed,
         {CWT_ProjectOpen, CWT_Refresh, CWT_PrjViewProp, CWT_ProjectCopy, CWT_ProjectDelete}},
        {"open project", open,
         {CWT_ProjectClose, CWT_ProjectCreateQUARNE, CWT_Refresh, CWT_PrjViewProp, CWT_ProjectCopy,
          CWT_ProjectDelete}},
        {"objects", objects, {CWT_Refresh}},
        {"query of all objects", all, {CWT_Refresh, CWT_StartSchnitt, CWT_StartLageplan}},
        {"query of one type", typed, {CWT_Refresh, CWT_StartSchnitt, CWT_StartLageplan, CWT_CreateLocFunc}},
        {"object", object, {CWT_Refresh, CWT_LocViewProp}},
        {"measurement points", mesPoints, {CWT_Refresh}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Kind);
        Select(row.Node);
        EXPECT_EQ(collect(), row.Offered);
    }
}

} // namespace
} // namespace ExchangeCommandsStart_test
