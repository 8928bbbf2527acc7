/*
 * Checks how connection strings are split into name and value pairs, looked up, written back, and
 * derived from file names, descriptors and login input. The thread through the tests is quoting:
 * whatever the build, file and login functions write has to come back from
 * KDO_ParseConnectionString as the same values, with no pair added. Several tests walk a table of
 * rows and compare the exact text, so the order of pairs and the case of names count as part of
 * the result. The tests share one constant and no changing state, so none needs another to have
 * run first.
 */
#include "db/connection/KDO_ConnectionString.h"

#include <gtest/gtest.h>

namespace KDO_ConnectionString_test {
namespace {

// Separates the fields of a descriptor. It is built from its code point, so its value does not
// depend on the encoding of the source file.
const QString kSection(QChar(0x00A7));

TEST(KDO_ConnectionString, NamedValuesAreFoundInAnyCaseWithBlanksAndQuotes)
{
    // One input carries the awkward cases together: blanks around names and values, an empty
    // value, both kinds of quotes, a doubled quote inside quotes, a name without an equals sign,
    // an empty segment, a value without a name, and a repeated name.
    const TKDOConnectionParts parts = KDO_ParseConnectionString(QStringLiteral(
        " provider = SQLOLEDB.1 ; data source = srv\\inst ;User Id=bob;PASSWORD=;"
        "Extended Properties=\"Excel 8.0;HDR=NO\";Other='a;b' ;Doubled=\"say \"\"hi\"\"\";Flag;;=x;"
        "DATA SOURCE=second"));
    EXPECT_EQ(parts.Provider(), u"SQLOLEDB.1");
    EXPECT_EQ(parts.DataSource(), u"srv\\inst");  // the first of two
    EXPECT_EQ(parts.UserID(), u"bob");
    // A present but empty password and a missing one both read as an empty value, so only the name
    // lookup tells them apart.
    EXPECT_TRUE(parts.HasName(QStringLiteral("password")));
    EXPECT_EQ(parts.Password(), u"");
    EXPECT_EQ(parts.Value(QStringLiteral("EXTENDED PROPERTIES")), u"Excel 8.0;HDR=NO");
    EXPECT_EQ(parts.Value(QStringLiteral("other")), u"a;b");
    EXPECT_EQ(parts.Value(QStringLiteral("Doubled")), u"say \"hi\"");
    EXPECT_TRUE(parts.HasName(QStringLiteral("FLAG")));
    // Neither the empty segment nor "=x" may leave a pair that an empty name would match.
    EXPECT_FALSE(parts.HasName(QString()));
    const QList<TKDOConnectionPair> further = parts.FurtherPairs();
    QStringList names;
    for (const TKDOConnectionPair& pair : further)
        names.append(pair.Name);
    // Provider, data source, user and password have their own accessors and are left out here. So
    // is the second DATA SOURCE, which must not reappear as a further pair. The rest keep their
    // input order and spelling.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Extended Properties"), QStringLiteral("Other"),
                                  QStringLiteral("Doubled"), QStringLiteral("Flag")}));
    EXPECT_EQ(KDO_ConnectionStringValue(QStringLiteral("Provider=P;Data Source=D"), QStringLiteral("data source")), u"D");
    EXPECT_EQ(KDO_ConnectionStringValue(QStringLiteral("Provider=P"), QStringLiteral("USER ID")), u"");
}

TEST(KDO_ConnectionString, ServerDatabaseAndPortComeFromTheirPairs)
{
    // Initial Catalog takes precedence over Location, which serves as the database when it stands
    // alone, as in the next check.
    EXPECT_EQ(KDO_ParseConnectionString(QStringLiteral("Initial Catalog=geo;Location=x;Port=5433")).ServerDatabase(), u"geo");
    EXPECT_EQ(KDO_ParseConnectionString(QStringLiteral("Location=x")).ServerDatabase(), u"x");
    // The port is nested here: the quoted value is first unwrapped to PORT=5434;SSL=0, and the
    // port is then found among those inner pairs.
    const TKDOConnectionParts parts =
        KDO_ParseConnectionString(QStringLiteral("Provider=PGNP.1;Extended Properties=\"PORT=5434;SSL=0\""));
    EXPECT_EQ(parts.ServerPort(), u"5434");
}

