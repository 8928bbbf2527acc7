#pragma once

// Helpers the source files of the element base share; not for other units.

#include "core/util/NumberUtils.h"

#include <algorithm>
#include <limits>

namespace TK_GraphicElementar_impl {

// Round half to even, limited to the 32-bit range.
inline qint32 RoundToInt(double value)
{
    const qint64 rounded = RoundHalfEven(value);
    return qint32(std::clamp<qint64>(rounded, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

} // namespace TK_GraphicElementar_impl
