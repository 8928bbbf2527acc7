/*
 * Plans and paints the axes of a chart: ticks, grid lines, labels, titles and contour edges.
 * Planning is kept apart from painting: PlanValueAxis turns axis parameters into a TKDChartDrawing
 * whose anchors join a fraction of the plot area (0 to 1) with an offset in page units, and
 * TKDChartPainter maps those anchors to page points and draws them in plan order. The
 * TKClass_DrawKDChart routines connect the two: they pick the axes, derive the options, measure
 * the fonts, plan and paint. Tick positions stay unmirrored until ValueAxisDrawnPosition turns
 * them into drawn ones. The time axis is the exception, as it draws itself through
 * HandleCalcAndDraw in device points.
 */
#include "graphics/charts/element/TK_DrawKDChart_Axes.h"

#include "core/util/FloatText.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberUtils.h"
#include "core/util/ValueFormats.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/TK_KDChartXY.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartGrain.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyCurve.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_Axes_impl {
namespace {

// Main ticks stand 20 page units out from the plot area, auxiliary ticks 10, labels 30.
constexpr qint32 kMainTickLength = 20;
constexpr qint32 kHelpTickLength = 10;
constexpr qint32 kLabelDistance = 30;
constexpr quint16 kVerticalTitleAngle = 900;
// More ticks than these along one axis are not drawn: a step far too small for its range would
// otherwise keep the drawing busy for ever.
constexpr qint64 kMaxTicks = 100000;

// The side decides where the axis line lies, which way is outward and how texts are aligned, so
// the helpers below all switch on it.
enum class TAxisSide { Bottom, Top, Left, Right };

// The flags are tested in the order left, right, top, and the first one set wins. Options without
// any of them mean the bottom axis, which is why XYAxesOptions sets no side flag for it.
TAxisSide sideOf(Tvap_DrawOptions Options)
{
    if (Options.testFlag(vapdo_AsLeftYAxis))
        return TAxisSide::Left;
    if (Options.testFlag(vapdo_AsRightYAxis))
        return TAxisSide::Right;
    if (Options.testFlag(vapdo_AsTopXAxis))
        return TAxisSide::Top;
    return TAxisSide::Bottom;
}

// The point of the axis line at the drawn position Q.
TKDChartAnchor onAxis(TAxisSide Side, double Q)
{
    switch (Side) {
    case TAxisSide::Left:
        return {0, Q};
    case TAxisSide::Right:
        return {1, Q};
    case TAxisSide::Top:
        return {Q, 1};
    case TAxisSide::Bottom:
        break;
    }
    return {Q, 0};
}

// The anchor moved Distance page units away from the plot area.
TKDChartAnchor outward(TAxisSide Side, TKDChartAnchor Anchor, qint32 Distance)
{
    // Page units grow to the right and downward, so moving away from the top edge lowers DY and
    // moving away from the bottom edge raises it. The fraction part of the anchor stays as it is,
    // so the distance does not depend on the size of the chart.
    switch (Side) {
    case TAxisSide::Left:
        Anchor.DX -= Distance;
        break;
    case TAxisSide::Right:
        Anchor.DX += Distance;
        break;
    case TAxisSide::Top:
        Anchor.DY -= Distance;
        break;
    case TAxisSide::Bottom:
        Anchor.DY += Distance;
        break;
    }
    return Anchor;
}

bool isVertical(TAxisSide Side)
{
    return Side == TAxisSide::Left || Side == TAxisSide::Right;
}

// The grid line across the plot area at Q.
TKDChartSegment gridLine(TAxisSide Side, double Q, TKDChartLineKind Line)
{
    if (isVertical(Side))
        return {Line, {0, Q}, {1, Q}};
    return {Line, {Q, 0}, {Q, 1}};
}

// Both ends belong to the axis, so ticks at exactly 0 and 1 are drawn. A NaN fails both
// comparisons and is left out.
bool inAxis(double Q)
{
    return Q >= 0 && Q <= 1;
}

// Alignment codes for AlignedTextOut. PlanValueAxis gives the titles the same code per side, so a
// change here has to be matched there.
quint16 labelAlign(TAxisSide Side)
{
    switch (Side) {
    case TAxisSide::Left:
        return 10;
    case TAxisSide::Right:
        return 8;
    case TAxisSide::Top:
        return 14;
    case TAxisSide::Bottom:
        break;
    }
    return 6;
}

// Turns a quotient into a loop bound. Infinity and NaN give 0, and the clamp comes after
// truncation to a 64-bit value, so 7.9 gives 7 and a huge quotient stops at kMaxTicks. The result
// can be negative, in which case the caller's loop from 0 does not run.
qint64 tickCount(double Value)
{
    if (!std::isfinite(Value))
        return 0;
    return std::clamp<qint64>(TruncTowardZero(Value), -kMaxTicks, kMaxTicks);
}

} // namespace
} // namespace TK_DrawKDChart_Axes_impl

// ---------------------------------------------------------------------------------------------
// The plan

void TKDChartDrawing::AddSegment(TKDChartLineKind Line, const TKDChartAnchor& From, const TKDChartAnchor& To)
{
    // Items holds segments and texts in one sequence because their order is the painting order:
    // what is added later is drawn over what came before.
    Items.emplace_back(TKDChartSegment{Line, From, To});
}

