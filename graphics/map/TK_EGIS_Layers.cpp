// STORED FORMAT: the layer list of a map. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_Layers.h"

#include "core/messages/MessageText.h"
#include "graphics/map/TK_EGIS_LayerElementar.h"

bool TEGISLayerKindEnumerator::Matches(const TKClass_EGIS_LayerElementar* Layer) const
{
    // Layer() gives null for an item of another class, so such an item belongs to no kind and a
    // walk steps over it.
    if (!Layer)
        return false;
    switch (FKind) {
    case VectorLayers:
        return Layer->IsVectorLayer();
    case CrossSectionLayers:
        return Layer->IsCrossSectionLayer();
    case KolvexQueryLayers:
        return Layer->IsKolvexQueryLayer();
    }
    return false;
}

bool TEGISLayerKindEnumerator::MoveNext()
{
    if (!FLayers)
        return false;
    const qsizetype count = FLayers->Count();
    // The index can reach the count but not pass it, so a finished enumerator equals end() and
    // further calls keep returning false. If items 0 and 2 of three match, the index goes to 0,
    // then 2, then 3, which is the end.
    while (FIndex < count) {
        ++FIndex;
        if (FIndex < count && Matches(FLayers->Layer(FIndex)))
            return true;
    }
    return false;
}

TKClass_EGIS_LayerElementar* TEGISLayerKindEnumerator::Current() const
{
    return FLayers ? FLayers->Layer(FIndex) : nullptr;
}

TEGISLayerKindEnumerator TEGISLayerKindView::begin() const
{
    TEGISLayerKindEnumerator enumerator(FLayers, FKind);
    // Range-for reads the element before it first advances, so the enumerator must already stand
    // on the first match.
    enumerator.MoveNext();
    return enumerator;
}

TEGISLayerKindEnumerator TEGISLayerKindView::end() const
{
    TEGISLayerKindEnumerator enumerator(FLayers, FKind);
    // The count is read once here but afresh in MoveNext, so the list must not change its size
    // during a walk.
    enumerator.FIndex = FLayers ? FLayers->Count() : 0;
    return enumerator;
}

void TKClass_EGIS_Layers::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Layers of every class; a record of a class this build lacks is kept in its place.
    LoadClassCollection(ClassOf<TK_Kolvex>());
}

TKClass_EGIS_LayerElementar* TKClass_EGIS_Layers::Layer(qsizetype Index) const
{
    return ObjectAs<TKClass_EGIS_LayerElementar>(CollectionItemClass(Index));
}

TKClass_EGIS_LayerElementar* TKClass_EGIS_Layers::AddLayer(TK_KolvexClass Cls)
{
    return ObjectAs<TKClass_EGIS_LayerElementar>(AddClassToCollection(Cls));
}

TKClass_EGIS_LayerElementar* TKClass_EGIS_Layers::TopVectorLayer() const
{
    // The last item is drawn on top, so the search runs backwards and stops at the first hit.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        TKClass_EGIS_LayerElementar* layer = Layer(i);
        if (layer && layer->IsVectorLayer())
            return layer;
    }
    return nullptr;
}

QString TKClass_EGIS_Layers::UserClassName() const
{
    return MessageText(3836);
}

void TKClass_EGIS_Layers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_EGIS_LayerElementar>();
    options.MinItemCount = 0;
}
