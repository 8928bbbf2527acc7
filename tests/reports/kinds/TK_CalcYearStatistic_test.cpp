// The annual statistics: the year table computed from the loaded values of two measuring points
// (one data type, a pH parameter without negatives, coded values, an extreme on two dates) and
// the drawn annual table laid out from such a table.
#include "reports/kinds/TK_CalcYearStatistic.h"

#include "core/util/DateTimeText.h"
#include "graphics/primitives/TK_Font.h"
#include "measurements/TK_MesdataInvidList.h"
#include "queries/object/TK_PreSelection.h"
#include "reports/grid/TK_GraphicCellDesign.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportHeader.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/kinds/TK_GraphicDrawReportTables.h"
#include "reports/kinds/TK_ReportYearStat.h"
#include "reports/kinds/TK_ReportYearStatConfig.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/reports/kinds/ReportsKinds_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_CalcYearStatistic_test {
namespace {

struct TValue {
    QString Point;
    int Year;
    int Month;
    int Day;
    QString PH;
};

// Point P1 and P2; -99 is a coded value (not detectable); 6.0 is P1's minimum on two dates.
const QList<TValue> kValues{
    {u"P1"_s, 2023, 1, 10, u"7.0"_s}, {u"P1"_s, 2023, 1, 20, u"7.4"_s}, {u"P2"_s, 2023, 1, 15, u"7.2"_s},
    {u"P1"_s, 2023, 7, 5, u"8.0"_s},  {u"P1"_s, 2024, 3, 1, u"6.0"_s},  {u"P1"_s, 2024, 3, 15, u"-99"_s},
    {u"P1"_s, 2024, 11, 1, u"6.0"_s}, {u"P2"_s, 2025, 2, 1, u"9.0"_s},  {u"P2"_s, 2025, 2, 2, u""_s},
};

class CalcYearStatisticTest : public ReportsKindsFixture {
protected:
    void SetUp() override
    {
        ReportsKindsFixture::SetUp();
        Data = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        table->GetTableStructure()->Description()->SetTab_Desc(u"K12"_s);
        TKClass_FieldDefs* fields = table->GetFieldDefs();
        fields->AddField(u"INVID"_s, u"C"_s, 40, 0);
        fields->AddField(u"SMPNAME"_s, u"C"_s, 40, 0);
        fields->AddField(u"SMPDATE"_s, u"D"_s, 10, 0);
        fields->AddField(u"PH"_s, u"N"_s, 10, 2, 0, 0, u"pH value"_s);
        for (const TValue& value : kValues) {
            TKClass_Record* record = table->AppendRecord();
            record->SetValue(0, value.Point);
            record->SetValueDate(2, Date(value.Year, value.Month, value.Day));
            record->SetValue(3, value.PH);
        }
        Data->AddDataTable(*table);
        Settings = Make<TKClass_ReportYearStat>();
        Settings->SetFormula(u"$K12:PH$"_s);
    }
    void TearDown() override
    {
        Data.reset();
        ReportsKindsFixture::TearDown();
    }
    static double Date(int Year, int Month, int Day)
    {
        double date = 0;
        TryEncodeDate(Year, Month, Day, date);
        return date;
    }
    // Per record: the label, then the non-empty fields as "index=value", numbers to 3 decimals.
    QStringList Computed(const IKolvexPreSelection* PreSelection = nullptr)
    {
        TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
        CalcYearStatisticTable(*Settings, *Data, {u"P1"_s, u"P2"_s}, PreSelection, *result);
        EXPECT_EQ(result->GetFieldDefs()->Count(), 20);
        QStringList rows;
        for (qsizetype r = 0; r < result->GetRecordCount(); ++r) {
            const TKClass_Record* record = result->GetRecord(r);
            QStringList texts{record->GetValue(0)};
            for (qint32 f = 1; f < 20; ++f) {
                if (record->GetValueEmpty(f))
                    continue;
                const bool date = f == 17 || f == 19;
                texts << u"%1=%2"_s.arg(f).arg(date ? record->GetValue(f)
                                                    : QString::number(record->GetValueReal(f), 'f', 3));
            }
            rows << texts.join(u' ');
        }
        return rows;
    }

