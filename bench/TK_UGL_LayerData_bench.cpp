// The layer table of the layer queries built from a configurable layer description
// (CreateKolvexLayerTable): 2,000 main layers with three sub-layers each, ten property values per
// ground type, against the raw baseline of appending the same 8,000 records with the same value
// texts directly through the table model, measured in the same iteration; counter
// "layer_table_vs_append" (target at most 2.0).

#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "dictionaries/UGL_REG.h"
#include "layers/LayersStart.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Properties.h"
#include "layers/TK_UGL_Property.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <chrono>
#include <vector>

namespace TK_UGL_LayerData_bench {
namespace {

const int kMainLayers = BenchSize(2000, 100);
constexpr int kSubLayers = 3;
constexpr int kProperties = 10;

// One record of the baseline: the field texts in the order written, and the tag.
struct TRow {
    // Field index and text of each value that is not empty; the index is the position in the
    // table's field definitions.
    std::vector<std::pair<qint32, QString>> Values;
    // Plain pointer taken over from the reference record, without ownership; the baseline sets it
    // on its own records so that both sides do this step.
    TK_Kolvex* Tag = nullptr;
};

// Everything the benchmark needs, made once before its loop. The ground configurations are reached
// through the global UGLConfigs(), not through a member, so the constructor creates them and the
// destructor has to free them.
struct TFixture {
    QTemporaryDir Dir;
    TKOwned<TKClass_UGL_Borehole> Borehole;
    TKOwned<TKClass_TableStructure> Structure;
    std::vector<TRow> Rows;

