#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The provider test of this platform. The providers of the stored connection strings are
// served by Qt SQL drivers:
//   SQLite provider ("OLESQLite.SQLiteSource")        QSQLITE
//   PostgreSQL providers ("PGNP", "PostgreSQL")       QPSQL
//   ODBC ("MSDASQL")                                  QODBC with the ODBC driver the connection
//                                                     string names ("DRIVER={...}"), or any
//   SQL Server ("SQLOLEDB", "SQLNCLI", "MSOLEDBSQL")  QODBC with a FreeTDS or SQL Server driver
//   Oracle ("OraOLEDB.Oracle", "MSDAORA")             QODBC with an Oracle driver
//   MySQL ("MySQLProv")                               QODBC with a MySQL or MariaDB driver
//   Jet and ACE with an Access file                   QODBC with the MDB Tools driver, read only
// Jet and ACE with Excel or dBASE properties, SQL Server Compact and every other provider have
// no stand-in. Provider names are compared without regard to case, by their beginning.

// The drivers that are there: Qt's SQL drivers and the drivers unixODBC lists.
class IKDODriverCatalog {
public:
    virtual ~IKDODriverCatalog() = default;
    virtual QStringList QtDrivers() const = 0;
    virtual QStringList OdbcDrivers() const = 0;
};

// The system's catalog: QSqlDatabase::drivers() and the driver sections of unixODBC's
// odbcinst.ini files ($ODBCSYSINI or /etc, and the user's ~/.odbcinst.ini).
class TKDOSystemDriverCatalog : public IKDODriverCatalog {
public:
    QStringList QtDrivers() const override;
    QStringList OdbcDrivers() const override;
};

// Installs a catalog (not owned; null restores the system's) and returns the previous one
// (null for the system's).
IKDODriverCatalog* InstallKDODriverCatalog(IKDODriverCatalog* catalog);
IKDODriverCatalog& KDODriverCatalog();

// What serves a provider.
struct TKDOProviderDriver {
    QString QtDriver;    // "QSQLITE", "QPSQL", "QODBC"; empty when the provider has no stand-in
    QString OdbcDriver;  // for QODBC: the ODBC driver found in the catalog
    bool ReadOnly = false;
};

// The driver for a provider; ConnectionString (optional) gives the extended properties and the
// ODBC driver name. QtDriver stays empty when the provider has no stand-in or a needed driver is
// missing from the catalog.
TKDOProviderDriver KDO_ProviderDriver(const QString& ProviderName, const QString& ConnectionString = QString());
// Whether a provider is usable here: KDO_ProviderDriver found a driver.
bool KDO_ProviderInstalled(const QString& ProviderName, const QString& ConnectionString = QString());
