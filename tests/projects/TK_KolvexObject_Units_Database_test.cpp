// Loading an object of a type with dynamic units in the unit system the caller asks for.
#include "projects/TK_DatabaseProject.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_Units_Database_test {
namespace {

// Object 1 of PRJ001, of the type TESTBOR with dynamic units, stored with the register options
// of each test; its one layer is 10 thick (THICK, metres or feet).
class UnitsLoadTest : public DatabaseProjectFixture {
protected:
    // The base classes go first, then those of the object and its class data, all before SetUp
    // builds anything with CreateRoot.
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
        RegisterTestClassDataClasses();
    }

    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // A skip or a failed assertion in the base SetUp only ends that function, so it has to be
        // asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildTestObjectType(*definitions);
        // Without this bit the register options would not count and the object would be loaded
        // unconverted.
        definitions->FindObjectType(u"TESTBOR"_s)->SetOptionBit(TKClass_ObjectType::OptDynamicUnits, true);
        TKClass_FieldDefs* fields =
            definitions->GetTableStructures()->TableStructureByDescriptor(u"LAYERS"_s)->FieldDefs();
        // The number Count() + 1 puts the field behind the existing ones. The placeholder in the
        // long name is what the loading code replaces with m or ft.
        TKClass_FieldDef* thick =
            fields->AddField(u"THICK"_s, u"N"_s, 10, 2, quint16(fields->Count() + 1), 0, u"Thickness [$%du$]"_s);
        thick->SetField_Unit(u"m_ft"_s);
        thick->SetUnitConversion(true);
        // The type, with THICK already in it, has to be registered before its tables are checked,
        // because the inserts below write to the THICK column.
        ASSERT_EQ(Db().LOCTYPE_Register(u"TESTBOR"_s, definitions.get(), false), 1);
        Db().TABLES_CheckObjectTypeLOCTables(u"TESTBOR"_s);
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SHORTNAME, LONGNAME) VALUES ('PRJ001', 1, 1, 'B1', 'Bore 1')"_s
                .arg(T(u"LOC_GD_MAIN"_s)));
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, THICK) VALUES ('PRJ001', 1, 1, 10)"_s.arg(T(u"LOC_LAYERS"_s)));
    }

    // Adds the register row with the test's own option bits and then loads object 1. Call it once
    // per test, as a second call would add another row for the same object. The caller owns the
    // object returned.
    TKOwned<TKClass_KolvexObject> Load(int optParam, TUnitType unitType)
    {
        AddRegisterRow(u"PRJ001"_s, 1, u"TESTBOR"_s, optParam, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"B1"_s, u"Bore 1"_s);
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project().OBJECT_LoadByID(*object, 1, unitType, {}, {}, lim_NoCheck);
        return object;
    }
    // The result of the search is dereferenced unchecked, so the object must have been loaded with
    // its LAYERS table. The reference is valid only as long as the object.
    static const TKClass_Table& Layers(const TKClass_KolvexObject& object)
    {
        return *object.TABLES_FindTable(u"LAYERS"_s);
    }
    // Returns the stored text, so the tests check the rounding as well: a converted value has two
    // decimals, an untouched one is still "10".
    static QString Thickness(const TKClass_KolvexObject& object)
    {
        const TKClass_Table& layers = Layers(object);
        return layers.GetRecord(0)->GetValue(layers.GetFieldDefs()->FindFieldIndex(u"THICK"_s));
    }
    static QString LongName(const TKClass_KolvexObject& object)
    {
        return Layers(object).GetFieldDefs()->FindFieldDef(u"THICK"_s)->Field_Long();
    }
};

TEST_P(UnitsLoadTest, AMetricObjectAskedInFeetIsConvertedAndReadOnly)
{
    // Options 0 mean stored and shown in metres. 10 m / 0.3048 = 32.808, which is rounded to
    // 32.81.
    TKOwned<TKClass_KolvexObject> object = Load(0, tuc_imperial);
    EXPECT_EQ(object->ActConversionType, ucv_Metric2Imperial);
    EXPECT_TRUE(object->ShowImperialUnit);
    EXPECT_EQ(Thickness(*object), u"32.81"_s);
    EXPECT_EQ(LongName(*object), u"Thickness [ft]"_s);
    EXPECT_TRUE(object->GetObjectReadOnly());
    EXPECT_EQ(object->LocRegOptions(), 0u) << "the stored unit stays metric";
}

TEST_P(UnitsLoadTest, AnObjectShownAsItsRegisterSaysStaysEditable)
{
    // With tuc_locreg the register decides. Both unit bits are clear, so stored and shown unit
    // agree and nothing locks the object.
    TKOwned<TKClass_KolvexObject> object = Load(0, tuc_locreg);
    EXPECT_EQ(object->ActConversionType, uvc_NoConversion);
    EXPECT_EQ(Thickness(*object), u"10"_s);
    EXPECT_EQ(LongName(*object), u"Thickness [m]"_s);
    EXPECT_FALSE(object->GetObjectReadOnly());
}

TEST_P(UnitsLoadTest, AnImperialObjectShownMetricByItsRegister)
{
    // 0x4 without 0x8 means stored in feet but shown in metres: 10 ft * 0.3048 = 3.048, rounded to
    // 3.05.
    TKOwned<TKClass_KolvexObject> object = Load(0x4, tuc_locreg);
    EXPECT_EQ(object->ActConversionType, ucv_Imperial2Metric);
    EXPECT_FALSE(object->ShowImperialUnit);
    EXPECT_EQ(Thickness(*object), u"3.05"_s);
    EXPECT_EQ(LongName(*object), u"Thickness [m]"_s);
    EXPECT_TRUE(object->GetObjectReadOnly());
    // The parameters name the unit of the stored data, not the one shown, so they say imperial
    // although the values are now metric.
    EXPECT_EQ(object->GetParams()->GetObjectTypeUnits(), tkotu_imperial);
}

INSTANTIATE_TEST_SUITE_P(Backends, UnitsLoadTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_KolvexObject_Units_Database_test
