/*
 * Works out which kind of database sits behind a connection and adapts the type names, DDL
 * keywords and date literal format to it. DetectDatabaseType clears the earlier findings, asks the
 * Qt driver name first and then sends probe queries that only a matching server is expected to
 * answer. A successful step stores the kind, the type names for that kind and whatever product
 * details it read. KDO_ResolveDDLKeywords then uses the detected kind together with the provider
 * in the connection string to overwrite keyword fields of the database definition, so detection
 * has to run before it. The constant tables at the top supply the values for both stages and the
 * readable names of engines, editions and locales.
 */
#include "db/connection/KDO_ExtendedProperties.h"

#include "core/util/NumberParsing.h"
#include "core/util/TextUtils.h"
#include "db/connection/KDO_ConnectionString.h"
#include "db/connection/KDO_DatabaseDefs.h"

#include <QtCore/QLocale>

#include <iterator>

namespace KDO_ExtendedProperties_impl {
namespace {

// Builds a type name list whose meaning lies purely in its order, which has to match the field
// order in SetNames: index 0 is Text, 1 TextLen, 8 Guid, 9 Datetime and 13 Decimal. A dropped or
// swapped entry would shift type names to the wrong fields without any error.
QStringList names(std::initializer_list<const char*> values)
{
    QStringList list;
    for (const char* value : values)
        list.append(QString::fromUtf8(value));
    return list;
}

// The empty ninth entry keeps the Guid position, since MySQL has no such column type; without it
// "Datetime" would land in Guid. The %d marks remain in the text as placeholders for a length, or
// for precision and scale.
const QStringList& mysqlNames()
{
    static const QStringList list = names({"Longtext", "Varchar(%d)", "Longtext", "TinyInt", "Int", "BigInt", "Float",
                                           "Double", "", "Datetime", "Decimal(10,2)", "TinyInt", "Longblob",
                                           "Decimal(%d,%d)"});
    return list;
}

// As with MySQL, Guid is left empty but keeps its place. Short and Number are both plain Number,
// because Oracle stores integers in its one general numeric type.
const QStringList& oracleNames()
{
    static const QStringList list = names({"nclob", "Nvarchar2(%d)", "nclob", "char(1)", "Number", "Number",
                                           "Binary_float", "Binary_double", "", "Date", "Number(10,2)", "number(1)",
                                           "Blob", "Number(%d,%d)"});
    return list;
}

const QStringList& accessNames()
{
    static const QStringList list = names({"Text", "Text(%d)", "Memo", "Byte", "Short", "Long", "Single", "Double",
                                           "Guid", "Datetime", "Currency", "YesNo", "Binary(%d)", "Decimal(%d,%d)"});
    return list;
}

// Returns a fresh list instead of a shared static one because the names depend on the version. The
// (max) types exist only from SQL Server 2005 on, so SQL2000 gets ntext and Image in their place.
QStringList sqlServerNames(TSQLVersionType version)
{
    const bool recent = version == TSQLVersionType::SQL2005 || version == TSQLVersionType::SQL2008;
    return names({recent ? "nvarchar(max)" : "ntext", "Nvarchar(%d)", recent ? "nvarchar(max)" : "nText", "char(1)",
                  "Smallint", "BigInt", "Float", "Float", "uniqueidentifier", "Datetime", "money", "bit",
                  recent ? "Varbinary(max)" : "Image", "Decimal(%d,%d)"});
}

// SQLite derives only an affinity from these names and does not enforce the length in VARCHAR(%d).
const QStringList& sqliteNames()
{
    static const QStringList list = names({"TEXT", "VARCHAR(%d)", "TEXT", "INTEGER", "INTEGER", "INTEGER", "REAL",
                                           "REAL", "TEXT", "DATETIME", "NUMERIC(10,2)", "INTEGER", "BLOB",
                                           "NUMERIC(%d,%d)"});
    return list;
}

// PostgreSQL has no one-byte integer, so Byte shares smallint with Short.
const QStringList& postgresNames()
{
    static const QStringList list = names({"text", "varchar(%d)", "text", "smallint", "smallint", "bigint", "real",
                                           "double precision", "uuid", "timestamp", "numeric(10,2)", "boolean",
                                           "bytea", "numeric(%d,%d)"});
    return list;
}

// One keyword override: for databases of this Kind, the DDL key Key resolves to Value.
struct TKindKeyword {
    TDatabaseType Kind;
    const char* Key;
    const char* Value;
};

// Searched from the top by GetDDLValue. Only departures from the definition's own keyword need a
// row; a key without one for the detected kind keeps the value passed in as default.
const TKindKeyword kKindKeywords[] = {
    {TDatabaseType::ORACLE, "DDL_BLOB", "LONG RAW"},
    {TDatabaseType::ORACLE, "DDL_MEMO", "LONG"},
    {TDatabaseType::ORACLE, "DDL_ADDCOLUMN", "ADD"},
    {TDatabaseType::ORACLE, "DDL_ALTERCOLUMN", "MODIFY"},
    {TDatabaseType::SQLSERVER, "DDL_DATE", "DATETIME"},
    {TDatabaseType::SQLSERVER, "DDL_MEMO", "TEXT"},
    {TDatabaseType::SQLSERVER, "DDL_ADDCOLUMN", "ADD"},
    {TDatabaseType::MYSQL, "DDL_FLOAT", "DOUBLE"},
    {TDatabaseType::MYSQL, "DDL_MEMO", "LONGTEXT"},
    {TDatabaseType::MYSQL, "DDL_ALTERCOLUMN", "MODIFY COLUMN"},
    // The dialects of this platform. SQLite gives a declared MEMO numeric affinity (which would
    // turn "00123" into 123) and cannot change a column: the table is rebuilt instead.
    {TDatabaseType::SQLITE, "DDL_MEMO", "TEXT"},
    {TDatabaseType::SQLITE, "DDL_BLOB", "BLOB"},
    // PostgreSQL: number columns of 5 to 10 digits hold ten-digit values (sample numbers),
    // which a 32-bit INTEGER cannot.
    {TDatabaseType::POSTGRESQL, "DDL_BLOB", "BYTEA"},
    {TDatabaseType::POSTGRESQL, "DDL_MEMO", "TEXT"},
    {TDatabaseType::POSTGRESQL, "DDL_DATETIME", "TIMESTAMP"},
    {TDatabaseType::POSTGRESQL, "DDL_ALTERCOLUMN", "ALTER COLUMN %s TYPE %s"},
    {TDatabaseType::POSTGRESQL, "DDL_INTEGER", "BIGINT"},
};

// Engine numbers as the "Jet OLEDB:Engine Type" connection property reports them, for
// EngineString. Numbers that are not listed read the same as row 0, "unknown".
const TSQLAccessEngineToString kAccessEngines[] = {
    {0, "unknown"},          {1, "Microsoft Jet 1.0"}, {2, "Microsoft Jet 1.1"},
    {3, "Microsoft Jet 2.0"}, {4, "Microsoft Jet 3.x"}, {5, "Microsoft Jet 4.x"},
    {6, "Microsoft.ACE.OLEDB.12.0"}, {10, "dBASE III"}, {11, "dBASE 4"},
    {12, "dBASE 5"},         {20, "Excel 3.0"},       {21, "Excel 4.0"},
    {22, "Excel 5.0"},       {23, "Excel 8.0"},       {24, "Excel 9.0"},
    {30, "Exchange 4"},      {40, "Lotus WK1"},       {41, "Lotus WK3"},
    {42, "Lotus WK4"},       {50, "Paradox 3.x"},     {51, "Paradox 4.x"},
    {52, "Paradox 5.x"},     {53, "Paradox 7.x"},     {60, "Text 1.x"},
    {70, "Html 1.x"},
};

// The server reports a 32-bit id widened with its sign, so the row -3250176541 never matches.
const TSQLEditionIDToString kSQLEditions[] = {
    {-978676123LL, "Data Center"},
    {-1253826760LL, "Desktop"},
    {-2117995310LL, "Developer"},
    {-1592396055LL, "Express"},
    {1804890536LL, "Enterprise"},
    {610778273LL, "Enterprise Evaluation"},
    {-133711905LL, "Express with Advanced Services"},
    {-323382091LL, "Personal"},
    {-1960233010LL, "Small Business Server"},
    {-1534726760LL, "Standard"},
    {1293598313LL, "Web"},
    {-3250176541LL, "Windows Embedded SQL"},
    {1333529388LL, "Workgroup"},
};

// Ties a Windows locale id to the Qt language and territory it stands for.
struct TLocaleRow {
    qint32 LCID;
    QLocale::Language Language;
    QLocale::Territory Territory;
};

// The low 10 bits of an LCID name the language and the bits above them the regional variant, so
// one language can fill several rows: 1031 is 1024 + 7 (German, Germany) and 3079 is 3072 + 7
// (German, Austria). The lookup compares whole ids, so an unlisted variant is not replaced by its
// main language.
const TLocaleRow kLocales[] = {
    {1025, QLocale::Arabic, QLocale::SaudiArabia},     {1026, QLocale::Bulgarian, QLocale::Bulgaria},
    {1028, QLocale::Chinese, QLocale::Taiwan},          {1029, QLocale::Czech, QLocale::CzechRepublic},
    {1030, QLocale::Danish, QLocale::Denmark},          {1031, QLocale::German, QLocale::Germany},
    {1032, QLocale::Greek, QLocale::Greece},            {1033, QLocale::English, QLocale::UnitedStates},
    {1034, QLocale::Spanish, QLocale::Spain},           {1035, QLocale::Finnish, QLocale::Finland},
    {1036, QLocale::French, QLocale::France},           {1037, QLocale::Hebrew, QLocale::Israel},
    {1038, QLocale::Hungarian, QLocale::Hungary},       {1039, QLocale::Icelandic, QLocale::Iceland},
    {1040, QLocale::Italian, QLocale::Italy},           {1041, QLocale::Japanese, QLocale::Japan},
    {1042, QLocale::Korean, QLocale::SouthKorea},       {1043, QLocale::Dutch, QLocale::Netherlands},
    {1044, QLocale::NorwegianBokmal, QLocale::Norway},  {1045, QLocale::Polish, QLocale::Poland},
    {1046, QLocale::Portuguese, QLocale::Brazil},       {1048, QLocale::Romanian, QLocale::Romania},
    {1049, QLocale::Russian, QLocale::Russia},          {1050, QLocale::Croatian, QLocale::Croatia},
    {1051, QLocale::Slovak, QLocale::Slovakia},         {1053, QLocale::Swedish, QLocale::Sweden},
    {1055, QLocale::Turkish, QLocale::Turkey},          {1058, QLocale::Ukrainian, QLocale::Ukraine},
    {1060, QLocale::Slovenian, QLocale::Slovenia},      {1061, QLocale::Estonian, QLocale::Estonia},
    {1062, QLocale::Latvian, QLocale::Latvia},          {1063, QLocale::Lithuanian, QLocale::Lithuania},
    {2052, QLocale::Chinese, QLocale::China},           {2055, QLocale::German, QLocale::Switzerland},
    {2057, QLocale::English, QLocale::UnitedKingdom},   {2064, QLocale::Italian, QLocale::Switzerland},
    {2067, QLocale::Dutch, QLocale::Belgium},           {2070, QLocale::Portuguese, QLocale::Portugal},
    {3079, QLocale::German, QLocale::Austria},          {3081, QLocale::English, QLocale::Australia},
    {3082, QLocale::Spanish, QLocale::Spain},           {3084, QLocale::French, QLocale::Canada},
    {4105, QLocale::English, QLocale::Canada},          {4108, QLocale::French, QLocale::Switzerland},
    {5127, QLocale::German, QLocale::Liechtenstein},    {4103, QLocale::German, QLocale::Luxembourg},
};

// Surrounding blanks are trimmed first; the result is false when the remaining text is no 32-bit
// integer.
bool readInt(const QString& text, qint32& value)
{
    return TryTextToInt32(TrimText(text), value);
}

// A probe's integer column: NULL (an empty text) reads as 0, any other text must be an integer.
bool readIntOrNull(const QString& text, qint32& value)
{
    if (TrimText(text).isEmpty()) {
        value = 0;
        return true;
    }
    return readInt(text, value);
}

} // namespace
} // namespace KDO_ExtendedProperties_impl

