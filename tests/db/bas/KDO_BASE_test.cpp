/*
 * Runs the table-level database class against SQLite and PostgreSQL and checks its operations by
 * what they leave in the database. A test creates its tables through the helpers of BasTest, acts
 * through Bas(), and confirms the result with plain SQL, a second read or the trace of the
 * statements sent. The later tests deal with SQL written by users, which has to be a single query
 * and must leave the tables as they are. Where the servers differ, the test asks GetParam() for
 * the backend.
 */
#include "db/bas/KDO_BASE.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/connection/KDO_SQLTrace.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tests/db/bas/KDO_BASE_fixture.h"

#include <QtCore/QScopeGuard>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace KDO_BASE_test {
namespace {

// One field of every type letter that reads back as text, and a blob column.
const QStringList kEveryLetter = {QStringLiteral("ID:N:10:0"), QStringLiteral("NAME:C:40"),
                                  QStringLiteral("VAL:N:15:6"), QStringLiteral("DAY:D:8"),
                                  QStringLiteral("STAMP:S:8"), QStringLiteral("NOTE:M:0"),
                                  QStringLiteral("DATA:B:0")};

// About 25,000 characters in 400 lines, with both kinds of quotes, line breaks and letters outside
// ASCII, all of which a memo has to bring back unchanged.
QString longMemo()
{
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("line %1 of a long memo with 'quotes', \"marks\" and umlauts \u00e4\u00f6\u00fc\n").arg(i);
    return text;
}

// The helpers create and fill tables with the methods under test, so a fault in CreateTableInDB or
// InsertTableData makes many tests fail at once and not only the ones named after it.
class BasTest : public BasFixture {
protected:
    // A table of the every-letter fields created through the table layer.
    QString CreateEveryLetter(const QString& base, TKOwned<TKClass_Table>* model = nullptr)
    {
        const QString name = Table(base);
        TKOwned<TKClass_Table> table = MakeTable(kEveryLetter);
        Bas().CreateTableInDB(*table->GetFieldDefs(), name);
        // Handed over after the creation, which has written the physical types into the field
        // definitions. The model holds no records yet.
        if (model)
            *model = std::move(table);
        return name;
    }

    // A table with ID (N10) and GRP (C10) holding the rows.
    QString CreateIdTable(const QString& base, const QList<QStringList>& rows)
    {
        const QString name = Table(base);
        TKOwned<TKClass_Table> table = MakeTable({QStringLiteral("ID:N:10:0"), QStringLiteral("GRP:C:10")});
        Bas().CreateTableInDB(*table->GetFieldDefs(), name);
        for (const QStringList& row : rows)
            AddRow(*table, row);
        // An empty list gives an empty table and sends no insert.
        if (!rows.isEmpty())
            Bas().InsertTableData(name, *table, true);
        return name;
    }
};

TEST_P(BasTest, TablesAreCreatedCheckedAndDropped)
{
    TKOwned<TKClass_Table> model;
    const QString name = CreateEveryLetter(QStringLiteral("DDL"), &model);
    EXPECT_TRUE(Bas().TableInDBExists(name));
    // The field definitions take over the physical types.
    EXPECT_EQ(model->GetFieldDefs()->GetFieldDef(1)->PhysicalDataType, 1);
    // Field 6 is DATA, the last of the seven. The table was created from this very list, so the
    // physical position equals the position in the list.
    EXPECT_EQ(model->GetFieldDefs()->GetFieldDef(6)->PhysicalIndex, 6);

    Bas().DropTableInDB(name);
    EXPECT_FALSE(Bas().TableInDBExists(name));
    // Dropping a table that is gone is an error and is not passed over.
    EXPECT_THROW(Bas().DropTableInDB(name), EKolvexError);

    // Created by the check when missing, then checked again.
    TKOwned<TKClass_Table> again = MakeTable(kEveryLetter);
    // This mode creates the missing table, while tddl_Check below only compares and throws for a
    // table that does not exist.
    Bas().CheckTableInDB(name, tddl_CheckOrCreate, *again->GetFieldDefs(), {});
    EXPECT_TRUE(Bas().TableInDBExists(name));
    Bas().CheckTableInDB(name, tddl_Check, *again->GetFieldDefs(), {});
    EXPECT_THROW(Bas().CheckTableInDB(Table(QStringLiteral("NONE")), tddl_Check, *again->GetFieldDefs(), {}),
                 EKolvexError);

    // Only added, not run.
    TKDO_DF_DDLCommandSet set;
    TKDO_DF_DDLCommand* command = Bas().AddDDLCommand(set, tddl_Delete, name, *again->GetFieldDefs());
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(command->TableName, Bas().KDO_GetPrjTabName(name));
    EXPECT_EQ(command->TabDef->Count(), 7);
    EXPECT_TRUE(Bas().TableInDBExists(name));
}

TEST_P(BasTest, CheckExpandsByExtraColumnsAndMatchesReorderedOnesByName)
{
    const QString name = Table(QStringLiteral("CHK"));
    ASSERT_TRUE(Exec(QStringLiteral("CREATE TABLE %1 (A VARCHAR(10), B INTEGER, C VARCHAR(30), D VARCHAR(5))").arg(name)));
    // The columns of the table are A, B, C, D at 0 to 3, and the list asks for C and A. Matched by
    // name, C gets the physical index 2 and A gets 0; B and D are not in the list and are added
    // behind as fields 2 and 3.
    TKOwned<TKClass_Table> table = MakeTable({QStringLiteral("C:C:30"), QStringLiteral("A:C:10")});
    Bas().CheckTableInDB(name, tddl_Check, *table->GetFieldDefs(),
                         TCheckTableOptions(ctopt_ExpandStructure) | ctopt_AllowAlternateOrder);
    const TKClass_FieldDefs& defs = *table->GetFieldDefs();
    ASSERT_EQ(defs.Count(), 4);
    EXPECT_EQ(defs.GetFieldDef(0)->PhysicalIndex, 2);
    EXPECT_EQ(defs.GetFieldDef(1)->PhysicalIndex, 0);
    // Compared sorted and in upper case, because the order of the added fields is not part of this
    // check and PostgreSQL folds unquoted names to lower case.
    QStringList extra{defs.GetFieldDef(2)->Field_Name().toUpper(), defs.GetFieldDef(3)->Field_Name().toUpper()};
    extra.sort();
    EXPECT_EQ(extra, QStringList({QStringLiteral("B"), QStringLiteral("D")}));

    // Without the alternate order the same list does not fit the table.
    TKOwned<TKClass_Table> strict = MakeTable({QStringLiteral("C:C:30"), QStringLiteral("A:C:10")});
    EXPECT_THROW(Bas().CheckTableInDB(name, tddl_Check, *strict->GetFieldDefs(), {}), EKolvexError);
}

TEST_P(BasTest, RoundTripOfEveryLetterThroughInsertAndRead)
{
    TKOwned<TKClass_Table> source;
    const QString name = CreateEveryLetter(QStringLiteral("RT"), &source);
    const QString memo = longMemo();
    // The rows give six values at most for seven fields, so the blob column DATA takes part in the
    // statements without a value. The second row leaves text, dates and memo empty as well, and
    // 29.02.2000 is a valid leap day.
    AddRow(*source, {QStringLiteral("1"), QStringLiteral("O'Hara"), QStringLiteral("1.5"), QStringLiteral("05.03.2021"),
                     QStringLiteral("05.03.2021 13:45:10"), memo});
    AddRow(*source, {QStringLiteral("2"), QString(), QStringLiteral("-0.000125"), QString(), QString(), QString()});
    // The name holds a semicolon and an SQL statement. It has to arrive as plain text, which it
    // does because the values are bound to the question marks checked below.
    AddRow(*source, {QStringLiteral("3"), QStringLiteral("\u00c4rger; DROP TABLE x"), QStringLiteral("123456789.5"),
                     QStringLiteral("29.02.2000"), QStringLiteral("31.12.1999 23:59:59"), QStringLiteral("short")});
    Bas().InsertTableData(name, *source, true);
    EXPECT_EQ(Count(name), 3);
    // The statement, line by line (the trace shows each line break as a blank).
    const QString trace = TraceText();
    EXPECT_TRUE(trace.contains(QStringLiteral("INSERT INTO %1  (  ID,  NAME,  VAL,  DAY,  STAMP,  NOTE,  DATA)").arg(name)))
        << trace.toStdString();
    EXPECT_TRUE(trace.contains(QStringLiteral("VALUES (  ?,  ?,  ?,  ?,  ?,  ?,  ?)"))) << trace.toStdString();

    // Taken from the source records and not written out, so the comparison uses the form in which
    // a record keeps its values.
    const QList<QStringList> expected = Rows(*source);
    // Into a table with the same fields.
    TKOwned<TKClass_Table> same = MakeTable(kEveryLetter);
    EXPECT_EQ(Bas().ReadFullTableContent(name, *same, {}), 3);
    EXPECT_EQ(Rows(*same), expected);

    // Into an empty model, which takes the columns of the result.
    TKOwned<TKClass_Table> empty = MakeTable({});
    EXPECT_EQ(Bas().ReadFullTableContent(name, *empty, rtcoo_ExpandStructure), 3);
    ASSERT_EQ(empty->GetFieldDefs()->Count(), 7);
    EXPECT_EQ(empty->GetFieldDefs()->GetFieldDef(1)->Field_Name().toUpper(), QStringLiteral("NAME"));
    QList<QStringList> expanded = Rows(*empty);
    ASSERT_EQ(expanded.size(), 3);
    // Only NAME and NOTE are compared. The field types of this model come from the result columns
    // of the backend and not from the specs, so the text form of numbers and dates is left open
    // here.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(expanded[r].at(1), expected[r].at(1)) << r;
        EXPECT_EQ(expanded[r].at(5), expected[r].at(5)) << r;
    }

