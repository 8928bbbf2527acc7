/*
 * Checks one line object by what it puts out: device drawing goes into small images whose pixels
 * are read back, and export drawing goes into a recording group that turns each call into text. A
 * fixture makes a fresh line and group per test and puts the global pen settings back afterwards.
 * The pattern tests compare the figures of DrawWorldSpecial with literal coordinates, so both the
 * geometry and the order of the calls are fixed by them. The remaining tests cover pen creation,
 * error logging, XOR rectangles, names that depend on the owner, conversion of an old record and
 * start-up registration.
 */
#include "graphics/primitives/TK_Line.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "core/legacy/KL3_DrawRecords.h"
#include "core/messages/MessageText.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Stream.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/KolvexLineExport.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_PenStylePalette.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/core/legacy/KL3_Old_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QBuffer>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace TK_Line_test {
namespace {

using namespace DrawImage_fixture;

// What reaches an export group, as text: "L x1 y1 x2 y2", "C x y r", "A x1 y1 x2 y2 x3 y3 x4 y4",
// each with the layer.
class TRecordingGroup final : public IKolvexLineExportGroup {
public:
    void AddLine(const TKClass_Line& line, qint32 layer, double x1, double y1, double x2, double y2) override
    {
        // Check runs before the append, so a figure that raises is not recorded and Figures keeps
        // exactly those accepted before it.
        Check(line, layer);
        Figures.append(QStringLiteral("L %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2));
    }
    void AddCircle(const TKClass_Line& line, qint32 layer, double x, double y, double r) override
    {
        Check(line, layer);
        Figures.append(QStringLiteral("C %1 %2 %3").arg(x).arg(y).arg(r));
    }
    void AddArc(const TKClass_Line& line, qint32 layer, double x1, double y1, double x2, double y2, double x3,
                double y3, double x4, double y4) override
    {
        Check(line, layer);
        Figures.append(QStringLiteral("A %1 %2 %3 %4 %5 %6 %7 %8")
                           .arg(x1).arg(y1).arg(x2).arg(y2).arg(x3).arg(y3).arg(x4).arg(y4));
    }
    // The line model hands over no texts.
    void AddText(const TKClass_Font&, qint32, double, double, const QString& text) override
    {
        ADD_FAILURE() << "a text reached the line export: " << text.toStdString();
    }
    // Keeps the order of recording, so lines and circles of a mixed pattern can be compared
    // separately without losing their sequence.
    QStringList Starting(QChar kind) const
    {
        QStringList result;
        for (const QString& f : Figures) {
            if (f.startsWith(kind))
                result.append(f);
        }
        return result;
    }
    // Compared by address and not owned; it has to be the very line under test, not an equal one.
    const TKClass_Line* Expected = nullptr;
    qint32 ExpectedLayer = 0;
    int FailAfter = -1;   // raises at this figure
    QStringList Figures;

private:
    void Check(const TKClass_Line& line, qint32 layer)
    {
        EXPECT_EQ(&line, Expected);
        EXPECT_EQ(layer, ExpectedLayer);
        // The size is the zero-based number of the figure about to be added: with FailAfter 2 two
        // figures pass and the third raises. The default of -1 switches this off.
        if (FailAfter >= 0 && Figures.size() == FailAfter)
            throw std::runtime_error("the export group is full");
    }
};

class LineTest : public GraphicsFixture {
protected:
    void SetUp() override
    {
        GraphicsFixture::SetUp();
        Line = TK_Kolvex::CreateRoot<TKClass_Line>();
        Group.Expected = Line.get();
        // Calls in these tests that hand over the group pass 7 as the layer, so a lost or altered
        // layer shows up in Check.
        Group.ExpectedLayer = 7;
    }
    void TearDown() override
    {
        // The line goes before the base fixture is torn down, the reverse of the order in SetUp.
        Line.reset();
        // The factor and the pen mode are global and not part of the line; without the reset the
        // last row of the pen table would carry over into later tests.
        SetPrintPenFactor(1);
        SetUseGeometricPens(true);
        GraphicsFixture::TearDown();
    }
    // The special pattern into the recording group.
    QStringList Exported(qint32 type, qint32 x1, qint32 y1, qint32 y2, qint32 breite, qint32 par1, qint32 par2,
                         bool doppelt)
    {
        // Emptied first, so the result holds the figures of this one call. The device context is
        // null, which leaves the group as the only target.
        Group.Figures.clear();
        const TWO_System page = TWO_System::CreatePage(1000, 1000);
        Line->DrawWorldSpecial(nullptr, &Group, page, 7, type, x1, y1, y2, breite, par1, par2, doppelt, false);
        // Returned by value: a list kept by a test stays as it is when the next call clears the
        // group.
        return Group.Figures;
    }
    TKOwned<TKClass_Line> Line;
    TRecordingGroup Group;
};

TEST_F(LineTest, Defaults)
{
    EXPECT_EQ(Line->Style(), 1);
    EXPECT_EQ(Line->Color(), 0);
    EXPECT_TRUE(Line->ExtendedPen());
    EXPECT_EQ(Line->Width(), 0);
    // On a page this default gives a pen of one pixel, as the first row of the pen table shows.
    EXPECT_EQ(Line->WidthHMM(), 10);
    EXPECT_EQ(Line->WinStyle(), 0);
    EXPECT_EQ(Line->ClassChangeMsg(), 201);
    EXPECT_EQ(KolvexClassIDOf(QStringLiteral("TKClass_Line")), LineClassID);
}

TEST_F(LineTest, Pens)
{
    const TWO_System page = TWO_System::CreatePage(1000, 1000);
    // World y growing upward: ConWS is negative.
    const TWO_System chart = TWO_System::Create(0, 0, 1000, 1000, 0, 1000, 1000, 0, false, FitType::UnFit);
    // The upward rows prove that the magnitude is used only if the conversion really is negative,
    // so the test stops here when it is not.
    ASSERT_LT(chart.ConWS(5), 0);
    struct Case {
        const char* name;
        quint8 style;
        bool extended;
        quint8 width;
        quint16 widthHMM;
        // Multiplies the pixel width, with 0 counted as 1: at factor 4 width 2 gives 8 and width 0
        // gives 4. Factor 1 leaves even 0 as it is.
        qint32 printFactor;
        bool geometric;
        const TWO_System* world;
        Qt::PenStyle penStyle;
        // Not looked at for rows without a pen, because the loop goes on to the next row before
        // comparing widths.
        double penWidth;
        QList<qreal> dashPixels;   // the dash pattern in pixels; empty: none
    };
    // With an extended pen widthHMM decides, a tenth of it being the width in page units: 50 gives
    // 5 pixels and 4 gives 0. Without it the plain pixel width decides. The rows keep the unused
    // one of the two at its default.
    const Case cases[] = {
        {"default: one pixel", 1, true, 0, 10, 1, true, &page, Qt::SolidLine, 1, {}},
        {"no line", 0, true, 0, 10, 1, true, &page, Qt::NoPen, 0, {}},
        {"half a millimetre", 1, true, 0, 50, 1, true, &page, Qt::SolidLine, 5, {}},
        {"upward world: the magnitude", 1, true, 0, 50, 1, true, &chart, Qt::SolidLine, 5, {}},
        {"thinnest paper width", 1, true, 0, 4, 1, true, &page, Qt::SolidLine, 0, {}},
        {"dashed, two pixels", 2, true, 0, 20, 1, true, &page, Qt::CustomDashLine, 2, {60, 20}},
        {"dash-dot, one pixel", 4, true, 0, 10, 1, true, &page, Qt::CustomDashLine, 1, {30, 20, 10, 20}},
        {"dash-dot-dot, upward", 5, true, 0, 10, 1, true, &chart, Qt::CustomDashLine, 1, {30, 10, 10, 10, 10, 10}},
        {"dotted, thinnest", 3, true, 0, 0, 1, true, &page, Qt::CustomDashLine, 0, {10, 10}},
        {"no palette entry: solid", 9, true, 0, 30, 1, true, &page, Qt::SolidLine, 3, {}},
        {"cosmetic pens", 3, true, 0, 10, 1, false, &page, Qt::DotLine, 0, {}},
        {"pixels: thinnest", 1, false, 0, 10, 1, true, &page, Qt::SolidLine, 0, {}},
        {"pixels: three", 1, false, 3, 10, 1, true, &page, Qt::SolidLine, 3, {}},
        {"printed: factor for the thinnest", 1, false, 0, 10, 4, true, &page, Qt::SolidLine, 4, {}},
        {"printed: width times factor", 1, false, 2, 10, 4, true, &page, Qt::SolidLine, 8, {}},
        {"factor 1 leaves the width", 1, false, 2, 10, 1, true, &page, Qt::SolidLine, 2, {}},
        {"pixels: dashed", 2, false, 1, 10, 1, true, &page, Qt::DashLine, 0, {}},
        {"pixels: wide dashes are solid", 2, false, 3, 10, 1, true, &page, Qt::SolidLine, 3, {}},
    };
    for (const Case& c : cases) {
        // Every setting is written for each row, so no row depends on the one before it.
        Line->SetStyle(c.style);
        Line->SetExtendedPen(c.extended);
        Line->SetWidth(c.width);
        Line->SetWidthHMM(c.widthHMM);
        // Red sits in the lowest byte, which is why 0x0000FF is expected as QColor(255, 0, 0), and
        // 0xFF0000 further down as blue.
        Line->SetColor(0x0000FF);
        SetPrintPenFactor(c.printFactor);
        SetUseGeometricPens(c.geometric);
        const QPen pen = Line->CreatePen(*c.world);
        EXPECT_EQ(pen.style(), c.penStyle) << c.name;
        if (c.penStyle == Qt::NoPen)
            continue;
        EXPECT_DOUBLE_EQ(pen.widthF(), c.penWidth) << c.name;
        EXPECT_EQ(pen.color(), QColor(255, 0, 0)) << c.name;
        if (c.extended && c.geometric) {
            EXPECT_EQ(pen.capStyle(), Qt::RoundCap) << c.name;
        }
        if (!c.dashPixels.isEmpty()) {
            QList<qreal> pixels;
            // Qt gives dash lengths in units of the pen width, with a width of 0 counting as one
            // pixel. For the two-pixel dashed row a pattern of 30 and 10 therefore becomes 60 and
            // 20 pixels.
            for (const qreal d : pen.dashPattern())
                pixels.append(d * std::max(1.0, pen.widthF()));
            EXPECT_EQ(pixels, c.dashPixels) << c.name;
        }
    }
    EXPECT_EQ(CreateNullPen().style(), Qt::NoPen);
    // Style 5 yields no pen even though a width of 3 is asked for.
    EXPECT_EQ(CreateGDIPen(5, 3, 0).style(), Qt::NoPen);
    EXPECT_EQ(CreateGDIPen(1, 1, 0xFF0000).style(), Qt::DashLine);
    EXPECT_EQ(CreateGDIPen(1, 1, 0xFF0000).color(), QColor(0, 0, 255));
}

TEST_F(LineTest, PrintPenFactorGuardRestores)
{
    SetPrintPenFactor(1);
    {
        // The inner block ends the guard's life before the last check, which then sees the value
        // from before the guard.
        TPrintPenFactorGuard printing(3);
        EXPECT_EQ(PrintPenFactor(), 3);
    }
    EXPECT_EQ(PrintPenFactor(), 1);
}

TEST_F(LineTest, StdPenStyle)
{
    struct Case {
        quint32 penStyle;
        quint8 style;
    };
    // 0 to 4 become the style one higher and 5 becomes 0, the style without a line. For 6 and 17
    // the expected 4 is the value set beforehand: numbers beyond 5 leave the style alone.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {6, 4}, {17, 4}};
    for (const Case& c : cases) {
        Line->SetStyle(4);
        Line->SetStdPenStyle(c.penStyle);
        EXPECT_EQ(Line->Style(), c.style) << c.penStyle;
    }
    Line->SetStyle(4);
    // The way back is one lower, so style 4 gives 3; a style outside the table falls back to 0.
    EXPECT_EQ(Line->WinStyle(), 3);
    Line->SetStyle(6);
    EXPECT_EQ(Line->WinStyle(), 0) << "no entry";
}

TEST_F(LineTest, DrawingOnADeviceRestoresThePen)
{
    const QImage drawn = Drawn(20, 20, [this](TKolvexDC& dc) {
        const TWO_System page = TWO_System::CreatePage(20, 20);
        // Compared again after four different drawing calls: each has to put the caller's pen back
        // once it has used its own.
        const QPen before = dc.Pen();
        Line->SetColor(0x0000FF);
        Line->DrawDCWorld(dc, page, 2, 2, 12, 2);
        Line->DrawRectangle(dc, page, 2, 5, 8, 9);
        Line->DrawCircle(dc, page, 15, 15, 3);
        Line->DrawDCDevice(dc, page, 2, 17, 7, 17);
        EXPECT_EQ(dc.Pen(), before);
    });
    // The line from 2 to 12 covers x 2 to 11, ten pixels.
    for (int x = 2; x < 12; ++x)
        EXPECT_EQ(drawn.pixel(x, 2), kRed) << x;
    EXPECT_EQ(drawn.pixel(12, 2), kWhite) << "the end pixel is excluded";
    // Drawn alone on a new image, so the bounds belong to the rectangle only. Unlike the end of a
    // line, its corner at 8, 9 is inked.
    EXPECT_EQ(InkBounds(Drawn(20, 20, [this](TKolvexDC& dc) {
                  Line->DrawRectangle(dc, TWO_System::CreatePage(20, 20), 2, 5, 8, 9);
              })),
              QRect(QPoint(2, 5), QPoint(8, 9)));
    // Style 0: nothing at all.
    Line->SetStyle(0);
    const QImage none = Drawn(20, 20, [this](TKolvexDC& dc) {
        const TWO_System page = TWO_System::CreatePage(20, 20);
        Line->DrawDCWorld(dc, page, 2, 2, 12, 2);
        // The number 4 counts the points that are used of the four x, y pairs after it.
        Line->DrawDCWorldAnstrich(dc, page, 4, 1, 1, 9, 1, 9, 9, 1, 9);
        Line->DrawRectangle(dc, page, 2, 5, 8, 9);
        Line->DrawCircle(dc, page, 15, 15, 3);
        Line->DrawWorldSpecial(&dc, nullptr, page, 0, 1, 10, 0, 20, 4, 5, 2, false, false);
    });
    // 20 by 20 pixels, so not a single one was touched.
    EXPECT_EQ(CountPixels(none, kWhite), 400);
}

TEST_F(LineTest, ExportPathsReachTheGroupAndMakeNoPen)
{
    const TWO_System page = TWO_System::CreatePage(100, 100);
    QImage image = WhiteImage(100, 100);
    TKolvexDC dc(&image);
    // A pen unlike the line's own, so that a selection made by the export path would be noticed.
    const QPen callers(Qt::green, 3);
    dc.SelectPen(callers);
    Line->DrawWorld(&dc, &Group, page, 7, 1, 2, 3, 4);
    // Four points give three segments; the outline is not closed back to the first point.
    Line->DrawWorldAnstrich(&dc, &Group, page, 7, 4, 0, 0, 10, 0, 10, 10, 0, 10);
    // With a count of 2 only the first two points are joined and the remaining pairs are ignored.
    Line->DrawWorldAnstrich(&dc, &Group, page, 7, 2, 0, 0, 5, 5, 9, 9, 9, 9);
    Line->DrawCircle(&dc, &Group, page, 7, 50, 50, 8, true);
    Line->DrawArcChordPie(&dc, &Group, page, 7, SymArc, 0, 0, 20, 20, 20, 10, 10, 0);
    Line->DrawArcChordPie(&dc, &Group, page, 7, SymPie, 0, 0, 20, 20, 20, 10, 10, 0);
    Line->DrawArcChordPie(&dc, &Group, page, 7, SymChord, 0, 0, 20, 20, 20, 10, 10, 0);
    EXPECT_EQ(Group.Figures, QStringList({"L 1 2 3 4", "L 0 0 10 0", "L 10 0 10 10", "L 10 10 0 10", "L 0 0 5 5",
                                          "C 50 50 8", "A 0 0 20 20 20 10 10 0"}))
        << "the circle is not filled, pies and chords are not exported";
    EXPECT_EQ(dc.Pen(), callers) << "no pen is made or selected";
    // Painting is ended before the pixels of the image are read.
    dc.Painter().end();
    EXPECT_EQ(CountPixels(image, kWhite), 100 * 100) << "nothing is drawn";

    // Filled circles of the export: every smaller whole pixel radius follows.
    Group.Figures.clear();
    // A world of 100 units on 200 pixels, so radius 2 covers 4 pixels. The outer circle keeps its
    // radius, then 3, 2 and 1 pixels follow as 1.5, 1 and 0.5 units. Halves round to the even
    // number, giving 2, 1 and 0, hence the repeated circle of radius 2.
    const TWO_System half = TWO_System::Create(0, 100, 100, 0, 0, 200, 200, 0, false, FitType::UnFit);
    Line->MakeCircle(nullptr, &Group, half, 7, QPointF(5, 6), 2, true);
    EXPECT_EQ(Group.Figures, QStringList({"C 5 6 2", "C 5 6 2", "C 5 6 1", "C 5 6 0"}))
        << "4 pixels: radii Round(1.5), Round(1), Round(0.5) in world units";
    Group.Figures.clear();
    // The radius is passed on unrounded, and at one pixel per unit there is no smaller whole pixel
    // radius left to add.
    Line->MakeCircle(nullptr, &Group, page, 7, 5, 6, 0.2, true);
    EXPECT_EQ(Group.Figures, QStringList({"C 5 6 0.2"})) << "below a pixel: one circle";
    // Style 0 exports nothing; the Make operations do not look at it.
    Group.Figures.clear();
    Line->SetStyle(0);
    Line->DrawExpWorld(&Group, page, 7, 1, 2, 3, 4);
    Line->DrawCircle(nullptr, &Group, page, 7, 1, 1, 1, false);
    Line->MakeLine(nullptr, &Group, page, 7, QPointF(1, 2), QPointF(3, 4));
    EXPECT_EQ(Group.Figures, QStringList({"L 1 2 3 4"}));
}

TEST_F(LineTest, MakeOperationsUseTheDeviceContextsPen)
{
    const QImage image = Drawn(30, 30, [this](TKolvexDC& dc) {
        const TWO_System page = TWO_System::CreatePage(30, 30);
        Line->SetStyle(0);   // not looked at
        dc.SelectPen(QPen(Qt::red, 0));
        // Without a brush only outlines are inked, so the pixels checked below come from the pen.
        dc.SelectBrush(Qt::NoBrush);
        Line->MakeLine(&dc, nullptr, page, 0, 1, 1, 9, 1);
        Line->MakeCircle(&dc, nullptr, page, 0, 20, 20, 4, false);
        Line->MakeArcChordPie(&dc, nullptr, page, 0, SymRectangle, 0, 0, 29, 29, 0, 0, 29, 29);
        // The box has its centre at 5, 15 and both end points lie at y 15, so the chord is the
        // horizontal diameter and its straight edge passes through 5, 15.
        Line->MakeArcChordPie(&dc, nullptr, page, 0, SymChord, QPointF(0, 10), QPointF(10, 20), QPointF(10, 15),
                              QPointF(0, 15));
    });
    EXPECT_EQ(image.pixel(1, 1), kRed);
    EXPECT_EQ(image.pixel(16, 20), kRed);
    EXPECT_EQ(image.pixel(24, 20), kRed);
    EXPECT_EQ(image.pixel(0, 15), kRed) << "the chord's left end";
    EXPECT_EQ(image.pixel(5, 15), kRed) << "its straight edge";
    EXPECT_EQ(image.pixel(29, 29), kWhite) << "a rectangle kind draws nothing";
}

TEST_F(LineTest, SpecialDashes)
{
    // Par1 100, Par2 40 from 0 to 250: dashes 0-60, 100-160 and 200-250.
    EXPECT_EQ(Exported(2, 50, 0, 250, 0, 100, 40, false),
              QStringList({"L 50 0 50 60", "L 50 100 50 160", "L 50 200 50 250"}));
    // Doubled columns stand a whole sixth of the period to either side: 100 / 6 gives 16, hence x
    // 34 and 66. The left column is complete before the right one starts, and the last dash, which
    // would reach 260, is cut at 230.
    EXPECT_EQ(Exported(2, 50, 0, 230, 0, 100, 40, true),
              QStringList({"L 34 0 34 60", "L 34 100 34 160", "L 34 200 34 230", "L 66 0 66 60", "L 66 100 66 160",
                           "L 66 200 66 230"}));
    // The sixth applies to the unbroken kind as well: 60 / 6 gives 10, hence 40 and 60.
    EXPECT_EQ(Exported(1, 50, 0, 250, 0, 60, 0, true), QStringList({"L 40 0 40 250", "L 60 0 60 250"}));
    // On a device: the column of the pattern with the one-pixel rules.
    const QImage image = Drawn(10, 260, [this](TKolvexDC& dc) {
        Line->DrawWorldSpecial(&dc, nullptr, TWO_System::CreatePage(10, 260), 0, 2, 5, 0, 250, 0, 100, 40, false,
                               false);
    });
    for (int y = 0; y < 260; ++y) {
        // The exported dashes 0-60, 100-160 and 200-250 again, read with the end pixel left out:
        // 60, 160 and 250 stay white.
        const bool inked = (y < 60) || (y >= 100 && y < 160) || (y >= 200 && y < 250);
        EXPECT_EQ(image.pixel(5, y) == kBlack, inked) << y;
    }
    // Counted over the whole image, so the sum also shows that no other column received ink.
    EXPECT_EQ(CountPixels(image, kBlack), 60 + 60 + 50);
}

// Each arc is cut from a circle as wide as the period, its centre a quarter period beside the
// axis: box 75 to 175 has its centre at x 125 and bulges left to 75. Arcs run counterclockwise, so
// a left bulge goes from top to bottom, while a right bulge swaps its end points and goes from
// bottom to top. The cut arc ends at 125 - 48 = 77, as its centre height 215 is 15 below y 200 and
// the half width there is 48.
TEST_F(LineTest, SpecialWaves)
{
    // P 100: q 25, c Round(7.296) = 7, step 86; from 0 to 200: two arcs and the part of a third
    // that ends at y 200 (rest 28, g 15, w Round(47.7) = 48).
    EXPECT_EQ(Exported(3, 100, 0, 200, 0, 100, 0, false),
              QStringList({"L 100 0 100 0", "A 75 -7 175 93 100 0 100 86", "L 100 86 100 86",
                           "A 25 79 125 179 100 172 100 86", "L 100 172 100 172", "A 75 165 175 265 100 172 77 200"}));
    // A rest of 5 or less ends after the last full arc.
    const QStringList short5 = Exported(3, 100, 0, 177, 0, 100, 0, false);
    // Two full arcs end at 172, which leaves 5. Each arc brings its zero-length line along, so two
    // arcs make four figures.
    EXPECT_EQ(short5.size(), 4);
    EXPECT_TRUE(short5.last().startsWith(QStringLiteral("A 25 79")));
    // A rest after an odd number of arcs bulges to the right: from y 114 up to the last end.
    EXPECT_EQ(Exported(3, 100, 0, 114, 0, 100, 0, false).last(), QStringLiteral("A 25 79 125 179 123 114 100 86"));
    // Double: the second wave starts again with a left bulge.
    const QStringList twice = Exported(3, 100, 0, 90, 0, 100, 0, true);
    // The range of 90 leaves a rest of 4 after one arc, so each wave consists of one line and one
    // arc.
    EXPECT_EQ(twice.size(), 4);
    // The axes lie at 84 and 116, and each box starts 25 to the left of its axis, at 59 and 91.
    // Both arcs have centres to the right of their axis, the mark of a left bulge.
    EXPECT_EQ(twice.at(1), QStringLiteral("A 59 -7 159 93 84 0 84 86"));
    EXPECT_EQ(twice.at(3), QStringLiteral("A 91 -7 191 93 116 0 116 86"));
}

TEST_F(LineTest, SecondWaveDottedOnADevice)
{
    // Gives a pen two pixels wide on this page.
    Line->SetWidthHMM(20);
    const auto draw = [this](bool dashed) {
        return Drawn(200, 400, [this, dashed](TKolvexDC& dc) {
            dc.SelectBrush(Qt::NoBrush);
            Line->DrawWorldSpecial(&dc, nullptr, TWO_System::CreatePage(200, 400), 0, 3, 100, 0, 380, 0, 100, 0,
                                   true, dashed);
        });
    };
    const QImage plain = draw(false);
    const QImage dotted = draw(true);
    // Counts the ink in the columns from left up to but not including right. Requiring ink in the
    // plain image keeps two empty strips from passing as equal.
    const auto inkIn = [](const QImage& image, int left, int right) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = left; x < right; ++x)
                count += image.pixel(x, y) != kWhite ? 1 : 0;
        }
        return count;
    };
    // The waves run along x 84 and 116 (d6 16 from the axis), each reaching 25 pixels to its
    // other side: left of x 90 lies the first wave alone, right of x 110 the second.
    EXPECT_GT(inkIn(plain, 0, 90), 0);
    EXPECT_EQ(inkIn(dotted, 0, 90), inkIn(plain, 0, 90));
    // Fewer than three quarters of the plain ink must remain, a margin wide enough that small
    // differences at the edges do not decide the result.
    EXPECT_LT(inkIn(dotted, 110, 200), inkIn(plain, 110, 200) * 3 / 4) << "gaps in the second wave";
}

