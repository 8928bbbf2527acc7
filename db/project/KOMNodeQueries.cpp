#include "db/project/KOMNodeQueries.h"

#include <utility>

namespace KOMNodeQueries_impl {
namespace {

TKOMNodeQueryHandler& handler()
{
    static TKOMNodeQueryHandler installed;
    return installed;
}

} // namespace
} // namespace KOMNodeQueries_impl

TKOMNodeQueryHandler SetKOMNodeQueryHandler(TKOMNodeQueryHandler Handler)
{
    return std::exchange(KOMNodeQueries_impl::handler(), std::move(Handler));
}

IKolvexObjectQuery* KOMNodeObjectQuery(TK_Kolvex* Node)
{
    const TKOMNodeQueryHandler& installed = KOMNodeQueries_impl::handler();
    return Node && installed ? installed(Node) : nullptr;
}
