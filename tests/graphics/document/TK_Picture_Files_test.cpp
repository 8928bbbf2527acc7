/*
 * Checks how a TKClass_Picture takes in picture bytes, prepares them for drawing, draws them and
 * carries them through a save and load. Bytes reach the data source from a file, by direct writes
 * to its stream or from an old record; preparing then turns them into the object held in
 * CurrentPRDATA, and drawing goes through the picture that owns the source. The stored kind and
 * bytes are checked apart from the prepared object, because they must survive when preparing
 * fails. Most tests work on the fixture's one picture, so within a test the order of loading,
 * preparing and drawing matters.
 */
#include "graphics/document/TK_Picture.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/model/TK_KolvexStream.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/primitives/Ext_bmp.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Picture_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QFile>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace TK_Picture_Files_test {
namespace {

// Opaque blue in Qt's 0xAARRGGBB order. It shares no colour channel with red, so ANDing the two
// gives black, which the transparency test relies on.
constexpr QRgb kBlue = 0xFF0000FF;

// Makes an instance through its class object and hands ownership to the caller. The static_cast is
// unchecked, so T has to be the very class that ClassOf<T>() creates.
template <class T>
TKOwned<T> Allocated()
{
    return TKOwned<T>(static_cast<T*>(ClassOf<T>()->AllocateInstance()));
}

QImage RedImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage of a given size has undefined pixels, so it must be filled before it is
    // encoded.
    image.fill(QColor(Qt::red));
    return image;
}

// A source without a data stream gives an empty array, so tests can compare bytes without a null
// check. A missing stream and an empty one therefore look the same here.
QByteArray StoredBytes(const TKClass_PictureDataSource& source)
{
    return source.PictureData() ? source.PictureData()->Bytes() : QByteArray();
}

class PictureFilesTest : public GraphicFixture {
protected:
    void SetUp() override
    {
        // GoogleTest calls only this override, so the base fixture has to be set up explicitly,
        // and before anything here uses it.
        GraphicFixture::SetUp();
        Picture = TK_Kolvex::CreateRoot<TKClass_Picture>();
        // Borrowed from Picture, not owned. Whatever a test loads or sets through Source is
        // therefore what Picture draws and saves.
        Source = Picture->PictureDataSource();
    }
    // Returns the path it wrote to, so the call can stand directly as the argument of
    // NewPictureFromFile.
    QString Written(const QString& name, const QByteArray& bytes)
    {
        const QString path = FilePath(name);
        WriteFile(path, bytes);
        return path;
    }
    // The picture drawn on a 1:1 page world into an image of the size over the background.
    QImage Draw(int width, int height, const TKRect& output, bool& drawn, QRgb background = DrawImage_fixture::kWhite)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        TKolvexDC dc(painter);
        const TWO_System world = TWO_System::CreatePage(width, height);
        TKL_DrawOptions options;
        // The draw result overwrites whatever the caller put in drawn. An exception from drawing
        // is not caught, so it fails the calling test.
        drawn = Picture->WorldDrawDC(world, dc, output, options);
        return image;
    }

    TKOwned<TKClass_Picture> Picture;
    TKClass_PictureDataSource* Source = nullptr;
};

