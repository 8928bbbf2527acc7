#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The angle parameter of a data-sequence series (TKClass_AngleParam, chosen through the key
// TKFrame_DataSeqAngleParam): the parameter that gives the angle (typed or picked from the
// element's parameters), an optional formula, the zero position and the turning direction.
class TKfrm_DataSeqAngleParam : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKfrm_DataSeqAngleParam, TKElementPropertyFrame)
public:
    explicit TKfrm_DataSeqAngleParam(QWidget* owner);

    TKolvexBtnEdit* EDParameter = nullptr;
    TKolvexBtnEdit* EDFormula = nullptr;
    TKolvexLabel* LBSample = nullptr;
    TKolvexSpinEdit* EDZeroPosition = nullptr;
    TKolvexGroupBox* GBDirection = nullptr;
    TKolvexRadioButton* RBClockwise = nullptr;
    TKolvexRadioButton* RBCounterclockwise = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void ParameterClick();
    void FormulaEnter();
};
