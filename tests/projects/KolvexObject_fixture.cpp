/*
 * Sets up what object tests share: registered classes, system structures, a ready object type with
 * general-data, layer, filter and sample tables, and a registration that serves one dictionary.
 * SetUp creates the system structures that addTable later copies prototype fields from, so object
 * types are built between SetUp and TearDown. NewTestObject builds the type into a fresh object,
 * after which AddInterval fills its tables and RenameTable changes a descriptor.
 * SingleDictionaryRegistration works independently of these and replaces the installed dictionary
 * registration for as long as it lives.
 */
#include "tests/projects/KolvexObject_fixture.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_ClassRegistry.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include "tests/projects/KolvexObjectTestClasses.h"

using namespace Qt::StringLiterals;

// An override calls this first and then adds its own classes, as ConvertFixture does.
void KolvexObjectFixture::RegisterClasses()
{
    RegisterStreamClasses();
    RegisterCollStreamClasses();
    RegisterOldLocTypeClasses();
    RegisterOldListClasses();
    RegisterKolvexObjectClasses();
    RegisterTestClassDataClasses();
}

void KolvexObjectFixture::SetUp()
{
    MessagesFixture::SetUp();
    CreateSystemStructures();
}

void KolvexObjectFixture::TearDown()
{
    // Undoes SetUp in reverse, so the structures go while the base fixture is still up.
    FreeSystemStructures();
    MessagesFixture::TearDown();
}

namespace {

TKClass_TableStructure* addTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                 quint16 tableType, quint32 flags = 0, const QString& investigationType = QString())
{
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    TKClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetTab_Name(descriptor.toLower() + u" table"_s);
    description->SetTab_Type(tableType);
    description->SetTab_Opt(flags);
    description->SetTab_InvestigationType(investigationType);
    description->SetTab_LanguageID(tableType);
    const QString prototype = TableTypePrototype(tableType, false);
    // A table type without a prototype or system structure starts with no fields; otherwise the
    // prototype's fields come first and those from addField follow.
    if (const TKClass_TableStructure* system = prototype.isEmpty() ? nullptr : GetSystemStructure(prototype))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    return structure;
}

TKClass_FieldDef* addField(TKClass_TableStructure* structure, const QString& name, const QString& type,
                           quint8 length, quint8 decimals = 0)
{
    TKClass_FieldDefs* fields = structure->FieldDefs();
    // The field number is the count plus one, so the first field behind five prototype fields gets
    // 6.
    return fields->AddField(name, type, length, decimals, quint16(fields->Count() + 1), 0, name.toLower());
}

} // namespace

// Two tables of type 1 share the field LONGNAME, with only GD_MAIN flagged as main, and two tables
// have type 2, so lookups by field name or table type can meet more than one candidate.
void BuildTestObjectType(TKClass_ObjectTypeDefinitions& definitions)
{
    using D = TKClass_TableDescription;
    TKClass_TableStructure* main = addTable(definitions, u"GD_MAIN"_s, 1, 1u << D::OptMainTab, u"BOR"_s);
    addField(main, u"SHORTNAME"_s, u"C"_s, 15);
    addField(main, u"LONGNAME"_s, u"C"_s, 160);
    addField(main, u"XCOORD"_s, u"N"_s, 20, 2);
    addField(main, u"YCOORD"_s, u"N"_s, 20, 2);
    addField(main, u"ZCOORDB"_s, u"N"_s, 8, 2);
    addField(main, u"NUMF"_s, u"N"_s, 10, 2);
    addField(main, u"DATEF"_s, u"D"_s, 10);
    addField(main, u"TK25"_s, u"C"_s, 4);
    addField(main, u"ARNUM"_s, u"C"_s, 20);
    addField(main, u"KIND"_s, u"C"_s, 10);
    addField(main, u"DEFF"_s, u"C"_s, 20)->SetField_Def(u"DEF"_s);
    TKClass_TableStructure* extra = addTable(definitions, u"GD_EXTRA"_s, 1, 0, u"BOR"_s);
    addField(extra, u"LONGNAME"_s, u"C"_s, 160);
    addField(extra, u"EXTRA"_s, u"C"_s, 20);
    addTable(definitions, u"LAYERS"_s, 2);
    addTable(definitions, u"LAYERS2"_s, 2);
    addTable(definitions, u"FILTERS"_s, 8, 0, u"FIL"_s);
    TKClass_TableStructure* samples = addTable(definitions, u"SAMPLES"_s, 9, 0, u"PRB"_s);
    TKClass_FieldDef* kind = addField(samples, u"KIND"_s, u"C"_s, 10);
    // The option is a bit position, and OR-ing its mask in keeps the options the field already
    // has.
    kind->SetField_Opt(kind->Field_Opt() | (1u << TKClass_FieldDef::OptIsMesParamOffset));
    addTable(definitions, u"SVLAYERS"_s, 19);
    addTable(definitions, u"LINKS"_s, 12, 0, u"LNK"_s);
    addTable(definitions, u"K1GRDYDA"_s, 37, 1u << D::OptClassData);
    addTable(definitions, u"GISDATA"_s, 34);

    // These names must match the descriptors given to addTable above; the check follows once
    // tables and type both exist.
    definitions.AppendObjectType({u"TESTBOR"_s, u"Test borehole"_s, 0,
                                  {u"GD_MAIN"_s, u"GD_EXTRA"_s, u"LAYERS"_s, u"LAYERS2"_s, u"FILTERS"_s,
                                   u"SAMPLES"_s, u"SVLAYERS"_s, u"LINKS"_s, u"K1GRDYDA"_s, u"GISDATA"_s}});
    definitions.CheckObjectTypeStructures();
}

