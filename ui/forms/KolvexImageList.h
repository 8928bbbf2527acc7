#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

class QWidget;

// A list of equally sized images, cut from bitmap resources. A masked list treats pure white
// as transparent. Indices are stable: image n of a list is what callers ask for by number.
//
// An image may be given a theme icon (SetThemeIcon), which then stands for it everywhere: the
// icon scales to any size and device pixel ratio. Images without one show their cut cell, the
// placeholder.
class TKolvexImageList {
public:
    // How a theme icon shows in the list: in its normal or its disabled mode, or both side by
    // side (the left half normal, the right half disabled).
    enum TIconShow : quint8 { kis_Normal, kis_Disabled, kis_NormalAndDisabled };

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

    // Image n shows the icon from now on; nothing for an index out of range or a null icon.
    void SetThemeIcon(int index, const QIcon& icon, TIconShow show = kis_Normal);
    // Whether image n shows its cell (it has no theme icon); false out of range.
    bool IsPlaceholder(int index) const;

    // Image n at the list's size and 1x; a null image for an index out of range.
    QImage Image(int index) const;
    // Image n at the list's size and the device pixel ratio of the widget, or of the
    // application without one. A placeholder is the cell itself, the same pixmap each time.
    QPixmap Pixmap(int index, const QWidget* widget = nullptr) const;
    // The icon of image n, made once: the theme icon, or the cell for a placeholder.
    QIcon Icon(int index) const;

private:
    struct TEntry {
        QImage Cell;
        QIcon Theme;    // null for a placeholder
        TIconShow Show = kis_Normal;
        // Made on first use, then handed out unchanged.
        mutable QPixmap CellPixmap;
        mutable QIcon Shown;
    };
    const TEntry* Entry(int index) const;
    QImage Render(const TEntry& entry, qreal devicePixelRatio) const;

    int FWidth = 0;
    int FHeight = 0;
    bool FMasked = false;
    QList<TEntry> FImages;
};