// ---- TKDOQueryResult ----

bool TKDOQueryResult::Value(qsizetype Row, const QString& Column, QString& Text) const
{
    // On every false return Text keeps its previous content, so callers may pass a field that
    // already holds a default. An empty result fails here even for row 0.
    if (Row < 0 || Row >= Rows.size())
        return false;
    for (qsizetype c = 0; c < Columns.size(); ++c) {
        // Servers differ in the case they give column names; Oracle, for one, folds an unquoted
        // alias "Ms" to "MS". Ignoring case lets the detection code ask for either form. With
        // duplicate names the first column counts.
        if (Columns.at(c).compare(Column, Qt::CaseInsensitive) == 0) {
            // A row may hold fewer cells than there are columns; the missing cell counts as not
            // found instead of being read out of range.
            if (c >= Rows.at(Row).size())
                return false;
            Text = Rows.at(Row).at(c);
            return true;
        }
    }
    return false;
}

// ---- Property classes ----

void TKDODatabaseFieldDefinition::ClearAll()
{
    SetNames(QStringList());
}

// Assigns by position and empties each field beyond the end of the list, so an empty list clears
// the whole definition, which is how ClearAll works. Entries after the fourteenth are ignored.
void TKDODatabaseFieldDefinition::SetNames(const QStringList& Names)
{
    // This order is the contract with the name lists above and with Names(); a new field has to be
    // added at the same position in all of them.
    QString* fields[] = {&Text,   &TextLen,  &Memo,     &Byte,    &Short,  &Number, &Single,
                         &Double, &Guid,     &Datetime, &Currency, &Boolean, &Binary, &Decimal};
    for (qsizetype i = 0; i < qsizetype(std::size(fields)); ++i)
        *fields[i] = i < Names.size() ? Names.at(i) : QString();
}

