/*
 * Exercises the database object through its public calls: the select texts it builds, opening,
 * reopening and closing, and the errors raised on the way. File cases work in the temporary folder
 * of the fixture. The login tests need the PostgreSQL server named in the environment, and without
 * it they skip, or fail when CI is set. After a failed open the tests expect a closed object and
 * an EKolvexError whose error list ends with the name of the database.
 */
#include "db/connection/KDO_Database.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_SQLTrace.h"
#include "tests/db/connection/KDO_Database_fixture.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace KDO_Database_test {
namespace {

class DatabaseTest : public ConnectionFixture {
protected:
    void TearDown() override
    {
        // The handler is global, and the login tests install lambdas that refer to their own local
        // variables. It has to go before the next test could call it.
        SetKDOLoginHandler({});
        ConnectionFixture::TearDown();
    }
};

TEST_F(DatabaseTest, NamesAndSelectTexts)
{
    TKDODatabase db(ADO_DataBase, QStringLiteral("MyDB"));
    // The comparison is exact: two blanks stand before WHERE and before ORDER BY, while a select
    // without either clause ends right after the table name.
    EXPECT_EQ(db.KDO_CreateSimpleSelect(QStringLiteral("LOCREG"), false, QStringLiteral("ID"), QStringLiteral("ID=1"), QString()),
              QStringLiteral("SELECT ID FROM LOCREG  WHERE ID=1"));
    TKOwned<TKDO_DF_SQLCmd> cmd(new TKDO_DF_SQLCmd());
    EXPECT_EQ(db.KDO_CreateSimpleSelect(QStringLiteral("LOCREG"), true, QStringLiteral("ID"), QString(), QStringLiteral("ID"), cmd.get()),
              QStringLiteral("SELECT DISTINCT ID FROM LOCREG  ORDER BY ID"));
    // The optional command object receives the same text that is returned.
    EXPECT_EQ(cmd->SQLCmd, QStringLiteral("SELECT DISTINCT ID FROM LOCREG  ORDER BY ID"));
    EXPECT_EQ(db.KDO_CreateSelectCount(QStringLiteral("LOCREG"), QStringLiteral("ID"), QStringLiteral("ID=1")),
              QStringLiteral("SELECT COUNT (ID) FROM LOCREG  WHERE ID=1"));
    db.DatabaseDefs().FDBOwner = QStringLiteral("GEO.");
    // Put together from the owner with its dot, the prefix, an underscore and the name: GEO. +
    // KOLVEX + _ + LOCREG. The closing blank is part of the result.
    EXPECT_EQ(db.KDO_GetPrjSQLTabName(QStringLiteral("LOCREG")), QStringLiteral("GEO.KOLVEX_LOCREG "));
    TStringList clauses;
    // An empty list gives an empty text, not a pair of empty brackets that would break the SQL
    // around it.
    EXPECT_EQ(TKDODatabase::KDO_SQL_CombineOrClausels(clauses), QString());
    clauses.Add(QStringLiteral("A=1"));
    clauses.Add(QStringLiteral("B=2"));
    EXPECT_EQ(TKDODatabase::KDO_SQL_CombineOrClausels(clauses), QStringLiteral("(A=1) OR (B=2)"));
    db.DatabaseDefs().FAllowedObjectTypes = QStringLiteral("BORE, WELL");
    // The list is split at the comma, the blank after it is ignored, and the case does not matter.
    EXPECT_TRUE(db.ObjectTypeAllowed(QStringLiteral("well")));
    EXPECT_FALSE(db.ObjectTypeAllowed(QStringLiteral("PIT")));
    EXPECT_EQ(db.OpenImageIndex(), 237);
    TKDODatabase server(KolvexServer_DataBase, QStringLiteral("S"));
    EXPECT_EQ(server.CloseImageIndex(), 190);
    EXPECT_EQ(server.UserName(), QString());
}

TEST_F(DatabaseTest, SelectBuildersRefuseAnythingButNamesInTheirNameArguments)
{
    TKDODatabase db(ADO_DataBase, QStringLiteral("MyDB"));
    db.DatabaseDefs().FDBOwner = QStringLiteral("GEO.");
    // The name arguments take more than bare names: a function over a column, with or without an
    // alias, passes. The condition is free SQL text, so the semicolon inside 'x;y' is no reason to
    // refuse.
    EXPECT_EQ(db.KDO_CreateSimpleSelect(QStringLiteral("T"), false, QStringLiteral("Count(ID) AS VCNT"), QString(),
                                        QString()),
              QStringLiteral("SELECT Count(ID) AS VCNT FROM GEO.T"));
    EXPECT_EQ(db.KDO_CreateSimpleSelect(QStringLiteral("T"), true, QStringLiteral("MAX(INVID)"), QStringLiteral("A = 'x;y'"),
                                        QStringLiteral("MAX(INVID)")),
              QStringLiteral("SELECT DISTINCT MAX(INVID) FROM GEO.T  WHERE A = 'x;y'  ORDER BY MAX(INVID)"));

    struct Row {
        const char* label;
        const char* table;
        const char* fields;
        const char* order;
        const char* refused;   // the name in the error
    };
    // The owner is put in front before the check, so the refused table names appear with GEO. in
    // the error. Fields and order appear just as they were passed.
    const Row rows[] = {
        {"table", "T WHERE 1=1 --", "ID", "", "GEO.T WHERE 1=1 --"},
        {"table with a second one", "T, PASSWORDS", "ID", "", "GEO.T, PASSWORDS"},
        {"fields", "T", "ID) || ('x'", "", "ID) || ('x'"},
        {"fields with a subquery", "T", "(SELECT PASSWORD FROM USERS)", "", "(SELECT PASSWORD FROM USERS)"},
        {"order", "T", "ID", "ID; DELETE FROM T", "ID; DELETE FROM T"},
    };
    for (const Row& row : rows) {
        const QString refused = QStringLiteral("80040E14: ") + QString::fromUtf8(row.refused);
        TKOwned<TKDO_DF_SQLCmd> cmd(new TKDO_DF_SQLCmd());
        try {
            db.KDO_CreateSimpleSelect(QString::fromUtf8(row.table), false, QString::fromUtf8(row.fields),
                                      QStringLiteral("ID = 1"), QString::fromUtf8(row.order), cmd.get());
            ADD_FAILURE() << row.label << ": built";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.Errors(), QStringList({refused})) << row.label;
        }
        // The command must stay empty, so a caller that catches the error has no partly built SQL
        // to run.
        EXPECT_TRUE(cmd->SQLCmd.isEmpty()) << row.label;
        if (row.order[0] != 0)
            continue;   // the count has no order
        try {
            db.KDO_CreateSelectCount(QString::fromUtf8(row.table), QString::fromUtf8(row.fields), QString());
            ADD_FAILURE() << row.label << ": count built";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.Errors(), QStringList({refused})) << row.label;
        }
    }
}

