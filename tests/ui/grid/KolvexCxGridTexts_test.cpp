/*
 * Exercises the table of grid texts and the date words built on it. Each text has a key, an
 * English default and an optional override, and the date-word pattern is derived from those texts
 * until a pattern is assigned directly. Turning a word into a date goes through the pattern first,
 * then the hook, then the built-in meanings. Texts, pattern and hook are shared by the whole
 * program, so the fixtures reset them after a test. The last test shows that an open view keeps
 * its old text until LanguageChanged.
 */
#include "ui/grid/KolvexCxGridTexts.h"

#include "core/util/DateTimeText.h"
#include "tests/ui/grid/Grid_fixture.h"
#include "ui/grid/KolvexCxFilter.h"
#include "ui/grid/KolvexCxGridEditors.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QDate>
#include <QtCore/QSet>
#include <QtWidgets/QMenu>

#include <cmath>

namespace KolvexCxGridTexts_test {
namespace {

// Day number counted from 30 December 1899, the form in which the date functions return their
// values.
double Day(int year, int month, int day)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(year, month, day)));
}

// Cuts the time off the current moment, leaving the number of the day at midnight.
double Today()
{
    return std::floor(CurrentDateTimeValue());
}

// Every test leaves the texts, the pattern and the hook as the program starts with them.
class GridTextsTest : public ::testing::Test {
protected:
    // Runs after the test body has returned. A hook that captured a local of that body by
    // reference would then refer to a dead object, so it has to be taken out before anything asks
    // for a date word again.
    void TearDown() override
    {
        ResetKolvexCxGridTexts();
        SetKolvexCxDateWordHook({});
    }
};

TEST_F(GridTextsTest, TableHoldsEveryTextUnderAUniqueKeyWithItsEnglishDefault)
{
    // Adding or removing a text means changing this number as well. The loop relies on the ids
    // running from 0 without gaps up to kcgt_Count.
    ASSERT_EQ(int(kcgt_Count), 186);
    QSet<QString> keys;
    for (int i = 0; i < kcgt_Count; ++i) {
        const auto id = TKolvexCxGridText(i);
        const QString key = KolvexCxGridTextKey(id);
        EXPECT_FALSE(key.isEmpty()) << i;
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys.insert(key);
        EXPECT_FALSE(KolvexCxGridTextDefault(id).isEmpty()) << key.toStdString();
        EXPECT_EQ(KolvexCxGridText(id), KolvexCxGridTextDefault(id)) << key.toStdString();
        // Starts at a value that is no text's id, so a lookup that reports success without storing
        // its result is caught.
        TKolvexCxGridText found = kcgt_Count;
        ASSERT_TRUE(FindKolvexCxGridText(key, found)) << key.toStdString();
        EXPECT_EQ(found, id);
    }
    const struct {
        TKolvexCxGridText Id;
        const char* Key;
        const char* Default;
    } samples[] = {
        {kcgt_NoDataToDisplay, "NoDataToDisplay", "<No data to display>"},
        {kcgt_FilterBoxAllCaption, "FilterBoxAllCaption", "(All)"},
        {kcgt_FilterBoxCustomCaption, "FilterBoxCustomCaption", "(Custom...)"},
        {kcgt_DateWordEom, "DateWordEom", "eom"},
        {kcgt_FooterMenuAverage, "FooterMenuAverage", "Average"},
    };
    for (const auto& s : samples) {
        EXPECT_EQ(KolvexCxGridTextKey(s.Id), QString::fromLatin1(s.Key));
        EXPECT_EQ(KolvexCxGridTextDefault(s.Id), QString::fromLatin1(s.Default));
    }
    TKolvexCxGridText found = kcgt_Count;
    // Keys are matched with regard to case, and an empty key finds nothing.
    EXPECT_FALSE(FindKolvexCxGridText(QStringLiteral("nodatatodisplay"), found));
    EXPECT_FALSE(FindKolvexCxGridText(QString(), found));
    // The end marker is accepted as an argument and gives an empty string.
    EXPECT_EQ(KolvexCxGridText(kcgt_Count), QString());
}

TEST_F(GridTextsTest, SetTextsStayUntilReset)
{
    SetKolvexCxGridText(kcgt_NoDataToDisplay, QStringLiteral("<Keine Daten>"));
    // Setting a text for the end marker must have no effect and leave the neighbouring texts
    // alone.
    SetKolvexCxGridText(kcgt_Count, QStringLiteral("ignored"));
    EXPECT_EQ(KolvexCxGridText(kcgt_NoDataToDisplay), QStringLiteral("<Keine Daten>"));
    // The default stays readable beside an override, which is what allows the reset to restore it.
    EXPECT_EQ(KolvexCxGridTextDefault(kcgt_NoDataToDisplay), QStringLiteral("<No data to display>"));
    ResetKolvexCxGridTexts();
    EXPECT_EQ(KolvexCxGridText(kcgt_NoDataToDisplay), QStringLiteral("<No data to display>"));
}

