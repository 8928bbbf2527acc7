/*
 * Edits how a value axis is divided: by a step width or by a number of main divisions, plus a
 * count of help ticks. Two radio buttons stand for one boolean of the scale, and the choice also
 * decides which of the two edits is enabled. Each control writes its own property through Edit as
 * it changes. Filling sets the buttons before UpdateEnabling, which reads its state from them and
 * not from the scale.
 */
#include "graphics/charts/frames/FRM_QVC_AxisScale.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/timelines/TK_QVC_TimeLine.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <cmath>

namespace FRM_QVC_AxisScale_impl {
namespace {

constexpr quint16 kMsgMain = 1220;
constexpr quint16 kMsgOr = 3190;
constexpr quint16 kMsgNumber = 3191;
constexpr quint16 kMsgHelp = 1227;
constexpr quint16 kCodeRecalculate = 203;

} // namespace
} // namespace FRM_QVC_AxisScale_impl

TKFRM_QVC_AxisScale::TKFRM_QVC_AxisScale(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_QVC_AxisScale_impl;
    using TScale = TKClass_QVC_AxisScale;
    QWidget* panel = FramePanel();
    RBMain = MakeFrameRadioButton(panel, "RBMain", GetResMessageColon(kMsgMain), 8, 9, 200);
    REEdit = MakeFrameFloatSpinEdit(panel, "REEdit", 210, 8, 100, 6);
    REEdit->SetMinValue(0);
    REEdit->SetMaxValue(1000000);
    LBOr = MakeFrameLabel(panel, "LBOr", MessageText(kMsgOr), 26, 33);
    RBAnzahl = MakeFrameRadioButton(panel, "RBAnzahl", GetResMessageColon(kMsgNumber), 8, 53, 200);
    EdAnzahlMain = MakeChartFrameSpin(panel, "EdAnzahlMain", 210, 52, 100, 1, 50);
    LBHelp = MakeFrameLabel(panel, "LBHelp", MessageText(kMsgHelp), 8, 83);
    EdHelp = MakeChartFrameSpin(panel, "EdHelp", 210, 80, 100, 0, 50);
    MakeFrameButtonGroup(this, {RBMain, RBAnzahl});
    // Both buttons carry the same tag because they are the two values of one property: RBAnzahl
    // stands for true, RBMain for false.
    SetPropertyTag(RBMain, TScale::PropUseMainTick);
    SetPropertyTag(RBAnzahl, TScale::PropUseMainTick);
    SetPropertyTag(REEdit, TScale::PropStep);
    SetPropertyTag(EdAnzahlMain, TScale::PropMainTick);
    SetPropertyTag(EdHelp, TScale::PropHelpTick);
    SetDesignSize(320, 108);

    // One connection serves both buttons: they form a group, so choosing RBMain unchecks RBAnzahl
    // and arrives here with on = false. The enabling follows only when Edit reports that the scale
    // was changed; the fill methods call it themselves.
    connect(RBAnzahl, &QAbstractButton::toggled, this, [this](bool on) {
        if (Edit<TScale>(kCodeRecalculate, [on](TScale& scale) { scale.SetUseMainTick(on); }))
            UpdateEnabling();
    });
    connect(REEdit, &QLineEdit::textChanged, this, [this] {
        if (const auto value = TypedValue(REEdit))
            Edit<TScale>(kCodeRecalculate, [&](TScale& scale) { scale.SetStep(*value); });
    });
    connect(EdAnzahlMain, &QLineEdit::textChanged, this, [this] {
        // The value is a double and is rounded, not cut off, before it is narrowed: 4.6 gives 5.
        // The edit's range of 1 to 50 fits into quint8, as does 0 to 50 for the help ticks; a
        // wider range would need a wider type.
        if (const auto value = TypedValue(EdAnzahlMain))
            Edit<TScale>(kCodeRecalculate, [&](TScale& scale) { scale.SetMainTick(quint8(std::lround(*value))); });
    });
    connect(EdHelp, &QLineEdit::textChanged, this, [this] {
        if (const auto value = TypedValue(EdHelp))
            Edit<TScale>(kCodeRecalculate, [&](TScale& scale) { scale.SetHelpTick(quint8(std::lround(*value))); });
    });
}

void TKFRM_QVC_AxisScale::FillEdits()
{
    if (const auto* scale = PropertyObjectAs<TKClass_QVC_AxisScale>()) {
        (scale->UseMainTick() ? RBAnzahl : RBMain)->setChecked(true);
        REEdit->SetValue(scale->Step());
        EdAnzahlMain->SetValue(scale->MainTick());
        EdHelp->SetValue(scale->HelpTick());
    }
    // Also runs without a scale, so the edits then follow whatever the buttons show.
    UpdateEnabling();
}

// Sample values for the help display, with no scale read or written. The number of divisions is
// chosen, so the step of 10 is shown but disabled.
void TKFRM_QVC_AxisScale::FillHelpValues()
{
    REEdit->SetValue(10);
    RBAnzahl->setChecked(true);
    EdAnzahlMain->SetValue(5);
    EdHelp->SetValue(1);
    UpdateEnabling();
}

void TKFRM_QVC_AxisScale::UpdateEnabling()
{
    REEdit->setEnabled(RBMain->isChecked());
    EdAnzahlMain->setEnabled(RBAnzahl->isChecked());
}
