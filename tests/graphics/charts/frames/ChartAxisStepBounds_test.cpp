/*
 * Checks the smallest and largest step allowed for a chart axis, one table row per combination of
 * scale and range kind, with the row name added to failure messages.
 */
#include "graphics/charts/frames/ChartAxisStepBounds.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartAxisStepBoundsTest, LogarithmicUserAndAutomaticRanges)
{
    struct Row {
        const char* Name;
        bool LogScale;
        bool UserRange;
        double Von;
        double Bis;
        double Minimum;
        double Maximum;
    };
    // With a linear user range the minimum is a hundredth of its width: (50 - 10) / 100 = 0.4.
    // Logarithmic rows give 1 to 100 either way.
    const Row rows[] = {
        {"user range 0 to 50", false, true, 0, 50, 0.5, 1000000},
        {"user range 10 to 50", false, true, 10, 50, 0.4, 1000000},
        {"automatic range ignores the stored values", false, false, 10, 50, 0, 1000000},
        {"logarithmic user range", true, true, 0, 50, 1, 100},
        {"logarithmic automatic range", true, false, 0, 0, 1, 100},
    };
    for (const Row& row : rows) {
        const TChartAxisStepBounds bounds = ChartAxisStepBounds(row.LogScale, row.UserRange, row.Von, row.Bis);
        EXPECT_DOUBLE_EQ(bounds.Minimum, row.Minimum) << row.Name;
        EXPECT_DOUBLE_EQ(bounds.Maximum, row.Maximum) << row.Name;
    }
}

} // namespace
