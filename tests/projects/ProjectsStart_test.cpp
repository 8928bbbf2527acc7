#include "projects/ProjectsStart.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexConfigServices.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/util/KolvexInteraction.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_DOSVGeothermic.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "core/model/TK_KolvexCollection.h"
#include "queries/object/QueriesObjectStart.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/connection/KDO_Connection_fixture.h"
#include "config/TK_ObjectTypeDefinitions.h"

#include <gtest/gtest.h>

#include <memory>

namespace ProjectsStart_test {
namespace {

// The program's database list over one SQLite database "DB1" holding the projects PRJ001 and
// PRJ002, with this library's project objects installed.
class ProjectObjectsTest : public ConnectionFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterMeasurementsModelClasses();
        RegisterProjectDatabaseClasses();
        RegisterQueriesObjectClasses();
        RegisterProjectsClasses();
    }
    void SetUp() override
    {
        ConnectionFixture::SetUp();
        CreateSystemStructures();
        FInteractionGuard = std::make_unique<TKInteractionGuard>(FInteraction);
        FPrevious = KolvexProjectObjects();
        InstallProjectsServices();
        SetProjectOpenedHandler([this](const QString& id) { FOpened.append(id); });
        const QString connection = KDO_ConnectionStringForFile(TempPath(QStringLiteral("db1.sqlite")), QString());
        WriteFile(QStringLiteral("db1.sqlite"), QString());
        WriteFile(QStringLiteral("KOLVEX.INI"), QStringLiteral("[SystemDataBases]\r\n1=DB1\r\n[DB1]\r\nADOConnection=") +
                                                    connection + QStringLiteral("\r\n"));
        CreateProgramConfig(FTemp->path());
        FRoot = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        SetKolvexApplicationRoot(FRoot.get());
        Databases().InitConfigDataBases();
        FDatabase = Databases().OpenDB(QStringLiteral("DB1"), QString(), QString(), true);
        ASSERT_TRUE(FDatabase && FDatabase->IsOpen());
        FDatabase->TABLES_CheckSystemTables(true);
        FDatabase->PRJMAN_Prepare();
        for (const char* id : {"PRJ001", "PRJ002"}) {
            TKOwned<TKClass_ProjectParams> params = Params(QString::fromLatin1(id));
            FDatabase->PRJMAN_HandleProjectParams(2, *params);
        }
    }
    void TearDown() override
    {
        SetProjectOpenedHandler({});
        SetKolvexApplicationRoot(nullptr);
        FRoot.reset();
        FreeProgramConfig();
        InstallKolvexProjectObjects(FPrevious);
        FInteractionGuard.reset();
        FreeSystemStructures();
        ConnectionFixture::TearDown();
    }

