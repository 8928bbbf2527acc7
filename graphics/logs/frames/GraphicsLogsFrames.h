#pragma once

// The start of the borehole log's frames: the frame names it brings to the frame-class
// registration table (ui/frames/KolvexFrameRegistration.h).

class TKStartupSteps;

// Registers by name the frames of the layer column: TKFRM_LogDrawType, TKFRM_LogTableType,
// TKFRM_LogLayers, TKFRM_LogMainLayers, TKFRM_LogSign, TKFRM_LogSignLevel, TKFRM_LogSubLayers,
// TKFRM_LogSubLayersArea, TKFRM_LogSubLayersSymbol, TKFRM_LogSubLayersBISWENParams,
// TKFRM_SubLayersK1InterbeddingParams, TKFRM_LogPlasticity, TKFRM_LogLines and TKFRM_LogFilters;
// those of the depth axis, TKFRM_DepthAxisParams and TKFRM_DepthAxisText; and those of the
// scripter setting and its scripts, TKFRM_SurferScriptContainer and TKFRM_CommandScript.
// Those of object frames: TKFRM_SObjectFrame, TKFRM_MObjectFrameParams,
// TKFRM_MObjectFrameElevation and TKFRM_MObjectFrameLink; and those of the log's data source,
// TKFRM_LogDataSource, TKFRM_SymbolLogDataSource, TKFRM_LogLayerSingleQuery,
// TKFRM_LogLayerQueryOperation and TKFRM_LogLayerQueryGeothermic.
// The frames of the well: TKFRM_WellDataSource, TKFRM_WellGraphic, TKFRM_WellGraphicLines,
// TKFRM_WellHorScale, TKFRM_WellPiezometers, TKFRM_WellPiezo, TKFRM_WellTableText and
// TKFRM_WellText. The frames of the log's texts and documents: TKFRM_LogTextMacro,
// TKFRM_LogTextOptions, TKFRM_LogBoreholeDocuments and TKFRM_LogBoreholeDocumentsHeader. The
// frames of the sample and groundwater columns: TKFRM_SampleDrawType,
// TKFRM_SampleGraphicOptions, TKFRM_SampleText, TKFRM_SampleTextMacro,
// TKFRM_GWaterGraphicOptions, TKFRM_GWaterText, TKFRM_SampleSourceOptions and
// TKFRM_GWaterDataSource.
void StartGraphicsLogsFrames();
// The library's start-up step (at the user-interface start, before the registration table).
void RegisterGraphicsLogsFramesStartupSteps(TKStartupSteps& Steps);
