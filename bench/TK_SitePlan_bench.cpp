// A site plan of 10,000 loaded objects on a 10 km square with the default scenes, started (its
// symbols, labels and tag lines generated and placed) and drawn once into a 96-dpi image of the
// page, against the same symbols, labels (same texts and font) and tag lines drawn with QPainter
// at the places the plan found, into an image of the same size. Both paths are timed in the same
// iteration; the ratio is the counter "plan_vs_painter" (target at most 8). The smoke run takes
// 300 objects.
#include "bench/support/BenchClock.h"
#include "bench/support/BenchGuiApplication.h"
#include "bench/support/BenchSmoke.h"
#include "bench/support/GraphicsDocumentBenchStart.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/siteplans/TK_SitePlan.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_SystemStructures.h"
#include "tests/projects/CustomerObject_fixture.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <benchmark/benchmark.h>

namespace TK_SitePlan_bench {
namespace {

using namespace Qt::StringLiterals;
using Clock = TBenchThreadClock;

// The page is portrait A4 at 96 dpi: 210 mm give 793.7 and 297 mm give 1122.5 pixels, both rounded
// up. kPaperWidth is the same width in tenths of a millimetre, so kImageWidth / kPaperWidth is the
// pixel scale of the hand drawing. These three values and the 2100 x 2970 page in BM_StartAndDraw
// have to change together, or the two images no longer show the same page.
constexpr int kImageWidth = 794;
constexpr int kImageHeight = 1123;
constexpr double kPaperWidth = 2100.0;

int objectCount() { return BenchSize(10000, 300); }

void ensureApplication()
{
    EnsureBenchGuiApplication("bench_site_plan");
}

void start()
{
    // The static initialiser runs the set-up once per process, so makePlan can call start() in
    // every iteration without registering the classes again.
    static const bool started = [] {
        // The application object comes first because Qt needs a QGuiApplication before fonts can
        // be used.
        ensureApplication();
        StartGraphicsDocumentBench();
        RegisterKolvexObjectClasses();
        RegisterGraphicsSitePlansClasses();
        InstallGraphicsSitePlansServices();
        CreateSystemStructures();
        CreateGraphicsPalettes();
        try {
            InitSignRegistry(QString());
        } catch (const std::exception&) {
            // No system folder: the registry keeps its built-in library.
        }
        return true;
    }();
    (void)started;
}

// A new graphic whose master plan holds the objects at fixed pseudo-random places.
TKOwned<TKClass_Graphic> makePlan()
{
    start();
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    auto* plan = ObjectAs<TKClass_SitePlan>(graphic->GetMasterSitePlan());
    TKClass_SitePlanObjects* objects = plan->SitePlanObjects();
    // The fixed seed gives every run the same layout, which keeps timings comparable between runs.
    // The generator relies on quint32 wrapping at 2^32. Its low 8 bits are shifted out because
    // they repeat after short periods.
    quint32 seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) % 100000u) / 10.0;   // 0 to 9999.9 m
    };
    for (int i = 0; i < objectCount(); ++i) {
        auto* object =
            ObjectAs<TKClass_SitePlanObject>(objects->AddClassToCollection(ClassOf<TKClass_SitePlanObject>()));
        // x is drawn before y in separate statements, so the order of the two calls is fixed. The
        // offsets stay below 10,000 m, which keeps each object inside the limits set further down.
        const double x = 3500000.0 + next();
        const double y = 5600000.0 + next();
        object->SetProjectID(u"AB1234"_s);
        // The number has to fit a qint16, so objectCount() may not exceed 32,767. The customer
        // object below gets the same number, i + 1.
        object->SetLocationID(qint16(i + 1));
        object->SetWorldX(x);
        object->SetWorldY(y);
        object->SetPlanX(x);
        object->SetPlanY(y);
        object->KolvexObject = NewCustomerObject(u"TESTBOR"_s, {u"SHORTNAME"_s, u"LONGNAME"_s}, {});
        object->KolvexObject->GetParams()->SetLOCID(i + 1);
        object->KolvexObject->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B %1"_s.arg(i + 1), true, false);
    }
    // Called once after the loop, when every object already has its place, its number and its
    // name.
    objects->HandleObjectsChange();
    TKClass_SitePlanParams* params = plan->SitePlanParams();
    params->SetAutoPageLayout(false);
    // At 1:60,000 the 10 km square is 166.7 mm wide on paper. The limits are the square from which
    // the places were drawn.
    params->SetScale(60000.0);
    params->SetLimits(3500000.0, 3510000.0, 5600000.0, 5610000.0);
    params->SetPaperX(200);
    params->SetPaperY(200);
    return graphic;
}

