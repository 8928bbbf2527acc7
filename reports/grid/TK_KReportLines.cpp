/*
 * Keeps the drawn lines as a typed collection and can append a page break as a line of its own.
 */
#include "reports/grid/TK_KReportLines.h"

#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportLine.h"

void TKClass_KReportLines::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KReportLine>());
}

TKClass_KReportLine* TKClass_KReportLines::Line(qsizetype index) const
{
    return ObjectAs<TKClass_KReportLine>(CollectionItemClass(index));
}

TKClass_KReportLine* TKClass_KReportLines::AddLine()
{
    return ObjectAs<TKClass_KReportLine>(AddClassToCollection(ClassOf<TKClass_KReportLine>()));
}

// The break is expressed by the cell type alone; the run-time flag IsNewPageLine stays as AddLine
// left it.
TKClass_KReportLine* TKClass_KReportLines::AddNewPageCommand()
{
    TKClass_KReportLine* line = AddLine();
    line->Cells()->AddCell()->SetCellType(rpct_NewPage);
    return line;
}