// Each file kind is stored by its extension (in any case) with its bytes unchanged, prepared,
// drawn, and kept through the class stream.
TEST_F(PictureFilesTest, FilesAreStoredByExtensionPreparedAndDrawn)
{
    using namespace Picture_fixture;
    struct TRow {
        const char* Name;
        QByteArray Bytes;
        TGraphPictureType Type;
        TKolvexImageFormat SubType;
        // Metafile rows expect GetImageSize to return false and report 0 by 0; only the raster
        // rows have a pixel size.
        bool HasSize;
    };
    // The 200 by 100 metafiles and the 20 by 10 images share the ratio 2:1, so one expected
    // rectangle serves every row. The mixed case of the extensions checks that case is ignored.
    const TRow rows[] = {
        {"x.emf", FilledEMF(200, 100, 0x0000FF), gpt_wmf, kifmt_unknown, false},
        {"y.WMF", FilledWMF(200, 100, 0x0000FF), gpt_wmf, kifmt_unknown, false},
        {"z.png", EncodedImage(RedImage(20, 10), "png"), gpt_mcm, kifmt_png, true},
        {"z.bmp", EncodedImage(RedImage(20, 10), "bmp"), gpt_mcm, kifmt_bmp, true},
        {"z.jpg", EncodedImage(RedImage(20, 10), "jpeg"), gpt_mcm, kifmt_jpg, true},
        {"z.pcx", EncodePCX(RedImage(20, 10), 24), gpt_mcm, kifmt_pcx, true},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // All rows load into the same source, so from the second row on this also replaces a
        // picture that is already prepared.
        Source->NewPictureFromFile(Written(QString::fromLatin1(row.Name), row.Bytes));
        EXPECT_EQ(Source->PictureType(), row.Type);
        EXPECT_EQ(Source->PictureSubType(), row.SubType);
        EXPECT_EQ(StoredBytes(*Source), row.Bytes);
        // Loading only stores. From the second row on this also proves that the object prepared
        // for the previous row was dropped.
        EXPECT_FALSE(Source->CurrentPRDATA);

        Picture->PreparePicture();
        ASSERT_TRUE(Source->CurrentPRDATA);
        // Starting at -1 shows that GetImageSize writes both values even when it returns false.
        qint32 width = -1;
        qint32 height = -1;
        EXPECT_EQ(Source->GetImageSize(width, height), row.HasSize);
        EXPECT_EQ(width, row.HasSize ? 20 : 0);
        EXPECT_EQ(height, row.HasSize ? 10 : 0);

        bool drawn = false;
        const QImage image = Draw(60, 60, TKRect{10, 10, 50, 50}, drawn);
        EXPECT_TRUE(drawn);
        // Fitted keeping the aspect ratio: 40 wide, 20 high, centred in the output rectangle
        // (a played metafile may blend one pixel beyond its edges).
        const QRect ink = DrawImage_fixture::InkBounds(image);
        // The exact area is x 10 to 49 and y 20 to 39. The outer rectangle allows one pixel more
        // on each side and the inner one a pixel less. Stretching to the full 40 by 40 output
        // would break the outer limit.
        EXPECT_TRUE(QRect(9, 19, 42, 22).contains(ink) && ink.contains(QRect(11, 21, 38, 18)))
            << DrawImage_fixture::PixelRows(image).join(QLatin1Char(10)).toStdString();
        // For a 20 by 10 image the scale is the smaller of 40/20 and 40/10, so 2, giving 40 by 20.
        // The 20 spare rows are split evenly: top 10 + 10 = 20, bottom 40. Unlike the ink, this
        // rectangle has no tolerance.
        EXPECT_EQ(Picture->LastDrawRectangle, (TKRect{10, 20, 50, 40}));

        TKOwned<TK_Kolvex> loaded = RoundTrip(*Picture);
        // Points into loaded, so it is valid only while loaded lives, until the end of this pass.
        auto* source = ObjectAs<TKClass_Picture>(loaded.get())->PictureDataSource();
        EXPECT_EQ(source->PictureType(), row.Type);
        EXPECT_EQ(source->PictureSubType(), row.SubType);
        EXPECT_EQ(StoredBytes(*source), row.Bytes);
    }
}

// A file that cannot be read leaves the stored picture as it was.
TEST_F(PictureFilesTest, AFailedLoadKeepsThePreviousPicture)
{
    const QByteArray png = Picture_fixture::EncodedImage(RedImage(20, 10), "png");
    Source->NewPictureFromFile(Written(QStringLiteral("good.png"), png));
    // Prepared up front so that the loop can also check that the prepared image outlives a failed
    // load, not just the stored bytes.
    Source->PreparePictureClass();
    for (const QString& name : {QStringLiteral("bad.png"), QStringLiteral("bad.emf"), QStringLiteral("bad.kgf"),
                                QStringLiteral("missing.png")}) {
        SCOPED_TRACE(name.toStdString());
        // Thirty bytes end inside the PNG header chunk, which runs to byte 33, so the content is
        // broken as a PNG and is no metafile or graphic either. The missing name is never written,
        // which covers a file that cannot be opened.
        const QString path = name.startsWith(QLatin1String("missing")) ? FilePath(name)
                                                                        : Written(name, png.left(30));
        // The load itself must throw, before it touches the stored state. Each pass relies on
        // this, since the good picture is loaded only once.
        EXPECT_ANY_THROW(Source->NewPictureFromFile(path));
        EXPECT_EQ(Source->PictureType(), gpt_mcm);
        EXPECT_EQ(Source->PictureSubType(), kifmt_png);
        EXPECT_EQ(StoredBytes(*Source), png);
        EXPECT_TRUE(Source->GetMCMImage());
    }
}

