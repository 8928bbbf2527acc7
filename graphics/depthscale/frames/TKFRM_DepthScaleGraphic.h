#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_DepthScaleGraphic;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The view of a depth scale (TKClass_DepthScaleGraphic): a simple line or a column of
// rectangles of a width in millimetres, and the scale line in the line sub-frame.
class TKFRM_DepthScaleGraphic : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DepthScaleGraphic, TKElementPropertyFrame)
public:
    explicit TKFRM_DepthScaleGraphic(QWidget* owner);

    TKolvexRadioButton* RBSimple = nullptr;
    TKolvexRadioButton* RBRectangle = nullptr;
    TKolvexLabel* LBSimple = nullptr;       // the look of each kind
    TKolvexLabel* LBRectangle = nullptr;
    TKolvexSpinEdit* EDRectWidth = nullptr;
    TKolvexLabel* LBAxis = nullptr;
    TK3PropertyFrame* SubFrameAxis = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
