#pragma once

#include <QtCore/QtGlobal>

// The world-to-device conversion of a drawing, as far as the table layer needs it: it converts
// curve coordinates through it. The world coordinate system of the graphics primitives
// (TWO_System, graphics/primitives/World.h) implements it; the graphics themselves call that
// class directly, not through this interface.
class IKolvexWorldConversion {
public:
    virtual ~IKolvexWorldConversion() = default;

    // A world x or y as device coordinate.
    virtual qint32 ConWX(double X) const = 0;
    virtual qint32 ConWY(double Y) const = 0;
};
