#pragma once

// STORED FORMAT: the setting objects of a time-line series; the enumerations' ordinals are
// stored. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/util/SummaryStatistics.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"   // TTimeRange

class TKClass_DataSeqSymbol;
class TKClass_IDList;
class TKClass_KDChartPointLabel;
class TKClass_Line;
class TKClass_SignOutLine;
class TStringList;

enum TTimeRangePos : quint8 { tiaxp_begin, tiaxp_middle };
enum Ttlca_axis : quint8 { tlca_aLeft, tlca_aRight };
enum Ttlca_calc : quint8 { tlca_cData, tlca_CStatistic };
enum Ttlaopt : quint8 { tlago_EqualTimeStamp, tlago_AllValues };
enum TKDTimeLineStackGraphicType : quint8 { kdtsPercent, kdtsPercentTrend, kdtsStack, kdtsStackTrend };

// The length of one unit in days: minutes 1/1440, hours 1/24, days 1, years 365.25, every other
// value (months and the rest) 30.4375.
double TimeRangeUnitLength(TTimeRange Unit);

// TStatisticMethod is a set member (a bit); the time-line classes store its ordinal 0 to 5
// (tsm_Mean to tsm_Stack). An ordinal past tsm_Stack reads as tsm_Mean.
TStatisticMethod StatisticMethodFromOrdinal(quint8 Ordinal);
quint8 StatisticMethodOrdinal(TStatisticMethod Method);

// Keeps only values whose spacing in time lies in a band (class id 650).
class TKClass_KDMesFrequency : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDMesFrequency, TK_Kolvex)
public:
    static constexpr quint8 PropCheckMesFrequency = 1;
    static constexpr quint8 PropStartGreaterEqual = 2;
    static constexpr quint8 PropStartValue = 3;
    static constexpr quint8 PropStartTimeType = 4;
    static constexpr quint8 PropStopLessEqual = 5;
    static constexpr quint8 PropStopValue = 6;
    static constexpr quint8 PropStopTimeType = 7;

    bool CheckMesFrequency() const { return GetPVBoolean(PropCheckMesFrequency); }
    void SetCheckMesFrequency(bool value) { SetPVBoolean(PropCheckMesFrequency, value); }
    bool StartGreaterEqual() const { return GetPVBoolean(PropStartGreaterEqual); }
    void SetStartGreaterEqual(bool value) { SetPVBoolean(PropStartGreaterEqual, value); }
    quint32 StartValue() const { return GetPVWord32(PropStartValue); }
    void SetStartValue(quint32 value) { SetPVWord32(PropStartValue, value); }
    TTimeRange StartTimeType() const { return TTimeRange(GetPVByte(PropStartTimeType)); }
    void SetStartTimeType(TTimeRange value) { SetPVByte(PropStartTimeType, value); }
    bool StopLessEqual() const { return GetPVBoolean(PropStopLessEqual); }
    void SetStopLessEqual(bool value) { SetPVBoolean(PropStopLessEqual, value); }
    quint32 StopValue() const { return GetPVWord32(PropStopValue); }
    void SetStopValue(quint32 value) { SetPVWord32(PropStopValue, value); }
    TTimeRange StopTimeType() const { return TTimeRange(GetPVByte(PropStopTimeType)); }
    void SetStopTimeType(TTimeRange value) { SetPVByte(PropStopTimeType, value); }

    // The bounds in days.
    double GetStartBreakValue() const;
    double GetStopBreakValue() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;

protected:
    TKClass_KDMesFrequency() = default;
    void InitProperties() override;
};

