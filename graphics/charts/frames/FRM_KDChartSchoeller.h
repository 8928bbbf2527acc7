#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexLabel;

// A Schoeller diagram (TKClass_KDChartSchoeller): whether the first and the last parameter sit
// on the y axes (the x axis follows, 203) and the two axis texts (201).
class TKFRM_KDChartSchoeller : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDChartSchoeller, TKElementPropertyFrame)
public:
    explicit TKFRM_KDChartSchoeller(QWidget* owner);

    TKolvexCheckBox* CBStartOnAxis = nullptr;
    TKolvexCheckBox* CBEndOnAxis = nullptr;
    TKolvexLabel* LBXAxis = nullptr;
    TKolvexEdit* EDXAxis = nullptr;
    TKolvexLabel* LBYAxis = nullptr;
    TKolvexEdit* EDYAxis = nullptr;

protected:
    void FillEdits() override;
};
