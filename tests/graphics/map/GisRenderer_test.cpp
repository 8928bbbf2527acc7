// The renderer over a small viewer: a point layer with a condition section, a line layer and a
// polygon layer drawn into a 200 x 200 image with one map unit a pixel (antialiasing off), the
// kit's units, transparency, inactive layers, the legend, and the same layers as SVG and PDF.
#include "graphics/map/GisRenderer.h"

#include "graphics/coordinates/TEGISLayerFactory.h"
#include "graphics/coordinates/TEGISLayerVector.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "tests/graphics/map/Map_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtSvg/QSvgGenerator>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace GisRenderer_test {
namespace {

// Three layers lie apart from each other on a plane of 200 x 200 units, so that each test pixel
// belongs to one of them. Map y grows upwards and image y downwards: map (50, 150) is pixel (50,
// 50).
class RendererTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        // Fill and outline share a colour, so a pixel at the marker's edge can be checked like one
        // in its middle. Both sections draw the same box; the colour alone tells which section was
        // used.
        Points = AddKit(u"Wells"_s, u"[Layer]\r\nMarker.Style=Box\r\nMarker.Size=-10\r\nMarker.Color=red\r\n"
                                    "Marker.OutlineColor=red\r\n[Section1]\r\nQuery=NAME = 'B'\r\n"
                                    "Marker.Style=Box\r\nMarker.Size=-10\r\nMarker.Color=navy\r\nMarker.OutlineColor=navy\r\n"_s);
        AddPoint(*Points, 50, 150, u"A"_s);
        AddPoint(*Points, 150, 150, u"B"_s);
        // At y = 20 the road's middle is pixel row 180. With a width of 3 pixels, row 182 is
        // already clear of it.
        Lines = AddKit(u"Roads"_s, u"[Layer]\r\nLine.Color=blue\r\nLine.Width=-3\r\n"_s);
        TEGISShape line = Lines->AsVector()->CreateShape(gst_Arc);
        line.AddPart();
        line.AddPoint(0, 20);
        line.AddPoint(200, 20);
        Areas = AddKit(u"Fields"_s, u"[Layer]\r\nArea.Color=lime\r\nArea.OutlineColor=black\r\nArea.OutlineWidth=-1\r\n"_s);
        TEGISShape area = Areas->AsVector()->CreateShape(gst_Polygon);
        area.AddPart();
        // The four corners are given without repeating the first. In the image the square covers x
        // 120 to 180 and y 110 to 170.
        for (const QPointF& p : {QPointF(120, 30), QPointF(180, 30), QPointF(180, 90), QPointF(120, 90)})
            area.AddPoint(p.x(), p.y());
    }
    TEGISKitLayer* AddKit(const QString& Name, const QString& Params)
    {
        auto vector = std::make_unique<TEGISLayerVector>(Name);
        // The field has to exist before AddPoint sets it, and the point layer's Section1 tests it
        // in its query.
        vector->AddField(u"NAME"_s, gft_String, 10, 0);
        auto kit = std::make_unique<TEGISKitLayer>(std::move(vector));
        kit->SetParamsText(Params);
        // The viewer gets the plain pointer before the move, since kit is null afterwards. Kits is
        // the owner. The returned pointer stays valid when the vector grows, because the layers
        // themselves do not move.
        Viewer.Add(kit.get());
        Kits.push_back(std::move(kit));
        return Kits.back().get();
    }
    static void AddPoint(TEGISKitLayer& Kit, double X, double Y, const QString& Name)
    {
        TEGISShape shape = Kit.AsVector()->CreateShape(gst_Point);
        shape.AddPart();
        shape.AddPoint(X, Y);
        shape.SetField(u"NAME"_s, Name);
    }
    // The resolution changes the sizes of markers and lines but not their places, as the extent
    // and the target rectangle stay the same. Without antialiasing the tests can compare exact
    // colours, and the white ground gives transparent layers a known colour to blend with.
    QImage Render(qint32 PixelsPerInch = 96) const
    {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        GisRenderer::Draw(painter, Viewer, TEGISExtent{0, 0, 200, 200}, QRectF(0, 0, 200, 200), PixelsPerInch);
        return image;
    }

    TEGISViewer Viewer;
    std::vector<std::unique_ptr<TEGISKitLayer>> Kits;
    TEGISKitLayer* Points = nullptr;
    TEGISKitLayer* Lines = nullptr;
    TEGISKitLayer* Areas = nullptr;
};

