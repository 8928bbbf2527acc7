// The evaluation of a statistics report on source tables built here: the data type WAS with its
// sample date and time and the parameters NO3 (2 decimals) and PH (negatives allowed), and the
// undated data type LAB; the counts of coded values, the detection-limit factor, the period
// groups with and without blank periods, the results worked out by hand, and the macro tree.
#include "reports/kinds/TK_ReportStat.h"

#include "config/TK_RuntimeCalculatedParams.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/DateTimeText.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesProgram.h"
#include "reports/kinds/TK_ReportStatAutoParams.h"
#include "reports/kinds/TK_ReportStatBlankDataOption.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"
#include "reports/kinds/TK_ReportStatParam.h"
#include "reports/kinds/TK_ReportStatParams.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/reports/kinds/ReportsKinds_fixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace TK_ReportStat_Results_test {
namespace {

// Callers pass real calendar dates, because 0 is what Value takes to mean a record without a date.
double Day(int Year, int Month, int DayOfMonth)
{
    double date = 0;
    TryEncodeDate(Year, Month, DayOfMonth, date);
    return date;
}

// One result record: the statistic fields by offset (empty ones left out).
using TResult = std::map<int, QString>;

// Each test names its parameters with Param, adds source records with Value and runs the whole
// evaluation with Evaluate, which can be repeated after a change of settings or data.
class ReportStatResultsTest : public ReportsKindsFixture {
protected:
    void SetUp() override
    {
        ReportsKindsFixture::SetUp();
        Stat = Make<TKClass_ReportStat>();
        // The parameters are then taken from the manual set, which is the one Param fills.
        Stat->SetParameterSourceType(pms_Manuell);
        Source = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_FieldDefs* fields = Source->GetFieldDefs();
        // Date and time must stay fields 0 and 1, since Value writes them by index.
        fields->AddField(u"WAS:SMPDATE"_s, u"D"_s, 10, 0);
        fields->AddField(u"WAS:SMPTIME"_s, u"C"_s, 5, 0);
        // The long name and the unit reappear in the results at offsets 0 and 2; the two decimals
        // shape the calculated values.
        fields->AddField(u"WAS:NO3"_s, u"N"_s, 10, 2, 1, 0, u"Nitrate"_s)->SetField_Unit(u"mg/l"_s);
        fields->AddField(u"WAS:PH"_s, u"N"_s, 10, 1, 2, 0, u"pH"_s)->SetMesParamNegativeAllowed(true);
        fields->AddField(u"LAB:X"_s, u"N"_s, 10, 2, 3, 0, u"Lab value"_s);
    }
    TKClass_ReportStatParam* Param(const QString& Name)
    {
        TKClass_ReportStatParam* param = Stat->ManuellParams()->AddParam();
        param->SetParameterName(Name);
        return param;
    }
    // A record on the date (0: none) with the value in the field.
    void Value(double Date, const QString& Field, const QString& Text, const QString& Time = u"12:00"_s)
    {
        // Each call makes its own record, so two parameters never share one and the other value
        // fields stay blank.
        TKClass_Record* record = Source->AppendRecord();
        // Without a date the time is left out as well.
        if (Date != 0) {
            record->SetValueDate(0, Date);
            record->SetValue(1, Time);
        }
        record->SetValue(Source->GetFieldDefs()->FindFieldIndex(Field), Text);
    }
    // The order matters: the runtime values of the previous run are cleared first, or a second
    // call would count them again; the parameters are then matched to the source fields before the
    // values are read, and the result fields must exist before the results are written to them.
    std::vector<TResult> Evaluate()
    {
        Stat->ClearParameterRunTimeValues();
        Stat->PrepareStatParams(*Source->GetFieldDefs());
        Stat->AppendValuesFromTable(*Source);
        TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
        // The position of the first statistic field; the offsets in all the tests count from here.
        const qint32 start = Stat->PrepareStatisticFields(*result);
        Stat->WriteResults(*result, Source.get(), nullptr, start);
        std::vector<TResult> records;
        for (qsizetype r = 0; r < result->GetRecordCount(); ++r) {
            TResult record;
            for (int offset = 0; offset < 24; ++offset) {
                const QString text = result->GetRecord(r)->GetValue(start + offset);
                // An empty field gets no entry, so comparing a whole TResult also proves which
                // fields are blank.
                if (!text.isEmpty())
                    record[offset] = text;
            }
            records.push_back(record);
        }
        return records;
    }

