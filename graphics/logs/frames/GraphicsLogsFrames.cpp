/*
 * Fills the frame-class registration table with the property frames of a borehole log, from the
 * layer column and depth axis to wells, documents, samples and groundwater. Control arrives in two
 * stages: RegisterGraphicsLogsFramesStartupSteps files one step under the user-interface phase,
 * and StartGraphicsLogsFrames does the registering when that step is run. The code keeps no state
 * of its own; its whole effect goes through RegisterFrameClassName. Each frame type shows up
 * twice, as an include and as a FrameClassOf entry in one of the loops.
 */
#include "graphics/logs/frames/GraphicsLogsFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/logs/frames/TKFRM_CommandScript.h"
#include "graphics/logs/frames/TKFRM_DepthAxisParams.h"
#include "graphics/logs/frames/TKFRM_DepthAxisText.h"
#include "graphics/logs/frames/TKFRM_LogDrawType.h"
#include "graphics/logs/frames/TKFRM_LogFilters.h"
#include "graphics/logs/frames/TKFRM_LogDataSource.h"
#include "graphics/logs/frames/TKFRM_LogLayerQuery.h"
#include "graphics/logs/frames/TKFRM_LogLayerQueryGeothermic.h"
#include "graphics/logs/frames/TKFRM_LogLayerQueryOperation.h"
#include "graphics/logs/frames/TKFRM_LogLayerSingleQuery.h"
#include "graphics/logs/frames/TKFRM_LogLayers.h"
#include "graphics/logs/frames/TKFRM_LogLines.h"
#include "graphics/logs/frames/TKFRM_LogMainLayers.h"
#include "graphics/logs/frames/TKFRM_LogPlasticity.h"
#include "graphics/logs/frames/TKFRM_LogSign.h"
#include "graphics/logs/frames/TKFRM_LogSignLevel.h"
#include "graphics/logs/frames/TKFRM_LogSubLayers.h"
#include "graphics/logs/frames/TKFRM_LogSubLayersArea.h"
#include "graphics/logs/frames/TKFRM_LogSubLayersBISWENParams.h"
#include "graphics/logs/frames/TKFRM_LogSubLayersSymbol.h"
#include "graphics/logs/frames/TKFRM_LogTableType.h"
#include "graphics/logs/frames/TKFRM_MObjectFrameElevation.h"
#include "graphics/logs/frames/TKFRM_MObjectFrameLink.h"
#include "graphics/logs/frames/TKFRM_MObjectFrameParams.h"
#include "graphics/logs/frames/TKFRM_ObjectFrameLinkOptions.h"
#include "graphics/logs/frames/TKFRM_SObjectFrame.h"
#include "graphics/logs/frames/TKFRM_SubLayersK1InterbeddingParams.h"
#include "graphics/logs/frames/TKFRM_SampleDrawType.h"
#include "graphics/logs/frames/TKFRM_SampleGraphicOptions.h"
#include "graphics/logs/frames/TKFRM_SampleSourceOptions.h"
#include "graphics/logs/frames/TKFRM_SampleText.h"
#include "graphics/logs/frames/TKFRM_SampleTextMacro.h"
#include "graphics/logs/frames/TKFRM_SurferScriptContainer.h"
#include "graphics/logs/frames/TKFRM_GWaterDataSource.h"
#include "graphics/logs/frames/TKFRM_GWaterGraphicOptions.h"
#include "graphics/logs/frames/TKFRM_GWaterText.h"
#include "graphics/logs/frames/TKFRM_LogBoreholeDocuments.h"
#include "graphics/logs/frames/TKFRM_LogBoreholeDocumentsHeader.h"
#include "graphics/logs/frames/TKFRM_LogTextMacro.h"
#include "graphics/logs/frames/TKFRM_LogTextOptions.h"
#include "graphics/logs/frames/TKFRM_SymbolLogDataSource.h"
#include "graphics/logs/frames/TKFRM_WellDataSource.h"
#include "graphics/logs/frames/TKFRM_WellGraphic.h"
#include "graphics/logs/frames/TKFRM_WellGraphicLines.h"
#include "graphics/logs/frames/TKFRM_WellHorScale.h"
#include "graphics/logs/frames/TKFRM_WellPiezo.h"
#include "graphics/logs/frames/TKFRM_WellPiezometers.h"
#include "graphics/logs/frames/TKFRM_WellTableText.h"
#include "graphics/logs/frames/TKFRM_WellText.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QString>

