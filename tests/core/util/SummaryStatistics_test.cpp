/*
 * Checks the summary calculation over arrays of doubles, together with the array routines for
 * extremes, counting, median, weighted mean and rescaling. Many cases go through a helper that
 * puts the option flags into a fresh results object before the calculation fills it, since the
 * flags switch the optional results on. Cases that depend on earlier contents drive the object
 * directly, and those that calculate twice reset it in between. Expected values are worked out by
 * hand or recomputed from t-values and formulas.
 */
#include "core/util/SummaryStatistics.h"

#include "core/collections/TK_Coll.h"
#include "core/util/DateTimeText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

namespace SummaryStatistics_test {
namespace {

// The options travel inside the results object, so they must be set before the calculation reads
// them. A result that is not computed keeps its initial value, which is how the tests recognise a
// skipped step.
TSummaryStatisticResults Calculated(const TKD_ValueArray& values, TSummaryStatisticOptions options = {})
{
    TSummaryStatisticResults results;
    results.StatisticOptions = options;
    CalcSummaryStatistics(values, results);
    return results;
}

TKD_ValueArray Series(int n)
{
    TKD_ValueArray values;
    for (int i = 1; i <= n; ++i)
        values.append(i);
    return values;
}

// For 1.29099 the steps are 12909.9, 12910 and 1.291. The last division gives the double nearest
// to 1.291, the same one the literal stands for, so the callers can compare with EXPECT_EQ.
double Rounded4(double value)
{
    return std::round(value * 10000) / 10000;
}

TEST(SummaryStatistics, BasicValues)
{
    const TSummaryStatisticResults r = Calculated({4, 1, 3, 2});
    EXPECT_FALSE(r.HasException);
    EXPECT_EQ(r.Res_Count, 4);
    EXPECT_EQ(r.Res_Min, 1);
    EXPECT_EQ(r.Res_Max, 4);
    EXPECT_EQ(r.Res_Sum, 10);
    EXPECT_EQ(r.Res_Mean, 2.5);
    EXPECT_EQ(r.Res_Median, 2.5);
    // The divisor is n - 1. The squared deviations from 2.5 are 2.25, 2.25, 0.25 and 0.25; their
    // sum 5 over 3 is the variance, its root is 1.2910, and that over the mean 2.5 gives the
    // coefficient 0.5164.
    EXPECT_DOUBLE_EQ(r.Res_Variance, 5.0 / 3.0);
    EXPECT_EQ(Rounded4(r.Res_StdDev), 1.2910);
    EXPECT_EQ(Rounded4(r.Res_VarianceCoefficient), 0.5164);
    EXPECT_EQ(r.Res_PAlpha, TAlphaResults {}) << "no confidence levels without the option";
    EXPECT_EQ(r.ResConf_Count, 0);

    // The middle element in input order is -1, so the median 4 only comes out when the values are
    // ranked first.
    const TSummaryStatisticResults odd = Calculated({5, -1, 4});
    EXPECT_EQ(odd.Res_Median, 4);
    EXPECT_EQ(odd.Res_Min, -1);
    EXPECT_DOUBLE_EQ(odd.Res_Mean, 8.0 / 3.0);
}

TEST(SummaryStatistics, SingleValue)
{
    // With one value the divisor n - 1 would be 0, so the spread results are expected to be plain
    // zeros. Both options are on to show that they raise no failure for such a short series.
    const TSummaryStatisticResults r =
        Calculated({7}, tsumsto_alphastatistic | tsumsto_confidence_gost);
    EXPECT_FALSE(r.HasException);
    EXPECT_EQ(r.Res_Count, 1);
    for (const double v : {r.Res_Min, r.Res_Max, r.Res_Sum, r.Res_Mean, r.Res_Median})
        EXPECT_EQ(v, 7);
    EXPECT_EQ(r.Res_StdDev, 0);
    EXPECT_EQ(r.Res_Variance, 0);
    EXPECT_EQ(r.Res_VarianceCoefficient, 0);
    EXPECT_EQ(r.Res_PAlpha, TAlphaResults {}) << "no confidence-level evaluation for one value";
    EXPECT_EQ(r.Res_Yg, TAlphaResults {});
    EXPECT_EQ(r.ResConf_Count, 1) << "fewer than 3 values are copied";
    EXPECT_EQ(r.ResConf_Median, 7);
}

TEST(SummaryStatistics, EmptySeriesChangesNothing)
{
    // The fields get values that no calculation of an empty series would produce, so any write to
    // them would show. A caller that reuses an object therefore still sees the old results after
    // passing an empty array.
    TSummaryStatisticResults r;
    r.StatisticOptions = tsumsto_alphastatistic | tsumsto_confidence_gost;
    r.Res_Count = 5;
    r.Res_Mean = 3;
    r.ResConf_Count = 2;
    CalcSummaryStatistics({}, r);
    EXPECT_EQ(r.Res_Count, 5);
    EXPECT_EQ(r.Res_Mean, 3);
    EXPECT_EQ(r.ResConf_Count, 2);
    EXPECT_FALSE(r.HasException);
}

TEST(SummaryStatistics, ResetValuesKeepsTheOptions)
{
    // The 50 lies about 2.80 standard deviations from the mean 9.5, beyond the 2.41 that applies
    // to ten values. That leaves an entry in the removal list, so the later check for an empty
    // list proves something.
    TSummaryStatisticResults r =
        Calculated({1, 2, 3, 4, 5, 6, 7, 8, 9, 50}, tsumsto_alphastatistic | tsumsto_confidence_gost);
    r.WeightedAvarageX = {1, 2};
    r.NRes_Mean = 4;
    r.SerieMaxX = 2;
    r.FirstValue = 9;
    r.MinValueDate = 100;
    r.HasException = true;
    ASSERT_FALSE(r.RemovedConfidenceValues.isEmpty());
    r.ResetValues();

    EXPECT_EQ(r.StatisticOptions, tsumsto_alphastatistic | tsumsto_confidence_gost);
    EXPECT_FALSE(r.HasException);
    EXPECT_EQ(r.Res_Count, 0);
    EXPECT_EQ(r.Res_Mean, 0);
    EXPECT_EQ(r.Res_StdDev, 0);
    EXPECT_EQ(r.ResConf_Count, 0);
    EXPECT_EQ(r.ResConf_Mean, 0);
    EXPECT_EQ(r.NRes_Mean, 0);
    EXPECT_EQ(r.Res_PAlpha, TAlphaResults {});
    EXPECT_EQ(r.ResConf_GroundX, TAlphaResults {});
    EXPECT_TRUE(r.RemovedConfidenceValues.isEmpty());
    EXPECT_TRUE(r.WeightedAvarageX.isEmpty());
    EXPECT_EQ(r.SerieMaxX, 0);
    EXPECT_EQ(r.FirstValue, 0);
    EXPECT_EQ(r.MinValueDate, 0);
    // The dates are reset to an inverted range, first date in year 9999 and last date in year
    // 1000. A date between the two is earlier than the first and later than the last, so it can
    // replace both.
    double latest = 0;
    double earliest = 0;
    ASSERT_TRUE(TryEncodeDate(9999, 1, 1, latest));
    ASSERT_TRUE(TryEncodeDate(1000, 1, 1, earliest));
    EXPECT_EQ(r.FirstValueDate, latest);
    EXPECT_EQ(r.LastValueDate, earliest);

    const TSummaryStatisticResults fresh;
    EXPECT_EQ(fresh.StatisticOptions, TSummaryStatisticOptions {});
    EXPECT_EQ(fresh.FirstValueDate, latest);
}

TEST(SummaryStatistics, GetCalculatedValue)
{
    const TSummaryStatisticResults r = Calculated({4, 1, 3, 2});
    struct Case {
        const char* name;
        const char* text;
    };
    // Names match in any letter case and numbers come back with up to 12 significant digits,
    // without trailing zeros. The coefficient answers to a shortened name, and a name that is not
    // supported, such as the median, yields an empty text instead of an error.
    const Case cases[] = {
        {"count", "4"},
        {"COUNT", "4"},
        {"Min", "1"},
        {"max", "4"},
        {"SUM", "10"},
        {"mean", "2.5"},
        {"StdDev", "1.29099444874"},
        {"variance", "1.66666666667"},
        {"VarianceCoeff", "0.516397779494"},
        {"MEDIAN", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.GetCalculatedValue(QLatin1String(c.name)), QLatin1String(c.text)) << c.name;
}

// The t-values of the table rows the row choice is checked against.
const std::map<int, std::array<double, AlphaTypeCount>> TRows = {
    {3, {1.25, 1.64, 2.35, 3.18, 3.45, 4.54}},  {4, {1.19, 1.53, 2.13, 2.78, 3.02, 3.75}},
    {10, {1.10, 1.37, 1.81, 2.23, 2.40, 2.76}}, {20, {1.06, 1.32, 1.72, 2.09, 2.22, 2.53}},
    {25, {1.06, 1.32, 1.71, 2.06, 2.19, 2.49}}, {30, {1.05, 1.31, 1.70, 2.04, 2.17, 2.46}},
    {40, {1.05, 1.30, 1.68, 2.02, 2.14, 2.42}}, {60, {1.05, 1.30, 1.67, 2.00, 2.12, 2.39}},
};

TEST(SummaryStatistics, ConfidenceLevelRowByK)
{
    struct Case {
        int n; // K = n - 1
        int row;
    };
    // The row used is the largest listed one that does not exceed K. For n = 25, K is 24 and row
    // 20 applies, since row 25 starts at n = 26. K below 3 falls back to row 3 and K above 60
    // stays at row 60.
    const Case cases[] = {
        {2, 3},   {3, 3},   {4, 3},   {5, 4},   {11, 10}, {21, 20}, {22, 20}, {25, 20},
        {26, 25}, {30, 25}, {31, 30}, {40, 30}, {41, 40}, {60, 40}, {61, 60}, {500, 60},
    };
    for (const Case& c : cases) {
        const TSummaryStatisticResults r = Calculated(Series(c.n), tsumsto_alphastatistic);
        ASSERT_FALSE(r.HasException) << c.n;
        const double v = r.Res_VarianceCoefficient;
        ASSERT_GT(v, 0) << c.n;
        const auto& t = TRows.at(c.row);
        for (int level = talpha85; level <= talpha99; ++level) {
            // For n = 4 the coefficient is 0.5164, so a t-value of 2.35 gives rho = 2.35 * 0.5164
            // / 2 = 0.607. Gamma is then 1 / 1.607 = 0.622 and the design value 2.5 * 1.607 =
            // 4.02.
            const long double rho = t[level] * v / std::sqrt(static_cast<long double>(c.n));
            EXPECT_NEAR(double(r.Res_PAlpha[level]), double(rho), 1e-15) << "n " << c.n << " level " << level;
            EXPECT_NEAR(double(r.Res_Yg[level]), double(1 / (1 + rho)), 1e-15) << "n " << c.n;
            // The mean of the series is (n + 1) / 2, so rounding errors grow with n and the
            // absolute tolerance grows along with them.
            EXPECT_NEAR(double(r.Res_GroundX[level]), double(r.Res_Mean * (1 + rho)), 1e-12 * c.n) << "n " << c.n;
        }
    }
}

TEST(SummaryStatistics, MeanOfZero)
{
    // A mean about 0 leaves the coefficient 0: rho 0, gamma 1, design value = mean.
    const TSummaryStatisticResults r = Calculated({-1, 1 + 3e-13, 0}, tsumsto_alphastatistic);
    ASSERT_FALSE(r.HasException);
    // The mean is about 1e-13, not exactly 0. Dividing the standard deviation of about 1 by it
    // would give a coefficient near 1e13, so the zero test has to use a tolerance.
    EXPECT_NE(r.Res_Mean, 0);
    EXPECT_EQ(r.Res_VarianceCoefficient, 0);
    EXPECT_GT(r.Res_StdDev, 0.9);
    for (int level = talpha85; level <= talpha99; ++level) {
        EXPECT_EQ(r.Res_PAlpha[level], 0);
        EXPECT_EQ(r.Res_Yg[level], 1);
        EXPECT_EQ(r.Res_GroundX[level], static_cast<long double>(r.Res_Mean));
    }
}

TEST(SummaryStatistics, OutlierRemoval)
{
    struct Case {
        const char* name;
        TKD_ValueArray values;
        QList<qint32> removed;
    };
    // The 58 alternating values sum to 0, which keeps the mean close to 0 after the two outliers
    // go in. The second insertion lands behind the first, so 3.9 keeps index 20.
    TKD_ValueArray sixty;
    for (int i = 0; i < 58; ++i)
        sixty.append(i % 2 == 0 ? 1 : -1);
    sixty.insert(20, 3.9); // 3.21 standard deviations from the mean
    sixty.insert(41, -3.8); // 3.12
    // The 0.45 and 0.5 cases bracket the limit for ten values from both sides. The last case also
    // shows that the search is not repeated on the kept values: with 3.9 gone, -3.8 would lie
    // about 3.35 standard deviations out, yet it stays.
    const Case cases[] = {
        {"ten values, one beyond 2.41 s", {9.8, 10.1, 10.0, 9.9, 100, 10.2, 10.0, 9.7, 10.3, 10.0}, {4}},
        {"ten values, one at 2.37 s (beyond the criterion of nine)",
         {0.1, -0.1, 0.1, 0.45, -0.1, 0.1, -0.1, 0.1, -0.1, 0},
         {}},
        {"ten values, one at 2.44 s", {0.1, -0.1, 0.1, 0.5, -0.1, 0.1, -0.1, 0.1, -0.1, 0}, {3}},
        {"three values never lose one", {0, 0, 1000}, {}},
        {"more than 50 values use the criterion of 50", sixty, {20}},
    };
    for (const Case& c : cases) {
        const TSummaryStatisticResults r = Calculated(c.values, tsumsto_confidence_gost);
        ASSERT_FALSE(r.HasException) << c.name;
        // The list holds zero-based indices into the input array, not the removed values.
        EXPECT_EQ(r.RemovedConfidenceValues, c.removed) << c.name;
        EXPECT_EQ(r.ResConf_Count, c.values.size() - c.removed.size()) << c.name;
    }
}

TEST(SummaryStatistics, ResultsOfTheKeptValues)
{
    TSummaryStatisticResults r;
    r.StatisticOptions = tsumsto_confidence_gost;
    CalcSummaryStatistics({9.8, 10.1, 10.0, 9.9, 100, 10.2, 10.0, 9.7, 10.3, 10.0}, r);
    ASSERT_FALSE(r.HasException);
    EXPECT_EQ(r.RemovedConfidenceValues, QList<qint32> {4});
    EXPECT_EQ(r.ResConf_Count, 9);
    EXPECT_EQ(r.ResConf_Min, 9.7);
    EXPECT_EQ(r.ResConf_Max, 10.3);
    EXPECT_DOUBLE_EQ(r.ResConf_Sum, 90);
    EXPECT_DOUBLE_EQ(r.ResConf_Mean, 10);
    EXPECT_EQ(r.ResConf_Median, 10);
    // The nine kept values sum to 90, and their squared deviations from 10 sum to 0.28, which over
    // 8 gives 0.035.
    EXPECT_NEAR(r.ResConf_Variance, 0.035, 1e-12);
    EXPECT_NEAR(r.ResConf_StdDev, std::sqrt(0.035), 1e-12);
    EXPECT_NEAR(r.ResConf_VarianceCoefficient, std::sqrt(0.035) / 10, 1e-12);
    // The confidence levels of the kept values come without tsumsto_alphastatistic (row K = 8).
    EXPECT_EQ(r.Res_PAlpha, TAlphaResults {});
    // Here 1.86 is the t-value and 3 is the root of the nine kept values, so both K and n follow
    // the reduced count and not the original ten.
    EXPECT_NEAR(double(r.ResConf_PAlpha[talpha95]), 1.86 * r.ResConf_VarianceCoefficient / 3, 1e-15);
    EXPECT_NEAR(double(r.ResConf_GroundX[talpha95]), 10 * (1 + 1.86 * r.ResConf_VarianceCoefficient / 3), 1e-12);
    EXPECT_EQ(r.Res_Count, 10) << "the basic values keep every value";
    EXPECT_DOUBLE_EQ(r.Res_Mean, 19);

    // A second calculation on the same object lists only what it removed itself.
    r.ResetValues();
    // The reset keeps the option flags, so outlier removal is still on without setting it again.
    // Index 4 from the first run must not reappear beside 7.
    CalcSummaryStatistics({5, 5.5, 4.5, 5, 5.2, 4.8, 5.1, 50, 4.9, 5}, r);
    EXPECT_EQ(r.RemovedConfidenceValues, QList<qint32> {7});
    EXPECT_EQ(r.ResConf_Count, 9);
}

TEST(SummaryStatistics, TwoValuesCopyTheResults)
{
    const TSummaryStatisticResults r = Calculated({2, 4}, tsumsto_confidence_gost | tsumsto_alphastatistic);
    ASSERT_FALSE(r.HasException);
    EXPECT_EQ(r.ResConf_Count, 2);
    EXPECT_EQ(r.ResConf_Min, r.Res_Min);
    EXPECT_EQ(r.ResConf_Max, r.Res_Max);
    EXPECT_EQ(r.ResConf_Sum, r.Res_Sum);
    EXPECT_EQ(r.ResConf_Mean, r.Res_Mean);
    EXPECT_EQ(r.ResConf_Median, r.Res_Median);
    EXPECT_EQ(r.ResConf_StdDev, r.Res_StdDev);
    EXPECT_EQ(r.ResConf_Variance, r.Res_Variance);
    EXPECT_EQ(r.ResConf_VarianceCoefficient, r.Res_VarianceCoefficient);
    EXPECT_EQ(r.ResConf_PAlpha, r.Res_PAlpha);
    EXPECT_EQ(r.ResConf_Yg, r.Res_Yg);
    EXPECT_EQ(r.ResConf_GroundX, r.Res_GroundX);
    // Guards the three comparisons above: they would also hold if both sides had been left empty.
    EXPECT_NE(r.ResConf_PAlpha, TAlphaResults {});
    EXPECT_TRUE(r.RemovedConfidenceValues.isEmpty());
}

TEST(SummaryStatistics, OverflowSetsHasException)
{
    // The sum 2e308 exceeds the largest double, about 1.8e308. Minimum and maximum are already
    // stored by then, while the sum stays 0 instead of becoming infinite. The failure is reported
    // through the flag and not thrown.
    TSummaryStatisticResults sum = Calculated({1e308, 1e308, 5}, tsumsto_confidence_gost);
    EXPECT_TRUE(sum.HasException);
    EXPECT_EQ(sum.Res_Count, 3);
    EXPECT_EQ(sum.Res_Min, 5) << "values reached before the failure stay";
    EXPECT_EQ(sum.Res_Max, 1e308);
    EXPECT_EQ(sum.Res_Sum, 0);
    EXPECT_EQ(sum.Res_Median, 0);
    EXPECT_EQ(sum.ResConf_Count, 0) << "the later steps are skipped";

    // Here the sum is a harmless 5, but the squares reach 1e616 and overflow. Sum and mean
    // therefore survive while standard deviation and median stay 0, which pins the order of the
    // steps.
    const TSummaryStatisticResults squares = Calculated({1e308, -1e308, 5});
    EXPECT_TRUE(squares.HasException);
    EXPECT_EQ(squares.Res_Sum, 5);
    EXPECT_DOUBLE_EQ(squares.Res_Mean, 5.0 / 3.0);
    EXPECT_EQ(squares.Res_StdDev, 0);
    EXPECT_EQ(squares.Res_Median, 0);

    const TSummaryStatisticResults nan = Calculated({1, std::nan(""), 3});
    EXPECT_TRUE(nan.HasException);

    // The squared deviations are 1e300, 1e300 and 0; their sum over 2 is 1e300, whose root is
    // 1e150.
    const TSummaryStatisticResults large = Calculated({1e150, 3e150, 2e150});
    EXPECT_FALSE(large.HasException) << "squares still finite";
    EXPECT_EQ(large.Res_Median, 2e150);
    EXPECT_DOUBLE_EQ(large.Res_StdDev, 1e150);
}

TEST(SummaryStatistics, WeightedAverage)
{
    struct Case {
        const char* name;
        TKD_ValueArray values, positions;
        qint32 count;
        double average;
    };
    // Each pair of neighbours contributes its mean times the distance between their positions, and
    // the total is divided by the whole span. In the first case that is (5 * 1 + 5 * 2) / 3 = 5.
    // With equal first and last positions the span is 0, so the plain mean is expected: 9 / 3 = 3.
    const Case cases[] = {
        {"trapezoids", {0, 10, 0}, {0, 1, 3}, 3, 5},
        {"positions not sorted", {0, 10, 0}, {3, 1, 0}, 3, 5},
        {"two values: their mean", {1, 3}, {0, 0}, 2, 2},
        {"two values with positions", {1, 3}, {0, 100}, 2, 2},
        {"equal first and last positions", {1, 2, 6}, {0, 5, 0}, 3, 3},
        {"equal values", {4, 4, 4, 4}, {0, 1, 1, 7}, 4, 4},
        {"one value", {7, 100}, {0, 1}, 1, 7},
        {"no values", {}, {}, 0, 0},
        {"count cut to the arrays", {0, 10, 0}, {0, 1, 3}, 10, 5},
        {"first values only", {0, 10, 0, 1000}, {0, 1, 3, 4}, 3, 5},
        {"uneven steps", {1, 2, 4}, {0, 1, 4}, 3, (1.5 * 1 + 3 * 3) / 4.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(double(WeightedAverage(c.values, c.positions, c.count)), c.average, 1e-15) << c.name;
}

TEST(SummaryStatistics, WeightedAverageInTheCalculation)
{
    TSummaryStatisticResults r;
    r.StatisticOptions = tsumsto_WeightedAvarage;
    r.WeightedAvarageX = {10, 12, 16};
    CalcSummaryStatistics({0, 10, 0}, r);
    EXPECT_FALSE(r.HasException);
    EXPECT_NEAR(double(r.Res_WeightedAvarage), 5, 1e-15);
    EXPECT_EQ(r.WeightedAvarageX, (TKD_ValueArray {10, 12, 16})) << "positions kept";

    r.ResetValues();
    r.StatisticOptions = tsumsto_WeightedAvarage | tsumsto_NormiereWeightedAvarage;
    // The reset has emptied the positions, so they must be assigned again before each run.
    // Rescaling moves 10, 12, 16 to 0, 1/3, 1 but leaves the relative distances alone, hence the
    // same average of 5.
    r.WeightedAvarageX = {10, 12, 16};
    CalcSummaryStatistics({0, 10, 0}, r);
    EXPECT_NEAR(double(r.Res_WeightedAvarage), 5, 1e-15);
    EXPECT_EQ(r.WeightedAvarageX, (TKD_ValueArray {0, 2.0 / 6.0, 1})) << "positions rescaled to 0..1";

    // Too few positions cannot weight the series: a failure, the basic values stay.
    r.ResetValues();
    // The weighting option is still set from the previous run because the reset keeps it.
    r.WeightedAvarageX = {0, 1};
    CalcSummaryStatistics({0, 10, 0}, r);
    EXPECT_TRUE(r.HasException);
    EXPECT_EQ(r.Res_WeightedAvarage, 0);
    EXPECT_EQ(r.Res_Max, 10);
}

TEST(SummaryStatistics, NormalizeArray)
{
    struct Case {
        const char* name;
        TKD_ValueArray values;
        qint32 count;
        TKD_ValueArray expected;
    };
    // An element becomes (value - minimum) / (maximum - minimum). The range comes from the entire
    // array while only the first count elements are rewritten, so 6 stays 6 in the second case.
    // Values that differ by just 1e-13 count as equal, otherwise that noise would be stretched to
    // 0..1.
    const Case cases[] = {
        {"all", {2, 4, 6}, 3, {0, 0.5, 1}},
        {"first two, by the whole array's range", {2, 4, 6}, 2, {0, 0.5, 6}},
        {"count beyond the array", {6, 2, 4}, 5, {1, 0, 0.5}},
        {"one element", {2, 4, 6}, 1, {2, 4, 6}},
        {"equal values", {3, 3, 3 + 1e-13}, 3, {3, 3, 3 + 1e-13}},
        {"empty", {}, 2, {}},
    };
    // The loop takes a copy because the routine rewrites the array in place and the table is
    // const.
    for (Case c : cases) {
        NormalizeArray(c.values, c.count);
        EXPECT_EQ(c.values, c.expected) << c.name;
    }
}

TEST(SummaryStatistics, ArrayRoutines)
{
    // Starting at 99, an index that the routine failed to write would be noticed.
    qint32 index = 99;
    EXPECT_EQ(ArrayMinIndex({3, 1, 2, 1}, index), 1);
    EXPECT_EQ(index, 1) << "first occurrence";
    EXPECT_EQ(ArrayMaxIndex({3, 5, 5, -1}, index), 5);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(ArrayMinIndex({8}, index), 8);
    EXPECT_EQ(index, 0);
    // An empty array returns 0, which could also be a real maximum. Only the index -1 tells the
    // two apart.
    EXPECT_EQ(ArrayMaxIndex({}, index), 0);
    EXPECT_EQ(index, -1);

    EXPECT_EQ(CountValuesEqual({1, 1 + 1e-13, 2, 1.0000001, 1}, 1), 3);
    // At 1e6 a relative difference of 1e-13 is 1e-7 in absolute terms and still counts as equal,
    // while 1e-3 is a relative 1e-9 and does not.
    EXPECT_EQ(CountValuesEqual({1e6, 1e6 * (1 + 1e-13), 1e6 + 1e-3}, 1e6), 2) << "relative tolerance";
    EXPECT_EQ(CountValuesEqual({}, 0), 0);
}

TEST(SummaryStatistics, ArrayMedianEqualsTheSortedCollection)
{
    // The fixed seed repeats the same generator sequence in each run, so a failure can be
    // reproduced.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> small(-20, 20); // many duplicates
    std::normal_distribution<double> normal(100, 30);
    // The sizes cover the empty array, a single value, and even as well as odd counts, where the
    // median is either the mean of two middle values or one value.
    for (const int n : {0, 1, 2, 3, 10, 11, 100, 1001}) {
        for (const bool duplicates : {false, true}) {
            TKD_ValueArray values;
            TKOwned<TSortedRealColl> sorted(new TSortedRealColl(true));
            for (int i = 0; i < n; ++i) {
                const double v = duplicates ? small(random) : normal(random);
                values.append(v);
                sorted->Insert(new TRealObj(v));
            }
            const TKD_ValueArray before = values;
            EXPECT_EQ(ArrayMedian(values), sorted->Median()) << n << (duplicates ? " with duplicates" : "");
            EXPECT_EQ(values, before) << "the input stays in its order";
            // An empty series is not calculated at all, so the comparison with the full
            // calculation starts at one value.
            if (n > 0) {
                EXPECT_EQ(Calculated(values).Res_Median, sorted->Median()) << n;
            }
        }
    }
}

} // namespace
} // namespace SummaryStatistics_test
