/*
 * Checks what a measurement data type does for record editing: which fields of a record are in
 * use, which columns a grid shows and in what order, and which default values a new record gets.
 * One fixture builds the data type and, on the first request for a record, a table from its
 * complete field list, so column numbers in the table and in the data type agree. The derived
 * fixture adds two fields and a second description that acts as the system configuration. That
 * configuration is process-wide state, so it is swapped in by a test and put back at teardown.
 */
#include "measurements/TK_MeasurementDataType.h"

#include "core/util/DateTimeText.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/measurements/Measurements_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace TK_MeasurementDataTypeEditing_test {
namespace {

using namespace Qt::StringLiterals;

// Field lists compared as vectors (comparing two empty lists trips the sanitizer inside Qt).
std::vector<qint32> V(const QList<qint32>& list)
{
    return {list.begin(), list.end()};
}

// A data type GWS with the groups W1 (DEPTH, LEVEL) and W2 (TEMP, NOTE); LEVEL and TEMP are
// assigned to the laboratory "LABA", NOTE to "LABB, LABA"; TEMP has the default "10".
class DataTypeEditingTest : public MeasurementsFixture {
protected:
    // The order of the AddField calls fixes the column numbers used throughout the tests. Eight
    // system fields take 0 to 7, so DEPTH is 8, LEVEL 9, TEMP 10 and NOTE 11. Inserting a field
    // before NOTE shifts the numbers that the tests write as literals.
    void SetUp() override
    {
        MeasurementsFixture::SetUp();
        Type = TK_Kolvex::CreateRoot<TKClass_MeasurementDataType>();
        Type->SetCode(u"GWS"_s);
        Type->SetName(u"Groundwater"_s);
        TKClass_FieldDefs* w1 = Type->GetMeasurementParameterGroups()->AddGroup(u"W1"_s, u"Levels"_s, 0)->GetParamDefs();
        w1->AddField(u"DEPTH"_s, u"N"_s, 8, 2, 1, 0, u"Depth"_s);
        w1->AddField(u"LEVEL"_s, u"N"_s, 8, 2, 2, 0, u"Level"_s)->SetField_Lab(u"LABA"_s);
        TKClass_FieldDefs* w2 = Type->GetMeasurementParameterGroups()->AddGroup(u"W2"_s, u"Other"_s, 0)->GetParamDefs();
        TKClass_FieldDef* temp = w2->AddField(u"TEMP"_s, u"N"_s, 8, 2, 3, 0, u"Temperature"_s);
        temp->SetField_Lab(u"LABA"_s);
        temp->SetField_Def(u"10"_s);
        w2->AddField(u"NOTE"_s, u"C"_s, 40, 0, 4, 0, u"Note"_s)->SetField_Lab(u"LABB, LABA"_s);
    }
    TKClass_Record* NewRecord()
    {
        // The table takes its columns from the data type once, at the first record. Fields added
        // to Type after that do not reach the table, so a fixture has to finish the data type
        // before a test asks for a record.
        if (!Table) {
            Table = TK_Kolvex::CreateRoot<TKClass_Table>();
            Type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*Table->GetFieldDefs(), dtfltp_CompleteTable);
        }
        return Table->AppendRecord();
    }

    // Members are destroyed in reverse order, so the table goes before the data type its columns
    // were taken from.
    TKOwned<TKClass_MeasurementDataType> Type;
    TKOwned<TKClass_Table> Table;
};

