/*
 * Checks the KDO_ functions that turn date and time numbers into texts and back, against fixed
 * expected texts. At builds an input number from calendar fields, the function under test runs,
 * and Stamp decodes a resulting number into one readable form for the comparison. The date order
 * and the separator are shared settings that live outside the test class, so SetUp gives them a
 * known start, Configure changes them inside a test and TearDown resets them. Configure has to run
 * before the call it is meant to affect.
 */
#include "db/commands/KDO_DateTimeTexts.h"

#include "core/util/DateSettings.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "core/util/NumberParsing.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QLocale>

#include <gtest/gtest.h>

namespace KDO_DateTimeTexts_test {
namespace {

// The expectations in here record a failure but do not stop the test: a mistyped date is reported
// and the helper still returns a number.
double At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int msec = 0)
{
    double date = 0;
    double time = 0;
    EXPECT_TRUE(TryEncodeDate(year, month, day, date));
    EXPECT_TRUE(TryEncodeTime(hour, minute, second, msec, time));
    return CombineDateAndTime(date, time);
}

QString Stamp(double value)
{
    TDateTimeParts p;
    // A number that cannot be decoded becomes a word, so a comparison fails with a readable text
    // instead of using parts that were never filled.
    if (!TryDecodeDateTime(value, p))
        return QStringLiteral("invalid");
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%03d", p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second,
                             p.MSec);
}

// The configured order (0 day, 1 month, 2 year) and the locale's date separator.
void Configure(std::array<quint8, 3> order, QChar separator)
{
    KolvexDateSettings().DateFieldOrder = order;
    // The separator is changed in a copy, which takes effect with InstallFormatSettings; the other
    // format settings stay as they were.
    TFormatSettings settings = FormatSettings();
    settings.DateSeparator = separator;
    InstallFormatSettings(settings);
}

class DateTimeTextsTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        Configure({0, 1, 2}, u'.');
    }
    void TearDown() override
    {
        // The settings outlive a test, so without these resets the order and separator of the last
        // Configure would reach whichever test runs next.
        ResetKolvexDateSettings();
        ResetFormatSettings();
        MessagesFixture::TearDown();
    }
};

TEST_F(DateTimeTextsTest, DateAndTimeTextsFollowTheConfiguredOrderAndReduceDayCountsFromYearOne)
{
    const double value = At(2026, 3, 5, 7, 4, 30);
    struct Row {
        std::array<quint8, 3> order;
        char16_t separator;
        double value;
        const char* date;
        const char* time;
    };
    // A number above KDO_DateDelta has the delta taken off first, so value and value +
    // KDO_DateDelta give the same text. KDO_DateDelta itself is still counted from day 0
    // (30.12.1899) and therefore lands in the year 3798.
    const Row rows[] = {
        {{0, 1, 2}, u'.', value, "05.03.2026", "07:04"},
        {{1, 0, 2}, u'/', value, "03/05/2026", "07:04"},
        {{2, 1, 0}, u'-', value, "2026-03-05", "07:04"},
        {{0, 1, 2}, u'.', value + KDO_DateDelta, "05.03.2026", "07:04"},   // days from 1 January of year 1
        {{0, 1, 2}, u'.', KDO_DateDelta, "28.12.3798", "00:00"},           // the boundary itself is not reduced
        {{0, 1, 2}, u'.', 1e9, "  .  .    ", "  :  "},                     // no date: blanks
    };
    for (const Row& row : rows) {
        Configure(row.order, QChar(row.separator));
        EXPECT_EQ(KDO_DateToText(row.value), QString::fromLatin1(row.date)) << row.date;
        EXPECT_EQ(KDO_TimeToText(row.value), QString::fromLatin1(row.time)) << row.date;
        // The joined text is date, one blank, time. This also holds for the number without a date,
        // where both halves are blank masks.
        EXPECT_EQ(KDO_DateTimeToText(row.value), QString::fromLatin1(row.date) + u' ' + QString::fromLatin1(row.time));
    }
}

TEST_F(DateTimeTextsTest, DateTextsUseTheSeparatorOfAGermanLocale)
{
    // Installing the whole locale replaces the separator that SetUp had set, so the point in the
    // expected texts has to come from the German locale.
    InstallFormatSettings(FormatSettingsFromLocale(QLocale(QLocale::German, QLocale::Germany)));
    KolvexDateSettings().DateFieldOrder = {0, 1, 2};
    EXPECT_EQ(KDO_DateToText(At(2026, 3, 5)), u"05.03.2026");
    EXPECT_EQ(KDO_NormalizeDateText(QStringLiteral("24.12.2025")), u"24.12.2025");
}

