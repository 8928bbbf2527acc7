/*
 * Drives the graphics window through its public calls, posted commands, keys and mouse clicks, and
 * checks its pages, caption, status panels and files. Most tests get the window from the fixture's
 * Start(), put documents into it with LoadFile, and then compare GRFPages, the tab widget and the
 * active surface, which have to agree with each other. Posted commands and notifications take
 * effect in the event loop, so ProcessEvents() comes between an action and the check of its
 * result. Modal dialogs are answered by a driver that must be told the answers before the call
 * that opens them. What was saved is checked by reading the file into a second document, not by
 * looking at the one on screen.
 */
#include "graphics/window/frames/GRFMain.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "db/project/TK_ProjectParams.h"
#include "core/collections/KolvexRegistry.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/window/frames/GraphicsWindowFrames.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/window/frames/Grform.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

namespace GRFMain_test {
namespace {

// An object node of a project and location that counts how often a frame asks for its project.
class TGrfJoinNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TGrfJoinNode, TKOM_Elementar)
public:
    // Kind and LocID are plain fields, so a test can turn the same node into another case while
    // the window still holds it.
    TKOMNodeKind Kind = komnk_Object;
    TKOMNodeKind GetKOMNodeKind() const override { return Kind; }
    TKClass_ProjectParams* GraphicDataNodeProjectParams() const override { return Params.get(); }
    qint32 GraphicDataNodeLocationID() const override { return LocID; }
    TKClass_DatabaseProject* GraphicDataNodeProject() const override
    {
        // The getter is const, which is why the counter is mutable. The null project is enough
        // here, because the test counts the questions and needs no answer.
        ++ProjectAsks;
        return nullptr;
    }
    TKOwned<TKClass_ProjectParams> Params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    qint32 LocID = 0;
    mutable int ProjectAsks = 0;

protected:
    TGrfJoinNode() = default;
};

// Walks the binding through its whole life: absent, registered by the startup step, used by a
// command, reused by automation, and gone after the stop.
TEST_F(GraphicsMainWindowTest, TheStartStepBindsTheWindowToItsMethodAndEveryCallerGetsTheOneWindow)
{
    EXPECT_FALSE(Main->MethodHandler().CanStart(CWT_GrfMain));
    TKStartupSteps steps;
    RegisterGraphicsWindowStartupSteps(steps);
    // The step has to run before RegisterMethodClasses(), as the next lines expect CanStart to
    // turn true only after both.
    steps.Start(kstp_UserInterface);
    Main->MethodHandler().RegisterMethodClasses();
    ASSERT_TRUE(Main->MethodHandler().CanStart(CWT_GrfMain));

    // The node is selected before the command is posted, because the started window is expected to
    // take it as its KOMClass.
    Main->SelectedNode = Node.get();
    PostMainWindowCommand(kmc_StartMethod, CWT_GrfMain);
    ProcessEvents();
    auto* window = qobject_cast<TGRF_MAIN*>(Main->Methods().FindMethodForm(CWT_GrfMain));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->KOMClass(), Node.get());
    EXPECT_EQ(window->GRFPages.Count(), 1) << "one empty page";
    EXPECT_EQ(window->PageCt->count(), 1);
    EXPECT_EQ(window->ActiveSurface()->MsgWinHandle(), window);
    EXPECT_EQ(window->windowTitle(), MessageText(3606));

    // The cast gives the interface part of the window, so the comparison is between two pointers
    // of the same interface type.
    EXPECT_EQ(Main->MethodHandler().GraphicMethodNeeded(), static_cast<IKolvexGraphicsWindow*>(window));
    EXPECT_TRUE(Main->MethodHandler().InternalExecuteMethodParams(2, QString()));
    ProcessEvents();
    EXPECT_EQ(Main->Methods().FindMethodForm(CWT_GrfMain), window) << "automation reuses the running window";

    Main->Methods().CloseKolvexMethod(CWT_GrfMain);
    ProcessEvents();
    Main->MethodHandler().UnRegisterMethodClasses();
    steps.Stop();
    // Registering once more after Stop() is the point of this check: CanStart would be false after
    // the unregistering alone, so only a new registration shows that the step itself took its
    // binding back.
    Main->MethodHandler().RegisterMethodClasses();
    EXPECT_FALSE(Main->MethodHandler().CanStart(CWT_GrfMain)) << "the stop removes the binding";
}

