#include "db/project/TK_Databases.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "core/model/TK_KolvexObjectPathRights.h"
#include "core/model/TK_Property.h"
#include "core/util/KolvexInteraction.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/project/PJ_ProjectObjects.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_PathItemOptionsDatabase.h"
#include "db/project/TK_ProjectParams.h"
#include "db/project/TK_SystemConfiguration.h"
#include "config/KolvexConfigServices.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/QueriesObjectStart.h"
#include "tables/TK_SystemStructures.h"
#include "tests/db/connection/KDO_Connection_fixture.h"
#include "tests/db/project/PJ_TC_fixture.h"
#include "tests/db/project/PJ_TestListView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

// A project object of the tests: the parameters as child 1 and the database it is bound to.
// Opening succeeds only for ids the database's project manager holds.
class TTestDatabaseProject : public TK_Kolvex {
    TK_DECLARE_CLASS(TTestDatabaseProject, TK_Kolvex)
public:
    TKClass_ProjectParams* Params() const { return GetObjectAs<TKClass_ProjectParams>(1); }
    TPJO_Database* Database = nullptr;   // not owned
    TK_Kolvex* Item = nullptr;           // not owned

protected:
    TTestDatabaseProject() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitKolvexClass(ClassOf<TKClass_ProjectParams>(), 1);
    }
};

using namespace Qt::StringLiterals;

// Stand-ins for the two configuration classes the system configuration hands out.
class TKClass_TestRegistration : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestRegistration, TK_Kolvex)
protected:
    TKClass_TestRegistration() = default;
};
class TKClass_TestGround : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestGround, TK_Kolvex)
protected:
    TKClass_TestGround() = default;
};

namespace TK_Databases_test {
namespace {

class TTestProjectObjects : public IKolvexProjectObjects {
public:
    TKOwned<TK_Kolvex> NewProject(TPJO_Database& Database, const TKClass_ProjectParams& Params,
                                  TK_Kolvex* DatabaseItem) override
    {
        TKOwned<TTestDatabaseProject> project = TK_Kolvex::CreateRoot<TTestDatabaseProject>();
        project->Params()->AssignClass(&Params);
        project->Database = &Database;
        project->Item = DatabaseItem;
        ++Created;
        return TKOwned<TK_Kolvex>(project.release());
    }
    TKClass_ProjectParams& ProjectParamsOf(TK_Kolvex& Project) override
    {
        return *static_cast<TTestDatabaseProject&>(Project).Params();
    }
    void PROJECT_Open(TK_Kolvex& Project) override
    {
        auto& project = static_cast<TTestDatabaseProject&>(Project);
        const QString id = project.Params()->PrjID();
        Opened.append(project.Database->DatabaseName() + u':' + id);
        bool held = false;
        try {
            project.Database->PRJMAN_PrjIdExist(id);
        } catch (const std::exception&) {
            held = true;
        }
        if (!held)
            throw EKolvexError::CreateStr(QStringLiteral("no project ") + id);
        project.Params()->SetPrjName(QStringLiteral("opened in ") + project.Database->DatabaseName());
        project.Params()->EnhancedProjectParams()->AddString(QStringLiteral("Further=1"));
    }
    void CREATE_Project(TK_Kolvex& Project, bool) override
    {
        auto& project = static_cast<TTestDatabaseProject&>(Project);
        if (FailCreate)
            throw EKolvexError::CreateStr(QStringLiteral("create failed"));
        project.Params()->SetPrjID(project.Database->PRJMAN_GenerateFreePrjID());
        project.Database->PRJMAN_HandleProjectParams(2, *project.Params());
    }

    int Created = 0;
    bool FailCreate = false;
    QStringList Opened;
};

// A temporary program data folder with a main ini file naming the system databases (SQLite
// files in the folder), the user's connections in the registry, the program configuration
// and the application root with its database list.
class DatabaseListTest : public ConnectionFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterMeasurementsModelClasses();
        RegisterProjectDatabaseClasses();
        RegisterQueriesObjectClasses();
        RegisterModelClass<TTestDatabaseProject>(64000);
    }
    void SetUp() override
    {
        ConnectionFixture::SetUp();
        CreateSystemStructures();
        FInteractionGuard = std::make_unique<TKInteractionGuard>(FInteraction);
        FPreviousObjects = InstallKolvexProjectObjects(&FProjects);
        SetProjectOpenedHandler([this](const QString& id) { FOpenedIDs.append(id); });
    }
    void TearDown() override
    {
        SetChooseDatabaseHandler({});
        SetProjectOpenedHandler({});
        SetKolvexApplicationRoot(nullptr);
        FRoot.reset();
        FreeProgramConfig();
        for (const QString& key : std::as_const(FRegistryKeys))
            EraseSystemRegistrySection(QStringLiteral("Database"), key);
        InstallKolvexProjectObjects(FPreviousObjects);
        FInteractionGuard.reset();
        FreeSystemStructures();
        ConnectionFixture::TearDown();
    }

