/*
 * Turns the data behind an IKolvexCxChartSource into one series and draws it as a line over rows
 * or as bars over fields. BuildGraph clears the old state and fills FValues with parallel index
 * lists, which hints, clicks and painting then address by value index. SetActive(true) must come
 * first, since BuildGraph does nothing while inactive. Later edits go through RecordValueCange,
 * which changes a single value without reading the source again. Drawing and hit testing share
 * PlotRect, DrawnValueRange and ValueToY, so a change to the geometry affects both.
 */
#include "ui/grid/TKolvexCxChartView.h"

#include "core/messages/MessageText.h"
#include "core/util/FloatText.h"
#include "core/util/GeometryUtils.h"
#include "core/util/NumberUtils.h"
#include "ui/grid/KolvexCxGridChartSource.h"
#include "ui/grid/TKolvexCxChart.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <cmath>

namespace TKolvexCxChartView_impl {
namespace {

constexpr quint16 msgColumnNotNumeric = 5287;
constexpr quint16 msgNoNumericColumns = 5289;
// The start values of the minimum and maximum search: no value found yet.
constexpr double NoMinimum = 1.7e38;
constexpr double NoMaximum = -1.7e38;

constexpr int MarginLeft = 52;
constexpr int MarginRight = 10;
constexpr int MarginTop = 8;
constexpr int TitleHeight = 22;
constexpr int MarginBottom = 8;
constexpr int CategoryLabelHeight = 18;

// The value of a cell as the charts take it: a refused negative is none (column chart) or 0
// (row chart).
std::optional<double> acceptedValue(const TKolvexCxChartCell& cell, bool negativeAllowed)
{
    if (cell.Empty)
        return std::nullopt;
    if (cell.Number < 0 && !negativeAllowed)
        return std::nullopt;
    return cell.Number;
}

} // namespace
} // namespace TKolvexCxChartView_impl

TKolvexCxChartView::TKolvexCxChartView(QObject* parent)
    : QObject(parent)
{
}

TKolvexCxChartView::~TKolvexCxChartView() = default;

TKolvexCxChartView* TKolvexCxChartView::CreateKolvex(TKolvexCxChart* ParentChart, TKolvexCxChartType ChartType)
{
    // The QObject parent owns the view, while Repaint needs FParentChart, which the constructor
    // alone leaves null.
    auto* view = new TKolvexCxChartView(ParentChart);
    view->FParentChart = ParentChart;
    view->FKolvexCxChartType = ChartType;
    view->FMoveView = true;
    view->FValueAxis = TKolvexCxValueAxis();
    view->FValueAxis.FromZero = ChartType == kcxct_row;
    view->FMarkersVisible = ChartType == kcxct_column;
    return view;
}

void TKolvexCxChartView::SetChartSource(IKolvexCxChartSource* source)
{
    // Only the pointer changes here; the drawn series stays until the next BuildGraph or
    // ClearGraph.
    FSource = source;
}

void TKolvexCxChartView::SetActive(bool value)
{
    if (FActive == value)
        return;
    // The flag is set before the call because BuildGraph returns at once while it is false.
    FActive = value;
    if (FActive)
        BuildGraph();
    else
        ClearGraph();
}

void TKolvexCxChartView::Repaint()
{
    if (FParentChart)
        FParentChart->update();
}

void TKolvexCxChartView::ClearGraph()
{
    FValuesRecordIndex.clear();
    FRowValueField.clear();
    FHasSeries = false;
    FValues.clear();
    FCategories.clear();
    // Back to automatic, so limits fitted to the old values cannot outlive them. The row chart
    // never fits its axis and keeps this state.
    FValueAxis.Automatic = true;
    FValueAxis.FromZero = FKolvexCxChartType == kcxct_row;
    Repaint();
}

void TKolvexCxChartView::BuildGraph()
{
    if (!FActive)
        return;
    ClearGraph();
    if (FSource && FSource->HasFocusedBinding()) {
        if (FKolvexCxChartType == kcxct_column)
            BuildColumnGraph();
        else
            BuildRowGraph();
    }
    Repaint();
}

void TKolvexCxChartView::SetMarkerStyleByCount()
{
    FMarkersVisible = FValues.size() < MarkerLimit;
}

