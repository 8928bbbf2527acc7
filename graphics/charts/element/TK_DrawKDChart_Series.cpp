#include "graphics/charts/element/TK_DrawKDChart_Series.h"

#include "graphics/charts/element/TK_DrawKDChart_Axes.h"
#include "graphics/charts/regression/TK_RegressionTextResults.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/TK_KDChartPointLabel.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/KL_CurveTable.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "tables/KolvexWorldConversion.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <algorithm>

namespace TK_DrawKDChart_Series_impl {
namespace {

bool inUnit(double Value)
{
    return Value >= 0 && Value <= 1;
}

double xOf(const TKClass_Record* Record)
{
    return Record ? Record->GetValueReal(0) : -1;
}

double yOf(const TKClass_Record* Record)
{
    return Record ? Record->GetValueReal(1) : 0;
}

// The records of step G of a stack (K each; the last one may be short).
struct TStackGroup {
    const TKClass_Table& Table;
    qsizetype First = 0;
    qsizetype Count = 0;
    const TKClass_Record* Record(qsizetype I) const { return I < Count ? Table.GetRecord(First + I) : nullptr; }
};

std::vector<TStackGroup> stackGroups(const TKClass_Table& Pictures, qsizetype K)
{
    std::vector<TStackGroup> groups;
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
    double top = 0;
    for (qsizetype i = 0; i < Group.Count; ++i) {
        const TKClass_Record* record = Group.Record(i);
        if (InPlotOnly && !inUnit(xOf(record)))
            continue;
        top = std::max(top, yOf(record));
    }
    return top;
}

} // namespace
} // namespace TK_DrawKDChart_Series_impl

bool KDChartPointInPlot(double X, double Y)
{
    using namespace TK_DrawKDChart_Series_impl;
    return inUnit(X) && inUnit(Y);
}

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

std::vector<QPointF> KDSchoellerPoints(const TKClass_Table& Pictures, qsizetype Record, qint32 N)
{
    std::vector<QPointF> points;
    const TKClass_Record* record = Pictures.GetRecord(Record);
    for (qint32 a = 0; a < N; ++a) {
        const double x = record->GetValueReal(2 * a);
        const double y = record->GetValueReal(2 * a + 1);
        if (KDChartPointInPlot(x, y))
            points.emplace_back(x, y);
    }
    return points;
}

TKDPointLabelPlace KDPointLabelPlace(const QPoint& Point, qint32 SymbolXWide, qint32 SymbolYWide, qint32 TickLength)
{
    const qint32 a = Point.x() + SymbolXWide / 2 + 5;
    const qint32 b = Point.y() - (SymbolYWide / 2 + 5);
    return {{a, b}, {a + TickLength, b - TickLength}, 8};
}

bool KDBarDrawn(double X, double Y, bool BreakOnly, qint32 PointState)
{
    using namespace TK_DrawKDChart_Series_impl;
    if (!inUnit(X) || Y < 0)
        return false;
    return !BreakOnly || PointState == kdtlps_CurveEnd;
}

bool KDTimeLineSymbolDrawn(double X, double Y, bool BreakOnly, qint32 PointState)
{
    if (!KDChartPointInPlot(X, Y))
        return false;
    return !BreakOnly || PointState == kdtlps_Alone;
}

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
    const qint32 top = above ? Plot.Top : Value.y();
    TKDBarShape shape;
    shape.Corners = {QPoint(left, Plot.Bottom), QPoint(left, top), QPoint(right, top), QPoint(right, Plot.Bottom)};
    shape.AboveTop = above;
    return shape;
}

std::vector<TKDStackStep> KDStackSteps(const TKClass_Table& Pictures, qsizetype K, bool Percent)
{
    using namespace TK_DrawKDChart_Series_impl;
    std::vector<TKDStackStep> steps;
    for (const TStackGroup& group : stackGroups(Pictures, K)) {
        TKDStackStep step;
        const double top = stackTop(group, false);
        if (top == 0) {
            const double x = xOf(group.Record(0));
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
            if (g < 0)
                continue;
            step.Segments.push_back({i, x, c, g});
            c = g;
        }
        steps.push_back(step);
    }
    return steps;
}

