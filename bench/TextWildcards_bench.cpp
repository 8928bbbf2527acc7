// MatchWildcard against a linear scan of the same text: with several "*" the matcher must
// stay linear in the text length (a naive recursive matcher takes exponential time here).

#include "core/util/TextWildcards.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kTextLength = 100000;

// No "b" anywhere, so "*a*a*a*a*a*b" cannot match.
const QString& textWithoutB()
{
    static const QString text(kTextLength, u'a');
    return text;
}

// "abc", then "xy" repeated (each a partial match of "xyz"), then "xyz" at the very end.
const QString& textEndingInXyz()
{
    static const QString text = [] {
        QString t(kTextLength, u'x');
        t.replace(0, 3, QStringLiteral("abc"));
        for (qsizetype i = 4; i < kTextLength - 3; i += 2)
            t[i] = u'y';
        t.replace(kTextLength - 3, 3, QStringLiteral("xyz"));
        return t;
    }();
    return text;
}

void BM_LinearScanBaseline(benchmark::State& state)
{
    const QString& text = textWithoutB();
    for (auto _ : state)
        benchmark::DoNotOptimize(text.count(u'a'));
}
BENCHMARK(BM_LinearScanBaseline);

void BM_ManyStarsNoMatch(benchmark::State& state)
{
    const QString& text = textWithoutB();
    const QString pattern = QStringLiteral("*a*a*a*a*a*b");
    const bool caseSensitive = state.range(0) != 0;
    for (auto _ : state) {
        const bool matched = MatchWildcard(text, pattern, u'*', caseSensitive, u'?');
        if (matched)
            state.SkipWithError("unexpected match");
        benchmark::DoNotOptimize(matched);
    }
}
BENCHMARK(BM_ManyStarsNoMatch)->ArgName("caseSensitive")->Arg(0)->Arg(1);

void BM_MatchAtTheEnd(benchmark::State& state)
{
    const QString& text = textEndingInXyz();
    const QString pattern = QStringLiteral("*abc*xyz");
    const bool caseSensitive = state.range(0) != 0;
    for (auto _ : state) {
        const bool matched = MatchWildcard(text, pattern, u'*', caseSensitive, u'?');
        if (!matched)
            state.SkipWithError("expected a match");
        benchmark::DoNotOptimize(matched);
    }
}
BENCHMARK(BM_MatchAtTheEnd)->ArgName("caseSensitive")->Arg(0)->Arg(1);

} // namespace
