#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_KReportCell;
class TKClass_KReportColumns;
class TKClass_ReportCols;

// The column-major report grid (class id 374): one grid column per report column, in the same
// order; cell n of every column belongs to line n. A grid whose columns all hold the same number
// of cells is simple; the number of lines is that of the first column.
class TKClass_KReport : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KReport, TK_Kolvex)
public:
    static constexpr quint8 ObjColumns = 1;

    TKClass_KReportColumns* Columns() const;
    qsizetype ColumnCount() const;
    // The cells of the first column; 0 without columns.
    qsizetype LineCount() const;
    // None for an index out of range.
    TKClass_KReportCell* GetCell(qsizetype ACol, qsizetype ARow) const;
    // Empty without such a cell.
    QString GetCellText(qsizetype ACol, qsizetype ARow) const;
    // Every column holds as many cells as the first (true without columns).
    bool IsSimpleGrid() const;

    // Deletes, on a simple grid, every line that is empty from column CheckEmptyBegCol on: its
    // first cell is no text line or page break, no cell from that column on is a page break and
    // every such cell of a visible report column is blank. Nothing for a start column outside
    // the grid.
    void DeleteEmptyLines(const TKClass_ReportCols* ReportCols, qint32 CheckEmptyBegCol);
    // The clean-up the data source asks for, in this order: empty lines from EmptyCheckCol;
    // neighbouring duplicate lines (equal texts in every visible column); repeated entries of
    // the columns that remove them (with their lines below when asked); empty lines from
    // column 0, always; empty lines from EmptyCheckCol again.
    void CheckRemoveLines(const TKClass_ReportCols* ReportCols, bool RemoveDuplicateLines, bool RemoveEmptyLines,
                          qint32 EmptyCheckCol);
    // Flags IsEmptyColumn of every report column: hidden columns always; visible columns that
    // remove empty columns while all their cells are blank.
    void CheckRemoveColumns(const TKClass_ReportCols* ReportCols);
    // Appends copies of all cells of the other grid, column by column, with their designs;
    // nothing for none or another number of columns.
    void AddReport(const TKClass_KReport* AReport);
    // As AddReport, the cells moved over instead of copied (with their run-time fields); the
    // other grid keeps its columns, without cells. Nothing for the grid itself.
    void TakeReport(TKClass_KReport& AReport);
    // Appends a page break: rpct_NewPage in the first column, rpct_Null in the others.
    void AddNewPage();

protected:
    TKClass_KReport() = default;
    void InitProperties() override;

private:
    bool IsEmptyLine(const TKClass_ReportCols* ReportCols, qsizetype Line, qsizetype StartColumn) const;
    // The texts of the line's cells in the visible columns, cell by cell (so that "ab", "c" and
    // "a", "bc" stay two lines).
    QStringList LineKey(const TKClass_ReportCols* ReportCols, qsizetype Line) const;
    void RemoveRepeatedEntries(const TKClass_ReportCols* ReportCols);
};
