// Memory and load time of a layer-shaped table of 100,000 records with 20 fields.
//
// Memory: heap growth from filling the table from data records (mallinfo2, in-use bytes plus
// mapped blocks, after minus before) divided by the texts' own size (2 bytes per character),
// counter "memory_ratio"; the target is at most 2.0.
// Load time: filling the table from data records (AssignDataFromKDO) and by AppendRecord plus
// SetValue per field, each against building the same texts as QStrings from the same UTF-16
// source into a std::vector<QString>, measured in the same iteration; counters
// "kdo_vs_qstring" (target at most 2.0) and "setvalue_vs_qstring".
#include "bench/support/BenchSmoke.h"
#include "bench/support/TableBenchTexts.h"
#include "db/commands/KDO_CommandObjects.h"
#include "tables/TK_Table.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <string>
#include <vector>

namespace TK_Table_bench {
namespace {

const int RecordCount = BenchSize(100000, 2000);
constexpr int FieldCount = 20;

// All texts in one UTF-16 buffer, value k at Offsets[k] with Lengths[k] characters.
struct Source {
    std::u16string Buffer;
    std::vector<qsizetype> Offsets;
    std::vector<qsizetype> Lengths;
    // Sum of all Lengths in UTF-16 units; doubled, it is the byte count that the memory ratios
    // divide by.
    qsizetype Characters = 0;
};

using TableBenchTexts::FieldText;

// Built on the first call and then shared, so all phases work on the same texts. Values are stored
// record by record, which puts field f of record r at index r * FieldCount + f; field 5 of record
// 2 is value 45.
const Source& TheSource()
{
    static const Source source = [] {
        Source s;
        for (int r = 0; r < RecordCount; ++r) {
            for (int f = 0; f < FieldCount; ++f) {
                const QString text = FieldText(r, f);
                // The offset has to be taken before the append, while the buffer size still marks
                // where this text begins. Two texts of 3 and 5 characters get the offsets 0 and 3.
                s.Offsets.push_back(qsizetype(s.Buffer.size()));
                s.Lengths.push_back(text.size());
                // The texts are joined without terminators, so a value can only be read back
                // together with its length.
                s.Buffer.append(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()));
                s.Characters += text.size();
            }
        }
        return s;
    }();
    return source;
}

// Returns a table that has its field definitions but no records, so callers can take their first
// heap reading after the fixed setup.
TKOwned<TKClass_Table> MakeTable()
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (int f = 0; f < FieldCount; ++f)
        table->GetFieldDefs()->AddField(QStringLiteral("F%1").arg(f), QStringLiteral("C"), 60, 0);
    return table;
}

TKOwned<TKDO_DF_DataRecords> MakeDataRecords(const Source& source)
{
    TKOwned<TKDO_DF_DataRecords> rows(new TKDO_DF_DataRecords());
    // k is not reset per record; it follows the order in which TheSource stored the values.
    // Changing the loop nesting here would assign texts to the wrong fields.
    size_t k = 0;
    for (int r = 0; r < RecordCount; ++r) {
        auto* row = rows->Add(new TKDO_DF_DataRecord(r + 1));
        for (int f = 0; f < FieldCount; ++f, ++k)
            row->SetValue(f, QString(reinterpret_cast<const QChar*>(source.Buffer.data() + source.Offsets[k]),
                                     source.Lengths[k]));
    }
    return rows;
}

