// A point layer from a table of 100,000 records with ten fields: AddPointsToLayer into a memory
// layer with every field copied (CopyRecordFieldsToShape, as DoConvertion does) followed by an
// attribute-filter loop reading one field of every shape found, against the same 100,000
// features with the same fields created directly in an OGR Memory layer and the same filter run
// over it, in the same iteration. Counter "layer_vs_ogr" is the ratio of the whole (target at
// most 1.5); "build_vs_ogr" and "filter_vs_ogr" are the two halves (the filter with freeing
// the layer).
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "graphics/coordinates/TEGISFormatConverter.h"
#include "graphics/coordinates/TEGISLayerVector.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <benchmark/benchmark.h>

#include <gdal.h>
#include <ogr_api.h>

namespace TEGISFormatConverter_Layers_bench {
namespace {

// Fills one table and in each iteration turns it into a point layer twice, with the converter
// classes and with direct OGR calls, then adds up DEPTH over the features that pass one filter.
// Each path returns its total time and hands back the time of building and the number of features
// found. The two numbers must be equal and above zero; otherwise the run ends with an error,
// because the times would stand for different work.
const int kRecords = BenchSize(100000, 500);
// COUNT is r % 100 and KIND is 'B' when r % 3 is 1, so record 151 passes with 51 and 'B'. Of 300
// consecutive records 49 pass, so the smoke run finds some too.
const char* const kFilter = "COUNT > 50 AND KIND = 'B'";

struct TFieldSpec {
    const char* Name;
    const char* Type;
    quint8 Length;
    quint8 Decimals;
};
// The position in this list is the field index everywhere: the values of a record follow it, and
// the OGR path reads RW and HW as fields 1 and 2.
constexpr TFieldSpec kFields[] = {
    {"ID", "C", 10, 0},    {"RW", "N", 12, 2},    {"HW", "N", 12, 2},   {"DEPTH", "N", 8, 2},
    {"COUNT", "N", 6, 0},  {"NAME", "C", 30, 0},  {"KIND", "C", 4, 0},  {"LEVEL", "N", 8, 3},
    {"NOTE", "C", 40, 0},  {"STATE", "C", 10, 0},
};

TKOwned<TKClass_Table> MakeTable()
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (const TFieldSpec& field : kFields)
        table->GetFieldDefs()->AddField(QString::fromLatin1(field.Name), QString::fromLatin1(field.Type), field.Length,
                                        field.Decimals);
    for (int r = 0; r < kRecords; ++r) {
        TKClass_Record* record = table->AppendRecord();
        // The points form a grid 1000 wide: record 2003 lies at RW 3400300.75 and HW 5301001.00.
        const QString values[] = {QStringLiteral("B%1").arg(r),
                                  QString::number(3400000 + (r % 1000) * 100.25, 'f', 2),
                                  QString::number(5300000 + (r / 1000) * 500.5, 'f', 2),
                                  QString::number((r % 400) * 0.25, 'f', 2),
                                  QString::number(r % 100),
                                  QStringLiteral("Borehole %1 of the site").arg(r),
                                  QString(QChar(u'A' + r % 3)),
                                  QString::number(100 + (r % 777) * 0.125, 'f', 3),
                                  QStringLiteral("drilled dry, groundwater at %1 m").arg(r % 17),
                                  QStringLiteral("done")};
        for (int f = 0; f < 10; ++f)
            record->SetValue(f, values[f]);
    }
    return table;
}

OGRFieldType OGRTypeOf(const TFieldSpec& Field)
{
    // Every type other than C counts as a number, whose decimals decide: COUNT with 0 becomes a
    // 64-bit integer, DEPTH with 2 a real.
    if (Field.Type[0] == 'C')
        return OFTString;
    return Field.Decimals > 0 ? OFTReal : OFTInteger64;
}

// The raw path: the same features and fields in an OGR Memory layer, and the same filter.
double RawOGR(TKClass_Table& Table, double& BuildSeconds, qint64& Found)
{
    Found = 0;
    const auto start = TBenchThreadClock::now();
    GDALDatasetH dataset = GDALCreate(GDALGetDriverByName("Memory"), "", 0, 0, 0, GDT_Unknown, nullptr);
    OGRLayerH layer = GDALDatasetCreateLayer(dataset, "raw", nullptr, wkbUnknown, nullptr);
    for (const TFieldSpec& spec : kFields) {
        OGRFieldDefnH field = OGR_Fld_Create(spec.Name, OGRTypeOf(spec));
        OGR_Fld_SetWidth(field, spec.Length);
        OGR_Fld_SetPrecision(field, spec.Decimals);
        OGR_L_CreateField(layer, field, 0);
        // The layer keeps its own copy of the definition, so this one is released at once.
        OGR_Fld_Destroy(field);
    }
    // Fetched after all fields exist. The definition belongs to the layer and must not be used
    // after GDALClose.
    OGRFeatureDefnH definition = OGR_L_GetLayerDefn(layer);
    for (qsizetype r = 0; r < Table.GetRecordCount(); ++r) {
        TKClass_Record* record = Table.GetRecord(r);
        OGRFeatureH feature = OGR_F_Create(definition);
        OGRGeometryH point = OGR_G_CreateGeometry(wkbPoint);
        OGR_G_SetPoint_2D(point, 0, record->GetValueReal(1), record->GetValueReal(2));
        // Hands the point over to the feature, which frees it; destroying it separately would free
        // it twice.
        OGR_F_SetGeometryDirectly(feature, point);
        for (int f = 0; f < 10; ++f)
            OGR_F_SetFieldString(feature, f, record->GetValue(f).toUtf8().constData());
        // A failed insert marks the count with -1. The counting below leaves that mark alone, so
        // it can never match the count of the other path.
        if (OGR_L_CreateFeature(layer, feature) != OGRERR_NONE)
            Found = -1;
        // The layer has stored its own copy, so the feature can go.
        OGR_F_Destroy(feature);
    }
    BuildSeconds = BenchSecondsSince(start);
    double sum = 0;
    Found = Found < 0 ? -1 : 0;
    OGR_L_SetAttributeFilter(layer, kFilter);
    // Starts the reading at the first feature that passes the filter just set.
    OGR_L_ResetReading(layer);
    const int depth = OGR_FD_GetFieldIndex(definition, "DEPTH");
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        sum += OGR_F_GetFieldAsDouble(feature, depth);
        Found += Found >= 0 ? 1 : 0;
        OGR_F_Destroy(feature);
    }
    // Frees the dataset with its layer before the last clock reading, as the other path also
    // counts the freeing of its layer.
    GDALClose(dataset);
    benchmark::DoNotOptimize(sum);
    return BenchSecondsSince(start);
}

