/*
 * Exercises the calculations over whole tables: statistic macros and percentiles, statistics
 * grouped by time, scaling, runs of neighbouring values, layer summaries and curve points for a
 * chart. Input rows are built from short texts, and results are mostly compared as stored texts,
 * so number formats count as much as values. The layer summary consumes its source tables, which
 * is why those tests build new sources for each call. The curve tests run a linear world
 * conversion and also compare the two result forms, typed points and a text table, with each
 * other.
 */
#include "tables/TK_Table.h"

#include "core/util/DateTimeText.h"
#include "core/util/ValueFormats.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/KolvexWorldConversion.h"
#include "tests/tables/Records_fixture.h"

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

// The typed curve points readable in failure messages: (x, y, state).
void PrintTo(const TKCurveTablePoint& p, std::ostream* os)
{
    *os << '(' << p.X << ", " << p.Y << ", " << p.State << ')';
}

namespace TK_Table_Statistics_test {
namespace {

class TableStatisticsTest : public RecordsFixture {
protected:
    // Fields: 0 ID, 1 VALUE (N), 2 NAME, 3 SPARE, 4 SMPDATE, 5 SMPTIME.
    TKOwned<TKClass_Table> Values(const QStringList& values)
    {
        TKOwned<TKClass_Table> table =
            MakeTable({"ID:C", "VALUE:N:10:2", "NAME:C", "SPARE:C", "SMPDATE:D:10", "SMPTIME:C:5"});
        // Each text goes into VALUE and, with an n in front, into NAME, so number and text
        // statistics can run on the same rows. The date stays empty until a test sets it.
        for (const QString& value : values)
            AddRow(*table, {"", value, QStringLiteral("n") + value});
        return table;
    }
    // Runs one macro on the field VALUE and hands back its text. An empty result means that there
    // was nothing to give or that the macro is unknown.
    QString Macro(const TKClass_Table& table, const char* name, const char* format = "")
    {
        QString result;
        table.CalculateStatisticMacro(table.GetFieldDefs()->GetFieldDef(1), 1, result, QString::fromLatin1(format),
                                      QString::fromLatin1(name));
        return result;
    }
};

TEST_F(TableStatisticsTest, MacrosWithoutAndWithValues)
{
    // An empty text and an x are not numbers, so the table counts as having no values: COUNT still
    // answers 0, while the other macros give an empty text.
    TKOwned<TKClass_Table> empty = Values({"", "x"});
    EXPECT_EQ(Macro(*empty, "COUNT"), QStringLiteral("0"));
    EXPECT_EQ(Macro(*empty, "mean"), QString());
    EXPECT_EQ(Macro(*empty, "PERCENTIL", "50"), QString());

    TKOwned<TKClass_Table> one = Values({"4"});
    // The expected texts come from the field itself, so the test does not depend on how the field
    // formats its numbers.
    const QString four = one->GetFieldDefs()->GetFieldDef(1)->GetRealFormatEString(4);
    const QString zero = one->GetFieldDefs()->GetFieldDef(1)->GetRealFormatEString(0);
    // The percentage is applied as the value format too.
    EXPECT_EQ(Macro(*one, "PERCENTIL", "50"), ApplyValueFormat(four, QStringLiteral("50"), 4));
    EXPECT_FALSE(Macro(*one, "PERCENTIL", "50").isEmpty());
    // The percentage must lie strictly between 0 and 100; both ends and a text that is no number
    // give an empty result.
    for (const char* format : {"0", "100", "x"})
        EXPECT_EQ(Macro(*one, "PERCENTIL", format), QString()) << format;
    // With a single value the deviation and the variance are 0 rather than empty, and nothing is
    // divided by a count less one.
    EXPECT_EQ(Macro(*one, "STDDEV"), zero);
    EXPECT_EQ(Macro(*one, "VARIANCE"), zero);
    EXPECT_EQ(Macro(*one, "NOSUCH"), QString());

    // Without negative values -3 counts as 3 and -99 is skipped.
    TKOwned<TKClass_Table> negative = Values({"-3", "-99", "5"});
    // The values that remain are 3 and 5.
    EXPECT_EQ(Macro(*negative, "COUNT"), QStringLiteral("2"));
    EXPECT_EQ(Macro(*negative, "MIN"), negative->GetFieldDefs()->GetFieldDef(1)->GetRealFormatEString(3));
    // With the option set, the three values count as they stand and the minimum becomes -99.
    negative->GetFieldDefs()->GetFieldDef(1)->SetOptionBit(TKClass_FieldDef::OptMesParamNegativeAllowed, true);
    EXPECT_EQ(Macro(*negative, "COUNT"), QStringLiteral("3"));
    EXPECT_EQ(Macro(*negative, "MIN"), negative->GetFieldDefs()->GetFieldDef(1)->GetRealFormatEString(-99));

    // First and last by sample date; text fields give first and last texts.
    TKOwned<TKClass_Table> dated = Values({"1", "2", "3"});
    // By date the values run 2, 3, 1, which differs from the record order; FIRST therefore gives 2
    // and LAST gives 1.
    dated->GetRecord(0)->SetValue(4, QStringLiteral("03.01.2024"));
    dated->GetRecord(1)->SetValue(4, QStringLiteral("01.01.2024"));
    dated->GetRecord(2)->SetValue(4, QStringLiteral("02.01.2024"));
    EXPECT_EQ(Macro(*dated, "FIRST"), dated->GetFieldDefs()->GetFieldDef(1)->GetRealFormatEString(2));
    EXPECT_EQ(Macro(*dated, "LAST"), dated->GetFieldDefs()->GetFieldDef(1)->GetRealFormatEString(1));
    QString text;
    dated->CalculateStatisticMacro(dated->GetFieldDefs()->GetFieldDef(2), 2, text, QString(), QStringLiteral("LAST"));
    // The text field does not go by the sample date, which would have given n1.
    EXPECT_EQ(text, QStringLiteral("n3"));
    EXPECT_DOUBLE_EQ(dated->CalculatePercentil(1, 50), 2);
    // The direct call has no empty result and returns 0 without values, whereas the macro returns
    // an empty text.
    EXPECT_DOUBLE_EQ(empty->CalculatePercentil(1, 50), 0);
}

// Groups records by calendar day and writes one result record for each day, with the statistics in
// the fields whose indexes are passed; -1 leaves a statistic out.
TEST_F(TableStatisticsTest, TimeStatisticByDay)
{
    TKOwned<TKClass_Table> table = MakeTable({"DT:N:20:8", "V:N:10:2", "MEAN:N", "SUM:N", "MIN:N", "MINDATE:C", "MAX:N",
                                              "MAXDATE:C"});
    double day = 0;
    ASSERT_TRUE(TryEncodeDate(2024, 1, 5, day));
    // The hours count from midnight of 5 January, so 30 falls on 6:00 of the next day and makes a
    // second group. The first three values are 5, 7 and 5.
    for (const auto& [hours, value] : {std::pair{1, "5"}, {5, "7"}, {9, "5"}, {30, "4"}})
        AddRow(*table, {QString::number(day + hours / 24.0, 'f', 8), QString::fromLatin1(value)});
    // The columns are those of the source, so the same indexes fit both tables.
    TKOwned<TKClass_Table> result = MakeTable({"DT:N:20:8", "V:N:10:2", "MEAN:N", "SUM:N", "MIN:N", "MINDATE:C",
                                               "MAX:N", "MAXDATE:C"});
    table->CalculateTimeStatistic(TStatisticMethods(tsm_Min | tsm_Max | tsm_Mean | tsm_Sum), 2, false, 0, result.get(),
                                  0, 1, 2, 3, 4, 5, 6, 7);
    ASSERT_EQ(result->GetRecordCount(), 2);
    const TKClass_Record* first = result->GetRecord(0);
    // Without the position flag the key is the start of the day, not the time of the first record.
    EXPECT_EQ(first->GetValue(0), QString::number(day, 'f', 8));
    EXPECT_EQ(first->GetValue(4), QStringLiteral("5.00000000"));
    // The minimum 5 occurs twice, so the date field tells the number of occurrences instead of a
    // date.
    EXPECT_EQ(first->GetValue(5), QStringLiteral("2 x"));
    EXPECT_EQ(first->GetValue(6), QStringLiteral("7.00000000"));
    // The maximum 7 occurs once, so its own time is given, in the text of the source record. The
    // sum is 5 + 7 + 5 = 17.
    EXPECT_EQ(first->GetValue(7), table->GetRecord(1)->GetValue(0));
    EXPECT_EQ(first->GetValue(3), QStringLiteral("17.00000000"));
    EXPECT_EQ(result->GetRecord(1)->GetValue(0), QString::number(day + 1, 'f', 8));

    // With TimeRangePos the day key is noon; range 8 takes all records in one group.
    TKOwned<TKClass_Table> noon = MakeTable({"DT:N:20:8", "V:N:10:2", "MEAN:N"});
    table->CalculateTimeStatistic(TStatisticMethods(tsm_Mean), 2, true, 0, noon.get(), 0, 1, 2, -1, -1, -1, -1, -1);
    EXPECT_EQ(noon->GetRecord(0)->GetValue(0), QString::number(day + 0.5, 'f', 8));
    TKOwned<TKClass_Table> all = MakeTable({"DT:N:20:8", "V:N:10:2", "MEAN:N"});
    table->CalculateTimeStatistic(TStatisticMethods(tsm_Mean), 8, false, 0, all.get(), 0, 1, 2, -1, -1, -1, -1, -1);
    ASSERT_EQ(all->GetRecordCount(), 1);
    // The mean over both days: (5 + 7 + 5 + 4) / 4 = 5.25.
    EXPECT_EQ(all->GetRecord(0)->GetValue(2), QStringLiteral("5.25000000"));
}

// Fixes the key time for each range number, with and without the position flag and for years that
// do not begin in January. Afterwards come the ranges that form at most one group from the whole
// table.
TEST_F(TableStatisticsTest, TimeRangeKeys)
{
    // Builds the date number with time of day; a date that cannot be encoded fails the test at
    // once instead of yielding a wrong key.
    auto at = [](int y, int m, int d, int h = 0, int n = 0, int sec = 0) {
        double date = 0;
        double time = 0;
        EXPECT_TRUE(TryEncodeDate(y, m, d, date));
        EXPECT_TRUE(TryEncodeTime(h, n, sec, 0, time));
        return CombineDateAndTime(date, time);
    };
    // The 45 seconds lie beyond the middle of the minute, so the start of the minute, its middle
    // and the time itself are three different results.
    const double march = at(2024, 3, 20, 14, 37, 45);
    const double june = at(2024, 6, 20, 14, 37, 45);
    const double september = at(2024, 9, 20, 14, 37, 45);
    // One record time and the key expected for its group; startMonth 0 leaves the calendar year as
    // it is.
    struct Case {
        quint8 range;
        bool pos;
        int startMonth;
        double dateTime;
        double key;
    };
    // Ranges 0 to 5 are minute, hour, day, month, year and half year. The flag moves the key to
    // the middle, for example second 30, noon, the 15th or 1 July. With a start month the group
    // belongs to the year in which it began: for start 11, March 2024 counts to 2023, and June
    // falls into its second half with the key 1 July 2023. For start 7, September lies in the
    // first half and gets 1 January. In these shifted years the flag no longer moves the key to
    // the middle.
    const Case cases[] = {
        {0, false, 0, march, at(2024, 3, 20, 14, 37, 0)},  {0, true, 0, march, at(2024, 3, 20, 14, 37, 30)},
        {1, false, 0, march, at(2024, 3, 20, 14, 0, 0)},   {1, true, 0, march, at(2024, 3, 20, 14, 30, 0)},
        {2, false, 0, march, at(2024, 3, 20)},             {2, true, 0, march, at(2024, 3, 20, 12)},
        {3, false, 0, march, at(2024, 3, 1)},              {3, true, 0, march, at(2024, 3, 15)},
        {4, false, 0, march, at(2024, 1, 1)},              {4, true, 0, march, at(2024, 7, 1)},
        {4, false, 11, march, at(2023, 1, 1)},             {4, true, 11, march, at(2023, 1, 1)},
        {4, false, 3, march, at(2024, 1, 1)},              {5, false, 0, march, at(2024, 1, 1)},
        {5, true, 0, march, at(2024, 4, 1)},               {5, false, 0, september, at(2024, 7, 1)},
        {5, true, 0, september, at(2024, 10, 1)},          {5, false, 11, march, at(2023, 1, 1)},
        {5, true, 11, june, at(2023, 7, 1)},               {5, false, 7, september, at(2024, 1, 1)},
    };
    for (const Case& c : cases) {
        TKOwned<TKClass_Table> table = MakeTable({"DT:N:20:8", "V:N:10:2", "MEAN:N"});
        AddRow(*table, {QString::number(c.dateTime, 'f', 8), "4"});
        TKOwned<TKClass_Table> result = MakeTable({"DT:N:20:8", "V:N:10:2", "MEAN:N"});
        table->CalculateTimeStatistic(TStatisticMethods(tsm_Mean), c.range, c.pos, c.startMonth, result.get(), 0, 1,
                                      2, -1, -1, -1, -1, -1);
        ASSERT_EQ(result->GetRecordCount(), 1) << int(c.range) << ' ' << c.pos << ' ' << c.startMonth;
        EXPECT_EQ(result->GetRecord(0)->GetValue(0), QString::number(c.key, 'f', 8))
            << int(c.range) << ' ' << c.pos << ' ' << c.startMonth;
        // The only value is 4, so this mean shows that the record really reached the group.
        EXPECT_EQ(result->GetRecord(0)->GetValue(2), QStringLiteral("4.00000000"));
    }

    // One group of the whole table: by month, by the first half of the counted year, all records.
    TKOwned<TKClass_Table> table = MakeTable({"DT:N:20:8", "V:N:10:2", "MEAN:N"});
    // The values 1, 2 and 3 stand for January, March and September, so each mean tells which
    // months were taken.
    AddRow(*table, {QString::number(at(2024, 1, 10), 'f', 8), "1"});
    AddRow(*table, {QString::number(march, 'f', 8), "2"});
    AddRow(*table, {QString::number(september, 'f', 8), "3"});
    struct Group {
        quint8 range;
        int startMonth;
        const char* mean; // nullptr: no group written
    };
    // Range 6 takes a single month: 3 finds March, 5 finds nothing. Range 7 takes the half year
    // from the start month: from November it covers January and March, (1 + 2) / 2 = 1.5, and from
    // July only September. Range 8 takes each record, and the number 9 stands for no range and
    // writes nothing.
    const Group groups[] = {
        {6, 3, "2.00000000"}, {6, 5, nullptr},          {7, 11, "1.50000000"},
        {7, 0, "1.50000000"}, {7, 7, "3.00000000"},     {8, 0, "2.00000000"},
        {9, 0, nullptr},
    };
    for (const Group& g : groups) {
        TKOwned<TKClass_Table> result = MakeTable({"DT:N:20:8", "V:N:10:2", "MEAN:N"});
        table->CalculateTimeStatistic(TStatisticMethods(tsm_Mean), g.range, false, g.startMonth, result.get(), 0, 1, 2,
                                      -1, -1, -1, -1, -1);
        // There is no record to read in this case, so the loop must go on before the checks below.
        if (!g.mean) {
            EXPECT_EQ(result->GetRecordCount(), 0) << int(g.range) << ' ' << g.startMonth;
            continue;
        }
        ASSERT_EQ(result->GetRecordCount(), 1) << int(g.range) << ' ' << g.startMonth;
        // A group over the whole table has no time of its own, and its key is 0.
        EXPECT_EQ(result->GetRecord(0)->GetValue(0), QStringLiteral("0.00000000"));
        EXPECT_EQ(result->GetRecord(0)->GetValue(2), QString::fromLatin1(g.mean)) << int(g.range) << ' ' << g.startMonth;
    }
}

TEST_F(TableStatisticsTest, NormiereAndMeasuringFrequency)
{
    TKOwned<TKClass_Table> table = Values({"2", "4", "6"});
    // The start values of -1 cannot come from this data, so they show whether the call has written
    // its results.
    double scale = -1;
    double minimum = -1;
    table->Normiere(1, scale, minimum);
    // The scale is the span 6 - 2 = 4, and each value becomes its distance from the minimum
    // divided by it: (4 - 2) / 4 = 0.5.
    EXPECT_DOUBLE_EQ(scale, 4);
    EXPECT_DOUBLE_EQ(minimum, 2);
    EXPECT_EQ(table->GetRecord(1)->GetValue(1), QStringLiteral("0.5"));
    TKOwned<TKClass_Table> flat = Values({"3", "3"});
    flat->Normiere(1, scale, minimum);
    // Equal values have the span 0; it is reported, but the values stay, as dividing by it is
    // impossible.
    EXPECT_DOUBLE_EQ(scale, 0);
    EXPECT_EQ(flat->GetRecord(0)->GetValue(1), QStringLiteral("3"));
    TKOwned<TKClass_Table> single = Values({"3"});
    scale = -1;
    single->Normiere(1, scale, minimum);
    // With one value the method returns without touching the scale.
    EXPECT_DOUBLE_EQ(scale, -1);

    TKOwned<TKClass_Table> runs = Values({"1", "2", "3", "10", "11"});
    runs->SelectByMesFrequency(1, true, 1, true, 1);
    ASSERT_EQ(runs->GetRecordCount(), 5);
    // Values one apart form a run, here 1 to 3 and 10 to 11. The last record of each run gets the
    // run mark 1 in field 4; the others leave it empty.
    EXPECT_EQ(runs->GetRecord(2)->GetValue(4), QStringLiteral("1"));
    EXPECT_EQ(runs->GetRecord(4)->GetValue(4), QStringLiteral("1"));
    EXPECT_EQ(runs->GetRecord(0)->GetValue(4), QString());
    TKOwned<TKClass_Table> gap = Values({"1", "5", "6"});
    gap->SelectByMesFrequency(1, true, 1, true, 1);
    // The 1 has no neighbour and its record is removed, while 5 and 6 stay as a run with the mark
    // on the 6.
    ASSERT_EQ(gap->GetRecordCount(), 2);
    EXPECT_EQ(gap->GetRecord(0)->GetValue(1), QStringLiteral("5"));
    EXPECT_EQ(gap->GetRecord(1)->GetValue(4), QStringLiteral("1"));
}

// The summary cuts several layer tables at their common boundaries, writes one value column for
// each source and joins neighbours that agree in each column. The helpers below turn layers into
// short texts and back.
class SummaryLayerTest : public RecordsFixture {
protected:
    // Layers as "top-bottom=value".
    static TKOwned<TKClass_Table> Layers(const QStringList& layers)
    {
        TKOwned<TKClass_Table> table = MakeTable({"ID:C", "TOP:N:10:2", "BOT:N:10:2", "VAL:C"});
        for (const QString& layer : layers) {
            // The hyphen separates the depths, so negative depths cannot be written this way. A
            // layer without an equals sign gets an empty value.
            const QStringList valueSplit = layer.split(QLatin1Char('='));
            const QStringList depths = valueSplit.at(0).split(QLatin1Char('-'));
            AddRow(*table, {"", depths.at(0), depths.at(1), valueSplit.value(1)});
        }
        return table;
    }
    // The records as "top-bottom:v1|v2|..." over the given number of sources.
    static QStringList Rows(const TKClass_Table& table, qint32 sources, qint32 valueStart = 3)
    {
        // The depths are taken as stored texts. This shows where a boundary comes from: computed
        // ones carry two decimals, such as 1.00, and those taken over keep their original form,
        // such as 1.
        QStringList rows;
        for (qsizetype i = 0; i < table.GetRecordCount(); ++i) {
            const TKClass_Record* record = table.GetRecord(i);
            QStringList values;
            for (qint32 s = 0; s < sources; ++s)
                values.append(record->GetValue(valueStart + s));
            rows.append(record->GetValue(1) + QLatin1Char('-') + record->GetValue(2) + QLatin1Char(':') +
                        values.join(QLatin1Char('|')));
        }
        return rows;
    }
    static TKOwned<TKClass_Table> Summary()
    {
        // The value columns start at index 3 like the value in Layers, so Rows can read both
        // layouts. The order of the sources decides which column each one fills.
        return MakeTable({"ID:C", "TOP:N:10:2", "BOT:N:10:2", "V1:C", "V2:C", "V3:C"});
    }
};

TEST_F(SummaryLayerTest, MergesEqualNeighboursAndConsumesSources)
{
    TKOwned<TKClass_Table> a = Layers({"0-2=v", "2-5=v"});
    TKOwned<TKClass_Table> b = Layers({"0-5=w"});
    TKOwned<TKClass_Table> summary = Summary();
    summary->CalculateSummaryLayerTable({a.get(), b.get()}, false);
    // The boundary at 2 exists in the first table only, and both sides hold v and w, so the two
    // pieces become one layer again.
    EXPECT_EQ(Rows(*summary, 2), QStringList({"0-5:v|w"}));
    // The sources are used up by the call, and their layers are not available for a second
    // summary.
    EXPECT_EQ(a->GetRecordCount(), 0);
    EXPECT_EQ(b->GetRecordCount(), 0);

    // Layers cut by another table's boundary keep their value on both sides; three sources.
    TKOwned<TKClass_Table> c = Layers({"0-1=x", "1-4=y"});
    TKOwned<TKClass_Table> d = Layers({"0-3=p"});
    TKOwned<TKClass_Table> e = Layers({"0-2=q", "2-4=r"});
    TKOwned<TKClass_Table> three = Summary();
    three->CalculateSummaryLayerTable({c.get(), d.get(), e.get()}, false);
    // The boundaries are 0, 1, 2, 3 and 4. The layer 1-4 is cut at 2 and 3 and keeps y in each
    // piece. The second source ends at 3, so its column is empty in the last one.
    EXPECT_EQ(Rows(*three, 3), QStringList({"0-1:x|p|q", "1.00-2:y|p|q", "2.00-3:y|p|r", "3.00-4:y||r"}));
}

// The tables start at 1, 0.5 and 2000000. The common top is 0.5, and a table that starts deeper
// gets an empty layer from there to its own top.
TEST_F(SummaryLayerTest, CommonTopFillsTheShallowEndOfLaterTables)
{
    TKOwned<TKClass_Table> a = Layers({"1-3=a"});
    TKOwned<TKClass_Table> b = Layers({"0.5-3=b"});
    TKOwned<TKClass_Table> c = Layers({"2000000-2000001=z"});
    TKOwned<TKClass_Table> summary = Summary();
    summary->CalculateSummaryLayerTable({a.get(), b.get(), c.get()}, false);
    // The top of 2000000 is never the common top; its layer has no usable bottom and stays.
    EXPECT_EQ(Rows(*summary, 2), QStringList({"0.50-1.00:|b", "1-3:a|b"}));
    // This table received the empty layer in front as well, but neither of its layers was taken
    // into the summary.
    ASSERT_EQ(c->GetRecordCount(), 2);
    EXPECT_EQ(c->GetRecord(0)->GetValue(3), QString());
    EXPECT_EQ(c->GetRecord(1)->GetValue(1), QStringLiteral("2000000"));
    EXPECT_EQ(c->GetRecord(1)->GetValue(3), QStringLiteral("z"));

    // Without a usable top nothing changes.
    TKOwned<TKClass_Table> deep = Layers({"1000000-1000002=z"});
    TKOwned<TKClass_Table> empty = Layers({});
    TKOwned<TKClass_Table> none = Summary();
    // One source has no layers and the other starts at 1000000, which is not usable as a top
    // either. There is no common top then, and the call ends without consuming anything.
    none->CalculateSummaryLayerTable({empty.get(), deep.get()}, true);
    EXPECT_EQ(none->GetRecordCount(), 0);
    EXPECT_EQ(Rows(*deep, 1), QStringList({"1000000-1000002:z"}));
    // An empty list of sources is allowed and leaves the summary empty.
    none->CalculateSummaryLayerTable({}, true);
    EXPECT_EQ(none->GetRecordCount(), 0);
}

TEST_F(SummaryLayerTest, HolesAreFilledOnlyWhenChecked)
{
    TKOwned<TKClass_Table> a = Layers({"0-1=a", "2-3=a"});
    TKOwned<TKClass_Table> b = Layers({"0-3=b"});
    TKOwned<TKClass_Table> summary = Summary();
    summary->CalculateSummaryLayerTable({a.get(), b.get()}, true);
    // The hole from 1 to 2 becomes an empty layer of the first table, which keeps the two equal
    // layers apart; its boundaries are computed and so have two decimals.
    EXPECT_EQ(Rows(*summary, 2), QStringList({"0-1:a|b", "1.00-2.00:|b", "2-3:a|b"}));

    // Unchecked, the hole's range is taken over by the next layer of the table.
    TKOwned<TKClass_Table> a2 = Layers({"0-1=a", "2-3=a"});
    TKOwned<TKClass_Table> b2 = Layers({"0-3=b"});
    TKOwned<TKClass_Table> unchecked = Summary();
    unchecked->CalculateSummaryLayerTable({a2.get(), b2.get()}, false);
    // The layer 2-3 is taken from 1 on, so the first table holds the same value throughout and the
    // pieces merge into one.
    EXPECT_EQ(Rows(*unchecked, 2), QStringList({"0-3:a|b"}));
}

// Checking makes the layers of one table free of overlaps before they are merged; where two layers
// compete, the later one keeps its range.
TEST_F(SummaryLayerTest, OverlapsAreCutOrRemoved)
{
    struct Case {
        QStringList layers;
        QStringList expected;
    };
    // The third case shows the order of the steps: 2-2.5 starts below the next top of 1 and is
    // removed, and only then does 0-3 meet 1-4 and end at 1.00.
    const Case cases[] = {
        // The earlier bottom is cut to the next top.
        {{"0-2=a", "1.5-3=c"}, {"0-1.50:a", "1.5-3:c"}},
        // An earlier layer starting at the next top is removed.
        {{"0-1=a", "1-2=d", "1-3=c"}, {"0-1:a", "1-3:c"}},
        // After a removal the layer before meets the next one and is cut in its turn.
        {{"0-3=a", "2-2.5=d", "1-4=c"}, {"0-1.00:a", "1-4:c"}},
        // A layer inside its predecessor's range: the predecessor is cut, nothing is lost below.
        {{"0-5=a", "2-3=b", "3-6=c"}, {"0-2.00:a", "2-3:b", "3-6:c"}},
    };
    for (const Case& c : cases) {
        TKOwned<TKClass_Table> layers = Layers(c.layers);
        TKOwned<TKClass_Table> summary = Summary();
        // The flag must be true here, since it turns on the check of the layers; a single source
        // is enough for it.
        summary->CalculateSummaryLayerTable({layers.get()}, true);
        EXPECT_EQ(Rows(*summary, 1), c.expected) << c.layers.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(SummaryLayerTest, ResultIsSortedByBottomAfterExistingRecords)
{
    TKOwned<TKClass_Table> summary = Summary();
    // Present before the call and not touched by it. The record was added first but comes out
    // last, because the whole table is ordered by the bottom depth.
    AddRow(*summary, {"", "8", "9", "old"});
    TKOwned<TKClass_Table> a = Layers({"0-1=a", "1-2=b"});
    summary->CalculateSummaryLayerTable({a.get()}, false);
    EXPECT_EQ(Rows(*summary, 1), QStringList({"0-1:a", "1-2:b", "8-9:old"}));
}

// x: 0 -> 10, 1 -> 110; y: 0 -> 500, one world unit 10 device units.
class LinearWorld : public IKolvexWorldConversion {
public:
    // Rounding to the nearest number matters: the quotient may fall just short of a whole number,
    // and plain truncation would then be one unit off. An X of 0.5 gives 60.
    qint32 ConWX(double X) const override { return qint32(std::lround(X / 0.01)) + 10; }
    // The device value grows with Y, so 10 gives 600. The curve points expected below run the
    // other way from the zero line at 500, with 10 at 400.
    qint32 ConWY(double Y) const override { return qint32(std::lround(Y / 0.1)) + 500; }
};

class CurvePointsTest : public RecordsFixture {
protected:
    // A curve point in world units; the chart reaches from x = 0 to x = 1, which is device 10 to
    // 110.
    struct Point {
        double x;
        double y;
        qint32 pen;
    };
    static TKOwned<TKClass_Table> Source(const QList<Point>& points)
    {
        // Fifteen decimals for X, since some cases differ from 0 or 1 by only 1e-13 or 1e-9 and
        // would be lost in a shorter text.
        TKOwned<TKClass_Table> source = MakeTable({"X:N:20:15", "Y:N", "F2:C", "F3:C", "PEN:N"});
        for (const Point& p : points)
            AddRow(*source, {QString::number(p.x, 'f', 15), QString::number(p.y), "", "", QString::number(p.pen)});
        return source;
    }
    static TKOwned<TKClass_Table> Device(const TKClass_Table& source, bool drawToChartEnd, bool drawStair)
    {
        // The result has the vertical device coordinate in field 0 and the horizontal one in field
        // 1, the reverse of the source. The pen is field 4 in both.
        TKOwned<TKClass_Table> device = MakeTable({"DY:N", "DX:N", "F2:C", "F3:C", "PEN:N"});
        source.CalculateCurvePoints(LinearWorld(), device.get(), drawToChartEnd, drawStair);
        return device;
    }
    // The device points as "y,x,pen".
    static QStringList Curve(const QList<Point>& points, bool drawToChartEnd, bool drawStair)
    {
        const TKOwned<TKClass_Table> device = Device(*Source(points), drawToChartEnd, drawStair);
        QStringList rows;
        for (qsizetype i = 0; i < device->GetRecordCount(); ++i) {
            const TKClass_Record* r = device->GetRecord(i);
            // Written in stored order, vertical first. The pen is taken as text, so an empty pen
            // stays distinct from 0.
            rows.append(r->GetValue(0) + QLatin1Char(',') + r->GetValue(1) + QLatin1Char(',') + r->GetValue(4));
        }
        return rows;
    }
    // The typed points and the text table's records read as integers.
    static std::pair<std::vector<TKCurveTablePoint>, std::vector<TKCurveTablePoint>>
    BothForms(const QList<Point>& points, bool drawToChartEnd, bool drawStair)
    {
        const TKOwned<TKClass_Table> source = Source(points);
        const TKOwned<TKClass_Table> device = Device(*source, drawToChartEnd, drawStair);
        std::vector<TKCurveTablePoint> read;
        for (qsizetype i = 0; i < device->GetRecordCount(); ++i) {
            const TKClass_Record* r = device->GetRecord(i);
            TKCurveTablePoint p;
            // X receives field 0, which is the vertical coordinate, because the typed points
            // follow the field order of the text table.
            p.X = r->GetValueInt(0);
            p.Y = r->GetValueInt(1);
            p.State = r->GetValueInt(4);
            read.push_back(p);
        }
        // One point is in the vector before the call. The method has to append behind it, and a
        // cleared vector would fail the comparison once this point is removed.
        std::vector<TKCurveTablePoint> typed{TKCurveTablePoint{7, 7, 7, 7, 7}};
        source->CalculateCurvePoints(LinearWorld(), typed, drawToChartEnd, drawStair);
        typed.erase(typed.begin());   // what was there stays in front
        return {std::move(typed), std::move(read)};
    }
};

// Runs each curve with the four combinations of chart end and stairs through both forms and
// demands equal points, so that a change to one form cannot pass without the other.
TEST_F(CurvePointsTest, TypedPointsAreThoseOfTheTextTable)
{
    const QList<QList<Point>> curves{
        {{-0.5, 0, 2}, {0.5, 10, 2}, {1.5, 0, 2}, {0.6, 0, 2}},
        {{0, 0, 2}, {0.5, 10, 2}},
        {{0.2, 0, 2}, {1, 10, 2}, {0.5, 0, 2}},
        {{-1, 0, 3}, {1, 20, 2}},
        {{-1, 0, 2}, {2, 30, 4}},
        {{-1, 0, 2}, {0.5, 500, 2}},
        {{-2, 0, 2}, {-1, 5, 2}},
        {{1.5, 0, 2}, {0.5, 0, 2}},
        {},
        {{-1e-13, 0, 2}},
        {{0, 0, 3}, {1 + 1e-13, 10, 2}},
        {{0, 0, 3}, {1 + 1e-9, 10, 2}},
        // Breaks (1 ends the curve, 2 isolates a point) and pens of other values.
        {{0, -3, 0}, {0.1, 4, 1}, {0.2, 2, 2}, {0.3, -7, 0}, {0.4, 1, 2}, {0.45, 1, 5}, {0.9, 30, 1}},
        {{-0.3, 2, 2}, {0.25, -4, 1}, {0.5, 6, 2}, {0.75, 6, 0}, {1.25, -2, 2}},
    };
    for (const QList<Point>& curve : curves) {
        for (const bool toChartEnd : {false, true}) {
            for (const bool stair : {false, true}) {
                SCOPED_TRACE(testing::Message() << curve.size() << " points, to the end " << toChartEnd
                                                << ", stairs " << stair);
                const auto [typed, read] = BothForms(curve, toChartEnd, stair);
                EXPECT_EQ(typed, read);
            }
        }
    }
    const auto [typed, read] = BothForms(curves.back(), true, true);
    // Guards against a comparison of two empty lists: the last curve has five points and must
    // yield more than six with stairs.
    EXPECT_GT(typed.size(), 6u) << "the stairs double the points";
}

// A segment that crosses a chart edge is cut there by interpolation. Points outside are not
// written, and the walk stops at the right edge, so later points are dropped even if they lie
// inside.
TEST_F(CurvePointsTest, ClipsToTheChartEdges)
{
    struct Case {
        // Shown when the case fails.
        const char* name;
        QList<Point> points;
        bool toChartEnd;
        QStringList expected;
    };
    // In the first case the line from (-0.5, 0) to (0.5, 10) meets the left edge at y = 5, which
    // is 450 at 10, and the way to (1.5, 0) meets the right edge at y = 5 as well. A crossing
    // takes the pen of the point where its segment starts, as the 3 in the last case shows. The
    // extension to the chart end repeats the last height with an empty pen and is left out once
    // the right edge has been reached. In the case beyond the span, the crossing at y = 333.3 is
    // not written.
    const Case cases[] = {
        {"left and right crossing, then stop", {{-0.5, 0, 2}, {0.5, 10, 2}, {1.5, 0, 2}, {0.6, 0, 2}}, true,
         {"450,10,2", "400,60,2", "450,110,2"}},
        {"inside only, to the chart end", {{0, 0, 2}, {0.5, 10, 2}}, true, {"500,10,2", "400,60,2", "400,110,"}},
        {"inside only", {{0, 0, 2}, {0.5, 10, 2}}, false, {"500,10,2", "400,60,2"}},
        {"right edge ends the walk", {{0.2, 0, 2}, {1, 10, 2}, {0.5, 0, 2}}, true, {"500,30,2", "400,110,2"}},
        {"right edge after a point left of the chart", {{-1, 0, 3}, {1, 20, 2}}, true, {"400,10,3", "300,110,2"}},
        {"both crossings of one segment", {{-1, 0, 2}, {2, 30, 4}}, true, {"400,10,2", "300,110,2"}},
        {"crossing beyond the span", {{-1, 0, 2}, {0.5, 500, 2}}, false, {"-4500,60,2"}},
        {"later points need no crossing", {{-1, 0, 2}, {0.5, 10, 2}, {0.7, 0, 2}}, false,
         {"433,10,2", "400,60,2", "500,80,2"}},
        {"everything left of the chart", {{-2, 0, 2}, {-1, 5, 2}}, true, {}},
        {"starting right of the chart", {{1.5, 0, 2}, {0.5, 0, 2}}, true, {}},
        {"empty curve", {}, true, {}},
        {"nearly 0 counts as 0", {{-1e-13, 0, 2}}, false, {"500,10,2"}},
        {"nearly 1 counts as 1", {{0, 0, 3}, {1 + 1e-13, 10, 2}}, true, {"500,10,3", "400,110,2"}},
        {"beyond 1 is a crossing", {{0, 0, 3}, {1 + 1e-9, 10, 2}}, true, {"500,10,3", "400,110,3"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Curve(c.points, c.toChartEnd, false), c.expected) << c.name;
}

// With stairs, each new point is reached by a horizontal step at the old height, followed by the
// point itself at the new height.
TEST_F(CurvePointsTest, StairsRunHorizontallyFirst)
{
    // Pen 2: the step draws, the point itself moves; at the right edge the curve ends with the step.
    EXPECT_EQ(Curve({{0, 0, 2}, {0.5, 10, 2}, {1, 5, 2}}, true, true),
              QStringList({"500,10,2", "500,60,2", "400,60,0", "400,110,2"}));
    // Only pen 2 is split into a drawn step and a moved point; with pen 1 both the step and the
    // point keep the 1.
    EXPECT_EQ(Curve({{0, 0, 1}, {0.5, 10, 1}}, false, true), QStringList({"500,10,1", "500,60,1", "400,60,1"}));
    // The extension to the chart end is horizontal anyway, so it gets no step of its own and keeps
    // its empty pen.
    EXPECT_EQ(Curve({{0, 0, 2}, {0.5, 10, 2}}, true, true),
              QStringList({"500,10,2", "500,60,2", "400,60,0", "400,110,"}));
    // The crossing is the first point written, so it gets no step; the right crossing does.
    EXPECT_EQ(Curve({{-0.5, 0, 2}, {0.5, 10, 2}, {1.5, 0, 2}}, false, true),
              QStringList({"450,10,2", "450,60,2", "400,60,0", "400,110,2"}));
}

} // namespace
} // namespace TK_Table_Statistics_test
