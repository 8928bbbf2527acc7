#include "graphics/siteplans/frames/GraphicsSitePlansFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/siteplans/frames/FRM_SitePlan.h"
#include "graphics/siteplans/frames/FRM_SitePlanParams.h"
#include "graphics/siteplans/frames/FRM_SiteplanCalculationOptions.h"
#include "graphics/siteplans/frames/FRM_SiteplanScene.h"
#include "graphics/siteplans/frames/FRM_SiteplanScenes.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QString>

void StartGraphicsSitePlansFrames()
{
    RegisterFrameClassName(FrameClassOf<TKFRM_SitePlan>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SitePlanParams>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SiteplanCalculationOptions>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SiteplanScene>());
    RegisterFrameClassName(FrameClassOf<TKFRM_SiteplanScenes>());
}

void RegisterGraphicsSitePlansFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("site plan frames"), &StartGraphicsSitePlansFrames);
}
