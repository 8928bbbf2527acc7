#include "graphics/logs/frames/GraphicsLogsFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/logs/frames/TKFRM_CommandScript.h"
#include "graphics/logs/frames/TKFRM_DepthAxisParams.h"
#include "graphics/logs/frames/TKFRM_DepthAxisText.h"
#include "graphics/logs/frames/TKFRM_LogDrawType.h"
#include "graphics/logs/frames/TKFRM_LogFilters.h"
#include "graphics/logs/frames/TKFRM_LogDataSource.h"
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
#include "graphics/logs/frames/TKFRM_SObjectFrame.h"
#include "graphics/logs/frames/TKFRM_SubLayersK1InterbeddingParams.h"
#include "graphics/logs/frames/TKFRM_SurferScriptContainer.h"
#include "graphics/logs/frames/TKFRM_SymbolLogDataSource.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QString>

void StartGraphicsLogsFrames()
{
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
    for (const TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_SObjectFrame>(), FrameClassOf<TKFRM_MObjectFrameParams>(),
          FrameClassOf<TKFRM_MObjectFrameElevation>(), FrameClassOf<TKFRM_MObjectFrameLink>(),
          FrameClassOf<TKFRM_LogDataSource>(), FrameClassOf<TKFRM_SymbolLogDataSource>(),
          FrameClassOf<TKFRM_LogLayerSingleQuery>(), FrameClassOf<TKFRM_LogLayerQueryOperation>(),
          FrameClassOf<TKFRM_LogLayerQueryGeothermic>()})
        RegisterFrameClassName(frame);
}

void RegisterGraphicsLogsFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("borehole log frames"), &StartGraphicsLogsFrames);
}
