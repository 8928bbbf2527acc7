/*
 * Opens a database through Qt's SQL drivers from a connection string and evens out the differences
 * between SQLite, PostgreSQL and ODBC. Open picks the Qt driver and sets FDriver, on which error
 * mapping, transactions and column types branch later. Failed statements end as numbered entries
 * in FErrors, while Open, BeginTransaction and Commit throw. FDepth counts the open transaction
 * levels and names their savepoints. The statement class works directly on the SQLite handle that
 * the Qt driver owns, so it must be finalized before its connection closes.
 */
#include "db/connection/KDO_ADOConnection.h"

#include "core/messages/EKolvexError.h"
#include "core/util/TextUtils.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_Providers.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlError>
#include <QtSql/QSqlField>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtSql/QSqlResult>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace KDO_ADOConnection_impl {
namespace {

// Messages thrown by Open: the first takes the provider, the second the path of the database file.
constexpr quint16 kMsgProviderMissing = 8193;
constexpr quint16 kMsgFileMissing = 3692;

// An ODBC attribute value in braces, a closing brace doubled.
QString odbcValue(const QString& value)
{
    // A semicolon, a brace or an equals sign would end or split the attribute, so a value with a
    // character outside this set goes into braces, as does one with a blank at either end. For
    // example, a;b} becomes {a;b}}}. An empty value matches and stays empty.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.:/\\\\ -]*$"));
    if (plain.match(value).hasMatch() && !value.startsWith(u' ') && !value.endsWith(u' '))
        return value;
    QString escaped = value;
    escaped.replace(u'}', QStringLiteral("}}"));
    return u'{' + escaped + u'}';
}

// The DSN-less ODBC string of a connection: the driver, the server, the port and the database
// from the parts; without a driver the data source is the name of a configured source.
QString odbcConnectString(const TKDOConnectionParts& parts, const QString& odbcDriver, bool access)
{
    // Access gets the driver and the file alone; server, port and database of the parts play no
    // role.
    if (access)
        return u"DRIVER=" + odbcValue(odbcDriver) + u";DBQ=" + odbcValue(TrimText(parts.DataSource()));
    // The driver is used when the connection string itself has a DRIVER part; otherwise the text
    // names a data source and the server, port and database below are not added, since the
    // configured source holds them.
    if (odbcDriver.isEmpty() || !parts.HasName(QStringLiteral("DRIVER")))
        return u"DSN=" + odbcValue(TrimText(parts.DataSource()));
    QString text = u"DRIVER=" + odbcValue(odbcDriver);
    // SERVER wins over the data source, and below DATABASE wins over the database that
    // ServerDatabase gives; the second of each pair is used when the first is blank.
    QString server = TrimText(parts.Value(QStringLiteral("SERVER")));
    if (server.isEmpty())
        server = TrimText(parts.DataSource());
    if (!server.isEmpty())
        text += u";SERVER=" + odbcValue(server);
    const QString port = TrimText(parts.ServerPort());
    if (!port.isEmpty())
        text += u";PORT=" + QString::number(port.toInt());
    QString database = TrimText(parts.Value(QStringLiteral("DATABASE")));
    if (database.isEmpty())
        database = TrimText(parts.ServerDatabase());
    if (!database.isEmpty())
        text += u";DATABASE=" + odbcValue(database);
    // The PostgreSQL driver must not roll back the whole transaction on a failed statement:
    // the savepoints of the command sets recover from it.
    if (odbcDriver.contains(u"PostgreSQL", Qt::CaseInsensitive) || odbcDriver.contains(u"psqlodbc", Qt::CaseInsensitive))
        text += u";Protocol=7.4-0";
    return text;
}

// An empty state matches none of the lists in use, so MapError can ask for the missing state after
// its list tests.
bool sqlStateIn(const QString& state, std::initializer_list<const char*> states)
{
    for (const char* s : states)
        if (state.compare(QLatin1StringView(s), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Looks for the five-character SQLSTATE in two places: first the native error code, taken as it is
// when it has that shape, then the message texts, where one of the listed codes must stand as a
// word of its own. A native code of "7" with "42P01" in the message gives "42P01". With neither,
// the result is empty and MapError goes by the wording.
QString sqlStateOf(const QSqlError& error)
{
    static const QRegularExpression fiveChars(QStringLiteral("^[0-9A-Z]{5}$"));
    const QString code = error.nativeErrorCode().trimmed();
    if (fiveChars.match(code).hasMatch())
        return code;
    static const QRegularExpression inText(QStringLiteral("\\b(42P01|42S02|42601|42703|42704|42000|42S22|54011)\\b"));
    const QRegularExpressionMatch m = inText.match(error.databaseText() + u' ' + error.driverText());
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace
} // namespace KDO_ADOConnection_impl

using namespace Qt::StringLiterals;

TKDO_ADOConnection::TKDO_ADOConnection()
{
    // Qt keeps its connections in a registry by name, and adding a name that exists replaces the
    // older connection. The running number gives the first object KDO_ADOConnection_1, the next
    // KDO_ADOConnection_2, so two objects can be open side by side.
    static int counter = 0;
    FName = u"KDO_ADOConnection_"_s + QString::number(++counter);
}

// An open transaction is rolled back on the way, since Close ends in Disconnect.
TKDO_ADOConnection::~TKDO_ADOConnection()
{
    Close();
}

// Stores the values for the next Open; a connection that is already open keeps running on the old
// ones. Open takes the password from FPassword alone and not from the connection string.
void TKDO_ADOConnection::SetConnection(const QString& ConnectionString, const QString& UserName, const QString& Password)
{
    FConnectionString = KDO_ConnectionStringWithoutPassword(ConnectionString);
    FUserName = UserName;
    FPassword = Password;
}

// The second argument keeps Qt from opening a closed connection as a side effect of the lookup.
// The result is a handle that shares the connection, and it must be gone before removeDatabase is
// called for this name.
QSqlDatabase TKDO_ADOConnection::Database() const
{
    return QSqlDatabase::database(FName, false);
}

// Does nothing when already open. The driver is chosen from the provider, its options are set on a
// new Qt connection, and the database type is detected last. A failure before that removes the Qt
// entry again, so that a later Open can start afresh.
void TKDO_ADOConnection::Open()
{
    using namespace KDO_ADOConnection_impl;
    if (FConnected)
        return;
    const TKDOConnectionParts parts = KDO_ParseConnectionString(FConnectionString);
    const TKDOProviderDriver driver = KDO_ProviderDriver(parts.Provider(), FConnectionString);
    // Tested before addDatabase, so there is no Qt entry to take back here.
    if (driver.QtDriver.isEmpty())
        throw EKolvexError::CreateResFmt(kMsgProviderMissing, {parts.Provider()});
    FOdbcDriver = driver.OdbcDriver;
    FReadOnly = driver.ReadOnly;
    const QString user = TrimRightText(FUserName);
    {
        // The handle lives in this block so that it is released before the detection below works
        // with the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(driver.QtDriver, FName);
        if (driver.QtDriver == u"QSQLITE") {
            FDriver = TKDOConnectionDriver::SQLite;
            const QString file = TrimText(parts.DataSource());
            // SQLite creates a missing database file when it opens one for writing, so a wrong
            // path would give a new empty database instead of an error. The test is skipped when
            // CreateDatabaseFile asks for just that.
            if (!CreateDatabaseFile && !QFileInfo(file).isFile()) {
                // The handle is emptied first because Qt expects no handle to be in use when a
                // connection is removed; it warns otherwise.
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(FName);
                throw EKolvexError::CreateResFmt(kMsgFileMissing, {file});
            }
            db.setDatabaseName(file);
            if (FReadOnly || ShareDenyWrite)
                db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        } else if (driver.QtDriver == u"QPSQL") {
            FDriver = TKDOConnectionDriver::PostgreSQL;
            db.setHostName(TrimText(parts.DataSource()));
            // A port is passed on when it reads as a number from 1 to 65535. With an empty text,
            // "0" or "70000" the driver keeps its default.
            bool ok = false;
            const int port = TrimText(parts.ServerPort()).toInt(&ok);
            if (ok && port > 0 && port <= 65535)
                db.setPort(port);
            db.setDatabaseName(TrimText(parts.ServerDatabase()));
        } else {
            // A provider that reaches the ODBC branch and does not start with MSDASQL counts as
            // Access.
            const bool access = !parts.Provider().startsWith(u"MSDASQL", Qt::CaseInsensitive);
            if (access) {
                FDriver = TKDOConnectionDriver::OdbcAccess;
                // Overrides what the provider table said: Access databases are treated as
                // read-only here.
                FReadOnly = true;
            } else if (FOdbcDriver.contains(u"PostgreSQL", Qt::CaseInsensitive) ||
                       FOdbcDriver.contains(u"psqlodbc", Qt::CaseInsensitive)) {
                FDriver = TKDOConnectionDriver::OdbcPostgreSQL;
            } else {
                FDriver = TKDOConnectionDriver::Odbc;
            }
            // The Qt ODBC driver accepts a whole connection string in place of a database name.
            db.setDatabaseName(odbcConnectString(parts, FOdbcDriver, access));
        }
        if (!user.isEmpty())
            db.setUserName(user);
        // A password of blanks counts as none. Otherwise trailing blanks are cut and leading ones
        // kept, so "  ab " is sent as "  ab".
        if (!FPassword.trimmed().isEmpty())
            db.setPassword(TrimRightText(FPassword));
        if (!db.open()) {
            // The error text has to be read before the handle is released, because it belongs to
            // the connection that is removed next.
            const QString reason = db.lastError().text().trimmed();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(FName);
            FDriver = TKDOConnectionDriver::None;
            throw EKolvexError::CreateStr(reason);
        }
    }
    // Set before the detection, which is handed this object and must find it open.
    FConnected = true;
    FDepth = 0;
    FGuardDepth = 0;
    FExtendedProperties.DetectDatabaseType(*this);
}

// The detected properties are dropped first, while the connection still exists; after that
// Disconnect ends it. Calling it on a closed connection does nothing.
void TKDO_ADOConnection::Close()
{
    if (!FConnected)
        return;
    FExtendedProperties.ClearAll();
    Disconnect();
}

// Ends the Qt connection and resets the state that belongs to it, so that the next Open starts at
// depth 0. Connection string, user and password stay and serve that Open.
void TKDO_ADOConnection::Disconnect()
{
    // One rollback is enough at a depth of 3 as well: ending the outermost transaction discards
    // the savepoints inside it.
    if (FDepth > 0) {
        QSqlDatabase db = Database();
        db.rollback();
    }
    {
        // The block ends the handle before removeDatabase below, which needs the connection to be
        // out of use.
        QSqlDatabase db = Database();
        db.close();
    }
    QSqlDatabase::removeDatabase(FName);
    FConnected = false;
    FDepth = 0;
    FGuardDepth = 0;
    FDriver = TKDOConnectionDriver::None;
}

// Reduces a driver error to one of four numbers, so that callers can react to a missing table or a
// syntax error in the same way on each database. The description keeps the driver's own wording.
// FErrors is not touched; SetError does that.
TKDOADOError TKDO_ADOConnection::MapError(const QSqlError& Error) const
{
    using namespace KDO_ADOConnection_impl;
    TKDOADOError result;
    result.Description = Error.databaseText().trimmed();
    if (result.Description.isEmpty())
        result.Description = Error.text().trimmed();
    // Stands for whatever none of the tests below recognizes.
    result.Number = KDO_ADOErrOther;
    const QString text = result.Description.toLower();
    if (FDriver == TKDOConnectionDriver::SQLite) {
        // SQLite reports no SQLSTATE and uses one general code for these cases, so the message
        // decides. An unknown column counts as a syntax error, just as 42703 and 42S22 do for the
        // other databases below; "no such column: x" therefore gives KDO_ADOErrSyntax.
        if (text.contains(u"no such table"))
            result.Number = KDO_ADOErrTableMissing;
        else if (text.contains(u"too many columns"))
            result.Number = KDO_ADOErrUnspecified;
        else if (text.contains(u"syntax error") || text.contains(u"no such column") ||
                 text.contains(u"has no column named") || text.contains(u"unrecognized token") ||
                 text.contains(u"incomplete input"))
            result.Number = KDO_ADOErrSyntax;
        return result;
    }
    const QString state = sqlStateOf(Error);
    if (sqlStateIn(state, {"42P01", "42S02"}))
        result.Number = KDO_ADOErrTableMissing;
    else if (sqlStateIn(state, {"42601", "42703", "42704", "42000", "42S22"}))
        result.Number = KDO_ADOErrSyntax;
    else if (sqlStateIn(state, {"54011"}))
        result.Number = KDO_ADOErrUnspecified;
    else if (state.isEmpty()) {
        // Drivers that report no state: their texts.
        if (text.contains(u"relation") && text.contains(u"does not exist"))
            result.Number = KDO_ADOErrTableMissing;
        else if (text.contains(u"syntax error") ||
                 ((text.contains(u"column") || text.contains(u"type")) && text.contains(u"does not exist")))
            result.Number = KDO_ADOErrSyntax;
        else if (text.contains(u"can have at most"))
            result.Number = KDO_ADOErrUnspecified;
    }
    return result;
}

// Replaces the list instead of adding to it, so FErrors holds the latest failure alone.
TKDOADOError TKDO_ADOConnection::SetError(const QSqlError& Error)
{
    const TKDOADOError error = MapError(Error);
    FErrors = {error};
    return error;
}

// Must run before exec, since forward-only mode has to be set before the query is executed. That
// mode spares the driver from caching rows that are read once, and the precision policy asks for
// numbers as text, so that digits beyond the range of a double are not lost.
void TKDO_ADOConnection::InitQuery(QSqlQuery& Query) const
{
    Query.setForwardOnly(true);
    Query.setNumericalPrecisionPolicy(QSql::HighPrecision);
}

// Leaves FErrors as it is on success. The transaction and guard methods use this form so that
// their own statements do not wipe an error the caller has yet to read; Execute clears the list
// first.
bool TKDO_ADOConnection::RawExecute(const QString& SQL)
{
    QSqlQuery query(Database());
    InitQuery(query);
    if (query.exec(SQL))
        return true;
    SetError(query.lastError());
    return false;
}

bool TKDO_ADOConnection::Execute(const QString& SQL)
{
    FErrors.clear();
    return RawExecute(SQL);
}

namespace KDO_ADOConnection_impl {
namespace {

// "?" outside quotes as "$1", "$2" ..., the parameter form of the PostgreSQL protocol.
QString numberedParameters(const QString& sql)
{
    QString text;
    text.reserve(sql.size() + 16);
    // A null character means outside quotes; otherwise it holds the quote that ends the current
    // part. A doubled quote closes the part and opens it again at once, which comes to the same.
    // So a = ? AND b = '?' becomes a = $1 AND b = '?'.
    QChar quote;
    int number = 0;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            text += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            text += c;
        } else if (c == u'?') {
            text += u'$' + QString::number(++number);
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace
} // namespace KDO_ADOConnection_impl

namespace KDO_ADOConnection_impl {
namespace {

// libpq's connection behind the native PostgreSQL driver; none for another driver.
PGconn* nativeConnection(const QSqlDatabase& Database)
{
    const QVariant handle = Database.driver() ? Database.driver()->handle() : QVariant();
    // The driver's handle type is named after libpq's structure.
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    // The variant holds the pointer itself, so its data is a pointer to that pointer. The
    // connection still belongs to the Qt driver and must not be finished by the caller.
    return *static_cast<PGconn* const*>(handle.constData());
}

} // namespace
} // namespace KDO_ADOConnection_impl

// Tells how string literals must be written for this server. A closed connection gives the
// defaults. On PostgreSQL a plain literal treats the backslash as an escape when
// standard_conforming_strings is off. The native driver answers that without a query; over ODBC it
// takes one, which runs when AskSetting is true, and without it the default stands.
TKDOLiteralRules TKDO_ADOConnection::LiteralRules(bool AskSetting)
{
    TKDOLiteralRules rules;
    if (!FConnected)
        return rules;
    if (FExtendedProperties.DatabaseType() == TDatabaseType::MYSQL)
        rules.PlainBackslashEscapes = true;
    if (!IsPostgreSQL())
        return rules;
    rules.EscapeStrings = true;
    if (FDriver == TKDOConnectionDriver::PostgreSQL) {
        if (PGconn* connection = KDO_ADOConnection_impl::nativeConnection(Database())) {
            // libpq keeps this setting up to date from the server's messages, so there is no round
            // trip. Null means the server did not report it, which counts as not "off".
            const char* value = PQparameterStatus(connection, "standard_conforming_strings");
            rules.PlainBackslashEscapes = value && qstrcmp(value, "off") == 0;
        }
    } else if (AskSetting) {
        TKDOQueryResult result;
        if (OpenQuery(QStringLiteral("SHOW standard_conforming_strings"), result) && !result.Rows.isEmpty())
            rules.PlainBackslashEscapes = result.Rows.first().value(0).compare(u"off", Qt::CaseInsensitive) == 0;
    }
    return rules;
}

// Lets PostgreSQL parse the text without running it. The server refuses to prepare a text with
// more than one command, so a second statement shows up here as an error in FErrors. Other drivers
// get true without a test. A failed prepare aborts a running transaction, so a caller that wants
// to go on needs GuardBegin and GuardEnd around the call.
bool TKDO_ADOConnection::CheckSingleStatement(const QString& SQL, bool Positional)
{
    if (FDriver != TKDOConnectionDriver::PostgreSQL)
        return true;
    PGconn* connection = KDO_ADOConnection_impl::nativeConnection(Database());
    if (!connection)
        return true;
    // PostgreSQL does not know "?" as a placeholder; without the renumbering it would report a
    // syntax error for a good statement.
    const QByteArray text = (Positional ? KDO_ADOConnection_impl::numberedParameters(SQL) : SQL).toUtf8();
    // The empty name is the unnamed statement, which the next prepare replaces, so nothing has to
    // be deallocated. With no parameter types given, the server works them out from the text.
    PGresult* result = PQprepare(connection, "", text.constData(), 0, nullptr);
    const bool ok = result && PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!ok) {
        // A null result means that libpq could not build or send the request; the reason is then
        // found at the connection. The texts belong to the result and are copied into Qt strings
        // before PQclear, which accepts null.
        const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        const QString message =
            QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(connection)).trimmed();
        SetError(QSqlError(QString(), message, QSqlError::StatementError,
                           state ? QString::fromLatin1(state) : QString()));
    }
    PQclear(result);
    return ok;
}

// Opens one more level: a real transaction at depth 0, a savepoint inside it after that. The
// second call finds FDepth at 1 and creates KDO_SET1, the third KDO_SET2. Each successful call
// needs its own Commit or Rollback. Access has no levels at all, and the three methods return at
// once for it.
void TKDO_ADOConnection::BeginTransaction(bool Write)
{
    if (IsAccess())
        return;
    bool ok = true;
    QSqlDatabase db = Database();
    if (FDepth == 0) {
        // IMMEDIATE takes SQLite's write lock at the start. A plain BEGIN takes it at the first
        // write, where a transaction that has already read can be refused because another one is
        // writing. Write has no effect on the other databases or on inner levels.
        if (IsSQLite())
            ok = RawExecute(Write ? u"BEGIN IMMEDIATE"_s : u"BEGIN"_s);
        else if (!db.transaction()) {
            SetError(db.lastError());
            ok = false;
        }
    } else {
        ok = RawExecute(u"SAVEPOINT KDO_SET"_s + QString::number(FDepth));
    }
    if (!ok) {
        // The exception carries one line for each error: the number in upper-case hexadecimal, a
        // colon and the description.
        QStringList lines;
        for (const TKDOADOError& e : std::as_const(FErrors))
            lines.append(QString::number(e.Number, 16).toUpper() + u": " + e.Description);
        throw EKolvexError::CreateList(lines);
    }
    // Counted after success alone: when this method throws, no level was opened and the caller
    // must not end one.
    ++FDepth;
}

// Closes the innermost level. Work released from a savepoint becomes permanent when the outermost
// level commits. If this throws, the level has already been counted down, so a Rollback after it
// would hit the next outer level.
void TKDO_ADOConnection::Commit()
{
    if (IsAccess() || FDepth == 0)
        return;
    // Lowered first because a savepoint carries the depth at which it was made: KDO_SET1 was set
    // at depth 1 and is released when the depth falls from 2 to 1.
    --FDepth;
    bool ok = true;
    if (FDepth > 0) {
        ok = RawExecute(u"RELEASE SAVEPOINT KDO_SET"_s + QString::number(FDepth));
    } else if (IsSQLite()) {
        ok = RawExecute(u"COMMIT"_s);
        // SQLite can keep the transaction open after a failed COMMIT, for example when the
        // database is busy. Without the rollback the next BEGIN would fail, although FDepth is 0.
        if (!ok)
            RawExecute(u"ROLLBACK"_s);
    } else {
        QSqlDatabase db = Database();
        if (!db.commit()) {
            // The error is taken over before the rollback, which may replace it in the driver.
            SetError(db.lastError());
            db.rollback();
            ok = false;
        }
    }
    if (!ok) {
        QStringList lines;
        for (const TKDOADOError& e : std::as_const(FErrors))
            lines.append(QString::number(e.Number, 16).toUpper() + u": " + e.Description);
        throw EKolvexError::CreateList(lines);
    }
}

// Undoes the innermost level and does not throw, so it can be called while another error is being
// handled.
void TKDO_ADOConnection::Rollback()
{
    if (IsAccess() || FDepth == 0)
        return;
    // Kept and put back at the end, so that the caller still sees the error that led to the
    // rollback and not one from the rollback itself.
    const QList<TKDOADOError> errors = FErrors;
    --FDepth;
    if (FDepth > 0) {
        const QString name = u"KDO_SET"_s + QString::number(FDepth);
        // Rolling back to a savepoint undoes the work after it but leaves the savepoint in place;
        // the release below removes it, so the name can be used again at this depth.
        RawExecute(u"ROLLBACK TO SAVEPOINT "_s + name);
        RawExecute(u"RELEASE SAVEPOINT "_s + name);
    } else if (IsSQLite()) {
        RawExecute(u"ROLLBACK"_s);
    } else {
        QSqlDatabase db = Database();
        db.rollback();
    }
    FErrors = errors;
}

// Sets a savepoint before a statement that may fail. PostgreSQL refuses further commands in a
// transaction after an error until it is rolled back, at least to a savepoint; the other databases
// and statements outside a transaction need no guard. FErrors is preserved.
void TKDO_ADOConnection::GuardBegin()
{
    if (!IsPostgreSQL() || FDepth == 0)
        return;
    const QList<TKDOADOError> errors = FErrors;
    RawExecute(u"SAVEPOINT KDO_GUARD"_s + QString::number(FGuardDepth));
    ++FGuardDepth;
    FErrors = errors;
}

// Ends the guard that was opened last, so calls must nest: KDO_GUARD0 outside, KDO_GUARD1 inside,
// closed in reverse order. With Failed the work since the savepoint is undone, which makes the
// transaction usable again; otherwise it is kept. Without an open guard nothing happens.
void TKDO_ADOConnection::GuardEnd(bool Failed)
{
    if (!IsPostgreSQL() || FDepth == 0 || FGuardDepth == 0)
        return;
    --FGuardDepth;
    const QList<TKDOADOError> errors = FErrors;
    const QString name = u"KDO_GUARD"_s + QString::number(FGuardDepth);
    if (Failed)
        RawExecute(u"ROLLBACK TO SAVEPOINT "_s + name);
    RawExecute(u"RELEASE SAVEPOINT "_s + name);
    FErrors = errors;
}

// Asks for ordinary tables; views and system tables are separate kinds in Qt and are not part of
// the list.
QStringList TKDO_ADOConnection::TableNames() const
{
    return Database().tables(QSql::Tables);
}

QString TKDO_ADOConnection::DriverName() const
{
    return Database().driverName();
}

// Reads the complete result into memory as texts, so it suits small results. An SQL NULL becomes
// an empty text and cannot be told from one afterwards. On failure it returns false with an empty
// result, and FErrors stays as it was.
bool TKDO_ADOConnection::OpenQuery(const QString& SQL, TKDOQueryResult& Result)
{
    Result = TKDOQueryResult();
    QSqlQuery query(Database());
    InitQuery(query);
    if (!query.exec(SQL))
        return false;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        Result.Columns.append(record.fieldName(i));
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < record.count(); ++i)
            row.append(query.value(i).toString());
        Result.Rows.append(row);
    }
    return true;
}

bool TKDO_ADOConnection::ConnectionProperty(const QString& Name, QString& Value)
{
    Q_UNUSED(Name);
    Value.clear();
    return false;
}

// ---------------------------------------------------------------------------------------------

bool KDO_IsStringType(quint8 T)
{
    // The five groups tested from here on do not overlap. The type mappings below also give 5 for
    // booleans and 35 for uuid and guid columns, which belong to none of the groups.
    return T == 1 || T == 16 || T == 18 || T == 23 || T == 24 || T == 38 || T == 39;
}

bool KDO_IsIntegerType(quint8 T)
{
    return T == 2 || T == 3 || T == 4 || T == 14 || T == 25 || T == 42 || T == 43;
}

bool KDO_IsFloatType(quint8 T)
{
    return T == 6 || T == 7 || T == 8 || T == 37;
}

bool KDO_IsDateType(quint8 T)
{
    return T == 9 || T == 10 || T == 11;
}

bool KDO_IsBlobType(quint8 T)
{
    return T == 12 || T == 13 || T == 15 || T == 17 || T == 21;
}

// Derives a column type from the declaration in CREATE TABLE, which SQLite stores as free text.
// VARCHAR(40) gives type 1 with size 40, VARCHAR without a size gives 16. An empty or unknown
// declaration leaves the type at its default, which the callers test as 0 to choose their own
// fallback.
TKDOColumnType KDO_SQLiteDeclaredType(const QString& DeclaredType)
{
    static const QRegularExpression sizePattern(QStringLiteral("\\(\\s*(\\d+)"));
    const QString t = DeclaredType.trimmed().toUpper();
    TKDOColumnType result;
    if (t.isEmpty())
        return result;
    const QRegularExpressionMatch size = sizePattern.match(t);
    // The order of the tests matters: DATETIME also begins with DATE and TIMESTAMP with TIME, and
    // SMALLINT and BIGINT contain INT, so the longer or narrower names have to come first.
    if (t.startsWith(u"DATETIME") || t.startsWith(u"TIMESTAMP"))
        result.BDEType = 11;
    else if (t.startsWith(u"DATE"))
        result.BDEType = 9;
    else if (t.startsWith(u"TIME"))
        result.BDEType = 10;
    else if (t.startsWith(u"SMALLINT") || t.startsWith(u"TINYINT"))
        result.BDEType = 2;
    else if (t.startsWith(u"BIGINT"))
        result.BDEType = 25;
    else if (t.contains(u"INT"))
        result.BDEType = 3;
    else if (t.startsWith(u"BOOL"))
        result.BDEType = 5;
    else if (t.contains(u"CHAR") && size.hasMatch()) {
        result.BDEType = 1;
        result.Size = size.captured(1).toInt();
    } else if (t.contains(u"CHAR") || t.contains(u"TEXT") || t.contains(u"CLOB") || t.contains(u"MEMO"))
        result.BDEType = 16;
    else if (t.contains(u"BLOB") || t.contains(u"IMAGE") || t.contains(u"BINARY") || t.contains(u"BYTEA"))
        result.BDEType = 15;
    else if (t.startsWith(u"REAL") || t.startsWith(u"FLOA") || t.startsWith(u"DOUB"))
        result.BDEType = 6;
    else if (t.startsWith(u"NUMERIC") || t.startsWith(u"DECIMAL") || t.startsWith(u"MONEY") ||
             t.startsWith(u"CURRENCY"))
        result.BDEType = 37;
    return result;
}

namespace KDO_ADOConnection_impl {
namespace {

// PostgreSQL type oids.
TKDOColumnType postgresType(const QSqlField& field)
{
    TKDOColumnType result;
    switch (field.typeID()) {
    case 16: result.BDEType = 5; break;                                   // bool
    case 17: result.BDEType = 15; break;                                  // bytea
    case 18: case 1042: case 1043:                                        // char, bpchar, varchar
        result.BDEType = 1;
        // A varchar without a limit has no usable length; it becomes the unsized text type 16
        // instead of type 1 with size 0.
        result.Size = field.length() > 0 ? field.length() : 0;
        if (result.Size == 0)
            result.BDEType = 16;
        break;
    case 19: result.BDEType = 1; result.Size = 63; break;                 // name
    case 25: result.BDEType = 16; break;                                  // text
    case 20: result.BDEType = 25; break;                                  // int8
    case 21: result.BDEType = 2; break;                                   // int2
    case 23: case 26: result.BDEType = 3; break;                          // int4, oid
    case 700: case 701: result.BDEType = 6; break;                        // float4, float8
    case 790: case 1700: result.BDEType = 37; break;                      // money, numeric
    case 1082: result.BDEType = 9; break;                                 // date
    case 1083: case 1266: result.BDEType = 10; break;                     // time
    case 1114: case 1184: result.BDEType = 11; break;                     // timestamp
    case 2950: result.BDEType = 35; break;                                // uuid
    // Types not listed, such as arrays or json, are read as text of unknown length.
    default: result.BDEType = 1; result.Size = 0; break;
    }
    return result;
}

// ODBC SQL types.
TKDOColumnType odbcType(const QSqlField& field)
{
    TKDOColumnType result;
    const int len = field.length() > 0 ? field.length() : 0;
    switch (field.typeID()) {
    case 1: case 12: case -8: case -9:                                    // char, varchar, wchar, wvarchar
        result.BDEType = 1;
        result.Size = len;
        // A missing length or one above 8000 makes the column unsized text: varchar with 255 stays
        // type 1, one with 10000 becomes 16.
        if (len <= 0 || len > 8000)
            result.BDEType = 16;
        break;
    case -1: case -10: result.BDEType = 16; break;                        // long varchar
    case -7: result.BDEType = 5; break;                                   // bit
    case -6: case 5: result.BDEType = 2; break;                           // tinyint, smallint
    case 4: result.BDEType = 3; break;                                    // integer
    case -5: result.BDEType = 25; break;                                  // bigint
    case 6: case 7: case 8: result.BDEType = 6; break;                    // float, real, double
    case 2: case 3: result.BDEType = 37; break;                           // numeric, decimal
    case 9: case 91: result.BDEType = 9; break;                           // date
    case 10: case 92: result.BDEType = 10; break;                         // time
    case 11: case 93: result.BDEType = 11; break;                         // timestamp
    case -2: case -3: case -4: result.BDEType = 15; break;                // binary types
    case -11: result.BDEType = 35; break;                                 // guid
    default: result.BDEType = 1; break;
    }
    return result;
}

// Falls back on the value type that Qt reports. It serves SQLite columns without a usable
// declaration and a connection whose driver is None.
TKDOColumnType metaTypeOf(const QSqlField& field)
{
    TKDOColumnType result;
    switch (field.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: result.BDEType = 3; break;
    case QMetaType::LongLong: case QMetaType::ULongLong: result.BDEType = 25; break;
    case QMetaType::Double: result.BDEType = 6; break;
    case QMetaType::Bool: result.BDEType = 5; break;
    case QMetaType::QDate: result.BDEType = 9; break;
    case QMetaType::QTime: result.BDEType = 10; break;
    case QMetaType::QDateTime: result.BDEType = 11; break;
    case QMetaType::QByteArray: result.BDEType = 15; break;
    default: result.BDEType = 1; result.Size = field.length() > 0 ? field.length() : 0; break;
    }
    return result;
}

} // namespace
} // namespace KDO_ADOConnection_impl

// Picks the source of the type by driver, because the type ids of PostgreSQL and ODBC are
// different number sets: 12 is a varchar in ODBC and means nothing of the kind in PostgreSQL.
TKDOColumnType KDO_ResultColumnType(const TKDO_ADOConnection& Connection, const QSqlQuery& Query, int Column)
{
    using namespace KDO_ADOConnection_impl;
    const QSqlField field = Query.record().field(Column);
    switch (Connection.Driver()) {
    case TKDOConnectionDriver::SQLite: {
        // The Qt result exposes its prepared statement as a variant; the type name is checked
        // before the pointer is read from it, since a cast from another type would not be noticed.
        const QVariant handle = Query.result() ? Query.result()->handle() : QVariant();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0) {
            sqlite3_stmt* stmt = *static_cast<sqlite3_stmt* const*>(handle.constData());
            if (stmt) {
                // Null for an expression such as count(*), which has no column behind it; the Qt
                // type below then decides.
                const char* declared = sqlite3_column_decltype(stmt, Column);
                if (declared) {
                    const TKDOColumnType t = KDO_SQLiteDeclaredType(QString::fromUtf8(declared));
                    if (t.BDEType != 0)
                        return t;
                }
            }
        }
        return metaTypeOf(field);
    }
    case TKDOConnectionDriver::PostgreSQL:
        return postgresType(field);
    case TKDOConnectionDriver::OdbcPostgreSQL:
    case TKDOConnectionDriver::OdbcAccess:
    case TKDOConnectionDriver::Odbc:
        return odbcType(field);
    case TKDOConnectionDriver::None:
        break;
    }
    return metaTypeOf(field);
}

// Brings a number text with a decimal comma or point, with or without an exponent, into one plain
// form: "1,50" gives "1.5", "1.2e3" gives "1200", "-0,0" gives "0". A text that is no number gives
// an empty result, and so does one with a thousands separator, because "1.234,5" has two points
// after the replacement.
QString KDO_NeutralNumberText(const QString& Text)
{
    QString t = Text.trimmed();
    t.replace(u',', u'.');
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?(?:[eE]([+-]?\\d+))?$"));
    const QRegularExpressionMatch m = number.match(t);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return QString();
    const QString sign = m.captured(1) == u"-" ? u"-"_s : QString();
    QString intPart = m.captured(2);
    QString fracPart = m.captured(3);
    const int exponent = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    QString digits = intPart + fracPart;
    // The digits are kept as one row, and the exponent just moves the position of the point. For
    // 12.5e-3 the row is 125 and the point 2 - 3 = -1; one zero in front makes 0125 with the point
    // at 0, which reads 0.0125. For 12.5e3 the point is 5, so two zeros are added: 12500.
    qsizetype point = intPart.size() + exponent;
    if (point < 0) {
        digits = QString(-point, u'0') + digits;
        point = 0;
    } else if (point > digits.size()) {
        digits += QString(point - digits.size(), u'0');
    }
    intPart = digits.left(point);
    fracPart = digits.mid(point);
    while (intPart.size() > 1 && intPart.startsWith(u'0'))
        intPart.remove(0, 1);
    if (intPart.isEmpty())
        intPart = u"0"_s;
    while (fracPart.endsWith(u'0'))
        fracPart.chop(1);
    const QString result = fracPart.isEmpty() ? intPart : intPart + u'.' + fracPart;
    // Zero gets no minus sign, so equal values have equal texts.
    return (result == u"0" ? QString() : sign) + result;
}

QString KDO_FloatText(double Value)
{
    std::string text;
    KDO_FloatTextAscii(Value, text);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Writes into the caller's string, so a loop over many values can reuse one buffer. Text is left
// empty when the value is not finite. For 1500 the shortest form is 1.5e+03: the digits 15 with
// the point at 1 + 3 = 4 become 1500.
void KDO_FloatTextAscii(double Value, std::string& Text)
{
    // The digits as QString::number(Value, 'g', 15) gives them, then the neutral form of
    // KDO_NeutralNumberText worked out on the bytes: "[-]digits[.digits][e[+-]digits]". The
    // shortest text that reads back as the value is those digits when it has at most 15 of them
    // (a text of 15 digits survives the way to a double and back); only longer ones need the
    // slow rounding to 15 digits. Subnormal values hold fewer digits, so they always take it.
    Text.clear();
    // Not-a-number fails this comparison and takes the slow way; infinity passes it, and its
    // letters are turned away by the parser below.
    const bool normal = Value == 0 || std::fabs(Value) >= std::numeric_limits<double>::min();
    // The longest shortest form of a double, such as -1.7976931348623157e+308, has 24 characters,
    // so 40 are enough.
    char shortest[40];
    const std::to_chars_result written =
        std::to_chars(shortest, shortest + sizeof(shortest), Value, std::chars_format::scientific);
    // Counts the digits before the exponent. 0.1 + 0.2 is written as 3.0000000000000004e-01 with
    // 17 digits, so it is rounded to 15 and comes out as 0.3.
    int significant = 0;
    for (const char* c = shortest; written.ec == std::errc() && c < written.ptr && *c != 'e'; ++c)
        significant += *c >= '0' && *c <= '9';
    // Declared outside the block below because s points into it for the rest of the function.
    QByteArray g;
    const char* s = shortest;
    qsizetype n = written.ptr - shortest;
    if (!normal || written.ec != std::errc() || significant > 15) {
        g = QByteArray::number(Value, 'g', 15);
        s = g.constData();
        n = g.size();
    }
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const qsizetype intStart = i;
    while (i < n && isDigit(s[i]))
        ++i;
    const qsizetype intEnd = i;
    qsizetype fracStart = i;
    qsizetype fracEnd = i;
    if (i < n && s[i] == '.') {
        fracStart = ++i;
        while (i < n && isDigit(s[i]))
            ++i;
        fracEnd = i;
    }
    long exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (s[i] == '-' || s[i] == '+'))
            negativeExponent = s[i++] == '-';
        if (i >= n || !isDigit(s[i]))
            return;
        while (i < n && isDigit(s[i]) && exponent < 100000)
            exponent = exponent * 10 + (s[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    // Infinity and not-a-number are no number.
    if (i != n || (intStart == intEnd && fracStart == fracEnd))
        return;
    std::string digits(s + intStart, size_t(intEnd - intStart));
    digits.append(s + fracStart, size_t(fracEnd - fracStart));
    // The same shift of the point as in KDO_NeutralNumberText: 5e-02 gives the point 1 - 2 = -1,
    // one zero in front and the text 0.05.
    qsizetype point = (intEnd - intStart) + exponent;
    if (point < 0) {
        digits.insert(0, size_t(-point), '0');
        point = 0;
    } else if (point > qsizetype(digits.size())) {
        digits.append(size_t(point - qsizetype(digits.size())), '0');
    }
    // Skips leading zeros but keeps one digit before the point. With the point at 0 the loop does
    // not run, and the single zero is written further down.
    size_t intFrom = 0;
    while (qsizetype(intFrom) + 1 < point && digits[intFrom] == '0')
        ++intFrom;
    size_t fracTo = digits.size();
    while (fracTo > size_t(point) && digits[fracTo - 1] == '0')
        --fracTo;
    const bool zeroInt = point == 0 || (qsizetype(intFrom) + 1 == point && digits[intFrom] == '0');
    const bool noFraction = fracTo == size_t(point);
    // Negative zero is written as "0", in line with the text version.
    if (negative && !(zeroInt && noFraction))
        Text += '-';
    if (point == 0)
        Text += '0';
    else
        Text.append(digits, intFrom, size_t(point) - intFrom);
    if (!noFraction) {
        Text += '.';
        Text.append(digits, size_t(point), fracTo - size_t(point));
    }
}

// ---------------------------------------------------------------------------------------------

TKDOSQLiteStatement::TKDOSQLiteStatement(TKDO_ADOConnection& Connection)
    : FConnection(Connection)
{
    // Borrows the sqlite3 handle of the open Qt connection. With another driver the type name does
    // not match and FDB is not set, which makes Prepare and Open refuse.
    const QVariant handle = Connection.Database().driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        FDB = *static_cast<sqlite3* const*>(handle.constData());
}

TKDOSQLiteStatement::~TKDOSQLiteStatement()
{
    Finalize();
}

// SQLite does not close a connection while it still has prepared statements, so this must run
// before the connection goes. It may be called repeatedly.
void TKDOSQLiteStatement::Finalize()
{
    if (FStmt)
        sqlite3_finalize(static_cast<sqlite3_stmt*>(FStmt));
    FStmt = nullptr;
    FHasRow = false;
}

// SQLite keeps one message per connection and overwrites it with later calls, so this must follow
// the failed call directly, before another call on the same handle.
void TKDOSQLiteStatement::SetError()
{
    sqlite3* db = static_cast<sqlite3*>(FDB);
    const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : u"no SQLite connection"_s;
    FConnection.SetError(QSqlError(QString(), text, QSqlError::StatementError,
                                   QString::number(db ? sqlite3_extended_errcode(db) : 0)));
}

// Compiles a statement that is then run once for each row: bind a value to every placeholder, call
// Execute, and bind again for the next row.
bool TKDOSQLiteStatement::Prepare(const QString& SQL)
{
    if (FStmt) {
        sqlite3_finalize(static_cast<sqlite3_stmt*>(FStmt));
        FStmt = nullptr;
    }
    if (!FDB) {
        SetError();
        return false;
    }
    // Must outlive the second compilation below, because tail points into these bytes.
    const QByteArray text = SQL.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(static_cast<sqlite3*>(FDB), text.constData(), static_cast<int>(text.size()), &stmt, &tail) !=
        SQLITE_OK) {
        // Reads the message before the clean-up call below can change it.
        SetError();
        sqlite3_finalize(stmt);
        return false;
    }
    // Only the first statement of a text would run: a text with a further statement is
    // refused (blanks and comments after the first one are no statement).
    if (tail && tail < text.constData() + text.size()) {
        // Compiling the remainder tells whether it holds a statement: blanks and comments compile
        // to null without an error. "DELETE FROM a; -- done" passes, "DELETE FROM a; DELETE FROM
        // b" is refused. The remainder is not run.
        sqlite3_stmt* next = nullptr;
        const int rc = sqlite3_prepare_v2(static_cast<sqlite3*>(FDB), tail,
                                          static_cast<int>(text.constData() + text.size() - tail), &next, nullptr);
        sqlite3_finalize(next);
        if (rc != SQLITE_OK || next) {
            sqlite3_finalize(stmt);
            FConnection.SetError(QSqlError(QString(), KDO_MultipleStatementsText(), QSqlError::StatementError,
                                           QString::number(SQLITE_MISUSE)));
            return false;
        }
    }
    FStmt = stmt;
    // A text without any statement leaves stmt null, for which SQLite counts 0 parameters.
    const auto placeholders = static_cast<size_t>(sqlite3_bind_parameter_count(stmt));
    FBuffers.assign(placeholders, std::string());
    FBound.assign(placeholders, false);
    FBindFailed = false;
    return true;
}

// Notes the outcome of one bind call. Index counts from 0 here, while SQLite counts from 1, hence
// the + 1 in the calls below. A failure is remembered and reported by Execute, so the bind methods
// need no result.
void TKDOSQLiteStatement::Bound(int Index, int Result)
{
    if (Result != SQLITE_OK || Index < 0 || static_cast<size_t>(Index) >= FBound.size())
        FBindFailed = true;
    else
        FBound[static_cast<size_t>(Index)] = true;
}

bool TKDOSQLiteStatement::Execute()
{
    auto* stmt = static_cast<sqlite3_stmt*>(FStmt);
    if (!stmt)
        return true;  // an empty text
    // SQLite keeps old values after a reset, so a placeholder that was missed would silently be
    // filled with the value of the previous row. That is why each one must be bound afresh for
    // every run.
    const bool matched = !FBindFailed && std::find(FBound.begin(), FBound.end(), false) == FBound.end();
    // The marks are cleared before the outcome is known, so the next row starts clean after a
    // failure too.
    FBindFailed = false;
    std::fill(FBound.begin(), FBound.end(), false);
    if (!matched) {
        sqlite3_clear_bindings(stmt);
        FConnection.SetError(QSqlError(QString(), KDO_PlaceholderMismatchText(), QSqlError::StatementError,
                                       QString::number(SQLITE_RANGE)));
        return false;
    }
    int rc = SQLITE_ROW;
    // Rows the statement may return, for example from a RETURNING clause, are passed over; the
    // statement has run completely when SQLite reports the end.
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(stmt);
    const bool ok = rc == SQLITE_DONE;
    if (!ok)
        SetError();
    sqlite3_reset(stmt);  // every parameter is bound again for the next row
    return ok;
}

void TKDOSQLiteStatement::BindNull(int Index)
{
    Bound(Index, sqlite3_bind_null(static_cast<sqlite3_stmt*>(FStmt), Index + 1));
}

// Binds an empty text as an empty string and not as NULL, because the buffer's address is not
// null; NULL needs BindNull.
void TKDOSQLiteStatement::BindText(int Index, const QString& Value)
{
    // ASCII texts are copied into a buffer per parameter that lives until the next row.
    const qsizetype size = Value.size();
    const char16_t* data = reinterpret_cast<const char16_t*>(Value.utf16());
    // An index out of range skips the buffers and goes to the UTF-16 call below, where SQLite
    // rejects it and Bound records the failure.
    bool ascii = Index >= 0 && static_cast<size_t>(Index) < FBuffers.size();
    for (qsizetype i = 0; ascii && i < size; ++i)
        ascii = data[i] < 0x80;
    if (ascii) {
        std::string& buffer = FBuffers[static_cast<size_t>(Index)];
        buffer.resize(static_cast<size_t>(size));
        for (qsizetype i = 0; i < size; ++i)
            buffer[static_cast<size_t>(i)] = static_cast<char>(data[i]);
        // SQLITE_STATIC means that SQLite reads the buffer itself and makes no copy. The buffer
        // must therefore stay unchanged until Execute has run; changing the list of buffers while
        // the statement is in use would leave SQLite with dangling addresses.
        Bound(Index, sqlite3_bind_text(static_cast<sqlite3_stmt*>(FStmt), Index + 1, buffer.data(),
                                       static_cast<int>(size), SQLITE_STATIC));
        return;
    }
    // SQLITE_TRANSIENT makes SQLite copy the text, since the caller's string may be gone before
    // Execute. The length is in bytes, two for each UTF-16 unit.
    Bound(Index, sqlite3_bind_text16(static_cast<sqlite3_stmt*>(FStmt), Index + 1, data,
                                     static_cast<int>(size * sizeof(char16_t)), SQLITE_TRANSIENT));
}

void TKDOSQLiteStatement::BindInteger(int Index, qint64 Value)
{
    Bound(Index, sqlite3_bind_int64(static_cast<sqlite3_stmt*>(FStmt), Index + 1, Value));
}

void TKDOSQLiteStatement::BindDouble(int Index, double Value)
{
    Bound(Index, sqlite3_bind_double(static_cast<sqlite3_stmt*>(FStmt), Index + 1, Value));
}

// Numbers and dates go in as text too. When such a text is stored in a column with numeric
// affinity, SQLite converts it if it reads as a number.
void TKDOSQLiteStatement::BindVariant(int Index, const QVariant& Value)
{
    if (Value.isNull())
        BindNull(Index);
    else if (Value.metaType().id() == QMetaType::QByteArray) {
        const QByteArray bytes = Value.toByteArray();
        Bound(Index, sqlite3_bind_blob(static_cast<sqlite3_stmt*>(FStmt), Index + 1, bytes.constData(),
                                       static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
    } else
        BindText(Index, Value.toString());
}

// Compiles a query and steps to its first row, so FHasRow tells whether there is a row to read
// before Next is called. Failures return false without an entry in FErrors, which leaves the
// caller free to run the text another way.
bool TKDOSQLiteStatement::Open(const QString& SQL)
{
    Finalize();
    FFailed = false;
    if (!FDB)
        return false;
    const QByteArray text = SQL.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(static_cast<sqlite3*>(FDB), text.constData(), static_cast<int>(text.size()), &stmt, &tail) !=
            SQLITE_OK ||
        !stmt) {
        sqlite3_finalize(stmt);
        return false;
    }
    // More than one statement is refused by the Qt driver; leave that text to it.
    for (const char* end = text.constData() + text.size(); tail && tail < end; ++tail) {
        // Stricter than Prepare: even a comment after the first statement leads to a refusal,
        // since just white space is skipped.
        if (!QChar::isSpace(static_cast<uchar>(*tail))) {
            sqlite3_finalize(stmt);
            return false;
        }
    }
    FStmt = stmt;
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Finalize();
        return false;
    }
    FHasRow = rc == SQLITE_ROW;
    return true;
}

// Takes a statement back to its beginning for another run. It has to come before new values are
// bound, because SQLite refuses to bind to a statement that has been stepped and not reset. The
// old values stay until they are replaced.
bool TKDOSQLiteStatement::Rewind()
{
    FHasRow = false;
    FFailed = false;
    return !FStmt || sqlite3_reset(static_cast<sqlite3_stmt*>(FStmt)) == SQLITE_OK;
}

// Steps to the first row of a statement that Prepare has compiled, after its values are bound.
// Unlike Open it records the error, and it keeps the statement for another Rewind and Start.
bool TKDOSQLiteStatement::Start()
{
    FFailed = false;
    FHasRow = false;
    if (!FStmt)
        return true;  // an empty text
    const int rc = sqlite3_step(static_cast<sqlite3_stmt*>(FStmt));
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        FFailed = true;
        SetError();
        return false;
    }
    FHasRow = rc == SQLITE_ROW;
    return true;
}

// Moves to the next row and gives false at the end or on an error; FFailed tells the two apart.
// Callers stop at the first false, because SQLite starts a finished statement from the beginning
// when it is stepped again.
bool TKDOSQLiteStatement::Next()
{
    if (!FStmt || FFailed)
        return false;
    const int rc = sqlite3_step(static_cast<sqlite3_stmt*>(FStmt));
    FHasRow = rc == SQLITE_ROW;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        FFailed = true;
        SetError();
    }
    return FHasRow;
}