    // Counting leaves the records alone; appending adds to them.
    EXPECT_EQ(Bas().ReadFullTableContent(name, *same, rtcoo_CountRecordsOnly), 3);
    EXPECT_EQ(same->GetRecordCount(), 3);
    EXPECT_EQ(Bas().ReadFullTableContent(name, *same, rtcoo_AppendData), 3);
    // Three records from the first read and three appended ones; the appended half starts at index
    // 3 and must equal the source again.
    ASSERT_EQ(same->GetRecordCount(), 6);
    EXPECT_EQ(Rows(*same).mid(3), expected);

    // Without the field list the values go in table order.
    const QString copy = CreateEveryLetter(QStringLiteral("RT2"));
    Bas().InsertTableData(copy, *source, false);
    // Two spellings pass: the line break after the table name shown as a blank, or the break
    // itself.
    EXPECT_TRUE(TraceText().contains(QStringLiteral("INSERT INTO %1 ").arg(copy) + QStringLiteral("   VALUES (")) ||
                TraceText().contains(QStringLiteral("INSERT INTO %1 \n").arg(copy)))
        << TraceText().toStdString();
    TKOwned<TKClass_Table> back = MakeTable(kEveryLetter);
    Bas().ReadFullTableContent(copy, *back, {});
    EXPECT_EQ(Rows(*back), expected);
}

// Texts of run-time parameters written as literals read back as typed on every backend:
// quotes, a trailing backslash, a backslash before a quote and LIKE's wildcards. On PostgreSQL
// also with standard_conforming_strings switched off in the session, where a plain literal
// takes backslash escapes; the inside of a stored literal follows the same rules.
TEST_P(BasTest, TextParameterLiteralsReadBackAsTyped)
{
    // The first four values are looked up below. The last two are there to be found by mistake:
    // "a\" without its backslash would find "a", and "%_" taken as a pattern would find several
    // rows, so the count or the ID would be wrong.
    const QStringList values = {QStringLiteral("a'b"), QStringLiteral("a\\"), QStringLiteral("\\'"),
                                QStringLiteral("%_"), QStringLiteral("a"), QStringLiteral("ab")};
    const QString name = CreateIdTable(QStringLiteral("LITERALS"), {});
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Written with bound values on the plain connection, so the stored texts do not depend on
        // the quoting that is being tested.
        QSqlQuery insert(FDb->ADOConnection()->Database());
        ASSERT_TRUE(insert.prepare(QStringLiteral("INSERT INTO %1 (ID, GRP) VALUES (?, ?)").arg(name)));
        insert.addBindValue(int(i));
        insert.addBindValue(values.at(i));
        ASSERT_TRUE(insert.exec());
    }
    // Looks up each value twice, once with a whole literal and once with text put inside a
    // literal. The ID of a row is the index of its value, so finding the one right row also proves
    // which value was compared.
    const auto check = [&](const char* session) {
        for (qsizetype i = 0; i < 4; ++i) {
            SCOPED_TRACE(std::string(session) + " " + values.at(i).toStdString());
            const QString literal = Bas().FormatParamValue(values.at(i), u'C');
            TStringList ids;
            EXPECT_EQ(Bas().ReadFieldValues(name, QStringLiteral("ID"), QStringLiteral("GRP = ") + literal, false, &ids), 1)
                << literal.toStdString();
            EXPECT_EQ(ids.Text().trimmed(), QString::number(i));
            // FormatParamValue brings its own quotes, while SQLTextInsideLiteral gives only what
            // stands between them, so the quotes are added here.
            const QString inside = QStringLiteral("GRP = '") + Bas().SQLTextInsideLiteral(values.at(i)) + u'\'';
            EXPECT_EQ(Bas().ReadFieldValues(name, QStringLiteral("ID"), inside, false, &ids), 1) << inside.toStdString();
        }
    };
    check("default");
    if (GetParam() == KDOTestBackend::SQLite)
        return;
    ASSERT_TRUE(Exec(QStringLiteral("SET standard_conforming_strings = off")));
    // Switches the setting back on every way out of the test, also after a failed assertion, so
    // the session does not keep it.
    const auto restore = qScopeGuard([&] { Exec(QStringLiteral("SET standard_conforming_strings = on")); });
    check("standard strings off");
}

TEST_P(BasTest, RecordActionsInsertUpdateAndDelete)
{
    TKOwned<TKClass_Table> model;
    const QString name = CreateEveryLetter(QStringLiteral("RA"), &model);
    const TKClass_FieldDefs& defs = *model->GetFieldDefs();
    TKClass_Record* record = AddRow(*model, {QStringLiteral("7"), QStringLiteral("first"), QStringLiteral("2.5"),
                                             QStringLiteral("01.02.2003"), QString(), longMemo()});
    Bas().IDCMD_RecordActionExecute(tecmd_insert, record, name, QStringLiteral("ID"), defs, -1, false);
    EXPECT_EQ(Count(name), 1);

    // One value is changed and the memo is emptied. The update has to write both, since the whole
    // row is compared with the model afterwards; an update that skipped empty values would leave
    // the long memo in place.
    record->SetValue(1, QStringLiteral("changed"));
    record->SetValue(5, QString());
    // The name of the id field is matched without regard to case: "id" finds ID.
    Bas().IDCMD_RecordActionExecute(tecmd_update, record, name, QStringLiteral("id"), defs, -1, true);
    TKOwned<TKClass_Table> back = MakeTable(kEveryLetter);
    ASSERT_EQ(Bas().ReadFullTableContent(name, *back, {}), 1);
    EXPECT_EQ(Rows(*back).first(), Rows(*model).first());

    Bas().IDCMD_RecordActionExecute(tecmd_delete, record, name, QStringLiteral("ID"), defs, -1, false);
    EXPECT_EQ(Count(name), 0);
}

