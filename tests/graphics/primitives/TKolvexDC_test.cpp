/*
 * Pins down how a device context built on QPainter draws, pixel by pixel. Most tests draw into a
 * small white image and compare it with rows of characters, single pixels or pixel counts; a few
 * look at the state of the context, draw through PDF or measure on the reference device. The rule
 * behind many expected values is that right and bottom edges and the last point of a line are left
 * out. State follows one pattern: selecting returns the value before, and a guard or the end of a
 * borrowed painter's context restores what was there.
 */
#include "graphics/primitives/TKolvexDC.h"

#include "core/util/KolvexColor.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <QtCore/QBuffer>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace TKolvexDC_test {
namespace {

using namespace DrawImage_fixture;

// Width 0 makes a cosmetic pen, one device pixel wide under any transform. It equals the pen a new
// context starts with.
QPen BlackPen()
{
    return QPen(Qt::black, 0);
}

TEST(TKolvexDC, StartsInThePlatformsDefaultState)
{
    QImage image = WhiteImage(4, 4);
    TKolvexDC dc(&image);
    EXPECT_EQ(dc.Pen(), BlackPen());
    EXPECT_EQ(dc.Brush(), QBrush(Qt::white));
    EXPECT_EQ(dc.TextColor(), 0x000000u);
    EXPECT_EQ(dc.BkColor(), 0xFFFFFFu);
    EXPECT_EQ(dc.BkMode(), kbkm_Opaque);
    EXPECT_EQ(dc.MixMode(), kmix_CopyPen);
    EXPECT_EQ(dc.TextAlign(), quint32(ktal_Left | ktal_Top));
    EXPECT_FALSE(dc.ClipRegion().Active);
    EXPECT_FALSE(dc.Painter().testRenderHint(QPainter::Antialiasing));
    EXPECT_TRUE(dc.SupportsMixModes());
}

// Each selection is checked in pairs where it matters: the second call returns what the first one
// set, which is how a caller saves a value and puts it back.
TEST(TKolvexDC, SelectingReturnsThePreviousValue)
{
    QImage image = WhiteImage(4, 4);
    TKolvexDC dc(&image);
    const QPen red(Qt::red, 3);
    EXPECT_EQ(dc.SelectPen(red), BlackPen());
    EXPECT_EQ(dc.SelectPen(BlackPen()), red);
    EXPECT_EQ(dc.SelectBrush(QBrush(Qt::NoBrush)), QBrush(Qt::white));
    QFont font(QStringLiteral("Liberation Sans"), 20);
    const QFont initial = dc.SelectFont(font);
    EXPECT_EQ(dc.SelectFont(initial), font);
    EXPECT_EQ(dc.SetTextColor(0x0000FF), 0x000000u);
    EXPECT_EQ(dc.SetTextColor(0), 0x0000FFu);
    EXPECT_EQ(dc.SetBkColor(0x123456), 0xFFFFFFu);
    EXPECT_EQ(dc.SetBkMode(kbkm_Transparent), kbkm_Opaque);
    // The start state was compared with left and top combined; here left alone matches, so the top
    // flag adds no bit.
    EXPECT_EQ(dc.SetTextAlign(ktal_Center | ktal_Baseline), quint32(ktal_Left));
    EXPECT_EQ(dc.SetMixMode(kmix_XorPen), kmix_CopyPen);
    const TKolvexClipRegion clip = TKolvexClipRegion::FromBox(0, 0, 2, 2);
    // A context starts without an active clip region, and an empty initialiser selects that state
    // again while returning the box.
    EXPECT_FALSE(dc.SelectClipRegion(clip).Active);
    EXPECT_EQ(dc.SelectClipRegion({}), clip);
    // The current position starts at (0, 0), and MoveTo returns the position it leaves.
    EXPECT_EQ(dc.MoveTo(3, 1), QPoint(0, 0));
    EXPECT_EQ(dc.MoveTo(0, 0), QPoint(3, 1));
}

// The guard is destroyed while the exception unwinds the block, so the state must be back before
// the checks run, although nothing in the block resets it.
TEST(TKolvexDC, GuardRestoresTheStateWhenAnExceptionLeaves)
{
    QImage image = WhiteImage(10, 4);
    TKolvexDC dc(&image);
    const TKolvexDCState before = dc.State();
    EXPECT_THROW(
        {
            TKolvexDCGuard guard(dc);
            dc.SelectPen(QPen(Qt::red, 0));
            dc.SelectBrush(QBrush(Qt::red));
            dc.SetBkMode(kbkm_Transparent);
            dc.SetMixMode(kmix_Not);
            dc.SelectClipRegion(TKolvexClipRegion::FromBox(0, 0, 1, 1));
            throw std::runtime_error("drawing failed");
        },
        std::runtime_error);
    EXPECT_EQ(dc.Pen(), before.Pen);
    EXPECT_EQ(dc.Brush(), before.Brush);
    EXPECT_EQ(dc.BkMode(), before.BkMode);
    EXPECT_EQ(dc.MixMode(), before.MixMode);
    EXPECT_EQ(dc.ClipRegion(), before.ClipRegion);
    // The painter is restored too: the line is black, unclipped and not inverted.
    dc.MoveTo(0, 2);
    // Ten pixels, x = 0 to 9 in row 2. The clip box set in the block covers only (0, 0) and would
    // have hidden the line.
    dc.LineTo(10, 2);
    EXPECT_EQ(CountPixels(image, kBlack), 10);
}

TEST(TKolvexDC, BorrowedPainterGetsItsStateBack)
{
    QImage image = WhiteImage(4, 4);
    QPainter painter(&image);
    const QPen callers(Qt::blue, 2);
    painter.setPen(callers);
    painter.setRenderHint(QPainter::Antialiasing, true);
    {
        // The context lives in an inner scope, as its destructor gives the pen and the
        // antialiasing hint back to the painter. In between the context works in its own start
        // state.
        TKolvexDC dc(painter);
        EXPECT_EQ(dc.Pen(), BlackPen());
        EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
    }
    EXPECT_EQ(painter.pen(), callers);
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
}

TEST(TKolvexDC, BoxesExcludeTheRightAndBottomEdge)
{
    struct Case {
        const char* name;
        QPen pen;
        qint64 left, top, right, bottom;
        QStringList rows;
    };
    // Rectangle(1, 1, 6, 5) covers columns 1 to 5 and rows 1 to 4. With a null pen the fill loses
    // one more column and row, so columns 1 to 4 and rows 1 to 3 stay. A box one pixel wide is all
    // outline, and one without width draws nothing.
    const Case cases[] = {
        {"outlined and filled", BlackPen(), 1, 1, 6, 5,
         {"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"}},
        {"corners in any order", BlackPen(), 6, 5, 1, 1,
         {"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"}},
        {"null pen fills one column and row short", QPen(Qt::NoPen), 1, 1, 6, 5,
         {"........", ".rrrr...", ".rrrr...", ".rrrr...", "........", "........"}},
        {"one pixel wide", BlackPen(), 2, 1, 3, 5,
         {"........", "..#.....", "..#.....", "..#.....", "..#.....", "........"}},
        {"one pixel", BlackPen(), 2, 1, 3, 2, {"........", "..#.....", "........", "........", "........", "........"}},
        {"no width", BlackPen(), 2, 1, 2, 5, {"........", "........", "........", "........", "........", "........"}},
    };
    for (const Case& c : cases) {
        const QImage image = Drawn(8, 6, [&](TKolvexDC& dc) {
            dc.SelectPen(c.pen);
            dc.SelectBrush(QBrush(Qt::red));
            dc.Rectangle(c.left, c.top, c.right, c.bottom);
        });
        EXPECT_EQ(PixelRows(image), c.rows) << c.name;
    }
}

TEST(TKolvexDC, FillRectCoversTheBoxWithoutOutline)
{
    const QImage image = Drawn(6, 4, [](TKolvexDC& dc) {
        // The corners come in reverse order; the box covers columns 1 to 3 and rows 1 to 2.
        dc.FillRect(4, 3, 1, 1, QBrush(Qt::red));
        dc.Rectangle(0, 0, 0, 0);   // the selected pen and brush stay
    });
    EXPECT_EQ(PixelRows(image), QStringList({"......", ".rrr..", ".rrr..", "......"}));
    QImage again = WhiteImage(4, 4);
    TKolvexDC dc(&again);
    // Filling uses the brush passed in, so the selected pen and brush must still be the start
    // values afterwards.
    dc.FillRect(0, 0, 2, 2, QBrush(Qt::red));
    EXPECT_EQ(dc.Pen(), BlackPen());
    EXPECT_EQ(dc.Brush(), QBrush(Qt::white));
}

TEST(TKolvexDC, LinesExcludeTheirEndPixel)
{
    // A closed chain drawn inverting: every pixel is met exactly once, so all of the outline is
    // black; a pixel drawn twice would be white again.
    const QImage chain = Drawn(10, 8, [](TKolvexDC& dc) {
        // With a black pen this mode inverts, so white turns black and a second pass turns it
        // back. The four lines cover 7 + 5 + 7 + 5 = 24 pixels; each corner is drawn as the start
        // of one line and left out as the end of another.
        dc.SetMixMode(kmix_NotXorPen);
        dc.MoveTo(1, 1);
        dc.LineTo(8, 1);
        dc.LineTo(8, 6);
        dc.LineTo(1, 6);
        dc.LineTo(1, 1);
    });
    EXPECT_EQ(PixelRows(chain), QStringList({"..........", ".########.", ".#......#.", ".#......#.", ".#......#.",
                                             ".#......#.", ".########.", ".........."}));
    const QImage single = Drawn(6, 3, [](TKolvexDC& dc) {
        dc.MoveTo(1, 1);
        // Covers x = 1, 2 and 3.
        dc.LineTo(4, 1);
        dc.MoveTo(5, 2);
        dc.LineTo(5, 2);   // no length: nothing
    });
    EXPECT_EQ(PixelRows(single), QStringList({"......", ".###..", "......"}));
    // In every direction: the start pixel, one pixel per step of the major axis, not the end.
    const QPoint ends[] = {{9, 5}, {9, 8}, {7, 9}, {5, 9}, {2, 9}, {1, 6},
                           {1, 5}, {1, 1}, {4, 1}, {5, 1}, {8, 1}, {9, 3}};
    for (const QPoint& end : ends) {
        const QImage image = Drawn(11, 11, [&](TKolvexDC& dc) {
            dc.MoveTo(5, 5);
            dc.LineTo(end.x(), end.y());
        });
        const QPoint d = end - QPoint(5, 5);
        // The longer axis gives the number of pixels: to (7, 9) the steps are 2 and 4, so four
        // pixels are drawn.
        EXPECT_EQ(CountPixels(image, kBlack), std::max(std::abs(d.x()), std::abs(d.y()))) << end.x() << "," << end.y();
        EXPECT_EQ(image.pixel(5, 5), kBlack) << end.x() << "," << end.y();
        EXPECT_EQ(image.pixel(end), kWhite) << end.x() << "," << end.y();
    }
    // A diagonal from (x, y) to (x + 1, y + 1) covers its start pixel only.
    const QImage dot = Drawn(4, 4, [](TKolvexDC& dc) {
        dc.MoveTo(2, 1);
        dc.LineTo(3, 2);
    });
    EXPECT_EQ(InkPixels(dot), QList<QPoint>({QPoint(2, 1)}));
}

TEST(TKolvexDC, PolylineExcludesItsLastPointAndPolygonFillsAlternately)
{
    // The first segment gives x = 1 to 4 in row 1, the second (5, 1) to (5, 3). The corner belongs
    // to the second segment and (5, 4) stays white.
    const QPoint chain[] = {{1, 1}, {5, 1}, {5, 4}};
    const QImage polyline = Drawn(7, 6, [&](TKolvexDC& dc) { dc.Polyline(chain, 3); });
    EXPECT_EQ(PixelRows(polyline), QStringList({".......", ".#####.", ".....#.", ".....#.", ".......", "......."}));
    // Outer and inner square in the same direction: the alternate rule leaves the inner one
    // open, where the winding rule would fill it.
    const QPoint nested[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {3, 3}, {7, 3}, {7, 7}, {3, 7}, {3, 3}};
    const QImage polygon = Drawn(11, 11, [&](TKolvexDC& dc) {
        dc.SelectPen(Qt::NoPen);
        dc.SelectBrush(QBrush(Qt::red));
        dc.Polygon(nested, 10);
    });
    EXPECT_EQ(polygon.pixel(1, 1), kRed);
    EXPECT_EQ(polygon.pixel(5, 5), kWhite);
    EXPECT_EQ(polygon.pixel(9, 9), kRed);
    EXPECT_EQ(polygon.pixel(10, 5), kWhite) << "the right edge of a filled area is excluded";
}

TEST(TKolvexDC, PolylineAndPolygonDrawEverySegmentAsLineToDoes)
{
    // Polyline and Polygon must give exactly the image of single LineTo calls. The three figures
    // are chosen for many crossings, short steps and dense columns, where skipping or merging
    // segments would show.
    std::vector<std::pair<const char*, std::vector<QPoint>>> figures;
    // Crossing itself many times, with steps of no length, of one pixel and longer ones; now
    // and then a point far outside the image.
    std::vector<QPoint> walk;
    // A small generator with a fixed start gives the same figure in every run; the unsigned
    // arithmetic may wrap. It moves x by -1, 0 or 1.
    unsigned seed = 7;
    for (int i = 0; i < 700; ++i) {
        seed = seed * 1103515245u + 12345u;
        const qint32 noise = qint32((seed >> 16) % 3) - 1;
        qint32 x = 40 + qint32(std::lround(35 * std::sin(i * 0.05))) + noise;
        const qint32 y = 40 + qint32(std::lround(35 * std::sin(i * 0.071)));
        // 14 of the 700 points move right by 100, so x is at least 104 and outside the image,
        // which is 80 wide. Long segments then leave and enter the image.
        if (i % 50 == 25)
            x += 100;
        walk.emplace_back(x, y);
    }
    // A segment of no length and then one of a single pixel close the chain.
    walk.emplace_back(walk.back());
    walk.emplace_back(walk.back() + QPoint(1, 0));
    figures.emplace_back("crossing figure", walk);
    // Steps along the axes of 0 to 3 pixels, runs in one direction, turns and reversals.
    std::vector<QPoint> steps{{40, 40}};
    for (int k = 0; k < 600; ++k) {
        // The axis changes every 7 steps and the direction every 3, while the length runs through
        // 0, 1, 2, 3, so the changes fall at different places.
        const bool vertical = (k / 7) % 2 == 0;
        const qint32 length = ((k / 3) % 2 == 0 ? 1 : -1) * (k % 4);
        QPoint next = steps.back() + (vertical ? QPoint(0, length) : QPoint(length, 0));
        // A step that would leave the range -3 to 83 is taken the other way, which keeps the chain
        // near the image but lets it cross the edge a little.
        if (next.x() < -3 || next.x() > 83 || next.y() < -3 || next.y() > 83)
            next = steps.back() - (vertical ? QPoint(0, length) : QPoint(length, 0));
        steps.push_back(next);
    }
    figures.emplace_back("steps along the axes", steps);
    // A dense curve: many points on each column, as a long time series gives.
    std::vector<QPoint> dense;
    // The integer division puts 52 points on a column, so the 4000 points fill columns 2 to 78.
    for (int i = 0; i < 4000; ++i)
        dense.emplace_back(2 + i / 52, 40 + qint32(std::lround(36 * std::sin(i / 45.0))));
    figures.emplace_back("dense columns", dense);

    // Two overlapping boxes, so the region is not a rectangle and a segment can leave and enter it
    // again.
    const QRegion clip = QRegion(5, 5, 30, 40) + QRegion(30, 30, 25, 25);
    struct Case {
        const char* name;
        QPen pen;
        TKolvexMixMode mode;
        bool clipped;
        QTransform transform;   // of a borrowed painter
        bool antialiased;
    };
    // Half transparent pens and the xor modes show how often a pixel is drawn: a joint or crossing
    // met twice becomes darker or turns back. A faster way of drawing must therefore keep the
    // number of passes over each pixel, not just the shape.
    const Case cases[] = {
        {"cosmetic pen", QPen(Qt::black, 0), kmix_CopyPen, false, {}, false},
        {"one pixel wide", QPen(Qt::red, 1), kmix_CopyPen, false, {}, false},
        {"dashed", QPen(Qt::black, 0, Qt::DashLine), kmix_CopyPen, false, {}, false},
        {"half transparent", QPen(QColor(0, 0, 255, 128), 0), kmix_CopyPen, false, {}, false},
        {"xor", QPen(Qt::blue, 0), kmix_XorPen, false, {}, false},
        {"not xor", QPen(Qt::red, 0), kmix_NotXorPen, false, {}, false},
        {"clip region", QPen(Qt::black, 0), kmix_CopyPen, true, {}, false},
        {"moved painter", QPen(QColor(0, 0, 255, 128), 0), kmix_CopyPen, false, QTransform::fromTranslate(3, -2),
         false},
        {"moved by half pixels", QPen(Qt::red, 0), kmix_XorPen, false, QTransform::fromTranslate(0.5, 0.25), false},
        {"scaled painter", QPen(Qt::red, 1), kmix_XorPen, false, QTransform::fromScale(1.5, 1.5), false},
        {"antialiased painter", QPen(QColor(255, 0, 0, 160), 0), kmix_CopyPen, false, {}, true},
        {"antialiased, one pixel wide", QPen(Qt::blue, 1), kmix_CopyPen, true, {}, true},
    };
    // Draws one figure under one case and returns the image. Transform and antialiasing belong to
    // the caller's painter, so they are set before the context borrows it; the inner scope ends
    // the context before the painter is ended.
    const auto drawn = [&](const Case& c, const std::function<void(TKolvexDC&)>& draw) {
        QImage image = WhiteImage(80, 80);
        QPainter painter(&image);
        painter.setTransform(c.transform);
        painter.setRenderHint(QPainter::Antialiasing, c.antialiased);
        {
            TKolvexDC dc(painter);
            dc.SelectPen(c.pen);
            // Without a brush Polygon draws its outline only, as LineTo cannot fill.
            dc.SelectBrush(Qt::NoBrush);
            dc.SetMixMode(c.mode);
            if (c.clipped)
                dc.SelectClipRegion(TKolvexClipRegion{true, clip});
            draw(dc);
        }
        painter.end();
        return image;
    };
    for (const auto& entry : figures) {
        const char* figure = entry.first;
        const std::vector<QPoint>& points = entry.second;
        // The reference: one LineTo for each segment. The closing line back to the first point is
        // what Polygon adds by itself.
        const auto chain = [&](TKolvexDC& dc, bool closed) {
            dc.MoveTo(points[0].x(), points[0].y());
            for (size_t i = 1; i < points.size(); ++i)
                dc.LineTo(points[i].x(), points[i].y());
            if (closed)
                dc.LineTo(points[0].x(), points[0].y());
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << figure << ", " << c.name);
            const QImage byLines = drawn(c, [&](TKolvexDC& dc) { chain(dc, false); });
            // An image left blank or filled completely would make the comparisons below pass
            // without proving anything.
            ASSERT_GT(CountPixels(byLines, kWhite), 0);
            ASSERT_LT(CountPixels(byLines, kWhite), 80 * 80);
            EXPECT_EQ(drawn(c, [&](TKolvexDC& dc) { dc.Polyline(points.data(), int(points.size())); }), byLines);
            EXPECT_EQ(drawn(c, [&](TKolvexDC& dc) { dc.Polygon(points.data(), int(points.size())); }),
                      drawn(c, [&](TKolvexDC& dc) { chain(dc, true); }));
        }
    }
}

