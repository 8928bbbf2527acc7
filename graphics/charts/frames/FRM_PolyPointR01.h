#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_DrawKDChart;
class TKolvexLabel;
class TKolvexSpinEdit;

// One point of a chart design area in coordinates relative to the diagram area
// (TKClass_PolyPoint, x and y), also shown and typed as values of the chart's design axes:
// both axes in XY and grain-size charts, the y axis only in a time line, none in other charts.
// Every edit 201, the node caption refreshed.
class TKFRM_PolyPointR01 : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PolyPointR01, TKElementPropertyFrame)
public:
    explicit TKFRM_PolyPointR01(QWidget* owner);

    TKolvexLabel* LBRelative = nullptr;
    TKolvexLabel* LBX = nullptr;
    TKolvexSpinEdit* REX = nullptr;
    TKolvexLabel* LBY = nullptr;
    TKolvexSpinEdit* REY = nullptr;
    TKolvexLabel* LBAxes = nullptr;
    TKolvexLabel* LBXR = nullptr;
    TKolvexSpinEdit* REXR = nullptr;
    TKolvexLabel* LBYR = nullptr;
    TKolvexSpinEdit* REYR = nullptr;

    // The nearest chart element above the point is remembered.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

protected:
    void FillEdits() override;

private:
    void RelativeChange(bool AxisY);
    void AxisChange(bool AxisY);
    // The axis edit of the coordinate from the stored relative value.
    void ShowAxisValue(bool AxisY);

    TKClass_DrawKDChart* FChart = nullptr;   // not owned
};
