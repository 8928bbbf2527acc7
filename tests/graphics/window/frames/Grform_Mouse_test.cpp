/*
 * Sends synthetic mouse and key-style commands to the paint surface of a shown main window and
 * checks what the tools do to the document, the selection, the zoom, the scroll position and the
 * overlay. A typical test presses a tool button, turns page points into client pixels with the
 * surface's current world, sends presses, moves and releases to the viewport and then reads the
 * surface's and the document's state. The window answers codes from the surface later, so events
 * are processed before state that the window sets, such as the checked tool button, is read.
 * Pixels hold only as long as zoom and scroll position stay the same. The fixture's helpers hide
 * the long-press timer, whose first tick decides whether moves count.
 */
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/World.h"
#include "graphics/window/frames/Grform.h"
#include "core/messages/MessageText.h"
#include "ui/forms/UiContext.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cstdlib>

namespace Grform_Mouse_test {
namespace {

// The graphics window shown with one empty page; the mouse acts on the page's surface.
class PaintSurfaceMouseTest : public GraphicsMainWindowTest {
protected:
    // A fatal assertion here makes GoogleTest skip the test body, so the tests use Window and
    // Surface without checking them again.
    void SetUp() override
    {
        GraphicsMainWindowTest::SetUp();
        Window = Start();
        ASSERT_NE(Window, nullptr);
        Window->resize(900, 700);
        Window->show();
        ProcessEvents();
        Surface = Window->ActiveSurface();
        ASSERT_NE(Surface, nullptr);
        // The page is fitted after the resize, so that page points such as (1700, 1700) lie inside
        // the viewport and mouse events can reach them.
        Surface->ZoomToPage();
        Surface->viewport()->repaint();
    }

    // Brings the tool in through its button, as a user would, so the window and the surface change
    // together. The assertions leave just this helper: after a failure the calling test goes on.
    void ChooseTool(const char* Name)
    {
        // The window's answers to earlier codes come first.
        ProcessEvents();
        QToolButton* button = Window->ToolButton(QString::fromLatin1(Name));
        ASSERT_NE(button, nullptr) << Name;
        // A button that is already down gets no second click, which makes choosing the current
        // tool again harmless.
        if (!button->isChecked())
            QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(button->isChecked()) << Name;
    }
    // The client pixel of a page point, and back.
    QPoint Pixel(qint32 X, qint32 Y) const
    {
        // The world is built anew on each call because it reflects the zoom and scroll position of
        // that moment. A pixel computed before a zoom or a scroll points to another place on the
        // page afterwards.
        const TWO_System world = Surface->CreateScreenWorld();
        return QPoint(world.ConWX(X), world.ConWY(Y));
    }
    QPoint PagePoint(const QPoint& Pixel) const
    {
        // Going to a pixel and back loses the remainder when a pixel covers several page units.
        // Tests therefore take expected page positions from the pixel they sent, not from the page
        // numbers they started with.
        const TWO_System world = Surface->CreateScreenWorld();
        return QPoint(world.ConXWR(Pixel.x()), world.ConYWR(Pixel.y()));
    }
    QWidget* Client() const { return Surface->viewport(); }
    // A press and the first tick of the long-press timer, after which moves count.
    void Press(const QPoint& P, Qt::KeyboardModifiers Keys = {})
    {
        QTest::mousePress(Client(), Qt::LeftButton, Keys, P);
        // qWaitFor runs the event loop, which lets the timer tick. Without the wait the moves that
        // follow would be ignored as jitter and a drag would do nothing.
        EXPECT_TRUE(QTest::qWaitFor([this] { return Surface->MouseSettled(); }, 2000));
    }
    void MoveTo(const QPoint& P) { QTest::mouseMove(Client(), P); }
    void Release(const QPoint& P, Qt::KeyboardModifiers Keys = {}) { QTest::mouseRelease(Client(), Qt::LeftButton, Keys, P); }
    // The stop halfway gives the tool two moves, so a rubber band drawn at the first has to be
    // removed at the second.
    void Drag(const QPoint& From, const QPoint& To)
    {
        Press(From);
        MoveTo((From + To) / 2);
        MoveTo(To);
        Release(To);
        ProcessEvents();
    }
    // The overlay as shown equals the overlay painted anew: no rubber band or stale mark is left.
    bool OverlayIsClean()
    {
        Client()->repaint();
        // copy() makes a deep copy, so the redraw below cannot alter the image that was shown.
        const QImage shown = Surface->OverlayImage().copy();
        // The redraw replaces the overlay, so the comparison also leaves the surface freshly
        // painted. A stale mark is thus reported by the first check after it appeared and not by
        // later ones.
        Surface->FullScreenRedraw();
        Surface->RenderPage();
        return shown == Surface->OverlayImage();
    }
    void DblClickAt(const QPoint& P)
    {
        // Sends press, release, double click and release, the order in which a real double click
        // arrives. The first press sets a point of its own when the polyline tool is active.
        Press(P);
        Release(P);
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, P, Client()->mapToGlobal(P), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Client(), &doubleClick);
        Release(P);
    }
    static TKClass_GraphicElementar* rectangleOf(const TKClass_Graphic& Graphic)
    {
        // Takes the element at index 0 without checking the count, so the test must have drawn
        // something before.
        return Graphic.GetGraphicObjects()->Element(0);
    }
    // Refers to the surface's own document, so changes made through it act on what the surface
    // shows.
    TKClass_Graphic& Document() const { return *Surface->GGraphic(); }
    qint32 ElementCount() const { return qint32(Document().GetGraphicObjects()->Count()); }

