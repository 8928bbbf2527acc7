#pragma once

#include "core/collections/TStringList.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

// Macro texts and query texts.
//
// A macro is the text from one "$" to the next "$", both included; the text between them is its
// body:
//
//     [%COND[condition]] [[lead]] [%]name [@format] [[trail]]
//
// - a condition: a leading "%COND" (without regard to case) up to and including the first "]";
//   its value is the text inside its brackets with every "#" read as "$";
// - a lead part: "[" at the start (after the condition) up to the first "]";
// - a trail part: when the rest ends with "]", the text from the last "[" before that end;
// - a format: everything after the first "@" of what remains;
// - a percent flag: the remaining name, trimmed, begins with "%" (which is removed);
// - the name: what remains, trimmed.
// A body that holds ">DS:" has no condition, lead or trail part.
//
// Dotted names (owner.field) name the field after the first "."; a name holding "%LCVALUE" is
// never split. A name whose first ":" stands at position 4 has a three-letter prefix.
//
// The query builders write SQL literals for stored query texts. Statements that the program
// runs bind their values as parameters; these texts must nevertheless be safe on their own, so
// a value is written bare only when it is a plain decimal number (IsPlainDecimalNumber), and
// as a quoted SQL text otherwise.

// ---- Macros ----

// Begins and ends with "$" and holds exactly two "$".
bool IsMacroText(const QString& text);
// "$" + name + "$".
QString InDollarSigns(const QString& name);
// Reads the body between the first and the last character of the macro text. False
// for a text of fewer than 3 characters; else true when the name is not empty. Parts that are
// absent come back empty.
bool ParseMacroSpec(const QString& macroText, QString& name, QString& leadPart, QString& trailPart,
                    QString& format, QString& condition, bool& percent);
// Without "@" the format is empty and the text unchanged; else the format is the text after
// the first "@" and the text the part before it, right-trimmed.
void SplitFormatSuffix(QString& text, QString& format);

// Collects the macros of the text in their order into names (cleared first; duplicates stay).
// With parse each macro goes through ParseMacroSpec; without it the name is the text between
// the "$" signs. An entry is "%" + name for a percent macro; else the name with keepNames or
// when it holds no "." or holds "%LCVALUE"; else the part after its first ".", the part before
// it (cut before any "(") going to owners when given. withDollars puts each entry in "$" signs.
void ExtractDollarMacros(const QString& text, TStringList& names, TStringList* owners, bool keepNames,
                         bool withDollars, bool parse);
// The entries in "$" signs, unparsed, no owners.
void GetMacroNamesAll(const QString& text, TStringList& list);
// The bare entries appended to the list (which is not cleared).
void AddMacroNames(const QString& text, TStringList& list, bool parse);
// The parsed names of the upper-cased text, ":" written as ".", each added unless the list
// already holds it.
void GetMacroNamesDistinct(const QString& text, TStringList& list);
// Each source entry with every ":" replaced by "." added to the target unless already present.
void AddDistinctColonToDot(const TStringList& source, TStringList& target);
// The three-letter prefixes of the parsed names, each added unless already present.
void GetMacroPrefixes(const QString& text, TStringList& list);

// Where the values of ReplaceMacrosInText end up.
enum TMacroValueTarget {
    mvt_Text, // display texts: values pasted as they are
    mvt_SQL,  // query texts: each value as an SQL literal (SQLValueLiteral)
    mvt_XML,  // XML texts: each value escaped as XML character data
};

// Replaces the macros of the text by the values of the name=value list (a percent macro looks
// up "%" + name). Every occurrence of a macro is replaced, found without regard to case; an
// empty or missing value leaves the macro in place. Every line feed is removed from the result.
// For display texts only: the values are pasted as they stand.
QString ReplaceMacrosInText(const QString& text, const TStringList& values);
// The same for a target. For mvt_SQL and mvt_XML the values are encoded for the target and the
// text is read in one pass, so a value is never searched for further macros. Callers that build
// SQL or XML use this form.
QString ReplaceMacrosInText(const QString& text, const TStringList& values, TMacroValueTarget target);
// Every occurrence of the name removed (without regard to case), then every "$".
QString RemoveMacro(const QString& text, const QString& name);
// The first "$%du:" macro replaced by a part of its argument: with a "_" in it the part before
// the first "_" when part is 1, else the part after it; without "_" the whole argument.
QString ResolveDuMacro(const QString& text, int part);
// The statistic function names, in their order ("LASTDATE" ... "VARIANCECOEFF").
const QStringList& StatisticFunctionNames();
// False for an empty text (the name stays). Else the name is the upper-cased text; with a "("
// the arguments are the text between the first "(" and the next ")" (or the end), right-
// trimmed, and the name the text before the "(", right-trimmed. True when the name is a
// statistic function name.
bool SplitFunctionCall(QString& name, const QString& text, QString& arguments);

// ---- Query texts ----

// 2 for "%NUMERICPARAM", else 1 for "%STRINGPARAM", else 3 for "%DATEPARAM", else 0 (without
// regard to case).
int GetQueryParamType(const QString& queryText);
// Kind 1: every "%STRINGPARAM" replaced by the value as a quoted SQL text; kind 2: every
// "%NUMERICPARAM" by SQLValueLiteral of the value; kind 3: every "%DATEPARAM" by the value as
// a quoted SQL text. Other kinds leave the text. Placeholders are found without regard to case.
QString SetQueryParam(const QString& queryText, int kind, const QString& value);
// Bit 1 of the kind (numeric): an empty value gives the empty text with emptyAsEmpty, else "0";
// any other value SQLValueLiteral. Else bit 2 (date): the dd.mm.yyyy value as 'yyyymmdd'.
// Else the value as a quoted SQL text.
QString ValueToSQLLiteral(const QString& value, qint32 fieldKind, bool emptyAsEmpty);
// The value in single quotes with every single quote inside it doubled.
QString QuotedSQLText(const QString& value);
// Optional sign, digits with at most one ".", at least one digit, optional exponent ("E" or "e",
// optional sign, digits). Nothing else, no blanks.
bool IsPlainDecimalNumber(const QString& text);
// The value trimmed and with "," replaced by "." when that is a plain decimal number; else
// the value as a quoted SQL text.
QString SQLValueLiteral(const QString& value);
// "($PARSMPID$=<id>)".
QString BuildIdCondition(qint32 id);
// "(f1>=v1-t) AND (f1<=v1+t) AND (f2>=v2-t) AND (f2<=v2+t)", the numbers written by
// FloatToStrShort. A field name that is not a valid name text raises EKolvexError naming it.
QString BuildToleranceCondition(const QString& field1, const QString& field2, double value1, double value2,
                                double tolerance);
// Adds "INTREE" + argument for every argument of every INTREE(...) term of the text, then the
// comma-separated parts of what remains; parts are trimmed, empty ones dropped. The list is
// not cleared.
void GetInTreeArguments(const QString& text, TStringList& list);
