/*
 * Reads the same SQLite data through the native statement and through the Qt driver and requires
 * equal results. Read builds a command set, switches the connection to the wanted path and
 * flattens what comes back into a ReadResult that can be compared as a whole. CreateEveryType
 * supplies a table whose values often do not fit their declared column types. The driver's result
 * serves as the reference, and some literal texts are checked besides. Further tests cover failing
 * reads, several parameter rows and the conversion of floats to text.
 */
#include "db/connection/KDO_Database.h"
#include "db/connection/KDO_ADOConnection.h"

#include "core/messages/EKolvexError.h"
#include "tests/db/connection/KDO_Database_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

// Read queries on SQLite, plain and with parameters, step the native statement; with the
// connection's native reads off they go through the Qt driver. Both must give the same rows,
// texts and column types.
namespace KDO_SQLiteRead_test {
namespace {

// The new object is handed straight to TabDef->Add by the callers, and nothing here deletes it.
// The units are narrowed to eight bits, so they have to lie between 0 and 255.
TKDO_DF_FldEntry* field(const char* name, char type, int units1 = 0, int units2 = 0)
{
    return new TKDO_DF_FldEntry(QString::fromLatin1(name), QChar::fromLatin1(type), static_cast<quint8>(units1),
                                static_cast<quint8>(units2), 0, 0, 0);
}

// Joins all error lines, so that a search finds a text whichever line holds it.
QString joined(const EKolvexError& e)
{
    return e.Errors().join(u'\n');
}

// How a query is read: plain on the native statement, as a parameter query on the native
// statement, or as a parameter query through the Qt driver.
enum class TReadPath { Native, NativeParameters, Driver };

// Holds copies of the values, since the command set they come from ends with the Read call.
struct ReadResult {
    QList<qint32> RecIDs;
    // For each row, pairs of column index and text. A NULL has no pair, so rows can differ in
    // length and a position in the list is not a column number.
    QList<QList<QPair<qint16, QString>>> Rows;
    QStringList Columns;  // name, letter, units and data-set type of every column after the read
};

class SQLiteReadTest : public DatabaseFixture {
protected:
    // Reads the query (which ends in a WHERE clause) with the given options; the parameter
    // queries bind ":P1" (the NUM column) to 1.
    ReadResult Read(const QString& sql, TReadPath path, bool extend, qint32 recIdField = -1, bool alternate = false)
    {
        // True for both parameter paths, the native one included. It decides whether the query
        // gets a parameter; which side runs it is decided by NativeReads below.
        const bool throughDriver = path != TReadPath::Native;
        // Turns native reads on again when Read is left, also by an exception. The tests of
        // failing reads need that, or the next read on the same connection would still go through
        // the driver.
        struct NativeReads {
            TKDO_ADOConnection& Con;
            ~NativeReads() { Con.NativeReads = true; }
        } nativeReads{*FDb->ADOConnection()};
        nativeReads.Con.NativeReads = path != TReadPath::Driver;
        TKDO_DF_ReadCommandSet set;
        auto* cmd = set.Add(new TKDO_DF_ReadCommand());
        // The added condition is true for the bound value 1, so the parameter query returns the
        // same rows as the plain one. It is appended as text, "WHERE rowid <> 7" becoming "WHERE
        // rowid <> 7 AND :P1 = 1", which is why the query has to end in its WHERE clause.
        cmd->SQLCmd->SQLCmd = throughDriver ? sql + QStringLiteral(" AND :P1 = 1") : sql;
        cmd->TabDef->Add(field("TXT", 'C', 40));
        cmd->TabDef->Add(field("NUM", 'N', 15, 4));
        cmd->TabDef->Add(field("INTG", 'N', 10));
        cmd->TabDef->Add(field("DAY", 'D'));
        cmd->TabDef->Add(field("STAMP", 'S'));
        cmd->TabDef->Add(field("NOTE", 'M'));
        cmd->TabDef->Add(field("DATA", 'B'));
        // With extend the number is left open as -1 and columns beyond the seven declared ones are
        // added to TabDef; otherwise exactly those seven are read.
        cmd->ReadColumns = extend ? -1 : static_cast<qint32>(cmd->TabDef->Count());
        cmd->ExtendTabDef = extend;
        cmd->AllowAlternateOrder = alternate;
        cmd->RecIDField = recIdField;
        // DataRecords carries the parameter rows into the read and the result rows out of it.
        // Index 1 is both the number in :P1 and the position of NUM in TabDef.
        if (throughDriver)
            cmd->DataRecords->Add(new TKDO_DF_DataRecord())->SetValue(1, QStringLiteral("1"));
        FDb->KDO_ReadCommandSet(set);
        ReadResult result;
        for (qsizetype r = 0; r < cmd->DataRecords->Count(); ++r) {
            const TKDO_DF_DataRecord& record = *cmd->DataRecords->Record(r);
            result.RecIDs.append(record.RecID);
            QList<QPair<qint16, QString>> values;
            for (qsizetype e = 0; e < record.Count(); ++e)
                values.append({record.Entry(e)->Idx, record.Entry(e)->HDat});
            result.Rows.append(values);
        }
        // Counted after the read, so that columns added by it are compared as well.
        for (qsizetype i = 0; i < cmd->TabDef->Count(); ++i) {
            const TKDO_DF_FldEntry& f = *cmd->TabDef->Field(i);
            result.Columns.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                                      .arg(f.FldName, QString(f.FldType))
                                      .arg(f.FldUnits1)
                                      .arg(f.FldUnits2)
                                      .arg(f.FldBDETyp)
                                      .arg(f.PhysIndex));
        }
        return result;
    }

