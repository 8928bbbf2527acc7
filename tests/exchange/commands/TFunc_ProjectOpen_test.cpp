// The command functions of project, object and query nodes on the main window: opening and
// closing a project, a new object of the query's type with the object data editor on it, the
// layout overview, section and site plan of the graphics window, and the customer's PDF through
// the document opener; what each leaves to the main window.

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "documents/ADCDocumentOpener.h"
#include "exchange/commands/ExchangeCommandsStart.h"
#include "exchange/commands/TFunc_ProjectOpen.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_TableDescription.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

namespace TFunc_ProjectOpen_test {
namespace {

// Decodes the literal as UTF-8 at run time, so a test can join it with + or hand it to any QString
// parameter.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

const QString kDB = QStringLiteral("NodeDB");

QStringList& Log()
{
    static QStringList log;
    return log;
}

// The graphics window as the commands drive it, recording what it is told.
class TStandInGraphics : public TKOMTestMethod, public IKolvexGraphicsWindow {
    Q_OBJECT
public:
    using TKOMTestMethod::TKOMTestMethod;
    void DoGeoProfil() override { Log().append(Q("section")); }
    void DoLageplan() override { Log().append(Q("site plan")); }
    // Calls with an empty body leave no entry, so a test that compares the whole log does not
    // notice them.
    void MsgFromPalette(qint32, qintptr) override {}
    void ChangeZOZAVADSign() override {}
    void QuickView_DetailViewNeeded() override {}
    void LoadFile(const QString&) override {}
    void SetLoadOnStartFile(const QString&) override {}
    // The value goes into the text, so a comparison tells switching the overview off at start from
    // switching it on.
    void SetStartWithQV(bool Value) override { Log().append(Value ? Q("qv start on") : Q("qv start off")); }
    void QuickView_Off() override { Log().append(Q("qv off")); }
    void QuickView_On() override { Log().append(Q("qv on")); }
    void COM_OpenGraphicFile(const QString&) override {}
    void QuickView_COMLayoutNeeded(const QString&) override {}
};

// Runs the commands on the real main window with a database behind it. The helpers build on each
// other: AlphaNode makes the project, AlphaObjects opens it and adds a borehole, and QueryOfType
// picks the query node that a test then selects.
class ProjectCommandsTest : public ExchangeCommandsTest {
protected:
    void SetUp() override
    {
        ExchangeCommandsTest::SetUp();
        Log().clear();
    }
    void TearDown() override
    {
        // The PDF test installs an opener that captures a local list by reference. It has to go
        // before a later call could write to a list that no longer exists.
        SetADCOpenProc({});
        Log().clear();
        ExchangeCommandsTest::TearDown();
    }
    // NodeDB with the project P00001 "Alpha", its node listed (closed).
    TKOMDB_Project* AlphaNode()
    {
        // With the database node already open, the project is looked up and not created a second
        // time, so the helper can be called again within one test.
        if (TKOMDB_Database* node = DatabaseNode(kDB); node && node->IsOpen())
            return ProjectNode(*node, Q("P00001"));
        TPJO_Database* database = OpenDatabase(kDB);
        if (!database)
            return nullptr;
        CreateProject(*database, Q("P00001"), Q("Alpha"));
        // The project is written through a database object opened just for this, which is closed
        // again before the tree opens the same database through its node.
        database->KDO_CloseDataBase();
        TKOMDB_Database* node = OpenDatabaseNode(kDB);
        return node ? ProjectNode(*node, Q("P00001")) : nullptr;
    }
    // The objects node of Alpha, opened, with a borehole in the project so that its type has a
    // query of its own.
    TKOM_Elementar* AlphaObjects()
    {
        TKOMDB_Project* project = AlphaNode();
        if (!project)
            return nullptr;
        // A closed project has no children, so the objects node can be found only after this step.
        project->TreeViewUI_ExpandNode(false);
        ProcessEvents();
        TKClass_DatabaseProject* loaded = project->GetProjekt();
        if (!loaded)
            return nullptr;
        loaded->OBJECT_AddNew(Q("BOHRUNG"));
        // The borehole was added to the loaded project and not through the tree, so the tree has
        // to be refreshed. The objects node is looked up only afterwards, because a pointer taken
        // earlier might not survive the refresh.
        project->Refresh(true, false);
        ProcessEvents();
        TKOM_Elementar* objects = ChildOfKind(*project, komnk_Objects);
        if (objects) {
            objects->TreeViewUI_ExpandNode(false);
            ProcessEvents();
        }
        return objects;
    }
    // The query child of the objects node whose query names the type (empty: the query of all
    // objects).
    static TKOMDB_ObjectQuery* QueryOfType(TKOM_Elementar& Objects, const QString& Type)
    {
        // Children of another kind, or without a query, are passed over and the first match wins.
        // An empty Type matches only a query whose own type is empty, since a null and an empty
        // QString compare as equal.
        for (qsizetype i = 0; i < Objects.Count(); ++i) {
            auto* node = ObjectAs<TKOMDB_ObjectQuery>(Objects.ChildNode(i));
            const IKolvexObjectQuery* query = node ? node->ObjectQueryNeeded() : nullptr;
            if (query && query->GetLocDesc().compare(Type, Qt::CaseInsensitive) == 0)
                return node;
        }
        return nullptr;
    }
    void RegisterGraphics()
    {
        // Only the class is registered here. The window itself comes into being when a command
        // first starts it, which lets a test check the state before that.
        Window->MethodHandler().AddMethod(CWT_GrfMain, MethodClassOf<TStandInGraphics>(), CWS_NoModal, MTT_DB, -1, 0,
                                          0);
    }
};

TEST_F(ProjectCommandsTest, ProjectIsOpenedAndClosedFromItsMethodList)
{
    TKOMDB_Project* project = AlphaNode();
    ASSERT_NE(project, nullptr);
    Select(project);
    EXPECT_FALSE(project->IsOpen());
    EXPECT_FALSE(Offers(CWT_ProjectClose));
    ASSERT_TRUE(StartFromList(MessageText(2319)));
    EXPECT_TRUE(project->IsOpen());
    EXPECT_NE(ChildOfKind(*project, komnk_Objects), nullptr);
    EXPECT_TRUE(project->TreeViewUI_NodeIsExpanded());
    EXPECT_FALSE(Offers(CWT_ProjectOpen));
    ASSERT_TRUE(StartFromList(MessageText(2320)));
    EXPECT_FALSE(project->IsOpen());
    // Closing also drops the child nodes, so pointers to them must not be kept across it.
    EXPECT_EQ(project->Count(), 0);
    EXPECT_TRUE(Offers(CWT_ProjectOpen));
}

TEST_F(ProjectCommandsTest, NewObjectOfTheQueryTypeIsSelectedAndOpensTheObjectDataEditor)
{
    // A plain test form takes the place of the object data editor; the test needs only to find it
    // and ask which node it was started on.
    Window->MethodHandler().AddMethod(CWT_BASEditor, MethodClassOf<TKOMTestMethod>(), CWS_NoModal, MTT_Both, -1, 0, 0);
    TKOM_Elementar* objects = AlphaObjects();
    ASSERT_NE(objects, nullptr);
    // The query of all objects names no type: the function is not offered there.
    TKOMDB_ObjectQuery* all = QueryOfType(*objects, QString());
    ASSERT_NE(all, nullptr);
    Select(all);
    EXPECT_FALSE(Offers(CWT_CreateLocFunc));
    TKOMDB_ObjectQuery* boreholes = QueryOfType(*objects, Q("BOHRUNG"));
    ASSERT_NE(boreholes, nullptr);
    Select(boreholes);
    ASSERT_TRUE(Offers(CWT_CreateLocFunc));
    ASSERT_TRUE(StartFromList(MessageText(2318)));
    // The node may have been made anew by the refresh.
    TKOMDB_ObjectQuery* after = QueryOfType(*objects, Q("BOHRUNG"));
    ASSERT_NE(after, nullptr);
    // The borehole made before and the new one.
    EXPECT_EQ(after->Count(), 2);
    // AlphaObjects made borehole 1, so the one created by the command is number 2 of the project.
    const TKOMDB_Object* created = after->GetLocationNode(Q("P00001"), 2);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(const_cast<TKOMDB_Object*>(created)->TreeViewUI_NodeIsSelected());
    TKolvexMethodForm* editor = Window->FindMethodForm(CWT_BASEditor);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->KOMClass(), created);
    const QString registry = Table(kDB, Q("LOC_LOCREG"));
    // Reads the table itself, so that the stored type is checked independently of what the tree
    // shows.
    EXPECT_EQ(Scalar(kDB, Q("SELECT LOCTYPE FROM ") + registry + Q(" WHERE PRJ_ID = ? AND LOCID = 2"), {Q("P00001")})
                  .toString(),
              Q("BOHRUNG"));
    // The object data editor has the focus now: the function leaves the tree's focus alone
    // (no command 3), which it would keep only when nothing was created.
    auto* form = TKolvexMethodForm::CreateMethodForm(MethodClassOf<TFunc_LocationCreate>(), Window, nullptr);
    form->MShowType = CWS_Function;
    ASSERT_TRUE(form->TreeViewChange(after));
    // Starts as true so that the false expected below can come only from ExecuteModalOK.
    bool treeFocus = true;
    form->ExecuteModalOK(treeFocus);
    EXPECT_FALSE(treeFocus);
    form->Free();
    // Three rows: the borehole from AlphaObjects, the one started from the list, and the one from
    // the direct call above.
    EXPECT_EQ(Scalar(kDB, Q("SELECT COUNT(*) FROM ") + registry + Q(" WHERE PRJ_ID = 'P00001'")).toInt(), 3);
}

TEST_F(ProjectCommandsTest, LayoutOverviewOnlyWhileTheGraphicsWindowIsOpenAndSectionAndSitePlanStartIt)
{
    RegisterGraphics();
    TKOM_Elementar* objects = AlphaObjects();
    ASSERT_NE(objects, nullptr);
    TKOMDB_ObjectQuery* all = QueryOfType(*objects, QString());
    ASSERT_NE(all, nullptr);
    Select(all);
    EXPECT_FALSE(Offers(CWT_SwitchToGll));
    // Started all the same (by command 2, say): nothing happens.
    StartMethod(CWT_SwitchToGll, all);
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_EQ(Window->FindMethodForm(CWT_GrfMain), nullptr);

    // A section from the query node starts the graphics window without its overview.
    Select(all);
    ASSERT_TRUE(StartFromList(MessageText(2382)));
    // The order counts: the overview is switched off for the start before the section is asked
    // for. The site plan below finds the window already open, and its log holds the one entry
    // only.
    EXPECT_EQ(Log(), (QStringList{Q("qv start off"), Q("section")}));
    ASSERT_NE(Window->FindMethodForm(CWT_GrfMain), nullptr);
    Log().clear();
    Select(all);
    ASSERT_TRUE(StartFromList(MessageText(2397)));
    EXPECT_EQ(Log(), QStringList{Q("site plan")});

    // With the window open the node offers the overview in its place.
    Log().clear();
    // Selected again after the window has opened, so that the offer is read for the new state.
    Select(all);
    ASSERT_TRUE(Offers(CWT_SwitchToGll));
    EXPECT_FALSE(Offers(CWT_GrfMain));
    ASSERT_TRUE(StartFromList(MessageText(3606)));
    EXPECT_EQ(Log(), QStringList{Q("qv on")});
}

TEST_F(ProjectCommandsTest, CustomerPDFGoesToTheDocumentOpenerAndAMissingFileRaises)
{
    QStringList opened;
    // Takes the place of the real opener, so no viewer is started; the suffix keeps whether the
    // target was passed as a link or as a file.
    SetADCOpenProc([&opened](const QString& Target, bool IsLink) {
        opened.append(Target + (IsLink ? Q(" link") : Q(" file")));
    });
    const QString syslib = ProgramConfig()->ConfigSystem()->SyslibFolder();
    const QString file = QDir(syslib).filePath(Q("abvzwep.pdf"));
    {
        QFile pdf(file);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n%%EOF\n");
    }
    TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
    ASSERT_NE(types, nullptr);
    // The table comes first because the type names it as its own. The option is a bit position,
    // hence the shift to make the mask.
    AddTable(*types, Q("AB_HEAD"), 1, 1u << TKClass_TableDescription::OptMainTab, Q("AB"));
    AddType(*types, Q("ABDBSEP3"), {Q("AB_HEAD")});
    types->CheckObjectTypeStructures();
    TKOMDB_Project* project = AlphaNode();
    ASSERT_NE(project, nullptr);
    Select(project);
    ASSERT_TRUE(StartFromList(MessageText(9001)));
    EXPECT_EQ(opened, QStringList{QFileInfo(file).absoluteFilePath() + Q(" file")});

    ASSERT_TRUE(QFile::remove(file));
    opened.clear();
    try {
        // Started directly on the window, so that the exception comes back to this try block,
        // where its number and text can be checked.
        Window->ShowKolvexMethod(CWT_ShowABVZWeP, -1, nullptr, {}, project, ewpt_Ignore, {});
        ADD_FAILURE() << "a missing file must raise";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 3692);
        EXPECT_TRUE(e.Message().contains(Q("ABVZWEP.PDF"), Qt::CaseInsensitive)) << e.what();
    }
    EXPECT_TRUE(opened.isEmpty());
}

