// The depth layout of a master column: DoCalculation of a column of 2,000 pictures (0.2 to 0.8 m
// thick, 1,000 m in all) at 1:100 on a column of 1000 units (10 m a page, about 100 pages), split
// by pictures and by depth, against hand-written loops over the same pictures with the same
// device-y conversions through TWO_System, the same text placing and the same break tests, timed
// in the same iteration. Counters "pictures_vs_loop" and "depth_vs_loop" (target at most 2).
// The smoke run takes 100 pictures.
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "bench/support/GraphicsDocumentBenchStart.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace TK_GraphicElementar_Calculation_bench {
namespace {

// Processor time of the thread: the machine may be loaded.
using Clock = TBenchThreadClock;

constexpr quint16 kColumnClassID = 64141;
constexpr quint16 kColumnGroupClassID = 64142;
constexpr qint32 kColumnTop = 100;
constexpr qint32 kColumnHeight = 1000;
constexpr quint32 kScale = 100;
// The device pixels of one placed text.
constexpr qint32 kTextHeight = 3;

int pictureCount()
{
    return BenchSize(2000, 100);
}

struct TPicture {
    double Top;
    double Bottom;
};

// 0.2 to 0.8 m thick in a fixed sequence.
std::vector<TPicture> makePictures()
{
    std::vector<TPicture> pictures;
    double depth = 0;
    for (int i = 0; i < pictureCount(); ++i) {
        const double thickness = 0.2 + 0.1 * double((i * 3) % 7);
        pictures.push_back({depth, depth + thickness});
        depth += thickness;
    }
    return pictures;
}

// A depth column: the pictures and a text of kTextHeight pixels for each.
class TKClass_BenchColumn : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_BenchColumn, TKClass_GraphicElementar)
public:
    bool HasPict() override { return !Pictures.empty(); }
    qint32 PictCount() override { return qint32(Pictures.size()); }
    double PictHG(qint32 Picture) override { return Pictures[size_t(Picture)].Top; }
    double PictLG(qint32 Picture) override { return Pictures[size_t(Picture)].Bottom; }
    void GetSumAndMae(double& Sum, double& Mae) override
    {
        Sum = 0;
        Mae = 0;
        for (const TPicture& picture : Pictures) {
            Sum += picture.Bottom - picture.Top;
            Mae = std::max(Mae, picture.Bottom - picture.Top);
        }
    }
    bool CalculatePlace(TKolvexDC&, const TWO_System&, QString&, double, qint32) override
    {
        ScreenActTextBegin = std::max(ScreenActTextBegin, ScreenRealPictureBegin) + kTextHeight;
        return true;
    }

    std::vector<TPicture> Pictures;

protected:
    TKClass_BenchColumn() = default;
    void InitProperties() override
    {
        TKClass_GraphicElementar::InitProperties();
        InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    }
};

// A group with the scale parameters (3), the page split and the master.
class TKClass_BenchColumnGroup : public TKClass_GraphicGroup {
    TK_DECLARE_CLASS(TKClass_BenchColumnGroup, TKClass_GraphicGroup)
public:
    TKClass_GraphicObjects* Objects() const { return GroupObjects(); }
    TKClass_ScaleParams* ScaleParams() const { return GetObjectAs<TKClass_ScaleParams>(3); }
    TKClass_ScaleParams* GetGroupScaleProperties() override { return ScaleParams(); }
    TFlexPages* GetGroupFlexPages() override { return &Pages; }
    TKClass_GraphicElementar* GetGroupMasterElement() override { return Master; }
    TKClass_GraphicElementar* SetGroupMasterElement() override { return Master; }
    TKClass_LoadedKolvexObject* GetFirstFrameObject() override { return nullptr; }

    TFlexPages Pages;
    TKClass_GraphicElementar* Master = nullptr;

protected:
    TKClass_BenchColumnGroup() = default;
    void InitProperties() override
    {
        TKClass_GraphicGroup::InitProperties();
        InitKolvexClass(ClassOf<TKClass_ScaleParams>(), 3, 3);
    }
};

void start()
{
    static bool done = false;
    if (done)
        return;
    StartGraphicsDocumentBench();
    RegisterModelClass<TKClass_BenchColumnGroup>(kColumnGroupClassID);
    RegisterModelClass<TKClass_BenchColumn>(kColumnClassID);
    done = true;
}

struct TSetUp {
    TKOwned<TKClass_BenchColumnGroup> Group;
    TKClass_BenchColumn* Column = nullptr;
};

TSetUp makeColumn(bool byDepth)
{
    start();
    TSetUp setUp;
    setUp.Group = TK_Kolvex::CreateRoot<TKClass_BenchColumnGroup>();
    TKClass_ScaleParams* scale = setUp.Group->ScaleParams();
    scale->SetScale(kScale);
    scale->SetAutoScale(false);
    scale->SetAutoRange(false);
    scale->SetAutoBreak(byDepth);
    setUp.Column = ObjectAs<TKClass_BenchColumn>(
        setUp.Group->Objects()->AddClassToCollection(ClassOf<TKClass_BenchColumn>()));
    setUp.Column->Basic()->SetElementPosition(200, kColumnTop, 300, kColumnHeight);
    setUp.Column->SetExtention();
    setUp.Column->IsMaster = true;
    setUp.Column->Pictures = makePictures();
    setUp.Group->Master = setUp.Column;
    return setUp;
}

