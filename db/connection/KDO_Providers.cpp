/*
 * Maps a provider name and an optional connection string to a Qt SQL driver and, for QODBC, to an
 * ODBC driver too. KDO_ProviderDriver runs through a chain of prefix tests, and the candidate it
 * settles on goes through qtDriver or odbc, which check it against the current catalog. The answer
 * therefore reflects which drivers are listed; no connection is opened. The catalog pointer set by
 * InstallKDODriverCatalog is the only changeable state. An empty QtDriver is the one sign of
 * failure, and KDO_ProviderInstalled tests just that.
 */
#include "db/connection/KDO_Providers.h"

#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/util/TextUtils.h"
#include "db/connection/KDO_ConnectionString.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlDatabase>

#include <functional>

namespace KDO_Providers_impl {
namespace {

// Not owned: whoever installs a catalog keeps it alive until another one, or null, is installed.
// The pointer is read again for each lookup, so a change takes effect with the next one.
IKDODriverCatalog* installed = nullptr;

// Testing the beginning only lets names with a version suffix match: "Microsoft.Jet.OLEDB.4.0" is
// accepted by the prefix "Microsoft.Jet.OLEDB".
bool startsWithAny(const QString& provider, std::initializer_list<const char*> prefixes)
{
    for (const char* prefix : prefixes) {
        if (provider.startsWith(QLatin1StringView(prefix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The first ODBC driver of the catalog that the test accepts; empty when none.
QString findOdbcDriver(const std::function<bool(const QString&)>& accept)
{
    // Catalog order decides between several acceptable drivers, since the first hit is returned.
    for (const QString& driver : KDODriverCatalog().OdbcDrivers()) {
        if (accept(driver))
            return driver;
    }
    return QString();
}

std::function<bool(const QString&)> containsAny(std::initializer_list<const char*> parts)
{
    // The texts are copied and captured by value because the returned function outlives the
    // initializer list.
    QStringList texts;
    for (const char* part : parts)
        texts.append(QLatin1StringView(part));
    return [texts](const QString& driver) {
        for (const QString& text : texts) {
            if (driver.contains(text, Qt::CaseInsensitive))
                return true;
        }
        return false;
    };
}

// The ODBC driver a connection string names: "DRIVER" of the string or of its extended
// properties, without braces.
QString namedOdbcDriver(const TKDOConnectionParts& parts)
{
    QString driver = parts.Value(QStringLiteral("DRIVER"));
    // The extended properties are themselves read as a connection string; they count only when the
    // outer string has no DRIVER value.
    if (driver.isEmpty())
        driver = KDO_ConnectionStringValue(parts.Value(QStringLiteral("EXTENDED PROPERTIES")), QStringLiteral("DRIVER"));
    driver = TrimText(driver);
    // "{ FreeTDS }" becomes "FreeTDS": the braces go first, then the second trim removes the
    // blanks that stood inside them. "{}" ends up empty and so counts as no named driver.
    if (driver.startsWith(u'{') && driver.endsWith(u'}'))
        driver = driver.mid(1, driver.size() - 2);
    return TrimText(driver);
}

TKDOProviderDriver odbc(const QString& odbcDriver, bool readOnly = false)
{
    TKDOProviderDriver result;
    // Both halves are needed, the ODBC driver and Qt's QODBC plugin. If either is missing the
    // result stays entirely empty, so OdbcDriver is never set without QtDriver.
    if (odbcDriver.isEmpty() || !KDODriverCatalog().QtDrivers().contains(QStringLiteral("QODBC")))
        return result;
    result.QtDriver = QStringLiteral("QODBC");
    result.OdbcDriver = odbcDriver;
    result.ReadOnly = readOnly;
    return result;
}

TKDOProviderDriver qtDriver(const QString& name)
{
    TKDOProviderDriver result;
    if (KDODriverCatalog().QtDrivers().contains(name))
        result.QtDriver = name;
    return result;
}

QStringList odbcSections(const QString& fileName)
{
    QStringList names;
    if (!QFileInfo::exists(fileName))
        return names;
    TExtMemIniFile ini(fileName);
    TStringList sections;
    ini.ReadSections(sections);
    for (qsizetype i = 0; i < sections.Count(); ++i) {
        // The "ODBC" section of odbcinst.ini holds general settings of unixODBC and is not a
        // driver.
        if (sections[i].compare(QLatin1StringView("ODBC"), Qt::CaseInsensitive) != 0)
            names.append(sections[i]);
    }
    return names;
}

} // namespace
} // namespace KDO_Providers_impl

QStringList TKDOSystemDriverCatalog::QtDrivers() const
{
    return QSqlDatabase::drivers();
}

QStringList TKDOSystemDriverCatalog::OdbcDrivers() const
{
    using KDO_Providers_impl::odbcSections;
    const QString systemFolder = qEnvironmentVariable("ODBCSYSINI", QStringLiteral("/etc"));
    QStringList drivers = odbcSections(QDir(systemFolder).filePath(QStringLiteral("odbcinst.ini")));
    // The user's drivers follow the system's. A name in both files, compared without regard to
    // case, is kept once in the system's spelling and position.
    for (const QString& driver : odbcSections(QDir::home().filePath(QStringLiteral(".odbcinst.ini")))) {
        if (!drivers.contains(driver, Qt::CaseInsensitive))
            drivers.append(driver);
    }
    return drivers;
}

IKDODriverCatalog* InstallKDODriverCatalog(IKDODriverCatalog* catalog)
{
    // Passing the returned pointer back in later restores the earlier state, also when it is null.
    IKDODriverCatalog* previous = KDO_Providers_impl::installed;
    KDO_Providers_impl::installed = catalog;
    return previous;
}

IKDODriverCatalog& KDODriverCatalog()
{
    static TKDOSystemDriverCatalog system;
    return KDO_Providers_impl::installed ? *KDO_Providers_impl::installed : system;
}

TKDOProviderDriver KDO_ProviderDriver(const QString& ProviderName, const QString& ConnectionString)
{
    using namespace KDO_Providers_impl;
    const QString provider = TrimText(ProviderName);
    const TKDOConnectionParts parts = KDO_ParseConnectionString(ConnectionString);
    if (provider.isEmpty())
        return {};
    if (startsWithAny(provider, {"OLESQLite.SQLiteSource"}))
        return qtDriver(QStringLiteral("QSQLITE"));
    if (startsWithAny(provider, {"PGNP", "PostgreSQL"}))
        return qtDriver(QStringLiteral("QPSQL"));
    if (startsWithAny(provider, {"MSDASQL"})) {
        const QString named = namedOdbcDriver(parts);
        // Without a name any driver will do, so the first one in the catalog is taken.
        if (named.isEmpty())
            return odbc(findOdbcDriver([](const QString&) { return true; }));
        // A named driver must match as a whole name and there is no fallback: "SQL Server" does
        // not select "ODBC Driver 17 for SQL Server". The result carries the catalog's spelling.
        return odbc(findOdbcDriver([&](const QString& driver) { return driver.compare(named, Qt::CaseInsensitive) == 0; }));
    }
    // The order of the texts gives no preference. With a catalog of "ODBC Driver 17 for SQL
    // Server" and then "FreeTDS", the former is chosen.
    if (startsWithAny(provider, {"SQLOLEDB", "SQLNCLI", "MSOLEDBSQL"}))
        return odbc(findOdbcDriver(containsAny({"FreeTDS", "SQL Server"})));
    if (startsWithAny(provider, {"OraOLEDB.Oracle", "MSDAORA"}))
        return odbc(findOdbcDriver(containsAny({"Oracle"})));
    if (startsWithAny(provider, {"MySQLProv"}))
        return odbc(findOdbcDriver(containsAny({"MySQL", "MariaDB"})));
    if (startsWithAny(provider, {"Microsoft.Jet.OLEDB", "Microsoft.ACE.OLEDB"})) {
        const QString properties = parts.Value(QStringLiteral("EXTENDED PROPERTIES"));
        // These providers also open Excel and dBASE files, which only the extended properties
        // reveal. They must be sorted out before the MDB Tools lookup, which would otherwise
        // report a driver for them.
        if (properties.contains(u"Excel", Qt::CaseInsensitive) || properties.contains(u"dBASE", Qt::CaseInsensitive))
            return {};
        return odbc(findOdbcDriver(containsAny({"MDBTools", "MDB Tools"})), true);
    }
    return {};
}

bool KDO_ProviderInstalled(const QString& ProviderName, const QString& ConnectionString)
{
    return !KDO_ProviderDriver(ProviderName, ConnectionString).QtDriver.isEmpty();
}
