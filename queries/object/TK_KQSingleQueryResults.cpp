// The frame results a single query keeps per object.
#include "queries/object/TK_KQSingleQueryResults.h"

#include "tables/TK_Table.h"

#include <algorithm>

// Holds query result tables in a vector of owning pointers, searched front to back by type and id.
// Add appends without looking for an equal pair, so a caller that wants one entry per pair calls
// FindResult first.
TLoadedSingleQueryResult::TLoadedSingleQueryResult(TKQResultObjectType ObjectType, const QString& INVID)
    : ResultObjectType(ObjectType), ResultINVID(INVID), ResultTable(TK_Kolvex::CreateRoot<TKClass_Table>())
{
}

TLoadedSingleQueryResult::~TLoadedSingleQueryResult() = default;

TLoadedSingleQueryResults::TLoadedSingleQueryResults() = default;
TLoadedSingleQueryResults::~TLoadedSingleQueryResults() = default;

TLoadedSingleQueryResult* TLoadedSingleQueryResults::Item(qsizetype Index) const
{
    // The lower bound matters: -1 would pass the Count test and turn into a huge size_t.
    return Index >= 0 && Index < Count() ? FItems[size_t(Index)].get() : nullptr;
}

TLoadedSingleQueryResult* TLoadedSingleQueryResults::FindResult(TKQResultObjectType ObjectType,
                                                                const QString& INVID) const
{
    for (const auto& item : FItems) {
        if (item->ResultObjectType == ObjectType && item->ResultINVID == INVID)
            return item.get();
    }
    return nullptr;
}

TLoadedSingleQueryResult* TLoadedSingleQueryResults::Add(TKQResultObjectType ObjectType, const QString& INVID)
{
    // Each entry has its own heap block, so pointers handed out earlier survive when the vector
    // grows.
    FItems.push_back(std::make_unique<TLoadedSingleQueryResult>(ObjectType, INVID));
    return FItems.back().get();
}

void TLoadedSingleQueryResults::Remove(const TLoadedSingleQueryResult* Result)
{
    // Compares addresses without reading Result, so null matches no entry.
    std::erase_if(FItems, [Result](const auto& item) { return item.get() == Result; });
}

void TLoadedSingleQueryResults::ClearEmptyINVIDResults()
{
    std::erase_if(FItems, [](const auto& item) { return item->ResultINVID.isEmpty(); });
}

void TLoadedSingleQueryResults::Clear()
{
    FItems.clear();
}
