/*
 * Checks how photos of depth ranges are picked, scaled and painted onto the pages of a picture
 * log, using banded test photos whose grey values reveal which source rows were taken. FindPicture
 * hands out the photos of a log one after another, stores the overlap in the photo's picture info
 * and moves the caller's begin depth on. The picture info turns depths into pixel rectangles and
 * paints the photo into a page image that the log has sized first. Pages and the header strip are
 * then kept in a page list, whose clearing is tested through the document collection.
 */
#include "documents/TADCPictureLog.h"

#include "documents/TADCGraphicADCs.h"
#include "documents/TADCObject.h"

#include <QtGui/QColor>

#include <gtest/gtest.h>

#include <memory>

namespace TADCPictureLog_test {
namespace {

// A photo of the depth range whose rows are painted in bands: row y has the grey value
// 10 × (y div 10), so the rows a cut takes show in the page.
std::unique_ptr<TADCObject> Photo(double Top, double Bottom, int Width = 40, int Height = 100)
{
    // The caller owns the document. The logs below get raw pointers to it, so it has to outlive
    // their use of it.
    auto document = std::make_unique<TADCObject>();
    document->ADC_TYPE = QStringLiteral("JPG");
    document->ADC_PicLogInfo = std::make_unique<TADCPicLogInfo>();
    document->ADC_PicLogInfo->DepthTop = Top;
    document->ADC_PicLogInfo->DepthBottom = Bottom;
    auto data = std::make_unique<TADCImageData>();
    data->Image = QImage(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            data->Image.setPixel(x, y, qRgb(10 * (y / 10), 10 * (y / 10), 10 * (y / 10)));
    document->ADC_PRDATA = std::move(data);
    return document;
}

// One channel is enough, because Photo paints red, green and blue alike.
int Grey(const QImage& Image, int X, int Y)
{
    return qRed(Image.pixel(X, Y));
}

TEST(PictureLogTest, FindPictureCutsOverlappingPhotos)
{
    // The photo of 2.0 to 4.0 found for 3.0 to 6.0: overlap 3.0 to 4.0, the begin moved to 4.0.
    auto first = Photo(2.0, 4.0);
    auto second = Photo(3.5, 7.0);
    auto flat = Photo(5.0, 5.0);
    TADCSortedPictureLog log;
    // Added out of order to test the sorting. The expected order follows the bottom depths 4.0,
    // 5.0 and 7.0, not the tops: second starts at 3.5, above flat, and still comes last.
    log.Add(second.get());
    log.Add(flat.get());
    log.Add(first.get());
    ASSERT_EQ(log.Count(), 3);
    EXPECT_EQ(log.Item(0), first.get());
    EXPECT_EQ(log.Item(1), flat.get());

    // Passed by reference: a hit moves it to the end of the overlap, so the next call goes on from
    // there.
    double begin = 3.0;
    EXPECT_EQ(log.FindPicture(begin, 6.0), first.get());
    EXPECT_EQ(first->ADC_PicLogInfo->OverFrom, 3.0);
    EXPECT_EQ(first->ADC_PicLogInfo->OverTo, 4.0);
    EXPECT_EQ(begin, 4.0);
    // The next photo covers only what the first left free; the flat one never overlaps.
    EXPECT_EQ(log.FindPicture(begin, 6.0), second.get());
    // second starts at 3.5, but its overlap is cut to 4.0, where first ended, so no depth is
    // painted twice.
    EXPECT_EQ(second->ADC_PicLogInfo->OverFrom, 4.0);
    EXPECT_EQ(second->ADC_PicLogInfo->OverTo, 6.0);
    EXPECT_EQ(begin, 6.0);
    // The range is now empty, which gives null and leaves begin alone. This null is what ends a
    // loop over FindPicture.
    EXPECT_EQ(log.FindPicture(begin, 6.0), nullptr);
    EXPECT_EQ(begin, 6.0);

    begin = 4.9;
    // flat lies at 5.0, inside the range and earlier in the order, but it has no height and is
    // passed over.
    EXPECT_EQ(log.GetFirstPicture(4.9, 5.1), second.get());
    // A range that ends above its begin finds nothing and does not move begin.
    EXPECT_EQ(log.FindPicture(begin, 2.0), nullptr);
    EXPECT_EQ(begin, 4.9);
    begin = 8.0;
    EXPECT_EQ(log.FindPicture(begin, 9.0), nullptr);

    // Ranges that merely touch a photo's top or bottom do not overlap it, while a sliver such as
    // 3.99 to 4 does.
    const struct {
        double Top, Bottom, Begin, End;
        bool Overlap;
    } rows[] = {
        {2, 4, 4, 6, false}, {2, 4, 0, 2, false}, {2, 4, 1, 3, true}, {2, 4, 1, 5, true},
        {2, 4, 2.5, 3, true}, {3, 3, 2, 4, false}, {2, 4, 3.99, 4, true},
    };
    for (const auto& row : rows) {
        auto photo = Photo(row.Top, row.Bottom);
        TADCSortedPictureLog one;
        one.Add(photo.get());
        EXPECT_EQ(one.GetFirstPicture(row.Begin, row.End) != nullptr, row.Overlap)
            << row.Top << "-" << row.Bottom << " in " << row.Begin << "-" << row.End;
    }
}

TEST(PictureLogTest, UsefulColumnsAndFits)
{
    TADCPictureLogConfig conf;
    TADCPicLogInfo info;
    qint32 left = -1;
    qint32 right = -1;
    // With no columns set in the info, the full width is used and also written back to PixRight,
    // so later calls start from a changed info.
    info.GetLeftRight(left, right, 80, conf);
    EXPECT_EQ(std::pair(left, right), std::pair(0, 80));
    EXPECT_EQ(info.PixRight, 80) << "the width is stored";
    info.PixLeft = 10;
    info.PixRight = 60;
    info.GetLeftRight(left, right, 80, conf);
    EXPECT_EQ(std::pair(left, right), std::pair(10, 60));
    conf.DisplayStatic = true;
    conf.PosLeft = 5;
    conf.PosRight = 15;
    info.GetLeftRight(left, right, 80, conf);
    // The margins are taken inward from the useful columns: 10 + 5 = 15 and 60 - 15 = 45.
    EXPECT_EQ(std::pair(left, right), std::pair(15, 45));
    // Now the left edge would be 10 + 40 = 50, past the right edge 45, so the margins are dropped
    // and the useful columns stand.
    conf.PosLeft = 40;
    info.GetLeftRight(left, right, 80, conf);
    EXPECT_EQ(std::pair(left, right), std::pair(10, 60)) << "the margins would leave nothing";
    // A left column beyond both PixRight and the width of 80 cannot be used, so the result falls
    // back to the full width.
    info.PixLeft = 90;
    conf.DisplayStatic = false;
    info.GetLeftRight(left, right, 80, conf);
    EXPECT_EQ(std::pair(left, right), std::pair(0, 80));

    info.OverFrom = 3.0;
    info.OverTo = 4.5;
    // 200 rows over 4.0 depth units are 50 per unit: (3.0 - 2.0) × 50 = 50 and (4.5 - 2.0) × 50 =
    // 125.
    EXPECT_EQ(info.FitVertical(200, 2.0, 6.0), (TKRect{0, 50, 0, 125}));
    // Halves to even: 0.5 × 5 = 2.5 → 2.
    info.OverFrom = 2.5;
    info.OverTo = 3.5;
    // At 2.5 rows per unit the edges are 0.5 × 2.5 = 1.25, rounded to 1, and 1.5 × 2.5 = 3.75,
    // rounded to 4.
    EXPECT_EQ(info.FitVertical(5, 2.0, 4.0), (TKRect{0, 1, 0, 4}));

    // Ratio is height over width, so a height of 60 at 2.0 gives 30 columns, placed left for 0 and
    // 3, centred for 1 and right for 2. The whole main width is taken with MaxWidth, when the main
    // width is below TempWidth (40 against 50), or when the result is too wide, as 60 / 0.5 = 120
    // is for 100.
    const struct {
        quint8 Fit;
        bool MaxWidth;
        qint32 MainWidth, TempWidth;
        double Ratio;
        qint32 Left, Right;
    } fits[] = {
        {0, false, 100, 50, 2.0, 0, 30}, {3, false, 100, 50, 2.0, 0, 30},  {1, false, 100, 50, 2.0, 35, 65},
        {2, false, 100, 50, 2.0, 70, 100}, {0, true, 100, 50, 2.0, 0, 100}, {1, false, 40, 50, 2.0, 0, 40},
        {0, false, 100, 50, 0.5, 0, 100},  {1, false, 100, 50, 0.25, 0, 100}, {2, false, 100, 50, 0.5, 0, 100},
    };
    for (const auto& row : fits) {
        TADCPictureLogConfig fitConf;
        fitConf.MaxWidthScale = row.MaxWidth;
        // The vertical edges must be set before the call, since the height of 60 determines the
        // width.
        TKRect rect{0, 10, 0, 70};
        TADCPicLogInfo::FitHorizontal(row.Fit, row.MainWidth, row.TempWidth, row.Ratio, fitConf, rect);
        EXPECT_EQ(std::pair(rect.Left, rect.Right), std::pair(row.Left, row.Right))
            << int(row.Fit) << " " << row.MainWidth << " " << row.Ratio;
    }
}

// A page of 2.0 to 4.0 built from two photos: sized by the widest, each photo's rows painted
// where its overlap lies.
TEST(PictureLogTest, PageImageFromPhotos)
{
    TADCPictureLogConfig conf;
    conf.MaxWidthScale = true;
    auto upper = Photo(1.0, 3.0, 40, 100);   // 50 rows per depth unit
    auto lower = Photo(3.0, 5.0, 20, 100);
    TADCSortedPictureLog log;
    log.Add(lower.get());
    log.Add(upper.get());
    EXPECT_EQ(log.GetMaxWidthImage(conf), upper.get());
    QImage page;
    ASSERT_TRUE(log.PreparePageImage(page, conf, 2.0, 4.0));
    // The width comes from the upper photo, and its 50 rows per unit over 2.0 units give 100 rows.
    EXPECT_EQ(page.size(), QSize(40, 100));
    EXPECT_EQ(page.pixel(0, 0), qRgb(255, 255, 255));

    // begin runs 2.0, 3.0, 4.0. FillImage is not handed the overlap, which FindPicture has just
    // stored in the photo.
    double begin = 2.0;
    while (TADCObject* photo = log.FindPicture(begin, 4.0))
        photo->ADC_PicLogInfo->FillImage(*photo, page, 2.0, 4.0, conf);
    // The upper photo's rows 50..99 fill the page's rows 0..49, the lower photo's rows 0..49
    // the rows 50..99.
    EXPECT_EQ(Grey(page, 20, 2), 50);
    // Page row 47 shows photo row 97, in the band of grey 90. Page row 97 shows row 47 of the
    // lower photo, grey 40.
    EXPECT_EQ(Grey(page, 20, 47), 90);
    EXPECT_EQ(Grey(page, 20, 52), 0);
    EXPECT_EQ(Grey(page, 20, 97), 40);

    TADCSortedPictureLog empty;
    EXPECT_EQ(empty.GetMaxWidthImage(conf), nullptr);
    // page still holds the image built above; a failed call must leave it null, not stale.
    EXPECT_FALSE(empty.PreparePageImage(page, conf, 2.0, 4.0));
    EXPECT_TRUE(page.isNull());
    // A range that would need a bitmap above the cap is not made.
    EXPECT_FALSE(log.PreparePageImage(page, conf, 0.0, 1.0e7));
}

TEST(PictureLogTest, PagesAndHeader)
{
    TADCPictureLogPages pages;
    EXPECT_EQ(pages.FindPage(1, 0.0, 5.0), nullptr);
    // The pointer must still identify the page after another AddPage, as the lookup below compares
    // it.
    TADCPictureLogPage* first = pages.AddPage(1, 0.0, 5.0);
    pages.AddPage(2, 5.0, 10.0);
    EXPECT_EQ(pages.FindPage(1, 0.0, 5.0), first);
    EXPECT_EQ(pages.FindPage(1, 0.0, 5.5), nullptr);
    EXPECT_EQ(pages.FindPage(2, 0.0, 5.0), nullptr);
    EXPECT_TRUE(first->Image().isNull());
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::gray);
    // The image is stored encoded and decoded again by Image(), so pixel values may shift
    // slightly; the size is what is compared.
    first->SetImage(image);
    EXPECT_TRUE(first->PageImage.startsWith("\xFF\xD8")) << "kept as JPEG";
    EXPECT_EQ(first->Image().size(), QSize(30, 20));

    // The header strip (rows 0..9) of a photo of 2.0 to 4.0 with its picture below (rows 10..99:
    // 45 rows per depth unit), on a page of 90 rows for 2.0 to 4.0.
    auto photo = Photo(2.0, 4.0, 40, 100);
    TADCPicLogInfo& info = *photo->ADC_PicLogInfo;
    // Bottom rows are exclusive: the header takes rows 0 to 9 and the picture starts at row 10.
    info.PixHeaderTop = 0;
    info.PixHeaderBottom = 10;
    info.PixTop = 10;
    TADCPictureLogConfig conf;
    conf.MaxWidthScale = true;
    TADCSortedPictureLog log;
    log.Add(photo.get());
    TADCObject* found = log.GetFirstPicture(2.0, 4.0);
    ASSERT_EQ(found, photo.get());
    pages.AddHeader(found, 40, 90, 2.0, 4.0, conf);
    ASSERT_TRUE(pages.Header);
    // AddHeader writes the strip's height back into conf. Photo and page both have 45 rows per
    // unit, so the 10 rows keep their height.
    EXPECT_EQ(conf.HeaderPixel, 10);
    EXPECT_EQ(pages.Header->HeaderImage.size(), QSize(40, 10));
    EXPECT_EQ(Grey(pages.Header->HeaderImage, 20, 5), 0);

    // A user selection that leaves no row makes no header.
    TADCPictureLogPages none;
    conf.UserSelection = true;
    conf.PosTop = 5;
    conf.PosBottom = 5;
    none.AddHeader(found, 40, 90, 2.0, 4.0, conf);
    EXPECT_FALSE(none.Header);
    none.AddHeader(nullptr, 40, 90, 2.0, 4.0, conf);
    EXPECT_FALSE(none.Header);

    // Clear of the documents frees the pages and keeps the header; the page clear frees both.
    TADCGraphicADCs documents;
    documents.PictureLogPages.AddPage(1, 0.0, 1.0);
    documents.PictureLogPages.Header = std::make_unique<TADCPictureLogHeader>();
    documents.Clear();
    EXPECT_EQ(documents.PictureLogPages.Count(), 0);
    EXPECT_TRUE(documents.PictureLogPages.Header);
    // A page is added again because Clear emptied the list; otherwise the next count would prove
    // nothing.
    documents.PictureLogPages.AddPage(1, 0.0, 1.0);
    documents.ClearPictureLogPages();
    EXPECT_EQ(documents.PictureLogPages.Count(), 0);
    EXPECT_FALSE(documents.PictureLogPages.Header);
}

TEST(PictureLogTest, RotateImagesByTheirAngle)
{
    TADCGraphicADCs documents;
    documents.ADCList.push_back(Photo(0, 1, 40, 10));
    documents.ADCList.push_back(Photo(1, 2, 40, 10));
    // A bare document without a photo, which RotateImages has to pass over.
    documents.ADCList.push_back(std::make_unique<TADCObject>());
    documents.ADCList[0]->ADC_PicLogInfo->Angle = 90;
    documents.RotateImages();
    auto size = [&](int i) { return dynamic_cast<TADCImageData*>(documents.ADCList[i]->ADC_PRDATA.get())->Image.size(); };
    // A quarter turn swaps width and height. The size does not tell in which direction the image
    // was turned.
    EXPECT_EQ(size(0), QSize(10, 40));
    EXPECT_EQ(size(1), QSize(40, 10));
}

} // namespace
} // namespace TADCPictureLog_test
