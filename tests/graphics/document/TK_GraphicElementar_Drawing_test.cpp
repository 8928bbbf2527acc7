/*
 * Draws a rectangular test element on small images, through a PDF and into export groups, then
 * counts pixels or lists the exported parts to pin down how the element base class decides on,
 * paints, exports, caches and recolours its drawing. The tests share one fixture, whose helpers
 * give the element a brush or a pattern and render it at one pixel per unit. Paper colours are
 * picked so that fill, background and untouched paper can be told apart by counting. Some tests
 * change switches, palettes or options that lie outside the element, so the teardown puts these
 * back before the next test runs.
 */
#include "graphics/document/TK_GraphicElementar.h"

#include "core/messages/EKolvexError.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/Ext_bmp.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_FontPalette.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSignPalette.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_LinePalette.h"
#include "graphics/primitives/TK_NamedFont.h"
#include "graphics/primitives/TK_NamedGraphicSign.h"
#include "graphics/primitives/TK_NamedLine.h"
#include "graphics/primitives/TK_NamedSymbol.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolPalette.h"
#include "graphics/primitives/TK_UserPalette.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/ElementCalculation_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <QtGui/QPicture>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace TK_GraphicElementar_Drawing_test {
namespace {

using namespace DrawImage_fixture;

// Two byte orders meet here. The element's colours carry red in the lowest byte, while QRgb
// carries blue there, so 0x0000FF set on a sign comes out as red pixels and 0xFF0000 as blue ones.
// The first two constants go into setters, and kBlue is compared with pixels.
constexpr quint32 kKolvexRed = 0x0000FF;
constexpr quint32 kKolvexWhite = 0xFFFFFF;
constexpr QRgb kBlue = 0xFF0000FF;
// The element's extent (10, 10)-(50, 40) on a 60 × 60 page drawn 1:1: the pixels a fill without
// outline covers (the platform's rectangle without pen stops one short), and the printer region.
const QRect kBox(10, 10, 40, 30);
// The outline takes the right and bottom edges too; the screen contour likewise.
const QRect kOutlined(10, 10, 41, 31);
const QRect kScreenRegion = kOutlined;
// The outlined area without its one-pixel border: 39 × 29 pixels from (11, 11) to (49, 39), where
// a fill must show whether or not an outline is drawn.
const QRect kInner = kOutlined.adjusted(1, 1, -1, -1);

// QRect's right() and bottom() are the last pixels inside the rectangle, hence the <= in both
// loops: kBox gives columns 10 to 49 and rows 10 to 39. The area must lie within the image,
// because pixel() has no valid result beyond it. The comparison takes in the alpha byte as well.
int CountIn(const QImage& image, QRgb color, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == color ? 1 : 0;
    }
    return count;
}

// The pixels of the colour outside the area.
int CountOutside(const QImage& image, QRgb color, const QRect& area)
{
    // Holds only while the area lies inside the image, as the total covers the whole image and the
    // part inside is taken off it.
    return CountPixels(image, color) - CountIn(image, color, area);
}

// Adds fill helpers and 1:1 rendering to the calculation fixture, which provides the document that
// the elements are added to.
class ElementDrawingTest : public ElementCalculationFixture {
protected:
    // The installed export options are a local object of the test body, reached by pointer, so the
    // pointer has to be cleared before later code asks for them. PalettePicks has already freed
    // the palettes by itself, so freeing them here must also work when none are left. The base
    // teardown comes last.
    void TearDown() override
    {
        SetWhiteToHollow(false);
        SetUseClipRegionFill(true);
        InstallDXFExportOptions(nullptr);
        FreeUserPalettes();
        ElementCalculationFixture::TearDown();
    }

    // Passes position and size, not corners: 10 + 40 and 10 + 30 give the right edge 50 and the
    // bottom edge 40 that the tests expect.
    TKClass_TestFilledElement* Filled() { return AddFilled(kBox.x(), kBox.y(), kBox.width(), kBox.height()); }

    // Hands out the element's own sign by reference, so a change made through it takes effect in
    // the next drawing. Several tests switch just the transparency this way between two drawings.
    static TKClass_GraphicSign& Sign(TKClass_TestFilledElement& Element) { return *Element.SignOutLine()->Sign(); }
    // Makes the fill a brush whose style is the number of main sign 1. Style 1 covers the area
    // completely, which lets tests expect exact pixel counts; style 3 is a hatch with gaps, where
    // they can only ask whether a colour occurs.
    static void SetBrush(TKClass_TestFilledElement& Element, quint16 Style, quint32 SignColor, quint32 BackColor,
                         bool Transparent)
    {
        TKClass_GraphicSign& sign = Sign(Element);
        sign.SignDefs()->SetSignType(FTGL_Brush);
        sign.SignDefs()->MainSign(1)->SetNumber(Style);
        sign.Colors()->SetSignColor(qint32(SignColor));
        sign.Colors()->SetBackColor(qint32(BackColor));
        sign.Colors()->SetTransparent(Transparent);
    }
    // The dots of the library "TST" in black on the background colour.
    static void SetPattern(TKClass_TestFilledElement& Element, quint32 BackColor, bool Transparent)
    {
        TKClass_GraphicSign& sign = Sign(Element);
        // Black ink differs from the white and green backgrounds and from the red paper the
        // pattern tests use, so ink, painted background and bare paper can be told apart.
        sign.SetVectorSign(QStringLiteral("TST"), 4, 0x000000, qint32(BackColor), 0);
        sign.Colors()->SetTransparent(Transparent);
    }

    // The fill and outline drawn 1:1 on a 60 × 60 image of the background colour.
    static QImage Drawn(TKClass_TestFilledElement& Element, TKL_DrawFillOptions Options, TKL_DestType Destination,
                        QRgb Background = kWhite)
    {
        QImage image = WhiteImage(60, 60);
        image.fill(Background);
        {
            // The inner block ends the device context before the image is returned, so nothing is
            // still painting on it when a test reads the pixels. The page has the size of the
            // image, which makes one unit one pixel.
            TKolvexDC dc(&image);
            Element.DrawSignOutlineToDevice(dc, TWO_System::CreatePage(60, 60), Options, Destination);
        }
        return image;
    }

