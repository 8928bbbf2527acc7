// The user design of the chart element: the design axes and the conversion of design points
// between axis values and fractions of the plot area, the areas (clipped to the plot area on
// request), the band of the grain-size curve areas, the texts and the symbols.
#include "graphics/charts/element/TK_DrawKDChart.h"

#include "core/util/FloatText.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/TK_UserText.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "graphics/charts/model/TK_KDChartGrain.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_PolyCurve.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_UserPolyLine.h"
#include "graphics/primitives/World.h"
#include "lab/TK_GrainConfiguration.h"

#include <algorithm>
#include <cmath>

namespace TK_DrawKDChart_Design_impl {
namespace {

// Passes a missing axis on as null, so the design axis getters can hand over an axis that a chart
// does not have without testing it themselves.
TKClass_ValueAxisParams* axisParams(const TKClass_KDChartAxis* Axis)
{
    return Axis ? Axis->AxisParams() : nullptr;
}

// A fraction of the plot area, the standard tolerance included.
bool insidePlotArea(double Value)
{
    // Both edges count as inside, and the tolerant comparison keeps a value that rounding in the
    // axis conversion has pushed a hair below 0 or above 1. Without it a point set exactly on the
    // axis end could vanish.
    return (Value >= 0 || SameRealValue(Value, 0)) && (Value <= 1 || SameRealValue(Value, 1));
}

// The free-standing polyline the design areas are drawn through: its knots are device points of
// the chart world, its own curve stays straight (the knots already hold the expanded curve).
class TDesignPolygon {
public:
    // One polygon serves many areas in turn: layer and straight curve are fixed here once, while
    // outline, fill and knots are replaced by each Draw.
    explicit TDesignPolygon(quint8 Layer)
        : FPolygon(TK_Kolvex::CreateRoot<TKClass_DrawPolyLine>())
    {
        FPolygon->Basic()->SetLayer(Layer);
        FPolygon->PolyCurve()->SetPolyCurveType(tkpdt_linear);
    }

    // The fractions of the points as device points of the chart world, the curve expanded;
    // then drawn, or with Clip every part that lies in the plot area.
    void Draw(const TKClass_PolyPoints& Points, const TKClass_SignOutLine* SignOutLine, const TKClass_PolyCurve* Curve,
              bool Clip, TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
              const TWO_System& ChartWorld, const TWO_System& PageWorld)
    {
        if (SignOutLine)
            FPolygon->SignOutLine()->AssignClass(SignOutLine);
        TKClass_PolyPoints* knots = FPolygon->PolyPoints();
        knots->FreeAll();
        // RX and RY hold the fractions of the plot area; the chart world turns them into device
        // points, and the Unstetig flag travels along because the curve expansion below works on
        // these knots.
        for (qsizetype i = 0; i < Points.Count(); ++i)
            if (const TKClass_PolyPoint* point = Points.PointAt(i))
                knots->AddSimplePoint(ChartWorld.ConWX(point->RX()), ChartWorld.ConWY(point->RY()), point->Unstetig());
        // The curve is expanded after the conversion to device points and before the clipping, so
        // that the clip cuts the line as it is drawn and not the few knots it was defined by.
        FPolygon->CheckSplinePoints(Curve);
        const TKL_DrawFillOptions fill = KLDT_BackFill | KLDT_OutLine;
        if (!Clip) {
            FPolygon->SimpleSignOutLineOut(DC, ExportGroup, fill, DrawOptions, PageWorld);
            return;
        }
        // The root owns the clipped parts and frees them when Draw returns. Keeping them apart
        // from the knots allows the knots to be overwritten part by part below.
        const TKOwned<TK_Kolvex> parts = TK_Kolvex::CreateRoot<TK_Kolvex>();
        const TGIS_Extent plotArea = ChartWorld.ConWGisExt(0, 0, 1, 1);
        // The chart's y grows upward and the page's y downward, so the converted corners can come
        // out swapped. If y 0 lands at 2000 and y 1 at 500, the extent must still run from 500 to
        // 2000.
        const TGIS_Extent extent{std::min(plotArea.XMin, plotArea.XMax), std::min(plotArea.YMin, plotArea.YMax),
                                 std::max(plotArea.XMin, plotArea.XMax), std::max(plotArea.YMin, plotArea.YMax)};
        // No common area with the plot area means nothing to draw. An area can also fall into
        // several parts, for example a U shape whose base lies outside, and each is then filled
        // and outlined by itself.
        if (knots->GIS_Intersection(extent, FPolygon->IsClosed(), parts.get()) == 0)
            return;
        for (qsizetype p = 0; p < parts->Count(); ++p) {
            const auto* part = ObjectAs<TKClass_PolyPoints>(parts->CollectionItemClass(p));
            if (!part)
                continue;
            // The part replaces the knots of the same polyline, which keeps the fill and outline
            // assigned above. The curve is not expanded again, as the parts were cut from expanded
            // knots.
            knots->AssignClass(part);
            FPolygon->SimpleSignOutLineOut(DC, ExportGroup, fill, DrawOptions, PageWorld);
        }
    }

private:
    TKOwned<TKClass_DrawPolyLine> FPolygon;
};

} // namespace
} // namespace TK_DrawKDChart_Design_impl

