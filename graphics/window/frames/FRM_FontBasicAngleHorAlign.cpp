/*
 * Stacks a basic font frame over an angle and alignment frame, and keeps a pointer to each.
 */
#include "graphics/window/frames/FRM_FontBasicAngleHorAlign.h"

#include "graphics/window/frames/FRM_FontBasic.h"
#include "graphics/window/frames/FRM_FontAngleHorAlign.h"

TKFRM_FontBasicAngleHorAlign::TKFRM_FontBasicAngleHorAlign(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    const std::vector<TK3PropertyFrame*> frames = StackSubFrames(
        {{FrameClassOf<TKFRM_FontBasic>(), nullptr, "SubFrameBasic"}, {FrameClassOf<TKFRM_FontAngleHorAlign>(), nullptr, "SubFrameAngle"}});
    SubFrameBasic = frames[0];
    // The cast holds only while this index matches the entry's place in the list.
    SubFrameAngle = static_cast<TKFRM_FontAngleHorAlign*>(frames[1]);
}
