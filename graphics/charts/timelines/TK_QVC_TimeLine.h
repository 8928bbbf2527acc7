#pragma once

// STORED FORMAT: the quick-view settings of time-line and XY charts, stored in every layout that
// offers them. A change needs a round-trip test.

#include "graphics/charts/TK_KDTimeAxisRange.h"   // TTimeRange, TTisType
#include "graphics/document/TK_QVConfigs.h"

class TKClass_KDTimeLineSeries;

// The last count units of a time line (class id 448): the relative start of the time range.
class TKClass_QVC_TimeLineStartRelative : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_TimeLineStartRelative, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropStartRelativeType = 1;
    static constexpr quint8 PropStartRelative = 2;

    // Years.
    TTimeRange StartRelativeType() const { return TTimeRange(GetPVByte(PropStartRelativeType)); }
    void SetStartRelativeType(TTimeRange value) { SetPVByte(PropStartRelativeType, value); }
    // 10.
    quint8 StartRelative() const { return GetPVByte(PropStartRelative); }
    void SetStartRelative(quint8 value) { SetPVByte(PropStartRelative, value); }

    // Message 3572 "Time line presentation for the last" followed by "...".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 139; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_QVC_TimeLineStartRelative() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};

// The parameter of an axis with its value range, decimals and caption (class id 542).
class TKClass_QVC_AxisParamBase : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_AxisParamBase, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropFormula = 1;
    static constexpr quint8 PropUserRange = 2;
    static constexpr quint8 PropUserVon = 3;
    static constexpr quint8 PropUserBis = 4;
    static constexpr quint8 PropDecimals = 5;
    static constexpr quint8 PropAxisLabel = 6;

    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    bool UserRange() const { return GetPVBoolean(PropUserRange); }
    void SetUserRange(bool value) { SetPVBoolean(PropUserRange, value); }
    // 0 to 100.
    double UserVon() const { return GetPVReal(PropUserVon); }
    void SetUserVon(double value) { SetPVReal(PropUserVon, value); }
    double UserBis() const { return GetPVReal(PropUserBis); }
    void SetUserBis(double value) { SetPVReal(PropUserBis, value); }
    // 2.
    quint8 Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(quint8 value) { SetPVByte(PropDecimals, value); }
    QString AxisLabel() const { return GetPVString(PropAxisLabel); }
    void SetAxisLabel(const QString& value) { SetPVString(PropAxisLabel, value); }

    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_QVC_AxisParamBase() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    // For the time-line kinds: one alphanumeric parameter, the formula.
    qint32 AxisParamPortalInfo(TStringList* Descriptions) const;
    void AssignFormulaFromPortal(const TStringList& Values);
};

// The parameter of the series drawn to the left axis (class id 482).
class TKClass_QVC_TimeLineLeftAxisParam : public TKClass_QVC_AxisParamBase {
    TK_DECLARE_CLASS(TKClass_QVC_TimeLineLeftAxisParam, TKClass_QVC_AxisParamBase)
public:
    // Message 3607 "Parameter for left axis".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 110; }
    // "TimeLineLeftAxisParam".
    QString GetPortalName() const override;
    qint32 GetPortalParameterInfo(TStringList* Descriptions) const override;
    // The first value becomes the formula; none leaves it.
    void AssignPortalParams(const TStringList& Values) override;

protected:
    TKClass_QVC_TimeLineLeftAxisParam() = default;
    void InitHelpClassID() override;
};

// The parameter of the series drawn to the right axis (class id 489).
class TKClass_QVC_TimeLineRightAxisParam : public TKClass_QVC_AxisParamBase {
    TK_DECLARE_CLASS(TKClass_QVC_TimeLineRightAxisParam, TKClass_QVC_AxisParamBase)
public:
    // Message 3582 "Parameter for right axis".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 110; }
    // "TimeLineRightAxisParam".
    QString GetPortalName() const override;
    qint32 GetPortalParameterInfo(TStringList* Descriptions) const override;
    void AssignPortalParams(const TStringList& Values) override;

protected:
    TKClass_QVC_TimeLineRightAxisParam() = default;
    void InitHelpClassID() override;
};

