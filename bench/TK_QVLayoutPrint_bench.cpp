// Printing a layout of the layout overview per object: 20 boreholes of a project database on
// SQLite in a temporary folder, each with 200 layers (soil codes in the layer table), printed by
// PrintLayout into one PDF file per object (one A4 page each: a single-object frame holding the
// borehole log over the layer table, scaled to the page), against a raw baseline in the same
// iteration that writes 20 PDF files with QPdfWriter and QPainter holding the same number of
// filled, patterned rectangles and text lines. The ratio (layout / raw) is the counter "ratio";
// target at most 3. The test object type translates no soil code into a fill sign, so the
// log's layers print their boundaries and depths without patterns. The smoke run takes 3
// objects of 20 layers.
#include "bench/support/BenchGuiApplication.h"
#include "bench/support/BenchSmoke.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/window/TK_QVLayoutPrint.h"
#include "graphics/window/TK_QVLayouts.h"
#include "tests/graphics/document/FrameDatabase_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <benchmark/benchmark.h>

#include <memory>

namespace TK_QVLayoutPrint_bench {
namespace {

using namespace Qt::StringLiterals;
using namespace FrameDatabase_fixture;

int objectCount() { return BenchSize(20, 3); }
int layerCount() { return BenchSize(200, 20); }

// Fonts and the PDF printer need a GUI application (offscreen unless a platform is set); it
// lives until the process ends.
void ensureApplication()
{
    EnsureBenchGuiApplication("bench_qv_layout_print");
}

class TPdfPrinterList : public IKolvexPrinterList {
public:
    QStringList PrinterNames() const override { return {u"Bench PDF"_s}; }
};

// The project database with its objects and layers, the overview with one layout of a
// single-object frame and a borehole log on the layer table, and the objects assigned.
class TPrintSetUp : public FrameDatabaseFixture {
public:
    TPrintSetUp()
    {
        FixtureObjects.clear();
        for (qint32 id = 1; id <= objectCount(); ++id)
            FixtureObjects.append({id, u"B %1"_s.arg(id), QString()});
    }
    void Build()
    {
        SetUp();
        SetKolvexPrinterList(&Printers);
        const QStringList soils{u"G"_s, u"S"_s, u"U"_s, u"T"_s};
        for (const TFixtureObject& fixtureObject : std::as_const(FixtureObjects)) {
            TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            Project->OBJECT_LoadByID(*object, qint16(fixtureObject.LocationID), {}, {});
            TKClass_Table* table = object->TABLES_TableNeeded(u"LAYERS"_s);
            TKClass_TableData& data = *table->GetTableData();
            const qint32 depth = table->GetTableStructure()->GetDepthToFldNr();
            for (int i = 1; i <= layerCount(); ++i) {
                TKClass_Record* record = data.AppendRecord(i, true);
                record->SetValue(depth, QString::number(i * 0.25, 'f', 2));
                record->SetValue(3, soils[i % soils.size()]);
            }
            data.WasUpdateC = true;
            object->TABLES_CalculateUpdated();
            Project->OBJECT_Save(*object, {});
        }
        Overview = TK_Kolvex::CreateRoot<TKClass_QVLayouts>();
        Overview->KOMObjects()->CheckAddProject(*Params());
        TKClass_QVLayoutFolder* folder = Overview->LayoutFolders()->AddFolder();
        folder->LayoutFolderType = qvlft_folder;
        Layout = folder->FolderObjects()->AddLayout();
        TKOwned<TKClass_Graphic> graphic = NewGraphic(true);
        auto* frame = ObjectAs<TKClass_SObjectFrame>(
            graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
        frame->SetElementRectangle(QRect(100, 100, 1900, 2700));
        // The frame's scale fits the object's depth onto the page.
        TKClass_ScaleParams* scale = frame->FrameParams()->ScaleParams();
        scale->SetScale(100);
        scale->SetAutoScale(true);
        scale->SetFitToPage(true);
        scale->SetAutoRange(true);
        auto* log = ObjectAs<TKClass_DrawLog>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawLog>()));
        log->SetElementRectangle(QRect(200, 200, 900, 2500));
        log->LogParams()->LogDataSource()->SetDataSource(u"LAYERS"_s);
        // Elements of layer 0 are never drawn: everything on the graphic's first layer.
        frame->Basic()->SetLayer(1);
        for (qsizetype i = 0; i < frame->GroupObjects()->Count(); ++i)
            frame->GroupObjects()->Element(i)->Basic()->SetLayer(1);
        Layout->GGraphic = std::move(graphic);
        Layout->PrepareGraphicForQV();
        TKClass_KQResultObjects* hits = Overview->KOMObjects()->GetObjects();
        for (const TFixtureObject& fixtureObject : std::as_const(FixtureObjects))
            hits->AddLocationObject(kProject, fixtureObject.LocationID, fixtureObject.Name);
    }
    void Free()
    {
        Overview.reset();
        SetKolvexPrinterList(nullptr);
        TearDown();
    }
    void TestBody() override {}

