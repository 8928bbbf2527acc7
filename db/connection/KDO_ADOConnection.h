#pragma once

#include "db/connection/KDO_ExtendedProperties.h"
#include "db/connection/KDO_SQLNames.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>

#include <string>
#include <vector>

class QSqlError;
class QSqlQuery;

// The driver behind a connection.
enum class TKDOConnectionDriver : quint8 {
    None,
    SQLite,          // QSQLITE with the database file
    PostgreSQL,      // QPSQL with host, port, database and user
    OdbcPostgreSQL,  // QODBC with the PostgreSQL ODBC driver
    OdbcAccess,      // QODBC with the MDB Tools driver: read only, no transactions
    Odbc,            // QODBC with any other ODBC driver
};

// One error of the driver in the numbering the database layer tests: 80040E37 a missing
// table, 80040E14 a syntax error or an unknown column or type, 80004005 too many columns,
// 80040E00 every other error. The description is the driver's text.
struct TKDOADOError {
    quint32 Number = 0;
    QString Description;
};

inline constexpr quint32 KDO_ADOErrTableMissing = 0x80040E37u;
inline constexpr quint32 KDO_ADOErrSyntax = 0x80040E14u;
inline constexpr quint32 KDO_ADOErrUnspecified = 0x80004005u;
inline constexpr quint32 KDO_ADOErrOther = 0x80040E00u;

// The connection of an open database: one named Qt SQL connection. Right after connecting it
// detects the kind of database behind it (TKDOExtendedProperties); before disconnecting it
// clears what it found. The password goes to the driver only, never into a kept text.
//
// Transactions: BeginTransaction starts one, or a savepoint inside the open one; Commit and
// Rollback end the innermost level. Statements whose failure the caller handles run inside
// a savepoint on PostgreSQL (RunGuarded), where a failed statement aborts the transaction.
class TKDO_ADOConnection : public IKDOQueryRunner {
public:
    TKDO_ADOConnection();
    ~TKDO_ADOConnection() override;
    TKDO_ADOConnection(const TKDO_ADOConnection&) = delete;
    TKDO_ADOConnection& operator=(const TKDO_ADOConnection&) = delete;

    // Settings before connecting.
    bool ShareDenyWrite = false;       // the mode of workbook connections
    bool CursorLocationServer = false; // kept for the callers; the drivers read forward only
    bool LoginPrompt = false;          // the connection never asks itself
    bool CreateDatabaseFile = false;   // SQLite: create a missing file instead of refusing it
    bool NativeReads = true;           // SQLite: queries step the native statement, not the Qt driver

    // The connection string (without password) and the login values.
    void SetConnection(const QString& ConnectionString, const QString& UserName, const QString& Password);
    QString ConnectionString() const { return FConnectionString; }

    // Connects; raises the program's error with the driver's reason when that fails (and is
    // then not connected). Nothing when connected.
    void Open();
    void Close();
    bool Connected() const { return FConnected; }

    TKDOConnectionDriver Driver() const { return FDriver; }
    bool IsSQLite() const { return FDriver == TKDOConnectionDriver::SQLite; }
    bool IsPostgreSQL() const
    {
        return FDriver == TKDOConnectionDriver::PostgreSQL || FDriver == TKDOConnectionDriver::OdbcPostgreSQL;
    }
    bool IsAccess() const { return FDriver == TKDOConnectionDriver::OdbcAccess; }
    // The database refuses writes (read-only SQLite file, Access file).
    bool ReadOnly() const { return FReadOnly; }

    QSqlDatabase Database() const;
    TKDOExtendedProperties& ExtendedProperties() { return FExtendedProperties; }

    // The errors of the last failed statement, in the driver's order; empty after a success.
    const QList<TKDOADOError>& Errors() const { return FErrors; }
    void ClearErrors() { FErrors.clear(); }
    // Records the driver error as the connection's errors and returns the mapped error.
    TKDOADOError SetError(const QSqlError& Error);
    TKDOADOError MapError(const QSqlError& Error) const;