    QString SQLiteConnection(const QString& file) { return KDO_ConnectionStringForFile(TempPath(file), QString()); }

    // The main ini file: the system databases (name and file, a file "-" for an empty
    // connection string), the hidden list and extra lines; then the configuration and the root.
    void Configure(const QList<std::pair<QString, QString>>& systemDatabases, const QStringList& hidden = {},
                   const QStringList& extraLines = {})
    {
        QStringList lines = {QStringLiteral("[SystemDataBases]")};
        for (qsizetype i = 0; i < systemDatabases.size(); ++i)
            lines.append(QString::number(i + 1) + u'=' + systemDatabases[i].first);
        lines.append(QStringLiteral("[DBHiddenList]"));
        for (qsizetype i = 0; i < hidden.size(); ++i)
            lines.append(QString::number(i + 1) + u'=' + hidden[i]);
        for (const auto& [name, file] : systemDatabases) {
            lines.append(u'[' + name + u']');
            if (file.startsWith(u"http"))
                lines.append(QStringLiteral("ADOConnection=") + SQLiteConnection(QStringLiteral("web.sqlite")));
            if (file.startsWith(u"http"))
                lines.append(QStringLiteral("KolvexDBServer=") + file);
            else if (file != u"-") {
                lines.append(QStringLiteral("ADOConnection=") + SQLiteConnection(file));
                WriteFile(file, QString());   // an empty SQLite database
            }
        }
        lines += extraLines;
        WriteFile(QStringLiteral("KOLVEX.INI"), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        CreateProgramConfig(FTemp->path());
        FRoot = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        SetKolvexApplicationRoot(FRoot.get());
    }
    void UserConnection(const QString& key, const QString& connection, const QString& server)
    {
        FRegistryKeys.append(key);
        if (!connection.isEmpty())
            WriteSystemRegistryString(QStringLiteral("Database"), key, QStringLiteral("ADOConnection"), connection);
        if (!server.isEmpty())
            WriteSystemRegistryString(QStringLiteral("Database"), key, QStringLiteral("KolvexDBServer"), server);
        if (connection.isEmpty() && server.isEmpty())
            WriteSystemRegistryString(QStringLiteral("Database"), key, QStringLiteral("ShowProjectList"), u"1"_s);
    }

    TKClass_Databases& List()
    {
        TKClass_Databases* list = GetDatabases();
        EXPECT_NE(list, nullptr);
        return *list;
    }
    // "name kind flags" per entry: kind 0 or 1, "d" duplicate, "h" hidden, "u" user-defined.
    QStringList Entries()
    {
        List().InitConfigDataBases();
        QStringList result;
        for (qsizetype i = 0; i < List().Count(); ++i) {
            TPJO_Database* db = List().Database(i)->KDODatabase();
            QString flags;
            if (db->DuplicateName)
                flags += u'd';
            if (!db->KOMVisible)
                flags += u'h';
            if (db->UserRegistry())
                flags += u'u';
            result.append(List().Database(i)->DatabaseName() + u' ' + QString::number(db->KolvexDBType()) +
                          (flags.isEmpty() ? QString() : u' ' + flags));
        }
        return result;
    }

    // Opens the listed database and gives it a project manager with the projects.
    void AddProjects(const QString& database, const QStringList& ids)
    {
        List().InitConfigDataBases();
        TPJO_Database* db = List().OpenDB(database, QString(), QString(), true);
        ASSERT_TRUE(db->IsOpen());
        db->TABLES_CheckSystemTables(true);
        db->PRJMAN_Prepare();
        for (const QString& id : ids) {
            TKOwned<TKClass_ProjectParams> params = TK_Kolvex::Create<TKClass_ProjectParams>();
            params->SetPrjID(id);
            params->SetPrjName(u"Project "_s + id);
            db->PRJMAN_HandleProjectParams(2, *params);
        }
    }
    TKOwned<TKClass_ProjectParams> Params(const QString& database, const QString& id)
    {
        TKOwned<TKClass_ProjectParams> params = TK_Kolvex::Create<TKClass_ProjectParams>();
        params->SetPrjID(id);
        params->SetPrjName(QStringLiteral("Name"));
        params->SetPrjDatabaseName(database);
        return params;
    }
    static TPJO_Database* DatabaseOf(TK_Kolvex* project)
    {
        return project ? static_cast<TTestDatabaseProject*>(project)->Database : nullptr;
    }

    TKRecordingInteraction FInteraction;
    std::unique_ptr<TKInteractionGuard> FInteractionGuard;
    TTestProjectObjects FProjects;
    IKolvexProjectObjects* FPreviousObjects = nullptr;
    QStringList FOpenedIDs;
    QStringList FRegistryKeys;
    TKOwned<TKClass_KolvexApplication> FRoot;
};

// ---- Classes and the root ----

TEST_F(DatabaseListTest, ClassesAreRegisteredUnderTheirTableIdsAndTheRootHasItsTwoChildren)
{
    const QList<std::pair<quint16, QString>> classes = {
        {1064, QStringLiteral("TKClass_SystemConfiguration")},
        {1066, QStringLiteral("TKClass_Database")},
        {1067, QStringLiteral("TKClass_Databases")},
        {1073, QStringLiteral("TKClass_PathItemOptionsDatabase")},
    };
    for (const auto& [id, name] : classes) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(KolvexClassIDOf(name), id);
        const TK_KolvexClass cls = GetKolvexClass(id);
        ASSERT_TRUE(cls);
        EXPECT_EQ(cls->ClassName(), name);
    }
    Configure({});
    EXPECT_NE(ObjectAs<TKClass_Databases>(FRoot->Databases()), nullptr);
    EXPECT_NE(ObjectAs<TKClass_SystemConfiguration>(FRoot->SystemConfiguration()), nullptr);
    EXPECT_EQ(GetDatabases(), FRoot->Databases());
    SetKolvexApplicationRoot(nullptr);
    EXPECT_EQ(GetDatabases(), nullptr);
}

