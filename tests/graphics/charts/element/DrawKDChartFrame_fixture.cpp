/*
 * Records what a chart paints as figures in device pixels, and builds the frame and chart element
 * that tests paint. The paint engine keeps the last transform and brush it was told of; the draw
 * calls map their geometry with that transform and store it through one shared append step, so a
 * figure can be read later without the painter. The fixture builds from the outside in: the frame
 * in the document, the element in the frame, then the chart type and rectangle. Series and point
 * records are added on top by the helper methods.
 */
#include "tests/graphics/charts/element/DrawKDChartFrame_fixture.h"

#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "lab/TK_GrainConfiguration.h"
#include "queries/object/QueriesObjectStart.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtGui/QPainterPath>


using namespace Qt::StringLiterals;

// ---- TKChartPaintRecorder ----

void TKChartPaintRecorder::TEngine::updateState(const QPaintEngineState& State)
{
    // Only the parts flagged as dirty are copied, so a transform or brush stays in force for later
    // draw calls until the next flagged change.
    if (State.state() & QPaintEngine::DirtyTransform)
        FTransform = State.transform();
    if (State.state() & QPaintEngine::DirtyBrush)
        FBrush = State.brush();
}

// The returned reference points into the list and may go stale at the next append, so callers fill
// in their points at once.
TKChartPaintRecorder::TFigure& TKChartPaintRecorder::TEngine::Add(TKind Kind, const QRectF& Box)
{
    TFigure figure;
    figure.Kind = Kind;
    figure.Box = Box;
    // A QBrush without a style still returns a colour (black by default), so the style decides
    // whether the figure counts as filled.
    figure.Brush = FBrush.style() == Qt::NoBrush ? QColor() : FBrush.color();
    Figures.append(figure);
    return Figures.last();
}

void TKChartPaintRecorder::TEngine::drawPath(const QPainterPath& Path)
{
    const QPainterPath path = FTransform.map(Path);
    TFigure& figure = Add(pk_Path, path.boundingRect());
    if (path.elementCount() > 0)
        figure.First = path.elementAt(0);
    // Control points are elements too: in a path that starts with a curve, element 1 is the
    // curve's first control point, not a point on the curve.
    if (path.elementCount() > 1)
        figure.Second = path.elementAt(1);
    // The last point before the path closes back to its start.
    for (int i = path.elementCount() - 1; i >= 0; --i) {
        const QPointF point = path.elementAt(i);
        // For (0,0) (10,0) (10,5) (0,0) the closing point equals First and is passed over, so Last
        // is (10,5). If all points coincide, index 0 ends the search with the start itself.
        if (i == 0 || point != figure.First) {
            figure.Last = point;
            break;
        }
    }
}

void TKChartPaintRecorder::TEngine::drawRects(const QRectF* Rects, int Count)
{
    // Under a rotation mapRect gives the upright rectangle around the turned one.
    for (int i = 0; i < Count; ++i)
        Add(pk_Rect, FTransform.mapRect(Rects[i]));
}

void TKChartPaintRecorder::TEngine::drawRects(const QRect* Rects, int Count)
{
    for (int i = 0; i < Count; ++i)
        Add(pk_Rect, FTransform.mapRect(QRectF(Rects[i])));
}

void TKChartPaintRecorder::TEngine::drawPolygon(const QPointF* Points, int Count, PolygonDrawMode)
{
    QPolygonF polygon;
    for (int i = 0; i < Count; ++i)
        polygon << FTransform.map(Points[i]);
    TFigure& figure = Add(pk_Polygon, polygon.boundingRect());
    // Unlike in drawPath, Last is simply the final vertex, even if it repeats the first.
    if (Count > 0)
        figure.First = polygon.first();
    if (Count > 1)
        figure.Second = polygon.at(1);
    if (Count > 0)
        figure.Last = polygon.last();
}

void TKChartPaintRecorder::TEngine::drawPolygon(const QPoint* Points, int Count, PolygonDrawMode Mode)
{
    QList<QPointF> points;
    for (int i = 0; i < Count; ++i)
        points << QPointF(Points[i]);
    // The integer points go through the floating-point overload, so mapping and recording happen
    // once, there.
    drawPolygon(points.constData(), Count, Mode);
}

