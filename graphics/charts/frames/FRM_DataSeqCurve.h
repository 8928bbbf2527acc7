#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexRadioButton;
class TKolvexSpinEdit;

// The curve or bars of a data-sequence series (TKClass_DataSeqCurve and its colour legend):
// closing to the axis, the break for unmeasured areas (overridden for all series by the series
// options), and the colour legend from a chart's series or from a data sequence of RGB colours.
class TKFRM_DataSeqCurve : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DataSeqCurve, TKElementPropertyFrame)
public:
    explicit TKFRM_DataSeqCurve(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;

    TKolvexCheckBox* CBCloseToAxis = nullptr;
    TKolvexCheckBox* CBCutCurve = nullptr;
    TKolvexLabel* LBCutCurve = nullptr;
    TKolvexLabel* LBDistance = nullptr;
    TKolvexSpinEdit* EDDistance = nullptr;
    TKolvexCheckBox* CBUseLegend = nullptr;
    TKolvexRadioButton* RBChart = nullptr;
    TKolvexBtnEdit* EDChart = nullptr;
    TKolvexLabel* LBChartSerie = nullptr;
    TKolvexSpinEdit* EDChartSerie = nullptr;
    TKolvexRadioButton* RBSerie = nullptr;
    TKolvexBtnEdit* EDSerieParam = nullptr;

    // The series options cut every series (found when the frame is bound).
    bool AllSeriesCut() const { return FCutAll; }

protected:
    void FillEdits() override;
    void FillHelpValues() override;

private:
    void DistanceEnter();
    void ChartEnter();
    void SerieParamEnter();
    void UpdateEnabled();

    bool FCutAll = false;
    double FCutAllDistance = 0;
};