// Without a FontAngle the painter uses the angle of the template font. An angle of 0 that is
// passed in counts as set and overrides the template.
void TKDChartDrawing::AddText(TKDChartTextKind Font, const QString& Text, const TKDChartAnchor& At, quint16 Align,
                              std::optional<quint16> FontAngle)
{
    Items.emplace_back(TKDChartText{Font, Text, At, Align, FontAngle});
}

// Copies the segments out of the mixed list in plan order. Changing the result does not change the
// drawing.
std::vector<TKDChartSegment> TKDChartDrawing::Segments() const
{
    std::vector<TKDChartSegment> result;
    for (const TKDChartItem& item : Items)
        if (const auto* segment = std::get_if<TKDChartSegment>(&item))
            result.push_back(*segment);
    return result;
}

std::vector<TKDChartText> TKDChartDrawing::Texts() const
{
    std::vector<TKDChartText> result;
    for (const TKDChartItem& item : Items)
        if (const auto* text = std::get_if<TKDChartText>(&item))
            result.push_back(*text);
    return result;
}

// ---------------------------------------------------------------------------------------------
// The painter

TKDChartPainter::TKDChartPainter(TK_Kolvex* Parent, quint8 Layer, const TKClass_KDChartTemplate* Template,
                                 TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                                 const TWO_System& ChartWorld, const TWO_System& PageWorld)
    : FParent(Parent)
    , FLayer(Layer)
    , FTemplate(Template)
    , FDC(DC)
    , FExportGroup(ExportGroup)
    , FDrawOptions(DrawOptions)
    , FChartWorld(ChartWorld)
    , FPageWorld(PageWorld)
{
}

TKDChartPainter::~TKDChartPainter() = default;

// Returns null without a template, and the line getters' results are passed on unchecked, so
// callers have to test the pointer before drawing, as PaintSegment does.
const TKClass_Line* TKDChartPainter::LineOf(TKDChartLineKind Kind) const
{
    if (!FTemplate)
        return nullptr;
    switch (Kind) {
    case kdcl_Contour:
        return FTemplate->Contour();
    case kdcl_MainDivisions:
        return FTemplate->MainDivisions();
    case kdcl_HelpDivisions:
        return FTemplate->HelpDivisions();
    case kdcl_MainOuterLine:
        return FTemplate->MainOuterLine();
    case kdcl_HelpOuterLine:
        return FTemplate->HelpOuterLine();
    }
    return nullptr;
}

// Labels have their own text option; every other kind uses the one for parameters. The result is
// null if the template, the option or its font is absent.
const TKClass_Font* TKDChartPainter::Font(TKDChartTextKind Kind) const
{
    if (!FTemplate)
        return nullptr;
    const TKClass_TextDrawOption* option = Kind == kdct_Labels ? FTemplate->Labels() : FTemplate->Parameters();
    return option ? option->Font() : nullptr;
}

// True only if the option exists, is switched on and has a font. PaintText and DrawValueAxis rely
// on the last part: after a true result they use Font(Kind) without testing it again.
bool TKDChartPainter::DrawsTexts(TKDChartTextKind Kind) const
{
    if (!FTemplate)
        return false;
    const TKClass_TextDrawOption* option = Kind == kdct_Labels ? FTemplate->Labels() : FTemplate->Parameters();
    return option && option->DoDraw() && option->Font();
}

QPoint TKDChartPainter::Page(const TKDChartAnchor& Anchor) const
{
    // The chart world maps the fraction to page units and the offset is added afterwards,
    // unscaled. If X = 0.5 maps to 600, an anchor with DX = -30 lands on 570.
    return QPoint(FChartWorld.ConWX(Anchor.X) + Anchor.DX, FChartWorld.ConWY(Anchor.Y) + Anchor.DY);
}

TKRect TKDChartPainter::PlotArea() const
{
    const QPoint bottomLeft = Page(0, 0);
    const QPoint topRight = Page(1, 1);
    // Y = 1 is the top of the plot area, so the top of the rectangle comes from the point (1, 1)
    // and the bottom from (0, 0).
    return TKRect{bottomLeft.x(), topRight.y(), topRight.x(), bottomLeft.y()};
}

// Keeps one text element for labels and one for parameters. Each is created and given its template
// font on first use and then reused, so whatever a caller changes on it lasts until the next call
// sets it again.
TKClass_DrawText& TKDChartPainter::TextOf(TKDChartTextKind Kind)
{
    TKOwned<TKClass_DrawText>& text = FTexts[Kind == kdct_Labels ? 0 : 1];
    if (!text) {
        text = TK_Kolvex::CreateRoot<TKClass_DrawText>();
        text->PrepareSimpleText(FParent, FLayer, Font(Kind));
        text->BuildExpGroup = false;
    }
    return *text;
}

