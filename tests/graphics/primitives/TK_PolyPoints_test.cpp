/*
 * Pins down the numeric behaviour of TKClass_PolyPoints: curve expansion, evaluation at a
 * parameter, reading a curve as a function, upkeep of the list, storage, extents, regions, drawing
 * and text export. Most tests build a list with MakeList, run one operation and compare the
 * resulting points as text or the returned numbers with worked values. The spline and Bezier
 * expansions are the common base, since evaluation, extents, regions and drawing are checked
 * against the same expanded points. Several tests also check the state left behind, such as a
 * released spline matrix, a zeroed output or coordinates moved in place.
 */
#include "graphics/primitives/TK_PolyPoints.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/FormatSettings.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace TK_PolyPoints_test {
namespace {

using Points = std::vector<QPoint>;

// Corner defaults to false, so {100, 0} is a smooth point and {100, 0, true} one where the curve
// is broken into parts.
struct TCornerPoint {
    qint32 X;
    qint32 Y;
    bool Corner = false;
};

TKOwned<TKClass_PolyPoints> MakeList(const std::vector<TCornerPoint>& points)
{
    TKOwned<TKClass_PolyPoints> list = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    for (const TCornerPoint& p : points)
        list->AddSimplePoint(p.X, p.Y, p.Corner);
    return list;
}

// Comparing texts instead of vectors makes a failed check print both point sequences.
std::string Text(const Points& points)
{
    std::string text;
    for (const QPoint& p : points)
        text += "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
    return text;
}

class PolyPointsTest : public GraphicsFixture {};

// ---- Curve expansion ----

struct TExpansionCase {
    const char* Name;
    std::vector<TCornerPoint> Input;
    bool Closed;
    TKolvexPolyCurveType Type;
    qint32 Quality;
    // The expected return value of Spline_NeedPoly. When it is false, Expected stays empty and the
    // contents of the result list are not checked.
    bool Expanded;
    Points Expected;
};

TEST_F(PolyPointsTest, CurveExpansions)
{
    // With n points and quality q an open spline without corners has (n - 1) × q + 1 points: four
    // points at quality 2 give seven. The midpoints are the mean of the neighbours minus a
    // sixteenth of the sum of their second derivatives. For heights 0, 100, 0 the inner derivative
    // is -300, so the first midpoint is 50 + 300 / 16 = 68.75, rounded to 69. A corner ends one
    // part and starts the next, so it can appear twice in the output.
    const TExpansionCase cases[] = {
        // One inner point: its second derivative is -120 / 4 either way.
        {"spline through three points", {{0, 0}, {100, 100}, {200, 0}}, false, tkpdt_spline, 2, true,
         {{0, 0}, {50, 69}, {100, 100}, {150, 69}, {200, 0}}},
        // Two inner points: the constant divisor 4 gives 7, -21 and 122 where the exact
        // tridiagonal solution would give 8, -22 and 120.
        {"spline with the divisor 4", {{0, 0}, {100, 0}, {200, 0}, {300, 300}}, false, tkpdt_spline, 2, true,
         {{0, 0}, {50, 7}, {100, 0}, {150, -21}, {200, 0}, {250, 122}, {300, 300}}},
        {"spline of quality 1 keeps the points", {{0, 0}, {100, 0}, {200, 0}, {300, 300}}, false, tkpdt_spline, 1,
         true, {{0, 0}, {100, 0}, {200, 0}, {300, 300}}},
        {"spline of quality 0 fails", {{0, 0}, {100, 100}, {200, 0}}, false, tkpdt_spline, 0, false, {}},
        {"two points are never expanded", {{0, 0}, {100, 100}}, false, tkpdt_spline, 10, false, {}},
        // The first part (points 0 and 1) is taken over straight; the spline of the rest starts
        // again at point 1.
        {"corner as second point", {{0, 0}, {100, 0, true}, {200, 100}, {300, 0}}, false, tkpdt_spline, 2, true,
         {{0, 0}, {100, 0}, {100, 0}, {150, 69}, {200, 100}, {250, 69}, {300, 0}}},
        {"corners everywhere stay straight", {{0, 0}, {100, 0, true}, {200, 100, true}, {300, 0}}, false,
         tkpdt_spline, 10, true, {{0, 0}, {100, 0}, {200, 100}, {300, 0}}},
        // Closed from a corner point: the list with its first point again, as one open part
        // after the corner point taken over straight.
        {"closed from a corner point", {{0, 0, true}, {100, 100}, {200, 0}}, true, tkpdt_spline, 2, true,
         {{0, 0}, {0, 0}, {43, 72}, {100, 100}, {171, 58}, {200, 0}, {128, -14}, {0, 0}}},
        // Tangents 0.7 × the neighbours' chord + 0.3 × the chord two further, mirrored at the
        // ends; control points at half the segment length times the smoothness.
        {"Bezier through three points", {{0, 0}, {100, 100}, {200, 0}}, false, tkpdt_bezier, 2, true,
         {{0, 0}, {47, 57}, {100, 100}, {153, 57}, {200, 0}}},
        {"Bezier of quality 0 is straight", {{0, 0}, {100, 100}, {200, 0}}, false, tkpdt_bezier, 0, true,
         {{0, 0}, {100, 100}, {200, 0}}},
        {"Bezier of quality 1 is straight", {{0, 0}, {100, 100}, {200, 0}}, false, tkpdt_bezier, 1, true,
         {{0, 0}, {100, 100}, {200, 0}}},
        // A closed square of quality 0 keeps one run round the square (the wrap-around points
        // cut off by one step per segment), so that it still fills.
        {"closed Bezier of quality 0", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true, tkpdt_bezier, 0, true,
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}},
        {"Bezier corner as second point", {{0, 0}, {100, 0, true}, {200, 100}, {300, 0}}, false, tkpdt_bezier, 1,
         true, {{0, 0}, {100, 0}, {100, 0}, {200, 100}, {300, 0}}},
    };
    for (const TExpansionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_PolyPoints> list = MakeList(c.Input);
        TKOwned<TKClass_PolyPoints> result = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
        // The result goes into a separate list, so the input points remain the control points.
        EXPECT_EQ(list->Spline_NeedPoly(c.Closed, c.Quality, *result, c.Type), c.Expanded);
        if (c.Expanded) {
            EXPECT_EQ(Text(result->Points()), Text(c.Expected));
        }
        // Whatever matrix the expansion needed must be gone from the source list afterwards, on
        // the failing cases as well as the successful ones.
        EXPECT_FALSE(list->HasSplineMatrix());
    }
}

