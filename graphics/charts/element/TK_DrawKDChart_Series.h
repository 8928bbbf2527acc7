#pragma once

// Drawing the points of chart and time-line series: symbols, connection lines and point labels,
// Schoeller polylines, time-line curves, bars, stacks and stack trends, calculated and fixed
// lines, regression bands and texts. The point stages below decide what is drawn where, in
// chart coordinates (0 to 1 over the plot area of XY, grain-size, Schoeller and time-line
// charts) or in page units; the chart element's drawing routines paint what they return.

#include "core/model/TK_ClassDescriptor.h"   // TKOwned
#include "core/model/TK_Stream.h"   // TKRect
#include "core/util/SummaryStatistics.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"   // TtlsLine

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QPointF>

#include <array>
#include <optional>
#include <vector>

class TKClass_Table;

// Whether a point lies in the plot area: 0 ≤ x ≤ 1 and 0 ≤ y ≤ 1.
bool KDChartPointInPlot(double X, double Y);

// The points of a table (x and y read from the columns) that are drawn, in record order: every
// point, or with ClipToPlot only those in the plot area.
std::vector<QPointF> KDChartTablePoints(const TKClass_Table& Table, qint32 XColumn, qint32 YColumn, bool ClipToPlot);

// The temporary table of one Schoeller record: one point per parameter a = 0 .. N - 1 (x from
// column 2a, y from column 2a + 1 of the record) in columns 0 and 1.
TKOwned<TKClass_Table> KDSchoellerTable(const TKClass_Table& Pictures, qsizetype Record, qint32 N);

// ---- Point labels ----

// Where the label of a point (page units) goes: its tick from (a, b) to (a + t, b - t), with
// a = x + XWide / 2 + 5 and b = y - (YWide / 2 + 5) beside the symbol, and the text at the tick's
// end with alignment 8 (left edge, text above).
struct TKDPointLabelPlace {
    QPoint TickFrom;
    QPoint TickTo;
    quint16 Align = 8;
    bool operator==(const TKDPointLabelPlace&) const = default;
};
TKDPointLabelPlace KDPointLabelPlace(const QPoint& Point, qint32 SymbolXWide, qint32 SymbolYWide, qint32 TickLength);

// ---- Time-line series ----

// The point state of field 4 of a time-line point (1 the curve ends after the point, 2 the point
// stands alone).
constexpr qint32 kdtlps_CurveEnd = 1;
constexpr qint32 kdtlps_Alone = 2;

// A bar is drawn for a point with 0 ≤ x ≤ 1 and y ≥ 0; with BreakOnly (BarBreakOnly and
// BreakCurve both set) only at the end of a curve.
bool KDBarDrawn(double X, double Y, bool BreakOnly, qint32 PointState);
// A symbol is drawn for a point in the plot area; with BreakOnly (SymbolsBreakOnly and
// BreakCurve both set) only where the point stands alone.
bool KDTimeLineSymbolDrawn(double X, double Y, bool BreakOnly, qint32 PointState);

// The corners of a bar (page units) for the point of its value, Wide wide (halved toward zero),
// clamped to the plot area unless Complete: (left, bottom), (left, top), (right, top),
// (right, bottom), the bottom at the plot area's bottom and the top at the value, but not above
// the plot area's top. AboveTop: the value lies above the plot area (only the sides are outlined).
struct TKDBarShape {
    std::array<QPoint, 4> Corners;
    bool AboveTop = false;
    bool operator==(const TKDBarShape&) const = default;
};
TKDBarShape KDBarShape(const QPoint& Value, qint32 Wide, const TKRect& Plot, bool Complete);
// The left and right x of a bar or stack, Wide wide about X (halved toward zero), clamped to the
// plot area unless Complete.
std::pair<qint32, qint32> KDBarSpan(qint32 X, qint32 Wide, const TKRect& Plot, bool Complete);

// One segment of a stack: source series Source (0-based position in the aggregation's source
// list) from Lower to Upper at X, in chart coordinates.
struct TKDStackSegment {
    qsizetype Source = 0;
    double X = 0;
    double Lower = 0;
    double Upper = 0;
    bool operator==(const TKDStackSegment&) const = default;
};
// One time step of a stack: the groups of K records of the table (record i of a group is source
// i, its y the cumulative value). A step whose largest value is 0 shows an empty frame at its
// first x (when that lies in 0 to 1); otherwise its segments from 0 up, each divided by the
// largest value with Percent; points outside 0 to 1 in x and negative values are left out.
struct TKDStackStep {
    bool EmptyFrame = false;
    double FrameX = 0;
    std::vector<TKDStackSegment> Segments;
    bool operator==(const TKDStackStep&) const = default;
};
std::vector<TKDStackStep> KDStackSteps(const TKClass_Table& Pictures, qsizetype K, bool Percent);

// The area of a source series between two consecutive time steps a and b of a stack trend:
// (XA, LowerA), (XB, LowerB), (XB, UpperB), (XA, UpperA).
struct TKDStackTrendQuad {
    qsizetype Source = 0;
    double XA = 0;
    double LowerA = 0;
    double UpperA = 0;
    double XB = 0;
    double LowerB = 0;
    double UpperB = 0;
    bool operator==(const TKDStackTrendQuad&) const = default;
};
// Nothing with K = 0 or fewer than two steps; steps whose largest value (over the points in 0
// to 1 in x) is 0 join nothing; with Percent the values are divided by their step's largest.
std::vector<TKDStackTrendQuad> KDStackTrendQuads(const TKClass_Table& Pictures, qsizetype K, bool Percent);

