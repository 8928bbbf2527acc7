// The record of a layer-query execution in the project tables: the execution row, its
// description rows, the id drawn anew when another execution took it, and tables the database
// does not offer.
#include "queries/layer/TK_SVQ_LayerQuery.h"

#include "core/messages/EKolvexError.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "queries/layer/QueriesLayerStart.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructures.h"
#include "tests/db/project/PJ_TC_fixture.h"
#include "tests/queries/layer/QueriesLayer_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_SVQ_LayerQuery_Database_test {
namespace {

// 03.05.2024 10:15:20.
double FixedNow()
{
    // Dates count in days, so 20 seconds are 20/86400. The expected rows show 10:15, which means
    // the seconds do not reach the stored time text.
    return KDO_AddTimeText(u"10:15"_s, StrDMYToDate(u"03.05.2024"_s)) + 20.0 / 86400.0;
}

// Runs every test against each backend of the instantiation at the end, with a fixed clock and a
// freshly filled query. T turns a plain table name into the one to use in SQL, so statements
// written by hand must go through it.
class LayerQueryDatabaseTest : public ProjectFixture {
protected:
    void RegisterClasses() override
    {
        ProjectFixture::RegisterClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterQueriesLayerClasses();
    }
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function. Without this check
        // the lines below would work on a project database that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        Prepare();
        Db().LAYERQUERIES_PrepareTables(tddl_CheckOrCreate);
        // The clock is global to the process; the previous one is kept so that TearDown can put it
        // back for later tests.
        FPreviousClock = SetCurrentDateTimeClock(FixedNow);
        FQuery = FilledLayerQuery();
        // This path is what the execution rows are expected to show as KLQ_NAME.
        FQuery->SourceFile = u"C:/KLQ/SAND.KLQ"_s;
    }
    void TearDown() override
    {
        FQuery.reset();
        SetCurrentDateTimeClock(FPreviousClock);
        ProjectFixture::TearDown();
    }
    // Where is put into the statement unchanged and should select a single row, or the field
    // should be an aggregate as in Count.
    QString Value(const QString& Table, const QString& Field, const QString& Where)
    {
        return Scalar(u"SELECT "_s + Field + u" FROM "_s + T(Table) + u" WHERE "_s + Where);
    }
    int Count(const QString& Table, const QString& Where)
    {
        return Value(Table, u"COUNT(*)"_s, Where).toInt();
    }
    // "RES_ID|RES_NAME|RES_EXPR|RES_GUID" of the description row.
    QString Description(qint32 KLQID, qint32 ResID)
    {
        const QString where = u"KLQ_ID = %1 AND RES_ID = %2"_s.arg(KLQID).arg(ResID);
        QStringList values;
        // One query per field; an empty value still leaves its place between the bars, as in
        // "3|Sand und Kies||103".
        for (const QString& field : {u"RES_ID"_s, u"RES_NAME"_s, u"RES_EXPR"_s, u"RES_GUID"_s})
            values.append(Value(u"KLQ_RESDESC"_s, field, where));
        return values.join(u'|');
    }
    // The execution rows as the project database lists them, "field=value" joined by blanks.
    QStringList Executions()
    {
        // Goes through the listing function of the database instead of a SELECT, so writing and
        // reading back are checked together. If no table is delivered, the list is empty.
        TKOwned<TKClass_Table> executed;
        Db().LAYERQUERIES_GetExecutedQueries(executed);
        QStringList rows;
        if (!executed)
            return rows;
        for (qsizetype i = 0; i < executed->GetTableData()->RecordCount(); ++i) {
            const TKClass_Record* row = executed->GetTableData()->Record(i);
            QStringList values;
            for (const QString& field : {u"KLQ_ID"_s, u"KLQ_NAME"_s, u"OP_TYPE"_s, u"OP_ID"_s, u"OP_NAME"_s,
                                         u"OP_COMMENT"_s, u"OP_OPT"_s, u"OP_DATE"_s, u"OP_TIME"_s})
                values.append(row->GetValue(field));
            rows.append(values.join(u'|'));
        }
        return rows;
    }

    TCurrentDateTimeClock FPreviousClock;
    TKOwned<TKClass_SVQ_LayerQuery> FQuery;
};