TEST_F(GridTextsTest, PatternIsBuiltFromTheDateWordTextsUntilOneIsAssigned)
{
    const QString english = QStringLiteral(
        "'today'|'yesterday'|'tomorrow'|'Monday'|'Tuesday'|'Wednesday'|'Thursday'|'Friday'|'Saturday'|"
        "'Sunday'|'first'|'second'|'third'|'fourth'|'fifth'|'sixth'|'seventh'|'bom'|'eom'|'now'");
    EXPECT_EQ(KolvexCxDateWordPattern(), english);

    // A changed text shows in the built pattern at once; a quote inside is doubled.
    SetKolvexCxGridText(kcgt_DateWordToday, QStringLiteral("heute"));
    SetKolvexCxGridText(kcgt_DateWordEom, QStringLiteral("e'om"));
    EXPECT_TRUE(KolvexCxDateWordPattern().startsWith(QStringLiteral("'heute'|'yesterday'")));
    EXPECT_TRUE(KolvexCxDateWordPattern().contains(QStringLiteral("|'e''om'|'now'")));
    // The word list holds plain words with the doubled quotes undone: 'e''om' in the pattern is
    // e'om here. Index 18 follows from the order: 3 day words, 7 weekdays, 7 ordinals, then bom at
    // 17 and eom at 18.
    EXPECT_EQ(KolvexCxDateWords().at(18), QStringLiteral("e'om"));
    EXPECT_EQ(KolvexCxDateWords().size(), 20);

    // An assigned pattern wins until the pattern is rebuilt.
    SetKolvexCxDateWordPattern(QStringLiteral("'a'|'b''c'"));
    // This text change has no effect on the pattern while an assigned one is in force; it shows up
    // after the rebuild below.
    SetKolvexCxGridText(kcgt_DateWordToday, QStringLiteral("today"));
    EXPECT_EQ(KolvexCxDateWordPattern(), QStringLiteral("'a'|'b''c'"));
    EXPECT_EQ(KolvexCxDateWords(), (QStringList{QStringLiteral("a"), QStringLiteral("b'c")}));
    KolvexCxRebuildDateWordPattern();
    EXPECT_TRUE(KolvexCxDateWordPattern().startsWith(QStringLiteral("'today'|")));
    EXPECT_EQ(KolvexCxDateWordPatternEntry(QStringLiteral("it's")), QStringLiteral("'it''s'"));
}

