// STORED FORMAT: the layer definitions of a layer query. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Layers.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_Layer.h"

namespace TK_SVQ_Layers_impl {
namespace {

constexpr quint16 kMsgLayerClassification = 4089;
constexpr qint32 kHelpLayers = 6387;

// The refusal for each answer of CanDeleteThisLayerID; 0 for an answer that allows deleting.
quint16 refusalMessage(qint32 Reason)
{
    switch (Reason) {
    case 1:
        return 4399;   // confines sub-layers of a layer definition
    case 2:
        return 4464;   // listed by a classification
    case 3:
        return 4465;   // held by a packet
    case 4:
        return 4548;   // basis of a calculation
    default:
        return 0;
    }
}

} // namespace
} // namespace TK_SVQ_Layers_impl

void TKClass_SVQ_Layers::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SVQ_Layer>());
}

void TKClass_SVQ_Layers::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Layers_impl::kHelpLayers;
}

TKClass_SVQ_Layer* TKClass_SVQ_Layers::Layer(qsizetype Index) const
{
    return ObjectAs<TKClass_SVQ_Layer>(CollectionItemClass(Index));
}

TKClass_SVQ_Layer* TKClass_SVQ_Layers::AddLayer()
{
    return ObjectAs<TKClass_SVQ_Layer>(AddClassToCollection(ClassOf<TKClass_SVQ_Layer>()));
}

bool TKClass_SVQ_Layers::HasLinkToThisLayerID(quint16 AnID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_SVQ_Layer* definition = Layer(i);
        if (definition && definition->HasLinkToThisLayerID(AnID))
            return true;
    }
    return false;
}

bool TKClass_SVQ_Layers::BeforeUserDeleteCollectionItem(TK_Kolvex* item)
{
    using namespace TK_SVQ_Layers_impl;
    const auto* definition = ObjectAs<TKClass_SVQ_Layer>(item);
    IKolvexLayerQuery* query = SVQ_ParentLayerQuery(*this);
    const quint16 message = definition && query ? refusalMessage(query->CanDeleteThisLayerID(definition->LayerID())) : 0;
    if (message == 0)
        return TK_Kolvex::BeforeUserDeleteCollectionItem(item);
    SVQ_InformDeleteRefused(message);
    return false;
}

void TKClass_SVQ_Layers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SVQ_CollectionOptions(options, TK_KolvexClass::Of<TKClass_SVQ_Layer>());
}

QString TKClass_SVQ_Layers::UserClassName() const
{
    return GetResMessage(TK_SVQ_Layers_impl::kMsgLayerClassification);
}
