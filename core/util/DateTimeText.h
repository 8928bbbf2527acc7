#pragma once

#include <QtCore/QString>

#include <functional>

struct TFormatSettings;

// Date-time values and their texts under patterns: the formatter and parsers the date
// utilities (DateUtils.h) build on.
//
// A date-time value is a double: the whole part counts days from 30 December 1899 (day 0), the
// fraction is the time of day. For values before that day the fraction still counts forwards
// from midnight (-1.25 is 29 December 1899, 06:00). Years run from 1 to 9999.
//
// Pattern letters, without regard to case:
//   d dd       day without / with a leading zero;  ddd dddd  short / long day name
//   m mm       month (minutes right after an hour); mmm mmmm short / long month name
//   yy yyyy    year with two / four digits (one or two y: two digits, three or more: four)
//   h hh       hour;  n nn  minute;  s ss  second;  z zzz  millisecond without / with padding
//   am/pm a/p  the hour on a 12-hour clock and the marker as written; ampm the settings' texts
//   /  :       the date and the time separator of the settings
// Text in single or double quotes is copied without the quotes, and every other character is
// copied as it stands, so "#MM/DD/YYYY#" writes #06/05/2021#. Longer runs of a letter count as
// the longest form listed.

struct TDateTimeParts {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int MSec = 0;
    // 1 Sunday .. 7 Saturday.
    int DayOfWeek = 0;
};

// False for a value that is no date-time (not finite, before year 1 or after year 9999). The
// time is rounded to the millisecond.
bool TryDecodeDateTime(double value, TDateTimeParts& parts);
// TryDecodeDateTime for many values in turn, as a walk over time stamps in time order decodes
// them: the calendar of a day is worked out once for all values on that day.
class TDateTimeDecoder {
public:
    bool Decode(double value, TDateTimeParts& parts);

private:
    qint64 FDay = 0;
    bool FHasDay = false;
    bool FDayValid = false;
    TDateTimeParts FDate;
};
bool TryEncodeDate(int year, int month, int day, double& date);
bool TryEncodeTime(int hour, int minute, int second, int msec, double& time);
// A date and a time of day combined (the time counts forwards also before day 0).
double CombineDateAndTime(double date, double time);

// The whole days of a value, and the time of day in it.
double DatePartOf(double value);
double TimePartOf(double value);
// Now, as a date-time value in local time: the installed clock's, else the system clock's.
double CurrentDateTimeValue();
// Tests install a clock of their own before any thread asks (an empty one restores the system
// clock); returns the one installed before.
using TCurrentDateTimeClock = std::function<double()>;
TCurrentDateTimeClock SetCurrentDateTimeClock(TCurrentDateTimeClock Clock);

// The value written under the pattern; raises EConvertError for a value that is no date-time.
QString FormatDateTimeText(const QString& pattern, double value, const TFormatSettings& settings);

// The platform's date reader under the settings' short date format and date separator: two or
// three numbers separated by the date separator (blanks allowed around them), taken in the
// order of the first d, m or y of the short date format; with two numbers the year is the
// current one; a single number of six or eight digits is read as the three fields run
// together. A year of one or two digits goes through ExpandTwoDigitYear.
bool TryParseDateText(const QString& text, const TFormatSettings& settings, double& date);
// The platform's time reader: hour, time separator, minute, optionally separator and second,
// optionally "." and milliseconds, optionally the AM or PM text; blanks around.
bool TryParseTimeText(const QString& text, const TFormatSettings& settings, double& time);

// A two-digit year in a sliding century: years up to the current two-digit year + 10 belong to
// the current century, later ones to the previous one.
int ExpandTwoDigitYear(int twoDigitYear);
int ExpandTwoDigitYear(int twoDigitYear, int currentYear);

// The platform's conversion errors for dates and times (EConvertError of NumberParsing.h).
[[noreturn]] void RaiseInvalidDate(const QString& text);
[[noreturn]] void RaiseInvalidTime(const QString& text);
[[noreturn]] void RaiseInvalidDateTime(const QString& text);