// The inverse of SetNames: passing the result back to SetNames restores the same definition.
QStringList TKDODatabaseFieldDefinition::Names() const
{
    return {Text, TextLen, Memo, Byte, Short, Number, Single, Double, Guid, Datetime, Currency, Boolean, Binary, Decimal};
}

void TKDOOracleProperties::ClearAll()
{
    Product.clear();
    Version.clear();
    MachineName.clear();
}

void TKDOAccessProperties::ClearAll()
{
    Engine.clear();
    LCID = 0;
}

// Engine is kept as the text the connection delivered and is translated only on request: "5" gives
// "Microsoft Jet 4.x", while "7" or an empty text gives "unknown".
QString TKDOAccessProperties::EngineString() const
{
    qint32 id = -1;
    // The id is set back to -1, which matches no row, so a failed conversion cannot pick an engine
    // by whatever value was left in it.
    if (!KDO_ExtendedProperties_impl::readInt(Engine, id))
        id = -1;
    for (const TSQLAccessEngineToString& row : KDO_ExtendedProperties_impl::kAccessEngines) {
        if (row.ID == id)
            return QString::fromUtf8(row.Value);
    }
    return QStringLiteral("unknown");
}

QString TKDOAccessProperties::Language() const
{
    return KDO_LocaleNameOfLCID(LCID);
}

