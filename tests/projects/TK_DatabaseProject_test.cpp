/*
 * Tests the database project at two levels. The first group uses a database object that is never
 * connected and checks what follows from flags, settings and names alone: rights, load units, SQL
 * clauses and the project reference string. The second group opens recording projects on SQLite
 * and follows an opening through its action window, its query definitions, its error messages and
 * the dictionary codes it brings in. Several tests replace process-wide state, such as installed
 * services or an environment variable, and put the earlier value back at the end, so that later
 * tests start unchanged.
 */
#include "projects/TK_DatabaseProject.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClassStream.h"
#include "db/connection/KDO_DatabaseDefs.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_ProjectParams.h"
#include "db/connection/KDO_ADOConnection.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "tables/KolvexTableServices.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/ProjectsStart.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQQuery.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace TK_DatabaseProject_test {
namespace {

// Projects with a database that is never connected: rights, units and SQL texts.
class ProjectTest : public MessagesFixture {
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
        MessagesFixture::SetUp();
        // The database must exist before the project is pointed at it below, and must outlive it,
        // because SetDatabase gets a bare pointer.
        FDatabase = std::make_unique<TPJO_Database>(ADO_DataBase, QStringLiteral("DB1"));
        FProject = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
        FProject->ProjectParams()->SetPrjID(QStringLiteral("PRJ001"));
        FProject->ProjectParams()->SetPrjName(QStringLiteral("Test"));
        FProject->SetDatabase(FDatabase.get());
    }
    void TearDown() override
    {
        // The project goes first because it still points to the database.
        FProject.reset();
        FDatabase.reset();
        MessagesFixture::TearDown();
    }

    // Declared before the project, so that implicit destruction, which runs in reverse order, also
    // removes the project first.
    std::unique_ptr<TPJO_Database> FDatabase;
    TKOwned<TKClass_DatabaseProject> FProject;
};

