#pragma once

#include <QtCore/QtGlobal>

// The units of the property frames: a stored integer and the number an edit shows for it.
// Shown = Stored / Factor + Offset; typed values go back as round((Shown - Offset) x Factor),
// halves to even, bounded to the stored range.
struct TKFrameUnit {
    double Factor;
    double Offset;
    qint64 MinStored;
    qint64 MaxStored;

    double Shown(qint64 stored) const noexcept;
    // The shown value cut to a whole number (angles in degrees, widths in whole centimetres).
    qint64 ShownWhole(qint64 stored) const noexcept;
    qint64 Stored(double shown) const noexcept;
};

// Line widths: 1/100 mm shown in millimetres.
inline constexpr TKFrameUnit kFrameUnitLineWidthMM{100, 0, 0, 0xFFFF};
// Pixel line widths: stored as the pixels shown minus 1.
inline constexpr TKFrameUnit kFrameUnitLinePixels{1, 1, 0, 0xFF};
// Lengths of 1/10 mm (16-bit signed) shown in millimetres. Edits with one decimal show Shown,
// edits of whole millimetres ShownWhole (the remainder dropped); typed values are stored rounded.
inline constexpr TKFrameUnit kFrameUnitTenthsMM{10, 0, -32768, 32767};
// Tick lengths: 1/10 mm (a byte) shown in millimetres.
inline constexpr TKFrameUnit kFrameUnitTickLength{10, 0, 0, 0xFF};
// Positions and sizes: 1/10 mm shown in centimetres.
inline constexpr TKFrameUnit kFrameUnitPositionCM{100, 0, -2147483647 - 1, 2147483647};
// Angles: tenths of a degree shown in degrees.
inline constexpr TKFrameUnit kFrameUnitAngle{10, 0, 0, 0xFFFF};
// Line-break widths of rotated texts: 1/10 mm shown in centimetres.
inline constexpr TKFrameUnit kFrameUnitBreakWidthCM{100, 0, 0, 2147483647};
