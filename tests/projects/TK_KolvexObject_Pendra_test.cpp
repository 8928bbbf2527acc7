// Foundation-analysis objects and the table lists of the project object: coordinates of a
// ground model, the configuration version an object was saved with, the dynamic measurement
// tables and the pumping-test version tables.
#include "projects/TK_KolvexObject.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexTree.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/KolvexObjectClassData.h"
#include "projects/KolvexObjectStart.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TempTabs_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_Pendra_test {
namespace {

// The foundation-analysis classes with the property that holds their configuration version
// (and the other two, so that a version in the wrong property shows).
#define KOLVEX_PENDRA_TEST_CLASS(Name)                                                             \
    class Name : public TK_Kolvex {                                                                \
        TK_DECLARE_CLASS(Name, TK_Kolvex)                                                          \
    protected:                                                                                     \
        Name() = default;                                                                          \
        void InitProperties() override                                                             \
        {                                                                                          \
            TK_Kolvex::InitProperties();                                                           \
            for (quint8 ident : {1, 11, 13, 21})                                                   \
                InitProperty(ClassOf<TK_PropertyString>(), ident);                                 \
        }                                                                                          \
    };
// The four classes have identical bodies and differ in name alone, so a test can write properties
// 11, 13 and 21 to an instance of whichever class it holds. Separate types are needed because
// RegisterClasses gives each one its own class number.
KOLVEX_PENDRA_TEST_CLASS(PendraTestGroundModel)
KOLVEX_PENDRA_TEST_CLASS(PendraTestAction)
KOLVEX_PENDRA_TEST_CLASS(PendraTestRun)
KOLVEX_PENDRA_TEST_CLASS(PendraTestLayerDescription)
#undef KOLVEX_PENDRA_TEST_CLASS

// Dynamic measurement data with its result tables.
class PendraTestDynamicData : public TK_Kolvex, public IKolvexDynamicMeasurementData {
    TK_DECLARE_CLASS(PendraTestDynamicData, TK_Kolvex)
public:
    // Null until the first AddTable, so freshly created class data also covers the case of dynamic
    // data without a table collection. The caller gets a plain pointer and the collection stays
    // owned here.
    TKClass_Tables* GetDataTables() const override { return FTables.get(); }
    void AddTable(const QString& descriptor, const QString& name, const QStringList& fields)
    {
        if (!FTables)
            FTables = TK_Kolvex::CreateRoot<TKClass_Tables>();
        // The cast holds because the class handed to the collection is TKClass_Table itself. The
        // collection keeps the new table; the pointer is used here just to fill in its structure.
        auto* table = static_cast<TKClass_Table*>(FTables->AddClassToCollection(ClassOf<TKClass_Table>()));
        table->GetTableStructure()->Description()->SetTab_Desc(descriptor);
        table->GetTableStructure()->Description()->SetTab_Name(name);
        TKClass_FieldDefs* defs = table->GetFieldDefs();
        // The number is taken from the count before the field is added, so QC and FS get 1 and 2.
        // The lower-case name becomes the field's label, which the parameter tree test expects as
        // "qc   [QC]".
        for (const QString& field : fields)
            defs->AddField(field, u"N"_s, 10, 2, quint16(defs->Count() + 1), 0, field.toLower());
    }

protected:
    PendraTestDynamicData() = default;

private:
    TKOwned<TKClass_Tables> FTables;
};

// Version is read at each ConfigVersion call, so a test can change it while the object stays
// installed. The remaining overrides return empty values or do nothing, as these tests need
// nothing but the version.
class LoadedConfiguration final : public IKolvexFoundationAnalysis {
public:
    QString Version;
    QString ConfigVersion() const override { return Version; }
    QString DefaultUnitSystemGUID() const override { return {}; }
    const TK_Kolvex* ActionTemplate() const override { return nullptr; }
    void PrepareProperties(TK_Kolvex&) override {}
    void PrepareRuntimeGeneralData(TK_Kolvex&) override {}
};

// Builds the three kinds of object the tests need: one whose general data is a class-data table,
// one with dynamic measurement tables, and through the base fixture a plain one.
class PendraTest : public KolvexObjectFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterCollStreamClasses();
        RegisterOldLocTypeClasses();
        RegisterOldListClasses();
        RegisterKolvexObjectClasses();
        // The test classes go in under fixed numbers so that class-data tables create them as
        // their data. dynamicData depends on this: its cast succeeds only if the data of K1GRDYDA
        // is a PendraTestDynamicData.
        RegisterModelClass<PendraTestLayerDescription>(539);
        RegisterModelClass<PendraTestGroundModel>(804);
        RegisterModelClass<PendraTestAction>(810);
        RegisterModelClass<PendraTestRun>(811);
        RegisterModelClass<PendraTestDynamicData>(897);
    }
    void TearDown() override
    {
        // Configuration is a member of the fixture and dies with it, so the installed pointer has
        // to be withdrawn here. This also lets the next test start with no configuration loaded,
        // which the test without a link relies on.
        InstallKolvexFoundationAnalysis(nullptr);
        KolvexObjectFixture::TearDown();
    }

    // An object of the type whose general data is the class-data table of that descriptor.
    static TKOwned<TKClass_KolvexObject> classObject(const QString& descriptor)
    {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        TKClass_ObjectTypeDefinitions& definitions = *object->GetObjectTypeDefinitions();
        TKClass_TableDescription* description = AddFixtureTable(definitions, descriptor, 1, u"BOR"_s)->Description();
        // OptClassData is a bit position, hence the shift; the OR keeps the options the fixture
        // table already has.
        description->SetTab_Opt(description->Tab_Opt() | (1u << TKClass_TableDescription::OptClassData));
        // The type carries the same name as its single table. It has to be in the definitions
        // before the structures are checked and the object table is created from that descriptor.
        definitions.AppendObjectType({descriptor, descriptor.toLower(), 0, {descriptor}});
        definitions.CheckObjectTypeStructures();
        object->TABLES_CreateObjectTable(descriptor);
        return object;
    }
    static TK_Kolvex* classData(const TKClass_KolvexObject& object)
    {
        // An object without a class table gives null here instead of a crash, so tests can assert
        // on the result before they write properties.
        const TKClass_Table* table = object.GENDATA_GetKolvexClassTable();
        return table ? table->GetTableClassData() : nullptr;
    }
    static PendraTestDynamicData* dynamicData(TKClass_KolvexObject& object)
    {
        // Asking for the table also makes sure that the object has it, so the call changes an
        // object that had no dynamic data before.
        TKClass_Table* table = object.TABLES_TableNeeded(u"K1GRDYDA"_s);
        return dynamic_cast<PendraTestDynamicData*>(table->GetTableClassData());
    }
    // TESTBOR with the dynamic tables Cone (CPT01: QC, FS), Sleeve (CPT02: FR) and Dilatometer
    // (DMT: P0), in that order.
    static TKOwned<TKClass_KolvexObject> dynamicObject()
    {
        TKOwned<TKClass_KolvexObject> object = NewTestObject();
        PendraTestDynamicData* data = dynamicData(*object);
        data->AddTable(u"CPT01"_s, u"Cone"_s, {u"QC"_s, u"FS"_s});
        data->AddTable(u"CPT02"_s, u"Sleeve"_s, {u"FR"_s});
        data->AddTable(u"DMT"_s, u"Dilatometer"_s, {u"P0"_s});
        return object;
    }
    static QStringList captions(const TKClass_KolvexTreeNode* first)
    {
        QStringList texts;
        // Walks one level of the tree and leaves children out; a null first node gives an empty
        // list.
        for (const TKClass_KolvexTreeNode* node = first; node; node = node->GetNextSibling())
            texts.append(node->Text());
        return texts;
    }
    static QStringList lines(const TStringList& list) { return list.ToQStringList(); }

    // Held by the fixture and not by a test body, so it stays alive until TearDown has uninstalled
    // it.
    LoadedConfiguration Configuration;
};

