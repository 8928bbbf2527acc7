#include "core/util/KolvexColor.h"

#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

#include <iterator>

namespace KolvexColor_impl {
namespace {

constexpr quint32 kSystemColorFlag = 0x80000000;

struct TSystemColor {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// The desktop colours by their index, as the palette's roles.
bool systemColor(quint32 index, TSystemColor& result)
{
    using P = QPalette;
    static const TSystemColor kColors[] = {
        {P::Active, P::Button},           // 0 scroll bar
        {P::Active, P::Dark},             // 1 desktop
        {P::Active, P::Highlight},        // 2 active caption
        {P::Inactive, P::Highlight},      // 3 inactive caption
        {P::Active, P::Window},           // 4 menu
        {P::Active, P::Base},             // 5 window
        {P::Active, P::Shadow},           // 6 window frame
        {P::Active, P::WindowText},       // 7 menu text
        {P::Active, P::Text},             // 8 window text
        {P::Active, P::HighlightedText},  // 9 caption text
        {P::Active, P::Button},           // 10 active border
        {P::Inactive, P::Button},         // 11 inactive border
        {P::Active, P::Dark},             // 12 application workspace
        {P::Active, P::Highlight},        // 13 highlight
        {P::Active, P::HighlightedText},  // 14 highlighted text
        {P::Active, P::Button},           // 15 button face
        {P::Active, P::Dark},             // 16 button shadow
        {P::Disabled, P::Text},           // 17 grey text
        {P::Active, P::ButtonText},       // 18 button text
        {P::Inactive, P::HighlightedText}, // 19 inactive caption text
        {P::Active, P::Light},            // 20 button highlight
        {P::Active, P::Shadow},           // 21 dark shadow
        {P::Active, P::Midlight},         // 22 light
        {P::Active, P::ToolTipText},      // 23 info text
        {P::Active, P::ToolTipBase},      // 24 info background
        {P::Active, P::Window},           // 25 (none)
        {P::Active, P::Link},             // 26 hot light
        {P::Active, P::Highlight},        // 27 active caption gradient
        {P::Inactive, P::Highlight},      // 28 inactive caption gradient
        {P::Active, P::Highlight},        // 29 menu highlight
        {P::Active, P::Window},           // 30 menu bar
    };
    if (index >= std::size(kColors) || index == 25)
        return false;
    result = kColors[index];
    return true;
}

quint32 rgbOf(const QColor& color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

} // namespace
} // namespace KolvexColor_impl

quint32 KolvexColorToRGB(quint32 windowsColor)
{
    using namespace KolvexColor_impl;
    if ((windowsColor & 0xFF000000) != kSystemColorFlag)
        return windowsColor & 0x00FFFFFF;
    TSystemColor system;
    if (!systemColor(windowsColor & 0xFF, system))
        return 0;
    const QPalette palette = QGuiApplication::instance() ? QGuiApplication::palette() : QPalette();
    return rgbOf(palette.color(system.Group, system.Role));
}

QColor KolvexCxColor(quint32 windowsColor)
{
    const quint32 rgb = KolvexColorToRGB(windowsColor);
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

quint32 KolvexCxWindowsColor(const QColor& color)
{
    return KolvexColor_impl::rgbOf(color);
}
