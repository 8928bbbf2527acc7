#include "core/util/DateUtils.h"

#include "core/util/DateSettings.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>

#include <algorithm>

namespace DateUtils_impl {
namespace {

// A fixed-position field: characters from (0-based) for length, read as an integer.
bool readField(const QString& text, qsizetype from, qsizetype length, int& value)
{
    qint32 v = 0;
    if (!TryTextToInt32(text.mid(from, length), v))
        return false;
    value = v;
    return true;
}

// The same, 0 for an empty or non-numeric field.
int fieldOr0(const QString& text, qsizetype from, qsizetype length)
{
    int value = 0;
    return readField(text, from, length, value) ? value : 0;
}

void appendPadded(QString& out, int value, int width)
{
    char digits[12];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 11);
    for (int i = n; i < width; ++i)
        out.append(u'0');
    while (n > 0)
        out.append(QLatin1Char(digits[--n]));
}

void appendBlanks(QString& out, int width)
{
    out.append(QString(width, u' '));
}

// "dd.mm.yyyy" into a date; false when a field is no number or the date is not valid.
bool tryDMY(const QString& text, double& date)
{
    int day = 0;
    int month = 0;
    int year = 0;
    return readField(text, 0, 2, day) && readField(text, 3, 2, month) && readField(text, 6, 4, year) &&
           TryEncodeDate(year, month, day, date);
}

// Writes the parts of a value as "dd.mm.yyyy" and/or a time; blanks when the value is no
// date-time.
QString dmyText(const TDateTimeParts* p)
{
    QString out;
    out.reserve(10);
    if (!p) {
        out = QStringLiteral("  .  .    ");
        return out;
    }
    appendPadded(out, p->Day, 2);
    out.append(u'.');
    appendPadded(out, p->Month, 2);
    out.append(u'.');
    appendPadded(out, p->Year, 4);
    return out;
}

QString hmszText(const TDateTimeParts* p)
{
    if (!p)
        return QStringLiteral("  :  :  :   ");
    QString out;
    out.reserve(12);
    appendPadded(out, p->Hour, 2);
    out.append(u':');
    appendPadded(out, p->Minute, 2);
    out.append(u':');
    appendPadded(out, p->Second, 2);
    out.append(u':');
    appendPadded(out, p->MSec, 3);
    return out;
}

const TDateTimeParts* decode(double value, TDateTimeParts& parts)
{
    return TryDecodeDateTime(value, parts) ? &parts : nullptr;
}

QString quoteText(const QString& text)
{
    QString inner = text;
    inner.replace(u'\'', QStringLiteral("''"));
    return u'\'' + inner + u'\'';
}

// The inside of a quoted pattern, doubled quotes made single.
QString unquote(const QString& pattern)
{
    QString result;
    for (qsizetype i = 1; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            if (i + 1 < pattern.size() && pattern.at(i + 1) == u'\'') {
                result.append(c);
                ++i;
                continue;
            }
            break;
        }
        result.append(c);
    }
    return result;
}

bool isDateLetter(QChar c)
{
    const QChar u = c.toUpper();
    return u == u'D' || u == u'M' || u == u'Y';
}

bool allDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString withLocaleSeparator(QString text)
{
    return text.replace(u'/', FormatSettings().DateSeparator);
}

} // namespace
} // namespace DateUtils_impl

// ---- Configured form ----

QString DateToConfiguredText(double date)
{
    using namespace DateUtils_impl;
    TDateTimeParts parts;
    const TDateTimeParts* p = decode(date, parts);
    QString out;
    const auto& order = KolvexDateSettings().DateFieldOrder;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0)
            out.append(u'/');
        const int width = order[i] == 2 ? 4 : 2;
        if (!p) {
            appendBlanks(out, width);
            continue;
        }
        const int value = order[i] == 0 ? p->Day : order[i] == 1 ? p->Month : p->Year;
        if (value == 0)
            appendBlanks(out, width);
        else
            appendPadded(out, value, width);
    }
    return out;
}

QString DateToLocalText(double date)
{
    return DateUtils_impl::withLocaleSeparator(DateToConfiguredText(date));
}

