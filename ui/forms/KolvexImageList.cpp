/*
 * Keeps a list of pictures, each stored as a pixel cell that a theme icon can later take the place
 * of. AddPicture and AddResource cut larger pictures into cells and pass them to AddImage, which
 * appends them; SetThemeIcon then works on an existing index. Image, Pixmap and Icon use the theme
 * icon when there is one and the cell otherwise, and give an empty result for an index out of
 * range. Pixmap and Icon store what they make from a cell in the entry, although they are const.
 */
#include "ui/forms/KolvexImageList.h"

#include "core/messages/EKolvexError.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIconEngine>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

namespace KolvexImageList_impl {
namespace {

// Paints an icon in one of its modes whatever mode is asked for, or its normal and disabled
// modes side by side, so that a list of disabled pictures or of picture pairs keeps the icon's
// sharpness at every size.
class TShownIconEngine : public QIconEngine {
public:
    TShownIconEngine(const QIcon& icon, TKolvexImageList::TIconShow show)
        : FIcon(icon)
        , FShow(show)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (FShow != TKolvexImageList::kis_NormalAndDisabled) {
            const QIcon::Mode shown = FShow == TKolvexImageList::kis_Disabled ? QIcon::Disabled : mode;
            FIcon.paint(painter, rect, Qt::AlignCenter, shown, state);
            return;
        }
        // The right half takes the odd pixel: a width of 33 is split into 16 and 17, so no column
        // stays unpainted.
        const int half = rect.width() / 2;
        FIcon.paint(painter, QRect(rect.left(), rect.top(), half, rect.height()), Qt::AlignCenter,
                    mode == QIcon::Disabled ? QIcon::Disabled : QIcon::Normal, state);
        FIcon.paint(painter, QRect(rect.left() + half, rect.top(), rect.width() - half, rect.height()),
                    Qt::AlignCenter, QIcon::Disabled, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap result(size);
        // A new pixmap has undefined content, and the icon need not cover all of it.
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return result;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // QIcon calls this when a shared icon has to get an engine of its own.
    QIconEngine* clone() const override { return new TShownIconEngine(FIcon, FShow); }
    QString key() const override { return QStringLiteral("TShownIconEngine"); }

private:
    QIcon FIcon;
    TKolvexImageList::TIconShow FShow;
};

} // namespace
} // namespace KolvexImageList_impl

TKolvexImageList::TKolvexImageList(int width, int height, bool masked)
    : FWidth(width)
    , FHeight(height)
    , FMasked(masked)
{
}

// Cells are taken row by row from the left, which fixes their indexes. Incomplete cells at the
// right and bottom are dropped: with cells of 16 by 16, a picture of 50 by 32 gives 3 columns and
// 2 rows, so 6 images.
int TKolvexImageList::AddPicture(const QImage& picture)
{
    if (picture.isNull() || FWidth <= 0 || FHeight <= 0)
        return 0;
    const int columns = picture.width() / FWidth;
    const int rows = picture.height() / FHeight;
    int added = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            AddImage(picture.copy(column * FWidth, row * FHeight, FWidth, FHeight));
            ++added;
        }
    }
    return added;
}

int TKolvexImageList::AddResource(const QString& resourcePath)
{
    QImage picture(resourcePath);
    // An unreadable resource throws, while AddPicture merely returns 0 for a null picture.
    if (picture.isNull())
        throw EKolvexError::CreateStr(QStringLiteral("Image resource %1 cannot be read.").arg(resourcePath));
    return AddPicture(picture);
}

void TKolvexImageList::AddImage(const QImage& image)
{
    // The loop below reads each pixel as a 32-bit QRgb, which this format guarantees.
    QImage cell = image.convertToFormat(QImage::Format_ARGB32);
    if (FMasked) {
        for (int y = 0; y < cell.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
            for (int x = 0; x < cell.width(); ++x) {
                // The mask leaves out alpha, so pure white of any opacity becomes fully
                // transparent; a near white such as FEFFFF stays.
                if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                    line[x] = 0;
            }
        }
    }
    TEntry entry;
    entry.Cell = cell;
    FImages.append(entry);
}

void TKolvexImageList::SetThemeIcon(int index, const QIcon& icon, TIconShow show)
{
    if (index < 0 || index >= FImages.size() || icon.isNull())
        return;
    TEntry& entry = FImages[index];
    entry.Theme = icon;
    entry.Show = show;
    // QIcon takes ownership of the engine. Assigning Shown also replaces an icon that Icon made
    // from the cell earlier.
    entry.Shown = show == kis_Normal ? icon : QIcon(new KolvexImageList_impl::TShownIconEngine(icon, show));
}

bool TKolvexImageList::IsPlaceholder(int index) const
{
    const TEntry* entry = Entry(index);
    // False for an index out of range as well.
    return entry && entry->Theme.isNull();
}

// The result points into FImages, so use it before the list changes.
const TKolvexImageList::TEntry* TKolvexImageList::Entry(int index) const
{
    return index < 0 || index >= FImages.size() ? nullptr : &FImages.at(index);
}

QImage TKolvexImageList::Render(const TEntry& entry, qreal devicePixelRatio) const
{
    QImage result(qRound(FWidth * devicePixelRatio), qRound(FHeight * devicePixelRatio),
                  QImage::Format_ARGB32_Premultiplied);
    // Set before the painter starts, so that painting is in logical units: a 16 by 16 cell at
    // ratio 1.5 is an image of 24 by 24 pixels, still painted through a rectangle of 16 by 16.
    result.setDevicePixelRatio(devicePixelRatio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    entry.Shown.paint(&painter, QRect(0, 0, FWidth, FHeight), Qt::AlignCenter);
    return result;
}

QImage TKolvexImageList::Image(int index) const
{
    const TEntry* entry = Entry(index);
    if (!entry)
        return {};
    if (entry->Theme.isNull())
        return entry->Cell;
    // Converted so that both branches return the same format as the stored cells.
    return Render(*entry, 1.0).convertToFormat(QImage::Format_ARGB32);
}

QPixmap TKolvexImageList::Pixmap(int index, const QWidget* widget) const
{
    const TEntry* entry = Entry(index);
    if (!entry)
        return {};
    if (entry->Theme.isNull()) {
        if (entry->CellPixmap.isNull())
            entry->CellPixmap = QPixmap::fromImage(entry->Cell);
        return entry->CellPixmap;
    }
    // The ratio can differ between widgets, so theme pictures are rendered on each call and not
    // stored.
    const qreal ratio = widget ? widget->devicePixelRatioF() : qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap result = QPixmap::fromImage(Render(*entry, ratio));
    result.setDevicePixelRatio(ratio);
    return result;
}

QIcon TKolvexImageList::Icon(int index) const
{
    const TEntry* entry = Entry(index);
    if (!entry)
        return {};
    // Null only while the entry has no theme icon, so this wraps the cell once and keeps it.
    if (entry->Shown.isNull())
        entry->Shown = QIcon(Pixmap(index));
    return entry->Shown;
}
