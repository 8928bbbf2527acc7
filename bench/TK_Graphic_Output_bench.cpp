// The output of a document of many pages: one single-object frame (A4 page, 1:100) with a depth
// column of 1,000 pictures of 0.5 m, 20 to a page, so 50 pages; the column draws each picture of
// the active page as two filled rectangles (the picture and a band on its left), 2,000 in all.
//
// BM_CalcAndStretchDrawAllPages: CalcAllDraw of the document, then for each page
// SetActiveGraphPage and StretchDraw into a 96-dpi image of the page (794 × 1123), against a
// QPainter filling the same device rectangles, recorded from the column beforehand, on the same
// image page by page in the same iteration. Counter "document_vs_painter" (target at most 3).
//
// BM_PrintGraphToPdf: PrintGraph of the document into a PDF file through the program's printer,
// against a QPdfWriter of the same resolution and page size filling the rectangles the column
// drew on the printer page by page. Counter "print_vs_pdfwriter" (target at most 1.5).
//
// The smoke run takes 100 pictures (5 pages).
#include "bench/BenchApplication.h"
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "bench/support/GraphicsDocumentBenchStart.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPrintSupport/QPrinter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

namespace TK_Graphic_Output_bench {
namespace {

using Clock = TBenchThreadClock;

constexpr quint16 kLogColumnClassID = 64161;
constexpr qint32 kPageWidth = 2100;
constexpr qint32 kPageHeight = 2970;
// The 96-dpi image of the page.
constexpr qint32 kImageWidth = 794;
constexpr qint32 kImageHeight = 1123;
constexpr double kThickness = 0.5;
constexpr qint32 kPicturesPerPage = 20;

int pictureCount()
{
    return BenchSize(1000, 100);
}

// One filled rectangle as a device drew it.
struct TFill {
    QRect Rect;
    qint32 Brush;
};
using TPageFills = std::vector<std::vector<TFill>>;

const std::array<QBrush, 4>& brushes()
{
    static const std::array<QBrush, 4> all = {QBrush(QColor(230, 200, 120)), QBrush(QColor(160, 190, 110)),
                                             QBrush(QColor(200, 120, 90)), QBrush(QColor(70, 70, 70))};
    return all;
}

// A depth column of equal pictures that draws the pictures of the active page as filled
// rectangles through the device context; with Recorder set it notes each fill on its page.
class TKClass_BenchLogColumn : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_BenchLogColumn, TKClass_GraphicElementar)
public:
    bool HasPict() override { return Pictures > 0; }
    qint32 PictCount() override { return Pictures; }
    double PictHG(qint32 Picture) override { return Picture * kThickness; }
    double PictLG(qint32 Picture) override { return (Picture + 1) * kThickness; }
    double GetMaxTiefe() override { return Pictures * kThickness; }
    void GetSumAndMae(double& Sum, double& Mae) override
    {
        Sum = Pictures * kThickness;
        Mae = kThickness;
    }
    bool CalculatePlace(TKolvexDC&, const TWO_System&, QString&, double, qint32) override
    {
        ScreenActTextBegin = std::max(ScreenActTextBegin, ScreenRealPictureBegin) + 1;
        return true;
    }
    void CalcDraw(TKolvexDC& CalcDC) override
    {
        ElementarCalcDraw(CalcDC);
        DoCalculation(CalcDC, false);
    }
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup*, const TKL_DrawOptions&, const TWO_System& World) override
    {
        TKClass_ScaleParams* scale = GetGroupScaleProperties();
        const TKClass_Graphic* graphic = GetParentGraphic();
        if (!DC || !scale || !graphic || !CalcOK)
            return;
        const qint32 page = graphic->GetActiveGraphPage();
        const double outScale = scale->GraphicOutScale();
        const double pageBegin = GetPageBeg(page);
        const double pageEnd = GetPageEnd(page);
        const TFlexPages* pages = GetFlexPagesFromGroup();
        const qint32 first = pages ? pages->BeginPic(page) : 0;
        const qint32 last = pages ? std::min(pages->EndPic(page), Pictures - 1) : Pictures - 1;
        for (qint32 i = first; i <= last; ++i) {
            double start = 0;
            double end = 0;
            TKRect rect;
            if (!CalculateLayerY(start, end, rect, outScale, PictLG(i), PictHG(i), pageEnd, pageBegin, page))
                continue;
            const QRect picture = QRect(QPoint(World.ConWX(rect.Left), World.ConWY(rect.Top)),
                                        QPoint(World.ConWX(rect.Right), World.ConWY(rect.Bottom)))
                                      .normalized();
            const QRect band(picture.left(), picture.top(), std::max(1, picture.width() / 4), picture.height());
            fill(*DC, picture, i % 3, page);
            fill(*DC, band, 3, page);
        }
    }

    qint32 Pictures = 0;
    TPageFills* Recorder = nullptr;   // not owned

