#pragma once

#include "graphics/logs/frames/TKLogPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The horizontal scale of a well (TKClass_WellHorScale): the scale, or a constant width in whole
// millimetres, and the borehole's enlargement in percent; every edit posts 212. Each fill copies
// the stored values into the model's Old fields, against which the well element decides whether
// its scale changed.
class TKFRM_WellHorScale : public TKLogPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_WellHorScale, TKLogPropertyFrame)
public:
    explicit TKFRM_WellHorScale(QWidget* owner);

    TKolvexLabel* LBScale = nullptr;
    TKolvexSpinEdit* REScale = nullptr;
    TKolvexCheckBox* CBConst = nullptr;
    TKolvexSpinEdit* REConstWide = nullptr;
    TKolvexLabel* LBPer = nullptr;
    TKolvexSpinEdit* EdPerc = nullptr;

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void UpdateEnabled(bool ConstantWide);
};
