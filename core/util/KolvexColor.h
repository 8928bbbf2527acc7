#pragma once

#include <QtCore/QtGlobal>

class QColor;

// The one conversion between the system's colour values and QColor. Colour values are 32-bit
// Windows colour values with red in the low byte (0x00BBGGRR): 0xFF0000 is blue. The high byte
// is not a colour channel; it is ignored here and the result is opaque.
QColor KolvexCxColor(quint32 windowsColor);
// The colour value of a QColor (its alpha is dropped; the high byte is 0).
quint32 KolvexCxWindowsColor(const QColor& color);
