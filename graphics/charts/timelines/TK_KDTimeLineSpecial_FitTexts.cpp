// The fit-curve texts a text result of a trend line reads.
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"

#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"

void TKClass_KDTimeLineSpecial::PrepareFitCurveTexts()
{
    if (!IsTrendLine())
        return;
    auto* serie = ObjectAs<TKClass_KDTimeLineSerie>(GetParentClass(KDTimeLineSerieClassID));
    if (!serie || !serie->Pictures())
        return;
    CalculateLegendText(serie->Pictures(), serie->FullStatisticResults, serie->RangeStatisticResults);
}