// Stored bytes that fail to decode keep their kind and bytes (so saving keeps them); nothing is
// prepared and nothing drawn.
TEST_F(PictureFilesTest, BytesThatFailToPrepareKeepKindAndBytes)
{
    // Forty bytes hold the whole PNG header but just 7 bytes of the next chunk, so the kind is
    // recognisable while there is no pixel data to decode.
    const QByteArray truncated = Picture_fixture::EncodedImage(RedImage(20, 10), "png").left(40);
    // The bytes are written straight to the stream because loading a truncated file is refused. A
    // new source may have no stream yet, so it is requested before PictureData() is used.
    Source->PictureDataNeeded();
    Source->PictureData()->write(truncated);
    Source->SetPictureType(gpt_mcm);
    Source->SetPictureSubType(kifmt_png);
    EXPECT_ANY_THROW(Source->PreparePictureClass());
    EXPECT_FALSE(Source->CurrentPRDATA);
    EXPECT_EQ(Source->PictureType(), gpt_mcm);
    EXPECT_EQ(StoredBytes(*Source), truncated);
    bool drawn = true;
    // Preparing throws for these bytes, but drawing must not: it reports false and leaves all 20 *
    // 20 = 400 pixels white.
    const QImage image = Draw(20, 20, TKRect{0, 0, 20, 20}, drawn);
    EXPECT_FALSE(drawn);
    EXPECT_EQ(DrawImage_fixture::CountPixels(image, DrawImage_fixture::kWhite), 400);
    TKOwned<TK_Kolvex> loaded = RoundTrip(*Picture);
    EXPECT_EQ(StoredBytes(*ObjectAs<TKClass_Picture>(loaded.get())->PictureDataSource()), truncated);
}

// Metafiles that broke the converters are stored as they are and draw nothing.
TEST_F(PictureFilesTest, MetafilesThatBrokeTheConvertersDrawNothing)
{
    for (const char* name : {"emf-header-description.emf", "emf-header-description-2.emf", "wmf-dib-hang-1.wmf",
                             "wmf-dib-hang-2.wmf"}) {
        SCOPED_TRACE(name);
        const QString path = TestDataPath(QStringLiteral("graphics/metafiles/") + QLatin1String(name));
        Source->NewPictureFromFile(path);
        EXPECT_EQ(Source->PictureType(), gpt_wmf);
        EXPECT_EQ(StoredBytes(*Source), ReadFile(path));
        // Unlike the truncated PNG, these files must get through preparing without an exception;
        // one thrown here would fail the test.
        Source->PreparePictureClass();
        bool drawn = true;
        const QImage image = Draw(40, 40, TKRect{0, 0, 40, 40}, drawn);
        EXPECT_FALSE(drawn);
        EXPECT_EQ(DrawImage_fixture::CountPixels(image, DrawImage_fixture::kWhite), 1600);
        EXPECT_EQ(Source->PictureType(), gpt_wmf);
    }
}