    // The destination and clip rectangle are set after InitDrawOptions, so its defaults cannot
    // replace them. The clip rectangle is far larger than the 60 × 60 page and leaves the element
    // in unless a case narrows it.
    static TKL_DrawOptions Options(TKL_DestType Destination = KLDT_Screen)
    {
        TKL_DrawOptions options;
        InitDrawOptions(1, options);
        options.OutDest = Destination;
        options.ClipRect = TKRect{0, 0, 2100, 2970};
        return options;
    }
};

// ---- Output selection ----

TEST_F(ElementDrawingTest, OutputSelection)
{
    // Layer 2 is kept off the printer here, while layer 3 is expected to be hidden from the start.
    // CreateVisTab comes after the flag is set, so the table is made with the new setting in
    // place.
    TKClass_Layers* layers = Document->Layers()->Layers();
    layers->ByNumber(2)->SetNoPrinter(true);
    layers->CreateVisTab();
    struct Case {
        const char* name;
        quint16 kind;
        quint8 layer;
        bool selected;
        // May be empty, which stands for the default options. Calling an empty std::function
        // throws, so the loop tests it first.
        std::function<void(TKL_DrawOptions&)> change;
        bool output;
    };
    // The element spans 10 to 50 across and 10 to 40 down. A clip rectangle starting at x = 51
    // misses it, while one starting at (50, 40) meets it in a single corner point and still
    // counts, so the edges belong to both rectangles.
    const Case cases[] = {
        {"the defaults", KLOT_Rectangle, 1, false, {}, true},
        {"only polylines: a rectangle", KLOT_Rectangle, 1, false, [](TKL_DrawOptions& o) { o.OnlyPolys = true; }, false},
        {"only polylines: a line", KLOT_Line, 1, false, [](TKL_DrawOptions& o) { o.OnlyPolys = true; }, true},
        {"only polylines: a polyline", KLOT_PolyLine, 1, false, [](TKL_DrawOptions& o) { o.OnlyPolys = true; }, true},
        {"a hidden layer", KLOT_Rectangle, 3, false, {}, false},
        {"only another layer", KLOT_Rectangle, 1, false, [](TKL_DrawOptions& o) { o.OnlyLayer = 2; }, false},
        {"only its layer", KLOT_Rectangle, 2, false, [](TKL_DrawOptions& o) { o.OnlyLayer = 2; }, true},
        {"only selected: not selected", KLOT_Rectangle, 1, false, [](TKL_DrawOptions& o) { o.DrawOnlySelected = true; },
         false},
        {"only selected: selected", KLOT_Rectangle, 1, true, [](TKL_DrawOptions& o) { o.DrawOnlySelected = true; },
         true},
        {"the clip rectangle beside it", KLOT_Rectangle, 1, false,
         [](TKL_DrawOptions& o) { o.ClipRect = TKRect{51, 0, 100, 100}; }, false},
        {"the clip rectangle touching its edge", KLOT_Rectangle, 1, false,
         [](TKL_DrawOptions& o) { o.ClipRect = TKRect{50, 40, 100, 100}; }, true},
        {"a layer not printed, on the printer", KLOT_Rectangle, 2, false,
         [](TKL_DrawOptions& o) { o.OutDest = KLDT_Printer; }, false},
        {"a layer not printed, on the screen", KLOT_Rectangle, 2, false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKClass_TestFilledElement* element = Filled();
        // Changes only the kind the element reports. The object stays the filled test element, so
        // even the line and polyline cases paint a red area that can be counted.
        element->Basic()->SetIdent(c.kind);
        element->Basic()->SetLayer(c.layer);
        element->Basic()->SetSelected(c.selected);
        TKL_DrawOptions options = Options();
        if (c.change)
            c.change(options);
        EXPECT_EQ(element->CheckOutPutOptions(options), c.output);
        // CheckDraw draws exactly what passes.
        QImage image = WhiteImage(60, 60);
        {
            TKolvexDC dc(&image);
            // A solid red brush makes drawing visible: some red means the element was painted,
            // none means it was held back. The pixel check below therefore backs up the return
            // value.
            SetBrush(*element, 1, kKolvexRed, kKolvexWhite, false);
            EXPECT_EQ(element->CheckDraw(&dc, nullptr, options, TWO_System::CreatePage(60, 60)), c.output);
        }
        EXPECT_EQ(CountPixels(image, kRed) > 0, c.output);
    }
    // Outside a graphic no layer is visible.
    auto loose = TK_Kolvex::CreateRoot<TKClass_TestFilledElement>();
    EXPECT_FALSE(loose->CheckOutPutOptions(Options()));
}

// ---- Fills and outlines on a device ----

TEST_F(ElementDrawingTest, BrushFillsAndOutlines)
{
    TKClass_TestFilledElement* element = Filled();
    SetBrush(*element, 1, kKolvexRed, kKolvexWhite, false);
    const QRect inner = kInner;
    // 41 × 31 less 39 × 29, that is 1271 − 1131 = 140 pixels: an outline exactly one pixel wide.
    const int border = kOutlined.width() * kOutlined.height() - inner.width() * inner.height();

    const QImage both = Drawn(*element, KLDT_BackFill | KLDT_OutLine, KLDT_Screen);
    EXPECT_EQ(CountIn(both, kRed, inner), inner.width() * inner.height());
    EXPECT_EQ(CountIn(both, kBlack, kOutlined), border);
    // Nothing may spill over the outlined area, so 3600 − 1271 = 2329 pixels stay white.
    EXPECT_EQ(CountOutside(both, kWhite, kOutlined), 60 * 60 - kOutlined.width() * kOutlined.height());

    const QImage fill = Drawn(*element, KLDT_BackFill, KLDT_Screen);
    EXPECT_EQ(CountPixels(fill, kBlack), 0) << "no outline asked for";
    // Without the outline the solid fill covers exactly 40 × 30 = 1200 pixels and leaves out
    // column 50 and row 40, which only the outline reaches.
    EXPECT_EQ(CountIn(fill, kRed, kBox), kBox.width() * kBox.height());
    EXPECT_EQ(CountOutside(fill, kRed, kBox), 0);

    const QImage outline = Drawn(*element, KLDT_OutLine, KLDT_Screen);
    EXPECT_EQ(CountPixels(outline, kRed), 0) << "no fill asked for";
    EXPECT_EQ(CountPixels(outline, kBlack), border);

    // The same on the printer.
    EXPECT_EQ(Drawn(*element, KLDT_BackFill | KLDT_OutLine, KLDT_Printer), both);

    // A hatch: its gaps take the background colour, or show what lies beneath when transparent.
    SetBrush(*element, 3, kKolvexRed, kKolvexWhite, false);
    // Blue paper separates the three sources of a pixel: red comes from the hatch lines, white
    // from the painted background, and blue is paper that was left alone. An opaque hatch must
    // leave no blue inside, a transparent one no white.
    const QImage opaque = Drawn(*element, KLDT_BackFill, KLDT_Screen, kBlue);
    EXPECT_GT(CountIn(opaque, kRed, inner), 0);
    EXPECT_GT(CountIn(opaque, kWhite, inner), 0);
    EXPECT_EQ(CountIn(opaque, kBlue, inner), 0);
    Sign(*element).Colors()->SetTransparent(true);
    const QImage transparent = Drawn(*element, KLDT_BackFill, KLDT_Screen, kBlue);
    EXPECT_GT(CountIn(transparent, kRed, inner), 0);
    EXPECT_EQ(CountIn(transparent, kWhite, inner), 0);
    EXPECT_GT(CountIn(transparent, kBlue, inner), 0);

    // Without a fill object nothing is drawn, not even the outline.
    element->HasFill = false;
    // The outline bit is set here too, yet all 3600 pixels must stay white: drawing depends on the
    // fill object as a whole and not on the outline alone.
    EXPECT_EQ(CountPixels(Drawn(*element, KLDT_BackFill | KLDT_OutLine, KLDT_Screen), kWhite), 60 * 60);
}

// Compares the ways a pattern can be laid on the screen. The paper is red, so inside the area red
// means paper showing through, white the pattern's background and black its ink. The clipped
// drawing kept in `opaque` is the reference for the later steps.
TEST_F(ElementDrawingTest, PatternFillOnTheScreenIsClippedToTheContour)
{
    // The pattern comes from a sign library, so the test stops here if there is no registry to
    // find it in.
    ASSERT_NE(SignRegistry(), nullptr);
    TKClass_TestFilledElement* element = Filled();
    SetPattern(*element, kKolvexWhite, false);

    const QImage opaque = Drawn(*element, KLDT_BackFill, KLDT_Screen, kRed);
    // The tiles reach no further than the 41 × 31 contour region, one pixel wider and higher than
    // a brush fill without outline. Outside it 3600 − 1271 = 2329 pixels keep the red.
    EXPECT_EQ(CountOutside(opaque, kRed, kScreenRegion), 60 * 60 - kScreenRegion.width() * kScreenRegion.height());
    EXPECT_EQ(CountIn(opaque, kRed, kScreenRegion), 0) << "the tiles cover the region";
    EXPECT_GT(CountIn(opaque, kWhite, kScreenRegion), 0);
    // What is neither white nor, after the check above, red must be ink: 1271 pixels less the
    // white ones.
    const int ink = kScreenRegion.width() * kScreenRegion.height() - CountIn(opaque, kWhite, kScreenRegion);
    EXPECT_GT(ink, 0) << "the dots";

    // Transparent: the tiles are combined with what lies beneath (white keeps the red).
    Sign(*element).Colors()->SetTransparent(true);
    const QImage transparent = Drawn(*element, KLDT_BackFill, KLDT_Screen, kRed);
    EXPECT_GT(CountIn(transparent, kRed, kScreenRegion), 0);
    EXPECT_EQ(CountIn(transparent, kWhite, kScreenRegion), 0);
    EXPECT_EQ(CountOutside(transparent, kRed, kScreenRegion), 60 * 60 - kScreenRegion.width() * kScreenRegion.height());

    // Without clip regions the inverted tiles leave the same pattern inside the area only.
    Sign(*element).Colors()->SetTransparent(false);
    SetUseClipRegionFill(false);
    const QImage inverted = Drawn(*element, KLDT_BackFill, KLDT_Screen, kRed);
    // This way covers 40 × 30 pixels and not 41 × 31, so 3600 − 1200 = 2400 pixels stay red. That
    // is also why the comparison with the clipped drawing stops at kBox: column 50 and row 40
    // differ between the two.
    EXPECT_EQ(CountPixels(inverted, kRed), 60 * 60 - kBox.width() * kBox.height()) << "the area drawn by the element";
    EXPECT_EQ(inverted.copy(kBox), opaque.copy(kBox));

    // The outline over the pattern, in a hollow brush.
    SetUseClipRegionFill(true);
    const QImage outlined = Drawn(*element, KLDT_BackFill | KLDT_OutLine, KLDT_Screen, kRed);
    // Both points lie on the border, the left one in column 10 and the right one in column 50, the
    // last column of the outlined area.
    EXPECT_EQ(outlined.pixel(10, 20), kBlack);
    EXPECT_EQ(outlined.pixel(50, 20), kBlack);
    // Only the inside can be compared, as the outline replaces the pattern along the border.
    // Equality shows that drawing the outline does not paint over the pattern with a fill of its
    // own.
    EXPECT_EQ(outlined.copy(kInner), opaque.copy(kInner));
    // Only the outline.
    const QImage outline = Drawn(*element, KLDT_OutLine, KLDT_Screen, kRed);
    EXPECT_EQ(CountIn(outline, kRed, kInner), kInner.width() * kInner.height());
}

// On the printer the pattern's background is painted separately from its dots, so the paper's red
// shows between the dots exactly when that background is left out.
TEST_F(ElementDrawingTest, PatternFillOnThePrinterPaintsItsBackgroundAsTheOptionsSay)
{
    ASSERT_NE(SignRegistry(), nullptr);
    TKClass_TestFilledElement* element = Filled();
    const QRect inner = kInner;
    struct Case {
        const char* name;
        quint32 back;
        bool transparent;
        bool whiteToHollow;
        bool redRemains;
    };
    // White is left out when the sign is transparent or when the white-to-hollow switch is on, and
    // painted otherwise. Green with both settings off is painted like plain white.
    const Case cases[] = {
        {"a white background", kKolvexWhite, false, false, false},
        {"a white background turned hollow", kKolvexWhite, false, true, true},
        {"a transparent white background", kKolvexWhite, true, false, true},
        {"a coloured background", 0x00FF00, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPattern(*element, c.back, c.transparent);
        // The switch is not part of the element, so each case sets it, false included; otherwise
        // the second case would carry over into the ones after it.
        SetWhiteToHollow(c.whiteToHollow);
        const QImage image = Drawn(*element, KLDT_BackFill, KLDT_Printer, kRed);
        EXPECT_EQ(CountIn(image, kRed, inner) > 0, c.redRemains);
        // Holds even where the background is left out: of the 1131 inner pixels the ink must take
        // at least one.
        EXPECT_LT(CountIn(image, kRed, inner), inner.width() * inner.height()) << "the dots are hatched";
        // The printer's fill stays within 40 × 30 pixels, so 2400 red pixels remain around it.
        EXPECT_EQ(CountOutside(image, kRed, kBox), 60 * 60 - kBox.width() * kBox.height());
    }
}

// Checks transparency through a real PDF, where the pattern has to let the page content beneath it
// show instead of changing pixels of an image. Half the page is red, so both kinds of paper are
// seen in one print.
TEST_F(ElementDrawingTest, TransparentPatternPrintedToPdfLeavesWhatLiesBeneath)
{
    ASSERT_NE(SignRegistry(), nullptr);
    TKClass_TestFilledElement* element = Filled();
    // White paper beneath the left half of the element (with the pattern's dot), red beneath the
    // right half.
    const QRect overWhite(11, 11, 18, 28);
    // Columns 31 to 48 and rows 11 to 38. Like the area over white, it keeps clear of the colour
    // seam at x = 30 and of the element's edges, where turning the PDF into pixels could mix
    // colours and upset the exact counts.
    const QRect overRed(31, 11, 18, 28);
    // Captures by reference, so a second call prints the element with the pattern it has by then.
    // The red is painted first because the element must lie on top of it.
    const auto print = [&] {
        return DrawnThroughPdf(60, 60, [&](TKolvexDC& dc) {
            dc.FillRect(30, 0, 60, 60, QBrush(Qt::red));
            element->DrawSignOutlineToDevice(dc, TWO_System::CreatePage(60, 60), KLDT_BackFill, KLDT_Printer);
        });
    };
    SetPattern(*element, kKolvexWhite, true);
    const QImage transparent = print();
    // A null image means the external converter is not there, so the test is skipped and does not
    // fail on such a machine.
    if (transparent.isNull())
        GTEST_SKIP() << "pdftoppm is not installed";
    ASSERT_EQ(transparent.size(), QSize(60, 60));
    EXPECT_GT(CountIn(transparent, kRed, overRed), 0) << "the red shows between the dots";
    EXPECT_EQ(CountIn(transparent, kWhite, overRed), 0) << "no white background painted over it";
    EXPECT_GT(CountIn(transparent, kWhite, overWhite), 0) << "the white background stays white";
    EXPECT_LT(CountIn(transparent, kWhite, overWhite), overWhite.width() * overWhite.height()) << "the dots";
    // A point to the right of the element, which ends at x = 50. Finding red there shows that the
    // paper was really printed and that nothing was painted beyond the element.
    EXPECT_EQ(transparent.pixel(55, 30), kRed);

    SetPattern(*element, kKolvexWhite, false);
    const QImage opaque = print();
    EXPECT_EQ(CountIn(opaque, kRed, overRed), 0) << "the background painted";
}

// The contour region is returned together with a factor that its coordinates have been divided by.
// A caller has to scale by the same factor, so both are checked together.
TEST_F(ElementDrawingTest, ContourRegionsAndShadeFactors)
{
    TKClass_TestFilledElement* element = Filled();
    const TWO_System world = TWO_System::CreatePage(60, 60);
    // Starts at 0, a value the calls never report here, so the first check proves that the factor
    // was written.
    qint32 shade = 0;
    // Same element, two sizes: the screen region takes in the right and bottom edges (41 × 31),
    // the printer region does not (40 × 30).
    EXPECT_EQ(element->GetObjectContureRegion(KLDT_Screen, world, shade), QRegion(kScreenRegion));
    EXPECT_EQ(shade, 1);
    EXPECT_EQ(element->GetObjectContureRegion(KLDT_Printer, world, shade), QRegion(kBox));
    EXPECT_EQ(shade, 1);
    struct Case {
        qint32 right;
        qint32 shade;
    };
    // The cases fit a factor of extent / 32000 + 1 in whole numbers, which keeps the divided
    // values below 32000: 63999 gives 2 and a width of 31999, while 64000 gives 3 and a width of
    // 21333. The height of 100 is divided as well, to 33 in the last case.
    for (const Case& c : {Case{31999, 1}, Case{32000, 2}, Case{63999, 2}, Case{64000, 3}}) {
        element->ExtR = TKRect{0, 0, c.right, 100};
        EXPECT_EQ(element->GetObjectContureRegion(KLDT_HTML, world, shade), QRegion(0, 0, c.right / c.shade, 100 / c.shade))
            << c.right;
        EXPECT_EQ(shade, c.shade) << c.right;
    }
    // The large value is now the left edge and negative, with the right edge at 0. Looking at the
    // right edge alone, or at signed values, would give 1.
    element->ExtR = TKRect{-64000, 0, 0, 100};
    element->GetObjectContureRegion(KLDT_Printer, world, shade);
    EXPECT_EQ(shade, 3) << "by the magnitude";
}

TEST_F(ElementDrawingTest, PatternLineWidthsAndSignScaling)
{
    // Stands in for the application's options. It is installed by pointer, so changing its members
    // later in the test takes effect without installing it again.
    struct TOptions : IKolvexDXFExportOptions {
        qint32 Factor = 1;
        bool AutoScale = true;
        qint32 LinePrintFaktor() const override { return Factor; }
        bool AutoSignScale() const override { return AutoScale; }
    } options;
    struct Case {
        qint32 factor;
        qint32 penWidth;
        qint32 width;
    };
    // A factor of 0 or 1 leaves the pen width as it is. From 2 on the width is multiplied, and a
    // pen width of 0 counts as 1: 2 × 0 gives 2, 2 × 3 gives 6 and 5 × 1 gives 5.
    const Case cases[] = {{1, 0, 0}, {1, 3, 3}, {0, 3, 3}, {2, 0, 2}, {2, 3, 6}, {5, 1, 5}};
    InstallDXFExportOptions(&options);
    for (const Case& c : cases) {
        options.Factor = c.factor;
        EXPECT_EQ(TKClass_GraphicElementar::PrintPatternLineWidth(c.penWidth), c.width)
            << c.factor << " × " << c.penWidth;
    }
    TKClass_TestFilledElement* element = Filled();
    EXPECT_TRUE(element->CanUseAutoScaleSign(KLDT_Screen));
    EXPECT_TRUE(element->CanUseAutoScaleSign(KLDT_Printer));
    // The DXF destination refuses automatic scaling although the option is on. The screen, allowed
    // above, is refused once the option is off, so both the destination and the option have to
    // agree.
    EXPECT_FALSE(element->CanUseAutoScaleSign(KLDT_DXF));
    options.AutoScale = false;
    EXPECT_FALSE(element->CanUseAutoScaleSign(KLDT_Screen));
}

// ---- Into the DXF export ----

// The elements of an export group: "hatch", "outline" and "group <name>".
QStringList Parts(const TKClass_GrfExpGroup& Group)
{
    // Keeps the order of the elements, so comparing the lists checks the drawing order too. Nested
    // groups appear by name only and are opened through Child. An unexpected kind becomes "other",
    // which makes a comparison fail instead of passing unnoticed.
    QStringList parts;
    for (qsizetype i = 0; i < Group.Elements()->Count(); ++i) {
        TK_Kolvex* item = Group.Elements()->CollectionItemClass(i);
        if (const auto* group = ObjectAs<TKClass_GrfExpGroup>(item))
            parts << QStringLiteral("group ") + group->GrfExpBaseInfo()->Name();
        else if (ObjectAs<TKClass_GrfExpHatch>(item))
            parts << QStringLiteral("hatch");
        else if (ObjectAs<TKClass_GrfExpOutLine>(item))
            parts << QStringLiteral("outline");
        else
            parts << QStringLiteral("other");
    }
    return parts;
}

// Callers compare Parts first, so they know that the index exists and holds a group before they
// use the result.
const TKClass_GrfExpGroup* Child(const TKClass_GrfExpGroup& Group, qsizetype Index)
{
    return ObjectAs<TKClass_GrfExpGroup>(Group.Elements()->CollectionItemClass(Index));
}

// Checks when the exported parts are wrapped in a block of their own. Two or more parts go into a
// group named "Filled area", a single part goes straight into the parent, and without parts
// nothing is added.
TEST_F(ElementDrawingTest, ExportBlocks)
{
    ASSERT_NE(SignRegistry(), nullptr);
    const TWO_System world = TWO_System::CreatePage(60, 60);
    TKClass_TestFilledElement* element = Filled();
    element->Basic()->SetLayer(2);
    struct Case {
        const char* name;
        bool vector;
        bool transparent;
        quint8 lineStyle;
        TKL_DrawFillOptions options;
        QStringList root;
        // Expected content of the wrapping block. Left empty when there is no such block, in which
        // case the loop goes on without opening one.
        QStringList block;
    };
    // An outline needs both its option bit and a line style other than 0, and a transparent sign
    // gives no background hatch. So the last case asks for fill and outline, but only the dots are
    // left and they need no block around them.
    const Case cases[] = {
        {"a solid hatch and its outline", false, false, 1, KLDT_BackFill | KLDT_OutLine, {"group Filled area"},
         {"hatch", "outline"}},
        {"the outline alone", false, false, 1, KLDT_OutLine, {"outline"}, {}},
        {"the hatch alone", false, false, 1, KLDT_BackFill, {"hatch"}, {}},
        {"a transparent brush without a drawn line", false, true, 0, KLDT_BackFill | KLDT_OutLine, {}, {}},
        {"a vector fill with background and outline", true, false, 1, KLDT_BackFill | KLDT_OutLine,
         {"group Filled area"}, {"hatch", "group KOLVEXSIGN", "outline"}},
        {"a transparent vector fill alone", true, true, 0, KLDT_BackFill | KLDT_OutLine, {"group KOLVEXSIGN"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.vector)
            SetPattern(*element, 0x00FF00, c.transparent);
        else
            SetBrush(*element, 1, kKolvexRed, kKolvexWhite, c.transparent);
        // One element serves all the cases, so fill, transparency and line style are set again
        // each time and nothing is left over from the case before.
        element->OutLine()->SetStyle(c.lineStyle);
        auto root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        element->DrawSignOutlineToIO(*root, world, c.options);
        // Must stop the test on a mismatch, since the lines below open the first child as a group.
        ASSERT_EQ(Parts(*root), c.root);
        if (c.block.isEmpty())
            continue;
        const TKClass_GrfExpGroup* block = Child(*root, 0);
        EXPECT_EQ(block->GrfExpBaseInfo()->Layer(), 2);
        ASSERT_EQ(Parts(*block), c.block);
        if (c.vector) {
            // Index 1, because the background hatch comes first, the dots lie over it and the
            // outline follows last.
            const TKClass_GrfExpGroup* signs = Child(*block, 1);
            EXPECT_GT(signs->Elements()->Count(), 0) << "the dots";
        }
    }
    // The vector fill's own block holds the hatched dots.
    SetPattern(*element, 0x00FF00, true);
    auto root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    element->DrawObjectVectorFillToIO(*root, world);
    ASSERT_EQ(Parts(*root), QStringList({"group KOLVEXSIGN"}));
    EXPECT_GT(Child(*root, 0)->Elements()->Count(), 0);

    // Blocks need a parent; a given name wins.
    EXPECT_EQ(element->CheckExportBlock(nullptr, QString()), nullptr);
    TKClass_GrfExpGroup* named = element->CheckExportBlock(root.get(), QStringLiteral("Mine"));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->GrfExpBaseInfo()->Name(), QStringLiteral("Mine"));
    // The new block is attached to its parent right away, behind the KOLVEXSIGN group that was
    // already there.
    EXPECT_EQ(Parts(*root).last(), QStringLiteral("group Mine"));
}

// The export group decides where the drawing goes. If one is given, the device stays untouched
// even though it is passed along; if it is null, the device gets the fill and the outline.
TEST_F(ElementDrawingTest, TheBaseDrawsFillAndOutlineOnTheDeviceOrIntoTheExport)
{
    TKClass_TestFilledElement* element = Filled();
    SetBrush(*element, 1, kKolvexRed, kKolvexWhite, false);
    const TWO_System world = TWO_System::CreatePage(60, 60);
    QImage image = WhiteImage(60, 60);
    auto root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    {
        TKolvexDC dc(&image);
        element->DrawToDevice(&dc, root.get(), Options(), world);
    }
    EXPECT_EQ(CountPixels(image, kWhite), 60 * 60) << "the export group takes it";
    EXPECT_EQ(Parts(*root), QStringList({"group Filled area"}));
    {
        TKolvexDC dc(&image);
        element->DrawToDevice(&dc, nullptr, Options(), world);
    }
    EXPECT_EQ(image, Drawn(*element, KLDT_BackFill | KLDT_OutLine, KLDT_Screen));

    // The simple form takes the options' fill and outline bits and the current placement.
    element->Basic()->SetXPos(0);
    QImage simple = WhiteImage(60, 60);
    {
        TKolvexDC dc(&simple);
        // Of the two bits passed, only the fill bit asks for something to be painted, so no black
        // outline may appear, although the element still has a line.
        element->SimpleSignOutLineOut(&dc, nullptr, KLDT_BackFill | KLDT_ForceClosePoly, Options(), world);
    }
    // Moving the x position from 10 to 0 shifts the extent from 10–50 to 0–40, while the vertical
    // range of 10 to 40 stays. The extent has to be up to date once the call returns.
    EXPECT_EQ(element->ExtR, (TKRect{0, 10, 40, 40}));
    EXPECT_EQ(CountPixels(simple, kBlack), 0);
    EXPECT_EQ(CountOutside(simple, kRed, QRect(0, 10, 40, 30)), 0);
    EXPECT_GT(CountPixels(simple, kRed), 0);
}

// ---- The screen cache ----

TEST_F(ElementDrawingTest, ScreenCacheRecordsOnceAndReplays)
{
    // IntDraws counts how often the element really draws itself, which tells a replay from a new
    // drawing even when the pixels are the same.
    TKClass_TestFilledElement* element = Filled();
    const TWO_System world = TWO_System::CreatePage(60, 60);
    // Starts from a white image each time, so a replay has to bring all its pixels itself and
    // cannot profit from an earlier drawing.
    const auto draw = [&](const TKL_DrawOptions& options) {
        QImage image = WhiteImage(60, 60);
        {
            TKolvexDC dc(&image);
            element->EMFDrawToDevice(&dc, nullptr, options, world);
        }
        return image;
    };
    // One pixel smaller than the fill on each side, and the check outside is one pixel larger, so
    // a recorded drawing may differ by a pixel along its edges.
    const QRect inner = kBox.adjusted(1, 1, -1, -1);

    const QImage first = draw(Options());
    EXPECT_EQ(element->IntDraws, 1);
    // The options did not ask for a drag image. The flag is set for the recording only, as the
    // direct drawing without a device context shows further down.
    EXPECT_TRUE(element->LastDrawAsFaks) << "recorded as a drag image";
    ASSERT_NE(element->ScreenBuffer(), nullptr);
    EXPECT_EQ(CountIn(first, kBlue, inner), inner.width() * inner.height());
    EXPECT_EQ(CountOutside(first, kBlue, kBox.adjusted(-1, -1, 1, 1)), 0);

    const QImage second = draw(Options());
    EXPECT_EQ(element->IntDraws, 1) << "replayed";
    EXPECT_EQ(second, first);

    // A changed property must drop the recording, or the next drawing would replay the old look.
    // The count of 2 below shows that the element was drawn anew.
    element->PropertyChangeRedraw(nullptr);
    EXPECT_EQ(element->ScreenBuffer(), nullptr);
    draw(Options());
    EXPECT_EQ(element->IntDraws, 2);

    // Drag images and drawing without a device context are direct.
    TKL_DrawOptions faks = Options();
    faks.DrawAsFaks = true;
    // Removes the recording made just before, so that a null buffer after the next drawing proves
    // that drag images are not recorded.
    element->ClearScreenBuffer();
    const QImage direct = draw(faks);
    EXPECT_EQ(element->IntDraws, 3);
    EXPECT_EQ(element->ScreenBuffer(), nullptr);
    // Drawn directly, the fill is exact: 40 × 30 = 1200 pixels, without the one-pixel allowance
    // made for recordings.
    EXPECT_EQ(CountPixels(direct, kBlue), kBox.width() * kBox.height());
    element->EMFDrawToDevice(nullptr, nullptr, Options(), world);
    EXPECT_EQ(element->IntDraws, 4);
    EXPECT_FALSE(element->LastDrawAsFaks);
    EXPECT_EQ(element->ScreenBuffer(), nullptr);
}

TEST_F(ElementDrawingTest, CachedDrawingCopiedToAMovedPlace)
{
    TKClass_TestFilledElement* element = Filled();
    const TWO_System world = TWO_System::CreatePage(60, 60);
    TKRect moved;
    TKRect rect;
    // The horizontal shift comes second and the vertical one last: 10 + 5 = 15 and 10 − 8 = 2 for
    // the top left corner, 55 and 32 for the bottom right one. The unmoved rectangle is returned
    // beside the moved one.
    element->GetElementOutRect(world, 5, moved, rect, -8);
    EXPECT_EQ(rect, (TKRect{10, 10, 50, 40}));
    EXPECT_EQ(moved, (TKRect{15, 2, 55, 32}));

    QImage image = WhiteImage(60, 60);
    {
        TKolvexDC dc(&image);
        // Here the vertical shift comes before the horizontal one, the other way round from
        // GetElementOutRect. Swapping the two would put the copy near (2, 15) instead of (15, 2).
        element->OutBufferBMPToDevice(dc, world, SRCCOPY, -8, 5);
    }
    EXPECT_EQ(CountPixels(image, kWhite), 60 * 60) << "nothing cached";

    {
        // Drawing on a scratch image fills the cache while the image under test stays white, so
        // any blue found there later comes from the copy.
        QImage scratch = WhiteImage(60, 60);
        TKolvexDC dc(&scratch);
        element->EMFDrawToDevice(&dc, nullptr, Options(), world);
    }
    {
        TKolvexDC dc(&image);
        element->OutBufferBMPToDevice(dc, world, SRCCOPY, -8, 5);
    }
    const QRect target(15, 2, 40, 30);
    EXPECT_EQ(CountOutside(image, kBlue, target), 0);
    // The inner 38 × 28 = 1064 pixels of the moved rectangle must all be blue; the edge is left
    // out for the same one-pixel allowance as in the cache test.
    EXPECT_EQ(CountIn(image, kBlue, target.adjusted(1, 1, -1, -1)), 38 * 28);
    // Masked onto red: the cached blue combined with the red beneath.
    image.fill(kRed);
    {
        TKolvexDC dc(&image);
        // SRCAND joins the bits of source and target: blue 0x0000FF and red 0xFF0000 share none,
        // so the middle of the element turns black. The point (5, 5) lies outside the element and
        // keeps its red.
        element->OutBufferBMPToDevice(dc, world, SRCAND, 0, 0);
    }
    EXPECT_EQ(image.pixel(30, 25), kBlack);
    EXPECT_EQ(image.pixel(5, 5), kRed);
}

// ---- Libraries, palette, clipboard, errors ----

TEST_F(ElementDrawingTest, SignLibrariesAreLoadedAndFailuresIgnored)
{
    ASSERT_NE(SignRegistry(), nullptr);
    TKClass_TestFilledElement* element = Filled();
    TKClass_MergedSign* defs = Sign(*element).SignDefs();
    // An empty default leaves the stored library name alone, and a non-empty one replaces it
    // before loading. The name stays even if the library cannot be loaded, as NOSUCHLIB shows
    // below.
    defs->SetSignTab(QStringLiteral("OLD"));
    element->LoadSgnSymTabs(QString());
    EXPECT_EQ(defs->SignTab(), QStringLiteral("OLD")) << "kept without a default";
    element->LoadSgnSymTabs(QStringLiteral("TST"));
    EXPECT_EQ(defs->SignTab(), QStringLiteral("TST"));
    EXPECT_NE(SignRegistry()->FindSignLib(QStringLiteral("TST")), nullptr);
    EXPECT_NO_THROW(element->LoadSgnSymTabs(QStringLiteral("NOSUCHLIB")));
    EXPECT_EQ(defs->SignTab(), QStringLiteral("NOSUCHLIB"));
    element->HasSymbol = true;
    // Now both the sign library and the symbol table name something that cannot be loaded, and
    // neither failure may reach the caller.
    element->Symbol()->SymbolDefs()->SetSymbTab(QStringLiteral("NOSUCHSYM"));
    EXPECT_NO_THROW(element->LoadSgnSymTabs(QString()));
}

// Runs picks of every palette kind the element accepts, one after another on the same element, so
// later steps build on the fill, line and font that earlier ones left behind.
TEST_F(ElementDrawingTest, PalettePicks)
{
    InitUserPalettes();
    TKClass_UserPalette* palette = ActiveUserPalette();
    ASSERT_NE(palette, nullptr);
    // Works out the index of the newest entry at the moment of the call, because the palettes may
    // hold entries already and grow during the test.
    const auto last = [&](TSignStyle style) { return palette->PaletteCount(style) - 1; };
    TKClass_TestFilledElement* element = Filled();
    element->HasFont = true;
    element->HasSymbol = true;
    SetBrush(*element, 3, kKolvexRed, kKolvexWhite, false);
    // Taken before the first pick, as the expected area in the document's update list.
    const TKRect area = element->ScreenRefreshRectangle;

    // The picked style and index are set apart from the element, which reads them when asked to
    // apply the palette. The update list is emptied first, so it shows what this one pick caused.
    const auto pick = [&](TSignStyle style, qint32 index) {
        SetSelectedPaletteStyle(style);
        SetSelectedPaletteIndex(index);
        Document->UpdNew.clear();
        return element->AssignPropsFromPalette();
    };

    // A fill.
    TKClass_GraphicSign* solid = palette->SignPalette()->AddEntry(QStringLiteral("Solid"))->GraphicSign();
    solid->SignDefs()->SetSignType(FTGL_Brush);
    solid->SignDefs()->MainSign(1)->SetNumber(1);
    solid->Colors()->SetSignColor(0x00FF00);
    EXPECT_TRUE(pick(sbsUsrFill, last(sbsUsrFill)));
    EXPECT_EQ(Sign(*element).MainSignIndex(), 1);
    EXPECT_EQ(Sign(*element).Colors()->SignColor(), 0x00FF00);
    // A fill changes only the look, so the element's area is reported once.
    EXPECT_EQ(Document->UpdNew, QList<TKRect>({area}));

    // A line for the outline.
    TKClass_Line* dashed = palette->LinePalette()->AddEntry(QStringLiteral("Dashed"))->Line();
    dashed->SetStyle(2);
    dashed->SetColor(0x123456);
    EXPECT_TRUE(pick(sbsUsrLine, last(sbsUsrLine)));
    EXPECT_EQ(element->OutLine()->Style(), 2);
    EXPECT_EQ(element->OutLine()->Color(), 0x123456);

    // A font: the text properties, then the element recalculated.
    TKClass_Font* big = palette->FontPalette()->AddEntry(QStringLiteral("Big"))->Font();
    big->SetFontSize(30);
    big->SetFontBold(true);
    big->SetFontColor(0x00AA00);
    EXPECT_TRUE(pick(sbsUsrFont, last(sbsUsrFont)));
    EXPECT_EQ(element->Font()->FontSize(), 30);
    EXPECT_TRUE(element->Font()->FontBold());
    EXPECT_EQ(element->Font()->FontColor(), 0x00AA00);
    // A font pick reports the area twice, as the element is also recalculated. Both entries are
    // equal because the new font does not change this element's extent.
    EXPECT_EQ(Document->UpdNew, QList<TKRect>({area, area}));

    // A symbol, with its fill and outline when the palette says so.
    TKClass_GraphicSymbol* symbol = palette->SymbolPalette()->AddEntry(QStringLiteral("Star"))->Symbol();
    symbol->SymbolDefs()->SetSymbTab(QStringLiteral("SYM"));
    symbol->SymbolDefs()->SetIndex(7);
    symbol->SignOutLine()->OutLine()->SetColor(0x0000AA);
    // With the switch off only the symbol itself is taken over and its outline colour stays; the
    // same pick with the switch on brings the colour along.
    palette->SetAssignSymbolOutLine(false);
    EXPECT_TRUE(pick(sbsUsrSymb, last(sbsUsrSymb)));
    EXPECT_EQ(element->Symbol()->SymbolDefs()->Index(), 7);
    EXPECT_EQ(element->Symbol()->SymbolDefs()->SymbTab(), QStringLiteral("SYM"));
    EXPECT_NE(element->Symbol()->SignOutLine()->OutLine()->Color(), 0x0000AA);
    palette->SetAssignSymbolOutLine(true);
    EXPECT_TRUE(pick(sbsUsrSymb, last(sbsUsrSymb)));
    EXPECT_EQ(element->Symbol()->SignOutLine()->OutLine()->Color(), 0x0000AA);

    // A colour: the sign colour of a brush fill, the background of a pattern, else the outline,
    // else the font.
    palette->ColorPalette()->AddColor(QStringLiteral("Blue"), 0xFF0000);
    // 0xFF0000 is blue in the element's byte order. The index is kept, since the colour palette
    // does not grow any more while the next picks fall from fill to outline to font.
    const qint32 blue = last(sbsUsrColor);
    // Switched off so that the check below shows the pick turning own colours on, without which
    // the sign would not be marked as having a colour of its own.
    Sign(*element).Colors()->SetOwnColors(false);
    EXPECT_TRUE(pick(sbsUsrColor, blue));
    EXPECT_EQ(Sign(*element).Colors()->SignColor(), 0xFF0000);
    EXPECT_TRUE(Sign(*element).Colors()->OwnColors());
    SetPattern(*element, kKolvexWhite, false);
    EXPECT_TRUE(pick(sbsUsrColor, blue));
    EXPECT_EQ(Sign(*element).Colors()->BackColor(), 0xFF0000);
    // Taking the parts away one by one walks down the order of precedence: no fill leads to the
    // outline, no line to the font, and with none of them the pick reports false.
    element->HasFill = false;
    EXPECT_TRUE(pick(sbsUsrColor, blue));
    EXPECT_EQ(element->OutLine()->Color(), 0xFF0000);
    element->HasLine = false;
    EXPECT_TRUE(pick(sbsUsrColor, blue));
    EXPECT_EQ(element->Font()->FontColor(), 0xFF0000);
    element->HasFont = false;
    EXPECT_FALSE(pick(sbsUsrColor, blue)) << "nothing takes a colour";

    // A vector fill picked for a symbol element keeps the element's own fill definition.
    element->HasFill = true;
    TKClass_GraphicSign* dots = palette->SignPalette()->AddEntry(QStringLiteral("Dots"))->GraphicSign();
    dots->SetVectorSign(QStringLiteral("TST"), 4, 0, 0xFFFFFF, 0);
    SetBrush(*element, 3, kKolvexRed, kKolvexWhite, false);
    // The same pick is made twice and only the reported kind differs: as a symbol the element
    // keeps its brush, as a rectangle it takes over the vector sign and its library.
    element->Basic()->SetIdent(KLOT_Symbol);
    pick(sbsUsrFill, last(sbsUsrFill));
    EXPECT_EQ(Sign(*element).SignDefs()->SignType(), FTGL_Brush);
    element->Basic()->SetIdent(KLOT_Rectangle);
    EXPECT_TRUE(pick(sbsUsrFill, last(sbsUsrFill)));
    EXPECT_EQ(Sign(*element).SignDefs()->SignType(), FTGL_Vector);
    EXPECT_EQ(Sign(*element).SignDefs()->SignTab(), QStringLiteral("TST"));

    // Nothing picked.
    EXPECT_FALSE(pick(sbsUsrFill, last(sbsUsrFill) + 1));
    EXPECT_FALSE(pick(sbsUsrFill, -1));
    EXPECT_FALSE(pick(sbsBitMap, 0));
    EXPECT_TRUE(Document->UpdNew.isEmpty());
    FreeUserPalettes();
    // With the palettes gone, a pick has to report false and not reach into a palette that no
    // longer exists.
    EXPECT_FALSE(pick(sbsUsrFill, 0));
}

// The flag chooses the rule: true takes elements on visible layers, false takes selected ones. The
// two are independent, so a selected element on a hidden layer is still copied when only the
// selection is asked for.
TEST_F(ElementDrawingTest, ClipboardCopiesVisibleOrSelectedElements)
{
    TKClass_TestFilledElement* element = Filled();
    auto clipboard = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    EXPECT_TRUE(element->CheckCopyToClipBoard(true));
    EXPECT_FALSE(element->CheckCopyToClipBoard(false));
    // Must apply the same test as CheckCopyToClipBoard by itself: the element is not selected yet,
    // so the clipboard stays empty.
    element->DoCopyToClipBoard(false, *clipboard);
    EXPECT_EQ(clipboard->Count(), 0);
    element->DoCopyToClipBoard(true, *clipboard);
    ASSERT_EQ(clipboard->Count(), 1);
    const auto* copy = ObjectAs<TKClass_TestFilledElement>(clipboard->CollectionItemClass(0));
    ASSERT_NE(copy, nullptr);
    // The clipboard has to hold an object of its own with the same class and position, so that
    // later changes to the original do not show in it.
    EXPECT_NE(copy, element);
    EXPECT_EQ(copy->ElementRectangle(), kBox);

    element->Basic()->SetSelected(true);
    EXPECT_TRUE(element->CheckCopyToClipBoard(false));
    element->Basic()->SetLayer(3);
    EXPECT_FALSE(element->CheckCopyToClipBoard(true)) << "a hidden layer";
    EXPECT_TRUE(element->CheckCopyToClipBoard(false)) << "selected";
}

TEST_F(ElementDrawingTest, CalculationErrorsGoToTheDocumentsExceptionList)
{
    TKClass_TestFilledElement* element = Filled();
    EKolvexError error(1000, QStringLiteral("First"));
    error.AddErrorLine(QStringLiteral("Second"));
    element->AddGraphException(error);
    element->AddGraphException(std::runtime_error("plain"));
    // A library error adds one entry for each of its message lines, in order; a standard exception
    // adds its text as a single entry.
    EXPECT_EQ(Document->ExceptionStack, QStringList({"First", "Second", "plain"}));
    auto loose = TK_Kolvex::CreateRoot<TKClass_TestFilledElement>();
    // An element without a document has no list to write to, and the error is dropped without
    // throwing a new one.
    EXPECT_NO_THROW(loose->AddGraphException(error));
}

} // namespace
} // namespace TK_GraphicElementar_Drawing_test
