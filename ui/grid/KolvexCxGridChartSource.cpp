/*
 * Answers a chart's questions from two views: the filtered rows come from the data controller, the
 * visible columns and records by index from the grid's root view. FilteredRowCount fetches the
 * filtered records into FFiltered, and the row getters then read that list by position, so the
 * count must be asked first and again after the filter or the records change. Grid and data
 * controller are held by QPointer and turn null when destroyed, so the methods check them and fall
 * back to -1, false or an empty result.
 */
#include "ui/grid/KolvexCxGridChartSource.h"

#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"


// Only a column chart describes the fields of its own data controller; the other types, and a
// column chart without one, use the root table.
TKClass_Table* TKolvexCxGridChartSource::ChartedTable() const
{
    if (FType == kcxct_column && FDataController)
        return FDataController->KolvexTable();
    return RootTable();
}

TKClass_Table* TKolvexCxGridChartSource::RootTable() const
{
    TKolvexCxTableView* root = FGrid ? FGrid->KolvexRootLevelView() : nullptr;
    return root ? root->KolvexTable() : nullptr;
}

bool TKolvexCxGridChartSource::HasFocusedBinding() const
{
    return FGrid && FGrid->FocusedKolvexTableView();
}

qint32 TKolvexCxGridChartSource::FocusedFieldIndex() const
{
    return FGrid ? FGrid->FocusedFieldIndex() : -1;
}

// This goes to the root view, whichever view has the focus.
void TKolvexCxGridChartSource::SetFocusedFieldIndex(qint32 fieldIndex)
{
    if (TKolvexCxTableView* root = FGrid ? FGrid->KolvexRootLevelView() : nullptr)
        root->SetFocusedFieldIndex(fieldIndex);
}

std::optional<TKolvexCxChartField> TKolvexCxGridChartSource::FieldOf(const TKClass_Table* table, qint32 fieldIndex)
{
    TKClass_FieldDefs* defs = table ? table->GetFieldDefs() : nullptr;
    // A negative index means no field and is stopped before it reaches the definitions.
    TKClass_FieldDef* def = (defs && fieldIndex >= 0) ? defs->GetFieldDef(fieldIndex) : nullptr;
    if (!def)
        return std::nullopt;
    return TKolvexCxChartField{def->FieldTypeNumeric(), def->MesParamNegativeAllowed(), def->Field_Name(), def->Field_Long()};
}

std::optional<TKolvexCxChartField> TKolvexCxGridChartSource::Field(qint32 fieldIndex) const
{
    return FieldOf(ChartedTable(), fieldIndex);
}

bool TKolvexCxGridChartSource::HasDataController() const
{
    return FDataController && FDataController->IsBound();
}

const QList<TKClass_Record*>& TKolvexCxGridChartSource::Filtered() const
{
    return FFiltered;
}

qint32 TKolvexCxGridChartSource::FilteredRowCount() const
{
    // Clearing first makes the count 0 without a bound view, instead of leaving rows of an earlier
    // call.
    FFiltered.clear();
    if (HasDataController())
        FDataController->GetFilteredRecords(FFiltered);
    return qint32(FFiltered.size());
}

qint32 TKolvexCxGridChartSource::FilteredRowRecordIndex(qint32 row) const
{
    return (row >= 0 && row < FFiltered.size()) ? FFiltered[row]->RecordIndex() : -1;
}

TKolvexCxChartCell TKolvexCxGridChartSource::CellOf(const TKClass_Record* record, qint32 fieldIndex)
{
    // The emptiness test comes before GetValueReal, so an empty value is not passed on as a
    // number.
    if (!record || record->GetValueEmpty(fieldIndex))
        return {};
    return {false, record->GetValueReal(fieldIndex)};
}

TKolvexCxChartCell TKolvexCxGridChartSource::FilteredRowValue(qint32 row, qint32 fieldIndex) const
{
    return (row >= 0 && row < FFiltered.size()) ? CellOf(FFiltered[row], fieldIndex) : TKolvexCxChartCell{};
}

qint32 TKolvexCxGridChartSource::FilteredRowOf(const TKClass_Record* record) const
{
    if (!record || !HasDataController())
        return -1;
    // A list of its own is fetched here, so the answer does not depend on an earlier
    // FilteredRowCount and the rows a chart is reading stay untouched.
    QList<TKClass_Record*> filtered;
    FDataController->GetFilteredRecords(filtered);
    // The const_cast only matches the element type of the list for the comparison; a record that
    // is filtered out gives -1.
    return qint32(filtered.indexOf(const_cast<TKClass_Record*>(record)));
}

void TKolvexCxGridChartSource::FocusRecordIndex(qint32 recordIndex)
{
    if (!HasDataController())
        return;
    TKClass_Table* table = FDataController->KolvexTable();
    TKClass_Record* record = table ? table->FindRecord(recordIndex) : nullptr;
    const int viewRow = FDataController->ViewRowOfRecord(record);
    if (viewRow < 0)
        return;
    // The selection is cleared only once a view row is known, so a record that is not shown leaves
    // it as it was.
    FDataController->TableView()->clearSelection();
    FDataController->GotoRecordRow(viewRow);
}

bool TKolvexCxGridChartSource::RootRecordExists(qint32 recordIndex) const
{
    TKClass_Table* table = RootTable();
    return table && recordIndex >= 0 && table->FindRecord(recordIndex);
}

TKolvexCxChartCell TKolvexCxGridChartSource::RootRecordValue(qint32 recordIndex, qint32 fieldIndex) const
{
    TKClass_Table* table = RootTable();
    return CellOf(table && recordIndex >= 0 ? table->FindRecord(recordIndex) : nullptr, fieldIndex);
}

QList<qint32> TKolvexCxGridChartSource::VisibleFieldIndexes() const
{
    QList<qint32> fields;
    TKolvexCxTableView* root = FGrid ? FGrid->KolvexRootLevelView() : nullptr;
    if (!root)
        return fields;
    for (const int column : root->VisibleFieldColumns()) {
        const qint32 field = root->FieldIndexOfViewColumn(column);
        // A field met twice is kept at its first place: 4, 2, 4 gives 4, 2.
        if (!fields.contains(field))
            fields.append(field);
    }
    return fields;
}