TEST_F(DateTimeTextsTest, NormalizeDateTextWritesTheStoredDateInTheConfiguredForm)
{
    // The input stays in day.month.year with points whatever is configured; the settings shape the
    // output alone. Order {1, 0, 2} with "/" turns 24.12.2025 into 12/24/2025.
    Configure({1, 0, 2}, u'/');
    EXPECT_EQ(KDO_NormalizeDateText(QStringLiteral("24.12.2025")), u"12/24/2025");
    Configure({2, 1, 0}, u'-');
    // The year 999 keeps its leading zero, as the year is written with four digits.
    EXPECT_EQ(KDO_NormalizeDateText(QStringLiteral("01.02.0999")), u"0999-02-01");
}

TEST_F(DateTimeTextsTest, IsTimeTextTakesTwoDigitHoursAndMinutesInRange)
{
    struct Row {
        const char* text;
        bool expected;
    };
    const Row rows[] = {
        {"00:00", true},
        {"23:59", true},
        {"09:05", true},
        {"12:30", true},
        {"24:00", false},   // hour out of range
        {"12:60", false},   // minute out of range
        {"7:05", false},    // one-digit hour
        {"1:30", false},
        {"23.59", false},   // "." instead of ":"
        {"12:30:00", false}, // seconds make it longer than five characters
        {"12:3", false},
        {"", false},
        {":", false},
        {"  :  ", false},   // an untouched mask is no time
        {"ab:cd", false},
        {"1 :30", false},   // a trailing blank does not read as an integer
        {"12:3 ", false},
        {"-1:30", false},   // reads as -1, below the range
    };
    for (const Row& row : rows)
        EXPECT_EQ(KDO_IsTimeText(QString::fromLatin1(row.text)), row.expected) << row.text;
}

TEST_F(DateTimeTextsTest, AddTimeTextAddsOnlyValidTimes)
{
    const double day = At(2026, 3, 5);
    EXPECT_EQ(Stamp(KDO_AddTimeText(QStringLiteral("10:30"), day)), u"2026-03-05 10:30:00.000");
    EXPECT_EQ(Stamp(KDO_AddTimeText(QStringLiteral("23:59"), day)), u"2026-03-05 23:59:00.000");
    // The comparison is exact: an invalid text must hand back the very number passed in, not one
    // that went through a calculation.
    for (const char* invalid : {"", "24:00", "7:05", "10.30", "xx:yy"})
        EXPECT_EQ(KDO_AddTimeText(QString::fromLatin1(invalid), day), day) << invalid;
}

