/*
 * Checks the time axis of a chart from its defaults and storage through the choice of ticks to the
 * finished drawing. CalculateDrawing resolves the range and leaves start, end, rounder, stepper
 * and tick count in fields of the axis; GetBetterTickDate turns a tick counter into a date and a
 * label from those fields, and CollectTicks delivers the ticks as positions from 0 to 1.
 * HandleCalcAndDraw does the whole run and sends the result to an image, an export group or a link
 * map. The tests follow the same order, and those for tick dates set the fields by hand so that
 * they do not depend on the choice of rounder. Dates are day numbers whose fraction is the time of
 * day, so spans and steps are in days.
 */
#include "graphics/charts/timelines/TK_KDTimeLineAxis.h"

#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/TK_KDTimeAxisRange.h"
#include "graphics/charts/TK_KDTimeAxisScale.h"
#include "graphics/charts/TK_KDTimeAxisText.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <QtGui/QImage>

namespace TK_KDTimeLineAxis_test {
namespace {

using KDTimeLineAxisTest = GraphicsChartsFixture;

TEST_F(KDTimeLineAxisTest, NewAxisSpansTheCurrentYear)
{
    const TKOwned<TKClass_KDTimeLineAxis> axis = TK_Kolvex::CreateRoot<TKClass_KDTimeLineAxis>();
    const TKClass_KDTimeAxisRange* range = axis->AxisRange();
    ASSERT_NE(range, nullptr);
    TDateTimeParts now;
    // The expected year is read from the clock, not written down, so the test holds in whatever
    // year it runs.
    ASSERT_TRUE(TryDecodeDateTime(CurrentDateTimeValue(), now));
    TDateTimeParts start;
    TDateTimeParts end;
    ASSERT_TRUE(TryDecodeDateTime(range->StartAbsolute(), start));
    ASSERT_TRUE(TryDecodeDateTime(range->EndAbsolute(), end));
    EXPECT_EQ(start.Year, now.Year);
    EXPECT_EQ(end.Year, now.Year + 1);
    EXPECT_EQ(start.Month, 1);
    EXPECT_EQ(start.Day, 1);
    // The start is automatic although an absolute date is already filled in; the absolute and
    // relative values are kept beside the type that selects between them.
    EXPECT_EQ(range->StartType(), tiaxt_auto);
    EXPECT_EQ(range->StartRelative(), 3);
    EXPECT_EQ(axis->AxisScale()->AnzahlHaupt(), 10);
    EXPECT_EQ(axis->AxisText()->DateTimeFormat(), QStringLiteral("DD.MM.YYYY"));
    EXPECT_EQ(axis->AxisText()->Font()->FontAngle(), 3150);
    EXPECT_NE(axis->ConditionLinks(), nullptr);
}

// The range, the scale, the text and the links each get a setting of their own, so a part left out
// when storing or loading shows up in the comparison.
TEST_F(KDTimeLineAxisTest, PopulatedAxisRoundTrips)
{
    TKOwned<TKClass_KDTimeLineAxis> axis = TK_Kolvex::CreateRoot<TKClass_KDTimeLineAxis>();
    axis->SetTitle(QStringLiteral("Grundwasserst\u00E4nde"));
    axis->SetDrawUpperAxis(true);
    TKClass_KDTimeAxisRange* range = axis->AxisRange();
    range->SetStartType(tiaxt_absolut);
    // A quarter of a day is exact in binary, so the value can be compared for equality after
    // loading.
    range->SetStartAbsolute(45292.25);
    range->SetEndType(tiaxt_now);
    range->SetEndRelativeType(tiaxrt_years);
    range->SetEndRelativeRound(true);
    axis->AxisScale()->SetSpiegel(true);
    axis->AxisText()->SetTextMode(tatm_relative);
    axis->AxisText()->SetDecimals(2);
    axis->ConditionLinks()->AddClassToCollection(ClassOf<TKClass_KLConditionLink>());

    const TKOwned<TK_Kolvex> loaded = GraphicsDocumentFixture::RoundTrip(*axis);
    // The comparison covers the object as a whole; the single values below are checked as well, so
    // that the test does not rest on the comparison method alone.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(axis.get()));
    const auto* read = ObjectAs<TKClass_KDTimeLineAxis>(loaded.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->AxisRange()->StartAbsolute(), 45292.25);
    EXPECT_EQ(read->AxisRange()->EndType(), tiaxt_now);
    EXPECT_EQ(read->ConditionLinks()->Count(), 1);
    EXPECT_TRUE(read->IsClassType(TimeLineAxisClassID));
}

TEST_F(KDTimeLineAxisTest, NamesImagesAndChangeCodes)
{
    const TKOwned<TKClass_KDTimeLineAxis> axis = TK_Kolvex::CreateRoot<TKClass_KDTimeLineAxis>();
    const struct {
        const TK_Kolvex* Object;
        // A null name leaves the user class name of that row unchecked.
        const char* Name;
        qint32 Image;
        quint16 Change;
    } rows[] = {
        {axis.get(), "Time axis", 124, 202},
        {axis->AxisScale(), "Axis range", 55, 202},
        {axis->AxisText(), "Text", 21, 202},
        {axis->AxisRange(), nullptr, 139, 203},
    };
    for (const auto& row : rows) {
        // The class name labels the row because the range has no name in the table.
        SCOPED_TRACE(row.Object->ClassType()->ClassNameLatin1());
        if (row.Name) {
            EXPECT_EQ(row.Object->UserClassName(), QString::fromUtf8(row.Name));
        }
        EXPECT_EQ(row.Object->ClassImageIndex(), row.Image);
        EXPECT_EQ(row.Object->ClassChangeMsg(), row.Change);
    }
}

// ---------------------------------------------------------------------------------------------
// Tick choice and tick dates

double Date(int Year, int Month, int Day, int Hour = 0, int Minute = 0, int Second = 0)
{
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns double. If encoding fails, the test is marked as failed and goes on
    // with zero for that part.
    double date = 0;
    double time = 0;
    EXPECT_TRUE(TryEncodeDate(Year, Month, Day, date));
    EXPECT_TRUE(TryEncodeTime(Hour, Minute, Second, 0, time));
    return CombineDateAndTime(date, time);
}

QString Stamp(double Value)
{
    // Minutes are written "nn", since "mm" stands for the month. Seconds are not shown, so ticks
    // are compared to the minute.
    return FormatDateTimeText(QStringLiteral("yyyy-mm-dd hh:nn"), Value, FormatSettings());
}

// An axis over the absolute range.
TKOwned<TKClass_KDTimeLineAxis> NewAxis(double Start, double End, quint8 MainCount)
{
    // With both ends absolute the range does not depend on the time stamps of a series, so callers
    // can pass 0, 0 to CalculateDrawing.
    TKOwned<TKClass_KDTimeLineAxis> axis = TK_Kolvex::CreateRoot<TKClass_KDTimeLineAxis>();
    TKClass_KDTimeAxisRange* range = axis->AxisRange();
    range->SetStartType(tiaxt_absolut);
    range->SetStartAbsolute(Start);
    range->SetEndType(tiaxt_absolut);
    range->SetEndAbsolute(End);
    axis->AxisScale()->SetAnzahlHaupt(MainCount);
    return axis;
}

// The table is indexed by the rounder's enum value, so its order and that of the enum have to
// change together.
TEST_F(KDTimeLineAxisTest, TickTableFollowsTheRounderOrder)
{
    const auto& table = TimeAxisRounderTable();
    // The steps go from the longest to the shortest, in days. The year steps are multiples of 365
    // except the five-year one, which is 1780 and not 1825.
    const double steps[] = {36500, 18250, 7300, 3650, 1780, 730, 365, 30, 15, 1, 0.5, 1.0 / 24, 1.0 / 48, 1.0 / 1440};
    // Only these rounders, one year, month, day, hour and minute, may be stretched by a stepper;
    // the others are used with stepper 1.
    const bool variable[] = {false, false, false, false, false, false, true, true, false, true, false, true, false, true};
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i].Rounder, TTimeAxisRounder(i));
        EXPECT_DOUBLE_EQ(table[i].Step, steps[i]);
        EXPECT_EQ(table[i].Variable, variable[i]);
    }
}