TEST_P(LayerQueryDatabaseTest, AnExecutionIsRecordedWithItsDescriptionRows)
{
    // Starts at -1, a value no execution gets, so the 1 below must come from the call.
    qint32 id = -1;
    FQuery->AddKLQInfoToDatabase(Db(), klqo_class, 2, u"erster Lauf"_s, 3, id);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(Executions(),
              QStringList{u"1|C:/KLQ/SAND.KLQ|1|2|Sande|erster Lauf|3|03.05.2024|10:15"_s});
    EXPECT_EQ(Count(u"KLQ_RESDESC"_s, u"KLQ_ID = 1"_s), 2);
    // Operation 2 is the class "Sande" with the layers 1 and 3. Each of them gets one description
    // row with its own name, expression and result number.
    EXPECT_EQ(Description(1, 1), u"1|Sand|$%MAECHT$ * 2|101"_s);
    EXPECT_EQ(Description(1, 3), u"3|Sand und Kies||103"_s);

    // The next execution takes the next id; a calculation is described by its basis.
    FQuery->AddKLQInfoToDatabase(Db(), klqo_calculation, 1, QString(), 0, id);
    EXPECT_EQ(id, 2);
    // The single row has RES_ID 2, the id of the basis, although the calculation itself has id 1.
    EXPECT_EQ(Count(u"KLQ_RESDESC"_s, u"KLQ_ID = 2"_s), 1);
    // No GUID: SQLite reads the unset number as empty, PostgreSQL as 0.
    const QString calculation = Description(2, 2);
    EXPECT_TRUE(calculation == u"2|M\u00E4chtigkeit Kies|$%MAECHT@SUM$|"_s ||
                calculation == u"2|M\u00E4chtigkeit Kies|$%MAECHT@SUM$|0"_s)
        << calculation.toStdString();
    // A geothermal operation has no description rows, its execution row all the same.
    FQuery->AddKLQInfoToDatabase(Db(), klqo_geothermic, 1, QString(), 0, id);
    EXPECT_EQ(id, 3);
    EXPECT_EQ(Count(u"KLQ_RESDESC"_s, u"KLQ_ID = 3"_s), 0);
    const QStringList rows = Executions();
    // Fatal, because the next lines index into the list.
    ASSERT_EQ(rows.size(), 3);
    // The empty comment shows as two bars in a row, and OP_OPT as 0.
    EXPECT_EQ(rows[1], u"2|C:/KLQ/SAND.KLQ|4|1|M\u00E4chtigkeit Kies||0|03.05.2024|10:15"_s);
    EXPECT_EQ(rows[2], u"3|C:/KLQ/SAND.KLQ|5|1|Entzug||0|03.05.2024|10:15"_s);
}

// Only the execution table has a row, with id 41; the description table is empty. The larger of
// the two decides, so the new id is 41 + 1 = 42.
TEST_P(LayerQueryDatabaseTest, TheIdIsOneAboveTheLargestOfEitherTable)
{
    Run(u"INSERT INTO %1 (KLQ_ID, KLQ_NAME) VALUES (41, 'other.klq')"_s.arg(T(u"KLQ_EXECUTE"_s)));
    qint32 id = 0;
    FQuery->AddKLQInfoToDatabase(Db(), klqo_general, 1, QString(), 0, id);
    EXPECT_EQ(id, 42);
    EXPECT_EQ(Count(u"KLQ_EXECUTE"_s, u"KLQ_ID = 42"_s), 1);
    EXPECT_EQ(Description(42, 1), u"1|Sande|$%MAECHT$ + $Par$|201"_s);
    EXPECT_EQ(Description(42, 2), u"2|Kiese||202"_s);
}

