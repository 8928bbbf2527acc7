// Loading the samples of 2,000 measuring points with 20 values each from an SQLite project
// database (MEASUREMENTS_LoadDataType), in the small and in the large data model, against
// QSqlQuery running the same SELECTs with the same bound ids and reading every value into a
// QVariant vector, measured in the same iteration. Counter "load_vs_qsqlquery" (target at
// most 2.0).
#include "bench/support/BenchSmoke.h"
#include "bench/support/MeasurementBenchDatabase.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace PJ_TC_MesRecords_bench {
namespace {

// A fixture writes one sample per point into the database. Each iteration loads all samples into a
// fresh table through the project database and then fetches the same rows with raw queries. The
// two spans are summed separately and their quotient is reported. The benchmark runs once per data
// model, each time with its own fixture, and the raw side picks its tables to suit the model.
const int PointCount = BenchSize(2000, 200);
constexpr int ValueCount = 20;
constexpr int Batch = 100;

struct TFixture : TMeasurementBenchDatabase {
    explicit TFixture(bool large) : TMeasurementBenchDatabase(ValueCount, large ? 4u : 0u)
    {
        TKOwned<TKClass_Table> table = NewTable();
        for (int p = 0; p < PointCount; ++p) {
            TKClass_Record* record = table->AppendRecord();
            record->SetValue(0, MeasurementBenchPointID(p));
            record->SetValue(1, QStringLiteral("BRG"));
            record->SetValue(3, QStringLiteral("Sample"));
            record->SetValue(4, QStringLiteral("01.02.2024"));
            // Values start at column 8. Point 3, value 2 gives 3 * 0.5 + 2, stored as the text
            // 3.500.
            for (int v = 0; v < ValueCount; ++v)
                record->SetValue(8 + v, QString::number(p * 0.5 + v, 'f', 3));
            IDs.append(MeasurementBenchPointID(p));
        }
        Insert(*table);
    }

    // The same statements through QSqlQuery, every value into a QVariant.
    size_t RawLoad()
    {
        const QString registerTable = Db->KDO_GetPrjTabName(QStringLiteral("MES_MESREG"));
        // The large model spreads the values over separate tables for numbers, texts and dates,
        // the small one keeps them in numbered tables. The option is read from the type, so the
        // choice follows the fixture's constructor argument.
        const QStringList valueTables =
            Type->Option_LDM() ? QStringList{Type->INFO_TableTabVal(), Type->INFO_TableTabTxt(), Type->INFO_TableTabDat()}
                               : QStringList{Type->INFO_TableTab01(), Type->INFO_TableTab02()};
        std::vector<QVariant> values;
        // Room for ValueCount + 10 cells per point, 2000 * 30 = 60,000 in the full run. This is an
        // estimate to limit regrowth, and the vector may still grow beyond it.
        values.reserve(size_t(PointCount) * (ValueCount + 10));
        const auto keep = [&](const QSqlQuery& query, int columns) {
            for (int c = 0; c < columns; ++c)
                values.push_back(query.value(c));
        };
        for (int from = 0; from < PointCount; from += Batch) {
            QStringList bound;
            const QString condition = IdCondition(from, Batch, bound);
            // The type code is bound after the ids because its placeholder comes last. The value
            // queries below have no type condition and bind the ids alone.
            RunBound(QStringLiteral("SELECT * FROM ") + registerTable + QStringLiteral(" WHERE (") + condition +
                         QStringLiteral(") AND (DAT_TYPE = ?) ORDER BY INVID, SMPDATE, SMPTIME"),
                     bound + QStringList{Type->Code()}, keep);
            for (const QString& table : valueTables) {
                // The second numbered table is not queried, so in the small model one batch costs
                // two statements: register and TAB01. The large model needs four.
                if (table.endsWith(QStringLiteral("TAB02")))
                    continue;
                RunBound(QStringLiteral("SELECT * FROM ") + Db->KDO_GetPrjTabName(QStringLiteral("MES_") + table) +
                             QStringLiteral(" WHERE ") + condition +
                             (table.endsWith(QStringLiteral("TAB01")) ? QString() : QStringLiteral(" ORDER BY SMPID")),
                         bound, keep);
            }
        }
        // The count gives the caller something to pass to DoNotOptimize, so the reading is not
        // dropped.
        return values.size();
    }
};

void BM_LoadDataType(benchmark::State& state)
{
    TFixture fixture(state.range(0) != 0);
    double load = 0;
    double baseline = 0;
    qsizetype records = 0;
    for (auto _ : state) {
        // A new table per iteration, created before t0, so records do not pile up and its creation
        // is not in the load time.
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        auto t0 = std::chrono::steady_clock::now();
        fixture.Db->MEASUREMENTS_LoadDataType(fixture.IDs, *fixture.Type, *table, {}, 6260);
        auto t1 = std::chrono::steady_clock::now();
        const size_t values = fixture.RawLoad();
        auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(values);
        records = table->GetRecordCount();
        load += std::chrono::duration<double>(t1 - t0).count();
        baseline += std::chrono::duration<double>(t2 - t1).count();
        state.PauseTiming();
        // Releasing the records is kept out of both sums and out of the library's own timer.
        table.reset();
        state.ResumeTiming();
    }
    // One sample per point means one record per point. The count checked is that of the last
    // iteration.
    if (records != PointCount)
        state.SkipWithError("wrong record count");
    state.counters["load_vs_qsqlquery"] = load / baseline;
    state.counters["load_ms"] = 1000.0 * load / double(state.iterations());
    state.counters["qsqlquery_ms"] = 1000.0 * baseline / double(state.iterations());
}
// Argument 0 selects the small data model, 1 the large one.
BENCHMARK(BM_LoadDataType)->ArgName("large")->Arg(0)->Arg(1)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace PJ_TC_MesRecords_bench
