#include "core/util/DateTimeText.h"

#include "core/util/FormatSettings.h"
#include "core/util/NumberParsing.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>

#include <cmath>
#include <utility>

namespace DateTimeText_impl {
namespace {

TCurrentDateTimeClock& currentDateTimeClock()
{
    static TCurrentDateTimeClock clock;
    return clock;
}

constexpr qint64 kMSecsPerDay = 86400000;
constexpr qint64 kFirstDay = -693593; // 1 January 0001
constexpr qint64 kLastDay = 2958465;  // 31 December 9999

QDate baseDate()
{
    return QDate(1899, 12, 30);
}

QChar lower(QChar c)
{
    return c.toLower();
}

// Case-insensitive match of an ASCII word at a position.
bool matchesAt(const QString& text, qsizetype pos, const char* word)
{
    for (qsizetype i = 0; word[i]; ++i) {
        if (pos + i >= text.size() || lower(text.at(pos + i)) != QLatin1Char(word[i]))
            return false;
    }
    return true;
}

qsizetype runLength(const QString& pattern, qsizetype pos)
{
    const QChar c = lower(pattern.at(pos));
    qsizetype n = 1;
    while (pos + n < pattern.size() && lower(pattern.at(pos + n)) == c)
        ++n;
    return n;
}

void appendNumber(QString& out, int value, int width)
{
    const QString digits = QString::number(value);
    for (qsizetype i = digits.size(); i < width; ++i)
        out.append(u'0');
    out.append(digits);
}

// Whether the pattern holds an am/pm marker outside quotes.
bool hasHalfDayMarker(const QString& pattern)
{
    QChar quote;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        if (matchesAt(pattern, i, "am/pm") || matchesAt(pattern, i, "a/p") || matchesAt(pattern, i, "ampm"))
            return true;
    }
    return false;
}

void skipBlanks(const QString& text, qsizetype& pos)
{
    while (pos < text.size() && text.at(pos) == u' ')
        ++pos;
}

// At most nine decimal digits.
bool readNumber(const QString& text, qsizetype& pos, int& value, int& length)
{
    value = 0;
    length = 0;
    while (pos < text.size() && text.at(pos) >= u'0' && text.at(pos) <= u'9') {
        if (length == 9)
            return false;
        value = value * 10 + (text.at(pos).unicode() - u'0');
        ++length;
        ++pos;
    }
    return length > 0;
}

enum class DateOrder { DMY, MDY, YMD };

DateOrder dateOrderOf(const QString& shortDateFormat)
{
    QChar quote;
    for (const QChar c : shortDateFormat) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        const QChar l = lower(c);
        if (l == u'd')
            return DateOrder::DMY;
        if (l == u'm')
            return DateOrder::MDY;
        if (l == u'y')
            return DateOrder::YMD;
    }
    return DateOrder::DMY;
}

// Matches one of the half-day texts at pos; pm tells which one.
bool readHalfDay(const QString& text, qsizetype& pos, const TFormatSettings& settings, bool& pm)
{
    const QString rest = text.mid(pos);
    const QString candidates[] = {settings.TimeAMString, settings.TimePMString, QStringLiteral("AM"),
                                  QStringLiteral("PM"), QStringLiteral("A"), QStringLiteral("P")};
    for (int i = 0; i < 6; ++i) {
        const QString& candidate = candidates[i];
        if (!candidate.isEmpty() && rest.startsWith(candidate, Qt::CaseInsensitive)) {
            pm = i % 2 == 1;
            pos += candidate.size();
            return true;
        }
    }
    return false;
}

} // namespace
} // namespace DateTimeText_impl

