/*
 * Registers the three depth-scale frames in a user-interface startup step and keeps one
 * replaceable callback that supplies the lowest and highest elevation for an object.
 */
#include "graphics/depthscale/frames/GraphicsDepthScaleFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/depthscale/frames/TKFRM_DepthScaleAxis.h"
#include "graphics/depthscale/frames/TKFRM_DepthScaleGraphic.h"
#include "graphics/depthscale/frames/TKFRM_DepthScaleText.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QString>

namespace {

// A function-local static is initialised on first use, so a callback can be installed whatever the
// order of static initialisation.
TDepthScaleSectionHeights& InstalledHeights()
{
    static TDepthScaleSectionHeights heights = nullptr;
    return heights;
}

} // namespace

void InstallDepthScaleSectionHeights(TDepthScaleSectionHeights Heights)
{
    InstalledHeights() = Heights;
}

bool DepthScaleSectionHeights(const TK_Kolvex* Object, double& MinNN, double& MaxNN)
{
    const TDepthScaleSectionHeights heights = InstalledHeights();
    // Without a callback or an object the result is false, and MinNN and MaxNN keep the caller's
    // values.
    return heights && Object && heights(Object, MinNN, MaxNN);
}

void StartGraphicsDepthScaleFrames()
{
    RegisterFrameClassName(FrameClassOf<TKFRM_DepthScaleAxis>());
    RegisterFrameClassName(FrameClassOf<TKFRM_DepthScaleGraphic>());
    RegisterFrameClassName(FrameClassOf<TKFRM_DepthScaleText>());
}

void RegisterGraphicsDepthScaleFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("depth scale frames"), &StartGraphicsDepthScaleFrames);
}
