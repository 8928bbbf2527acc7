#include "core/util/TextConversions.h"

#include "core/messages/EKolvexError.h"
#include "core/util/CodePages.h"
#include "core/util/NumberParsing.h"

#include <QtCore/QStringList>
#include <QtCore/QUuid>

namespace TextConversions_impl {
namespace {

bool isIdentifierChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= 192 && u <= 255);
}

bool isBreakChar(QChar c)
{
    return c == u' ' || c == u'-' || c == u'\t';
}

// An integer with at least width digits after its sign, like "%.4d".
QString zeroPadded(int number, int width)
{
    const QString digits = QString::number(qAbs(static_cast<qint64>(number))).rightJustified(width, u'0');
    return number < 0 ? u'-' + digits : digits;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}

void wrapLine(QString line, int maxColumn, QStringList& out)
{
    while (line.size() > maxColumn) {
        qsizetype breakAt = -1;
        for (qsizetype i = 0; i < maxColumn; ++i) {
            if (isBreakChar(line.at(i)))
                breakAt = i;
        }
        if (breakAt < 0) {
            for (qsizetype i = maxColumn; i + 1 < line.size(); ++i) {
                if (isBreakChar(line.at(i))) {
                    breakAt = i;
                    break;
                }
            }
        }
        if (breakAt < 0)
            break;
        out.append(line.left(breakAt + 1));
        line = line.mid(breakAt + 1);
    }
    out.append(line);
}

int versionField(const QStringList& fields, qsizetype index)
{
    qint32 value = 0;
    if (index >= fields.size() || !TryTextToInt32(fields.at(index), value))
        return 0;
    return value;
}

} // namespace
} // namespace TextConversions_impl

// ---- Code pages ----

QString OemToAnsiText(const QString& text)
{
    const QString oem = DecodeCodePage(EncodeSystemCodePage(text), OemCodePage());
    return DecodeSystemCodePage(EncodeSystemCodePage(oem));
}

QByteArray WideToAnsiCodePage(const QString& text, int codePage)
{
    return EncodeCodePage(text, codePage);
}

QString AnsiCodePageToWide(const QByteArray& bytes, int codePage)
{
    return DecodeCodePage(bytes, codePage);
}

QString AnsiToWideCyrillic(const QByteArray& bytes, bool cyrillic)
{
    return cyrillic ? DecodeCodePage(bytes, 1251) : DecodeSystemCodePage(bytes);
}

// ---- File-name and identifier forms ----

QString ToFileNameText(const QString& text)
{
    QString result;
    result.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u' ': result += u'_'; break;
        case u'\u00E4': case u'\u00C4': result += QStringLiteral("ae"); break;
        case u'\u00F6': case u'\u00D6': result += QStringLiteral("oe"); break;
        case u'\u00FC': case u'\u00DC': result += QStringLiteral("ue"); break;
        case u'\u00DF': result += QStringLiteral("ss"); break;
        case u'\u00E9': case u'\u00C9': case u'\u00E8': case u'\u00C8': result += u'e'; break;
        default: result += c; break;
        }
    }
    return result;
}

QString MakeIdentifier30(const QString& text)
{
    constexpr qsizetype maxLength = 30;
    QString result = text;
    for (QChar& c : result) {
        if (!TextConversions_impl::isIdentifierChar(c))
            c = u'_';
    }
    if (result.size() <= maxLength)
        return result;
    // A trailing "_" followed by digits stays whole; the text before it is cut.
    qsizetype digitsStart = result.size();
    while (digitsStart > 0 && result.at(digitsStart - 1) >= u'0' && result.at(digitsStart - 1) <= u'9')
        --digitsStart;
    const qsizetype underscore = digitsStart - 1;
    const bool hasNumberSuffix = digitsStart < result.size() && underscore >= 0 && result.at(underscore) == u'_';
    const qsizetype suffixLength = result.size() - underscore;
    if (!hasNumberSuffix || suffixLength >= maxLength)
        return result.left(maxLength);
    return result.left(maxLength - suffixLength) + result.mid(underscore);
}

