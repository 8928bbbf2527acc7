// An object of the installed type K1BORLOG in a new SQLite project database: its general data,
// a configurable layer described by the shipped style sheet and drawn with the shipped fill
// pattern, a sample and a water level, saved and loaded again; the rules of its tables; its
// borehole log.
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_DrawVarText.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/logs/TK_DrawGWater.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_DrawSamples.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/World.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_TableSelection.h"
#include "core/model/TK_KolvexTree.h"
#include "core/model/TK_KolvexCollection.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Properties.h"
#include "layers/TK_UGL_Property.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "measurements/TK_MeasurementDescription.h"
#include "layers/editor/Meth_BaseEdit.h"
#include "layers/editor/TITNOTE.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/graphics/logs/LogTestFrame_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/tools/ObjectTypePackage_fixture.h"
#include "tools/ObjectTypePackageCompiler.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyleOptionHeader>

namespace K1BORLOG_object_test {
namespace {

using namespace Qt::StringLiterals;

// Longer than the short name derived from it: of these 27 characters the save test expects the
// first 15, "Borehole BH-101", as SHORTNAME.
const QString kLongName = u"Borehole BH-101 north slope"_s;

// The user-interface set-up of the widget tests, for the grid of a test.
class TUiScope : public TKolvexUiTest {
public:
    // googletest does not run this object, so its constructor and destructor call the set-up and
    // tear-down themselves. The user interface therefore lives exactly as long as the variable,
    // which a test declares before its widgets so that they are destroyed first.
    TUiScope() { SetUp(); }
    ~TUiScope() override { TearDown(); }
    TKolvexMainWindowStub* Main() { return MainWindow(); }

private:
    // TestBody is pure virtual in the googletest base class; the empty one makes the class
    // instantiable.
    void TestBody() override {}
};

// The installation with one project database, TESTDB, a new SQLite file, holding the project
// "North slope".
class K1BORLOGObjectTest : public K1BORLOGInstallationTest {
protected:
    // Both the configuration text and SetUp take the path from here, so the connection names the
    // very file that is created.
    QString DatabaseFile() const { return Installation.Dir.path() + u"/project.sqlite"_s; }
    QString IniText() const override
    {
        // DB1 in the list of databases names TESTDB, and the section of that name holds its
        // connection. The two names must agree for the database to be found.
        return u"[System]\r\nSysObjChange=1\r\n\r\n[SystemDataBases]\r\nDB1=TESTDB\r\n\r\n[TESTDB]\r\n"
               "ADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source="_s +
               DatabaseFile() + u"\r\n"_s;
    }
    void SetUp() override
    {
        K1BORLOGInstallationTest::SetUp();
        // A fatal failure in the base set-up does not end this function, and without an
        // installation there is no folder for the database file.
        if (HasFatalFailure())
            return;
        CreateProjectDatabase(DatabaseFile(), u"North slope"_s, Database, FProject);
    }
    void TearDown() override
    {
        // The project is released before the database it was created with, and both before the
        // installation whose folder holds the file.
        FProject.reset();
        Database.reset();
        K1BORLOGInstallationTest::TearDown();
    }

    // Dereferences the project at once, so it may be called only after SetUp has succeeded.
    TKClass_DatabaseProject& Project() { return *ObjectAs<TKClass_DatabaseProject>(FProject.get()); }
    // Loaded as the object data editor loads it.
    TKOwned<TKClass_KolvexObject> Load(qint16 id)
    {
        // A new root for each call: what a test reads after Save comes from the database and not
        // from the object it edited.
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        Project().OBJECT_LoadWithoutDataSequenceData(*object, id, tuc_original, lim_Check, QString(), false);
        // Save repeats this step after writing, so an object is in the same edit state whether it
        // was just loaded or just saved.
        object->RUNTIME_SpecialInitsBeforeEdit();
        return object;
    }
    // Saved as the object data editor saves it.
    void Save(TKClass_KolvexObject& object)
    {
        // The order counts: the calculations may still change values, then the update state is
        // worked out, and the save writes by that state. Values calculated later would not be part
        // of it.
        object.TABLES_SpecialCalcBeforeSave(TPJO_ImportLOCOptions(8));
        // A failed ASSERT ends Save but not the calling test, which goes on with an unsaved object
        // and reports the failure along with its own.
        ASSERT_TRUE(object.TABLES_CalculateUpdated());
        ASSERT_TRUE(Project().OBJECT_SaveUpdates(object, false));
        object.RUNTIME_SpecialInitsBeforeEdit();
    }
    static TKClass_UGL_Borehole* Borehole(TKClass_KolvexObject& object)
    {
        // Null when the table is not available or its class data is of another class. The borehole
        // belongs to the object's table, so the pointer is good only while the object lives.
        TKClass_Table* table = object.TABLES_TableNeeded(u"K1GROUND"_s);
        return table ? ObjectAs<TKClass_UGL_Borehole>(table->GetTableClassData()) : nullptr;
    }
    static qint32 Field(const TKClass_Table& table, const QString& name)
    {
        // Records are addressed by field index, so the tests look the index up by name and do not
        // depend on the order of the fields in the structure.
        return table.GetTableStructure()->FieldDefs()->FindFieldIndex(name);
    }
    // Clay layers down to the bottoms, a sample at 1.00 to 1.45 m (with its identifier, as saving
    // gives one) and a water level measured while drilling; the level's pictures as the object
    // calculates them.
    static TSVO_GWaterPics AddLayersSampleAndLevel(TKClass_KolvexObject& object, std::initializer_list<double> bottoms)
    {
        TSVO_GWaterPics direct;
        TKClass_UGL_Borehole* borehole = Borehole(object);
        // EXPECT and not ASSERT, because ASSERT needs a function without a return value. The
        // callers ask HasFailure after the call to stop on an error in here.
        EXPECT_NE(borehole, nullptr);
        if (!borehole)
            return direct;
        // A layer has only its bottom set and begins where the one before it ends: {2.0, 6.0}
        // gives 0 to 2 m and 2 to 6 m, so the bottoms must rise.
        for (double bottom : bottoms) {
            TKClass_UGL_Layer* layer = borehole->GetLayerData()->GetUGL_Layers()->AddLayer();
            layer->SetBottom(bottom);
            TKClass_UGL_GroundType* groundType = layer->GetUGL_Description()->MainGroundType();
            groundType->SetGroundTypeId(1);
            // The properties exist only once they are prepared for the ground type, and the next
            // line dereferences the one it finds.
            groundType->PrepareNeededProperties(1, true);
            groundType->GetUGL_Properties()->FindByPropertyId(1)->SetPropertyValue(u"CL"_s);
            // Setting properties does not write the text; the description is generated from them
            // once they are complete.
            layer->GenerateDescription();
        }
        TKClass_Table* samples = object.TABLES_TableNeeded(u"K1SAMPLE"_s);
        TKClass_Record* sample = samples->AppendObjectRecord(false);
        sample->SetValue(Field(*samples, u"INVZBEG"_s), u"1.00"_s);
        sample->SetValue(Field(*samples, u"INVZEND"_s), u"1.45"_s);
        sample->SetValue(Field(*samples, u"TESTTYPE"_s), u"U"_s);
        // The drawing tests do not save the object, so the identifier that saving would give is
        // assigned here, after the depths and the type are in.
        object.SAMPLES_CheckInvIds(u"K1SAMPLE"_s);
        TKClass_Table* levels = object.TABLES_TableNeeded(u"K1WATLEV"_s);
        TKClass_Record* level = levels->AppendObjectRecord(false);
        level->SetValue(Field(*levels, u"DRILLDATE"_s), u"14.05.2026"_s);
        level->SetValue(Field(*levels, u"WLSTART"_s), u"1.80"_s);
        level->SetValue(Field(*levels, u"WLEND"_s), u"1.65"_s);
        level->SetValue(Field(*levels, u"BHDEPTH"_s), u"6.00"_s);
        // The result is the reference for the groundwater columns, which must arrive at the same
        // levels from the table by themselves.
        EXPECT_TRUE(object.GWATER_CalculatePictures(u"K1WATLEV"_s, direct, {}));
        return direct;
    }
    // A value of the register row of the object.
    QString RegisterValue(const QString& column, qint16 id)
    {
        // A second connection with a name of its own reads the file, so the value is what the
        // project has written and not what it holds in memory.
        QSqlDatabase side = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"k1borlog-side"_s);
        side.setDatabaseName(DatabaseFile());
        // Stays empty when the file cannot be opened, the query fails or no row has the id, so a
        // comparison with a text then fails.
        QString value;
        if (side.open()) {
            QSqlQuery query(side);
            // A column name cannot be bound as a parameter, so it goes into the statement's text;
            // the id is bound.
            query.prepare(u"SELECT %1 FROM KOLVEX_LOC_LOCREG WHERE LOCID = ?"_s.arg(column));
            query.addBindValue(id);
            if (query.exec() && query.next())
                value = query.value(0).toString();
        }
        // The query has ended with its block and the handle is cleared here, because Qt wants no
        // user of a connection left when it is removed by name.
        side = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"k1borlog-side"_s);
        return value;
    }