    // Both pointers are set in SetUp and are not deleted by this class.
    TGRF_MAIN* Window = nullptr;
    TKGPaintForm* Surface = nullptr;
};

// Checks the drag while the button is still down, the inserted element after the release, and then
// a click without any distance, which must leave the document alone.
TEST_F(PaintSurfaceMouseTest, RectangleToolDrawsTheDraggedRectangleSelectedOnACleanOverlay)
{
    ChooseTool("TB_Rectangle");
    EXPECT_EQ(Surface->KLObjType, KLOT_Rectangle);
    const QPoint from = Pixel(500, 600);
    const QPoint to = Pixel(1400, 1300);

    Press(from);
    MoveTo((from + to) / 2);
    MoveTo(to);
    Client()->repaint();
    // The images are compared before the release. If they were equal, nothing would be drawn on
    // top of the page during the drag.
    EXPECT_NE(Surface->OverlayImage(), Surface->BufferImage()) << "the rubber band shows during the drag";
    Release(to);
    ProcessEvents();

    ASSERT_EQ(ElementCount(), 1);
    auto* rectangle = ObjectAs<TKClass_DrawRectangle>(Document().K4_SelectedElement);
    ASSERT_NE(rectangle, nullptr);
    const QPoint a = PagePoint(from);
    const QPoint b = PagePoint(to);
    // Minimum and absolute difference give the normalised rectangle whichever corner the drag
    // began in. The last two arguments are width and height: from 500 to 1400 the width is 900,
    // and QRect::right() would be 1399.
    EXPECT_EQ(rectangle->ElementRectangle(), QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()),
                                                   std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
    EXPECT_TRUE(rectangle->IsSelected(Document().ActLayer(), Document().UseAllLayers()));
    EXPECT_EQ(Document().K4_CountSelected, 1);
    EXPECT_TRUE(OverlayIsClean());

    // A click without a drag inserts nothing.
    ChooseTool("TB_Rectangle");
    Press(Pixel(1700, 1700));
    // Released on the pixel of the press, so the rectangle would have no size. The count stays at
    // the one element drawn above.
    Release(Pixel(1700, 1700));
    ProcessEvents();
    EXPECT_EQ(ElementCount(), 1);
    EXPECT_TRUE(OverlayIsClean());
}

// Runs selection, deselection and moving on one drawn rectangle, because a drag has to start on an
// element to move it and the drawn position is the reference for the distance.
TEST_F(PaintSurfaceMouseTest, PointerClickSelectsAndDragMovesTheElement)
{
    ChooseTool("TB_Rectangle");
    Drag(Pixel(500, 500), Pixel(1000, 900));
    ASSERT_EQ(ElementCount(), 1);
    auto* rectangle = ObjectAs<TKClass_DrawRectangle>(Document().K4_SelectedElement);
    ASSERT_NE(rectangle, nullptr);
    const QRect drawn = rectangle->ElementRectangle();

    ChooseTool("TB_Arrow");
    // KLOT_Null is the type of the pointer tool, not a missing tool.
    EXPECT_EQ(Surface->KLObjType, KLOT_Null);
    // A click beside it clears the selection, a click inside selects it.
    Press(Pixel(1700, 1700));
    Release(Pixel(1700, 1700));
    ProcessEvents();
    EXPECT_EQ(Document().K4_CountSelected, 0);
    EXPECT_FALSE(rectangle->IsSelected(Document().ActLayer(), Document().UseAllLayers()));
    EXPECT_TRUE(OverlayIsClean());
    // The middle of the drawn area: (500 + 1000) / 2 = 750 and (500 + 900) / 2 = 700.
    const QPoint inside = Pixel(750, 700);
    Press(inside);
    Release(inside);
    ProcessEvents();
    EXPECT_EQ(Document().K4_CountSelected, 1);
    EXPECT_EQ(Document().K4_SelectedElement, rectangle);
    EXPECT_TRUE(OverlayIsClean());

    // Dragged from inside, it moves by the dragged page distance and stays selected.
    const QPoint to = inside + QPoint(40, 25);
    // The distance is the difference of two converted pixels, not a scaled (40, 25), so it carries
    // the same rounding as the positions the surface gets from the mouse.
    const QPoint by = PagePoint(to) - PagePoint(inside);
    Drag(inside, to);
    EXPECT_EQ(rectangle->ElementRectangle(), drawn.translated(by));
    EXPECT_EQ(Document().K4_SelectedElement, rectangle);
    // IsBadGraph serves as the mark of a changed document; moving an element has to leave it set.
    EXPECT_TRUE(Document().IsBadGraph);
    EXPECT_TRUE(OverlayIsClean());
}

// Builds a polyline of three clicks and ends it with a double click, which adds the fourth point
// and hands the mouse back to the pointer tool.
TEST_F(PaintSurfaceMouseTest, PolylineTakesClickedPointsAndADoubleClickEndsIt)
{
    ChooseTool("TB_PolyLine");
    EXPECT_EQ(Surface->KLObjType, KLOT_PolyLine);
    const QList<QPoint> points{Pixel(400, 400), Pixel(900, 500), Pixel(1200, 1000)};
    for (const QPoint& p : points) {
        Press(p);
        Release(p);
        // A move with no button down, as the user makes on the way to the next point. It may move
        // the pending segment but must not add a point, so the count below is still 3.
        MoveTo(p + QPoint(5, 5));
    }
    EXPECT_EQ(Surface->DrawnPolyLinePoints(), 3);
    const QPoint last = Pixel(1500, 1100);
    // The second click of a double click comes as press, release, double click, release.
    Press(last);
    Release(last);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, last, Client()->mapToGlobal(last), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Client(), &doubleClick);
    Release(last);
    ProcessEvents();

