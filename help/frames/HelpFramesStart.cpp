/*
 * Registers a start step whose start only installs hooks and whose stop takes them back; no help
 * manager is created here.
 */
#include "help/frames/HelpFramesStart.h"

#include "config/KolvexStartupSteps.h"
#include "help/TK_KolvexHelper.h"
#include "help/frames/KolvexHelpRequests.h"
#include "ui/forms/KolvexMainWindowServices.h"

#include <QtCore/QString>

void RegisterHelpFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(
        kstp_UserInterface, QStringLiteral("help"),
        [] {
            InstallKolvexHelpRequests();
            InstallKolvexHelpManager({&CreateGlobalHelper, &FreeGlobalHelper, [] {
                                          if (TK_KolvexHelper* helper = KolvexHelper())
                                              helper->CheckCurrentHelpZip();
                                      }});
        },
        [] {
            // The requests go first, so that their window is freed while the help manager still
            // exists.
            UninstallKolvexHelpRequests();
            FreeGlobalHelper();
            InstallKolvexHelpManager({});
        });
}
