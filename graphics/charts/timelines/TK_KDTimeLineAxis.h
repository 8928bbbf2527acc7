#pragma once

// STORED FORMAT: the time axis of time-line charts. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>

#include <array>

class TKClass_KDTimeAxisRange;
class TKClass_KDTimeAxisScale;
class TKClass_KDTimeAxisText;
class TKClass_KDChartTemplate;
class TKClass_KLConditionLinks;
class TKClass_GrfExpGroup;
class TKClass_LinkMapItems;
class TKolvexDC;
class TWO_System;

// The tick units of a time axis, from a century down to a minute.
enum TTimeAxisRounder : quint8 {
    tar_Years100,
    tar_Years50,
    tar_Years20,
    tar_Years10,
    tar_Years5,
    tar_Years2,
    tar_Year,
    tar_Month,
    tar_HalfMonth,
    tar_Day,
    tar_HalfDay,
    tar_Hour,
    tar_HalfHour,
    tar_Minute,
};

// One row of the tick table: the nominal step in days and whether it may be multiplied.
struct TTimeAxisRounderStep {
    TTimeAxisRounder Rounder;
    double Step;
    bool Variable;
};

// The tick table in enumeration order (five years count 1780 days).
const std::array<TTimeAxisRounderStep, 14>& TimeAxisRounderTable();

// One tick of a drawn time axis: its position along the axis (0 start, 1 end), main or help
// tick, and the label of a main tick (none when HasLabel is false).
struct TTimeAxisTick {
    double X = 0;
    bool Main = false;
    bool HasLabel = false;
    QString Label;
    double Date = 0;   // the tick date-time of a main tick
};

// The time axis of a time-line chart (class id 384): caption, range, scale, labels, the top
// boundary of the diagram and the portal links of its tick labels. It chooses its tick unit and
// step for the final range and dates and labels each tick.
class TKClass_KDTimeLineAxis : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineAxis, TK_Kolvex)
public:
    static constexpr quint8 PropTitle = 1;
    static constexpr quint8 ObjAxisRange = 2;
    static constexpr quint8 ObjAxisScale = 3;
    static constexpr quint8 ObjAxisText = 4;
    static constexpr quint8 PropDrawUpperAxis = 5;
    static constexpr quint8 ObjConditionLinks = 6;

    QString Title() const { return GetPVString(PropTitle); }
    void SetTitle(const QString& value) { SetPVString(PropTitle, value); }
    TKClass_KDTimeAxisRange* AxisRange() const;
    TKClass_KDTimeAxisScale* AxisScale() const;
    TKClass_KDTimeAxisText* AxisText() const;
    bool DrawUpperAxis() const { return GetPVBoolean(PropDrawUpperAxis); }
    void SetDrawUpperAxis(bool value) { SetPVBoolean(PropDrawUpperAxis, value); }
    // At most one conditional link; its frame shows the name only.
    TKClass_KLConditionLinks* ConditionLinks() const;

    // Chooses rounder, stepper, help step and tick count for the final range against the
    // series' time stamps; false, with the runtime fields left as they were, when the range
    // cannot be resolved. A main-division count of 0 or 1 aims at one step over the whole span.
    bool CalculateDrawing(double MaxTimeStamp, double MinTimeStamp);
    // The date of tick I (I may be -1) and its label: the date in DateTimeFormat for absolute
    // labels, else the elapsed units from StartValue with the axis text's decimals and the user's
    // decimal separator (the half rounders write the whole half count).
    double GetBetterTickDate(qint32 I, QString& Text) const;

    // The size of the widest label in the axis text font at its angle, in world units of the
    // world system: relative labels the whole count of units over the final range followed by
    // "." and a "0" per decimal, absolute labels the current date-time in DateTimeFormat.
    void GetTextExtend(const TWO_System& World, qint32& XWide, qint32& YWide, double MaxTimeStamp,
                       double MinTimeStamp) const;
    // The ticks HandleCalcAndDraw draws, after CalculateDrawing, in drawing order: linear or
    // logarithmic (LogScale, mirrored with Spiegel), start and end labels where the axis text
    // draws them; AxisLengthUnits, the axis length in world units, leaves out labels within 40
    // units of the axis end then. Only positions from 0 to 1.
    QList<TTimeAxisTick> CollectTicks(double MaxTimeStamp, double MinTimeStamp, double AxisLengthUnits) const;
    // Calculates the ticks and draws them along the bottom of the chart world (y 0, the top of
    // the diagram at y 1): main ticks 20 units long in the template's contour with a main-division
    // grid line and, with DoDraw, the label 30 units below the axis in the axis text font; help
    // ticks 10 units long with a help-division grid line. The template is the one of the chart
    // parameters that hold the axis; without one nothing is drawn.
    // With link-map items nothing is drawn: the first condition link, filled for a one-field
    // record "%PORTAL_TIMEAXIS_TICKDATETIME" holding the tick date of each label (and the object
    // identifiers, one per line, as frame object and as the portal page's objects), adds an item with the label's device rectangle whenever it
    // yields link parameters; help ticks are skipped. Nothing without a condition link.
    // With an export group the ticks, grid lines and labels also go into its new sub-group
    // "ChartTemplate" on the layer.
    void HandleCalcAndDraw(TKolvexDC& DC, const TWO_System& ChartWorld, const TWO_System& World, double MaxTimeStamp,
                           double MinTimeStamp, TKClass_LinkMapItems* LinkMapItems = nullptr,
                           const QString& ObjectIDs = QString(), TKClass_GrfExpGroup* ParentGroup = nullptr,
                           quint8 Layer = 0);

    // ---- Run time (not stored), set by CalculateDrawing ----
    double StartValue = 0;
    double EndValue = 0;
    double StepValue = 0;
    double HelpStep = 0;
    TTimeAxisRounder AxisRounder = tar_Years100;
    qint32 Stepper = 0;
    qint32 EndCounter = 0;

    // Message 3371 "Time axis".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 124; }
    quint16 ClassChangeMsg() const override { return 202; }
    // Range, scale and labels; the condition links only while the chart element's portal
    // functions are on.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_KDTimeLineAxis() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