    TKClass_Databases& Databases() { return *GetDatabases(); }
    static TKOwned<TKClass_ProjectParams> Params(const QString& id, const QString& database = QStringLiteral("DB1"))
    {
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::Create<TKClass_ProjectParams>();
        params->SetPrjID(id);
        params->SetPrjName(QStringLiteral("Project ") + id);
        params->SetPrjDatabaseName(database);
        return params;
    }
    // An object type of the database's own definitions with a table of the type and fields.
    void AddObjectType(const QString& type, const QString& table, quint16 tableType, const QStringList& fields)
    {
        IKolvexObjectTypeDefinitions& definitions = FDatabase->DatabaseOTD();
        definitions.AppendObjectType({type, type, 0, {table}});
        if (definitions.GetTableStructures()->TableStructureByDescriptor(table))
            return;
        auto* structure = static_cast<TKClass_TableStructure*>(
            definitions.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
        structure->Description()->SetTab_Desc(table);
        structure->Description()->SetTab_Type(tableType);
        for (const QString& field : fields) {
            const bool key = field == u"LOCID" || field == u"RECID";
            // The key of a general-data table is LOCID with option 3.
            structure->FieldDefs()->AddField(field, key ? QStringLiteral("N") : QStringLiteral("C"), key ? 4 : 20, 0,
                                             0, field == u"LOCID" && tableType == 1 ? 3 : 0, field);
        }
    }

    TKRecordingInteraction FInteraction;
    std::unique_ptr<TKInteractionGuard> FInteractionGuard;
    IKolvexProjectObjects* FPrevious = nullptr;
    TKOwned<TKClass_KolvexApplication> FRoot;
    TPJO_Database* FDatabase = nullptr;
    QStringList FOpened;
};

TEST_F(ProjectObjectsTest, TheDatabaseListOpensProjectsOfThisLibrary)
{
    TKOwned<TKClass_ProjectParams> params = Params(QStringLiteral("PRJ001"));
    TK_Kolvex* opened = Databases().ProjectNeeded(*params);
    auto* project = ObjectAs<TKClass_DatabaseProject>(opened);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->Database(), FDatabase);
    EXPECT_EQ(project->DatabaseItem(), Databases().FindDataBaseItem(QStringLiteral("DB1")));
    EXPECT_EQ(project->ProjectID(), QStringLiteral("PRJ001"));
    // Opened: the default queries are there.
    EXPECT_NE(project->PrjDEF().QUERREL_HasObjectTypeQuery(QString()), nullptr);
    EXPECT_EQ(FOpened, QStringList{QStringLiteral("PRJ001")});
    // The second request finds it loaded.
    EXPECT_EQ(Databases().ProjectNeeded(*params), opened);
    EXPECT_EQ(Databases().FindProject(QStringLiteral("db1"), QStringLiteral("prj001")), opened);

    // Reading a register row through the database list's interface.
    const QStringList lines = [&] {
        try {
            ProjectObjectsNeeded().LOCREG_ReadInfo(*opened, 3, lrlLOC, tuc_original);
        } catch (const std::exception& e) {
            QStringList errorLines;
            GetErrorLines(e, errorLines);
            return errorLines;
        }
        return QStringList();
    }();
    EXPECT_EQ(lines, QStringList{QStringLiteral("The object with the ID: 3 could not be found.")});
}

TEST_F(ProjectObjectsTest, AnObjectPathStepNamesTheOpenedProjectByItsParameters)
{
    TKOwned<TKClass_DatabaseProjects> projects = TK_Kolvex::CreateRoot<TKClass_DatabaseProjects>();
    TKOwned<TKClass_ProjectParams> params = Params(QStringLiteral("PRJ002"));
    projects->AddClassCopyToCollection(params.get());
    TKOwned<TKClass_KolvexObjectPathItem> step = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPathItem>();
    step->SetKolvexObjectIdentifier(QStringLiteral("prj002"));
    auto* project = ObjectAs<TKClass_DatabaseProject>(projects->ObjectPathFindItem(DatabaseProjectClassID, step.get()));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->ProjectID(), QStringLiteral("PRJ002"));
    EXPECT_EQ(step->PathItemState(), cpts_Successful);

    step->SetKolvexObjectIdentifier(QStringLiteral("NOPE00"));
    EXPECT_EQ(projects->ObjectPathFindItem(DatabaseProjectClassID, step.get()), nullptr);
    EXPECT_EQ(step->PathItemState(), cpts_InvalidObjectIdentifier);
    EXPECT_EQ(step->PathItemStateMessage(), QStringLiteral("The specified object ID 'NOPE00' is invalid."));
}

TEST_F(ProjectObjectsTest, GeneralDataFieldNamesOfTheOpenProjectsAreListedOnce)
{
    AddObjectType(QStringLiteral("BOHRUNG"), QStringLiteral("BHHEAD"), 1,
                  {QStringLiteral("XCOORD"), QStringLiteral("DEPTH"), QStringLiteral("NAME")});
    AddObjectType(QStringLiteral("SONDE"), QStringLiteral("SDHEAD"), 1, {QStringLiteral("NAME"), QStringLiteral("CONE")});
    AddObjectType(QStringLiteral("LAYERS"), QStringLiteral("BHLAYER"), 2, {QStringLiteral("ZBEG")});
    TKOwned<TKClass_ProjectParams> first = Params(QStringLiteral("PRJ001"));
    Databases().ProjectNeeded(*first);

    TKOwned<TKClass_ProjectList> list = TK_Kolvex::CreateRoot<TKClass_ProjectList>();
    list->CheckAddProjectParams(*Params(QStringLiteral("PRJ001")));
    // Listed but not open, and of a database that is not listed: both skipped.
    list->CheckAddProjectParams(*Params(QStringLiteral("PRJ002")));
    list->CheckAddProjectParams(*Params(QStringLiteral("PRJ001"), QStringLiteral("Gone")));
    TStringList names;
    names.Add(QStringLiteral("stale"));
    list->GetGenDataFieldNames(names, eflf_short);
    EXPECT_EQ(names.Text(), QStringLiteral("CONE\r\nDEPTH\r\nNAME\r\nXCOORD\r\n"));
}

