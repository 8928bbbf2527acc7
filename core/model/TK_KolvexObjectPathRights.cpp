/*
 * Keeps one process-wide rights check in a function-local static, created on first use; readers
 * get the installed check or a shared fallback object.
 */
#include "core/model/TK_KolvexObjectPathRights.h"

#include <utility>

namespace TK_KolvexObjectPathRights_impl {
namespace {

std::unique_ptr<IKolvexObjectPathRights>& installed()
{
    static std::unique_ptr<IKolvexObjectPathRights> rights;
    return rights;
}

} // namespace
} // namespace TK_KolvexObjectPathRights_impl

void IKolvexObjectPathRights::CheckInsertObject(const TKClass_KolvexObjectPath&, const TK_Kolvex&, quint16,
                                                const TKClass_KolvexObjectPathItem&) const
{
}

const IKolvexObjectPathRights& ObjectPathRights()
{
    static const IKolvexObjectPathRights refusesNothing;
    const auto& rights = TK_KolvexObjectPathRights_impl::installed();
    return rights ? *rights : refusesNothing;
}

// Replacing or freeing destroys the previous check, so a reference obtained from ObjectPathRights
// must not be kept across either call.
void InstallObjectPathRights(std::unique_ptr<IKolvexObjectPathRights> rights)
{
    TK_KolvexObjectPathRights_impl::installed() = std::move(rights);
}

void FreeObjectPathRights()
{
    TK_KolvexObjectPathRights_impl::installed().reset();
}
