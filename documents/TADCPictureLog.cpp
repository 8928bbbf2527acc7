/*
 * Draws photos that cover depth ranges onto page images, with a header strip cut from the first
 * photo. Photos are kept sorted by bottom depth; a search for a page's range stores the overlap in
 * the photo's OverFrom and OverTo. FillImage and AddHeader read these two values, so the search
 * must come before them, and another search may overwrite them. PreparePageImage sizes the blank
 * page by the widest photo, and finished pages are kept as JPEG bytes.
 */
#include "documents/TADCPictureLog.h"

#include "core/util/NumberUtils.h"
#include "documents/TADCObject.h"

#include <QtCore/QBuffer>
#include <QtGui/QPainter>

#include <algorithm>

namespace TADCPictureLog_impl {
namespace {

constexpr quint8 kCenter = 1;
constexpr quint8 kRightUpper = 2;
constexpr int kJpegQuality = 90;

qint32 Round(double value)
{
    // The limits are applied in 64 bits before narrowing, so a huge scale factor ends at the
    // border of qint32 and does not wrap to a wrong sign.
    return qint32(std::clamp<qint64>(RoundHalfEven(value), -2147483647LL, 2147483647LL));
}

// Gives null when the document has no picture data, data of another type or an empty image. The
// pointer belongs to the document and lasts as long as its ADC_PRDATA.
const QImage* PictureOf(const TADCObject& document)
{
    const auto* data = dynamic_cast<const TADCImageData*>(document.ADC_PRDATA.get());
    return data && !data->Image.isNull() ? &data->Image : nullptr;
}

// The overlap of the photo range [t, b] with the searched range [s, e].
bool Overlaps(const TADCPicLogInfo& info, double s, double e)
{
    const double t = info.DepthTop;
    const double b = info.DepthBottom;
    if (t == b)
        return false;
    // The photo holds the start of the range, holds its end, or lies wholly inside it. Ranges that
    // merely touch do not overlap: a photo from 10 to 12 is not found for 12 to 14, which lets
    // FindPicture move on from a photo's lower end.
    return (t <= s && s < b) || (t < e && e <= b) || (s <= t && e >= b);
}

// Pixels per depth unit of the photo; 0 for an empty depth range.
double PixelsPerDepth(const TADCPicLogInfo& info, const QImage& picture)
{
    // A PixBottom below 1 stands for the lower edge of the picture. With 2100 rows, PixTop 100 and
    // depths 10 to 12 the result is 2000 / 2 = 1000 pixels per unit.
    const qint32 bottom = info.PixBottom < 1 ? picture.height() : info.PixBottom;
    const double range = info.DepthBottom - info.DepthTop;
    return range == 0 ? 0.0 : double(bottom - info.PixTop) / range;
}

bool TooLarge(qint64 width, qint64 height)
{
    // Empty and negative sizes are refused by the same test, so callers need no check of their own
    // before creating an image.
    return width <= 0 || height <= 0 || width * height > kMaxPictureLogPixels;
}

} // namespace
} // namespace TADCPictureLog_impl

// ---------------------------------------------------------------------------------------------
// TADCPicLogInfo

void TADCPicLogInfo::GetLeftRight(qint32& Left, qint32& Right, qint32 ImageWidth, const TADCPictureLogConfig& PicConf)
{
    // The width is stored in the object, not just used for this call, so a later call sees the
    // right edge as set.
    if (PixRight == 0)
        PixRight = ImageWidth;
    if (PixLeft < ImageWidth && PixRight - PixLeft > 0) {
        Left = PixLeft;
        Right = PixRight;
    } else {
        Left = 0;
        Right = ImageWidth;
    }
    // The margins are cut off only if something remains between them. For 0 to 1000 with margins
    // 100 and 50 the result is 100 to 950; with 600 and 500 the range stays 0 to 1000.
    if (PicConf.DisplayStatic && PicConf.PosLeft + Left < Right - PicConf.PosRight) {
        Left += PicConf.PosLeft;
        Right -= PicConf.PosRight;
    }
}

