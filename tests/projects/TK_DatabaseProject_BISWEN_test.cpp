/*
 * Runs the layer build and the layer export of a database project against a real test database and
 * compares the results record by record and byte by byte. The base fixture registers hand-made
 * object types, creates the raw source tables and switches the recording project to its real load
 * step; the tests then insert rows, load an object and read its tables back. The second fixture
 * puts a fake picture service in place of the installed one, so that export lines depend only on
 * depth, sign and text of the stored layers. Set-up order matters: types are registered before
 * rows are inserted, and the recording is cleared last so that set-up statements are not counted.
 */
#include "projects/TK_DatabaseProject.h"

#include "core/model/TK_ClassRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "projects/KolvexObjectStart.h"
#include "core/util/CodePages.h"
#include "core/util/UserLocale.h"
#include "projects/KolvexObjectExchangeServices.h"
#include "projects/SV_GraphicPics.h"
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
#include "tables/TK_Tables.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_BISWEN_test {
namespace {

using D = TKClass_TableDescription;

// The fields of the matching system structure come first and the named ones are appended as
// 80-character text. The field positions used by the tests therefore depend on the table type: in
// BOBISTYP the three system fields take 0 to 2, so TYPKEY is 3. Adding or reordering names here
// shifts the index lists in the expectations.
TKClass_TableStructure* addTable(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                 quint16 tableType, quint32 flags, const QStringList& fields)
{
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    TKClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetTab_Name(descriptor.toLower());
    description->SetTab_Type(tableType);
    description->SetTab_Opt(flags);
    description->SetTab_InvestigationType(u"BRG"_s);
    // The depth-number flag takes part in choosing the prototype, so the same table type can start
    // with different system fields with and without it.
    const QString prototype = TableTypePrototype(tableType, (flags & (1u << D::OptDepthNumb)) != 0);
    // With an empty prototype name or no such system structure the table simply keeps its own
    // fields.
    if (const TKClass_TableStructure* system = prototype.isEmpty() ? nullptr : GetSystemStructure(prototype))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    TKClass_FieldDefs* defs = structure->FieldDefs();
    // The field number continues after the fields already there: with three system fields present
    // the first name gets 4, the next 5.
    for (const QString& name : fields)
        defs->AddField(name, u"C"_s, 80, 0, quint16(defs->Count() + 1), 0, name.toLower());
    return structure;
}

// BOBISWEN: general data BGD (PKEY), types BOBISTYP (18: key 3, name 4, date 5), layers
// BOBISSCH (19, depth-numbered: depths 5 and 6, PETRO 7, SBESTFOLGE 8, REMARK 9).
// BKBISWEN: the same with BKBISTYP and BKBISSCH (without a sequence field).
// TESTARC: general data BGD and layers ARCLAY (2: bottom 2, SIGN 3, TEXT 4).
void buildTypes(TKClass_ObjectTypeDefinitions& definitions)
{
    // The object types further down refer to these tables by descriptor. BGD is shared by all six
    // types, VERTIT and VERLAY by the three versioned ones, so a change to one of them reaches
    // several tests.
    addTable(definitions, u"BGD"_s, 1, 1u << D::OptMainTab, {u"SHORTNAME"_s, u"LONGNAME"_s, u"PKEY"_s});
    addTable(definitions, u"BOBISTYP"_s, 18, 0, {u"TYPKEY"_s, u"TYPNAME"_s, u"TYPDATE"_s});
    addTable(definitions, u"BOBISSCH"_s, 19, 1u << D::OptDepthNumb, {u"PETRO"_s, u"SBESTFOLGE"_s, u"REMARK"_s});
    addTable(definitions, u"BKBISTYP"_s, 18, 0, {u"TYPKEY"_s, u"TYPNAME"_s});
    addTable(definitions, u"BKBISSCH"_s, 19, 1u << D::OptDepthNumb, {u"PETRO"_s});
    addTable(definitions, u"ARCLAY"_s, 2, 0, {u"SIGN"_s, u"TEXT"_s});
    addTable(definitions, u"VERTIT"_s, 18, 0, {u"TITLE"_s});
    addTable(definitions, u"VERLAY"_s, 19, 1u << D::OptDepthNumb, {u"SIGN"_s, u"TEXT"_s});
    definitions.AppendObjectType({u"BOBISWEN"_s, u"Soil borehole"_s, 0, {u"BGD"_s, u"BOBISTYP"_s, u"BOBISSCH"_s}});
    definitions.AppendObjectType({u"BKBISWEN"_s, u"Soil map point"_s, 0, {u"BGD"_s, u"BKBISTYP"_s, u"BKBISSCH"_s}});
    definitions.AppendObjectType({u"TESTARC"_s, u"Export borehole"_s, 0, {u"BGD"_s, u"ARCLAY"_s}});
    for (const QString& type : {u"ABDBSEP3"_s, u"ABDBVOSK"_s, u"AWTHXVN"_s})
        definitions.AppendObjectType({type, u"Versioned borehole"_s, 0, {u"BGD"_s, u"VERTIT"_s, u"VERLAY"_s}});
    // Comes last, when the tables and the object types that name them are complete.
    definitions.CheckObjectTypeStructures();
}

class BISWENFixture : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
    }
    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, not this one.
        // Without this check the code below would go on with a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // These definitions live only until SetUp ends. Objects made later take their types from
        // the definitions of the database, not from here.
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        buildTypes(*definitions);
        for (const QString& type :
             {u"BOBISWEN"_s, u"BKBISWEN"_s, u"TESTARC"_s, u"ABDBSEP3"_s, u"ABDBVOSK"_s, u"AWTHXVN"_s}) {
            ASSERT_EQ(Db().LOCTYPE_Register(type, definitions.get(), false), 1) << type.toStdString();
            Db().TABLES_CheckObjectTypeLOCTables(type);
        }
        // MASTERKEY holds the PKEY of the object a type belongs to, and TYPKEY is what the layers
        // refer to. The inserts name no columns, so the column order here must match the value
        // order in AddType.
        Run(u"CREATE TABLE %1 (TYPKEY VARCHAR(10), MASTERKEY VARCHAR(10), TYPNAME VARCHAR(20), TYPDATE VARCHAR(10))"_s
                .arg(T(u"BIS_TYP"_s)));
        // Both layer tables have the same shape, so AddLayer serves either. FKEY holds the type
        // key and HSKEY the key of the main layer, with 0 for a layer that is a main layer itself.
        // Here too the column order must match the insert.
        for (const QString& table : {u"BIS_BOSCH"_s, u"BIS_BKSCH"_s})
            Run(u"CREATE TABLE %1 (SKEY VARCHAR(10), FKEY VARCHAR(10), C2 VARCHAR(10), C3 VARCHAR(10), "
                "TEUFE_VON REAL, TEUFE_BIS REAL, HSKEY VARCHAR(10), PETRO VARCHAR(20), SBESTFOLGE INTEGER, "
                "REMARK VARCHAR(20))"_s.arg(T(table)));
        // Set after the tables exist. Clearing the recording afterwards lets a test count its own
        // reads from zero.
        Project().RunHooks = true;
        Project().ResetRecording();
    }

    void AddType(const QString& key, const QString& master, const QString& name)
    {
        // One arg call with several strings replaces the markers in a single pass, so a percent
        // sign inside a value is not taken for a marker. The values stand between plain quotes and
        // must not contain an apostrophe.
        Run(u"INSERT INTO %1 VALUES ('%2', '%3', '%4', '2026')"_s.arg(T(u"BIS_TYP"_s), key, master, name));
    }
    void AddLayer(const QString& table, const QString& key, const QString& typeKey, const QString& top,
                  const QString& bottom, const QString& mainKey, const QString& petro, int sequence)
    {
        // The key is used twice: key 101 also gives the remark r101, which lets the expectations
        // tell which source row a built record came from. The depths go in without quotes, as
        // numbers. The sequence is turned into a string because this form of arg takes strings
        // only.
        Run(u"INSERT INTO %1 VALUES ('%2', '%3', 'x', 'y', %4, %5, '%6', '%7', %8, 'r%2')"_s.arg(
            T(table), key, typeKey, top, bottom, mainKey, petro, QString::number(sequence)));
    }
    // A new object of the project of that type and number with its general data.
    TKOwned<TKClass_KolvexObject> NewObject(const QString& type, int locID, const QString& pkey)
    {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        object->GetObjectTypeDefinitions()->AddObjectType(Db().DatabaseOTD(), type, true);
        object->GetParams()->SetProjectID(u"PRJ001"_s);
        object->GetParams()->SetLOCID(quint32(locID));
        object->ParentProject = &Project();
        // The layer build looks up its types by this value; an empty one means that nothing is
        // read.
        object->GENDATA_SetFieldContent(u"PKEY"_s, pkey, true, false);
        return object;
    }
    // Through the project's interface (the recording project runs the real step).
    void LoadLayers(TKClass_KolvexObject& object)
    {
        static_cast<TKClass_DatabaseProject&>(Project()).OBJECT_LoadBISWENSchichten(object);
    }
    // Gives one line per record: the record id, then the values at the given field positions,
    // joined by a bar. Positions count from 0, where LOCID stands. With no positions the line is
    // just the record id. A missing table gives an empty list, just like a table without records,
    // so a test that must tell them apart has to ask TABLES_FindTable.
    static QStringList Layers(const TKClass_KolvexObject& object, const QString& table, const QList<int>& fields)
    {
        QStringList lines;
        const TKClass_Table* layers = object.TABLES_FindTable(table);
        for (qsizetype r = 0; layers && r < layers->GetRecordCount(); ++r) {
            QStringList values{QString::number(layers->GetRecord(r)->RecordID)};
            for (int f : fields)
                values.append(layers->GetRecord(r)->GetValue(f));
            lines.append(values.join(u'|'));
        }
        return lines;
    }
};

