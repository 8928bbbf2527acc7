// The built-in geothermal operation and the installed legend reader.
#include "db/project/PJ_Services.h"

#include "core/messages/EKolvexError.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace PJ_GeothermicServices_impl {
namespace {

class TBuiltInGeothermicOperation : public IKolvexGeothermicOperation {
public:
    void SetGeothermicDisplay(TLayerQueryGeothermicDisplay Display) override { FDisplay = Display; }
    void SetDepthList(const QString& Depths) override { FDepths = Depths; }
    void PrepareIntervalls() override
    {
        FIntervalls.clear();
        double previous = 0;
        for (const QString& part : FDepths.split(u',')) {
            const QString text = part.trimmed();
            if (text.isEmpty())
                continue;
            bool ok = false;
            const double depth = text.toDouble(&ok);
            if (!ok)
                throw EKolvexError::CreateStr(u"The depth '"_s + text + u"' of the interval list is not a number."_s);
            TGeothermicIntervall intervall;
            intervall.HG = previous;
            intervall.LG = depth;
            intervall.MinDepth = depth;
            intervall.MaxDepth = previous;
            FIntervalls.append(intervall);
            previous = depth;
        }
    }
    QList<TGeothermicIntervall>& CalcIntervalls() override { return FIntervalls; }
    bool IsHelpFullObject(double To, double From) const override
    {
        const auto overlaps = [&](double top, double bottom) { return From < bottom && To > top; };
        return std::any_of(FIntervalls.cbegin(), FIntervalls.cend(), [&](const TGeothermicIntervall& i) {
            if (i.Complete())
                return false;
            return (i.MinDepth > i.HG && overlaps(i.HG, i.MinDepth)) ||
                   (i.MaxDepth < i.LG && overlaps(i.MaxDepth, i.LG));
        });
    }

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

std::unique_ptr<IKolvexGeothermicOperation> CreateGeothermicOperation()
{
    using namespace PJ_GeothermicServices_impl;
    if (const TKolvexGeothermicOperationFactory& factory = operationFactory())
        return factory();
    return std::make_unique<TBuiltInGeothermicOperation>();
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
