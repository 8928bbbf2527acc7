#pragma once

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <functional>
#include <ostream>

class TKolvexDC;

// Readable texts, points and rectangles in the failure messages (the control image rows).
#ifndef KOLVEX_TEST_QSTRING_PRINTTO
#define KOLVEX_TEST_QSTRING_PRINTTO
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
#endif
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << '(' << r.left() << ", " << r.top() << ")-(" << r.right() << ", " << r.bottom() << ')';
}

// Control images of the drawing tests: 96-dpi images with antialiasing off.
namespace DrawImage_fixture {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;

// A white image of 96 dots per inch.
QImage WhiteImage(int width, int height);
// The image drawn by the routine through a device context on a white image.
QImage Drawn(int width, int height, const std::function<void(TKolvexDC&)>& draw);
// The same drawing recorded into a picture and played back onto a white image.
QImage DrawnThroughPicture(int width, int height, const std::function<void(TKolvexDC&)>& draw);
// The rows of the image as text: '.' white, '#' black, 'r' red, 'o' any other colour.
QStringList PixelRows(const QImage& image);
// The pixels that are not white, by rows.
QList<QPoint> InkPixels(const QImage& image);
// Their bounding box (empty when there are none).
QRect InkBounds(const QImage& image);
// The columns of one row that are not white, left to right.
QList<int> InkColumns(const QImage& image, int row);
int CountPixels(const QImage& image, QRgb color);
// The routine's drawing on a PDF page of width × height pixels at 96 dpi, rasterised by pdftoppm
// at 96 dpi; a null image when the tool is missing or fails.
QImage DrawnThroughPdf(int width, int height, const std::function<void(TKolvexDC&)>& draw);

} // namespace DrawImage_fixture
