/*
 * Reads, cleans up and joins report grids whose cells are held column by column. A line exists
 * only as the same cell index in every column, so the line operations first build one mask of line
 * numbers and then hand it to the columns in a single call. The report columns are matched to the
 * grid columns by index and decide through their parameters what counts as visible, repeated or
 * empty. Lookups pass a missing column, cell list or cell on as null, which the loops skip and the
 * counts take as 0.
 */
#include "reports/grid/TK_KReport.h"

#include "core/util/TextUtils.h"
#include "graphics/document/TK_ReportColParams.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportColumn.h"
#include "reports/grid/TK_KReportColumns.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"

#include <utility>

namespace TK_KReport_impl {
namespace {

const TKClass_ReportColParams* paramsOf(const TKClass_ReportCols* reportCols, qsizetype index)
{
    const TKClass_ReportCol* column = reportCols ? reportCols->Col(index) : nullptr;
    return column ? column->ColParams() : nullptr;
}

// A column without report column counts as visible.
bool columnVisible(const TKClass_ReportCols* reportCols, qsizetype index)
{
    const TKClass_ReportColParams* params = paramsOf(reportCols, index);
    return !params || params->Visible();
}

TKClass_KReportCells* cellsOf(const TKClass_KReportColumns* columns, qsizetype index)
{
    const TKClass_KReportColumn* column = columns ? columns->Column(index) : nullptr;
    return column ? column->Cells() : nullptr;
}

} // namespace
} // namespace TK_KReport_impl

using namespace TK_KReport_impl;

void TKClass_KReport::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KReportColumns>(), ObjColumns);
}

TKClass_KReportColumns* TKClass_KReport::Columns() const
{
    return GetObjectAs<TKClass_KReportColumns>(ObjColumns);
}

qsizetype TKClass_KReport::ColumnCount() const
{
    const TKClass_KReportColumns* columns = Columns();
    return columns ? columns->Count() : 0;
}

qsizetype TKClass_KReport::LineCount() const
{
    const TKClass_KReportCells* cells = cellsOf(Columns(), 0);
    return cells ? cells->Count() : 0;
}

TKClass_KReportCell* TKClass_KReport::GetCell(qsizetype ACol, qsizetype ARow) const
{
    const TKClass_KReportCells* cells = cellsOf(Columns(), ACol);
    return cells ? cells->Cell(ARow) : nullptr;
}

QString TKClass_KReport::GetCellText(qsizetype ACol, qsizetype ARow) const
{
    const TKClass_KReportCell* cell = GetCell(ACol, ARow);
    return cell ? cell->CellText() : QString();
}

// The loop starts at 1 because column 0 supplies the count to compare with. A column without a
// cell list counts as 0 cells, so it fits only a grid without lines.
bool TKClass_KReport::IsSimpleGrid() const
{
    const TKClass_KReportColumns* columns = Columns();
    const qsizetype lines = LineCount();
    for (qsizetype i = 1; i < ColumnCount(); ++i) {
        const TKClass_KReportCells* cells = cellsOf(columns, i);
        if ((cells ? cells->Count() : 0) != lines)
            return false;
    }
    return true;
}

// Column 0 is tested for a text line or page break whatever StartColumn is, so a text line
// survives a check that begins at column 2. In the loop the page-break test comes before the
// visibility test: a break in a hidden column still keeps the line, while text in a hidden column
// does not.
bool TKClass_KReport::IsEmptyLine(const TKClass_ReportCols* ReportCols, qsizetype Line, qsizetype StartColumn) const
{
    if (const TKClass_KReportCell* first = GetCell(0, Line)) {
        if (first->CellType() == rpct_SimpleBottomWide || first->CellType() == rpct_NewPage)
            return false;
    }
    for (qsizetype i = StartColumn; i < ColumnCount(); ++i) {
        const TKClass_KReportCell* cell = GetCell(i, Line);
        if (!cell)
            continue;
        if (cell->CellType() == rpct_NewPage)
            return false;
        if (columnVisible(ReportCols, i) && !TrimText(cell->CellText()).isEmpty())
            return false;
    }
    return true;
}

