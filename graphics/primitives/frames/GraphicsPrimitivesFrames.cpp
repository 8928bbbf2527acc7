#include "graphics/primitives/frames/GraphicsPrimitivesFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/frames/FRM_PictureCreateFromURL.h"
#include "graphics/primitives/frames/FRM_PictureEffectColoring.h"
#include "graphics/primitives/frames/FRM_PictureEffectShadow.h"
#include "graphics/primitives/frames/FRM_PictureEffectTransparency.h"
#include "graphics/primitives/frames/FRM_PictureEffectVignette.h"
#include "graphics/primitives/frames/FRM_PictureEffects.h"
#include "graphics/primitives/frames/FRM_GraphicElementAttributes.h"
#include "graphics/primitives/frames/FRM_NamedColor.h"
#include "graphics/primitives/frames/FRM_NamedFont.h"
#include "graphics/primitives/frames/FRM_NamedLine.h"
#include "graphics/primitives/frames/FRM_Plausibilities.h"
#include "graphics/primitives/frames/FRM_PolyPointAbs.h"
#include "graphics/primitives/frames/FRM_ReportLineOptions.h"
#include "graphics/primitives/frames/FRM_ScaleParamsAngle.h"
#include "graphics/primitives/frames/GraphicsSignScripts.h"
#include "graphics/primitives/frames/TKFRM_FontAngle.h"
#include "graphics/primitives/frames/TKFRM_FontBasicAngle.h"
#include "graphics/primitives/frames/TKFRM_FontRTFOptions.h"
#include "graphics/primitives/frames/KolvexPrintDialog.h"
#include "ui/frames/KolvexFrameRegistration.h"

void StartGraphicsPrimitivesFrames()
{
    RegisterFrameClassName(FrameClassOf<TKFRM_PolyPointAbs>());
    RegisterFrameClassName(FrameClassOf<TKFRM_ScaleParamsAngle>());
    // The named entries of user palettes.
    RegisterFrameClassName(FrameClassOf<TKFRM_NamedColor>());
    RegisterFrameClassName(FrameClassOf<TKFRM_NamedFont>());
    RegisterFrameClassName(FrameClassOf<TKFRM_NamedLine>());
    RegisterFrameClassName(FrameClassOf<TKFRM_ReportLineOptions>());
    RegisterFrameClassName(FrameClassOf<TKFRM_Plausibilities>());
    RegisterFrameClassName(FrameClassOf<TKFRM_GraphicElementAttributes>());
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_PolyPointAbs>());
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_DataSeqAngleParam>());

    // Fonts and texts: their frames, and the keys of the font's and the text's editors.
    RegisterFrameClassName(FrameClassOf<TKFRM_FontAngle>());
    RegisterFrameClassName(FrameClassOf<TKFRM_FontBasicAngle>());
    RegisterFrameClassName(FrameClassOf<TKFRM_FontRTFOptions>());
    for (const TK_KolvexClass key :
         {TK_KolvexClass::Of<TKFrame_Font>(), TK_KolvexClass::Of<TKFrame_FontBasicOpaque>(),
          TK_KolvexClass::Of<TKFrame_FontBasicAngle>(), TK_KolvexClass::Of<TKFrame_FontBasicAngleHorAlign>(),
          TK_KolvexClass::Of<TKFrame_FontBasicSpecialAlign>(), TK_KolvexClass::Of<TKFrame_FontRTFOptions>(),
          TK_KolvexClass::Of<TKFrame_VarTextMacro>(), TK_KolvexClass::Of<TKFrame_RTFVarTextMacro>(),
          TK_KolvexClass::Of<TKFrame_RTFSimpleText>()})
        RegisterFrameKeyClass(key);

    // The picture effects and the picture's URL switch, by name.
    RegisterFrameClassName(FrameClassOf<TKFRM_PictureEffects>());
    RegisterFrameClassName(FrameClassOf<TKFRM_PictureEffectShadow>());
    RegisterFrameClassName(FrameClassOf<TKFRM_PictureEffectColoring>());
    RegisterFrameClassName(FrameClassOf<TKFRM_PictureEffectVignette>());
    RegisterFrameClassName(FrameClassOf<TKFRM_PictureEffectTransparency>());
    RegisterFrameClassName(FrameClassOf<TKFRM_PictureCreateFromURL>());

    // The printer's dialog.
    static TKolvexPrintDialog printDialog;
    SetKolvexPrintDialog(&printDialog);
}

void RegisterGraphicsPrimitivesFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("graphics primitive frames"), &StartGraphicsPrimitivesFrames);
    Steps.Register(kstp_UserInterface, QStringLiteral("graphics sign scripts"), &InstallGraphicsSignScriptServices,
                   &UninstallGraphicsSignScriptServices);
}
