/*
 * Finds the page-script names of stored bytes in two constant tables, which callers obtain as
 * spans and pass to one linear search.
 */
#include "core/util/GoogleScriptVariables.h"

namespace GoogleScriptVariables_impl {
namespace {

// Values restart at 0 in each table, so a byte is meaningful only together with its table: 1 is
// TOP_CENTER here but SATELLITE in kMapTypes.
constexpr TGoogleScriptVariable kAnchors[] = {
    {0, 8240, 408, "TOP_LEFT"},    {1, 8241, 409, "TOP_CENTER"},    {2, 8242, 410, "TOP_RIGHT"},
    {3, 8243, 411, "BOTTOM_LEFT"}, {4, 8244, 412, "BOTTOM_CENTER"}, {5, 8245, 413, "BOTTOM_RIGHT"},
    {6, 8246, 414, "CENTER_LEFT"}, {7, 8247, 415, "CENTER_CENTER"}, {8, 8248, 416, "CENTER_RIGHT"},
};

constexpr TGoogleScriptVariable kMapTypes[] = {
    {0, 8249, -1, "ROADMAP"},
    {1, 8250, -1, "SATELLITE"},
    {2, 8251, -1, "HYBRID"},
    {3, 8252, -1, "TERRAIN"},
};

} // namespace
} // namespace GoogleScriptVariables_impl

std::span<const TGoogleScriptVariable> GoogleMarkerAnchorPositions()
{
    return GoogleScriptVariables_impl::kAnchors;
}

std::span<const TGoogleScriptVariable> GoogleMapTypes()
{
    return GoogleScriptVariables_impl::kMapTypes;
}

// The result points to a string literal and must not be freed.
const char* GoogleScriptNameOf(std::span<const TGoogleScriptVariable> Table, quint8 Value)
{
    for (const TGoogleScriptVariable& entry : Table) {
        if (entry.Value == Value)
            return entry.ScriptName;
    }
    return nullptr;
}