QString DMYToConfiguredText(const QString& dmyText)
{
    return DateToConfiguredText(StrDMYToDate(dmyText));
}

QString LocalizeDMYDate(const QString& dmyText)
{
    return DateUtils_impl::withLocaleSeparator(DMYToConfiguredText(dmyText));
}

QString DMYHMToLocalText(const QString& dmyTimeText, bool withSeconds)
{
    using namespace DateUtils_impl;
    const double value = StrDMYToDateTime(dmyTimeText);
    QString out = DateToLocalText(value);
    TDateTimeParts parts;
    TryDecodeDateTime(value, parts);
    out.append(u' ');
    appendPadded(out, parts.Hour, 2);
    out.append(u':');
    appendPadded(out, parts.Minute, 2);
    if (withSeconds) {
        out.append(u':');
        appendPadded(out, parts.Second, 2);
    }
    return out;
}

double StrToDateByOrder(const QString& text)
{
    int fields[3] = {0, 0, 0}; // day, month, year
    qsizetype position = 0;
    for (const quint8 field : KolvexDateSettings().DateFieldOrder) {
        const qsizetype width = field == 2 ? 4 : 2;
        if (field > 2 || !DateUtils_impl::readField(text, position, width, fields[field]))
            return 0;
        position += width + 1;
    }
    double date = 0;
    return TryEncodeDate(fields[2], fields[1], fields[0], date) ? date : 0;
}

QString NormalizeDateTextByOrder(const QString& text)
{
    return DateToStrDMY(StrToDateByOrder(text));
}

QString NormalizeDateText(const QString& text)
{
    const QString result = NormalizeDateTextByOrder(text);
    return StrDMYToDate(result) != 0 ? result : QString();
}

QString NormalizeDateTimeText(const QString& text)
{
    const QString date = NormalizeDateTextByOrder(text.left(10));
    if (StrDMYToDate(date) == 0)
        return QString();
    return date + u' ' + text.mid(11, 5);
}

QString LocalDateToDMY(const QString& text)
{
    TFormatSettings settings = FormatSettings();
    QString dotted = text;
    dotted.replace(settings.DateSeparator, u'.');
    settings.ShortDateFormat = KolvexDateSettings().DateOrderFormat;
    settings.DateSeparator = u'.';
    double date = 0;
    if (!TryParseDateText(dotted, settings, date))
        return text;
    return DateToStrDMY(date);
}

// ---- Storage form ----

QString DateToStrDMY(double date)
{
    TDateTimeParts parts;
    return DateUtils_impl::dmyText(DateUtils_impl::decode(date, parts));
}

QString DateToStrDMYDecoded(double dateTime)
{
    return DateToStrDMY(dateTime);
}

double StrDMYToDate(const QString& text)
{
    double date = 0;
    return DateUtils_impl::tryDMY(text, date) ? date : 0;
}

QString DateTimeToStrDMYHMS(double dateTime)
{
    using namespace DateUtils_impl;
    TDateTimeParts parts;
    const TDateTimeParts* p = decode(dateTime, parts);
    return dmyText(p) + u' ' + hmszText(p);
}

QString DateTimeToStrDMYHM(double dateTime)
{
    if (dateTime == 0)
        return QString();
    return DateTimeToStrDMYHMS(dateTime).left(16);
}

QString DateTimeToStrISO(double dateTime)
{
    using namespace DateUtils_impl;
    TDateTimeParts parts;
    const TDateTimeParts* p = decode(dateTime, parts);
    if (!p)
        return QStringLiteral("    -  -     ") + hmszText(p);
    QString out;
    appendPadded(out, p->Year, 4);
    out.append(u'-');
    appendPadded(out, p->Month, 2);
    out.append(u'-');
    appendPadded(out, p->Day, 2);
    return out + u' ' + hmszText(p);
}

QString TimeToStrHMSZ(double dateTime)
{
    TDateTimeParts parts;
    return DateUtils_impl::hmszText(DateUtils_impl::decode(dateTime, parts));
}

