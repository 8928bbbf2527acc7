// The picture effects of raster pictures: shadow, colouring, vignette and transparency, each an
// image of its own (32-bit with premultiplied alpha where the steps say so), and drawing with
// them. The filters are our own over QImage, with the integer rules of the steps.
#include "graphics/primitives/Ext_bmp.h"

#include "core/model/TK_KolvexStream.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/WaitCursorGuard.h"
#include "graphics/primitives/World.h"

#include <QtGui/QColor>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>

#include <array>
#include <cmath>
#include <vector>

namespace Ext_bmp_Effects_impl {
namespace {

// Space added on each side of the shadow so that the blur can run out. One pass spreads by one
// pixel, so ten passes reach 10 of the 15 and the outermost border stays white. DrawWithEffects
// scales the same margin when it places the shadow.
constexpr int kShadowMargin = 15;
constexpr int kBlurPasses = 10;

// True for straight and premultiplied images alike, but not for RGB32, whose fourth byte is not
// alpha.
bool isRGBA(const QImage& image) { return image.depth() == 32 && image.hasAlphaChannel(); }

// A grey image of the size filled with the value.
QImage greyImage(QSize size, uchar value)
{
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(value);
    return image;
}

// One pass of the 3 × 3 Gaussian (1 2 1, 2 4 2, 1 2 1) / 16 with the edges repeated.
void gaussianPass(QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    // Reads come from this copy, so no pixel is computed from neighbours that this pass has
    // already changed.
    const QImage source = image.copy();
    for (int y = 0; y < h; ++y) {
        const uchar* rows[3] = {source.constScanLine(qMax(0, y - 1)), source.constScanLine(y),
                                source.constScanLine(qMin(h - 1, y + 1))};
        uchar* out = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const int l = qMax(0, x - 1);
            const int r = qMin(w - 1, x + 1);
            int sum = 0;
            for (int i = 0; i < 3; ++i) {
                const int weight = i == 1 ? 2 : 1;
                sum += weight * (rows[i][l] + 2 * rows[i][x] + rows[i][r]);
            }
            // The weights add up to 16 and the 8 rounds to the nearest value. A black pixel in a
            // white area gives 12 * 255 = 3060, then 3068 / 16 = 191. A pure white area stays at
            // 255.
            out[x] = uchar((sum + 8) / 16);
        }
    }
}

// The average of the 3 × 3 neighbourhood (edges repeated) of every channel of a 32-bit image.
QImage averageFilter(const QImage& image)
{
    // Results go into a copy while the sums read the original, so filtered values do not feed into
    // later pixels.
    QImage result = image.copy();
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int sums[4] = {};
            for (int dy = -1; dy <= 1; ++dy) {
                const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(qBound(0, y + dy, h - 1)));
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb p = row[qBound(0, x + dx, w - 1)];
                    sums[0] += qRed(p);
                    sums[1] += qGreen(p);
                    sums[2] += qBlue(p);
                    sums[3] += qAlpha(p);
                }
            }
            // The raw channels are averaged with the same rounding down. In a premultiplied image
            // no colour exceeds its alpha, and the averages keep that property.
            out[x] = qRgba(sums[0] / 9, sums[1] / 9, sums[2] / 9, sums[3] / 9);
        }
    }
    return result;
}

// The intensity (R + G + B) div 3 of every pixel.
QImage intensity(const QImage& picture)
{
    // Brings every source format to four bytes per pixel with colours that are not multiplied by
    // alpha, so pure red gives 85 whatever its transparency, unless it is fully transparent.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = result.scanLine(y);
        for (int x = 0; x < source.width(); ++x)
            out[x] = uchar((qRed(in[x]) + qGreen(in[x]) + qBlue(in[x])) / 3);
    }
    return result;
}

// The picture's alpha channel (255 for pictures without one).
QImage alphaChannel(const QImage& picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = result.scanLine(y);
        for (int x = 0; x < source.width(); ++x)
            out[x] = uchar(qAlpha(in[x]));
    }
    return result;
}