// A field counts as used when the record holds a value for it. DEPTH and TEMP are empty and stay
// out, TEMP in spite of its default "10". INVID in column 0 has a value but is a system field, so
// two fields are left, in parameter order.
TEST_F(DataTypeEditingTest, UsedFieldsAreCopiesCarryingTheRecordsValues)
{
    TKClass_Record* record = NewRecord();
    record->SetValue(0, u"PRJ0010001BRG001"_s);
    record->SetValue(9, u"2.5"_s);    // LEVEL
    record->SetValue(11, u"dry"_s);   // NOTE
    TKOwned<TKClass_FieldDefs> used = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    Type->RECORD_GetUsedFields(*record, *used);
    ASSERT_EQ(used->Count(), 2);
    EXPECT_EQ(used->GetFieldDef(0)->Field_Name(), u"LEVEL");
    EXPECT_EQ(used->GetFieldDef(0)->ValueS, u"2.5");
    EXPECT_EQ(used->GetFieldDef(1)->Field_Name(), u"NOTE");
    EXPECT_EQ(used->GetFieldDef(1)->ValueS, u"dry");
    // Copies: the data type's own definitions keep no value.
    EXPECT_NE(used->GetFieldDef(0), Type->MESPARAM_DATTYPE_FindFieldDef(u"LEVEL"_s));
    EXPECT_TRUE(Type->MESPARAM_DATTYPE_FindFieldDef(u"LEVEL"_s)->ValueS.isEmpty());
}

// The result follows the order of the parameters and not that of the names asked for: NOTE, DEPTH,
// TEMP gives 8, 10, 11. Names and group codes match without regard to case, an empty group code
// means no restriction, and an unknown name is passed over.
TEST_F(DataTypeEditingTest, GridFieldsFollowGroupOrderAndTheChosenGroup)
{
    const struct {
        QStringList Names;
        QString Group;
        QList<qint32> Expected;
    } rows[] = {
        {{u"note"_s, u"DEPTH"_s, u"TEMP"_s}, {}, {8, 10, 11}},
        {{u"note"_s, u"DEPTH"_s, u"TEMP"_s}, u"w2"_s, {10, 11}},
        {{u"DEPTH"_s, u"MISSING"_s}, u"W2"_s, {}},
        {{}, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Names.join(u',').toStdString() + " / " + row.Group.toStdString());
        // The 99 is a leftover that must vanish, which shows that the method replaces the list and
        // does not append to it.
        QList<qint32> fields{99};
        Type->MESPARAM_DATTYPE_BuildGridFields(row.Names, row.Group, fields);
        EXPECT_EQ(V(fields), V(row.Expected));
    }
}

// The identifying columns are 0 for the point, 3 for the name, 4 for the date and 5 for the time.
// They go before the grid's own columns, which keep their order: 9, 8 stays 9, 8 and is not
// sorted.
TEST_F(DataTypeEditingTest, IdentFieldsGoInFrontAsTheOptionsAllow)
{
    // The Opt constants are bit positions, not masks, so they have to be shifted before they go
    // into the option word.
    constexpr quint32 noName = 1u << TKClass_MeasurementDataType::OptWithoutName;
    constexpr quint32 noTime = 1u << TKClass_MeasurementDataType::OptWithoutTime;
    constexpr quint32 noDateTime = 1u << TKClass_MeasurementDataType::OptWithoutDateTime;
    const struct {
        QString Code;
        quint32 Options;
        bool ShowsPoint;
        QList<qint32> Grid;
        QList<qint32> Expected;
    } rows[] = {
        {u"GWS"_s, 0, true, {9, 8}, {0, 3, 4, 5, 9, 8}},
        {u"GWS"_s, 0, false, {9, 8}, {3, 4, 5, 9, 8}},
        {u"GWS"_s, noName, true, {9, 8}, {0, 4, 5, 9, 8}},
        {u"GWS"_s, noTime, false, {9, 8}, {3, 4, 9, 8}},
        {u"GWS"_s, noDateTime, false, {9, 8}, {3, 9, 8}},
        {u"L05"_s, 0, false, {9, 8}, {4, 5, 9, 8}},     // geotechnical: no names
        {u"GWS"_s, 0, true, {9, 4, 0, 8}, {0, 3, 4, 5, 9, 8}},   // held already: moved, once
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Code.toStdString() + " " + std::to_string(row.Options) + (row.ShowsPoint ? " point" : ""));
        Type->SetCode(row.Code);
        Type->SetOptions(row.Options);
        // The method edits the list in place and the rows are const, so it works on a copy.
        QList<qint32> fields = row.Grid;
        Type->EDIT_CheckAddIdentFields(fields, row.ShowsPoint);
        EXPECT_EQ(V(fields), V(row.Expected));
    }
}