TEST_F(LineTest, SpecialSawToothHalfCirclesAndLadders)
{
    // Saw-tooth: base X1 + d4, two teeth and the rest of 20 (Round(20 * 20 / 40) = 10).
    EXPECT_EQ(Exported(4, 100, 0, 100, 0, 40, 0, false),
              QStringList({"L 110 0 90 40", "L 90 40 110 40", "L 110 40 90 80", "L 90 80 110 80",
                           "L 110 80 100 100"}));
    // The range has length zero here, so not even the base point is exported.
    EXPECT_EQ(Exported(4, 100, 0, 0, 0, 60, 0, true), QStringList()) << "no full period, no rest: nothing";
    // With period 60 the sixth is 10 and the quarter 15. The bases lie at 100 - 10 + 15 = 105 and
    // 100 + 10 + 15 = 125, the tips 30 further left at 75 and 95.
    const QStringList doubleTooth = Exported(4, 100, 0, 60, 0, 60, 0, true);
    EXPECT_EQ(doubleTooth, QStringList({"L 105 0 75 60", "L 75 60 105 60", "L 125 0 95 60", "L 95 60 125 60"}));
    // Half circles: the lower half of each period.
    EXPECT_EQ(Exported(5, 100, 0, 90, 0, 40, 0, false),
              QStringList({"A 80 0 120 40 80 20 120 20", "A 80 40 120 80 80 60 120 60"}));
    // Ladders: the rails and a rung at the end of every period.
    EXPECT_EQ(Exported(13, 100, 0, 50, 30, 20, 0, false),
              QStringList({"L 85 0 85 50", "L 115 0 115 50", "L 85 20 115 20", "L 85 40 115 40"}));
    // This kind adds a line along the axis, drawn after the rails and rungs.
    EXPECT_EQ(Exported(14, 100, 0, 50, 30, 20, 0, false).last(), QStringLiteral("L 100 0 100 50"));
    // 15 and 0 lie outside the kinds that draw and end without any figure.
    EXPECT_TRUE(Exported(15, 100, 0, 50, 30, 20, 0, false).isEmpty());
    EXPECT_TRUE(Exported(0, 100, 0, 50, 30, 20, 0, false).isEmpty());
}