TKOwned<TKClass_KolvexObject> NewTestObject()
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    BuildTestObjectType(*object->GetObjectTypeDefinitions());
    object->GetParams()->SetProjectID(u"AB1234"_s);
    object->GetParams()->SetLOCID(7);
    return object;
}

// Writes by field index, so the table must have invid, top, bottom and name at 2 to 5. An empty
// kind leaves field 6 untouched.
void AddInterval(TKClass_Table& table, const QString& invid, const QString& top, const QString& bottom,
                 const QString& name, const QString& kind)
{
    TKClass_Record* record = table.GetTableData()->AppendRecord(qint32(table.GetRecordCount() + 1), false);
    record->SetValue(2, invid);
    record->SetValue(3, top);
    record->SetValue(4, bottom);
    record->SetValue(5, name);
    if (!kind.isEmpty())
        record->SetValue(6, kind);
}

void RegisterTestClassDataClasses()
{
    RegisterModelClass<TestUGLBorehole>(539);
    RegisterModelClass<TestGroundMass>(804);
    RegisterModelClass<TestAction>(810);
    RegisterModelClass<TestAnalyseExecute>(811);
    RegisterModelClass<TestDynamicData>(897);
}

// The descriptor is held both in the structure and in the type's list of table names, and the two
// must change together to keep matching. The old descriptor has to exist in both, since the lookup
// results are used directly.
void RenameTable(TKClass_KolvexObject& object, const QString& descriptor, const QString& newDescriptor)
{
    TKClass_TableStructure* structure =
        object.GetObjectTypeDefinitions()->GetTableStructures()->TableStructureByDescriptor(descriptor);
    structure->Description()->SetTab_Desc(newDescriptor);
    TKClass_StringList* names = object.GetObjectType()->GetTableNames();
    names->SetString(names->IndexOfString(descriptor), newDescriptor);
}

SingleDictionaryRegistration::SingleDictionaryRegistration(const QString& descriptor, const QStringList& codes,
                                                           quint32 options)
    : FDescriptor(descriptor)
{
    Dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
    Dictionary->PrepareEmptyDictionary(descriptor, descriptor, QStringLiteral(",;"), options, 1);
    for (const QString& code : codes) {
        auto* item = ObjectAs<TKClass_DictionaryCode>(
            Dictionary->Codes()->AddClassToCollection(TK_KolvexClass::Of<TKClass_DictionaryCode>()));
        item->SetCode(code);
        item->SetDefaultLong(code.toLower());
    }
    // Runs after the last code is in, and the registration is installed only after that, so
    // lookups never see a half-filled dictionary.
    Dictionary->REFRESH_CodesRuntimes();
    FPrevious = InstallKolvexDictionaryRegistration(this);
}

// Puts back the registration found at construction, so nested instances must be destroyed in
// reverse order of creation.
SingleDictionaryRegistration::~SingleDictionaryRegistration()
{
    InstallKolvexDictionaryRegistration(FPrevious);
}

// A descriptor other than the registered one gives null without asking the previous registration.
// The dictionary returned stays owned by this object.
IKolvexDictionary* SingleDictionaryRegistration::GetDictionaryByDescriptor(const QString& descriptor)
{
    return descriptor.compare(FDescriptor, Qt::CaseInsensitive) == 0 ? Dictionary.get() : nullptr;
}