TEST_F(KDTimeLineAxisTest, CalculateDrawingChoosesRounderStepperHelpStepAndTickCount)
{
    const double s = Date(2000, 1, 1);
    // The target step is the span divided by the main count less one. In absolute mode the longest
    // table step that does not exceed it is chosen: 810 days in 10 divisions give 90, which is
    // above the month's 30 but below the year's 365, so the rounder is the month with stepper 90 /
    // 30 = 3.
    const struct {
        const char* Name;
        double Span;
        // Counts of 0 and 1 both divide the span by 1: 3653 days stay 3653, and the ten-year step
        // of 3650 fits.
        quint8 Main;
        quint8 Help;
        TtatMode Mode;
        // In relative mode the unit picks the rounder instead of the table search. With hours, 10
        // days in 10 divisions give 10 / 9 days, or 26.7 hours, so the stepper is 27 although a
        // day step would have fitted. Half years are handled like days.
        TTimeRange Unit;
        TTimeAxisRounder Rounder;
        // The target divided by the table step, rounded, with halves going to the even number: 2.5
        // becomes 2. It never falls below 1 in these rows; a target of 20 seconds against a step
        // of one minute still gives 1.
        qint32 Stepper;
        // The main step including its stepper, divided by the help count plus one. Two help ticks
        // in a step of 730 days give 730 / 3; one in a step of three days gives 1.5.
        double HelpStep;
        // The span divided by the main step, rounded with halves to even, plus one for the tick at
        // the start. 9000 days by 730 give 12.3, so 13; 6.75 days by 0.5 give 13.5, which rounds
        // to 14, so 15.
        qint32 EndCounter;
    } rows[] = {
        {"century", 360000, 10, 1, tatm_absolute, tiaxrt_days, tar_Years100, 1, 18250, 11},
        {"fifty years", 180000, 10, 1, tatm_absolute, tiaxrt_days, tar_Years50, 1, 9125, 11},
        {"twenty years", 72000, 10, 1, tatm_absolute, tiaxrt_days, tar_Years20, 1, 3650, 11},
        {"decade", 36000, 10, 1, tatm_absolute, tiaxrt_days, tar_Years10, 1, 1825, 11},
        {"five years of 1780 days", 16200, 10, 1, tatm_absolute, tiaxrt_days, tar_Years5, 1, 890, 10},
        {"two years", 9000, 10, 2, tatm_absolute, tiaxrt_days, tar_Years2, 1, 730.0 / 3, 13},
        {"2000 to 2010", 3653, 10, 1, tatm_absolute, tiaxrt_days, tar_Year, 1, 182.5, 11},
        {"two-year stepper", 6300, 10, 1, tatm_absolute, tiaxrt_days, tar_Year, 2, 365, 10},
        {"2000 to 2006 in 4", 2192, 4, 1, tatm_absolute, tiaxrt_days, tar_Years2, 1, 365, 4},
        {"2000 to 2006 in 5", 2192, 5, 1, tatm_absolute, tiaxrt_days, tar_Year, 2, 365, 4},
        {"quarters", 810, 10, 1, tatm_absolute, tiaxrt_days, tar_Month, 3, 45, 10},
        {"half months", 180, 10, 1, tatm_absolute, tiaxrt_days, tar_HalfMonth, 1, 7.5, 13},
        {"three days", 27, 10, 1, tatm_absolute, tiaxrt_days, tar_Day, 3, 1.5, 10},
        {"stepper 2.5 rounds to even", 22.5, 10, 1, tatm_absolute, tiaxrt_days, tar_Day, 2, 1, 12},
        {"half days, count 13.5 to even", 6.75, 10, 1, tatm_absolute, tiaxrt_days, tar_HalfDay, 1, 0.25, 15},
        {"3 days in 10", 3, 10, 1, tatm_absolute, tiaxrt_days, tar_Hour, 8, 1.0 / 6, 10},
        {"half hours", 9.0 / 30, 10, 1, tatm_absolute, tiaxrt_days, tar_HalfHour, 1, 1.0 / 96, 15},
        {"three minutes", 9.0 / 480, 10, 1, tatm_absolute, tiaxrt_days, tar_Minute, 3, 1.0 / 960, 10},
        {"below a minute", 9.0 / 4320, 10, 1, tatm_absolute, tiaxrt_days, tar_Minute, 1, 1.0 / 2880, 4},
        {"no main divisions", 3653, 0, 1, tatm_absolute, tiaxrt_days, tar_Years10, 1, 1825, 2},
        {"one main division as none", 3653, 1, 1, tatm_absolute, tiaxrt_days, tar_Years10, 1, 1825, 2},
        {"relative hours", 10, 10, 1, tatm_relative, tiaxrt_hours, tar_Hour, 27, 27.0 / 48, 10},
        {"relative months", 3653, 10, 1, tatm_relative, tiaxrt_months, tar_Month, 14, 210, 10},
        {"relative years", 3653, 10, 1, tatm_relative, tiaxrt_years, tar_Year, 1, 182.5, 11},
        {"relative minutes", 1, 10, 1, tatm_relative, tiaxrt_minutes, tar_Minute, 160, 1.0 / 18, 10},
        {"relative days", 27, 10, 1, tatm_relative, tiaxrt_days, tar_Day, 3, 1.5, 10},
        {"relative half years as days", 27, 10, 1, tatm_relative, tiaxrt_halfyears, tar_Day, 3, 1.5, 10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_KDTimeLineAxis> axis = NewAxis(s, s + row.Span, row.Main);
        axis->AxisScale()->SetAnzahlTeil(row.Help);
        axis->AxisText()->SetTextMode(row.Mode);
        axis->AxisText()->SetRelativeMode(row.Unit);
        ASSERT_TRUE(axis->CalculateDrawing(0, 0));
        EXPECT_DOUBLE_EQ(axis->StartValue, s);
        EXPECT_DOUBLE_EQ(axis->EndValue, s + row.Span);
        EXPECT_EQ(axis->AxisRounder, row.Rounder);
        EXPECT_EQ(axis->Stepper, row.Stepper);
        // The help steps are quotients such as 730 / 3, so a small tolerance takes up the
        // difference between two ways of computing them.
        EXPECT_NEAR(axis->HelpStep, row.HelpStep, 1e-9);
        EXPECT_EQ(axis->EndCounter, row.EndCounter);
    }
}

TEST_F(KDTimeLineAxisTest, CalculateDrawingTargetStepAndUnresolvedRange)
{
    TKOwned<TKClass_KDTimeLineAxis> axis = NewAxis(Date(2000, 1, 1), Date(2010, 1, 1), 10);
    ASSERT_TRUE(axis->CalculateDrawing(0, 0));
    // The ten years contain the leap days of 2000, 2004 and 2008, so the span is 3653 days, and
    // 3653 / 9 is 405.9.
    EXPECT_NEAR(axis->StepValue, 405.9, 0.05);

    // An automatic range takes the series' time stamps.
    axis->AxisRange()->SetStartType(tiaxt_auto);
    axis->AxisRange()->SetEndType(tiaxt_auto);
    // The later time stamp is passed first and the earlier one second. Three days in ten divisions
    // make a target of 8 hours, hence the hour rounder.
    ASSERT_TRUE(axis->CalculateDrawing(Date(2000, 1, 4), Date(2000, 1, 1)));
    EXPECT_EQ(axis->AxisRounder, tar_Hour);
    EXPECT_DOUBLE_EQ(axis->StartValue, Date(2000, 1, 1));

    // Both ends relative cannot be resolved: the runtime fields stay.
    axis->AxisRange()->SetStartType(tiaxt_relativ);
    axis->AxisRange()->SetEndType(tiaxt_relativ);
    // These time stamps differ from those of the call before and span four years, so a start or a
    // rounder written in spite of the failure would be noticed.
    EXPECT_FALSE(axis->CalculateDrawing(Date(2005, 1, 1), Date(2001, 1, 1)));
    EXPECT_EQ(axis->AxisRounder, tar_Hour);
    EXPECT_DOUBLE_EQ(axis->StartValue, Date(2000, 1, 1));
}

// Counter 0 is the start rounded down to the rounder's unit, and each count moves on by stepper
// times the step in calendar terms. From June 1987 the 20-year rounder gives 1980, 2000 and 2020.
// The year rounder with stepper 2 keeps the odd year and gives 1987 and then, for counter 3, 1993.
TEST_F(KDTimeLineAxisTest, TickDatesAndRelativeLabelsByRounder)
{
    const double june1987 = Date(1987, 6, 15, 9, 0);
    // The last day of January shows that month ticks are taken from the first of the month: one
    // month on is 1 February, and stepper 5 with counter 3 is 15 months on, 1 April 2025.
    const double jan31 = Date(2024, 1, 31, 8, 0);
    // In a leap year two days after 28 February is 1 March, which the day row with stepper 2
    // expects.
    const double leap = Date(2024, 2, 28, 15, 0);
    // The odd minutes and seconds show the rounding down: the hour ticks start at 10:00, the
    // minute ticks at 10:25.
    const double morning = Date(2024, 3, 1, 10, 25, 40);
    const struct {
        TTimeAxisRounder Rounder;
        double Start;
        qint32 Stepper;
        // For half months, half days and half hours a pair of counters shares one unit. Half days
        // and half hours put the even counter on the half and the odd one on the full unit, so
        // from 28 February counter 2 is the 29th at 12:00 and counter 3 the 29th at 00:00. The
        // counter is therefore no guide to date order there.
        qint32 I;
        const char* Tick;
        // The distance between tick and start without a sign, in the unit of the rounder: 1
        // January 1900 to June 1987 reads 87.5. Half-unit rounders give the counter divided by 2
        // without its fraction instead, and ignore the decimals: counter 3 reads "1", counter -1
        // reads "0".
        const char* Label;   // relative, one decimal
    } rows[] = {
        {tar_Years100, june1987, 1, -1, "1800-01-01 00:00", "187.4"},
        {tar_Years100, june1987, 1, 0, "1900-01-01 00:00", "87.5"},
        {tar_Years100, june1987, 1, 1, "2000-01-01 00:00", "12.5"},
        {tar_Years100, june1987, 1, 3, "2200-01-01 00:00", "212.5"},
        {tar_Years50, june1987, 1, -1, "1900-01-01 00:00", "87.5"},
        {tar_Years50, june1987, 1, 0, "1950-01-01 00:00", "37.5"},
        {tar_Years50, june1987, 1, 1, "2000-01-01 00:00", "12.5"},
        {tar_Years20, june1987, 1, 0, "1980-01-01 00:00", "7.5"},
        {tar_Years20, june1987, 1, 1, "2000-01-01 00:00", "12.5"},
        {tar_Years20, june1987, 1, 2, "2020-01-01 00:00", "32.5"},
        {tar_Years20, Date(1997, 3, 1), 1, 0, "1980-01-01 00:00", "17.2"},
        {tar_Years10, june1987, 1, 0, "1980-01-01 00:00", "7.5"},
        {tar_Years10, june1987, 1, 1, "1990-01-01 00:00", "2.5"},
        {tar_Years5, june1987, 1, 0, "1985-01-01 00:00", "2.5"},
        {tar_Years5, june1987, 1, 1, "1990-01-01 00:00", "2.5"},
        {tar_Years5, june1987, 1, 2, "1995-01-01 00:00", "7.5"},
        {tar_Years2, june1987, 1, 0, "1986-01-01 00:00", "1.5"},
        {tar_Years2, june1987, 1, 1, "1988-01-01 00:00", "0.5"},
        {tar_Year, june1987, 2, -1, "1985-01-01 00:00", "2.5"},
        {tar_Year, june1987, 2, 0, "1987-01-01 00:00", "0.5"},
        {tar_Year, june1987, 2, 3, "1993-01-01 00:00", "5.5"},
        {tar_Month, jan31, 1, -1, "2023-12-01 00:00", "2.0"},
        {tar_Month, jan31, 1, 1, "2024-02-01 00:00", "0.0"},
        {tar_Month, jan31, 1, 12, "2025-01-01 00:00", "11.0"},
        {tar_Month, jan31, 5, 3, "2025-04-01 00:00", "14.0"},
        {tar_HalfMonth, Date(2024, 1, 20), 1, -1, "2024-01-15 00:00", "0"},
        {tar_HalfMonth, Date(2024, 1, 20), 1, 0, "2024-01-01 00:00", "0"},
        {tar_HalfMonth, Date(2024, 1, 20), 1, 1, "2024-01-15 00:00", "0"},
        {tar_HalfMonth, Date(2024, 1, 20), 1, 2, "2024-02-01 00:00", "1"},
        {tar_HalfMonth, Date(2024, 1, 20), 1, 3, "2024-02-15 00:00", "1"},
        {tar_HalfMonth, jan31, 1, 2, "2024-02-01 00:00", "1"},
        {tar_Day, leap, 2, -1, "2024-02-26 00:00", "2.6"},
        {tar_Day, leap, 2, 1, "2024-03-01 00:00", "1.4"},
        {tar_HalfDay, leap, 1, -1, "2024-02-28 00:00", "0"},
        {tar_HalfDay, leap, 1, 0, "2024-02-28 12:00", "0"},
        {tar_HalfDay, leap, 1, 2, "2024-02-29 12:00", "1"},
        {tar_HalfDay, leap, 1, 3, "2024-02-29 00:00", "1"},
        {tar_Hour, morning, 8, -1, "2024-03-01 02:00", "8.4"},
        {tar_Hour, morning, 8, 0, "2024-03-01 10:00", "0.4"},
        {tar_Hour, morning, 8, 1, "2024-03-01 18:00", "7.6"},
        {tar_Hour, morning, 8, 2, "2024-03-02 02:00", "15.6"},
        {tar_HalfHour, morning, 1, -1, "2024-03-01 10:00", "0"},
        {tar_HalfHour, morning, 1, 0, "2024-03-01 10:30", "0"},
        {tar_HalfHour, morning, 1, 2, "2024-03-01 11:30", "1"},
        {tar_HalfHour, morning, 1, 3, "2024-03-01 11:00", "1"},
        {tar_Minute, morning, 15, 0, "2024-03-01 10:25", "0.7"},
        {tar_Minute, morning, 15, 1, "2024-03-01 10:40", "14.3"},
    };
    // One axis serves all rows, since the fields that GetBetterTickDate reads are set anew in each
    // of them.
    TKOwned<TKClass_KDTimeLineAxis> axis = TK_Kolvex::CreateRoot<TKClass_KDTimeLineAxis>();
    axis->AxisText()->SetDecimals(1);
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.Rounder) << " I=" << row.I);
        axis->AxisRounder = row.Rounder;
        axis->StartValue = row.Start;
        axis->Stepper = row.Stepper;
        QString text;
        axis->AxisText()->SetTextMode(tatm_relative);
        // The call returns the date and fills text through its reference parameter, so the label
        // is checked only after it.
        EXPECT_EQ(Stamp(axis->GetBetterTickDate(row.I, text)), QString::fromUtf8(row.Tick));
        EXPECT_EQ(text, QString::fromUtf8(row.Label));
        axis->AxisText()->SetTextMode(tatm_absolute);
        const double tick = axis->GetBetterTickDate(row.I, text);
        // The expected text uses the format a new axis starts with; here the label depends on the
        // tick alone and not on the distance to the start.
        EXPECT_EQ(text, FormatDateTimeText(QStringLiteral("DD.MM.YYYY"), tick, FormatSettings()));
    }
}