// The dictionary entry of the INVID field is the same in both modes; start mode decides whether
// the field is read-only. For a sub data type the old content 42 is dropped, and the list becomes
// name, date and time followed by the four parameters, without the point column 0.
TEST_F(DataTypeEditingTest, InvidAndSubDataTypeFields)
{
    for (const bool startMode : {false, true}) {
        TKOwned<TKClass_FieldDef> invid = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
        TKClass_MeasurementDataType::EDIT_PrepareINVIDField(*invid, startMode);
        EXPECT_EQ(invid->Field_Dic(), u"%IMDIID");
        EXPECT_EQ(invid->IsReadOnly(), startMode);
    }

    QList<qint32> fields{42};
    Type->EDIT_PrepareSubDataTypeFields(fields);
    EXPECT_EQ(V(fields), (std::vector<qint32>{3, 4, 5, 8, 9, 10, 11}));
}

// The system configuration knows GWS with defaults for LEVEL ("3.5"), TEMP ("99") and the date
// SAMPLED ("$%NOW$"), and a data type OTHER with a default for DEPTH.
class RecordDefaultsTest : public DataTypeEditingTest {
protected:
    // The two extra fields join W2 before any record exists, so the table gets them as columns 12
    // and 13. The configuration is built here but not installed; a test does that through Install.
    void SetUp() override
    {
        DataTypeEditingTest::SetUp();
        TKClass_FieldDefs* w2 = Type->GetMeasurementParameterGroups()->Group(1)->GetParamDefs();
        w2->AddField(u"SAMPLED"_s, u"D"_s, 8, 0, 5, 0, u"Sampled"_s);
        w2->AddField(u"LOCKED"_s, u"C"_s, 10, 0, 6, 0, u"Locked"_s)->SetField_Def(u"$%ReadOnlyAfterCreate$"_s);
        Configuration = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        TKClass_MeasurementDataType* gws = Configuration->GetDataTypes()->AddDataType(u"GWS"_s, u"Groundwater"_s, 0);
        TKClass_FieldDefs* defs = gws->GetMeasurementParameterGroups()->AddGroup(u"W1"_s, u"Levels"_s, 0)->GetParamDefs();
        defs->AddField(u"LEVEL"_s, u"N"_s, 8, 2, 1, 0, u"Level"_s)->SetField_Def(u"3.5"_s);
        defs->AddField(u"TEMP"_s, u"N"_s, 8, 2, 2, 0, u"Temperature"_s)->SetField_Def(u"99"_s);
        defs->AddField(u"SAMPLED"_s, u"D"_s, 8, 0, 3, 0, u"Sampled"_s)->SetField_Def(u"$%NOW$"_s);
        TKClass_MeasurementDataType* other = Configuration->GetDataTypes()->AddDataType(u"OTHER"_s, u"Other"_s, 0);
        other->GetMeasurementParameterGroups()->AddGroup(u"O1"_s, u"Other"_s, 0)->GetParamDefs()->AddField(
            u"DEPTH"_s, u"N"_s, 8, 2, 1, 0, u"Depth"_s)->SetField_Def(u"7"_s);
    }
    // The global pointer goes back to the earlier description while Configuration still exists.
    // Members are destroyed after TearDown, so without this step later code would find a pointer
    // to a freed description.
    void TearDown() override
    {
        InstallKolvexSystemMeasurementDescription(FPrevious);
        DataTypeEditingTest::TearDown();
    }
    // Just the first call sees the description from before the test; later calls get back what the
    // test itself installed. Keeping the first answer lets a test install several times in a row
    // and still restore the right one.
    void Install(TKClass_MeasurementDescription* description)
    {
        TKClass_MeasurementDescription* previous = InstallKolvexSystemMeasurementDescription(description);
        if (!FInstalled)
            FPrevious = previous;
        FInstalled = true;
    }
    qint32 Field(const QString& name) const { return Type->FIELDDEFS_DATTYPE_FindFieldIndex(name); }

