/*
 * Checks plane geometry helpers with tables of cases: ranges, rectangles, regions, lines, angles,
 * axis steps and complex numbers. A typical test declares a local row type, lists inputs with
 * expected outputs and loops over them, printing the row's name or inputs with a failure. Where a
 * function writes through references, the outputs start at a value that no computed result has,
 * often -99, so that an output left alone can be told from one that was set. The line intersection
 * tests share a fixture that supplies the error's message text and clears it afterwards.
 */
#include "core/util/GeometryUtils.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace GeometryUtils_test {
namespace {

// The two ends of the 32-bit range serve as inputs whose difference or sum no longer fits in 32
// bits, and as the expected limits of clamped results.
constexpr qint32 Int32Min = std::numeric_limits<qint32>::min();
constexpr qint32 Int32Max = std::numeric_limits<qint32>::max();

// ---- Intervals and ranges ----

TEST(GeometryUtils, IntervalOverlap)
{
    // In rows without an overlap lo and hi are placeholders; the loop compares them only when
    // overlaps is true.
    struct Case {
        const char* name;
        double a1, a2, b1, b2;
        bool overlaps;
        double lo, hi;
    };
    // The common part must have a length beyond the tolerance. A = 0..10 and B = 5..20 share
    // 5..10, while 0..5 and 5..20 share only the point 5 and do not overlap; raising A's end by
    // 1e-13 changes nothing.
    const Case cases[] = {
        {"degenerate second interval", 0, 10, 5, 5, false, 0, 0},
        {"second interval about a point", 0, 10, 5, 5 + 1e-13, false, 0, 0},
        {"A2 inside", 0, 10, 5, 20, true, 5, 10},
        {"A1 inside", 5, 20, 0, 10, true, 5, 10},
        {"A inside B", 6, 8, 5, 20, true, 6, 8},
        {"A covers B", 0, 30, 5, 20, true, 5, 20},
        {"touching at B1", 0, 5, 5, 20, false, 0, 0},
        {"touching at B2", 20, 30, 5, 20, false, 0, 0},
        {"A2 above B1 within tolerance", 0, 5 + 1e-13, 5, 20, false, 0, 0},
        {"disjoint", 30, 40, 5, 20, false, 0, 0},
    };
    for (const Case& c : cases) {
        double lo = -99;
        double hi = -99;
        const bool result = IntervalOverlap(lo, hi, c.a1, c.a2, c.b1, c.b2);
        EXPECT_EQ(result, c.overlaps) << c.name;
        // The variant without outputs must give the same verdict for the same row, so a change to
        // the tolerance has to reach both functions.
        EXPECT_EQ(IntervalsOverlap(c.a1, c.a2, c.b1, c.b2), c.overlaps) << c.name;
        if (c.overlaps) {
            EXPECT_DOUBLE_EQ(lo, c.lo) << c.name;
            EXPECT_DOUBLE_EQ(hi, c.hi) << c.name;
        } else {
            EXPECT_EQ(lo, -99) << c.name << ": Lo left alone";
            EXPECT_EQ(hi, -99) << c.name << ": Hi left alone";
        }
    }
}

TEST(GeometryUtils, InHalfOpenRange)
{
    struct Case {
        double value, low, high;
        bool inside;
    };
    // The tolerance works in opposite directions at the two ends: a value slightly above Low is
    // taken as Low and excluded, while one slightly above High is taken as High and included.
    const Case cases[] = {
        {0, 0, 10, true}, // 0 counts when the range starts at 0
        {1e-13, 0, 10, true}, // about 0
        {0, -5, 10, false}, // 0 in (-5, 10] only when Low is 0
        {10, 0, 10, true}, // High belongs to the range
        {10 + 1e-12, 0, 10, true}, // with tolerance
        {10.001, 0, 10, false},
        {0.5, 0.5, 1, false}, // Low does not
        {0.5 + 1e-13, 0.5, 1, false}, // nor a value about Low
        {-2, -5, -1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InHalfOpenRange(c.value, c.low, c.high), c.inside)
            << c.value << " in (" << c.low << ", " << c.high << "]";
}

// The result is true for a value outside the range. The marks depend on the two flags alone: 5 in
// 0..10 with both ends exclusive is inside and still yields ">" and "<".
TEST(GeometryUtils, CheckRangeBounds)
{
    struct Case {
        bool exclusiveLow, exclusiveHigh;
        double value, low, high;
        bool outside;
        const char* lowMark;
        const char* highMark;
    };
    // A value within the tolerance of a bound is treated as the bound itself. So 10 - 1e-13 is
    // outside when High is exclusive, and 10 + 1e-13 is inside when High is inclusive.
    const Case cases[] = {
        {false, false, 10, 0, 10, false, "", ""},        {false, true, 10, 0, 10, true, "", "<"},
        {true, false, 0, 0, 10, true, ">", ""},          {false, false, 0, 0, 10, false, "", ""},
        {false, false, -1, 0, 10, true, "", ""},         {false, false, 10 + 1e-13, 0, 10, false, "", ""},
        {false, true, 10 - 1e-13, 0, 10, true, "", "<"}, {true, true, 5, 0, 10, false, ">", "<"},
        {true, true, 11, 0, 10, true, ">", "<"},
    };
    for (const Case& c : cases) {
        // Starting from "x" shows that the function also writes an empty mark for an inclusive
        // bound instead of leaving the old text.
        QString lowMark = QStringLiteral("x");
        QString highMark = QStringLiteral("x");
        EXPECT_EQ(CheckRangeBounds(c.exclusiveLow, c.exclusiveHigh, lowMark, c.value, c.low, c.high, highMark),
                  c.outside)
            << c.value;
        EXPECT_EQ(lowMark, QLatin1String(c.lowMark));
        EXPECT_EQ(highMark, QLatin1String(c.highMark));
    }
}

TEST(GeometryUtils, GridIndexRange)
{
    struct Case {
        double lower, upper, step;
        qint32 first, last;
    };
    // The expected indexes are the multiples of the step that lie within the bounds, ends
    // included: -3..3 with step 1.5 gives -2..2, for -3, -1.5, 0, 1.5 and 3. When there is none,
    // first is greater than last, so a loop from first to last does not run: 0.1..0.9 gives 1..0,
    // and a zero step or an infinite bound gives 0..-1.
    const Case cases[] = {
        {0.5, 9.5, 1, 1, 9},        {-2.5, -0.5, 1, -2, -1},
        {0, 10, 2, 0, 5},           {-3, 3, 1.5, -2, 2},
        {-2.5, 2.5, 1, -2, 2},      {0.1, 0.9, 1, 1, 0}, // no multiple inside
        {0, 1e12, 1, 0, Int32Max}, // clamped to 32 bits
        {-1e12, 0, 1, Int32Min, 0}, {0, 10, 0, 0, -1}, // zero step: no index
        {1, 10, 0, 0, -1},          {0, std::numeric_limits<double>::infinity(), 1, 0, -1},
    };
    for (const Case& c : cases) {
        qint32 first = 99;
        qint32 last = 99;
        GridIndexRange(first, last, c.lower, c.upper, c.step);
        EXPECT_EQ(first, c.first) << c.lower << ".." << c.upper << " step " << c.step;
        EXPECT_EQ(last, c.last) << c.lower << ".." << c.upper << " step " << c.step;
    }
}

// ---- Rectangles, regions and screen points ----

TEST(GeometryUtils, RectInsideRect)
{
    struct Case {
        TKRect r1, r2;
        bool inside;
    };
    const TKRect box {0, 0, 10, 10};
    // A shared border still counts as inside. The last two rows have no area, one with Left equal
    // to Right and one with Bottom above Top, and count as inside a box that they do not even
    // touch.
    const Case cases[] = {
        {{2, 2, 5, 5}, box, true},          {box, box, true},
        {{0, 0, 11, 10}, box, false},       {{-1, 2, 5, 5}, box, false},
        {{20, 20, 30, 30}, box, false},     {{5, 5, 5, 8}, {0, 0, 1, 1}, true}, // empty R1 counts as inside
        {{5, 8, 9, 3}, {0, 0, 1, 1}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RectInsideRect(c.r1, c.r2), c.inside)
            << c.r1.Left << "," << c.r1.Top << "," << c.r1.Right << "," << c.r1.Bottom;
}

TEST(GeometryUtils, RectCoveredByRegion)
{
    // Two rectangles side by side: x 0..19, y 0..9 in pixels.
    const QRegion region = QRegion(0, 0, 10, 10).united(QRegion(10, 0, 10, 10));
    struct Case {
        qint32 x1, y1, x2, y2;
        bool covered;
    };
    // The larger corner is exclusive: (0, 0)-(20, 10) needs columns 0 to 19 and is covered, while
    // an x of 21 would also need column 20, which the region lacks.
    const Case cases[] = {
        {0, 0, 20, 10, true}, // across both parts
        {0, 0, 21, 10, false},  {10, 10, 0, 0, true}, // corners in any order
        {5, 5, 5, 5, true}, // zero size widened to one pixel
        {19, 9, 19, 9, true},   {20, 5, 20, 5, false}, // the widened pixel lies outside
        {20, 0, 20, 10, false}, // zero width: widened to (20, 0)-(21, 11)
        {0, 9, 19, 9, true}, // zero height: widened to (0, 9)-(20, 10)
    };
    for (const Case& c : cases)
        EXPECT_EQ(RectCoveredByRegion(region, c.x1, c.y1, c.x2, c.y2), c.covered)
            << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_FALSE(RectCoveredByRegion(QRegion(), 0, 0, 1, 1));
}

TEST(GeometryUtils, RectOutsideRegion)
{
    const QRegion region(0, 0, 20, 10);
    struct Case {
        qint32 x1, y1, x2, y2;
        bool outside;
    };
    // This is not the opposite of RectCoveredByRegion. A rectangle from x = 19 to 30 lies partly
    // in the region and is neither covered nor outside, while the empty one at (5, 5) counts as
    // covered there, where it is widened, and as outside here.
    const Case cases[] = {
        {20, 0, 30, 10, true}, // the region's right edge lies outside it
        {19, 0, 30, 10, false}, {0, 10, 5, 20, true}, {-5, -5, 0, 0, true},
        {-5, -5, 1, 1, false},  {5, 5, 5, 5, true}, // no widening: no area
        {5, 5, 5, 9, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RectOutsideRegion(region, c.x1, c.y1, c.x2, c.y2), c.outside)
            << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_TRUE(RectOutsideRegion(QRegion(), 0, 0, 100, 100));
}

TEST(GeometryUtils, ScreenPoints)
{
    const QPoint centre(10, 10);
    // The reach applies to each axis separately, which makes a square and not a circle: (12, 8) is
    // about 2.83 away from the centre and is still near with a reach of 2.
    EXPECT_TRUE(PointNearPoint(QPoint(12, 8), centre, 2)) << "borders included";
    EXPECT_TRUE(PointNearPoint(QPoint(10, 10), centre, 0));
    EXPECT_FALSE(PointNearPoint(QPoint(13, 10), centre, 2));
    EXPECT_FALSE(PointNearPoint(QPoint(10, 7), centre, 2));
    // The x difference is 4294967295. In 32-bit arithmetic it would wrap to -1 and the points
    // would look near, so the subtraction needs a wider type.
    EXPECT_FALSE(PointNearPoint(QPoint(Int32Min, 0), QPoint(Int32Max, 0), Int32Max));

    EXPECT_DOUBLE_EQ(PointDistance(QPoint(0, 0), QPoint(3, 4)), 5);
    EXPECT_DOUBLE_EQ(PointDistance(QPoint(Int32Min, 0), QPoint(Int32Max, 0)), 4294967295.0) << "no overflow";
}

TEST(GeometryUtils, ExtendBounds)
{
    TKRect ordered {5, 5, 6, 6};
    TKRect reversed = ordered;
    // The same rectangle is given with its corners swapped for the second bounds; both must grow
    // to the same result.
    ExtendBoundsByRect(0, 0, 10, 10, ordered);
    ExtendBoundsByRect(10, 10, 0, 0, reversed);
    EXPECT_EQ(ordered, (TKRect {0, 0, 10, 10}));
    EXPECT_EQ(reversed, ordered);

    // These bounds carry over from one call to the next, so the later expectations depend on the
    // order of the calls.
    TKRect bounds {0, 0, 10, 10};
    ExtendBoundsByRect(2, 3, 4, 5, bounds);
    EXPECT_EQ(bounds, (TKRect {0, 0, 10, 10})) << "an inner rectangle changes nothing";
    ExtendBoundsByCorners(-5, 2, 4, 20, bounds);
    EXPECT_EQ(bounds, (TKRect {-5, 0, 10, 20}));
    // The circle spans x 7..13 and y -3..3. Only Right and Top lie beyond the bounds so far, so
    // they move to 13 and -3 while the other two sides stay.
    ExtendBoundsByCircle(10, 0, 3, bounds);
    EXPECT_EQ(bounds, (TKRect {-5, -3, 13, 20}));

    TKRect edge {0, 0, 0, 0};
    // Centre plus radius passes the upper limit in x by 4, and centre minus radius passes the
    // lower limit in y by 4. The sums must be formed in a wider type before they are clamped.
    ExtendBoundsByCircle(Int32Max - 1, Int32Min + 1, 5, edge);
    EXPECT_EQ(edge, (TKRect {0, Int32Min, Int32Max, 0})) << "clamped to 32 bits";
}

TEST(GeometryUtils, GroundwaterSignSize)
{
    EXPECT_EQ(GetGWSignWidth(2), 30);
    EXPECT_EQ(GetGWSignHeight(2), 20);
    // Kind 2 is the one wide sign among the kinds tried here; the others, up to the largest value
    // of the type, fall back to the upright 15 by 30.
    for (const quint8 kind : {quint8(0), quint8(1), quint8(3), quint8(255)}) {
        EXPECT_EQ(GetGWSignWidth(kind), 15) << int(kind);
        EXPECT_EQ(GetGWSignHeight(kind), 30) << int(kind);
    }
}

// ---- Lines and segments ----

TEST(GeometryUtils, PerpendicularFoot)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2, px, py;
        double fx, fy;
        bool within;
    };
    // The foot is taken on the endless line, and the result tells whether it falls on the segment,
    // ends included. For (30, 0) and the diagonal to (10, 10) the foot lies at 1.5 times the
    // segment, at (15, 15), so the result is false. It is still written, which is why the loop
    // compares it for each row.
    const Case cases[] = {
        {"horizontal", 0, 5, 10, 5, 3, 8, 3, 5, true},
        {"horizontal, beyond the end", 0, 5, 10, 5, 12, 0, 12, 5, false},
        {"horizontal within tolerance", 10, 5, 0, 5 + 1e-13, 4, 0, 4, 5, true},
        {"vertical", 2, 0, 2, 10, 5, 4, 2, 4, true},
        {"vertical, before the start", 2, 0, 2, 10, 5, -1, 2, -1, false},
        {"diagonal", 0, 0, 10, 10, 0, 10, 5, 5, true},
        {"diagonal, at the end", 0, 0, 10, 10, 20, 0, 10, 10, true},
        {"diagonal, beyond the end", 0, 0, 10, 10, 30, 0, 15, 15, false},
        {"steep", 0, 0, 1, 3, 3, -1, 0, 0, true},
    };
    for (const Case& c : cases) {
        double fx = -99;
        double fy = -99;
        EXPECT_EQ(PerpendicularFoot(fx, fy, c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.within) << c.name;
        EXPECT_NEAR(fx, c.fx, 1e-12) << c.name;
        EXPECT_NEAR(fy, c.fy, 1e-12) << c.name;
    }
}

TEST(GeometryUtils, SegmentYAtX)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2, x, bound1, bound2;
        bool within;
        double y; // -99: left alone
    };
    // The bounds limit y, not x: the horizontal line at y = 3 passes for x = 50 with bounds 0..5
    // and fails for x = 5 with bounds 4..5. A sloped line writes y even when it fails the bounds,
    // whereas a failing horizontal line and a vertical one leave it alone. A caller must therefore
    // not take a changed y for success.
    const Case cases[] = {
        {"sloped", 0, 0, 10, 10, 4, 0, 10, true, 4},
        {"bounds in either order", 0, 0, 10, 10, 4, 10, 0, true, 4},
        {"outside the bounds, y still set", 0, 0, 10, 10, 4, 5, 10, false, 4},
        {"falling", 0, 10, 10, 0, 2.5, 0, 10, true, 7.5},
        {"horizontal", 0, 3, 10, 3, 50, 0, 5, true, 3},
        {"horizontal outside the bounds", 0, 3, 10, 3, 5, 4, 5, false, -99},
        {"vertical", 2, 0, 2, 10, 2, 0, 10, false, -99},
    };
    for (const Case& c : cases) {
        double y = -99;
        EXPECT_EQ(SegmentYAtX(y, c.x1, c.y1, c.x2, c.y2, c.x, c.bound1, c.bound2), c.within) << c.name;
        EXPECT_DOUBLE_EQ(y, c.y) << c.name;
    }
}

// The raised error takes its text from the registered messages, so the text is supplied before
// each test and cleared afterwards to keep it from reaching other tests.
class LineIntersectionTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterFallbackMessageText(6082, QStringLiteral("There is no intersection point!")); }
    void TearDown() override { ClearFallbackMessageTexts(); }
};

