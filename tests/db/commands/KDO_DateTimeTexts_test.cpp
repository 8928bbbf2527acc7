#include "db/commands/KDO_DateTimeTexts.h"

#include <gtest/gtest.h>

namespace KDO_DateTimeTexts_test {
namespace {

TEST(KDO_DateTimeTexts, IsTimeTextTakesTwoDigitHoursAndMinutesInRange)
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
        {"1:30", false},    // one-digit hour
        {"12.30", false},   // "." instead of ":"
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

} // namespace
} // namespace KDO_DateTimeTexts_test