    std::unique_ptr<TPJO_Database> Database;
    TKOwned<TK_Kolvex> FProject;
};

// The first borehole of a project gets the groundwater quality of the standard program: its
// data type in the project database with the program's four parameters, and a table for them.
// The layer table has its caption in the package: the query builder's template tree and its
// templates' descriptions name it as they name the other tables.
TEST_F(K1BORLOGObjectTest, TheQueryBuilderNamesTheLayerTableByItsCaption)
{
    // The first object of the type brings the type into the database.
    ASSERT_EQ(Project().OBJECT_CreateWithInv(u"K1BORLOG"_s, tuc_metric, -1), 1);
    // Taken from the definitions in the database and not from the system library, since it is the
    // database that the query works on.
    const TKClass_TableStructure* layers =
        Database->DatabaseOTD().GetTableStructures()->TableStructureByDescriptor(u"K1GROUND"_s);
    ASSERT_NE(layers, nullptr);
    // The caption comes from the table's description; the tree built below has to show this text
    // in place of the descriptor.
    EXPECT_EQ(layers->Description()->Tab_Name(), u"Layer data"_s);

    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->SetQueryResultType(kqqrt_loc);
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // Fills the tree with the templates of the database's tables, so the type must already be in
    // the database by now.
    query->PrepareAllTemplates(*Database, false, *tree);
    QStringList captions;
    const TKClass_KolvexTreeNode* layerNode = nullptr;
    // The loop has no count of its own: it ends when GetIndexNode answers null past the last node.
    for (qsizetype i = 0;; ++i) {
        const TKClass_KolvexTreeNode* node = tree->GetNodes()->GetIndexNode(i);
        if (!node)
            break;
        captions.append(node->Text());
        // Remembered for the description check below; with several nodes of this caption the last
        // one would be taken.
        if (node->Text() == u"Layer data"_s)
            layerNode = node;
    }
    EXPECT_TRUE(captions.contains(u"Borehole general data"_s)) << captions.join(u", "_s).toStdString();
    EXPECT_FALSE(captions.contains(u"K1GROUND"_s)) << captions.join(u", "_s).toStdString();
    ASSERT_NE(layerNode, nullptr) << captions.join(u", "_s).toStdString();
    // The node's data is an untyped pointer, so this cast relies on the table's node carrying a
    // single query.
    const auto* single = static_cast<const TKClass_KQSingleQuery*>(layerNode->Data());
    ASSERT_NE(single, nullptr);
    // The description names the tables by caption; its list of the database's tables follows.
    const QString description = single->QueryDescription();
    // The angle brackets tell the table named in the query from the same word elsewhere in the
    // description, where the list of tables may still show descriptors.
    EXPECT_TRUE(description.contains(u"<Layer data>"_s)) << description.toStdString();
    EXPECT_FALSE(description.contains(u"<K1GROUND>"_s)) << description.toStdString();
}

TEST_F(K1BORLOGObjectTest, StandardProgramAddsTheGroundwaterQualityToTheDatabase)
{
    const qint16 id = Project().OBJECT_CreateWithInv(u"K1BORLOG"_s, tuc_metric, -1);
    ASSERT_GT(id, 0);
    // Counts the program's data types that the database does not have yet: 1 here and 0 at the end
    // of the test, when K1Q has been added.
    EXPECT_EQ(Database->DatabaseINV().DATATYPE_ROOT_ObjectTypeMesProgDataTypesCount(*ObjectTypeDefinitions(),
                                                                                     u"K1BORLOG"_s),
              1);
    Database->MEASUREMENTS_AddObjectTypeMesProgDataTypes(u"K1BORLOG"_s);
    Database->MEASUREMENTS_LoadDictionaries();
    // The pointer belongs to the database's data and is used only up to the reload below.
    const TKClass_MeasurementDataType* quality = Database->DatabaseINV().DATATYPE_ROOT_FindDataType(u"K1Q"_s);
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->Parameters().size(), 4);
    // The new data type is also assigned to the inventory type BOR, and it is the only one there.
    EXPECT_EQ(Database->DatabaseINV().GetInvTypes()->FindInvType(u"BOR"_s)->GetDataTypes(), QStringList{u"K1Q"_s});
    // Read back from the system tables the data type is the same.
    Database->MEASUREMENTS_LoadSystemData();
    // Looked up again, because the reload may have replaced the object that the earlier pointer
    // refers to.
    ASSERT_NE(Database->DatabaseINV().DATATYPE_ROOT_FindDataType(u"K1Q"_s), nullptr);
    EXPECT_EQ(Database->DatabaseINV().DATATYPE_ROOT_FindDataType(u"K1Q"_s)->Parameters().size(), 4);
    EXPECT_EQ(Database->DatabaseINV().DATATYPE_ROOT_ObjectTypeMesProgDataTypesCount(*ObjectTypeDefinitions(),
                                                                                     u"K1BORLOG"_s),
              0);
}

