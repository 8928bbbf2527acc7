// ReadFromASCII of 100,000 lines of 20 ";"-separated values into a table, against splitting the
// same lines with QString::split into a std::vector<QStringList>.

#include "bench/support/BenchSmoke.h"
#include "core/collections/TStringList.h"
#include "tables/TK_Table.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

const int kLines = BenchSize(100000, 2000);
constexpr int kColumns = 20;

// Both benchmarks call this ahead of their loops, so the lines are built once per process outside
// the measured time and both sides read identical input.
const TStringList& sourceLines()
{
    static const TStringList lines = [] {
        TStringList l;
        for (int i = 0; i < kLines; ++i) {
            QString line;
            for (int c = 0; c < kColumns; ++c) {
                if (c > 0)
                    line += u';';
                // Columns 0, 4, 8, 12 and 16 hold a text, the others a number: for i = 3 and c = 1
                // this is 22 % 1000 / 10.0, written as "2.2". No value contains the separator, so
                // a line always splits into exactly kColumns parts.
                line += c % 4 == 0 ? QStringLiteral("S-%1").arg(i) : QString::number((i * 7 + c) % 1000 / 10.0);
            }
            l.Add(line);
        }
        return l;
    }();
    return lines;
}

void BM_ReadFromASCII(benchmark::State& state)
{
    const TStringList& lines = sourceLines();
    for (auto _ : state) {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        table->ReadFromASCII(lines, u';', false);
        benchmark::DoNotOptimize(table->GetRecordCount());
        state.PauseTiming();
        // Freeing the table falls into the pause, so only creating and reading are measured.
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadFromASCII)->Unit(benchmark::kMillisecond);

void BM_SplitLines(benchmark::State& state)
{
    const TStringList& lines = sourceLines();
    for (auto _ : state) {
        std::vector<QStringList> rows;
        rows.reserve(size_t(lines.Count()));
        for (qsizetype i = 0; i < lines.Count(); ++i)
            rows.push_back(lines.Strings(i).split(u';'));
        benchmark::DoNotOptimize(rows.data());
        state.PauseTiming();
        // The string lists are destroyed here with the timer stopped, matching the untimed release
        // of the table above.
        rows.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SplitLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
