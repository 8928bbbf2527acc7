#include "graphics/primitives/frames/GraphicsPrimitivesFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/frames/FRM_PolyPointAbs.h"
#include "graphics/primitives/frames/FRM_ScaleParamsAngle.h"
#include "ui/frames/KolvexFrameRegistration.h"

void StartGraphicsPrimitivesFrames()
{
    RegisterFrameClassName(FrameClassOf<TKFRM_PolyPointAbs>());
    RegisterFrameClassName(FrameClassOf<TKFRM_ScaleParamsAngle>());
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_PolyPointAbs>());
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_DataSeqAngleParam>());
}

void RegisterGraphicsPrimitivesFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("graphics primitive frames"), &StartGraphicsPrimitivesFrames);
}