// Unlike TextOf, this prepares the element again on every call, because the caller's font may
// differ each time. The returned reference is to one shared element, so it has to be used before
// the next call.
TKClass_DrawText& TKDChartPainter::FreeText(const TKClass_Font* Font)
{
    if (!FFreeText) {
        FFreeText = TK_Kolvex::CreateRoot<TKClass_DrawText>();
        FFreeText->BuildExpGroup = false;
    }
    FFreeText->PrepareSimpleText(FParent, FLayer, Font);
    return *FFreeText;
}

// One polygon element serves all calls. Only the layer is set here, once; outline, curve type and
// points remain from the previous use and are replaced by PaintPolygon.
TKClass_DrawPolyLine& TKDChartPainter::Polygon()
{
    if (!FPolygon) {
        FPolygon = TK_Kolvex::CreateRoot<TKClass_DrawPolyLine>();
        FPolygon->Basic()->SetLayer(FLayer);
    }
    return *FPolygon;
}

void TKDChartPainter::PaintSegment(const TKDChartSegment& Segment)
{
    const QPoint from = Page(Segment.From);
    const QPoint to = Page(Segment.To);
    // A kind for which the template supplies no line is left out without an error.
    if (const TKClass_Line* line = LineOf(Segment.Line))
        line->DrawWorld(FDC, FExportGroup, FPageWorld, FLayer, from.x(), from.y(), to.x(), to.y());
}

void TKDChartPainter::PaintText(const TKDChartText& Text)
{
    // DrawsTexts also guarantees the font that is dereferenced for its angle below.
    if (Text.Text.isEmpty() || !DrawsTexts(Text.Font))
        return;
    TKClass_DrawText& out = TextOf(Text.Font);
    // The angle is set for every text because the element is reused. Without this, a title turned
    // by kVerticalTitleAngle would pass its rotation on to the next text of the same kind.
    out.Font()->SetFontAngle(Text.FontAngle.value_or(Font(Text.Font)->FontAngle()));
    const QPoint at = Page(Text.At);
    out.AlignedTextOut(FDC, FExportGroup, FPageWorld, FDrawOptions, Text.Align, false, at.x(), at.y(), Text.Text,
                       false);
}

void TKDChartPainter::Paint(const TKDChartDrawing& Drawing)
{
    for (const TKDChartItem& item : Drawing.Items) {
        if (const auto* segment = std::get_if<TKDChartSegment>(&item))
            PaintSegment(*segment);
        else
            PaintText(std::get<TKDChartText>(item));
    }
}

void TKDChartPainter::PaintLine(const TKClass_Line* Line, const QPoint& From, const QPoint& To)
{
    if (Line)
        Line->DrawWorld(FDC, FExportGroup, FPageWorld, FLayer, From.x(), From.y(), To.x(), To.y());
}

// Draws the points with the given outline and fill options. A null Curve means straight
// connections, and an empty point list draws nothing.
void TKDChartPainter::PaintPolygon(const TKClass_SignOutLine& SignOutLine, const std::vector<QPoint>& Points,
                                   TKL_DrawFillOptions Options, const TKClass_PolyCurve* Curve)
{
    if (Points.empty())
        return;
    TKClass_DrawPolyLine& polygon = Polygon();
    // Everything the previous polygon left in the shared element is overwritten before drawing:
    // the outline, the curve type and the points. Skipping the linear branch would keep the curve
    // of an earlier call, and skipping FreeAll would join the new points to the old ones.
    polygon.SignOutLine()->AssignClass(&SignOutLine);
    TKClass_PolyCurve* curve = polygon.PolyCurve();
    if (Curve)
        curve->AssignClass(Curve);
    else
        curve->SetPolyCurveType(tkpdt_linear);
    TKClass_PolyPoints* knots = polygon.PolyPoints();
    knots->FreeAll();
    for (const QPoint& p : Points)
        knots->AddSimplePoint(p, false);
    polygon.SimpleSignOutLineOut(FDC, FExportGroup, Options, FDrawOptions, FPageWorld);
}

// Draws the symbol centred on the given page point; a symbol without a graphic is skipped.
void TKDChartPainter::PaintSymbol(const TKClass_DataSeqSymbol& Symbol, const QPoint& Centre)
{
    TKClass_GraphicSymbol* graphic = Symbol.Symbol();
    if (!graphic)
        return;
    TKClass_SingleSymbol* defs = graphic->SymbolDefs();
    // The definition is changed only while the symbol is drawn.
    const bool scaled = defs && defs->ScaleRotatedSymbol();
    if (defs)
        defs->SetScaleRotatedSymbol(false);
    // DrawSymbolToWorld takes a corner and a size, so half the size is subtracted from the centre:
    // a width of 40 at X = 100 starts at 80. Integer division puts the spare unit of an odd size
    // on the far side, so a width of 5 starts 2 units before the centre.
    const qint32 xw = Symbol.XWide();
    const qint32 yw = Symbol.YWide();
    graphic->DrawSymbolToWorld(FDC, FExportGroup, FPageWorld, FLayer, Centre.x() - xw / 2, Centre.y() - yw / 2, xw,
                               yw);
    if (defs)
        defs->SetScaleRotatedSymbol(scaled);
}

