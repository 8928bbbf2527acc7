// How a grid drives the chart views that follow it.

#include "ui/grid/TKolvexCxChartView.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

void TKolvexCxTableView::UpdateColumnChart()
{
    TKolvexCxChartView* chart = FParentGrid ? FParentGrid->ColumnChartView() : nullptr;
    if (!chart)
        return;
    // The controller is set on each call and before the build, so the graph is drawn for the view
    // that asked last.
    chart->SetDataController(this);
    chart->BuildGraph();
}

void TKolvexCxTableView::RebuildRowChart()
{
    TKolvexCxChartView* chart = FParentGrid ? FParentGrid->RowChartView() : nullptr;
    if (!chart)
        return;
    // The short-name switch is read from the grid's root level view, so a rebuild asked for by a
    // detail view still labels parameters as the root does.
    if (TKolvexCxTableView* root = FParentGrid->KolvexRootLevelView())
        chart->SetParameterShortNames(root->HeaderShortNames());
    chart->BuildGraph();
}

void TKolvexCxTableView::RecordValueCange(TKClass_Record* record, const TKClass_FieldDef* fieldDef, qint32 fieldIndex)
{
    if (!FParentGrid)
        return;
    // Column chart and row chart are told separately, since a grid may have one without the other.
    if (TKolvexCxChartView* chart = FParentGrid->ColumnChartView())
        chart->RecordValueCange(record, fieldDef, fieldIndex);
    if (TKolvexCxChartView* chart = FParentGrid->RowChartView())
        chart->RecordValueCange(record, fieldDef, fieldIndex);
}
