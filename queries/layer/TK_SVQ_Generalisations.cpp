// STORED FORMAT: the generalisations of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Generalisations.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_Operation.h"

namespace TK_SVQ_Generalisations_impl {
namespace {

// Guards the deletion of a generalisation: the item's id goes to the parent layer query, which
// looks for calculations that use it, and a use found there turns the deletion into a message and
// a refusal. The remaining code supplies the name and the help topic.
constexpr quint16 kMsgGeneralisations = 4522;
constexpr quint16 kMsgUsedByCalculation = 4566;
constexpr qint32 kHelpGeneralisations = 6661;

} // namespace
} // namespace TK_SVQ_Generalisations_impl

void TKClass_SVQ_Generalisations::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Generalisations_impl::kHelpGeneralisations;
}

bool TKClass_SVQ_Generalisations::BeforeUserDeleteCollectionItem(TK_Kolvex* item)
{
    const auto* generalisation = ObjectAs<TKClass_SVQ_Operation>(item);
    IKolvexLayerQuery* query = SVQ_ParentLayerQuery(*this);
    // A result of 0 means that no qlc_paket calculation holds the id as GeneralID. Without a
    // query, or for another item type, the inherited check decides as well.
    if (!generalisation || !query || query->CanDeleteThisGeneralID(generalisation->OperationID()) == 0)
        return TKClass_SVQ_Classifications::BeforeUserDeleteCollectionItem(item);
    SVQ_InformDeleteRefused(TK_SVQ_Generalisations_impl::kMsgUsedByCalculation);
    return false;
}

QString TKClass_SVQ_Generalisations::UserClassName() const
{
    return GetResMessage(TK_SVQ_Generalisations_impl::kMsgGeneralisations);
}
