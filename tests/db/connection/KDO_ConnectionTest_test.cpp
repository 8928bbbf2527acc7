/*
 * Runs KDO_TestConnection against connection strings that should open and ones that should fail,
 * and compares both the returned flag and the error text. The cases go from a real SQLite file
 * through a missing file and a provider without a driver to a refused server and unusable data
 * source names. Tests that depend on a Qt driver skip when it is not installed. Two tests also
 * look at Qt's global connection list, which has to be empty afterwards.
 */
#include "db/connection/KDO_ConnectionTest.h"

#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_Providers.h"
#include "tests/db/connection/KDO_Connection_fixture.h"

#include <QtCore/QFile>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

namespace KDO_ConnectionTest_test {
namespace {

class ConnectionTestTest : public ConnectionFixture {
protected:
    // A small SQLite database file.
    QString CreateSQLiteFile(const QString& name)
    {
        const QString path = TempPath(name);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("create"));
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(QStringLiteral("CREATE TABLE T (ID INTEGER)")));
        }
        // Qt warns when a connection is removed while a QSqlDatabase or QSqlQuery still uses it,
        // so the inner block ends both first. Without the removal, the test below would find this
        // name in connectionNames().
        QSqlDatabase::removeDatabase(QStringLiteral("create"));
        return path;
    }
};

TEST_F(ConnectionTestTest, AnSQLiteFileOpensAndAMissingOneIsNeverCreated)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        GTEST_SKIP() << "Qt's SQLite driver is not installed";
    const QString file = CreateSQLiteFile(QStringLiteral("p.sqlite"));
    QString error;
    EXPECT_TRUE(KDO_TestConnection(KDO_ConnectionStringForFile(file, QString()), QString(), error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());

    const QString missing = TempPath(QStringLiteral("missing.sqlite"));
    EXPECT_FALSE(KDO_TestConnection(KDO_ConnectionStringForFile(missing, QString()), QString(), error));
    EXPECT_EQ(error, u"The file " + missing + u" does not exist.");
    // SQLite creates a missing file when it opens it, so the file's absence shows that no open was
    // tried.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

TEST_F(ConnectionTestTest, AProviderWithoutDriverIsNamed)
{
    QString error;
    EXPECT_FALSE(KDO_TestConnection(QStringLiteral("Provider=Microsoft.SQLSERVER.CE.OLEDB.3.5;Data Source=a.sdf"),
                                    QString(), error));
    EXPECT_EQ(error, u"The OLE DB provider Microsoft.SQLSERVER.CE.OLEDB.3.5 is not installed. Please install the "
                     u"required database driver.");
}

TEST_F(ConnectionTestTest, ARefusedServerConnectionGivesTheDriversReason)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        GTEST_SKIP() << "Qt's PostgreSQL driver is not installed";
    QString error;
    // Port 1 on the loopback interface accepts no connection.
    EXPECT_FALSE(KDO_TestConnection(QStringLiteral("Provider=PGNP.1;Data Source=127.0.0.1;Port=1;Initial Catalog=x;User ID=u"),
                                    QStringLiteral("pw"), error));
    EXPECT_FALSE(error.isEmpty());
    // The reason is text for the user and must not repeat the password handed over beside the
    // string.
    EXPECT_FALSE(error.contains(u"pw"));
}

// An ODBC catalog that knows one driver, so that the data source names are looked at.
class TOneOdbcDriver : public IKDODriverCatalog {
public:
    QStringList QtDrivers() const override { return {QStringLiteral("QODBC")}; }
    QStringList OdbcDrivers() const override { return {QStringLiteral("FreeTDS")}; }
};

TEST_F(ConnectionTestTest, ADataSourceNameThatWouldAddAttributesIsRefused)
{
    TOneOdbcDriver catalog;
    InstallKDODriverCatalog(&catalog);
    // In an ODBC string a semicolon starts another attribute, an equals sign gives a value to one,
    // and braces quote. The .dsn ending, in either case, names a file instead of a data source,
    // and the last entry is empty.
    const char* names[] = {"Geo;DRIVER={FreeTDS};SERVER=elsewhere", "DRIVER=x", "Geo{x}", "c:\\geo.dsn", "Geo.DSN", ""};
    for (const char* name : names) {
        TKDOConnectionParts parts;
        parts.SetValue(QStringLiteral("Provider"), QStringLiteral("MSDASQL.1"));
        parts.SetValue(QStringLiteral("Data Source"), QString::fromLatin1(name));
        QString error;
        EXPECT_FALSE(KDO_TestConnection(KDO_BuildConnectionString(parts), QString(), error)) << name;
        // The message holds the name exactly as set, so building and reading the string must carry
        // semicolons and braces through unchanged.
        EXPECT_EQ(error, u"Unknown data source: " + QString::fromLatin1(name)) << name;
    }
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

} // namespace
} // namespace KDO_ConnectionTest_test
