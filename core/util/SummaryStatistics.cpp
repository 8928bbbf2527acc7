/*
 * Calculates the statistics of one series in stages and stores each value as soon as it is
 * reached, so a floating-point failure leaves the earlier ones in place. CalcSummaryStatistics
 * fills the Res_ fields first; the outlier evaluation then reads Res_Mean and Res_StdDev and
 * writes the ResConf_ fields. Both sets go through the same calcBasicValues and calcSpread, which
 * reach the fields by the references in TBasicTargets. The calculation only sets HasException and
 * only appends to RemovedConfidenceValues, so ResetValues has to run before it. The array
 * functions at the end work on plain value lists.
 */
#include "core/util/SummaryStatistics.h"

#include "core/util/DateTimeText.h"
#include "core/util/FloatText.h"
#include "core/util/NumberUtils.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace SummaryStatistics_impl {
namespace {

// One-sided t-values per confidence level; rows for K = n - 1 of 3 to 20, 25, 30, 40 and 60.
struct TAlphaRow {
    int K;
    // Indexed by TAlphaTypes: T[talpha95] of the row for K = 3 is 2.35.
    std::array<double, AlphaTypeCount> T;
};

// Rows are found by K, not by position, so their order is free, but each K that alphaRowFor can
// choose needs its row.
constexpr std::array<TAlphaRow, 22> AlphaTable = {{
    {3, {1.25, 1.64, 2.35, 3.18, 3.45, 4.54}},  {4, {1.19, 1.53, 2.13, 2.78, 3.02, 3.75}},
    {5, {1.16, 1.48, 2.01, 2.57, 2.74, 3.36}},  {6, {1.13, 1.44, 1.94, 2.45, 2.63, 3.14}},
    {7, {1.12, 1.41, 1.90, 2.37, 2.54, 3.00}},  {8, {1.11, 1.40, 1.86, 2.31, 2.49, 2.90}},
    {9, {1.10, 1.38, 1.83, 2.26, 2.44, 2.82}},  {10, {1.10, 1.37, 1.81, 2.23, 2.40, 2.76}},
    {11, {1.09, 1.36, 1.80, 2.20, 2.36, 2.72}}, {12, {1.08, 1.36, 1.78, 2.18, 2.33, 2.68}},
    {13, {1.08, 1.35, 1.77, 2.16, 2.30, 2.65}}, {14, {1.08, 1.34, 1.76, 2.15, 2.28, 2.62}},
    {15, {1.07, 1.34, 1.75, 2.13, 2.27, 2.60}}, {16, {1.07, 1.34, 1.75, 2.12, 2.26, 2.58}},
    {17, {1.07, 1.33, 1.74, 2.11, 2.25, 2.57}}, {18, {1.07, 1.33, 1.73, 2.10, 2.24, 2.55}},
    {19, {1.07, 1.33, 1.73, 2.09, 2.23, 2.54}}, {20, {1.06, 1.32, 1.72, 2.09, 2.22, 2.53}},
    {25, {1.06, 1.32, 1.71, 2.06, 2.19, 2.49}}, {30, {1.05, 1.31, 1.70, 2.04, 2.17, 2.46}},
    {40, {1.05, 1.30, 1.68, 2.02, 2.14, 2.42}}, {60, {1.05, 1.30, 1.67, 2.00, 2.12, 2.39}},
}};

// The outlier criterion for 3 to 50 values.
constexpr std::array<double, 48> OutlierCriterion = {
    1.41, 1.71, 1.92, 2.07, 2.18, 2.27, 2.35, 2.41, 2.47, 2.52, 2.56, 2.60, 2.64, 2.67, 2.70, 2.73,
    2.75, 2.78, 2.80, 2.82, 2.84, 2.86, 2.88, 2.90, 2.91, 2.93, 2.94, 2.96, 2.97, 2.98, 3.00, 3.01,
    3.02, 3.03, 3.04, 3.05, 3.06, 3.07, 3.08, 3.09, 3.10, 3.11, 3.12, 3.13, 3.14, 3.14, 3.15, 3.16,
};

// Between two tabulated rows the lower K is taken, whose t-values are no smaller: k = 27 uses the
// row for 25, k = 100 the one for 60. Below the table, k of 2 or less uses the row for 3.
const TAlphaRow& alphaRowFor(qint64 k)
{
    int rowK = 60;
    if (k <= 2)
        rowK = 3;
    else if (k <= 20)
        rowK = static_cast<int>(k);
    else if (k <= 24)
        rowK = 20;
    else if (k <= 29)
        rowK = 25;
    else if (k <= 39)
        rowK = 30;
    else if (k <= 59)
        rowK = 40;
    const auto row =
        std::find_if(AlphaTable.begin(), AlphaTable.end(), [rowK](const TAlphaRow& r) { return r.K == rowK; });
    // Dereferenced without a check, as each rowK set above (3 to 20, 25, 30, 40, 60) is in the
    // table. A new bound above needs a new row as well.
    return *row;
}

// Needs n of at least 3, which calcConfidenceResults ensures. n = 3 reads index 0 (1.41); 50 and
// more values read index 47 (3.16).
double outlierCriterionFor(qsizetype n)
{
    return OutlierCriterion[static_cast<size_t>(std::min<qsizetype>(n, 50) - 3)];
}

// The median of the values: the middle elements of a copy selected in linear time; equal to the
// median of the values inserted one by one into a sorted collection.
double medianOf(const double* values, qsizetype n)
{
    if (n <= 0)
        return 0;
    // nth_element reorders its range, and the values belong to the caller, so it works on a copy.
    std::vector<double> copy(values, values + n);
    const auto middle = copy.begin() + n / 2;
    std::nth_element(copy.begin(), middle, copy.end());
    if (n % 2 == 1)
        return *middle;
    // nth_element leaves nothing greater than *middle in front of it, so the largest element there
    // is the lower middle value. For 4, 1, 3, 2 the middle is 3 and the lower one 2, which gives
    // 2.5.
    const double lower = *std::max_element(copy.begin(), middle);
    // Halved before adding: the sum of two values near the largest double would overflow, their
    // mean does not.
    return lower / 2 + *middle / 2;
}

// The results of one set of values, written into the fields of Res_ or ResConf_.
struct TBasicTargets {
    double& Min;
    double& Max;
    double& Sum;
    double& Mean;
    double& Median;
    double& StdDev;
    double& Variance;
    double& VarianceCoefficient;
};

// Minimum, maximum, sum, mean, standard deviation and median, each stored as it is reached; the
// sum of squared deviations from the mean comes back for the variance. False on a floating-point
// failure.
bool calcBasicValues(const double* values, qsizetype n, const TBasicTargets& to, double& squaredDeviations)
{
    // Dereferencing needs at least one value; CalcSummaryStatistics leaves on an empty series and
    // calcConfidenceResults when nothing was kept.
    const auto [minimum, maximum] = std::minmax_element(values, values + n);
    to.Min = *minimum;
    to.Max = *maximum;
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i)
        sum += values[i];
    // One test after the loop is enough, since an infinity or NaN among the values, or an overflow
    // on the way, stays in the sum. Min and Max are already stored then.
    if (!std::isfinite(sum))
        return false;
    to.Sum = sum;
    const double mean = sum / static_cast<double>(n);
    to.Mean = mean;
    double squares = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const double deviation = values[i] - mean;
        squares += deviation * deviation;
    }
    // Can fail although the sum is finite: 1e200 and -1e200 add up to 0, but their squared
    // deviations overflow.
    if (!std::isfinite(squares))
        return false;
    squaredDeviations = squares;
    // The sample formula has no value for one value; its deviation is 0.
    to.StdDev = n > 1 ? std::sqrt(squares / static_cast<double>(n - 1)) : 0.0;
    const double median = medianOf(values, n);
    if (!std::isfinite(median))
        return false;
    to.Median = median;
    return true;
}

