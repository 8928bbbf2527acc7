/*
 * Checks whether a connection string can be opened by making a short-lived Qt SQL connection from
 * it. The string is parsed once, its provider selects the driver, and open hands the parts to that
 * driver in the form it expects: a file, a host with port and database, an ODBC driver text or a
 * data source name. The outcome and the error text are taken before the connection is removed, so
 * nothing stays registered afterwards.
 */
#include "db/connection/KDO_ConnectionTest.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/TextUtils.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_Providers.h"

#include <QtCore/QFileInfo>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>

namespace KDO_ConnectionTest_impl {
namespace {

constexpr quint16 kMsgProviderMissing = 8193;
constexpr quint16 kMsgFileMissing = 3692;
constexpr quint16 kMsgUnknownDataSource = 3730;

// A data source name that the ODBC driver manager accepts. Names hold none of "[]{}(),;?*=!@\";
// the driver of Qt pastes the name behind "DSN=", and takes a name with "DRIVER=", "SERVER=" or
// ".dsn" as a connection text or a file of its own, so such names are refused.
bool validDataSourceName(const QString& name)
{
    // The "=" in the set below already stops "DRIVER=" and "SERVER=", which leaves only ".dsn" to
    // be tested here.
    if (name.isEmpty() || name.contains(u".dsn", Qt::CaseInsensitive))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 32 || QStringView(u"[]{}(),;?*=!@\\").contains(c))
            return false;
    }
    return true;
}

// An ODBC attribute value in braces, a closing brace doubled.
QString odbcValue(const QString& value)
{
    QString escaped = value;
    // For example a}b becomes {a}}b}. The braces keep a ";" in a file name from ending the
    // attribute.
    escaped.replace(u'}', QStringLiteral("}}"));
    return u'{' + escaped + u'}';
}

bool open(QSqlDatabase& db, const TKDOConnectionParts& parts, const TKDOProviderDriver& driver,
          const QString& password, QString& errorText)
{
    const QString user = TrimRightText(parts.UserID());
    if (driver.QtDriver == u"QSQLITE") {
        const QString file = TrimText(parts.DataSource());
        // Empty names, folders and SQLite's ":memory:" fail here with a clear message instead of
        // reaching the driver.
        if (!QFileInfo(file).isFile()) {
            errorText = GetResMessageFmt(kMsgFileMissing, {file});
            return false;
        }
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    } else if (driver.QtDriver == u"QPSQL") {
        db.setHostName(TrimText(parts.DataSource()));
        bool ok = false;
        const int port = TrimText(parts.ServerPort()).toInt(&ok);
        // A port that is empty, not a number or out of range, such as 0 or 70000, is left unset,
        // and the driver uses its default.
        if (ok && port > 0 && port <= 65535)
            db.setPort(port);
        db.setDatabaseName(TrimText(parts.ServerDatabase()));
    } else if (!parts.Provider().startsWith(u"MSDASQL", Qt::CaseInsensitive)) {
        // Access through the read-only ODBC driver.
        db.setDatabaseName(u"DRIVER=" + odbcValue(driver.OdbcDriver) + u";DBQ=" +
                           odbcValue(TrimText(parts.DataSource())));
    } else {
        const QString dataSource = TrimText(parts.DataSource());
        if (!validDataSourceName(dataSource)) {
            errorText = GetResMessage(kMsgUnknownDataSource) + u": " + dataSource;
            return false;
        }
        db.setDatabaseName(dataSource);
    }
    if (!user.isEmpty())
        db.setUserName(user);
    // The password comes from the argument alone; one held in the parts is not read.
    if (!password.isEmpty())
        db.setPassword(password);
    if (db.open())
        return true;
    errorText = db.lastError().text();
    return false;
}

} // namespace
} // namespace KDO_ConnectionTest_impl

bool KDO_TestConnection(const QString& ConnectionString, const QString& Password, QString& ErrorText)
{
    using namespace KDO_ConnectionTest_impl;
    ErrorText.clear();
    const TKDOConnectionParts parts = KDO_ParseConnectionString(ConnectionString);
    const TKDOProviderDriver driver = KDO_ProviderDriver(parts.Provider(), ConnectionString);
    // An empty driver name means that nothing serves this provider.
    if (driver.QtDriver.isEmpty()) {
        ErrorText = GetResMessageFmt(kMsgProviderMissing, {parts.Provider()});
        return false;
    }
    // The counter gives each test its own name, since addDatabase replaces an existing connection
    // of the same name.
    static int counter = 0;
    const QString name = u"KDO_TestConnection_" + QString::number(++counter);
    bool result = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver.QtDriver, name);
        result = open(db, parts, driver, Password, ErrorText);
        db.close();
    }
    // Qt requires that no QSqlDatabase object of this connection is left when it is removed; the
    // inner block above ends the life of db first.
    QSqlDatabase::removeDatabase(name);
    return result;
}
