/*
 * Lets the user edit one fixed line of a chart and embeds a second frame for the look of that
 * line. Control handlers write to the fixed line through Edit, while FillEdits goes the other way.
 * The embedded frame gets its own object through a function that picks the line out of the fixed
 * line. The legend box depends on the draw box, and this rule is applied both on filling and on
 * each successful switch.
 */
#include "graphics/charts/frames/FRM_KDTimeLineFixedLine.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>

namespace FRM_KDTimeLineFixedLine_impl {
namespace {

constexpr quint16 kMsgValue = 3426;
constexpr quint16 kMsgAxis = 3405;
constexpr quint16 kMsgLeft = 3406;
constexpr quint16 kMsgRight = 3407;
constexpr quint16 kMsgDrawLine = 5752;
constexpr quint16 kMsgShowInLegend = 1811;
// Posted when the line is switched on or off; the value, axis and legend entry use the code below.
constexpr quint16 kCodeRedraw = 201;
constexpr quint16 kCodeRecalculate = 203;

} // namespace
} // namespace FRM_KDTimeLineFixedLine_impl

TKFRM_KDTimeLineFixedLine::TKFRM_KDTimeLineFixedLine(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDTimeLineFixedLine_impl;
    using TFixedLine = TKClass_KDTimeLineFixedLine;
    QWidget* panel = FramePanel();
    LBValue = MakeFrameLabel(panel, "LBValue", GetResMessageColon(kMsgValue), 8, 11);
    EDValue = MakeFrameFloatSpinEdit(panel, "EDValue", 170, 8, 140, 4);
    EDValue->SetIncrement(10);
    LBAxis = MakeFrameLabel(panel, "LBAxis", GetResMessageColon(kMsgAxis), 8, 38);
    RBLeft = MakeFrameRadioButton(panel, "RBLeft", MessageText(kMsgLeft), 16, 56, 140);
    RBRight = MakeFrameRadioButton(panel, "RBRight", MessageText(kMsgRight), 160, 56, 140);
    // The axis handler relies on this group: choosing one button has to switch the other off.
    MakeFrameButtonGroup(this, {RBLeft, RBRight});
    CBShowLine = MakeFrameCheckBox(panel, "CBShowLine", MessageText(kMsgDrawLine), 8, 82, 140);
    CBShowInLegend = MakeFrameCheckBox(panel, "CBShowInLegend", MessageText(kMsgShowInLegend), 160, 82, 150);
    SetPropertyTag(EDValue, TFixedLine::PropFixedValue);
    SetPropertyTag(RBLeft, TFixedLine::PropAxisType);
    SetPropertyTag(RBRight, TFixedLine::PropAxisType);
    SetPropertyTag(CBShowLine, TFixedLine::PropShowLine);
    BindBoolean(CBShowInLegend, TFixedLine::PropShowInLegend, kCodeRecalculate);
    // The function turns this frame's object into the one the embedded frame edits. An object of
    // another type, or none, gives null because of the dynamic_cast.
    SubFrameLine = AddSubFrame(FrameClassOf<TKFRM_BasicLineHorz>(), QStringLiteral("SubFrameLine"), 0, 106,
                               [](TK_Kolvex* object) -> TK_Kolvex* {
                                   auto* line = dynamic_cast<TFixedLine*>(object);
                                   return line ? line->Line() : nullptr;
                               });
    // The size is known only once the embedded frame exists. The width is at least 320 and grows
    // with it: a 340 wide frame gives 340, a 300 wide one still 320.
    SetDesignSize(std::max(320, SubFrameLine->width()), SubFrameLine->BottomEnd() + 4);

    connect(EDValue, &QLineEdit::textChanged, this, [this] {
        // Unfinished input without a number is skipped and the old value stays.
        if (const auto value = TypedValue(EDValue))
            Edit<TFixedLine>(kCodeRecalculate, [&](TFixedLine& line) { line.SetFixedValue(*value); });
    });
    // One connection covers both buttons. Choosing the left axis switches RBRight off, which
    // arrives here as false and writes tlca_aLeft.
    connect(RBRight, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TFixedLine>(kCodeRecalculate, [on](TFixedLine& line) { line.SetAxisType(on ? tlca_aRight : tlca_aLeft); });
    });
    connect(CBShowLine, &QAbstractButton::toggled, this, [this](bool on) {
        // The legend box follows only after the edit went through, so it does not run ahead of the
        // stored state.
        if (Edit<TFixedLine>(kCodeRedraw, [on](TFixedLine& line) { line.SetShowLine(on); }))
            CBShowInLegend->setEnabled(on);
    });
}

void TKFRM_KDTimeLineFixedLine::FillEdits()
{
    // Without a fixed line the controls keep their values; the enabling below is still brought in
    // line with them.
    if (const auto* line = PropertyObjectAs<TKClass_KDTimeLineFixedLine>()) {
        EDValue->SetValue(line->FixedValue());
        (line->AxisType() == tlca_aRight ? RBRight : RBLeft)->setChecked(true);
        CBShowLine->setChecked(line->ShowLine());
        CBShowInLegend->setChecked(line->ShowInLegend());
    }
    // Set from the draw box after it has been filled, since the toggled handler adjusts the legend
    // box only when its edit succeeds.
    CBShowInLegend->setEnabled(CBShowLine->isChecked());
}

void TKFRM_KDTimeLineFixedLine::FillHelpValues()
{
    EDValue->SetValue(32.1);
    RBLeft->setChecked(true);
    CBShowLine->setChecked(true);
    CBShowInLegend->setChecked(true);
    // Matches the checked draw box above, which is the condition for the legend entry.
    CBShowInLegend->setEnabled(true);
}
