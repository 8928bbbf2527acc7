// STORED FORMAT: the layer packets of a layer query. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Pakete.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_Paket.h"

namespace TK_SVQ_Pakete_impl {
namespace {

constexpr quint16 kMsgName = 4458;
constexpr qint32 kHelpPakete = 6580;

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
