#pragma once

// STORED FORMAT: circle charts are stored in every chart of a graphic document. A change needs
// a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "graphics/primitives/TK_WorldPoints3D.h"

#include <QtCore/QList>

class TKClass_AngleParam;
class TKClass_DataSeqSymbol;
class TKClass_GraphicBasic;
class TKClass_GrfExpGroup;
class TKClass_KDChartLineConnection;
class TKClass_KDChartParameter;
class TKClass_KDChartPointLabel;
class TKClass_KDChartTemplate;
class TKClass_Table;
class TKClass_ValueAxisParams;
class TKolvexDC;
class TStringList;
class TWO_System;
struct TKL_DrawOptions;

// The radial axis of a circle chart (class id 1151): the plotted parameter and its scale.
class TKClass_KDChartAxisCircle : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartAxisCircle, TK_Kolvex)
public:
    static constexpr quint8 ObjChartParameter = 1;
    static constexpr quint8 ObjAxisParams = 2;

    TKClass_KDChartParameter* ChartParameter() const;
    // A new one has the chart defaults (PrepareForCharts).
    TKClass_ValueAxisParams* AxisParams() const;

    // Message 1246 "Radius".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 6; }
    quint16 ClassChangeMsg() const override { return 203; }
    // The graphic element that holds it (itself without one).
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_KDChartAxisCircle() = default;
    void InitProperties() override;
    void InitHelpClassID() override {}
};

// What one chart series gives the circle drawing: its points (column 0 x and 1 y normalised to
// -1..1, 2 the label text), its symbol, point label and line connection. None of them owned; a
// missing part is not drawn.
struct TKDCircleChartSerie {
    const TKClass_Table* Pictures = nullptr;
    const TKClass_DataSeqSymbol* Symbol = nullptr;
    const TKClass_KDChartPointLabel* PointLabel = nullptr;
    const TKClass_KDChartLineConnection* LineConnection = nullptr;
};

// A circle (polar) chart (class id 1152): a radial value axis and an angle parameter divided
// into equal segments; it draws its own template and series. Its world is the unit circle about
// the origin; the device units of that world are the page units the page world draws in.
class TKClass_KDChartCircle : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartCircle, TK_Kolvex)
public:
    static constexpr quint8 ObjKDChartAxisCircle = 1;
    static constexpr quint8 ObjAngleParam = 2;

    TKClass_KDChartAxisCircle* KDChartAxisCircle() const;
    TKClass_AngleParam* AngleParam() const;

    // The rim (Contour) and the spokes (MainDivisions) of the template of the chart parameters
    // that hold the chart; into a "ChartTemplate" group of the parent group when one is given.
    void DrawCircleTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ParentGroup, const TKClass_GraphicBasic& Basic,
                            const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                            const TWO_System& PageWorld);
    // Value circles with their labels and the spokes ("ChartTemplate"), then the series' points,
    // labels and connections ("ChartSeries").
    void IntDrawCircleChart(TKolvexDC* DC, TKClass_GrfExpGroup* ParentGroup, const QList<TKDCircleChartSerie>& Series,
                            const TKClass_GraphicBasic& Basic, const TKL_DrawOptions& DrawOptions,
                            const TWO_System& ChartWorld, const TWO_System& PageWorld);
    // The spoke end points: (1, 0) turned counter-clockwise by i × 360 / SegmentCount degrees.
    void CalcSegmentPoints();
    TKClass_WorldPoint3D* GetAngleSemgentPoint(qsizetype Index) const;
    TKClass_WorldPoints3D* SegmentPoints() const { return FSegmentPoints.get(); }
    // K / (AnzahlHaupt + 1) of the axis parameters.
    double GetCircleRadius(qint32 K) const;
    // Empties the list, then adds the data types of the axis and of the angle formula.
    void GetUsedDatTypes(TStringList& List) const;
    // The template of the chart parameters that hold the chart; none outside them.
    TKClass_KDChartTemplate* ChartTemplate() const;

    // Message 3976 "Circle diagramm".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 433; }

protected:
    TKClass_KDChartCircle() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    // 8637.
    void InitHelpClassID() override;

private:
    TKOwned<TKClass_WorldPoints3D> FSegmentPoints;
};
