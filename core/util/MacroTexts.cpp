/*
 * Finds, takes apart and replaces macros written between two dollar signs, and builds SQL
 * fragments from values. ExtractDollarMacros pairs the signs from left to right and feeds the
 * functions that list or replace macros. ParseMacroSpec splits one macro into name, bracketed
 * parts, condition and format; the replacing functions use the name to look up a value. Values for
 * SQL mostly pass through SQLValueLiteral, which leaves plain decimal numbers bare and quotes the
 * rest.
 */
#include "core/util/MacroTexts.h"

#include "core/collections/KolvexConstants.h"
#include "core/collections/KolvexConstantsText.h"
#include "core/messages/EKolvexError.h"
#include "core/util/DateUtils.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"

namespace MacroTexts_impl {
namespace {

// QChar::isDigit would also accept digits of other scripts, which must not pass as a bare SQL
// number.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The entry ExtractDollarMacros adds for one macro; empty when the macro adds none.
QString macroEntry(const QString& macro, TStringList* owners, bool keepNames, bool parse)
{
    QString name;
    bool percent = false;
    if (parse) {
        QString lead;
        QString trail;
        QString format;
        QString condition;
        ParseMacroSpec(macro, name, lead, trail, format, condition, percent);
    } else {
        // Without parsing, brackets and format stay in the name.
        name = macro.mid(1, macro.size() - 2);
    }
    if (name.isEmpty())
        return {};
    // Percent macros are returned whole, with a dot if they have one, and add no owner.
    if (percent)
        return u'%' + name;
    const qsizetype dot = name.indexOf(u'.');
    if (keepNames || dot < 0 || name.contains(QLatin1String("%LCVALUE")))
        return name;
    // For T(1).F the owner T is added and F is returned. A name without a dot adds no owner, so
    // the indexes of owners and names need not correspond.
    if (owners) {
        QString owner = name.left(dot);
        const qsizetype bracket = owner.indexOf(u'(');
        if (bracket >= 0)
            owner.truncate(bracket);
        owners->Add(owner);
    }
    return name.mid(dot + 1);
}

// The value that replaces the macro entry (in "$" signs); empty when the macro stays.
QString macroValue(const QString& entry, const TStringList& values)
{
    QString name;
    QString lead;
    QString trail;
    QString format;
    QString condition;
    bool percent = false;
    // The other parts are split off only to reach the bare name; they do not affect the value.
    ParseMacroSpec(entry, name, lead, trail, format, condition, percent);
    return values.Values(percent ? u'%' + name : name);
}

QString xmlEscaped(const QString& value)
{
    QString result;
    result.reserve(value.size());
    // Each character is looked at once, so the ampersand of an inserted entity is not escaped
    // again.
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'&': result += QLatin1String("&amp;"); break;
        case u'<': result += QLatin1String("&lt;"); break;
        case u'>': result += QLatin1String("&gt;"); break;
        case u'"': result += QLatin1String("&quot;"); break;
        case u'\'': result += QLatin1String("&apos;"); break;
        default: result += c; break;
        }
    }
    return result;
}

// The comma-separated parts, trimmed, empty ones dropped.
void addCommaParts(const QString& text, const QString& prefix, TStringList& list)
{
    for (const QString& part : text.split(u',')) {
        const QString trimmed = TrimText(part);
        if (!trimmed.isEmpty())
            list.Add(prefix + trimmed);
    }
}

// Field names go into a condition unquoted, so an invalid one raises instead of being written.
void checkFieldName(const QString& field)
{
    QChar badChar;
    bool firstCharIsDigit = false;
    if (!IsValidNameText(field, badChar, firstCharIsDigit))
        throw EKolvexError::CreateStr(QStringLiteral("The field name '%1' is invalid.").arg(field));
}

} // namespace
} // namespace MacroTexts_impl

// ---- Macros ----

bool IsMacroText(const QString& text)
{
    // The count rules out a text with several macros, such as $A$ and $B$. The text $$ passes
    // here, but ParseMacroSpec returns false for it.
    return text.size() >= 2 && text.front() == u'$' && text.back() == u'$' && text.count(u'$') == 2;
}