// Runs a table of flag combinations against the rights methods. The three sources, database
// status, create procedure and project options, are set anew for each row, so no row depends on
// the one before it.
TEST_F(ProjectTest, RightsFollowTheDatabaseAndTheProjectFlags)
{
    using P = TKClass_ProjectParams;
    struct Case {
        const char* Name;
        bool DatabaseReadOnly;
        bool QueriesOnly;
        bool CreatedByPRAD;
        quint32 Flags;
        // Expected: IsReadOnly, CanAddLocation, CanDelLocation, CanExpLocation, CanImpLocation,
        // CanModifyQuery, MesDataReadOnly.
        bool ReadOnly, Add, Delete, Export, Import, ModifyQuery, MesReadOnly;
    };
    // Some rights hang together. A read-only project or database still allows export. Forbidding
    // inserts also stops import, while forbidding deletes leaves import alone. With objects
    // created by PRAD, adding stays allowed but deleting and importing do not. A queries-only
    // database does not count as read-only, yet its measurement data do.
    const Case cases[] = {
        {"all allowed", false, false, false, 0, false, true, true, true, true, true, false},
        {"read-only database, flags 0", true, false, false, 0, true, false, false, true, false, false, true},
        {"read-only project", false, false, false, P::PrjOptReadOnly, true, false, false, true, false, false, true},
        {"queries read-only only", false, false, false, P::PrjOptQueryReadOnly, false, true, true, true, true, false,
         false},
        {"no insert", false, false, false, P::PrjOptNoObjectInsert, false, false, true, true, false, true, false},
        {"no delete", false, false, false, P::PrjOptNoObjectDelete, false, true, false, true, true, true, false},
        {"no export", false, false, false, P::PrjOptNoObjectExport, false, true, true, false, true, true, false},
        {"queries-only database", false, true, false, 0, false, false, false, true, false, true, true},
        {"objects created by PRAD", false, false, true, 0, false, true, false, true, false, true, false},
        {"hidden and imperial change nothing", false, false, false,
         P::PrjOptHidden | P::PrjOptCreateObjectImperialUnit, false, true, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        // The kdoStatus values are bit positions, not masks, hence the shifts. Both bits are
        // written in one call, so a flag left from the previous row is cleared.
        SCOPED_TRACE(c.Name);
        FDatabase->SetStatusFlag((c.DatabaseReadOnly ? 1 << kdoStatus_ReadOnly : 0) |
                                 (c.QueriesOnly ? 1 << kdoStatus_QueriesOnly : 0));
        // An empty create procedure stands for the ordinary case in which the project itself may
        // delete and import objects.
        FDatabase->DatabaseDefs().FLocCreateProc = c.CreatedByPRAD ? QStringLiteral("prad") : QString();
        FProject->ProjectParams()->SetPrjOptions(c.Flags);
        EXPECT_EQ(FProject->IsReadOnly(), c.ReadOnly);
        EXPECT_EQ(FProject->CanAddLocation(), c.Add);
        EXPECT_EQ(FProject->CanDelLocation(), c.Delete);
        EXPECT_EQ(FProject->CanExpLocation(), c.Export);
        EXPECT_EQ(FProject->CanImpLocation(), c.Import);
        EXPECT_EQ(FProject->CanModifyQuery(), c.ModifyQuery);
        EXPECT_EQ(FProject->MesDataReadOnly(), c.MesReadOnly);
    }
}

// Shows which answers need a database. With none set and no flags, the project is not read-only,
// and its queries may be changed, but adding and deleting objects is refused all the same.
TEST_F(ProjectTest, WithoutADatabaseOnlyTheProjectFlagsCount)
{
    FProject->SetDatabase(nullptr);
    FProject->ProjectParams()->SetPrjDatabaseName(QStringLiteral("Stored"));
    // With no database to ask, the name stored in the parameters is used.
    EXPECT_EQ(FProject->DatabaseName(), QStringLiteral("Stored"));
    EXPECT_FALSE(FProject->IsReadOnly());
    EXPECT_FALSE(FProject->CanAddLocation());
    EXPECT_FALSE(FProject->CanDelLocation());
    EXPECT_TRUE(FProject->CanModifyQuery());
    EXPECT_FALSE(FProject->MesDataReadOnly());
    EXPECT_FALSE(FProject->IsWebServerDB());
    FProject->ProjectParams()->SetPrjOptions(TKClass_ProjectParams::PrjOptReadOnly);
    EXPECT_TRUE(FProject->IsReadOnly());
    EXPECT_TRUE(FProject->MesDataReadOnly());
    // Once a database is set again its own name wins, although "Stored" is still in the
    // parameters.
    FProject->SetDatabase(FDatabase.get());
    EXPECT_EQ(FProject->DatabaseName(), QStringLiteral("DB1"));
}

// Writes the two unit settings of a project and checks which unit its objects are loaded in. The
// setting matters just where the caller asks for tuc_locreg; any other wanted unit in the table
// comes back unchanged.
TEST_F(ProjectTest, LoadUnitFollowsTheProjectSettingOnlyForTheObjectsOwnUnit)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // The settings are written below a temporary directory, so the test neither reads nor changes
    // those of the user. This must come before the first write.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    struct Case {
        const char* Name;
        int UnitsType;  // -1: not written
        int Units;      // -1: not written
        TUnitType Wanted;
        TUnitType Expected;
    };
    // The units value counts with type 1 alone: 5 gives imperial, while 0 or no value gives
    // metric. With type 0 or 2, or with no key at all, tuc_locreg is returned as asked, even when
    // units is 1.
    const Case cases[] = {
        {"no key", -1, -1, tuc_locreg, tuc_locreg},
        {"type 1, units 5", 1, 5, tuc_locreg, tuc_imperial},
        {"type 1, units 5, metric asked", 1, 5, tuc_metric, tuc_metric},
        {"type 1, units 0", 1, 0, tuc_locreg, tuc_metric},
        {"type 1, no units", 1, -1, tuc_locreg, tuc_metric},
        {"type 0, units 1", 0, 1, tuc_locreg, tuc_locreg},
        {"type 2, units 1", 2, 1, tuc_locreg, tuc_locreg},
        {"original asked", 1, 1, tuc_original, tuc_original},
        {"imperial asked", 1, 0, tuc_imperial, tuc_imperial},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A project id of its own per case, so that nothing of an earlier case is read.
        const QString id = QStringLiteral("PRJ%1").arg(++round, 3, 10, QLatin1Char('0'));
        FProject->ProjectParams()->SetPrjID(id);
        // The registry layer finds the key whatever its letter case.
        if (c.UnitsType >= 0)
            WriteSystemRegistryInteger(QStringLiteral("projects"), id.toLower(), QStringLiteral("OBJECTUNITSTYPE"),
                                       c.UnitsType);
        // Written with other letter case than the type above, so both spellings have to lead to
        // the same key for the first imperial case to pass.
        if (c.Units >= 0)
            WriteSystemRegistryInteger(QStringLiteral("Projects"), id, QStringLiteral("ObjectUnits"), c.Units);
        EXPECT_EQ(FProject->GetLoadUnitType(c.Wanted), c.Expected);
    }
    // qgetenv gives an empty result for an unset variable, so empty is taken as unset. The checks
    // in the loop are EXPECTs, which do not leave the function, so a failed case still reaches
    // this restore.
    if (previous.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previous);
}

