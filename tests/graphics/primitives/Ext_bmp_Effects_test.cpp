#include "graphics/primitives/Ext_bmp.h"

#include "core/model/TK_KolvexStream.h"
#include "graphics/primitives/TKolvexDC.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Picture_fixture.h"

#include <QtCore/QBuffer>
#include <QtGui/QGuiApplication>

#include <gtest/gtest.h>

namespace Ext_bmp_Effects_test {
namespace {

using namespace DrawImage_fixture;

TKOwned<TSJPGImage> Picture(const QImage& image)
{
    TKOwned<TSJPGImage> picture(static_cast<TSJPGImage*>(ClassOf<TSJPGImage>()->AllocateInstance()));
    picture->BitmapToImage(QImage(image));
    return picture;
}

QImage Opaque(int w, int h, QRgb color)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(color);
    return image;
}

// A 32-bit picture opaque only in its left half.
QImage HalfOpaque(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            image.setPixel(x, y, qRgba(0, 128, 0, 255));
    return image;
}

TEST(PictureEffects, ShadowOfA24BitPictureIsRectangular)
{
    auto picture = Picture(Opaque(40, 30, qRgb(200, 0, 0)));
    picture->PrepareShadow(nullptr, true, 0x000080);   // dark red as the platform writes it
    const QImage& shadow = picture->ShadowImage();
    ASSERT_EQ(shadow.size(), QSize(70, 60)) << "15 pixels of margin";
    EXPECT_EQ(shadow.format(), QImage::Format_ARGB32_Premultiplied);
    // Symmetric about both middle lines, dense in the middle, empty at the corners.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 70; ++x) {
            ASSERT_EQ(shadow.pixel(x, y), shadow.pixel(69 - x, y)) << x << ", " << y;
            ASSERT_EQ(shadow.pixel(x, y), shadow.pixel(x, 59 - y)) << x << ", " << y;
        }
    const QRgb middle = shadow.pixel(35, 30);
    EXPECT_EQ(qAlpha(middle), 255);
    EXPECT_EQ(middle, qRgba(128, 0, 0, 255)) << "the shadow colour, premultiplied";
    EXPECT_EQ(shadow.pixel(0, 0), 0u) << "white with alpha 0";
    // The edge fades: alpha grows toward the middle along a row.
    EXPECT_LT(qAlpha(shadow.pixel(10, 30)), qAlpha(shadow.pixel(15, 30)));
    EXPECT_LT(qAlpha(shadow.pixel(15, 30)), qAlpha(shadow.pixel(20, 30)));
    // Premultiplied: no channel above alpha.
    for (int x = 0; x < 70; ++x) {
        const QRgb p = shadow.pixel(x, 30);
        EXPECT_LE(qRed(p), qAlpha(p)) << x;
    }
    // Prepared once; switched off it is freed.
    const QImage first = shadow;
    picture->PrepareShadow(nullptr, true, 0x00FF00);
    EXPECT_EQ(picture->ShadowImage(), first);
    picture->PrepareShadow(nullptr, false, 0);
    EXPECT_TRUE(picture->ShadowImage().isNull());
}

TEST(PictureEffects, ShadowOfA32BitPictureFollowsItsAlpha)
{
    auto picture = Picture(HalfOpaque(40, 30));
    ASSERT_EQ(picture->PixelFormat(), kpf_32bit);
    picture->PrepareShadow(nullptr, true, 0x000000);
    const QImage& shadow = picture->ShadowImage();
    ASSERT_EQ(shadow.size(), QSize(70, 60));
    // Below the opaque half dense, below the transparent half nothing.
    EXPECT_GE(qAlpha(shadow.pixel(15 + 9, 30)), 250);
    EXPECT_EQ(qAlpha(shadow.pixel(15 + 35, 30)), 0);
    EXPECT_GT(qAlpha(shadow.pixel(15 + 20, 30)), 0) << "blurred across the edge";
    EXPECT_LT(qAlpha(shadow.pixel(15 + 20, 30)), 255);
}

