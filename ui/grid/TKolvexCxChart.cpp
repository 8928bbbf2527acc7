/*
 * Hosts one chart view inside a widget and turns Qt events into calls on it. Painting, hit testing
 * and hints all pass the same rect(), so a point is tested against the geometry that was drawn.
 * The view is a QObject child of the control, which destroys it.
 */
#include "ui/grid/TKolvexCxChart.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QToolTip>

TKolvexCxChart::TKolvexCxChart(QWidget* parent)
    : QWidget(parent)
{
}

TKolvexCxChart::~TKolvexCxChart() = default;

TKolvexCxChart* TKolvexCxChart::CreateKolvex(QWidget* AOwner, TKolvexCxChartType ChartType)
{
    auto* chart = new TKolvexCxChart(AOwner);
    // Qt does not clear the background with this attribute, so paintEvent must cover the whole
    // rect in both branches.
    chart->setAttribute(Qt::WA_OpaquePaintEvent);
    chart->setMouseTracking(true);
    chart->setMinimumSize(120, 80);
    chart->FKolvexChartView = TKolvexCxChartView::CreateKolvex(chart, ChartType);
    return chart;
}

void TKolvexCxChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (FKolvexChartView)
        FKolvexChartView->Paint(painter, rect());
    else
        painter.fillRect(rect(), Qt::white);
}

void TKolvexCxChart::mousePressEvent(QMouseEvent* event)
{
    if (FKolvexChartView && event->button() == Qt::LeftButton) {
        const qint32 index = FKolvexChartView->ValueAt(rect(), event->position().toPoint());
        if (index >= 0) {
            FKolvexChartView->ValueClick(index);
            event->accept();
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

bool TKolvexCxChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && FKolvexChartView) {
        auto* help = static_cast<QHelpEvent*>(event);
        // A miss gives index -1, for which the hint is empty, and the tooltip is then hidden.
        const QString hint = FKolvexChartView->GetValueHint(FKolvexChartView->ValueAt(rect(), help->pos()));
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    return QWidget::event(event);
}
