// The layer groups of the AGS export: 1,000 boreholes with 50 layers each (every fifth with a
// sub-layer), loaded before the timed loop, written as one AGS 4.0 file by the export's group
// writer (GEOL and DETL rows of every object, the groups, the file through a temporary file),
// against a raw baseline in the same iteration: a plain writer that formats the same GEOL and
// DETL rows with the same quoting and writes them into the same file. Counter "export_vs_raw"
// (target at most 2) and "rows_share", the part of the export's time spent in the objects' layer
// rows; the two files are checked to hold the same data rows.
#include "bench/support/BenchSmoke.h"
#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "exchange/commands/TMethExport_AGS.h"
#include "layers/LayersStart.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace TMethExport_AGS_bench {
namespace {

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void registerClasses()
{
    static const bool registered = [] {
        RegisterStreamClasses();
        RegisterMeasurementsModelClasses();
        RegisterProjectDatabaseClasses();
        RegisterProjectsClasses();
        RegisterKolvexObjectClasses();
        RegisterLayersClasses();
        CreateSystemStructures();
        return true;
    }();
    (void)registered;
}

// A borehole "BH <n>" of the general-data table K1LOCGEN and the layer table K1GROUND, whose
// class data holds the layers: layer i from i to i + 1, "Sand, \"silty\" <i>", ground unit "Q".
TKOwned<TKClass_KolvexObject> newBorehole(int Number, int Layers)
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKClass_ObjectTypeDefinitions* definitions = object->GetObjectTypeDefinitions();
    TKClass_TableStructures* structures = definitions->GetTableStructures();
    auto* main = static_cast<TKClass_TableStructure*>(structures->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    if (const TKClass_TableStructure* system = GetSystemStructure(u"LOCHEAD"_s))
        main->AssignClass(system);
    main->Description()->SetTab_Desc(u"K1LOCGEN"_s);
    main->Description()->SetTab_Name(u"General data"_s);
    main->Description()->SetTab_Type(1);
    main->Description()->SetTab_Opt(1u << TKClass_TableDescription::OptMainTab);
    main->FieldDefs()->AddField(u"LONGNAME"_s, u"C"_s, 160, 0);
    auto* layers = static_cast<TKClass_TableStructure*>(structures->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    layers->Description()->SetTab_Desc(u"K1GROUND"_s);
    layers->Description()->SetTab_Name(u"Layers"_s);
    layers->Description()->SetTab_Type(2);
    layers->Description()->SetTab_Opt((1u << TKClass_TableDescription::OptDepthNumb) |
                                      (1u << TKClass_TableDescription::OptClassData));
    if (const TKClass_TableStructure* system = GetSystemStructure(TableTypePrototype(2, true)))
        layers->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    definitions->AppendObjectType({u"K1BORLOG"_s, u"Borehole log"_s, 0, {u"K1LOCGEN"_s, u"K1GROUND"_s}});
    definitions->CheckObjectTypeStructures();
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"BH %1"_s.arg(Number), true, false);
    TKClass_Table* table = object->TABLES_TableNeeded(u"K1GROUND"_s);
    auto* borehole = table ? ObjectAs<TKClass_UGL_Borehole>(table->GetTableClassData()) : nullptr;
    for (int i = 0; borehole && i < Layers; ++i) {
        TKClass_UGL_Layer* layer = borehole->GetLayerData()->GetUGL_Layers()->AddLayer();
        layer->SetBottom(i + 1);
        layer->SetDescriptionText(u"Sand, \"silty\" %1"_s.arg(i));
        layer->SetGroundUnit(u"Q"_s);
        if (i % 5 == 0) {
            TKClass_UGL_SubLayer* sub = layer->GetUGL_SubLayers()->AddSubLayer();
            sub->SetAtDepth(false);
            sub->SetTop(i + 0.25);
            sub->SetHasTop(true);
            sub->SetBottom(i + 0.5);
            sub->SetHasBottom(true);
            sub->SetDescriptionText(u"Lens"_s);
        }
    }
    return object;
}

QString quoted(const QString& Value)
{
    QString text = Value;
    return u'"' + text.replace(u"\""_s, u"\"\""_s) + u'"';
}

QString depth(double Value) { return QString::number(Value, 'f', 2); }

// The plain writer: the same rows from the layers, the same quoting, CR LF, into the file.
void writeRaw(const std::vector<TKOwned<TKClass_KolvexObject>>& Objects, const QString& FileName)
{
    QString geol;
    QString detl;
    for (const TKOwned<TKClass_KolvexObject>& object : Objects) {
        const QString hole = quoted(object->GENDATA_GetFieldContent(u"LONGNAME"_s));
        const auto* borehole =
            ObjectAs<TKClass_UGL_Borehole>(object->TABLES_FindTable(u"K1GROUND"_s)->GetTableClassData());
        const TKClass_UGL_Layers* layers = borehole->GetLayerData()->GetUGL_Layers();
        double top = 0;
        for (qsizetype i = 0; i < layers->Count(); ++i) {
            const TKClass_UGL_Layer* layer = layers->Layer(i);
            geol += u"\"DATA\","_s + hole + u',' + quoted(depth(top)) + u',' + quoted(depth(layer->Bottom())) + u',' +
                    quoted(layer->DescriptionText()) + u",\"\",\"\","_s + quoted(layer->GroundUnit()) +
                    u",\"\",\"\",\"\"\r\n"_s;
            const TKClass_UGL_SubLayers* subs = layer->GetUGL_SubLayers();
            for (qsizetype k = 0; k < subs->Count(); ++k) {
                const TKClass_UGL_SubLayer* sub = subs->SubLayer(k);
                detl += u"\"DATA\","_s + hole + u',' + quoted(depth(sub->Top())) + u',' + quoted(depth(sub->Bottom())) +
                        u',' + quoted(sub->DescriptionText()) + u"\r\n"_s;
            }
            top = layer->Bottom();
        }
    }
    QSaveFile file(FileName);
    file.open(QIODevice::WriteOnly);
    file.write((geol + u"\r\n"_s + detl).toUtf8());
    file.commit();
}

// The data rows of a file, in order.
QList<QByteArray> dataRows(const QString& FileName)
{
    QFile file(FileName);
    file.open(QIODevice::ReadOnly);
    QList<QByteArray> rows;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("\"DATA\""))
            rows.append(line);
    return rows;
}