// Premultiplies the raw channels of a 32-bit image by its alpha (integer division); with the key
// colour, pixels of exactly that colour become fully transparent first.
void premultiply(QImage& image, bool withKey, QRgb key)
{
    // Built once, on the first call, and shared by all later ones. Entry [v][a] is v * a / 255
    // rounded down: 200 with alpha 128 gives 100.
    static const std::array<std::array<uchar, 256>, 256> table = [] {
        std::array<std::array<uchar, 256>, 256> t{};
        for (int v = 0; v < 256; ++v)
            for (int a = 0; a < 256; ++a)
                t[size_t(v)][size_t(a)] = uchar(v * a / 255);
        return t;
    }();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            int a = qAlpha(line[x]);
            // Only the colour is compared. With alpha 0 the table turns all three channels to 0 as
            // well.
            if (withKey && (line[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                a = 0;
            line[x] = qRgba(table[size_t(qRed(line[x]))][size_t(a)], table[size_t(qGreen(line[x]))][size_t(a)],
                            table[size_t(qBlue(line[x]))][size_t(a)], a);
        }
    }
}

// The raw 32-bit copy of an image whose pixels are kept as they are (premultiplied or opaque).
QImage rgbaCopy(const QImage& image)
{
    // Both branches return an image that can be written to without touching the source. The result
    // is always premultiplied with an alpha channel, so isRGBA holds for it even when the source
    // was opaque.
    if (image.format() == QImage::Format_ARGB32_Premultiplied)
        return image.copy();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Hue 0..239 (a full turn), saturation 0..239 and value 0..255 as a colour.
QRgb hsvColor(int hue, int saturation, int value)
{
    // Hue 120 becomes 180 degrees. Hue is a byte in the callers and can reach 255, and 240 would
    // already give 360, so the result is held at 359, the highest hue QColor accepts here.
    // Saturation 239 maps to 255.
    return QColor::fromHsv(qBound(0, hue * 360 / 240, 359), qBound(0, saturation * 255 / 239, 255), value).rgb();
}

// Right and bottom are excluded, so strip(0, 0, w, d) covers exactly d rows.
QRect strip(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }

} // namespace
} // namespace Ext_bmp_Effects_impl

// Decodes a PNG picture again from its data, once until Reset. Because this clears the effect
// images, it has to run before the other Prepare methods.
void TSJPGImage::PreparePictureEffects(TKolvexStream* PictureData, bool UseEffects, bool Reset)
{
    if (Reset)
        FPNGAlphaChecked = false;
    if (!PictureData || FPNGAlphaChecked || FType != kifmt_png)
        return;
    // Set before decoding, so a failed attempt is not repeated on each call.
    FPNGAlphaChecked = true;
    const TKolvexImageFormat type = FType;
    Clear();
    FType = type;
    PictureData->seek(0);
    if (UseEffects) {
        // The PNG reader keeps the alpha channel; a failure leaves the picture empty.
        QImage png;
        // A failure here is silent and leaves the picture empty, whereas LoadFromStream in the
        // other branch raises an error.
        if (png.loadFromData(PictureData->Bytes(), "png"))
            PNGToImage(png);
        FType = type;
    } else {
        LoadFromStream(*PictureData, kifmt_png);
    }
}

void TSJPGImage::PrepareShadow(TKolvexStream* PictureData, bool DrawShadow, quint32 Color)
{
    using namespace Ext_bmp_Effects_impl;
    (void)PictureData;
    if (!DrawShadow) {
        UnPrepareShadow();
        return;
    }
    // An existing shadow is kept even if Color has changed; call UnPrepareShadow first to get a
    // new one.
    if (!FShadow.isNull() || IsEmpty())
        return;
    TWaitCursorGuard cursor;
    const int w = FIntImage.width();
    const int h = FIntImage.height();
    // 1. The mask: the inverted alpha of a 32-bit picture, else the whole area.
    QImage mask = isRGBA(FIntImage) ? alphaChannel(FIntImage) : greyImage(FIntImage.size(), 0);
    // Dark means covered: alpha 255 becomes 0, the same value that greyImage gives for pictures
    // without alpha.
    if (isRGBA(FIntImage))
        mask.invertPixels();
    // 2. The canvas with the margin.
    QImage canvas = greyImage(QSize(w + 2 * kShadowMargin, h + 2 * kShadowMargin), 255);
    // Copied row by row, since scan lines can be padded and the canvas is wider than the mask. The
    // offset leaves the white margin on every side.
    for (int y = 0; y < h; ++y)
        std::memcpy(canvas.scanLine(y + kShadowMargin) + kShadowMargin, mask.constScanLine(y), size_t(w));
    // 3. Ten passes of the blur.
    for (int pass = 0; pass < kBlurPasses; ++pass)
        gaussianPass(canvas);
    // 4.-6. The colour where the canvas is dark, white elsewhere; the inverted canvas as alpha.
    const QRgb shadow = qRgb(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
    // Holds unmultiplied colours until the premultiply call below brings it in line with its
    // format.
    QImage result(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < canvas.height(); ++y) {
        const uchar* in = canvas.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const int alpha = 255 - in[x];
            // Values from 250 up turn white and are removed by the white key afterwards, which
            // cuts off the faintest rim: 249 keeps the shadow colour with alpha 6, while 250 would
            // have had alpha 5 and disappears.
            const QRgb colour = in[x] < 250 ? shadow : qRgb(255, 255, 255);
            out[x] = (colour & 0xFFFFFF) | (QRgb(alpha) << 24);
        }
    }
    // 7. Premultiplied with white as key colour.
    premultiply(result, true, qRgb(255, 255, 255));
    FShadow = std::move(result);
}

