#pragma once

#include "graphics/charts/frames/ChartNamedFormulaFrame.h"

// The measured value of a rose chart (TKClass_ValueParam): its labelling and the formula of the
// value.
class TKFRM_ValueParam : public TKChartNamedFormulaFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_ValueParam, TKChartNamedFormulaFrame)
public:
    explicit TKFRM_ValueParam(QWidget* owner);

protected:
    void AfterFormulaDialog() override {}
};
