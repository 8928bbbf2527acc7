// Running object queries over the 10,000 objects of an SQLite project database.
//
// BM_ExecuteQuery: the generated all-objects query (template, DISTINCT) and a model query over
// the register and a layer table of three rows per object (each object once through the
// duplicate check), each run through ExecuteQuery, against reading the same SQL text with a
// plain forward-only QSqlQuery into a vector of structs, in the same iteration. Counter
// "execute_vs_raw" (target at most 3).
//
// BM_CheckAllObjectDetailData: the measurement and document marks of 10,000 location hits read
// in batches of 50 (counter "marks_ms"), against asking each hit on its own as the one-hit check
// does (counter "batched_vs_per_hit", the smaller the better).
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_KQResult.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tables/TK_SystemStructures.h"

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace TK_KQQuery_Execute_bench {
namespace {

// Both benchmarks compare their hit count with this number, and the expected number of marks is
// derived from it.
const int kObjects = BenchSize(10000, 300);

// Receives the first three result columns by position, so the struct's order has to match the
// reads in ReadRaw.
struct THitRow {
    QString PrjID;
    qint32 LocID = 0;
    QString Name;
};

// Db is declared after Dir and is therefore destroyed before it, so the database object is gone
// when the temporary directory is removed.
struct TFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TPJO_Database> Db;

    TFixture()
    {
        // Registration runs once per process and comes before the database object is created.
        static const bool registered = [] {
            RegisterProjectDatabaseClasses();
            RegisterKQResultClasses();
            RegisterQueriesObjectClasses();
            CreateSystemStructures();
            return true;
        }();
        (void)registered;
        Db = std::make_unique<TPJO_Database>(ADO_DataBase, QStringLiteral("Bench"));
        Db->KDO_OpenConnection(QStringLiteral("Provider=OLESQLite.SQLiteSource.1;Data Source=") +
                                   Dir.filePath(QStringLiteral("bench.sqlite")),
                               QString(), true, true);
        // These two calls come before the inserts because the register, measurement and link
        // tables filled below are not created by this code. Only LOC_BHLAYER is created by hand.
        Db->TABLES_CheckSystemTables(true);
        Db->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
        QSqlDatabase connection = Db->ADOConnection()->Database();
        QSqlQuery run(connection);
        run.exec(QStringLiteral("CREATE TABLE ") + Db->KDO_GetPrjTabName(QStringLiteral("LOC_BHLAYER")) +
                 QStringLiteral(" (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, TEXT VARCHAR(80))"));
        // One transaction spans all the inserts. Without it SQLite would commit each row on its
        // own, and the setup would take far longer.
        connection.transaction();
        QSqlQuery object(connection);
        // Five values are bound per object, in placeholder order: project, number, INVID, short
        // name and long name. The other columns are constants, so the addBindValue calls below
        // must keep this order.
        object.prepare(QStringLiteral("INSERT INTO ") + Db->KDO_GetPrjTabName(QStringLiteral("LOC_LOCREG")) +
                       QStringLiteral(" (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, XCOORD, YCOORD, SHORTNAME, "
                                      "LONGNAME, PHYSFILE) VALUES (?, ?, 'BOHRUNG', ?, 0, 0, 0, ?, ?, '20260101')"));
        QSqlQuery layer(connection);
        layer.prepare(QStringLiteral("INSERT INTO ") + Db->KDO_GetPrjTabName(QStringLiteral("LOC_BHLAYER")) +
                      QStringLiteral(" (PRJ_ID, LOCID, RECID, TEXT) VALUES ('P00001', ?, ?, ?)"));
        QSqlQuery point(connection);
        point.prepare(QStringLiteral("INSERT INTO ") + Db->KDO_GetPrjTabName(QStringLiteral("MES_MESREG")) +
                      QStringLiteral(" (SMPID, INVID) VALUES (?, ?)"));
        QSqlQuery link(connection);
        link.prepare(QStringLiteral("INSERT INTO ") + Db->KDO_GetPrjTabName(QStringLiteral("ADC_ADCLINK")) +
                     QStringLiteral(" (ADC_ID, PRJ_ID, INVID) VALUES (?, 'P00001', ?)"));
        // Runs on across all objects, so RECID is unique in the whole table. Object 2 gets the
        // rows 4, 5 and 6.
        int recID = 0;
        for (int i = 1; i <= kObjects; ++i) {
            // The zero-padded number makes the common start of the object's identifiers; object 7
            // gives P000010007. The register and the link row append the same suffix, the
            // measurement point a different one.
            const QString key = QStringLiteral("P00001%1").arg(i, 4, 10, QLatin1Char('0'));
            object.addBindValue(QStringLiteral("P00001"));
            object.addBindValue(i);
            object.addBindValue(QString(key + QStringLiteral("BRG000")));
            object.addBindValue(QStringLiteral("B %1").arg(i));
            object.addBindValue(QStringLiteral("Borehole %1").arg(i));
            object.exec();
            // Three rows per object, two of them with the same text, make the join with the
            // register return each object more than once.
            for (const char* text : {"sand", "clay", "sand"}) {
                layer.addBindValue(i);
                layer.addBindValue(++recID);
                layer.addBindValue(QString::fromLatin1(text));
                layer.exec();
            }
            // Every third object gets a measurement point and every fifth a document link. Object
            // 15 gets both and so counts for two marks. BM_CheckAllObjectDetailData relies on
            // these two divisors.
            if (i % 3 == 0) {
                point.addBindValue(i);
                point.addBindValue(QString(key + QStringLiteral("SMP001")));
                point.exec();
            }
            if (i % 5 == 0) {
                link.addBindValue(i);
                link.addBindValue(QString(key + QStringLiteral("BRG000")));
                link.exec();
            }
        }
        connection.commit();
    }
    // Closes the database while the directory still exists; the members are destroyed only after
    // this body has run.
    ~TFixture()
    {
        if (Db)
            Db->KDO_CloseDataBase();
    }

    // The same SQL text read plainly: project id, object number and name per row.
    std::vector<THitRow> ReadRaw(const QString& SQL) const
    {
        std::vector<THitRow> rows;
        QSqlQuery query(Db->ADOConnection()->Database());
        // Forward-only reading lets Qt skip caching rows for moving backwards, which keeps the
        // baseline lean.
        query.setForwardOnly(true);
        // A failed statement gives an empty vector, which the caller reports as missing hits.
        if (!query.exec(SQL))
            return rows;
        while (query.next())
            rows.push_back({query.value(0).toString(), query.value(1).toInt(), query.value(2).toString()});
        return rows;
    }
};

// The database is built on the first call and then shared by both benchmarks until the program
// ends. They call this ahead of their loops, so the setup falls outside the measured time.
TFixture& fixture()
{
    static TFixture fixture;
    return fixture;
}

// Returns a query that has not been run yet. Without layers it is the generated query over all
// objects; with layers it is a model built by hand that joins two tables.
TKOwned<TKClass_KQQuery> makeQuery(bool Layers)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    if (!Layers) {
        query->InitLocTypeQuery(QString(), fixture().Db->OneTableSetPrefix());
        query->SetQueryType(kqkqt_AllObjects);
        return query;
    }
    query->SetQueryResultType(kqqrt_loc);
    query->SetQueryExecuteType(kqqet_sqlselect);
    TKClass_KQSingleQuery* single = query->AddSingleQuery();
    single->SetQueryType(kqsqt_DefaultJoin);
    single->GetTables()->AddTable(QStringLiteral("LOCREG"));
    single->GetTables()->AddTable(QStringLiteral("BHLAYER"));
    // The stored texts are only sand and clay, so this condition is true for every row. No object
    // drops out, and the join yields 30,000 rows for 10,000 objects.
    single->GetWhere()->AddOr()->AddAnd(QStringLiteral("BHLAYER.TEXT"), QStringLiteral("<> 'rock'"));
    single->GetVisuals()->AddVisual(QStringLiteral("LOCREG.LONGNAME"));
    return query;
}