// Registers the window's methods directly, without startup steps, and lets GraphicMethodNeeded()
// create the window because none is running yet.
TEST_F(GraphicsMainWindowTest, GraphicMethodNeededStartsTheWindowInGraphicModeWithTheFileToOpen)
{
    RegisterGraphicsWindowMethods(Main->MethodHandler());
    const QString file = Document(QStringLiteral("site.kgf"), QStringLiteral("Site A"));
    IKolvexGraphicsWindow* graphics = Main->MethodHandler().GraphicMethodNeeded();
    // The caller gets just the interface. The cast back to the concrete window is needed to read
    // its pages and caption.
    auto* window = dynamic_cast<TGRF_MAIN*>(graphics);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->StartWithQV);
    graphics->LoadFile(file);
    ProcessEvents();
    EXPECT_EQ(window->GRFPages.Count(), 2) << "the file opens on a page of its own beside the empty one";
    EXPECT_EQ(window->ActiveSurface()->GetGraphicDescription(), QStringLiteral("Site A"));
    // The caption is two blanks, the description, four blanks and the full file name in
    // parentheses.
    EXPECT_EQ(window->CaptionPanel->Caption(), QStringLiteral("  Site A    (") + file + QStringLiteral(")"));
}

TEST_F(GraphicsMainWindowTest, OpeningAShownFileOnlyActivatesItsTabAndLeavesTheHistory)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    const QString first = Document(QStringLiteral("first.kgf"));
    const QString second = Document(QStringLiteral("second.kgf"));
    // With false as the first flag the file gets a page of its own, so the empty start page stays
    // at index 0 and the two files follow at 1 and 2.
    window->LoadFile(first, false, false, false);
    window->LoadFile(second, false, false, false);
    EXPECT_EQ(TabTexts(*window), (QStringList{window->GRFPages.Page(0)->GetShortName(), QStringLiteral("first.kgf"), QStringLiteral("second.kgf")}));
    ASSERT_NE(ProgramConfig(), nullptr);
    // Taken after both loads, so any entry added or moved by the third call would show up as a
    // difference.
    const TStringList history = ProgramConfig()->GraphicHistoryList;
    TKClass_Graphic* loaded = window->GRFPages.Page(1)->GRFWin->GGraphic();

    // The same file by another spelling of its path.
    window->LoadFile(Folder.path() + QStringLiteral("/./first.kgf"), false, false, false);
    // The second file was opened last and its page was active, so index 1 proves that the call
    // switched back to the first file's tab.
    EXPECT_EQ(window->ActivePageIndex(), 1);
    EXPECT_EQ(window->GRFPages.Count(), 3);
    EXPECT_EQ(window->GRFPages.Page(1)->GRFWin->GGraphic(), loaded) << "nothing is reloaded";
    EXPECT_EQ(ProgramConfig()->GraphicHistoryList, history);
}

TEST_F(GraphicsMainWindowTest, ABrokenFileLeavesNoPageAndStaysOutOfTheHistory)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    const QString broken = Folder.filePath(QStringLiteral("broken.kgf"));
    {
        // The inner block ends the life of the QFile, which closes it and puts the bytes on disk
        // before the window tries to read them.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a graphic");
    }
    ASSERT_NE(ProgramConfig(), nullptr);
    const TStringList history = ProgramConfig()->GraphicHistoryList;
    // The error has to reach the caller, and the window must by then be back in its former state:
    // one page, one tab, no file name on the surface and the same history.
    EXPECT_THROW(window->LoadFile(broken, false, false, true), EKolvexError);
    EXPECT_EQ(window->GRFPages.Count(), 1);
    EXPECT_EQ(window->PageCt->count(), 1);
    EXPECT_TRUE(window->ActiveSurface()->GetGraphicFullFileName().isEmpty());
    EXPECT_EQ(ProgramConfig()->GraphicHistoryList, history);
}