std::vector<TKDStackTrendQuad> KDStackTrendQuads(const TKClass_Table& Pictures, qsizetype K, bool Percent)
{
    using namespace TK_DrawKDChart_Series_impl;
    std::vector<TKDStackTrendQuad> quads;
    const std::vector<TStackGroup> groups = stackGroups(Pictures, K);
    for (size_t g = 0; g + 1 < groups.size(); ++g) {
        const TStackGroup& a = groups[g];
        const TStackGroup& b = groups[g + 1];
        const double ta = stackTop(a, true);
        const double tb = stackTop(b, true);
        if (ta == 0 || tb == 0)
            continue;
        const double fa = Percent ? ta : 1;
        const double fb = Percent ? tb : 1;
        for (qsizetype i = 0; i < K; ++i) {
            const TKClass_Record* ra = a.Record(i);
            const TKClass_Record* rb = b.Record(i);
            if (!ra || !rb || !inUnit(xOf(ra)) || !inUnit(xOf(rb)))
                continue;
            const double lowerA = i == 0 ? 0 : yOf(a.Record(i - 1));
            const double lowerB = i == 0 ? 0 : yOf(b.Record(i - 1));
            quads.push_back({i, xOf(ra), lowerA / fa, yOf(ra) / fa, xOf(rb), lowerB / fb, yOf(rb) / fb});
        }
    }
    return quads;
}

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

std::optional<std::pair<double, double>> KDHorizontalLineSpan(const TSummaryStatisticResults& FullStatistic)
{
    if (FullStatistic.NSerieMinX >= 1 || FullStatistic.NSerieMaxX <= 0)
        return std::nullopt;
    return std::make_pair(std::max(FullStatistic.NSerieMinX, 0.0), std::min(FullStatistic.NSerieMaxX, 1.0));
}

bool KDHorizontalLineDrawn(double Value)
{
    using namespace TK_DrawKDChart_Series_impl;
    return inUnit(Value);
}

bool KDRegressionTextDrawn(double X, double Y, bool ClipText)
{
    return !ClipText || KDChartPointInPlot(X, Y);
}

// ---------------------------------------------------------------------------------------------
// The painting stage

namespace TK_DrawKDChart_Series_impl {
namespace {

// Chart coordinates to page units, for the curve points of the table layer.
class TPageConversion final : public IKolvexWorldConversion {
public:
    explicit TPageConversion(const TKDChartPainter& Painter)
        : FPainter(Painter)
    {
    }
    qint32 ConWX(double X) const override { return FPainter.Page(X, 0).x(); }
    qint32 ConWY(double Y) const override { return FPainter.Page(0, Y).y(); }

private:
    const TKDChartPainter& FPainter;
};

bool outlineVisible(const TKClass_SignOutLine& SignOutLine)
{
    const TKClass_Line* line = SignOutLine.OutLine();
    return line && line->Style() != 0;
}

constexpr TKL_DrawFillOptions kFill = KLDT_BackFill | KLDT_ForceClosePoly;
constexpr TKL_DrawFillOptions kOpenOutline = KLDT_OutLine | KLDT_ForceOpenPoly;

// A filled rectangle of a bar or stack segment, outlined open (sides and top) when its line shows.
void paintColumn(TKDChartPainter& P, const TKClass_SignOutLine& SignOutLine, qint32 Left, qint32 Right,
                 qint32 Bottom, qint32 Top)
{
    const std::vector<QPoint> corners{{Left, Bottom}, {Left, Top}, {Right, Top}, {Right, Bottom}};
    P.PaintPolygon(SignOutLine, corners, kFill);
    if (outlineVisible(SignOutLine))
        P.PaintPolygon(SignOutLine, corners, kOpenOutline);
}

qint32 recordState(const TKClass_Record* Record)
{
    return Record->GetValueInt(KDTimeLinePoints::FieldBreak);
}

} // namespace
} // namespace TK_DrawKDChart_Series_impl

