#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexSpinEdit;

// A symbol of a chart design (TKClass_UserSymbol), every edit 201: its name (the node caption
// refreshed), its position (relative to the design area, or values of the chart's design axes
// when absolute coordinates are used, which only charts with design axes allow), its size
// relative to the design area, and whether it is removed outside the chart area.
class TKFRM_UserSymbol : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UserSymbol, TKElementPropertyFrame)
public:
    explicit TKFRM_UserSymbol(QWidget* owner);

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBX = nullptr;
    TKolvexSpinEdit* REX = nullptr;
    TKolvexLabel* LBY = nullptr;
    TKolvexSpinEdit* REY = nullptr;
    TKolvexLabel* LBWidth = nullptr;
    TKolvexSpinEdit* REXWide = nullptr;
    TKolvexLabel* LBHeight = nullptr;
    TKolvexSpinEdit* REYWide = nullptr;
    TKolvexCheckBox* CBAbs = nullptr;
    TKolvexCheckBox* CBClip = nullptr;

protected:
    void FillEdits() override;

private:
    // The step of the position edits: 0.01 for relative, 1 for absolute coordinates.
    void UpdateSteps(bool Absolute);
};