// Fixes the exact texts that other SQL is put together from, down to brackets and blanks, so a
// change in spacing shows up here.
TEST_F(ProjectTest, SQLHelpersAndTheProjectReference)
{
    EXPECT_EQ(FProject->ProjectIDClausel(), QStringLiteral("(PRJ_ID = 'PRJ001')"));
    EXPECT_EQ(FProject->SQL_GetLocIDClausel(7), QStringLiteral("(PRJ_ID = 'PRJ001') AND (LOCID = 7)"));
    // The table name carries the KOLVEX_ prefix and ends in a blank, so text can be appended to it
    // directly.
    EXPECT_EQ(FProject->SQL_GetTableName(QStringLiteral("LOC_LOCREG")), QStringLiteral("KOLVEX_LOC_LOCREG "));
    EXPECT_EQ(FProject->ObjectPathCollectionItemIdentifier(), QStringLiteral("PRJ001"));
    bool hasName = false;
    EXPECT_EQ(FProject->PROJECT_CreateString(hasName), QStringLiteral("1,DB1,PRJ001,Test"));
    EXPECT_TRUE(hasName);
    FProject->ProjectParams()->SetPrjAlias(QStringLiteral("T1"));
    // The alias is a fifth part that appears just when it is set; without one there is no trailing
    // comma for it.
    EXPECT_EQ(FProject->PROJECT_CreateString(hasName), QStringLiteral("1,DB1,PRJ001,Test,T1"));
    FProject->ProjectParams()->SetPrjAlias(QString());
    FProject->ProjectParams()->SetPrjName(QString());
    // An empty name keeps its place: the comma after the id stays, and hasName is what tells the
    // caller that the name is lacking.
    EXPECT_EQ(FProject->PROJECT_CreateString(hasName), QStringLiteral("1,DB1,PRJ001,"));
    EXPECT_FALSE(hasName);
    // A quote in the id is doubled inside the literal.
    FProject->ProjectParams()->SetPrjID(QStringLiteral("PR'J01"));
    EXPECT_EQ(FProject->SQL_GetLocIDClausel(1), QStringLiteral("(PRJ_ID = 'PR''J01') AND (LOCID = 1)"));
}

TEST_F(ProjectTest, ADatabaseWithoutTheRegisterNamesTheMissingTable)
{
    // Runs a call and returns the lines of the error it raised, or an empty list if it raised
    // none, so that both outcomes can be compared with EXPECT_EQ.
    auto lines = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            QStringList result;
            GetErrorLines(e, result);
            return result;
        }
        return QStringList();
    };
    const QString missing = QStringLiteral("The table KOLVEX_LOC_LOCREG could not be found.");
    EXPECT_EQ(lines([&] { FProject->LOCREG_ReadInfo(1, lrlAll, tuc_original); }), QStringList{missing});
    // After the failed read the register information holds -1 as the object number, not the 1 that
    // was asked for.
    EXPECT_EQ(FProject->LOCRegInfo().LocLocId, -1);
    // Setting the project id raises nothing, even though the register could not be read just
    // before.
    EXPECT_EQ(lines([&] { FProject->ProjectParams()->SetPrjID(QStringLiteral("PRJ001")); }), QStringList());
}

TEST_F(ProjectTest, TheInstalledProjectObjectsMakeAndReachProjects)
{
    // Read before the installation below replaces it, since the last line of the test puts this
    // one back.
    IKolvexProjectObjects* previous = KolvexProjectObjects();
    InstallProjectsServices();
    IKolvexProjectObjects& objects = ProjectObjectsNeeded();
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("ABC123"));
    params->SetPrjName(QStringLiteral("Site"));
    // The result is typed as the general base class. The cast that follows shows that a database
    // project was made.
    TKOwned<TK_Kolvex> project = objects.NewProject(*FDatabase, *params, nullptr);
    auto* databaseProject = ObjectAs<TKClass_DatabaseProject>(project.get());
    ASSERT_NE(databaseProject, nullptr);
    EXPECT_EQ(databaseProject->Database(), FDatabase.get());
    EXPECT_EQ(objects.DatabaseOf(*project), FDatabase.get());
    EXPECT_EQ(objects.ProjectParamsOf(*project).PrjName(), QStringLiteral("Site"));
    // A copy: the caller's parameters stay its own.
    EXPECT_NE(&objects.ProjectParamsOf(*project), params.get());
    InstallKolvexProjectObjects(previous);
}

