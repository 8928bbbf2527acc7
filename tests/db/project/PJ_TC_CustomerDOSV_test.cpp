/*
 * Runs DOSV_CalculateGeothermic on candidate points in a real database table, with in-memory
 * doubles for the project layer, the GIS files and the legends. The rows of LOC_GTHEAD are found
 * by the search, while the layers of the same objects come from FObjects.Stored under the key
 * project/LOCID. Results arrive in FDestination as general data and as the tables %SEARCHRESULT
 * and %GEOTHERMICLOG, and the call lists of the doubles show what was asked and in which order.
 * The doubles are installed globally, so SetUp and TearDown must match. The last two tests need no
 * database.
 */
#include "db/project/PJ_TC.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "db/project/PJ_MapServices.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_Services.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_DOSVGeothermic.h"
#include "db/project/TK_ProjectParams.h"
#include "queries/layer/QueriesLayerStart.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/project/PJ_TC_fixture.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QHash>

#include <map>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A project of the tests: its parameters.
class TDOSVTestProject : public TK_Kolvex {
    TK_DECLARE_CLASS(TDOSVTestProject, TK_Kolvex)
public:
    TKClass_ProjectParams* Params() const { return GetObjectAs<TKClass_ProjectParams>(1); }

protected:
    TDOSVTestProject() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The index must be the one Params() reads, and the class must match its cast.
        InitKolvexClass(ClassOf<TKClass_ProjectParams>(), 1);
    }
};

// An object of the tests: its type definition (one type "DEST" without tables), general data as
// texts, its ground level and its tables by descriptor.
class TDOSVTestObject : public TK_Kolvex {
    TK_DECLARE_CLASS(TDOSVTestObject, TK_Kolvex)
public:
    TKClass_ObjectTypeDefinitions* Definitions() const { return GetObjectAs<TKClass_ObjectTypeDefinitions>(1); }
    QHash<QString, QString> GenData;
    QStringList AddedFields;
    double Elevation = 0;
    // Owns the tables. Pointers handed out by TABLES_FindTable are valid until the entry is
    // replaced or the object is destroyed.
    std::map<QString, TKOwned<TKClass_Table>> Tables;

protected:
    TDOSVTestObject() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitKolvexClass(ClassOf<TKClass_ObjectTypeDefinitions>(), 1);
    }
};