    // Creates thirteen columns and seven rows. SQLite keeps a value's own storage class when it
    // cannot convert it to the column's type, so a number column can hold text and a text column a
    // blob. The rows are numbered 1 to 7 by rowid in the order of the list, which the queries of
    // the tests use to pick or leave out the last one.
    QString CreateEveryType()
    {
        const QString table = Table(QStringLiteral("NAT"));
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a QString.
        EXPECT_TRUE(Exec(QStringLiteral("CREATE TABLE %1 (TXT VARCHAR(40), NUM NUMERIC(15,4), INTG INTEGER, "
                                        "DAY DATE, STAMP TIMESTAMP, NOTE TEXT, DATA BLOB, DBL DOUBLE, BIG BIGINT, "
                                        "SMALL SMALLINT, FLAG BOOLEAN, ODD FOOTYPE, PLAIN)")
                             .arg(table)));
        // Several values sit on a limit: 9007199254740993 is 2^53 + 1 and would change on a detour
        // through a double, 2147483648 no longer fits a signed 32-bit integer, and
        // -9223372036854775808 is the smallest 64-bit one. Others are empty texts, empty blobs,
        // negative zeros and dates in differing forms.
        const char* const rows[] = {
            "'plain', 12.5, 7, '2024-02-29', '2024-02-29 23:59:58', 'memo', X'00FF10', 0.1, 9007199254740993, 3, 1, "
            "'odd', 5",
            "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL",
            "'', '', -0, '1899-12-30', '1899-12-30 00:00:00', '', X'', -0.0, -9223372036854775808, -32768, 0, 1e20, ''",
            "'Größe ≥ 3 µm', 123456789012345678901234567890, 2147483648, '1000-01-01', '2024-12-31', 'ä\r\nb', "
            "X'41', 1e300, 1, 2, 3, X'C3A4', 2.5",
            "'  padded  ', -0.000012345, 42, '2024-01-05T10:11:12', '2024-03-31 02:30:00', ' ', NULL, "
            "1234567890123445, 0, 0, 0, 1.5, 9",
            "X'E282AC', '1e5', '7.0', '2024-01-05 10:11:12', '05.01.2024 10:11', 12, 'x', '3.25', '12', '4', NULL, "
            "7.75, '8'",
            "'7', 'abc1', 3.75, '2024-1-5', '2024-01-05 10:11', 1.5, 'text', 1e-7, 0, 0, 0, NULL, NULL",
        };
        for (const char* row : rows)
            EXPECT_TRUE(Exec(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, QString::fromUtf8(row)))) << row;
        return table;
    }
};

