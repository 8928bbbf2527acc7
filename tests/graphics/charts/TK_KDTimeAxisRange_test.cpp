/*
 * Checks how a chart's time axis turns its two configured ends into real dates, and when its
 * labels count as logarithmic or draw the start and end. Dates are written as text, turned into
 * double values by at() and turned back by text(), so a failed comparison shows readable dates.
 * The fixture pins the current time before each test, because new ranges and the "now" ends depend
 * on it, and puts the former clock back afterwards. The range tests then set up a range through
 * its setters and compare the resolved ends, the success flag and the width.
 */
#include "graphics/charts/TK_KDTimeAxisRange.h"

#include "core/util/DateTimeText.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/TK_KDTimeAxisText.h"
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;

namespace TK_KDTimeAxisRange_test {
namespace {

// "2024-05-15 10:30" or "2024-05-15 10:30:45" as a date-time value.
double at(const char* text)
{
    // The seconds group is optional. When it is absent, captured(6) is a null string whose toInt()
    // gives 0, so "10:30" becomes 10:30:00.
    static const QRegularExpression pattern(u"^(\\d+)-(\\d+)-(\\d+) (\\d+):(\\d+)(?::(\\d+))?$"_s);
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
    // EXPECT is used since a fatal ASSERT cannot be used in a function that returns a value. After
    // a mismatch the function therefore carries on and still returns a number, with the bad text
    // named in the failure.
    EXPECT_TRUE(match.hasMatch()) << text;
    double date = 0.0;
    double time = 0.0;
    EXPECT_TRUE(TryEncodeDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(), date));
    EXPECT_TRUE(TryEncodeTime(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt(), 0, time));
    return CombineDateAndTime(date, time);
}

// The value as "YYYY-MM-DD hh:mm:ss"; "unset" for the sentinel.
constexpr double kUnset = -1.0e9;
QString text(double value)
{
    // The exact comparison of doubles works because the sentinel is only assigned, never computed.
    // It has to come before decoding so that an untouched output reads differently from an
    // undecodable one.
    if (value == kUnset)
        return u"unset"_s;
    TDateTimeParts parts;
    if (!TryDecodeDateTime(value, parts))
        return u"invalid"_s;
    // Fractions of a second are not printed, so comparisons made through this text look no finer
    // than whole seconds.
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", parts.Year, parts.Month, parts.Day, parts.Hour,
                             parts.Minute, parts.Second);
}

// The clock of every test: 18 December 2026, 09:15.
class KDTimeAxisRangeTest : public ChartOwnersFixture {
protected:
    void SetUp() override
    {
        ChartOwnersFixture::SetUp();
        Now = at("2026-12-18 09:15");
        // The setter hands back the clock it replaces, which is kept for TearDown. The lambda
        // holds its own copy of Now, so it does not refer to the fixture object.
        PreviousClock = SetCurrentDateTimeClock([now = Now] { return now; });
    }
    void TearDown() override
    {
        // The clock is set through a free function and would otherwise stay in force for later
        // tests. This also undoes a second replacement made inside a test, as PreviousClock still
        // holds the clock from before SetUp.
        SetCurrentDateTimeClock(PreviousClock);
        ChartOwnersFixture::TearDown();
    }

    double Now = 0.0;
    TCurrentDateTimeClock PreviousClock;
};

// One end of the axis as a row configures it. Type decides which of the other fields matter:
// Absolute for a fixed date, and Unit, Count and Round for an end measured from the opposite one.
struct TEnd {
    TTisType Type;
    const char* Absolute;   // nullptr: the default
    TTimeRange Unit;
    quint8 Count;
    bool Round;
};

