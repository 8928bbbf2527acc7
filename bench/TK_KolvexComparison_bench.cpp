// Compare_CompareClasses of two keyed collections of 1,000 and of 4,000 items with three
// properties each, 5 % of the items changed on the right. Matching by key through an index keeps
// the ratio of the two near 4; a scan for every item would give about 16.
#include "core/model/TK_KolvexCompareResult.h"
#include "core/model/TK_Property.h"

#include <benchmark/benchmark.h>

namespace TK_KolvexComparison_bench {
namespace {

// Builds two lists of items under the same keys and times the comparison of one with the other.
// Each item gives its first property as its identity in a collection, and the list class names
// that item class as the one its collection holds. Both lists are filled once, before the timed
// loop, while every iteration creates a fresh pair of result objects inside the timing.
class TKClass_BenchKeyItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BenchKeyItem, TK_Kolvex)
public:
    bool CollectionCompareItemID(QString& id) const override
    {
        id = GetPVString(1);
        return true;
    }

protected:
    TKClass_BenchKeyItem() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitProperty(ClassOf<TK_PropertyInt32>(), 2);
        InitProperty(ClassOf<TK_PropertyReal>(), 3);
    }
};

class TKClass_BenchKeyed : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BenchKeyed, TK_Kolvex)
public:
    void GetCollectionClassInfo(TCollectionOptions& options) const override
    {
        TK_Kolvex::GetCollectionClassInfo(options);
        options.CollectionClass = ClassOf<TKClass_BenchKeyItem>();
    }

protected:
    TKClass_BenchKeyed() = default;
};

TKOwned<TKClass_BenchKeyed> collection(int count, bool changed)
{
    TKOwned<TKClass_BenchKeyed> list = TK_Kolvex::CreateRoot<TKClass_BenchKeyed>();
    for (int i = 0; i < count; ++i) {
        TK_Kolvex* item = list->AddClassToCollection(ClassOf<TKClass_BenchKeyItem>());
        // Keys are distinct within a list and the same in both lists, so each left item has
        // exactly one partner.
        item->SetPVString(1, QStringLiteral("key %1").arg(i));
        item->SetPVInt32(2, i);
        // i * 0.5 is never negative, so -1.0 always differs from the left value. With 1,000 items
        // the changed ones are 7, 27, 47 up to 987, which makes 50.
        item->SetPVReal(3, changed && i % 20 == 7 ? -1.0 : i * 0.5);
    }
    return list;
}

void BM_CompareKeyedCollections(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const TKOwned<TKClass_BenchKeyed> left = collection(count, false);
    const TKOwned<TKClass_BenchKeyed> right = collection(count, true);
    for (auto _ : state) {
        TKOwned<TKClass_KolvexCompareResult> leftResult = TK_Kolvex::CreateRoot<TKClass_KolvexCompareResult>();
        TKOwned<TKClass_KolvexCompareResult> rightResult = TK_Kolvex::CreateRoot<TKClass_KolvexCompareResult>();
        left->Compare_CompareClasses(right.get(), leftResult.get(), rightResult.get());
        const auto* top = static_cast<const TK_Kolvex*>(leftResult->At(0));
        // The timing is void unless the top result reports differing children and holds one entry
        // per key.
        if (top->Compare_GetCompareState() != ccmpst_SameClassChildsDifferent || top->Count() != count) {
            state.SkipWithError("unexpected comparison result");
            break;
        }
        benchmark::DoNotOptimize(top);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CompareKeyedCollections)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace TK_KolvexComparison_bench
