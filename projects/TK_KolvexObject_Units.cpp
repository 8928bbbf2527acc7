// Unit systems of an object: the unit bits of its register options, the conversion of its data
// tables after loading and the units in its long field names.
#include "projects/TK_KolvexObject.h"

#include "projects/KolvexObjectClassData.h"

#include "config/TK_KolvexObjectParams.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include <array>

namespace TK_KolvexObject_Units_impl {
namespace {

// Decides whether an object's values are converted between metric and imperial after loading, and
// which units its long field names show. Two bits of the register options carry the state: 0x4 for
// how values are stored, 0x8 for how they are shown. UNITS_CheckConversion runs after a load: it
// records the requested unit type, converts the tables and then sets the names, or falls back to
// metric where the object type has no dynamic units. The rules sit in constant tables that
// imperialOf and conversionOf search. The object parameters hold a further units setting that
// UNITS_SetPrimary and UNITS_AssignLocRegOpt keep in step with the stored bit.
constexpr quint32 kRegisterReadOnlyBits = 0x1 | 0x2;
constexpr quint32 kStoredImperialBit = 0x4;
constexpr quint32 kShowImperialBit = 0x8;

// Where a unit system's "imperial" comes from.
enum class TImperialSource : quint8 { StoredBit, Never, Always, ShowBit };

struct TUnitSourceRow {
    TUnitType UnitType;
    TImperialSource Imperial;
};

// The unit system of the long names, by the unit type asked for.
constexpr std::array<TUnitSourceRow, 4> kLongNameUnits{{
    {tuc_original, TImperialSource::StoredBit},
    {tuc_metric, TImperialSource::Never},
    {tuc_imperial, TImperialSource::Always},
    {tuc_locreg, TImperialSource::ShowBit},
}};

// ShowImperialUnit by the unit type the object was loaded for.
constexpr std::array<TUnitSourceRow, 4> kShowImperialUnit{{
    {tuc_original, TImperialSource::StoredBit},
    {tuc_metric, TImperialSource::Never},
    {tuc_imperial, TImperialSource::Always},
    {tuc_locreg, TImperialSource::ShowBit},
}};

// A condition on bit 2 (stored imperial) or bit 3 (show imperial): any value, clear, set, or
// equal to the other bit.
enum class TBitCondition : quint8 { Any, Clear, Set, SameAsOther };

struct TConversionRow {
    TUnitType LoadedUnitType;
    TBitCondition StoredImperial;
    TBitCondition ShowImperial;
    TUnitConversionType Conversion;
};

// The conversion after loading; the first matching row wins.
constexpr std::array<TConversionRow, 8> kConversions{{
    {tuc_original, TBitCondition::Any, TBitCondition::Any, uvc_NoConversion},
    {tuc_metric, TBitCondition::Clear, TBitCondition::Any, uvc_NoConversion},
    {tuc_metric, TBitCondition::Set, TBitCondition::Any, ucv_Imperial2Metric},
    {tuc_imperial, TBitCondition::Clear, TBitCondition::Any, ucv_Metric2Imperial},
    {tuc_imperial, TBitCondition::Set, TBitCondition::Any, uvc_NoConversion},
    {tuc_locreg, TBitCondition::SameAsOther, TBitCondition::SameAsOther, uvc_NoConversion},
    {tuc_locreg, TBitCondition::Set, TBitCondition::Clear, ucv_Imperial2Metric},
    {tuc_locreg, TBitCondition::Clear, TBitCondition::Set, ucv_Metric2Imperial},
}};

// Finds the row of the unit type and resolves its source against the two bits. A unit type without
// a row counts as metric.
bool imperialOf(const std::array<TUnitSourceRow, 4>& rows, TUnitType unitType, bool storedImperial,
                bool showImperial)
{
    for (const TUnitSourceRow& row : rows) {
        if (row.UnitType != unitType)
            continue;
        switch (row.Imperial) {
        case TImperialSource::StoredBit:
            return storedImperial;
        case TImperialSource::Never:
            return false;
        case TImperialSource::Always:
            return true;
        case TImperialSource::ShowBit:
            return showImperial;
        }
    }
    return false;
}

// The bit under test comes first, its counterpart second. SameAsOther alone reads the second,
// which is why conversionOf swaps the two arguments for the show column.
bool holds(TBitCondition condition, bool bit, bool otherBit)
{
    switch (condition) {
    case TBitCondition::Any:
        return true;
    case TBitCondition::Clear:
        return !bit;
    case TBitCondition::Set:
        return bit;
    case TBitCondition::SameAsOther:
        return bit == otherBit;
    }
    return false;
}

// Example: for tuc_locreg with the stored bit set and the show bit clear, the SameAsOther row
// fails, the Set/Clear row matches and the result is ucv_Imperial2Metric. A unit type without a
// matching row is left unconverted.
TUnitConversionType conversionOf(TUnitType loadedUnitType, bool storedImperial, bool showImperial)
{
    for (const TConversionRow& row : kConversions) {
        if (row.LoadedUnitType == loadedUnitType && holds(row.StoredImperial, storedImperial, showImperial) &&
            holds(row.ShowImperial, showImperial, storedImperial))
            return row.Conversion;
    }
    return uvc_NoConversion;
}

} // namespace
} // namespace TK_KolvexObject_Units_impl

using namespace TK_KolvexObject_Units_impl;