    // Runs one statement without result; false (errors recorded) when it fails.
    bool Execute(const QString& SQL);
    // Lets the server parse the text as one prepared statement, where the driver gives the
    // means: natively on PostgreSQL (an unnamed statement of the protocol, which never holds a
    // second one; nothing runs). False with the server's error recorded when it refuses; true
    // on other drivers (SQLite refuses a second statement itself, ODBC drivers give no such
    // answer). With Positional the text's "?" outside literals are its parameters.
    bool CheckSingleStatement(const QString& SQL, bool Positional);
    // Prepares a query on the connection (forward only, exact numbers as text).
    void InitQuery(QSqlQuery& Query) const;
    // How the backend reads text literals (KDO_SQLTextLiteral). Whether PostgreSQL's plain
    // literals take backslash escapes is the session's standard_conforming_strings now: the
    // native driver knows it, through ODBC it is asked only with AskSetting (else taken as on,
    // the server's default). Not connected: the standard rules.
    TKDOLiteralRules LiteralRules(bool AskSetting);

    // Transactions, nested through savepoints. Write: SQLite takes the write lock at once.
    // Raises the program's error when the driver refuses.
    void BeginTransaction(bool Write);
    void Commit();
    void Rollback();  // never raises
    int TransactionDepth() const { return FDepth; }

    // PostgreSQL: a savepoint around a statement whose failure is handled; elsewhere nothing.
    void GuardBegin();
    void GuardEnd(bool Failed);

    // The table names without system tables.
    QStringList TableNames() const;

    // IKDOQueryRunner
    QString DriverName() const override;
    QString OdbcDriverName() const override { return FOdbcDriver; }
    bool OpenQuery(const QString& SQL, TKDOQueryResult& Result) override;
    bool ConnectionProperty(const QString& Name, QString& Value) override;

private:
    void Disconnect();
    bool RawExecute(const QString& SQL);

    QString FName;
    QString FConnectionString;
    QString FUserName;
    QString FPassword;
    QString FOdbcDriver;
    TKDOConnectionDriver FDriver = TKDOConnectionDriver::None;
    bool FConnected = false;
    bool FReadOnly = false;
    int FDepth = 0;
    int FGuardDepth = 0;
    int FSavepointCounter = 0;
    QList<TKDOADOError> FErrors;
    TKDOExtendedProperties FExtendedProperties;
};

// Result column types in the data-set numbering of the column lists (1 string, 2 small
// integer, 3 integer, 6 float, 9 date, 11 date-time, 15 blob, 16 memo, 25 large integer, 37
// exact decimal ...), with the column size (text length, else 0), from the driver's own type
// information.
struct TKDOColumnType {
    quint8 BDEType = 0;
    qint32 Size = 0;
};
// Where bound values go: a Qt query or a native SQLite statement.
class IKDOValueBinder {
public:
    virtual ~IKDOValueBinder() = default;
    virtual void BindNull(int Index) = 0;
    virtual void BindText(int Index, const QString& Value) = 0;
    virtual void BindInteger(int Index, qint64 Value) = 0;
    virtual void BindDouble(int Index, double Value) = 0;
    virtual void BindVariant(int Index, const QVariant& Value) = 0;
};

// A prepared statement on the native handle of an SQLite connection: the fast path of execute
// commands, which run one statement per parameter row.
class TKDOSQLiteStatement : public IKDOValueBinder {
public:
    explicit TKDOSQLiteStatement(TKDO_ADOConnection& Connection);
    ~TKDOSQLiteStatement() override;
    TKDOSQLiteStatement(const TKDOSQLiteStatement&) = delete;
    TKDOSQLiteStatement& operator=(const TKDOSQLiteStatement&) = delete;