void PaintKDChartCurve(TKDChartPainter& P, const TKClass_Table& Curve, const TKClass_SignOutLine& SignOutLine,
                       bool DrawStair, bool DrawToEndOfChart, bool Mirror)
{
    using namespace TK_DrawKDChart_Series_impl;
    TKOwned<TKClass_Table> device = TK_Kolvex::CreateRoot<TKClass_Table>();
    Curve.CalculateCurvePoints(TPageConversion(P), device.get(), DrawToEndOfChart, DrawStair);
    if (device->GetRecordCount() < 2)
        return;
    // The table holds the value axis (the page y mirrored about the bottom of the plot area) in
    // field 0 and the time axis (page x) in field 1; the curve routine turns them back.
    const TKRect plot = P.PlotArea();
    const TKRect clip{plot.Bottom, plot.Left, 2 * plot.Bottom - plot.Top, plot.Right};
    const quint8 options = quint8(kctf_Transpose | kctf_ContinueToGap | (Mirror ? kctf_MirrorX : 0));
    DrawCurveTable(P.PageWorld(), P.DC(), P.ExportGroup(), options, SignOutLine, device.get(), clip, P.Layer(),
                   P.DrawOptions());
}

void PaintKDChartLineCurve(TKDChartPainter& P, const TKClass_Table& Curve, const TKClass_Line& Line, bool Mirror)
{
    TKOwned<TKClass_SignOutLine> outline = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    outline->OutLine()->AssignClass(&Line);
    PaintKDChartCurve(P, Curve, *outline, false, false, Mirror);
}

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
    const qint32 xw = Symbol ? Symbol->XWide() : 0;
    const qint32 yw = Symbol ? Symbol->YWide() : 0;
    for (qsizetype i = 0; i < Table.GetRecordCount(); ++i) {
        const TKClass_Record* record = Table.GetRecord(i);
        const double x = record->GetValueReal(XColumn);
        const double y = record->GetValueReal(YColumn);
        const QString text = record->GetValue(TextColumn);
        if ((ClipToPlot && !KDChartPointInPlot(x, y)) || text.isEmpty())
            continue;
        const TKDPointLabelPlace place = KDPointLabelPlace(P.Page(x, y), xw, yw, tick ? tick->TickLength() : 0);
        P.PaintLine(tick ? tick->Line() : nullptr, place.TickFrom, place.TickTo);
        P.PaintFontText(Label.Font(), place.TickTo, place.Align, text);
    }
}

void PaintKDTimeLineBars(TKDChartPainter& P, const TKClass_KDTimeLineSerie& Serie)
{
    using namespace TK_DrawKDChart_Series_impl;
    const TKClass_KDTimeLineGraphic* graphic = Serie.Graphic();
    const TKClass_SignOutLine* sign = graphic ? graphic->BarSignOutLine() : nullptr;
    const TKClass_Table* pictures = Serie.Pictures();
    if (!sign || !pictures)
        return;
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
        if (!bar.AboveTop) {
            P.PaintPolygon(*sign, corners, kOpenOutline);
        } else {
            P.PaintLine(sign->OutLine(), bar.Corners[0], bar.Corners[1]);
            P.PaintLine(sign->OutLine(), bar.Corners[3], bar.Corners[2]);
        }
    }
}