void TSJPGImage::PrepareColoring(TKolvexStream* PictureData, bool Coloring, quint8 Hue, quint8 Saturation,
                                 qint32 Brightness)
{
    using namespace Ext_bmp_Effects_impl;
    (void)PictureData;
    if (!Coloring) {
        UnPrepareColoring();
        return;
    }
    // As with the shadow, a prepared image is kept; new hue, saturation or brightness values take
    // effect only after UnPrepareColoring.
    if (!FColoring.isNull() || IsEmpty())
        return;
    QImage grey = intensity(FIntImage);
    if (Brightness != 0) {
        // A shift of 255 already drives every grey to black or white, so limiting it changes
        // nothing in the result and keeps the sum within int range.
        const int delta = qBound(-255, Brightness, 255);
        for (int y = 0; y < grey.height(); ++y) {
            uchar* line = grey.scanLine(y);
            for (int x = 0; x < grey.width(); ++x)
                line[x] = uchar(qBound(0, line[x] + delta, 255));
        }
    }
    QImage result(grey.size(), QImage::Format_RGB888);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* in = grey.constScanLine(y);
        uchar* out = result.scanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            // Hue and saturation are the same for the whole picture; only the grey value varies,
            // so light and dark areas survive the colouring.
            const QRgb colour = hsvColor(Hue, Saturation, in[x]);
            out[3 * x] = uchar(qRed(colour));
            out[3 * x + 1] = uchar(qGreen(colour));
            out[3 * x + 2] = uchar(qBlue(colour));
        }
    }
    // The coloured image has no alpha, so that of the picture is put back here.
    if (isRGBA(FIntImage)) {
        const QImage alpha = alphaChannel(FIntImage);
        // Converting an opaque image leaves its colours unchanged, so replacing the alpha and
        // multiplying once gives correct premultiplied pixels.
        QImage rgba = result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < rgba.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(rgba.scanLine(y));
            const uchar* a = alpha.constScanLine(y);
            for (int x = 0; x < rgba.width(); ++x)
                line[x] = (line[x] & 0xFFFFFF) | (QRgb(a[x]) << 24);
        }
        premultiply(rgba, false, 0);
        result = std::move(rgba);
    }
    FColoring = std::move(result);
}

void TSJPGImage::PrepareVignette(TKolvexStream* PictureData, bool Vignette, qint32 Dimension)
{
    using namespace Ext_bmp_Effects_impl;
    (void)PictureData;
    if (!Vignette || Dimension <= 0) {
        UnPrepareVignette();
        return;
    }
    if (!FVignette.isNull() || IsEmpty())
        return;
    // Builds on the coloured image when there is one, so PrepareColoring has to run first. A
    // finished vignette is not rebuilt when the colouring changes later.
    const QImage& source = FColoring.isNull() ? FIntImage : FColoring;
    QImage result = rgbaCopy(source);
    const int w = result.width();
    const int h = result.height();
    const int d = Dimension;
    // Border softening: each strip filtered once on its own and pasted back.
    {
        const QRect strips[] = {strip(0, 0, w, d), strip(0, h - d, w, h), strip(0, 0, d - 1, h), strip(w - d, 0, w, h)};
        for (const QRect& area : strips) {
            // Dimension may be larger than the picture, which makes h - d or w - d negative; the
            // intersection keeps the copies inside the image.
            const QRect clipped = area.intersected(result.rect());
            if (clipped.isEmpty())
                continue;
            // Filtering a cut-out repeats the strip's own edges, so no pixels from outside the
            // strip mix in. Each strip reads the result of the earlier ones, so the corners are
            // filtered more than once.
            const QImage filtered = averageFilter(result.copy(clipped));
            for (int y = 0; y < clipped.height(); ++y)
                std::memcpy(result.scanLine(clipped.top() + y) + 4 * clipped.left(), filtered.constScanLine(y),
                            size_t(4 * clipped.width()));
        }
    }
    // Fading toward the edges.
    const auto distance = [d](int position, int size) {
        if (position < d)
            return position;
        if (position < size - d)
            return -1;   // inside
        return size - position - 1;
    };
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        const int rd = distance(y, h);
        for (int x = 0; x < w; ++x) {
            const int cd = distance(x, w);
            if (rd < 0 && cd < 0)
                continue;
            int a = 0;
            if (rd < 0 || cd < 0) {
                // Along a side only one distance counts and alpha grows linearly: distance 4 of 10
                // gives 102.
                a = MulDiv(rd < 0 ? cd : rd, 255, d);
            } else {
                // In a corner the fade is round, measured from the point d pixels in from both
                // edges. With d 10 and both distances 4, the radius is the root of 72, rounded to
                // 8, and alpha is 255 - 204 = 51.
                const double radius = std::sqrt(double(d - rd) * (d - rd) + double(d - cd) * (d - cd));
                a = 255 - MulDiv(qint32(std::nearbyint(radius)), 255, d);
            }
            if (a == 255)
                continue;
            // Near the outer corner the radius exceeds d and the value turns negative: with d 10
            // and both distances 0 it is 255 - 357 = -102, which becomes 0.
            a = qBound(0, a, 254);
            const QRgb p = line[x];
            // The colours shrink with the alpha because the image is premultiplied: 200 at alpha
            // 51 becomes 40.
            line[x] = qRgba(qRed(p) * a / 255, qGreen(p) * a / 255, qBlue(p) * a / 255, a);
        }
    }
    FVignette = std::move(result);
}

