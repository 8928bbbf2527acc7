/*
 * Registers the frames for layout lists and for the overview's quick-view settings, 26 by name in
 * all. Three frame models are also registered as key classes through RegisterFrameKeyClass(). The
 * two kinds of call take different types: the TKFRM_ classes go in by name, the TKFrame_ classes
 * as keys. The function runs as a user-interface startup step and has no counterpart that takes
 * the entries out again.
 */
#include "graphics/window/frames/GraphicsLayoutFrames.h"

#include "graphics/document/TK_LegendMacroAsText.h"
#include "graphics/window/frames/FRM_FavouredLayout.h"
#include "graphics/window/frames/FRM_GraphicQVClasses.h"
#include "graphics/window/frames/FRM_GraphicQVConfig.h"
#include "graphics/window/frames/FRM_LayoutCollection.h"
#include "graphics/window/frames/FRM_LegendMacroAsText.h"
#include "graphics/window/frames/FRM_LayoutGroup.h"
#include "graphics/window/frames/FRM_LayoutList.h"
#include "graphics/window/frames/FRM_LayoutListPicture.h"
#include "graphics/window/frames/FRM_LayoutListPictures.h"
#include "graphics/window/frames/FRM_PictureDataSource.h"
#include "graphics/window/frames/FRM_PictureDrawOptions.h"
#include "graphics/window/frames/FRM_QVC_Coordinates.h"
#include "graphics/window/frames/FRM_QVC_Layers.h"
#include "graphics/window/frames/FRM_QVC_MFrameStartElevation.h"
#include "graphics/window/frames/FRM_QVConfigTree.h"
#include "graphics/window/frames/FRM_QVErrorLayout.h"
#include "graphics/window/frames/FRM_QVLayout.h"
#include "graphics/window/frames/FRM_QVLayoutFolder.h"
#include "graphics/window/frames/FRM_QVLayoutsConfig.h"
#include "graphics/window/frames/FRM_QVLayoutsFavoured.h"
#include "graphics/window/frames/FRM_QVC_PrintPageStartNumber.h"
#include "graphics/window/frames/FRM_QVC_ScaleParamsHorScale.h"
#include "graphics/window/frames/FRM_QVC_ScaleParamsVerScale.h"
#include "graphics/window/frames/FRM_QVC_SelectionSelElement.h"
#include "graphics/window/frames/FRM_QVC_TextSelElement.h"
#include "graphics/window/frames/FRM_VarPicture.h"
#include "graphics/window/TK_QVLayouts.h"
#include "ui/frames/KolvexFrameRegistration.h"

void RegisterGraphicsLayoutFrames()
{
    // Six of the frames for single quick-view settings; two more of the QVC group, the start
    // elevation and the coordinates, are in the last list of this function.
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_QVC_Layers>(), FrameClassOf<TKFRM_QVC_PrintPageStartNumber>(),
          FrameClassOf<TKFRM_QVC_ScaleParamsHorScale>(), FrameClassOf<TKFRM_QVC_ScaleParamsVerScale>(),
          FrameClassOf<TKFRM_QVC_SelectionSelElement>(), FrameClassOf<TKFRM_QVC_TextSelElement>()})
        RegisterFrameClassName(frame);
    // The nine frames for layout lists, their groups and their pictures.
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_LayoutList>(), FrameClassOf<TKFRM_LayoutCollection>(), FrameClassOf<TKFRM_LayoutGroup>(),
          FrameClassOf<TKFRM_LayoutListPictures>(), FrameClassOf<TKFRM_LayoutListPicture>(),
          FrameClassOf<TKFRM_FavouredLayout>(), FrameClassOf<TKFRM_PictureDataSource>(),
          FrameClassOf<TKFRM_PictureDrawOptions>(), FrameClassOf<TKFRM_VarPicture>()})
        RegisterFrameClassName(frame);
    // A legend label typed as text: the key of the element that offers it.
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_LegendMacroAsText>());
    // The legend text needs both entries: the key class above stands for the model, this one for
    // the frame that edits it. Dropping either leaves half of the pair.
    RegisterFrameClassName(FrameClassOf<TKFRM_LegendMacroAsText>());
    // The frame models of the overview's favourites view and of a layout that could not be loaded.
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_QVLayoutsFavoured>());
    // The frames for this model and for the favourites model above follow by name in the list
    // below. Here the keys come before the names, while the style and page frames do it the other
    // way round.
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_QVErrorLayout>());
    // Ten frames of the overview itself. Only the favourites and error-layout frames have their
    // key classes registered in this function.
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_QVLayoutFolder>(), FrameClassOf<TKFRM_QVErrorLayout>(),
          FrameClassOf<TKFRM_QVLayoutsFavoured>(), FrameClassOf<TKFRM_QVConfigTree>(),
          FrameClassOf<TKFRM_GraphicQVClasses>(), FrameClassOf<TKFRM_GraphicQVConfig>(),
          FrameClassOf<TKFRM_QVC_MFrameStartElevation>(), FrameClassOf<TKFRM_QVC_Coordinates>(),
          FrameClassOf<TKFRM_QVLayoutsConfig>(), FrameClassOf<TKFRM_QVLayout>()})
        RegisterFrameClassName(frame);
}
