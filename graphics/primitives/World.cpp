/*
 * Maps world coordinates to device pixels and back, and draws the basic figures through a
 * TKolvexDC handed in by the caller. The constructor fixes the device rectangle and the signed
 * scales once; the conversions derive from these fields, and the figures convert their points
 * first and then draw with whatever pen and brush are selected. Each construction also overwrites
 * one process-wide value, the world length of two pixels, so even a temporary system changes what
 * W2Pix returns. The free functions at the end fit rectangles and extents to an aspect ratio and
 * choose map scales and divisors.
 */
#include "graphics/primitives/World.h"

#include "graphics/primitives/TKolvexDC.h"

#include <QtCore/QPoint>

#include <atomic>
#include <cmath>
#include <limits>

namespace World_impl {
namespace {

// Shared by all threads: the last system built on any of them decides the value. TW2PixGuard puts
// the earlier one back after a temporary system.
std::atomic<qint32> g_W2Pix{2};

// Saturates instead of wrapping, so an out-of-range edge stays on its own side of the origin.
qint32 clampToInt32(qint64 value)
{
    return value < std::numeric_limits<qint32>::min()   ? std::numeric_limits<qint32>::min()
           : value > std::numeric_limits<qint32>::max() ? std::numeric_limits<qint32>::max()
                                                        : qint32(value);
}

// RoundTo(x, k): x rounded to a multiple of 10^k, halves to even.
double roundToPowerOfTen(double value, int k)
{
    // With value 1234 and k = 2 the factor is 100, 12.34 rounds to 12 and the result is 1200.
    const double factor = std::pow(10.0, k);
    return double(RoundHalfEven(value / factor)) * factor;
}

} // namespace
} // namespace World_impl

qint32 W2Pix()
{
    // Relaxed order is enough because the number stands alone and publishes no other data.
    return World_impl::g_W2Pix.load(std::memory_order_relaxed);
}

void SetW2Pix(qint32 value)
{
    World_impl::g_W2Pix.store(value, std::memory_order_relaxed);
}

// ---------------------------------------------------------------------------------------------

