#pragma once

// Picture logs: core photos of the document archive cut to a page's depth range and stacked
// into page images, with an optional header strip. The borehole-log element drives the page
// building; the geometry and the page cache live here (Qt Gui images only).

#include "core/model/TK_Stream.h"  // TKRect

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <memory>
#include <vector>

class TADCObject;

// The picture-log settings the geometry reads (copied from the log's settings). Align in the
// order of FitType: 0 left or lower, 1 centre, 2 right or upper, 3 unfitted.
struct TADCPictureLogConfig {
    bool MaxWidthScale = false;
    bool DisplayStatic = false;
    qint32 PosLeft = 0;
    qint32 PosRight = 0;
    quint8 Align = 0;
    bool DrawHeader = false;
    bool UserSelection = false;
    qint32 PosTop = 0;
    qint32 PosBottom = 0;
    // Written by AddHeader: the height in pixels of the first photo's header strip.
    qint32 HeaderPixel = 0;
};

// The largest page or header bitmap made (pixels); a larger one is not made.
constexpr qint64 kMaxPictureLogPixels = qint64(1) << 26;

// The photos of one log in drawing order (by DepthBottom, then DepthTop; equals in the order
// added). Not owning; documents without placement record are not taken.
class TADCSortedPictureLog {
public:
    void Add(TADCObject* Document);
    qsizetype Count() const { return qsizetype(FItems.size()); }
    TADCObject* Item(qsizetype Index) const { return FItems[size_t(Index)]; }

    // The first photo overlapping [BegPage, EndPage], its overlap set and BegPage moved to the
    // overlap's end; none (BegPage unchanged) when BegPage >= EndPage or nothing overlaps.
    TADCObject* FindPicture(double& BegPage, double EndPage);
    // The same search without moving BegPage.
    TADCObject* GetFirstPicture(double BegPage, double EndPage);
    // The photo with the widest useful part; the first of equals; none for an empty set.
    TADCObject* GetMaxWidthImage(const TADCPictureLogConfig& PicConf);
    // Sizes an empty white page bitmap at the resolution of the widest photo; false (the bitmap
    // left null) for an empty set, an empty range or a bitmap larger than the cap.
    bool PreparePageImage(QImage& PageImage, const TADCPictureLogConfig& PicConf, double BegPage, double EndPage);

private:
    std::vector<TADCObject*> FItems;
};

// A page of a picture log: its number, depth range and image, kept as JPEG bytes.
class TADCPictureLogPage {
public:
    qint32 Page = 0;
    double BegPage = 0;
    double EndPage = 0;
    QByteArray PageImage;

    // The image stored as JPEG; a null image empties it.
    void SetImage(const QImage& Image);
    // The stored image decoded; null when empty.
    QImage Image() const;
};

class TADCPictureLogHeader {
public:
    QImage HeaderImage;
};

// The pages of a picture log by page number and depth range, and one header shared by all.
class TADCPictureLogPages {
public:
    std::unique_ptr<TADCPictureLogHeader> Header;

    // The page with this number and exactly this range; none.
    TADCPictureLogPage* FindPage(qint32 Page, double BegPage, double EndPage) const;
    // A new page with an empty image.
    TADCPictureLogPage* AddPage(qint32 Page, double BegPage, double EndPage);
    // The header image made from the first photo of the first page (its overlap set); nothing
    // without photo, for a zero width, an empty header strip, or a user selection that leaves
    // less than one row.
    void AddHeader(TADCObject* FirstADC, qint32 MainImageWidth, qint32 MainImageHeight, double BegPage, double EndPage,
                   TADCPictureLogConfig& PicConf);
    qsizetype Count() const { return qsizetype(FPages.size()); }
    // Frees the pages and the header.
    void Clear();
    // Frees the pages; the header stays.
    void ClearPages() { FPages.clear(); }

private:
    std::vector<std::unique_ptr<TADCPictureLogPage>> FPages;
};
