/*
 * Checks the conversion between packed 32-bit colour values and QColor in both directions. Plain
 * values carry their channels in the low three bytes, while the system colour values tested here
 * are looked up in the application's palette.
 */
#include "core/util/KolvexColor.h"

#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

#include <gtest/gtest.h>

namespace KolvexColor_test {
namespace {

TEST(KolvexColor, ConvertsWithRedInTheLowByte)
{
    struct Case {
        quint32 value;
        QColor color;
    };
    // For 0x123456 red is 0x56, green 0x34 and blue 0x12.
    const Case cases[] = {
        {0x0000FF, QColor(255, 0, 0)},  {0xFF0000, QColor(0, 0, 255)},  {0x00FF00, QColor(0, 255, 0)},
        {0x123456, QColor(0x56, 0x34, 0x12)}, {0xFFFFFF, QColor(255, 255, 255)}, {0x000000, QColor(0, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KolvexCxColor(c.value), c.color) << std::hex << c.value;
        EXPECT_EQ(KolvexCxWindowsColor(c.color), c.value) << std::hex << c.value;
    }
}

TEST(KolvexColor, SystemColorsComeFromThePalette)
{
    const QPalette palette = QGuiApplication::palette();
    struct Case {
        quint32 value;
        QColor color;
    };
    const Case cases[] = {
        {0x80000005, palette.color(QPalette::Active, QPalette::Base)},
        {0x80000008, palette.color(QPalette::Active, QPalette::Text)},
        {0x8000000F, palette.color(QPalette::Active, QPalette::Button)},
        {0x8000000D, palette.color(QPalette::Active, QPalette::Highlight)},
        {0x80000011, palette.color(QPalette::Disabled, QPalette::Text)},
        {0x800000FF, QColor(0, 0, 0)},   // no such desktop colour
    };
    for (const Case& c : cases) {
        // The palette colour is rebuilt from its three channels, because QColor's comparison also
        // covers alpha, which a packed value cannot carry.
        EXPECT_EQ(KolvexCxColor(c.value), QColor(c.color.red(), c.color.green(), c.color.blue())) << std::hex << c.value;
        EXPECT_EQ(KolvexColorToRGB(c.value), KolvexCxWindowsColor(c.color)) << std::hex << c.value;
    }
}

TEST(KolvexColor, OtherHighBytesAndAlphaAreNoChannels)
{
    EXPECT_EQ(KolvexCxColor(0x02000005), QColor(5, 0, 0));
    EXPECT_EQ(KolvexColorToRGB(0x02123456), 0x123456u);
    EXPECT_EQ(KolvexCxColor(0x0000FF).alpha(), 255);
    // 30, 20 and 10 are 0x1E, 0x14 and 0x0A, from blue down to red; the alpha of 40 is dropped.
    EXPECT_EQ(KolvexCxWindowsColor(QColor(10, 20, 30, 40)), 0x1E140Au);
}

} // namespace
} // namespace KolvexColor_test
