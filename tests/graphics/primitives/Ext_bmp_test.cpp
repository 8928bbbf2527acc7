/*
 * Checks metafile and raster pictures from outside bytes to drawn pixels. Small pictures are built
 * in memory, some are damaged at a known offset, and the result is loaded, converted or drawn on a
 * white image whose pixels are compared. Metafiles pass two gates: loading looks at the header,
 * while drawing and conversion also need the records to be accepted. Raster pictures are decoded
 * while loading, so bad bytes raise an error there. The fixture registers the picture classes
 * first, because the objects are made through their class references and read from old streams by
 * number.
 */
#include "graphics/primitives/Ext_bmp.h"

#include "core/legacy/KL3_DrawRecords.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "graphics/primitives/TKolvexDC.h"
#include "tests/core/legacy/KL3_Old_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Picture_fixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtSvg/QSvgGenerator>
#include <QtSvg/QSvgRenderer>

#include <gtest/gtest.h>

#include <limits>

namespace Ext_bmp_test {
namespace {

using namespace DrawImage_fixture;
using namespace Picture_fixture;

// Registers the real picture classes for these tests and puts the stream version back afterwards,
// since SetGraphVersion changes a record that outlives the test.
class PictureTest : public MessagesFixture {
protected:
    void TearDown() override
    {
        SetGraphVersion(0);
        MessagesFixture::TearDown();
    }
    static void SetGraphVersion(int lo)
    {
        // The readers of old streams decide by this record which fields to expect, so it must be
        // set before ReadPictParam runs.
        OldStreamRecord(osf_Graphic).STM_LVHi = 0;
        OldStreamRecord(osf_Graphic).STM_LVLo = static_cast<quint8>(lo);
    }
    void RegisterClasses() override
    {
        // The base classes go in first. RegistrationOnce relies on the picture classes being
        // registered here: its own call is the second one and must fail.
        MessagesFixture::RegisterClasses();
        RegisterPictureClasses();
    }
};

// Creates the object through its class reference, not with new, and hands it to the owner that
// frees it at the end of the scope.
template <class T>
TKOwned<T> Make()
{
    return TKOwned<T>(static_cast<T*>(ClassOf<T>()->AllocateInstance()));
}

// Gives the error number, or 0 when the call returns normally. Exceptions of other types are not
// caught and fail the test.
quint16 ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EKolvexError& e) {
        return e.KDError();
    }
    return 0;
}

// True only for the metafile error with exactly this text. No exception, or the same type with
// another message, gives false; other exception types pass through.
bool Invalid(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EInvalidGraphic& e) {
        return e.Message() == QStringLiteral("Invalid Metafile");
    }
    return false;
}

// The ASSERT leaves just this helper, so a test goes on after a failed open and fails at its own
// checks. The file is closed when the helper returns, before anything reads it.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The bytes with a little-endian value written at the offset.
QByteArray withU32(QByteArray b, int offset, quint32 value)
{
    // The array is a parameter by value, so the caller's good bytes stay intact and calls can be
    // nested to change two fields. The value is written lowest byte first, as metafiles and
    // bitmaps store it.
    for (int i = 0; i < 4; ++i)
        b[offset + i] = char((value >> (8 * i)) & 0xFF);
    return b;
}

QByteArray withU16(QByteArray b, int offset, quint16 value)
{
    b[offset] = char(value & 0xFF);
    b[offset + 1] = char(value >> 8);
    return b;
}

