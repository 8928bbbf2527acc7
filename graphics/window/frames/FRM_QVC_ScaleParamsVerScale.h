#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexSpinEdit;

// The vertical scale of the object frames, 1:n (1 to 1000000, step 10), with the unit factor of the frame that prepared it: posts 206.
class TKFRM_QVC_ScaleParamsVerScale : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_ScaleParamsVerScale, TK3PropertyFrame)
public:
    explicit TKFRM_QVC_ScaleParamsVerScale(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBCaption = nullptr;
    TKolvexSpinEdit* REScale = nullptr;
    TKolvexLabel* LBUFac = nullptr;
};