TEST_P(SQLiteReadTest, NativeReadGivesTheDriversTextsAndTypes)
{
    const QString table = CreateEveryType();
    // Row 7 has a text without a numeric value in NUM and would make each read fail; it has a test
    // of its own.
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE rowid <> 7").arg(table);
    struct Case {
        bool Extend;
        qint32 RecIDField;
        bool Alternate;
    };
    // Declared columns only, then all columns, then all columns with the record number taken from
    // column 2 (INTG), and finally all columns with alternate order allowed.
    const Case cases[] = {{false, -1, false}, {true, -1, false}, {true, 2, false}, {true, -1, true}};
    for (const Case& c : cases) {
        const ReadResult driver = Read(sql, TReadPath::Driver, c.Extend, c.RecIDField, c.Alternate);
        for (const TReadPath path : {TReadPath::Native, TReadPath::NativeParameters}) {
            const ReadResult native = Read(sql, path, c.Extend, c.RecIDField, c.Alternate);
            EXPECT_EQ(native.RecIDs, driver.RecIDs);
            // Stops the test on a different row count, because the loop indexes both lists by the
            // same number.
            ASSERT_EQ(native.Rows.size(), driver.Rows.size());
            for (qsizetype r = 0; r < native.Rows.size(); ++r)
                EXPECT_EQ(native.Rows.at(r), driver.Rows.at(r))
                    << "row " << r << " extend " << c.Extend << " path " << int(path);
            EXPECT_EQ(native.Columns, driver.Columns) << native.Columns.join(u'|').toStdString() << "\n"
                                                     << driver.Columns.join(u'|').toStdString();
        }
    }

    // A few texts as they stand, so that both paths are not wrong alike.
    const ReadResult r = Read(sql, TReadPath::Native, true);
    ASSERT_EQ(r.Rows.size(), 6);
    // Looks a column up by its index, since NULLs leave gaps in the pairs. A missing column gives
    // a null QString, which compares equal to an empty one; that is why the NULL row is checked by
    // its empty list instead.
    auto value = [&r](qsizetype row, qint16 column) {
        for (const auto& v : r.Rows.at(row))
            if (v.first == column)
                return v.second;
        return QString();
    };
    EXPECT_EQ(value(0, 0), QStringLiteral("plain"));
    EXPECT_EQ(value(0, 1), QStringLiteral("12.5"));
    EXPECT_EQ(value(0, 3), QStringLiteral("29.02.2024"));
    EXPECT_EQ(value(0, 4), QStringLiteral("29.02.2024 23:59:58"));
    EXPECT_EQ(value(0, 7), QStringLiteral("0.1"));
    EXPECT_EQ(value(0, 8), QStringLiteral("9007199254740993"));
    EXPECT_TRUE(r.Rows.at(1).isEmpty());                    // NULLs
    EXPECT_EQ(value(2, 2), QStringLiteral("0"));            // -0 as integer
    EXPECT_EQ(value(2, 3), QString());                      // the zero date
    EXPECT_EQ(value(2, 4), QString());
    EXPECT_EQ(value(2, 11), QStringLiteral("100000000000000000000"));  // a float in a text column
    EXPECT_EQ(value(3, 0), QStringLiteral("Größe ≥ 3 µm"));
    // The thirty-digit number is stored as a float and written with fifteen significant digits:
    // 123456789012345|678... rounds up to 123456789012346, followed by fifteen zeros.
    EXPECT_EQ(value(3, 1), QStringLiteral("123456789012346000000000000000"));
    EXPECT_EQ(value(3, 3), QStringLiteral("01.01.1000"));
    // The stored text is a date alone, and the time stamp column completes it with midnight.
    EXPECT_EQ(value(3, 4), QStringLiteral("31.12.2024 00:00:00"));
    EXPECT_EQ(value(3, 5), QStringLiteral("ä\r\nb"));
    EXPECT_EQ(value(3, 11), QStringLiteral("ä"));           // a blob in a text column
    EXPECT_EQ(value(4, 0), QStringLiteral("  padded  "));
    EXPECT_EQ(value(4, 1), QStringLiteral("-0.000012345"));
    EXPECT_EQ(value(4, 3), QStringLiteral("05.01.2024"));   // ISO with T
    // The value is a blob with the three UTF-8 bytes of the euro sign, decoded as text.
    EXPECT_EQ(value(5, 0), QStringLiteral("€"));
    // The text '1e5' looks like a number, so the numeric column stores it as one and it comes back
    // without an exponent.
    EXPECT_EQ(value(5, 1), QStringLiteral("100000"));
    EXPECT_EQ(value(5, 4), QStringLiteral("05.01.2024 10:11:00"));
}