TEST_P(BasTest, FreeIdFromTheMaximumOrAboveTheLastId)
{
    const QString name = CreateIdTable(QStringLiteral("FID"), {});
    qint32 lastID = 0;
    // An empty table starts at 1, and the new id is also handed back in lastID.
    EXPECT_EQ(Bas().GetFreeID(name, QStringLiteral("ID"), QString(), lastID), 1);
    EXPECT_EQ(lastID, 1);

    ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO %1 (ID, GRP) VALUES (41, 'a'), (3, 'b')").arg(name)));
    // The highest ID is 41, so 42 is free. The condition in the next call leaves only ID 3 and
    // gives 4, although lastID comes in as 100: as long as the query for the maximum works, the
    // incoming lastID does not count.
    EXPECT_EQ(Bas().GetFreeID(name, QStringLiteral("ID")), 42);
    lastID = 100;
    EXPECT_EQ(Bas().GetFreeID(name, QStringLiteral("ID"), QStringLiteral("GRP = 'b'"), lastID), 4);
    EXPECT_EQ(lastID, 4);
}

TEST_P(BasTest, FreeIdReadsTheOwnersTableAndNotOneOfTheSameNameElsewhere)
{
    if (GetParam() == KDOTestBackend::SQLite)
        GTEST_SKIP() << "schemas are a server matter";
    // The same table name in the default schema and in the owner's, the default one higher.
    const QString name = CreateIdTable(QStringLiteral("FOWN"), {{QStringLiteral("41"), QStringLiteral("a")}});
    const QString schema = QStringLiteral("kfown_") + name.toLower();
    ASSERT_TRUE(Exec(QStringLiteral("CREATE SCHEMA ") + schema));
    // Removes the schema together with its table on every way out of the test, also after a failed
    // assertion. CASCADE is needed because the schema is not empty.
    const auto dropSchema =
        qScopeGuard([&] { Exec(QStringLiteral("DROP SCHEMA IF EXISTS ") + schema + QStringLiteral(" CASCADE")); });
    ASSERT_TRUE(Exec(QStringLiteral("CREATE TABLE %1.%2 (ID NUMERIC(10), GRP VARCHAR(10))").arg(schema, name)));
    ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO %1.%2 (ID, GRP) VALUES (7, 'a'), (12, 'b')").arg(schema, name)));
    // The owner carries its own point, since it is set directly in front of the table name.
    Bas().DatabaseDefs().FDBOwner = schema + u'.';
    qint32 lastID = 0;
    // The number tells which table was read: 12 in the owner's table gives 13, while 41 in the
    // default schema would give 42. With GRP = 'a' only 7 is left, which gives 8.
    EXPECT_EQ(Bas().GetFreeID(name, QStringLiteral("ID")), 13);
    EXPECT_EQ(Bas().GetFreeID(name, QStringLiteral("ID"), QStringLiteral("GRP = 'a'"), lastID), 8);
    // The fallback reads the same table.
    lastID = 5;
    // The highest ID above lastID counts: 7 and 12 both lie above 5, and the result is 13. Taking
    // the first free number would give 6, and stopping at the first row found would give 8.
    EXPECT_EQ(Bas().GetFreeID(name, QStringLiteral("ID"), QStringLiteral("true BETWEEN true"), lastID), 13);
    EXPECT_TRUE(TraceText().contains(schema + u'.' + name)) << TraceText().toStdString();
}

TEST_P(BasTest, FreeIdFallsBackWhenTheMaximumFailsAlsoInsideATransaction)
{
    const QString name = CreateIdTable(QStringLiteral("FFB"), {{QStringLiteral("1"), QStringLiteral("a")},
                                                               {QStringLiteral("5"), QStringLiteral("a")}});
    // The condition only completes with the fallback's own term: the MAX query fails on it.
    const QString clausel = QStringLiteral("true BETWEEN true");
    TKDO_ADOConnection& con = *Bas().ADOConnection();
    // After a failed statement PostgreSQL refuses everything else in the transaction unless it
    // goes back to a savepoint. The inserts before and after the calls show that the failing query
    // leaves the transaction intact.
    con.BeginTransaction(true);
    ASSERT_TRUE(Exec(QStringLiteral("INSERT INTO %1 (ID, GRP) VALUES (8, 'b')").arg(name)));
    qint32 lastID = 10;
    // The table holds 1, 5 and 8. Nothing lies above 10, so the result is lastID + 1 = 11.
    EXPECT_EQ(Bas().GetFreeID(name, QStringLiteral("ID"), clausel, lastID), 11);
    EXPECT_EQ(lastID, 11);
    EXPECT_TRUE(TraceText().contains(QStringLiteral("(ID > 10)"))) << TraceText().toStdString();
    // A row above the last id is found by the fallback.
    lastID = 6;
    // Row 8 lies above 6, so the result is 8 + 1 = 9 and not 7.
    EXPECT_EQ(Bas().GetFreeID(name, QStringLiteral("ID"), clausel, lastID), 9);
    // The transaction is still usable.
    EXPECT_TRUE(Exec(QStringLiteral("INSERT INTO %1 (ID, GRP) VALUES (12, 'c')").arg(name)));
    con.Commit();
    // Two rows from the start and two from the transaction, 8 and 12.
    EXPECT_EQ(Count(name), 4);
}

TEST_P(BasTest, ReadTableContentRunsAParameterQueryPerRecord)
{
    const QString name = CreateIdTable(QStringLiteral("PQ"), {{QStringLiteral("1"), QStringLiteral("a")},
                                                              {QStringLiteral("2"), QStringLiteral("b")},
                                                              {QStringLiteral("3"), QStringLiteral("a")},
                                                              {QStringLiteral("4"), QStringLiteral("c")}});
    TKOwned<TKClass_Table> dest = MakeTable({QStringLiteral("GRP:C:10"), QStringLiteral("ID:N:10:0")});
    // These records are the parameters: the first field of each fills :P0. The query runs once for
    // "a" and finds IDs 1 and 3, then once for "b" and finds 2. The three rows found take the
    // place of the two records.
    AddRow(*dest, {QStringLiteral("a")});
    AddRow(*dest, {QStringLiteral("b")});
    const TKDO_DF_SQLCmd sql(QStringLiteral("SELECT GRP, ID FROM %1 WHERE GRP = :P0 ORDER BY ID").arg(name));
    EXPECT_EQ(Bas().ReadTableContent(sql, *dest, {}), 3);
    EXPECT_EQ(Rows(*dest), QList<QStringList>({{QStringLiteral("a"), QStringLiteral("1")},
                                               {QStringLiteral("a"), QStringLiteral("3")},
                                               {QStringLiteral("b"), QStringLiteral("2")}}));

    // Without parameter marks the query runs once and its rows replace the records.
    const TKDO_DF_SQLCmd plain(QStringLiteral("SELECT GRP, ID FROM %1 ORDER BY ID").arg(name));
    EXPECT_EQ(Bas().ReadTableContent(plain, *dest, {}), 4);
    EXPECT_EQ(dest->GetRecordCount(), 4);

    // Appending never uses the records as parameters.
    EXPECT_EQ(Bas().ReadTableContent(plain, *dest, rtcoo_AppendData), 4);
    // Four records from the read before and four appended. Nothing is replaced in this mode.
    EXPECT_EQ(dest->GetRecordCount(), 8);
}