// ---------------------------------------------------------------------------------------------
// Foundation-analysis objects

TEST_F(PendraTest, ANewerStoredConfigurationVersionIsInvalid)
{
    struct Case {
        const char* Stored;
        const char* Loaded;
        bool Invalid;
    };
    // Versions compare part by part as numbers: 2.10 is newer than 2.9 because 10 exceeds 9,
    // although as text it would sort before it. 2.0 does not count as newer than 2, while 2.1.1
    // does count as newer than 2.1. An empty stored version is never invalid.
    const std::vector<Case> cases = {
        {"2.10", "2.9", true},  {"2.9", "2.10", false},  {"2", "2", false},      {"2.0", "2", false},
        {"2", "2.1", false},    {"10.1", "2.10", true},  {"2.10", "10.1", false}, {"2.1.1", "2.1", true},
        {"", "2.9", false},     {"", "", false},
    };
    InstallKolvexFoundationAnalysis(&Configuration);
    const struct {
        const char* Type;
        // Two of the types, K1GRANLY and K1GRPANL, keep their version in the same property, 21.
        quint8 Property;
    } kinds[] = {{"K1GRGRM", 11}, {"K1GRACTN", 13}, {"K1GRANLY", 21}, {"K1GRPANL", 21}};
    for (const auto& kind : kinds) {
        TKOwned<TKClass_KolvexObject> object = classObject(QString::fromLatin1(kind.Type));
        TK_Kolvex* data = classData(*object);
        ASSERT_NE(data, nullptr) << kind.Type;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << kind.Type << " " << c.Stored << " against " << c.Loaded);
            // One object serves all cases, so the answer has to come from the current property and
            // the current configuration on each call, not from an earlier result.
            data->SetPVString(kind.Property, QString::fromLatin1(c.Stored));
            Configuration.Version = QString::fromLatin1(c.Loaded);
            EXPECT_EQ(object->PENDRA_InvalidConfigFile(), c.Invalid);
        }
        // A version in another class's property is not this class's version.
        data->SetPVString(kind.Property, QString());
        // The own property is empty now and the other two hold 9.9. Against the loaded 1.0,
        // reading a wrong property would report the file as invalid.
        for (const quint8 other : {quint8(11), quint8(13), quint8(21)}) {
            if (other != kind.Property)
                data->SetPVString(other, u"9.9"_s);
        }
        Configuration.Version = u"1.0"_s;
        EXPECT_FALSE(object->PENDRA_InvalidConfigFile()) << kind.Type;
    }
}

