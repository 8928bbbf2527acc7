#include "core/util/TextUtils.h"

#include "core/util/NumberParsing.h"

#include <algorithm>

namespace TextUtils_impl {
namespace {

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= u' ';
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// 1-based start position to a QString index, a start below 1 counting as 1.
qsizetype indexOfStart(int start)
{
    return start < 1 ? 0 : static_cast<qsizetype>(start) - 1;
}

int positionOf(qsizetype index)
{
    return index < 0 ? 0 : static_cast<int>(index + 1);
}

} // namespace
} // namespace TextUtils_impl


QString TrimText(const QString& text)
{
    return TrimLeftText(TrimRightText(text));
}

QString TrimLeftText(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && TextUtils_impl::isBlankOrControl(text.at(i)))
        ++i;
    return text.mid(i);
}

QString TrimRightText(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && TextUtils_impl::isBlankOrControl(text.at(n - 1)))
        --n;
    return text.left(n);
}

// ---- Characters and positions ----

int LastCharPos(const QString& text, QChar c)
{
    return TextUtils_impl::positionOf(text.lastIndexOf(c));
}

int LastCharPosBefore(const QString& text, int n, QChar c)
{
    if (n <= 0 || text.size() < n)
        return 0;
    return TextUtils_impl::positionOf(QStringView(text).left(n).lastIndexOf(c));
}

int CharPosFrom(const QString& text, int start, QChar c)
{
    const qsizetype from = TextUtils_impl::indexOfStart(start);
    if (from >= text.size())
        return 0;
    return TextUtils_impl::positionOf(text.indexOf(c, from));
}

int CharSetPosFrom(const QString& text, int start, const QString& charSet)
{
    for (qsizetype i = TextUtils_impl::indexOfStart(start); i < text.size(); ++i) {
        if (charSet.contains(text.at(i)))
            return TextUtils_impl::positionOf(i);
    }
    return 0;
}

int CharPosAfterBlanks(const QString& text, int start, QChar c)
{
    qsizetype i = TextUtils_impl::indexOfStart(start);
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    return i < text.size() && text.at(i) == c ? TextUtils_impl::positionOf(i) : 0;
}

QChar FirstChar(const QString& text)
{
    return text.isEmpty() ? QChar(0) : text.front();
}

QChar LastCharOf(const QString& text)
{
    return text.isEmpty() ? QChar(0) : text.back();
}

QChar FirstCharUpper(const QString& text)
{
    return FirstChar(text.toUpper());
}

int CountChar(const QString& text, QChar c)
{
    return static_cast<int>(text.count(c));
}

int CountSubstring(const QString& text, const QString& part, bool ignoreCase)
{
    if (text.isEmpty() || part.isEmpty())
        return 0;
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int count = 0;
    qsizetype from = 0;
    while ((from = text.indexOf(part, from, cs)) >= 0) {
        ++count;
        from += part.size();
    }
    return count;
}

int PosNoCase(const QString& part, const QString& text)
{
    if (part.isEmpty())
        return 0;
    return TextUtils_impl::positionOf(text.indexOf(part, 0, Qt::CaseInsensitive));
}

int CompareTextPrefix(const QString& text, const QString& other, int n)
{
    if (n <= 0)
        return 0;
    const int c = QStringView(text).left(n).compare(QStringView(other).left(n), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool ContainsEitherNoCase(const QString& text, const QString& part1, const QString& part2)
{
    if (TrimText(text).isEmpty())
        return true;
    return PosNoCase(part1, text) > 0 || PosNoCase(part2, text) > 0;
}

// ---- Case, trimming and cutting ----

QString TrimLeftChar(const QString& text, QChar c)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == c)
        ++i;
    return text.mid(i);
}

QString TrimLeftSet(const QString& text, const QString& charSet)
{
    qsizetype i = 0;
    while (i < text.size() && charSet.contains(text.at(i)))
        ++i;
    return text.mid(i);
}

QString TrimRightSet(const QString& text, const QString& charSet)
{
    qsizetype n = text.size();
    while (n > 0 && charSet.contains(text.at(n - 1)))
        --n;
    return text.left(n);
}

QString LowerFirstChar(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString result = text;
    result[0] = result.at(0).toLower();
    return result;
}

QString UpperFirstChar(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString result = text;
    result[0] = result.at(0).toUpper();
    return result;
}

QString LeftStr(const QString& text, int n)
{
    return n <= 0 ? QString() : text.left(n);
}

QString TruncateWithDots(const QString& text, int n)
{
    const int limit = std::max(n, 0);
    if (text.size() <= limit)
        return text;
    return text.left(limit) + QStringLiteral("...");
}

QString StripPrefixNoCase(const QString& prefix, const QString& text)
{
    if (prefix.isEmpty() || text.size() < prefix.size())
        return text;
    return text.startsWith(prefix, Qt::CaseInsensitive) ? text.mid(prefix.size()) : text;
}

QString RepeatChar(QChar c, int n)
{
    return n <= 0 ? QString() : QString(n, c);
}

QString ZeroPadLeft(const QString& text, int width)
{
    return PadText(text, u'0', width, true);
}

