// The ground model as the class data of a real object of a temporary SQLite project: created
// with the object, named into its general data, prepared, saved, loaded and prepared again.

#include "foundation/TK_PendraO_GroundMass.h"

#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyRef.h"
#include "config/TK_InputPropertyValue.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "dictionaries/DictionaryClasses.h"
#include "foundation/FoundationStart.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_GroundUnit.h"
#include "foundation/TK_PendraO_GroundUnits.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_GM.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_Unit.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_UnitSystem.h"
#include "foundation/TK_Pendra_UnitSystems.h"
#include "foundation/TK_Pendra_Units.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_PendraO_GroundMass_test {
namespace {

// Builds one table structure. The fields of the system structure for the table type come first,
// then the listed ones, so a caller names just what is special to its table. A name ending in ":N"
// makes a numeric field, any other a text field.
TKClass_TableStructure* addTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor, quint16 tableType,
                                 quint32 flags, const QString& investigationType, const QStringList& fields)
{
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    TKClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetTab_Name(descriptor.toLower());
    description->SetTab_Type(tableType);
    description->SetTab_Opt(flags);
    description->SetTab_InvestigationType(investigationType);
    const QString prototype = TableTypePrototype(tableType, false);
    if (const TKClass_TableStructure* system = prototype.isEmpty() ? nullptr : GetSystemStructure(prototype))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    TKClass_FieldDefs* defs = structure->FieldDefs();
    for (const QString& field : fields) {
        // "LATITUDE:N" becomes the numeric field LATITUDE with 12 and 4 as its sizes; "SHORTNAME"
        // keeps its name and becomes a text field with 80 and 0.
        const bool numeric = field.endsWith(u":N"_s);
        const QString name = numeric ? field.chopped(2) : field;
        // The position continues from the current count, so the listed fields number on after the
        // system fields instead of starting again at 1.
        defs->AddField(name, numeric ? u"N"_s : u"C"_s, numeric ? 12 : 80, numeric ? 4 : 0, quint16(defs->Count() + 1), 0,
                       name.toLower());
    }
    return structure;
}