void PaintKDTimeLineStack(TKDChartPainter& P, const TKClass_KDTimeLineSerie& Serie,
                          const QList<const TKClass_KDTimeLineSerie*>& Sources, bool Trend)
{
    using namespace TK_DrawKDChart_Series_impl;
    const TKClass_KDTimeLineStackGraphic* stack = Serie.StackGraphic();
    const TKClass_Table* pictures = Serie.Pictures();
    const qsizetype k = Sources.size();
    if (!stack || !pictures || k == 0)
        return;
    const auto signOf = [&](qsizetype Source) -> const TKClass_SignOutLine* {
        const TKClass_KDTimeLineGraphic* graphic = Sources.at(Source)->Graphic();
        return graphic ? graphic->StackSignOutLine() : nullptr;
    };
    if (Trend) {
        const bool percent = stack->StackGraphicType() == kdtsPercentTrend;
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
        if (step.EmptyFrame) {
            const qint32 x = P.Page(step.FrameX, 0).x();
            const qint32 left = x - wide / 2;
            const qint32 right = x + wide / 2;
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
    const bool breakOnly = graphic->SymbolsBreakOnly() && graphic->BreakCurve();
    for (qsizetype i = 0; i < pictures->GetRecordCount(); ++i) {
        const TKClass_Record* record = pictures->GetRecord(i);
        const double x = record->GetValueReal(KDTimeLinePoints::FieldTime);
        const double y = record->GetValueReal(KDTimeLinePoints::FieldValue);
        if (KDTimeLineSymbolDrawn(x, y, breakOnly, recordState(record)))
            P.PaintSymbol(*symbol, P.Page(x, y));
    }
}

void PaintKDHorizontalLine(TKDChartPainter& P, const TKClass_Line* Line, double Value, double EndX, double StartX)
{
    if (KDHorizontalLineDrawn(Value))
        P.PaintLine(Line, P.Page(StartX, Value), P.Page(EndX, Value));
}

void PaintKDLineSpecials(TKDChartPainter& P, const TKClass_KDTimeLineSerie& Serie, bool Mirror)
{
    const TKClass_KDTimeLineSpecials* lines = Serie.CalculatedLines();
    const std::optional<std::pair<double, double>> span = KDHorizontalLineSpan(Serie.FullStatisticResults);
    if (!lines || !span)
        return;
    for (qsizetype i = 0; i < lines->Count(); ++i) {
        const TKClass_KDTimeLineSpecial* line = lines->Item(i);
        if (!line || !line->ShowLine())
            continue;
        if (line->IsTrendLine()) {
            if (line->CalcResultPictures() && line->Line())
                PaintKDChartLineCurve(P, *line->CalcResultPictures(), *line->Line(), Mirror);
            if (const TKClass_RegressionVisualResults* bands = line->RegressionVisualResults())
                PaintKDRegressionConfidence(P, *bands, Mirror);
            if (const TKClass_RegressionTextResults* texts = line->RegressionTextResults())
                PaintKDRegressionTexts(P, *texts);
            continue;
        }
        const TSummaryStatisticResults& statistic =
            line->CalcTimeRange() == tlslo_full ? Serie.FullStatisticResults : Serie.RangeStatisticResults;
        if (const std::optional<double> value =
                KDCalculatedLineValue(line->SLineType(), statistic, line->MacroValueOK, line->NMacroValue))
            PaintKDHorizontalLine(P, line->Line(), *value, span->second, span->first);
    }
}

void PaintKDFixedLine(TKDChartPainter& P, const TKClass_KDTimeLineSerie& Serie, TKClass_ValueAxisParams* LeftAxis,
                      TKClass_ValueAxisParams* RightAxis)
{
    const TKClass_KDTimeLineFixedLine* fixed = Serie.FixedLine();
    if (!fixed || !fixed->ShowLine())
        return;
    TKClass_ValueAxisParams* axis = fixed->AxisType() == tlca_aRight ? RightAxis : LeftAxis;
    const std::optional<std::pair<double, double>> span = KDHorizontalLineSpan(Serie.FullStatisticResults);
    if (!axis || !span)
        return;
    PaintKDHorizontalLine(P, fixed->Line(), axis->NormiereEinzelWert(fixed->FixedValue()), span->second, span->first);
}

void PaintKDRegressionConfidence(TKDChartPainter& P, const TKClass_RegressionVisualResults& Results, bool Mirror)
{
    for (qsizetype i = 0; i < Results.Count(); ++i) {
        const TKClass_RegressionVisualResult* result = Results.Item(i);
        if (!result)
            continue;
        std::vector<const TKClass_Table*> bands;
        if (result->ShowHighBand())
            bands.push_back(result->TABLE_HighBand());
        if (result->ShowLowBand())
            bands.push_back(result->TABLE_LowBand());
        if (result->ShowLine() && result->CurveLine())
            for (const TKClass_Table* band : bands)
                PaintKDChartLineCurve(P, *band, *result->CurveLine(), Mirror);
        if (result->ShowSymbol() && result->CurveSymbol())
            for (const TKClass_Table* band : bands)
                PaintKDChartSymbols(P, *result->CurveSymbol(), *band, 0, 1, true);
    }
}

void PaintKDRegressionTexts(TKDChartPainter& P, const TKClass_RegressionTextResults& Results)
{
    for (qsizetype i = 0; i < Results.Count(); ++i) {
        const TKClass_RegressionTextResult* result = Results.Item(i);
        if (result && KDRegressionTextDrawn(result->RxPos(), result->RyPos(), result->ClipText()))
            P.PaintPointText(result->Font(), P.Page(result->RxPos(), result->RyPos()), result->DisplayText());
    }
}