    void RegisterClasses() override
    {
        FrameDatabaseFixture::RegisterClasses();
        RegisterQVLayoutsClasses();
        RegisterGraphicsLogsClasses();
    }

    TPdfPrinterList Printers;
    TKOwned<TKClass_QVLayouts> Overview;
    TKClass_QVLayout* Layout = nullptr;
};

// The raw baseline: per object one A4 PDF with a frame, a column of patterned layer rectangles
// and a depth text per layer, a header of four text lines.
void writeRawPdfs(const QString& Folder)
{
    for (int object = 1; object <= objectCount(); ++object) {
        QPdfWriter writer(QDir(Folder).filePath(u"raw %1.pdf"_s.arg(object)));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(600);
        writer.setTitle(u"Kolvex-System"_s);
        QPainter painter(&writer);
        const QRectF page = painter.viewport();
        painter.drawRect(page.adjusted(100, 100, -100, -100));
        for (int line = 0; line < 4; ++line)
            painter.drawText(QPointF(200, 250 + line * 80), u"Header line %1: B %2"_s.arg(line).arg(object));
        const double top = 600;
        const double height = (page.height() - 800) / layerCount();
        const Qt::BrushStyle patterns[] = {Qt::DiagCrossPattern, Qt::Dense5Pattern, Qt::HorPattern, Qt::BDiagPattern};
        for (int i = 0; i < layerCount(); ++i) {
            const QRectF layer(300, top + i * height, 1500, height);
            painter.fillRect(layer, QColor(0xE0, 0xF0, 0xFF));
            painter.fillRect(layer, QBrush(QColor(0x20, 0x20, 0x20), patterns[i % 4]));
            painter.drawRect(layer);
            painter.drawText(QPointF(1850, layer.bottom()), QString::number((i + 1) * 0.25, 'f', 2));
        }
    }
}

void BM_PerObjectPdfAgainstRawPdf(benchmark::State& state)
{
    ensureApplication();
    TPrintSetUp setUp;
    setUp.Build();
    if (!setUp.Layout || !setUp.Layout->GGraphic) {
        state.SkipWithError("the layout was not built");
        setUp.Free();
        return;
    }
    double layoutSeconds = 0;
    double rawSeconds = 0;
    for (auto _ : state) {
        QTemporaryDir layoutFolder;
        QTemporaryDir rawFolder;
        const QString folder = layoutFolder.path() + u'/';
        TKDialogGuard dialog(kdlg_PrintPerObject, [folder](TKDialogArguments& Arguments) {
            auto& arguments = dynamic_cast<TKPrintPerObjectArguments&>(Arguments);
            arguments.Folder = folder;
            arguments.ByIdentifier = false;
            return mrOk;
        });
        QElapsedTimer timer;
        timer.start();
        const bool printed = setUp.Layout->PrintLayout(true, QString(), QString());
        layoutSeconds += timer.nsecsElapsed() / 1e9;
        timer.restart();
        writeRawPdfs(rawFolder.path());
        rawSeconds += timer.nsecsElapsed() / 1e9;
        const qsizetype files = QDir(layoutFolder.path()).entryList({u"*.PDF"_s}, QDir::Files).size();
        if (!printed || files != objectCount()) {
            state.SkipWithError("PrintLayout did not write one file per object");
            break;
        }
    }
    state.counters["layout_s"] = benchmark::Counter(layoutSeconds, benchmark::Counter::kAvgIterations);
    state.counters["raw_s"] = benchmark::Counter(rawSeconds, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = rawSeconds > 0 ? layoutSeconds / rawSeconds : 0;
    setUp.Free();
}
BENCHMARK(BM_PerObjectPdfAgainstRawPdf)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

} // namespace
} // namespace TK_QVLayoutPrint_bench
