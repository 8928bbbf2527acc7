#pragma once

#include <QtCore/QString>

class TEXO_Excel;
class TKClass_GraphicDrawReport;
class TStringList;

// The filter of the workbook file dialogs: the message's filter with "*.xls" written as
// "*.xlsx", the one workbook kind the writer saves.
QString ExcelFileFilter(const QString& Filter);

// The drawn grid into sheet WorkSheetIndex (1-based) of the writer. LineIndex 0 puts the header
// texts into the first row and the lines below it; another index is the row (0-based) the first
// line goes to. Numeric columns (CellTextFormat 2) write number texts ("," or "." as decimal
// separator) as numbers with "#0.00..." for their decimals, date columns (4) valid dates as
// dates in the short date format; anything else stays text. Each cell takes the horizontal
// alignment of its own design's font, else of its column. The columns are fitted to their
// contents. The row after the last one written (the number of rows used) comes back.
qint32 GraphicDrawReportToSheet(TEXO_Excel& Excel, qint32 WorkSheetIndex, qint32 LineIndex, const TStringList& TheHeader,
                                const TKClass_GraphicDrawReport& GraphicDrawReport);