TEST_F(LineIntersectionTest, MeetingLines)
{
    struct Case {
        const char* name;
        TRealPoint3D a1, a2, b1, b2;
        double x, y;
    };
    // The points only define endless lines. In the last row y = x and y = 10 - x meet at (5, 5),
    // although the second pair of points starts at x = 10.
    const Case cases[] = {
        {"A vertical", {2, 0, 0}, {2, 5, 0}, {0, 0, 0}, {1, 1, 0}, 2, 2},
        {"B vertical", {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 5, 0}, 2, 2},
        {"crossing", {0, 0, 0}, {1, 1, 0}, {0, 4, 0}, {4, 0, 0}, 2, 2},
        {"horizontal and sloped", {0, 3, 0}, {1, 3, 0}, {0, 0, 0}, {1, 1, 0}, 3, 3},
        {"outside both segments", {0, 0, 0}, {1, 1, 0}, {10, 0, 0}, {11, -1, 0}, 5, 5},
    };
    for (const Case& c : cases) {
        // Only x and y are results here; the 7 in z must survive the call.
        TRealPoint3D result {-99, -99, 7};
        LineIntersectionOrError(c.a1, c.a2, c.b1, c.b2, result);
        EXPECT_DOUBLE_EQ(result.x, c.x) << c.name;
        EXPECT_DOUBLE_EQ(result.y, c.y) << c.name;
        EXPECT_EQ(result.z, 7) << c.name << ": z untouched";
    }
}

