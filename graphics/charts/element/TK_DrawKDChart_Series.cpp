/*
 * Draws the data series of a chart: symbols, connections, labels, curves, bars, stacks, calculated
 * lines and regression bands. Plain functions first decide, in chart units where the plot area
 * runs from 0 to 1 on both axes, what is shown and where. The Paint functions take those results,
 * turn them into page coordinates through a TKDChartPainter and paint them. The
 * TKClass_DrawKDChart methods pick the series, table columns and clipping by chart type and build
 * a painter for the Paint functions. The order of the calls is the drawing order, so what comes
 * later lies on top.
 */
#include "graphics/charts/element/TK_DrawKDChart_Series.h"

#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/element/TK_DrawKDChart_Axes.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSchoeller.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/regression/TK_RegressionTextResults.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/TK_KDChartLineConnection.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/KL_CurveTable.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_Series_impl {
namespace {

// Both borders count as inside. A NaN fails both comparisons and is therefore treated as outside.
bool inUnit(double Value)
{
    return Value >= 0 && Value <= 1;
}

// A missing record gives -1, which inUnit rejects, so the stack code needs no separate null test
// before it checks the position.
double xOf(const TKClass_Record* Record)
{
    return Record ? Record->GetValueReal(0) : -1;
}

// The 0 for a missing record is neutral in stackTop, where the maximum already starts at 0.
double yOf(const TKClass_Record* Record)
{
    return Record ? Record->GetValueReal(1) : 0;
}

// The records of step G of a stack (K each; the last one may be short).
struct TStackGroup {
    // This is a reference, so the table has to outlive the group. The groups are only used inside
    // functions that hold the table as a parameter.
    const TKClass_Table& Table;
    qsizetype First = 0;
    qsizetype Count = 0;
    // An index at or past Count gives null, so a caller can run over all K places of a short last
    // group.
    const TKClass_Record* Record(qsizetype I) const { return I < Count ? Table.GetRecord(First + I) : nullptr; }
};

// Cuts the table into consecutive blocks of K records. With 7 records and K = 3 the groups start
// at 0, 3 and 6 and hold 3, 3 and 1 records.
std::vector<TStackGroup> stackGroups(const TKClass_Table& Pictures, qsizetype K)
{
    std::vector<TStackGroup> groups;
    // With K = 0 the loop below would never move on.
    if (K <= 0)
        return groups;
    const qsizetype n = Pictures.GetRecordCount();
    for (qsizetype first = 0; first < n; first += K)
        groups.push_back({Pictures, first, std::min(K, n - first)});
    return groups;
}

// The largest value of a step, at least 0; with InPlotOnly over the points in 0 to 1 in x.
double stackTop(const TStackGroup& Group, bool InPlotOnly)
{
    // Starting at 0 means negative values never count. A step with nothing but zeros and negative
    // values reports 0, which the callers take as a step without a stack.
    double top = 0;
    for (qsizetype i = 0; i < Group.Count; ++i) {
        const TKClass_Record* record = Group.Record(i);
        // A null record comes back from xOf as -1 and is skipped here too.
        if (InPlotOnly && !inUnit(xOf(record)))
            continue;
        top = std::max(top, yOf(record));
    }
    return top;
}

} // namespace
} // namespace TK_DrawKDChart_Series_impl

// Points exactly on the border belong to the plot area. Symbols, labels, connections and texts
// share this test, so they agree on which points are visible.
bool KDChartPointInPlot(double X, double Y)
{
    using namespace TK_DrawKDChart_Series_impl;
    return inUnit(X) && inUnit(Y);
}

// Keeps the table order. A point left out leaves no mark in the result, so a connection drawn
// through it joins its neighbours directly: with x values 0.2, 1.3 and 0.8 and clipping on, the
// result holds 0.2 and 0.8 and the line runs straight between them.
std::vector<QPointF> KDChartTablePoints(const TKClass_Table& Table, qint32 XColumn, qint32 YColumn, bool ClipToPlot)
{
    std::vector<QPointF> points;
    points.reserve(size_t(Table.GetRecordCount()));
    for (qsizetype i = 0; i < Table.GetRecordCount(); ++i) {
        const TKClass_Record* record = Table.GetRecord(i);
        if (!record)
            continue;
        const double x = record->GetValueReal(XColumn);
        const double y = record->GetValueReal(YColumn);
        if (!ClipToPlot || KDChartPointInPlot(x, y))
            points.emplace_back(x, y);
    }
    return points;
}

// Spreads one wide record over N point records, so that the ordinary point and connection routines
// can draw it. Fields 2a and 2a + 1 become columns 0 and 1 of point a; for a = 2 these are fields
// 4 and 5. Record has to be the index of an existing record.
TKOwned<TKClass_Table> KDSchoellerTable(const TKClass_Table& Pictures, qsizetype Record, qint32 N)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    const TKClass_Record* record = Pictures.GetRecord(Record);
    for (qint32 a = 0; a < N; ++a) {
        TKClass_Record* point = table->AppendRecord();
        point->SetValue(0, record->GetValue(2 * a));
        point->SetValue(1, record->GetValue(2 * a + 1));
    }
    return table;
}

// Puts the label up and to the right of the point, 5 page units clear of half the symbol size.
// Page y grows downward, so moving up subtracts. For a point at (100, 200), a symbol of 20 by 20
// and a tick of 30, the tick runs from (115, 185) to (145, 155), and the text is anchored at its
// far end.
TKDPointLabelPlace KDPointLabelPlace(const QPoint& Point, qint32 SymbolXWide, qint32 SymbolYWide, qint32 TickLength)
{
    const qint32 a = Point.x() + SymbolXWide / 2 + 5;
    const qint32 b = Point.y() - (SymbolYWide / 2 + 5);
    return {{a, b}, {a + TickLength, b - TickLength}, 8};
}

// Only x is held to the plot area at both ends. A y above 1 still passes, because KDBarShape cuts
// such a bar at the top edge; a negative y has no bar.
bool KDBarDrawn(double X, double Y, bool BreakOnly, qint32 PointState)
{
    using namespace TK_DrawKDChart_Series_impl;
    if (!inUnit(X) || Y < 0)
        return false;
    // With BreakOnly a bar appears only at points whose state is kdtlps_CurveEnd.
    return !BreakOnly || PointState == kdtlps_CurveEnd;
}

// Stricter than KDBarDrawn: a symbol cannot be cut off, so a y above 1 drops it. With BreakOnly
// the state asked for is also a different one, kdtlps_Alone.
bool KDTimeLineSymbolDrawn(double X, double Y, bool BreakOnly, qint32 PointState)
{
    if (!KDChartPointInPlot(X, Y))
        return false;
    return !BreakOnly || PointState == kdtlps_Alone;
}