TEST(TKolvexDC, MixModes)
{
    // A line over a black and a white pixel in each mode and pen colour.
    struct Case {
        TKolvexMixMode mode;
        Qt::GlobalColor pen;
        QRgb overBlack;
        QRgb overWhite;
    };
    // Xor with black and not-xor with white leave the image as it is; with the other colour both
    // invert it. Over black, not-xor with a black pen gives white. Mask keeps white only where pen
    // and image are both white, merge keeps black only where both are black.
    const Case cases[] = {
        {kmix_CopyPen, Qt::black, kBlack, kBlack},   {kmix_CopyPen, Qt::white, kWhite, kWhite},
        {kmix_Not, Qt::black, kWhite, kBlack},       {kmix_XorPen, Qt::white, kWhite, kBlack},
        {kmix_XorPen, Qt::black, kBlack, kWhite},    {kmix_NotXorPen, Qt::black, kWhite, kBlack},
        {kmix_NotXorPen, Qt::white, kBlack, kWhite}, {kmix_MaskPen, Qt::white, kBlack, kWhite},
        {kmix_MaskPen, Qt::black, kBlack, kBlack},   {kmix_MergePen, Qt::black, kBlack, kWhite},
        {kmix_MergePen, Qt::white, kWhite, kWhite},  {kmix_Black, Qt::white, kBlack, kBlack},
        {kmix_White, Qt::black, kWhite, kWhite},     {kmix_Nop, Qt::black, kBlack, kWhite},
    };
    for (const Case& c : cases) {
        QImage image = WhiteImage(2, 1);
        image.setPixel(0, 0, kBlack);
        {
            // The context ends before the pixels are read.
            TKolvexDC dc(&image);
            dc.SelectPen(QPen(c.pen, 0));
            dc.SetMixMode(c.mode);
            dc.MoveTo(0, 0);
            // The end is left out, so the line to x = 2 covers the two pixels of the image.
            dc.LineTo(2, 0);
        }
        EXPECT_EQ(image.pixel(0, 0), c.overBlack) << "mode " << int(c.mode) << " pen " << int(c.pen);
        EXPECT_EQ(image.pixel(1, 0), c.overWhite) << "mode " << int(c.mode) << " pen " << int(c.pen);
    }
}

