// The chart views over a data grid: the grid as the charts' source and the focus they follow.

#include "ui/grid/KolvexCxGridChartSource.h"
#include "ui/grid/TKolvexCxChartView.h"

#include "tables/TK_FieldDef.h"
#include "tables/TK_Record.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

void TKolvexCxChartView::SetKolvexCxGrid(TKolvexCxGrid* grid)
{
    if (!grid) {
        QObject::disconnect(FFocusConnection);
        // A source set through SetChartSource stays in use. The pointer to the grid source is
        // dropped before reset() destroys that object.
        if (FSource == FGridSource.get())
            FSource = nullptr;
        FGridSource.reset();
        ClearGraph();
        return;
    }
    if (!FGridSource)
        FGridSource = std::make_unique<TKolvexCxGridChartSource>(FKolvexCxChartType);
    FGridSource->SetGrid(grid);
    // Must come before SetDataController: the record index it passes on is refused while FSource
    // is null.
    FSource = FGridSource.get();
    // The column chart starts on the focused view; the grid hands it on when the focus moves.
    SetDataController(FKolvexCxChartType == kcxct_row || !grid->FocusedKolvexTableView() ? grid->KolvexRootLevelView()
                                                                                        : grid->FocusedKolvexTableView());
    // SetDataController returns early for an unchanged view and only moves the marker of a column
    // chart, so the series is built here.
    BuildGraph();
}

TKolvexCxTableView* TKolvexCxChartView::DataController() const
{
    return FGridSource ? FGridSource->DataController() : nullptr;
}

void TKolvexCxChartView::SetDataController(TKolvexCxTableView* view)
{
    if (!FGridSource)
        return;
    // The connection is tested too: it is false before the first connect and after a disconnect,
    // and then the same view still has to be connected.
    if (FGridSource->DataController() == view && FFocusConnection)
        return;
    QObject::disconnect(FFocusConnection);
    FGridSource->SetDataController(view);
    // With this as context the connection ends with the chart view, so the lambda cannot run on a
    // destroyed object.
    if (view)
        FFocusConnection = QObject::connect(view, &TKolvexCxTableView::FocusedRecordIndexChanged, this,
                                            [this]() { FollowFocusedRecord(); });
    FollowFocusedRecord();
}

void TKolvexCxChartView::FollowFocusedRecord()
{
    TKolvexCxTableView* view = DataController();
    if (!view || !view->IsBound())
        return;
    const QModelIndex current = view->TableView()->currentIndex();
    const TKClass_Record* record = current.isValid() ? view->RecordOfViewRow(current.row()) : nullptr;
    // A new row only moves the marker, because the column series already covers all filtered rows.
    if (FKolvexCxChartType == kcxct_column) {
        SetDataRowIndex(FGridSource->FilteredRowOf(record));
        return;
    }
    const qint32 recordIndex = record ? record->RecordIndex() : -1;
    // An unchanged record needs no rebuild unless the graph holds no series, as after ClearGraph.
    if (recordIndex != FKolvexRecordIndex || !FHasSeries)
        SetKolvexRecordIndex(recordIndex);
}

void TKolvexCxChartView::RecordValueCange(const TKClass_Record* ARecord, const TKClass_FieldDef* AFieldDef, qint32 AFieldIndex)
{
    if (!ARecord || !AFieldDef)
        return;
    const TKolvexCxChartField field{AFieldDef->FieldTypeNumeric(), AFieldDef->MesParamNegativeAllowed(),
                                    AFieldDef->Field_Name(), AFieldDef->Field_Long()};
    if (!field.Numeric)
        return;
    // Only the record the chart shows: the current row, or the charted record.
    const qint32 shown = FKolvexCxChartType == kcxct_column ? ValueRecordIndex(FDataRowIndex) : FKolvexRecordIndex;
    TKolvexCxTableView* view = DataController();
    // An index alone does not identify a record across tables, so the table must match too.
    if (ARecord->RecordIndex() != shown || !view || ARecord->ParentTable() != view->KolvexTable())
        return;
    RecordValueCange(TKolvexCxGridChartSource::CellOf(ARecord, AFieldIndex), field, AFieldIndex);
}
