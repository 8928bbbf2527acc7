#include "ui/forms/KolvexImageList.h"

#include "core/messages/EKolvexError.h"

TKolvexImageList::TKolvexImageList(int width, int height, bool masked)
    : FWidth(width)
    , FHeight(height)
    , FMasked(masked)
{
}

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
    if (picture.isNull())
        throw EKolvexError::CreateStr(QStringLiteral("Image resource %1 cannot be read.").arg(resourcePath));
    return AddPicture(picture);
}

void TKolvexImageList::AddImage(const QImage& image)
{
    QImage cell = image.convertToFormat(QImage::Format_ARGB32);
    if (FMasked) {
        for (int y = 0; y < cell.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
            for (int x = 0; x < cell.width(); ++x) {
                if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                    line[x] = 0;
            }
        }
    }
    FImages.append(cell);
}

QImage TKolvexImageList::Image(int index) const
{
    if (index < 0 || index >= FImages.size())
        return {};
    return FImages.at(index);
}

QPixmap TKolvexImageList::Pixmap(int index) const
{
    const QImage image = Image(index);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QIcon TKolvexImageList::Icon(int index) const
{
    const QPixmap pixmap = Pixmap(index);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}