namespace PJ_TC_CustomerDOSV_test {
namespace {

// One stored object: ground level and layer rows (bottom depth, conductivity; an empty text for
// a row without value).
struct TStoredObject {
    double Elevation = 0;
    QList<std::pair<double, QString>> Layers;
    // False makes the load succeed without creating a layer table, which is different from a table
    // with no rows.
    bool WithLayerTable = true;
};

// The project layer of the tests: objects come from the stored map; every open and load is
// recorded.
class TDOSVProjectObjects : public IKolvexProjectObjects {
public:
    TKOwned<TK_Kolvex> NewProject(TPJO_Database&, const TKClass_ProjectParams& Params, TK_Kolvex*) override
    {
        TKOwned<TDOSVTestProject> project = TK_Kolvex::CreateRoot<TDOSVTestProject>();
        // Copies the parameters, so the project does not depend on the caller's object afterwards.
        project->Params()->AssignClass(&Params);
        return TKOwned<TK_Kolvex>(project.release());
    }
    TKClass_ProjectParams& ProjectParamsOf(TK_Kolvex& Project) override
    {
        return *static_cast<TDOSVTestProject&>(Project).Params();
    }
    // Nothing is opened; the project id is noted so that a test can see that a project is opened
    // once for several steps.
    void PROJECT_Open(TK_Kolvex& Project) override { Opened.append(ProjectParamsOf(Project).PrjID()); }
    // The calculation reads existing projects, so an attempt to create one ends the test with an
    // error.
    void CREATE_Project(TK_Kolvex&, bool) override { throw EKolvexError::CreateStr(u"no creation"_s); }
    TKOwned<TK_Kolvex> NewKolvexObject() override
    {
        TKOwned<TDOSVTestObject> object = TK_Kolvex::CreateRoot<TDOSVTestObject>();
        return TKOwned<TK_Kolvex>(object.release());
    }
    void OBJECT_LoadByID(TK_Kolvex& Project, TK_Kolvex& KolvexObject, qint16 LocID) override
    {
        // The key is built like "P00001/1" and noted before the look-up, so an attempt to load an
        // unknown object is recorded too before it throws.
        const QString key = ProjectParamsOf(Project).PrjID() + u'/' + QString::number(LocID);
        Loaded.append(key);
        EXPECT_TRUE(Muted()) << "the action window is muted while an object loads";
        const auto found = Stored.find(key);
        if (found == Stored.end())
            throw EKolvexError::CreateStr(u"no object "_s + key);
        auto& object = static_cast<TDOSVTestObject&>(KolvexObject);
        object.Elevation = found->second.Elevation;
        // Returning here leaves Tables without the layer entry, so TABLES_FindTable gives null for
        // this object.
        if (!found->second.WithLayerTable)
            return;
        TKOwned<TKClass_Table> layers = TK_Kolvex::CreateRoot<TKClass_Table>();
        layers->GetFieldDefs()->AddField(u"LOCID"_s, u"N"_s, 4, 0);
        layers->GetFieldDefs()->AddField(u"DEPTH"_s, u"N"_s, 8, 2);
        layers->GetFieldDefs()->AddField(u"KLQWLF"_s, u"N"_s, 8, 2);
        for (const auto& [depth, wlf] : found->second.Layers) {
            TKClass_Record* row = layers->AppendRecord();
            // The indexes follow the order of the AddField calls above: 1 is DEPTH and 2 is
            // KLQWLF. LOCID at index 0 is not filled.
            row->SetValue(1, QString::number(depth));
            row->SetValue(2, wlf);
        }
        object.Tables[u"SV_V0001"_s] = std::move(layers);
    }
    double GENDATA_GetElevation(const TK_Kolvex& KolvexObject) override
    {
        return static_cast<const TDOSVTestObject&>(KolvexObject).Elevation;
    }
    void GENDATA_SetFieldContent(TK_Kolvex& KolvexObject, const QString& FieldName, const QString& Content) override
    {
        static_cast<TDOSVTestObject&>(KolvexObject).GenData[FieldName] = Content;
    }
    void RUNTIME_AddGenDataField(TK_Kolvex& KolvexObject, const QString& FieldName, const QString& FieldType,
                                 quint8, quint8, const QString&) override
    {
        // Notes name and type as "GEOTHCALC N"; lengths and title are ignored.
        static_cast<TDOSVTestObject&>(KolvexObject).AddedFields.append(FieldName + u' ' + FieldType);
    }
    TKClass_ObjectTypeDefinitions* ObjectTypeDefinitionsOf(TK_Kolvex& KolvexObject) override
    {
        return static_cast<TDOSVTestObject&>(KolvexObject).Definitions();
    }
    // The descriptor must equal the object type that SetUp adds to the definitions, since the
    // result structures are looked up under it.
    QString ObjectDescriptorOf(const TK_Kolvex&) override { return u"DEST"_s; }
    TKClass_Table* TABLES_FindTable(const TK_Kolvex& KolvexObject, const QString& TableDescriptor) override
    {
        const auto& tables = static_cast<const TDOSVTestObject&>(KolvexObject).Tables;
        const auto found = tables.find(TableDescriptor);
        return found == tables.end() ? nullptr : found->second.get();
    }
    TKClass_Table* TABLES_CreateObjectTable(TK_Kolvex& KolvexObject, const TKClass_TableStructure& Structure) override
    {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        table->GetTableStructure()->AssignClass(&Structure);
        // The pointer is taken before the move, as table is empty afterwards. Assigning to the map
        // entry destroys a table of the same descriptor, so a repeated run starts with a new one.
        TKClass_Table* result = table.get();
        static_cast<TDOSVTestObject&>(KolvexObject).Tables[Structure.Description()->Tab_Desc()] = std::move(table);
        return result;
    }