void TKDOSQLServerProperties::ClearAll()
{
    VersionString.clear();
    Version.clear();
    LevelString.clear();
    EditionID = 0;
    VersionType = TSQLVersionType::SQLunknown;
    LCID = 0;
    MachineName.clear();
}

// Compares the sign-widened 64-bit id with the table; an id without a row gives an empty text, not
// "unknown" as for the Access engine.
QString TKDOSQLServerProperties::Edition() const
{
    for (const TSQLEditionIDToString& row : KDO_ExtendedProperties_impl::kSQLEditions) {
        if (row.ID == EditionID)
            return QString::fromUtf8(row.Value);
    }
    return QString();
}

QString TKDOSQLServerProperties::Language() const
{
    return KDO_LocaleNameOfLCID(LCID);
}

// Builds "language (territory)" from Qt's English names, so 1031 becomes "German (Germany)". An id
// without a row, including the cleared value 0, gives an empty text.
QString KDO_LocaleNameOfLCID(qint32 LCID)
{
    for (const auto& row : KDO_ExtendedProperties_impl::kLocales) {
        if (row.LCID == LCID)
            return QLocale::languageToString(row.Language) + u" (" + QLocale::territoryToString(row.Territory) + u')';
    }
    return QString();
}

// ---- TKDOExtendedProperties ----