TEST_F(DatabaseTest, AMovedDatabaseFileIsNeitherOpenedNorCreated)
{
    const QString missing = TempPath(QStringLiteral("moved.sqlite"));
    // The two rounds take different ways in, the general open and the one for Access files, and
    // expect the same error from both.
    for (const bool access : {false, true}) {
        TKDODatabase db(ADO_DataBase, QStringLiteral("MyDB"));
        const QString file = access ? TempPath(QStringLiteral("moved.mdb")) : missing;
        try {
            if (access)
                db.KDO_OpenMSAccessDataBase(file);
            else
                db.KDO_OpenConnection(KDO_ConnectionStringForFile(file, QString()), QString(), true);
            ADD_FAILURE();
        } catch (const EKolvexError& e) {
            // 8193 is the number raised for a provider without a driver, as the test for refused
            // providers shows. The continue also leaves out the checks below for this round.
            if (access && e.KDError() == 8193)
                continue;  // no MDB Tools driver here
            EXPECT_EQ(e.KDError(), 3692);
            EXPECT_EQ(e.Message(), QStringLiteral("The file %1 does not exist.\r\n\r\nPlease start the method 'Edit database "
                                                  "connection' and select the database file again.").arg(file));
            EXPECT_EQ(e.Errors().last(), QStringLiteral("The database 'MyDB' could not be opened."));
        }
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(db.ADOConnection(), nullptr);
        // An open that went through to SQLite would have left a new, empty file here.
        EXPECT_FALSE(QFile::exists(file));
    }
    // Creating is an explicit option; then the second open does nothing.
    TKDODatabase db(ADO_DataBase, QStringLiteral("MyDB"));
    // The last argument allows the file to be created; the failing call above left it out.
    db.KDO_OpenConnection(KDO_ConnectionStringForFile(missing, QString()), QString(), true, true);
    EXPECT_TRUE(db.IsOpen());
    EXPECT_TRUE(QFile::exists(missing));
    TKDO_ADOConnection* con = db.ADOConnection();
    // This provider could not be opened, so the quiet return and the unchanged pointer show that
    // the string is not even looked at while a connection is open.
    db.KDO_OpenConnection(QStringLiteral("Provider=Nothing"), QString(), true);
    EXPECT_EQ(db.ADOConnection(), con);
    // A new definition starts with #mm/dd/yyyy#, a form SQLite does not know; the open has
    // replaced it.
    EXPECT_EQ(db.DatabaseDefs().FParamDateFormat, QStringLiteral("'yyyy-mm-dd'"));
    db.KDO_Reopen();
    EXPECT_TRUE(db.ADOConnection()->Connected());
    db.KDO_CloseDataBase();
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(db.ADOConnection(), nullptr);
    // Closing clears the connection string as well, so a later open has to bring its own.
    EXPECT_TRUE(db.ADOConStr().isEmpty());
}