// A ground-model type K1GRGRM with its class-data head table and the options table K1GROOPT;
// the second type K1GRNOCO has an options table without LATITUDE. The configuration: the bottom-depth parameter, the
// ground-water parameter GW of the one analysis "Base" (norm EC7, ground model needs GW), and
// the units "m" and "ft" with the unit systems "Metric" (the default) and "Imperial".
class GroundModelObjectTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
        RegisterFoundationClasses();
    }
    // The steps build on each other: tables and types in the database, then the global
    // configuration, and the services last.
    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // A fatal failure or a skip ends the base SetUp alone, so it has to be asked for here
        // before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        Definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        using D = TKClass_TableDescription;
        // The two options are bit numbers, so they are shifted into a mask. GroundModel() later
        // finds the model through the class-data table.
        const quint32 head = (1u << D::OptMainTab) | (1u << D::OptClassData);
        addTable(*Definitions, u"K1GRGRM"_s, 1, head, u"GRM"_s, {u"SHORTNAME"_s, u"LONGNAME"_s});
        addTable(*Definitions, u"K1GROOPT"_s, 1, 0, {},
                 {u"OBJECTGUID"_s, u"PARENTGUID"_s, u"OBJECTOPT:N"_s, u"ANTYPEGUID"_s, u"RESOBJNAME"_s, u"LATITUDE:N"_s});
        addTable(*Definitions, u"K1GRNOOP"_s, 1, 0, {}, {u"OBJECTGUID"_s, u"OBJECTOPT:N"_s, u"RESOBJNAME"_s});
        Definitions->AppendObjectType({u"K1GRGRM"_s, u"Ground model"_s, 0, {u"K1GRGRM"_s, u"K1GROOPT"_s}});
        Definitions->AppendObjectType({u"K1GRNOCO"_s, u"Plain ground model"_s, 0, {u"K1GRGRM"_s, u"K1GRNOOP"_s}});
        Definitions->CheckObjectTypeStructures();
        for (const QString& type : {u"K1GRGRM"_s, u"K1GRNOCO"_s}) {
            ASSERT_EQ(Db().LOCTYPE_Register(type, Definitions.get(), false), 1) << type.toStdString();
            Db().TABLES_CheckObjectTypeLOCTables(type);
        }
        Project().RunHooks = true;

        // PendraGlobalConfig() is dereferenced on the next line, so the configuration has to exist
        // by then. Changes a test makes to it end with TearDown.
        CreatePendraGlobalConfig();
        TKClass_Pendra_Config& config = *PendraGlobalConfig();
        TKClass_Pendra_Units* units = config.Pendra_UnitConfig()->PendraUnits();
        for (auto [guid, name] : {std::pair{"{U-M}", "m"}, std::pair{"{U-FT}", "ft"}}) {
            TKClass_Pendra_Unit* unit = units->AddUnit();
            unit->SetGUID(QString::fromLatin1(guid));
            unit->SetShortName(QString::fromLatin1(name));
            unit->SetLongName(QString::fromLatin1(name));
        }
        // The first GUID is the one a new ground model carries from the start, so it must stay the
        // same text here and in the tests.
        for (auto [guid, name] : {std::pair{"{023F5472-502D-4222-B303-084E59527B23}", "Metric"}, std::pair{"{S-IMP}", "Imperial"}}) {
            TKClass_Pendra_UnitSystem* system = config.Pendra_UnitConfig()->PendraUnitSystems()->AddUnitSystem();
            system->SetGUID(QString::fromLatin1(guid));
            system->SetName(QString::fromLatin1(name));
            system->SetValidForGroundmass(true);
        }
        // Both parameters are defined for metres and the metric system alone; the test that
        // changes the unit system adds the definitions in feet itself.
        for (auto [guid, macro] : {std::pair{PendraBottomDepthParameterGUID, "ZBOT"}, std::pair{"{P-GW}", "GW"}}) {
            TKClass_InputProperty* parameter = config.InputProperties()->AddInputProperty();
            parameter->SetPropertyGUID(QString::fromLatin1(guid));
            parameter->SetMacroName(QString::fromLatin1(macro));
            parameter->SetPropertyType(iptp_numeric);
            parameter->NumericDefinitions()->SetPropertyUnitGUID(u"{U-M}"_s);
            parameter->NumericDefinitions()->SetPropertyUnitSystemGUIDs(u"{023F5472-502D-4222-B303-084E59527B23}"_s);
            parameter->NumericDefinitions()->SetDefaultValue(3.0);
            parameter->NumericDefinitions()->SetDecimals(2);
        }
        TKClass_Pendra_Analyse* base = config.Pendra_Analyses()->AddAnalyse();
        base->SetGUID(u"{A-1}"_s);
        base->SetName(u"Base"_s);
        TKClass_Pendra_Analyse_Model* model = base->Models()->AddModel();
        model->SetGUID(u"{M-1}"_s);
        TKClass_Pendra_Analyse_Norm* norm = model->Pendra_Norms()->AddNorm();
        norm->SetGUID(u"{N-1}"_s);
        norm->SetName(u"EC7"_s);
        norm->SetUseAsDefault(true);
        norm->GroundModel()->GMInputPropertyRefs()->AddRef(u"{P-GW}"_s);
        // Installed when the configuration is complete, and uninstalled in TearDown before the
        // configuration is freed.
        InstallFoundationServices();
    }
    // Undoes SetUp in reverse order. GoogleTest runs it also after a SetUp that returned early, so
    // the first two calls may come without the matching install and create.
    void TearDown() override
    {
        UninstallFoundationServices();
        FreePendraGlobalConfig();
        DatabaseProjectFixture::TearDown();
    }

    // A new object of the type as the object editor makes it: created, then the after-create
    // preparation.
    TKOwned<TKClass_KolvexObject> Create(const QString& type, int locID)
    {
        AddRegisterRow(u"PRJ001"_s, locID, type, 0, {}, {}, {}, {}, u"GM#"_s, u"GM#"_s);
        TKOwned<TKClass_KolvexObject> object = NewObject(type, locID);
        const QStringList tables = type == u"K1GRGRM"_s ? QStringList{u"K1GRGRM"_s, u"K1GROOPT"_s}
                                                        : QStringList{u"K1GRGRM"_s, u"K1GRNOOP"_s};
        for (const QString& table : tables)
            object->TABLES_CreateObjectTable(table);
        // Comes after the tables, since the ground model is the class data of the K1GRGRM table.
        object->RUNTIME_SpecialInitsAfterCreate(false);
        return object;
    }
    // Makes an object with its type, project and number but creates no tables. Create() goes on to
    // fill it as a new object, while the first test loads a stored one into it. It points to the
    // fixture's project without owning it.
    TKOwned<TKClass_KolvexObject> NewObject(const QString& type, int locID)
    {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        object->GetObjectTypeDefinitions()->AddObjectType(Db().DatabaseOTD(), type, true);
        object->GetParams()->SetProjectID(u"PRJ001"_s);
        object->GetParams()->SetLOCID(quint32(locID));
        object->ParentProject = &Project();
        return object;
    }
    // Gives null for an object without a class-data table, which is why the tests assert the
    // result first. The model is reached through the object's table, so the pointer must not be
    // used after the object is gone.
    static TKClass_PendraO_GroundMass* GroundModel(const TKClass_KolvexObject& object)
    {
        const TKClass_Table* table = object.GENDATA_GetKolvexClassTable();
        return table ? ObjectAs<TKClass_PendraO_GroundMass>(table->GetTableClassData()) : nullptr;
    }

    // Owned by the fixture and not by SetUp, because the registration in the database is given a
    // bare pointer to it.
    TKOwned<TKClass_ObjectTypeDefinitions> Definitions;
};