void TKDOExtendedProperties::ClearAll()
{
    // Resetting the kind matters as much as clearing the details: DetectDatabaseType runs its
    // later probes only while the kind is Unknown.
    fDatabaseType = TDatabaseType::Unknown;
    fKDOSQLServerProperties.ClearAll();
    fKDOOracleProperties.ClearAll();
    fKDOAccessProperties.ClearAll();
    fKDOMySQLProperties.ClearAll();
    fKDODatabaseFieldDefinition.ClearAll();
}

// May be called again for another connection, since everything found earlier is dropped first.
// When neither the driver nor a probe gives an answer, the kind stays Unknown and the type names
// stay empty.
void TKDOExtendedProperties::DetectDatabaseType(IKDOQueryRunner& Runner)
{
    ClearAll();
    // The driver check has to come before the probes: PostgreSQL also answers "Select Version()"
    // and would otherwise end up as MySQL. It also spares SQLite and PostgreSQL a series of
    // failing queries.
    if (DetectFromDriver(Runner))
        return;
    if (fDatabaseType == TDatabaseType::Unknown)
        DetectAccess(Runner);
    if (fDatabaseType == TDatabaseType::Unknown)
        DetectSQLServer(Runner);
    if (fDatabaseType == TDatabaseType::Unknown)
        DetectOracle(Runner);
    if (fDatabaseType == TDatabaseType::Unknown)
        DetectMySQL(Runner);
}

// Recognises SQLite and PostgreSQL by driver name alone, without sending a query. True means the
// kind and the type names are set; false leaves both untouched.
bool TKDOExtendedProperties::DetectFromDriver(IKDOQueryRunner& Runner)
{
    using namespace KDO_ExtendedProperties_impl;
    const QString driver = Runner.DriverName();
    const QString odbcDriver = Runner.OdbcDriverName();
    if (driver.compare(u"QSQLITE", Qt::CaseInsensitive) == 0) {
        fDatabaseType = TDatabaseType::SQLITE;
        fKDODatabaseFieldDefinition.SetNames(sqliteNames());
        return true;
    }
    // QODBC says nothing about the server, so the name of the ODBC driver beneath it decides.
    // "PostgreSQL Unicode" matches the first pattern and a library name such as "psqlodbcw.so" the
    // second.
    const bool postgresOdbc = driver.compare(u"QODBC", Qt::CaseInsensitive) == 0 &&
                              (odbcDriver.contains(u"PostgreSQL", Qt::CaseInsensitive) ||
                               odbcDriver.contains(u"psqlodbc", Qt::CaseInsensitive));
    if (driver.compare(u"QPSQL", Qt::CaseInsensitive) == 0 || postgresOdbc) {
        fDatabaseType = TDatabaseType::POSTGRESQL;
        fKDODatabaseFieldDefinition.SetNames(postgresNames());
        return true;
    }
    return false;
}

