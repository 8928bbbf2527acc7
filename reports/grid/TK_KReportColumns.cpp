/*
 * Holds the grid column by column, so deleting a line means freeing the cell of the same index in
 * each column.
 */
#include "reports/grid/TK_KReportColumns.h"

#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportColumn.h"

void TKClass_KReportColumns::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KReportColumn>());
}

TKClass_KReportColumn* TKClass_KReportColumns::Column(qsizetype index) const
{
    return ObjectAs<TKClass_KReportColumn>(CollectionItemClass(index));
}

TKClass_KReportColumn* TKClass_KReportColumns::AddColumn()
{
    return ObjectAs<TKClass_KReportColumn>(AddClassToCollection(ClassOf<TKClass_KReportColumn>()));
}

// The index is checked against each column's own cell count, so a shorter column is skipped while
// the others lose their cell.
void TKClass_KReportColumns::DeleteLine(qsizetype ALine)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_KReportColumn* column = Column(i);
        TKClass_KReportCells* cells = column ? column->Cells() : nullptr;
        if (cells && ALine >= 0 && ALine < cells->Count())
            cells->AtFree(ALine);
    }
}

void TKClass_KReportColumns::DeleteLines(const QList<bool>& Remove)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_KReportColumn* column = Column(i);
        if (TKClass_KReportCells* cells = column ? column->Cells() : nullptr)
            cells->FreeCells(Remove);
    }
}