namespace DateTimeText_impl {
namespace {

// The day and the millisecond of the day of a value; false when it is no date-time.
bool splitDateTime(double value, qint64& day, qint64& msec)
{
    if (!std::isfinite(value) || value < static_cast<double>(kFirstDay - 1) || value > static_cast<double>(kLastDay + 1))
        return false;
    const double whole = std::trunc(value);
    day = static_cast<qint64>(whole);
    msec = std::llround(std::fabs(value - whole) * static_cast<double>(kMSecsPerDay));
    if (msec >= kMSecsPerDay) {
        msec -= kMSecsPerDay;
        day += value < 0 ? -1 : 1;
    }
    return day >= kFirstDay && day <= kLastDay;
}

// The calendar parts of the day; false when it has none.
bool calendarOf(qint64 day, TDateTimeParts& parts)
{
    const QDate date = baseDate().addDays(day);
    if (!date.isValid())
        return false;
    parts.Year = date.year();
    parts.Month = date.month();
    parts.Day = date.day();
    parts.DayOfWeek = date.dayOfWeek() % 7 + 1;
    return true;
}

void clockOf(qint64 msec, TDateTimeParts& parts)
{
    parts.Hour = static_cast<int>(msec / 3600000);
    parts.Minute = static_cast<int>(msec / 60000 % 60);
    parts.Second = static_cast<int>(msec / 1000 % 60);
    parts.MSec = static_cast<int>(msec % 1000);
}

} // namespace
} // namespace DateTimeText_impl

bool TryDecodeDateTime(double value, TDateTimeParts& parts)
{
    using namespace DateTimeText_impl;
    qint64 day = 0;
    qint64 msec = 0;
    TDateTimeParts date;
    if (!splitDateTime(value, day, msec) || !calendarOf(day, date))
        return false;
    parts = date;
    clockOf(msec, parts);
    return true;
}

bool TDateTimeDecoder::Decode(double value, TDateTimeParts& parts)
{
    using namespace DateTimeText_impl;
    qint64 day = 0;
    qint64 msec = 0;
    if (!splitDateTime(value, day, msec))
        return false;
    if (!FHasDay || day != FDay) {
        FDay = day;
        FHasDay = true;
        FDayValid = calendarOf(day, FDate);
    }
    if (!FDayValid)
        return false;
    parts = FDate;
    clockOf(msec, parts);
    return true;
}

bool TryEncodeDate(int year, int month, int day, double& date)
{
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        return false;
    date = static_cast<double>(DateTimeText_impl::baseDate().daysTo(QDate(year, month, day)));
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, double& time)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
        return false;
    const qint64 total = ((static_cast<qint64>(hour) * 60 + minute) * 60 + second) * 1000 + msec;
    time = static_cast<double>(total) / static_cast<double>(DateTimeText_impl::kMSecsPerDay);
    return true;
}

double CombineDateAndTime(double date, double time)
{
    return date >= 0 ? date + time : date - time;
}

double DatePartOf(double value)
{
    return std::trunc(value);
}

double TimePartOf(double value)
{
    return std::fabs(value - std::trunc(value));
}

TCurrentDateTimeClock SetCurrentDateTimeClock(TCurrentDateTimeClock Clock)
{
    return std::exchange(DateTimeText_impl::currentDateTimeClock(), std::move(Clock));
}

double CurrentDateTimeValue()
{
    if (const TCurrentDateTimeClock& clock = DateTimeText_impl::currentDateTimeClock())
        return clock();
    const QDateTime now = QDateTime::currentDateTime();
    double date = 0;
    double time = 0;
    const QDate d = now.date();
    const QTime t = now.time();
    TryEncodeDate(d.year(), d.month(), d.day(), date);
    TryEncodeTime(t.hour(), t.minute(), t.second(), t.msec(), time);
    return CombineDateAndTime(date, time);
}

