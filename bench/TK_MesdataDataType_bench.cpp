// Loading one data type with 30 parameters for 5,000 measuring points with 20 samples each from
// an SQLite project database into its loaded-data holder (TKClass_MesdataDataType.LoadDataType),
// against QSqlQuery running the same SELECTs with the same bound ids and reading every row into
// a vector of value arrays, measured in the same iteration. Counter "load_vs_qsqlquery" (target
// at most 2.0).
#include "bench/support/BenchSmoke.h"
#include "bench/support/MeasurementBenchDatabase.h"
#include "measurements/data/TK_MesdataDataType.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace TK_MesdataDataType_bench {
namespace {

// BenchSize picks between the full and the small size, here 5,000 or 50 points. The data, the
// batches and the final record check all derive from this value, so changing it needs no other
// edit.
const int PointCount = BenchSize(5000, 50);
constexpr int SamplesPerPoint = 20;
constexpr int ParameterCount = 30;
constexpr int Batch = 100;

struct TFixture : TMeasurementBenchDatabase {
    // The register and value columns are filled through one table: 0 takes the point id, 1 the
    // type code, 3 the sample, 4 the date, and 8 to 37 the 30 parameters. The baseline binds
    // Type->Code() against DAT_TYPE, so column 1 has to match it.
    TFixture() : TMeasurementBenchDatabase(ParameterCount, 0)
    {
        TKOwned<TKClass_Table> table = NewTable();
        for (int p = 0; p < PointCount; ++p) {
            for (int s = 0; s < SamplesPerPoint; ++s) {
                TKClass_Record* record = table->AppendRecord();
                record->SetValue(0, MeasurementBenchPointID(p));
                record->SetValue(1, QStringLiteral("BRG"));
                record->SetValue(3, QStringLiteral("Sample %1").arg(s));
                record->SetValue(4, QStringLiteral("01.02.2024"));
                // Point 3, sample 2, parameter 1 stores 3 * 0.5 + 2 + 1 = "4.500".
                for (int v = 0; v < ParameterCount; ++v)
                    record->SetValue(8 + v, QString::number(p * 0.5 + s + v, 'f', 3));
            }
            // One id per point, not per sample, because LoadDataType takes this list as the points
            // to load.
            IDs.append(MeasurementBenchPointID(p));
        }
        Insert(*table);
    }

    // The same statements through QSqlQuery, each row into an array of its values.
    size_t RawLoad()
    {
        const QString registerTable = Db->KDO_GetPrjTabName(QStringLiteral("MES_MESREG"));
        const QString valueTable = Db->KDO_GetPrjTabName(QStringLiteral("MES_") + Type->INFO_TableTab01());
        std::vector<std::vector<QVariant>> rows;
        // Room for one register row and one value row per sample: 5,000 * 20 * 2 = 200,000.
        rows.reserve(size_t(PointCount) * SamplesPerPoint * 2);
        const auto keep = [&](const QSqlQuery& query, int columns) {
            std::vector<QVariant> row;
            row.reserve(size_t(columns));
            for (int c = 0; c < columns; ++c)
                row.push_back(query.value(c));
            rows.push_back(std::move(row));
        };
        for (int from = 0; from < PointCount; from += Batch) {
            // IdCondition fills this list along with the condition text. Both statements reuse it;
            // the register statement appends the type code last because its placeholder follows
            // those of the ids.
            QStringList bound;
            const QString condition = IdCondition(from, Batch, bound);
            RunBound(QStringLiteral("SELECT * FROM ") + registerTable + QStringLiteral(" WHERE (") + condition +
                         QStringLiteral(") AND (DAT_TYPE = ?) ORDER BY INVID, SMPDATE, SMPTIME"),
                     bound + QStringList{Type->Code()}, keep);
            RunBound(QStringLiteral("SELECT * FROM ") + valueTable + QStringLiteral(" WHERE ") + condition, bound, keep);
        }
        return rows.size();
    }
};

void BM_MesdataLoadDataType(benchmark::State& state)
{
    TFixture fixture;
    double load = 0;
    double baseline = 0;
    qsizetype records = 0;
    for (auto _ : state) {
        // A new holder per iteration, so no load meets records left by the one before.
        TKOwned<TKClass_MesdataDataType> holder = TK_Kolvex::CreateRoot<TKClass_MesdataDataType>();
        auto t0 = std::chrono::steady_clock::now();
        holder->LoadDataType(*fixture.Db, *fixture.Type, fixture.IDs, {}, nullptr, 0);
        auto t1 = std::chrono::steady_clock::now();
        const size_t rows = fixture.RawLoad();
        auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(rows);
        records = holder->DatTypTable()->GetRecordCount();
        load += std::chrono::duration<double>(t1 - t0).count();
        baseline += std::chrono::duration<double>(t2 - t1).count();
        // Destroying the holder stays out of the reported time; the load and baseline sums are
        // already taken from t0, t1 and t2.
        state.PauseTiming();
        holder.reset();
        state.ResumeTiming();
    }
    // One record per sample is expected, 5,000 * 20 = 100,000. The count is overwritten in the
    // loop, so this checks the last iteration.
    if (records != qsizetype(PointCount) * SamplesPerPoint)
        state.SkipWithError("wrong record count");
    state.counters["load_vs_qsqlquery"] = load / baseline;
    state.counters["load_ms"] = 1000.0 * load / double(state.iterations());
    state.counters["qsqlquery_ms"] = 1000.0 * baseline / double(state.iterations());
}
BENCHMARK(BM_MesdataLoadDataType)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_MesdataDataType_bench
