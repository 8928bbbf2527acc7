// The list comparison of a summary table of the data type WAS (NO3 in mg/l with 2 decimals, PH,
// ZZ without a field definition) against the list "Drinking" of group "Limits": exceeding by
// the sensitivity, the view options, a zero value, a zero limit, the unit of the list, and the
// result macro fields worked out by hand.
#include "reports/kinds/TK_CalcLV.h"

#include "measurements/TK_CompList.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesUnits.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_ListComparisonBase.h"
#include "reports/kinds/TK_ListComparisonManualParams.h"
#include "reports/kinds/TK_ListComparisonParam.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/reports/kinds/ReportsKinds_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TK_CalcLV_test {
namespace {

// Sets up one measurement model, unit table and source table per test. Tests change them through
// the raw pointers, add parameters and samples with Param and Sample, then compare the text lines
// from Run.
class CalcLVTest : public ReportsKindsFixture {
public:
    void SetUp() override
    {
        ReportsKindsFixture::SetUp();
        System = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        TKClass_MeasurementDataType* type = System->GetDataTypes()->AddDataType(u"WAS"_s, u"Water"_s, 0);
        TKClass_FieldDefs* defs = type->GetMeasurementParameterGroups()->AddGroup(u"P01"_s, u"Values"_s, 0)->GetParamDefs();
        TKClass_FieldDef* no3 = defs->AddField(u"NO3"_s, u"N"_s, 8, 2, 1, 0, u"Nitrate"_s);
        no3->SetField_Unit(u"mg/l"_s);
        defs->AddField(u"PH"_s, u"N"_s, 8, 1, 2, 0, u"pH value"_s);
        // Entries and the NO3 entry added next belong to the tree under System, so they are usable
        // only while System lives.
        Entries = type->GetCompareLists()->AddGroup(u"Limits"_s)->GetLists()->AddList(u"Drinking"_s)->GetFields();
        // The limit is 10 in the parameter's own unit, mg/l. The entry has its own field: a case
        // below changes the entry's unit while the original unit in the result stays mg/l.
        NO3 = Entries->AddField(*no3, 10);
        // Installing replaces a global pointer and returns the former one, which TearDown needs to
        // put back.
        PreviousSystem = InstallKolvexSystemMeasurementDescription(System.get());
        Units = TK_Kolvex::CreateRoot<TKClass_MesUnits>();
        Units->InitStandardUnits();
        PreviousUnits = InstallKolvexMesUnits(Units.get());
        Settings = Make<TKClass_ListComparison>();
        Settings->Base()->SetDataType(u"WAS"_s);
        Settings->Base()->SetListGroup(u"Limits"_s);
        Settings->Base()->SetListname(u"Drinking"_s);
        // With the manual source the comparison takes its parameters from ManualParams, the list
        // that Param fills.
        Settings->Base()->SetParameterSourceType(pms_Manuell);
        Source = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_FieldDefs* fields = Source->GetFieldDefs();
        // The column order is fixed: Sample writes by the indexes 0 to 3. The part before the
        // colon is the data type's name.
        fields->AddField(u"WAS:SMPNAME"_s, u"C"_s, 40, 0);
        for (const QString& name : {u"WAS:NO3"_s, u"WAS:PH"_s, u"WAS:ZZ"_s})
            fields->AddField(name, u"N"_s, 10, 4);
    }
    void TearDown() override
    {
        // Both globals must be restored here, because the fixture's own System and Units are
        // destroyed after TearDown and would leave dangling pointers installed.
        InstallKolvexMesUnits(PreviousUnits);
        InstallKolvexSystemMeasurementDescription(PreviousSystem);
        ReportsKindsFixture::TearDown();
    }
    // Adds to the manual parameters without replacing earlier ones. The default sensitivity of 100
    // percent puts the threshold at the limit itself, and the returned parameter can still be
    // changed between runs.
    TKClass_ListComparisonParam* Param(const QString& Name, quint8 Sensitivity = 100,
                                       TLCmP_ViewOptListParam List = lcmpAll,
                                       TLCmp_ViewOptNILParam NIL = lcmpDisplayNILParam)
    {
        TKClass_ListComparisonParam* param = Settings->ManualParams()->AddParam();
        param->SetParameterName(Name);
        param->SetSensitivity(Sensitivity);
        param->SetViewOptListParam(List);
        param->SetViewOptNILParam(NIL);
        return param;
    }
    void Sample(const QString& Name, const QString& NO3, const QString& PH = QString(), const QString& ZZ = QString())
    {
        TKClass_Record* record = Source->AppendRecord();
        record->SetValue(0, Name);
        record->SetValue(1, NO3);
        record->SetValue(2, PH);
        record->SetValue(3, ZZ);
    }
    // Every result line: the sample name and the 11 result fields, joined by "|".
    QStringList Run()
    {
        // A new result table for each call keeps a second Run in the same test from seeing lines
        // of the first.
        TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
        CalcLVTable(*Settings, *Source, System.get(), *result);
        QStringList lines;
        const TKClass_FieldDefs* fields = result->GetFieldDefs();
        // The 11 result fields lie side by side from this one on, so the others are reached by
        // offset. The loop's check on first keeps a missing field from being used as an index.
        const qint32 first = fields->FindFieldIndex(u"%MESPARAMLONG"_s);
        for (qsizetype r = 0; r < result->GetRecordCount(); ++r) {
            QStringList cells{result->GetRecord(r)->GetValue(fields->FindFieldIndex(u"WAS:SMPNAME"_s))};
            for (qint32 f = 0; first >= 0 && f < 11; ++f)
                cells.append(result->GetRecord(r)->GetValue(first + f));
            lines.append(cells.join(u'|'));
        }
        return lines;
    }

