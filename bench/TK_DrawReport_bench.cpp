// A report element with a grid of 10,000 lines of three text cells laid out over its pages
// (CalcDraw) and every page drawn onto a 96-dpi 2100 x 2970 image (DrawToDevice), against
// QPainter drawing the same rectangles (the body's white background and the cells) and texts at
// the same device positions, computed before the loop, on the same image; both timed in the same
// iteration (thread processor time). Counter "vs_QPainter", target at most 2. The smoke run takes
// 200 lines.
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "bench/support/GraphicsDocumentBenchStart.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/QueriesObjectStart.h"
#include "reports/ReportsStart.h"
#include "reports/TK_DrawReport.h"
#include "reports/TK_Report.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportHeader.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/kinds/ReportsKindsStart.h"

#include <benchmark/benchmark.h>

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <vector>

namespace TK_DrawReport_bench {
namespace {

// Fills a report grid by hand, lays it out once to learn its pages and line heights, and derives
// from these the rectangles that the plain QPainter side will draw. Each iteration then repeats
// the layout and draws all pages through the element, followed by the same pages through QPainter
// on the same image. The page count and positions come from the first layout, so the comparison
// relies on the repeated layouts giving the same result. Positions are in page units until
// TWO_System converts them to device pixels.
const int kLines = BenchSize(10000, 200);
constexpr int kWidth = 2100;
constexpr int kHeight = 2970;

// May be called more than once: the application and the report classes sit behind static
// initialisers. The application comes first, because Qt needs one before fonts and text can be
// used.
void start()
{
    static QGuiApplication* application = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_report_draw";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
    StartGraphicsDocumentBench();
    static const bool reports = [] {
        RegisterQueriesObjectClasses();
        RegisterMeasurementsModelClasses();
        RegisterReportsGridClasses();
        RegisterReportsKindsClasses();
        RegisterReportsClasses();
        return true;
    }();
    (void)reports;
}

// One cell in device pixels, prepared in advance so that the baseline pays for drawing but not for
// unit conversion or grid access.
struct TCellText {
    QRect Rect;
    QString Text;
};

// The body of a page: the element fills it with the layout's background before the cells.
struct TPageBody {
    QRect Rect;
};

void BM_ReportLayoutAndDraw(benchmark::State& state)
{
    start();
    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    auto* element = ObjectAs<TKClass_DrawReport>(
        document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawReport>()));
    element->Basic()->SetElementPosition(100, 100, 1800, 2700);
    TKClass_Report* report = element->Report();
    // The baseline draws no header, and its first row starts at the top of the element, so the
    // header has to stay off.
    report->ReportHeader()->SetDrawHeader(false);
    TKClass_ReportCols* columns = report->ReportCols();
    // Column 0 exists already and two more are added; 3 * 600 fills the element's width of 1800
    // exactly. The baseline steps by the same 600.
    for (int c = 0; c < 3; ++c)
        (c == 0 ? columns->Col(0) : columns->AddCol())->ColParams()->SetColWide(600);
    report->PrepareColWide();
    TKOwned<TKClass_GraphicDrawReport> grid = TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>();
    // The grid is created as a root, so its parent is linked by hand before the refresh calls.
    grid->ParentKolvex = element;
    grid->RefreshColumnDefaults(columns);
    grid->RefreshHeader(report->ReportHeader());
    for (int i = 0; i < kLines; ++i) {
        TKClass_KReportCells* cells = grid->Lines()->AddLine()->Cells();
        cells->AddCell()->SetCellText(QString::number(i * 0.25, 'f', 2));
        cells->AddCell()->SetCellText(QStringLiteral("Sand, silty, grey"));
        cells->AddCell()->SetCellText(QStringLiteral("B%1").arg(i));
    }
    // The element owns the grid from here on; the local pointer is given up, and later code goes
    // through GraphicDrawReport().
    element->SetGraphicDrawReport(std::move(grid));
    {
        TKolvexReferenceDC reference;
        // Has to run before CanDrawReport, GetPageC, FlexPages and the line heights are read
        // below.
        element->CalcDraw(reference.DC());
    }
    if (!element->CanDrawReport()) {
        state.SkipWithError("the report did not lay out");
        return;
    }
    // The baseline's rectangles and texts, at the positions the element draws them.
    const TWO_System page = TWO_System::CreatePage(kWidth, kHeight);
    const qint32 pages = element->GetPageC();
    std::vector<std::vector<TCellText>> cellsByPage(static_cast<size_t>(pages));
    std::vector<TPageBody> bodies(static_cast<size_t>(pages));
    const TKClass_KReportLines* lines = element->GraphicDrawReport()->Lines();
    for (qint32 p = 1; p <= pages; ++p) {
        qint32 y = 100;
        // Pages count from 1 and EndPic is inclusive, while the vectors count from 0, hence p - 1.
        // Every page starts again at the element's top, 100.
        for (qint32 n = element->FlexPages.BeginPic(p); n <= element->FlexPages.EndPic(p); ++n) {
            const TKClass_KReportLine* line = lines->Line(n);
            qint32 x = 100;
            for (qsizetype c = 0; c < line->Cells()->Count(); ++c) {
                // Both corners are converted from page units instead of adding pixel widths, so
                // rounding does not build up across the row. Neighbouring cells share the
                // converted edge: the first ends at 700, where the second begins.
                const QRect rect(QPoint(page.ConWX(x), page.ConWY(y)),
                                 QPoint(page.ConWX(x + 600), page.ConWY(y + line->GraphicLineHeight)));
                cellsByPage[size_t(p - 1)].push_back({rect, line->Cells()->Cell(c)->CellText()});
                x += 600;
            }
            y += line->GraphicLineHeight;
        }
        // Spans the element's width, 100 to 1900, but ends below the last line of this page rather
        // than at the element's full height.
        bodies[size_t(p - 1)].Rect = QRect(QPoint(page.ConWX(100), page.ConWY(100)), QPoint(page.ConWX(1900), page.ConWY(y)));
    }
    TKL_DrawOptions options;
    InitDrawOptions(0, options);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // 3780 dots per metre are 96 dpi (3780 * 0.0254 = 96.01). Qt uses this to turn point sizes
    // into pixels, so it affects text on the image.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    TKClass_GraphicPage* graphicPage = document->GetGraphicPage();
    double engine = 0;
    double baseline = 0;
    for (auto _ : state) {
        const auto t0 = TBenchThreadClock::now();
        {
            TKolvexReferenceDC reference;
            element->CalcDraw(reference.DC());
        }
        for (qint32 p = 1; p <= pages; ++p) {
            image.fill(Qt::white);
            // DrawToDevice receives no page number; the page to draw is chosen here, before the
            // call.
            if (graphicPage)
                graphicPage->ActiveGraphPage = p;
            // Leaves scope at the end of each page, before the image is filled again or opened by
            // the baseline's QPainter.
            TKolvexDC dc(&image);
            element->DrawToDevice(&dc, nullptr, options, page);
        }
        const auto t1 = TBenchThreadClock::now();
        for (qint32 p = 1; p <= pages; ++p) {
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.fillRect(bodies[size_t(p - 1)].Rect, Qt::white);
            // Width 0 is Qt's cosmetic pen, one pixel wide under every transformation.
            painter.setPen(QPen(Qt::black, 0));
            for (const TCellText& cell : cellsByPage[size_t(p - 1)]) {
                painter.drawRect(cell.Rect);
                // The text is inset by 2 pixels on each side, which keeps it off the cell's frame.
                painter.drawText(cell.Rect.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                 cell.Text);
            }
        }
        const auto t2 = TBenchThreadClock::now();
        engine += std::chrono::duration<double>(t1 - t0).count();
        baseline += std::chrono::duration<double>(t2 - t1).count();
        benchmark::DoNotOptimize(image.constBits());
    }
    // The page count is reported beside the ratio, so a layout change that alters the amount of
    // drawing can be seen.
    state.counters["vs_QPainter"] = baseline > 0 ? engine / baseline : 0;
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ReportLayoutAndDraw)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

} // namespace
} // namespace TK_DrawReport_bench
