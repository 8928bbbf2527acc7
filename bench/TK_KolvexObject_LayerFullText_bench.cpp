// The full text of a depth-numbered table of 3,000 main layers with three components each
// (12,000 records, six coded columns): LAYERS_CreateFullTextEditor and
// LAYERS_UpdateFullTextComponents, against a raw baseline in the same iteration that joins the
// same record values with "/" into a string list and splits them back into the records without
// any table logic. Counters "create_vs_raw" and "update_vs_raw" (target at most 4); the lines
// written back must leave the records as they were.
#include "bench/support/BenchSmoke.h"
#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/KolvexObjectStart.h"
#include "projects/ProjectsStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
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

namespace TK_KolvexObject_LayerFullText_bench {
namespace {

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

// Times turning a layer table into text lines and writing those lines back, next to a plain join
// and split of the same cells. newObject() declares the table and fills it once; the table code
// and the baseline then both write into those same records in every iteration. Each pass must
// therefore leave the cells as it found them, which is checked against a snapshot taken before the
// loop. The times are summed over all iterations and only then divided.
const int MainLayers = BenchSize(3000, 100);
constexpr int Components = 3;
// Field index of C1. The six columns take indexes 6 to 11, so loops over the fields stop before
// FirstColumn + Columns = 12.
constexpr qint32 FirstColumn = 6;
constexpr qint32 Columns = 6;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// LAYERS: layer id 2, counter 3, depth-from 4, depth-to 5 (two decimals), columns C1 to C6.
TKOwned<TKClass_KolvexObject> newObject()
{
    // The static runs the lambda once per process, so another call of newObject() does not
    // register the classes a second time.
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
    // The system fields go in before C1 to C6, because every index used below depends on that
    // order: C1 lands on 6 only when the depth fields come first.
    if (const TKClass_TableStructure* system = GetSystemStructure(TableTypePrototype(2, true)))
        structure->FieldDefs()->AppendFields(system->FieldDefs(), {}, QString());
    for (qint32 c = 1; c <= Columns; ++c)
        structure->FieldDefs()->AddField(u"C"_s + QString::number(c), u"C"_s, 60, 0);
    definitions->AppendObjectType({u"BENCHLAY"_s, u"Bench layers"_s, 0, {u"LAYERS"_s}});
    definitions->CheckObjectTypeStructures();
    // The structure is looked up again through the object after the check, and the two decimals
    // are set on the one found there.
    const TKClass_TableStructure* checked = object->TABLES_FindStructure(u"LAYERS"_s);
    checked->FieldDefs()->GetFieldDef(4)->SetField_Dec(2);
    checked->FieldDefs()->GetFieldDef(5)->SetField_Dec(2);

    TKClass_TableData* data = object->TABLES_CreateObjectTable(u"LAYERS"_s)->GetTableData();
    qint32 id = 0;
    // Leaves a cell empty where seed + c is divisible by 5, so each record has one or two gaps:
    // seed 0 skips C1 and C6, seed 1 only C5. Filled cells vary with the seed; seed 20 gives C2
    // the text "c44+x", from 141 % 97.
    const auto columns = [](TKClass_Record* record, int seed) {
        for (qint32 c = 0; c < Columns; ++c)
            if ((seed + c) % 5 != 0)
                record->SetValue(FirstColumn + c, u"c"_s + QString::number((seed * 7 + c) % 97) + u"+x");
    };
    for (int layer = 0; layer < MainLayers; ++layer) {
        TKClass_Record* main = data->AppendRecord(++id, false);
        main->SetValue(2, QString::number(layer));
        main->SetValue(3, u"0"_s);
        // Only depth-to is set on a main layer; its depth-from stays empty.
        main->SetValue(5, QString::number(layer + 1) + u".00"_s);
        columns(main, layer);
        for (int sub = 1; sub <= Components; ++sub) {
            TKClass_Record* record = data->AppendRecord(++id, false);
            record->SetValue(2, QString::number(layer));
            record->SetValue(3, QString::number(sub));
            // Components are a quarter of a metre thick: in layer 10 the second one runs from
            // 10.25 to 10.50, and the third ends at 10.75, short of the main layer's 11.00.
            record->SetValue(4, QString::number(layer + 0.25 * (sub - 1), 'f', 2));
            record->SetValue(5, QString::number(layer + 0.25 * sub, 'f', 2));
            columns(record, layer + sub);
        }
    }
    return object;
}

QStringList snapshot(const TKClass_TableData& data)
{
    QStringList rows;
    for (qsizetype i = 0; i < data.Count(); ++i) {
        QStringList row;
        // Starts at the layer id, so a change to the numbering is noticed as well as one to the
        // depths or columns.
        for (qint32 f = 2; f < FirstColumn + Columns; ++f)
            row.append(data.Record(i)->GetValue(f));
        rows.append(row.join(u'|'));
    }
    return rows;
}

void BM_FullTextCreateAndUpdate(benchmark::State& state)
{
    TKOwned<TKClass_KolvexObject> object = newObject();
    TKClass_Table* table = object->TABLES_FindTable(u"LAYERS"_s);
    TKClass_TableData* data = table->GetTableData();
    const QStringList before = snapshot(*data);
    double create = 0, update = 0, rawJoin = 0, rawSplit = 0;
    for (auto _ : state) {
        TKOwned<TKClass_TableStructure> mainDef = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        TKOwned<TKClass_TableStructure> subDef = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        TStringList lines;
        bool hasComponents = false;
        // The clock starts after the structures and the list exist, so creating them is not
        // charged to the table code.
        auto t0 = Clock::now();
        object->LAYERS_CreateFullTextEditor(u"LAYERS"_s, lines, u'.', hasComponents, mainDef.get(), subDef.get());
        auto t1 = Clock::now();
        // Takes the two structures and the lines just handed to the create call, so the two calls
        // must stay in this order.
        object->LAYERS_UpdateFullTextComponents(u"LAYERS"_s, mainDef.get(), subDef.get(), lines, &lines);
        auto t2 = Clock::now();

        // The baseline: the same values joined by "/" and split back into the records.
        TStringList raw;
        auto r0 = Clock::now();
        for (qsizetype i = 0; i < data->Count(); ++i) {
            TKClass_Record* record = data->Record(i);
            QString line;
            // Fields 4 to 11 give eight parts. Empty cells still get their separator, which keeps
            // every later value in its place.
            for (qint32 f = 4; f < FirstColumn + Columns; ++f) {
                if (f > 4)
                    line += u'/';
                line += record->GetValueView(f);
            }
            // The record travels with its line, so the split below finds its target without a
            // search.
            raw.AddObject(line, record);
        }
        auto r1 = Clock::now();
        for (qsizetype i = 0; i < raw.Count(); ++i) {
            auto* record = static_cast<TKClass_Record*>(raw.Objects(i));
            // None of the cell texts contains "/", and split() keeps empty parts, so part k
            // belongs to field 4 + k.
            const QStringList parts = raw.Strings(i).split(u'/');
            for (qint32 k = 0; k < parts.size(); ++k)
                record->SetValue(4 + k, parts.at(k));
        }
        auto r2 = Clock::now();
        benchmark::DoNotOptimize(raw.Count());

        // Compared after the baseline has also written, so this covers both. The baseline reads
        // its values after the update, so it would carry a wrong cell along and not hide it.
        if (lines.Count() != data->Count() || snapshot(*data) != before)
            state.SkipWithError("the lines written back changed the records");
        create += seconds(t1 - t0);
        update += seconds(t2 - t1);
        rawJoin += seconds(r1 - r0);
        rawSplit += seconds(r2 - r1);
    }
    // Each direction is set against its own half of the baseline: creating against joining,
    // updating against splitting.
    state.counters["create_vs_raw"] = create / rawJoin;
    state.counters["update_vs_raw"] = update / rawSplit;
}
BENCHMARK(BM_FullTextCreateAndUpdate)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_KolvexObject_LayerFullText_bench
