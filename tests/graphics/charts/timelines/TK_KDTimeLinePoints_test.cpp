/*
 * Checks the functions that prepare the points of a time line: collecting field names, filtering
 * by spacing, period statistics, aggregation of several tables and normalisation to the axis. The
 * points travel through these steps as tables whose times and values are texts, and the tests
 * compare those texts, so a changed number of decimals fails just like a wrong number. Loaded
 * points carry eight decimals, while aggregated values and normalised times carry six. The last
 * test chains filter, statistics and normalisation on one long series and compares the combined
 * text with a stored fixture.
 */
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"

#include "core/collections/TStringList.h"
#include "core/util/DateTimeText.h"
#include "tables/TK_Table.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"
#include "tests/tables/TableText_fixture.h"

#include <cmath>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace TK_KDTimeLinePoints_test {
namespace {

using namespace KDTimeLinePoints;

// Adds nothing to the base fixture; it only gives these tests a suite type of their own.
class KDTimeLinePointsTest : public GraphicsChartsFixture { };

// Returns the date as a day number, so fractions added to it are times of day: + 0.5 is noon. The
// check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
double day(int year, int month, int dayOfMonth)
{
    double value = 0;
    EXPECT_TRUE(TryEncodeDate(year, month, dayOfMonth, value));
    return value;
}

// A point table with one record per (time, value), written as the loader writes them.
TKOwned<TKClass_Table> points(std::initializer_list<std::pair<double, double>> rows)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    // Records keep the order of the list, nothing is sorted here; tests that depend on the spacing
    // of neighbours must list the times in ascending order.
    for (const auto& [t, v] : rows) {
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(FieldTime, LoadedText(t));
        record->SetValue(FieldValue, LoadedText(v));
    }
    return table;
}

// Reads one field of each record in table order, so a comparison with the result checks texts,
// order and record count at once.
QStringList column(const TKClass_Table& table, qint32 field)
{
    QStringList result;
    for (qsizetype i = 0; i < table.GetRecordCount(); ++i)
        result.append(table.GetRecord(i)->GetValue(field));
    return result;
}

QStringList names(const TStringList& list)
{
    QStringList result;
    for (qsizetype i = 0; i < list.Count(); ++i)
        result.append(list.Strings(i));
    return result;
}

TEST_F(KDTimeLinePointsTest, PointTextsUseTheDotAndFixedDecimals)
{
    EXPECT_EQ(LoadedText(45730.5), u"45730.50000000"_s);
    EXPECT_EQ(LoadedText(-0.125), u"-0.12500000"_s);
    EXPECT_EQ(ResultText(0.25), u"0.250000"_s);
    EXPECT_EQ(ResultText(12), u"12.000000"_s);
}

TEST_F(KDTimeLinePointsTest, UsedFieldNamesAddTheSampleDateAndTimeOfEveryReferenceOnce)
{
    const struct {
        const char* Formula;
        QStringList Expected;
    } rows[] = {
        {"$WST:WSTABS$", {u"WST.WSTABS"_s, u"WST.SMPDATE"_s, u"WST.SMPTIME"_s}},
        {"$wst:wstabs$ - $WST:WSTREL$",
         {u"WST.WSTABS"_s, u"WST.SMPDATE"_s, u"WST.SMPTIME"_s, u"WST.WSTREL"_s}},
        {"$WST:WSTABS$ + $ANA:PH$ + $WST:WSTABS$",
         {u"WST.WSTABS"_s, u"WST.SMPDATE"_s, u"WST.SMPTIME"_s, u"ANA.PH"_s, u"ANA.SMPDATE"_s, u"ANA.SMPTIME"_s}},
        {"$DEPTH$", {u"DEPTH"_s}},
        {"", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Formula);
        TStringList list;
        UsedFieldNames(QString::fromUtf8(row.Formula), list);
        EXPECT_EQ(names(list), row.Expected);
    }
}

