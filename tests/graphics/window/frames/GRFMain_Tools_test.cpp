/*
 * Drives the graphics main window through simulated clicks, keys and direct calls, and checks its
 * tool buttons, menus, pages, history and the hand-over to the section tools. A window test takes
 * the window from Start(), acts on its active surface and, where a command posts its work, runs
 * ProcessEvents() before looking at the result. Section tests install recording models and tool
 * handlers before Start(), so that calls made while the window is built and shown are recorded
 * too. The two later namespaces derive their fixtures and models from those of the first, so a
 * change to the shared helpers reaches them as well.
 */
#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/primitives/World.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/frames/GRFMain_Commands.h"
#include "graphics/window/frames/Grform.h"
#include "graphics/window/frames/KolvexSectionTools.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace GRFMain_Tools_test {
namespace {

using namespace Qt::StringLiterals;

// Shared helpers for the window tests. They are static and take the window or menu as an argument,
// and they address buttons and menu items by object name, so renaming one in the window breaks the
// tests that use it.
class GraphicsWindowToolsTest : public GraphicsMainWindowTest {
protected:
    // Installs the section model, and the tool-window handler when given, for one test; the
    // guard removes them again.
    [[nodiscard]] static auto InstallSectionModel(IKolvexSectionSitePlanModel& Model,
                                                  IKolvexSectionTools* Tools = nullptr)
    {
        // Plain addresses of the test's own objects are installed. Declare the model and the tools
        // before the variable that holds the guard: locals are destroyed in reverse order, so the
        // guard then runs while both still exist.
        InstallSectionSitePlanModel(&Model);
        if (Tools)
            InstallKolvexSectionTools(Tools);
        // Tools is captured by value because the parameter is gone by the time the guard runs. The
        // result must be kept in a named variable; a discarded guard would uninstall everything
        // before the test has begun, which is what nodiscard warns of.
        return qScopeGuard([Tools] {
            if (Tools)
                RemoveKolvexSectionTools(Tools);
            // Null empties the slot again, so that no pointer to a local of a finished test stays
            // behind for the next one.
            InstallSectionSitePlanModel(nullptr);
        });
    }
    static void Click(TGRF_MAIN* Window, const char* Name)
    {
        QToolButton* button = Window->ToolButton(QString::fromLatin1(Name));
        // ASSERT_NE returns from this helper, not from the calling test, and it needs a function
        // returning void. With a wrong name the test is marked as failed and goes on with its next
        // line, without a null button being clicked.
        ASSERT_NE(button, nullptr) << Name;
        // A real mouse event is sent instead of calling the slot, so a disabled button does not
        // react and the test also covers the button's status.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static bool Down(TGRF_MAIN* Window, const char* Name) { return Window->ToolButton(QString::fromLatin1(Name))->isChecked(); }
    // The names of the tool buttons that are down.
    static QStringList DownButtons(TGRF_MAIN* Window)
    {
        QStringList down;
        // Walks the whole button table across all groups, so the result has the order of the
        // table. Comparing it with a list of one name therefore also proves that no button of
        // another group is down.
        for (const TGRFToolButtonDef& def : GRFToolButtons())
            if (Window->ToolButton(QString::fromLatin1(def.Name))->isChecked())
                down.append(QString::fromLatin1(def.Name));
        return down;
    }
    // Clicks the menu item as a user would, the menu popped up where it is shown.
    static void ClickMenuItem(QMenu* Menu, const QString& Name)
    {
        // popup() returns at once, unlike exec(), and emits aboutToShow, so the menu can refresh
        // its items first. A menu that is open already is left alone, which lets a caller open a
        // sub-menu at its own place beforehand.
        if (!Menu->isVisible())
            Menu->popup(QPoint(10, 10));
        // findChild searches nested menus too, but the position below is asked of Menu itself.
        // Pass the menu that directly holds the item; for an action of a sub-menu the geometry
        // would be empty and the click would miss.
        QAction* action = Menu->findChild<QAction*>(Name);
        ASSERT_NE(action, nullptr) << Name.toStdString();
        ASSERT_TRUE(action->isVisible()) << Name.toStdString();
        QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(action).center());
    }
    static QStringList VisibleItems(QMenu* Menu)
    {
        QStringList visible;
        // An action's visible flag does not depend on its menu being open, so this also works
        // right after PrepareFileMenu without a popup. Names come in menu order, and separators
        // are left out because they would add entries that are no commands.
        for (QAction* action : Menu->actions())
            if (action->isVisible() && !action->isSeparator())
                visible.append(action->objectName());
        return visible;
    }
};

TEST(GraphicsWindowCommands, TagsGiveTheirToolKindsAndGroups)
{
    // Tag 1051 answers KLOT_Null, which is a tool kind of its own and a present value. A tag that
    // is no tool, such as 226, gives an empty optional instead, so callers must test for a value
    // and not compare with KLOT_Null.
    const QList<std::tuple<qint32, TKL_OType, TGRFToolGroup>> cases{
        {224, KLOT_ZoomIn, grftg_Zoom},          {227, KLOT_PAN, grftg_Zoom},
        {231, KLOT_SectionTool, grftg_Drawing},  {1051, KLOT_Null, grftg_Drawing},
        {1054, KLOT_PolyEdit, grftg_Drawing},    {1068, KLOT_Proben, grftg_Element},
        {1073, KLOT_MObjectFrame, grftg_Element}, {1074, KLOT_Legend, grftg_Element},
    };
    for (const auto& [tag, kind, group] : cases) {
        // Asserted before the dereference in the next line, because reading an empty optional is
        // undefined.
        ASSERT_TRUE(GRFToolKindOfTag(tag).has_value()) << tag;
        EXPECT_EQ(*GRFToolKindOfTag(tag), kind) << tag;
        EXPECT_EQ(GRFToolGroupOfTag(tag), group) << tag;
    }
    EXPECT_FALSE(GRFToolKindOfTag(226).has_value()) << "zoom to page is no tool";
    EXPECT_EQ(GRFToolGroupOfTag(226), grftg_None);
    // Every button's tag answers the group it is built in.
    for (const TGRFToolButtonDef& def : GRFToolButtons())
        EXPECT_EQ(GRFToolGroupOfTag(def.Tag), def.Group) << def.Name;
}

TEST(GraphicsWindowCommands, CommandStatusFollowsThePage)
{
    // The states build on one another: graphic adds a page and editing to the default state, and
    // the others are copies of graphic with one aspect changed. A differing answer between two
    // states can thus be traced to the flags that differ.
    TGRFCommandState none;
    TGRFCommandState graphic;
    graphic.HasPage = true;
    graphic.Editable = true;
    TGRFCommandState quick = graphic;
    quick.Editable = false;
    TGRFCommandState polygon = graphic;
    polygon.PolygonSelected = true;
    TGRFCommandState frame = graphic;
    frame.FrameSelected = true;
    TGRFCommandState system = graphic;
    system.SystemLayoutList = true;
    TGRFCommandState zoomed = graphic;
    zoomed.CanZoomOut = true;
    zoomed.CanPageDown = true;
    zoomed.CanViewPrev = true;

    struct TCase {
        qint32 Tag;
        // A reference to one of the states above, not a copy, so the states have to outlive the
        // table.
        const TGRFCommandState& State;
        bool Status;
    };
    // Several tags appear twice to show the flag that decides. 1054 is off for graphic and on for
    // polygon; 1062 is off for graphic and polygon but on for frame. In zoomed the flags for
    // paging down and the previous view are set and their opposites are not, so 228 and 242 are on
    // while 229 and 243 stay off. The tag 9999, known to no command, answers false rather than
    // failing.
    const QList<TCase> cases{
        {1001, none, false},   {1001, graphic, true},  {1002, quick, true},   {226, quick, true},
        {1052, graphic, true}, {1052, quick, false},   {231, quick, false},   {1073, graphic, true},
        {1054, graphic, false}, {1054, polygon, true}, {1062, graphic, false}, {1062, frame, true},
        {1074, frame, true},   {1062, polygon, false}, {1003, graphic, true}, {1003, system, false},
        {225, graphic, false}, {225, zoomed, true},    {228, zoomed, true},   {229, zoomed, false},
        {242, zoomed, true},   {243, zoomed, false},   {9999, graphic, false},
        {1008, quick, true},   {1008, none, false},
        // No active report, no layout-list page; the overview switch on any page.
        {1009, graphic, false}, {220, graphic, false}, {233, graphic, true}, {233, none, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(GRFControlStatus(c.Tag, c.State), c.Status) << c.Tag;
}

TEST_F(GraphicsWindowToolsTest, TheToolBarsCarryTheirButtonsWithHintsAndTags)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    QStringList bars;
    for (QToolBar* bar : window->ToolBars())
        bars.append(bar->objectName());
    // The comparison covers the order as well as the names, so a bar that is added or moved in the
    // window has to be entered here at the same place.
    EXPECT_EQ(bars, (QStringList{QStringLiteral("GRFTBFile"), QStringLiteral("GRFTBMenu"), QStringLiteral("GRFTBPage"),
                                 QStringLiteral("GRFTBLayout"), QStringLiteral("GRFTBOBJ1"), QStringLiteral("GRFTBOBJ2")}));
    EXPECT_EQ(window->DockWindow->toolBarArea(window->GRFTBOBJ1), Qt::LeftToolBarArea);
    QToolButton* dinCol = window->ToolButton(QStringLiteral("TB_DinCol"));
    ASSERT_NE(dinCol, nullptr);
    // This hint is put together from two message texts with a slash between them, and the button's
    // tag is 1062, not one of the two message numbers. The tag is what the command status is
    // looked up by.
    EXPECT_EQ(dinCol->toolTip(), MessageText(1064) + QLatin1Char('/') + MessageText(1081));
    EXPECT_EQ(GetTag(dinCol), 1062);
    EXPECT_EQ(DownButtons(window), QStringList{QStringLiteral("TB_Arrow")}) << "the pointer is down at start";
    EXPECT_TRUE(window->ToolButton(QStringLiteral("TB_NewFile"))->isEnabled());
    EXPECT_TRUE(window->ToolButton(QStringLiteral("TB_PrintFile"))->isEnabled());
    EXPECT_FALSE(window->ToolButton(QStringLiteral("TB_PrintReport"))->isEnabled()) << "no active report";
    EXPECT_FALSE(window->ToolButton(QStringLiteral("TB_PolyLineEdit"))->isEnabled()) << "no polygon selected";
    EXPECT_TRUE(window->ToolButton(QStringLiteral("TB_Line"))->isEnabled());
    // The hint ends with a text supplied by the active surface, so it depends on the page and
    // cannot be compared with the message text alone.
    EXPECT_EQ(window->ToolButton(QStringLiteral("TB_NextPage"))->toolTip(),
              MessageText(1385) + window->ActiveSurface()->PageCountHint());
}

// The element tools go into a selected object frame, single-object or multi-object alike.
TEST_F(GraphicsWindowToolsTest, TheElementToolsServeASelectedSingleOrMultiObjectFrame)
{
    RegisterGraphicsLogsClasses();
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    // The size is fixed and the window shown before any position is computed, since the pixel
    // positions used for the mouse depend on the size of the viewport.
    window->resize(900, 700);
    window->show();
    ProcessEvents();
    TKGPaintForm* surface = window->ActiveSurface();
    TKClass_Graphic& document = *surface->GGraphic();
    TKClass_GraphicObjects* objects = document.GetGraphicObjects();
    auto* single = ObjectAs<TKClass_SObjectFrame>(objects->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
    single->Basic()->SetLayer(document.ActLayer());
    // In page units this frame covers x from 100 to 900 and y from 100 to 1600; the second one
    // covers x from 1100 to 1900 at the same height. The click points rely on this: 150,150 and
    // 1150,150 lie inside one frame each, and 1000,2500 lies in the gap between them and below
    // both.
    single->SetElementRectangle(QRect(100, 100, 800, 1500));
    auto* multi = ObjectAs<TKClass_MObjectFrame>(objects->AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
    multi->Basic()->SetLayer(document.ActLayer());
    multi->SetElementRectangle(QRect(1100, 100, 800, 1500));
    document.CalcAllDraw();
    surface->ZoomToPage();
    ProcessEvents();
    // Taken after the zoom to the page and the pending events are done. All later mouse positions
    // go through this one mapping, so the zoom must not be changed further down without fetching
    // it again.
    const TWO_System world = surface->CreateScreenWorld();
    const auto pixel = [&world](qint32 X, qint32 Y) { return QPoint(world.ConWX(X), world.ConWY(Y)); };
    const char* const tools[] = {"TB_DinCol", "TB_LTable", "TB_Ausbau", "TB_Sondi", "TB_MSkala", "TB_Grundw",
                                 "TB_Proben", "TB_Sonder", "TB_VarText", "TB_VarPict", "TB_KGL", "TB_Legend"};
    const struct {
        const char* Name;
        QPoint At;   // the Ctrl click that selects (page units), inside the frame or beside both
        TKClass_GraphicElementar* Selected;
    } rows[] = {
        {"nothing", QPoint(1000, 2500), nullptr},
        {"single-object frame", QPoint(150, 150), single},
        {"multi-object frame", QPoint(1150, 150), multi},
    };
    // The order of the rows matters. The first shows the tools off with nothing selected, and the
    // last leaves the multi-object frame selected, which the drawing step after the loop depends
    // on.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const QPoint at = pixel(row.At.x(), row.At.y());
        QTest::mousePress(surface->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        // Press and release are sent separately so that the surface can settle in between; the
        // wait ends as soon as it has, or fails after two seconds. A single mouseClick would send
        // the release straight after the press.
        EXPECT_TRUE(QTest::qWaitFor([surface] { return surface->MouseSettled(); }, 2000));
        QTest::mouseRelease(surface->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
        ProcessEvents();
        // Asserted, because the button states checked next mean nothing if the click has selected
        // something else.
        ASSERT_EQ(document.K4_SelectedElement, row.Selected);
        for (const char* tool : tools)
            EXPECT_EQ(window->ToolButton(QString::fromLatin1(tool))->isEnabled(), row.Selected != nullptr) << tool;
    }

    // The log tool draws a borehole log into the selected multi-object frame.
    Click(window, "TB_DinCol");
    QWidget* client = surface->viewport();
    // The drag runs from 1200,300 to 1600,1300 in page units and so stays within the selected
    // frame, which reaches from 1100,100 to 1900,1600.
    QTest::mousePress(client, Qt::LeftButton, {}, pixel(1200, 300));
    EXPECT_TRUE(QTest::qWaitFor([surface] { return surface->MouseSettled(); }, 2000));
    // A move to a point halfway comes first, so the surface sees a drag with a course and not just
    // a jump to the end point.
    QTest::mouseMove(client, pixel(1400, 800));
    QTest::mouseMove(client, pixel(1600, 1300));
    QTest::mouseRelease(client, Qt::LeftButton, {}, pixel(1600, 1300));
    ProcessEvents();
    // The new log is looked for in the frame's own group of objects, not in the document's
    // collection. The count is asserted first because the next line reads element 0.
    ASSERT_EQ(multi->GroupObjects()->Count(), 1);
    EXPECT_NE(ObjectAs<TKClass_DrawLog>(multi->GroupObjects()->Element(0)), nullptr);
}

TEST_F(GraphicsWindowToolsTest, ToolGroupsAreRadioGroupsThatMayAllBeUp)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    TKGPaintForm* surface = window->ActiveSurface();

    Click(window, "TB_Line");
    EXPECT_EQ(DownButtons(window), QStringList{QStringLiteral("TB_Line")});
    // The button and the surface hold the tool separately. Both are checked after each step, since
    // a button that is down while the surface still has the old kind would draw the wrong object.
    EXPECT_EQ(surface->KLObjType, KLOT_Line);

    Click(window, "TB_OFrame");   // an element tool lifts the drawing tool
    EXPECT_EQ(DownButtons(window), QStringList{QStringLiteral("TB_OFrame")});
    EXPECT_EQ(surface->KLObjType, KLOT_MObjectFrame);

    Click(window, "TB_Pan");
    EXPECT_EQ(DownButtons(window), QStringList{QStringLiteral("TB_Pan")});
    EXPECT_EQ(surface->KLObjType, KLOT_PAN);

    Click(window, "TB_Pan");   // clicked again it comes up and the pointer returns
    EXPECT_EQ(DownButtons(window), QStringList{QStringLiteral("TB_Arrow")});
    EXPECT_EQ(surface->KLObjType, KLOT_Null);

    // The notifications that choose tools.
    struct TCase {
        quint16 Code;
        qintptr Argument;
        QString Down;
        TKL_OType Kind;
    };
    // The rows run in sequence on the same window. Code 31 takes its argument as a switch: 1 picks
    // the pan tool, 0 returns to the pointer. The section tool is chosen a second time before code
    // 2, as otherwise the pointer would be down already and the last row would pass without any
    // effect of the code.
    const QList<TCase> cases{
        {22, 0, QStringLiteral("TB_Section"), KLOT_SectionTool},
        {31, 1, QStringLiteral("TB_Pan"), KLOT_PAN},
        {31, 0, QStringLiteral("TB_Arrow"), KLOT_Null},
        {22, 0, QStringLiteral("TB_Section"), KLOT_SectionTool},
        {2, 0, QStringLiteral("TB_Arrow"), KLOT_Null},
    };
    for (const TCase& c : cases) {
        window->SendGraphicNotification(c.Code, c.Argument);
        EXPECT_EQ(DownButtons(window), QStringList{c.Down}) << c.Code;
        EXPECT_EQ(surface->KLObjType, c.Kind) << c.Code;
    }

    // A new page starts with the pointer.
    Click(window, "TB_Rectangle");
    // A drawing tool was chosen just before, so the pointer found afterwards comes from the new
    // page and not from the state left by the loop.
    Click(window, "TB_NewFile");
    EXPECT_EQ(window->GRFPages.Count(), 2);
    EXPECT_EQ(DownButtons(window), QStringList{QStringLiteral("TB_Arrow")});
    // The active surface is asked for again here, because the variable surface still refers to the
    // first page.
    EXPECT_EQ(window->ActiveSurface()->KLObjType, KLOT_Null);
}

TEST_F(GraphicsWindowToolsTest, TheToolBarPlacesAreKeptUnderToolbars)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    // One bar is moved and another hidden, to tell apart what is restored: after the restart the
    // place is kept while the hidden state is not.
    window->DockWindow->addToolBar(Qt::RightToolBarArea, window->GRFTBOBJ2);
    window->GRFTBLayout->hide();
    Main->Methods().CloseKolvexMethod(CWT_GrfMain);
    ProcessEvents();
    // The first window has to be gone before Start() is called again; otherwise the checks below
    // could look at the old window, which still has its bars in the changed places, instead of at
    // stored ones.
    ASSERT_EQ(Main->Methods().FindMethodForm(CWT_GrfMain), nullptr);
    EXPECT_FALSE(ReadRegistryString(QStringLiteral("Toolbars"), QString(), QStringLiteral("TGRF_MAIN"), QString()).isEmpty());

    window = Start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->DockWindow->toolBarArea(window->GRFTBOBJ2), Qt::RightToolBarArea);
    EXPECT_EQ(window->DockWindow->toolBarArea(window->GRFTBOBJ1), Qt::LeftToolBarArea);
    EXPECT_TRUE(window->GRFTBLayout->isVisible()) << "every bar is shown again";
}

TEST_F(GraphicsWindowToolsTest, PageButtonsZoomAndStepTheViewOfTheActivePage)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    TKGPaintForm* surface = window->ActiveSurface();
    surface->resize(400, 300);
    surface->ZoomToPage();
    surface->ZoomToXY(surface->ZoomX, surface->ZoomY, 4.0);
    // The zoom was changed by calling the surface directly. Code 7 is sent before the button
    // states are read, so that the window brings them up to date.
    window->SendGraphicNotification(7, 0);
    EXPECT_TRUE(window->ToolButton(QStringLiteral("TB_ZoomOut"))->isEnabled());
    EXPECT_TRUE(window->ToolButton(QStringLiteral("TB_ViewPrev"))->isEnabled());
    // Zooming to the page takes the factor from 4 to 1, and the view left behind becomes the
    // previous one. The step back below therefore has to give 4 again.
    Click(window, "TB_ZoomPage");
    EXPECT_DOUBLE_EQ(surface->ZoomFactor, 1.0);
    EXPECT_FALSE(window->ToolButton(QStringLiteral("TB_ZoomOut"))->isEnabled()) << "the status follows the command";
    Click(window, "TB_ViewPrev");
    EXPECT_DOUBLE_EQ(surface->ZoomFactor, 4.0) << "back to the zoomed view";
}

TEST_F(GraphicsWindowToolsTest, TheFileMenuListsTheHistoryAndOpensItsFiles)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(ProgramConfig(), nullptr);
    // The history belongs to the program's configuration and not to the window, so it is emptied
    // to give the numbering below a known start.
    ProgramConfig()->GraphicHistoryList.Clear();
    window->PrepareFileMenu(false);
    EXPECT_FALSE(VisibleItems(window->PUFilePopup).contains(QStringLiteral("CmdHist1"))) << "no history, no items";

