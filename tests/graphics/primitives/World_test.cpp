/*
 * Checks by worked numbers how world coordinates become device pixels and back, and how
 * rectangles, extents and scales are fitted. The TWO_System tests build a system from world and
 * device corners or from a page size, then compare its scales and conversions. Scales are world
 * units per pixel, so going to the device divides and coming back multiplies. Creating a system
 * also changes what W2Pix() returns, a state the tests share, so its value has to be read right
 * after the creation it belongs to.
 */
#include "graphics/primitives/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace World_test {
namespace {

constexpr qint32 kLimit = TWO_System::kPixelLimit;

// Arguments of TWO_System::Create in call order: world corners, device corners, fitting choice.
// The tables fill it by position, so the field order matters.
struct Extent {
    double X1W, Y1W, X2W, Y2W;
    qint32 X1V, Y1V, X2V, Y2V;
    bool Fitting;
    FitType WhatFit;
};

struct Sample {
    double world;
    qint32 device;
};

struct ConstructionCase {
    const char* name;
    Extent extent;
    qint32 VX1, VY1, VX2, VY2;
    double XS, YS;
    Sample x;        // ConWX
    Sample y;        // ConWY
    Sample length;   // ConWS
};

TEST(TWO_System, Construction)
{
    // Fitting gives both axes the larger scale magnitude and shortens the other axis on the
    // device. In the first row x needs 200 / 100 = 2 and y needs 1, so both become 2 and y shrinks
    // to 50 pixels, centred at 75 to 25. The chart row keeps the sign of each axis: 1 / 500 and 1
    // / -400 become 0.0025 and -0.0025. Lengths divide by the y scale, hence 0.1 / -0.0025 = -40.
    const ConstructionCase cases[] = {
        {"x limits, centred", {0, 100, 200, 0, 0, 100, 100, 0, true, FitType::Center}, 0, 75, 100, 25, 2, 2,
         {100, 50}, {0, 25}, {10, 5}},
        {"x limits, left lower", {0, 100, 200, 0, 0, 100, 100, 0, true, FitType::LeftLower}, 0, 50, 100, 0, 2, 2,
         {100, 50}, {0, 0}, {10, 5}},
        {"x limits, right upper", {0, 100, 200, 0, 0, 100, 100, 0, true, FitType::RightUpper}, 0, 100, 100, 50, 2,
         2, {100, 50}, {0, 50}, {10, 5}},
        {"x limits, unfit", {0, 100, 200, 0, 0, 100, 100, 0, true, FitType::UnFit}, 0, 100, 100, 0, 2, 2, {100, 50},
         {0, 50}, {10, 5}},
        {"y limits, centred", {0, 200, 100, 0, 0, 100, 100, 0, true, FitType::Center}, 25, 100, 75, 0, 2, 2,
         {100, 75}, {200, 100}, {10, 5}},
        {"y limits, left lower", {0, 200, 100, 0, 0, 100, 100, 0, true, FitType::LeftLower}, 0, 100, 50, 0, 2, 2,
         {100, 50}, {0, 0}, {10, 5}},
        {"y limits, right upper", {0, 200, 100, 0, 0, 100, 100, 0, true, FitType::RightUpper}, 50, 100, 100, 0, 2,
         2, {0, 50}, {0, 0}, {10, 5}},
        {"not fitted", {0, 200, 100, 0, 0, 100, 200, 0, false, FitType::Center}, 0, 100, 200, 0, 0.5, 2, {10, 20},
         {100, 50}, {10, 5}},
        {"chart with y up, fitted", {0, 0, 1, 1, 100, 500, 600, 100, true, FitType::Center}, 150, 500, 550, 100,
         0.0025, -0.0025, {0.5, 350}, {0.5, 300}, {0.1, -40}},
        {"equal corners widened", {5, 5, 5, 5, 10, 10, 10, 10, false, FitType::UnFit}, 10, 10, 11, 9, 1, 1,
         {6, 11}, {4, 9}, {3, 3}},
    };
    for (const ConstructionCase& c : cases) {
        const Extent& e = c.extent;
        const TWO_System world =
            TWO_System::Create(e.X1W, e.Y1W, e.X2W, e.Y2W, e.X1V, e.Y1V, e.X2V, e.Y2V, e.Fitting, e.WhatFit);
        EXPECT_EQ(world.WorldVX1, c.VX1) << c.name;
        EXPECT_EQ(world.WorldVY1, c.VY1) << c.name;
        EXPECT_EQ(world.WorldVX2, c.VX2) << c.name;
        EXPECT_EQ(world.WorldVY2, c.VY2) << c.name;
        EXPECT_DOUBLE_EQ(world.WorldXS, c.XS) << c.name;
        EXPECT_DOUBLE_EQ(world.WorldYS, c.YS) << c.name;
        // For equal corners the scales come from a world widened by one unit, 5 to 6 over pixels
        // 10 to 11, yet WorldX1 still reads 5.
        EXPECT_EQ(world.WorldX1, e.X1W) << c.name << ": the extent keeps the values passed in";
        EXPECT_EQ(world.ConWX(c.x.world), c.x.device) << c.name;
        EXPECT_EQ(world.ConWY(c.y.world), c.y.device) << c.name;
        EXPECT_EQ(world.ConWS(c.length.world), c.length.device) << c.name;
    }
    // The fitted example converts both ends of the world y.
    const TWO_System fitted = TWO_System::Create(0, 100, 200, 0, 0, 100, 100, 0, true, FitType::Center);
    EXPECT_EQ(fitted.ConWY(100), 75);
}

TEST(TWO_System, PageSystem)
{
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    EXPECT_EQ(page.ConWX(0), 0);
    EXPECT_EQ(page.ConWY(0), 0);
    EXPECT_EQ(page.ConWX(2100), 2100);
    EXPECT_EQ(page.ConWY(2970), 2970);
    EXPECT_DOUBLE_EQ(page.ConXW(700), 700);
    EXPECT_DOUBLE_EQ(page.ConYW(1234), 1234);
    EXPECT_EQ(page.ViewPortRectangle(), (TKRect{0, 0, 2100, 2970}));
    EXPECT_EQ(TWO_System::ConWYDXF(250), -250);
    EXPECT_EQ(TWO_System::ConWXDXF(250), 250);
    // Degenerate pages are widened too.
    const TWO_System empty = TWO_System::CreatePage(0, 0);
    // The second corner moves one pixel right and one towards negative y, so the scales come out
    // as 1 instead of zero divided by zero.
    EXPECT_EQ(empty.ViewPortRectangle(), (TKRect{0, -1, 1, 0}));
    EXPECT_DOUBLE_EQ(empty.WorldXS, 1);
    EXPECT_DOUBLE_EQ(empty.WorldYS, 1);
}

TEST(TWO_System, ConversionsRoundHalvesToEven)
{
    const TWO_System page = TWO_System::CreatePage(100, 100);
    EXPECT_EQ(page.ConWX(2.5), 2);
    EXPECT_EQ(page.ConWX(3.5), 4);
    EXPECT_EQ(page.ConWX(-2.5), -2);
    EXPECT_EQ(page.ConWY(0.5), 0);
    // Two world units per pixel: world 5 and 7 lie half a pixel between two pixel centres.
    const TWO_System halved = TWO_System::Create(0, 200, 200, 0, 0, 100, 100, 0, false, FitType::UnFit);
    EXPECT_EQ(halved.ConWX(5), 2);
    EXPECT_EQ(halved.ConWX(7), 4);
    EXPECT_EQ(halved.ConWS(5), 2) << "Round(2.5)";
    EXPECT_EQ(halved.ConXWR(3), 6);
    // Back to integer world values: Round of 1.5 and 2.5 world units.
    const TWO_System half = TWO_System::Create(0, 50, 50, 0, 0, 100, 100, 0, false, FitType::UnFit);
    // Pixels 3, 4 and 5 share world value 2 here, because 1.5 and 2.5 both round to the even 2.
    EXPECT_EQ(half.ConXWR(3), 2);
    EXPECT_EQ(half.ConXWR(5), 2);
    EXPECT_EQ(half.ConYWR(97), 48) << "(97 - 100) * 0.5 + 50 = 48.5";
    EXPECT_DOUBLE_EQ(half.ConToW(7), 3.5);
}

TEST(TWO_System, ConversionsSaturateAndClamp)
{
    const TWO_System page = TWO_System::CreatePage(100, 100);
    // The limit has to be applied while the value is still a double, as converting an out-of-range
    // double to qint32 is undefined.
    EXPECT_EQ(page.ConWX(1e12), kLimit);
    EXPECT_EQ(page.ConWX(-1e12), -kLimit);
    EXPECT_EQ(page.ConWY(1e300), kLimit);
    EXPECT_EQ(page.ConWX(std::numeric_limits<double>::infinity()), kLimit);
    // NaN fails every ordered comparison, so it needs a defined outcome of its own: the lower
    // limit.
    EXPECT_EQ(page.ConWX(std::nan("")), -kLimit);
    EXPECT_EQ(page.ConWX(kLimit - 10.0), kLimit - 10);
    // Lengths saturate at the qint32 range, not at kLimit.
    EXPECT_EQ(page.ConWS(1e12), std::numeric_limits<qint32>::max());
    EXPECT_EQ(page.ConWS(-1e12), std::numeric_limits<qint32>::min());
    // A device base far out: the sum is clamped, not wrapped.
    const TWO_System far = TWO_System::Create(0, 10, 10, 0, 2147483000, 10, 2147483010, 0, false, FitType::UnFit);
    EXPECT_EQ(far.ConWX(5), kLimit);
    const TWO_System coarse = TWO_System::Create(0, 1e15, 1e15, 0, 0, 1, 1, 0, false, FitType::UnFit);
    EXPECT_EQ(coarse.ConXWR(100), std::numeric_limits<qint32>::max());
}

TEST(TWO_System, RectanglesAndExtents)
{
    // Page world units of a tenth of a millimetre on a device of half the resolution.
    const TWO_System world = TWO_System::Create(0, 2000, 1000, 0, 10, 1010, 510, 10, false, FitType::UnFit);
    // Both scales are 2 and the device starts at 10, so x 100 becomes 100 / 2 + 10 = 60. For the
    // odd bottom, (401 - 2000) / 2 = -799.5 rounds to -800, and adding 1010 gives 210.
    EXPECT_EQ(world.ConWRect(TKRect{100, 200, 300, 401}), (TKRect{60, 110, 160, 210}));
    EXPECT_EQ(world.ConRectWI(TKRect{60, 110, 160, 211}), (TKRect{100, 200, 300, 402}));
    EXPECT_EQ(world.ConWGisExt(100, 200, 300, 400), (TGIS_Extent{60, 110, 160, 210}));
    EXPECT_EQ(world.ViewPortRectangle(), (TKRect{10, 10, 510, 1010}));
}

TEST(TWO_System, W2PixIsTwoPixelsOfTheLatestSystem)
{
    struct Case {
        double xScale;
        qint32 w2pix;
    };
    // Twice the x scale, rounded, with 2 standing in when that gives 0. So 0.25 makes 0.5, which
    // rounds to 0 and yields 2, while 0.3 makes 0.6 and yields 1.
    const Case cases[] = {{0.1, 2}, {0.25, 2}, {0.3, 1}, {0.74, 1}, {0.75, 2}, {1, 2}, {2.5, 5}, {-1.5, -3}};
    for (const Case& c : cases) {
        // The object itself is not read; creating it is what updates W2Pix().
        const TWO_System world = TWO_System::Create(0, 100, 100 * c.xScale, 0, 0, 100, 100, 0, false, FitType::UnFit);
        EXPECT_EQ(W2Pix(), c.w2pix) << c.xScale;
    }
    const TWO_System page = TWO_System::CreatePage(10, 10);
    ASSERT_EQ(W2Pix(), 2);
    {
        // Restores the earlier value at the end of the scope, so a short-lived system leaves no
        // trace. Inside, 1000 / 100 = 10 units per pixel give 20.
        TW2PixGuard guard;
        const TWO_System temporary = TWO_System::Create(0, 100, 1000, 0, 0, 100, 100, 0, false, FitType::UnFit);
        EXPECT_EQ(W2Pix(), 20);
    }
    EXPECT_EQ(W2Pix(), 2);
}

TEST(TWO_System, PixelSteppingOnPageSystems)
{
    struct Case {
        const char* name;
        double worldPerPixel;
        qint32 value, pixels, direction, expected;
    };
    // The value moves in whole world units until its pixel has moved at least as far as asked. At
    // ten units per pixel 15 sits on Round(1.5) = 2. Pixel 3 is missed by 25, since 2.5 rounds to
    // 2, so the answer is 26. Backwards, 14 is enough, as 1.4 rounds to 1. Direction 0 steps along
    // x, 1 along y.
    const Case cases[] = {
        {"1:1, right", 1, 100, 3, 0, 103},
        {"1:1, up", 1, 100, -3, 1, 97},
        {"no pixels", 1, 100, 0, 0, 100},
        {"ten pixels per unit", 0.1, 100, 1, 0, 101},
        {"ten units per pixel, from a half", 10, 15, 1, 0, 26},
        {"ten units per pixel, two pixels", 10, 15, 2, 1, 35},
        {"ten units per pixel, back", 10, 15, -1, 0, 14},
    };
    for (const Case& c : cases) {
        const double extent = 1000 * c.worldPerPixel;
        const TWO_System world = TWO_System::Create(0, extent, extent, 0, 0, 1000, 1000, 0, false, FitType::UnFit);
        EXPECT_EQ(world.CalulateWorldPix(c.value, c.pixels, c.direction), c.expected) << c.name;
    }
    const TWO_System page = TWO_System::CreatePage(100, 100);
    TKRect rect{10, 10, 20, 20};
    // The amounts are pixels added to left, top, right and bottom in turn, so a positive one
    // shrinks the rectangle at the left but grows it at the right.
    page.InflateRect(rect, 1, 1, -1, -1);
    EXPECT_EQ(rect, (TKRect{11, 11, 19, 19}));
    page.InflateRect(rect, -2, 0, 3, -4);
    EXPECT_EQ(rect, (TKRect{9, 11, 22, 15}));
}

TEST(TWO_System, PixelSteppingEndsWithNegativeScalesAndAtTheLimit)
{
    // World y grows upward: the device value grows as the world value falls.
    const TWO_System chart = TWO_System::Create(0, 0, 100, 1000, 0, 100, 100, 0, false, FitType::UnFit);
    ASSERT_DOUBLE_EQ(chart.WorldYS, -10);
    // World 0 is pixel 100 and the target is 103. World -25 reaches just 100 + Round(2.5) = 102,
    // so the step ends at -26.
    EXPECT_EQ(chart.CalulateWorldPix(0, 3, 1), -26);
    EXPECT_EQ(chart.ConWY(-26), 103);
    EXPECT_EQ(chart.CalulateWorldPix(0, -2, 1), 15);
    // A target beyond the clamped pixels cannot be reached: the steps are bounded.
    const TWO_System page = TWO_System::CreatePage(100, 100);
    // The pixel stays at kLimit whatever is added, so a loop waiting for kLimit + 5 would not
    // finish. The expected value is where the bounded search gives up.
    EXPECT_EQ(page.CalulateWorldPix(kLimit, 5, 0), kLimit + 7);
}

TEST(World, FitRectangles)
{
    TKRect centred{0, 0, 100, 100};
    // Height comes before width: 100 by 200 means twice as wide as high, so a width of 100 leaves
    // a height of 50.
    FitRectCentered(100, 200, centred);
    EXPECT_EQ(centred, (TKRect{0, 25, 100, 75}));
    struct Case {
        FitType fit;
        TKRect expected;
    };
    const Case cases[] = {{FitType::LeftLower, {10, 10, 60, 110}},
                          {FitType::Center, {35, 10, 85, 110}},
                          {FitType::RightUpper, {60, 10, 110, 110}},
                          {FitType::UnFit, {10, 10, 110, 110}}};
    for (const Case& c : cases) {
        TKRect rect{10, 10, 110, 110};
        FitRectByType(200, 100, c.fit, rect);
        EXPECT_EQ(rect, c.expected) << int(c.fit);
    }
}

TEST(World, FitExtentToAspectRatio)
{
    struct Case {
        double x1, x2, y1, y2, width, height;
        bool result;
        double nx1, nx2, ny1, ny2;
    };
    // A square extent on a 200 by 100 device needs double the width, so 50 is added on each side
    // and the centre stays. A span of zero, or one as tiny as 1e-13, has no usable ratio: the call
    // returns false but still copies its input to the outputs.
    const Case cases[] = {
        {0, 100, 0, 100, 200, 100, true, -50, 150, 0, 100},   // wider device: x widened
        {0, 100, 0, 100, 100, 200, true, 0, 100, -50, 150},   // taller device: y widened
        {0, 100, 0, 50, 200, 100, true, 0, 100, 0, 50},       // same ratio
        {5, 5, 0, 50, 200, 100, false, 5, 5, 0, 50},          // no x span
        {0, 10, 3, 3 + 1e-13, 200, 100, false, 0, 10, 3, 3 + 1e-13},
    };
    for (const Case& c : cases) {
        // No case expects -1, so an output left unwritten shows up.
        double nx1 = -1, nx2 = -1, ny1 = -1, ny2 = -1;
        EXPECT_EQ(FitExtentToAspectRatio(c.x1, c.x2, c.y1, c.y2, c.width, c.height, nx1, nx2, ny1, ny2), c.result);
        EXPECT_DOUBLE_EQ(nx1, c.nx1);
        EXPECT_DOUBLE_EQ(nx2, c.nx2);
        EXPECT_DOUBLE_EQ(ny1, c.ny1);
        EXPECT_DOUBLE_EQ(ny2, c.ny2);
    }
}

TEST(World, CalcRoundedMapScale)
{
    struct Case {
        qint32 n;
        double length;
        double scale;
    };
    // S0 is length * 10000 / N; S1 and S2 use N - 1 and N + 1. The digits of D, the distance from
    // S0 to its neighbours, set the rounding: 12 has two digits, so 12345 goes to hundreds.
    const Case cases[] = {
        {1000, 1234.5, 12300},   // S0 12345, S1 12357, S2 12333: D 12, two digits
        {1000, 1235, 12400},     // 12350 to hundreds: the half goes to the even 124
        {1000, 1225, 12200},     // 12250: to the even 122
        {2000, 500, 2500},       // D 1: to tens
        {1, 1, 10000},           // N 1: S1 is S0, only N + 1 compared (D 5000)
        {0, 1, 0},               // N 0: S0 1 rounded to ten thousands
        {-1, 5, 1},              // would divide by zero
        {-7, 5, 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CalcRoundedMapScale(c.n, c.length), c.scale) << c.n << " " << c.length;
}

TEST(World, AdjustScaleDivisor)
{
    struct Case {
        qint32 value, divisor, expected;
    };
    // The divisor must bring the magnitude below 32000: 64000 / 2 is still 32000, so 3 is needed.
    // One that is already large enough, like 5, is kept. The lowest qint32 has no positive
    // counterpart in that type; 2147483648 / 32000 is about 67108.9, hence 67109.
    const Case cases[] = {{31999, 1, 1},  {32000, 1, 2},       {64000, 1, 3},
                          {64000, 5, 5},  {-96001, 1, 4},      {std::numeric_limits<qint32>::min(), 1, 67109}};
    for (const Case& c : cases) {
        qint32 divisor = c.divisor;
        AdjustScaleDivisor(c.value, divisor);
        EXPECT_EQ(divisor, c.expected) << c.value;
    }
    qint32 divisor = 1;
    AdjustScaleDivisorForRect(TKRect{0, -70000, 100000, 5}, divisor);
    // The edge furthest from zero decides: 100000 needs 4, -70000 would need just 3.
    EXPECT_EQ(divisor, 4);
}

} // namespace
} // namespace World_test