    // DrawnPolyLinePoints gives the number of points while a polyline is being drawn and -1 when
    // none is.
    EXPECT_EQ(Surface->DrawnPolyLinePoints(), -1) << "the polyline is finished";
    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(Document().K4_SelectedElement);
    ASSERT_NE(polyline, nullptr);
    // Three clicks plus the press at the start of the double click make 4. The double click event
    // itself must not add the same point again.
    EXPECT_EQ(polyline->PolyPoints()->Count(), 4);
    EXPECT_EQ(Surface->KLObjType, KLOT_Null) << "the pointer returns";
    EXPECT_TRUE(Window->ToolButton(QStringLiteral("TB_Arrow"))->isChecked());
    // The release after the double click belongs to no new press. The flag makes the surface skip
    // it and has to be cleared by it, or the release of a later click would be lost.
    EXPECT_FALSE(Surface->MouseUpAfterPolyInsert) << "the double click's own release was skipped";
    EXPECT_TRUE(OverlayIsClean());
}

// The number of points is limited to 8192. Reaching the limit has to end the drawing through the
// same state changes as a double click, but without the double click and release events that would
// follow one.
TEST_F(PaintSurfaceMouseTest, ThePolylinesLastPossiblePointEndsItAsADoubleClickDoes)
{
    ChooseTool("TB_PolyLine");
    Press(Pixel(400, 400));
    Release(Pixel(400, 400));
    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(Document().K4_SelectedElement);
    ASSERT_NE(polyline, nullptr);
    // The points up to the last but one are set directly, not clicked.
    TKClass_PolyPoints* points = polyline->PolyPoints();
    // Starts at the current count, so the point set by the click is included in the 8191. The
    // points run in rows of 500: index 500 gives (400, 401) and index 8190 gives (590, 416), so no
    // two added points coincide.
    for (qint32 i = qint32(points->Count()); i < 8191; ++i)
        points->AddPoint(400 + i % 500, 400 + i / 500, 0.0, 0.0, false);
    ASSERT_EQ(Surface->DrawnPolyLinePoints(), 8191);

    const QPoint p = Pixel(1500, 1500);
    // This press sets the last point; it goes through the mouse because the check of the limit is
    // part of handling the click.
    Press(p);
    Release(p);
    ProcessEvents();
    EXPECT_EQ(Surface->DrawnPolyLinePoints(), -1) << "the 8192nd point ends the polyline";
    EXPECT_EQ(polyline->PolyPoints()->Count(), 8192);
    EXPECT_EQ(Surface->KLObjType, KLOT_Null);
    // After a real double click this flag makes the surface ignore a press. No double click
    // happened here, so a flag left set would swallow the user's next one.
    EXPECT_FALSE(Surface->AfterDblCL) << "the next press is not skipped";
    EXPECT_TRUE(OverlayIsClean());
}