protected:
    TKClass_BenchLogColumn() = default;
    void InitProperties() override
    {
        TKClass_GraphicElementar::InitProperties();
        InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    }

private:
    void fill(TKolvexDC& DC, const QRect& Rect, qint32 Brush, qint32 Page)
    {
        DC.FillRect(Rect.left(), Rect.top(), Rect.right() + 1, Rect.bottom() + 1, brushes()[size_t(Brush)]);
        if (Recorder) {
            if (Recorder->size() < size_t(Page))
                Recorder->resize(size_t(Page));
            (*Recorder)[size_t(Page - 1)].push_back({Rect, Brush});
        }
    }
};

void start()
{
    static bool done = false;
    if (done)
        return;
    EnsureBenchApplication("bench_document_output");
    StartGraphicsDocumentBench();
    RegisterModelClass<TKClass_BenchLogColumn>(kLogColumnClassID);
    done = true;
}

struct TDocument {
    TKOwned<TKClass_Graphic> Graphic;
    TKClass_BenchLogColumn* Column = nullptr;
};

TDocument makeDocument()
{
    start();
    TDocument document;
    document.Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TKClass_GraphicPage* page = document.Graphic->GetGraphicPage();
    page->PageParams()->SetPageSizeX(kPageWidth);
    page->PageParams()->SetPageSizeY(kPageHeight);
    auto* frame = ObjectAs<TKClass_SObjectFrame>(
        document.Graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
    frame->SetElementRectangle(QRect(100, 100, 1900, 1200));
    TKClass_ScaleParams* scale = frame->GetGroupScaleProperties();
    scale->SetScale(100);
    scale->SetAutoScale(false);
    scale->SetFitToPage(false);
    scale->SetAutoRange(false);
    scale->SetAutoBreak(false);
    // 10 m a page at 1:100: 1000 tenths of a millimetre.
    document.Column = ObjectAs<TKClass_BenchLogColumn>(
        frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_BenchLogColumn>()));
    document.Column->Basic()->SetIdent(KLOT_EDinCol);
    document.Column->Basic()->SetLayer(1);
    document.Column->SetElementRectangle(QRect(300, 200, 600, 1000));
    document.Column->Pictures = pictureCount();
    return document;
}

qint32 expectedPages()
{
    return (pictureCount() + kPicturesPerPage - 1) / kPicturesPerPage;
}

qint32 fillCount(const TPageFills& fills)
{
    qint32 count = 0;
    for (const auto& page : fills)
        count += qint32(page.size());
    return count;
}

TKL_DrawOptions screenOptions()
{
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    return options;
}

// CalcAllDraw and every page stretched into the image, each through a device context of its
// own as a paint of the page would.
void drawDocument(TKClass_Graphic& Graphic, TKolvexDC& Calc, QImage& Image)
{
    Graphic.CalcAllDraw(Calc, false);
    const TKL_DrawOptions options = screenOptions();
    const qint32 pages = Graphic.GetGraphicPage()->PageInformation.PageCount;
    for (qint32 page = 1; page <= pages; ++page) {
        Graphic.SetActiveGraphPage(page);
        Image.fill(Qt::white);
        TKolvexDC dc(&Image);
        Graphic.StretchDraw(dc, options, true, TKRect{0, 0, kImageWidth, kImageHeight});
    }
}

// The recorded fills page by page on the same image.
void paintFills(const TPageFills& Fills, QImage& Image)
{
    for (const auto& page : Fills) {
        Image.fill(Qt::white);
        QPainter painter(&Image);
        painter.setPen(Qt::NoPen);
        for (const TFill& fill : page)
            painter.fillRect(fill.Rect, brushes()[size_t(fill.Brush)]);
    }
}