TEST(TKolvexDC, NotXorRectangleDrawnTwiceLeavesTheImage)
{
    QImage image = WhiteImage(12, 12);
    // Lies inside the outline, which covers columns 2 to 9 and rows 2 to 8; with no brush selected
    // it must stay red.
    image.setPixel(5, 5, kRed);
    const QImage before = image.copy();
    QImage once;
    {
        TKolvexDC dc(&image);
        dc.SelectPen(QPen(Qt::black, 0, Qt::DotLine));
        dc.SelectBrush(Qt::NoBrush);
        dc.SetMixMode(kmix_NotXorPen);
        dc.Rectangle(2, 2, 10, 9);
        // A deep copy, taken between the two passes. It shows that the first pass drew something,
        // so an unchanged image at the end is the work of the second.
        once = image.copy();
        dc.Rectangle(2, 2, 10, 9);
    }
    EXPECT_NE(once, before);
    EXPECT_EQ(image, before);
}

TEST(TKolvexDC, DevicesWithoutRasterOperationsDrawTheirMixModesAsCopy)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // The buffer is opened before the writer paints to it, and the order of declaration ends the
    // context before the writer and the buffer.
    TKolvexDC dc(&pdf);
    EXPECT_FALSE(dc.SupportsMixModes());
    dc.SetMixMode(kmix_NotXorPen);
    EXPECT_EQ(dc.MixMode(), kmix_NotXorPen) << "the mode is kept for the caller";
    // The painter draws normally, since a PDF page cannot combine the pen with the pixels beneath
    // bit by bit.
    EXPECT_EQ(dc.Painter().compositionMode(), QPainter::CompositionMode_SourceOver);
}