// The steps build on each other: each one starts from the zoom the step before it left, so their
// order matters.
TEST_F(PaintSurfaceMouseTest, ZoomAndHandToolsFollowTheMouse)
{
    ChooseTool("TB_ZoomIn");
    const QPoint p = Pixel(1000, 1400);
    // Converted before the click, because the zoom changes which page point lies under the pixel.
    const QPoint clicked = PagePoint(p);
    Press(p);
    Release(p);
    ProcessEvents();
    EXPECT_DOUBLE_EQ(Surface->ZoomFactor, 2.0) << "a click doubles";
    EXPECT_EQ(QPoint(Surface->ZoomX, Surface->ZoomY), clicked) << "around the clicked point";

    ChooseTool("TB_ZoomOut");
    Press(Client()->rect().center());
    Release(Client()->rect().center());
    // Goes from 2.0 back to 1.0; the next click starts at this lower limit and has to stay there.
    EXPECT_DOUBLE_EQ(Surface->ZoomFactor, 1.0) << "a click halves";
    Press(Client()->rect().center());
    Release(Client()->rect().center());
    EXPECT_DOUBLE_EQ(Surface->ZoomFactor, 1.0) << "never below 1";

    // A zoom-in drag zooms to the dragged rectangle around its middle.
    ChooseTool("TB_ZoomIn");
    // Taken at zoom 1, before the drag. The arguments of Drag are also converted before its first
    // event, so both use the same world.
    const QPoint a = PagePoint(Pixel(500, 500));
    const QPoint b = PagePoint(Pixel(900, 800));
    Drag(Pixel(500, 500), Pixel(900, 800));
    EXPECT_GT(Surface->ZoomFactor, 2.0);
    // The middle is an integer division: corners at (500, 500) and (900, 800) would give (700,
    // 650).
    EXPECT_EQ(QPoint(Surface->ZoomX, Surface->ZoomY), QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2))
        << "zoomed around the middle";
    EXPECT_EQ(ElementCount(), 0);

    // The hand drags the page with the mouse.
    ChooseTool("TB_Pan");
    // Read after the zoom drag, which has moved the scroll position. The enlarged page also gives
    // the hand room to scroll.
    const qint32 h = Surface->HorzPosition();
    const qint32 v = Surface->VertPosition();
    const QPoint start = Client()->rect().center();
    Drag(start, start + QPoint(-30, -20));
    // The page follows the hand: moving the mouse 30 pixels left and 20 up raises the scroll
    // positions by 30 and 20.
    EXPECT_EQ(Surface->HorzPosition(), h + 30);
    EXPECT_EQ(Surface->VertPosition(), v + 20);
    EXPECT_EQ(ElementCount(), 0);

    // After a zoom the window returns to the pointer, or to the section tool while it picks.
    struct TCase {
        // Whether the section tool is in the middle of picking when the zoom tool is used.
        bool SectionStarted;
        // The tool button that has to be down once the window has answered.
        const char* Down;
        TKL_OType Kind;
    };
    for (const TCase& c : {TCase{false, "TB_Arrow", KLOT_Null}, TCase{true, "TB_Section", KLOT_SectionTool}}) {
        // The state is set on the document directly, so the case does not need real section picks.
        Document().SetSectionToolStarted(c.SectionStarted);
        ChooseTool("TB_ZoomOut");
        Press(Client()->rect().center());
        Release(Client()->rect().center());
        // The switch back to the former tool is made by the window in answer to the surface, so it
        // has not happened yet when the click returns.
        ProcessEvents();
        EXPECT_TRUE(Window->ToolButton(QString::fromLatin1(c.Down))->isChecked()) << c.Down;
        EXPECT_EQ(Surface->KLObjType, c.Kind) << c.Down;
    }
}

// Compares cursor numbers for the tools in the table, since just one of these numbers is
// registered with a real cursor here. The shape on the viewport is checked at the end for that
// cursor and for the arrow.
TEST_F(PaintSurfaceMouseTest, EachToolSetsItsCursor)
{
    // Gives number 3401 a shape that differs from the arrow, so the checks on the viewport's
    // cursor can tell the two apart.
    UiContext::Get().SetCursor(3401, QCursor(Qt::CrossCursor));
    const struct {
        TKL_OType Tool;
        qint32 Cursor;   // -1: the cursor stays
    } rows[] = {
        {KLOT_ZoomIn, 3401}, {KLOT_ZoomOut, 3402}, {KLOT_Line, 3403}, {KLOT_PolyLine, 3404},
        {KLOT_PolyEdit, 3405}, {KLOT_Rectangle, 3406}, {KLOT_Circle, 3407}, {KLOT_Ellipse, 3408},
        {KLOT_Text, 3409}, {KLOT_Picture, 3410}, {KLOT_Symbol, 3411}, {KLOT_SObjectFrame, 3412},
        {KLOT_DinCol, 3413}, {KLOT_Ausbau, 3414}, {KLOT_Proben, 3415}, {KLOT_SCText, 3416},
        {KLOT_MSkala, 3417}, {KLOT_GrundW, 3418}, {KLOT_Sondi, 3419}, {KLOT_Sonder, 3420},
        {KLOT_VarPict, 3421}, {KLOT_LTable, 3422}, {KLOT_KGL, 3423}, {KLOT_PAN, 3424},
        {KLOT_MObjectFrame, 3425}, {KLOT_SectionTool, 3427}, {KLOT_Legend, 3428}, {KLOT_Null, 0},
        {KLOT_PenTool, -1}, {KLOT_EGroup, -1}, {KLOT_SitePlan, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Tool));
        // From a tool with another cursor.
        Surface->SetObjectType(row.Tool == KLOT_ZoomOut ? KLOT_ZoomIn : KLOT_ZoomOut);
        // Normally 3402, because the surface was just set to zoom out; in the row for zoom out
        // itself it is 3401. A tool with -1, such as KLOT_PenTool, must therefore leave 3402 in
        // place.
        const qint32 before = Surface->ToolCursorNumber();
        Surface->SetObjectType(row.Tool);
        EXPECT_EQ(Surface->KLObjType, row.Tool);
        EXPECT_EQ(Surface->ToolCursorNumber(), row.Cursor < 0 ? before : row.Cursor);
    }
    // A registered cursor is shown; the arrow for the selection tool.
    ChooseTool("TB_ZoomIn");
    EXPECT_EQ(Surface->ToolCursorNumber(), 3401);
    // The number is looked up in the context, so the viewport shows the cross registered above.
    EXPECT_EQ(Client()->cursor().shape(), Qt::CrossCursor);
    ChooseTool("TB_Arrow");
    EXPECT_EQ(Client()->cursor().shape(), Qt::ArrowCursor);
}

