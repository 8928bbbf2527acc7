#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;

// Shown in place of the property frames of a layout that may not be edited: message 3250 "This
// layout is write protected. Editting is not possible."
class TKFRM_HintGraphicReadOnly : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_HintGraphicReadOnly, TK3PropertyFrame)
public:
    explicit TKFRM_HintGraphicReadOnly(QWidget* owner);

    TKolvexLabel* LBHint = nullptr;
};
