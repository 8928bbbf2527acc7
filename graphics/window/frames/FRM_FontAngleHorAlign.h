#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"
#include "graphics/window/frames/FRM_FontAlignButtons.h"

class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The horizontal alignment (text-alignment reading) and angle of a font (TKClass_Font): a
// button keeps the vertical part of the word. Both report 202.
class TKFRM_FontAngleHorAlign : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_FontAngleHorAlign, TKElementPropertyFrame)
public:
    explicit TKFRM_FontAngleHorAlign(QWidget* owner);

    TKolvexGroupBox* GBAlign = nullptr;
    TKFontAlignButtons Horizontal;   // RBLeft, RBCenter, RBRight
    TKolvexLabel* LBAngle = nullptr;
    TKolvexSpinEdit* EdAngle = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void AlignClick();
};