// Where a data series takes its values (class id 380).
class TKClass_KDTimeLineDataSource : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineDataSource, TK_Kolvex)
public:
    static constexpr quint8 PropDataSourceType = 1;
    static constexpr quint8 PropINVObjIndex = 2;
    static constexpr quint8 PropMFrameObjIndex = 3;
    static constexpr quint8 PropFormula = 4;
    static constexpr quint8 ObjPreSelection = 5;
    static constexpr quint8 PropQueryName = 6;
    static constexpr quint8 ObjMesFrequency = 7;
    static constexpr quint8 PropNULLNumericToZero = 8;

    // 0 values from a query, 1 the object itself, 8 filters, 9 samples.
    quint8 DataSourceType() const { return GetPVByte(PropDataSourceType); }
    void SetDataSourceType(quint8 value) { SetPVByte(PropDataSourceType, value); }
    quint16 INVObjIndex() const { return GetPVWord16(PropINVObjIndex); }
    void SetINVObjIndex(quint16 value) { SetPVWord16(PropINVObjIndex, value); }
    quint16 MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(quint16 value) { SetPVWord16(PropMFrameObjIndex, value); }
    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    QString QueryName() const { return GetPVString(PropQueryName); }
    void SetQueryName(const QString& value) { SetPVString(PropQueryName, value); }
    bool NULLNumericToZero() const { return GetPVBoolean(PropNULLNumericToZero); }
    void SetNULLNumericToZero(bool value) { SetPVBoolean(PropNULLNumericToZero, value); }
    // The pre-selection (class id 341, registered by the queries); a kept object until then.
    TK_Kolvex* PreSelection() const;
    TKClass_KDMesFrequency* MesFrequency() const;

    // Adds every data-type code that Formula names ("WST" of "$WST:WSTABS$"), once.
    void GetUsedDatTypes(TStringList& List) const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;
    // The pre-selection only for sources other than a query; always the frequency.
    void TreeViewUI_CreateChildNodes() override;
    // The enclosing graphic element.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KDTimeLineDataSource() = default;
    void InitProperties() override;
};

// Raw values or period statistics (class id 389).
class TKClass_KDTimeLineCalculation : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineCalculation, TK_Kolvex)
public:
    static constexpr quint8 PropAxisType = 1;
    static constexpr quint8 PropCalcType = 2;
    static constexpr quint8 PropStatisticType = 3;
    static constexpr quint8 PropTimeRangeType = 4;
    static constexpr quint8 PropTimePosType = 5;

    Ttlca_axis AxisType() const { return Ttlca_axis(GetPVByte(PropAxisType)); }
    void SetAxisType(Ttlca_axis value) { SetPVByte(PropAxisType, value); }
    Ttlca_calc CalcType() const { return Ttlca_calc(GetPVByte(PropCalcType)); }
    void SetCalcType(Ttlca_calc value) { SetPVByte(PropCalcType, value); }
    TStatisticMethod StatisticType() const { return StatisticMethodFromOrdinal(GetPVByte(PropStatisticType)); }
    void SetStatisticType(TStatisticMethod value) { SetPVByte(PropStatisticType, StatisticMethodOrdinal(value)); }
    TTimeRange TimeRangeType() const { return TTimeRange(GetPVByte(PropTimeRangeType)); }
    void SetTimeRangeType(TTimeRange value) { SetPVByte(PropTimeRangeType, value); }
    TTimeRangePos TimePosType() const { return TTimeRangePos(GetPVByte(PropTimePosType)); }
    void SetTimePosType(TTimeRangePos value) { SetPVByte(PropTimePosType, value); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;

protected:
    TKClass_KDTimeLineCalculation() = default;
    void InitProperties() override;
};

