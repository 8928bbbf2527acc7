// Number texts against the standard conversions over the same values: StrToRealDef0 against
// std::from_chars, FloatToStrFixedDot with 2 decimals against std::to_chars (fixed, 2). Each
// run converts 1,000,000 values. The routines must stay within 4 times their baseline; they
// build no locale object per call and change no global state.
// The number path of the stored tables alone: each value written with 1 to 6 decimals into a
// stack buffer (FloatCharsFixed) and read back (TryTextToFloat), against std::to_chars (fixed)
// and std::from_chars of the same values in the same iteration (thread processor time); counter
// "vs_std_chars", target at most 1.3.

#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "core/util/FloatText.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"

#include <QtCore/QString>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Four benchmarks time one conversion each, two library routines and their two standard
// counterparts, and a fifth times writing plus reading on both sides within one iteration. They
// all draw on one data set that is built on first use: numbers, then their texts, then the same
// texts as QString. Each benchmark fetches its input before its loop, so building the data is not
// timed. Results are folded into a sum or a total length that is handed to DoNotOptimize, which
// keeps the conversions from being removed as unused.
const size_t kCount = BenchSize<size_t>(1000000, 20000);

const std::vector<double>& values()
{
    static const std::vector<double> v = [] {
        std::mt19937_64 random(20240605);
        std::uniform_real_distribution<double> magnitude(-3.0, 6.0);
        std::uniform_int_distribution<int> sign(0, 1);
        std::vector<double> result;
        result.reserve(kCount);
        for (size_t i = 0; i < kCount; ++i) {
            const double x = std::pow(10.0, magnitude(random));
            result.push_back(sign(random) ? -x : x);
        }
        return result;
    }();
    return v;
}

// The values as texts with 1 to 6 decimals, as the system stores them.
const std::vector<std::string>& asciiTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> result;
        result.reserve(kCount);
        char buffer[64];
        size_t i = 0;
        for (const double x : values()) {
            // The number of decimals cycles with the index: items 0 to 5 get 1 to 6 decimals, item
            // 6 gets 1 again. The longest text has a sign, seven digits, a point and six decimals,
            // far below 64 characters.
            const auto r = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed,
                                         static_cast<int>(1 + i++ % 6));
            // to_chars writes no terminating zero, so the end of the text must come from r.ptr.
            result.emplace_back(buffer, r.ptr);
        }
        return result;
    }();
    return texts;
}

// Widens the texts of asciiTexts() character by character, so StrToRealDef0 and from_chars parse
// identical digits. The first call also triggers the building of the two lists beneath it.
const std::vector<QString>& texts()
{
    static const std::vector<QString> result = [] {
        std::vector<QString> t;
        t.reserve(kCount);
        for (const auto& s : asciiTexts())
            t.push_back(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));
        return t;
    }();
    return result;
}

void StrToRealDef0Texts(benchmark::State& state)
{
    const auto& input = texts();
    for (auto _ : state) {
        double sum = 0;
        for (const QString& text : input)
            sum += StrToRealDef0(text);
        // Without this the sum would be unused and the compiler could drop the loop.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(StrToRealDef0Texts)->Unit(benchmark::kMillisecond);

void FromCharsBaseline(benchmark::State& state)
{
    const auto& input = asciiTexts();
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& text : input) {
            // from_chars leaves the value untouched when it fails, so the preset 0 means a failed
            // text adds nothing.
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(FromCharsBaseline)->Unit(benchmark::kMillisecond);

void FloatToStrFixedDotValues(benchmark::State& state)
{
    const auto& input = values();
    for (auto _ : state) {
        qsizetype length = 0;
        // The total length uses each result without parsing it again. A value of 100 gives 100.00
        // and adds 6, just as in the baseline.
        for (const double x : input)
            length += FloatToStrFixedDot(x, 2).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(FloatToStrFixedDotValues)->Unit(benchmark::kMillisecond);

void ToCharsBaseline(benchmark::State& state)
{
    const auto& input = values();
    // One buffer serves all conversions, so the baseline allocates nothing per value.
    char buffer[64];
    for (auto _ : state) {
        qsizetype length = 0;
        for (const double x : input) {
            const auto r = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 2);
            length += r.ptr - buffer;
        }
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(ToCharsBaseline)->Unit(benchmark::kMillisecond);

// Both halves run over the same values in the same order, each with its own sum and decimals
// counter starting at 0, so a given value is written with the same precision on both sides.
void BM_NumberPath(benchmark::State& state)
{
    const auto& input = values();
    double path = 0;
    double baseline = 0;
    for (auto _ : state) {
        const auto t0 = TBenchThreadClock::now();
        {
            double sum = 0;
            int decimals = 0;
            for (const double x : input) {
                // The buffer object must stay alive while its View() is being read, hence the
                // named local instead of a nested call.
                const TNumberChars text = FloatCharsFixed(x, 1 + decimals, u'.');
                // Steps through 0 to 5 and back to 0, giving 1 to 6 decimals. The baseline has the
                // identical line, so the counter costs both sides the same.
                decimals = decimals == 5 ? 0 : decimals + 1;
                double value = 0;
                TryTextToFloat(text.View(), u'.', value);
                sum += value;
            }
            benchmark::DoNotOptimize(sum);
        }
        path += BenchSecondsSince(t0);
        const auto t1 = TBenchThreadClock::now();
        {
            char buffer[64];
            double sum = 0;
            int decimals = 0;
            for (const double x : input) {
                const auto r = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 1 + decimals);
                decimals = decimals == 5 ? 0 : decimals + 1;
                double value = 0;
                // Reading stops at r.ptr, so leftover characters of a longer earlier number in the
                // reused buffer are not parsed.
                std::from_chars(buffer, r.ptr, value);
                sum += value;
            }
            benchmark::DoNotOptimize(sum);
        }
        baseline += BenchSecondsSince(t1);
    }
    // Quotient of the sums over all iterations, not a mean of single quotients, so one short
    // disturbed iteration weighs less.
    state.counters["vs_std_chars"] = path / baseline;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_NumberPath)->Unit(benchmark::kMillisecond);

} // namespace
