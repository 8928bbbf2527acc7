// The annual statistics settings: the date window of a new and of a stored report, the start
// month, the year labels, the data types of the formula and the pre-selection of the window.
#include "reports/kinds/TK_ReportYearStat.h"

#include "core/collections/TStringList.h"
#include "core/util/DateTimeText.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_Selector.h"
#include "reports/kinds/TK_ReportYearStatConfig.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"
#include "tests/reports/kinds/ReportsKinds_fixture.h"

#include <QtCore/QScopeGuard>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_ReportYearStat_test {
namespace {

class ReportYearStatTest : public ReportsKindsFixture {
protected:
    // Gives the day as a date number, to which a fraction can be added for the time of day.
    // Success is not checked, so pass real calendar days.
    static double Date(int year, int month, int day)
    {
        double date = 0;
        TryEncodeDate(year, month, day, date);
        return date;
    }
};

// A new report takes in the current year, its last day included; a stored window stays.
TEST_F(ReportYearStatTest, WindowOfANewAndOfAStoredReport)
{
    const double now = Date(2026, 8, 14) + 0.5;
    // The clock is fixed before the report is made, because a new report takes its window from the
    // current year. With the real clock the expected days would change every year.
    const TCurrentDateTimeClock previous = SetCurrentDateTimeClock([now] { return now; });
    // The guard puts the former clock back however the test ends, so later tests do not run in the
    // fixed year.
    const auto restore = qScopeGuard([previous] { SetCurrentDateTimeClock(previous); });
    auto* year = Make<TKClass_ReportYearStat>();
    EXPECT_DOUBLE_EQ(year->UserRangeStart(), Date(2026, 1, 1));
    EXPECT_DOUBLE_EQ(year->UserRangeEnd(), Date(2026, 12, 31));
    // The window is filled in but not in force until UserRange is switched on.
    EXPECT_FALSE(year->UserRange());
    EXPECT_EQ(year->StartMonth(), 1);
    const TKClass_ReportYearStatConfig* config = year->Config();
    EXPECT_EQ(config->Decimals(), 2);
    EXPECT_EQ(config->MinCaption(), u"Min"_s);
    EXPECT_EQ(config->MaxCaption(), u"Max"_s);
    EXPECT_EQ(config->Half1Caption(), u"1. Half-year"_s);
    EXPECT_EQ(config->Half2Caption(), u"2. Half-year"_s);
    EXPECT_EQ(config->BasicCellWide(), 130);

    // The stored window differs from the default of the fixed year and ends on a first of January.
    // A read that filled in the default again, or moved the end to the last day of a year, would
    // show.
    year->SetUserRangeStart(Date(2020, 3, 1));
    year->SetUserRangeEnd(Date(2021, 1, 1));
    const TKOwned<TK_Kolvex> read = RoundTrip(*year);
    const auto* stored = ObjectAs<TKClass_ReportYearStat>(read.get());
    EXPECT_DOUBLE_EQ(stored->UserRangeStart(), Date(2020, 3, 1));
    EXPECT_DOUBLE_EQ(stored->UserRangeEnd(), Date(2021, 1, 1)) << "a stored window is read as stored";
}

// Months outside 1 to 12 are read as 1. The cases 0, 13 and 255 lie outside, while 12 is the last
// valid month and is kept.
TEST_F(ReportYearStatTest, StoredStartMonths)
{
    struct TCase {
        quint8 Stored;
        quint8 Read;
    };
    for (const TCase c : {TCase{0, 1}, {13, 1}, {255, 1}, {7, 7}, {12, 12}}) {
        // The month is appended as a single raw byte; the cast to char keeps the bit pattern, so
        // 255 is stored unchanged.
        const TKOwned<TK_Kolvex> loaded =
            Loaded(StreamBytes().Object(0, 431, 1).Raw(QByteArray("\x03\x05", 2) + char(c.Stored)).Bytes());
        EXPECT_EQ(ObjectAs<TKClass_ReportYearStat>(loaded.get())->StartMonth(), c.Read) << int(c.Stored);
    }
}

TEST_F(ReportYearStatTest, YearLabelsAndDataTypes)
{
    auto* year = Make<TKClass_ReportYearStat>();
    struct TCase {
        quint8 StartMonth;
        bool CaptionJan;
        bool Expected;
    };
    // The January label applies when it is switched on and the year starts later than January.
    // With start month 1 the switch has no effect, so the first case is false.
    for (const TCase c : {TCase{1, true, false}, {1, false, false}, {2, true, true}, {11, false, false}}) {
        year->SetStartMonth(c.StartMonth);
        year->SetYearCaptionJan(c.CaptionJan);
        EXPECT_EQ(year->CheckYearCaptionJan(), c.Expected) << int(c.StartMonth) << c.CaptionJan;
    }
    // The types come from the names between dollar signs, each once and in order of appearance.
    // WAS stands twice and is listed once, DEPTH has no type part, and LONG and AB are left out
    // because their prefixes are not three letters long.
    year->SetFormula(u"($WAS:PH$ + $WAS:CA$) / $LAB:X$ + $DEPTH$ + $LONG:Y$ + $AB:Z$"_s);
    TStringList types;
    year->GetUsedDatTypes(types);
    EXPECT_EQ(types.ToQStringList(), (QStringList{u"WAS"_s, u"LAB"_s}));
}

// Without UserRange the result is still an object, just without selectors, so a caller need not
// treat the missing window as null.
TEST_F(ReportYearStatTest, PreSelectionOfTheWindow)
{
    auto* year = Make<TKClass_ReportYearStat>();
    year->SetUserRangeStart(Date(2026, 1, 1));
    year->SetUserRangeEnd(Date(2027, 1, 1));
    const TKOwned<TKClass_PreSelection> none = year->CreatePreSelection();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Selectors()->Count(), 0);
    year->SetUserRange(true);
    const TKOwned<TKClass_PreSelection> window = year->CreatePreSelection();
    ASSERT_EQ(window->Selectors()->Count(), 1);
    // Both bounds go into one selector, as day texts of the form year, month, day. Both
    // comparisons include their day, so a window ending on the first of January takes that day in.
    EXPECT_EQ(window->Selectors()->Selector(0)->ExpressionMacro(),
              u"($SMPDATE$>='20260101') AND ($SMPDATE$<='20270101')"_s);
}

} // namespace
} // namespace TK_ReportYearStat_test
