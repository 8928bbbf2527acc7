#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKFRM_FontSpecialAlign;

// A font's face, size, colour and style ("SubFrameBasic") above its special alignment ("SubFrameAlign"), both bound to the font; the sub-frames report their codes.
class TKFRM_FontBasicSpecialAlign : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_FontBasicSpecialAlign, TKElementPropertyFrame)
public:
    explicit TKFRM_FontBasicSpecialAlign(QWidget* owner);

    TK3PropertyFrame* SubFrameBasic = nullptr;
    TKFRM_FontSpecialAlign* SubFrameAlign = nullptr;
};
