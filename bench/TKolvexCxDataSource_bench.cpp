// Reading and sorting a table through the grid's models.
//
// Page: a visible page of 50 rows x 20 columns (display role) read through the data source and
// the sort/filter proxy on a 100,000-record table, against the same cells read straight through
// Edit_ContentToControl, both timed in the same iteration; counter "page_vs_direct" (target at
// most 1.5). Detail: the same page on a detail level (1,000 master keys x 100 records) against
// the same baseline, counter "detail_vs_direct" (target at most 2.0). Sort: sorting the records
// by a real column through the proxy against std::stable_sort of the extracted (value, index)
// pairs, counter "sort_vs_stable_sort" (target at most 4.0).
#include "bench/support/BenchSmoke.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/grid/TKolvexCxDataSource.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace TKolvexCxDataSource_bench {
namespace {

const int RecordCount = BenchSize(100000, 1500);
constexpr int FieldCount = 20;
constexpr int PageRows = 50;
constexpr int MasterKeys = 1000;

using Clock = std::chrono::steady_clock;

// Fields: 0 the master key, then texts, integers and reals in turn.
TKOwned<TKClass_Table> MakeTable()
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_FieldDefs* defs = table->GetFieldDefs();
    for (int f = 0; f < FieldCount; ++f) {
        // Field 0 has to be tested separately, as 0 % 3 would otherwise make it a real. After it
        // the kinds repeat: 1 is a text, 2 an integer, 3 a real, 4 a text again. The filling loop
        // below must use the same tests in the same order.
        if (f == 0 || f % 3 == 1)
            defs->AddField(QStringLiteral("T%1").arg(f), QStringLiteral("C"), 30, 0);
        else if (f % 3 == 2)
            defs->AddField(QStringLiteral("I%1").arg(f), QStringLiteral("N"), 8, 0);
        else
            defs->AddField(QStringLiteral("R%1").arg(f), QStringLiteral("N"), 10, 2);
    }
    for (int f = 0; f < FieldCount; ++f)
        defs->GetFieldDef(f)->PrepareValidationOptions(tuc_metric);
    // A fixed start value gives the same table on every run. The arithmetic is unsigned and 32
    // bits wide, so overflow wraps in a defined way.
    quint32 seed = 12345;
    for (int r = 0; r < RecordCount; ++r) {
        TKClass_Record* record = table->AppendRecord();
        for (int f = 0; f < FieldCount; ++f) {
            // Advanced for every field, including those that do not use it. Integers end up in 0
            // to 99999 and reals in 0.00 to 9999.99; a seed of 1234567 gives the integer 34567 or
            // the real 2345.67.
            seed = seed * 1103515245u + 12345u;
            // Keys repeat every MasterKeys records, so K37 is on records 37, 1037, 2037 and so on.
            // With 100,000 records each key has 100 of them.
            if (f == 0)
                record->SetValue(f, QStringLiteral("K%1").arg(r % MasterKeys));
            else if (f % 3 == 1)
                record->SetValue(f, QStringLiteral("Sample %1 of layer %2").arg(r).arg(f));
            else if (f % 3 == 2)
                record->SetValue(f, QString::number(seed % 100000));
            else
                record->SetValue(f, QString::number(double(seed % 1000000) / 100.0, 'f', 2));
        }
    }
    return table;
}

// One record per key, where record k holds the text "K" followed by k. The texts must be formed
// exactly as in field 0 of MakeTable, since they link the two levels.
TKOwned<TKClass_Table> MakeMasters()
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    table->GetFieldDefs()->AddField(QStringLiteral("KEY"), QStringLiteral("C"), 10, 0);
    for (int k = 0; k < MasterKeys; ++k)
        table->AppendRecord()->SetValue(0, QStringLiteral("K%1").arg(k));
    return table;
}

// Model column c shows field c. ReadPage counts by model column and ReadDirect by field, so they
// read the same cells only with this order.
QList<qint32> AllColumns()
{
    QList<qint32> columns;
    for (int f = 0; f < FieldCount; ++f)
        columns.append(f);
    return columns;
}

// Reads the cells as a view would, through an index and the display role. Adding up the text
// lengths makes use of every result; the caller has to choose firstRow so that PageRows rows
// follow.
qsizetype ReadPage(const QAbstractItemModel& model, int firstRow)
{
    qsizetype characters = 0;
    for (int r = firstRow; r < firstRow + PageRows; ++r)
        for (int c = 0; c < FieldCount; ++c)
            characters += model.index(r, c).data(Qt::DisplayRole).toString().size();
    return characters;
}

// Counterpart of ReadPage without models: it takes the records already looked up and asks the
// table for each field's text.
qsizetype ReadDirect(const TKClass_Table& table, const std::vector<TKClass_Record*>& records)
{
    qsizetype characters = 0;
    for (const TKClass_Record* record : records)
        for (int f = 0; f < FieldCount; ++f)
            characters += table.Edit_ContentToControl(record, f).size();
    return characters;
}