TKRect TADCPicLogInfo::FitVertical(qint32 MainHeight, double BegPage, double EndPage) const
{
    using namespace TADCPictureLog_impl;
    if (EndPage == BegPage)
        return TKRect{};
    // Page rows per depth unit. A page of 1000 rows for depths 10 to 20 has 100 per unit, so an
    // overlap from 12 to 15 fills rows 200 to 500. Left and right stay 0 until FitHorizontal sets
    // them.
    const double f = MainHeight / (EndPage - BegPage);
    return TKRect{0, Round((OverFrom - BegPage) * f), 0, Round((OverTo - BegPage) * f)};
}

// Rect must already have its top and bottom, because the width follows from its height. Ratio is
// height by width of the source part: 300 rows at ratio 0.5 give 600 columns. On a page 1000 wide
// that is 200 to 800 centred, 400 to 1000 at the right, or 0 to 600 at the left.
void TADCPicLogInfo::FitHorizontal(quint8 Fit, qint32 MainWidth, qint32 TempWidth, double Ratio,
                                   const TADCPictureLogConfig& PicConf, TKRect& Rect)
{
    using namespace TADCPictureLog_impl;
    const qint32 h = Rect.Bottom - Rect.Top;
    if (PicConf.MaxWidthScale || MainWidth < TempWidth || Ratio <= 0) {
        Rect.Left = 0;
        Rect.Right = MainWidth;
    } else if (Fit == kCenter) {
        const qint32 m = Round(MainWidth / 2.0);
        // Half the width is limited to half the page, which keeps both edges inside the image.
        const qint32 w = std::min(Round(h / Ratio / 2.0), m);
        Rect.Left = m - w;
        Rect.Right = m + w;
    } else if (Fit == kRightUpper) {
        Rect.Right = MainWidth;
        Rect.Left = std::max(0, MainWidth - Round(h / Ratio));
    } else {
        Rect.Left = 0;
        Rect.Right = std::min(MainWidth, Round(h / Ratio));
    }
}

void TADCPicLogInfo::FillImage(const TADCObject& ADC, QImage& MainImage, double BegPage, double EndPage,
                               const TADCPictureLogConfig& PicConf)
{
    using namespace TADCPictureLog_impl;
    const QImage* picture = PictureOf(ADC);
    if (EndPage == BegPage || !picture || MainImage.isNull())
        return;
    const double g = PixelsPerDepth(*this, *picture);
    // Turns the overlap into rows of the photo. With 1000 pixels per unit, depths 10 to 12 and
    // PixTop 100, an overlap from 11 to 12 takes rows 1100 to 2100. An empty depth range gives a
    // factor of 0 and ends at the size test below.
    const qint32 top = Round((OverFrom - DepthTop) * g + PixTop);
    const qint32 bottom = Round((OverTo - OverFrom) * g + top);
    qint32 left = 0;
    qint32 right = 0;
    GetLeftRight(left, right, picture->width(), PicConf);
    if (right - left <= 0 || bottom - top <= 0)
        return;
    const double ratio = double(bottom - top) / double(right - left);
    TKRect destination = FitVertical(MainImage.height(), BegPage, EndPage);
    FitHorizontal(PicConf.Align, MainImage.width(), right - left, ratio, PicConf, destination);
    QPainter painter(&MainImage);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(destination.Left, destination.Top, destination.Right - destination.Left,
                            destination.Bottom - destination.Top),
                      *picture, QRect(left, top, right - left, bottom - top));
}

// ---------------------------------------------------------------------------------------------
// TADCSortedPictureLog

void TADCSortedPictureLog::Add(TADCObject* Document)
{
    // The other methods use ADC_PicLogInfo without a test, so a document lacking it must not get
    // in. The documents are not owned and have to outlive the list.
    if (!Document || !Document->ADC_PicLogInfo)
        return;
    const auto less = [](const TADCObject* a, const TADCObject* b) {
        const TADCPicLogInfo& x = *a->ADC_PicLogInfo;
        const TADCPicLogInfo& y = *b->ADC_PicLogInfo;
        return x.DepthBottom != y.DepthBottom ? x.DepthBottom < y.DepthBottom : x.DepthTop < y.DepthTop;
    };
    // Inserting behind equal entries keeps photos of the same range in the order they were added.
    // The depths must not change while a photo is in the list, or this search would work on
    // unsorted data.
    FItems.insert(std::upper_bound(FItems.begin(), FItems.end(), Document, less), Document);
}

