/*
 * Covers the date routines built around the storage form DD.MM.YYYY: writing and reading it,
 * converting it to and from the configured and local forms, formatting it by pattern, and a few
 * calendar calculations. Values pass between the routines as day numbers, with the time in the
 * fraction. Unreadable input is handled in different ways, with 0, an empty text, the unchanged
 * input or an EConvertError, and the tests fix which one belongs to which routine. Configured
 * forms depend on the program-wide date and format settings, so the tests run on the fixture that
 * restores both.
 */
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/NumberParsing.h"
#include "tests/core/util/DateTest_fixture.h"

#include <QtCore/QDate>

#include <gtest/gtest.h>

#include <cmath>

namespace DateUtils_test {
namespace {

QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

double date(int y, int m, int d)
{
    double value = 0;
    // The ASSERT macros need a function returning void, so a bad date is recorded as a failure
    // here and the helper still returns a value.
    EXPECT_TRUE(TryEncodeDate(y, m, d, value)) << y << "-" << m << "-" << d;
    return value;
}

double dateTime(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    double time = 0;
    EXPECT_TRUE(TryEncodeTime(h, mi, s, ms, time));
    return CombineDateAndTime(date(y, mo, d), time);
}

using DateUtils = DateSettingsFixture;

TEST_F(DateUtils, StorageFormWriters)
{
    const double sample = dateTime(2021, 6, 5, 7, 8, 9, 10);
    EXPECT_EQ(DateToStrDMY(sample), U(u"05.06.2021"));
    EXPECT_EQ(DateToStrDMYDecoded(sample), U(u"05.06.2021"));
    // DateToStrDMY treats 0 as an ordinary date, namely day 0, whereas DateTimeToStrDMYHM takes it
    // as "no value" and returns an empty text.
    EXPECT_EQ(DateToStrDMY(0), U(u"30.12.1899"));
    EXPECT_EQ(DateToStrDMY(date(1, 1, 1)), U(u"01.01.0001"));
    // Blanks take the place of the digits, so the text keeps the ten-character shape of a date.
    EXPECT_EQ(DateToStrDMY(1e10), U(u"  .  .    ")) << "an undecodable value";
    EXPECT_EQ(DateToStrDMY(std::nan("")), U(u"  .  .    "));
    // In this form a colon, not a dot, precedes the milliseconds.
    EXPECT_EQ(DateTimeToStrDMYHMS(sample), U(u"05.06.2021 07:08:09:010"));
    EXPECT_EQ(DateTimeToStrDMYHM(sample), U(u"05.06.2021 07:08"));
    EXPECT_EQ(DateTimeToStrDMYHM(0), QString());
    EXPECT_EQ(DateTimeToStrISO(sample), U(u"2021-06-05 07:08:09:010"));
    EXPECT_EQ(TimeToStrHMSZ(sample), U(u"07:08:09:010"));
    EXPECT_EQ(TimeOfDayToStrHMSZ(sample), U(u"07:08:09:010"));
    EXPECT_EQ(TimeToStrHMSZ(0.75), U(u"18:00:00:000"));
    EXPECT_EQ(DateTimeToStrDMYHMS(1e10), U(u"  .  .    ") + u' ' + U(u"  :  :  :   "));
}

TEST_F(DateUtils, StorageFormReaders)
{
    // The fields are taken from fixed positions: characters 1-2, 4-5 and 7-10. A leading blank is
    // accepted and a time after the date is ignored, but "5.6.2021" shifts the fields and fails.
    // Failure gives 0, the same number as 30.12.1899, so a caller can't tell the two apart by the
    // result.
    const struct {
        const char16_t* text;
        double expected;
    } dates[] = {
        {u"05.06.2021", date(2021, 6, 5)},
        {u"31.02.2020", 0},
        {u"29.02.2020", date(2020, 2, 29)},
        {u" 5.06.2021", date(2021, 6, 5)},
        {u"05.06.2021 10:00", date(2021, 6, 5)},
        {u"5.6.2021", 0},
        {u"05.06.21", date(21, 6, 5)}, // fixed positions: the year 21
        {u"xx.06.2021", 0},
        {u"", 0},
        {u"00.00.0000", 0},
    };
    for (const auto& c : dates)
        EXPECT_DOUBLE_EQ(StrDMYToDate(U(c.text)), c.expected) << U(c.text).toStdString();

    EXPECT_DOUBLE_EQ(StrDMYToDateTime(U(u"05.06.2021 07:08:09:010")), dateTime(2021, 6, 5, 7, 8, 9, 10));
    EXPECT_DOUBLE_EQ(StrDMYToDateTime(U(u"05.06.2021")), date(2021, 6, 5));
    EXPECT_DOUBLE_EQ(StrDMYToDateTime(U(u"05.06.2021 07:08")), dateTime(2021, 6, 5, 7, 8));
    EXPECT_DOUBLE_EQ(StrDMYToDateTime(U(u"05.06.2021 07:xx:09")), dateTime(2021, 6, 5, 7, 0, 9))
        << "a non-numeric field counts as 0";
    EXPECT_DOUBLE_EQ(StrDMYToDateTime(QString()), 0);
    // Here an invalid text throws, although StrDMYToDate answers 0 for the same "31.02.2020"; only
    // the empty text gives 0.
    for (const char16_t* bad : {u"31.02.2020", u"05.06.2021 25:00", u"abc", u"05.06.2021 07:60"})
        EXPECT_THROW(StrDMYToDateTime(U(bad)), EConvertError) << U(bad).toStdString();

    // 30 December 1899 is day 0, so the expected value is the bare fraction of the day.
    EXPECT_DOUBLE_EQ(StrHMSToTime(U(u"07:08:09:010")), dateTime(1899, 12, 30, 7, 8, 9, 10));
    EXPECT_DOUBLE_EQ(StrHMSToTime(U(u"18:00")), 0.75);
    EXPECT_DOUBLE_EQ(StrHMSToTime(QString()), 0);
    EXPECT_DOUBLE_EQ(StrHMSToTime(U(u"xx:30")), dateTime(1899, 12, 30, 0, 30));
    EXPECT_THROW(StrHMSToTime(U(u"24:00")), EConvertError);
    // The fourth digit is cut off, so "1000" is read as 100 ms and doesn't fail as out of range.
    EXPECT_DOUBLE_EQ(StrHMSToTime(U(u"12:00:00:1000")), dateTime(1899, 12, 30, 12, 0, 0, 100))
        << "characters 10-12 only";
    EXPECT_THROW(StrHMSToTime(U(u"12:61")), EConvertError);

    // Empty text passes all three checks. The date check is not the same as StrDMYToDate: it
    // accepts "5.6.2021", which that reader turns into 0, and it refuses a date followed by a
    // time, which that reader accepts.
    const struct {
        const char16_t* text;
        bool date, time, dateTime;
    } checks[] = {
        {u"", true, true, true},
        {u"05.06.2021", true, true, true}, // fixed positions: 05, 06, 20 and 1 form a time
        {u"5.6.2021", true, false, true},
        {u"05.06.2021 07:08", false, false, true},
        {u"05.06.2021 07:08:09:010", false, false, true},
        {u"05.06.2021 25:00", false, false, false},
        {u"31.02.2020", false, false, false},
        {u"07:08", false, true, false},
        {u"07:08:09", false, true, false},
        {u"07:08:09:999", false, true, false},
        {u"07:60", false, false, false},
        {u"07:08:x", false, false, false},
        {u"7:08", false, false, false},
    };
    for (const auto& c : checks) {
        EXPECT_EQ(IsDMYDateText(U(c.text)), c.date) << U(c.text).toStdString();
        EXPECT_EQ(IsHMSTimeText(U(c.text)), c.time) << U(c.text).toStdString();
        EXPECT_EQ(IsDMYDateTimeText(U(c.text)), c.dateTime) << U(c.text).toStdString();
    }
}

TEST_F(DateUtils, ExpandShortDateUsesASlidingCentury)
{
    EXPECT_EQ(ExpandShortDate(U(u"010285")), U(u"01.02.1985"));
    EXPECT_EQ(ExpandShortDate(U(u"010210")), U(u"01.02.2010"));
    EXPECT_EQ(ExpandShortDate(U(u"010125")), U(u"01.01.2025")) << "no longer 1925";
    const int current = QDate::currentDate().year();
    // The two values straddle the edge of the century window: in 2025 they are 35 and 36, which
    // must expand to 2035 and 1936.
    const int ahead = (current % 100 + 10) % 100;
    const int behind = (current % 100 + 11) % 100;
    // Padding to two digits keeps the text at six characters; a plain 5 would leave a one-digit
    // year.
    const QString aheadText = QStringLiteral("0101%1").arg(ahead, 2, 10, QChar(u'0'));
    const QString behindText = QStringLiteral("0101%1").arg(behind, 2, 10, QChar(u'0'));
    EXPECT_EQ(ExpandShortDate(aheadText).right(4).toInt(), ExpandTwoDigitYear(ahead));
    // The sums below assume that both years share the century of the current one. In 2095, ahead
    // is 05 and means 2105, but the sum would give 2005.
    if (current % 100 + 11 < 100) {
        EXPECT_EQ(ExpandShortDate(aheadText).right(4).toInt(), current / 100 * 100 + ahead);
        EXPECT_EQ(ExpandShortDate(behindText).right(4).toInt(), current / 100 * 100 - 100 + behind);
    }
    // The text is cut after two and four characters and the rest is taken as the year. Only a rest
    // of two digits is expanded; letters, four digits or nothing at all are passed on unchanged,
    // which is why the empty text gives the two dots alone.
    EXPECT_EQ(ExpandShortDate(U(u"0102xy")), U(u"01.02.xy"));
    EXPECT_EQ(ExpandShortDate(U(u"01022020")), U(u"01.02.2020"));
    EXPECT_EQ(ExpandShortDate(U(u"0102")), U(u"01.02."));
    EXPECT_EQ(ExpandShortDate(QString()), U(u".."));
}

TEST_F(DateUtils, ConfiguredForm)
{
    const double sample = date(2020, 3, 15);
    // The initial order: day, month, year.
    EXPECT_EQ(DateToConfiguredText(sample), U(u"15/03/2020"));
    // The blanks follow the configured layout, including its slashes.
    EXPECT_EQ(DateToConfiguredText(1e10), U(u"  /  /    "));
    EXPECT_DOUBLE_EQ(StrToDateByOrder(U(u"15/03/2020")), sample);
    EXPECT_DOUBLE_EQ(StrToDateByOrder(U(u"15.03.2020")), sample) << "any separator character";

    ConfigureShortDateFormat(U(u"yyyy-MM-dd"), u'-');
    // The configured text keeps the slashes of DateOrderFormat whatever the date separator is; the
    // local text on the next line takes both layout and separator from the installed format
    // settings.
    EXPECT_EQ(DateToConfiguredText(sample), U(u"2020/03/15"));
    EXPECT_EQ(DateToLocalText(sample), U(u"2020-03-15"));
    EXPECT_DOUBLE_EQ(StrToDateByOrder(U(u"2020/03/15")), sample);
    EXPECT_DOUBLE_EQ(StrToDateByOrder(U(u"2020/02/30")), 0);
    // Fields are read by position, so a two-digit year in front shifts the month and the day and
    // the text doesn't read.
    EXPECT_DOUBLE_EQ(StrToDateByOrder(U(u"20/03/15")), 0);
    EXPECT_EQ(DMYToConfiguredText(U(u"15.03.2020")), U(u"2020/03/15"));
    EXPECT_EQ(LocalizeDMYDate(U(u"15.03.2020")), U(u"2020-03-15"));
    EXPECT_EQ(NormalizeDateTextByOrder(U(u"2020/03/15")), U(u"15.03.2020"));
    EXPECT_EQ(NormalizeDateText(U(u"2020/03/15")), U(u"15.03.2020"));
    EXPECT_EQ(NormalizeDateText(U(u"2020/02/30")), QString());
    // StrToDateByOrder answers 0 for 30 February, and here that 0 is written out as a date.
    // NormalizeDateText returns an empty text for the same input.
    EXPECT_EQ(NormalizeDateTextByOrder(U(u"2020/02/30")), U(u"30.12.1899")) << "day 0";
    EXPECT_EQ(NormalizeDateTimeText(U(u"2020/03/15 07:08")), U(u"15.03.2020 07:08"));
    // The blank between date and time stays even when no time follows.
    EXPECT_EQ(NormalizeDateTimeText(U(u"2020/03/15")), U(u"15.03.2020 "));
    EXPECT_EQ(NormalizeDateTimeText(U(u"2020/13/15 07:08")), QString());
    EXPECT_EQ(LocalDateToDMY(U(u"2020-03-15")), U(u"15.03.2020"));
    // Unlike the readers by fixed position, this one accepts fields of one digit and pads them in
    // the result.
    EXPECT_EQ(LocalDateToDMY(U(u"2020-3-5")), U(u"05.03.2020"));
    EXPECT_EQ(LocalDateToDMY(U(u"2020-13-05")), U(u"2020-13-05")) << "the input when it does not read";
    // The flag decides whether the seconds are kept.
    EXPECT_EQ(DMYHMToLocalText(U(u"15.03.2020 07:08:09"), false), U(u"2020-03-15 07:08"));
    EXPECT_EQ(DMYHMToLocalText(U(u"15.03.2020 07:08:09"), true), U(u"2020-03-15 07:08:09"));
    EXPECT_THROW(DMYHMToLocalText(U(u"15.13.2020"), true), EConvertError);

    ConfigureShortDateFormat(U(u"M/d/yyyy"), u'/');
    EXPECT_EQ(DateToConfiguredText(sample), U(u"03/15/2020"));
    EXPECT_DOUBLE_EQ(StrToDateByOrder(U(u"03/15/2020")), sample);
    EXPECT_EQ(LocalDateToDMY(U(u"3/15/2020")), U(u"15.03.2020"));

    ConfigureShortDateFormat(U(u"dd.MM.yyyy"), u'.');
    EXPECT_EQ(DateToLocalText(sample), U(u"15.03.2020"));
    EXPECT_EQ(LocalDateToDMY(U(u"15.3.2020")), U(u"15.03.2020"));
    // An empty pattern stands for the installed short date format.
    EXPECT_EQ(FormatDMYDateDefault(U(u"15.03.2020"), QString()), U(u"15.03.2020"));
}

TEST_F(DateUtils, QueryAndExchangeForms)
{
    EXPECT_EQ(DateToYYYYMMDD(date(2021, 6, 5), false), U(u"20210605"));
    // The flag adds the single quotes around the digits; StrYMDToDate reads the text with or
    // without them.
    EXPECT_EQ(DateToYYYYMMDD(date(2021, 6, 5), true), U(u"'20210605'"));
    EXPECT_EQ(DMYToYMDText(U(u"05.06.2021"), U(u"07:08")), U(u"20210605 07:08"));
    // A missing time is filled in as midnight.
    EXPECT_EQ(DMYToYMDText(U(u"05.06.2021"), QString()), U(u"20210605 00:00"));
    EXPECT_DOUBLE_EQ(StrYMDToDate(U(u"20210605")), date(2021, 6, 5));
    EXPECT_DOUBLE_EQ(StrYMDToDate(U(u"'20210605'")), date(2021, 6, 5));
    EXPECT_DOUBLE_EQ(StrYMDToDate(U(u"20210230")), 0);
    EXPECT_DOUBLE_EQ(StrYMDToDate(U(u"2021x605")), 0);
    EXPECT_DOUBLE_EQ(StrYMDToDate(QString()), 0);
}

TEST_F(DateUtils, FormatDMYDatePatterns)
{
    // NUMERIC in any case gives the day number. The first separator found in the pattern is used
    // for the slashes as well, so "DD-MM/YYYY" gives 05-06-2021. Time fields show 00:00 because
    // only the date is read. Unreadable text gives an empty result, while 30.12.1899 is formatted
    // normally although its day number is 0, so a zero value must not be taken for a failure here.
    const struct {
        const char16_t* text;
        const char16_t* pattern;
        const char16_t* expected;
    } cases[] = {
        {u"01.01.2020", u"NUMERIC", u"43831"},
        {u"01.01.2020", u"numeric", u"43831"},
        {u"05.06.2021", u"'YYYYMMDD'", u"'20210605'"},
        {u"05.06.2021", u"YYYYMMDD", u"20210605"},
        {u"05.06.2021", u"DD.MM.YYYY", u"05.06.2021"},
        {u"05.06.2021", u"MM/DD/YYYY", u"06/05/2021"},
        {u"05.06.2021", u"YYYY-MM-DD", u"2021-06-05"},
        {u"05.06.2021", u"#MM/DD/YYYY#", u"#06/05/2021#"},
        {u"05.06.2021", u"DD-MM/YYYY", u"05-06-2021"},
        {u"05.06.2021", u"D.M.YY", u"5.6.21"},
        {u"05.06.2021", u"'DD''MM'", u"'05MM'"}, // the inner quote starts literal text
        {u"05.06.2021", u"DD MMMM YYYY", u"05 June 2021"},
        {u"05.06.2021", u"YYYY-MM-DD hh:nn", u"2021-06-05 00:00"},
        {u"05.06.2021", u"D", u""},
        {u"", u"DD.MM.YYYY", u""},
        {u"31.02.2020", u"DD.MM.YYYY", u""},
        {u"31.02.2020", u"NUMERIC", u""},
        {u"garbage", u"'YYYYMMDD'", u""},
        {u"30.12.1899", u"NUMERIC", u"0"},
        {u"30.12.1899", u"YYYYMMDD", u"18991230"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDMYDate(U(c.text), U(c.pattern)), U(c.expected)) << U(c.pattern).toStdString();

    EXPECT_EQ(FormatDMYDateDefault(U(u"05.06.2021"), QString()), U(u"05/06/2021"));
    EXPECT_EQ(FormatDMYDateDefault(U(u"05.06.2021"), U(u"YYYY")), U(u"2021"));
    {
        // The inner block ends the German settings before the checks that follow it.
        ScopedFormatSettings german(GermanFormatSettings());
        EXPECT_EQ(FormatDMYDateDefault(U(u"05.06.2021"), QString()), U(u"05.06.2021"));
        EXPECT_EQ(FormatDMYDate(U(u"05.06.2021"), U(u"DD. MMMM YYYY")), U(u"05. Juni 2021"));
        EXPECT_EQ(FormatDMYDate(U(u"05.06.2021"), U(u"MM/DD/YYYY")), U(u"06/05/2021"))
            << "the pattern's separator, not the locale's";
    }

    EXPECT_EQ(FormatDMYDateTime(U(u"05.06.2021 07:08"), QString()), U(u"05.06.2021 07:08"));
    EXPECT_EQ(FormatDMYDateTime(U(u"05.06.2021 07:08"), U(u"yyyy-mm-dd hh:nn")), U(u"2021-06-05 07:08"));
    // An unreadable text throws here, where FormatDMYDate returns an empty one.
    EXPECT_THROW(FormatDMYDateTime(U(u"xx"), U(u"yyyy")), EConvertError);
    // With an empty pattern the text comes back as it is, without a leading zero for the hour.
    EXPECT_EQ(ReformatTimeText(U(u"7:08:09"), QString()), U(u"7:08:09"));
    EXPECT_EQ(ReformatTimeText(U(u"7:08:09"), U(u"hh.nn")), U(u"07.08"));
    EXPECT_EQ(ReformatTimeText(U(u"3:04 PM"), U(u"hh:nn:ss")), U(u"15:04:00"));
    EXPECT_THROW(ReformatTimeText(U(u"25:00"), U(u"hh:nn")), EConvertError);
}

TEST_F(DateUtils, PatternReaders)
{
    EXPECT_DOUBLE_EQ(StrToDateWithPattern(U(u"06/05/2021"), U(u"MM/DD/YYYY"), u'/'), date(2021, 6, 5));
    EXPECT_DOUBLE_EQ(StrToDateWithPattern(U(u"2021-06-05"), U(u"YYYY-MM-DD"), u'-'), date(2021, 6, 5));
    // The separator argument must match the one in the text; the dashes in the pattern don't make
    // up for it.
    EXPECT_THROW(StrToDateWithPattern(U(u"2021-06-05"), U(u"YYYY-MM-DD"), u'/'), EConvertError);
    EXPECT_EQ(ParseDateToDMY(U(u"5.6.2021"), U(u"DD.MM.YYYY"), u'.'), U(u"05.06.2021"));
    // No separator is passed, so it has to come from the pattern. Text that doesn't read by the
    // pattern is returned unchanged, as is any text when the pattern is empty.
    EXPECT_EQ(ReformatDateText(U(u"2021-06-05"), U(u"YYYY-MM-DD")), U(u"05.06.2021"));
    EXPECT_EQ(ReformatDateText(U(u"06/05/2021"), U(u"MM/DD/YYYY")), U(u"05.06.2021"));
    EXPECT_EQ(ReformatDateText(U(u"20210605"), U(u"YYYYMMDD")), U(u"05.06.2021"));
    EXPECT_EQ(ReformatDateText(U(u"2021-13-05"), U(u"YYYY-MM-DD")), U(u"2021-13-05"));
    EXPECT_EQ(ReformatDateText(U(u"anything"), QString()), U(u"anything"));

    EXPECT_EQ(DateSeparatorOfPattern(U(u"YYYY-MM-DD")), QChar(u'-'));
    // The first separator wins when a pattern mixes them, and a pattern without one gives a dot.
    EXPECT_EQ(DateSeparatorOfPattern(U(u"DD/MM-YYYY")), QChar(u'/'));
    EXPECT_EQ(DateSeparatorOfPattern(U(u"YYYYMMDD")), QChar(u'.'));
}

// An independent computation of Easter Sunday (Oudin's algorithm): month and day.
std::pair<int, int> oudinEaster(int y)
{
    // The formulas depend on integer division cutting off the remainder, so terms must not be
    // regrouped. For 2024: c = 20, n = 10, k = 0, i = 214 reduced to 4, j = 2521 reduced to 1, and
    // l = 3.
    const int c = y / 100;
    const int n = y - 19 * (y / 19);
    const int k = (c - 17) / 25;
    int i = c - c / 4 - (c - k) / 3 + 19 * n + 15;
    i = i - 30 * (i / 30);
    // This changes only the two highest values: 29 becomes 28, and 28 becomes 27 when n is above
    // 10.
    i = i - (i / 28) * (1 - (i / 28) * (29 / (i + 1)) * ((21 - n) / 11));
    int j = y + y / 4 + i + 2 - c + c / 4;
    j = j - 7 * (j / 7);
    // l + 28 is the day counted from the start of March. With l = 3 that is 31 March; from l = 4
    // on, the month becomes 4 and 31 is taken off, so l = 15 in 2020 gives 12 April.
    const int l = i - j;
    const int month = 3 + (l + 40) / 44;
    const int day = l + 28 - 31 * (month / 4);
    return {month, day};
}

TEST_F(DateUtils, CalendarRoutines)
{
    EXPECT_DOUBLE_EQ(EasterSunday(2020), date(2020, 4, 12));
    EXPECT_DOUBLE_EQ(EasterSunday(2021), date(2021, 4, 4));
    EXPECT_DOUBLE_EQ(EasterSunday(2024), date(2024, 3, 31));
    // 1583 is the first full year of the Gregorian calendar, for which the formula holds.
    for (int year = 1583; year <= 4099; ++year) {
        const auto [month, day] = oudinEaster(year);
        const double easter = EasterSunday(static_cast<quint16>(year));
        ASSERT_DOUBLE_EQ(easter, date(year, month, day)) << year;
        TDateTimeParts parts;
        ASSERT_TRUE(TryDecodeDateTime(easter, parts));
        ASSERT_EQ(parts.DayOfWeek, 1) << year << " is a Sunday";
    }

    // A water year bears the number of the calendar year in which it starts, and its months count
    // from the start month. With a start in November, March 2021 is month 5 of 2020; with a start
    // in January it is simply month 3 of 2021.
    const struct {
        int start;
        double date;
        int year, month;
    } water[] = {
        {11, date(2020, 11, 15), 2020, 1}, {11, date(2021, 3, 15), 2020, 5}, {11, date(2021, 10, 31), 2020, 12},
        {1, date(2021, 3, 15), 2021, 3},   {1, date(2021, 12, 1), 2021, 12}, {10, date(2021, 9, 30), 2020, 12},
    };
    for (const auto& c : water) {
        int year = 0;
        int month = 0;
        MonthOfWaterYear(c.start, c.date, year, month);
        EXPECT_EQ(year, c.year) << c.start << " " << c.date;
        EXPECT_EQ(month, c.month) << c.start << " " << c.date;
    }
}

TEST_F(DateUtils, SecondsSinceDateText)
{
    const QDate today = QDate::currentDate();
    // Subtracting on the day number handles the first day of a month or year without special
    // cases.
    const QString yesterday = DateToStrDMY(date(today.year(), today.month(), today.day()) - 1);
    const quint64 seconds = SecondsSinceDateText(yesterday);
    EXPECT_GE(seconds, 86400u - 3600u) << "a day ago, give or take a clock change";
    // Counting starts at yesterday's midnight, so the part of today already gone adds up to
    // another day; the extra hour again allows for a clock change.
    EXPECT_LE(seconds, 2u * 86400u + 3600u);
    // The result is unsigned, so a date still to come must give 0 and not wrap around to a huge
    // number. Three days ahead stays in the future even if midnight passes during the test.
    const QString future = DateToStrDMY(date(today.year(), today.month(), today.day()) + 3);
    EXPECT_EQ(SecondsSinceDateText(future), 0u);
}

} // namespace
} // namespace DateUtils_test
