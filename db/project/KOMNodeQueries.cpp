/*
 * Keeps process-wide callbacks through which callers get a node's object query, document nodes and
 * document list without knowing the node classes. Each setter swaps its callbacks and hands back
 * the old ones, so that a temporary installer can restore them. The getters give null when the
 * node or the callback is missing.
 */
#include "db/project/KOMNodeQueries.h"

#include <utility>

namespace KOMNodeQueries_impl {
namespace {

// Built at first use, so installing works even during the static initialization of another source
// file.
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

namespace KOMNodeQueries_impl {
namespace {

TKOMDocumentNodeHandlers& documentHandlers()
{
    static TKOMDocumentNodeHandlers installed;
    return installed;
}

} // namespace
} // namespace KOMNodeQueries_impl

// The three callbacks are replaced as one set, but each getter tests its own, so a partly filled
// set is allowed.
TKOMDocumentNodeHandlers SetKOMDocumentNodeHandlers(TKOMDocumentNodeHandlers Handlers)
{
    return std::exchange(KOMNodeQueries_impl::documentHandlers(), std::move(Handlers));
}

TK_Kolvex* KOMDocumentEntry(TK_Kolvex* DatabaseNode, qint32 DocumentID)
{
    const auto& entry = KOMNodeQueries_impl::documentHandlers().Entry;
    return DatabaseNode && entry ? entry(DatabaseNode, DocumentID) : nullptr;
}

TK_Kolvex* KOMDocumentFolder(TK_Kolvex* Entry)
{
    const auto& folder = KOMNodeQueries_impl::documentHandlers().Folder;
    return Entry && folder ? folder(Entry) : nullptr;
}

TADCObjects* KOMDocumentObjects(TK_Kolvex* Entry)
{
    const auto& objects = KOMNodeQueries_impl::documentHandlers().Objects;
    return Entry && objects ? objects(Entry) : nullptr;
}