TEST_P(BasTest, AReadFailingInALaterRowLeavesTheRecordsAsTheyWere)
{
    const QString name = CreateIdTable(QStringLiteral("RF"), {{QStringLiteral("1"), QStringLiteral("a")},
                                                              {QStringLiteral("2"), QStringLiteral("b")},
                                                              {QStringLiteral("3"), QStringLiteral("c")}});
    TKOwned<TKClass_Table> dest = MakeTable({QStringLiteral("GRP:C:10"), QStringLiteral("ID:N:10:0")});
    AddRow(*dest, {QStringLiteral("x"), QStringLiteral("7")});
    AddRow(*dest, {QStringLiteral("y"), QStringLiteral("8")});
    const QList<QStringList> before = Rows(*dest);
    // The second row's number column holds a text that is no number.
    const TKDO_DF_SQLCmd sql(
        QStringLiteral("SELECT GRP, CASE WHEN ID = 1 THEN '5' ELSE 'no number' END AS ID FROM %1 ORDER BY GRP").arg(name));
    // The first row reads well and the failure comes with the second, when one row is already on
    // its way. Both modes are tried, because replacing could have dropped the old records by then
    // and appending could have left the first row behind.
    for (const TReadTableContentOptions options : {TReadTableContentOptions(), TReadTableContentOptions(rtcoo_AppendData)}) {
        try {
            Bas().ReadTableContent(sql, *dest, options);
            ADD_FAILURE() << "the read did not fail";
        } catch (const EKolvexError& e) {
            EXPECT_TRUE(GetErrorText(e, false).contains(QStringLiteral("in row 2 of the table"))) << GetErrorText(e, false).toStdString();
        }
        // Runs for both modes on the same table, so the second pass also relies on the first
        // having changed nothing.
        EXPECT_EQ(Rows(*dest), before);
    }
}

TEST_P(BasTest, ValuesCountsAndStructures)
{
    const QString name = CreateIdTable(QStringLiteral("VAL"), {{QStringLiteral("3"), QStringLiteral("b")},
                                                               {QStringLiteral("1"), QStringLiteral("a")},
                                                               {QStringLiteral("2"), QStringLiteral("b")}});
    TStringList values;
    values.Add(QStringLiteral("old"));
    // The list is replaced, so "old" is gone, and the values come in ascending order although the
    // rows were inserted as 3, 1, 2.
    EXPECT_EQ(Bas().ReadFieldValues(name, QStringLiteral("ID"), QString(), false, &values), 3);
    EXPECT_EQ(values.Text(), QStringLiteral("1\r\n2\r\n3\r\n"));
    // Distinct values are counted, so the two rows with b count once. Without a list the call
    // returns just the number.
    EXPECT_EQ(Bas().ReadFieldValues(name, QStringLiteral("GRP"), QString(), true, nullptr), 2);
    // The short form takes the table and the field as one text, joined by a point.
    EXPECT_EQ(Bas().ReadFieldValues(name + QStringLiteral(".GRP"), true, &values), 2);
    EXPECT_EQ(values.Text(), QStringLiteral("a\r\nb\r\n"));

    QString value = QStringLiteral("unchanged");
    // Both rows with b are counted, but only one value is handed out: the lower ID 2, although 3
    // was inserted first.
    EXPECT_EQ(Bas().GetFieldValue(name, QStringLiteral("ID"), QStringLiteral("GRP = 'b'"), value), 2);
    EXPECT_EQ(value, QStringLiteral("2"));
    // With no matching row the result is 0 and the variable keeps the value of the call before.
    EXPECT_EQ(Bas().GetFieldValue(name, QStringLiteral("ID"), QStringLiteral("GRP = 'x'"), value), 0);
    EXPECT_EQ(value, QStringLiteral("2"));

    EXPECT_EQ(Bas().GetRecordCount(name, QStringLiteral("GRP"), QString(), kod_nodistinct), 3);
    EXPECT_EQ(Bas().GetRecordCount(name, QStringLiteral("ID"), QStringLiteral("GRP = 'b'"), kod_nodistinct), 2);
    // The distinct count qualifies the name with the one-table-set prefix.
    Bas().DatabaseDefs().FOneTableSetPrefix = name.left(name.indexOf(u'_'));
    EXPECT_EQ(Bas().GetDistinctRecordCount(QStringLiteral("VAL"), QStringLiteral("GRP"), QString()), 2);
    // IDs 1 and 2 remain, with a and b, so 2. In the next line IDs 2 and 3 remain, both with b, so
    // 1.
    EXPECT_EQ(Bas().GetDistinctRecordCount(QStringLiteral("VAL"), QStringLiteral("GRP"), QStringLiteral("ID < 3")), 2);
    EXPECT_EQ(Bas().GetDistinctRecordCount(QStringLiteral("VAL"), QStringLiteral("GRP"), QStringLiteral("ID > 1")), 1);
    // Taken back, because the calls that follow pass the full name again.
    Bas().DatabaseDefs().FOneTableSetPrefix.clear();

    // The columns and no rows.
    TKOwned<TKClass_Table> dest = MakeTable({});
    // Put in so that the check for 0 records below means something: preparing the structure has to
    // remove records that are already there.
    AddRow(*dest, {});
    Bas().PrepareDataTableStructure(name, *dest);
    EXPECT_EQ(dest->GetFieldDefs()->Count(), 2);
    EXPECT_EQ(dest->GetRecordCount(), 0);
    TKOwned<TKClass_Table> holder = MakeTable({});
    Bas().CreateTabStructureFromTable(name, *holder->GetTableStructure());
    EXPECT_EQ(holder->GetFieldDefs()->Count(), 2);
    EXPECT_EQ(holder->GetFieldDefs()->GetFieldDef(1)->Field_Name().toUpper(), QStringLiteral("GRP"));

    // Unstructured reads take the result's columns.
    TKOwned<TKClass_Table> loose = MakeTable({});
    EXPECT_EQ(Bas().ReadUnstructuredTableData(name, QStringLiteral("GRP, ID"), QStringLiteral("ID > 1"),
                                              QStringLiteral("ID"), false, *loose, false),
              2);
    EXPECT_EQ(Rows(*loose), QList<QStringList>({{QStringLiteral("b"), QStringLiteral("2")},
                                                {QStringLiteral("b"), QStringLiteral("3")}}));
    // The last argument appends: the two records from the call before stay and three are added,
    // which makes 5.
    EXPECT_EQ(Bas().ReadUnstructuredTableData(QStringLiteral("SELECT GRP, ID FROM %1").arg(name), *loose, true), 3);
    EXPECT_EQ(loose->GetRecordCount(), 5);
}

