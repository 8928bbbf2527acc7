#pragma once

// STORED FORMAT: the data-link files (*.udl) that connection strings may name. A change needs a
// round-trip test.

#include <QtCore/QByteArray>
#include <QtCore/QString>

// A data-link file holds one connection string: UTF-16 LE text with a byte-order mark, the line
// "[oledb]", a comment line beginning with ";" and the connection string (the init line). Files
// with a UTF-8 or UTF-16 BE byte-order mark, and UTF-8 files without one, are read as well.
//
// The init line is the first line after "[oledb]" (any case) that is neither empty nor a
// comment; false when there is none, and for a file above 1 MiB.
bool KDO_ParseUDLText(const QByteArray& Bytes, QString& ConnectionString);
// False also when the file cannot be read.
bool KDO_ReadUDLFile(const QString& FileName, QString& ConnectionString);
