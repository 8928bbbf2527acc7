#include "graphics/primitives/TK_SignLib.h"

#include "core/model/TK_Kolvex.h"
#include "core/model/KolvexTranslationTypes.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QPolygon>
#include <QtGui/QRegion>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace TK_SignLib_Fill_test {
namespace {

using namespace DrawImage_fixture;

// Signs of every type with easily told strokes: each small sign is one short line whose
// direction names it, so that an export lists where each sign was placed.
const QStringList kTable = {
    QStringLiteral("[East#1][TYP1A]"),  QStringLiteral("Line=0,0,1,0"),
    QStringLiteral("[South#2][TYP1A]"), QStringLiteral("Line=0,0,0,1"),
    QStringLiteral("[Coarse#3][TYP2]"), QStringLiteral("Line=0,0,2,0"),
    QStringLiteral("[Diag#4][TYP1A]"),  QStringLiteral("Line=0,0,1,1"),
    QStringLiteral("[Long#5][TYP1A]"),  QStringLiteral("Line=0,0,0,2"),
    QStringLiteral("[Band#6][TYP3A]"),  QStringLiteral("Line=0,50,100,50"),
    QStringLiteral("[Stem#7][TYP3B]"),  QStringLiteral("Line=50,0,50,100"),
    QStringLiteral("[Add#8][TYP5A]"),   QStringLiteral("Line=0,0,3,0"),
    QStringLiteral("[AddB#9][TYP5B]"),  QStringLiteral("Symbol1:"), QStringLiteral("Line=0,0,3,0"),
    QStringLiteral("Symbol2:"),         QStringLiteral("Line=0,0,0,3"),
    QStringLiteral("[Pair#10][TYP1B]"), QStringLiteral("Symbol1:"), QStringLiteral("Line=0,0,1,0"),
    QStringLiteral("Symbol2:"),         QStringLiteral("Line=0,0,0,1"),
    QStringLiteral("[Box#11][TYP1A]"),  QStringLiteral("FullRectangle=0,0,2,2"),
    QStringLiteral("[Big#12][TYP2]"),   QStringLiteral("FullRectangle=0,0,2,2"),
    QStringLiteral("[Frame#13][TYP3A]"), QStringLiteral("Rectangle=10,10,90,90"),
    QStringLiteral("[Shapes#14][TYP3A]"), QStringLiteral("Rectangle=5,5,20,20"),
    QStringLiteral("FullRectangle=30,30,45,45"), QStringLiteral("Ellipse=50,50,60,60"),
    QStringLiteral("FullEllipse=70,70,80,80"), QStringLiteral("FullCircle=20,80,5"),
    QStringLiteral("[Stripes#15][TYP3A]"), QStringLiteral("Line=0,10,100,10"), QStringLiteral("Line=0,30,100,30"),
    QStringLiteral("Line=0,50,100,50"), QStringLiteral("Line=0,70,100,70"), QStringLiteral("Line=0,90,100,90"),
    QStringLiteral("[Wide#16][TYP4A][000000][200,150]"), QStringLiteral("Line=0,0,200,0"),
};

// One placed line of an export: its first point and its direction.
struct TPlaced {
    QPoint At;
    QPoint Dir;
    bool operator==(const TPlaced&) const = default;
};

void PrintTo(const TPlaced& placed, std::ostream* os)
{
    *os << '(' << placed.At.x() << ", " << placed.At.y() << ")+(" << placed.Dir.x() << ", " << placed.Dir.y()
        << ')';
}

TDrawSign Pattern(std::initializer_list<TSignQ> mains)
{
    TDrawSign pattern;
    for (const TSignQ& main : mains)
        pattern.MainSign[pattern.MainSignC++] = main;
    return pattern;
}

class SignLibFillTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        Lib = TK_Kolvex::CreateRoot<TKClass_SignLib>();
        Lib->SetLibName(QStringLiteral("FILL"));
        qint32 line = 0;
        Lib->CreateFromASCII(kTable, QString(), 0, line);
    }
    void TearDown() override
    {
        Lib.reset();
        GraphicsFixture::TearDown();
    }

    // The group's elements as kinds: "L" line, "O" other outline ("Oc" closed), "H" hatch.
    static QStringList Kinds(const TKClass_GrfExpGroup& group)
    {
        QStringList kinds;
        for (qsizetype i = 0; i < group.Elements()->Count(); ++i) {
            TK_Kolvex* item = group.Elements()->CollectionItemClass(i);
            if (ObjectAs<TKClass_GrfExpHatch>(item)) {
                kinds << QStringLiteral("H");
            } else if (const auto* o = ObjectAs<TKClass_GrfExpOutLine>(item)) {
                const bool line = o->OutLineType() == exolt_linepoly && o->GrfExpBaseInfo()->XYPointsCount() == 2;
                kinds << (line ? QStringLiteral("L") : (o->Closed ? QStringLiteral("Oc") : QStringLiteral("O")));
            }
        }
        return kinds;
    }
    // The exported lines of a fill of the region (a page world, SHFactor as given).
    std::vector<TPlaced> Exported(const TDrawSign& pattern, const QRegion& region, qint32 shFactor = 1,
                                  qint32 maxXWide = 100, TKOwned<TKClass_GrfExpGroup>* keep = nullptr) const
    {
        TKOwned<TKClass_GrfExpGroup> group = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        group->SetBaseInfo(0, 0, 1000, 1000, 3, QStringLiteral("fill"));
        Lib->FillWithHatch(nullptr, Page, region, pattern, 0xFFFFFF, 0x000000, false, false, 1, shFactor,
                           maxXWide, group.get());
        std::vector<TPlaced> lines;
        for (qsizetype i = 0; i < group->Elements()->Count(); ++i) {
            const auto* o = ObjectAs<TKClass_GrfExpOutLine>(group->Elements()->CollectionItemClass(i));
            if (!o || o->OutLineType() != exolt_linepoly || o->GrfExpBaseInfo()->XYPointsCount() != 2)
                continue;
            EXPECT_EQ(o->GrfExpBaseInfo()->Layer(), 3) << "on the group's layer";
            const QPoint a(o->PointValue(0), o->PointValue(1));
            const QPoint b(o->PointValue(2), o->PointValue(3));
            lines.push_back({a, b - a});
        }
        if (keep)
            *keep = std::move(group);
        return lines;
    }
    // The placements of the sign whose line has the direction, offset by the cell origin.
    static std::vector<QPoint> At(const std::vector<TPlaced>& lines, QPoint dir, QPoint cell = QPoint(0, 0))
    {
        std::vector<QPoint> points;
        for (const TPlaced& line : lines)
            if (line.Dir == dir)
                points.push_back(line.At - cell);
        return points;
    }
    QImage DrawnFill(int width, int height, const QRegion& region, const TDrawSign& pattern, bool autoScale,
                     QRgb base = kWhite, quint32 bk = 0xFFFFFF, bool whiteToHollow = false) const
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(base);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        {
            TKolvexDC dc(&image);
            const TWO_System world = TWO_System::CreatePage(width, height);
            Lib->FillWithHatch(&dc, world, region, pattern, bk, 0x000000, whiteToHollow, autoScale, 1, 1, 100,
                               nullptr);
        }
        return image;
    }

    TKOwned<TKClass_SignLib> Lib;
    const TWO_System Page = TWO_System::CreatePage(1000, 1000);
};

