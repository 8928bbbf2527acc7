#include "config/KolvexDataseqCalculations.h"

#include "core/collections/TStringList.h"

namespace KolvexDataseqCalculations_impl {
namespace {

// The set that stands in until the measurement data model installs its own: the lines only.
class TDataseqCalculationLines final : public IKolvexDataseqCalculations {
public:
    void LoadConfig(const TStringList& List) override { FLines = List.ToQStringList(); }
    QStringList ConfigLines() const override { return FLines; }

private:
    QStringList FLines;
};

TKolvexDataseqCalculationsFactory& factory()
{
    static TKolvexDataseqCalculationsFactory installed;
    return installed;
}

} // namespace
} // namespace KolvexDataseqCalculations_impl

TKolvexDataseqCalculationsFactory SetKolvexDataseqCalculationsFactory(TKolvexDataseqCalculationsFactory factory)
{
    TKolvexDataseqCalculationsFactory previous = std::move(KolvexDataseqCalculations_impl::factory());
    KolvexDataseqCalculations_impl::factory() = std::move(factory);
    return previous;
}

std::unique_ptr<IKolvexDataseqCalculations> CreateKolvexDataseqCalculations()
{
    const TKolvexDataseqCalculationsFactory& installed = KolvexDataseqCalculations_impl::factory();
    if (installed) {
        if (std::unique_ptr<IKolvexDataseqCalculations> calculations = installed())
            return calculations;
    }
    return std::make_unique<KolvexDataseqCalculations_impl::TDataseqCalculationLines>();
}