TEST_F(DatabaseTest, AReopenAfterTheFileMovedAwayClosesTheDatabaseAndCreatesNoFile)
{
    // Both rounds must end alike. The create option belongs to the first open and must not carry
    // over to a reopen, where it would put an empty database in the place of the moved one.
    for (const bool createIfMissing : {false, true}) {
        SCOPED_TRACE(createIfMissing ? "opened with the create option" : "opened without the create option");
        const QString file = TempPath(QStringLiteral("reopen.sqlite"));
        const QString moved = TempPath(QStringLiteral("reopen-moved.sqlite"));
        if (!createIfMissing) {
            // Creates the file in its own scope, so that this first connection is gone before db
            // opens the file.
            TKDODatabase creator(ADO_DataBase, QStringLiteral("Creator"));
            creator.KDO_OpenConnection(KDO_ConnectionStringForFile(file, QString()), QString(), true, true);
        }
        // Checks the starting point: the file is there without the create option and absent with
        // it. The second round depends on the removal at the end of the first.
        ASSERT_EQ(QFile::exists(file), !createIfMissing);
        TKDODatabase db(ADO_DataBase, QStringLiteral("MyDB"));
        db.KDO_OpenConnection(KDO_ConnectionStringForFile(file, QString()), QString(), true, createIfMissing);
        ASSERT_TRUE(db.IsOpen());
        ASSERT_TRUE(QFile::rename(file, moved));

        try {
            db.KDO_Reopen();
            ADD_FAILURE() << "the reopen succeeded";
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 3692);
            EXPECT_TRUE(e.Message().contains(file)) << e.Message().toStdString();
        }
        // The old connection is given up before the new one is tried, so a failed reopen leaves
        // the object closed and does not go back to the earlier state.
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(db.ADOConnection(), nullptr);
        EXPECT_FALSE(QFile::exists(file));

        // Back in place, the file opens again as usual.
        ASSERT_TRUE(QFile::rename(moved, file));
        // The same object is used again after the failure, this time without the create option in
        // both rounds.
        db.KDO_OpenConnection(KDO_ConnectionStringForFile(file, QString()), QString(), true);
        EXPECT_TRUE(db.IsOpen());
        db.KDO_Reopen();
        EXPECT_TRUE(db.ADOConnection()->Connected());
        db.KDO_CloseDataBase();
        ASSERT_TRUE(QFile::remove(file));
    }
}

