#pragma once

#include <QtCore/QString>

// Names that the database layer puts into SQL texts unquoted (tables, owners, indexes,
// columns). A name consists of ASCII letters, digits and "_" and does not start with a digit;
// an owner is one or more such names, each followed by "." ("GEO.", "DB.SCHEMA."), or empty.

bool KDO_IsValidSQLName(const QString& Name);
bool KDO_IsValidSQLOwner(const QString& Owner);
// An owner-qualified name: an owner as above directly followed by a name; one trailing blank
// (the form of the SQL table names) is allowed.
bool KDO_IsValidQualifiedSQLName(const QString& Name);

// Raise the program's error with the detail line "80040E14: " and the name, the answer the
// database gives to a name it cannot parse, for a name that fails the test.
void KDO_CheckSQLName(const QString& Name);
void KDO_CheckQualifiedSQLName(const QString& Name);
