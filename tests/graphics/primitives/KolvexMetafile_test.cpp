/*
 * Draws through TKolvexDC onto a metafile device and checks the result by reading it back. The
 * bytes go to TSMetafile either through a file or directly, and are then played into a small image
 * whose pixels are probed. Both kinds, enhanced and Windows, run through the same sample where
 * possible. Expected pixel positions follow from the ratio between page size and target rectangle.
 */
#include "graphics/primitives/KolvexMetafile.h"

#include "core/messages/EKolvexError.h"
#include "graphics/primitives/Ext_bmp.h"
#include "graphics/primitives/TKolvexDC.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <gtest/gtest.h>

namespace KolvexMetafile_test {
namespace {

using namespace DrawImage_fixture;

// Adds nothing of its own; it gives these tests a group name and the message setup from
// MessagesFixture, which the test for the raised error can draw on.
class MetafileDeviceTest : public MessagesFixture {};

// The left half red (solid brush, no pen), a blue line along the right edge and a text.
void DrawSample(TKolvexMetafileDevice& device, const QString& Text = QStringLiteral("Tonstein"))
{
    // Positions are derived from the device size, so the same pixel checks hold for a page of 400
    // dots and one of 70000. The DC ends with this function, before a caller asks for the bytes.
    TKolvexDC dc(&device);
    const int w = device.width();
    const int h = device.height();
    // Without a pen the rectangle has no outline, so the red half ends at the middle without a
    // differently coloured edge.
    dc.SelectPen(QPen(Qt::NoPen));
    dc.SelectBrush(QBrush(QColor(255, 0, 0)));
    dc.Rectangle(0, 0, w / 2, h);
    dc.SelectPen(QPen(QColor(0, 0, 255), 3));
    dc.MoveTo(w - 5, 0);
    dc.LineTo(w - 5, h);
    // Otherwise the text could paint a background box behind its characters.
    dc.SetBkMode(kbkm_Transparent);
    dc.SelectFont(QFont(QStringLiteral("Liberation Sans"), 12));
    // The text begins right of the middle at half height, which keeps the upper right area white
    // for the pixel checks.
    dc.TextOut(w / 2 + 10, h / 2, Text);
}

TEST_F(MetafileDeviceTest, BothKindsPlayBackWhatWasDrawn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        TKolvexMetafileKind Kind;
        const char* Name;
    } cases[] = {{TKolvexMetafileKind::Enhanced, "page.emf"}, {TKolvexMetafileKind::Windows, "page.wmf"}};
    for (const auto& c : cases) {
        // 400 by 200 dots at 100 dots per inch make a page of 4 by 2 inches, or 101.6 by 50.8 mm.
        // That gives the 10160 and 5080 below; the tolerance of 30 is 0.3 mm.
        TKolvexMetafileDevice device(c.Kind, QSize(400, 200), 100);
        DrawSample(device);
        const QString path = folder.filePath(QString::fromLatin1(c.Name));
        device.SaveToFile(path);

        auto metafile = TSMetafile::Create();
        metafile->LoadFromFile(path);
        EXPECT_EQ(metafile->IsEMF(), c.Kind == TKolvexMetafileKind::Enhanced) << c.Name;
        qint32 width = 0;
        qint32 height = 0;
        const std::unique_ptr<TKolvexMetafilePicture> picture = metafile->GetEMFHandle(width, height);
        ASSERT_TRUE(picture && picture->IsValid()) << c.Name;
        EXPECT_NEAR(width, 10160, 30) << c.Name << ": 4 inches in hundredths of a millimetre";
        EXPECT_NEAR(height, 5080, 30) << c.Name;
        // Finding the word in the SVG shows that the text was kept as characters and not turned
        // into outlines.
        EXPECT_TRUE(picture->Svg().contains("Tonstein")) << c.Name;

        // The target is half the page size in dots, so positions halve: the red area should end at
        // x = 100 and the line at 395 should fall near 197.
        TKRect whole{0, 0, 200, 100};
        // A failed ASSERT inside the lambda leaves only the lambda; the pixel checks after it
        // still run.
        const QImage played = Drawn(200, 100, [&](TKolvexDC& dc) { ASSERT_TRUE(metafile->StrBlt(dc, whole, false)); });
        // The mask drops the alpha byte, leaving red, green and blue to compare.
        EXPECT_EQ(played.pixel(20, 50) & 0xFFFFFF, 0xFF0000u) << c.Name << ": the filled half";
        EXPECT_EQ(played.pixel(90, 10) & 0xFFFFFF, 0xFF0000u) << c.Name;
        EXPECT_EQ(played.pixel(120, 10) & 0xFFFFFF, 0xFFFFFFu) << c.Name << ": nothing drawn there";
        int blue = 0;
        for (int x = 190; x < 200; ++x) {
            const QRgb p = played.pixel(x, 50);
            // The scaled line may be blended with white, so a pixel counts as blue with some red
            // in it. One such pixel in the ten columns is enough.
            blue += qBlue(p) > 200 && qRed(p) < 160 ? 1 : 0;
        }
        EXPECT_GT(blue, 0) << c.Name << ": the line at the right edge";
    }
}

// The enhanced metafile keeps the text's characters; the Windows metafile holds 8-bit text.
TEST_F(MetafileDeviceTest, EnhancedMetafileTextIsUnicode)
{
    TKolvexMetafileDevice device(TKolvexMetafileKind::Enhanced, QSize(400, 200), 100);
    DrawSample(device, QStringLiteral("Ton \u03a9"));
    auto metafile = TSMetafile::Create();
    // The bytes are handed over directly here, without a file in between.
    metafile->AssignFromEMFHandle(device.Bytes());
    qint32 width = 0;
    qint32 height = 0;
    const std::unique_ptr<TKolvexMetafilePicture> picture = metafile->GetEMFHandle(width, height);
    ASSERT_TRUE(picture);
    const QString svg = QString::fromUtf8(picture->Svg());
    EXPECT_TRUE(svg.contains(QStringLiteral("Ton")) && svg.contains(QStringLiteral("\u03a9"))) << svg.toStdString();

    TKolvexMetafileDevice windows(TKolvexMetafileKind::Windows, QSize(400, 200), 100);
    DrawSample(windows, QStringLiteral("Kies \u00fc"));
    // The letter ü must appear as the single byte 0xFC, where UTF-8 would need two bytes.
    EXPECT_TRUE(windows.Bytes().contains(QByteArray("Kies \xfc"))) << "the system code page";
}

TEST_F(MetafileDeviceTest, WindowsMetafileScalesLargePagesIntoSixteenBits)
{
    // Windows metafile coordinates are 16-bit and end at 32767, so a width of 70000 cannot be
    // stored as it is.
    TKolvexMetafileDevice device(TKolvexMetafileKind::Windows, QSize(70000, 35000), 3000);
    DrawSample(device);
    const QByteArray bytes = device.Bytes();
    // The header fields are read at fixed offsets below, so the length is checked first and a
    // failure ends the test.
    ASSERT_GT(bytes.size(), 40);
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData()), 0x9AC6CDD7u);
    // In the placeable header the key takes 4 bytes and the handle, left and top 2 each, which
    // puts right at offset 10 and bottom at 12.
    const qint16 right = qFromLittleEndian<qint16>(bytes.constData() + 10);
    const qint16 bottom = qFromLittleEndian<qint16>(bytes.constData() + 12);
    EXPECT_EQ(right, 32767);
    // Both sides shrink by the same factor: 70000 becomes 32767, and 35000 becomes 16383.5,
    // rounded to 16384.
    EXPECT_EQ(bottom, 16384);
    auto metafile = TSMetafile::Create();
    metafile->AssignFromEMFHandle(bytes);
    TKRect whole{0, 0, 200, 100};
    const QImage played = Drawn(200, 100, [&](TKolvexDC& dc) { ASSERT_TRUE(metafile->StrBlt(dc, whole, false)); });
    EXPECT_EQ(played.pixel(20, 50) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(played.pixel(150, 10) & 0xFFFFFF, 0xFFFFFFu);
}