    QStringList files;
    // The names count from 1 and the list from 0, so files[8] further down is g9.kgf.
    for (int i = 1; i <= 11; ++i)
        files.append(Document(QStringLiteral("g%1.kgf").arg(i)));
    for (const QString& file : files)
        AddToRecentFiles(file);
    // The menu is prepared again after each change of the history before its texts are read. The
    // newest file comes first: with g1 to g11 added in turn, item 1 shows g11, item 10 shows g2,
    // and g1 has dropped out.
    window->PrepareFileMenu(false);
    const QStringList visible = VisibleItems(window->PUFilePopup);
    EXPECT_TRUE(visible.contains(QStringLiteral("CmdHist10")));
    EXPECT_EQ(ProgramConfig()->GraphicHistoryList.Count(), 10) << "the eleventh file drops the oldest";
    EXPECT_EQ(window->PUFilePopup->findChild<QAction*>(QStringLiteral("CmdHist1"))->text(), QStringLiteral("1 - g11.kgf"));
    EXPECT_EQ(window->PUFilePopup->findChild<QAction*>(QStringLiteral("CmdHist10"))->text(), QStringLiteral("10 - g2.kgf"));

    // Item 1 is g11, item 2 is g10 and item 3 is g9. Opening g9 moves it to the top and pushes g11
    // to the second place, as the last two checks of the test show.
    ClickMenuItem(window->PUFilePopup, QStringLiteral("CmdHist3"));
    ProcessEvents();
    EXPECT_EQ(window->GRFPages.Count(), 2);
    EXPECT_EQ(window->ActiveSurface()->GetGraphicShortFileName(), QStringLiteral("g9.kgf"));
    EXPECT_EQ(ProgramConfig()->GraphicHistoryList[0], files[8]) << "the reopened file moves to the top";
    window->PrepareFileMenu(false);
    EXPECT_EQ(window->PUFilePopup->findChild<QAction*>(QStringLiteral("CmdHist1"))->text(), QStringLiteral("1 - g9.kgf"));
    EXPECT_EQ(window->PUFilePopup->findChild<QAction*>(QStringLiteral("CmdHist2"))->text(), QStringLiteral("2 - g11.kgf"));
}

