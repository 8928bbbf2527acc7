/*
 * Maps each chart text constant to its fixed English name through one switch without a default
 * case. A value outside the enumeration falls through to the empty QString at the end, and so
 * would a new constant that is given no case here.
 */
#include "graphics/charts/KolvexChartTexts.h"

QString KolvexChartText(TKolvexChartText text)
{
    switch (text) {
    case kct_RangeOptions:
        return QStringLiteral("Range options");
    case kct_OnlyGrid:
        return QStringLiteral("only grid");
    case kct_PeakValues:
        return QStringLiteral("Peak values");
    case kct_ConnectToDataSequence:
        return QStringLiteral("Connect to data sequence");
    case kct_LegendLabeling:
        return QStringLiteral("Legend labeling");
    case kct_SeriesDefinitions:
        return QStringLiteral("Series definitions");
    case kct_ParameterAxis:
        return QStringLiteral("Parameter axis");
    case kct_LeftCorner:
        return QStringLiteral("Left corner");
    case kct_UpperCorner:
        return QStringLiteral("Upper corner");
    case kct_RightCorner:
        return QStringLiteral("Right corner");
    }
    return {};
}