// The counters cover the whole process, so anything else allocated or freed between two readings
// enters the difference. Both are converted to double before use, which lets a difference go below
// zero instead of wrapping as an unsigned number would.
double HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_TableMemoryAndLoad(benchmark::State& state)
{
    const Source& source = TheSource();
    // The data records and the texts below are made before the loop, so building them counts
    // neither in the times nor in the heap growth.
    const TKOwned<TKDO_DF_DataRecords> rows = MakeDataRecords(source);
    // Ready QStrings for the SetValue phase, which therefore does not pay for constructing them
    // from the UTF-16 buffer.
    std::vector<QString> texts;
    texts.reserve(source.Offsets.size());
    for (size_t k = 0; k < source.Offsets.size(); ++k)
        texts.emplace_back(reinterpret_cast<const QChar*>(source.Buffer.data() + source.Offsets[k]), source.Lengths[k]);

    double baseline = 0;
    double kdo = 0;
    double setValue = 0;
    double memoryRatio = 0;
    for (auto _ : state) {
        {
            // Baseline phase: one QString per value, each copying its characters out of the shared
            // buffer. Reserving first keeps regrowth of the vector out of the time.
            const auto start = std::chrono::steady_clock::now();
            std::vector<QString> built;
            built.reserve(source.Offsets.size());
            for (size_t k = 0; k < source.Offsets.size(); ++k)
                built.emplace_back(reinterpret_cast<const QChar*>(source.Buffer.data() + source.Offsets[k]),
                                   source.Lengths[k]);
            benchmark::DoNotOptimize(built.data());
            baseline += Seconds(start);
            // Pausing as the last statement of the block means the strings are destroyed at the
            // closing brace while the timer stands still. The two table phases below end in the
            // same way.
            state.PauseTiming();
        }
        state.ResumeTiming();
        {
            TKOwned<TKClass_Table> table = MakeTable();
            // Read after MakeTable, so the empty table and its field definitions are not part of
            // the growth.
            const double before = HeapInUse();
            const auto start = std::chrono::steady_clock::now();
            table->GetTableData()->AssignDataFromKDO(*rows, false);
            kdo += Seconds(start);
            // The heap is read after the time has been taken and while the table is still alive.
            // The value is overwritten in each iteration, so the counter shows the last one: 10
            // million characters count as 20 million bytes, and a growth of 30 million bytes gives
            // 1.5.
            memoryRatio = (HeapInUse() - before) / (2.0 * double(source.Characters));
            state.PauseTiming();
        }
        state.ResumeTiming();
        {
            TKOwned<TKClass_Table> table = MakeTable();
            const auto start = std::chrono::steady_clock::now();
            // Runs on across the records, so texts[k] is the same value the data records hold for
            // this record and field.
            size_t k = 0;
            for (int r = 0; r < RecordCount; ++r) {
                TKClass_Record* record = table->AppendRecord();
                for (int f = 0; f < FieldCount; ++f, ++k)
                    record->SetValue(f, texts[k]);
            }
            setValue += Seconds(start);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["memory_ratio"] = memoryRatio;
    // Both sums cover the same iterations, so the iteration count cancels out in this ratio and
    // the next; baseline_ms below has to be divided by it.
    state.counters["kdo_vs_qstring"] = kdo / baseline;
    state.counters["setvalue_vs_qstring"] = setValue / baseline;
    state.counters["chars_per_value"] = double(source.Characters) / double(source.Offsets.size());
    state.counters["baseline_ms"] = 1000.0 * baseline / double(state.iterations());
}
BENCHMARK(BM_TableMemoryAndLoad)->Iterations(BenchIterations(3))->Unit(benchmark::kMillisecond);

// Heap growth when the table is filled with AppendRecord and SetValue instead of from data
// records. The source texts are allocated before the first reading and stay alive throughout, so
// their own buffers are not counted, only what filling the table adds.
void BM_TableMemoryAppendSetValue(benchmark::State& state)
{
    const Source& source = TheSource();
    std::vector<QString> texts;
    texts.reserve(source.Offsets.size());
    for (size_t k = 0; k < source.Offsets.size(); ++k)
        texts.emplace_back(reinterpret_cast<const QChar*>(source.Buffer.data() + source.Offsets[k]), source.Lengths[k]);
    double memoryRatio = 0;
    for (auto _ : state) {
        TKOwned<TKClass_Table> table = MakeTable();
        const double before = HeapInUse();
        size_t k = 0;
        for (int r = 0; r < RecordCount; ++r) {
            TKClass_Record* record = table->AppendRecord();
            for (int f = 0; f < FieldCount; ++f, ++k)
                record->SetValue(f, texts[k]);
        }
        // Must be read before the reset below, which gives the table's memory back.
        memoryRatio = (HeapInUse() - before) / (2.0 * double(source.Characters));
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.counters["memory_ratio"] = memoryRatio;
}
BENCHMARK(BM_TableMemoryAppendSetValue)->Iterations(BenchIterations(2))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace TK_Table_bench