TEST_F(GraphicsMainWindowTest, ClosingPagesKeepsOnePageAndActivatesTheOneBefore)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    // The only page gives way to a new empty one.
    TGRF_Page* only = window->ActivePage();
    // The window never stays without a page. Removing the last one creates an empty replacement
    // whose surface is again connected to this window, as the checks below show.
    window->RemoveActGraphicPage();
    EXPECT_EQ(window->GRFPages.Count(), 1);
    EXPECT_NE(window->ActivePage(), only);
    EXPECT_EQ(window->ActiveSurface()->MsgWinHandle(), window);

    // True as the first flag loads into the active page instead of adding one, so a.kgf takes the
    // place of the empty page and the tabs are just a, b and c.
    window->LoadFile(Document(QStringLiteral("a.kgf")), true, false, false);
    window->LoadFile(Document(QStringLiteral("b.kgf")), false, false, false);
    window->LoadFile(Document(QStringLiteral("c.kgf")), false, false, false);
    ASSERT_EQ(TabTexts(*window), (QStringList{QStringLiteral("a.kgf"), QStringLiteral("b.kgf"), QStringLiteral("c.kgf")}));
    // Closing page 2 of a, b, c leaves a, b with index 1 active. Closing page 0 of a, b then moves
    // b from index 1 to 0, and it becomes active there.
    window->PageCt->setCurrentIndex(2);
    window->RemoveActGraphicPage();
    EXPECT_EQ(TabTexts(*window), (QStringList{QStringLiteral("a.kgf"), QStringLiteral("b.kgf")}));
    EXPECT_EQ(window->ActivePageIndex(), 1) << "page i > 0 activates page i - 1";
    window->PageCt->setCurrentIndex(0);
    window->RemoveActGraphicPage();
    EXPECT_EQ(TabTexts(*window), (QStringList{QStringLiteral("b.kgf")}));
    EXPECT_EQ(window->ActivePageIndex(), 0) << "page 0 activates the new page 0";
    // The page list and the tab widget are indexed alike, so they must shrink together.
    EXPECT_EQ(window->GRFPages.Count(), window->PageCt->count());
}

// Goes through the three answers in turn: Cancel keeps the page and its changed mark, Yes writes
// the file and closes, No closes and leaves the file as it was.
TEST_F(GraphicsMainWindowTest, TheSaveQuestionDecidesWhetherAChangedPageCloses)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    const QString file = Document(QStringLiteral("changed.kgf"));
    window->LoadFile(file, true, false, false);
    TKGPaintForm* surface = window->ActiveSurface();

    // Setting the mark by hand is enough to make DoFileClose() ask, without a real edit.
    surface->SetGraphic_BadGraph(true);
    {
        TModalDialogDriver driver;
        // The answer is queued first, because DoFileClose() does not return until its modal
        // question has been closed.
        driver.ExpectClick(QStringLiteral("Cancel"));
        window->DoFileClose();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, MessageText(1732));
        EXPECT_TRUE(driver.Records()[0].Text.contains(QStringLiteral("'changed.kgf'")));
        EXPECT_EQ(driver.Records()[0].Buttons.size(), 3);
    }
    EXPECT_EQ(window->ActiveSurface(), surface) << "Cancel keeps the page";
    EXPECT_TRUE(surface->Graphic_BadGraph());

    // Yes stores the document into its file, then the page closes.
    surface->GGraphic()->SetDescription(QStringLiteral("Stored"));
    surface->SetGraphic_BadGraph(true);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(QStringLiteral("&Yes"));
        window->DoFileClose();
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_NE(window->ActiveSurface(), surface);
    EXPECT_EQ(window->GRFPages.Count(), 1);
    {
        // A separate document read from disk shows what was really stored. The closed page's own
        // document could not prove that.
        TKOwned<TKClass_Graphic> reread = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        reread->LoadFromFileExt(file, nullptr);
        EXPECT_EQ(reread->Description(), QStringLiteral("Stored"));
    }

    // No closes without storing.
    window->LoadFile(file, true, false, false);
    window->ActiveSurface()->GGraphic()->SetDescription(QStringLiteral("Dropped"));
    window->ActiveSurface()->SetGraphic_BadGraph(true);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(QStringLiteral("&No"));
        window->DoFileClose();
        EXPECT_EQ(driver.Records().size(), 1);
    }
    // The surface without a file name is the empty page that replaced the closed one.
    EXPECT_TRUE(window->ActiveSurface()->GetGraphicFullFileName().isEmpty());
    TKOwned<TKClass_Graphic> reread = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    reread->LoadFromFileExt(file, nullptr);
    // The file still holds the text from the Yes step, so "Dropped" was never written.
    EXPECT_EQ(reread->Description(), QStringLiteral("Stored"));
}