// ---------------------------------------------------------------------------------------------
// Opening and the project's queries, against SQLite.

class OpenProjectTest : public DatabaseProjectFixture {};

// Checks what a plain opening leaves behind: one caption, the text shown while query definitions
// are read, a usage count back at zero and at least one query definition.
TEST_P(OpenProjectTest, OpeningCreatesTheDefaultQueriesUnderTheActionWindow)
{
    Project().PROJECT_Open();
    EXPECT_EQ(FInteraction.Captions, QStringList{GetResMessage(2319)});
    EXPECT_TRUE(FInteraction.Texts.contains(GetResMessage(2124)));
    EXPECT_EQ(FInteraction.UsageCnt, 0);
    ASSERT_GE(Project().PrjDEF().Count(), 1);
    // The "All objects" query of every object type.
    EXPECT_NE(Project().PrjDEF().QUERREL_HasObjectTypeQuery(QString()), nullptr);
    // Opening again lists each definition once.
    const qsizetype count = Project().PrjDEF().Count();
    // The second opening has to rebuild the list, not append to it, or the count would grow.
    Project().PROJECT_Open();
    EXPECT_EQ(Project().PrjDEF().Count(), count);
}

// Makes the settings step raise an error and checks how the opening reports it. Error 1881 leads
// to the message about another user; a different error leads to the general one. In both cases the
// project's message is added as the last line.
TEST_P(OpenProjectTest, OpeningFailuresNameTheProjectAndStopTheActionWindow)
{
    struct Case {
        const char* Name;
        EKolvexError Failure;
        const char* Expected;
    };
    const Case cases[] = {
        {"table open elsewhere", EKolvexError::CreateRes(1881),
         "The project PRJ001 - Test is currently open by another user. Please try again later."},
        {"any other failure", EKolvexError::CreateStr(QStringLiteral("The disk is full.")),
         "The project PRJ001 - Test could not be opened."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case overwrites the error of the one before, so nothing has to be cleared between
        // the rounds.
        Project().FailOpen = c.Failure;
        const QStringList lines = ErrorLines([&] { Project().PROJECT_Open(); });
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), QString::fromUtf8(c.Expected));
        // The cause stays in front of it.
        EXPECT_EQ(lines.first(), c.Failure.Errors().first());
        EXPECT_EQ(FInteraction.UsageCnt, 0);
    }
    // One stop for each of the two cases; the counter was set to 0 at the end of SetUp.
    EXPECT_EQ(FInteraction.Stops, 2);
}

TEST_P(OpenProjectTest, ADatabaseOfUniqueObjectNumbersReadsNoQueryDefinitions)
{
    // Those of an earlier opening go as well.
    Project().PROJECT_Open();
    // Makes sure there is something to remove, otherwise the count of 0 below would prove nothing.
    ASSERT_GT(Project().PrjDEF().Count(), 0);
    // The first opening has shown the text looked for below, so it has to be dropped before the
    // second one.
    FInteraction.Texts.clear();
    Db().SetUniqueLocationID(true);
    Project().PROJECT_Open();
    EXPECT_EQ(Project().PrjDEF().Count(), 0);
    EXPECT_FALSE(FInteraction.Texts.contains(GetResMessage(2124)));
    EXPECT_EQ(FInteraction.UsageCnt, 0);
}

