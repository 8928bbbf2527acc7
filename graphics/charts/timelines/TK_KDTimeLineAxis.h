#pragma once

// STORED FORMAT: the time axis of time-line charts. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <array>

class TKClass_KDTimeAxisRange;
class TKClass_KDTimeAxisScale;
class TKClass_KDTimeAxisText;
class TKClass_KLConditionLinks;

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