QString TimeOfDayToStrHMSZ(double dateTime)
{
    return TimeToStrHMSZ(dateTime);
}

double StrDMYToDateTime(const QString& text)
{
    using DateUtils_impl::fieldOr0;
    if (text.isEmpty())
        return 0;
    const int day = fieldOr0(text, 0, 2);
    const int month = fieldOr0(text, 3, 2);
    const int year = fieldOr0(text, 6, 4);
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    if (text.size() > 10) {
        hour = fieldOr0(text, 11, 2);
        minute = fieldOr0(text, 14, 2);
        second = fieldOr0(text, 17, 2);
        msec = fieldOr0(text, 20, 3);
    }
    double date = 0;
    double time = 0;
    if (!TryEncodeDate(year, month, day, date) || !TryEncodeTime(hour, minute, second, msec, time))
        RaiseInvalidDateTime(text);
    return CombineDateAndTime(date, time);
}

double StrHMSToTime(const QString& text)
{
    using DateUtils_impl::fieldOr0;
    if (text.isEmpty())
        return 0;
    double time = 0;
    if (!TryEncodeTime(fieldOr0(text, 0, 2), fieldOr0(text, 3, 2), fieldOr0(text, 6, 2), fieldOr0(text, 9, 3), time))
        RaiseInvalidTime(text);
    return time;
}

bool IsDMYDateText(const QString& text)
{
    if (text.isEmpty())
        return true;
    TFormatSettings settings = FormatSettings();
    settings.ShortDateFormat = KolvexDateSettings().DMYDateFormat;
    settings.DateSeparator = u'.';
    double date = 0;
    return TryParseDateText(text, settings, date);
}

bool IsHMSTimeText(const QString& text)
{
    using DateUtils_impl::readField;
    if (text.isEmpty())
        return true;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    if (!readField(text, 0, 2, hour) || !readField(text, 3, 2, minute))
        return false;
    if (!text.mid(6, 2).isEmpty() && !readField(text, 6, 2, second))
        return false;
    if (!text.mid(9, 3).isEmpty() && !readField(text, 9, 3, msec))
        return false;
    double time = 0;
    return TryEncodeTime(hour, minute, second, msec, time);
}

bool IsDMYDateTimeText(const QString& text)
{
    if (text.isEmpty())
        return true;
    return IsDMYDateText(text.left(10)) && IsHMSTimeText(text.mid(11));
}

QString ExpandShortDate(const QString& text)
{
    QString result = text;
    result.insert(std::min<qsizetype>(2, result.size()), u'.');
    result.insert(std::min<qsizetype>(5, result.size()), u'.');
    if (result.size() == 8) {
        const QString year = result.mid(6, 2);
        if (DateUtils_impl::allDigits(year))
            result = result.left(6) + QString::number(ExpandTwoDigitYear(year.toInt()));
    }
    return result;
}

quint64 SecondsSinceDateText(const QString& dmyText)
{
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(StrDMYToDate(dmyText)));
    const qint64 seconds = QDateTime(date, QTime(0, 0)).secsTo(QDateTime::currentDateTime());
    return seconds > 0 ? static_cast<quint64>(seconds) : 0;
}

// ---- Query and exchange forms ----

QString DateToYYYYMMDD(double date, bool quoted)
{
    const QString text = FormatDMYDate(DateToStrDMY(date), QStringLiteral("YYYYMMDD"));
    return quoted ? DateUtils_impl::quoteText(text) : text;
}

QString DMYToYMDText(const QString& dmyText, const QString& timeText)
{
    return dmyText.mid(6, 4) + dmyText.mid(3, 2) + dmyText.mid(0, 2) + u' ' +
           (timeText.isEmpty() ? QStringLiteral("00:00") : timeText);
}

double StrYMDToDate(const QString& text)
{
    using DateUtils_impl::readField;
    QString digits = text;
    digits.remove(u'\'');
    int year = 0;
    int month = 0;
    int day = 0;
    double date = 0;
    if (readField(digits, 0, 4, year) && readField(digits, 4, 2, month) && readField(digits, 6, 2, day) &&
        TryEncodeDate(year, month, day, date))
        return date;
    return 0;
}