// Uses the caller's font instead of a template font, so the template's switch for drawing texts
// has no effect here.
void TKDChartPainter::PaintFontText(const TKClass_Font* Font, const QPoint& At, quint16 Align, const QString& Text)
{
    if (Text.isEmpty())
        return;
    FreeText(Font).AlignedTextOut(FDC, FExportGroup, FPageWorld, FDrawOptions, Align, false, At.x(), At.y(), Text,
                                  false);
}

void TKDChartPainter::PaintPointText(const TKClass_Font* Font, const QPoint& At, const QString& Text)
{
    if (Text.isEmpty())
        return;
    FreeText(Font).PointTextOut(FDC, FExportGroup, FPageWorld, FDrawOptions, At.x(), At.y(), Text);
}

// ---------------------------------------------------------------------------------------------
// Value axes

QString ValueAxisLabelText(const TKClass_ValueAxisParams& Axis, double Value)
{
    // The number is first written with the full count of decimals, with or without thousand
    // separators. CutDec then normalizes that finished text, which is why it needs the decimal
    // separator in use.
    const int decimals = Axis.Decimals();
    QString text = Axis.UseThousandSeparator() ? FloatToStrThousands(Value, decimals)
                                               : FloatToStrFixedLocal(Value, decimals);
    if (Axis.CutDec())
        text = NormalizeDecimalText(text, FormatSettings().DecimalSeparator);
    return text;
}

// Returns the main ticks with unmirrored positions P, where 0 is the axis start and 1 its end.
// Ticks outside that range may be included; PlanValueAxis drops them when drawing but still hangs
// auxiliary ticks on them. Scale is the length of the axis in values, or in decades for a
// logarithmic axis.
std::vector<TValueAxisTick> ValueAxisMainTicks(TKClass_ValueAxisParams& Axis, const TCategorieLabels* Categories,
                                               double Scale)
{
    using namespace TK_DrawKDChart_Axes_impl;
    std::vector<TValueAxisTick> ticks;
    // Category labels bring their own positions and captions, so neither the scale nor the number
    // format applies.
    if (Categories) {
        for (qsizetype i = 0; i < Categories->Count(); ++i)
            ticks.push_back({Categories->At(i).LabelPosition, Categories->At(i).LabelCaption});
        return ticks;
    }
    // The scale is used as a divisor below, so 0 is replaced by 1.
    const double s = Scale == 0 ? 1.0 : Scale;
    // NormiereWert mirrors a mirrored axis; the ticks are mirrored once, when they are drawn.
    const auto position = [&](double Value) {
        const double p = Axis.NormiereWert(s, Value);
        return Axis.Spiegel() ? 1 - p : p;
    };
    const auto tick = [&](double P, double Value) { ticks.push_back({P, ValueAxisLabelText(Axis, Value)}); };
    if (Axis.LogScale()) {
        if (Axis.UseAnzahlHaupt()) {
            // The loop goes one decade past EndCounter. The sums are made in 64 bits so that
            // adding to a large counter cannot overflow, and the second bound limits the number of
            // ticks.
            const qint64 last = std::min<qint64>(qint64(Axis.EndCounter) + 1, qint64(Axis.StartCounter) + kMaxTicks);
            for (qint64 j = Axis.StartCounter; j <= last; ++j) {
                const double v = std::pow(10.0, double(j)) / Axis.LogMulti;
                // Exponent 0 is pinned to the start of the axis and labelled with StartValue,
                // whatever the power gives. With a StartValue of 0 or less the others are spaced
                // evenly by exponent: j = 2 with s = 4 and LogMulti = 1 stands at 0.5 and is
                // labelled 100.
                if (j == 0)
                    tick(0, Axis.StartValue);
                else if (Axis.StartValue > 0)
                    tick(position(v), v);
                else
                    tick(double(j) / s, v);
            }
            return ticks;
        }
        // A step that is not positive would divide by zero or run backwards, so n becomes 0 and
        // only the tick at StartValue remains.
        const qint64 n = Axis.Step() > 0 ? tickCount((Axis.EndValue - Axis.StartValue) / Axis.Step()) : 0;
        // First and last tick are pinned to 0 and 1 with the exact limits of the axis, so rounding
        // in the multiplication cannot move them off the ends. From 0 to 10 with step 2, n is 5: j
        // = 0 gives 0, j = 5 gives 10, and 2, 4, 6 and 8 are placed by their value.
        for (qint64 j = 0; j <= n; ++j) {
            if (j == 0)
                tick(0, Axis.StartValue);
            else if (j == n)
                tick(1, Axis.EndValue);
            else {
                const double v = Axis.Step() * double(j) + Axis.StartValue;
                tick(position(v), v);
            }
        }
        return ticks;
    }
    // One tick is added on each side of the counters. The one before the start is usually outside
    // the axis, but the auxiliary ticks between it and the first visible main tick are reached
    // only through it.
    const qint64 first = qint64(Axis.StartCounter) - 1;
    const qint64 last = std::min<qint64>(qint64(Axis.EndCounter) + 1, first + kMaxTicks);
    for (qint64 d = first; d <= last; ++d) {
        // With UseAnzahlHaupt the ticks count from StartValue and are rounded, so 3 steps of 0.1
        // from 0 give 0.3 and not 0.30000000000000004 when RoundToRange is -1. Otherwise they are
        // whole multiples of the step, wherever the axis starts.
        const double v = Axis.UseAnzahlHaupt()
                             ? RoundToDecimals(double(d) * Axis.StepValue + Axis.StartValue, -Axis.RoundToRange)
                             : double(d) * Axis.StepValue;
        tick((v - Axis.StartValue) / s, v);
    }
    return ticks;
}

