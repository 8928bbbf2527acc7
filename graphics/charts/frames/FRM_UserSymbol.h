#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_DrawKDChart;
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

    // The nearest chart element above the symbol is remembered.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

protected:
    void FillEdits() override;

private:
    void AbsoluteClick(bool Absolute);

    TKClass_DrawKDChart* FChart = nullptr;   // not owned
};
