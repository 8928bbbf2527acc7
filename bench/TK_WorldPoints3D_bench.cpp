// Reading a TIN point file of 8193 points with LoadFromUngenerateTin, against a raw loop in the
// same iteration that reads the same file with QFile::readLine and converts the four fields of
// each line with strtod into a vector. The ratio is the counter "tin_vs_raw".
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Kolvex.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_WorldPoints3D.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace TK_WorldPoints3D_bench {
namespace {

const int kPoints = BenchSize(8193, 200);

struct TRawPoint {
    double X, Y, Z;
};

void BM_LoadFromUngenerateTin(benchmark::State& state)
{
    // Both registrations come before the first CreateRoot. The registry is freed at the very end,
    // when the point objects made inside the loop are gone.
    InitKolvexClassRegistry();
    RegisterGraphicsPrimitivesClasses();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("terrain.tin"));
    {
        // The file object lives only in this block; leaving it flushes and closes the file before
        // the loop starts reading it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the TIN file");
            return;
        }
        // Each line holds number, x, y and z separated by blanks; i = 1 gives "2 3500001.25000
        // 5499999.25000 100.01000".
        for (int i = 0; i < kPoints; ++i)
            file.write(QByteArray::number(i + 1) + ' ' + QByteArray::number(3500000 + i * 1.25, 'f', 5) + ' ' +
                       QByteArray::number(5500000 - i * 0.75, 'f', 5) + ' ' +
                       QByteArray::number(100 + (i % 97) * 0.01, 'f', 5) + '\n');
        file.write("END\n");
    }
    double loaded = 0;
    double raw = 0;
    qsizetype count = 0;
    for (auto _ : state) {
        const auto t0 = TBenchThreadClock::now();
        {
            // The object is created and destroyed between the two clock readings, so both count.
            // The raw half treats its vector and file the same way.
            TKOwned<TKClass_WorldPoints3D> points = TK_Kolvex::CreateRoot<TKClass_WorldPoints3D>();
            TKLU_UngResult result;
            points->LoadFromUngenerateTin(path, result);
            count += points->Count();
        }
        const auto t1 = TBenchThreadClock::now();
        {
            std::vector<TRawPoint> points;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                char line[4096];
                // At most 4095 characters are read per call, leaving room for the terminator that
                // strtod relies on. Zero or a negative result ends the loop.
                while (file.readLine(line, sizeof(line)) > 0) {
                    char* end = line;
                    double fields[4];
                    int n = 0;
                    for (; n < 4; ++n) {
                        char* start = end;
                        // strtod skips leading blanks and moves end behind the number, which is
                        // where the next field starts. If end does not move, there was no number.
                        fields[n] = std::strtod(start, &end);
                        if (end == start)
                            break;
                    }
                    // Only lines with four numbers count; the closing "END" stops at n = 0 and is
                    // dropped. Field 0 is the point number, which is not stored.
                    if (n == 4)
                        points.push_back({fields[1], fields[2], fields[3]});
                }
            }
            count += qsizetype(points.size());
        }
        const auto t2 = TBenchThreadClock::now();
        loaded += std::chrono::duration<double>(t1 - t0).count();
        raw += std::chrono::duration<double>(t2 - t1).count();
    }
    // Using the point counts of both halves keeps the compiler from discarding their work.
    benchmark::DoNotOptimize(count);
    state.counters["tin_vs_raw"] = loaded / raw;
    state.counters["tin_ms"] = 1000.0 * loaded / double(state.iterations());
    state.counters["raw_ms"] = 1000.0 * raw / double(state.iterations());
    FreeKolvexClassRegistry();
}
BENCHMARK(BM_LoadFromUngenerateTin)->Iterations(BenchIterations(20))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_WorldPoints3D_bench