// A relative end is counted from the opposite end, so two relative ends cannot be resolved.
// Rounding always widens the range: a start goes down to the beginning of its unit, an end goes up
// to the next one. For example, 2024-05-15 10:30 less 3 months is 2024-02-15 10:30, rounded to
// 2024-02-01; 2024-03-03 14:00 plus 2 days is 2024-03-05 14:00, rounded to 2024-03-06. A day
// missing from the target month is clipped to its last day, so 31 May less 3 months is 29 February
// 2024.
TEST_F(KDTimeAxisRangeTest, FinalStartEndResolvesEveryKindOfEnd)
{
    // The 3 months must have no effect while the type is automatic: the end then comes from the
    // data.
    const TEnd autoEnd{tiaxt_auto, nullptr, tiaxrt_months, 3, false};
    // Min and Max are the extent of the data, Start_ and End_ the expected ends. Failure has two
    // forms: "unset" where an end cannot be resolved and both outputs stay untouched, and real
    // dates where both ends resolve but the end is not later than the start. Equal ends fail too.
    const struct {
        const char* Name;
        TEnd Start;
        TEnd End;
        const char* Min;
        const char* Max;
        bool Result;
        const char* Start_;
        const char* End_;
    } rows[] = {
        {"both relative", {tiaxt_relativ, nullptr, tiaxrt_days, 1, false}, {tiaxt_relativ, nullptr, tiaxrt_days, 1, false},
         "2024-01-01 00:00", "2024-02-01 00:00", false, "unset", "unset"},
        {"automatic over the data", autoEnd, autoEnd, "2024-01-05 08:00", "2024-03-01 12:00", true,
         "2024-01-05 08:00:00", "2024-03-01 12:00:00"},
        {"a single time stamp widens by 15 days", autoEnd, autoEnd, "2024-06-10 12:00", "2024-06-10 12:00", true,
         "2024-05-26 12:00:00", "2024-06-25 12:00:00"},
        {"absolute end before the start", {tiaxt_absolut, "2024-05-01 00:00", tiaxrt_days, 0, false},
         {tiaxt_absolut, "2024-04-01 00:00", tiaxrt_days, 0, false}, "2024-01-01 00:00", "2024-12-01 00:00", false,
         "2024-05-01 00:00:00", "2024-04-01 00:00:00"},
        {"absolute end at the start", {tiaxt_absolut, "2024-05-01 00:00", tiaxrt_days, 0, false},
         {tiaxt_absolut, "2024-05-01 00:00", tiaxrt_days, 0, false}, "2024-01-01 00:00", "2024-12-01 00:00", false,
         "2024-05-01 00:00:00", "2024-05-01 00:00:00"},
        {"start 3 months back, rounded", {tiaxt_relativ, nullptr, tiaxrt_months, 3, true},
         {tiaxt_absolut, "2024-05-15 10:30", tiaxrt_days, 0, false}, "2023-01-01 00:00", "2025-01-01 00:00", true,
         "2024-02-01 00:00:00", "2024-05-15 10:30:00"},
        {"start 3 months back clips to the leap day", {tiaxt_relativ, nullptr, tiaxrt_months, 3, false},
         {tiaxt_absolut, "2024-05-31 10:30", tiaxrt_days, 0, false}, "2023-01-01 00:00", "2025-01-01 00:00", true,
         "2024-02-29 10:30:00", "2024-05-31 10:30:00"},
        {"start a year back from a leap day", {tiaxt_relativ, nullptr, tiaxrt_years, 1, false},
         {tiaxt_absolut, "2024-02-29 06:00", tiaxrt_days, 0, false}, "2023-01-01 00:00", "2025-01-01 00:00", true,
         "2023-02-28 06:00:00", "2024-02-29 06:00:00"},
        {"start 5 hours back over midnight, rounded", {tiaxt_relativ, nullptr, tiaxrt_hours, 5, true},
         {tiaxt_absolut, "2024-01-01 02:30", tiaxrt_days, 0, false}, "2023-01-01 00:00", "2025-01-01 00:00", true,
         "2023-12-31 21:00:00", "2024-01-01 02:30:00"},
        {"start back from the automatic end", {tiaxt_relativ, nullptr, tiaxrt_days, 10, false}, autoEnd,
         "2024-01-01 00:00", "2024-03-15 18:00", true, "2024-03-05 18:00:00", "2024-03-15 18:00:00"},
        {"end 2 days on, rounded", {tiaxt_absolut, "2024-03-03 14:00", tiaxrt_days, 0, false},
         {tiaxt_relativ, nullptr, tiaxrt_days, 2, true}, "2023-01-01 00:00", "2025-01-01 00:00", true,
         "2024-03-03 14:00:00", "2024-03-06 00:00:00"},
        {"end 10 minutes on, rounded", {tiaxt_absolut, "2024-03-03 08:00:30", tiaxrt_days, 0, false},
         {tiaxt_relativ, nullptr, tiaxrt_minutes, 10, true}, "2023-01-01 00:00", "2025-01-01 00:00", true,
         "2024-03-03 08:00:30", "2024-03-03 08:11:00"},
        {"end 10 minutes on, not rounded", {tiaxt_absolut, "2024-03-03 08:00:30", tiaxrt_days, 0, false},
         {tiaxt_relativ, nullptr, tiaxrt_minutes, 10, false}, "2023-01-01 00:00", "2025-01-01 00:00", true,
         "2024-03-03 08:00:30", "2024-03-03 08:10:30"},
        {"end a month on, rounded into the next year", {tiaxt_absolut, "2024-12-15 12:00", tiaxrt_days, 0, false},
         {tiaxt_relativ, nullptr, tiaxrt_months, 1, true}, "2023-01-01 00:00", "2025-01-01 00:00", true,
         "2024-12-15 12:00:00", "2025-02-01 00:00:00"},
        {"end 2 years on from a leap day, rounded", {tiaxt_absolut, "2024-02-29 12:00", tiaxrt_days, 0, false},
         {tiaxt_relativ, nullptr, tiaxrt_years, 2, true}, "2023-01-01 00:00", "2025-01-01 00:00", true,
         "2024-02-29 12:00:00", "2027-01-01 00:00:00"},
        {"end 3 hours on from the automatic start, rounded", autoEnd, {tiaxt_relativ, nullptr, tiaxrt_hours, 3, true},
         "2024-07-01 10:20", "2024-09-01 00:00", true, "2024-07-01 10:20:00", "2024-07-01 14:00:00"},
        {"end now", autoEnd, {tiaxt_now, nullptr, tiaxrt_days, 0, false}, "2026-01-01 00:00", "2026-02-01 00:00", true,
         "2026-01-01 00:00:00", "2026-12-18 09:15:00"},
        {"start now before an absolute end", {tiaxt_now, nullptr, tiaxrt_days, 0, false},
         {tiaxt_absolut, "2027-01-01 00:00", tiaxrt_days, 0, false}, "2026-01-01 00:00", "2026-02-01 00:00", true,
         "2026-12-18 09:15:00", "2027-01-01 00:00:00"},
        {"start now after the data", {tiaxt_now, nullptr, tiaxrt_days, 0, false}, autoEnd, "2026-01-01 00:00",
         "2026-02-01 00:00", false, "2026-12-18 09:15:00", "2026-02-01 00:00:00"},
        {"start half a year back, rounded", {tiaxt_relativ, nullptr, tiaxrt_halfyears, 1, true},
         {tiaxt_absolut, "2024-08-20 00:00", tiaxrt_days, 0, false}, "2023-01-01 00:00", "2025-01-01 00:00", true,
         "2024-01-01 00:00:00", "2024-08-20 00:00:00"},
        {"end half a year on, rounded", {tiaxt_absolut, "2024-03-10 00:00", tiaxrt_days, 0, false},
         {tiaxt_relativ, nullptr, tiaxrt_halfyears, 1, true}, "2023-01-01 00:00", "2025-01-01 00:00", true,
         "2024-03-10 00:00:00", "2025-01-01 00:00:00"},
        {"end in single months is refused", {tiaxt_absolut, "2024-03-10 00:00", tiaxrt_days, 0, false},
         {tiaxt_relativ, nullptr, tiaxrt_singlemonth, 1, false}, "2023-01-01 00:00", "2025-01-01 00:00", false, "unset",
         "unset"},
        {"start in single half years is refused", {tiaxt_relativ, nullptr, tiaxrt_singlehalfyear, 1, false},
         {tiaxt_absolut, "2024-03-10 00:00", tiaxrt_days, 0, false}, "2023-01-01 00:00", "2025-01-01 00:00", false,
         "unset", "unset"},
        {"start over all years is refused", {tiaxt_relativ, nullptr, tiaxrt_allyears, 1, true}, autoEnd,
         "2023-01-01 00:00", "2025-01-01 00:00", false, "unset", "unset"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // A fresh range for each row keeps settings from leaking into the next one.
        const TKOwned<TKClass_KDTimeAxisRange> range = TK_Kolvex::CreateRoot<TKClass_KDTimeAxisRange>();
        range->SetStartType(row.Start.Type);
        // Rows without a date leave the default taken from the clock in place.
        if (row.Start.Absolute)
            range->SetStartAbsolute(at(row.Start.Absolute));
        range->SetStartRelativeType(row.Start.Unit);
        range->SetStartRelative(row.Start.Count);
        range->SetStartRelativeRound(row.Start.Round);
        range->SetEndType(row.End.Type);
        if (row.End.Absolute)
            range->SetEndAbsolute(at(row.End.Absolute));
        range->SetEndRelativeType(row.End.Unit);
        range->SetEndRelative(row.End.Count);
        range->SetEndRelativeRound(row.End.Round);

        // Both outputs start at the sentinel, which shows whether the call wrote to them.
        double start = kUnset;
        double end = kUnset;
        const double min = at(row.Min);
        const double max = at(row.Max);
        EXPECT_EQ(range->FinalStartEnd(start, end, min, max), row.Result);
        EXPECT_EQ(text(start), QString::fromLatin1(row.Start_));
        EXPECT_EQ(text(end), QString::fromLatin1(row.End_));
        // The yes-or-no query must agree with the full calculation in every row, including the
        // refused ones.
        EXPECT_EQ(range->CanCalulate(min, max), row.Result);
        // Testing start alone is enough, as each row expects both ends set or both unset. The
        // width does not depend on the result flag: with the end before the start, a negative
        // width is expected, and with unresolved ends, zero.
        const double width = start == kUnset ? 0.0 : end - start;
        EXPECT_NEAR(range->GetOutHorScale(min, max), width, 1e-9);
    }
}

// The default absolute dates run from 1 January of the clock's year to 1 January of the next, so a
// clock at 18 December 2026 gives 2026-01-01 to 2027-01-01.
TEST_F(KDTimeAxisRangeTest, NewRangeSpansTheYearOfTheClock)
{
    const TKOwned<TKClass_KDTimeAxisRange> range = TK_Kolvex::CreateRoot<TKClass_KDTimeAxisRange>();
    EXPECT_EQ(text(range->StartAbsolute()), u"2026-01-01 00:00:00"_s);
    EXPECT_EQ(text(range->EndAbsolute()), u"2027-01-01 00:00:00"_s);
    EXPECT_EQ(range->EndRelativeType(), tiaxrt_months);
    EXPECT_EQ(range->EndRelative(), 3);
    EXPECT_FALSE(range->StartRelativeRound());

    // A loaded range keeps its dates under another clock.
    range->SetStartAbsolute(at("2001-05-05 05:05"));
    // The clock changes between creation and loading. The end date was never set explicitly, so it
    // survives only if the stored data carries it; a default worked out again on loading would
    // follow the new clock.
    SetCurrentDateTimeClock([] { return 0.0; });
    const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*range);
    const auto* read = ObjectAs<TKClass_KDTimeAxisRange>(loaded.get());
    // A fatal check, because the lines below dereference the pointer.
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(text(read->StartAbsolute()), u"2001-05-05 05:05:00"_s);
    EXPECT_EQ(text(read->EndAbsolute()), u"2027-01-01 00:00:00"_s);
}