int TKDOSQLiteStatement::ColumnCount() const
{
    return FStmt ? sqlite3_column_count(static_cast<sqlite3_stmt*>(FStmt)) : 0;
}

QString TKDOSQLiteStatement::ColumnName(int Column) const
{
    QString name = QString::fromUtf8(sqlite3_column_name(static_cast<sqlite3_stmt*>(FStmt), Column));
    // SQLite names a column without an alias after the text of its expression, so "a"||1 would
    // keep its quotation marks; here it becomes a||1.
    name.remove(u'"');
    return name;
}

// The declared type wins even when the stored values are of another kind, since SQLite does not
// enforce it. For an expression the type depends on the current row, so ask while the statement
// stands on the first one.
TKDOColumnType TKDOSQLiteStatement::ColumnType(int Column) const
{
    auto* stmt = static_cast<sqlite3_stmt*>(FStmt);
    TKDOColumnType result;
    const char* declared = sqlite3_column_decltype(stmt, Column);
    if (declared && *declared) {
        result = KDO_SQLiteDeclaredType(QString::fromUtf8(declared));
        if (result.BDEType == 0)
            result.BDEType = 1;  // any other declared type reads as text
        return result;
    }
    // No declared type (an expression): the Qt driver takes the first row's storage class.
    switch (FHasRow ? sqlite3_column_type(stmt, Column) : -1) {
    case SQLITE_INTEGER: result.BDEType = 3; break;
    case SQLITE_FLOAT: result.BDEType = 6; break;
    case SQLITE_BLOB: result.BDEType = 15; break;
    default: result.BDEType = 1; break;
    }
    return result;
}