TEST_F(GraphicsWindowToolsTest, TheFileMenuOfATabHidesWhatDoesNotConcernThePage)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    // A recent file is added so that the history items missing from the tab's menu are missing
    // because of the tab, not because the history is empty. The full menu at the end shows the
    // item.
    AddToRecentFiles(Document(QStringLiteral("h.kgf")));
    window->show();
    QTabBar* tabs = window->PageCt->tabBar();
    const QPoint at = tabs->tabRect(0).center();
    // The event carries the point twice, in the tab bar's own coordinates and in screen
    // coordinates. It is sent straight to the tab bar, with the centre of the first tab as the
    // place.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tabs->mapToGlobal(at));
    QApplication::sendEvent(tabs, &event);
    ASSERT_TRUE(window->PUFilePopup->isVisible());
    EXPECT_TRUE(window->FilePopupFromTab);
    EXPECT_EQ(VisibleItems(window->PUFilePopup),
              (QStringList{QStringLiteral("CmdFileSave"), QStringLiteral("CmdFileSaveAs"), QStringLiteral("CmdFileClose"),
                           QStringLiteral("CmdFilePage"), QStringLiteral("CmdFilePrint"), QStringLiteral("CmdFileExport")}));
    // Closing the menu must reset the flag. The same menu object serves the tab and the menu bar,
    // and a flag left set would mark the next opening as coming from a tab.
    window->PUFilePopup->close();
    EXPECT_FALSE(window->FilePopupFromTab);

    window->PrepareFileMenu(false);
    const QStringList full = VisibleItems(window->PUFilePopup);
    EXPECT_TRUE(full.contains(QStringLiteral("CmdFileNew")));
    EXPECT_TRUE(full.contains(QStringLiteral("CmdFileWinClose")));
    EXPECT_TRUE(full.contains(QStringLiteral("CmdHist1")));
}