    // False (the connection's errors set) when the text does not prepare or holds more than one
    // statement.
    bool Prepare(const QString& SQL);
    // Runs the statement to its end and resets it for the next row; false with the errors set.
    // A statement whose placeholders were not each bound since the last run, or that got a
    // value it has no placeholder for or could not take, is not run (KDO_PlaceholderMismatchText).
    bool Execute();

    // Reading. Open prepares a single query and steps to its first row; false when the text
    // does not prepare, holds more than one statement or the first step fails (the errors are
    // then left to the caller, which may run the text another way). Next steps to the next row;
    // false at the end or on an error (Failed, with the connection's errors set).
    bool Open(const QString& SQL);
    // A statement made by Prepare, its parameters bound: Start steps to its first row (false
    // with the errors set when that fails); Rewind resets it for binding the next parameters.
    bool Start();
    bool Rewind();
    bool HasRow() const { return FHasRow; }
    bool Next();
    bool Failed() const { return FFailed; }
    int ColumnCount() const;
    // The column name as the Qt driver gives it (without double quotes).
    QString ColumnName(int Column) const;
    // The column type from the declared type, else from the first row's value (call before Next).
    TKDOColumnType ColumnType(int Column) const;
    // The storage class of the value in the current row (SQLITE_INTEGER ... SQLITE_NULL).
    int ValueType(int Column) const;
    qint64 IntegerValue(int Column) const;
    double DoubleValue(int Column) const;
    QString TextValue(int Column) const;
    // The text as TextValue reads it, without a copy where it can: valid until the next call
    // on the statement; Scratch may receive the characters.
    QStringView TextView(int Column, std::u16string& Scratch) const;
    // True with the bytes (valid until the next call on the statement) when the text is ASCII.
    bool AsciiText(int Column, QLatin1StringView& Text) const;
    QByteArray BlobValue(int Column) const;
    // The value as the Qt driver reads it (exact numbers as text are not involved on SQLite).
    QVariant Value(int Column) const;

    void BindNull(int Index) override;
    void BindText(int Index, const QString& Value) override;
    void BindInteger(int Index, qint64 Value) override;
    void BindDouble(int Index, double Value) override;
    void BindVariant(int Index, const QVariant& Value) override;

private:
    void SetError();
    void Finalize();
    // Records the result of binding parameter Index.
    void Bound(int Index, int Result);
    TKDO_ADOConnection& FConnection;
    bool FHasRow = false;
    bool FFailed = false;
    bool FBindFailed = false;
    std::vector<bool> FBound;  // per placeholder: bound since the last run
    std::vector<std::string> FBuffers;  // UTF-8 texts bound until the next row
    void* FDB = nullptr;    // sqlite3*
    void* FStmt = nullptr;  // sqlite3_stmt*
};

// The error text of an SQLite text that holds more than one statement.
QString KDO_MultipleStatementsText();
// The error text of a statement whose bound values do not match its placeholders.
QString KDO_PlaceholderMismatchText();

TKDOColumnType KDO_ResultColumnType(const TKDO_ADOConnection& Connection, const QSqlQuery& Query, int Column);
// The data-set type of a declared SQLite column type ("VARCHAR(40)" gives 1 with size 40).
TKDOColumnType KDO_SQLiteDeclaredType(const QString& DeclaredType);

// Data-set type groups.
bool KDO_IsStringType(quint8 T);
bool KDO_IsIntegerType(quint8 T);
bool KDO_IsFloatType(quint8 T);  // floating and decimal
bool KDO_IsDateType(quint8 T);   // date, time, date-time
bool KDO_IsBlobType(quint8 T);

// A number text in the neutral form: the exponent written out, trailing decimal zeros cut, "."
// as separator. The text is not rounded. Empty for a text that is no number.
QString KDO_NeutralNumberText(const QString& Text);
// A double as the platform's float text: 15 significant digits, then as above.
QString KDO_FloatText(double Value);
// The same text into an ASCII buffer (empty for infinity and not-a-number).
void KDO_FloatTextAscii(double Value, std::string& Text);
