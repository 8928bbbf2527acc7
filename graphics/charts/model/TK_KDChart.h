#pragma once

// STORED FORMAT: the chart of every chart element, with one child per chart kind; the chart type
// is stored as its ordinal. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_KDChartCircle;
class TKClass_KDChartDurov;
class TKClass_KDChartGenese;
class TKClass_KDChartGrain;
class TKClass_KDChartPiper;
class TKClass_KDChartRose;
class TKClass_KDChartSchoeller;
class TKClass_KDChartTriangle;
class TKClass_KDChartXY;
class TKClass_KDSingleCharts;
class TKClass_KDTimeLineChart;

// The chart kinds. Stored as a byte: the order never changes.
enum TCTO_DiagrammTyp : quint8 {
    kdtUnknown,
    kdtTri,
    kdtXY,
    kdtTimeLine,
    kdtGeneseBbg,
    kdtPiper,
    kdtDurov,
    kdtSingleCharts,
    kdtGrain,
    kdtSchoeller,
    kdtRose,
    kdtCircle,
};

// The chart proper of a chart element's parameters (class id 240): the chart type and one child
// per chart kind. Every kind object exists at all times, so switching the type keeps the
// settings of the other kinds; the drawing reads the child of the current type only. Ident 11
// is left free: no rose chart is declared, the rose chart is reached through the type only.
class TKClass_KDChart : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChart, TK_Kolvex)
public:
    static constexpr quint8 PropChartType = 1;
    static constexpr quint8 ObjTriangle = 2;
    static constexpr quint8 ObjXYChart = 3;
    static constexpr quint8 ObjPiperChart = 4;
    static constexpr quint8 ObjDurovChart = 5;
    static constexpr quint8 ObjGeneseChart = 6;
    static constexpr quint8 ObjTimeLineChart = 7;
    static constexpr quint8 ObjSingleCharts = 8;
    static constexpr quint8 ObjGrainChart = 9;
    static constexpr quint8 ObjSchoellerChart = 10;
    static constexpr quint8 ObjRoseChart = 11;
    static constexpr quint8 ObjCircleChart = 12;

    // kdtTimeLine for a new chart. An ordinal past kdtCircle reads as it was stored.
    TCTO_DiagrammTyp GetChartType() const;
    void SetChartType(TCTO_DiagrammTyp value);

    TKClass_KDChartTriangle* Triangle() const;
    TKClass_KDChartXY* XYChart() const;
    TKClass_KDChartPiper* PiperChart() const;
    TKClass_KDChartDurov* DurovChart() const;
    TKClass_KDChartGenese* GeneseChart() const;
    TKClass_KDTimeLineChart* TimeLineChart() const;
    TKClass_KDSingleCharts* SingleCharts() const;
    TKClass_KDChartGrain* GrainChart() const;
    TKClass_KDChartSchoeller* SchoellerChart() const;
    // Always none: ident 11 is not declared.
    TKClass_KDChartRose* RoseChart() const;
    TKClass_KDChartCircle* CircleChart() const;

    // kdtXY, and both axis formulas of the XY chart refer to data sequences ("$>DS:").
    bool IsDataSeqXYChart() const;
    // kdtXY, and both axis formulas refer to dynamic measurement data ("$>DYM:").
    bool IsDynamicMeasurementDataXYChart() const;
    // Either of the two: the chart draws values of the one object its element belongs to.
    bool IsBasedOnKolvexObjectChart() const;
    // kdtXY, and the records of the series build the categories of the x axis.
    bool IsXYCategoriesChart() const;
    // IsXYCategoriesChart, and the x-axis parameter has a distance formula.
    bool IsXYCategoriesDistanceChart() const;

    // Message 6434 "Diagram type".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 56; }
    // Only inside chart parameters: the node of the current kind's child with the chart template
    // of the parameters below it; for single charts their node alone; nothing for kdtUnknown and
    // kdtRose.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_KDChart() = default;
    void InitProperties() override;
};