// ---- Patterns ----

QString FormatDMYDate(const QString& dmyText, const QString& pattern)
{
    using namespace DateUtils_impl;
    if (dmyText.isEmpty() || pattern.size() < 2)
        return QString();
    double date = 0;
    if (!tryDMY(dmyText, date))
        return QString();
    if (pattern.compare(QStringLiteral("NUMERIC"), Qt::CaseInsensitive) == 0)
        return FloatToStrLocal(date);
    const bool quoted = pattern.startsWith(u'\'');
    const QString working = quoted ? unquote(pattern) : pattern;
    QChar separator = u'.';
    for (qsizetype i = working.startsWith(u'#') ? 1 : 0; i < working.size(); ++i) {
        if (!isDateLetter(working.at(i))) {
            separator = working.at(i);
            break;
        }
    }
    TFormatSettings settings = FormatSettings();
    settings.DateSeparator = separator;
    if (working.contains(u':'))
        settings.TimeSeparator = u':';
    settings.ShortDateFormat = working;
    QString result;
    try {
        result = FormatDateTimeText(working, date, settings);
    } catch (const EConvertError&) {
        return QString();
    }
    return quoted ? quoteText(result) : result;
}

QString FormatDMYDateDefault(const QString& dmyText, const QString& pattern)
{
    if (pattern.isEmpty())
        return DateUtils_impl::withLocaleSeparator(FormatDMYDate(dmyText, KolvexDateSettings().DateOrderFormat));
    return FormatDMYDate(dmyText, pattern);
}

QString FormatDMYDateTime(const QString& dmyTimeText, const QString& pattern)
{
    if (pattern.isEmpty())
        return dmyTimeText;
    return FormatDateTimeText(pattern, StrDMYToDateTime(dmyTimeText), FormatSettings());
}

QString ReformatTimeText(const QString& timeText, const QString& pattern)
{
    if (pattern.isEmpty())
        return timeText;
    const TFormatSettings& settings = FormatSettings();
    double time = 0;
    if (!TryParseTimeText(timeText, settings, time))
        RaiseInvalidTime(timeText);
    return FormatDateTimeText(pattern, time, settings);
}

double StrToDateWithPattern(const QString& text, const QString& pattern, QChar separator)
{
    TFormatSettings settings = FormatSettings();
    settings.ShortDateFormat = pattern;
    settings.DateSeparator = separator;
    double date = 0;
    if (!TryParseDateText(text, settings, date))
        RaiseInvalidDate(text);
    return date;
}

QString ParseDateToDMY(const QString& text, const QString& pattern, QChar separator)
{
    return DateToStrDMY(StrToDateWithPattern(text, pattern, separator));
}

QString ReformatDateText(const QString& text, const QString& pattern)
{
    if (pattern.isEmpty())
        return text;
    try {
        return ParseDateToDMY(text, pattern, DateSeparatorOfPattern(pattern));
    } catch (const EConvertError&) {
        return text;
    }
}

QChar DateSeparatorOfPattern(const QString& pattern)
{
    if (pattern.contains(u'/'))
        return u'/';
    if (pattern.contains(u'-'))
        return u'-';
    return u'.';
}

// ---- Calendar ----

double EasterSunday(quint16 year)
{
    const int y = year;
    const int a = y % 19;
    const int b = y / 100;
    const int c = y % 100;
    const int h = (19 * a + b - b / 4 - (b - (b + 8) / 25 + 1) / 3 + 15) % 30;
    const int l = (32 + 2 * (b % 4) + 2 * (c / 4) - h - c % 4) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    double date = 0;
    TryEncodeDate(y, n / 31, n % 31 + 1, date);
    return date;
}

void MonthOfWaterYear(int startMonth, double date, int& year, int& month)
{
    TDateTimeParts parts;
    if (!TryDecodeDateTime(date, parts)) {
        year = 0;
        month = 0;
        return;
    }
    year = parts.Year;
    month = parts.Month - startMonth + 1;
    if (month <= 0) {
        month += 12;
        year -= 1;
    }
}
