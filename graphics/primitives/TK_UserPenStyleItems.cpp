// STORED FORMAT: dash patterns. A change needs a round-trip test.
#include "graphics/primitives/TK_UserPenStyleItems.h"

#include "graphics/primitives/TK_UserPenStyleItem.h"

// Keeps a dash pattern as an ordered collection of dash and gap pairs, relying on the base class
// for storage. InitProperties ties the collection to its item class, and AddItem and
// GetCollectionClassInfo must name that same class.
void TKClass_UserPenStyleItems::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_UserPenStyleItem>());
}

TKClass_UserPenStyleItem* TKClass_UserPenStyleItems::Item(qsizetype index) const
{
    return ObjectAs<TKClass_UserPenStyleItem>(CollectionItemClass(index));
}

TKClass_UserPenStyleItem* TKClass_UserPenStyleItems::AddItem(quint32 DashLen, quint32 SpaceLen)
{
    auto* item = ObjectAs<TKClass_UserPenStyleItem>(AddClassToCollection(ClassOf<TKClass_UserPenStyleItem>()));
    // The item already belongs to the collection here, so both lengths are written straight into
    // the pattern.
    item->SetDashLen(DashLen);
    item->SetSpaceLen(SpaceLen);
    return item;
}

void TKClass_UserPenStyleItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = TK_KolvexClass::Of<TKClass_UserPenStyleItem>();
    options.HintRes = 0;
    options.MinItemCount = 0;
}
