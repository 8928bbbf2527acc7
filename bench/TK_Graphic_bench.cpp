// Loading a graphic document of 20,000 elements (1,000 groups of 20 placed elements with a fill
// and outline each) from its file in memory, against building the same document by code in the
// same run. The counter load_vs_build is the ratio of the two times (target: at most 1.5). The
// smoke run takes 20 groups and one iteration.
#include "bench/support/BenchSmoke.h"
#include "bench/support/GraphicsDocumentBenchStart.h"
#include "core/collections/TK_Coll.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"

#include <QtCore/QBuffer>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

namespace TK_Graphic_bench {
namespace {

// Times reading a saved document against making the same one by calls, alternating the two within
// each iteration so that both meet similar machine conditions. The bytes to load come from
// buildDocument itself, saved once into memory, so both sides deal with equal content. fileBytes
// has to run before anything else here, since it is the only caller of start, which registers the
// element class. The group count feeds both the builder and the final check of the loaded
// elements.
int groupCount()
{
    return BenchSize(1000, 20);
}

constexpr int kElementsPerGroup = 20;
constexpr quint16 kElementClassID = 64140;

// A placed element with a fill and outline: the placement (1) and the fill (2).
class TKClass_BenchFilledElement : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_BenchFilledElement, TKClass_GraphicElementar)
public:
    // Looks the fill up by its identifier in the element's own objects; InitProperties must have
    // created it under that same identifier.
    TKClass_SignOutLine* Fill() const { return GetObjectAs<TKClass_SignOutLine>(ObjGraphicProperties); }

protected:
    TKClass_BenchFilledElement() = default;
    void InitProperties() override
    {
        TKClass_GraphicElementar::InitProperties();
        InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
        InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjGraphicProperties, 2);
    }
};

void start()
{
    // The flag makes later calls return early, so the class is registered a single time per
    // process.
    static bool done = false;
    if (done)
        return;
    StartGraphicsDocumentBench();
    RegisterModelClass<TKClass_BenchFilledElement>(kElementClassID);
    done = true;
}

// The document built by code, as an editor or an import makes it.
TKOwned<TKClass_Graphic> buildDocument()
{
    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    document->SetDescription(QStringLiteral("20,000 elements"));
    TKClass_GraphicObjects* top = document->GetGraphicObjects();
    for (int g = 0; g < groupCount(); ++g) {
        auto* group = static_cast<TKClass_GraphicGroup*>(top->AddClassToCollection(ClassOf<TKClass_GraphicGroup>()));
        // Groups lie on a grid of 40 columns with a step of 500: group 41 gets column 1, row 1, so
        // position (500, 500).
        group->Basic()->SetElementPosition((g % 40) * 500, (g / 40) * 500, 480, 480);
        group->Basic()->SetElementName(QStringLiteral("Group %1").arg(g));
        TKClass_GraphicObjects* objects = group->GroupObjects();
        for (int e = 0; e < kElementsPerGroup; ++e) {
            auto* element = static_cast<TKClass_BenchFilledElement*>(
                objects->AddClassToCollection(ClassOf<TKClass_BenchFilledElement>()));
            // Elements step diagonally by 20 from their group's origin, so element 19 of group 41
            // sits at (880, 880).
            element->Basic()->SetElementPosition((g % 40) * 500 + e * 20, (g / 40) * 500 + e * 20, 200, 100);
            // The remainders vary the properties from element to element: element 7 gets layer 2,
            // brush sign 3 and outline width 4.
            element->Basic()->SetLayer(quint8(1 + e % 3));
            element->Fill()->SetBrushSign(quint16(2 + e % 6), qint32(0x102030 * (e + 1)));
            element->Fill()->OutLine()->SetColor(qint32(0x0000FF + e));
            element->Fill()->OutLine()->SetWidth(quint8(1 + e % 4));
        }
    }
    return document;
}

const QByteArray& fileBytes()
{
    // The static initialiser runs on the first call only; later calls return the same bytes, and
    // the document they came from is already released.
    static const QByteArray bytes = [] {
        start();
        TKOwned<TKClass_Graphic> document = buildDocument();
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        document->SaveKolvexClassToStream(&buffer);
        return out;
    }();
    return bytes;
}

qsizetype elementCount(const TKClass_Graphic& document)
{
    qsizetype count = 0;
    for (TK_Object* item : *document.GetGraphicObjects()) {
        // Items that are not groups are passed over, and the groups themselves are not counted,
        // only what they hold.
        if (auto* group = ObjectAs<TKClass_GraphicGroup>(item))
            count += group->GroupObjects()->Count();
    }
    return count;
}

void BM_LoadDocumentAgainstBuildingIt(benchmark::State& state)
{
    // Fetched ahead of the loop, which keeps building and saving the file out of both times.
    const QByteArray& bytes = fileBytes();
    double load = 0;
    double build = 0;
    qsizetype loadedElements = 0;
    for (auto _ : state) {
        // The empty root and the stream exist before the clock starts, so the first interval
        // covers reading alone.
        TKOwned<TKClass_Graphic> loaded = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        TKolvexStream stream(bytes);
        const auto t0 = std::chrono::steady_clock::now();
        loaded->LoadKolvexClassFromStream(&stream);
        const auto t1 = std::chrono::steady_clock::now();
        loadedElements = elementCount(*loaded);
        loaded.reset();
        // Hands freed heap memory back to the system, so that the build does not profit from pages
        // the load left behind; the trim after the build does the same for the next load.
        malloc_trim(0);
        const auto t2 = std::chrono::steady_clock::now();
        TKOwned<TKClass_Graphic> built = buildDocument();
        const auto t3 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(built->Count());
        built.reset();
        malloc_trim(0);
        load += std::chrono::duration<double>(t1 - t0).count();
        build += std::chrono::duration<double>(t3 - t2).count();
    }
    // Checks the count from the last iteration: 20,000 in a full run, 400 in a smoke run.
    if (loadedElements != qsizetype(groupCount()) * kElementsPerGroup)
        state.SkipWithError("the loaded document lacks elements");
    // Both sums cover the same iterations, so the ratio needs no division by their number, unlike
    // the millisecond means.
    state.counters["load_vs_build"] = load / build;
    state.counters["load_ms"] = 1000.0 * load / double(state.iterations());
    state.counters["build_ms"] = 1000.0 * build / double(state.iterations());
    state.counters["file_MB"] = double(bytes.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadDocumentAgainstBuildingIt)->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_Graphic_bench
