#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexSpinEdit;

// The start elevation of the multi-object frames (metres, 2 decimals): entering the field asks
// for the value in the real-number dialog; OK stores it and posts 203.
class TKFRM_QVC_MFrameStartElevation : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVC_MFrameStartElevation, TK3PropertyFrame)
public:
    explicit TKFRM_QVC_MFrameStartElevation(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void EditStartElevation();

    TKolvexLabel* LBStart = nullptr;
    TKolvexSpinEdit* EDStart = nullptr;
    TKolvexLabel* LBUnit = nullptr;
};