// Saving under the name of a file shown on another page would leave two pages for one file, so the
// other page has to go. The three parts cover a changed page with Cancel, a changed page with Yes,
// and an unchanged page.
TEST_F(GraphicsMainWindowTest, SaveAsStoresTheGraphicAndAsksBeforeDroppingAChangedPageOfTheTarget)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    const QString target = Document(QStringLiteral("target.kgf"), QStringLiteral("Old"));
    window->LoadFile(target, true, false, false);
    // Only a changed page of the target leads to the question, so the mark is set before the new
    // page is opened.
    window->ActiveSurface()->SetGraphic_BadGraph(true);
    TKGPaintForm* targetPage = window->ActiveSurface();
    // Adds an empty page behind the target's and makes it active: the target is page 0 and the
    // source page 1.
    window->DoFileNew(false);
    window->ActiveSurface()->GGraphic()->SetDescription(QStringLiteral("New"));
    TKGPaintForm* source = window->ActiveSurface();

    // Cancel in the question keeps everything as it was.
    {
        TModalDialogDriver driver;
        // The expectations are used in order. The first fills in the file dialog, the second
        // answers the question that follows it, hence two records.
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndSave(d, Folder.path(), QStringLiteral("target.kgf")); });
        driver.ExpectClick(QStringLiteral("Cancel"));
        EXPECT_FALSE(window->SaveGraphAs());
        ASSERT_EQ(driver.Records().size(), 2);
        EXPECT_TRUE(driver.Records()[1].Text.contains(QStringLiteral("'target.kgf'")));
        EXPECT_EQ(driver.Records()[1].Buttons.size(), 2);
    }
    EXPECT_EQ(window->GRFPages.Count(), 2);
    // After Cancel both pages are still there, and the source has not taken the target's name.
    EXPECT_EQ(window->GRFPages.Page(0)->GRFWin, targetPage);
    EXPECT_TRUE(source->GetGraphicFullFileName().isEmpty());

    // Yes discards the other page's changes: the store replaces the file and that page closes.
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndSave(d, Folder.path(), QStringLiteral("target.kgf")); });
        driver.ExpectClick(QStringLiteral("&Yes"));
        EXPECT_TRUE(window->SaveGraphAs());
        EXPECT_EQ(driver.Records().size(), 2);
    }
    EXPECT_EQ(window->GRFPages.Count(), 1);
    EXPECT_EQ(window->ActiveSurface(), source);
    // Compares the identity of the files and not the text of the paths, since the dialog may spell
    // the same path differently.
    EXPECT_EQ(GraphicFileIdentity(source->GetGraphicFullFileName()), GraphicFileIdentity(target));
    EXPECT_FALSE(source->Graphic_BadGraph());
    EXPECT_FALSE(source->Graphic_IsLayout()) << "the graphic filter";
    TKOwned<TKClass_Graphic> reread = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    reread->LoadFromFileExt(target, nullptr);
    EXPECT_EQ(reread->Description(), QStringLiteral("New"));
    // A saved file goes to the head of the history.
    EXPECT_EQ(ProgramConfig()->GraphicHistoryList[0], target);

    // An unchanged page of the target closes without a question.
    window->LoadFile(Document(QStringLiteral("plain.kgf")), false, false, false);
    // Loading plain.kgf made its page active. The source at index 0 has to be active again, as
    // SaveGraphAs() saves the active page.
    window->PageCt->setCurrentIndex(0);
    ASSERT_EQ(window->GRFPages.GetGRFPage(Folder.filePath(QStringLiteral("plain.kgf"))), 1);
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndSave(d, Folder.path(), QStringLiteral("plain.kgf")); });
        EXPECT_TRUE(window->SaveGraphAs());
        // The single record is the file dialog itself, so the unchanged page went without a
        // question.
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    EXPECT_EQ(source->GetGraphicFullFileName(), Folder.filePath(QStringLiteral("plain.kgf")));
    EXPECT_EQ(window->GRFPages.Count(), 1);
    EXPECT_EQ(window->ActiveSurface(), source);
}

// Passing false goes to the next page and true to the one before. With three pages the step
// forward from index 2 gives 0, and the step back from 0 gives 2.
TEST_F(GraphicsMainWindowTest, CtrlTabWalksThePagesRoundAndStaysWithOnePage)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->WechsleGRFPage(false)) << "one page: nothing to switch to";
    window->LoadFile(Document(QStringLiteral("a.kgf")), false, false, false);
    window->LoadFile(Document(QStringLiteral("b.kgf")), false, false, false);
    ASSERT_EQ(window->ActivePageIndex(), 2);
    // Commands recorded while the files were loaded are dropped, so the refresh found below can
    // only come from the page switches.
    Main->ClearCommands();
    QTest::keyClick(window, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window->ActivePageIndex(), 0) << "after the last the first";
    EXPECT_TRUE(window->WechsleGRFPage(true));
    EXPECT_EQ(window->ActivePageIndex(), 2) << "before the first the last";
    ProcessEvents();
    EXPECT_TRUE(Main->CommandNumbers().contains(kmc_RefreshMethodList));
}