    TKOwned<TKClass_MesdataInvidList> Data;
    TKClass_ReportYearStat* Settings = nullptr;
};

// Calendar years: the months' means, the half-years, the year, the extremes with their dates
// ("x" for a minimum on two dates), coded and empty values left out, the total record last.
TEST_F(CalcYearStatisticTest, CalendarYears)
{
    EXPECT_EQ(Computed(), (QStringList{
                              u"2023 1=7.200 7=8.000 13=7.200 14=8.000 15=7.400 16=7.000 17=10.01.2023 "
                              "18=8.000 19=05.07.2023"_s,
                              u"2024 3=6.000 11=6.000 13=6.000 14=6.000 15=6.000 16=6.000 17=x 18=6.000 19=x"_s,
                              u"2025 2=9.000 13=9.000 15=9.000 16=9.000 17=01.02.2025 18=9.000 19=01.02.2025"_s,
                              u"2023–2025 1=7.200 2=9.000 3=6.000 7=8.000 11=6.000 13=7.320 14=7.000 15=7.229 "
                              "16=6.000 17=x 18=9.000 19=01.02.2025"_s,
                          }));
}

// A statistical year from October: January is its fourth month, the two 6.0 fall into two
// years; the labels name the year it begins in, or with YearCaptionJan the year it ends in.
TEST_F(CalcYearStatisticTest, YearsFromOctober)
{
    Settings->SetStartMonth(10);
    const QStringList years{
        u"4=7.200 10=8.000 13=7.200 14=8.000 15=7.400 16=7.000 17=10.01.2023 18=8.000 19=05.07.2023"_s,
        u"6=6.000 13=6.000 15=6.000 16=6.000 17=01.03.2024 18=6.000 19=01.03.2024"_s,
        u"2=6.000 5=9.000 13=7.500 15=7.500 16=6.000 17=01.11.2024 18=9.000 19=01.02.2025"_s,
    };
    QStringList computed = Computed();
    ASSERT_EQ(computed.size(), 4);
    EXPECT_EQ(computed.mid(0, 3), (QStringList{u"2022 "_s + years[0], u"2023 "_s + years[1], u"2024 "_s + years[2]}));
    const QString total = u"2=6.000 4=7.200 5=9.000 6=6.000 10=8.000 13=7.100 14=8.000 15=7.229 16=6.000 17=x "
                          "18=9.000 19=01.02.2025"_s;
    EXPECT_EQ(computed[3], u"2022–2024 "_s + total);
    Settings->SetYearCaptionJan(true);
    computed = Computed();
    ASSERT_EQ(computed.size(), 4);
    EXPECT_EQ(computed.mid(0, 3), (QStringList{u"2023 "_s + years[0], u"2024 "_s + years[1], u"2025 "_s + years[2]}));
    EXPECT_EQ(computed[3], u"2023–2025 "_s + total);
}

// The date window, as its pre-selection, keeps 2024 only (both ends included); no value in it
// gives no record at all; a formula of another data type reads nothing.
TEST_F(CalcYearStatisticTest, DateWindowAndNothingToCompute)
{
    Settings->SetUserRange(true);
    Settings->SetUserRangeStart(Date(2024, 3, 1));
    Settings->SetUserRangeEnd(Date(2024, 11, 1));
    const TKOwned<TKClass_PreSelection> window = Settings->CreatePreSelection();
    const QString year2024 = u"3=6.000 11=6.000 13=6.000 14=6.000 15=6.000 16=6.000 17=x 18=6.000 19=x"_s;
    EXPECT_EQ(Computed(window.get()), (QStringList{u"2024 "_s + year2024, u"2024–2024 "_s + year2024}));
    EXPECT_EQ(Computed(), (QStringList{u"2024 "_s + year2024, u"2024–2024 "_s + year2024}))
        << "the window holds without the pre-selection too";
    Settings->SetUserRangeStart(Date(2026, 1, 1));
    Settings->SetUserRangeEnd(Date(2026, 12, 31));
    EXPECT_TRUE(Computed().isEmpty());
    Settings->SetUserRange(false);
    Settings->SetFormula(u"$K13:PH$"_s);
    EXPECT_TRUE(Computed().isEmpty());
}

// The drawn table of one year record from October: four lines, each 13 month cells wide, the
// heading in the locale's short month names, an empty month left empty, numbers with the
// layout's decimals and ".", a date "3x" as it stands and a date in the short date format.
TEST_F(CalcYearStatisticTest, DrawnAnnualTable)
{
    Settings->SetStartMonth(10);
    TKClass_ReportYearStatConfig* config = Settings->Config();
    config->SetBasicCellWide(100);
    config->SetDecimals(1);
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (qint32 f = 0; f < 20; ++f)
        table->GetFieldDefs()->AddField(u"F%1"_s.arg(f), f == 17 || f == 19 ? u"D"_s : u"C"_s, 20, 0);
    TKClass_Record* record = table->AppendRecord();
    record->SetValue(0, u"2023"_s);
    for (qint32 f = 1; f <= 12; ++f)
        record->SetValue(f, f == 5 ? QString() : QString::number(f + 0.26));
    for (qint32 f : {13, 14, 15, 16, 18})
        record->SetValue(f, QString::number(f * 0.5));
    record->SetValue(17, u"3x"_s);
    record->SetValueDate(19, Date(2023, 2, 15));
    TKOwned<TKClass_GraphicDrawReport> grid = TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>();
    grid->Header()->SetDrawHeader(true);
    const auto lines = [&] {
        QStringList texts;
        for (qsizetype l = 0; l < grid->Lines()->Count(); ++l) {
            const TKClass_KReportCells* cells = grid->Lines()->Line(l)->Cells();
            QStringList line;
            qint32 width = 0;
            for (qsizetype c = 0; c < cells->Count(); ++c) {
                const TKClass_KReportCell* cell = cells->Cell(c);
                line << cell->CellText() + u'/' + QString::number(cell->CellDesign()->CellWide());
                width += cell->CellDesign()->CellWide();
            }
            EXPECT_EQ(width, 1300) << "line " << l;
            texts << line.join(u' ');
        }
        return texts;
    };
    GenerateFromReportYearStat(*grid, *table, *Settings);
    EXPECT_FALSE(grid->Header()->DrawHeader());
    EXPECT_EQ(lines(), (QStringList{
                           u"Year/100 Oct/100 Nov/100 Dec/100 Jan/100 Feb/100 Mar/100 Apr/100 May/100 Jun/100 "
                           "Jul/100 Aug/100 Sep/100"_s,
                           u"2023/100 1.3/100 2.3/100 3.3/100 4.3/100 /100 6.3/100 7.3/100 8.3/100 9.3/100 "
                           "10.3/100 11.3/100 12.3/100"_s,
                           u"/100 1. Half-year/200 2. Half-year/200 Year/200 Min/100 Sample date/200 Max/100 "
                           "Sample date/200"_s,
                           u"/100 6.5/200 7.0/200 7.5/200 8.0/100 3x/200 9.0/100 2/15/23/200"_s,
                       }));
    EXPECT_EQ(grid->Lines()->Line(1)->Cells()->Cell(0)->CellType(), rpct_SimpleLeft);
    EXPECT_EQ(grid->Lines()->Line(2)->Cells()->Cell(1)->CellDesign()->Font()->SpecialHorAlign(), 1);
    EXPECT_EQ(grid->Lines()->Line(3)->Cells()->Cell(4)->CellDesign()->Font()->SpecialHorAlign(), 0);

    // The minimum and maximum pairs change places.
    config->SetSwitchMinMax(true);
    grid = TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>();
    GenerateFromReportYearStat(*grid, *table, *Settings);
    const QStringList switched = lines();
    ASSERT_EQ(switched.size(), 4);
    EXPECT_EQ(switched[2], u"/100 1. Half-year/200 2. Half-year/200 Year/200 Max/100 Sample date/200 Min/100 "
                           "Sample date/200"_s);
    EXPECT_EQ(switched[3], u"/100 6.5/200 7.0/200 7.5/200 9.0/100 2/15/23/200 8.0/100 3x/200"_s);
}

} // namespace
} // namespace TK_CalcYearStatistic_test
