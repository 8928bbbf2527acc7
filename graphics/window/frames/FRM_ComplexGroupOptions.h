#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexSpeedButton;

// Sub-frame: lock (264) and unlock (265) the elements of a complex group.
class TKFRM_ComplexGroupOptions : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ComplexGroupOptions, TK3PropertyFrame)
public:
    explicit TKFRM_ComplexGroupOptions(QWidget* owner);

    TKolvexSpeedButton* BTSperre = nullptr;
    TKolvexLabel* LBSperre = nullptr;
    TKolvexSpeedButton* BTEntSperre = nullptr;
    TKolvexLabel* LBEntSperre = nullptr;
};