TEST_F(KDTimeAxisRangeTest, LabelsAnswerStartEndAndTheAxisScale)
{
    // The start and end are drawn only when the flag is on and the mode is absolute; relative mode
    // overrules the flag.
    const struct {
        TtatMode Mode;
        bool StartEnd;
        bool Result;
    } rows[] = {
        {tatm_absolute, true, true},
        {tatm_absolute, false, false},
        {tatm_relative, true, false},
        {tatm_relative, false, false},
    };
    // One object can serve all rows, since each row sets both inputs again.
    const TKOwned<TKClass_KDTimeAxisText> alone = TK_Kolvex::CreateRoot<TKClass_KDTimeAxisText>();
    for (const auto& row : rows) {
        alone->SetTextMode(row.Mode);
        alone->SetDoDrawStartEnd(row.StartEnd);
        EXPECT_EQ(alone->FinalDrawStartEnd(), row.Result) << int(row.Mode) << row.StartEnd;
    }

    // Without an axis around it, the text must answer false rather than fail.
    EXPECT_FALSE(alone->IsLogScale()) << "no time axis";
    const TKOwned<TKClass_KDTimeLineAxis> axis = TK_Kolvex::CreateRoot<TKClass_KDTimeLineAxis>();
    EXPECT_FALSE(axis->AxisText()->IsLogScale());
    // The flag is set on the scale but read through the text, which has no such setting of its own
    // here and answers for the axis it belongs to.
    axis->AxisScale()->SetLogScale(true);
    EXPECT_TRUE(axis->AxisText()->IsLogScale());
    // A text deeper inside the axis asks the same axis.
    auto* inner = AddChild<TKClass_KDTimeAxisText>(*axis->AxisScale(), 9);
    // This text sits below the scale, not directly below the axis, so the search for the axis has
    // to go past the immediate parent.
    EXPECT_TRUE(inner->IsLogScale());
}

} // namespace
} // namespace TK_KDTimeAxisRange_test