// ---- Building the list ----

TEST_F(DatabaseListTest, ListIsBuiltFromSystemAndUserConnectionsSortedWithUniqueNames)
{
    UserConnection(QStringLiteral("UserADO"), SQLiteConnection(QStringLiteral("u.sqlite")), QString());
    UserConnection(QStringLiteral("UserServer"), QString(), QStringLiteral("https://server.example/db"));
    UserConnection(QStringLiteral("UserBoth"), SQLiteConnection(QStringLiteral("b.sqlite")),
                   QStringLiteral("https://server.example/db"));
    UserConnection(QStringLiteral("UserNeither"), QString(), QString());
    UserConnection(QStringLiteral("x"), SQLiteConnection(QStringLiteral("x4.sqlite")), QString());
    Configure({{QStringLiteral("X"), QStringLiteral("x1.sqlite")},
               {QStringLiteral("beta"), QStringLiteral("b.sqlite")},
               {QStringLiteral("X"), QStringLiteral("x2.sqlite")},
               {QStringLiteral("Empty"), QStringLiteral("-")},
               {QStringLiteral("Web"), QStringLiteral("https://web.example")},
               {QStringLiteral("X"), QStringLiteral("x3.sqlite")},
               {QStringLiteral("Alpha"), QStringLiteral("a.sqlite")}},
              {QStringLiteral("ALPHA"), QStringLiteral("UserADO")});
    EXPECT_EQ(Entries(), (QStringList{
                             u"Alpha 0 h"_s,
                             u"beta 0"_s,
                             u"UserADO 0 u"_s,
                             u"UserServer 1 u"_s,
                             u"X 0"_s,
                             u"X [1] 0 d"_s,
                             u"X [2] 0 d"_s,
                             u"x [3] 0 du"_s,
                         }));
    // A second build keeps the list; the name look-up ignores case.
    List().InitConfigDataBases();
    EXPECT_EQ(List().Count(), 8);
    ASSERT_NE(List().FindDataBaseItem(u"x [2]"_s), nullptr);
    EXPECT_EQ(List().FindDataBase(u"userado"_s), List().FindDataBaseItem(u"UserADO"_s)->KDODatabase());
    EXPECT_EQ(List().FindDataBaseItem(u"Empty"_s), nullptr);
    EXPECT_EQ(List().FindDataBaseItem(u"UserBoth"_s), nullptr);
}

TEST_F(DatabaseListTest, UserConnectionsAreLeftOutWhenTheDatabaseSectionForbidsThem)
{
    UserConnection(QStringLiteral("UserADO"), SQLiteConnection(QStringLiteral("u.sqlite")), QString());
    Configure({{QStringLiteral("Sys"), QStringLiteral("s.sqlite")}}, {},
              {QStringLiteral("[Database]"), QStringLiteral("UserADODatabases=0")});
    EXPECT_EQ(Entries(), QStringList{u"Sys 0"_s});
}

