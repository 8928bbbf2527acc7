/*
 * Keeps the step at a hundredth of a user range or more: 0 to 50 gives 0.5.
 */
#include "graphics/charts/frames/ChartAxisStepBounds.h"

TChartAxisStepBounds ChartAxisStepBounds(bool LogScale, bool UserRange, double UserVon, double UserBis)
{
    if (LogScale)
        return {1, 100};
    return {UserRange ? (UserBis - UserVon) / 100 : 0, 1000000};
}