TEST_F(GridTextsTest, EditorsOwnWordsGiveTheirDates)
{
    const double today = Today();
    // Derived from the same day number as the expected values, so the month limits and "today"
    // refer to one day.
    const QDate date = QDate(1899, 12, 30).addDays(qint64(today));
    const struct {
        const char* Text;
        double Expected;
    } cases[] = {
        {"today", today},
        {" TODAY ", today},
        {"Yesterday", today - 1},
        {"tomorrow", today + 1},
        {"bom", Day(date.year(), date.month(), 1)},
        {"EOM", Day(date.year(), date.month(), date.daysInMonth())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // A start value outside the expected results shows whether the call really wrote one.
        double value = -1;
        ASSERT_TRUE(KolvexCxDateWordValue(QString::fromLatin1(c.Text), value));
        EXPECT_EQ(value, c.Expected);
    }
    double value = -1;
    ASSERT_TRUE(KolvexCxDateWordValue(QStringLiteral("now"), value));
    // Unlike "today", "now" carries the time of day, so it can only be bounded by the start of
    // this day and of the next.
    EXPECT_GE(value, today);
    EXPECT_LT(value, today + 1);
    // Weekdays and ordinals belong to the pattern but have no date of their own, so they fail
    // unless a hook supplies one. A word must match as a whole, which rules out "todays".
    for (const char* text : {"Monday", "first", "", "todays", "12.05.2024"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(KolvexCxDateWordValue(QString::fromLatin1(text), value));
    }
    // Localised words replace the English ones.
    SetKolvexCxGridText(kcgt_DateWordToday, QStringLiteral("Heute"));
    EXPECT_TRUE(KolvexCxDateWordValue(QStringLiteral("heute"), value));
    EXPECT_EQ(value, today);
    EXPECT_FALSE(KolvexCxDateWordValue(QStringLiteral("today"), value));
}

TEST_F(GridTextsTest, HookIsAskedFirstAndOnlyForWordsOfThePattern)
{
    QStringList asked;
    // Records what it is asked, so the order and the exact form of the requests can be checked at
    // the end.
    SetKolvexCxDateWordHook([&asked](const QString& text, double& value) {
        asked.append(text);
        if (text.compare(QStringLiteral("ostern"), Qt::CaseInsensitive) == 0) {
            value = 45396.5;
            return true;
        }
        if (text == QStringLiteral("today")) {
            value = 100;
            return true;
        }
        return false;
    });
    double value = 0;
    // The hook knows this word, yet it is never called, because the pattern is consulted first.
    EXPECT_FALSE(KolvexCxDateWordValue(QStringLiteral("Ostern"), value)) << "not a word of the pattern";
    EXPECT_TRUE(asked.isEmpty());

    SetKolvexCxDateWordPattern(KolvexCxDateWordPattern() + QStringLiteral("|'Ostern'"));
    // The hook receives the text trimmed but in the case it was typed, as the "ostern" in the
    // final list shows, although the pattern spells it 'Ostern'.
    ASSERT_TRUE(KolvexCxDateWordValue(QStringLiteral(" ostern "), value));
    EXPECT_EQ(value, 45396.5);
    ASSERT_TRUE(KolvexCxDateWordValue(QStringLiteral("today"), value));
    EXPECT_EQ(value, 100) << "the hook wins over the editors' own words";
    // The hook declines this word by returning false, so the built-in meaning applies.
    ASSERT_TRUE(KolvexCxDateWordValue(QStringLiteral("tomorrow"), value));
    EXPECT_EQ(value, Today() + 1);
    EXPECT_EQ(asked, (QStringList{QStringLiteral("ostern"), QStringLiteral("today"), QStringLiteral("tomorrow")}));
}

TEST_F(GridTextsTest, CellDatesTakeWordsByTheKindOfTheirField)
{
    SetKolvexCxDateWordPattern(KolvexCxDateWordPattern() + QStringLiteral("|'Kolvex'"));
    SetKolvexCxDateWordHook([](const QString& text, double& value) {
        // Written even when the hook then returns false. The "today 06:00" case below must
        // therefore come out right despite this leftover number.
        value = 41681.5;
        return text == u"Kolvex";
    });
    double value = 0;
    ASSERT_TRUE(KolvexCxParseCellDate(QStringLiteral("Kolvex"), VPxDate, value));
    EXPECT_EQ(value, 41681) << "a date keeps only the day";
    ASSERT_TRUE(KolvexCxParseCellDate(QStringLiteral("Kolvex"), VPxDateTime, value));
    EXPECT_EQ(value, 41681.5);
    // A field holding only a time takes no date word, although the same word works for the other
    // two kinds.
    EXPECT_FALSE(KolvexCxParseCellDate(QStringLiteral("Kolvex"), VPxTime, value));
    ASSERT_TRUE(KolvexCxParseCellDate(QStringLiteral("today 06:00"), VPxDateTime, value));
    // The time after the word is added as a fraction of the day: 6 of 24 hours is 0.25.
    EXPECT_EQ(value, Today() + 0.25);
    // Ordinary dates still read as before.
    ASSERT_TRUE(KolvexCxParseCellDate(QStringLiteral("24.12.2023"), VPxDate, value));
    EXPECT_EQ(value, Day(2023, 12, 24));
}

class GridTextViewsTest : public TKolvexGridTest {
protected:
    void TearDown() override
    {
        ResetKolvexCxGridTexts();
        // The override replaces the base version, so the grid fixture's own clean-up happens only
        // through this call.
        TKolvexGridTest::TearDown();
    }
};

TEST_F(GridTextViewsTest, ViewsShowTheTextsOfTheTable)
{
    TKClass_Table* table = MakeTable({"A", "B"});
    TKolvexCxGrid* grid = ShowGrid(table, false);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    // Set after the grid is shown, so the view has already taken the English text.
    SetKolvexCxGridText(kcgt_NoDataToDisplay, QStringLiteral("<Keine Daten>"));
    SetKolvexCxGridText(kcgt_FilterBoxAllCaption, QStringLiteral("(Alle)"));
    SetKolvexCxGridText(kcgt_DateFilterToday, QStringLiteral("Heute"));
    EXPECT_EQ(view->EmptyGridText(), QStringLiteral("<No data to display>")) << "until the texts are taken again";
    grid->LanguageChanged();
    EXPECT_EQ(view->EmptyGridText(), QStringLiteral("<Keine Daten>"));
    EXPECT_EQ(KolvexCxDateFilterItemName(foToday), QStringLiteral("Heute"));
    // The table has no rows, yet the menu still starts with the (All) entry. No parent is passed,
    // so the unique_ptr is the menu's sole owner.
    std::unique_ptr<QMenu> menu(view->CreateFilterPopup(0, nullptr));
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("(Alle)"));
}

} // namespace
} // namespace KolvexCxGridTexts_test
