/*
 * Exercises the conversions between calendar fields, floating-point day numbers and text. A day
 * number counts days from 30 December 1899 in its whole part and holds the time of day in its
 * fraction. The tests first fix that arithmetic and its limits, then rely on the encoders to build
 * the samples and expected values for the formatter and the two readers. Separators, names and
 * field order come from the format settings handed to each call. The current-time clock is
 * program-wide and can be replaced, so the test that installs one removes it again.
 */
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberParsing.h"
#include "tests/core/util/TextTest_fixture.h"

#include <QtCore/QDate>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

namespace DateTimeText_test {
namespace {

QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

double dateTime(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    double date = 0;
    double time = 0;
    EXPECT_TRUE(TryEncodeDate(y, mo, d, date));
    EXPECT_TRUE(TryEncodeTime(h, mi, s, ms, time));
    // Adding the two parts would be wrong before day 0: 29 December 1899 06:00 is day -1 and time
    // 0.25, which combine to -1.25 and not to -0.75.
    return CombineDateAndTime(date, time);
}

TEST(DateTimeText, DayNumbersCountFromTheEndOf1899)
{
    EXPECT_DOUBLE_EQ(dateTime(1899, 12, 30), 0);
    EXPECT_DOUBLE_EQ(dateTime(2020, 1, 1), 43831);
    EXPECT_DOUBLE_EQ(dateTime(1900, 1, 1), 2);
    EXPECT_DOUBLE_EQ(dateTime(2021, 6, 5, 12), 44352.5);
    EXPECT_DOUBLE_EQ(dateTime(1899, 12, 29, 6), -1.25) << "the time counts forwards before day 0";

    // dow runs from 1 for Sunday to 7 for Saturday. The fraction counts forwards even for negative
    // values, so -0.5 is noon of day 0, just as 0.5 would be. Times round to the millisecond:
    // 43831.99999999 is 0.86 ms short of midnight and stays at 23:59:59.999, while 43831.999999999
    // is 0.09 ms short and moves to the next day.
    const struct {
        double value;
        int y, mo, d, h, mi, s, ms, dow;
    } decoded[] = {
        {0, 1899, 12, 30, 0, 0, 0, 0, 7},
        {44352.5, 2021, 6, 5, 12, 0, 0, 0, 7},
        {-1.25, 1899, 12, 29, 6, 0, 0, 0, 6},
        {-0.5, 1899, 12, 30, 12, 0, 0, 0, 7},
        {43831.99999999, 2020, 1, 1, 23, 59, 59, 999, 4},
        {43831.999999999, 2020, 1, 2, 0, 0, 0, 0, 5}, // rounds to the next midnight
        {-693593, 1, 1, 1, 0, 0, 0, 0, 2},
        {2958465.5, 9999, 12, 31, 12, 0, 0, 0, 6},
    };
    for (const auto& c : decoded) {
        TDateTimeParts p;
        ASSERT_TRUE(TryDecodeDateTime(c.value, p)) << c.value;
        EXPECT_EQ(p.Year, c.y) << c.value;
        EXPECT_EQ(p.Month, c.mo) << c.value;
        EXPECT_EQ(p.Day, c.d) << c.value;
        EXPECT_EQ(p.Hour, c.h) << c.value;
        EXPECT_EQ(p.Minute, c.mi) << c.value;
        EXPECT_EQ(p.Second, c.s) << c.value;
        EXPECT_EQ(p.MSec, c.ms) << c.value;
        EXPECT_EQ(p.DayOfWeek, c.dow) << c.value;
    }
    TDateTimeParts p;
    // The first two values lie one day outside the years 1 to 9999; the others must be refused
    // before they are turned into an integer day, which they don't fit.
    for (const double bad : {-693594.0, 2958466.0, 1e300, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(TryDecodeDateTime(bad, p)) << bad;

    double value = 0;
    EXPECT_FALSE(TryEncodeDate(2021, 2, 29, value));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, value));
    EXPECT_FALSE(TryEncodeDate(10000, 1, 1, value));
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, value));
    EXPECT_FALSE(TryEncodeTime(0, 60, 0, 0, value));
    EXPECT_FALSE(TryEncodeTime(0, 0, 0, 1000, value));
    // The whole part is cut towards zero and the time comes out positive, the reverse of
    // CombineDateAndTime.
    EXPECT_DOUBLE_EQ(DatePartOf(-1.25), -1);
    EXPECT_DOUBLE_EQ(TimePartOf(-1.25), 0.25);

