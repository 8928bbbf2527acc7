// A static cross section through 200 boreholes of 100 layers each (10 m apart, 0.1 m layers, the
// objects already in their data frames, the default scenes: log, name and the two depth scales):
// - "section_vs_raw": SectionDimensionChanged followed by drawing the page into a 96-dpi image,
//   against drawing the same primitives with QPainter into an image of the same size (each
//   layer rectangle with its background, a cross-hatch fill and its outline, each name text and
//   each layer boundary line, at the positions the section gave them; the logs' layers are
//   given a vector cross pattern); target at most 4. The share of inked pixels of both images
//   is reported, to show that both sides drew comparable pictures.
// Both sides are timed in the same iteration. The smoke run takes 4 boreholes of 10 layers.
#include "bench/support/BenchClock.h"
#include "bench/support/BenchGuiApplication.h"
#include "bench/support/BenchSmoke.h"
#include "bench/support/GraphicsDocumentBenchStart.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_KolvexCollection.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/depthscale/GraphicsDepthScaleStart.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/sections/GraphicsSectionsStart.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/TK_SectionScene.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/object/QueriesObjectStart.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tests/projects/CustomerObject_fixture.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <benchmark/benchmark.h>

#include <chrono>

namespace TK_Section_bench {
namespace {

using namespace Qt::StringLiterals;
using Clock = TBenchThreadClock;

constexpr double kThickness = 0.1;
constexpr double kSpacing = 10.0;

int boreholeCount() { return BenchSize(200, 4); }
int layerCount() { return BenchSize(100, 10); }

void ensureApplication()
{
    EnsureBenchGuiApplication("bench_section_draw");
}

void start()
{
    static const bool started = [] {
        ensureApplication();
        StartGraphicsDocumentBench();
        RegisterKolvexObjectClasses();
        RegisterProjectDatabaseClasses();
        RegisterQueriesObjectClasses();
        RegisterQueriesLayerClasses();
        RegisterGraphicsLogsClasses();
        RegisterGraphicsDepthScaleClasses();
        RegisterGraphicsChartsClasses();
        RegisterGraphicsSectionsClasses();
        InstallGraphicsSectionsServices();
        CreateSystemStructures();
        CreateTranslationTypes();
        CreateGraphicsPalettes();
        try {
            InitSignRegistry(QString());
        } catch (const std::exception&) {
            // No system folder: the registry keeps its built-in library.
        }
        // The logs' sign table (of translation type 0) holds a vector pattern as sign 4.
        QString signTable;
        QString symbolTable;
        TranslationTypes()->GetSignSymbTables(0, signTable, symbolTable);
        TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        qint32 line = 0;
        library->CreateFromASCII({u"[Cross#4][TYP1A][00FFFF]"_s, u"Line=-3,-3,3,3"_s, u"Line=-3,3,3,-3"_s},
                                 QString(), 0, line);
        SignRegistry()->RefreshSignLib(signTable, std::move(library));
        return true;
    }();
    (void)started;
}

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

struct TSetUp {
    TKOwned<TKClass_Graphic> Graphic;
    TKClass_Section* Section = nullptr;
};

TSetUp makeSection()
{
    start();
    TSetUp s;
    s.Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    s.Section = ObjectAs<TKClass_Section>(s.Graphic->GetMasterCross());
    TKClass_SectionParams* params = s.Section->SectionParams();
    params->SetHorizontalScale(2000);
    params->GetScaleParams()->SetScale(100);
    params->SetKonfigurePage(true);
    TKClass_SectionObjects* objects = s.Section->SectionObjects();
    TKClass_GraphicObjects* elements = s.Graphic->GetGraphicObjects();
    for (int i = 0; i < boreholeCount(); ++i) {
        TKOwned<TKClass_KolvexObject> borehole = NewCustomerObject(
            u"ABDBVOSK"_s, {u"SHORTNAME"_s, u"LONGNAME"_s, u"ZCOORDB:N"_s}, {{u"LAYERS"_s, 2, {u"SOIL"_s, u"EGART"_s}, 0}});
        borehole->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B %1"_s.arg(i + 1), true, false);
        borehole->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B %1"_s.arg(i + 1), true, false);
        borehole->GENDATA_SetFieldContent(u"ZCOORDB"_s, QString::number(100 + i % 7), true, false);
        TKClass_Table* table = borehole->TABLES_TableNeeded(u"LAYERS"_s);
        for (int layer = 1; layer <= layerCount(); ++layer)
            AddValues(*table, {{2, QString::number(layer * kThickness)}, {3, layer % 2 ? u"G"_s : u"S"_s}});

        auto* object = ObjectAs<TKClass_SectionObject>(objects->AddClassToCollection(ClassOf<TKClass_SectionObject>()));
        object->SetProjectID(u"AB1234"_s);
        object->SetLocationID(qint16(i + 1));
        object->SetLongName(u"B %1"_s.arg(i + 1));
        s.Section->SetSectionObjectParams(*object, i * kSpacing, 0, 100, layerCount() * kThickness);
        object->SetPositionType(spt_direct);
        for (quint32 id : s.Section->SceneIDs())
            object->SceneIDs()->AddNotExistingID(id);
        s.Section->SectionPoints()->AddPoint(0, 0, qint16(i + 1), u"AB1234"_s, 0, i * kSpacing);
        s.Section->CheckAddGraphicObjectsLayer(*object);
        // The data frame that holds the object already.
        auto* frame = ObjectAs<TKClass_SObjectFrame>(elements->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
        frame->Basic()->SetLayer(quint8(object->GraphicLayerID()));
        frame->FrameParams()->SetConnectionType(KLSCon_Data);
        frame->LoadedSVs()->AddLoadedKolvexObject(std::move(borehole), true);
    }
    s.Section->WorkStarted = true;
    s.Section->SectionObjectsChanged(socfl_SectionStart);
    // Every layer filled with the vector pattern (no dictionary gives them signs).
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TKClass_SObjectFrame* frame = objects->Object(i)->ObjectFrame;
        for (qsizetype e = 0; frame && e < frame->GroupObjects()->Count(); ++e)
            if (auto* log = ObjectAs<TKClass_DrawLog>(frame->GroupObjects()->Element(e)); log && log->DINPics)
                for (qsizetype l = 0; l < log->DINPics->Count(); ++l)
                    log->DINPics->Item(l).FillSign = vectorSign();
    }
    return s;
}

QImage pageImage(const TKClass_Graphic& Graphic)
{
    const int width = int(Graphic.GetPageSizeX() * 96 / 254);
    const int height = int(Graphic.GetPageSizeY() * 96 / 254);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

// The same primitives with QPainter: per object its layer rectangles with a background and a
// cross-hatch fill, their outline and boundary lines, and its name.
void rawDrawing(const TSetUp& s, QImage& Image)
{
    QPainter painter(&Image);
    const double f = 96.0 / 254.0;
    const TKClass_SectionObjects* objects = s.Section->SectionObjects();
    const double scale = s.Section->SectionParams()->GetScaleParams()->Scale();
    painter.setPen(QPen(Qt::black, 1));
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TKClass_SectionObject* object = objects->Object(i);
        if (!object->ObjectFrame)
            continue;
        const TKClass_GraphicObjects* children = object->ObjectFrame->GroupObjects();
        for (qsizetype e = 0; e < children->Count(); ++e) {
            const TKClass_GraphicElementar* element = children->Element(e);
            const TKClass_GraphicBasic* basic = element->Basic();
            if (const auto* log = ObjectAs<TKClass_DrawLog>(const_cast<TKClass_GraphicElementar*>(element))) {
                // The column the log fills: from its base offset to its inner right edge.
                const double left = basic->BeginPX() * f;
                const double width = (basic->XPos() + log->InnerRight - basic->BeginPX()) * f;
                const double top = (basic->YPos() + basic->BasePY()) * f;
                for (int layer = 0; layer < layerCount(); ++layer) {
                    const double y0 = top + layer * kThickness * 10000 / scale * f;
                    const double y1 = top + (layer + 1) * kThickness * 10000 / scale * f;
                    const QRectF rect(left, y0, width, y1 - y0);
                    painter.fillRect(rect, QColor(0xE0F0FF));
                    painter.fillRect(rect, QBrush(QColor(0x202020), Qt::DiagCrossPattern));
                    painter.drawRect(rect);
                    painter.drawLine(QPointF(left, y1), QPointF(left + width, y1));
                }
            } else if (basic->Ident() == KLOT_ESCText) {
                painter.drawText(QPointF(basic->XPos() * f, (basic->YPos() + basic->YWide()) * f), object->LongName());
            }
        }
    }
}

// The share of pixels that are not white.
double InkShare(const QImage& Image)
{
    qint64 ink = 0;
    for (int y = 0; y < Image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(Image.constScanLine(y));
        for (int x = 0; x < Image.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                ++ink;
    }
    return double(ink) / (double(Image.width()) * Image.height());
}

void BM_SectionDimensionAndDraw(benchmark::State& state)
{
    TSetUp s = makeSection();
    // The logs must have been calculated with their layers, or the comparison means nothing.
    qint32 calculated = 0;
    const TKClass_SectionObjects* objects = s.Section->SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        const TKClass_SObjectFrame* frame = objects->Object(i)->ObjectFrame;
        for (qsizetype e = 0; frame && e < frame->GroupObjects()->Count(); ++e) {
            auto* log = ObjectAs<TKClass_DrawLog>(frame->GroupObjects()->Element(e));
            if (log && log->CalcOK && log->PictCount() > 0)
                ++calculated;
        }
    }
    if (calculated != objects->Count()) {
        state.SkipWithError("the logs were not calculated");
        return;
    }
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    options.OutDest = KLDT_Printer;
    double section = 0;
    double raw = 0;
    double sectionInk = 0;
    double rawInk = 0;
    for (auto _ : state) {
        QImage drawn = pageImage(*s.Graphic);
        QImage direct = pageImage(*s.Graphic);
        const auto t0 = Clock::now();
        s.Section->SectionDimensionChanged(socfl_DimensionChanged);
        {
            TKolvexDC dc(&drawn);
            s.Graphic->StretchDraw(dc, options, true, TKRect{0, 0, drawn.width(), drawn.height()});
        }
        const auto t1 = Clock::now();
        rawDrawing(s, direct);
        const auto t2 = Clock::now();
        sectionInk = InkShare(drawn);
        rawInk = InkShare(direct);
        benchmark::DoNotOptimize(drawn.constBits());
        benchmark::DoNotOptimize(direct.constBits());
        section += std::chrono::duration<double>(t1 - t0).count();
        raw += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["section_vs_raw"] = section / raw;
    state.counters["boreholes"] = boreholeCount();
    // What each side drew, as the share of inked pixels.
    state.counters["section_ink"] = sectionInk;
    state.counters["raw_ink"] = rawInk;
    state.counters["page_w_mm"] = s.Graphic->GetPageSizeX() / 10.0;
    state.counters["section_ms"] = 1e3 * section / double(state.iterations());
    state.counters["raw_ms"] = 1e3 * raw / double(state.iterations());
}
BENCHMARK(BM_SectionDimensionAndDraw)->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_Section_bench
