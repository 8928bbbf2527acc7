#pragma once

#include <QtCore/QString>

class IKolvexPreSelection;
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

// The measured values of the data type ADatTypDesc for the objects (AInvidList: project id in the
// first six characters, the object number in the next four; AInvNames: their names in the same
// order), by the writer's options: with SplitWorkSheet one sheet per object (named after it with
// NameWorksheet), else all objects on sheet 1 below one title and one unit row. The columns:
// sample name, date and time (those the data type has), then the fields of the measurement
// program MesProg (message 6568: every field), short or long names, at most 256 (else warning
// 7486 once). Numeric values become numbers, empty ones stay empty. The records are read
// through the selectors (none: all) in the units of each object's project; a project that is not
// loaded, or whose database lacks the data type, is skipped. Both progress windows may be
// cancelled: during the preparation nothing is written, during the writing it stops after the
// current object.
void RecordsToSheet(TEXO_Excel& Excel, const QString& ADatTypDesc, const IKolvexPreSelection* ASelectors,
                    const TStringList& AInvidList, const TStringList& AInvNames);