TEST(KDO_ConnectionString, ValuesThatWouldAddPropertiesAreQuotedAndReadBack)
{
    struct Row {
        const char* value;
        // Quotes appear when the value holds a semicolon, an equals sign, a quote or a leading
        // blank. Double quotes are preferred; a value with only double quotes inside gets single
        // ones, and with both kinds the inner double quotes are doubled. An empty value stays
        // bare.
        const char* written;
    };
    const Row rows[] = {
        {"plain.mdb", "plain.mdb"},
        {"a;b.mdb", "\"a;b.mdb\""},
        {"a=b", "\"a=b\""},
        {"say \"x\"", "'say \"x\"'"},
        {"it's", "\"it's\""},
        {"both \"'", "\"both \"\"'\""},
        {" lead", "\" lead\""},
        {"", ""},
    };
    for (const Row& row : rows) {
        const QString value = QString::fromLatin1(row.value);
        EXPECT_EQ(KDO_QuoteConnectionValue(value), QString::fromLatin1(row.written)) << row.value;
        TKDOConnectionParts parts;
        parts.SetValue(QStringLiteral("Data Source"), value);
        parts.SetValue(QStringLiteral("User ID"), QStringLiteral("u"));
        const TKDOConnectionParts back = KDO_ParseConnectionString(KDO_BuildConnectionString(parts));
        EXPECT_EQ(back.DataSource(), value) << row.value;
        EXPECT_EQ(back.UserID(), u"u") << row.value;
        // Two pairs went in, so a third would mean that a value such as a;b.mdb had been split.
        // The empty value must still count as a pair.
        EXPECT_EQ(back.Pairs.size(), 2) << row.value;
    }
}