TEST_P(BasTest, WritesAndDeletes)
{
    const QString name = CreateIdTable(QStringLiteral("WR"), {{QStringLiteral("1"), QStringLiteral("a")},
                                                              {QStringLiteral("2"), QStringLiteral("b")},
                                                              {QStringLiteral("3"), QStringLiteral("c")}});
    TKOwned<TKClass_Table> changes = MakeTable({QStringLiteral("ID:N:10:0"), QStringLiteral("GRP:C:10")});
    AddRow(*changes, {QStringLiteral("1"), QStringLiteral("x")});
    AddRow(*changes, {QStringLiteral("3"), QStringLiteral("y")});
    // The statement runs once per record. The number in a mark is the index of the field and not
    // the place in the text, so :P1 is GRP and :P0 is ID even though :P1 comes first.
    Bas().UpdateTableData(QStringLiteral("UPDATE %1 SET GRP = :P1 WHERE ID = :P0").arg(name), *changes);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT GRP FROM %1 WHERE ID = 3").arg(name)), QStringLiteral("y"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT GRP FROM %1 WHERE ID = 2").arg(name)), QStringLiteral("b"));

    Bas().DeleteTableData(name, QStringLiteral("ID = 1"));
    EXPECT_EQ(Count(name), 2);
    TKDO_DF_ExecuteCommandSet set;
    // The delete is only collected in the set. The row is still counted in the next line and goes
    // when KDO_ExecuteCommandSet runs.
    Bas().DeleteTableData4ECS(name, QStringLiteral("ID = 2"), set);
    EXPECT_EQ(Count(name), 2);
    Bas().KDO_ExecuteCommandSet(set);
    EXPECT_EQ(Count(name), 1);
    Bas().ExecuteSQL(QStringLiteral("INSERT INTO %1 (ID, GRP) VALUES (9, 'z')").arg(name));
    EXPECT_EQ(Count(name), 2);
    // An empty condition deletes all rows of the table.
    Bas().DeleteTableData(name, QString());
    EXPECT_EQ(Count(name), 0);
}

TEST_P(BasTest, NameArgumentsOfTheBuildersRefuseSQL)
{
    const QString name = CreateIdTable(QStringLiteral("HOS"), {{QStringLiteral("1"), QStringLiteral("a")},
                                                               {QStringLiteral("2"), QStringLiteral("b")}});
    TStringList values;
    QString value;
    qint32 lastID = 0;
    TKOwned<TKClass_Table> dest = MakeTable({});
    // The second field name is itself a piece of SQL. The field definitions accept it here, so it
    // is up to the insert to refuse it when it builds its field list.
    TKOwned<TKClass_Table> source = MakeTable({QStringLiteral("ID:N:10:0"), QStringLiteral("GRP) VALUES (7, 'q') --:C:10")});
    AddRow(*source, {QStringLiteral("3"), QStringLiteral("c")});
    TKDO_DF_ExecuteCommandSet set;
    // In the place of a table name this text would turn a condition set behind it into one that
    // holds for all rows, so a delete that let it through would empty the table.
    const QString everyRow = name + QStringLiteral(" WHERE 1=1 OR ID");
    // The member refused is the text that the error has to quote, which is the name as it reaches
    // the check. For "table.field" that is the field part alone, and the delete without a
    // condition has a blank behind the name.
    struct Row {
        const char* label;
        QString refused;
        std::function<void()> call;
    };
    const Row rows[] = {
        {"count", QStringLiteral("ID) || ('x'"),
         [&] { Bas().GetRecordCount(name, QStringLiteral("ID) || ('x'"), QString(), kod_nodistinct); }},
        {"distinct count", QStringLiteral("GRP, (SELECT 1)"),
         [&] { Bas().GetDistinctRecordCount(name, QStringLiteral("GRP, (SELECT 1)"), QString()); }},
        {"field values", QStringLiteral("GRP || 'x'"),
         [&] { Bas().ReadFieldValues(name, QStringLiteral("GRP || 'x'"), QString(), false, &values); }},
        {"field values of table.field", QStringLiteral("GRP || 'x'"),
         [&] { Bas().ReadFieldValues(name + QStringLiteral(".GRP || 'x'"), false, &values); }},
        {"field value", QStringLiteral("MAX(ID) + 100"),
         [&] { Bas().GetFieldValue(name, QStringLiteral("MAX(ID) + 100"), QString(), value); }},
        {"free id", QStringLiteral("ID) + (100"),
         [&] { Bas().GetFreeID(name, QStringLiteral("ID) + (100"), QString(), lastID); }},
        {"unstructured order", QStringLiteral("(SELECT GRP FROM ") + name + u')',
         [&] {
             Bas().ReadUnstructuredTableData(name, QStringLiteral("GRP"), QString(),
                                             QStringLiteral("(SELECT GRP FROM ") + name + u')', false, *dest, false);
         }},
        {"full content", name + QStringLiteral(" WHERE 1=2"),
         [&] { Bas().ReadFullTableContent(name + QStringLiteral(" WHERE 1=2"), *dest, {}); }},
        {"structure", name + QStringLiteral(" T2"), [&] { Bas().PrepareDataTableStructure(name + QStringLiteral(" T2"), *dest); }},
        {"delete", everyRow + u' ', [&] { Bas().DeleteTableData(everyRow, QString()); }},
        {"delete into a set", everyRow, [&] { Bas().DeleteTableData4ECS(everyRow, QStringLiteral("ID = 1"), set); }},
        {"insert field", QStringLiteral("GRP) VALUES (7, 'q') --"), [&] { Bas().InsertTableData(name, *source, true); }},
        {"record action id field", QStringLiteral("ID OR 1=1"),
         [&] {
             Bas().IDCMD_RecordActionExecute(tecmd_delete, source->GetRecord(0), name, QStringLiteral("ID OR 1=1"),
                                             *source->GetFieldDefs(), 0, false);
         }},
        {"join", everyRow, [&] { TKDOBASDatabase::InnerJoinPRJID_LOCID(name, everyRow); }},
    };
    for (const Row& row : rows) {
        try {
            row.call();
            ADD_FAILURE() << row.label << ": ran";
        } catch (const EKolvexError& e) {
            // The complete error list is compared and not just the code. An error from the server
            // would bring its own message text, so this shows that the call was stopped at the
            // name.
            EXPECT_EQ(e.Errors(), QStringList({QStringLiteral("80040E14: ") + row.refused})) << row.label;
        }
    }
    // The refused calls must leave no trace: no command in the set, both rows still there and no
    // fields added to dest.
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(Count(name), 2);
    EXPECT_EQ(dest->GetFieldDefs()->Count(), 0);
    // Qualified names and aggregates of names still pass.
    EXPECT_EQ(Bas().GetRecordCount(name, QStringLiteral("*"), QString(), kod_nodistinct), 2);
    EXPECT_EQ(Bas().GetRecordCount(name, name + QStringLiteral(".ID"), QString(), kod_nodistinct), 2);
    // The aggregate gives one row, so the count is 1, while the value is the highest ID. It is
    // compared as a number, so the way a backend writes a numeric result does not matter.
    EXPECT_EQ(Bas().GetFieldValue(name, QStringLiteral("MAX(ID)"), QString(), value), 1);
    EXPECT_EQ(value.toDouble(), 2.0);
}

