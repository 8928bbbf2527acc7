/*
 * Exercises the exchange of TKClass_PolyPoints lists with OGR geometries and the clipping of such
 * lists to a rectangle. Lists are written into a shape with GIS_AddToShape, read back as parts
 * into the fixture's Parts collection by GIS_GetPartsFromShape, or cut by GIS_Intersection, which
 * fills the same collection. The results are compared as text, so a failed check prints the
 * coordinates. Parts accumulates across calls within a test, and a test that needs a fresh result
 * has to empty it first.
 */
#include "graphics/primitives/TK_PolyPoints.h"

#include "graphics/primitives/World.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <ogr_geometry.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace TK_PolyPointsGIS_test {
namespace {

// The sequence of the points is part of the text, so {{1,1},{2,2}} gives (1,1)(2,2) and the same
// points in another order do not match.
std::string Text(const std::vector<QPoint>& points)
{
    std::string text;
    for (const QPoint& p : points)
        text += "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
    return text;
}

TKOwned<TKClass_PolyPoints> MakeList(const std::vector<QPoint>& points)
{
    TKOwned<TKClass_PolyPoints> list = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    for (const QPoint& p : points)
        list->AddSimplePoint(p, false);
    return list;
}

// The parts in the destination collection, as texts, sorted (the order of clipped parts is the
// geometry engine's).
std::vector<std::string> PartTexts(const TK_Kolvex& destination, bool sorted)
{
    std::vector<std::string> texts;
    for (qsizetype i = 0; i < destination.Count(); ++i) {
        const auto* part = ObjectAs<TKClass_PolyPoints>(destination.CollectionItemClass(i));
        // A null item becomes the text none, so it fails the comparison instead of being
        // dereferenced.
        texts.push_back(part ? Text(part->Points()) : std::string("none"));
    }
    if (sorted)
        std::sort(texts.begin(), texts.end());
    return texts;
}

// A ring read back starts at any of its corners: the extents of each part, sorted.
std::vector<std::string> PartExtents(const TK_Kolvex& destination)
{
    std::vector<std::string> texts;
    for (qsizetype i = 0; i < destination.Count(); ++i) {
        TKRect r;
        ObjectAs<TKClass_PolyPoints>(destination.CollectionItemClass(i))->CalculateExtention(r);
        // The point count after n distinguishes a plain rectangle (n4) from an outline with extra
        // corners, which has the same extents.
        texts.push_back(std::to_string(r.Left) + "," + std::to_string(r.Top) + "-" + std::to_string(r.Right) + "," +
                        std::to_string(r.Bottom) + " n" +
                        std::to_string(ObjectAs<TKClass_PolyPoints>(destination.CollectionItemClass(i))->Count()));
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

class PolyPointsGISTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        // The collection is created after the base set-up and released before the base tear-down,
        // so it lives entirely inside the base fixture's lifetime.
        Parts = TK_Kolvex::CreateRoot<TK_Kolvex>();
    }
    void TearDown() override
    {
        Parts.reset();
        GraphicsFixture::TearDown();
    }
    TKOwned<TK_Kolvex> Parts;   // the destination collection
};

TEST_F(PolyPointsGISTest, PolygonRingsRoundTrip)
{
    TKOwned<TKClass_PolyPoints> shell = MakeList({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    TKOwned<TKClass_PolyPoints> hole = MakeList({{10, 10}, {20, 10}, {20, 20}});
    OGRPolygon polygon;
    // The order of the two calls matters: the first list becomes the exterior ring, the next one
    // an interior ring.
    ASSERT_TRUE(shell->GIS_AddToShape(&polygon));
    ASSERT_TRUE(hole->GIS_AddToShape(&polygon));
    ASSERT_NE(polygon.getExteriorRing(), nullptr);
    EXPECT_EQ(polygon.getExteriorRing()->getNumPoints(), 5) << "the ring is closed";
    EXPECT_EQ(polygon.getNumInteriorRings(), 1);
    // The result counts the parts read. The shell is held as five ring points but comes back as
    // its four corners.
    EXPECT_EQ(TKClass_PolyPoints::GIS_GetPartsFromShape(&polygon, Parts.get()), 2);
    EXPECT_EQ(PartTexts(*Parts, false),
              (std::vector<std::string>{Text(shell->Points()), Text(hole->Points())}))
        << "one part per ring, without the closing point";
    // A multi-polygon takes each list as the shell of a polygon of its own.
    OGRMultiPolygon multi;
    ASSERT_TRUE(shell->GIS_AddToShape(&multi));
    ASSERT_TRUE(hole->GIS_AddToShape(&multi));
    EXPECT_EQ(multi.getNumGeometries(), 2);
}

TEST_F(PolyPointsGISTest, LinesRoundTripAndOtherShapesRefuse)
{
    TKOwned<TKClass_PolyPoints> first = MakeList({{0, 0}, {5, 7}, {9, -3}});
    TKOwned<TKClass_PolyPoints> second = MakeList({{1, 1}, {2, 2}});
    OGRMultiLineString lines;
    ASSERT_TRUE(first->GIS_AddToShape(&lines));
    ASSERT_TRUE(second->GIS_AddToShape(&lines));
    EXPECT_EQ(TKClass_PolyPoints::GIS_GetPartsFromShape(&lines, Parts.get()), 2);
    EXPECT_EQ(PartTexts(*Parts, false), (std::vector<std::string>{Text(first->Points()), Text(second->Points())}));
    // A single line string takes the list as it is: three points stay three, with no closing point
    // as in a ring.
    OGRLineString line;
    ASSERT_TRUE(first->GIS_AddToShape(&line));
    EXPECT_EQ(line.getNumPoints(), 3);
    OGRPoint point;
    // An unsuitable shape and a null shape are both refused through the return value, and reading
    // from null reports zero parts.
    EXPECT_FALSE(first->GIS_AddToShape(&point));
    EXPECT_FALSE(first->GIS_AddToShape(nullptr));
    EXPECT_EQ(TKClass_PolyPoints::GIS_GetPartsFromShape(nullptr, Parts.get()), 0);
}

TEST_F(PolyPointsGISTest, CoordinatesAreRoundedHalfToEven)
{
    OGRLineString line;
    // Ties go to the even neighbour: 1.5 and 2.5 both become 2, -1.5 becomes -2 and -2.5 becomes
    // -2. Values off a tie round to the nearest, 0.4 to 0 and 2.6 to 3.
    line.addPoint(1.5, 2.5);
    line.addPoint(-1.5, 0.4);
    line.addPoint(2.6, -2.5);
    EXPECT_EQ(TKClass_PolyPoints::GIS_GetPartsFromShape(&line, Parts.get()), 1);
    EXPECT_EQ(PartTexts(*Parts, false), (std::vector<std::string>{"(2,2)(-2,0)(3,-2)"}));
    // Parts is not emptied here, so the point (8,8) is appended behind the line, and the empty
    // polygon adds nothing.
    OGRPoint point(7.5, 8.5);
    EXPECT_EQ(TKClass_PolyPoints::GIS_GetPartsFromShape(&point, Parts.get()), 1);
    OGRPolygon empty;
    EXPECT_EQ(TKClass_PolyPoints::GIS_GetPartsFromShape(&empty, Parts.get()), 0);
    EXPECT_EQ(PartTexts(*Parts, false), (std::vector<std::string>{"(2,2)(-2,0)(3,-2)", "(8,8)"}));
}

TEST_F(PolyPointsGISTest, ClippingAUShapedPolygonGivesBothArms)
{
    if (!OGRGeometryFactory::haveGEOS())
        GTEST_SKIP() << "OGR without GEOS cannot clip";
    TKOwned<TKClass_PolyPoints> u = MakeList(
        {{0, 0}, {300, 0}, {300, 300}, {200, 300}, {200, 100}, {100, 100}, {100, 300}, {0, 300}});
    // The extent reads left, low y, right, high y. The notch of the U starts at y 100, so a window
    // starting at y 150 misses the base and cuts two separate arms, each from y 150 to 300.
    EXPECT_EQ(u->GIS_Intersection(TGIS_Extent{-50, 150, 350, 400}, true, Parts.get()), 2);
    EXPECT_EQ(PartExtents(*Parts), (std::vector<std::string>{"0,150-100,300 n4", "200,150-300,300 n4"}));
    // A rectangle across the base keeps one part; one beside the shape none.
    Parts->FreeAll();
    // Below y 50 the outline is still one solid bar, hence a single part 300 wide and 50 high.
    EXPECT_EQ(u->GIS_Intersection(TGIS_Extent{-50, -50, 350, 50}, true, Parts.get()), 1);
    EXPECT_EQ(PartExtents(*Parts), (std::vector<std::string>{"0,0-300,50 n4"}));
    Parts->FreeAll();
    EXPECT_EQ(u->GIS_Intersection(TGIS_Extent{400, 400, 500, 500}, true, Parts.get()), 0);
    EXPECT_EQ(Parts->Count(), 0);
}

TEST_F(PolyPointsGISTest, ClippingAZigzagPolylineGivesEveryPeak)
{
    if (!OGRGeometryFactory::haveGEOS())
        GTEST_SKIP() << "OGR without GEOS cannot clip";
    TKOwned<TKClass_PolyPoints> zigzag = MakeList({{0, 0}, {100, 200}, {200, 0}, {300, 200}, {400, 0}});
    // With false the list is cut as an open line. The first leg climbs from (0,0) to (100,200) and
    // meets y 100 at x 50, the second leaves at x 150. The sorted texts put 250 before 50 because
    // they compare as characters.
    EXPECT_EQ(zigzag->GIS_Intersection(TGIS_Extent{-10, 100, 410, 300}, false, Parts.get()), 2);
    EXPECT_EQ(PartTexts(*Parts, true),
              (std::vector<std::string>{"(250,100)(300,200)(350,100)", "(50,100)(100,200)(150,100)"}));
}

} // namespace
} // namespace TK_PolyPointsGIS_test
