// STORED FORMAT: range legends. A change needs a round-trip test.
#include "queries/layer/TK_RangeLegendItems.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/TK_RangeLegendItem.h"

namespace TK_RangeLegendItems_impl {
namespace {

constexpr quint16 kMsgLegend = 1335;

} // namespace
} // namespace TK_RangeLegendItems_impl

void TKClass_RangeLegendItems::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Names the item class for loading the collection. It has to agree with the class that
    // AddLegendItem creates and GetCollectionClassInfo announces.
    LoadClassCollection(ClassOf<TKClass_RangeLegendItem>());
}

TKClass_RangeLegendItem* TKClass_RangeLegendItems::LegendItem(qsizetype Index) const
{
    return ObjectAs<TKClass_RangeLegendItem>(CollectionItemClass(Index));
}

TKClass_RangeLegendItem* TKClass_RangeLegendItems::AddLegendItem()
{
    return ObjectAs<TKClass_RangeLegendItem>(AddClassToCollection(ClassOf<TKClass_RangeLegendItem>()));
}

// The search stops at the first match, so for overlapping ranges the position decides: with 0 to
// 10 before 5 to 20, the value 7 gives the first item, and swapping the two changes the result.
// Values in a gap between ranges give null.
TKClass_RangeLegendItem* TKClass_RangeLegendItems::FindLegendItem(double Value) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_RangeLegendItem* item = LegendItem(i);
        if (item && item->AcceptsValue(Value))
            return item;
    }
    return nullptr;
}

TKClass_GraphicSign* TKClass_RangeLegendItems::FindLegendSign(double Value) const
{
    const TKClass_RangeLegendItem* item = FindLegendItem(Value);
    // A null result has two sources, no matching item or an item without a sign, and the caller
    // cannot tell them apart.
    return item ? item->Sign() : nullptr;
}

bool TKClass_RangeLegendItems::FindLegendItem(double Value, qint32& SortID) const
{
    const TKClass_RangeLegendItem* item = FindLegendItem(Value);
    // SortID is left unchanged on failure, so the caller must test the result before using it.
    if (!item)
        return false;
    SortID = item->SortID;
    return true;
}

void TKClass_RangeLegendItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_RangeLegendItem>();
    // The order carries meaning because FindLegendItem takes the first match.
    options.OrderImportant = true;
}

QString TKClass_RangeLegendItems::UserClassName() const
{
    return GetResMessage(TK_RangeLegendItems_impl::kMsgLegend);
}