// Runs one Access probe. The query only has to open, its rows are not read; the engine type and a
// numeric locale must then be available as connection properties.
bool TKDOExtendedProperties::DetectAccessWith(IKDOQueryRunner& Runner, const QString& SQL)
{
    TKDOQueryResult result;
    QString engine;
    QString locale;
    qint32 lcid = 0;
    // All checks write to locals and come before the first member is set, so a failed attempt
    // leaves nothing behind for the next probe.
    if (!Runner.OpenQuery(SQL, result) || !Runner.ConnectionProperty(QStringLiteral("Jet OLEDB:Engine Type"), engine) ||
        !Runner.ConnectionProperty(QStringLiteral("Locale Identifier"), locale) ||
        !KDO_ExtendedProperties_impl::readInt(locale, lcid))
        return false;
    fDatabaseType = TDatabaseType::MSACCESS;
    fKDOAccessProperties.Engine = engine;
    fKDOAccessProperties.LCID = lcid;
    fKDODatabaseFieldDefinition.SetNames(KDO_ExtendedProperties_impl::accessNames());
    return true;
}

// The second system table is tried only if the attempt with the first one fails, for databases
// that have just one of the two.
bool TKDOExtendedProperties::DetectAccess(IKDOQueryRunner& Runner)
{
    return DetectAccessWith(Runner, QStringLiteral("select * from MSysAccessObjects")) ||
           DetectAccessWith(Runner, QStringLiteral("select * from MSysAccessStorage"));
}

// SERVERPROPERTY is a function of SQL Server, so other servers are expected to reject the query,
// which ends the probe with false.
bool TKDOExtendedProperties::DetectSQLServer(IKDOQueryRunner& Runner)
{
    using KDO_ExtendedProperties_impl::readIntOrNull;
    TKDOQueryResult result;
    if (!Runner.OpenQuery(QStringLiteral("SELECT SERVERPROPERTY('productversion') Version,"
                                         "SERVERPROPERTY('productlevel') Level,SERVERPROPERTY('edition') Prop,"
                                         "SERVERPROPERTY('EDITIONID') editionID,SERVERPROPERTY('LCID') LCID,"
                                         "SERVERPROPERTY('MachineName') MS"),
                          result))
        return false;
    // Values are collected in a local object and copied to the member only when all six columns
    // could be read. A partial answer therefore leaves the properties cleared and the kind Unknown
    // for the probes that follow.
    TKDOSQLServerProperties found;
    QString editionID;
    QString lcid;
    qint32 edition = 0;
    // The column names differ in case from the aliases in the query ("PROP" and "Prop"), which
    // works because Value ignores case. A NULL edition id or LCID is accepted as 0, but other text
    // that is no integer fails the detection.
    if (!result.Value(0, QStringLiteral("PROP"), found.VersionString) ||
        !result.Value(0, QStringLiteral("Version"), found.Version) ||
        !result.Value(0, QStringLiteral("Level"), found.LevelString) ||
        !result.Value(0, QStringLiteral("EditionID"), editionID) || !readIntOrNull(editionID, edition) ||
        !result.Value(0, QStringLiteral("LCID"), lcid) || !readIntOrNull(lcid, found.LCID) ||
        !result.Value(0, QStringLiteral("MS"), found.MachineName))
        return false;
    found.EditionID = edition;  // widened with its sign
    // Only the leading digits of the version count: "10.50.1600.1" gives SQL2008 and "8.00.2039"
    // gives SQL2000. The type has to be settled before sqlServerNames is called below, since it
    // selects the text and binary types.
    if (found.Version.startsWith(u"10"))
        found.VersionType = TSQLVersionType::SQL2008;
    else if (found.Version.startsWith(u'9'))
        found.VersionType = TSQLVersionType::SQL2005;
    else if (found.Version.startsWith(u'8'))
        found.VersionType = TSQLVersionType::SQL2000;
    else
        found.VersionType = TSQLVersionType::SQLunknown;
    fKDOSQLServerProperties = found;
    fKDODatabaseFieldDefinition.SetNames(KDO_ExtendedProperties_impl::sqlServerNames(found.VersionType));
    fDatabaseType = TDatabaseType::SQLSERVER;
    return true;
}

