#pragma once

#include "db/connection/KDO_Database.h"
#include "tests/db/connection/KDO_Connection_fixture.h"

#include <QtCore/QString>

#include <memory>

// The backends of the command-set tests.
enum class KDOTestBackend { SQLite, PostgreSQL, PostgreSQLOdbc };

// An open database of one backend: SQLite in the temporary folder, or the PostgreSQL server of
// the test command (KOLVEX_TEST_PG_HOST, _PORT, _DATABASE, _USER, _PASSWORD) natively or
// through ODBC. Without the server the server tests skip, and fail when CI is set. The SQL
// trace is on; every table a test creates through Table() is dropped afterwards.
class DatabaseFixture : public ConnectionFixture, public ::testing::WithParamInterface<KDOTestBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    // The connection string of the backend (no password; that goes to the definition).
    QString ConnectionString() const;
    // A table name of this test and backend, dropped at the end.
    QString Table(const QString& base);
    // Runs SQL directly on the connection; false when it fails.
    bool Exec(const QString& sql);
    // The first value of a query, as text.
    QString Scalar(const QString& sql);
    QString TraceText() const;

    std::unique_ptr<TKDODatabase> FDb;
    QStringList FTables;
    QString FPassword;
};

std::string KDOTestBackendName(const ::testing::TestParamInfo<KDOTestBackend>& info);
// The server settings; false when they are missing.
bool KDOTestServer(QString& host, QString& port, QString& database, QString& user, QString& password);
