/*
 * Builds two object types for tests, one with sounding, layer and pumping-test tables and one with
 * well-version tables, and wraps each in a ready object. AddFixtureTable creates one structure and
 * fills it from the system prototype of its table type, and addFields tops it up where a test
 * needs a certain width. The order is fixed: structures first, then the object type that lists
 * them by name, then the check that makes them usable for lookups.
 */
#include "tests/projects/TempTabs_fixture.h"
#include "tables/TK_Table.h"
#include "tables/TK_Tables.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

using namespace Qt::StringLiterals;

namespace TempTabs_fixture_impl {
namespace {

// Fills up to a total and does not add a fixed number. A structure with 3 fields and a target of 5
// gets F3 with number 4 and F4 with number 5; one that already has 5 or more is left as it is.
void addFields(TKClass_TableStructure* structure, qsizetype untilCount)
{
    TKClass_FieldDefs* fields = structure->FieldDefs();
    while (fields->Count() < untilCount)
        fields->AddField(u"F"_s + QString::number(fields->Count()), u"C"_s, 20, 0, quint16(fields->Count() + 1), 0,
                         u"f"_s);
}

} // namespace
} // namespace TempTabs_fixture_impl

using namespace TempTabs_fixture_impl;

// The returned pointer belongs to the collection inside the definitions, so callers may change the
// structure but must not delete it.
TKClass_TableStructure* AddFixtureTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                        quint16 tableType, const QString& investigationType)
{
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    TKClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetTab_Name(descriptor.toLower() + u" table"_s);
    description->SetTab_Type(tableType);
    description->SetTab_InvestigationType(investigationType);
    // Type 1 is the main table and needs its option bit; the shift turns the bit position into a
    // mask.
    if (tableType == 1)
        description->SetTab_Opt(1u << TKClass_TableDescription::OptMainTab);
    const QString prototype = TableTypePrototype(tableType, false);
    // Both a type without a prototype and a prototype without a system structure end in null, and
    // the structure then stays without fields.
    if (const TKClass_TableStructure* system = prototype.isEmpty() ? nullptr : GetSystemStructure(prototype))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    return structure;
}

void BuildSplitObjectType(TKClass_ObjectTypeDefinitions& definitions)
{
    AddFixtureTable(definitions, u"WGD"_s, 1, u"BOR"_s);
    AddFixtureTable(definitions, u"PIPES"_s, 6, u"ABS"_s);
    AddFixtureTable(definitions, u"SNDREG"_s, 10);
    AddFixtureTable(definitions, u"SNDVAL"_s, 11);
    TKClass_TableStructure* titles = AddFixtureTable(definitions, u"S3SCHTIT"_s, 18);
    addFields(titles, 14);
    // Added after the filling, so with a prototype of at most 14 fields it lands at index 14.
    titles->FieldDefs()->AddField(u"INTGRUPPE"_s, u"C"_s, 10, 0);
    addFields(AddFixtureTable(definitions, u"SVLAY"_s, 19), 5);
    addFields(AddFixtureTable(definitions, u"PTTIT"_s, 22), 4);
    addFields(AddFixtureTable(definitions, u"PTVAL"_s, 23), 5);
    // The names must match the descriptors above exactly, as they are the link between the type
    // and its structures.
    definitions.AppendObjectType({u"TESTWEL"_s, u"Test well"_s, 0,
                                  {u"WGD"_s, u"PIPES"_s, u"SNDREG"_s, u"SNDVAL"_s, u"S3SCHTIT"_s, u"SVLAY"_s,
                                   u"PTTIT"_s, u"PTVAL"_s}});
    definitions.CheckObjectTypeStructures();
}

void BuildWellVersionObjectType(TKClass_ObjectTypeDefinitions& definitions)
{
    AddFixtureTable(definitions, u"WGD"_s, 1, u"BOR"_s);
    AddFixtureTable(definitions, u"WVTI"_s, 26);
    AddFixtureTable(definitions, u"WVBL"_s, 27);
    AddFixtureTable(definitions, u"WVRT"_s, 29, u"ABS"_s);
    AddFixtureTable(definitions, u"WVFI"_s, 31, u"FIL"_s);
    definitions.AppendObjectType(
        {u"TESTWVR"_s, u"Test well versions"_s, 0, {u"WGD"_s, u"WVTI"_s, u"WVBL"_s, u"WVRT"_s, u"WVFI"_s}});
    // Runs last because it needs both the structures and the list of names in the type.
    definitions.CheckObjectTypeStructures();
}

// The caller owns the result. It has its type and its identity, project AB1234 and object 3, but
// no tables are created here.
TKOwned<TKClass_KolvexObject> newSplitObject()
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    BuildSplitObjectType(*object->GetObjectTypeDefinitions());
    object->GetParams()->SetProjectID(u"AB1234"_s);
    object->GetParams()->SetLOCID(3);
    return object;
}

// Object number 4 keeps it distinct from the split object, which shares the project.
TKOwned<TKClass_KolvexObject> newWellVersionObject()
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    BuildWellVersionObjectType(*object->GetObjectTypeDefinitions());
    object->GetParams()->SetProjectID(u"AB1234"_s);
    object->GetParams()->SetLOCID(4);
    return object;
}
