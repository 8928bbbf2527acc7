// The borehole log of 500 layers (0.5 m each, a vector fill pattern each and a component layer in
// every second one) at 1:100 in a single-object frame, about ten pages:
// - "column_vs_fills": the column of every page drawn into its own 96-dpi A4 image
//   (DrawDinAndKons) against the same layer and component rectangles filled with the same signs
//   by TSGN_SgnReg::DINFillRect directly into the same images (target at most 1.3);
// - "pictures_vs_table": CreateElementPictures against LAYERS_CalculateMergedTablePictures of the
//   same table called directly (target at most 1.2); "layers_vs_table" the layer build alone
//   (CreateDINPics, without the layer texts).
// Both paths are timed in the same iteration. The smoke run takes 40 layers.
#include "bench/support/BenchClock.h"
#include "bench/support/BenchGuiApplication.h"
#include "bench/support/BenchSmoke.h"
#include "bench/support/GraphicsDocumentBenchStart.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/QueriesLayerStart.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tests/graphics/logs/LogTestFrame_fixture.h"
#include "tests/projects/CustomerObject_fixture.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace TK_DrawLog_bench {
namespace {

using namespace Qt::StringLiterals;
using Clock = TBenchThreadClock;

// 500 layers reach 250 m, which is 2500 mm at 1:100. With 250 mm of column per page that makes ten
// pages.
constexpr double kThickness = 0.5;
// A4 at 96 dpi: 210 / 25.4 * 96 is about 794, and 297 / 25.4 * 96 about 1123.
constexpr int kImageWidth = 794;
constexpr int kImageHeight = 1123;

int layerCount() { return BenchSize(500, 40); }

// Fonts need a GUI application (offscreen unless a platform is set); it lives until the process
// ends.
void ensureApplication()
{
    EnsureBenchGuiApplication("bench_borehole_log");
}

// Does the setup of the whole process once, however many benchmarks call it. The application comes
// first, then the class registrations that CreateRoot and AddClassToCollection build on, then the
// tables and the sign registry.
void start()
{
    static const bool started = [] {
        ensureApplication();
        StartGraphicsDocumentBench();
        RegisterKolvexObjectClasses();
        RegisterQueriesLayerClasses();
        RegisterGraphicsLogsClasses();
        // makeLog creates its frame from this class, so the class must be known before the first
        // log is built.
        RegisterModelClass<TKClass_LogTestFrame>(LogTestFrameClassID);
        CreateSystemStructures();
        CreateTranslationTypes();
        CreateGraphicsPalettes();
        try {
            InitSignRegistry(QString());
        } catch (const std::exception&) {
            // No system folder: the registry keeps its built-in library.
        }
        // The log's sign table (of translation type 0) holds a vector pattern as sign 4.
        QString signTable;
        QString symbolTable;
        // Fills in the table names for translation type 0. directFills asks for the same type, so
        // it finds the library stored under signTable here.
        TranslationTypes()->GetSignSymbTables(0, signTable, symbolTable);
        TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        qint32 line = 0;
        // The 4 after the # is the index that vectorSign selects. The two lines join opposite
        // corners of a square from -3 to 3 and so form the cross.
        library->CreateFromASCII({u"[Cross#4][TYP1A][00FFFF]"_s, u"Line=-3,-3,3,3"_s, u"Line=-3,3,3,-3"_s},
                                 QString(), 0, line);
        // Hands the library over to the registry; the local pointer must not be used afterwards.
        SignRegistry()->RefreshSignLib(signTable, std::move(library));
        return true;
    }();
    (void)started;
}

// Loaded holds the object and Frame holds the log; Log and Object are plain pointers into them.
// Members are destroyed in reverse order, so Frame, which points to the loaded object, goes before
// Loaded. Keep that order.
struct TSetUp {
    TKOwned<TKClass_LoadedKolvexObjects> Loaded;
    TKOwned<TKClass_LogTestFrame> Frame;
    TKClass_DrawLog* Log = nullptr;
    TKClass_KolvexObject* Object = nullptr;
};

// One sign with a share of 100. Items count from 1, so Item(1) is the only one that SignCount
// covers.
TDIN_Sign vectorSign()
{
    TDIN_Sign sign;
    sign.SignCount = 1;
    sign.Item(1).SIdx = 4;
    sign.Item(1).SQu = 1;
    sign.Item(1).BackC = 0xE0F0FF;
    sign.Item(1).SignC = 0x202020;
    sign.Item(1).Proz = 100;
    return sign;
}

// Builds the object with its layer table, a frame linked to that object, and the log inside the
// frame. Nothing is calculated yet: prepareDrawing or the benchmark itself does that.
TSetUp makeLog()
{
    start();
    TSetUp s;
    s.Loaded = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObjects>();
    TKOwned<TKClass_KolvexObject> object =
        NewCustomerObject(u"ABDBVOSK"_s, {u"SHORTNAME"_s}, {{u"LAYERS"_s, 2, {u"SOIL"_s, u"EGART"_s}, 0}});
    TKClass_Table* table = object->TABLES_TableNeeded(u"LAYERS"_s);
    // Starts at 1, so field 2 runs 0.5, 1, 1.5 and so on up to 250 for 500 layers, and no layer
    // ends at depth 0.
    for (int i = 1; i <= layerCount(); ++i)
        AddValues(*table, {{2, QString::number(i * kThickness)}, {3, u"G"_s}});
    // Ownership moves to the collection, so from here on the object is reached only through the
    // returned pointer.
    TKClass_LoadedKolvexObject* loaded = s.Loaded->AddLoadedKolvexObject(std::move(object), false);
    s.Object = loaded->LoadedObject();

    s.Frame = TK_Kolvex::CreateRoot<TKClass_LogTestFrame>();
    s.Frame->Basic()->SetIdent(KLOT_SObjectFrame);
    s.Frame->SetElementRectangle(QRect(100, 100, 1900, 2800));
    // The link through which the log's frame knows its object; it is set before the log is added
    // and calculated.
    s.Frame->FrameObject = loaded;
    TKClass_ScaleParams* scale = s.Frame->ScaleParams();
    // Fixes the scale at 100 and turns automatic scaling and fitting off, so that the log spreads
    // over several pages.
    scale->SetScale(100);
    scale->SetAutoScale(false);
    scale->SetFitToPage(false);
    scale->SetAutoRange(true);
    // The log belongs to the frame's group objects; s.Log stays valid only as long as the frame
    // does.
    s.Log = ObjectAs<TKClass_DrawLog>(s.Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawLog>()));
    s.Log->SetElementRectangle(QRect(200, 200, 800, 2500));
    TKClass_Log* log = s.Log->LogParams();
    // Plasticity, lines and sub-layer symbols are switched off because directFills draws nothing
    // but layer and component rectangles. Anything else left on would count against the column
    // alone.
    log->LogGraphic()->LogSpecialElements()->LogPlasticity()->SetDrawPlasticity(false);
    log->LogGraphic()->LogSpecialElements()->LogLines()->SetDrawLines(false);
    TKClass_SubLayers* sub = log->LogLayers()->SubLayers();
    sub->SetDrawSubLayers(true);
    sub->SubLayersVOSK()->SubLayersVOSKLayers()->SetDrawLayers(true);
    sub->SubLayersVOSK()->SubLayersVOSKSymbols()->SetDrawSymbols(false);
    return s;
}