QString InDollarSigns(const QString& name)
{
    return u'$' + name + u'$';
}

bool ParseMacroSpec(const QString& macroText, QString& name, QString& leadPart, QString& trailPart,
                    QString& format, QString& condition, bool& percent)
{
    name.clear();
    leadPart.clear();
    trailPart.clear();
    format.clear();
    condition.clear();
    percent = false;
    if (macroText.size() < 3)
        return false;
    QString body = macroText.mid(1, macroText.size() - 2);
    // In a body with this mark, square brackets are left where they are and not read as condition,
    // lead or trail.
    if (!body.contains(QLatin1String(">DS:"))) {
        // Comes before the percent test below, because %COND starts with a percent sign itself.
        // The condition writes # for the dollar sign, since a real one would end the macro early.
        if (body.startsWith(QLatin1String("%COND"), Qt::CaseInsensitive)) {
            const qsizetype close = body.indexOf(u']');
            if (close >= 0) {
                condition = ExtractBracketed(body.left(close + 1), u'[', u']').replace(u'#', u'$');
                body.remove(0, close + 1);
            }
        }
        // A body of nothing but [A] is used up here as the lead, so the name stays empty and the
        // result is false.
        if (body.startsWith(u'[')) {
            const qsizetype close = body.indexOf(u']');
            if (close >= 0) {
                leadPart = body.mid(1, close - 1);
                body.remove(0, close + 1);
            }
        }
        if (body.size() >= 2 && body.endsWith(u']')) {
            // Starts before the final bracket and searches backwards, so only the last pair is
            // taken: T[1][x] gives the trail x and leaves T[1].
            const qsizetype open = body.lastIndexOf(u'[', body.size() - 2);
            if (open >= 0) {
                trailPart = body.mid(open + 1, body.size() - open - 2);
                body.truncate(open);
            }
        }
    }
    SplitFormatSuffix(body, format);
    body = TrimText(body);
    if (body.startsWith(u'%')) {
        percent = true;
        body.remove(0, 1);
    }
    name = TrimText(body);
    return !name.isEmpty();
}

void SplitFormatSuffix(QString& text, QString& format)
{
    // The first @ separates, and later ones belong to the format: A@0@x gives A and 0@x. Blanks
    // before the @ are dropped, while those in the format are kept.
    const qsizetype at = text.indexOf(u'@');
    if (at < 0) {
        format.clear();
        return;
    }
    format = text.mid(at + 1);
    text = TrimRightText(text.left(at));
}

void ExtractDollarMacros(const QString& text, TStringList& names, TStringList* owners, bool keepNames,
                         bool withDollars, bool parse)
{
    // Only names is cleared; owners, when given, is added to.
    names.BeginUpdate();
    names.Clear();
    // Removing a macro from the working text and searching on where it began is the same as
    // pairing the "$" signs of the text one after the other.
    qsizetype start = text.indexOf(u'$');
    while (start >= 0) {
        // A stray sign pairs with the next one: in "5$ and $A$" the macro found is the text
        // between the first two signs, and the last sign stays single and ends the loop.
        const qsizetype end = text.indexOf(u'$', start + 1);
        if (end < 0)
            break;
        const QString entry =
            MacroTexts_impl::macroEntry(text.mid(start, end - start + 1), owners, keepNames, parse);
        if (!entry.isEmpty())
            names.Add(withDollars ? InDollarSigns(entry) : entry);
        start = text.indexOf(u'$', end + 1);
    }
    names.EndUpdate();
}

void GetMacroNamesAll(const QString& text, TStringList& list)
{
    ExtractDollarMacros(text, list, nullptr, false, true, false);
}

void AddMacroNames(const QString& text, TStringList& list, bool parse)
{
    // A separate list is needed because ExtractDollarMacros clears the one it fills, while the
    // caller's entries must stay.
    TStringList names;
    ExtractDollarMacros(text, names, nullptr, false, false, parse);
    list.AddStrings(names);
}