// Mirrors the position if the axis is mirrored, then rounds to 4 decimals: 0.25 becomes 0.75. The
// rounding lets a value such as 1.0000001 count as 1 in inAxis and makes the exact comparisons
// with 0 in PlanValueAxis dependable.
double ValueAxisDrawnPosition(const TKClass_ValueAxisParams& Axis, double P)
{
    return RoundToDecimals(Axis.Spiegel() ? 1 - P : P, 4);
}

// Builds the drawing of one axis without touching a device: text sizes and distances arrive in
// Layout, already measured. Axis is not const because CalculateDrawing is called on it.
TKDChartDrawing PlanValueAxis(TKClass_ValueAxisParams& Axis, const TCategorieLabels* Categories,
                              Tvap_DrawOptions Options, const QString& Title, const TValueAxisTextLayout& Layout)
{
    using namespace TK_DrawKDChart_Axes_impl;
    TKDChartDrawing drawing;
    // Has to come before the scale, the step and the counters are read, as the ticks are built
    // from the calculated state.
    Axis.CalculateDrawing();
    const double s = Axis.GetOutHorScale(Axis.StartValue, Axis.EndValue, 1);
    const TAxisSide side = sideOf(Options);
    const bool withoutLabels = Options.testFlag(vapdo_WithoutLabels);
    const bool innerTicks = Options.testFlag(vapdo_Innerticks);
    // An axis without labels gets no outer main ticks either: the segment is still planned, but
    // with length 0. Its grid lines are not affected, so such an axis can serve just to carry the
    // grid.
    const qint32 mainLength = withoutLabels ? 0 : kMainTickLength;
    // Labels beside a vertical axis can be lowered by half a line or a whole line, depending on
    // the font's special alignment. Labels of horizontal axes are not shifted.
    qint32 labelShift = 0;
    if (isVertical(side) && Layout.LabelSpecialVerAlign == 1)
        labelShift = Layout.LabelLineHeight / 2;
    else if (isVertical(side) && Layout.LabelSpecialVerAlign == 2)
        labelShift = Layout.LabelLineHeight;
    const bool log = Axis.LogScale();
    const qint32 teil = Axis.AnzahlTeil();
    // An interval split by teil auxiliary ticks has teil + 1 parts. On a linear axis a is a
    // distance in values; on a logarithmic one it is a factor within the decade: teil = 4 gives a
    // = 2, so the ticks stand at 2, 4, 6 and 8 times the main value, the first at log10(2) = 0.301
    // of a decade.
    const double a = log ? 10.0 / (teil + 1) : Axis.StepValue / (teil + 1);

    for (const TValueAxisTick& tick : ValueAxisMainTicks(Axis, Categories, s)) {
        const double q = ValueAxisDrawnPosition(Axis, tick.P);
        if (inAxis(q)) {
            const TKDChartAnchor at = onAxis(side, q);
            drawing.AddSegment(kdcl_MainOuterLine, at, outward(side, at, mainLength));
            if (!tick.Text.isEmpty() && Layout.DrawLabels && !withoutLabels) {
                TKDChartAnchor label = outward(side, at, kLabelDistance);
                label.DY += labelShift;
                drawing.AddText(kdct_Labels, tick.Text, label, labelAlign(side), Layout.LabelAngle);
            }
            // The grid line at 0 falls on the edge where the crossing axis lies, so it is drawn
            // only on request. XYAxesOptions asks for it when that edge has no contour line of its
            // own.
            if (innerTicks && (q != 0 || Options.testFlag(vapdo_DrawNullMainInnerTick)))
                drawing.Items.emplace_back(gridLine(side, q, kdcl_MainDivisions));
        }
        if (Categories)
            continue;
        // Runs for main ticks outside the axis too. Take StartValue 3, StepValue 5, s = 10 and
        // teil = 4: the main tick for 0 is at -0.3 and not drawn, but its auxiliary ticks are at
        // -0.2, -0.1, 0 and 0.1, and the last one is visible.
        for (qint32 i = 1; i <= teil; ++i) {
            // The offset is added to the unmirrored position and the sum is mirrored afterwards.
            // On a mirrored axis a main tick at 0.2 is drawn at 0.8 and its auxiliary tick at 0.24
            // is drawn at 0.76, on the correct side.
            const double r = tick.P + (log ? std::log10(i * a) / s : i * a / s);
            const double rq = ValueAxisDrawnPosition(Axis, r);
            // An auxiliary tick on 0 would coincide with the crossing axis line.
            if (rq == 0 || !inAxis(rq))
                continue;
            if (Options.testFlag(vapdo_Outerticks)) {
                const TKDChartAnchor at = onAxis(side, rq);
                drawing.AddSegment(kdcl_HelpOuterLine, at, outward(side, at, kHelpTickLength));
            }
            if (innerTicks)
                drawing.Items.emplace_back(gridLine(side, rq, kdcl_HelpDivisions));
        }
    }

    if (withoutLabels || !Layout.DrawTitle || Title.isEmpty())
        return drawing;
    // Titles are anchored at the middle of their side. The vertical ones are also moved down by
    // half the text width, since the rotated text runs upward from its anchor and would otherwise
    // begin at the middle.
    switch (side) {
    case TAxisSide::Left:
        drawing.AddText(kdct_Parameters, Title, {0, 0.5, -Layout.LeftYTitleDistance, Layout.TitleWidth / 2}, 10,
                        kVerticalTitleAngle);
        break;
    case TAxisSide::Right:
        drawing.AddText(kdct_Parameters, Title, {1, 0.5, Layout.RightYTitleDistance, Layout.TitleWidth / 2}, 8,
                        kVerticalTitleAngle);
        break;
    case TAxisSide::Top:
        drawing.AddText(kdct_Parameters, Title, {0.5, 1, 0, -Layout.XTitleDistance}, 14);
        break;
    case TAxisSide::Bottom:
        drawing.AddText(kdct_Parameters, Title, {0.5, 0, 0, Layout.XTitleDistance}, 6);
        break;
    }
    return drawing;
}

