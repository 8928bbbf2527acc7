#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;

// The hint above the tree of the quick-view settings a layout offers.
class TKFRM_QVConfigTree : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVConfigTree, TK3PropertyFrame)
public:
    explicit TKFRM_QVConfigTree(QWidget* owner);

    TKolvexLabel* LBHint = nullptr;
};
