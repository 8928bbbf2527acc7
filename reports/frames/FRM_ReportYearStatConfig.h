#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexEdit;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The layout of an annual statistics table: decimals, the captions of minimum, maximum and the
// half-years, the month cell width in millimetres and the order of minimum and maximum. Every
// edit reports 203.
class TKFRM_ReportYearStatConfig : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ReportYearStatConfig, TKElementPropertyFrame)
public:
    explicit TKFRM_ReportYearStatConfig(QWidget* owner);

    TKolvexLabel* LBDecimals = nullptr;
    TKolvexSpinEdit* EDDecimals = nullptr;
    TKolvexLabel* LBMin = nullptr;
    TKolvexEdit* EDMinCaption = nullptr;
    TKolvexLabel* LBMax = nullptr;
    TKolvexEdit* EDMaxCaption = nullptr;
    TKolvexLabel* LBH1 = nullptr;
    TKolvexEdit* EDH1 = nullptr;
    TKolvexLabel* LBH2 = nullptr;
    TKolvexEdit* EDH2 = nullptr;
    TKolvexLabel* LBBasicWide = nullptr;
    TKolvexSpinEdit* EDBasicWide = nullptr;
    TKolvexLabel* LBA = nullptr;
    TKolvexRadioButton* RBMinMax = nullptr;
    TKolvexRadioButton* RBMaxMin = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