TEST_P(BasTest, AlterTableAddModifyAndDropFields)
{
    const QString name = CreateIdTable(QStringLiteral("ALT"), {{QStringLiteral("1"), QStringLiteral("a")}});
    TKOwned<TKClass_Table> fields = MakeTable({QStringLiteral("ID:N:10:0"), QStringLiteral("GRP:C:10"),
                                               QStringLiteral("EXTRA:C:12"), QStringLiteral("MORE:N:8:2")});
    // Started before the refused call, so that a statement sent by it would show up in the trace.
    // An unknown field has to be noticed before anything is altered.
    KDO_TraceStart();
    EXPECT_THROW(Bas().AlterTableAddField(name, *fields->GetFieldDefs(), QStringLiteral("NOPE")), EKolvexError);
    EXPECT_FALSE(TraceText().contains(QStringLiteral("ALTERTABLE"))) << TraceText().toStdString();
    // The field is looked up without regard to case: "extra" finds EXTRA.
    Bas().AlterTableAddField(name, *fields->GetFieldDefs(), QStringLiteral("extra"));
    Bas().AlterTableAddField(name, *fields->GetFieldDefs(), QStringLiteral("MORE"));
    // Fills EXTRA to its full length of 12, so that a change of the column that cut or lost the
    // text would be seen further down.
    ASSERT_TRUE(Exec(QStringLiteral("UPDATE %1 SET EXTRA = 'abcdefghijkl', MORE = 1.25").arg(name)));

    TKClass_FieldDef* extra = fields->GetFieldDefs()->GetFieldDef(2);
    extra->SetField_Len(30);
    Bas().AlterTableModifyField(name, *extra);
    // EXTRA is given the length 1, which is wrong by intent. The check takes the length over from
    // the table, so the 30 expected below can only come from the database.
    TKOwned<TKClass_Table> check = MakeTable({QStringLiteral("ID:N:10:0"), QStringLiteral("GRP:C:10"),
                                              QStringLiteral("EXTRA:C:1"), QStringLiteral("MORE:N:8:2")});
    Bas().CheckTableInDB(name, tddl_Check, *check->GetFieldDefs(), {});
    EXPECT_EQ(check->GetFieldDefs()->GetFieldDef(2)->Field_Len(), 30);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT EXTRA FROM %1").arg(name)), QStringLiteral("abcdefghijkl"));

    Bas().AlterTableDropField(name, QStringLiteral("more"));
    TKOwned<TKClass_Table> after = MakeTable({});
    Bas().PrepareDataTableStructure(name, *after);
    // ID, GRP and EXTRA are left after MORE was dropped by its lower-case name.
    EXPECT_EQ(after->GetFieldDefs()->Count(), 3);

    TKOwned<TKClass_Table> drop = MakeTable({QStringLiteral("GRP:C:10"), QStringLiteral("EXTRA:C:30")});
    // Drops the fields of a list in one call. ID is not in the list and stays, and so does the
    // row, as the count at the end shows.
    Bas().AlterTableDropFields(name, *drop->GetFieldDefs());
    TKOwned<TKClass_Table> last = MakeTable({});
    Bas().PrepareDataTableStructure(name, *last);
    ASSERT_EQ(last->GetFieldDefs()->Count(), 1);
    EXPECT_EQ(last->GetFieldDefs()->GetFieldDef(0)->Field_Name().toUpper(), QStringLiteral("ID"));
    EXPECT_EQ(Count(name), 1);
}

TEST_P(BasTest, TestTableReportsSyntaxErrorsAndRefusesTooManyColumns)
{
    const QString name = Table(QStringLiteral("TT"));
    // CreateTestTableInDB works with the name plus an underscore, and the table of that name must
    // be gone again afterwards. Adding it to FTables makes it known to the fixture as well.
    FTables.append(name + u'_');
    TKOwned<TKClass_Table> good = MakeTable({QStringLiteral("A:C:10"), QStringLiteral("B:N:8:2")});
    EXPECT_TRUE(Bas().CreateTestTableInDB(*good->GetFieldDefs(), name, false));
    EXPECT_FALSE(Bas().TableInDBExists(name + u'_'));

    // Both texts are put in as the name of the second column. The valid first column shows that
    // the error is due to the name.
    for (const char* bad : {"BAD NAME", "SELECT"}) {
        TKOwned<TKClass_Table> invalid = MakeTable({QStringLiteral("A:C:10"), QString::fromLatin1(bad) + ":C:10"});
        if (QString::fromLatin1(bad) == u"SELECT" && GetParam() == KDOTestBackend::SQLite)
            continue;  // SQLite takes a keyword as a column name
        try {
            Bas().CreateTestTableInDB(*invalid->GetFieldDefs(), name, false);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const EKolvexError& e) {
            // The list holds the error code first and the readable explanation as its last entry,
            // together with the id of a help topic. Callers may rely on that order, so the last
            // entry is compared word for word.
            EXPECT_TRUE(e.HasADOError(QStringLiteral("80040E14"))) << e.Errors().join(u'\n').toStdString();
            EXPECT_EQ(e.Errors().last(), QStringLiteral("Syntax error creating the table. Common reasons are invaild "
                                                        "column names or invalid field types (see Help)."));
            EXPECT_EQ(e.ErrorHelpClassID(), 5918);
        }
    }

    QStringList specs;
    // One more than the 2000 columns that SQLite allows by default, and also above the 1600 of
    // PostgreSQL, so the table is too wide for each backend.
    for (int i = 0; i < 2001; ++i)
        specs.append(QStringLiteral("F%1:N:8:0").arg(i));
    TKOwned<TKClass_Table> wide = MakeTable(specs);
    // The last argument chooses how this is reported: with false the method returns false, with
    // true it throws.
    EXPECT_FALSE(Bas().CreateTestTableInDB(*wide->GetFieldDefs(), name, false));
    try {
        Bas().CreateTestTableInDB(*wide->GetFieldDefs(), name, true);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_TRUE(e.HasADOError(QStringLiteral("80004005"))) << e.Errors().join(u'\n').toStdString();
    }
    EXPECT_FALSE(Bas().TableInDBExists(name + u'_'));
}

TEST_P(BasTest, TableNamesAreAppendedAndSheetNamesCut)
{
    const QString name = CreateIdTable(QStringLiteral("TN"), {});
    const QString sheet = Table(QStringLiteral("Sheet 1$"));
    // The single quotes stand inside the double quotes, so they are part of the table's name. This
    // is how a sheet name with a blank appears in a list of Excel tables.
    ASSERT_TRUE(Exec(QStringLiteral("CREATE TABLE \"'%1'\" (A INTEGER)").arg(sheet)));
    FTables.append(QStringLiteral("\"'%1'\"").arg(sheet));
    TStringList list;
    list.Add(QStringLiteral("kept"));
    // With true the sheet names are cut: the quotes go, and the "$" with what follows it. The
    // names are added behind the entries that are already in the list.
    Bas().GetTableNames(list, true);
    EXPECT_EQ(list.Strings(0), QStringLiteral("kept"));
    QStringList names;
    for (qsizetype i = 0; i < list.Count(); ++i)
        names.append(list.Strings(i).toUpper());
    EXPECT_TRUE(names.contains(name.toUpper())) << names.join(u',').toStdString();
    EXPECT_TRUE(names.contains(sheet.left(sheet.indexOf(u'$')).trimmed().toUpper())) << names.join(u',').toStdString();

    TStringList plain;
    Bas().GetTableNames(plain, false);
    bool quoted = false;
    // Without the cut the name has to come back exactly as stored, with quotes and "$", so it is
    // compared without changing the case.
    for (qsizetype i = 0; i < plain.Count(); ++i)
        quoted = quoted || plain.Strings(i) == u'\'' + sheet + u'\'';
    EXPECT_TRUE(quoted);
    TStringList excel;
    excel.Add(QStringLiteral("kept"));
    // Gives the cut names as well, without a flag, and also keeps the entries already in the list.
    Bas().GetExcelTableNames(excel);
    // Other test processes may add tables to the shared server meanwhile: compare contents.
    EXPECT_EQ(excel.Strings(0), QStringLiteral("kept"));
    QStringList excelNames;
    for (qsizetype i = 0; i < excel.Count(); ++i)
        excelNames.append(excel.Strings(i).toUpper());
    EXPECT_TRUE(excelNames.contains(name.toUpper())) << excelNames.join(u',').toStdString();
    EXPECT_TRUE(excelNames.contains(sheet.left(sheet.indexOf(u'$')).trimmed().toUpper())) << excelNames.join(u',').toStdString();
}

