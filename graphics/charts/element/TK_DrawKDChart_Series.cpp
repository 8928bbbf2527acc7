#include "graphics/charts/element/TK_DrawKDChart_Series.h"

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