TEST_F(DatabaseListTest, UniqueNamesRunOutAfterTwoHundredFiftyFiveNumbers)
{
    Configure({});
    for (int i = 0; i < 256; ++i)
        List().AddAnDB(ADO_DataBase, u"N"_s, QString(), false);
    EXPECT_NE(List().FindDataBaseItem(u"N [255]"_s), nullptr);
    EXPECT_EQ(List().GetUniqueDatabaseName(u"Other"_s), u"Other");
    EXPECT_THROW(List().GetUniqueDatabaseName(u"n"_s), EKolvexError);
    EXPECT_THROW(List().AddAnDB(ADO_DataBase, u"N"_s, QString(), false), EKolvexError);
    EXPECT_EQ(List().Count(), 256);
}

TEST_F(DatabaseListTest, NameListsAndListViewsFilterByKindAndKeepHiddenDatabases)
{
    UserConnection(QStringLiteral("Server"), QString(), QStringLiteral("https://server.example/db"));
    Configure({{QStringLiteral("A"), QStringLiteral("a.sqlite")}, {QStringLiteral("B"), QStringLiteral("b.sqlite")}},
              {QStringLiteral("B")});
    struct Case {
        TKDO_DataBaseKinds Kinds;
        QStringList Names;
    };
    const QList<Case> cases = {
        {KDODatabaseKindBit(KolvexServer_DataBase), {u"Server"_s}},
        {KDODatabaseKindBit(ADO_DataBase), {u"A"_s, u"B"_s}},
        {KDOAllDatabaseKinds, {u"A"_s, u"B"_s, u"Server"_s}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Kinds));
        TStringList names;
        names.Add(u"stale"_s);
        List().GetDBNames(c.Kinds, true, names);
        EXPECT_EQ(names.ToQStringList(), c.Names);
        for (qsizetype i = 0; i < names.Count(); ++i)
            EXPECT_EQ(names.Objects(i), List().FindDataBase(names.Strings(i)));
        TestListView view;
        List().GetDBListView(c.Kinds, true, view);
        QStringList captions;
        for (int i = 0; i < view.ItemsCount(); ++i) {
            captions.append(view.ItemCaption(view.ItemHandle(i)));
            EXPECT_EQ(view.ItemData(view.ItemHandle(i)), List().FindDataBaseItem(captions.last()));
            EXPECT_EQ(view.ItemImageIndex(view.ItemHandle(i)), List().FindDataBase(captions.last())->CloseImageIndex());
        }
        EXPECT_EQ(captions, c.Names);
    }
}

// ---- Look-up and opening ----

TEST_F(DatabaseListTest, OpeningFindsTheNameInAnyCaseAndRefusesUnknownNames)
{
    Configure({{QStringLiteral("Alpha"), QStringLiteral("a.sqlite")}});
    List().InitConfigDataBases();
    TPJO_Database* db = List().OpenDB(u"ALPHA"_s, u"user"_s, u"pw"_s, true);
    ASSERT_NE(db, nullptr);
    EXPECT_TRUE(db->IsOpen());
    EXPECT_EQ(List().DataBaseNeed(u"alpha"_s), db);
    EXPECT_EQ(List().DataBaseItemNeed(u"alpha"_s)->KDODatabase(), db);

    try {
        List().OpenDB(u"Missing"_s, QString(), QString(), true);
        ADD_FAILURE() << "no exception";
    } catch (const EKolvexError&) {
        ADD_FAILURE() << "a plain exception was expected";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), GetResMessageFmt(2465, {u"Missing"_s}));
    }
    for (const auto& need : {std::function<void()>([&] { List().DataBaseNeed(u"Missing"_s); }),
                             std::function<void()>([&] { List().DataBaseItemNeed(u"Missing"_s); })}) {
        try {
            need();
            ADD_FAILURE() << "no exception";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 2354);
            EXPECT_EQ(e.Message(), GetResMessageFmt(2354, {u"Missing"_s}));
        }
    }
    EXPECT_THROW(List().VirtualProjectNeeded(u"Missing"_s, QString(), QString(), u"P1"_s, true), std::runtime_error);

    List().DeleteDataBase(u"alpha"_s);
    EXPECT_EQ(List().FindDataBaseItem(u"Alpha"_s), nullptr);
}

