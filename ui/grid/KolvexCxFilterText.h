#pragma once

// STORED FORMAT: the text form of grid filters kept in the stored views. A change needs a
// round-trip test.
//
// A grid filter as text, free of widgets. The stored form is "Hex:" followed by the hexadecimal
// digits (upper case, two per byte) of the UTF-8 bytes of a small JSON document:
//
//   {"v":1,"columns":[{"field":"SOIL","conditions":[{"op":"in","values":["Sand",""]},
//                                                  {"op":"eq","value":{"t":"d","v":"2.5"},"text":"2.50"},
//                                                  {"op":"date","date":"last7days"}]}]}
//
// Columns are named by their field name, so a filter survives fields being added or moved; a
// column whose field no longer exists is dropped when the filter is read. Values carry their
// type ("s" text, "d" number, "i" integer; no "value" for none). Readers refuse anything else:
// a missing prefix, odd or non-hexadecimal digits, bytes that are no UTF-8, no JSON object,
// another version, unknown operators or date items, or members of the wrong type.

#include "ui/grid/KolvexCxFilter.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

// "Hex:" and two upper-case hexadecimal digits per byte.
QString KolvexCxBytesToHex(const QByteArray& bytes);
// The bytes of a "Hex:" text; false (bytes emptied) for a text of 5 characters or fewer,
// without the prefix, or with an odd number of digits or a character that is no digit.
bool KolvexCxHexToBytes(const QString& text, QByteArray& bytes);

// The field name of a field index (empty: the column is left out), and back (-1: unknown).
using TKolvexCxFieldNameOf = std::function<QString(qint32 fieldIndex)>;
using TKolvexCxFieldIndexOf = std::function<qint32(const QString& fieldName)>;

// The conditions as the JSON document above (the active switch is not part of it).
QByteArray KolvexCxFilterToJson(const TKolvexCxFilter& filter, const TKolvexCxFieldNameOf& fieldNameOf);
// Replaces the conditions of the filter by those of the document; false, with the filter
// unchanged, when the document is refused. The active switch stays.
bool KolvexCxFilterFromJson(const QByteArray& json, const TKolvexCxFieldIndexOf& fieldIndexOf,
                            TKolvexCxFilter& filter);

// The stored form and back; an empty filter is stored as an empty text, and an empty text reads
// as an empty filter.
QString KolvexCxFilterToHex(const TKolvexCxFilter& filter, const TKolvexCxFieldNameOf& fieldNameOf);
bool KolvexCxFilterFromHex(const QString& text, const TKolvexCxFieldIndexOf& fieldIndexOf, TKolvexCxFilter& filter);

// The filter as the filter bar shows it: "(<caption> <operator> <value>)" per condition,
// the conditions of a column joined with " AND ", the columns with " AND ". Empty for an
// empty filter.
QString KolvexCxFilterDisplayText(const TKolvexCxFilter& filter, const TKolvexCxFieldNameOf& captionOf);