qint32 pageOffset(double depthDifference, double outScale)
{
    return qint32(std::nearbyint(depthDifference / outScale));
}

// The split by pictures written out: the sum and largest thickness, then per picture the
// device ys of its top and bottom, the text placed, a page break when text or picture passes
// the page bottom.
qint32 loopByPictures(const std::vector<TPicture>& pictures, const TWO_System& world)
{
    double sum = 0;
    double largest = 0;
    for (const TPicture& picture : pictures) {
        sum += picture.Bottom - picture.Top;
        largest = std::max(largest, picture.Bottom - picture.Top);
    }
    const double outScale = kScale / 10000.0;
    if (kColumnHeight < pageOffset(largest, outScale))
        return 0;
    const qint32 pageBottom = world.ConWY(kColumnTop + kColumnHeight);
    qint32 pages = 1;
    double pageTop = pictures.front().Top;
    qint32 textBegin = world.ConWY(kColumnTop);
    for (size_t i = 0; i < pictures.size();) {
        const qint32 pictureBegin = world.ConWY(kColumnTop + pageOffset(pictures[i].Top - pageTop, outScale));
        const qint32 textEnd = world.ConWY(kColumnTop + pageOffset(pictures[i].Bottom - pageTop, outScale));
        textBegin = std::max(textBegin, pictureBegin) + kTextHeight;
        if (pageBottom < textBegin || pageBottom < textEnd) {
            ++pages;
            pageTop = pictures[i].Top;
            textBegin = world.ConWY(kColumnTop);
            continue;
        }
        ++i;
    }
    benchmark::DoNotOptimize(sum);
    return pages;
}

// The split by depth written out: a picture crossing the page bottom breaks at the previous
// picture's bottom when that lies in the page's last tenth, else the picture is placed and the
// page breaks at the rounded depth.
qint32 loopByDepth(const std::vector<TPicture>& pictures, const TWO_System& world)
{
    const double outScale = kScale / 10000.0;
    const qint32 pageBottom = world.ConWY(kColumnTop + kColumnHeight);
    const double length = kColumnHeight * outScale;
    const double step = 1;   // the first of the steps above a twentieth of 10 m
    qint32 pages = 1;
    double begin = pictures.front().Top;
    qint32 textBegin = world.ConWY(kColumnTop);
    const auto newPage = [&](double depth) {
        ++pages;
        begin = depth;
        textBegin = world.ConWY(kColumnTop);
    };
    for (size_t i = 0; i < pictures.size();) {
        const double top = std::max(pictures[i].Top, begin);
        const double bottom = pictures[i].Bottom;
        const qint32 yBottom = world.ConWY(kColumnTop + pageOffset(bottom - begin, outScale));
        if (pageBottom < yBottom && i > 0) {
            const double used = pictures[i - 1].Bottom - begin;
            if (length - length / 10 <= used && used <= length) {
                newPage(pictures[i - 1].Bottom);
                continue;
            }
        }
        const qint32 pictureBegin = world.ConWY(kColumnTop + pageOffset(top - begin, outScale));
        textBegin = std::max(textBegin, pictureBegin) + kTextHeight;
        if (pageBottom < textBegin || pageBottom < yBottom) {
            if (pageBottom < yBottom) {
                newPage(step * std::trunc(begin / step + 1e-9) + step * std::trunc(length / step + 1e-9));
                continue;
            }
            newPage(bottom);
        }
        ++i;
    }
    return pages;
}

void runCase(benchmark::State& state, bool byDepth, const char* counter)
{
    TSetUp setUp = makeColumn(byDepth);
    const TWO_System world = setUp.Column->CalculationPageWorld();
    TKolvexReferenceDC context;
    double calculation = 0;
    double loop = 0;
    qint32 loopPages = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        setUp.Column->DoCalculation(context.DC(), false);
        const auto t1 = Clock::now();
        loopPages = byDepth ? loopByDepth(setUp.Column->Pictures, world)
                            : loopByPictures(setUp.Column->Pictures, world);
        benchmark::DoNotOptimize(loopPages);
        const auto t2 = Clock::now();
        calculation += std::chrono::duration<double>(t1 - t0).count();
        loop += std::chrono::duration<double>(t2 - t1).count();
    }
    if (!setUp.Column->CalcOK)
        state.SkipWithError("the column was not calculated");
    else if (setUp.Group->Pages.PageCount != loopPages)
        state.SkipWithError("the loop found another page count");
    state.counters[counter] = calculation / loop;
    state.counters["pages"] = setUp.Group->Pages.PageCount;
    state.counters["calculation_us"] = 1e6 * calculation / double(state.iterations());
    state.counters["loop_us"] = 1e6 * loop / double(state.iterations());
}

void BM_MasterSplitByPictures(benchmark::State& state)
{
    runCase(state, false, "pictures_vs_loop");
}
BENCHMARK(BM_MasterSplitByPictures)->Iterations(BenchIterations(500))->Unit(benchmark::kMicrosecond);

void BM_MasterSplitByDepth(benchmark::State& state)
{
    runCase(state, true, "depth_vs_loop");
}
BENCHMARK(BM_MasterSplitByDepth)->Iterations(BenchIterations(500))->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace TK_GraphicElementar_Calculation_bench
