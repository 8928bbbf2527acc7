#pragma once

// Registers the frames of the chart model (the chart, its series, template, design, axes,
// parameters, data sources, labels, connections, grain, segments and value legend) and of the
// chart-bound element frames (angle, design points, polylines, texts and symbols), with the
// descriptors their model classes choose.
void RegisterChartEditorFrames();