// Preparing again reuses the prepared object; another kind replaces it.
TEST_F(PictureFilesTest, PreparingReusesUntilTheKindChanges)
{
    Source->NewPictureFromFile(Written(QStringLiteral("a.emf"), Picture_fixture::FilledEMF(100, 100, 0xFF)));
    Source->PreparePictureClass();
    // Kept only to compare addresses. The source owns the object, so this pointer must not be used
    // once another kind has been prepared.
    TKBaseObject* first = Source->CurrentPRDATA.get();
    ASSERT_TRUE(ObjectAs<TSMetafile>(first));
    Source->PreparePictureClass();
    EXPECT_EQ(Source->CurrentPRDATA.get(), first);
    EXPECT_FALSE(Source->GetMCMImage());

    // Emptied first so that the PNG bytes replace the metafile bytes instead of mixing with them.
    // The prepared object is deliberately not cleared: the change of kind alone must make the next
    // preparation replace it.
    Source->PictureData()->Clear();
    Source->PictureData()->write(Picture_fixture::EncodedImage(RedImage(3, 4), "png"));
    Source->SetPictureType(gpt_mcm);
    Source->SetPictureSubType(kifmt_png);
    Source->PreparePictureClass();
    ASSERT_TRUE(Source->GetMCMImage());
    // Compares addresses: the raster data is the source's own stream, not a copy.
    EXPECT_EQ(Source->GetMCMPictureData(), Source->PictureData());
    qint32 width = 0;
    qint32 height = 0;
    EXPECT_TRUE(Source->GetImageSize(width, height));
    EXPECT_EQ(QSize(width, height), QSize(3, 4));

    // Preparing an empty kind removes the prepared image, though no call cleared it.
    Source->SetPictureType(gpt_empty);
    Source->PreparePictureClass();
    EXPECT_FALSE(Source->CurrentPRDATA);
    EXPECT_FALSE(Source->GetMCMPictureData());
}

// The save dialog's filter and extension by kind, without and with a prepared raster picture.
TEST_F(PictureFilesTest, SaveFilterAndExtensionByKind)
{
    struct TRow {
        TGraphPictureType Type;
        const char* Filter;
        const char* Ext;
    };
    const TRow rows[] = {
        {gpt_bmp, "Windows-Bitmap (*.bmp)|*.BMP", ".BMP"},
        {gpt_wmf, "Windows-Metafile (*.wmf)|*.WMF", ".WMF"},
        {gpt_kolvex, "Kolvex-Graphic (*.kgf)|*.KGF", ".KGF"},
        {gpt_mcm, "JPG-File (*.jpg)|*.JPG", ".JPG"},
        {gpt_empty, "", ""},
        {gpt_Layoutlist, "", ""},
        {gpt_adc, "", ""},
        {gpt_classdata, "", ""},
    };
    // Runs before any file is loaded, so the answers depend on the kind alone. With no prepared
    // image, gpt_mcm falls back to JPG.
    for (const TRow& row : rows) {
        SCOPED_TRACE(int(row.Type));
        Source->SetPictureType(row.Type);
        EXPECT_EQ(Source->GetSaveFileFilter(), QString::fromLatin1(row.Filter));
        EXPECT_EQ(Source->GetSaveFileExtention(), QString::fromLatin1(row.Ext));
    }
    Source->NewPictureFromFile(Written(QStringLiteral("p.png"), Picture_fixture::EncodedImage(RedImage(2, 2), "png")));
    Source->PreparePictureClass();
    const TSJPGImage* image = Source->GetMCMImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(Source->GetSaveFileFilter(), image->GetSaveFileFilter());
    EXPECT_EQ(Source->GetSaveFileExtention(), image->GetSaveFileExt());
    // Without this, the two checks above could also pass if the image itself answered with the JPG
    // fallback.
    EXPECT_NE(Source->GetSaveFileExtention(), QStringLiteral(".JPG"));
}