// Fills and saves one object, then checks a second one loaded from the database: first the general
// data, then the layer's text and picture, then the sample and the water level.
TEST_F(K1BORLOGObjectTest, ObjectWithLayerSampleAndWaterLevelSavesAndLoads)
{
    const qint16 id = Project().OBJECT_CreateWithInv(u"K1BORLOG"_s, tuc_metric, -1);
    // The register checks below look the row up by this id; the first object of a new project gets
    // 1.
    ASSERT_EQ(id, 1);
    {
        // The inner block destroys the edited object, so nothing of it is left when the second one
        // is loaded.
        TKOwned<TKClass_KolvexObject> object = Load(id);
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, kLongName, true, false);

        TKClass_UGL_Borehole* borehole = Borehole(*object);
        ASSERT_NE(borehole, nullptr);
        // The standard has to be there before a layer is added, since the layer's ground types and
        // properties come from the configuration.
        ASSERT_NE(borehole->UGL_Conf_Standard(), nullptr) << "the configuration's standard";
        TKClass_UGL_Layer* layer = borehole->GetLayerData()->GetUGL_Layers()->AddLayer();
        layer->SetBottom(2.4);
        TKClass_UGL_GroundType* groundType = layer->GetUGL_Description()->MainGroundType();
        groundType->SetGroundTypeId(1);
        groundType->PrepareNeededProperties(1, true);
        const struct {
            quint16 Property;
            const char16_t* Value;
        } values[] = {{1, u"CL"}, {2, u"ssa"}, {3, u"br"}, {4, u"firm"}, {5, u"moist"}, {6, u"with rootlets"}};
        // The text follows the sheet's order and not this one: 4 firm, 3 br, 2 ssa, 1 CL, 5 moist
        // and 6 become "Firm brown slightly sandy CLAY, moist. With rootlets".
        for (const auto& v : values) {
            TKClass_UGL_Property* property = groundType->GetUGL_Properties()->FindByPropertyId(v.Property);
            // Names the missing property by its number; dereferencing it would end the whole test
            // program.
            ASSERT_NE(property, nullptr) << v.Property;
            property->SetPropertyValue(QString::fromUtf16(v.Value));
        }
        layer->GenerateDescription();
        // The layers were edited through the borehole's objects and not through record values, so
        // the test marks the table as changed itself before Save works out the updates.
        object->TABLES_FindTable(u"K1GROUND"_s)->GetTableData()->WasUpdateC = true;

        TKClass_Table* samples = object->TABLES_TableNeeded(u"K1SAMPLE"_s);
        TKClass_Record* sample = samples->AppendObjectRecord(false);
        sample->SetValue(Field(*samples, u"INVZBEG"_s), u"1.00"_s);
        sample->SetValue(Field(*samples, u"INVZEND"_s), u"1.45"_s);
        QString message;
        TKOwned<TKClass_IDList> calculated = TK_Kolvex::CreateRoot<TKClass_IDList>();
        // SetValue only stores a value; this call runs the rules that depend on the field. Both
        // depths must be in by now: 1.45 less 1.00 m gives the length 45 in centimetres.
        samples->Edit_FieldContentChanged(sample, Field(*samples, u"INVZEND"_s), message, calculated.get());
        sample->SetValue(Field(*samples, u"TESTTYPE"_s), u"U"_s);
        // Written without announcing a change, so the identifier is the test's own and no
        // numbering rule takes part.
        sample->SetValue(Field(*samples, u"INVNAME"_s), u"1"_s);

        TKClass_Table* levels = object->TABLES_TableNeeded(u"K1WATLEV"_s);
        TKClass_Record* level = levels->AppendObjectRecord(false);
        // The day and month of this date return as the text "14/05" of the first level picture.
        level->SetValue(Field(*levels, u"DRILLDATE"_s), u"14.05.2026"_s);
        level->SetValue(Field(*levels, u"WLSTART"_s), u"1.80"_s);
        level->SetValue(Field(*levels, u"WLEND"_s), u"1.65"_s);
        level->SetValue(Field(*levels, u"BHDEPTH"_s), u"6.00"_s);
        Save(*object);
    }

    TKOwned<TKClass_KolvexObject> object = Load(id);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"LONGNAME"_s), kLongName);
    // SHORTNAME was not set by the test; its value is derived from LONGNAME.
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"SHORTNAME"_s), u"Borehole BH-101"_s);
    // The register keeps its own copy of the names, so they are checked there too, through a
    // connection of its own.
    EXPECT_EQ(RegisterValue(u"SHORTNAME"_s, id), u"Borehole BH-101"_s);
    EXPECT_EQ(RegisterValue(u"LONGNAME"_s, id), kLongName);
    EXPECT_EQ(RegisterValue(u"LOCTYPE"_s, id), u"K1BORLOG"_s);

    // The layer's text, written by the shipped main-layer sheet, holds the codes' long texts.
    TKClass_UGL_Borehole* borehole = Borehole(*object);
    ASSERT_NE(borehole, nullptr);
    // Asserted and not only expected, because the next line takes the layer at index 0.
    ASSERT_EQ(borehole->GetLayerData()->GetUGL_Layers()->Count(), 1);
    const TKClass_UGL_Layer* layer = borehole->GetLayerData()->GetUGL_Layers()->Layer(0);
    EXPECT_DOUBLE_EQ(layer->Bottom(), 2.4);
    EXPECT_EQ(layer->DescriptionText(), u"Firm brown slightly sandy CLAY, moist. With rootlets"_s);

    // Its picture: the main soil type's pattern in one column, the minor share beside it.
    TKClass_Dictionary* soils = SystemDictionaryRegistration()->LoadDictionary(u"K1SOIL"_s, nullptr);
    ASSERT_NE(soils, nullptr);
    QChar certainty = u' ';
    // The pattern number is read from the shipped dictionary and not written here, so the test
    // asks that the picture agrees with the dictionary, whatever number it gives.
    const quint16 clay = soils->SEARCH_CODEExt(u"CL"_s, certainty)->CodeDefOfLanguage(9)->GetSign()->Sign1();
    TSVO_LayerPics pictures;
    pictures.ATRCDrv = 9;
    qint32 breakProz = 0;
    // Calculated from the loaded table, so the picture depends on the saved description and not on
    // the one first entered.
    ASSERT_TRUE(object->LAYERS_CalculateTablePictures(u"K1GROUND"_s, 0, pictures, breakProz));
    ASSERT_EQ(pictures.Count(), 1);
    EXPECT_DOUBLE_EQ(pictures.Item(0).LG, 2.4);
    const TDIN_Sign& sign = pictures.Item(0).FillSign;
    // Slot 0 of the array carries the main soil, here CL, and slot 4 the minor share, which comes
    // from the code ssa of property 2.
    EXPECT_EQ(sign.SignArray[0].SIdx, clay);
    EXPECT_EQ(sign.SignArray[0].SQu, 1);
    EXPECT_EQ(sign.SignArray[4].SQu, 10) << "a slightly sandy share of 10 percent";

    // The sample and the drilling progress of the water level.
    const TKClass_Table* samples = object->TABLES_FindTable(u"K1SAMPLE"_s);
    ASSERT_NE(samples, nullptr);
    ASSERT_EQ(samples->GetRecordCount(), 1);
    EXPECT_EQ(samples->GetRecord(0)->GetValue(Field(*samples, u"TESTTYPE"_s)), u"U"_s);
    // The stored text is compared as a number, so its way of writing does not matter.
    EXPECT_EQ(samples->GetRecord(0)->GetValue(Field(*samples, u"INVLENGTH"_s)).toInt(), 45) << "from the depths";
    TSVO_GWaterPics levels;
    ASSERT_TRUE(object->GWATER_CalculatePictures(u"K1WATLEV"_s, levels, {}));
    // One row of the table yields three pictures. The first stands at the surface, depth 0, and
    // takes its two texts from DRILLDATE and WLSTART.
    ASSERT_EQ(levels.Count(), 3);
    EXPECT_DOUBLE_EQ(levels.Item(0).LG, 0.0);
    EXPECT_EQ(levels.Item(0).GWType, 8);
    EXPECT_EQ(levels.Item(0).Txt, u"\r14/05"_s);
    EXPECT_EQ(levels.Item(0).Txt2, u"1.80"_s);
}

// A sub-layer's text, by the shipped sub-layer sheet, begins with its depth.
TEST_F(K1BORLOGObjectTest, SubLayerTextNamesItsDepth)
{
    const qint16 id = Project().OBJECT_CreateWithInv(u"K1BORLOG"_s, tuc_metric, -1);
    TKOwned<TKClass_KolvexObject> object = Load(id);
    TKClass_UGL_Borehole* borehole = Borehole(*object);
    ASSERT_NE(borehole, nullptr);
    TKClass_UGL_Layer* layer = borehole->GetLayerData()->GetUGL_Layers()->AddLayer();
    layer->SetBottom(3.0);
    // Sets the type, prepares its properties and only then fills them, as FindByPropertyId finds
    // nothing to fill before that. It serves main layers and sub-layers alike, since both describe
    // a ground type.
    const auto describe = [](TKClass_UGL_GroundType& groundType, quint16 type,
                             std::initializer_list<std::pair<quint16, QString>> values) {
        groundType.SetGroundTypeId(type);
        groundType.PrepareNeededProperties(type, true);
        for (const auto& [property, value] : values)
            groundType.GetUGL_Properties()->FindByPropertyId(property)->SetPropertyValue(value);
    };
    // The values are given as 1, 4, 3 and read as 4, 3, 1: "Medium dense", "yellow", "SAND".
    describe(*layer->GetUGL_Description()->MainGroundType(), 2, {{1, u"SA"_s}, {4, u"mdense"_s}, {3, u"ye"_s}});
    layer->GenerateDescription();
    EXPECT_EQ(layer->DescriptionText(), u"Medium dense yellow SAND"_s);

    const struct {
        bool AtDepth;
        bool HasTop;
        bool HasBottom;
        QString Text;
    } cases[] = {
        {true, false, false, u"At 1.20 m: Soft grey silty CLAY, wet"_s},
        {false, true, true, u"1.20 - 1.50 m: Soft grey silty CLAY, wet"_s},
        {false, false, false, u"Soft grey silty CLAY, wet"_s},
    };
    // Each case gets a sub-layer of its own, so no flag of an earlier case is carried over.
    for (const auto& c : cases) {
        TKClass_UGL_SubLayer* lens = layer->GetUGL_SubLayers()->AddSubLayer();
        lens->SetAtDepth(c.AtDepth);
        // Top and bottom have the same values in the three cases; the flags alone decide which of
        // them the text names. AtDepth uses the top, 1.2, even though HasTop is false.
        lens->SetTop(1.2);
        lens->SetHasTop(c.HasTop);
        lens->SetBottom(1.5);
        lens->SetHasBottom(c.HasBottom);
        describe(*lens->GetUGL_Description()->MainGroundType(), 1,
                 {{1, u"CL"_s}, {2, u"si"_s}, {3, u"gy"_s}, {4, u"soft"_s}, {5, u"wet"_s}});
        // Comes after the flags and depths, because the depth is written into the text here and a
        // later change would not show.
        lens->GenerateDescription();
        EXPECT_EQ(lens->DescriptionText(), c.Text);
    }
}

