// STORED FORMAT: circle charts. A change needs a round-trip test.
#include "graphics/charts/model/TK_KDChartCircle.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/FloatText.h"
#include "core/util/GeometryUtils.h"
#include "core/util/MacroTexts.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_KDChartLineConnection.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyCurve.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SegmentDef.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <cmath>

namespace TK_KDChartCircle_impl {
namespace {

// Draws a circle chart and holds the stored axis and angle it is scaled by. DrawCircleTemplate
// draws the rim and recalculates the segment points from the angle's segment count;
// IntDrawCircleChart draws value circles, labels, spokes and series, and takes the spokes from the
// same FSegmentPoints without recalculating them. Both work in a unit circle about the origin,
// which the chart world turns into device units, and both take their lines from the template of
// the surrounding chart parameters. Output goes into named export groups when a parent group is
// given.
constexpr quint16 kMsgRadius = 1246;
constexpr quint16 kMsgCircleDiagram = 3976;
constexpr qint32 kHelpCircleChart = 8637;
// The template is child 3 of the chart parameters.
constexpr quint8 kChartParamsTemplate = 3;
// Text alignment codes: right edge above, left edge above, centred above.
constexpr quint16 kAlignRightAbove = 10;
constexpr quint16 kAlignLeftAbove = 8;
constexpr quint16 kAlignCentreAbove = 14;
// Distance of a point label from its symbol.
constexpr qint32 kLabelOffset = 5;

// A half goes to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
// The value has to fit into a qint32.
qint32 roundToInt(double value)
{
    return qint32(std::nearbyint(value));
}

// The named sub-group of the parent group; none without a parent group.
TKClass_GrfExpGroup* subGroup(TKClass_GrfExpGroup* parent, qint32 layer, const QString& name)
{
    // The null is passed on by the callers, and IntDrawCircleChart tests it to choose between
    // exporting a connection line and painting it on the device context.
    if (!parent)
        return nullptr;
    // Each call adds a new group, so the two drawing methods produce separate groups that are both
    // named ChartTemplate.
    TKClass_GrfExpGroup* group = parent->AddGroup();
    group->SetBaseInfo(0, 0, 0, 0, quint8(layer), name);
    return group;
}

// The device point of a chart point.
struct TDevicePoint {
    qint32 X = 0;
    qint32 Y = 0;
};

TDevicePoint devicePoint(const TWO_System& world, double x, double y)
{
    return {world.ConWX(x), world.ConWY(y)};
}

// Writes a text with the alignment at a device point.
class TLabelWriter {
public:
    TLabelWriter(TK_Kolvex* owner, qint32 layer, const TKClass_Font* font)
        : FText(TK_Kolvex::CreateRoot<TKClass_DrawText>())
    {
        // Layer and font are fixed here once and the element is then reused for one text after
        // another; another font needs another writer.
        FText->PrepareSimpleText(owner, quint8(layer), font);
    }
    void Write(TKolvexDC* dc, TKClass_GrfExpGroup* group, const TWO_System& pageWorld,
               const TKL_DrawOptions& options, quint16 align, qint32 x, qint32 y, const QString& text)
    {
        FText->AlignedTextOut(dc, group, pageWorld, options, align, false, x, y, text, false);
    }

private:
    TKOwned<TKClass_DrawText> FText;
};

} // namespace
} // namespace TK_KDChartCircle_impl

// ---- TKClass_KDChartAxisCircle ----

void TKClass_KDChartAxisCircle::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KDChartParameter>(), ObjChartParameter);
    // The chart defaults are applied only when InitKolvexClass returns true; applying them
    // unconditionally would put them over settings the axis already holds.
    if (InitKolvexClass(ClassOf<TKClass_ValueAxisParams>(), ObjAxisParams, 1))
        AxisParams()->PrepareForCharts();
}

TKClass_KDChartParameter* TKClass_KDChartAxisCircle::ChartParameter() const
{
    return GetObjectAs<TKClass_KDChartParameter>(ObjChartParameter);
}

TKClass_ValueAxisParams* TKClass_KDChartAxisCircle::AxisParams() const
{
    return GetObjectAs<TKClass_ValueAxisParams>(ObjAxisParams);
}

