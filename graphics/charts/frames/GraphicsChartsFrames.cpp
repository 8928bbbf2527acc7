#include "graphics/charts/frames/GraphicsChartsFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/charts/frames/ChartEditorFrames.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QString>

void StartGraphicsChartsFrames()
{
    // The chart, its axes, parameters and data sources, and the chart-bound element frames.
    RegisterChartEditorFrames();
}

void RegisterGraphicsChartsFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("chart frames"), &StartGraphicsChartsFrames);
}