// How a series is drawn (class id 386).
class TKClass_KDTimeLineGraphic : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineGraphic, TK_Kolvex)
public:
    static constexpr quint8 PropDrawCurve = 1;
    static constexpr quint8 ObjCurveSignOutLine = 2;
    static constexpr quint8 PropBreakCurve = 3;
    static constexpr quint8 PropBreakCurveValue = 4;
    static constexpr quint8 PropBreakCurveTime = 5;
    static constexpr quint8 PropDrawBar = 6;
    static constexpr quint8 ObjBarSignOutLine = 7;
    static constexpr quint8 PropBarWide = 8;
    static constexpr quint8 PropBarBreakOnly = 9;
    static constexpr quint8 PropDrawSymbols = 10;
    static constexpr quint8 ObjSymbol = 11;
    static constexpr quint8 PropSymbolsBreakOnly = 12;
    static constexpr quint8 ObjPointLabel = 13;
    static constexpr quint8 PropBarComplete = 14;
    static constexpr quint8 ObjStackSignOutLine = 15;
    static constexpr quint8 PropShowInLegend = 16;
    static constexpr quint8 PropDrawStair = 17;
    static constexpr quint8 PropDrawToEndOfChart = 18;

    bool DrawCurve() const { return GetPVBoolean(PropDrawCurve); }
    void SetDrawCurve(bool value) { SetPVBoolean(PropDrawCurve, value); }
    bool BreakCurve() const { return GetPVBoolean(PropBreakCurve); }
    void SetBreakCurve(bool value) { SetPVBoolean(PropBreakCurve, value); }
    quint32 BreakCurveValue() const { return GetPVWord32(PropBreakCurveValue); }
    void SetBreakCurveValue(quint32 value) { SetPVWord32(PropBreakCurveValue, value); }
    TTimeRange BreakCurveTime() const { return TTimeRange(GetPVByte(PropBreakCurveTime)); }
    void SetBreakCurveTime(TTimeRange value) { SetPVByte(PropBreakCurveTime, value); }
    bool DrawBar() const { return GetPVBoolean(PropDrawBar); }
    void SetDrawBar(bool value) { SetPVBoolean(PropDrawBar, value); }
    // Tenths of a millimetre.
    quint16 BarWide() const { return GetPVWord16(PropBarWide); }
    void SetBarWide(quint16 value) { SetPVWord16(PropBarWide, value); }
    bool BarBreakOnly() const { return GetPVBoolean(PropBarBreakOnly); }
    void SetBarBreakOnly(bool value) { SetPVBoolean(PropBarBreakOnly, value); }
    bool DrawSymbols() const { return GetPVBoolean(PropDrawSymbols); }
    void SetDrawSymbols(bool value) { SetPVBoolean(PropDrawSymbols, value); }
    bool SymbolsBreakOnly() const { return GetPVBoolean(PropSymbolsBreakOnly); }
    void SetSymbolsBreakOnly(bool value) { SetPVBoolean(PropSymbolsBreakOnly, value); }
    bool BarComplete() const { return GetPVBoolean(PropBarComplete); }
    void SetBarComplete(bool value) { SetPVBoolean(PropBarComplete, value); }
    bool ShowInLegend() const { return GetPVBoolean(PropShowInLegend); }
    void SetShowInLegend(bool value) { SetPVBoolean(PropShowInLegend, value); }
    bool DrawStair() const { return GetPVBoolean(PropDrawStair); }
    void SetDrawStair(bool value) { SetPVBoolean(PropDrawStair, value); }
    bool DrawToEndOfChart() const { return GetPVBoolean(PropDrawToEndOfChart); }
    void SetDrawToEndOfChart(bool value) { SetPVBoolean(PropDrawToEndOfChart, value); }
    TKClass_SignOutLine* CurveSignOutLine() const;
    TKClass_SignOutLine* BarSignOutLine() const;
    TKClass_DataSeqSymbol* Symbol() const;
    TKClass_KDChartPointLabel* PointLabel() const;
    TKClass_SignOutLine* StackSignOutLine() const;

    // The break interval in days.
    double GetBreakTimeDiff() const;
    // Bars, curve or symbols are drawn.
    bool IsVisible() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;
    // Only inside a series: the outlines of what is drawn, the stack outline for a source of a
    // stacked aggregation, the symbol when drawn, the point label for a data series of raw
    // values.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_KDTimeLineGraphic() = default;
    void InitProperties() override;
};

// The display of a stacked aggregation (class id 538).
class TKClass_KDTimeLineStackGraphic : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineStackGraphic, TK_Kolvex)
public:
    static constexpr quint8 PropDrawStack = 1;
    static constexpr quint8 PropStackWide = 2;
    static constexpr quint8 PropStackGraphicType = 3;
    static constexpr quint8 PropStackComplete = 4;

    bool DrawStack() const { return GetPVBoolean(PropDrawStack); }
    void SetDrawStack(bool value) { SetPVBoolean(PropDrawStack, value); }
    quint16 StackWide() const { return GetPVWord16(PropStackWide); }
    void SetStackWide(quint16 value) { SetPVWord16(PropStackWide, value); }
    TKDTimeLineStackGraphicType StackGraphicType() const
    {
        return TKDTimeLineStackGraphicType(GetPVByte(PropStackGraphicType));
    }
    void SetStackGraphicType(TKDTimeLineStackGraphicType value) { SetPVByte(PropStackGraphicType, value); }
    bool StackComplete() const { return GetPVBoolean(PropStackComplete); }
    void SetStackComplete(bool value) { SetPVBoolean(PropStackComplete, value); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;

protected:
    TKClass_KDTimeLineStackGraphic() = default;
    void InitProperties() override;
};

