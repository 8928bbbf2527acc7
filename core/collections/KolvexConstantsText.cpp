#include "core/collections/KolvexConstantsText.h"

#include "core/util/NumberParsing.h"
#include "core/util/TextLists.h"
#include "core/util/TextUtils.h"
#include "core/util/TextWildcards.h"

namespace KolvexConstantsText_impl {
namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The first "." replaced by the locale decimal separator.
QString withLocaleSeparator(const QString& text)
{
    QString result = text;
    const qsizetype dot = result.indexOf(u'.');
    if (dot >= 0)
        result[dot] = LocaleDecimalSeparator();
    return result;
}

bool readNumber(const QString& text, double& value)
{
    return TryTextToFloat(withLocaleSeparator(text), value);
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// Index of the first occurrence; an empty part is never found.
qsizetype find(const QString& text, const QString& part, bool caseSensitive)
{
    if (part.isEmpty())
        return -1;
    return text.indexOf(part, 0, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

} // namespace
} // namespace KolvexConstantsText_impl

// ---- Tests and numbers ----

bool IsIntText(const QString& text)
{
    qint32 value = 0;
    return TryTextToInt32(text, value);
}

bool IsValidFloatText(const QString& text)
{
    double value = 0;
    return TryTextToFloat(text, value);
}

bool IsValidFloatTextDot(const QString& text)
{
    return IsValidFloatText(KolvexConstantsText_impl::withLocaleSeparator(text));
}

double ParseSeparatedNumber(const QString& text, QChar separator)
{
    using KolvexConstantsText_impl::withLocaleSeparator;
    if (text.isEmpty())
        return 0;
    if (!text.contains(separator))
        return TextToFloat(withLocaleSeparator(text));
    const QStringList fields = text.split(separator);
    double sum = 0;
    for (const QString& field : fields)
        sum += TextToFloat(withLocaleSeparator(field));
    return sum / static_cast<double>(fields.size());
}

int LeadingDigitCount(const QString& text)
{
    int count = 0;
    while (count < text.size() && KolvexConstantsText_impl::isAsciiDigit(text.at(count)))
        ++count;
    return count;
}

quint32 ColorNameToRGB(const QString& text)
{
    const QString name = text.toUpper();
    if (name == QLatin1StringView("RED"))
        return 0x0000FF;
    if (name == QLatin1StringView("GREEN"))
        return 0x008000;
    if (name == QLatin1StringView("BLUE"))
        return 0xFF0000;
    if (name == QLatin1StringView("YELLOW"))
        return 0x00FFFF;
    return 0;
}

double DMSTextToDegrees(const QString& text)
{
    using KolvexConstantsText_impl::readNumber;
    const qsizetype degreeMark = text.indexOf(u'\u00B0');
    double degrees = 0;
    if (degreeMark < 0 || !readNumber(text.left(degreeMark), degrees))
        return 0;
    // Once the degrees are there, minutes or seconds missing at the end count as 0.
    const QString afterDegrees = text.mid(degreeMark + 1);
    if (TrimText(afterDegrees).isEmpty())
        return degrees;
    const qsizetype minuteMark = afterDegrees.indexOf(u'\'');
    double minutes = 0;
    if (minuteMark < 0 || !readNumber(afterDegrees.left(minuteMark), minutes))
        return 0;
    const QString afterMinutes = afterDegrees.mid(minuteMark + 1);
    if (TrimText(afterMinutes).isEmpty())
        return degrees + minutes / 60;
    qsizetype secondMark = afterMinutes.indexOf(u'"');
    if (secondMark < 0)
        secondMark = afterMinutes.indexOf(u'\'');
    double seconds = 0;
    if (secondMark < 0 || !readNumber(afterMinutes.left(secondMark), seconds))
        return 0;
    return degrees + minutes / 60 + seconds / 3600;
}

bool IsValidNameText(const QString& text, QChar& badChar, bool& firstCharIsDigit)
{
    firstCharIsDigit = false;
    badChar = QChar(0);
    if (text.isEmpty())
        return false;
    if (KolvexConstantsText_impl::isAsciiDigit(text.front())) {
        firstCharIsDigit = true;
        return false;
    }
    for (const QChar c : text) {
        if (!(KolvexConstantsText_impl::isAsciiDigit(c) || (c >= u'A' && c <= u'Z') || c == u'_')) {
            badChar = c;
            return false;
        }
    }
    return true;
}

// ---- Characters and padding ----

int CountCharOccurrences(const QString& text, QChar c)
{
    return CountChar(text, c);
}

int StrCharCount(const QString& text, QChar c)
{
    return CountChar(text, c);
}

QString ReplaceCharInText(const QString& text, QChar c, QChar replacement)
{
    return ReplaceChar(text, c, replacement);
}

QString RemoveChar(const QString& text, QChar c)
{
    QString result = text;
    result.remove(c);
    return result;
}

QString StringOfCharLen(QChar c, int length)
{
    return RepeatChar(c, length);
}

QString ZeroPadLeadingNumber(const QString& text, int digits)
{
    const int missing = digits - LeadingDigitCount(text);
    return RepeatChar(u'0', missing) + text;
}

QString TrimRightChar(const QString& text, QChar c)
{
    return TrimRightSet(text, QString(c));
}

QString TrimLeftCharOnly(const QString& text, QChar c)
{
    return TrimLeftChar(text, c);
}

QString TrimRightDigits(const QString& text)
{
    return TrimRightSet(text, QStringLiteral("0123456789"));
}

QString ReplaceInvalidChars(const QString& text)
{
    static const QString umlauts = QString::fromUtf16(u"\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC\u00DF");
    QString result = text;
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        const bool keep = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')
            || umlauts.contains(c);
        if (!keep)
            c = u'_';
    }
    return result;
}

// ---- Enclosing and stripping ----

QString ParenthesizeText(const QString& text)
{
    return InParentheses(text);
}

QString EncloseInSquareBrackets(const QString& text)
{
    return InSquareBrackets(text);
}

QString EncloseInSingleQuotes(const QString& text)
{
    return SingleQuoted(text);
}

QString EncloseInDollarSigns(const QString& text)
{
    return DoubleChar(u'$', text);
}

QString EnsureColonSuffix(const QString& text)
{
    return text.endsWith(u':') ? text : text + u':';
}

QString QuoteCommaList(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString inner = text;
    inner.replace(u',', QStringLiteral("','"));
    return SingleQuoted(inner);
}

QString StripQuotes(const QString& text)
{
    QStringView view(text);
    if (!view.isEmpty() && KolvexConstantsText_impl::isQuote(view.front()))
        view = view.mid(1);
    if (!view.isEmpty() && KolvexConstantsText_impl::isQuote(view.back()))
        view.chop(1);
    return view.toString();
}

QString StripOuterParentheses(const QString& text)
{
    if (text.startsWith(u'(') && text.indexOf(u')') == text.size() - 1 && text.count(u'(') == 1
        && text.count(u')') == 1)
        return text.mid(1, text.size() - 2);
    return text;
}

// ---- Cutting ----

QString CopyBeforeChar(const QString& text, QChar c)
{
    return StrBeforeChar(text, c, false);
}

QString CopyAfterChar(const QString& text, QChar c, bool trim)
{
    if (trim)
        return StrAfterChar(text, c, false);
    const qsizetype p = text.indexOf(c);
    return p < 0 ? QString() : text.mid(p + 1);
}

QString TextBeforeSubstring(const QString& text, const QString& part, bool caseSensitive)
{
    const qsizetype p = KolvexConstantsText_impl::find(text, part, caseSensitive);
    return p < 0 ? QString() : TrimRightText(text.left(p));
}

QString TextAfterSubstring(const QString& text, const QString& part, bool caseSensitive)
{
    const qsizetype p = KolvexConstantsText_impl::find(text, part, caseSensitive);
    return p < 0 ? text : text.mid(p + part.size());
}

QString TextBetween(const QString& text, const QString& startPart, const QString& endPart)
{
    if (startPart.isEmpty() || endPart.isEmpty())
        return {};
    const qsizetype start = text.indexOf(startPart);
    if (start < 0)
        return {};
    const QString rest = TrimRightText(text.mid(start + startPart.size()));
    const qsizetype end = rest.indexOf(endPart);
    return end < 0 ? QString() : TrimRightText(rest.left(end));
}

QString TextInParentheses(const QString& text)
{
    const qsizetype open = text.indexOf(u'(');
    const QString rest = open < 0 ? text : TrimRightText(text.mid(open + 1));
    const qsizetype close = rest.indexOf(u')');
    return close < 0 ? QString() : TrimRightText(rest.left(close));
}

QString TextInSquareBrackets(const QString& text, bool trim)
{
    const qsizetype open = text.indexOf(u'[');
    if (open < 0)
        return {};
    const qsizetype close = text.indexOf(u']', open + 1);
    if (close < 0)
        return {};
    const QString part = text.mid(open + 1, close - open - 1);
    return trim ? TrimRightText(part) : part;
}

QString ReplaceFirst(const QString& text, const QString& part, const QString& replacement)
{
    const qsizetype p = part.isEmpty() ? -1 : text.indexOf(part);
    if (p < 0)
        return text;
    QString result = text;
    result.replace(p, part.size(), replacement);
    return result;
}

QString RemoveAll(const QString& text, const QString& part)
{
    if (part.isEmpty())
        return text;
    QString result = text;
    while (result.contains(part))
        result.remove(part);
    return result;
}

void SplitAtLastChar(const QString& text, QChar c, QString& before, QString& after, int limit, bool keep)
{
    const qsizetype n = limit <= 0 || limit > text.size() ? text.size() : limit;
    const qsizetype p = QStringView(text).left(n).lastIndexOf(c);
    if (p < 0) {
        before = text;
        after.clear();
        return;
    }
    before = text.left(p);
    after = keep ? text.mid(p) : text.mid(p + 1);
}

// ---- Separated fields and lists ----

QString GetSeparatedField(const QString& text, QChar separator, quint16 index)
{
    qsizetype start = 0;
    for (quint16 field = 0; field < index; ++field) {
        const qsizetype next = text.indexOf(separator, start);
        if (next < 0)
            return {};
        start = next + 1;
    }
    const qsizetype end = text.indexOf(separator, start);
    return text.mid(start, end < 0 ? -1 : end - start);
}

QString SetSeparatedField(const QString& text, const QString& value, QChar separator, int index)
{
    if (index < 0)
        return text;
    QStringList fields = text.split(separator);
    if (fields.size() < index + 1)
        return text + QString(index + 1 - fields.size(), separator) + value;
    fields[index] = value;
    return fields.join(separator);
}

void SplitBySubstring(const QString& text, const QString& separator, TStringList* list)
{
    if (!list)
        return;
    list->Clear();
    QString rest = text;
    while (!separator.isEmpty() && rest.contains(separator, Qt::CaseSensitive)) {
        const qsizetype p = rest.indexOf(separator, 0, Qt::CaseInsensitive);
        list->Add(TrimText(rest.left(p)));
        rest = rest.mid(p + separator.size());
    }
    list->Add(TrimText(rest));
}

QString JoinStringsSep(const TStringList& list, const QString& separator, bool spaced)
{
    QString result = TrimText(list.Strings(0));
    const QString joint = spaced ? u' ' + separator + u' ' : separator;
    for (qsizetype i = 1; i < list.Count(); ++i)
        result += joint + list.Strings(i);
    return result;
}

void ExtractDelimitedParts(const QString& text, const QString& startDelimiter, const QString& endDelimiter,
                           TStringList& list)
{
    list.Clear();
    if (startDelimiter.isEmpty() || endDelimiter.isEmpty())
        return;
    qsizetype from = 0;
    while (true) {
        const qsizetype start = text.indexOf(startDelimiter, from);
        if (start < 0)
            return;
        const qsizetype end = text.indexOf(endDelimiter, start + startDelimiter.size());
        if (end < 0)
            return;
        from = end + endDelimiter.size();
        list.Add(text.mid(start, from - start));
    }
}

QString GetConnectionDataSource(const QString& connection)
{
    return GetSeparatedValue(connection, QStringLiteral("Data Source"), u';');
}

QString GetConnectionMdbFile(const QString& connection)
{
    const QString source = GetConnectionDataSource(connection);
    return source.endsWith(QLatin1StringView(".mdb"), Qt::CaseInsensitive) ? source : QString();
}

bool WildcardMatchCopy(const QString& text, const QString& pattern, QChar manyWildcard, bool caseSensitive,
                       QChar oneWildcard)
{
    return MatchWildcard(text, pattern, manyWildcard, caseSensitive, oneWildcard);
}
