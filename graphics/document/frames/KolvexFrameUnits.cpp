/*
 * Converts between stored integers and shown numbers; with kFrameUnitLinePixels a stored 2 shows
 * 3, and a typed 0 gives -1, clamped to 0.
 */
#include "graphics/document/frames/KolvexFrameUnits.h"

#include "core/util/NumberUtils.h"

#include <algorithm>

double TKFrameUnit::Shown(qint64 stored) const noexcept
{
    return double(stored) / Factor + Offset;
}

qint64 TKFrameUnit::ShownWhole(qint64 stored) const noexcept
{
    return TruncTowardZero(Shown(stored));
}

qint64 TKFrameUnit::Stored(double shown) const noexcept
{
    return std::clamp(RoundHalfEven((shown - Offset) * Factor), MinStored, MaxStored);
}