TEST_P(BasTest, UserSqlReadsButNeverWrites)
{
    const QString name = CreateIdTable(QStringLiteral("USR"), {{QStringLiteral("1"), QStringLiteral("a")},
                                                               {QStringLiteral("2"), QStringLiteral("b")}});
    TStringList values;
    EXPECT_EQ(Bas().GetValueListUserSQL(QStringLiteral("SELECT GRP FROM %1 ORDER BY ID").arg(name), values), 2);
    EXPECT_EQ(values.Text(), QStringLiteral("a\r\nb\r\n"));
    EXPECT_EQ(Bas().GetFieldValueUserSQL(QStringLiteral("SELECT GRP FROM %1 WHERE ID = 2").arg(name)),
              QStringLiteral("b"));
    // No row gives an empty text and no error, so a caller can't tell it from an empty value.
    EXPECT_EQ(Bas().GetFieldValueUserSQL(QStringLiteral("SELECT GRP FROM %1 WHERE ID = 9").arg(name)), QString());

    EXPECT_THROW(Bas().GetValueListUserSQL(QStringLiteral("UPDATE %1 SET GRP = 'x'").arg(name), values), EKolvexError);
    EXPECT_THROW(Bas().GetFieldValueUserSQL(QStringLiteral("DELETE FROM %1").arg(name)), EKolvexError);
    EXPECT_EQ(Count(name), 2);
    // The count alone would not notice an update, so the refused value is looked for as well.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GRP = 'x'").arg(name)), QStringLiteral("0"));

    // Inside an open transaction too, and the connection writes again afterwards.
    TKDO_ADOConnection& con = *Bas().ADOConnection();
    // The refused update must neither end the open transaction nor leave the connection read-only:
    // the insert that follows runs inside it, and after the commit there are three rows.
    con.BeginTransaction(true);
    EXPECT_THROW(Bas().GetValueListUserSQL(QStringLiteral("UPDATE %1 SET GRP = 'x'").arg(name), values), EKolvexError);
    Bas().ExecuteSQL(QStringLiteral("INSERT INTO %1 (ID, GRP) VALUES (3, 'c')").arg(name));
    con.Commit();
    EXPECT_EQ(Count(name), 3);
    // Writes once more outside a transaction, where a read-only state left on the connection would
    // make it fail.
    Bas().ExecuteSQL(QStringLiteral("UPDATE %1 SET GRP = 'y' WHERE ID = 1").arg(name));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT GRP FROM %1 WHERE ID = 1").arg(name)), QStringLiteral("y"));
}

TEST_P(BasTest, BoundUserSqlBindsEveryPlaceholderAndRefusesSeveralStatements)
{
    const QString name = CreateIdTable(QStringLiteral("USB"), {{QStringLiteral("1"), QStringLiteral("a")},
                                                               {QStringLiteral("2"), QStringLiteral("b")},
                                                               {QStringLiteral("3"), QStringLiteral("?")}});
    TStringList values;
    // Both places take the value: without the second the range would be empty.
    EXPECT_EQ(Bas().GetValueListUserSQLBound(
                  QStringLiteral("SELECT ID FROM %1\r\nWHERE GRP >= ? AND GRP <= ? ORDER BY ID").arg(name),
                  QStringLiteral("b"), values),
              1);
    // Both marks get "b", so the range is b to b and holds only ID 2.
    EXPECT_EQ(values.Text(), QStringLiteral("2\r\n"));
    // A "?" inside a literal is text.
    EXPECT_EQ(Bas().GetValueListUserSQLBound(
                  QStringLiteral("SELECT ID FROM %1 WHERE GRP = ? OR GRP = '?' ORDER BY ID").arg(name),
                  QStringLiteral("a"), values),
              2);
    // Row 1 comes from the bound "a" and row 3 from the literal, whose question mark must not be
    // counted as a place for the value.
    EXPECT_EQ(values.Text(), QStringLiteral("1\r\n3\r\n"));
    // The value is a value.
    EXPECT_EQ(Bas().GetValueListUserSQLBound(QStringLiteral("SELECT ID FROM %1 WHERE GRP = ?").arg(name),
                                             QStringLiteral("a' OR 'x' = 'x"), values),
              0);

    // Four reasons to refuse: a second statement, a mark in a line comment, a mark in a block
    // comment, and a statement that writes. After each one the rows are counted and the bound
    // value is looked for, so neither the delete nor the update can have run.
    for (const QString& refused :
         {QStringLiteral("DELETE FROM %1 WHERE GRP = ?; SELECT 1"), QStringLiteral("SELECT ID FROM %1 -- ?"),
          QStringLiteral("SELECT ID FROM %1 /* ? */"), QStringLiteral("UPDATE %1 SET GRP = ?")}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_THROW(Bas().GetValueListUserSQLBound(refused.arg(name), QStringLiteral("x"), values), EKolvexError);
        EXPECT_EQ(Count(name), 3);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GRP = 'x'").arg(name)), QStringLiteral("0"));
    }
}

TEST_P(BasTest, ReadOnlyBoundListTakesEveryValueAtItsNumberedPlace)
{
    const QString name = CreateIdTable(QStringLiteral("ROB"), {{QStringLiteral("1"), QStringLiteral("a")},
                                                               {QStringLiteral("2"), QStringLiteral("b")},
                                                               {QStringLiteral("3"), QStringLiteral("c")}});
    TStringList values;
    // The marks are numbered from 1000, so this becomes ":P1000,:P1001,:P1002". Value number i
    // belongs to mark 1000 + i, whatever the order in the text.
    const QString inList = TKDOBASDatabase::BoundParam(0) + u',' + TKDOBASDatabase::BoundParam(1) + u',' +
                           TKDOBASDatabase::BoundParam(2);
    EXPECT_EQ(TKDOBASDatabase::BoundParam(2), QStringLiteral(":P1002"));
    EXPECT_EQ(Bas().GetValueListReadOnlyBound(
                  QStringLiteral("SELECT ID FROM %1 WHERE GRP IN (%2) ORDER BY ID").arg(name, inList),
                  {QStringLiteral("c"), QStringLiteral("a' OR 'x' = 'x"), QStringLiteral("a")}, values),
              2);
    // Sorted by ID and not in the order of the values. The second value matches no row, because
    // the quotes in it are part of the text.
    EXPECT_EQ(values.Text(), QStringLiteral("1\r\n3\r\n"));
    // Without values the text runs as it stands.
    EXPECT_EQ(Bas().GetValueListReadOnlyBound(QStringLiteral("SELECT ID FROM %1 ORDER BY ID").arg(name), {}, values),
              3);
    // The read-only frame refuses what is not one query.
    EXPECT_THROW(Bas().GetValueListReadOnlyBound(QStringLiteral("DELETE FROM %1 WHERE GRP = %2").arg(
                                                     name, TKDOBASDatabase::BoundParam(0)),
                                                 {QStringLiteral("a")}, values),
                 EKolvexError);
    EXPECT_EQ(Count(name), 3);
}

