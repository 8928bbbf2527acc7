/*
 * Checks what DINFillRect and DrawKons of the sign registry produce, through two outputs. With a
 * null device and an export group, the tests read points and colours back from the group's
 * elements; with a device on a QImage and a null group, they examine pixels. The fixture loads a
 * small sign library whose patterns differ in line direction, so a line found in the output tells
 * which sign drew it. The expected numbers follow from the fixed rectangles in Export, Draw and
 * Marks and have to be worked out again if one of those changes.
 */
#include "graphics/primitives/SGN_SgnReg.h"

#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace SGN_SgnReg_DIN_test {
namespace {

using namespace DrawImage_fixture;

// Small signs that tell themselves apart by the direction of their one line.
const QStringList kTable = {
    QStringLiteral("[East#1][TYP1A]"),  QStringLiteral("Line=0,0,2,0"),
    QStringLiteral("[South#2][TYP1A]"), QStringLiteral("Line=0,0,0,2"),
    QStringLiteral("[Diag#3][TYP1A]"),  QStringLiteral("Line=0,0,2,2"),
    QStringLiteral("[Anti#4][TYP1A]"),  QStringLiteral("Line=0,2,2,0"),
};
// The end point minus the start point of the table's lines, which is what Lines compares with.
// Swapping a line's ends in the table would change the sign of its direction and the counts would
// drop to zero.
const QPoint kEast(2, 0);
const QPoint kSouth(0, 2);
const QPoint kDiag(2, 2);
const QPoint kAnti(2, -2);

// Red sits in the low byte here, while QRgb holds it in the third byte; the image tests therefore
// look for 0xFF0000 where kC1 was given.
constexpr quint32 kC1 = 0x0000FF;   // red
constexpr quint32 kC2 = 0x00FF00;
constexpr quint32 kC3 = 0xFF0000;
constexpr quint32 kC6 = 0x00FFFF;

// One strip as exported: its background rectangle's x range and colour.
struct TStrip {
    qint32 X1;
    qint32 X2;
    quint32 Back;
    bool operator==(const TStrip&) const = default;
};

// GoogleTest finds this by its name and argument type and prints a strip as [0..67 #ff] when a
// comparison fails. Going back to std::dec keeps the numbers printed afterwards decimal.
void PrintTo(const TStrip& s, std::ostream* os)
{
    *os << '[' << s.X1 << ".." << s.X2 << " #" << std::hex << s.Back << std::dec << ']';
}

// The share comes before its start in the parameter list, so Item(1, 1, kC1, 75, 25) has Proz 75
// and ProzStart 25. Left at zero, they leave the item without weight for the modes that use them.
TDIN_SignItem Item(qint16 sign, quint8 quality, quint32 back, quint8 proz = 0, quint8 start = 0)
{
    TDIN_SignItem item;
    item.SIdx = sign;
    item.SQu = quality;
    item.BackC = back;
    item.SignC = 0;
    item.Proz = proz;
    item.ProzStart = start;
    return item;
}

class LayerSignTest : public GraphicsFixture {
protected:
    // The base fixture is set up first, and the library is filled before it is moved into the
    // registry, because the local pointer must not be used after the move. The name DIN is the one
    // that Export and Draw ask for.
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        Registry = std::make_unique<TSGN_SgnReg>(QString());
        TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        qint32 line = 0;
        library->CreateFromASCII(kTable, QString(), 0, line);
        Registry->RefreshSignLib(QStringLiteral("DIN"), std::move(library));
        Border = TK_Kolvex::CreateRoot<TKClass_Line>();
        Border->SetStyle(1);
        Border->SetColor(0x000000);
    }
    // Releases in the opposite order to SetUp, with the base fixture last, so the objects go while
    // its setup is still in place.
    void TearDown() override
    {
        Border.reset();
        Registry.reset();
        GraphicsFixture::TearDown();
    }
    // The layer rectangle 0..200 x 0..100 filled into a group on a page world.
    TKOwned<TKClass_GrfExpGroup> Export(const TDIN_Sign& sign, qint32 mode, qint32 breakProz = 100,
                                        bool withCol = true, const TKClass_Line* rand = nullptr,
                                        const TKClass_Line* grenze = nullptr) const
    {
        TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        Registry->DINFillRect(nullptr, root.get(), Page, 4, QStringLiteral("L1"), false, TKRect{0, 0, 200, 100},
                              QStringLiteral("DIN"), sign, 0, rand, grenze, withCol, false, false, mode, breakProz);
        return root;
    }
    // Gives null unless the root has exactly one child. The loops below test for that and then
    // return nothing, so an empty result alone does not tell a missing group from an empty one.
    static const TKClass_GrfExpGroup* Inner(const TKClass_GrfExpGroup& root)
    {
        return root.Elements()->Count() == 1 ? ObjectAs<TKClass_GrfExpGroup>(root.Elements()->CollectionItemClass(0))
                                             : nullptr;
    }
    static std::vector<TStrip> Strips(const TKClass_GrfExpGroup& root)
    {
        std::vector<TStrip> strips;
        const TKClass_GrfExpGroup* group = Inner(root);
        for (qsizetype i = 0; group && i < group->Elements()->Count(); ++i) {
            // Points are stored as x and y in turn, so values 0 and 2 are the x of the first two
            // corners. The strips keep the order of the group's elements.
            if (const auto* h = ObjectAs<TKClass_GrfExpHatch>(group->Elements()->CollectionItemClass(i)))
                strips.push_back({h->PointValue(0), h->PointValue(2), quint32(h->GraphicSign()->Colors()->SignColor())});
        }
        return strips;
    }
    // The pattern lines (two points) of the direction whose start lies in x1..x2 - 1.
    static int Lines(const TKClass_GrfExpGroup& root, QPoint dir, qint32 x1, qint32 x2)
    {
        int count = 0;
        const TKClass_GrfExpGroup* group = Inner(root);
        for (qsizetype i = 0; group && i < group->Elements()->Count(); ++i) {
            const auto* o = ObjectAs<TKClass_GrfExpOutLine>(group->Elements()->CollectionItemClass(i));
            if (!o || o->GrfExpBaseInfo()->XYPointsCount() != 2)
                continue;
            const QPoint a(o->PointValue(0), o->PointValue(1));
            const QPoint b(o->PointValue(2), o->PointValue(3));
            // The direction must match exactly, so a pattern line cut short at an edge is not
            // counted. The range leaves out x2, so a line starting at 67 belongs to 67..134 and
            // not to 0..67.
            if (b - a == dir && a.x() >= x1 && a.x() < x2)
                ++count;
        }
        return count;
    }
    static QList<QLine> LongLines(const TKClass_GrfExpGroup& root)
    {
        QList<QLine> lines;
        const TKClass_GrfExpGroup* group = Inner(root);
        for (qsizetype i = 0; group && i < group->Elements()->Count(); ++i) {
            const auto* o = ObjectAs<TKClass_GrfExpOutLine>(group->Elements()->CollectionItemClass(i));
            if (!o || o->GrfExpBaseInfo()->XYPointsCount() != 2)
                continue;
            const QLine line(o->PointValue(0), o->PointValue(1), o->PointValue(2), o->PointValue(3));
            // The table's lines span at most 2 units each way, so a limit of 10 keeps pattern
            // strokes out and leaves the border lines.
            if (std::abs(line.dx()) > 10 || std::abs(line.dy()) > 10)
                lines.append(line);
        }
        return lines;
    }