const QPoint kEast(1, 0);
const QPoint kSouth(0, 1);
const QPoint kCoarse(2, 0);
const QPoint kDiag(1, 1);
const QPoint kLong(0, 2);

// ---- Layout of the signs in a cell ----

TEST_F(SignLibFillTest, SingleFineSignAtTheTwelvePointsOfTableB)
{
    ASSERT_EQ(Lib->Signs()->Count(), 16);
    // Groups B 1 to B 4 in order.
    const std::vector<QPoint> expected = {{15, 8},  {50, 15}, {60, 66}, {22, 83}, {85, 59}, {48, 43},
                                          {75, 36}, {15, 59}, {80, 85}, {45, 92}, {22, 36}, {85, 8}};
    EXPECT_EQ(At(Exported(Pattern({{1, 1}}), QRegion(0, 0, 100, 100)), kEast), expected);

    // Every cell of a 3 x 3 region, column by column.
    const std::vector<TPlaced> lines = Exported(Pattern({{1, 1}}), QRegion(0, 0, 300, 300));
    ASSERT_EQ(lines.size(), 9u * 12u) << "a line is an outline command: pass 0 only";
    std::vector<QPoint> sixth;
    for (int i = 5 * 12; i < 6 * 12; ++i)
        sixth.push_back(lines[i].At - QPoint(100, 200));
    EXPECT_EQ(sixth, expected) << "the sixth cell is column 1, row 2";
}

