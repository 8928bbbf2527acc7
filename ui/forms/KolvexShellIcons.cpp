#include "ui/forms/KolvexShellIcons.h"

#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtWidgets/QFileIconProvider>

QImage ExeIconBitmap(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (!info.isFile())
        return QImage();
    const QIcon icon = QFileIconProvider().icon(info);
    const QPixmap pixmap = icon.isNull() ? QPixmap() : icon.pixmap(32, 32);
    if (pixmap.isNull())
        return QImage();
    QImage bitmap(32, 32, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    QPainter painter(&bitmap);
    painter.drawPixmap(0, 0, pixmap);
    painter.end();
    return bitmap;
}

QImage IconFileBitmap(const QString& FileName)
{
    QImageReader reader(FileName);
    const QImage image = reader.read();
    if (image.isNull())
        return QImage();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