void TSJPGImage::PrepareTransparency(TKolvexStream* PictureData, bool UseTransparency, quint8 Transparency)
{
    using namespace Ext_bmp_Effects_impl;
    (void)PictureData;
    if (!UseTransparency) {
        UnPrepareTransparency();
        // DrawWithEffects applies FAlpha to any layer with alpha, not only to the transparency
        // image, so it must return to opaque here.
        FAlpha = 255;
        return;
    }
    if (FTransparency.isNull() && !IsEmpty()) {
        // Takes the last finished stage, so this method has to run after the vignette and the
        // colouring.
        const QImage& source = !FVignette.isNull() ? FVignette : (!FColoring.isNull() ? FColoring : FIntImage);
        // The copy gives opaque pictures an alpha channel too; without it DrawWithEffects would
        // take the path that ignores FAlpha.
        FTransparency = rgbaCopy(source);
    }
    // Set on every call, so a new transparency value needs no new copy of the picture.
    FAlpha = Transparency;
}

void TSJPGImage::DrawWithEffects(TKolvexDC& DrawDC, bool Fit, TKRect& DestRect)
{
    using namespace Ext_bmp_Effects_impl;
    if (IsEmpty())
        return;
    // Done before the shadow, which is placed relative to the fitted rectangle. The caller gets
    // that rectangle back.
    if (Fit)
        FitRectCentered(Height(), Width(), DestRect);
    QPainter& painter = DrawDC.Painter();
    if (FUseEffects && !FShadow.isNull()) {
        // Scales the margin from picture pixels to the target by the width ratio: a picture 100
        // wide drawn 200 wide gets a margin of 30. The same value serves both axes, and the shadow
        // offsets are added unscaled.
        const qint32 m = MulDiv(DestRect.Right - DestRect.Left, kShadowMargin, Width());
        const QRect target(QPoint(DestRect.Left + FShadowX - m, DestRect.Top + FShadowY - m),
                           QPoint(DestRect.Right + FShadowX + m - 1, DestRect.Bottom + FShadowY + m - 1));
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(FShadowAlpha / 255.0);
        painter.drawImage(target, FShadow);
        painter.restore();
    }
    const QImage* layer = &FIntImage;
    if (FUseEffects) {
        // Each stage is built from the one before it, so the last one present already contains the
        // others; the order here is from last to first.
        for (const QImage* candidate : {&FTransparency, &FVignette, &FColoring})
            if (!candidate->isNull()) {
                layer = candidate;
                break;
            }
    }
    // This path blends with FAlpha and uses neither the copy mode nor the transparent colour.
    if (FUseEffects && isRGBA(*layer)) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(FAlpha / 255.0);
        painter.drawImage(QRect(QPoint(DestRect.Left, DestRect.Top), QPoint(DestRect.Right - 1, DestRect.Bottom - 1)),
                          *layer);
        painter.restore();
        return;
    }
    const TKRect source{0, 0, layer->width(), layer->height()};
    // Fit is false because DestRect has been fitted above.
    DrawImage(DrawDC, *layer, DestRect, source, false);
}
