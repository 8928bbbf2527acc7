// Code lookups of a dictionary of 5,000 codes, half hits and half misses in random order:
// SEARCH_SearchCode and SEARCH_CodeIndexByDefaultLong against std::lower_bound over a sorted
// std::vector<QString> of the same keys (the raw baseline).

#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"

#include <benchmark/benchmark.h>

#include <QtCore/QSet>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Also the upper bound for the query picks, so SortedCodes must end up with exactly this many
// entries.
constexpr int kCodes = 5000;
constexpr int kQueries = 4096;

// Both query lists are filled in step: index i holds the same code, bare in CodeQueries and inside
// its long text in LongQueries.
struct TFixture {
    TKOwned<TKClass_DictionaryCodes> Codes;
    std::vector<QString> SortedCodes;
    std::vector<QString> SortedLongs;
    std::vector<QString> CodeQueries;
    std::vector<QString> LongQueries;
};

// Draws one to six characters from an alphabet of 63. Results can repeat, so the caller has to
// filter duplicates.
QString randomCode(std::mt19937& random)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_");
    std::uniform_int_distribution<int> length(1, 6);
    // The distribution includes both ends, hence the minus one; without it letters.at could be
    // asked for index 63.
    std::uniform_int_distribution<int> letter(0, int(letters.size()) - 1);
    QString code;
    // Drawn once before the loop, because a draw in the loop condition would change the limit at
    // every step.
    const int n = length(random);
    for (int i = 0; i < n; ++i)
        code.append(letters.at(letter(random)));
    return code;
}

// Builds the data on the first call and hands out the same object afterwards. The benchmarks call
// it before their timing loop, so the build is not measured.
const TFixture& fixture()
{
    static const TFixture data = [] {
        TFixture f;
        std::mt19937 random(4711);
        f.Codes = TK_Kolvex::CreateRoot<TKClass_DictionaryCodes>();
        QSet<QString> used;
        // Counts distinct codes, not draws. A sixth of the draws have length 1 and only 63 such
        // codes exist, so repeats do occur and are skipped.
        while (used.size() < kCodes) {
            const QString code = randomCode(random);
            if (used.contains(code))
                continue;
            used.insert(code);
            auto* item = ObjectAs<TKClass_DictionaryCode>(f.Codes->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
            item->SetCode(code);
            const QString longText = QStringLiteral("Long text of the code ") + code;
            item->SetDefaultLong(longText);
            f.SortedCodes.push_back(code);
            f.SortedLongs.push_back(longText);
        }
        // Runs after the last code and long text are set and before the first search.
        f.Codes->PrepareRuntimes();
        // std::lower_bound needs this order. QString's operator< compares case-sensitively here
        // and in the lookup, so "B" comes before "a" in both.
        std::sort(f.SortedCodes.begin(), f.SortedCodes.end());
        std::sort(f.SortedLongs.begin(), f.SortedLongs.end());
        std::uniform_int_distribution<int> pick(0, kCodes - 1);
        // Even positions become misses and odd ones hits, 2048 of each. For the code "aB" the
        // query is "aB" or "aB~", and the long query gets the same ending.
        for (int i = 0; i < kQueries; ++i) {
            const QString code = f.SortedCodes[size_t(pick(random))];
            // Misses: a character no code has.
            const QString query = i % 2 ? code : code + u'~';
            f.CodeQueries.push_back(query);
            f.LongQueries.push_back(QStringLiteral("Long text of the code ") + query);
        }
        return f;
    }();
    return data;
}

// lower_bound returns the first entry not less than the key, so equality must still be tested.
// With "a" and "c" stored, "b" lands on "c" and fails, while "d" lands on end(), which must be
// ruled out before dereferencing.
bool baselineFind(const std::vector<QString>& sorted, const QString& key)
{
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), key);
    return it != sorted.end() && *it == key;
}

void BM_SearchCode(benchmark::State& state)
{
    const TFixture& f = fixture();
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        // The comparison binds tighter than +=, so each lookup adds 0 or 1.
        hits += f.Codes->SEARCH_SearchCode(f.CodeQueries[i], false) != nullptr;
        i = (i + 1) % f.CodeQueries.size();
    }
    // Makes the sum count as used, so the compiler cannot drop the lookups.
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_SearchCode);

void BM_SearchCodeBaseline(benchmark::State& state)
{
    const TFixture& f = fixture();
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        hits += baselineFind(f.SortedCodes, f.CodeQueries[i]);
        i = (i + 1) % f.CodeQueries.size();
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_SearchCodeBaseline);

void BM_CodeIndexByDefaultLong(benchmark::State& state)
{
    const TFixture& f = fixture();
    size_t i = 0;
    qsizetype found = 0;
    for (auto _ : state) {
        // Adds up the returned indexes themselves; the total is no hit count and only keeps the
        // results in use.
        found += f.Codes->SEARCH_CodeIndexByDefaultLong(f.LongQueries[i]);
        i = (i + 1) % f.LongQueries.size();
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_CodeIndexByDefaultLong);

void BM_CodeIndexByDefaultLongBaseline(benchmark::State& state)
{
    const TFixture& f = fixture();
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        hits += baselineFind(f.SortedLongs, f.LongQueries[i]);
        i = (i + 1) % f.LongQueries.size();
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_CodeIndexByDefaultLongBaseline);

// Uses the same queries as the case-sensitive run. The alphabet has both cases, so codes that
// differ only in case can exist side by side.
void BM_SearchCodeIgnoreCase(benchmark::State& state)
{
    const TFixture& f = fixture();
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        hits += f.Codes->SEARCH_SearchCode(f.CodeQueries[i], true) != nullptr;
        i = (i + 1) % f.CodeQueries.size();
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_SearchCodeIgnoreCase);

} // namespace
