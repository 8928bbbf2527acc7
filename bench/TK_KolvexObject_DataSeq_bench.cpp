// The blob text of a data sequence on 100,000 lines: read into a sequence table
// (DATASEQ_AddSndBlobString) and written back (DATASEQ_CreateSndBlobString), against a raw
// baseline in the same iteration that splits the same text into depth and value strings and
// joins them again, with no table model. Counters "read_vs_raw" and "write_vs_raw" (target at
// most 3).
#include "bench/support/BenchSmoke.h"
#include "config/ClassIDRegistry.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_Tables.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>
#include <vector>

namespace TK_KolvexObject_DataSeq_bench {
namespace {

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

const int Lines = BenchSize(100000, 2000);

QString blobText()
{
    QString text;
    for (int i = 0; i < Lines; ++i)
        text += QString::number(i * 0.02, 'f', 2) + u'\t' + QString::number(1.0 + (i % 977) * 0.137, 'f', 3) + u"\r\n"_s;
    return text;
}

void registerOnce()
{
    static const bool registered = [] {
        RegisterStreamClasses();
        RegisterMeasurementsModelClasses();
        RegisterProjectDatabaseClasses();
        RegisterProjectsClasses();
        RegisterKolvexObjectClasses();
        return true;
    }();
    (void)registered;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_DataSequenceBlob(benchmark::State& state)
{
    registerOnce();
    const QString text = blobText();
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    double read = 0, write = 0, rawRead = 0, rawWrite = 0;
    for (auto _ : state) {
        TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
        auto t0 = Clock::now();
        object->DATASEQ_AddSndBlobString(*table, u"7"_s, text);
        auto t1 = Clock::now();
        const QString back = object->DATASEQ_CreateSndBlobString(*table);
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(back.size());

        // Raw: the same lines split into pairs of strings and joined again.
        std::vector<std::pair<QString, QString>> pairs;
        auto r0 = Clock::now();
        for (QStringView line : QStringView(text).split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            const qsizetype tab = line.indexOf(u'\t');
            if (tab > 0)
                pairs.emplace_back(line.left(tab).toString(), line.mid(tab + 1).toString());
        }
        auto r1 = Clock::now();
        QString joined;
        for (const auto& [depth, value] : pairs) {
            joined += depth;
            joined += u'\t';
            joined += value;
            joined += u"\r\n"_s;
        }
        auto r2 = Clock::now();
        benchmark::DoNotOptimize(joined.size());
        if (back != text || joined != text)
            state.SkipWithError("round trip changed the text");
        read += seconds(t1 - t0);
        write += seconds(t2 - t1);
        rawRead += seconds(r1 - r0);
        rawWrite += seconds(r2 - r1);
    }
    state.counters["read_vs_raw"] = read / rawRead;
    state.counters["write_vs_raw"] = write / rawWrite;
}
BENCHMARK(BM_DataSequenceBlob)->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_KolvexObject_DataSeq_bench
