#pragma once

#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/primitives/ExportLines_fixture.h"
#include "tests/support/TestPaintDevice.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QPaintEngine>

#include <initializer_list>
#include <utility>

class TKClass_GrfExpGroup;
class TKClass_KDChartSerie;
class TKClass_KDTimeLineSerie;

// A device of 96 dpi that keeps the figures painted on it in device pixels: for every path (pie
// slices, arcs, strokes) its first, second and last point and its box, for every rectangle and
// polygon its box, each with the brush colour (invalid without a brush).
class TKChartPaintRecorder : public TKTestPaintDevice {
public:
    enum TKind { pk_Path, pk_Rect, pk_Polygon, pk_Line, pk_Ellipse, pk_Text };
    struct TFigure {
        TKind Kind = pk_Path;
        QRectF Box;
        QPointF First;
        QPointF Second;
        QPointF Last;
        QColor Brush;
    };

    TKChartPaintRecorder(int Width, int Height)
        : TKTestPaintDevice(Width, Height)
    {
    }
    QPaintEngine* paintEngine() const override { return &FEngine; }
    const QList<TFigure>& Figures() const { return FEngine.Figures; }
    void Clear() { FEngine.Figures.clear(); }

private:
    class TEngine : public QPaintEngine {
    public:
        TEngine()
            : QPaintEngine(QPaintEngine::AllFeatures)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& State) override;
        void drawPath(const QPainterPath& Path) override;
        void drawRects(const QRectF* Rects, int Count) override;
        void drawRects(const QRect* Rects, int Count) override;
        void drawPolygon(const QPointF* Points, int Count, PolygonDrawMode Mode) override;
        void drawPolygon(const QPoint* Points, int Count, PolygonDrawMode Mode) override;
        void drawLines(const QLineF* Lines, int Count) override;
        void drawLines(const QLine* Lines, int Count) override;
        void drawEllipse(const QRectF& Rect) override;
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& P, const QTextItem& Item) override;
        Type type() const override { return QPaintEngine::User; }
        QList<TFigure> Figures;

    private:
        TFigure& Add(TKind Kind, const QRectF& Box);
        QTransform FTransform;
        QBrush FBrush;
    };
    mutable TEngine FEngine;
};

// The group fixture with the chart classes and a frame at (0, 0) of 3000 × 3000 on the fixture's
// document that holds a chart element: the element's frame object and database are the frame's.
class DrawKDChartFrameFixture : public GraphicGroupFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    // The chart element's chart now has the type; the element placed at the rectangle.
    void MakeChart(TCTO_DiagrammTyp Type, qint32 X = 200, qint32 Y = 300, qint32 Width = 1000, qint32 Height = 800);
    TKClass_KDChartParams* Params() const { return Element->KDChartParams(); }
    TKClass_KDChart* Chart() const { return Element->KDChart(); }
    // A new chart series, a new time-line series of the type.
    TKClass_KDChartSerie* AddSerie();
    TKClass_KDTimeLineSerie* AddTimeLineSerie(quint8 SerieType);
    // A point record per row (the row's texts in columns 0, 1, 2 ...).
    static void SetPoints(TKClass_Table& Pictures, std::initializer_list<std::initializer_list<const char*>> Rows);

    TKClass_TestFrame* Frame = nullptr;
    TKClass_DrawKDChart* Element = nullptr;
};