TEST_F(DatabaseTest, ProvidersWithoutStandInAreRefused)
{
    struct Case {
        QString file;
        bool excel;
        const char* provider;
    } cases[] = {
        {TempPath(QStringLiteral("a.sdf")), false, "Microsoft.SQLSERVER.CE.OLEDB.3.5"},
        {TempPath(QStringLiteral("a.xls")), true, "Microsoft.Jet.OLEDB.4.0"},
        {TempPath(QStringLiteral("dbf")), false, "Microsoft.Jet.OLEDB.4.0"},
    };
    for (const Case& c : cases) {
        // Creates an empty file, so that a missing file cannot be the reason for the refusal.
        QFile(c.file).open(QIODevice::WriteOnly);
        TKDODatabase db(ADO_DataBase, QStringLiteral("MyDB"));
        try {
            // Each case takes the call made for its kind of file; the .sdf file goes through the
            // general open, where the provider is chosen from the file name.
            if (c.excel)
                db.KDO_OpenExcelDataBase(c.file, QString());
            else if (c.file.endsWith(u"dbf"))
                db.KDO_OpenDBaseDataBase(c.file);
            else
                db.KDO_OpenConnection(KDO_ConnectionStringForFile(c.file, QString()), QString(), true);
            ADD_FAILURE() << c.provider;
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 8193);
            // The message has to name the provider, so the user knows which driver is wanted.
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.provider))) << e.Message().toStdString();
            EXPECT_EQ(e.ErrorHelpClassID(), 7561);
            EXPECT_EQ(e.Errors().last(), QStringLiteral("The database 'MyDB' could not be opened."));
        }
        EXPECT_FALSE(db.IsOpen());
    }
}

TEST_F(DatabaseTest, TheServerKindOpensNothingAndItsInternalOperationsRefuse)
{
    TKDODatabase db(KolvexServer_DataBase, QStringLiteral("S"));
    // Opening is asked for with the create option, so a file would appear if the call got as far
    // as SQLite. It returns without an error and does nothing.
    db.KDO_OpenConnection(KDO_ConnectionStringForFile(TempPath(QStringLiteral("x.sqlite")), QString()), QString(), true, true);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(QFile::exists(TempPath(QStringLiteral("x.sqlite"))));
    TKDO_DF_ReadCommandSet reads;
    TKDO_DF_DDLCommandSet ddl;
    TKDO_DF_ExecuteCommandSet exec;
    TKolvexStream blob;
    // The public command sets pass quietly for this kind, and the blob read just answers false.
    // The internal operations below raise an error instead.
    EXPECT_NO_THROW(db.KDO_ReadCommandSet(reads));
    EXPECT_NO_THROW(db.KDO_DDLCommandSet(ddl));
    EXPECT_NO_THROW(db.KDO_ExecuteCommandSet(exec));
    EXPECT_FALSE(db.KDO_GetBlobData(QStringLiteral("SELECT 1"), blob));
    TKOwned<TKDO_DF_TabDef> def(new TKDO_DF_TabDef());
    TKOwned<TKDO_DF_ReadCommand> read(new TKDO_DF_ReadCommand());
    TKOwned<TKDO_DF_DDLCommand> cmd(new TKDO_DF_DDLCommand());
    TStringList names;
    // Each refusal has its own text, which tells the calls apart because the error number is 0 for
    // these. The calls are wrapped in lambdas, so the loop can catch one error and go on with the
    // next entry.
    const std::pair<const char*, std::function<void()>> refusals[] = {
        {"IKDO1", [&] { db.KDOINTTableExists(QStringLiteral("T")); }},
        {"IKDO2", [&] { db.KDOINTCreateTable(QStringLiteral("T"), *def); }},
        {"IKDO3", [&] { db.KDOINTCheckTable(QStringLiteral("T"), *def, {}); }},
        {"IKDO4", [&] { db.KDOINTReadCommand(*read); }},
        {"IKDO5", [&] { db.KDOINTDropTable(QStringLiteral("T")); }},
        {"IKDO6", [&] { db.KDOINTDropFields(QStringLiteral("T"), names); }},
        {"IKDO10", [&] { db.KDOINTCreateView(QStringLiteral("V"), QStringLiteral("SELECT 1")); }},
        {"IKDO11", [&] { db.KDOINTAddField(*cmd); }},
        {"IKDO12", [&] { db.KDOINTModifyField(*cmd); }},
    };
    for (const auto& [text, call] : refusals) {
        try {
            call();
            ADD_FAILURE() << text;
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 0);
            EXPECT_EQ(e.Message(), QString::fromLatin1(text));
        }
    }
}

