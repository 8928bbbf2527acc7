// The lists of drop-downs and of the code search dialog over a dictionary of 5,000 codes:
// GetDefaultLongs (sorted ignoring case) and SEARCH_FillSearchHelper, against the raw baseline of
// appending the same 5,000 texts with a pointer each to a list and sorting it ignoring case.

#include "bench/support/BenchRandomText.h"
#include "bench/support/BenchSmoke.h"
#include "core/model/TK_ClassRegistry.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"

#include <benchmark/benchmark.h>

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QSet>

#include <algorithm>
#include <random>

namespace {

// Counts the reserved "D" too, so 5000 leads to 4999 random codes.
const int kCodes = BenchSize(5000, 500);

// The pointers in Entries refer to codes held by Dictionary, so both must live equally long.
struct TFixture {
    TKOwned<TKClass_Dictionary> Dictionary;
    QList<QPair<QString, const void*>> Entries;   // the long texts with their codes, in code order
};

// The umlauts make the case-insensitive comparison deal with letters outside ASCII as well.
QString randomWord(std::mt19937& random, int minLength, int maxLength)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöü");
    return BenchRandomText::Word(random, minLength, maxLength, letters);
}

// Built once, before the first timing loop, and then only read. Classes are registered first, then
// the codes are filled, refreshed and finally copied to Entries.
const TFixture& fixture()
{
    static const TFixture data = [] {
        InitKolvexClassRegistry();
        RegisterDictionaryClasses();
        TFixture f;
        std::mt19937 random(4711);
        f.Dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        f.Dictionary->PrepareEmptyDictionary(QStringLiteral("BENCH"), QStringLiteral("Bench"), QStringLiteral(","), 0, 1);
        TKClass_DictionaryCodes* codes = f.Dictionary->Codes();
        QSet<QString> used{QStringLiteral("D")};
        // Runs until enough distinct codes exist. Length 1 allows just 29 words, so repeats are to
        // be expected and are skipped.
        while (used.size() < kCodes) {
            const QString code = randomWord(random, 1, 6);
            if (used.contains(code))
                continue;
            used.insert(code);
            auto* item = ObjectAs<TKClass_DictionaryCode>(codes->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
            item->SetCode(code);
            // Long texts of two or three words, some starting with a capital.
            QString text = randomWord(random, 3, 10) + u' ' + randomWord(random, 2, 9);
            // True for about half of the texts, so upper and lower case initials mix and a
            // case-sensitive sort would give another order.
            if (random() % 2)
                text[0] = text.at(0).toUpper();
            // About one text in three gets a third word.
            if (random() % 3 == 0)
                text += u' ' + randomWord(random, 4, 8);
            item->SetDefaultLong(text);
            // Only codes are kept distinct; norm texts and long texts may repeat.
            item->SetDefaultNormText(randomWord(random, 1, 4));
        }
        f.Dictionary->REFRESH_CodesRuntimes();
        // Reads the collection back instead of noting texts in the loop above, so the baseline
        // handles exactly as many entries as the dictionary has codes.
        for (qsizetype i = 0; i < codes->Count(); ++i)
            f.Entries.append({codes->CodeItem(i)->DefaultLong(), codes->CodeItem(i)});
        return f;
    }();
    return data;
}

void BM_GetDefaultLongs(benchmark::State& state)
{
    const TFixture& f = fixture();
    for (auto _ : state) {
        // A new list per iteration makes each call start empty; creating and destroying it counts
        // in the time.
        TStringList list;
        f.Dictionary->GetDefaultLongs(list, {}, QString());
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(BM_GetDefaultLongs)->Unit(benchmark::kMicrosecond);

void BM_FillSearchHelper(benchmark::State& state)
{
    const TFixture& f = fixture();
    for (auto _ : state) {
        // Fresh for each iteration, so nothing from the previous fill is carried over.
        TDictionarySearchHelper helper;
        f.Dictionary->SEARCH_FillSearchHelper(helper, QString(), QString());
        benchmark::DoNotOptimize(helper.LongCodes.Count());
    }
}
BENCHMARK(BM_FillSearchHelper)->Unit(benchmark::kMicrosecond);

void BM_AppendAndSortBaseline(benchmark::State& state)
{
    const TFixture& f = fixture();
    for (auto _ : state) {
        // Must be rebuilt each time: sorting a kept list again would measure already sorted input.
        // Growth during the appends is part of the time, while the texts themselves are shared by
        // QString and not copied.
        QList<QPair<QString, const void*>> list;
        for (const auto& entry : f.Entries)
            list.append(entry);
        // A strict "less than", as std::sort requires. "abc" and "Abc" compare as equal, and their
        // order is then left open because std::sort is not stable.
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
        });
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(BM_AppendAndSortBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