void GetMacroNamesDistinct(const QString& text, TStringList& list)
{
    TStringList names;
    // Upper case makes $a$ and $A$ the same entry. Names already in the caller's list are not
    // added again.
    ExtractDollarMacros(text.toUpper(), names, nullptr, false, false, true);
    AddDistinctColonToDot(names, list);
}

void AddDistinctColonToDot(const TStringList& source, TStringList& target)
{
    for (qsizetype i = 0; i < source.Count(); ++i) {
        QString entry = source.Strings(i);
        // Replaced before the lookup, so that A:B and A.B count as one entry.
        entry.replace(u':', u'.');
        if (target.IndexOf(entry) < 0)
            target.Add(entry);
    }
}

void GetMacroPrefixes(const QString& text, TStringList& list)
{
    TStringList names;
    ExtractDollarMacros(text, names, nullptr, false, false, true);
    for (qsizetype i = 0; i < names.Count(); ++i) {
        const QString& name = names.Strings(i);
        // Only a prefix of exactly three characters counts: ABC:X gives ABC, while AB:X and ABCD:X
        // are passed over.
        if (name.indexOf(u':') != 3)
            continue;
        const QString prefix = name.left(3);
        if (list.IndexOf(prefix) < 0)
            list.Add(prefix);
    }
}

QString ReplaceMacrosInText(const QString& text, const TStringList& values)
{
    TStringList entries;
    GetMacroNamesAll(text, entries);
    QString result = text;
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        const QString& entry = entries.Strings(i);
        const QString value = MacroTexts_impl::macroValue(entry, values);
        // Searches the whole result so far, so a macro inside an inserted value is replaced too if
        // its entry comes later in the list. A macro with an empty value stays in the text.
        if (!value.isEmpty())
            result.replace(entry, value, Qt::CaseInsensitive);
    }
    // Removes line feeds of the template and of the values alike; carriage returns stay.
    result.remove(u'\n');
    return result;
}

QString ReplaceMacrosInText(const QString& text, const TStringList& values, TMacroValueTarget target)
{
    if (target == mvt_Text)
        return ReplaceMacrosInText(text, values);
    TStringList entries;
    GetMacroNamesAll(text, entries);
    struct Replacement {
        QString entry;
        QString value;
    };
    QList<Replacement> replacements;
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        const QString& entry = entries.Strings(i);
        const QString value = MacroTexts_impl::macroValue(entry, values);
        // Values are converted before the pass, once per entry. Any target other than mvt_SQL gets
        // XML escaping at this point, as mvt_Text has returned above.
        if (!value.isEmpty())
            replacements.append({entry, target == mvt_SQL ? SQLValueLiteral(value) : MacroTexts_impl::xmlEscaped(value)});
    }
    // One pass over the template: at each "$" the first entry that stands there is replaced;
    // the values written are never searched again.
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype dollar = text.indexOf(u'$', i);
        if (dollar < 0) {
            result += QStringView(text).mid(i);
            break;
        }
        result += QStringView(text).mid(i, dollar - i);
        const Replacement* hit = nullptr;
        for (const Replacement& replacement : std::as_const(replacements)) {
            // Entries begin and end with a dollar sign and have none between, so $A$ cannot match
            // the start of $AB$, and the order of the entries does not matter.
            if (QStringView(text).mid(dollar).startsWith(replacement.entry, Qt::CaseInsensitive)) {
                hit = &replacement;
                break;
            }
        }
        if (hit) {
            result += hit->value;
            i = dollar + hit->entry.size();
        } else {
            // Only the sign itself is copied, so the closing sign of a macro left in place is
            // tested as an opening one too.
            result += u'$';
            i = dollar + 1;
        }
    }
    result.remove(u'\n');
    return result;
}

QString RemoveMacro(const QString& text, const QString& name)
{
    // Removes the name wherever it stands, and then every dollar sign, also those of other macros:
    // A$X$B$Y$ with the name X becomes ABY.
    QString result = ReplaceAllNoCase(text, name, QString());
    result.remove(u'$');
    return result;
}

