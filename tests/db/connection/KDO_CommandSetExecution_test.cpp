/*
 * Runs command sets for creating, changing, filling and reading tables against SQLite and
 * PostgreSQL, the latter also through ODBC, and checks results, error texts and the SQL trace. A
 * typical test creates a table with CreateEveryLetter, fills it with Insert and looks at it with
 * Read, Count or Scalar. A command object carries its input and also receives its results, so
 * tests keep the pointer that Add returns and look at it after the set has run. The number in a
 * placeholder such as :P1 is the position of the value in the data record and of its column in the
 * TabDef, counted from 0.
 */
#include "db/connection/KDO_Database.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "db/connection/KDO_SQLTrace.h"
#include "tests/db/connection/KDO_Database_fixture.h"

#include <QtCore/QRandomGenerator>

#include <gtest/gtest.h>

namespace KDO_CommandSetExecution_test {
namespace {

// Puts all error entries into one text, so a check need not know which entry holds the message it
// looks for.
QString joined(const EKolvexError& e)
{
    return e.Errors().join(u'\n');
}

// Returns a bare pointer that the callers here hand straight to a TabDef with Add and do not
// delete. The units are cast to quint8, so lengths above 255 would wrap around.
TKDO_DF_FldEntry* field(const char* name, char type, int units1 = 0, int units2 = 0, quint32 opt = 0)
{
    return new TKDO_DF_FldEntry(QString::fromLatin1(name), QChar::fromLatin1(type), static_cast<quint8>(units1),
                                static_cast<quint8>(units2), opt, 0, 0);
}

// ID N10 (indexed unique at position 2), and one column of every letter.
void fillEveryLetter(TKDO_DF_TabDef& def)
{
    // The order of these columns is a contract: Insert ties :P0 to :P5 to the first six, and Read
    // takes the same six. DATA stands last so that both can leave it out. Moving a column changes
    // which type a value is bound with.
    def.Add(field("NAME", 'C', 40));
    def.Add(field("ID", 'N', 10, 0, 0x3));
    def.Add(field("VAL", 'N', 15, 6));
    def.Add(field("DAY", 'D'));
    def.Add(field("STAMP", 'S'));
    def.Add(field("NOTE", 'M'));
    def.Add(field("DATA", 'B'));
}

class CommandSetTest : public DatabaseFixture {
protected:
    // Uses EXPECT and not ASSERT because gtest's ASSERT macros work only in functions without a
    // return value. A failed creation is therefore reported here, and the calling test goes on
    // with the table name.
    QString CreateEveryLetter(const QString& base)
    {
        const QString table = Table(base);
        TKDO_DF_DDLCommandSet set;
        auto* cmd = set.Add(new TKDO_DF_DDLCommand());
        cmd->DDLAction = tddl_Create;
        cmd->TableName = table;
        fillEveryLetter(*cmd->TabDef);
        FDb->KDO_DDLCommandSet(set);
        EXPECT_TRUE(cmd->TabExists);
        EXPECT_TRUE(cmd->StrCheckOK);
        return table;
    }

    // One execute command with parameter rows of the given values per column.
    void Insert(const QString& table, const QList<QStringList>& rows)
    {
        TKDO_DF_ExecuteCommandSet set;
        auto* cmd = set.Add(new TKDO_DF_ExecuteCommand());
        cmd->SQLCmd->SQLCmd = QStringLiteral("INSERT INTO %1 (NAME, ID, VAL, DAY, STAMP, NOTE) VALUES (:P0, :P1, :P2, :P3, :P4, :P5)").arg(table);
        fillEveryLetter(*cmd->TabDef);
        // A row may hold fewer than six values. The statement still names six placeholders;
        // columns without a value keep what AppendRecord put into the record, so {"a", "1"} is
        // enough for NAME and ID.
        for (const QStringList& values : rows) {
            TKDO_DF_DataRecord* record = cmd->AppendRecord();
            for (int i = 0; i < values.size(); ++i)
                record->SetValue(i, values.at(i));
        }
        FDb->KDO_ExecuteCommandSet(set);
    }

    // The rows of a query read through a read command with the every-letter column list.
    QList<QStringList> Read(const QString& sql)
    {
        TKDO_DF_ReadCommandSet set;
        auto* cmd = set.Add(new TKDO_DF_ReadCommand());
        cmd->SQLCmd->SQLCmd = sql;
        fillEveryLetter(*cmd->TabDef);
        // Must match the six columns of the SELECT. The seventh entry of the list, DATA, is not
        // read.
        cmd->ReadColumns = 6;
        cmd->RecIDField = -1;
        FDb->KDO_ReadCommandSet(set);
        QList<QStringList> rows;
        // Results arrive in DataRecords, the same list that holds the parameter records of a query
        // with placeholders.
        for (qsizetype r = 0; r < cmd->DataRecords->Count(); ++r) {
            QStringList row;
            for (int c = 0; c < 6; ++c)
                row.append(cmd->DataRecords->Record(r)->GetStringValue(c));
            rows.append(row);
        }
        return rows;
    }