    // Set by the fixture before the first load, since calling an empty std::function throws.
    std::function<bool()> Muted;
    std::map<QString, TStoredObject> Stored;
    QStringList Opened;
    QStringList Loaded;
};

// GIS values by file name; every look-up is recorded.
class TDOSVGIS : public IKolvexGISPointValues {
public:
    // Leaves the coordinates as they are, so the look-ups are expected with the search point's own
    // values.
    void ConvertCoordinate2D(qint32, qint32, double&, double&) override {}
    QString GetFieldValueFromGISFile(const QString& FileName, const QString& FieldName, qint32 SourceEPSG, double X,
                                     double Y) override
    {
        Calls.append(u"%1|%2|%3|%4|%5"_s.arg(FileName, FieldName).arg(SourceEPSG).arg(X).arg(Y));
        // A file without an entry gives an empty text.
        return Values.value(FileName);
    }
    QHash<QString, QString> Values;
    QStringList Calls;
};

// A legend of value classes [From, To) with sort ids.
class TDOSVLegend : public IKolvexGeothermicLegend {
public:
    struct Item {
        double From, To;
        qint32 SortID;
    };
    explicit TDOSVLegend(QList<Item> Items) : FItems(std::move(Items)) {}
    ~TDOSVLegend() override = default;
    // The upper bound belongs to the next class: with the conductivity items below, 2 gives sort
    // id 2 and not 1. SortID is left untouched when no class fits.
    bool FindLegendItem(double Value, qint32& SortID) const override
    {
        for (const Item& item : FItems)
            if (Value >= item.From && Value < item.To) {
                SortID = item.SortID;
                return true;
            }
        return false;
    }

private:
    QList<Item> FItems;
};

class TDOSVLegends : public IKolvexGeothermicLegends {
public:
    // The returned legends are members of this object, so they stay owned here and live as long as
    // the fixture.
    IKolvexGeothermicLegend* GeothermicLegendToDictionary(const QString& LegendFile, const QString& DictionaryName,
                                                          qint32 LegendID) override
    {
        Asked.append(u"%1|%2|%3"_s.arg(LegendFile, DictionaryName).arg(LegendID));
        if (DictionaryName == u"%IMDBWLF")
            return &Conductivity;
        return &Distance;
    }
    TDOSVLegend Conductivity{{{0, 2, 1}, {2, 3, 2}}};
    // Has a class for distance number 1 but none for 2, so the second interval of the log must
    // show an empty legend entry.
    TDOSVLegend Distance{{{1, 2, 7}}};
    QStringList Asked;
};

// An object table GTHEAD of the type GEOTH in the database, with rows of candidates, and the
// doubles installed.
class DOSVTest : public ProjectFixture {
protected:
    void RegisterClasses() override
    {
        // The base classes are registered first, then the two test classes under ids of their own,
        // which CreateRoot needs for their objects.
        ProjectFixture::RegisterClasses();
        RegisterModelClass<TDOSVTestProject>(64101);
        RegisterModelClass<TDOSVTestObject>(64102);
    }
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The base may skip a backend that is not available. Nothing below is set up then, and
        // TearDown still runs.
        if (IsSkipped() || HasFatalFailure())
            return;
        Prepare();
        TKolvexObjectTypeDefinitionsPtr definitions = CreateKolvexObjectTypeDefinitions();
        // The type names its table by descriptor; the structure with the same descriptor is added
        // next and supplies the fields that search names are checked against.
        definitions->AppendObjectType({u"GEOTH"_s, u"Geothermal points"_s, 4, {u"GTHEAD"_s}});
        auto* structure = static_cast<TKClass_TableStructure*>(
            definitions->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        structure->Description()->SetTab_Desc(u"GTHEAD"_s);
        structure->Description()->SetTab_Name(u"General data"_s);
        structure->Description()->SetTab_Type(1);
        TKClass_FieldDefs* fields = structure->FieldDefs();
        fields->AddField(u"LOCID"_s, u"N"_s, 4, 0);
        fields->AddField(u"RECID"_s, u"N"_s, 4, 0);
        fields->AddField(u"XCOORD"_s, u"N"_s, 20, 4);
        fields->AddField(u"YCOORD"_s, u"N"_s, 20, 4);
        fields->AddField(u"ZCOORDB"_s, u"N"_s, 8, 2);
        fields->AddField(u"LONGNAME"_s, u"C"_s, 40, 0);
        fields->AddField(u"S1MAXDEPTH"_s, u"N"_s, 8, 2);
        fields->AddField(u"GISGW"_s, u"N"_s, 8, 2);
        fields->AddField(u"GEOLPOS"_s, u"N"_s, 4, 0);
        Db().DatabaseOTD().AddObjectType(*definitions, u"GEOTH"_s, false);
        // The database table carries the prefix LOC_ and has PRJ_ID as an extra column that is not
        // among the field definitions.
        Run(u"CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, XCOORD NUMERIC(20,4), "
            u"YCOORD NUMERIC(20,4), ZCOORDB NUMERIC(8,2), LONGNAME VARCHAR(40), S1MAXDEPTH NUMERIC(8,2), "
            u"GISGW NUMERIC(8,2), GEOLPOS INTEGER)"_s.arg(T(u"LOC_GTHEAD"_s)));
        // Connects the mute check of the project double with the state of the action window
        // double.
        FObjects.Muted = [this] { return FInteraction.ActionSuppressed(); };
        FPreviousObjects = InstallKolvexProjectObjects(&FObjects);
        FPreviousGIS = InstallKolvexGISPointValues(&FGIS);
        FDestination = TK_Kolvex::CreateRoot<TDOSVTestObject>();
        FDestination->Definitions()->AppendObjectType({u"DEST"_s, u"Destination"_s, 4, {}});
        FParams = TK_Kolvex::CreateRoot<TKClass_DOSVGeothermic>();
        FParams->SetSearchTable(u"GTHEAD"_s);
        FParams->SetSearchXField(u"XCOORD"_s);
        FParams->SetSearchYField(u"YCOORD"_s);
        FParams->SetSearchX(100);
        FParams->SetSearchY(100);
        // The distances form the classes of the results, and the last one is the search radius: up
        // to 50 is class 1, up to 100 class 2.
        FParams->CalculationDistances()->AddID(50);
        FParams->CalculationDistances()->AddID(100);
        FParams->SetDepthIntervals(u"10, 20"_s);
        FParams->SetSourceEPSG(31467);
        // The assessment runs on the geothermal display options the layer queries install.
        InstallQueriesLayerServices();
    }
    void TearDown() override
    {
        RemoveQueriesLayerServices();
        // Restores the previous object only if SetUp came far enough to replace it. After a
        // skipped SetUp both conditions are false and the installed object is left alone.
        if (FPreviousObjects || KolvexProjectObjects() == &FObjects)
            InstallKolvexProjectObjects(FPreviousObjects);
        if (KolvexGISPointValues() == &FGIS)
            InstallKolvexGISPointValues(FPreviousGIS);
        if (KolvexGeothermicLegends() == &FLegends)
            InstallKolvexGeothermicLegends(nullptr);
        // The model objects are destroyed while the base fixture is still set up.
        FDestination.reset();
        FParams.reset();
        ProjectFixture::TearDown();
    }

