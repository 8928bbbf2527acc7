// Drawing a point layer of 100,000 features of a GeoPackage (written here with GDAL) into a
// QImage of 2000 x 2000: the map's renderer over the layer opened by the file-layer factory,
// against reading the same file with OGR and drawing the same markers with QPainter, in the
// same iteration. Counter "draw_vs_raw" is the ratio (target at most 2). Hit-testing the same
// layer with 1,000 clicks through the map's click selection (OnDoSelect of its map layer)
// against OGR spatial-filter queries with a distance check: counter "hit_vs_raw" (target at
// most 2).
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "graphics/coordinates/TEGISLayerFactory.h"
#include "graphics/coordinates/TEGISLayerVector.h"
#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/map/GisRenderer.h"
#include "graphics/map/GraphicsMapStart.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_LayerElementarVector.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_Map.h"
#include "queries/object/QueriesObjectStart.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <benchmark/benchmark.h>

#include <gdal.h>
#include <ogr_api.h>

#include <memory>

namespace GisRenderer_bench {
namespace {

const int kFeatures = BenchSize(100000, 500);
constexpr int kSide = 2000;
constexpr double kExtent = 10000;
constexpr double kMarker = 4;

bool WriteGeoPackage(const QString& Path)
{
    GDALDatasetH dataset = GDALCreate(GDALGetDriverByName("GPKG"), Path.toUtf8().constData(), 0, 0, 0, GDT_Unknown,
                                      nullptr);
    if (!dataset)
        return false;
    OGRLayerH layer = GDALDatasetCreateLayer(dataset, "wells", nullptr, wkbPoint, nullptr);
    OGRFieldDefnH name = OGR_Fld_Create("NAME", OFTString);
    OGR_L_CreateField(layer, name, 0);
    OGR_Fld_Destroy(name);
    GDALDatasetStartTransaction(dataset, 0);
    for (int i = 0; i < kFeatures; ++i) {
        OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
        OGRGeometryH point = OGR_G_CreateGeometry(wkbPoint);
        OGR_G_SetPoint_2D(point, 0, (qint64(i) * 7919 % 10007) * kExtent / 10007,
                          (qint64(i) * 104729 % 10009) * kExtent / 10009);
        OGR_F_SetGeometryDirectly(feature, point);
        OGR_F_SetFieldString(feature, 0, "well");
        OGR_L_CreateFeature(layer, feature);
        OGR_F_Destroy(feature);
    }
    GDALDatasetCommitTransaction(dataset);
    GDALClose(dataset);
    return true;
}

// The raw path: OGR reads the points, QPainter draws the same boxes.
double Raw(const QString& Path, qint64& Drawn)
{
    const auto start = TBenchThreadClock::now();
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::red);
    GDALDatasetH dataset = GDALOpenEx(Path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr,
                                      nullptr);
    OGRLayerH layer = GDALDatasetGetLayer(dataset, 0);
    OGR_L_ResetReading(layer);
    Drawn = 0;
    const double scale = kSide / kExtent;
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        if (OGRGeometryH geometry = OGR_F_GetGeometryRef(feature)) {
            const QPointF at(OGR_G_GetX(geometry, 0) * scale, (kExtent - OGR_G_GetY(geometry, 0)) * scale);
            painter.drawRect(QRectF(at.x() - kMarker / 2, at.y() - kMarker / 2, kMarker, kMarker));
            ++Drawn;
        }
        OGR_F_Destroy(feature);
    }
    GDALClose(dataset);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    return BenchSecondsSince(start);
}

// The map's path: the factory's file layer in a viewer, drawn by the renderer.
double Own(const QString& Path, qint64& Drawn)
{
    const auto start = TBenchThreadClock::now();
    TEGISViewer viewer;
    TEGISKitLayer kit(EGISCreateFileLayer(Path, QStringLiteral("wells")));
    kit.SetParamsText(QStringLiteral("[Layer]\r\nMarker.Style=Box\r\nMarker.Size=-4\r\nMarker.Color=red\r\n"));
    viewer.Add(&kit);
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        GisRenderer::Draw(painter, viewer, TEGISExtent{0, 0, kExtent, kExtent}, QRectF(0, 0, kSide, kSide), 96);
    }
    Drawn = kit.AsVector() ? kit.AsVector()->ShapeCount() : 0;
    benchmark::DoNotOptimize(image.constBits());
    return BenchSecondsSince(start);
}

void BM_MapDrawPoints(benchmark::State& state)
{
    GDALAllRegister();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wells.gpkg"));
    if (!WriteGeoPackage(path)) {
        state.SkipWithError("the GeoPackage could not be written");
        return;
    }
    double own = 0;
    double raw = 0;
    for (auto _ : state) {
        qint64 ownDrawn = 0;
        qint64 rawDrawn = 0;
        own += Own(path, ownDrawn);
        raw += Raw(path, rawDrawn);
        if (ownDrawn != rawDrawn || rawDrawn != kFeatures) {
            state.SkipWithError("the two paths drew different points");
            return;
        }
    }
    state.counters["draw_vs_raw"] = own / raw;
    state.counters["draw_ms"] = 1000.0 * own / double(state.iterations());
    state.counters["raw_ms"] = 1000.0 * raw / double(state.iterations());
}
BENCHMARK(BM_MapDrawPoints)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond);

