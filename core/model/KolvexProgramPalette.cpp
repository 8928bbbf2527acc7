#include "core/model/KolvexProgramPalette.h"

namespace KolvexProgramPalette_impl {
namespace {
TK_Kolvex* gPalette = nullptr;   // not owned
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