    const TWO_System Page = TWO_System::CreatePage(1000, 1000);
    std::unique_ptr<TSGN_SgnReg> Registry;
    TKOwned<TKClass_Line> Border;
};

TEST_F(LayerSignTest, LayoutModesCutTheRectangleIntoStrips)
{
    struct TCase {
        const char* Name;
        std::vector<std::pair<int, TDIN_SignItem>> Items;
        quint8 SignCount;
        qint32 Mode;
        qint32 BreakProz;
        std::vector<TStrip> Expected;
    };
    // In mode 2 the quality holds a percentage: 20 % of 200 is 40, so the second strip starts at
    // 160, and another 20 would make 40, over the limit of 30. Mode 3 rounds 200 / 3 up to 67 and
    // leaves 66 for the last strip. Mode 4 goes from ProzStart to Proz, 25 % to 75 %, so Proz is
    // an end and not a width. Mode 5 divides by the sum of the weights: 200 * 10 / 40 = 50.
    const TCase cases[] = {
        {"mode 1, one pattern over the rectangle", {{1, Item(1, 1, kC1)}, {2, Item(2, 1, kC2)}}, 2, 1, 100,
         {{0, 200, kC1}}},
        {"mode 2, the second share is beyond the limit",
         {{1, Item(1, 1, kC1)}, {6, Item(3, 20, kC6)}, {7, Item(4, 20, kC2)}}, 7, 2, 30,
         {{0, 160, kC1}, {160, 200, kC6}}},
        {"mode 2 without shares", {{1, Item(1, 1, kC1)}}, 1, 2, 30, {{0, 200, kC1}}},
        {"mode 3, three equal strips, the last to the right edge",
         {{1, Item(1, 1, kC1)}, {2, Item(2, 1, kC2)}, {3, Item(3, 1, kC3)}}, 3, 3, 100,
         {{0, 67, kC1}, {67, 134, kC2}, {134, 200, kC3}}},
        {"mode 3 without main signs", {{1, Item(0, 0, kC1)}}, 1, 3, 100, {{0, 200, kC1}}},
        {"mode 4, the middle half", {{1, Item(1, 1, kC1, 75, 25)}}, 1, 4, 100, {{50, 150, kC1}}},
        {"mode 5 by weights", {{1, Item(1, 1, kC1, 10)}, {2, Item(2, 1, kC2, 30)}}, 2, 5, 100,
         {{0, 50, kC1}, {50, 200, kC2}}},
        {"mode 5 without weights: equal strips", {{1, Item(1, 1, kC1)}, {2, Item(2, 1, kC2)}}, 2, 5, 100,
         {{0, 100, kC1}, {100, 200, kC2}}},
        {"an unknown mode draws nothing", {{1, Item(1, 1, kC1)}}, 1, 6, 100, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh sign for every case, so places filled by an earlier one cannot leak into the
        // next.
        TDIN_Sign sign;
        InitDINSign(sign);
        for (const auto& [place, item] : c.Items)
            sign.Item(place) = item;
        sign.SignCount = c.SignCount;
        const TKOwned<TKClass_GrfExpGroup> root = Export(sign, c.Mode, c.BreakProz);
        // Stops the test here if the group is missing, since the checks below dereference it. The
        // unknown mode must also give a group, only one without strips.
        ASSERT_TRUE(Inner(*root));
        EXPECT_EQ(Strips(*root), c.Expected);
        // The group carries the rectangle, the layer and the block name.
        const TKClass_GrfExpBaseInfo* info = Inner(*root)->GrfExpBaseInfo();
        EXPECT_EQ(info->Layer(), 4);
        EXPECT_EQ(info->Name(), QStringLiteral("L1"));
        // Value 2 is the x of the second point, the right edge of the rectangle from Export.
        EXPECT_EQ(info->Points()->Value(2), 200);
    }
}

TEST_F(LayerSignTest, StripsShowTheirItemsAlone)
{
    TDIN_Sign sign;
    InitDINSign(sign);
    sign.Item(1) = Item(1, 5, kC1);
    sign.Item(2) = Item(2, 3, kC2);
    sign.Item(3) = Item(3, 3, kC3);
    sign.SignCount = 3;
    const TKOwned<TKClass_GrfExpGroup> split = Export(sign, 1);
    // Quality 5 splits: item 1 alone on the left, items 2 and 3 as a pair on the right.
    EXPECT_EQ(Strips(*split), (std::vector<TStrip>{{0, 100, kC1}, {100, 200, kC2}}));
    EXPECT_GT(Lines(*split, kEast, 0, 100), 0);
    // Counts are never negative, so a sum of zero proves that both signs are absent.
    EXPECT_EQ(Lines(*split, kSouth, 0, 100) + Lines(*split, kDiag, 0, 100), 0);
    EXPECT_EQ(Lines(*split, kEast, 100, 200), 0);
    EXPECT_GT(Lines(*split, kSouth, 100, 200), 0);
    EXPECT_GT(Lines(*split, kDiag, 100, 200), 0);

    // Without quality 5 the three signs mix over the whole rectangle.
    sign.Item(1).SQu = 3;
    const TKOwned<TKClass_GrfExpGroup> mixed = Export(sign, 1);
    EXPECT_EQ(Strips(*mixed), (std::vector<TStrip>{{0, 200, kC1}}));
    // Sign 1 now reaches the right half, where the split layout had none of its lines. The
    // background is that of item 1 over the whole width.
    EXPECT_GT(Lines(*mixed, kEast, 100, 200), 0);

    // Mode 3: each strip its own sign.
    sign.Item(1).SQu = 1;
    const TKOwned<TKClass_GrfExpGroup> strips = Export(sign, 3);
    // The limits 67 and 134 are the strip edges expected for three items in mode 3.
    EXPECT_GT(Lines(*strips, kEast, 0, 67), 0);
    EXPECT_EQ(Lines(*strips, kEast, 67, 200), 0);
    EXPECT_GT(Lines(*strips, kDiag, 134, 200), 0);
    EXPECT_EQ(Lines(*strips, kDiag, 0, 134), 0);
}

TEST_F(LayerSignTest, WithoutColoursEveryStripIsBlackOnWhite)
{
    TDIN_Sign sign;
    InitDINSign(sign);
    sign.Item(1) = Item(1, 1, kC1);
    sign.Item(2) = Item(2, 1, kC2);
    // A green stroke colour makes the check below meaningful: item 2 already has black strokes, so
    // item 1 is the one that shows the colour being overridden.
    sign.Item(1).SignC = 0x00FF00;
    sign.SignCount = 2;
    const TKOwned<TKClass_GrfExpGroup> root = Export(sign, 3, 100, false);
    EXPECT_EQ(Strips(*root), (std::vector<TStrip>{{0, 100, 0xFFFFFF}, {100, 200, 0xFFFFFF}}));
    const TKClass_GrfExpGroup* group = Inner(*root);
    for (qsizetype i = 0; i < group->Elements()->Count(); ++i) {
        if (const auto* o = ObjectAs<TKClass_GrfExpOutLine>(group->Elements()->CollectionItemClass(i))) {
            EXPECT_EQ(o->Line()->Color(), 0) << "black strokes";
        }
    }
}

TEST_F(LayerSignTest, BorderLinesAndTheLeftLineOfAnEmptyModeFour)
{
    TDIN_Sign sign;
    InitDINSign(sign);
    sign.Item(1) = Item(1, 1, kC1);
    sign.SignCount = 1;
    // The same line is passed for both line arguments, so the test covers the four edges together
    // but does not tell which argument draws which edge.
    const TKOwned<TKClass_GrfExpGroup> framed = Export(sign, 1, 100, true, Border.get(), Border.get());
    const QList<QLine> lines = LongLines(*framed);
    EXPECT_TRUE(lines.contains(QLine(0, 0, 0, 100)));
    EXPECT_TRUE(lines.contains(QLine(200, 0, 200, 100)));
    EXPECT_TRUE(lines.contains(QLine(0, 0, 200, 0)));
    EXPECT_TRUE(lines.contains(QLine(0, 100, 200, 100)));
    // Together with the four lookups this rules out an edge drawn twice or an extra line.
    EXPECT_EQ(lines.size(), 4);

    // An invisible line is not drawn.
    TKOwned<TKClass_Line> hidden = TK_Kolvex::CreateRoot<TKClass_Line>();
    hidden->SetStyle(0);
    EXPECT_TRUE(LongLines(*Export(sign, 1, 100, true, hidden.get(), hidden.get())).isEmpty());

    // Mode 4 with Proz 0: only the left border line.
    const TKOwned<TKClass_GrfExpGroup> empty = Export(sign, 4, 100, true, Border.get(), Border.get());
    EXPECT_TRUE(Strips(*empty).empty());
    EXPECT_EQ(LongLines(*empty), QList<QLine>({QLine(0, 0, 0, 100)}));
}

// ---- Device output ----

class LayerSignImageTest : public LayerSignTest {
protected:
    // 0..200 x 0..100 world units on 100 x 50 pixels, the rectangle 20..180 x 10..90, on a grey
    // picture.
    QImage Draw(const TDIN_Sign& sign, bool bitmap, bool transparent, qint32 mode = 1) const
    {
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(QColor(0x80, 0x80, 0x80));
        TKolvexDC dc(&image);
        const TWO_System world(0, 0, 200, 100, 0, 0, 100, 50, false, FitType::UnFit);
        Registry->DINFillRect(&dc, nullptr, world, 0, QString(), bitmap, TKRect{20, 10, 180, 90},
                              QStringLiteral("DIN"), sign, 0, nullptr, nullptr, true, transparent, false, mode, 100);
        return image;
    }
    static TDIN_Sign OneSign(qint16 number, quint32 back)
    {
        TDIN_Sign sign;
        InitDINSign(sign);
        sign.Item(1) = Item(number, 1, back);
        sign.SignCount = 1;
        return sign;
    }
    static int Count(const QImage& image, QRgb color, const QRect& area)
    {
        int count = 0;
        // bottom() and right() of a QRect are the last row and column inside it, hence the
        // inclusive loops; for Inside they are 44 and 89.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixel(x, y) == color ? 1 : 0;
        return count;
    }
    // Needs the full alpha byte, because pixel() returns 0xFF there for an RGB32 image.
    static constexpr QRgb kGrey = 0xFF808080;
    const QRect Inside = QRect(10, 5, 80, 40);
};

TEST_F(LayerSignImageTest, VectorAndBitmapFillsStayInsideTheStrip)
{
    const TDIN_Sign sign = OneSign(1, kC1);
    for (bool bitmap : {false, true}) {
        for (bool clip : {true, false}) {
            SCOPED_TRACE(std::string(bitmap ? "bitmap" : "vector") + (clip ? ", clip region" : ", cut tiles"));
            SetUseClipRegionFill(clip);
            const QImage image = Draw(sign, bitmap, false);
            // The switch is not an argument of Draw, so it is turned back on right after drawing,
            // before later code can depend on it.
            SetUseClipRegionFill(true);
            // Outside the strip the picture stays.
            const int grey = CountPixels(image, kGrey);
            // 5000 pixels less the 3200 of the strip leave 1800 grey ones, so nothing was painted
            // outside and no grey is left inside.
            EXPECT_EQ(grey, 100 * 50 - 80 * 40);
            EXPECT_GT(Count(image, kRed, Inside), 80 * 40 / 2) << "the background";
            EXPECT_GT(Count(image, kBlack, Inside), 10) << "the pattern";
            // Red and black together fill the strip exactly, so a blended edge pixel would make
            // this fail.
            EXPECT_EQ(Count(image, kRed, Inside) + Count(image, kBlack, Inside), 80 * 40);
        }
    }
    SetUseClipRegionFill(false);
    const QImage cut = Draw(sign, true, false);
    SetUseClipRegionFill(true);
    EXPECT_EQ(cut, Draw(sign, true, false)) << "both ways of clipping give one picture";
}

TEST_F(LayerSignImageTest, TransparentStripsKeepOrTintThePicture)
{
    // White background: nothing painted, the pattern still drawn.
    const QImage white = Draw(OneSign(1, 0xFFFFFF), false, true);
    // The two counts add up to the whole strip, so no white pixel was painted.
    EXPECT_EQ(Count(white, kGrey, Inside) + Count(white, kBlack, Inside), 80 * 40);
    EXPECT_GT(Count(white, kBlack, Inside), 10);

    // A coloured background: not (pen xor picture) on an image.
    const QImage tinted = Draw(OneSign(1, kC1), false, true);
    // Per channel, 0xFF0000 xor 0x808080 is 0x7F8080 and its complement 0x807F7F. The mask drops
    // the top byte that the complement also flips, and the alpha is then set to full.
    const QRgb notXor = 0xFF000000 | (~(0xFF0000u ^ 0x808080u) & 0xFFFFFFu);
    EXPECT_GT(Count(tinted, notXor, Inside), 80 * 40 / 2);
    EXPECT_EQ(CountPixels(tinted, kGrey), 100 * 50 - 80 * 40);

    // Transparent tiles multiply: red on grey becomes dark red; the strokes black.
    const QImage tiles = Draw(OneSign(1, kC1), true, true);
    // Multiplying 0x80 by 0xFF in red keeps 0x80, and multiplying by 0 in green and blue gives 0.
    EXPECT_GT(Count(tiles, 0xFF800000, Inside), 80 * 40 / 2);
    EXPECT_GT(Count(tiles, kBlack, Inside), 10);
    EXPECT_EQ(CountPixels(tiles, kGrey), 100 * 50 - 80 * 40);
}

TEST_F(LayerSignImageTest, AnUnloadedLibraryStillDrawsBackgrounds)
{
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    TKolvexDC dc(&image);
    const TWO_System world(0, 0, 200, 100, 0, 0, 100, 50, false, FitType::UnFit);
    // Calls the registry directly because Draw always asks for DIN and passes no border line. No
    // library was registered under NONE.
    Registry->DINFillRect(&dc, nullptr, world, 0, QString(), false, TKRect{20, 10, 180, 90}, QStringLiteral("NONE"),
                          OneSign(1, kC1), 0, Border.get(), nullptr, true, false, false, 1, 100);
    // The count is exact because a missing library must leave no pattern strokes on the red. One
    // column at each side is left out for the border lines.
    EXPECT_EQ(Count(image, kRed, QRect(11, 5, 78, 40)), 78 * 40);
    EXPECT_GT(CountPixels(image, kBlack), 70) << "the border lines";
}

// ---- Consistency marks ----

class ConsistencyMarkTest : public LayerSignTest {
protected:
    // The marks stand at x 100 with a column width of 20, so the column reaches 10 to either side,
    // 90 to 110, from 0 down to y2. The last number, 30, is the offset that moves the second
    // mark's special line. Kind 0 leaves a mark out, which lets a test look at the other one
    // alone.
    TKOwned<TKClass_GrfExpGroup> Marks(quint8 type1, quint8 type2, qint32 y2, qint16 symbol = 0) const
    {
        TDIN_Kons kons;
        InitDINKons(kons);
        kons.Mark(1).DrType = type1;
        kons.Mark(2).DrType = type2;
        kons.Mark(1).SymbolNr = symbol;
        kons.Mark(2).SymbolNr = symbol;
        kons.Mark(1).FillSign.MainSign[0] = {1, 1};
        kons.Mark(1).FillSign.MainSignC = 1;
        // Copied after the first mark's sign is complete, so both marks carry the same one.
        kons.Mark(2).FillSign = kons.Mark(1).FillSign;
        TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        Registry->DrawKons(nullptr, root.get(), Page, 2, QStringLiteral("K"), false, 100, 0, y2, 20, 30, kons,
                           QStringLiteral("SYM"), QStringLiteral("DIN"), *Border);
        return root;
    }
    // The y ranges of the hatched rectangles directly in the group.
    static QList<QPair<int, int>> Filled(const TKClass_GrfExpGroup& root)
    {
        QList<QPair<int, int>> ranges;
        for (qsizetype i = 0; i < root.Elements()->Count(); ++i) {
            if (const auto* h = ObjectAs<TKClass_GrfExpHatch>(root.Elements()->CollectionItemClass(i))) {
                // The width is checked here, so the tests need to compare just the y ranges. These
                // must be EXPECT checks: ASSERT returns without a value and would not compile in a
                // function that returns a list.
                EXPECT_EQ(h->PointValue(0), 90);
                EXPECT_EQ(h->PointValue(2), 110);
                // Value 1 is the y of the first corner and value 5 that of the third, the opposite
                // side of the rectangle.
                ranges.append({h->PointValue(1), h->PointValue(5)});
            }
        }
        return ranges;
    }
};

TEST_F(ConsistencyMarkTest, LaddersBlocksAndColumnFills)
{
    using R = QList<QPair<int, int>>;
    // Kind 21 repeats blocks 15 high every 20 units.
    EXPECT_EQ(Filled(*Marks(21, 0, 55)), (R{{0, 15}, {20, 35}, {40, 55}}));
    // The last block, 40..55, is cut at the column's end, 48.
    EXPECT_EQ(Filled(*Marks(21, 0, 48)), (R{{0, 15}, {20, 35}, {40, 48}}));
    // Kind 20 has bars 3 high every 10 units. The next would be 23..26, past 25, and is expected
    // to be left out rather than cut.
    EXPECT_EQ(Filled(*Marks(20, 0, 25)), (R{{3, 6}, {13, 16}}));
    // Both marks use the same rectangles.
    EXPECT_EQ(Filled(*Marks(20, 20, 25)), (R{{3, 6}, {13, 16}, {3, 6}, {13, 16}}));
    // A brush column into an export group is an outline only.
    const TKOwned<TKClass_GrfExpGroup> column = Marks(25, 0, 55);
    EXPECT_TRUE(Filled(*column).isEmpty());
    ASSERT_EQ(column->Elements()->Count(), 1);
    const auto* outline = ObjectAs<TKClass_GrfExpOutLine>(column->Elements()->CollectionItemClass(0));
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->PointValue(0), 90);
    EXPECT_EQ(outline->PointValue(5), 55);
    // Unknown kinds draw nothing.
    EXPECT_EQ(Marks(0, 45, 55)->Elements()->Count(), 0);
}

