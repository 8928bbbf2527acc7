// The layer records of a depth-numbered table of 3,000 main layers with three sub-records each
// (12,000 records): LAYERS_GetLayerRecordPointers with sub-records, and LAYERS_GetLayerBegEnd
// called for every record, against a raw baseline in the same iteration that reads every
// record's depth-to, layer-id and counter texts into a vector of numbers. Counters
// "pointers_vs_raw" and "ranges_vs_raw" (target at most 5); the results are checked against the
// layer order and the ranges the rule gives.
#include "bench/support/BenchSmoke.h"
#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace TK_KolvexObject_LayerDepths_bench {
namespace {

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

constexpr int MainLayers = 3000;
constexpr int SubRecords = 3;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct TRaw {
    double DepthTo = 0;
    qint32 LayerID = 0;
    qint32 Counter = 0;
};

// An object with the depth-numbered layer table LAYERS (layer id 2, counter 3, depth-from 4,
// depth-to 5): main layer i ends at i + 1, its sub-records lie inside it, every third one with
// empty depth texts.
TKOwned<TKClass_KolvexObject> newObject()
{
    static const bool registered = [] {
        RegisterStreamClasses();
        RegisterMeasurementsModelClasses();
        RegisterProjectDatabaseClasses();
        RegisterProjectsClasses();
        RegisterKolvexObjectClasses();
        CreateSystemStructures();
        return true;
    }();
    (void)registered;
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKClass_ObjectTypeDefinitions* definitions = object->GetObjectTypeDefinitions();
    auto* structure = static_cast<TKClass_TableStructure*>(
        definitions->GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    structure->Description()->SetTab_Desc(u"LAYERS"_s);
    structure->Description()->SetTab_Name(u"Layers"_s);
    structure->Description()->SetTab_Type(2);
    structure->Description()->SetTab_Opt(1u << TKClass_TableDescription::OptDepthNumb);
    if (const TKClass_TableStructure* system = GetSystemStructure(TableTypePrototype(2, true)))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    structure->FieldDefs()->AddField(u"PETRO"_s, u"C"_s, 60, 0);
    definitions->AppendObjectType({u"BENCHLAY"_s, u"Bench layers"_s, 0, {u"LAYERS"_s}});
    definitions->CheckObjectTypeStructures();

    TKClass_TableData* data = object->TABLES_CreateObjectTable(u"LAYERS"_s)->GetTableData();
    qint32 id = 0;
    for (int layer = 0; layer < MainLayers; ++layer) {
        TKClass_Record* main = data->AppendRecord(++id, false);
        main->SetValue(2, QString::number(layer));
        main->SetValue(3, u"0"_s);
        main->SetValue(5, QString::number(layer + 1) + u".00"_s);
        main->SetValue(6, u"S"_s);
        for (int sub = 1; sub <= SubRecords; ++sub) {
            TKClass_Record* record = data->AppendRecord(++id, false);
            record->SetValue(2, QString::number(layer));
            record->SetValue(3, QString::number(sub));
            if (sub != 3) {
                record->SetValue(4, QString::number(layer + 0.25 * (sub - 1), 'f', 2));
                record->SetValue(5, QString::number(layer + 0.25 * sub, 'f', 2));
            }
            record->SetValue(6, u"U"_s);
        }
    }
    return object;
}

void BM_LayerRecordsAndRanges(benchmark::State& state)
{
    TKOwned<TKClass_KolvexObject> object = newObject();
    const TKClass_Table* table = object->TABLES_FindTable(u"LAYERS"_s);
    const TKClass_TableData* data = table->GetTableData();
    double pointers = 0, ranges = 0, raw = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        QList<TKClass_Record*> records;
        object->LAYERS_GetLayerRecordPointers(u"LAYERS"_s, true, records);
        auto t1 = Clock::now();
        std::vector<std::pair<double, double>> found;
        found.reserve(size_t(data->Count()));
        for (qsizetype i = 0; i < data->Count(); ++i) {
            double from = 0, to = 0;
            object->LAYERS_GetLayerBegEnd(table, data->Record(i), from, to);
            found.emplace_back(from, to);
        }
        auto t2 = Clock::now();

        std::vector<TRaw> values;
        auto r0 = Clock::now();
        values.reserve(size_t(data->Count()));
        for (qsizetype i = 0; i < data->Count(); ++i) {
            const TKClass_Record* record = data->Record(i);
            values.push_back({record->GetValueReal(5), record->GetValueInt(2), record->GetValueInt(3)});
        }
        auto r1 = Clock::now();
        benchmark::DoNotOptimize(values.data());

        // The table is in layer order, and every record's range is its layer's or its own.
        bool same = records.size() == data->Count();
        for (qsizetype i = 0; same && i < records.size(); ++i)
            same = records.at(i) == data->Record(i);
        for (qsizetype i = 0; same && i < data->Count(); ++i) {
            const qint32 layer = qint32(i / (SubRecords + 1));
            const qint32 sub = qint32(i % (SubRecords + 1));
            const std::pair<double, double> expected =
                sub == 0 || sub == 3 ? std::pair<double, double>(layer, layer + 1)
                                     : std::pair<double, double>(layer + 0.25 * (sub - 1), layer + 0.25 * sub);
            same = found.at(size_t(i)) == expected;
        }
        if (!same)
            state.SkipWithError("the records or ranges differ from the layer rule");
        pointers += seconds(t1 - t0);
        ranges += seconds(t2 - t1);
        raw += seconds(r1 - r0);
    }
    state.counters["pointers_vs_raw"] = pointers / raw;
    state.counters["ranges_vs_raw"] = ranges / raw;
}
BENCHMARK(BM_LayerRecordsAndRanges)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_KolvexObject_LayerDepths_bench