TEST_F(DatabaseListTest, RefreshRereadsTheSystemDatabasesAndFreesLoadedProjects)
{
    Configure({{QStringLiteral("Alpha"), QStringLiteral("a.sqlite")}});
    AddProjects(u"Alpha"_s, {u"P1"_s});
    auto params = Params(u"Alpha"_s, u"P1"_s);
    ASSERT_NE(List().ProjectNeeded(*params), nullptr);
    EXPECT_EQ(List().FindDataBaseItem(u"Alpha"_s)->LoadedProjectCount(), 1);

    WriteFile(u"g.sqlite"_s, QString());
    WriteFile(QStringLiteral("KOLVEX.INI"),
              u"[SystemDataBases]\r\n1=Gamma\r\n[Gamma]\r\nADOConnection="_s + SQLiteConnection(u"g.sqlite"_s) + u"\r\n"_s);
    List().InitConfigDataBases();
    EXPECT_EQ(Entries(), QStringList{u"Alpha 0"_s});   // built once
    List().RefreshConfigDataBases();
    EXPECT_EQ(Entries(), QStringList{u"Gamma 0"_s});
    EXPECT_EQ(List().FindProjectDBIndepend(u"P1"_s), nullptr);

    // The web-service form refreshes once when asked to.
    WriteFile(u"d.sqlite"_s, QString());
    WriteFile(QStringLiteral("KOLVEX.INI"),
              u"[SystemDataBases]\r\n1=Delta\r\n[Delta]\r\nADOConnection="_s + SQLiteConnection(u"d.sqlite"_s) + u"\r\n"_s);
    EXPECT_THROW(List().WebServiceDataBaseNeeded(u"Delta"_s, QString(), QString(), false), std::runtime_error);
    TPJO_Database* delta = List().WebServiceDataBaseNeeded(u"Delta"_s, QString(), QString(), true);
    ASSERT_NE(delta, nullptr);
    EXPECT_TRUE(delta->IsOpen());
}

// ---- Projects ----

TEST_F(DatabaseListTest, ProjectNeededOpensTheProjectInTheNamedDatabaseOnce)
{
    Configure({{QStringLiteral("A"), QStringLiteral("a.sqlite")}, {QStringLiteral("B"), QStringLiteral("b.sqlite")}});
    AddProjects(u"A"_s, {u"P1"_s});
    AddProjects(u"B"_s, {u"P2"_s});
    auto params = Params(u"a"_s, u"P1"_s);
    TK_Kolvex* project = List().ProjectNeeded(*params);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(DatabaseOf(project), List().FindDataBase(u"A"_s));
    EXPECT_EQ(static_cast<TTestDatabaseProject*>(project)->Item, List().FindDataBaseItem(u"A"_s));
    // The caller's empty further parameters are filled from the opened project.
    EXPECT_EQ(params->EnhancedProjectParams()->Count(), 1);
    EXPECT_EQ(FOpenedIDs, QStringList{u"P1"_s});
    // Loaded: found again without opening, in any case of the id.
    auto again = Params(u"A"_s, u"p1"_s);
    EXPECT_EQ(List().ProjectNeeded(*again), project);
    EXPECT_EQ(List().FindProject(u"A"_s, u"p1"_s), project);
    EXPECT_EQ(List().FindProjectDBIndepend(u"P1"_s), project);
    EXPECT_EQ(FProjects.Created, 1);

    // A project the database lacks fails and is not kept.
    auto missing = Params(u"B"_s, u"P9"_s);
    EXPECT_THROW(List().ProjectNeeded(*missing), EKolvexError);
    EXPECT_EQ(List().FindDataBaseItem(u"B"_s)->LoadedProjectCount(), 0);

    List().RemoveProject(*Params(u"A"_s, u"P1"_s));
    EXPECT_EQ(List().FindProjectDBIndepend(u"P1"_s), nullptr);
}

TEST_F(DatabaseListTest, ProjectNeededWithTheIdOpenInAnotherDatabase)
{
    Configure({{QStringLiteral("A"), QStringLiteral("a.sqlite")},
               {QStringLiteral("B"), QStringLiteral("b.sqlite")},
               {QStringLiteral("C"), QStringLiteral("c.sqlite")}});
    AddProjects(u"A"_s, {u"P1"_s});
    AddProjects(u"B"_s, {u"P1"_s});
    AddProjects(u"C"_s, {u"P2"_s});
    List().FindDataBase(u"B"_s)->KDO_CloseDataBase();
    List().FindDataBase(u"C"_s)->KDO_CloseDataBase();
    TK_Kolvex* inA = List().ProjectNeeded(*Params(u"A"_s, u"P1"_s));
    ASSERT_NE(inA, nullptr);

    // Not listed: the connection may have been renamed; the open project is taken.
    EXPECT_EQ(List().ProjectNeeded(*Params(u"Renamed"_s, u"P1"_s)), inA);

    // Listed and closed, without the id: opened, and the project is looked for there, never
    // taken from A.
    EXPECT_THROW(List().ProjectNeeded(*Params(u"C"_s, u"P1"_s)), EKolvexError);
    EXPECT_TRUE(List().FindDataBase(u"C"_s)->IsOpen());
    EXPECT_EQ(FProjects.Opened.last(), u"C:P1");

    // Both hold the id (B closed before): the four lines and the project line.
    const QStringList lines = ErrorLines([&] { List().ProjectNeeded(*Params(u"B"_s, u"P1"_s)); });
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], (QStringList{GetResMessageFmt(2728, {u"P1"_s, u"A"_s}),
                                     GetResMessageFmt(1300, {u"P1"_s, u"B"_s}), GetResMessage(1314),
                                     GetResMessageFmt(1344, {u"A"_s, u"B"_s})}
                             .join(u"\r\n"_s)));
    EXPECT_EQ(lines[1], GetResMessageFmt(1995, {u"P1"_s, u"Name"_s}));
    EXPECT_EQ(List().FindDataBaseItem(u"B"_s)->LoadedProjectCount(), 0);
}

