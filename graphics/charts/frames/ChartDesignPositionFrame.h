#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKClass_DrawKDChart;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexSpinEdit;

// The position of a design text or symbol of a chart, every edit 201: x and y relative to the
// design area or, where the chart allows it, values of its design axes; switching the kind
// converts the position through the chart and shows it again; and whether the element is
// removed outside the chart area.
class TKChartDesignPositionFrame : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKChartDesignPositionFrame, TKElementPropertyFrame)
public:
    TKolvexLabel* LBX = nullptr;
    TKolvexSpinEdit* REX = nullptr;
    TKolvexLabel* LBY = nullptr;
    TKolvexSpinEdit* REY = nullptr;
    TKolvexCheckBox* CBAbs = nullptr;
    TKolvexCheckBox* CBClip = nullptr;

    // The nearest chart element above the object is remembered.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

protected:
    // The idents of x, y, the absolute-coordinates flag and the clip flag of the edited class.
    struct TPositionIdents {
        quint8 X;
        quint8 Y;
        quint8 Absolute;
        quint8 Clip;
    };
    TKChartDesignPositionFrame(QWidget* owner, const TPositionIdents& Idents);
    // The x and y edits at the top; the two boxes, the clip box with its caption.
    void MakePositionEdits(int Top);
    void MakeCoordinateBoxes(int Top, quint16 ClipCaption);
    // Fills the position, the boxes and the steps from the object.
    void FillPosition();
    // Each element frame fills its own controls and then the position.
    void FillEdits() override = 0;

private:
    void AbsoluteClick(bool Absolute);

    TPositionIdents FIdents;
    TKClass_DrawKDChart* FChart = nullptr;   // not owned
};