// The water depth follows the level field WDMETHOD names (rule 7 of the data models).
TEST_F(K1BORLOGObjectTest, WaterDepthFollowsTheNamedLevelField)
{
    const qint16 id = Project().OBJECT_CreateWithInv(u"K1BORLOG"_s, tuc_metric, -1);
    TKOwned<TKClass_KolvexObject> object = Load(id);
    TKClass_Table* general = object->TABLES_FindTable(u"K1BORLOG"_s);
    ASSERT_NE(general, nullptr);
    // The general data has one record for the object; the rules read and write within it.
    TKClass_Record* record = object->GENDATA_FindRecord(u"K1BORLOG"_s);
    ASSERT_NE(record, nullptr);
    // Does what the editor does with an entry: stores the value, then announces the change so that
    // the rules for that field run. SetValue alone would leave WATERDEPTH as it was.
    const auto change = [&](const QString& field, const QString& value) {
        record->SetValue(Field(*general, field), value);
        QString message;
        TKOwned<TKClass_IDList> calculated = TK_Kolvex::CreateRoot<TKClass_IDList>();
        general->Edit_FieldContentChanged(record, Field(*general, field), message, calculated.get());
    };
    change(u"WLSTANDING"_s, u"12.3"_s);
    // A level is known, but WDMETHOD is still empty and names no field, so nothing is taken over.
    EXPECT_EQ(record->GetValue(Field(*general, u"WATERDEPTH"_s)), QString());
    change(u"WDMETHOD"_s, u"WLSTANDING"_s);
    // Naming the field takes over the level already stored there; the level need not be entered
    // again.
    EXPECT_EQ(record->GetValue(Field(*general, u"WATERDEPTH"_s)), u"12.3"_s);
    change(u"WLSTANDING"_s, u"12.8"_s);
    // From now on a change of the named level is passed on: 12.3 becomes 12.8.
    EXPECT_EQ(record->GetValue(Field(*general, u"WATERDEPTH"_s)), u"12.8"_s);
    change(u"WLSTRIKE"_s, u"3.1"_s);
    EXPECT_EQ(record->GetValue(Field(*general, u"WATERDEPTH"_s)), u"12.8"_s) << "another level field";
}

// New sample ids count within the sample type number of the test type.
TEST_F(K1BORLOGObjectTest, SampleIdsCountWithinTheirSampleType)
{
    const qint16 id = Project().OBJECT_CreateWithInv(u"K1BORLOG"_s, tuc_metric, -1);
    TKOwned<TKClass_KolvexObject> object = Load(id);
    TKClass_Table* samples = object->TABLES_TableNeeded(u"K1SAMPLE"_s);
    ASSERT_NE(samples, nullptr);
    // Returns the identifier that the rules give when TESTTYPE is announced. INVNAME is not set
    // here, so the result is the calculated one.
    const auto add = [&](const QString& top, const QString& type) {
        TKClass_Record* record = samples->AppendObjectRecord(false);
        record->SetValue(Field(*samples, u"INVZBEG"_s), top);
        record->SetValue(Field(*samples, u"TESTTYPE"_s), type);
        QString message;
        TKOwned<TKClass_IDList> calculated = TK_Kolvex::CreateRoot<TKClass_IDList>();
        samples->Edit_FieldContentChanged(record, Field(*samples, u"TESTTYPE"_s), message, calculated.get());
        return record->GetValue(Field(*samples, u"INVNAME"_s));
    };
    // U counts 1 and 2, D begins its own count at 1, and the next U continues with 3, so the D
    // between them uses up no number of U.
    EXPECT_EQ(add(u"1.0"_s, u"U"_s), u"1"_s);
    EXPECT_EQ(add(u"2.0"_s, u"U"_s), u"2"_s);
    EXPECT_EQ(add(u"2.5"_s, u"D"_s), u"1"_s) << "another sample type";
    EXPECT_EQ(add(u"3.0"_s, u"U"_s), u"3"_s);
    // Asked directly, without a sample of that type: the first SPT would be 1, and an empty type
    // has no number to count in and gives an empty identifier.
    EXPECT_EQ(samples->Edit_GetK1TestID(u"SPT"_s), u"1"_s);
    EXPECT_EQ(samples->Edit_GetK1TestID(QString()), QString());
}

// The samples page and the groundwater observations of the object data editor show every
// header whole at its default width: the frozen depths of the samples and the water levels.
TEST_F(K1BORLOGObjectTest, TheSamplesAndWaterLevelGridsShowEveryHeaderWhole)
{
    // Declared before the editor is made and destroyed after it is freed, since the editor's
    // widgets need the user interface.
    TUiScope ui;
    ui.Main();
    const qint16 id = Project().OBJECT_CreateWithInv(u"K1BORLOG"_s, tuc_metric, -1);
    // Created without an owner, so the test frees it at its end.
    auto* editor = static_cast<TBAS_EDITOR*>(
        TKolvexMethodForm::CreateMethodForm(MethodClassOf<TBAS_EDITOR>(), nullptr, nullptr));
    editor->resize(1000, 700);
    editor->show();
    QApplication::processEvents();
    int database = 0;   // an opaque database: the pages only ask whether there is one
    // release hands the object over to the editor; the test must not delete it.
    editor->KolvexObject = Load(id).release();
    // The address is that of a local int, so it may be tested for null but not read through, and
    // the variable must outlive its use by the editor.
    editor->FDatabase = reinterpret_cast<TPJO_Database*>(&database);
    editor->ValidKOMClass = validgc_SingleObject;
    // Set before the pages are opened: the groundwater page shows the table used last, and the
    // caption checked below belongs to K1WATLEV.
    SystemInputMaskRegistration()->LastUsed1ToManyTable = u"K1WATLEV"_s;
    for (const GBEditorType page : {SEDEditor, HEXTEditor}) {
        SCOPED_TRACE(int(page));
        // Each page builds its own grid, so the grid and its view are fetched anew after the
        // switch.
        editor->SetActEditor(page);
        QApplication::processEvents();
        ASSERT_NE(editor->EditGrid, nullptr);
        TKolvexCxTableView* view = editor->EditGrid->KolvexRootLevelView();
        QStringList captions;
        // The frozen columns and the scrolling ones are two views with a header each, and both are
        // measured.
        for (const TKolvexCxBandView* band : {view->FixedBandView(), view->TableView()}) {
            const QHeaderView* header = band->horizontalHeader();
            for (int column = 0; column < header->count(); ++column) {
                // A hidden section takes no width, so it would fail the comparison without being
                // cut off on the screen.
                if (header->isSectionHidden(column))
                    continue;
                QStyleOptionHeader option;
                option.initFrom(header);
                option.text = band->model()->headerData(column, Qt::Horizontal).toString();
                captions.append(option.text);
                // The style itself works out the width with its margins, so the check holds for
                // the style in use and contains no pixel numbers.
                const QSize needed = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
                EXPECT_GE(header->sectionSize(column), needed.width()) << option.text.toStdString();
            }
        }
        // The captions collected above also prove that the page shows the intended table and not
        // an empty grid, for which the width check would pass.
        if (page == SEDEditor) {
            EXPECT_TRUE(view->FixedBandView()->isVisible()) << "the depths are frozen";
            EXPECT_TRUE(captions.contains(u"Sample or test type"_s)) << captions.join(u'|').toStdString();
        } else {
            EXPECT_TRUE(captions.contains(u"Water level at start"_s)) << captions.join(u'|').toStdString();
        }
    }
    // Freed while ui is still alive; the events left over run before the user interface is taken
    // down.
    editor->Free();
    QApplication::processEvents();
}

