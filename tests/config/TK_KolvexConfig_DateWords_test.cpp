/*
 * Checks the words that stand for a date: the German feast days, jd and kolvex. The fixture can
 * replace the clock behind SmartDateWord with a fixed day and gives the system clock back after
 * each test, so one test's day does not reach the next. Feast days and jd are compared exactly, as
 * day numbers.
 */
#include "config/TK_KolvexConfig.h"

#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexBuildInfo.h"

#include <QtCore/QDate>

#include <gtest/gtest.h>

namespace TK_KolvexConfig_DateWords_test {
namespace {

// Day number counted from 30 December 1899, so 1 January 1900 is 2.
double Day(int year, int month, int day)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(year, month, day)));
}

class SmartDateWordTest : public ::testing::Test {
protected:
    void TearDown() override { SetSmartDateWordClock({}); }
    // Today at a quarter past six in the evening.
    static void SetToday(int year, int month, int day)
    {
        // The time of day must not reach the result, since the feast days and jd are compared with
        // whole day numbers.
        const double now = Day(year, month, day) + 0.76;
        SetSmartDateWordClock([now] { return now; });
    }
};

TEST_F(SmartDateWordTest, FeastDaysOfTheCurrentYearInAnyLetterCase)
{
    // By 10 May 2024 Easter and Himmelfahrt are past, yet the words keep to the current year.
    // Himmelfahrt is Easter plus 39 days, 31 March to 9 May, and Pfingsten is Easter plus 49.
    SetToday(2024, 5, 10);
    const struct {
        const char* Text;
        double Expected;
    } cases[] = {
        {"Ostern", Day(2024, 3, 31)},     {"ostern", Day(2024, 3, 31)},     {"OSTERN", Day(2024, 3, 31)},
        {"Himmelfahrt", Day(2024, 5, 9)}, {"hIMMELFAHRT", Day(2024, 5, 9)}, {"Pfingsten", Day(2024, 5, 19)},
        {"pfingsten", Day(2024, 5, 19)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        double date = -1;
        ASSERT_TRUE(SmartDateWord(QString::fromLatin1(c.Text), date));
        EXPECT_EQ(date, c.Expected);
    }
    // Another year gives that year's Easter; the days follow it.
    SetToday(2025, 12, 31);
    double date = -1;
    ASSERT_TRUE(SmartDateWord(QStringLiteral("Ostern"), date));
    EXPECT_EQ(date, Day(2025, 4, 20));
    EXPECT_EQ(date, EasterSunday(2025));
    ASSERT_TRUE(SmartDateWord(QStringLiteral("Pfingsten"), date));
    EXPECT_EQ(date, EasterSunday(2025) + 49);
}

TEST_F(SmartDateWordTest, JdIsTheNextThirdOfJanuary)
{
    // 3 January itself still counts, even in the evening; from 4 January on the word means the
    // next year.
    const struct {
        int Month;
        int Day;
        double Expected;
    } cases[] = {
        {1, 1, Day(2024, 1, 3)}, {1, 2, Day(2024, 1, 3)}, {1, 3, Day(2024, 1, 3)},
        {1, 4, Day(2025, 1, 3)}, {2, 1, Day(2025, 1, 3)}, {12, 31, Day(2025, 1, 3)},
        {12, 2, Day(2025, 1, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1.%2.").arg(c.Day).arg(c.Month).toStdString());
        SetToday(2024, c.Month, c.Day);
        for (const char* word : {"jd", "JD", "Jd"}) {
            double date = -1;
            ASSERT_TRUE(SmartDateWord(QString::fromLatin1(word), date));
            EXPECT_EQ(date, c.Expected);
        }
    }
}

TEST_F(SmartDateWordTest, KolvexIsTheBuildTime)
{
    double date = -1;
    ASSERT_TRUE(SmartDateWord(QStringLiteral("kolvex"), date));
    // Compared as text, so only what that format shows has to agree.
    EXPECT_EQ(DateTimeToStrDMYHM(date), KolvexBuildTime());
}

TEST_F(SmartDateWordTest, OtherTextsAreNoDateWords)
{
    SetToday(2024, 5, 10);
    for (const char* text : {"", "Oster", "Ostern ", " jd", "jdd", "today", "Weihnachten", "31.03.2024"}) {
        // The start value must come back unchanged when the text is refused. A blank before or
        // after a word is enough to refuse it.
        double date = 7;
        EXPECT_FALSE(SmartDateWord(QString::fromLatin1(text), date)) << text;
        EXPECT_EQ(date, 7) << text;
    }
}

TEST_F(SmartDateWordTest, WithoutAFixedClockTodayIsTheSystemsDate)
{
    const int year = QDate::currentDate().year();
    double date = -1;
    ASSERT_TRUE(SmartDateWord(QStringLiteral("Ostern"), date));
    EXPECT_EQ(date, EasterSunday(quint16(year)));
}

} // namespace
} // namespace TK_KolvexConfig_DateWords_test
