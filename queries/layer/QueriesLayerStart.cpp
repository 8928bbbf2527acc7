#include "queries/layer/QueriesLayerStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "queries/layer/QueriesLayerClassIDs.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_ClauselAttributes.h"
#include "queries/layer/TK_SVQ_ClauselTransition.h"
#include "queries/layer/TK_SVQ_ClauselTreePos.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_SearchDef.h"

#include <QtCore/QString>

void RegisterQueriesLayerClasses()
{
    RegisterModelClass<TKClass_SVQ_SearchDef>(SVQSearchDefClassID);
    RegisterModelClass<TKClass_SVQ_Clausel>(SVQClauselClassID);
    RegisterModelClass<TKClass_SVQ_ClauselTreePos>(SVQClauselTreePosClassID);
    RegisterModelClass<TKClass_SVQ_ClauselTransition>(SVQClauselTransitionClassID);
    RegisterModelClass<TKClass_SVQ_ClauselAttributes>(SVQClauselAttributesClassID);
    RegisterModelClass<TKClass_SVQ_Clausels>(SVQClauselsClassID);
}

void RegisterQueriesLayerStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("layer-query classes"), &RegisterQueriesLayerClasses);
}