TEST_F(DateTimeTextsTest, TextToDateTimeReadsTheConfiguredDateAndTheTimeAfterTheLastBlank)
{
    // With the month first, 03/05/2026 means 5 March. Reading it in the order from SetUp would
    // give 3 May, so the rows also show that the order is used.
    Configure({1, 0, 2}, u'/');
    struct Row {
        const char* text;
        const char* expected;
    };
    const Row rows[] = {
        {"03/05/2026 07:04", "2026-03-05 07:04:00.000"},
        {"03/05/2026", "2026-03-05 00:00:00.000"},
        {"03/05/2026 7:04", "2026-03-05 00:00:00.000"},      // no time text: the date alone
        {"03/05/2026 07:04 08:15", "2026-03-05 08:15:00.000"},  // the time after the last blank
        {"13/45/2026 07:04", "1899-12-30 07:04:00.000"},     // invalid date: 0 plus the time
        {"", "1899-12-30 00:00:00.000"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Stamp(KDO_TextToDateTime(QString::fromLatin1(row.text))), QString::fromLatin1(row.expected)) << row.text;
    // A text with a blank but neither date nor time gives 0, the same number as an empty text, so
    // a caller cannot tell the two apart by the result.
    EXPECT_EQ(KDO_TextToDateTime(QStringLiteral("no date")), 0.0);
}

TEST_F(DateTimeTextsTest, DateTimeTextIsCompactAndSortable)
{
    // The 59 seconds show that the text cuts and does not round: rounding to minutes would give
    // 0705 instead of 0704.
    const double value = At(2026, 3, 5, 7, 4, 59);
    struct Row {
        bool twoDigitYear;
        bool withTime;
        double value;
        const char* expected;
    };
    const Row rows[] = {
        {true, true, value, "2603050704"},
        {false, true, value, "202603050704"},
        {true, false, value, "260305"},
        {false, false, value, "20260305"},
        {false, true, value + KDO_DateDelta, "202603050704"},
        {true, false, At(1905, 11, 30), "051130"},
        {false, false, 1e9, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(KDO_DateTimeText(row.twoDigitYear, row.withTime, row.value), QString::fromLatin1(row.expected))
            << row.expected;
    EXPECT_EQ(KDO_DateTextToYMD(QStringLiteral("05.03.2026")), u"20260305");
}

TEST_F(DateTimeTextsTest, TruncToMinutesDropsSecondsAndMilliseconds)
{
    EXPECT_EQ(Stamp(KDO_TruncToMinutes(At(2026, 3, 5, 7, 4, 59, 999))), u"2026-03-05 07:04:00.000");
    // A date before day 0 is a negative number. The cut must still go back to the earlier clock
    // minute, 12:30:15 to 12:30:00, and not move the other way.
    EXPECT_EQ(Stamp(KDO_TruncToMinutes(At(1850, 6, 1, 12, 30, 15))), u"1850-06-01 12:30:00.000");
    // A number outside the date range comes back unchanged.
    EXPECT_EQ(KDO_TruncToMinutes(1e9), 1e9);
}

TEST_F(DateTimeTextsTest, SecondsBetweenRoundsHalfToEvenAndIgnoresTheOrder)
{
    // Differences from day 0 keep their exact halves.
    struct Row {
        double seconds;
        qint64 expected;
    };
    // Exact halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2, 2.5 also gives 2 and 3.5
    // gives 4. Plain rounding up would turn 2.5 into 3.
    const Row rows[] = {{0.4, 0}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {3600.6, 3601}};
    for (const Row& row : rows) {
        const double end = row.seconds / 86400.0;
        EXPECT_EQ(KDO_SecondsBetween(0, end), row.expected) << row.seconds;
        EXPECT_EQ(KDO_SecondsBetween(end, 0), row.expected) << row.seconds;
    }
    // The later time comes first here; the result is still positive, one day and one hour, or
    // 90000 seconds.
    EXPECT_EQ(KDO_SecondsBetween(At(2026, 3, 5, 10, 0, 0), At(2026, 3, 4, 9, 0, 0)), 25 * 3600);
}

TEST_F(DateTimeTextsTest, SecondsToTextShowsTheNonZeroPartsWithTheirUnits)
{
    struct Row {
        qint64 seconds;
        const char* expected;
    };
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Each part shown brings its own leading
    // blank, parts that are zero are left out, and zero or negative seconds give an empty text.
    const Row rows[] = {
        {90061, " 1d 1h 1min 1sec"},
        {3600, " 1h"},
        {0, ""},
        {59, " 59sec"},
        {3 * 86400 + 5, " 3d 5sec"},
        {-5, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(KDO_SecondsToText(row.seconds), QString::fromLatin1(row.expected)) << row.seconds;
    EXPECT_EQ(KDO_DurationText(At(2026, 3, 6, 1, 1, 1), At(2026, 3, 5)), u" 1d 1h 1min 1sec");
}

TEST_F(DateTimeTextsTest, ApplyTimeTextCarriesMinutesHoursAndMonths)
{
    struct Row {
        const char* name;
        double value;
        const char* text;
        TTMO_TimeRecord step;
        const char* expectedValue;
        const char* expectedText;
    };
    auto step = [](quint16 year, quint16 month, quint16 day, quint16 hour, quint16 minute) {
        TTMO_TimeRecord r;
        r.Year = year;
        r.Month = month;
        r.Day = day;
        r.Hour = hour;
        r.Minute = minute;
        return r;
    };
    // The clock time is kept in the text and the date in the number. For 10:50 plus 130 minutes,
    // 180 minutes make 3 hours and 0 minutes, so the text becomes 13:00; for 22:00 plus 50 hours,
    // 72 hours make 3 days and 00:00. In "years and a day" the day is added before the years:
    // 28.02.2024 becomes 29.02.2024, and two years later that is held at 28.02.2026. Years first
    // would end on 1 March.
    const Row rows[] = {
        {"20 minutes", At(2026, 3, 5), "10:50", step(0, 0, 0, 0, 20), "2026-03-05 00:00:00.000", "11:10"},
        {"past midnight", At(2026, 3, 5), "23:30", step(0, 0, 0, 1, 0), "2026-03-06 00:00:00.000", "00:30"},
        {"6 months", At(2025, 8, 15), "", step(0, 6, 0, 0, 0), "2026-02-15 00:00:00.000", ""},
        {"12 months from December", At(2025, 12, 15), "", step(0, 12, 0, 0, 0), "2026-12-15 00:00:00.000", ""},
        {"13 months", At(2025, 12, 15), "", step(0, 13, 0, 0, 0), "2027-01-15 00:00:00.000", ""},
        {"years and a day", At(2024, 2, 28), "08:00", step(2, 0, 1, 0, 0), "2026-02-28 00:00:00.000", "08:00"},
        {"month end clamps", At(2025, 1, 31), "", step(0, 1, 0, 0, 0), "2025-02-28 00:00:00.000", ""},
        {"leap month end", At(2024, 1, 31), "", step(0, 1, 0, 0, 0), "2024-02-29 00:00:00.000", ""},
        {"minutes carry fully", At(2026, 3, 5), "10:50", step(0, 0, 0, 0, 130), "2026-03-05 00:00:00.000", "13:00"},
        {"hours carry fully", At(2026, 3, 5), "22:00", step(0, 0, 0, 50, 0), "2026-03-08 00:00:00.000", "00:00"},
        {"text beyond the clock", At(2026, 3, 5), "10:75", step(0, 0, 0, 0, 0), "2026-03-05 00:00:00.000", "11:15"},
        {"a day step keeps the time", At(2026, 3, 5, 6, 0), "06:00", step(0, 0, 3, 0, 0), "2026-03-08 06:00:00.000",
         "06:00"},
        {"a month step drops the time", At(2026, 3, 5, 6, 0), "06:00", step(0, 1, 0, 0, 0), "2026-04-05 00:00:00.000",
         "06:00"},
        {"no text: the step alone", At(2026, 3, 5), "", step(0, 0, 0, 25, 0), "2026-03-06 00:00:00.000", ""},
        {"text without colon", At(2026, 3, 5), "noon", step(0, 0, 0, 1, 5), "2026-03-05 00:00:00.000", "01:05"},
    };
    for (const Row& row : rows) {
        double value = row.value;
        QString text = QString::fromLatin1(row.text);
        // Number and text are both changed in place, so each row works on fresh copies.
        KDO_ApplyTimeText(value, text, row.step);
        EXPECT_EQ(Stamp(value), QString::fromLatin1(row.expectedValue)) << row.name;
        EXPECT_EQ(text, QString::fromLatin1(row.expectedText)) << row.name;
    }
}

TEST_F(DateTimeTextsTest, ApplyTimeTextChangesNothingWithoutADateAndRaisesForNonNumericTimes)
{
    TTMO_TimeRecord step;
    step.Hour = 1;
    // Zero and negative numbers count as no date here, and then even a valid text and step are
    // ignored.
    for (double none : {0.0, -3.0}) {
        double value = none;
        QString text = QStringLiteral("10:00");
        KDO_ApplyTimeText(value, text, step);
        EXPECT_EQ(value, none);
        EXPECT_EQ(text, u"10:00");
    }
    // A text with a colon must have numbers around it. This differs from "noon", which has no
    // colon and is taken as no time at all.
    for (const char* bad : {"ab:10", "10:xy", "10:50:30", ":"}) {
        double value = At(2026, 3, 5);
        QString text = QString::fromLatin1(bad);
        EXPECT_THROW(KDO_ApplyTimeText(value, text, step), EConvertError) << bad;
        // The error must come before anything is written, so the caller keeps the old number and
        // text.
        EXPECT_EQ(value, At(2026, 3, 5)) << bad;
        EXPECT_EQ(text, QString::fromLatin1(bad)) << bad;
    }
    TTMO_TimeRecord years;
    // 2026 + 9000 gives the year 11026, which cannot be encoded as a date; the step raises instead
    // of returning some other date.
    years.Year = 9000;
    double value = At(2026, 3, 5);
    QString text;
    EXPECT_THROW(KDO_ApplyTimeText(value, text, years), EConvertError);
}

} // namespace
} // namespace KDO_DateTimeTexts_test
