// The small map widget headless, driven by mouse and wheel events: the modes, the rubber band,
// pan, the wheel's direction, show all and the blank box below 41 pixels, and one control image.
#include "graphics/document/frames/TKolvexSmallMap.h"

#include "tests/support/KolvexUiFixture.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace TKolvexSmallMap_test {
namespace {

// Shows a real map widget and turns its callbacks into lists: a test sends events to the paint box
// and compares what was reported. OnWheel, OnShowAll and OnPaint are set by the tests that need
// them.
class SmallMapTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        // A widget must not exist without a QApplication, so the map is created after the base
        // SetUp and destroyed before the base TearDown.
        Map = std::make_unique<TKolvexSmallMap>();
        Map->resize(320, 260);
        Map->show();
        Map->OnMouseDown = [this](const QPoint& P, Qt::KeyboardModifiers) { Clicks.append(P); };
        // Bands and Adds are appended together, so equal indexes belong to the same band.
        Map->OnRubberBand = [this](const QRect& R, bool Add) {
            Bands.append(R);
            Adds.append(Add);
        };
        Map->OnZoom = [this](bool In, const QPoint& P) { Zooms.append({In, P}); };
    }
    void TearDown() override
    {
        Map.reset();
        TKolvexUiTest::TearDown();
    }
    // Events go to this inner box and not to the map, so positions in the tests are box pixels.
    QWidget* Box() const { return Map->PaintBox(); }
    // Follows Qt's convention: Button is the one that changed, Buttons the state after the event.
    // A press is Left/Left, a move NoButton/Left, a release Left/NoButton. sendEvent delivers at
    // once, so callbacks have run when this returns.
    void Mouse(QEvent::Type Type, const QPoint& P, Qt::MouseButton Button, Qt::MouseButtons Buttons,
               Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QMouseEvent event(Type, QPointF(P), QPointF(Box()->mapToGlobal(P)), Button, Buttons, Modifiers);
        QApplication::sendEvent(Box(), &event);
    }
    // Moves twice, through the midpoint, so the band is resized at least once before the release.
    // From (50, 50) to (61, 55) the midpoint rounds to (56, 53).
    void Drag(const QPoint& From, const QPoint& To, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, From, Qt::LeftButton, Qt::LeftButton, Modifiers);
        Mouse(QEvent::MouseMove, (From + To) / 2, Qt::NoButton, Qt::LeftButton, Modifiers);
        Mouse(QEvent::MouseMove, To, Qt::NoButton, Qt::LeftButton, Modifiers);
        Mouse(QEvent::MouseButtonRelease, To, Qt::LeftButton, Qt::NoButton, Modifiers);
    }
    // Delta is the vertical angle, where 120 is one notch away from the user and -120 one notch
    // towards them. The result tells whether the event was accepted.
    bool Wheel(const QPoint& P, int Delta)
    {
        QWheelEvent event(QPointF(P), QPointF(Box()->mapToGlobal(P)), QPoint(), QPoint(0, Delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Box(), &event);
        return event.isAccepted();
    }

    std::unique_ptr<TKolvexSmallMap> Map;
    QList<QPoint> Clicks;
    QList<QRect> Bands;
    QList<bool> Adds;
    QList<QPair<bool, QPoint>> Zooms;
};

TEST_F(SmallMapTest, TheScrollBarsRunToThirtyTwoThousandInStepsOfEight)
{
    for (QScrollBar* bar : {Map->HorizontalBar(), Map->VerticalBar()}) {
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 32000);
        EXPECT_EQ(bar->singleStep(), 8);
    }
    // Map point = box point - 20 + bar value: 30 - 20 + 100 = 110 and 25 - 20 + 16 = 21.
    Map->HorizontalBar()->setValue(100);
    Map->VerticalBar()->setValue(16);
    EXPECT_EQ(Map->ClientToMap(QPoint(30, 25)), QPoint(110, 21)) << "origin 20 pixels in, less the scrolling";
}

