#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexEdit;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexPanel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The angle of a circle or rose chart (TKClass_AngleParam): the formula of the angle through the
// macro-field dialog, the number of segments, the position of 0 degrees and the direction of
// rotation (all 203), and the labelling (202), which a circle chart does not offer.
class TKFRM_AngleParam : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_AngleParam, TKElementPropertyFrame)
public:
    explicit TKFRM_AngleParam(QWidget* owner);

    TKolvexLabel* LBHint = nullptr;
    TKolvexLabel* LBFormula = nullptr;
    TKolvexBtnEdit* Edt_Formula = nullptr;
    TKolvexLabel* LBDividerCount = nullptr;
    TKolvexSpinEdit* ED_DividerCount = nullptr;
    TKolvexLabel* LBZeroPos = nullptr;
    TKolvexSpinEdit* ED_ZeroPos = nullptr;
    TKolvexGroupBox* GBDirection = nullptr;
    TKolvexRadioButton* RB_Positiv = nullptr;
    TKolvexRadioButton* RB_Negativ = nullptr;
    TKolvexPanel* PNName = nullptr;
    TKolvexLabel* LBShowName = nullptr;
    TKolvexEdit* Edt_ShowName = nullptr;

    // Inside a circle chart without the name panel.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void EditFormula();

protected:
    void FillEdits() override;
};
