// CalcSummaryStatistics of 1,000,000 values (basic values and median, no options) against the
// baseline of copying the values, sorting them with std::sort and summing them once. The
// calculation must stay within 2 times the baseline.

#include "bench/support/BenchSmoke.h"
#include "core/util/SummaryStatistics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Times CalcSummaryStatistics and a plain copy, sort and sum as two separate benchmarks over one
// shared array of normally distributed values. The array is made at first use and handed out by
// constant reference, so both read the same input and generating it stays outside their timed
// loops.
const qsizetype kCount = BenchSize<qsizetype>(1000000, 10000);

const TKD_ValueArray& values()
{
    static const TKD_ValueArray v = [] {
        std::mt19937_64 random(20240611);
        std::normal_distribution<double> level(12.5, 4.0);
        TKD_ValueArray result;
        result.reserve(kCount);
        for (qsizetype i = 0; i < kCount; ++i)
            result.append(level(random));
        return result;
    }();
    return v;
}

void BM_CalcSummaryStatistics(benchmark::State& state)
{
    const TKD_ValueArray& input = values();
    TSummaryStatisticResults results;
    for (auto _ : state) {
        // The results object is reused, so it is reset to keep values of the previous iteration
        // out of the next.
        results.ResetValues();
        CalcSummaryStatistics(input, results);
        benchmark::DoNotOptimize(results.Res_Median);
        benchmark::DoNotOptimize(results.Res_StdDev);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_CalcSummaryStatistics)->Unit(benchmark::kMillisecond);

void BM_CopySortSumBaseline(benchmark::State& state)
{
    const TKD_ValueArray& input = values();
    for (auto _ : state) {
        // The copy is made anew each time; sorting one buffer repeatedly would time already
        // ordered data after the first iteration.
        std::vector<double> copy(input.cbegin(), input.cend());
        std::sort(copy.begin(), copy.end());
        double sum = 0;
        for (const double v : copy)
            sum += v;
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_CopySortSumBaseline)->Unit(benchmark::kMillisecond);

} // namespace
