/*
 * Registers 31 style frames by name, for lines, axes, fonts, texts, signs, symbols and legends,
 * and two frame models as key classes. Other frames can then find these as sub-frames through
 * their names, so a class left out of the list is missing there as well, not only as an editor of
 * its own. RegisterGraphicsWindowStartupSteps() passes the function on as a user-interface step
 * without a stop function.
 */
#include "graphics/window/frames/GraphicsStyleFrames.h"

#include "graphics/window/frames/FRM_Axis.h"
#include "graphics/window/frames/FRM_BasicRectPos.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "graphics/window/frames/FRM_BasicLineWide.h"
#include "graphics/window/frames/FRM_BasicTickLineHorz.h"
#include "graphics/window/frames/FRM_LegendItemStructure.h"
#include "graphics/window/frames/FRM_LegendMacro.h"
#include "graphics/window/frames/FRM_LegendOptions.h"
#include "graphics/window/frames/FRM_PolyCurve.h"
#include "graphics/window/frames/FRM_RangeLegendItem.h"
#include "graphics/window/frames/FRM_RTFSimpleText.h"
#include "graphics/window/frames/FRM_RTFVarTextMacro.h"
#include "graphics/window/frames/FRM_VarTextMacro.h"
#include "graphics/window/frames/FRM_MergedSign.h"
#include "graphics/window/frames/FRM_SignColors.h"
#include "graphics/window/frames/FRM_SimpleRaster.h"
#include "graphics/window/frames/FRM_SimpleSignColors.h"
#include "graphics/window/frames/FRM_SimpleVectorSign.h"
#include "graphics/window/frames/FRM_SingleSymbol.h"
#include "graphics/window/frames/FRM_SymbolSignOutLine.h"
#include "graphics/window/frames/FRM_UserClassName.h"
#include "graphics/window/frames/FRM_Font.h"
#include "graphics/window/frames/FRM_FontAngleHorAlign.h"
#include "graphics/window/frames/FRM_FontBasic.h"
#include "graphics/window/frames/FRM_FontBasicAngleHorAlign.h"
#include "graphics/window/frames/FRM_FontBasicOpaque.h"
#include "graphics/window/frames/FRM_FontBasicSpecialAlign.h"
#include "graphics/window/frames/FRM_FontExtended.h"
#include "graphics/window/frames/FRM_FontOpaque.h"
#include "graphics/window/frames/FRM_FontSpecialAlign.h"
#include "graphics/window/frames/FRM_FontVertAlign.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "ui/frames/KolvexFrameRegistration.h"

// The names go in first and the two key classes after them. Both key classes have their editing
// frame in the list, so the model and the frame of an outline or a vector sign are registered
// together.
void RegisterGraphicsStyleFrames()
{
    // Ten of the entries are font frames that differ in the settings they combine, such as
    // opacity, angle or alignment. Each is a class of its own and needs its own entry, as
    // registering one does not bring in its relatives. The braced list compiles only while each
    // entry gives the same TK3PropertyFrameClass type.
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_BasicLineHorz>(), FrameClassOf<TKFRM_BasicLineWide>(),
          FrameClassOf<TKFRM_BasicTickLineHorz>(), FrameClassOf<TKFRM_Axis>(), FrameClassOf<TKFRM_PolyCurve>(),
          FrameClassOf<TKFRM_FontBasic>(), FrameClassOf<TKFRM_FontExtended>(), FrameClassOf<TKFRM_Font>(),
          FrameClassOf<TKFRM_FontOpaque>(), FrameClassOf<TKFRM_FontBasicOpaque>(),
          FrameClassOf<TKFRM_FontAngleHorAlign>(), FrameClassOf<TKFRM_FontBasicAngleHorAlign>(),
          FrameClassOf<TKFRM_FontSpecialAlign>(), FrameClassOf<TKFRM_FontBasicSpecialAlign>(),
          FrameClassOf<TKFRM_FontVertAlign>(), FrameClassOf<TKFRM_MergedSign>(),
          FrameClassOf<TKFRM_SignColors>(), FrameClassOf<TKFRM_SimpleRaster>(),
          FrameClassOf<TKFRM_SimpleSignColors>(), FrameClassOf<TKFRM_SymbolSignOutLine>(),
          FrameClassOf<TKFRM_SingleSymbol>(), FrameClassOf<TKFRM_UserClassName>(),
          FrameClassOf<TKFRM_BasicRectPos>(), FrameClassOf<TKFRM_RTFSimpleText>(),
          FrameClassOf<TKFRM_SimpleVectorSign>(), FrameClassOf<TKFRM_RTFVarTextMacro>(),
          FrameClassOf<TKFRM_VarTextMacro>(), FrameClassOf<TKFRM_LegendOptions>(),
          FrameClassOf<TKFRM_LegendItemStructure>(), FrameClassOf<TKFRM_LegendMacro>(),
          FrameClassOf<TKFRM_RangeLegendItem>()})
        RegisterFrameClassName(frame);
    // The descriptors the fill and outline models name for their editors.
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_SymbolSignOutLine>());
    // This takes the model class TKFrame_SimpleVectorSign; the similarly named
    // TKFRM_SimpleVectorSign in the list above is the frame. Swapping the two prefixes mixes up
    // model and editor.
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_SimpleVectorSign>());
}