// ---- Design axes ----

TKClass_ValueAxisParams* TKClass_DrawKDChart::GetDesignXAxisParams() const
{
    using namespace TK_DrawKDChart_Design_impl;
    // The chart is dereferenced only in the cases that have a design axis; other chart types end
    // in null, which the callers read as "no axis values here".
    const TKClass_KDChart* chart = KDChart();
    switch (ChartType()) {
    case kdtXY:
        return chart->XYChart() ? axisParams(chart->XYChart()->XAxis()) : nullptr;
    case kdtGrain:
        return chart->GrainChart() ? axisParams(chart->GrainChart()->XAxis()) : nullptr;
    default:
        return nullptr;
    }
}

TKClass_ValueAxisParams* TKClass_DrawKDChart::GetDesignYAxisParams() const
{
    using namespace TK_DrawKDChart_Design_impl;
    const TKClass_KDChart* chart = KDChart();
    switch (ChartType()) {
    case kdtXY:
        return chart->XYChart() ? axisParams(chart->XYChart()->YAxis()) : nullptr;
    // A time line offers its left y axis for the conversion, but GetDesignXAxisParams has no case
    // for it. It therefore has a y axis and no x axis for designs.
    case kdtTimeLine: {
        const TKClass_KDTimeLineChart* timeLine = chart->TimeLineChart();
        return timeLine && timeLine->LeftYAxis() ? timeLine->LeftYAxis()->AxisParams() : nullptr;
    }
    case kdtGrain:
        return chart->GrainChart() ? axisParams(chart->GrainChart()->YAxis()) : nullptr;
    default:
        return nullptr;
    }
}

bool TKClass_DrawKDChart::AllowAbsoluteDesigns() const
{
    // The x axis alone decides. A time line thus answers false despite its y axis, and design
    // elements flagged as absolute are then taken as fractions of the plot area in both
    // directions.
    return GetDesignXAxisParams() != nullptr;
}

double TKClass_DrawKDChart::GetDesignPolyPointNormX(double Value) const
{
    TKClass_ValueAxisParams* axis = GetDesignXAxisParams();
    // The 0 returned without an axis cannot be told from a real position at fraction 0, so ask
    // AllowAbsoluteDesigns first where the difference matters.
    return axis ? axis->NormiereEinzelWert(Value) : 0;
}

double TKClass_DrawKDChart::GetDesignPolyPointNormY(double Value) const
{
    TKClass_ValueAxisParams* axis = GetDesignYAxisParams();
    return axis ? axis->NormiereEinzelWert(Value) : 0;
}

double TKClass_DrawKDChart::GetDesignPolyPointX(double NormValue) const
{
    TKClass_ValueAxisParams* axis = GetDesignXAxisParams();
    // Reverse of GetDesignPolyPointNormX, with the same 0 when there is no x axis.
    return axis ? axis->ReNormiereEinzelWert(NormValue) : 0;
}

double TKClass_DrawKDChart::GetDesignPolyPointY(double NormValue) const
{
    TKClass_ValueAxisParams* axis = GetDesignYAxisParams();
    return axis ? axis->ReNormiereEinzelWert(NormValue) : 0;
}

void TKClass_DrawKDChart::NormierePolyPoints(TKClass_PolyPoints* PolyPoints) const
{
    // Converts the points in place, each direction by its own axis. A direction without an axis
    // keeps its values, so pass a copy if the stored points must survive.
    if (TKClass_ValueAxisParams* x = GetDesignXAxisParams())
        x->NormierePolyPointsX(PolyPoints);
    if (TKClass_ValueAxisParams* y = GetDesignYAxisParams())
        y->NormierePolyPointsY(PolyPoints);
}

void TKClass_DrawKDChart::ReNormierePolyPoints(TKClass_PolyPoints* PolyPoints) const
{
    // Undoes NormierePolyPoints in place, again leaving a direction without an axis untouched.
    if (TKClass_ValueAxisParams* x = GetDesignXAxisParams())
        x->ReNormierePolyPointsX(PolyPoints);
    if (TKClass_ValueAxisParams* y = GetDesignYAxisParams())
        y->ReNormierePolyPointsY(PolyPoints);
}

