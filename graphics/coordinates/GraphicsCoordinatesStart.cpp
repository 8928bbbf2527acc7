#include "graphics/coordinates/GraphicsCoordinatesStart.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/coordinates/TEGISPointValues.h"

#include <QtCore/QString>

void RegisterGraphicsCoordinatesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Services, QStringLiteral("GIS point values"), &InstallEGISPointValues,
                   &RemoveEGISPointValues);
}
