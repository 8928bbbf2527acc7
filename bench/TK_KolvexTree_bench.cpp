// A full GetNext walk over a generic tree of one level with 25,000 and with 100,000 nodes. The
// walk is linear when the ratio of the two is about 4 (sibling steps by position, not by
// search); quadratic sibling look-ups would give about 16.
#include "bench/support/BenchSmoke.h"
#include "core/model/TK_KolvexTree.h"

#include <benchmark/benchmark.h>

namespace TK_KolvexTree_bench {
namespace {

TKOwned<TKClass_KolvexTree> flatTree(int count)
{
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    for (int i = 0; i < count; ++i)
        tree->AddNameNode(nullptr, QStringLiteral("Node %1").arg(i), i % 50, nullptr);
    return tree;
}

void BM_GetNextWalkOneLevel(benchmark::State& state)
{
    const TKOwned<TKClass_KolvexTree> tree = flatTree(static_cast<int>(state.range(0)));
    qsizetype visited = 0;
    for (auto _ : state) {
        visited = 0;
        for (const TKClass_KolvexTreeNode* node = tree->RootNode(); node; node = node->GetNext())
            ++visited;
        benchmark::DoNotOptimize(visited);
    }
    if (visited != state.range(0))
        state.SkipWithError("the walk missed nodes");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GetNextWalkOneLevel)->Arg(BenchSize(25000, 1000))->Arg(BenchSize(100000, 2000))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_KolvexTree_bench
