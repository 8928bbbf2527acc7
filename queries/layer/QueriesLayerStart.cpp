/*
 * Connects the layer-query library to the program's start-up. RegisterQueriesLayerStartupSteps
 * only hands over function pointers and callbacks, and the work is done when the step list calls
 * them. The class step binds model types to their class ids, the services step fills hooks through
 * which other modules reach this library, and the system-file slot creates and frees the
 * layer-query registry. Installing and removing services form a pair: a hook that is set in one
 * has to be cleared in the other, or it would still lead into this library after removal.
 */
#include "queries/layer/QueriesLayerStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/PJ_Services.h"
#include "queries/layer/QueriesLayerClassIDs.h"
#include "queries/layer/TK_LogLayerQueryGeothermic.h"
#include "queries/layer/TK_RangeLegendItem.h"
#include "queries/layer/TK_RangeLegendItems.h"
#include "queries/layer/TK_SVQ_Calculation.h"
#include "queries/layer/TK_SVQ_Calculations.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_ClauselAttributes.h"
#include "queries/layer/TK_SVQ_ClauselTransition.h"
#include "queries/layer/TK_SVQ_ClauselTreePos.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Folge.h"
#include "queries/layer/TK_SVQ_FolgeDepth.h"
#include "queries/layer/TK_SVQ_Folgen.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "queries/layer/TK_SVQ_Geothermics.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_LayerSearch.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_PaketGeneral.h"
#include "queries/layer/TK_SVQ_PaketThickness.h"
#include "queries/layer/TK_SVQ_Pakete.h"
#include "queries/layer/TK_SVQ_ProfileTypes.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "queries/layer/TK_SVQ_Stockwerk.h"
#include "queries/layer/TSVQ_LayerQueries.h"
#include "config/TK_ObjectTypeDefinitions.h"

#include <QtCore/QString>

void RegisterQueriesLayerClasses()
{
    // The pair on each line is the only link between a type and its class id here, so a new model
    // class of this library needs its own line with its own id. Collections and their item classes
    // are registered separately, for example SVQCalculationsClassID beside SVQCalculationClassID.
    // The child classes TKClass_GraphicSign and TKClass_IDList, which some of these types hold,
    // are not registered in this list.
    RegisterModelClass<TKClass_SVQ_SearchDef>(SVQSearchDefClassID);
    RegisterModelClass<TKClass_SVQ_Clausel>(SVQClauselClassID);
    RegisterModelClass<TKClass_SVQ_ClauselTreePos>(SVQClauselTreePosClassID);
    RegisterModelClass<TKClass_SVQ_ClauselTransition>(SVQClauselTransitionClassID);
    RegisterModelClass<TKClass_SVQ_ClauselAttributes>(SVQClauselAttributesClassID);
    RegisterModelClass<TKClass_SVQ_Clausels>(SVQClauselsClassID);
    RegisterModelClass<TKClass_SVQ_Layer>(SVQLayerClassID);
    RegisterModelClass<TKClass_SVQ_LayerSearch>(SVQLayerSearchClassID);
    RegisterModelClass<TKClass_SVQ_GroundWater>(SVQGroundWaterClassID);
    RegisterModelClass<TKClass_SVQ_ResultParams>(SVQResultParamsClassID);
    RegisterModelClass<TKClass_SVQ_Layers>(SVQLayersClassID);
    RegisterModelClass<TKClass_SVQ_Definitions>(SVQDefinitionsClassID);
    RegisterModelClass<TKClass_SVQ_Paket>(SVQPaketClassID);
    RegisterModelClass<TKClass_SVQ_PaketThickness>(SVQPaketThicknessClassID);
    RegisterModelClass<TKClass_SVQ_PaketGeneral>(SVQPaketGeneralClassID);
    RegisterModelClass<TKClass_SVQ_Stockwerk>(SVQStockwerkClassID);
    RegisterModelClass<TKClass_SVQ_Pakete>(SVQPaketeClassID);
    RegisterModelClass<TKClass_SVQ_FolgeDepth>(SVQFolgeDepthClassID);
    RegisterModelClass<TKClass_SVQ_Folge>(SVQFolgeClassID);
    RegisterModelClass<TKClass_SVQ_Folgen>(SVQFolgenClassID);
    RegisterModelClass<TKClass_SVQ_Calculation>(SVQCalculationClassID);
    RegisterModelClass<TKClass_SVQ_Calculations>(SVQCalculationsClassID);
    RegisterModelClass<TKClass_SVQ_Operation>(SVQOperationClassID);
    RegisterModelClass<TKClass_SVQ_Classifications>(SVQClassificationsClassID);
    RegisterModelClass<TKClass_SVQ_Execute>(SVQExecuteClassID);
    RegisterModelClass<TKClass_SVQ_LayerQuery>(SVQLayerQueryClassID);
    RegisterModelClass<TKClass_SVQ_Generalisations>(SVQGeneralisationsClassID);
    RegisterModelClass<TKClass_SVQ_ProfileTypes>(SVQProfileTypesClassID);
    RegisterModelClass<TKClass_SVQ_Geothermic>(SVQGeothermicClassID);
    RegisterModelClass<TKClass_SVQ_Geothermics>(SVQGeothermicsClassID);
    RegisterModelClass<TKClass_LogLayerQueryGeothermic>(LogLayerQueryGeothermicClassID);
    RegisterModelClass<TKClass_RangeLegendItem>(RangeLegendItemClassID);
    RegisterModelClass<TKClass_RangeLegendItems>(RangeLegendItemsClassID);
}