// The storage class of the value in the current row, not of the column. Ask before the value is
// read in another form, because SQLite leaves the type undefined once it has converted the value.
int TKDOSQLiteStatement::ValueType(int Column) const
{
    return sqlite3_column_type(static_cast<sqlite3_stmt*>(FStmt), Column);
}

// SQLite converts other storage classes and gives 0 for NULL, so ValueType must be asked first
// where the difference counts. DoubleValue behaves in the same way.
qint64 TKDOSQLiteStatement::IntegerValue(int Column) const
{
    return sqlite3_column_int64(static_cast<sqlite3_stmt*>(FStmt), Column);
}

double TKDOSQLiteStatement::DoubleValue(int Column) const
{
    return sqlite3_column_double(static_cast<sqlite3_stmt*>(FStmt), Column);
}

namespace KDO_ADOConnection_impl {
namespace {

// ASCII is checked eight bytes at a time.
bool isAsciiText(const unsigned char* text, int size)
{
    // Collects the bits of the whole text by OR; a byte above 127 leaves its top bit set, which
    // the mask finds at the end. Eleven bytes take one step of eight and three single ones. Size 0
    // gives true without reading the pointer, which is null for an SQL NULL.
    quint64 high = 0;
    int i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        // The text may start at any address, so the bytes are copied instead of being read through
        // a quint64 pointer.
        memcpy(&word, text + i, 8);
        high |= word;
    }
    for (; i < size; ++i)
        high |= text[i];
    return (high & 0x8080808080808080ull) == 0;
}

} // namespace
} // namespace KDO_ADOConnection_impl

