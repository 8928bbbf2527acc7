/*
 * Combines a check box with up to four font sub-frames stacked below it. The constructor creates
 * all the sub-frames at one position, and ArrangeSubFrames then shows, stacks and measures those
 * that are wanted. Binding an object repeats the arrangement, because the option itself says which
 * alignment frames apply.
 */
#include "graphics/charts/frames/FRM_TextDrawOption.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/model/TK_KDChartTemplate.h"
#include "graphics/primitives/TK_Font.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>

namespace FRM_TextDrawOption_impl {
namespace {

constexpr int kFontTop = 50;

// The sub-frames edit the option's font, not the option, so this function is passed along to map
// one to the other. An object of another class gives null.
TK_Kolvex* FontOf(TK_Kolvex* object)
{
    auto* option = dynamic_cast<TKClass_TextDrawOption*>(object);
    return option ? option->Font() : nullptr;
}

} // namespace
} // namespace FRM_TextDrawOption_impl

TKFRM_TextDrawOption::TKFRM_TextDrawOption(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_TextDrawOption_impl;
    CBDoDraw = MakeFrameCheckBox(FramePanel(), "CBDoDraw", MessageText(1276), 8, 8, 312);
    LBFont = MakeFrameLabel(FramePanel(), "LBFont", GetResMessageColon(1022), 8, 32);
    BindBoolean(CBDoDraw, TKClass_TextDrawOption::PropDoDraw, 202);
    SubFrameFont = AddSubFrameByName(QStringLiteral("TKFRM_FontBasic"), QStringLiteral("SubFrameFont"), 0, kFontTop,
                                     &FontOf);
    SubFrameAlign = AddSubFrameByName(QStringLiteral("TKFRM_FontVertAlign"), QStringLiteral("SubFrameAlign"), 0,
                                      kFontTop, &FontOf);
    SubFrameAngle = AddSubFrameByName(QStringLiteral("TKFRM_FontAngleHorAlign"), QStringLiteral("SubFrameAngle"), 0,
                                      kFontTop, &FontOf);
    SubFrameOpaque = AddSubFrameByName(QStringLiteral("TKFRM_FontOpaque"), QStringLiteral("SubFrameOpaque"), 0,
                                       kFontTop, &FontOf);
    // Nothing is bound yet, so only the basic font frame is shown at first.
    ArrangeSubFrames(false, false);
}

void TKFRM_TextDrawOption::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const auto* option = PropertyObjectAs<TKClass_TextDrawOption>();
    // Comes after the base call because it reads the newly bound object. Without an option both
    // flags are false and only the font frame stays.
    ArrangeSubFrames(option && option->ShowVertAlignFrame(), option && option->ShowHorAlignOpaqueFrame());
}

void TKFRM_TextDrawOption::ArrangeSubFrames(bool VertAlign, bool HorAlignOpaque)
{
    using namespace FRM_TextDrawOption_impl;
    int top = kFontTop;
    int width = 330;
    const std::pair<TK3PropertyFrame*, bool> frames[] = {
        {SubFrameFont, true}, {SubFrameAlign, VertAlign}, {SubFrameAngle, HorAlignOpaque}, {SubFrameOpaque, HorAlignOpaque}};
    for (const auto& [frame, shown] : frames) {
        // A sub-frame that could not be created is skipped and leaves no gap.
        if (!frame)
            continue;
        ShowSubFrame(frame, shown);
        if (!shown)
            continue;
        frame->move(0, top);
        // Read after the move, since the next frame starts where this one ends. If the font frame
        // ends at 150, the next shown frame goes to y 150; if none follows, the design height is
        // 154. Hidden frames never get here and take no space.
        top = frame->BottomEnd();
        width = std::max(width, frame->width());
    }
    SetDesignSize(width, top + 4);
}

void TKFRM_TextDrawOption::FillEdits()
{
    if (const auto* option = PropertyObjectAs<TKClass_TextDrawOption>())
        CBDoDraw->setChecked(option->DoDraw());
}

void TKFRM_TextDrawOption::FillHelpValues()
{
    CBDoDraw->setChecked(true);
}