TEST_F(GraphicsWindowToolsTest, FileCommandsRunFromButtonsAndMenu)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    const QString file = Document(QStringLiteral("open.kgf"), QStringLiteral("Opened"));
    {
        TModalDialogDriver driver;
        // The reaction is registered before the click, because the dialog is modal and the click
        // returns after the dialog has been closed. The block ends the driver's life before the
        // next step.
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) { TypeAndSave(d, Folder.path(), QStringLiteral("open.kgf")); });
        Click(window, "TB_OpenFile");
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(window->GRFPages.Count(), 2);
    EXPECT_EQ(window->ActiveSurface()->GetGraphicDescription(), QStringLiteral("Opened"));

    // Save through the button writes the document into its file.
    window->ActiveSurface()->GGraphic()->SetDescription(QStringLiteral("Saved"));
    // The flag is raised by hand so that the check after the save can show that saving lowers it.
    window->ActiveSurface()->SetGraphic_BadGraph(true);
    Click(window, "TB_SaveFile");
    EXPECT_FALSE(window->ActiveSurface()->Graphic_BadGraph());
    // Reads the file into a fresh document. Looking at the open page would show the new
    // description even if nothing had been written.
    TKOwned<TKClass_Graphic> reread = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    reread->LoadFromFileExt(file, nullptr);
    EXPECT_EQ(reread->Description(), QStringLiteral("Saved"));

    ClickMenuItem(window->PUFilePopup, QStringLiteral("CmdFileClose"));
    EXPECT_EQ(window->GRFPages.Count(), 1);

    // Drops the commands recorded so far, so that a close request found below stems from this menu
    // item.
    Main->ClearCommands();
    ClickMenuItem(window->PUFilePopup, QStringLiteral("CmdFileWinClose"));
    ProcessEvents();
    bool posted = false;
    // Looks through the whole list, since other commands may be posted along with the expected
    // pair of message and method.
    for (const auto& command : Main->Commands())
        posted = posted || (command.first == kmc_TryCloseMethod && command.second == CWT_GrfMain);
    EXPECT_TRUE(posted) << "Close window asks the main window to close the method";
}

