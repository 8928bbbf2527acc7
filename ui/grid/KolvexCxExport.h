#pragma once

// Export file writers: a change of the written files needs a round-trip test.

#include <QtCore/QChar>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

class QAbstractItemModel;
class TStringList;

// The file formats of the grid export.
enum TKolvexCxExportFormat : quint8 { kcxef_XLSX, kcxef_XLS, kcxef_XML, kcxef_HTML, kcxef_Text };

// How a spreadsheet cell shows a typed value: as the value says (numbers, texts, QDate,
// QDateTime, QTime), or a number that is a day number from 30 Dec 1899 shown as a date.
enum TKolvexCxExportValueKind : quint8 { kcxek_Auto, kcxek_Date, kcxek_DateTime, kcxek_Time };

// One written column: the model column and the caption of the header row.
struct TKolvexCxExportColumn {
    int ModelColumn = 0;
    QString Caption;
    TKolvexCxExportValueKind Kind = kcxek_Auto;
};

// What an export writes: a header row of the captions, then one line per row of the model, in
// this order (all rows of the model when Rows is empty). Spreadsheets take the typed value of
// a cell (Qt::EditRole: numbers, texts, dates; an invalid value is an empty cell), the other
// formats its display text (Qt::DisplayRole).
struct TKolvexCxExportSource {
    const QAbstractItemModel* Model = nullptr;
    QList<TKolvexCxExportColumn> Columns;
    QList<int> Rows;
    bool AllRows = true;   // false: only the rows of Rows (which may be none)
};

// The format of a file name by its extension, without regard to case; none for any other.
std::optional<TKolvexCxExportFormat> KolvexCxExportFormatOfFile(const QString& fileName);
// The extensions the export knows, as message 2786 names them.
QString KolvexCxExportExtensionList();
// The file-dialog filters of the formats: messages 8844, 4704, 8845, 8846 and 8847.
void KolvexCxAddExportFilters(TStringList& filters);

// The separator of the text export: ";" where the decimal separator of the program's format
// settings is ",", else ",".
QChar KolvexCxExportListSeparator();

// Every writer writes into a temporary file in the target's folder and puts it in place when
// complete; a failure raises EKolvexError (message 1709) and leaves an existing file as it was.
void KolvexCxExportToXLSX(const TKolvexCxExportSource& source, const QString& fileName);
// More than 65,536 lines (the header included) or 256 columns raise EKolvexError before
// anything is written.
void KolvexCxExportToXLS(const TKolvexCxExportSource& source, const QString& fileName);
void KolvexCxExportToXML(const TKolvexCxExportSource& source, const QString& fileName);
void KolvexCxExportToHTML(const TKolvexCxExportSource& source, const QString& fileName);
// UTF-8 with a byte-order mark; values that hold the separator, a quote or a line break are
// quoted, quotes doubled.
void KolvexCxExportToText(const TKolvexCxExportSource& source, const QString& fileName, QChar separator);
// The writer of the format (the text export with KolvexCxExportListSeparator).
void KolvexCxExportToFormat(TKolvexCxExportFormat format, const TKolvexCxExportSource& source, const QString& fileName);
