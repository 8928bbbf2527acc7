/*
 * Checks how a value axis turns collected data into a drawn range with steps, and how values are
 * then converted to fractions of that range and back. Data ends are reset, collected and repaired
 * before the calculation, which sets StartValue, EndValue, StepValue and the tick counters; the
 * conversions rest on these results. User ranges, forced ends, logarithmic scales and mirroring
 * each change part of that path, so most tests are tables of settings with expected results. The
 * last tests cover category axes, and the frames, captions and tree nodes that depend on the
 * object owning the axis.
 */
#include "graphics/charts/TK_ValueAxisParams.h"

#include "core/util/SummaryStatistics.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/charts/TK_ExtValueAxisRange.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <cmath>
#include <limits>

namespace TK_ValueAxisParams_test {
namespace {

// Marks a table cell as having no expected or supplied value. NaN compares unequal even to itself,
// so the loops have to test for it with std::isnan and not with ==.
constexpr double kUnchecked = std::numeric_limits<double>::quiet_NaN();

// Base of the tests below. NewAxis gives each test, or each table row, an axis of its own, so
// settings and collected ends do not leak from one case to the next.
class ValueAxisParamsTest : public ChartOwnersFixture {
protected:
    static TKOwned<TKClass_ValueAxisParams> NewAxis() { return TK_Kolvex::CreateRoot<TKClass_ValueAxisParams>(); }