TEST_P(SQLiteReadTest, UnreadableValuesAndBadTextsFailAlike)
{
    const QString table = CreateEveryType();
    // Row 7 holds "abc1" in the number column.
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE rowid = 7").arg(table);
    // The message counts rows of the result, so the row with rowid 7 is row 1 here. All three
    // paths have to give this same sentence.
    const QString line = QStringLiteral("The value of the column NUM in row 1 of the table - cannot be read.");
    for (const TReadPath path : {TReadPath::Native, TReadPath::NativeParameters, TReadPath::Driver}) {
        try {
            Read(sql, path, false);
            ADD_FAILURE() << int(path);
        } catch (const EKolvexError& e) {
            EXPECT_TRUE(joined(e).contains(line)) << int(path) << ": " << joined(e).toStdString();
        }
    }

    // Texts the native statement does not take go to the driver, which refuses them.
    for (const QString& bad : {QStringLiteral("SELECT * FROM %1_MISSING WHERE 1=1").arg(table),
                               QStringLiteral("SELECT * FRM %1 WHERE 1=1").arg(table),
                               QStringLiteral("SELECT * FROM %1 WHERE 1=1; DELETE FROM %1").arg(table)}) {
        try {
            Read(bad, TReadPath::Native, false);
            ADD_FAILURE() << bad.toStdString();
        } catch (const EKolvexError& e) {
            // The refusal quotes the statement in full. For the parameter query below, the text
            // sent is longer by the added condition but still contains this one.
            EXPECT_TRUE(joined(e).contains(bad)) << joined(e).toStdString();
        }
        // As a parameter query the native statement leaves them to the driver as well.
        try {
            Read(bad, TReadPath::NativeParameters, false);
            ADD_FAILURE() << bad.toStdString();
        } catch (const EKolvexError& e) {
            EXPECT_TRUE(joined(e).contains(bad)) << joined(e).toStdString();
        }
    }
    // All seven rows are still there, so the DELETE behind the semicolon was not carried out on
    // either path.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)), QStringLiteral("7"));

    // An error after the first row fails the read instead of ending it early.
    const QString overflow = QStringLiteral("SELECT CASE WHEN rowid > 2 THEN abs(rowid - rowid - 9223372036854775807 - 1) ELSE TXT END "
                                            "AS TXT FROM %1 WHERE 1=1 ORDER BY rowid")
                                 .arg(table);
    // Rows 1 and 2 return TXT. From rowid 3 on the expression yields the smallest 64-bit integer,
    // whose abs has no 64-bit result, and SQLite reports an integer overflow. The error thus
    // arises while stepping, after good rows, and must not be taken for the end of the result.
    try {
        TKDO_DF_ReadCommandSet set;
        auto* cmd = set.Add(new TKDO_DF_ReadCommand());
        cmd->SQLCmd->SQLCmd = overflow;
        cmd->TabDef->Add(field("TXT", 'C', 40));
        cmd->ReadColumns = 1;
        FDb->KDO_ReadCommandSet(set);
        ADD_FAILURE();
    } catch (const EKolvexError& e) {
        EXPECT_TRUE(joined(e).contains(QStringLiteral("overflow"), Qt::CaseInsensitive)) << joined(e).toStdString();
    }
}

