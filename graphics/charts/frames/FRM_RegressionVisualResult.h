#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// A confidence band of a regression or trend line (TKClass_RegressionVisualResult): its name, the
// confidence level, which limits are drawn, and whether the curve, the symbols and the legend
// entry are shown.
class TKFRM_RegressionVisualResult : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_RegressionVisualResult, TKElementPropertyFrame)
public:
    explicit TKFRM_RegressionVisualResult(QWidget* owner);

    TKolvexEdit* EDName = nullptr;
    TKolvexSpinEdit* EDConfidence = nullptr;
    TKolvexGroupBox* GBBand = nullptr;
    TKolvexRadioButton* RBHighBand = nullptr;
    TKolvexRadioButton* RBLowBand = nullptr;
    TKolvexRadioButton* RBBothBand = nullptr;
    TKolvexCheckBox* CBShowLine = nullptr;
    TKolvexCheckBox* CBShowSymbol = nullptr;
    TKolvexCheckBox* CBShowInLegend = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;
};