void TKChartPaintRecorder::TEngine::drawLines(const QLineF* Lines, int Count)
{
    for (int i = 0; i < Count; ++i) {
        const QLineF line = FTransform.map(Lines[i]);
        // A line drawn leftwards or upwards would give a negative size: (10,5) to (2,8) becomes a
        // box at (2,5) of 8 by 3. First and Last keep the drawn direction.
        TFigure& figure = Add(pk_Line, QRectF(line.p1(), line.p2()).normalized());
        figure.First = line.p1();
        figure.Last = line.p2();
    }
}

void TKChartPaintRecorder::TEngine::drawLines(const QLine* Lines, int Count)
{
    for (int i = 0; i < Count; ++i) {
        const QLineF line(Lines[i]);
        drawLines(&line, 1);
    }
}

void TKChartPaintRecorder::TEngine::drawEllipse(const QRectF& Rect)
{
    Add(pk_Ellipse, FTransform.mapRect(Rect));
}

void TKChartPaintRecorder::TEngine::drawTextItem(const QPointF& P, const QTextItem&)
{
    // A default QSizeF is -1 by -1, so only the box's top-left has a meaning: the mapped baseline
    // origin of the text.
    Add(pk_Text, QRectF(FTransform.map(P), QSizeF()));
}

// ---- DrawKDChartFrameFixture ----

void DrawKDChartFrameFixture::RegisterClasses()
{
    GraphicGroupFixture::RegisterClasses();
    RegisterGraphicsChartsClasses();
    // The pre-selections and table selections of the data sources and the curve areas of every
    // chart series.
    RegisterQueriesObjectClasses();
    RegisterGrainConfigurationClasses();
}

void DrawKDChartFrameFixture::SetUp()
{
    GraphicGroupFixture::SetUp();
    Frame = AddFrame(*Document->Objects(), KLOT_SObjectFrame, 0, 0, 3000, 3000);
    Element = ObjectAs<TKClass_DrawKDChart>(Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawKDChart>()));
    // A failed assertion leaves SetUp here, before MakeChart would follow the null pointer.
    ASSERT_NE(Element, nullptr);
    MakeChart(kdtXY);
}

void DrawKDChartFrameFixture::TearDown()
{
    Element = nullptr;
    Frame = nullptr;
    GraphicGroupFixture::TearDown();
}

// Can be called again within a test to change type or place. SetExtention runs last, once position
// and size are set; the defaults span x 200 to 1200 and y 300 to 1100.
void DrawKDChartFrameFixture::MakeChart(TCTO_DiagrammTyp Type, qint32 X, qint32 Y, qint32 Width, qint32 Height)
{
    Chart()->SetChartType(Type);
    TKClass_GraphicBasic* basic = Element->Basic();
    basic->SetLayer(1);
    basic->SetXPos(X);
    basic->SetYPos(Y);
    basic->SetXWide(Width);
    basic->SetYWide(Height);
    Element->SetExtention();
}

TKClass_KDChartSerie* DrawKDChartFrameFixture::AddSerie()
{
    return Params()->DrawSeries()->Series()->AddSerie();
}

TKClass_KDTimeLineSerie* DrawKDChartFrameFixture::AddTimeLineSerie(quint8 SerieType)
{
    TKClass_KDTimeLineSeries* series = Params()->TimeLineDrawSeries()->Series();
    auto* serie = ObjectAs<TKClass_KDTimeLineSerie>(series->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>()));
    // The number is cast as it is, so the caller has to pass a value of the enumeration.
    serie->SetSerieType(TKDTimeLineSerieType(SerieType));
    return serie;
}

void DrawKDChartFrameFixture::SetPoints(TKClass_Table& Pictures,
                                        std::initializer_list<std::initializer_list<const char*>> Rows)
{
    // Records are appended, so a second call adds to the first. Rows may differ in length: a row
    // of one text sets column 0 and leaves the others alone.
    for (const auto& row : Rows) {
        TKClass_Record* record = Pictures.AppendRecord();
        qint32 column = 0;
        for (const char* value : row)
            record->SetValue(column++, QString::fromUtf8(value));
    }
}
