// A time-line chart with one data series of 100,000 normalised points (a curve, no symbols)
// drawn by the chart element (IntDrawToDevice) onto a 2000 x 1000 image, against
// QPainter::drawPolyline of the same 100,000 device points, already computed, on the same image,
// timed in the same iteration (thread processor time). Counter "vs_drawPolyline", target at
// most 3. The smoke run takes 2,000 points.
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "bench/support/GraphicsDocumentBenchStart.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/model/TK_KDChart.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/timelines/TK_KDTimeLineChart.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <benchmark/benchmark.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cmath>
#include <memory>
#include <vector>

namespace TK_DrawKDChart_bench {
namespace {

// Must be at least 2, because xOf divides by kPoints - 1.
const int kPoints = BenchSize(100000, 2000);
constexpr int kWidth = 2000;
constexpr int kHeight = 1000;

// Spreads the points evenly from 0 to 1: with 100,000 points, index 0 gives 0 and index 99,999
// gives 1.
double xOf(int i)
{
    return double(i) / double(kPoints - 1);
}

// Stays between 0.1 and 0.9. One wave takes 2 * pi * 50, about 314 points, so 100,000 points make
// about 318 waves.
double yOf(int i)
{
    return 0.5 + 0.4 * std::sin(double(i) / 50.0);
}

// Fonts need a GUI application: offscreen unless a platform is set, alive until the process ends.
void start()
{
    static QGuiApplication* application = [] {
        // Has to happen before the application is constructed, since Qt chooses the platform
        // plugin there. A value set from outside is kept.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication takes argc by reference and needs argc and argv for its whole life, so
        // they are static and not locals of the lambda.
        static int argc = 1;
        static char name[] = "bench_chart_timeline_draw";
        static char* argv[] = {name, nullptr};
        // Never deleted, so no destructor runs during static destruction at exit.
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
    StartGraphicsDocumentBench();
    static const bool charts = [] {
        RegisterGraphicsChartsClasses();
        return true;
    }();
    (void)charts;
}

// Builds the chart, calculates it and computes the device points outside the loop, so that only
// the two ways of drawing are timed.
void BM_TimeLineChartDraw(benchmark::State& state)
{
    start();
    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    auto* element = ObjectAs<TKClass_DrawKDChart>(
        document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawKDChart>()));
    element->Basic()->SetElementPosition(0, 0, kWidth, kHeight);
    element->KDChart()->SetChartType(kdtTimeLine);
    TKClass_KDTimeLineSeries* series = element->KDChartParams()->TimeLineDrawSeries()->Series();
    auto* serie = ObjectAs<TKClass_KDTimeLineSerie>(series->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>()));
    serie->Graphic()->SetDrawCurve(true);
    serie->Graphic()->SetDrawSymbols(false);
    // Each point goes into its record as text, written by ResultText, with time and value as
    // fractions from 0 to 1.
    for (int i = 0; i < kPoints; ++i) {
        TKClass_Record* record = serie->Pictures()->AppendRecord();
        record->SetValue(KDTimeLinePoints::FieldTime, KDTimeLinePoints::ResultText(xOf(i)));
        record->SetValue(KDTimeLinePoints::FieldValue, KDTimeLinePoints::ResultText(yOf(i)));
    }
    series->MinTimeStamp = 45658;
    series->MaxTimeStamp = 46023;
    {
        // The reference device lives only for the calculation, which comes before the chart world
        // is created and before the first drawing.
        TKolvexReferenceDC reference;
        element->CalcDraw(reference.DC());
    }
    const TWO_System page = TWO_System::CreatePage(kWidth, kHeight);
    const std::unique_ptr<TWO_System> chart = element->CreateChartWorld();
    // Without a chart world there is no mapping for the baseline points, so the run ends here with
    // an error.
    if (!chart) {
        state.SkipWithError("no chart world");
        return;
    }
    std::vector<QPoint> device;
    device.reserve(size_t(kPoints));
    // Maps each point twice: the chart world turns the fraction into a page coordinate, and the
    // page world turns that into a pixel. Done up front, so the baseline pays for drawing alone.
    for (int i = 0; i < kPoints; ++i)
        device.emplace_back(page.ConWX(chart->ConWX(xOf(i))), page.ConWY(chart->ConWY(yOf(i))));
    TKL_DrawOptions options;
    InitDrawOptions(0, options);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    double engine = 0;
    double baseline = 0;
    for (auto _ : state) {
        // Clears the last iteration's picture before the clock starts. It is not repeated between
        // the two drawings, so the baseline paints over the chart.
        image.fill(Qt::white);
        const auto t0 = TBenchThreadClock::now();
        {
            // The block destroys the device before t1 is read, so its end is timed with the chart
            // and the image is free for the QPainter that follows.
            TKolvexDC dc(&image);
            element->IntDrawToDevice(&dc, nullptr, options, page);
        }
        const auto t1 = TBenchThreadClock::now();
        {
            QPainter painter(&image);
            // Width 0 is a cosmetic pen, one pixel wide whatever the transformation.
            painter.setPen(QPen(Qt::black, 0));
            painter.drawPolyline(device.data(), int(device.size()));
        }
        const auto t2 = TBenchThreadClock::now();
        engine += std::chrono::duration<double>(t1 - t0).count();
        baseline += std::chrono::duration<double>(t2 - t1).count();
        benchmark::DoNotOptimize(image.constBits());
    }
    // Reports 0 if the clock measured nothing for the baseline, instead of dividing by zero.
    state.counters["vs_drawPolyline"] = baseline > 0 ? engine / baseline : 0;
}
// With a fixed count the library need not call the function repeatedly to find one, which would
// build all the records again each time.
BENCHMARK(BM_TimeLineChartDraw)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));

} // namespace
} // namespace TK_DrawKDChart_bench
