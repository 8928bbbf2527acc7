#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKFRM_FontAngle;

// A font's face, size, style and colours (the sub-frame "SubFrameBasic", TKFRM_FontBasic of the
// graphics window's frames, found by its name; left out while no library has it) above its
// angle ("SubFrameAngle"). The frame ends at the bottom of the angle frame.
class TKFRM_FontBasicAngle : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_FontBasicAngle, TK3PropertyFrame)
public:
    explicit TKFRM_FontBasicAngle(QWidget* owner);

    // Binds itself and both sub-frames to the font.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    TK3PropertyFrame* SubFrameBasic = nullptr;   // none without TKFRM_FontBasic
    TKFRM_FontAngle* SubFrameAngle = nullptr;
};