void TKolvexCxChartView::BuildColumnGraph()
{
    using namespace TKolvexCxChartView_impl;
    if (!FSource->HasDataController())
        return;
    FFieldIndex = FSource->FocusedFieldIndex();
    const std::optional<TKolvexCxChartField> field = FSource->Field(FFieldIndex);
    if (!field || !field->Numeric) {
        FTitle = MessageText(msgColumnNotNumeric);
        return;
    }
    FTitle.clear();
    const bool negativeAllowed = field->NegativeAllowed;
    double minimum = NoMinimum;
    double maximum = NoMaximum;
    FHasSeries = true;
    const qint32 count = FSource->FilteredRowCount();
    // Both lists get one slot per filtered row, so FDataRowIndex addresses them directly. A row
    // without an accepted value keeps its empty slot: 4, empty, 6 stays three values, and no line
    // joins 4 to 6.
    FValues.fill(std::nullopt, count);
    FValuesRecordIndex.fill(-1, count);
    SetMarkerStyleByCount();
    for (qint32 i = 0; i < count; ++i) {
        FValuesRecordIndex[i] = FSource->FilteredRowRecordIndex(i);
        const std::optional<double> v = acceptedValue(FSource->FilteredRowValue(i, FFieldIndex), negativeAllowed);
        if (!v)
            continue;
        FValues[i] = *v;
        minimum = std::min(minimum, *v);
        maximum = std::max(maximum, *v);
    }
    // Without an accepted value the start values arrive unchanged and the axis becomes automatic.
    FitValueAxis(minimum, maximum, FValueAxis, negativeAllowed);
}

void TKolvexCxChartView::BuildRowGraph()
{
    using namespace TKolvexCxChartView_impl;
    if (!FSource->RootRecordExists(FKolvexRecordIndex))
        return;
    FHasSeries = true;
    for (const qint32 fieldIndex : FSource->VisibleFieldIndexes()) {
        const std::optional<TKolvexCxChartField> field = FSource->Field(fieldIndex);
        if (!field || !field->Numeric)
            continue;
        // Skipped fields make value indexes differ from field indexes: with visible fields 2, 5
        // and 7, of which 5 is not numeric, value 1 belongs to field 7.
        FRowValueField.append(fieldIndex);
        const TKolvexCxChartCell cell = FSource->RootRecordValue(FKolvexRecordIndex, fieldIndex);
        FValues.append(acceptedValue(cell, field->NegativeAllowed).value_or(0));
        FCategories.append(FParameterShortNames ? field->Name : field->LongName);
    }
    if (FRowValueField.isEmpty())
        FTitle = MessageText(msgNoNumericColumns);
    else
        FTitle.clear();
}

void TKolvexCxChartView::FitValueAxis(double Minimum, double Maximum, TKolvexCxValueAxis& Axis, bool NegativeAllowed)
{
    using namespace TKolvexCxChartView_impl;
    if (Minimum >= NoMinimum || Maximum < Minimum) {
        Axis.Automatic = true;
        return;
    }
    // Two equal values of 100 widen by 5 to 95 and 105, and 0 widens to -1 and 1.
    if (SameRealValue(Minimum, Maximum)) {
        // Equal values get a range around them; 0 gets one of its own.
        double widen = std::fabs(Minimum) * 0.05;
        if (widen == 0 || Minimum - widen == Maximum + widen)
            widen = 1;
        Minimum -= widen;
        Maximum += widen;
    }
    double step = 1;
    qint32 digit = 1;
    NiceAxisStep(11, step, digit, Minimum, Maximum);
    double lower = RoundToDecimals(Minimum - step, -digit);
    // The step outward can pass 0 when the smallest value is close to it, so a field without
    // negatives starts at 0.
    if (!NegativeAllowed && lower < 0)
        lower = 0;
    double upper = RoundToDecimals(Maximum + step, -digit);
    // ValueToY divides by the difference of the limits, so they must not meet.
    if (!(upper > lower))
        upper = lower + std::max(step, 1.0);
    Axis.Automatic = false;
    Axis.Minimum = lower;
    Axis.Maximum = upper;
}

void TKolvexCxChartView::ExtendValueAxis(bool NegativeAllowed, TKolvexCxValueAxis& Axis, double Value)
{
    if (Axis.Automatic) {
        FitValueAxis(Value, Value, Axis, NegativeAllowed);
        return;
    }
    // The present limits go in as the extremes, so both ends can move out again. With 0 to 10 and
    // a value of 12, the fit runs on 0 and 12. The axis does not shrink until the graph is
    // rebuilt.
    if (Value < Axis.Minimum || Value > Axis.Maximum)
        FitValueAxis(std::min(Value, Axis.Minimum), std::max(Value, Axis.Maximum), Axis, NegativeAllowed);
}

void TKolvexCxChartView::SetDataRowIndex(qint32 value)
{
    // The index is stored unchecked; Paint and RecordValueCange test it against the values, so -1
    // simply means no current row.
    if (FKolvexCxChartType != kcxct_column || !FSource)
        return;
    // The chart shows every category at once, so there is nothing to scroll.
    FDataRowIndex = value;
    Repaint();
}

