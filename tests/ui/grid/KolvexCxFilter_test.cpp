/*
 * Checks filtering at three levels: a single condition against a cell, a filter that joins
 * conditions over columns, and the table view that applies such a filter to its rows. The first
 * tests pass cell values, display texts and a fixed "today" straight in, so their results don't
 * depend on the clock. The grid tests fill a table, show it and then filter through SetFilter, the
 * pop-up menu or the filter bar, reading the effect back as a row count. A condition sees both the
 * stored value and the display text, which differ for coded columns such as "S" shown as "Sand".
 */
#include "ui/grid/KolvexCxFilter.h"

#include "tables/TK_FieldDef.h"
#include "tables/TK_Record.h"
#include "tests/ui/grid/Grid_fixture.h"

#include <QtCore/QDate>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

namespace KolvexCxFilter_test {
namespace {

// Converts a calendar day to the day number used for dates here, counted from 30 December 1899.
// The time of day is the fraction, so adding 0.75 gives 18:00 on that day.
double Day(int y, int m, int d) { return double(QDate(1899, 12, 30).daysTo(QDate(y, m, d))); }

TEST(KolvexCxFilterTest, ConditionsOnValuesAndTexts)
{
    const double today = Day(2026, 12, 15);   // a Tuesday
    auto condition = [](TKolvexCxFilterOperator op, const QVariant& value, const QStringList& values = {}) {
        TKolvexCxFilterCondition c;
        c.Operator = op;
        c.Value = value;
        c.Values = values;
        return c;
    };
    // A blank cell fails Less but passes NotEqual, and 0.0 does not count as null. Text operands
    // meet the display text without regard to case: "sand" equals the cell that stores "S" and
    // shows "Sand". In Like patterns % stands for a run of characters and _ for exactly one, so
    // "gr_vel" fits "Gravel" while "gr_el", one character short, does not. The dot in "a.c" is an
    // ordinary character, which guards against handing the pattern to a regular expression
    // unescaped. In a value list the empty string picks the blank cells.
    const struct {
        TKolvexCxFilterCondition condition;
        QVariant cell;
        const char* text;
        bool matches;
    } cases[] = {
        {condition(kcfo_Equal, 10.0), 10.0, "10.00", true},
        {condition(kcfo_Less, 10.0), 9.0, "9.00", true},
        {condition(kcfo_Less, 10.0), QVariant(), "", false},
        {condition(kcfo_GreaterEqual, QStringLiteral("10")), 10.0, "10.00", true},
        {condition(kcfo_NotEqual, 1.0), QVariant(), "", true},
        {condition(kcfo_Equal, QStringLiteral("sand")), QStringLiteral("S"), "Sand", true},
        {condition(kcfo_Like, QStringLiteral("gr%l")), QStringLiteral("G"), "Gravel", true},
        {condition(kcfo_Like, QStringLiteral("gr_vel")), QStringLiteral("G"), "Gravel", true},
        {condition(kcfo_Like, QStringLiteral("gr_el")), QStringLiteral("G"), "Gravel", false},
        {condition(kcfo_Like, QStringLiteral("a.c")), QStringLiteral("x"), "abc", false},
        {condition(kcfo_NotLike, QStringLiteral("%vel")), QStringLiteral("G"), "Gravel", false},
        {condition(kcfo_Null, {}), QVariant(), "", true},
        {condition(kcfo_Null, {}), 0.0, "0", false},
        {condition(kcfo_NotNull, {}), 0.0, "0", true},
        {condition(kcfo_InList, {}, {"Sand", ""}), QVariant(), "", true},
        {condition(kcfo_InList, {}, {"Sand"}), QStringLiteral("G"), "Gravel", false},
        {condition(kcfo_NotInList, {}, {"Sand"}), QStringLiteral("G"), "Gravel", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.condition.Matches(c.cell, QString::fromLatin1(c.text), today), c.matches)
            << int(c.condition.Operator) << " " << c.text;
}

TEST(KolvexCxFilterTest, RelativeDateItems)
{
    const double today = Day(2026, 12, 15);   // Tuesday; the week runs from Monday 14
    // The edges matter most here. Last 7 days includes today, so it starts on the 9th and leaves
    // out the 8th, whereas next 7 days reaches today + 7, the 22nd. Last week takes the 7th but
    // not Monday the 14th, and this week ends on Sunday the 20th. Past and future both shut out
    // today itself. A cell with a time still belongs to its day: 15 December + 0.75 is today.
    const struct {
        TKolvexCxDateFilterItem item;
        double day;
        bool matches;
    } cases[] = {
        {foToday, Day(2026, 12, 15), true},       {foToday, Day(2026, 12, 15) + 0.75, true},
        {foToday, Day(2026, 12, 16), false},      {foYesterday, Day(2026, 12, 14), true},
        {foTomorrow, Day(2026, 12, 16), true},    {foLast7Days, Day(2026, 12, 9), true},
        {foLast7Days, Day(2026, 12, 8), false},   {foLastWeek, Day(2026, 12, 7), true},
        {foLastWeek, Day(2026, 12, 14), false},   {foThisWeek, Day(2026, 12, 20), true},
        {foThisWeek, Day(2026, 12, 21), false},   {foThisMonth, Day(2026, 12, 1), true},
        {foLastMonth, Day(2026, 11, 30), true},   {foLastMonth, Day(2026, 12, 1), false},
        {foThisYear, Day(2026, 1, 1), true},      {foLastYear, Day(2025, 6, 1), true},
        {foNextMonth, Day(2027, 1, 31), true},    {foNextYear, Day(2027, 12, 31), true},
        {foPast, Day(2026, 12, 14), true},        {foPast, Day(2026, 12, 15), false},
        {foFuture, Day(2026, 12, 16), true},      {foNext7Days, Day(2026, 12, 22), true},
        {foNext7Days, Day(2026, 12, 23), false},
    };
    for (const auto& c : cases) {
        TKolvexCxFilterCondition condition;
        condition.Operator = kcfo_DateItem;
        condition.DateItem = c.item;
        EXPECT_EQ(condition.Matches(c.day, QString(), today), c.matches)
            << KolvexCxDateFilterItemName(c.item).toStdString() << " " << c.day;
    }
    // A blank date fits no relative item, even with DateItem left at its default.
    TKolvexCxFilterCondition condition;
    condition.Operator = kcfo_DateItem;
    EXPECT_FALSE(condition.Matches(QVariant(), QString(), today));
}

TEST(KolvexCxFilterTest, ColumnsCombineWithAnd)
{
    TKolvexCxFilter filter;
    EXPECT_TRUE(filter.IsEmpty());
    // The members go in the order operator, value, display text, value list, date item. The last
    // two play no part in these comparisons.
    TKolvexCxFilterCondition atLeast{kcfo_GreaterEqual, 2.0, QStringLiteral(">= 2"), {}, foToday};
    TKolvexCxFilterCondition below{kcfo_Less, 5.0, QStringLiteral("< 5"), {}, foToday};
    TKolvexCxFilterCondition sand{kcfo_Equal, QStringLiteral("Sand"), QStringLiteral("= Sand"), {}, foToday};
    // Both conditions on column 1 are kept side by side and must hold together, giving the range 2
    // <= x < 5.
    filter.AddCondition(1, atLeast);
    filter.AddCondition(1, below);
    filter.AddCondition(4, sand);
    ASSERT_EQ(filter.Columns().size(), 2);
    EXPECT_EQ(filter.FindColumn(1)->Conditions.size(), 2);
    QHash<qint32, QPair<QVariant, QString>> row;
    // Captures the row by reference, so the changes made to it below are seen by the next call to
    // Matches. A field missing from the hash reads as a null value with an empty text.
    auto reader = [&row](qint32 field, QVariant& value, QString& text) {
        value = row.value(field).first;
        text = row.value(field).second;
    };
    row = {{1, {3.0, "3"}}, {4, {QStringLiteral("S"), "Sand"}}};
    EXPECT_TRUE(filter.Matches(reader, 0));   // inactive lets everything through
    filter.SetActive(true);
    EXPECT_TRUE(filter.Matches(reader, 0));
    // 6 passes ">= 2" but fails "< 5", which shows that conditions within one column are joined
    // with AND, not OR.
    row[1] = {6.0, "6"};
    EXPECT_FALSE(filter.Matches(reader, 0));
    // 2 sits on the inclusive lower bound, so column 1 passes and the mismatch can come from
    // column 4 alone. Removing that column then lets the same row through.
    row[1] = {2.0, "2"};
    row[4] = {QStringLiteral("G"), "Gravel"};
    EXPECT_FALSE(filter.Matches(reader, 0));
    filter.RemoveColumn(4);
    EXPECT_TRUE(filter.Matches(reader, 0));
    // An empty condition list takes the column out of the filter instead of leaving an entry
    // without conditions, otherwise IsEmpty would stay false.
    filter.SetColumnConditions(1, {});
    EXPECT_TRUE(filter.IsEmpty());
    TKolvexCxFilter copy = filter;
    EXPECT_EQ(copy, filter);
}

class GridFilterTest : public TKolvexGridTest {};

TEST_F(GridFilterTest, ViewFilterPopupValuesAndDateItems)
{
    TKClass_Table* table = MakeStandardTable();
    AddRow(*table, {"a", "1", "", "", "05.01.2024", "", "", "", "", "G"});
    AddRow(*table, {"b", "2", "", "", "", "", "", "", "", "S"});
    AddRow(*table, {"c", "3", "", "", "", "", "", "", "", "G"});
    TKolvexCxGrid* grid = ShowGrid(table, false);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    // Three rows store G, S and G, but the list holds the two display texts without duplicates.
    EXPECT_EQ(view->DistinctDisplayTexts(9), (QStringList{"Gravel", "Sand"}));
    // One date plus the blank shared by the other two rows: blanks count as one entry of their
    // own.
    EXPECT_EQ(view->DistinctDisplayTexts(4).size(), 2);

    // Date columns: today and yesterday, no tomorrow and no coming items.
    const QList<TKolvexCxDateFilterItem> items = view->DateFilterItems(4);
    EXPECT_TRUE(items.contains(foToday));
    EXPECT_TRUE(items.contains(foYesterday));
    EXPECT_TRUE(items.contains(foLastWeek));
    for (const TKolvexCxDateFilterItem removed : {foTomorrow, foLast14Days, foLastTwoWeeks, foLast30Days, foNext7Days,
                                                  foNextWeek, foNext14Days, foNextTwoWeeks, foNext30Days, foNextMonth, foNextYear})
        EXPECT_FALSE(items.contains(removed)) << KolvexCxDateFilterItemName(removed).toStdString();
    EXPECT_TRUE(view->DateFilterItems(0).isEmpty());
    EXPECT_FALSE(view->DateFilterItems(5).isEmpty());

    // SetFilter replaces the whole filter by one condition; ClearFilter lets all through.
    view->SetFilter(QStringLiteral("soil"), kcfo_Equal, QStringLiteral("Gravel"), QStringLiteral("Gravel"));
    EXPECT_EQ(view->ViewRowCount(), 2);
    EXPECT_TRUE(view->State_HasActiveFilter());
    // Keeps b and c. Had the soil condition survived, c alone would be left, so the count of 2
    // proves the replacement. SetFilter takes the text before the value, the reverse of the member
    // order in TKolvexCxFilterCondition.
    view->SetFilter(QStringLiteral("COUNT"), kcfo_Greater, QStringLiteral("1"), 1.0);
    EXPECT_EQ(view->ViewRowCount(), 2);
    EXPECT_EQ(view->RecordOfViewRow(0)->GetValue(0), QStringLiteral("b"));
    QList<TKClass_Record*> filtered;
    EXPECT_EQ(view->GetFilteredRecords(filtered), 2);
    EXPECT_EQ(filtered.at(1)->GetValue(0), QStringLiteral("c"));
    view->SetFilter(QStringLiteral("NOFIELD"), kcfo_Equal, QString(), QVariant());
    EXPECT_EQ(view->ViewRowCount(), 2);   // an unknown field name changes nothing
    view->ClearFilter();
    EXPECT_EQ(view->ViewRowCount(), 3);
    EXPECT_FALSE(view->State_HasActiveFilter());
}


TEST_F(GridFilterTest, DatePopupsOfferPastAndFuture)
{
    TKClass_Table* table = MakeStandardTable();
    AddRow(*table, {"old", "1", "", "", "05.01.2024", "05.01.2024 10:00"});
    // The two rows lie far on either side of the current date, because the view, unlike the bare
    // conditions above, is given no fixed "today".
    AddRow(*table, {"coming", "2", "", "", "05.01.2999", "05.01.2999 10:00"});
    TKolvexCxGrid* grid = ShowGrid(table, false);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    for (const qint32 field : {4, 5}) {
        SCOPED_TRACE(field);
        EXPECT_TRUE(view->DateFilterItems(field).contains(foPast));
        EXPECT_TRUE(view->DateFilterItems(field).contains(foFuture));
        for (const char* item : {"Past", "Future"}) {
            // The test owns the returned menu and builds a new one for each item, so the previous
            // choice has no influence on the entries searched.
            std::unique_ptr<QMenu> menu(view->CreateFilterPopup(field, view));
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions())
                if (action->text() == QLatin1String(item))
                    chosen = action;
            ASSERT_NE(chosen, nullptr) << item;
            chosen->trigger();
            // Must be fatal, since the next line reads view row 0 and needs it to exist.
            ASSERT_EQ(view->ViewRowCount(), 1) << item;
            EXPECT_EQ(view->RecordOfViewRow(0)->GetValue(0), QLatin1String(item[0] == 'P' ? "old" : "coming"));
            // Without this the next item would start from an already filtered view.
            view->ClearFilter();
        }
    }
}

TEST_F(GridFilterTest, HeaderPopupAndFilterBarSwitch)
{
    TKClass_Table* table = MakeStandardTable();
    AddRow(*table, {"a", "1", "", "", "", "", "", "", "", "G"});
    AddRow(*table, {"b", "2", "", "", "", "", "", "", "", "S"});
    AddRow(*table, {"c", "3", "", "", "", "", "", "", "", "G"});
    TKolvexCxGrid* grid = ShowGrid(table, false);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    std::unique_ptr<QMenu> menu(view->CreateFilterPopup(9, view));
    QStringList entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            entries.append(action->text());
    EXPECT_EQ(entries, (QStringList{"(All)", "Gravel", "Sand"}));
    // The index counts separators too, unlike the entries list above, so it finds Sand only while
    // no separator stands before it.
    menu->actions().at(2)->trigger();   // Sand
    EXPECT_EQ(view->ViewRowCount(), 1);
    // Qt reports a child widget as visible only when its ancestors are shown as well, so the grid
    // has to be on screen here.
    EXPECT_TRUE(view->FilterBar()->isVisible());
    EXPECT_TRUE(view->FilterActiveSwitch()->isChecked());
    EXPECT_EQ(view->FilterBar()->findChild<QLabel*>(QStringLiteral("FilterText"))->text(), QStringLiteral("Soil = Sand"));
    // The switch turns the filter off and on without losing it.
    view->FilterActiveSwitch()->click();
    EXPECT_EQ(view->ViewRowCount(), 3);
    EXPECT_TRUE(view->FilterBar()->isVisible());
    view->FilterActiveSwitch()->click();
    EXPECT_EQ(view->ViewRowCount(), 1);
    // Choosing (All) empties the filter, which hides the bar. Switching it off, as above, left the
    // bar in place so that it could be switched on again.
    menu->actions().at(0)->trigger();   // (All)
    EXPECT_EQ(view->ViewRowCount(), 3);
    EXPECT_FALSE(view->FilterBar()->isVisible());
    // The filters used last are offered at the end of the next pop-up.
    std::unique_ptr<QMenu> again(view->CreateFilterPopup(9, view));
    // The filter was already cleared when this menu was built, so the entry comes from a
    // remembered history, and triggering it brings back the one Sand row.
    QAction* recent = again->actions().constLast();
    EXPECT_EQ(recent->objectName(), QStringLiteral("RecentFilter"));
    EXPECT_TRUE(recent->text().contains(QStringLiteral("Sand"))) << recent->text().toStdString();
    recent->trigger();
    EXPECT_EQ(view->ViewRowCount(), 1);
    again->actions().at(0)->trigger();   // (All)
    // A date column lists its date items first.
    std::unique_ptr<QMenu> dates(view->CreateFilterPopup(4, view));
    // Column 4 is blank in all three rows, so these items are offered whatever dates the rows
    // hold.
    EXPECT_EQ(dates->actions().at(1)->text(), QStringLiteral("Yesterday"));
    EXPECT_EQ(dates->actions().at(2)->text(), QStringLiteral("Today"));
}

}   // namespace
}   // namespace KolvexCxFilter_test
