/*
 * Checks how a comparison list judges measured values, both for a whole record and for a single
 * value. The fixture installs a unit table, builds one record and one list whose units partly
 * differ, and leaves an empty result table for the group to fill. The first test reads that result
 * back column by column, the second asks only for a yes or no on one value. Expected numbers
 * therefore depend on the record values, the limits and the units set up together in the fixture.
 */
#include "measurements/TK_CompList.h"

#include "measurements/TK_MesUnits.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/measurements/Measurements_fixture.h"

#include <gtest/gtest.h>

namespace TK_CompListCompare_test {
namespace {

using namespace Qt::StringLiterals;

// A record with nitrate in mg/l, lead in µg/l, arsenic in µg/l without list entry and an empty
// zinc; the list "Limits" of the group holds nitrate 50 mg/l, lead 0.01 mg/l, zinc 1 mg/l and
// a zero limit for boron.
class CompListCompareTest : public MeasurementsFixture {
protected:
    void SetUp() override
    {
        MeasurementsFixture::SetUp();
        Units = TK_Kolvex::CreateRoot<TKClass_MesUnits>();
        Units->InitStandardUnits();
        // The installed table is handed over as a plain pointer, so Units has to outlive its
        // installation; the returned pointer is kept for TearDown.
        Previous = InstallKolvexMesUnits(Units.get());
        Table = TK_Kolvex::CreateRoot<TKClass_Table>();
        TKClass_FieldDefs* fields = Table->GetFieldDefs();
        // INVID takes index 0, which puts NO3 at 1, PB at 2, AS at 3, ZN at 4 and B at 5. The
        // tests use these positions to fetch fields and expect them again as record IDs in the
        // result.
        fields->AddField(u"INVID"_s, u"C"_s, 20, 0);
        fields->AddField(u"NO3"_s, u"N"_s, 8, 2, u"Nitrate"_s)->SetField_Unit(u"mg/l"_s);
        fields->AddField(u"PB"_s, u"N"_s, 8, 2, u"Lead"_s)->SetField_Unit(u"\u00B5g/l"_s);
        fields->AddField(u"AS"_s, u"N"_s, 8, 2, u"Arsenic"_s)->SetField_Unit(u"\u00B5g/l"_s);
        fields->AddField(u"ZN"_s, u"N"_s, 8, 2, u"Zinc"_s)->SetField_Unit(u"mg/l"_s);
        fields->AddField(u"B"_s, u"N"_s, 8, 2, u"Boron"_s)->SetField_Unit(u"mg/l"_s);
        Record = Table->AppendRecord();
        Record->SetValue(0, u"AB12340007"_s);
        Record->SetValue(1, u"25"_s);
        // Written with a decimal comma, while boron below uses a point; the expected results need
        // both to be read as numbers.
        Record->SetValue(2, u"15,5"_s);
        Record->SetValue(3, u"3"_s);
        // Index 4 is skipped on purpose of the setup, which leaves zinc without a value although
        // the list has a limit for it.
        Record->SetValue(5, u"0.2"_s);
        Groups = TK_Kolvex::CreateRoot<TKClass_CompListGroups>();
        Group = Groups->AddGroup(u"Drinking water"_s);
        List = Group->GetLists()->AddList(u"Limits"_s);
        addEntry(u"NO3"_s, u"mg/l"_s, 50);
        addEntry(u"PB"_s, u"mg/l"_s, 0.01);
        addEntry(u"ZN"_s, u"mg/l"_s, 1);
        addEntry(u"B"_s, u"mg/l"_s, 0);
        Result = TK_Kolvex::CreateRoot<TKClass_Table>();
    }
    void TearDown() override
    {
        // The former unit table is put back before Units is released, otherwise the installed
        // pointer would dangle.
        InstallKolvexMesUnits(Previous);
        Result.reset();
        Groups.reset();
        Table.reset();
        Units.reset();
        MeasurementsFixture::TearDown();
    }
    // Needs List to be set. The definitions built here die on return, yet the last test still
    // reads a unit through the entry, so the entry has to hold its own copy of the field.
    void addEntry(const QString& name, const QString& unit, double value)
    {
        TKOwned<TKClass_FieldDefs> defs = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
        defs->AddField(name, u"N"_s, 8, 2)->SetField_Unit(unit);
        List->GetFields()->AddField(*defs->GetFieldDef(0), value);
    }