TEST_F(PendraTest, WithoutLinkEveryStoredVersionIsNewerAndOtherObjectsAreValid)
{
    TKOwned<TKClass_KolvexObject> model = classObject(u"K1GRGRM"_s);
    classData(*model)->SetPVString(11, u"0.1"_s);
    // Must run before the installation below: with nothing installed even 0.1 counts as newer.
    EXPECT_TRUE(model->PENDRA_InvalidConfigFile()) << "no configuration loaded";

    // A stored layer description carries no configuration version; a borehole has no class
    // table; nor has an object whose class table is missing.
    InstallKolvexFoundationAnalysis(&Configuration);
    TKOwned<TKClass_KolvexObject> layers = classObject(u"K1GROUND"_s);
    ASSERT_NE(classData(*layers), nullptr);
    // Property 11 is the one that decides for a ground model. Here the same property holds 9.9 and
    // the object still has to be valid, so the kind of object matters and not just the stored
    // value.
    classData(*layers)->SetPVString(11, u"9.9"_s);
    EXPECT_FALSE(layers->PENDRA_InvalidConfigFile());
    EXPECT_FALSE(NewTestObject()->PENDRA_InvalidConfigFile());
    // The version 0.1 goes away together with the class table, which leaves nothing to compare.
    model->TABLES_DeleteTable(u"K1GRGRM"_s);
    EXPECT_FALSE(model->PENDRA_InvalidConfigFile());
}