    // Inserts one candidate row; RECID is 1 in all of them, which the tests of the search
    // condition use. The layers are not part of it and must be put into FObjects.Stored
    // separately.
    void Candidate(const QString& prj, int loc, double x, double y, double z, const QString& name, double maxDepth,
                   double gisgw, int geolPos)
    {
        Run(u"INSERT INTO %1 VALUES ('%2', %3, 1, %4, %5, %6, '%7', %8, %9, %10)"_s.arg(T(u"LOC_GTHEAD"_s), prj)
                .arg(loc)
                .arg(x)
                .arg(y)
                .arg(z)
                .arg(name)
                .arg(maxDepth)
                .arg(gisgw)
                .arg(geolPos));
    }
    // Gives null if the destination has no such table.
    TKClass_Table* Table(const QString& descriptor) { return FObjects.TABLES_FindTable(*FDestination, descriptor); }
    // The rows of a table as "field=value" joined by blanks, for the fields given.
    QStringList Rows(const QString& descriptor, const QStringList& fields)
    {
        QStringList rows;
        const TKClass_Table* table = Table(descriptor);
        // Keeps a missing table apart from an empty one, for which the list has no entries.
        if (!table)
            return {u"no table"_s};
        for (qsizetype r = 0; r < table->GetRecordCount(); ++r) {
            QStringList values;
            // An empty value leaves two blanks in a row in the joined text, so it can still be
            // seen in the expected rows.
            for (const QString& field : fields)
                values.append(table->GetRecord(r)->GetValue(table->GetFieldDefs()->FindFieldIndex(field)).trimmed());
            rows.append(values.join(u' '));
        }
        return rows;
    }