// Being able to open the version view is enough to settle the kind. Product, version and host are
// extras that stay empty when they cannot be read.
bool TKDOExtendedProperties::DetectOracle(IKDOQueryRunner& Runner)
{
    TKDOQueryResult result;
    if (!Runner.OpenQuery(QStringLiteral("select * from Product_Component_Version"), result))
        return false;
    fKDODatabaseFieldDefinition.SetNames(KDO_ExtendedProperties_impl::oracleNames());
    for (qsizetype row = 0; row < result.Rows.size(); ++row) {
        QString product;
        // The view lists several components, such as PL/SQL, beside the database itself; the first
        // one whose name starts with "Oracle", in exactly this case, supplies product and version.
        if (result.Value(row, QStringLiteral("Product"), product) && product.startsWith(u"Oracle")) {
            fKDOOracleProperties.Product = product;
            result.Value(row, QStringLiteral("Version"), fKDOOracleProperties.Version);
            break;
        }
    }
    TKDOQueryResult host;
    // The host name is optional: if this second query fails, the database still counts as Oracle,
    // with an empty MachineName.
    if (Runner.OpenQuery(QStringLiteral("SELECT SYS_CONTEXT('USERENV','SERVER_HOST') as Ms FROM dual"), host))
        host.Value(0, QStringLiteral("MS"), fKDOOracleProperties.MachineName);
    fDatabaseType = TDatabaseType::ORACLE;
    return true;
}

// The last probe, because its query is the least specific one. The kind is set as soon as the
// query opens; if the column is not found, Version merely stays empty.
bool TKDOExtendedProperties::DetectMySQL(IKDOQueryRunner& Runner)
{
    TKDOQueryResult result;
    if (!Runner.OpenQuery(QStringLiteral("Select Version()"), result))
        return false;
    fDatabaseType = TDatabaseType::MYSQL;
    // The query gives no alias, so the column is looked up under the expression text, which MySQL
    // uses as its heading.
    result.Value(0, QStringLiteral("Version()"), fKDOMySQLProperties.Version);
    fKDODatabaseFieldDefinition.SetNames(KDO_ExtendedProperties_impl::mysqlNames());
    return true;
}