class BISWENTest : public BISWENFixture, public ::testing::WithParamInterface<KDOTestBackend> {};

// Two types of the object (the database gives them in reverse key order) become versions 1
// and 2 in key order; main layers get new layer ids, sub-layers that of their main layer; a
// sub-layer whose main layer is not in its type is dropped; the sequence field counts within
// each type.
TEST_P(BISWENTest, EachLayerTypeBecomesAVersionWithItsMainAndSubLayers)
{
    // Key 20 is inserted before key 10, so the expected order can only come from sorting by key.
    // Type 30 belongs to master key M2 and must not show up in the object with M1.
    AddType(u"20"_s, u"M1"_s, u"second"_s);
    AddType(u"10"_s, u"M1"_s, u"first"_s);
    AddType(u"30"_s, u"M2"_s, u"other object"_s);
    // Main layers 101 and 104 get the layer ids 0 and 1, and 102 names 101 as its main layer and
    // so shares id 0. Main layers are written before sub-layers, giving the order 101, 104, 102;
    // the source sequence 1, 4, 2 becomes 1, 2, 3.
    AddLayer(u"BIS_BOSCH"_s, u"101"_s, u"10"_s, u"0"_s, u"1.5"_s, u"0"_s, u"Sand"_s, 1);
    AddLayer(u"BIS_BOSCH"_s, u"102"_s, u"10"_s, u"0"_s, u"1.5"_s, u"101"_s, u"Kies"_s, 2);
    // No layer 999 exists, so this row must vanish without leaving a gap in the record ids or the
    // sequence.
    AddLayer(u"BIS_BOSCH"_s, u"103"_s, u"10"_s, u"1.5"_s, u"2"_s, u"999"_s, u"orphan"_s, 3);
    AddLayer(u"BIS_BOSCH"_s, u"104"_s, u"10"_s, u"1.5"_s, u"4.25"_s, u"0"_s, u"Ton"_s, 4);
    // The second type starts afresh: its main layer has layer id 0 and sequence 1 again, while the
    // record ids run on to 4 and 5.
    AddLayer(u"BIS_BOSCH"_s, u"201"_s, u"20"_s, u"0"_s, u"3"_s, u"0"_s, u"Mergel"_s, 1);
    AddLayer(u"BIS_BOSCH"_s, u"202"_s, u"20"_s, u"0"_s, u"3"_s, u"201"_s, u"Schluff"_s, 2);
    AddLayer(u"BIS_BOSCH"_s, u"301"_s, u"30"_s, u"0"_s, u"9"_s, u"0"_s, u"foreign"_s, 1);

    TKOwned<TKClass_KolvexObject> object = NewObject(u"BOBISWEN"_s, 1, u"M1"_s);
    LoadLayers(*object);

    EXPECT_EQ(Layers(*object, u"BOBISTYP"_s, {2, 3, 4, 5}),
              (QStringList{u"1|1|10|first|2026"_s, u"2|2|20|second|2026"_s}));
    // record id | version | layer id | from | to | petro | sequence | remark
    EXPECT_EQ(Layers(*object, u"BOBISSCH"_s, {2, 3, 5, 6, 7, 8, 9}),
              (QStringList{u"1|1|0|0.00|1.50|Sand|1|r101"_s, u"2|1|1|1.50|4.25|Ton|2|r104"_s,
                           u"3|1|0|0.00|1.50|Kies|3|r102"_s, u"4|2|0|0.00|3.00|Mergel|1|r201"_s,
                           u"5|2|0|0.00|3.00|Schluff|2|r202"_s}));
    const TKClass_Table* layers = object->TABLES_FindTable(u"BOBISSCH"_s);
    for (qsizetype r = 0; r < layers->GetRecordCount(); ++r)
        EXPECT_EQ(layers->GetRecord(r)->MEMValues().Find(4711), -1) << "the working key stays behind";
    // A collection that was never created and one that is empty are both accepted.
    EXPECT_TRUE(!object->SVTabs || object->SVTabs->Count() == 0);
    // The key of the object is bound, never pasted.
    for (const TRecordingProject::TStatement& read : Project().Reads)
        EXPECT_FALSE(read.SQL.contains(u"M1"_s)) << read.SQL.toStdString();
}

