/*
 * Sets up the shared named-formula frame for a single-chart parameter and adds what follows its
 * formula dialog.
 */
#include "graphics/charts/frames/FRM_SingleChartParam.h"

#include "graphics/charts/model/TK_KDSingleCharts.h"

// The base frame uses its own property numbers, so differing ones must stop the build.
static_assert(TKClass_SingleChartParam::PropFormula == TKChartNamedFormulaFrame::PropFormula &&
              TKClass_SingleChartParam::PropTitle == TKChartNamedFormulaFrame::PropTitle);

TKFRM_SingleChartParam::TKFRM_SingleChartParam(QWidget* owner)
    : TKChartNamedFormulaFrame(owner, 3597, 3366, QStringLiteral(":  "), true)
{
}

void TKFRM_SingleChartParam::AfterFormulaDialog()
{
    if (!PropertyObjectAs<TKClass_SingleChartParam>())
        return;
    RefreshClassName();
    PropertyChange(202);
}