// Counter 1 with stepper 8 is 18:00, which is 7 hours 35 minutes after 10:25, or 7.583 hours. That
// makes "8" without decimals and "7,58" with two.
TEST_F(KDTimeLineAxisTest, LabelsFollowDecimalsSeparatorAndFormat)
{
    TKOwned<TKClass_KDTimeLineAxis> axis = TK_Kolvex::CreateRoot<TKClass_KDTimeLineAxis>();
    axis->AxisRounder = tar_Hour;
    axis->StartValue = Date(2024, 3, 1, 10, 25);
    axis->Stepper = 8;
    axis->AxisText()->SetTextMode(tatm_relative);
    QString text;
    axis->AxisText()->SetDecimals(0);
    axis->GetBetterTickDate(1, text);
    EXPECT_EQ(text, QStringLiteral("8"));

    TFormatSettings german = FormatSettings();
    german.DecimalSeparator = u',';
    InstallFormatSettings(german);
    axis->AxisText()->SetDecimals(2);
    axis->GetBetterTickDate(1, text);
    // The comma is taken out again before the check, so the settings are back to normal for the
    // rest of this test and for later ones.
    ResetFormatSettings();
    EXPECT_EQ(text, QStringLiteral("7,58"));

    axis->AxisText()->SetTextMode(tatm_absolute);
    axis->AxisText()->SetDateTimeFormat(QStringLiteral("dd.mm.yy hh:nn"));
    axis->GetBetterTickDate(1, text);
    EXPECT_EQ(text, QStringLiteral("01.03.24 18:00"));
}

