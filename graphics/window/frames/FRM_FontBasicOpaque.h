#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKFRM_FontOpaque;

// A font's face, size, colour and style ("SubFrameBasic") above its background ("SubFrameOpaque"), both bound to the font; the sub-frames report their codes.
class TKFRM_FontBasicOpaque : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_FontBasicOpaque, TKElementPropertyFrame)
public:
    explicit TKFRM_FontBasicOpaque(QWidget* owner);

    TK3PropertyFrame* SubFrameBasic = nullptr;
    TKFRM_FontOpaque* SubFrameOpaque = nullptr;
};
