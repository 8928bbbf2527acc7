// An archive document's prepared content drawn through the drawing the library installs at start:
// a raster picture, a metafile, a graphic document of two rectangles and an information text,
// each on a white 96-dpi image compared with the expected picture within a colour tolerance.
#include "documents/TADCObject.h"

#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/Ext_bmp.h"
#include "tests/graphics/document/DrawElements_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Picture_fixture.h"

#include <QtCore/QBuffer>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ADCObjectStrBlt_test {
namespace {

constexpr qint32 kKolvexRed = 0x0000FF;
constexpr quint32 kKolvexBlue = 0xFF0000;

bool Near(QRgb a, QRgb b, int Tolerance = 24)
{
    return std::abs(qRed(a) - qRed(b)) <= Tolerance && std::abs(qGreen(a) - qGreen(b)) <= Tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= Tolerance;
}

// The pixels of the image that differ from the control image beyond the tolerance.
int Differing(const QImage& Image, const QImage& Control)
{
    int count = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (!Near(Image.pixel(x, y), Control.pixel(x, y)))
                ++count;
    return count;
}

// A white control image with the rectangles filled in the colour.
QImage Control(int Width, int Height, const QList<QRect>& Rects, QColor Color)
{
    QImage image = DrawImage_fixture::WhiteImage(Width, Height);
    QPainter painter(&image);
    for (const QRect& r : Rects)
        painter.fillRect(r, Color);
    return image;
}

class ADCObjectStrBltTest : public DrawElementsFixture {
protected:
    void SetUp() override
    {
        DrawElementsFixture::SetUp();
        InstallGraphicsDocumentServices();
    }
    void TearDown() override
    {
        SetADCStrBltHook({});
        SetADCGraphicPrepareHook({});
        DrawElementsFixture::TearDown();
    }
    // The document drawn into the whole of a white image.
    static QImage Drawn(const TADCObject& Document, int Width, int Height, bool Fit, bool DisplayInGraph,
                        bool& Result)
    {
        QImage image = DrawImage_fixture::WhiteImage(Width, Height);
        QPainter painter(&image);
        TKRect rect{0, 0, Width, Height};
        Result = Document.StrBlt(painter, rect, TKRect{}, Fit, DisplayInGraph, 96);
        return image;
    }
    // A graphic document of 2000 × 1000 (1/10 mm) with two red rectangles, as a KGF stream.
    static QByteArray TwoRectangles()
    {
        TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        graphic->GetGraphicPage()->PageParams()->SetPageSizeX(2000);
        graphic->GetGraphicPage()->PageParams()->SetPageSizeY(1000);
        const QRect rects[] = {QRect(100, 100, 400, 300), QRect(1200, 500, 600, 400)};
        for (const QRect& r : rects) {
            auto* rectangle = ObjectAs<TKClass_DrawRectangle>(
                graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()));
            rectangle->Basic()->SetLayer(1);
            rectangle->SetElementRectangle(r);
            SolidFillWithOutline(*rectangle->SignOutLine(), kKolvexRed);
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        graphic->SaveKolvexClassToStream(&buffer);
        return bytes;
    }
};

TEST_F(ADCObjectStrBltTest, RasterPictureAndMetafile)
{
    TADCObject raster;
    raster.ADC_TYPE = u"PNG"_s;
    auto image = std::make_unique<TADCImageData>();
    image->Image = QImage(20, 10, QImage::Format_RGB32);
    image->Image.fill(Qt::red);
    raster.ADC_PRDATA = std::move(image);
    bool result = false;
    QImage drawn = Drawn(raster, 100, 100, true, false, result);
    EXPECT_TRUE(result);
    EXPECT_LE(Differing(drawn, Control(100, 100, {QRect(0, 25, 100, 50)}, Qt::red)), 200);
    drawn = Drawn(raster, 100, 100, false, false, result);
    EXPECT_LE(Differing(drawn, Control(100, 100, {QRect(0, 0, 100, 100)}, Qt::red)), 0);

    // A metafile of 200 × 100 units is played: fitted into the upper half's band.
    TADCObject emf;
    emf.ADC_TYPE = u"EMF"_s;
    auto prepared = std::make_unique<TADCImageData>();
    prepared->TypeIndex = -1;
    prepared->Data = Picture_fixture::FilledEMF(200, 100, kKolvexBlue);
    TKOwned<TSMetafile> metafile = TSMetafile::Create();
    QBuffer bytes(&prepared->Data);
    bytes.open(QIODevice::ReadOnly);
    metafile->LoadFromStream(bytes);
    prepared->Metafile = std::move(metafile);
    emf.ADC_PRDATA = std::move(prepared);
    drawn = Drawn(emf, 100, 100, true, false, result);
    EXPECT_TRUE(result);
    EXPECT_LE(Differing(drawn, Control(100, 100, {QRect(0, 25, 100, 50)}, Qt::blue)), 300);
    qint32 w = 0;
    qint32 h = 0;
    EXPECT_FALSE(emf.GetImageSize(w, h)) << "a metafile is no raster picture";
    EXPECT_EQ(QSize(w, h), QSize(-1, -1));
}

TEST_F(ADCObjectStrBltTest, GraphicDocumentPreparedAndDrawn)
{
    ASSERT_TRUE(ADCGraphicPrepareHook());
    TADCObject kgf;
    kgf.ADC_TYPE = u"KGF"_s;
    kgf.ADC_PRDATA = ADCGraphicPrepareHook()(TwoRectangles(), true);
    ASSERT_TRUE(kgf.ADC_PRDATA);
    EXPECT_TRUE(kgf.IsPreparedKolvexGraphic());
    EXPECT_FALSE(kgf.IsPreparedEGISMap());
    qint32 w = 0;
    qint32 h = 0;
    EXPECT_FALSE(kgf.GetImageSize(w, h));
    bool result = false;
    const QImage drawn = Drawn(kgf, 200, 100, true, false, result);
    EXPECT_TRUE(result);
    // 1/10 mm to pixels at a tenth; outlines may differ at the edges.
    const QImage control = Control(200, 100, {QRect(10, 10, 40, 30), QRect(120, 50, 60, 40)}, Qt::red);
    EXPECT_LE(Differing(drawn, control), 2 * (140 + 200) + 40);
    EXPECT_TRUE(Near(drawn.pixel(30, 25), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(drawn.pixel(150, 70), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(drawn.pixel(100, 30), qRgb(255, 255, 255)));

    // The preview paints the box white first and fits the page.
    QImage box(200, 200, QImage::Format_RGB32);
    box.fill(Qt::black);
    {
        QPainter painter(&box);
        kgf.DrawPreview(painter);
    }
    EXPECT_TRUE(Near(box.pixel(100, 20), qRgb(255, 255, 255)));
    EXPECT_TRUE(Near(box.pixel(30, 50 + 25), qRgb(255, 0, 0)));

    // Data that are no graphic raise.
    EXPECT_ANY_THROW(ADCGraphicPrepareHook()(QByteArray("no graphic"), false));
}

TEST_F(ADCObjectStrBltTest, InformationTextOnlyOutsideGraphics)
{
    TADCObject doc;
    doc.ADC_TYPE = u"DOC"_s;
    auto info = std::make_unique<TADCInfo>();
    info->ADC_Info = u"The document cannot be shown here; show it with its program."_s;
    doc.ADC_PRDATA = std::move(info);
    bool result = true;
    QImage drawn = Drawn(doc, 120, 120, false, false, result);
    EXPECT_FALSE(result);
    const QRect ink = DrawImage_fixture::InkBounds(drawn);
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.height(), 20) << "wrapped onto several lines";
    EXPECT_LE(ink.right(), 119);
    result = true;
    drawn = Drawn(doc, 120, 120, false, true, result);
    EXPECT_FALSE(result);
    EXPECT_TRUE(DrawImage_fixture::InkPixels(drawn).isEmpty());

    // Without content, and once the drawing is removed, nothing is drawn.
    TADCObject empty;
    drawn = Drawn(empty, 10, 10, true, false, result);
    EXPECT_FALSE(result);
    SetADCStrBltHook({});
    drawn = Drawn(doc, 120, 120, false, false, result);
    EXPECT_FALSE(result);
    EXPECT_TRUE(DrawImage_fixture::InkPixels(drawn).isEmpty());
}

} // namespace
} // namespace ADCObjectStrBlt_test