// Gives the left and right page x of a column centred on X. Without Complete both sides are held
// inside the plot area: X = 105 and Wide = 20 in a plot from 100 to 500 give 100 to 115, with
// Complete 95 to 115. The integer halving makes an odd width of 21 come out as 20.
std::pair<qint32, qint32> KDBarSpan(qint32 X, qint32 Wide, const TKRect& Plot, bool Complete)
{
    qint32 left = X - Wide / 2;
    qint32 right = X + Wide / 2;
    if (!Complete) {
        left = std::clamp(left, Plot.Left, Plot.Right);
        right = std::clamp(right, Plot.Left, Plot.Right);
    }
    return {left, right};
}

TKDBarShape KDBarShape(const QPoint& Value, qint32 Wide, const TKRect& Plot, bool Complete)
{
    const auto [left, right] = KDBarSpan(Value.x(), Wide, Plot, Complete);
    // Page y grows downward: the plot area's top is the smaller y.
    const bool above = Value.y() < Plot.Top;
    // A value above the plot area is cut at its top edge. With Top = 100 and Bottom = 500, a value
    // at page y 60 gives a bar from 500 up to 100 and sets AboveTop.
    const qint32 top = above ? Plot.Top : Value.y();
    TKDBarShape shape;
    // The order is bottom left, top left, top right, bottom right. PaintKDTimeLineBars relies on
    // it: the open outline leaves out the bottom, and corners 0-1 and 3-2 are the two sides.
    shape.Corners = {QPoint(left, Plot.Bottom), QPoint(left, top), QPoint(right, top), QPoint(right, Plot.Bottom)};
    shape.AboveTop = above;
    return shape;
}

// Each segment reaches from the last accepted value of its step to its own value, so the values
// are read as running totals, not as single amounts. The values 0.2, 0.5 and 0.8 give segments 0
// to 0.2, 0.2 to 0.5 and 0.5 to 0.8. With Percent they are divided by the top 0.8 and end at 0.25,
// 0.625 and 1.
std::vector<TKDStackStep> KDStackSteps(const TKClass_Table& Pictures, qsizetype K, bool Percent)
{
    using namespace TK_DrawKDChart_Series_impl;
    std::vector<TKDStackStep> steps;
    for (const TStackGroup& group : stackGroups(Pictures, K)) {
        TKDStackStep step;
        // The top is taken over all points of the step, including those outside the plot area,
        // unlike in KDStackTrendQuads.
        const double top = stackTop(group, false);
        // Handling the zero top first also keeps the percent division below from dividing by 0.
        if (top == 0) {
            const double x = xOf(group.Record(0));
            // The step is added even when its frame lies outside the plot area, with EmptyFrame
            // false and no segments, so the result has one entry for each group.
            step.EmptyFrame = inUnit(x);
            step.FrameX = x;
            steps.push_back(step);
            continue;
        }
        double c = 0;
        for (qsizetype i = 0; i < group.Count; ++i) {
            const TKClass_Record* record = group.Record(i);
            const double x = xOf(record);
            if (!inUnit(x))
                continue;
            const double g = Percent ? yOf(record) / top : yOf(record);
            // A negative value is passed over without touching c, so the next segment starts where
            // the last accepted one ended.
            if (g < 0)
                continue;
            // The index i within the step names the source series, from which the painter takes
            // the fill and outline.
            step.Segments.push_back({i, x, c, g});
            c = g;
        }
        steps.push_back(step);
    }
    return steps;
}

// Builds the areas between neighbouring steps, one quadrilateral per source. For steps with the
// values 0.2, 0.5 and 0.3, 0.6, source 1 gets 0.2 to 0.5 on the left side and 0.3 to 0.6 on the
// right. With Percent each side is divided by its own top, which gives 0.4 to 1 and 0.5 to 1.
std::vector<TKDStackTrendQuad> KDStackTrendQuads(const TKClass_Table& Pictures, qsizetype K, bool Percent)
{
    using namespace TK_DrawKDChart_Series_impl;
    std::vector<TKDStackTrendQuad> quads;
    const std::vector<TStackGroup> groups = stackGroups(Pictures, K);
    // Written as g + 1 < size because size() - 1 would wrap around for an empty, unsigned count.
    for (size_t g = 0; g + 1 < groups.size(); ++g) {
        const TStackGroup& a = groups[g];
        const TStackGroup& b = groups[g + 1];
        const double ta = stackTop(a, true);
        const double tb = stackTop(b, true);
        // A step without a positive value inside the plot area gets no area on either side, which
        // leaves a gap in the trend and rules out a division by 0.
        if (ta == 0 || tb == 0)
            continue;
        const double fa = Percent ? ta : 1;
        const double fb = Percent ? tb : 1;
        // Runs to K even for a short last group; Record then gives null and the source is skipped.
        for (qsizetype i = 0; i < K; ++i) {
            const TKClass_Record* ra = a.Record(i);
            const TKClass_Record* rb = b.Record(i);
            if (!ra || !rb || !inUnit(xOf(ra)) || !inUnit(xOf(rb)))
                continue;
            // The lower edge is the value of the record below, even if that record failed the test
            // above for its own quadrilateral. Source 0 stands on the base line.
            const double lowerA = i == 0 ? 0 : yOf(a.Record(i - 1));
            const double lowerB = i == 0 ? 0 : yOf(b.Record(i - 1));
            quads.push_back({i, xOf(ra), lowerA / fa, yOf(ra) / fa, xOf(rb), lowerB / fb, yOf(rb) / fb});
        }
    }
    return quads;
}