// The sample variance and, for a mean other than 0, the coefficient of variation.
bool calcSpread(qsizetype n, double squaredDeviations, const TBasicTargets& to)
{
    // Reads Mean and StdDev through the targets, so calcBasicValues must have run on the same
    // targets. For 1, 2, 3, 4 the squares are 5, which gives the variance 5 / 3.
    to.Variance = n > 1 ? squaredDeviations / static_cast<double>(n - 1) : 0.0;
    // With a mean of 0 the coefficient keeps the 0 from ResetValues instead of being divided by
    // zero.
    if (!SameRealValue(to.Mean, 0)) {
        const double coefficient = to.StdDev / to.Mean;
        if (!std::isfinite(coefficient))
            return false;
        to.VarianceCoefficient = coefficient;
    }
    return true;
}

// Index of accuracy, reliability factor and design value per confidence level.
bool calcAlphaResults(qsizetype n, double variation, double mean, TAlphaResults& pAlpha, TAlphaResults& yg,
                      TAlphaResults& groundX)
{
    // The row is chosen by the degrees of freedom, n - 1, while the root below takes n itself.
    const TAlphaRow& row = alphaRowFor(n - 1);
    const long double root = std::sqrt(static_cast<long double>(n));
    for (int level = 0; level < AlphaTypeCount; ++level) {
        // Example for n = 4, variation 0.2, mean 10 and level 0.95: rho = 2.35 * 0.2 / 2 = 0.235,
        // gamma = 1 / 1.235, design = 12.35.
        const long double rho = static_cast<long double>(row.T[level]) * variation / root;
        const long double denominator = 1 + rho;
        // A negative mean makes the variation negative, so rho can reach -1 and the denominator 0.
        // The levels finished before a failure stay stored.
        if (!std::isfinite(rho) || denominator == 0)
            return false;
        const long double gamma = 1 / denominator;
        const long double design = static_cast<long double>(mean) / gamma;
        if (!std::isfinite(gamma) || !std::isfinite(design))
            return false;
        pAlpha[level] = rho;
        yg[level] = gamma;
        groundX[level] = design;
    }
    return true;
}

