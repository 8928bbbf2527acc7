// STORED FORMAT: the thickness rule of layer packets. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_PaketThickness.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/KolvexLayerQueryServices.h"

namespace TK_SVQ_PaketThickness_impl {
namespace {

// Stores the thickness bounds of a layer packet and refuses bounds in the wrong order. The
// comparison of a run with them is done by the packet that owns this rule.
constexpr quint16 kMsgThickness = 2792;
constexpr quint16 kMsgFromAboveTo = 4492;
constexpr qint32 kHelpThickness = 6588;

} // namespace
} // namespace TK_SVQ_PaketThickness_impl

void TKClass_SVQ_PaketThickness::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropLegeMaechtFest);
    // The one property here given a default in code. It is set only when InitProperty returns
    // true; otherwise the value is left alone.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropMaechtIncZw))
        SetMaechtIncZw(true);
    InitProperty(ClassOf<TK_PropertyReal>(), PropMinMaecht);
    InitProperty(ClassOf<TK_PropertyReal>(), PropMaxMaecht);
}

void TKClass_SVQ_PaketThickness::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_PaketThickness_impl::kHelpThickness;
}

QString TKClass_SVQ_PaketThickness::UserClassName() const
{
    return GetResMessage(TK_SVQ_PaketThickness_impl::kMsgThickness);
}

bool TKClass_SVQ_PaketThickness::ClassIsValid(TTK_ValidInfo& validInfo)
{
    // Equal bounds are valid: 0.5 and 0.5 demand just that thickness. Without LegeMaechtFest the
    // bounds are not compared, so 2 and 1 pass.
    if (LegeMaechtFest() && MaxMaecht() < MinMaecht())
        return SVQ_InvalidClass(validInfo, *this, TK_SVQ_PaketThickness_impl::kMsgFromAboveTo);
    return true;
}