// "Water depth taken from" on the Groundwater page of the general-data mask is a drop-down of
// the level fields' long texts: choosing one fills the water depth from that level when the
// object is saved, and the code is stored.
TEST_F(K1BORLOGObjectTest, TheWaterDepthIsTakenFromTheLevelChosenInTheMask)
{
    // The interface exists before the host window and outlives it, as locals are destroyed in
    // reverse order.
    const TUiScope ui;
    const qint16 id = Project().OBJECT_CreateWithInv(u"K1BORLOG"_s, tuc_metric, -1);
    TKOwned<TKClass_KolvexObject> object = Load(id);
    TKClass_Table* general = object->TABLES_TableNeeded(u"K1BORLOG"_s);
    ASSERT_NE(general, nullptr);
    // Two levels with different values are stored and no method is named yet, so a final depth of
    // 3.4 can come only from WLSTANDING and not from 2.10.
    general->GetRecord(0)->SetValue(Field(*general, u"WLSTANDING"_s), u"3.40"_s);
    general->GetRecord(0)->SetValue(Field(*general, u"WLSTRIKE"_s), u"2.10"_s);
    // The mask that the installed type brings along, so its layout and its drop-down are those of
    // the package.
    TKolvexSharedMask mask =
        SystemInputMaskRegistration()->LoadKolvexEditMask(u"K1BORLOG"_s, kmaskt_GeneralData, mslop_AutoSelectPrimaryMask);
    ASSERT_NE(mask, nullptr);
    QWidget host;
    host.resize(800, 400);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // A widget can have the focus only in the active window, and the focus is checked below.
    QApplication::setActiveWindow(&host);
    TTitelNote* note = TTitelNote::CreateKolvex(&host, object.get(), MSKEdTIT, u"K1BORLOG"_s, QString(), mask, true);
    note->resize(760, 360);
    note->show();
    note->ShowActSV(false);
    // Without edit mode the fields would not take an entry; the check that the drop-down is
    // enabled depends on it.
    note->SetEditMode(true, false);
    // The Groundwater page.
    note->setCurrentIndex(3);
    QApplication::processEvents();
    QComboBox* combo = nullptr;
    // The field is recognised by the end of its object name, so the test does not rely on its
    // place on the page.
    for (QComboBox* candidate : host.findChildren<QComboBox*>())
        if (candidate->objectName().endsWith(u"_WDMETHOD"_s))
            combo = candidate;
    ASSERT_NE(combo, nullptr) << "the field is a drop-down";
    // The page's labels are whole, none covered by a field.
    QStringList labels;
    for (const TKolvexLabel* label : note->widget(3)->findChildren<TKolvexLabel*>()) {
        labels.append(label->text());
        // The label must be at least as wide as its text in its own font, otherwise the end would
        // be cut off.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->text().toStdString();
        for (const QWidget* field : note->widget(3)->findChildren<QWidget*>()) {
            // Names with a leading E are taken as fields. Geometry is relative to the parent, so
            // two rectangles are compared only when the parents are the same.
            if (field->objectName().startsWith(u'E') && field->parentWidget() == label->parentWidget()) {
                EXPECT_FALSE(field->geometry().intersects(label->geometry()))
                    << label->text().toStdString() << " under " << field->objectName().toStdString();
            }
        }
    }
    EXPECT_TRUE(labels.contains(u"Standing water level after drilling [m]"_s)) << labels.join(u'|').toStdString();
    EXPECT_TRUE(combo->isEnabled());
    QTest::mouseClick(combo, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(combo->hasFocus()) << "the click gives the drop-down the focus";
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered.append(combo->itemText(i));
    // The first entry is empty, so the choice can be taken back; the long texts follow in
    // alphabetical order.
    EXPECT_EQ(offered, (QStringList{QString(), u"Standing water level after drilling"_s,
                                    u"Water level at end of drilling"_s, u"Water strike during drilling"_s}));
    // Chosen in the list that drops down.
    combo->showPopup();
    QApplication::processEvents();
    QAbstractItemView* list = combo->view();
    // The list's model has the rows of the drop-down in the same order, so the position among the
    // offered texts is also the row to click.
    const QModelIndex standing = list->model()->index(offered.indexOf(u"Standing water level after drilling"_s), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(standing).center());
    QApplication::processEvents();
    EXPECT_EQ(combo->currentText(), u"Standing water level after drilling"_s);
    // Carries the mask's entries into the record, which is read right after; the choice in the
    // drop-down alone is not relied on.
    note->PostDataEdit();
    // The record holds the code, the name of the level field, and not the long text that the user
    // sees.
    EXPECT_EQ(general->GetRecord(0)->GetValue(Field(*general, u"WDMETHOD"_s)), u"WLSTANDING"_s);
    // Deleted by hand before the object is saved, since the note works on that object; Qt also
    // takes it off the host's list of children.
    delete note;
    Save(*object);
    TKOwned<TKClass_KolvexObject> loaded = Load(id);
    const TKClass_Table* stored = loaded->TABLES_TableNeeded(u"K1BORLOG"_s);
    EXPECT_EQ(stored->GetRecord(0)->GetValue(Field(*stored, u"WDMETHOD"_s)), u"WLSTANDING"_s);
    // An exact comparison is possible here: "3.40" and the literal 3.4 are read as the same
    // double.
    EXPECT_EQ(stored->GetRecord(0)->GetValueReal(Field(*stored, u"WATERDEPTH"_s)), 3.4);
}

// The samples grid's "Sample or test type" is a drop-down of the type's long texts that stores
// the code: each type of K1TESTTY chosen as a user does in a new sample, the next sample inserted
// after it, and the codes stored and loaded again.
TEST_F(K1BORLOGObjectTest, TheSampleTypeDropDownStoresTheCodeOfEveryType)
{
    const TUiScope ui;
    const qint16 id = Project().OBJECT_CreateWithInv(u"K1BORLOG"_s, tuc_metric, -1);
    TKOwned<TKClass_KolvexObject> object = Load(id);
    TKClass_Table* samples = object->TABLES_TableNeeded(u"K1SAMPLE"_s);
    ASSERT_NE(samples, nullptr);
    // The loop below runs over this dictionary, so a type added to the package is tested without a
    // change here.
    const TKClass_Dictionary* types = SystemDictionaryRegistration()->LoadDictionary(u"K1TESTTY"_s, nullptr);
    ASSERT_NE(types, nullptr);
    const qint32 typeField = Field(*samples, u"TESTTYPE"_s);
    std::unique_ptr<TKolvexCxGrid> grid(TKolvexCxGrid::CreateKolvex(nullptr));
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    // The columns learn their field indexes from the structure before Initialize binds the view to
    // the table.
    object->TABLES_SetGridFldIndexes(samples->GetTableStructure(), view->FieldList());
    view->Initialize(samples, tuc_metric, true);
    grid->resize(1000, 500);
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    // The view must be in edit mode before records can be inserted and cells opened.
    grid->BeginDataEdit();
    grid->activateWindow();
    QStringList codes;
    for (qsizetype i = 0; i < types->Codes()->Count(); ++i) {
        const TKClass_DictionaryCode* code = types->Codes()->CodeItem(i);
        const QString longText = code->CodeDefOfLanguage(9)->Long();
        SCOPED_TRACE(longText.toStdString());
        codes.append(code->Code());
        // From the second round on this also shows that the sample before was completed, since the
        // new one is inserted after it.
        TKClass_Record* record = view->InsertNewRecord(true);
        ASSERT_NE(record, nullptr) << "a new sample can be inserted";
        // Gives each sample an interval of its own: 1.00 to 1.45 for the first, 2.00 to 2.45 for
        // the second, so the order by depth is the order of the codes.
        record->SetValue(Field(*samples, u"INVZBEG"_s), QString::number(i + 1) + u".00"_s);
        record->SetValue(Field(*samples, u"INVZEND"_s), QString::number(i + 1) + u".45"_s);
        // The type chosen from the cell's drop-down, which offers the long texts.
        view->SetFocusedFieldIndex(typeField);
        // The field may lie in the frozen part or in the scrolling one, and the key has to go to
        // the part that shows it.
        TKolvexCxBandView* band = view->BandOfField(typeField);
        QTest::keyClick(band, Qt::Key_F2);
        // Null when no cell editor is open or when it is not a drop-down; either would fail the
        // test.
        auto* combo = qobject_cast<QComboBox*>(view->ActiveEditor());
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(longText);
        ASSERT_GE(index, 0) << "the drop-down offers the long text";
        // Setting the index only changes the editor; Return is what takes the value into the
        // record and closes the cell.
        combo->setCurrentIndex(index);
        QTest::keyClick(combo, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(view->ActiveEditor(), nullptr) << "the choice is taken";
        EXPECT_EQ(record->GetValue(typeField), code->Code());
        // The record is completed in each round. Otherwise a refused entry would show up only at
        // the next insert, away from its cause.
        EXPECT_TRUE(view->PostEdit()) << view->ValidInfo().ErrorMessage.toStdString() << " field "
                                      << view->ValidInfo().FieldIndex;
    }
    // The grid shows the table of the object, so it goes before the object is saved and long
    // before it is destroyed.
    grid.reset();
    Save(*object);
    TKOwned<TKClass_KolvexObject> loaded = Load(id);
    TKClass_Table* stored = loaded->TABLES_TableNeeded(u"K1SAMPLE"_s);
    QStringList storedCodes;
    for (qsizetype i = 0; i < stored->GetRecordCount(); ++i)
        storedCodes.append(stored->GetRecord(i)->GetValue(typeField));
    // Compares number, order and codes at once: a lost, doubled or moved sample fails.
    EXPECT_EQ(storedCodes, codes);
}

// The borehole log of the object in a single-object frame: its layers come from the K1GROUND
// description (the configurable layers, the table found automatically), drawn in the shipped
// pattern; the type has no filters.
void RegisterLogClasses()
{
    // The graphic classes join the run's registry (the package steps do not register them).
    const auto registered = [](const QString& name) {
        // A class that is not known may show itself by 0 or by an exception; both count as not
        // registered.
        try {
            return KolvexClassRegistry()->GetKolvexClassGUID(name) != 0;
        } catch (const std::exception&) {
            return false;
        }
    };
    // The registry outlives a single test, so a group may have been registered by an earlier one.
    // One class is asked for on behalf of its whole group, which must not be registered twice.
    if (!registered(u"TKClass_Line"_s))
        RegisterGraphicsPrimitivesClasses();
    if (!registered(u"TKClass_GraphicGroup"_s))
        RegisterGraphicsDocumentClasses();
    if (!registered(u"TKClass_LogLayerQueryGeothermic"_s))
        RegisterQueriesLayerClasses();
    if (!registered(u"TKClass_DrawLog"_s))
        RegisterGraphicsLogsClasses();
    if (!registered(u"TKClass_LogTestFrame"_s))
        RegisterModelClass<TKClass_LogTestFrame>(LogTestFrameClassID);
    // The other classes of the package's layouts (charts, report elements).
    RegisterObjectTypeLayoutClasses();
}

// The block names and rectangles of the fills a column drew into an export group, nested names
// after their parent's ("BoreholeLog/SUBLAYER").
void CollectBlocks(const TKClass_GrfExpGroup& Group, const QString& Prefix, QList<QPair<QString, QRect>>& Blocks)
{
    const TKClass_GrfExpElements* elements = Group.Elements();
    // A group without elements may have no list at all, so the pointer is part of the loop's
    // condition.
    for (qsizetype i = 0; elements && i < elements->Count(); ++i) {
        const auto* child = ObjectAs<TKClass_GrfExpGroup>(elements->CollectionItemClass(i));
        // Lines, fills and other elements that are not groups carry no block name and are passed
        // over.
        if (!child)
            continue;
        const TKClass_GrfExpPoints* points = child->GrfExpBaseInfo()->Points();
        const QString name = Prefix + child->GrfExpBaseInfo()->Name();
        // The first four values are the left, top, right and bottom edges. QRect built from two
        // corners gives these numbers back unchanged from its bottom and right.
        Blocks.append({name, QRect(QPoint(points->Value(0), points->Value(1)), QPoint(points->Value(2), points->Value(3)))});
        // A block is listed before the ones inside it, and its name becomes their prefix:
        // "BoreholeLog" with the child "SUBLAYER" gives "BoreholeLog/SUBLAYER".
        CollectBlocks(*child, name + u'/', Blocks);
    }
}

TEST_F(K1BORLOGObjectTest, LogDrawsTheLayersOfTheDescription)
{
    RegisterLogClasses();
    const qint16 id = Project().OBJECT_CreateWithInv(u"K1BORLOG"_s, tuc_metric, -1);
    TKOwned<TKClass_KolvexObject> object = Load(id);
    TKClass_UGL_Borehole* borehole = Borehole(*object);
    ASSERT_NE(borehole, nullptr);
    // Two layers of the same soil, 0 to 1.2 m and 1.2 to 3.0 m: the log must keep them apart
    // although their patterns are equal.
    for (double bottom : {1.2, 3.0}) {
        TKClass_UGL_Layer* layer = borehole->GetLayerData()->GetUGL_Layers()->AddLayer();
        layer->SetBottom(bottom);
        TKClass_UGL_GroundType* groundType = layer->GetUGL_Description()->MainGroundType();
        groundType->SetGroundTypeId(1);
        groundType->PrepareNeededProperties(1, true);
        groundType->GetUGL_Properties()->FindByPropertyId(1)->SetPropertyValue(u"CL"_s);
        layer->GenerateDescription();
    }

    TKOwned<TKClass_LoadedKolvexObjects> loaded = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObjects>();
    TKOwned<TKClass_LogTestFrame> frame = TK_Kolvex::CreateRoot<TKClass_LogTestFrame>();
    frame->Basic()->SetIdent(KLOT_SObjectFrame);
    frame->SetElementRectangle(QRect(100, 100, 1800, 2700));
    // The object moves into the loaded objects, and the local pointer is empty afterwards. As
    // loaded is declared before the frame, the frame is destroyed first and does not outlive its
    // object.
    frame->FrameObject = loaded->AddLoadedKolvexObject(std::move(object), false);
    // The scale is fixed at 1:100 and not fitted, while the depth range comes from the data.
    frame->ScaleParams()->SetScale(100);
    frame->ScaleParams()->SetAutoScale(false);
    frame->ScaleParams()->SetAutoRange(true);
    // The collection makes the element and keeps it; log is a pointer into the frame.
    auto* log = ObjectAs<TKClass_DrawLog>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawLog>()));
    ASSERT_NE(log, nullptr);
    log->SetElementRectangle(QRect(200, 200, 800, 2500));
    // Comes after the frame has its object and scale and the log its rectangle, as the calculation
    // uses them all.
    log->PropertyChangeCalcDrawPictDC();

    ASSERT_EQ(log->PictCount(), 2);
    // HG is the upper and LG the lower depth of a picture. The first layer has no top of its own,
    // so it starts at 0.
    EXPECT_DOUBLE_EQ(log->PictHG(0), 0);
    EXPECT_DOUBLE_EQ(log->PictLG(0), 1.2);
    EXPECT_DOUBLE_EQ(log->PictLG(1), 3.0);
    EXPECT_NE(log->DINPics->Item(0).FillSign.SignArray[0].SIdx, 0) << "the clay pattern";
    // Null, and not an empty list, when the type has no filters.
    EXPECT_EQ(log->FILPics, nullptr);
    EXPECT_TRUE(log->CalcOK) << int(log->CalcError);
    EXPECT_EQ(frame->FlexPages.PageCount, 1);
}

