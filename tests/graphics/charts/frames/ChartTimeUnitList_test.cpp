/*
 * Checks the helpers that fill a combo box with time units and translate between its entries and
 * TTimeRange values. The list has to be filled before a unit is selected or read, and months is
 * the fallback in both directions.
 */
#include "graphics/charts/frames/ChartTimeUnitList.h"

#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"

#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

namespace {

class ChartTimeUnitListTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        // The base is set up before the messages start, and TearDown runs in the reverse order.
        TKolvexUiTest::SetUp();
        StartTestMessages();
    }
    void TearDown() override
    {
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
};

TEST_F(ChartTimeUnitListTest, ListsTheFiveUnitsInOrder)
{
    QComboBox list;
    FillTimeUnitList(&list);
    ASSERT_EQ(list.count(), 5);
    EXPECT_EQ(list.itemText(0), QStringLiteral("Minutes"));
    EXPECT_EQ(list.itemText(1), QStringLiteral("Hours"));
    EXPECT_EQ(list.itemText(2), QStringLiteral("Days"));
    EXPECT_EQ(list.itemText(3), QStringLiteral("Months"));
    EXPECT_EQ(list.itemText(4), QStringLiteral("Years"));
}

TEST_F(ChartTimeUnitListTest, StoredUnitsTheListCannotShowSelectMonths)
{
    struct Row {
        TTimeRange Stored;
        int Shown;
    };
    // Half-years, single month and all years have no entry of their own and land on index 3,
    // months.
    const Row rows[] = {{tiaxrt_minutes, 0}, {tiaxrt_hours, 1},        {tiaxrt_days, 2},
                        {tiaxrt_months, 3},  {tiaxrt_years, 4},        {tiaxrt_halfyears, 3},
                        {tiaxrt_singlemonth, 3}, {tiaxrt_allyears, 3}};
    QComboBox list;
    FillTimeUnitList(&list);
    for (const Row& row : rows) {
        SelectTimeUnit(&list, row.Stored);
        EXPECT_EQ(list.currentIndex(), row.Shown) << int(row.Stored);
    }
}

TEST_F(ChartTimeUnitListTest, EntryIsTheUnitAndNoSelectionIsMonths)
{
    QComboBox list;
    FillTimeUnitList(&list);
    for (int i = 0; i < 5; ++i) {
        list.setCurrentIndex(i);
        // The cast holds only while the first five enum values match the list order.
        EXPECT_EQ(SelectedTimeUnit(&list), TTimeRange(i));
    }
    // Index -1 clears the selection of a combo box.
    list.setCurrentIndex(-1);
    EXPECT_EQ(SelectedTimeUnit(&list), tiaxrt_months);
}

} // namespace
