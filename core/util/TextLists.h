#pragma once

#include "core/collections/TStringList.h"

#include <QtCore/QChar>
#include <QtCore/QString>

#include <memory>

// String-list and name=value routines over TStringList, the string list of the code base.
// Names of name=value entries are compared without regard to case, whatever the list's own
// case setting; the name is the text before the list's name=value separator ("=").
// Conventions as in TextUtils.h.

// Index searches; each gives -1 when no entry fits.
// First entry whose StrBeforeTab part (character "[") equals the text; -1 for an empty text.
qsizetype IndexOfNamePart(const TStringList& list, const QString& text, bool caseSensitive);
// First entry whose ExtractBracketed part ("[" and "]") equals the text exactly.
qsizetype IndexOfBracketTag(const TStringList& list, const QString& text);
// First entry whose BracketedInt ("[" and "]") equals the number.
qsizetype IndexOfBracketInt(const TStringList& list, int number);
// First entry whose text after SplitTabNumber equals the text exactly.
qsizetype IndexOfTabText(const TStringList& list, const QString& text);
qsizetype IndexOfStringCase(const TStringList& list, const QString& text);

// name=value entries.
// Sets the value of a name (an empty value is kept as "name="); appends name=value when absent.
void SetNameValue(TStringList& list, const QString& name, const QString& value);
// The part after the first "="; empty without "=".
QString ValuePartOf(const QString& text);
void StringsToValues(TStringList& list);
void DeleteNameAll(TStringList& list, const QString& name);
// Value of a name: "true" or "1" (either case) true, another non-empty value false, empty the default.
bool GetBoolValue(const TStringList& list, const QString& name, bool defaultValue);
// "false" or "0" (either case) false, another non-empty value true, empty the default.
bool GetBoolValueNotFalse(const TStringList& list, const QString& name, bool defaultValue);
// "false" or "0" false, another non-empty value true, empty false.
bool GetBoolValueStrict(const TStringList& list, const QString& name);

// Splitting and joining.
QString JoinNonEmpty(const TStringList& list, const QString& separator);
// Clears the list and adds the parts of the text at each separator; trim trims each part
// before skipEmpty drops empty ones. Returns the count (0 for an empty text).
int SplitToStrings(const QString& text, QChar separator, TStringList& list, bool trim, bool skipEmpty);
// The same, split at any character of the set.
int SplitAtCharSet(const QString& text, const QString& charSet, TStringList& list, bool trim, bool skipEmpty);
// Splits at CR and LF, trimmed, empty lines dropped, into list (or a temporary list when null).
// True when at least one line results.
bool SplitLines(const QString& text, TStringList* list = nullptr);
// a.b.c gives "a", "a.b", "a.b.c" (no trimming, empty parts kept).
void SplitToPrefixes(const QString& text, QChar separator, TStringList& list);
// Appends the parts (as SplitToStrings) to the list; nothing for an empty text.
void AddSeparatedToStrings(const QString& text, QChar separator, TStringList& list, bool trim, bool skipEmpty);
// Value of a name in "name=value" pairs separated by a character (parts trimmed, empty parts
// dropped); the Upper variant trimmed and upper-cased.
QString GetSeparatedValue(const QString& text, const QString& name, QChar separator);
QString GetSeparatedValueUpper(const QString& text, const QString& name, QChar separator);
// Sets name=value in such a text (appended when absent) and joins the parts again.
QString SetSeparatedValue(const QString& text, const QString& name, const QString& value, QChar separator);
// Adds to the list: with exactly two "'" in the text the part between them; otherwise every
// ","-separated part (trimmed, empty parts dropped) adds the text between its last two "'"
// (empty when it has fewer).
void ParseQuotedList(const QString& text, TStringList& list);
// From position + offset, after optional blanks: "(" ... ")" goes through ParseQuotedList, or a
// quoted part (QuotedTextAfter) is split at "," and its parts are added. endPosition is the
// position of the closing ")" or "'". False when neither form follows.
bool ParseParenList(const QString& text, int position, int offset, int& endPosition, TStringList& list);
// Deletes entries from the end as long as they are empty after trimming.
void RemoveTrailingBlankEntries(TStringList& list);
void ReverseStrings(TStringList& list);
// A new sorted, case-sensitive list that ignores duplicate entries.
std::unique_ptr<TStringList> CreateSortedStringList();
