#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;

// The consistency marks (TKClass_LogPlasticity): drawn (201), and their line in the horizontal
// line frame "SubFrameType" once the graphics window's frames are registered.
class TKFRM_LogPlasticity : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogPlasticity, TKLogPropertyFrame)
public:
    explicit TKFRM_LogPlasticity(QWidget* owner);

    TKolvexCheckBox* CBDrawPlasticity = nullptr;
    TKolvexLabel* LBLineType = nullptr;
    TK3PropertyFrame* SubFrameType = nullptr;   // none while the frame class is not registered

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