QString ResolveDuMacro(const QString& text, int part)
{
    static const QLatin1String marker("$%du:");
    const qsizetype start = text.indexOf(marker, 0, Qt::CaseInsensitive);
    if (start < 0)
        return text;
    const qsizetype end = text.indexOf(u'$', start + marker.size());
    if (end < 0)
        return text;
    const QString argument = text.mid(start + marker.size(), end - start - marker.size());
    const qsizetype underscore = argument.indexOf(u'_');
    QString replacement = argument;
    // Splits at the first underscore: for $%du:a_b_c$ part 1 gives a and any other part gives b_c.
    // Without an underscore the whole argument is used. Only the first such macro in the text is
    // resolved.
    if (underscore >= 0)
        replacement = part == 1 ? argument.left(underscore) : argument.mid(underscore + 1);
    // The first occurrence of the macro text, with regard to case, is the one found above.
    QString result = text;
    result.replace(start, end - start + 1, replacement);
    return result;
}

const QStringList& StatisticFunctionNames()
{
    return AggregateKeywords();
}

bool SplitFunctionCall(QString& name, const QString& text, QString& arguments)
{
    // For an empty text only arguments is cleared; name keeps what the caller had in it.
    arguments.clear();
    if (text.isEmpty())
        return false;
    name = text.toUpper();
    const qsizetype open = name.indexOf(u'(');
    if (open >= 0) {
        const qsizetype close = name.indexOf(u')', open + 1);
        // A missing closing parenthesis takes the rest of the text. For "sum( a )" the name is SUM
        // and the argument " A", in upper case and with its leading blank. Both are set even when
        // the function is unknown and the result is false.
        arguments = TrimRightText(close < 0 ? name.mid(open + 1) : name.mid(open + 1, close - open - 1));
        name = TrimRightText(name.left(open));
    }
    return StatisticFunctionNames().contains(name);
}

// ---- Query texts ----

int GetQueryParamType(const QString& queryText)
{
    // The order decides when a text holds several placeholders: numeric before string before date.
    // The results are the kinds SetQueryParam expects.
    if (queryText.contains(QLatin1String("%NUMERICPARAM"), Qt::CaseInsensitive))
        return 2;
    if (queryText.contains(QLatin1String("%STRINGPARAM"), Qt::CaseInsensitive))
        return 1;
    if (queryText.contains(QLatin1String("%DATEPARAM"), Qt::CaseInsensitive))
        return 3;
    return 0;
}

QString SetQueryParam(const QString& queryText, int kind, const QString& value)
{
    // QString::replace does not search the inserted text again.
    QString result = queryText;
    // Replaces every occurrence of the placeholder. A value for kind 2 that is not a plain number
    // is written as a quoted text; an unknown kind leaves the query unchanged.
    switch (kind) {
    case 1: result.replace(QLatin1String("%STRINGPARAM"), QuotedSQLText(value), Qt::CaseInsensitive); break;
    case 2: result.replace(QLatin1String("%NUMERICPARAM"), SQLValueLiteral(value), Qt::CaseInsensitive); break;
    case 3: result.replace(QLatin1String("%DATEPARAM"), QuotedSQLText(value), Qt::CaseInsensitive); break;
    default: break;
    }
    return result;
}

QString ValueToSQLLiteral(const QString& value, qint32 fieldKind, bool emptyAsEmpty)
{
    // Tested before the date bit, so a kind with both is handled as a number. An empty number
    // becomes 0 unless the caller asks for an empty text.
    if (TestBit32(fieldKind, 1)) {
        if (value.isEmpty())
            return emptyAsEmpty ? QString() : QStringLiteral("0");
        return SQLValueLiteral(value);
    }
    if (TestBit32(fieldKind, 2))
        return u'\'' + FormatDMYDate(value, QStringLiteral("yyyymmdd")) + u'\'';
    return QuotedSQLText(value);
}