// Y comes before X in the inputs but NormX before NormY in the results; swapped arguments would
// compile unnoticed, as all are doubles.
bool TKClass_DrawKDChart::CheckUserElement(bool AbsoluteCoords, bool Clip, double Y, double X, double& NormX,
                                           double& NormY) const
{
    using namespace TK_DrawKDChart_Design_impl;
    if (AbsoluteCoords && AllowAbsoluteDesigns()) {
        NormX = GetDesignPolyPointNormX(X);
        NormY = GetDesignPolyPointNormY(Y);
    } else {
        NormX = X;
        NormY = Y;
    }
    // The results are set even when the answer is false. Only the anchor point is tested: at NormX
    // 1.2 the element is dropped with Clip and kept without, while a text anchored at 0.99 may
    // still run past the edge.
    return !Clip || (insidePlotArea(NormX) && insidePlotArea(NormY));
}

void TKClass_DrawKDChart::MakePolyLine(const TKClass_GrainConfCurveAreas& CurveAreas, TKClass_UserPolyLine& PolyLine) const
{
    TKClass_PolyPoints* points = PolyLine.PolyPoints();
    const TKClass_GrainConfAreas* areas = CurveAreas.GrainConfAreas();
    if (!points || !areas)
        return;
    // Old points go only once both the target points and the areas are known to exist, so an early
    // return leaves the polyline as it was.
    points->FreeAll();
    const qsizetype count = areas->Count();
    const auto add = [&](qsizetype Index, bool Upper) {
        const TKClass_GrainConfArea* area = areas->Area(Index);
        if (!area)
            return;
        const double value = Upper ? area->ToA() : area->FromA();
        // The flag is set at both ends of each pass and wherever the value is 0. With three areas,
        // index 0 and 2 are flagged going out and coming back, which marks the four corners of the
        // band.
        const bool unstetig = Index == 0 || Index == count - 1 || value == 0;
        // The device coordinates stay 0 because TDesignPolygon::Draw reads only the fractions and
        // computes the device points itself.
        points->AddPoint(0, 0, GetDesignPolyPointNormX(area->Diameter()), GetDesignPolyPointNormY(value), unstetig);
    };
    // Out along the ToA values and back along the FromA values, so the points run round the band
    // without crossing. Three areas give six points: ToA of 0, 1, 2, then FromA of 2, 1, 0.
    for (qsizetype i = 0; i < count; ++i)
        add(i, true);
    for (qsizetype i = count - 1; i >= 0; --i)
        add(i, false);
    if (PolyLine.PolyCurve() && CurveAreas.PolyCurve())
        PolyLine.PolyCurve()->AssignClass(CurveAreas.PolyCurve());
}

// ---- Drawing ----

void TKClass_DrawKDChart::DrawChartDesignPolys(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                               const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                               const TWO_System& PageWorld)
{
    using namespace TK_DrawKDChart_Design_impl;
    const TKClass_KDChartParams* params = KDChartParams();
    const TKClass_KDChartDesign* design = params ? params->ChartDesign() : nullptr;
    const TKClass_GraphicBasic* basic = Basic();
    if (!design || !basic)
        return;
    TDesignPolygon polygon(basic->Layer());
    // Switched-off polygons become a null list instead of an early return, since the grain-size
    // bands below are drawn regardless of DrawPolys.
    const TKClass_UserPolyLines* polys = design->DrawPolys() ? design->UserPolyLines() : nullptr;
    const bool absolute = AllowAbsoluteDesigns();
    for (qsizetype i = 0; polys && i < polys->Count(); ++i) {
        const TKClass_UserPolyLine* poly = polys->Item(i);
        if (!poly || !poly->PolyPoints())
            continue;
        // The stored points stay as they are: a copy is normalised.
        const TKOwned<TKClass_PolyPoints> points = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
        points->AssignClass(poly->PolyPoints());
        // Points that are not absolute, or that belong to a chart without a design x axis, already
        // count as fractions and go on unchanged.
        if (poly->AbsoluteCoords() && absolute)
            NormierePolyPoints(points.get());
        polygon.Draw(*points, poly->SignOutLine(), poly->PolyCurve(), poly->ClipPoly(), DC, ExportGroup, DrawOptions,
                     ChartWorld, PageWorld);
    }
    if (ChartType() != kdtGrain)
        return;
    const TKClass_KDChartGrain* grain = KDChart()->GrainChart();
    const TKClass_KDChartSeries* series = ChartSeries();
    // Only the first series supplies a band of its own; without any series the chart's CurveArea
    // is not drawn either.
    const TKClass_KDChartSerie* first = series && series->Count() > 0 ? series->Item(0) : nullptr;
    if (!grain || !first)
        return;
    const auto drawBand = [&](const TKClass_GrainConfCurveAreas& Areas) {
        const TKOwned<TKClass_UserPolyLine> band = TK_Kolvex::CreateRoot<TKClass_UserPolyLine>();
        MakePolyLine(Areas, *band);
        // MakePolyLine has already produced fractions, so no further normalising may follow here.
        // Bands are never clipped, and their fill and outline come from the grain-size chart.
        polygon.Draw(*band->PolyPoints(), grain->SignOutLine(), band->PolyCurve(), false, DC, ExportGroup,
                     DrawOptions, ChartWorld, PageWorld);
    };
    const TKClass_GrainConfCurveAreas* resolved = first->GrainCurveAreas();
    // At least two areas are needed to enclose a surface: two give four points, a single one only
    // two at the same diameter.
    if (resolved && resolved->GrainConfAreas() && resolved->GrainConfAreas()->Count() > 1)
        drawBand(*resolved);
    if (grain->DrawCurveArea() == 1 && grain->CurveArea())
        drawBand(*grain->CurveArea());
}

