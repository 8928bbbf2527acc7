// What a master site plan answers the layout overview: the scale and start point of its plan.
#include "graphics/siteplans/TK_SitePlan.h"

#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/siteplans/TK_SitePlanParams.h"

namespace TK_SitePlan_Overview_impl {
namespace {

// The command that refreshes the property pane, and the argument the frames read.
constexpr quint16 kNotifyRefreshProperties = 26;
// Posted by QView_ParametersChanged with kNotifyRefreshProperties, once a setting has taken over
// the plan's values.
constexpr qintptr kRefreshSitePlanScale = 10;
// The overview's actions on the setting: back to the plan's own values, and a new start point.
constexpr quint16 kActionReset = 245;
// Any action other than this one and kActionReset is handled as a change of scale.
constexpr quint16 kActionStart = 246;

} // namespace
} // namespace TK_SitePlan_Overview_impl

using namespace TK_SitePlan_Overview_impl;

// The plan offers itself as handler for a site plan scale setting, and just while it is the master
// plan and used in the overview. Any other setting gets nullptr.
TK_Kolvex* TKClass_SitePlan::QView_IAmQVClassHandler(TK_Kolvex* Config)
{
    if (ObjectAs<TKClass_QVC_SiteplanScale>(Config) && IsMasterSiteplan() && UseInLayoutOverview())
        return this;
    return nullptr;
}

// The result also tells QView_ParametersChanged whether this setting was a scale setting, so a
// foreign or null-cast setting must give false and stay untouched.
bool TKClass_SitePlan::QView_PrepareConfigClass(TK_Kolvex* Config)
{
    auto* setting = ObjectAs<TKClass_QVC_SiteplanScale>(Config);
    const TKClass_SitePlanParams* params = SitePlanParams();
    if (!setting || !params)
        return false;
    setting->SetParams(params->FitStepWide, params->FinalMinH, params->FinalMinR, params->Scale());
    return true;
}

void TKClass_SitePlan::QView_ParametersChanged()
{
    TKClass_Graphic* graphic = ParentGraphic();
    if (!graphic || !IsMasterSiteplan() || !UseInLayoutOverview())
        return;
    const TKClass_QVConfigs* settings = graphic->QView_Configs();
    // The null test sits in the loop condition, so a graphic without settings ends here too. The
    // first setting that accepts the values ends the search, with one notification.
    for (qsizetype i = 0; settings && i < settings->Count(); ++i) {
        TK_Kolvex* setting = settings->CollectionItemClass(i);
        if (QView_PrepareConfigClass(setting)) {
            graphic->PostNotification(kNotifyRefreshProperties, kRefreshSitePlanScale);
            return;
        }
    }
}

void TKClass_SitePlan::QView_DoPropChange(TK_Kolvex* Config, quint16 TheAction)
{
    auto* setting = ObjectAs<TKClass_QVC_SiteplanScale>(Config);
    TKClass_SitePlanParams* params = SitePlanParams();
    TKClass_Graphic* graphic = ParentGraphic();
    if (!setting || !params || !graphic)
        return;
    // The destructor puts IsBadGraph back to its value on entry however the switch is left, so a
    // recalculation that sets the flag does not leave it changed.
    struct TKeepChanged {
        TKClass_Graphic& Graphic;
        bool Was;
        ~TKeepChanged() { Graphic.IsBadGraph = Was; }
    } keep{*graphic, graphic->IsBadGraph};
    // The coordinate frame is checked before the objects are told of the scale.
    const auto recalculate = [this] {
        CheckSitePlanObjects(sitecfl_CoordFrame);
        CheckSitePlanObjects(sitecfl_ScaleChanged);
    };
    switch (TheAction) {
    case kActionReset:
        // Both flags are cleared before FrameChanged runs, so it already finds the plan without
        // the overview's scale and start point.
        params->QVScaleSetting = false;
        params->QVStartSetting = false;
        params->FrameChanged();
        recalculate();
        break;
    case kActionStart:
        // Y goes first here, matching SetParams above, where FinalMinH comes before FinalMinR.
        params->SetQVCMapStart(setting->MinY(), setting->MinX());
        recalculate();
        break;
    default:
        // A false result means there is nothing to recalculate. On true the setting is refilled
        // from the plan first, so it shows the scale the plan now holds.
        if (params->SetQVCMapScale(setting->Scale())) {
            QView_ParametersChanged();
            recalculate();
        }
        break;
    }
}
