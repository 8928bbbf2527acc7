#include "graphics/window/frames/GraphicsWindowFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/window/KL_TC.h"
#include "ui/forms/KolvexMainWindowServices.h"

#include <QtCore/QString>

void StartGraphicsWindow()
{
    CreateGraphicOptions();
    InstallGraphicOptionsLoad(&LoadGraphicOptions);
}

void StopGraphicsWindow()
{
    InstallGraphicOptionsLoad({});
    FreeGraphicOptions();
}

void RegisterGraphicsWindowStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Services, QStringLiteral("graphics editor options"), &StartGraphicsWindow, &StopGraphicsWindow);
}