TEST_F(PolyPointsTest, ClosedSplineRunsRoundFromTheFirstPoint)
{
    for (const TKolvexPolyCurveType type : {tkpdt_spline, tkpdt_bezier}) {
        SCOPED_TRACE(int(type));
        TKOwned<TKClass_PolyPoints> triangle = MakeList({{0, 0}, {300, 0}, {150, 260}});
        TKOwned<TKClass_PolyPoints> result = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
        ASSERT_TRUE(triangle->Spline_NeedPoly(true, 10, *result, type));
        const Points points = result->Points();
        // Ten steps on each of the three edges plus the repeated first point make 31 points. The
        // input points therefore sit at indices 0, 10 and 20, and index 5 is half way along the
        // first edge.
        ASSERT_EQ(points.size(), 3u * 10u + 1u);
        EXPECT_EQ(points.front(), QPoint(0, 0));
        EXPECT_EQ(points.back(), QPoint(0, 0));
        EXPECT_EQ(points[10], QPoint(300, 0));
        EXPECT_EQ(points[20], QPoint(150, 260));
        // The curve bulges out beyond the straight edge between the first two points.
        EXPECT_LT(points[5].y(), 0);
    }
}

// ---- Evaluation ----

TEST_F(PolyPointsTest, LinePointsCoverSegmentsHalfOpen)
{
    TKOwned<TKClass_PolyPoints> list = MakeList({{0, 0}, {100, 50}, {200, 0}});
    // The whole part of Tn picks the segment, counted from 1, and the fraction is the position
    // within it. Tn 2.5 lies half way from (100,50) to (200,0), which is (150,25). Tn 3, the last
    // point itself, is already out of range.
    struct Case {
        double Tn;
        bool Ok;
        double X;
        double Y;
    };
    const Case cases[] = {
        {1, true, 0, 0},  {1.5, true, 50, 25}, {2, true, 100, 50}, {2.5, true, 150, 25},
        {3, false, 0, 0}, {0.99, false, 0, 0}, {-0.5, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tn);
        // Starting from -1 shows that a refused parameter sets the output to 0 and does not leave
        // it untouched.
        double x = -1;
        double y = -1;
        EXPECT_EQ(list->LinePointX(c.Tn, x), c.Ok);
        EXPECT_EQ(list->LinePointY(c.Tn, y), c.Ok);
        EXPECT_DOUBLE_EQ(x, c.X);
        EXPECT_DOUBLE_EQ(y, c.Y);
    }
}

TEST_F(PolyPointsTest, SplinePointsNeedTheMatrixAndEndAtTheLastPoint)
{
    TKOwned<TKClass_PolyPoints> list = MakeList({{0, 0}, {100, 0}, {200, 0}, {300, 300}});
    double value = -1;
    // Evaluation does not build the matrix on demand; Spline_PrepareMatrix has to come first, and
    // until then the call fails with a value of 0.
    EXPECT_FALSE(list->Spline_Point_Y(2, value)) << "no matrix prepared";
    EXPECT_EQ(value, 0);
    ASSERT_TRUE(list->Spline_PrepareMatrix());
    const std::vector<TSpline_MatrixPoint>& matrix = *list->SplineMatrix();
    ASSERT_EQ(matrix.size(), 4u);
    // The y values are 0, 0, 0, 300, so six times the second difference is 0 at the first inner
    // point and 1800 at the second. Solving from the back gives 1800 / 4 = 450 and then (0 - 450)
    // / 4 = -112.5. The two end entries are fixed at 0.
    EXPECT_DOUBLE_EQ(matrix[1].py, -112.5);
    EXPECT_DOUBLE_EQ(matrix[2].py, 450);
    EXPECT_DOUBLE_EQ(matrix[0].py, 0);
    EXPECT_DOUBLE_EQ(matrix[3].py, 0);
    EXPECT_TRUE(list->Spline_Point_Y(1, value));
    EXPECT_DOUBLE_EQ(value, 0);
    // Half way between the last two points the value is (0 + 300) / 2 - (450 + 0) / 16 = 121.875.
    // It is returned unrounded, while the expansion stores the same spot as 122.
    EXPECT_TRUE(list->Spline_Point_Y(3.5, value));
    EXPECT_DOUBLE_EQ(value, 121.875);
    // Unlike the straight and Bezier readings, the spline range includes the last point: 4 is
    // valid for four points and 4.01 is not.
    EXPECT_TRUE(list->Spline_Point_X(4, value));
    EXPECT_DOUBLE_EQ(value, 300);
    EXPECT_FALSE(list->Spline_Point_X(4.01, value));
    EXPECT_EQ(value, 0);
    list->Spline_ReleaseMatrix();
    EXPECT_FALSE(list->HasSplineMatrix());
    // Two points have no inner point to solve for, so the preparation fails and leaves no matrix
    // behind.
    TKOwned<TKClass_PolyPoints> two = MakeList({{0, 0}, {1, 1}});
    EXPECT_FALSE(two->Spline_PrepareMatrix());
    EXPECT_FALSE(two->HasSplineMatrix());
}