TEST_F(LineIntersectionTest, ParallelLinesRaise6082)
{
    struct Case {
        const char* name;
        TRealPoint3D a1, a2, b1, b2;
    };
    // Lines that coincide raise the same error as parallel ones, since they have no single meeting
    // point.
    const Case cases[] = {
        {"two verticals", {2, 0, 0}, {2, 5, 0}, {3, 0, 0}, {3, 1, 0}},
        {"same vertical", {2, 0, 0}, {2, 5, 0}, {2, 1, 0}, {2, 3, 0}},
        {"parallel sloped", {0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 0}},
        {"two horizontals", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 1, 0}},
    };
    for (const Case& c : cases) {
        TRealPoint3D result {-99, -99, 0};
        try {
            LineIntersectionOrError(c.a1, c.a2, c.b1, c.b2, result);
            // Without this line a call that returns normally would skip the checks in the handler
            // unnoticed.
            ADD_FAILURE() << c.name << ": no error raised";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 6082) << c.name;
            EXPECT_EQ(e.Message(), QStringLiteral("There is no intersection point!")) << c.name;
        }
        // The error must leave the caller's point as it was, so it has to be raised before a
        // coordinate is written.
        EXPECT_EQ(result.x, -99) << c.name;
        EXPECT_EQ(result.y, -99) << c.name;
    }
}