TEST_P(LayerQueryDatabaseTest, AnIdAnotherExecutionTookIsGivenUpAndTheNextTried)
{
    // The trigger adds a second row with id 1 as soon as the query writes its own. Its condition
    // on the name keeps it from reacting to the rival's row.
    if (GetParam() != KDOTestBackend::SQLite)
        GTEST_SKIP() << "the competing execution is played by an SQLite trigger";
    // Another execution that writes id 1 at the same moment.
    Run(u"CREATE TRIGGER KLQ_RIVAL AFTER INSERT ON %1 WHEN NEW.KLQ_ID = 1 AND NEW.KLQ_NAME <> 'rival.klq' "
        u"BEGIN INSERT INTO %1 (KLQ_ID, KLQ_NAME) VALUES (1, 'rival.klq'); END"_s.arg(T(u"KLQ_EXECUTE"_s)));
    qint32 id = 0;
    FQuery->AddKLQInfoToDatabase(Db(), klqo_abfolge, 1, QString(), 0, id);
    // The rollback leaves both tables empty, so a number drawn from them afresh would be 1 again.
    // The 2 shows that the next try moves on.
    EXPECT_EQ(id, 2);
    // The attempt under id 1 is rolled back with its description rows (and, here, the rival's
    // row that came with it).
    EXPECT_EQ(Count(u"KLQ_EXECUTE"_s, u"KLQ_ID = 1"_s), 0);
    EXPECT_EQ(Count(u"KLQ_RESDESC"_s, u"KLQ_ID = 1"_s), 0);
    EXPECT_EQ(Count(u"KLQ_EXECUTE"_s, u"KLQ_ID = 2"_s), 1);
    EXPECT_EQ(Description(2, 1), u"1|Sand auf Kies||301"_s);

    // A rival that takes every id: given up after ten tries, nothing left behind.
    Run(u"DELETE FROM %1"_s.arg(T(u"KLQ_EXECUTE"_s)));
    Run(u"DELETE FROM %1"_s.arg(T(u"KLQ_RESDESC"_s)));
    // The new trigger uses the same name, so the old one has to go first. The new one copies
    // whatever id is inserted, which makes each try collide.
    Run(u"DROP TRIGGER KLQ_RIVAL"_s);
    Run(u"CREATE TRIGGER KLQ_RIVAL AFTER INSERT ON %1 WHEN NEW.KLQ_NAME <> 'rival.klq' "
        u"BEGIN INSERT INTO %1 (KLQ_ID, KLQ_NAME) VALUES (NEW.KLQ_ID, 'rival.klq'); END"_s.arg(T(u"KLQ_EXECUTE"_s)));
    id = -1;
    // Caught by hand instead of with EXPECT_THROW, because the error number is checked as well.
    try {
        FQuery->AddKLQInfoToDatabase(Db(), klqo_class, 1, QString(), 0, id);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 10465);
    }
    // The failed call sets the id to 0, so the caller is not left with the number of a try that
    // was rolled back.
    EXPECT_EQ(id, 0);
    // Count needs a condition; 1 = 1 counts the whole table.
    EXPECT_EQ(Count(u"KLQ_EXECUTE"_s, u"1 = 1"_s), 0);
    EXPECT_EQ(Count(u"KLQ_RESDESC"_s, u"1 = 1"_s), 0);
}

TEST_P(LayerQueryDatabaseTest, ATableTheDatabaseDoesNotOfferIsSkipped)
{
    TKClass_TableStructures& structures = Db().DatabaseStructures();
    // Removes only the description of the table from the database object. The table itself stays,
    // which is why the counts below can still query it.
    structures.FreeCollectionItem(structures.TableStructureByDescriptor(u"KLQDESC"_s));
    qint32 id = 0;
    FQuery->AddKLQInfoToDatabase(Db(), klqo_class, 1, QString(), 0, id);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(Count(u"KLQ_EXECUTE"_s, u"KLQ_ID = 1"_s), 1);
    EXPECT_EQ(Count(u"KLQ_RESDESC"_s, u"1 = 1"_s), 0);

    // Only the description table: its ids count.
    Run(u"INSERT INTO %1 (KLQ_ID, RES_ID, RES_NAME) VALUES (7, 1, 'sand')"_s.arg(T(u"KLQ_RESDESC"_s)));
    // Brings back the structure removed above and keeps the rows, so the id 7 just inserted is
    // still found.
    Db().LAYERQUERIES_PrepareTables(tddl_CheckOrCreate);
    structures.FreeCollectionItem(structures.TableStructureByDescriptor(u"KLQEXEC"_s));
    FQuery->AddKLQInfoToDatabase(Db(), klqo_class, 2, QString(), 0, id);
    // 7 + 1 = 8. The execution table holds id 1 but is no longer offered, and its row count stays
    // at 1.
    EXPECT_EQ(id, 8);
    EXPECT_EQ(Count(u"KLQ_EXECUTE"_s, u"1 = 1"_s), 1);
    EXPECT_EQ(Count(u"KLQ_RESDESC"_s, u"KLQ_ID = 8"_s), 2);

    // Neither: nothing written, id 0.
    structures.FreeCollectionItem(structures.TableStructureByDescriptor(u"KLQDESC"_s));
    id = -1;
    FQuery->AddKLQInfoToDatabase(Db(), klqo_class, 2, QString(), 0, id);
    EXPECT_EQ(id, 0);
    // One row inserted by hand and two written under id 8; the last call added none.
    EXPECT_EQ(Count(u"KLQ_RESDESC"_s, u"1 = 1"_s), 3);
}

// Four tests on three backends make twelve runs, of which the one with the trigger is skipped on
// both PostgreSQL variants.
INSTANTIATE_TEST_SUITE_P(Backends, LayerQueryDatabaseTest,
                         ::testing::Values(KDOTestBackend::SQLite, KDOTestBackend::PostgreSQL,
                                           KDOTestBackend::PostgreSQLOdbc),
                         KDOTestBackendName);

} // namespace
} // namespace TK_SVQ_LayerQuery_Database_test