    // The text is pasted behind FROM, so a caller may append a WHERE condition to the table name.
    int Count(const QString& table) { return Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
};

TEST_P(CommandSetTest, CreatedTablePassesItsOwnCheckAndIndexesItsUniqueColumn)
{
    const QString table = CreateEveryLetter(QStringLiteral("ALL"));
    // The trace is taken before further commands add to it. The index name ends in the column's
    // position counted from 1, so ID, the second column, gives _I2.
    const QString trace = TraceText();
    EXPECT_TRUE(trace.contains(QStringLiteral("CREATE UNIQUE INDEX %1_I2 ON %1 (ID)").arg(table))) << trace.toStdString();
    EXPECT_TRUE(FDb->KDOINTTableExists(table));

    // The check fills lengths and types from the driver.
    TKOwned<TKDO_DF_TabDef> defOwner(new TKDO_DF_TabDef());
    TKDO_DF_TabDef& def = *defOwner;
    fillEveryLetter(def);
    // Asks for less than the table has. A column longer than required passes the check, and the
    // list then holds the real length: 10 goes in, 40 comes out.
    def.Field(0)->FldUnits1 = 10;
    FDb->KDOINTCheckTable(table, def, {});
    EXPECT_EQ(def.Field(0)->FldUnits1, 40);
    // These numbers must be the same on each tested backend, although the drivers describe their
    // columns differently.
    EXPECT_EQ(def.Field(0)->FldBDETyp, 1);
    EXPECT_EQ(def.Field(3)->FldBDETyp, 9);
    EXPECT_EQ(def.Field(4)->FldBDETyp, 11);
    EXPECT_EQ(def.Field(5)->FldBDETyp, 16);
    // PhysIndex counts from 0, unlike the number in the index name.
    EXPECT_EQ(def.Field(6)->PhysIndex, 6);

    // A second unique value is refused by the index.
    Insert(table, {{QStringLiteral("a"), QStringLiteral("1")}});
    EXPECT_THROW(Insert(table, {{QStringLiteral("b"), QStringLiteral("1")}}), EKolvexError);
    EXPECT_EQ(Count(table), 1);
}

TEST_P(CommandSetTest, ExistsTestAndErrorMapping)
{
    const QString missing = Table(QStringLiteral("NONE"));
    // A missing table is an ordinary answer for the existence test: it returns false and notes
    // that in the trace instead of raising.
    EXPECT_FALSE(FDb->KDOINTTableExists(missing));
    EXPECT_TRUE(TraceText().contains(TKDOSQLTrace::ResultFalse));

    struct Case {
        const char* sql;
        const char* number;
    } cases[] = {
        {"SELEC 1", "80040E14"},
        {"SELECT * FROM %1", "80040E37"},
        {"SELECT NOSUCHCOLUMN FROM %2", "80040E14"},
        {"SELECT CAST(1 AS NOSUCHTYPE) FROM %2", "80040E14"},
    };
    const QString table = CreateEveryLetter(QStringLiteral("MAP"));
    for (const Case& c : cases) {
        if (GetParam() == KDOTestBackend::SQLite && QString::fromLatin1(c.sql).contains(u"CAST"))
            continue;  // SQLite takes any type name
        // The names are put in with replace because QString::arg fills the lowest-numbered marker
        // it finds. In a text with only %2, arg(missing) would put the missing table where the
        // existing one belongs.
        const QString sql = QString::fromLatin1(c.sql).replace(QStringLiteral("%1"), missing).replace(QStringLiteral("%2"), table);
        try {
            Read(sql);
            // Reaching this line means that the statement ran without an error, which is itself
            // the failure.
            ADD_FAILURE() << sql.toStdString();
        } catch (const EKolvexError& e) {
            EXPECT_TRUE(e.HasADOError(QString::fromLatin1(c.number))) << sql.toStdString() << "\n" << joined(e).toStdString();
            // Exactly one of the three codes may be present, as an error that matched two of them
            // could not be told apart by a caller. The dash after PARAMETER below stands for a
            // command without values.
            for (const char* other : {"80040E14", "80040E37", "80004005"}) {
                if (qstrcmp(other, c.number) != 0) {
                    EXPECT_FALSE(e.HasADOError(QString::fromLatin1(other))) << sql.toStdString();
                }
            }
            EXPECT_TRUE(joined(e).contains(QStringLiteral("PARAMETER\r\n-")));
        }
    }
    // A unique-key violation is none of the three.
    Insert(table, {{QStringLiteral("a"), QStringLiteral("1")}});
    try {
        Insert(table, {{QStringLiteral("b"), QStringLiteral("1")}});
        ADD_FAILURE();
    } catch (const EKolvexError& e) {
        for (const char* other : {"80040E14", "80040E37", "80004005"})
            EXPECT_FALSE(e.HasADOError(QString::fromLatin1(other))) << joined(e).toStdString();
    }
}

TEST_P(CommandSetTest, ValuesRoundTripPerTypeLetter)
{
    const QString table = CreateEveryLetter(QStringLiteral("VAL"));
    // 304 characters, with umlauts, a quote and a question mark. The quote would end a literal if
    // the value were pasted into the SQL, and the question mark must not be taken for a
    // placeholder.
    const QString longText = QString(300, u'x') + QStringLiteral("äö'?");
    const QList<QStringList> rows = {
        {QStringLiteral("first"), QStringLiteral("1"), QStringLiteral("123456.789012"), QStringLiteral("31.01.2024"),
         QStringLiteral("29.02.2024 13:45:07"), longText},
        {QStringLiteral("nulls"), QStringLiteral("2"), QString(), QString(), QString(), QString()},
        {QStringLiteral("small"), QStringLiteral("3"), QStringLiteral("0.000001"), QStringLiteral("01.01.1900"),
         QStringLiteral("31.12.2099 23:59:59"), QStringLiteral("x")},
        {QStringLiteral("neg"), QStringLiteral("4"), QStringLiteral("-2.5"), QString(), QString(), QString()},
        {QStringLiteral("big"), QStringLiteral("5"), QStringLiteral("123456789.123456"), QString(), QString(), QString()},
    };
    Insert(table, rows);
    // ORDER BY ID brings the rows back in the order of insertion, so they can be compared by
    // position. Trailing zeros of the six decimals must be gone: -2.5 reads as -2.5. Empty values
    // read back as empty texts; since a null QString equals an empty one, the comparison does not
    // tell these two apart.
    const QList<QStringList> read = Read(QStringLiteral("SELECT NAME, ID, VAL, DAY, STAMP, NOTE FROM %1 ORDER BY ID").arg(table));
    ASSERT_EQ(read.size(), rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r)
        EXPECT_EQ(read.at(r), rows.at(r)) << r;
    // Conditions in the date format of the parameters compare right.
    EXPECT_EQ(Count(table + QStringLiteral(" WHERE DAY = '2024-01-31'")), 1);

    // Floats from double columns: 15 digits and the exponent written out.
    const QString ftab = Table(QStringLiteral("FLT"));
    // SQLite keeps the type name FLOAT, the PostgreSQL backends get DOUBLE PRECISION. The
    // replacement runs over the finished text, table name included, so the base name must not
    // contain the word FLOAT.
    ASSERT_TRUE(Exec(QStringLiteral("CREATE TABLE %1 (F FLOAT, D NUMERIC(20,6))").arg(ftab).replace(
        QStringLiteral("FLOAT"), GetParam() == KDOTestBackend::SQLite ? QStringLiteral("FLOAT") : QStringLiteral("DOUBLE PRECISION"))));
    ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO %1 VALUES (0.1, 12345678901234.123456)").arg(ftab)));
    ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO %1 VALUES (1e-7, 0.5)").arg(ftab)));
    ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO %1 VALUES (1.5e20, 100)").arg(ftab)));
    TKDO_DF_ReadCommandSet set;
    auto* cmd = set.Add(new TKDO_DF_ReadCommand());
    cmd->SQLCmd->SQLCmd = QStringLiteral("SELECT F, D FROM %1 ORDER BY F").arg(ftab);
    cmd->TabDef->Add(field("F", 'N', 20, 4));
    cmd->TabDef->Add(field("D", 'N', 20, 6));
    cmd->ReadColumns = 2;
    FDb->KDO_ReadCommandSet(set);
    // ORDER BY F gives 1e-7, 0.1 and 1.5e20, which is not the order of the inserts. Record 0
    // therefore pairs with D = 0.5, record 1 with the long decimal and record 2 with 100.
    ASSERT_EQ(cmd->DataRecords->Count(), 3);
    EXPECT_EQ(cmd->DataRecords->Record(0)->GetStringValue(0), QStringLiteral("0.0000001"));
    EXPECT_EQ(cmd->DataRecords->Record(1)->GetStringValue(0), QStringLiteral("0.1"));
    EXPECT_EQ(cmd->DataRecords->Record(2)->GetStringValue(0), QStringLiteral("150000000000000000000"));
    // The number has 20 significant digits, more than a double can hold. SQLite keeps such a
    // literal as a floating-point number, so the check is left to the PostgreSQL backends.
    if (GetParam() != KDOTestBackend::SQLite) {  // exact decimals keep every digit
        EXPECT_EQ(cmd->DataRecords->Record(1)->GetStringValue(1), QStringLiteral("12345678901234.123456"));
    }
    EXPECT_EQ(cmd->DataRecords->Record(0)->GetStringValue(1), QStringLiteral("0.5"));
    EXPECT_EQ(cmd->DataRecords->Record(2)->GetStringValue(1), QStringLiteral("100"));
}

TEST_P(CommandSetTest, UnitConvertedValuesAreStoredWithFourDecimals)
{
    constexpr quint32 unitConversion = 1u << 19;
    // One column list serves creating, inserting and reading, so the positions agree with :P0 to
    // :P3 and with the SELECT.
    const auto columns = [&](TKDO_DF_TabDef& def) {
        def.Add(field("ID", 'N', 10, 0));
        def.Add(field("PLAIN", 'N', 15, 6));
        // Declared with two decimals, yet the rows expect up to four, such as 1.2346: with this
        // option the declared decimals do not decide how the value is stored.
        def.Add(field("CONV", 'N', 15, 2, unitConversion));
        TKDO_DF_FldEntry* exact = field("EXACT", 'N', 15, 2, unitConversion);
        exact->FldBDETyp = 8;   // a decimal column as a check reports it: bound as text
        def.Add(exact);
    };
    const QString table = Table(QStringLiteral("UC"));
    {
        TKDO_DF_DDLCommandSet set;
        auto* cmd = set.Add(new TKDO_DF_DDLCommand());
        cmd->DDLAction = tddl_Create;
        cmd->TableName = table;
        columns(*cmd->TabDef);
        FDb->KDO_DDLCommandSet(set);
    }
    struct Row {
        const char* value;
        const char* stored;
    };
    // Rounding goes to four decimals with halves away from zero, so 2.00005 becomes 2.0001. It is
    // done once: 123456.123449 gives .1234, whereas rounding to five decimals first would give
    // .12345 and then .1235. A result of minus zero reads as 0, and 9.99996 carries over to 10.
    const Row rows[] = {
        {"1.234567", "1.2346"}, {"-2.000051", "-2.0001"}, {"2.00005", "2.0001"},    {"-0.00004", "0"},
        {"9.99996", "10"},      {"123456.123449", "123456.1234"}, {"7", "7"},
    };
    {
        TKDO_DF_ExecuteCommandSet set;
        auto* cmd = set.Add(new TKDO_DF_ExecuteCommand());
        cmd->SQLCmd->SQLCmd = QStringLiteral("INSERT INTO %1 (ID, PLAIN, CONV, EXACT) VALUES (:P0, :P1, :P2, :P3)").arg(table);
        columns(*cmd->TabDef);
        int id = 0;
        for (const Row& row : rows) {
            TKDO_DF_DataRecord* record = cmd->AppendRecord();
            // IDs rise from 1 in the order of the rows, so the read ordered by ID can be compared
            // with rows[r].
            record->SetValue(0, QString::number(++id));
            for (int c = 1; c <= 3; ++c)
                record->SetValue(c, QString::fromLatin1(row.value));
        }
        FDb->KDO_ExecuteCommandSet(set);
    }
    TKDO_DF_ReadCommandSet set;
    auto* cmd = set.Add(new TKDO_DF_ReadCommand());
    cmd->SQLCmd->SQLCmd = QStringLiteral("SELECT ID, PLAIN, CONV, EXACT FROM %1 ORDER BY ID").arg(table);
    columns(*cmd->TabDef);
    // Takes back the column type that the shared list had set for binding, so that the read starts
    // without it.
    cmd->TabDef->Field(3)->FldBDETyp = 0;
    cmd->ReadColumns = 4;
    FDb->KDO_ReadCommandSet(set);
    // Stops the test on a wrong count, because the loop below uses the record number as an index
    // into rows.
    ASSERT_EQ(cmd->DataRecords->Count(), qsizetype(std::size(rows)));
    for (qsizetype r = 0; r < cmd->DataRecords->Count(); ++r) {
        const Row& row = rows[r];
        SCOPED_TRACE(row.value);
        const TKDO_DF_DataRecord* record = cmd->DataRecords->Record(r);
        EXPECT_EQ(record->GetStringValue(2), QString::fromLatin1(row.stored));
        EXPECT_EQ(record->GetStringValue(3), QString::fromLatin1(row.stored));
        // Without the option the value keeps the decimals it came with.
        EXPECT_DOUBLE_EQ(record->GetRealValue(1), QString::fromLatin1(row.value).toDouble());
    }
}

TEST_P(CommandSetTest, BadValuesRaiseInsteadOfBeingCutOrDropped)
{
    const QString table = CreateEveryLetter(QStringLiteral("BAD"));
    try {
        // One character more than the 40 of NAME. SQLite does not enforce declared lengths, so
        // there the refusal has to come from the database layer and not from the server.
        Insert(table, {{QString(41, u'a'), QStringLiteral("1")}});
        ADD_FAILURE();
    } catch (const EKolvexError& e) {
        EXPECT_TRUE(joined(e).contains(QStringLiteral("The following SQL-command could not be carried out:\r\nINSERT INTO")));
        // The error lists the values in the order of the placeholders, separated by a comma and a
        // line break, and shows the overlong value in full.
        EXPECT_TRUE(joined(e).contains(QStringLiteral("PARAMETER\r\n") + QString(41, u'a') + QStringLiteral(",\r\n1")));
    }
    EXPECT_THROW(Insert(table, {{QStringLiteral("x"), QStringLiteral("abc")}}), EKolvexError);
    EXPECT_THROW(Insert(table, {{QStringLiteral("x"), QStringLiteral("1"), QString(), QStringLiteral("32.13.2024")}}),
                 EKolvexError);
    // All three refused inserts left nothing behind, not even a row with the bad value missing.
    EXPECT_EQ(Count(table), 0);
    if (GetParam() == KDOTestBackend::SQLite) {
        // A date column holding text that is no date cannot be read.
        ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO %1 (NAME, ID, DAY) VALUES ('x', 1, 'soon')").arg(table)));
        // The read raises instead of returning an empty date, so damaged data is not mistaken for
        // a missing value.
        EXPECT_THROW(Read(QStringLiteral("SELECT NAME, ID, VAL, DAY, STAMP, NOTE FROM %1").arg(table)), EKolvexError);
    }
}

TEST_P(CommandSetTest, AFailingSetLeavesEveryTableAsBefore)
{
    const QString table = CreateEveryLetter(QStringLiteral("TRX"));
    Insert(table, {{QStringLiteral("keep"), QStringLiteral("1")}, {QStringLiteral("keep2"), QStringLiteral("2")}});
    TKDO_DF_ExecuteCommandSet set;
    // The third statement repeats ID 7 and breaks the unique index. By then the delete and the
    // first insert have already run, so both have to be taken back.
    const QStringList sqls = {QStringLiteral("DELETE FROM %1").arg(table),
                              QStringLiteral("INSERT INTO %1 (NAME, ID) VALUES ('new', 7)").arg(table),
                              QStringLiteral("INSERT INTO %1 (NAME, ID) VALUES ('dup', 7)").arg(table)};
    for (const QString& sql : sqls)
        set.Add(new TKDO_DF_ExecuteCommand())->SQLCmd->SQLCmd = sql;
    EXPECT_THROW(FDb->KDO_ExecuteCommandSet(set), EKolvexError);
    // The two old rows are back and the row with ID 7 is gone. The name is checked as well, since
    // a count alone would not show which rows survived.
    EXPECT_EQ(Count(table), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NAME FROM %1 WHERE ID=1").arg(table)), QStringLiteral("keep"));

    // Inside an outer transaction the set rolls back to its savepoint only.
    TKDO_ADOConnection& con = *FDb->ADOConnection();
    con.BeginTransaction(true);
    // Belongs to the outer transaction, so the failure of the set that follows must not remove it.
    Insert(table, {{QStringLiteral("outer"), QStringLiteral("3")}});
    // The same set object is run a second time; a failed run leaves it usable.
    EXPECT_THROW(FDb->KDO_ExecuteCommandSet(set), EKolvexError);
    // The failed set closed its own level and no other. PostgreSQL refuses further commands in a
    // transaction after an error until it is rolled back, at least to a savepoint, so without that
    // step the commit could not keep the row "outer".
    EXPECT_EQ(con.TransactionDepth(), 1);
    con.Commit();
    // keep, keep2 and outer make three rows.
    EXPECT_EQ(Count(table), 3);

    // The connection works on after the failures.
    Insert(table, {{QStringLiteral("after"), QStringLiteral("4")}});
    EXPECT_EQ(Count(table), 4);
}

// SQLite alone would run the first statement of a text (PostgreSQL's drivers run them all).
class SQLiteExecuteTest : public CommandSetTest {};

TEST_P(SQLiteExecuteTest, AnExecuteOfSeveralStatementsIsRefusedAndRunsNone)
{
    const QString table = CreateEveryLetter(QStringLiteral("MST"));
    Insert(table, {{QStringLiteral("keep"), QStringLiteral("1")}});
    // A second statement, also on a line of its own and after a comment, is refused as a whole.
    const QStringList texts = {
        QStringLiteral("DELETE FROM %1; INSERT INTO %1 (NAME, ID) VALUES ('new', 7)").arg(table),
        QStringLiteral("INSERT INTO %1 (NAME, ID) VALUES ('new', 7);\r\nDELETE FROM %1").arg(table),
        QStringLiteral("DELETE FROM %1; -- all\r\nINSERT INTO %1 (NAME, ID) VALUES ('new', 7);").arg(table),
    };
    for (const QString& text : texts) {
        TKDO_DF_ExecuteCommandSet set;
        set.Add(new TKDO_DF_ExecuteCommand())->SQLCmd->SQLCmd = text;
        try {
            FDb->KDO_ExecuteCommandSet(set);
            ADD_FAILURE() << "ran: " << text.toStdString();
        } catch (const EKolvexError& e) {
            // Checks the reason as well: a plain syntax error would also raise, but would not
            // prove that the second statement was noticed.
            EXPECT_TRUE(joined(e).contains(KDO_MultipleStatementsText())) << joined(e).toStdString();
        }
        // The count alone would not be enough. A delete followed by the insert of ID 7, run in
        // full, also leaves one row; only the name found under ID 1 shows that nothing ran.
        EXPECT_EQ(Count(table), 1) << text.toStdString();
        EXPECT_EQ(Scalar(QStringLiteral("SELECT NAME FROM %1 WHERE ID=1").arg(table)), QStringLiteral("keep"));
    }

    // One statement spread over lines, with a closing semicolon, blanks and a comment, runs.
    TKDO_DF_ExecuteCommandSet set;
    // A semicolon at the end is no second statement as long as only blanks and comments follow it.
    set.Add(new TKDO_DF_ExecuteCommand())->SQLCmd->SQLCmd =
        QStringLiteral("UPDATE %1\r\n SET NAME = 'changed'\r\n WHERE ID = 1; \r\n-- done\r\n").arg(table);
    FDb->KDO_ExecuteCommandSet(set);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NAME FROM %1 WHERE ID=1").arg(table)), QStringLiteral("changed"));
}

// A placeholder inside a comment is none to SQLite: the values would shift, or the condition
// that follows would never apply. Such a statement, and one left without its values, is refused.
TEST_P(SQLiteExecuteTest, ValuesThatDoNotMatchThePlaceholdersAreRefused)
{
    const QString table = CreateEveryLetter(QStringLiteral("BND"));
    Insert(table, {{QStringLiteral("keep"), QStringLiteral("1")}, {QStringLiteral("keep2"), QStringLiteral("2")}});
    // In the first row SQLite sees one placeholder, because :P1 stands in the comment, but there
    // are two values; run that way, the update would rename both rows. In the second, the bare
    // question mark has no value of its own. In the third there is a placeholder and no record.
    const struct {
        const char* Why;
        const char* Text;
        QStringList Values;
    } rows[] = {
        {"a value too many", "UPDATE %1 SET NAME = :P0 /* WHERE ID = :P1 */", {QStringLiteral("x"), QStringLiteral("1")}},
        {"a placeholder left unbound", "UPDATE %1 SET NAME = ? WHERE ID = :P1", {QString(), QStringLiteral("1")}},
        {"no values at all", "DELETE FROM %1 WHERE ID = :P1", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Why);
        TKDO_DF_ExecuteCommandSet set;
        auto* cmd = set.Add(new TKDO_DF_ExecuteCommand());
        cmd->SQLCmd->SQLCmd = QString::fromLatin1(row.Text).arg(table);
        fillEveryLetter(*cmd->TabDef);
        // With an empty list no record is added at all, which is a different case from a record
        // whose values are empty.
        if (!row.Values.isEmpty()) {
            TKDO_DF_DataRecord* record = cmd->AppendRecord();
            for (int i = 0; i < row.Values.size(); ++i)
                record->SetValue(i, row.Values.at(i));
        }
        try {
            FDb->KDO_ExecuteCommandSet(set);
            ADD_FAILURE() << "ran";
        } catch (const EKolvexError& e) {
            EXPECT_TRUE(joined(e).contains(KDO_PlaceholderMismatchText())) << joined(e).toStdString();
        }
        // Both rows must be there with names that still begin with keep. The count covers the
        // delete, the names cover the two updates.
        EXPECT_EQ(Count(table), 2);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME LIKE 'keep%'").arg(table)), QStringLiteral("2"));
    }
    // Matching values run, row after row.
    TKDO_DF_ExecuteCommandSet set;
    auto* cmd = set.Add(new TKDO_DF_ExecuteCommand());
    cmd->SQLCmd->SQLCmd = QStringLiteral("UPDATE %1 SET NAME = :P0 WHERE ID = :P1").arg(table);
    fillEveryLetter(*cmd->TabDef);
    // Two records make the update run twice, once for ID 1 and once for ID 2.
    for (const char* id : {"1", "2"}) {
        TKDO_DF_DataRecord* record = cmd->AppendRecord();
        record->SetValue(0, QStringLiteral("new"));
        record->SetValue(1, QString::fromLatin1(id));
    }
    FDb->KDO_ExecuteCommandSet(set);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = 'new'").arg(table)), QStringLiteral("2"));
}

// The server's own answer, without the text check of the read-only frame: a read that must be
// one statement runs none of a text that holds two. (PostgreSQL's ODBC driver has no such
// answer: it runs every statement of a prepared text.)
class SingleStatementReadTest : public CommandSetTest {};

TEST_P(SingleStatementReadTest, ASecondStatementIsRefusedByTheServer)
{
    const QString table = CreateEveryLetter(QStringLiteral("SSR"));
    Insert(table, {{QStringLiteral("keep"), QStringLiteral("1")}});
    // The refusal has to hold both with and without a bound value.
    for (const bool withParameter : {false, true}) {
        SCOPED_TRACE(withParameter ? "with a parameter" : "plain");
        TKDO_DF_ReadCommandSet set;
        auto* cmd = set.Add(new TKDO_DF_ReadCommand());
        cmd->SQLCmd->SQLCmd = withParameter ? QStringLiteral("SELECT NAME FROM %1 WHERE ID = :P1; DELETE FROM %1").arg(table)
                                            : QStringLiteral("SELECT NAME FROM %1; DELETE FROM %1").arg(table);
        cmd->TabDef->Add(field("NAME", 'C', 40));
        // ID is not among the selected columns. It stands at position 1 to give :P1 its type, and
        // ReadColumns = 1 keeps it out of the result.
        cmd->TabDef->Add(field("ID", 'N', 10));
        cmd->ReadColumns = 1;
        cmd->RecIDField = -1;
        cmd->SingleStatement = true;
        if (withParameter)
            cmd->DataRecords->Add(new TKDO_DF_DataRecord())->SetValue(1, QStringLiteral("1"));
        EXPECT_THROW(FDb->KDO_ReadCommandSet(set), EKolvexError);
        // The delete after the semicolon would have emptied the table, so one remaining row shows
        // that it did not run.
        EXPECT_EQ(Count(table), 1);
    }
    // One statement reads as before.
    TKDO_DF_ReadCommandSet set;
    auto* cmd = set.Add(new TKDO_DF_ReadCommand());
    cmd->SQLCmd->SQLCmd = QStringLiteral("SELECT NAME FROM %1").arg(table);
    cmd->TabDef->Add(field("NAME", 'C', 40));
    cmd->ReadColumns = 1;
    cmd->RecIDField = -1;
    // The flag stays on, to show that it refuses a second statement and not the read as such.
    cmd->SingleStatement = true;
    FDb->KDO_ReadCommandSet(set);
    ASSERT_EQ(cmd->DataRecords->Count(), 1);
    EXPECT_EQ(cmd->DataRecords->Record(0)->GetStringValue(0), QStringLiteral("keep"));
}

// The order of the set matters: the check and the existence test must meet a missing table, the
// third command creates it, and the fourth needs it to be there for its new column.
TEST_P(CommandSetTest, SwallowedFailuresInADDLSetLeaveTheSetWorking)
{
    const QString table = Table(QStringLiteral("DDL"));
    TKDO_DF_DDLCommandSet set;
    auto* check = set.Add(new TKDO_DF_DDLCommand());
    check->DDLAction = tddl_Check;  // fails: the table does not exist yet
    check->TableName = table;
    // With this off, the failure ends up in StrCheckOK and the commands that follow still run.
    check->RaiseException = false;
    fillEveryLetter(*check->TabDef);
    auto* exists = set.Add(new TKDO_DF_DDLCommand());
    exists->DDLAction = tddl_Exists;
    exists->TableName = table;
    auto* create = set.Add(new TKDO_DF_DDLCommand());
    create->DDLAction = tddl_CheckOrCreate;
    create->TableName = table;
    create->ExtendTabDef = true;
    fillEveryLetter(*create->TabDef);
    auto* add = set.Add(new TKDO_DF_DDLCommand());
    add->DDLAction = tddl_AddField;
    add->TableName = table;
    add->TabDef->Add(field("EXTRA", 'C', 20));
    FDb->KDO_DDLCommandSet(set);
    EXPECT_FALSE(check->StrCheckOK);
    EXPECT_FALSE(exists->TabExists);
    EXPECT_TRUE(create->TabExists);
    EXPECT_TRUE(create->StrCheckOK);
    EXPECT_EQ(create->TabDef->Count(), 7);  // nothing to extend: the table has exactly these
    EXPECT_TRUE(FDb->KDOINTTableExists(table));

    // The check now extends its list by the added column.
    TKOwned<TKDO_DF_TabDef> defOwner(new TKDO_DF_TabDef());
    TKDO_DF_TabDef& def = *defOwner;
    def.Add(field("NAME", 'C', 40));
    FDb->KDOINTCheckTable(table, def, ctopt_ExpandStructure);
    // NAME was given, and the check adds what it finds beyond it: the six other original columns
    // and EXTRA, eight in all. Their types and lengths come from the table.
    ASSERT_EQ(def.Count(), 8);
    EXPECT_EQ(def.Field(1)->FldType, u'N');
    // PostgreSQL folds unquoted names to lower case, so the name is compared in upper case.
    EXPECT_EQ(def.Field(7)->FldName.toUpper(), QStringLiteral("EXTRA"));
    EXPECT_EQ(def.Field(7)->FldUnits1, 20);

    // Dropping two columns, then a set that fails as a whole.
    TKDO_DF_DDLCommandSet drop;
    auto* dropCmd = drop.Add(new TKDO_DF_DDLCommand());
    dropCmd->DDLAction = tddl_DropFields;
    dropCmd->TableName = table;
    // The columns to drop are not listed in the command's TabDef but passed as names beside the
    // set.
    TStringList names;
    names.Add(QStringLiteral("EXTRA"));
    names.Add(QStringLiteral("NOTE"));
    FDb->KDO_DDLCommandSet(drop, &names);
    TKOwned<TKDO_DF_TabDef> afterOwner(new TKDO_DF_TabDef());
    TKDO_DF_TabDef& after = *afterOwner;
    after.Add(field("NAME", 'C', 40));
    FDb->KDOINTCheckTable(table, after, ctopt_ExpandStructure);
    // Eight columns less EXTRA and NOTE.
    EXPECT_EQ(after.Count(), 6);
}

TEST_P(CommandSetTest, StructureCheckFailures)
{
    const QString table = Table(QStringLiteral("STR"));
    // Created with plain SQL, so the table can differ from what a column list would have produced.
    ASSERT_TRUE(Exec(QStringLiteral("CREATE TABLE %1 (NAME VARCHAR(50), D VARCHAR(10))").arg(table)));
    TKOwned<TKDO_DF_TabDef> okOwner(new TKDO_DF_TabDef());
    TKDO_DF_TabDef& ok = *okOwner;
    ok.Add(field("NAME", 'C', 40));
    FDb->KDOINTCheckTable(table, ok, {});
    // 40 was asked for and 50 is there, so the check passes and reports 50.
    EXPECT_EQ(ok.Field(0)->FldUnits1, 50);

    // Columns are matched by position: where E is expected second and D stands there, the message
    // names both. The number of columns is checked as well, so the first case complains about 2 of
    // 3 and not about X. Naming fewer columns than the table has is allowed, as the last case is
    // refused for its type alone.
    struct Case {
        std::vector<std::pair<const char*, char>> fields;
        const char* message;
    } cases[] = {
        {{{"NAME", 'C'}, {"D", 'C'}, {"X", 'C'}}, "The table contains only 2 of the necessary 3 columns."},
        {{{"NAME", 'C'}, {"D", 'D'}}, "The column D is not a date field."},
        {{{"NAME", 'C'}, {"E", 'C'}}, "Column 2 with the name E not found. (found: D)"},
        {{{"NAME", 'S'}}, "The column NAME is no field of the type date/time."},
    };
    for (const Case& c : cases) {
        TKOwned<TKDO_DF_TabDef> defOwner(new TKDO_DF_TabDef());
        TKDO_DF_TabDef& def = *defOwner;
        for (const auto& [name, type] : c.fields)
            def.Add(field(name, type, 10));
        try {
            FDb->KDOINTCheckTable(table, def, {});
            ADD_FAILURE() << c.message;
        } catch (const EKolvexError& e) {
            // The letter case is ignored because the message may show a column name as the backend
            // reports it.
            EXPECT_TRUE(joined(e).contains(QString::fromLatin1(c.message), Qt::CaseInsensitive)) << joined(e).toStdString();
            EXPECT_TRUE(joined(e).contains(QStringLiteral("The table structure %1 contains error(s).").arg(table)));
        }
    }
}

TEST_P(CommandSetTest, ParameterQueriesNumberTheirRowsPerExecution)
{
    const QString table = CreateEveryLetter(QStringLiteral("PAR"));
    Insert(table, {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("a"), QStringLiteral("2")},
                   {QStringLiteral("b"), QStringLiteral("3")}});
    TKDO_DF_ReadCommandSet set;
    auto* cmd = set.Add(new TKDO_DF_ReadCommand());
    cmd->SQLCmd->SQLCmd = QStringLiteral("SELECT ID, NAME FROM %1 WHERE NAME = :P1 ORDER BY ID").arg(table);
    cmd->TabDef->Add(field("ID", 'N', 10));
    cmd->TabDef->Add(field("NAME", 'C', 40));
    cmd->ReadColumns = 2;
    cmd->RecIDField = -1;
    // Each parameter record causes one execution. The value sits at position 1 to match :P1, and
    // position 0 stays unset.
    cmd->DataRecords->Add(new TKDO_DF_DataRecord())->SetValue(1, QStringLiteral("a"));
    cmd->DataRecords->Add(new TKDO_DF_DataRecord())->SetValue(1, QStringLiteral("b"));
    FDb->KDO_ReadCommandSet(set);
    // Two parameter records went in and three result rows came out: the results take the place of
    // the parameters in the list, so a caller that still needs the parameters has to keep them
    // elsewhere.
    ASSERT_EQ(cmd->DataRecords->Count(), 3);
    // The number starts again with each execution: "a" gives the rows 1 and 2, "b" gives row 1.
    // RecID alone is therefore not unique across the result.
    EXPECT_EQ(cmd->DataRecords->Record(0)->RecID, 1);
    EXPECT_EQ(cmd->DataRecords->Record(1)->RecID, 2);
    EXPECT_EQ(cmd->DataRecords->Record(2)->RecID, 1);
    EXPECT_EQ(cmd->DataRecords->Record(2)->GetStringValue(0), QStringLiteral("3"));
    const QString trace = TraceText();
    // The trace lists the values under the number of the parameter record, which starts at 1.
    EXPECT_TRUE(trace.contains(QStringLiteral("REC0001:a")));
    EXPECT_TRUE(trace.contains(QStringLiteral("REC0002:b")));

    // With ReadColumns 0 the rows hold only their numbers.
    TKDO_DF_ReadCommandSet none;
    auto* bare = none.Add(new TKDO_DF_ReadCommand());
    bare->SQLCmd->SQLCmd = QStringLiteral("SELECT ID FROM %1").arg(table);
    bare->RecIDField = 0;
    FDb->KDO_ReadCommandSet(none);
    // Neither columns nor ReadColumns were set, yet there is one record per row of the table,
    // without values.
    ASSERT_EQ(bare->DataRecords->Count(), 3);
    EXPECT_EQ(bare->DataRecords->Record(0)->Count(), 0);

    // A failing execution names the command and the last value list.
    TKDO_DF_ReadCommandSet bad;
    auto* failing = bad.Add(new TKDO_DF_ReadCommand());
    failing->SQLCmd->SQLCmd = QStringLiteral("SELECT ID FROM %1 WHERE ID = :P0").arg(table);
    failing->TabDef->Add(field("ID", 'N', 10));
    failing->TabDef->Add(field("NAME", 'C', 40));
    failing->DataRecords->Add(new TKDO_DF_DataRecord())->SetValue(0, QStringLiteral("zz"));
    try {
        FDb->KDO_ReadCommandSet(bad);
        ADD_FAILURE();
    } catch (const EKolvexError& e) {
        // The message shows the statement as it was sent, with ? in place of :P0.
        EXPECT_TRUE(joined(e).contains(QStringLiteral("could not be carried out:\r\nSELECT ID FROM %1 WHERE ID = ?").arg(table)));
        EXPECT_TRUE(joined(e).contains(QStringLiteral("\r\nPARAMETER\r\nzz")));
    }
}

// The GIS class data of object tables, for the blob collection.
class TestBlobClass : public TK_Kolvex {
    TK_DECLARE_CLASS(TestBlobClass, TK_Kolvex)
public:
    // Keeps the raw bytes up to the end of the stream, so a test can compare them with what was
    // stored.
    void LoadKolvexClassFromStream(QIODevice* stream) override { Bytes = stream->readAll(); }
    QByteArray Bytes;
};

TEST_P(CommandSetTest, BlobsRoundTripAndKeepTheirRowsAligned)
{
    const QString table = CreateEveryLetter(QStringLiteral("BLB"));
    Insert(table, {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}});
    QByteArray bytes(1 << 20, Qt::Uninitialized);
    // A fixed seed gives the same bytes in every run, so a failure can be repeated. The size of 1
    // << 20 is divisible by 4, so filling by quint32 leaves no uninitialised byte.
    QRandomGenerator random(42);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    // Makes sure of a zero byte near the start, where code that treats the blob as a C string
    // would cut it off.
    bytes[5] = '\0';
    TKolvexStream out(bytes);
    FDb->KDO_PutBlobData(FDb->KDO_GetSQLDBTabName(table), QStringLiteral("DATA"), QStringLiteral("ID=1"), 15, out);
    TKolvexStream in;
    EXPECT_TRUE(FDb->KDO_GetBlobData(QStringLiteral("SELECT DATA FROM %1 WHERE ID=1").arg(table), in));
    // The stream is handed over at its start, so a caller can read it at once.
    EXPECT_EQ(in.Position(), 0);
    EXPECT_TRUE(in.Bytes() == bytes);
    EXPECT_FALSE(FDb->KDO_GetBlobData(QStringLiteral("SELECT DATA FROM %1 WHERE ID=99").arg(table), in));

