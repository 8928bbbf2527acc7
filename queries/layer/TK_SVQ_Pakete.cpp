// STORED FORMAT: the layer packets of a layer query. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Pakete.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_Paket.h"

namespace TK_SVQ_Pakete_impl {
namespace {

// Keeps the layer packets of a query as a typed collection and guards their deletion by the user.
// The id of the packet goes to the parent layer query, whose answer is turned into a message
// number: 0 hands the decision to the base class, another number is shown to the user and stops
// the deletion. In the other direction, the collection can tell whether a layer definition is
// still used by one of its packets.
constexpr quint16 kMsgName = 4458;
constexpr qint32 kHelpPakete = 6580;

// The refusal for each answer of CanDeleteThisPaketID; 0 for an answer that allows deleting.
quint16 refusalMessage(qint32 Reason)
{
    // An answer without a case here counts as permission, so a new reason for refusing needs its
    // own case.
    switch (Reason) {
    case 1:
        return 4494;   // listed by a generalisation
    case 2:
        return 4512;   // held by a sequence
    case 3:
        return 4543;   // basis of a calculation
    default:
        return 0;
    }
}

} // namespace
} // namespace TK_SVQ_Pakete_impl

void TKClass_SVQ_Pakete::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_SVQ_Paket>());
}

void TKClass_SVQ_Pakete::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Pakete_impl::kHelpPakete;
}

TKClass_SVQ_Paket* TKClass_SVQ_Pakete::Paket(qsizetype Index) const
{
    return ObjectAs<TKClass_SVQ_Paket>(CollectionItemClass(Index));
}

TKClass_SVQ_Paket* TKClass_SVQ_Pakete::AddPaket()
{
    return ObjectAs<TKClass_SVQ_Paket>(AddClassToCollection(ClassOf<TKClass_SVQ_Paket>()));
}

void TKClass_SVQ_Pakete::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SVQ_CollectionOptions(options, TK_KolvexClass::Of<TKClass_SVQ_Paket>());
}

QString TKClass_SVQ_Pakete::UserClassName() const
{
    return GetResMessage(TK_SVQ_Pakete_impl::kMsgName);
}

bool TKClass_SVQ_Pakete::HasLinkToThisLayerID(quint16 AnID) const
{
    // Stops at the first packet that holds the id. An item for which Paket gives null counts as no
    // link.
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_SVQ_Paket* packet = Paket(i);
        if (packet && packet->LayerList()->HasID(AnID))
            return true;
    }
    return false;
}

bool TKClass_SVQ_Pakete::BeforeUserDeleteCollectionItem(TK_Kolvex* item)
{
    using namespace TK_SVQ_Pakete_impl;
    const auto* packet = ObjectAs<TKClass_SVQ_Paket>(item);
    IKolvexLayerQuery* query = SVQ_ParentLayerQuery(*this);
    // The conditional covers the whole "packet && query" test: if either is null the message is 0
    // and the query is not asked. An answer of 2, for example, gives 4512.
    const quint16 message = packet && query ? refusalMessage(query->CanDeleteThisPaketID(packet->PaketID())) : 0;
    // A 0 is not yet a yes, since the base class still has the last word.
    if (message == 0)
        return TK_Kolvex::BeforeUserDeleteCollectionItem(item);
    SVQ_InformDeleteRefused(message);
    return false;
}