QString KDO_MultipleStatementsText()
{
    return u"The SQL text holds more than one statement; only one statement can be run at a time."_s;
}

QString KDO_PlaceholderMismatchText()
{
    return u"The values do not match the placeholders of the statement; it is not run."_s;
}

// Gives a text of its own that stays valid when the statement moves on. NULL reads as an empty
// text, numbers in SQLite's text form.
QString TKDOSQLiteStatement::TextValue(int Column) const
{
    auto* stmt = static_cast<sqlite3_stmt*>(FStmt);
    const auto* text = sqlite3_column_text(stmt, Column);
    // Asked after sqlite3_column_text, so that the size belongs to the UTF-8 form just made; the
    // other order could measure a different form of the value.
    const int size = sqlite3_column_bytes(stmt, Column);
    if (KDO_ADOConnection_impl::isAsciiText(text, size))
        return QString::fromLatin1(reinterpret_cast<const char*>(text), size);
    // Other texts through SQLite's own UTF-16 conversion, as the Qt driver reads them.
    const void* wide = sqlite3_column_text16(stmt, Column);
    return QString(static_cast<const QChar*>(wide), sqlite3_column_bytes16(stmt, Column) / qsizetype(sizeof(QChar)));
}

// Gives a view into SQLite's memory without a copy. It ends with the next step, reset or finalize,
// or when the same column is converted to another form. When the text is not ASCII, Text is left
// as it was.
bool TKDOSQLiteStatement::AsciiText(int Column, QLatin1StringView& Text) const
{
    auto* stmt = static_cast<sqlite3_stmt*>(FStmt);
    const auto* text = sqlite3_column_text(stmt, Column);
    const int size = sqlite3_column_bytes(stmt, Column);
    if (!KDO_ADOConnection_impl::isAsciiText(text, size))
        return false;
    Text = QLatin1StringView(reinterpret_cast<const char*>(text), size);
    return true;
}

