// STORED FORMAT: the depth rule of packet sequences. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_FolgeDepth.h"

#include "core/messages/KolvexMessages.h"

namespace TK_SVQ_FolgeDepth_impl {
namespace {

constexpr quint16 kMsgDepthInterval = 2104;
constexpr qint32 kHelpDepth = 6623;

} // namespace
} // namespace TK_SVQ_FolgeDepth_impl

void TKClass_SVQ_FolgeDepth::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropTiefenCheck);
    InitProperty(ClassOf<TK_PropertyReal>(), PropTiefeMin);
    InitProperty(ClassOf<TK_PropertyReal>(), PropTiefeMax);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropTiefenBereich))
        SetTiefenBereich(qlf_full);
}

void TKClass_SVQ_FolgeDepth::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_FolgeDepth_impl::kHelpDepth;
}

QString TKClass_SVQ_FolgeDepth::UserClassName() const
{
    return GetResMessage(TK_SVQ_FolgeDepth_impl::kMsgDepthInterval);
}
