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

// The column list of a SELECT built from names: entries separated by ",", each "*", an
// owner-qualified name, a qualified "T.*", or an aggregate (COUNT, MAX, MIN, SUM, AVG) of a
// qualified name or of "*"; a name or an aggregate may take an alias ("AS" and a name).
bool KDO_IsValidSQLFieldList(const QString& FieldList);
// The order list of a SELECT: entries separated by ",", each a qualified name or an aggregate
// as above, optionally followed by ASC or DESC.
bool KDO_IsValidSQLOrderList(const QString& OrderList);

// Raise the program's error with the detail line "80040E14: " and the name, the answer the
// database gives to a name it cannot parse, for a name that fails the test.
void KDO_CheckSQLName(const QString& Name);
void KDO_CheckQualifiedSQLName(const QString& Name);
void KDO_CheckSQLFieldList(const QString& FieldList);
void KDO_CheckSQLOrderList(const QString& OrderList);