void InstallQueriesLayerServices()
{
    // The factory builds a new options object on each call, so callers do not share settings or
    // calculated intervals. release() gives up the creating handle and TKGeothermicOperationOwned
    // takes the object over; without it, two handles would claim the same object.
    SetGeothermicOperationFactory(
        [] { return TKGeothermicOperationOwned(TK_Kolvex::CreateRoot<TKClass_LogLayerQueryGeothermic>().release()); });
    // The hook holds a plain function pointer, so there is no state to free and clearing the hook
    // is enough to undo this.
    SetSVQ_PreviousVersionConversion(&SVQ_ConvertPreviousVersion);
    InstallLayerQueryRegistryServices();
}

void RemoveQueriesLayerServices()
{
    // An empty value takes the factory out of its hook. Objects that were already handed out
    // belong to their holders and are not touched here.
    SetGeothermicOperationFactory({});
    SetSVQ_PreviousVersionConversion({});
    RemoveLayerQueryRegistryServices();
}

void RegisterQueriesLayerStartupSteps(TKStartupSteps& Steps)
{
    // This step has no removal function, unlike the services step, so the class registrations are
    // not undone by this library.
    Steps.Register(kstp_Classes, QStringLiteral("layer-query classes"), &RegisterQueriesLayerClasses);
    // The text names only the display options, but the step also covers the previous-version
    // conversion and the registry services.
    Steps.Register(kstp_Services, QStringLiteral("geothermal display options"), &InstallQueriesLayerServices,
                   &RemoveQueriesLayerServices);
    // The slot takes a create and a free callback. The create callback ignores its string
    // argument, so nothing in it depends on which text the slot passes.
    Steps.SetSystemFileSlot(ksfs_LayerQueries, {[](const QString&) {
                                                    TSVQ_LayerQueries& registry = CreateKolvexLayerQueries();
                                                    // Without object type definitions the registry still
                                                    // exists, but no syntax classes are loaded into it.
                                                    // The definitions therefore have to be available
                                                    // before this slot runs if the syntax checks are
                                                    // wanted.
                                                    if (const TKClass_ObjectTypeDefinitions* definitions =
                                                            ObjectTypeDefinitions())
                                                        registry.LoadSyntaxClasses(*definitions);
                                                },
                                                &FreeKolvexLayerQueries});
}
