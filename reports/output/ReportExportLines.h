#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TStringList;

// The field as CSV: enclosed in double quotes, inner quotes doubled, when it holds the
// separator, a double quote, a carriage return or a line feed; else as it is.
QString CSVField(const QString& Text, QChar Separator);
// A cell text on one CSV line: the parts between its line breaks trimmed, empty ones dropped,
// each followed by one blank; a text without line break as it is.
QString CSVCellText(const QString& Text);
// The cells as one CSV line (without line end); empty when every cell is empty.
QString CSVLine(const QStringList& Cells, QChar Separator);
// The lines written as text in the system code page, each ended by CR LF, through a temporary
// file renamed over the target; 1709 "not created" naming the file on failure.
void WriteCSVFile(const QString& FileName, const TStringList& Lines);

// The longest AGS 3 line; longer ones continue their last field on "<CONT>" lines.
constexpr qsizetype kAGS3MaxLine = 230;
// Appends the AGS 3 form of the content line: right-trimmed; with ColumnCount 2 or more and 230
// characters or more, its last field is cut into chunks that fill the line up to 230
// characters, each further chunk on a continuation line of ColumnCount fields ("<CONT>", empty
// fields, the chunk). A line whose fields before the last leave no room is added unchanged.
void AddAGS3Line(TStringList& Lines, const QString& Line, qint32 ColumnCount);
