#pragma once

// STORED FORMAT: the connection strings of database definitions, user settings and data-link
// files. A change needs a round-trip test.

#include <QtCore/QList>
#include <QtCore/QString>

// Connection strings in their stored form: pairs of name, "=" and value separated by ";", as
// the definitions in ini files, the user settings and data-link files hold them. They are read
// into named parts (provider, data source, user id, password and the further pairs); the
// connection itself is made from the parts, never from a pasted text.
//
// Reading: the text is split at ";" outside quoted values. The name is the text before the
// first "=", trimmed, and is found without regard to case; the value is the text after it,
// trimmed. A value that begins with '"' or "'" is quoted: it runs to the matching quote, and a
// doubled quote inside stands for one. Parts without a name are skipped. A name given twice
// counts with its first value.
//
// Writing: a value that holds ";", "=", a quote or leading or trailing blanks is written
// quoted (see KDO_QuoteConnectionValue), so that no value can add properties of its own.

struct TKDOConnectionPair {
    QString Name;
    QString Value;
    bool operator==(const TKDOConnectionPair&) const = default;
};

class TKDOConnectionParts {
public:
    static const QString ProviderName;    // "PROVIDER"
    static const QString DataSourceName;  // "DATA SOURCE"
    static const QString UserIDName;      // "USER ID"
    static const QString PasswordName;    // "PASSWORD"

    // The pairs in order, names as written.
    QList<TKDOConnectionPair> Pairs;

    bool HasName(const QString& name) const;
    // The value of the first pair of that name (any case); empty when none.
    QString Value(const QString& name) const;
    // Replaces the value of the first pair of that name, or appends the pair.
    void SetValue(const QString& name, const QString& value);
    // Removes every pair of that name.
    void Remove(const QString& name);

    // The trimmed provider name.
    QString Provider() const;
    QString DataSource() const { return Value(DataSourceName); }
    QString UserID() const { return Value(UserIDName); }
    QString Password() const { return Value(PasswordName); }
    // The pairs other than provider, data source, user id and password, in order.
    QList<TKDOConnectionPair> FurtherPairs() const;

    // Server connections: the database on the server ("INITIAL CATALOG", else "LOCATION") and
    // the port ("PORT" of the string or of its extended properties); empty when not given.
    QString ServerDatabase() const;
    QString ServerPort() const;
};

TKDOConnectionParts KDO_ParseConnectionString(const QString& ConnectionString);
// The pairs joined by ";", values quoted where needed.
QString KDO_BuildConnectionString(const TKDOConnectionParts& Parts);
// The value of a name (any case) in a connection string; empty when none.
QString KDO_ConnectionStringValue(const QString& ConnectionString, const QString& Name);
// The connection string without its password pairs (for texts that are kept, shown or traced).
QString KDO_ConnectionStringWithoutPassword(const QString& ConnectionString);

// A value as it goes into a connection string: unchanged when it needs no quotes; else in
// double quotes when it holds none, in single quotes when it holds no single quote, and
// otherwise in double quotes with each double quote doubled.
QString KDO_QuoteConnectionValue(const QString& Value);

// The connection string for a database file by its extension (any case):
//   .MDB    Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%s
//   .ACCDB  Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%s
//   .XLS    Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%s;Extended Properties="Excel 8.0%s";Persist Security Info=False
//   .XLSX   Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%s;Extended Properties="Excel 12.0%s"
//   .SDF    Provider=Microsoft.SQLSERVER.CE.OLEDB.3.5;Data Source=%s
//   .SQLITE, .SQLITE3, .DB (the project database files of this platform)
//           Provider=OLESQLite.SQLiteSource.1;Data Source=%s
// and empty for any other. The first %s is the file name (quoted where needed), the second the
// Excel options, inserted unchanged (they begin with their own ";" when not empty).
QString KDO_ConnectionStringForFile(const QString& FileName, const QString& ExcelOptions);
// Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%s;Extended Properties=dbase 5.0;Persist Security Info=False
QString KDO_ConnectionStringForDBaseFolder(const QString& Folder);

// The open descriptors ("§" is U+00A7):
//   "$MDB:§" file                the string for the file without Excel options
//   "$XLS:§" file "§" options    the string for the file with the options
//   "$DBF:§" folder              the dBase string for the folder
//   any other non-empty text     the text itself
//   empty                        the current connection string
QString KDO_DescriptorToConnectionString(const QString& Descriptor, const QString& CurrentConnectionString);

// The login form: the connection string, then ";USER ID=" and the right-trimmed user name when
// the upper-cased string holds no "USER ID", then ";PASSWORD=" and the right-trimmed password
// when it holds no "PASSWORD". Values that need quotes are quoted.
QString KDO_LoginConnectionString(const QString& ConnectionString, const QString& UserName, const QString& Password);

// The upper-cased string contains "PROVIDER" and one of "MICROSOFT.JET.OLEDB",
// "SQLSERVER.CE.OLEDB", "MICROSOFT.ACE.OLEDB" or "OLESQLITE.SQLITESOURCE".
bool KDO_IsFileBasedConnectionString(const QString& ConnectionString);
