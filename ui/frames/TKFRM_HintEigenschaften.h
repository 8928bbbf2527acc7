#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;

// The information pane of container and group objects without properties of their own: a hint
// to choose a property or a group of properties below.
class TKFRM_HintEigenschaften : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_HintEigenschaften, TK3PropertyFrame)
public:
    explicit TKFRM_HintEigenschaften(QWidget* owner);

    TKolvexLabel* LBHint = nullptr;
};