// Sets or clears both bits together, so stored and shown units agree and a tuc_locreg load needs
// no conversion. Any type other than tuc_imperial counts as metric here.
void TKClass_KolvexObject::UNITS_SetPrimary(TUnitType PrimaryUnit)
{
    const quint32 bits = kStoredImperialBit | kShowImperialBit;
    const bool imperial = PrimaryUnit == tuc_imperial;
    SetLocRegOptions(imperial ? (LocRegOptions() | bits) : (LocRegOptions() & ~bits));
    UNITS_SetLocOptionsImperialUnit(imperial);
}

bool TKClass_KolvexObject::UNITS_LocRegOptImperialUnit() const
{
    return (LocRegOptions() & kStoredImperialBit) != 0;
}

bool TKClass_KolvexObject::UNITS_ShowLocRegOptImperialUnit() const
{
    return (LocRegOptions() & kShowImperialBit) != 0;
}

void TKClass_KolvexObject::UNITS_SetLocOptionsImperialUnit(bool SetOn)
{
    GetParams()->SetObjectTypeUnits(SetOn ? tkotu_imperial : tkotu_metric);
}

// Changes the show bit and leaves the stored bit alone. Once the two differ, conversionOf yields a
// real conversion for a tuc_locreg load.
void TKClass_KolvexObject::UNITS_SetLocRegOptShowUnit(TUnitType ShowUnit)
{
    SetLocRegOptions(ShowUnit == tuc_imperial ? (LocRegOptions() | kShowImperialBit)
                                              : (LocRegOptions() & ~kShowImperialBit));
}

// Reduces the requested type to plain metric or imperial first, because tuc_original and
// tuc_locreg depend on this object's bits. The result then goes to the definitions, the data
// tables and the design profile alike.
void TKClass_KolvexObject::UNITS_PrepareLongNames(TUnitType UnitType)
{
    const TUnitType names = imperialOf(kLongNameUnits, UnitType, UNITS_LocRegOptImperialUnit(),
                                       UNITS_ShowLocRegOptImperialUnit())
                                ? tuc_imperial
                                : tuc_metric;
    if (const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions())
        definitions->GetTableStructures()->SetLongNameUnits(names);
    // The data tables carry copies of the structures, made before or after this call.
    const TKClass_Tables* tables = GetDataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        if (TKClass_Table* table = tables->Table(i))
            table->GetFieldDefs()->SetLongNameUnits(names);
    }
    if (DesignProfile)
        DesignProfile->GetFieldDefs()->SetLongNameUnits(names);
}

// Reads LoadedUnitType, so that has to be set beforehand. Display flag and conversion come from
// the same two bits and therefore match.
void TKClass_KolvexObject::UNITS_PrepareConversionType()
{
    const bool storedImperial = UNITS_LocRegOptImperialUnit();
    const bool showImperial = UNITS_ShowLocRegOptImperialUnit();
    ShowImperialUnit = imperialOf(kShowImperialUnit, LoadedUnitType, storedImperial, showImperial);
    ActConversionType = conversionOf(LoadedUnitType, storedImperial, showImperial);
}

// Converts the tables selected by Tabs; an empty set selects all of them. Tables without a
// structure are passed over.
void TKClass_KolvexObject::UNITS_ConversionAfterLoad(const TLTO_TabSet& Tabs)
{
    UNITS_PrepareConversionType();
    if (ActConversionType == uvc_NoConversion)
        return;
    const TKClass_Tables* tables = GetDataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        TKClass_Table* table = tables->Table(i);
        const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
        if (!structure)
            continue;
        const TKClass_TableDescription* description = structure->Description();
        const quint16 type = description->Tab_Type();
        // The size comparison comes first, so a type number beyond the set counts as not selected
        // instead of being tested out of range.
        if (Tabs.any() && (type >= Tabs.size() || !Tabs.test(type)))
            continue;
        // Of the class data only the configurable layer description converts its values.
        if (description->IsClassData()) {
            if (IKolvexUGLDescription* layers = ObjectAs<IKolvexUGLDescription>(table->GetTableClassData()))
                layers->UnitConversion(ActConversionType);
            continue;
        }
        table->UnitConvert(LoadedUnitType, qint32(ActConversionType));
    }
    // Reached only when a conversion applied; the early return above leaves the flag as it was.
    UnitsConverted = true;
}

void TKClass_KolvexObject::UNITS_CheckConversion(TUnitType UnitType, const TLTO_TabSet& Tabs)
{
    // Stored before anything else, since UNITS_PrepareConversionType picks its rows by it.
    LoadedUnitType = UnitType;
    const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    if (definitions && definitions->ObjectTypeHasDynamicUnits(GetObjectDescriptor())) {
        UNITS_ConversionAfterLoad(Tabs);
        UNITS_PrepareLongNames(LoadedUnitType);
    } else {
        UNITS_SetPrimary(tuc_metric);
    }
}

// Takes over another object's options. They are stored first because the imperial query reads them
// back from this object, and the bits 0x1 and 0x2 are dropped last. Example: a source of 0x7 sets
// the parameters to imperial and leaves 0x4.
void TKClass_KolvexObject::UNITS_AssignLocRegOpt(quint32 SourceLocRegOpt)
{
    SetLocRegOptions(SourceLocRegOpt);
    UNITS_SetLocOptionsImperialUnit(UNITS_LocRegOptImperialUnit());
    SetLocRegOptions(LocRegOptions() & ~kRegisterReadOnlyBits);
}