// ---------------------------------------------------------------------------------------------
// XY axes and the time-line frame

TXYAxesOptions XYAxesOptions(bool XDrawLeftBottom, bool XDrawRightTop, bool YDrawLeftBottom, bool YDrawRightTop)
{
    TXYAxesOptions options;
    options.Bottom = vapdo_Innerticks;
    // The grid line of the x axis at 0 runs along the left edge. It stands in for the contour line
    // there when the left axis is not drawn; the left options below do the same for the bottom
    // edge.
    if (!YDrawLeftBottom)
        options.Bottom |= vapdo_DrawNullMainInnerTick;
    options.Bottom |= XDrawLeftBottom ? vapdo_Outerticks : vapdo_WithoutLabels;
    if (XDrawRightTop)
        options.Top = Tvap_DrawOptions(vapdo_AsTopXAxis) | vapdo_Outerticks;
    options.Left = Tvap_DrawOptions(vapdo_AsLeftYAxis) | vapdo_Innerticks;
    if (!XDrawLeftBottom)
        options.Left |= vapdo_DrawNullMainInnerTick;
    options.Left |= YDrawLeftBottom ? vapdo_Outerticks : vapdo_WithoutLabels;
    if (YDrawRightTop)
        options.Right = Tvap_DrawOptions(vapdo_AsRightYAxis) | vapdo_Outerticks;
    options.BottomEdge = XDrawLeftBottom;
    options.TopEdge = XDrawRightTop;
    options.LeftEdge = YDrawLeftBottom;
    options.RightEdge = YDrawRightTop;
    return options;
}

// Only one of the two y axes draws the grid: the left one if it has ticks, otherwise the right
// one. A side without ticks stays unset, and the caller uses that to skip the axis.
TTimeLineAxesOptions TimeLineAxesOptions(bool LeftDrawTicks, bool RightDrawTicks)
{
    TTimeLineAxesOptions options;
    if (LeftDrawTicks)
        options.Left = Tvap_DrawOptions(vapdo_AsLeftYAxis) | vapdo_Outerticks | vapdo_Innerticks;
    if (RightDrawTicks) {
        options.Right = Tvap_DrawOptions(vapdo_AsRightYAxis) | vapdo_Outerticks;
        if (!LeftDrawTicks)
            *options.Right |= vapdo_Innerticks;
    }
    return options;
}

// Edges run along the border of the unit square without any page offset, so they meet at the
// corners.
TKDChartSegment KDChartEdge(TKDChartEdge Edge)
{
    switch (Edge) {
    case kdce_Top:
        return {kdcl_Contour, {0, 1}, {1, 1}};
    case kdce_Left:
        return {kdcl_Contour, {0, 0}, {0, 1}};
    case kdce_Right:
        return {kdcl_Contour, {1, 0}, {1, 1}};
    case kdce_Bottom:
        break;
    }
    return {kdcl_Contour, {0, 0}, {1, 0}};
}

// The bottom edge is part of every time-line contour; the sides follow their axes. The top edge is
// not planned here but painted by DrawTimeLineTemplate.
TKDChartDrawing PlanTimeLineContour(bool LeftDrawAxis, bool RightDrawAxis)
{
    TKDChartDrawing drawing;
    drawing.Items.emplace_back(KDChartEdge(kdce_Bottom));
    if (LeftDrawAxis)
        drawing.Items.emplace_back(KDChartEdge(kdce_Left));
    if (RightDrawAxis)
        drawing.Items.emplace_back(KDChartEdge(kdce_Right));
    return drawing;
}

// ---------------------------------------------------------------------------------------------
// The chart element's axis routines

TKDChartPainter TKClass_DrawKDChart::Painter(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                             const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                             const TWO_System& PageWorld)
{
    const TKClass_GraphicBasic* basic = Basic();
    // Each call returns a new painter with text and polygon elements of its own, so nothing set on
    // them carries over between axes. Without basic data the layer is 0.
    return TKDChartPainter(this, basic ? basic->Layer() : 0, Template(), DC, ExportGroup, DrawOptions, ChartWorld,
                           PageWorld);
}

