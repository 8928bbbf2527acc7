#pragma once

#include <QtCore/QtGlobal>

class QColor;

// The one conversion between the system's colour values and QColor. Colour values are 32-bit
// Windows colour values with red in the low byte (0x00BBGGRR): 0xFF0000 is blue. A value with
// the high byte 0x80 is a system colour: its low byte is the index of a colour of the desktop
// (5 the window background, 8 the window text, 15 the button face ...), resolved through the
// application's palette.
QColor KolvexCxColor(quint32 windowsColor);
// The colour value of a QColor (its alpha is dropped; the high byte is 0).
quint32 KolvexCxWindowsColor(const QColor& color);
// The plain RGB value of a colour value: a system colour becomes the current value of its
// palette colour (an unknown index black); for any other value the high byte is cleared.
quint32 KolvexColorToRGB(quint32 windowsColor);
