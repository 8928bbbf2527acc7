#pragma once

#include <QtCore/QString>

class TStringList;

// Regular expressions (Perl-compatible, the library's default options). A pattern that does
// not compile raises EKolvexError 2000 with the library's message and the offset.

// The text of the first match; empty when there is none.
QString RegExFirstMatch(const QString& Subject, const QString& Pattern);
// Clears List when ClearFirst is set; when the pattern matches, appends every match in order
// (each search continuing after the previous match, one character further after an empty
// one) and returns true; otherwise false.
bool RegExAllMatches(const QString& Subject, const QString& Pattern, TStringList& List, bool ClearFirst);
