#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

// A list of equally sized images, cut from bitmap resources. A masked list treats pure white
// as transparent. Indices are stable: image n of a list is what callers ask for by number.
class TKolvexImageList {
public:
    TKolvexImageList(int width, int height, bool masked);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Masked() const { return FMasked; }
    int Count() const { return int(FImages.size()); }

    // Cuts a picture into cells of the list's size, row by row and left to right, and appends
    // them; a partial cell at the right or bottom edge is dropped. Returns the number added.
    int AddPicture(const QImage& picture);
    // The same from a resource path; raises EKolvexError when the resource cannot be read.
    int AddResource(const QString& resourcePath);
    void AddImage(const QImage& image);
    void Clear() { FImages.clear(); }

    // Image n; a null image for an index out of range.
    QImage Image(int index) const;
    QPixmap Pixmap(int index) const;
    QIcon Icon(int index) const;

private:
    int FWidth = 0;
    int FHeight = 0;
    bool FMasked = false;
    QList<QImage> FImages;
};
