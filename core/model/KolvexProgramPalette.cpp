/*
 * Keeps two process-wide slots, a palette pointer and a callback, which one layer fills and others
 * read.
 */
#include "core/model/KolvexProgramPalette.h"

#include <utility>

namespace KolvexProgramPalette_impl {
namespace {
TK_Kolvex* gPalette = nullptr;   // not owned

// Created at first use, so installing works even during static initialisation.
std::function<void()>& standardPalettesInit()
{
    static std::function<void()> init;
    return init;
}
} // namespace
} // namespace KolvexProgramPalette_impl

TK_Kolvex* KolvexProgramColorPalette()
{
    return KolvexProgramPalette_impl::gPalette;
}

TK_Kolvex* InstallKolvexProgramColorPalette(TK_Kolvex* palette)
{
    // Returned so that a caller can put the earlier palette back later.
    TK_Kolvex* previous = KolvexProgramPalette_impl::gPalette;
    KolvexProgramPalette_impl::gPalette = palette;
    return previous;
}

void InitKolvexStandardPalettes()
{
    if (const std::function<void()>& init = KolvexProgramPalette_impl::standardPalettesInit())
        init();
}

void InstallKolvexStandardPalettesInit(std::function<void()> init)
{
    KolvexProgramPalette_impl::standardPalettesInit() = std::move(init);
}