// Other object types hold centimetres: 250 becomes 2.500.
TEST_P(BISWENTest, OtherTypesDivideCentimetresWithThreeDecimals)
{
    AddType(u"7"_s, u"K9"_s, u"map"_s);
    // 250 and 380 become 2.500 and 3.800, whereas BOBISWEN keeps its value and shows two decimals,
    // 1.5 as 1.50. The sequence 0 is only there to fill the source column, since BKBISSCH has no
    // field for it.
    AddLayer(u"BIS_BKSCH"_s, u"71"_s, u"7"_s, u"250"_s, u"380"_s, u"0"_s, u"Lehm"_s, 0);
    TKOwned<TKClass_KolvexObject> object = NewObject(u"BKBISWEN"_s, 2, u"K9"_s);
    LoadLayers(*object);
    EXPECT_EQ(Layers(*object, u"BKBISSCH"_s, {2, 5, 6, 7}), (QStringList{u"1|1|2.500|3.800|Lehm"_s}));
}

// Without a master key nothing is read; without types the type table stays empty.
TEST_P(BISWENTest, NoMasterKeyReadsNothingAndNoTypesGiveNoLayers)
{
    TKOwned<TKClass_KolvexObject> none = NewObject(u"BOBISWEN"_s, 1, QString());
    LoadLayers(*none);
    EXPECT_TRUE(Project().Reads.isEmpty());
    // The layer table is not even created in this case, which an empty list from Layers would not
    // show.
    EXPECT_EQ(none->TABLES_FindTable(u"BOBISSCH"_s), nullptr);

    TKOwned<TKClass_KolvexObject> empty = NewObject(u"BOBISWEN"_s, 1, u"NOTYPE"_s);
    LoadLayers(*empty);
    // The count covers both loads: the first adds none and the second exactly one, so an object
    // without types causes no further query for layers.
    EXPECT_EQ(Project().Reads.size(), 1);
    EXPECT_TRUE(Layers(*empty, u"BOBISSCH"_s, {}).isEmpty());
}

