// The check and the translation of SEP3 layer descriptions, as run string by string when a layer
// table is checked or drawn: 5,000 strings of 5 to 10 codes with attributes on a dictionary of
// 400 codes, against the raw baseline of building the formula tree alone from the same encoded
// strings. CheckSyntax and Translate time that baseline in the same iteration and print the
// ratio as the counter "vs_set_expression" (target at most 6).

#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/DictionaryOptions.h"
#include "dictionaries/KolvexSep3Markers.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeTypes.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryTypeParam.h"
#include "dictionaries/TK_DictionaryTypeParams.h"
#include "tables/KolvexTableServices.h"

#include <benchmark/benchmark.h>

#include <QtCore/QStringList>

#include <chrono>
#include <random>

namespace {

// Together the two groups make the 400 codes of the dictionary. The random picks run from 0 to the
// count minus 1, so every code in the strings exists in the dictionary.
constexpr int kMainCodes = 200;
constexpr int kAttributeCodes = 200;
const int kStrings = BenchSize(5000, 200);

// Answers for the one descriptor the benchmarks pass and gives null for any other. Petro is a
// plain pointer; the dictionary is owned by the fixture.
class TBenchRegistration : public IKolvexDictionaryRegistration {
public:
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return descriptor == u"S3PETRO" ? Petro : nullptr;
    }
    TKClass_Dictionary* Petro = nullptr;
};

// Strings and Encoded run in parallel: the same index holds a description and its encoded form, so
// the measured calls and the baseline work on the same texts.
struct TFixture {
    TKOwned<TKClass_Dictionary> Dictionary;
    TBenchRegistration Registration;
    QStringList Strings;
    QStringList Encoded;
};

// Base 26 uses the digits 0 to 9 and a to p, so putting z for 0 cannot make two codes equal. With
// prefix M, 0 gives "Mz", 26 gives "M1z" and 30 gives "M14".
QString code(const char* prefix, int i) { return QString::fromLatin1(prefix) + QString::number(i, 26).replace(u'0', u'z'); }

// Brings a description into the form the formula tree is given: an attribute operator goes in
// front of each opening bracket, and each comma, inside brackets or not, becomes the enumeration
// mark. Everything else, the hyphen included, stays. "M1(a2,1.5)" becomes M1, operator, "(a2",
// enumeration mark, "1.5)".
QString encode(const QString& w)
{
    using namespace KolvexSep3Markers;
    QString e;
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QChar c = w.at(i);
        if (c == u'(') {
            e += QChar(AttributeOperator);
            e += c;
        } else if (c == u',') {
            e += QChar(Enumeration);
        } else {
            e += c;
        }
    }
    return e;
}

// Builds the dictionary and the strings once, on the first call, and gives the same object to all
// three benchmarks, which make that call ahead of their timing loops.
TFixture& fixture()
{
    static TFixture data = [] {
        // The classes are registered before the first dictionary object is created, as the objects
        // below are made through their classes.
        InitKolvexClassRegistry();
        RegisterDictionaryClasses();
        TFixture f;
        f.Dictionary = TK_Kolvex::CreateRoot<TKClass_Dictionary>();
        f.Dictionary->PrepareEmptyDictionary(QStringLiteral("S3PETRO"), QStringLiteral("Petro"), QStringLiteral(",()-"),
                                             DictionaryOptions::SEP3, 1);
        TKClass_DictionaryCodes* codes = f.Dictionary->Codes();
        // Adds one code with its long text and type lists. Main codes get type 1 and attribute
        // codes type 10; since each code lists 10 among its attributes, an "a" code can follow an
        // "M" code in brackets. Only main codes get a transition entry.
        auto add = [codes](const QString& text, quint32 type, bool transitions) {
            auto* item = ObjectAs<TKClass_DictionaryCode>(codes->AddClassToCollection(ClassOf<TKClass_DictionaryCode>()));
            item->SetCode(text);
            item->SetDefaultLong(text + QStringLiteral(" lang"));
            TKClass_DictionaryCodeTypes* types = item->GetCodeTypes();
            types->GetTypes()->AddID(type);
            if (transitions)
                types->GetTransitions()->AddID(50);
            types->GetAttributes()->AddID(10);
            types->GetAttributes()->AddID(72);
        };
        for (int i = 0; i < kMainCodes; ++i)
            add(code("M", i), 1, true);
        for (int i = 0; i < kAttributeCodes; ++i)
            add(code("a", i), 10, false);
        // Run once after the last code has been added, not after each one.
        f.Dictionary->REFRESH_CodesRuntimes();
        // Pairs of type number and option. The first element is written as std::pair, which
        // settles the element type for the plain braces after it.
        for (const auto& [id, option] : {std::pair{1u, 2u}, {10u, 0u}, {72u, 4u}}) {
            auto* type = ObjectAs<TKClass_DictionaryTypeParam>(
                f.Dictionary->TypeParams()->AddClassToCollection(ClassOf<TKClass_DictionaryTypeParam>()));
            type->SetTypeID(id);
            type->SetTypeOption(option);
        }
        f.Registration.Petro = f.Dictionary.get();
        InstallKolvexDictionaryRegistration(&f.Registration);

        // The fixed seed makes a given build draw the same strings on every run. Each draw shifts
        // all later ones, so an added or moved draw changes the whole set.
        std::mt19937 random(4711);
        std::uniform_int_distribution<int> mainPick(0, kMainCodes - 1);
        std::uniform_int_distribution<int> attrPick(0, kAttributeCodes - 1);
        std::uniform_int_distribution<int> count(5, 10);
        // Six equally likely values serve as chances: == 0 is one in six, < 2 one in three and < 3
        // one in two.
        std::uniform_int_distribution<int> shape(0, 5);
        for (int s = 0; s < kStrings; ++s) {
            const int codesWanted = count(random);
            QString text;
            int used = 0;
            // Counts main and attribute codes together. Each optional attribute is added only
            // while used is below codesWanted, so the number is met exactly. The value 1.5 does
            // not count: "M5(a7,a3,1.5)-M8" has 4 codes.
            while (used < codesWanted) {
                if (!text.isEmpty())
                    text += shape(random) == 0 ? u'-' : u',';
                text += code("M", mainPick(random));
                ++used;
                if (used < codesWanted && shape(random) < 3) {
                    text += u'(' + code("a", attrPick(random));
                    ++used;
                    if (used < codesWanted && shape(random) < 2) {
                        text += u',' + code("a", attrPick(random));
                        ++used;
                    }
                    if (shape(random) == 0)
                        text += QStringLiteral(",1.5");
                    text += u')';
                }
            }
            f.Strings.append(text);
            f.Encoded.append(encode(text));
        }
        return f;
    }();
    return data;
}