// ---------------------------------------------------------------------------------------------
// Ticks, label extents and drawing

int CountMain(const QList<TTimeAxisTick>& Ticks, bool Labelled)
{
    // Help ticks are counted by neither value of Labelled, so the two calls together give the
    // number of main ticks.
    int count = 0;
    for (const TTimeAxisTick& tick : Ticks)
        count += tick.Main && tick.HasLabel == Labelled ? 1 : 0;
    return count;
}

TEST_F(KDTimeLineAxisTest, LinearTicksLeaveOutLabelsNearTheEndBesideStartAndEndLabels)
{
    const double start = Date(2000, 1, 1);
    const double end = Date(2010, 1, 1);
    TKOwned<TKClass_KDTimeLineAxis> axis = NewAxis(start, end, 10);
    ASSERT_TRUE(axis->AxisText()->FinalDrawStartEnd());
    ASSERT_TRUE(axis->CalculateDrawing(0, 0));
    // The last argument is the length of the axis in the units in which distances between labels
    // are measured; the 40 units mentioned below refer to it.
    const QList<TTimeAxisTick> ticks = axis->CollectTicks(0, 0, 300);
    // Asserted because elements 0 and 1, the labels of the start and the end, are read directly.
    ASSERT_GE(ticks.size(), 2);
    EXPECT_EQ(ticks[0].X, 0);
    EXPECT_EQ(ticks[0].Label, QStringLiteral("01.01.2000"));
    EXPECT_EQ(ticks[1].X, 1);
    EXPECT_EQ(ticks[1].Label, QStringLiteral("01.01.2010"));
    // On 300 units 2009 lies at about 270, only 30 from the end, and loses its label. 2008 lies at
    // about 240, 60 from the end, and keeps it.
    const double x2009 = (Date(2009, 1, 1) - start) / (end - start);
    const double x2008 = (Date(2008, 1, 1) - start) / (end - start);
    bool seen2009 = false;
    int help = 0;
    for (qsizetype i = 2; i < ticks.size(); ++i) {
        const TTimeAxisTick& tick = ticks[i];
        EXPECT_GE(tick.X, 0);
        EXPECT_LE(tick.X, 1);
        if (!tick.Main) {
            ++help;
            continue;
        }
        EXPECT_NE(tick.X, 0) << "the start is labelled once";
        EXPECT_NE(tick.X, 1);
        if (tick.X == x2009) {
            seen2009 = true;
            EXPECT_FALSE(tick.HasLabel) << "less than 40 units from the end";
        }
        if (tick.X == x2008) {
            EXPECT_EQ(tick.Label, QStringLiteral("01.01.2008"));
        }
    }
    // The check inside the loop runs only if a tick falls exactly on x2009; without this flag an
    // absent tick would pass unnoticed.
    EXPECT_TRUE(seen2009) << "its tick line is still drawn";
    // The labels of start and end, and those of 2001 to 2008.
    EXPECT_EQ(CountMain(ticks, true), 2 + 8);
    EXPECT_EQ(CountMain(ticks, false), 1);
    // One help tick half a step after each of the years 2000 to 2009; the one that would follow
    // 2010 lies beyond the end.
    EXPECT_EQ(help, 10);

    // Without start and end labels every tick from the start to the end carries its label.
    axis->AxisText()->SetDoDrawStartEnd(false);
    const QList<TTimeAxisTick> plain = axis->CollectTicks(0, 0, 300);
    // Now 2000 to 2010 are ordinary ticks, eleven in all, and 2009 has its label back because no
    // end label needs the room.
    EXPECT_EQ(CountMain(plain, true), 11);
    EXPECT_EQ(CountMain(plain, false), 0);
    EXPECT_EQ(plain.front().X, 0);
    EXPECT_EQ(plain.front().Label, QStringLiteral("01.01.2000"));
}

