// STORED FORMAT: the range of a time axis. A change needs a round-trip test.
#include "graphics/charts/TK_KDTimeAxisRange.h"

#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"

#include <QtCore/QDate>

#include <optional>

namespace TK_KDTimeAxisRange_impl {
namespace {

// 1 January of the current year moved by the years; 0 when the date cannot be made.
double firstOfJanuary(int yearOffset)
{
    TDateTimeParts now;
    double date = 0.0;
    if (TryDecodeDateTime(CurrentDateTimeValue(), now) && TryEncodeDate(now.Year + yearOffset, 1, 1, date))
        return date;
    return 0.0;
}

constexpr qint64 kMSecsPerMinute = 60 * 1000;
constexpr qint64 kMSecsPerHour = 60 * kMSecsPerMinute;
constexpr qint64 kMSecsPerDay = 24 * kMSecsPerHour;
// An automatic range around a single instant.
constexpr double kSingleInstantMargin = 15.0;

// A date-time as calendar date and milliseconds of its day, so that calendar steps clip the day
// of month and time steps stay exact.
struct TCalendarStamp {
    QDate Date;
    qint64 MSecs = 0;
};

std::optional<TCalendarStamp> toStamp(double value)
{
    TDateTimeParts parts;
    if (!TryDecodeDateTime(value, parts))
        return std::nullopt;
    const QDate date(parts.Year, parts.Month, parts.Day);
    if (!date.isValid())
        return std::nullopt;
    const qint64 msecs = ((qint64(parts.Hour) * 60 + parts.Minute) * 60 + parts.Second) * 1000 + parts.MSec;
    return TCalendarStamp{date, msecs};
}

std::optional<double> fromStamp(const TCalendarStamp& stamp)
{
    double date = 0.0;
    double time = 0.0;
    const qint64 msecs = stamp.MSecs;
    if (!stamp.Date.isValid()
        || !TryEncodeDate(stamp.Date.year(), stamp.Date.month(), stamp.Date.day(), date)
        || !TryEncodeTime(int(msecs / kMSecsPerHour), int(msecs / kMSecsPerMinute % 60), int(msecs / 1000 % 60),
                          int(msecs % 1000), time))
        return std::nullopt;
    return CombineDateAndTime(date, time);
}

TCalendarStamp addMSecs(TCalendarStamp stamp, qint64 msecs)
{
    const qint64 total = stamp.MSecs + msecs;
    qint64 days = total / kMSecsPerDay;
    qint64 rest = total % kMSecsPerDay;
    if (rest < 0) {
        rest += kMSecsPerDay;
        --days;
    }
    return TCalendarStamp{stamp.Date.addDays(days), rest};
}

// Count units on (backwards for a negative count); none for a unit without meaning in a range.
std::optional<TCalendarStamp> stepUnits(const TCalendarStamp& stamp, TTimeRange unit, qint64 count)
{
    switch (unit) {
    case tiaxrt_minutes:
        return addMSecs(stamp, count * kMSecsPerMinute);
    case tiaxrt_hours:
        return addMSecs(stamp, count * kMSecsPerHour);
    case tiaxrt_days:
        return addMSecs(stamp, count * kMSecsPerDay);
    case tiaxrt_months:
        return TCalendarStamp{stamp.Date.addMonths(int(count)), stamp.MSecs};
    case tiaxrt_years:
        return TCalendarStamp{stamp.Date.addMonths(int(count * 12)), stamp.MSecs};
    case tiaxrt_halfyears:
        return TCalendarStamp{stamp.Date.addMonths(int(count * 6)), stamp.MSecs};
    default:
        return std::nullopt;
    }
}

// The beginning of the unit the stamp lies in.
TCalendarStamp cutToUnit(const TCalendarStamp& stamp, TTimeRange unit)
{
    const QDate date = stamp.Date;
    switch (unit) {
    case tiaxrt_minutes:
        return TCalendarStamp{date, stamp.MSecs - stamp.MSecs % kMSecsPerMinute};
    case tiaxrt_hours:
        return TCalendarStamp{date, stamp.MSecs - stamp.MSecs % kMSecsPerHour};
    case tiaxrt_days:
        return TCalendarStamp{date, 0};
    case tiaxrt_months:
        return TCalendarStamp{QDate(date.year(), date.month(), 1), 0};
    case tiaxrt_years:
        return TCalendarStamp{QDate(date.year(), 1, 1), 0};
    case tiaxrt_halfyears:
        return TCalendarStamp{QDate(date.year(), date.month() <= 6 ? 1 : 7, 1), 0};
    default:
        return stamp;
    }
}

// Count units after (Forward) or before From; with Round cut to the
// beginning of the unit, and for an end (Forward) one unit further.
std::optional<double> relativeTo(double from, TTimeRange unit, qint64 count, bool round, bool forward)
{
    const std::optional<TCalendarStamp> stamp = toStamp(from);
    if (!stamp)
        return std::nullopt;
    std::optional<TCalendarStamp> moved = stepUnits(*stamp, unit, forward ? count : -count);
    if (moved && round) {
        moved = cutToUnit(*moved, unit);
        if (forward)
            moved = stepUnits(*moved, unit, 1);
    }
    return moved ? fromStamp(*moved) : std::nullopt;
}

} // namespace
} // namespace TK_KDTimeAxisRange_impl