// The axis starts at 0 and is 10 long, so time 5 becomes 0.5. The break limit is 1 and has to be
// exceeded: from 0 to 1 the curve goes on, from 1 to 5 it breaks. Mark 1 ends a curve at this
// point, mark 2 stands for a point with a break on both sides.
TEST_F(KDTimeLinePointsTest, NormalisationWritesSixDecimalsAndMarksCurveBreaks)
{
    const struct {
        const char* Name;
        // The lists stay alive with the array only because the rows are aggregate-initialised.
        // With a constructor in this struct, the points would be gone before the loop reads them.
        std::initializer_list<std::pair<double, double>> Points;
        bool BreakCurve;
        QStringList Times;
        QStringList Marks;
    } rows[] = {
        {"a gap after day 1 ends the curve; the last point ends it too",
         {{0, 1}, {1, 1}, {5, 1}, {6, 1}}, true,
         {u"0.000000"_s, u"0.100000"_s, u"0.500000"_s, u"0.600000"_s}, {u""_s, u"1"_s, u""_s, u"1"_s}},
        {"every point stands alone", {{0, 1}, {5, 1}, {10, 1}}, true,
         {u"0.000000"_s, u"0.500000"_s, u"1.000000"_s}, {u"2"_s, u"2"_s, u"2"_s}},
        {"a single point is never marked", {{5, 1}}, true, {u"0.500000"_s}, {u""_s}},
        {"a close curve marks only its last point", {{0, 1}, {1, 1}, {2, 1}}, true,
         {u"0.000000"_s, u"0.100000"_s, u"0.200000"_s}, {u""_s, u""_s, u"1"_s}},
        {"without break curves nothing is marked", {{0, 1}, {5, 1}}, false, {u"0.000000"_s, u"0.500000"_s},
         {u""_s, u""_s}},
        {"points outside the axis keep positions beyond 0 and 1", {{-5, 1}, {15, 1}}, false,
         {u"-0.500000"_s, u"1.500000"_s}, {u""_s, u""_s}},
        // 0.00005 of the axis lies on the half: it goes to the even neighbour.
        {"halves go to the even neighbour", {{0.0005, 1}, {0.0015, 1}}, false, {u"0.000000"_s, u"0.000200"_s},
         {u""_s, u""_s}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_Table> table = points(row.Points);
        // Positions are rounded to four decimals and then written with six. Time 0.0005 gives
        // 0.00005, which goes to 0.0000, and 0.0015 gives 0.00015, which goes to 0.0002; rounding
        // to six decimals would have kept both.
        NormiereTimes(*table, 0, 10, row.BreakCurve, 1);
        EXPECT_EQ(column(*table, FieldTime), row.Times);
        EXPECT_EQ(column(*table, FieldBreak), row.Marks);
    }
}

TEST_F(KDTimeLinePointsTest, NormalisationWithoutScaleLeavesThePoints)
{
    TKOwned<TKClass_Table> table = points({{3, 1}});
    // A scale of 0 would mean a division by zero, so the times stay as loaded, still with eight
    // decimals.
    NormiereTimes(*table, 0, 0, true, 1);
    EXPECT_EQ(column(*table, FieldTime), QStringList{u"3.00000000"_s});
}

// The first two points share 1 March and the third lies on 2 March. By days the mean is (2 + 4) /
// 2 = 3 and then 9, the sum 6 and then 9. By month or year all three fall into one period. The
// middle flag moves the stamp from the start of the period to noon or to the 15th.
TEST_F(KDTimeLinePointsTest, PeriodStatisticKeepsTheFirstPointOfEachPeriod)
{
    const double march1 = day(2025, 3, 1);
    const auto build = [&] {
        TKOwned<TKClass_Table> table = points({{march1 + 0.25, 2}, {march1 + 0.75, 4}, {march1 + 1.5, 9}});
        table->GetRecord(0)->SetValue(FieldLabel, u"first"_s);
        return table;
    };
    const struct {
        const char* Name;
        TStatisticMethod Method;
        TTimeRange Range;
        bool Middle;
        QStringList Times;
        QStringList Values;
    } rows[] = {
        {"days at their start, mean", tsm_Mean, tiaxrt_days, false,
         {LoadedText(march1), LoadedText(march1 + 1)}, {LoadedText(3), LoadedText(9)}},
        {"days at noon, sum", tsm_Sum, tiaxrt_days, true,
         {LoadedText(march1 + 0.5), LoadedText(march1 + 1.5)}, {LoadedText(6), LoadedText(9)}},
        {"months on the 15th, maximum", tsm_Max, tiaxrt_months, true, {LoadedText(day(2025, 3, 15))},
         {LoadedText(9)}},
        {"years, minimum", tsm_Min, tiaxrt_years, false, {LoadedText(day(2025, 1, 1))}, {LoadedText(2)}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The source table is a temporary that ends with this statement, so the result must hold
        // its own records. A new one is built for each row, so no row depends on what an earlier
        // call did to its source.
        const TKOwned<TKClass_Table> table = PeriodStatistic(*build(), row.Method, row.Range, row.Middle);
        EXPECT_EQ(column(*table, FieldTime), row.Times);
        EXPECT_EQ(column(*table, FieldValue), row.Values);
        ASSERT_GT(table->GetRecordCount(), 0);
        EXPECT_EQ(table->GetRecord(0)->GetValue(FieldLabel), u"first"_s) << "the first point's label survives";
    }
}

TEST_F(KDTimeLinePointsTest, FrequencyFilterOnLoadedPoints)
{
    // Band: spacing above 0 and at most 2 days. Equal stamps are out of band.
    TKOwned<TKClass_Table> table = points({{0, 1}, {1, 2}, {1, 3}, {10, 4}, {11, 5}, {30, 6}});
    // The filter works on the table in place. The spacings are 1, 0, 9, 1 and 19, so only the
    // pairs 0 to 1 and 10 to 11 are in the band. The second point at time 1 and the one at 30 have
    // no partner and go; each remaining pair ends with a break mark.
    table->SelectByMesFrequency(FieldTime, false, 0, true, 2);
    EXPECT_EQ(column(*table, FieldValue), (QStringList{LoadedText(1), LoadedText(2), LoadedText(4), LoadedText(5)}));
    EXPECT_EQ(column(*table, FieldBreak), (QStringList{u""_s, u"1"_s, u""_s, u"1"_s}));
}

// ---- Aggregation.

using namespace KDTimeLineAggregation;

// Only m2 occurs in both tables, so without all values one record remains: 2 + 10 = 12. With all
// values m1 and m3 stay too, and the mean divides by the values present, giving 6 for m2 but 1 for
// m1. The difference follows the order of the sources: 10 - 3 - 2 = 5.
TEST_F(KDTimeLinePointsTest, AggregationMatchesTimeStampsAsTexts)
{
    const double m1 = day(2025, 3, 1);
    const double m2 = day(2025, 3, 2);
    const double m3 = day(2025, 3, 3);
    TKOwned<TKClass_Table> first = points({{m1, 1}, {m2, 2}});
    TKOwned<TKClass_Table> second = points({{m2, 10}, {m3, 30}});
    TKOwned<TKClass_Table> third = points({{m2, 2}});
    TKOwned<TKClass_Table> diffBase = points({{m2, 10}});
    TKOwned<TKClass_Table> diffSecond = points({{m2, 3}});
    const struct {
        const char* Name;
        QList<const TKClass_Table*> Sources;
        TStatisticMethod Method;
        bool AllValues;
        QStringList Times;
        QStringList Values;
    } rows[] = {
        {"equal time stamps, sum", {first.get(), second.get()}, tsm_Sum, false, {LoadedText(m2)}, {u"12.000000"_s}},
        {"all values, sum", {first.get(), second.get()}, tsm_Sum, true, {LoadedText(m1), LoadedText(m2), LoadedText(m3)},
         {u"1.000000"_s, u"12.000000"_s, u"30.000000"_s}},
        {"all values, mean over the present values", {first.get(), second.get()}, tsm_Mean, true,
         {LoadedText(m1), LoadedText(m2), LoadedText(m3)}, {u"1.000000"_s, u"6.000000"_s, u"30.000000"_s}},
        {"minimum", {first.get(), second.get()}, tsm_Min, false, {LoadedText(m2)}, {u"2.000000"_s}},
        {"maximum", {first.get(), second.get()}, tsm_Max, false, {LoadedText(m2)}, {u"10.000000"_s}},
        {"difference: the first minus the following", {diffBase.get(), diffSecond.get(), third.get()}, tsm_Diff, false,
         {LoadedText(m2)}, {u"5.000000"_s}},
        {"no sources", {}, tsm_Sum, true, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
        // The stamps come out with the eight decimals of the sources, while the values are written
        // anew with six.
        Aggregate(row.Sources, row.Method, row.AllValues, false, {}, *result);
        EXPECT_EQ(column(*result, FieldTime), row.Times);
        EXPECT_EQ(column(*result, FieldValue), row.Values);
    }
}

TEST_F(KDTimeLinePointsTest, StackAppendsTheTopFirstAndStandsBottomUpAfterTheSort)
{
    const double m1 = day(2025, 3, 1);
    const double m2 = day(2025, 3, 2);
    TKOwned<TKClass_Table> a = points({{m1, 1}, {m2, 1}});
    TKOwned<TKClass_Table> b = points({{m1, 2}});
    TKOwned<TKClass_Table> c = points({{m1, 3}, {m2, 5}});

    TKOwned<TKClass_Table> equal = TK_Kolvex::CreateRoot<TKClass_Table>();
    // Each level is the running total from the first source up: 1, 1 + 2 = 3, 3 + 3 = 6. The time
    // m2 is left out because b has no value there.
    Aggregate({a.get(), b.get(), c.get()}, tsm_Stack, false, false, {}, *equal);
    EXPECT_EQ(column(*equal, FieldValue), (QStringList{u"1.000000"_s, u"3.000000"_s, u"6.000000"_s}));

    // A missing value counts as 0 and still gives its level.
    TKOwned<TKClass_Table> all = TK_Kolvex::CreateRoot<TKClass_Table>();
    // At m2 the missing b adds nothing, so the levels are 1, 1 and 6, with the middle one
    // repeating the one below. Each time thus has as many records as there are sources.
    Aggregate({a.get(), b.get(), c.get()}, tsm_Stack, true, false, {}, *all);
    EXPECT_EQ(column(*all, FieldTime),
              (QStringList{LoadedText(m1), LoadedText(m1), LoadedText(m1), LoadedText(m2), LoadedText(m2), LoadedText(m2)}));
    EXPECT_EQ(column(*all, FieldValue), (QStringList{u"1.000000"_s, u"3.000000"_s, u"6.000000"_s, u"1.000000"_s,
                                                     u"1.000000"_s, u"6.000000"_s}));

    TKOwned<TKClass_Table> itself = TK_Kolvex::CreateRoot<TKClass_Table>();
    Aggregate({a.get(), b.get()}, tsm_Stack, true, true, {}, *itself);
    EXPECT_EQ(itself->GetRecordCount(), 0) << "a stack that names itself has no points";
}

TEST_F(KDTimeLinePointsTest, AggregationUsesAnEarlierAggregationAndTheTimeWindow)
{
    const double m1 = day(2025, 3, 1);
    const double m2 = day(2025, 3, 2);
    TKOwned<TKClass_Table> a = points({{m1, 1}, {m2, 2}});
    TKOwned<TKClass_Table> b = points({{m1, 3}, {m2, 4}});
    TKOwned<TKClass_Table> sum = TK_Kolvex::CreateRoot<TKClass_Table>();
    Aggregate({a.get(), b.get()}, tsm_Sum, false, false, {}, *sum);
    ASSERT_EQ(sum->GetRecordCount(), 2);

    // The earlier result's stamps are the sources' texts, so it matches them again.
    TKOwned<TKClass_Table> difference = TK_Kolvex::CreateRoot<TKClass_Table>();
    // The sum holds 4 at m1 and 6 at m2. The window from m2 to m2 + 1 shuts out m1, which leaves 6
    // - 2 = 4. Had the sum written its stamps with other decimals, nothing would match.
    Aggregate({sum.get(), a.get()}, tsm_Diff, false, false, {true, m2, m2 + 1}, *difference);
    EXPECT_EQ(column(*difference, FieldTime), QStringList{LoadedText(m2)});
    EXPECT_EQ(column(*difference, FieldValue), QStringList{u"4.000000"_s});
}

TEST_F(KDTimeLinePointsTest, CollectionBoundsAndFrameQueries)
{
    double minimum = 0;
    double maximum = 0;
    // The default range runs from 1 January five years before the given year to 31 December five
    // years after it.
    DefaultTimeStamps(2026, minimum, maximum);
    EXPECT_EQ(minimum, day(2021, 1, 1));
    EXPECT_EQ(maximum, day(2031, 12, 31));

    // A frame query has a blank between arrow and name; the form without the blank is a standard
    // query and is never renamed here. Renaming needs a match with the old name, so the second
    // call fails: the query already says Q2.
    QString query = u"-> Q1"_s;
    EXPECT_TRUE(RenameFrameQuery(query, u"Q1"_s, u"Q2"_s));
    EXPECT_EQ(query, u"-> Q2"_s);
    EXPECT_FALSE(RenameFrameQuery(query, u"Q1"_s, u"Q3"_s));
    EXPECT_EQ(query, u"-> Q2"_s);
    QString standard = u"->UTQREP"_s;
    EXPECT_FALSE(RenameFrameQuery(standard, u"UTQREP"_s, u"X"_s));
    EXPECT_FALSE(IsFrameQuery(standard));
    EXPECT_TRUE(IsFrameQuery(query));
    QString unnamed = u"-> "_s;
    EXPECT_FALSE(RenameFrameQuery(unnamed, QString(), u"Q2"_s)) << "an empty old name changes nothing";
}

// The texts of a point table through the steps of a time line, as the program has always written
// them: irregular readings of about an hour with gaps (8 decimals), the frequency filter, period
// statistics of minutes, hours, days and months, and the normalised days (6 decimals).
TEST_F(KDTimeLinePointsTest, PointTablesKeepTheirTextsThroughTheSteps)
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    double t = day(2024, 12, 30) + 0.37;
    // The i > 0 keeps the long step away from the first reading, so the gaps come at 150, 300 and
    // 450. The series runs from 30 December 2024 to 31 January 2025 and crosses a month and a year
    // boundary. The running time keeps full precision; only the stored text is cut to eight
    // decimals.
    for (int i = 0; i < 600; ++i) {
        // Steps of 0.0413 days (59.472 minutes), a gap of 2.7 days after every 150 readings and
        // now and then a second reading at the same time.
        t += i % 150 == 0 && i > 0 ? 2.7 : (i % 97 == 5 ? 0.0 : 0.0413);
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(FieldTime, LoadedText(t));
        record->SetValue(FieldValue, LoadedText(10.0 + 3.0 * std::sin(i / 7.0) + 0.0137 * i));
    }
    QString text = u"loaded\n"_s + TableValuesText(*table);
    // The upper bound is two hours. Normal steps of 0.0413 days stay in the band, while repeated
    // times (spacing 0) and the long gaps fall outside. The text of the loaded table has to be
    // taken before this call, which changes the table.
    table->SelectByMesFrequency(FieldTime, false, 0.0, true, 2.0 / 24.0);
    text += u"filtered\n"_s + TableValuesText(*table);
    const struct {
        const char* Name;
        TStatisticMethod Method;
        TTimeRange Range;
        bool Middle;
    } steps[] = {
        {"minutes, mean", tsm_Mean, tiaxrt_minutes, false},
        {"hours, sum, middle", tsm_Sum, tiaxrt_hours, true},
        {"days, maximum", tsm_Max, tiaxrt_days, false},
        {"months, minimum, middle", tsm_Min, tiaxrt_months, true},
    };
    for (const auto& step : steps) {
        // Each step starts from the filtered table, not from the result of the step before.
        const TKOwned<TKClass_Table> result = PeriodStatistic(*table, step.Method, step.Range, step.Middle);
        text += QString::fromLatin1(step.Name) + u'\n' + TableValuesText(*result);
    }
    TKOwned<TKClass_Table> days = PeriodStatistic(*table, tsm_Mean, tiaxrt_days, false);
    // The axis begins half a day before the first daily point and ends half a day after the last,
    // so no point lies on its edge. With days from 30 December to 31 January the scale is 33 and
    // the first point lands at 0.5 / 33, about 0.0152. Both numbers must be read first, because
    // the normalisation overwrites the times.
    const double start = days->GetRecord(0)->GetValueReal(FieldTime) - 0.5;
    const double scale = days->GetRecord(days->GetRecordCount() - 1)->GetValueReal(FieldTime) + 0.5 - start;
    // With a limit of one day, neighbouring days stay connected, while each gap in the readings
    // skips at least one whole day and breaks the curve.
    NormiereTimes(*days, start, scale, true, 1.0);
    text += u"normalised days\n"_s + TableValuesText(*days);
    // All sections are compared as one text, so their order and headings are part of the fixture
    // as well.
    ExpectTextMatchesFixture(text, u"graphics/charts/timeline_point_tables.txt"_s);
}

} // namespace
} // namespace TK_KDTimeLinePoints_test
