#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexLabel;
class TKolvexMemo;

// A layout of the overview that has no working copy: the hint and the problem of its load.
class TKFRM_QVErrorLayout : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_QVErrorLayout, TK3PropertyFrame)
public:
    explicit TKFRM_QVErrorLayout(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBHint = nullptr;
    TKolvexLabel* LBPro = nullptr;
    TKolvexMemo* ProMemo = nullptr;
};
