#pragma once

// STORED FORMAT: the calculated lines of a time-line or XY chart series. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/util/SummaryStatistics.h"
#include "tables/TK_Table.h"

#include <QtCore/QString>

class TKClass_KolvexObject;
class TKClass_Line;
class TKClass_RegressionTextResults;
class TKClass_RegressionVisualResults;
class TKClass_ValueAxisParams;

enum TtlsLine : quint8 {
    tlsl_min,
    tlsl_mean,
    tlsl_max,
    tlsl_macro,
    tlsl_median,
    tlsl_TrendLinear,
    tlsl_TrendExponentiell,
    tlsl_TrendLogarithmisch,
    tlsl_TrendPolynomisch2,
    tlsl_TrendPolynomisch3,
    tlsl_weightedAvarage,
};

// Values of the presentation period (shown range) or all values of the series.
enum TtlsCOpt : quint8 {
    tlslo_show,
    tlslo_full,
};

struct TTrendLineInfo {
    QString Formula;
    QString CorrCoeff;
    QString FitQuality;
    QString FStatistic;
};

// One calculated line of a series (class id 392): a horizontal line at a statistic of the
// series' values or at an object macro, or a trend curve fitted to its points.
class TKClass_KDTimeLineSpecial : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineSpecial, TK_Kolvex)
public:
    static constexpr quint8 PropSLineType = 1;
    static constexpr quint8 PropCalcTimeRange = 2;
    static constexpr quint8 ObjLine = 3;
    static constexpr quint8 PropMacro = 4;
    static constexpr quint8 PropLegendText = 5;
    static constexpr quint8 PropShowLine = 6;
    static constexpr quint8 PropShowInLegend = 7;
    static constexpr quint8 ObjRegressionVisualResults = 8;
    static constexpr quint8 ObjRegressionTextResults = 9;

    TtlsLine SLineType() const { return TtlsLine(GetPVByte(PropSLineType)); }
    void SetSLineType(TtlsLine value) { SetPVByte(PropSLineType, value); }
    TtlsCOpt CalcTimeRange() const { return TtlsCOpt(GetPVByte(PropCalcTimeRange)); }
    void SetCalcTimeRange(TtlsCOpt value) { SetPVByte(PropCalcTimeRange, value); }
    TKClass_Line* Line() const;
    TKClass_RegressionVisualResults* RegressionVisualResults() const;
    TKClass_RegressionTextResults* RegressionTextResults() const;
    QString Macro() const { return GetPVString(PropMacro); }
    void SetMacro(const QString& value) { SetPVString(PropMacro, value); }
    QString LegendText() const { return GetPVString(PropLegendText); }
    void SetLegendText(const QString& value) { SetPVString(PropLegendText, value); }
    bool ShowLine() const { return GetPVBoolean(PropShowLine); }
    void SetShowLine(bool value) { SetPVBoolean(PropShowLine, value); }
    bool ShowInLegend() const { return GetPVBoolean(PropShowInLegend); }
    void SetShowInLegend(bool value) { SetPVBoolean(PropShowInLegend, value); }

    bool IsTrendLine() const;

    // Fits the trend curve (trend kinds only) to x = field 0 and y = field 1 of the points into
    // CalcResultPictures. With ReSort the fit runs on a copy sorted by x, so the points keep
    // their order. A failed fit leaves the curve table as it was.
    void CalculateTrends(TKClass_Table* SourcePictures, bool ReSort);
    // Trend kinds: the fit's formula, correlation, quality and F statistic texts into
    // TrendLineInfo. Other kinds: the statistic (or the macro value) written into LegendText's
    // "$%TRENDFORMULA$" gives LegendMakroText; a value of exactly -1 leaves it as it was.
    void CalculateLegendText(TKClass_Table* SourcePictures, const TSummaryStatisticResults& FullStatistic,
                             const TSummaryStatisticResults& RangeStatistic);
    void PrepareFitCurveTexts() { }

    const TTrendLineInfo& TrendLineInfo() const { return FTrendLineInfo; }
    const QString& LegendMakroText() const { return FLegendMakroText; }
    // The points of the fitted trend curve.
    TKClass_Table* CalcResultPictures() const { return FCalcResultPictures.get(); }

    // Run time: the object macro's value (MacroValueOK when its text was a number) and its
    // position on the y axis.
    double MacroValue = 0;
    double NMacroValue = 0;
    bool MacroValueOK = false;

    // A trend line below an XY chart series shows its visual and text results; others nothing.
    void TreeViewUI_CreateChildNodes() override;
    // The kind's name, then (not for macro lines) the value range in parentheses: "Interval"
    // below an XY chart series, "Presentation time period" otherwise.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 87; }
    quint16 ClassChangeMsg() const override { return 203; }
    // 10349 below an XY chart series, else 711.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KDTimeLineSpecial() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    bool inXYChartSerie() const;

    TTrendLineInfo FTrendLineInfo;
    QString FLegendMakroText;
    TKOwned<TKClass_Table> FCalcResultPictures;
};

// The calculated lines of a series (class id 393).
class TKClass_KDTimeLineSpecials : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineSpecials, TK_Kolvex)
public:
    TKClass_KDTimeLineSpecial* Item(qsizetype index) const;

    // Every macro line resolves its macro with the object's general data and reads the text as
    // a number (StrToRealChecked); a text that is no number gives no valid value.
    void CalculateMacros(const TKClass_KolvexObject* KolvexObject);
    // NMacroValue of every macro line with a valid value: its position on the axis.
    void NormiereMacros(TKClass_ValueAxisParams* ValueAxisParams);
    // The smallest and largest valid value of the drawn macro lines; the bounds start at 1.7E38
    // and -1.7E38 and Found is false when no line counts.
    void GesamtMacroMinMax(double& Min, double& Max, bool& Found) const;
    void CalculateTrends(TKClass_Table* SourcePictures, bool ReSort);
    void CalculateLegendsText(TKClass_Table* SourcePictures, const TSummaryStatisticResults& FullStatistic,
                              const TSummaryStatisticResults& RangeStatistic);
    // Some line uses the presentation period.
    bool HasTimeRangeUser() const;

    // Message 3416 "Calculated lines".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 140; }
    quint16 ClassChangeMsg() const override { return 203; }
    // All buttons, items of TKClass_KDTimeLineSpecial, change 203, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KDTimeLineSpecials() = default;
    void InitProperties() override;
};
