/*
 * Reuses the base frame's check box by handing it the opaque-background property of the
 * single-charts template.
 */
#include "graphics/charts/frames/FRM_KDChartTemplateSingleCharts.h"

#include "graphics/charts/model/TK_KDSingleCharts.h"

TKFRM_KDChartTemplateSingleCharts::TKFRM_KDChartTemplateSingleCharts(QWidget* owner)
    : TKFRM_KDChartTemplate(owner, TKClass_KDChartTemplateSingleCharts::PropBackGroundOpaque)
{
}