QString FormatDateTimeText(const QString& pattern, double value, const TFormatSettings& settings)
{
    using namespace DateTimeText_impl;
    TDateTimeParts p;
    if (!TryDecodeDateTime(value, p))
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time value.").arg(value));
    const bool halfDay = hasHalfDayMarker(pattern);
    QString out;
    out.reserve(pattern.size() + 8);
    bool afterHour = false;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        const QChar l = lower(c);
        if (c == u'\'' || c == u'"') {
            const qsizetype close = pattern.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            out.append(QStringView(pattern).mid(i + 1, end - i - 1));
            i = close < 0 ? pattern.size() : close + 1;
            continue;
        }
        if (c == u'/') {
            out.append(settings.DateSeparator);
            ++i;
            continue;
        }
        if (c == u':') {
            out.append(settings.TimeSeparator);
            ++i;
            continue;
        }
        if (l == u'a') {
            if (matchesAt(pattern, i, "am/pm")) {
                out.append(pattern.mid(p.Hour >= 12 ? i + 3 : i, 2));
                i += 5;
            } else if (matchesAt(pattern, i, "a/p")) {
                out.append(pattern.at(p.Hour >= 12 ? i + 2 : i));
                i += 3;
            } else if (matchesAt(pattern, i, "ampm")) {
                out.append(p.Hour >= 12 ? settings.TimePMString : settings.TimeAMString);
                i += 4;
            } else {
                out.append(c);
                ++i;
            }
            continue;
        }
        if (l != u'd' && l != u'm' && l != u'y' && l != u'h' && l != u'n' && l != u's' && l != u'z') {
            out.append(c);
            ++i;
            continue;
        }
        const qsizetype n = runLength(pattern, i);
        i += n;
        if (l == u'd') {
            if (n == 1)
                appendNumber(out, p.Day, 1);
            else if (n == 2)
                appendNumber(out, p.Day, 2);
            else if (n == 3)
                out.append(settings.ShortDayNames[static_cast<size_t>(p.DayOfWeek - 1)]);
            else
                out.append(settings.LongDayNames[static_cast<size_t>(p.DayOfWeek - 1)]);
            afterHour = false;
        } else if (l == u'm') {
            if (afterHour && n <= 2)
                appendNumber(out, p.Minute, static_cast<int>(n));
            else if (n <= 2)
                appendNumber(out, p.Month, static_cast<int>(n));
            else if (n == 3)
                out.append(settings.ShortMonthNames[static_cast<size_t>(p.Month - 1)]);
            else
                out.append(settings.LongMonthNames[static_cast<size_t>(p.Month - 1)]);
            afterHour = false;
        } else if (l == u'y') {
            if (n <= 2)
                appendNumber(out, p.Year % 100, 2);
            else
                appendNumber(out, p.Year, 4);
            afterHour = false;
        } else if (l == u'h') {
            int hour = p.Hour;
            if (halfDay) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            appendNumber(out, hour, n >= 2 ? 2 : 1);
            afterHour = true;
        } else if (l == u'n') {
            appendNumber(out, p.Minute, n >= 2 ? 2 : 1);
            afterHour = false;
        } else if (l == u's') {
            appendNumber(out, p.Second, n >= 2 ? 2 : 1);
            afterHour = false;
        } else {
            appendNumber(out, p.MSec, n >= 3 ? 3 : 1);
            afterHour = false;
        }
    }
    return out;
}