// Avoids a new string for each value: ASCII is widened into Scratch, other texts are viewed in
// SQLite's memory. The view is therefore good until Scratch is used again or the statement moves
// on, whichever comes first, and Scratch may be unused.
QStringView TKDOSQLiteStatement::TextView(int Column, std::u16string& Scratch) const
{
    QLatin1StringView ascii;
    if (AsciiText(Column, ascii)) {
        Scratch.resize(static_cast<size_t>(ascii.size()));
        const char* from = ascii.data();
        for (qsizetype k = 0; k < ascii.size(); ++k)
            Scratch[static_cast<size_t>(k)] = static_cast<char16_t>(static_cast<unsigned char>(from[k]));
        return QStringView(Scratch.data(), ascii.size());
    }
    // Other texts through SQLite's own UTF-16 conversion, as the Qt driver reads them.
    auto* stmt = static_cast<sqlite3_stmt*>(FStmt);
    const void* wide = sqlite3_column_text16(stmt, Column);
    return QStringView(static_cast<const char16_t*>(wide),
                       sqlite3_column_bytes16(stmt, Column) / qsizetype(sizeof(char16_t)));
}

// Copies the bytes, so the result outlives the row. The data is fetched before the size, the order
// SQLite asks for; NULL and an empty blob both give an empty array.
QByteArray TKDOSQLiteStatement::BlobValue(int Column) const
{
    auto* stmt = static_cast<sqlite3_stmt*>(FStmt);
    const void* data = sqlite3_column_blob(stmt, Column);
    return QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(stmt, Column));
}

// The storage class is taken before the value is read, because reading may convert it.
QVariant TKDOSQLiteStatement::Value(int Column) const
{
    switch (ValueType(Column)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(IntegerValue(Column)));
    case SQLITE_FLOAT: return QVariant(DoubleValue(Column));
    case SQLITE_BLOB: return QVariant(BlobValue(Column));
    // A null variant that still has the text type: isNull is true for it, so BindVariant writes it
    // back as NULL and not as an empty text.
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    default: return QVariant(TextValue(Column));
    }
}