// The x-axis parameter of an XY chart (class id 479).
class TKClass_QVC_XAxisParam : public TKClass_QVC_AxisParamBase {
    TK_DECLARE_CLASS(TKClass_QVC_XAxisParam, TKClass_QVC_AxisParamBase)
public:
    // Message 3914 "X-Axis parameter".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 110; }

protected:
    TKClass_QVC_XAxisParam() = default;
    void InitHelpClassID() override;
};

// The y-axis parameter of an XY chart (class id 480).
class TKClass_QVC_YAxisParam : public TKClass_QVC_AxisParamBase {
    TK_DECLARE_CLASS(TKClass_QVC_YAxisParam, TKClass_QVC_AxisParamBase)
public:
    // Message 3915 "Y-Axis parameter".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 110; }

protected:
    TKClass_QVC_YAxisParam() = default;
    void InitHelpClassID() override;
};

// The absolute time range of a time line (class id 476).
class TKClass_QVC_TimeLineAxisRange : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_TimeLineAxisRange, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropStartAbsolute = 1;
    static constexpr quint8 PropEndAbsolute = 2;

    // 1 January of the previous year.
    double StartAbsolute() const { return GetPVTDateTime(PropStartAbsolute); }
    void SetStartAbsolute(double value) { SetPVTDateTime(PropStartAbsolute, value); }
    // 1 January of the next year.
    double EndAbsolute() const { return GetPVTDateTime(PropEndAbsolute); }
    void SetEndAbsolute(double value) { SetPVTDateTime(PropEndAbsolute, value); }

    // Message 3397 "Time interval".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 139; }
    quint16 ClassChangeMsg() const override { return 203; }
    // 55 start, 56 end, 65 start of the start's week, 66 end of the end's week, 57 first day of
    // the start's month, 58 last day of the end's month, 59 1 January of the start's year, 60
    // 31 December of the end's year: date-time serials in general format.
    void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& Variables) override;
    // "TimeLineAxisRange".
    QString GetPortalName() const override;
    // Two numeric parameters, start and end time.
    qint32 GetPortalParameterInfo(TStringList* Descriptions) const override;
    // Start and end, each a date-time serial or a date "dd.mm.yyyy" with an optional time; a
    // value that is neither leaves its end as it was.
    void AssignPortalParams(const TStringList& Values) override;

protected:
    TKClass_QVC_TimeLineAxisRange() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};

// The user range of an axis (class id 593).
class TKClass_QVC_AxisRangeBase : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_AxisRangeBase, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropUserRange = 1;
    static constexpr quint8 PropUserVon = 2;
    static constexpr quint8 PropUserBis = 3;
    static constexpr quint8 PropDecimals = 4;

    bool UserRange() const { return GetPVBoolean(PropUserRange); }
    void SetUserRange(bool value) { SetPVBoolean(PropUserRange, value); }
    // 0 to 100.
    double UserVon() const { return GetPVReal(PropUserVon); }
    void SetUserVon(double value) { SetPVReal(PropUserVon, value); }
    double UserBis() const { return GetPVReal(PropUserBis); }
    void SetUserBis(double value) { SetPVReal(PropUserBis, value); }
    // 2.
    quint8 Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(quint8 value) { SetPVByte(PropDecimals, value); }

    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_QVC_AxisRangeBase() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// The x-axis range of an XY chart (class id 594).
class TKClass_QVC_XAxisRange : public TKClass_QVC_AxisRangeBase {
    TK_DECLARE_CLASS(TKClass_QVC_XAxisRange, TKClass_QVC_AxisRangeBase)
public:
    // Message 5846 "X-Axis range".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 55; }

protected:
    TKClass_QVC_XAxisRange() = default;
    void InitHelpClassID() override;
};

// The y-axis range of an XY or Schoeller chart (class id 595).
class TKClass_QVC_YAxisRange : public TKClass_QVC_AxisRangeBase {
    TK_DECLARE_CLASS(TKClass_QVC_YAxisRange, TKClass_QVC_AxisRangeBase)
public:
    // Message 5847 "Y-Axis range".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 52; }

protected:
    TKClass_QVC_YAxisRange() = default;
    void InitHelpClassID() override;
};