// The pictures built, then given the vector pattern and the components; the log calculated.
void prepareDrawing(TSetUp& s)
{
    s.Log->PropertyChangeCalcDrawPictDC();
    // Leaves the log without components; BM_ColumnDrawing tests DINPics again and skips the run.
    if (!s.Log->DINPics)
        return;
    // Replaces any components the log had, so only the ones added below are drawn.
    s.Log->COMPics = std::make_unique<TSVO_ComponentPics>();
    for (qsizetype i = 0; i < s.Log->DINPics->Count(); ++i) {
        // Has to be a reference, otherwise the fill sign would be set on a copy.
        TSVO_LayerPic& layer = s.Log->DINPics->Item(i);
        layer.FillSign = vectorSign();
        // Items count from 0, so the first, third and fifth layers get a component: 250 for 500
        // layers.
        if (i % 2 == 0) {
            TSVO_ComponentPic component;
            // Moves both edges in by a quarter of the thickness. A layer from 0 to 0.5 gets a
            // component from 0.125 to 0.375, half as thick and centred.
            component.HG = layer.HG + kThickness / 4;
            component.LG = layer.LG - kThickness / 4;
            component.FillSign = vectorSign();
            s.Log->COMPics->Add(component);
        }
    }
    // Comes last, so the calculation sees the new signs and components.
    s.Log->CalcDrawDC();
}

