#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBevel;
class TKolvexLabel;

// An axis (TKClass_Axis): its line ("SubFrameAxis"), main ticks ("SubFrameMain") and minor ticks
// ("SubFrameHelp"), each under its label, separated by bevels. The sub-frames report their own
// codes; the axis frame reports none.
class TKFRM_Axis : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Axis, TKElementPropertyFrame)
public:
    explicit TKFRM_Axis(QWidget* owner);

    TKolvexLabel* LBAxis = nullptr;
    TKolvexLabel* LBMain = nullptr;
    TKolvexLabel* LBHelp = nullptr;
    TK3PropertyFrame* SubFrameAxis = nullptr;
    TK3PropertyFrame* SubFrameMain = nullptr;
    TK3PropertyFrame* SubFrameHelp = nullptr;
};