QImage pageImage()
{
    QImage image(kImageWidth, kImageHeight, QImage::Format_ARGB32);
    // 3780 dots per metre are 96 dpi (96 / 0.0254 = 3779.5). QPainter converts point sizes with
    // this value, so the labels' size in pixels depends on it. The fill is needed as well, since a
    // new QImage has undefined pixels.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

// The plan's generated elements drawn by hand at their places.
void drawByHand(const TKClass_GraphicObjects& elements, QImage& image)
{
    // About 0.378 pixels per tenth of a millimetre: an element at XPos 1000 starts at pixel 378.
    const double px = kImageWidth / kPaperWidth;
    QPainter painter(&image);
    QFont font;
    bool fontSet = false;
    // The places are read from the elements themselves, so the plan must have been started before.
    // Elements that are neither text, line nor symbol are passed over here, though the counter
    // "elements" includes them.
    for (qsizetype i = 0; i < elements.Count(); ++i) {
        TKClass_GraphicElementar* element = elements.Element(i);
        const TKClass_GraphicBasic* basic = element->Basic();
        const QRectF rect(basic->XPos() * px, basic->YPos() * px, basic->XWide() * px, basic->YWide() * px);
        if (auto* text = ObjectAs<TKClass_DrawText>(element)) {
            // The font is taken from the first text and kept for the rest, so it is built only
            // once. This holds as long as all labels share one font.
            if (!fontSet) {
                font = QFont(text->Font()->FontName());
                font.setPointSizeF(text->Font()->FontSize());
                painter.setFont(font);
                fontSet = true;
            }
            // drawText takes the baseline, not the top edge, hence the shift by the height of the
            // box. A box 30 units high moves the text down by 11.3 pixels.
            painter.drawText(rect.topLeft() + QPointF(0, rect.height()), text->TextParams()->Text());
        } else if (ObjectAs<TKClass_DrawLine>(element)) {
            painter.drawLine(rect.topLeft(), rect.bottomRight());
        } else if (ObjectAs<TKClass_DrawSymbol>(element)) {
            painter.setBrush(Qt::red);
            painter.drawEllipse(rect);
            painter.setBrush(Qt::NoBrush);
        }
    }
}

void BM_StartAndDraw(benchmark::State& state)
{
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    double plan = 0;
    double painter = 0;
    qsizetype elements = 0;
    for (auto _ : state) {
        // Building the plan is kept out of the benchmark's own time. Each iteration needs a new
        // graphic, because the start below is part of what is measured.
        state.PauseTiming();
        TKOwned<TKClass_Graphic> graphic = makePlan();
        auto* site = ObjectAs<TKClass_SitePlan>(graphic->GetMasterSitePlan());
        QImage planImage = pageImage();
        QImage handImage = pageImage();
        state.ResumeTiming();
        // t0 to t1 covers starting and drawing the plan, t1 to t2 the hand drawing. The time the
        // benchmark library reports is the sum of both; only the counters separate them.
        const auto t0 = Clock::now();
        site->SitePlanStartStop();
        {
            // The inner scope destroys dc before t1 is taken, so the work of finishing the drawing
            // counts for the plan.
            TKolvexDC dc(&planImage);
            graphic->GetGraphicObjects()->DrawAll(&dc, nullptr, options, world);
        }
        const auto t1 = Clock::now();
        drawByHand(*graphic->GetGraphicObjects(), handImage);
        const auto t2 = Clock::now();
        plan += std::chrono::duration<double>(t1 - t0).count();
        painter += std::chrono::duration<double>(t2 - t1).count();
        elements = graphic->GetGraphicObjects()->Count();
        state.PauseTiming();
        graphic.reset();
        state.ResumeTiming();
    }
    state.counters["plan_vs_painter"] = painter > 0 ? plan / painter : 0.0;
    // Both times are sums over all iterations and are not divided by their number. They equal the
    // time of one run only because the registration below asks for a single iteration.
    state.counters["plan_ms"] = plan * 1000.0;
    state.counters["painter_ms"] = painter * 1000.0;
    state.counters["elements"] = double(elements);
    state.counters["objects"] = objectCount();
}
BENCHMARK(BM_StartAndDraw)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace TK_SitePlan_bench