QString PadText(const QString& text, QChar c, int length, bool left)
{
    if (text.size() >= length)
        return text;
    const QString padding(length - text.size(), c);
    return left ? padding + text : text + padding;
}

// ---- Replacing and removing ----

QString ReplaceChar(const QString& text, QChar c, QChar replacement)
{
    QString result = text;
    result.replace(c, replacement);
    return result;
}

QString SubstChar(const QString& text, QChar c, QChar replacement)
{
    return ReplaceChar(text, c, replacement);
}

QString ReplaceCharSet(const QString& text, const QString& charSet, QChar replacement)
{
    QString result = text;
    for (QChar& ch : result) {
        if (charSet.contains(ch))
            ch = replacement;
    }
    return result;
}

QString RemoveCharSet(const QString& text, const QString& chars)
{
    static const QString removable = QStringLiteral("()+,-:;");
    QString result = text;
    for (const QChar c : chars) {
        if (removable.contains(c))
            result.remove(c);
    }
    return result;
}

QString KeepDigitsAndCommas(const QString& text)
{
    QString result = text;
    for (QChar& ch : result) {
        if (!TextUtils_impl::isAsciiDigit(ch) && ch != u',')
            ch = u' ';
    }
    return result;
}

QString CollapseRepeatedChar(const QString& text, QChar c)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        if (ch == c && !result.isEmpty() && result.back() == c)
            continue;
        result.append(ch);
    }
    return result;
}

QString SpaceAfterPunctuation(const QString& text)
{
    QString result;
    result.reserve(text.size() + text.size() / 4);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text.at(i);
        result.append(ch);
        if ((ch == u',' || ch == u';') && i + 1 < n && text.at(i + 1) != u' ')
            result.append(u' ');
    }
    return result;
}

namespace TextUtils_impl {
namespace {

QString replaceAll(const QString& text, const QString& part, const QString& replacement, Qt::CaseSensitivity cs)
{
    if (part.isEmpty())
        return text;
    QString result = text;
    result.replace(part, replacement, cs);
    return result;
}

} // namespace
} // namespace TextUtils_impl

QString ReplaceAllNoCase(const QString& text, const QString& part, const QString& replacement)
{
    return TextUtils_impl::replaceAll(text, part, replacement, Qt::CaseInsensitive);
}

QString ReplaceAllCase(const QString& text, const QString& part, const QString& replacement)
{
    return TextUtils_impl::replaceAll(text, part, replacement, Qt::CaseSensitive);
}

