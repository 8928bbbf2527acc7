/*
 * Checks how the database kind is detected from driver names and probe queries, and how that kind
 * turns into column type names and DDL keywords. A fake runner stands for the connection: it
 * answers a probe only when its SQL text is in a table and logs what it was asked, so a test can
 * pin both the result and the order of the probes. Detection has to run before keywords are
 * resolved, because the resolver takes the detected properties as input. The later tests add the
 * provider from the connection string and the section of an ini file, which are further sources
 * for the same keywords.
 */
#include "db/connection/KDO_ExtendedProperties.h"

#include "core/collections/TExtIniFile.h"
#include "db/connection/KDO_DatabaseDefs.h"
#include "tests/db/connection/KDO_Connection_fixture.h"

#include <QtCore/QHash>

#include <gtest/gtest.h>

namespace KDO_ExtendedProperties_test {
namespace {

// A connection whose queries answer from a table; every other query fails.
class TFakeRunner : public IKDOQueryRunner {
public:
    QString DriverName() const override { return Driver; }
    QString OdbcDriverName() const override { return OdbcDriver; }
    // The lookup is by the exact SQL text, so a probe whose wording changes by one blank or letter
    // case finds no answer and counts as failed. On failure Result is left as the caller passed
    // it.
    bool OpenQuery(const QString& SQL, TKDOQueryResult& Result) override
    {
        // Logged before the lookup, so that failed probes show up in Queries as well. The order
        // tests depend on this.
        Queries.append(SQL);
        const auto it = Answers.constFind(SQL);
        if (it == Answers.constEnd())
            return false;
        Result = *it;
        return true;
    }
    // Works like OpenQuery but leaves no trace in Queries, so reading properties does not disturb
    // the expected probe lists.
    bool ConnectionProperty(const QString& Name, QString& Value) override
    {
        const auto it = Properties.constFind(Name);
        if (it == Properties.constEnd())
            return false;
        Value = *it;
        return true;
    }

