#pragma once

// The point-table steps of a time-line series. A series' points (Pictures) are table records
// whose values are text: field 0 the time in days (after normalisation the position on the
// time axis, 0 at its start and 1 at its end), 1 the value, 2 the point-label text, 4 the
// curve-break mark (1 the curve ends after the point, 2 the point stands alone), 5 the sample
// id. Texts are always written with "." and fixed decimals, never in the user's locale, so
// equal time stamps compare as equal texts.

#include "core/model/TK_Kolvex.h"
#include "core/util/SummaryStatistics.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "tables/TK_Table.h"

#include <QtCore/QString>

class TKClass_ExtValueAxisRange;
class TKClass_KDTimeLineAggregation;
class TKClass_KDTimeLineCalculation;
class TKClass_KDTimeLineDataSource;
class TKClass_KDTimeLineFixedLine;
class TKClass_KDTimeLineGraphic;
class TKClass_KDTimeLineRegression;
class TKClass_KDTimeLineSerieTimeRange;
class TKClass_KDTimeLineSeries;
class TKClass_KDTimeLineSpecial;
class TKClass_KDTimeLineSpecials;
class TKClass_KDTimeLineStackGraphic;
class TKClass_LegendMacros;
class TKClass_Table;
class TKClass_ValueAxisParams;
class TStringList;

namespace KDTimeLinePoints {

constexpr qint32 FieldTime = 0;
constexpr qint32 FieldValue = 1;
constexpr qint32 FieldLabel = 2;
constexpr qint32 FieldBreak = 4;
constexpr qint32 FieldSampleID = 5;

// Loaded times and values: 8 decimals.
QString LoadedText(double value);
// Normalised positions, period and aggregation results: 6 decimals.
QString ResultText(double value);

// The field names the loader reads for the parameter text: every reference of the upper-cased
// text with ":" written as "."; a reference with ":" also adds its prefix's SMPDATE and SMPTIME.
// Each name is added once.
void UsedFieldNames(const QString& Formula, TStringList& List);

// The table of one point per period of Range (stamped at its start, or its middle): a copy of
// the period's first point with the period stamp and the statistic of its values.
TKOwned<TKClass_Table> PeriodStatistic(const TKClass_Table& Pictures, TStatisticMethod Method, TTimeRange Range,
                                       bool Middle);

// Normalises field 0 to the time axis of start Start and length Scale days: round((t - Start)
// / Scale x 10000) / 10000, halves to even, written with 6 decimals. With BreakCurve a gap
// above BreakTimeDiff ends the curve (mark 1) or isolates the point (mark 2, when the gap
// before it was larger too); the last of several points is always marked.
void NormiereTimes(TKClass_Table& Pictures, double Start, double Scale, bool BreakCurve, double BreakTimeDiff);

} // namespace KDTimeLinePoints

enum TKDTimeLineSerieType : quint8 {
    kdtlsData,
    kdtlsAggregation,
    kdtlsFixedLine,
    kdtlsRegression,
};

