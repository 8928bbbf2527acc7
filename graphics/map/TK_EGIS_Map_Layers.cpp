// Adding layers to the map document.
#include "graphics/map/TK_EGIS_Map.h"

#include "core/messages/EKolvexError.h"
#include "db/project/KOMNodeQueries.h"
#include "graphics/map/TK_EGIS_LayerQuery.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"

namespace TK_EGIS_Map_Layers_impl {
namespace {

constexpr quint16 kMsgSeveralSubQueries = 4858;

} // namespace
} // namespace TK_EGIS_Map_Layers_impl

TKClass_EGIS_LayerQuery* TKClass_EGIS_Map::PrepareKolvexQueryLayerFromKOMNode(TK_Kolvex* AKnoten)
{
    using namespace TK_EGIS_Map_Layers_impl;
    auto* query = dynamic_cast<TKClass_KQQuery*>(KOMNodeObjectQuery(AKnoten));
    if (!query)
        return nullptr;
    const TKClass_KQSingleQueries* singles = query->GetQueries()->GetSingleQueries();
    if (!query->GetQueries()->ExecuteSequence() && singles && singles->Count() > 1)
        throw EKolvexError::CreateResFmt(kMsgSeveralSubQueries, {query->QueryName()});
    auto* layer = ObjectAs<TKClass_EGIS_LayerQuery>(EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerQuery>()));
    if (!layer)
        return nullptr;
    layer->KQQuery()->AssignClass(query);
    layer->SetTemplateObjID(query->TemplateObjID());
    layer->SetDisplayName(AKnoten->UserClassName());
    layer->LayerBasic()->SetLayerType(lt_KolvexQuery);
    SetLayerLoadedHandler(layer, &TKClass_EGIS_Map::OnDragDropLayerLoaded);
    // A layer that fails is shown its errors and removed while it builds.
    const qsizetype before = LayerCount();
    layer->BuildLayer(UseCompleteLoading);
    return LayerCount() == before ? layer : nullptr;
}