double OwnLayer(TKClass_Table& Table, double& BuildSeconds, qint64& Found)
{
    const auto start = TBenchThreadClock::now();
    double sum = 0;
    Found = 0;
    {
        // The layer ends with this block, so its destruction is part of the total time.
        TEGISLayerVector layer(QStringLiteral("Wells"));
        TEGISFormatConverter converter;
        converter.CreateStructureFromTable(&Table, layer);
        // Set before AddPointsToLayer, which adds the shapes whose fields this copies. The lambda
        // refers to the converter and must not outlive it.
        converter.OnShapeAdded = [&converter](TKClass_Record* Rec, TEGISShape& Shp, qint32 Index) {
            converter.CopyRecordFieldsToShape(Rec, Shp, Index);
        };
        converter.AddPointsToLayer(&Table, layer, QStringLiteral("RW"), QStringLiteral("HW"), QString());
        BuildSeconds = BenchSecondsSince(start);
        const QString depth = QStringLiteral("DEPTH");
        layer.ForEachShape(
            [&](TEGISShape& shape) {
                sum += shape.GetField(depth).toDouble();
                ++Found;
                return true;
            },
            QString::fromLatin1(kFilter));
    }
    benchmark::DoNotOptimize(sum);
    return BenchSecondsSince(start);
}

void BM_PointLayerFromTable(benchmark::State& state)
{
    // Registers the drivers; without it GDALGetDriverByName would find no Memory driver.
    GDALAllRegister();
    TKOwned<TKClass_Table> table = MakeTable();
    double own = 0;
    double ownBuild = 0;
    double raw = 0;
    double rawBuild = 0;
    for (auto _ : state) {
        double build = 0;
        qint64 ownFound = 0;
        qint64 rawFound = 0;
        own += OwnLayer(*table, build, ownFound);
        // Both paths write to the same variable, so this value is added before RawOGR overwrites
        // it.
        ownBuild += build;
        raw += RawOGR(*table, build, rawFound);
        rawBuild += build;
        if (ownFound != rawFound || ownFound == 0) {
            state.SkipWithError("the two paths found different shapes");
            return;
        }
    }
    state.counters["layer_vs_ogr"] = own / raw;
    state.counters["build_vs_ogr"] = ownBuild / rawBuild;
    // Total and building time run from the same start, so the difference leaves the filter loop
    // and the freeing.
    state.counters["filter_vs_ogr"] = (own - ownBuild) / (raw - rawBuild);
    state.counters["layer_ms"] = 1000.0 * own / double(state.iterations());
    state.counters["ogr_ms"] = 1000.0 * raw / double(state.iterations());
}
BENCHMARK(BM_PointLayerFromTable)->Iterations(BenchIterations(5))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TEGISFormatConverter_Layers_bench