    TKOwned<TKClass_MeasurementDescription> System;
    TKOwned<TKClass_MesUnits> Units;
    TKClass_CompListFields* Entries = nullptr;
    TKClass_CompListField* NO3 = nullptr;
    TKClass_ListComparison* Settings = nullptr;
    TKOwned<TKClass_Table> Source;

private:
    TKClass_MeasurementDescription* PreviousSystem = nullptr;
    TKClass_MesUnits* PreviousUnits = nullptr;
};

// Offsets: long, short, list unit, list value, value, percent, factor, sensitivity value,
// sensitivity, original value, original unit.
TEST_F(CalcLVTest, ValuesAboveTheSensitivityShareOfTheLimitExceed)
{
    // 80 percent of the limit 10 gives the threshold 8.00. Sample A equals it and does not exceed;
    // B with 8.01 does, at 80.10 percent of the limit.
    TKClass_ListComparisonParam* no3 = Param(u"WAS:NO3"_s, 80);
    Sample(u"A"_s, u"8"_s);
    Sample(u"B"_s, u"8.01"_s);
    const QStringList all = {u"A|Nitrate|NO3|mg/l|10.00|8.00|80.00|0.80|8.00|80|8.00|mg/l"_s,
                             u"B|Nitrate|NO3|mg/l|10.00|8.01|80.10|0.80|8.00|80|8.01|mg/l"_s};
    EXPECT_EQ(Run(), all);
    // The calculation also writes the limit and its unit back into the parameter; the test never
    // sets them itself.
    EXPECT_DOUBLE_EQ(no3->ListValue, 10);
    EXPECT_EQ(no3->ListValueUnit, u"mg/l"_s);
    no3->SetViewOptListParam(lcmpExceeding_only);
    EXPECT_EQ(Run(), QStringList{all[1]});
}

TEST_F(CalcLVTest, CasesOfValuesLimitsUnitsAndViewOptions)
{
    const struct {
        const char* Name;
        std::function<void(CalcLVTest&)> Prepare;
        QStringList Lines;
    } cases[] = {
        {"a zero value keeps its text and gives no ratio",
         [](CalcLVTest& t) {
             // The text 0,000 comes back unchanged instead of as 0.00, while percent and factor
             // stay empty.
             t.Param(u"WAS:NO3"_s);
             t.Sample(u"Z"_s, u"0,000"_s);
         },
         {u"Z|Nitrate|NO3|mg/l|10.00|0,000|||10.00|100|0,000|mg/l"_s}},
        {"a zero limit gives no ratio but its sensitivity value",
         [](CalcLVTest& t) {
             // Percent and factor would divide by zero, so they stay empty; the sensitivity value
             // is still 80 percent of 0, hence 0.00.
             t.NO3->SetValue(0);
             t.Param(u"WAS:NO3"_s, 80);
             t.Sample(u"L"_s, u"3"_s);
         },
         {u"L|Nitrate|NO3|mg/l|0.00|3.00|||0.00|80|3.00|mg/l"_s}},
        {"the value in the list's unit",
         [](CalcLVTest& t) {
             // The value is converted to the list's unit before comparing: 0.5 mg/l becomes 500,
             // which against 50 is 1000 percent or factor 10. The original value and unit stay
             // beside it.
             t.NO3->GetField()->SetField_Unit(u"\u00B5g/l"_s);
             t.NO3->SetValue(50);
             t.Param(u"WAS:NO3"_s);
             t.Sample(u"U"_s, u"0.5"_s);
         },
         {u"U|Nitrate|NO3|\u00B5g/l|50.00|500.00|1000.00|10.00|50.00|100|0.50|mg/l"_s}},
        {"a parameter the list lacks: shown without list fields",
         [](CalcLVTest& t) {
             // PH is defined with one decimal, so 7.25 shows as 7.3, and without a unit, so the
             // last cell is empty.
             t.Param(u"WAS:PH"_s);
             t.Sample(u"P"_s, QString(), u"7.25"_s);
         },
         {u"P|pH value|PH|||7.3|||||7.3|"_s}},
        {"a parameter the list lacks: hidden",
         [](CalcLVTest& t) {
             t.Param(u"WAS:PH"_s, 100, lcmpAll, lcmpNoDisplayNILParam);
             t.Sample(u"P"_s, QString(), u"7.25"_s);
         },
         {}},
        {"no field definition: the name and 4 decimals",
         [](CalcLVTest& t) {
             // The 4 decimals come from the source column, and the full column name stands in for
             // both the long and the short name.
             t.Param(u"WAS:ZZ"_s);
             t.Sample(u"N"_s, QString(), QString(), u"1.5"_s);
         },
         {u"N|WAS:ZZ|WAS:ZZ|||1.5000|||||1.5000|"_s}},
        {"an empty value or a missing column gives no line",
         [](CalcLVTest& t) {
             t.Param(u"WAS:NO3"_s);
             t.Param(u"WAS:MISSING"_s);
             t.Sample(u"E"_s, QString());
         },
         {}},
        {"another list: every parameter out of the list",
         [](CalcLVTest& t) {
             // The data type still supplies name, unit and decimals, so only the list fields are
             // empty.
             t.Settings->Base()->SetListname(u"Other"_s);
             t.Param(u"WAS:NO3"_s);
             t.Sample(u"O"_s, u"2"_s);
         },
         {u"O|Nitrate|NO3|||2.00|||||2.00|mg/l"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // All cases share one fixture, so parameters, list name, records, limit and unit are reset
        // before each; otherwise a case would inherit the changes of the one before.
        Settings->ManualParams()->FreeAll();
        Settings->Base()->SetListname(u"Drinking"_s);
        while (Source->GetRecordCount() > 0)
            Source->DeleteRecord(0);
        NO3->SetValue(10);
        NO3->GetField()->SetField_Unit(u"mg/l"_s);
        c.Prepare(*this);
        EXPECT_EQ(Run(), c.Lines);
    }
}

TEST_F(CalcLVTest, NothingWithoutListOrParameters)
{
    Sample(u"A"_s, u"5"_s);
    EXPECT_TRUE(Run().isEmpty()) << "no parameters";
    Param(u"WAS:NO3"_s);
    // Run would show only that no lines came out, so the calculation is called directly to check
    // that not even field definitions are created.
    Settings->Base()->SetListGroup(QString());
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    CalcLVTable(*Settings, *Source, System.get(), *result);
    EXPECT_EQ(result->GetFieldDefs()->Count(), 0) << "no group: nothing at all";
    // With the group valid again and the parameter still present, the missing records alone
    // account for the empty result.
    Settings->Base()->SetListGroup(u"Limits"_s);
    Source->DeleteRecord(0);
    CalcLVTable(*Settings, *Source, System.get(), *result);
    EXPECT_EQ(result->GetFieldDefs()->Count(), 0) << "no records: nothing at all";
}

} // namespace
} // namespace TK_CalcLV_test
