#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The labels of a time axis (TKClass_KDTimeAxisText): drawn or not, absolute date-times in a
// format (with the start and end labelled) or counts of a unit from the start with decimals.
// A logarithmic axis takes relative labels only. Every edit posts 202.
class TKFRM_KDTimeAxisText : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDTimeAxisText, TKElementPropertyFrame)
public:
    explicit TKFRM_KDTimeAxisText(QWidget* owner);

    TKolvexCheckBox* CBDoDraw = nullptr;
    TKolvexRadioButton* RBAbsolute = nullptr;
    TKolvexRadioButton* RBRelative = nullptr;
    TKolvexLabel* LBFormat = nullptr;
    TKolvexEdit* EDFormat = nullptr;
    TKolvexCheckBox* CBStartEnd = nullptr;
    TKolvexLabel* LBCount = nullptr;
    TKolvexCBDropDownList* DRRelativeMode = nullptr;
    TKolvexLabel* LBDecimals = nullptr;
    TKolvexSpinEdit* EDDecimals = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateEnabling();
};
