#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/World.h"
#include "graphics/window/frames/Grform.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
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
        Surface->ZoomToPage();
        Surface->viewport()->repaint();
    }

    void ChooseTool(const char* Name)
    {
        QToolButton* button = Window->ToolButton(QString::fromLatin1(Name));
        ASSERT_NE(button, nullptr) << Name;
        if (!button->isChecked())
            QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(button->isChecked()) << Name;
    }
    // The client pixel of a page point, and back.
    QPoint Pixel(qint32 X, qint32 Y) const
    {
        const TWO_System world = Surface->CreateScreenWorld();
        return QPoint(world.ConWX(X), world.ConWY(Y));
    }
    QPoint PagePoint(const QPoint& Pixel) const
    {
        const TWO_System world = Surface->CreateScreenWorld();
        return QPoint(world.ConXWR(Pixel.x()), world.ConYWR(Pixel.y()));
    }
    QWidget* Client() const { return Surface->viewport(); }
    void Press(const QPoint& P, Qt::KeyboardModifiers Keys = {}) { QTest::mousePress(Client(), Qt::LeftButton, Keys, P); }
    void MoveTo(const QPoint& P) { QTest::mouseMove(Client(), P); }
    void Release(const QPoint& P, Qt::KeyboardModifiers Keys = {}) { QTest::mouseRelease(Client(), Qt::LeftButton, Keys, P); }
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
        const QImage shown = Surface->OverlayImage().copy();
        Surface->FullScreenRedraw();
        Surface->RenderPage();
        return shown == Surface->OverlayImage();
    }
    TKClass_Graphic& Document() const { return *Surface->GGraphic(); }
    qint32 ElementCount() const { return qint32(Document().GetGraphicObjects()->Count()); }

    TGRF_MAIN* Window = nullptr;
    TKGPaintForm* Surface = nullptr;
};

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
    EXPECT_NE(Surface->OverlayImage(), Surface->BufferImage()) << "the rubber band shows during the drag";
    Release(to);
    ProcessEvents();

    ASSERT_EQ(ElementCount(), 1);
    auto* rectangle = ObjectAs<TKClass_DrawRectangle>(Document().K4_SelectedElement);
    ASSERT_NE(rectangle, nullptr);
    const QPoint a = PagePoint(from);
    const QPoint b = PagePoint(to);
    EXPECT_EQ(rectangle->ElementRectangle(), QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()),
                                                   std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
    EXPECT_TRUE(rectangle->IsSelected(Document().ActLayer(), Document().UseAllLayers()));
    EXPECT_EQ(Document().K4_CountSelected, 1);
    EXPECT_TRUE(OverlayIsClean());

    // A click without a drag inserts nothing.
    ChooseTool("TB_Rectangle");
    Press(Pixel(1700, 1700));
    Release(Pixel(1700, 1700));
    ProcessEvents();
    EXPECT_EQ(ElementCount(), 1);
    EXPECT_TRUE(OverlayIsClean());
}

TEST_F(PaintSurfaceMouseTest, PointerClickSelectsAndDragMovesTheElement)
{
    ChooseTool("TB_Rectangle");
    Drag(Pixel(500, 500), Pixel(1000, 900));
    ASSERT_EQ(ElementCount(), 1);
    auto* rectangle = ObjectAs<TKClass_DrawRectangle>(Document().K4_SelectedElement);
    ASSERT_NE(rectangle, nullptr);
    const QRect drawn = rectangle->ElementRectangle();

    ChooseTool("TB_Arrow");
    EXPECT_EQ(Surface->KLObjType, KLOT_Null);
    // A click beside it clears the selection, a click inside selects it.
    Press(Pixel(1700, 1700));
    Release(Pixel(1700, 1700));
    ProcessEvents();
    EXPECT_EQ(Document().K4_CountSelected, 0);
    EXPECT_FALSE(rectangle->IsSelected(Document().ActLayer(), Document().UseAllLayers()));
    EXPECT_TRUE(OverlayIsClean());
    const QPoint inside = Pixel(750, 700);
    Press(inside);
    Release(inside);
    ProcessEvents();
    EXPECT_EQ(Document().K4_CountSelected, 1);
    EXPECT_EQ(Document().K4_SelectedElement, rectangle);
    EXPECT_TRUE(OverlayIsClean());

    // Dragged from inside, it moves by the dragged page distance and stays selected.
    const QPoint to = inside + QPoint(40, 25);
    const QPoint by = PagePoint(to) - PagePoint(inside);
    Drag(inside, to);
    EXPECT_EQ(rectangle->ElementRectangle(), drawn.translated(by));
    EXPECT_EQ(Document().K4_SelectedElement, rectangle);
    EXPECT_TRUE(Document().IsBadGraph);
    EXPECT_TRUE(OverlayIsClean());
}

