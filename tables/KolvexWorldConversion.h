#pragma once

#include <QtCore/QtGlobal>

// The world-to-device transformation of a drawing. The graphics layer supplies the implementation;
// the table layer only converts coordinates through it.
class TWO_System {
public:
    virtual ~TWO_System() = default;

    // A world x or y as device coordinate.
    virtual qint32 ConWX(double X) const = 0;
    virtual qint32 ConWY(double Y) const = 0;
};