// Login against the PostgreSQL test server.
class LoginTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!KDOTestServer(FHost, FPort, FDatabase, FUser, FPassword)) {
            if (!qEnvironmentVariableIsEmpty("CI"))
                FAIL() << "the PostgreSQL test server is missing";
            GTEST_SKIP() << "no PostgreSQL test server (KOLVEX_TEST_PG_HOST ...)";
        }
        // The password is left out of the string on purpose; the tests hand it over through
        // SetPassword or the login handler.
        FConStr = QStringLiteral("Provider=PostgreSQL;Data Source=%1;Port=%2;Initial Catalog=%3;User ID=%4")
                      .arg(FHost, FPort, FDatabase, FUser);
    }
    QString FHost, FPort, FDatabase, FUser, FPassword, FConStr;
};

TEST_F(LoginTest, SkipLoginRaisesTheServersReasonWithoutDialog)
{
    int dialogs = 0;
    // Counts the call and then answers false, which stands for a cancelled dialog.
    SetKDOLoginHandler([&](const QString&, QString&, QString&) { return ++dialogs, false; });
    TKDODatabase db(ADO_DataBase, QStringLiteral("MyDB"));
    db.SetPassword(QStringLiteral("wrong"));
    try {
        db.KDO_OpenConnection(FConStr, QString(), true);
        ADD_FAILURE();
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Errors().last(), QStringLiteral("The database 'MyDB' could not be opened."));
        // PostgreSQL reports "password authentication failed", and that text from the server must
        // survive in the error list beside the general last line.
        EXPECT_TRUE(e.Errors().join(u'\n').contains(QStringLiteral("password"), Qt::CaseInsensitive)) << e.Errors().join(u'\n').toStdString();
    }
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(db.IsOpen());
}

TEST_F(LoginTest, ARefusedConnectionAsksForTheLogin)
{
    QString shownUser;
    bool ok = false;
    // The handler fills in the right password in both rounds. Only its return value differs, so
    // the first round shows that a cancel counts even when the login would have worked.
    SetKDOLoginHandler([&](const QString& database, QString& user, QString& password) {
        EXPECT_EQ(database, QStringLiteral("MyDB"));
        shownUser = user;
        password = FPassword;
        return ok;
    });
    {
        TKDODatabase db(ADO_DataBase, QStringLiteral("MyDB"));  // user and password a single blank
        try {
            db.KDO_OpenConnection(FConStr, QString(), false);
            ADD_FAILURE();
        } catch (const EKolvexError& e) {
            EXPECT_EQ(e.KDError(), 3000);
            EXPECT_EQ(e.Message(), QStringLiteral("Login to the database MyDB cancelled."));
        }
        // The dialog is offered the user from the connection string, not the blank of a new
        // definition.
        EXPECT_EQ(shownUser, FUser);
        EXPECT_FALSE(db.IsOpen());
    }
    ok = true;
    // The trace runs before the open, so the search for the password below covers the login as
    // well.
    InitKDOSQLTrace();
    KDO_TraceStart();
    TKDODatabase db(ADO_DataBase, QStringLiteral("MyDB"));
    db.KDO_OpenConnection(FConStr, QString(), false);
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(db.UserName(), FUser);
    // The login string kept after the open may show the user but not the password.
    EXPECT_FALSE(db.ADOConStrLogin().contains(FPassword));
    EXPECT_TRUE(db.ADOConStrLogin().contains(FUser));
    // Does some work on the connection before the trace is searched, and shows that an unknown
    // table gives false and not an error.
    EXPECT_FALSE(db.KDOINTTableExists(QStringLiteral("NOSUCHTABLE")));
    EXPECT_FALSE(KDOSQLTrace()->Lines().join(u'\n').contains(FPassword));
    FreeKDOSQLTrace();
}

} // namespace
} // namespace KDO_Database_test