// The division of a value axis (class id 1058): main and help divisions, whether to divide by
// the main count, the interval. No defaults.
class TKClass_QVC_AxisScale : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_AxisScale, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropMainTick = 1;
    static constexpr quint8 PropHelpTick = 2;
    static constexpr quint8 PropUseMainTick = 3;
    static constexpr quint8 PropStep = 4;

    quint8 MainTick() const { return GetPVByte(PropMainTick); }
    void SetMainTick(quint8 value) { SetPVByte(PropMainTick, value); }
    quint8 HelpTick() const { return GetPVByte(PropHelpTick); }
    void SetHelpTick(quint8 value) { SetPVByte(PropHelpTick, value); }
    bool UseMainTick() const { return GetPVBoolean(PropUseMainTick); }
    void SetUseMainTick(bool value) { SetPVBoolean(PropUseMainTick, value); }
    double Step() const { return GetPVReal(PropStep); }
    void SetStep(double value) { SetPVReal(PropStep, value); }

    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_QVC_AxisScale() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// The x-axis scale of an XY chart (class id 1059).
class TKClass_QVC_XAxisScale : public TKClass_QVC_AxisScale {
    TK_DECLARE_CLASS(TKClass_QVC_XAxisScale, TKClass_QVC_AxisScale)
public:
    // Message 5503 "Axis scale X-Axis".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 55; }

protected:
    TKClass_QVC_XAxisScale() = default;
};

// The y-axis scale of an XY or Schoeller chart (class id 1060).
class TKClass_QVC_YAxisScale : public TKClass_QVC_AxisScale {
    TK_DECLARE_CLASS(TKClass_QVC_YAxisScale, TKClass_QVC_AxisScale)
public:
    // Message 5504 "Axis scale Y-Axis".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 52; }

protected:
    TKClass_QVC_YAxisScale() = default;
};

// The scale of the left y axis of a time line (class id 1251).
class TKClass_QVC_TimeLineYAxisScaleLeft : public TKClass_QVC_AxisScale {
    TK_DECLARE_CLASS(TKClass_QVC_TimeLineYAxisScaleLeft, TKClass_QVC_AxisScale)
public:
    // Message 5505 "Axis range left Y-Axis".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 52; }

protected:
    TKClass_QVC_TimeLineYAxisScaleLeft() = default;
    void InitHelpClassID() override;
};

// The scale of the right y axis of a time line (class id 1252).
class TKClass_QVC_TimeLineYAxisScaleRight : public TKClass_QVC_AxisScale {
    TK_DECLARE_CLASS(TKClass_QVC_TimeLineYAxisScaleRight, TKClass_QVC_AxisScale)
public:
    // Message 5506 "Axis range right Y-Axis".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 52; }

protected:
    TKClass_QVC_TimeLineYAxisScaleRight() = default;
    void InitHelpClassID() override;
};

// The main and help divisions of the time axis (class id 1253).
class TKClass_QVC_TimeLineTimeAxisScale : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_TimeLineTimeAxisScale, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropMainTick = 1;
    static constexpr quint8 PropHelpTick = 2;

    quint8 MainTick() const { return GetPVByte(PropMainTick); }
    void SetMainTick(quint8 value) { SetPVByte(PropMainTick, value); }
    quint8 HelpTick() const { return GetPVByte(PropHelpTick); }
    void SetHelpTick(quint8 value) { SetPVByte(PropHelpTick, value); }

    // Message 5507 "Axis scale time axis".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 55; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_QVC_TimeLineTimeAxisScale() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};

// The common settings of one customer's time-line layouts (class id 680), offered while the
// configuration's special function of the Mulpa network is on.
class TKClass_QVC_TimeLine_Wizzard : public TKClass_QVC_Elementar {
    TK_DECLARE_CLASS(TKClass_QVC_TimeLine_Wizzard, TKClass_QVC_Elementar)
public:
    static constexpr quint8 PropShowSymbols = 1;
    static constexpr quint8 PropBreakCurve = 2;
    static constexpr quint8 PropBreakValue = 3;
    static constexpr quint8 PropBreakTime = 4;
    static constexpr quint8 PropYScale_UserRange = 5;
    static constexpr quint8 PropYScale_UserStart = 6;
    static constexpr quint8 PropYScale_UserEnd = 7;
    static constexpr quint8 PropYScale_StepValue = 8;
    static constexpr quint8 PropTimeScale_Auto = 9;
    static constexpr quint8 PropTimeScale_UserStart = 10;
    static constexpr quint8 PropTimeScale_UserEnd = 11;
    static constexpr quint8 PropShowGelaendehoehe = 12;
    static constexpr quint8 PropShowMaximum = 13;
    static constexpr quint8 ObjSeries = 14;