TEST_F(KDTimeLineAxisTest, LogarithmicTicksByDecade)
{
    const double start = Date(2000, 1, 1);
    // A tick lies at log10(V * days) / log10(V * span). With V = 1 and 1000 days, day 10 is at 1 /
    // 3 and the help tick for day 5 at log10(5) / 3. Mirroring turns a position x into 1 - x, so 1
    // / 3 becomes 2 / 3.
    const struct {
        const char* Name;
        quint8 Main;
        bool Mirrored;
        double FirstMain;
        const char* FirstLabel;
        double FirstHelp;
    } rows[] = {
        // V = 1: ten days is the first decade of 1000.
        {"two divisions", 2, false, 1.0 / 3, "10", std::log10(5.0) / 3},
        {"mirrored", 2, true, 2.0 / 3, "10", 1 - std::log10(5.0) / 3},
        // V = 100: 0.1 days lies at log10(10) / log10(100000).
        {"four divisions", 4, false, 0.2, "0.1", std::log10(5.0) / 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_KDTimeLineAxis> axis = NewAxis(start, start + 1000, row.Main);
        axis->AxisText()->SetTextMode(tatm_relative);
        axis->AxisScale()->SetLogScale(true);
        axis->AxisScale()->SetSpiegel(row.Mirrored);
        ASSERT_TRUE(axis->CalculateDrawing(0, 0));
        const QList<TTimeAxisTick> ticks = axis->CollectTicks(0, 0, 1000);
        ASSERT_FALSE(ticks.isEmpty());
        EXPECT_FALSE(ticks[0].Main) << "the help ticks of the first decade come first";
        EXPECT_NEAR(ticks[0].X, row.FirstHelp, 1e-12);
        // The first main tick is searched for, because the number of help ticks before it is not
        // part of what is checked.
        const auto main = std::find_if(ticks.begin(), ticks.end(), [](const TTimeAxisTick& t) { return t.Main; });
        ASSERT_NE(main, ticks.end());
        EXPECT_NEAR(main->X, row.FirstMain, 1e-12);
        EXPECT_EQ(main->Label, QString::fromUtf8(row.FirstLabel));
        // The bounds matter most for the mirrored row, where the positions are turned round.
        for (const TTimeAxisTick& tick : ticks) {
            EXPECT_GE(tick.X, 0);
            EXPECT_LE(tick.X, 1);
        }
    }
}

TEST_F(KDTimeLineAxisTest, TextExtendMeasuresTheWidestLabel)
{
    const double start = Date(2024, 1, 1);
    const double now = Date(2024, 7, 10, 12, 0);
    // The absolute row measures the current date as its sample, so the clock is fixed to 10 July
    // 2024. The clock in use before is kept and put back at the end.
    const TCurrentDateTimeClock previous = SetCurrentDateTimeClock([now] { return now; });
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    const struct {
        const char* Name;
        TtatMode Mode;
        TTimeRange Unit;
        quint8 Decimals;
        double Span;
        // The span in the chosen unit with its fraction cut off, then a point and as many zeros as
        // there are decimals. 2.5 days are 60 hours, written "60." with the point even for no
        // decimals; 800 days are a little over two years, so "2.0".
        const char* Sample;
    } rows[] = {
        {"days with two decimals", tatm_relative, tiaxrt_days, 2, 1000.7, "1000.00"},
        {"hours without decimals", tatm_relative, tiaxrt_hours, 0, 2.5, "60."},
        {"years", tatm_relative, tiaxrt_years, 1, 800, "2.0"},
        {"absolute", tatm_absolute, tiaxrt_days, 0, 10, "10.07.2024"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_KDTimeLineAxis> axis = NewAxis(start, start + row.Span, 10);
        axis->AxisText()->SetTextMode(row.Mode);
        axis->AxisText()->SetRelativeMode(row.Unit);
        axis->AxisText()->SetDecimals(row.Decimals);
        // Starting at -1 means that an extent which was never written fails the test for a
        // positive width.
        qint32 width = -1;
        qint32 height = -1;
        axis->GetTextExtend(world, width, height, 0, 0);
        qint32 expectedWidth = 0;
        qint32 expectedHeight = 0;
        // The expected size is measured with the axis' own font and angle, so the test does not
        // depend on the fonts of the machine it runs on.
        axis->AxisText()->Font()->GetTextExtendAngle(world, QString::fromUtf8(row.Sample), expectedWidth, expectedHeight);
        EXPECT_GT(width, 0);
        EXPECT_EQ(width, expectedWidth);
        EXPECT_EQ(height, expectedHeight);
    }
    SetCurrentDateTimeClock(previous);
}

// The tests put a template of their own (3) and the axis (7) into chart parameters.
class KDTimeLineAxisDrawTest : public ChartOwnersFixture {};

// Both ends of the column belong to it, and the colour must match exactly. If Y1 lies below Y2 in
// the image no pixel is looked at and the answer is true, so callers have to pass the upper row
// first.
bool IsColumnOf(const QImage& Image, int X, int Y1, int Y2, QRgb Color)
{
    for (int y = Y1; y <= Y2; ++y) {
        if (Image.pixel(X, y) != Color)
            return false;
    }
    return true;
}

// The bottom and right of a QRect are its last row and column, hence the inclusive loops. The
// limit of 128 leaves out silver grid lines, whose grey value is 192, so the count finds ticks and
// text but not the grid.
int DarkPixels(const QImage& Image, const QRect& Area)
{
    int count = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            count += qGray(Image.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}

TEST_F(KDTimeLineAxisDrawTest, DrawsTicksGridLinesAndLabelsWithTheTemplate)
{
    const TKOwned<TKClass_KDChartParams> params = TK_Kolvex::CreateRoot<TKClass_KDChartParams>();
    TKClass_KDChartTemplate* chartTemplate = AddChild<TKClass_KDChartTemplate>(*params, 3);
    chartTemplate->HelpDivisions()->SetStyle(1);   // solid, so that the grid line is a full column
    auto* axis = AddChild<TKClass_KDTimeLineAxis>(*params, 7);
    axis->AxisRange()->SetStartType(tiaxt_absolut);
    axis->AxisRange()->SetStartAbsolute(Date(2000, 1, 1));
    axis->AxisRange()->SetEndType(tiaxt_absolut);
    // Ten days in ten divisions have a target of 1.11 days, so there is a tick every day, 30
    // pixels apart on the 300 pixels of the chart.
    axis->AxisRange()->SetEndAbsolute(Date(2000, 1, 11));
    axis->AxisText()->SetDoDrawStartEnd(false);
    // Horizontal labels stay close below their tick, where the narrow search areas further down
    // expect them.
    axis->AxisText()->Font()->SetFontAngle(0);

    // The chart from x 50 to 350 and y 250 (axis) to 50 (top); one world unit is one pixel.
    const TWO_System chartWorld(0, 0, 1, 1, 50, 250, 350, 50, false, FitType::UnFit);
    const TWO_System world = TWO_System::CreatePage(400, 400);
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the device context before the image is read, so no painting is
        // pending on it.
        TKolvexDC dc(&image);
        axis->HandleCalcAndDraw(dc, chartWorld, world, 0, 0);
    }
    EXPECT_EQ(axis->AxisRounder, tar_Day);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb silver = qRgb(192, 192, 192);
    // Image rows count downwards, so the axis at row 250 has the larger number and the ticks run
    // to higher rows, away from the chart.
    const int axisY = chartWorld.ConWY(0);
    const int topY = chartWorld.ConWY(1);
    // The first, the last and two inner ticks; with 30 pixels a day they stand at columns 50, 140,
    // 260 and 350.
    for (const int day : {0, 3, 7, 10}) {
        SCOPED_TRACE(day);
        const int x = chartWorld.ConWX(day / 10.0);
        EXPECT_TRUE(IsColumnOf(image, x, axisY + 1, axisY + 19, black)) << "main tick";
        // A main tick is 20 units long, so the second row past its end is white again.
        EXPECT_EQ(image.pixel(x, axisY + 21), qRgb(255, 255, 255));
        EXPECT_TRUE(IsColumnOf(image, x, topY + 1, axisY - 1, silver)) << "main grid line";
        // Just some dark pixels are asked for, because the exact shape of the letters depends on
        // the font.
        EXPECT_GT(DarkPixels(image, QRect(x - 15, axisY + 30, 30, 25)), 0) << "label";
    }
    // Help ticks halfway: 10 units long.
    const int help = chartWorld.ConWX(0.05);
    EXPECT_TRUE(IsColumnOf(image, help, axisY + 1, axisY + 9, black));
    EXPECT_EQ(image.pixel(help, axisY + 12), qRgb(255, 255, 255));
    EXPECT_TRUE(IsColumnOf(image, help, topY + 1, axisY - 1, silver));

    // Without labels the area below the ticks stays empty.
    axis->AxisText()->SetDoDraw(false);
    image.fill(Qt::white);
    {
        TKolvexDC dc(&image);
        axis->HandleCalcAndDraw(dc, chartWorld, world, 0, 0);
    }
    // The area begins 25 rows below the axis, past the 20 rows of the main ticks, so only text
    // could darken it.
    EXPECT_EQ(DarkPixels(image, QRect(0, axisY + 25, 400, 60)), 0);
    EXPECT_TRUE(IsColumnOf(image, chartWorld.ConWX(0.3), axisY + 1, axisY + 19, black));

    // An axis outside chart parameters has no template: nothing is drawn.
    const TKOwned<TKClass_KDTimeLineAxis> alone = TK_Kolvex::CreateRoot<TKClass_KDTimeLineAxis>();
    image.fill(Qt::white);
    {
        TKolvexDC dc(&image);
        // Time stamps are passed for the automatic range, so that it is the absent template and
        // not an unresolved range that keeps the image white.
        alone->HandleCalcAndDraw(dc, chartWorld, world, Date(2000, 1, 11), Date(2000, 1, 1));
    }
    EXPECT_EQ(DarkPixels(image, image.rect()), 0);
}

TEST_F(KDTimeLineAxisDrawTest, ExportGroupGetsTheTicksGridLinesAndLabelsInItsChartTemplateGroup)
{
    const TKOwned<TKClass_KDChartParams> params = TK_Kolvex::CreateRoot<TKClass_KDChartParams>();
    AddChild<TKClass_KDChartTemplate>(*params, 3);
    auto* axis = AddChild<TKClass_KDTimeLineAxis>(*params, 7);
    axis->AxisRange()->SetStartType(tiaxt_absolut);
    axis->AxisRange()->SetStartAbsolute(Date(2000, 1, 1));
    axis->AxisRange()->SetEndType(tiaxt_absolut);
    axis->AxisRange()->SetEndAbsolute(Date(2000, 1, 11));
    axis->AxisText()->SetDoDrawStartEnd(false);
    const TWO_System chartWorld(0, 0, 1, 1, 50, 250, 350, 50, false, FitType::UnFit);
    const TWO_System world = TWO_System::CreatePage(400, 400);
    QImage image(400, 400, QImage::Format_RGB32);
    const TKOwned<TKClass_GrfExpGroup> exported = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    {
        TKolvexDC dc(&image);
        axis->HandleCalcAndDraw(dc, chartWorld, world, 0, 0, nullptr, QString(), exported.get(), 4);
    }
    // The drawing does not add its elements to the given group directly but puts them all into one
    // subgroup.
    ASSERT_EQ(exported->Elements()->Count(), 1);
    const auto* group = dynamic_cast<const TKClass_GrfExpGroup*>(exported->Elements()->CollectionItemClass(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GrfExpBaseInfo()->Name(), QStringLiteral("ChartTemplate"));
    qsizetype lines = 0;
    QStringList texts;
    QList<double> tickX;
    const TKClass_GrfExpElements* elements = group->Elements();
    for (qsizetype i = 0; i < elements->Count(); ++i) {
        TK_Kolvex* item = elements->CollectionItemClass(i);
        if (const auto* text = dynamic_cast<const TKClass_GrfExpText*>(item)) {
            texts << text->Text();
        } else if (const auto* outline = dynamic_cast<const TKClass_GrfExpOutLine*>(item)) {
            ++lines;
            // The points are a flat list of coordinates, x and y by turns, so indexes 1 and 3 are
            // the heights of the two ends of a line. Grid lines run up from the axis and fail the
            // second comparison.
            const TKClass_GrfExpPoints* points = outline->GrfExpBaseInfo()->Points();
            // A tick runs down from the axis at y 250.
            if (points->Value(1) == 250 && points->Value(3) > 250)
                tickX << points->Value(0);
        }
    }
    // Ten days with a help tick between main ticks: a tick and a grid line each.
    EXPECT_EQ(lines % 2, 0);
    EXPECT_GE(lines, 2 * 11);
    EXPECT_TRUE(tickX.contains(double(chartWorld.ConWX(0.0))));
    EXPECT_TRUE(tickX.contains(double(chartWorld.ConWX(1.0))));
    EXPECT_FALSE(texts.isEmpty());

    // Without labels no text is exported; without a group nothing is.
    axis->AxisText()->SetDoDraw(false);
    // A group of its own, so that the texts from the first drawing are not found again.
    const TKOwned<TKClass_GrfExpGroup> quiet = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    {
        TKolvexDC dc(&image);
        axis->HandleCalcAndDraw(dc, chartWorld, world, 0, 0, nullptr, QString(), quiet.get(), 4);
        axis->HandleCalcAndDraw(dc, chartWorld, world, 0, 0);
    }
    const auto* plain = dynamic_cast<const TKClass_GrfExpGroup*>(quiet->Elements()->CollectionItemClass(0));
    ASSERT_NE(plain, nullptr);
    for (qsizetype i = 0; i < plain->Elements()->Count(); ++i)
        EXPECT_EQ(dynamic_cast<const TKClass_GrfExpText*>(plain->Elements()->CollectionItemClass(i)), nullptr);
}

TEST_F(KDTimeLineAxisDrawTest, LinkMapCollectsOneAreaPerLabelAndDrawsNothing)
{
    const TKOwned<TKClass_KDChartParams> params = TK_Kolvex::CreateRoot<TKClass_KDChartParams>();
    AddChild<TKClass_KDChartTemplate>(*params, 3);
    auto* axis = AddChild<TKClass_KDTimeLineAxis>(*params, 7);
    axis->AxisRange()->SetStartType(tiaxt_absolut);
    axis->AxisRange()->SetStartAbsolute(Date(2000, 1, 1));
    axis->AxisRange()->SetEndType(tiaxt_absolut);
    axis->AxisRange()->SetEndAbsolute(Date(2000, 1, 5));
    axis->AxisScale()->SetAnzahlHaupt(4);   // target step 4/3 days: daily ticks
    axis->AxisText()->SetDoDrawStartEnd(false);

    const TWO_System chartWorld(0, 0, 1, 1, 50, 250, 350, 50, false, FitType::UnFit);
    const TWO_System world = TWO_System::CreatePage(400, 400);
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    const TKOwned<TKClass_LinkMapItems> map = TK_Kolvex::CreateRoot<TKClass_LinkMapItems>();

    // No condition link: nothing is collected.
    {
        TKolvexDC dc(&image);
        // The axis has no condition link yet, so even with a map and an object number there is
        // nothing to collect.
        axis->HandleCalcAndDraw(dc, chartWorld, world, 0, 0, map.get(), QStringLiteral("4711"));
    }
    EXPECT_EQ(map->Count(), 0);

    // The link stays with the axis' collection and the pointer is only borrowed; it remains usable
    // because the collection is not changed again in this test.
    TKClass_KLLink* link = axis->ConditionLinks()->AddConditionLink()->KLLink();
    link->SetLinkType(klinkt_GoToURL);
    link->LinkGoToURL()->SetURLMacro(QStringLiteral("/day?axis=time"));
    {
        TKolvexDC dc(&image);
        axis->HandleCalcAndDraw(dc, chartWorld, world, 0, 0, map.get(), QStringLiteral("4711"));
    }
    EXPECT_EQ(DarkPixels(image, image.rect()), 0) << "nothing is drawn";
    // The portal page of the link is asked for the drawing's objects.
    ASSERT_EQ(link->LinkGetPortalPage()->ObjectIDs()->Count(), 1);
    EXPECT_EQ(link->LinkGetPortalPage()->ObjectIDs()->ObjectID(0)->ObjectID(), QStringLiteral("4711"));
    {
        TKolvexDC dc(&image);
        // Several object numbers are passed in one string, separated by line feeds. The list is
        // filled anew for each drawing: with "4711" left over from the run before, the count would
        // be 3 and not 2.
        axis->HandleCalcAndDraw(dc, chartWorld, world, 0, 0, map.get(), QStringLiteral("4711\n4712"));
    }
    ASSERT_EQ(link->LinkGetPortalPage()->ObjectIDs()->Count(), 2);
    EXPECT_EQ(link->LinkGetPortalPage()->ObjectIDs()->ObjectID(1)->ObjectID(), QStringLiteral("4712"));
    // The two drawings before have added their areas to the map, so it is emptied to count those
    // of a single run.
    map->FreeAll();
    {
        TKolvexDC dc(&image);
        axis->HandleCalcAndDraw(dc, chartWorld, world, 0, 0, map.get(), QStringLiteral("4711"));
    }
    // The middle of the chart lies on the grid line of 3 January, the third of five ticks.
    // DarkPixels would not notice a silver line there, so the pixel itself is compared with white.
    EXPECT_EQ(qGray(image.pixel(chartWorld.ConWX(0.5), chartWorld.ConWY(0.5))), 255) << "no grid line";
    // Days 1 to 5 of January, one area each, at the labels below the axis.
    ASSERT_EQ(map->Count(), 5);
    for (qsizetype i = 0; i < map->Count(); ++i) {
        SCOPED_TRACE(i);
        const auto* item = ObjectAs<TKClass_LinkMapItem>(map->At(i));
        ASSERT_NE(item, nullptr);
        // The map item keeps the address in two parts, the action and the parameters; joined they
        // must give the macro of the link again.
        const QString request = item->KolvexServiceAction() + item->URLParams();
        EXPECT_EQ(request, QStringLiteral("/day?axis=time"));
        EXPECT_TRUE(item->HintText().isEmpty());
        const QRect area = item->GetRectangle();
        // An area starts at the column of its tick, 75 pixels apart for four days on 300 pixels:
        // 50, 125, 200 and so on. Matching index and column also shows that the areas are
        // collected in date order.
        EXPECT_EQ(area.left(), chartWorld.ConWX(i / 4.0));
        // Labels begin 30 units below the axis, clear of the 20 units of a main tick.
        EXPECT_EQ(area.top(), chartWorld.ConWY(0) + 30);
        // Only a positive size is asked for, as the real one depends on the font.
        EXPECT_GT(area.width(), 0);
        EXPECT_GT(area.height(), 0);
    }
}

} // namespace
} // namespace TK_KDTimeLineAxis_test
