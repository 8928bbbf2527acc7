#pragma once

#include "core/collections/TStringList.h"

#include <QtCore/QChar>
#include <QtCore/QString>

// The text routines of the constants module. Positions are 1-based; right-trimming removes
// trailing blanks and control characters. Routines that duplicate one of the general text
// utilities (TextUtils.h, TextWildcards.h) call it, so each rule exists once.

// ---- Tests and numbers ----
// The platform's integer conversion succeeds (NumberParsing.h).
bool IsIntText(const QString& text);
// The floating-point conversion with the locale decimal separator succeeds.
bool IsValidFloatText(const QString& text);
// IsValidFloatText after the first "." is replaced by the locale decimal separator.
bool IsValidFloatTextDot(const QString& text);
// The mean of the fields separated by the character, each read after its first "." is
// replaced by the locale decimal separator; without the separator the whole text; 0 for an
// empty text. A field that is no number raises EConvertError.
double ParseSeparatedNumber(const QString& text, QChar separator);
int LeadingDigitCount(const QString& text);
// RED, GREEN, BLUE and YELLOW (upper-cased) as colour values (red in the low byte); else 0.
quint32 ColorNameToRGB(const QString& text);
// "12°30'15\"" gives 12.50416...; minutes or seconds missing at the end count as 0 (so
// "12°30'" gives 12.5 and "12°" 12). No degree part, or a part that is not a number, gives 0.
double DMSTextToDegrees(const QString& text);
// Valid names hold only 0-9, A-Z and "_" and do not start with a digit. firstCharIsDigit is
// set when the first character is a digit; badChar receives the first other character.
bool IsValidNameText(const QString& text, QChar& badChar, bool& firstCharIsDigit);

// ---- Characters and padding ----
int CountCharOccurrences(const QString& text, QChar c);
int StrCharCount(const QString& text, QChar c);
QString ReplaceCharInText(const QString& text, QChar c, QChar replacement);
QString RemoveChar(const QString& text, QChar c);
QString StringOfCharLen(QChar c, int length);
// (PadText is declared in TextUtils.h.)
// "0" added on the left until the leading number has at least the given number of digits.
QString ZeroPadLeadingNumber(const QString& text, int digits);
// Trailing (leading) occurrences removed; a text made only of c becomes empty.
QString TrimRightChar(const QString& text, QChar c);
QString TrimLeftCharOnly(const QString& text, QChar c);
QString TrimRightDigits(const QString& text);
// Characters other than digits, A-Z, a-z, Ä, Ö, Ü, ä, ö, ü and ß become "_".
QString ReplaceInvalidChars(const QString& text);

// ---- Enclosing and stripping ----
// Display texts only: inner quotes are not doubled, so EncloseInSingleQuotes and
// QuoteCommaList are NOT SQL quoting. SQL is built with bound parameters or with the literal
// builders of the database layer.
QString ParenthesizeText(const QString& text);
QString EncloseInSquareBrackets(const QString& text);
QString EncloseInSingleQuotes(const QString& text);
QString EncloseInDollarSigns(const QString& text);
QString EnsureColonSuffix(const QString& text);
// a,b gives 'a','b'; an empty text stays empty.
QString QuoteCommaList(const QString& text);
// One leading and one trailing double or single quote removed where present.
QString StripQuotes(const QString& text);
QString StripOuterParentheses(const QString& text);

// ---- Cutting ----
QString CopyBeforeChar(const QString& text, QChar c);
QString CopyAfterChar(const QString& text, QChar c, bool trim);
QString TextBeforeSubstring(const QString& text, const QString& part, bool caseSensitive);
// The whole text when the part is absent.
QString TextAfterSubstring(const QString& text, const QString& part, bool caseSensitive);
QString TextBetween(const QString& text, const QString& startPart, const QString& endPart);
QString TextInParentheses(const QString& text);
QString TextInSquareBrackets(const QString& text, bool trim);
QString ReplaceFirst(const QString& text, const QString& part, const QString& replacement);
// (ReplaceAllCase is declared in TextUtils.h.)
// Occurrences removed repeatedly until none is left.
QString RemoveAll(const QString& text, const QString& part);
// The last c within the first limit characters (the whole text for limit 0, or a limit beyond
// the end): before = the text before it, after = the rest from it (keep set) or after it.
// Without one: before = the text, after = empty.
void SplitAtLastChar(const QString& text, QChar c, QString& before, QString& after, int limit, bool keep);

// ---- Separated fields and lists ----
// The index-th field (from 0); empty for an empty text or a missing field.
QString GetSeparatedField(const QString& text, QChar separator, quint16 index);
QString SetSeparatedField(const QString& text, const QString& value, QChar separator, int index);
// Clears the list and adds the trimmed parts between separators (located without regard to
// case, while the exact separator occurs in the rest). A null list is ignored.
void SplitBySubstring(const QString& text, const QString& separator, TStringList* list);
// The list must not be empty (EListError otherwise).
QString JoinStringsSep(const TStringList& list, const QString& separator, bool spaced);
void ExtractDelimitedParts(const QString& text, const QString& startDelimiter, const QString& endDelimiter,
                           TStringList& list);
QString GetConnectionDataSource(const QString& connection);
QString GetConnectionMdbFile(const QString& connection);
bool WildcardMatchCopy(const QString& text, const QString& pattern, QChar manyWildcard, bool caseSensitive,
                       QChar oneWildcard);
