// STORED FORMAT: the items of range legends. A change needs a round-trip test.
#include "queries/layer/TK_RangeLegendItem.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/FloatText.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "queries/layer/KolvexLayerQueryServices.h"

namespace TK_RangeLegendItem_impl {
namespace {

constexpr quint16 kMsgAnd = 2402;
constexpr quint16 kMsgInvalidRange = 2281;
constexpr qint32 kHelpRangeItem = 6717;

// The bound admits the value from the side given by Below (the value below the bound).
bool admits(TRangeLegendItemComp State, double Value, double Bound, bool Below)
{
    // An open bound returns before its stored value is read, so a number left in MinValue or
    // MaxValue has no effect while the state is trltc_no.
    if (State == trltc_no)
        return true;
    // Equality within the tolerance is decided before the order is compared. A strict bound thus
    // also rejects a value that lies a rounding error on its admitted side, and an included bound
    // accepts one that lies just outside.
    if (SameRealValue(Value, Bound))
        return State == trltc_Equal;
    return Below ? Value < Bound : Value > Bound;
}

QString boundText(TRangeLegendItemComp State, const QString& Sign, double Value)
{
    if (State == trltc_no)
        return QString();
    // The sign and the equals mark form one token followed by a blank: an included lower bound of
    // 10 gives ">= 10", a strict upper bound of 20 gives "< 20".
    return Sign + (State == trltc_Equal ? QStringLiteral("= ") : QStringLiteral(" ")) + FloatToStrLocal(Value);
}

} // namespace
} // namespace TK_RangeLegendItem_impl

void TKClass_RangeLegendItem::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The two state defaults make adjoining ranges meet without overlap: with items from 10 to 20
    // and from 20 to 30, the value 20 belongs to the second only.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropMinState))
        SetMinState(trltc_Equal);
    InitProperty(ClassOf<TK_PropertyReal>(), PropMinValue);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropMaxState))
        SetMaxState(trltc_notEqual);
    InitProperty(ClassOf<TK_PropertyReal>(), PropMaxValue);
    InitKolvexClass(ClassOf<TKClass_GraphicSign>(), ObjSign);
}

void TKClass_RangeLegendItem::InitHelpClassID()
{
    FHelpClassID = TK_RangeLegendItem_impl::kHelpRangeItem;
}

TKClass_GraphicSign* TKClass_RangeLegendItem::Sign() const
{
    return GetObjectAs<TKClass_GraphicSign>(ObjSign);
}

bool TKClass_RangeLegendItem::AcceptsValue(double Value) const
{
    using TK_RangeLegendItem_impl::admits;
    // The last argument tells which side of the bound is admitted: false for values above the
    // minimum, true for values below the maximum. With the default states and bounds of 10 and 20,
    // 10 passes, 19.5 passes and 20 fails.
    return admits(MinState(), Value, MinValue(), false) && admits(MaxState(), Value, MaxValue(), true);
}

bool TKClass_RangeLegendItem::ClassIsValid(TTK_ValidInfo& validInfo)
{
    const bool noBound = MinState() == trltc_no && MaxState() == trltc_no;
    const bool bothBounds = MinState() != trltc_no && MaxState() != trltc_no;
    // Values are compared only when both bounds are in use, because the value of an open bound
    // means nothing. Equal values are refused even if both bounds are included, so a legend item
    // cannot stand for a single number.
    if (noBound || (bothBounds && SameRealValue(MinValue(), MaxValue())))
        return SVQ_InvalidClass(validInfo, *this, TK_RangeLegendItem_impl::kMsgInvalidRange);
    return true;
}

QString TKClass_RangeLegendItem::UserClassName() const
{
    using TK_RangeLegendItem_impl::boundText;
    const QString lower = boundText(MinState(), QStringLiteral(">"), MinValue());
    const QString upper = boundText(MaxState(), QStringLiteral("<"), MaxValue());
    // An empty text means an open bound. Joining the two then gives the one that is set, or an
    // empty name if neither is, and keeps the connecting word out.
    if (lower.isEmpty() || upper.isEmpty())
        return lower + upper;
    return lower + QStringLiteral("  ") + GetResMessage(TK_RangeLegendItem_impl::kMsgAnd) + QStringLiteral("  ") + upper;
}