    TKClass_ReportStat* Stat = nullptr;
    TKOwned<TKClass_Table> Source;
};

TEST_F(ReportStatResultsTest, CodedValuesAreCountedAndTheFactorMakesLimitsNormal)
{
    TKClass_ReportStatParam* no3 = Param(u"WAS:NO3"_s);
    const double day = Day(2024, 5, 2);
    // One value of each sort: -0.04 goes to the counter at offset 11, -99 to the one at offset 9,
    // and only 1.5 is a normal value, counted at offset 3. Offset 22 counts all three.
    Value(day, u"WAS:NO3"_s, u"-0.04"_s);
    Value(day, u"WAS:NO3"_s, u"-99"_s);
    Value(day, u"WAS:NO3"_s, u"1.5"_s);
    std::vector<TResult> records = Evaluate();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][3], u"1"_s);
    EXPECT_EQ(records[0][9], u"1"_s);
    EXPECT_EQ(records[0][10], u"0"_s);
    EXPECT_EQ(records[0][11], u"1"_s);
    EXPECT_EQ(records[0][22], u"3"_s);
    EXPECT_EQ(records[0][0], u"Nitrate"_s);
    // The name is shown without its data type, as "NO3".
    EXPECT_EQ(records[0][1], u"WAS:NO3"_s.section(u':', 1));
    EXPECT_EQ(records[0][2], u"mg/l"_s);
    // The factor turns -0.04 into 0.04 * 0.5 = 0.02, a normal value: offset 3 rises to 2, offset
    // 11 falls to 0, and the total stays 3.
    no3->SetUseDetectionLimitFactor(true);
    no3->SetDetectionLimitFactor(0.5);
    records = Evaluate();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][3], u"2"_s);
    EXPECT_EQ(records[0][6], u"0.02"_s) << "the minimum is the replaced value";
    EXPECT_EQ(records[0][11], u"0"_s);
    EXPECT_EQ(records[0][22], u"3"_s);
    // Negatives are ordinary values of a parameter that allows them.
    Param(u"WAS:PH"_s);
    Value(day, u"WAS:PH"_s, u"-99"_s);
    records = Evaluate();
    ASSERT_EQ(records.size(), 2u);
    // The three NO3 records have a blank PH field and are not counted here.
    EXPECT_EQ(records[1][3], u"1"_s);
    // The average takes -99 as it stands, with the one decimal of the PH field.
    EXPECT_EQ(records[1][4], u"-99.0"_s);
}

TEST_F(ReportStatResultsTest, TheTimeWeightedAverageAndASingleValue)
{
    Param(u"WAS:NO3"_s);
    Value(Day(2024, 1, 1), u"WAS:NO3"_s, u"1"_s);
    Value(Day(2024, 1, 2), u"WAS:NO3"_s, u"2"_s);
    Value(Day(2024, 1, 4), u"WAS:NO3"_s, u"4"_s);
    std::vector<TResult> records = Evaluate();
    ASSERT_EQ(records.size(), 1u);
    TResult& r = records[0];
    // Neighbouring values are averaged and weighted by the days between them: 1.5 * 1 + 3 * 2 =
    // 7.5, divided by 3 days gives 2.5. The uneven gap sets this apart from the plain mean, 7 / 3
    // = 2.33, on the next line.
    EXPECT_EQ(r[23], u"2.50"_s);
    EXPECT_EQ(r[4], u"2.33"_s);
    EXPECT_EQ(r[12], u"2.00"_s);
    EXPECT_EQ(r[15], u"7.00"_s);
    // The squared deviations add up to 4.67 and are divided by n - 1 = 2; dividing by 3 would give
    // 1.56. The root of 2.33 is the 1.53 below.
    EXPECT_EQ(r[14], u"2.33"_s) << "sample variance";
    EXPECT_EQ(r[13], u"1.53"_s);
    EXPECT_EQ(r[5], u"4.00"_s);
    EXPECT_EQ(r[6], u"1.00"_s);
    EXPECT_TRUE(r.count(7) == 0 && r.count(8) == 0) << "no period, no year or month";

    // The source is emptied while the parameter stays, so the next run sees a single value.
    while (Source->GetRecordCount() > 0)
        Source->DeleteRecord(0);
    Value(Day(2024, 3, 7), u"WAS:NO3"_s, u"3.25"_s);
    records = Evaluate();
    ASSERT_EQ(records.size(), 1u);
    // One value spans no time, so the weighted average falls back to the value itself, like the
    // mean, the median, the sum and both extremes.
    for (const int offset : {4, 5, 6, 12, 15, 23})
        EXPECT_EQ(records[0][offset], u"3.25"_s) << offset;
    EXPECT_EQ(records[0][3], u"1"_s);
    // With one value n - 1 is 0, so deviation and variance have no result and show this text
    // instead of a number.
    EXPECT_EQ(records[0][13], u"(>lim)"_s);
    EXPECT_EQ(records[0][14], u"(>lim)"_s);
}