// Follows one object from new through edited and saved to read into a second object. The values
// entered differ from the defaults, so they can be recognised after the load.
TEST_P(GroundModelObjectTest, ANewObjectCarriesAPreparedGroundModelThatSurvivesSaveAndLoad)
{
    TKOwned<TKClass_KolvexObject> object = Create(u"K1GRGRM"_s, 1);
    TKClass_PendraO_GroundMass* groundModel = GroundModel(*object);
    ASSERT_NE(groundModel, nullptr);
    EXPECT_TRUE(groundModel->IsGenerator());
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"OBJECTGUID"_s), groundModel->GUID());
    EXPECT_EQ(groundModel->UnitSystemGUID(), u"{023F5472-502D-4222-B303-084E59527B23}"_s);
    // Without an analysis the model needs nothing and is not valid yet.
    EXPECT_EQ(groundModel->GroundModelPropertiesValues()->Count(), 0);
    TTK_ValidInfo info;
    EXPECT_FALSE(groundModel->ClassIsValid(info));

    TKClass_PendraO_Analyse* entry = groundModel->PendraO_Analyses()->AddAnalyse(u"{A-1}"_s);
    entry->PrepareModelNorms(false);
    entry->SelectAllOrDefaultNorms(true);
    // The program-wide answer prepares a ground model as the project layer asks it to.
    ASSERT_NE(KolvexFoundationAnalysis(), nullptr);
    KolvexFoundationAnalysis()->PrepareProperties(*groundModel);
    ASSERT_EQ(groundModel->GroundModelPropertiesValues()->Count(), 1);
    // 4.25 is not the default 3.0, so after loading it proves that the entered value was stored.
    groundModel->GroundModelPropertiesValues()->Value(0)->SetInputValue(u"4.25"_s);
    auto* unit = ObjectAs<TKClass_PendraO_GroundUnit>(
        groundModel->PendraO_GroundUnits()->AddClassToCollection(TK_KolvexClass::Of<TKClass_PendraO_GroundUnit>()));
    unit->SetBottom(6.5);
    unit->SetGroundType(u"Clay"_s);
    groundModel->SetName(u"North slope"_s);

    // After this call the model's name stands in both name fields, the options table holds exactly
    // one record and HasCoordinates reflects the LATITUDE field.
    groundModel->PrepareDataFromKolvexObject();
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"LONGNAME"_s), u"North slope"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"SHORTNAME"_s), u"North slope"_s);
    ASSERT_NE(groundModel->K1GROOPTTable(), nullptr);
    EXPECT_EQ(groundModel->K1GROOPTTable()->GetRecordCount(), 1);
    EXPECT_TRUE(groundModel->HasCoordinates);

    // As after the editor: both tables count as changed.
    object->GENDATA_GetKolvexClassTable()->GetTableData()->WasUpdateC = true;
    object->TABLES_FindTable(u"K1GROOPT"_s)->GetTableData()->WasUpdateC = true;
    Project().OBJECT_Save(*object, {});

    // A second object with the same number, so what it shows after the load comes from the
    // database. The first stays alive for comparing the GUIDs.
    TKOwned<TKClass_KolvexObject> loaded = NewObject(u"K1GRGRM"_s, 1);
    Project().OBJECT_LoadByID(*loaded, 1, TLTO_TabSet(), TLTO_TabSet());
    TKClass_PendraO_GroundMass* again = GroundModel(*loaded);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Name(), u"North slope"_s);
    // A new model makes a GUID of its own, so equal GUIDs show that the stored one replaced it.
    EXPECT_EQ(again->GUID(), groundModel->GUID());
    EXPECT_EQ(loaded->GENDATA_GetFieldContent(u"OBJECTOPT"_s), u"1"_s);
    EXPECT_TRUE(again->IsGenerator());
    EXPECT_TRUE(again->HasCoordinates);
    ASSERT_EQ(again->PendraO_GroundUnits()->Count(), 1);
    const TKClass_PendraO_GroundUnit* loadedUnit = again->PendraO_GroundUnits()->GroundUnit(0);
    EXPECT_EQ(loadedUnit->Bottom(), 6.5);
    // Loading prepared the values again: the bottom value is bound to its definition.
    ASSERT_NE(loadedUnit->BottomVariant()->PropertyDefinitions(), nullptr);
    EXPECT_DOUBLE_EQ(loadedUnit->BottomVariant()->UnitDependedMaxValue(), 200.0);
    // Still one value: preparing again after the load keeps the stored GW and adds no second one.
    ASSERT_EQ(again->GroundModelPropertiesValues()->Count(), 1);
    EXPECT_EQ(again->GroundModelPropertiesValues()->Value(0)->InputValue(), u"4.25"_s);
    EXPECT_EQ(loaded->GENDATA_GetFieldContent(u"LONGNAME"_s), u"North slope"_s);
    // A fresh info, since the failed check at the start used the other one. The chosen analysis is
    // what makes the model valid now.
    TTK_ValidInfo valid;
    EXPECT_TRUE(again->ClassIsValid(valid)) << valid.ErrorMessage.toStdString();
}