TEST_F(SmallMapTest, ARubberBandOverTenPixelsSelectsAndShiftAdds)
{
    // One side longer than 10 pixels is enough. The third case is 11 wide and 5 high, the fourth 2
    // wide and 30 high; exactly 10 in both directions reports nothing, whichever way the mouse is
    // dragged.
    const struct {
        QPoint From;
        QPoint To;
        Qt::KeyboardModifiers Modifiers;
        bool Reported;
        bool Add;
    } cases[] = {
        {{50, 50}, {60, 60}, Qt::NoModifier, false, false},       // 10 x 10: nothing
        {{60, 60}, {50, 50}, Qt::ShiftModifier, false, false},
        {{50, 50}, {61, 55}, Qt::NoModifier, true, false},        // wider than 10
        {{50, 50}, {52, 80}, Qt::ShiftModifier, true, true},      // higher, with Shift
    };
    for (const auto& c : cases) {
        // All cases share one map, so the records of the previous case must go first.
        Bands.clear();
        Adds.clear();
        Clicks.clear();
        Drag(c.From, c.To, c.Modifiers);
        // Fatal on purpose: first() below must not be called on an empty list.
        ASSERT_EQ(Bands.size(), c.Reported ? 1 : 0) << c.To.x() << "," << c.To.y();
        EXPECT_EQ(Clicks.size(), 1) << "the press is a click as well";
        EXPECT_TRUE(Map->RubberBand().isNull()) << "erased on release";
        if (c.Reported) {
            EXPECT_EQ(Adds.first(), c.Add);
            // The band arrives in map coordinates. With both bars at 0, (50, 50) to (61, 55)
            // becomes (30, 30) to (41, 35).
            EXPECT_EQ(Bands.first(), QRect(Map->ClientToMap(c.From), Map->ClientToMap(c.To)).normalized());
        }
    }
}

