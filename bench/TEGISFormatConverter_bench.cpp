// ConvertCoordinate2D of 100,000 points from EPSG 31467 to EPSG 4326, one call per point: the
// converter's free routine and the installed GIS values of the project database, each against
// one PROJ transformation prepared once and proj_trans per point over the same points in the
// same iteration. The ratios are the counters "routine_vs_proj" and "installed_vs_proj".
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "db/project/PJ_MapServices.h"
#include "graphics/coordinates/TEGISFormatConverter.h"
#include "graphics/coordinates/TEGISPointValues.h"

#include <benchmark/benchmark.h>

#include <proj.h>

#include <chrono>

namespace TEGISFormatConverter_bench {
namespace {

const int kPoints = BenchSize(100000, 500);

double X(int i) { return 3400000 + (i % 1000) * 100.0; }
double Y(int i) { return 5300000 + (i / 1000) * 500.0; }

void BM_ConvertCoordinate2D(benchmark::State& state)
{
    IKolvexGISPointValues& installed = EGISPointValues();
    PJ_CONTEXT* context = proj_context_create();
    PJ* raw = proj_create_crs_to_crs(context, "EPSG:31467", "EPSG:4326", nullptr);
    PJ* baselineTransformation = proj_normalize_for_visualization(context, raw);
    proj_destroy(raw);
    double routine = 0;
    double viaInterface = 0;
    double baseline = 0;
    double sum = 0;
    for (auto _ : state) {
        const auto t0 = TBenchThreadClock::now();
        for (int i = 0; i < kPoints; ++i) {
            double x = 0;
            double y = 0;
            ConvertCoordinate2D(31467, 4326, X(i), Y(i), x, y);
            sum += x + y;
        }
        const auto t1 = TBenchThreadClock::now();
        for (int i = 0; i < kPoints; ++i) {
            double x = X(i);
            double y = Y(i);
            installed.ConvertCoordinate2D(31467, 4326, x, y);
            sum += x + y;
        }
        const auto t2 = TBenchThreadClock::now();
        for (int i = 0; i < kPoints; ++i) {
            const PJ_COORD c = proj_trans(baselineTransformation, PJ_FWD, proj_coord(X(i), Y(i), 0, 0));
            sum += c.xy.x + c.xy.y;
        }
        const auto t3 = TBenchThreadClock::now();
        routine += std::chrono::duration<double>(t1 - t0).count();
        viaInterface += std::chrono::duration<double>(t2 - t1).count();
        baseline += std::chrono::duration<double>(t3 - t2).count();
    }
    benchmark::DoNotOptimize(sum);
    state.counters["routine_vs_proj"] = routine / baseline;
    state.counters["installed_vs_proj"] = viaInterface / baseline;
    state.counters["routine_ms"] = 1000.0 * routine / double(state.iterations());
    state.counters["proj_ms"] = 1000.0 * baseline / double(state.iterations());
    proj_destroy(baselineTransformation);
    proj_context_destroy(context);
}
BENCHMARK(BM_ConvertCoordinate2D)->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TEGISFormatConverter_bench