TEST_F(SignLibFillTest, MixesOfMainSigns)
{
    struct TCase {
        const char* Name;
        TDrawSign Pattern;
        std::map<int, std::vector<QPoint>> Expected;   // by sign: 1 east, 2 south, 3 coarse ...
    };
    const std::map<int, QPoint> dirs = {{1, kEast}, {2, kSouth}, {3, kCoarse}, {4, kDiag}, {5, kLong}};
    const std::vector<QPoint> b1 = {{15, 8}, {50, 15}, {60, 66}};
    const std::vector<QPoint> b2 = {{22, 83}, {85, 59}, {48, 43}};
    const std::vector<QPoint> b3 = {{75, 36}, {15, 59}, {80, 85}};
    const std::vector<QPoint> b4 = {{45, 92}, {22, 36}, {85, 8}};
    const auto join = [](std::initializer_list<std::vector<QPoint>> parts) {
        std::vector<QPoint> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const std::vector<QPoint> a2 = {{72, 37}, {64, 15}, {85, 8}};
    const std::vector<QPoint> a3 = {{13, 75}, {38, 89}, {35, 60}};
    const std::vector<QPoint> a4 = {{60, 66}, {85, 59}, {80, 85}};
    const std::vector<TCase> cases = {
        {"fine pair, qualities 2 and 1", Pattern({{1, 2}, {2, 1}}), {{1, join({b1, b2, b3})}, {2, b4}}},
        {"fine pair, qualities 1 and 2", Pattern({{1, 1}, {2, 2}}), {{1, b4}, {2, join({b1, b2, b3})}}},
        {"fine pair, qualities 1 and 1: nothing", Pattern({{1, 1}, {2, 1}}), {{1, {}}, {2, {}}}},
        {"fine pair, qualities 4 and 4: nothing", Pattern({{1, 4}, {2, 4}}), {{1, {}}, {2, {}}}},
        {"fine pair, qualities 3 and 4", Pattern({{1, 3}, {2, 4}}), {{1, join({b1, b3})}, {2, join({b2, b4})}}},
        {"coarse pair with the Sgn4 sign of quality 2",
         Pattern({{3, 2}, {2, 1}}),
         {{3, {{25, 20}, {25, 70}, {75, 40}}}, {2, a4}}},
        {"coarse equal pair", Pattern({{3, 3}, {1, 3}}), {{3, {{25, 25}, {75, 75}}}, {1, join({a2, a3})}}},
        {"three fine, qualities 3, 4, 4", Pattern({{1, 3}, {2, 4}, {4, 4}}),
         {{1, join({b1, b3})}, {2, b2}, {4, b4}}},
        {"three fine with a quality 2: that sign stays undrawn", Pattern({{1, 2}, {2, 3}, {4, 4}}),
         {{1, {}}, {2, join({b1, b3})}, {4, b2}}},
        {"four fine, whatever the qualities", Pattern({{1, 1}, {2, 1}, {4, 2}, {5, 1}}),
         {{1, b1}, {2, b2}, {4, b3}, {5, b4}}},
        {"unknown main sign: no main sign", Pattern({{1, 2}, {99, 1}}), {{1, {}}}},
        {"quality 0: no main sign", Pattern({{1, 2}, {2, 0}}), {{1, {}}, {2, {}}}},
        {"quality 5: no main sign", Pattern({{1, 5}}), {{1, {}}}},
    };
    for (const TCase& c : cases) {
        const std::vector<TPlaced> lines = Exported(c.Pattern, QRegion(0, 0, 100, 100));
        for (const auto& [sign, expected] : c.Expected)
            EXPECT_EQ(At(lines, dirs.at(sign)), expected) << c.Name << ", sign " << sign;
    }
}

TEST_F(SignLibFillTest, WholeCellSignOnTopOfAnEqualPair)
{
    const std::vector<TPlaced> lines = Exported(Pattern({{1, 1}, {7, 1}, {2, 1}}), QRegion(0, 0, 100, 100));
    // The two others take quality 3 and are drawn as an equal pair (groups B 1 and B 3, B 2 and
    // B 4), the Sgn1B sign whole and last.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(At(lines, kEast), (std::vector<QPoint>{{15, 8}, {50, 15}, {60, 66}, {75, 36}, {15, 59}, {80, 85}}));
    EXPECT_EQ(At(lines, kSouth), (std::vector<QPoint>{{22, 83}, {85, 59}, {48, 43}, {45, 92}, {22, 36}, {85, 8}}));
    EXPECT_EQ(lines.back(), (TPlaced{{50, 0}, {0, 100}}));
}

TEST_F(SignLibFillTest, WholeCellSignsAtHalfScaleAndInWideCells)
{
    // A coarse pair of the Sgn1A band (quality 2) and a fine sign: code 1, three half-scale copies.
    std::vector<TPlaced> lines = Exported(Pattern({{6, 2}, {1, 1}}), QRegion(0, 0, 100, 100));
    EXPECT_EQ(At(lines, QPoint(50, 0)), (std::vector<QPoint>{{0, 25}, {50, 25}, {0, 75}}));
    EXPECT_EQ(At(lines, kEast), (std::vector<QPoint>{{60, 66}, {85, 59}, {80, 85}})) << "group A 4";

    // A SgnWA sign sets the repeat cell: 200 x 150, the pattern reduced to that sign.
    lines = Exported(Pattern({{16, 3}, {1, 2}}), QRegion(0, 0, 400, 300));
    EXPECT_EQ(At(lines, QPoint(200, 0)), (std::vector<QPoint>{{0, 0}, {0, 150}, {200, 0}, {200, 150}}));
    EXPECT_TRUE(At(lines, kEast).empty());
}

TEST_F(SignLibFillTest, SecondaryAndAddedSigns)
{
    // The secondary sign at table C, group C 1 for quality 2, C 1 and C 2 for quality 1, shifted
    // by the column width.
    const struct {
        quint8 Quality;
        qint32 MaxXWide;
        std::vector<QPoint> Expected;
    } secondaries[] = {
        {2, 100, {{69, 15}, {85, 46}, {69, 92}}},
        {2, 50, {{29, 15}, {45, 46}, {29, 92}}},
        {2, 20, {{9, 15}, {25, 46}, {9, 92}}},
        {2, 95, {{74, 15}, {90, 46}, {74, 92}}},
        {1, 100, {{69, 15}, {85, 46}, {69, 92}, {70, 52}, {85, 72}, {84, 22}}},
    };
    for (const auto& c : secondaries) {
        TDrawSign pattern;
        pattern.NebenSign = TSignQ{2, c.Quality};
        EXPECT_EQ(At(Exported(pattern, QRegion(0, 0, 100, 100), 1, c.MaxXWide), kSouth), c.Expected)
            << "quality " << int(c.Quality) << ", MaxXWide " << c.MaxXWide;
    }
    TDrawSign notSmall;
    notSmall.NebenSign = TSignQ{3, 1};
    EXPECT_TRUE(Exported(notSmall, QRegion(0, 0, 100, 100)).empty()) << "only small signs are secondary";
    TDrawSign quality3;
    quality3.NebenSign = TSignQ{2, 3};
    EXPECT_TRUE(Exported(quality3, QRegion(0, 0, 100, 100)).empty());

    // Added signs: SgnAddA draws set 0 at both places, SgnAddB set 0 and set 1; an unknown one is
    // skipped but still counts for the places; table B follows the count.
    TDrawSign pattern = Pattern({{1, 1}});
    pattern.AddSign[0] = 8;
    pattern.AddSign[1] = 99;
    pattern.AddSign[2] = 9;
    pattern.AddSignC = 3;
    const std::vector<TPlaced> lines = Exported(pattern, QRegion(0, 0, 100, 100));
    EXPECT_EQ(At(lines, QPoint(3, 0)), (std::vector<QPoint>{{90, 19}, {49, 70}, {10, 55}}));
    EXPECT_EQ(At(lines, QPoint(0, 3)), (std::vector<QPoint>{{78, 39}}));
    EXPECT_EQ(At(lines, kEast).front(), QPoint(15, 8));
    EXPECT_EQ(At(lines, kEast).at(1), QPoint(59, 28)) << "point B 6 with three added signs";

    // A Sgn12b sign draws its two sets at the group's two lists.
    const std::vector<TPlaced> pair = Exported(Pattern({{10, 1}}), QRegion(0, 0, 100, 100));
    EXPECT_EQ(At(pair, kEast), (std::vector<QPoint>{{15, 8}, {50, 15}, {85, 59}, {15, 59}, {22, 36}, {45, 92}}));
    EXPECT_EQ(At(pair, kSouth), (std::vector<QPoint>{{60, 66}, {22, 83}, {48, 43}, {75, 36}, {80, 85}, {85, 8}}));
}

TEST_F(SignLibFillTest, EdgeCases)
{
    // Nothing to draw, a cell smaller than a region unit.
    EXPECT_TRUE(Exported(TDrawSign{}, QRegion(0, 0, 100, 100)).empty());
    EXPECT_TRUE(Exported(Pattern({{1, 1}}), QRegion(0, 0, 1, 1), 101).empty()) << "repeat size below SHFactor";
    EXPECT_TRUE(Exported(Pattern({{1, 1}}), QRegion()).empty());

    // Region units: SHFactor 2 halves the region's coordinates, the cells stay 100 world units.
    const std::vector<TPlaced> lines = Exported(Pattern({{1, 1}}), QRegion(0, 0, 100, 50), 2);
    ASSERT_EQ(At(lines, kEast).size(), 2u * 12u);
    EXPECT_EQ(At(lines, kEast).at(12), QPoint(115, 8)) << "the second cell starts at world x 100";
}

// ---- Clipping at the region's edge ----

TEST_F(SignLibFillTest, PartialCells)
{
    // The lower 40 units of the cell lie outside: small signs crossing the edge are left out
    // entirely, the band of a whole-cell sign is cut where the region ends.
    const std::vector<TPlaced> small = Exported(Pattern({{1, 1}}), QRegion(0, 0, 100, 60));
    EXPECT_EQ(At(small, kEast),
              (std::vector<QPoint>{{15, 8}, {50, 15}, {85, 59}, {48, 43}, {75, 36}, {15, 59}, {22, 36}, {85, 8}}));

    TDrawSign stem = Pattern({{7, 1}});
    EXPECT_EQ(Exported(stem, QRegion(0, 0, 100, 60)), (std::vector<TPlaced>{{{50, 0}, {0, 60}}}))
        << "from the first point inside to the first point outside";
    // A hole in the middle cuts the stem in two.
    const QRegion holed = QRegion(0, 0, 100, 100).subtracted(QRegion(40, 30, 20, 20));
    EXPECT_EQ(Exported(stem, holed), (std::vector<TPlaced>{{{50, 0}, {0, 30}}, {{50, 50}, {0, 50}}}));

    // Other shapes of a partial cell: drawn only when their box widened by 2 lies inside.
    TKOwned<TKClass_GrfExpGroup> group;
    Exported(Pattern({{14, 1}}), QRegion(0, 0, 100, 100), 1, 100, &group);
    const QStringList whole = Kinds(*group);
    Exported(Pattern({{14, 1}}), QRegion(0, 0, 100, 47), 1, 100, &group);
    const QStringList cut = Kinds(*group);
    EXPECT_EQ(whole.join(' '), QStringLiteral("Oc O H Oc O O O O O O")) << "the circle exported filled as rings";
    EXPECT_EQ(cut.join(' '), QStringLiteral("Oc H Oc")) << "the ellipses and the circle are left out";
}

TEST_F(SignLibFillTest, ExportSequence)
{
    // Pass 0: the outline list (rectangle, ellipse); pass 1: the filled list with hatches for the
    // rectangle and the circle but never for the ellipse.
    TKOwned<TKClass_GrfExpGroup> group;
    Exported(Pattern({{14, 1}}), QRegion(0, 0, 100, 100), 1, 100, &group);
    const QStringList kinds = Kinds(*group);
    ASSERT_GE(kinds.size(), 6);
    EXPECT_EQ(kinds.mid(0, 2), (QStringList{QStringLiteral("Oc"), QStringLiteral("O")})) << kinds.join(' ').toStdString();
    EXPECT_EQ(kinds.mid(2, 3), (QStringList{QStringLiteral("H"), QStringLiteral("Oc"), QStringLiteral("O")}))
        << kinds.join(' ').toStdString();
    EXPECT_EQ(kinds.count(QStringLiteral("H")), 1) << "a circle is exported filled as rings, an ellipse never";
}

// ---- On a device ----

TEST_F(SignLibFillTest, AutoScaleInNarrowColumns)
{
    // The leftmost ink of the signs drawn in a column of the width: sx shrinks the cell's
    // placements toward its origin.
    const struct {
        int Width;
        qint16 Sign;
        int LeftInk;   // -1: nothing drawn
    } cases[] = {
        {20, 11, 8},    // Sgn12a, sx 2: point (15, 8) at 7.5, rounded to 8
        {30, 11, 15},   // Sgn12a, sx 1
        {20, 12, 8},    // Sgn4, sx 3: (25, 20) at 8.3
        {40, 12, 12},   // Sgn4, sx 2: (25, 20) at 12.5, rounded to 12
    };
    for (const auto& c : cases) {
        const QImage image = DrawnFill(60, 100, QRegion(0, 0, c.Width, 100), Pattern({{c.Sign, 1}}), true);
        EXPECT_EQ(InkBounds(image).left(), c.LeftInk) << "width " << c.Width << ", sign " << c.Sign;
        EXPECT_LE(InkBounds(image).right(), c.Width) << "width " << c.Width << ", sign " << c.Sign;
    }
    // Without AutoScaleSign, the Sgn4 sign does not fit a column of 20.
    EXPECT_TRUE(InkBounds(DrawnFill(60, 100, QRegion(0, 0, 20, 100), Pattern({{12, 1}}), false)).isEmpty());
}

TEST_F(SignLibFillTest, BackgroundOfThePatternOnADevice)
{
    constexpr QRgb kBlue = 0xFF0000FF;
    const struct {
        const char* Name;
        bool Transparent;
        quint32 Bk;
        bool WhiteToHollow;
        QRgb Inside;
    } cases[] = {
        {"opaque red", false, 0x0000FF, false, kRed},
        {"transparent", true, 0x0000FF, false, kBlue},
        {"white", false, 0xFFFFFF, false, kWhite},
        {"white to hollow", false, 0xFFFFFF, true, kBlue},
    };
    for (const auto& c : cases) {
        TDrawSign pattern = Pattern({{13, 1}});
        pattern.Transparent = c.Transparent;
        const QImage image = DrawnFill(100, 100, QRegion(0, 0, 100, 100), pattern, false, kBlue, c.Bk,
                                       c.WhiteToHollow);
        EXPECT_EQ(image.pixel(50, 50), c.Inside) << c.Name;
        EXPECT_EQ(image.pixel(10, 50), kBlack) << c.Name << ": the frame in the fill colour";
        EXPECT_EQ(image.pixel(5, 5), kBlue) << c.Name << ": outside the frame nothing";
    }
}

TEST_F(SignLibFillTest, LinesCutAtASlantedEdge)
{
    // A triangle over two cells: every ink pixel of the stripes lies in the region or one pixel
    // beyond it, and each stripe reaches the slanted edge.
    const QRegion region(QPolygon({QPoint(0, 0), QPoint(200, 100), QPoint(0, 100)}));
    const QImage image = DrawnFill(220, 110, region, Pattern({{15, 1}}), false);
    const QList<QPoint> ink = InkPixels(image);
    ASSERT_FALSE(ink.isEmpty());
    for (const QPoint& p : ink) {
        const bool near = region.contains(p) || region.contains(p - QPoint(1, 0)) || region.contains(p - QPoint(0, 1)) ||
                          region.contains(p - QPoint(1, 1));
        EXPECT_TRUE(near) << "ink at " << p.x() << ", " << p.y();
    }
    QList<int> rows;
    for (const QPoint& p : ink)
        if (!rows.contains(p.y()))
            rows << p.y();
    ASSERT_EQ(rows.size(), 5) << "five stripes";
    for (const int y : rows) {
        int right = -1;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite)
                right = x;
        int edge = -1;
        for (int x = 0; x < 220; ++x)
            if (region.contains(QPoint(x, y)))
                edge = x;
        EXPECT_GE(right, edge) << "stripe at " << y;
        EXPECT_LE(right, edge + 1) << "stripe at " << y;
    }
}

} // namespace
} // namespace TK_SignLib_Fill_test