// The normalised value of a horizontal calculated line: minimum, mean, maximum, median or
// weighted average of the statistic, or the macro value when it is valid; none for trend lines
// and a macro line without a valid value.
std::optional<double> KDCalculatedLineValue(TtlsLine Type, const TSummaryStatisticResults& Statistic, bool MacroValueOK,
                                            double NMacroValue);
// The x range of a series' horizontal lines, from NSerieMinX to NSerieMaxX of its full statistic
// clamped to 0 to 1; none when the series lies outside the shown range (NSerieMinX ≥ 1 or
// NSerieMaxX ≤ 0).
std::optional<std::pair<double, double>> KDHorizontalLineSpan(const TSummaryStatisticResults& FullStatistic);
// A horizontal line at a value outside 0 to 1 is not drawn.
bool KDHorizontalLineDrawn(double Value);
// A regression text at (X, Y) is drawn unless ClipText is set and the point lies outside the
// plot area.
bool KDRegressionTextDrawn(double X, double Y, bool ClipText);

// ---- The painting stage ----

class TKClass_DataSeqSymbol;
class TKClass_KDChartPointLabel;
class TKClass_KDChartLineConnection;
class TKClass_KDTimeLineSerie;
class TKClass_KDTimeLineSpecials;
class TKClass_Line;
class TKClass_RegressionTextResults;
class TKClass_RegressionVisualResults;
class TKClass_SignOutLine;
class TKClass_ValueAxisParams;
class TKDChartPainter;

// A curve of chart points (field 0 x, 1 y, 4 point state): its page points (CalculateCurvePoints)
// drawn with the fill and line of the sign outline by the curve-table routine, clipped to the plot
// area, continued to the points at curve breaks, mirrored in time with Mirror. Nothing with
// fewer than 2 points.
void PaintKDChartCurve(TKDChartPainter& P, const TKClass_Table& Curve, const TKClass_SignOutLine& SignOutLine,
                       bool DrawStair, bool DrawToEndOfChart, bool Mirror);
// The same with the line as outline and no fill.
void PaintKDChartLineCurve(TKDChartPainter& P, const TKClass_Table& Curve, const TKClass_Line& Line, bool Mirror);
// The polyline of the connection (its curve settings, outlined with its line) through the points
// of the table (columns XColumn and YColumn) that pass the clip test when ClipToPlot is set.
void PaintKDChartConnection(TKDChartPainter& P, const TKClass_KDChartLineConnection& Connection,
                            const TKClass_Table& Table, qint32 XColumn, qint32 YColumn, bool ClipToPlot);
// The symbol centred on every point of the table (columns XColumn and YColumn) that passes the
// clip test when ClipToPlot is set.
void PaintKDChartSymbols(TKDChartPainter& P, const TKClass_DataSeqSymbol& Symbol, const TKClass_Table& Table,
                         qint32 XColumn, qint32 YColumn, bool ClipToPlot);
// The point labels of the table: for every point that passes the clip test when ClipToPlot is
// set and has a text in TextColumn, the label's tick line and its text beside the symbol (none:
// a symbol of size 0).
void PaintKDChartPointLabels(TKDChartPainter& P, const TKClass_KDChartPointLabel& Label,
                             const TKClass_DataSeqSymbol* Symbol, const TKClass_Table& Table, qint32 TextColumn,
                             qint32 XColumn, qint32 YColumn, bool ClipToPlot);

// The bars of a time-line series with its bar outline.
void PaintKDTimeLineBars(TKDChartPainter& P, const TKClass_KDTimeLineSerie& Serie);
// The stack of an aggregation over its sources (each source's stack outline) with the series'
// stack graphic: segments, or trend areas between the time steps with Trend.
void PaintKDTimeLineStack(TKDChartPainter& P, const TKClass_KDTimeLineSerie& Serie,
                          const QList<const TKClass_KDTimeLineSerie*>& Sources, bool Trend);
// The symbols of a time-line series.
void PaintKDTimeLineSymbols(TKDChartPainter& P, const TKClass_KDTimeLineSerie& Serie);
// A horizontal line at Value from StartX to EndX (chart coordinates).
void PaintKDHorizontalLine(TKDChartPainter& P, const TKClass_Line* Line, double Value, double EndX, double StartX);
// The calculated lines of a series with its range and full statistics (trend curves mirrored in
// time with Mirror, with their bands and texts).
void PaintKDLineSpecials(TKDChartPainter& P, const TKClass_KDTimeLineSpecials& Lines,
                         const TSummaryStatisticResults& RangeStatistic, const TSummaryStatisticResults& FullStatistic,
                         bool Mirror);
// The fixed line of a fixed-line series, normalised on the left or the right y axis.
void PaintKDFixedLine(TKDChartPainter& P, const TKClass_KDTimeLineSerie& Serie, TKClass_ValueAxisParams* LeftAxis,
                      TKClass_ValueAxisParams* RightAxis);
// The confidence bands of the visual results (curves and symbols of the high and low bands).
void PaintKDRegressionConfidence(TKDChartPainter& P, const TKClass_RegressionVisualResults& Results, bool Mirror);
// The texts of the text results at their positions.
void PaintKDRegressionTexts(TKDChartPainter& P, const TKClass_RegressionTextResults& Results);
