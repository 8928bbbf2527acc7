// The stored views, grouping and charts of the grid plug in here. Until they exist each hook
// does nothing: no view is restored or saved, the header has no menu of its own and no chart
// follows the grid.

#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

void TKolvexCxTableView::Settings_Restore() {}

void TKolvexCxTableView::Settings_Save() {}

void TKolvexCxTableView::LanguageChanged() { RefreshHeaderNames(); }

void TKolvexCxTableView::HeaderMenuPopup(qint32 fieldIndex, const QPoint& globalPos)
{
    Q_UNUSED(fieldIndex);
    Q_UNUSED(globalPos);
}

void TKolvexCxTableView::UpdateColumnChart() {}

void TKolvexCxTableView::RebuildRowChart() {}

void TKolvexCxTableView::RecordValueCange(TKClass_Record* record, const TKClass_FieldDef* fieldDef, qint32 fieldIndex)
{
    Q_UNUSED(record);
    Q_UNUSED(fieldDef);
    Q_UNUSED(fieldIndex);
}
