// STORED FORMAT: the profile types of layer queries. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_ProfileTypes.h"

#include "core/messages/KolvexMessages.h"

namespace TK_SVQ_ProfileTypes_impl {
namespace {

constexpr quint16 kMsgProfileTypes = 4550;
constexpr qint32 kHelpProfileTypes = 6669;

} // namespace
} // namespace TK_SVQ_ProfileTypes_impl

void TKClass_SVQ_ProfileTypes::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_ProfileTypes_impl::kHelpProfileTypes;
}

QString TKClass_SVQ_ProfileTypes::UserClassName() const
{
    return GetResMessage(TK_SVQ_ProfileTypes_impl::kMsgProfileTypes);
}
