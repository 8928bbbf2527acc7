#include "core/model/TK_Kolvex.h"
#include "core/model/TK_Property.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

// Model objects and properties of different sizes, made, changed and freed across threads: every
// object keeps its own storage (the size-class lists of non-sanitized builds hand each block to
// one object at a time and take blocks back from any thread).
namespace TK_Object_test {
namespace {

struct Made {
    std::vector<TKOwned<TK_PropertyInt32>> Numbers;
    std::vector<TKOwned<TK_PropertyString>> Texts;
    std::vector<TKOwned<TK_Kolvex>> Objects;
};

void make(Made& made, int from, int count)
{
    for (int i = from; i < from + count; ++i) {
        made.Numbers.push_back(TK_Property::Create<TK_PropertyInt32>(1));
        made.Numbers.back()->Value = i;
        made.Texts.push_back(TK_Property::Create<TK_PropertyString>(2));
        made.Texts.back()->Value = QString::number(i);
        made.Objects.push_back(TK_Kolvex::CreateRoot<TK_Kolvex>());
        made.Objects.back()->SortID = i;
    }
}

void expectIntact(const Made& made, int from)
{
    for (size_t k = 0; k < made.Numbers.size(); ++k) {
        const int i = from + static_cast<int>(k);
        ASSERT_EQ(made.Numbers[k]->Value, i);
        ASSERT_EQ(made.Texts[k]->Value, QString::number(i));
        ASSERT_EQ(made.Objects[k]->SortID, i);
    }
}

TEST(ObjectStorageTest, ObjectsStayApartWhileMadeAndFreedOnSeveralThreads)
{
    constexpr int kCount = 5000;
    Made main;
    make(main, 0, kCount);
    // Half freed, then remade: the freed blocks serve new objects without touching live ones.
    for (int k = 0; k < kCount; k += 2) {
        main.Numbers[static_cast<size_t>(k)].reset();
        main.Texts[static_cast<size_t>(k)].reset();
        main.Objects[static_cast<size_t>(k)].reset();
    }
    Made again;
    make(again, kCount, kCount / 2);
    for (int k = 1; k < kCount; k += 2) {
        ASSERT_EQ(main.Numbers[static_cast<size_t>(k)]->Value, k);
        ASSERT_EQ(main.Texts[static_cast<size_t>(k)]->Value, QString::number(k));
        ASSERT_EQ(main.Objects[static_cast<size_t>(k)]->SortID, k);
    }
    expectIntact(again, kCount);

    // Made on a thread that ends, freed here; made here, freed on a thread.
    Made worker;
    std::thread([&] { make(worker, 100000, kCount); }).join();
    expectIntact(worker, 100000);
    worker = Made();
    std::thread([&] { again = Made(); }).join();
    Made after;
    make(after, 200000, kCount);
    expectIntact(after, 200000);
    for (int k = 1; k < kCount; k += 2)
        ASSERT_EQ(main.Objects[static_cast<size_t>(k)]->SortID, k);
}

} // namespace
} // namespace TK_Object_test
