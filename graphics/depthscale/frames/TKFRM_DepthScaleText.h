#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The labels of a depth scale (TKClass_DepthScaleText): their side, their decimals and their
// font in the font sub-frame.
class TKFRM_DepthScaleText : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DepthScaleText, TKElementPropertyFrame)
public:
    explicit TKFRM_DepthScaleText(QWidget* owner);

    TKolvexRadioButton* RBRight = nullptr;
    TKolvexRadioButton* RBLeft = nullptr;
    TKolvexSpinEdit* EdKomma = nullptr;
    TKolvexLabel* LBFont = nullptr;
    TK3PropertyFrame* SubFrameFont = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
