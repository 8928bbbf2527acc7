// The point stages of series drawing: clip tests, Schoeller polylines, point labels, bars, stacks
// (on points aggregated and sorted as the time-line collection does it), stack trends,
// calculated lines and regression texts.
#include "graphics/charts/element/TK_DrawKDChart_Series.h"

#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_Series_test {
namespace {

// A point table with one record per row of values (fields 0, 1, ...).
TKOwned<TKClass_Table> Points(const std::vector<std::vector<double>>& Rows)
{
    // The caller owns the table, and the record order is the row order, so at(2) on a result, or
    // the grouping of records into stack steps, can be read straight from the braces.
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (const std::vector<double>& row : Rows) {
        TKClass_Record* record = table->AppendRecord();
        // Values go in as text with six decimals, as a loaded table holds them: 1.0001 becomes
        // 1.000100 and still lies beyond 1, while a test value finer than 0.000001 would be
        // rounded away.
        for (size_t i = 0; i < row.size(); ++i)
            record->SetValue(qint32(i), QString::number(row[i], 'f', 6));
    }
    return table;
}

// The fourth argument of KDChartTablePoints switches the clip test; the two before it name the
// fields read as X and Y.
TEST(KDChartSeriesPointsTest, ClipTestsKeepThePlotArea)
{
    TKOwned<TKClass_Table> table = Points({{0.5, 0.5}, {1.2, 0.5}, {-0.3, -0.2}, {1, 0}, {0.2, 1.0001}});
    // A point stays only when both coordinates lie in 0..1, and the limits count as inside: (1, 0)
    // on the corner is kept, whereas 1.0001 already drops its point.
    EXPECT_EQ(KDChartTablePoints(*table, 0, 1, true), (std::vector<QPointF>{{0.5, 0.5}, {1, 0}}));
    // Diagram kinds draw every point, negative coordinates too.
    EXPECT_EQ(KDChartTablePoints(*table, 0, 1, false).size(), 5u);
    // With the fields swapped, record 2 (-0.3, -0.2) comes back as (-0.2, -0.3). Without clipping
    // the index of a point equals its record number, which at(2) relies on.
    EXPECT_EQ(KDChartTablePoints(*table, 1, 0, false).at(2), QPointF(-0.2, -0.3));
}

TEST(KDChartSeriesPointsTest, SchoellerPolylineJoinsTheNeighboursOfAPointLeftOut)
{
    // Three parameters: the second lies above the axis.
    TKOwned<TKClass_Table> table = Points({{0.1, 0.2, 0.5, 1.3, 0.9, 0.4}, {0.1, 0.6, 0.5, 0.7, 0.9, 0.8}});
    // KDSchoellerTable turns one record into a table of N rows, reading field pairs as X and Y:
    // fields 0 and 1 give the first point, 2 and 3 the second. The temporary table lives until the
    // return expression is done, and the lambda hands back the points by value.
    const auto points = [&](qsizetype Record, qint32 N) {
        return KDChartTablePoints(*KDSchoellerTable(*table, Record, N), 0, 1, true);
    };
    // The middle point (0.5, 1.3) fails the clip test and leaves no gap marker behind, so the
    // first and third points become neighbours and the line runs straight between them.
    EXPECT_EQ(points(0, 3), (std::vector<QPointF>{{0.1, 0.2}, {0.9, 0.4}}));
    EXPECT_EQ(points(1, 3), (std::vector<QPointF>{{0.1, 0.6}, {0.5, 0.7}, {0.9, 0.8}}));
    // N limits the pairs that are read: with 2, the third pair (0.9, 0.8) is ignored although it
    // lies inside the plot area.
    EXPECT_EQ(points(1, 2).size(), 2u);
}

TEST(KDChartSeriesPointsTest, PointLabelStandsBesideTheSymbol)
{
    // Symbol 31 x 20: half widths 15 and 10, 5 more; the tick 12 up and to the right.
    EXPECT_EQ(KDPointLabelPlace({1000, 2000}, 31, 20, 12), (TKDPointLabelPlace{{1020, 1985}, {1032, 1973}, 8}));
    // A symbol without size still leaves the gap of 5, so the tick starts at (5, -5); with a tick
    // length of 0 it also ends there, and the alignment stays the same.
    EXPECT_EQ(KDPointLabelPlace({0, 0}, 0, 0, 0), (TKDPointLabelPlace{{5, -5}, {5, -5}, 8}));
}

TEST(KDChartSeriesPointsTest, BarsAndSymbolsOfTimeLinePoints)
{
    // A bar needs X in 0..1 and a Y that is not negative, but has no upper limit for Y; a symbol
    // needs Y up to 1 as well. A break-only point draws nothing by itself: the state
    // kdtlps_CurveEnd brings back the bar alone, kdtlps_Alone the symbol alone.
    const struct {
        double X, Y;
        bool BreakOnly;
        qint32 State;
        bool Bar, Symbol;
    } rows[] = {
        {0.5, 0.5, false, 0, true, true},
        {0.5, 1.5, false, 0, true, false},   // a bar above the axis maximum, no symbol
        {0.5, -0.1, false, 0, false, false},
        {1.1, 0.5, false, 0, false, false},
        {0.5, 0.5, true, 0, false, false},
        {0.5, 0.5, true, kdtlps_CurveEnd, true, false},
        {0.5, 0.5, true, kdtlps_Alone, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.X << " " << row.Y << " " << row.BreakOnly << " " << row.State);
        EXPECT_EQ(KDBarDrawn(row.X, row.Y, row.BreakOnly, row.State), row.Bar);
        EXPECT_EQ(KDTimeLineSymbolDrawn(row.X, row.Y, row.BreakOnly, row.State), row.Symbol);
    }
}

TEST(KDChartSeriesPointsTest, BarCornersStayInThePlotArea)
{
    // Plot area 100..1100 wide, top 200, bottom 700 (page y grows downward).
    const TKRect plot{100, 200, 1100, 700};
    // Expected lists the corners bottom left, top left, top right, bottom right, then a flag that
    // is true when the value lies above the plot's top. Half the width is an integer division, so
    // widths 41 and 40 both give 20 to each side. At X 110 the left side would be 90: it is
    // clamped to 100 unless Complete is set.
    const struct {
        const char* Name;
        QPoint Value;
        qint32 Wide;
        bool Complete;
        TKDBarShape Expected;
    } rows[] = {
        {"inside", {600, 300}, 41, false, {{{{580, 700}, {580, 300}, {620, 300}, {620, 700}}}, false}},
        {"above the maximum: filled to the top", {600, 100}, 40, false,
         {{{{580, 700}, {580, 200}, {620, 200}, {620, 700}}}, true}},
        {"at the left edge, clamped", {110, 300}, 40, false, {{{{100, 700}, {100, 300}, {130, 300}, {130, 700}}}, false}},
        {"at the left edge, complete", {110, 300}, 40, true, {{{{90, 700}, {90, 300}, {130, 300}, {130, 700}}}, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(KDBarShape(row.Value, row.Wide, plot, row.Complete), row.Expected);
    }
}

// Builds stacks through the same aggregation and normalising calls that time lines use, so the
// step tests run on records in the order those calls produce, not on a hand-made layout.
class KDStackTest : public testing::Test {
protected:
    // Three source series at the time stamps 10 and 20 (days), aggregated as a stack and
    // normalised to the axis 10..20, as the time-line collection does it.
    static TKOwned<TKClass_Table> AggregatedStack(const std::vector<double>& FirstStep,
                                                  const std::vector<double>& SecondStep)
    {
        std::vector<TKOwned<TKClass_Table>> sources;
        // FirstStep sets the number of sources; SecondStep must hold at least as many values,
        // since it is indexed with the same i.
        for (size_t i = 0; i < FirstStep.size(); ++i) {
            sources.push_back(TK_Kolvex::CreateRoot<TKClass_Table>());
            for (const auto& [stamp, value] : {std::pair{10.0, FirstStep[i]}, std::pair{20.0, SecondStep[i]}}) {
                TKClass_Record* record = sources.back()->AppendRecord();
                record->SetValue(KDTimeLinePoints::FieldTime, KDTimeLinePoints::LoadedText(stamp));
                record->SetValue(KDTimeLinePoints::FieldValue, KDTimeLinePoints::LoadedText(value));
            }
        }
        // The list only borrows the tables. They stay owned by sources, which has to outlive the
        // Aggregate call.
        QList<const TKClass_Table*> list;
        for (const TKOwned<TKClass_Table>& source : sources)
            list.append(source.get());
        TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
        KDTimeLineAggregation::Aggregate(list, tsm_Stack, true, false, {}, *result);
        // Works in place on the aggregated table, so it has to follow Aggregate. With start 10 and
        // length 10 the stamp 10 becomes 0 and 20 becomes 1, the X values the tests below expect.
        KDTimeLinePoints::NormiereTimes(*result, 10, 10, false, 0);
        return result;
    }
};

TEST_F(KDStackTest, StepsStackTheSourcesBottomUp)
{
    // Values 2, 3, 5 and then 1, 0, 4: cumulative 2, 5, 10 and 1, 1, 5; record i is source i.
    TKOwned<TKClass_Table> stack = AggregatedStack({2, 3, 5}, {1, 0, 4});
    // The source count cuts the table into steps: six records with three sources make two steps,
    // and the position within a step is the source index.
    const std::vector<TKDStackStep> steps = KDStackSteps(*stack, 3, false);
    ASSERT_EQ(steps.size(), 2u);
    // A segment reads source, X, lower edge, upper edge, and starts where the one below it ended.
    // The 0 of source 1 in the second step keeps its segment, with both edges at 1.
    EXPECT_EQ(steps[0].Segments, (std::vector<TKDStackSegment>{{0, 0, 0, 2}, {1, 0, 2, 5}, {2, 0, 5, 10}}));
    EXPECT_EQ(steps[1].Segments, (std::vector<TKDStackSegment>{{0, 1, 0, 1}, {1, 1, 1, 1}, {2, 1, 1, 5}}));
    // As percentages of the step's top.
    const std::vector<TKDStackStep> percent = KDStackSteps(*stack, 3, true);
    // Each edge is divided by the step's top value, here 10: 2, 5 and 10 become 0.2, 0.5 and 1.
    EXPECT_EQ(percent[0].Segments, (std::vector<TKDStackSegment>{{0, 0, 0, 0.2}, {1, 0, 0.2, 0.5}, {2, 0, 0.5, 1}}));
    EXPECT_FALSE(percent[0].EmptyFrame);
}

TEST_F(KDStackTest, StepOfZerosShowsAnEmptyFrameAndPointsOutsideAreLeftOut)
{
    // Two sources make four steps of two records: all zeros at 0.3, all zeros at 1.5, one with its
    // second source at 1.2 beyond the axis, and one with a negative first value.
    TKOwned<TKClass_Table> stack = Points({{0.3, 0}, {0.3, 0}, {1.5, 0}, {1.5, 0}, {0.6, 4}, {1.2, 6}, {0.7, -1}, {0.7, 3}});
    const std::vector<TKDStackStep> steps = KDStackSteps(*stack, 2, false);
    // An assertion that ends the test here, because the lines below index the four steps directly.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_TRUE(steps[0].EmptyFrame);
    EXPECT_DOUBLE_EQ(steps[0].FrameX, 0.3);
    EXPECT_TRUE(steps[0].Segments.empty());
    EXPECT_FALSE(steps[1].EmptyFrame);   // outside the time axis: no frame either
    EXPECT_TRUE(steps[1].Segments.empty());
    // The step is judged record by record: source 0 at X 0.6 is drawn, source 1 at 1.2 is dropped
    // without taking its neighbour along.
    EXPECT_EQ(steps[2].Segments, (std::vector<TKDStackSegment>{{0, 0.6, 0, 4}}));
    // A negative value is left out; the next segment starts from 0.
    EXPECT_EQ(steps[3].Segments, (std::vector<TKDStackSegment>{{1, 0.7, 0, 3}}));
    EXPECT_TRUE(KDStackSteps(*stack, 0, false).empty());
}

TEST_F(KDStackTest, TrendsJoinConsecutiveSteps)
{
    TKOwned<TKClass_Table> stack = AggregatedStack({2, 3, 5}, {1, 0, 4});
    // A quad reads source, then X, lower and upper edge in the first step, then the same three in
    // the next. Source 1 narrows from 2..5 to the single height 1, because its second value is 0.
    EXPECT_EQ(KDStackTrendQuads(*stack, 3, false),
              (std::vector<TKDStackTrendQuad>{{0, 0, 0, 2, 1, 0, 1}, {1, 0, 2, 5, 1, 1, 1}, {2, 0, 5, 10, 1, 1, 5}}));
    const std::vector<TKDStackTrendQuad> percent = KDStackTrendQuads(*stack, 3, true);
    ASSERT_EQ(percent.size(), 3u);
    // Each side is scaled by the top of its own step: 2..5 over 10 gives 0.2..0.5, while 1..1 over
    // 5 gives 0.2..0.2.
    EXPECT_EQ(percent[1], (TKDStackTrendQuad{1, 0, 0.2, 0.5, 1, 0.2, 0.2}));

    // A step of zeros joins nothing; a source outside the axis in one of the steps is left out;
    // one step alone has no trend.
    TKOwned<TKClass_Table> gaps = Points({{0, 1}, {0, 2}, {0.5, 0}, {0.5, 0}, {0.8, 1}, {1.3, 3}, {0.9, 2}, {0.9, 4}});
    // Only the last two of the four steps join. The zero step at 0.5 cuts the link on both sides
    // and is not bridged from 0 to 0.8; source 1 at X 1.3 drops out, which leaves source 0 from
    // 0..1 to 0..2.
    EXPECT_EQ(KDStackTrendQuads(*gaps, 2, false), (std::vector<TKDStackTrendQuad>{{0, 0.8, 0, 1, 0.9, 0, 2}}));
    EXPECT_TRUE(KDStackTrendQuads(*Points({{0, 1}, {0, 2}}), 2, false).empty());
    EXPECT_TRUE(KDStackTrendQuads(*gaps, 0, false).empty());
}

TEST(KDChartSeriesLinesTest, CalculatedLineValuesAndSpans)
{
    // Each statistic has a different value, so a line type that reads the wrong one fails.
    TSummaryStatisticResults statistic;
    statistic.NRes_Min = 0.1;
    statistic.NRes_Mean = 0.4;
    statistic.NRes_Max = 0.9;
    statistic.NRes_Median = 0.35;
    statistic.NRes_WeightedAvarage = 0.45;
    // The macro value 0.7 is passed for every row, but only tlsl_macro returns it, and only with
    // MacroOK set. A trend line has no single value and gives nullopt even then.
    const struct {
        TtlsLine Type;
        bool MacroOK;
        std::optional<double> Expected;
    } rows[] = {
        {tlsl_min, false, 0.1},     {tlsl_mean, false, 0.4},
        {tlsl_max, false, 0.9},     {tlsl_median, false, 0.35},
        {tlsl_weightedAvarage, false, 0.45},
        {tlsl_macro, true, 0.7},    {tlsl_macro, false, std::nullopt},
        {tlsl_TrendLinear, true, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Type));
        EXPECT_EQ(KDCalculatedLineValue(row.Type, statistic, row.MacroOK, 0.7), row.Expected);
    }

    // The span is the series' X range cut to 0..1. A range that merely touches an edge has no
    // length left there: 1.0..1.4 and -0.4..0.0 give nullopt, not a span of zero width.
    const struct {
        double Min, Max;
        std::optional<std::pair<double, double>> Expected;
    } spans[] = {
        {0.2, 0.8, std::pair{0.2, 0.8}},
        {-0.5, 1.5, std::pair{0.0, 1.0}},
        {1.0, 1.4, std::nullopt},    // all points right of the shown range
        {-0.4, 0.0, std::nullopt},
    };
    for (const auto& row : spans) {
        SCOPED_TRACE(testing::Message() << row.Min << ".." << row.Max);
        TSummaryStatisticResults full;
        full.NSerieMinX = row.Min;
        full.NSerieMaxX = row.Max;
        EXPECT_EQ(KDHorizontalLineSpan(full), row.Expected);
    }
    // Both limits of the axis are inside, so a line exactly on the lower or upper edge is drawn.
    EXPECT_TRUE(KDHorizontalLineDrawn(0));
    EXPECT_TRUE(KDHorizontalLineDrawn(1));
    EXPECT_FALSE(KDHorizontalLineDrawn(1.01));
    EXPECT_FALSE(KDHorizontalLineDrawn(-0.01));
}

TEST(KDChartSeriesLinesTest, RegressionTextsClipOnlyWhenAsked)
{
    // The same position, 1.2 to the right, is refused with the clip flag and accepted without it;
    // the flag covers both coordinates, as the negative Y below shows.
    EXPECT_FALSE(KDRegressionTextDrawn(1.2, 0.5, true));
    EXPECT_TRUE(KDRegressionTextDrawn(1.2, 0.5, false));
    EXPECT_TRUE(KDRegressionTextDrawn(0.5, 0.5, true));
    EXPECT_FALSE(KDRegressionTextDrawn(0.5, -0.1, true));
}

} // namespace
} // namespace TK_DrawKDChart_Series_test