// The status panels follow the active page's selection: a new page shows no object, and a
// page shown again shows its own selected element.
TEST_F(GraphicsMainWindowTest, TheStatusPanelsFollowTheActivePagesSelection)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    window->show();
    ProcessEvents();
    TKGPaintForm* first = window->ActiveSurface();
    TKClass_Graphic& document = *first->GGraphic();
    auto* rectangle = ObjectAs<TKClass_DrawRectangle>(
        document.GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()));
    // The element is put on the active layer, whose name is then expected in the panel's second
    // line.
    rectangle->Basic()->SetLayer(document.ActLayer());
    rectangle->SetElementRectangle(QRect(300, 300, 500, 400));
    document.CalcAllDraw();
    first->SetSelectionToThisElement(rectangle);
    ProcessEvents();
    const QString named = window->StatusPanels[0]->Text();
    // The tab character divides a panel's text into its upper and lower line: here the object's
    // name above, the layer's name below.
    ASSERT_EQ(named, rectangle->GetObjName() + QLatin1Char('\t') + first->GetActLayerName()) << named.toStdString();
    const auto panels = [window] {
        QStringList texts;
        // Just the first four panels depend on the selection. The fifth holds the layer and would
        // not be empty on a page with nothing selected.
        for (int i = 0; i < 4; ++i)
            texts.append(window->StatusPanels[size_t(i)]->Text());
        return texts;
    };
    // Without a selection the first panel shows a fixed message with an empty second line, and the
    // next three are blank.
    const QStringList nothing{MessageText(1059) + QLatin1Char('\t'), QString(), QString(), QString()};

    QTest::keyClick(first, Qt::Key_N, Qt::ControlModifier);
    ProcessEvents();
    ASSERT_EQ(window->GRFPages.Count(), 2);
    EXPECT_EQ(panels(), nothing) << "the new page has nothing selected";

    const auto clickTab = [window](int Index) {
        QTabBar* bar = window->PageCt->tabBar();
        // Clicks the real tab instead of setting the index, so the switch takes the same way as a
        // user's.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(Index).center());
        ProcessEvents();
    };
    clickTab(0);
    ASSERT_EQ(window->ActiveSurface(), first);
    EXPECT_EQ(window->StatusPanels[0]->Text(), named) << "the first page's element again";
    clickTab(1);
    EXPECT_EQ(panels(), nothing);
}

