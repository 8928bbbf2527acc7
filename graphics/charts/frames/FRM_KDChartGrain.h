#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexLabel;
class TKolvexRadioButton;

// A grain-size chart (TKClass_KDChartGrain): the sum or the distribution curve (203); the area
// curve and its set of the grain-size configuration are shown, not edited.
class TKFRM_KDChartGrain : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDChartGrain, TKElementPropertyFrame)
public:
    explicit TKFRM_KDChartGrain(QWidget* owner);

    TKolvexLabel* LBHint = nullptr;
    TKolvexCheckBox* CBDrawCurveArea = nullptr;
    TKolvexCBDropDownList* CBCurveArea = nullptr;
    TKolvexRadioButton* RBSum = nullptr;
    TKolvexRadioButton* RBDistribution = nullptr;

protected:
    void FillEdits() override;
};
