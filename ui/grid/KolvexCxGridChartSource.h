#pragma once

#include "ui/grid/TKolvexCxChartView.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

class TKClass_Record;
class TKClass_Table;
class TKolvexCxGrid;
class TKolvexCxTableView;

// The grid as a chart reads it: the focused field of the focused view, the filtered records of
// the charted view (its data controller) and the visible columns and records of the root view.
class TKolvexCxGridChartSource : public IKolvexCxChartSource {
public:
    TKolvexCxGridChartSource(TKolvexCxChartType type)
        : FType(type)
    {
    }

    void SetGrid(TKolvexCxGrid* grid) { FGrid = grid; }
    TKolvexCxGrid* Grid() const { return FGrid; }
    void SetDataController(TKolvexCxTableView* view) { FDataController = view; }
    TKolvexCxTableView* DataController() const { return FDataController; }
    // The filtered row of a record of the data controller, -1 when it is not shown.
    qint32 FilteredRowOf(const TKClass_Record* record) const;

    bool HasFocusedBinding() const override;
    qint32 FocusedFieldIndex() const override;
    void SetFocusedFieldIndex(qint32 fieldIndex) override;
    std::optional<TKolvexCxChartField> Field(qint32 fieldIndex) const override;
    bool HasDataController() const override;
    qint32 FilteredRowCount() const override;
    qint32 FilteredRowRecordIndex(qint32 row) const override;
    TKolvexCxChartCell FilteredRowValue(qint32 row, qint32 fieldIndex) const override;
    void FocusRecordIndex(qint32 recordIndex) override;
    bool RootRecordExists(qint32 recordIndex) const override;
    TKolvexCxChartCell RootRecordValue(qint32 recordIndex, qint32 fieldIndex) const override;
    QList<qint32> VisibleFieldIndexes() const override;

    static TKolvexCxChartCell CellOf(const TKClass_Record* record, qint32 fieldIndex);
    static std::optional<TKolvexCxChartField> FieldOf(const TKClass_Table* table, qint32 fieldIndex);

private:
    TKClass_Table* ChartedTable() const;
    TKClass_Table* RootTable() const;
    const QList<TKClass_Record*>& Filtered() const;

    TKolvexCxChartType FType;
    QPointer<TKolvexCxGrid> FGrid;
    QPointer<TKolvexCxTableView> FDataController;
    mutable QList<TKClass_Record*> FFiltered;   // read when a chart is built
};
