#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class QButtonGroup;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The value legend of a rose chart (TKClass_Chart_ValueLegend), every edit 201: drawn or not,
// its position and size in whole millimetres (stored in tenths), the decimals of its values and
// its alignment.
class TKFRM_Chart_ValueLegend : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Chart_ValueLegend, TKElementPropertyFrame)
public:
    explicit TKFRM_Chart_ValueLegend(QWidget* owner);

    TKolvexCheckBox* CBDraw = nullptr;
    TKolvexLabel* LBPosition = nullptr;
    TKolvexLabel* LBX = nullptr;
    TKolvexSpinEdit* EDX = nullptr;
    TKolvexLabel* LBY = nullptr;
    TKolvexSpinEdit* EDY = nullptr;
    TKolvexLabel* LBWidth = nullptr;
    TKolvexSpinEdit* EDWidth = nullptr;
    TKolvexLabel* LBHeight = nullptr;
    TKolvexSpinEdit* EDHeight = nullptr;
    TKolvexLabel* LBDecimals = nullptr;
    TKolvexSpinEdit* EDDecimals = nullptr;
    TKolvexLabel* LBAlign = nullptr;
    TKolvexRadioButton* RBLeft = nullptr;
    TKolvexRadioButton* RBRight = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    QButtonGroup* FAlignGroup = nullptr;
};
