// STORED FORMAT: the layer search of layer definitions. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_LayerSearch.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexCollection.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "queries/layer/TK_SVQ_Layer.h"

namespace TK_SVQ_LayerSearch_impl {
namespace {

constexpr quint16 kMsgLayerTypes = 2101;
constexpr quint16 kMsgInvalidLayerIDs = 4395;
constexpr quint16 kMsgUsedToConfine = 4409;
constexpr quint16 kMsgConfinedByMainOnly = 4410;
constexpr qint32 kHelpLayerSearch = 6395;

// The checks of IKolvexLayerQuery used below take a list as comma-separated text.
QString idText(const TKClass_IDList& List)
{
    return List.GetSeparatedIDs(u',');
}

} // namespace
} // namespace TK_SVQ_LayerSearch_impl

// Besides the defaults, this sets up both id lists. HasLinkToThisLayerID and ClassIsValid use them
// without a null test, so they must exist from here on, even when empty.
void TKClass_SVQ_LayerSearch::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLayerSearch))
        SetLayerSearch(qls_egal);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLayerSub))
        SetLayerSub(qsu_egal);
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjLayerSubMust);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropLayerSubOE))
        SetLayerSubOE(qsu_only);
    InitKolvexClass(ClassOf<TKClass_IDList>(), ObjLayerSubOEDef);
}

void TKClass_SVQ_LayerSearch::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_LayerSearch_impl::kHelpLayerSearch;
}

TKClass_IDList* TKClass_SVQ_LayerSearch::LayerSubMust() const
{
    return GetObjectAs<TKClass_IDList>(ObjLayerSubMust);
}

TKClass_IDList* TKClass_SVQ_LayerSearch::LayerSubOEDef() const
{
    return GetObjectAs<TKClass_IDList>(ObjLayerSubOEDef);
}

QString TKClass_SVQ_LayerSearch::UserClassName() const
{
    return GetResMessage(TK_SVQ_LayerSearch_impl::kMsgLayerTypes);
}

// Looks at both lists whatever LayerSub says. An id therefore counts as a link even under
// qsu_egal, where ClassIsValid does not check the lists.
bool TKClass_SVQ_LayerSearch::HasLinkToThisLayerID(quint16 AnID) const
{
    return LayerSubMust()->HasID(AnID) || LayerSubOEDef()->HasID(AnID);
}

bool TKClass_SVQ_LayerSearch::ClassIsValid(TTK_ValidInfo& validInfo)
{
    using namespace TK_SVQ_LayerSearch_impl;
    IKolvexLayerQuery* query = SVQ_ParentLayerQuery(*this);
    if (!query)
        return true;
    const TSVQ_LayerSearch search = LayerSearch();
    const TSVQ_LayerSub sub = LayerSub();
    // qls_egal is included because it does not exclude main layers. With other settings the lists
    // may hold ids that are not checked.
    if ((search == qls_egal || search == qls_mainonly) && (sub == qsu_can || sub == qsu_must)) {
        const QString lists[] = {idText(*LayerSubMust()), idText(*LayerSubOEDef())};
        for (const QString& ids : lists) {
            if (!query->CheckLayerIDList(ids))
                return SVQ_InvalidClass(validInfo, *this, kMsgInvalidLayerIDs);
        }
        // Runs after both lists have passed the id check, so an unknown id in either list is
        // reported before a definition that searches main layers only. The call fills layer, which
        // goes into the message.
        for (const QString& ids : lists) {
            QString layer;
            if (query->HasLayerWithSearchMain(ids, layer))
                return SVQ_InvalidClassText(validInfo, *this, GetResMessageFmt(kMsgConfinedByMainOnly, {layer}));
        }
    }
    // Stands outside the block above because it looks from the other side: with qls_mainonly it
    // applies whatever LayerSub is. The id comes from the owning layer definition, and without
    // such a parent the test is skipped.
    if (search == qls_mainonly) {
        const auto* definition = ObjectAs<TKClass_SVQ_Layer>(ParentKolvex);
        QString layer;
        if (definition && query->IsThisLayerIDInSubLayerDef(definition->LayerID(), layer))
            return SVQ_InvalidClassText(validInfo, *this, GetResMessageFmt(kMsgUsedToConfine, {layer}));
    }
    return true;
}