    // The collected range of one series, checked, and the axis calculated.
    static void Calculate(TKClass_ValueAxisParams& axis, double min, double max)
    {
        // The order matters. Without the reset the new ends would merge with those collected
        // earlier, and without the check the calculation would see raw data: a single value 5 has
        // to arrive as 4.5 to 5.45, not as 5 to 5.
        axis.ResetGesamtMinMax();
        axis.SetGesamtMinMax(min, max);
        axis.CheckGesamtMinMax();
        axis.CalculateDrawing();
    }
};

// ---------------------------------------------------------------------------------------------
// Collecting the data range

TEST_F(ValueAxisParamsTest, CollectedRangeIsRepaired)
{
    // A single value 5 first lowers the start by a tenth to 4.5, then raises the end by a tenth of
    // that new start: 5 + 0.45 = 5.45. For -20 the start becomes -22 and the end -20 + 2.2 =
    // -17.8. Collected ends that are inverted, such as 8 and 2, are dropped in favour of 0 to 100.
    const struct {
        const char* Name;
        QList<std::pair<double, double>> Series;   // none: nothing collected
        bool UserRange;
        bool Intervals;
        double Min;
        double Max;
    } rows[] = {
        {"two series", {{3, 40}, {-2, 12}}, false, false, -2, 40},
        {"a single value, widened asymmetrically", {{5, 5}}, false, false, 4.5, 5.45},
        {"a single negative value: the end grows by a tenth of the new start", {{-20, -20}}, false, false, -22, -17.8},
        {"zero becomes ten steps", {{0, 0}}, false, false, 0, 100},
        {"zero with intervals becomes 0..1", {{0, 0}}, false, true, 0, 1},
        {"nothing collected", {}, false, false, 0, 100},
        {"inverted", {{8, 2}}, false, false, 0, 100},
        {"a single value with a user range is not widened", {{5, 5}}, true, false, 0, 100},
        {"not a number is no data", {{std::nan(""), std::nan("")}, {1, 4}}, false, false, 1, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
        // Both flags are set before the check because the repair depends on them: the same zero
        // data give 0 to 100 with a fixed step but 0 to 1 with intervals.
        axis->SetUserRange(row.UserRange);
        axis->SetUseAnzahlHaupt(row.Intervals);
        axis->ResetGesamtMinMax();
        for (const auto& [min, max] : row.Series)
            axis->SetGesamtMinMax(min, max);
        axis->CheckGesamtMinMax();
        // 5.45 is the result of several floating-point operations, so the comparison allows a few
        // units in the last place.
        EXPECT_DOUBLE_EQ(axis->GesamtMin, row.Min);
        EXPECT_DOUBLE_EQ(axis->GesamtMax, row.Max);
    }
}

TEST_F(ValueAxisParamsTest, AlignReplacesOnlyTheEndsNotCollectedYet)
{
    TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
    axis->ResetGesamtMinMax();
    // The reset leaves the ends crossed, with the minimum huge and the maximum hugely negative.
    // The first ordinary value therefore replaces both, and no separate flag for an empty range is
    // needed here.
    EXPECT_EQ(axis->GesamtMin, 1.7e38);
    EXPECT_EQ(axis->GesamtMax, -1.7e38);
    axis->AlignGesamtMinMax(10, 20);
    EXPECT_EQ(axis->GesamtMin, 10);
    EXPECT_EQ(axis->GesamtMax, 20);
    // Each end is judged alone and moves only outwards. 15 lies inside the present start 10 and is
    // ignored while 30 replaces 20; in the next call -5 replaces 10 while 25 is ignored.
    axis->AlignGesamtMinMax(15, 30);
    EXPECT_EQ(axis->GesamtMin, 10);
    EXPECT_EQ(axis->GesamtMax, 30);
    axis->AlignGesamtMinMax(-5, 25);
    EXPECT_EQ(axis->GesamtMin, -5);
    EXPECT_EQ(axis->GesamtMax, 30);
}

// ---------------------------------------------------------------------------------------------
// The axis

TEST_F(ValueAxisParamsTest, AutomaticRangeIsWidenedAndRounded)
{
    // For 3 to 97 the margin is 5 percent of 94, that is 4.7. The end 101.7 rounds up to 110, the
    // next multiple of the step 10; the start would be -1.7 but is held at 0 because the data are
    // positive. Data on both sides of zero are not held: -15 to 42 becomes -17.85 to 44.85 and
    // then -20 to 50.
    const struct {
        const char* Name;
        double Min;
        double Max;
        double Step;
        quint8 RoundPercent;
        bool RoundAuto;
        bool Log;
        quint8 Intervals;   // 0: fixed step
        double Start;
        double End;
        double StepValue;   // kUnchecked on a logarithmic axis
        double StoredStep;
        // With a fixed step these are the first and last multiples of the step inside the range: 3
        // to 97 gives 1 and 9. For 4.5 to 5.45 the first is 1 and the last 0, so no multiple lies
        // inside. With intervals they run from 0 to the number of intervals plus one whatever the
        // sign, which gives 0 and 4 for three intervals.
        qint32 FirstCounter;
        qint32 LastCounter;
        // Ten to the power of step minus one: step 3 gives 100 and step 1 gives 1. The linear rows
        // expect 1.
        double LogMulti;
        // On a linear axis this is end minus start. On a logarithmic axis it is the number of
        // decades: log10(800 / 0.5) = log10(1600), about 3.204. A negative start has no logarithm
        // and counts as 0 decades, so -5 to 1000 gives 3.
        double Scale01;
    } rows[] = {
        {"a single value, not rounded", 5, 5, 10, 5, false, false, 0, 4.5, 5.45, 10, 10, 1, 0, 1, 0.95},
        {"zero, not rounded", 0, 0, 10, 5, false, false, 0, 0, 100, 10, 10, 0, 10, 1, 100},
        {"zero, rounded", 0, 0, 10, 5, true, false, 0, 0, 110, 10, 10, 0, 11, 1, 110},
        {"more than 99 steps store a larger step", 0, 1000, 1, 5, true, false, 0, 0, 1050, 10, 10, 0, 105, 1, 1050},
        {"positive: the start stops at 0", 3, 97, 10, 5, true, false, 0, 0, 110, 10, 10, 0, 11, 1, 110},
        {"negative: the start steps accumulate, the end stops at 0", -97, -3, 10, 5, true, false, 0, -120, 0, 10, 10,
         -12, 0, 1, 120},
        {"crossing zero", -15, 42, 10, 5, true, false, 0, -20, 50, 10, 10, -2, 5, 1, 70},
        {"no margin", 3, 97, 10, 0, true, false, 0, 0, 100, 10, 10, 0, 10, 1, 100},
        {"not rounded", 3, 97, 10, 5, false, false, 0, 3, 97, 10, 10, 1, 9, 1, 94},
        {"three intervals, positive", 3, 97, 10, 5, true, false, 3, 0, 150, 50, 10, 0, 4, 1, 150},
        {"three intervals, negative", -97, -3, 10, 5, true, false, 3, -150, 0, 50, 10, 0, 4, 1, 150},
        {"logarithmic, step 3", 0.5, 800, 3, 5, true, true, 0, 0.5, 800, kUnchecked, 3, 0, 4, 100,
         3.2041199826559246},
        {"logarithmic, step 1, from a negative value", -5, 1000, 1, 5, true, true, 0, -5, 1000, kUnchecked, 1, 0, 3, 1,
         3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
        axis->SetStep(row.Step);
        axis->SetRoundPercent(row.RoundPercent);
        axis->SetRoundAuto(row.RoundAuto);
        axis->SetLogScale(row.Log);
        axis->SetUseAnzahlHaupt(row.Intervals != 0);
        // Zero in the table only selects the fixed step. Passing it on as a number of intervals
        // would change the property, which repairs a zero to 1 when the axis is calculated.
        if (row.Intervals != 0)
            axis->SetAnzahlHaupt(row.Intervals);
        Calculate(*axis, row.Min, row.Max);
        EXPECT_NEAR(axis->StartValue, row.Start, 1e-9);
        EXPECT_NEAR(axis->EndValue, row.End, 1e-9);
        if (!std::isnan(row.StepValue)) {
            EXPECT_NEAR(axis->StepValue, row.StepValue, 1e-9);
        }
        // The stored step and the drawn step are separate values. Three intervals draw steps of 50
        // and leave the stored 10 alone, whereas step 1 over 0 to 1000 is itself overwritten with
        // 10.
        EXPECT_EQ(axis->Step(), row.StoredStep);
        EXPECT_EQ(axis->StartCounter, row.FirstCounter);
        EXPECT_EQ(axis->EndCounter, row.LastCounter);
        EXPECT_EQ(axis->LogMulti, row.LogMulti);
        EXPECT_NEAR(axis->GetOutHorScale01(), row.Scale01, 1e-9);
    }
}

TEST_F(ValueAxisParamsTest, ExtendedAndMinimumRangeForceTheEnds)
{
    // A forced end also removes the margin at the other end. With the start forced to -10 the end
    // is 97 rounded up to 100, not the usual 110. A maximum type works as a limit: the upper limit
    // 50 is passed by 97 and cuts the axis there, while 150 is not reached and leaves the ordinary
    // 110.
    const struct {
        const char* Name;
        double Min;
        double Max;
        bool RangeData;
        TRangeDataType UpperType;
        double Upper;   // kUnchecked: not computed
        TRangeDataType LowerType;
        double Lower;
        // The required length is added on the side away from zero: 200 turns 3 to 97 into 0 to
        // 200, and -97 to -3 into -200 to 0. A length of 50 changes nothing, as the axis already
        // covers 110.
        double MinRange;   // 0: not used
        bool UserRange;
        double Start;
        double End;
    } rows[] = {
        {"absolute end: no margin", 3, 97, true, trdt_MacroAbsolut, 200, trdt_MacroAbsolut, kUnchecked, 0, false, 0, 200},
        {"maximum end passed", 3, 97, true, trdt_MacroMax, 50, trdt_MacroAbsolut, kUnchecked, 0, false, 0, 50},
        {"maximum end not passed: margin", 3, 97, true, trdt_MacroMax, 150, trdt_MacroAbsolut, kUnchecked, 0, false, 0,
         110},
        {"difference changes nothing", 3, 97, true, trdt_Difference, 20, trdt_Difference, 10, 0, false, 0, 110},
        {"absolute start below zero", 3, 97, true, trdt_MacroAbsolut, kUnchecked, trdt_MacroAbsolut, -10, 0, false, -10,
         100},
        {"maximum start passed", 3, 97, true, trdt_MacroAbsolut, kUnchecked, trdt_MacroMax, 20, 0, false, 20, 100},
        {"range data off", 3, 97, false, trdt_MacroAbsolut, 200, trdt_MacroAbsolut, -10, 0, false, 0, 110},
        {"minimum range, positive data keep the start at 0", 3, 97, false, trdt_MacroAbsolut, kUnchecked,
         trdt_MacroAbsolut, kUnchecked, 200, false, 0, 200},
        {"minimum range, negative data keep the end at 0", -97, -3, false, trdt_MacroAbsolut, kUnchecked,
         trdt_MacroAbsolut, kUnchecked, 200, false, -200, 0},
        {"minimum range already reached", 3, 97, false, trdt_MacroAbsolut, kUnchecked, trdt_MacroAbsolut, kUnchecked,
         50, false, 0, 110},
        {"a user range ignores both", 3, 97, true, trdt_MacroAbsolut, 200, trdt_MacroAbsolut, -10, 500, true, 0, 100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
        axis->SetUserRange(row.UserRange);
        TKClass_ExtValueAxisRange* range = axis->ExtValueAxisRange();
        ASSERT_NE(range, nullptr);
        range->SetRangeData(row.RangeData);
        range->SetUpperRangeDataType(row.UpperType);
        range->SetLowerRangeDataType(row.LowerType);
        // The test writes the results straight into the range object instead of having them
        // computed. The OK flag decides whether the number beside it counts, so the 0 stored for
        // an unchecked end must not be taken as an end at zero.
        range->UpperRangeOK = !std::isnan(row.Upper);
        range->UpperRange = range->UpperRangeOK ? row.Upper : 0;
        range->LowerRangeOK = !std::isnan(row.Lower);
        range->LowerRange = range->LowerRangeOK ? row.Lower : 0;
        range->SetUseMinRange(row.MinRange > 0);
        range->SetMinRange(row.MinRange);
        Calculate(*axis, row.Min, row.Max);
        EXPECT_NEAR(axis->StartValue, row.Start, 1e-9);
        EXPECT_NEAR(axis->EndValue, row.End, 1e-9);
    }
}

TEST_F(ValueAxisParamsTest, FixedAxisLengthAndLogarithmMultiplier)
{
    // The fixed length is the tick distance times the number of steps: 0 to 100 in steps of 10 at
    // 50 gives 500. User range 0 to 100 with three intervals rounds the step up to 50, so only two
    // steps fit and the length is 2 * 30 = 60. Logarithmic axes count decades and not steps: 0.1
    // to 1000 is four decades, 4 * 20 = 80, although the step is 2. Without a distance the length
    // is -1.
    const struct {
        const char* Name;
        bool UserRange;
        bool Log;
        bool Intervals;
        double Step;
        qint16 AbstCMM;
        double Min;   // data or user range
        double Max;
        qint32 Wide;
        // Step 400 would need 10 to the power of 399, beyond the largest double of about 1.8e308,
        // so the multiplier falls back to 1.
        double LogMulti;
    } rows[] = {
        {"no distance: not fixed", false, false, false, 10, 0, 0, 100, -1, 1},
        {"ten steps of 50", false, false, false, 10, 50, 0, 100, 500, 1},
        {"three intervals of 40", false, false, true, 10, 40, 0, 90, 120, 1},
        {"user range, steps", true, false, false, 5, 30, 10, 35, 150, 1},
        {"user range, intervals of 50", true, false, true, 5, 30, 0, 100, 60, 1},
        {"logarithmic, two decades", false, true, false, 1, 25, 1, 100, 50, 1},
        {"logarithmic, step 3", false, true, false, 3, 0, 1, 100, -1, 100},
        {"logarithmic user range", true, true, false, 2, 20, 0.1, 1000, 80, 10},
        {"logarithmic, the multiplier would overflow", false, true, false, 400, 0, 1, 100, -1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
        axis->SetUserRange(row.UserRange);
        axis->SetLogScale(row.Log);
        axis->SetUseAnzahlHaupt(row.Intervals);
        axis->SetAnzahlHaupt(3);
        axis->SetStep(row.Step);
        axis->SetUserAbstCMM(row.AbstCMM);
        // The same two numbers serve as user range and as data range, so one pair of columns
        // covers both kinds of row; the UserRange flag decides which pair is used.
        axis->SetUserVon(row.Min);
        axis->SetUserBis(row.Max);
        axis->CalcGraphicParams(row.Min, row.Max);
        EXPECT_EQ(axis->ActGraphicWide, row.Wide);
        EXPECT_EQ(axis->LogMulti, row.LogMulti);
    }
}

TEST_F(ValueAxisParamsTest, ZeroStepAndIntervalsAreRepaired)
{
    TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
    axis->SetStep(0);
    axis->SetAnzahlHaupt(0);
    axis->CalcGraphicParams(0, 50);
    // The repaired values are written back to the properties, so later readers of the axis see 1
    // and not the zero that was set.
    EXPECT_EQ(axis->Step(), 1);
    EXPECT_EQ(axis->AnzahlHaupt(), 1);

    // An axis whose range the time-line chart forces to a single value has no step: rounding
    // the start up leaves it above the value, and the rounding gives up instead of stepping
    // down by nothing for ever.
    axis->PrepareForCharts();
    axis->ExtValueAxisRange()->SetRangeData(true);
    axis->ExtValueAxisRange()->UpperRangeOK = true;
    axis->ExtValueAxisRange()->UpperRange = 7.2499999996;
    axis->ExtValueAxisRange()->LowerRangeOK = true;
    axis->ExtValueAxisRange()->LowerRange = 7.2499999996;
    // The data 0 to 50 have no influence here, since both ends are forced. Rounding lifts the
    // start from 7.2499999996 to 7.25, just above the forced end, and the call has to return
    // nevertheless.
    Calculate(*axis, 0, 50);
    EXPECT_EQ(axis->StepValue, 0);
    EXPECT_EQ(axis->StartValue, 7.25);
    EXPECT_EQ(axis->StartCounter, 0);
    EXPECT_EQ(axis->EndCounter, 1);
}

TEST_F(ValueAxisParamsTest, ChartDefaults)
{
    TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
    EXPECT_FALSE(axis->UseAnzahlHaupt());
    EXPECT_EQ(axis->AnzahlHaupt(), 2);
    EXPECT_EQ(axis->AnzahlTeil(), 1);
    // Values unlike the expected defaults are set first, so the checks after PrepareForCharts show
    // that it overwrites them and does not merely find them untouched.
    axis->SetUserAbstCMM(12);
    axis->SetUserRange(true);
    axis->SetUserVon(-3);
    axis->SetUserBis(8);
    axis->PrepareForCharts();
    EXPECT_TRUE(axis->UseAnzahlHaupt());
    EXPECT_EQ(axis->AnzahlHaupt(), 3);
    EXPECT_EQ(axis->AnzahlTeil(), 4);
    EXPECT_EQ(axis->UserAbstCMM(), 0);
    EXPECT_FALSE(axis->UserRange());
    EXPECT_EQ(axis->UserVon(), 0);
    EXPECT_EQ(axis->UserBis(), 100);
}

// ---------------------------------------------------------------------------------------------
// Normalisation

TEST_F(ValueAxisParamsTest, NormalisedValuesConvertBackFromTheSameBase)
{
    // Values outside the drawn range are included because the fraction is not clamped: on 3 to 97
    // the value 120 gives 117 / 94 = 1.244681, and on 20 to 70 the value -5 gives -0.5.
    const struct {
        const char* Name;
        bool RoundAuto;
        bool Mirrored;
        bool UserRange;
        bool Log;
        double Min;
        double Max;
        QList<double> Values;
    } rows[] = {
        {"plain", false, false, false, false, 3, 97, {3, 20.5, 50, 97, 120}},
        {"mirrored", false, true, false, false, 3, 97, {3, 20.5, 50, 97}},
        {"user range", true, false, true, false, 20, 70, {20, 33.3, 70, -5}},
        {"logarithmic", true, false, false, true, 0.5, 800, {0.5, 1, 42, 800}},
        // The start widened to 0 below the data minimum 3: converted back from the start, as
        // the values were converted.
        {"widened automatic range", true, false, false, false, 3, 97, {0, 3, 50, 97, 110}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
        axis->SetRoundAuto(row.RoundAuto);
        axis->SetSpiegel(row.Mirrored);
        axis->SetUserRange(row.UserRange);
        axis->SetUserVon(row.Min);
        axis->SetUserBis(row.Max);
        axis->SetLogScale(row.Log);
        axis->SetStep(row.Log ? 3 : 10);
        Calculate(*axis, row.Min, row.Max);
        // The scale is read after the calculation, as it depends on the final ends; the
        // conversions with a scale argument expect this value.
        const double scale = axis->GetOutHorScale01();
        // The ends must hit 0 and 1 exactly, and mirroring swaps them.
        EXPECT_EQ(axis->NormiereWert(scale, axis->StartValue), row.Mirrored ? 1.0 : 0.0);
        EXPECT_EQ(axis->NormiereWert(scale, axis->EndValue), row.Mirrored ? 0.0 : 1.0);
        for (const double value : row.Values) {
            SCOPED_TRACE(value);
            const double normalised = axis->NormiereWert(scale, value);
            EXPECT_EQ(normalised, std::nearbyint(normalised * 1e6) / 1e6) << "six decimals";
            // The single-value variants take no scale and must agree exactly with the variants
            // that are given one.
            EXPECT_EQ(axis->NormiereEinzelWert(value), normalised);
            const double back = axis->ReNormiereWert(scale, normalised);
            // Six decimals lose a little on the way back: 20.5 on 3 to 97 becomes 0.186170 and
            // returns as about 20.49998. On a logarithmic axis the loss grows with the value,
            // hence the relative part of the tolerance; the fixed part covers values near zero.
            EXPECT_NEAR(back, value, std::fabs(value) * 1e-5 + 1e-4);
            EXPECT_EQ(axis->ReNormiereEinzelWert(normalised), back);
        }
    }
}

TEST_F(ValueAxisParamsTest, LogarithmicAxisBelowItsBase)
{
    TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
    axis->SetLogScale(true);
    axis->SetStep(1);
    Calculate(*axis, -5, 1000);
    const double scale = axis->GetOutHorScale01();
    EXPECT_EQ(scale, 3);
    // On a logarithmic axis -1 is the result for a value under the start, not a measured distance.
    EXPECT_EQ(axis->NormiereWert(scale, -8), -1) << "below the base";
    // With the start counted as 0 decades, 10 lies one decade up out of three: 0.333333 after
    // rounding.
    EXPECT_EQ(axis->NormiereWert(scale, 10), std::nearbyint(1e6 / 3) / 1e6);
    // The base -5 has no logarithm: the scaled fraction comes back unchanged.
    EXPECT_EQ(axis->ReNormiereWert(scale, 0.5), 1.5);
    axis->SetSpiegel(true);
    // Mirroring turns the fraction round before it is scaled: (1 - 0.25) * 3 = 2.25.
    EXPECT_EQ(axis->ReNormiereWert(scale, 0.25), 2.25);
}

TEST_F(ValueAxisParamsTest, PolylinePointsFollowTheSameBase)
{
    TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
    Calculate(*axis, 3, 97);   // drawn 0..110
    TKOwned<TKClass_PolyPoints> points = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    // The third and fourth arguments are the RX and RY values that get converted; the first two
    // are X and Y, which the conversion leaves alone.
    points->AddPoint(1, 2, 3, 55, false);
    points->AddPoint(3, 4, 55.125, 97, false);
    points->AddPoint(5, 6, 110, 0, false);
    axis->NormierePolyPointsX(points.get());
    // 3 / 110 is rounded to six decimals. Dividing from the data minimum 3 instead of the drawn
    // start 0 would give 0 here.
    EXPECT_EQ(points->PointAt(0)->RX(), 0.027273);
    EXPECT_EQ(points->PointAt(1)->RX(), 0.501136);
    EXPECT_EQ(points->PointAt(2)->RX(), 1);
    EXPECT_EQ(points->PointAt(0)->RY(), 55) << "the other coordinate stays";
    axis->ReNormierePolyPointsX(points.get());
    // 0.027273 * 110 is 3.00003 and 0.501136 * 110 is 55.12496, yet exactly 3 and 55.125 are
    // expected: the way back rounds too, which is why these checks need no tolerance.
    EXPECT_EQ(points->PointAt(0)->RX(), 3);
    EXPECT_EQ(points->PointAt(1)->RX(), 55.125);
    EXPECT_EQ(points->PointAt(2)->RX(), 110);

    // The same axis now works on the other coordinate, so 55 gives 0.5 and 97 gives 97 / 110 =
    // 0.881818.
    axis->NormierePolyPointsY(points.get());
    EXPECT_EQ(points->PointAt(0)->RY(), 0.5);
    EXPECT_EQ(points->PointAt(1)->RY(), 0.881818);
    EXPECT_EQ(points->PointAt(2)->RY(), 0);
    axis->ReNormierePolyPointsY(points.get());
    EXPECT_EQ(points->PointAt(0)->RY(), 55);
    EXPECT_EQ(points->PointAt(1)->RY(), 97);
    EXPECT_EQ(points->PointAt(1)->X(), 3) << "world coordinates stay";
}

TEST_F(ValueAxisParamsTest, TableColumnsAreNormalisedWithSixDecimals)
{
    // Radius and angle of three points.
    const auto newTable = [] {
        // The conversions overwrite the cells of the table they are given, so each part of the
        // test builds a new one.
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        table->GetFieldDefs()->AddField(QStringLiteral("R"), QStringLiteral("N"), 12, 6);
        table->GetFieldDefs()->AddField(QStringLiteral("A"), QStringLiteral("N"), 12, 6);
        for (const auto& [radius, angle] : {std::pair{"5", "90"}, {"2.5", "30"}, {"10", "180"}}) {
            TKClass_Record* record = table->AppendRecord();
            record->SetValue(0, QString::fromLatin1(radius));
            record->SetValue(1, QString::fromLatin1(angle));
        }
        return table;
    };
    // CalculateDrawing is not called here: the table methods bring the axis up to date themselves
    // before they convert.
    TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
    axis->SetUserRange(true);
    axis->SetUserVon(0);
    axis->SetUserBis(10);

    TKOwned<TKClass_Table> copy = newTable();
    axis->NormiereWerte(copy.get(), 0);
    EXPECT_EQ(copy->GetRecordFieldData(0, 0), QStringLiteral("0.500000"));
    EXPECT_EQ(copy->GetRecordFieldData(1, 0), QStringLiteral("0.250000"));
    EXPECT_EQ(copy->GetRecordFieldData(2, 0), QStringLiteral("1.000000"));
    EXPECT_EQ(copy->GetRecordFieldData(0, 1), QStringLiteral("90")) << "another column stays";

    TKOwned<TKClass_Table> table = newTable();
    TKOwned<TKClass_AngleParam> angle = TK_Kolvex::CreateRoot<TKClass_AngleParam>();
    angle->SetZeroPosition(0);
    angle->SetDirection(rot_positiv);
    // The radius is normalised first, then both columns are replaced by coordinates: the radius
    // column gets r * sin(angle) and the angle column r * cos(angle). Radius 2.5 on 0 to 10 is
    // 0.25, and at 30 degrees this gives 0.125 and 0.216506.
    axis->NormiereKreisWerte(table.get(), 0, 1, angle.get());
    const QStringList expected[] = {{"0.500000", "0.000000"}, {"0.125000", "0.216506"}, {"0.000000", "-1.000000"}};
    for (qsizetype i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table->GetRecordFieldData(i, 0), expected[i].at(0));
        EXPECT_EQ(table->GetRecordFieldData(i, 1), expected[i].at(1));
    }

    // An empty table does not even recalculate the axis.
    TKOwned<TKClass_Table> empty = TK_Kolvex::CreateRoot<TKClass_Table>();
    // 123 is a marker. A recalculation would replace it with the start of the user range, 0.
    axis->StartValue = 123;
    axis->NormiereWerte(empty.get(), 0);
    axis->NormiereKreisWerte(empty.get(), 0, 1, angle.get());
    EXPECT_EQ(axis->StartValue, 123);
}

TEST_F(ValueAxisParamsTest, StatisticResultsAreNormalised)
{
    // On a mirrored axis from 0 to 200 a result v becomes 1 - v / 200. The minimum 20 therefore
    // gets the larger fraction 0.9 and the maximum 180 gets 0.1.
    TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
    axis->SetUserRange(true);
    axis->SetUserVon(0);
    axis->SetUserBis(200);
    axis->SetSpiegel(true);
    TSummaryStatisticResults results;
    results.Res_Min = 20;
    results.Res_Max = 180;
    results.Res_Sum = 400;
    results.Res_Mean = 100;
    results.Res_Median = 90;
    results.Res_StdDev = 10;
    results.Res_Variance = 100;
    results.Res_VarianceCoefficient = 0.1;
    results.Res_WeightedAvarage = 50;
    axis->NormiereStatisticResults(results);
    EXPECT_EQ(results.NRes_Min, 0.9);
    EXPECT_EQ(results.NRes_Max, 0.1);
    // The sum lies beyond the axis end and is not clamped: 1 - 400 / 200 = -1.
    EXPECT_EQ(results.NRes_Sum, -1);
    EXPECT_EQ(results.NRes_Mean, 0.5);
    EXPECT_EQ(results.NRes_Median, 0.55);
    // The spread figures go through the same position formula as the others, so a deviation of 10
    // becomes 0.95 and not the length 0.05.
    EXPECT_EQ(results.NRes_StdDev, 0.95);
    EXPECT_EQ(results.NRes_Variance, 0.5);
    EXPECT_EQ(results.NRes_VarianceCoefficient, 0.9995);
    EXPECT_EQ(results.NRes_WeightedAvarage, 0.75);
    EXPECT_EQ(results.Res_Mean, 100) << "the values themselves stay";
}

// ---------------------------------------------------------------------------------------------
// Category axes

TEST_F(ValueAxisParamsTest, CategoryAxisSpansTheCategories)
{
    // The axis end is the count plus one, less one for each side whose category sits on the axis:
    // 5 gives 6, 5 or 4. One category on both sides would give 0 and is raised to 1, since an axis
    // needs some length.
    const struct {
        qint32 Count;
        bool StartOnAxis;
        bool EndOnAxis;
        double UserBis;
        // The number of intervals is held in eight bits, so 300 categories give an end of 301 but
        // only 255 intervals; a plain cast would wrap to 45.
        quint8 Intervals;
    } rows[] = {
        {5, false, false, 6, 6}, {5, true, false, 5, 5}, {5, true, true, 4, 4},
        {1, true, true, 1, 1},   {0, false, false, 1, 1}, {300, false, false, 301, 255},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Count << " " << row.StartOnAxis << row.EndOnAxis);
        TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
        // These settings would spoil a category axis and are made on purpose: SetAxisCategories
        // has to undo the logarithm, the mirroring and the start of 12.
        axis->SetLogScale(true);
        axis->SetSpiegel(true);
        axis->SetUserVon(12);
        axis->SetAxisCategories(row.Count, row.StartOnAxis, row.EndOnAxis);
        EXPECT_EQ(axis->UserBis(), row.UserBis);
        EXPECT_EQ(axis->AnzahlHaupt(), row.Intervals);
        EXPECT_EQ(axis->UserVon(), 0);
        EXPECT_TRUE(axis->UserRange());
        EXPECT_TRUE(axis->UseAnzahlHaupt());
        EXPECT_TRUE(axis->CutDec());
        EXPECT_FALSE(axis->LogScale());
        EXPECT_FALSE(axis->Spiegel());
        EXPECT_EQ(axis->AnzahlTeil(), 0);
        EXPECT_EQ(axis->Decimals(), 0);
    }

    // Five categories between the ends: one main tick each, the third category in the middle.
    TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
    axis->SetAxisCategories(5, false, false);
    axis->CalculateDrawing();
    EXPECT_EQ(axis->StepValue, 1);
    EXPECT_EQ(axis->StartCounter, 0);
    EXPECT_EQ(axis->EndCounter, 7);
    // The axis runs from 0 to 6 with category n at position n, so the third lies at 3 / 6.
    EXPECT_EQ(axis->NormiereEinzelWert(3), 0.5);
}

TEST_F(ValueAxisParamsTest, PreparedCategoriesWithRealDistances)
{
    TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
    axis->ResetGesamtMinMax();
    // With real distances the ends come from the collected range, so it must be filled before the
    // call. The range of 40 gets 2 added on each side, giving -2 to 42, while the intervals still
    // follow the count, 4 + 1.
    axis->SetGesamtMinMax(0, 40);
    axis->PrepareAxisCategories(4, true);
    EXPECT_EQ(axis->UserVon(), -2);
    EXPECT_EQ(axis->UserBis(), 42);
    EXPECT_EQ(axis->AnzahlHaupt(), 5);
    // Without real distances the same axis goes back to counting, 0 to 4 + 1, and nothing of the
    // earlier -2 to 42 remains.
    axis->PrepareAxisCategories(4, false);
    EXPECT_EQ(axis->UserVon(), 0);
    EXPECT_EQ(axis->UserBis(), 5);
}

TEST_F(ValueAxisParamsTest, CategoryLabelsKeepTheirPositions)
{
    TKOwned<TKClass_ValueAxisParams> axis = NewAxis();
    EXPECT_EQ(axis->CategorieLabels.Count(), 0);
    axis->CategorieLabels.AddLabel(0.75, QStringLiteral("B 2"));
    // Clearing does not leave the list empty: the label added above disappears and three blank
    // ones at 0, 1 and 2 take its place. A new axis, by contrast, starts with none.
    axis->ClearCategoriesLabels();
    ASSERT_EQ(axis->CategorieLabels.Count(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(axis->CategorieLabels.At(i).LabelPosition, double(i));
        EXPECT_TRUE(axis->CategorieLabels.At(i).LabelCaption.isEmpty());
    }
    // New labels are appended and not sorted in: 0.125 stays at index 3, behind position 2. A
    // position already taken by a blank label, such as 1, is accepted again as a separate entry.
    axis->CategorieLabels.AddLabel(0.125, QStringLiteral("B 1"));
    axis->CategorieLabels.AddLabel(1, QStringLiteral("B 3"));
    ASSERT_EQ(axis->CategorieLabels.Count(), 5);
    EXPECT_EQ(axis->CategorieLabels.At(3).LabelPosition, 0.125);
    EXPECT_EQ(axis->CategorieLabels.At(3).LabelCaption, QStringLiteral("B 1"));
    EXPECT_EQ(axis->CategorieLabels.At(4).LabelPosition, 1);
    axis->ClearCategoriesLabels();
    EXPECT_EQ(axis->CategorieLabels.Count(), 3);
}

// ---------------------------------------------------------------------------------------------
// Presentation

TEST_F(ValueAxisParamsTest, FrameFollowsTheOwner)
{
    // The table keeps raw pointers to axes that belong to these owners, so the owners are declared
    // outside it and live to the end of the test.
    TKOwned<TKClass_KDChartAxis> chartAxis = TK_Kolvex::CreateRoot<TKClass_KDChartAxis>();
    TKOwned<TKStandIn_KDChartCircle> circle = TK_Kolvex::CreateRoot<TKStandIn_KDChartCircle>();
    TKOwned<TKStandIn_KDChartSchoeller> schoeller = TK_Kolvex::CreateRoot<TKStandIn_KDChartSchoeller>();
    TKOwned<TKClass_KDTimeLineYAxis> yAxis = TK_Kolvex::CreateRoot<TKClass_KDTimeLineYAxis>();
    const TKOwned<TKClass_ValueAxisParams> alone = NewAxis();
    const auto own = TK_KolvexClass::Of<TKClass_ValueAxisParams>();
    const auto chartScale = TK_KolvexClass::Of<TKFrame_KDChartAxisScale>();
    const struct {
        const char* Name;
        const TKClass_ValueAxisParams* Axis;
        TK_KolvexClass Frame;
    } rows[] = {
        {"alone", alone.get(), own},
        {"chart axis", chartAxis->AxisParams(), chartScale},
        {"circle chart", AddChild<TKClass_ValueAxisParams>(*circle, 4), chartScale},
        {"Schoeller chart", AddChild<TKClass_ValueAxisParams>(*schoeller, 3), chartScale},
        {"time-line y axis", yAxis->AxisParams(), chartScale},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Axis->GetFrameClass(nullptr), row.Frame);
    }

    // The axes of a data sequence's series.
    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    auto* element = ObjectAs<TKClass_DrawDataSequence>(
        document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawDataSequence>()));
    ASSERT_NE(element, nullptr);
    TKClass_DataSeq* params = element->SOParams();
    // One added series is enough for Serie(0) and Serie(1), because a new sequence already brings
    // one.
    params->Serien()->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>());
    TKClass_DataSeqSeriesOptions* options = params->SeriesOptions();
    const TKClass_ValueAxisParams* first = params->Serien()->Serie(0)->ParamAxisSerie();
    const TKClass_ValueAxisParams* second = params->Serien()->Serie(1)->ParamAxisSerie();
    // Horizontal arrangement overrides the second option, so both series then show the axis's own
    // frame. Otherwise a shared axis gives both the same range frame, while separate axes keep the
    // own frame for the first series and use a different one for the second.
    const struct {
        bool Horizontal;
        bool EachSerie;
        TK_KolvexClass First;
        TK_KolvexClass Second;
    } series[] = {
        {false, false, TK_KolvexClass::Of<TKFrame_ValueAxisRange>(), TK_KolvexClass::Of<TKFrame_ValueAxisRange>()},
        {false, true, own, TK_KolvexClass::Of<TKFrame_DataSeqValueAxisEachSerie>()},
        {true, false, own, own},
        {true, true, own, own},
    };
    for (const auto& row : series) {
        SCOPED_TRACE(testing::Message() << row.Horizontal << row.EachSerie);
        // The options change after the axes were fetched, so the frame has to be worked out at
        // each call and not fixed when the axis is created.
        options->SetArangeHorizontal(row.Horizontal);
        options->SetParameterAxisEachSerie(row.EachSerie);
        EXPECT_EQ(first->GetFrameClass(nullptr), row.First);
        EXPECT_EQ(second->GetFrameClass(nullptr), row.Second);
    }
    // Both options are still on from the last row; this axis belongs to the parameter axis and not
    // to a series, so they do not affect it.
    EXPECT_EQ(params->ParameterAchse()->Skala()->GetFrameClass(nullptr), own) << "not on a series";
}

TEST_F(ValueAxisParamsTest, NamesAndImagesInChartOwners)
{
    TKOwned<TKStandIn_KDChartSchoeller> schoeller = TK_Kolvex::CreateRoot<TKStandIn_KDChartSchoeller>();
    TKOwned<TKClass_KDTimeLineYAxis> yAxis = TK_Kolvex::CreateRoot<TKClass_KDTimeLineYAxis>();
    TKOwned<TKClass_KDChartAxis> chartAxis = TK_Kolvex::CreateRoot<TKClass_KDChartAxis>();
    // The owner alone does not settle the caption: children 3 and 2 of the same chart differ in
    // both caption and image. Caption and image are also independent, as the time-line y axis
    // keeps the general caption but has image 52.
    const struct {
        const char* Name;
        const TKClass_ValueAxisParams* Axis;
        const char* Caption;
        qint32 Image;
    } rows[] = {
        {"child 3 of a Schoeller chart", AddChild<TKClass_ValueAxisParams>(*schoeller, 3), "Y-axis", 52},
        {"child 2 of a Schoeller chart", AddChild<TKClass_ValueAxisParams>(*schoeller, 2), "Axis range", 55},
        {"time-line y axis", yAxis->AxisParams(), "Axis range", 52},
        {"chart axis", chartAxis->AxisParams(), "Axis range", 55},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Axis->UserClassName(), QString::fromUtf8(row.Caption));
        EXPECT_EQ(row.Axis->ClassImageIndex(), row.Image);
        EXPECT_EQ(row.Axis->ClassChangeMsg(), 213);
    }
}

TEST_F(ValueAxisParamsTest, ExtendedRangeNodeOnlyInATimeLineChart)
{
    TKOwned<TKClass_KDTimeLineChart> chart = TK_Kolvex::CreateRoot<TKClass_KDTimeLineChart>();
    TKClass_ValueAxisParams* inChart = chart->LeftYAxis()->AxisParams();
    const TKOwned<TKClass_ValueAxisParams> alone = NewAxis();
    // The child node needs both a time-line chart as owner and an automatic range. This fits the
    // calculation, where a user range ignores the extended range settings.
    const struct {
        TKClass_ValueAxisParams* Axis;
        bool UserRange;
        const char* Shape;
    } rows[] = {
        {inChart, false, "Axis range(Range options)"},
        {inChart, true, "Axis range"},
        {alone.get(), false, "Axis range"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Shape);
        // Two rows share the same axis, so the flag is set in each pass and not left over from the
        // one before.
        row.Axis->SetUserRange(row.UserRange);
        RecordingTreeViewHandler handler;
        row.Axis->SetTreeViewUI_Handler(&handler);
        row.Axis->TreeViewUI_AddRootClassTree();
        EXPECT_EQ(handler.Shape(), QString::fromUtf8(row.Shape));
        // The handler ends with each pass while the axis lives on into the next, so it has to be
        // disconnected here.
        row.Axis->TreeViewUI_ClearConnection();
    }
}

} // namespace
} // namespace TK_ValueAxisParams_test
