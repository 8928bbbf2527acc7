#pragma once

// STORED FORMAT: chart axes are stored in the XY charts of graphic documents. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_KDChartParameter;
class TKClass_ValueAxisParams;

// An axis of a chart (class id 349): the plotted parameter with the scale of its axis. Its
// ident in the chart says which axis it is: 1 the x axis, 2 the y axis.
class TKClass_KDChartAxis : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartAxis, TK_Kolvex)
public:
    static constexpr quint8 ObjChartParameter = 1;
    static constexpr quint8 ObjAxisParams = 2;

    TKClass_KDChartParameter* ChartParameter() const;
    // A new one has the chart defaults (PrepareForCharts).
    TKClass_ValueAxisParams* AxisParams() const;

    // Message 1279 "X-axis" for ident 1, else 1275 "Y-axis".
    QString UserClassName() const override;
    // 124 for ident 1, else 7.
    qint32 ClassImageIndex() const override { return Ident == 1 ? 124 : 7; }
    quint16 ClassChangeMsg() const override { return 203; }
    // TKFrame_XYChartXAxis when the parameter is the x axis of an XY chart, else the class's
    // own.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // The axis parameters, except on the x axis of an XY chart whose records build the
    // categories.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_KDChartAxis() = default;
    void InitProperties() override;
};

// The frame key of the x axis of an XY chart (no model of its own).
class TKFrame_XYChartXAxis : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_XYChartXAxis, TK_Kolvex)
protected:
    TKFrame_XYChartXAxis() = default;
};
