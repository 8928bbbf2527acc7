#pragma once

#include "core/collections/TStringList.h"

#include <QtCore/QChar>
#include <QtCore/QString>

// Wildcard matching.
//
// MatchWildcard rules: a many-characters wildcard matches any run of characters (also none),
// a one-character wildcard any single character, every other pattern character itself. Unless
// caseSensitive is set, characters are compared by their upper-case forms (QChar::toUpper, one
// character at a time, so the wildcards still stand for single characters). End rule: once the
// text is used up, the rest of the pattern must be empty or exactly one many-characters
// wildcard; "**" therefore matches no empty text, while "*" does.
// The matcher runs in time linear in text and pattern for every pattern (greedy matching that
// backtracks only to the last many-characters wildcard), so user filters with several "*"
// never freeze.
bool MatchWildcard(const QString& text, const QString& pattern, QChar manyWildcard, bool caseSensitive,
                   QChar oneWildcard);
// MatchWildcard with "*" and "?".
bool WildcardMatch(const QString& text, const QString& pattern, bool caseSensitive = false);
// Index of the first entry that matches a "*"/"?" pattern, without regard to case; -1 when none.
qsizetype IndexOfWildcardMatch(const TStringList& list, const QString& pattern);
// The text is split at "," (trimmed, empty parts dropped); true when any part matches any
// entry of the list, the entries being patterns with "%" and "_", compared case-sensitively.
bool MatchAnyWildcard(const QString& text, const TStringList& patterns);