TEST_F(PaintSurfaceMouseTest, PolylineTakesClickedPointsAndADoubleClickEndsIt)
{
    ChooseTool("TB_PolyLine");
    EXPECT_EQ(Surface->KLObjType, KLOT_PolyLine);
    const QList<QPoint> points{Pixel(400, 400), Pixel(900, 500), Pixel(1200, 1000)};
    for (const QPoint& p : points) {
        Press(p);
        Release(p);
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

    EXPECT_EQ(Surface->DrawnPolyLinePoints(), -1) << "the polyline is finished";
    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(Document().K4_SelectedElement);
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->PolyPoints()->Count(), 4);
    EXPECT_EQ(Surface->KLObjType, KLOT_Null) << "the pointer returns";
    EXPECT_TRUE(Window->ToolButton(QStringLiteral("TB_Arrow"))->isChecked());
    EXPECT_FALSE(Surface->MouseUpAfterPolyInsert) << "the double click's own release was skipped";
    EXPECT_TRUE(OverlayIsClean());
}

TEST_F(PaintSurfaceMouseTest, ThePolylinesLastPossiblePointEndsItAsADoubleClickDoes)
{
    ChooseTool("TB_PolyLine");
    Press(Pixel(400, 400));
    Release(Pixel(400, 400));
    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(Document().K4_SelectedElement);
    ASSERT_NE(polyline, nullptr);
    // The points up to the last but one are set directly, not clicked.
    TKClass_PolyPoints* points = polyline->PolyPoints();
    for (qint32 i = qint32(points->Count()); i < 8191; ++i)
        points->AddPoint(400 + i % 500, 400 + i / 500, 0.0, 0.0, false);
    ASSERT_EQ(Surface->DrawnPolyLinePoints(), 8191);

    const QPoint p = Pixel(1500, 1500);
    Press(p);
    Release(p);
    ProcessEvents();
    EXPECT_EQ(Surface->DrawnPolyLinePoints(), -1) << "the 8192nd point ends the polyline";
    EXPECT_EQ(polyline->PolyPoints()->Count(), 8192);
    EXPECT_EQ(Surface->KLObjType, KLOT_Null);
    EXPECT_FALSE(Surface->AfterDblCL) << "the next press is not skipped";
    EXPECT_TRUE(OverlayIsClean());
}

TEST_F(PaintSurfaceMouseTest, ZoomAndHandToolsFollowTheMouse)
{
    ChooseTool("TB_ZoomIn");
    const QPoint p = Pixel(1000, 1400);
    const QPoint clicked = PagePoint(p);
    Press(p);
    Release(p);
    ProcessEvents();
    EXPECT_DOUBLE_EQ(Surface->ZoomFactor, 2.0) << "a click doubles";
    EXPECT_EQ(QPoint(Surface->ZoomX, Surface->ZoomY), clicked) << "around the clicked point";

    ChooseTool("TB_ZoomOut");
    Press(Client()->rect().center());
    Release(Client()->rect().center());
    EXPECT_DOUBLE_EQ(Surface->ZoomFactor, 1.0) << "a click halves";
    Press(Client()->rect().center());
    Release(Client()->rect().center());
    EXPECT_DOUBLE_EQ(Surface->ZoomFactor, 1.0) << "never below 1";

    // A zoom-in drag zooms to the dragged rectangle around its middle.
    ChooseTool("TB_ZoomIn");
    const QPoint a = PagePoint(Pixel(500, 500));
    const QPoint b = PagePoint(Pixel(900, 800));
    Drag(Pixel(500, 500), Pixel(900, 800));
    EXPECT_GT(Surface->ZoomFactor, 2.0);
    EXPECT_EQ(QPoint(Surface->ZoomX, Surface->ZoomY), QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2))
        << "zoomed around the middle";
    EXPECT_EQ(ElementCount(), 0);

    // The hand drags the page with the mouse.
    ChooseTool("TB_Pan");
    const qint32 h = Surface->HorzPosition();
    const qint32 v = Surface->VertPosition();
    const QPoint start = Client()->rect().center();
    Drag(start, start + QPoint(-30, -20));
    EXPECT_EQ(Surface->HorzPosition(), h + 30);
    EXPECT_EQ(Surface->VertPosition(), v + 20);
    EXPECT_EQ(ElementCount(), 0);

    // After a zoom the window returns to the pointer, or to the section tool while it picks.
    struct TCase {
        bool SectionStarted;
        const char* Down;
        TKL_OType Kind;
    };
    for (const TCase& c : {TCase{false, "TB_Arrow", KLOT_Null}, TCase{true, "TB_Section", KLOT_SectionTool}}) {
        Document().SetSectionToolStarted(c.SectionStarted);
        ChooseTool("TB_ZoomOut");
        Press(Client()->rect().center());
        Release(Client()->rect().center());
        ProcessEvents();
        EXPECT_TRUE(Window->ToolButton(QString::fromLatin1(c.Down))->isChecked()) << c.Down;
        EXPECT_EQ(Surface->KLObjType, c.Kind) << c.Down;
    }
}

} // namespace
} // namespace Grform_Mouse_test