QString ApplyMacron(const QString& text, const QString& effect)
{
    if (effect.isEmpty())
        return text;
    if (effect.compare(QStringLiteral("%MACRON"), Qt::CaseInsensitive) != 0)
        return text + effect;
    // Characters are counted as code points, so a surrogate pair is never split.
    QList<qsizetype> starts;
    for (qsizetype i = 0; i < text.size(); ++i) {
        starts.append(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    if (starts.size() == 1)
        return text + QChar(0x0304);
    QString result;
    for (qsizetype k = 0; k < starts.size(); ++k) {
        const qsizetype end = k + 1 < starts.size() ? starts.at(k + 1) : text.size();
        result += QStringView(text).mid(starts.at(k), end - starts.at(k));
        if (k + 1 < starts.size())
            result += QChar(0x035E);
    }
    return result;
}

// ---- Enclosing, stripping and joining ----

QString InParentheses(const QString& text)
{
    return u'(' + text + u')';
}

QString InSquareBrackets(const QString& text)
{
    return u'[' + text + u']';
}

QString InDoubleQuotes(const QString& text)
{
    return DoubleChar(u'"', text);
}

QString SingleQuoted(const QString& text)
{
    return DoubleChar(u'\'', text);
}

QString DoubleChar(QChar c, const QString& text)
{
    return c + text + c;
}

QString AppendColonSpace(const QString& text)
{
    return text + QStringLiteral(": ");
}

QString StripEnclosingChar(const QString& text, QChar c)
{
    QStringView view(text);
    if (view.startsWith(c))
        view = view.mid(1);
    if (view.endsWith(c))
        view.chop(1);
    return view.toString();
}

QString StripDoubleQuotes(const QString& text)
{
    return StripEnclosingChar(text, u'"');
}

QString AppendIfNotEmpty(const QString& text, const QString& suffix)
{
    return text.isEmpty() ? text : text + suffix;
}

QString JoinWithSeparator(const QString& prefix, const QString& separator, const QString& suffix)
{
    return prefix.isEmpty() ? suffix : prefix + separator + suffix;
}

QString JoinComma(const QString& first, const QString& second)
{
    return JoinWithSeparator(first, QStringLiteral(", "), second);
}

QString AppendBracketInfo(const QString& text, const QString& info)
{
    return info.isEmpty() ? text : text + QStringLiteral("   [") + info + u']';
}

QString AppendBracketInfoShort(const QString& text, const QString& info)
{
    return info.isEmpty() ? text : text + QStringLiteral(" [") + info + u']';
}

QString AppendNumberIfPositive(const QString& text, int number)
{
    return number > 0 ? text + QString::number(number) : text;
}

// ---- Parts of a text ----

QString ExtractBracketed(const QString& text, QChar opening, QChar closing)
{
    const qsizetype end = text.lastIndexOf(closing);
    if (end < 0)
        return {};
    int depth = 1;
    for (qsizetype i = end - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        // The opening test comes first, so that equal characters pair with the one before.
        if (c == opening) {
            if (--depth == 0)
                return text.mid(i + 1, end - i - 1);
        } else if (c == closing) {
            ++depth;
        }
    }
    return {};
}

int BracketedInt(const QString& text, QChar opening, QChar closing)
{
    const QString part = ExtractBracketed(text, opening, closing);
    qint32 value = 0;
    if (part.isEmpty() || !TryTextToInt32(part, value))
        return -1;
    return value;
}

QString StrBeforeTab(const QString& text, QChar c)
{
    qsizetype end = text.indexOf(u'\t');
    if (end < 0)
        end = text.lastIndexOf(c);
    return TrimRightText(end < 0 ? text : text.left(end));
}

QString TextAroundPosition(const QString& text, int position, QChar separator)
{
    if (text.isEmpty())
        return {};
    const qsizetype index = std::clamp<qsizetype>(static_cast<qsizetype>(position) - 1, 0, text.size() - 1);
    qsizetype end = text.indexOf(separator, index);
    if (end < 0)
        end = text.size();
    const qsizetype start = index == 0 ? 0 : text.lastIndexOf(separator, index - 1) + 1;
    return text.mid(start, end - start);
}

QString StrBeforeChar(const QString& text, QChar c, bool wholeIfMissing)
{
    const qsizetype p = text.indexOf(c);
    if (p < 0)
        return wholeIfMissing ? text : QString();
    return TrimRightText(text.left(p));
}

QString StrAfterChar(const QString& text, QChar c, bool wholeIfMissing)
{
    const qsizetype p = text.indexOf(c);
    if (p < 0)
        return wholeIfMissing ? text : QString();
    return TrimRightText(text.mid(p + 1));
}

QString TextBetweenChars(const QString& text, QChar c1, QChar c2)
{
    const qsizetype p1 = text.indexOf(c1);
    const qsizetype p2 = text.indexOf(c2);
    if (p1 < 0 || p2 < 0)
        return {};
    const qsizetype from = std::min(p1, p2);
    const qsizetype to = std::max(p1, p2);
    return text.mid(from + 1, to - from - 1);
}

QString SplitAtDot(const QString& text, bool before)
{
    const qsizetype p = text.indexOf(u'.');
    if (p < 0)
        return text;
    return before ? text.left(p) : text.mid(p + 1);
}

QString SplitTabNumber(const QString& text, int& number)
{
    number = -1;
    const qsizetype p = text.indexOf(u'\t');
    if (p < 0)
        return text;
    qint32 value = 0;
    if (TryTextToInt32(text.left(p), value))
        number = value;
    return text.mid(p + 1);
}

bool SplitCodeNumber(const QString& text, QString& code, int& number)
{
    code = text.left(6);
    number = 0;
    if (code.size() < 6)
        return false;
    qint32 value = 0;
    if (!TryTextToInt32(text.mid(6, 4), value))
        return false;
    number = value;
    return number != 0;
}

QString SplitTrailingDigit(const QString& text, int lowestDigit, int highestDigit, int& digit)
{
    digit = 0;
    const qsizetype n = text.size();
    if (n < 2)
        return text;
    const QChar last = text.at(n - 1);
    const QChar previous = text.at(n - 2);
    if (!TextUtils_impl::isAsciiDigit(last))
        return text;
    const int value = last.unicode() - u'0';
    if (value < lowestDigit || value > highestDigit)
        return text;
    if (TextUtils_impl::isAsciiDigit(previous) || previous == u'.' || previous == u':')
        return text;
    digit = value;
    return text.left(n - 1);
}

bool QuotedTextAfter(const QString& text, int position, int offset, int& endPosition, QString& part)
{
    qsizetype i = TextUtils_impl::indexOfStart(position + offset);
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    if (i >= text.size() || text.at(i) != u'\'')
        return false;
    const qsizetype close = text.indexOf(u'\'', i + 1);
    if (close < 0)
        return false;
    part = text.mid(i + 1, close - i - 1);
    endPosition = TextUtils_impl::positionOf(close);
    return true;
}

void SplitQuotedParts(const QString& text, QString& parts, QString& rest)
{
    parts.clear();
    rest.clear();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (text.at(i) != u'\'') {
            rest.append(text.at(i++));
            continue;
        }
        const qsizetype close = text.indexOf(u'\'', i + 1);
        if (close < 0) {
            // An unclosed quote is no quoted part: it stays in the rest.
            rest.append(QStringView(text).mid(i));
            break;
        }
        parts.append(QStringView(text).mid(i + 1, close - i - 1));
        if (close + 1 < n)
            parts.append(text.at(close + 1));
        i = close + 2;
    }
    for (QString* result : {&parts, &rest}) {
        if (result->endsWith(u',') || result->endsWith(u';'))
            result->chop(1);
    }
}
