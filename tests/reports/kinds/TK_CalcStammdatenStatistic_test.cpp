// Statistics over object data: two object tables built here (layers with a soil text and a
// thickness, the fields in different order), one object or all of them merged.
#include "reports/kinds/TK_CalcStammdatenStatistic.h"

#include "reports/kinds/TK_ReportStat.h"
#include "reports/kinds/TK_ReportStatParam.h"
#include "reports/kinds/TK_ReportStatParams.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/reports/kinds/ReportsKinds_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_CalcStammdatenStatistic_test {
namespace {

class CalcStammdatenStatisticTest : public ReportsKindsFixture {
protected:
    void SetUp() override
    {
        ReportsKindsFixture::SetUp();
        Stat = Make<TKClass_ReportStat>();
        Stat->SetParameterSourceType(pms_Manuell);
        Stat->ManuellParams()->AddParam()->SetParameterName(u"THICK"_s);
    }
    // A layer table with SOIL and THICK in that order, or the other way round.
    static TKOwned<TKClass_Table> Layers(bool SoilFirst, const QList<std::pair<QString, QString>>& Rows)
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_FieldDefs* fields = table->GetFieldDefs();
        if (SoilFirst)
            fields->AddField(u"SOIL"_s, u"C"_s, 20, 0, 1, 0, u"Soil"_s);
        fields->AddField(u"THICK"_s, u"N"_s, 10, 2, 2, 0, u"Thickness"_s)->SetField_Unit(u"m"_s);
        if (!SoilFirst)
            fields->AddField(u"SOIL"_s, u"C"_s, 20, 0, 1, 0, u"Soil"_s);
        for (const auto& [soil, thick] : Rows) {
            TKClass_Record* record = table->AppendRecord();
            record->SetValue(fields->FindFieldIndex(u"SOIL"_s), soil);
            record->SetValue(fields->FindFieldIndex(u"THICK"_s), thick);
        }
        return table;
    }
    // The result's records: the soil and the statistic fields named.
    static QStringList Texts(const TKClass_Table& Result, const QStringList& Fields)
    {
        QStringList rows;
        for (qsizetype r = 0; r < Result.GetRecordCount(); ++r) {
            QStringList texts;
            for (const QString& field : Fields)
                texts << Result.GetRecord(r)->GetValue(Result.GetFieldDefs()->FindFieldIndex(field));
            rows << texts.join(u'|');
        }
        return rows;
    }

    TKClass_ReportStat* Stat = nullptr;
};

const QStringList kFields{u"SOIL"_s, u"%MESPARAMSHORT"_s, u"%MESPARAMUNIT"_s, u"%MESPARAMCOUNT"_s,
                          u"%MESPARAMMID"_s, u"%MESPARAMMIN"_s, u"%MESPARAMCOUNTALL"_s};

// One object: the source's fields first (negatives allowed), then the statistic fields; the
// first record's data copied into the result record; numbers with the field's decimals.
TEST_F(CalcStammdatenStatisticTest, OneObjectKeepsItsMasterData)
{
    TKOwned<TKClass_Table> source = Layers(true, {{u"Sand"_s, u"1.5"_s}, {u"Clay"_s, u"2.5"_s}, {u"Silt"_s, u""_s}});
    source->GetFieldDefs()->SetIsNegativeAllowed();
    TKClass_Record* negative = source->AppendRecord();
    negative->SetValue(1, u"-1"_s);
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    CalcStammdatenStatistic(*Stat, {source.get()}, *result, false);
    const TKClass_FieldDefs* fields = result->GetFieldDefs();
    ASSERT_EQ(fields->Count(), 2 + 24);
    EXPECT_EQ(fields->GetFieldDef(0)->Field_Name(), u"SOIL"_s);
    EXPECT_EQ(fields->GetFieldDef(2)->Field_Name(), u"%MESPARAMLONG"_s) << "the statistic fields follow";
    EXPECT_TRUE(fields->GetFieldDef(1)->MesParamNegativeAllowed());
    EXPECT_EQ(Texts(*result, kFields), QStringList{u"Sand|THICK|m|3|1.00|-1.00|3"_s})
        << "the empty value is not counted, the negative one is a value";
}

// All objects merged: the values of both tables (their fields in other order) in one record
// without master data; an object without records adds nothing.
TEST_F(CalcStammdatenStatisticTest, MergedObjectsGiveOneRecordWithoutMasterData)
{
    TKOwned<TKClass_Table> first = Layers(true, {{u"Sand"_s, u"1"_s}, {u"Clay"_s, u"2"_s}});
    TKOwned<TKClass_Table> empty = Layers(false, {});
    TKOwned<TKClass_Table> second = Layers(false, {{u"Gravel"_s, u"6"_s}});
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    CalcStammdatenStatistic(*Stat, {first.get(), empty.get(), second.get()}, *result, true);
    EXPECT_EQ(Texts(*result, kFields), QStringList{u"|THICK|m|3|3.00|1.00|3"_s});

    // Per object the same operation counts only the object's own values.
    result = TK_Kolvex::CreateRoot<TKClass_Table>();
    CalcStammdatenStatistic(*Stat, {second.get()}, *result, false);
    EXPECT_EQ(Texts(*result, kFields), QStringList{u"Gravel|THICK|m|1|6.00|6.00|1"_s});
}

// No source or a parameter whose field no source has: no values, under the defaults one
// record with only the name fields or none at all.
TEST_F(CalcStammdatenStatisticTest, WithoutValues)
{
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKOwned<TKClass_Table> empty = Layers(true, {});
    CalcStammdatenStatistic(*Stat, {empty.get()}, *result, false);
    EXPECT_EQ(Texts(*result, kFields), QStringList{u"|THICK|m|||"_s + u"|"_s});
    result = TK_Kolvex::CreateRoot<TKClass_Table>();
    CalcStammdatenStatistic(*Stat, {}, *result, true);
    EXPECT_EQ(result->GetRecordCount(), 0) << "no field for the parameter";
    EXPECT_EQ(result->GetFieldDefs()->Count(), 24);
}

} // namespace
} // namespace TK_CalcStammdatenStatistic_test
