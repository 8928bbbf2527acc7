#include "graphics/window/frames/GraphicsPageFrames.h"

#include "config/TK_PaperSizes.h"
#include "graphics/window/frames/FRM_GraphicExtConfig.h"
#include "graphics/window/frames/FRM_GraphicLayoutOverviewConfig.h"
#include "graphics/window/frames/FRM_GraphicSelector.h"
#include "graphics/window/frames/FRM_Graphic_PaperSizes.h"
#include "graphics/window/frames/FRM_PageParams.h"
#include "graphics/window/frames/FRM_PaperSize.h"
#include "graphics/window/frames/FRM_ScaleBar.h"
#include "graphics/window/frames/FRM_ScaleParams.h"
#include "queries/object/TK_Selector.h"
#include "ui/frames/KolvexFrameRegistration.h"

void RegisterGraphicsPageFrames()
{
    // The scale bar's frame waits in the index until its model class exists.
    for (const TK3PropertyFrameClass frame : {FrameClassOf<TKFRM_PageParams>(), FrameClassOf<TKFRM_PaperSize>(),
                                              FrameClassOf<TKFRM_ScaleParams>(), FrameClassOf<TKFRM_ScaleBar>(),
                                              FrameClassOf<TKFRM_GraphicExtConfig>(),
                                              FrameClassOf<TKFRM_GraphicLayoutOverviewConfig>(),
                                              FrameClassOf<TKFRM_GraphicSelector>(),
                                              FrameClassOf<TKFRM_Graphic_PaperSizes>()})
        RegisterFrameClassName(frame);
    // The descriptor a document's quick-setting paper list names for its editor.
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_Graphic_PaperSizes>());
    // The descriptor a selector inside a graphic element answers for its editor.
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_GraphicSelector>());
}