// The tree alone: the public formula-tree build of the parser object on the encoded text.
void runBaseline(TFixture& f, TKolvexTreeSEP3& tree)
{
    // One tree takes all texts in turn, so the baseline holds no creation of tree objects. Reading
    // BuildError through DoNotOptimize keeps the result of each build in use.
    for (const QString& text : f.Encoded) {
        tree.SetExpression(text);
        benchmark::DoNotOptimize(tree.BuildError());
    }
}

using TBenchClock = TBenchThreadClock;

void BM_FormulaTreeBaseline(benchmark::State& state)
{
    TFixture& f = fixture();
    TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    for (auto _ : state)
        runBaseline(f, *tree);
}
BENCHMARK(BM_FormulaTreeBaseline)->Unit(benchmark::kMillisecond);

// Both parts run inside the timed loop, so the benchmark's own time is the sum of check and
// baseline; the cost of the check alone shows in the ratio.
void BM_CheckSyntax(benchmark::State& state)
{
    TFixture& f = fixture();
    TKOwned<TKolvexTreeSEP3> baselineTree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    qint64 errors = 0;
    double check = 0;
    double baseline = 0;
    for (auto _ : state) {
        const auto t0 = TBenchClock::now();
        for (const QString& text : f.Strings) {
            // Each string gets a tree and an info object of its own, so creating and freeing them
            // counts as part of the check, unlike in the baseline with its single tree.
            TKOwned<TKolvexTreeSEP3> tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
            TTK_ValidInfo info;
            errors += tree->CheckSyntax(QStringLiteral("S3PETRO"), false, text, info) ? 1 : 0;
        }
        check += BenchSecondsSince(t0);
        const auto t1 = TBenchClock::now();
        runBaseline(f, *baselineTree);
        baseline += BenchSecondsSince(t1);
    }
    // The errors add up over all iterations, so they are divided back to one pass: 48 over 4
    // iterations means 12 strings for which CheckSyntax returned true.
    state.counters["faulty"] = double(errors) / double(state.iterations());
    state.counters["vs_set_expression"] = check / baseline;
}
BENCHMARK(BM_CheckSyntax)->Unit(benchmark::kMillisecond);

// Works like the syntax check benchmark, but each string goes through the free function
// CodeStringTranslate, which is given the descriptor and the text and no tree object.
void BM_Translate(benchmark::State& state)
{
    TFixture& f = fixture();
    TKOwned<TKolvexTreeSEP3> baselineTree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    double translate = 0;
    double baseline = 0;
    for (auto _ : state) {
        const auto t0 = TBenchClock::now();
        for (const QString& text : f.Strings)
            benchmark::DoNotOptimize(
                CodeStringTranslate(QStringLiteral("S3PETRO"), false, text, 0, TWB_WhatText::Klartext, false, true));
        translate += BenchSecondsSince(t0);
        const auto t1 = TBenchClock::now();
        runBaseline(f, *baselineTree);
        baseline += BenchSecondsSince(t1);
    }
    // Both sums cover the same number of passes over the same strings, so they can be divided as
    // they are.
    state.counters["vs_set_expression"] = translate / baseline;
}
BENCHMARK(BM_Translate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
