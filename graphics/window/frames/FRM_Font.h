#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKFRM_FontExtended;

// A font's face, size, colour and style ("SubFrameBasic") above its alignment, angle and background ("SubFrameExtended"), both bound to the font; the sub-frames report their codes.
class TKFRM_Font : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Font, TKElementPropertyFrame)
public:
    explicit TKFRM_Font(QWidget* owner);

    TK3PropertyFrame* SubFrameBasic = nullptr;
    TKFRM_FontExtended* SubFrameExtended = nullptr;
};