// Nothing scans the includes: a frame type is registered here by being named in one of the lists,
// and an include alone has no effect. The five loops do the same work on separate groups, and no
// result is checked between them, so one group does not depend on the outcome of another.
void StartGraphicsLogsFrames()
{
    // The braces form a std::initializer_list, so each FrameClassOf call has to give the same type
    // whatever frame it is instantiated for. The whole list is built before the loop body first
    // runs: all 18 descriptors exist by the time TKFRM_LogDrawType, the first one, is registered.
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_LogDrawType>(), FrameClassOf<TKFRM_LogTableType>(), FrameClassOf<TKFRM_LogLayers>(),
          FrameClassOf<TKFRM_LogMainLayers>(), FrameClassOf<TKFRM_LogSign>(), FrameClassOf<TKFRM_LogSignLevel>(),
          FrameClassOf<TKFRM_LogSubLayers>(), FrameClassOf<TKFRM_LogSubLayersArea>(),
          FrameClassOf<TKFRM_LogSubLayersSymbol>(), FrameClassOf<TKFRM_LogSubLayersBISWENParams>(),
          FrameClassOf<TKFRM_SubLayersK1InterbeddingParams>(), FrameClassOf<TKFRM_LogPlasticity>(),
          FrameClassOf<TKFRM_LogLines>(), FrameClassOf<TKFRM_LogFilters>(), FrameClassOf<TKFRM_DepthAxisParams>(),
          FrameClassOf<TKFRM_DepthAxisText>(), FrameClassOf<TKFRM_SurferScriptContainer>(),
          FrameClassOf<TKFRM_CommandScript>()})
        RegisterFrameClassName(frame);
    // Registration follows the order of the list, so the single query, operation and geothermic
    // frames go in before TKFRM_LogLayerQuery.
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_SObjectFrame>(), FrameClassOf<TKFRM_MObjectFrameParams>(),
          FrameClassOf<TKFRM_MObjectFrameElevation>(), FrameClassOf<TKFRM_MObjectFrameLink>(),
          FrameClassOf<TKFRM_LogDataSource>(), FrameClassOf<TKFRM_SymbolLogDataSource>(),
          FrameClassOf<TKFRM_LogLayerSingleQuery>(), FrameClassOf<TKFRM_LogLayerQueryOperation>(),
          FrameClassOf<TKFRM_LogLayerQueryGeothermic>(), FrameClassOf<TKFRM_LogLayerQuery>(),
          FrameClassOf<TKFRM_ObjectFrameLinkOptions>()})
        RegisterFrameClassName(frame);
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_WellDataSource>(), FrameClassOf<TKFRM_WellGraphic>(),
          FrameClassOf<TKFRM_WellGraphicLines>(), FrameClassOf<TKFRM_WellHorScale>(),
          FrameClassOf<TKFRM_WellPiezometers>(), FrameClassOf<TKFRM_WellPiezo>(),
          FrameClassOf<TKFRM_WellTableText>(), FrameClassOf<TKFRM_WellText>()})
        RegisterFrameClassName(frame);
    // The loop variable is a copy that lasts for one pass, and the list ends with the loop, so
    // RegisterFrameClassName must not hold on to the address of either.
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_LogTextMacro>(), FrameClassOf<TKFRM_LogTextOptions>(),
          FrameClassOf<TKFRM_LogBoreholeDocuments>(), FrameClassOf<TKFRM_LogBoreholeDocumentsHeader>()})
        RegisterFrameClassName(frame);
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_SampleDrawType>(), FrameClassOf<TKFRM_SampleGraphicOptions>(),
          FrameClassOf<TKFRM_SampleText>(), FrameClassOf<TKFRM_SampleTextMacro>(),
          FrameClassOf<TKFRM_GWaterGraphicOptions>(), FrameClassOf<TKFRM_GWaterText>(),
          FrameClassOf<TKFRM_SampleSourceOptions>(), FrameClassOf<TKFRM_GWaterDataSource>()})
        RegisterFrameClassName(frame);
}

void RegisterGraphicsLogsFramesStartupSteps(TKStartupSteps& Steps)
{
    // Passes the address of the function without calling it, so no frame is registered at this
    // point. The function has to keep its form without parameters or result to fit as a step.
    Steps.Register(kstp_UserInterface, QStringLiteral("borehole log frames"), &StartGraphicsLogsFrames);
}