TEST(KDO_ConnectionString, FileConnectionStringsFollowTheExtension)
{
    struct Row {
        const char* file;
        const char* expected;
    };
    // The extension is matched in any case, but the file name is written as given. The options
    // reach only the Excel rows, where they follow the version directly, hence their leading
    // semicolon. A bare "mdb" or a dot in a folder name is no extension and gives an empty result.
    const Row rows[] = {
        {"d.mdb", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=d.mdb"},
        {"/data/D.MDB", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data/D.MDB"},
        {"d.accdb", "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=d.accdb"},
        {"d.xls", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=d.xls;Extended Properties=\"Excel 8.0;HDR=NO\";"
                  "Persist Security Info=False"},
        {"d.Xlsx", "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=d.Xlsx;Extended Properties=\"Excel 12.0;HDR=NO\""},
        {"d.sdf", "Provider=Microsoft.SQLSERVER.CE.OLEDB.3.5;Data Source=d.sdf"},
        {"p.sqlite", "Provider=OLESQLite.SQLiteSource.1;Data Source=p.sqlite"},
        {"p.SQLITE3", "Provider=OLESQLite.SQLiteSource.1;Data Source=p.SQLITE3"},
        {"p.db", "Provider=OLESQLite.SQLiteSource.1;Data Source=p.db"},
        {"a;b.mdb", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"a;b.mdb\""},
        {"d.txt", ""},
        {"mdb", ""},
        {"/x.mdb/file", ""},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(KDO_ConnectionStringForFile(QString::fromLatin1(row.file), QStringLiteral(";HDR=NO")),
                  QString::fromLatin1(row.expected))
            << row.file;
    // Without options the Excel version stands alone, still in quotes, although the similar dBase
    // value below is written without them.
    EXPECT_EQ(KDO_ConnectionStringForFile(QStringLiteral("d.xls"), QString()),
              u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=d.xls;Extended Properties=\"Excel 8.0\";Persist Security Info=False");
    EXPECT_EQ(KDO_ConnectionStringForDBaseFolder(QStringLiteral("/data/dbf")),
              u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/data/dbf;Extended Properties=dbase 5.0;Persist Security Info=False");
    // A file name that holds a quote is read back unchanged.
    const QString odd = QStringLiteral("/tmp/o'brien \"x\";y.mdb");
    // This name holds both kinds of quotes and a semicolon, so it takes the form with doubled
    // inner quotes.
    EXPECT_EQ(KDO_ParseConnectionString(KDO_ConnectionStringForFile(odd, QString())).DataSource(), odd);
}

TEST(KDO_ConnectionString, DescriptorsBecomeConnectionStrings)
{
    const QString current = QStringLiteral("Provider=P;Data Source=current");
    struct Row {
        QString descriptor;
        QString expected;
    };
    // $MDB does not fix the provider: the extension decides, so p.sqlite gets the SQLite one. $XLS
    // may carry options in a third field. The prefix is case-sensitive, so "$mdb:" passes through
    // unchanged like an ordinary connection string, and an empty descriptor yields the current
    // connection.
    const Row rows[] = {
        {u"$MDB:" + kSection + u"d.mdb", QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=d.mdb")},
        {u"$MDB:" + kSection + u"p.sqlite", QStringLiteral("Provider=OLESQLite.SQLiteSource.1;Data Source=p.sqlite")},
        {u"$MDB:" + kSection + u"d.xls", KDO_ConnectionStringForFile(QStringLiteral("d.xls"), QString())},
        {u"$XLS:" + kSection + u"d.xls" + kSection + u";HDR=NO",
         QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=d.xls;Extended Properties=\"Excel 8.0;HDR=NO\";"
                        "Persist Security Info=False")},
        {u"$XLS:" + kSection + u"d.xlsx" + kSection + u";HDR=NO;IMEX=1",
         QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=d.xlsx;Extended Properties=\"Excel 12.0;HDR=NO;IMEX=1\"")},
        {u"$XLS:" + kSection + u"d.xls", KDO_ConnectionStringForFile(QStringLiteral("d.xls"), QString())},
        {u"$DBF:" + kSection + u"/data/dbf", KDO_ConnectionStringForDBaseFolder(QStringLiteral("/data/dbf"))},
        {QStringLiteral("Provider=X;Data Source=Y"), QStringLiteral("Provider=X;Data Source=Y")},
        {QStringLiteral("$mdb:") + kSection + u"d.mdb", QStringLiteral("$mdb:") + kSection + u"d.mdb"},
        {QString(), current},
    };
    for (const Row& row : rows)
        EXPECT_EQ(KDO_DescriptorToConnectionString(row.descriptor, current), row.expected) << row.descriptor.toStdString();
}

TEST(KDO_ConnectionString, TheLoginFormAddsTheMissingUserAndPassword)
{
    struct Row {
        const char* connection;
        const char* user;
        const char* password;
        const char* expected;
    };
    // Names already present are matched in any case and keep their values, so alice is not
    // replaced by bob. Blank input still adds an empty pair, and "bob " loses its trailing blank.
    // A password holding a semicolon is quoted, so its Provider=Evil stays part of the password.
    const Row rows[] = {
        {"Provider=P;Data Source=D", "bob ", " ", "Provider=P;Data Source=D;USER ID=bob;PASSWORD="},
        {"Provider=P;Data Source=D", " ", " ", "Provider=P;Data Source=D;USER ID=;PASSWORD="},
        {"Provider=P;user id=alice", "bob", "pw", "Provider=P;user id=alice;PASSWORD=pw"},
        {"Provider=P;User ID=alice;Password=x", "bob", "pw", "Provider=P;User ID=alice;Password=x"},
        {"Provider=P", "bob", "a;Provider=Evil", "Provider=P;USER ID=bob;PASSWORD=\"a;Provider=Evil\""},
    };
    for (const Row& row : rows) {
        const QString login = KDO_LoginConnectionString(QString::fromLatin1(row.connection), QString::fromLatin1(row.user),
                                                        QString::fromLatin1(row.password));
        EXPECT_EQ(login, QString::fromLatin1(row.expected)) << row.connection;
        EXPECT_EQ(KDO_ParseConnectionString(login).Provider(), u"P") << row.connection;
    }
}

TEST(KDO_ConnectionString, PasswordsCanBeLeftOut)
{
    // Both passwords have to go, not just the first one that a lookup would return.
    EXPECT_EQ(KDO_ConnectionStringWithoutPassword(QStringLiteral("Provider=P;Password=x;User ID=u;PASSWORD=y")),
              u"Provider=P;User ID=u");
    // With nothing to remove, the text comes back exactly as it was, blanks included, rather than
    // in a rebuilt form.
    EXPECT_EQ(KDO_ConnectionStringWithoutPassword(QStringLiteral("Provider=P; Data Source = a ")),
              u"Provider=P; Data Source = a ");
}

TEST(KDO_ConnectionString, FileBasedProvidersAreJetAceCompactAndSQLite)
{
    struct Row {
        const char* connection;
        bool expected;
    };
    // The decision rests on the provider's value in any case. The row with a data source and a
    // stray Microsoft.Jet.OLEDB has no provider, so it is false, although a search of the whole
    // text would find the name.
    const Row rows[] = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=d.mdb", true},
        {"provider=microsoft.ace.oledb.12.0;Data Source=d.accdb", true},
        {"Provider=Microsoft.SQLSERVER.CE.OLEDB.3.5;Data Source=d.sdf", true},
        {"Provider=OLESQLite.SQLiteSource.1;Data Source=p.sqlite", true},
        {"Provider=PGNP.1;Data Source=host", false},
        {"Data Source=d.mdb;Microsoft.Jet.OLEDB", false},
        {"", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(KDO_IsFileBasedConnectionString(QString::fromLatin1(row.connection)), row.expected) << row.connection;
}

} // namespace
} // namespace KDO_ConnectionString_test