// One series of a time-line chart (class id 379): measured data, an aggregation of other
// series, a fixed line or a regression. The chart element loads it in this order:
// PrepareSpecialMacros, the loader, ExtValueAxisRangeFromMacros, CheckMesFrequency,
// CheckCalcStatistic and the calculated lines' macros; NormiereTimeRange once every series is
// loaded and aggregated.
class TKClass_KDTimeLineSerie : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineSerie, TK_Kolvex)
public:
    static constexpr quint8 PropUserCaption = 1;
    static constexpr quint8 PropSerieType = 2;
    static constexpr quint8 ObjDataSource = 3;
    static constexpr quint8 ObjCalculation = 4;
    static constexpr quint8 ObjGraphic = 5;
    static constexpr quint8 ObjCalculatedLines = 6;
    static constexpr quint8 ObjFixedLine = 7;
    static constexpr quint8 ObjAggregation = 8;
    static constexpr quint8 ObjLegendMacros = 9;
    static constexpr quint8 ObjStackGraphic = 10;
    static constexpr quint8 ObjTimeRange = 11;
    static constexpr quint8 ObjRegression = 12;

    QString UserCaption() const { return GetPVString(PropUserCaption); }
    void SetUserCaption(const QString& value) { SetPVString(PropUserCaption, value); }
    TKDTimeLineSerieType SerieType() const { return TKDTimeLineSerieType(GetPVByte(PropSerieType)); }
    void SetSerieType(TKDTimeLineSerieType value) { SetPVByte(PropSerieType, value); }
    TKClass_KDTimeLineDataSource* DataSource() const;
    TKClass_KDTimeLineCalculation* Calculation() const;
    TKClass_KDTimeLineGraphic* Graphic() const;
    TKClass_KDTimeLineSpecials* CalculatedLines() const;
    TKClass_KDTimeLineFixedLine* FixedLine() const;
    TKClass_KDTimeLineAggregation* Aggregation() const;
    TKClass_LegendMacros* LegendMacros() const;
    TKClass_KDTimeLineStackGraphic* StackGraphic() const;
    TKClass_KDTimeLineSerieTimeRange* TimeRange() const;
    TKClass_KDTimeLineRegression* Regression() const;

    // Run time.
    TKClass_Table* Pictures() const { return FPictures.get(); }
    bool UseRegressionTimeRange = false;
    TKClass_KDTimeLineSerieTimeRange* RegressionTimeRange() const { return FRegressionTimeRange.get(); }
    qint32 ConvertIDIndex = 0;
    // The macros whose values the loader computes for the extended y-axis ranges.
    TKClass_LegendMacros* SpecialMacros() const { return FSpecialMacros.get(); }
    TSummaryStatisticResults FullStatisticResults;
    TSummaryStatisticResults RangeStatisticResults;

    // The collection that holds the series and its number there (from 1; 0 outside one).
    TKClass_KDTimeLineSeries* OwnerSeries() const;
    qint32 SerieNumber() const;
    // TimeRange, or RegressionTimeRange while UseRegressionTimeRange is set.
    const TKClass_KDTimeLineSerieTimeRange* EffectiveTimeRange() const;

    void GetUsedDatTypes(TStringList& List) const;
    void GetUsedFieldNames(TStringList& List) const;

    // Empties SpecialMacros, then for the left and then the right axis whose extended range takes
    // its range from this series appends its upper and its lower range macro. When both axes
    // name the series the right axis' macros are the third and fourth.
    void PrepareSpecialMacros(const TKClass_ExtValueAxisRange* LeftRange, const TKClass_ExtValueAxisRange* RightRange);
    // The computed special macros read as numbers (StrToRealChecked) into the ranges whose data
    // type is an absolute or a maximum macro.
    void ExtValueAxisRangeFromMacros(TKClass_ExtValueAxisRange* LeftRange, TKClass_ExtValueAxisRange* RightRange);
    void CheckMesFrequency();
    void CheckCalcStatistic();
    // Statistics of all points into FullStatisticResults; widens the two bounds.
    void CalculateSummaryStatistic(double& MinTimeStamp, double& MaxTimeStamp);
    qint32 CalculateShowRangeStatistic(bool UseNormValues);
    void NormiereTimeRange(const TKClass_KDTimeAxisRange* TimeAxisRange, double MaxTimeStamp, double MinTimeStamp);
    void NormiereStatistic(TKClass_ValueAxisParams* ValueAxisParams);

    bool DoDrawLabels() const;
    QString GetMasterLegendText() const;
    QString GetFixedLineLegendText() const;
    TKClass_KDTimeLineSpecial* GetFixedLineByLegendText(const QString& Text) const;
    bool IsInStack() const;
    bool IsRegressionMasterSource() const;
    // The containing graphic's extra parameter RegressionEvents is "1".
    bool NeedSMPIds() const;
    void ClearPictures();
    bool HasPictures() const;

    // UserCaption, or message 3554 "Time line serie".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 125; }
    quint16 ClassChangeMsg() const override { return 203; }
    void TreeViewUI_CreateChildNodes() override;
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KDTimeLineSerie() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    TKOwned<TKClass_Table> FPictures;
    TKOwned<TKClass_KDTimeLineSerieTimeRange> FRegressionTimeRange;
    TKOwned<TKClass_LegendMacros> FSpecialMacros;
};
