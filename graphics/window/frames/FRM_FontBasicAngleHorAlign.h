#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKFRM_FontAngleHorAlign;

// A font's face, size, colour and style ("SubFrameBasic") above its horizontal alignment and angle ("SubFrameAngle"), both bound to the font; the sub-frames report their codes.
class TKFRM_FontBasicAngleHorAlign : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_FontBasicAngleHorAlign, TKElementPropertyFrame)
public:
    explicit TKFRM_FontBasicAngleHorAlign(QWidget* owner);

    TK3PropertyFrame* SubFrameBasic = nullptr;
    TKFRM_FontAngleHorAlign* SubFrameAngle = nullptr;
};
