#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>

#include <QtCore/QtGlobal>

// Date and time utilities: conversions between date-time values (DateTimeText.h) and the
// texts in which the system stores, shows and exchanges them.
// - Storage form: "dd.mm.yyyy", optionally a blank and "hh:nn", "hh:nn:ss" or "hh:nn:ss:zzz",
//   at fixed character positions whatever the locale.
// - Configured form: the user's order of day, month and year (DateSettings.h) with "/" as
//   neutral separator, which display texts replace by the locale's date separator.
// - Patterns of reports, queries and exports ("YYYYMMDD", "NUMERIC" ...).
// Fields are written with fixed widths and leading zeros (day, month, hour, minute, second
// two digits, year four, milliseconds three). A date value of 0 stands for no date in several
// routines. No routine changes the process-wide settings: temporary patterns and separators go
// to the formatter and parser in a local copy of the format settings.

// ---- Configured form ----
// The date in the configured order with "/" between the fields; an undecodable value gives
// blanks of the fields' widths.
QString DateToConfiguredText(double date);
QString DateToLocalText(double date);
QString DMYToConfiguredText(const QString& dmyText);
QString LocalizeDMYDate(const QString& dmyText);
// The date as DateToLocalText, " ", hh:nn and, with the flag, ":ss"; the text is read by
// StrDMYToDateTime (which raises EConvertError for an invalid date-time).
QString DMYHMToLocalText(const QString& dmyTimeText, bool withSeconds);
// The fields at fixed positions in the configured order (day and month two characters, the
// year four, each followed by one separator character); 0 when a field is no number or the
// date is not valid.
double StrToDateByOrder(const QString& text);
QString NormalizeDateTextByOrder(const QString& text);
// As NormalizeDateTextByOrder, but the empty text when the result is no date other than 0.
QString NormalizeDateText(const QString& text);
// Characters 1-10 normalised by order; for a valid date followed by " " and characters 12-16
// as they stand; else the empty text.
QString NormalizeDateTimeText(const QString& text);
// Locale date separators replaced by ".", then read in the configured order (separator ".");
// the storage form of the date, or the input when it does not read.
QString LocalDateToDMY(const QString& text);

// ---- Storage form ----
QString DateToStrDMY(double date);
QString DateToStrDMYDecoded(double dateTime);
// Day from characters 1-2, month 4-5, year 7-10; 0 when a field is no number or the date is
// not valid. Never raises.
double StrDMYToDate(const QString& text);
QString DateTimeToStrDMYHMS(double dateTime);
// The empty text for the value 0.
QString DateTimeToStrDMYHM(double dateTime);
QString DateTimeToStrISO(double dateTime);
QString TimeToStrHMSZ(double dateTime);
QString TimeOfDayToStrHMSZ(double dateTime);
// dd.mm.yyyy[ hh:nn[:ss[:zzz]]]: 0 for the empty text; fields at fixed positions, an empty or
// non-numeric field counting as 0; raises EConvertError when they form no valid date-time.
double StrDMYToDateTime(const QString& text);
// hh:nn[:ss[:zzz]]: 0 for the empty text; an empty or non-numeric field counts as 0; raises
// EConvertError for values out of range.
double StrHMSToTime(const QString& text);
// True for the empty text; else whether the date reader accepts it as day, month, year with
// the separator ".".
bool IsDMYDateText(const QString& text);
// True for the empty text; else hour (1-2) and minute (4-5) must be integers, second (7-8)
// and millisecond (10-12) may be empty, and the four must form a valid time.
bool IsHMSTimeText(const QString& text);
// True for the empty text; else characters 1-10 pass IsDMYDateText and the rest from
// character 12 passes IsHMSTimeText.
bool IsDMYDateTimeText(const QString& text);
// ddmmyy as dd.mm.yyyy: "." after the second and fourth character; a numeric two-digit year
// gets its century from ExpandTwoDigitYear (010285 gives 01.02.1985, 010210 01.02.2010); a
// non-numeric year leaves dd.mm.yy.
QString ExpandShortDate(const QString& text);
// Whole seconds between midnight of the date and now, never below 0.
quint64 SecondsSinceDateText(const QString& dmyText);

// ---- Query and exchange forms ----
// FormatDMYDate of the date with "YYYYMMDD"; with the flag in single quotes.
QString DateToYYYYMMDD(double date, bool quoted);
// yyyymmdd of a storage date text, " " and the time text (" 00:00" for an empty one).
QString DMYToYMDText(const QString& dmyText, const QString& timeText);
// yyyymmdd, optionally in single quotes; 0 when a field is no number or the date is not valid.
double StrYMDToDate(const QString& text);

// ---- Patterns ----
// A storage date text written under a pattern:
// - the empty text for an empty date text, a pattern of fewer than 2 characters, or a date
//   text that is no valid date;
// - "NUMERIC" (without regard to case): the day number as a general number in the locale form;
// - a pattern in single quotes: its inside (doubled quotes made single), the result quoted
//   again;
// - the separator for "/" is the first character of the pattern after a leading "#" that is
//   not D, M or Y ("." when there is none); ":" writes ":".
QString FormatDMYDate(const QString& dmyText, const QString& pattern);
// For an empty pattern FormatDMYDate with DateOrderFormat and the locale's date separator;
// else FormatDMYDate.
QString FormatDMYDateDefault(const QString& dmyText, const QString& pattern);
// The input for an empty pattern; else StrDMYToDateTime of the text written under the pattern.
QString FormatDMYDateTime(const QString& dmyTimeText, const QString& pattern);
// The input for an empty pattern; else the text read as a time under the locale's settings and
// written under the pattern; raises EConvertError when it does not read.
QString ReformatTimeText(const QString& timeText, const QString& pattern);
// The date read with the pattern as short date format and the separator; raises EConvertError.
double StrToDateWithPattern(const QString& text, const QString& pattern, QChar separator);
QString ParseDateToDMY(const QString& text, const QString& pattern, QChar separator);
// The input for an empty pattern or when it does not read; else ParseDateToDMY with
// DateSeparatorOfPattern.
QString ReformatDateText(const QString& text, const QString& pattern);
// "/" when the pattern holds "/", else "-" when it holds "-", else ".".
QChar DateSeparatorOfPattern(const QString& pattern);

// ---- Calendar ----
// Easter Sunday of the Gregorian calendar (anonymous Gregorian algorithm).
double EasterSunday(quint16 year);
// For a year that begins with the start month (1 to 12): the calendar year in which the year
// of the date began and the number of the date's month within it.
void MonthOfWaterYear(int startMonth, double date, int& year, int& month);
