#pragma once

#include <QtCore/QString>

// The date and time texts of the database layer: plain functions without state that turn
// date-times into the texts dialogs, reports, time axes and the measurement editor show and
// read. Date-times are day numbers from 30 December 1899 with the time as fraction; a value
// above 693594 counts days from 1 January of year 1 and is first reduced by 693594 where a
// function says so. Dates in the configured form use the program's date order and the locale's
// date separator (DateSettings.h, DateUtils.h).

// Days between 1 January of year 1 and 30 December 1899.
inline constexpr double KDO_DateDelta = 693594;

// A time step: the functions here use the first five fields.
struct TTMO_TimeRecord {
    quint16 Year = 0;
    quint16 Month = 0;
    quint16 Day = 0;
    quint16 Hour = 0;
    quint16 Minute = 0;
    double StartDate = 0;
    QString StartTime;
};

// The date in the configured order, zero-padded, a missing part as blanks, with the configured
// date separator (values above 693594 reduced first).
QString KDO_DateToText(double Value);
// A "dd.mm.yyyy" text in the configured order with the configured separator.
QString KDO_NormalizeDateText(const QString& Text);
// Hours and minutes, two digits each, joined by ":" (values above 693594 reduced first).
QString KDO_TimeToText(double Value);
// KDO_DateToText, a blank and KDO_TimeToText.
QString KDO_DateTimeToText(double Value);

// True when the text has five characters, ":" as the third, hours 0 to 23 in the first two and
// minutes 0 to 59 in the last two (each read as an integer by the platform's rules; a text
// that does not read gives false).
bool KDO_IsTimeText(const QString& Text);
// The date-time plus the hours and minutes of a valid time text; otherwise (an empty text
// too) the date-time unchanged.
double KDO_AddTimeText(const QString& Text, double Value);
// With a blank: the part before the last blank read as a date in the configured order (0 when
// invalid), plus the time of the part after it (at most 20 characters) by KDO_AddTimeText.
// Without a blank the date alone.
double KDO_TextToDateTime(const QString& Text);
// Year (four digits, or its last two with TwoDigitYear), month and day, two digits each,
// without separators; WithTime adds hours and minutes (values above 693594 reduced first).
QString KDO_DateTimeText(bool TwoDigitYear, bool WithTime, double Value);
// Characters 7 to 10, 4 to 5 and 1 to 2 of a "dd.mm.yyyy" text: yyyymmdd.
QString KDO_DateTextToYMD(const QString& Text);
// The same date-time without seconds and milliseconds.
double KDO_TruncToMinutes(double Value);
// The absolute difference in seconds, rounded to the nearest second (half to even).
qint64 KDO_SecondsBetween(double Value1, double Value2);
// KDO_SecondsToText of KDO_SecondsBetween.
QString KDO_DurationText(double Value1, double Value2);
// For days, hours, minutes and seconds, each only when above 0: a blank, the number and its
// unit (messages 5426 "d", 5425 "h", 5424 "min", 5423 "sec"); empty for 0.
QString KDO_SecondsToText(qint64 Seconds);

// Adds a time step to a date-time and a time text "hh:mm"; nothing when the date-time is 0 or
// less:
// 1. hours and minutes of the text: the integers before and after its first ":" (0 and 0
//    without ":"; a part that is no integer raises EConvertError);
// 2. minutes and hours of the step are added; whole hours of the minutes carry into the hours
//    and whole days of the hours into the date-time;
// 3. the step's days are added;
// 4. with years or months in the step the date becomes that year and month (months above 12
//    carry into years) on the same day, clamped to the month's last day; the time of day of the
//    date-time is dropped;
// 5. a non-empty time text is rewritten as the new "hh:mm".
void KDO_ApplyTimeText(double& Value, QString& TimeText, const TTMO_TimeRecord& Step);
