#pragma once

#include "ui/grid/KolvexCxGridTypes.h"
#include "ui/grid/TKolvexCxChartView.h"

#include <QtWidgets/QWidget>

// The chart control beside a grid: one chart view of its type, drawn by the control, with
// value hints and value clicks.
class TKolvexCxChart : public QWidget {
public:
    explicit TKolvexCxChart(QWidget* parent = nullptr);
    ~TKolvexCxChart() override;

    static TKolvexCxChart* CreateKolvex(QWidget* AOwner, TKolvexCxChartType ChartType);

    TKolvexCxChartView* ChartView() const { return FKolvexChartView; }

    // The value-click event slot of the control; the chart view handles value clicks itself,
    // so it is not raised.
    TKolvexCxGrid_RowEvent KChart_OnValueClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    TKolvexCxChartView* FKolvexChartView = nullptr;
};
