#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKDODatabaseDefs;

// Column types and DDL keywords per database kind. Right after connecting, the connection
// detects the kind of database behind it (DetectDatabaseType), which decides the column-type
// names it offers and, with the provider table and the definition's keys, the DDL keywords of
// the generated SQL (KDO_ResolveDDLKeywords).
//
// Besides the kinds found by probing (Access, SQL Server, Oracle, MySQL), SQLite and
// PostgreSQL are known from the driver of the connection, so their probes never run.

enum class TDatabaseType : quint8 {
    Unknown = 0,
    MSACCESS = 1,
    ORACLE = 2,
    SQLSERVER = 3,
    MYSQL = 4,
    SQLITE = 5,
    POSTGRESQL = 6,
};

enum class TSQLVersionType : quint8 { SQLunknown, SQL2000, SQL2005, SQL2008 };

// The result of a probe query: column names and rows of value texts.
struct TKDOQueryResult {
    QStringList Columns;
    QList<QStringList> Rows;
    // The value of a column (found without regard to case) in a row; false when there is no
    // such row or column.
    bool Value(qsizetype Row, const QString& Column, QString& Text) const;
};

// The connection as the kind detection sees it. The connection of the database layer
// implements it on its live connection; every failure of a query is reported as false.
class IKDOQueryRunner {
public:
    virtual ~IKDOQueryRunner() = default;
    // The Qt SQL driver of the connection ("QSQLITE", "QPSQL", "QODBC" ...).
    virtual QString DriverName() const = 0;
    // The ODBC driver behind a QODBC connection; empty for the others.
    virtual QString OdbcDriverName() const = 0;
    // Opens one query and fetches its rows; false when anything fails.
    virtual bool OpenQuery(const QString& SQL, TKDOQueryResult& Result) = 0;
    // A property of the connection ("Jet OLEDB:Engine Type", "Locale Identifier"); false when
    // the connection has none.
    virtual bool ConnectionProperty(const QString& Name, QString& Value) = 0;
};

// The common base of the property classes: ClearAll empties the fields (texts empty, numbers
// 0, the version type SQLunknown).
class TKDOBasisProperties {
public:
    virtual ~TKDOBasisProperties() = default;
    virtual void ClearAll() = 0;
};

// The column-type names of the detected kind ("%d" a length, "%d,%d" precision and scale).
class TKDODatabaseFieldDefinition : public TKDOBasisProperties {
public:
    void ClearAll() override;
    // The fourteen names in the order of the fields.
    void SetNames(const QStringList& Names);
    QStringList Names() const;

    QString Text;
    QString TextLen;
    QString Memo;
    QString Byte;
    QString Short;
    QString Number;
    QString Single;
    QString Double;
    QString Guid;
    QString Datetime;
    QString Currency;
    QString Boolean;
    QString Binary;
    QString Decimal;
};

class TKDOMySQLProperties : public TKDOBasisProperties {
public:
    void ClearAll() override { Version.clear(); }
    QString Version;
};

class TKDOOracleProperties : public TKDOBasisProperties {
public:
    void ClearAll() override;
    QString Product;
    QString Version;
    QString MachineName;
};

class TKDOAccessProperties : public TKDOBasisProperties {
public:
    void ClearAll() override;
    // The engine text read as an integer (-1 when it is none) named by the engine table;
    // "unknown" for an unlisted number.
    QString EngineString() const;
    // The system's name of the locale LCID; empty for an unknown one.
    QString Language() const;

    QString Engine;
    qint32 LCID = 0;
};

class TKDOSQLServerProperties : public TKDOBasisProperties {
public:
    void ClearAll() override;
    // The name of the edition whose id equals EditionID; empty when none.
    QString Edition() const;
    QString Language() const;

    QString VersionString;
    QString Version;
    QString LevelString;
    qint64 EditionID = 0;
    TSQLVersionType VersionType = TSQLVersionType::SQLunknown;
    qint32 LCID = 0;
    QString MachineName;
};

// The kind of database behind a connection and what was found out about it; valid between
// connecting and disconnecting.
class TKDOExtendedProperties {
public:
    TDatabaseType DatabaseType() const { return fDatabaseType; }
    const TKDOSQLServerProperties& KDOSQLServerProperties() const { return fKDOSQLServerProperties; }
    const TKDOOracleProperties& KDOOracleProperties() const { return fKDOOracleProperties; }
    const TKDOAccessProperties& KDOAccessProperties() const { return fKDOAccessProperties; }
    const TKDOMySQLProperties& KDOMySQLProperties() const { return fKDOMySQLProperties; }
    const TKDODatabaseFieldDefinition& KDODatabaseFieldDefinition() const { return fKDODatabaseFieldDefinition; }

    // Kind Unknown, every property object emptied.
    void ClearAll();
    // ClearAll, then: SQLite and PostgreSQL (also through ODBC) from the driver; otherwise the
    // probes for Access, SQL Server, Oracle and MySQL in this order, each only while the kind is
    // still Unknown. A failing probe leaves the kind Unknown and its properties empty.
    void DetectDatabaseType(IKDOQueryRunner& Runner);
    // The keyword of the detected kind for a DDL key (compared without regard to case); the
    // default for any other key and for the kinds MSACCESS and Unknown.
    QString GetDDLValue(const QString& DDLType, const QString& DefaultValue) const;

private:
    bool DetectFromDriver(IKDOQueryRunner& Runner);
    bool DetectAccess(IKDOQueryRunner& Runner);
    bool DetectAccessWith(IKDOQueryRunner& Runner, const QString& SQL);
    bool DetectSQLServer(IKDOQueryRunner& Runner);
    bool DetectOracle(IKDOQueryRunner& Runner);
    bool DetectMySQL(IKDOQueryRunner& Runner);

    TDatabaseType fDatabaseType = TDatabaseType::Unknown;
    TKDOSQLServerProperties fKDOSQLServerProperties;
    TKDOOracleProperties fKDOOracleProperties;
    TKDOAccessProperties fKDOAccessProperties;
    TKDOMySQLProperties fKDOMySQLProperties;
    TKDODatabaseFieldDefinition fKDODatabaseFieldDefinition;
};

// One row of the provider table.
struct TDDLFieldType {
    QString ProviderName;
    QString DDL_Type;
    QString DDL_Value;
};
const QList<TDDLFieldType>& KDO_ProviderDDLTable();

// Rows of the two name tables.
struct TSQLAccessEngineToString {
    qint32 ID;
    const char* Value;
};
struct TSQLEditionIDToString {
    qint64 ID;
    const char* Value;
};

// The keyword resolution of an opened database, for the eleven DDL keys in order, each starting
// from the definition's keyword:
// 1. the provider is the trimmed "PROVIDER" value of the connection string;
// 2. the first provider-table row whose provider text occurs in the provider name and whose key
//    is the key (both without regard to case) gives the keyword;
// 3. else GetDDLValue of the detected kind, with the current keyword as default;
// 4. the parameter date format: "'dd-mmm-yyyy'" when the provider name contains "ORA" (upper
//    case, compared with case); else "'YYYYMMDD'" when it contains "SQLSERVER.CE.OLEDB" (any
//    case), which also switches parameter binding off; else "'yyyy-mm-dd'" for the kinds SQLITE
//    and POSTGRESQL.
// The open sequence then reads the definition's sources again, so that section keys win.
void KDO_ResolveDDLKeywords(TKDODatabaseDefs& Defs, const TKDOExtendedProperties& Properties);

// The system's name of a Windows locale id ("German (Germany)"); empty for an unknown id.
QString KDO_LocaleNameOfLCID(qint32 LCID);
