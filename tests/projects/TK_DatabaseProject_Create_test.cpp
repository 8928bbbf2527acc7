#include "projects/TK_DatabaseProject.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "db/connection/KDO_ADCObjectTypeDefs.h"
#include "documents/DocumentsStart.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_KolvexObject.h"
#include "config/TK_ObjectType.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <QtCore/QDateTime>
#include <QtCore/QScopeGuard>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_Create_test {
namespace {

const QString kNotCreated = u"The project %1 - %2 could not be created."_s;

// The SQLite project database "MyDB" with the object type TESTBOR registered and the empty
// database "OtherDB" beside it. Objects are register rows with a head row, two layers and a
// filter each.
class CreateTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
    }

    void SetUp() override
    {
        InstallObjectTypeServices();
        DatabaseProjectFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A second, empty database in the definition: the first is defined and prepared again.
        const QString otherFile = WriteFile(u"other.sqlite"_s, QString());
        Define({u"[OtherDB]"_s, u"ADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source="_s + otherFile});
        Prepare();
        ASSERT_FALSE(HasFatalFailure());
        Project().SetDatabase(&Db());
        // With the type among the system's definitions its "DEF_" tables are made as well.
        FSystem = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildTestObjectType(*FSystem);
        FPreviousSystem = InstallKolvexObjectTypeDefinitions(FSystem.get());
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildTestObjectType(*definitions);
        ASSERT_EQ(Db().LOCTYPE_Register(u"TESTBOR"_s, definitions.get(), false), 1);
        Db().TABLES_CheckObjectTypeLOCTables(u"TESTBOR"_s);
        FOther = std::make_unique<TPJO_Database>(ADO_DataBase, u"OtherDB"_s);
        FOther->KolvexOpen(true);
        ASSERT_TRUE(FOther->IsOpen());
        FInteraction.Captions.clear();
        FInteraction.Texts.clear();
    }

    void TearDown() override
    {
        FDestinations.clear();
        FOther.reset();
        InstallKolvexObjectTypeDefinitions(FPreviousSystem);
        FSystem.reset();
        DatabaseProjectFixture::TearDown();
        UninstallObjectTypeServices();
    }

    static QString Invid(const QString& prjID, int locID, const QString& type = u"BOR"_s)
    {
        return prjID + u"%1"_s.arg(locID, 4, 10, QLatin1Char('0')) + type + u"000"_s;
    }
    void AddFull(const QString& prjID, int locID)
    {
        AddObject(prjID, locID, u"TESTBOR"_s, Invid(prjID, locID), u"Object %1"_s.arg(locID));
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SHORTNAME, LONGNAME) VALUES ('%2', %3, 1, 'B%3', 'Object %3')"_s
                .arg(T(u"LOC_GD_MAIN"_s), prjID)
                .arg(locID));
        for (int rec = 1; rec <= 2; ++rec)
            Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, DEPTH) VALUES ('%2', %3, %4, %5)"_s.arg(T(u"LOC_LAYERS"_s), prjID)
                    .arg(locID)
                    .arg(rec)
                    .arg(rec * 1.5));
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID) VALUES ('%2', %3, 1, '%4')"_s
                .arg(T(u"LOC_FILTERS"_s), prjID)
                .arg(locID)
                .arg(prjID.left(6) + u"%1FIL001"_s.arg(locID, 4, 10, QLatin1Char('0'))));
    }

    // A recording project of the database, registered in its project manager and opened.
    TRecordingProject& NewDestination(TPJO_Database& database, const QString& prjID)
    {
        TKOwned<TRecordingProject> project = TK_Kolvex::CreateRoot<TRecordingProject>();
        project->SetDatabase(&database);
        project->ProjectParams()->SetPrjID(prjID);
        project->ProjectParams()->SetPrjName(u"Copy"_s);
        project->ProjectParams()->SetPrjAuthor(u"Tester"_s);
        project->ProjectParams()->SetPrjDatabaseName(database.DatabaseName());
        const QStringList errors = ErrorLines([&] {
            project->CREATE_Project(false);
            project->PROJECT_Open();
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        FDestinations.push_back(std::move(project));
        return *FDestinations.back();
    }

    // The rows of a query in the database, columns joined by "/", rows by ",".
    static QString Rows(TPJO_Database& database, const QString& sql)
    {
        QSqlQuery query(database.ADOConnection()->Database());
        if (!query.exec(sql))
            return u"<failed: "_s + sql + u'>';
        QStringList rows;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values.append(query.value(i).toString());
            rows.append(values.join(u'/'));
        }
        return rows.join(u',');
    }
    // Register, head, layer and filter rows of the project in the database.
    QString ProjectRows(TPJO_Database& database, const QString& prjID)
    {
        const QString where = u" WHERE PRJ_ID = '"_s + prjID + u"' ORDER BY LOCID, 3"_s;
        return Rows(database, u"SELECT LOCID, INVID, LONGNAME FROM "_s + T(u"LOC_LOCREG"_s) + where) + u" | "_s +
               Rows(database, u"SELECT LOCID, SHORTNAME, RECID FROM "_s + T(u"LOC_GD_MAIN"_s) + where) + u" | "_s +
               Rows(database, u"SELECT LOCID, RECID, DEPTH FROM "_s + T(u"LOC_LAYERS"_s) + where) +
               u" | "_s + Rows(database, u"SELECT LOCID, INVID, RECID FROM "_s + T(u"LOC_FILTERS"_s) + where);
    }
    QString ManagerRows(TPJO_Database& database)
    {
        return Rows(database, u"SELECT PRJ_ID, PRJ_NAME, PRJ_USER FROM "_s + FOwner + u"LOCPRMGR ORDER BY PRJ_ID"_s);
    }

    // A stored object query of the project.
    void AddStoredQuery(const QString& prjID, const QString& name)
    {
        TKOwned<TPJO_PrjDefs> definitions(new TPJO_PrjDefs());
        Db().PRJDEF_AddQuery(kqqet_sqlselect, kqqrt_loc, name, prjID, *definitions);
    }
    // The names of the project's stored definitions, sorted.
    QStringList StoredNames(TPJO_Database& database, const QString& prjID)
    {
        TKOwned<TPJO_PrjDefs> definitions(new TPJO_PrjDefs());
        database.PRJDEF_LoadInfo(prjID, QString(), true, *definitions);
        QStringList names;
        for (qsizetype i = 0; i < definitions->Count(); ++i)
            names.append(definitions->Item(i)->Obj_Name);
        names.sort();
        return names;
    }

    std::unique_ptr<TPJO_Database> FOther;
    std::vector<TKOwned<TRecordingProject>> FDestinations;
    TKOwned<TKClass_ObjectTypeDefinitions> FSystem;
    IKolvexObjectTypeDefinitions* FPreviousSystem = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Parameters

TEST_P(CreateTest, ParameterChecksStopAtTheFirstProblemAndKeepWhatWasSetBefore)
{
    const QString invalid = GetResMessage(2005);
    const QString noName = GetResMessage(2007);
    const QString noAuthor = GetResMessage(2008);
    const struct {
        QString ID, Name, Author;
        QString Error;   // empty: accepted
        QString IDAfter, NameAfter;
    } cases[] = {
        {u"PRJ01"_s, u"Site"_s, u"Me"_s, invalid, u"OLD001"_s, u"Old"_s},
        {u"prj001"_s, u"Site"_s, u"Me"_s, invalid, u"OLD001"_s, u"Old"_s},
        {u"PRJ0011"_s, u"Site"_s, u"Me"_s, invalid, u"OLD001"_s, u"Old"_s},
        {u"PRJ-01"_s, u"Site"_s, u"Me"_s, invalid, u"OLD001"_s, u"Old"_s},
        {u"PRJ 01"_s, u"Site"_s, u"Me"_s, invalid, u"OLD001"_s, u"Old"_s},
        {u"\u00C4BC123"_s, u"Site"_s, u"Me"_s, invalid, u"OLD001"_s, u"Old"_s},
        {u"A1B2C3"_s, u"   "_s, u"Me"_s, noName, u"A1B2C3"_s, u"Old"_s},
        {u"A1B2C3"_s, u"Site"_s, QString(), noAuthor, u"A1B2C3"_s, u"Site"_s},
        {u"A1B2C3"_s, u" Site "_s, u"  "_s, noAuthor, u"A1B2C3"_s, u" Site "_s},
        {u"000000"_s, u" Site "_s, u"Me"_s, QString(), u"000000"_s, u" Site "_s},
        {u"ZZ9Z99"_s, u"Site"_s, u"Me"_s, QString(), u"ZZ9Z99"_s, u"Site"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ID.toStdString() << " / " << c.Name.toStdString() << " / "
                                          << c.Author.toStdString());
        TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        TKClass_ProjectParams& params = *project->ProjectParams();
        params.SetPrjID(u"OLD001"_s);
        params.SetPrjName(u"Old"_s);
        params.SetPrjOptions(TKClass_ProjectParams::PrjOptReadOnly);
        QString error = u"untouched"_s;
        const bool ok = project->CREATE_PrepareParams(Db(), c.ID, c.Name, c.Author, u"Alias"_s, false, error);
        EXPECT_EQ(ok, c.Error.isEmpty());
        EXPECT_EQ(error, ok ? u"untouched"_s : c.Error);
        EXPECT_EQ(params.PrjID(), c.IDAfter);
        EXPECT_EQ(params.PrjName(), c.NameAfter);
        // The database and the flag word are only set by an accepted call.
        EXPECT_EQ(project->Database(), ok ? &Db() : nullptr);
        EXPECT_EQ(params.PrjOptions(), ok ? 0u : quint32(TKClass_ProjectParams::PrjOptReadOnly));
        EXPECT_EQ(params.PrjAlias(), ok ? u"Alias"_s : QString());
    }
}

TEST_P(CreateTest, AcceptedParametersBindTheProjectToTheDatabase)
{
    TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
    QString error;
    ASSERT_TRUE(project->CREATE_PrepareParams(Db(), u"SITE01"_s, u"Site"_s, u"Me"_s, QString(), true, error));
    const TKClass_ProjectParams& params = *project->ProjectParams();
    EXPECT_TRUE(params.CreateObjectImperialUnit());
    EXPECT_EQ(params.PrjOptions(), quint32(TKClass_ProjectParams::PrjOptCreateObjectImperialUnit));
    EXPECT_EQ(params.PrjDatabaseName(), u"MyDB"_s);
    EXPECT_EQ(params.PrjAuthor(), u"Me"_s);
    EXPECT_GT(params.PrjCreateDate(), 0.0);
    // No database list in this program: no parent.
    EXPECT_EQ(project->DatabaseItem(), nullptr);

    // The geotechnical form fills the further parameters in their order; editing keeps the rest.
    project->ProjectParams()->SetPrjOptions(TKClass_ProjectParams::PrjOptReadOnly);
    project->CREATE_PrepareParamsQUARNE(*FOther, u"Quay"_s, u"R-17"_s, u"Title"_s, u"Port"_s, u"N52"_s, u"You"_s,
                                        false, true);
    EXPECT_EQ(params.EnhancedProjectParams()->Text(), u"R-17\r\nTitle\r\nPort\r\nN52\r\n"_s);
    EXPECT_EQ(params.PrjName(), u"Quay"_s);
    EXPECT_EQ(params.PrjOptions(), quint32(TKClass_ProjectParams::PrjOptReadOnly));
    EXPECT_EQ(project->Database(), &Db());
    project->CREATE_PrepareParamsQUARNE(*FOther, u"Quay"_s, u"R-18"_s, QString(), QString(), QString(), u"You"_s,
                                        true, false);
    EXPECT_EQ(params.EnhancedProjectParams()->Text(), u"R-18\r\n\r\n\r\n\r\n"_s);
    EXPECT_EQ(params.PrjOptions(), quint32(TKClass_ProjectParams::PrjOptCreateObjectImperialUnit));
    EXPECT_EQ(project->Database(), FOther.get());
    EXPECT_EQ(params.PrjDatabaseName(), u"OtherDB"_s);
}

// ---------------------------------------------------------------------------------------------
// Registering

TEST_P(CreateTest, CreatingRegistersTheProjectAndRefusesATakenIDWithoutWriting)
{
    TRecordingProject& first = NewDestination(Db(), u"SITE01"_s);
    EXPECT_EQ(ManagerRows(Db()), u"SITE01/Copy/Tester"_s);
    EXPECT_EQ(FInteraction.Captions.first(), u"Create project"_s);
    EXPECT_EQ(FInteraction.Texts.mid(0, 3),
              (QStringList{u"Check / Create data table"_s, u"Please wait"_s, u"Registering project"_s}));
    Q_UNUSED(first);

    const struct {
        QString ID;
        QStringList Lines;
    } cases[] = {
        {u"SITE01"_s,
         {GetResMessageFmt(1986, {u"SITE01"_s}), GetResMessageFmt(1987, {u"LOCPRMGR"_s}),
          kNotCreated.arg(u"SITE01"_s, u"Other"_s)}},
        {QString(), {GetResMessage(2005), kNotCreated.arg(QString(), u"Other"_s)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ID.toStdString());
        TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        project->SetDatabase(&Db());
        project->ProjectParams()->SetPrjID(c.ID);
        project->ProjectParams()->SetPrjName(u"Other"_s);
        const int stops = FInteraction.Stops;
        EXPECT_EQ(ErrorLines([&] { project->CREATE_Project(false); }), c.Lines);
        EXPECT_EQ(ManagerRows(Db()), u"SITE01/Copy/Tester"_s);
        EXPECT_EQ(FInteraction.Stops, stops + 1);
    }
}

// An empty database gets its system tables with its first project; drawn ids never collide.
TEST_P(CreateTest, CreatingWithANewIDInAnEmptyDatabase)
{
    ASSERT_TRUE(FOther->EmptyDatabase());
    const QDateTime fixed(QDate(2026, 3, 1), QTime(12, 0));
    const TPJOClock previous = SetPJOProjectIDClock([fixed] { return fixed; });
    const QString expected = TPJO_Database::PRJMAN_GeneratePrjID();
    QStringList ids;
    for (int i = 0; i < 2; ++i) {
        TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        project->SetDatabase(FOther.get());
        project->ProjectParams()->SetPrjName(u"Drawn"_s);
        project->ProjectParams()->SetPrjAuthor(u"Me"_s);
        const QStringList errors = ErrorLines([&] { project->CREATE_Project(true); });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        ids.append(project->ProjectID());
    }
    SetPJOProjectIDClock(previous);
    EXPECT_FALSE(FOther->EmptyDatabase());
    EXPECT_EQ(ids.at(0), expected);
    EXPECT_NE(ids.at(0), ids.at(1));
    EXPECT_EQ(ManagerRows(*FOther), ids.at(0) + u"/Drawn/Me,"_s + ids.at(1) + u"/Drawn/Me"_s);
}

// The database list's temporary project is created through the installed project objects.
TEST_P(CreateTest, TheDatabaseListCreatesTemporaryProjectsThroughTheProjectObjects)
{
    IKolvexProjectObjects* previous = KolvexProjectObjects();
    InstallProjectsServices();
    TKOwned<TK_Kolvex> project = TKClass_Databases::CreateTempProject(Db(), u"Scratch"_s, u"Me"_s);
    InstallKolvexProjectObjects(previous);
    ASSERT_NE(project, nullptr);
    auto* created = ObjectAs<TKClass_DatabaseProject>(project.get());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->ProjectID().size(), 6);
    EXPECT_EQ(ManagerRows(Db()), created->ProjectID() + u"/Scratch/Me"_s);
}

// A database with database-wide numbers: the project is the one of the next number.
TEST_P(CreateTest, TheNextUniqueNumberNamesAndOpensItsProject)
{
    TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
    qint32 locID = 0;
    QStringList errors = ErrorLines([&] { locID = project->PROJECT_UniqueObjectIDNeeded(*FOther); });
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_FALSE(FOther->EmptyDatabase());
    EXPECT_EQ(locID, 1);
    EXPECT_EQ(project->ProjectID(), u"000000"_s);
    EXPECT_EQ(project->Database(), FOther.get());
    EXPECT_EQ(project->ProjectParams()->PrjDatabaseName(), u"OtherDB"_s);

    QSqlQuery insert(FOther->ADOConnection()->Database());
    ASSERT_TRUE(insert.exec(u"INSERT INTO "_s + T(u"LOC_LOCREG"_s) +
                            u" (PRJ_ID, LOCID, LOCTYPE, INVID) VALUES ('000012', 5, 'TESTBOR', '0000120005BOR000')"_s));
    errors = ErrorLines([&] { locID = project->PROJECT_UniqueObjectIDNeeded(*FOther); });
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(locID, 6);
    EXPECT_EQ(project->ProjectID(), u"000012"_s);
}

// ---------------------------------------------------------------------------------------------
// Copying

TEST_P(CreateTest, CopyWithinTheDatabaseKeepsNumbersAndRebasesIdentifiers)
{
    AddFull(u"PRJ001"_s, 3);
    AddFull(u"PRJ001"_s, 8);
    AddFull(u"PRJ003"_s, 5);
    const QString source = ProjectRows(Db(), u"PRJ001"_s);
    const QString other = ProjectRows(Db(), u"PRJ003"_s);
    TRecordingProject& destination = NewDestination(Db(), u"PRJ002"_s);
    AddStoredQuery(u"PRJ001"_s, u"Deep wells"_s);
    const QStringList before = StoredNames(Db(), u"PRJ002"_s);

    const QStringList errors = ErrorLines([&] { Project().PROJECT_Copy(destination, {}); });
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(ProjectRows(Db(), u"PRJ002"_s),
              u"3/PRJ0020003BOR000/Object 3,8/PRJ0020008BOR000/Object 8 | 3/B3/1,8/B8/1 | 3/1/1.5,3/2/3,8/1/1.5,8/2/3 | "
              "3/PRJ0020003FIL001/1,8/PRJ0020008FIL001/1"_s);
    EXPECT_EQ(ProjectRows(Db(), u"PRJ001"_s), source);
    EXPECT_EQ(ProjectRows(Db(), u"PRJ003"_s), other);
    EXPECT_EQ(destination.LastLocRegLocID, 8);
    QStringList expected = before + QStringList{u"Deep wells"_s};
    expected.sort();
    EXPECT_EQ(StoredNames(Db(), u"PRJ002"_s), expected);
    EXPECT_EQ(FInteraction.UsageCnt, 0);
}

TEST_P(CreateTest, CopyIntoAnotherDatabaseRegistersTheObjectType)
{
    AddFull(u"PRJ001"_s, 3);
    AddFull(u"PRJ001"_s, 8);
    TRecordingProject& destination = NewDestination(*FOther, u"PRJ001"_s);
    ASSERT_FALSE(FOther->DatabaseOTD().HasObjectType(u"TESTBOR"_s));

    // The project has documents, but the other database cannot hold any.
    Db().DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    Run(u"INSERT INTO %1 (ADC_ID, PRJ_ID, INVID) VALUES (1, 'PRJ001', 'PRJ0010003BOR000')"_s.arg(T(u"ADC_ADCLINK"_s)));
    ASSERT_TRUE(Db().INFO_ProjektHasADC(u"PRJ001"_s));
    ASSERT_FALSE(FOther->DOCUMENTS_CanUse());

    const QStringList errors = ErrorLines([&] { Project().PROJECT_Copy(destination, {cpop_documents}); });
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(FOther->DatabaseOTD().HasObjectType(u"TESTBOR"_s));
    EXPECT_EQ(ProjectRows(*FOther, u"PRJ001"_s), ProjectRows(Db(), u"PRJ001"_s));
    EXPECT_FALSE(FOther->HasADCTabs);
    EXPECT_EQ(Rows(*FOther, u"SELECT COUNT(*) FROM "_s + T(u"ADC_ADCLINK"_s)).left(8), u"<failed:"_s);
}

// Only a ground model, action or analysis run marked 2 is a result object.
TEST_P(CreateTest, ResultObjectsAreMarkedFoundationAnalysisObjects)
{
    const struct {
        QString Type;
        QString Option;
        bool Result;
    } cases[] = {
        {u"K1GRGRM"_s, u"2"_s, true},  {u"k1gractn"_s, u"2"_s, true}, {u"K1GRANLY"_s, u"2"_s, true},
        {u"K1GRPANL"_s, u"2"_s, true}, {u"K1GRGRM"_s, u"1"_s, false}, {u"K1GRGRM"_s, QString(), false},
        {u"TESTBOR"_s, u"2"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Type.toStdString() << " " << c.Option.toStdString());
        TKOwned<TKClass_KolvexObject> object = NewTestObject();
        object->GetObjectType()->SetDescriptor(c.Type);
        TKClass_TableStructure* main =
            object->GetObjectTypeDefinitions()->GetTableStructures()->TableStructureByDescriptor(u"GD_MAIN"_s);
        main->FieldDefs()->AddField(u"OBJECTOPT"_s, u"N"_s, 2, 0, quint16(main->FieldDefs()->Count() + 1), 0,
                                    u"kind"_s);
        if (!c.Option.isEmpty())
            object->GENDATA_SetFieldContent(u"OBJECTOPT"_s, c.Option, true, false);
        EXPECT_EQ(object->PENDRA_IsResultObject(), c.Result);
    }
}

// The project's defaults of each object type become the destination's, in either database.
TEST_P(CreateTest, TheDefaultsOfTheObjectTypesGoWithTheCopy)
{
    AddFull(u"PRJ001"_s, 3);
    ASSERT_TRUE(Project().LOCDEF_HasDefaultTables(u"TESTBOR"_s));
    TKOwned<TKClass_KolvexObject> defaults;
    Project().LOCDEF_LoadDefaults(defaults, u"TESTBOR"_s);
    defaults->GENDATA_SetFieldContent(u"KIND"_s, u"Clay"_s, true, false);
    Project().LOCDEF_SetDefaults(*defaults, true);
    for (TPJO_Database* database : {&Db(), FOther.get()}) {
        SCOPED_TRACE(database->DatabaseName().toStdString());
        TRecordingProject& destination = NewDestination(*database, u"PRJ002"_s);
        const QStringList errors = ErrorLines([&] { Project().PROJECT_Copy(destination, {}); });
        ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(Rows(*database, u"SELECT PRJ_ID, LOCID, KIND FROM "_s + T(u"DEF_GD_MAIN"_s) + u" ORDER BY PRJ_ID"_s),
                  database == &Db() ? u"PRJ001/9999/Clay,PRJ002/9999/Clay"_s : u"PRJ002/9999/Clay"_s);
    }
}

// Refusals come before anything is written.
TEST_P(CreateTest, CopyIsRefusedBeforeAnythingIsWritten)
{
    AddFull(u"PRJ001"_s, 3);
    AddFull(u"PRJ001"_s, 8);
    TRecordingProject& destination = NewDestination(Db(), u"PRJ002"_s);
    AddFull(u"PRJ002"_s, 2);
    const struct {
        const char* Name;
        quint32 SourceOptions;
        quint32 DestinationOptions;
        int Taken;   // a destination object with this number
        QString Error;
    } cases[] = {
        {"no export", TKClass_ProjectParams::PrjOptNoObjectExport, 0, 0,
         u"Objects may not be exported from the project PRJ001."_s},
        {"destination read-only", 0, TKClass_ProjectParams::PrjOptReadOnly, 0, u"The project is write protected."_s},
        {"destination takes no objects", 0, TKClass_ProjectParams::PrjOptNoObjectInsert, 0,
         u"The project is write protected."_s},
        {"number taken", 0, 0, 8, u"The project already holds an object with the number 8."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Project().ProjectParams()->SetPrjOptions(c.SourceOptions);
        destination.ProjectParams()->SetPrjOptions(c.DestinationOptions);
        if (c.Taken)
            AddFull(u"PRJ002"_s, c.Taken);
        const QString before = ProjectRows(Db(), u"PRJ002"_s);
        destination.ResetRecording();
        EXPECT_EQ(ErrorLines([&] { Project().PROJECT_Copy(destination, {}); }), QStringList{c.Error});
        EXPECT_EQ(ProjectRows(Db(), u"PRJ002"_s), before);
        EXPECT_EQ(destination.ExecuteSets, 0);
        EXPECT_EQ(FInteraction.UsageCnt, 0);
    }
}

// A write that fails at any point of the copy leaves the destination as it was; the first run
// without failure copies everything.
TEST_P(CreateTest, AFailureAtAnyWriteLeavesTheDestinationAsBefore)
{
    AddFull(u"PRJ001"_s, 3);
    AddFull(u"PRJ001"_s, 8);
    for (TPJO_Database* database : {&Db(), FOther.get()}) {
        SCOPED_TRACE(database->DatabaseName().toStdString());
        TRecordingProject& destination = NewDestination(*database, u"PRJ002"_s);
        if (database == &Db()) {
            AddFull(u"PRJ002"_s, 1);   // rows that must stay
        } else {
            // The object type is set up there before any row is written; it stays.
            destination.PROJECT_RegisterLocType(u"TESTBOR"_s, &Db().DatabaseOTD(), false);
            database->TABLES_CheckObjectTypeLOCTables(u"TESTBOR"_s);
        }
        const QString before = ProjectRows(*database, u"PRJ002"_s);
        int failures = 0;
        for (int at = 1; at < 50; ++at) {
            destination.ResetRecording();
            destination.FailExecute = EKolvexError::CreateStr(u"Injected failure."_s);
            destination.FailExecuteAt = at;
            const QStringList lines = ErrorLines([&] { Project().PROJECT_Copy(destination, {}); });
            if (lines.isEmpty())
                break;
            ++failures;
            EXPECT_TRUE(lines.contains(u"Injected failure."_s)) << at << ": " << lines.join(u'\n').toStdString();
            EXPECT_EQ(ProjectRows(*database, u"PRJ002"_s), before) << "failing write " << at;
            EXPECT_EQ(FInteraction.UsageCnt, 0);
        }
        destination.FailExecute.reset();
        // Register row and data rows of both objects: at least two writes could fail.
        EXPECT_GE(failures, 2);
        EXPECT_NE(ProjectRows(*database, u"PRJ002"_s), before);
        EXPECT_TRUE(ProjectRows(*database, u"PRJ002"_s).contains(u"8/PRJ0020008BOR000/Object 8"_s));
        Run(u"DELETE FROM "_s + T(u"LOC_LOCREG"_s) + u" WHERE PRJ_ID = 'PRJ002'"_s);
    }
}

// Cancel stops between objects: the object copied stays, the definitions are not copied.
TEST_P(CreateTest, CancelStopsBetweenObjectsAndKeepsWhatWasCopied)
{
    AddFull(u"PRJ001"_s, 3);
    AddFull(u"PRJ001"_s, 8);
    TRecordingProject& destination = NewDestination(Db(), u"PRJ002"_s);
    AddStoredQuery(u"PRJ001"_s, u"Deep wells"_s);
    const QStringList before = StoredNames(Db(), u"PRJ002"_s);
    FInteraction.Captions.clear();
    FInteraction.Steps = 0;
    FInteraction.CancelAtStep = 1;
    const QStringList errors = ErrorLines([&] { Project().PROJECT_Copy(destination, {cpop_measurements}); });
    FInteraction.CancelAtStep = 0;
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(Rows(Db(), u"SELECT LOCID FROM "_s + T(u"LOC_LOCREG"_s) + u" WHERE PRJ_ID = 'PRJ002'"_s), u"3"_s);
    EXPECT_EQ(Rows(Db(), u"SELECT COUNT(*) FROM "_s + T(u"LOC_LAYERS"_s) + u" WHERE PRJ_ID = 'PRJ002'"_s), u"2"_s);
    EXPECT_EQ(StoredNames(Db(), u"PRJ002"_s), before);
    EXPECT_EQ(FInteraction.Captions.first(), u"Copy objects"_s);
    EXPECT_EQ(FInteraction.UsageCnt, 0);
}

// Copying into another database creates the project there under the same id.
TEST_P(CreateTest, CopyToAnotherDatabaseCreatesTheProjectThere)
{
    AddFull(u"PRJ001"_s, 3);
    Project().ProjectParams()->SetPrjAuthor(u"Owner"_s);
    const QStringList errors = ErrorLines([&] { Project().PROJECT_Copy2DB(*FOther); });
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(ManagerRows(*FOther), u"PRJ001/Test/Owner"_s);
    EXPECT_EQ(ProjectRows(*FOther, u"PRJ001"_s), ProjectRows(Db(), u"PRJ001"_s));
    // A second copy is refused by the project manager and writes nothing more.
    const QStringList again = ErrorLines([&] { Project().PROJECT_Copy2DB(*FOther); });
    ASSERT_FALSE(again.isEmpty());
    EXPECT_EQ(again.last(), kNotCreated.arg(u"PRJ001"_s, u"Test"_s));
    EXPECT_EQ(ManagerRows(*FOther), u"PRJ001/Test/Owner"_s);
}

// A copy into another database that fails after the project was registered there removes the
// project again, and a document description type the copy registered leaves with it.
TEST_P(CreateTest, AFailedCopyToAnotherDatabaseLeavesNoProjectThere)
{
    InstallDocumentsServices();
    const auto resetDocuments = qScopeGuard([] { SetADCObjectTypeDefsFactory({}); });
    WriteFile(u"OtherDB.INI"_s, u"[Documents]\r\nEnabled=TRUE\r\n"_s);
    FOther = std::make_unique<TPJO_Database>(ADO_DataBase, u"OtherDB"_s);
    FOther->KolvexOpen(true);
    ASSERT_TRUE(FOther->DOCUMENTS_CanUse());

    // Object 3 has a document of the description type BHIMG, which the other database lacks.
    AddFull(u"PRJ001"_s, 3);
    AddFull(u"PRJ001"_s, 8);
    TKOwned<TKClass_ObjectTypeDefinitions> imageType = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
    imageType->AppendObjectType({u"BHIMG"_s, u"Borehole image"_s, 1u << 7, {u"BHIMGD"_s}});
    auto* structure = static_cast<TKClass_TableStructure*>(
        imageType->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    structure->Description()->SetTab_Desc(u"BHIMGD"_s);
    structure->Description()->SetTab_Type(33);
    structure->FieldDefs()->AddField(u"ADC_ID"_s, u"N"_s, 10, 0, 1, 3, u"Id"_s);
    ASSERT_EQ(Db().LOCTYPE_Register(u"BHIMG"_s, imageType.get(), false), 1);
    Db().DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    Db().TABLES_CheckObjectTypeADCTables(u"BHIMG"_s);
    Run(u"INSERT INTO %1 (ADC_ID, ADC_TYPE, ADC_DESC, ADC_NAME, ADC_SIZE, ADC_DATA) "
        "VALUES (1, 'PDF', 'BHIMG', 'log', 4, X'25504446')"_s.arg(T(u"ADC_ADCDATA"_s)));
    Run(u"INSERT INTO %1 (ADC_ID, PRJ_ID, INVID) VALUES (1, 'PRJ001', 'PRJ0010003BOR000')"_s.arg(T(u"ADC_ADCLINK"_s)));
    Run(u"INSERT INTO %1 (PRJ_ID, INVID) VALUES ('PRJ001', 'PRJ0010003BOR000')"_s.arg(T(u"ADC_ADCSTRUC"_s)));

    // The register of the other database refuses object 8, after object 3 and its document.
    FOther->TABLES_CheckSystemTables(true);
    const QString trigger = u"CREATE TRIGGER REFUSE8 BEFORE INSERT ON %1 WHEN NEW.LOCID = 8 "_s
                            u"BEGIN SELECT RAISE(ABORT, 'Injected failure.'); END"_s.arg(T(u"LOC_LOCREG"_s));
    ASSERT_EQ(Rows(*FOther, trigger), QString());
    const QStringList errors = ErrorLines([&] { Project().PROJECT_Copy2DB(*FOther); });
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.join(u'\n').contains(u"Injected failure."_s)) << errors.join(u'\n').toStdString();
    EXPECT_EQ(ManagerRows(*FOther), QString());
    EXPECT_EQ(ProjectRows(*FOther, u"PRJ001"_s), u" |  |  | "_s);
    EXPECT_FALSE(FOther->DatabaseOTD().HasObjectType(u"BHIMG"_s));
    EXPECT_FALSE(FOther->LOCTYPE_IsInDatabase(u"BHIMG"_s));

    // Without the refusal the same copy goes through: nothing of the failed one stands in its way.
    ASSERT_EQ(Rows(*FOther, u"DROP TRIGGER REFUSE8"_s), QString());
    const QStringList again = ErrorLines([&] { Project().PROJECT_Copy2DB(*FOther); });
    ASSERT_TRUE(again.isEmpty()) << again.join(u'\n').toStdString();
    EXPECT_EQ(ManagerRows(*FOther), u"PRJ001/Test/"_s);
    EXPECT_EQ(ProjectRows(*FOther, u"PRJ001"_s), ProjectRows(Db(), u"PRJ001"_s));
    EXPECT_TRUE(FOther->DatabaseOTD().HasObjectType(u"BHIMG"_s));
    EXPECT_TRUE(FOther->LOCTYPE_IsInDatabase(u"BHIMG"_s));
}

INSTANTIATE_TEST_SUITE_P(Backends, CreateTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_Create_test
