// ReplaceMacrosInText over a report template of about 2 KB with 50 macros, against a plain
// loop of case-insensitive QString::replace over the same 50 name and value pairs.

#include "core/util/MacroTexts.h"

#include <benchmark/benchmark.h>

namespace {

// The template and the value list both run over this count and take their names from macroName, so
// each macro in the text has exactly one value.
constexpr int kMacroCount = 50;

// Padded to two digits: 7 gives "FIELD07".
QString macroName(int i)
{
    return QStringLiteral("FIELD%1").arg(i, 2, 10, QLatin1Char('0'));
}

const QString& reportTemplate()
{
    static const QString text = [] {
        QString t;
        for (int i = 0; i < kMacroCount; ++i)
            t += QStringLiteral("Line %1 of the report: value ").arg(i, 2, 10, QLatin1Char('0')) + u'$' + macroName(i) +
                 QStringLiteral("$ m\r\n");
        return t;
    }();
    return text;
}

const TStringList& values()
{
    static const TStringList list = [] {
        TStringList l;
        // Entry 7 is "FIELD07=21.25", from 7 * 3 and the fixed ".25".
        for (int i = 0; i < kMacroCount; ++i)
            l.Add(macroName(i) + QStringLiteral("=%1.25").arg(i * 3));
        return l;
    }();
    return list;
}

void BM_ReplaceLoopBaseline(benchmark::State& state)
{
    QList<QPair<QString, QString>> pairs;
    // The search texts with their dollar signs are put together before the timing, so the loop
    // measures replacing alone.
    for (qsizetype i = 0; i < values().Count(); ++i)
        pairs.append({u'$' + values().Names(i) + u'$', values().ValueFromIndex(i)});
    for (auto _ : state) {
        // The copy shares its data with the template until the first replace changes it, so the
        // template stays intact for the next iteration.
        QString text = reportTemplate();
        for (const auto& [macro, value] : std::as_const(pairs))
            text.replace(macro, value, Qt::CaseInsensitive);
        benchmark::DoNotOptimize(text);
    }
    // A QString holds 2 bytes per character: 50 lines of 42 characters make 2,100 characters and
    // 4,200 bytes.
    state.counters["bytes"] = static_cast<double>(reportTemplate().size() * 2);
}
BENCHMARK(BM_ReplaceLoopBaseline);

void BM_ReplaceMacrosInText(benchmark::State& state)
{
    for (auto _ : state) {
        QString text = ReplaceMacrosInText(reportTemplate(), values());
        // No value contains a dollar sign, so one that is left over means a macro was not
        // replaced. This search is part of the measured time.
        if (text.contains(u'$'))
            state.SkipWithError("macro left");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ReplaceMacrosInText);

// Same template and values as above, but passed through with mvt_SQL.
void BM_ReplaceMacrosInTextForSQL(benchmark::State& state)
{
    for (auto _ : state) {
        QString text = ReplaceMacrosInText(reportTemplate(), values(), mvt_SQL);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ReplaceMacrosInTextForSQL);

} // namespace
