/*
 * Draws single cells with DrawCell and judges them by their pixels. Each test calls Cell, which
 * paints the cell into a red picture, and then counts colours or finds the drawn extent with
 * InkBounds; red that remains around the cell shows that nothing was drawn past its edge. SetUp
 * puts a sign library CELL and a symbol library SYM into the registries, which are global, so
 * TearDown frees them again. For these libraries the index handed to Cell is a position counted
 * from 0, not the number in the sign's heading.
 */
#include "graphics/primitives/DrawCell.h"

#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_NamedGraphicSign.h"
#include "graphics/primitives/TK_GraphicSignPalette.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/TK_UserPalette.h"
#include "graphics/primitives/TKolvexDC.h"
#include "core/util/KolvexColor.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace DrawCell_test {
namespace {

using namespace DrawImage_fixture;

class DrawCellTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        // A throwing initialisation is accepted here; the assertion below decides whether both
        // registries exist. If it fails, the test body is skipped but TearDown still runs.
        try {
            InitSignRegistry(QString());
        } catch (const std::exception&) {
            // No default library: the registry stays with its built-in library.
        }
        try {
            CreateSymbolRegistry(QString());
        } catch (const std::exception&) {
        }
        ASSERT_TRUE(SignRegistry() && SymbolRegistry());
        TKOwned<TKClass_SignLib> signs = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        qint32 line = 0;
        // Three signs, reached by index 0, 1 and 2 although their headings carry the numbers 4, 9
        // and 11. The first also has a background colour of its own, 00FFFF.
        signs->CreateFromASCII({QStringLiteral("[Dot#4][TYP1A][00FFFF]"), QStringLiteral("FullRectangle=-3,-3,3,3"),
                                QStringLiteral("[Wall#9][TYP4A][FF0000][200,100]"), QStringLiteral("Line=0,50,200,50"),
                                QStringLiteral("[Add#11][TYP5A]"), QStringLiteral("FullRectangle=-3,-3,3,3")},
                               QString(), 0, line);
        SignRegistry()->RefreshSignLib(QStringLiteral("CELL"), std::move(signs));
        TKOwned<TKClass_SymbolLib> symbols = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
        symbols->CreateFromASCII({QStringLiteral("[#7]"), QStringLiteral("FullRectangle=20,20,80,80")}, QString(), line);
        SymbolRegistry()->RefreshSymbolLib(QStringLiteral("SYM"), std::move(symbols));
    }
    void TearDown() override
    {
        // Runs after every test, also after those that never called InitUserPalettes.
        FreeUserPalettes();
        FreeSymbolRegistry();
        FreeSignRegistry();
        GraphicsFixture::TearDown();
    }
    // The cell 2..41 x 2..21 on a red picture of 44 x 24 pixels.
    static QImage Cell(TSignStyle style, qint32 index, bool ownColor = false, const QString& table = "CELL")
    {
        // RGB32 pixels read back fully opaque, so they compare equal to constants with alpha FF.
        QImage image(44, 24, QImage::Format_RGB32);
        image.fill(Qt::red);
        TKolvexDC dc(&image);
        DrawCell(dc, style, table, QStringLiteral("SYM"), table, index, ownColor, QRect(2, 2, 40, 20));
        return image;
    }
    static int Count(const QImage& image, QRgb color, const QRect& area)
    {
        // bottom() and right() are the last row and column inside the rectangle, hence <=; Whole
        // gives 40 x 20 = 800 pixels.
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixel(x, y) == color ? 1 : 0;
        return count;
    }
    const QRect Whole = QRect(2, 2, 40, 20);
    // One pixel in from Whole on each side: 38 x 18 = 684 pixels, which leaves a ring of 116.
    const QRect Inner = QRect(3, 3, 38, 18);
};