std::vector<QImage> pageImages(qint32 pages)
{
    QImage white(kImageWidth, kImageHeight, QImage::Format_ARGB32);
    // 3780 dots per metre are 96 dpi, since 96 / 0.0254 is about 3779.5. It matches the pixel size
    // of the image.
    white.setDotsPerMeterX(3780);
    white.setDotsPerMeterY(3780);
    white.fill(Qt::white);
    // The copies share their pixels until first written to. That copying falls into the timed
    // part, but for the column and the fills alike.
    return std::vector<QImage>(size_t(pages), white);
}

// The same fills as the column: every layer and component of the page, mapped by the base.
void directFills(TSetUp& s, std::vector<QImage>& images, const TWO_System& world)
{
    TKClass_DrawLog& log = *s.Log;
    const TKClass_GraphicBasic* basic = log.Basic();
    // Both edges are the same for every layer and page, so they are taken once, as are the
    // borders, scale and sign table below.
    const qint32 left = basic->BeginPX();
    const qint32 right = basic->XPos() + log.InnerRight;
    const TKClass_MainLayers* main = log.LogParams()->LogLayers()->MainLayers();
    const TKClass_Line* sides = main->LayerBorders()->Sides();
    const TKClass_Line* boundaries = main->LayerBorders()->Boundaries();
    const double outScale = log.GetOutScaleFromFrame();
    // Asks for the printer as target, which is also what BM_ColumnDrawing sets in its draw
    // options.
    const bool autoScale = log.CanUseAutoScaleSign(KLDT_Printer);
    const TKClass_LayerBorders* subBorders =
        log.LogParams()->LogLayers()->SubLayers()->SubLayersVOSK()->SubLayersVOSKLayers()->LayerBorders();
    QString signTable;
    QString symbolTable;
    TranslationTypes()->GetSignSymbTables(0, signTable, symbolTable);
    const TSGN_SgnReg* signs = SignRegistry();
    for (qint32 page = 1; page <= qint32(images.size()); ++page) {
        TKolvexDC dc(&images[size_t(page - 1)]);
        const double begin = log.GetPageBeg(page);
        const double end = log.GetPageEnd(page);
        // Starts again on each page and grows only for layers that are drawn, so the names run
        // MAINLAYER1, MAINLAYER2 and so on per page.
        qint32 number = 0;
        for (const TSVO_LayerPic& layer : log.DINPics->Items) {
            qint32 top = 0;
            qint32 bottom = 0;
            // Writes the pixel-independent top and bottom of the layer and returns false if it is
            // not to be drawn on this page. The lower edge is passed before the upper one, and the
            // page end before its beginning.
            if (!log.CalculateLayerY(top, bottom, outScale, layer.LG, layer.HG, end, begin, page))
                continue;
            signs->DINFillRect(&dc, nullptr, world, 1, u"MAINLAYER"_s + QString::number(++number), false,
                               TKRect{left, top, right, bottom}, signTable, layer.FillSign, main->SignPenWidth(), sides,
                               boundaries, main->DrawColors(), main->Transparent(), autoScale, log.SignMergeTRC,
                               log.DINPics->BreakProz);
        }
        // A second loop after all layers, so the components lie on top of them. COMPics must
        // exist, which holds once prepareDrawing has passed its DINPics test.
        for (const TSVO_ComponentPic& component : log.COMPics->Items) {
            qint32 top = 0;
            qint32 bottom = 0;
            if (!log.CalculateLayerY(top, bottom, outScale, component.LG, component.HG, end, begin, page))
                continue;
            // Takes the borders of the sub-layers but pen width and colours of the main layers,
            // and passes false where the layers pass their transparency.
            signs->DINFillRect(&dc, nullptr, world, 1, u"SUBLAYER"_s, false, TKRect{left, top, right, bottom},
                               signTable, component.FillSign, main->SignPenWidth(), subBorders->Sides(),
                               subBorders->Boundaries(), main->DrawColors(), false, autoScale, log.SignMergeTRC,
                               log.DINPics->BreakProz);
        }
    }
}