// The fields of the ground model's table whose last value is their default, from its first
// record, into every general-data table that has them, overwriting.
TEST_F(PendraTest, CoordinatesOfTheGroundModelGoToTheGeneralData)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    // With XCOORD added here, GD_MAIN and GD_EXTRA both have the field, so the test can tell
    // whether the value reaches both tables or stops at the first.
    TKClass_FieldDefs* extra = object->TABLES_FindStructure(u"GD_EXTRA"_s)->FieldDefs();
    extra->AddField(u"XCOORD"_s, u"N"_s, 20, 2, quint16(extra->Count() + 1), 0, u"x"_s);
    // Values to start from: 1.00 has to be replaced by the model's coordinate, Keep has to survive
    // because its source field is not flagged.
    object->GENDATA_SetFieldContent(u"XCOORD"_s, u"1.00"_s, true, false);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Keep"_s, true, false);

    TKOwned<TKClass_Table> source = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_FieldDefs* fields = source->GetFieldDefs();
    for (const QString& name : {u"XCOORD"_s, u"LONGNAME"_s, u"YCOORD"_s, u"UNKNOWN"_s}) {
        TKClass_FieldDef* field = fields->AddField(name, u"C"_s, 20, 0, quint16(fields->Count() + 1), 0, name);
        // LONGNAME exists on both sides and is the one field without the flag, so the flag alone
        // keeps it from being copied. UNKNOWN has the flag but no counterpart in the object.
        field->SetMesParamLastValueDefault(name != u"LONGNAME"_s);
    }
    const auto addRecord = [&](const QStringList& values) {
        TKClass_Record* record = source->GetTableData()->AppendRecord(qint32(source->GetRecordCount() + 1), false);
        // Values go in by position and follow the field order above: 0 is XCOORD, 1 LONGNAME, 2
        // YCOORD, 3 UNKNOWN.
        for (qsizetype i = 0; i < values.size(); ++i)
            record->SetValue(qint32(i), values.at(i));
    };

    object->PENDRA_SetCoords(source.get());
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"XCOORD"_s), u"1.00"_s) << "no record: nothing";
    addRecord({u"3500000.5"_s, u"Model"_s, u"5800000.25"_s, u"x"_s});
    // Differs from the first record in each field, so a copy from the last record would show as 1
    // and 2 in the coordinates.
    addRecord({u"1"_s, u"Second"_s, u"2"_s, u"y"_s});
    object->PENDRA_SetCoords(source.get());

    EXPECT_EQ(object->GENDATA_GetFieldContent(u"YCOORD"_s), u"5800000.25"_s);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"LONGNAME"_s), u"Keep"_s);
    const qint32 mainX = object->TABLES_FindStructure(u"GD_MAIN"_s)->FieldDefs()->FindFieldIndex(u"XCOORD"_s);
    // Reads the two tables separately, as a lookup by field name alone would not show which of
    // them supplied the value.
    EXPECT_EQ(object->GENDATA_FindRecord(u"GD_MAIN"_s)->GetValue(mainX), u"3500000.5"_s);
    EXPECT_EQ(object->GENDATA_FindRecord(u"GD_EXTRA"_s)->GetValue(extra->FindFieldIndex(u"XCOORD"_s)),
              u"3500000.5"_s);
    EXPECT_FALSE(object->GENDATA_HasField(u"UNKNOWN"_s));
    object->PENDRA_SetCoords(nullptr);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"YCOORD"_s), u"5800000.25"_s);
}

// ---------------------------------------------------------------------------------------------
// Dynamic measurement tables