// A series' own time window (class id 646). It takes name, image and change code from the
// time-axis range but has a schema of its own (idents 1 to 3 below): the range's other accessors
// and its resolution do not apply; StartAbsolute and EndAbsolute below replace the range's.
class TKClass_KDTimeLineSerieTimeRange : public TKClass_KDTimeAxisRange {
    TK_DECLARE_CLASS(TKClass_KDTimeLineSerieTimeRange, TKClass_KDTimeAxisRange)
public:
    static constexpr quint8 PropUseTimeRange = 1;
    static constexpr quint8 PropStartAbsolute = 2;
    static constexpr quint8 PropEndAbsolute = 3;

    bool UseTimeRange() const { return GetPVBoolean(PropUseTimeRange); }
    void SetUseTimeRange(bool value) { SetPVBoolean(PropUseTimeRange, value); }
    // A new range: 1 January of the previous year to 1 January of the next year.
    double StartAbsolute() const { return GetPVTDateTime(PropStartAbsolute); }
    void SetStartAbsolute(double value) { SetPVTDateTime(PropStartAbsolute, value); }
    double EndAbsolute() const { return GetPVTDateTime(PropEndAbsolute); }
    void SetEndAbsolute(double value) { SetPVTDateTime(PropEndAbsolute, value); }

protected:
    TKClass_KDTimeLineSerieTimeRange() = default;
    void InitProperties() override;
};

// A horizontal line at a fixed value (class id 394).
class TKClass_KDTimeLineFixedLine : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineFixedLine, TK_Kolvex)
public:
    static constexpr quint8 PropAxisType = 1;
    static constexpr quint8 PropFixedValue = 2;
    static constexpr quint8 ObjLine = 3;
    static constexpr quint8 PropShowLine = 4;
    static constexpr quint8 PropShowInLegend = 5;

    Ttlca_axis AxisType() const { return Ttlca_axis(GetPVByte(PropAxisType)); }
    void SetAxisType(Ttlca_axis value) { SetPVByte(PropAxisType, value); }
    double FixedValue() const { return GetPVReal(PropFixedValue); }
    void SetFixedValue(double value) { SetPVReal(PropFixedValue, value); }
    bool ShowLine() const { return GetPVBoolean(PropShowLine); }
    void SetShowLine(bool value) { SetPVBoolean(PropShowLine, value); }
    bool ShowInLegend() const { return GetPVBoolean(PropShowInLegend); }
    void SetShowInLegend(bool value) { SetPVBoolean(PropShowInLegend, value); }
    TKClass_Line* Line() const;

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;

protected:
    TKClass_KDTimeLineFixedLine() = default;
    void InitProperties() override;
};

// How an aggregated series combines others (class id 395).
class TKClass_KDTimeLineAggregation : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineAggregation, TK_Kolvex)
public:
    static constexpr quint8 ObjSourceSeries = 1;
    static constexpr quint8 PropStatisticType = 2;
    static constexpr quint8 PropAggregationType = 3;

    // The 1-based positions of the source series in the owning series collection.
    TKClass_IDList* SourceSeries() const;
    TStatisticMethod StatisticType() const { return StatisticMethodFromOrdinal(GetPVByte(PropStatisticType)); }
    void SetStatisticType(TStatisticMethod value) { SetPVByte(PropStatisticType, StatisticMethodOrdinal(value)); }
    Ttlaopt AggregationType() const { return Ttlaopt(GetPVByte(PropAggregationType)); }
    void SetAggregationType(Ttlaopt value) { SetPVByte(PropAggregationType, value); }

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override;

protected:
    TKClass_KDTimeLineAggregation() = default;
    void InitProperties() override;
};

// Registers the eight classes under their ids (650, 380, 389, 386, 538, 646, 394, 395).
void RegisterKDTimeLineSettingsClasses();