QString TKClass_KDChartAxisCircle::UserClassName() const
{
    return MessageText(TK_KDChartCircle_impl::kMsgRadius);
}

TK_Kolvex* TKClass_KDChartAxisCircle::GetFrameInfoHandler()
{
    if (TK_Kolvex* element = GetParentGraphicElementar())
        return element;
    return TK_Kolvex::GetFrameInfoHandler();
}

// ---- TKClass_KDChartCircle ----

void TKClass_KDChartCircle::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KDChartAxisCircle>(), ObjKDChartAxisCircle, 1);
    InitKolvexClass(ClassOf<TKClass_AngleParam>(), ObjAngleParam, 2);
}

void TKClass_KDChartCircle::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // CalcSegmentPoints and both drawing methods use this list without a null test, so it has to
    // exist before any of them runs.
    FSegmentPoints = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>();
}

void TKClass_KDChartCircle::FreeRuntimeFields()
{
    // Released before the base class frees its fields, the reverse of the order in
    // InitRuntimeFields.
    FSegmentPoints.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_KDChartCircle::InitHelpClassID()
{
    FHelpClassID = TK_KDChartCircle_impl::kHelpCircleChart;
}

TKClass_KDChartAxisCircle* TKClass_KDChartCircle::KDChartAxisCircle() const
{
    return GetObjectAs<TKClass_KDChartAxisCircle>(ObjKDChartAxisCircle);
}

TKClass_AngleParam* TKClass_KDChartCircle::AngleParam() const
{
    return GetObjectAs<TKClass_AngleParam>(ObjAngleParam);
}

TKClass_KDChartTemplate* TKClass_KDChartCircle::ChartTemplate() const
{
    // The template belongs to the chart parameters, not to the circle chart, so it is looked up
    // through the parent on each call. The drawing methods return without output when this gives
    // null.
    const TK_Kolvex* params = GetParentClass(KDChartParamsClassID);
    return params ? params->GetObjectAs<TKClass_KDChartTemplate>(TK_KDChartCircle_impl::kChartParamsTemplate) : nullptr;
}

// Empties the list first, so repeated calls do not pile up points. The result is a snapshot: after
// a change of the segment count it has to be called again before the points are used.
void TKClass_KDChartCircle::CalcSegmentPoints()
{
    FSegmentPoints->FreeAll();
    const TKClass_AngleParam* angle = AngleParam();
    const TKClass_SegmentDef* segments = angle ? angle->GetSegmentDef() : nullptr;
    const TKClass_SimpleSegmentDef* simple = segments ? segments->GetSimpleSegmentDef() : nullptr;
    // A missing angle, segment definition or simple definition counts as zero segments; the loop
    // body, and with it the division by n, is then not reached.
    const qint32 n = simple ? simple->SegmentCount() : 0;
    for (qint32 i = 0; i < n; ++i) {
        double x = 0.0;
        double y = 0.0;
        // With 8 segments, i = 3 gives 3 × 360 / 8 = 135 degrees and a point near (-0.707, 0.707).
        // The factor 360.0 makes this a floating-point division, so 7 segments are spaced evenly
        // too.
        RotatePoint(x, y, 1, 0, 0, 0, i * 360.0 / n);
        FSegmentPoints->AddPoint(x, y, 0);
    }
}

TKClass_WorldPoint3D* TKClass_KDChartCircle::GetAngleSemgentPoint(qsizetype Index) const
{
    // Reads the points of the last CalcSegmentPoints call and does not calculate any itself.
    return FSegmentPoints ? FSegmentPoints->Point(Index) : nullptr;
}

double TKClass_KDChartCircle::GetCircleRadius(qint32 K) const
{
    const TKClass_KDChartAxisCircle* axis = KDChartAxisCircle();
    const TKClass_ValueAxisParams* params = axis ? axis->AxisParams() : nullptr;
    // AnzahlHaupt circles split the radius into one ring more than their number. With 4 of them, K
    // = 2 gives 2 / 5 = 0.4 and K = 5 reaches the rim at 1. Without the cast the integer division
    // would give 0 for each K below 5.
    return params ? double(K) / (params->AnzahlHaupt() + 1) : 0.0;
}

void TKClass_KDChartCircle::GetUsedDatTypes(TStringList& List) const
{
    // Entries the caller had in the list are lost. Both formulas then add to the same list, and a
    // missing axis or angle adds nothing.
    List.Clear();
    if (const TKClass_KDChartAxisCircle* axis = KDChartAxisCircle(); axis && axis->ChartParameter())
        GetMacroPrefixes(axis->ChartParameter()->Formula(), List);
    if (const TKClass_AngleParam* angle = AngleParam())
        GetMacroPrefixes(angle->Formula(), List);
}

void TKClass_KDChartCircle::DrawCircleTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ParentGroup,
                                               const TKClass_GraphicBasic& Basic, const TKL_DrawOptions& DrawOptions,
                                               const TWO_System& ChartWorld, const TWO_System& PageWorld)
{
    using namespace TK_KDChartCircle_impl;
    Q_UNUSED(DrawOptions);
    const TKClass_KDChartTemplate* chartTemplate = ChartTemplate();
    if (!chartTemplate)
        return;
    const qint32 layer = Basic.Layer();
    TKClass_GrfExpGroup* group = subGroup(ParentGroup, layer, QStringLiteral("ChartTemplate"));
    const TDevicePoint centre = devicePoint(ChartWorld, 0, 0);
    // ConWS(1) is the unit radius in device units, the distance from the centre at which the
    // segment points lie as well.
    if (const TKClass_Line* contour = chartTemplate->Contour())
        contour->DrawCircle(DC, group, PageWorld, layer, centre.X, centre.Y, ChartWorld.ConWS(1), false);
    // Has to come before the spokes, which end at these points. It also runs when the template has
    // no MainDivisions line, so later readers of the segment points get current ones.
    CalcSegmentPoints();
    if (const TKClass_Line* spokes = chartTemplate->MainDivisions()) {
        for (qsizetype i = 0; i < FSegmentPoints->Count(); ++i) {
            const TKClass_WorldPoint3D* point = FSegmentPoints->Point(i);
            const TDevicePoint end = devicePoint(ChartWorld, point->X(), point->Y());
            spokes->DrawWorld(DC, group, PageWorld, layer, centre.X, centre.Y, end.X, end.Y);
        }
    }
}