TEST(TKolvexDC, ClipRegionExcludesItsRightAndBottomEdge)
{
    const QImage clipped = Drawn(8, 6, [](TKolvexDC& dc) {
        // Leaves columns 2 to 4 and rows 1 to 3.
        dc.SelectClipRegion(TKolvexClipRegion::FromBox(2, 1, 5, 4));
        dc.FillRect(0, 0, 8, 6, QBrush(Qt::red));
    });
    EXPECT_EQ(PixelRows(clipped),
              QStringList({"........", "..rrr...", "..rrr...", "..rrr...", "........", "........"}));
    const QImage empty = Drawn(4, 4, [](TKolvexDC& dc) {
        // A box without width is still an active clip, unlike the empty initialiser below, which
        // removes the clip. All 16 pixels stay white in one case and turn red in the other.
        dc.SelectClipRegion(TKolvexClipRegion::FromBox(2, 2, 2, 3));
        dc.FillRect(0, 0, 4, 4, QBrush(Qt::red));
    });
    EXPECT_EQ(CountPixels(empty, kWhite), 16) << "an empty clip box clips everything";
    const QImage released = Drawn(4, 4, [](TKolvexDC& dc) {
        dc.SelectClipRegion(TKolvexClipRegion::FromBox(0, 0, 1, 1));
        dc.SelectClipRegion({});
        dc.FillRect(0, 0, 4, 4, QBrush(Qt::red));
    });
    EXPECT_EQ(CountPixels(released, kRed), 16);
}

