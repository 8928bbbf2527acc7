#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"
#include "graphics/window/frames/FRM_FontAlignButtons.h"

class TKolvexGroupBox;

// The special alignment of a font (TKClass_Font), the alignment word read as two bytes: left,
// centre, right write the low byte 0, 1, 2; top, centre, bottom the high byte 0, 1, 2, each
// keeping the other byte. Each button reports 201.
class TKFRM_FontSpecialAlign : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_FontSpecialAlign, TKElementPropertyFrame)
public:
    explicit TKFRM_FontSpecialAlign(QWidget* owner);

    TKolvexGroupBox* GBAlign = nullptr;
    TKFontAlignButtons Horizontal;   // RBLeft, RBHCenter, RBRight
    TKFontAlignButtons Vertical;     // RBTop, RBVCenter, RBBottom

protected:
    // Only the vertical buttons (TKFRM_FontVertAlign).
    TKFRM_FontSpecialAlign(QWidget* owner, bool WithHorizontal);
    void FillEdits() override;
    void FillHelpValues() override;
};
