#pragma once

#include "graphics/document/frames/TKElementPropertyFrame.h"

class TKolvexBtnEdit;
class TKolvexLabel;

// The own axis formulas of an XY chart series (TKClass_KDChartXYSeriesParameters), each through
// the macro-field dialog (203).
class TKFRM_KDChartXYSeriesParameters : public TKElementPropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDChartXYSeriesParameters, TKElementPropertyFrame)
public:
    explicit TKFRM_KDChartXYSeriesParameters(QWidget* owner);

    TKolvexLabel* LBHint = nullptr;
    TKolvexLabel* LBXFormula = nullptr;
    TKolvexBtnEdit* EDXFormula = nullptr;
    TKolvexLabel* LBYFormula = nullptr;
    TKolvexBtnEdit* EDYFormula = nullptr;

protected:
    void FillEdits() override;

private:
    void EditFormula(TKolvexBtnEdit* Field, quint8 PropID, quint16 Axis);
};