// The project-id field leaves the structures that have it for the time of the build (the new
// tables are built without it) and comes back into exactly those, also when a read fails.
TEST_P(BISWENTest, TheProjectIdFieldReturnsOnlyWhereItWasOnEveryPath)
{
    AddType(u"10"_s, u"M1"_s, u"first"_s);
    AddLayer(u"BIS_BOSCH"_s, u"101"_s, u"10"_s, u"0"_s, u"2"_s, u"0"_s, u"Sand"_s, 1);
    // The good pass has to come first, because the failing one drops the source table for the rest
    // of the test. Each pass takes a new object, so structures changed in one do not reach the
    // other.
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing);
        if (failing)
            Run(u"DROP TABLE %1"_s.arg(T(u"BIS_BOSCH"_s)));
        TKOwned<TKClass_KolvexObject> object = NewObject(u"BOBISWEN"_s, 1, u"M1"_s);
        TKClass_TableStructures* structures = object->GetObjectTypeDefinitions()->GetTableStructures();
        // Only the layer structure gets the field, which goes to position 0. The type structure
        // stays without it, and its field count is kept to show that nothing was added there.
        structures->TableStructureByDescriptor(u"BOBISSCH"_s)->FieldDefs()->AddFieldPrjID();
        const qsizetype typeFields = structures->TableStructureByDescriptor(u"BOBISTYP"_s)->FieldDefs()->Count();
        if (failing) {
            // The type table still exists, so the build is already under way when the missing
            // layer table makes it throw. The field must be put back on this way out too.
            EXPECT_ANY_THROW(LoadLayers(*object));
        } else {
            LoadLayers(*object);
            EXPECT_EQ(Layers(*object, u"BOBISSCH"_s, {2, 5, 6, 7}), (QStringList{u"1|1|0.00|2.00|Sand"_s}));
            // The built table starts with LOCID although its structure had the project-id field in
            // front. If the field were left in during the build, the positions 2, 5, 6 and 7 would
            // be off by one.
            EXPECT_EQ(object->TABLES_FindTable(u"BOBISSCH"_s)->GetFieldDefs()->GetFieldDef(0)->Field_Name(),
                      u"LOCID"_s);
        }
        // Checked after both branches: the structure has its field back in first place, whether
        // the build finished or threw.
        EXPECT_EQ(structures->TableStructureByDescriptor(u"BOBISSCH"_s)->FieldDefs()->GetFieldDef(0)->Field_Name(),
                  u"PRJ_ID"_s);
        EXPECT_EQ(structures->TableStructureByDescriptor(u"BOBISTYP"_s)->FieldDefs()->Count(), typeFields);
    }
}