TEST_F(GraphicsMainWindowTest, TheNotificationsFillTheStatusPanelsAndPostedOnesArriveLater)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    TKGPaintForm* surface = window->ActiveSurface();
    // The marker text makes an untouched panel distinguishable from one that was cleared.
    for (int i = 0; i < TGRF_MAIN::kStatusPanelCount; ++i)
        window->StatusPanels[size_t(i)]->SetText(QStringLiteral("old"));
    surface->GGraphic()->CurrentElementName = QStringLiteral("Borehole log");

    struct TCase {
        quint16 Code;
        qintptr Argument;
        QStringList Panels;
    };
    const QString layer = QStringLiteral(" ") + surface->GetActLayerName();
    // The rows build on each other, because the panels are not reset between them; keep their
    // order. An unknown code such as 99 changes nothing, 1 fills panel 0, 3 fills panels 1 to 3
    // with argument 1 and empties them with 0, and 5 writes the layer into panel 4.
    const QList<TCase> cases{
        {99, 0, {QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old")}},
        {1, 0, {QStringLiteral("Borehole log"), QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old")}},
        {3, 1, {QStringLiteral("Borehole log"), surface->GetStatusPanelPosText(), surface->GetStatusPanelSizeText(),
                surface->GetStatusPanelFixText(), QStringLiteral("old")}},
        {3, 0, {QStringLiteral("Borehole log"), QString(), QString(), QString(), QStringLiteral("old")}},
        {5, 0, {QStringLiteral("Borehole log"), QString(), QString(), QString(), layer}},
    };
    for (const TCase& c : cases) {
        window->SendGraphicNotification(c.Code, c.Argument);
        QStringList panels;
        for (int i = 0; i < TGRF_MAIN::kStatusPanelCount; ++i)
            panels.append(window->StatusPanels[size_t(i)]->Text());
        EXPECT_EQ(panels, c.Panels) << "code " << c.Code << " argument " << c.Argument;
    }

    // Emptied first, so the text can only come back through the posted code.
    window->StatusPanels[0]->SetText(QString());
    window->PostGraphicNotification(1, 0);
    EXPECT_TRUE(window->StatusPanels[0]->Text().isEmpty()) << "a posted code waits for the event loop";
    ProcessEvents();
    EXPECT_EQ(window->StatusPanels[0]->Text(), QStringLiteral("Borehole log"));

    // Leaves a code in the queue while the window closes. Handling it afterwards must not touch
    // the window that is gone.
    window->PostGraphicNotification(1, 0);
    Main->Methods().CloseKolvexMethod(CWT_GrfMain);
    ProcessEvents();   // the queued code dies with the window
    EXPECT_EQ(Main->Methods().FindMethodForm(CWT_GrfMain), nullptr);
}

TEST_F(GraphicsMainWindowTest, TheWindowTakesTheNodesThatCarryObjectData)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    // Single objects, measuring points, their queries, projects and databases are taken. Lists,
    // groups and folders are refused.
    const QList<QPair<TKOMNodeKind, bool>> kinds{
        {komnk_Object, true},       {komnk_MesPoint, true},   {komnk_ObjectQuery, true}, {komnk_MesQuery, true},
        {komnk_Project, true},      {komnk_Database, true},   {komnk_Other, false},      {komnk_Databases, false},
        {komnk_DatabaseGroup, false}, {komnk_Objects, false}, {komnk_MesPoints, false},  {komnk_Folder, false},
    };
    for (const auto& [kind, taken] : kinds) {
        TKOwned<TGrfTestNode> node = TK_Kolvex::CreateRoot<TGrfTestNode>();
        node->Kind = kind;
        EXPECT_EQ(TGRF_MAIN::NodeHasObjectData(node.get()), taken) << int(kind);
        EXPECT_EQ(window->TreeViewChange(node.get()), taken) << int(kind);
        // The window has to let go of the node here, because its owner goes out of scope at the
        // end of each round.
        window->TreeViewChange(nullptr);
    }
    EXPECT_FALSE(TGRF_MAIN::NodeHasObjectData(nullptr));
}

TEST_F(GraphicsMainWindowTest, TheNodeIsAppliedAgainWhenTheEditorSavedItsDataOrADatabaseOpens)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    TKClass_Graphic* graphic = window->ActiveSurface()->GGraphic();
    // Changes the description in the document and tells whether the caption already shows it.
    // False is expected, as the caption is rebuilt only when the node is applied again, which
    // makes it a sign of that.
    const auto renamed = [&](const QString& Description) {
        graphic->SetDescription(Description);
        return window->CaptionPanel->Caption().contains(Description);
    };
    ASSERT_FALSE(renamed(QStringLiteral("First")));
    Main->Methods().ObjDataChanged(CWT_MESEditor);
    EXPECT_FALSE(window->CaptionPanel->Caption().contains(QStringLiteral("First"))) << "only the object data editor counts";
    Main->Methods().ObjDataChanged(CWT_BASEditor);
    EXPECT_TRUE(window->CaptionPanel->Caption().contains(QStringLiteral("First")));

    ASSERT_FALSE(renamed(QStringLiteral("Second")));
    Main->Methods().DatabaseOpenEvent(nullptr);
    EXPECT_TRUE(window->CaptionPanel->Caption().contains(QStringLiteral("Second"))) << "the node carries object data";

    // Without a node the window keeps going with its pages.
    Main->Methods().KOMClassRemove(Node.get());
    EXPECT_EQ(window->KOMClass(), nullptr);
    EXPECT_EQ(window->GRFPages.Count(), 1);
}

TEST_F(GraphicsMainWindowTest, SavedObjectDataReachTheFramesJoinedWithTheObject)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    TKClass_Graphic* graphic = window->ActiveSurface()->GGraphic();
    // Links a frame to project P1 and the given location. A frame counts as joined only if both
    // match, so P1 with 9 is found while P2 with 8 is not.
    const auto addFrame = [&](qint16 LocID) {
        auto* frame = ObjectAs<TKClass_SObjectFrame>(graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
        frame->FrameParams()->SetConnectionType(KLSCon_Link);
        frame->FrameParams()->ProjectParams()->SetPrjID(QStringLiteral("P1"));
        frame->FrameParams()->SetLocationID(LocID);
        return frame;
    };
    addFrame(8);
    addFrame(9);
    addFrame(8);
    TKOwned<TGrfJoinNode> node = TK_Kolvex::CreateRoot<TGrfJoinNode>();
    node->Params->SetPrjID(QStringLiteral("P1"));
    node->LocID = 8;
    // The window holds this node for all the cases below. They change its fields in place instead
    // of selecting a new one.
    ASSERT_TRUE(window->TreeViewChange(node.get()));
    TKGPaintForm* surface = window->ActiveSurface();
    EXPECT_TRUE(surface->HasJoinedLoc(QStringLiteral("P1"), 9));
    EXPECT_FALSE(surface->HasJoinedLoc(QStringLiteral("P2"), 8));

    // Each save of the object data editor: how many frames took the node's data again.
    struct Case {
        TMethodIdent Sender;
        TKOMNodeKind Kind;
        qint32 LocID;
        int Asks;
        const char* Why;
    };
    // Each matching frame asks the node for its project once. Of the frames for locations 8, 9 and
    // 8, a save for location 8 reaches two, so the count is 2, and location 10 gives 0.
    for (const Case& c : {Case{CWT_MESEditor, komnk_Object, 8, 0, "only the object data editor's saves count"},
                          Case{CWT_BASEditor, komnk_Object, 8, 2, "the two frames of location 8"},
                          Case{CWT_BASEditor, komnk_MesPoint, 8, 2, "a measuring point as an object"},
                          Case{CWT_BASEditor, komnk_Object, 10, 0, "no frame of that location"},
                          Case{CWT_BASEditor, komnk_Project, 8, 0, "a project node updates no frame"}}) {
        node->Kind = c.Kind;
        node->LocID = c.LocID;
        // Reset for each case, so earlier selections and saves do not add to the count.
        node->ProjectAsks = 0;
        Main->Methods().ObjDataChanged(c.Sender);
        EXPECT_EQ(node->ProjectAsks, c.Asks) << c.Why;
    }
    // The node is owned by this test and ends before the fixture's window, so the window must drop
    // it first.
    window->TreeViewChange(nullptr);
}

// The main window's fill-pattern command reaches the active page's document through its
// surface: the elements of the default library take the configured one, and the page repaints.
TEST_F(GraphicsMainWindowTest, TheFillPatternCommandSwitchesTheActivePagesDefaultSigns)
{
    QTemporaryDir libraries;
    ASSERT_TRUE(libraries.isValid());
    try {
        InitSignRegistry(libraries.path());
    } catch (const std::exception&) {
        // No default library in the empty folder; the registry stays.
    }
    // The destructor does the cleaning up, so it also happens when an ASSERT leaves the test
    // early. The setting is stored outside the test and would otherwise stay for later runs. Being
    // declared after the folder, the guard runs before the folder is deleted.
    struct TFreeRegistry {
        ~TFreeRegistry()
        {
            WriteSystemRegistryString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("UserPalOpt"),
                                      QStringLiteral("ChangeZOZAVAD"), QString());
            FreeSignRegistry();
        }
    } freeRegistry;
    ASSERT_NE(SignRegistry(), nullptr);
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    window->LoadFile(Document(QStringLiteral("other.kgf")), false, false, false);
    ASSERT_EQ(window->GRFPages.Count(), 2);
    TKGPaintForm* active = window->ActiveSurface();
    TKGPaintForm* other = window->GRFPages.Page(0)->GRFWin;
    ASSERT_NE(active, other);
    // Gives each page an element with the default library, so that a switch on the wrong page
    // would be noticed.
    const auto addRectangle = [](TKGPaintForm* Surface) {
        auto* rectangle = ObjectAs<TKClass_DrawRectangle>(
            Surface->GGraphic()->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()));
        rectangle->SignOutLine()->Sign()->SignDefs()->SetSignTab(QStringLiteral("ZOZAVAD"));
        return rectangle;
    };
    TKClass_DrawRectangle* shown = addRectangle(active);
    TKClass_DrawRectangle* behind = addRectangle(other);
    const auto signTab = [](TKClass_DrawRectangle* Rectangle) {
        return Rectangle->SignOutLine()->Sign()->SignDefs()->SignTab();
    };
    // An empty library is enough, but it is registered under its name before the command is told
    // to switch to it.
    SignRegistry()->RefreshSignLib(QStringLiteral("OTHERSGN"), TK_Kolvex::CreateRoot<TKClass_SignLib>());
    WriteSystemRegistryString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("UserPalOpt"),
                              QStringLiteral("ChangeZOZAVAD"), QStringLiteral("OTHERSGN"));
    TKClass_PaintProbe* probe = AddProbe(*active->GGraphic(), QRect(100, 100, 300, 300));
    // The first painting gives the number to compare with. After the command a second one must add
    // to it.
    active->RenderPage();
    const qsizetype drawn = probe->Drawn.size();
    ASSERT_GT(drawn, 0);
    // Called through the interface, as a main window that knows nothing of the concrete class
    // would do.
    static_cast<IKolvexGraphicsWindow*>(window)->ChangeZOZAVADSign();
    EXPECT_EQ(signTab(shown), QStringLiteral("OTHERSGN"));
    EXPECT_TRUE(active->Graphic_BadGraph());
    EXPECT_EQ(signTab(behind), QStringLiteral("ZOZAVAD")) << "only the active page";
    EXPECT_FALSE(other->Graphic_BadGraph());
    active->RenderPage();
    EXPECT_GT(probe->Drawn.size(), drawn) << "the page was painted anew";
}