// A figure on part of the page keeps its place: players that size the picture by what is
// drawn (libwmf) see the whole page.
TEST_F(MetafileDeviceTest, AFigureOnPartOfThePageKeepsItsPlace)
{
    for (TKolvexMetafileKind kind : {TKolvexMetafileKind::Enhanced, TKolvexMetafileKind::Windows}) {
        TKolvexMetafileDevice device(kind, QSize(2100, 1000), 254);
        {
            // The inner block ends the DC before the bytes are read.
            TKolvexDC dc(&device);
            dc.FillRect(0, 0, 1050, 500, QBrush(Qt::black));
        }
        auto metafile = TSMetafile::Create();
        metafile->AssignFromEMFHandle(device.Bytes());
        TKRect whole{0, 0, 210, 100};
        // The page is played at a tenth of its size, so the black quarter should cover 105 by 50
        // pixels. If the picture were sized by its contents, black would spread over the whole
        // target and reach the two outer probes.
        const QImage played = Drawn(210, 100, [&](TKolvexDC& dc) { ASSERT_TRUE(metafile->StrBlt(dc, whole, false)); });
        EXPECT_EQ(played.pixel(50, 25) & 0xFFFFFF, 0u) << int(kind);
        EXPECT_EQ(played.pixel(150, 25) & 0xFFFFFF, 0xFFFFFFu) << int(kind);
        EXPECT_EQ(played.pixel(50, 75) & 0xFFFFFF, 0xFFFFFFu) << int(kind);
    }
}

TEST_F(MetafileDeviceTest, AFileThatCannotBeWrittenRaisesAndLeavesNoFile)
{
    TKolvexMetafileDevice device(TKolvexMetafileKind::Enhanced, QSize(40, 20), 96);
    DrawSample(device);
    QTemporaryDir folder;
    // The subfolder is not created, so the file cannot be opened for writing even though the
    // temporary folder exists.
    const QString path = folder.filePath(QStringLiteral("missing/page.emf"));
    EXPECT_THROW(device.SaveToFile(path), EKolvexError);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace KolvexMetafile_test