// The dictionary "DBRE" is kept in each project database, with other codes in each: opening a
// database, or a project of it, makes coded fields take that database's codes.
class DatabaseDictionaryTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterDictionaryClasses();
    }
    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // A skipped or failed base SetUp leaves no project to work with, and the lines below need
        // one.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString otherFile = WriteFile(QStringLiteral("other.sqlite"), QString());
        Define({QStringLiteral("[OtherDB]"),
                QStringLiteral("ADOConnection=Provider=OLESQLite.SQLiteSource.1;Data Source=") + otherFile});
        // The base SetUp has already run Prepare once. It runs again now that a second database is
        // defined, and the project is then pointed at whatever Db() returns afterwards.
        Prepare();
        ASSERT_FALSE(HasFatalFailure());
        Project().SetDatabase(&Db());
        CreateSystemDictionaryRegistration();
        TKClass_DictionaryRegistrationItem* item = SystemDictionaryRegistration()->AddRegistrationItem(
            QStringLiteral("DBRE"), QStringLiteral("Codes"), false, 1, 0, QString());
        item->SetIsDatabaseDictionary(true);
        // The table and column names set here must match the table that FillCodes creates.
        item->SetDatabaseSource(QStringLiteral("DBRE_CODES"));
        item->SetDatabaseFieldCode(QStringLiteral("CODE"));
        item->SetDatabaseFieldLong(QStringLiteral("LONGTEXT"));
        item->SetDatabaseFieldNorm(QStringLiteral("NORM"));
    }
    void TearDown() override
    {
        // The registration is freed before the databases its codes were loaded from.
        FreeSystemDictionaryRegistration();
        FOther.reset();
        DatabaseProjectFixture::TearDown();
    }
    // Creates the code table and fills it. Each row is a ready list of SQL values, such as 'A',
    // 'Sand', '', and is inserted as it stands. The function returns void because the ASSERT
    // macros need that, and a failure leaves just this function. The database must be open, and a
    // second call on it would fail because the table exists.
    static void FillCodes(TPJO_Database& database, const QStringList& rows)
    {
        QSqlQuery query(database.ADOConnection()->Database());
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE DBRE_CODES (CODE VARCHAR(20), LONGTEXT VARCHAR(80), "
                                              "NORM VARCHAR(20))")));
        for (const QString& row : rows)
            ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO DBRE_CODES VALUES (%1)").arg(row)));
    }
    // The codes of "DBRE" as coded fields find them.
    static QStringList Codes()
    {
        const auto* dictionary = dynamic_cast<TKClass_Dictionary*>(GetDictionaryByDescriptor(QStringLiteral("DBRE")));
        QStringList codes;
        // If no dictionary is found the cast gives null and the loop ends at once, so the result
        // is an empty list. A code A with the long text Sand is listed as "A=Sand".
        for (qsizetype i = 0; dictionary && i < dictionary->Codes()->Count(); ++i)
            codes.append(dictionary->Codes()->CodeItem(i)->Code() + u'=' + dictionary->Codes()->CodeItem(i)->DefaultLong());
        return codes;
    }

    std::unique_ptr<TPJO_Database> FOther;
};

// Switches between two databases that both define code A, once as Sand and once as Kies, so the
// text shows whose codes are in use. Code C exists in the second alone and must vanish on the way
// back.
TEST_P(DatabaseDictionaryTest, CodedFieldsTakeTheCodesOfTheCurrentDatabase)
{
    FillCodes(Db(), {QStringLiteral("'A', 'Sand', ''")});
    // Loaded by hand, because this database was prepared before the dictionary was registered and
    // its table filled.
    ASSERT_TRUE(SystemDictionaryRegistration()->LoadDictionary(QStringLiteral("DBRE"), &Db()));
    EXPECT_EQ(Codes(), QStringList{QStringLiteral("A=Sand")});

    // The other database, made a project database, is opened.
    FOther = std::make_unique<TPJO_Database>(ADO_DataBase, QStringLiteral("OtherDB"));
    FOther->KolvexOpen(true);
    ASSERT_TRUE(FOther->IsOpen());
    FOther->TABLES_CheckSystemTables(true);
    FOther->PRJMAN_Prepare();
    FillCodes(*FOther, {QStringLiteral("'A', 'Kies', ''"), QStringLiteral("'C', 'Ton', ''")});
    // Closed so that it can be opened again with its code table in place; at the first opening the
    // table did not exist yet.
    FOther->KDO_CloseDataBase();
    // Neither the first opening without a code table nor the closing has disturbed the codes in
    // use.
    EXPECT_EQ(Codes(), QStringList{QStringLiteral("A=Sand")});
    FOther->KolvexOpen(true);
    ASSERT_TRUE(FOther->IsOpen());
    // The extra brackets keep the comma between the two entries from splitting the macro argument.
    EXPECT_EQ(Codes(), (QStringList{QStringLiteral("A=Kies"), QStringLiteral("C=Ton")}));

    // A project of the first database is opened: its codes again.
    Project().PROJECT_Open();
    EXPECT_EQ(Codes(), QStringList{QStringLiteral("A=Sand")});
    // Opening the same project once more neither doubles the codes nor loses them.
    Project().PROJECT_Open();
    EXPECT_EQ(Codes(), QStringList{QStringLiteral("A=Sand")});
}

