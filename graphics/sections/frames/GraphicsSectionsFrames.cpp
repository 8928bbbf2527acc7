#include "graphics/sections/frames/GraphicsSectionsFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/sections/TK_SectionLink.h"
#include "graphics/sections/frames/TDlg_CrossSection_ObjectLinkType.h"

#include <QtCore/QString>

void RegisterGraphicsSectionsDialogs()
{
    RegisterKolvexDialog(kdlg_SectionObjectLinkType, &ShowCrossSectionObjectLinkType);
}

void UnregisterGraphicsSectionsDialogs()
{
    RegisterKolvexDialog(kdlg_SectionObjectLinkType, {});
}

void RegisterGraphicsSectionsFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("cross-section dialogs"), &RegisterGraphicsSectionsDialogs,
                   &UnregisterGraphicsSectionsDialogs);
}
