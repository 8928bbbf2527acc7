#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;

// A displayed field of a single query: the field (trimmed) and the additional text (untrimmed),
// both renaming the node, and the sort type (ascending, descending, unsorted, each its named
// value), which refreshes the node's image; 304 for every edit. In the compare view the sort
// buttons are red when the sort types differ.
class TKFRM_KQVisual : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_KQVisual, TK3PropertyFrame)
public:
    explicit TKFRM_KQVisual(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexLabel* LBField = nullptr;
    TKolvexEdit* EDField = nullptr;
    TKolvexLabel* LBText = nullptr;
    TKolvexEdit* EDText = nullptr;
    TKolvexGroupBox* GBSort = nullptr;
    TKolvexRadioButton* RBAsc = nullptr;
    TKolvexRadioButton* RBDesc = nullptr;
    TKolvexRadioButton* RBNone = nullptr;
};
