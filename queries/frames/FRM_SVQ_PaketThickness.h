#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QButtonGroup;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The thickness rule of a layer packet: free, or within an interval counted with or without
// the enclosed packets; the interval and the counting are enabled only for the interval.
class TKFRM_SVQ_PaketThickness : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_SVQ_PaketThickness, TK3PropertyFrame)
public:
    explicit TKFRM_SVQ_PaketThickness(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKolvexGroupBox* GBThickness = nullptr;
    TKolvexRadioButton* RBFree = nullptr;
    TKolvexRadioButton* RBFixed = nullptr;
    QButtonGroup* Fixed = nullptr;
    TKolvexLabel* LBMin = nullptr;
    TKolvexSpinEdit* EDMin = nullptr;
    TKolvexLabel* LBMax = nullptr;
    TKolvexSpinEdit* EDMax = nullptr;
    TKolvexRadioButton* RBIncluding = nullptr;
    TKolvexRadioButton* RBExcluding = nullptr;
    QButtonGroup* Including = nullptr;

private:
    void UpdateEnabled();
};