// ---- The command protocol against a recording main window

class ProjectCommandsProtocolTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        RegisterExchangeCommandsMethods(MainWindow()->MethodHandler());
        Log().clear();
    }
    void TearDown() override
    {
        // The forms were started on nodes of the test tree, so they are closed and pending events
        // handled before the tree is freed.
        MainWindow()->Methods().CloseAllKolvexMethods();
        ProcessEvents();
        FTree.reset();
        Log().clear();
        TKolvexUiTest::TearDown();
    }
    TKOMTestTree& Tree()
    {
        // Made on first use, which is after the base class has finished its SetUp.
        if (!FTree)
            FTree = std::make_unique<TKOMTestTree>();
        return *FTree;
    }
    QList<TKolvexMainWindowStub::TCommand> Start(TMethodIdent Ident, TK_Kolvex* Node)
    {
        // Events left from earlier steps are handled before the list is cleared, so they are not
        // counted for this command. The second round lets commands that were posted arrive before
        // the list is read.
        ProcessEvents();
        MainWindow()->ClearCommands();
        MainWindow()->ShowKolvexMethod(Ident, -1, nullptr, {}, Node, ewpt_Ignore, {});
        ProcessEvents();
        return MainWindow()->Commands();
    }

private:
    std::unique_ptr<TKOMTestTree> FTree;
};