TEST_F(SmallMapTest, ZoomModesReportTheMapPointAndPanFollowsTheMouse)
{
    Map->SetMode(TKolvexSmallMap::mZoomIn);
    Mouse(QEvent::MouseButtonPress, QPoint(70, 40), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(70, 40), Qt::LeftButton, Qt::NoButton);
    Map->SetMode(TKolvexSmallMap::mZoomOut);
    Mouse(QEvent::MouseButtonPress, QPoint(30, 30), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(30, 30), Qt::LeftButton, Qt::NoButton);
    // Two presses and two releases give two reports, so a click zooms once. The points are less
    // the origin of 20: (70, 40) gives (50, 20).
    ASSERT_EQ(Zooms.size(), 2);
    EXPECT_EQ(Zooms[0], qMakePair(true, QPoint(50, 20)));
    EXPECT_EQ(Zooms[1], qMakePair(false, QPoint(10, 10)));
    EXPECT_TRUE(Clicks.isEmpty()) << "zoom clicks are not picks";

    Map->SetMode(TKolvexSmallMap::mPan);
    // Starting well above 0 keeps the bars from clamping at their minimum during the drag.
    Map->HorizontalBar()->setValue(500);
    Map->VerticalBar()->setValue(300);
    Mouse(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    // The bars run against the mouse: 20 to the left gives 500 + 20 = 520, 30 down gives 300 - 30
    // = 270.
    Mouse(QEvent::MouseMove, QPoint(80, 130), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(Map->HorizontalBar()->value(), 520);
    EXPECT_EQ(Map->VerticalBar()->value(), 270);
    // The offset from the press at (100, 100) is applied to the values held at the press: 500 - 40
    // = 460 and 300 + 10 = 310. Applied to the already moved bars it would give 480 and 280.
    Mouse(QEvent::MouseMove, QPoint(140, 90), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(Map->HorizontalBar()->value(), 460) << "from the start position, not step by step";
    EXPECT_EQ(Map->VerticalBar()->value(), 310);
    Mouse(QEvent::MouseButtonRelease, QPoint(140, 90), Qt::LeftButton, Qt::NoButton);
    // If the pan were still active, this move would set the horizontal bar to 600.
    Mouse(QEvent::MouseMove, QPoint(0, 0), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Map->HorizontalBar()->value(), 460) << "no pan without the button";
    EXPECT_TRUE(Zooms.size() == 2 && Clicks.isEmpty() && Bands.isEmpty());
}

TEST_F(SmallMapTest, TheWheelDownZoomsInAndShowAllResetsTheView)
{
    QList<bool> wheels;
    bool handled = true;
    // The callback's answer decides whether the event is accepted. It reads handled by reference,
    // so the test can switch the answer between two events.
    Map->OnWheel = [&](bool In, const QPoint&) {
        wheels.append(In);
        return handled;
    };
    EXPECT_TRUE(Wheel(QPoint(50, 50), -120));
    EXPECT_TRUE(Wheel(QPoint(50, 50), 120));
    handled = false;
    EXPECT_FALSE(Wheel(QPoint(50, 50), 120)) << "not handled: passed on";
    EXPECT_EQ(wheels, (QList<bool>{true, false, false}));

    bool shown = false;
    Map->OnShowAll = [&] { shown = true; };
    // Both bars are moved off 0 first, otherwise the reset could not be seen.
    Map->HorizontalBar()->setValue(800);
    Map->VerticalBar()->setValue(96);
    Map->ShowAll();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Map->HorizontalBar()->value(), 0);
    EXPECT_EQ(Map->VerticalBar()->value(), 0);
}

TEST_F(SmallMapTest, ABoxOfFortyPixelsOrLessStaysBlank)
{
    int painted = 0;
    Map->OnPaint = [&](QPainter& Painter, const QSize& Size, const QPoint& Origin) {
        ++painted;
        Painter.fillRect(QRect(Origin, Size), Qt::black);
    };
    // One side of 40 is enough to suppress painting, however long the other is; 41 x 41 is the
    // smallest box that paints.
    for (const auto& [size, paints] : {std::pair{QSize(40, 200), false}, std::pair{QSize(200, 40), false},
                                       std::pair{QSize(41, 41), true}}) {
        // Resizing and processEvents may already paint, and grab paints again. The count is
        // therefore cleared per case and compared with 0, not with an exact number.
        painted = 0;
        Box()->setFixedSize(size);
        Map->adjustSize();
        QApplication::processEvents();
        ASSERT_EQ(Box()->size(), size);
        const QImage image = Box()->grab().toImage();
        EXPECT_EQ(painted > 0, paints) << size.width() << "x" << size.height();
        // The black filling reaches the bottom right pixel, so that pixel is white exactly when
        // OnPaint was not called.
        EXPECT_EQ(image.pixelColor(size.width() - 1, size.height() - 1) == Qt::white, !paints);
    }
}

TEST_F(SmallMapTest, TheControlImageShowsThePaintingAndTheRubberBandOverIt)
{
    // The scroll bars take their space from the map, and their thickness depends on the style.
    // Adding their size hints leaves a box of 200 x 200, the size of the expected image.
    Map->resize(200 + Map->VerticalBar()->sizeHint().width(), 200 + Map->HorizontalBar()->sizeHint().height());
    QApplication::processEvents();
    ASSERT_EQ(Box()->size(), QSize(200, 200));
    Map->OnPaint = [](QPainter& Painter, const QSize&, const QPoint& Origin) {
        // Antialiased edges would spoil the exact comparison; the painter of the expected image
        // has it off by default.
        Painter.setRenderHint(QPainter::Antialiasing, false);
        Painter.setPen(Qt::blue);
        Painter.drawRect(QRect(Origin, QSize(100, 60)));
    };
    // No release yet: the band exists while the button is down, and the grab has to catch it.
    Mouse(QEvent::MouseButtonPress, QPoint(150, 150), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, QPoint(180, 170), Qt::NoButton, Qt::LeftButton);
    // Both images use the same format, so the comparison comes down to the pixels.
    const QImage image = Box()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(200, 200, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setPen(Qt::blue);
        painter.drawRect(QRect(QPoint(20, 20), QSize(100, 60)));
        // The band is expected at the box pixels of the mouse, without the shift by the origin
        // that applies to the painting.
        QPen dots(Qt::black);
        dots.setStyle(Qt::DotLine);
        painter.setPen(dots);
        painter.drawRect(QRect(QPoint(150, 150), QPoint(180, 170)));
    }
    EXPECT_EQ(image, expected);
    Mouse(QEvent::MouseButtonRelease, QPoint(180, 170), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(Map->RubberBand().isNull());
}

} // namespace
} // namespace TKolvexSmallMap_test
