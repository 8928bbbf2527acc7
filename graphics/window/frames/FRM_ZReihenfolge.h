#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexSpeedButton;

// Sub-frame: the drawing order of an element or a multiple selection; "Bring to front" posts
// 256, "Send to back" 257.
class TKFRM_ZReihenfolge : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ZReihenfolge, TK3PropertyFrame)
public:
    explicit TKFRM_ZReihenfolge(QWidget* owner);

    TKolvexLabel* LBCaption = nullptr;
    TKolvexSpeedButton* BtVor = nullptr;
    TKolvexLabel* LBVor = nullptr;
    TKolvexSpeedButton* BtNach = nullptr;
    TKolvexLabel* LBNach = nullptr;
};