void TKClass_DrawKDChart::DrawChartDesignTexts(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                               const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                               const TWO_System& PageWorld)
{
    const TKClass_KDChartParams* params = KDChartParams();
    const TKClass_KDChartDesign* design = params ? params->ChartDesign() : nullptr;
    const TKClass_GraphicBasic* basic = Basic();
    if (!design || !basic || !design->DrawTexts() || !design->UserTexts())
        return;
    const TKClass_UserTexts* texts = design->UserTexts();
    for (qsizetype i = 0; i < texts->Count(); ++i) {
        const TKClass_UserText* text = texts->Item(i);
        if (!text)
            continue;
        const TKOwned<TKClass_DrawText> out = TK_Kolvex::CreateRoot<TKClass_DrawText>();
        out->PrepareSimpleText(this, basic->Layer(), text->Font());
        double x = 0;
        double y = 0;
        // The text is anchored at the fractions converted to page units; x and y are reused from
        // the check so that the axis conversion is not repeated.
        if (CheckUserElement(text->AbsoluteCoords(), text->ClipText(), text->RYPos(), text->RXPos(), x, y))
            out->PointTextOut(DC, ExportGroup, PageWorld, DrawOptions, ChartWorld.ConWX(x), ChartWorld.ConWY(y),
                              text->Text());
    }
}

void TKClass_DrawKDChart::DrawChartDesignSymbols(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                                 const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                                 const TWO_System& PageWorld)
{
    const TKClass_KDChartParams* params = KDChartParams();
    const TKClass_KDChartDesign* design = params ? params->ChartDesign() : nullptr;
    const TKClass_GraphicBasic* basic = Basic();
    if (!design || !basic || !design->DrawSymbols() || !design->UserSymbols())
        return;
    const TKClass_UserSymbols* symbols = design->UserSymbols();
    for (qsizetype i = 0; i < symbols->Count(); ++i) {
        const TKClass_UserSymbol* symbol = symbols->Item(i);
        double x = 0;
        double y = 0;
        // The null test stands first, as the check reads the symbol's members.
        if (!symbol || !CheckUserElement(symbol->AbsoluteCoords(), symbol->ClipSymbol(), symbol->RYPos(),
                                         symbol->RXPos(), x, y))
            continue;
        const TKOwned<TKClass_DrawSymbol> out = TK_Kolvex::CreateRoot<TKClass_DrawSymbol>();
        if (symbol->Symbol() && out->Symbol())
            out->Symbol()->AssignClass(symbol->Symbol());
        TKClass_GraphicBasic* place = out->Basic();
        place->SetLayer(basic->Layer());
        place->SetXPos(ChartWorld.ConWX(x));
        place->SetYPos(ChartWorld.ConWY(y));
        // Sizes go through the chart world's scale and never through the axes, even for absolute
        // coordinates, so a symbol keeps its size when the axis range changes. The absolute value
        // guards against a negative scale.
        place->SetXWide(std::abs(ChartWorld.ConWS(symbol->RXWide())));
        place->SetYWide(std::abs(ChartWorld.ConWS(symbol->RYWide())));
        out->SetExtention();
        out->DrawToDevice(DC, ExportGroup, DrawOptions, PageWorld);
    }
}