TEST(PictureEffects, ColouringWithBrightness)
{
    // A grey picture: intensity 100 everywhere.
    const QImage grey = Opaque(4, 2, qRgb(100, 100, 100));
    const struct {
        qint32 brightness;
        int value;   // of the coloured pixels
    } cases[] = {{0, 100}, {50, 150}, {-60, 40}, {300, 255}, {-300, 0}};
    for (const auto& c : cases) {
        auto picture = Picture(grey);
        picture->PrepareColoring(nullptr, true, 0, 239, c.brightness);   // red, full saturation
        const QImage& coloured = picture->ColoringImage();
        ASSERT_FALSE(coloured.isNull());
        EXPECT_EQ(coloured.format(), QImage::Format_RGB888) << "a 24-bit picture stays 24-bit";
        EXPECT_EQ(coloured.pixel(1, 1), qRgb(c.value, 0, 0)) << c.brightness;
    }
    // Hue 80 of 240 is green; saturation 0 gives grey.
    auto green = Picture(grey);
    green->PrepareColoring(nullptr, true, 80, 239, 0);
    EXPECT_EQ(green->ColoringImage().pixel(0, 0), qRgb(0, 100, 0));
    auto unsaturated = Picture(grey);
    unsaturated->PrepareColoring(nullptr, true, 80, 0, 0);
    EXPECT_EQ(unsaturated->ColoringImage().pixel(0, 0), qRgb(100, 100, 100));
    // A 32-bit picture keeps its alpha, premultiplied.
    auto alpha = Picture(HalfOpaque(4, 2));
    alpha->PrepareColoring(nullptr, true, 0, 239, 0);
    const QImage& coloured = alpha->ColoringImage();
    EXPECT_EQ(coloured.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(qAlpha(coloured.pixel(0, 0)), 255);
    EXPECT_EQ(coloured.pixel(3, 0), 0u);
    alpha->PrepareColoring(nullptr, false, 0, 0, 0);
    EXPECT_TRUE(alpha->ColoringImage().isNull());
}

TEST(PictureEffects, VignetteBorderAndCorners)
{
    auto picture = Picture(Opaque(20, 20, qRgb(255, 255, 255)));
    picture->PrepareVignette(nullptr, true, 5);
    const QImage& vignette = picture->VignetteImage();
    ASSERT_EQ(vignette.size(), QSize(20, 20));
    // Inside both ways unchanged; in one border a = MulDiv(distance, 255, D), limited to 254.
    EXPECT_EQ(vignette.pixel(10, 10), qRgba(255, 255, 255, 255));
    const struct {
        int x;
        int y;
        int alpha;
    } cases[] = {
        {10, 0, 0},    {10, 1, 51},   {10, 2, 102}, {10, 4, 204}, {10, 19, 0}, {10, 18, 51},
        {0, 10, 0},    {19, 10, 0},   {17, 10, 102},
        // Corners: 255 − MulDiv(Round(√((D − r)² + (D − c)²)), 255, D), at least 0.
        {0, 0, 0},     {4, 4, 204},   {3, 4, 153},  {4, 3, 153}, {19, 19, 0}, {15, 15, 204}, {1, 2, 0},
    };
    for (const auto& c : cases) {
        const QRgb p = vignette.pixel(c.x, c.y);
        EXPECT_EQ(qAlpha(p), c.alpha) << c.x << ", " << c.y;
        EXPECT_EQ(qRed(p), 255 * c.alpha / 255) << "premultiplied " << c.x << ", " << c.y;
    }
    // Width 0 or less frees the image.
    picture->PrepareVignette(nullptr, true, 0);
    EXPECT_TRUE(picture->VignetteImage().isNull());
    picture->PrepareVignette(nullptr, true, 5);
    picture->PrepareVignette(nullptr, true, -3);
    EXPECT_TRUE(picture->VignetteImage().isNull());
}

TEST(PictureEffects, DependentEffectsAreBuiltFromTheEarlierOnes)
{
    auto picture = Picture(Opaque(20, 20, qRgb(100, 100, 100)));
    picture->PrepareVignette(nullptr, true, 4);
    const QImage plain = picture->VignetteImage();
    EXPECT_EQ(plain.pixel(10, 10), qRgba(100, 100, 100, 255));
    // Colouring after the vignette exists leaves it until it is prepared again.
    picture->PrepareColoring(nullptr, true, 0, 239, 0);
    EXPECT_EQ(picture->VignetteImage(), plain);
    picture->UnPrepareVignette();
    picture->PrepareVignette(nullptr, true, 4);
    EXPECT_EQ(picture->VignetteImage().pixel(10, 10), qRgba(100, 0, 0, 255));
    // Transparency copies the vignette and sets the layer alpha.
    picture->PrepareTransparency(nullptr, true, 90);
    EXPECT_EQ(picture->Alpha(), 90);
    EXPECT_EQ(picture->TransparencyImage(), picture->VignetteImage());
    picture->PrepareTransparency(nullptr, false, 90);
    EXPECT_EQ(picture->Alpha(), 255);
    EXPECT_TRUE(picture->TransparencyImage().isNull());
    // Clear frees every image.
    picture->PrepareShadow(nullptr, true, 0);
    picture->Clear();
    EXPECT_TRUE(picture->IsEmpty());
    EXPECT_TRUE(picture->ShadowImage().isNull());
    EXPECT_TRUE(picture->ColoringImage().isNull());
    EXPECT_TRUE(picture->VignetteImage().isNull());
}

TEST(PictureEffects, DrawWithEffects)
{
    // A 20 × 20 red picture drawn at (10, 10) of a white 60 × 60 image.
    auto picture = Picture(Opaque(20, 20, qRgb(255, 0, 0)));
    TKRect rect{10, 10, 30, 30};
    const QImage plain = Drawn(60, 60, [&](TKolvexDC& dc) { picture->DrawWithEffects(dc, false, rect); });
    EXPECT_EQ(CountPixels(plain, kRed), 400);

    // A black shadow 8 pixels right and down; the layer drawn at alpha 128.
    picture->SetUseEffects(true);
    picture->PrepareShadow(nullptr, true, 0x000000);
    picture->SetShadowX(8);
    picture->SetShadowY(8);
    picture->SetShadowAlpha(255);
    picture->PrepareTransparency(nullptr, true, 128);
    rect = TKRect{10, 10, 30, 30};
    const QImage effects = Drawn(60, 60, [&](TKolvexDC& dc) { picture->DrawWithEffects(dc, false, rect); });
    EXPECT_LT(qGray(effects.pixel(33, 33)), 40) << "the shadow beside the picture";
    EXPECT_EQ(effects.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(effects.pixel(58, 58) & 0xFFFFFF, 0xFFFFFFu);
    // The picture over white (no shadow under its top left): pale red.
    const QRgb pale = effects.pixel(10, 10);
    EXPECT_EQ(qRed(pale), 255);
    EXPECT_NEAR(qGreen(pale), 127, 3);
    // Where the shadow lies under the picture: dark red.
    const QRgb dark = effects.pixel(27, 27);
    EXPECT_NEAR(qRed(dark), 128, 3);
    EXPECT_EQ(qGreen(dark), 0);

    // Without the effects switch the picture is drawn plain, however prepared.
    picture->SetUseEffects(false);
    rect = TKRect{10, 10, 30, 30};
    EXPECT_EQ(Drawn(60, 60, [&](TKolvexDC& dc) { picture->DrawWithEffects(dc, false, rect); }), plain);
    // With transparency switched off the layer is opaque again.
    picture->SetUseEffects(true);
    picture->UnPrepareShadow();
    picture->PrepareTransparency(nullptr, false, 0);
    EXPECT_EQ(picture->Alpha(), 255);
    rect = TKRect{10, 10, 30, 30};
    EXPECT_EQ(Drawn(60, 60, [&](TKolvexDC& dc) { picture->DrawWithEffects(dc, false, rect); }), plain);
    // Fitted: a 2:1 area centred.
    rect = TKRect{0, 0, 60, 30};
    (void)Drawn(60, 60, [&](TKolvexDC& dc) { picture->DrawWithEffects(dc, true, rect); });
    EXPECT_EQ(rect, (TKRect{15, 0, 45, 30}));
}

TEST(PictureEffects, PngIsReadOnceForTheEffects)
{
    QImage alpha(3, 3, QImage::Format_ARGB32);
    alpha.fill(qRgba(0, 0, 255, 100));
    TKolvexStream data(Picture_fixture::EncodedImage(alpha, "png"));
    auto picture = Picture(QImage());
    data.seek(0);
    picture->LoadFromStream(data, kifmt_png);
    picture->PrepareShadow(nullptr, true, 0);
    picture->PreparePictureEffects(&data, true, false);
    EXPECT_TRUE(picture->PNGAlphaChecked());
    EXPECT_TRUE(picture->ShadowImage().isNull()) << "effect images freed";
    EXPECT_EQ(qAlpha(picture->Picture().pixel(1, 1)), 100);
    EXPECT_EQ(picture->Type(), kifmt_png);
    // Once until a reset; unreadable bytes leave the picture empty without an error.
    TKolvexStream broken(QByteArray("\x89PNG\r\n\x1a\n broken"));
    picture->PreparePictureEffects(&broken, true, false);
    EXPECT_FALSE(picture->IsEmpty());
    picture->PreparePictureEffects(&broken, true, true);
    EXPECT_TRUE(picture->IsEmpty());
    // Other types are left alone.
    auto bmp = Picture(Opaque(2, 2, qRgb(1, 2, 3)));
    bmp->PreparePictureEffects(&data, true, true);
    EXPECT_FALSE(bmp->PNGAlphaChecked());
}

} // namespace
} // namespace Ext_bmp_Effects_test