TEST_F(LineTest, SpecialDotsAndCircles)
{
    // P 60: d6 10, d4 15; one per full period at Y1 + kP + 50.
    const QStringList dots = Exported(6, 100, 0, 130, 0, 60, 0, false);
    QStringList centres;
    for (const QString& circle : dots) {
        // A filled dot also exports its smaller circles at the same centre; only the outermost has
        // radius 10.
        if (circle.endsWith(QStringLiteral(" 10")))
            centres.append(circle);
    }
    EXPECT_EQ(centres, QStringList({"C 100 50 10", "C 100 110 10"}));
    // Radius 10 is 10 pixels on this page, so radii 9 down to 1 follow the outer circle. The range
    // of 130 holds two full periods, and the rest of 10 gets no dot.
    EXPECT_EQ(dots.size(), 2 * 10) << "filled: nine smaller circles each";
    struct Case {
        qint32 type;
        bool doppelt;
        QStringList lines;
        QStringList circles;   // the first circle of each column
    };
    // The range of 70 holds one full period of 60, so each column has a single dot. Columns stand
    // a quarter period, 15, beside the axis and a line beside a single column stands a sixth, 10,
    // on the other side: 85, 115 and 90.
    const Case cases[] = {
        {6, true, {}, {"C 85 50 10", "C 115 50 10"}},
        {7, false, {"L 90 0 90 70"}, {"C 115 50 10"}},
        {8, false, {"L 100 0 100 70"}, {"C 85 50 10", "C 115 50 10"}},
        {9, false, {}, {"C 100 50 1"}},
        {9, true, {}, {"C 85 50 1", "C 115 50 1"}},
        {10, false, {}, {"C 100 50 10"}},
        {11, false, {"L 90 0 90 70"}, {"C 115 50 10"}},
        {12, true, {"L 100 0 100 70"}, {"C 85 50 10", "C 115 50 10"}},
    };
    for (const Case& c : cases) {
        const QStringList figures = Exported(c.type, 100, 0, 70, 0, 60, 20, c.doppelt);
        EXPECT_EQ(Group.Starting(u'L'), c.lines) << c.type;
        QStringList first;
        QString previousX;
        for (const QString& circle : Group.Starting(u'C')) {
            const QString x = circle.section(u' ', 1, 1);
            // A change of x marks a new column, which works because the circles of one dot follow
            // each other directly. The first of them is the outer one.
            if (x != previousX)
                first.append(circle);
            previousX = x;
        }
        EXPECT_EQ(first, c.circles) << c.type;
        // Kinds 6 to 8 are filled and give ten circles per dot, from radius 10 down to 1; 9 to 12
        // give just the one.
        const bool filled = c.type >= 6 && c.type <= 8;
        const qsizetype perColumn = filled ? 10 : 1;
        EXPECT_EQ(Group.Starting(u'C').size(), c.circles.size() * perColumn) << c.type;
    }
}

