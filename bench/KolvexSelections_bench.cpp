// MakeSelection with "$DEPTH$ > 5 and $CODE$ HAS ('G%')" on 100,000 records against a
// hand-written loop that applies the same test to the same records and deletes the same ones.
// Both start every iteration from a fresh copy of the records (copied outside the timing).

#include "bench/support/BenchSmoke.h"
#include "core/collections/TStringList.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextWildcards.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <benchmark/benchmark.h>

namespace {

// The source table gets this many records, and each iteration of either benchmark copies and
// filters them all, so both report this number as items per iteration.
const int kRecords = BenchSize(100000, 2000);

// The order of the two calls fixes the indexes used elsewhere: DEPTH is value 0 and CODE is value
// 1.
TKOwned<TKClass_Table> makeTable()
{
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    table->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 6, 2);
    table->GetFieldDefs()->AddField(QStringLiteral("CODE"), QStringLiteral("C"), 40, 0);
    return table;
}

// Built on the first call and handed out as const. Both benchmarks copy from it and filter only
// their copies, so they work on the same records.
const TKClass_Table& sourceTable()
{
    static const TKOwned<TKClass_Table> table = [] {
        TKOwned<TKClass_Table> t = makeTable();
        static const char* const codes[] = {"G, S", "U", "S, u", "Gs", "X, Y, G"};
        for (int i = 0; i < kRecords; ++i) {
            TKClass_Record* record = t->AppendRecord();
            // 37 and 1000 have no common factor, so each run of 1000 records takes every depth
            // from 0.00 to 9.99 once, in mixed order. Record 30 gives 1110 % 1000 = 110, so 1.10,
            // stored with a decimal comma as "1,10".
            record->SetValue(0, QString::number((i * 37 % 1000) / 100.0, 'f', 2).replace(u'.', u','));
            record->SetValue(1, QString::fromLatin1(codes[i % 5]));
        }
        return t;
    }();
    return *table;
}

void BM_MakeSelection(benchmark::State& state)
{
    const TKClass_Table& source = sourceTable();
    TKOwned<TKClass_Table> table = makeTable();
    const QString condition = QStringLiteral("$DEPTH$ > 5 and $CODE$ HAS ('G%')");
    for (auto _ : state) {
        state.PauseTiming();
        // Records kept by the previous selection have to go first, or they would be counted in
        // again with the new copies.
        table->GetTableData()->ClearRecords();
        table->GetTableData()->AppendRecords(source.GetTableData());
        state.ResumeTiming();
        table->MakeSelection(condition, u'%', u'_');
        benchmark::DoNotOptimize(table->GetRecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_MakeSelection)->Unit(benchmark::kMillisecond);

void BM_HandWrittenLoop(benchmark::State& state)
{
    const TKClass_Table& source = sourceTable();
    TKOwned<TKClass_Table> table = makeTable();
    TStringList patterns;
    patterns.Add(QStringLiteral("G%"));
    for (auto _ : state) {
        state.PauseTiming();
        table->GetTableData()->ClearRecords();
        table->GetTableData()->AppendRecords(source.GetTableData());
        state.ResumeTiming();
        TKClass_TableData* data = table->GetTableData();
        // The pointers are collected before DeleteAll empties the table. The loop goes on using
        // the records afterwards, so it relies on DeleteAll taking them out without freeing them.
        QList<TKClass_Record*> records;
        for (qsizetype i = 0; i < data->Count(); ++i)
            records.append(data->Record(i));
        data->DeleteAll();
        for (TKClass_Record* record : records) {
            QString depthText = record->GetValue(0);
            // The stored texts have a decimal comma, while the parser is told to expect a point.
            depthText.replace(u',', u'.');
            // An empty text leaves the depth at 0, which fails the test for more than 5.
            double depth = 0;
            if (!depthText.isEmpty())
                TryTextToFloat(QStringView(depthText), u'.', depth);
            const QString code = record->GetValue(1);
            // The number is tested first, so the wildcard match runs only for records that are
            // deep enough and have a code. Each record is either put back or freed: record 1 has
            // depth 0.37 and is freed.
            if (depth > 5 && !code.isEmpty() && MatchAnyWildcard(code, patterns))
                data->Insert(record);
            else
                record->Free();
        }
        benchmark::DoNotOptimize(table->GetRecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_HandWrittenLoop)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
