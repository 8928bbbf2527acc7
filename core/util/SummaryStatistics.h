#pragma once

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QString>

#include <array>

// Summary statistics of one series of values: count, extremes, sum, mean, median, standard
// deviation, variance and coefficient of variation; on request the evaluation by one-sided
// confidence level, the same after removing outliers, and a weighted average over positions.
// Equality of values (0, minimum against maximum) is SameRealValue (FloatText.h). Floating-point
// failures are not raised: they set HasException and leave the values reached so far.

using TKD_ValueArray = QList<double>;

enum TSummaryStatisticOption : quint8 {
    tsumsto_alphastatistic = 1 << 0,
    tsumsto_confidence_gost = 1 << 1,
    tsumsto_WeightedAvarage = 1 << 2,
    tsumsto_NormiereWeightedAvarage = 1 << 3,
};
Q_DECLARE_FLAGS(TSummaryStatisticOptions, TSummaryStatisticOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSummaryStatisticOptions)

// The one-sided confidence levels 0.85, 0.90, 0.95, 0.975, 0.98 and 0.99.
enum TAlphaTypes : quint8 { talpha85, talpha90, talpha95, talpha975, talpha98, talpha99 };
constexpr int AlphaTypeCount = 6;
using TAlphaResults = std::array<long double, AlphaTypeCount>;

// The aggregations offered by table time statistics, data sequences and time lines.
enum TStatisticMethod : quint8 {
    tsm_Mean = 1 << 0,
    tsm_Sum = 1 << 1,
    tsm_Diff = 1 << 2,
    tsm_Min = 1 << 3,
    tsm_Max = 1 << 4,
    tsm_Stack = 1 << 5,
};
Q_DECLARE_FLAGS(TStatisticMethods, TStatisticMethod)
Q_DECLARE_OPERATORS_FOR_FLAGS(TStatisticMethods)

// The results of one series. The owner keeps one object per series and calls ResetValues before
// each calculation; the options survive ResetValues.
class TSummaryStatisticResults {
public:
    TSummaryStatisticResults();

    // Everything but the options back to its start value; FirstValueDate is 1 January 9999 and
    // LastValueDate 1 January 1000, so that callers find the earliest and latest by comparison.
    void ResetValues();
    // "MIN", "MAX", "SUM", "COUNT", "MEAN", "STDDEV", "VARIANCE" or "VARIANCECOEFF" (any case)
    // as text by FloatToStrShort; any other name gives "".
    QString GetCalculatedValue(const QString& AOperator) const;

    TSummaryStatisticOptions StatisticOptions;
    bool HasException = false;

    qint32 Res_Count = 0;
    double Res_Min = 0;
    double Res_Max = 0;
    double Res_Sum = 0;
    double Res_Mean = 0;
    double Res_Median = 0;
    double Res_StdDev = 0;
    double Res_Variance = 0;
    double Res_VarianceCoefficient = 0;

    // A second set that callers fill; only reset here.
    double NRes_Min = 0;
    double NRes_Max = 0;
    double NRes_Sum = 0;
    double NRes_Mean = 0;
    double NRes_Median = 0;
    double NRes_StdDev = 0;
    double NRes_Variance = 0;
    double NRes_VarianceCoefficient = 0;

    // Index of accuracy, reliability factor and design value per confidence level.
    TAlphaResults Res_PAlpha {};
    TAlphaResults Res_Yg {};
    TAlphaResults Res_GroundX {};

    // The same for the values kept after removing outliers.
    qint32 ResConf_Count = 0;
    double ResConf_Min = 0;
    double ResConf_Max = 0;
    double ResConf_Sum = 0;
    double ResConf_Mean = 0;
    double ResConf_Median = 0;
    double ResConf_StdDev = 0;
    double ResConf_Variance = 0;
    double ResConf_VarianceCoefficient = 0;
    TAlphaResults ResConf_PAlpha {};
    TAlphaResults ResConf_Yg {};
    TAlphaResults ResConf_GroundX {};
    // Zero-based indexes into the input series of the values removed as outliers.
    QList<qint32> RemovedConfidenceValues;

    // The positions that weight the values, one per value; filled by the caller.
    TKD_ValueArray WeightedAvarageX;
    long double Res_WeightedAvarage = 0;

    // Filled by callers.
    double NRes_WeightedAvarage = 0;
    double SerieMinX = 0;
    double SerieMaxX = 0;
    double NSerieMinX = 0;
    double NSerieMaxX = 0;
    double FirstValueDate = 0;
    double LastValueDate = 0;
    double MinValueDate = 0;
    double MaxValueDate = 0;
    double FirstValue = 0;
    double LastValue = 0;

private:
    // Every field at its initialiser; ResetValues assigns such an object.
    struct TFieldDefaults { };
    explicit TSummaryStatisticResults(TFieldDefaults) { }
};

// Calculates the statistics of the values into the results (after the caller's ResetValues,
// options and positions). No values change nothing. The standard deviation of a single value
// is 0.
void CalcSummaryStatistics(const TKD_ValueArray& Values, TSummaryStatisticResults& Results);

// ---- Value arrays ----
// The smallest (largest) value and its index, the first occurrence winning; an empty array gives
// 0 and the index -1.
double ArrayMinIndex(const TKD_ValueArray& Values, qint32& Index);
double ArrayMaxIndex(const TKD_ValueArray& Values, qint32& Index);
// The number of elements equal to the value (with tolerance).
qint32 CountValuesEqual(const TKD_ValueArray& Values, double Value);
// The median: the middle value, or the mean of the two middle values; 0 for no values.
double ArrayMedian(const TKD_ValueArray& Values);
// When Count > 1 and the smallest and largest element of the whole array differ, the first
// Count elements (at most all) become (value - minimum) / (maximum - minimum).
void NormalizeArray(TKD_ValueArray& Values, qint32 Count);
// The average of the first Count values weighted over their positions (trapezoid rule, positions
// in the order given); Count is cut to the shorter array. 1 value gives it, 2 their mean, equal
// first and last positions the mean of all, equal values that value; 0 for no values.
long double WeightedAverage(const TKD_ValueArray& Values, const TKD_ValueArray& Positions, qint32 Count);