// The initialisers follow the member order of TBasicTargets. All are double references, so a
// swapped pair would compile and fill the wrong field. The targets must not outlive r.
TBasicTargets resTargets(TSummaryStatisticResults& r)
{
    return {r.Res_Min,    r.Res_Max,    r.Res_Sum,      r.Res_Mean,
            r.Res_Median, r.Res_StdDev, r.Res_Variance, r.Res_VarianceCoefficient};
}

TBasicTargets resConfTargets(TSummaryStatisticResults& r)
{
    return {r.ResConf_Min,    r.ResConf_Max,    r.ResConf_Sum,      r.ResConf_Mean,
            r.ResConf_Median, r.ResConf_StdDev, r.ResConf_Variance, r.ResConf_VarianceCoefficient};
}

// Steps 2 and 3 of the calculation for all values. False on a floating-point failure.
bool calcResults(const TKD_ValueArray& values, TSummaryStatisticResults& r)
{
    const qsizetype n = values.size();
    const TBasicTargets to = resTargets(r);
    double squares = 0;
    if (!calcBasicValues(values.constData(), n, to, squares))
        return false;
    // A single value has no spread: variance, coefficient and the results per level keep their
    // reset values.
    if (n <= 1)
        return true;
    if (!calcSpread(n, squares, to))
        return false;
    if (r.StatisticOptions.testFlag(tsumsto_alphastatistic))
        return calcAlphaResults(n, r.Res_VarianceCoefficient, r.Res_Mean, r.Res_PAlpha, r.Res_Yg, r.Res_GroundX);
    return true;
}

// The weighted average over WeightedAvarageX, normalised first on request.
bool calcWeightedAverage(const TKD_ValueArray& values, TSummaryStatisticResults& r)
{
    const auto n = static_cast<qint32>(values.size());
    // One position per value: a shorter array cannot weight the series.
    if (r.WeightedAvarageX.size() < n)
        return false;
    // Rescales the positions inside r, so the caller's originals are replaced. Shift and scale
    // cancel out in WeightedAverage, so apart from rounding the average does not depend on this
    // step.
    if (r.StatisticOptions.testFlag(tsumsto_NormiereWeightedAvarage))
        NormalizeArray(r.WeightedAvarageX, n);
    const long double average = WeightedAverage(values, r.WeightedAvarageX, n);
    if (!std::isfinite(average))
        return false;
    r.Res_WeightedAvarage = average;
    return true;
}