// A language change gives every page's pop-up menu its captions again.
TEST_F(GraphicsMainWindowTest, ALanguageChangeCaptionsThePopupMenuOfEveryPage)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    window->LoadFile(Document(QStringLiteral("second.kgf")), false, false, false);
    ASSERT_EQ(window->GRFPages.Count(), 2);
    QList<QPair<QAction*, QString>> captions;
    for (qsizetype i = 0; i < window->GRFPages.Count(); ++i) {
        for (QAction* action : window->GRFPages.Page(i)->GRFWin->PopupMenu()->actions()) {
            if (action->isSeparator())
                continue;
            // The right caption is remembered before it is overwritten. The language itself stays
            // the same, so LanguageChanged() has to bring back exactly these texts. Separators
            // have no caption and are left out.
            captions.append({action, action->text()});
            action->setText(QStringLiteral("stale"));
        }
    }
    ASSERT_FALSE(captions.isEmpty());
    window->LanguageChanged();
    for (const auto& [action, caption] : captions)
        EXPECT_EQ(action->text(), caption) << action->objectName().toStdString();
}

TEST_F(GraphicsMainWindowTest, AGraphicInstanceOpensOnANewLastPage)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    graphic->SetDescription(QStringLiteral("Made elsewhere"));
    // The plain pointer is kept before the move, because the owner no longer holds the document
    // afterwards. The page must show this very instance and not a copy.
    TKClass_Graphic* shown = graphic.get();
    window->ShowGraphicInstance(std::move(graphic));
    EXPECT_EQ(window->GRFPages.Count(), 2);
    EXPECT_EQ(window->ActivePageIndex(), 1);
    EXPECT_EQ(window->ActiveSurface()->GGraphic(), shown);
    EXPECT_EQ(window->CaptionPanel->Caption(), QStringLiteral("  Made elsewhere"));
}