TWO_System::TWO_System(double X1W, double Y1W, double X2W, double Y2W, qint32 X1V, qint32 Y1V, qint32 X2V, qint32 Y2V,
                       bool Fitting, FitType WhatFit)
{
    using World_impl::clampToInt32;
    // 1. Degenerate spans are widened (the other way at the end of the 32-bit range).
    if (X1V == X2V)
        X2V = X1V < std::numeric_limits<qint32>::max() ? X1V + 1 : X1V - 1;
    // Y1V is the lower edge and so normally the larger number; stepping to Y1V - 1 keeps the usual
    // direction of a page.
    if (Y1V == Y2V)
        Y2V = Y1V > std::numeric_limits<qint32>::min() ? Y1V - 1 : Y1V + 1;
    if (X2W == X1W)
        X2W = X1W + 1;
    // World y is widened downward like device y, so an empty page still gets positive scales:
    // CreatePage(0, 0) ends with both scales 1.
    if (Y2W == Y1W)
        Y2W = Y1W - 1;
    // 2. The extent, the device rectangle and the scales.
    WorldX1 = X1W;
    WorldY1 = Y1W;
    WorldX2 = X2W;
    WorldY2 = Y2W;
    WorldVX1 = X1V;
    WorldVY1 = Y1V;
    WorldVX2 = X2V;
    WorldVY2 = Y2V;
    // Taken in 64 bits, since the difference of two 32-bit edges can exceed 32 bits.
    const qint64 spanXV = qint64(X2V) - X1V;
    const qint64 spanYV = qint64(Y2V) - Y1V;
    WorldXS = (X2W - X1W) / double(spanXV);
    WorldYS = (Y2W - Y1W) / double(spanYV);
    // 3. Fitting: the axis with the larger scale limits; the other device span shrinks to v.
    if (Fitting && std::fabs(WorldXS) != std::fabs(WorldYS)) {
        if (std::fabs(WorldXS) > std::fabs(WorldYS)) {
            // The device height that the world height needs at the x scale. A world 200 wide and
            // 100 high on 100 × 100 pixels has scales 2 and 1, so v = 100 × 100 / 200 = 50.
            const qint64 v = RoundHalfEven(std::fabs((Y2W - Y1W) * double(spanXV) / (X2W - X1W)));
            const qint64 s = WorldYS >= 0 ? 1 : -1;
            switch (WhatFit) {
            case FitType::LeftLower:
                WorldVY1 = clampToInt32(qint64(WorldVY2) + s * v);
                break;
            // Half of the unused span goes to each side. In the example above, with device y from
            // 100 to 0, w = 100 - 50 = 50, the lower edge moves to 75 and the upper to 25.
            case FitType::Center: {
                const qint64 w = (qint64(Y1V) - Y2V) - s * v;
                WorldVY1 = clampToInt32(qint64(Y1V) - w / 2);
                WorldVY2 = clampToInt32(qint64(WorldVY1) - s * v);
                break;
            }
            case FitType::RightUpper:
                WorldVY2 = clampToInt32(qint64(WorldVY1) - s * v);
                break;
            // The rectangle stays, yet the scale below still changes, so the drawing no longer
            // fills it: in the example world y 0 now falls on pixel 50 instead of 0.
            case FitType::UnFit:
                break;
            }
            // Copied from the limiting axis rather than recomputed from the rounded v, which would
            // leave the two scales slightly different.
            WorldYS = double(s) * std::fabs(WorldXS);
        } else {
            // The mirrored case, y limiting: a world 100 wide and 200 high on 100 × 100 pixels
            // gives v = 50, and centring puts the x edges at 25 and 75.
            const qint64 v = RoundHalfEven(std::fabs((X2W - X1W) * double(spanYV) / (Y2W - Y1W)));
            const qint64 s = WorldXS >= 0 ? 1 : -1;
            switch (WhatFit) {
            case FitType::LeftLower:
                WorldVX2 = clampToInt32(qint64(WorldVX1) + s * v);
                break;
            case FitType::Center: {
                const qint64 w = (qint64(X2V) - X1V) - s * v;
                WorldVX1 = clampToInt32(qint64(X1V) + w / 2);
                WorldVX2 = clampToInt32(qint64(WorldVX1) + s * v);
                break;
            }
            case FitType::RightUpper:
                WorldVX1 = clampToInt32(qint64(WorldVX2) - s * v);
                break;
            case FitType::UnFit:
                break;
            }
            WorldXS = double(s) * std::fabs(WorldYS);
        }
    }
    // 4. The world length of two pixels.
    const qint32 twoPixels = clampToInt32(RoundHalfEven(2 * WorldXS));
    // Uses the scale after fitting. Scale 2 gives 4; scale 0.2 gives 0.4, which rounds to 0 and is
    // replaced by 2, so that a degenerate element never gets a zero extent.
    SetW2Pix(twoPixels != 0 ? twoPixels : 2);
}

TWO_System TWO_System::CreatePage(qint32 PageFX, qint32 PageFY)
{
    // World and device corners are the same numbers, so both scales are 1 and W2Pix becomes 2.
    return TWO_System(0, PageFY, PageFX, 0, 0, PageFY, PageFX, 0, false, FitType::UnFit);
}

qint32 TWO_System::RoundToInt32(double value)
{
    return World_impl::clampToInt32(RoundHalfEven(value));
}

qint32 TWO_System::ConWS(double S) const
{
    // Lengths have no origin, so only the scales count. S = 10 with scales 2 and 5 gives 5 and 2,
    // result 2; with scales 2 and -2 it gives 5 and -5, result -5.
    const qint64 byX = RoundHalfEven(S / WorldXS);
    const qint64 byY = RoundHalfEven(S / WorldYS);
    return World_impl::clampToInt32(byX < byY ? byX : byY);
}

TKRect TWO_System::ConWRect(const TKRect& R) const
{
    // Sides are converted one by one and not reordered: where world y grows upward, a smaller
    // world Top becomes the larger device y.
    return TKRect{ConWX(R.Left), ConWY(R.Top), ConWX(R.Right), ConWY(R.Bottom)};
}

TKRect TWO_System::ConRectWI(const TKRect& R) const
{
    // Rounds to whole world units, so a round trip need not return the start: at scale 4 with both
    // origins 0, world 5 becomes pixel 1 and comes back as 4.
    return TKRect{ConXWR(R.Left), ConYWR(R.Top), ConXWR(R.Right), ConYWR(R.Bottom)};
}