// The evaluation after removing outliers. False on a floating-point failure.
bool calcConfidenceResults(const TKD_ValueArray& values, TSummaryStatisticResults& r)
{
    const qsizetype n = values.size();
    // The outlier criterion starts at 3 values; a shorter series keeps all its values and takes
    // over the results already calculated.
    if (n < 3) {
        r.ResConf_Count = r.Res_Count;
        r.ResConf_Min = r.Res_Min;
        r.ResConf_Max = r.Res_Max;
        r.ResConf_Sum = r.Res_Sum;
        r.ResConf_Mean = r.Res_Mean;
        r.ResConf_Median = r.Res_Median;
        r.ResConf_StdDev = r.Res_StdDev;
        r.ResConf_Variance = r.Res_Variance;
        r.ResConf_VarianceCoefficient = r.Res_VarianceCoefficient;
        r.ResConf_PAlpha = r.Res_PAlpha;
        r.ResConf_Yg = r.Res_Yg;
        r.ResConf_GroundX = r.Res_GroundX;
        return true;
    }
    // Mean and limit come from the full series and are not recalculated after a removal, so
    // outliers are sought in one pass. For nine values of 10 and one of 20 the mean is 11, the
    // limit 2.41 * 3.162 = 7.62, and the 20 with its deviation of 9 goes.
    const double limit = outlierCriterionFor(n) * r.Res_StdDev;
    if (!std::isfinite(limit))
        return false;
    std::vector<double> kept;
    kept.reserve(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        const double deviation = std::fabs(values[i] - r.Res_Mean);
        if (!std::isfinite(deviation))
            return false;
        // A value exactly on the limit is kept, so a deviation of 0 with a limit of 0 removes
        // nothing.
        if (deviation > limit)
            r.RemovedConfidenceValues.append(static_cast<qint32>(i));
        else
            kept.push_back(values[i]);
    }
    const auto keptCount = static_cast<qsizetype>(kept.size());
    r.ResConf_Count = static_cast<qint32>(keptCount);
    if (keptCount == 0)
        return true;
    const TBasicTargets to = resConfTargets(r);
    double squares = 0;
    if (!calcBasicValues(kept.data(), keptCount, to, squares) || !calcSpread(keptCount, squares, to))
        return false;
    // The levels are calculated here whether or not tsumsto_alphastatistic is set.
    return calcAlphaResults(keptCount, r.ResConf_VarianceCoefficient, r.ResConf_Mean, r.ResConf_PAlpha, r.ResConf_Yg,
                            r.ResConf_GroundX);
}

double encodedDate(int year, int month, int day)
{
    double date = 0;
    TryEncodeDate(year, month, day, date);
    return date;
}

} // namespace
} // namespace SummaryStatistics_impl

TSummaryStatisticResults::TSummaryStatisticResults()
{
    ResetValues();
}

// Assigns an object made by the private tagged constructor. The default constructor calls
// ResetValues itself, so using it here would recurse without end. WeightedAvarageX is emptied too,
// so positions have to be filled in afterwards.
void TSummaryStatisticResults::ResetValues()
{
    static const double latestDate = SummaryStatistics_impl::encodedDate(9999, 1, 1);
    static const double earliestDate = SummaryStatistics_impl::encodedDate(1000, 1, 1);
    // Saved because the assignment below overwrites every field, the options included.
    const TSummaryStatisticOptions options = StatisticOptions;
    *this = TSummaryStatisticResults(TFieldDefaults {});
    StatisticOptions = options;
    FirstValueDate = latestDate;
    LastValueDate = earliestDate;
}

// The median has no name here, so "MEDIAN" also gives "".
QString TSummaryStatisticResults::GetCalculatedValue(const QString& AOperator) const
{
    const auto is = [&AOperator](const char* name) {
        return AOperator.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("MIN"))
        return FloatToStrShort(Res_Min);
    if (is("MAX"))
        return FloatToStrShort(Res_Max);
    if (is("SUM"))
        return FloatToStrShort(Res_Sum);
    if (is("COUNT"))
        return FloatToStrShort(Res_Count);
    if (is("MEAN"))
        return FloatToStrShort(Res_Mean);
    if (is("STDDEV"))
        return FloatToStrShort(Res_StdDev);
    if (is("VARIANCE"))
        return FloatToStrShort(Res_Variance);
    if (is("VARIANCECOEFF"))
        return FloatToStrShort(Res_VarianceCoefficient);
    return QString();
}