// The key is compared without regard to case. For Oracle, "DDL_MEMO" gives "LONG"; for SQL Server,
// "DDL_INTEGER" has no row and returns DefaultValue. An Unknown kind has no rows, so it always
// gets the default.
QString TKDOExtendedProperties::GetDDLValue(const QString& DDLType, const QString& DefaultValue) const
{
    for (const auto& row : KDO_ExtendedProperties_impl::kKindKeywords) {
        if (row.Kind == fDatabaseType && DDLType.compare(QLatin1StringView(row.Key), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(row.Value);
    }
    return DefaultValue;
}

// ---- Keyword resolution ----

const QList<TDDLFieldType>& KDO_ProviderDDLTable()
{
    // Rows are matched by whether the provider text contains the name, including its ".1" ending:
    // "sqloledb.1" matches, a bare "SQLOLEDB" does not and is left to the detected kind. SQL
    // Server CE appears only here, as it has no kind of its own in the keyword table above.
    static const QList<TDDLFieldType> table = {
        {QStringLiteral("ORAOLEDB.ORACLE.1"), QStringLiteral("DDL_BLOB"), QStringLiteral("LONG RAW")},
        {QStringLiteral("ORAOLEDB.ORACLE.1"), QStringLiteral("DDL_MEMO"), QStringLiteral("LONG")},
        {QStringLiteral("ORAOLEDB.ORACLE.1"), QStringLiteral("DDL_ADDCOLUMN"), QStringLiteral("ADD")},
        {QStringLiteral("ORAOLEDB.ORACLE.1"), QStringLiteral("DDL_ALTERCOLUMN"), QStringLiteral("MODIFY")},
        {QStringLiteral("MSDAORA.1"), QStringLiteral("DDL_BLOB"), QStringLiteral("LONG RAW")},
        {QStringLiteral("MSDAORA.1"), QStringLiteral("DDL_MEMO"), QStringLiteral("LONG")},
        {QStringLiteral("MSDAORA.1"), QStringLiteral("DDL_ADDCOLUMN"), QStringLiteral("ADD")},
        {QStringLiteral("MSDAORA.1"), QStringLiteral("DDL_ALTERCOLUMN"), QStringLiteral("MODIFY")},
        {QStringLiteral("SQLOLEDB.1"), QStringLiteral("DDL_DATE"), QStringLiteral("DATETIME")},
        {QStringLiteral("SQLOLEDB.1"), QStringLiteral("DDL_MEMO"), QStringLiteral("TEXT")},
        {QStringLiteral("SQLOLEDB.1"), QStringLiteral("DDL_ADDCOLUMN"), QStringLiteral("ADD")},
        {QStringLiteral("PGNP.1"), QStringLiteral("DDL_BLOB"), QStringLiteral("BYTEA")},
        {QStringLiteral("PGNP.1"), QStringLiteral("DDL_MEMO"), QStringLiteral("TEXT")},
        {QStringLiteral("PGNP.1"), QStringLiteral("DDL_ALTERCOLUMN"), QStringLiteral("ALTER COLUMN %s TYPE %s")},
        {QStringLiteral("SQLSERVER.CE.OLEDB"), QStringLiteral("DDL_VARCHAR"), QStringLiteral("NVARCHAR")},
        {QStringLiteral("SQLSERVER.CE.OLEDB"), QStringLiteral("DDL_DATE"), QStringLiteral("DATETIME")},
        {QStringLiteral("SQLSERVER.CE.OLEDB"), QStringLiteral("DDL_MEMO"), QStringLiteral("NVARCHAR(2048)")},
    };
    return table;
}

// Settles each keyword by precedence: a row for the provider wins, then a row for the detected
// kind, then the value already in Defs. A configured keyword therefore survives only where neither
// table covers it. Defs is changed in place, so resolving it again for another kind would start
// from the earlier results; begin with freshly read definitions.
void KDO_ResolveDDLKeywords(TKDODatabaseDefs& Defs, const TKDOExtendedProperties& Properties)
{
    const QString provider = KDO_ParseConnectionString(Defs.FADOConStr).Provider();
    for (int i = 0; i < KDO_DDLKeyCount; ++i) {
        const QString key = KDO_DDLKeyName(i);
        // A reference into Defs, so assigning to it changes the definition directly. It also
        // serves as the default for GetDDLValue, which is what keeps a configured value.
        QString& keyword = KDO_DDLKeyword(Defs, i);
        bool fromTable = false;
        for (const TDDLFieldType& row : KDO_ProviderDDLTable()) {
            // An empty provider contains none of the names, so every key then falls through to the
            // detected kind.
            if (provider.contains(row.ProviderName, Qt::CaseInsensitive) &&
                row.DDL_Type.compare(key, Qt::CaseInsensitive) == 0) {
                keyword = row.DDL_Value;
                fromTable = true;
                break;
            }
        }
        if (!fromTable)
            keyword = Properties.GetDDLValue(key, keyword);
    }
    const bool compact = provider.contains(u"SQLSERVER.CE.OLEDB", Qt::CaseInsensitive);
    // The provider is considered before the detected kind, and a connection that fits none of the
    // branches keeps its configured format. SQLite and PostgreSQL get the ISO order, so SQLite,
    // which has no date type of its own, can compare such texts chronologically.
    if (provider.contains(u"ORA"))
        Defs.FParamDateFormat = QStringLiteral("'dd-mmm-yyyy'");
    else if (compact)
        Defs.FParamDateFormat = QStringLiteral("'YYYYMMDD'");
    else if (Properties.DatabaseType() == TDatabaseType::SQLITE || Properties.DatabaseType() == TDatabaseType::POSTGRESQL)
        Defs.FParamDateFormat = QStringLiteral("'yyyy-mm-dd'");
    // Overrides whatever the ini file says about parameters for SQL Server CE; for other providers
    // the setting is left alone.
    if (compact)
        Defs.FUseParamSQL = false;
}