    TDOSVProjectObjects FObjects;
    IKolvexProjectObjects* FPreviousObjects = nullptr;
    TDOSVGIS FGIS;
    IKolvexGISPointValues* FPreviousGIS = nullptr;
    TDOSVLegends FLegends;
    TKOwned<TDOSVTestObject> FDestination;
    TKOwned<TKClass_DOSVGeothermic> FParams;
};

TEST_P(DOSVTest, NearbyLayersFillTheIntervalsNearestFirst)
{
    // A: valued rows around one without value, which extends the next valued row upward.
    Candidate(u"P00001"_s, 1, 110, 100, 100, u"A"_s, 12, 1, 1);
    // The value 4 holds from 0 to 3 m and 2 from 3 to 12 m. The first interval is thus (3 × 4 + 7
    // × 2) / 10 = 2.60.
    FObjects.Stored[u"P00001/1"_s] = {100, {{3, u"4"_s}, {6, QString()}, {12, u"2"_s}}};
    // H: its range lies above the ground of the point, so it cannot fill a gap and is not loaded.
    Candidate(u"P00001"_s, 3, 120, 100, 130, u"H"_s, 10, 1, 1);
    // B: lower ground, in the second distance class, fills the bottom of the second interval.
    Candidate(u"P00002"_s, 2, 100, 160, 98, u"B"_s, 15, 1, 1);
    // The ground is 2 m below that of the point, so the 15 m of this object count from 2 to 17 m.
    // Only 12 to 17 m is still open in the second interval, which gives (2 × 2 + 5 × 1) / 7 =
    // 1.29.
    FObjects.Stored[u"P00002/2"_s] = {98, {{15, u"1"_s}}};
    // Out: another geological position; outside the circle but inside the square; outside the
    // square; failing the condition.
    Candidate(u"P00001"_s, 4, 150, 150, 100, u"C"_s, 30, 1, 2);
    // The offsets of 90 are within the radius of 100, but the distance is about 127.
    Candidate(u"P00001"_s, 5, 190, 190, 100, u"F"_s, 30, 1, 1);
    Candidate(u"P00001"_s, 6, 250, 100, 100, u"E"_s, 30, 1, 1);
    Candidate(u"P00001"_s, 7, 101, 101, 100, u"G"_s, 30, 0, 1);
    // Field names stand between dollar signs. It excludes G, whose GISGW is 0.
    FParams->SetSearchCondition(u"$GISGW$ > 0"_s);
    FParams->SetGeolPosShape(u"geology.shp"_s);
    FParams->SetGeolPosField(u"POS"_s);
    FParams->SetDGMFile(u"dgm.asc"_s);
    FParams->SetLegendFile(u"legends.klq"_s);
    FParams->SetWLFLegendID(3);
    FParams->SetDISLegendID(4);
    // The geology value 1 is compared with GEOLPOS and excludes C. The terrain height of 100.4 is
    // expected as a ground level of 100.
    FGIS.Values = {{u"geology.shp"_s, u"1"_s}, {u"dgm.asc"_s, u"100.4"_s}};
    InstallKolvexGeothermicLegends(&FLegends);
    // Clears what the setup may have recorded, so that the lists below hold the calculation alone.
    FInteraction.Captions.clear();
    FInteraction.Texts.clear();

    Db().DOSV_CalculateGeothermic(*FParams, *FDestination);

    EXPECT_EQ(FGIS.Calls, (QStringList{u"geology.shp|POS|31467|100|100"_s, u"dgm.asc||31467|100|100"_s}));
    EXPECT_EQ(FLegends.Asked, (QStringList{u"legends.klq|%IMDBWLF|3"_s, u"legends.klq|%IMDBDIS|4"_s}));
    EXPECT_EQ(FDestination->GenData.value(u"LONGNAME"_s), u"DOSV Geothermieportal"_s);
    EXPECT_EQ(FDestination->GenData.value(u"XCOORD"_s), u"100"_s);
    EXPECT_EQ(FDestination->GenData.value(u"YCOORD"_s), u"100"_s);
    EXPECT_EQ(FDestination->GenData.value(u"ZCOORDB"_s), u"100"_s);
    EXPECT_EQ(FDestination->GenData.value(u"GEOTHCALC"_s), u"1"_s);
    EXPECT_EQ(FDestination->AddedFields, QStringList{u"GEOTHCALC N"_s});

    // Only objects that can fill a gap are loaded, each project opened once.
    EXPECT_EQ(FObjects.Loaded, (QStringList{u"P00001/1"_s, u"P00002/2"_s}));
    // Two different projects appear once each, although P00001 also holds H, which is examined but
    // not loaded.
    EXPECT_EQ(FObjects.Opened, (QStringList{u"P00001"_s, u"P00002"_s}));
    EXPECT_EQ(FInteraction.Captions.value(0), u"Recalculation"_s);
    // Progress is shown for all results of the search in order of distance, 10, 20 and 60,
    // including H, which is then passed over.
    EXPECT_EQ(FInteraction.Texts, (QStringList{u"A"_s, u"H"_s, u"B"_s}));
    EXPECT_FALSE(FInteraction.ActionSuppressed());

    // The results that added to an interval remain, nearest first.
    EXPECT_EQ(Rows(u"%SEARCHRESULT"_s, {u"PRJ_ID"_s, u"LOCID"_s, u"LONGNAME"_s, u"Abstand"_s, u"Bereich von"_s,
                                         u"Bereich bis"_s, u"Verwendet"_s}),
              (QStringList{u"P00001 1 A 10.00 0.00 12.00 1"_s, u"P00002 2 B 60.00 2.00 17.00 1"_s}));
    // A table of the object must also have its structure in the object type, so both places are
    // checked.
    const TKClass_TableStructure* results = FDestination->Definitions()->TableStructureByDescriptor(u"%SEARCHRESULT"_s, u"DEST"_s);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->Description()->Tab_Type(), 16);
    EXPECT_EQ(results->Description()->Tab_Name(), u"Suchergebnisse"_s);

    // [0,10]: 4 × 3 m + 2 × 7 m; [10,20]: 2 × 2 m of A and 1 × 5 m of B, covered to 17 m.
    EXPECT_EQ(Rows(u"%GEOTHERMICLOG"_s, {u"DEPTH"_s, u"WLF"_s, u"WLFLEGEND"_s, u"DISTLEGEND"_s, u"OBJCOUNT"_s,
                                          u"MINDEPTH"_s, u"MAXDEPTH"_s, u"DISTANCE"_s}),
              (QStringList{u"10 2.60 2 7 1 0 10 1"_s, u"17 1.29 1  2 10 17 2"_s}));
    const TKClass_TableStructure* log = FDestination->Definitions()->TableStructureByDescriptor(u"%GEOTHERMICLOG"_s, u"DEST"_s);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Description()->Tab_Type(), 2);
    EXPECT_EQ(log->Description()->Tab_Name(), u"Thermal conductivity"_s);
    // Ties the legend column to the dictionary that was requested for the conductivity legend.
    EXPECT_EQ(log->FieldDefs()->GetFieldDictionaryDesc(u"WLFLEGEND"_s), u"%IMDBWLF"_s);