TEST_F(LineTest, FilledDotsTakeTheLineColour)
{
    Line->SetColor(0x0000FF);
    const QImage image = Drawn(60, 80, [this](TKolvexDC& dc) {
        // Neither the line colour nor the paper colour, so the two centres below tell which brush
        // filled them.
        const QBrush brush(Qt::green);
        dc.SelectBrush(brush);
        Line->DrawWorldSpecial(&dc, nullptr, TWO_System::CreatePage(60, 80), 0, 6, 20, 0, 70, 0, 60, 0, false, false);
        EXPECT_EQ(dc.Brush(), brush) << "the brush is restored";
        // Drawn after the filled pattern in the same device context: the open circle shows the
        // green brush only if the first call has put it back.
        Line->DrawWorldSpecial(&dc, nullptr, TWO_System::CreatePage(60, 80), 0, 10, 45, 0, 70, 0, 60, 0, false, false);
    });
    EXPECT_EQ(image.pixel(20, 50), kRed) << "the dot's centre, in the line colour";
    EXPECT_EQ(image.pixel(45, 50), 0xFF00FF00) << "an open circle takes the device context's brush";
}

TEST_F(LineTest, FailureInsideAPatternEndsItAndIsLogged)
{
    // Static because a message handler has to be a plain function pointer, and a lambda converts
    // to one only without captures. A static list can be used without capturing; it is cleared in
    // case the test runs more than once.
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context,
                                                               const QString& text) {
        // Other categories are dropped, so unrelated Qt messages do not disturb the count.
        if (QString::fromLatin1(context.category) == QStringLiteral("kolvex.graphics"))
            messages.append(text);
    });
    QImage image = WhiteImage(50, 50);
    {
        TKolvexDC dc(&image);
        const QPen before = dc.Pen();
        // Par1, the period, is 0 here. The call fails before any ink, returns normally and leaves
        // a message naming the period.
        Line->DrawWorldSpecial(&dc, nullptr, TWO_System::CreatePage(50, 50), 0, 2, 10, 0, 40, 0, 0, 0, false, false);
        EXPECT_EQ(dc.Pen(), before);
        Group.FailAfter = 2;
        // A ladder exports its two rails first, so with FailAfter 2 the first rung raises. The
        // exception stays inside DrawWorldSpecial.
        Line->DrawWorldSpecial(&dc, &Group, TWO_System::CreatePage(50, 50), 7, 13, 20, 0, 40, 10, 5, 0, false, false);
        EXPECT_EQ(Group.Figures.size(), 2) << "the pattern ends at the failure";
        EXPECT_EQ(dc.Pen(), before);
    }
    // Put back before the fatal assertion below, which would leave the function with the handler
    // still installed.
    qInstallMessageHandler(previous);
    ASSERT_EQ(messages.size(), 2) << "one message per failed call";
    EXPECT_TRUE(messages.at(0).contains(QStringLiteral("period")));
    EXPECT_TRUE(messages.at(1).contains(QStringLiteral("export group is full")));
    EXPECT_EQ(CountPixels(image, kWhite), 50 * 50);
}