    TKOwned<TKClass_MeasurementDescription> Configuration;

private:
    TKClass_MeasurementDescription* FPrevious = nullptr;
    bool FInstalled = false;
};

// A value already in the record wins, then the parameter's own default, then the configuration's.
// TEMP becomes "10" although the configuration says "99", while LEVEL has no default of its own
// and takes "3.5". DEPTH stays empty because its default belongs to OTHER. The read-only macro of
// LOCKED is an instruction and leaves no text in the field.
TEST_F(RecordDefaultsTest, OwnDefaultsFirstThenTheConfigurationsWithMacrosRead)
{
    const struct {
        const char* Case;
        bool WithConfiguration;
        QString Code;
        QList<std::pair<QString, QString>> Preset;
        QList<std::pair<QString, QString>> Expected;
    } rows[] = {
        {"own default only", false, u"GWS"_s, {},
         {{u"TEMP"_s, u"10"_s}, {u"LEVEL"_s, QString()}, {u"DEPTH"_s, QString()}, {u"LOCKED"_s, QString()}}},
        {"configuration fills what the parameter lacks", true, u"GWS"_s, {},
         {{u"TEMP"_s, u"10"_s}, {u"LEVEL"_s, u"3.5"_s}, {u"DEPTH"_s, QString()}, {u"LOCKED"_s, QString()}}},
        {"values present stay", true, u"GWS"_s, {{u"LEVEL"_s, u"1.25"_s}, {u"TEMP"_s, u"12.5"_s}},
         {{u"TEMP"_s, u"12.5"_s}, {u"LEVEL"_s, u"1.25"_s}}},
        {"another data type's defaults do not apply", true, u"GWX"_s, {},
         {{u"TEMP"_s, u"10"_s}, {u"LEVEL"_s, QString()}, {u"DEPTH"_s, QString()}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        // The configuration's data type is found by code, so GWX meets no entry there and keeps
        // nothing but its own defaults.
        Type->SetCode(row.Code);
        Install(row.WithConfiguration ? Configuration.get() : nullptr);
        // A fresh record for each row keeps presets and defaults of earlier rows out, even though
        // the table is shared.
        TKClass_Record* record = NewRecord();
        for (const auto& [name, value] : row.Preset)
            record->SetValue(Field(name), value);
        Type->EDIT_SetRecordDefaults(*record);
        for (const auto& [name, value] : row.Expected)
            EXPECT_EQ(record->GetValue(Field(name)), value) << name.toStdString();
        // The system fields get nothing.
        for (qint32 i = 0; i < Type->MESPARAM_DATATYPE_ParameterStart(); ++i)
            EXPECT_TRUE(record->GetValueEmpty(i)) << i;
    }
}

TEST_F(RecordDefaultsTest, ADateDefaultOfNowGivesToday)
{
    Install(Configuration.get());
    TKClass_Record* record = NewRecord();
    // The clock is read before the defaults are set, so the date cannot lie before this day. The
    // upper bound leaves room for midnight passing in between: with 100.99 read here, a default of
    // 101 is still below 100 + 2.
    const double before = CurrentDateTimeValue();
    Type->EDIT_SetRecordDefaults(*record);
    const double date = record->GetValueDate(Field(u"SAMPLED"_s));
    EXPECT_GE(date, std::floor(before));
    EXPECT_LT(date, std::floor(before) + 2.0);
}

} // namespace
} // namespace TK_MeasurementDataTypeEditing_test
