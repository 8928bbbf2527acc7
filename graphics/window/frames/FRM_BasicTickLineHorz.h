#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The tick marks of a scale (TKClass_TickLine): the length in millimetres (stored in 1/10 mm,
// at most 25.5 mm), "automatic", which shows the run-time default length in a disabled edit,
// and the tick line's line in a line sub-frame ("SubFrameLine"). Length and automatic report
// 202.
class TKFRM_BasicTickLineHorz : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_BasicTickLineHorz, TKElementPropertyFrame)
public:
    explicit TKFRM_BasicTickLineHorz(QWidget* owner);

    TKolvexLabel* LBLength = nullptr;
    TKolvexSpinEdit* EDTickLen = nullptr;
    TKolvexCheckBox* CBAuto = nullptr;
    TK3PropertyFrame* SubFrameLine = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void LengthChange();
    void AutoClick();
};