TEST_F(PolyPointsTest, BezierPointsReadBetweenTheExpandedPoints)
{
    // Expanded with quality 2: (0,0) (47,57) (100,100) (153,57) (200,0).
    TKOwned<TKClass_PolyPoints> list = MakeList({{0, 0}, {100, 100}, {200, 0}});
    struct Case {
        double Tn;
        bool Ok;
        double Y;
    };
    // Tn is first turned into a target x on the straight segment, here 50 for 1.5, and y is then
    // interpolated between the expanded points around that x. The expanded points are not evenly
    // spaced in x, so the fraction is 3 / 53 and not one half.
    const Case cases[] = {
        {1, true, 0},
        {1.5, true, 57 + 43.0 * 3 / 53},    // x 50, between (47,57) and (100,100)
        {2.5, true, 100 - 43.0 * 50 / 53},  // x 150, between (100,100) and (153,57)
        {3, false, 0},                      // past the last segment
        {0.5, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tn);
        double y = -1;
        EXPECT_EQ(list->BezierPointY(c.Tn, y, true, 2), c.Ok);
        EXPECT_NEAR(y, c.Y, 1e-9);
    }
    // x for y, on a curve whose y rises and falls: the first expanded point at or beyond the
    // target height.
    TKOwned<TKClass_PolyPoints> column = MakeList({{0, 0}, {100, 100}, {0, 200}});
    double x = -1;
    ASSERT_TRUE(column->BezierPointX(1, x, false, 2));
    EXPECT_DOUBLE_EQ(x, 0);
    TKOwned<TKClass_PolyPoints> expanded = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    // These points are the earlier expansion with x and y exchanged, which is why the same
    // fractions reappear below. Tn 1.5 asks for y 50, lying between (57,47) and (100,100).
    TKClass_PolyPoints::BezierSmoothPoints(*column, *expanded, 2, 50);
    EXPECT_EQ(Text(expanded->Points()), Text({{0, 0}, {57, 47}, {100, 100}, {57, 153}, {0, 200}}));
    ASSERT_TRUE(column->BezierPointX(1.5, x, false, 2));
    EXPECT_NEAR(x, 57 + 43.0 * 3 / 53, 1e-9);
    // Falling y: the target counts down from the segment's start.
    TKOwned<TKClass_PolyPoints> falling = MakeList({{0, 200}, {100, 100}, {0, 0}});
    // Tn 2.5 lies in the second segment, from y 100 down to 0, so the target is again y 50 and the
    // neighbours are (100,100) and (57,47).
    ASSERT_TRUE(falling->BezierPointX(2.5, x, false, 2));
    EXPECT_NEAR(x, 57 + 43.0 * 3 / 53, 1e-9);
}

TEST_F(PolyPointsTest, BezierPointYHandlesFallingXAndTheEndOfTheExpansion)
{
    // Falling x is read as rising x is, mirrored.
    TKOwned<TKClass_PolyPoints> falling = MakeList({{200, 0}, {100, 100}, {0, 0}});
    double y = -1;
    // The target is x 150, three units past the expanded point (153,57) on the way to (100,100),
    // so y has risen by 43 × 3 / 53.
    ASSERT_TRUE(falling->BezierPointY(1.5, y, false, 2));
    EXPECT_NEAR(y, 57 + 43.0 * 3 / 53, 1e-9);
    // Expanded with quality 3 the short straight list keeps 3 points (equal ones merge): the
    // segment's last expanded point E(3) does not exist.
    TKOwned<TKClass_PolyPoints> shortList = MakeList({{0, 0}, {1, 0}, {2, 0}});
    TKOwned<TKClass_PolyPoints> expanded = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    TKClass_PolyPoints::BezierSmoothPoints(*shortList, *expanded, 3, 50);
    // Two segments of three steps would give seven points without merging. With three left, the
    // valid indices are 0 to 2, so index 3 cannot be read and the evaluation below has to fail
    // with 0.
    ASSERT_EQ(expanded->Count(), 3);
    y = -1;
    EXPECT_FALSE(shortList->BezierPointY(1.5, y, false, 3));
    EXPECT_EQ(y, 0);
}

struct TValueCase {
    const char* Name;
    std::vector<TCornerPoint> Values;
    // The argument is in scaled-down units and is multiplied by the scale before it is looked up
    // among the points.
    double Argument;
    // Selects the reading: 0 straight, 1 spline, 2 Bezier. Another number yields 0.
    qint32 Type;
    // The power of ten that scales argument and result: 2 means a factor of 100. At -1 the factor
    // falls to zero as a whole number, and at 10 it no longer fits an integer, so both give 0.
    qint32 AQuality;
    double Expected;
};

