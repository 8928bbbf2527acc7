/*
 * Stacks a basic font frame over a special alignment frame, and keeps a pointer to each.
 */
#include "graphics/window/frames/FRM_FontBasicSpecialAlign.h"

#include "graphics/window/frames/FRM_FontBasic.h"
#include "graphics/window/frames/FRM_FontSpecialAlign.h"

TKFRM_FontBasicSpecialAlign::TKFRM_FontBasicSpecialAlign(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    const std::vector<TK3PropertyFrame*> frames = StackSubFrames(
        {{FrameClassOf<TKFRM_FontBasic>(), nullptr, "SubFrameBasic"}, {FrameClassOf<TKFRM_FontSpecialAlign>(), nullptr, "SubFrameAlign"}});
    SubFrameBasic = frames[0];
    // Reordering the list above would make this cast name the wrong class.
    SubFrameAlign = static_cast<TKFRM_FontSpecialAlign*>(frames[1]);
}