TADCObject* TADCSortedPictureLog::GetFirstPicture(double BegPage, double EndPage)
{
    if (BegPage >= EndPage)
        return nullptr;
    for (TADCObject* document : FItems) {
        TADCPicLogInfo& info = *document->ADC_PicLogInfo;
        if (TADCPictureLog_impl::Overlaps(info, BegPage, EndPage)) {
            // The overlap is the photo's range cut to the page: a photo from 8 to 12 on a page
            // from 10 to 20 gets 10 to 12. Without a match no photo is changed.
            info.OverFrom = std::max(BegPage, info.DepthTop);
            info.OverTo = std::min(EndPage, info.DepthBottom);
            return document;
        }
    }
    return nullptr;
}

// Made for a loop that draws one photo per call. On a page from 10 to 20 with photos 8 to 12, 12
// to 15 and 15 to 22, BegPage moves to 12, 15 and 20, and the next call returns null. BegPage is
// unchanged when nothing is found.
TADCObject* TADCSortedPictureLog::FindPicture(double& BegPage, double EndPage)
{
    TADCObject* found = GetFirstPicture(BegPage, EndPage);
    if (found)
        BegPage = found->ADC_PicLogInfo->OverTo;
    return found;
}

TADCObject* TADCSortedPictureLog::GetMaxWidthImage(const TADCPictureLogConfig& PicConf)
{
    TADCObject* widest = nullptr;
    qint32 widestWidth = 0;
    for (TADCObject* document : FItems) {
        const QImage* picture = TADCPictureLog_impl::PictureOf(*document);
        qint32 left = 0;
        qint32 right = 0;
        document->ADC_PicLogInfo->GetLeftRight(left, right, picture ? picture->width() : 0, PicConf);
        // The first photo is taken whatever its width, and of equal widths the earlier one wins.
        // The result can therefore be a photo without a picture, and it is null for an empty list.
        if (!widest || right - left > widestWidth) {
            widest = document;
            widestWidth = right - left;
        }
    }
    return widest;
}

bool TADCSortedPictureLog::PreparePageImage(QImage& PageImage, const TADCPictureLogConfig& PicConf, double BegPage,
                                            double EndPage)
{
    using namespace TADCPictureLog_impl;
    // Emptied first, so that a false result leaves a null image and not the previous page.
    PageImage = QImage();
    TADCObject* widest = GetMaxWidthImage(PicConf);
    const QImage* picture = widest ? PictureOf(*widest) : nullptr;
    if (!picture || EndPage <= BegPage)
        return false;
    TADCPicLogInfo& info = *widest->ADC_PicLogInfo;
    if (info.DepthBottom == info.DepthTop)
        return false;
    qint32 left = 0;
    qint32 right = 0;
    info.GetLeftRight(left, right, picture->width(), PicConf);
    // The page takes the scale of the widest photo: 2000 rows for 2 depth units make 10000 rows
    // for a page of 10 units.
    const qint64 height =
        RoundHalfEven((EndPage - BegPage) * double(picture->height() - info.PixTop) / (info.DepthBottom - info.DepthTop));
    if (TooLarge(right - left, height))
        return false;
    PageImage = QImage(right - left, qint32(height), picture->format() == QImage::Format_Invalid
                                                         ? QImage::Format_RGB32
                                                         : picture->format());
    if (PageImage.isNull())
        return false;
    // A new QImage has undefined content; white also remains wherever no photo covers the depth.
    PageImage.fill(Qt::white);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Pages and header

void TADCPictureLogPage::SetImage(const QImage& Image)
{
    // Clearing first makes a null image remove the stored page, which Image then returns as a null
    // image.
    PageImage.clear();
    if (Image.isNull())
        return;
    QBuffer buffer(&PageImage);
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, "JPEG", TADCPictureLog_impl::kJpegQuality);
}