TEST_F(PolyPointsTest, GetValueYReadsTheCurveAsAFunction)
{
    // With scale 100 the argument 1.5 becomes x 150, the straight line gives y 75 and the result
    // is 0.75. The height is rounded to a whole number before it is scaled back, so the spline's
    // 121.875 comes out as 122 and the Bezier's 59.43 as 59. At the last point the straight
    // reading yields 0, while the spline returns the point's own height.
    const TValueCase cases[] = {
        {"straight", {{0, 0}, {100, 50}, {200, 100}}, 1.5, 0, 2, 0.75},
        {"straight at the first point", {{0, 0}, {100, 50}, {200, 100}}, 0, 0, 2, 0},
        {"straight, the last point lies outside the parameter range", {{0, 0}, {100, 50}, {200, 100}}, 2, 0, 2, 0},
        {"beyond the last point", {{0, 0}, {100, 50}, {200, 100}}, 2.01, 0, 2, 0},
        {"before the first point", {{0, 0}, {100, 50}, {200, 100}}, -0.5, 0, 2, 0},
        {"spline", {{0, 0}, {100, 0}, {200, 0}, {300, 300}}, 250, 1, 0, 122},
        {"spline at the last point", {{0, 0}, {100, 0}, {200, 0}, {300, 300}}, 300, 1, 0, 300},
        {"Bezier", {{0, 0}, {100, 100}, {200, 0}}, 150, 2, 0, 59},
        {"unknown interpolation", {{0, 0}, {100, 50}, {200, 100}}, 1.5, 3, 2, 0},
        {"a scale of 0 fails", {{0, 0}, {100, 50}, {200, 100}}, 1.5, 0, -1, 0},
        {"a scale beyond an integer fails", {{0, 0}, {100, 50}, {200, 100}}, 1.5, 0, 10, 0},
        {"one point", {{0, 0}}, 0, 0, 0, 0},
    };
    for (const TValueCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_PolyPoints> values = MakeList(c.Values);
        EXPECT_DOUBLE_EQ(TKClass_PolyPoints::GetValueY(c.Argument, *values, c.Type, c.AQuality, 2), c.Expected);
        // The temporary spline matrix must not survive on the caller's list, whichever branch was
        // taken.
        EXPECT_FALSE(values->HasSplineMatrix());
    }
}

TEST_F(PolyPointsTest, GetValueXReadsXForY)
{
    TKOwned<TKClass_PolyPoints> values = MakeList({{0, 0}, {50, 100}, {100, 200}});
    // The roles are exchanged: y 1.5 becomes 150, which lies half way from (50,100) to (100,200),
    // so x is 75 and the result 0.75. A height of 2.5 is above the last point and gives 0.
    EXPECT_DOUBLE_EQ(TKClass_PolyPoints::GetValueX(1.5, *values, 0, 2, 10), 0.75);
    EXPECT_DOUBLE_EQ(TKClass_PolyPoints::GetValueX(2.5, *values, 0, 2, 10), 0);
    TKOwned<TKClass_PolyPoints> curve = MakeList({{0, 0}, {100, 100}, {0, 200}});
    // Height 150 falls between the expanded points (100,100) and (57,153), so x is 100 - 43 × 50 /
    // 53 = 59.43, rounded to 59.
    EXPECT_DOUBLE_EQ(TKClass_PolyPoints::GetValueX(150, *curve, 2, 0, 2), 59);
}

TEST_F(PolyPointsTest, GetValueMovesEqualNeighboursApartInPlace)
{
    TKOwned<TKClass_PolyPoints> values = MakeList({{0, 0}, {100, 10}, {100, 20}, {200, 30}});
    // Two points at x 100 would leave a segment of no width to interpolate over, so the second is
    // moved to 101. The argument becomes 100.5, half way between heights 10 and 20, which gives 15
    // and thus 0.15. The caller's list keeps the moved point.
    EXPECT_DOUBLE_EQ(TKClass_PolyPoints::GetValueY(1.005, *values, 0, 2, 10), 0.15);
    EXPECT_EQ(Text(values->Points()), Text({{0, 0}, {100, 10}, {101, 20}, {200, 30}}));
    // GetValueX moves equal y.
    TKOwned<TKClass_PolyPoints> columns = MakeList({{0, 0}, {10, 100}, {20, 100}, {30, 200}});
    EXPECT_DOUBLE_EQ(TKClass_PolyPoints::GetValueX(1.005, *columns, 0, 2, 10), 0.15);
    EXPECT_EQ(Text(columns->Points()), Text({{0, 0}, {10, 100}, {20, 101}, {30, 200}}));
}

// ---- Maintenance ----

