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

// SQL that a user wrote, run in the read-only frame: one query without comments. After blanks
// and opening parentheses its first word is SELECT, WITH, VALUES or TRANSFORM (the cross-tab
// query of Access sources; other servers refuse it themselves), on PostgreSQL also TABLE;
// any other statement is refused (COPY ... TO PROGRAM, DO, a procedure called by its name).
// Refused too are ";", "--", "/*" and the words that end the frame's transaction or run another
// statement (COMMIT, ROLLBACK, EXEC, EXECUTE) outside string literals and quoted names. The
// text is read by the quoting rules of every database kind the layer speaks to (backslash
// escapes, dollar quotes, brackets, back-quotes, "#" comments), so that no server takes a
// refused part for a literal. Found receives the refused part (for a statement of another kind
// its first word).
bool KDO_IsValidUserSQL(const QString& SQL, QString* Found = nullptr, bool PostgreSQL = false);
// Raises message 10349 with the text when it is not valid.
void KDO_CheckUserSQL(const QString& SQL, bool PostgreSQL = false);

// How a backend reads a text literal: EscapeStrings, it has the E'...' form whose backslash
// escapes do not depend on a setting (PostgreSQL); PlainBackslashEscapes, a backslash in a
// plain '...' literal escapes the next character (MySQL, PostgreSQL with
// standard_conforming_strings off).
struct TKDOLiteralRules {
    bool EscapeStrings = false;
    bool PlainBackslashEscapes = false;
};
// The text as one literal that the backend reads back as the text: quotes doubled; a text with
// a backslash in the E'...' form with backslashes doubled where the backend has it, else with
// backslashes doubled where plain literals take backslash escapes.
QString KDO_SQLTextLiteral(const QString& Text, TKDOLiteralRules Rules);
// The text for the inside of a plain '...' literal written elsewhere: quotes doubled, and
// backslashes doubled where plain literals take backslash escapes.
QString KDO_SQLTextInsideLiteral(const QString& Text, TKDOLiteralRules Rules);
