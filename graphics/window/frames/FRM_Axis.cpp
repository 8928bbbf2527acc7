/*
 * Stacks three labelled sub-frames on one panel: the line, the main tick and the help tick of an
 * axis. Each sub-frame comes with a selector that takes its object out of the axis, so the edits
 * are made in the sub-frames and this code only lays them out. A running top and the largest width
 * so far carry over from one group to the next and give the final size.
 */
#include "graphics/window/frames/FRM_Axis.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "graphics/window/frames/FRM_BasicTickLineHorz.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <algorithm>

namespace FRM_Axis_impl {
namespace {

constexpr quint16 kMsgAxis = 3058;
constexpr quint16 kMsgMainTicks = 3056;
constexpr quint16 kMsgMinorTicks = 3057;

// Null for a null object or one of another type; the selectors below then return a null
// sub-object.
TKClass_Axis* AxisOf(TK_Kolvex* object)
{
    return dynamic_cast<TKClass_Axis*>(object);
}

} // namespace
} // namespace FRM_Axis_impl

TKFRM_Axis::TKFRM_Axis(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_Axis_impl;
    qint32 top = 8;
    qint32 width = 320;
    const auto group = [&](const char* labelName, quint16 caption, TK3PropertyFrameClass frameClass,
                           const char* frameName, TSubObject select, TKolvexLabel*& label) {
        // Only the first group starts at top 8, so a bevel comes between two groups and none above
        // the first.
        if (top > 8) {
            auto* bevel = new TKolvexBevel(FramePanel());
            bevel->setGeometry(8, top + 4, width - 16, 2);
            top += 4 + 2 + 12;
        }
        label = MakeFrameLabel(FramePanel(), labelName, MessageText(caption) + u':', 8, top);
        top = label->y() + label->height() + 8;
        TK3PropertyFrame* frame = AddSubFrame(frameClass, QString::fromLatin1(frameName), 0, top, std::move(select));
        top = frame->BottomEnd();
        // Starts at 320 and can only grow, so the axis frame ends as wide as its widest sub-frame.
        width = std::max(width, frame->width());
        return frame;
    };
    SubFrameAxis = group("LBAxis", kMsgAxis, FrameClassOf<TKFRM_BasicLineHorz>(), "SubFrameAxis",
                         [](TK_Kolvex* o) -> TK_Kolvex* { return AxisOf(o) ? AxisOf(o)->GetAxisLine() : nullptr; },
                         LBAxis);
    SubFrameMain = group("LBMain", kMsgMainTicks, FrameClassOf<TKFRM_BasicTickLineHorz>(), "SubFrameMain",
                         [](TK_Kolvex* o) -> TK_Kolvex* { return AxisOf(o) ? AxisOf(o)->GetMainTick() : nullptr; },
                         LBMain);
    SubFrameHelp = group("LBHelp", kMsgMinorTicks, FrameClassOf<TKFRM_BasicTickLineHorz>(), "SubFrameHelp",
                         [](TK_Kolvex* o) -> TK_Kolvex* { return AxisOf(o) ? AxisOf(o)->GetHelpTick() : nullptr; },
                         LBHelp);
    SetDesignSize(width, top + 4);
}