void TKolvexCxChartView::SetKolvexRecordIndex(qint32 value)
{
    if (FKolvexCxChartType != kcxct_row || !FSource)
        return;
    // Another record means another set of bars, so the graph is rebuilt. While inactive only the
    // index is kept, and SetActive builds from it later.
    FKolvexRecordIndex = value;
    BuildGraph();
}

void TKolvexCxChartView::RecordValueCange(const TKolvexCxChartCell& Value, const TKolvexCxChartField& FieldDef, qint32 FieldIndex)
{
    if (!FHasSeries)
        return;
    if (FKolvexCxChartType == kcxct_row) {
        const qsizetype index = FRowValueField.indexOf(FieldIndex);
        if (index < 0 || index >= FValues.size())
            return;
        if (Value.Empty)
            FValues[index] = std::nullopt;
        else
            FValues[index] = (Value.Number < 0 && !FieldDef.NegativeAllowed) ? 0 : Value.Number;
        Repaint();
        return;
    }
    // No record is passed in, so the caller must make sure that the edit belongs to the row at
    // FDataRowIndex.
    if (FieldIndex != FFieldIndex || FDataRowIndex < 0 || FDataRowIndex >= FValues.size())
        return;
    if (Value.Empty || (Value.Number < 0 && !FieldDef.NegativeAllowed)) {
        FValues[FDataRowIndex] = std::nullopt;
    } else {
        FValues[FDataRowIndex] = Value.Number;
        ExtendValueAxis(FieldDef.NegativeAllowed, FValueAxis, Value.Number);
    }
    Repaint();
}

void TKolvexCxChartView::LanguageChanged()
{
    using namespace TKolvexCxChartView_impl;
    // FTitle holds nothing but one of the two messages, and the chart type tells which, so a set
    // title can be fetched again in the new language.
    if (FTitle.isEmpty())
        return;
    FTitle = MessageText(FKolvexCxChartType == kcxct_column ? msgColumnNotNumeric : msgNoNumericColumns);
    Repaint();
}

std::optional<double> TKolvexCxChartView::Value(qint32 index) const
{
    if (index < 0 || index >= FValues.size())
        return std::nullopt;
    return FValues[index];
}

QString TKolvexCxChartView::Category(qint32 index) const
{
    return (index >= 0 && index < FCategories.size()) ? FCategories[index] : QString();
}

// This map is empty in a row chart, as the field map is in a column chart, so the wrong lookup
// gives -1.
qint32 TKolvexCxChartView::ValueRecordIndex(qint32 index) const
{
    return (index >= 0 && index < FValuesRecordIndex.size()) ? FValuesRecordIndex[index] : -1;
}

qint32 TKolvexCxChartView::ValueFieldIndex(qint32 index) const
{
    return (index >= 0 && index < FRowValueField.size()) ? FRowValueField[index] : -1;
}

void TKolvexCxChartView::DrawnValueRange(double& minimum, double& maximum) const
{
    if (!FValueAxis.Automatic) {
        minimum = FValueAxis.Minimum;
        maximum = FValueAxis.Maximum;
        return;
    }
    bool any = false;
    minimum = 0;
    maximum = 0;
    for (const std::optional<double>& v : FValues) {
        if (!v)
            continue;
        minimum = any ? std::min(minimum, *v) : *v;
        maximum = any ? std::max(maximum, *v) : *v;
        any = true;
    }
    // Bars grow from 0, so 0 has to lie in the range: 3 and 8 give 0 to 8, while -4 and -2 give -4
    // to 0.
    if (FValueAxis.FromZero) {
        minimum = std::min(minimum, 0.0);
        maximum = std::max(maximum, 0.0);
    }
    // The callers divide by this range, so it must not be empty. A single bar of 0 gives 0 to 1,
    // and a column chart without values gives -1 to 1.
    if (!(maximum > minimum)) {
        const double widen = minimum == 0 ? 1 : std::fabs(minimum) * 0.05;
        if (!FValueAxis.FromZero || minimum < 0)
            minimum -= widen;
        maximum += widen;
    }
}

QRect TKolvexCxChartView::PlotRect(const QRect& bounds) const
{
    using namespace TKolvexCxChartView_impl;
    // Title and category labels take room only when present, so setting or clearing FTitle moves
    // the values on screen.
    const int top = MarginTop + (FTitle.isEmpty() ? 0 : TitleHeight);
    const int bottom = MarginBottom + (FKolvexCxChartType == kcxct_row ? CategoryLabelHeight : 0);
    return bounds.adjusted(MarginLeft, top, -MarginRight, -bottom);
}