TEST(TKolvexDC, BackgroundModeFillsTheGapsOfHatches)
{
    const auto hatched = [](TKolvexBkMode mode) {
        QImage image = WhiteImage(8, 8);
        // Grey differs from the hatch, the background colour and the white of a new image, so an
        // untouched gap can be told from a filled one.
        image.fill(0xFF808080);
        TKolvexDC dc(&image);
        dc.SetBkColor(0x0000FF);   // red
        dc.SetBkMode(mode);
        dc.FillRect(0, 0, 8, 8, QBrush(Qt::black, Qt::HorPattern));
        // The painter is ended by hand because the context is still alive when the image is
        // returned.
        dc.Painter().end();
        return image;
    };
    const QImage opaque = hatched(kbkm_Opaque);
    const QImage transparent = hatched(kbkm_Transparent);
    EXPECT_GT(CountPixels(opaque, kBlack), 0);
    // The 64 pixels are either hatch lines or gaps. The gaps are red in opaque mode and still grey
    // in transparent mode, while the lines themselves are the same.
    EXPECT_EQ(CountPixels(opaque, kRed) + CountPixels(opaque, kBlack), 64);
    EXPECT_EQ(CountPixels(transparent, kRed), 0);
    EXPECT_EQ(CountPixels(transparent, 0xFF808080) + CountPixels(transparent, kBlack), 64);
    EXPECT_EQ(CountPixels(transparent, kBlack), CountPixels(opaque, kBlack));
}

