// PENDING: the drawing routines of the chart kinds, the design drawing and the legend of the
// chart element that are not written yet. Each draws nothing until its own unit (the axes, the
// series, the templates, the pie and bar charts, the design and the legend) takes it over; the
// unit that does removes its routine from this file, and the file goes with the last one.
#include "graphics/charts/element/TK_DrawKDChart.h"

void TKClass_DrawKDChart::DrawSchoellerTemplate(TKolvexDC*, TKClass_GrfExpGroup*, const TKL_DrawOptions&,
                                                const TWO_System&, const TWO_System&)
{
}

