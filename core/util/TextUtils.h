#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>

// Small stateless text routines used everywhere.
//
// Conventions of this unit and its siblings (TextLists, TextWildcards, TextConversions):
// - Positions are 1-based and 0 means "not found"; a start position below 1 counts as 1.
// - An empty text is a valid input everywhere. An empty part to search for is never found.
// - "Trimmed" removes blanks and control characters (codes up to 32) at both ends, as the
//   platform does; "right-trimmed" only at the end.
// - Upper-casing uses QString::toUpper; searching and comparing "without regard to case"
//   use Qt::CaseInsensitive.
// - A character set is given as a text that holds each member once.

// Trimming of blanks and control characters (codes up to 32).
QString TrimText(const QString& text);
QString TrimLeftText(const QString& text);
QString TrimRightText(const QString& text);

// Characters and positions.
int LastCharPos(const QString& text, QChar c);
// Last occurrence within the first n characters; 0 when the text is shorter than n.
int LastCharPosBefore(const QString& text, int n, QChar c);
// First occurrence at or after start; 0 when start lies beyond the end.
int CharPosFrom(const QString& text, int start, QChar c);
int CharSetPosFrom(const QString& text, int start, const QString& charSet);
// From start, blanks are skipped; the position of c when it is the first other character.
int CharPosAfterBlanks(const QString& text, int start, QChar c);
// First or last character; QChar(0) for an empty text.
QChar FirstChar(const QString& text);
QChar LastCharOf(const QString& text);
QChar FirstCharUpper(const QString& text);
int CountChar(const QString& text, QChar c);
// Non-overlapping occurrences from the left.
int CountSubstring(const QString& text, const QString& part, bool ignoreCase);
int PosNoCase(const QString& part, const QString& text);
// Case-insensitive comparison of the first n characters of both texts: -1, 0 or 1.
int CompareTextPrefix(const QString& text, const QString& other, int n);
// True when the trimmed text is empty or contains part1 or part2 (without regard to case).
bool ContainsEitherNoCase(const QString& text, const QString& part1, const QString& part2);

// Case, trimming and cutting.
QString TrimLeftChar(const QString& text, QChar c);
QString TrimLeftSet(const QString& text, const QString& charSet);
QString TrimRightSet(const QString& text, const QString& charSet);
QString LowerFirstChar(const QString& text);
QString UpperFirstChar(const QString& text);
QString LeftStr(const QString& text, int n);
QString TruncateWithDots(const QString& text, int n);
QString StripPrefixNoCase(const QString& prefix, const QString& text);
QString RepeatChar(QChar c, int n);
QString ZeroPadLeft(const QString& text, int width);
// c added on the left (left set) or right until the length is reached; longer texts unchanged.
QString PadText(const QString& text, QChar c, int length, bool left);

// Replacing and removing.
QString ReplaceChar(const QString& text, QChar c, QChar replacement);
QString SubstChar(const QString& text, QChar c, QChar replacement);
QString ReplaceCharSet(const QString& text, const QString& charSet, QChar replacement);
// Removes every occurrence of each character of chars that is one of the removable
// separators "(", ")", "+", ",", "-", ":", ";"; other characters of chars have no effect.
QString RemoveCharSet(const QString& text, const QString& chars);
QString KeepDigitsAndCommas(const QString& text);
QString CollapseRepeatedChar(const QString& text, QChar c);
QString SpaceAfterPunctuation(const QString& text);
QString ReplaceAllNoCase(const QString& text, const QString& part, const QString& replacement);
// Every occurrence replaced, case-sensitive.
QString ReplaceAllCase(const QString& text, const QString& part, const QString& replacement);
QString ApplyMacron(const QString& text, const QString& effect);

// Enclosing, stripping and joining. The quoting routines are for display texts: inner quotes
// are not doubled, so they are NOT SQL quoting. SQL is built with bound parameters or with the
// literal builders of the database layer.
QString InParentheses(const QString& text);
QString InSquareBrackets(const QString& text);
QString InDoubleQuotes(const QString& text);
QString SingleQuoted(const QString& text);
QString DoubleChar(QChar c, const QString& text);
QString AppendColonSpace(const QString& text);
QString StripEnclosingChar(const QString& text, QChar c);
QString StripDoubleQuotes(const QString& text);
QString AppendIfNotEmpty(const QString& text, const QString& suffix);
QString JoinWithSeparator(const QString& prefix, const QString& separator, const QString& suffix);
QString JoinComma(const QString& first, const QString& second);
QString AppendBracketInfo(const QString& text, const QString& info);
QString AppendBracketInfoShort(const QString& text, const QString& info);
QString AppendNumberIfPositive(const QString& text, int number);

// Parts of a text.
// The text between the last closing character and its matching opening character; empty
// when the closing character is missing or has no matching opening character.
QString ExtractBracketed(const QString& text, QChar opening, QChar closing);
// ExtractBracketed read as an integer; -1 for an empty part or one that is no integer.
int BracketedInt(const QString& text, QChar opening, QChar closing);
QString StrBeforeTab(const QString& text, QChar c);
// The part around a 1-based position between two separators; a position past the end counts
// as the last character, a separator at the position ends the part there.
QString TextAroundPosition(const QString& text, int position, QChar separator);
// The part before or after the first c, right-trimmed; without c the whole text when
// wholeIfMissing is set, else empty.
QString StrBeforeChar(const QString& text, QChar c, bool wholeIfMissing);
QString StrAfterChar(const QString& text, QChar c, bool wholeIfMissing);
QString TextBetweenChars(const QString& text, QChar c1, QChar c2);
QString SplitAtDot(const QString& text, bool before);
// "number TAB text": returns the text after the first TAB, number the integer before it
// (-1 when it is no integer). Without a TAB: the whole text and -1.
QString SplitTabNumber(const QString& text, int& number);
// Characters 1-6 as code and the integer in characters 7-10.
bool SplitCodeNumber(const QString& text, QString& code, int& number);
QString SplitTrailingDigit(const QString& text, int lowestDigit, int highestDigit, int& digit);
// From position + offset, after optional blanks, a "'" must follow; part is the text up to
// the next "'" and endPosition the position of that closing quote.
bool QuotedTextAfter(const QString& text, int position, int offset, int& endPosition, QString& part);
// Removes every single-quoted part, with the character after its closing quote; parts
// collects the inner texts, each followed by that character. A trailing "," or ";" is removed
// from both results.
void SplitQuotedParts(const QString& text, QString& parts, QString& rest);