// A database whose objects load their layers themselves builds them during the load.
TEST_P(BISWENTest, TheLoadOfSuchADatabaseBuildsTheLayers)
{
    AddType(u"10"_s, u"M1"_s, u"first"_s);
    AddLayer(u"BIS_BOSCH"_s, u"101"_s, u"10"_s, u"0"_s, u"2"_s, u"0"_s, u"Sand"_s, 1);
    AddRegisterRow(u"PRJ001"_s, 5, u"BOBISWEN"_s, 0, {}, {}, {}, {}, u"B5"_s, u"Borehole 5"_s);
    // The master key M1 is known only from this row. The new object below carries no key, so the
    // load must have read the general data before it can find the layers.
    Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SHORTNAME, LONGNAME, PKEY) VALUES ('PRJ001', 5, 1, 'B5', "
        "'Borehole 5', 'M1')"_s.arg(T(u"LOC_BGD"_s)));
    // Must be set before the load, since it is what makes this database build layers on its own;
    // the test makes no direct call to do so.
    Db().DatabaseDefs().FLocLoadProc = u"BISWEN"_s;
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    Project().OBJECT_LoadByID(*object, 5, tuc_metric, {}, {}, lim_NoCheck);
    EXPECT_EQ(Layers(*object, u"BOBISSCH"_s, {2, 5, 6, 7}), (QStringList{u"1|1|0.00|2.00|Sand"_s}));
    // The definitions are as before the load: without the project-id field.
    EXPECT_EQ(object->GetObjectTypeDefinitions()->GetTableStructures()->TableStructureByDescriptor(u"BOBISSCH"_s)
                  ->FieldDefs()->GetFieldDef(0)->Field_Name(),
              u"LOCID"_s);
}

