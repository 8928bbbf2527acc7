// The intervals of geothermal assessments, the built-in geothermal operation and the installed
// legend reader.
#include "db/project/PJ_Services.h"

#include "core/util/FloatText.h"
#include "core/util/GeometryUtils.h"
#include "core/util/NumberUtils.h"

#include <algorithm>
#include <utility>

namespace PJ_GeothermicServices_impl {
namespace {

// Knows the interval list only; the layer-query library installs the full display options.
class TBuiltInGeothermicOperation final : public IKolvexGeothermicOperation {
public:
    void SetGeothermicDisplay(TLayerQueryGeothermicDisplay Display) override { FDisplay = Display; }
    void SetDepthList(const QString& Depths) override { FDepths = Depths; }
    bool PrepareIntervalls() override
    {
        FIntervalls = FDisplay == lqgtd_Intervalls ? GeothermicIntervallsOfList(FDepths) : QList<TGeothermicIntervall>();
        return !FIntervalls.isEmpty();
    }
    QList<TGeothermicIntervall>& CalcIntervalls() override { return FIntervalls; }
    bool IsHelpFullObject(double From, double To) const override
    {
        return std::any_of(FIntervalls.cbegin(), FIntervalls.cend(),
                           [&](const TGeothermicIntervall& I) { return I.OverlapsGap(From, To); });
    }
    void ReleaseGeothermicOperation() override { delete this; }

private:
    TLayerQueryGeothermicDisplay FDisplay = lqgtd_Intervalls;
    QString FDepths;
    QList<TGeothermicIntervall> FIntervalls;
};

TKolvexGeothermicOperationFactory& operationFactory()
{
    static TKolvexGeothermicOperationFactory factory;
    return factory;
}

IKolvexGeothermicLegends* gLegends = nullptr;

} // namespace
} // namespace PJ_GeothermicServices_impl

TGeothermicIntervall TGeothermicIntervall::Create(double Top, double Bottom)
{
    TGeothermicIntervall result;
    result.HG = Top;
    result.LG = Bottom;
    result.MinDepth = Bottom;
    result.MaxDepth = Top;
    return result;
}

bool TGeothermicIntervall::Complete() const
{
    return (MinDepth < HG || SameRealValue(MinDepth, HG)) && (MaxDepth > LG || SameRealValue(MaxDepth, LG));
}

// IntervalOverlap needs a first interval that is not empty: a range of about no thickness, or
// one whose bottom lies above its top (an object above the ground of the point), fills nothing.
// A gap of about no thickness overlaps nothing either.
bool TGeothermicIntervall::OverlapsGap(double From, double To) const
{
    if (!(To > From) || SameRealValue(From, To))
        return false;
    double lo = 0;
    double hi = 0;
    return (MinDepth > HG && IntervalOverlap(lo, hi, From, To, HG, MinDepth)) ||
           (MaxDepth < LG && IntervalOverlap(lo, hi, From, To, MaxDepth, LG));
}

QList<TGeothermicIntervall> GeothermicIntervallsOfList(const QString& Bottoms)
{
    QList<TGeothermicIntervall> result;
    double previous = 0;
    for (const QString& part : Bottoms.split(u',')) {
        const QString text = part.trimmed();
        double bottom = 0;
        if (text.isEmpty() || !StrToRealChecked(text, bottom))
            continue;
        if (!(bottom > previous) || SameRealValue(bottom, previous))
            continue;
        result.append(TGeothermicIntervall::Create(previous, bottom));
        previous = bottom;
    }
    return result;
}

TKGeothermicOperationOwned CreateGeothermicOperation()
{
    using namespace PJ_GeothermicServices_impl;
    if (const TKolvexGeothermicOperationFactory& factory = operationFactory())
        return factory();
    return TKGeothermicOperationOwned(new TBuiltInGeothermicOperation);
}

TKolvexGeothermicOperationFactory SetGeothermicOperationFactory(TKolvexGeothermicOperationFactory Factory)
{
    return std::exchange(PJ_GeothermicServices_impl::operationFactory(), std::move(Factory));
}

IKolvexGeothermicLegends* KolvexGeothermicLegends() { return PJ_GeothermicServices_impl::gLegends; }

IKolvexGeothermicLegends* InstallKolvexGeothermicLegends(IKolvexGeothermicLegends* Legends)
{
    return std::exchange(PJ_GeothermicServices_impl::gLegends, Legends);
}