    const double now = CurrentDateTimeValue();
    double today = 0;
    const QDate d = QDate::currentDate();
    TryEncodeDate(d.year(), d.month(), d.day(), today);
    // The clock and the calendar date are read one after the other, so midnight may pass between
    // them; a day of slack on either side absorbs that.
    EXPECT_GE(now, today - 1);
    EXPECT_LT(now, today + 2);

    // An installed clock answers instead; removing it gives it back and the system clock again.
    const TCurrentDateTimeClock before = SetCurrentDateTimeClock([] { return 45000.25; });
    // An empty result means that no clock was installed before.
    EXPECT_FALSE(before);
    EXPECT_EQ(CurrentDateTimeValue(), 45000.25);
    // Without this the fixed time 45000.25 would stay in force for the tests that run later in the
    // same process.
    const TCurrentDateTimeClock installed = SetCurrentDateTimeClock({});
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed(), 45000.25);
    EXPECT_GE(CurrentDateTimeValue(), today - 1);
}

// A decoder walking values in turn decodes each as TryDecodeDateTime does: on one day, across
// midnight (also by rounding), back to an earlier day, before day 0 and past the valid range.
TEST(DateTimeText, DecoderGivesWhatEachValueDecodesTo)
{
    // One decoder serves the whole list, because the test is about what it may carry over from one
    // value to the next.
    TDateTimeDecoder decoder;
    // 44352.999999999 rounds into day 44353, the day of the value after it. The refused values
    // 1e300, NaN and 2958466.0 stand between valid ones to show that a failure doesn't spoil the
    // next decoding.
    for (const double value : {44352.1, 44352.75, 44352.999999999, 44353.0, 44353.5, 44352.25, -0.5, -1.25, -1.75,
                               1e300, 44353.5, std::nan(""), 2958465.5, 2958466.0, -693593.0, 44353.25}) {
        TDateTimeParts expected;
        TDateTimeParts parts;
        // No valid date has the year -1, so it reveals whether a failed call wrote to parts.
        parts.Year = -1;
        const bool ok = TryDecodeDateTime(value, expected);
        ASSERT_EQ(decoder.Decode(value, parts), ok) << value;
        if (!ok) {
            EXPECT_EQ(parts.Year, -1) << "nothing written for " << value;
            continue;
        }
        EXPECT_EQ(std::tie(parts.Year, parts.Month, parts.Day, parts.Hour, parts.Minute, parts.Second, parts.MSec,
                           parts.DayOfWeek),
                  std::tie(expected.Year, expected.Month, expected.Day, expected.Hour, expected.Minute,
                           expected.Second, expected.MSec, expected.DayOfWeek))
            << value;
    }
}

