#include "tests/graphics/primitives/DrawImage_fixture.h"

#include "graphics/primitives/TKolvexDC.h"

#include <QtGui/QPainter>
#include <QtGui/QPicture>

namespace DrawImage_fixture {

QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(3780);   // 96 dots per inch
    image.setDotsPerMeterY(3780);
    image.fill(kWhite);
    return image;
}

QImage Drawn(int width, int height, const std::function<void(TKolvexDC&)>& draw)
{
    QImage image = WhiteImage(width, height);
    {
        TKolvexDC dc(&image);
        draw(dc);
    }
    return image;
}

QImage DrawnThroughPicture(int width, int height, const std::function<void(TKolvexDC&)>& draw)
{
    QPicture picture;
    {
        TKolvexDC dc(&picture);
        draw(dc);
    }
    QImage image = WhiteImage(width, height);
    QPainter painter(&image);
    painter.drawPicture(0, 0, picture);
    painter.end();
    return image;
}

QStringList PixelRows(const QImage& image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            row += pixel == kWhite ? u'.' : pixel == kBlack ? u'#' : pixel == kRed ? u'r' : u'o';
        }
        rows.append(row);
    }
    return rows;
}

QList<QPoint> InkPixels(const QImage& image)
{
    QList<QPoint> result;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kWhite)
                result.append(QPoint(x, y));
        }
    }
    return result;
}

QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (const QPoint& p : InkPixels(image))
        bounds |= QRect(p, QSize(1, 1));
    return bounds;
}

int CountPixels(const QImage& image, QRgb color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color ? 1 : 0;
    }
    return count;
}

} // namespace DrawImage_fixture