// These functions work on their arguments alone, so no window or fixture is needed.
TEST(GraphicsWindowTexts, CaptionAndStatusPanelLines)
{
    struct TCase {
        bool HasPage;
        QString Description, File, Caption;
    };
    // The two leading blanks stay even if description and file are both empty, and the four blanks
    // before the parenthesis appear only after a description. Without a page the caption is empty,
    // whatever the other arguments say.
    const QList<TCase> cases{
        {true, QStringLiteral("Site A"), QStringLiteral("/d/a.kgf"), QStringLiteral("  Site A    (/d/a.kgf)")},
        {true, QString(), QStringLiteral("/d/a.kgf"), QStringLiteral("  (/d/a.kgf)")},
        {true, QStringLiteral("Site A"), QString(), QStringLiteral("  Site A")},
        {true, QString(), QString(), QStringLiteral("  ")},
        {false, QStringLiteral("Site A"), QStringLiteral("/d/a.kgf"), QString()},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(GRFCaptionText(c.HasPage, c.Description, c.File), c.Caption) << c.Description.toStdString();

    // The result has two entries even without a tab character; the second is then empty.
    EXPECT_EQ(TGRFStatusPanel::PanelLines(QStringLiteral("Line"), false), (QStringList{QStringLiteral("Line"), QString()}));
    EXPECT_EQ(TGRFStatusPanel::PanelLines(QStringLiteral("X: 1\tY: 2"), false),
              (QStringList{QStringLiteral("X: 1"), QStringLiteral("Y: 2")}));
    const QStringList centred = TGRFStatusPanel::PanelLines(QStringLiteral("Text\tLayer 1"), true);
    // With the second argument true, the lower line gets a message text and a blank in front.
    EXPECT_EQ(centred[1], MessageText(1427) + QStringLiteral(" Layer 1"));
    // A lower line of 150 characters is cut to 100.
    const QStringList cut = TGRFStatusPanel::PanelLines(QStringLiteral("A\t") + QString(150, QLatin1Char('b')), false);
    EXPECT_EQ(cut[1].size(), 100);
}

} // namespace
} // namespace GRFMain_test
