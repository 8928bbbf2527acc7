/*
 * Hands readers the installed options object, or one holding the built-in defaults while none is
 * installed.
 */
#include "graphics/primitives/KolvexDXFExportOptions.h"

namespace KolvexDXFExportOptions_impl {
namespace {
const IKolvexDXFExportOptions g_DefaultOptions;
const IKolvexDXFExportOptions* g_Options = nullptr;   // not owned
} // namespace
} // namespace KolvexDXFExportOptions_impl

const IKolvexDXFExportOptions& DXFExportOptions()
{
    using namespace KolvexDXFExportOptions_impl;
    return g_Options ? *g_Options : g_DefaultOptions;
}

// Only the pointer is kept, so Options must outlive its installation; null brings the defaults
// back.
void InstallDXFExportOptions(const IKolvexDXFExportOptions* Options)
{
    KolvexDXFExportOptions_impl::g_Options = Options;
}

quint8 SectionToolConnectionBorder(qint32 StoredValue)
{
    return StoredValue >= 1 && StoredValue <= 4 ? quint8(StoredValue) : quint8(1);
}
