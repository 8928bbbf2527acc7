/*
 * Sets up the shared named-formula frame for a Schoeller parameter and adds the steps that follow
 * its formula dialog.
 */
#include "graphics/charts/frames/FRM_SchoellerChartParam.h"

#include "graphics/charts/model/TK_KDChartSchoeller.h"

static_assert(TKClass_SchoellerChartParam::PropFormula == TKChartNamedFormulaFrame::PropFormula &&
              TKClass_SchoellerChartParam::PropTitle == TKChartNamedFormulaFrame::PropTitle);

TKFRM_SchoellerChartParam::TKFRM_SchoellerChartParam(QWidget* owner)
    : TKChartNamedFormulaFrame(owner, 1118, 3366, QStringLiteral(":  "), true)
{
}

void TKFRM_SchoellerChartParam::AfterFormulaDialog()
{
    auto* parameter = PropertyObjectAs<TKClass_SchoellerChartParam>();
    if (!parameter)
        return;
    RefreshClassName();
    // The axis is renewed before the report, so handlers of 202 find it up to date.
    parameter->ChangeXAxis();
    PropertyChange(202);
}
