// The field check and the translation of coded fields, as run for every coded field when a table
// of layers is checked or drawn: 10,000 field contents of about 40 characters (6 codes each) on a
// dictionary of 2,000 codes, against the raw baseline of splitting the same contents at the
// delimiter with QString::split and one binary search per piece. The check and the translation
// time that baseline in the same iteration and print the ratio as the counter "vs_split_search"
// (targets: at most 3 for the check, 4 for the translation).

#include "bench/support/BenchRandomText.h"
#include "bench/support/BenchSmoke.h"
#include "core/model/TK_ClassRegistry.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"

#include <benchmark/benchmark.h>

#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

// Includes the reserved "D" of the fixture, so a size of 2000 means 1999 random codes.
const int kCodes = BenchSize(2000, 300);
const int kFields = BenchSize(10000, 200);
// Codes of 3 to 9 letters average 6, so a field has about 6 * 6 + 5 commas = 41 characters and at
// most 6 * 9 + 5 = 59.
constexpr int kCodesPerField = 6;

struct TFixture {
    TKOwned<TKClass_Dictionary> Dictionary;
    QStringList SortedCodes;
    QStringList Fields;
};

QString randomWord(std::mt19937& random, int minLength, int maxLength)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    return BenchRandomText::Word(random, minLength, maxLength, letters);
}

// Built once on the first call and shared by the three benchmarks. The classes are registered
// before CreateRoot makes the dictionary, and the fixed seed repeats the same data in every run of
// a build.
const TFixture& fixture()
{
    static const TFixture data = [] {
        InitKolvexClassRegistry();
        RegisterDictionaryClasses();
        TFixture f;
        std::mt19937 random(4711);
        f.Dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        // The comma in this set is the one that joins the codes of a field below and that the
        // baseline splits at.
        f.Dictionary->PrepareEmptyDictionary(QStringLiteral("BENCH"), QStringLiteral("Bench"), QStringLiteral(",;()-"), 0, 1);
        TKClass_DictionaryCodes* codes = f.Dictionary->Codes();
        // Takes "D" from the start, so it counts towards kCodes and also ends up in SortedCodes,
        // but never in codeList or in a field.
        QSet<QString> used{QStringLiteral("D")};
        QStringList codeList;
        while (used.size() < kCodes) {
            const QString code = randomWord(random, 3, 9);
            if (used.contains(code))
                continue;
            used.insert(code);
            codeList.append(code);
            auto* item = ObjectAs<TKClass_DictionaryCode>(codes->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
            item->SetCode(code);
            item->SetDefaultLong(randomWord(random, 4, 10) + u' ' + randomWord(random, 3, 8));
        }
        // Called once all codes have their code and long text, before a field is checked or
        // translated.
        f.Dictionary->REFRESH_CodesRuntimes();
        // A QSet has no defined order, so the list must be sorted before binary_search may be used
        // on it.
        f.SortedCodes = QStringList(used.begin(), used.end());
        std::sort(f.SortedCodes.begin(), f.SortedCodes.end());
        // Bounded by codeList, which is one shorter than kCodes: for 2000 the indexes run from 0
        // to 1998.
        std::uniform_int_distribution<int> pick(0, int(codeList.size()) - 1);
        for (int i = 0; i < kFields; ++i) {
            QStringList parts;
            // Picks are independent, so one field may hold the same code twice.
            for (int c = 0; c < kCodesPerField; ++c)
                parts.append(codeList.at(pick(random)));
            f.Fields.append(parts.join(u','));
        }
        return f;
    }();
    return data;
}

// One pass over all fields. Each piece is a known code, so 10,000 fields give 60,000 hits.
void runBaseline(const TFixture& f)
{
    qsizetype found = 0;
    for (const QString& field : f.Fields) {
        const QStringList pieces = field.split(u',');
        for (const QString& piece : pieces)
            found += std::binary_search(f.SortedCodes.cbegin(), f.SortedCodes.cend(), piece);
    }
    benchmark::DoNotOptimize(found);
}

using TBenchClock = std::chrono::steady_clock;

// Relies on the steady clock, which never runs backwards, so the difference cannot be negative.
double secondsSince(TBenchClock::time_point start)
{
    return std::chrono::duration<double>(TBenchClock::now() - start).count();
}

void BM_Baseline_SplitAndSearch(benchmark::State& state)
{
    const TFixture& f = fixture();
    for (auto _ : state)
        runBaseline(f);
    // An item is one field, not one code, so the reported rate is fields per second.
    state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_Baseline_SplitAndSearch)->Unit(benchmark::kMillisecond);

// Each iteration times the check and then the baseline over the same fields. The library's own
// time covers both, so the counter is the figure to read for the check.
void BM_SYNTAX_CheckField(benchmark::State& state)
{
    const TFixture& f = fixture();
    TTK_ValidInfo info;
    // Well above the 59 characters a field can reach, so length is no reason for a field to fail.
    info.MaxFieldLen = 254;
    double check = 0;
    double baseline = 0;
    for (auto _ : state) {
        const auto t0 = TBenchClock::now();
        qsizetype valid = 0;
        for (const QString& field : f.Fields)
            valid += f.Dictionary->SYNTAX_CheckField(field, info);
        // Stands before the clock is read, so the summed result is needed inside the timed part.
        benchmark::DoNotOptimize(valid);
        check += secondsSince(t0);
        const auto t1 = TBenchClock::now();
        runBaseline(f);
        baseline += secondsSince(t1);
        // Tested outside both timed parts. A field that fails early would make the check look
        // faster than it is.
        if (valid != kFields)
            state.SkipWithError("a field did not pass");
    }
    // Divides the totals of all iterations, not the single ratios: 30 ms against 12 ms gives 2.5.
    state.counters["vs_split_search"] = check / baseline;
    state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_SYNTAX_CheckField)->Unit(benchmark::kMillisecond);

void BM_TRANSLATE_Content(benchmark::State& state)
{
    const TFixture& f = fixture();
    double translate = 0;
    double baseline = 0;
    for (auto _ : state) {
        const auto t0 = TBenchClock::now();
        qsizetype length = 0;
        // Adding up the lengths uses every translated text, so no call can be dropped.
        for (const QString& field : f.Fields)
            length += f.Dictionary->TRANSLATE_Content(field, 0, TWB_WhatText::Klartext, tlo_AppendBlanks, false, 0).size();
        benchmark::DoNotOptimize(length);
        translate += secondsSince(t0);
        const auto t1 = TBenchClock::now();
        runBaseline(f);
        baseline += secondsSince(t1);
    }
    state.counters["vs_split_search"] = translate / baseline;
    state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_TRANSLATE_Content)->Unit(benchmark::kMillisecond);

} // namespace

// Expands to the main function that runs the registered benchmarks, so a program may contain it
// only once.
BENCHMARK_MAIN();