TEST_F(GraphicsWindowToolsTest, TheOptionsMenuTogglesAndOpensTheDialogs)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    // A precondition for the toggle below: if snapping were off at the start, the click would turn
    // it on and the following check would fail for the wrong reason.
    ASSERT_TRUE(GraphicOptions().UseSnapValue);
    ClickMenuItem(window->PUOptionsPopup, QStringLiteral("CmdOptSnap"));
    EXPECT_FALSE(GraphicOptions().UseSnapValue);
    ClickMenuItem(window->PUOptionsPopup, QStringLiteral("CmdOptPP"));
    EXPECT_TRUE(GraphicOptions().ShowPolygonPointsValue);
    // The starting value is remembered and compared as changed, so this check does not depend on
    // the default.
    const bool allLayers = window->ActiveSurface()->GetShowAllLayer();
    ClickMenuItem(window->PUOptionsPopup, QStringLiteral("CmdOptLay"));
    EXPECT_NE(window->ActiveSurface()->GetShowAllLayer(), allLayers);

    // The menu is opened again before the check mark is read, because the mark has to follow the
    // option and not the last click on the item.
    window->PUOptionsPopup->popup(QPoint(10, 10));
    EXPECT_FALSE(window->PUOptionsPopup->findChild<QAction*>(QStringLiteral("CmdOptSnap"))->isChecked())
        << "the check shows the program-wide snap";
    window->PUOptionsPopup->close();

    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* d, const TModalDialogRecord&) {
            auto* field = d->findChild<TKolvexSpinEdit*>();
            // Inside the lambda an assertion leaves just the lambda; the test function itself goes
            // on after the dialog.
            ASSERT_NE(field, nullptr);
            field->SetIntValue(5);
            auto* ok = d->findChild<QAbstractButton*>(QStringLiteral("ButtonOK"));
            ASSERT_NE(ok, nullptr);
            ok->click();
        });
        ClickMenuItem(window->PUOptionsPopup, QStringLiteral("CmdOptVSnap"));
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(GraphicOptions().SnapDistanceValue, 50) << "millimetres in the field, tenths stored";

    {
        TModalDialogDriver driver;
        // This dialog is merely identified by its class name and left with Cancel, so no option is
        // changed by it.
        driver.ExpectClick(QStringLiteral("Cancel"));
        ClickMenuItem(window->PUOptionsPopup, QStringLiteral("CmdOptEnv"));
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].ClassName, QStringLiteral("TDLG_GRF_Umgebung"));
    }
}