// Uses the type whose options table is K1GRNOOP. The call that found coordinates in the first test
// finds none here.
TEST_P(GroundModelObjectTest, WithoutALatitudeFieldThereAreNoCoordinates)
{
    TKOwned<TKClass_KolvexObject> object = Create(u"K1GRNOCO"_s, 2);
    TKClass_PendraO_GroundMass* groundModel = GroundModel(*object);
    ASSERT_NE(groundModel, nullptr);
    groundModel->PrepareDataFromKolvexObject();
    EXPECT_FALSE(groundModel->HasCoordinates);
    // The result written back names the object and its result name.
    groundModel->SetTreeName(u"GM# 2/6"_s);
    groundModel->SetName(u"Renamed"_s);
    // Writes from the model to the object: the name to LONGNAME, the tree name to RESOBJNAME.
    // RESOBJNAME is listed for the options table, yet the general-data getter reads it too.
    groundModel->RefreshFieldContentOnSVObject();
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"LONGNAME"_s), u"Renamed"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"RESOBJNAME"_s), u"GM# 2/6"_s);
}

// Switches a prepared model from metres to feet. A value nobody touched takes the default of the
// new definition; an entered one keeps its number and changes only its unit.
TEST_P(GroundModelObjectTest, AChangedUnitSystemMovesDefaultsAndKeepsEnteredValues)
{
    TKClass_Pendra_Config& config = *PendraGlobalConfig();
    // Feet serve the imperial system with their own default.
    for (qsizetype i = 0; i < config.InputProperties()->Count(); ++i) {
        TKClass_InputProperty* parameter = config.InputProperties()->InputProperty(i);
        // The copy brings along what is not set again below, such as the two decimals. It goes
        // into the parameter's own definitions, not into the list the loop runs over.
        auto* feet = ObjectAs<TKClass_InputPropertyNumeric>(parameter->NumericsDefinitions()->AddClassCopyToCollection(
            parameter->NumericDefinitions()));
        feet->SetPropertyUnitGUID(u"{U-FT}"_s);
        feet->SetPropertyUnitSystemGUIDs(u"{S-IMP}"_s);
        feet->SetDefaultValue(10.0);
    }

    TKOwned<TKClass_KolvexObject> object = Create(u"K1GRGRM"_s, 3);
    TKClass_PendraO_GroundMass* groundModel = GroundModel(*object);
    TKClass_PendraO_Analyse* entry = groundModel->PendraO_Analyses()->AddAnalyse(u"{A-1}"_s);
    entry->PrepareModelNorms(false);
    entry->SelectAllOrDefaultNorms(true);
    groundModel->PrepareProperties();
    auto* unit = ObjectAs<TKClass_PendraO_GroundUnit>(
        groundModel->PendraO_GroundUnits()->AddClassToCollection(TK_KolvexClass::Of<TKClass_PendraO_GroundUnit>()));
    // The pointer is used again after the switch, so SetupUnitSystem must change the value in
    // place and not replace it.
    TKClass_InputPropertyValue* water = groundModel->GroundModelPropertiesValues()->Value(0);
    ASSERT_EQ(water->PendraUnitGUID(), u"{U-M}"_s);
    EXPECT_EQ(water->RealValue(), 3.0);
    unit->BottomVariant()->SetInputValue(u"7.00"_s);

    groundModel->SetUnitSystemGUID(u"{S-IMP}"_s);
    groundModel->SetupUnitSystem();
    EXPECT_EQ(water->PendraUnitGUID(), u"{U-FT}"_s);
    // Nothing is converted: 3 m would be about 9.84 ft, while 10.0 is the default of the feet
    // definition.
    EXPECT_EQ(water->RealValue(), 10.0);
    EXPECT_EQ(unit->BottomVariant()->PendraUnitGUID(), u"{U-FT}"_s);
    EXPECT_EQ(unit->BottomVariant()->InputValue(), u"7.00"_s);
}

// The tests run once for each backend listed here, at present SQLite alone.
INSTANTIATE_TEST_SUITE_P(Backends, GroundModelObjectTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_PendraO_GroundMass_test