TEST_F(LineTest, XorRectanglesRemoveThemselves)
{
    QImage image = WhiteImage(30, 30);
    // One coloured pixel inside the box shows that the background survives the drawing and the
    // erasing.
    image.setPixel(10, 10, kRed);
    const QImage before = image.copy();
    QImage band;
    QImage moved;
    {
        TKolvexDC dc(&image);
        const QPen pen = dc.Pen();
        TKClass_Line::DrawXorRectangle(dc, QPoint(2, 2), QPoint(20, 15));
        // A deep copy, as the device context goes on changing the image itself.
        band = image.copy();
        EXPECT_EQ(dc.Pen(), pen);
        EXPECT_EQ(dc.MixMode(), kmix_CopyPen);
        // Inverting the same pixels a second time restores them, so erasing needs exactly the same
        // two corners as drawing.
        TKClass_Line::DrawXorRectangle(dc, QPoint(2, 2), QPoint(20, 15));
        EXPECT_EQ(image, before) << "drawn twice: gone";
        QPoint corner(20, 15);
        TKClass_Line::DrawXorRectangle(dc, QPoint(2, 2), corner);
        // The last argument is read and written: it names the box to erase and then receives the
        // new corner. The caller has to keep it unchanged between moves, or the old box is not
        // removed.
        TKClass_Line::MoveXorRectangle(dc, QPoint(2, 2), QPoint(25, 25), corner);
        EXPECT_EQ(corner, QPoint(25, 25));
        moved = image.copy();
        TKClass_Line::MoveXorRectangle(dc, QPoint(2, 2), QPoint(25, 25), corner);
        EXPECT_EQ(image, moved) << "the same corner again: erased and drawn again";
    }
    EXPECT_NE(band, before);
    // The band: dots on the outline of the box, nothing elsewhere.
    int changed = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            if (band.pixel(x, y) == before.pixel(x, y))
                continue;
            ++changed;
            // The second corner is excluded: from 2, 2 to 20, 15 the outline runs along x 2 and 19
            // and y 2 and 14.
            const bool outline =
                ((x == 2 || x == 19) && y >= 2 && y <= 14) || ((y == 2 || y == 14) && x >= 2 && x <= 19);
            EXPECT_TRUE(outline) << x << "," << y;
        }
    }
    EXPECT_GT(changed, 10);
    // The box is 18 by 13 pixels, so a solid outline would come close to this limit of 62.
    EXPECT_LT(changed, 2 * (18 + 13)) << "dotted, not solid";
    EXPECT_EQ(band.pixel(10, 10), kRed) << "inside the band nothing changes";
    EXPECT_NE(moved, band);
}

