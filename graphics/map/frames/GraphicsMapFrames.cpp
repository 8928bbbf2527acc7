/*
 * Passes the map frame classes to the frame registration, from a start-up step that runs in the
 * user-interface phase.
 */
#include "graphics/map/frames/GraphicsMapFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/map/frames/FRM_DocImportDepths.h"
#include "graphics/map/frames/FRM_EGIS_LayerConfig.h"
#include "graphics/map/frames/FRM_EGIS_ObjectMethod.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QString>

void StartGraphicsMapFrames()
{
    RegisterFrameClassName(FrameClassOf<TKFRM_EGIS_LayerConfig>());
    RegisterFrameClassName(FrameClassOf<TKFRM_EGIS_ObjectMethod>());
    RegisterFrameClassName(FrameClassOf<TKFRM_DocImportDepths>());
}

void RegisterGraphicsMapFramesStartupSteps(TKStartupSteps& Steps)
{
    // Hands over the function's address only; the classes are named when the step is run, not by
    // this call.
    Steps.Register(kstp_UserInterface, QStringLiteral("map frames"), &StartGraphicsMapFrames);
}
