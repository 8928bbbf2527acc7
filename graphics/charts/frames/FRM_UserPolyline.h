#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_DrawKDChart;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexSpinEdit;

// An area of a chart design (TKClass_UserPolyLine): its name (the node caption refreshed, 208),
// whether its points are values of the chart's design axes (the points converted by the chart,
// their nodes rebuilt, 201; only where the chart allows it), whether it is clipped at the chart
// border (201), and the formula and decimals of the data sequence it yields (no code).
class TKFRM_UserPolyline : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_UserPolyline, TKElementPropertyFrame)
public:
    explicit TKFRM_UserPolyline(QWidget* owner);

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexCheckBox* CBAbs = nullptr;
    TKolvexCheckBox* CBClip = nullptr;
    TKolvexLabel* LBFormula = nullptr;
    TKolvexEdit* EDFormula = nullptr;
    TKolvexLabel* LBKomma = nullptr;
    TKolvexSpinEdit* EdKomma = nullptr;

    // The nearest chart element above the area is remembered.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

protected:
    void FillEdits() override;

private:
    void AbsoluteClick(bool Absolute);

    TKClass_DrawKDChart* FChart = nullptr;   // not owned
};