    // A second run replaces the tables instead of adding structures.
    Db().DOSV_CalculateGeothermic(*FParams, *FDestination);
    EXPECT_EQ(Rows(u"%SEARCHRESULT"_s, {u"LONGNAME"_s}), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(Rows(u"%GEOTHERMICLOG"_s, {u"DEPTH"_s}), (QStringList{u"10"_s, u"17"_s}));
    // Counts the structures with this descriptor; a run that only appended would leave two.
    qsizetype count = 0;
    for (qsizetype i = 0; i < FDestination->Definitions()->GetTableStructures()->Count(); ++i)
        count += FDestination->Definitions()->GetTableStructures()->GetTableStructure(i)->Description()->Tab_Desc() ==
                 u"%SEARCHRESULT";
    EXPECT_EQ(count, 1);
}

TEST_P(DOSVTest, WithoutCandidatesNothingIsCalculated)
{
    // Lies 300 away in both directions, well outside the radius of 100.
    Candidate(u"P00001"_s, 1, 400, 400, 100, u"Far"_s, 12, 1, 1);
    Db().DOSV_CalculateGeothermic(*FParams, *FDestination);
    // Without a result there is no ground level to take over and -1 is written. GEOTHCALC is
    // missing, which tells this state from a finished calculation.
    EXPECT_EQ(FDestination->GenData.value(u"ZCOORDB"_s), u"-1"_s);
    EXPECT_FALSE(FDestination->GenData.contains(u"GEOTHCALC"_s));
    EXPECT_TRUE(FDestination->AddedFields.isEmpty());
    EXPECT_TRUE(FGIS.Calls.isEmpty());
    // The tables exist but have no rows, since Rows would otherwise return "no table".
    EXPECT_EQ(Rows(u"%SEARCHRESULT"_s, {u"LONGNAME"_s}), QStringList());
    EXPECT_EQ(Rows(u"%GEOTHERMICLOG"_s, {u"DEPTH"_s}), QStringList());
}

TEST_P(DOSVTest, GroundFromTheNearestResultAndObjectsWithoutLayersAreSkipped)
{
    // No terrain model: the ground is the nearest result's; a zero terrain value counts as none.
    Candidate(u"P00001"_s, 1, 100, 105, 95, u"NoLayers"_s, 12, 1, 1);
    // The row promises a depth of 12 m, so the object is loaded, but it has no layer table. It
    // adds to no interval and is dropped from the results, though its ground level is still used.
    FObjects.Stored[u"P00001/1"_s] = {95, {}, false};
    Candidate(u"P00001"_s, 2, 100, 120, 90, u"Deep"_s, 40, 1, 1);
    // The ground is 90 against 95 at the point, so the 40 m run from 5 to 45 m.
    FObjects.Stored[u"P00001/2"_s] = {90, {{40, u"2.5"_s}}};
    FParams->SetDGMFile(u"dgm.asc"_s);
    FGIS.Values = {{u"dgm.asc"_s, u"0"_s}};
    Db().DOSV_CalculateGeothermic(*FParams, *FDestination);
    EXPECT_EQ(FDestination->GenData.value(u"ZCOORDB"_s), u"95"_s);
    EXPECT_EQ(FObjects.Loaded, (QStringList{u"P00001/1"_s, u"P00001/2"_s}));
    // Deep starts 5 m below the point's ground: [5,10] and [10,20].
    EXPECT_EQ(Rows(u"%SEARCHRESULT"_s, {u"LONGNAME"_s, u"Bereich von"_s, u"Bereich bis"_s}),
              QStringList{u"Deep 5.00 45.00"_s});
    // The first interval is covered from 5 to 10 m only. The mean is taken over the covered part,
    // so it stays 2.50 and is not halved.
    EXPECT_EQ(Rows(u"%GEOTHERMICLOG"_s, {u"WLF"_s, u"MINDEPTH"_s, u"MAXDEPTH"_s, u"OBJCOUNT"_s}),
              (QStringList{u"2.50 5 10 1"_s, u"2.50 10 20 1"_s}));
}

TEST_P(DOSVTest, CancellingStopsTheLoopAndDropsTheRest)
{
    Candidate(u"P00001"_s, 1, 110, 100, 100, u"A"_s, 5, 1, 1);
    FObjects.Stored[u"P00001/1"_s] = {100, {{5, u"2"_s}}};
    Candidate(u"P00001"_s, 2, 120, 100, 100, u"B"_s, 20, 1, 1);
    FObjects.Stored[u"P00001/2"_s] = {100, {{20, u"3"_s}}};
    // The first step handles A and the second is cancelled, so B is neither loaded nor kept as a
    // result. The intervals filled by A remain, and the untouched second interval gives no row.
    FInteraction.CancelAtStep = 2;
    Db().DOSV_CalculateGeothermic(*FParams, *FDestination);
    EXPECT_EQ(FObjects.Loaded, QStringList{u"P00001/1"_s});
    EXPECT_EQ(Rows(u"%SEARCHRESULT"_s, {u"LONGNAME"_s}), QStringList{u"A"_s});
    EXPECT_EQ(Rows(u"%GEOTHERMICLOG"_s, {u"WLF"_s, u"MAXDEPTH"_s}), QStringList{u"2.00 5"_s});
}

// The table, its coordinate fields and the condition must name what the object types hold; the
// values are bound. A refused search leaves the destination unchanged.
TEST_P(DOSVTest, SearchNamesOutsideTheObjectTypesAreRefused)
{
    Candidate(u"P00001"_s, 1, 110, 100, 100, u"A"_s, 5, 1, 1);
    FObjects.Stored[u"P00001/1"_s] = {100, {{5, u"2"_s}}};
    struct Case {
        const char* Table;
        const char* XField;
        const char* Condition;
        const char* Error;
    };
    const Case cases[] = {
        {"NOPE", "XCOORD", "", "The table does not exist. (NOPE)"},
        {"GTHEAD WHERE 1=1 --", "XCOORD", "", "The table does not exist. (GTHEAD WHERE 1=1 --)"},
        {"GTHEAD", "XCOORD,PRJ_ID", "", "The entry field 'XCOORD,PRJ_ID' does not exist in the table 'GTHEAD'!"},
        {"GTHEAD", "NAME", "", "The entry field 'NAME' does not exist in the table 'GTHEAD'!"},
        {"GTHEAD", "XCOORD", "$SECRET$ = 1", "The entry field 'SECRET' does not exist in the table 'GTHEAD'!"},
    };
    // The cases set all three names anew, so none depends on the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Table + std::string(" ") + c.XField + " " + c.Condition);
        FParams->SetSearchTable(QString::fromUtf8(c.Table));
        FParams->SetSearchXField(QString::fromUtf8(c.XField));
        FParams->SetSearchCondition(QString::fromUtf8(c.Condition));
        const QStringList lines = ErrorLines([&] { Db().DOSV_CalculateGeothermic(*FParams, *FDestination); });
        // An empty list would make first() invalid, hence the fatal check.
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), QString::fromUtf8(c.Error));
        // The names must be checked before anything is written, so neither general data nor a
        // result table may exist yet.
        EXPECT_TRUE(FDestination->GenData.isEmpty());
        EXPECT_EQ(Table(u"%SEARCHRESULT"_s), nullptr);
    }

    // The condition may name any field of the table; it is read with the candidates.
    FParams->SetSearchTable(u"GTHEAD"_s);
    FParams->SetSearchXField(u"XCOORD"_s);
    // Excludes the candidate, whose RECID is 1. The opposite condition below finds it, which shows
    // that the field is really read and compared.
    FParams->SetSearchCondition(u"$RECID$ > 1"_s);
    Db().DOSV_CalculateGeothermic(*FParams, *FDestination);
    EXPECT_EQ(Rows(u"%SEARCHRESULT"_s, {u"LONGNAME"_s}), QStringList());
    EXPECT_FALSE(FDestination->GenData.contains(u"GEOTHCALC"_s));
    FParams->SetSearchCondition(u"$RECID$ = 1"_s);
    Db().DOSV_CalculateGeothermic(*FParams, *FDestination);
    EXPECT_EQ(FDestination->GenData.value(u"GEOTHCALC"_s), u"1"_s);

    // A condition that is SQL, not a selection condition, fails on the first candidate instead of
    // widening the search.
    FParams->SetSearchTable(u"GTHEAD"_s);
    FParams->SetSearchXField(u"XCOORD"_s);
    FParams->SetSearchCondition(u"1=1) OR (1=1"_s);
    // The run before has loaded A. With the list cleared, an empty list afterwards means that the
    // error came before any object was loaded.
    FObjects.Loaded.clear();
    EXPECT_FALSE(ErrorLines([&] { Db().DOSV_CalculateGeothermic(*FParams, *FDestination); }).isEmpty());
    EXPECT_TRUE(FObjects.Loaded.isEmpty());
}

