/*
 * Checks how an object with dynamic units picks the unit to show, converts its length values and
 * words its long names. Each test builds a metric-looking object holding 10 in three tables, sets
 * the register bits and then calls the UNITS methods. The stored bit and the unit asked for
 * together decide whether values are converted, and a conversion makes the object read-only. The
 * register bits, the unit setting in the parameters and the UnitsConverted flag are separate
 * pieces of state, so the tests look at each of them after a call. The bits have to be set before
 * the conversion, which reads them.
 */
#include "projects/TK_KolvexObject.h"

#include "config/TK_KolvexObjectParams.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include "tests/projects/KolvexObject_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_Units_test {
namespace {

constexpr quint32 kStored = 0x4;   // stored in imperial units
constexpr quint32 kShow = 0x8;     // shown in imperial units

// Builds the set of table types a conversion is limited to. In these tests 1 stands for the
// general data and 2 for the layers, while an empty set puts no limit on the types.
TLTO_TabSet tabSet(std::initializer_list<int> types)
{
    TLTO_TabSet set;
    for (const int type : types)
        set.set(size_t(type));
    return set;
}

// A field in metres or feet with two decimals in both systems, whose long name takes the unit.
void addLengthField(TKClass_FieldDefs* fields, const QString& name)
{
    // The long name is the lower-case field name plus the unit placeholder, so GDEPTH gets "gdepth
    // [$%du$]". The number Count() + 1 appends the field at the end.
    TKClass_FieldDef* field =
        fields->AddField(name, u"N"_s, 10, 2, quint16(fields->Count() + 1), 0, name.toLower() + u" [$%du$]"_s);
    // The unit pair and the conversion flag are both set, so that the field takes part in the
    // value conversion and not just in the naming.
    field->SetField_Unit(u"m_ft"_s);
    field->SetUnitConversion(true);
}

// Reaches the field definitions in the object's own copy of its type. A table that already exists
// has a copy of its own, so a field added here afterwards would not show up in it. Neither the
// structures nor the descriptor are checked for null.
TKClass_FieldDefs* structureFields(TKClass_KolvexObject& object, const QString& descriptor)
{
    return object.GetObjectTypeDefinitions()->GetTableStructures()->TableStructureByDescriptor(descriptor)->FieldDefs();
}

class UnitsTest : public KolvexObjectFixture {
protected:
    // A TESTBOR object with the length field GDEPTH in its general data, THICK in its layers and
    // CDEPTH in its class-data table K1GRDYDA, each holding 10.
    static TKOwned<TKClass_KolvexObject> newObject(bool dynamicUnits)
    {
        TKOwned<TKClass_KolvexObject> object = NewTestObject();
        // Set on the object's own type, so one test can hold objects with and without dynamic
        // units.
        object->GetObjectType()->SetOptionBit(TKClass_ObjectType::OptDynamicUnits, dynamicUnits);
        // The fields must be in the structures before TABLES_TableNeeded makes the tables below,
        // otherwise FindFieldIndex would not find THICK or CDEPTH in them.
        addLengthField(structureFields(*object, u"GD_MAIN"_s), u"GDEPTH"_s);
        addLengthField(structureFields(*object, u"LAYERS"_s), u"THICK"_s);
        addLengthField(structureFields(*object, u"K1GRDYDA"_s), u"CDEPTH"_s);
        object->GENDATA_SetFieldContent(u"GDEPTH"_s, u"10"_s, true, false);
        // The general data is filled through its own setter, the two other tables through one
        // appended record each. Later lookups read record 0, so exactly one record per table is
        // expected.
        for (const QString& descriptor : {u"LAYERS"_s, u"K1GRDYDA"_s}) {
            TKClass_Table* table = object->TABLES_TableNeeded(descriptor);
            TKClass_Record* record = table->GetTableData()->AppendRecord(1, false);
            record->SetValue(table->GetFieldDefs()->FindFieldIndex(descriptor == u"LAYERS"_s ? u"THICK"_s
                                                                                              : u"CDEPTH"_s),
                             u"10"_s);
        }
        return object;
    }
    // Reads the value from the table, not from the structure, since conversion works on the
    // records. Needs the table and its first record to exist.
    static QString layerValue(const TKClass_KolvexObject& object)
    {
        const TKClass_Table* table = object.TABLES_FindTable(u"LAYERS"_s);
        return table->GetRecord(0)->GetValue(table->GetFieldDefs()->FindFieldIndex(u"THICK"_s));
    }
    static QString classDataValue(const TKClass_KolvexObject& object)
    {
        const TKClass_Table* table = object.TABLES_FindTable(u"K1GRDYDA"_s);
        return table->GetRecord(0)->GetValue(table->GetFieldDefs()->FindFieldIndex(u"CDEPTH"_s));
    }
    static QString layerLongName(TKClass_KolvexObject& object)
    {
        return structureFields(object, u"LAYERS"_s)->FindFieldDef(u"THICK"_s)->Field_Long();
    }
};

// 10 m are 32.81 ft, 10 ft 3.05 m.
TEST_F(UnitsTest, ConversionAfterLoadingFollowsTheUnitAskedForAndTheRegisterBits)
{
    // One call of UNITS_CheckConversion with its input and everything it should leave behind. Tabs
    // left empty means no limit on the table types. General and Layer are the texts expected
    // afterwards, both starting from "10".
    struct Case {
        const char* Name;
        TUnitType UnitType;
        quint32 Bits;
        bool Dynamic;
        TLTO_TabSet Tabs;
        bool ShowImperial;
        TUnitConversionType Conversion;
        const char* General;
        const char* Layer;
        quint32 BitsAfter;
        const char* LongName;
        // Follows the stored bit alone: an object stored metric and shown imperial still has
        // tkotu_metric here.
        TKolvexObjectTypeUnits Params;
    };
    // With dynamic units, values are converted exactly when the stored unit differs from the one
    // shown. The unit shown is the one asked for, the stored one for tuc_original, or the one
    // given by the show bit for tuc_locreg. For example, kStored with tuc_locreg is stored in feet
    // and shown in metres, so 10 becomes 3.05. Without dynamic units both bits are cleared and the
    // placeholder stays in the long name. The last two cases limit the tables, so one of the two
    // values keeps its 10.
    const std::vector<Case> cases = {
        {"no dynamic units: metric, bits cleared, nothing converted", tuc_imperial, kStored | kShow, false, {}, false,
         uvc_NoConversion, "10", "10", 0, "thick [$%du$]", tkotu_metric},
        {"no dynamic units, stored imperial, as the register says", tuc_locreg, kStored, false, {}, false,
         uvc_NoConversion, "10", "10", 0, "thick [$%du$]", tkotu_metric},
        {"as stored: never converted, names in the stored unit", tuc_original, kStored, true, {}, true,
         uvc_NoConversion, "10", "10", kStored, "thick [ft]", tkotu_imperial},
        {"as stored, shown imperial only: metric names", tuc_original, kShow, true, {}, false, uvc_NoConversion, "10",
         "10", kShow, "thick [m]", tkotu_metric},
        {"metric asked of a metric object", tuc_metric, kShow, true, {}, false, uvc_NoConversion, "10", "10", kShow,
         "thick [m]", tkotu_metric},
        {"metric asked of an imperial object", tuc_metric, kStored | kShow, true, {}, false, ucv_Imperial2Metric,
         "3.05", "3.05", kStored | kShow, "thick [m]", tkotu_imperial},
        {"imperial asked of a metric object", tuc_imperial, 0, true, {}, true, ucv_Metric2Imperial, "32.81", "32.81", 0,
         "thick [ft]", tkotu_metric},
        {"imperial asked of an imperial object", tuc_imperial, kStored, true, {}, true, uvc_NoConversion, "10", "10",
         kStored, "thick [ft]", tkotu_imperial},
        {"register: metric shown metric", tuc_locreg, 0, true, {}, false, uvc_NoConversion, "10", "10", 0, "thick [m]",
         tkotu_metric},
        {"register: imperial shown imperial", tuc_locreg, kStored | kShow, true, {}, true, uvc_NoConversion, "10", "10",
         kStored | kShow, "thick [ft]", tkotu_imperial},
        {"register: imperial shown metric", tuc_locreg, kStored, true, {}, false, ucv_Imperial2Metric, "3.05", "3.05",
         kStored, "thick [m]", tkotu_imperial},
        {"register: metric shown imperial", tuc_locreg, kShow, true, {}, true, ucv_Metric2Imperial, "32.81", "32.81",
         kShow, "thick [ft]", tkotu_metric},
        {"only the layer tables", tuc_imperial, 0, true, tabSet({2}), true, ucv_Metric2Imperial, "10", "32.81", 0,
         "thick [ft]", tkotu_metric},
        {"only the general data", tuc_metric, kStored, true, tabSet({1}), false, ucv_Imperial2Metric, "3.05", "10",
         kStored, "thick [m]", tkotu_imperial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new object for each case, because a conversion changes the values and locks the
        // object, which would spoil the next case.
        TKOwned<TKClass_KolvexObject> object = newObject(c.Dynamic);
        // Has to come before the check, which takes the stored unit and, for tuc_locreg, the shown
        // unit from these bits.
        object->UNITS_AssignLocRegOpt(c.Bits);
        object->UNITS_CheckConversion(c.UnitType, c.Tabs);
        EXPECT_EQ(object->LoadedUnitType, c.UnitType);
        EXPECT_EQ(object->ShowImperialUnit, c.ShowImperial);
        EXPECT_EQ(object->ActConversionType, c.Conversion);
        EXPECT_EQ(object->GENDATA_GetFieldContent(u"GDEPTH"_s), QString::fromLatin1(c.General));
        EXPECT_EQ(layerValue(*object), QString::fromLatin1(c.Layer));
        // Holds for each case, even for those that convert with no limit on the table types,
        // although CDEPTH is a convertible length field like the others.
        EXPECT_EQ(classDataValue(*object), u"10"_s) << "class data keeps its values";
        // The flag and the read-only state are both tied to the conversion type, so the table
        // needs no column of its own for them.
        const bool converted = c.Conversion != uvc_NoConversion;
        EXPECT_EQ(object->UnitsConverted, converted);
        EXPECT_EQ(object->GetObjectReadOnly(), converted);
        EXPECT_EQ(object->LocRegOptions(), c.BitsAfter);
        EXPECT_EQ(layerLongName(*object), QString::fromLatin1(c.LongName));
        EXPECT_EQ(object->GetParams()->GetObjectTypeUnits(), c.Params);
    }
}

// Data-sequence tables loaded later are converted by a second call for their table types only;
// a call that converts nothing leaves the object converted.
TEST_F(UnitsTest, ALaterCallConvertsOnlyItsTablesAndTheObjectStaysConverted)
{
    TKOwned<TKClass_KolvexObject> object = newObject(true);
    object->UNITS_AssignLocRegOpt(kShow);
    // Stored metric and shown imperial, so GDEPTH becomes 32.81 while the layers, not in the set,
    // keep 10 for now.
    object->UNITS_CheckConversion(tuc_locreg, tabSet({1}));
    ASSERT_TRUE(object->UnitsConverted);
    EXPECT_EQ(layerValue(*object), u"10"_s);

    // Only type 2 is in the set this time. If the general data were converted again, 32.81 would
    // turn into about 107.64.
    object->UNITS_CheckConversion(tuc_locreg, tabSet({2}));
    EXPECT_EQ(layerValue(*object), u"32.81"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"GDEPTH"_s), u"32.81"_s) << "converted once";

    // Clearing the show bit makes stored and shown unit agree, so the next call has nothing to
    // convert.
    object->UNITS_SetLocRegOptShowUnit(tuc_metric);
    object->UNITS_CheckConversion(tuc_locreg, tabSet({2}));
    EXPECT_EQ(object->ActConversionType, uvc_NoConversion);
    // The layers are not turned back to metres. Their values no longer match the stored unit,
    // which is why the object has to stay marked as converted and read-only.
    EXPECT_EQ(layerValue(*object), u"32.81"_s);
    EXPECT_TRUE(object->UnitsConverted);
    EXPECT_TRUE(object->GetObjectReadOnly());
}

// Each object has its own copy of its type: preparing the names of one leaves another of the
// same type as it is; its data tables and its design profile get the units too.
TEST_F(UnitsTest, LongNamesChangeOnlyInTheObjectPrepared)
{
    // Both objects are made before any name is prepared, so a type shared between them would show
    // up in the second one.
    TKOwned<TKClass_KolvexObject> first = newObject(true);
    TKOwned<TKClass_KolvexObject> second = newObject(true);
    // The test object gets its design profile by hand here, with a length field of its own to be
    // renamed.
    first->DesignProfile = TK_Kolvex::CreateRoot<TKClass_Table>();
    addLengthField(first->DesignProfile->GetFieldDefs(), u"BE"_s);

    // Looks at the field copy inside the finished table, whereas layerLongName looks at the
    // structure. Both have to be prepared, as changing one does not change the other.
    const auto tableLongName = [](const TKClass_KolvexObject& object) {
        return object.TABLES_FindTable(u"LAYERS"_s)->GetFieldDefs()->FindFieldDef(u"THICK"_s)->Field_Long();
    };
    first->UNITS_PrepareLongNames(tuc_imperial);
    EXPECT_EQ(layerLongName(*first), u"thick [ft]"_s);
    EXPECT_EQ(tableLongName(*first), u"thick [ft]"_s) << "the table made before has its own copy";
    EXPECT_EQ(structureFields(*first, u"GD_MAIN"_s)->FindFieldDef(u"GDEPTH"_s)->Field_Long(), u"gdepth [ft]"_s);
    EXPECT_EQ(first->DesignProfile->GetFieldDefs()->FindFieldDef(u"BE"_s)->Field_Long(), u"be [ft]"_s);
    EXPECT_EQ(layerLongName(*second), u"thick [$%du$]"_s);
    EXPECT_EQ(tableLongName(*second), u"thick [$%du$]"_s);

    // With tuc_locreg the unit of the names comes from the show bit, so kShow alone is enough to
    // get feet.
    second->UNITS_AssignLocRegOpt(kShow);
    second->UNITS_PrepareLongNames(tuc_locreg);
    EXPECT_EQ(layerLongName(*second), u"thick [ft]"_s);
    EXPECT_EQ(layerLongName(*first), u"thick [ft]"_s);
}

TEST_F(UnitsTest, RegisterOptionsAndTheParametersUnitSetting)
{
    TKOwned<TKClass_KolvexObject> object = newObject(true);
    // Bit 0x1 has nothing to do with units. It is set to show that UNITS_SetPrimary changes only
    // the two unit bits: 0x1 becomes 0x1 + 0x4 + 0x8 = 13.
    object->SetLocRegOptions(0x1);
    object->UNITS_SetPrimary(tuc_imperial);
    EXPECT_EQ(object->LocRegOptions(), 0x1u | kStored | kShow);
    EXPECT_TRUE(object->UNITS_LocRegOptImperialUnit());
    EXPECT_TRUE(object->UNITS_ShowLocRegOptImperialUnit());
    EXPECT_EQ(object->GetParams()->GetObjectTypeUnits(), tkotu_imperial);
    // Only tuc_imperial sets the unit bits. The three other values clear both of them and put the
    // parameters back to metric, tuc_original and tuc_locreg included.
    for (const TUnitType unit : {tuc_original, tuc_metric, tuc_locreg}) {
        // Bits and parameters are put back to imperial in each pass, otherwise the second pass
        // would find them already cleared and prove nothing.
        object->SetLocRegOptions(0x1 | kStored | kShow);
        object->GetParams()->SetObjectTypeUnits(tkotu_imperial);
        object->UNITS_SetPrimary(unit);
        EXPECT_EQ(object->LocRegOptions(), 0x1u) << int(unit);
        EXPECT_EQ(object->GetParams()->GetObjectTypeUnits(), tkotu_metric) << int(unit);
    }

    // The show option alone; the parameters and bit 2 stay.
    for (const TUnitType unit : {tuc_original, tuc_metric, tuc_locreg}) {
        // SetLocRegOptions writes the bits without touching the parameters, which are still metric
        // from the loop above. The check after the next call relies on that.
        object->SetLocRegOptions(kStored | kShow);
        object->UNITS_SetLocRegOptShowUnit(unit);
        EXPECT_EQ(object->LocRegOptions(), kStored) << int(unit);
    }
    object->UNITS_SetLocRegOptShowUnit(tuc_imperial);
    EXPECT_EQ(object->LocRegOptions(), kStored | kShow);
    EXPECT_EQ(object->GetParams()->GetObjectTypeUnits(), tkotu_metric);

    // The other direction: this changes the unit in the parameters and leaves the register bits as
    // they were.
    object->UNITS_SetLocOptionsImperialUnit(true);
    EXPECT_EQ(object->GetParams()->GetObjectTypeUnits(), tkotu_imperial);
    EXPECT_EQ(object->LocRegOptions(), kStored | kShow);

    // Taken over from another object: never read-only by inheritance.
    object->UNITS_AssignLocRegOpt(15);
    // Of 15 = 1 + 2 + 4 + 8 only the unit bits 4 and 8 are taken over, and the parameters follow
    // the stored bit.
    EXPECT_EQ(object->LocRegOptions(), 12u);
    EXPECT_EQ(object->GetParams()->GetObjectTypeUnits(), tkotu_imperial);
    EXPECT_FALSE(object->GetObjectReadOnly());
    // 0x3 + 0x8 = 11 leaves 8. The stored bit is missing, so the parameters go back to metric
    // although the object is shown in feet.
    object->UNITS_AssignLocRegOpt(0x3 | kShow);
    EXPECT_EQ(object->LocRegOptions(), kShow);
    EXPECT_EQ(object->GetParams()->GetObjectTypeUnits(), tkotu_metric);
}

} // namespace
} // namespace TK_KolvexObject_Units_test
