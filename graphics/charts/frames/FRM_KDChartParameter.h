#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

#include <vector>

class TKClass_KDChartParameter;
class TKolvexBtnEdit;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexPanel;

// The plotted parameter of a chart (TKClass_KDChartParameter, also reached through its chart
// axis or circle-chart axis): the labelling (202), the formula through the macro-field dialog
// (203) and, on the x or y axis of an XY or grain chart, on which sides the axis is drawn (202).
// Inside a circle chart the labelling is left out.
class TKFRM_KDChartParameter : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDChartParameter, TKElementPropertyFrame)
public:
    explicit TKFRM_KDChartParameter(QWidget* owner);

    TKolvexPanel* PNName = nullptr;
    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexPanel* PNFormula = nullptr;
    TKolvexLabel* LBFormula = nullptr;
    TKolvexBtnEdit* EDFormula = nullptr;
    TKolvexLabel* LBHint = nullptr;
    TKolvexPanel* PNDraw = nullptr;
    TKolvexLabel* LBDraw = nullptr;
    TKolvexCheckBox* CBLeftBottom = nullptr;
    TKolvexCheckBox* CBRightTop = nullptr;

    // The parameter of an axis, else the object itself.
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void EditFormula();

protected:
    void FillEdits() override;
    void FillHelpValues() override;
    // A panel of a derived frame, stacked below the others.
    void AddPanel(TKolvexPanel* Panel);
    TKClass_KDChartParameter* Parameter() const;

private:
    // The shown panels one below the other; the frame ends below the last.
    void ArrangePanels(bool ShowName, bool ShowDraw);

    std::vector<TKolvexPanel*> FExtraPanels;
};