TGIS_Extent TWO_System::ConWGisExt(double XMin, double YMin, double XMax, double YMax) const
{
    // The corners keep their roles without sorting; with a negative WorldYS the result has YMin
    // above YMax.
    return TGIS_Extent{double(ConWX(XMin)), double(ConWY(YMin)), double(ConWX(XMax)), double(ConWY(YMax))};
}

qint32 TWO_System::CalulateWorldPix(qint32 WorldValue, qint32 PixelDifference, qint32 Direction) const
{
    // Needed because the loop below takes at least one step and would shift the value by a unit.
    if (PixelDifference == 0)
        return WorldValue;
    const bool inX = Direction == 0;
    const double scale = inX ? WorldXS : WorldYS;
    // Compares rounded pixels as the figures use them, so the returned value really draws on the
    // pixel reached.
    const auto device = [&](qint64 world) { return inX ? ConWX(double(world)) : ConWY(double(world)); };
    const qint64 target = qint64(device(WorldValue)) + PixelDifference;
    // One world unit at a time in the direction that moves the device value toward the target
    // (on page systems the direction of PixelDifference). The steps are bounded, so that a
    // target beyond the clamped pixel range ends the loop too: |PixelDifference| × |scale| + 2
    // world units always reach it otherwise.
    const qint64 step = (PixelDifference > 0) == (scale > 0) ? 1 : -1;
    // The extra 2 covers the rounding at both ends. The cap keeps the conversion to qint64 within
    // range, as a larger double has no defined result there.
    const double bound = std::fabs(double(PixelDifference)) * std::fabs(scale) + 2;
    const qint64 maxSteps = bound < 4.0e18 ? qint64(bound) : qint64(4e18);
    qint64 value = WorldValue;
    for (qint64 i = 0; i < maxSteps; ++i) {
        value += step;
        const qint64 reached = device(value);
        // Tests for reaching or passing, since one world unit may span several pixels. At scale 4
        // with origins 0, value 8 is pixel 2; moving by 1 tries 9, 10 and 11 and stops at 11, the
        // first on pixel 3. At scale 0.25 it goes from 8 (pixel 32) straight to 9 (pixel 36).
        if (PixelDifference > 0 ? reached >= target : reached <= target)
            break;
    }
    return World_impl::clampToInt32(value);
}

void TWO_System::InflateRect(TKRect& Rect, qint32 InflateLeft, qint32 InflateTop, qint32 InflateRight,
                             qint32 InflateBottom) const
{
    // The sides move independently and are not checked against each other: a rectangle one pixel
    // wide moved by 1 and -1 ends with Left beyond Right.
    Rect.Left = CalulateWorldPix(Rect.Left, InflateLeft, 0);
    Rect.Top = CalulateWorldPix(Rect.Top, InflateTop, 1);
    Rect.Right = CalulateWorldPix(Rect.Right, InflateRight, 0);
    Rect.Bottom = CalulateWorldPix(Rect.Bottom, InflateBottom, 1);
}

// ---- Figures ----

void TWO_System::Line(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2) const
{
    ActDC.MoveTo(ConWX(X1), ConWY(Y1));
    // LineTo leaves out its end pixel, so the pixel of (X2, Y2) stays unpainted unless a further
    // line continues from there.
    ActDC.LineTo(ConWX(X2), ConWY(Y2));
}

void TWO_System::Anstrich(TKolvexDC& ActDC, qint32 C, double X1, double Y1, double X2, double Y2, double X3,
                          double Y3, double X4, double Y4) const
{
    ActDC.MoveTo(ConWX(X1), ConWY(Y1));
    ActDC.LineTo(ConWX(X2), ConWY(Y2));
    if (C >= 3)
        ActDC.LineTo(ConWX(X3), ConWY(Y3));
    if (C >= 4)
        ActDC.LineTo(ConWX(X4), ConWY(Y4));
}

void TWO_System::Rectangle(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2) const
{
    // The + 1 offsets the excluded right and lower edges: pixels 4 and 10 are passed as 4 and 11
    // and cover 4..10. It is added to the second corner, which therefore has to be the right and
    // lower one on the device.
    ActDC.Rectangle(ConWX(X1), ConWY(Y1), qint64(ConWX(X2)) + 1, qint64(ConWY(Y2)) + 1);
}

void TWO_System::Rectangle(TKolvexDC& ActDC, const TKRect& R) const
{
    Rectangle(ActDC, R.Left, R.Top, R.Right, R.Bottom);
}

