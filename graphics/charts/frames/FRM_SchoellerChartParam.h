#pragma once

#include "graphics/charts/frames/ChartNamedFormulaFrame.h"

// One parameter of a Schoeller diagram (TKClass_SchoellerChartParam): its text and formula;
// after the formula dialog, confirmed or not, the node caption and the diagram's x-axis
// categories are renewed and 202 is reported.
class TKFRM_SchoellerChartParam : public TKChartNamedFormulaFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SchoellerChartParam, TKChartNamedFormulaFrame)
public:
    explicit TKFRM_SchoellerChartParam(QWidget* owner);

protected:
    void AfterFormulaDialog() override;
};