TEST_F(RendererTest, KitSizesArePixelsAt96DpiWhenNegativeAndTenthsOfAMillimetreWhenPositive)
{
    // Negative sizes scale by dpi / 96: -5 at 300 dpi is 5 * 300 / 96 = 15.625. Positive sizes are
    // tenths of a millimetre: 25.4 at 100 dpi is 2.54 mm, a tenth of an inch, so 10 pixels.
    const struct {
        double Size;
        qint32 Dpi;
        double Pixels;
    } cases[] = {{-8, 96, 8}, {-8, 192, 16}, {-5, 300, 15.625}, {10, 254, 10}, {25.4, 100, 10}, {0, 96, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(GisRenderer::SizeToDevice(c.Size, c.Dpi), c.Pixels) << c.Size << " at " << c.Dpi;
    // 200 pixels at 96 dpi are 52.9 mm: 200 map metres on them are 1:3780.
    EXPECT_NEAR(GisRenderer::ScaleOf(TEGISExtent{0, 0, 200, 200}, 200, 96), 3779.5, 0.1);
    // An extent whose minimum lies above its maximum is empty and has the scale 0, not a negative
    // one.
    EXPECT_EQ(GisRenderer::ScaleOf(TEGISExtent{1, 1, 0, 0}, 200, 96), 0);
}

TEST_F(RendererTest, LayersDrawFromTheirParametersAtTheirPlaces)
{
    const QImage image = Render();
    // The box of 10 pixels around (50, 50) reaches from about 45 to 55, so 54 is inside and 57
    // outside. Point B must show navy with no red left from the main section. The field's outline
    // is at row 110, its upper edge at map y = 90.
    const struct {
        const char* What;
        QPoint At;
        QColor Colour;
    } pixels[] = {
        {"point A, main section", {50, 50}, QColor(255, 0, 0)},
        {"point A edge", {54, 54}, QColor(255, 0, 0)},
        {"beside point A", {57, 50}, QColor(255, 255, 255)},
        {"point B, its section", {150, 50}, QColor(0, 0, 128)},
        {"road", {100, 180}, QColor(0, 0, 255)},
        {"road's width", {100, 182}, QColor(255, 255, 255)},
        {"field", {150, 140}, QColor(0, 255, 0)},
        {"field outline", {150, 110}, QColor(0, 0, 0)},
        {"outside everything", {10, 10}, QColor(255, 255, 255)},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(image.pixelColor(p.At), p.Colour) << p.What;

    // Inactive layers are not drawn; a half transparent one blends.
    Lines->SetActive(false);
    // Lime at half strength over white gives red (0 + 255) / 2, about 128, while green is 255 in
    // both and stays. The tolerance of 2 allows for rounding.
    Areas->SetTransparency(50);
    const QImage second = Render();
    EXPECT_EQ(second.pixelColor(100, 180), QColor(255, 255, 255));
    const QColor blended = second.pixelColor(150, 140);
    EXPECT_NEAR(blended.red(), 128, 2);
    EXPECT_EQ(blended.green(), 255);
    // At 192 dpi the marker is twice as large.
    Lines->SetActive(true);
    // The box is now 20 pixels wide and reaches to about x = 60; at 96 dpi this pixel was white.
    EXPECT_EQ(Render(192).pixelColor(59, 50), QColor(255, 0, 0));
}

TEST_F(RendererTest, LegendShowsOneRowPerActiveLayerWithItsSymbol)
{
    // With the roads switched off, the fields have to move up into the second row and leave no
    // gap.
    Lines->SetActive(false);
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        GisRenderer::DrawLegend(painter, Viewer, QRectF(0, 0, 100, 100), 96);
    }
    // Rows of 5 mm (18.9 pixels): the marker of the first row, the field's area in the second.
    EXPECT_EQ(image.pixelColor(9, 9), QColor(255, 0, 0));
    // The second row begins at 18.9 pixels, so its middle is near y = 28.
    EXPECT_EQ(image.pixelColor(9, 28), QColor(0, 255, 0));
    // Nothing outside the square.
    for (int x = 100; x < 200; x += 7)
        EXPECT_EQ(image.pixelColor(x, 9), QColor(255, 255, 255)) << x;
    // The letters' shapes depend on the installed fonts, so any pixel that is not white counts.
    // The search stays right of the symbol and inside the first row.
    bool captionInk = false;
    for (int x = 20; x < 100 && !captionInk; ++x)
        for (int y = 2; y < 17 && !captionInk; ++y)
            captionInk = image.pixelColor(x, y) != QColor(255, 255, 255);
    EXPECT_TRUE(captionInk) << "the caption";
}

TEST_F(RendererTest, SvgAndPdfGetVectorPathsAndShowWhatTheImageShows)
{
    QByteArray svg;
    {
        // The SVG is complete once the painter has ended, so the block closes before svg is read.
        // The order of declaration matters: painter, generator and buffer are destroyed in that
        // order.
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(200, 200));
        generator.setResolution(96);
        QPainter painter(&generator);
        GisRenderer::Draw(painter, Viewer, TEGISExtent{0, 0, 200, 200}, QRectF(0, 0, 200, 200), 96);
    }
    EXPECT_TRUE(svg.contains("<path") || svg.contains("<polyline")) << "vector paths";
    // None of the three layers is a raster, so an image element would mean that shapes were drawn
    // as a bitmap.
    EXPECT_FALSE(svg.contains("<image")) << "no bitmap";

    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"map.pdf"_s);
    {
        QPdfWriter writer(pdf);
        // At 254 dpi a device unit is a tenth of a millimetre, so the 800 units below are 80 mm.
        writer.setResolution(254);
        writer.setPageSize(QPageSize(QSizeF(100, 100), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        // 200 map units on 80 mm of the page.
        GisRenderer::Draw(painter, Viewer, TEGISExtent{0, 0, 200, 200}, QRectF(0, 0, 800, 800), 254);
    }
    const QString tool = QStandardPaths::findExecutable(u"pdftoppm"_s);
    // The SVG has been checked by now; the skip leaves out the PDF's pixels alone.
    if (tool.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    QProcess process;
    // 25.4 dpi makes a pixel of each millimetre, and -singlefile keeps a page number out of the
    // name, giving page.png.
    process.start(tool, {u"-r"_s, u"25.4"_s, u"-png"_s, u"-singlefile"_s, pdf, folder.filePath(u"page"_s)});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QImage page = QImage(folder.filePath(u"page.png"_s)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    // A pixel a millimetre: map (150, 60) is 60 mm right and 56 mm down.
    const QColor field = page.pixelColor(60, 56);
    // The tool smooths edges and the marker is under 3 mm wide, so limits are used in place of
    // exact colours.
    EXPECT_GT(field.green(), 200);
    EXPECT_LT(field.red(), 60);
    // Point A at map (50, 150) is 50 * 0.4 = 20 mm from the left and from the top.
    const QColor well = page.pixelColor(20, 20);
    EXPECT_GT(well.red(), 200);
    EXPECT_LT(well.green(), 60);
}

// A raster picture placed by its world file: four cells of 50 map units from (0, 100) to
// (100, 200), red, lime, blue and yellow from the top left.
TEST(RendererRasterTest, RasterIsResampledIntoTheExtentAtItsPlace)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"cells.png"_s);
    QImage cells(2, 2, QImage::Format_RGB32);
    cells.setPixelColor(0, 0, Qt::red);
    cells.setPixelColor(1, 0, QColor(0, 255, 0));
    cells.setPixelColor(0, 1, Qt::blue);
    cells.setPixelColor(1, 1, Qt::yellow);
    ASSERT_TRUE(cells.save(path, "PNG"));
    {
        QFile world(folder.filePath(u"cells.pgw"_s));
        ASSERT_TRUE(world.open(QIODevice::WriteOnly));
        // The lines are the cell width, two rotation terms, the cell height and the centre of the
        // top left cell. The height is negative because rows run downwards. The centre (25, 175)
        // less half a cell puts the corner at (0, 200).
        world.write("50\n0\n0\n-50\n25\n175\n");
    }
    TEGISViewer viewer;
    TEGISKitLayer kit(EGISCreateFileLayer(path));
    viewer.Add(&kit);
    // The viewer is captured by reference, so the transparency set on the layer at the end shows
    // in the next call.
    const auto render = [&](const TEGISExtent& Extent) {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        GisRenderer::Draw(painter, viewer, Extent, QRectF(0, 0, 200, 200), 96);
        return image;
    };
    // In the second row 100 units fill 200 pixels. The yellow cell, x 50 to 100 and y 100 to 150,
    // therefore covers the top left 100 x 100 pixels, and the rest stays white.
    const struct {
        const char* Name;
        TEGISExtent Extent;
        QList<std::pair<QPoint, QColor>> Pixels;
    } rows[] = {
        {"the whole plane: the raster in the top left quarter", {0, 0, 200, 200},
         {{{25, 25}, Qt::red}, {{75, 25}, QColor(0, 255, 0)}, {{25, 75}, Qt::blue}, {{75, 75}, Qt::yellow},
          {{150, 150}, Qt::white}, {{150, 25}, Qt::white}}},
        {"a window on the lower right cell, twice enlarged", {50, 50, 150, 150},
         {{{50, 50}, Qt::yellow}, {{90, 10}, Qt::yellow}, {{150, 150}, Qt::white}, {{150, 50}, Qt::white}}},
        {"outside the raster nothing", {300, 300, 400, 400}, {{{100, 100}, Qt::white}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const QImage image = render(row.Extent);
        for (const auto& [at, colour] : row.Pixels)
            EXPECT_EQ(image.pixelColor(at), colour) << at.x() << ", " << at.y();
    }
    // Reduced two to one, a chequered raster averages to grey.
    {
        const QString checker = folder.filePath(u"checker.png"_s);
        QImage board(20, 20, QImage::Format_RGB32);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                board.setPixelColor(x, y, (x + y) % 2 ? Qt::white : Qt::black);
        ASSERT_TRUE(board.save(checker, "PNG"));
        QFile world(folder.filePath(u"checker.pgw"_s));
        ASSERT_TRUE(world.open(QIODevice::WriteOnly));
        world.write("1\n0\n0\n-1\n0.5\n19.5\n");
        // The world file must be written out before the layer is created, and this object would
        // otherwise stay open until the end of the block.
        world.close();
        TEGISViewer boardViewer;
        TEGISKitLayer boardKit(EGISCreateFileLayer(checker));
        boardViewer.Add(&boardKit);
        QImage image(200, 200, QImage::Format_RGB32);
        // Red ground tells an untouched pixel from one filled with white, black or grey.
        image.fill(Qt::red);
        {
            QPainter painter(&image);
            // 400 units on 200 pixels put 2 x 2 cells under each pixel, two black and two white,
            // which average to 127.5. Picking a single cell would give 0 or 255. The board takes
            // up the top left 10 x 10 pixels.
            GisRenderer::Draw(painter, boardViewer, TEGISExtent{0, -380, 400, 20}, QRectF(0, 0, 200, 200), 96);
        }
        for (const QPoint at : {QPoint(2, 2), QPoint(7, 5)})
            EXPECT_NEAR(image.pixelColor(at).red(), 128, 3) << at.x() << ", " << at.y();
        EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::red)) << "outside the raster";
    }

    // Half transparent over white.
    kit.SetTransparency(50);
    // Red keeps its full 255 over white, while green and blue rise from 0 to about 128.
    const QColor red = render(TEGISExtent{0, 0, 200, 200}).pixelColor(25, 25);
    EXPECT_NEAR(red.red(), 255, 2);
    EXPECT_NEAR(red.green(), 128, 3);
    EXPECT_NEAR(red.blue(), 128, 3);
}

} // namespace
} // namespace GisRenderer_test
