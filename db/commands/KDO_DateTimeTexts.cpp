#include "db/commands/KDO_DateTimeTexts.h"

#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/NumberParsing.h"

#include <QtCore/QDate>

#include <algorithm>
#include <cmath>
#include <limits>

namespace KDO_DateTimeTexts_impl {
namespace {

constexpr quint16 kMsgSeconds = 5423;
constexpr quint16 kMsgMinutes = 5424;
constexpr quint16 kMsgHours = 5425;
constexpr quint16 kMsgDays = 5426;

double reduced(double value)
{
    return value > KDO_DateDelta ? value - KDO_DateDelta : value;
}

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

void appendPart(QString& out, qint64 count, quint16 unitMessage)
{
    if (count > 0)
        out += u' ' + QString::number(count) + MessageText(unitMessage);
}

} // namespace
} // namespace KDO_DateTimeTexts_impl

QString KDO_DateToText(double Value)
{
    return DateToLocalText(KDO_DateTimeTexts_impl::reduced(Value));
}

QString KDO_NormalizeDateText(const QString& Text)
{
    return LocalizeDMYDate(Text);
}

QString KDO_TimeToText(double Value)
{
    using KDO_DateTimeTexts_impl::twoDigits;
    TDateTimeParts parts;
    if (!TryDecodeDateTime(KDO_DateTimeTexts_impl::reduced(Value), parts))
        return QStringLiteral("  :  ");
    return twoDigits(parts.Hour) + u':' + twoDigits(parts.Minute);
}

QString KDO_DateTimeToText(double Value)
{
    return KDO_DateToText(Value) + u' ' + KDO_TimeToText(Value);
}

bool KDO_IsTimeText(const QString& Text)
{
    if (Text.size() != 5 || Text.at(2) != u':')
        return false;
    qint32 hours = 0;
    qint32 minutes = 0;
    if (!TryTextToInt32(Text.left(2), hours) || !TryTextToInt32(Text.mid(3, 2), minutes))
        return false;
    return hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59;
}

double KDO_AddTimeText(const QString& Text, double Value)
{
    if (!KDO_IsTimeText(Text))
        return Value;
    const qint32 hours = TextToInt32(Text.left(2));
    const qint32 minutes = TextToInt32(Text.mid(3, 2));
    return Value + (hours * 60.0 + minutes) / 1440.0;
}

double KDO_TextToDateTime(const QString& Text)
{
    const qsizetype blank = Text.lastIndexOf(u' ');
    if (blank < 0)
        return StrToDateByOrder(Text);
    const double date = StrToDateByOrder(Text.left(blank));
    return KDO_AddTimeText(Text.mid(blank + 1, 20), date);
}

QString KDO_DateTimeText(bool TwoDigitYear, bool WithTime, double Value)
{
    using KDO_DateTimeTexts_impl::twoDigits;
    TDateTimeParts parts;
    if (!TryDecodeDateTime(KDO_DateTimeTexts_impl::reduced(Value), parts))
        return QString();
    QString year = QString::number(parts.Year).rightJustified(4, u'0');
    if (TwoDigitYear)
        year = year.mid(2, 2);
    QString out = year + twoDigits(parts.Month) + twoDigits(parts.Day);
    if (WithTime)
        out += twoDigits(parts.Hour) + twoDigits(parts.Minute);
    return out;
}

QString KDO_DateTextToYMD(const QString& Text)
{
    return Text.mid(6, 4) + Text.mid(3, 2) + Text.mid(0, 2);
}

double KDO_TruncToMinutes(double Value)
{
    TDateTimeParts parts;
    double date = 0;
    double time = 0;
    if (!TryDecodeDateTime(Value, parts) || !TryEncodeDate(parts.Year, parts.Month, parts.Day, date) ||
        !TryEncodeTime(parts.Hour, parts.Minute, 0, 0, time))
        return Value;
    return CombineDateAndTime(date, time);
}

qint64 KDO_SecondsBetween(double Value1, double Value2)
{
    const double seconds = std::rint(std::fabs(Value1 - Value2) * 86400.0);  // half to even
    if (!(seconds < 9.0e18))
        return seconds > 0 ? std::numeric_limits<qint64>::max() : 0;  // not finite or huge
    return static_cast<qint64>(seconds);
}

QString KDO_DurationText(double Value1, double Value2)
{
    return KDO_SecondsToText(KDO_SecondsBetween(Value1, Value2));
}

QString KDO_SecondsToText(qint64 Seconds)
{
    using namespace KDO_DateTimeTexts_impl;
    QString out;
    appendPart(out, Seconds / 86400, kMsgDays);
    appendPart(out, Seconds % 86400 / 3600, kMsgHours);
    appendPart(out, Seconds % 3600 / 60, kMsgMinutes);
    appendPart(out, Seconds % 60, kMsgSeconds);
    return out;
}

void KDO_ApplyTimeText(double& Value, QString& TimeText, const TTMO_TimeRecord& Step)
{
    using namespace KDO_DateTimeTexts_impl;
    if (!(Value > 0))
        return;
    // 1. The time of the text.
    qint64 hours = 0;
    qint64 minutes = 0;
    const qsizetype colon = TimeText.indexOf(u':');
    if (colon >= 0) {
        hours = TextToInt32(TimeText.left(colon));
        minutes = TextToInt32(TimeText.mid(colon + 1));
    }
    // 2. The step's time; whole hours and days carry.
    minutes += Step.Minute;
    hours += Step.Hour + floorDiv(minutes, 60);
    minutes -= floorDiv(minutes, 60) * 60;
    const qint64 days = floorDiv(hours, 24);
    hours -= days * 24;
    double result = Value + static_cast<double>(days);
    // 3. The step's days.
    result += Step.Day;
    // 4. Years and months, clamped to the month's last day.
    if (Step.Year > 0 || Step.Month > 0) {
        TDateTimeParts parts;
        if (!TryDecodeDateTime(result, parts))
            RaiseInvalidDate(QString::number(result));
        const int monthIndex = parts.Month - 1 + Step.Month;
        const int year = parts.Year + Step.Year + monthIndex / 12;
        const int month = monthIndex % 12 + 1;
        const int day = std::min(parts.Day, QDate(year, month, 1).daysInMonth());
        double date = 0;
        if (!TryEncodeDate(year, month, day, date))
            RaiseInvalidDate(QString::number(year) + u'-' + QString::number(month) + u'-' + QString::number(day));
        result = date;
    }
    Value = result;
    // 5. The new time text.
    if (!TimeText.isEmpty())
        TimeText = twoDigits(static_cast<int>(hours)) + u':' + twoDigits(static_cast<int>(minutes));
}