void BM_CalcAndStretchDrawAllPages(benchmark::State& state)
{
    TDocument document = makeDocument();
    QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
    TKolvexReferenceDC calc;
    TPageFills fills;
    document.Column->Recorder = &fills;
    drawDocument(*document.Graphic, calc.DC(), image);
    document.Column->Recorder = nullptr;
    const qint32 pages = document.Graphic->GetGraphicPage()->PageInformation.PageCount;
    if (pages != expectedPages() || qint32(fills.size()) != pages || fillCount(fills) != 2 * pictureCount()) {
        state.SkipWithError("the document has not the pages and fills expected");
        return;
    }
    // The last page's band lies on the image.
    const TFill& band = fills.back().back();
    if (image.pixelColor(band.Rect.center()) != brushes()[size_t(band.Brush)].color()) {
        state.SkipWithError("the document did not draw its rectangles");
        return;
    }
    double documentTime = 0;
    double painterTime = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        drawDocument(*document.Graphic, calc.DC(), image);
        const auto t1 = Clock::now();
        paintFills(fills, image);
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(image.constBits());
        documentTime += std::chrono::duration<double>(t1 - t0).count();
        painterTime += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["document_vs_painter"] = documentTime / painterTime;
    state.counters["pages"] = pages;
    state.counters["fills"] = fillCount(fills);
    state.counters["document_ms"] = 1e3 * documentTime / double(state.iterations());
    state.counters["painter_ms"] = 1e3 * painterTime / double(state.iterations());
}
BENCHMARK(BM_CalcAndStretchDrawAllPages)->Iterations(BenchIterations(20))->Unit(benchmark::kMillisecond);

// PrintGraph into the file through the program's printer.
void printDocument(TKClass_Graphic& Graphic, const QString& Path)
{
    TKolvexPrinter printer;
    printer.SetPageParams(kPageWidth, kPageHeight);
    printer.SetFileName(Path);
    printer.BeginDoc();
    Graphic.PrintGraph(printer);
    printer.EndDoc();
}

// The recorded fills on a PDF writer of the printer's resolution and page.
void writeFills(const TPageFills& Fills, const QString& Path, qint32 Resolution, const QPageSize& PageSize)
{
    QPdfWriter writer(Path);
    writer.setResolution(Resolution);
    writer.setPageSize(PageSize);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    painter.setPen(Qt::NoPen);
    for (size_t page = 0; page < Fills.size(); ++page) {
        if (page > 0)
            writer.newPage();
        for (const TFill& fill : Fills[page])
            painter.fillRect(fill.Rect, brushes()[size_t(fill.Brush)]);
    }
}

void BM_PrintGraphToPdf(benchmark::State& state)
{
    TDocument document = makeDocument();
    document.Graphic->CalcAllDraw();
    QTemporaryDir folder;
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    const QString written = folder.filePath(QStringLiteral("written.pdf"));
    TPageFills fills;
    qint32 resolution = 0;
    QPageSize pageSize;
    {
        document.Column->Recorder = &fills;
        TKolvexPrinter printer;
        printer.SetPageParams(kPageWidth, kPageHeight);
        printer.SetFileName(printed);
        printer.BeginDoc();
        resolution = printer.Printer().resolution();
        pageSize = printer.Printer().pageLayout().pageSize();
        document.Graphic->PrintGraph(printer);
        printer.EndDoc();
        document.Column->Recorder = nullptr;
    }
    const qint32 pages = document.Graphic->GetGraphicPage()->PageInformation.PageCount;
    if (pages != expectedPages() || qint32(fills.size()) != pages || fillCount(fills) != 2 * pictureCount()) {
        state.SkipWithError("the document has not the pages and fills expected");
        return;
    }
    double printTime = 0;
    double writerTime = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        printDocument(*document.Graphic, printed);
        const auto t1 = Clock::now();
        writeFills(fills, written, resolution, pageSize);
        const auto t2 = Clock::now();
        printTime += std::chrono::duration<double>(t1 - t0).count();
        writerTime += std::chrono::duration<double>(t2 - t1).count();
    }
    if (QFile(printed).size() == 0 || QFile(written).size() == 0) {
        state.SkipWithError("a PDF file stayed empty");
        return;
    }
    state.counters["print_vs_pdfwriter"] = printTime / writerTime;
    state.counters["pages"] = pages;
    state.counters["resolution_dpi"] = resolution;
    state.counters["print_ms"] = 1e3 * printTime / double(state.iterations());
    state.counters["pdfwriter_ms"] = 1e3 * writerTime / double(state.iterations());
    state.counters["printed_kb"] = double(QFile(printed).size()) / 1024.0;
    state.counters["written_kb"] = double(QFile(written).size()) / 1024.0;
}
BENCHMARK(BM_PrintGraphToPdf)->Iterations(BenchIterations(10))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_Graphic_Output_bench