void TWO_System::RoundRectangle(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, double X3,
                                double Y3) const
{
    // The corner sizes are lengths and go through ConWS; ConWX would add the device origin to
    // them.
    ActDC.RoundRect(ConWX(X1), ConWY(Y1), qint64(ConWX(X2)) + 1, qint64(ConWY(Y2)) + 1, ConWS(X3), ConWS(Y3));
}

void TWO_System::Ellipse(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2) const
{
    ActDC.Ellipse(ConWX(X1), ConWY(Y1), qint64(ConWX(X2)) + 1, qint64(ConWY(Y2)) + 1);
}

void TWO_System::Circle(TKolvexDC& ActDC, double X, double Y, double Radius) const
{
    const qint64 x = ConWX(X);
    const qint64 y = ConWY(Y);
    // The magnitude: ConWS is negative on a system with world y growing upward.
    const qint64 r = std::abs(qint64(ConWS(Radius)));
    if (r != 0) {
        // The box is 2r + 1 pixels wide so that the centre pixel lies exactly in the middle: x =
        // 10 and r = 3 cover 7..13.
        ActDC.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
    } else {
        ActDC.MoveTo(x, y);
        // The end pixel is excluded, so this diagonal paints just (x, y).
        ActDC.LineTo(x + 1, y + 1);
    }
}

void TWO_System::Pie(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                     double Y4) const
{
    // Only the box gets the + 1; the last two points merely give the directions of the rays.
    ActDC.Pie(ConWX(X1), ConWY(Y1), qint64(ConWX(X2)) + 1, qint64(ConWY(Y2)) + 1, ConWX(X3), ConWY(Y3), ConWX(X4),
              ConWY(Y4));
}

void TWO_System::Arc(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                     double Y4) const
{
    ActDC.Arc(ConWX(X1), ConWY(Y1), qint64(ConWX(X2)) + 1, qint64(ConWY(Y2)) + 1, ConWX(X3), ConWY(Y3), ConWX(X4),
              ConWY(Y4));
}

void TWO_System::Chord(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                       double Y4) const
{
    ActDC.Chord(ConWX(X1), ConWY(Y1), qint64(ConWX(X2)) + 1, qint64(ConWY(Y2)) + 1, ConWX(X3), ConWY(Y3), ConWX(X4),
                ConWY(Y4));
}

namespace World_impl {
namespace {

// The points filled as a polygon, or outlined and closed back to the first point.
void drawPoints(TKolvexDC& dc, QPoint* points, int count, bool filled)
{
    if (filled) {
        dc.Polygon(points, count);
        return;
    }
    // Writes one element past the corners, so the array must hold count + 1 points; the callers
    // keep an empty last entry for it. Polyline excludes its last point, so the repeated first
    // corner is painted once.
    points[count] = points[0];
    dc.Polyline(points, count + 1);
}

} // namespace
} // namespace World_impl

void TWO_System::Dreieck(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, qint32 Orient, bool Voll) const
{
    // The offsets are applied in world units before conversion; for the sideways cases half width
    // and height swap axes. Apex (10, 10), half width 3 and height 5 give the base (13, 5), (7, 5)
    // for Orient 1 and (5, 7), (5, 13) for Orient 2.
    double bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
    switch (Orient) {
    case 1:   // base toward smaller y
        bx1 = X1 + X2, by1 = Y1 - Y2, bx2 = X1 - X2, by2 = Y1 - Y2;
        break;
    case 2:   // base toward smaller x
        bx1 = X1 - Y2, by1 = Y1 - X2, bx2 = X1 - Y2, by2 = Y1 + X2;
        break;
    case 3:   // base toward larger y
        bx1 = X1 + X2, by1 = Y1 + Y2, bx2 = X1 - X2, by2 = Y1 + Y2;
        break;
    default:  // base toward larger x
        bx1 = X1 + Y2, by1 = Y1 - X2, bx2 = X1 + Y2, by2 = Y1 + X2;
        break;
    }
    QPoint points[4] = {{ConWX(X1), ConWY(Y1)}, {ConWX(bx1), ConWY(by1)}, {ConWX(bx2), ConWY(by2)}, {}};
    World_impl::drawPoints(ActDC, points, 3, Voll);
}