TEST(TKolvexDC, SetPixelIgnoresPenAndMixMode)
{
    const QImage image = Drawn(3, 3, [](TKolvexDC& dc) {
        dc.SelectPen(Qt::NoPen);
        dc.SetMixMode(kmix_NotXorPen);
        // The colour has red in its low byte. A null pen would suppress a line and the mode would
        // alter its colour, yet the pixel comes out plain red.
        dc.SetPixel(1, 1, 0x0000FF);
        dc.SetPixel(-4, 9, 0x0000FF);   // off the image: nothing
    });
    EXPECT_EQ(PixelRows(image), QStringList({"...", ".r.", "..."}));
}

TEST(TKolvexDC, HugeCoordinatesAreClampedNotWrapped)
{
    const QImage image = Drawn(6, 6, [](TKolvexDC& dc) {
        dc.SelectBrush(QBrush(Qt::red));
        dc.SelectPen(Qt::NoPen);
        // These corners lie outside the 32-bit range. The fill turns all 36 pixels red, then the
        // line covers the 6 of row 2, which leaves 30.
        dc.Rectangle(-5000000000LL, -5000000000LL, 5000000000LL, 5000000000LL);
        dc.SelectPen(BlackPen());
        dc.MoveTo(-9000000000000LL, 2);
        dc.LineTo(9000000000000LL, 2);
    });
    EXPECT_EQ(CountPixels(image, kRed), 30);
    EXPECT_EQ(CountPixels(image, kBlack), 6);
    EXPECT_EQ(TKolvexDC::ClampCoordinate(5000000000LL), TKolvexDC::kCoordinateLimit);
    EXPECT_EQ(TKolvexDC::ClampCoordinate(-5000000000LL), -TKolvexDC::kCoordinateLimit);
    // A value within the limit passes through unchanged, sign included.
    EXPECT_EQ(TKolvexDC::ClampCoordinate(-17), -17);
}