// Transparent combines by AND: a white picture leaves the background; by colour the
// transparent colour is left out.
TEST_F(PictureFilesTest, TransparentPicturesShowTheBackground)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // One red pixel among 15 white ones gives each way of drawing its own count. BMP is used
    // because it keeps the colours exact; JPEG would blur them.
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    Source->NewPictureFromFile(Written(QStringLiteral("w.bmp"), Picture_fixture::EncodedImage(picture, "bmp")));
    Source->PreparePictureClass();
    bool drawn = false;
    const QImage copied = Draw(4, 4, TKRect{0, 0, 4, 4}, drawn, kBlue);
    EXPECT_TRUE(drawn);
    // A plain copy covers the whole area, white pixels included, so no blue remains.
    EXPECT_EQ(DrawImage_fixture::CountPixels(copied, kBlue), 0);

    // The picture was prepared before this option changed and the test does not prepare it again,
    // so the new setting has to take effect on the existing image.
    Picture->PictureDrawOptions()->SetTransparent(true);
    const QImage anded = Draw(4, 4, TKRect{0, 0, 4, 4}, drawn, kBlue);
    EXPECT_EQ(Source->GetMCMImage()->CopyMode(), SRCAND);
    // White 0xFFFFFF AND blue 0x0000FF stays blue, for 15 pixels. Red 0xFF0000 AND blue has no
    // common bit, so the remaining pixel turns black.
    EXPECT_EQ(DrawImage_fixture::CountPixels(anded, kBlue), 15);
    EXPECT_EQ(anded.pixel(0, 0), DrawImage_fixture::kBlack);

    // AND is switched off first, so that the red pixel can keep its colour on blue instead of
    // turning black.
    Picture->PictureDrawOptions()->SetTransparent(false);
    Picture->PictureDrawOptions()->SetTransparentByColor(true);
    const QImage keyed = Draw(4, 4, TKRect{0, 0, 4, 4}, drawn, kBlue);
    EXPECT_EQ(DrawImage_fixture::CountPixels(keyed, kBlue), 15);
    EXPECT_EQ(DrawImage_fixture::CountPixels(keyed, DrawImage_fixture::kRed), 1);
}

// An embedded graphic document is stored as its class stream, prepared through the class registry
// and draws itself into the output rectangle.
TEST_F(PictureFilesTest, EmbeddedGraphicDocuments)
{
    TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    const QString path = FilePath(QStringLiteral("plan.KGF"));
    document->SaveToFile(path);
    Source->NewPictureFromFile(path);
    EXPECT_EQ(Source->PictureType(), gpt_kolvex);
    EXPECT_EQ(Source->PictureSubType(), kifmt_unknown);
    EXPECT_FALSE(StoredBytes(*Source).isEmpty());
    // The kind is already gpt_kolvex here, but IsKolvexGraphic looks for the prepared document, so
    // it stays false until preparation.
    EXPECT_FALSE(Source->IsKolvexGraphic());
    Source->PreparePictureClass();
    EXPECT_TRUE(Source->IsKolvexGraphic());
    TKBaseObject* prepared = Source->CurrentPRDATA.get();
    Source->PreparePictureClass();
    EXPECT_EQ(Source->CurrentPRDATA.get(), prepared);
    bool drawn = false;
    Draw(50, 50, TKRect{5, 5, 45, 45}, drawn);
    EXPECT_TRUE(drawn);
    // The document takes the whole 40 by 40 output rectangle, with no strip left over as for the
    // 2:1 pictures.
    EXPECT_EQ(Picture->LastDrawRectangle, (TKRect{5, 5, 45, 45}));
    EXPECT_EQ(Source->GetSaveFileExtention(), QStringLiteral(".KGF"));

    // Class-stream bytes that are no graphic fail to prepare and keep kind and bytes.
    Source->PictureData()->Clear();
    Source->PictureData()->write(QByteArray("not a graphic"));
    // Needed because the kind has not changed: preparing again would reuse the earlier document
    // and never read the new bytes.
    Source->ClearPRDATA();
    EXPECT_ANY_THROW(Source->PreparePictureClass());
    EXPECT_EQ(Source->PictureType(), gpt_kolvex);
    EXPECT_FALSE(Source->CurrentPRDATA);
}