// A parameterised suite runs only for the values listed here, and a further backend is added in
// this list.
INSTANTIATE_TEST_SUITE_P(Backends, BISWENTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

// ---------------------------------------------------------------------------------------------
// The layer export.

// Layer pictures and texts from the table's records: bottom (GetDepthToFldNr), sign numbers
// ("SIGN", blank-separated) and text ("TEXT"); the tables asked for are noted.
class FakeLayerPictures final : public IKolvexLayerPictureServices {
public:
    // Table names in the order they were asked for, noted even when the object has no such table.
    QStringList Tables;
    // The top of a picture is always 0.0; only bottom and signs carry data. Signs "3 9" fill two
    // entries, an empty sign field leaves the count at 0, and numbers beyond the capacity of the
    // array are dropped.
    bool LAYERS_CalculateTablePictures(TKClass_KolvexObject& Object, const QString& TableDescriptor, quint8,
                                       TSVO_LayerPics& Pictures, qint32&) override
    {
        Tables.append(TableDescriptor);
        const TKClass_Table* table = Object.TABLES_FindTable(TableDescriptor);
        if (!table)
            return false;
        const qint32 bottom = table->GetTableStructure()->GetDepthToFldNr();
        const qint32 sign = table->GetFieldDefs()->FindFieldIndex(u"SIGN"_s);
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
            TDIN_Sign fill;
            InitDINSign(fill);
            for (const QString& part : table->GetRecord(r)->GetValue(sign).split(u' ', Qt::SkipEmptyParts))
                if (fill.SignCount < TDIN_Sign::ItemCount)
                    fill.SignArray[fill.SignCount++].SIdx = qint16(part.toInt());
            TDIN_Kons kons;
            Pictures.Add(TSVO_LayerPic(0.0, table->GetRecord(r)->GetValueReal(bottom), fill, kons));
        }
        return true;
    }
    void LAYERS_CalculateMacro(TKClass_KolvexObject& Object, const TKClass_Table* DataTable, const QString& TabDesc,
                               quint16, double, double, bool Auto, TSVO_TransOpts TransOpts, const QString& Macro,
                               double AngleFactor, TSVO_LayerTexts& ResTxte, TSVO_SubLayerTexts* ResSubs) override
    {
        // The arguments are checked inside the fake, so an export that passes other options fails
        // here even when its lines look right.
        EXPECT_EQ(Macro, u"$TEXT$"_s);
        EXPECT_TRUE(TransOpts.testFlag(to_UseChar13));
        EXPECT_TRUE(Auto);
        EXPECT_EQ(AngleFactor, 1.0);
        EXPECT_EQ(DataTable, nullptr);
        EXPECT_EQ(ResSubs, nullptr);
        const TKClass_Table* table = Object.TABLES_FindTable(TabDesc);
        const qint32 text = table->GetFieldDefs()->FindFieldIndex(u"TEXT"_s);
        // The last layer gets no text when it is marked so.
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
            // A marked layer adds no entry at all, which makes the text list shorter than the
            // picture list. The mark fits only the last layer, as a gap further up would move the
            // later texts one place forward.
            if (table->GetRecord(r)->GetValue(text) != u"<none>"_s) {
                TSVO_LayerText layerText;
                layerText.TheText = table->GetRecord(r)->GetValue(text);
                ResTxte.Add(layerText);
            }
        }
    }
    // The interpretation group's version: GroupVersion, none when it is empty.
    QString GroupVersion;
    // One entry per request: the descriptor, a bar, and the word first when the automatic choice
    // is asked for.
    QStringList VersionRequests;
    // When there is no group version the output argument is left untouched and only the result
    // tells the caller.
    bool LAYERS_GetVersionByIntGruppe(TKClass_KolvexObject&, const QString& GrpDesc, bool AutoTab,
                                      QString& VersionDescriptor) override
    {
        VersionRequests.append(GrpDesc + (AutoTab ? u"|first"_s : u"|"_s));
        if (GroupVersion.isEmpty())
            return false;
        VersionDescriptor = GroupVersion;
        return true;
    }
};

class ArcViewTest : public BISWENTest {
protected:
    void SetUp() override
    {
        BISWENTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(FDir.isValid());
        // The installed service is a plain pointer to a member of this fixture, so it has to be
        // replaced again before the fixture is destroyed.
        FPrevious = InstallKolvexLayerPictureServices(&FPictures);
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped or failed SetUp. FPrevious is then still null, which
        // selects the built-in services.
        InstallKolvexLayerPictureServices(FPrevious);
        BISWENTest::TearDown();
    }
    void AddObject(int locID, const QString& type)
    {
        // An object needs both rows: the register entry with its type and the general data record
        // under the same LOCID.
        AddRegisterRow(u"PRJ001"_s, locID, type, 0, {}, {}, {}, {}, u"S"_s, u"Object "_s + QString::number(locID));
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, LONGNAME) VALUES ('PRJ001', %2, 1, 'x')"_s.arg(T(u"LOC_BGD"_s))
                .arg(locID));
    }
    void AddArcLayer(int locID, int recID, const QString& bottom, const QString& sign, const QString& text)
    {
        // The first three arg calls fill markers 1 to 3 in turn. The last one fills three at once
        // and takes the free text, so a percent sign in it is not read as a marker. Apostrophes in
        // the text are doubled for SQL.
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, DEPTH, SIGN, TEXT) VALUES ('PRJ001', %2, %3, %4, '%5', '%6')"_s
                .arg(T(u"LOC_ARCLAY"_s))
                .arg(locID)
                .arg(recID)
                .arg(bottom, sign, QString(text).replace(u"'"_s, u"''"_s)));
    }
    QByteArray Export(const QString& type = u"TESTARC"_s, const QString& table = u"ARCLAY"_s)
    {
        Project().OBJECT_ExportArcView(type, table, u"$TEXT$"_s, File());
        QFile file(File());
        // A non-fatal check, because ASSERT macros cannot be used in a function that returns a
        // value. The file is opened without text mode, so the CR LF line ends are compared as
        // written. The export must create the file even when it has no lines to write.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    QString File() const { return FDir.filePath(u"layers.txt"_s); }

    QTemporaryDir FDir;
    FakeLayerPictures FPictures;
    IKolvexLayerPictureServices* FPrevious = nullptr;
};

