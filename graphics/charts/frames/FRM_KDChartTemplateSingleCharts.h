#pragma once

#include "graphics/charts/frames/FRM_KDChartTemplate.h"

// The template of a pie (TKClass_KDChartTemplateSingleCharts): whether the background is drawn
// opaque (201).
class TKFRM_KDChartTemplateSingleCharts : public TKFRM_KDChartTemplate {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KDChartTemplateSingleCharts, TKFRM_KDChartTemplate)
public:
    explicit TKFRM_KDChartTemplateSingleCharts(QWidget* owner);
};