QString QuotedSQLText(const QString& value)
{
    QString inner = value;
    // Doubling keeps an apostrophe inside the literal: O'Brien becomes 'O''Brien', and an empty
    // value becomes two quotes.
    inner.replace(u'\'', QLatin1String("''"));
    return u'\'' + inner + u'\'';
}

// Accepts an optional sign, digits with at most one point and an optional exponent, and nothing
// else. So -1.5e3, .5 and 5. pass, while 1e, 1.2.3 and a lone point fail. SQLValueLiteral relies
// on this to decide what may stand unquoted.
bool IsPlainDecimalNumber(const QString& text)
{
    using MacroTexts_impl::isAsciiDigit;
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    qsizetype digits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (isAsciiDigit(c)) {
            ++digits;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (text.at(i) == u'E' || text.at(i) == u'e')) {
        ++i;
        if (i < n && (text.at(i) == u'+' || text.at(i) == u'-'))
            ++i;
        const qsizetype exponentStart = i;
        while (i < n && isAsciiDigit(text.at(i)))
            ++i;
        if (i == exponentStart)
            return false;
    }
    // Any character left over, even a blank, makes the text no number.
    return i == n;
}

QString SQLValueLiteral(const QString& value)
{
    QString number = TrimText(value);
    // A decimal comma is accepted: 1,5 becomes 1.5. The text 1,234.5 turns into 1.234.5, which is
    // no number, so the original value is quoted, with its comma and outer blanks.
    number.replace(u',', u'.');
    return IsPlainDecimalNumber(number) ? number : QuotedSQLText(value);
}

QString BuildIdCondition(qint32 id)
{
    // The macro is left in the condition for a later replacement: the id 42 gives ($PARSMPID$=42).
    return u'(' + InDollarSigns(QStringLiteral("PARSMPID")) + u'=' + QString::number(id) + u')';
}

QString BuildToleranceCondition(const QString& field1, const QString& field2, double value1, double value2,
                                double tolerance)
{
    // Both names are checked before any text is built. With the fields A and B, the values 10 and
    // 5 and a tolerance of 0.5, the limits are 9.5 to 10.5 for A and 4.5 to 5.5 for B, ends
    // included. No outer parentheses are added, so a NOT placed in front would cover only the
    // first comparison.
    MacroTexts_impl::checkFieldName(field1);
    MacroTexts_impl::checkFieldName(field2);
    return u'(' + field1 + QLatin1String(">=") + FloatToStrShort(value1 - tolerance) + QLatin1String(") AND (") +
           field1 + QLatin1String("<=") + FloatToStrShort(value1 + tolerance) + QLatin1String(") AND (") + field2 +
           QLatin1String(">=") + FloatToStrShort(value2 - tolerance) + QLatin1String(") AND (") + field2 +
           QLatin1String("<=") + FloatToStrShort(value2 + tolerance) + u')';
}

void GetInTreeArguments(const QString& text, TStringList& list)
{
    if (text.isEmpty())
        return;
    static const QLatin1String keyword("INTREE");
    QString work = text;
    // Takes out one INTREE call per round, then adds what remains as plain parts. "A, INTREE (5,
    // 7), B" gives INTREE5, INTREE7, A and B, so the call arguments come first whatever their
    // place in the text.
    for (;;) {
        const qsizetype start = work.indexOf(keyword, 0, Qt::CaseInsensitive);
        if (start < 0)
            break;
        qsizetype open = start + keyword.size();
        while (open < work.size() && work.at(open) == u' ')
            ++open;
        // A keyword without a complete pair of parentheses ends the search; it and everything
        // after it are then treated as plain parts.
        if (open >= work.size() || work.at(open) != u'(')
            break;
        const qsizetype close = work.indexOf(u')', open + 1);
        if (close < 0)
            break;
        MacroTexts_impl::addCommaParts(work.mid(open + 1, close - open - 1), QString(keyword), list);
        // Removing the call lets the next search move on; the empty part left between the commas
        // is dropped by addCommaParts.
        work.remove(start, close - start + 1);
    }
    MacroTexts_impl::addCommaParts(work, QString(), list);
}