    // True.
    bool ShowSymbols() const { return GetPVBoolean(PropShowSymbols); }
    void SetShowSymbols(bool value) { SetPVBoolean(PropShowSymbols, value); }
    bool BreakCurve() const { return GetPVBoolean(PropBreakCurve); }
    void SetBreakCurve(bool value) { SetPVBoolean(PropBreakCurve, value); }
    // 60 days.
    quint32 BreakValue() const { return GetPVWord32(PropBreakValue); }
    void SetBreakValue(quint32 value) { SetPVWord32(PropBreakValue, value); }
    TTimeRange BreakTime() const { return TTimeRange(GetPVByte(PropBreakTime)); }
    void SetBreakTime(TTimeRange value) { SetPVByte(PropBreakTime, value); }
    bool YScale_UserRange() const { return GetPVBoolean(PropYScale_UserRange); }
    void SetYScale_UserRange(bool value) { SetPVBoolean(PropYScale_UserRange, value); }
    // 0 to 100 in steps of 2.
    double YScale_UserStart() const { return GetPVReal(PropYScale_UserStart); }
    void SetYScale_UserStart(double value) { SetPVReal(PropYScale_UserStart, value); }
    double YScale_UserEnd() const { return GetPVReal(PropYScale_UserEnd); }
    void SetYScale_UserEnd(double value) { SetPVReal(PropYScale_UserEnd, value); }
    double YScale_StepValue() const { return GetPVReal(PropYScale_StepValue); }
    void SetYScale_StepValue(double value) { SetPVReal(PropYScale_StepValue, value); }
    // True.
    bool TimeScale_Auto() const { return GetPVBoolean(PropTimeScale_Auto); }
    void SetTimeScale_Auto(bool value) { SetPVBoolean(PropTimeScale_Auto, value); }
    // Now.
    double TimeScale_UserStart() const { return GetPVTDateTime(PropTimeScale_UserStart); }
    void SetTimeScale_UserStart(double value) { SetPVTDateTime(PropTimeScale_UserStart, value); }
    double TimeScale_UserEnd() const { return GetPVTDateTime(PropTimeScale_UserEnd); }
    void SetTimeScale_UserEnd(double value) { SetPVTDateTime(PropTimeScale_UserEnd, value); }
    // True: the calculated lines "Geländehöhe" and "Maximum" of the series "Messwertserie".
    bool ShowGelaendehoehe() const { return GetPVBoolean(PropShowGelaendehoehe); }
    void SetShowGelaendehoehe(bool value) { SetPVBoolean(PropShowGelaendehoehe, value); }
    bool ShowMaximum() const { return GetPVBoolean(PropShowMaximum); }
    void SetShowMaximum(bool value) { SetPVBoolean(PropShowMaximum, value); }
    // The copy of the chart's series.
    TKClass_KDTimeLineSeries* Series() const;
    // Clears the list and adds the name of every fixed-line series of the copy, the series as
    // the list object.
    void GetFreeLines(TStringList& List) const;

    // tiaxt_auto with TimeScale_Auto, else tiaxt_absolut.
    TTisType TimeScaleType() const { return TimeScale_Auto() ? tiaxt_auto : tiaxt_absolut; }

    // ---- Run time (not stored): the left y axis' values when the chart was last drawn ----
    double RT_YScaleVon() const { return m_RT_YScaleVon; }
    double RT_YScaleBis() const { return m_RT_YScaleBis; }
    double RT_YScaleStep() const { return m_RT_YScaleStep; }
    void SetRT_YScale(double Von, double Bis, double Step);

    // Message 5713 "Time line assistant".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 134; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_QVC_TimeLine_Wizzard() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;

private:
    double m_RT_YScaleVon = 0;
    double m_RT_YScaleBis = 0;
    double m_RT_YScaleStep = 0;
};

// The time-line wizard is offered: the configuration's special function of the Mulpa network
// is on.
bool QVCTimeLineWizardOffered();

// The quick-view settings of time-line and XY charts: the classes and their entries in the
// catalogue of the settings tree (time series, XY diagram and Schoeller groups); the wizard's
// sort id is 0 while the Mulpa network function is off.
void RegisterQVCTimeLineClasses();
