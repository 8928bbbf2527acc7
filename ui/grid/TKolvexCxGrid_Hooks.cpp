// The charts of the grid plug in here. Until they exist each hook does nothing: no chart
// follows the grid. The stored views, grouping and the header menu are in
// TKolvexCxTableView_Views.cpp and TKolvexCxGrid_HeaderMenu.cpp.

#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

void TKolvexCxTableView::UpdateColumnChart() {}

void TKolvexCxTableView::RebuildRowChart() {}

void TKolvexCxTableView::RecordValueCange(TKClass_Record* record, const TKClass_FieldDef* fieldDef, qint32 fieldIndex)
{
    Q_UNUSED(record);
    Q_UNUSED(fieldDef);
    Q_UNUSED(fieldIndex);
}
