#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QMargins>
#include <QtCore/QString>

class TKClass_DrawText;
class TKClass_KReport;
class TKClass_KReportCell;
class TKClass_KReportColumnDefault;
class TKClass_KReportColumnDefaults;
class TKClass_KReportHeader;
class TKClass_KReportLine;
class TKClass_KReportLines;
class TKClass_ReportCols;
class TKClass_ReportFooter;
class TKClass_ReportFooterLine;
class TKClass_Table;
class TKolvexDC;
class TStringList;
class TWO_System;

// The line-major grid a report element draws (class id 399): copies of the column parameters
// and fonts (the column defaults), a copy of the heading options and the lines of cells. It is
// made from a report grid (or by the builders of the grain-size and annual tables, or read from
// a plug-in report), measured on the reference device and handed to the exports as text. It is
// not stored; its parent is the report element.
class TKClass_GraphicDrawReport : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicDrawReport, TK_Kolvex)
public:
    static constexpr quint8 ObjColumnDefaults = 1;
    static constexpr quint8 ObjLines = 2;
    static constexpr quint8 ObjHeader = 3;

    TKClass_KReportColumnDefaults* ColumnDefaults() const;
    TKClass_KReportLines* Lines() const;
    TKClass_KReportHeader* Header() const;

    // ---- Run time ----
    // The height of the heading line on the first page and on every following page (0 when the
    // heading is not repeated).
    qint32 HeaderHeight1 = 0;
    qint32 HeaderHeight2 = 0;

    // None outside the range.
    TKClass_KReportColumnDefault* GetColumnDefault(qsizetype Column) const;
    // The column defaults become copies of the parameters and fonts of the report columns; then
    // every text line (first cell rpct_SimpleBottomWide) takes the width of all non-empty
    // columns.
    void RefreshColumnDefaults(const TKClass_ReportCols* ReportCols);
    void RefreshHeader(const TKClass_KReportHeader* ReportHeader);
    // The lines of the report grid: its cells copied line by line, placeholders dropped, text
    // lines as wide as all non-empty columns.
    void GenerateFromKReport(const TKClass_KReport* KReport, const TKClass_ReportCols* ReportCols,
                             const TKClass_KReportHeader* ReportHeader);

    // The width of cell ACell at position AColumnIndex: the dynamic width of its column (400
    // without column default), else the design's CellWide when it is not 0; a footer cell always
    // takes the current dynamic width of the columns it stands for.
    qint32 GetCellWide(qsizetype AColumnIndex, const TKClass_KReportCell* ACell) const;
    // The cell takes no room: the column it stands for is flagged empty (a footer label when all
    // its columns are).
    bool IsCellHidden(qsizetype AColumnIndex, const TKClass_KReportCell* ACell) const;
    // The column a cell stands for: a footer cell's (first) column, else its position.
    qsizetype GetCellColumn(qsizetype AColumnIndex, const TKClass_KReportCell* ACell) const;
    // The column default's CellTextFormat; 0 without column default.
    quint8 GetCellFormat(qsizetype AColumnIndex) const;
    // Cell ACol of line ARow; none outside the range.
    TKClass_KReportCell* GetCell(qsizetype ACol, qsizetype ARow) const;
    QString GetCellText(qsizetype ACol, qsizetype ARow) const;

    // Sets the line's height, width and page-break and caption marks from its cells, the texts
    // measured by ACalcText with word break in the cell widths less the margins; the line. A
    // spacer is as high as its number. None for an index out of range.
    TKClass_KReportLine* CalculateSizeOfLine(qsizetype LineIndex, TKClass_DrawText& ACalcText, const TWO_System& World,
                                             TKolvexDC& CalcDC, const QMargins& Margin);
    // The heights of the heading line from the column titles in the heading font (0 and 0
    // without heading; the height of "T" when all titles are empty).
    void CalculateHeaderHeight(TKClass_DrawText& ACalcText, const TWO_System& World, TKolvexDC& CalcDC,
                               const QMargins& Margin);

    // Inserts the lines of a footer (AsFooter) below, or of a header above, every group of
    // lines of the footer's group column, or the whole report.
    void AddFooter(const TKClass_ReportFooter* ReportFooter, TKClass_ReportCols* ReportCols, bool AsFooter);
    // Deletes the repeated dynamic captions the paging inserted.
    void RemoveInsertedDynCaptions();
    // Appends copies of the lines.
    void AddLines(const TKClass_KReportLines* NewLines);
    // Numbers the data lines 1, 2, 3 ... in the macro "$%ROWNUMBER$" (any case) of their cells.
    void ParseRowCountMacro();
    // One entry per line (more for a cell with line breaks): the cell texts joined by the
    // delimiter, split at carriage returns, trimmed, empty parts dropped; with RemoveLineFeeds
    // the parts of a line as one entry, each followed by a blank.
    void GetContentSeparated(TStringList& List, QChar Delimiter, bool RemoveLineFeeds) const;
    // One record per line, field i the text of cell i.
    void GetContentTable(TKClass_Table& ATable) const;

protected:
    TKClass_GraphicDrawReport() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;

private:
    // The first data line at or after Start; -1 when none.
    qsizetype NextDataLine(qsizetype Start) const;
    // Inserts the footer's lines for the lines First..Last; the number inserted.
    qsizetype InsertFooterLines(const TKClass_ReportFooter& ReportFooter, TKClass_ReportCols& ReportCols,
                                qsizetype First, qsizetype Last, bool AsFooter);
    void CollectFooterValues(TKClass_ReportCols& ReportCols, qsizetype First, qsizetype Last) const;
    void BuildFooterLine(TKClass_KReportLine& Line, const TKClass_ReportFooterLine& FooterLine,
                         const TKClass_ReportCols& ReportCols);
    // The dynamic width of a column default; 400 without one.
    qint32 DynamicWidth(qsizetype Column) const;
};
