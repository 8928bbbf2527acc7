// STORED FORMAT: the ground-water rule of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_GroundWater.h"

#include "core/messages/KolvexMessages.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/QueriesLayerClassIDs.h"

#include <algorithm>

namespace TK_SVQ_GroundWater_impl {
namespace {

// Reduces the ground-water depths of an object to the one level that the layer rules compare with,
// and sets up the stored rule. That rule starts as qlw_egal, with which a layer passes whatever
// the level is.
constexpr quint16 kMsgGroundwater = 1068;
constexpr qint32 kHelpInLayer = 6399;
constexpr qint32 kHelpInFolge = 6642;

bool lowestDepth(const QList<double>& Depths, double& Level)
{
    if (Depths.isEmpty())
        return false;
    // Depths count downwards, so the smallest is the highest level: 4.2 and 3.1 give 3.1.
    Level = *std::min_element(Depths.begin(), Depths.end());
    return true;
}

} // namespace
} // namespace TK_SVQ_GroundWater_impl

bool TSVQ_GroundWaterLevels::HighestLevel(double& Level) const
{
    using namespace TK_SVQ_GroundWater_impl;
    // Static levels count only when no measured one exists: measured 5.0 with static 2.0 gives
    // 5.0. With both lists empty Level is not written.
    return lowestDepth(Measured, Level) || lowestDepth(Static, Level);
}

void TKClass_SVQ_GroundWater::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLayerWasser))
        SetLayerWasser(qlw_egal);
}

void TKClass_SVQ_GroundWater::InitHelpClassID()
{
    using namespace TK_SVQ_GroundWater_impl;
    FHelpClassID = SVQ_HelpIDByOwner(*this, {{SVQLayerClassID, kHelpInLayer}, {SVQFolgeClassID, kHelpInFolge}},
                                     kHelpInLayer);
}

QString TKClass_SVQ_GroundWater::UserClassName() const
{
    return GetResMessage(TK_SVQ_GroundWater_impl::kMsgGroundwater);
}
