// STORED FORMAT: the layers a map search needs. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_MapSearchRequiredLayer.h"

#include "core/model/TK_KolvexStringList.h"

// Sets up the stored members of a required layer (name, type byte, field list) and of the
// collection that holds such layers, and gives typed access to the items. Both classes call the
// base InitProperties before they register anything of their own.
void TKClass_EGIS_MapSearchRequiredLayer::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyByte>(), PropLayerType);
    InitKolvexClass(ClassOf<TKClass_StringList>(), ObjFieldList);
}

TKClass_StringList* TKClass_EGIS_MapSearchRequiredLayer::FieldList() const
{
    return GetObjectAs<TKClass_StringList>(ObjFieldList);
}

void TKClass_EGIS_MapSearchRequiredLayers::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The item class named here has to stay the same as in AddLayer and GetCollectionClassInfo,
    // because Layer casts each item to it.
    LoadClassCollection(ClassOf<TKClass_EGIS_MapSearchRequiredLayer>());
}

TKClass_EGIS_MapSearchRequiredLayer* TKClass_EGIS_MapSearchRequiredLayers::Layer(qsizetype Index) const
{
    return ObjectAs<TKClass_EGIS_MapSearchRequiredLayer>(CollectionItemClass(Index));
}

TKClass_EGIS_MapSearchRequiredLayer* TKClass_EGIS_MapSearchRequiredLayers::AddLayer()
{
    return ObjectAs<TKClass_EGIS_MapSearchRequiredLayer>(
        AddClassToCollection(ClassOf<TKClass_EGIS_MapSearchRequiredLayer>()));
}

void TKClass_EGIS_MapSearchRequiredLayers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base fills the options first, so that the three values below have the last word.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_EGIS_MapSearchRequiredLayer>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.MinItemCount = 0;
}