TEST_F(DrawCellTest, EmptyCasesLeaveAWhiteCell)
{
    struct TCase {
        const char* Name;
        TSignStyle Style;
        qint32 Index;
        QString Table;
    };
    const TCase cases[] = {
        {"pen style None", sbsLine, 0, QStringLiteral("CELL")},
        {"a sign library that is not loaded", sbsVector, 0, QStringLiteral("NONE")},
        {"a negative index", sbsBitMap, -1, QStringLiteral("CELL")},
        {"beyond the brush styles", sbsBitMap, 20, QStringLiteral("CELL")},
        {"beyond the signs", sbsVector, 3, QStringLiteral("CELL")},
        {"fonts draw nothing", sbsFont, 0, QStringLiteral("CELL")},
        {"no style", sbsNone, 0, QStringLiteral("CELL")},
        {"a user style without palette", sbsUsrColor, 0, QStringLiteral("CELL")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QImage image = Cell(c.Style, c.Index, false, c.Table);
        // 800 white pixels fill the cell, and 44 x 24 - 800 = 256 red ones remain around it.
        EXPECT_EQ(Count(image, kWhite, Whole), 40 * 20);
        EXPECT_EQ(CountPixels(image, kRed), 44 * 24 - 40 * 20) << "nothing outside the cell";
    }
}

TEST_F(DrawCellTest, StyleFamilies)
{
    // Brush style Full: the cell one pixel inside is black.
    const QImage full = Cell(sbsBitMap, 1);
    EXPECT_EQ(Count(full, kBlack, Inner), 38 * 18);
    EXPECT_EQ(Count(full, kWhite, Whole), 40 * 20 - 38 * 18);
    // A hatch: black and white.
    const QImage hatch = Cell(sbsBitMap, 3);
    EXPECT_GT(Count(hatch, kBlack, Inner), 20);
    EXPECT_GT(Count(hatch, kWhite, Inner), 20);

    // Pen style Continuous: one horizontal black line in the middle.
    const QImage line = Cell(sbsLine, 1);
    // copy() moves the origin to Inner's corner, so row 9 here is row 12 of the picture, at the
    // middle of the cell.
    const QRect ink = InkBounds(line.copy(Inner));
    EXPECT_EQ(ink.height(), 1);
    EXPECT_NEAR(ink.top(), 9, 1);
    EXPECT_GT(ink.width(), 25);

    // A colour of the standard colours: filled, outlined black.
    ASSERT_TRUE(StandardColors());
    const qint32 colour = StandardColors()->GetColor(2);
    // The colour comes from the standard colours, so a library name that isn't loaded makes no
    // difference.
    const QImage filled = Cell(sbsColor, 2, false, QStringLiteral("NONE"));
    EXPECT_EQ(QColor(filled.pixel(20, 10)), KolvexCxColor(quint32(colour)));
    EXPECT_EQ(filled.pixel(3, 3), kBlack);
    EXPECT_EQ(filled.pixel(2, 2), kWhite);

    // A symbol in black, centred.
    const QImage symbol = Cell(sbsSymbol, 0);
    EXPECT_GT(Count(symbol, kBlack, Inner), 20);
    EXPECT_EQ(symbol.pixel(4, 10), kWhite) << "centred in proportion, the sides stay white";
}

TEST_F(DrawCellTest, VectorSignsByExtentAndColour)
{
    // A small sign: drawn in black on white.
    const QImage dot = Cell(sbsVector, 0);
    EXPECT_GT(Count(dot, kBlack, Inner), 0);
    // Black is counted in Inner and white in Whole. A third colour, or black on the outer ring,
    // would be in neither count and pull the sum below 800.
    EXPECT_EQ(Count(dot, kBlack, Inner) + Count(dot, kWhite, Whole), 40 * 20);
    // On its own background colour.
    const QImage own = Cell(sbsVector, 0, true);
    // Red is the lowest byte, so 0x00FFFF is red plus green.
    const QRgb yellowish = KolvexCxColor(0x00FFFF).rgb();
    EXPECT_GT(Count(own, yellowish, Inner), 100);
    EXPECT_EQ(own.pixel(3, 3), yellowish) << "the whole cell";
    // A wall sign over its own extent: the middle line crosses the picture.
    const QImage wall = Cell(sbsVector, 1);
    const QRect line = InkBounds(wall.copy(Inner));
    EXPECT_EQ(line.height(), 1);
    EXPECT_GT(line.width(), 25);
    // An added sign is drawn as the record's added sign.
    EXPECT_GT(Count(Cell(sbsVector, 2), kBlack, Inner), 0);
}

TEST_F(DrawCellTest, UserPaletteEntries)
{
    InitUserPalettes();
    TKClass_UserPalette* palette = ActiveUserPalette();
    ASSERT_TRUE(palette);
    palette->ColorPalette()->AddColor(QStringLiteral("Blue"), 0xFF0000);
    // The palette may hold colours already; the added one is the last.
    const qint32 last = qint32(palette->ColorPalette()->Count()) - 1;
    const QImage color = Cell(sbsUsrColor, last);
    // Blue is the highest byte in 0xFF0000 but the lowest in a QRgb, so the pixel reads FF0000FF.
    EXPECT_EQ(color.pixel(20, 10), 0xFF0000FFu);

    TKClass_GraphicSign* fill = palette->SignPalette()->AddEntry(QStringLiteral("Solid"))->GraphicSign();
    fill->SignDefs()->SetSignType(FTGL_Brush);
    fill->SignDefs()->MainSign(1)->SetNumber(1);
    fill->Colors()->SetSignColor(0x00FF00);
    const QImage solid = Cell(sbsUsrFill, 1);
    EXPECT_GT(CountPixels(solid, 0xFF00FF00), 38 * 18 / 2);

    const QImage font = Cell(sbsUsrFont, 0);
    // Counts everything that isn't white, because smoothed letters needn't be pure black.
    EXPECT_GT(Inner.width() * Inner.height() - Count(font, kWhite, Inner), 5) << "the entry's name";
    EXPECT_EQ(CountPixels(font, kRed), 44 * 24 - 40 * 20) << "clipped to the cell";
}

} // namespace
} // namespace DrawCell_test