// Prepares one log, then draws all its pages in each iteration, first through the log and then
// through directFills, each into images of its own.
void BM_ColumnDrawing(benchmark::State& state)
{
    TSetUp s = makeLog();
    prepareDrawing(s);
    // directFills reads DINPics without a test, so a log without pictures must not get past this
    // point.
    if (!s.Log->CalcOK || !s.Log->DINPics) {
        state.SkipWithError("the log was not calculated");
        return;
    }
    // Read after prepareDrawing, because the page count depends on the calculated log.
    const qint32 pages = s.Frame->FlexPages.PageCount;
    // A4 in tenths of a millimetre, the unit of the frame and log rectangles as well.
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    options.OutDest = KLDT_Printer;
    double column = 0;
    double fills = 0;
    for (auto _ : state) {
        // New white images for both paths, made before the clock starts, so no drawing lands on an
        // earlier one.
        std::vector<QImage> logImages = pageImages(pages);
        std::vector<QImage> fillImages = pageImages(pages);
        const auto t0 = Clock::now();
        for (qint32 page = 1; page <= pages; ++page) {
            TKolvexDC dc(&logImages[size_t(page - 1)]);
            s.Log->DrawDinAndKons(&dc, nullptr, world, options, page, s.Log->GetPageBeg(page),
                                  s.Log->GetPageEnd(page));
        }
        const auto t1 = Clock::now();
        directFills(s, fillImages, world);
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(logImages.data());
        benchmark::DoNotOptimize(fillImages.data());
        column += std::chrono::duration<double>(t1 - t0).count();
        fills += std::chrono::duration<double>(t2 - t1).count();
    }
    // Uses the sums of all iterations: 26 ms for the column against 20 ms for the fills gives 1.3.
    state.counters["column_vs_fills"] = column / fills;
    state.counters["pages"] = pages;
    // Milliseconds per iteration, which means for all pages together and not for one.
    state.counters["column_ms"] = 1e3 * column / double(state.iterations());
    state.counters["fills_ms"] = 1e3 * fills / double(state.iterations());
}
BENCHMARK(BM_ColumnDrawing)->Iterations(BenchIterations(20))->Unit(benchmark::kMillisecond);

// Times three builds per iteration: all element pictures, the layer pictures alone, and the table
// calculation called directly. The log is used as makeLog leaves it, without the patterns and
// components of prepareDrawing.
void BM_CreateElementPictures(benchmark::State& state)
{
    TSetUp s = makeLog();
    TSVO_LayerPics direct;
    double pictures = 0;
    double table = 0;
    double layers = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        s.Log->CreateElementPictures();
        const auto t1 = Clock::now();
        // Clears what the full build left, so CreateDINPics starts from nothing. The clearing lies
        // between t1 and t3 and counts towards the layer time.
        s.Log->ClearElementPictures();
        s.Log->CreateDINPics();
        const auto t3 = Clock::now();
        layers += std::chrono::duration<double>(t3 - t1).count();
        // A new start time, so adding up the layer time is not charged to the table.
        const auto t1b = Clock::now();
        direct.Clear();
        // Takes over the settings of the log's pictures, so both calculations work under the same
        // conditions. It needs DINPics and so has to follow CreateDINPics.
        direct.AssignProperties(*s.Log->DINPics);
        s.Object->LAYERS_CalculateMergedTablePictures(u"LAYERS"_s, direct);
        const auto t2 = Clock::now();
        // Makes the calculated pictures count as used, so the work cannot be dropped.
        benchmark::DoNotOptimize(direct.Items.data());
        pictures += std::chrono::duration<double>(t1 - t0).count();
        table += std::chrono::duration<double>(t2 - t1b).count();
    }
    // Compares the results of the last iteration. With different numbers of layers the ratios
    // would compare unequal work.
    if (s.Log->PictCount() != direct.Count())
        state.SkipWithError("the log has other layers than the table");
    state.counters["pictures_vs_table"] = pictures / table;
    // The share of the layer pictures alone (without the layer texts and the corrections).
    state.counters["layers_vs_table"] = layers / table;
    state.counters["layers"] = double(direct.Count());
    // Seconds times 1e6, divided by the iterations, gives microseconds per build.
    state.counters["pictures_us"] = 1e6 * pictures / double(state.iterations());
    state.counters["table_us"] = 1e6 * table / double(state.iterations());
}
BENCHMARK(BM_CreateElementPictures)->Iterations(BenchIterations(50))->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace TK_DrawLog_bench
