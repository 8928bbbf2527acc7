// STORED FORMAT: the depth rule of packet sequences. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_FolgeDepth.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/KolvexLayerQueryServices.h"

namespace TK_SVQ_FolgeDepth_impl {
namespace {

constexpr quint16 kMsgDepthInterval = 2104;
constexpr quint16 kMsgIntervalFalse = 4511;
constexpr qint32 kHelpDepth = 6623;

} // namespace
} // namespace TK_SVQ_FolgeDepth_impl

void TKClass_SVQ_FolgeDepth::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropTiefenCheck);
    InitProperty(ClassOf<TK_PropertyReal>(), PropTiefeMin);
    InitProperty(ClassOf<TK_PropertyReal>(), PropTiefeMax);
    // Only the choice of ends gets an explicit default; the switch and both bounds are registered
    // without one.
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

bool TKClass_SVQ_FolgeDepth::DepthOK(double Top, double Bottom) const
{
    if (!TiefenCheck())
        return true;
    // Both bounds belong to the interval: from 2 to 10, the depths 2 and 10 pass and 10.5 fails.
    const auto inside = [this](double Depth) { return TiefeMin() <= Depth && Depth <= TiefeMax(); };
    // With the interval 2 to 10, a span from 1 to 5 fails qlf_begin, passes qlf_end and fails
    // qlf_full. The default branch serves qlf_full and any other stored value, so an unknown one
    // gets the strictest test.
    switch (TiefenBereich()) {
    case qlf_begin:
        return inside(Top);
    case qlf_end:
        return inside(Bottom);
    default:
        return inside(Top) && inside(Bottom);
    }
}

bool TKClass_SVQ_FolgeDepth::ClassIsValid(TTK_ValidInfo& validInfo)
{
    // Equal bounds are valid and admit a single depth. Reversed bounds would make DepthOK reject
    // every span, but they are accepted while TiefenCheck is off, because DepthOK then ignores
    // them.
    if (TiefenCheck() && TiefeMax() < TiefeMin())
        return SVQ_InvalidClass(validInfo, *this, TK_SVQ_FolgeDepth_impl::kMsgIntervalFalse);
    return true;
}