TEST(DateTimeText, EveryPatternLetter)
{
    const TFormatSettings en = EnglishFormatSettings();
    const double sample = dateTime(2021, 6, 5, 7, 8, 9, 10); // a Saturday
    const double afternoon = dateTime(2003, 11, 23, 15, 4, 5, 600);
    // The letter m means the month unless an hour field came before it: "mm/dd/yyyy" gives 06, but
    // "hh:mm" gives the minutes 08, even with quoted text in between. A marker such as am/pm turns
    // an hour that precedes it into the 12-hour form, so 15:04 becomes 3:04 and the hour can't be
    // written without looking ahead. Case doesn't matter for field letters, more than four d count
    // as four, and an unclosed quote reaches to the end of the pattern.
    const struct {
        const char16_t* pattern;
        double value;
        const char16_t* expected;
    } cases[] = {
        {u"d", sample, u"5"},
        {u"dd", sample, u"05"},
        {u"ddd", sample, u"Sat"},
        {u"dddd", sample, u"Saturday"},
        {u"DDDDDD", sample, u"Saturday"},
        {u"m", sample, u"6"},
        {u"mm", sample, u"06"},
        {u"mmm", sample, u"Jun"},
        {u"mmmm", sample, u"June"},
        {u"y", sample, u"21"},
        {u"yy", sample, u"21"},
        {u"yyy", sample, u"2021"},
        {u"yyyy", sample, u"2021"},
        {u"h", sample, u"7"},
        {u"hh", sample, u"07"},
        {u"n", sample, u"8"},
        {u"nn", sample, u"08"},
        {u"s", sample, u"9"},
        {u"ss", sample, u"09"},
        {u"z", sample, u"10"},
        {u"zzz", sample, u"010"},
        {u"h:m", sample, u"7:8"},
        {u"hh:mm", sample, u"07:08"},
        {u"hh 'h' mm", sample, u"07 h 08"},
        {u"mm/dd/yyyy", sample, u"06/05/2021"},
        {u"DD.MM.YYYY", sample, u"05.06.2021"},
        {u"#MM/DD/YYYY#", sample, u"#06/05/2021#"},
        {u"yyyy-mm-dd hh:nn:ss.zzz", sample, u"2021-06-05 07:08:09.010"},
        {u"'dd' \"mm\" dd", sample, u"dd mm 05"},
        {u"d 'of' mmmm", sample, u"5 of June"},
        {u"h:nn am/pm", afternoon, u"3:04 pm"},
        {u"h:nn AM/PM", sample, u"7:08 AM"},
        {u"hh a/p", afternoon, u"03 p"},
        {u"h:nn ampm", afternoon, u"3:04 PM"},
        {u"hh:nn", afternoon, u"15:04"},
        {u"x-q", sample, u"x-q"},
        {u"'unclosed", sample, u"unclosed"},
        {u"", sample, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTimeText(U(c.pattern), c.value, en), U(c.expected)) << U(c.pattern).toStdString();

    TFormatSettings other = en;
    other.DateSeparator = u'-';
    other.TimeSeparator = u'.';
    // In a pattern, "/" and ":" stand for the separators of the settings, whereas characters like
    // "-" and "." are copied as they are.
    EXPECT_EQ(FormatDateTimeText(U(u"dd/mm/yyyy hh:nn"), sample, other), U(u"05-06-2021 07.08"));
    const TFormatSettings de = GermanFormatSettings();
    EXPECT_EQ(FormatDateTimeText(U(u"dddd, d. mmmm yyyy"), sample, de), U(u"Samstag, 5. Juni 2021"));
    // In the 12-hour form hour 0 is written as 12.
    EXPECT_EQ(FormatDateTimeText(U(u"h:nn AM/PM"), dateTime(2021, 1, 1, 0, 30), en), U(u"12:30 AM"));
    // 1e10 is far beyond 2958465, the last day of 9999; the formatter reports that with an
    // exception and doesn't return an empty text.
    EXPECT_THROW(FormatDateTimeText(U(u"dd"), 1e10, en), EConvertError);
}

TEST(DateTimeText, DateReader)
{
    TFormatSettings dmy = EnglishFormatSettings();
    dmy.ShortDateFormat = U(u"dd.MM.yyyy");
    dmy.DateSeparator = u'.';
    TFormatSettings mdy = EnglishFormatSettings();
    mdy.ShortDateFormat = U(u"M/d/yyyy");
    TFormatSettings ymd = EnglishFormatSettings();
    ymd.ShortDateFormat = U(u"yyyy-MM-dd");
    ymd.DateSeparator = u'-';
    // The reader fills in the current year when the text has only two numbers.
    const int thisYear = QDate::currentDate().year();
    // ShortDateFormat supplies the order of the fields, not their width, so "5.6.2021" reads under
    // dd.MM.yyyy. Digits without separators are cut by that order: 05062021 into 05, 06 and 2021,
    // 050685 into 05, 06 and 85, and 20210605 into 2021, 06 and 05 for ymd. The whole text has to
    // be used up, which is why a following time or letter makes it fail.
    const struct {
        const char* name;
        const TFormatSettings* settings;
        const char16_t* text;
        bool ok;
        int y, m, d;
    } cases[] = {
        {"dmy", &dmy, u"05.06.2021", true, 2021, 6, 5},
        {"dmy short fields", &dmy, u"5.6.2021", true, 2021, 6, 5},
        {"dmy blanks", &dmy, u" 5 . 6 . 2021 ", true, 2021, 6, 5},
        {"dmy two-digit year", &dmy, u"5.6.85", true, 1985, 6, 5},
        {"dmy two numbers", &dmy, u"5.6", true, thisYear, 6, 5},
        {"dmy trailing separator", &dmy, u"5.6.", true, thisYear, 6, 5},
        {"dmy run together", &dmy, u"05062021", true, 2021, 6, 5},
        {"dmy run together short", &dmy, u"050685", true, 1985, 6, 5},
        {"dmy invalid day", &dmy, u"31.02.2020", false, 0, 0, 0},
        {"dmy wrong separator", &dmy, u"05/06/2021", false, 0, 0, 0},
        {"dmy trailing text", &dmy, u"05.06.2021x", false, 0, 0, 0},
        {"dmy time after", &dmy, u"05.06.2021 10:00", false, 0, 0, 0},
        {"dmy one number", &dmy, u"5", false, 0, 0, 0},
        {"dmy empty", &dmy, u"", false, 0, 0, 0},
        {"dmy sign", &dmy, u"-5.6.2021", false, 0, 0, 0},
        {"dmy huge", &dmy, u"5.6.12345678901", false, 0, 0, 0},
        {"mdy", &mdy, u"6/5/2021", true, 2021, 6, 5},
        {"mdy two numbers", &mdy, u"6/5", true, thisYear, 6, 5},
        {"ymd", &ymd, u"2021-06-05", true, 2021, 6, 5},
        {"ymd run together", &ymd, u"20210605", true, 2021, 6, 5},
    };
    for (const auto& c : cases) {
        double date = -1;
        EXPECT_EQ(TryParseDateText(U(c.text), *c.settings, date), c.ok) << c.name;
        if (c.ok) {
            double expected = 0;
            TryEncodeDate(c.y, c.m, c.d, expected);
            EXPECT_DOUBLE_EQ(date, expected) << c.name;
        }
    }
}

TEST(DateTimeText, TimeReader)
{
    const TFormatSettings en = EnglishFormatSettings();
    // A bare "7" isn't a time, but "12 PM" is, since the marker makes the hour clear. With a
    // marker, 12 am is hour 0, 12 PM is hour 12, and an hour of 13 is refused.
    const struct {
        const char16_t* text;
        bool ok;
        int h, m, s, ms;
    } cases[] = {
        {u"07:08", true, 7, 8, 0, 0},
        {u"7:08:09", true, 7, 8, 9, 0},
        {u"07:08:09.010", true, 7, 8, 9, 10},
        {u" 23:59 ", true, 23, 59, 0, 0},
        {u"3:04 PM", true, 15, 4, 0, 0},
        {u"12:30 am", true, 0, 30, 0, 0},
        {u"12 PM", true, 12, 0, 0, 0},
        {u"24:00", false, 0, 0, 0, 0},
        {u"13:00 PM", false, 0, 0, 0, 0},
        {u"7", false, 0, 0, 0, 0},
        {u"7:", false, 0, 0, 0, 0},
        {u"7:60", false, 0, 0, 0, 0},
        {u"a:b", false, 0, 0, 0, 0},
        {u"", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        double time = -1;
        EXPECT_EQ(TryParseTimeText(U(c.text), en, time), c.ok) << U(c.text).toStdString();
        if (c.ok) {
            double expected = 0;
            TryEncodeTime(c.h, c.m, c.s, c.ms, expected);
            EXPECT_DOUBLE_EQ(time, expected) << U(c.text).toStdString();
        }
    }
}

TEST(DateTimeText, TwoDigitYearsSlide)
{
    // The result lies between 89 years before the reference year and 10 years after it. For 2025
    // that is 1936 to 2035, so 35 goes forwards and 36 goes back. The window can cross a century:
    // 5 seen from 2101 is 2105, while 50 is 2050.
    EXPECT_EQ(ExpandTwoDigitYear(85, 2025), 1985);
    EXPECT_EQ(ExpandTwoDigitYear(10, 2025), 2010);
    EXPECT_EQ(ExpandTwoDigitYear(35, 2025), 2035);
    EXPECT_EQ(ExpandTwoDigitYear(36, 2025), 1936);
    EXPECT_EQ(ExpandTwoDigitYear(25, 2025), 2025);
    EXPECT_EQ(ExpandTwoDigitYear(0, 2025), 2000);
    EXPECT_EQ(ExpandTwoDigitYear(99, 2095), 2099);
    EXPECT_EQ(ExpandTwoDigitYear(5, 2101), 2105);
    EXPECT_EQ(ExpandTwoDigitYear(50, 2101), 2050);
    const int current = QDate::currentDate().year();
    // Without a second argument the current year is the reference, and its own last two digits
    // must lead back to it in any year.
    EXPECT_EQ(ExpandTwoDigitYear(current % 100), current);
}

} // namespace
} // namespace DateTimeText_test