TEST_F(LineTest, NamesAndImagesByOwner)
{
    struct Case {
        quint16 owner;   // 0: none
        quint8 ident;
        quint16 message;
        qint32 image;
    };
    // The name depends on the class ID of the owner together with the ident under which it holds
    // the line. The image need not follow the name: OutLineClassID with ident 2 keeps the general
    // name 1025 but has image 31.
    const Case cases[] = {
        {0, 1, 1025, 87},
        {SignOutLineClassID, 1, 1030, 31},
        {OutLineClassID, 2, 1025, 31},
        {DataSeqGridLinesClassID, 1, 1277, 87},
        {DataSeqGridLinesClassID, 2, 1278, 87},
        {DataSeqGridClassID, 4, 3061, 87},
        {WellTextClassID, 1, 1167, 87},
        {SubLayersK1InterbeddingLinesClassID, 1, 3216, 87},
        {KDChartTemplateClassID, 3, 3103, 87},
        {KDChartTemplateClassID, 4, 1277, 87},
        {KDChartTemplateClassID, 5, 1278, 87},
        {KDChartTemplateClassID, 7, 5399, 87},
        {KDChartTemplateClassID, 8, 5400, 87},
        {KDChartTemplateSingleChartsClassID, 1, 3103, 87},
        {KReportHeaderClassID, 2, 3060, 87},
        {GWaterGraphicOptionsClassID, 3, 3241, 19},
        {GWaterGraphicOptionsClassID, 4, 1167, 87},
        {LayerBordersClassID, 1, 1212, 87},
        {LayerBordersClassID, 2, 1213, 87},
        {LogTableClassID, 2, 1165, 87},
        {LogTableClassID, 3, 1213, 87},
        {LogTableClassID, 4, 1167, 87},
        {ReportLayoutClassID, 5, 1030, 31},
        {ReportLayoutClassID, 6, 3097, 87},
        {ReportLayoutClassID, 7, 3098, 87},
        {SampleGraphicOptionsClassID, 2, 3237, 19},
        {SampleGraphicOptionsClassID, 3, 3235, 87},
        {SampleGraphicOptionsClassID, 4, 3236, 87},
        {SampleTableClassID, 1, 1212, 87},
        {SampleTableClassID, 2, 1213, 87},
        {SampleTableClassID, 3, 1167, 87},
        {SubLayersBISWENLinesClassID, 1, 3216, 87},
        {SubLayersBISWENLinesClassID, 2, 3217, 87},
        {SubLayersBISWENLinesClassID, 3, 3218, 87},
        {KDChartLineConnectionClassID, 1, 5840, 87},
    };
    for (const Case& c : cases) {
        TKOwned<TK_Kolvex> owner = c.owner ? TK_Kolvex::CreateRoot(OwnerStandIn(c.owner))
                                           : TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TK_Kolvex>());
        TKOwned<TKClass_Line> child = TK_Kolvex::CreateChild<TKClass_Line>(owner.get());
        // The plain pointer is taken before release hands the child to the owner, and it is valid
        // as long as the owner lives.
        TKClass_Line* line = child.get();
        owner->SetObject(c.ident, child.release());
        EXPECT_EQ(line->UserClassName(), MessageText(c.message)) << c.owner << "/" << int(c.ident);
        EXPECT_EQ(line->ClassImageIndex(), c.image) << c.owner << "/" << int(c.ident);
    }
    // The owner may be any ancestor; the first rule of the table wins.
    TKOwned<TK_Kolvex> borders = TK_Kolvex::CreateRoot(OwnerStandIn(LayerBordersClassID));
    // Builds borders, outline and line nested in each other. With ident 1 the line fits the rule
    // of either ancestor, so the expected name shows which rule comes first.
    TKOwned<TK_Kolvex> outline = TK_Kolvex::CreateChild(OwnerStandIn(SignOutLineClassID), borders.get());
    TK_Kolvex* middle = outline.get();
    borders->SetObject(3, outline.release());
    TKOwned<TKClass_Line> child = TK_Kolvex::CreateChild<TKClass_Line>(middle);
    TKClass_Line* line = child.get();
    middle->SetObject(1, child.release());
    EXPECT_EQ(line->UserClassName(), QStringLiteral("Outline"));
    EXPECT_EQ(line->ClassImageIndex(), 31);
    // Makes sure that the competing rule would have given a different text, without which the
    // check of the name would prove nothing.
    EXPECT_EQ(MessageText(1212), QStringLiteral("Boundaries"));
}

