/*
 * Enters ten frame classes by name in the frame registration, in a single pass over one list.
 * RegisterGraphicsWindowStartupSteps() hands the function to the startup steps as part of the
 * user-interface stage, with no matching stop function.
 */
#include "graphics/window/frames/GraphicsEditorFrames.h"

#include "graphics/window/frames/FRM_ComplexGroupOptions.h"
#include "graphics/window/frames/FRM_ComplexGroupPos.h"
#include "graphics/window/frames/FRM_ElementarBasic.h"
#include "graphics/window/frames/FRM_Graphic.h"
#include "graphics/window/frames/FRM_GroupElements.h"
#include "graphics/window/frames/FRM_Layers.h"
#include "graphics/window/frames/FRM_MultiSelection.h"
#include "graphics/window/frames/FRM_MultiSelectionGroup.h"
#include "graphics/window/frames/FRM_OtherLayer.h"
#include "graphics/window/frames/FRM_ZReihenfolge.h"
#include "ui/frames/KolvexFrameRegistration.h"

void RegisterGraphicsEditorFrames()
{
    // Each entry must yield the same TK3PropertyFrameClass type for the braced list to compile. A
    // new frame needs its header above and an entry here.
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_Graphic>(), FrameClassOf<TKFRM_ElementarBasic>(), FrameClassOf<TKFRM_OtherLayer>(),
          FrameClassOf<TKFRM_ZReihenfolge>(), FrameClassOf<TKFRM_MultiSelection>(),
          FrameClassOf<TKFRM_MultiSelectionGroup>(), FrameClassOf<TKFRM_ComplexGroupPos>(),
          FrameClassOf<TKFRM_ComplexGroupOptions>(), FrameClassOf<TKFRM_GroupElements>(),
          FrameClassOf<TKFRM_Layers>()})
        RegisterFrameClassName(frame);
}