TEST_F(PolyPointsTest, Maintenance)
{
    TKOwned<TKClass_PolyPoints> list = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    TKClass_PolyPoint* a = list->AddPoint(10, 20, 1.5, 2.5, true);
    // SortID counts from 1, whereas PointAt and AddPointAt take indices from 0.
    EXPECT_EQ(a->SortID, 1);
    EXPECT_TRUE(a->Unstetig());
    // The duplicate check looks at the drawing coordinates: differing data coordinates 9, 9 do not
    // make the point new. A rejected point is reported as null.
    EXPECT_EQ(list->AddPointCheckPrevDuplicate(10, 20, 9, 9, false), nullptr);
    ASSERT_NE(list->AddSimplePointCheckPrevDuplicate(10, 21), nullptr);
    EXPECT_EQ(list->AddSimplePointCheckPrevDuplicate(10, 21), nullptr);
    // Inserting in front renumbers the points behind it, so the SortID of a goes from 1 to 2 while
    // the pointer stays valid.
    TKClass_PolyPoint* first = list->AddSimplePointFirst(-1, -2, false);
    EXPECT_EQ(list->PointAt(0), first);
    EXPECT_EQ(first->SortID, 1);
    EXPECT_EQ(a->SortID, 2);
    list->AddPointAt(1, 5, 5, 0.5, 0.25, false);
    // The plain add performs no duplicate check, which gives the list a second (10,20) for the
    // lookup below.
    list->AddSimplePoint(QPoint(10, 20), false);
    EXPECT_EQ(Text(list->Points()), Text({{-1, -2}, {5, 5}, {10, 20}, {10, 21}, {10, 20}}));
    EXPECT_EQ(list->HasPoint(10, 20), a) << "the first of equal points";
    EXPECT_EQ(list->HasPoint(10, 22), nullptr);
    EXPECT_EQ(list->PointAt(5), nullptr);
    // The new x is the old y, and the new y is twice the argument minus the old x: (-1,-2) becomes
    // (-2, 200 + 1). The data coordinates are not exchanged.
    list->SwitchXY(100);
    EXPECT_EQ(Text(list->Points()), Text({{-2, 201}, {5, 195}, {20, 190}, {21, 190}, {20, 190}}));
    EXPECT_DOUBLE_EQ(list->PointAt(1)->RX(), 0.5);
    EXPECT_DOUBLE_EQ(list->PointAt(1)->RY(), 0.25);
}

TEST_F(PolyPointsTest, ClassValues)
{
    TKOwned<TKClass_PolyPoints> list = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    EXPECT_EQ(list->UserClassName(), QStringLiteral("Polygon points"));
    EXPECT_EQ(list->ClassImageIndex(), 151);
    EXPECT_EQ(list->ClassChangeMsg(), 201);
    TCollectionOptions options;
    // A preset value of 5 shows that the call overwrites the minimum with 0 and does not merely
    // leave a default in place.
    options.MinItemCount = 5;
    list->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TKClass_PolyPoint>());
    EXPECT_EQ(options.PropsMsg, 201);
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.MinItemCount, 0);
    TKClass_PolyPoint* point = list->AddPoint(0, 0, 1.5, -2.25, false);
    EXPECT_EQ(point->UserClassName(), QStringLiteral("Point (1.500000  -2.250000)"));
    EXPECT_EQ(point->HelpClassID(), 4052);
    EXPECT_EQ(point->ClassImageIndex(), 152);
    EXPECT_EQ(point->ClassChangeMsg(), 201);
    TFormatSettings german = FormatSettings();
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    // The format settings are global. The same point now shows commas, so its name is formatted at
    // the time of the call and not kept. The reset below has to run before other tests format
    // numbers.
    InstallFormatSettings(german);
    EXPECT_EQ(point->UserClassName(), QStringLiteral("Point (1,500000  -2,250000)"));
    ResetFormatSettings();
    TKOwned<TKClass_PolyCurve> curve = TK_Kolvex::CreateRoot<TKClass_PolyCurve>();
    EXPECT_EQ(curve->PolyCurveType(), tkpdt_linear);
    EXPECT_EQ(curve->SplineQuality(), 10);
    EXPECT_EQ(curve->UserClassName(), QStringLiteral("Curve type"));
    EXPECT_EQ(curve->ClassChangeMsg(), 202);
}

TEST_F(PolyPointsTest, PointsInAnAbsolutePolylineTakeTheDataCoordinateFrame)
{
    TKOwned<TK_Kolvex> polyLine = TK_Kolvex::CreateRoot(GetKolvexClass(UserPolyLineClassID));
    auto* list = polyLine->GetObjectAs<TKClass_PolyPoints>(2);
    ASSERT_NE(list, nullptr);
    // The point is held by a list inside the polyline. It reports another frame class once
    // property 7 of that polyline is set, so the answer depends on the owner's state at the time
    // of the call.
    TKClass_PolyPoint* point = list->AddSimplePoint(1, 2, false);
    EXPECT_EQ(point->GetFrameClass(nullptr), TK_KolvexClass::Of<TKClass_PolyPoint>());
    polyLine->SetPVBoolean(7, true);
    EXPECT_EQ(point->GetFrameClass(nullptr), TK_KolvexClass::Of<TKFrame_PolyPointAbs>());
}

TEST_F(PolyPointsTest, StoredListsReadBack)
{
    // The values cover what a narrower format would lose: a negative coordinate, one beyond 16
    // bits, and a corner flag set on just one of the points.
    TKOwned<TKClass_PolyPoints> list = MakeList({{1, -2}, {300000, 4, true}});
    list->PointAt(0)->SetRX(0.125);
    list->PointAt(1)->SetRY(-7.5);
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    list->SaveKolvexClassToStream(&stream);
    // Saving leaves the stream at its end, so it has to be rewound before loading.
    stream.seek(0);
    TKOwned<TKClass_PolyPoints> loaded = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    loaded->LoadKolvexClassFromStream(&stream);
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_EQ(Text(loaded->Points()), Text({{1, -2}, {300000, 4}}));
    EXPECT_DOUBLE_EQ(loaded->PointAt(0)->RX(), 0.125);
    EXPECT_DOUBLE_EQ(loaded->PointAt(1)->RY(), -7.5);
    EXPECT_FALSE(loaded->PointAt(0)->Unstetig());
    EXPECT_TRUE(loaded->PointAt(1)->Unstetig());
}