void TKClass_KReport::DeleteEmptyLines(const TKClass_ReportCols* ReportCols, qint32 CheckEmptyBegCol)
{
    // The mask names lines by index, which means the same line in every column only on a simple
    // grid. It is filled completely before anything is deleted, so the indexes stay valid during
    // the test.
    const qsizetype lines = LineCount();
    if (ColumnCount() == 0 || lines == 0 || CheckEmptyBegCol < 0 || CheckEmptyBegCol >= ColumnCount()
        || !IsSimpleGrid())
        return;
    // Deleting a line and testing the one that moves up is one filter over the lines.
    QList<bool> remove(lines, false);
    bool any = false;
    for (qsizetype n = 0; n < lines; ++n) {
        remove[n] = IsEmptyLine(ReportCols, n, CheckEmptyBegCol);
        any = any || remove[n];
    }
    if (any)
        Columns()->DeleteLines(remove);
}

QStringList TKClass_KReport::LineKey(const TKClass_ReportCols* ReportCols, qsizetype Line) const
{
    QStringList key;
    for (qsizetype i = 0; i < ColumnCount(); ++i) {
        if (columnVisible(ReportCols, i))
            key << GetCellText(i, Line);
    }
    return key;
}

// Works on each column by itself and compares with the last differing text, not with the cell
// above, which may just have been cleared. The texts A, A, A, B, A become A, blank, blank, B, A. A
// blank cell within a run also ends it: A, blank, A stays as it is.
void TKClass_KReport::RemoveRepeatedEntries(const TKClass_ReportCols* ReportCols)
{
    const qsizetype lines = LineCount();
    if (lines <= 1 || !ReportCols)
        return;
    for (qsizetype i = 0; i < ReportCols->Count(); ++i) {
        const TKClass_ReportColParams* params = paramsOf(ReportCols, i);
        if (!params || !params->RemoveDuplicateEntrys())
            continue;
        const bool removeLines = params->RemoveDuplicateHorLines();
        QString last = GetCellText(i, 0);
        for (qsizetype n = 1; n < lines; ++n) {
            TKClass_KReportCell* cell = GetCell(i, n);
            if (!cell)
                continue;
            const QString text = cell->CellText();
            if (text != last) {
                last = text;
                continue;
            }
            cell->SetCellText(QString());
            if (!removeLines)
                continue;
            // The line between two entries belongs to the upper cell, so that cell's type changes:
            // rpct_Simple keeps its vertical line as rpct_SimpleLeft, and rpct_SimpleBottom,
            // having none, becomes rpct_Line. Other types stay. In a run of three the first two
            // cells lose the line below and the last keeps its own.
            if (TKClass_KReportCell* above = GetCell(i, n - 1)) {
                if (above->CellType() == rpct_Simple)
                    above->SetCellType(rpct_SimpleLeft);
                else if (above->CellType() == rpct_SimpleBottom)
                    above->SetCellType(rpct_Line);
            }
        }
    }
}