TEST(GeometryUtils, SegmentIntersection)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bool meets;
        double x, y; // -99: left alone
    };
    // Two different failures share the result false. Parallel lines leave x and y alone, but lines
    // that meet beyond a segment still write the meeting point: y = x and y = 2 - x give (1, 1),
    // while B covers only x 2..3. A shared end point counts as meeting.
    const Case cases[] = {
        {"crossing diagonals", 0, 0, 10, 10, 0, 10, 10, 0, true, 5, 5},
        {"lines meet outside B", 0, 0, 1, 1, 2, 0, 3, -1, false, 1, 1},
        {"parallel horizontals", 0, 0, 10, 0, 0, 1, 10, 1, false, -99, -99},
        {"parallel verticals", 0, 0, 0, 10, 1, 0, 1, 10, false, -99, -99},
        {"parallel sloped", 0, 0, 10, 10, 0, 1, 10, 11, false, -99, -99},
        {"A vertical", 5, 0, 5, 10, 0, 0, 10, 10, true, 5, 5},
        {"B vertical", 0, 0, 10, 10, 5, 0, 5, 10, true, 5, 5},
        {"A horizontal", 0, 5, 10, 5, 0, 0, 10, 10, true, 5, 5},
        {"B horizontal", 0, 0, 10, 10, 0, 5, 10, 5, true, 5, 5},
        {"horizontal and vertical", 0, 5, 10, 5, 3, 0, 3, 10, true, 3, 5},
        {"touching at an end point", 0, 0, 5, 5, 5, 5, 10, 0, true, 5, 5},
        {"B horizontal beyond A", 0, 0, 4, 4, 0, 5, 10, 5, false, 5, 5},
        {"A vertical beyond B", 20, 0, 20, 10, 0, 0, 10, 10, false, 20, 20},
    };
    for (const Case& c : cases) {
        double x = -99;
        double y = -99;
        EXPECT_EQ(SegmentIntersection(x, y, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.meets) << c.name;
        EXPECT_DOUBLE_EQ(x, c.x) << c.name;
        EXPECT_DOUBLE_EQ(y, c.y) << c.name;
    }
}