    // With QODBC and no ODBC driver name the kind cannot be told from the names, so a test that
    // leaves both fields alone goes through the probes.
    QString Driver = QStringLiteral("QODBC");
    QString OdbcDriver;
    QHash<QString, TKDOQueryResult> Answers;
    QHash<QString, QString> Properties;
    QStringList Queries;
};

// These texts are the keys of Answers and the expected entries of Queries. They must match the SQL
// sent by the detection character for character.
const QString kAccessObjects = QStringLiteral("select * from MSysAccessObjects");
const QString kAccessStorage = QStringLiteral("select * from MSysAccessStorage");
const QString kSQLServer = QStringLiteral(
    "SELECT SERVERPROPERTY('productversion') Version,SERVERPROPERTY('productlevel') Level,"
    "SERVERPROPERTY('edition') Prop,SERVERPROPERTY('EDITIONID') editionID,SERVERPROPERTY('LCID') LCID,"
    "SERVERPROPERTY('MachineName') MS");
const QString kOracle = QStringLiteral("select * from Product_Component_Version");
// Not a probe for the kind: it is missing from the expected list when nothing is recognised, and
// it only supplies the machine name for Oracle.
const QString kOracleHost = QStringLiteral("SELECT SYS_CONTEXT('USERENV','SERVER_HOST') as Ms FROM dual");
const QString kMySQL = QStringLiteral("Select Version()");

// Builds an answer by hand. Both lists may be empty, which still makes a successful query, unlike
// a text that has no entry in Answers.
TKDOQueryResult Result(const QStringList& columns, const QList<QStringList>& rows)
{
    TKDOQueryResult result;
    result.Columns = columns;
    result.Rows = rows;
    return result;
}

// One row with the six columns in the order of the kSQLServer select list. The tests read the
// default edition id back as "Standard" and the LCID 1031 as "German (Germany)". The version and
// the edition id are parameters because the tests vary just these two.
TKDOQueryResult SQLServerResult(const QString& version, const QString& editionID = QStringLiteral("-1534726760"))
{
    return Result({QStringLiteral("VERSION"), QStringLiteral("LEVEL"), QStringLiteral("PROP"),
                   QStringLiteral("EDITIONID"), QStringLiteral("LCID"), QStringLiteral("MS")},
                  {{version, QStringLiteral("SP1"), QStringLiteral("Standard Edition"), editionID,
                    QStringLiteral("1031"), QStringLiteral("DBHOST")}});
}

class ExtendedPropertiesTest : public ConnectionFixture {
protected:
    TFakeRunner Runner;
    TKDOExtendedProperties Properties;
};

TEST_F(ExtendedPropertiesTest, SQLiteAndPostgreSQLAreKnownFromTheDriverWithoutProbes)
{
    struct Row {
        const char* driver;
        const char* odbcDriver;
        TDatabaseType kind;
        const char* memoName;
    };
    // With QODBC the ODBC driver name decides. It may be a registered name or the path of the
    // driver library, and both forms have to lead to PostgreSQL.
    const Row rows[] = {
        {"QSQLITE", "", TDatabaseType::SQLITE, "TEXT"},
        {"QPSQL", "", TDatabaseType::POSTGRESQL, "text"},
        {"QODBC", "PostgreSQL Unicode", TDatabaseType::POSTGRESQL, "text"},
        {"QODBC", "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so", TDatabaseType::POSTGRESQL, "text"},
    };
    for (const Row& row : rows) {
        Runner.Driver = QString::fromLatin1(row.driver);
        Runner.OdbcDriver = QString::fromLatin1(row.odbcDriver);
        // A decoy: if the detection went on to probe, this answer would make the database look
        // like MySQL.
        Runner.Answers.insert(kMySQL, Result({QStringLiteral("Version()")}, {{QStringLiteral("8.0")}}));
        // Runner is shared by the rows, so the log is emptied to make the check below speak for
        // the current row alone.
        Runner.Queries.clear();
        Properties.DetectDatabaseType(Runner);
        EXPECT_EQ(Properties.DatabaseType(), row.kind) << row.driver << row.odbcDriver;
        EXPECT_TRUE(Runner.Queries.isEmpty()) << row.driver;
        EXPECT_EQ(Properties.KDODatabaseFieldDefinition().Memo, QString::fromLatin1(row.memoName));
    }
    // OdbcDriver still holds the psqlodbcw.so path from the last row. SQLite is expected all the
    // same, so the Qt driver name has to win over a leftover ODBC name.
    Runner.Driver = QStringLiteral("QSQLITE");
    Properties.DetectDatabaseType(Runner);
    // Joining with a bar pins the fourteen names and their order in a single comparison. The %d
    // marks are part of the stored names and stay unfilled here.
    EXPECT_EQ(Properties.KDODatabaseFieldDefinition().Names().join(u'|'),
              u"TEXT|VARCHAR(%d)|TEXT|INTEGER|INTEGER|INTEGER|REAL|REAL|TEXT|DATETIME|NUMERIC(10,2)|INTEGER|BLOB|NUMERIC(%d,%d)");
    Runner.Driver = QStringLiteral("QPSQL");
    Properties.DetectDatabaseType(Runner);
    EXPECT_EQ(Properties.KDODatabaseFieldDefinition().Names().join(u'|'),
              u"text|varchar(%d)|text|smallint|smallint|bigint|real|double precision|uuid|timestamp|numeric(10,2)|"
              u"boolean|bytea|numeric(%d,%d)");
}

// The answers pile up on one runner. Each step adds one for a probe that runs earlier than the one
// answered before, so the new kind must win although the older answer is still there.
TEST_F(ExtendedPropertiesTest, TheProbesRunInOrderUntilOneRecognisesTheDatabase)
{
    // Nothing answers: every probe runs once and the kind stays unknown.
    Properties.DetectDatabaseType(Runner);
    EXPECT_EQ(Properties.DatabaseType(), TDatabaseType::Unknown);
    // Pins the order: the two Access tables, SQL Server, Oracle, MySQL. The Oracle host query is
    // absent because no Oracle was recognised.
    EXPECT_EQ(Runner.Queries, (QStringList{kAccessObjects, kAccessStorage, kSQLServer, kOracle, kMySQL}));
    // Joined without a separator, so the result is empty only if every single name is empty.
    EXPECT_EQ(Properties.KDODatabaseFieldDefinition().Names().join(QString()), u"");

    // MySQL answers last.
    Runner.Queries.clear();
    Runner.Answers.insert(kMySQL, Result({QStringLiteral("Version()")}, {{QStringLiteral("8.0.36")}}));
    Properties.DetectDatabaseType(Runner);
    EXPECT_EQ(Properties.DatabaseType(), TDatabaseType::MYSQL);
    EXPECT_EQ(Properties.KDOMySQLProperties().Version, u"8.0.36");
    // The ninth name is empty: MySQL has no entry at the place where PostgreSQL gives uuid.
    EXPECT_EQ(Properties.KDODatabaseFieldDefinition().Names().join(u'|'),
              u"Longtext|Varchar(%d)|Longtext|TinyInt|Int|BigInt|Float|Double||Datetime|Decimal(10,2)|TinyInt|Longblob|"
              u"Decimal(%d,%d)");

    // Oracle answers before MySQL; the host query may fail.
    Runner.Queries.clear();
    // The first row is a component with version 1 and the second is the database itself. The
    // expected product and version come from the second, so taking simply the first row would fail
    // here.
    Runner.Answers.insert(kOracle, Result({QStringLiteral("PRODUCT"), QStringLiteral("VERSION")},
                                          {{QStringLiteral("NLSRTL "), QStringLiteral("1")},
                                           {QStringLiteral("Oracle Database 19c"), QStringLiteral("19.0.0.0.0")}}));
    Properties.DetectDatabaseType(Runner);
    EXPECT_EQ(Properties.DatabaseType(), TDatabaseType::ORACLE);
    EXPECT_EQ(Properties.KDOOracleProperties().Product, u"Oracle Database 19c");
    EXPECT_EQ(Properties.KDOOracleProperties().Version, u"19.0.0.0.0");
    // kOracleHost has no answer yet. A failed host query leaves the name empty but must not undo
    // the recognition of Oracle.
    EXPECT_TRUE(Properties.KDOOracleProperties().MachineName.isEmpty());
    EXPECT_EQ(Properties.KDOMySQLProperties().Version, u"");  // cleared by the new detection
    // MySQL would still answer, so its absence from the log shows that the probing stops at the
    // first kind recognised.
    EXPECT_FALSE(Runner.Queries.contains(kMySQL));
    EXPECT_EQ(Properties.KDODatabaseFieldDefinition().Binary, u"Blob");
    // The same properties object is detected again, now with a host answer, and the name that was
    // empty above gets filled.
    Runner.Answers.insert(kOracleHost, Result({QStringLiteral("MS")}, {{QStringLiteral("orahost")}}));
    Properties.DetectDatabaseType(Runner);
    EXPECT_EQ(Properties.KDOOracleProperties().MachineName, u"orahost");
}

TEST_F(ExtendedPropertiesTest, AccessIsRecognisedByEitherSystemTableAndItsConnectionProperties)
{
    // No rows are needed: that the table can be opened is enough. kAccessObjects stays unanswered,
    // so this also covers the fall through to the second system table.
    Runner.Answers.insert(kAccessStorage, Result({QStringLiteral("Id")}, {}));
    // MySQL comes last, so this answer makes it visible that the Access probe gave up and the
    // detection went on.
    Runner.Answers.insert(kMySQL, Result({QStringLiteral("Version()")}, {{QStringLiteral("x")}}));
    // The table answers but the connection lacks the engine property: not Access.
    Properties.DetectDatabaseType(Runner);
    EXPECT_EQ(Properties.DatabaseType(), TDatabaseType::MYSQL);

    // Both values are read from the connection, not from a query, which is why they go into
    // Properties and not into Answers.
    Runner.Properties.insert(QStringLiteral("Jet OLEDB:Engine Type"), QStringLiteral("5"));
    Runner.Properties.insert(QStringLiteral("Locale Identifier"), QStringLiteral("1031"));
    Runner.Queries.clear();
    Properties.DetectDatabaseType(Runner);
    EXPECT_EQ(Properties.DatabaseType(), TDatabaseType::MSACCESS);
    // The log ends with the table that answered. SQL Server, Oracle and MySQL are no longer asked,
    // though MySQL would have replied.
    EXPECT_EQ(Runner.Queries, (QStringList{kAccessObjects, kAccessStorage}));
    EXPECT_EQ(Properties.KDOAccessProperties().Engine, u"5");
    EXPECT_EQ(Properties.KDOAccessProperties().EngineString(), u"Microsoft Jet 4.x");
    // The property arrives as the text "1031" and is kept as a number, from which Language() finds
    // the locale name.
    EXPECT_EQ(Properties.KDOAccessProperties().LCID, 1031);
    EXPECT_EQ(Properties.KDOAccessProperties().Language(), u"German (Germany)");
    EXPECT_EQ(Properties.KDODatabaseFieldDefinition().Boolean, u"YesNo");
    EXPECT_EQ(Properties.KDODatabaseFieldDefinition().Binary, u"Binary(%d)");
}

TEST_F(ExtendedPropertiesTest, SQLServerVersionsChooseTheirTypeNames)
{
    struct Row {
        const char* version;
        TSQLVersionType type;
        const char* text;
        const char* memo;
        const char* binary;
    };
    // The major version selects the names: 10.50 counts as SQL2008, 9 as SQL2005 and 8 as SQL2000.
    // The versions 11 and 15 are expected as SQLunknown and share the type names of version 8. The
    // comparisons are case sensitive, so "ntext" for Text and "nText" for Memo are two different
    // expectations.
    const Row rows[] = {
        {"10.50.1600.1", TSQLVersionType::SQL2008, "nvarchar(max)", "nvarchar(max)", "Varbinary(max)"},
        {"9.00.5000", TSQLVersionType::SQL2005, "nvarchar(max)", "nvarchar(max)", "Varbinary(max)"},
        {"8.00.2039", TSQLVersionType::SQL2000, "ntext", "nText", "Image"},
        {"11.0.2100.60", TSQLVersionType::SQLunknown, "ntext", "nText", "Image"},
        {"15.0.2000.5", TSQLVersionType::SQLunknown, "ntext", "nText", "Image"},
    };
    for (const Row& row : rows) {
        // Inserting under the same key replaces the answer of the previous row, so each pass sees
        // just its own version.
        Runner.Answers.insert(kSQLServer, SQLServerResult(QString::fromLatin1(row.version)));
        Properties.DetectDatabaseType(Runner);
        EXPECT_EQ(Properties.DatabaseType(), TDatabaseType::SQLSERVER) << row.version;
        const TKDOSQLServerProperties& server = Properties.KDOSQLServerProperties();
        EXPECT_EQ(server.VersionType, row.type) << row.version;
        EXPECT_EQ(Properties.KDODatabaseFieldDefinition().Text, QString::fromLatin1(row.text)) << row.version;
        EXPECT_EQ(Properties.KDODatabaseFieldDefinition().Memo, QString::fromLatin1(row.memo)) << row.version;
        EXPECT_EQ(Properties.KDODatabaseFieldDefinition().Binary, QString::fromLatin1(row.binary)) << row.version;
        EXPECT_EQ(server.Version, QString::fromLatin1(row.version));
        EXPECT_EQ(server.VersionString, u"Standard Edition");
        EXPECT_EQ(server.LevelString, u"SP1");
        EXPECT_EQ(server.MachineName, u"DBHOST");
        EXPECT_EQ(server.Edition(), u"Standard");
        EXPECT_EQ(server.Language(), u"German (Germany)");
    }
    // A column that is missing or no number makes the probe fail; NULL numbers read as 0.
    Runner.Answers.insert(kSQLServer, SQLServerResult(QStringLiteral("8.0"), QStringLiteral("abc")));
    Properties.DetectDatabaseType(Runner);
    EXPECT_EQ(Properties.DatabaseType(), TDatabaseType::Unknown);
    // The version "8.0" was readable in that row, yet a failed probe must not leave it behind.
    EXPECT_TRUE(Properties.KDOSQLServerProperties().Version.isEmpty());
    // The null QString stands for an SQL NULL. Unlike "abc" it does not fail the probe, and the id
    // becomes 0.
    Runner.Answers.insert(kSQLServer, SQLServerResult(QStringLiteral("8.0"), QString()));
    Properties.DetectDatabaseType(Runner);
    EXPECT_EQ(Properties.DatabaseType(), TDatabaseType::SQLSERVER);
    EXPECT_EQ(Properties.KDOSQLServerProperties().EditionID, 0);
    // Only the version column is present. A good version alone does not make a SQL Server, as the
    // other columns are required too.
    Runner.Answers.insert(kSQLServer, Result({QStringLiteral("VERSION")}, {{QStringLiteral("10.0")}}));
    Properties.DetectDatabaseType(Runner);
    EXPECT_EQ(Properties.DatabaseType(), TDatabaseType::Unknown);
    Properties.ClearAll();
    EXPECT_EQ(Properties.KDOSQLServerProperties().VersionType, TSQLVersionType::SQLunknown);
}

TEST_F(ExtendedPropertiesTest, TheNameTablesCoverEnginesEditionsAndLocales)
{
    TKDOAccessProperties access;
    struct EngineRow {
        const char* engine;
        const char* name;
    };
    // Engine is kept as text, so besides the known codes the list tries a number without a name, a
    // letter and the empty string. These end as "unknown", as does the code 0.
    const EngineRow engines[] = {{"0", "unknown"},   {"6", "Microsoft.ACE.OLEDB.12.0"}, {"23", "Excel 8.0"},
                                 {"70", "Html 1.x"}, {"7", "unknown"},                  {"x", "unknown"},
                                 {"", "unknown"}};
    for (const EngineRow& row : engines) {
        access.Engine = QString::fromLatin1(row.engine);
        EXPECT_EQ(access.EngineString(), QString::fromLatin1(row.name)) << row.engine;
    }
    TKDOSQLServerProperties server;
    struct EditionRow {
        // Must be 64 bits wide, because -3250176541 lies below the smallest 32-bit value,
        // -2147483648.
        qint64 id;
        const char* name;
    };
    // An id without a row, here 0, gives an empty name, not "unknown" as the engine table does.
    const EditionRow editions[] = {{-978676123, "Data Center"}, {1804890536, "Enterprise"},
                                   {-133711905, "Express with Advanced Services"}, {1333529388, "Workgroup"},
                                   {-3250176541LL, "Windows Embedded SQL"}, {0, ""}};
    for (const EditionRow& row : editions) {
        server.EditionID = row.id;
        EXPECT_EQ(server.Edition(), QString::fromLatin1(row.name)) << row.id;
    }
    // The 32-bit id of that edition, widened with its sign, never matches the row.
    Runner.Answers.insert(kSQLServer, SQLServerResult(QStringLiteral("10.0"), QString::number(qint32(-3250176541LL))));
    Properties.DetectDatabaseType(Runner);
    EXPECT_EQ(Properties.KDOSQLServerProperties().Edition(), u"");
    EXPECT_EQ(KDO_LocaleNameOfLCID(1033), u"English (United States)");
    EXPECT_EQ(KDO_LocaleNameOfLCID(2057), u"English (United Kingdom)");
    EXPECT_EQ(KDO_LocaleNameOfLCID(0), u"");
}

// The eleven keywords after resolution, in key order.
QStringList Keywords(TKDODatabaseDefs& defs)
{
    QStringList keywords;
    // The index runs in key order, which is also the order of the defaults list and of the enum in
    // the next test. Moving a key means changing all three together.
    for (int i = 0; i < KDO_DDLKeyCount; ++i)
        keywords.append(KDO_DDLKeyword(defs, i));
    return keywords;
}

TEST_F(ExtendedPropertiesTest, KeywordsComeFromTheProviderTableThenTheKindThenTheDefinition)
{
    // The values expected when neither the provider nor the kind has anything to say. The rows
    // below state only what differs from them.
    const QStringList defaults = {QStringLiteral("SMALLINT"), QStringLiteral("INTEGER"), QStringLiteral("FLOAT"),
                                  QStringLiteral("VARCHAR"), QStringLiteral("IMAGE"), QStringLiteral("MEMO"),
                                  QStringLiteral("DATE"), QStringLiteral("DATETIME"), QStringLiteral("ADD COLUMN"),
                                  QStringLiteral("ALTER COLUMN"), QStringLiteral("DROP COLUMN")};
    // Copies the defaults and overwrites the given places, so defaults itself stays unchanged for
    // the next row. For example {BLOB, "LONG RAW"} replaces "IMAGE" at index 4.
    auto with = [&](std::initializer_list<std::pair<int, const char*>> changes) {
        QStringList list = defaults;
        for (const auto& [index, value] : changes)
            list[index] = QString::fromLatin1(value);
        return list;
    };
    // Plain indexes into defaults. The order has to stay the same as there, or a change would land
    // on another keyword.
    enum { SMALLINT, INTEGER, FLOAT, VARCHAR, BLOB, MEMO, DATE, DATETIME, ADDCOLUMN, ALTERCOLUMN, DROPCOLUMN };
    struct Row {
        const char* name;
        const char* provider;
        const char* driver;
        const char* probe;  // the probe query that answers, if any
        QStringList keywords;
        const char* dateFormat;
        bool paramSQL;
    };
    // Rows without a probe take their keywords from the provider or the driver names; in the "by
    // probe" rows the detected kind supplies them. The two OraOLEDB rows differ only in letter
    // case: their keywords agree but their date formats do not, so both spellings are needed. SQL
    // Server Compact is the one row that turns FUseParamSQL off.
    const Row rows[] = {
        {"Oracle provider", "OraOLEDB.Oracle.1", "QODBC", nullptr,
         with({{BLOB, "LONG RAW"}, {MEMO, "LONG"}, {ADDCOLUMN, "ADD"}, {ALTERCOLUMN, "MODIFY"}}), "#mm/dd/yyyy#", true},
        {"Oracle provider in upper case", "ORAOLEDB.ORACLE.1", "QODBC", nullptr,
         with({{BLOB, "LONG RAW"}, {MEMO, "LONG"}, {ADDCOLUMN, "ADD"}, {ALTERCOLUMN, "MODIFY"}}), "'dd-mmm-yyyy'", true},
        {"MS Oracle provider", "MSDAORA.1", "QODBC", nullptr,
         with({{BLOB, "LONG RAW"}, {MEMO, "LONG"}, {ADDCOLUMN, "ADD"}, {ALTERCOLUMN, "MODIFY"}}), "'dd-mmm-yyyy'", true},
        {"SQL Server provider", "SQLOLEDB.1", "QODBC", nullptr,
         with({{DATE, "DATETIME"}, {MEMO, "TEXT"}, {ADDCOLUMN, "ADD"}}), "#mm/dd/yyyy#", true},
        {"PostgreSQL provider", "PGNP.1", "QPSQL", nullptr,
         with({{INTEGER, "BIGINT"}, {BLOB, "BYTEA"}, {MEMO, "TEXT"}, {DATETIME, "TIMESTAMP"},
               {ALTERCOLUMN, "ALTER COLUMN %s TYPE %s"}}),
         "'yyyy-mm-dd'", true},
        {"PostgreSQL through ODBC", "MSDASQL.1", "QODBC", nullptr,
         with({{INTEGER, "BIGINT"}, {BLOB, "BYTEA"}, {MEMO, "TEXT"}, {DATETIME, "TIMESTAMP"},
               {ALTERCOLUMN, "ALTER COLUMN %s TYPE %s"}}),
         "'yyyy-mm-dd'", true},
        {"SQL Server Compact", "Microsoft.SQLSERVER.CE.OLEDB.3.5", "QODBC", nullptr,
         with({{VARCHAR, "NVARCHAR"}, {DATE, "DATETIME"}, {MEMO, "NVARCHAR(2048)"}}), "'YYYYMMDD'", false},
        {"SQLite", "OLESQLite.SQLiteSource.1", "QSQLITE", nullptr, with({{BLOB, "BLOB"}, {MEMO, "TEXT"}}),
         "'yyyy-mm-dd'", true},
        {"Access", "Microsoft.Jet.OLEDB.4.0", "QODBC", "access", defaults, "#mm/dd/yyyy#", true},
        {"SQL Server by probe", "SQLNCLI11", "QODBC", "sqlserver",
         with({{DATE, "DATETIME"}, {MEMO, "TEXT"}, {ADDCOLUMN, "ADD"}}), "#mm/dd/yyyy#", true},
        {"Oracle by probe", "Some.Provider", "QODBC", "oracle",
         with({{BLOB, "LONG RAW"}, {MEMO, "LONG"}, {ADDCOLUMN, "ADD"}, {ALTERCOLUMN, "MODIFY"}}), "#mm/dd/yyyy#", true},
        {"MySQL by probe", "MySQLProv", "QODBC", "mysql",
         with({{FLOAT, "DOUBLE"}, {MEMO, "LONGTEXT"}, {ALTERCOLUMN, "MODIFY COLUMN"}}), "#mm/dd/yyyy#", true},
        {"unknown", "Some.Provider", "QODBC", nullptr, defaults, "#mm/dd/yyyy#", true},
    };
    for (const Row& row : rows) {
        // A new runner for each row, so that an answer planted for one kind cannot be found by a
        // later row.
        TFakeRunner runner;
        runner.Driver = QString::fromLatin1(row.driver);
        // This row is picked out by its name. If the row is renamed here or there alone, the ODBC
        // driver stays empty and PostgreSQL is no longer detected.
        if (QString::fromLatin1(row.name) == u"PostgreSQL through ODBC")
            runner.OdbcDriver = QStringLiteral("PostgreSQL Unicode");
        // A null probe becomes an empty string, which matches none of the branches, so the runner
        // answers nothing.
        const QString probe = row.probe ? QString::fromLatin1(row.probe) : QString();
        if (probe == u"access") {
            // An answer without columns or rows is enough for Access, provided the engine property
            // is there as well.
            runner.Answers.insert(kAccessObjects, Result({}, {}));
            runner.Properties.insert(QStringLiteral("Jet OLEDB:Engine Type"), QStringLiteral("5"));
            runner.Properties.insert(QStringLiteral("Locale Identifier"), QStringLiteral("1033"));
        } else if (probe == u"sqlserver") {
            runner.Answers.insert(kSQLServer, SQLServerResult(QStringLiteral("10.0")));
        } else if (probe == u"oracle") {
            // Oracle too is recognised by the query succeeding, even with an empty result.
            runner.Answers.insert(kOracle, Result({}, {}));
        } else if (probe == u"mysql") {
            runner.Answers.insert(kMySQL, Result({QStringLiteral("Version()")}, {{QStringLiteral("8")}}));
        }
        TKDOExtendedProperties properties;
        properties.DetectDatabaseType(runner);
        TKDODatabaseDefs defs;
        // The provider has no parameter of its own in the call below, so it has to be put into the
        // connection string.
        defs.FADOConStr = u"Provider=" + QString::fromLatin1(row.provider) + u";Data Source=x";
        KDO_ResolveDDLKeywords(defs, properties);
        EXPECT_EQ(Keywords(defs), row.keywords) << row.name;
        EXPECT_EQ(defs.FParamDateFormat, QString::fromLatin1(row.dateFormat)) << row.name;
        EXPECT_EQ(defs.FUseParamSQL, row.paramSQL) << row.name;
    }
}

// The ini section is read twice, before and after the keywords are resolved. Resolving overwrites
// a value from the section, and only the second read brings it back.
TEST_F(ExtendedPropertiesTest, SectionKeysWinWhenTheSourcesAreReadAgain)
{
    const QString mainIni = WriteFile(QStringLiteral("KOLVEX.INI"),
                                      QStringLiteral("[MyDB]\r\nADOConnection=Provider=SQLOLEDB.1;Data Source=srv\r\n"
                                                     "DDL_MEMO=NTEXT\r\nParamDateFormat='yyyymmdd'\r\n"));
    TKDODatabaseDefs defs;
    std::unique_ptr<IADCObjectTypeDefs> adc;
    KDO_GetIniParams(defs, adc, QStringLiteral("MyDB"), mainIni);
    Runner.Answers.insert(kSQLServer, SQLServerResult(QStringLiteral("10.0")));
    Properties.DetectDatabaseType(Runner);
    KDO_ResolveDDLKeywords(defs, Properties);
    // DDL_MEMO=NTEXT was already read at this point, so this shows that resolving replaced it.
    EXPECT_EQ(defs.FDDLMEMO, u"TEXT");  // the provider table, before the sources are read again
    KDO_GetIniParams(defs, adc, QStringLiteral("MyDB"), mainIni);
    EXPECT_EQ(defs.FDDLMEMO, u"NTEXT");
    // The section has no key for this one. The second read must leave the resolved "ADD" alone and
    // not reset it to "ADD COLUMN".
    EXPECT_EQ(defs.FDDLADDCOLUMN, u"ADD");
    EXPECT_EQ(defs.FDDLDROPCOLUMN, u"DROP COLUMN");
    EXPECT_EQ(defs.FDDLDATE, u"DATETIME");
    // The single quotes are part of the value and have to survive the reading of the ini file.
    EXPECT_EQ(defs.FParamDateFormat, u"'yyyymmdd'");
}

TEST_F(ExtendedPropertiesTest, GetDDLValueComparesKeysWithoutCase)
{
    Runner.Driver = QStringLiteral("QPSQL");
    Properties.DetectDatabaseType(Runner);
    // The key is passed in lower case and still finds the PostgreSQL entry, so the fallback "x" is
    // not used.
    EXPECT_EQ(Properties.GetDDLValue(QStringLiteral("ddl_blob"), QStringLiteral("x")), u"BYTEA");
    // PostgreSQL has no keyword of its own for dropping a column, so the caller's fallback comes
    // back.
    EXPECT_EQ(Properties.GetDDLValue(QStringLiteral("DDL_DROPCOLUMN"), QStringLiteral("x")), u"x");
    Properties.ClearAll();
    EXPECT_EQ(Properties.DatabaseType(), TDatabaseType::Unknown);
    // The same key gave BYTEA before ClearAll. Without a detected kind nothing is left to look up
    // and the fallback is returned.
    EXPECT_EQ(Properties.GetDDLValue(QStringLiteral("DDL_BLOB"), QStringLiteral("x")), u"x");
}

} // namespace
} // namespace KDO_ExtendedProperties_test