// A null image gives the painter nothing to paint on. Drawing calls must still be accepted, and
// the selected pen and the current position must follow them, so that callers need no special
// case.
TEST(TKolvexDC, AnImageThatCannotBePaintedDrawsNothing)
{
    QImage nothing;
    TKolvexDC dc(&nothing);
    dc.SelectPen(QPen(Qt::red, 2));
    dc.Rectangle(0, 0, 10, 10);
    dc.MoveTo(0, 0);
    dc.LineTo(5, 5);
    dc.FillRect(0, 0, 3, 3, QBrush(Qt::red));
    EXPECT_EQ(dc.Pen(), QPen(Qt::red, 2));
    EXPECT_EQ(dc.CurrentPosition(), QPoint(5, 5));
}

// A red strip on the left, then a tinted rectangle across the strip and the white beside it.
void DrawTintedOverRed(TKolvexDC& dc, const QColor& tint)
{
    // The strip covers columns 0 to 9. The tinted box fills columns and rows 5 to 13, so (7, 10)
    // lies on red, (12, 10) on white and (2, 10) outside the box.
    dc.FillRect(0, 0, 10, 20, QBrush(Qt::red));
    dc.SelectPen(QPen(Qt::NoPen));
    // An invalid colour stands for no fill at all and selects an empty brush.
    dc.SelectBrush(tint.isValid() ? QBrush(tint) : QBrush(Qt::NoBrush));
    // The drawing is passed as a function, so the helper can set the mode around it and restore it
    // afterwards.
    KolvexDrawTinted(dc, [&] { dc.Rectangle(5, 5, 15, 15); });
}

