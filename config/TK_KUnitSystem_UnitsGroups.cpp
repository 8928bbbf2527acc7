// STORED FORMAT: part of the unit system's class stream. A change needs a round-trip test.
#include "config/TK_KUnitSystem_UnitsGroups.h"

#include "config/TK_KUnitSystem_UnitsGroup.h"
#include "core/messages/KolvexMessages.h"

// The base class sets up its own properties first, then the collection is bound to
// TKClass_KUnitSystem_UnitsGroup, the class that UnitsGroup and AddUnitsGroup cast items to.
void TKClass_KUnitSystem_UnitsGroups::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KUnitSystem_UnitsGroup>());
}

TKClass_KUnitSystem_UnitsGroup* TKClass_KUnitSystem_UnitsGroups::UnitsGroup(qsizetype index) const
{
    // The index is passed on as given, without a range check of its own.
    return ObjectAs<TKClass_KUnitSystem_UnitsGroup>(CollectionItemClass(index));
}

TKClass_KUnitSystem_UnitsGroup* TKClass_KUnitSystem_UnitsGroups::AddUnitsGroup(quint32 nameID)
{
    // No group with the same nameID is looked for, so a second call with that id adds a second
    // group. The id is set only after the item has joined the collection.
    auto* group = ObjectAs<TKClass_KUnitSystem_UnitsGroup>(AddClassToCollection(ClassOf<TKClass_KUnitSystem_UnitsGroup>()));
    group->SetNameID(nameID);
    return group;
}

QString TKClass_KUnitSystem_UnitsGroups::UserClassName() const
{
    return GetResMessage(9409);
}

qint32 TKClass_KUnitSystem_UnitsGroups::ClassImageIndex() const
{
    return 110;
}

void TKClass_KUnitSystem_UnitsGroups::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base fills the options first, so that the values set below win.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KUnitSystem_UnitsGroup>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}
