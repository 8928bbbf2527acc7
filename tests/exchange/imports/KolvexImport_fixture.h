#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_FieldDefs;
class TKClass_Table;

// Test files of the table imports, written by the tests themselves.
namespace KolvexImportFiles {

// A cell of a written workbook: a text, a number or a date (yyyy-mm-dd, written as a date cell
// with a date format); an empty cell with Blank writes a formatted blank cell, none otherwise.
struct TCell {
    enum TKind { Text, Number, Date, Blank, None };
    TKind Kind = None;
    QString Value;
};
TCell Text(const QString& value);
TCell Number(double value);
TCell Date(const QString& isoDate);
TCell Blank();
using TSheetRows = QList<QList<TCell>>;
struct TSheet {
    QString Name;
    TSheetRows Rows;
};
// Writes the workbook with libxlsxwriter; false when it could not be written.
bool WriteWorkbook(const QString& fileName, const QList<TSheet>& sheets);
// Writes a lone dBASE table through OGR: text fields of the names, the rows as texts.
bool WriteDBaseTable(const QString& fileName, const QStringList& fields, const QList<QStringList>& rows);
bool WriteBytes(const QString& fileName, const QByteArray& bytes);

// The field names, long names and the values of a row of the table.
QStringList FieldNames(const TKClass_Table& table);
QStringList FieldNames(const TKClass_FieldDefs& fields);
QStringList LongNames(const TKClass_Table& table);
QStringList Row(const TKClass_Table& table, qsizetype index);

} // namespace KolvexImportFiles
