#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;

// The frame of a pre-selection: only the hint on what a pre-selection does (3326).
class TKFRM_PreSelection : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_PreSelection, TK3PropertyFrame)
public:
    explicit TKFRM_PreSelection(QWidget* owner);

    TKolvexLabel* LBHint = nullptr;
};