// Runs two rounds on the same surface. Each begins a polyline with two clicks and holds a third
// press; the moved one must go on drawing, the held one must be finished by the timer.
TEST_F(PaintSurfaceMouseTest, AHeldPressActsAsADoubleClickUnlessTheMouseMoved)
{
    // Ticks of 3 ms: eleven of them pass quickly.
    TKGPaintForm::SetTimerIntervals(100, 3);
    for (const bool moved : {true, false}) {
        SCOPED_TRACE(moved ? "moved" : "held");
        ChooseTool("TB_PolyLine");
        // A plain click without waiting for a tick is enough to set a point; just moves depend on
        // the timer.
        QTest::mouseClick(Client(), Qt::LeftButton, {}, Pixel(400, 400));
        QTest::mouseClick(Client(), Qt::LeftButton, {}, Pixel(900, 500));
        ASSERT_EQ(Surface->DrawnPolyLinePoints(), 2);
        const QPoint p = Pixel(1200, 1000);
        // The press is not followed by a release, so the button stays down while the timer runs.
        QTest::mousePress(Client(), Qt::LeftButton, {}, p);
        // A single pixel is enough to tell a moved press from a held one.
        if (moved)
            MoveTo(p + QPoint(1, 0));
        // Held: the ticks run out and end the polyline; a loaded machine may need longer.
        if (moved)
            QTest::qWait(120);
        else
            EXPECT_TRUE(QTest::qWaitFor([this] { return !Surface->MouseTimer()->isActive(); }, 5000));
        // Eleven ticks of 3 ms take 33 ms, so a long press would have fired well within the 120 ms
        // waited in the moved round.
        if (moved) {
            EXPECT_GT(Surface->DrawnPolyLinePoints(), 2) << "still drawing";
            EXPECT_EQ(Surface->KLObjType, KLOT_PolyLine);
            Release(p + QPoint(1, 0));
            // The moved round is ended by hand, so that the next round begins without a polyline
            // in progress.
            DblClickAt(Pixel(1500, 1500));
        } else {
            EXPECT_EQ(Surface->DrawnPolyLinePoints(), -1) << "the long press ended the polyline";
            EXPECT_EQ(Surface->KLObjType, KLOT_Null);
            // The long press counts as finished although the button is physically still down, so
            // later moves must not be taken for a drag.
            EXPECT_FALSE(Surface->MouseLButtonDown);
            EXPECT_FALSE(Surface->AfterDblCL) << "the next press is not skipped";
            EXPECT_FALSE(Surface->MouseTimer()->isActive());
            Release(p);
            // The user lets go after the polyline has ended. That release must be consumed without
            // a further action and must clear the flag.
            EXPECT_FALSE(Surface->MouseUpAfterPolyInsert) << "its release was skipped";
        }
        ProcessEvents();
        EXPECT_EQ(Surface->DrawnPolyLinePoints(), -1);
    }
    // One polyline from each round.
    EXPECT_EQ(ElementCount(), 2);
}

// A small movement of the hand while clicking must not shift an element. Moves before the first
// tick are ignored, and the release ends the press without a move.
TEST_F(PaintSurfaceMouseTest, AMoveBeforeTheFirstTickDoesNotMoveTheSelection)
{
    ChooseTool("TB_Rectangle");
    Drag(Pixel(500, 500), Pixel(1000, 900));
    auto* rectangle = ObjectAs<TKClass_DrawRectangle>(Document().K4_SelectedElement);
    ASSERT_NE(rectangle, nullptr);
    const QRect drawn = rectangle->ElementRectangle();
    ChooseTool("TB_Arrow");
    // The timer does not tick during the drag.
    TKGPaintForm::SetTimerIntervals(100, 60000);
    const QPoint inside = Pixel(750, 700);
    // Sent directly, not through the Press helper, which waits for the tick that is held back
    // here.
    QTest::mousePress(Client(), Qt::LeftButton, {}, inside);
    EXPECT_FALSE(Surface->MouseSettled());
    MoveTo(inside + QPoint(20, 10));
    // The total of (40, 25) pixels is the distance that moves the element in the pointer test, so
    // the missing tick alone makes the difference.
    MoveTo(inside + QPoint(40, 25));
    Release(inside + QPoint(40, 25));
    ProcessEvents();
    EXPECT_EQ(rectangle->ElementRectangle(), drawn) << "jitter right after the press moves nothing";
    EXPECT_FALSE(Surface->MouseTimer()->isActive()) << "the release stops the timer";
    EXPECT_TRUE(OverlayIsClean());
}