void BM_ExecuteQuery(benchmark::State& state)
{
    TFixture& f = fixture();
    TKOwned<TKClass_KQQuery> query = makeQuery(state.range(0) != 0);
    double execute = 0;
    double raw = 0;
    for (auto _ : state) {
        const auto t0 = TBenchThreadClock::now();
        // The same query object is used in every iteration, so its executed state is reset before
        // each run.
        query->SetExecuted(false);
        query->ExecuteQuery(*f.Db, nullptr, 0);
        const auto t1 = TBenchThreadClock::now();
        // The raw read has to follow ExecuteQuery, because it takes the SQL text which that run
        // left in the first single query.
        const std::vector<THitRow> rows = f.ReadRaw(query->FirstSingleQuery()->LastExecuteSQL);
        const auto t2 = TBenchThreadClock::now();
        benchmark::DoNotOptimize(rows.data());
        execute += std::chrono::duration<double>(t1 - t0).count();
        raw += std::chrono::duration<double>(t2 - t1).count();
        // The object count must be exact for both variants, so the three joined rows of an object
        // have to end up as one hit. The raw row count differs between the variants and is only
        // required not to be zero.
        if (query->ObjectCount() != kObjects || rows.empty())
            state.SkipWithError("hits missing");
    }
    // Both times are sums over all iterations, so the ratio does not depend on how many were run.
    state.counters["execute_vs_raw"] = execute / raw;
    state.counters["execute_ms"] = 1000.0 * execute / double(state.iterations());
    state.counters["raw_ms"] = 1000.0 * raw / double(state.iterations());
}
// Argument 0 measures the query over all objects, argument 1 the one joined with the layer table.
BENCHMARK(BM_ExecuteQuery)->ArgName("layers")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CheckAllObjectDetailData(benchmark::State& state)
{
    TFixture& f = fixture();
    TKOwned<TKClass_KQQuery> query = makeQuery(false);
    // The hits are fetched once, before the loop; the loop then measures only the marking of these
    // hits.
    query->ExecuteQuery(*f.Db, nullptr, 0);
    // Both kinds of mark are requested in a single call, matching the two questions asked per hit
    // below.
    const TKQCheckDetails checks = KQCheckDetailBit(chkd_mes) | KQCheckDetailBit(chkd_adc);
    double batched = 0;
    double perHit = 0;
    for (auto _ : state) {
        const auto t0 = TBenchThreadClock::now();
        query->CheckAllObjectDetailData(*f.Db, checks);
        const auto t1 = TBenchThreadClock::now();
        // The one-hit questions, hit by hit.
        qint32 marked = 0;
        // Counts the positive answers rather than dropping them, so that they can be compared with
        // the marks set by the batched call.
        for (qint32 i = 0; i < query->ObjectCount(); ++i) {
            const TKClass_KQResultObject* hit = query->ObjectAt(i);
            marked += f.Db->INFO_LocationHasINV(hit->GetPRJID(), hit->GetLocationID()) ? 1 : 0;
            marked += f.Db->INFO_LocationHasADC(hit->GetPRJID(), hit->GetLocationID()) ? 1 : 0;
        }
        const auto t2 = TBenchThreadClock::now();
        batched += std::chrono::duration<double>(t1 - t0).count();
        perHit += std::chrono::duration<double>(t2 - t1).count();
        // The marks are counted after the last clock reading, so this loop affects neither
        // counter.
        qint32 flags = 0;
        for (qint32 i = 0; i < query->ObjectCount(); ++i)
            flags += (query->ObjectAt(i)->HasINV ? 1 : 0) + (query->ObjectAt(i)->HasADC ? 1 : 0);
        // The batched marks must agree with the single answers and with the data laid down by the
        // fixture. For 10,000 objects that is 3333 + 2000 = 5333, for 300 objects 100 + 60 = 160.
        if (query->ObjectCount() != kObjects || flags != marked || flags != kObjects / 3 + kObjects / 5)
            state.SkipWithError("marks differ");
    }
    state.counters["marks_ms"] = 1000.0 * batched / double(state.iterations());
    state.counters["per_hit_ms"] = 1000.0 * perHit / double(state.iterations());
    // A value below 1 means that the batched check was the faster one.
    state.counters["batched_vs_per_hit"] = batched / perHit;
}
BENCHMARK(BM_CheckAllObjectDetailData)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_KQQuery_Execute_bench
