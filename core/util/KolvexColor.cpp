#include "core/util/KolvexColor.h"

#include <QtGui/QColor>

QColor KolvexCxColor(quint32 windowsColor)
{
    return QColor(int(windowsColor & 0xFF), int((windowsColor >> 8) & 0xFF), int((windowsColor >> 16) & 0xFF));
}

quint32 KolvexCxWindowsColor(const QColor& color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}