int TKolvexCxChartView::ValueToY(const QRect& plot, double value, double minimum, double maximum) const
{
    // maximum must exceed minimum. For a plot 101 pixels high and a range of 0 to 10, the value 5
    // gives t = 0.5 and lies 50 pixels above the bottom.
    const double t = (value - minimum) / (maximum - minimum);
    // The clamp keeps a far value within about one plot height of the edge, so the cast to int
    // stays in range and the clip hides the rest.
    return plot.bottom() - int(std::lround(std::clamp(t, -1.0, 2.0) * (plot.height() - 1)));
}

QPoint TKolvexCxChartView::ValuePoint(const QRect& bounds, qint32 index) const
{
    const QRect plot = PlotRect(bounds);
    const qint32 n = std::max<qint32>(1, ValueCount());
    // A value sits in the middle of its slot: index 1 of 4 values on 400 pixels gives 150.
    const int x = plot.left() + int(std::lround((index + 0.5) * plot.width() / n));
    double minimum = 0;
    double maximum = 1;
    DrawnValueRange(minimum, maximum);
    const std::optional<double> v = Value(index);
    return QPoint(x, v ? ValueToY(plot, *v, minimum, maximum) : plot.bottom());
}

QRect TKolvexCxChartView::BarRect(const QRect& bounds, qint32 index) const
{
    const QRect plot = PlotRect(bounds);
    const qint32 n = std::max<qint32>(1, ValueCount());
    const double slot = double(plot.width()) / n;
    // The bar takes the middle 70 percent of its slot. With slots of 100 pixels, bar 1 starts at
    // 115 and ends at 184, since the right corner of a QRect is inclusive.
    const int left = plot.left() + int(std::lround(index * slot + slot * 0.15));
    const int right = plot.left() + int(std::lround(index * slot + slot * 0.85));
    double minimum = 0;
    double maximum = 1;
    DrawnValueRange(minimum, maximum);
    const std::optional<double> v = Value(index);
    if (!v)
        return QRect();
    // Bars start at 0, or at the nearest limit when 0 is outside. Equal corners still give a bar
    // one pixel high, so a value of 0 stays visible.
    const int base = ValueToY(plot, std::clamp(0.0, minimum, maximum), minimum, maximum);
    const int y = ValueToY(plot, *v, minimum, maximum);
    return QRect(QPoint(left, std::min(base, y)), QPoint(std::max(left, right - 1), std::max(base, y)));
}

qint32 TKolvexCxChartView::ValueAt(const QRect& bounds, const QPoint& pos) const
{
    if (!FHasSeries || FValues.isEmpty())
        return -1;
    const QRect plot = PlotRect(bounds);
    if (!plot.contains(pos))
        return -1;
    // Integer division finds the slot: 250 pixels into a plot of 400 with 4 values gives 2. The
    // product is taken in 64 bits, so it cannot overflow.
    const qint32 index = std::clamp<qint32>(qint32((pos.x() - plot.left()) * qint64(ValueCount()) / std::max(1, plot.width())),
                                            0, ValueCount() - 1);
    if (!FValues[index])
        return -1;
    // Three extra pixels above and below let the pointer hit a bar that is only one pixel high.
    if (FKolvexCxChartType == kcxct_row)
        return BarRect(bounds, index).adjusted(0, -3, 0, 3).contains(pos) ? index : -1;
    const QPoint p = ValuePoint(bounds, index);
    return std::abs(p.y() - pos.y()) <= 8 ? index : -1;
}

QString TKolvexCxChartView::GetValueHint(qint32 index) const
{
    const std::optional<double> v = Value(index);
    if (!v)
        return QString();
    if (FKolvexCxChartType == kcxct_row)
        return Category(index) + QStringLiteral(": ") + FloatToStrShortLocal(*v);
    return FloatToStrShortLocal(*v);
}

void TKolvexCxChartView::ValueClick(qint32 index)
{
    if (!FSource)
        return;
    if (FKolvexCxChartType == kcxct_row) {
        const qint32 fieldIndex = ValueFieldIndex(index);
        if (fieldIndex >= 0)
            FSource->SetFocusedFieldIndex(fieldIndex);
        return;
    }
    const qint32 recordIndex = ValueRecordIndex(index);
    if (!FSource->HasDataController() || recordIndex < 0)
        return;
    FMoveView = false;
    // FDataRowIndex is not touched here; the marker moves once SetDataRowIndex is called for the
    // new focus.
    FSource->FocusRecordIndex(recordIndex);
    FMoveView = true;
}