TEST_F(ReportStatResultsTest, AParameterWithoutValuesByTheDisplayOption)
{
    Param(u"WAS:NO3"_s);
    // The source is not empty, but its only record holds a PH value, so NO3 finds nothing.
    Value(Day(2024, 1, 1), u"WAS:PH"_s, u"7"_s);
    const struct {
        TNoDataDisplayType Display;
        std::vector<TResult> Expected;
    } cases[] = {
        {repStat_ShowEmpty, {{{0, u"Nitrate"_s}, {1, u"NO3"_s}, {2, u"mg/l"_s}}}},
        {repStat_ShowZero,
         {{{0, u"Nitrate"_s}, {1, u"NO3"_s}, {2, u"mg/l"_s}, {3, u"0"_s}, {9, u"0"_s}, {10, u"0"_s}, {11, u"0"_s}}}},
        {repStat_DontShow, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Display));
        Stat->BlankDataOption()->SetShowZeroCounter(c.Display);
        EXPECT_EQ(Evaluate(), c.Expected);
    }
}

// January and March: with blank periods a February record that shows its period and counts
// nothing; of two values of one date the first read is the first measurement, and the earlier
// of two equal maxima gives the date.
TEST_F(ReportStatResultsTest, MonthlyGroupsWithAndWithoutBlankPeriods)
{
    Param(u"WAS:NO3"_s);
    Stat->SetTimePeriod(repStat_monthly);
    // The two values of 10 January also share the default time, so only the reading order decides
    // which is first: 5, not 3. The 5 of 20 January ties with it for the maximum.
    Value(Day(2023, 1, 10), u"WAS:NO3"_s, u"5"_s);
    Value(Day(2023, 1, 10), u"WAS:NO3"_s, u"3"_s);
    Value(Day(2023, 1, 20), u"WAS:NO3"_s, u"5"_s);
    Value(Day(2023, 3, 5), u"WAS:NO3"_s, u"2"_s);
    std::vector<TResult> records = Evaluate();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0][7], u"2023"_s);
    EXPECT_EQ(records[0][8], u"01"_s);
    EXPECT_EQ(records[0][16], u"5.00"_s);
    EXPECT_EQ(records[0][18], u"5.00"_s);
    EXPECT_EQ(records[0][3], u"3"_s);
    // A date written to a field of the same type gives the expected text, so the test does not
    // spell out a date format.
    TKOwned<TKClass_Table> dates = TK_Kolvex::CreateRoot<TKClass_Table>();
    dates->GetFieldDefs()->AddField(u"D"_s, u"D"_s, 10, 0);
    TKClass_Record* probe = dates->AppendRecord();
    probe->SetValueDate(0, Day(2023, 1, 10));
    EXPECT_EQ(records[0][21], probe->GetValue(0)) << "the earlier maximum";
    EXPECT_EQ(records[0][17], probe->GetValue(0));
    EXPECT_EQ(records[1][8], u"03"_s);

    Stat->BlankDataOption()->SetBlankStatistikData(repStat_InsertBlankData);
    records = Evaluate();
    ASSERT_EQ(records.size(), 3u);
    // Only names, unit and period are present; the counters are missing rather than "0".
    const TResult february = {{0, u"Nitrate"_s}, {1, u"NO3"_s}, {2, u"mg/l"_s}, {7, u"2023"_s}, {8, u"02"_s}};
    EXPECT_EQ(records[1], february) << "the placeholder counts nothing";
    EXPECT_EQ(records[2][8], u"03"_s);

    // Blank periods are still switched on, but all the values lie in 2023, so there is no gap to
    // fill and one record holds all four.
    Stat->SetTimePeriod(repStat_annually);
    records = Evaluate();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][7], u"2023"_s);
    EXPECT_EQ(records[0].count(8), 0u);
    EXPECT_EQ(records[0][22], u"4"_s);
}

// Values of a data type without a date field belong to no month: one period, no dates.
TEST_F(ReportStatResultsTest, UndatedValuesFormOnePeriodWithoutDates)
{
    Param(u"LAB:X"_s);
    Stat->SetTimePeriod(repStat_monthly);
    Value(0, u"LAB:X"_s, u"1"_s);
    Value(0, u"LAB:X"_s, u"3"_s);
    const std::vector<TResult> records = Evaluate();
    ASSERT_EQ(records.size(), 1u);
    // A copy, because reading a map with [] needs a non-const one.
    TResult r = records[0];
    EXPECT_EQ(r[3], u"2"_s);
    EXPECT_EQ(r[4], u"2.00"_s);
    // Offsets 7 and 8 are the year and month, the others are date fields: the monthly setting must
    // not invent either for undated values.
    for (const int offset : {7, 8, 17, 19, 20, 21})
        EXPECT_EQ(r.count(offset), 0u) << offset;
}