TEST_F(LineTest, PreviousVersionLine)
{
    // The previous version's line record: style index 4, green, width 3, four reserved bytes.
    TOldBytes bytes;
    // Two bytes of style, four of colour, two of width and four reserved, 12 in all, in the order
    // in which ReadBaseLineParam takes them.
    bytes.I16(4).U32(0x00FF00).I16(3).Zeros(4);
    QByteArray data = bytes.Data();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TKLBT_BaseLineParam old;
    {
        TSReader reader(&buffer);
        ReadBaseLineParam(reader, old);
    }
    // Different from the default of 10, so a conversion that reset the paper width would be
    // noticed.
    Line->SetWidthHMM(35);
    Line->CONV3TO5(old);
    // The old width counts pixels, so the conversion has to leave the extended pen; otherwise
    // widthHMM would decide the width.
    EXPECT_FALSE(Line->ExtendedPen());
    EXPECT_EQ(Line->Style(), 4);
    EXPECT_EQ(Line->Color(), 0x00FF00);
    EXPECT_EQ(Line->Width(), 3);
    EXPECT_EQ(Line->WidthHMM(), 35) << "the paper width stays";
}

TEST_F(LineTest, StartUpRegistersTheClassesAndThePalettes)
{
    const struct {
        const char* name;
        quint16 id;
    } classes[] = {{"TKClass_Line", LineClassID},
                   {"TKClass_NamedColor", NamedColorClassID},
                   {"TKClass_ColorPalette", ColorPaletteClassID},
                   {"TKClass_UserPenStyleItem", UserPenStyleItemClassID},
                   {"TKClass_UserPenStyleItems", UserPenStyleItemsClassID},
                   {"TKClass_NamedPenStyle", NamedPenStyleClassID},
                   {"TKClass_PenStylePalette", PenStylePaletteClassID},
                   {"TKClass_NamedBrushStyle", NamedBrushStyleClassID},
                   {"TKClass_BrushStylePalette", BrushStylePaletteClassID}};
    for (const auto& c : classes) {
        EXPECT_EQ(KolvexClassIDOf(QString::fromLatin1(c.name)), c.id) << c.name;
        // Name and ID are checked in both directions: the name gives the ID, and an object made
        // from that ID reports the same name.
        TKOwned<TK_Kolvex> made = CreateClassByID(c.id);
        ASSERT_TRUE(made) << c.name;
        EXPECT_EQ(made->ClassName(), QString::fromLatin1(c.name));
    }
    // The palettes are emptied first, so those found after Create can come only from the
    // registered step.
    FreeGraphicsPalettes();
    EXPECT_EQ(StandardPenStyles(), nullptr);
    TKStartupStepsScope scope;
    RegisterGraphicsPrimitivesStartupSteps(scope.Steps());
    EXPECT_TRUE(scope.Steps().StepNames().contains(QStringLiteral("graphics primitive classes")));
    const TKRootObjectProcs& palettes = scope.Steps().RootObjectSlot(kros_Palettes);
    // Fatal, because the next line calls the procedure.
    ASSERT_TRUE(palettes.Create);
    palettes.Create();
    EXPECT_NE(StandardPenStyles(), nullptr);
    EXPECT_EQ(StandardBrushStyles()->Count(), 20);
    palettes.Free();
    EXPECT_EQ(StandardColors(), nullptr);
    EXPECT_EQ(StandardBrushStyles(), nullptr);
    // Two different indices in a row, so at least one call is a real change of language whatever
    // was set before.
    SetUserLanguageIndex(0);   // no handler of the freed palettes runs
    SetUserLanguageIndex(1);
    CreateGraphicsPalettes();  // for the fixture's tear-down
}

} // namespace
} // namespace TK_Line_test