// Measures what the plan needs with the template fonts, then plans and paints the axis. The
// measuring uses PageWorld, so line height and title width are in the same page units as the
// anchor offsets.
void TKClass_DrawKDChart::DrawValueAxis(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, quint16 LabelAngle,
                                        const TCategorieLabels* Categories, const TKL_DrawOptions& DrawOptions,
                                        const QString& Title, Tvap_DrawOptions Options,
                                        TKClass_ValueAxisParams& AxisParams, const TWO_System& ChartWorld,
                                        const TWO_System& PageWorld)
{
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    TValueAxisTextLayout layout;
    layout.DrawLabels = painter.DrawsTexts(kdct_Labels);
    if (const TKClass_Font* labels = painter.Font(kdct_Labels)) {
        layout.LabelLineHeight = labels->GetLineHighWorld(PageWorld);
        layout.LabelSpecialVerAlign = labels->SpecialVerAlign();
    }
    layout.DrawTitle = painter.DrawsTexts(kdct_Parameters);
    // The width is needed only to centre a vertical title, so it is measured only if a title will
    // be drawn. DrawTitle being true also means that the font exists.
    if (layout.DrawTitle && !Title.isEmpty()) {
        qint32 height = 0;
        painter.Font(kdct_Parameters)->GetTextExtend(PageWorld, Title, layout.TitleWidth, height);
    }
    layout.XTitleDistance = XAxParamTextAbst;
    layout.LeftYTitleDistance = LYAxParamTextAbst;
    layout.RightYTitleDistance = RYAxParamTextAbst;
    // Passed on as a set angle even when it is 0, so labels on value axes stay at 0 whatever angle
    // the template font has.
    layout.LabelAngle = LabelAngle;
    painter.Paint(PlanValueAxis(AxisParams, Categories, Options, Title, layout));
}

void TKClass_DrawKDChart::DrawXYAchsen(TKolvexDC* DC, TKClass_GrfExpGroup* ParentGroup, TKClass_KDChartAxis* YAxis,
                                       TKClass_KDChartAxis* XAxis, const TKL_DrawOptions& DrawOptions,
                                       const TWO_System& ChartWorld, const TWO_System& PageWorld)
{
    const TKClass_KDChartParameter* x = XAxis ? XAxis->ChartParameter() : nullptr;
    const TKClass_KDChartParameter* y = YAxis ? YAxis->ChartParameter() : nullptr;
    TKClass_ValueAxisParams* xAxis = XAxis ? XAxis->AxisParams() : nullptr;
    TKClass_ValueAxisParams* yAxis = YAxis ? YAxis->AxisParams() : nullptr;
    // Both axes need their parameters; if any one of the four is absent, nothing is drawn, not
    // even the other axis.
    if (!x || !y || !xAxis || !yAxis)
        return;
    TKClass_GrfExpGroup* group = CheckExportBlock(ParentGroup, u"ChartTemplate"_s);
    const TXYAxesOptions options =
        XYAxesOptions(x->DrawLeftBottom(), x->DrawRightTop(), y->DrawLeftBottom(), y->DrawRightTop());
    const TKClass_KDChart* chart = KDChart();
    const bool categories = chart && chart->IsXYCategoriesChart();
    // Only the x axis can carry categories, and only then does the angle set for it apply to its
    // labels. The y axis is passed no categories and angle 0.
    const TCategorieLabels* labels = categories ? &xAxis->CategorieLabels : nullptr;
    const quint16 angle = categories ? x->FontAngle() : 0;
    DrawValueAxis(DC, group, angle, labels, DrawOptions, x->Title(), options.Bottom, *xAxis, ChartWorld, PageWorld);
    if (options.Top)
        DrawValueAxis(DC, group, angle, labels, DrawOptions, x->Title(), *options.Top, *xAxis, ChartWorld, PageWorld);
    DrawValueAxis(DC, group, 0, nullptr, DrawOptions, y->Title(), options.Left, *yAxis, ChartWorld, PageWorld);
    if (options.Right)
        DrawValueAxis(DC, group, 0, nullptr, DrawOptions, y->Title(), *options.Right, *yAxis, ChartWorld, PageWorld);
    // The edges are painted after all four axes, so the contour lies over the ends of the ticks
    // and grid lines.
    TKDChartPainter painter = Painter(DC, group, DrawOptions, ChartWorld, PageWorld);
    const std::pair<bool, TKDChartEdge> edges[] = {
        {options.BottomEdge, kdce_Bottom},
        {options.TopEdge, kdce_Top},
        {options.LeftEdge, kdce_Left},
        {options.RightEdge, kdce_Right},
    };
    for (const auto& [drawn, edge] : edges)
        if (drawn)
            painter.PaintSegment(KDChartEdge(edge));
}

void TKClass_DrawKDChart::DrawXYTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                         const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                         const TWO_System& PageWorld)
{
    const TKClass_KDChart* chart = KDChart();
    if (TKClass_KDChartXY* xy = chart ? chart->XYChart() : nullptr)
        DrawXYAchsen(DC, ExportGroup, xy->YAxis(), xy->XAxis(), DrawOptions, ChartWorld, PageWorld);
}

