/*
 * Runs a drawing function at 96 dots per inch and hands back the picture, either drawn directly,
 * replayed from a QPicture or printed to a PDF and turned back into pixels. The three ways take
 * the same arguments, so a test can compare their results. The remaining functions read a finished
 * picture; those that look for ink take a pixel that isn't exactly kWhite as ink.
 */
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include "graphics/primitives/TKolvexDC.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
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
        // Recording must have ended before the picture is replayed, hence the block.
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
    // United with a null rectangle, a rectangle stays as it is, so the first pixel starts the
    // bounds; without ink the result is null.
    for (const QPoint& p : InkPixels(image))
        bounds |= QRect(p, QSize(1, 1));
    return bounds;
}

QList<int> InkColumns(const QImage& image, int row)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, row) != kWhite)
            columns.append(x);
    return columns;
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

// Returns a null image if pdftoppm isn't found, the folder can't be made or the conversion fails,
// so a caller checks isNull() first.
QImage DrawnThroughPdf(int width, int height, const std::function<void(TKolvexDC&)>& draw)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QTemporaryDir folder;
    if (tool.isEmpty() || !folder.isValid())
        return {};
    const QString file = folder.filePath(QStringLiteral("page.pdf"));
    {
        // Leaving the block destroys dc and then pdf, which completes the file before pdftoppm
        // reads it.
        QPdfWriter pdf(file);
        // A width of 44 becomes 33 points, and 33 / 72 x 96 is 44 pixels again.
        pdf.setResolution(96);
        // Points of 1/72 inch.
        pdf.setPageSize(QPageSize(QSizeF(width * 0.75, height * 0.75), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        TKolvexDC dc(&pdf);
        draw(dc);
    }
    QProcess process;
    // Smoothing is off so that edges keep pure colours, and -singlefile names the output page.png
    // without a page number.
    process.start(tool, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-aa"), QStringLiteral("no"),
                         QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-png"),
                         QStringLiteral("-singlefile"), file, folder.filePath(QStringLiteral("page"))});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    // Loaded into memory before the folder is removed on return.
    return QImage(folder.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
}

} // namespace DrawImage_fixture
