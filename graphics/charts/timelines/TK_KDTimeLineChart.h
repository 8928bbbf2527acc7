#pragma once

// STORED FORMAT: the time-line chart and its y axes. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_KDTimeLineAxis;
class TKClass_ValueAxisParams;

// A y axis of a time-line chart (class id 385); the one with ident 2 is the left axis.
class TKClass_KDTimeLineYAxis : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineYAxis, TK_Kolvex)
public:
    static constexpr quint8 PropDrawAxis = 1;
    static constexpr quint8 PropDrawTicks = 2;
    static constexpr quint8 PropTitle = 3;
    static constexpr quint8 ObjAxisParams = 4;

    // True.
    bool DrawAxis() const { return GetPVBoolean(PropDrawAxis); }
    void SetDrawAxis(bool value) { SetPVBoolean(PropDrawAxis, value); }
    // Scale and labels; false (the chart switches it on for a new left axis).
    bool DrawTicks() const { return GetPVBoolean(PropDrawTicks); }
    void SetDrawTicks(bool value) { SetPVBoolean(PropDrawTicks, value); }
    QString Title() const { return GetPVString(PropTitle); }
    void SetTitle(const QString& value) { SetPVString(PropTitle, value); }
    // Prepared for charts when created.
    TKClass_ValueAxisParams* AxisParams() const;

    bool IsLeftAxis() const { return Ident == 2; }

    // Message 3372 "Left Y-axis" with image 7, else 3373 "Right Y-axis" with image 135.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_KDTimeLineYAxis() = default;
    void InitProperties() override;
};

// The time-line kind of a chart (class id 383): the time axis and a left and a right y axis.
class TKClass_KDTimeLineChart : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDTimeLineChart, TK_Kolvex)
public:
    static constexpr quint8 ObjTimeAxis = 1;
    static constexpr quint8 ObjLeftYAxis = 2;
    static constexpr quint8 ObjRightYAxis = 3;

    TKClass_KDTimeLineAxis* TimeAxis() const;
    TKClass_KDTimeLineYAxis* LeftYAxis() const;
    TKClass_KDTimeLineYAxis* RightYAxis() const;

    // Message 6209 "Time series".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 134; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_KDTimeLineChart() = default;
    void InitProperties() override;
};