void TWO_System::HalfDreieck(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, bool Voll) const
{
    // The right angle is at (X1, Y1 - Y2); a negative X2 puts the triangle on the other side of
    // the upright edge.
    QPoint points[4] = {{ConWX(X1), ConWY(Y1)}, {ConWX(X1 + X2), ConWY(Y1 - Y2)}, {ConWX(X1), ConWY(Y1 - Y2)}, {}};
    World_impl::drawPoints(ActDC, points, 3, Voll);
}

void TWO_System::Viereck(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double X4, double Y4, bool Voll) const
{
    // The corners are joined in the order given, so they must run around the figure; a crossed
    // order draws a crossed outline.
    QPoint points[5] = {{ConWX(X1), ConWY(Y1)}, {ConWX(X2), ConWY(Y2)}, {ConWX(X3), ConWY(Y3)}, {ConWX(X4), ConWY(Y4)},
                        {}};
    World_impl::drawPoints(ActDC, points, 4, Voll);
}

void TWO_System::RectangleEdges(TKolvexDC& ActDC, double X1, double Y1, double X2, double Y2, qint32 WWide) const
{
    const qint64 x1 = ConWX(X1);
    const qint64 y1 = ConWY(Y1);
    const qint64 x2 = ConWX(X2);
    const qint64 y2 = ConWY(Y2);
    const qint64 w = WWide;
    // Each corner is one chain: in from w pixels away, around, and out to w + 1, because the end
    // pixel is excluded. With w = 3 both arms have three pixels besides the corner. The signs
    // assume (x1, y1) is the upper left corner on the device; otherwise the arms point outward.
    ActDC.MoveTo(x1, y1 + w);
    ActDC.LineTo(x1, y1);
    ActDC.LineTo(x1 + w + 1, y1);
    ActDC.MoveTo(x2 - w, y1);
    ActDC.LineTo(x2, y1);
    ActDC.LineTo(x2, y1 + w + 1);
    ActDC.MoveTo(x2, y2 - w);
    ActDC.LineTo(x2, y2);
    ActDC.LineTo(x2 - w - 1, y2);
    ActDC.MoveTo(x1 + w, y2);
    ActDC.LineTo(x1, y2);
    ActDC.LineTo(x1, y2 - w - 1);
}

void TWO_System::DrawSelectionPoints(TKolvexDC& DrawDC, const TKRect& SelRect, qint32 SelRWide,
                                     TSelectionRectangleCorners Corners) const
{
    const qint64 w = SelRWide;
    // SelRWide is the reach from the centre, so a handle is 2w + 1 pixels wide (5 for 2) and keeps
    // that size at every scale.
    const auto handle = [&](double x, double y) {
        const qint64 px = ConWX(x);
        const qint64 py = ConWY(y);
        DrawDC.Rectangle(px - w, py - w, px + w + 1, py + w + 1);
    };
    if (Corners.testFlag(src_TopLeft))
        handle(SelRect.Left, SelRect.Top);
    if (Corners.testFlag(src_TopRight))
        handle(SelRect.Right, SelRect.Top);
    if (Corners.testFlag(src_BottomLeft))
        handle(SelRect.Left, SelRect.Bottom);
    if (Corners.testFlag(src_BottomRight))
        handle(SelRect.Right, SelRect.Bottom);
}

void TWO_System::DrawWorldPage(TKolvexDC& ActDC) const
{
    // Widened to 64 bits because the device edges may lie at the end of the 32-bit range, where
    // adding 1 or 2 would overflow.
    const qint64 vx1 = WorldVX1;
    const qint64 vy1 = WorldVY1;
    const qint64 vx2 = WorldVX2;
    const qint64 vy2 = WorldVY2;
    ActDC.MoveTo(vx1, vy2);
    ActDC.LineTo(vx2, vy2);
    ActDC.LineTo(vx2, vy1);
    ActDC.LineTo(vx1, vy1);
    ActDC.LineTo(vx1, vy2);
    // The shadow.
    ActDC.MoveTo(vx2, vy2 + 1);
    // The shadow repaints the outline's right column and lower row and adds one column and one row
    // outside them. Starting a pixel or two in from the upper and left ends gives the offset look.
    ActDC.LineTo(vx2, vy1);
    ActDC.MoveTo(vx2 + 1, vy2 + 1);
    ActDC.LineTo(vx2 + 1, vy1);
    ActDC.MoveTo(vx1 + 1, vy1);
    ActDC.LineTo(vx2 + 2, vy1);
    ActDC.MoveTo(vx1 + 2, vy1 + 1);
    ActDC.LineTo(vx2 + 2, vy1 + 1);
}