    TFixture()
    {
        // The benchmark library may enter the benchmark function more than once, building a new
        // fixture each time. The static initialiser keeps the registrations to one run per
        // process.
        static const bool registered = [] {
            RegisterStreamClasses();
            RegisterDictionaryClasses();
            RegisterCollStreamClasses();
            RegisterLayersClasses();
            CreateSystemStructures();
            return true;
        }();
        (void)registered;
        CreateUGLConfigs();
        TKOwned<TKClass_UGL_Conf> configuration = TK_Kolvex::CreateRoot<TKClass_UGL_Conf>();
        TKClass_UGL_Conf_Standard* standard = configuration->GetUGL_Conf_Standards()->AddStandard();
        // The ids tie the description to the borehole: standard 3 is chosen again by SetStandardId
        // below, and ground type 1 by SetGroundTypeId in fill.
        standard->SetGUID(3);
        standard->SetName(QStringLiteral("DIN"));
        TKClass_UGL_Conf_GroundType* type = standard->GetUGL_Conf_GroundTypes()->AddGroundType();
        type->SetGUID(1);
        type->SetName(QStringLiteral("Sand"));
        // Each property is defined on the standard and then linked to the ground type under the
        // same id, 1 to kProperties.
        for (quint16 id = 1; id <= kProperties; ++id) {
            TKClass_UGL_Conf_Property* property = standard->GetUGL_Conf_Properties()->AddProperty();
            property->SetGUID(id);
            property->SetName(QStringLiteral("Property %1").arg(id));
            type->GetUGL_Conf_PropertyLinks()->AddLink()->SetGUID(id);
        }
        // QTemporaryDir::path() has no trailing separator, and the file name is simply appended to
        // the folder.
        const QString folder = Dir.path() + u'/';
        // The description takes the way through a file: it is saved here and loaded into the
        // global configurations, from which the table structure is then made. The local object
        // only serves to write the file.
        configuration->SaveConfigurationFile(folder + QStringLiteral("K1GROUND.UGL"));
        UGLConfigs()->CheckLoadUGL(folder, UGLGroundConfigName);
        // The result of FindUGL is used directly, so the configuration must have been loaded by
        // the line before.
        Structure = UGLConfigs()->FindUGL(UGLGroundConfigName)->CreateLayerTableStructure(true);

        Borehole = TK_Kolvex::CreateRoot<TKClass_UGL_Borehole>();
        Borehole->SetStandardId(3);
        TKClass_UGL_Layers* layers = Borehole->GetLayerData()->GetUGL_Layers();
        // Gives a ground type its id, has its properties prepared, and then writes a distinct text
        // into each one. Seed 12 and property 3 give "code12,x3". The loop goes by the count the
        // object reports, so properties have to be prepared before it.
        auto fill = [](TKClass_UGL_GroundType* groundType, int seed) {
            groundType->SetGroundTypeId(1);
            groundType->PrepareNeededProperties(1, true);
            TKClass_UGL_Properties* properties = groundType->GetUGL_Properties();
            for (qsizetype p = 0; p < properties->Count(); ++p)
                properties->Property(p)->SetPropertyValue(QStringLiteral("code%1,x%2").arg(seed).arg(p));
        };
        for (int n = 0; n < kMainLayers; ++n) {
            TKClass_UGL_Layer* layer = layers->AddLayer();
            // Main layers are 0.5 thick and follow each other without gaps. Layer n = 2 reaches
            // from 1.0 to 1.5, and its sub-layers start at 1.1, 1.2 and 1.3, so they stay inside
            // it.
            layer->SetBottom(0.5 * (n + 1));
            fill(layer->GetUGL_Description()->MainGroundType(), n);
            for (int k = 0; k < kSubLayers; ++k) {
                TKClass_UGL_SubLayer* sub = layer->GetUGL_SubLayers()->AddSubLayer();
                sub->SetTop(0.5 * n + 0.1 * (k + 1));
                sub->SetHasTop(true);
                fill(sub->GetUGL_Description()->MainGroundType(), n * 10 + k);
            }
        }

        // The same texts the layer table gets, made ready for the baseline.
        TKOwned<TKClass_Table> reference = TK_Kolvex::CreateRoot<TKClass_Table>();
        // Runs the measured function once, untimed, to obtain the expected content. The field
        // indexes collected from this table are later used on one that gets its fields from
        // Structure, so both must have the same field order.
        Borehole->GetLayerData()->CreateKolvexLayerTable(*reference);
        for (qsizetype r = 0; r < reference->GetRecordCount(); ++r) {
            const TKClass_Record* record = reference->GetRecord(r);
            TRow row;
            row.Tag = record->KolvexTag;
            for (qint32 f = 0; f < reference->GetFieldDefs()->Count(); ++f) {
                // Empty fields are left out, so the baseline makes no SetValue call for them.
                if (!record->GetValueEmpty(f))
                    row.Values.emplace_back(f, record->GetValue(f));
            }
            Rows.push_back(std::move(row));
        }
    }
    ~TFixture()
    {
        // Members are destroyed only after the destructor body, so without this reset the borehole
        // would outlive the configurations freed on the next line.
        Borehole.reset();
        FreeUGLConfigs();
    }
};

void BM_CreateKolvexLayerTable(benchmark::State& state)
{
    TFixture fixture;
    double layerTable = 0;
    double append = 0;
    for (auto _ : state) {
        {
            TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
            // The clock starts after the empty table has been created, in both halves, so that
            // creation does not enter the ratio.
            const auto start = TBenchThreadClock::now();
            fixture.Borehole->GetLayerData()->CreateKolvexLayerTable(*table);
            layerTable += BenchSecondsSince(start);
            benchmark::DoNotOptimize(table->GetRecordCount());
            // Still inside the block, so the table is destroyed while the benchmark's timer is
            // paused.
            state.PauseTiming();
        }
        state.ResumeTiming();
        {
            TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
            const auto start = TBenchThreadClock::now();
            // Setting up the fields belongs to the measured baseline, because
            // CreateKolvexLayerTable also starts from a table without fields.
            table->GetTableStructure()->AssignClass(fixture.Structure.get());
            for (const TRow& row : fixture.Rows) {
                TKClass_Record* record = table->AppendRecord();
                for (const auto& [field, value] : row.Values)
                    record->SetValue(field, value);
                record->KolvexTag = row.Tag;
            }
            append += BenchSecondsSince(start);
            benchmark::DoNotOptimize(table->GetRecordCount());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    // Time summed over all iterations for the layer table, divided by that for the baseline; 1.5
    // means that it takes half as long again as the plain appends.
    state.counters["layer_table_vs_append"] = layerTable / append;
    state.counters["records"] = double(fixture.Rows.size());
    state.counters["append_ms"] = 1000.0 * append / double(state.iterations());
}
BENCHMARK(BM_CreateKolvexLayerTable)->Iterations(BenchIterations(20))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_UGL_LayerData_bench
