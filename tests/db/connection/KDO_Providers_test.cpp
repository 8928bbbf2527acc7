/*
 * Checks which Qt driver and which ODBC driver serve a given OLE DB provider name, and that a
 * provider counts as installed exactly when a Qt driver was found for it. The choice depends on
 * the provider, on the connection string and on the drivers the installed catalog lists. Most of
 * that is tested with a fake catalog whose two lists the tests set freely. The last test reads the
 * real system catalog instead, from an odbcinst.ini it writes itself.
 */
#include "db/connection/KDO_Providers.h"

#include "tests/db/connection/KDO_Connection_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace KDO_Providers_test {
namespace {

class TFakeCatalog : public IKDODriverCatalog {
public:
    // Returns the list as it is at the time of the call, so a test may change the drivers between
    // two checks without installing the catalog again.
    QStringList QtDrivers() const override { return Qt; }
    QStringList OdbcDrivers() const override { return Odbc; }
    QStringList Qt;
    QStringList Odbc;
};

class ProvidersTest : public ConnectionFixture {
protected:
    void SetUp() override
    {
        // The override replaces the set-up of the base fixture, and googletest calls only the
        // override, so the base version has to be called by hand.
        ConnectionFixture::SetUp();
        // Passes the address of the member. The tests fill Catalog after this call, and the
        // lookups see the new lists.
        InstallKDODriverCatalog(&Catalog);
    }
    TFakeCatalog Catalog;
};

TEST_F(ProvidersTest, EachProviderIsServedByItsQtDriverWhenTheDriverIsThere)
{
    // All the drivers the rows can ask for are present, so an empty result below is due to the
    // provider or the connection string and not to a missing driver.
    Catalog.Qt = {QStringLiteral("QSQLITE"), QStringLiteral("QPSQL"), QStringLiteral("QODBC")};
    Catalog.Odbc = {QStringLiteral("PostgreSQL Unicode"), QStringLiteral("FreeTDS"), QStringLiteral("MDBTools"),
                    QStringLiteral("Oracle 19 ODBC driver"), QStringLiteral("MariaDB Unicode")};
    struct Row {
        const char* provider;
        const char* connection;
        const char* qtDriver;
        const char* odbcDriver;
        bool readOnly;
    };
    // Provider names match without regard to case, version suffix or outer blanks. For MSDASQL a
    // DRIVER entry decides, also when nested in Extended Properties: {freetds} gives "FreeTDS" as
    // the catalog spells it, and an unlisted driver gives nothing, with no fallback to another.
    // Jet and ACE are read-only through MDBTools, while MSDASQL naming the same driver is not.
    // Excel or dBase in Extended Properties leaves Jet and ACE without a driver.
    const Row rows[] = {
        {"OLESQLite.SQLiteSource.1", "", "QSQLITE", "", false},
        {"olesqlite.sqlitesource.3", "", "QSQLITE", "", false},
        {"PGNP.1", "", "QPSQL", "", false},
        {"PostgreSQL OLE DB Provider", "", "QPSQL", "", false},
        {" PostgreSQL.1 ", "", "QPSQL", "", false},
        {"MSDASQL.1", "", "QODBC", "PostgreSQL Unicode", false},
        {"MSDASQL", "Provider=MSDASQL;DRIVER={freetds}", "QODBC", "FreeTDS", false},
        {"MSDASQL.1", "Provider=MSDASQL.1;Extended Properties=\"DRIVER={MDBTools};DBQ=a.mdb\"", "QODBC", "MDBTools", false},
        {"MSDASQL.1", "Provider=MSDASQL.1;DRIVER={Unknown driver}", "", "", false},
        {"SQLOLEDB.1", "", "QODBC", "FreeTDS", false},
        {"SQLNCLI11", "", "QODBC", "FreeTDS", false},
        {"OraOLEDB.Oracle.1", "", "QODBC", "Oracle 19 ODBC driver", false},
        {"MSDAORA.1", "", "QODBC", "Oracle 19 ODBC driver", false},
        {"MySQLProv", "", "QODBC", "MariaDB Unicode", false},
        {"Microsoft.Jet.OLEDB.4.0", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.mdb", "QODBC", "MDBTools", true},
        {"Microsoft.ACE.OLEDB.12.0", "", "QODBC", "MDBTools", true},
        {"Microsoft.Jet.OLEDB.4.0", "Provider=Microsoft.Jet.OLEDB.4.0;Extended Properties=\"Excel 8.0;HDR=NO\"", "", "", false},
        {"Microsoft.ACE.OLEDB.12.0", "Provider=Microsoft.ACE.OLEDB.12.0;Extended Properties=\"Excel 12.0\"", "", "", false},
        {"Microsoft.Jet.OLEDB.4.0", "Provider=Microsoft.Jet.OLEDB.4.0;Extended Properties=dbase 5.0", "", "", false},
        {"Microsoft.SQLSERVER.CE.OLEDB.3.5", "", "", "", false},
        {"SomethingElse.1", "", "", "", false},
        {"", "", "", "", false},
    };
    for (const Row& row : rows) {
        const QString provider = QString::fromLatin1(row.provider);
        const QString connection = QString::fromLatin1(row.connection);
        const TKDOProviderDriver driver = KDO_ProviderDriver(provider, connection);
        EXPECT_EQ(driver.QtDriver, QString::fromLatin1(row.qtDriver)) << row.provider << " " << row.connection;
        EXPECT_EQ(driver.OdbcDriver, QString::fromLatin1(row.odbcDriver)) << row.provider << " " << row.connection;
        EXPECT_EQ(driver.ReadOnly, row.readOnly) << row.provider;
        // Ties the two functions together: KDO_ProviderInstalled must agree with
        // KDO_ProviderDriver for each row, so neither may change alone.
        EXPECT_EQ(KDO_ProviderInstalled(provider, connection), !driver.QtDriver.isEmpty()) << row.provider;
    }
}

TEST_F(ProvidersTest, AMissingDriverMakesTheProviderUnusable)
{
    // QPSQL is left out here, and the single ODBC driver serves PostgreSQL only. Each provider
    // below lacks one specific part or has all it needs.
    Catalog.Qt = {QStringLiteral("QSQLITE"), QStringLiteral("QODBC")};
    Catalog.Odbc = {QStringLiteral("PostgreSQL Unicode")};
    EXPECT_TRUE(KDO_ProviderInstalled(QStringLiteral("OLESQLite.SQLiteSource.1")));
    EXPECT_FALSE(KDO_ProviderInstalled(QStringLiteral("PGNP.1")));                 // no QPSQL
    EXPECT_FALSE(KDO_ProviderInstalled(QStringLiteral("SQLOLEDB.1")));             // no FreeTDS
    EXPECT_FALSE(KDO_ProviderInstalled(QStringLiteral("Microsoft.Jet.OLEDB.4.0"))); // no MDB Tools
    // Needs both parts: QODBC as the Qt driver and at least one ODBC driver behind it. The next
    // steps take away one part at a time.
    EXPECT_TRUE(KDO_ProviderInstalled(QStringLiteral("MSDASQL.1")));
    Catalog.Qt = {QStringLiteral("QSQLITE")};
    EXPECT_FALSE(KDO_ProviderInstalled(QStringLiteral("MSDASQL.1")));              // no QODBC
    // QODBC comes back while the ODBC list is emptied, so this failure is due to the missing ODBC
    // driver alone.
    Catalog.Odbc.clear();
    Catalog.Qt = {QStringLiteral("QODBC")};
    EXPECT_FALSE(KDO_ProviderInstalled(QStringLiteral("MSDASQL.1")));              // no ODBC driver at all
}

TEST_F(ProvidersTest, TheSystemCatalogReadsTheDriverSectionsOfUnixOdbc)
{
    InstallKDODriverCatalog(nullptr);
    // The [ODBC] section holds settings and describes no driver. It is there to check that it is
    // left out of the list.
    WriteFile(QStringLiteral("odbcinst.ini"),
              QStringLiteral("[ODBC]\nTrace=No\n\n[PostgreSQL Unicode]\nDriver=psqlodbcw.so\n[MDBTools]\nDriver=libmdbodbc.so\n"));
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing. The isNull test below relies on this to restore the right state.
    const QByteArray previous = qgetenv("ODBCSYSINI");
    // unixODBC takes a directory in this variable, not a file, so the path of the temporary folder
    // is passed and the file in it must be called odbcinst.ini.
    qputenv("ODBCSYSINI", FTemp->path().toLocal8Bit());
    // Read into a list while the variable is set. The environment belongs to the whole process, so
    // it is restored before the checks and later tests do not see the temporary folder.
    const QStringList drivers = TKDOSystemDriverCatalog().OdbcDrivers();
    if (previous.isNull())
        qunsetenv("ODBCSYSINI");
    else
        qputenv("ODBCSYSINI", previous);
    EXPECT_TRUE(drivers.contains(QStringLiteral("PostgreSQL Unicode")));
    EXPECT_TRUE(drivers.contains(QStringLiteral("MDBTools")));
    // Compares whole names in any letter case, so "ODBC" as part of a longer driver name would not
    // count.
    EXPECT_FALSE(drivers.contains(QStringLiteral("ODBC"), Qt::CaseInsensitive));
    // Asks the Qt installation that runs the test, so the SQLite driver plugin has to be available
    // there.
    EXPECT_TRUE(TKDOSystemDriverCatalog().QtDrivers().contains(QStringLiteral("QSQLITE")));
}

} // namespace
} // namespace KDO_Providers_test