TEST_F(PendraTest, DynamicTablesAreListedAndFoundByTheirReference)
{
    TKOwned<TKClass_KolvexObject> object = dynamicObject();
    TStringList list;
    list.Add(u"kept"_s);
    object->DYNMESDATA_AddTableNames(list);
    // An entry is the number 71, a tab, the table's name and its reference in brackets. New
    // entries follow the existing one in the order the tables were added.
    EXPECT_EQ(lines(list), (QStringList{u"kept"_s, u"71\tCone [>DYM:CPT01]"_s, u"71\tSleeve [>DYM:CPT02]"_s,
                                        u"71\tDilatometer [>DYM:DMT]"_s}));

    const TKClass_Tables* tables = dynamicData(*object)->GetDataTables();
    // Table indexes start at 0, so 1 is Sleeve. Comparing pointers shows that the object's own
    // table is returned; the next line shows that letter case in the reference does not matter.
    EXPECT_EQ(object->DYNMESDATA_FindTable(u">DYM:CPT02"_s), tables->Table(1));
    EXPECT_EQ(object->DYNMESDATA_FindTable(u">dym:dmt"_s), tables->Table(2));
    // In turn: a descriptor without its prefix, a shortened descriptor, another prefix and an
    // empty reference. The shortened one shows that a partial match is not enough.
    for (const QString& missing : {u"CPT01"_s, u">DYM:CPT0"_s, u">DS:CPT01"_s, QString()})
        EXPECT_EQ(object->DYNMESDATA_FindTable(missing), nullptr) << missing.toStdString();

    // Without dynamic measurement data (no table of type 37, or class data that has none).
    TKOwned<TKClass_KolvexObject> plain = NewTestObject();
    TStringList none;
    plain->DYNMESDATA_AddTableNames(none);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(plain->DYNMESDATA_FindTable(u">DYM:CPT01"_s), nullptr);
    // Called for its effect: the object now has the class data, but its table collection is still
    // null.
    dynamicData(*plain);
    plain->DYNMESDATA_AddTableNames(none);
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(PendraTest, ParameterTreeOfTheDynamicTables)
{
    TKOwned<TKClass_KolvexObject> object = dynamicObject();
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    TKClass_KolvexTreeNode* root = tree->AddNameNode(nullptr, u"Object"_s, 0, nullptr);
    object->DYNMESDATA_BuildParameters(tree.get(), root, {}, QString());
    // Tables keep the order in which they were added, whereas the fields below them are sorted: fs
    // comes before qc although QC was added first.
    EXPECT_EQ(captions(root->GetFirstChild()),
              (QStringList{u"Cone   [CPT01]"_s, u"Sleeve   [CPT02]"_s, u"Dilatometer   [DMT]"_s}));
    const TKClass_KolvexTreeNode* cone = root->GetFirstChild();
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(cone->ClassImageIndex(), 71);
    EXPECT_EQ(cone->Data(), nullptr);
    EXPECT_EQ(captions(cone->GetFirstChild()), (QStringList{u"fs   [FS]"_s, u"qc   [QC]"_s}));

    // For XY charts the fields carry the table's reference; a reference takes only its table.
    TKOwned<TKClass_KolvexTree> xy = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // A null parent puts the table nodes at the top level of the tree. The lower-case reference
    // still selects CPT01, and the captions show it in its stored spelling.
    object->DYNMESDATA_BuildParameters(xy.get(), nullptr, lbtvo_DynForXY, u">dym:cpt01"_s);
    ASSERT_EQ(captions(xy->RootNode()), QStringList{u"Cone   [CPT01]"_s});
    EXPECT_EQ(captions(xy->RootNode()->GetFirstChild()),
              (QStringList{u"fs   [>DYM:CPT01.FS]"_s, u"qc   [>DYM:CPT01.QC]"_s}));

    TKOwned<TKClass_KolvexTree> none = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    object->DYNMESDATA_BuildParameters(none.get(), nullptr, lbtvo_DynForXY, u">DYM:NOPE"_s);
    EXPECT_EQ(none->RootNode(), nullptr);
    // The tree is still empty from the call before, so it can be used again to show that an object
    // without dynamic data adds no node.
    NewTestObject()->DYNMESDATA_BuildParameters(none.get(), nullptr, {}, QString());
    EXPECT_EQ(none->RootNode(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Pumping-test version tables

TEST_F(PendraTest, PumpingTestTablesInVersionOrderAndSortedByText)
{
    TKOwned<TKClass_KolvexObject> object = newSplitObject();
    TStringList list;
    object->HNM_AddTableNames(list);
    EXPECT_EQ(list.Count(), 0) << "no version tables";

    // Neither alphabetical nor uniform in case, so version order and text order give different
    // lists.
    const QStringList names = {u"Zeta test"_s, u"alpha test"_s, u"Beta test"_s};
    for (qint32 version = 1; version <= 3; ++version) {
        qsizetype titleRecord = -1;
        TKClass_Table* table = object->TTABS_CreateNewVersion(vttps_Pumping, version, titleRecord);
        ASSERT_NE(table, nullptr);
        // Versions count from 1 and the names from 0: version 1 becomes Zeta test, listed below
        // with HNMT0001.
        table->GetTableStructure()->Description()->SetTab_Name(names.at(version - 1));
    }
    ASSERT_EQ(object->NMTabs->Count(), 3);
    list.Add(u"kept"_s);
    object->HNM_AddTableNames(list);
    EXPECT_EQ(lines(list), (QStringList{u"kept"_s, u"Zeta test [HNMT0001]"_s, u"alpha test [HNMT0002]"_s,
                                        u"Beta test [HNMT0003]"_s}));
    // The count is back at zero, so filling the list leaves no update open on it.
    EXPECT_EQ(list.UpdateCount(), 0);

    TStringList sorted;
    object->HNM_AddTableNamesLV(sorted);
    // The order ignores case: a comparison by character code would put alpha test last, after Zeta
    // test. These entries also start with an image number and a tab, here 44, which the unsorted
    // list does not have.
    EXPECT_EQ(lines(sorted), (QStringList{u"44\talpha test [HNMT0002]"_s, u"44\tBeta test [HNMT0003]"_s,
                                          u"44\tZeta test [HNMT0001]"_s}));
}

} // namespace
} // namespace TK_KolvexObject_Pendra_test