// The steps follow the painting order: what comes later covers what came before, so the series end
// up on top. Without a template or axis parameters it returns before any group is added.
void TKClass_KDChartCircle::IntDrawCircleChart(TKolvexDC* DC, TKClass_GrfExpGroup* ParentGroup,
                                               const QList<TKDCircleChartSerie>& Series,
                                               const TKClass_GraphicBasic& Basic, const TKL_DrawOptions& DrawOptions,
                                               const TWO_System& ChartWorld, const TWO_System& PageWorld)
{
    using namespace TK_KDChartCircle_impl;
    const TKClass_KDChartTemplate* chartTemplate = ChartTemplate();
    TKClass_KDChartAxisCircle* axisCircle = KDChartAxisCircle();
    TKClass_ValueAxisParams* axis = axisCircle ? axisCircle->AxisParams() : nullptr;
    if (!chartTemplate || !axis)
        return;
    const qint32 layer = Basic.Layer();
    TKClass_GrfExpGroup* templateGroup = subGroup(ParentGroup, layer, QStringLiteral("ChartTemplate"));
    const TDevicePoint centre = devicePoint(ChartWorld, 0, 0);
    const qint32 radius = ChartWorld.ConWS(1);

    // 1. to 3. The labels' text element; the drawing values of the axis (before the end and start
    // labels, which show them).
    const TKClass_TextDrawOption* labels = chartTemplate->Labels();
    const TKClass_Font* labelFont = labels ? labels->Font() : nullptr;
    // Option, switch and font are needed together. If one is missing, writeLabel does nothing,
    // while the circles are still drawn.
    const bool drawLabels = labels && labels->DoDraw() && labelFont;
    TLabelWriter labelWriter(this, layer, labelFont);
    double labelX = 0.0;
    quint16 labelAlign = kAlignCentreAbove;
    // Left-aligned labels move to the left side of the circle with their right edge at x = -1, so
    // the text runs outwards; right-aligned ones mirror this at x = 1. Otherwise they stand
    // centred over the vertical axis.
    if (labelFont && labelFont->TextAlignLeft()) {
        labelX = -1.0;
        labelAlign = kAlignRightAbove;
    } else if (labelFont && labelFont->TextAlignRight()) {
        labelX = 1.0;
        labelAlign = kAlignLeftAbove;
    }
    // The height is a chart world coordinate and places the label; the value is only printed, with
    // the axis' number of decimals and "." as the decimal sign.
    const auto writeLabel = [&](double height, double value) {
        if (!drawLabels)
            return;
        const TDevicePoint at = devicePoint(ChartWorld, labelX, height);
        labelWriter.Write(DC, templateGroup, PageWorld, DrawOptions, labelAlign, at.X, at.Y,
                          FloatToTextFixed(value, axis->Decimals(), u'.'));
    };
    // The range below and the value conversions for the circles build on the axis values too, so
    // nothing that depends on them may move above this call.
    axis->CalculateDrawing();
    // The rim stands for the end value and the centre for the start value. The circles in between
    // are labelled at -r, on the same line from the centre to the rim.
    writeLabel(-1.0, axis->EndValue);
    writeLabel(0.0, axis->StartValue);
    const double range = axis->EndValue - axis->StartValue;

    // 4. Value circles, the outermost first.
    const TKClass_Line* helpDivisions = chartTemplate->HelpDivisions();
    // Circle and label are independent: without a HelpDivisions line the value is still written at
    // its radius.
    const auto drawValueCircle = [&](double r, double value) {
        if (helpDivisions)
            helpDivisions->DrawCircle(DC, templateGroup, PageWorld, layer, centre.X, centre.Y, ChartWorld.ConWS(r), false);
        writeLabel(-r, value);
    };
    const qint32 mainCount = axis->AnzahlHaupt();
    // A fixed number of circles takes precedence over the step; a count of 0 falls through to the
    // step.
    if (axis->UseAnzahlHaupt() && mainCount != 0) {
        for (qint32 p = mainCount; p >= 1; --p) {
            // With mainCount = 4 the radii are 0.8, 0.6, 0.4 and 0.2, the same division as in
            // GetCircleRadius. Here the radius is given and the value to print is derived from it;
            // the step branch goes the other way round.
            const double r = double(p) / (mainCount + 1);
            drawValueCircle(r, axis->ReNormiereEinzelWert(r));
        }
    } else if (axis->Step() > 0 && std::isfinite(range / axis->Step())) {
        // A step of 0 or below gives no circles.
        const qint64 c = qint64(std::trunc(range / axis->Step()));
        // From 0 to 100 with a step of 25, c is 4 and the circles are 75, 50 and 25; the rim and
        // the centre already carry 100 and 0. An end value below the start value makes c negative
        // or zero, and no circle is drawn.
        for (qint64 p = c - 1; p >= 1; --p) {
            // Multiplied out from the start value each time, so rounding errors of a step such as
            // 0.1 do not add up from circle to circle.
            const double value = axis->StartValue + axis->Step() * double(p);
            drawValueCircle(axis->NormiereEinzelWert(value), value);
        }
    }

    // 5. The spokes over the circles.
    if (const TKClass_Line* spokes = chartTemplate->MainDivisions()) {
        // Uses the points as the last CalcSegmentPoints call left them. If none has run, the list
        // is empty and no spokes appear.
        for (qsizetype i = 0; i < FSegmentPoints->Count(); ++i) {
            const TKClass_WorldPoint3D* point = FSegmentPoints->Point(i);
            const TDevicePoint end = devicePoint(ChartWorld, point->X(), point->Y());
            spokes->DrawWorld(DC, templateGroup, PageWorld, layer, centre.X, centre.Y, end.X, end.Y);
        }
    }

    // 6. The series.
    if (Series.isEmpty())
        return;
    TKClass_GrfExpGroup* seriesGroup = subGroup(ParentGroup, layer, QStringLiteral("ChartSeries"));
    for (const TKDCircleChartSerie& serie : Series) {
        if (!serie.Pictures)
            continue;
        // One polyline per series, in device units, so no connection runs from one series into the
        // next.
        TKOwned<TKClass_PolyPoints> polyline = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
        // The symbol is drawn unscaled by its rotation, without touching the stored one.
        TKOwned<TK_Kolvex> symbolCopy = serie.Symbol && serie.Symbol->Symbol() ? serie.Symbol->Symbol()->CreateCopy() : nullptr;
        auto* symbol = ObjectAs<TKClass_GraphicSymbol>(symbolCopy.get());
        if (symbol && symbol->SymbolDefs())
            symbol->SymbolDefs()->SetScaleRotatedSymbol(false);
        const qint32 xWide = serie.Symbol ? serie.Symbol->XWide() : 0;
        const qint32 yWide = serie.Symbol ? serie.Symbol->YWide() : 0;
        const TKClass_KDChartPointLabel* pointLabel = serie.PointLabel;
        const bool drawPointLabels = pointLabel && pointLabel->DrawLabel();
        TLabelWriter pointWriter(this, layer, pointLabel ? pointLabel->Font() : nullptr);
        const TKClass_KDChartLineConnection* connection = serie.LineConnection;
        const bool connect = connection && connection->DrawConnection();
        for (qsizetype i = 0; i < serie.Pictures->GetRecordCount(); ++i) {
            const TKClass_Record* record = serie.Pictures->GetRecord(i);
            const double x = record->GetValueReal(0);
            // Such a point gets no symbol or label and does not enter the polyline. The connection
            // is not interrupted there: it joins the points before and after it.
            if (x < -1.0 || x > 1.0)
                continue;
            const double y = record->GetValueReal(1);
            const qint32 X = roundToInt(centre.X - x * radius);
            const qint32 Y = roundToInt(centre.Y - radius * y);
            // The symbol is centred on the point; halving is an integer division, so a width of 7
            // starts 3 units to the left.
            if (symbol)
                symbol->DrawSymbolToWorld(DC, seriesGroup, PageWorld, layer, X - xWide / 2, Y - yWide / 2, xWide, yWide);
            const QString text = record->GetValue(2);
            if (drawPointLabels && !text.isEmpty()) {
                // For a point at (100, 200) with a symbol 10 wide and 10 high this gives (110,
                // 190), just off the symbol's upper right corner.
                const qint32 lx = X + xWide / 2 + kLabelOffset;
                const qint32 ly = Y - yWide / 2 - kLabelOffset;
                const TKClass_TickLine* tick = pointLabel->TickLine();
                // The length shifts the text even when the tick has no line. With a length of 8,
                // the tick in the example runs from (110, 190) to (118, 182) and the text starts
                // at its end.
                const qint32 t = tick ? tick->TickLength() : 0;
                if (tick && tick->Line())
                    tick->Line()->DrawWorld(DC, seriesGroup, PageWorld, layer, lx, ly, lx + t, ly - t);
                pointWriter.Write(DC, seriesGroup, PageWorld, DrawOptions, kAlignLeftAbove, lx + t, ly - t, text);
            }
            if (connect)
                polyline->AddSimplePoint(X, Y, false);
        }
        const TKClass_Line* line = connection ? connection->Line() : nullptr;
        // A connection needs at least two points left over from the range test and a line whose
        // style is not 0.
        if (!connect || !line || polyline->Count() < 2 || line->Style() == 0)
            continue;
        const TKClass_PolyCurve* curve = connection->PolyCurve();
        if (seriesGroup) {
            seriesGroup->AddPolyline(*line, layer, *polyline, false);
        } else if (DC) {
            // The pen selected before is kept and put back after drawing, so later output on the
            // same device context does not inherit the connection's pen.
            const QPen previous = DC->SelectPen(line->CreatePen(PageWorld));
            polyline->DrawExt(*DC, PageWorld, curve ? curve->PolyCurveType() : tkpdt_linear, false,
                              curve ? curve->SplineQuality() : 0);
            DC->SelectPen(previous);
        }
    }
}

QString TKClass_KDChartCircle::UserClassName() const
{
    return MessageText(TK_KDChartCircle_impl::kMsgCircleDiagram);
}