// Beside the log, the sample column takes the object's sample with the default label macro, and
// the groundwater column with an empty data source the levels the object reads from its
// water-level table itself.
TEST_F(K1BORLOGObjectTest, SampleAndGroundwaterColumnsBesideTheLog)
{
    RegisterLogClasses();
    // Registered only if the class is still unknown, since an earlier test of the run may have
    // done it.
    if (!GetKolvexClass(338))
        RegisterModelClass<TKClass_TableSelection>(338);
    const qint16 id = Project().OBJECT_CreateWithInv(u"K1BORLOG"_s, tuc_metric, -1);
    TKOwned<TKClass_KolvexObject> object = Load(id);
    // Filled while the test still owns the object; further down it is moved into the loaded
    // objects.
    const TSVO_GWaterPics direct = AddLayersSampleAndLevel(*object, {6.0});
    // The helper reports with EXPECT, so its failures have to be asked for before the test goes
    // on.
    ASSERT_FALSE(HasFailure());
    // Read before the object is moved away, to be compared with the macro that the column picks by
    // itself.
    const QString defaultMacro = object->SAMPLES_CreateDefaultTranslation();

    TKOwned<TKClass_LoadedKolvexObjects> loaded = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObjects>();
    TKOwned<TKClass_LogTestFrame> frame = TK_Kolvex::CreateRoot<TKClass_LogTestFrame>();
    frame->Basic()->SetIdent(KLOT_SObjectFrame);
    frame->SetElementRectangle(QRect(100, 100, 1800, 2700));
    frame->FrameObject = loaded->AddLoadedKolvexObject(std::move(object), false);
    frame->ScaleParams()->SetScale(100);
    frame->ScaleParams()->SetAutoScale(false);
    frame->ScaleParams()->SetAutoRange(true);
    auto* log = ObjectAs<TKClass_DrawLog>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawLog>()));
    auto* sampleColumn =
        ObjectAs<TKClass_DrawSamples>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawSamples>()));
    auto* water =
        ObjectAs<TKClass_DrawGWater>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawGWater>()));
    // Each is null if the collection made an object of another class; the lines below use the
    // three without further checks.
    ASSERT_TRUE(log && sampleColumn && water);
    log->SetElementRectangle(QRect(200, 200, 800, 2500));
    sampleColumn->SetElementRectangle(QRect(1000, 200, 300, 2500));
    water->SetElementRectangle(QRect(1300, 200, 300, 2500));
    // The log is calculated first and on its own, so a fault in the layers is reported before the
    // columns beside it are looked at.
    log->PropertyChangeCalcDrawPictDC();
    ASSERT_TRUE(log->CalcOK) << int(log->CalcError);

    sampleColumn->PropertyChangeCalcDrawPictDC();
    ASSERT_NE(sampleColumn->PRBPics, nullptr) << sampleColumn->CalcRes;
    ASSERT_EQ(sampleColumn->PictCount(), 1);
    EXPECT_DOUBLE_EQ(sampleColumn->PRBPics->Item(0).HG, 1.0);
    EXPECT_DOUBLE_EQ(sampleColumn->PictLG(0), 1.45);
    // The test sets no macro on the column, so the text must have come from the object during the
    // calculation.
    EXPECT_EQ(sampleColumn->SampleParams()->TextMacro()->TextMacro(), defaultMacro);
    // Without this the comparison above would also hold for two empty texts.
    EXPECT_FALSE(defaultMacro.isEmpty());

    // An empty source is the case under test: the object has to find its water-level table itself.
    ASSERT_EQ(water->GWaterParams()->GWaterDataSource()->DataSource(), QString());
    water->PropertyChangeCalcDrawPictDC();
    ASSERT_NE(water->GWPics, nullptr);
    // The counts are asserted first, because the loop uses one index for both lists.
    ASSERT_EQ(water->GWPics->Count(), direct.Count());
    for (qsizetype i = 0; i < direct.Count(); ++i) {
        EXPECT_DOUBLE_EQ(water->GWPics->Item(i).LG, direct.Item(i).LG) << i;
        EXPECT_EQ(water->GWPics->Item(i).GWType, direct.Item(i).GWType) << i;
    }
    // Calculating the pictures is not drawing them; this goes the rest of the way and then asks
    // for the result.
    water->CalcDrawDC();
    EXPECT_TRUE(water->CalcOK) << int(water->CalcError);
}