TEST_F(ProjectObjectsTest, ObjectDataIsReachedThroughTheProjectObjects)
{
    AddObjectType(QStringLiteral("BOHRUNG"), QStringLiteral("BHHEAD"), 1,
                  {QStringLiteral("LOCID"), QStringLiteral("RECID"), QStringLiteral("LONGNAME"), QStringLiteral("ZCOORDB")});
    TK_Kolvex* project = Databases().ProjectNeeded(*Params(QStringLiteral("PRJ001")));
    ASSERT_NE(project, nullptr);
    IKolvexProjectObjects& objects = ProjectObjectsNeeded();
    TKOwned<TK_Kolvex> object = objects.NewObjectInProject(*project, 1, QStringLiteral("BOHRUNG"));
    auto* kolvexObject = ObjectAs<TKClass_KolvexObject>(object.get());
    ASSERT_NE(kolvexObject, nullptr);
    EXPECT_EQ(objects.ObjectDescriptorOf(*object), QStringLiteral("BOHRUNG"));
    EXPECT_EQ(objects.ObjectTypeDefinitionsOf(*object), kolvexObject->GetObjectTypeDefinitions());

    objects.GENDATA_SetFieldContent(*object, QStringLiteral("LONGNAME"), QStringLiteral("Site 7"));
    objects.GENDATA_SetFieldContent(*object, QStringLiteral("ZCOORDB"), QStringLiteral("12.5"));
    EXPECT_EQ(kolvexObject->GENDATA_GetLongName(), QStringLiteral("Site 7"));
    EXPECT_DOUBLE_EQ(objects.GENDATA_GetElevation(*object), 12.5);
    objects.RUNTIME_AddGenDataField(*object, QStringLiteral("GEOTHCALC"), QStringLiteral("N"), 1, 0,
                                    QStringLiteral("Calculated"));
    objects.GENDATA_SetFieldContent(*object, QStringLiteral("GEOTHCALC"), QStringLiteral("1"));
    EXPECT_EQ(kolvexObject->GENDATA_GetFieldContent(QStringLiteral("GEOTHCALC")), QStringLiteral("1"));

    // A run-time structure of the object's own type gets a table of the object.
    TKClass_TableStructure* structure = kolvexObject->GetObjectTypeDefinitions()->AddRuntimeStructure(
        QStringLiteral("BOHRUNG"), QStringLiteral("%RESULT"), QStringLiteral("Results"), 0, 16, 1);
    TKClass_Table* table = objects.TABLES_CreateObjectTable(*object, *structure);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(objects.TABLES_FindTable(*object, QStringLiteral("%RESULT")), table);
    EXPECT_EQ(objects.TABLES_FindTable(*object, QStringLiteral("NOPE")), nullptr);

    // Loading reads the register row first.
    TKOwned<TK_Kolvex> missing = objects.NewKolvexObject();
    try {
        objects.OBJECT_LoadByID(*project, *missing, 3);
        ADD_FAILURE() << "loaded an object the project does not hold";
    } catch (const std::exception& e) {
        QStringList lines;
        GetErrorLines(e, lines);
        EXPECT_EQ(lines.value(0), QStringLiteral("The object with the ID: 3 could not be found."));
    }
}

