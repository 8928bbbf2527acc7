/*
 * Opens a real database for each backend that a test is run with and clears it away again. SetUp
 * checks the server settings, starts the SQL trace and opens FDb with the string from
 * ConnectionString(). The tests take their table names from Table() and look at the data through
 * Exec and Scalar, which use the same connection as FDb. TearDown needs that connection still open
 * to drop the tables, and closes it only afterwards.
 */
#include "tests/db/connection/KDO_Database_fixture.h"

#include "db/connection/KDO_SQLTrace.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>

bool KDOTestServer(QString& host, QString& port, QString& database, QString& user, QString& password)
{
    host = qEnvironmentVariable("KOLVEX_TEST_PG_HOST");
    port = qEnvironmentVariable("KOLVEX_TEST_PG_PORT");
    database = qEnvironmentVariable("KOLVEX_TEST_PG_DATABASE");
    user = qEnvironmentVariable("KOLVEX_TEST_PG_USER");
    password = qEnvironmentVariable("KOLVEX_TEST_PG_PASSWORD");
    // The password may be empty, as some servers ask for none; the other four must be set.
    return !host.isEmpty() && !port.isEmpty() && !database.isEmpty() && !user.isEmpty();
}

std::string KDOTestBackendName(const ::testing::TestParamInfo<KDOTestBackend>& info)
{
    switch (info.param) {
    case KDOTestBackend::SQLite: return "SQLite";
    case KDOTestBackend::PostgreSQL: return "PostgreSQL";
    case KDOTestBackend::PostgreSQLOdbc: return "PostgreSQLOdbc";
    }
    return "unknown";
}

QString DatabaseFixture::ConnectionString() const
{
    QString host, port, database, user, password;
    switch (GetParam()) {
    case KDOTestBackend::SQLite:
        return QStringLiteral("Provider=OLESQLite.SQLiteSource.1;Data Source=") + TempPath(QStringLiteral("test.sqlite"));
    case KDOTestBackend::PostgreSQL:
        KDOTestServer(host, port, database, user, password);
        // Filling in the four values with one arg() call keeps a percent sign inside a value from
        // being taken as a further place marker.
        return QStringLiteral("Provider=PostgreSQL;Data Source=%1;Port=%2;Initial Catalog=%3;User ID=%4")
            .arg(host, port, database, user);
    case KDOTestBackend::PostgreSQLOdbc:
        KDOTestServer(host, port, database, user, password);
        return QStringLiteral("Provider=MSDASQL;Driver={PostgreSQL Unicode};Data Source=%1;Port=%2;Initial Catalog=%3;User ID=%4")
            .arg(host, port, database, user);
    }
    return QString();
}

void DatabaseFixture::SetUp()
{
    ConnectionFixture::SetUp();
    if (GetParam() != KDOTestBackend::SQLite) {
        QString host, port, database, user;
        if (!KDOTestServer(host, port, database, user, FPassword)) {
            if (!qEnvironmentVariableIsEmpty("CI"))
                FAIL() << "the PostgreSQL test server is missing (KOLVEX_TEST_PG_HOST ...)";
            GTEST_SKIP() << "no PostgreSQL test server (KOLVEX_TEST_PG_HOST ...): run ./tools/run-tests.sh";
        }
    }
    // The trace starts before the open, so that it can also hold what happens while connecting.
    InitKDOSQLTrace();
    KDO_TraceStart();
    FDb = std::make_unique<TKDODatabase>(ADO_DataBase, QStringLiteral("MyDB"));
    FDb->SetPassword(FPassword);
    // The first true keeps the login dialog away, the second lets SQLite create its file, which a
    // new temporary folder does not have yet.
    FDb->KDO_OpenConnection(ConnectionString(), QString(), true, true);
    ASSERT_TRUE(FDb->IsOpen());
}

void DatabaseFixture::TearDown()
{
    // GoogleTest calls TearDown after a skipped or failed SetUp, too; FDb is then null or closed.
    if (FDb && FDb->IsOpen()) {
        for (const QString& table : std::as_const(FTables))
            Exec(QStringLiteral("DROP TABLE IF EXISTS ") + table);
    }
    FDb.reset();
    FreeKDOSQLTrace();
    ConnectionFixture::TearDown();
}

QString DatabaseFixture::Table(const QString& base)
{
    // Test runs share the server: each table name carries a run-unique part.
    static const QString run = QUuid::createUuid().toString(QUuid::Id128).left(8).toUpper();
    const QString name = QStringLiteral("KT") + run + u'_' + base;
    // Noted before the test creates the table, so it is dropped even if the test stops halfway.
    FTables.append(name);
    Exec(QStringLiteral("DROP TABLE IF EXISTS ") + name);
    return name;
}

bool DatabaseFixture::Exec(const QString& sql)
{
    QSqlQuery query(FDb->ADOConnection()->Database());
    return query.exec(sql);
}

QString DatabaseFixture::Scalar(const QString& sql)
{
    QSqlQuery query(FDb->ADOConnection()->Database());
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<failed>");
    return query.value(0).toString();
}

QString DatabaseFixture::TraceText() const
{
    return KDOSQLTrace() ? KDOSQLTrace()->Lines().join(u'\n') : QString();
}
