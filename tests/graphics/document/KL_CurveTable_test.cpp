/*
 * Checks the curve-table drawing by comparing exact polygon corners and single pixels. Most tests
 * pass a null device and an export group, then compare the exported figures in order with
 * written-out coordinates; the last two also draw on images. In the untransposed cases x is the
 * curve's value and y runs down the page, and the left bound of the clip is the base line against
 * which fills are closed. The fill and outline come from one sign object that is rebuilt for each
 * test, so a test may switch either off without restoring it.
 */
#include "graphics/document/KL_CurveTable.h"

#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tables/KolvexWorldConversion.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/graphics/document/DrawLines_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The curve-table routines: the clipped segments row by row, whole curves (inside, leaving and
// coming back, wholly outside, gaps, the outline along the base, mirrors and transposing) as the
// polygons reach the export group, the colour legend in bar and band mode, the link band, and
// the three routines drawn on 96-dpi images.
namespace KL_CurveTable_test {
namespace {

using namespace DrawImage_fixture;
using Points = std::vector<QPoint>;

// Left, top, right, bottom: the base line is x = 100 and the right bound x = 300. Expected
// mirrored values follow from these sums: x becomes 400 - x (150 gives 250) and y becomes 1000 - y
// (100 gives 900).
constexpr TKRect kClip{100, 0, 300, 1000};
// Colour numbers hold red in the lowest byte, as ControlImages shows, where 0x0000FF is drawn as
// red. This green reads the same in either order.
constexpr qint32 kGreen = 0x00C000;

// The default colour is the one SetUp gives the sign object; the legend tests pass the colour of a
// row instead.
TExportedFigure Hatch(const Points& P, qint32 Color = kGreen)
{
    return TExportedFigure{QStringLiteral("hatch"), P, 1, Color};
}
TExportedFigure Open(const Points& P)
{
    // Outline figures are expected with -1 in the colour field; only hatches are compared by a
    // real colour.
    return TExportedFigure{QStringLiteral("open"), P, 1, -1};
}
TExportedFigure Closed(const Points& P)
{
    return TExportedFigure{QStringLiteral("closed"), P, 1, -1};
}

class CurveTableTest : public DrawLinesFixture {
protected:
    void SetUp() override
    {
        DrawLinesFixture::SetUp();
        FSignOutLine = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
        SolidWithOutline(*FSignOutLine, kGreen);
    }
    void TearDown() override
    {
        // Released in the reverse order of SetUp, before the base fixture takes down what the
        // object was created on.
        FSignOutLine.reset();
        DrawLinesFixture::TearDown();
    }
    // Runs one curve through the export path alone and returns its figures in the order they were
    // emitted. Table and export group live only for this call, so cases cannot influence each
    // other.
    std::vector<TExportedFigure> Curve(const QList<TCurveRow>& Rows, quint8 Flags)
    {
        TKOwned<TKClass_Table> table = CurveTable(Rows);
        TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        DrawCurveTable(TWO_System::CreatePage(2100, 2970), nullptr, root.get(), Flags, *FSignOutLine, table.get(),
                       kClip, 1, Options(KLDT_DXF));
        return ExportedFigures(*root);
    }
    TKOwned<TKClass_SignOutLine> FSignOutLine;
};

// The lists without mirroring, the outline parts without the empty ones.
struct TCollected {
    Points Fill;
    std::vector<Points> Outline;
    bool operator==(const TCollected&) const = default;
};
// GoogleTest finds this overload by argument type and prints the coordinates when a comparison
// fails, instead of raw bytes.
void PrintTo(const TCollected& c, std::ostream* os)
{
    *os << "fill";
    for (const QPoint& p : c.Fill)
        *os << " (" << p.x() << ", " << p.y() << ')';
    for (const Points& part : c.Outline) {
        *os << " | outline";
        for (const QPoint& p : part)
            *os << " (" << p.x() << ", " << p.y() << ')';
    }
}
TCollected Collected(const TKL_CurveTableLists& Lists)
{
    TCollected c{Lists.Fill, {}};
    // Empty parts are dropped because they draw nothing; without this a list that has merely begun
    // a new part would differ from one that has not.
    for (const Points& part : Lists.Outline)
        if (!part.empty())
            c.Outline.push_back(part);
    return c;
}

TEST_F(CurveTableTest, ClippedSegmentRowByRow)
{
    // Each row feeds one segment from p to c into empty lists. Only what the segment itself adds
    // is expected: for two inside points that is c alone, since p would have been added by the
    // step before it.
    struct Case {
        const char* row;
        QPoint p;
        bool pGap;
        QPoint c;
        TCollected kept;                   // what the lists hold afterwards
        std::vector<TCollected> drawn;     // what was drawn and emptied
    };
    // Crossings are interpolated on the bounds. From (50, 100) to (150, 200) the base x = 100 is
    // met halfway, at y = 150; from (150, 100) to (350, 200) the right bound is met at three
    // quarters, at y = 175. Reaching the left side draws and empties the lists, while a point to
    // the right is held on x = 300 for the fill only. In the last row the crossing would be at y =
    // 1100, below the bottom of 1000, so it is left out, yet Draw still runs once with empty
    // lists.
    const Case cases[] = {
        {"inside, inside", {150, 100}, false, {200, 200}, {{{200, 200}}, {{{200, 200}}}}, {}},
        {"gap, inside", {0, 0}, true, {200, 200}, {{{200, 200}}, {{{200, 200}}}}, {}},
        {"left, inside", {50, 100}, false, {150, 200}, {{{100, 150}, {150, 200}}, {{{100, 150}, {150, 200}}}}, {}},
        {"right, inside", {350, 100}, false, {250, 200}, {{{300, 150}, {250, 200}}, {{{300, 150}, {250, 200}}}}, {}},
        {"inside, left", {150, 100}, false, {50, 200}, {}, {{{{100, 150}}, {{{100, 150}}}}}},
        {"right, left", {350, 100}, false, {50, 400}, {},
         {{{{300, 150}, {100, 350}}, {{{300, 150}, {100, 350}}}}}},
        {"left, left", {50, 100}, false, {60, 200}, {}, {}},
        {"inside, right", {150, 100}, false, {350, 200}, {{{300, 175}}, {{{300, 175}}}}, {}},
        {"left, right", {50, 100}, false, {350, 400}, {{{100, 150}, {300, 350}}, {{{100, 150}, {300, 350}}}}, {}},
        {"right, right", {350, 100}, false, {400, 200}, {{{300, 200}}, {}}, {}},
        {"a crossing below the bottom is not taken", {150, 900}, false, {50, 1300}, {}, {{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TKL_CurveTableLists lists;
        lists.Clip = kClip;
        std::vector<TCollected> drawn;
        // The contents are copied at the moment of the call, because the lists are emptied
        // afterwards and would show nothing by the time of the comparison.
        lists.Draw = [&](const TKL_CurveTableLists& l) { drawn.push_back(Collected(l)); };
        CurveTableAddClippedSegment(lists, c.p, c.pGap, c.c);
        EXPECT_EQ(Collected(lists), c.kept);
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST_F(CurveTableTest, FillIsCutWhereItRunsAlongTheBase)
{
    // The points (100, 50) and (100, 80) are neighbours that both lie on the base x = 100, so the
    // fill is split between them: the first polygon ends at the one, the second starts at the
    // other. A single point on the base, like the first or the last, causes no split.
    const Points fill{{100, 0}, {150, 0}, {100, 50}, {100, 80}, {200, 90}, {100, 100}};
    const std::vector<Points> polygons = CurveTableFillPolygons(fill, 100);
    EXPECT_EQ(polygons, (std::vector<Points>{{{100, 0}, {150, 0}, {100, 50}}, {{100, 80}, {200, 90}, {100, 100}}}));
}

TEST_F(CurveTableTest, DrawFlags)
{
    // Sets one argument at a time and pins the bare numbers rather than the flag names. The
    // arguments do not follow the order of the bits: the first three give 1, 2 and 4, but the
    // fourth gives 64, the fifth 32, the sixth 16 and the seventh 8.
    EXPECT_EQ(CurveTableDrawFlags(false, false, false, false, false, false, false), 0);
    EXPECT_EQ(CurveTableDrawFlags(true, false, false, false, false, false, false), 1);
    EXPECT_EQ(CurveTableDrawFlags(false, true, false, false, false, false, false), 2);
    EXPECT_EQ(CurveTableDrawFlags(false, false, true, false, false, false, false), 4);
    EXPECT_EQ(CurveTableDrawFlags(false, false, false, false, false, false, true), 8);
    EXPECT_EQ(CurveTableDrawFlags(false, false, false, false, false, true, false), 16);
    EXPECT_EQ(CurveTableDrawFlags(false, false, false, false, true, false, false), 32);
    EXPECT_EQ(CurveTableDrawFlags(false, false, false, true, false, false, false), 64);
}

TEST_F(CurveTableTest, WholeCurves)
{
    // A row reads x, y, the second x used by link bands, the gap mark and the colour; trailing
    // fields may be omitted.
    const QList<TCurveRow> inside{{150, 100}, {200, 200}, {250, 300}};
    struct Case {
        const char* name;
        QList<TCurveRow> rows;
        quint8 flags;
        std::vector<TExportedFigure> figures;
    };
    // The fill gains a corner on the base at the first and last y, while the outline keeps to the
    // curve unless kctf_OutlineAlongBase is set. A trip past the right bound leaves one fill
    // running along x = 300 but splits the outline, at y = 175 and 225 in the example. A gap ends
    // the piece at the row before it, y = 200; with mark 2 and kctf_ContinueToGap the piece runs
    // on to the gap's own point (180, 300). Transposing takes (x, y) to (y, 200 - x), so (150,
    // 100) becomes (100, 50); kctf_MirrorX then turns the 100 into 900.
    const Case cases[] = {
        {"inside", inside, 0,
         {Hatch({{100, 100}, {150, 100}, {200, 200}, {250, 300}, {100, 300}}),
          Open({{150, 100}, {200, 200}, {250, 300}})}},
        {"inside, the outline along the base", inside, kctf_OutlineAlongBase,
         {Hatch({{100, 100}, {150, 100}, {200, 200}, {250, 300}, {100, 300}}),
          Open({{100, 100}, {150, 100}, {200, 200}, {250, 300}, {100, 300}})}},
        {"leaving to the left and coming back", {{150, 100}, {50, 200}, {50, 300}, {150, 400}}, 0,
         {Hatch({{100, 100}, {150, 100}, {100, 150}}), Open({{150, 100}, {100, 150}}),
          Hatch({{100, 350}, {150, 400}, {100, 400}}), Open({{100, 350}, {150, 400}})}},
        {"crossing the right bound and back", {{150, 100}, {350, 200}, {150, 300}}, 0,
         {Hatch({{100, 100}, {150, 100}, {300, 175}, {300, 225}, {150, 300}, {100, 300}}),
          Open({{150, 100}, {300, 175}}), Open({{300, 225}, {150, 300}})}},
        {"wholly right", {{350, 100}, {400, 200}, {380, 300}}, 0,
         {Hatch({{100, 100}, {300, 100}, {300, 200}, {300, 300}, {100, 300}})}},
        {"wholly right, the outline along the base", {{350, 100}, {400, 200}, {380, 300}}, kctf_OutlineAlongBase,
         {Hatch({{100, 100}, {300, 100}, {300, 200}, {300, 300}, {100, 300}}), Open({{100, 100}, {300, 100}}),
          Open({{300, 300}, {100, 300}})}},
        {"wholly left", {{50, 100}, {60, 200}}, 0, {}},
        {"a gap", {{150, 100}, {200, 200}, {180, 300, 0, 1}, {250, 400}, {200, 500}}, 0,
         {Hatch({{100, 100}, {150, 100}, {200, 200}, {100, 200}}), Open({{150, 100}, {200, 200}}),
          Hatch({{100, 400}, {250, 400}, {200, 500}, {100, 500}}), Open({{250, 400}, {200, 500}})}},
        {"a gap, continued to its point", {{150, 100}, {200, 200}, {180, 300, 0, 2}, {250, 400}, {200, 500}},
         kctf_ContinueToGap,
         {Hatch({{100, 100}, {150, 100}, {200, 200}, {180, 300}, {100, 300}}),
          Open({{150, 100}, {200, 200}, {180, 300}}), Hatch({{100, 400}, {250, 400}, {200, 500}, {100, 500}}),
          Open({{250, 400}, {200, 500}})}},
        {"x mirrored", inside, kctf_MirrorX,
         {Hatch({{300, 100}, {250, 100}, {200, 200}, {150, 300}, {300, 300}}),
          Open({{250, 100}, {200, 200}, {150, 300}})}},
        {"y mirrored", inside, kctf_MirrorY,
         {Hatch({{100, 900}, {150, 900}, {200, 800}, {250, 700}, {100, 700}}),
          Open({{150, 900}, {200, 800}, {250, 700}})}},
        {"transposed", inside, kctf_Transpose,
         {Hatch({{100, 100}, {100, 50}, {200, 0}, {300, -50}, {300, 100}}), Open({{100, 50}, {200, 0}, {300, -50}})}},
        {"transposed, bit 0 mirrors y", inside, kctf_Transpose | kctf_MirrorX,
         {Hatch({{900, 100}, {900, 50}, {800, 0}, {700, -50}, {700, 100}}), Open({{900, 50}, {800, 0}, {700, -50}})}},
        {"a colour legend fills instead", inside, kctf_ColorLegend, {Open({{150, 100}, {200, 200}, {250, 300}})}},
        {"a link fills instead", inside, kctf_Link, {Open({{150, 100}, {200, 200}, {250, 300}})}},
        {"one record", {{150, 100}}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Curve(c.rows, c.flags), c.figures);
    }
}

TEST_F(CurveTableTest, EmptyFillOrInvisibleOutline)
{
    const QList<TCurveRow> rows{{150, 100}, {200, 200}, {250, 300}};
    // Style 0 hides the outline, so only the hatch is left.
    FSignOutLine->OutLine()->SetStyle(0);
    EXPECT_EQ(Curve(rows, 0), (std::vector<TExportedFigure>{
                                  Hatch({{100, 100}, {150, 100}, {200, 200}, {250, 300}, {100, 300}})}));
    // The outline is made visible again before the fill is emptied, so that each is seen missing
    // on its own. Sign number 0 together with a white background counts as an empty fill.
    FSignOutLine->OutLine()->SetStyle(1);
    FSignOutLine->Sign()->SignDefs()->MainSign(1)->SetNumber(0);
    FSignOutLine->Sign()->Colors()->SetBackColor(0xFFFFFF);
    EXPECT_EQ(Curve(rows, 0), (std::vector<TExportedFigure>{Open({{150, 100}, {200, 200}, {250, 300}})}));
    // The fill is still empty from the step above, so with the outline hidden as well there is
    // nothing to export.
    FSignOutLine->OutLine()->SetStyle(0);
    EXPECT_TRUE(Curve(rows, 0).empty());
    TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    DrawCurveTable(TWO_System::CreatePage(2100, 2970), nullptr, root.get(), 0, *FSignOutLine, nullptr, kClip, 1,
                   Options(KLDT_DXF));
    EXPECT_EQ(root->Elements()->Count(), 0) << "no table";
}

TEST_F(CurveTableTest, ColorLegendBarsAndBands)
{
    // Builds a fresh table and export group per call; bars chooses between bar and band mode, and
    // mirror flips the result at the clip.
    const auto legend = [&](const QList<TCurveRow>& rows, bool bars, bool mirror) {
        TKOwned<TKClass_Table> table = CurveTable(rows);
        TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        DrawCurveTableColorLegend(TWO_System::CreatePage(2100, 2970), nullptr, root.get(), table.get(), kClip, 1, bars,
                                  false, mirror, Options(KLDT_DXF));
        return ExportedFigures(*root);
    };
    // In bar mode the rows are used in pairs, the second with the third and the fourth with the
    // fifth, and the first row yields no bar. Each bar takes the colour of the upper row of its
    // pair. The 350 at y = 400 is simply held at 300, with no crossing point worked out.
    const QList<TCurveRow> bars{{150, 100, 0, 0, 0x0000FF}, {200, 200, 0, 0, 0x00FF00}, {250, 300, 0, 0, 0xFF0000},
                                {350, 400, 0, 0, 0x00FFFF}, {120, 500, 0, 0, 0xFFFF00}};
    const Points bar1{{100, 200}, {200, 200}, {250, 300}, {100, 300}};
    const Points bar2{{100, 400}, {300, 400}, {120, 500}, {100, 500}};
    EXPECT_EQ(legend(bars, true, false), (std::vector<TExportedFigure>{Hatch(bar1, 0x00FF00), Closed(bar1),
                                                                        Hatch(bar2, 0x00FFFF), Closed(bar2)}));
    const std::vector<TExportedFigure> mirrored = legend(bars, true, true);
    // Must abort on a wrong size, because the next line indexes the vector.
    ASSERT_EQ(mirrored.size(), 4u);
    EXPECT_EQ(mirrored[0].Points, (Points{{300, 200}, {200, 200}, {150, 300}, {300, 300}}));

    // In band mode the colour changes halfway between two rows: (150, 100) and (250, 200) meet at
    // (200, 150). Between (200, 400) and (350, 500) the curve leaves the clip, and the change
    // falls on the crossing at x = 300 instead: 400 + 100 * 100 / 150, rounded to 467. The row
    // marked as a gap joins nothing, so no band covers y from 200 to 400.
    const QList<TCurveRow> bands{{150, 100, 0, 0, 0x0000FF}, {250, 200, 0, 0, 0x00FF00}, {0, 300, 0, 1, 0},
                                 {200, 400, 0, 0, 0xFF0000}, {350, 500, 0, 0, 0x00FFFF}};
    const std::vector<TExportedFigure> figures = legend(bands, false, false);
    std::vector<Points> hatches;
    std::vector<qint32> colors;
    for (const TExportedFigure& figure : figures) {
        // Only the hatches are compared in band mode; other figures are passed over.
        if (figure.Kind == QStringLiteral("hatch")) {
            hatches.push_back(figure.Points);
            colors.push_back(figure.Color);
        }
    }
    EXPECT_EQ(hatches, (std::vector<Points>{{{100, 100}, {150, 100}, {200, 150}, {100, 150}},
                                            {{100, 150}, {200, 150}, {250, 200}, {100, 200}},
                                            {{100, 400}, {200, 400}, {300, 467}, {100, 467}},
                                            {{100, 467}, {300, 467}, {300, 500}, {100, 500}}}));
    EXPECT_EQ(colors, (std::vector<qint32>{0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF}));
}

TEST_F(CurveTableTest, LinkBandsCrossingBothBounds)
{
    const auto link = [&](const QList<TCurveRow>& rows, bool colorLegend) {
        TKOwned<TKClass_Table> table = CurveTable(rows);
        TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        DrawCurveTableLink(TWO_System::CreatePage(2100, 2970), nullptr, root.get(), *FSignOutLine, table.get(), kClip,
                           1, colorLegend, false, false, Options(KLDT_DXF));
        return ExportedFigures(*root);
    };
    // The two series run from x to second x, trade sides and leave the clip on both bounds. The
    // polygon goes up the first series and back down the second. The first passes from 50 at y =
    // 200 to 350 at y = 400 and so meets x = 100 at 233 and x = 300 at 367; the second does the
    // opposite. Rows outside the clip are held on the nearer bound, as in (100, 200) and (300,
    // 400). The gap at 450 ends this polygon and the last two rows form their own.
    const QList<TCurveRow> rows{{150, 100, 250}, {50, 200, 350}, {350, 400, 50}, {0, 450, 0, 1},
                                {150, 500, 200}, {160, 600, 210}};
    const std::vector<TExportedFigure> figures = link(rows, false);
    EXPECT_EQ(figures, (std::vector<TExportedFigure>{
                           Hatch({{300, 400}, {300, 367}, {100, 233}, {100, 200}, {100, 150}, {150, 100}, {250, 100},
                                  {300, 150}, {300, 200}, {300, 233}, {100, 367}, {100, 400}}),
                           Hatch({{160, 600}, {150, 500}, {200, 500}, {210, 600}})}));
    // The same rows gave two hatches above, so the legend argument alone suppresses them.
    EXPECT_TRUE(link(rows, true).empty()) << "a colour legend is shown";
    EXPECT_TRUE(link({{150, 100, 250}}, false).empty()) << "one record";
    FSignOutLine->Sign()->SignDefs()->MainSign(1)->SetNumber(0);
    FSignOutLine->Sign()->Colors()->SetBackColor(0xFFFFFF);
    EXPECT_TRUE(link(rows, false).empty()) << "an empty fill";
}

// The chart curves hand the routine the typed points of their chart points instead of the text
// table: both forms of a curve draw the same pixels and export the same figures.
TEST_F(CurveTableTest, TypedPointsDrawAsTheirTextTable)
{
    // x 0..1 on page x 10..90, y 0..10 on page y 90..10.
    class TChartWorld : public IKolvexWorldConversion {
    public:
        // For example X = 0.3 gives 24 + 10 = 34 and, below, Y = 7 gives 90 - 56 = 34. Nothing is
        // limited here: Y = 14 gives -22, which leaves the clipping to the drawing routines.
        qint32 ConWX(double X) const override { return qint32(std::lround(X * 80)) + 10; }
        qint32 ConWY(double Y) const override { return 90 - qint32(std::lround(Y * 8)); }
    };
    struct TChartPoint {
        double X;
        double Y;
        qint32 Pen;
    };
    // The curves cover an unbroken run, both kinds of break, values outside the ranges, and a
    // curve made up of isolated points only.
    const std::vector<std::vector<TChartPoint>> curves{
        {{0, 1, 0}, {0.3, 7, 0}, {0.6, 2, 0}, {1, 9, 0}},
        // Breaks: 1 ends the curve, 2 isolates the point.
        {{0, 3, 0}, {0.2, 8, 1}, {0.3, 5, 0}, {0.4, 6, 2}, {0.5, 2, 0}, {0.7, 9, 1}, {0.9, 4, 0}},
        // Beyond the value range and the time range on both sides.
        {{-0.4, 5, 0}, {0.1, 14, 0}, {0.3, -3, 0}, {0.5, 5, 1}, {0.6, 12, 0}, {0.8, 6, 0}, {1.3, -2, 0}},
        {{0.05, 4, 2}, {0.1, 4, 2}},
    };
    const quint8 flagSets[] = {kctf_Transpose | kctf_ContinueToGap, kctf_Transpose | kctf_ContinueToGap | kctf_MirrorX,
                               kctf_Transpose | kctf_MirrorY, 0, kctf_MirrorX | kctf_OutlineAlongBase,
                               kctf_MirrorY | kctf_ContinueToGap};
    const TKRect clip{90, 10, 170, 90};
    const TWO_System page = TWO_System::CreatePage(200, 200);
    const TChartWorld chart;
    int inked = 0;
    // The filled pass has to come first: the fill is emptied at the start of the second pass and
    // stays so to the end of the test.
    for (const bool fill : {true, false}) {
        if (!fill) {
            FSignOutLine->Sign()->SignDefs()->MainSign(1)->SetNumber(0);
            FSignOutLine->Sign()->Colors()->SetBackColor(0xFFFFFF);
        }
        for (const std::vector<TChartPoint>& curve : curves) {
            TKOwned<TKClass_Table> source = TK_Kolvex::CreateRoot<TKClass_Table>();
            for (const TChartPoint& p : curve) {
                // Columns 0, 1 and 4 of the source carry x, y and the break mark, from which both
                // forms of the curve are calculated.
                TKClass_Record* record = source->AppendRecord();
                record->SetValueReal(0, p.X);
                record->SetValueReal(1, p.Y);
                record->SetValueInt(4, p.Pen);
            }
            for (const bool stair : {false, true}) {
                for (const bool toEnd : {false, true}) {
                    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
                    // Both overloads get the same source, world and switches, so a difference in
                    // the drawings can only come from the form in which the points are handed
                    // over.
                    source->CalculateCurvePoints(chart, table.get(), toEnd, stair);
                    std::vector<TKCurveTablePoint> typed;
                    source->CalculateCurvePoints(chart, typed, toEnd, stair);
                    for (const quint8 flags : flagSets) {
                        SCOPED_TRACE(testing::Message() << "fill " << fill << ", " << curve.size() << " points, stairs "
                                                        << stair << ", to the end " << toEnd << ", flags "
                                                        << int(flags));
                        const QImage byTable = Drawn(200, 200, [&](TKolvexDC& dc) {
                            DrawCurveTable(page, &dc, nullptr, flags, *FSignOutLine, table.get(), clip, 1, Options());
                        });
                        const QImage byPoints = Drawn(200, 200, [&](TKolvexDC& dc) {
                            DrawCurveTable(page, &dc, nullptr, flags, *FSignOutLine, typed, clip, 1, Options());
                        });
                        EXPECT_EQ(byPoints, byTable);
                        // Counts the cases whose image is not wholly white, at most one per
                        // combination of fill, curve, stairs, end and flags: 2 * 4 * 2 * 2 * 6 =
                        // 192 in all.
                        inked += CountPixels(byTable, kWhite) < 200 * 200 ? 1 : 0;
                        // Repeats the comparison with a null device and an export group, because
                        // equal pixels do not prove equal polygons.
                        TKOwned<TKClass_GrfExpGroup> fromTable = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
                        TKOwned<TKClass_GrfExpGroup> fromPoints = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
                        DrawCurveTable(page, nullptr, fromTable.get(), flags, *FSignOutLine, table.get(), clip, 1,
                                       Options(KLDT_DXF));
                        DrawCurveTable(page, nullptr, fromPoints.get(), flags, *FSignOutLine, typed, clip, 1,
                                       Options(KLDT_DXF));
                        EXPECT_EQ(ExportedFigures(*fromPoints), ExportedFigures(*fromTable));
                    }
                }
            }
        }
    }
    // Two blank images are equal too. This bound keeps the comparisons above from passing merely
    // because nothing was drawn.
    EXPECT_GT(inked, 150) << "nearly every case draws";
}

// Control images of the three routines, 1:1 on 96-dpi images without antialiasing.
TEST_F(CurveTableTest, ControlImages)
{
    const TKRect clip{10, 0, 90, 100};
    const TWO_System world = TWO_System::CreatePage(100, 100);
    const QRgb green = qRgb(0, 192, 0);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);

    // The curve passes the right bound x = 90 at y = 45 and returns at y = 70, so at y = 60 the
    // fill reaches the bound and stops there.
    TKOwned<TKClass_Table> curve = CurveTable({{40, 10}, {80, 40}, {120, 60}, {30, 90}});
    const QImage area = Drawn(100, 100, [&](TKolvexDC& dc) {
        DrawCurveTable(world, &dc, nullptr, 0, *FSignOutLine, curve.get(), clip, 1, Options());
    });
    EXPECT_EQ(area.pixel(20, 30), green) << "between the base line and the curve";
    EXPECT_EQ(area.pixel(85, 60), green) << "the strip up to the right bound";
    EXPECT_EQ(area.pixel(5, 50), white) << "left of the base line";
    EXPECT_EQ(area.pixel(95, 60), white) << "right of the clip";
    // The outline runs from (40, 10) to (80, 40), and (60, 25) is exactly its middle.
    EXPECT_EQ(area.pixel(60, 25), black) << "the outline";

    // The bands change halfway between the rows, at y = 30 and y = 70, so the samples at y = 20,
    // 50 and 80 each fall inside a different one. At y = 50 the curve reaches only x = 60, which
    // leaves x = 85 white.
    TKOwned<TKClass_Table> colors =
        CurveTable({{50, 10, 0, 0, 0x0000FF}, {60, 50, 0, 0, 0xFF0000}, {70, 90, 0, 0, 0x00FF00}});
    const QImage legend = Drawn(100, 100, [&](TKolvexDC& dc) {
        DrawCurveTableColorLegend(world, &dc, nullptr, colors.get(), clip, 1, false, false, false, Options());
    });
    EXPECT_EQ(legend.pixel(20, 20), qRgb(255, 0, 0)) << "the first band in its colour";
    EXPECT_EQ(legend.pixel(20, 50), qRgb(0, 0, 255));
    EXPECT_EQ(legend.pixel(20, 80), qRgb(0, 255, 0));
    EXPECT_EQ(legend.pixel(85, 50), white);

    // At y = 50 the band spans x = 20 to 80, so 45 is inside and 85 outside. At y = 20 its left
    // edge lies at 27.5, which leaves x = 15 white although it is within the clip.
    TKOwned<TKClass_Table> band = CurveTable({{30, 10, 60}, {20, 50, 80}, {40, 90, 50}});
    const QImage linked = Drawn(100, 100, [&](TKolvexDC& dc) {
        DrawCurveTableLink(world, &dc, nullptr, *FSignOutLine, band.get(), clip, 1, false, false, false, Options());
    });
    EXPECT_EQ(linked.pixel(45, 50), green) << "between the two series";
    EXPECT_EQ(linked.pixel(15, 20), white) << "outside the band";
    EXPECT_EQ(linked.pixel(85, 50), white);
}

} // namespace
} // namespace KL_CurveTable_test
