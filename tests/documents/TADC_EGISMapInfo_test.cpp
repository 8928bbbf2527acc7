// The extent record of map documents: rounding of the corner values, the extent shown in the
// three modes, the scale at the map's width and the page size at a scale.
#include "documents/TADC_EGISMapInfo.h"

#include "documents/TADCObject.h"
#include "tests/support/MessagesFixture.h"

namespace TADC_EGISMapInfo_test {
namespace {

class EGISMapInfoTest : public MessagesFixture {};

TEST_F(EGISMapInfoTest, RoundsMinimaTowardZeroAndMaximaUpToTheStep)
{
    TADC_EGISMapInfo info;
    EXPECT_TRUE(info.RoundMapLimits);
    EXPECT_EQ(info.RoundStep, 1000.0);
    const struct {
        bool Round;
        double Step;
        double Value;
        double Min;
        double Max;
    } rows[] = {
        {true, 1000, 3541234.7, 3541000, 3542000},
        {true, 1000, 3547100, 3547000, 3548000},
        {true, 1000, 3548000, 3548000, 3548000},
        {true, 1000, 3548000.5, 3548000, 3548000},
        // Truncation toward zero, as the stored layouts expect.
        {true, 1000, -1500, -1000, 0},
        {true, 0, 1234.5, 1234.5, 1234.5},
        {true, -10, 1234.5, 1234.5, 1234.5},
        {false, 1000, 1234.5, 1234.5, 1234.5},
    };
    for (const auto& row : rows) {
        info.RoundMapLimits = row.Round;
        info.RoundStep = row.Step;
        EXPECT_EQ(info.CheckRoundExtentMin(row.Value), row.Min) << row.Value << " step " << row.Step;
        EXPECT_EQ(info.CheckRoundExtentMax(row.Value), row.Max) << row.Value << " step " << row.Step;
    }
}

TEST_F(EGISMapInfoTest, DisplayedExtentByMode)
{
    struct Row {
        const char* Name;
        bool UserExtent;
        bool UserCenter;
        double XMin, YMin, XMax, YMax;
    };
    // Full extent 3541234.7..3547100 x 5600100..5604900; user extent 1200..2300 x 500..900;
    // centred extent 10.5..20.5 x 30.5..40.5 (never rounded).
    const Row rows[] = {
        {"automatic", false, false, 3541000, 5600000, 3548000, 5605000},
        {"user", true, false, 1000, 0, 3000, 1000},
        {"user before centre", true, true, 1000, 0, 3000, 1000},
        {"centre", false, true, 10.5, 30.5, 20.5, 40.5},
    };
    for (const Row& row : rows) {
        TADC_EGISMapInfo info;
        info.MapExtentXMin = 3541234.7;
        info.MapExtentXMax = 3547100;
        info.MapExtentYMin = 5600100;
        info.MapExtentYMax = 5604900;
        info.SetMapUserExtent(row.UserExtent, 1200, 500, 2300, 900, row.UserCenter, 10.5, 30.5, 20.5, 40.5, true,
                              1000);
        EXPECT_EQ(info.DisplayExtentXMin(), row.XMin) << row.Name;
        EXPECT_EQ(info.DisplayExtentYMin(), row.YMin) << row.Name;
        EXPECT_EQ(info.DisplayExtentXMax(), row.XMax) << row.Name;
        EXPECT_EQ(info.DisplayExtentYMax(), row.YMax) << row.Name;
        EXPECT_EQ(info.GetCenterX(), (row.XMax - row.XMin) / 2 + row.XMin) << row.Name;
        EXPECT_EQ(info.GetCenterY(), (row.YMax - row.YMin) / 2 + row.YMin) << row.Name;
    }
    // An empty user extent or centre does not count.
    TADC_EGISMapInfo info;
    info.SetMapUserExtent(true, 5, 5, 5, 9, true, 1, 1, 2, 1, false, 0);
    EXPECT_FALSE(info.HasUserExtent());
    EXPECT_FALSE(info.HasUserCenter());
    EXPECT_EQ(info.DisplayExtentXMax(), 0.0);
}

TEST_F(EGISMapInfoTest, ScaleIsNoFinerThanOnePaperUnit)
{
    const struct {
        double Width;   // displayed x range
        qint32 MapWidth;
        double Scale;
    } rows[] = {
        // c 10000, neighbours 10010 and 9990: two digits, a multiple of 100.
        {1000, 1000, 10000},
        // c 123457 (1234.5678 x 10000 / 100), neighbours differ by 1247 and 1223: a multiple of 10^4.
        {1234.5678, 100, 120000},
        // One paper unit: d falls back to c, e is half of it.
        {10, 1, 100000},
        {1000, 0, 1},
        {1000, -5, 1},
    };
    for (const auto& row : rows) {
        TADC_EGISMapInfo info;
        info.RoundMapLimits = false;
        info.MapExtentXMax = row.Width;
        info.MapWidth = row.MapWidth;
        EXPECT_EQ(info.MapScale(), row.Scale) << row.Width << " over " << row.MapWidth;
    }
}

TEST_F(EGISMapInfoTest, PageSizeAtAScale)
{
    TADC_EGISMapInfo info;
    info.RoundMapLimits = false;
    info.MapExtentXMax = 1000;
    info.MapExtentYMax = 500.5;
    qint32 width = 7;
    qint32 height = 9;
    info.CalculateScaleSize(0, width, height);
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 9);
    info.CalculateScaleSize(10000, width, height);
    EXPECT_EQ(width, 1000);
    EXPECT_EQ(height, 500) << "half to even";
    info.CalculateScaleSize(5000, width, height);
    EXPECT_EQ(width, 2000);
    EXPECT_EQ(height, 1001);
}

// The document makes the record on first need and keeps it; without the scale-bar class
// registered (the site-plan library) it holds no scale-bar settings.
TEST_F(EGISMapInfoTest, DocumentMakesTheRecordOnce)
{
    TADCObject document;
    EXPECT_EQ(document.ADC_EGISMapInfo, nullptr);
    TADC_EGISMapInfo* info = document.EGISMapInfoNeeeded();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(document.EGISMapInfoNeeeded(), info);
    EXPECT_EQ(info->ScaleBarParams, nullptr);
    EXPECT_TRUE(info->UseScreenBuffer);
    EXPECT_FALSE(info->DrawLegend);
    EXPECT_FALSE(info->DrawScalebar);
}

} // namespace
} // namespace TADC_EGISMapInfo_test
