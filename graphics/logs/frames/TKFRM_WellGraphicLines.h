#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexBevel;
class TKolvexLabel;

// The outline lines of a well (TKClass_WellGraphicLines): the borehole line in a horizontal line
// frame ("SubFrameBLine") and the casing line's width in a width frame ("SubFrameRLine"), once
// the graphics window's frames are registered; the sub-frames write and report themselves.
class TKFRM_WellGraphicLines : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_WellGraphicLines, TKLogPropertyFrame)
public:
    explicit TKFRM_WellGraphicLines(QWidget* owner);

    TKolvexLabel* LBBLine = nullptr;
    TK3PropertyFrame* SubFrameBLine = nullptr;   // none while the frame class is not registered
    TKolvexBevel* Separator = nullptr;
    TKolvexLabel* LBRLine = nullptr;
    TK3PropertyFrame* SubFrameRLine = nullptr;
};