void TKClass_KDTimeAxisRange::InitProperties()
{
    using namespace TK_KDTimeAxisRange_impl;
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStartType))
        SetStartType(tiaxt_auto);
    if (InitProperty(ClassOf<TK_PropertyDateTime>(), PropStartAbsolute))
        SetStartAbsolute(firstOfJanuary(0));
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStartRelativeType))
        SetStartRelativeType(tiaxrt_months);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropStartRelative))
        SetStartRelative(3);
    InitProperty(ClassOf<TK_PropertyByte>(), PropStartRelativeRound);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropEndType))
        SetEndType(tiaxt_auto);
    if (InitProperty(ClassOf<TK_PropertyDateTime>(), PropEndAbsolute))
        SetEndAbsolute(firstOfJanuary(1));
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropEndRelativeType))
        SetEndRelativeType(tiaxrt_months);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropEndRelative))
        SetEndRelative(3);
    InitProperty(ClassOf<TK_PropertyByte>(), PropEndRelativeRound);
}

QString TKClass_KDTimeAxisRange::UserClassName() const
{
    return MessageText(3397);
}

bool TKClass_KDTimeAxisRange::FinalStartEnd(double& Start, double& End, double MinTimeStamp, double MaxTimeStamp) const
{
    using namespace TK_KDTimeAxisRange_impl;
    const TTisType startType = StartType();
    const TTisType endType = EndType();
    if (startType == tiaxt_relativ && endType == tiaxt_relativ)
        return false;

    double start = 0.0;
    double end = 0.0;
    switch (startType) {
    case tiaxt_auto:
        start = MinTimeStamp;
        break;
    case tiaxt_absolut:
        start = StartAbsolute();
        break;
    case tiaxt_now:
        start = CurrentDateTimeValue();
        break;
    case tiaxt_relativ:
        break;
    default:
        return false;
    }
    switch (endType) {
    case tiaxt_auto:
        end = MaxTimeStamp;
        break;
    case tiaxt_absolut:
        end = EndAbsolute();
        break;
    case tiaxt_now:
        end = CurrentDateTimeValue();
        break;
    case tiaxt_relativ:
        break;
    default:
        return false;
    }

    if (startType == tiaxt_relativ) {
        const std::optional<double> relative =
            relativeTo(end, StartRelativeType(), StartRelative(), StartRelativeRound(), false);
        if (!relative)
            return false;
        start = *relative;
    }
    if (endType == tiaxt_relativ) {
        const std::optional<double> relative = relativeTo(start, EndRelativeType(), EndRelative(), EndRelativeRound(), true);
        if (!relative)
            return false;
        end = *relative;
    }
    if (startType == tiaxt_auto && endType == tiaxt_auto && end == start) {
        start -= kSingleInstantMargin;
        end += kSingleInstantMargin;
    }
    Start = start;
    End = end;
    return end > start;
}

double TKClass_KDTimeAxisRange::GetOutHorScale(double MinTimeStamp, double MaxTimeStamp) const
{
    double start = 0.0;
    double end = 0.0;
    FinalStartEnd(start, end, MinTimeStamp, MaxTimeStamp);
    return end - start;
}

bool TKClass_KDTimeAxisRange::CanCalulate(double MinTimeStamp, double MaxTimeStamp) const
{
    double start = 0.0;
    double end = 0.0;
    return FinalStartEnd(start, end, MinTimeStamp, MaxTimeStamp);
}
