#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexBevel;
class TKolvexCheckBox;
class TKolvexLabel;

// The centre and termination lines (TKClass_LogLines): drawn (201), and each line in a horizontal
// line frame ("SubFrameCenter", "SubFrameBottom") once the graphics window's frames are
// registered.
class TKFRM_LogLines : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LogLines, TKLogPropertyFrame)
public:
    explicit TKFRM_LogLines(QWidget* owner);

    TKolvexCheckBox* CBDrawLines = nullptr;
    TKolvexLabel* LBCenter = nullptr;
    TK3PropertyFrame* SubFrameCenter = nullptr;   // none while the frame class is not registered
    TKolvexBevel* Separator = nullptr;
    TKolvexLabel* LBBottom = nullptr;
    TK3PropertyFrame* SubFrameBottom = nullptr;

protected:
    void FillEdits() override;
};
