/*
 * Ties the classes of borehole logs, layer signs, sub-layers, wells, samples and groundwater to
 * their stored class ids. RegisterGraphicsLogsStartupSteps enters the registration as a startup
 * step, and that step installs the conversions for old elements, then registers class after class
 * and adds one configuration setting for the wells. The ids come from constants, so this list
 * decides only which type belongs to which id.
 */
#include "graphics/logs/GraphicsLogsStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/TK_QVConfigCatalogue.h"
#include "graphics/logs/GraphicsLogsClassIDs.h"
#include "graphics/logs/TK_DrawEditLayerBoundary.h"
#include "graphics/logs/TK_DrawGWater.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_DrawSamples.h"
#include "graphics/logs/TK_DrawSymbolLog.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/logs/TK_DrawWell.h"
#include "graphics/logs/TK_Well.h"

#include <QtCore/QString>

void RegisterGraphicsLogsClasses()
{
    InstallLogsOldElementConversions();
    // The type and the constant in each call must belong together: the id is what stands in stored
    // class streams, so 178 in a stream means TKClass_DrawLog. Swapping two constants compiles
    // without complaint but changes the meaning of existing files.
    RegisterModelClass<TKClass_DrawLog>(DrawLogClassID);
    RegisterModelClass<TKClass_DrawEdit_LayerBoundary>(DrawEditLayerBoundaryClassID);
    RegisterModelClass<TKClass_SymbolLog>(SymbolLogClassID);
    RegisterModelClass<TKClass_DrawSymbolLog>(DrawSymbolLogClassID);
    RegisterModelClass<TKClass_SymbolLogDataSource>(SymbolLogDataSourceClassID);
    RegisterModelClass<TKClass_LogBorhole>(LogBorholeClassID);
    // GraphicsLogsClassIDs.h does not define LogTableClassID itself; ids that the graphics
    // primitives already name come from their own header, which it includes. A constant not found
    // there should be looked up before a new one is added.
    RegisterModelClass<TKClass_LogTable>(LogTableClassID);
    RegisterModelClass<TKClass_LogGraphic>(LogGraphicClassID);
    RegisterModelClass<TKClass_Log>(LogClassID);
    RegisterModelClass<TKClass_LogTextOptions>(LogTextOptionsClassID);
    RegisterModelClass<TKClass_LogText>(LogTextClassID);
    RegisterModelClass<TKClass_LogLayers>(LogLayersClassID);
    RegisterModelClass<TKClass_LogTextMacro>(LogTextMacroClassID);
    RegisterModelClass<TKClass_LogLines>(LogLinesClassID);
    RegisterModelClass<TKClass_LogPlasticity>(LogPlasticityClassID);
    RegisterModelClass<TKClass_LogSpecialElements>(LogSpecialElementsClassID);
    RegisterModelClass<TKClass_LogFilters>(LogFiltersClassID);
    RegisterModelClass<TKClass_LogBoreholeDocumentsHeader>(LogBoreholeDocumentsHeaderClassID);
    RegisterModelClass<TKClass_LogBoreholeDocuments>(LogBoreholeDocumentsClassID);

    // The calls are grouped by subject, not by number: this group starts at 173, below the 178 of
    // the first one. An id therefore cannot be read off from a neighbouring line.
    RegisterModelClass<TKClass_LogDataSource>(LogDataSourceClassID);
    RegisterModelClass<TKClass_MainLayers>(MainLayersClassID);
    RegisterModelClass<TKClass_LayerSign>(LayerSignClassID);
    RegisterModelClass<TKClass_LayerBorders>(LayerBordersClassID);
    RegisterModelClass<TKClass_LayerSignLevel>(LayerSignLevelClassID);
    RegisterModelClass<TKClass_LogLayerQuery>(LogLayerQueryClassID);
    RegisterModelClass<TKClass_LogLayerQueryOperation>(LogLayerQueryOperationClassID);
    RegisterModelClass<TKClass_LogLayerSingleQuery>(LogLayerSingleQueryClassID);
    RegisterModelClass<TKClass_SubLayers>(SubLayersClassID);
    RegisterModelClass<TKClass_SubLayersVOSK>(SubLayersVOSKClassID);
    RegisterModelClass<TKClass_SubLayersVOSKLayers>(SubLayersVOSKLayersClassID);
    RegisterModelClass<TKClass_SubLayersVOSKSymbols>(SubLayersVOSKSymbolsClassID);
    RegisterModelClass<TKClass_SubLayersBISWENParams>(SubLayersBISWENParamsClassID);
    RegisterModelClass<TKClass_SubLayersBISWENLines>(SubLayersBISWENLinesClassID);
    RegisterModelClass<TKClass_SubLayersBISWEN>(SubLayersBISWENClassID);
    // The sub-layer families do not number their parts alike. K1 has its layers at 273 and itself
    // at 274, K3 has itself at 591 and its layers at 592, and Z1 comes last at 629 after symbols
    // and layers. Copying one family's pattern for another would give wrong ids.
    RegisterModelClass<TKClass_SubLayersK1Layers>(SubLayersK1LayersClassID);
    RegisterModelClass<TKClass_SubLayersK1>(SubLayersK1ClassID);
    RegisterModelClass<TKClass_SubLayersK3>(SubLayersK3ClassID);
    RegisterModelClass<TKClass_SubLayersK3Layers>(SubLayersK3LayersClassID);
    // The interbedding classes of K1 have ids far from the family's 273 and 274: 605 for the class
    // and 606 for its parameters.
    RegisterModelClass<TKClass_SubLayersK1Interbedding>(SubLayersK1InterbeddingClassID);
    RegisterModelClass<TKClass_SubLayersK1InterbeddingParams>(SubLayersK1InterbeddingParamsClassID);
    RegisterModelClass<TKClass_SubLayersK1InterbeddingLines>(SubLayersK1InterbeddingLinesClassID);
    RegisterModelClass<TKClass_SubLayersR1>(SubLayersR1ClassID);
    RegisterModelClass<TKClass_SubLayersR1Layers>(SubLayersR1LayersClassID);
    RegisterModelClass<TKClass_SubLayersZ1Symbols>(SubLayersZ1SymbolsClassID);
    RegisterModelClass<TKClass_SubLayersZ1Layers>(SubLayersZ1LayersClassID);
    RegisterModelClass<TKClass_SubLayersZ1>(SubLayersZ1ClassID);

    RegisterModelClass<TKClass_Well>(WellClassID);
    RegisterModelClass<TKClass_WellHorScale>(WellHorScaleClassID);
    RegisterModelClass<TKClass_WellSourceOptions>(WellSourceOptionsClassID);
    RegisterModelClass<TKClass_WellGraphicOptions>(WellGraphicOptionsClassID);
    RegisterModelClass<TKClass_WellTextOptions>(WellTextOptionsClassID);
    RegisterModelClass<TKClass_WellTableText>(WellTableTextClassID);
    RegisterModelClass<TKClass_WellText>(WellTextClassID);
    RegisterModelClass<TKClass_Piezometer>(PiezometerClassID);
    RegisterModelClass<TKClass_Piezometers>(PiezometersClassID);
    RegisterModelClass<TKClass_WellGraphicLines>(WellGraphicLinesClassID);
    RegisterModelClass<TKClass_QVC_ScaleParamsHorScale>(QVCScaleParamsHorScaleClassID);
    // The setting names the class by a string that the compiler does not check against the type
    // registered just above. If the class is renamed, this text has to be considered separately.
    RegisterQVConfigSetting(kqvg_Scales, QStringLiteral("TKClass_QVC_ScaleParamsHorScale"), 2, 2);
    // The drawn element has id 264, right after the 263 of TKClass_Well, though it is registered
    // at the end of the well group.
    RegisterModelClass<TKClass_DrawWell>(DrawWellClassID);

    RegisterModelClass<TKClass_SampleTextOptions>(SampleTextOptionsClassID);
    RegisterModelClass<TKClass_SampleTextMacro>(SampleTextMacroClassID);
    RegisterModelClass<TKClass_SampleText>(SampleTextClassID);
    RegisterModelClass<TKClass_SampleTable>(SampleTableClassID);
    RegisterModelClass<TKClass_SampleGraphic>(SampleGraphicClassID);
    RegisterModelClass<TKClass_SampleGraphicOptions>(SampleGraphicOptionsClassID);
    RegisterModelClass<TKClass_SampleDrawType>(SampleDrawTypeClassID);
    RegisterModelClass<TKClass_SampleSourceOptions>(SampleSourceOptionsClassID);
    RegisterModelClass<TKClass_Samples>(SamplesClassID);
    RegisterModelClass<TKClass_DrawSamples>(DrawSamplesClassID);

    RegisterModelClass<TKClass_GWaterGraphicOptions>(GWaterGraphicOptionsClassID);
    RegisterModelClass<TKClass_GWaterTextOptions>(GWaterTextOptionsClassID);
    RegisterModelClass<TKClass_GWaterSource>(GWaterSourceClassID);
    RegisterModelClass<TKClass_GWater>(GWaterClassID);
    RegisterModelClass<TKClass_DrawGWater>(DrawGWaterClassID);
}

void RegisterGraphicsLogsStartupSteps(TKStartupSteps& Steps)
{
    // Hands over the function's address instead of calling it, so this line registers no class by
    // itself; Steps decides when the function runs, under the kstp_Classes entry.
    Steps.Register(kstp_Classes, QStringLiteral("borehole log classes"), &RegisterGraphicsLogsClasses);
}