void TKClass_KReport::CheckRemoveLines(const TKClass_ReportCols* ReportCols, bool RemoveDuplicateLines,
                                       bool RemoveEmptyLines, qint32 EmptyCheckCol)
{
    // Blank lines go first because they would separate equal lines in the neighbour test. With A,
    // blank, A the second A is found as a duplicate only once the blank line is gone.
    if (RemoveEmptyLines)
        DeleteEmptyLines(ReportCols, EmptyCheckCol);
    // Counted only now, since the pass above may have shortened the grid.
    const qsizetype lines = LineCount();
    if (RemoveDuplicateLines && ColumnCount() > 0 && lines > 1) {
        // A line equal to the previous key goes; the next line is tested against the same key.
        QList<bool> remove(lines, false);
        bool any = false;
        QStringList previous = LineKey(ReportCols, 0);
        for (qsizetype n = 1; n < lines; ++n) {
            QStringList key = LineKey(ReportCols, n);
            if (key != previous)
                previous = std::move(key);
            else
                remove[n] = any = true;
        }
        if (any)
            Columns()->DeleteLines(remove);
    }
    // Clearing repeats can blank further lines, hence the passes that follow. If column 1 removes
    // repeats, the lines (A, x) and (B, x) become (A, x) and (B, blank); the pass from column 0
    // keeps the second line, and the one from EmptyCheckCol 1 deletes it.
    RemoveRepeatedEntries(ReportCols);
    DeleteEmptyLines(ReportCols, 0);
    if (RemoveEmptyLines)
        DeleteEmptyLines(ReportCols, EmptyCheckCol);
}

// Only sets flags on the report columns; the grid keeps its cells. The result holds for the texts
// at the time of the call, so later changes to them need a new call.
void TKClass_KReport::CheckRemoveColumns(const TKClass_ReportCols* ReportCols)
{
    if (!ReportCols)
        return;
    for (qsizetype i = 0; i < ReportCols->Count(); ++i) {
        const TKClass_ReportCol* column = ReportCols->Col(i);
        TKClass_ReportColParams* params = column ? column->ColParams() : nullptr;
        if (!params)
            continue;
        params->IsEmptyColumn = !params->Visible();
        if (!params->Visible() || !params->RemoveEmptyColumn())
            continue;
        // Taken as empty until a text is found, so a column without any cells stays flagged.
        params->IsEmptyColumn = true;
        const TKClass_KReportCells* cells = cellsOf(Columns(), i);
        for (qsizetype n = 0; cells && n < cells->Count(); ++n) {
            const TKClass_KReportCell* cell = cells->Cell(n);
            if (cell && !TrimText(cell->CellText()).isEmpty()) {
                params->IsEmptyColumn = false;
                break;
            }
        }
    }
}

void TKClass_KReport::AddReport(const TKClass_KReport* AReport)
{
    if (!AReport || AReport->ColumnCount() != ColumnCount())
        return;
    for (qsizetype i = 0; i < ColumnCount(); ++i) {
        const TKClass_KReportCells* source = cellsOf(AReport->Columns(), i);
        TKClass_KReportCells* target = cellsOf(Columns(), i);
        if (!source || !target)
            continue;
        // The count is fixed before the loop, because a grid may be added to itself: with 3 cells
        // it appends 3 and stops, although the list grows meanwhile.
        const qsizetype count = source->Count();
        for (qsizetype n = 0; n < count; ++n)
            target->AddClassCopyToCollection(source->Cell(n));
    }
}

void TKClass_KReport::TakeReport(TKClass_KReport& AReport)
{
    // Moving cells within the same list would never empty it, so the loop below could not end.
    if (&AReport == this || AReport.ColumnCount() != ColumnCount())
        return;
    for (qsizetype i = 0; i < ColumnCount(); ++i) {
        TKClass_KReportCells* source = cellsOf(AReport.Columns(), i);
        TKClass_KReportCells* target = cellsOf(Columns(), i);
        if (!source || !target)
            continue;
        // Each move shortens the source, so the next cell is again at index 0; taking from the
        // front keeps the line order.
        while (source->Count() > 0)
            target->MoveCollectionItemFrom(source, qsizetype(0));
    }
}

// Every column gets a cell, so a simple grid stays simple. The mark sits in column 0, where
// IsEmptyLine looks first and therefore keeps the line.
void TKClass_KReport::AddNewPage()
{
    for (qsizetype i = 0; i < ColumnCount(); ++i) {
        if (TKClass_KReportCells* cells = cellsOf(Columns(), i))
            cells->AddCell()->SetCellType(i == 0 ? rpct_NewPage : rpct_Null);
    }
}