bool TryParseDateText(const QString& text, const TFormatSettings& settings, double& date)
{
    using namespace DateTimeText_impl;
    qsizetype pos = 0;
    int numbers[3] = {0, 0, 0};
    int lengths[3] = {0, 0, 0};
    int count = 0;
    skipBlanks(text, pos);
    if (!readNumber(text, pos, numbers[0], lengths[0]))
        return false;
    count = 1;
    while (count < 3) {
        skipBlanks(text, pos);
        if (pos >= text.size() || text.at(pos) != settings.DateSeparator)
            break;
        ++pos;
        skipBlanks(text, pos);
        if (!readNumber(text, pos, numbers[count], lengths[count]))
            break; // a trailing separator
        ++count;
    }
    skipBlanks(text, pos);
    if (pos != text.size())
        return false;

    const DateOrder order = dateOrderOf(settings.ShortDateFormat);
    int year = 0;
    int month = 0;
    int day = 0;
    int yearLength = 4;
    if (count == 1) {
        // Fields run together: six digits with a two-digit year, eight with four.
        if (lengths[0] != 6 && lengths[0] != 8)
            return false;
        const QString digits = text.trimmed();
        yearLength = lengths[0] == 8 ? 4 : 2;
        auto field = [&](qsizetype from, qsizetype length) { return digits.mid(from, length).toInt(); };
        switch (order) {
        case DateOrder::YMD:
            year = field(0, yearLength);
            month = field(yearLength, 2);
            day = field(yearLength + 2, 2);
            break;
        case DateOrder::MDY:
            month = field(0, 2);
            day = field(2, 2);
            year = field(4, yearLength);
            break;
        case DateOrder::DMY:
            day = field(0, 2);
            month = field(2, 2);
            year = field(4, yearLength);
            break;
        }
    } else if (count == 2) {
        year = QDate::currentDate().year();
        if (order == DateOrder::DMY) {
            day = numbers[0];
            month = numbers[1];
        } else {
            month = numbers[0];
            day = numbers[1];
        }
    } else {
        switch (order) {
        case DateOrder::YMD:
            year = numbers[0];
            yearLength = lengths[0];
            month = numbers[1];
            day = numbers[2];
            break;
        case DateOrder::MDY:
            month = numbers[0];
            day = numbers[1];
            year = numbers[2];
            yearLength = lengths[2];
            break;
        case DateOrder::DMY:
            day = numbers[0];
            month = numbers[1];
            year = numbers[2];
            yearLength = lengths[2];
            break;
        }
    }
    if (yearLength <= 2)
        year = ExpandTwoDigitYear(year);
    return TryEncodeDate(year, month, day, date);
}

bool TryParseTimeText(const QString& text, const TFormatSettings& settings, double& time)
{
    using namespace DateTimeText_impl;
    qsizetype pos = 0;
    int length = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    skipBlanks(text, pos);
    if (!readNumber(text, pos, hour, length))
        return false;
    bool haveMinute = false;
    if (pos < text.size() && text.at(pos) == settings.TimeSeparator) {
        ++pos;
        if (!readNumber(text, pos, minute, length))
            return false;
        haveMinute = true;
        if (pos < text.size() && text.at(pos) == settings.TimeSeparator) {
            ++pos;
            if (!readNumber(text, pos, second, length))
                return false;
            if (pos < text.size() && (text.at(pos) == u'.' || text.at(pos) == settings.DecimalSeparator)) {
                ++pos;
                if (!readNumber(text, pos, msec, length))
                    return false;
            }
        }
    }
    skipBlanks(text, pos);
    bool pm = false;
    const bool halfDay = pos < text.size() && readHalfDay(text, pos, settings, pm);
    skipBlanks(text, pos);
    if (pos != text.size() || (!haveMinute && !halfDay))
        return false;
    if (halfDay) {
        if (hour < 1 || hour > 12)
            return false;
        hour %= 12;
        if (pm)
            hour += 12;
    }
    return TryEncodeTime(hour, minute, second, msec, time);
}

int ExpandTwoDigitYear(int twoDigitYear)
{
    return ExpandTwoDigitYear(twoDigitYear, QDate::currentDate().year());
}

int ExpandTwoDigitYear(int twoDigitYear, int currentYear)
{
    const int century = currentYear / 100 * 100;
    if (twoDigitYear <= currentYear % 100 + 10)
        return century + twoDigitYear;
    return century - 100 + twoDigitYear;
}

void RaiseInvalidDate(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid date.").arg(text));
}

void RaiseInvalidTime(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid time.").arg(text));
}

void RaiseInvalidDateTime(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid date and time.").arg(text));
}