// The pixels of the colour and their bounding box.
QRect BoundsOf(const QImage& image, QRgb color)
{
    // Starts as a null rectangle, which a union ignores, so the first hit sets the bounds; without
    // a hit the result stays null. The alpha byte is masked out of the comparison.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// ---- File names and dialogs ----

TEST_F(PictureTest, ExtensionsAndTypes)
{
    // Extensions are taken in either letter case and with or without the leading dot. Metafile,
    // raster and layout exclude one another, and a supported extension is one that belongs to any
    // of the three; gif and the empty text belong to none.
    const struct {
        const char* ext;
        bool metafile;
        bool raster;
        int type;
        bool layout;
    } cases[] = {
        {"wmf", true, false, 0, false},  {".EMF", true, false, 0, false}, {"tif", false, true, 8, false},
        {"Jpeg", false, true, 1, false}, {"jpg", false, true, 2, false},  {"PCX", false, true, 7, false},
        {"kgf", false, false, 0, true},  {"KLL", false, false, 0, true},  {"klo", false, false, 0, true},
        {"", false, false, 0, false},    {"gif", false, false, 0, false},
    };
    for (const auto& c : cases) {
        const QString ext = QString::fromLatin1(c.ext);
        TKolvexImageFormat type = kifmt_unknown;
        EXPECT_EQ(IsMetafileExt(ext), c.metafile) << c.ext;
        EXPECT_EQ(GetRasterPictureType(ext, type), c.raster) << c.ext;
        EXPECT_EQ(int(type), c.type) << c.ext;
        EXPECT_EQ(IsRasterPictureExt(ext), c.raster) << c.ext;
        EXPECT_EQ(IsLayoutFileExt(ext), c.layout) << c.ext;
        EXPECT_EQ(IsSupportedPictureExt(ext), c.metafile || c.raster || c.layout) << c.ext;
    }
    EXPECT_TRUE(IsKGFExt(QStringLiteral("KGF")));
    EXPECT_FALSE(IsKGFExt(QStringLiteral("KLL")));
    EXPECT_TRUE(IsKLLExt(QStringLiteral("kll")));
    // The reverse mapping from the detected format and the extension.
    EXPECT_EQ(ImageFormatFromKitFormat("jpeg", QStringLiteral("JPEG")), kifmt_jpeg);
    // The detected format decides the family and the extension only the variant: jpeg bytes named
    // jpe become the jpg type, and png bytes named jpg remain png.
    EXPECT_EQ(ImageFormatFromKitFormat("jpeg", QStringLiteral("jpe")), kifmt_jpg);
    EXPECT_EQ(ImageFormatFromKitFormat("tiff", QStringLiteral("tiff")), kifmt_tiff);
    EXPECT_EQ(ImageFormatFromKitFormat("tiff", QStringLiteral("TIF")), kifmt_tif);
    EXPECT_EQ(ImageFormatFromKitFormat("png", QStringLiteral("jpg")), kifmt_png);
    EXPECT_EQ(ImageFormatFromKitFormat("gif", QStringLiteral("gif")), kifmt_unknown);
}

TEST_F(PictureTest, DialogFilters)
{
    // The argument adds just *.kgf. The pattern list appears twice, once in the readable part and
    // once after the bar, and both must name the same extensions in the same order.
    EXPECT_EQ(GetPictureFileFilter(true),
              QStringLiteral("Image (*.wmf;*.emf;*.kgf;*.jpeg;*.jpg;*.bmp;*.png;*.tiff;*.ico;*.pcx;*.tif)|"
                             "*.wmf;*.emf;*.kgf;*.jpeg;*.jpg;*.bmp;*.png;*.tiff;*.ico;*.pcx;*.tif"));
    EXPECT_EQ(GetPictureFileFilter(false),
              QStringLiteral("Image (*.wmf;*.emf;*.jpeg;*.jpg;*.bmp;*.png;*.tiff;*.ico;*.pcx;*.tif)|"
                             "*.wmf;*.emf;*.jpeg;*.jpg;*.bmp;*.png;*.tiff;*.ico;*.pcx;*.tif"));
    EXPECT_EQ(GetRasterPictureFileFilter(), QStringLiteral("Image (*.jpeg;*.jpg;*.bmp;*.png;*.tiff;*.ico;*.pcx;*.tif)|"
                                                           "*.jpeg;*.jpg;*.bmp;*.png;*.tiff;*.ico;*.pcx;*.tif"));
    auto picture = Make<TSJPGImage>();
    // Extension and filter come from the type of the loaded picture, so an empty object has the
    // placeholder name and the same object gives .PNG after loading.
    EXPECT_EQ(picture->GetSaveFileExt(), QStringLiteral(".UNKNOWN"));
    QBuffer png;
    png.setData(EncodedImage(QImage(4, 4, QImage::Format_RGB888), "png"));
    png.open(QIODevice::ReadOnly);
    picture->LoadFromStream(png, kifmt_png);
    EXPECT_EQ(picture->GetSaveFileExt(), QStringLiteral(".PNG"));
    EXPECT_EQ(picture->GetSaveFileFilter(), QStringLiteral("Image (*.png)|*.png"));
}

TEST_F(PictureTest, FindPictureFileTriesTheExtensionsInOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plan = dir.filePath(QStringLiteral("plan"));
    EXPECT_TRUE(FindPictureFile(plan, true).isEmpty());
    WriteFile(plan + QStringLiteral(".emf"), "x");
    // Just the file name is compared, because the folder part may be written differently from the
    // temporary path.
    EXPECT_EQ(QFileInfo(FindPictureFile(plan, true)).fileName(), QStringLiteral("plan.emf"));
    // A raster file is found only among the types asked for.
    const QString photo = dir.filePath(QStringLiteral("photo"));
    WriteFile(photo + QStringLiteral(".PNG"), "x");
    EXPECT_EQ(QFileInfo(FindPictureFile(photo, true)).fileName(), QStringLiteral("photo.PNG"));
    // With false the search leaves PNG out, although the file exists; the JPG written next is
    // found with the same argument.
    EXPECT_TRUE(FindPictureFile(photo, false).isEmpty());
    WriteFile(photo + QStringLiteral(".JPG"), "x");
    EXPECT_EQ(QFileInfo(FindPictureFile(photo, false)).fileName(), QStringLiteral("photo.JPG"));
    // The name itself comes first.
    WriteFile(plan, "x");
    // plan.emf still exists beside it, so this proves that the exact name is tried before the
    // extensions.
    EXPECT_EQ(FindPictureFile(plan, true), plan);
}

// ---- Metafiles ----

TEST_F(PictureTest, MetafileValidation)
{
    auto metafile = Make<TSMetafile>();
    // The colour has red in the lowest byte, as Windows colour values do, so 0x0000FF is red here
    // and appears as 0xFF0000 in the images.
    const QByteArray emf = FilledEMF(200, 100, 0x0000FF);
    QBuffer stream;
    stream.setData(emf);
    stream.open(QIODevice::ReadOnly);
    stream.seek(10);
    metafile->LoadFromStream(stream);
    EXPECT_EQ(metafile->Image(), emf) << "the whole stream from position 0";
    EXPECT_EQ(metafile->Size(), emf.size());
    EXPECT_TRUE(metafile->IsEMF());

    // TestEMF restores the position; exactly 108 bytes are not enough.
    QBuffer probe;
    // Four foreign bytes stand before the header, so the test succeeds only if it reads from the
    // current position and not from the start.
    probe.setData(QByteArray(4, 'x') + emf);
    probe.open(QIODevice::ReadOnly);
    probe.seek(4);
    EXPECT_TRUE(TSMetafile::TestEMF(probe));
    EXPECT_EQ(probe.pos(), 4);
    QBuffer exact;
    // 108 bytes is the header alone, without a record behind it. The position must come back to 0
    // on this failing path too.
    exact.setData(emf.left(108));
    exact.open(QIODevice::ReadOnly);
    EXPECT_FALSE(TSMetafile::TestEMF(exact));
    EXPECT_EQ(exact.pos(), 0);
    EXPECT_TRUE(Invalid([&] { metafile->LoadFromStream(exact); }));

    QByteArray wmf = FilledWMF(200, 100, 0x0000FF);
    QBuffer wmfStream;
    wmfStream.setData(wmf);
    wmfStream.open(QIODevice::ReadOnly);
    metafile->LoadFromStream(wmfStream);
    EXPECT_FALSE(metafile->IsEMF());
    EXPECT_EQ(metafile->Image(), wmf);

    // A wrong checksum, a wrong magic number and other bytes are refused; the bytes stay as read.
    for (const QByteArray& bad : {QByteArray(wmf).replace(20, 1, "\x55"), QByteArray(wmf).replace(0, 1, "\x00"),
                                  QByteArray("not a metafile at all")}) {
        QBuffer s;
        s.setData(bad);
        s.open(QIODevice::ReadOnly);
        EXPECT_TRUE(Invalid([&] { metafile->LoadFromStream(s); }));
        // The bytes are taken over before they are judged, so after the exception the object holds
        // the refused bytes and not the good ones loaded earlier.
        EXPECT_EQ(metafile->Image(), bad);
    }
}

TEST_F(PictureTest, MetafileSizes)
{
    auto metafile = Make<TSMetafile>();
    qint32 width = 0;
    qint32 height = 0;
    metafile->AssignFromEMFHandle(FilledEMF(200, 100, 0x00FF00));
    ASSERT_TRUE(metafile->GetEMFHandle(width, height));
    EXPECT_EQ(width, 2000) << "the frame, hundredths of a millimetre";
    EXPECT_EQ(height, 1000);
    // The size is units * 2540 / units per inch, rounded: 200 * 2540 / 96 = 5291.7 gives 5292, and
    // 200 * 2540 / 1440 = 352.8 gives 353. A value of 0 counts as 96, so it does not lead to a
    // division by zero.
    const struct {
        quint16 unitsPerInch;
        qint32 width;
        qint32 height;
    } cases[] = {{96, 5292, 2646}, {0, 5292, 2646}, {1440, 353, 176}, {2540, 200, 100}};
    for (const auto& c : cases) {
        QBuffer s;
        s.setData(FilledWMF(200, 100, 0x00FF00, c.unitsPerInch));
        s.open(QIODevice::ReadOnly);
        metafile->LoadFromStream(s);
        const std::unique_ptr<TKolvexMetafilePicture> picture = metafile->GetEMFHandle(width, height);
        ASSERT_TRUE(picture) << c.unitsPerInch;
        EXPECT_EQ(width, c.width) << c.unitsPerInch;
        EXPECT_EQ(height, c.height) << c.unitsPerInch;
        EXPECT_EQ(picture->Width(), c.width);
    }
    // Assigning takes bytes of any kind without complaint; the refusal comes when the picture is
    // asked for.
    metafile->AssignFromEMFHandle("nothing");
    EXPECT_TRUE(Invalid([&] { (void)metafile->GetEMFHandle(width, height); }));
}

TEST_F(PictureTest, StrBltFitsOrFills)
{
    for (const QByteArray& bytes : {FilledEMF(200, 100, 0x0000FF), FilledWMF(200, 100, 0x0000FF)}) {
        auto metafile = Make<TSMetafile>();
        metafile->AssignFromEMFHandle(bytes);
        // The rectangle is input and output. A 2:1 picture in a 100 x 100 square becomes 100 x 50,
        // and the 50 rows left over are split into 25 above and 25 below. Right and bottom are
        // exclusive, so the last red row is 74.
        TKRect fitted{0, 0, 100, 100};
        bool played = false;
        const QImage fit = Drawn(100, 100, [&](TKolvexDC& dc) { played = metafile->StrBlt(dc, fitted, true); });
        ASSERT_TRUE(played);
        EXPECT_EQ(fitted, (TKRect{0, 25, 100, 75})) << "2:1 centred in the square";
        const QRect red = BoundsOf(fit, 0xFF0000);
        EXPECT_NEAR(red.left(), 0, 1);
        EXPECT_NEAR(red.right(), 99, 1);
        EXPECT_NEAR(red.top(), 25, 1);
        EXPECT_NEAR(red.bottom(), 74, 1);
        EXPECT_EQ(fit.pixel(50, 10) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(fit.pixel(50, 50) & 0xFFFFFF, 0xFF0000u);

        // Without fitting, the picture is stretched to the square and the rectangle stays as it
        // was; rows 5 and 94, white in the fitted drawing, are now red.
        TKRect whole{0, 0, 100, 100};
        const QImage fill = Drawn(100, 100, [&](TKolvexDC& dc) { played = metafile->StrBlt(dc, whole, false); });
        ASSERT_TRUE(played);
        EXPECT_EQ(whole, (TKRect{0, 0, 100, 100}));
        EXPECT_EQ(fill.pixel(50, 5) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(fill.pixel(50, 94) & 0xFFFFFF, 0xFF0000u);
    }
}

// Defects of outside bytes: each refused before a converter sees it; StrBlt answers false and
// the bytes are kept.
TEST_F(PictureTest, DefectiveMetafilesAreRefusedAndKept)
{
    // The offsets below count from the start of the bytes. An EMF has its first record after the
    // 108-byte header, with the size 4 bytes into the record. A WMF has 22 bytes of placeable
    // header and an 18-byte header before the first record, whose size comes first.
    const QByteArray emf = FilledEMF(200, 100, 0x0000FF);
    const QByteArray wmf = FilledWMF(200, 100, 0x0000FF);
    const struct {
        const char* name;
        QByteArray bytes;
        bool isEMF;
    } cases[] = {
        {"EMF truncated", emf.left(emf.size() - 12), true},
        {"EMF huge record size", withU32(emf, 108 + 4, 0x7FFFFFF0), true},
        {"EMF record size not a multiple of 4", withU32(emf, 108 + 4, 23), true},
        {"EMF huge handle count", withU16(emf, 56, 60000), true},
        {"WMF truncated", wmf.left(wmf.size() - 6), false},
        {"WMF huge record size", withU32(wmf, 22 + 18, 0x7FFFFFF0), false},
        {"WMF huge object count", withU16(wmf, 22 + 10, 65000), false},
        {"WMF record larger than its largest record", withU32(wmf, 22 + 12, 3), false},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.isEMF ? CheckEMFRecords(c.bytes) : CheckWMFRecords(c.bytes)) << c.name;
        auto metafile = Make<TSMetafile>();
        QBuffer s;
        s.setData(c.bytes);
        s.open(QIODevice::ReadOnly);
        metafile->LoadFromStream(s);   // the header alone decides
        TKRect rect{0, 0, 50, 50};
        bool played = true;
        const QImage image = Drawn(50, 50, [&](TKolvexDC& dc) { played = metafile->StrBlt(dc, rect, true); });
        EXPECT_FALSE(played) << c.name;
        // 50 x 50 = 2500: every pixel is still white, so a refused file leaves no half-drawn
        // picture.
        EXPECT_EQ(CountPixels(image, kWhite), 2500) << c.name;
        EXPECT_EQ(metafile->Image(), c.bytes) << c.name;
    }
    // The unchanged bytes pass, so the refusals above come from the changed field or the cut and
    // not from the sample pictures.
    EXPECT_TRUE(CheckEMFRecords(emf));
    EXPECT_TRUE(CheckWMFRecords(wmf));

    // Frame edges whose difference leaves 32 bits (a fuzzer's find) give a bounded size.
    QByteArray wide = withU32(withU32(emf, 24, 0x80000000u), 32, 0x7FFFFFFFu);
    // The left edge at offset 24 is the lowest 32-bit value and the right edge at 32 the highest.
    // Their difference, 4294967295, does not fit a signed 32-bit width.
    auto metafile = Make<TSMetafile>();
    metafile->AssignFromEMFHandle(wide);
    qint32 width = 0;
    qint32 height = 0;
    EXPECT_TRUE(Invalid([&] { (void)metafile->GetEMFHandle(width, height); }));
    // The width is written although the call throws, and it is held at the largest value instead
    // of wrapping round to -1.
    EXPECT_EQ(width, std::numeric_limits<qint32>::max());
}

// Files that crashed or froze a converter or the record check: the EMF header's description
// reaches past the header record (libemf2svg read on past the buffer), the WMF bitmap headers
// are damaged (libwmf's bitmap reader ran for minutes), a bitmap record ends before its colour
// usage field at the end of the file (the check read past the buffer). Each is refused before
// a converter sees it, keeps its bytes and has no preview.
TEST_F(PictureTest, OutsideMetafilesThatBrokeTheConvertersAreRefusedAndKept)
{
    for (const char* name : {"emf-header-description.emf", "emf-header-description-2.emf", "wmf-dib-hang-1.wmf",
                             "wmf-dib-hang-2.wmf", "wmf-palette-indices-overflow-1.wmf",
                             "wmf-palette-indices-overflow-2.wmf"}) {
        const QString path = TestDataPath(QStringLiteral("graphics/metafiles/") + QLatin1String(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        // The file names carry the format, which selects the matching check and converter for the
        // rest of the loop.
        const bool emf = QByteArrayView(name).startsWith("emf");
        EXPECT_FALSE(emf ? CheckEMFRecords(bytes) : CheckWMFRecords(bytes)) << name;
        EXPECT_TRUE((emf ? EMFToSvg(bytes) : WMFToSvg(bytes)).isEmpty()) << name;
        auto metafile = Make<TSMetafile>();
        // Loading succeeds because the header of these files is in order; the failures follow in
        // the calls that need the records.
        metafile->LoadFromFile(path);
        EXPECT_EQ(metafile->IsEMF(), emf) << name;
        qint32 width = 0;
        qint32 height = 0;
        EXPECT_TRUE(Invalid([&] { (void)metafile->GetEMFHandle(width, height); })) << name;
        EXPECT_TRUE(MetafilePreviewImage(*metafile, 200).isNull()) << name;
        // Drawing reports the refusal by returning false, while GetEMFHandle throws for the same
        // bytes. Callers have to handle both ways.
        TKRect rect{0, 0, 40, 40};
        bool played = true;
        const QImage image = Drawn(40, 40, [&](TKolvexDC& dc) { played = metafile->StrBlt(dc, rect, true); });
        EXPECT_FALSE(played) << name;
        EXPECT_EQ(CountPixels(image, kWhite), 1600) << name;
        EXPECT_EQ(metafile->Image(), bytes) << name;
    }
}

// An end record with parameters, followed by a bitmap record whose header is damaged: the
// converter was given the whole file, played on past the end record and hung in its bitmap
// reader. Only the records up to the end record reach it, so the trailing ones change nothing.
TEST_F(PictureTest, RecordsAfterTheWMFEndRecordAreNotPlayed)
{
    QFile file(TestDataPath(QStringLiteral("graphics/metafiles/wmf-after-end-record.wmf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The offset where the end record stops in this file. It cuts the file for the comparison
    // below and picks out the trailing records to append to another picture.
    constexpr qsizetype endRecordEnd = 60;
    ASSERT_GT(bytes.size(), endRecordEnd);
    EXPECT_TRUE(CheckWMFRecords(bytes));
    EXPECT_EQ(WMFToSvg(bytes), WMFToSvg(bytes.left(endRecordEnd)));

    // A good picture keeps its drawing with damaged records appended after its end.
    const QByteArray wmf = FilledWMF(200, 100, 0x00FF00);
    const QByteArray svg = WMFToSvg(wmf);
    // Without this check two failed conversions, both empty, would count as equal further down.
    ASSERT_FALSE(svg.isEmpty());
    EXPECT_EQ(WMFToSvg(wmf + bytes.mid(endRecordEnd)), svg);
}

// A device bitmap whose parameters make the converter's bitmap reader ask for gigabytes (the
// fuzzer's memory limit stopped it): the converter's memory has a budget, the refused block is
// skipped like any damaged record, and the rest of the picture converts.
TEST_F(PictureTest, AWMFBitmapThatAsksForGigabytesIsLeftOut)
{
    QFile file(TestDataPath(QStringLiteral("graphics/metafiles/wmf-dib-huge-buffer.wmf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The record check accepts this file, so it does not keep the bitmap away from the converter.
    // The limit has to act during the conversion, and the output must still be an SVG document.
    EXPECT_TRUE(CheckWMFRecords(bytes));
    EXPECT_TRUE(WMFToSvg(bytes).contains("<svg"));
    // The budget leaves room for a large ordinary bitmap.
    EXPECT_TRUE(WMFToSvg(DIBWMF(0x0F43, FilledDIB(4000, 3000, 0x00FF00), 4000, 3000)).contains("<svg"));
}

// The header's description and every record pass the EMF library's record checks.
TEST_F(PictureTest, EnhancedMetafileRecordChecks)
{
    const QByteArray emf = FilledEMF(200, 100, 0x0000FF);
    const QByteArray described = WithEMFDescription(emf, QStringLiteral("Kolvex\u0000Site plan\u0000\u0000"));
    // Builds a record from 32-bit values, lowest byte first: the type, the length in bytes, then
    // the data. Nine values make the 36 bytes that the polyline below states as its length.
    auto record = [](std::initializer_list<quint32> values) {
        QByteArray b;
        for (quint32 v : values)
            for (int i = 0; i < 4; ++i)
                b.append(char((v >> (8 * i)) & 0xFF));
        return b;
    };
    // EMR_POLYLINE16: bounds, point count, the points (two 16-bit coordinates each).
    const QByteArray polyline = record({87, 36, 0, 0, 200, 100, 2, 0, 0x00640064});
    // Offset 60 holds the length of the description in characters and 64 its position. The
    // polyline's point count is at 24, so 5000 points of 4 bytes would need 20000 bytes in a
    // 36-byte record. A stated length of 0 is accepted as long as the text ends within the header.
    const struct {
        const char* name;
        QByteArray bytes;
        bool accepted;
    } cases[] = {
        {"description inside the header", described, true},
        {"description longer than the header", withU32(described, 60, 40), false},
        {"description behind the header", withU32(described, 64, quint32(described.size() - 24)), false},
        {"description of unstated length without its end", withU32(withU32(emf, 60, 0), 64, 104), false},
        {"description of unstated length ending in the header", withU32(described, 60, 0), true},
        {"a polyline", WithEMFRecord(emf, polyline), true},
        {"a polyline with more points than its record", WithEMFRecord(emf, withU32(polyline, 24, 5000)), false},
        {"a pen of a too short record", WithEMFRecord(emf, record({38, 12, 3})), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckEMFRecords(c.bytes), c.accepted) << c.name;
        // Check and converter must agree: SVG comes out exactly for the accepted rows, so a
        // refused file yields an empty result and no partial one.
        EXPECT_EQ(!EMFToSvg(c.bytes).isEmpty(), c.accepted) << c.name;
    }
    auto metafile = Make<TSMetafile>();
    metafile->AssignFromEMFHandle(described);
    TKRect rect{0, 0, 50, 50};
    const QImage image = Drawn(50, 50, [&](TKolvexDC& dc) { EXPECT_TRUE(metafile->StrBlt(dc, rect, false)); });
    // Filling 50 x 50 gives 2500 pixels at most. The bound of 2000 shows that the described
    // picture really is drawn and leaves room for differences at the edges.
    EXPECT_GT(CountPixels(image, 0xFFFF0000), 2000);
}

// The bitmap of every record that carries one fits its record before libwmf reads it.
TEST_F(PictureTest, WindowsMetafileBitmapChecks)
{
    // The base is a 4 x 3 bitmap of 24 bits: 12 bytes a row, 36 bytes of pixels. The header has
    // its own size at 0, width at 4, height at 8, bit count at 14 and compression at 16, and the
    // rows below change these fields.
    const QByteArray dib = FilledDIB(4, 3, 0x0000FF);
    // A negative height means rows stored from the top and is valid. Height 4 would need 48 bytes
    // where 36 exist, and dropping the last 4 bytes leaves the third row incomplete.
    const struct {
        const char* name;
        QByteArray dib;
        bool accepted;
    } bitmaps[] = {
        {"a 24-bit bitmap", dib, true},
        {"a core header", FilledDIB(4, 3, 0x0000FF, true), true},
        {"a top-down bitmap", withU32(dib, 8, quint32(-3)), true},
        {"a header size of 9", withU32(dib, 0, 9), false},
        {"a header beyond the record", withU32(dib, 0, 400), false},
        {"width 0", withU32(dib, 4, 0), false},
        {"height 0", withU32(dib, 8, 0), false},
        {"a side beyond the picture limit", withU32(dib, 4, 40000), false},
        {"more pixels than the picture limit", withU32(withU32(dib, 4, 30000), 8, 30000), false},
        {"a row more than the record holds", withU32(dib, 8, 4), false},
        {"pixels cut short", dib.left(dib.size() - 4), false},
        {"an 8-bit bitmap without its colour table", withU16(dib, 14, 8), false},
        {"a bit count of 3", withU16(dib, 14, 3), false},
        {"run lengths of no size", withU32(withU16(dib, 14, 8), 16, 1), false},
    };
    // Each of the five record functions gets each of the 14 bitmaps, because the bitmap starts at
    // a different place depending on the function; a check that looked at the wrong place would
    // fail for some of them.
    for (const quint16 function : {quint16(0x0940), quint16(0x0B41), quint16(0x0F43), quint16(0x0D33), quint16(0x0142)}) {
        for (const auto& b : bitmaps) {
            const QByteArray wmf = DIBWMF(function, b.dib, 4, 3);
            EXPECT_EQ(CheckWMFRecords(wmf), b.accepted) << function << " " << b.name;
            EXPECT_EQ(!WMFToSvg(wmf).isEmpty(), b.accepted) << function << " " << b.name;
        }
    }
}

TEST_F(PictureTest, MetafileFilesKeepTheBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.wmf"));
    const QByteArray wmf = FilledWMF(30, 20, 0);
    WriteFile(path, wmf);
    auto metafile = Make<TSMetafile>();
    metafile->LoadFromFile(path);
    const QString copy = dir.filePath(QStringLiteral("b.wmf"));
    // The stored bytes are written back as they were loaded, with no conversion in between, so the
    // copy is equal byte for byte.
    metafile->SaveToFile(copy);
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), wmf);
    EXPECT_ANY_THROW(metafile->LoadFromFile(dir.filePath(QStringLiteral("missing.wmf"))));
}

// ---- Raster pictures ----

QImage Sample(QImage::Format format, int w = 6, int h = 4)
{
    // In the default 6 x 4 size every pixel has its own colour: red grows by 40 a column, green by
    // 60 a row, and the left half is blue as well. A flipped, shifted or channel-swapped picture
    // therefore differs. Larger sizes would pass 255 from column 7 or row 5 on.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(x * 40, y * 60, x < w / 2 ? 255 : 0, 255));
    // Painted in 32 bits and converted last, since setPixel takes palette indices and not colours
    // in indexed and mono images.
    return image.convertToFormat(format);
}

TEST_F(PictureTest, EmptyPicture)
{
    auto picture = Make<TSJPGImage>();
    EXPECT_TRUE(picture->IsEmpty());
    // An empty picture reports -1 and not 0, so code that calculates with the size has to ask
    // IsEmpty first.
    EXPECT_EQ(picture->Width(), -1);
    EXPECT_EQ(picture->Height(), -1);
    EXPECT_EQ(picture->CopyMode(), SRCCOPY);
    EXPECT_EQ(picture->Alpha(), 255);
    EXPECT_EQ(picture->PixelFormat(), kpf_Device);
    EXPECT_FALSE(picture->RotateImage(90, nullptr, false));
}

TEST_F(PictureTest, LoadsEveryTypeByFileAndByStream)
{
    QTemporaryDir dir;
    const QImage rgb = Sample(QImage::Format_RGB888);
    // The same JPEG or TIFF bytes appear under two extensions, and the type must keep the
    // difference: jpeg or jpg, tiff or tif. Rows without exact lose colours through compression or
    // a small palette, so only their type and size are checked, along with the stream load giving
    // a picture.
    const struct {
        const char* file;
        QByteArray bytes;
        TKolvexImageFormat type;   // of the file
        TKolvexImageFormat streamType;
        bool exact;   // lossless
    } cases[] = {
        {"a.jpeg", EncodedImage(rgb, "jpeg"), kifmt_jpeg, kifmt_jpeg, false},
        {"a.jpg", EncodedImage(rgb, "jpeg"), kifmt_jpg, kifmt_jpg, false},
        {"a.bmp", EncodedImage(rgb, "bmp"), kifmt_bmp, kifmt_bmp, true},
        {"a.png", EncodedImage(rgb, "png"), kifmt_png, kifmt_png, true},
        {"a.tiff", EncodedImage(rgb, "tiff"), kifmt_tiff, kifmt_tiff, true},
        {"a.tif", EncodedImage(rgb, "tiff"), kifmt_tif, kifmt_tif, true},
        {"a.ico", EncodedImage(Sample(QImage::Format_ARGB32), "ico"), kifmt_ico, kifmt_ico, true},
        {"a.pcx", EncodePCX(rgb, 24), kifmt_pcx, kifmt_pcx, true},
        {"b.pcx", EncodePCX(rgb, 8), kifmt_pcx, kifmt_pcx, true},
        {"c.pcx", EncodePCX(Sample(QImage::Format_RGB888).convertToFormat(QImage::Format_Indexed8,
                                                                            Qt::ThresholdDither), 4),
         kifmt_pcx, kifmt_pcx, false},
        {"d.pcx", EncodePCX(Sample(QImage::Format_Mono), 1), kifmt_pcx, kifmt_pcx, false},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        WriteFile(path, c.bytes);
        auto byFile = Make<TSJPGImage>();
        byFile->LoadFromFile(path);
        EXPECT_EQ(byFile->Type(), c.type) << c.file;
        EXPECT_EQ(byFile->Width(), 6) << c.file;
        EXPECT_EQ(byFile->Height(), 4) << c.file;
        auto byStream = Make<TSJPGImage>();
        QBuffer s;
        s.setData(c.bytes);
        s.open(QIODevice::ReadOnly);
        s.seek(3);   // rewound first
        byStream->LoadFromStream(s, c.streamType);
        EXPECT_EQ(byStream->Type(), c.streamType) << c.file;
        ASSERT_FALSE(byStream->IsEmpty()) << c.file;
        if (c.exact) {
            // Brought to 24 bits before comparing, because the loaded picture may have another
            // depth; b.pcx, for example, is held with 8 bits and a palette.
            const QImage got = byStream->Picture().convertToFormat(QImage::Format_RGB888);
            EXPECT_EQ(got, rgb) << c.file;
        }
    }
    // The PCX of 24 bits is 24-bit; 8 bits indexed; 1 bit mono.
    auto pcx = Make<TSJPGImage>();
    // One object loads three files in turn, so pixel format and picture must be replaced by each
    // load.
    pcx->LoadFromFile(dir.filePath(QStringLiteral("a.pcx")));
    EXPECT_EQ(pcx->PixelFormat(), kpf_24bit);
    pcx->LoadFromFile(dir.filePath(QStringLiteral("b.pcx")));
    EXPECT_EQ(pcx->PixelFormat(), kpf_8bit);
    pcx->LoadFromFile(dir.filePath(QStringLiteral("d.pcx")));
    EXPECT_EQ(pcx->PixelFormat(), kpf_1bit);
    EXPECT_EQ(pcx->Picture().pixel(0, 0) & 0xFFFFFF, Sample(QImage::Format_Mono).pixel(0, 0) & 0xFFFFFF);
}

TEST_F(PictureTest, UnreadablePicturesRaise2816AndLeaveTheObjectEmpty)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    WriteFile(broken, "\x89PNG but not really");
    auto picture = Make<TSJPGImage>();
    QBuffer good;
    good.setData(EncodedImage(Sample(QImage::Format_RGB888), "png"));
    good.open(QIODevice::ReadOnly);
    // A good picture goes in first, so that the empty object after the failed load proves the old
    // picture was dropped and not kept.
    picture->LoadFromStream(good, kifmt_png);
    ASSERT_FALSE(picture->IsEmpty());
    try {
        picture->LoadFromFile(broken);
        // Reached only when nothing was thrown; without it the test would pass on a load that
        // wrongly succeeds.
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 2816);
        EXPECT_EQ(e.Message(), QStringLiteral("The image file '%1' could notz be opened. Either the format is not "
                                              "supported or the file is corrupt.")
                                   .arg(broken));
    }
    EXPECT_TRUE(picture->IsEmpty());
    // A missing file gives the same number as a damaged one, so the code does not tell the two
    // cases apart.
    EXPECT_EQ(ErrorOf([&] { picture->LoadFromFile(dir.filePath(QStringLiteral("missing.bmp"))); }), 2816);
    // A stream type without a format names the type.
    try {
        picture->LoadFromStream(good, kifmt_unknown);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 2816);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("'UNKNOWN'")));
    }
    // The stated type decides which decoder is used; the bytes are not searched for another format
    // that would fit. The stream already used for the good load can be passed again because
    // loading rewinds it.
    EXPECT_EQ(ErrorOf([&] { picture->LoadFromStream(good, kifmt_jpeg); }), 2816) << "PNG bytes are no JPEG";
    EXPECT_TRUE(picture->IsEmpty());
}

// Malformed PCX headers and data give no picture: one fixture per defect.
TEST_F(PictureTest, DefectivePCX)
{
    const QByteArray good = EncodePCX(Sample(QImage::Format_RGB888), 24);
    // The unchanged bytes must decode, otherwise the refusals below would prove nothing.
    ASSERT_FALSE(DecodePCXImage(good).isNull());
    // Returns a copy of the good file with the part written over the bytes at the offset, so the
    // length stays the same and a row holds one defect.
    auto with = [&good](int offset, QByteArray part) { return QByteArray(good).replace(offset, part.size(), part); };
    // In the 128-byte PCX header the left edge is at 4, the right edge at 8, the planes at 65 and
    // the bytes per line at 66. The inverted box has left 16 against right 5. One byte per line is
    // too little for 6 pixels, and a right edge of 32767 claims far more data than follows.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"header only", good.left(128)},
        {"short header", good.left(60)},
        {"truncated data", good.left(good.size() - 5)},
        {"wrong manufacturer", with(0, "\x0B")},
        {"not run-length", with(2, QByteArray(1, '\0'))},
        {"huge size", with(8, "\xFF\x7F")},
        {"bytes per line too small", with(66, QByteArray("\x01\x00", 2))},
        {"two planes", with(65, "\x02")},
        {"inverted box", with(4, QByteArray("\x10\x00", 2))},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(DecodePCXImage(c.bytes).isNull()) << c.name;
}

TEST_F(PictureTest, RotationOfGreyColourAndAlphaPictures)
{
    // Grey, 24-bit and 32-bit pictures rotate. Indexed and mono ones are refused with false and
    // must stay as they are.
    const struct {
        QImage::Format format;
        bool rotates;
    } formats[] = {
        {QImage::Format_Grayscale8, true},
        {QImage::Format_RGB888, true},
        {QImage::Format_ARGB32, true},
        {QImage::Format_Indexed8, false},
        {QImage::Format_Mono, false},
    };
    for (const auto& f : formats) {
        auto picture = Make<TSJPGImage>();
        picture->BitmapToImage(Sample(f.format, 6, 4));
        const QImage before = picture->Picture();
        ASSERT_EQ(before.format(), f.format);
        // Whole turns count as nothing to do: the result is false and the picture is unchanged,
        // even for formats that can rotate. A false result is therefore not an error by itself.
        EXPECT_FALSE(picture->RotateImage(0, nullptr, false));
        EXPECT_FALSE(picture->RotateImage(360, nullptr, false));
        EXPECT_FALSE(picture->RotateImage(-360, nullptr, false));
        EXPECT_EQ(picture->Picture(), before);
        EXPECT_EQ(picture->RotateImage(90, nullptr, false), f.rotates) << int(f.format);
        if (!f.rotates) {
            EXPECT_EQ(picture->Picture(), before);
            continue;
        }
        // A quarter turn swaps the sides, 6 x 4 becomes 4 x 6, and the pixel format stays. The
        // later transparent rotation, in contrast, ends in 32 bits whatever the source format,
        // since the corners need alpha.
        EXPECT_EQ(picture->Width(), 4);
        EXPECT_EQ(picture->Height(), 6);
        EXPECT_EQ(picture->Picture().format(), f.format);
        // Clockwise: the top left corner goes to the top right.
        EXPECT_EQ(picture->Picture().pixel(3, 0), before.pixel(0, 0)) << int(f.format);
        // Into a target the picture stays; counter-clockwise puts the top left at the bottom left.
        auto target = Make<TSJPGImage>();
        // A fresh source, because the first picture has already been rotated in place. With a
        // target the result goes there and the source must still equal the picture from before.
        auto source = Make<TSJPGImage>();
        source->BitmapToImage(Sample(f.format, 6, 4));
        ASSERT_TRUE(source->RotateImage(-90, target.get(), false));
        EXPECT_EQ(source->Picture(), before);
        EXPECT_EQ(target->Picture().pixel(0, 5), before.pixel(0, 0)) << int(f.format);
        // A transparent rotation leaves the corners transparent.
        ASSERT_TRUE(source->RotateImage(45, target.get(), true));
        // At 45 degrees the corner of the enlarged picture lies outside the rotated source, so
        // nothing but the transparent fill can be there.
        EXPECT_EQ(qAlpha(target->Picture().pixel(0, 0)), 0);
        EXPECT_EQ(target->PixelFormat(), kpf_32bit);
    }
}

TEST_F(PictureTest, PngAlphaBothWays)
{
    QImage alpha(3, 2, QImage::Format_ARGB32);
    alpha.fill(qRgba(10, 20, 30, 128));
    // One fully transparent pixel among half-transparent ones, so a conversion that treats alpha
    // as on or off would show at pixel (1, 1).
    alpha.setPixel(0, 0, qRgba(255, 0, 0, 0));
    auto picture = Make<TSJPGImage>();
    QBuffer s;
    s.setData(EncodedImage(alpha, "png"));
    s.open(QIODevice::ReadOnly);
    picture->LoadFromStream(s, kifmt_png);
    EXPECT_EQ(picture->PixelFormat(), kpf_32bit);
    EXPECT_EQ(qAlpha(picture->Picture().pixel(1, 1)), 128);
    const QImage png = TSJPGImage::ImageToPNG(picture->Picture());
    EXPECT_TRUE(png.hasAlphaChannel());
    EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
    // Colour and alpha must come back with their exact values on the way out and, below, on the
    // way in again, where rounding could change the dark channels.
    EXPECT_EQ(png.pixel(1, 1), qRgba(10, 20, 30, 128));
    auto back = Make<TSJPGImage>();
    back->PNGToImage(png);
    EXPECT_EQ(back->Picture().pixel(1, 1), qRgba(10, 20, 30, 128));
    // An opaque picture is stored as 24 bits.
    QBuffer opaque;
    opaque.setData(EncodedImage(Sample(QImage::Format_RGB32), "png"));
    opaque.open(QIODevice::ReadOnly);
    picture->LoadFromStream(opaque, kifmt_png);
    // The object held a 32-bit picture just before, so the depth follows the newly loaded picture
    // and not the earlier one.
    EXPECT_EQ(picture->PixelFormat(), kpf_24bit);
}

TEST_F(PictureTest, DrawingWithTransparentColourAndCopyModes)
{
    // A 4 × 2 picture: left half red, right half white.
    QImage image(4, 2, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    auto picture = Make<TSJPGImage>();
    picture->BitmapToImage(QImage(image));

    // Fitted into 40 × 40: 40 × 20 centred; copy mode replaces the blue background.
    const auto blueBackground = [](TKolvexDC& dc) { dc.FillRect(0, 0, 40, 40, QBrush(QColor(0, 0, 255))); };
    TKRect rect{0, 0, 40, 40};
    const QImage copied = Drawn(40, 40, [&](TKolvexDC& dc) {
        blueBackground(dc);
        picture->DrawWithoutEffects(dc, rect, true);
    });
    // 4 x 2 in a 40 x 40 square grows tenfold to 40 x 20, with (40 - 20) / 2 = 10 rows free above
    // and below. Column 5 thus shows the red half and column 35 the white half, while row 5 is
    // still background.
    EXPECT_EQ(rect, (TKRect{0, 10, 40, 30}));
    EXPECT_EQ(copied.pixel(5, 20) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(copied.pixel(35, 20) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(copied.pixel(20, 5) & 0xFFFFFF, 0x0000FFu);

    // SRCAND multiplies: white leaves the background, red keeps only its red part of the blue.
    picture->SetCopyMode(SRCAND);
    // The rectangle is set again before each drawing, because fitting wrote the smaller one back
    // into it.
    rect = TKRect{0, 0, 40, 40};
    const QImage anded = Drawn(40, 40, [&](TKolvexDC& dc) {
        blueBackground(dc);
        picture->DrawWithoutEffects(dc, rect, true);
    });
    EXPECT_EQ(anded.pixel(35, 20) & 0xFFFFFF, 0x0000FFu);
    // Red 0xFF0000 combined with blue 0x0000FF has no bit in common and leaves black, whereas
    // white passes the blue through unchanged.
    EXPECT_EQ(anded.pixel(5, 20) & 0xFFFFFF, 0x000000u);

    // The transparent colour leaves the background; the copy mode becomes MERGECOPY for good.
    picture->SetCopyMode(SRCCOPY);
    picture->SetUseTransparentColor(true);
    picture->SetTransparentColor(0xFFFFFF);
    rect = TKRect{0, 0, 40, 40};
    const QImage transparent = Drawn(40, 40, [&](TKolvexDC& dc) {
        blueBackground(dc);
        picture->DrawWithoutEffects(dc, rect, true);
    });
    EXPECT_EQ(transparent.pixel(35, 20) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(transparent.pixel(5, 20) & 0xFFFFFF, 0xFF0000u);
    // Drawing with the transparent colour changes the object itself. Switching that colour off
    // does not bring the old copy mode back, which is why the next step sets SRCCOPY as well.
    EXPECT_EQ(picture->CopyMode(), MERGECOPY);

    // A part of the picture as source, not fitted.
    picture->SetUseTransparentColor(false);
    picture->SetCopyMode(SRCCOPY);
    // The source rectangle is in picture pixels, columns 2 and 3, and is stretched over the 10 x
    // 10 target. Red in the result would mean that the source was ignored.
    TKRect target{0, 0, 10, 10};
    const QImage part = Drawn(10, 10, [&](TKolvexDC& dc) {
        picture->DrawWithoutEffects(dc, target, TKRect{2, 0, 4, 2}, false);
    });
    EXPECT_EQ(CountPixels(part, kWhite), 100) << "the white half only";

    const QImage bitmap = picture->CreateBitmap();
    EXPECT_EQ(bitmap.size(), QSize(4, 2));
    EXPECT_EQ(bitmap.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(PictureTest, SrcAndLeavesWhiteOutOnVectorDevices)
{
    QImage image(2, 1, QImage::Format_RGB888);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    auto picture = Make<TSJPGImage>();
    picture->BitmapToImage(QImage(image));
    picture->SetCopyMode(SRCAND);
    // Drawn into SVG (no raster operations) over blue and rendered.
    QByteArray svg;
    {
        // The block ends the drawing before svg is read: the context goes first, then the
        // generator, then the buffer, so the renderer gets a finished document.
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(20, 10));
        generator.setViewBox(QRect(0, 0, 20, 10));
        TKolvexDC dc(&generator);
        // The test makes sense only on a device without mix modes; on one that has them the normal
        // SRCAND path would run and give the same colours.
        ASSERT_FALSE(dc.SupportsMixModes());
        dc.FillRect(0, 0, 20, 10, QBrush(QColor(0, 0, 255)));
        TKRect rect{0, 0, 20, 10};
        picture->DrawWithoutEffects(dc, rect, false);
    }
    QImage drawn = WhiteImage(20, 10);
    {
        QPainter painter(&drawn);
        QSvgRenderer(svg).render(&painter, QRectF(0, 0, 20, 10));
    }
    // Each source pixel covers 10 columns: column 3 lies on the black one and column 17 on the
    // white one. A plain copy would show white at 17.
    EXPECT_EQ(drawn.pixel(3, 5) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(drawn.pixel(17, 5) & 0xFFFFFF, 0x0000FFu) << "white left out: the background shows";
}

TEST_F(PictureTest, BlitCopiesFromTheTopLeft)
{
    QImage bitmap(4, 4, QImage::Format_RGB32);
    bitmap.fill(qRgb(255, 0, 0));
    bitmap.setPixel(0, 0, qRgb(0, 0, 0));
    // The 3 x 3 target takes the top left part of the 4 x 4 bitmap. The black corner pixel lands
    // at (2, 2), which leaves 9 - 1 = 8 red pixels; the last row and column of the bitmap are cut
    // off.
    const QImage drawn = Drawn(10, 10, [&](TKolvexDC& dc) { BlitBitmapToDC(dc, bitmap, TKRect{2, 2, 5, 5}, SRCCOPY); });
    EXPECT_EQ(drawn.pixel(2, 2) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(CountPixels(drawn, kRed), 8) << "3 × 3 copied, no scaling";
}

// ---- Stream forms and registration ----

TEST_F(PictureTest, PreviousVersionStreamForms)
{
    // Versions 14 and 15 stand on both sides of a format change: above 14 a byte with the picture
    // type follows the class number, and up to 14 it is absent and the picture counts as jpeg.
    for (const quint8 minor : {quint8(14), quint8(15)}) {
        TOldBytes b;
        b.U8(4).Obj(1561);
        if (minor > 14)
            b.U8(kifmt_png);
        b.I32(3).Raw("PNG");
        b.U8(0).U32(0).U8(0).Raw(QByteArray(3, '\0'));   // the rest of the picture record
        // The second record is a metafile and follows directly. If the first read took one byte
        // too many or too few, this one would fail, so both reads check the length of the first.
        b.U8(2).Obj(1560).I32(4).Raw("WMF!");
        b.U8(0).U32(0).U8(0).Raw(QByteArray(3, '\0'));
        SetGraphVersion(minor);
        TKLBT_PictParam jpeg;
        TKLBT_PictParam metafile;
        QBuffer buffer;
        buffer.setData(b);
        buffer.open(QIODevice::ReadOnly);
        TSReader reader(&buffer);
        ReadPictParam(reader, jpeg);
        ReadPictParam(reader, metafile);
        auto* image = ObjectAs<TSJPGImage>(jpeg.AnJPG.get());
        ASSERT_TRUE(image) << "the real class reads 1561";
        EXPECT_EQ(image->Type(), minor > 14 ? kifmt_png : kifmt_jpeg);
        // The three bytes are no valid PNG, yet reading succeeds: the old form keeps the bytes as
        // they are and does not decode them here.
        ASSERT_TRUE(image->V4Stream());
        EXPECT_EQ(*image->V4Stream(), QByteArray("PNG"));
        EXPECT_EQ(dynamic_cast<IOldPictureBytes*>(image)->OldPictureType(), image->Type());
        auto* wmf = ObjectAs<TSMetafile>(metafile.AnMetafile.get());
        ASSERT_TRUE(wmf);
        EXPECT_EQ(wmf->Image(), QByteArray("WMF!"));
        EXPECT_EQ(dynamic_cast<IOldPictureBytes*>(wmf)->OldPictureBytes(), QByteArray("WMF!"));
    }
    // A negative or oversized count is a read error.
    TOldBytes bad;
    // The count is -4 and no data follows. Reading must throw before it uses the count as a
    // length, and the record must still have picture kind 0 afterwards.
    bad.U8(2).Obj(1560).I32(-4);
    TKLBT_PictParam picture;
    QBuffer buffer;
    buffer.setData(bad);
    buffer.open(QIODevice::ReadOnly);
    TSReader reader(&buffer);
    EXPECT_ANY_THROW(ReadPictParam(reader, picture));
    EXPECT_EQ(picture.BildType, 0);
}

TEST_F(PictureTest, RegistrationOnce)
{
    // The class numbers in old streams must lead to the real classes, since ReadPictParam creates
    // its objects by these numbers.
    EXPECT_EQ(FindStreamClass(1560), ClassOf<TSMetafile>());
    EXPECT_EQ(FindStreamClass(1561), ClassOf<TSJPGImage>());
    // The fixture has already registered the numbers, so a second registration raises 3209 and
    // does not replace the classes that are in place.
    EXPECT_EQ(ErrorOf(&RegisterPictureClasses), 3209);
    EXPECT_EQ(ErrorOf(&RegisterPictureStreamClasses), 3209) << "the stand-ins cannot come in beside them";
}

} // namespace
} // namespace Ext_bmp_test