// Kinds that draw nothing here, and a layout-list picture without an owning element.
TEST_F(PictureFilesTest, KindsWithoutPreparedPictureDrawNothing)
{
    for (TGraphPictureType type : {gpt_empty, gpt_bmp, gpt_wmf, gpt_mcm, gpt_kolvex, gpt_Layoutlist, gpt_adc,
                                   gpt_classdata}) {
        SCOPED_TRACE(int(type));
        // Only the kind and a name are set, never any bytes, so even the kinds that can normally
        // be drawn have nothing to prepare.
        Source->SetPictureType(type);
        Source->SetDataSourceName(QStringLiteral("Logo"));
        bool drawn = true;
        const QImage image = Draw(10, 10, TKRect{0, 0, 10, 10}, drawn);
        EXPECT_FALSE(drawn);
        EXPECT_EQ(DrawImage_fixture::CountPixels(image, DrawImage_fixture::kWhite), 100);
        qint32 width = -1;
        qint32 height = -1;
        EXPECT_FALSE(Source->GetImageSize(width, height));
        EXPECT_EQ(width + height, 0);
    }
}

// Old picture records: the bytes of each kind, the names, and the draw flags whatever the kind.
TEST_F(PictureFilesTest, OldPictureRecordsConvert)
{
    const QByteArray bmp = Picture_fixture::EncodedImage(RedImage(2, 2), "bmp");
    const QByteArray wmf = Picture_fixture::FilledWMF(10, 10, 0xFF);
    const QByteArray png = Picture_fixture::EncodedImage(RedImage(2, 2), "png");
    struct TRow {
        quint8 Kind;
        TGraphPictureType Type;
        TKolvexImageFormat SubType;
        QByteArray Bytes;
        QString Name;
    };
    // Only kinds 5 and 6 expect a name. The other rows expect an empty one although every record
    // carries a name, so the conversion has to ignore it for them.
    const TRow rows[] = {
        {1, gpt_mcm, kifmt_bmp, bmp, QString()},
        {2, gpt_wmf, kifmt_unknown, wmf, QString()},
        {4, gpt_mcm, kifmt_png, png, QString()},
        {5, gpt_Layoutlist, kifmt_unknown, QByteArray(), QStringLiteral("Logo")},
        {6, gpt_adc, kifmt_unknown, QByteArray(), QStringLiteral("Photo 1")},
        {0, gpt_empty, kifmt_unknown, QByteArray(), QString()},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(int(row.Kind));
        // A new picture for each row, so that nothing converted earlier can make a later row pass.
        TKOwned<TKClass_Picture> picture = TK_Kolvex::CreateRoot<TKClass_Picture>();
        // Each record gets a bitmap, a metafile and a JPG object at once, each with different
        // bytes. A row therefore passes only if BildType picks the right one, or none for kinds 5,
        // 6 and 0.
        TKLBT_PictParam old;
        old.BildType = row.Kind;
        old.AnName = QStringLiteral("Logo");
        if (row.Kind == 6)
            old.AnName = row.Name;
        old.Transparent = true;
        // Three different bytes, so a swapped colour order would show up in the comparison below.
        old.MonoColor = 0x123456;
        // Becomes KeepAspect, which must come out false.
        old.OriXYLen = false;
        old.AnBitmap = Allocated<TSBitmap>();
        old.AnBitmap->FImage = bmp;
        auto metafile = Allocated<TSOldMetafileBytes>();
        metafile->FData = wmf;
        // Ownership passes to the record here, so the bytes are filled in beforehand.
        old.AnMetafile = std::move(metafile);
        auto jpg = Allocated<TSOldJPGImageBytes>();
        jpg->FData = png;
        // The kind of image comes from this field: kind 4 must convert to kifmt_png even though
        // the holder is a JPG class.
        jpg->ImageKind = kifmt_png;
        old.AnJPG = std::move(jpg);
        picture->CONV3TO5(old);
        TKClass_PictureDataSource* source = picture->PictureDataSource();
        EXPECT_EQ(source->PictureType(), row.Type);
        EXPECT_EQ(source->PictureSubType(), row.SubType);
        EXPECT_EQ(StoredBytes(*source), row.Bytes);
        EXPECT_EQ(source->DataSourceName(), row.Name);
        EXPECT_TRUE(picture->PictureDrawOptions()->Transparent());
        EXPECT_EQ(picture->PictureDrawOptions()->MonochromeColor(), 0x123456);
        EXPECT_FALSE(picture->PictureDrawOptions()->KeepAspect());
    }
}

} // namespace
} // namespace TK_Picture_Files_test