void BM_LayerGroupsOfBoreholes(benchmark::State& state)
{
    registerClasses();
    const int count = BenchSize(1000, 20);
    const int layerCount = BenchSize(50, 10);
    std::vector<TKOwned<TKClass_KolvexObject>> objects;
    objects.reserve(size_t(count));
    for (int i = 1; i <= count; ++i)
        objects.push_back(newBorehole(i, layerCount));
    QTemporaryDir folder;
    const QString exported = folder.filePath(u"export.ags"_s);
    const QString plain = folder.filePath(u"plain.ags"_s);
    double exportTime = 0, rawTime = 0, rowsTime = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        TKAGSGroupWriter writer(true);
        TStringList abbr;
        abbr.SetSorted(true);
        for (const TKOwned<TKClass_KolvexObject>& object : objects)
            writer.AppendObject(*object, abbr);
        const auto rowsDone = Clock::now();
        TStringList output;
        writer.AppendTo(output);
        TKAGSGroupWriter::SaveFile(output, exported);
        const auto t1 = Clock::now();
        writeRaw(objects, plain);
        const auto t2 = Clock::now();
        exportTime += seconds(t1 - t0);
        rowsTime += seconds(rowsDone - t0);
        rawTime += seconds(t2 - t1);
        const QList<QByteArray> rows = dataRows(exported);
        if (rows.isEmpty() || rows != dataRows(plain))
            state.SkipWithError("the export's data rows differ from the plain writer's");
    }
    state.counters["export_vs_raw"] = exportTime / rawTime;
    // Where the export's time goes: the layer writer's rows of the objects, and the rest
    // (the groups, the file text and writing it).
    state.counters["rows_share"] = rowsTime / exportTime;
}
BENCHMARK(BM_LayerGroupsOfBoreholes)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TMethExport_AGS_bench
