// STORED FORMAT: the packet sequences of a layer query. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_Folgen.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_Folge.h"

namespace TK_SVQ_Folgen_impl {
namespace {

constexpr quint16 kMsgName = 4466;
constexpr qint32 kHelpFolgen = 6615;

} // namespace
} // namespace TK_SVQ_Folgen_impl

void TKClass_SVQ_Folgen::InitProperties()
{
    TK_Kolvex::InitProperties();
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