bool IsEightCharCode(const QString& text)
{
    if (text.size() != 8)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')))
            return false;
    }
    return true;
}

// ---- Builders ----

QString EncodeHTMLEntities(const QString& text)
{
    static const std::pair<const char16_t*, const char16_t*> replacements[] = {
        {u"&", u"&amp;"},      {u"\u00C4", u"&Auml;"}, {u"\u00E4", u"&auml;"}, {u"\u00D6", u"&Ouml;"},
        {u"\u00F6", u"&ouml;"}, {u"\u00DC", u"&Uuml;"}, {u"\u00FC", u"&uuml;"}, {u"\u00DF", u"&#223;"},
        {u"<", u"&lt;"},       {u">", u"&gt;"},        {u"\"", u"&quot;"},     {u"'", u"&apos;"},
    };
    QString result = text;
    for (const auto& [from, to] : replacements)
        result.replace(QString::fromUtf16(from), QString::fromUtf16(to));
    return result;
}

QString WrapInfoHTML(const QString& text)
{
    return QStringLiteral("<HTML><HEAD><TITLE>Kolvex-Info</TITLE></HEAD>\r\n"
                          "<body><font face=\"Verdana\" size=\"2\" color=\"#000000\">")
        + text + QStringLiteral("</font></body>\r\n</HTML>\r\n");
}

QString ColorToHTML(quint32 color)
{
    return QStringLiteral("#%1%2%3")
        .arg(color & 0xFF, 2, 16, QChar(u'0'))
        .arg((color >> 8) & 0xFF, 2, 16, QChar(u'0'))
        .arg((color >> 16) & 0xFF, 2, 16, QChar(u'0'))
        .toUpper();
}

QString NewGUIDString()
{
    const QUuid uuid = QUuid::createUuid();
    if (uuid.isNull())
        throw EKolvexError::CreateStr(QStringLiteral("Error creating GUID"));
    return uuid.toString(QUuid::WithBraces).toUpper();
}

QString MakeNumberedKey(const QString& prefix, int number1, const QString& name, int number2)
{
    using TextConversions_impl::zeroPadded;
    return prefix + zeroPadded(number1, 4) + name.left(3) + zeroPadded(number2, 3);
}

QString WrapLines(const QString& text, int maxColumn)
{
    const QStringList lines = TextConversions_impl::splitLines(text);
    if (maxColumn <= 0)
        return lines.join(QStringLiteral("\r\n"));
    QStringList wrapped;
    for (const QString& line : lines)
        TextConversions_impl::wrapLine(line, maxColumn, wrapped);
    return wrapped.join(QStringLiteral("\r\n"));
}

QString LocalizeLengthUnit(const QString& unit, int languageCode)
{
    constexpr int russian = 22;
    if (languageCode != russian)
        return unit;
    if (unit == QLatin1StringView("cm"))
        return QString::fromUtf16(u"\u0441\u043C");
    if (unit == QLatin1StringView("m"))
        return QString::fromUtf16(u"\u043C");
    if (unit == QLatin1StringView("ft") || unit == QLatin1StringView("ft."))
        return QString::fromUtf16(u"\u0444");
    if (unit == QLatin1StringView("in") || unit == QLatin1StringView("in."))
        return QString::fromUtf16(u"\u0434\u044E\u0439\u043C");
    return unit;
}

int CompareVersionTexts(const QString& first, const QString& second)
{
    using TextConversions_impl::versionField;
    if (first.isEmpty())
        return 0;
    const QStringList a = first.split(u'.');
    const QStringList b = second.isEmpty() ? QStringList() : second.split(u'.');
    for (qsizetype i = 0; i < a.size(); ++i) {
        const int x = versionField(a, i);
        const int y = versionField(b, i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}