void BM_PageThroughProxy(benchmark::State& state)
{
    TKOwned<TKClass_Table> table = MakeTable();
    TKolvexCxDataSource source(table.get(), -1, -1);
    source.SetColumns(AllColumns());
    TKolvexCxSortFilterProxy proxy;
    proxy.setSourceModel(&source);
    double viewSeconds = 0;
    double directSeconds = 0;
    int firstRow = 0;
    for (auto _ : state) {
        // Each step moves on by 49,850 rows, so consecutive pages lie far apart. With 100,000
        // records the start goes 0, 49850, 99700, 49600; the remainder stays below RecordCount -
        // PageRows, so the page always fits. RecordCount must be larger than PageRows.
        firstRow = (firstRow + 997 * PageRows) % (RecordCount - PageRows);
        std::vector<TKClass_Record*> records;
        // The records are looked up before the clock starts, so the direct side pays only for the
        // texts. The comparison relies on proxy row r showing record r, which is why no sort is
        // requested here.
        for (int r = firstRow; r < firstRow + PageRows; ++r)
            records.push_back(table->GetRecord(r));
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(ReadPage(proxy, firstRow));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(ReadDirect(*table, records));
        const auto t2 = Clock::now();
        viewSeconds += std::chrono::duration<double>(t1 - t0).count();
        directSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["page_vs_direct"] = viewSeconds / directSeconds;
}
BENCHMARK(BM_PageThroughProxy)->Unit(benchmark::kMicrosecond);

void BM_PageOnDetailLevel(benchmark::State& state)
{
    TKOwned<TKClass_Table> masters = MakeMasters();
    TKOwned<TKClass_Table> details = MakeTable();
    TKolvexCxDataSource master(masters.get(), -1, -1);
    master.SetColumns({0});
    TKolvexCxDataSource detail(details.get(), 0, 0);
    detail.SetColumns(AllColumns());
    // Links the levels: which detail rows exist now depends on the master record set in the loop.
    detail.SetMasterDataSource(&master);
    TKolvexCxSortFilterProxy proxy;
    proxy.setSourceModel(&detail);
    double viewSeconds = 0;
    double directSeconds = 0;
    int key = 0;
    for (auto _ : state) {
        // 37 and 1000 share no factor, so all keys are visited before one repeats; after 999 comes
        // 36.
        key = (key + 37) % MasterKeys;
        state.PauseTiming();
        // The handles below must be fetched after this call, because they belong to the rows of
        // the new master record. Both steps lie before t0 and do not enter the ratio.
        detail.SetMasterRecordIndex(key);   // a new master record rebuilds the rows once
        std::vector<TKClass_Record*> records;
        for (int r = 0; r < PageRows; ++r)
            records.push_back(detail.GetRecordHandle(r));
        state.ResumeTiming();
        const auto t0 = Clock::now();
        // Starts at row 0 every time, as the rows already change with the key.
        benchmark::DoNotOptimize(ReadPage(proxy, 0));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(ReadDirect(*details, records));
        const auto t2 = Clock::now();
        viewSeconds += std::chrono::duration<double>(t1 - t0).count();
        directSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["detail_vs_direct"] = viewSeconds / directSeconds;
}
BENCHMARK(BM_PageOnDetailLevel)->Unit(benchmark::kMicrosecond);

void BM_SortByRealColumn(benchmark::State& state)
{
    TKOwned<TKClass_Table> table = MakeTable();
    TKolvexCxDataSource source(table.get(), -1, -1);
    source.SetColumns(AllColumns());
    TKolvexCxSortFilterProxy proxy;
    proxy.setSourceModel(&source);
    // Field 3 is the first real field made by MakeTable.
    constexpr int RealColumn = 3;
    double proxySeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Column -1 puts a QSortFilterProxyModel back into source order. Without it, every
        // iteration after the first would sort rows that are already in order.
        proxy.sort(-1);
        state.ResumeTiming();
        const auto t0 = Clock::now();
        proxy.sort(RealColumn, Qt::AscendingOrder);
        const auto t1 = Clock::now();
        // The baseline time includes reading the values out of the table, not just the sort, since
        // the proxy also has to get at them.
        std::vector<std::pair<double, int>> pairs;
        pairs.reserve(RecordCount);
        for (int r = 0; r < RecordCount; ++r)
            pairs.emplace_back(table->GetRecord(r)->GetValueReal(RealColumn), r);
        // Only the value is compared; records with equal values keep their table order because the
        // sort is stable. The index travels along so that each pair still names its record.
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(pairs.data());
        proxySeconds += std::chrono::duration<double>(t1 - t0).count();
        baselineSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["sort_vs_stable_sort"] = proxySeconds / baselineSeconds;
}
BENCHMARK(BM_SortByRealColumn)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

}   // namespace
}   // namespace TKolvexCxDataSource_bench
