#pragma once

#include <QtCore/QString>

// Display names of the data-sequence and chart classes that the message tables hold no entry for: they
// are given in English here and not translated with the user language.
enum TKolvexChartText {
    kct_RangeOptions,           // "Range options"
    kct_OnlyGrid,               // "only grid"
    kct_PeakValues,             // "Peak values"
    kct_ConnectToDataSequence,  // "Connect to data sequence"
    kct_LegendLabeling,         // "Legend labeling"
    kct_SeriesDefinitions,      // "Series definitions"
    kct_ParameterAxis,          // "Parameter axis"
    kct_LeftCorner,             // "Left corner"
    kct_UpperCorner,            // "Upper corner"
    kct_RightCorner,            // "Right corner"
};

QString KolvexChartText(TKolvexChartText text);