// Texts that would run a second statement, or hide one, on some server: each is refused by
// every entry point of the read-only frame, and the table keeps its rows.
TEST_P(BasTest, UserSqlOfMoreThanOneStatementIsRefusedByEveryEntryPoint)
{
    const QString name = CreateIdTable(QStringLiteral("USM"), {{QStringLiteral("1"), QStringLiteral("a")},
                                                               {QStringLiteral("2"), QStringLiteral("b")}});
    // Several rows turn on how a server reads quotes. With backslash escapes the literal E'\'' is
    // complete and the semicolon behind it ends the statement; read without them, the literal
    // would run on and cover the semicolon. The dollar quote, the bracketed name and the hash
    // comment hide a quote in the same way, so such texts are refused whatever the backend.
    const struct {
        const char* Why;
        const char* Text;
    } refused[] = {
        {"a commit ends the frame", "SELECT ID FROM %1; COMMIT; DELETE FROM %1"},
        {"a commit, then a drop", "SELECT 1; COMMIT; DROP TABLE %1"},
        {"a line comment", "SELECT ID FROM %1 -- the rest"},
        {"a block comment", "SELECT ID FROM %1 /* the rest */"},
        {"an escape string ends before the semicolon", "SELECT ID FROM %1 WHERE GRP = E'\\''; DELETE FROM %1; SELECT '"},
        {"a dollar quote ends before the semicolon", "SELECT $$'$$ FROM %1; DELETE FROM %1 WHERE GRP <> '"},
        {"a bracketed name ends before the semicolon", "SELECT [x'] FROM %1; DELETE FROM %1 WHERE GRP <> '"},
        {"a hash comment hides the quote", "SELECT ID FROM %1 #'\n; DELETE FROM %1; SELECT '"},
        {"a batch without semicolons", "SELECT ID FROM %1 COMMIT DELETE FROM %1"},
        {"a statement run by name", "SELECT ID FROM %1 EXEC('DELETE FROM %1')"},
    };
    for (const auto& row : refused) {
        // QString::arg fills in all places marked %1 at once, so each statement in the text names
        // the table of this test.
        const QString text = QString::fromUtf8(row.Text).arg(name);
        SCOPED_TRACE(std::string(row.Why) + ": " + text.toStdString());
        TStringList values;
        EXPECT_THROW(Bas().GetValueListUserSQL(text, values), EKolvexError);
        EXPECT_THROW(Bas().GetFieldValueUserSQL(text), EKolvexError);
        TKOwned<TKClass_Table> table = MakeTable({QStringLiteral("ID:N:10:0")});
        EXPECT_THROW(Bas().ReadTableContentReadOnly(TKDO_DF_SQLCmd(text), *table, 1, {}), EKolvexError);
        // An assertion that ends the test, because with the table dropped the count and all later
        // rows would fail for that reason alone.
        ASSERT_TRUE(Bas().TableInDBExists(name));
        EXPECT_EQ(Count(name), 2);
    }

    // The same characters inside literals are text.
    TStringList values;
    // Row 1 is ruled out by the last condition, and row 2 differs from all three literals, so ID 2
    // is left. The literals hold a semicolon, both comment signs and the word commit, none of
    // which may lead to a refusal here.
    EXPECT_EQ(Bas().GetValueListUserSQL(
                  QStringLiteral("SELECT ID FROM %1 WHERE GRP <> 'a;b' AND GRP <> '-- /* commit' AND GRP <> 'a' "
                                 "ORDER BY ID")
                      .arg(name),
                  values),
              1);
    EXPECT_EQ(values.Text(), QStringLiteral("2\r\n"));
    TKOwned<TKClass_Table> table = MakeTable({QStringLiteral("ID:N:10:0")});
    // No row holds ";", so 0 means that the query ran and found nothing. A refusal would have
    // thrown.
    EXPECT_EQ(Bas().ReadTableContentReadOnly(TKDO_DF_SQLCmd(QStringLiteral("SELECT ID FROM %1 WHERE GRP = ';'").arg(name)),
                                             *table, 1, {}),
              0);
}

// Statements that are no query can do what no read-only transaction stops (a program run on
// the server, a procedure called by its name, an anonymous block): each is refused with 10349
// by every entry point, before the server sees it.
TEST_P(BasTest, UserSqlThatIsNoQueryIsRefusedBeforeItReachesTheServer)
{
    const QString name = CreateIdTable(QStringLiteral("USQ"), {{QStringLiteral("1"), QStringLiteral("a")},
                                                               {QStringLiteral("2"), QStringLiteral("b")}});
    const bool postgreSQL = GetParam() != KDOTestBackend::SQLite;
    // The first word decides, once blanks and opening parentheses are skipped: " ( (DELETE" is
    // judged by DELETE. A text without a word is refused too. Some rows are not valid SQL on each
    // backend, which does not matter, since they are to be stopped before they are sent.
    const struct {
        const char* Why;
        const char* Text;
    } refused[] = {
        {"a program run by the server", "COPY (SELECT 1) TO PROGRAM 'true'"},
        {"a procedure without EXEC", "xp_cmdshell 'dir'"},
        {"a procedure running a statement", "sp_executesql N'DELETE FROM %1'"},
        {"an anonymous block", "DO $$BEGIN END$$"},
        {"a write behind parentheses", " ( (DELETE FROM %1"},
        {"a write", "UPDATE %1 SET GRP = 'x'"},
        {"a setting of the connection", "PRAGMA query_only = OFF"},
        {"a setting of the session", "SET ROLE NONE"},
        {"no word at all", "  ( "},
    };
    // Returns the number of the error, or 0 if the action went through. Comparing numbers is
    // stricter than EXPECT_THROW, which would also accept an error raised by the server for
    // another reason.
    const auto errorOf = [](const std::function<void()>& Action) -> quint16 {
        try {
            Action();
        } catch (const EKolvexError& e) {
            return e.KDError();
        }
        return 0;
    };
    for (const auto& row : refused) {
        // Uses replace and not arg, because most rows have no %1 and QString::arg warns when there
        // is no place to fill.
        const QString text = QString::fromUtf8(row.Text).replace(QStringLiteral("%1"), name);
        SCOPED_TRACE(std::string(row.Why) + ": " + text.toStdString());
        TStringList values;
        EXPECT_EQ(errorOf([&] { Bas().GetValueListUserSQL(text, values); }), 10349);
        EXPECT_EQ(errorOf([&] { Bas().GetFieldValueUserSQL(text); }), 10349);
        EXPECT_EQ(errorOf([&] { Bas().GetValueListUserSQLBound(text, QStringLiteral("x"), values); }), 10349);
        TKOwned<TKClass_Table> table = MakeTable({QStringLiteral("ID:N:10:0")});
        EXPECT_EQ(errorOf([&] { Bas().ReadTableContentReadOnly(TKDO_DF_SQLCmd(text), *table, 1, {}); }), 10349);
        EXPECT_EQ(Count(name), 2);
    }

    // Queries pass, also in lower case; TABLE only where the server knows it. (Parentheses
    // around a whole query, which PostgreSQL takes, are a syntax error on SQLite.)
    TStringList values;
    // The blank in front and the lower case must not hide the word SELECT.
    EXPECT_EQ(Bas().GetValueListUserSQL(QStringLiteral(" select ID from %1 where ID = 2").arg(name), values), 1);
    if (postgreSQL) {
        EXPECT_EQ(Bas().GetValueListUserSQL(QStringLiteral("((SELECT ID FROM %1 WHERE ID = 2))").arg(name), values), 1);
    }
    // A query may begin with WITH. The second SELECT reads the named result, so both rows come
    // back.
    EXPECT_EQ(Bas().GetValueListUserSQL(
                  QStringLiteral("WITH C AS (SELECT ID FROM %1) SELECT ID FROM C ORDER BY ID").arg(name), values),
              2);
    // VALUES counts as a query as well, and a line break and a tab in front are skipped like
    // blanks.
    EXPECT_EQ(Bas().GetFieldValueUserSQL(QStringLiteral("\r\n\tVALUES (7)")), QStringLiteral("7"));
    const QString table = QStringLiteral("TABLE %1").arg(name);
    if (postgreSQL) {
        EXPECT_EQ(Bas().GetValueListUserSQL(table, values), 2);
    } else {
        // SQLite has no TABLE statement, so there the word is refused like the other texts that
        // are no query.
        EXPECT_EQ(errorOf([&] { Bas().GetValueListUserSQL(table, values); }), 10349);
    }
}

// Runs each TEST_P above once per backend, so a new test has to hold on all three or ask
// GetParam() and branch or skip.
INSTANTIATE_TEST_SUITE_P(Backends, BasTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

} // namespace
} // namespace KDO_BASE_test