constexpr int kClicks = 1000;
// The hit tolerance of a click: 5 pixels of the 2000-pixel view of 10,000 units.
constexpr double kReach = 5 * kExtent / kSide;

// The map layer of the file, built at once.
class TKBench_FileLayer : public TKClass_EGIS_LayerElementarVector {
    TK_DECLARE_CLASS(TKBench_FileLayer, TKClass_EGIS_LayerElementarVector)
public:
    static constexpr quint16 BenchClassID = 9901;
    QString Path;
    void DoBuildLayer(TEGIS_LoadMode) override
    {
        auto kit = std::make_unique<TEGISKitLayer>(EGISCreateFileLayer(Path, QStringLiteral("wells")));
        if (GIS)
            GIS->Add(kit.get());
        SetTatukLayer(std::move(kit));
        LayerBuilt(nullptr);
    }
    // Counts the shapes the clicks selected.
    void ShapeSelectionChanged(TEGISShape& AShape) override { Selected += AShape.IsSelected() ? 1 : 0; }
    qint64 Selected = 0;

protected:
    TKBench_FileLayer() = default;
};

// The click points: spread over the extent, half of them on a well.
QPointF ClickAt(int I)
{
    if (I % 2 == 0) {
        const qint64 i = qint64(I) * 97 % kFeatures;
        return QPointF((i * 7919 % 10007) * kExtent / 10007, (i * 104729 % 10009) * kExtent / 10009);
    }
    return QPointF((qint64(I) * 6151 % 10000) * 1.0, (qint64(I) * 3571 % 10000) * 1.0);
}

// The click's pixel in the view.
QPoint ClickPixel(const TEGISViewer& Viewer, int I)
{
    return Viewer.MapToScreen(ClickAt(I).x(), ClickAt(I).y()).toPoint();
}

// The raw path: per click a spatial filter of the reach and the nearest point within it.
double RawHits(const QString& Path, const TEGISViewer& Viewer, qint64& Hits)
{
    const auto start = TBenchThreadClock::now();
    GDALDatasetH dataset = GDALOpenEx(Path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr,
                                      nullptr);
    OGRLayerH layer = GDALDatasetGetLayer(dataset, 0);
    Hits = 0;
    for (int c = 0; c < kClicks; ++c) {
        const TEGISPoint3D point = Viewer.ScreenToMap(QPointF(ClickPixel(Viewer, c)));
        const QPointF at(point.X, point.Y);
        OGR_L_SetSpatialFilterRect(layer, at.x() - kReach, at.y() - kReach, at.x() + kReach, at.y() + kReach);
        OGR_L_ResetReading(layer);
        bool hit = false;
        while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
            if (OGRGeometryH geometry = OGR_F_GetGeometryRef(feature)) {
                const double dx = OGR_G_GetX(geometry, 0) - at.x();
                const double dy = OGR_G_GetY(geometry, 0) - at.y();
                hit = hit || dx * dx + dy * dy <= kReach * kReach;
            }
            OGR_F_Destroy(feature);
        }
        Hits += hit ? 1 : 0;
    }
    GDALClose(dataset);
    return BenchSecondsSince(start);
}

// The map's path: a map over the file's layer, clicked in its viewer.
double OwnHits(TKClass_EGIS_Map& Map, TKBench_FileLayer& Layer, TEGISViewer& Viewer, qint64& Hits)
{
    const auto start = TBenchThreadClock::now();
    Layer.Selected = 0;
    for (int c = 0; c < kClicks; ++c) {
        // A click of the new-selection mode deselects the previous hit itself.
        Map.MouseDownPos = ClickPixel(Viewer, c);
        Layer.OnDoSelect(nullptr);
    }
    Hits = Layer.Selected;
    return BenchSecondsSince(start);
}

void BM_MapHitTest(benchmark::State& state)
{
    GDALAllRegister();
    RegisterStreamClasses();
    RegisterQueriesObjectClasses();
    RegisterGraphicsMapClasses();
    RegisterModelClass<TKBench_FileLayer>(TKBench_FileLayer::BenchClassID);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wells.gpkg"));
    if (!WriteGeoPackage(path)) {
        state.SkipWithError("the GeoPackage could not be written");
        return;
    }
    TEGISViewer viewer;
    viewer.SetScreenSize(QSize(kSide, kSide));
    TKOwned<TKClass_EGIS_Map> map = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
    map->GISView = &viewer;
    auto* layer = ObjectAs<TKBench_FileLayer>(map->EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKBench_FileLayer>()));
    layer->Path = path;
    layer->SetDisplayName(QStringLiteral("wells"));
    layer->GIS = &viewer;
    layer->BuildLayer(UseCompleteLoading);
    viewer.SetVisibleExtent(TEGISExtent{0, 0, kExtent, kExtent});
    double own = 0;
    double raw = 0;
    for (auto _ : state) {
        qint64 ownHits = 0;
        qint64 rawHits = 0;
        own += OwnHits(*map, *layer, viewer, ownHits);
        raw += RawHits(path, viewer, rawHits);
        if (ownHits != rawHits) {
            state.SkipWithError("the two paths hit different clicks");
            return;
        }
        state.counters["hits"] = double(ownHits);
    }
    state.counters["hit_vs_raw"] = own / raw;
    state.counters["hit_ms"] = 1000.0 * own / double(state.iterations());
    state.counters["raw_ms"] = 1000.0 * raw / double(state.iterations());
}
BENCHMARK(BM_MapHitTest)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace GisRenderer_bench
