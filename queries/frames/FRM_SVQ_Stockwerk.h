#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;

// The occurrence numbers of a packet or sequence to keep, as comma-separated ids; the texts
// name the sequence inside one.
class TKFRM_SVQ_Stockwerk : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_Stockwerk, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_Stockwerk(QWidget* owner);
    void SetupEdits() override;

    TKolvexGroupBox* GBStock = nullptr;
    TKolvexLabel* LBStock = nullptr;
    TKolvexEdit* EDStock = nullptr;
};
