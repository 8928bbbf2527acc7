/*
 * Stacks a basic font frame over a background frame, and keeps a pointer to each.
 */
#include "graphics/window/frames/FRM_FontBasicOpaque.h"

#include "graphics/window/frames/FRM_FontBasic.h"
#include "graphics/window/frames/FRM_FontOpaque.h"

TKFRM_FontBasicOpaque::TKFRM_FontBasicOpaque(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    const std::vector<TK3PropertyFrame*> frames = StackSubFrames(
        {{FrameClassOf<TKFRM_FontBasic>(), nullptr, "SubFrameBasic"}, {FrameClassOf<TKFRM_FontOpaque>(), nullptr, "SubFrameOpaque"}});
    SubFrameBasic = frames[0];
    // Index 1 is the list's second entry, which makes this cast valid.
    SubFrameOpaque = static_cast<TKFRM_FontOpaque*>(frames[1]);
}
