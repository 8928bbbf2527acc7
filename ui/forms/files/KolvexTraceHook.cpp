#include "ui/forms/files/KolvexTraceHook.h"

#include <QtCore/QtGlobal>

namespace KolvexTraceHook_impl {
namespace {

TKDOTraceExceptionHook& Hook()
{
    static TKDOTraceExceptionHook hook;
    return hook;
}

} // namespace
} // namespace KolvexTraceHook_impl

void SetTraceExceptionHook(TKDOTraceExceptionHook hook)
{
    KolvexTraceHook_impl::Hook() = std::move(hook);
}

bool HasTraceExceptionHook()
{
    return bool(KolvexTraceHook_impl::Hook());
}

void KDO_TraceException(const std::exception& E)
{
    // A copy, so that a hook that removes itself while it runs stays alive until it returns.
    const TKDOTraceExceptionHook hook = KolvexTraceHook_impl::Hook();
    if (!hook)
        return;
    try {
        hook(E);
    } catch (const std::exception& inner) {
        qWarning("The SQL trace could not take the exception: %s", inner.what());
    } catch (...) {
        qWarning("The SQL trace could not take the exception.");
    }
}