QImage TADCPictureLogPage::Image() const
{
    // The bytes are decoded anew on each call, so a caller that needs the image repeatedly should
    // hold on to it.
    return PageImage.isEmpty() ? QImage() : QImage::fromData(PageImage, "JPEG");
}

TADCPictureLogPage* TADCPictureLogPages::FindPage(qint32 Page, double BegPage, double EndPage) const
{
    for (const std::unique_ptr<TADCPictureLogPage>& page : FPages)
        if (page->Page == Page && page->BegPage == BegPage && page->EndPage == EndPage)
            return page.get();
    return nullptr;
}

// Does not look for an existing page; if the same key is added twice, FindPage returns the earlier
// one. The pointer stays valid until Clear.
TADCPictureLogPage* TADCPictureLogPages::AddPage(qint32 Page, double BegPage, double EndPage)
{
    auto page = std::make_unique<TADCPictureLogPage>();
    page->Page = Page;
    page->BegPage = BegPage;
    page->EndPage = EndPage;
    FPages.push_back(std::move(page));
    return FPages.back().get();
}

void TADCPictureLogPages::AddHeader(TADCObject* FirstADC, qint32 MainImageWidth, qint32 MainImageHeight,
                                    double BegPage, double EndPage, TADCPictureLogConfig& PicConf)
{
    using namespace TADCPictureLog_impl;
    const QImage* picture = FirstADC ? PictureOf(*FirstADC) : nullptr;
    if (!picture || !FirstADC->ADC_PicLogInfo || picture->width() == 0 || MainImageWidth == 0)
        return;
    TADCPicLogInfo& info = *FirstADC->ADC_PicLogInfo;
    if (info.PixHeaderBottom - info.PixHeaderTop <= 0)
        return;
    qint32 r = info.PixHeaderTop;
    qint32 s = info.PixHeaderBottom;
    // Holds the full header height before the margins are cut, and is set even if one of the later
    // tests ends the call without a header.
    PicConf.HeaderPixel = s - r;
    if (PicConf.UserSelection) {
        // At least one row must remain. Header rows 0 to 200 with PosTop 20 and PosBottom 30 leave
        // 20 to 170.
        if (s - PicConf.PosBottom - PicConf.PosTop - r < 1)
            return;
        r += PicConf.PosTop;
        s -= PicConf.PosBottom;
    }
    qint32 left = 0;
    qint32 right = 0;
    info.GetLeftRight(left, right, picture->width(), PicConf);
    if (right - left <= 0)
        return;
    const double ratio = double(s - r) / double(right - left);
    const double g = PixelsPerDepth(info, *picture);
    const TKRect rows = info.FitVertical(MainImageHeight, BegPage, EndPage);
    const double photoRows = (info.OverTo - info.OverFrom) * g;
    if (photoRows <= 0)
        return;
    // The header gets the same vertical scale as the photo on the page: if 1000 photo rows are
    // drawn in 250 page rows, 200 header rows become 50.
    const qint64 height = RoundHalfEven((s - r) / photoRows * (rows.Bottom - rows.Top));
    if (TooLarge(MainImageWidth, height))
        return;
    QImage header(MainImageWidth, qint32(height), picture->format());
    if (header.isNull())
        return;
    header.fill(Qt::white);
    TKRect target{0, 0, 0, qint32(height)};
    TADCPicLogInfo::FitHorizontal(PicConf.Align, MainImageWidth, picture->width(), ratio, PicConf, target);
    {
        // The inner block ends the painter before the image is copied into the header.
        QPainter painter(&header);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(target.Left, 0, target.Right - target.Left, qint32(height)), *picture,
                          QRect(left, r, right - left, s - r));
    }
    // An existing header object is reused and just its image replaced. The early returns above
    // leave an earlier header untouched.
    if (!Header)
        Header = std::make_unique<TADCPictureLogHeader>();
    Header->HeaderImage = header;
}

void TADCPictureLogPages::Clear()
{
    FPages.clear();
    Header.reset();
}