void TKClass_DrawKDChart::DrawGrainTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                            const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                            const TWO_System& PageWorld)
{
    const TKClass_KDChart* chart = KDChart();
    if (TKClass_KDChartGrain* grain = chart ? chart->GrainChart() : nullptr)
        DrawXYAchsen(DC, ExportGroup, grain->YAxis(), grain->XAxis(), DrawOptions, ChartWorld, PageWorld);
}

void TKClass_DrawKDChart::DrawTimeLineTemplate(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                               const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                               const TWO_System& PageWorld)
{
    const TKClass_KDChart* chart = KDChart();
    const TKClass_KDTimeLineChart* timeLine = chart ? chart->TimeLineChart() : nullptr;
    if (!timeLine)
        return;
    const TKClass_KDTimeLineYAxis* left = timeLine->LeftYAxis();
    const TKClass_KDTimeLineYAxis* right = timeLine->RightYAxis();
    // An option is set only if its axis exists and draws ticks, so left and right need no further
    // null test below where their option is set; only the axis parameters are still checked.
    const TTimeLineAxesOptions options =
        TimeLineAxesOptions(left && left->DrawTicks(), right && right->DrawTicks());
    if (options.Left && left->AxisParams())
        DrawValueAxis(DC, ExportGroup, 0, nullptr, DrawOptions, left->Title(), *options.Left, *left->AxisParams(),
                      ChartWorld, PageWorld);
    if (options.Right && right->AxisParams())
        DrawValueAxis(DC, ExportGroup, 0, nullptr, DrawOptions, right->Title(), *options.Right, *right->AxisParams(),
                      ChartWorld, PageWorld);
    DrawTimeLineAxis(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    const TKClass_KDTimeLineAxis* timeAxis = timeLine->TimeAxis();
    if (timeAxis && timeAxis->DrawUpperAxis())
        Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld).PaintSegment(KDChartEdge(kdce_Top));
}

void TKClass_DrawKDChart::DrawTimeLineAxis(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                           const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                           const TWO_System& PageWorld)
{
    const TKClass_KDChart* chart = KDChart();
    const TKClass_KDTimeLineChart* timeLine = chart ? chart->TimeLineChart() : nullptr;
    TKClass_KDTimeLineAxis* timeAxis = timeLine ? timeLine->TimeAxis() : nullptr;
    const TKClass_KDTimeLineSeries* series = TimeLineSeries();
    // The series supplies the time range, so without it neither the time axis nor its title is
    // drawn.
    if (!timeAxis || !series)
        return;
    {
        // The time axis draws with device points of the chart: the chart world (page units)
        // composed with the page world.
        const TW2PixGuard keep;
        // Both corners go through the two mappings in turn, fraction to page units and page units
        // to device. The resulting world maps 0 to 1 straight onto the device rectangle of the
        // plot area.
        const QPoint bottomLeft(PageWorld.ConWX(ChartWorld.ConWX(0)), PageWorld.ConWY(ChartWorld.ConWY(0)));
        const QPoint topRight(PageWorld.ConWX(ChartWorld.ConWX(1)), PageWorld.ConWY(ChartWorld.ConWY(1)));
        const TWO_System deviceChart(0, 0, 1, 1, bottomLeft.x(), bottomLeft.y(), topRight.x(), topRight.y(), false,
                                     FitType::UnFit);
        std::optional<TKolvexReferenceDC> reference;
        // The time axis needs a real device context, while DC may be null. In that case a
        // reference context takes its place; it lives in the optional declared outside the
        // expression, so the reference dc stays valid until the block ends.
        TKolvexDC& dc = DC ? *DC : reference.emplace().DC();
        const TKClass_GraphicBasic* basic = Basic();
        timeAxis->HandleCalcAndDraw(dc, deviceChart, PageWorld, series->MaxTimeStamp, series->MinTimeStamp, nullptr,
                                    {}, ExportGroup, basic ? basic->Layer() : 0);
    }
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    // Same anchor, distance and alignment as the title of a bottom axis in PlanValueAxis, so the
    // two have to be changed together. PaintText skips an empty title.
    painter.PaintText({kdct_Parameters, timeAxis->Title(), {0.5, 0, 0, XAxParamTextAbst}, 6, std::nullopt});
}

void TKClass_DrawKDChart::DrawTimeLineContour(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                              const TWO_System& ChartWorld, const TWO_System& PageWorld)
{
    const TKClass_KDChart* chart = KDChart();
    const TKClass_KDTimeLineChart* timeLine = chart ? chart->TimeLineChart() : nullptr;
    if (!timeLine)
        return;
    const TKClass_KDTimeLineYAxis* left = timeLine->LeftYAxis();
    const TKClass_KDTimeLineYAxis* right = timeLine->RightYAxis();
    // The caller passes no draw options, so a default set is initialised here for the painter.
    TKL_DrawOptions options;
    InitDrawOptions(0, options);
    Painter(DC, ExportGroup, options, ChartWorld, PageWorld)
        .Paint(PlanTimeLineContour(left && left->DrawAxis(), right && right->DrawAxis()));
}