QColor TKolvexCxChartView::CategoryColor(qint32 index)
{
    static const QColor palette[] = {
        QColor(65, 105, 225), QColor(255, 140, 0),   QColor(46, 139, 87),  QColor(220, 20, 60),
        QColor(138, 43, 226), QColor(0, 191, 255),   QColor(210, 105, 30), QColor(255, 215, 0),
        QColor(0, 128, 128),  QColor(199, 21, 133),  QColor(107, 142, 35), QColor(70, 70, 70),
    };
    // The colours repeat after twelve bars, so bar 12 has the colour of bar 0. The index must not
    // be negative.
    return palette[index % qint32(std::size(palette))];
}

void TKolvexCxChartView::Paint(QPainter& painter, const QRect& bounds) const
{
    using namespace TKolvexCxChartView_impl;
    painter.fillRect(bounds, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!FTitle.isEmpty()) {
        painter.setPen(TitleColor());
        painter.drawText(QRect(bounds.left(), bounds.top() + MarginTop / 2, bounds.width(), TitleHeight),
                         Qt::AlignCenter | Qt::TextSingleLine, FTitle);
    }
    const QRect plot = PlotRect(bounds);
    if (plot.width() < 4 || plot.height() < 4)
        return;
    double minimum = 0;
    double maximum = 1;
    DrawnValueRange(minimum, maximum);

    // The value axis with its labels at the ends and between.
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    const QFontMetrics metrics = painter.fontMetrics();
    for (int i = 0; i <= 4; ++i) {
        // Five ticks at the quarters: 0 to 10 gives 0, 2.5, 5, 7.5 and 10.
        const double v = minimum + (maximum - minimum) * i / 4;
        const int y = ValueToY(plot, v, minimum, maximum);
        painter.drawLine(plot.left() - 4, y, plot.left(), y);
        painter.drawText(QRect(bounds.left(), y - metrics.height() / 2, MarginLeft - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, FloatToStrShortLocal(RoundToDecimals(v, 10)));
    }
    if (!FHasSeries)
        return;
    painter.save();
    // The clip reaches one marker size past the plot, so markers on the edge stay whole while
    // lines to values out of range are cut.
    painter.setClipRect(plot.adjusted(-MarkerSize, -MarkerSize, MarkerSize, MarkerSize));

    if (FKolvexCxChartType == kcxct_row) {
        for (qint32 i = 0; i < ValueCount(); ++i) {
            const QRect bar = BarRect(bounds, i);
            if (!bar.isNull())
                painter.fillRect(bar, CategoryColor(i));
        }
        // The labels lie below the plot, outside the clip, so it is lifted first. This also brings
        // back the old pen, hence the setPen that follows.
        painter.restore();
        painter.setPen(QColor(64, 64, 64));
        const double slot = double(plot.width()) / std::max<qint32>(1, ValueCount());
        for (qint32 i = 0; i < ValueCount(); ++i) {
            const QRect label(plot.left() + int(i * slot), plot.bottom() + 2, int(slot), CategoryLabelHeight);
            painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                             metrics.elidedText(FCategories.value(i), Qt::ElideRight, std::max(1, label.width())));
        }
        return;
    }

    // The line, broken where a value is missing.
    painter.setPen(QPen(ValuesColor(), 1));
    for (qint32 i = 0; i + 1 < ValueCount(); ++i)
        if (FValues[i] && FValues[i + 1])
            painter.drawLine(ValuePoint(bounds, i), ValuePoint(bounds, i + 1));
    const int half = MarkerSize / 2;
    auto mark = [&](qint32 i, const QColor& fill, const QColor& frame) {
        const QPoint p = ValuePoint(bounds, i);
        const QRect r(p.x() - half, p.y() - half, MarkerSize, MarkerSize);
        painter.fillRect(r, fill);
        painter.setPen(frame);
        // drawRect with a one pixel pen reaches one pixel further right and down than its
        // rectangle, so a smaller one is passed to match the fill.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    };
    // The current row is left out here and drawn last, so neighbouring markers cannot cover it.
    if (FMarkersVisible)
        for (qint32 i = 0; i < ValueCount(); ++i)
            if (FValues[i] && i != FDataRowIndex)
                mark(i, Qt::white, QColor(128, 128, 128));
    // The current row stays visible with or without markers.
    if (FDataRowIndex >= 0 && FDataRowIndex < ValueCount() && FValues[FDataRowIndex])
        mark(FDataRowIndex, ValuesColor(), Qt::black);
    painter.restore();
}