TEST_F(ConsistencyMarkTest, SmallLayerSignsBesideTheColumn)
{
    const TKOwned<TKClass_GrfExpGroup> root = Marks(43, 43, 60);
    ASSERT_EQ(root->Elements()->Count(), 2);
    const auto* first = ObjectAs<TKClass_GrfExpGroup>(root->Elements()->CollectionItemClass(0));
    const auto* second = ObjectAs<TKClass_GrfExpGroup>(root->Elements()->CollectionItemClass(1));
    // Both casts are checked before use, since ObjectAs results are dereferenced from here on.
    ASSERT_TRUE(first && second);
    // Mark 1 from X1 - b to X1 + b - Breite / 8, mark 2 from X1 + b + Breite / 8 to X1 + Breite + b.
    EXPECT_EQ(first->GrfExpBaseInfo()->Points()->Value(0), 90);
    EXPECT_EQ(first->GrfExpBaseInfo()->Points()->Value(2), 108);
    EXPECT_EQ(second->GrfExpBaseInfo()->Points()->Value(0), 112);
    EXPECT_EQ(second->GrfExpBaseInfo()->Points()->Value(2), 130);
    EXPECT_EQ(second->GrfExpBaseInfo()->Points()->Value(3), 60);
}

TEST_F(ConsistencyMarkTest, SymbolMarksSitLeftAndRight)
{
    try {
        CreateSymbolRegistry(QString());
    } catch (const std::exception&) {
        // No default library here; the registry stays.
    }
    ASSERT_TRUE(SymbolRegistry());
    TKOwned<TKClass_SymbolLib> symbols = TK_Kolvex::CreateRoot<TKClass_SymbolLib>();
    qint32 line = 0;
    symbols->CreateFromASCII({QStringLiteral("[#7]"), QStringLiteral("FullRectangle=0,0,100,100")}, QString(), line);
    SymbolRegistry()->RefreshSymbolLib(QStringLiteral("SYM"), std::move(symbols));
    const auto bounds = [](const TKClass_GrfExpGroup& root) {
        // A null QRect united with another gives the other one, so the origin does not enter the
        // box. Each point counts as a 1 x 1 rectangle, because an empty one would not widen it.
        QRect box;
        for (qsizetype i = 0; i < root.Elements()->Count(); ++i) {
            const auto* e = ObjectAs<TKClass_GrfExpElement>(root.Elements()->CollectionItemClass(i));
            for (qsizetype p = 0; e && p + 1 < e->GrfExpBaseInfo()->Points()->Count(); p += 2)
                box |= QRect(QPoint(e->PointValue(p), e->PointValue(p + 1)), QSize(1, 1));
        }
        return box;
    };
    const QRect left = bounds(*Marks(42, 0, 60, 7));
    const QRect right = bounds(*Marks(0, 42, 60, 7));
    // Freed before the assertions: a failing ASSERT leaves the test at once and would skip this.
    // The two boxes are plain values and stay usable.
    FreeSymbolRegistry();
    ASSERT_FALSE(left.isEmpty());
    ASSERT_FALSE(right.isEmpty());
    // Mark 1 at x = X1 - Breite / 4, mark 2 right of the column at X1 + b + Breite / 4; both b wide.
    EXPECT_EQ(left.left(), 95);
    EXPECT_EQ(right.left(), 115);
    EXPECT_GE(right.left(), 110) << "right of the column";
    EXPECT_EQ(right.width(), left.width());
}

TEST_F(ConsistencyMarkTest, SpecialLinesOfTheSecondMarkAreOffset)
{
    TDIN_Kons kons;
    InitDINKons(kons);
    kons.Mark(2).DrType = 4;   // a plain line
    const QImage image = Drawn(200, 100, [&](TKolvexDC& dc) {
        Registry->DrawKons(&dc, nullptr, Page, 0, QString(), false, 100, 10, 90, 20, 30, kons, QString(),
                           QStringLiteral("DIN"), *Border);
    });
    // 100 + 30, the offset passed to DrawKons. Equal left and right bounds mean a vertical line
    // one pixel wide, with nothing drawn for mark 1.
    EXPECT_EQ(InkBounds(image).left(), 130);
    EXPECT_EQ(InkBounds(image).right(), 130);
    EXPECT_EQ(InkBounds(image).top(), 10);
}

} // namespace
} // namespace SGN_SgnReg_DIN_test