    // A blob collection gets one object per row, also for the row without blob.
    RegisterModelClass<TestBlobClass>(1011);
    TKOwned<TK_Kolvex> coll = TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TK_Kolvex>());
    TKDO_DF_ReadCommandSet set;
    auto* cmd = set.Add(new TKDO_DF_ReadCommand());
    // The blob is selected under the alias EGISCLSDAT and is not in the TabDef; with ReadColumns =
    // 1 the records hold the ID alone.
    cmd->SQLCmd->SQLCmd = QStringLiteral("SELECT ID, DATA AS EGISCLSDAT FROM %1 ORDER BY ID").arg(table);
    cmd->TabDef->Add(field("ID", 'N', 10));
    cmd->ReadColumns = 1;
    // The command gets a bare pointer while coll remains the owner, so the collection has to live
    // longer than the read.
    cmd->FBlobObjectColl = coll.get();
    FDb->KDO_ReadCommandSet(set);
    ASSERT_EQ(cmd->DataRecords->Count(), 2);
    // Index r in the collection belongs to record r. If the row without a blob were skipped,
    // objects after it would be matched with the wrong records.
    ASSERT_EQ(coll->Count(), 2);
    // The cast is not checked at run time. It relies on TestBlobClass being registered before the
    // read, so that the collection holds objects of that class.
    EXPECT_TRUE(static_cast<TestBlobClass*>(coll->At(0))->Bytes == bytes);
    EXPECT_TRUE(static_cast<TestBlobClass*>(coll->At(1))->Bytes.isEmpty());
}

TEST_P(CommandSetTest, NamesThatAreNoSQLNamesAreRefused)
{
    const QString table = CreateEveryLetter(QStringLiteral("NAM"));
    // An additional statement, a leading digit, a comment sign and an empty name. An existing
    // table name is not needed, as the name itself is refused.
    for (const QString& bad : {QStringLiteral("T; DROP TABLE X"), QStringLiteral("1T"), QStringLiteral("T--"), QStringLiteral("")}) {
        try {
            // A malformed name raises and is not answered with false, which would read as "no such
            // table".
            FDb->KDOINTTableExists(bad);
            ADD_FAILURE() << bad.toStdString();
        } catch (const EKolvexError& e) {
            EXPECT_TRUE(e.HasADOError(QStringLiteral("80040E14"))) << joined(e).toStdString();
        }
    }
    TKOwned<TKDO_DF_TabDef> defOwner(new TKDO_DF_TabDef());
    TKDO_DF_TabDef& def = *defOwner;
    def.Add(field("A B", 'C', 10));
    try {
        FDb->KDOINTCreateTable(Table(QStringLiteral("NM2")), def);
        ADD_FAILURE();
    } catch (const EKolvexError& e) {
        // The blank makes A B no column name. The message gives the error code followed by the
        // name, so the column can be found in a long list.
        EXPECT_TRUE(joined(e).contains(QStringLiteral("80040E14: A B")));
        EXPECT_TRUE(joined(e).contains(QStringLiteral("could not be created")));
    }
    // The table name of a blob write is checked too. Pasted into an UPDATE, this one would bring
    // its own SET and comment out the rest, condition included.
    TKolvexStream blob(QByteArray("x"));
    EXPECT_THROW(FDb->KDO_PutBlobData(table + QStringLiteral(" SET NAME='x'; --"), QStringLiteral("DATA"), QStringLiteral("ID=1"), 15, blob),
                 EKolvexError);
    // The table name T is valid, so the refusal comes from the owner. The bad owner stays set in
    // FDb, which is why this stands at the end of the test.
    FDb->DatabaseDefs().FDBOwner = QStringLiteral("GEO;");
    EXPECT_THROW(FDb->KDOINTTableExists(QStringLiteral("T")), EKolvexError);
}

TEST_P(CommandSetTest, ChangingAColumnKeepsRowsAndIndexes)
{
    const QString table = CreateEveryLetter(QStringLiteral("MOD"));
    Insert(table, {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}});
    TKDO_DF_DDLCommandSet set;
    auto* cmd = set.Add(new TKDO_DF_DDLCommand());
    cmd->DDLAction = tddl_ModifyField;
    cmd->TableName = table;
    // Lists just the column to change; the others must stay as they are without being named.
    cmd->TabDef->Add(field("NAME", 'C', 80));
    FDb->KDO_DDLCommandSet(set);
    TKOwned<TKDO_DF_TabDef> defOwner(new TKDO_DF_TabDef());
    TKDO_DF_TabDef& def = *defOwner;
    // The 10 is a value that the check must overwrite. Getting 80 back shows that the length comes
    // from the table and not from this list.
    def.Add(field("NAME", 'C', 10));
    FDb->KDOINTCheckTable(table, def, {});
    EXPECT_EQ(def.Field(0)->FldUnits1, 80);
    EXPECT_EQ(Count(table), 2);
    // ID 1 is taken, so this insert fails only if the unique index still exists after the change.
    EXPECT_THROW(Insert(table, {{QStringLiteral("c"), QStringLiteral("1")}}), EKolvexError);  // unique index again
}

// gtest runs a TEST_P for the class named in it, so the tests of CommandSetTest are not repeated
// for the classes derived from it. Each class needs its own line here, and its list of values
// decides on which backends it runs.
INSTANTIATE_TEST_SUITE_P(Backends, SQLiteExecuteTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);
INSTANTIATE_TEST_SUITE_P(Backends, SingleStatementReadTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL), KDOTestBackendName);
INSTANTIATE_TEST_SUITE_P(Backends, CommandSetTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

} // namespace
} // namespace KDO_CommandSetExecution_test