TEST_F(ReportStatResultsTest, TheMacroTreeHoldsTheStatisticFieldsByCaption)
{
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    Stat->BuildReportStatParameters(*tree);
    TKClass_KolvexTreeNode* top = tree->RootNode();
    ASSERT_NE(top, nullptr);
    // Captions are looked up by message number, so the expectation follows the message texts in
    // use.
    EXPECT_EQ(top->Text(), GetResMessage(3722) + u"   [CALCPARS]"_s);
    EXPECT_EQ(top->ClassImageIndex(), 133);
    QStringList captions;
    for (TKClass_KolvexTreeNode* node = top->GetFirstChild(); node; node = top->GetNextChild(node)) {
        EXPECT_EQ(node->ClassImageIndex(), 46);
        captions.append(node->Text());
    }
    // As many nodes as the offsets Evaluate reads; it is fatal because first and last below need
    // entries.
    ASSERT_EQ(captions.size(), 24);
    EXPECT_EQ(captions.first(), GetResMessage(3529) + u"   [%MESPARAMFIRSTDATE]"_s) << "\"Date of first ...\"";
    EXPECT_EQ(captions.last(), GetResMessage(3724) + u"   [%MESPARAMYEAR]"_s) << "\"Year\"";
    // The weighted average is the last statistic field, at offset 23, yet stands before the year,
    // offset 7: the nodes are sorted by caption, not by offset.
    EXPECT_EQ(captions[captions.size() - 2], GetResMessage(4849) + u"   [%MESPARAMWEIGHTEDAVERAGE]"_s);
}

// The automatic set: one parameter per field of the program, named after the data type; none
// for the manual source or outside an element.
TEST_F(ReportStatResultsTest, TheAutomaticSetFollowsTheProgram)
{
    TKOwned<TKClass_MeasurementDescription> system = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    TKClass_MeasurementDataType* type = system->GetDataTypes()->AddDataType(u"WAS"_s, u"Water"_s, 0);
    TKClass_FieldDefs* defs = type->GetMeasurementParameterGroups()->AddGroup(u"P01"_s, u"Values"_s, 0)->GetParamDefs();
    defs->AddField(u"NO3"_s, u"N"_s, 8, 2, 1, 0, u"Nitrate"_s);
    defs->AddField(u"PH"_s, u"N"_s, 8, 1, 2, 0, u"pH"_s);
    // The program lists PH before NO3, the reverse of the group, so the names expected below show
    // whose order counts.
    type->GetMesPrograms()->AddProgram(u"Basic"_s, {u"PH"_s, u"NO3"_s});
    // The description is installed globally but owned by this test, so the previous one must be
    // put back before the end. Use EXPECT rather than ASSERT in between, since a fatal failure
    // would leave the test without restoring it.
    TKClass_MeasurementDescription* previous = InstallKolvexSystemMeasurementDescription(system.get());
    auto* element = Make<TKClass_TestElement>();
    auto* stat = Hang<TKClass_ReportStat>(element, 9);
    stat->SetParameterSourceType(pms_Auto);
    stat->SetDatType(u"WAS"_s);
    stat->SetParameterSource(u"Basic"_s);
    stat->CheckAutoParams();
    QStringList names;
    for (qsizetype i = 0; i < stat->Params()->Count(); ++i)
        names.append(stat->Params()->Param(i)->ParameterName());
    EXPECT_EQ(names, (QStringList{u"WAS:PH"_s, u"WAS:NO3"_s}));
    // With the automatic source, Params hands out the automatic set itself, not a copy.
    EXPECT_EQ(stat->Params(), stat->AutoParams()->Params());
    stat->SetParameterSourceType(pms_Manuell);
    // Rebuilding under the manual source empties the set that held two parameters.
    stat->AutoParams()->InitParameterSet();
    EXPECT_EQ(stat->AutoParams()->Params()->Count(), 0);
    // The fixture's own report gets the same settings but hangs on no element, so its set stays
    // empty.
    Stat->SetParameterSourceType(pms_Auto);
    Stat->SetDatType(u"WAS"_s);
    Stat->SetParameterSource(u"Basic"_s);
    Stat->CheckAutoParams();
    EXPECT_EQ(Stat->Params()->Count(), 0) << "outside an element";
    InstallKolvexSystemMeasurementDescription(previous);
}

} // namespace
} // namespace TK_ReportStat_Results_test