void CalcSummaryStatistics(const TKD_ValueArray& Values, TSummaryStatisticResults& Results)
{
    using namespace SummaryStatistics_impl;
    if (Values.isEmpty())
        return;
    Results.Res_Count = static_cast<qint32>(Values.size());
    // A failure ends the calculation, because the outlier evaluation below builds on the mean and
    // standard deviation.
    if (!calcResults(Values, Results)) {
        Results.HasException = true;
        return;
    }
    // A failure here, such as too few positions, is only noted; the outlier evaluation still runs.
    if (Results.StatisticOptions.testFlag(tsumsto_WeightedAvarage) && !calcWeightedAverage(Values, Results))
        Results.HasException = true;
    if (Results.StatisticOptions.testFlag(tsumsto_confidence_gost) && !calcConfidenceResults(Values, Results))
        Results.HasException = true;
}

// ---- Value arrays ----

double ArrayMinIndex(const TKD_ValueArray& Values, qint32& Index)
{
    Index = -1;
    if (Values.isEmpty())
        return 0;
    const auto found = std::min_element(Values.begin(), Values.end());
    Index = static_cast<qint32>(found - Values.begin());
    return *found;
}

double ArrayMaxIndex(const TKD_ValueArray& Values, qint32& Index)
{
    Index = -1;
    if (Values.isEmpty())
        return 0;
    const auto found = std::max_element(Values.begin(), Values.end());
    Index = static_cast<qint32>(found - Values.begin());
    return *found;
}

qint32 CountValuesEqual(const TKD_ValueArray& Values, double Value)
{
    return static_cast<qint32>(
        std::count_if(Values.begin(), Values.end(), [Value](double v) { return SameRealValue(v, Value); }));
}

double ArrayMedian(const TKD_ValueArray& Values)
{
    return SummaryStatistics_impl::medianOf(Values.constData(), Values.size());
}

void NormalizeArray(TKD_ValueArray& Values, qint32 Count)
{
    if (Count <= 1 || Values.isEmpty())
        return;
    // The range comes from the whole array even if fewer elements are rewritten: 0, 5, 10, 20 with
    // Count 3 becomes 0, 0.25, 0.5, 20.
    const auto [minimum, maximum] = std::minmax_element(Values.cbegin(), Values.cend());
    // Read into locals before the loop, which overwrites the smallest element itself when it
    // reaches it.
    const double low = *minimum;
    const double width = *maximum - low;
    if (SameRealValue(*minimum, *maximum))
        return;
    const qsizetype n = std::min<qsizetype>(Count, Values.size());
    double* data = Values.data();
    for (qsizetype i = 0; i < n; ++i)
        data[i] = (data[i] - low) / width;
}

long double WeightedAverage(const TKD_ValueArray& Values, const TKD_ValueArray& Positions, qint32 Count)
{
    const qsizetype n = std::min({static_cast<qsizetype>(Count), Values.size(), Positions.size()});
    if (n <= 0)
        return 0;
    const double* y = Values.constData();
    const double* x = Positions.constData();
    if (n == 1)
        return y[0];
    const auto mean = [y, n] {
        long double sum = 0;
        for (qsizetype i = 0; i < n; ++i)
            sum += y[i];
        return sum / n;
    };
    // Equal end positions would make the divisor at the end 0. For two values the trapezoid would
    // give their mean as well.
    if (n == 2 || x[0] == x[n - 1])
        return mean();
    const auto [minimum, maximum] = std::minmax_element(y, y + n);
    if (SameRealValue(*minimum, *maximum))
        return y[0];
    // Each interval adds the mean of its two values times its width: values 1, 3, 5 at 0, 1, 3
    // give 2 * 1 + 4 * 2 = 10, divided by 3. A step backwards in the positions counts negatively.
    long double area = 0;
    for (qsizetype i = 0; i + 1 < n; ++i)
        area += (static_cast<long double>(y[i]) + y[i + 1]) / 2 * (static_cast<long double>(x[i + 1]) - x[i]);
    return area / (static_cast<long double>(x[n - 1]) - x[0]);
}
