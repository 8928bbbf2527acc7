/*
 * Hooks the widget side of the coordinate code into the program start as three user-interface
 * steps: the edit command, the coordinate system dialog and the download listener. Each step is
 * registered together with the function that undoes it.
 */
#include "graphics/coordinates/frames/GraphicsCoordinatesFramesStart.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/coordinates/frames/TDlgEPSGForGoogle.h"
#include "graphics/coordinates/frames/TFunc_EditGoogleConfiguration.h"
#include "graphics/coordinates/TK_GoogleConfiguration.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QString>

#include <memory>

void RegisterGraphicsCoordinatesFramesMethods(TKolvexMethodHandler& Handler)
{
    Handler.RegisterMethod(CWT_GoogleConfig,
                           {MethodClassOf<TFunc_EditGoogleConfiguration>(), CWS_Function, MPS_None});
}

void RegisterGraphicsCoordinatesFramesStartupSteps(TKStartupSteps& Steps)
{
    // Both lambdas hold the same shared integer, so the key that the first one writes reaches the
    // second after this function has returned. With a plain copy the second would still see the
    // initial 0.
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("coordinate commands"),
                   [key] { *key = AddMethodClassRegistration(&RegisterGraphicsCoordinatesFramesMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
    Steps.Register(kstp_UserInterface, QStringLiteral("map page coordinate system dialog"), &RegisterEPSGForMapDialog,
                   &RemoveEPSGForMapDialog);
    // A downloaded web-map configuration rebuilds an open web map (command 73).
    Steps.Register(
        kstp_UserInterface, QStringLiteral("web-map configuration download"),
        [] { InstallGoogleConfigurationDownloadedListener([] { PostMainWindowCommand(kmc_RebuildWebMap, 0); }); },
        [] { InstallGoogleConfigurationDownloadedListener({}); });
}
