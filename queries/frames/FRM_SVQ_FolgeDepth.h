#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The depth rule of a packet sequence: free, or the sequence starts, ends or lies within an
// interval; the interval and its kind are enabled only with the check.
class TKFRM_SVQ_FolgeDepth : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_FolgeDepth, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_FolgeDepth(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexGroupBox* GBDepth = nullptr;
    TKolvexRadioButton* RBFree = nullptr;
    TKolvexRadioButton* RBCheck = nullptr;
    QButtonGroup* Check = nullptr;
    TKolvexLabel* LBMin = nullptr;
    TKolvexSpinEdit* EDMin = nullptr;
    TKolvexLabel* LBMax = nullptr;
    TKolvexSpinEdit* EDMax = nullptr;
    TKolvexRadioButton* RBBegin = nullptr;
    TKolvexRadioButton* RBFull = nullptr;
    TKolvexRadioButton* RBEnd = nullptr;
    QButtonGroup* Range = nullptr;

private:
    void UpdateEnabled();
};
