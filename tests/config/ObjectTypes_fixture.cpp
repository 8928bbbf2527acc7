/*
 * Builds table structures and object types in memory for tests, without reading a definitions
 * file. AddTable makes a table from the system structure that serves as prototype for its type,
 * and AddType then ties tables to an object type by their descriptors. BuildSampleDefinitions uses
 * both to make a fixed set that tests can rely on. The system structures must exist while tables
 * are built; the fixture creates them before each test and frees them afterwards.
 */
#include "tests/config/ObjectTypes_fixture.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_KolvexStringList.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

void ObjectTypesFixture::RegisterClasses()
{
    RegisterStreamClasses();
    RegisterCollStreamClasses();
    RegisterOldLocTypeClasses();
}

void ObjectTypesFixture::SetUp()
{
    // The base class is set up first and torn down last, so the structures exist only while its
    // environment does.
    MessagesFixture::SetUp();
    CreateSystemStructures();
}

void ObjectTypesFixture::TearDown()
{
    // SetUp does not create the global definitions; they are freed here for tests that did, and
    // before the system structures.
    FreeObjectTypeDefinitions();
    FreeSystemStructures();
    MessagesFixture::TearDown();
}

TKClass_TableStructure* AddTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                 quint16 tableType, quint32 flags, const QString& investigationType, int extraFields)
{
    // The collection creates the element itself and hands it back under a more general type. The
    // cast holds because exactly this class was asked for.
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    TKClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetTab_Name(descriptor.toLower() + QStringLiteral(" table"));
    description->SetTab_Type(tableType);
    description->SetTab_Opt(flags);
    description->SetTab_InvestigationType(investigationType);
    // Shifting and masking reduces the flags to the single depth option, 0 or 1, which helps to
    // choose the prototype for the table type.
    const QString prototype =
        TableTypePrototype(tableType, (flags >> TKClass_TableDescription::OptDepthNumb) & 1u);
    // A type without a prototype name, or one whose system structure is not found, gets a single
    // LOCID field, so that no table is left without fields.
    if (const TKClass_TableStructure* system = prototype.isEmpty() ? nullptr : GetSystemStructure(prototype))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    else
        structure->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 1, 3, QStringLiteral("Object"));
    TKClass_FieldDefs* fields = structure->FieldDefs();
    // Numbering continues after the fields already there: with five prototype fields, EXTRA1 gets
    // number 6 and EXTRA2 number 7. Count is read anew for each field, and an extraFields of 0
    // adds none.
    for (int i = 1; i <= extraFields; ++i)
        fields->AddField(QStringLiteral("EXTRA%1").arg(i), QStringLiteral("C"), 20, 0, quint16(fields->Count() + 1), 0,
                         QStringLiteral("Extra %1").arg(i));
    return structure;
}

TKClass_ObjectType* AddType(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                            const QStringList& tables, quint32 flags)
{
    // The new type is appended at the end, which is why the last index leads to it. The tables are
    // given by descriptor only.
    definitions.AppendObjectType({descriptor, descriptor.toLower() + QStringLiteral(" type"), flags, tables});
    return definitions.ObjectType(definitions.ObjectTypeCount() - 1);
}

void BuildSampleDefinitions(TKClass_ObjectTypeDefinitions& definitions)
{
    using D = TKClass_TableDescription;
    const quint32 main = 1u << D::OptMainTab;
    // Tables come first and types after them. LAYERS and BH_LNK are created once and named by two
    // types each, which gives tests a table with more than one user.
    AddTable(definitions, QStringLiteral("BH_HEAD"), 1, main, QStringLiteral("BO"), 2);
    AddTable(definitions, QStringLiteral("LAYERS"), 2);
    AddTable(definitions, QStringLiteral("BH_SMP"), 9, 0, QStringLiteral("PR"));
    AddTable(definitions, QStringLiteral("BH_FIL"), 8, 1u << D::OptNoDeleteRecord, QStringLiteral("GWM"));
    AddTable(definitions, QStringLiteral("BH_LNK"), 12, 0, QStringLiteral("LK"));
    AddTable(definitions, QStringLiteral("SO_HEAD"), 1, main, QStringLiteral("SON"));
    AddTable(definitions, QStringLiteral("SO_DATA"), 11);
    // This table has the same type as LAYERS and differs by its flag, so a search by table type
    // alone would find both.
    AddTable(definitions, QStringLiteral("SO_HIDDEN"), 2, 1u << D::OptUnVisible);
    // PE_HEAD and PE_HEAD2 are both of type 1, but only the second has the main flag. Code that
    // takes the first table of type 1 as the main one gets the wrong table here. Their one and two
    // extra fields also tell them apart.
    AddTable(definitions, QStringLiteral("PE_HEAD"), 1, 0, QStringLiteral(""), 1);
    AddTable(definitions, QStringLiteral("PE_HEAD2"), 1, main, QStringLiteral("PEG"), 2);
    AddTable(definitions, QStringLiteral("PE_WELL"), 3);
    AddTable(definitions, QStringLiteral("PE_LV"), 19);
    AddType(definitions, QStringLiteral("BOHRUNG"),
            {QStringLiteral("BH_HEAD"), QStringLiteral("LAYERS"), QStringLiteral("BH_SMP"), QStringLiteral("BH_FIL"),
             QStringLiteral("BH_LNK")},
            1u << TKClass_ObjectType::OptCanCreate);
    AddType(definitions, QStringLiteral("SONDE"),
            {QStringLiteral("SO_HEAD"), QStringLiteral("LAYERS"), QStringLiteral("SO_DATA"), QStringLiteral("SO_HIDDEN")});
    AddType(definitions, QStringLiteral("PEGEL"),
            {QStringLiteral("PE_HEAD"), QStringLiteral("PE_HEAD2"), QStringLiteral("PE_WELL"), QStringLiteral("BH_LNK"),
             QStringLiteral("PE_LV")},
            1u << TKClass_ObjectType::OptNeedsLink);
    // The check comes last, when every table named by a type has been added.
    definitions.CheckObjectTypeStructures();
}

QStringList FieldNames(const TKClass_TableStructure& structure)
{
    QStringList names;
    const TKClass_FieldDefs* fields = structure.FieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i)
        names.append(fields->GetFieldDef(i)->Field_Name());
    return names;
}

// Walks the structures and not the table lists of the types, so a table used by two types, such as
// LAYERS in the sample, is listed once.
QStringList StructureDescriptors(const TKClass_ObjectTypeDefinitions& definitions)
{
    QStringList names;
    const TKClass_TableStructures* structures = definitions.GetTableStructures();
    for (qsizetype i = 0; i < structures->Count(); ++i)
        names.append(structures->GetTableStructure(i)->Description()->Tab_Desc());
    return names;
}
