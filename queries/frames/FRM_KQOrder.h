#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;

// An ORDER BY entry: the field (trimmed, node name), ascending or descending (each its named
// value, node image), and where it sorts (object manager, data listings); 304 for every edit.
class TKFRM_KQOrder : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_KQOrder, TK3PropertyFrame)
public:
    explicit TKFRM_KQOrder(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBField = nullptr;
    TKolvexEdit* EDField = nullptr;
    TKolvexGroupBox* GBSort = nullptr;
    TKolvexRadioButton* RBAsc = nullptr;
    TKolvexRadioButton* RBDesc = nullptr;
    TKolvexGroupBox* GBUse = nullptr;
    TKolvexCheckBox* CBUseKOM = nullptr;
    TKolvexCheckBox* CBUseDB = nullptr;
};