TEST_F(DatabaseListTest, VirtualAndTemporaryProjects)
{
    Configure({{QStringLiteral("A"), QStringLiteral("a.sqlite")}});
    AddProjects(u"A"_s, {u"P1"_s});
    List().FindDataBase(u"A"_s)->KDO_CloseDataBase();
    TK_Kolvex* project = List().VirtualProjectNeeded(u"a"_s, QString(), QString(), u"P1"_s, true);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(DatabaseOf(project), List().FindDataBase(u"A"_s));
    EXPECT_EQ(FProjects.ProjectParamsOf(*project).PrjDatabaseName(), u"A");
    EXPECT_EQ(List().VirtualProjectNeeded(*List().FindDataBase(u"A"_s), u"P1"_s), project);

    TPJO_Database& db = *List().FindDataBase(u"A"_s);
    TKOwned<TK_Kolvex> temp = TKClass_Databases::CreateTempProject(db, u"Temp"_s, u"me"_s);
    ASSERT_NE(temp, nullptr);
    const TKClass_ProjectParams& tempParams = FProjects.ProjectParamsOf(*temp);
    EXPECT_EQ(tempParams.PrjName(), u"Temp");
    EXPECT_EQ(tempParams.PrjAuthor(), u"me");
    EXPECT_EQ(tempParams.PrjDatabaseName(), u"KOLVEX");
    EXPECT_GT(tempParams.PrjCreateDate(), 0.0);
    EXPECT_EQ(List().FindProjectDBIndepend(tempParams.PrjID()), nullptr);   // in no list

    TKOwned<TK_Kolvex> opened = TKClass_Databases::OpenTempProject(db, *Params(u"A"_s, u"P1"_s));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(TKClass_Databases::OpenTempProject(db, *Params(u"A"_s, u"P404"_s)), nullptr);
    FProjects.FailCreate = true;
    EXPECT_EQ(TKClass_Databases::CreateTempProject(db, u"Temp"_s, u"me"_s), nullptr);

    // Without a project layer nothing can be opened.
    InstallKolvexProjectObjects(nullptr);
    EXPECT_EQ(TKClass_Databases::OpenTempProject(db, *Params(u"A"_s, u"P1"_s)), nullptr);
    InstallKolvexProjectObjects(&FProjects);
}

// ---- Choosing a replacement ----

TEST_F(DatabaseListTest, MissingNamesAreAskedOncePerNameUntilReset)
{
    Configure({{QStringLiteral("A"), QStringLiteral("a.sqlite")}, {QStringLiteral("B"), QStringLiteral("b.sqlite")}});
    QStringList asked;
    QMap<QString, QString> answers = {{u"Old"_s, u"B"_s}};
    SetChooseDatabaseHandler([&](const QString& hint, const QString& missing, QString& chosen) {
        asked.append(missing);
        EXPECT_EQ(hint, GetResMessageFmt(4589, {missing}) + u' ' + GetResMessage(4590));
        chosen = answers.value(missing);
        return !chosen.isEmpty();
    });
    struct Step {
        QString Name;
        bool Replaced;
        QString Result;
    };
    const QList<Step> steps = {
        {u"A"_s, false, u"A"_s},     // listed: nothing asked
        {u"Old"_s, true, u"B"_s},    // asked, chosen
        {u"old"_s, true, u"B"_s},    // the first answer, not asked again
        {u"Gone"_s, false, u"Gone"_s},   // asked, cancelled
        {u"Gone"_s, false, u"Gone"_s},   // cancelled before: not asked
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name.toStdString());
        auto params = Params(step.Name, u"P1"_s);
        EXPECT_EQ(List().CheckChooseDatabaseName(*params), step.Replaced);
        EXPECT_EQ(params->PrjDatabaseName(), step.Result);
    }
    EXPECT_EQ(asked, (QStringList{u"Old"_s, u"Gone"_s}));
    EXPECT_EQ(List().ChoosedRenameDatabases().ToQStringList(), QStringList{u"Old=B"_s});
    EXPECT_EQ(List().CancelChooseRenameDatabases().ToQStringList(), QStringList{u"Gone"_s});

    List().ResetChooseRenameDatabases();
    auto params = Params(u"Gone"_s, u"P1"_s);
    EXPECT_FALSE(List().CheckChooseDatabaseName(*params));
    EXPECT_EQ(asked.size(), 3);

    // With the replacement the project opens in the chosen database.
    AddProjects(u"B"_s, {u"P1"_s});
    bool changed = false;
    auto renamed = Params(u"Old"_s, u"P1"_s);
    TK_Kolvex* project = List().ProjectNeededAllowChooseDB(*renamed, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(DatabaseOf(project), List().FindDataBase(u"B"_s));

    // Without a dialog nothing is replaced or remembered.
    SetChooseDatabaseHandler({});
    List().ResetChooseRenameDatabases();
    auto unasked = Params(u"Old"_s, u"P1"_s);
    EXPECT_FALSE(List().CheckChooseDatabaseName(*unasked));
    EXPECT_EQ(List().CancelChooseRenameDatabases().Count(), 0);
}