// ---- Angles and rotation ----

TEST(GeometryUtils, BearingDegrees)
{
    struct Case {
        double x2, y2;
        qint32 degrees;
    };
    // Angles grow counterclockwise as seen on a screen whose y axis points down. Results run from
    // 0 to 360 with both ends possible, so a caller must accept 360 as well as 0 for the same
    // direction. Two equal points give 0.
    const Case cases[] = {
        {10, 0, 0},     {0, -10, 90}, // up on the screen
        {-10, 0, 180},  {0, 10, 270},    {10, -10, 45},
        {-10, 10, 225}, {10, 1e-9, 360}, // an angle just below 2 pi rounds to 360
        {10, -1e-9, 0}, {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BearingDegrees(0, 0, c.x2, c.y2), c.degrees) << c.x2 << ", " << c.y2;
    EXPECT_EQ(BearingDegrees(5, 5, 15, 5), 0) << "relative to the first point";
    EXPECT_EQ(BearingDegrees(5, 5, 5, -5), 90);
}

TEST(GeometryUtils, CosDegAndRotation)
{
    EXPECT_NEAR(CosDeg(60), 0.5, 1e-14);
    EXPECT_NEAR(CosDeg(90), 0, 1e-14);
    EXPECT_NEAR(CosDeg(-180), -1, 1e-14);

    struct Case {
        double x, y, offsetX, offsetY, angle;
        double xOut, yOut;
    };
    // The point turns about the origin and the offset is added afterwards: (2, 3) turned by 180
    // degrees is (-2, -3), and with the offset (1, 1) it becomes (-1, -2).
    const Case cases[] = {
        {1, 0, 5, 6, 90, 5, 7},
        {2, 3, 1, 1, 180, -1, -2},
        {1, 0, 0, 0, -90, 0, -1},
        {1, 0, 5, 6, 0, 1, 0}, // no rotation: the offset is not added
        {1, 0, 5, 6, 1e-13, 1, 0}, // about 0
        {1, 1, 0, 0, 45, 0, std::numbers::sqrt2},
    };
    for (const Case& c : cases) {
        double xOut = -99;
        double yOut = -99;
        RotatePoint(xOut, yOut, c.x, c.y, c.offsetX, c.offsetY, c.angle);
        EXPECT_NEAR(xOut, c.xOut, 1e-12) << c.angle;
        EXPECT_NEAR(yOut, c.yOut, 1e-12) << c.angle;
    }
}

// ---- Axis division ----

TEST(GeometryUtils, NiceAxisStep)
{
    struct Case {
        const char* name;
        qint32 n;
        double lower, upper;
        double step;
        qint32 digit;
    };
    // The raw step is rounded to one significant digit and raised when n steps would not reach
    // across the range: 44 / 10 = 4.4 rounds to 4, which covers only 40, so the step is 5. The
    // digit is the decimal place of the step, 2 for 200 and -1 for 0.3. Reversed bounds, no
    // intervals and an overflowing difference yield step 1 and digit 1; equal bounds yield 0 and
    // -9.
    const Case cases[] = {
        {"eleven intervals over 0..100", 11, 0, 100, 10, 1},
        {"ten intervals over 3..47", 10, 3, 47, 5, 0},
        {"five intervals over 0..1", 5, 0, 1, 0.2, -1},
        {"0.25 rounds to 0.2 (even), then widens", 4, 0, 1, 0.3, -1},
        {"negative range", 4, -1000, -200, 200, 2},
        {"one interval", 1, 0, 100, 100, 2},
        {"one interval, step rounded below the range", 1, 0, 94, 100, 2},
        {"one interval, rounding falls short of the range", 1, 0, 91, 100, 2},
        {"lower bound on a half: the rounded difference is too short", 2, 0.15, 1.15, 0.5, -1},
        {"lower bound on a half, odd step kept", 4, 0.15, 1.15, 0.3, -1},
        {"lower above upper", 5, 10, 0, 1, 1},
        {"equal bounds", 5, 7, 7, 0, -9},
        {"no intervals", 0, 0, 100, 1, 1},
        {"range beyond the double range", 5, -1e308, 1e308, 1, 1},
        {"step vanishing against the lower bound", 1000000, 1e17, 1e17 + 16, 2e-5, -5},
    };
    for (const Case& c : cases) {
        double step = -99;
        qint32 digit = -99;
        NiceAxisStep(c.n, step, digit, c.lower, c.upper);
        // The tolerance is relative to the expected step, so it suits 2e-5 as well as 200; for an
        // expected 0 it is 0 and the match must be exact.
        EXPECT_NEAR(step, c.step, std::fabs(c.step) * 1e-12) << c.name;
        EXPECT_EQ(digit, c.digit) << c.name;
    }
}

// Checks the rule behind the table above for many inputs: n steps together are at least as long as
// the range. For 0..91 and n = 1 a step rounded to 90 would break it.
TEST(GeometryUtils, NiceAxisStepCoversTheRange)
{
    const double ranges[][2] = {{0, 1}, {-3.7, 12.2}, {0.001, 0.0173}, {1234, 98765}, {-50, 50}, {0, 7}, {0, 91}, {0.15, 1.15}, {0.25, 1.3}, {3, 47}};
    for (const auto& r : ranges) {
        for (qint32 n = 1; n <= 12; ++n) {
            double step = 0;
            qint32 digit = 0;
            NiceAxisStep(n, step, digit, r[0], r[1]);
            EXPECT_GT(step, 0) << r[0] << ".." << r[1] << " n " << n;
            // The factor allows for rounding errors in n * step, which can fall just short of the
            // exact length.
            EXPECT_GE(n * step, (r[1] - r[0]) * (1 - 1e-12)) << r[0] << ".." << r[1] << " n " << n;
        }
    }
}

// ---- Complex numbers ----

TEST(GeometryUtils, ComplexArithmetic)
{
    const TComplexValue a = MakeComplex(1, 2);
    const TComplexValue b = MakeComplex(3, 4);
    const TComplexValue sum = ComplexAdd(a, b);
    EXPECT_EQ(sum.Re, 4);
    EXPECT_EQ(sum.Im, 6);
    // (1 + 2i)(3 + 4i) has the real part 3 - 8 = -5 and the imaginary part 4 + 6 = 10. These small
    // whole numbers are exact in floating point, so they are compared without a tolerance.
    const TComplexValue product = ComplexMul(a, b);
    EXPECT_EQ(product.Re, -5);
    EXPECT_EQ(product.Im, 10);
    const TComplexValue i = MakeComplex(0, 1);
    const TComplexValue square = ComplexMul(i, i);
    EXPECT_EQ(square.Re, -1);
    EXPECT_EQ(square.Im, 0);
    const TComplexValue scaled = ComplexMulReal(a, -2.5L);
    EXPECT_EQ(scaled.Re, -2.5L);
    EXPECT_EQ(scaled.Im, -5);
    // Extended precision: 1 + 2^-60 survives, which a double would lose.
    const long double tiny = std::ldexp(1.0L, -60);
    // Subtracting 1 leaves just the small part, if it was kept. This needs a long double with at
    // least 61 bits of mantissa, so it holds only on platforms where that type is wider than
    // double.
    EXPECT_EQ(ComplexAdd(MakeComplex(1, 0), MakeComplex(tiny, 0)).Re - 1, tiny);
}

} // namespace
} // namespace GeometryUtils_test
