/*
 * Sets up the run's statistic, whose petrography codes compare with case.
 */
#include "layers/sep3/SV_LayerStatistics.h"

TLayerStatistic::TLayerStatistic()
{
    m_PetCodes.SetCaseSensitive(true);
}