// An empty result means that no line is drawn. That happens for a macro line whose value is not
// marked as valid and for types without a single value.
std::optional<double> KDCalculatedLineValue(TtlsLine Type, const TSummaryStatisticResults& Statistic, bool MacroValueOK,
                                            double NMacroValue)
{
    switch (Type) {
    case tlsl_min:
        return Statistic.NRes_Min;
    case tlsl_mean:
        return Statistic.NRes_Mean;
    case tlsl_max:
        return Statistic.NRes_Max;
    case tlsl_median:
        return Statistic.NRes_Median;
    case tlsl_weightedAvarage:
        return Statistic.NRes_WeightedAvarage;
    case tlsl_macro:
        if (MacroValueOK)
            return NMacroValue;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Cuts the x extent of a series to the plot area: -0.2 to 0.7 becomes 0 to 0.7. A series that ends
// exactly at 0 or begins exactly at 1 only touches the border and has no span.
std::optional<std::pair<double, double>> KDHorizontalLineSpan(const TSummaryStatisticResults& FullStatistic)
{
    if (FullStatistic.NSerieMinX >= 1 || FullStatistic.NSerieMaxX <= 0)
        return std::nullopt;
    return std::make_pair(std::max(FullStatistic.NSerieMinX, 0.0), std::min(FullStatistic.NSerieMaxX, 1.0));
}

// A line outside the value range is left out, not moved to the border.
bool KDHorizontalLineDrawn(double Value)
{
    using namespace TK_DrawKDChart_Series_impl;
    return inUnit(Value);
}

// Without ClipText the text is painted wherever its position falls, outside the plot area as well.
bool KDRegressionTextDrawn(double X, double Y, bool ClipText)
{
    return !ClipText || KDChartPointInPlot(X, Y);
}

// ---------------------------------------------------------------------------------------------
// The painting stage

namespace TK_DrawKDChart_Series_impl {
namespace {

// A missing line and a line of style 0 are handled alike: the callers leave out the outline pass.
bool outlineVisible(const TKClass_SignOutLine& SignOutLine)
{
    const TKClass_Line* line = SignOutLine.OutLine();
    return line && line->Style() != 0;
}

constexpr TKL_DrawFillOptions kFill = KLDT_BackFill | KLDT_ForceClosePoly;
// Column corners start and end at the bottom, so an outline left open has no stroke along the base
// line.
constexpr TKL_DrawFillOptions kOpenOutline = KLDT_OutLine | KLDT_ForceOpenPoly;

// A filled rectangle of a bar or stack segment, outlined open (sides and top) when its line shows.
void paintColumn(TKDChartPainter& P, const TKClass_SignOutLine& SignOutLine, qint32 Left, qint32 Right,
                 qint32 Bottom, qint32 Top)
{
    const std::vector<QPoint> corners{{Left, Bottom}, {Left, Top}, {Right, Top}, {Right, Bottom}};
    // The fill comes first, otherwise it would cover the inner half of the outline.
    P.PaintPolygon(SignOutLine, corners, kFill);
    if (outlineVisible(SignOutLine))
        P.PaintPolygon(SignOutLine, corners, kOpenOutline);
}

// The value is compared with the kdtlps_ states in KDBarDrawn and KDTimeLineSymbolDrawn. The
// record must not be null.
qint32 recordState(const TKClass_Record* Record)
{
    return Record->GetValueInt(KDTimeLinePoints::FieldBreak);
}

} // namespace
} // namespace TK_DrawKDChart_Series_impl

// Works in two steps: the table computes its points in page units, with stair steps and the run to
// the chart's end already worked in, and the general curve routine then draws them cut to the plot
// area.
void PaintKDChartCurve(TKDChartPainter& P, const TKClass_Table& Curve, const TKClass_SignOutLine& SignOutLine,
                       bool DrawStair, bool DrawToEndOfChart, bool Mirror)
{
    using namespace TK_DrawKDChart_Series_impl;
    std::vector<TKCurveTablePoint> device;
    // The chart world gives page units.
    Curve.CalculateCurvePoints(P.ChartWorld(), device, DrawToEndOfChart, DrawStair);
    // A single point makes no line. The test comes after the calculation because the table may
    // give a different number of points than it has records.
    if (device.size() < 2)
        return;
    // The table holds the value axis (the page y mirrored about the bottom of the plot area) in
    // field 0 and the time axis (page x) in field 1; the curve routine turns them back.
    const TKRect plot = P.PlotArea();
    // The clip rectangle has to be in the swapped axes of the table as well. A page y is mirrored
    // as 2 * Bottom - y, so with Bottom = 500 and Top = 100 the value extent runs from 500 to 900,
    // while page Left and Right bound the time axis.
    const TKRect clip{plot.Bottom, plot.Left, 2 * plot.Bottom - plot.Top, plot.Right};
    // Transposing is always needed because of the swapped fields; only the mirroring depends on
    // the chart.
    const quint8 options = quint8(kctf_Transpose | kctf_ContinueToGap | (Mirror ? kctf_MirrorX : 0));
    DrawCurveTable(P.PageWorld(), P.DC(), P.ExportGroup(), options, SignOutLine, device, clip, P.Layer(),
                   P.DrawOptions());
}

// The curve routine wants a fill and outline object, so the plain line is put into a temporary
// one. Such curves have no stairs and do not run on to the end of the chart.
void PaintKDChartLineCurve(TKDChartPainter& P, const TKClass_Table& Curve, const TKClass_Line& Line, bool Mirror)
{
    TKOwned<TKClass_SignOutLine> outline = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    outline->OutLine()->AssignClass(&Line);
    PaintKDChartCurve(P, Curve, *outline, false, false, Mirror);
}

void PaintKDChartConnection(TKDChartPainter& P, const TKClass_KDChartLineConnection& Connection,
                            const TKClass_Table& Table, qint32 XColumn, qint32 YColumn, bool ClipToPlot)
{
    std::vector<QPoint> points;
    for (const QPointF& point : KDChartTablePoints(Table, XColumn, YColumn, ClipToPlot))
        points.push_back(P.Page(point.x(), point.y()));
    // The count is taken after clipping, so a series with many points but only one inside the plot
    // area gets no connection.
    if (points.size() < 2 || !Connection.Line())
        return;
    TKOwned<TKClass_SignOutLine> outline = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    outline->OutLine()->AssignClass(Connection.Line());
    P.PaintPolygon(*outline, points, KLDT_OutLine, Connection.PolyCurve());
}

// The clip test looks at the data point alone, not at the size of the symbol.
void PaintKDChartSymbols(TKDChartPainter& P, const TKClass_DataSeqSymbol& Symbol, const TKClass_Table& Table,
                         qint32 XColumn, qint32 YColumn, bool ClipToPlot)
{
    for (const QPointF& point : KDChartTablePoints(Table, XColumn, YColumn, ClipToPlot))
        P.PaintSymbol(Symbol, P.Page(point.x(), point.y()));
}

void PaintKDChartPointLabels(TKDChartPainter& P, const TKClass_KDChartPointLabel& Label,
                             const TKClass_DataSeqSymbol* Symbol, const TKClass_Table& Table, qint32 TextColumn,
                             qint32 XColumn, qint32 YColumn, bool ClipToPlot)
{
    const TKClass_TickLine* tick = Label.TickLine();
    // Without a symbol both sizes are 0, and the label starts 5 units from the point itself.
    const qint32 xw = Symbol ? Symbol->XWide() : 0;
    const qint32 yw = Symbol ? Symbol->YWide() : 0;
    for (qsizetype i = 0; i < Table.GetRecordCount(); ++i) {
        const TKClass_Record* record = Table.GetRecord(i);
        const double x = record->GetValueReal(XColumn);
        const double y = record->GetValueReal(YColumn);
        const QString text = record->GetValue(TextColumn);
        // A point without a text gets no tick line either.
        if ((ClipToPlot && !KDChartPointInPlot(x, y)) || text.isEmpty())
            continue;
        // Without a tick line the length is 0, so both ends fall together and the text sits right
        // beside the symbol.
        const TKDPointLabelPlace place = KDPointLabelPlace(P.Page(x, y), xw, yw, tick ? tick->TickLength() : 0);
        P.PaintLine(tick ? tick->Line() : nullptr, place.TickFrom, place.TickTo);
        P.PaintFontText(Label.Font(), place.TickTo, place.Align, text);
    }
}

// Paints the bars in table order, so where bars overlap the later record lies on top. The fill and
// outline come from the series' graphic; without them or without a table nothing is drawn.
void PaintKDTimeLineBars(TKDChartPainter& P, const TKClass_KDTimeLineSerie& Serie)
{
    using namespace TK_DrawKDChart_Series_impl;
    const TKClass_KDTimeLineGraphic* graphic = Serie.Graphic();
    const TKClass_SignOutLine* sign = graphic ? graphic->BarSignOutLine() : nullptr;
    const TKClass_Table* pictures = Serie.Pictures();
    if (!sign || !pictures)
        return;
    // BarBreakOnly counts only together with BreakCurve. If the curve is not broken at gaps, all
    // bars are drawn.
    const bool breakOnly = graphic->BarBreakOnly() && graphic->BreakCurve();
    const TKRect plot = P.PlotArea();
    for (qsizetype i = 0; i < pictures->GetRecordCount(); ++i) {
        const TKClass_Record* record = pictures->GetRecord(i);
        const double x = record->GetValueReal(KDTimeLinePoints::FieldTime);
        const double y = record->GetValueReal(KDTimeLinePoints::FieldValue);
        if (!KDBarDrawn(x, y, breakOnly, recordState(record)))
            continue;
        const TKDBarShape bar = KDBarShape(P.Page(x, y), graphic->BarWide(), plot, graphic->BarComplete());
        const std::vector<QPoint> corners(bar.Corners.begin(), bar.Corners.end());
        P.PaintPolygon(*sign, corners, kFill);
        if (!outlineVisible(*sign))
            continue;
        // A bar that fits gets sides and top in one stroke. A bar cut at the plot's upper edge
        // gets only its two sides, so its open top shows that the value lies higher.
        if (!bar.AboveTop) {
            P.PaintPolygon(*sign, corners, kOpenOutline);
        } else {
            P.PaintLine(sign->OutLine(), bar.Corners[0], bar.Corners[1]);
            P.PaintLine(sign->OutLine(), bar.Corners[3], bar.Corners[2]);
        }
    }
}

// The table holds one record per source for each step, in the order of Sources, so the number of
// sources is the group size K. A wrong number or order would assign values to the wrong step or
// give them the wrong colours. Sources must hold no null pointers.
void PaintKDTimeLineStack(TKDChartPainter& P, const TKClass_KDTimeLineSerie& Serie,
                          const QList<const TKClass_KDTimeLineSerie*>& Sources, bool Trend)
{
    using namespace TK_DrawKDChart_Series_impl;
    const TKClass_KDTimeLineStackGraphic* stack = Serie.StackGraphic();
    const TKClass_Table* pictures = Serie.Pictures();
    const qsizetype k = Sources.size();
    if (!stack || !pictures || k == 0)
        return;
    // The look comes from the source series, not from the stacked series itself. A source without
    // a graphic or stack outline is skipped while painting; the others keep their places, because
    // the bounds were worked out before.
    const auto signOf = [&](qsizetype Source) -> const TKClass_SignOutLine* {
        const TKClass_KDTimeLineGraphic* graphic = Sources.at(Source)->Graphic();
        return graphic ? graphic->StackSignOutLine() : nullptr;
    };
    if (Trend) {
        const bool percent = stack->StackGraphicType() == kdtsPercentTrend;
        // The corners go along the lower edge and back along the upper one, so the polygon does
        // not cross itself. The areas are filled without an outline.
        for (const TKDStackTrendQuad& q : KDStackTrendQuads(*pictures, k, percent))
            if (const TKClass_SignOutLine* sign = signOf(q.Source))
                P.PaintPolygon(*sign,
                               {P.Page(q.XA, q.LowerA), P.Page(q.XB, q.LowerB), P.Page(q.XB, q.UpperB),
                                P.Page(q.XA, q.UpperA)},
                               kFill);
        return;
    }
    const bool percent = stack->StackGraphicType() == kdtsPercent;
    const TKRect plot = P.PlotArea();
    const qint32 wide = stack->StackWide();
    for (const TKDStackStep& step : KDStackSteps(*pictures, k, percent)) {
        // A step without values is shown as an empty column over the full plot height, open at the
        // bottom. For a centre at x = 300 and a width of 40 its sides stand at 280 and 320. They
        // are not held to the plot area as KDBarSpan would do.
        if (step.EmptyFrame) {
            const qint32 x = P.Page(step.FrameX, 0).x();
            const qint32 left = x - wide / 2;
            const qint32 right = x + wide / 2;
            // A freshly created line with its default settings, as no source could lend its style
            // to an empty step.
            const TKOwned<TKClass_Line> line = TK_Kolvex::CreateRoot<TKClass_Line>();
            P.PaintLine(line.get(), {left, plot.Bottom}, {left, plot.Top});
            P.PaintLine(line.get(), {right, plot.Bottom}, {right, plot.Top});
            P.PaintLine(line.get(), {left, plot.Top}, {right, plot.Top});
            continue;
        }
        for (const TKDStackSegment& segment : step.Segments) {
            const TKClass_SignOutLine* sign = signOf(segment.Source);
            if (!sign)
                continue;
            // Only the x of this page point is used, so the 0 for y has no effect. The same holds
            // for the x of 0 in the two calls below.
            const auto [left, right] = KDBarSpan(P.Page(segment.X, 0).x(), wide, plot, stack->StackComplete());
            paintColumn(P, *sign, left, right, P.Page(0, segment.Lower).y(), P.Page(0, segment.Upper).y());
        }
    }
}

void PaintKDTimeLineSymbols(TKDChartPainter& P, const TKClass_KDTimeLineSerie& Serie)
{
    using namespace TK_DrawKDChart_Series_impl;
    const TKClass_KDTimeLineGraphic* graphic = Serie.Graphic();
    const TKClass_DataSeqSymbol* symbol = graphic ? graphic->Symbol() : nullptr;
    const TKClass_Table* pictures = Serie.Pictures();
    if (!symbol || !pictures)
        return;
    // As with the bars, the setting has no effect unless the curve is broken at gaps.
    const bool breakOnly = graphic->SymbolsBreakOnly() && graphic->BreakCurve();
    for (qsizetype i = 0; i < pictures->GetRecordCount(); ++i) {
        const TKClass_Record* record = pictures->GetRecord(i);
        const double x = record->GetValueReal(KDTimeLinePoints::FieldTime);
        const double y = record->GetValueReal(KDTimeLinePoints::FieldValue);
        if (KDTimeLineSymbolDrawn(x, y, breakOnly, recordState(record)))
            P.PaintSymbol(*symbol, P.Page(x, y));
    }
}

// Value and both ends are in chart units. EndX stands before StartX, so callers pass the second
// part of a span first.
void PaintKDHorizontalLine(TKDChartPainter& P, const TKClass_Line* Line, double Value, double EndX, double StartX)
{
    if (KDHorizontalLineDrawn(Value))
        P.PaintLine(Line, P.Page(StartX, Value), P.Page(EndX, Value));
}

// Draws trend lines from their computed tables and all other types as horizontal lines at a
// statistic value.
void PaintKDLineSpecials(TKDChartPainter& P, const TKClass_KDTimeLineSpecials& Lines,
                         const TSummaryStatisticResults& RangeStatistic, const TSummaryStatisticResults& FullStatistic,
                         bool Mirror)
{
    // The full statistic sets the length of every horizontal line, even if its value comes from
    // the range. With a full extent of -0.1 to 0.8 and a range mean of 0.4, the line runs at 0.4
    // from 0 to 0.8. Without a span the trend lines are left out as well.
    const std::optional<std::pair<double, double>> span = KDHorizontalLineSpan(FullStatistic);
    if (!span)
        return;
    for (qsizetype i = 0; i < Lines.Count(); ++i) {
        const TKClass_KDTimeLineSpecial* line = Lines.Item(i);
        if (!line || !line->ShowLine())
            continue;
        // A trend line is a curve and has no single value, so it must not reach
        // KDCalculatedLineValue. Its bands and texts are drawn even when the curve itself is
        // missing.
        if (line->IsTrendLine()) {
            if (line->CalcResultPictures() && line->Line())
                PaintKDChartLineCurve(P, *line->CalcResultPictures(), *line->Line(), Mirror);
            if (const TKClass_RegressionVisualResults* bands = line->RegressionVisualResults())
                PaintKDRegressionConfidence(P, *bands, Mirror);
            if (const TKClass_RegressionTextResults* texts = line->RegressionTextResults())
                PaintKDRegressionTexts(P, *texts);
            continue;
        }
        // Every setting other than tlslo_full takes the range statistic.
        const TSummaryStatisticResults& statistic = line->CalcTimeRange() == tlslo_full ? FullStatistic : RangeStatistic;
        if (const std::optional<double> value =
                KDCalculatedLineValue(line->SLineType(), statistic, line->MacroValueOK, line->NMacroValue))
            PaintKDHorizontalLine(P, line->Line(), *value, span->second, span->first);
    }
}

// The line is as long as the part of its series that lies inside the plot area, so a series
// outside it shows no fixed line.
void PaintKDFixedLine(TKDChartPainter& P, const TKClass_KDTimeLineSerie& Serie, TKClass_ValueAxisParams* LeftAxis,
                      TKClass_ValueAxisParams* RightAxis)
{
    const TKClass_KDTimeLineFixedLine* fixed = Serie.FixedLine();
    if (!fixed || !fixed->ShowLine())
        return;
    // Anything but the right axis falls back to the left one. The chosen axis may be null, which
    // is tested below.
    TKClass_ValueAxisParams* axis = fixed->AxisType() == tlca_aRight ? RightAxis : LeftAxis;
    const std::optional<std::pair<double, double>> span = KDHorizontalLineSpan(Serie.FullStatisticResults);
    if (!axis || !span)
        return;
    // The fixed value is in axis units and has to be normalised first. PaintKDHorizontalLine then
    // leaves it out if it falls outside 0 to 1.
    PaintKDHorizontalLine(P, fixed->Line(), axis->NormiereEinzelWert(fixed->FixedValue()), span->second, span->first);
}

// Draws the upper and lower band of each result as lines, symbols or both.
void PaintKDRegressionConfidence(TKDChartPainter& P, const TKClass_RegressionVisualResults& Results, bool Mirror)
{
    for (qsizetype i = 0; i < Results.Count(); ++i) {
        const TKClass_RegressionVisualResult* result = Results.Item(i);
        if (!result)
            continue;
        // The visible bands are gathered once so that the line and symbol steps use the same
        // choice. A band that is switched on must have its table.
        std::vector<const TKClass_Table*> bands;
        if (result->ShowHighBand())
            bands.push_back(result->TABLE_HighBand());
        if (result->ShowLowBand())
            bands.push_back(result->TABLE_LowBand());
        if (result->ShowLine() && result->CurveLine())
            for (const TKClass_Table* band : bands)
                PaintKDChartLineCurve(P, *band, *result->CurveLine(), Mirror);
        // Symbols follow the lines so that they lie on top. Columns 0 and 1 serve as x and y, and
        // points outside the plot area are left out.
        if (result->ShowSymbol() && result->CurveSymbol())
            for (const TKClass_Table* band : bands)
                PaintKDChartSymbols(P, *result->CurveSymbol(), *band, 0, 1, true);
    }
}

// The position of a text is in chart units like that of a data point and passes through the same
// page conversion.
void PaintKDRegressionTexts(TKDChartPainter& P, const TKClass_RegressionTextResults& Results)
{
    for (qsizetype i = 0; i < Results.Count(); ++i) {
        const TKClass_RegressionTextResult* result = Results.Item(i);
        if (result && KDRegressionTextDrawn(result->RxPos(), result->RyPos(), result->ClipText()))
            P.PaintPointText(result->Font(), P.Page(result->RxPos(), result->RyPos()), result->DisplayText());
    }
}

// ---------------------------------------------------------------------------------------------
// The chart element's series routines

namespace TK_DrawKDChart_Series_impl {
namespace {

// Points outside the plot area are left out in the charts with value axes, labels too except in
// a Schoeller diagram, which draws none.
bool clipsPoints(TCTO_DiagrammTyp Type)
{
    // The kinds not named here, Piper and Durov among them, draw all their points.
    return Type == kdtXY || Type == kdtTimeLine || Type == kdtGrain || Type == kdtSchoeller;
}

bool clipsLabels(TCTO_DiagrammTyp Type)
{
    return Type == kdtXY || Type == kdtTimeLine || Type == kdtGrain;
}

// The Piper and Durov diagrams draw three points per sample: columns 0 and 1, 3 and 4, 5 and 6.
std::vector<std::pair<qint32, qint32>> pointColumns(TCTO_DiagrammTyp Type)
{
    // The pairs are x first, then y. Column 2 is not part of any point.
    if (Type == kdtPiper || Type == kdtDurov)
        return {{0, 1}, {3, 4}, {5, 6}};
    return {{0, 1}};
}

// The time axis of a time-line chart, none for other kinds.
const TKClass_KDTimeLineAxis* timeAxisOf(const TKClass_DrawKDChart& Element)
{
    // Any missing link gives null, which the callers read as a chart without a time axis.
    const TKClass_KDChart* chart = Element.KDChart();
    const TKClass_KDTimeLineChart* timeLine =
        chart && Element.ChartType() == kdtTimeLine ? chart->TimeLineChart() : nullptr;
    return timeLine ? timeLine->TimeAxis() : nullptr;
}

// Curves run mirrored in time on a mirrored time axis.
bool mirroredInTime(const TKClass_KDTimeLineAxis* TimeAxis)
{
    // False without a time axis or scale, so calculated lines in an XY chart are never mirrored.
    return TimeAxis && TimeAxis->AxisScale() && TimeAxis->AxisScale()->Spiegel();
}

// Holds for the three kinds that can have curves, bars, symbols, labels and calculated lines. A
// fixed-line series fails the test and is handled only in the line pass of IntDrawTimeLineSeries.
bool takesPartInEveryPass(const TKClass_KDTimeLineSerie& Serie)
{
    const TKDTimeLineSerieType type = Serie.SerieType();
    return type == kdtlsData || type == kdtlsAggregation || type == kdtlsRegression;
}

} // namespace
} // namespace TK_DrawKDChart_Series_impl

// All points of all series are painted before the first label, so the symbols of a later series
// cannot cover the labels of an earlier one. Both steps write into the same export group.
void TKClass_DrawKDChart::IntDrawChartSeries(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                             const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                             const TWO_System& PageWorld)
{
    TKClass_GrfExpGroup* group = CheckExportBlock(ExportGroup, u"ChartSeries"_s);
    IntDrawSeriesPoints(DC, group, DrawOptions, ChartWorld, PageWorld);
    IntDrawSeriesLables(DC, group, DrawOptions, ChartWorld, PageWorld);
}

// Within a series the connection comes first, then the symbols on top of it, then the calculated
// lines.
void TKClass_DrawKDChart::IntDrawSeriesPoints(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                              const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                              const TWO_System& PageWorld)
{
    using namespace TK_DrawKDChart_Series_impl;
    const TKClass_KDChartSeries* series = ChartSeries();
    const TCTO_DiagrammTyp type = ChartType();
    // The null test sits in the loop condition, so a chart without series simply draws nothing.
    for (qsizetype i = 0; series && i < series->Count(); ++i) {
        const TKClass_KDChartSerie* serie = series->Item(i);
        const TKClass_Table* pictures = serie ? serie->Pictures() : nullptr;
        if (!pictures)
            continue;
        const TKClass_KDChartLineConnection* connection = serie->KDChartLineConnection();
        // A grain chart connects its points whatever DrawConnection says; an XY chart asks for it.
        // A missing connection is caught in IntDrawConnectPoints. The 1 and 0 are the y and x
        // columns, in that order.
        if ((type == kdtXY && connection && connection->DrawConnection()) || type == kdtGrain)
            IntDrawConnectPoints(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld, connection, 1, 0, *pictures);
        // The pairs hold x first, but IntDrawPoints takes the y column first, so the two are
        // handed over in reverse.
        for (const auto& [x, y] : pointColumns(type))
            IntDrawPoints(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld, serie->Symbol(), y, x, *pictures);
        if (type == kdtXY)
            IntDrawLineSpecials(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld, serie->CalculatedLines(),
                                serie->RangeStatisticResults, serie->FullStatisticResults);
    }
}

// In Piper and Durov diagrams the same text column serves all three points, so a sample can carry
// its label three times. The symbol is passed only for its size, which sets the distance of the
// label.
void TKClass_DrawKDChart::IntDrawSeriesLables(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                              const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                              const TWO_System& PageWorld)
{
    using namespace TK_DrawKDChart_Series_impl;
    const TKClass_KDChartSeries* series = ChartSeries();
    const TCTO_DiagrammTyp type = ChartType();
    for (qsizetype i = 0; series && i < series->Count(); ++i) {
        const TKClass_KDChartSerie* serie = series->Item(i);
        const TKClass_KDChartPointLabel* label = serie ? serie->PointLabel() : nullptr;
        if (!label || !label->DrawLabel() || !serie->Pictures())
            continue;
        for (const auto& [x, y] : pointColumns(type))
            IntDrawPointLabels(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld, label, serie->Symbol(),
                               KDChartPoints::FieldLabel, y, x, *serie->Pictures());
    }
}

// The painter binds the device, export group, options and both coordinate systems for this one
// call; nothing is kept between calls. The chart type decides whether outside points are dropped.
void TKClass_DrawKDChart::IntDrawPoints(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                        const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                        const TWO_System& PageWorld, const TKClass_DataSeqSymbol* Symbol,
                                        qint32 YColumn, qint32 XColumn, const TKClass_Table& Table)
{
    using namespace TK_DrawKDChart_Series_impl;
    if (!Symbol)
        return;
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    PaintKDChartSymbols(painter, *Symbol, Table, XColumn, YColumn, clipsPoints(ChartType()));
}

// Uses the same clipping as IntDrawPoints, so the line never leads to a point whose symbol was
// left out.
void TKClass_DrawKDChart::IntDrawConnectPoints(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                               const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                               const TWO_System& PageWorld,
                                               const TKClass_KDChartLineConnection* Connection, qint32 YColumn,
                                               qint32 XColumn, const TKClass_Table& Table)
{
    using namespace TK_DrawKDChart_Series_impl;
    if (!Connection)
        return;
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    PaintKDChartConnection(painter, *Connection, Table, XColumn, YColumn, clipsPoints(ChartType()));
}

// Labels have their own clipping rule, clipsLabels, which can differ from that of the points.
void TKClass_DrawKDChart::IntDrawPointLabels(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                             const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                             const TWO_System& PageWorld, const TKClass_KDChartPointLabel* PointLabel,
                                             const TKClass_DataSeqSymbol* Symbol, qint32 TextColumn, qint32 YColumn,
                                             qint32 XColumn, const TKClass_Table& Table)
{
    using namespace TK_DrawKDChart_Series_impl;
    if (!PointLabel)
        return;
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    PaintKDChartPointLabels(painter, *PointLabel, Symbol, Table, TextColumn, XColumn, YColumn,
                            clipsLabels(ChartType()));
}

// Unlike IntDrawPoints this always reads columns 0 and 1 and always clips, whatever the chart
// type.
void TKClass_DrawKDChart::IntDrawSymbols(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                         const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                         const TWO_System& PageWorld, const TKClass_DataSeqSymbol* Symbol,
                                         const TKClass_Table& Table)
{
    if (!Symbol)
        return;
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    PaintKDChartSymbols(painter, *Symbol, Table, 0, 1, true);
}

// Draws one connected line for each record, that is for each sample, instead of one for each
// series.
void TKClass_DrawKDChart::IntDrawSchoellerSeries(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                                 const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                                 const TWO_System& PageWorld)
{
    const TKClass_KDChart* chart = KDChart();
    const TKClass_KDChartSchoeller* schoeller = chart ? chart->SchoellerChart() : nullptr;
    const TKClass_SchoellerChartParams* parameters = schoeller ? schoeller->SchoellerChartParams() : nullptr;
    const TKClass_KDChartSeries* series = ChartSeries();
    if (!parameters || !series)
        return;
    TKClass_GrfExpGroup* group = CheckExportBlock(ExportGroup, u"ChartSeries"_s);
    // The number of parameters sets how many x and y pairs are read from a record, so the records
    // must have been filled for the same parameter list.
    const qint32 n = qint32(parameters->Count());
    for (qsizetype i = 0; i < series->Count(); ++i) {
        const TKClass_KDChartSerie* serie = series->Item(i);
        const TKClass_Table* pictures = serie ? serie->Pictures() : nullptr;
        // A series without a table ends this loop at once and the next series follows.
        for (qsizetype r = 0; pictures && r < pictures->GetRecordCount(); ++r) {
            // The temporary table lives for one record and serves both calls below, the connection
            // first and the symbols over it.
            const TKOwned<TKClass_Table> points = KDSchoellerTable(*pictures, r, n);
            IntDrawConnectPoints(DC, group, DrawOptions, ChartWorld, PageWorld, serie->KDChartLineConnection(), 1, 0,
                                 *points);
            IntDrawPoints(DC, group, DrawOptions, ChartWorld, PageWorld, serie->Symbol(), 1, 0, *points);
        }
    }
}

// Paints in layers over all series: areas and curves, the contour, calculated and fixed lines,
// regression bands and texts, symbols, and labels last. Moving a layer changes what covers what.
void TKClass_DrawKDChart::IntDrawTimeLineSeries(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                                const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                                const TWO_System& PageWorld)
{
    using namespace TK_DrawKDChart_Series_impl;
    const TKClass_KDChart* chart = KDChart();
    const TKClass_KDTimeLineChart* timeLine = chart ? chart->TimeLineChart() : nullptr;
    const TKClass_KDTimeLineAxis* timeAxis = timeAxisOf(*this);
    const TKClass_KDTimeLineSeries* series = TimeLineSeries();
    const TKClass_KDTimeAxisRange* range = timeAxis ? timeAxis->AxisRange() : nullptr;
    // Without a usable time range only the empty frame is drawn. A range exists only if timeAxisOf
    // found a time-line chart, so timeLine can be used further down without another null test.
    if (!series || !range || !range->CanCalulate(series->MinTimeStamp, series->MaxTimeStamp)) {
        DrawTimeLineContour(DC, ExportGroup, ChartWorld, PageWorld);
        return;
    }
    TKClass_GrfExpGroup* group = CheckExportBlock(ExportGroup, u"ChartSeries"_s);
    const bool mirror = mirroredInTime(timeAxis);
    // Runs one layer over all series before the next layer starts, skipping null entries.
    const auto each = [&](const auto& Pass) {
        for (qsizetype i = 0; i < series->Count(); ++i)
            if (const TKClass_KDTimeLineSerie* serie = series->Item(i))
                Pass(*serie);
    };
    // Areas and lines.
    each([&](const TKClass_KDTimeLineSerie& serie) {
        const TKClass_KDTimeLineGraphic* graphic = serie.Graphic();
        if (!takesPartInEveryPass(serie) || !graphic || !serie.Pictures())
            return;
        const TKClass_KDTimeLineAggregation* aggregation = serie.Aggregation();
        const TKClass_KDTimeLineStackGraphic* stack = serie.StackGraphic();
        // A series drawn as a stack has neither its own curve nor bars, hence the return at the
        // end of this block.
        if (serie.SerieType() == kdtlsAggregation && aggregation && aggregation->StatisticType() == tsm_Stack &&
            stack && stack->DrawStack()) {
            const TKDTimeLineStackGraphicType kind = stack->StackGraphicType();
            // The trend kinds join neighbouring steps with areas; the other kinds stand as
            // separate columns.
            if (kind == kdtsPercentTrend || kind == kdtsStackTrend)
                IntDrawStackFull(DC, group, DrawOptions, ChartWorld, PageWorld, serie);
            else
                IntDrawStack(DC, group, DrawOptions, ChartWorld, PageWorld, serie);
            return;
        }
        // The curve comes before the bars, so the bars of the same series lie over its area.
        if (graphic->DrawCurve() && graphic->CurveSignOutLine())
            IntDrawCurve(DC, group, DrawOptions, ChartWorld, PageWorld, *serie.Pictures(), *graphic->CurveSignOutLine(),
                         timeAxis, graphic->DrawStair(), graphic->DrawToEndOfChart(), mirror);
        if (graphic->DrawBar())
            IntDrawBalken(DC, group, DrawOptions, ChartWorld, PageWorld, serie);
    });
    // The contour follows the areas so that their fills do not cover it. It goes to the outer
    // export group, not to that of the series.
    DrawTimeLineContour(DC, ExportGroup, ChartWorld, PageWorld);
    // Calculated and fixed lines.
    TKClass_ValueAxisParams* left = timeLine->LeftYAxis() ? timeLine->LeftYAxis()->AxisParams() : nullptr;
    // A chart may lack one of the axes; PaintKDFixedLine then skips the lines that belong to it.
    TKClass_ValueAxisParams* right = timeLine->RightYAxis() ? timeLine->RightYAxis()->AxisParams() : nullptr;
    each([&](const TKClass_KDTimeLineSerie& serie) {
        if (takesPartInEveryPass(serie)) {
            IntDrawLineSpecials(DC, group, DrawOptions, ChartWorld, PageWorld, serie.CalculatedLines(),
                                serie.RangeStatisticResults, serie.FullStatisticResults);
        } else if (serie.SerieType() == kdtlsFixedLine) {
            TKDChartPainter painter = Painter(DC, group, DrawOptions, ChartWorld, PageWorld);
            PaintKDFixedLine(painter, serie, left, right);
        }
    });
    // Bands and texts of the regressions.
    each([&](const TKClass_KDTimeLineSerie& serie) {
        // Only regression series have these results. The bands come before the texts, which stay
        // readable on top.
        const TKClass_KDTimeLineRegression* regression = serie.Regression();
        if (serie.SerieType() != kdtlsRegression || !regression)
            return;
        IntDrawLineRegressionConfidence(DC, group, DrawOptions, ChartWorld, PageWorld,
                                        regression->RegressionVisualResults());
        IntDrawRegressionTexts(DC, group, DrawOptions, ChartWorld, PageWorld, regression->RegressionTextResults());
    });
    // Symbols.
    each([&](const TKClass_KDTimeLineSerie& serie) {
        // Missing tables and symbols are caught later, in PaintKDTimeLineSymbols.
        if (takesPartInEveryPass(serie) && serie.Graphic() && serie.Graphic()->DrawSymbols())
            IntDrawTimeLineSymbols(DC, group, DrawOptions, ChartWorld, PageWorld, serie);
    });
    // Point labels.
    each([&](const TKClass_KDTimeLineSerie& serie) {
        const TKClass_KDTimeLineGraphic* graphic = serie.Graphic();
        // The graphic's symbol is passed even if DrawSymbols is off, so its size still moves the
        // label away from the point.
        if (takesPartInEveryPass(serie) && serie.DoDrawLabels() && graphic && serie.Pictures())
            IntDrawPointLabels(DC, group, DrawOptions, ChartWorld, PageWorld, graphic->PointLabel(), graphic->Symbol(),
                               KDTimeLinePoints::FieldLabel, KDTimeLinePoints::FieldValue,
                               KDTimeLinePoints::FieldTime, *serie.Pictures());
    });
}

void TKClass_DrawKDChart::IntDrawCurve(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                       const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                       const TWO_System& PageWorld, const TKClass_Table& Curve,
                                       const TKClass_SignOutLine& SignOutLine, const TKClass_KDTimeLineAxis*,
                                       bool DrawStair, bool DrawToEndOfChart, bool Mirror)
{
    // The curve-table routine takes no extra point for a logarithmic time axis: the time axis
    // changes nothing here.
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    PaintKDChartCurve(painter, Curve, SignOutLine, DrawStair, DrawToEndOfChart, Mirror);
}

// Whether there is anything to draw is decided in PaintKDTimeLineBars, which tests the graphic,
// the outline and the table.
void TKClass_DrawKDChart::IntDrawBalken(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                        const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                        const TWO_System& PageWorld, const TKClass_KDTimeLineSerie& Serie)
{
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    PaintKDTimeLineBars(painter, Serie);
}

// The sources are looked up anew for each call, and their order has to match the order of the
// records within a step.
void TKClass_DrawKDChart::IntDrawStack(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                       const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                       const TWO_System& PageWorld, const TKClass_KDTimeLineSerie& Serie)
{
    const TKClass_KDTimeLineSeries* series = TimeLineSeries();
    if (!series)
        return;
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    PaintKDTimeLineStack(painter, Serie, series->AggregationSources(Serie), false);
}

// Differs from IntDrawStack only in the last argument, which selects the areas between the steps.
void TKClass_DrawKDChart::IntDrawStackFull(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                           const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                           const TWO_System& PageWorld, const TKClass_KDTimeLineSerie& Serie)
{
    const TKClass_KDTimeLineSeries* series = TimeLineSeries();
    if (!series)
        return;
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    PaintKDTimeLineStack(painter, Serie, series->AggregationSources(Serie), true);
}

// Break states and clipping are tested point by point in the Paint function.
void TKClass_DrawKDChart::IntDrawTimeLineSymbols(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                                 const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                                 const TWO_System& PageWorld, const TKClass_KDTimeLineSerie& Serie)
{
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    PaintKDTimeLineSymbols(painter, Serie);
}

// Takes chart units and, like the Paint function, the end before the start.
void TKClass_DrawKDChart::IntDrawHorizontalLine(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                                const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                                const TWO_System& PageWorld, const TKClass_Line* Line, double Value,
                                                double EndX, double StartX)
{
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    PaintKDHorizontalLine(painter, Line, Value, EndX, StartX);
}

// Serves both XY and time-line charts. Mirroring is read from the chart's own time axis here, so
// callers need not pass it.
void TKClass_DrawKDChart::IntDrawLineSpecials(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                              const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                              const TWO_System& PageWorld,
                                              const TKClass_KDTimeLineSpecials* CalculatedLines,
                                              const TSummaryStatisticResults& RangeStatistic,
                                              const TSummaryStatisticResults& FullStatistic)
{
    using namespace TK_DrawKDChart_Series_impl;
    if (!CalculatedLines)
        return;
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    PaintKDLineSpecials(painter, *CalculatedLines, RangeStatistic, FullStatistic, mirroredInTime(timeAxisOf(*this)));
}

// The bands must run mirrored just like the curve they belong to, so the flag comes from the same
// time axis.
void TKClass_DrawKDChart::IntDrawLineRegressionConfidence(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                                          const TKL_DrawOptions& DrawOptions,
                                                          const TWO_System& ChartWorld, const TWO_System& PageWorld,
                                                          const TKClass_RegressionVisualResults* Results)
{
    using namespace TK_DrawKDChart_Series_impl;
    if (!Results)
        return;
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    PaintKDRegressionConfidence(painter, *Results, mirroredInTime(timeAxisOf(*this)));
}

// No mirror flag is handed on here: the text position is used as it is stored.
void TKClass_DrawKDChart::IntDrawRegressionTexts(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                                 const TKL_DrawOptions& DrawOptions, const TWO_System& ChartWorld,
                                                 const TWO_System& PageWorld,
                                                 const TKClass_RegressionTextResults* Results)
{
    if (!Results)
        return;
    TKDChartPainter painter = Painter(DC, ExportGroup, DrawOptions, ChartWorld, PageWorld);
    PaintKDRegressionTexts(painter, *Results);
}