TEST_P(DOSVTest, GISFilesNeedTheMapServices)
{
    Candidate(u"P00001"_s, 1, 110, 100, 100, u"A"_s, 5, 1, 1);
    // With no service installed, a terrain file in the parameters must lead to an error that names
    // the file instead of being ignored.
    InstallKolvexGISPointValues(nullptr);
    FParams->SetDGMFile(u"dgm.asc"_s);
    const QStringList lines = ErrorLines([&] { Db().DOSV_CalculateGeothermic(*FParams, *FDestination); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().contains(u"dgm.asc"_s)) << lines.first().toStdString();
}

// Runs every DOSVTest once per backend, so the search has to give the same results on all three.
INSTANTIATE_TEST_SUITE_P(Backends, DOSVTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

// ---- The parameters and the built-in interval operation ----

TEST(DOSVGeothermicTest, ParametersRoundTripAndTheMaxDistanceIsTheLastDistance)
{
    StartTestMessages([] {
        RegisterStreamClasses();
        RegisterProjectDatabaseClasses();
    });
    TKOwned<TKClass_DOSVGeothermic> params = TK_Kolvex::CreateRoot<TKClass_DOSVGeothermic>();
    // Without distances the radius is 0 instead of an access to a missing last entry.
    EXPECT_EQ(params->GetMaxDistance(), 0);
    params->SetSearchTable(u"GTHEAD"_s);
    params->SetSearchX(3512345.5);
    params->CalculationDistances()->AddID(25);
    params->CalculationDistances()->AddID(250);
    params->SetWLFLegendID(3);
    params->SetCreateSitePlan(1);
    params->SetDestEPSG(4326);
    EXPECT_EQ(params->GetMaxDistance(), 250);
    TKolvexStream stream;
    params->SaveKolvexClassToStream(&stream);
    // Saving leaves the position behind the written data, so it is set back before loading.
    stream.SetPosition(0);
    TKOwned<TKClass_DOSVGeothermic> loaded = TK_Kolvex::CreateRoot<TKClass_DOSVGeothermic>();
    loaded->LoadKolvexClassFromStream(&stream);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(params.get()));
    EXPECT_EQ(loaded->GetMaxDistance(), 250);
    // Checks the registration in both directions, from name to id and from id to class.
    EXPECT_EQ(KolvexClassIDOf(u"TKClass_DOSVGeothermic"_s), DOSVGeothermicClassID);
    EXPECT_EQ(GetKolvexClass(DOSVGeothermicClassID), TK_KolvexClass::Of<TKClass_DOSVGeothermic>());
}

TEST(GeothermicOperationTest, BuiltInIntervalsAndTheGapsAnObjectCanFill)
{
    // With an empty factory CreateGeothermicOperation gives the built-in operation tested here.
    ASSERT_FALSE(SetGeothermicOperationFactory({}));
    TKGeothermicOperationOwned operation = CreateGeothermicOperation();
    operation->SetGeothermicDisplay(lqgtd_Intervalls);
    // Words and bottoms not below the previous one are skipped.
    operation->SetDepthList(u"5, 12.5,,deep,12.5,4,30"_s);
    EXPECT_TRUE(operation->PrepareIntervalls());
    // A reference to the operation's own list: the depths set below change what IsHelpFullObject
    // decides.
    QList<TGeothermicIntervall>& intervals = operation->CalcIntervalls();
    ASSERT_EQ(intervals.size(), 3);
    EXPECT_EQ(std::make_pair(intervals[1].HG, intervals[1].LG), std::make_pair(5.0, 12.5));
    EXPECT_EQ(std::make_pair(intervals[2].HG, intervals[2].LG), std::make_pair(12.5, 30.0));
    EXPECT_FALSE(intervals[0].Complete());
    // Nothing is covered yet, so even one metre at the top is useful.
    EXPECT_TRUE(operation->IsHelpFullObject(0, 1));

    // Covered: all of [0,5], [7,10] of [5,12.5], all of [12.5,30].
    intervals[0].MinDepth = 0;
    intervals[0].MaxDepth = 5;
    // The second interval is covered in its middle only, which leaves the gaps 5 to 7 and 10 to
    // 12.5.
    intervals[1].MinDepth = 7;
    intervals[1].MaxDepth = 10;
    intervals[2].MinDepth = 12.5;
    intervals[2].MaxDepth = 30;
    struct Case {
        double From, To;
        bool Helpful;
    };
    // Ranges that only touch a gap do not fill it, nor do empty and inverted ranges.
    const Case cases[] = {
        {0, 5, false},   {0, 5.5, true},   {7, 10, false}, {9, 11, true},
        {20, 40, false}, {6.9, 7, true},   {10, 10, false}, {11, 9, false},
    };
    // For example, 0 to 5.5 reaches half a metre into the first gap and 9 to 11 one metre into the
    // second. The range 7 to 10 ends exactly at both gaps, and 20 to 40 meets a complete interval
    // and depths below the last one.
    for (const Case& c : cases)
        EXPECT_EQ(operation->IsHelpFullObject(c.From, c.To), c.Helpful) << c.From << "-" << c.To;

    // The built-in operation knows no other display.
    operation->SetGeothermicDisplay(lqgtd_SingleLog);
    EXPECT_FALSE(operation->PrepareIntervalls());
    // The intervals of the earlier display must not remain after the refusal.
    EXPECT_TRUE(operation->CalcIntervalls().isEmpty());
}

} // namespace
} // namespace PJ_TC_CustomerDOSV_test