// A sub-layer marked for plotting becomes a component of the log, filled with its own soil's
// pattern over its depths beside the main layer; one not marked adds nothing.
TEST_F(K1BORLOGObjectTest, LogDrawsASubLayerMarkedForPlotting)
{
    RegisterLogClasses();
    const qint16 id = Project().OBJECT_CreateWithInv(u"K1BORLOG"_s, tuc_metric, -1);
    TKOwned<TKClass_KolvexObject> object = Load(id);
    TKClass_UGL_Borehole* borehole = Borehole(*object);
    ASSERT_NE(borehole, nullptr);
    const auto describe = [](TKClass_UGL_GroundType& groundType, quint16 type, const QString& soil) {
        groundType.SetGroundTypeId(type);
        groundType.PrepareNeededProperties(type, true);
        groundType.GetUGL_Properties()->FindByPropertyId(1)->SetPropertyValue(soil);
    };
    TKClass_UGL_Layer* layer = borehole->GetLayerData()->GetUGL_Layers()->AddLayer();
    layer->SetBottom(4.0);
    describe(*layer->GetUGL_Description()->MainGroundType(), 2, u"SA"_s);
    layer->GenerateDescription();
    // The three lenses differ in both flags: the first is plotted and transparent, the second
    // plotted and not transparent, the third is not plotted. They lie apart within the main layer
    // of 0 to 4 m.
    const struct {
        double Top, Bottom;
        bool Plot, Transparent;
    } lenses[] = {{1.0, 1.5, true, true}, {2.0, 3.0, true, false}, {3.2, 3.6, false, false}};
    for (const auto& l : lenses) {
        TKClass_UGL_SubLayer* lens = layer->GetUGL_SubLayers()->AddSubLayer();
        lens->SetTop(l.Top);
        // A depth counts only with its flag, as the sub-layer text test shows for the same two
        // setters.
        lens->SetHasTop(true);
        lens->SetBottom(l.Bottom);
        lens->SetHasBottom(true);
        lens->SetPlotToGraphic(l.Plot);
        lens->SetTransparentGraphic(l.Transparent);
        describe(*lens->GetUGL_Description()->MainGroundType(), 1, u"CL"_s);
        lens->GenerateDescription();
    }

    TKOwned<TKClass_LoadedKolvexObjects> loaded = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObjects>();
    TKOwned<TKClass_LogTestFrame> frame = TK_Kolvex::CreateRoot<TKClass_LogTestFrame>();
    frame->Basic()->SetIdent(KLOT_SObjectFrame);
    frame->SetElementRectangle(QRect(100, 100, 1800, 2700));
    frame->FrameObject = loaded->AddLoadedKolvexObject(std::move(object), false);
    frame->ScaleParams()->SetScale(100);
    frame->ScaleParams()->SetAutoScale(false);
    frame->ScaleParams()->SetAutoRange(true);
    auto* log = ObjectAs<TKClass_DrawLog>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawLog>()));
    ASSERT_NE(log, nullptr);
    log->SetElementRectangle(QRect(200, 200, 800, 2500));
    // The log's settings tree holds one sub-layer node.
    auto* subLayers = ObjectAs<TKClass_SubLayers>(log->FindClass(ClassOf<TKClass_SubLayers>()));
    ASSERT_NE(subLayers, nullptr);
    subLayers->SetDrawSubLayers(true);
    // Two switches are set: the drawing of sub-layers in general and, below it, that of the layers
    // of this kind.
    subLayers->SubLayersK1()->SubLayersK1Layers()->SetDrawLayers(true);
    log->PropertyChangeCalcDrawPictDC();
    ASSERT_TRUE(log->CalcOK) << int(log->CalcError);
    ASSERT_EQ(log->PictCount(), 1);

    ASSERT_NE(log->COMPics, nullptr);
    ASSERT_EQ(log->COMPics->Count(), 2) << "the lens not marked for plotting is left out";
    const TDIN_Sign& sand = log->DINPics->Item(0).FillSign;
    // The index serves both lists, which works because the lens left out is the last of the three.
    for (qsizetype i = 0; i < 2; ++i) {
        const TSVO_ComponentPic& component = log->COMPics->Item(i);
        EXPECT_DOUBLE_EQ(component.HG, lenses[i].Top) << i;
        EXPECT_DOUBLE_EQ(component.LG, lenses[i].Bottom) << i;
        EXPECT_EQ(component.DrawType, svocdt_layer) << i;
        EXPECT_EQ(component.Transparent, lenses[i].Transparent) << i;
        EXPECT_NE(component.FillSign.SignArray[0].SIdx, 0) << "the clay pattern";
        // Clay against sand: equal numbers would mean that the lens had been given the pattern of
        // the layer around it.
        EXPECT_NE(component.FillSign.SignArray[0].SIdx, sand.SignArray[0].SIdx) << "not the main layer's sand";
    }

    // The column draws them as sub-layer fills over their depths, after the main layer.
    TKOwned<TKClass_GrfExpGroup> exported = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    // The drawing goes into an export group and not onto a canvas, which is null in the call
    // below; the group's named blocks can then be read back.
    options.OutDest = KLDT_DXF;
    log->DrawDinAndKons(nullptr, exported.get(), log->CalculationPageWorld(), options, 1, log->GetPageBeg(1),
                        log->GetPageEnd(1));
    QList<QPair<QString, QRect>> blocks;
    CollectBlocks(*exported, QString(), blocks);
    QList<QRect> subFills;
    QStringList names;
    for (const auto& [name, rect] : std::as_const(blocks)) {
        // One slash means a block directly inside BoreholeLog; deeper blocks are left out of the
        // list of names.
        if (name.startsWith(u"BoreholeLog/"_s) && name.count(u'/') == 1)
            names << name;
        if (name == u"BoreholeLog/SUBLAYER"_s)
            subFills << rect;
    }
    // The order is the drawing order: the main layer comes first, so the lenses lie over it and
    // are not covered.
    EXPECT_EQ(names, (QStringList{u"BoreholeLog/MAINLAYER1"_s, u"BoreholeLog/SUBLAYER"_s, u"BoreholeLog/SUBLAYER"_s}));
    ASSERT_EQ(subFills.size(), 2);
    const qint32 top = log->Basic()->BeginPY();
    // The page counts in tenths of a millimetre. At 1:100 a depth of 1.0 m is 10 mm, or 100 units
    // below the top of the log; 1.5 m gives 150, and the second lens 200 and 300.
    EXPECT_EQ(subFills[0].top(), top + 100);
    EXPECT_EQ(subFills[0].bottom(), top + 150);
    EXPECT_EQ(subFills[1].top(), top + 200);
    EXPECT_EQ(subFills[1].bottom(), top + 300);
    // A lens starts at the left edge of the log and reaches to its inner right edge.
    EXPECT_EQ(subFills[0].left(), log->Basic()->BeginPX());
    EXPECT_EQ(subFills[0].right(), log->Basic()->XPos() + log->InnerRight);

    // Without the sub-layer drawing the log builds no components.
    subLayers->SetDrawSubLayers(false);
    // The switch takes effect only with a new calculation, which also has to remove the components
    // of the one before.
    log->PropertyChangeCalcDrawPictDC();
    EXPECT_EQ(log->COMPics, nullptr);
}


