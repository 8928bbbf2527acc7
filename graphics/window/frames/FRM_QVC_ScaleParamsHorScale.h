/*
 * Declares a property frame around one spin field, which SetupEdits fills from the bound setting
 * and SetHelpCtrlClassMode fills with a sample value.
 */
#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexSpinEdit;

// The horizontal scale of the wells, 1:n (1 to 1000000): posts 206.
class TKFRM_QVC_ScaleParamsHorScale : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_ScaleParamsHorScale, TK3PropertyFrame)
public:
    explicit TKFRM_QVC_ScaleParamsHorScale(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBCaption = nullptr;
    TKolvexSpinEdit* REScale = nullptr;
};