// The assessment opens the projects of its results in the database list and removes those it
// opened itself, also when it fails.
TEST_F(ProjectObjectsTest, TheGeothermalAssessmentReleasesTheProjectsItOpened)
{
    AddObjectType(QStringLiteral("GEOTH"), QStringLiteral("GTHEAD"), 1,
                  {QStringLiteral("LOCID"), QStringLiteral("RECID"), QStringLiteral("XCOORD"), QStringLiteral("YCOORD"),
                   QStringLiteral("ZCOORDB"),
                   QStringLiteral("LONGNAME"), QStringLiteral("S1MAXDEPTH"), QStringLiteral("GISGW"),
                   QStringLiteral("GEOLPOS")});
    FDatabase->ExecuteSQL(QStringLiteral("CREATE TABLE KOLVEX_LOC_GTHEAD (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                                         "RECID INTEGER, XCOORD NUMERIC, YCOORD NUMERIC, ZCOORDB NUMERIC, "
                                         "LONGNAME VARCHAR(20), S1MAXDEPTH NUMERIC, GISGW NUMERIC, GEOLPOS INTEGER)"));
    FDatabase->ExecuteSQL(QStringLiteral("INSERT INTO KOLVEX_LOC_GTHEAD VALUES ('PRJ001', 4, 1, 12, 10, 100, 'A', "
                                         "20, 1, 1)"));
    FDatabase->ExecuteSQL(QStringLiteral("INSERT INTO KOLVEX_LOC_GTHEAD VALUES ('PRJ002', 5, 1, 10, 10, 100, 'B', "
                                         "20, 1, 1)"));
    TK_Kolvex* open = Databases().ProjectNeeded(*Params(QStringLiteral("PRJ001")));
    AddObjectType(QStringLiteral("DEST"), QStringLiteral("DSHEAD"), 1,
                  {QStringLiteral("LOCID"), QStringLiteral("RECID"), QStringLiteral("LONGNAME")});
    TKOwned<TK_Kolvex> destination = ProjectObjectsNeeded().NewObjectInProject(*open, 9, QStringLiteral("DEST"));
    TKOwned<TKClass_DOSVGeothermic> params = TK_Kolvex::CreateRoot<TKClass_DOSVGeothermic>();
    params->SetSearchTable(QStringLiteral("GTHEAD"));
    params->SetSearchXField(QStringLiteral("XCOORD"));
    params->SetSearchYField(QStringLiteral("YCOORD"));
    params->SetSearchX(10);
    params->SetSearchY(10);
    params->CalculationDistances()->AddID(10);
    params->SetDepthIntervals(QStringLiteral("10"));
    // Neither result is stored as an object: loading the nearest, of PRJ002, fails the assessment.
    EXPECT_THROW(FDatabase->DOSV_CalculateGeothermic(*params, *destination), std::exception);
    EXPECT_EQ(Databases().FindProject(QStringLiteral("DB1"), QStringLiteral("PRJ001")), open);
    EXPECT_EQ(Databases().FindProject(QStringLiteral("DB1"), QStringLiteral("PRJ002")), nullptr);
    EXPECT_EQ(FOpened, (QStringList{QStringLiteral("PRJ001"), QStringLiteral("PRJ002")}));
}

TEST(ProjectsStartupTest, TheStepsRegisterTheClassesAndInstallTheProjectObjectsUntilStopped)
{
    StartTestMessages([] { RegisterStreamClasses(); });
    IKolvexProjectObjects* previous = InstallKolvexProjectObjects(nullptr);
    {
        TKStartupSteps steps;
        RegisterProjectsStartupSteps(steps);
        steps.Start(kstp_Services);
        EXPECT_EQ(GetKolvexClass(DatabaseProjectClassID), TK_KolvexClass::Of<TKClass_DatabaseProject>());
        EXPECT_NE(KolvexProjectObjects(), nullptr);
        steps.Stop(kstp_Services);
        EXPECT_EQ(KolvexProjectObjects(), nullptr);
        steps.Stop();
    }
    InstallKolvexProjectObjects(previous);
    StopTestMessages();
}

} // namespace
} // namespace ProjectsStart_test
