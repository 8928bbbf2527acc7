#include "graphics/charts/frames/GraphicsChartsFrames.h"

#include "config/KolvexStartupSteps.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QString>

void StartGraphicsChartsFrames()
{
}

void RegisterGraphicsChartsFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("chart frames"), &StartGraphicsChartsFrames);
}
