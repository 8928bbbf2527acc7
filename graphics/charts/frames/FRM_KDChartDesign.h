#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexCheckBox;

// The design of a chart (TKClass_KDChartDesign): whether its areas, labels and symbols are drawn
// (201 each).
class TKFRM_KDChartDesign : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDChartDesign, TKElementPropertyFrame)
public:
    explicit TKFRM_KDChartDesign(QWidget* owner);

    TKolvexCheckBox* CBDrawPolys = nullptr;
    TKolvexCheckBox* CBDrawTexts = nullptr;
    TKolvexCheckBox* CBDrawSymbols = nullptr;

protected:
    void FillEdits() override;
};
