/*
 * Hands out one replaceable service for code pairs, falling back to a built-in object whose
 * methods do nothing useful but can be called. Callers therefore always get a valid reference.
 */
#include "dictionaries/CodeTransformerServices.h"

#include "core/collections/TStringList.h"

namespace CodeTransformerServices_impl {
namespace {

IKolvexCodeTransformPairs& defaultService()
{
    static IKolvexCodeTransformPairs service;
    return service;
}

// Not owned: the installer must reset it with nullptr before destroying its service.
IKolvexCodeTransformPairs* gService = nullptr;

} // namespace
} // namespace CodeTransformerServices_impl

TK_Kolvex* IKolvexCodeTransformPairs::CodePairs(TK_Kolvex* transformation) const
{
    Q_UNUSED(transformation);
    return nullptr;
}

void IKolvexCodeTransformPairs::SetToCsv(const TK_Kolvex* pairs, TStringList& lines) const
{
    Q_UNUSED(pairs);
    // Cleared even without pairs, so no earlier lines pass for a result.
    lines.Clear();
}

void IKolvexCodeTransformPairs::AddFromCsv(TK_Kolvex* pairs, const TStringList& lines, bool FirstItemQuota) const
{
    Q_UNUSED(pairs);
    Q_UNUSED(lines);
    Q_UNUSED(FirstItemQuota);
}

IKolvexCodeTransformPairs& KolvexCodeTransformPairs()
{
    using namespace CodeTransformerServices_impl;
    return gService ? *gService : defaultService();
}

void InstallKolvexCodeTransformPairs(IKolvexCodeTransformPairs* service)
{
    CodeTransformerServices_impl::gService = service;
}