// ---- Geometry ----

TEST_F(PolyPointsTest, ExtentsPlainAndExpanded)
{
    // The rectangle starts with other numbers so that the empty list is seen to reset it to zeros.
    TKRect rect{1, 2, 3, 4};
    TKOwned<TKClass_PolyPoints> empty = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    empty->CalculateExtention(rect);
    EXPECT_EQ(rect, TKRect{});
    TKOwned<TKClass_PolyPoints> list = MakeList({{10, 20}, {-5, 40}, {30, -7}});
    list->CalculateExtention(rect);
    EXPECT_EQ(rect, (TKRect{-5, -7, 30, 40}));
    TKOwned<TKClass_PolyPoints> curve = MakeList({{0, 0}, {100, 0}, {200, 0}, {300, 300}});
    curve->CalculateExtentionExt(false, tkpdt_linear, 2, rect);
    EXPECT_EQ(rect, (TKRect{0, 0, 300, 300}));
    curve->CalculateExtentionExt(false, tkpdt_spline, 2, rect);
    // The top of -21 comes from the expanded point (150,-21); no input point lies below 0, so the
    // extents follow the curve and not its control points.
    EXPECT_EQ(rect, (TKRect{0, -21, 300, 300}));
    curve->CalculateExtentionExt(false, tkpdt_spline, 0, rect);
    EXPECT_EQ(rect, (TKRect{0, 0, 300, 300})) << "a failed expansion measures the plain list";
    rect = TKRect{1, 2, 3, 4};
    curve->CalculateExtentionExt(false, TKolvexPolyCurveType(7), 2, rect);
    EXPECT_EQ(rect, (TKRect{1, 2, 3, 4})) << "another curve value leaves the rectangle";
}

TEST_F(PolyPointsTest, PrinterRegionsScaleDownByTheShadeFactor)
{
    const TWO_System world = TWO_System::CreatePage(1000, 1000);
    struct Case {
        qint32 Coordinate;
        qint32 ShadeFactor;
    };
    // The factor is the largest absolute coordinate divided by 32000 as whole numbers, plus 1:
    // 95999 gives 2 + 1 = 3 and 96000 gives 4. Divided by it, a coordinate stays below 32000 in
    // size, for instance 95999 / 3 = 31999.
    const Case cases[] = {{31999, 1}, {32000, 2}, {64000, 3}, {-64000, 3}, {95999, 3}, {96000, 4}};
    for (const TKL_DestType dest : {KLDT_Printer, KLDT_HTML}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(dest) + ": " + std::to_string(c.Coordinate));
            TKOwned<TKClass_PolyPoints> list =
                MakeList({{0, 0}, {c.Coordinate, 0}, {c.Coordinate, 3200}, {0, 3200}});
            qint32 shade = 0;
            const std::optional<QRegion> region = list->GetDrawRegion(dest, world, shade);
            EXPECT_EQ(shade, c.ShadeFactor);
            ASSERT_TRUE(region.has_value());
            // The rectangle divided by the factor (the right and bottom edges excluded).
            const QRect bounds = region->boundingRect();
            // QRect::right() is one less than the exclusive edge, hence the + 1. For a negative
            // coordinate the rectangle extends to the left, so its left edge is compared instead.
            // The divisions drop the remainder: 3200 / 3 is 1066.
            EXPECT_EQ(c.Coordinate > 0 ? bounds.right() + 1 : bounds.left(), c.Coordinate / c.ShadeFactor);
            EXPECT_EQ(bounds.bottom() + 1, 3200 / c.ShadeFactor);
        }
    }
}

