#pragma once

// The bounds of the step edit of a value axis (the value-axis frames and the chart axis-scale
// frame): 1 to 100 on a logarithmic axis; otherwise from (to - from) / 100 with a user-defined
// range, else from 0, up to 1,000,000. Set anew after every change of the range or the scale.
struct TChartAxisStepBounds {
    double Minimum = 0;
    double Maximum = 0;
};

TChartAxisStepBounds ChartAxisStepBounds(bool LogScale, bool UserRange, double UserVon, double UserBis);
