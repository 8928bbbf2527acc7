// STORED FORMAT: the geothermal display options of logs. A change needs a round-trip test.
#include "queries/layer/TK_LogLayerQueryGeothermic.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/FloatText.h"

#include <algorithm>

namespace TK_LogLayerQueryGeothermic_impl {
namespace {

constexpr quint16 kMsgPresentationOptions = 3167;
constexpr qint32 kHelpOptions = 6738;
constexpr double kDefaultEndDepth = 130;

} // namespace
} // namespace TK_LogLayerQueryGeothermic_impl

void TKClass_LogLayerQueryGeothermic::InitProperties()
{
    using namespace TK_LogLayerQueryGeothermic_impl;
    TK_Kolvex::InitProperties();
    // A default is written only when InitProperty returns true; written unconditionally, it would
    // overwrite a value that the property already holds. The same pattern protects the other
    // defaults below.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropGeothermicDisplay))
        SetGeothermicDisplay(lqgtd_Layers);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropIntervalls))
        SetIntervalls(QStringLiteral("40,50,60,70,80,90,100,130"));
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropEndDepth))
        SetEndDepth(kDefaultEndDepth);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropGeothermicText))
        SetGeothermicText(lqgtv_specific);
    // No default is set here for this flag, unlike for the four properties above.
    InitProperty(ClassOf<TK_PropertyByte>(), PropIgnoreUnknownLayers);
}

void TKClass_LogLayerQueryGeothermic::FreeRuntimeFields()
{
    FCalcIntervalls.clear();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_LogLayerQueryGeothermic::InitHelpClassID()
{
    FHelpClassID = TK_LogLayerQueryGeothermic_impl::kHelpOptions;
}

// Starts from an empty list, so a change of display mode or depth leaves no intervals of the
// earlier setting behind. Whatever a caller changed through the writable CalcIntervalls is lost as
// well.
bool TKClass_LogLayerQueryGeothermic::PrepareIntervalls()
{
    FCalcIntervalls.clear();
    switch (GeothermicDisplay()) {
    case lqgtd_Intervalls:
        FCalcIntervalls = GeothermicIntervallsOfList(Intervalls());
        break;
    case lqgtd_SingleLog:
        // The second test also rejects a tiny positive depth that counts as 0 within the
        // tolerance, which would give an interval without thickness. With the default depth of 130
        // the list holds one interval from 0 to 130.
        if (EndDepth() > 0 && !SameRealValue(EndDepth(), 0))
            FCalcIntervalls.append(TGeothermicIntervall::Create(0, EndDepth()));
        break;
    default:
        break;
    }
    // False is the normal answer for lqgtd_Layers, which works without intervals, and not a sign
    // of failure there.
    return !FCalcIntervalls.isEmpty();
}

bool TKClass_LogLayerQueryGeothermic::IsHelpFullObject(double From, double To) const
{
    // With an empty list the answer is false, so PrepareIntervalls has to run first. The result
    // follows the current coverage of the intervals and can change while they are being filled.
    return std::any_of(FCalcIntervalls.cbegin(), FCalcIntervalls.cend(),
                       [&](const TGeothermicIntervall& Intervall) { return Intervall.OverlapsGap(From, To); });
}

QString TKClass_LogLayerQueryGeothermic::UserClassName() const
{
    return GetResMessage(TK_LogLayerQueryGeothermic_impl::kMsgPresentationOptions);
}
