// A time line of 100,000 hourly values in one series: frequency filter, period statistic by
// days, summary statistics and normalisation with curve breaks on the text point table,
// against the same filter, grouping, statistics and normalisation over plain arrays of
// doubles, timed in the same iteration (the loaded tables and arrays are built untimed) (thread processor time). Counter "vs_raw_arrays", target
// at most 4. The smoke run takes 2,000 values.
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "core/util/FloatText.h"
#include "core/util/SummaryStatistics.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace TK_KDTimeLineSerie_bench {
namespace {

const int kValues = BenchSize(100000, 2000);
constexpr double kStart = 45658.0;   // 1 January 2025
constexpr double kHour = 1.0 / 24.0;
// Band of the frequency filter: spacing above 0 and at most 2 hours; curve breaks above 1 day.
constexpr double kBandLow = 0.0;
constexpr double kBandHigh = 2.0 / 24.0;
constexpr double kBreak = 1.0;

// Hourly values with a gap of three days after every 500 hours.
double timeOf(int i)
{
    return kStart + double(i) * kHour + double(i / 500) * 3.0;
}

double valueOf(int i)
{
    return 10.0 + 3.0 * std::sin(double(i) / 50.0);
}

TKOwned<TKClass_Table> loadedTable()
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (int i = 0; i < kValues; ++i) {
        TKClass_Record* record = table->AppendRecord();
        record->SetValue(KDTimeLinePoints::FieldTime, KDTimeLinePoints::LoadedText(timeOf(i)));
        record->SetValue(KDTimeLinePoints::FieldValue, KDTimeLinePoints::LoadedText(valueOf(i)));
    }
    return table;
}

void rawPipeline(const std::vector<double>& t, const std::vector<double>& v, double axisStart, double axisScale)
{
    // Frequency filter.
    std::vector<double> ft;
    std::vector<double> fv;
    std::vector<int> mark;
    bool open = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const bool inBand = i + 1 < t.size() && t[i + 1] - t[i] > kBandLow && t[i + 1] - t[i] <= kBandHigh;
        if (inBand || open) {
            ft.push_back(t[i]);
            fv.push_back(v[i]);
            mark.push_back(inBand ? 0 : 1);
        }
        open = inBand;
    }
    // Daily means.
    std::vector<double> dt;
    std::vector<double> dv;
    for (size_t i = 0; i < ft.size();) {
        const double stamp = std::floor(ft[i]);
        double sum = 0;
        size_t n = 0;
        for (; i < ft.size() && std::floor(ft[i]) == stamp; ++i, ++n)
            sum += fv[i];
        dt.push_back(stamp);
        dv.push_back(sum / double(n));
    }
    TSummaryStatisticResults results;
    results.StatisticOptions = tsumsto_WeightedAvarage | tsumsto_NormiereWeightedAvarage;
    results.WeightedAvarageX = TKD_ValueArray(dt.begin(), dt.end());
    CalcSummaryStatistics(TKD_ValueArray(dv.begin(), dv.end()), results);
    // Normalisation with curve breaks.
    std::vector<double> nt(dt.size());
    std::vector<int> breaks(dt.size(), 0);
    double previous = kBreak + 1;
    for (size_t i = 0; i < dt.size(); ++i) {
        if (i + 1 < dt.size()) {
            const double gap = dt[i + 1] - dt[i];
            if (gap > kBreak)
                breaks[i] = previous > kBreak ? 2 : 1;
            previous = gap;
        } else if (dt.size() > 1) {
            breaks[i] = previous > kBreak ? 2 : 1;
        }
        nt[i] = RoundToDecimals((dt[i] - axisStart) / axisScale * 10000, 0) / 10000;
    }
    benchmark::DoNotOptimize(results.Res_Mean + nt.back() + double(breaks.back()) + double(mark.size()));
}

void BM_TimeLinePipeline(benchmark::State& state)
{
    const double axisStart = kStart;
    const double axisScale = timeOf(kValues - 1) - kStart;
    double engine = 0.0;
    double baseline = 0.0;
    for (auto _ : state) {
        TKOwned<TKClass_Table> table = loadedTable();
        const auto t0 = TBenchThreadClock::now();
        {
            table->SelectByMesFrequency(KDTimeLinePoints::FieldTime, false, kBandLow, true, kBandHigh);
            table = KDTimeLinePoints::PeriodStatistic(*table, tsm_Mean, tiaxrt_days, false);
            TSummaryStatisticResults results;
            results.StatisticOptions = tsumsto_WeightedAvarage | tsumsto_NormiereWeightedAvarage;
            double maximum = -1E300;
            double minimum = 1E300;
            table->CalculateParameterStatistic(KDTimeLinePoints::FieldTime, KDTimeLinePoints::FieldValue, maximum,
                                               minimum, results);
            KDTimeLinePoints::NormiereTimes(*table, axisStart, axisScale, true, kBreak);
            benchmark::DoNotOptimize(results.Res_Mean + double(table->GetRecordCount()));
        }
        engine += BenchSecondsSince(t0);

        std::vector<double> times(static_cast<size_t>(kValues));
        std::vector<double> values(static_cast<size_t>(kValues));
        for (int i = 0; i < kValues; ++i) {
            times[size_t(i)] = timeOf(i);
            values[size_t(i)] = valueOf(i);
        }
        const auto t1 = TBenchThreadClock::now();
        rawPipeline(times, values, axisStart, axisScale);
        baseline += BenchSecondsSince(t1);
    }
    state.counters["vs_raw_arrays"] = engine / baseline;
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_TimeLinePipeline)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_KDTimeLineSerie_bench