TEST_F(PolyPointsTest, RegionsBySizeAndDestination)
{
    const TWO_System world(0, 0, 1000, 1000, 0, 100, 100, 0, false, FitType::UnFit);
    qint32 shade = 0;
    TKOwned<TKClass_PolyPoints> empty = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    // No region and an empty region are different results: an empty list gives no value, two
    // points give a value without area. The shade factor is set in either case.
    EXPECT_FALSE(empty->GetDrawRegion(KLDT_Screen, world, shade).has_value());
    EXPECT_EQ(shade, 1);
    TKOwned<TKClass_PolyPoints> two = MakeList({{0, 0}, {1000, 1000}});
    for (const TKL_DestType dest : {KLDT_Screen, KLDT_Printer, KLDT_DXF, KLDT_HTML}) {
        const std::optional<QRegion> region = two->GetDrawRegion(dest, world, shade);
        ASSERT_TRUE(region.has_value()) << dest;
        EXPECT_TRUE(region->isEmpty()) << dest;
    }
    // Three identical points enclose nothing. The factor is still reported, 50000 / 32000 + 1 = 2,
    // although no region is returned.
    TKOwned<TKClass_PolyPoints> same = MakeList({{50000, 5}, {50000, 5}, {50000, 5}});
    EXPECT_FALSE(same->GetDrawRegion(KLDT_Printer, world, shade).has_value());
    EXPECT_EQ(shade, 2);
    EXPECT_TRUE(same->GetDrawRegion(KLDT_Screen, world, shade).has_value()) << "only printer output drops it";
    // Screen and DXF: the device points, odd-even filled.
    TKOwned<TKClass_PolyPoints> square = MakeList({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    for (const TKL_DestType dest : {KLDT_Screen, KLDT_DXF}) {
        // The world system maps 1000 units to 100 pixels, so the square is 100 wide in device
        // points, while the printer case below keeps its full 1000.
        const std::optional<QRegion> region = square->GetDrawRegion(dest, world, shade);
        ASSERT_TRUE(region.has_value()) << dest;
        EXPECT_EQ(shade, 1);
        EXPECT_EQ(region->boundingRect(), QRect(0, 0, 100, 100)) << dest;
    }
    const std::optional<QRegion> printer = square->GetDrawRegion(KLDT_Printer, world, shade);
    ASSERT_TRUE(printer.has_value());
    EXPECT_EQ(printer->boundingRect(), QRect(0, 0, 1000, 1000)) << "world coordinates on printer output";
    // A self-crossing outline (bow tie): the two triangles beside the crossing.
    TKOwned<TKClass_PolyPoints> bowTie = MakeList({{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}});
    // In device points the two diagonals cross at (50,50) and the outline runs along the left and
    // right sides. So (10,50) lies in the left triangle, and (50,10) in the open gap at the top.
    const std::optional<QRegion> tie = bowTie->GetDrawRegion(KLDT_Screen, world, shade);
    ASSERT_TRUE(tie.has_value());
    EXPECT_TRUE(tie->contains(QPoint(10, 50)));
    EXPECT_FALSE(tie->contains(QPoint(50, 10)));
    // The expanded region is always closed and falls back to the plain list.
    TKOwned<TKClass_PolyPoints> triangle = MakeList({{0, 0}, {1000, 0}, {500, 1000}});
    const std::optional<QRegion> curved = triangle->GetDrawRegionExt(KLDT_Printer, world, tkpdt_spline, 10, shade);
    ASSERT_TRUE(curved.has_value());
    EXPECT_LT(curved->boundingRect().top(), 0) << "the closed spline bulges above the first edge";
    // Quality 0 makes the spline fail, and the flat top edge at 0 shows that the plain triangle
    // was used. An unknown curve value has no such fallback and gives no region.
    const std::optional<QRegion> plain = triangle->GetDrawRegionExt(KLDT_Printer, world, tkpdt_spline, 0, shade);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->boundingRect().top(), 0);
    EXPECT_FALSE(triangle->GetDrawRegionExt(KLDT_Printer, world, TKolvexPolyCurveType(9), 10, shade).has_value());
}

TEST_F(PolyPointsTest, DataCoordinateRegion)
{
    TKOwned<TKClass_PolyPoints> list = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    // The drawing coordinates are all 0, so the region can come from the data coordinates alone.
    list->AddPoint(0, 0, 0, 0, false);
    list->AddPoint(0, 0, 1.5, 0, false);
    list->CreatePolyRegion1000();
    EXPECT_EQ(list->PolyRegion1000(), nullptr) << "two points give none";
    list->AddPoint(0, 0, 1.5, 2.0, false);
    // The region is built by an explicit call, repeated here now that a third point exists.
    list->CreatePolyRegion1000();
    ASSERT_NE(list->PolyRegion1000(), nullptr);
    // Data coordinates are multiplied by 1000, giving the corners (0,0), (1500,0) and (1500,2000).
    // The slanted edge is at y 1867 for x 1400 and at y 133 for x 100, so the first probe lies
    // inside and the second outside.
    EXPECT_TRUE(list->PolyRegion1000()->contains(QPoint(1400, 100)));
    EXPECT_FALSE(list->PolyRegion1000()->contains(QPoint(100, 1000)));
    list->FreePolyRegion1000();
    EXPECT_EQ(list->PolyRegion1000(), nullptr);
}

TEST_F(PolyPointsTest, InsertionIndexOfANewPoint)
{
    TKOwned<TKClass_PolyPoints> list = MakeList({{0, 0}, {100, 0}, {100, 100}});
    struct Case {
        const char* Name;
        QPoint P;
        qint32 Index;
    };
    // The index is where the new point would be inserted. For (50,10) the perpendicular foot on
    // the first segment is 10 away and the one on the second 50, so it goes between points 0 and
    // 1. Without a foot on a segment the nearest point decides, and the ends are kept: an outlying
    // point is placed inside the list, not before the first or after the last.
    const Case cases[] = {
        {"nearest foot on the first segment", {50, 10}, 1},
        {"nearest foot on the second segment", {90, 50}, 2},
        {"no foot, the last point nearest: before it", {150, 150}, 2},
        {"no foot, the first point nearest", {-50, -50}, 1},
        {"no foot, a middle point nearest", {120, -20}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list->FindBestAddPolyPoint(c.P.x(), c.P.y()), c.Index) << c.Name;
    // -1 means that no segment has a perpendicular foot for the point; the insertion index then
    // depends on the nearest point.
    EXPECT_EQ(list->FindBestVerticalIntersection(150, 150), -1);
    EXPECT_EQ(list->FindBadAddPolyPoint(60, 10), 1) << "middle point whose previous segment has the foot";
    TKOwned<TKClass_PolyPoints> one = MakeList({{5, 5}});
    EXPECT_EQ(one->FindBestVerticalIntersection(5, 5), -1);
    // A single point has no segment, so the new one goes behind it, and an empty list takes it at
    // 0.
    EXPECT_EQ(one->FindBestAddPolyPoint(0, 0), 1);
    TKOwned<TKClass_PolyPoints> none = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    EXPECT_EQ(none->FindBestAddPolyPoint(0, 0), 0);
}

TEST_F(PolyPointsTest, DrawingPlainAndExpanded)
{
    using namespace DrawImage_fixture;
    const TWO_System world = TWO_System::CreatePage(40, 40);
    TKOwned<TKClass_PolyPoints> list = MakeList({{5, 5}, {35, 5}, {20, 35}});
    // The page matches the image size, so the coordinates of the list can be read directly as
    // pixels in the checks below.
    const QImage closed = Drawn(40, 40, [&](TKolvexDC& dc) { list->Draw(dc, world, true); });
    const QImage open = Drawn(40, 40, [&](TKolvexDC& dc) { list->Draw(dc, world, false); });
    // The polygon is filled with the white brush: the closing edge is the only difference.
    EXPECT_GT(CountPixels(closed, kBlack), CountPixels(open, kBlack));
    EXPECT_EQ(InkBounds(open), QRect(QPoint(5, 5), QPoint(35, 34))) << "the last point is not drawn";
    const QImage curve = Drawn(40, 40, [&](TKolvexDC& dc) { list->DrawExt(dc, world, tkpdt_spline, false, 10); });
    EXPECT_NE(PixelRows(curve), PixelRows(open));
    // Quality 0 makes the spline expansion fail, so the output must be pixel for pixel the open
    // plain line.
    const QImage failed = Drawn(40, 40, [&](TKolvexDC& dc) { list->DrawExt(dc, world, tkpdt_spline, false, 0); });
    EXPECT_EQ(PixelRows(failed), PixelRows(open)) << "the plain list when the expansion fails";
    const QImage linear = Drawn(40, 40, [&](TKolvexDC& dc) { list->DrawExt(dc, world, tkpdt_linear, true, 10); });
    EXPECT_EQ(PixelRows(linear), PixelRows(closed));
    // An unknown curve value draws nothing at all, unlike a failed expansion, which still draws
    // the plain list.
    const QImage other = Drawn(40, 40, [&](TKolvexDC& dc) { list->DrawExt(dc, world, TKolvexPolyCurveType(3), true, 10); });
    EXPECT_EQ(CountPixels(other, kBlack), 0);
    TKOwned<TKClass_PolyPoints> single = MakeList({{5, 5}});
    // One point has no edge to draw, even when the outline is to be closed.
    EXPECT_EQ(CountPixels(Drawn(40, 40, [&](TKolvexDC& dc) { single->Draw(dc, world, true); }), kBlack), 0);
}

// ---- Ungenerate text ----

QByteArray FileBytes(const QString& path)
{
    // Opened without the text flag, so the line ends are compared as the raw bytes in the file.
    QFile file(path);
    // A fatal assertion cannot be used in a function that returns a value, so a failed open is
    // recorded and reading goes on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST_F(PolyPointsTest, UngenerateFileOfAClosedSquare)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("section.lin"));
    TKOwned<TKClass_PolyPoints> square = MakeList({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The flags choose the data coordinates and the closing of the outline, in that order. Closing
    // repeats the first point after the last. The first END finishes the feature and the second
    // one the file.
    square->SaveToUngenerate(path, false, true);
    EXPECT_EQ(FileBytes(path), QByteArray("1\r\n0.00000 0.00000\r\n10.00000 0.00000\r\n10.00000 10.00000\r\n"
                                          "0.00000 10.00000\r\n0.00000 0.00000\r\nEND\r\nEND\r\n"));
    // Open, the data coordinates, "." whatever the locale.
    TFormatSettings german = FormatSettings();
    german.DecimalSeparator = u',';
    InstallFormatSettings(german);
    TKOwned<TKClass_PolyPoints> line = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    line->AddPoint(1, 2, 1.5, -2.25, false);
    line->AddPoint(3, 4, 1234.000004, 0.123456, false);
    // The same path is written again, and the content must be replaced, not extended. Five
    // decimals are kept, so 1234.000004 loses its tail and 0.123456 rounds to 0.12346.
    line->SaveToUngenerate(path, true, false);
    ResetFormatSettings();
    EXPECT_EQ(FileBytes(path), QByteArray("1\r\n1.50000 -2.25000\r\n1234.00000 0.12346\r\nEND\r\nEND\r\n"));
    // The directory does not exist, so the file cannot be created, and this is reported as an
    // exception and not silently ignored.
    EXPECT_THROW(square->SaveToUngenerate(dir.filePath(QStringLiteral("missing/section.lin")), false, true),
                 EKolvexError);
}

TEST_F(PolyPointsTest, UngenerateFeaturesAppendToAList)
{
    TStringList list;
    list.Add(QStringLiteral("header"));
    TKOwned<TKClass_PolyPoints> first = MakeList({{1, 2}, {3, 4}});
    TKOwned<TKClass_PolyPoints> second = MakeList({{-5, 6}});
    // Adding to a list writes the given number, the points and one END, and leaves existing lines
    // alone. The closing END of a file is not added here, so several features can follow one
    // another.
    first->AddToUngenerate(list, 7, false, false);
    second->AddToUngenerate(list, 8, false, true);
    TKOwned<TKClass_PolyPoints> empty = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    // Closing needs a first point to repeat: a single point appears twice, while an empty list
    // writes just its number and END.
    empty->AddToUngenerate(list, 9, false, true);
    EXPECT_EQ(list.ToQStringList(),
              QStringList({"header", "7", "1.00000 2.00000", "3.00000 4.00000", "END", "8", "-5.00000 6.00000",
                           "-5.00000 6.00000", "END", "9", "END"}));
}

} // namespace
} // namespace TK_PolyPoints_test