// One line per layer; the text is quoted only when it holds the separator, a quote or a line
// break. The depth has one decimal and the user's decimal separator.
TEST_P(ArcViewTest, OneLinePerLayerWithTheTextQuotedOnlyWhereItMustBe)
{
    struct Case {
        QString Text;
        QByteArray Line;
    };
    // Inner quotes are doubled and the whole text is then wrapped, so the word fett ends in three
    // quotes: two for its own, one for the field. A lone CR or a lone LF is enough to force
    // quoting. The umlaut U+00F6 is expected as the single byte F6, not as a UTF-8 pair.
    const QList<Case> cases{
        {u"Sand"_s, "7,12.5,3,Sand\r\n"},
        {u"Sand, kiesig"_s, "7,12.5,3,\"Sand, kiesig\"\r\n"},
        {u"Ton \"fett\""_s, "7,12.5,3,\"Ton \"\"fett\"\"\"\r\n"},
        {u"Kies\rgrob"_s, "7,12.5,3,\"Kies\rgrob\"\r\n"},
        {u"Kies\ngrob"_s, "7,12.5,3,\"Kies\ngrob\"\r\n"},
        {u"Kies grobk\u00f6rnig"_s, "7,12.5,3,Kies grobk\xf6rnig\r\n"},
    };
    AddObject(7, u"TESTARC"_s);
    TKUserLocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        // The object stays and only its layer is exchanged, so every export holds exactly one
        // line.
        Run(u"DELETE FROM %1"_s.arg(T(u"LOC_ARCLAY"_s)));
        // The layer has the signs 3 and 9, but only the first one, 3, appears in the line.
        AddArcLayer(7, 1, u"12.5"_s, u"3 9"_s, c.Text);
        EXPECT_EQ(Export(), c.Line);
    }
}

// Under a German locale the depth keeps its ".", so every line has its four fields; signs
// without entries give 0; a layer without text ends with an empty field; other types and
// objects without layers write nothing.
TEST_P(ArcViewTest, GermanDepthsEmptySignsAndMissingTexts)
{
    AddObject(7, u"TESTARC"_s);
    AddArcLayer(7, 1, u"2"_s, u""_s, u"Mutterboden"_s);
    AddArcLayer(7, 2, u"12.5"_s, u"3"_s, u"Sand"_s);
    AddArcLayer(7, 3, u"14.04"_s, u"5"_s, u"<none>"_s);
    AddObject(8, u"BOBISWEN"_s);
    // The lower-case type name still matches. This object has no layers, so it is asked for
    // pictures but adds no line.
    AddObject(9, u"testarc"_s);
    // German number format would write 12,5, and that comma is also the field separator. The
    // expected lines keep the point, and 14.04 is cut to one decimal as 14.0.
    TKUserLocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Export(), QByteArray("7,2.0,0,Mutterboden\r\n7,12.5,3,Sand\r\n7,14.0,5,\r\n"));
    // Two requests, for objects 7 and 9. Object 8 has another type and is passed over before any
    // picture is calculated.
    EXPECT_EQ(FPictures.Tables, (QStringList{u"ARCLAY"_s, u"ARCLAY"_s}));
}

// The file is replaced only when complete: a failing export keeps the previous file; a folder
// that does not exist gives the file error.
TEST_P(ArcViewTest, AFailedExportKeepsThePreviousFile)
{
    AddObject(7, u"TESTARC"_s);
    AddArcLayer(7, 1, u"2"_s, u"1"_s, u"Sand"_s);
    {
        // The inner block closes the file, so its content is written out before the export starts.
        QFile previous(File());
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("previous\r\n");
    }
    InstallKolvexLayerPictureServices(nullptr);   // the built-in services raise
    EXPECT_ANY_THROW(Project().OBJECT_ExportArcView(u"TESTARC"_s, u"ARCLAY"_s, u"$TEXT$"_s, File()));
    QFile kept(File());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("previous\r\n"));
    // The folder must hold nothing but the old file, so a failed export may not leave a partial
    // file beside it.
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList{u"layers.txt"_s});

    const QStringList lines = ErrorLines([&] {
        Project().OBJECT_ExportArcView(u"TESTARC"_s, u"ARCLAY"_s, u"$TEXT$"_s, FDir.filePath(u"no/such/x.txt"_s));
    });
    // Fatal on purpose, since first() needs a list with at least one element.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().contains(u"could not be created"_s)) << lines.first().toStdString();
}

