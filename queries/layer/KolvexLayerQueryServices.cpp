#include "queries/layer/KolvexLayerQueryServices.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_Kolvex.h"

#include <utility>

namespace KolvexLayerQueryServices_impl {
namespace {

TSVQ_SearchDictionaryCodeProc& searchDictionaryCode()
{
    static TSVQ_SearchDictionaryCodeProc proc;
    return proc;
}

} // namespace
} // namespace KolvexLayerQueryServices_impl

IKolvexLayerQuery* SVQ_ParentLayerQuery(const TK_Kolvex& Object)
{
    for (TK_Kolvex* parent = Object.ParentKolvex; parent; parent = parent->ParentKolvex) {
        if (auto* query = dynamic_cast<IKolvexLayerQuery*>(parent))
            return query;
    }
    return nullptr;
}

bool SVQ_InvalidClass(TTK_ValidInfo& ValidInfo, TK_Kolvex& Object, quint16 MessageId)
{
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = &Object;
    ValidInfo.ErrorMessage = GetResMessage(MessageId);
    return false;
}

TSVQ_SearchDictionaryCodeProc InstallSVQ_SearchDictionaryCode(TSVQ_SearchDictionaryCodeProc Proc)
{
    return std::exchange(KolvexLayerQueryServices_impl::searchDictionaryCode(), std::move(Proc));
}

const TSVQ_SearchDictionaryCodeProc& SVQ_SearchDictionaryCode()
{
    return KolvexLayerQueryServices_impl::searchDictionaryCode();
}