// The starter layout of the package, as the folder step put it into the standard layout list
// of the installation's system library: an A4 page with one single-object frame holding the
// header texts, the log, the sample column and the groundwater column. Filled with a borehole
// of two layers, a sample and a water level, it calculates on one page and prints one PDF page.
TEST_F(K1BORLOGObjectTest, StarterLayoutFillsWithABoreholeAndPrintsOnePage)
{
    // The layout is read from a file by class, so the graphic classes must be registered before
    // the list is loaded.
    RegisterLogClasses();
    const QString listFile = Syslib() + u"ZOZAVAD.KLL"_s;
    ASSERT_TRUE(QFileInfo::exists(listFile)) << "the folder step writes the standard layout list";
    TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    list->LoadKolvexClassFromFile(listFile, true);
    ASSERT_EQ(list->LayoutCount(), 3) << "the borehole log, the time line of the pH values and the layer report";
    // The layout belongs to the list, which has to live until the printing is done.
    TKClass_Graphic* layout = list->Layout(0);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->Description(), u"Borehole log"_s);
    ASSERT_NE(list->Layout(1), nullptr);
    EXPECT_EQ(list->Layout(1)->Description(), u"pH time line"_s);
    EXPECT_EQ(list->Layout(1)->SingleFrameCount(), 1);
    ASSERT_NE(list->Layout(2), nullptr);
    EXPECT_EQ(list->Layout(2)->Description(), u"Layer report"_s);
    EXPECT_EQ(list->Layout(2)->SingleFrameCount(), 1);
    // A4 in tenths of a millimetre: 210 mm by 297 mm.
    EXPECT_EQ(layout->GetGraphicPage()->PageParams()->PageSizeX(), 2100);
    EXPECT_EQ(layout->GetGraphicPage()->PageParams()->PageSizeY(), 2970);
    EXPECT_EQ(layout->SingleFrameCount(), 1);

    // The layout file of the package is the same layout.
    TKOwned<TKClass_Graphic> packaged = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    // Loaded as an object of its own and compared by description and number of frames; the filling
    // below does not touch it.
    packaged->LoadKolvexClassFromFile(CompiledK1BORLOGPackage() + u"LAYOUTS/K1BORLOG.KLO"_s, true);
    EXPECT_EQ(packaged->Description(), layout->Description());
    EXPECT_EQ(packaged->SingleFrameCount(), 1);

    const qint16 id = Project().OBJECT_CreateWithInv(u"K1BORLOG"_s, tuc_metric, -1);
    TKOwned<TKClass_KolvexObject> object = Load(id);
    // These four values are the ones that the header texts must show at the end.
    object->GENDATA_SetFieldContent(u"PROJNAME"_s, u"North slope"_s, true, false);
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"BH-101"_s, true, false);
    object->GENDATA_SetFieldContent(u"ZCOORDB"_s, u"12.50"_s, true, false);
    object->GENDATA_SetFieldContent(u"BZEITA"_s, u"12.05.2026"_s, true, false);
    // Gives the layers 0 to 2 m and 2 to 6 m; the reference levels are kept for the groundwater
    // column.
    const TSVO_GWaterPics direct = AddLayersSampleAndLevel(*object, {2.0, 6.0});
    ASSERT_FALSE(HasFailure());
    ASSERT_GT(direct.Count(), 0);

    // The object passes into the layout's first frame, and the local pointer is empty afterwards.
    layout->DATA_JoinLocationFirstFrame(KLSCon_Data, &Project(), QString(), std::move(object));
    ASSERT_NE(layout->DATA_GetLocationFirstFrame(), nullptr) << "the frame holds the object";
    // Calculates the whole layout after the object has joined it; on the empty layout there would
    // be no depths to work with.
    layout->CalcAllDraw();

    TKClass_SObjectFrame* frame = nullptr;
    // Stops at the first element that is a single-object frame; others are tried and give null.
    for (qsizetype i = 0; !frame && i < layout->GetGraphicObjects()->Count(); ++i)
        frame = ObjectAs<TKClass_SObjectFrame>(layout->GetGraphicObjects()->Element(i));
    ASSERT_NE(frame, nullptr);
    TKClass_DrawLog* log = nullptr;
    TKClass_DrawSamples* sampleColumn = nullptr;
    TKClass_DrawGWater* water = nullptr;
    QList<TKClass_DrawVarText*> texts;
    for (qsizetype i = 0; i < frame->GroupObjects()->Count(); ++i) {
        TKClass_GraphicElementar* element = frame->GroupObjects()->Element(i);
        // The elements are told apart by class and not by position. Only the texts keep their
        // order in the frame, which the header checks below rely on.
        if (auto* l = ObjectAs<TKClass_DrawLog>(element))
            log = l;
        else if (auto* c = ObjectAs<TKClass_DrawSamples>(element))
            sampleColumn = c;
        else if (auto* w = ObjectAs<TKClass_DrawGWater>(element))
            water = w;
        else if (auto* t = ObjectAs<TKClass_DrawVarText>(element))
            texts.append(t);
    }
    ASSERT_TRUE(log && sampleColumn && water);
    // The log names its table while the groundwater column leaves it empty, so the layout uses
    // both ways of finding data.
    EXPECT_EQ(log->LogParams()->LogDataSource()->DataSource(), u"K1GROUND"_s);
    EXPECT_EQ(water->GWaterParams()->GWaterDataSource()->DataSource(), QString());

    EXPECT_TRUE(log->CalcOK) << int(log->CalcError);
    ASSERT_EQ(log->PictCount(), 2) << "the fixture's layers";
    EXPECT_DOUBLE_EQ(log->PictLG(0), 2.0);
    EXPECT_DOUBLE_EQ(log->PictLG(1), 6.0);
    EXPECT_TRUE(sampleColumn->CalcOK) << int(sampleColumn->CalcError) << " " << sampleColumn->CalcRes;
    ASSERT_EQ(sampleColumn->PictCount(), 1);
    EXPECT_DOUBLE_EQ(sampleColumn->PictLG(0), 1.45);
    EXPECT_TRUE(water->CalcOK) << int(water->CalcError);
    ASSERT_NE(water->GWPics, nullptr);
    EXPECT_EQ(water->GWPics->Count(), direct.Count()) << "the levels the object reads from K1WATLEV";
    // The pages are counted twice, for the frame and for the whole page: a log too long for its
    // frame would raise the first.
    EXPECT_EQ(frame->GetGroupFlexPages()->PageCount, 1);
    EXPECT_EQ(layout->GetGraphicPage()->PageInformation.PageCount, 1);

    // The header fills from the object's general data.
    QStringList header;
    for (TKClass_DrawVarText* text : std::as_const(texts)) {
        // Emptied first, so the text that is read comes from this call and not from the
        // calculation of the layout.
        text->OutPutText.clear();
        text->GetOutPutText(true);
        header << text->OutPutText;
    }
    ASSERT_EQ(header.size(), 4);
    EXPECT_EQ(header[0], u"Project: North slope"_s);
    EXPECT_EQ(header[1], u"Borehole: BH-101"_s);
    // Only the beginning is compared, which leaves the number of decimals to the layout.
    EXPECT_TRUE(header[2].startsWith(u"Ground level: 12"_s)) << header[2].toStdString();
    // The way the date is written is left open too: the year must appear, and no '$' may remain in
    // the text.
    EXPECT_TRUE(header[3].startsWith(u"Date: "_s) && header[3].contains(u"2026"_s) && !header[3].contains(u'$'))
        << header[3].toStdString();

    // Printed through the program's printer into one PDF file of one page.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"K1BORLOG.pdf"_s);
    TKolvexPrinter printer;
    // The same size as the layout's page, so the layout fits on one sheet.
    printer.SetPageParams(2100, 2970);
    printer.SetFileName(pdf);
    printer.BeginDoc();
    layout->PrintGraph(printer);
    // Counted while the document is open; the file itself is complete only after EndDoc and is
    // read after that.
    EXPECT_EQ(printer.PageCount(), 1);
    printer.EndDoc();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The last part keeps out "/Type /Pages", the node above the pages in a PDF file, which would
    // otherwise be counted as one more page.
    static const QRegularExpression pageObject(u"/Type\\s*/Page[^s]"_s);
    // Latin-1 turns each byte into one character, so the binary parts of the file do not disturb
    // the search.
    EXPECT_EQ(QString::fromLatin1(bytes).count(pageObject), 1) << "one page";
}

} // namespace
} // namespace K1BORLOG_object_test
