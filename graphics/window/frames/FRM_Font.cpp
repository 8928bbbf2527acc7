/*
 * Stacks two sub-frames and keeps the returned pointers by position, so the order of the request
 * list must match the indexes and the cast below.
 */
#include "graphics/window/frames/FRM_Font.h"

#include "graphics/window/frames/FRM_FontBasic.h"
#include "graphics/window/frames/FRM_FontExtended.h"

TKFRM_Font::TKFRM_Font(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    const std::vector<TK3PropertyFrame*> frames = StackSubFrames(
        {{FrameClassOf<TKFRM_FontBasic>(), nullptr, "SubFrameBasic"}, {FrameClassOf<TKFRM_FontExtended>(), nullptr, "SubFrameExtended"}});
    SubFrameBasic = frames[0];
    SubFrameExtended = static_cast<TKFRM_FontExtended*>(frames[1]);
}