    TKOwned<TKClass_MesUnits> Units;
    TKClass_MesUnits* Previous = nullptr;
    TKOwned<TKClass_Table> Table;
    // Points into Table, as Group and List point into Groups; none of them may be used once
    // TearDown has reset the owners.
    TKClass_Record* Record = nullptr;
    TKOwned<TKClass_CompListGroups> Groups;
    TKClass_CompListGroup* Group = nullptr;
    TKClass_CompList* List = nullptr;
    TKOwned<TKClass_Table> Result;
};

TEST_F(CompListCompareTest, OneResultRecordPerComparedParameter)
{
    // A stale result goes.
    Result->GetFieldDefs()->AddField(u"OLD"_s, u"C"_s, 10, 0);
    Result->AppendRecord()->SetValue(0, u"stale"_s);

    // A null name list means no restriction by field. The counts that follow also show that the
    // old column and the old record were both replaced.
    Group->LISTCOMPARE_CalculateRecord(*List, *Record, *Table->GetFieldDefs(), nullptr, *Result);
    ASSERT_EQ(Result->GetFieldDefs()->Count(), 7);
    ASSERT_EQ(Result->GetRecordCount(), 3);   // no entry for AS, no value for ZN
    // Lead shows the whole path: 15.5 µg/l becomes 0.0155 mg/l, divided by the limit 0.01 gives
    // the factor 1.55, or 155 percent. A factor of -1 is only a marker here for columns that must
    // stay empty.
    const struct {
        qint32 Id;
        const char* Short;
        const char* Long;
        double ListValue;
        double Converted;
        double Factor;
        double Percent;
    } expected[] = {
        {1, "NO3", "Nitrate", 50, 25, 0.5, 50},
        {2, "PB", "Lead", 0.01, 0.0155, 1.55, 155},
        {5, "B", "Boron", 0, 0.2, -1, -1},   // a zero limit gives no factor
    };
    for (qsizetype i = 0; i < Result->GetRecordCount(); ++i) {
        const TKClass_Record* line = Result->GetRecord(i);
        SCOPED_TRACE(expected[i].Short);
        // The ID is the field's index in the compared table, not a running number: boron is the
        // third line but has ID 5.
        EXPECT_EQ(line->RecordID, expected[i].Id);
        EXPECT_EQ(line->GetValue(0), QString::fromLatin1(expected[i].Short));
        EXPECT_EQ(line->GetValue(1), QString::fromLatin1(expected[i].Long));
        EXPECT_DOUBLE_EQ(line->GetValueReal(2), expected[i].ListValue);
        // The unit is the one of the list entry, so lead reports mg/l although it was measured in
        // µg/l.
        EXPECT_EQ(line->GetValue(3), u"mg/l"_s);
        EXPECT_NEAR(line->GetValueReal(4), expected[i].Converted, 1e-12);
        if (expected[i].Factor < 0) {
            EXPECT_TRUE(line->GetValueEmpty(5));
            EXPECT_TRUE(line->GetValueEmpty(6));
        } else {
            EXPECT_NEAR(line->GetValueReal(5), expected[i].Factor, 1e-12);
            EXPECT_NEAR(line->GetValueReal(6), expected[i].Percent, 1e-9);
        }
    }

    // Only the named fields.
    const QStringList names{u"pb"_s, u"AS"_s};
    // The lower-case pb still finds PB, and AS adds no line because the list has no entry for it.
    // One record remains, so the three from the first call are gone.
    Group->LISTCOMPARE_CalculateRecord(*List, *Record, *Table->GetFieldDefs(), &names, *Result);
    ASSERT_EQ(Result->GetRecordCount(), 1);
    EXPECT_EQ(Result->GetRecord(0)->RecordID, 2);
}

TEST_F(CompListCompareTest, OneValueIsOutsideTheListAboveItsConvertedLimit)
{
    const TKClass_FieldDefs& fields = *Table->GetFieldDefs();
    const TKClass_FieldDef& nitrate = *fields.GetFieldDef(1);
    const TKClass_FieldDef& lead = *fields.GetFieldDef(2);
    const TKClass_FieldDef& arsenic = *fields.GetFieldDef(3);
    // A value equal to the limit is still inside: 50 passes and 50,1 does not. Lead is converted
    // first, so 9 µg/l is 0.009 mg/l and stays below 0.01, while 11 µg/l is 0.011 and exceeds it.
    // Empty or non-numeric text never counts as outside.
    const struct {
        const TKClass_FieldDef* Field;
        const char* Value;
        bool Outside;
    } cases[] = {
        {&nitrate, "49.9", false}, {&nitrate, "50", false}, {&nitrate, "50,1", true},
        {&lead, "9", false},       {&lead, "11", true},     // µg/l against 0.01 mg/l
        {&arsenic, "1000", false},                          // no entry in the list
        {&nitrate, "", false},     {&nitrate, "n.a.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field->Field_Name().toStdString() + " " + c.Value);
        EXPECT_EQ(Group->LISTCOMPARE_CalculateField(*List, *c.Field, QString::fromLatin1(c.Value)), c.Outside);
    }
    // The lookup gives null for a parameter without an entry and ignores case for one that has it.
    EXPECT_EQ(List->FIELD_Get(u"as"_s), nullptr);
    ASSERT_NE(List->FIELD_Get(u"pb"_s), nullptr);
    EXPECT_EQ(List->FIELD_Get(u"pb"_s)->GetField()->Field_Unit(), u"mg/l"_s);
}

} // namespace
} // namespace TK_CompListCompare_test