// ---- Object paths ----

TEST_F(DatabaseListTest, PathsReachTheListAndOpenTheAddressedDatabase)
{
    Configure({{QStringLiteral("A"), QStringLiteral("a.sqlite")}, {QStringLiteral("B"), QStringLiteral("b.sqlite")}});
    AddProjects(u"A"_s, {u"P1"_s, u"P2"_s});
    List().FindDataBase(u"A"_s)->KDO_CloseDataBase();

    // The list: a copy with the names only.
    TKOwned<TKClass_KolvexObjectPath> path = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
    path->AddPathItem(u"KolvexApplication"_s);
    path->AddPathItem(u"Databases"_s);
    auto* list = ObjectAs<TKClass_Databases>(FRoot->API_ReadObject(path.get()));
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list, &List());
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Database(0)->DatabaseName(), u"A");
    EXPECT_EQ(list->Database(0)->KDODatabase(), nullptr);

    // One database, opened with the path's login options; its project list.
    path = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
    path->AddPathItem(u"KolvexApplication"_s);
    path->AddPathItem(u"Databases"_s);
    TKClass_KolvexObjectPathItem* step = path->AddPathItem(u"Database"_s, u"a"_s, false);
    TKOwned<TKClass_PathItemOptionsDatabase> options = TK_Kolvex::Create<TKClass_PathItemOptionsDatabase>();
    options->SetUsername(u"reader"_s);
    step->SetPathItemOptions(options.release());
    path->AddPathItem(u"DatabaseProjects"_s);
    auto* projects = ObjectAs<TKClass_DatabaseProjects>(FRoot->API_ReadObject(path.get()));
    ASSERT_NE(projects, nullptr);
    EXPECT_TRUE(List().FindDataBase(u"A"_s)->IsOpen());
    EXPECT_EQ(List().FindDataBase(u"A"_s)->UserName(), u"reader");
    ASSERT_EQ(projects->Count(), 2);
    EXPECT_NE(projects->FindProjectParams(u"P2"_s), nullptr);

    // The entry itself; reducing it drops what the read filled.
    path->PathItems()->AtFree(3);
    auto* entry = ObjectAs<TKClass_Database>(FRoot->API_ReadObject(path.get()));
    ASSERT_EQ(entry, List().FindDataBaseItem(u"A"_s));
    entry->ObjectPathReduceData();
    EXPECT_EQ(entry->APIDatabaseProjects()->Count(), 0);

    // An unknown database marks its step.
    path->PathItem(2)->SetKolvexObjectIdentifier(u"Nowhere"_s);
    EXPECT_EQ(FRoot->API_ReadObject(path.get()), nullptr);
    EXPECT_EQ(path->PathItem(2)->PathItemState(), cpts_InvalidObjectIdentifier);
}

class TTestSystemQueries : public IKolvexSystemQueries {
public:
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString& FileName) override
    {
        return FileName.compare(u"wells.kq"_s, Qt::CaseInsensitive) == 0 ? Query.get() : nullptr;
    }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return {}; }
    TKOwned<TK_Kolvex> Query;
};

class TTestConfigDictionaries : public IKolvexConfigDictionaries {
public:
    bool HasRegistrationItem(const QString&) const override { return false; }
    TK_Kolvex* DictionaryRegistrationObject() const override { return Registration.get(); }
    TK_Kolvex* FindGroundDescriptionConfiguration(const QString& name) const override
    {
        return name.compare(u"GEO"_s, Qt::CaseInsensitive) == 0 ? Ground.get() : nullptr;
    }
    TKOwned<TK_Kolvex> Registration;
    TKOwned<TK_Kolvex> Ground;
};

