#pragma once

#include "graphics/charts/frames/ChartNamedFormulaFrame.h"

// One parameter of a pie or bar chart (TKClass_SingleChartParam): its legend label and
// formula; after the formula dialog, confirmed or not, the node caption is refreshed and 202 is
// reported.
class TKFRM_SingleChartParam : public TKChartNamedFormulaFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_SingleChartParam, TKChartNamedFormulaFrame)
public:
    explicit TKFRM_SingleChartParam(QWidget* owner);

protected:
    void AfterFormulaDialog() override;
};