// Each parameterised suite needs its own instantiation; the tests of this one run once for each
// backend listed, here SQLite.
INSTANTIATE_TEST_SUITE_P(Backends, DatabaseDictionaryTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

// The system queries with one replacement default of the "All objects" query.
class TReplacingSystemQueries : public IKolvexSystemQueries {
public:
    TReplacingSystemQueries()
    {
        Query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        Query->SetQueryName(QStringLiteral("Every borehole"));
    }
    // Notes each name asked for, then answers for one query alone: result type kqqrt_loc with the
    // name from message 2316. The pointer returned is not an owning one; the query stays with this
    // object.
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType ResultType, const QString& Name) override
    {
        Asked.append(Name);
        return ResultType == kqqrt_loc && Name == GetResMessage(2316) ? Query.get() : nullptr;
    }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return {}; }

    TKOwned<TKClass_KQQuery> Query;
    QStringList Asked;
};

TEST_P(OpenProjectTest, TheAllObjectsQueryIsReplacedOnceByTheSystemDefault)
{
    Project().PROJECT_Open();
    // Nothing installed: no system query replaces it.
    EXPECT_FALSE(Project().QUERREL_CheckAllObjectsReplace());

    TReplacingSystemQueries systemQueries;
    // The installed pointer refers to a local object, so the previous one is put back before the
    // test ends.
    IKolvexSystemQueries* previous = InstallKolvexSystemQueries(&systemQueries);
    EXPECT_TRUE(Project().QUERREL_CheckAllObjectsReplace());
    TPJO_PrjDefObj* definition = Project().PrjDEF().QUERREL_HasObjectTypeQuery(QString());
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->Obj_Name, QStringLiteral("Every borehole"));
    const IKolvexObjectQuery* query = ObjectQueryOf(definition->Obj_TKData.get());
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->GetQueryType(), kqkqt_AllObjectsReplace);
    // The definition holds an object of its own, so changing its type cannot reach the system
    // query.
    EXPECT_NE(definition->Obj_TKData.get(), systemQueries.Query.get());
    // The system query itself is left as it was.
    EXPECT_NE(systemQueries.Query->GetQueryType(), kqkqt_AllObjectsReplace);
    // Once replaced, it stays.
    EXPECT_FALSE(Project().QUERREL_CheckAllObjectsReplace());
    // A single entry after two calls: the second one saw the replaced query and did not ask again.
    EXPECT_EQ(systemQueries.Asked, QStringList{GetResMessage(2316)});
    InstallKolvexSystemQueries(previous);
}

// Adds a query through one project object and looks for it through a second one, which can know it
// just from the database.
TEST_P(OpenProjectTest, StoredQueriesOfTheProjectAreAddedAndReadBack)
{
    Project().PROJECT_Open();
    const qsizetype before = Project().PrjDEF().Count();
    TPJO_PrjDefObj* added = Project().QUERREL_AddProjectQuery(kqqet_sqlselect, kqqrt_loc, QStringLiteral("Sands"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Project().PrjDEF().Count(), before + 1);
    EXPECT_EQ(added->Obj_Name, QStringLiteral("Sands"));
    ASSERT_TRUE(ObjectQueryOf(added->Obj_TKData.get()));

    // Another opening of the project lists the stored query; its data are read on demand.
    TKOwned<TRecordingProject> again = TK_Kolvex::CreateRoot<TRecordingProject>();
    // Takes over the parameters, and with them the project id, so both objects stand for the same
    // stored project.
    again->ProjectParams()->AssignClass(Project().ProjectParams());
    again->SetDatabase(&Db());
    again->PROJECT_Open();
    TPJO_PrjDefObj* stored = nullptr;
    for (qsizetype i = 0; i < again->PrjDEF().Count(); ++i) {
        if (again->PrjDEF().Item(i)->Obj_Name == u"Sands")
            stored = again->PrjDEF().Item(i);
    }
    ASSERT_NE(stored, nullptr);
    // The list entry alone is not enough: the data are read into the definition here, before the
    // query object is taken from it.
    again->QUERREL_ReadPrjDefData(*stored, STMIdf_ObjectQuery);
    const IKolvexObjectQuery* query = ObjectQueryOf(stored->Obj_TKData.get());
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->QueryName(), QStringLiteral("Sands"));
}

// Placed after the last OpenProjectTest case; the suite covers tests on both sides of the
// dictionary tests.
INSTANTIATE_TEST_SUITE_P(Backends, OpenProjectTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_DatabaseProject_test