TEST_F(DatabaseListTest, SystemQueriesAndConfigurationObjectsAreFoundByPath)
{
    Configure({{QStringLiteral("A"), QStringLiteral("a.sqlite")}});
    TTestSystemQueries queries;
    queries.Query = CreateObjectQuery();
    ObjectQueryOf(queries.Query.get())->SetQueryName(u"Wells"_s);
    IKolvexSystemQueries* previousQueries = InstallKolvexSystemQueries(&queries);
    TTestConfigDictionaries dictionaries;
    dictionaries.Registration = TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TK_Kolvex>());
    dictionaries.Ground = TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TK_Kolvex>());
    IKolvexConfigDictionaries* previousDictionaries = InstallKolvexConfigDictionaries(&dictionaries);

    struct Case {
        QStringList Steps;        // class name and identifier after the application step
        bool Found;
        TKolvexObjectPathItemState LastState;
    };
    const QList<Case> cases = {
        {{u"Databases"_s, QString(), u"Database"_s, u"A"_s, u"KQQuery"_s, u"WELLS.kq"_s}, true, cpts_Successful},
        {{u"Databases"_s, QString(), u"Database"_s, u"A"_s, u"KQQuery"_s, u"none.kq"_s}, false,
         cpts_InvalidObjectIdentifier},
        {{u"SystemConfiguration"_s, QString(), u"DictionaryRegistration"_s, QString()}, true, cpts_Successful},
        {{u"SystemConfiguration"_s, QString(), u"GroundDescriptionConfiguration"_s, u"geo"_s}, true, cpts_Successful},
        {{u"SystemConfiguration"_s, QString(), u"GroundDescriptionConfiguration"_s, u"other"_s}, false,
         cpts_InvalidObjectIdentifier},
    };
    // The steps name the classes registered under the two ids (test classes where this
    // executable has none).
    if (!GetKolvexClass(930))
        RegisterModelClass<TKClass_TestRegistration>(930);
    if (!GetKolvexClass(563))
        RegisterModelClass<TKClass_TestGround>(563);
    const QString registrationName = GetKolvexClass(930)->ClassName().mid(8);
    const QString groundName = GetKolvexClass(563)->ClassName().mid(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Steps.join(u'/').toStdString());
        TKOwned<TKClass_KolvexObjectPath> path = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
        path->AddPathItem(u"KolvexApplication"_s);
        for (qsizetype i = 0; i + 1 < c.Steps.size(); i += 2) {
            QString name = c.Steps[i];
            if (name == u"DictionaryRegistration")
                name = registrationName;
            else if (name == u"GroundDescriptionConfiguration")
                name = groundName;
            path->AddPathItem(name, c.Steps[i + 1], false);
        }
        TK_Kolvex* found = FRoot->API_ReadObject(path.get());
        EXPECT_EQ(found != nullptr, c.Found);
        EXPECT_EQ(path->PathItem(path->PathItemCount() - 1)->PathItemState(), c.LastState);
        if (found && c.Steps[0] == u"Databases") {
            // A copy of the system query, held by the step.
            EXPECT_NE(found, queries.Query.get());
            EXPECT_EQ(path->PathItem(path->PathItemCount() - 1)->KolvexClassInstance(), found);
            EXPECT_EQ(ObjectQueryOf(found)->QueryName(), u"Wells");
        }
    }
    InstallKolvexConfigDictionaries(previousDictionaries);
    InstallKolvexSystemQueries(previousQueries);
}

TEST_F(DatabaseListTest, InsertsUnderAReadOnlyDatabaseAreRefusedByTheInstalledRightsCheck)
{
    Configure({{QStringLiteral("A"), QStringLiteral("a.sqlite")}});
    AddProjects(u"A"_s, {u"P1"_s});
    InstallDatabaseObjectPathRights();
    struct TRightsGuard {
        ~TRightsGuard() { FreeObjectPathRights(); }
    } guard;
    auto insert = [&]() {
        TKOwned<TKClass_KolvexObjectPath> path = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
        path->AddPathItem(u"KolvexApplication"_s);
        path->AddPathItem(u"Databases"_s);
        path->AddPathItem(u"Database"_s, u"A"_s, false);
        path->AddPathItem(u"PathItemOptionsDatabase"_s);
        FRoot->API_InsertObject(path.get(), QVariant(QStringLiteral("<x/>")));
        return std::pair(path->PathItem(3)->PathItemState(), path->PathItem(3)->PathItemStateMessage());
    };
    // Writable: the check lets it through to the entry, which inserts nothing of that class.
    EXPECT_EQ(insert().first, cpts_InvalidInsertObject);
    List().FindDataBase(u"A"_s)->SetReadOnly(true);
    const auto [state, message] = insert();
    EXPECT_EQ(state, cpts_Exception);
    EXPECT_TRUE(message.contains(GetResMessage(2624))) << message.toStdString();
}

} // namespace
} // namespace TK_Databases_test
