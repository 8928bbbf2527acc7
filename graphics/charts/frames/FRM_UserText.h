#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_DrawKDChart;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexSpinEdit;

// A text of a chart design (TKClass_UserText), every edit 201: its name (the node caption
// refreshed; a name with "%LEG:" takes its text from the legend, so the text is not edited),
// its position relative to the design area or, where the chart allows it, in values of the
// design axes (converted when switched), its text and whether it is removed outside the chart
// area.
class TKFRM_UserText : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UserText, TKElementPropertyFrame)
public:
    explicit TKFRM_UserText(QWidget* owner);

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexLabel* LBX = nullptr;
    TKolvexSpinEdit* REX = nullptr;
    TKolvexLabel* LBY = nullptr;
    TKolvexSpinEdit* REY = nullptr;
    TKolvexLabel* LBText = nullptr;
    TKolvexMemo* TextMemo = nullptr;
    TKolvexCheckBox* CBAbs = nullptr;
    TKolvexCheckBox* CBClip = nullptr;

    // The nearest chart element above the text is remembered.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

protected:
    void FillEdits() override;

private:
    void UpdateMemoEnabling();
    void AbsoluteClick(bool Absolute);

    TKClass_DrawKDChart* FChart = nullptr;   // not owned
};
