// STORED FORMAT: the packet sequences of a layer query. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Folgen.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_Folge.h"

namespace TK_SVQ_Folgen_impl {
namespace {

constexpr quint16 kMsgName = 4466;
constexpr qint32 kHelpFolgen = 6615;
constexpr quint16 kMsgUsedByProfileType = 4516;

} // namespace
} // namespace TK_SVQ_Folgen_impl

void TKClass_SVQ_Folgen::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Folge and AddFolge cast to this same class, so all three must change together.
    LoadClassCollection(ClassOf<TKClass_SVQ_Folge>());
}

void TKClass_SVQ_Folgen::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_Folgen_impl::kHelpFolgen;
}

TKClass_SVQ_Folge* TKClass_SVQ_Folgen::Folge(qsizetype Index) const
{
    return ObjectAs<TKClass_SVQ_Folge>(CollectionItemClass(Index));
}

TKClass_SVQ_Folge* TKClass_SVQ_Folgen::AddFolge()
{
    // The id is not set here; TKClass_SVQ_Folge assigns it to itself in AfterAddCollectionItem,
    // using the collection as its parent.
    return ObjectAs<TKClass_SVQ_Folge>(AddClassToCollection(ClassOf<TKClass_SVQ_Folge>()));
}

void TKClass_SVQ_Folgen::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SVQ_CollectionOptions(options, TK_KolvexClass::Of<TKClass_SVQ_Folge>());
}

QString TKClass_SVQ_Folgen::UserClassName() const
{
    return GetResMessage(TK_SVQ_Folgen_impl::kMsgName);
}

bool TKClass_SVQ_Folgen::BeforeUserDeleteCollectionItem(TK_Kolvex* item)
{
    const auto* sequence = ObjectAs<TKClass_SVQ_Folge>(item);
    IKolvexLayerQuery* query = SVQ_ParentLayerQuery(*this);
    // The answer 1 from CanDeleteThisFolgeID is the one that blocks the deletion; any other value
    // passes the decision to the base class. The same path is taken for an item that is no
    // sequence or when no layer query is found, and the null tests must stay in front of the call
    // that dereferences both.
    if (!sequence || !query || query->CanDeleteThisFolgeID(sequence->FolgeID()) != 1)
        return TK_Kolvex::BeforeUserDeleteCollectionItem(item);
    // The user is told the reason before false is returned, since the result itself carries none.
    SVQ_InformDeleteRefused(TK_SVQ_Folgen_impl::kMsgUsedByProfileType);
    return false;
}
