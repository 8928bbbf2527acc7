/*
 * Configures the shared named-formula frame for the value parameter, after a compile-time check
 * that both use the same property numbers.
 */
#include "graphics/charts/frames/frm_ValueParam.h"

#include "graphics/charts/model/TK_KDChartRose.h"

static_assert(TKClass_ValueParam::PropFormula == TKChartNamedFormulaFrame::PropFormula &&
              TKClass_ValueParam::PropTitle == TKChartNamedFormulaFrame::PropTitle);

TKFRM_ValueParam::TKFRM_ValueParam(QWidget* owner)
    : TKChartNamedFormulaFrame(owner, 6380, 8207, QStringLiteral(": "), false)
{
}
