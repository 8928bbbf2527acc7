#include "graphics/primitives/TK_WorldPoints3D.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <gtest/gtest.h>

namespace TK_WorldPoints3D_test {
namespace {

class WorldPoints3DTest : public GraphicsFixture {};

TEST_F(WorldPoints3DTest, TheClassesAreRegisteredUnderTheirIds)
{
    EXPECT_EQ(GetKolvexClass(WorldPoint3DClassID), TK_KolvexClass::Of<TKClass_WorldPoint3D>());
    EXPECT_EQ(GetKolvexClass(WorldPoints3DClassID), TK_KolvexClass::Of<TKClass_WorldPoints3D>());
}

// Points keep their order and all three coordinates, negatives and fractions included, and a
// list read back is identical to the one written.
TEST_F(WorldPoints3DTest, PointsRoundTripInInsertionOrder)
{
    auto points = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>();
    ASSERT_EQ(points->Count(), 0);
    const TKClass_WorldPoint3D* fresh = points->AddPoint(12.5, 7, 100.25);
    points->AddPoint(-3562145.125, 5812345.5, -0.001);
    points->AddPoint(0, 0, 0);
    EXPECT_EQ(fresh, points->Point(0));
    EXPECT_EQ(points->Point(3), nullptr);

    TKolvexStream stream;
    points->SaveKolvexClassToStream(&stream);
    auto again = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>();
    stream.SetPosition(0);
    again->LoadKolvexClassFromStream(&stream);

    EXPECT_TRUE(again->Compare_ClassIdenticalWith(points.get()));
    ASSERT_EQ(again->Count(), 3);
    EXPECT_DOUBLE_EQ(again->Point(0)->X(), 12.5);
    EXPECT_DOUBLE_EQ(again->Point(0)->Y(), 7.0);
    EXPECT_DOUBLE_EQ(again->Point(0)->Z(), 100.25);
    EXPECT_DOUBLE_EQ(again->Point(1)->X(), -3562145.125);
    EXPECT_DOUBLE_EQ(again->Point(1)->Z(), -0.001);
    // A new point starts at the origin.
    auto single = TK_Kolvex::CreateRoot<TKClass_WorldPoint3D>();
    EXPECT_EQ(single->X(), 0.0);
    EXPECT_EQ(single->Y(), 0.0);
    EXPECT_EQ(single->Z(), 0.0);
}

} // namespace
} // namespace TK_WorldPoints3D_test
