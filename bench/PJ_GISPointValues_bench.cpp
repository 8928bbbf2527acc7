// ConvertCoordinate2D of 10,000 points from EPSG 31467 to EPSG 4326 through the installed GIS
// point values, one call per point, against one PROJ transformation created once with
// proj_trans per point; the ratio is the counter "convert_vs_proj".
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "db/project/PJ_GISPointValues.h"
#include "db/project/PJ_MapServices.h"

#include <benchmark/benchmark.h>

#include <proj.h>

#include <chrono>

namespace PJ_GISPointValues_bench {
namespace {

// Each iteration converts the same row of points twice, first through the installed GIS interface
// and then through a PROJ object prepared before the loop. Times are summed per side over all
// iterations. The interface must be installed before it is fetched and is removed at the end,
// after the last use of the pointer.
const int kPoints = BenchSize(10000, 500);

void BM_ConvertCoordinate2D(benchmark::State& state)
{
    InstallBuiltinGISPointValues();
    IKolvexGISPointValues* values = KolvexGISPointValues();
    PJ_CONTEXT* context = proj_context_create();
    PJ* raw = proj_create_crs_to_crs(context, "EPSG:31467", "EPSG:4326", nullptr);
    // Normalising fixes the axis order to x/longitude first, whatever the CRS definitions say. It
    // returns a new object, so the raw one can be destroyed straight away.
    PJ* baselineTransformation = proj_normalize_for_visualization(context, raw);
    proj_destroy(raw);
    double converted = 0;
    double baseline = 0;
    double sum = 0;
    for (auto _ : state) {
        const auto t0 = TBenchThreadClock::now();
        for (int i = 0; i < kPoints; ++i) {
            // Set afresh for each point, since the call returns its result in the same two
            // variables. Point 10 starts at 3400100 / 5500200, as in the baseline.
            double x = 3400000 + i * 10.0;
            double y = 5500000 + i * 20.0;
            values->ConvertCoordinate2D(31467, 4326, x, y);
            sum += x + y;
        }
        const auto t1 = TBenchThreadClock::now();
        for (int i = 0; i < kPoints; ++i) {
            const PJ_COORD c = proj_trans(baselineTransformation, PJ_FWD,
                                          proj_coord(3400000 + i * 10.0, 5500000 + i * 20.0, 0, 0));
            sum += c.xy.x + c.xy.y;
        }
        const auto t2 = TBenchThreadClock::now();
        converted += std::chrono::duration<double>(t1 - t0).count();
        baseline += std::chrono::duration<double>(t2 - t1).count();
    }
    // Both loops feed this sum, so neither can be optimised away.
    benchmark::DoNotOptimize(sum);
    state.counters["convert_vs_proj"] = converted / baseline;
    state.counters["convert_ms"] = 1000.0 * converted / double(state.iterations());
    state.counters["proj_ms"] = 1000.0 * baseline / double(state.iterations());
    // The transformation belongs to the context and has to be destroyed before it.
    proj_destroy(baselineTransformation);
    proj_context_destroy(context);
    RemoveBuiltinGISPointValues();
}
BENCHMARK(BM_ConvertCoordinate2D)->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace PJ_GISPointValues_bench
