/*
 * Runs tables of texts through the checks for SQL column lists, order lists and whole user
 * queries, and through the functions that write text literals. For the lists and queries, a
 * validity function returns a verdict, and a matching check function is expected to throw
 * EKolvexError on a refused text and stay silent on a good one. The tables cover the verdicts, and
 * short try blocks after them cover the error text. The literal test instead compares the written
 * text for several sets of backend rules.
 */
#include "db/connection/KDO_SQLNames.h"

#include "core/messages/EKolvexError.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

namespace KDO_SQLNames_test {
namespace {

TEST(SQLNamesTest, ColumnAndOrderListsHoldNamesOnly)
{
    // One text with two expected verdicts, because the column and order grammars overlap without
    // being equal: "ID AS X" and "*" pass only as columns, "ID DESC, GRP asc" only as an order,
    // and "GRP, ID" as both.
    struct Row {
        const char* list;
        bool asColumns;
        bool asOrder;
    };
    const Row rows[] = {
        {"ID", true, true},
        {"GRP, ID", true, true},
        {"  GRP ,ID  ", true, true},
        {"T.ID, GEO.T.GRP", true, true},
        {"*", true, false},
        {"T.*, ID", true, false},
        {"MAX(INVID)", true, true},
        {"Count(ID) AS VCNT", true, false},
        {"COUNT (*)", true, true},
        {"sum( T.VAL ) AS S, MIN(VAL)", true, false},
        {"sum( T.VAL ), MIN(VAL) DESC", false, true},
        {"ID DESC, GRP asc", false, true},
        {"ID AS X", true, false},
        {"", false, false},
        {"ID,", false, false},
        {"ID) || ('x'", false, false},
        {"ID || 'x'", false, false},
        {"ID; DROP TABLE T", false, false},
        {"ID FROM T UNION SELECT PASSWORD", false, false},
        {"ID X", false, false},
        {"ID AS", false, false},
        {"* AS X", false, false},
        {"T.*.ID", false, false},
        {"1ID", false, false},
        {"LOWER(ID)", false, false},
        {"MAX(ID, GRP)", false, false},
        {"MAX(ID", false, false},
        {"(SELECT GRP FROM T)", false, false},
        {"ID -- comment", false, false},
        {"\"ID\"", false, false},
        {"T..ID", false, false},
        {"ID DESC DESC", false, false},
        {"GR\u00dcN", false, false},
    };
    for (const Row& row : rows) {
        // The last row holds a non-ASCII letter, so the bytes have to be decoded as UTF-8 to
        // arrive as one character.
        const QString list = QString::fromUtf8(row.list);
        EXPECT_EQ(KDO_IsValidSQLFieldList(list), row.asColumns) << row.list;
        EXPECT_EQ(KDO_IsValidSQLOrderList(list), row.asOrder) << row.list;
    }

    try {
        // The error is a single line, the code "80040E14: " followed by the refused list
        // unchanged. ADD_FAILURE is reached only when nothing was thrown.
        KDO_CheckSQLFieldList(QStringLiteral("ID) || ('x'"));
        ADD_FAILURE();
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.Errors(), QStringList({QStringLiteral("80040E14: ID) || ('x'")}));
    }
    EXPECT_THROW(KDO_CheckSQLOrderList(QStringLiteral("*")), EKolvexError);
    EXPECT_NO_THROW(KDO_CheckSQLOrderList(QStringLiteral("ID DESC")));
}

// A user's text passes only when no server's quoting rules leave ";", a comment or a word that
// ends the transaction outside a literal.
class UserSQLTest : public MessagesFixture {};

// Refused rows hide a separator from one set of quoting rules but not from another. In SELECT
// 'a\''; DELETE FROM T; SELECT ' the doubled quote keeps everything up to the last quote in one
// literal under standard rules. With backslash escapes \' is a character, the next quote closes
// the literal, and the ";" stands outside. One such reading is enough to refuse the text.
TEST_F(UserSQLTest, UserSqlIsOneStatementUnderEveryServersQuotingRules)
{
    const struct {
        const char* Text;
        const char* Found;  // empty: valid
    } rows[] = {
        {"SELECT ID FROM T WHERE GRP = 'a;b' OR GRP = '--' OR GRP = '/*'", ""},
        {"SELECT \"A;B\" FROM T", ""},
        {"SELECT ID FROM T WHERE GRP = 'it''s; fine'", ""},
        {"SELECT COMMITTED, EXECUTOR, ID_COMMIT FROM T", ""},
        {"SELECT ID FROM T WHERE GRP = $1 OR X$Y = 2", ""},
        {"SELECT ID FROM T WHERE D > #2020-01-01#", ""},
        {"SELECT ID FROM T WHERE A = 5 - -3", ""},
        {"SELECT ID FROM T;", ";"},
        {"SELECT ID FROM T -- x", "--"},
        {"SELECT ID /* x */ FROM T", "/*"},
        {"SELECT ID FROM T commit", "commit"},
        {"SELECT ID FROM T ROLLBACK", "ROLLBACK"},
        {"SELECT ID FROM T EXEC('x')", "EXEC"},
        {"SELECT ID FROM T Execute x", "Execute"},
        // Backslash escapes (MySQL; PostgreSQL without standard strings).
        {"SELECT 'a\\''; DELETE FROM T; SELECT '", ";"},
        // PostgreSQL escape strings and dollar quotes.
        {"SELECT E'\\''; DELETE FROM T; SELECT '", ";"},
        {"SELECT $$'$$; DELETE FROM T WHERE 'x' = '", ";"},
        {"SELECT $q$'$q$ COMMIT DELETE FROM T WHERE 'x' = '", "COMMIT"},
        // Bracketed and back-quoted names (SQL Server, Access, SQLite; MySQL).
        {"SELECT [a'] FROM T; DELETE FROM T WHERE 'x' = '", ";"},
        {"SELECT `a'` FROM T; DELETE FROM T WHERE 'x' = '", ";"},
        // MySQL: "#" comments and double-quoted strings with escapes.
        {"SELECT 1 #'\n; DELETE FROM T WHERE 'x' = '", ";"},
        {"SELECT \"a\\\"\"; DELETE FROM T WHERE 'x' = '", ";"},
    };
    for (const auto& row : rows) {
        const QString text = QString::fromUtf8(row.Text);
        // The start value shows that the function writes the output on valid texts too: those rows
        // expect an empty string, so a leftover "unset" fails.
        QString found = QStringLiteral("unset");
        // An empty Found means the text is expected to pass. For "SELECT ID FROM T;" the first
        // character is ";", so the expected verdict is false and the same string is then expected
        // in found.
        EXPECT_EQ(KDO_IsValidUserSQL(text, &found), *row.Found == 0) << row.Text;
        EXPECT_EQ(found, QString::fromUtf8(row.Found)) << row.Text;
    }

    try {
        KDO_CheckUserSQL(QStringLiteral(" SELECT 1; SELECT 2 "));
        ADD_FAILURE();
    } catch (const EKolvexError& e) {
        // All error lines are joined, so the test does not depend on which of them names the
        // refused part and which quotes the statement.
        const QString text = e.Errors().join(u'\n');
        EXPECT_TRUE(text.contains(QStringLiteral("\";\"")) && text.contains(QStringLiteral("SELECT 1; SELECT 2")))
            << text.toStdString();
    }
    EXPECT_NO_THROW(KDO_CheckUserSQL(QStringLiteral("SELECT 1")));
}

// Blanks and opening parentheses before the first word are skipped, and closing ones are not
// required here: the WITH row opens two that stay open. The word is compared whole and without
// regard to case, so "SELECT*FROM T" passes while "SELECTED" is refused. When no word follows, as
// in " ( ", the text is refused with an empty found.
TEST_F(UserSQLTest, UserSqlIsAQueryByItsFirstWord)
{
    const struct {
        const char* Text;
        bool Valid;
        const char* Found;    // the refused part
        // Expected verdict when the third argument is true. It differs from Valid only for "TABLE
        // T".
        bool OnPostgreSQL;    // valid there
    } rows[] = {
        {"SELECT 1", true, "", true},
        {"  select 1", true, "", true},
        {"((SELECT 1))", true, "", true},
        {"( \r\n\t( WITH C AS (SELECT 1 AS A) SELECT A FROM C", true, "", true},
        {"VALUES (1), (2)", true, "", true},
        {"SELECT*FROM T", true, "", true},
        {"TRANSFORM Count(ID) SELECT A FROM T GROUP BY A PIVOT B", true, "", true},
        {"TABLE T", false, "TABLE", true},
        {"COPY (SELECT 1) TO PROGRAM 'true'", false, "COPY", false},
        {"xp_cmdshell 'dir'", false, "xp_cmdshell", false},
        {"sp_executesql N'DELETE FROM t'", false, "sp_executesql", false},
        {"DO $$BEGIN END$$", false, "DO", false},
        {"(DELETE FROM T)", false, "DELETE", false},
        {"SELECTED", false, "SELECTED", false},
        {"\"SELECT\" 1", false, "\"", false},
        {"", false, "", false},
        {" ( ", false, "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Text);
        const QString text = QString::fromUtf8(row.Text);
        QString found = QStringLiteral("unset");
        EXPECT_EQ(KDO_IsValidUserSQL(text, &found), row.Valid);
        EXPECT_EQ(found, QString::fromUtf8(row.Found));
        // Only the verdict is compared in this call; found was already checked for the call
        // without the third argument.
        EXPECT_EQ(KDO_IsValidUserSQL(text, &found, true), row.OnPostgreSQL);
    }
    try {
        KDO_CheckUserSQL(QStringLiteral(" COPY (SELECT 1) TO PROGRAM 'true' "));
        ADD_FAILURE();
    } catch (const EKolvexError& e) {
        // The number identifies the error independently of its wording; the texts below show that
        // it names the refused word in quotes and still carries the statement.
        EXPECT_EQ(e.KDError(), 10349);
        const QString text = e.Errors().join(u'\n');
        EXPECT_TRUE(text.contains(QStringLiteral("\"COPY\"")) && text.contains(QStringLiteral("TO PROGRAM 'true'")))
            << text.toStdString();
    }
}

// Text literals by the backend's rules: standard SQL doubles quotes only; PostgreSQL writes a
// text with a backslash in the E'' form, readable whatever standard_conforming_strings says;
// MySQL (and PostgreSQL with standard strings off, for the inside of a plain literal) doubles
// backslashes too.
TEST(SQLNamesTest, TextLiteralsByTheBackendsRules)
{
    // The first flag selects the E'' form for texts with a backslash, the second says that a plain
    // literal reads backslashes as escapes. The default has both off, so only quotes are doubled.
    const TKDOLiteralRules standard;
    const TKDOLiteralRules postgres{true, false};
    const TKDOLiteralRules postgresOff{true, true};
    const TKDOLiteralRules mysql{false, true};
    // Expected texts for one value. The value \' becomes '\''' by the standard, E'\\''' for
    // PostgreSQL and '\\''' for MySQL; the last column is the same content without any surrounding
    // quotes.
    const struct {
        const char* Value;
        const char* Standard;
        const char* PostgreSQL;
        const char* MySQL;
        const char* InsidePostgreSQLOff;
    } rows[] = {
        {"a'b", "'a''b'", "'a''b'", "'a''b'", "a''b"},
        {"a\\", "'a\\'", "E'a\\\\'", "'a\\\\'", "a\\\\"},
        {"\\'", "'\\'''", "E'\\\\'''", "'\\\\'''", "\\\\''"},
        {"%_", "'%_'", "'%_'", "'%_'", "%_"},
        {"", "''", "''", "''", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Value);
        const QString value = QString::fromUtf8(row.Value);
        EXPECT_EQ(KDO_SQLTextLiteral(value, standard), QString::fromUtf8(row.Standard));
        EXPECT_EQ(KDO_SQLTextLiteral(value, postgres), QString::fromUtf8(row.PostgreSQL));
        // The whole literal comes out the same with either second flag, since the E'' form settles
        // how backslashes are read.
        EXPECT_EQ(KDO_SQLTextLiteral(value, postgresOff), QString::fromUtf8(row.PostgreSQL));
        EXPECT_EQ(KDO_SQLTextLiteral(value, mysql), QString::fromUtf8(row.MySQL));
        EXPECT_EQ(KDO_SQLTextInsideLiteral(value, postgresOff), QString::fromUtf8(row.InsidePostgreSQLOff));
        // Removing the outer quotes from the standard literal gives the expected inside text:
        // 'a''b' becomes a''b, and '' becomes empty.
        EXPECT_EQ(KDO_SQLTextInsideLiteral(value, postgres), QString::fromUtf8(row.Standard).mid(1).chopped(1));
    }
}

} // namespace
} // namespace KDO_SQLNames_test