using TCommands = QList<TKolvexMainWindowStub::TCommand>;

TEST_F(ProjectCommandsProtocolTest, SectionAndSitePlanPostTheirCommandWithoutTheMethodList)
{
    TKOMTestNode* query = TKOMTestNode::AddQuery(Tree().Root(), komnk_ObjectQuery, Q("query"));
    TKOMTestNode* object = TKOMTestNode::Add(Tree().Root(), komnk_Object, Q("object"));
    // The whole list is compared, so command 11 must be the only one; a further command to show
    // the method list would fail here.
    EXPECT_EQ(Start(CWT_StartSchnitt, query), (TCommands{{11, 0}}));
    EXPECT_EQ(Start(CWT_StartLageplan, query), (TCommands{{12, 0}}));
    // Only on query nodes.
    EXPECT_EQ(Start(CWT_StartSchnitt, object), TCommands{});
    EXPECT_EQ(Start(CWT_StartLageplan, object), TCommands{});
}

TEST_F(ProjectCommandsProtocolTest, LayoutOverviewDoesNothingWithoutTheGraphicsWindowAndNeverShowsTheList)
{
    TKOMTestNode* object = TKOMTestNode::Add(Tree().Root(), komnk_Object, Q("object"));
    EXPECT_EQ(Start(CWT_SwitchToGll, object), TCommands{});
    EXPECT_TRUE(Log().isEmpty());
    MainWindow()->MethodHandler().RegisterMethod(CWT_GrfMain,
                                                 {MethodClassOf<TStandInGraphics>(), CWS_NoModal, MPS_All});
    MainWindow()->ShowKolvexMethod(CWT_GrfMain, -1, nullptr, {}, object, ewpt_Ignore, {});
    // Drops whatever opening the window has logged, so that the loop sees only its own entries.
    Log().clear();
    for (const TKOMNodeKind kind : {komnk_Object, komnk_MesPoint, komnk_ObjectQuery, komnk_MesQuery}) {
        TKOMTestNode* node = TKOMTestNode::Add(Tree().Root(), kind, Q("node"));
        const TCommands commands = Start(CWT_SwitchToGll, node);
        // Only command 3 is ruled out here; other commands may be posted.
        EXPECT_FALSE(commands.contains(TKolvexMainWindowStub::TCommand{3, 0})) << int(kind);
        EXPECT_EQ(Log(), QStringList{Q("qv on")}) << int(kind);
        // Without this the next kind would find two entries and fail the comparison.
        Log().clear();
    }
    TKOMTestNode* project = TKOMTestNode::Add(Tree().Root(), komnk_Project, Q("project"));
    // The window is still open, so the empty log comes from the node kind: a project node does not
    // switch the overview on.
    Start(CWT_SwitchToGll, project);
    EXPECT_TRUE(Log().isEmpty());
}

} // namespace
} // namespace TFunc_ProjectOpen_test

#include "TFunc_ProjectOpen_test.moc"
