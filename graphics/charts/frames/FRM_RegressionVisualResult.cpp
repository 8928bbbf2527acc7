/*
 * Builds a property form in code whose controls write straight into the bound object. The
 * constructor places the controls at fixed coordinates, tags them with the property they edit and
 * connects them to setters that run inside Edit together with a change code. FillEdits goes the
 * other way and copies the object's values into the controls, while FillHelpValues puts in fixed
 * sample values and reads no object.
 */
#include "graphics/charts/frames/FRM_RegressionVisualResult.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace FRM_RegressionVisualResult_impl {
namespace {

// The name and the legend entry go with 202; the confidence level, the limits, the curve and the
// symbols go with 203.
constexpr quint16 kChangeRecalcElement = 202;
constexpr quint16 kChangeRecalc = 203;

} // namespace
} // namespace FRM_RegressionVisualResult_impl

TKFRM_RegressionVisualResult::TKFRM_RegressionVisualResult(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_RegressionVisualResult_impl;
    using R = TKClass_RegressionVisualResult;
    MakeFrameLabel(FramePanel(), "LBName", GetResMessageColon(2051), 8, 11);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 150, 8, 160);
    MakeFrameLabel(FramePanel(), "LBConfidence", GetResMessageColon(8579), 8, 40);
    EDConfidence = MakeChartFrameSpin(FramePanel(), "EDConfidence", 150, 37, 70, 0.05, 0.995, 0.05, 2);
    GBBand = new TKolvexGroupBox(FramePanel());
    GBBand->setObjectName(QStringLiteral("GBBand"));
    GBBand->setGeometry(8, 64, 302, 86);
    RBHighBand = MakeFrameRadioButton(GBBand, "RBHighBand", MessageText(8562), 8, 10, 286);
    RBLowBand = MakeFrameRadioButton(GBBand, "RBLowBand", MessageText(8561), 8, 35, 286);
    RBBothBand = MakeFrameRadioButton(GBBand, "RBBothBand", MessageText(8580), 8, 60, 286);
    MakeFrameButtonGroup(this, {RBHighBand, RBLowBand, RBBothBand});
    CBShowLine = MakeFrameCheckBox(FramePanel(), "CBShowLine", MessageText(8565), 8, 158, 300);
    CBShowSymbol = MakeFrameCheckBox(FramePanel(), "CBShowSymbol", MessageText(3199), 8, 181, 300);
    CBShowInLegend = MakeFrameCheckBox(FramePanel(), "CBShowInLegend", MessageText(1811), 8, 204, 300);

    BindString(EDName, R::PropDisplayName, kChangeRecalcElement, kbn_VisibleName);
    SetPropertyTag(EDConfidence, R::PropConfidenceLevel);
    OnSpinValue(this, EDConfidence, [this](double value) {
        Edit<R>(kChangeRecalc, [&](R& result) { result.SetConfidenceLevel(value); });
    });
    // The three buttons stand for values of one property, so they share its tag and differ only in
    // the level they write.
    const auto band = [this](TKolvexRadioButton* button, TLevelType level) {
        SetPropertyTag(button, R::PropLevelType);
        // Changing the choice toggles two buttons, the old one off and the new one on. Only the
        // one going on may write: going from RBLowBand to RBHighBand stores tlt_HighBand once, and
        // the button going off does not store tlt_LowBand again.
        connect(button, &QAbstractButton::toggled, this, [this, level](bool on) {
            if (on)
                Edit<R>(kChangeRecalc, [&](R& result) { result.SetLevelType(level); });
        });
    };
    band(RBHighBand, tlt_HighBand);
    band(RBLowBand, tlt_LowBand);
    band(RBBothBand, tlt_BothBand);
    // Each box also decides which sub-objects the node shows.
    const auto shown = [this](TKolvexCheckBox* box, quint8 prop, quint16 code, void (R::*set)(bool)) {
        SetPropertyTag(box, prop);
        // The setter comes in as a member pointer, so one handler serves all three boxes.
        // Unchecking CBShowLine, for example, calls SetShowLine(false) with code 203. The child
        // nodes are refreshed after the setter, because they depend on the new state.
        connect(box, &QAbstractButton::toggled, this, [this, code, set](bool on) {
            Edit<R>(code, [&](R& result) {
                (result.*set)(on);
                result.TreeViewUI_RefreshChildNodes(true);
            });
        });
    };
    shown(CBShowLine, R::PropShowLine, kChangeRecalc, &R::SetShowLine);
    shown(CBShowSymbol, R::PropShowSymbol, kChangeRecalc, &R::SetShowSymbol);
    shown(CBShowInLegend, R::PropShowInLegend, kChangeRecalcElement, &R::SetShowInLegend);
    SetDesignSize(320, 231);
}

void TKFRM_RegressionVisualResult::FillEdits()
{
    const auto* result = PropertyObjectAs<TKClass_RegressionVisualResult>();
    // Without a bound object of this class the controls keep what they show.
    if (!result)
        return;
    EDName->SetText(result->DisplayName());
    EDConfidence->SetValue(result->ConfidenceLevel());
    // There is no default branch: a level other than these three leaves the radio buttons as they
    // were.
    switch (result->LevelType()) {
    case tlt_HighBand:
        RBHighBand->setChecked(true);
        break;
    case tlt_LowBand:
        RBLowBand->setChecked(true);
        break;
    case tlt_BothBand:
        RBBothBand->setChecked(true);
        break;
    }
    CBShowLine->setChecked(result->ShowLine());
    CBShowSymbol->setChecked(result->ShowSymbol());
    CBShowInLegend->setChecked(result->ShowInLegend());
}

void TKFRM_RegressionVisualResult::FillHelpValues()
{
    EDName->SetText(MessageText(8581));
    EDConfidence->SetValue(0.95);
    RBBothBand->setChecked(true);
    CBShowLine->setChecked(true);
    CBShowSymbol->setChecked(false);
    CBShowInLegend->setChecked(true);
}