TEST(TKolvexDC, TintedFillOnAnImageIsNotXor)
{
    // White leaves red and white as they are; yellow on white paints yellow; the mode comes back.
    const QImage white = Drawn(20, 20, [](TKolvexDC& dc) {
        DrawTintedOverRed(dc, Qt::white);
        EXPECT_EQ(dc.MixMode(), kmix_CopyPen);
    });
    // The strip keeps its full 200 red pixels, because not-xor with white gives back whatever lies
    // beneath.
    EXPECT_EQ(CountPixels(white, kRed), 10 * 20);
    EXPECT_EQ(CountPixels(white, kWhite), 20 * 20 - 10 * 20);
    const QImage yellow = Drawn(20, 20, [](TKolvexDC& dc) { DrawTintedOverRed(dc, Qt::yellow); });
    EXPECT_EQ(yellow.pixel(12, 10), QColor(Qt::yellow).rgb());
    EXPECT_EQ(yellow.pixel(2, 10), kRed) << "outside the rectangle";
    // Not-xor of yellow FFFF00 over red FF0000 gives FF00FF.
    EXPECT_NE(yellow.pixel(7, 10), QColor(Qt::yellow).rgb()) << "combined with the red beneath";
    // Drawn twice it removes itself.
    const QImage twice = Drawn(20, 20, [](TKolvexDC& dc) {
        DrawTintedOverRed(dc, Qt::yellow);
        // Brush and pen are still selected from the first pass, so the same box is combined once
        // more and the red strip is whole again.
        KolvexDrawTinted(dc, [&] { dc.Rectangle(5, 5, 15, 15); });
    });
    EXPECT_EQ(CountPixels(twice, kRed), 10 * 20);
}

TEST(TKolvexDC, TintedFillOnPdfKeepsWhatNotXorKeeps)
{
    const QImage white = DrawnThroughPdf(20, 20, [](TKolvexDC& dc) { DrawTintedOverRed(dc, Qt::white); });
    // Turning the PDF into an image needs an external program; without it the result is null and
    // the test is skipped instead of failing.
    if (white.isNull())
        GTEST_SKIP() << "pdftoppm is not installed";
    // One pixel for each drawing unit, so the same positions can be checked as on the image.
    ASSERT_EQ(white.size(), QSize(20, 20));
    EXPECT_EQ(white.pixel(7, 10), kRed) << "a white tint leaves the red beneath";
    EXPECT_EQ(white.pixel(12, 10), kWhite);
    // With no fill colour the red beneath must survive the tinted drawing here too.
    const QImage hollow = DrawnThroughPdf(20, 20, [](TKolvexDC& dc) { DrawTintedOverRed(dc, QColor()); });
    EXPECT_EQ(hollow.pixel(7, 10), kRed);
    const QImage yellow = DrawnThroughPdf(20, 20, [](TKolvexDC& dc) { DrawTintedOverRed(dc, Qt::yellow); });
    EXPECT_EQ(yellow.pixel(12, 10), QColor(Qt::yellow).rgb()) << "on white paper the colour";
    EXPECT_EQ(yellow.pixel(2, 10), kRed);
}

// A fixed 96 dpi makes measured sizes independent of the screen. Contexts may be open at the same
// time, so code that measures can call other code that measures.
TEST(TKolvexDC, ReferenceContextsMeasureAt96DpiAndNest)
{
    EXPECT_EQ(KolvexReferenceDevice()->logicalDpiX(), 96);
    EXPECT_EQ(KolvexReferenceDevice()->logicalDpiY(), 96);
    TKolvexReferenceDC outer;
    outer.DC().SelectPen(QPen(Qt::red, 3));
    {
        TKolvexReferenceDC inner;
        // The inner context starts with the black pen although the outer one has a red pen
        // selected.
        EXPECT_EQ(inner.DC().Pen(), BlackPen()) << "a context of its own";
        EXPECT_EQ(inner.DC().Painter().device()->logicalDpiY(), 96);
        inner.DC().SelectPen(QPen(Qt::blue, 1));
    }
    // Closing the inner context must neither change the outer pen nor end the outer painter.
    EXPECT_EQ(outer.DC().Pen(), QPen(Qt::red, 3));
    EXPECT_TRUE(outer.DC().Painter().isActive());
}

} // namespace
} // namespace TKolvexDC_test