// A table of tools and places decides whether the surface asks for a context menu. The signal is
// watched, not a menu, so no popup blocks the test.
TEST_F(PaintSurfaceMouseTest, TheRightButtonOpensTheMenuOnlyWhereItMay)
{
    ChooseTool("TB_Rectangle");
    Drag(Pixel(500, 500), Pixel(1000, 900));
    QSignalSpy menu(Surface, &TKGPaintForm::PopupMenuWanted);
    const QPoint on = Pixel(750, 700);
    const QPoint beside = Pixel(1700, 1700);
    // OnElement also selects the element before the click; Opens is the expected answer.
    const struct {
        const char* Name;
        TKL_OType Tool;
        bool OnElement;
        bool Opens;
    } rows[] = {
        {"pointer on the element", KLOT_Null, true, true},
        {"pointer beside it", KLOT_Null, false, false},
        {"section tool beside it", KLOT_SectionTool, false, true},
        {"polygon editing", KLOT_PolyEdit, true, false},
        {"polyline tool", KLOT_PolyLine, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Surface->SetObjectType(row.Tool);
        // A selected element is what a right click hits anywhere.
        Surface->UnSelectAll();
        // Puts the selection back on the single drawn rectangle, since each row begins with
        // nothing selected.
        if (row.OnElement)
            Document().SetSelectionToThis(nullptr, Surface->CreateScreenWorld(), rectangleOf(Document()));
        // The spy collects over all rows, so it is emptied to count the signals of this click
        // alone.
        menu.clear();
        const QPoint at = row.OnElement ? on : beside;
        QTest::mousePress(Client(), Qt::RightButton, {}, at);
        QTest::mouseRelease(Client(), Qt::RightButton, {}, at);
        // Fatal, because the lines below read the first recorded signal.
        ASSERT_EQ(menu.count(), row.Opens ? 1 : 0);
        if (row.Opens) {
            // The signal carries a screen position, ready to place a popup, while the mouse event
            // was given in client coordinates.
            EXPECT_EQ(menu.at(0).at(0).toPoint(), Client()->mapToGlobal(at));
            if (row.OnElement) {
                // RightInfo keeps what was hit, which is how a menu command can find its element.
                EXPECT_EQ(Surface->RightInfo.RightElement, rectangleOf(Document()));
            }
        }
        // Leaves the tool of this row, so that the next one does not start inside polygon editing
        // or a polyline.
        Surface->SetObjectType(KLOT_Null);
    }
    // A quick layout is never edited, but what lies under the mouse still opens the menu.
    Document().SetIsQuickLayout(true);
    menu.clear();
    // The press alone has to ask for the menu; no release is sent here.
    QTest::mousePress(Client(), Qt::RightButton, {}, on);
    EXPECT_EQ(menu.count(), 1);
    menu.clear();
    // The last row left the rectangle selected, and a selected element would be hit even by a
    // click beside it.
    Document().K4_ResetAllSelection();
    QTest::mousePress(Client(), Qt::RightButton, {}, beside);
    EXPECT_EQ(menu.count(), 0);
    // Put back so that the surface is torn down with a normal document.
    Document().SetIsQuickLayout(false);
}

// The first middle press switches to the hand tool and the second one back. In between, the page
// follows the mouse with no button held.
TEST_F(PaintSurfaceMouseTest, TheMiddleButtonPansUntilItIsPressedAgain)
{
    // Enlarged four times around the middle of the page, so there is room to scroll in each
    // direction.
    Surface->ZoomToXY(Document().GetPageSizeX() / 2, Document().GetPageSizeY() / 2, 4.0);
    ProcessEvents();
    const QPoint start = Client()->rect().center();
    const qint32 h = Surface->HorzPosition();
    const qint32 v = Surface->VertPosition();
    QTest::mousePress(Client(), Qt::MiddleButton, {}, start);
    QTest::mouseRelease(Client(), Qt::MiddleButton, {}, start);
    ProcessEvents();
    EXPECT_EQ(Surface->KLObjType, KLOT_PAN) << "the window takes the hand tool";
    EXPECT_TRUE(Window->ToolButton(QStringLiteral("TB_Pan"))->isChecked());
    // Comes after the middle button was released, which shows that panning does not depend on
    // holding it.
    MoveTo(start + QPoint(-30, -20));
    EXPECT_EQ(Surface->HorzPosition(), h + 30);
    EXPECT_EQ(Surface->VertPosition(), v + 20);
    // Pressed where the pointer already is, so the press itself causes no further panning.
    QTest::mousePress(Client(), Qt::MiddleButton, {}, start + QPoint(-30, -20));
    ProcessEvents();
    EXPECT_EQ(Surface->KLObjType, KLOT_Null) << "the second press ends panning";
    EXPECT_TRUE(Window->ToolButton(QStringLiteral("TB_Arrow"))->isChecked());
    MoveTo(start);
    EXPECT_EQ(Surface->HorzPosition(), h + 30) << "moves no longer pan";
    EXPECT_EQ(ElementCount(), 0);
}

// A drag near an edge moves the page by 16 pixels a step. The four edges are tried in turn, then
// the same with a polyline, which scrolls with the button up.
TEST_F(PaintSurfaceMouseTest, DraggingIntoAnEdgeScrollsThePage)
{
    Surface->ZoomToXY(Document().GetPageSizeX() / 2, Document().GetPageSizeY() / 2, 4.0);
    ProcessEvents();
    const QPoint centre = Client()->rect().center();
    const qint32 h = Surface->HorzPosition();
    const qint32 v = Surface->VertPosition();
    // Without a button the edge does nothing.
    MoveTo(QPoint(centre.x(), 3));
    // A mouse that merely passes the edge with the pointer tool must leave the page still.
    EXPECT_EQ(Surface->VertPosition(), v);

    // The last pixel is width() - 1, so width() - 4 lies 3 pixels before it, as far from its edge
    // as the 3 used for top and left.
    const int right = Client()->width() - 4;
    const int bottom = Client()->height() - 4;
    const struct {
        const char* Name;
        QPoint At;
        // The expected change of the horizontal and vertical scroll positions.
        QPoint Scrolled;
    } rows[] = {
        {"top", QPoint(centre.x(), 3), QPoint(0, -16)},
        {"left", QPoint(3, centre.y()), QPoint(-16, 0)},
        {"bottom", QPoint(centre.x(), bottom), QPoint(0, 16)},
        {"right", QPoint(right, centre.y()), QPoint(16, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Read anew for each row, since the row before has scrolled the page.
        const qint32 h0 = Surface->HorzPosition();
        const qint32 v0 = Surface->VertPosition();
        Press(centre);
        // Read before the move, so the comparison shows how far the surface itself put the pointer
        // back.
        const QPoint pointer = QCursor::pos();
        MoveTo(row.At);
        EXPECT_EQ(QPoint(Surface->HorzPosition() - h0, Surface->VertPosition() - v0), row.Scrolled);
        // The pointer went back by the distance, or the distance is carried in the drag.
        const QPoint warped = QCursor::pos() - pointer;
        // For the top row the page scrolls by (0, -16); then either the pointer is 16 pixels
        // further down or the offset is (0, 16). One of them is needed, or the dragged distance
        // would lose the scrolled part.
        EXPECT_TRUE(warped == -row.Scrolled || Surface->AutoScrollOffset() == -row.Scrolled)
            << warped.x() << ", " << warped.y();
        // Let go in the middle, away from the edges, so ending the drag does not scroll again.
        Release(centre);
        ProcessEvents();
    }
    // The rows cancel out: -16 and 16 vertically, -16 and 16 horizontally. This holds as long as
    // no row runs into the end of a scroll range.
    EXPECT_EQ(QPoint(Surface->HorzPosition(), Surface->VertPosition()), QPoint(h, v)) << "there and back";
    EXPECT_EQ(ElementCount(), 0);
    EXPECT_TRUE(OverlayIsClean());

    // A polyline waiting for its next point scrolls without a button and is drawn on.
    ChooseTool("TB_PolyLine");
    QTest::mouseClick(Client(), Qt::LeftButton, {}, centre);
    QTest::mouseClick(Client(), Qt::LeftButton, {}, centre + QPoint(40, 20));
    ASSERT_EQ(Surface->DrawnPolyLinePoints(), 2);
    // Read after the two clicks, as the reference for the scroll that the next move causes.
    const qint32 v1 = Surface->VertPosition();
    // (Another point than the edge rows used: Qt drops a move to where the pointer already is.)
    MoveTo(QPoint(centre.x() + 7, 4));
    EXPECT_EQ(Surface->VertPosition(), v1 - 16);
    // Forty pixels down is clear of the edge zone tried above, so the line can be ended there.
    DblClickAt(QPoint(centre.x(), 40));
    ProcessEvents();
    EXPECT_EQ(Surface->DrawnPolyLinePoints(), -1);
    EXPECT_EQ(ElementCount(), 1);
    EXPECT_TRUE(OverlayIsClean());
}

// Switches tools directly on the surface and checks what leaving a tool does: polygon editing
// stores one step for undo, and the section tool gives up its picks except for zooming and
// panning.
TEST_F(PaintSurfaceMouseTest, LeavingToolsEndsTheirWork)
{
    // The steps have to be set up first; the assertion below relies on the document having them.
    Document().InitialisizeBackSteps();
    TKLO_BackSteps* steps = Document().BackSteps();
    ASSERT_NE(steps, nullptr);
    Surface->SetObjectType(KLOT_Rectangle);
    Surface->SetObjectType(KLOT_Null);
    EXPECT_EQ(steps->Count(), 0) << "other tools store nothing";
    Surface->SetObjectType(KLOT_PolyEdit);
    EXPECT_TRUE(Surface->InPolyEdit());
    Surface->SetObjectType(KLOT_Null);
    ASSERT_EQ(steps->Count(), 1);
    // The step carries a name from the message table, so the check follows the current language.
    EXPECT_EQ(steps->Step(0)->StepName, MessageText(1526));

    // Zoom and pan keep the section tool's picks, any other tool drops them.
    Surface->SetObjectType(KLOT_SectionTool);
    // Choosing the tool starts it; no pick is needed for that.
    EXPECT_TRUE(Document().SectionToolStarted());
    for (const TKL_OType keeps : {KLOT_ZoomIn, KLOT_ZoomOut, KLOT_PAN}) {
        Surface->SetObjectType(keeps);
        EXPECT_TRUE(Document().SectionToolStarted()) << int(keeps);
        EXPECT_TRUE(Document().SectionTool()->ToolStarted) << int(keeps);
        // Back to the section tool each time, so the next tool is also entered from there.
        Surface->SetObjectType(KLOT_SectionTool);
    }
    Surface->SetObjectType(KLOT_Rectangle);
    EXPECT_FALSE(Document().SectionToolStarted());
    // The document's flag and the tool's own flag have to change together; both are checked after
    // each switch.
    EXPECT_FALSE(Document().SectionTool()->ToolStarted);
}

TEST_F(PaintSurfaceMouseTest, TheKeyboardMovesTheSelection)
{
    ChooseTool("TB_Rectangle");
    Drag(Pixel(500, 500), Pixel(1000, 900));
    auto* rectangle = ObjectAs<TKClass_DrawRectangle>(Document().K4_SelectedElement);
    ASSERT_NE(rectangle, nullptr);
    const QRect drawn = rectangle->ElementRectangle();
    // The distance is in page units and not in pixels: the rectangle moves by exactly (100, -50)
    // at the current zoom.
    Surface->KeyboardMoveSelected(100, -50);
    EXPECT_EQ(rectangle->ElementRectangle(), drawn.translated(100, -50));
    // The alignment marks of the keyboard move are taken away first, otherwise the overlay would
    // differ from a fresh one.
    Surface->UnDrawPositionAligns();
    EXPECT_TRUE(OverlayIsClean());
    // Nothing selected: nothing moves.
    Surface->UnSelectAll();
    Surface->KeyboardMoveSelected(100, 0);
    EXPECT_EQ(rectangle->ElementRectangle(), drawn.translated(100, -50));
}

// Deletes points through the surface with a fixed selected point, outside of polygon editing and
// then inside it, until the lower limit refuses.
TEST_F(PaintSurfaceMouseTest, PolygonEditingDeletesTheSelectedPointDownToTwo)
{
    ChooseTool("TB_PolyLine");
    for (const QPoint& p : {Pixel(400, 400), Pixel(900, 500), Pixel(1200, 1000)})
        QTest::mouseClick(Client(), Qt::LeftButton, {}, p);
    // The double click's first press adds the fourth point to the three clicked ones.
    DblClickAt(Pixel(1500, 1100));
    ProcessEvents();
    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(Document().K4_SelectedElement);
    ASSERT_NE(polyline, nullptr);
    ASSERT_EQ(polyline->PolyPoints()->Count(), 4);
    // Cleared because drawing has changed the document already; a true value further down then
    // comes from the deletion.
    Document().IsBadGraph = false;
    // The selected point is set directly, which saves clicking a handle.
    polyline->ActSelPunkt = 2;
    Surface->DeleteKnoten();
    EXPECT_EQ(polyline->PolyPoints()->Count(), 4) << "only while the points are edited";
    Surface->SetObjectType(KLOT_PolyEdit);
    Surface->DeleteKnoten();
    EXPECT_EQ(polyline->PolyPoints()->Count(), 3);
    EXPECT_TRUE(Document().IsBadGraph);
    Surface->DeleteKnoten();
    // Of these two calls the first goes from 3 points to 2, and the second has to be refused.
    Surface->DeleteKnoten();
    EXPECT_EQ(polyline->PolyPoints()->Count(), 2) << "a polyline keeps two points";
    // Leaves polygon editing in the regular way before the fixture is torn down.
    Surface->SetObjectType(KLOT_Null);
}

} // namespace
} // namespace Grform_Mouse_test
