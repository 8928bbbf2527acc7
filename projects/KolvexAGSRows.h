#pragma once

// EXCHANGE FORMAT: rows of the AGS data transfer format as the export writes them. A change
// needs a test of the rows it writes.

#include <QtCore/QString>

class TStringList;

// The rows of an AGS group: every value in double quotes (a '"' inside a value doubled), the
// values separated by commas. AGS 3.1 keeps every row within AGS31MaxRowLength characters by
// continuation rows whose first value is "<CONT>".
namespace KolvexAGS {

constexpr qsizetype AGS31MaxRowLength = 240;
// The pieces of a DETL description in AGS 3.1.
constexpr qsizetype AGS31DetlPiece = 190;

// The value in quotes.
QString Quoted(const QString& Value);
// Appends the value to the last row of Rows (a new row when there is none).
void AppendValue(TStringList& Rows, const QString& Value);
// AGS 3.1: appends the value at position ValueIndex of the row (0 the hole identifier) to the
// last row, with ValuesToFollow values still to come in the row. A value too long for the row
// goes on in continuation rows: the row is closed with an empty value for each value still to
// follow, and "<CONT>" with an empty value for each value between the hole identifier and this
// one starts the next row.
void AppendAGS31Value(TStringList& Rows, const QString& Value, qsizetype ValueIndex, qsizetype ValuesToFollow);
// AGS 3.1: the DETL row of Head (hole, top and bottom, quoted) and the first AGS31DetlPiece
// characters of the description, then a continuation row "<CONT>", "", "" per further piece.
void AppendAGS31Detl(TStringList& Rows, const QString& Head, const QString& Description);

} // namespace KolvexAGS