// ---------------------------------------------------------------------------------------------

void FitRectByType(qint32 Height, qint32 Width, FitType WhatFit, TKRect& Rect)
{
    // Rect.Bottom is passed as the first device y, the lower edge. Height 100 and Width 200
    // centred in (0, 0, 100, 100) return (0, 25, 100, 75). Callers that still need the old W2Pix
    // hold a TW2PixGuard around the call.
    const TWO_System world(0, Height, Width, 0, Rect.Left, Rect.Bottom, Rect.Right, Rect.Top, true, WhatFit);
    Rect = world.ViewPortRectangle();
}

void FitRectCentered(qint32 Height, qint32 Width, TKRect& Rect)
{
    FitRectByType(Height, Width, FitType::Center, Rect);
}

bool FitExtentToAspectRatio(double X1, double X2, double Y1, double Y2, double Width, double Height, double& NewX1,
                            double& NewX2, double& NewY1, double& NewY2)
{
    // Set first so that the false return leaves a usable extent. The inputs are copies, so the
    // same variables may serve as input and result.
    NewX1 = X1;
    NewX2 = X2;
    NewY1 = Y1;
    NewY2 = Y2;
    if (std::fabs(X2 - X1) < 1E-12 || std::fabs(Y2 - Y1) < 1E-12)
        return false;
    // Target units per extent unit; the smaller ratio limits and the other axis grows. X 0..10 and
    // Y 0..5 on 100 × 100 give 10 and 20, so y becomes -2.5..7.5. The comparison is signed and
    // presumes ascending spans and a positive Width and Height.
    const double rx = Width / (X2 - X1);
    const double ry = Height / (Y2 - Y1);
    if (rx < ry) {
        const double middle = Y1 + (Y2 - Y1) / 2;
        const double height = (X2 - X1) * Height / Width;
        NewY1 = middle - height / 2;
        NewY2 = middle + height / 2;
    } else if (ry < rx) {
        const double middle = X1 + (X2 - X1) / 2;
        const double width = (Y2 - Y1) * Width / Height;
        NewX1 = middle - width / 2;
        NewX2 = middle + width / 2;
    }
    return true;
}

double CalcRoundedMapScale(qint32 N, double L)
{
    using World_impl::roundToPowerOfTen;
    // A negative N would divide by zero (N = -1) or give no scale at all.
    if (N < 0)
        return 1;
    // Metres to tenths of a millimetre, the unit of N.
    const double length = L * 10000;
    const double s0 = N > 0 ? roundToPowerOfTen(length / N, 0) : 1;
    // The scales for one tenth less and one more show how much an error of one unit in N matters.
    // N = 1 has no smaller neighbour to divide by and uses s0.
    const double s1 = N > 1 ? roundToPowerOfTen(length / (double(N) - 1), 0) : s0;
    const double s2 = roundToPowerOfTen(length / (double(N) + 1), 0);
    const qint64 d1 = RoundHalfEven(std::fabs(s1 - s0));
    const qint64 d2 = RoundHalfEven(std::fabs(s2 - s0));
    qint64 d = d1 > d2 ? d1 : d2;
    int digits = 1;
    // Counts the digits of the larger deviation; that many places are rounded away. N = 100 and L
    // = 123.4 give 12340, 12465 and 12218, so d = 125 has three digits and the result is 12000.
    while (d >= 10) {
        d /= 10;
        ++digits;
    }
    return roundToPowerOfTen(s0, digits);
}

void AdjustScaleDivisor(qint32 Value, qint32& Divisor)
{
    // Widened before abs, as the smallest 32-bit number has no positive counterpart. The + 1 keeps
    // the quotient strictly below the limit: 32000 needs 2, while 31999 needs only 1.
    const qint64 needed = std::abs(qint64(Value)) / 32000 + 1;
    if (Divisor < needed)
        Divisor = qint32(needed);
}

void AdjustScaleDivisorForRect(const TKRect& R, qint32& Divisor)
{
    // The divisor only ever grows, so after the four calls it suits the largest side, whatever the
    // order.
    AdjustScaleDivisor(R.Left, Divisor);
    AdjustScaleDivisor(R.Top, Divisor);
    AdjustScaleDivisor(R.Right, Divisor);
    AdjustScaleDivisor(R.Bottom, Divisor);
}
