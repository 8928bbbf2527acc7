/*
 * Connects a single spin edit with the bin count of the chi-square test settings. A typed number
 * is rounded and written through Edit with code 203, and FillEdits shows the stored count again.
 */
#include "graphics/charts/frames/FRM_RegressionChiTestSettings.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/regression/TK_RegressionTextResults.h"
#include "ui/controls/KVEdit.h"
#include "ui/frames/KolvexFrameControls.h"

#include <cmath>

namespace FRM_RegressionChiTestSettings_impl {
namespace {

constexpr quint16 kChangeRecalc = 203;

} // namespace
} // namespace FRM_RegressionChiTestSettings_impl

TKFRM_RegressionChiTestSettings::TKFRM_RegressionChiTestSettings(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_RegressionChiTestSettings_impl;
    using C = TKClass_RegressionChiTestSettings;
    MakeFrameLabel(FramePanel(), "LBBinCount", GetResMessageColon(10020), 8, 11);
    EDBinCount = MakeChartFrameSpin(FramePanel(), "EDBinCount", 150, 8, 70, 3, 100);
    SetPropertyTag(EDBinCount, C::PropBinCount);
    OnSpinValue(this, EDBinCount, [this](double value) {
        // The edit's limit of 100 is far below what qint16 can hold, so the cast loses nothing.
        // lround rounds to the nearest count: 7.5 gives 8.
        Edit<C>(kChangeRecalc, [&](C& settings) { settings.SetBinCount(qint16(std::lround(value))); });
    });
    SetDesignSize(320, 37);
}

void TKFRM_RegressionChiTestSettings::FillEdits()
{
    if (const auto* settings = PropertyObjectAs<TKClass_RegressionChiTestSettings>())
        EDBinCount->SetIntValue(settings->BinCount());
}

void TKFRM_RegressionChiTestSettings::FillHelpValues()
{
    // A sample count within the limits of 3 and 100 given to the edit.
    EDBinCount->SetIntValue(10);
}