// One statement run for several parameter rows: each row's results in turn, a NULL parameter
// matching nothing, the same on the native statement as through the driver.
TEST_P(SQLiteReadTest, ParameterRowsReadOneAfterAnother)
{
    const QString table = Table(QStringLiteral("PRM"));
    ASSERT_TRUE(Exec(QStringLiteral("CREATE TABLE %1 (ID INTEGER, TXT VARCHAR(10), VAL DOUBLE)").arg(table)));
    ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO %1 VALUES (1, 'a', 0.5), (2, 'b', -2), (2, 'c', 1e-3), (3, NULL, NULL)")
                         .arg(table)));
    // Runs the parameter query on the chosen path, turns native reads on again and gives each
    // record as one line: its RecID, then index=text for each value present.
    const auto read = [&](bool native) {
        FDb->ADOConnection()->NativeReads = native;
        TKDO_DF_ReadCommandSet set;
        auto* cmd = set.Add(new TKDO_DF_ReadCommand());
        cmd->SQLCmd->SQLCmd = QStringLiteral("SELECT ID, TXT, VAL FROM %1 WHERE ID = :P0 ORDER BY TXT").arg(table);
        cmd->TabDef->Add(field("ID", 'N', 10));
        cmd->TabDef->Add(field("TXT", 'C', 10));
        cmd->TabDef->Add(field("VAL", 'N', 15, 4));
        cmd->ReadColumns = 3;
        cmd->RecIDField = 0;
        // The ids are deliberately unsorted, so the result shows the order of the parameter rows.
        // The empty one adds a record without a value, which binds NULL, and ID = NULL is true for
        // no row.
        for (const char* id : {"2", "", "3", "1"}) {
            auto* row = cmd->DataRecords->Add(new TKDO_DF_DataRecord());
            if (*id)
                row->SetValue(0, QString::fromLatin1(id));
        }
        FDb->KDO_ReadCommandSet(set);
        FDb->ADOConnection()->NativeReads = true;
        QStringList rows;
        for (qsizetype r = 0; r < cmd->DataRecords->Count(); ++r) {
            const TKDO_DF_DataRecord& record = *cmd->DataRecords->Record(r);
            QStringList values{QString::number(record.RecID)};
            for (qsizetype e = 0; e < record.Count(); ++e)
                values.append(QString::number(record.Entry(e)->Idx) + u'=' + record.Entry(e)->HDat);
            rows.append(values.join(u' '));
        }
        return rows;
    };
    const QStringList native = read(true);
    EXPECT_EQ(native, read(false));
    // Id 2 gives two rows, sorted by TXT within that run, the NULL gives none, and 3 comes before
    // 1. Record 3 has only its ID because TXT and VAL are NULL. RecIDField 0 takes the record
    // number from ID, so both numbers agree.
    EXPECT_EQ(native, (QStringList{QStringLiteral("2 0=2 1=b 2=-2"), QStringLiteral("2 0=2 1=c 2=0.001"),
                                   QStringLiteral("3 0=3"), QStringLiteral("1 0=1 1=a 2=0.5")}));
}

// The float text is worked out on bytes; it must be the neutral form of the driver's digits.
TEST(KDOFloatText, IsTheNeutralFormOfFifteenDigits)
{
    // Fifteen digits hide the rounding of binary sums: 0.1 + 0.2 is slightly above 0.3 and still
    // gives "0.3". Negative zero loses its sign, exponents are written out, and infinities (1e300
    // * 1e300) and NaN give an empty text.
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {0.0, "0"},          {-0.0, "0"},        {0.125, "0.125"},     {-2.5, "-2.5"},       {100.0, "100"},
        {1e20, "100000000000000000000"},         {1e-7, "0.0000001"},  {-1.5e-10, "-0.00000000015"},
        {123456789012345678.0, "123456789012346000"},                 {0.1 + 0.2, "0.3"},   {1e300 * 1e300, ""},
        {-1e300 * 1e300, ""}, {std::numeric_limits<double>::quiet_NaN(), ""},               {7.0, "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KDO_FloatText(c.Value), QString::fromLatin1(c.Text)) << c.Value;
        // The byte version has to agree with the QString version for every case, the empty texts
        // included.
        std::string ascii;
        KDO_FloatTextAscii(c.Value, ascii);
        EXPECT_EQ(ascii, c.Text) << c.Value;
    }
    // Subnormal values hold fewer digits than fifteen: their shortest text is no guide.
    for (const double value : {2.6774291844330289e-316, std::numeric_limits<double>::denorm_min(),
                               -std::numeric_limits<double>::min() / 3, std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::max()})
        EXPECT_EQ(KDO_FloatText(value), KDO_NeutralNumberText(QString::number(value, 'g', 15))) << value;
    // The fixed seed gives the same numbers on each run, so a failing value can be reproduced.
    std::mt19937_64 random(4711);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    // The range goes down into the subnormal numbers. At the upper end a product such as 9 *
    // 10^308 exceeds the largest double and becomes infinite, so that case can be drawn too.
    std::uniform_int_distribution<int> exponent(-320, 308);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        // ASSERT ends the loop at the first difference instead of reporting up to 20000 of them.
        ASSERT_EQ(KDO_FloatText(value), KDO_NeutralNumberText(QString::number(value, 'g', 15))) << value;
    }
}

// The TEST_P bodies above run only through this instantiation, and only for the SQLite backend.
INSTANTIATE_TEST_SUITE_P(Backends, SQLiteReadTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace KDO_SQLiteRead_test
