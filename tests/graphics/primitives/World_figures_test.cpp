// The figures of the world system drawn on 96-dpi images with antialiasing off, with a black
// one-pixel pen, against control images (rows of '.' white, '#' black, 'r' red) or the pixel
// rules of the figure where the curve's pixels are the rasteriser's.
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace World_figures_test {
namespace {

using namespace DrawImage_fixture;

using TDraw = std::function<void(TKolvexDC&, const TWO_System&)>;

// Drawn on a 1:1 page system with a one-pixel black pen and the brush.
QImage OnPage(int width, int height, const QBrush& brush, const TDraw& draw)
{
    return Drawn(width, height, [&](TKolvexDC& dc) {
        const TWO_System page = TWO_System::CreatePage(width, height);
        // Width 0 makes a cosmetic pen in Qt: one pixel wide whatever the transformation.
        dc.SelectPen(QPen(Qt::black, 0));
        dc.SelectBrush(brush);
        draw(dc, page);
    });
}

// Without a brush the ink comes from the pen alone, so a test can compare the outline pixel by
// pixel and expect white inside.
QImage Hollow(int width, int height, const TDraw& draw)
{
    return OnPage(width, height, Qt::NoBrush, draw);
}

// Pairs are used because QPoint has no ordering for std::set. The set makes the scan order
// irrelevant when the result is compared with BoxOutline.
std::set<std::pair<int, int>> PixelSet(const QImage& image)
{
    std::set<std::pair<int, int>> result;
    for (const QPoint& p : InkPixels(image))
        result.insert({p.x(), p.y()});
    return result;
}

// The outline of the box x1..x2, y1..y2 (both inclusive).
std::set<std::pair<int, int>> BoxOutline(int x1, int y1, int x2, int y2)
{
    std::set<std::pair<int, int>> result;
    for (int x = x1; x <= x2; ++x) {
        result.insert({x, y1});
        result.insert({x, y2});
    }
    // The corners are inserted by both loops and the set keeps them once: the box 10..20 by 10..20
    // gives 40 pixels, not 44.
    for (int y = y1; y <= y2; ++y) {
        result.insert({x1, y});
        result.insert({x2, y});
    }
    return result;
}

// Looks up the mirror image of each ink pixel across both middle axes: in a box from x = 10 to 30,
// x = 12 pairs with 28. The ink must lie inside the box, or the mirrored point may leave the
// image. An image without ink passes, so the callers check the ink bounds as well. Colours are not
// compared, only ink against white.
bool MirrorSymmetric(const QImage& image, const QRect& box)
{
    for (const QPoint& p : InkPixels(image)) {
        const int mx = box.left() + box.right() - p.x();
        const int my = box.top() + box.bottom() - p.y();
        if (image.pixel(mx, p.y()) == kWhite || image.pixel(p.x(), my) == kWhite)
            return false;
    }
    return true;
}

TEST(WorldFigures, RectangleCoversBothCornerPixels)
{
    const QImage image = Hollow(40, 40, [](TKolvexDC& dc, const TWO_System& w) { w.Rectangle(dc, 10, 10, 20, 20); });
    EXPECT_EQ(PixelSet(image), BoxOutline(10, 10, 20, 20));
    const QImage byRect =
        Hollow(40, 40, [](TKolvexDC& dc, const TWO_System& w) { w.Rectangle(dc, TKRect{10, 10, 20, 20}); });
    EXPECT_EQ(byRect, image);
    // Filled: the interior takes the brush.
    const QImage filled =
        OnPage(12, 12, QBrush(Qt::red), [](TKolvexDC& dc, const TWO_System& w) { w.Rectangle(dc, 2, 2, 6, 5); });
    // The outline takes the border of 2..6 by 2..5, which leaves x = 3..5 and y = 3..4 for the
    // brush.
    EXPECT_EQ(CountPixels(filled, kRed), 3 * 2);
    EXPECT_EQ(InkBounds(filled), QRect(QPoint(2, 2), QPoint(6, 5)));
}

TEST(WorldFigures, EllipsesAndRoundedRectanglesFillTheirBox)
{
    const QImage ellipse = Hollow(40, 40, [](TKolvexDC& dc, const TWO_System& w) { w.Ellipse(dc, 10, 12, 30, 24); });
    // Built from two points, a QRect includes both corners, which matches the inclusive pixel
    // boxes used here.
    const QRect box(QPoint(10, 12), QPoint(30, 24));
    EXPECT_EQ(InkBounds(ellipse), box);
    EXPECT_TRUE(MirrorSymmetric(ellipse, box));
    EXPECT_EQ(ellipse.pixel(10, 12), kWhite) << "the corner lies outside the ellipse";
    EXPECT_EQ(ellipse.pixel(20, 18), kWhite) << "hollow";

    const QImage rounded =
        Hollow(40, 40, [](TKolvexDC& dc, const TWO_System& w) { w.RoundRectangle(dc, 10, 12, 30, 24, 8, 6); });
    EXPECT_EQ(InkBounds(rounded), box);
    EXPECT_EQ(rounded.pixel(10, 12), kWhite);
    EXPECT_EQ(rounded.pixel(30, 24), kWhite);
    // The corner sizes 8 and 6 are whole diameters, so the curves take 4 pixels in x and 3 in y.
    // The straight edges run over x = 14..26 and y = 15..21; the loops stay one pixel inside that,
    // clear of the rasteriser's choices at the joints.
    for (int x = 15; x <= 25; ++x) {
        EXPECT_EQ(rounded.pixel(x, 12), kBlack) << "the straight top edge at " << x;
        EXPECT_EQ(rounded.pixel(x, 24), kBlack) << "the straight bottom edge at " << x;
    }
    for (int y = 16; y <= 20; ++y) {
        EXPECT_EQ(rounded.pixel(10, y), kBlack) << "the straight left edge at " << y;
        EXPECT_EQ(rounded.pixel(30, y), kBlack) << "the straight right edge at " << y;
    }
    // Corner ellipses of no size give the plain rectangle.
    const QImage square =
        Hollow(40, 40, [](TKolvexDC& dc, const TWO_System& w) { w.RoundRectangle(dc, 10, 12, 30, 24, 0, 6); });
    // One zero extent is enough: the width is 0 here while the height is still 6.
    EXPECT_EQ(PixelSet(square), BoxOutline(10, 12, 30, 24));
}

TEST(WorldFigures, Circles)
{
    const QImage dot = Hollow(10, 10, [](TKolvexDC& dc, const TWO_System& w) { w.Circle(dc, 4, 5, 0.4); });
    EXPECT_EQ(InkPixels(dot), QList<QPoint>({QPoint(4, 5)})) << "a radius below half a pixel sets one pixel";
    const QImage circle = Hollow(20, 20, [](TKolvexDC& dc, const TWO_System& w) { w.Circle(dc, 9, 9, 4); });
    // Radius 4 around 9 reaches 5 and 13, so the circle is 9 pixels wide, with its centre on a
    // pixel.
    EXPECT_EQ(InkBounds(circle), QRect(QPoint(5, 5), QPoint(13, 13)));
    EXPECT_TRUE(MirrorSymmetric(circle, InkBounds(circle)));
    // World y growing upward: ConWS is negative, the circle is drawn with its magnitude.
    const QImage upward = Drawn(20, 20, [](TKolvexDC& dc) {
        // World y = 0 lies at pixel 20 and y = 20 at pixel 0, so the centre y = 11 used below
        // falls on pixel 9, the centre of the circle above.
        const TWO_System chart = TWO_System::Create(0, 0, 20, 20, 0, 20, 20, 0, false, FitType::UnFit);
        // A failed ASSERT leaves the lambda, not the test; the circle is then not drawn and the
        // image comparison fails too.
        ASSERT_EQ(chart.ConWS(4), -4);
        // No pen is selected here, so the comparison also relies on the context's initial pen
        // drawing like the one OnPage selects.
        dc.SelectBrush(Qt::NoBrush);
        chart.Circle(dc, 9, 11, 4);
    });
    EXPECT_EQ(upward, circle);
}

// Arcs, pies and chords in the box 0..40 (centre 20, 20), counter-clockwise from a start point
// to an end point on the axes.
struct Quadrant {
    const char* name;
    QPoint start;
    QPoint end;
    QPoint inside;    // a point of the quadrant the figure covers
    QPoint outside;   // a point of the opposite quadrant
};
// Pixel y grows downward, so (20, 0) is the top and the way from (40, 20) to it is
// counter-clockwise on the screen. Each row starts where the one before ended, and the four go
// round once. The inside and outside points mirror each other through the centre.
const Quadrant kQuadrants[] = {
    {"upper right", {40, 20}, {20, 0}, {30, 10}, {10, 30}},
    {"upper left", {20, 0}, {0, 20}, {10, 10}, {30, 30}},
    {"lower left", {0, 20}, {20, 40}, {10, 30}, {30, 10}},
    {"lower right", {20, 40}, {40, 20}, {30, 30}, {10, 10}},
};

// Allows one pixel beyond each axis, since the ends of an arc may be rounded across it. For the
// upper right quadrant this accepts x >= 19 and y <= 21.
bool InQuadrantOf(const QPoint& p, const Quadrant& q)
{
    const int sx = q.inside.x() > 20 ? 1 : -1;
    const int sy = q.inside.y() > 20 ? 1 : -1;
    return (p.x() - 20) * sx >= -1 && (p.y() - 20) * sy >= -1;
}

TEST(WorldFigures, ArcsRunCounterClockwiseFromStartToEnd)
{
    for (const Quadrant& q : kQuadrants) {
        const QImage arc = Hollow(41, 41, [&](TKolvexDC& dc, const TWO_System& w) {
            w.Arc(dc, 0, 0, 40, 40, q.start.x(), q.start.y(), q.end.x(), q.end.y());
        });
        const QList<QPoint> ink = InkPixels(arc);
        // Needed before all_of, which is true for an empty list. An arc drawn the wrong way round
        // would cover the other three quadrants and fail the next check.
        ASSERT_FALSE(ink.isEmpty()) << q.name;
        EXPECT_TRUE(std::all_of(ink.cbegin(), ink.cend(), [&](const QPoint& p) { return InQuadrantOf(p, q); }))
            << q.name;
        // It reaches both axes: its ends lie near the start and end points.
        const auto near = [&](const QPoint& target) {
            return std::any_of(ink.cbegin(), ink.cend(),
                               [&](const QPoint& p) { return (p - target).manhattanLength() <= 2; });
        };
        EXPECT_TRUE(near(q.start)) << q.name;
        EXPECT_TRUE(near(q.end)) << q.name;
    }
}

TEST(WorldFigures, PiesAndChordsFillTheirQuadrant)
{
    for (const Quadrant& q : kQuadrants) {
        const QImage pie = OnPage(41, 41, QBrush(Qt::red), [&](TKolvexDC& dc, const TWO_System& w) {
            w.Pie(dc, 0, 0, 40, 40, q.start.x(), q.start.y(), q.end.x(), q.end.y());
        });
        EXPECT_EQ(pie.pixel(q.inside), kRed) << q.name;
        EXPECT_EQ(pie.pixel(q.outside), kWhite) << q.name;
        // Asks for any ink instead of red, because the pen's radii cover the centre pixel.
        EXPECT_NE(pie.pixel(20, 20), kWhite) << q.name << ": the radii meet in the centre";
        const QImage chord = OnPage(41, 41, QBrush(Qt::red), [&](TKolvexDC& dc, const TWO_System& w) {
            w.Chord(dc, 0, 0, 40, 40, q.start.x(), q.start.y(), q.end.x(), q.end.y());
        });
        // Between the arc and the straight line through its ends; the centre stays out.
        const QPoint nearArc = QPoint(20, 20) + (q.inside - QPoint(20, 20)) * 13 / 10;
        // The inside point itself lies exactly on the chord: (30, 10) is 10 + 10 = 20 away from
        // the centre along the axes. Scaled by 13/10 it becomes (33, 7), beyond the chord as 26 >
        // 20, and within the circle at a distance of about 18.4 out of 20.
        EXPECT_EQ(chord.pixel(nearArc), kRed) << q.name;
        // A fifth of the way out, (22, 18) for the upper right, lies on the centre's side of the
        // chord, where a pie would be red.
        EXPECT_EQ(chord.pixel(QPoint(20, 20) + (q.inside - QPoint(20, 20)) / 5), kWhite) << q.name;
        EXPECT_EQ(chord.pixel(q.outside), kWhite) << q.name;
    }
}

TEST(WorldFigures, ArcAnglesAreRaysThroughThePoints)
{
    // A box of 80 x 40 around (40, 20): the ray at 45 degrees through (60, 0) meets the ellipse
    // at about (58, 2), not at the ellipse's parameter of 45 degrees (about (68, 6)).
    const QImage pie = OnPage(81, 41, QBrush(Qt::red), [](TKolvexDC& dc, const TWO_System& w) {
        w.Pie(dc, 0, 0, 80, 40, 60, 0, 0, 20);
    });
    // This pixel tells the two readings apart. It lies inside the ellipse, at 10 right and 7 up
    // from the centre. If the start were the ellipse's parameter of 45 degrees, the pie would
    // begin at a ray of about 27 degrees and the pixel would be red.
    EXPECT_EQ(pie.pixel(50, 13), kWhite) << "35 degrees: before the start ray";
    EXPECT_EQ(pie.pixel(47, 10), kRed) << "55 degrees: after it";
    EXPECT_EQ(pie.pixel(20, 15), kRed) << "the upper left quadrant";
    EXPECT_EQ(pie.pixel(50, 30), kWhite) << "the lower half";
}

// Equal start and end points could mean an empty arc or a full turn; the full turn is required.
// Ink near all four extremes shows that no quadrant is left out.
TEST(WorldFigures, EqualRaysGiveTheWholeEllipse)
{
    const QImage arc =
        Hollow(41, 41, [](TKolvexDC& dc, const TWO_System& w) { w.Arc(dc, 0, 0, 40, 40, 40, 20, 40, 20); });
    const QList<QPoint> ink = InkPixels(arc);
    EXPECT_TRUE(QRect(0, 0, 41, 41).contains(InkBounds(arc)));
    for (const QPoint extreme : {QPoint(0, 20), QPoint(40, 20), QPoint(20, 0), QPoint(20, 40)}) {
        EXPECT_TRUE(std::any_of(ink.cbegin(), ink.cend(),
                                [&](const QPoint& p) { return (p - extreme).manhattanLength() <= 1; }))
            << extreme.x() << "," << extreme.y();
    }
}

TEST(WorldFigures, Triangles)
{
    // Apex (10, 10), half width 4, height 6, filled with a black brush.
    struct Case {
        qint32 orient;
        QRect bounds;
        QPoint baseStart;   // the base runs from here to the opposite corner of the bounds
        bool baseHorizontal;
    };
    const Case cases[] = {
        {1, QRect(QPoint(6, 4), QPoint(14, 10)), {6, 4}, true},    // base toward smaller y
        {2, QRect(QPoint(4, 6), QPoint(10, 14)), {4, 6}, false},   // toward smaller x
        {3, QRect(QPoint(6, 10), QPoint(14, 16)), {6, 16}, true},  // toward larger y
        {4, QRect(QPoint(10, 6), QPoint(16, 14)), {16, 6}, false}, // toward larger x
        {9, QRect(QPoint(10, 6), QPoint(16, 14)), {16, 6}, false}, // any other: as 4
    };
    for (const Case& c : cases) {
        const QImage filled = OnPage(20, 20, QBrush(Qt::black), [&](TKolvexDC& dc, const TWO_System& w) {
            w.Dreieck(dc, 10, 10, 4, 6, c.orient, true);
        });
        EXPECT_EQ(InkBounds(filled), c.bounds) << c.orient;
        EXPECT_EQ(filled.pixel(10, 10), kBlack) << c.orient << ": the apex";
        // Twice the half width plus the middle pixel makes 9 base pixels. For orientation 1 they
        // run from (6, 4) to (14, 4), the height of 6 above the apex.
        for (int i = 0; i <= 8; ++i) {
            const QPoint p = c.baseHorizontal ? c.baseStart + QPoint(i, 0) : c.baseStart + QPoint(0, i);
            EXPECT_EQ(filled.pixel(p), kBlack) << c.orient << ": base pixel " << i;
        }
        const QImage outline = Hollow(20, 20, [&](TKolvexDC& dc, const TWO_System& w) {
            w.Dreieck(dc, 10, 10, 4, 6, c.orient, false);
        });
        EXPECT_EQ(InkBounds(outline), c.bounds) << c.orient;
        // For orientation 1 the centre is (10, 7), where the sides stand about 2 pixels to the
        // left and right, so an outline leaves it white.
        EXPECT_EQ(outline.pixel(c.bounds.center()), kWhite) << c.orient << ": an outline only";
    }
    // The half triangle: the legs along x = X1 and y = Y1 - Y2.
    const QImage half =
        Hollow(20, 20, [](TKolvexDC& dc, const TWO_System& w) { w.HalfDreieck(dc, 5, 12, 6, 8, false); });
    // The corners are (5, 12), (5, 4) and (11, 4): the width 6 goes to the right and the height 8
    // toward smaller y, with the right angle at (5, 4).
    EXPECT_EQ(InkBounds(half), QRect(QPoint(5, 4), QPoint(11, 12)));
    for (int y = 4; y <= 12; ++y)
        EXPECT_EQ(half.pixel(5, y), kBlack) << y;
    for (int x = 5; x <= 11; ++x)
        EXPECT_EQ(half.pixel(x, 4), kBlack) << x;
    EXPECT_EQ(half.pixel(11, 12), kWhite) << "no leg along y = Y1";
    // The quadrilateral closes back to its first point.
    const QImage four = Hollow(20, 20, [](TKolvexDC& dc, const TWO_System& w) {
        w.Viereck(dc, 2, 2, 12, 2, 12, 9, 2, 9, false);
    });
    // The left edge at x = 2 comes from the closing segment alone, so a figure left open would
    // miss those pixels.
    EXPECT_EQ(PixelSet(four), BoxOutline(2, 2, 12, 9));
}

TEST(WorldFigures, LinesAndStrokes)
{
    const QImage line = Hollow(10, 4, [](TKolvexDC& dc, const TWO_System& w) { w.Line(dc, 1, 1, 8, 1); });
    // The end pixel is left out: a line from 1 to 8 sets x = 1..7.
    EXPECT_EQ(PixelRows(line), QStringList({"..........", ".#######..", "..........", ".........."}));
    struct Case {
        qint32 count;
        QStringList rows;
    };
    // The count says how many of the four points are used. Only the last end pixel stays unset:
    // with 2 points (6, 1) is white, with 3 it is set because the next segment starts there, and
    // (6, 4) is the white one.
    const Case cases[] = {
        {2, {"........", ".#####..", "........", "........", "........"}},
        {3, {"........", ".######.", "......#.", "......#.", "........"}},
        {4, {"........", ".######.", "......#.", "......#.", "..#####."}},
    };
    for (const Case& c : cases) {
        const QImage stroke = Hollow(8, 5, [&](TKolvexDC& dc, const TWO_System& w) {
            w.Anstrich(dc, c.count, 1, 1, 6, 1, 6, 4, 1, 4);
        });
        EXPECT_EQ(PixelRows(stroke), c.rows) << c.count;
    }
}

TEST(WorldFigures, RectangleEdges)
{
    // A leg length of 2 sets three pixels, the corner and two more: x = 2..4 and 10..12 along the
    // top. Unlike with Line, the far end is included.
    const QImage edges =
        Hollow(15, 12, [](TKolvexDC& dc, const TWO_System& w) { w.RectangleEdges(dc, 2, 2, 12, 9, 2); });
    EXPECT_EQ(PixelRows(edges), QStringList({
                                    "...............",
                                    "...............",
                                    "..###.....###..",
                                    "..#.........#..",
                                    "..#.........#..",
                                    "...............",
                                    "...............",
                                    "..#.........#..",
                                    "..#.........#..",
                                    "..###.....###..",
                                    "...............",
                                    "...............",
                                }));
}

TEST(WorldFigures, SelectionHandles)
{
    const QImage handles = Hollow(40, 40, [](TKolvexDC& dc, const TWO_System& w) {
        w.DrawSelectionPoints(dc, TKRect{10, 10, 30, 30}, 2, src_TopLeft | src_BottomRight);
    });
    // Size 2 reaches two pixels to each side of the corner, so the handle at (10, 10) covers
    // 8..12, and the set of pixels shows it to be hollow.
    std::set<std::pair<int, int>> expected = BoxOutline(8, 8, 12, 12);
    expected.merge(BoxOutline(28, 28, 32, 32));
    EXPECT_EQ(PixelSet(handles), expected) << "two 5 x 5 handles, top left and bottom right only";
    const QImage all = Hollow(40, 40, [](TKolvexDC& dc, const TWO_System& w) {
        w.DrawSelectionPoints(dc, TKRect{10, 10, 30, 30}, 1,
                              src_TopLeft | src_TopRight | src_BottomLeft | src_BottomRight);
    });
    EXPECT_EQ(InkBounds(all), QRect(QPoint(9, 9), QPoint(31, 31)));
    // The top left and bottom right handles alone would give the same bounds; these two pixels
    // prove the other two handles.
    EXPECT_EQ(all.pixel(31, 9), kBlack);
    EXPECT_EQ(all.pixel(9, 31), kBlack);
}

TEST(WorldFigures, PageOutlineWithShadow)
{
    const QImage page = Drawn(16, 11, [](TKolvexDC& dc) {
        // Places the page on the pixels 2..12 by 2..8. The shadow adds the column x = 13 from y =
        // 3 to 9 and the row y = 9 from x = 4 to 13, so it is set in from the top and left edges.
        const TWO_System world = TWO_System::Create(0, 6, 10, 0, 2, 8, 12, 2, false, FitType::UnFit);
        world.DrawWorldPage(dc);
    });
    EXPECT_EQ(PixelRows(page), QStringList({
                                   "................",
                                   "................",
                                   "..###########...",
                                   "..#.........##..",
                                   "..#.........##..",
                                   "..#.........##..",
                                   "..#.........##..",
                                   "..#.........##..",
                                   "..############..",
                                   "....##########..",
                                   "................",
                               }));
}

TEST(WorldFigures, RecordedPicturesPlayBackToTheSamePixels)
{
    // The same lambda serves both ways of drawing, so a difference can come only from recording
    // and playback. The figures lie in separate places, which keeps one from hiding another.
    const auto draw = [](TKolvexDC& dc) {
        const TWO_System w = TWO_System::CreatePage(60, 60);
        dc.SelectBrush(QBrush(Qt::red));
        w.Rectangle(dc, 2, 2, 12, 8);
        w.Ellipse(dc, 14, 2, 26, 10);
        w.RoundRectangle(dc, 28, 2, 40, 10, 4, 4);
        w.Circle(dc, 50, 6, 4);
        // A radius below half a pixel takes the single-pixel case, which has to survive the
        // recording as well.
        w.Circle(dc, 57, 6, 0.2);
        // The arc, the pie and the chord cover the upper right, lower left and upper left
        // quadrants of their boxes, so different directions are played back.
        w.Arc(dc, 2, 14, 20, 30, 20, 22, 11, 14);
        w.Pie(dc, 22, 14, 40, 30, 22, 22, 31, 30);
        w.Chord(dc, 42, 14, 58, 30, 50, 14, 42, 22);
        w.Dreieck(dc, 8, 40, 4, 6, 1, true);
        w.Dreieck(dc, 20, 40, 4, 6, 2, false);
        w.HalfDreieck(dc, 30, 46, 6, 8, true);
        w.Viereck(dc, 40, 34, 50, 36, 48, 44, 40, 42, false);
        w.RectangleEdges(dc, 2, 48, 20, 58, 2);
        w.DrawSelectionPoints(dc, TKRect{26, 50, 40, 56}, 2, src_TopRight | src_BottomLeft);
        w.Anstrich(dc, 4, 44, 48, 58, 48, 58, 58, 44, 58);
    };
    const QImage direct = Drawn(60, 60, draw);
    const QImage played = DrawnThroughPicture(60, 60, draw);
    // Guards the comparison: two blank images would also be equal.
    EXPECT_GT(CountPixels(direct, kRed), 0);
    EXPECT_EQ(PixelRows(played), PixelRows(direct));
    // And the page outline with its shadow.
    const auto page = [](TKolvexDC& dc) {
        TWO_System::Create(0, 6, 10, 0, 2, 8, 12, 2, false, FitType::UnFit).DrawWorldPage(dc);
    };
    EXPECT_EQ(PixelRows(DrawnThroughPicture(16, 11, page)), PixelRows(Drawn(16, 11, page)));
}

} // namespace
} // namespace World_figures_test