TEST_F(GraphicsWindowToolsTest, KeysRunTheBuiltCommands)
{
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    window->show();
    // The focus widget is the surface of the first page. After Ctrl+N another page is active, so
    // the later keys are sent to the surface asked for anew.
    QWidget* focus = window->ActiveSurface();
    focus->setFocus();

    QTest::keyClick(focus, Qt::Key_F11);
    EXPECT_TRUE(window->Props_PageActive()) << "F11 shows the properties panel";
    QTest::keyClick(focus, Qt::Key_F11);
    EXPECT_FALSE(window->Props_PageActive());

    QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(window->GRFPages.Count(), 2);
    EXPECT_EQ(window->ActivePageIndex(), 1) << "right of the active tab";

    const bool snap = GraphicOptions().UseSnapValue;
    QTest::keyClick(window->ActiveSurface(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_NE(GraphicOptions().UseSnapValue, snap);

    TKGPaintForm* surface = window->ActiveSurface();
    surface->resize(400, 300);
    // Factor 3 makes the reset visible; at a factor of 1 the check after Ctrl+T would pass without
    // the key having done anything.
    surface->ZoomToXY(surface->ZoomX, surface->ZoomY, 3.0);
    QTest::keyClick(surface, Qt::Key_T, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(surface->ZoomFactor, 1.0) << "Ctrl+T zooms to the page";

    // This closes the page that surface belongs to, so the pointer is not used from here on and
    // the steps below fetch the active surface again.
    QTest::keyClick(surface, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(window->GRFPages.Count(), 1) << "Ctrl+F4 closes the page";

    // Save into the document's own file.
    const QString file = Document(QStringLiteral("keys.kgf"));
    window->LoadFile(file, true, false, false);
    window->ActiveSurface()->GGraphic()->SetDescription(QStringLiteral("By key"));
    window->ActiveSurface()->SetGraphic_BadGraph(true);
    QTest::keyClick(window->ActiveSurface(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window->ActiveSurface()->Graphic_BadGraph());
    TKOwned<TKClass_Graphic> reread = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    reread->LoadFromFileExt(file, nullptr);
    EXPECT_EQ(reread->Description(), QStringLiteral("By key"));
}

TEST(GraphicsWindowTabs, TabImagesByPageKind)
{
    // With the first flag off the image is 59. With it on, the second flag gives 131, while the
    // third and the fourth both lead to 130.
    EXPECT_EQ(GRFTabImageIndex(false, false, false, false), 59);
    EXPECT_EQ(GRFTabImageIndex(true, true, false, false), 131) << "stored in the database";
    EXPECT_EQ(GRFTabImageIndex(true, false, true, false), 130) << "linked to a file";
    EXPECT_EQ(GRFTabImageIndex(true, false, false, true), 130);
}


// The section model's answers and calls for the cross-section command.
class TRecordingSectionStart : public IKolvexSectionSitePlanModel {
public:
    bool SectionWorkStarted(const TK_Kolvex*) const override { return Started; }
    // Records whether a section was passed as well as the call itself, so a start with a null
    // section shows up as a different entry in the compared list.
    void SectionStartStop(TK_Kolvex* Section) const override { Calls << (Section ? u"start"_s : u"start none"_s); }
    void SelectSectionNode(TK_Kolvex*, qint32 Node) const override { Calls << u"select %1"_s.arg(Node); }
    bool SitePlanWorkStarted(const TK_Kolvex*) const override { return PlanStarted; }
    void SitePlanStartStop(TK_Kolvex* SitePlan) const override
    {
        Calls << (SitePlan ? u"start plan"_s : u"start no plan"_s);
    }
    void SelectSitePlanNode(TK_Kolvex*, qint32 Node) const override { Calls << u"select plan %1"_s.arg(Node); }
    // Set by the tests, not by the start calls. The model goes on answering that no work has
    // started until a test says otherwise, and the same holds for PlanStarted.
    bool Started = false;
    bool PlanStarted = false;
    // Mutable because the interface declares the recorded calls const.
    mutable QStringList Calls;
};

TEST_F(GraphicsWindowToolsTest, TheSitePlanCommandStartsTheMasterSitePlanAndSelectsItsObjects)
{
    TRecordingSectionStart model;
    // Installed before Start(), so the window finds the model from the beginning.
    const auto restore = InstallSectionModel(model);
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->ActiveSurface()->GGraphic()->GetMasterSitePlan(), nullptr);
    window->SetControlStatus();

    ClickMenuItem(window->PUExtrasPopup, u"CmdLageplan"_s);
    ProcessEvents();
    // The order counts: the plan is started first and then node 0 is selected in it. The
    // cross-section command in the next test selects node 1 instead.
    EXPECT_EQ(model.Calls, (QStringList{u"start plan"_s, u"select plan 0"_s}));
    // A plan under construction is only selected.
    model.PlanStarted = true;
    model.Calls.clear();
    ClickMenuItem(window->PUExtrasPopup, u"CmdLageplan"_s);
    ProcessEvents();
    // With the work already started the command makes neither of the two calls, so the list stays
    // as empty as it was cleared.
    EXPECT_TRUE(model.Calls.isEmpty()) << model.Calls.join(u", "_s).toStdString();
}

TEST_F(GraphicsWindowToolsTest, TheCrossSectionCommandStartsTheMasterSectionAndSelectsItsObjects)
{
    TRecordingSectionStart model;
    const auto restore = InstallSectionModel(model);
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->ActiveSurface(), nullptr);
    ASSERT_NE(window->ActiveSurface()->GGraphic()->GetMasterCross(), nullptr);
    window->SetControlStatus();

    ClickMenuItem(window->PUExtrasPopup, u"CmdGeoProfil"_s);
    ProcessEvents();
    EXPECT_EQ(model.Calls, (QStringList{u"start"_s, u"select 1"_s}));
    // A running section is only selected.
    model.Started = true;
    model.Calls.clear();
    ClickMenuItem(window->PUExtrasPopup, u"CmdGeoProfil"_s);
    ProcessEvents();
    EXPECT_TRUE(model.Calls.isEmpty()) << model.Calls.join(u", "_s).toStdString();
}

// The section model that records which section it starts.
class TRecordingSectionOf : public TRecordingSectionStart {
public:
    void SectionStartStop(TK_Kolvex* Section) const override { Started.append(Section); }
    // Hides the flag of the same name in the base class. SectionWorkStarted still reads the base's
    // flag, which stays false, so the window is told each time that no section is running and both
    // commands in the test below lead to a start.
    mutable QList<TK_Kolvex*> Started;
};

TEST_F(GraphicsWindowToolsTest, FromTheObjectManagerASectionOnALayoutListPageGoesOntoANewPage)
{
    TRecordingSectionOf model;
    const auto restore = InstallSectionModel(model);
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    layout->SetLListID(1);
    // The list takes over the layout here; the variable layout is empty afterwards and must not be
    // used again.
    list->AtInsertLayout(0, std::move(layout));
    const QString file = Folder.filePath(u"List.kll"_s);
    list->SaveToFileExt(file);
    window->LoadFile(file, false, false, false);
    TKGPaintForm* listPage = window->ActiveSurface();
    ASSERT_TRUE(listPage->IsLayoutListPage());
    // Index and page count are noted before the command, so the checks are relative to the list's
    // page and do not depend on how many pages the window has at the start.
    const qsizetype listIndex = window->ActivePageIndex();
    const qsizetype pages = window->GRFPages.Count();
    // The panel is closed first, so that finding it shown at the end proves that the command
    // opened it.
    window->Props_Close();

    // Called directly, as this is the way taken from the object manager; the menu item
    // CmdGeoProfil is covered by the tests that click it.
    window->DoGeoProfil();
    ProcessEvents();
    ASSERT_EQ(window->GRFPages.Count(), pages + 1);
    EXPECT_EQ(window->ActivePageIndex(), listIndex + 1) << "inserted behind the list's page";
    TKGPaintForm* surface = window->ActiveSurface();
    ASSERT_NE(surface, listPage);
    EXPECT_FALSE(surface->IsLayoutListPage());
    ASSERT_EQ(model.Started.size(), 1);
    EXPECT_EQ(model.Started[0], surface->GGraphic()->GetMasterCross());
    EXPECT_TRUE(listPage->IsLayoutListPage());
    EXPECT_TRUE(window->Props_PageActive()) << "the properties panel is shown";

    // On a graphic page the section of that page starts, no page is added.
    window->DoGeoProfil();
    EXPECT_EQ(window->GRFPages.Count(), pages + 1);
    // No events are processed since the second call, so the start itself has to happen within
    // DoGeoProfil.
    ASSERT_EQ(model.Started.size(), 2);
    EXPECT_EQ(model.Started[1], surface->GGraphic()->GetMasterCross());
}

} // namespace
} // namespace GRFMain_Tools_test

namespace GRFMain_SectionTools_test {
namespace {

using namespace Qt::StringLiterals;

// The calls the graphics window makes on an installed tool-window handler.
class TRecordingSectionTools : public IKolvexSectionTools {
public:
    void FollowSelection(QWidget*, TK_Kolvex* Selected) override { Followed.append(Selected); }
    void HideTools(QWidget*) override { ++Hidden; }
    bool AddNode(QWidget*, qint32 Kind, TK_Kolvex* Master, TK_Kolvex* Node) override
    {
        // The pointers are kept for comparison and are not owned, so the test must keep the node
        // alive until it has compared them.
        Added.append({Kind, Master, Node});
        return true;
    }
    void CenterTools(QWidget*) override { ++Centred; }
    struct TAdd {
        qint32 Kind;
        TK_Kolvex* Master;
        TK_Kolvex* Node;
    };
    QList<TK_Kolvex*> Followed;
    QList<TAdd> Added;
    int Hidden = 0;
    int Centred = 0;
};

using GRFMain_Tools_test::TRecordingSectionStart;

// Adds nothing to its base; it gives these tests a suite name of their own while the helpers are
// inherited.
class GraphicsWindowSectionToolsTest : public GRFMain_Tools_test::GraphicsWindowToolsTest {};

TEST_F(GraphicsWindowSectionToolsTest, TheWindowTellsTheToolsItsTreeAndHandsTheObjectManagersNodeOn)
{
    TRecordingSectionStart model;
    TRecordingSectionTools tools;
    // Both are installed before the window starts, or the centring at the first showing would go
    // unrecorded.
    const auto restore = InstallSectionModel(model, &tools);
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    window->show();
    ProcessEvents();
    EXPECT_EQ(tools.Centred, 1) << "centred at the first showing";
    TK_Kolvex* master = window->ActiveSurface()->GGraphic()->GetMasterCross();
    ASSERT_NE(master, nullptr);

    // The command of the window itself adds nothing.
    ClickMenuItem(window->PUExtrasPopup, u"CmdGeoProfil"_s);
    ProcessEvents();
    EXPECT_TRUE(tools.Added.isEmpty());

    // Started from the object manager: code 35 adds the window's node to the master section.
    TKOwned<TKClass_Graphic> node = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    // The test owns the node and hands the window a plain pointer to it, standing in for a
    // selection in the tree.
    window->TreeViewChange(node.get());
    window->DoGeoProfil();
    EXPECT_TRUE(tools.Added.isEmpty()) << "posted, not called at once";
    ProcessEvents();
    ASSERT_EQ(tools.Added.size(), 1);
    // Kind 0 stands for the section and, further down, kind 1 for the site plan; the master passed
    // along matches the kind.
    EXPECT_EQ(tools.Added[0].Kind, 0);
    EXPECT_EQ(tools.Added[0].Master, master);
    EXPECT_EQ(tools.Added[0].Node, node.get());
    // Likewise code 37 for the master site plan.
    window->DoLageplan();
    ProcessEvents();
    ASSERT_EQ(tools.Added.size(), 2);
    EXPECT_EQ(tools.Added[1].Kind, 1);
    EXPECT_EQ(tools.Added[1].Master, window->ActiveSurface()->GGraphic()->GetMasterSitePlan());
    EXPECT_EQ(tools.Added[1].Node, node.get());
    // Takes the node back from the window before the test ends and the owner destroys it.
    window->TreeViewChange(nullptr);

    // A tree change tells the tools what the tree selects.
    window->Props_Show();
    ProcessEvents();
    // Showing the panel may already have reported a selection. The list is cleared after those
    // events, so the single entry expected below belongs to the message sent next.
    tools.Followed.clear();
    window->HandleKolvexMessage(KolvexGClassPropertyChangeMessage(), 101, 0);
    ASSERT_EQ(tools.Followed.size(), 1);
    EXPECT_EQ(tools.Followed[0], GraphicFrameHandler()->GetSelectedKolvexClass());
    // The count is taken directly before the panel closes and compared as greater, so earlier
    // calls do not disturb the check and more than one call is allowed.
    const int hidden = tools.Hidden;
    window->Props_Close();
    EXPECT_GT(tools.Hidden, hidden) << "disconnecting the panel hides the tools";
}

} // namespace
} // namespace GRFMain_SectionTools_test

namespace GRFMain_SectionLine_test {
namespace {

using namespace Qt::StringLiterals;

class TSectionWithLine : public GRFMain_Tools_test::TRecordingSectionStart {
public:
    // A null section answers false even when HasPoints is set, so the command also has to pass a
    // real section to be offered.
    bool SectionHasPoints(const TK_Kolvex* Section) const override { return Section && HasPoints; }
    bool HasPoints = false;
};

class GraphicsWindowSectionLineTest : public GRFMain_Tools_test::GraphicsWindowToolsTest {};

TEST_F(GraphicsWindowSectionLineTest, LayerBoundariesAreOfferedOnlyWhenTheMasterSectionHasALine)
{
    TSectionWithLine model;
    const auto restore = InstallSectionModel(model);
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    window->show();
    QMenu* file = window->Menu(grfm_File);
    ASSERT_NE(file, nullptr);
    QAction* item = file->findChild<QAction*>(u"CmdFileImportGOK"_s);
    ASSERT_NE(item, nullptr);
    // The third round goes back to false. It shows that the item is worked out anew at each
    // opening and does not stay enabled once it has been.
    for (const bool line : {false, true, false}) {
        model.HasPoints = line;
        // The item sits in the import sub-menu, yet opening the file menu is enough to refresh it.
        // The menu is hidden at the end of each round so that the next popup is a real opening.
        file->popup(QPoint(10, 10));
        ProcessEvents();
        EXPECT_EQ(item->isEnabled(), line);
        file->hide();
    }
}

// The import dialog of the installed section tools: what it was asked for and whether it
// reports an import.
class TLayerBoundaryTools : public IKolvexSectionTools {
public:
    void FollowSelection(QWidget*, TK_Kolvex*) override {}
    void HideTools(QWidget*) override {}
    bool AddNode(QWidget*, qint32, TK_Kolvex*, TK_Kolvex*) override { return false; }
    void CenterTools(QWidget*) override {}
    bool ImportLayerBoundaries(TKClass_Graphic& Graphic, const QPoint& ScreenPos, bool& Imported) override
    {
        Graphics.append(&Graphic);
        Positions.append(ScreenPos);
        // Two separate answers: the return value is true in both rounds, while Imported says
        // whether something was imported. The undo step must depend on Imported, so a dialog that
        // was shown and cancelled leaves none.
        Imported = Answer;
        return true;
    }
    bool Answer = false;
    QList<TKClass_Graphic*> Graphics;
    QList<QPoint> Positions;
};

// "Layer boundaries..." of the import sub-menu opens the section tools' dialog for the
// window's document at the screen centre; only an import stores the undo step.
TEST_F(GraphicsWindowSectionLineTest, TheMenuItemOpensTheImportAndAnImportIsOneUndoStep)
{
    TSectionWithLine model;
    // Without a line in the master section the menu item is disabled, and the click below would
    // not reach the tools.
    model.HasPoints = true;
    TLayerBoundaryTools tools;
    const auto restore = InstallSectionModel(model, &tools);
    TGRF_MAIN* window = Start();
    ASSERT_NE(window, nullptr);
    window->show();
    ProcessEvents();
    TKGPaintForm* surface = window->ActiveSurface();
    ASSERT_NE(surface, nullptr);
    // Switched on before the menu name is read, so that before holds the text for an empty undo
    // history with undo already working.
    surface->EnableBackSteps();
    const QString before = surface->GetBackStepMenuName();
    QMenu* file = window->Menu(grfm_File);
    ASSERT_NE(file, nullptr);
    QMenu* import = file->findChild<QMenu*>(u"CmdFileImport"_s);
    ASSERT_NE(import, nullptr);
    // The round without an import has to come first. Its result is compared with the name read
    // before the loop, which an undo step from an earlier import would have changed.
    for (const bool answer : {false, true}) {
        tools.Answer = answer;
        file->popup(QPoint(10, 10));
        ProcessEvents();
        import->popup(QPoint(40, 40));
        // Lets the sub-menu finish opening. ClickMenuItem then finds it visible and uses it where
        // it is.
        ProcessEvents();
        ClickMenuItem(import, u"CmdFileImportGOK"_s);
        ProcessEvents();
        file->hide();
        EXPECT_EQ(surface->GetBackStepMenuName(),
                  answer ? u"&Undo: Import layer boundaries\tCtrl+Z"_s : before) << answer;
    }
    // Both rounds must have reached the dialog, including the one that reported no import; the
    // entries are read by index after this.
    ASSERT_EQ(tools.Graphics.size(), 2);
    EXPECT_EQ(tools.Graphics[0], surface->GGraphic());
    const QScreen* screen = surface->screen();
    ASSERT_NE(screen, nullptr);
    // The available geometry leaves out areas such as a task bar, so the expected point can differ
    // from the middle of the full screen.
    EXPECT_EQ(tools.Positions[0], screen->availableGeometry().center());
}

} // namespace
} // namespace GRFMain_SectionLine_test
