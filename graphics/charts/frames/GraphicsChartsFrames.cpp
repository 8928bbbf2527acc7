#include "graphics/charts/frames/GraphicsChartsFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/charts/frames/FRM_RegressionChiTestSettings.h"
#include "graphics/charts/frames/FRM_RegressionLogOptions.h"
#include "graphics/charts/frames/FRM_RegressionMesValueEvent.h"
#include "graphics/charts/frames/FRM_RegressionSource.h"
#include "graphics/charts/frames/FRM_RegressionTTestSettings.h"
#include "graphics/charts/frames/FRM_RegressionTextResult.h"
#include "graphics/charts/frames/FRM_RegressionVisualResult.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QString>

void StartGraphicsChartsFrames()
{
    // The regression frames (their collections are edited by the generic collection frame).
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_RegressionSource>(), FrameClassOf<TKFRM_RegressionVisualResult>(),
          FrameClassOf<TKFRM_RegressionTextResult>(), FrameClassOf<TKFRM_RegressionTTestSettings>(),
          FrameClassOf<TKFRM_RegressionChiTestSettings>(), FrameClassOf<TKFRM_RegressionMesValueEvent>(),
          FrameClassOf<TKFRM_RegressionLogOptions>()})
        RegisterFrameClassName(frame);
}

void RegisterGraphicsChartsFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("chart frames"), &StartGraphicsChartsFrames);
}
