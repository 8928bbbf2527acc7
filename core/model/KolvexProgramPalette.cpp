#include "core/model/KolvexProgramPalette.h"

#include <utility>

namespace KolvexProgramPalette_impl {
namespace {
TK_Kolvex* gPalette = nullptr;   // not owned

TKolvexStandardStylesHook& standardStylesHook()
{
    static TKolvexStandardStylesHook hook;
    return hook;
}
} // namespace
} // namespace KolvexProgramPalette_impl

TK_Kolvex* KolvexProgramColorPalette()
{
    return KolvexProgramPalette_impl::gPalette;
}

TK_Kolvex* InstallKolvexProgramColorPalette(TK_Kolvex* palette)
{
    TK_Kolvex* previous = KolvexProgramPalette_impl::gPalette;
    KolvexProgramPalette_impl::gPalette = palette;
    return previous;
}

TKolvexStandardStylesHook InstallKolvexStandardStylesHook(TKolvexStandardStylesHook hook)
{
    TKolvexStandardStylesHook previous = std::move(KolvexProgramPalette_impl::standardStylesHook());
    KolvexProgramPalette_impl::standardStylesHook() = std::move(hook);
    return previous;
}

void InitKolvexStandardStyles()
{
    if (const TKolvexStandardStylesHook& hook = KolvexProgramPalette_impl::standardStylesHook())
        hook();
}
