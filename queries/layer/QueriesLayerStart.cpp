#include "queries/layer/QueriesLayerStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "queries/layer/QueriesLayerClassIDs.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_ClauselAttributes.h"
#include "queries/layer/TK_SVQ_ClauselTransition.h"
#include "queries/layer/TK_SVQ_ClauselTreePos.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Folge.h"
#include "queries/layer/TK_SVQ_FolgeDepth.h"
#include "queries/layer/TK_SVQ_Folgen.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerSearch.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_PaketGeneral.h"
#include "queries/layer/TK_SVQ_PaketThickness.h"
#include "queries/layer/TK_SVQ_Pakete.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "queries/layer/TK_SVQ_Stockwerk.h"

#include <QtCore/QString>

void RegisterQueriesLayerClasses()
{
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
}

void RegisterQueriesLayerStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("layer-query classes"), &RegisterQueriesLayerClasses);
}
