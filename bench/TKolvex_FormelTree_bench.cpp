// The formula evaluator on a typical table formula with substituted literals, against a
// baseline that does the least any evaluator must: convert the six literals with strtod and
// write one value text per operator and function node (six) with snprintf.

#include "core/util/TKolvex_FormelTree.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const QString& formula()
{
    static const QString text = QStringLiteral("12.5*2+sqrt(4)-max(3,7)/2");
    return text;
}

void BM_BaselineStrtodSnprintf(benchmark::State& state)
{
    static const char* const literals[] = {"12.5", "2", "4", "3", "7", "2"};
    char buffer[6][32];
    for (auto _ : state) {
        double v[6];
        for (int i = 0; i < 6; ++i) {
            benchmark::DoNotOptimize(literals[i]);
            v[i] = std::strtod(literals[i], nullptr);
        }
        const double product = v[0] * v[1];
        const double root = std::sqrt(v[2]);
        const double sum = product + root;
        const double maximum = v[4] >= v[3] ? v[4] : v[3];
        const double quotient = maximum / v[5];
        const double result = sum - quotient;
        const double nodes[6] = {product, root, sum, maximum, quotient, result};
        for (int i = 0; i < 6; ++i)
            std::snprintf(buffer[i], sizeof buffer[i], "%23.14E", nodes[i]);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_BaselineStrtodSnprintf);

// Parse and calculation, with the tree made and freed each time, as the wrapper does.
void BM_CalculateFormula(benchmark::State& state)
{
    for (auto _ : state) {
        double value = 0;
        if (!CalculateFormula(formula(), value) || value != 23.5)
            state.SkipWithError("wrong result");
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_CalculateFormula);

// Parse and calculation on a tree that is kept.
void BM_ExpressionAndCalculate(benchmark::State& state)
{
    TKOwned<TKolvex_FormelTree> tree = TK_Kolvex::CreateRoot<TKolvex_FormelTree>();
    for (auto _ : state) {
        tree->SetExpression(formula());
        tree->Calculate();
        benchmark::DoNotOptimize(tree->ResultVal());
    }
    if (tree->ResultVal() != 23.5)
        state.SkipWithError("wrong result");
}
BENCHMARK(BM_ExpressionAndCalculate);

// Calculation of an already built tree.
void BM_Calculate(benchmark::State& state)
{
    TKOwned<TKolvex_FormelTree> tree = TK_Kolvex::CreateRoot<TKolvex_FormelTree>();
    tree->SetExpression(formula());
    for (auto _ : state) {
        tree->Calculate();
        benchmark::DoNotOptimize(tree->ResultVal());
    }
    if (tree->ResultVal() != 23.5)
        state.SkipWithError("wrong result");
}
BENCHMARK(BM_Calculate);

} // namespace
