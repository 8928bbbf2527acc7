#pragma once

// A read-only reader of a lone dBASE table (*.DBF) through GDAL/OGR, for the side tables of
// imported files: no SQL, the whole table in memory.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

// A field the caller expects: its name (any letter case) and its dBASE type, 'C' (text) or 'N'
// (number).
struct TKDBaseFieldDef {
    QString Name;
    char Type = 'C';
};

// Reads every row of the table, the values in the order of Fields (texts as strings, numbers as
// doubles, an empty field as an invalid variant). False, with Rows empty, when a field is missing
// or of another type. Raises EKolvexError with message 1044 "The file %s could not be opened."
// and the file name when OGR cannot open the file as a table.
bool ReadDBaseTable(const QString& FileName, const QList<TKDBaseFieldDef>& Fields, QList<QVariantList>& Rows);
