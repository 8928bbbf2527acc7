/*
 * Exercises what a graphic collection builds for itself: single lines, rectangles and texts,
 * horizontal scale bars and site plan frames. A test calls a factory on the collection held by the
 * fixture and reads the outcome back from the elements in the list. Shapes turns that list into
 * strings which keep the creation order, while HasText searches for a text by content and place.
 * Text positions are left out of the strings because they come from measured extents and are
 * compared with a tolerance of one unit. Tests that run several cases call FreeAll in between,
 * since counts and indices refer to the whole collection.
 */
#include "graphics/document/TK_GraphicObjects_Factory.h"

#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <QtCore/QLocale>

namespace TK_GraphicObjects_Factory_test {
namespace {

// Gives each test its own empty root collection. The collection lives strictly inside the base
// fixture's span: created after the base SetUp and released before the base TearDown, so it never
// outlasts what the base provides.
class GraphicFactoryTest : public GraphicsDocumentFixture {
protected:
    void SetUp() override
    {
        GraphicsDocumentFixture::SetUp();
        Objects = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    }
    void TearDown() override
    {
        // Released by hand because the member itself would be destroyed only after TearDown has
        // finished, and so after the base has been torn down.
        Objects.reset();
        GraphicsDocumentFixture::TearDown();
    }
    // "kind x y w h" of every element, the kind L (line) or R (rectangle); texts "T align 'text'
    // angle" (their anchors: HasText).
    QStringList Shapes() const
    {
        QStringList shapes;
        for (qsizetype i = 0; i < Objects->Count(); ++i) {
            TKClass_GraphicElementar* element = Objects->Element(i);
            TKClass_GraphicBasic* basic = element->Basic();
            // Texts are sorted out first; whatever is neither a text nor a line is printed as R,
            // so an R string alone does not prove that the element is a rectangle.
            if (auto* text = ObjectAs<TKClass_DrawText>(element))
                shapes << QStringLiteral("T %1 '%2' %3")
                              .arg(text->Font()->TextAlign())
                              .arg(text->TextO()->TextParams()->Text())
                              .arg(text->Font()->FontAngle());
            else
                shapes << QStringLiteral("%1 %2 %3 %4 %5")
                              .arg(ObjectAs<TKClass_DrawLine>(element) ? QLatin1Char('L') : QLatin1Char('R'))
                              .arg(basic->XPos())
                              .arg(basic->YPos())
                              .arg(basic->XWide())
                              .arg(basic->YWide());
        }
        return shapes;
    }
    // A text element of the alignment, text and angle whose extent puts its alignment point
    // within a unit of (x, y); rotated texts are matched without their position.
    bool HasText(qint32 x, qint32 y, quint16 align, const QString& value, quint16 angle) const
    {
        // A text that matches in content but not in place does not end the search, so the same
        // label may occur several times and the order of the elements plays no part.
        for (qsizetype i = 0; i < Objects->Count(); ++i) {
            auto* text = ObjectAs<TKClass_DrawText>(Objects->Element(i));
            if (!text || text->Font()->TextAlign() != align || text->Font()->FontAngle() != angle ||
                text->TextO()->TextParams()->Text() != value)
                continue;
            // From here x and y are ignored, so the coordinates passed for a rotated text are not
            // checked; alignment, content and angle decide alone.
            if (angle != 0)
                return true;
            const TKRect& r = text->ExtR;
            // The alignment is read as bits. With 6 masked out, 0 anchors at the left edge, 2 at
            // the right and anything else at the middle; bit 8 moves the anchor from the top to
            // the bottom. So 14 = 8 + 6 is bottom centre, 10 = 8 + 2 is bottom right and 0 is top
            // left.
            const qint32 ax = (align & 6) == 0 ? r.Left : ((align & 6) == 2 ? r.Right : (r.Left + r.Right) / 2);
            const qint32 ay = (align & 8) != 0 ? r.Bottom : r.Top;
            // The middle comes from an integer division, which can lose half a unit; an exact
            // comparison would therefore be too strict for centred texts.
            if (qAbs(ax - x) <= 1 && qAbs(ay - y) <= 1)
                return true;
        }
        return false;
    }
    // Builds an expected label with the default locale, so the tests hold whatever decimal sign it
    // uses. The group separator is switched off: 8000 must give "8000" even where the locale would
    // write "8,000".
    static QString Number(double value, int decimals)
    {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(value, 'f', decimals);
    }
    TKOwned<TKClass_GraphicObjects> Objects;
};

// Every factory element lies on its layer with the fixed style bit and copies its style.
TEST_F(GraphicFactoryTest, FactoriesMakeFixedStyledElements)
{
    const TKOwned<TKClass_Line> style = TK_Kolvex::CreateRoot<TKClass_Line>();
    style->SetColor(0x00FF00);
    style->SetStyle(3);
    // The numbers are x, y, width, height and layer: the element starts at 10, 20, extends 30 to
    // the right and lies on layer 4, as the shape strings and the layer list further down confirm.
    TKClass_DrawLine* line = Objects->AddLine(10, 20, 30, 0, 4, style.get());
    EXPECT_EQ(line->OutLine()->Color(), 0x00FF00);
    EXPECT_EQ(line->OutLine()->Style(), 3);
    // The second overload takes a colour and a width directly instead of a style object.
    TKClass_DrawLine* thick = Objects->AddLine(1, 2, 0, 40, 5, 0x0000FF, 35);
    EXPECT_EQ(thick->OutLine()->Color(), 0x0000FF);
    EXPECT_EQ(thick->OutLine()->WidthHMM(), 35);

    const TKOwned<TKClass_SignOutLine> fill = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    fill->SetSolidSingleColor(0x123456);
    TKClass_DrawRectangle* rectangle = Objects->AddRect(5, 6, 70, 80, 6, fill.get());
    // Compared with the source style and not with 0x123456, so the test does not depend on how
    // SetSolidSingleColor spreads the colour over sign and outline.
    EXPECT_EQ(rectangle->SignOutLine()->Sign()->Colors()->SignColor(),
              fill->Sign()->Colors()->SignColor());
    EXPECT_EQ(rectangle->SignOutLine()->OutLine()->Color(), fill->OutLine()->Color());

    const TKOwned<TKClass_Font> font = TK_Kolvex::CreateRoot<TKClass_Font>();
    font->SetFontAngle(900);
    TKolvexDC calcDC(KolvexReferenceDevice());
    // Alignment 14 is an argument of its own, while the angle 900 comes from the font passed in.
    // Both are read back from the text's own font below.
    TKClass_DrawText* text = Objects->AddText(100, 200, 7, QStringLiteral("N 5600"), font.get(), 14, calcDC);
    EXPECT_EQ(text->Font()->FontAngle(), 900);
    EXPECT_EQ(text->TextO()->TextParams()->Text(), QStringLiteral("N 5600"));

    EXPECT_EQ(Shapes(), (QStringList{QStringLiteral("L 10 20 30 0"), QStringLiteral("L 1 2 0 40"),
                                     QStringLiteral("R 5 6 70 80"), QStringLiteral("T 14 'N 5600' 900")}));
    const quint8 layers[] = {4, 5, 6, 7};
    for (qsizetype i = 0; i < Objects->Count(); ++i) {
        EXPECT_EQ(Objects->Element(i)->Basic()->Layer(), layers[i]) << i;
        // Only bit 32 is tested, so other style bits may be set as well.
        EXPECT_TRUE(Objects->Element(i)->Basic()->Style() & 32) << i;
    }
    // The text's size follows from the text on the reference device.
    EXPECT_GT(text->ExtR.Right - text->ExtR.Left, 0);
}

// The rows pin down the rule: divide by the number of dividers, cut the quotient to its first
// significant digit, multiply back. 4938 / 4 = 1234.5 is cut to 1000 and gives 4000; 9.99 gives 9,
// so nothing is rounded up. An exact power of ten stays as it is, and a distance or divider count
// of 0 yields 0.
TEST_F(GraphicFactoryTest, NormalizeDistanceKeepsTheFirstDigit)
{
    const struct {
        double Distance;
        qint32 Dividers;
        double Expected;
    } rows[] = {{4938, 4, 4000}, {1234.5, 1, 1000}, {0.0347, 1, 0.03}, {0.0347 * 3, 3, 0.09},
                {9.99, 1, 9}, {100, 1, 100}, {0, 3, 0}, {5, 0, 0}};
    for (const auto& row : rows)
        EXPECT_NEAR(TKClass_GraphicObjects::EGIS_NormalizeDistance(row.Distance, row.Dividers), row.Expected,
                    1e-12)
            << row.Distance << " / " << row.Dividers;
}

// 1000 map units over 500 page units: u = 2; a screen width of 123 gives 246 units, normalised
// with 3 segments to 3 x 80 = 240, so w = round(240 / 2) div 3 = 40.
TEST_F(GraphicFactoryTest, ScaleBarSegmentsAndLabelByAlignment)
{
    const TKOwned<TKClass_SignOutLine> first = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    first->SetSolidSingleColor(0x000000);
    const TKOwned<TKClass_SignOutLine> second = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    second->SetSolidSingleColor(0xFFFFFF);
    // The label names the normalised length of 240, not the 246 that were asked for. The 'g'
    // format leaves out trailing decimals, and the unit is the text given as the last argument.
    const QString label = QLocale().toString(240.0, 'g', 15) + QStringLiteral(" m");
    const QString labelShape = QStringLiteral("T 6 '%1' 0").arg(label);
    // Three segments of 40 make a bar of 120, and the alignment tells what x = 1000 means. With 0
    // the bar starts there; with 1 it ends there and the segments are made from right to left
    // (960, 920, 880); with 2 it is centred, starting at 1000 - 60 = 940. LabelX is the middle of
    // the bar each time: 1060, 940 and 1000.
    const struct {
        qint32 Alignment;
        QStringList Expected;
        qint32 LabelX;
    } rows[] = {
        {0, {QStringLiteral("R 1000 50 40 10"), QStringLiteral("R 1040 50 40 10"), QStringLiteral("R 1080 50 40 10"),
             labelShape}, 1060},
        {1, {QStringLiteral("R 960 50 40 10"), QStringLiteral("R 920 50 40 10"), QStringLiteral("R 880 50 40 10"),
             labelShape}, 940},
        {2, {QStringLiteral("R 940 50 40 10"), QStringLiteral("R 980 50 40 10"), QStringLiteral("R 1020 50 40 10"),
             labelShape}, 1000},
    };
    for (const auto& row : rows) {
        // Without this the bar of the previous row would still be in the list, and Shapes, Count
        // and the fixed indices below would not refer to the current row.
        Objects->FreeAll();
        Objects->EGIS_AddHorizontalScaleBar(9, 0.0, 1000.0, 500, 123, 2, 1000, 50, 10, row.Alignment, first.get(),
                                            second.get(), nullptr, QStringLiteral("m"));
        EXPECT_EQ(Shapes(), row.Expected) << row.Alignment;
        EXPECT_TRUE(HasText(row.LabelX, 65, 6, label, 0)) << row.Alignment;
        // Three segments and one label. This is an assertion that ends the test, because the next
        // lines read elements by index.
        ASSERT_EQ(Objects->Count(), 4);
        EXPECT_EQ(Objects->Element(0)->SignOutLine()->Sign()->Colors()->SignColor(),
                  first->Sign()->Colors()->SignColor());
        EXPECT_EQ(Objects->Element(1)->SignOutLine()->Sign()->Colors()->SignColor(),
                  second->Sign()->Colors()->SignColor());
        for (qsizetype i = 0; i < Objects->Count(); ++i)
            EXPECT_EQ(Objects->Element(i)->Basic()->Layer(), 9);
    }
    // A zero map width or an empty extent adds no scale bar.
    Objects->FreeAll();
    // The units per page unit are extent / map width. The first call makes the width 0, the second
    // makes the extent 500 - 500 = 0; neither leaves a length to draw. One count after both calls
    // covers the two.
    Objects->EGIS_AddHorizontalScaleBar(9, 0.0, 1000.0, 0, 123, 2, 1000, 50, 10, 0, first.get(), second.get(),
                                        nullptr, QStringLiteral("m"));
    Objects->EGIS_AddHorizontalScaleBar(9, 500.0, 500.0, 500, 123, 2, 1000, 50, 10, 0, first.get(), second.get(),
                                        nullptr, QStringLiteral("m"));
    EXPECT_EQ(Objects->Count(), 0);
}

// A map of 1000 x 1000 m at 1:10000 drawn 1000 x 1000 page units from (100, 100); frame offset
// 10; grid step 400 from 5000 and 8000.
TEST_F(GraphicFactoryTest, SitePlanFrameBordersGridAndLabels)
{
    TKL_SitePlanFrameSettings frame;
    frame.DrawLeftBorder = frame.DrawRightBorder = frame.DrawTopBorder = frame.DrawBottomBorder = true;
    frame.DrawHorizontalGrid = frame.DrawVerticalGrid = true;
    frame.GridStep = 400;
    frame.LeftGridText = frame.BottomGridText = true;
    // East runs from 5000 to 6000 and north from 8000 to 9000, so one metre is one page unit here:
    // x = 100 + (east - 5000) and y = 1100 - (north - 8000), as page y grows downwards. North 8400
    // lands at y = 700, east 5200 at x = 300.
    Objects->AddSitePlanFrame(frame, 3, 5000, 6000, 8000, 9000, 10000, 1.0, false, 100, 100, 1000, 1000, 10, 10);
    // The borders are checked by index, the rest by content. The frame offset of 10 widens the map
    // rectangle from 100..1100 to 90..1110, which gives borders of length 1020.
    const QStringList shapes = Shapes();
    // Borders.
    EXPECT_EQ(shapes.mid(0, 4), (QStringList{QStringLiteral("L 90 90 1020 0"), QStringLiteral("L 90 1110 1020 0"),
                                             QStringLiteral("L 90 90 0 1020"), QStringLiteral("L 1110 90 0 1020")}));
    // North: lines at 8400 and 8800 only (8000 lies on the limit), labels from 8000 to 8800.
    EXPECT_TRUE(shapes.contains(QStringLiteral("L 100 700 1000 0")));
    EXPECT_TRUE(shapes.contains(QStringLiteral("L 100 300 1000 0")));
    EXPECT_FALSE(shapes.contains(QStringLiteral("L 100 1100 1000 0")));
    // The labels end at x = 70, the frame's left edge at 90 less a tick of 20. The lowest one has
    // alignment 10 and rests with its bottom on y = 1100, whereas the others have alignment 2 and
    // hang with their top at their line.
    EXPECT_TRUE(HasText(70, 1100, 10, Number(8000, 0), 0));
    EXPECT_TRUE(HasText(70, 700, 2, Number(8400, 0), 0));
    EXPECT_TRUE(shapes.contains(QStringLiteral("L 70 700 20 0")));  // the tick
    // East from 4800 (the multiple below 5000, outside the range): lines at 5200 and 5600,
    // labels below at 5200, 5600 and 6000 (on the limit).
    EXPECT_TRUE(shapes.contains(QStringLiteral("L 300 100 0 1000")));
    EXPECT_TRUE(shapes.contains(QStringLiteral("L 700 100 0 1000")));
    EXPECT_FALSE(shapes.contains(QStringLiteral("L 1100 100 0 1000")));
    // y = 1130 is the lower frame edge at 1110 plus the tick of 20; alignment 6 centres the label
    // below the tick.
    EXPECT_TRUE(HasText(300, 1130, 6, Number(5200, 0), 0));
    EXPECT_TRUE(HasText(1100, 1130, 6, Number(6000, 0), 0));
    // 4800 would fall at x = 100 + (4800 - 5000) = -100, so its absence shows that a multiple
    // below the range gets no label.
    EXPECT_FALSE(HasText(-100, 1130, 6, Number(4800, 0), 0));
    EXPECT_TRUE(shapes.contains(QStringLiteral("L 300 1110 0 20")));
    for (qsizetype i = 0; i < Objects->Count(); ++i) {
        EXPECT_EQ(Objects->Element(i)->Basic()->Layer(), 3);
        EXPECT_TRUE(Objects->Element(i)->Basic()->Style() & 32);
    }
    // Four borders, two north lines, three north labels with a tick each, two east lines and three
    // east labels with a tick each: 20 elements, which rules out extra ones that the checks above
    // would not notice.
    EXPECT_EQ(shapes.size(), 4 + 2 + 3 * 2 + 2 + 3 * 2);
}

TEST_F(GraphicFactoryTest, SitePlanFrameLabelsByHemisphereAndRotation)
{
    TKL_SitePlanFrameSettings frame;
    frame.GridStep = 500;
    frame.TextDecimals = 1;
    frame.RightGridText = true;
    frame.TopGridText = true;
    // The argument true selects the southern hemisphere. A line at north n is then labelled 8000 +
    // 9000 - n: the lowest line at 8000 reads 9000, the middle one keeps 8500 and the top one
    // reads 8000.
    Objects->AddSitePlanFrame(frame, 1, 5000, 6000, 8000, 9000, 10000, 1.0, true, 0, 0, 1000, 1000, 0, 0);
    const QStringList shapes = Shapes();
    // Southern hemisphere: the north labels count down from the maximum.
    EXPECT_TRUE(HasText(1020, 1000, 8, Number(9000, 1), 0)) << shapes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(HasText(1020, 500, 0, Number(8500, 1), 0));
    EXPECT_TRUE(HasText(1020, 0, 0, Number(8000, 1), 0));
    EXPECT_FALSE(HasText(1020, 1000, 8, Number(8000, 1), 0));
    // East labels keep their values; top labels horizontal with alignment 14.
    EXPECT_TRUE(HasText(0, -20, 14, Number(5000, 1), 0));
    EXPECT_TRUE(HasText(1000, -20, 14, Number(6000, 1), 0));
    // No grid lines were asked for: only ticks and labels.
    EXPECT_EQ(shapes.size(), 3 * 2 + 3 * 2);
    // Unrotated right labels: 8 for the first line, 0 for the others; rotated left 14 and
    // rotated bottom 10, rotated top 8.
    Objects->FreeAll();
    // Fresh settings drop the one decimal of the first half, so the plain literals below fit. A
    // step of 1000 over a range of 1000 leaves just the two limits of each axis to label.
    TKL_SitePlanFrameSettings labels;
    labels.GridStep = 1000;
    labels.RightGridText = true;
    labels.LeftGridText = labels.LeftGridTextRotate = true;
    labels.BottomGridText = labels.BottomGridTextRotate = true;
    labels.TopGridText = labels.TopGridTextRotate = true;
    Objects->AddSitePlanFrame(labels, 1, 5000, 6000, 8000, 9000, 10000, 1.0, false, 0, 0, 1000, 1000, 0, 0);
    const QStringList second = Shapes();
    EXPECT_TRUE(HasText(1020, 1000, 8, QStringLiteral("8000"), 0));
    EXPECT_TRUE(HasText(1020, 0, 0, QStringLiteral("9000"), 0));
    // HasText ignores the position of rotated texts, so this line and the next two tell the left,
    // bottom and top labels apart by alignment alone: 14, 10 and 8.
    EXPECT_TRUE(HasText(-20, 1000, 14, QStringLiteral("8000"), 900));
    EXPECT_TRUE(HasText(0, 1020, 10, QStringLiteral("5000"), 900));
    EXPECT_TRUE(HasText(0, -20, 8, QStringLiteral("5000"), 900));
}

TEST_F(GraphicFactoryTest, SitePlanFrameLimits)
{
    TKL_SitePlanFrameSettings frame;
    // The border is switched on so that scale 0 is seen to suppress borders as well as the grid;
    // later it is the one horizontal line that remains.
    frame.DrawTopBorder = true;
    frame.DrawHorizontalGrid = frame.DrawVerticalGrid = true;
    frame.GridStep = 100;
    // Scale 0: nothing at all.
    Objects->AddSitePlanFrame(frame, 1, 0, 1000, 0, 1000, 0, 1.0, false, 0, 0, 1000, 1000, 0, 0);
    EXPECT_EQ(Objects->Count(), 0);
    // 500 steps north: no north lines; 499 steps east: 498 inner east lines.
    frame.GridStep = 1;
    // Each axis is judged by its own number of steps. East 0 to 499 has 499 steps, and the lines
    // at 0 and 499 lie on the limits, which leaves 1 to 498. North has 500 steps and loses its
    // grid, but does not take the east grid with it.
    Objects->AddSitePlanFrame(frame, 1, 0, 499, 0, 500, 1000, 1.0, false, 0, 0, 1000, 1000, 0, 0);
    qsizetype vertical = 0;
    qsizetype horizontal = 0;
    for (const QString& shape : Shapes()) {
        const QStringList parts = shape.split(QLatin1Char(' '));
        // In "L x y w h" part 3 is the width; a line of width 0 is vertical, that is, a line of
        // constant east.
        if (parts[0] == QLatin1String("L") && parts[3] == QLatin1String("0"))
            ++vertical;
        else if (parts[0] == QLatin1String("L"))
            ++horizontal;
    }
    EXPECT_EQ(vertical, 498);
    EXPECT_EQ(horizontal, 1);  // the top border only
    // A step count: the smaller of the two rounded ranges per count.
    Objects->FreeAll();
    TKL_SitePlanFrameSettings counted;
    counted.DrawVerticalGrid = true;
    counted.UseStepCount = true;
    counted.StepCount = 4;
    // East gives 1000 / 4 = 250 and north 2000 / 4 = 500. The smaller step applies to both axes;
    // with 500 there would be a single inner line instead of three.
    Objects->AddSitePlanFrame(counted, 1, 0, 1000, 0, 2000, 10000, 1.0, false, 0, 0, 1000, 1000, 0, 0);
    EXPECT_EQ(Objects->Count(), 3);  // step 250: 250, 500, 750
    Objects->FreeAll();
    // A count of 0 gives no step to work with, so the grid is left out altogether.
    counted.StepCount = 0;
    Objects->AddSitePlanFrame(counted, 1, 0, 1000, 0, 2000, 10000, 1.0, false, 0, 0, 1000, 1000, 0, 0);
    EXPECT_EQ(Objects->Count(), 0);
}

} // namespace
} // namespace TK_GraphicObjects_Factory_test
