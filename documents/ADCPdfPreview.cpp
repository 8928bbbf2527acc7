/*
 * Draws page one of a PDF held in memory with Poppler and answers failures with a null picture.
 * The resolution is derived from the page size, so the page is drawn close to its final size and
 * the scaling afterwards only corrects rounding.
 */
#include "documents/ADCPdfPreview.h"

#include <poppler-qt6.h>

#include <QtCore/QSizeF>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ADCPdfPreview_impl {
namespace {

// The reader's complaints about damaged files go nowhere: the caller shows its own message.
void quietErrors(const QString&, const QVariant&) {}

} // namespace
} // namespace ADCPdfPreview_impl

QImage ADCPdfFirstPageImage(const QByteArray& Data, qint32 MaxSide)
{
    if (Data.isEmpty() || MaxSide <= 0)
        return QImage();
    try {
        Poppler::setDebugErrorFunction(&ADCPdfPreview_impl::quietErrors, QVariant());
        const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(Data);
        if (!document || document->isLocked() || document->numPages() <= 0)
            return QImage();
        const std::unique_ptr<Poppler::Page> page = document->page(0);
        if (!page)
            return QImage();
        const QSizeF points = page->pageSizeF();
        // An A4 page of 595 by 842 points and a MaxSide of 800 give 800 * 72 / 842, cut to 68.408
        // dpi.
        const double longer = std::max(points.width(), points.height());
        // Written as a negation so that a NaN size is refused as well as zero, by which the dpi
        // formula would divide.
        if (!(longer > 0))
            return QImage();
        // 72 points to the inch; the longer side at most MaxSide pixels.
        const double dpi = std::floor(double(MaxSide) * 72.0 / longer * 1000.0) / 1000.0;
        document->setRenderHint(Poppler::Document::Antialiasing);
        document->setRenderHint(Poppler::Document::TextAntialiasing);
        document->setPaperColor(Qt::white);
        QImage image = page->renderToImage(dpi, dpi);
        if (image.isNull())
            return QImage();
        // Rounding to whole pixels can still exceed the limit.
        if (std::max(image.width(), image.height()) > MaxSide)
            image = image.scaled(MaxSide, MaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return image.convertToFormat(QImage::Format_RGB32);
    } catch (const std::exception&) {
        return QImage();
    }
}