// Versioned types: ABDBSEP3 takes the version of the interpretation group, ABDBVOSK and
// AWTHXVN their first layer version; without such a version they write nothing.
TEST_P(ArcViewTest, VersionedTypesExportTheLayersOfOneVersion)
{
    // Versions 2 (first title record) and 3, one layer each.
    auto addVersioned = [&](int locID, const QString& type, bool withVersions) {
        // Without versions the object still has its register entry and general data, only no
        // titles and layers.
        AddObject(locID, type);
        if (!withVersions)
            return;
        const QString titles = T(u"LOC_VERTIT"_s);
        const QString layers = T(u"LOC_VERLAY"_s);
        // Title record 1 carries version 2 and record 2 version 3.
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, INTV, TITLE) VALUES ('PRJ001', %2, 1, 2, 'Field')"_s.arg(titles)
                .arg(locID));
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, INTV, TITLE) VALUES ('PRJ001', %2, 2, 3, 'Group')"_s.arg(titles)
                .arg(locID));
        // The layers are stored the other way round from the titles: record 1 belongs to version
        // 3. An export that simply took the first layer record would give Ton instead of Sand for
        // the types that use the first version.
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, INTV, LAYERID, LAYERCNTR, DEPTHFROM, DEPTHTO, SIGN, TEXT) VALUES "
            "('PRJ001', %2, 1, 3, 1, 1, 0, 2.5, '5', 'Ton')"_s.arg(layers)
                .arg(locID));
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, INTV, LAYERID, LAYERCNTR, DEPTHFROM, DEPTHTO, SIGN, TEXT) VALUES "
            "('PRJ001', %2, 2, 2, 1, 1, 0, 1.5, '4', 'Sand')"_s.arg(layers)
                .arg(locID));
    };
    TKUserLocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        QString Type;
        bool WithVersions;
        QString GroupVersion;
        QByteArray Lines;
        QStringList Tables;
    };
    // The descriptor ends in the version number: SV_V0003 leads to the layer at 2.5 with sign 5,
    // SV_V0002 to the one at 1.5 with sign 4. The lower-case case has versions but no group
    // version, so it must write nothing rather than fall back to the first one.
    const QList<Case> cases{
        {u"ABDBSEP3"_s, true, u"SV_V0003"_s, "7,2.5,5,Ton\r\n", {u"SV_V0003"_s}},
        {u"abdbsep3"_s, true, QString(), "", {}},
        {u"ABDBVOSK"_s, true, QString(), "7,1.5,4,Sand\r\n", {u"SV_V0002"_s}},
        {u"AWTHXVN"_s, true, QString(), "7,1.5,4,Sand\r\n", {u"SV_V0002"_s}},
        {u"ABDBVOSK"_s, false, QString(), "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type.toStdString());
        // Object 7 is created anew with another type in each case, so its rows in all four tables
        // have to go first.
        for (const QString& table : {u"LOC_LOCREG"_s, u"LOC_BGD"_s, u"LOC_VERTIT"_s, u"LOC_VERLAY"_s})
            Run(u"DELETE FROM %1"_s.arg(T(table)));
        addVersioned(7, c.Type.toUpper(), c.WithVersions);
        // The fake lives as long as the test, so its notes would otherwise pile up from case to
        // case.
        FPictures.Tables.clear();
        FPictures.VersionRequests.clear();
        FPictures.GroupVersion = c.GroupVersion;
        EXPECT_EQ(Export(c.Type, u"VERLAY"_s), c.Lines);
        EXPECT_EQ(FPictures.Tables, c.Tables);
        // Only ABDBSEP3 asks for the group version, once and without the automatic choice, even
        // when the answer is that there is none. The other types must not ask at all.
        const bool byGroup = c.Type.compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0;
        EXPECT_EQ(FPictures.VersionRequests, byGroup ? QStringList{u"VERLAY|"_s} : QStringList());
    }

}

// The derived suite needs its own instantiation; the one for BISWENTest does not cover it.
INSTANTIATE_TEST_SUITE_P(Backends, ArcViewTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_BISWEN_test
