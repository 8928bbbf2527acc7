// The drawing kinds of the well's pieces and the output canvas they draw through.
#include "graphics/logs/TK_DrawWell_Kinds.h"

#include "core/messages/EKolvexError.h"
#include "core/util/KolvexColor.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/SV_GraphicPics.h"

#include <QtGui/QPolygon>
#include <QtGui/QRegion>

#include <array>
#include <cmath>
#include <limits>

namespace TK_DrawWell_Kinds_impl {
namespace {

constexpr quint16 kMsgInvalidNumber = 7038;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kBlue = 0xFF0000;   // Windows colour values: blue in the high byte
constexpr quint32 kRed = 0x0000FF;
// The layout mode of a standard layer sign.
constexpr qint32 kStandardSignLayout = 1;

using Points = QList<QPoint>;

// No null check here: DrawWellPiece returns before a kind runs when Pic is null. WellWallWidth
// also comes through here and can be called from outside, so its caller must have Pic set.
const TSVO_WellPic& Pic(const TWellPieceContext& c) { return *c.Pic; }
qint32 Width(const TWellPieceContext& c) { return c.R.Right - c.R.Left; }
qint32 Height(const TWellPieceContext& c) { return c.R.Bottom - c.R.Top; }
// The integer division drops half units: a piece from 10 to 15 has its centre at 12.
qint32 CentreX(const TWellPieceContext& c) { return c.R.Left + Width(c) / 2; }
TKRect Strip(const TWellPieceContext& c, qint32 left, qint32 right) { return TKRect{left, c.R.Top, right, c.R.Bottom}; }

// The pattern fill of a rectangle, opaque.
void Fill(IKolvexWellCanvas& canvas, const TWellPieceContext& c, const TKRect& r)
{
    // The kinds dereference Casing without a check, as here, because DrawWellPiece has already
    // tested the lines of the context.
    canvas.PatternRect(r, Pic(c).FillSign, false, *c.Casing);
}
// The pattern fill, transparent when the pattern says so.
void FillAsPattern(IKolvexWellCanvas& canvas, const TWellPieceContext& c, const TKRect& r)
{
    canvas.PatternRect(r, Pic(c).FillSign, Pic(c).FillSign.Transparent, *c.Casing);
}

// The outward reach x of kinds 9 and 20.
qint32 OutwardReach(const TWellPieceContext& c)
{
    // There are three sources, in this order. A positive Ws gives the reach directly, times 10 and
    // scaled. Without it and without a borehole diameter, the reach is half the piece's width.
    // Otherwise it is the gap between pipe and borehole: HGBLDum 300 with Bf 1 and Hs 10 is a half
    // borehole of 15, and less the half width 10 of a piece 20 wide that leaves 5. The last case
    // turns negative for a borehole narrower than the piece, so callers must test the result
    // before using it as a step.
    const TSVO_WellPic& pic = Pic(c);
    if (pic.Ws > 0)
        return WellRound(c.Bf * pic.Ws * 10 / c.Hs);
    if (pic.HGBLDum < 1)
        return WellRound(Width(c) / 2.0);
    return WellRound(pic.HGBLDum * c.Bf / c.Hs / 2) - WellRound(Width(c) / 2.0);
}

// The inset j of the slanted sides of kinds 5, 6 and 8.
qint32 SlantInset(const TWellPieceContext& c)
{
    // A positive Ws is here the width of the bottom edge, scaled by Hs but not by the borehole
    // factor. Without it the bottom edge is the top divided by 1.25: a width of 100 gives a bottom
    // of 80 and an inset of 10 on each side.
    const qint32 w = Width(c);
    const double ws = Pic(c).Ws;
    return ws > 0 ? (w - WellRound(ws / c.Hs)) / 2 : (w - WellRound(w / 1.25)) / 2;
}

// Keeps slot 0 of the table callable, so the dispatcher needs no test for an empty entry.
void DrawNothing(IKolvexWellCanvas&, const TWellPieceContext&) {}

// 1: pipe, with a wall band first when asked.
void DrawPipe(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    // The wall colour is painted over the whole piece first and the pattern then fills the area
    // between the walls. In the reverse order the wall colour would cover the pattern.
    TKRect area = c.R;
    const qint32 ww = WellWallWidth(c);
    if (c.DrawCasingWall && ww > 0) {
        canvas.SolidRect(c.R, c.WallColor, c.SolidCasing);
        area.Left += ww;
        area.Right -= ww;
    }
    FillAsPattern(canvas, c, area);
}

// 2: two vertical casing lines.
void DrawSideLines(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    // Nothing is filled between the lines, so what was drawn there before stays visible.
    canvas.Line(*c.Casing, QPoint(c.R.Left, c.R.Top), QPoint(c.R.Left, c.R.Bottom));
    canvas.Line(*c.Casing, QPoint(c.R.Right, c.R.Top), QPoint(c.R.Right, c.R.Bottom));
}

// 3: walls only.
void DrawWalls(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    const qint32 ww = WellWallWidth(c);
    Fill(canvas, c, Strip(c, c.R.Left, c.R.Left + ww));
    FillAsPattern(canvas, c, Strip(c, c.R.Right - ww, c.R.Right));
}

// 4: ground-water mark.
void DrawWaterMark(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    // The mark hangs on the upper left corner of the piece, not on its centre, and the piece's
    // width and height have no influence on it.
    canvas.WaterMark(QPoint(c.R.Left, c.R.Top), c.SignTRC == 2 ? 4 : 0,
                     c.DrawColors ? Pic(c).FillSign.SignColor : kBlack);
}

// 5: trapezoid.
void DrawTrapezoid(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    const qint32 j = SlantInset(c);
    // The corners run round the edge in order. The canvas joins neighbouring points and closes the
    // last to the first, so another order would give crossing sides.
    canvas.PatternPolygon(Points{{c.R.Left, c.R.Top}, {c.R.Right, c.R.Top}, {c.R.Right - j, c.R.Bottom},
                                 {c.R.Left + j, c.R.Bottom}},
                          Pic(c).FillSign, c.Casing);
}

// 6: a point at the bottom centre.
void DrawPoint(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    canvas.PatternPolygon(Points{{c.R.Left, c.R.Top}, {c.R.Right, c.R.Top}, {CentreX(c), c.R.Bottom}},
                          Pic(c).FillSign, c.Casing);
}

// 7: a symbol of the library "ZOZAVAD".
void DrawLibrarySymbol(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    canvas.Symbol(Pic(c).SymbolNr, c.R, Pic(c).FillSign, *c.Casing);
}

// 8: the trapezoid's fill and slanted sides only.
void DrawOpenTrapezoid(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    const qint32 j = SlantInset(c);
    const QPoint lt(c.R.Left, c.R.Top);
    const QPoint rt(c.R.Right, c.R.Top);
    const QPoint rb(c.R.Right - j, c.R.Bottom);
    const QPoint lb(c.R.Left + j, c.R.Bottom);
    // The polygon gets no line, because an outline would also close the top and bottom edges. The
    // two sides follow after the fill so that it cannot cover them.
    canvas.PatternPolygon(Points{lt, rt, rb, lb}, Pic(c).FillSign, nullptr);
    canvas.Line(*c.Casing, rt, rb);
    canvas.Line(*c.Casing, lt, lb);
}

// 9: triangle pairs beside the piece (centralisers). With a below 1 (a reach under 2, or a
// borehole narrower than the pipe) there is nothing to draw: the row of triangles would never
// end.
void DrawTrianglePairs(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    // x is how far the tips stand out from the piece, a is half the base of a triangle on the
    // piece's side. Both scale together, so a longer reach also gives larger and fewer triangles.
    const qint32 x = OutwardReach(c);
    const qint32 a = WellRound(x / 4.0);
    if (a < 1)
        return;
    const qint32 h = Height(c);
    const auto pair = [&](qint32 y) {
        canvas.PatternPolygon(Points{{c.R.Left, y - a}, {c.R.Left, y + a}, {c.R.Left - x, y}}, Pic(c).FillSign,
                              c.SolidCasing);
        canvas.PatternPolygon(Points{{c.R.Right, y - a}, {c.R.Right, y + a}, {c.R.Right + x, y}}, Pic(c).FillSign,
                              c.SolidCasing);
    };
    // Each pair takes a slot of 5a, and its centre lies a below the start of the slot, so the
    // first triangle begins exactly at the top. Only whole slots are used. With a = 2 and a height
    // of 35 the pairs stand 2, 12 and 22 below the top; a fourth slot would need 40. The product
    // is formed in 64 bits so that the comparison cannot overflow.
    for (qint64 k = 0; qint64(5) * a * (k + 1) <= h; ++k)
        pair(qint32(c.R.Top + a * (5 * k + 1)));
    // The closing pair sits on the bottom edge whatever the height, so a piece shorter than one
    // slot shows just this pair. It cannot overlap the row: the last pair of the row ends 3a
    // before the end of its slot, and this one starts 2a above the bottom.
    pair(c.R.Bottom - a);
}

// 10: pipe with a narrowing lower end.
void DrawNarrowingEnd(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    const qint32 l = c.R.Left;
    const qint32 r = c.R.Right;
    const qint32 t = c.R.Top;
    const qint32 b = c.R.Bottom;
    // The end narrows by v on each side and starts 1.3 v above the bottom. A width of 50 gives v =
    // 20, a start 26 above the bottom and an opening 10 wide.
    const qint32 v = WellRound(4.0 * Width(c) / 10);
    const qint32 y0 = b - WellRound(1.3 * v);
    const qint32 cx = CentreX(c);
    canvas.PatternPolygon(Points{{l, y0}, {l + v, b}, {r, y0}}, Pic(c).FillSign, c.Casing);
    // This fill covers the whole end, including the triangle before it, and has no outline. The
    // centre line, the slanted sides and the bottom edge are therefore drawn after it.
    canvas.PatternPolygon(Points{{l, y0}, {l + v, b}, {r - v, b}, {r, y0}}, Pic(c).FillSign, nullptr);
    // A dashed centre line for the narrowing end: a dash of 1 unit every 4 units. Above y0 the
    // centre line is solid and follows after the fill of that part.
    for (qint32 y = y0; y < b; y += 4)
        canvas.Line(*c.Casing, QPoint(cx, y), QPoint(cx, y + 1));
    canvas.Line(*c.Casing, QPoint(l, y0), QPoint(l + v, b));
    canvas.Line(*c.Casing, QPoint(r, y0), QPoint(r - v, b));
    canvas.Line(*c.Casing, QPoint(l + v, b), QPoint(r - v, b));
    Fill(canvas, c, TKRect{l, t, r, y0});
    canvas.Line(*c.Casing, QPoint(cx, t), QPoint(cx, y0));
}

// 11: white piece with top and bottom lines and patterned walls.
void DrawClosedWalls(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    // The white ground has to come first, since the end lines and the walls lie on top of it.
    canvas.SolidRect(c.R, kWhite, c.SolidCasing);
    canvas.Line(*c.Casing, QPoint(c.R.Left, c.R.Top), QPoint(c.R.Right, c.R.Top));
    canvas.Line(*c.Casing, QPoint(c.R.Left, c.R.Bottom), QPoint(c.R.Right, c.R.Bottom));
    // Only a positive Ws counts here. A negative one, which WellWallWidth would take as a fixed
    // width, falls back to an eighth of the piece's width, 10 for a width of 80.
    const qint32 ww = Pic(c).Ws > 0 ? WellWallWidth(c) : WellRound(Width(c) / 8.0);
    Fill(canvas, c, Strip(c, c.R.Left, c.R.Left + ww));
    Fill(canvas, c, Strip(c, c.R.Right - ww, c.R.Right));
}

// 12: closed pipe end with a rounded top (pieces taller than wide only). The arc is the upper
// half of an ellipse of the piece's width that reaches w + q down; the handle is a small half
// ellipse of width 2q on the top, and its three strips stand below it, q apart, centred.
void DrawRoundedEnd(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    const qint32 w = Width(c);
    if (w >= Height(c))
        return;
    const qint32 l = c.R.Left;
    const qint32 r = c.R.Right;
    const qint32 t = c.R.Top;
    const qint32 b = c.R.Bottom;
    const qint32 q = WellRound(w / 4.0);
    const qint32 shoulder = t + w + q;
    const qint32 cx = CentreX(c);
    // The box is twice as high as the arc, so its middle lies on the shoulder, where the straight
    // sides begin. For a width of 40, q is 10, the shoulder lies 50 below the top and the box is
    // 100 high.
    canvas.Arc(*c.Casing, TKRect{l, t, r, t + 2 * (w + q)}, QPoint(r, shoulder), QPoint(l, shoulder));
    canvas.Line(*c.Casing, QPoint(l, shoulder), QPoint(l, b));
    canvas.Line(*c.Casing, QPoint(r, shoulder), QPoint(r, b));
    canvas.Line(*c.Casing, QPoint(l, b), QPoint(r, b));
    canvas.Arc(*c.Casing, TKRect{cx - q, t, cx + q, t + 2 * q}, QPoint(cx + q, t + q), QPoint(cx - q, t + q));
    const qint32 s = Pic(c).Ws > 0 ? WellWallWidth(c) : WellRound(q / 1.8);
    // The right edge is taken from the left edge plus s, not from at + s / 2, so an odd width is
    // kept: s = 5 runs from at - 2 to at + 3.
    for (const qint32 at : {cx - q, cx, cx + q})
        Fill(canvas, c, TKRect{at - s / 2, t + q, at - s / 2 + s, shoulder});
}

// 13: cap with a tab and an upward triangle.
void DrawCap(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    const qint32 l = c.R.Left;
    const qint32 r = c.R.Right;
    const qint32 t = c.R.Top;
    const qint32 b = c.R.Bottom;
    const qint32 w = Width(c);
    const qint32 ww = Pic(c).Ws > 0 ? WellWallWidth(c) : WellRound(w / 25.0);
    Fill(canvas, c, TKRect{l, t, l + ww, b});
    Fill(canvas, c, TKRect{r - ww, t, r, b});
    Fill(canvas, c, TKRect{l, b - ww, r, b});
    // The lid is wider than the body by one wall on each side, so it reaches outside the piece's
    // rectangle.
    Fill(canvas, c, TKRect{l - ww, t, r + ww, t + ww});
    // u is the height of the tab and m the part of it below the top edge; the rest stands above
    // the piece. With a height of 60, u is 30 and m is 20, so the tab starts 10 above the top and
    // the triangle's tip lies another 10 higher.
    const qint32 u = WellRound(Height(c) / 2.0);
    const qint32 m = WellRound(u / 1.5);
    // A quarter of the width, capped at 15. The two branches meet at a width of 60, where both
    // give 15, so the tab does not jump in size there.
    const qint32 tab = w / 2.0 <= 30 ? WellRound(w / 4.0) : 15;
    const qint32 cx = CentreX(c);
    const qint32 tabTop = t + m - u;
    canvas.SolidRect(TKRect{cx, tabTop, cx + tab, t + m}, c.WallColor, c.SolidCasing);
    // The tab begins at the centre line and extends to the right of it. The triangle is centred on
    // the tab, not on the piece, and its base is twice as wide as the tab.
    const qint32 middle = cx + tab / 2;
    canvas.SolidPolygon(Points{{middle - tab, tabTop}, {middle + tab, tabTop}, {middle, tabTop - WellRound(u / 3.0)}},
                        c.WallColor, c.SolidCasing);
}

// 14: a blue and a red strip.
void DrawColouredStrips(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    // Without a positive Ws each strip takes a third of the width, 30 of 90, and the middle third
    // is left as it was.
    const qint32 ww = Pic(c).Ws > 0 ? WellWallWidth(c) : WellRound(Width(c) / 3.0);
    canvas.SolidRect(Strip(c, c.R.Left, c.R.Left + ww), kBlue, c.SolidCasing);
    canvas.SolidRect(Strip(c, c.R.Right - ww, c.R.Right), kRed, nullptr);
}

// 15: valve.
void DrawValve(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    // The two triangles share the centre as their tip. They are black whether or not colours are
    // drawn.
    const QPoint centre(CentreX(c), c.R.Top + Height(c) / 2);
    canvas.SolidPolygon(Points{{c.R.Left, c.R.Top}, {c.R.Right, c.R.Top}, centre}, kBlack, nullptr);
    canvas.SolidPolygon(Points{{c.R.Left, c.R.Bottom}, {c.R.Right, c.R.Bottom}, centre}, kBlack, nullptr);
}

// 16: pattern with a row of circles. A radius below 1 (a piece 1 unit high) has no row: its
// count would divide by zero.
void DrawCircleRow(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    Fill(canvas, c, c.R);
    // The circles are as high as the piece, and each stands in the middle of a slot 3r wide. A
    // piece 100 wide and 20 high has r = 10 and room for 3 slots, with centres 15, 45 and 75 from
    // the left; the remaining 10 stay free on the right. A piece narrower than 3r gets no circle.
    const qint32 r = WellRound(Height(c) / 2.0);
    if (r < 1)
        return;
    const qint32 y = c.R.Top + Height(c) / 2;
    const qint32 first = c.R.Left + WellRound(1.5 * r);
    const qint32 count = Width(c) / (3 * r);
    for (qint32 i = 0; i < count; ++i)
        canvas.Circle(*c.PlainLine, QPoint(first + 3 * r * i, y), r);
}

// 17: pattern with a hatched band.
void DrawHatchedBand(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    Fill(canvas, c, c.R);
    // The band is an eighth of the height and lies just below the middle: for a height of 80 it
    // runs from 40 to 30 above the bottom.
    const qint32 band = WellRound(Height(c) / 8.0);
    const qint32 top = c.R.Bottom - 4 * band;
    const qint32 bottom = c.R.Bottom - 3 * band;
    Fill(canvas, c, TKRect{c.R.Left, top, c.R.Right, bottom});
    for (qint32 x = c.R.Left + 2; x < c.R.Right; x += 4)
        canvas.Line(*c.Casing, QPoint(x, top), QPoint(x, bottom));
}

// 18 and 19: eccentric pipe.
void DrawEccentric(IKolvexWellCanvas& canvas, const TWellPieceContext& c, qint32 direction)
{
    // Ws is here the offset of the axis, not a wall width. The whole rectangle moves and keeps its
    // width: Ws 50 with Bf 1 and Hs 10 moves it by 5. Without a positive Ws the pipe stays
    // centred.
    const qint32 shift = Pic(c).Ws > 0 ? WellRound(Pic(c).Ws * c.Bf / c.Hs) * direction : 0;
    FillAsPattern(canvas, c, TKRect{c.R.Left + shift, c.R.Top, c.R.Right + shift, c.R.Bottom});
}
void DrawEccentricRight(IKolvexWellCanvas& canvas, const TWellPieceContext& c) { DrawEccentric(canvas, c, 1); }
void DrawEccentricLeft(IKolvexWellCanvas& canvas, const TWellPieceContext& c) { DrawEccentric(canvas, c, -1); }

// 20: bands over the piece's width, centred on the piece like kinds 18 and 19. With c below 1
// there are no bands: their row would never end.
void DrawBands(IKolvexWellCanvas& canvas, const TWellPieceContext& c)
{
    // The reach only sets the thickness of the bands here; they do not extend beyond the piece's
    // sides. A negative reach also ends at the test below.
    const qint32 band = WellRound(OutwardReach(c) / 8.0);
    if (band < 1)
        return;
    const qint32 h = Height(c);
    // The bands follow the same slot rule as the triangles of kind 9. With a band of 2 and a
    // height of 25 they start 0 and 10 below the top, and the closing band fills the last 2 above
    // the bottom, even when no slot fits.
    for (qint64 k = 0; qint64(5) * band * (k + 1) <= h; ++k) {
        const qint32 top = qint32(c.R.Top + 5 * k * band);
        Fill(canvas, c, TKRect{c.R.Left, top, c.R.Right, top + band});
    }
    Fill(canvas, c, TKRect{c.R.Left, c.R.Bottom - band, c.R.Right, c.R.Bottom});
}

using TDrawKind = void (*)(IKolvexWellCanvas&, const TWellPieceContext&);

// The position in the table is the DrawType value, so entries must not be reordered. A kind count
// raised without a new entry here would still compile and leave a null pointer at the end, which
// DrawWellPiece would call.
constexpr std::array<TDrawKind, WellDrawKindCount> kDrawKinds = {
    DrawNothing,         // 0
    DrawPipe,            // 1
    DrawSideLines,       // 2
    DrawWalls,           // 3
    DrawWaterMark,       // 4
    DrawTrapezoid,       // 5
    DrawPoint,           // 6
    DrawLibrarySymbol,   // 7
    DrawOpenTrapezoid,   // 8
    DrawTrianglePairs,   // 9
    DrawNarrowingEnd,    // 10
    DrawClosedWalls,     // 11
    DrawRoundedEnd,      // 12
    DrawCap,             // 13
    DrawColouredStrips,  // 14
    DrawValve,           // 15
    DrawCircleRow,       // 16
    DrawHatchedBand,     // 17
    DrawEccentricRight,  // 18
    DrawEccentricLeft,   // 19
    DrawBands,           // 20
};

// A temporary outline of the colour with the line's pen (or one of the colour).
TKOwned<TKClass_SignOutLine> SolidOutline(quint32 Color, const TKClass_Line* Line)
{
    // The colour is set before the line is assigned, so that the pen of a given line is the one
    // that remains. The caller owns the result, and it is released when the drawing statement or
    // scope ends.
    TKOwned<TKClass_SignOutLine> outline = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    outline->SetSolidSingleColor(qint32(Color));
    if (Line)
        outline->OutLine()->AssignClass(Line);
    return outline;
}

} // namespace
} // namespace TK_DrawWell_Kinds_impl

using namespace TK_DrawWell_Kinds_impl;

qint32 WellRound(double Value)
{
    // The range is tested before the conversion, because converting a double that does not fit
    // into an integer is undefined in C++. A zero scale, which makes a quotient infinite or not a
    // number, also ends here. The exception leaves the kind in the middle of its work, and what it
    // has already drawn stays.
    if (!std::isfinite(Value) || std::fabs(Value) > double(std::numeric_limits<qint32>::max()))
        throw EKolvexError::CreateRes(kMsgInvalidNumber);
    return qint32(RoundHalfEven(Value));
}

qint32 WellWallWidth(const TWellPieceContext& Context)
{
    // The sign of Ws selects the unit. A positive Ws is a true size and is scaled: 8 with Bf 1 and
    // Hs 2 gives 4. A negative one is a fixed width in layout units, so -3 gives 3 at any scale.
    // Zero gives no wall.
    const double ws = Pic(Context).Ws;
    return ws > 0 ? WellRound(ws * Context.Bf / Context.Hs) : -WellRound(ws);
}

void DrawWellPiece(IKolvexWellCanvas& Canvas, const TWellPieceContext& Context)
{
    // This is the one place where the context's pointers are tested; the kinds rely on it. An
    // incomplete context or a kind outside the table draws nothing and reports nothing.
    if (!Context.Pic || !Context.Casing || !Context.SolidCasing || !Context.PlainLine)
        return;
    const quint8 kind = Context.Pic->DrawType;
    if (kind < WellDrawKindCount)
        kDrawKinds[kind](Canvas, Context);
}

// ---------------------------------------------------------------------------------------------
// TKolvexWellOutputCanvas

TKolvexWellOutputCanvas::TKolvexWellOutputCanvas(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                                 const TWO_System& World, qint32 Layer, const QString& SignTable,
                                                 qint32 SignPenWidth, bool DrawColors, bool BitmapFill,
                                                 bool AutoScaleSign, quint8 SignTRC)
    : FDC(ExportGroup ? nullptr : DC)
    , FGroup(ExportGroup)
    , FWorld(World)
    , FLayer(Layer)
    , FSignTable(SignTable)
    , FSignPenWidth(SignPenWidth)
    , FDrawColors(DrawColors)
    , FBitmapFill(BitmapFill)
    , FAutoScaleSign(AutoScaleSign)
    , FSignTRC(SignTRC)
{
}

void TKolvexWellOutputCanvas::PatternRect(const TKRect& R, const TDrawSign& Sign, bool Transparent,
                                          const TKClass_Line& Line)
{
    // With an export group the constructor leaves FDC null, so at most one of the two targets is
    // set. Without a sign registry the rectangle is dropped together with its border, whereas
    // PatternPolygon still draws its outline.
    TSGN_SgnReg* registry = SignRegistry();
    if (!registry || (!FDC && !FGroup))
        return;
    TDIN_Sign din;
    DrawSignToDINSign(Sign, din);
    registry->DINFillRect(FDC, FGroup, FWorld, FLayer, QStringLiteral("WELL"), FBitmapFill, R, FSignTable, din,
                          FSignPenWidth, &Line, &Line, FDrawColors, Transparent, FAutoScaleSign, kStandardSignLayout,
                          0);
}

void TKolvexWellOutputCanvas::SolidRect(const TKRect& R, quint32 Color, const TKClass_Line* Line)
{
    if (!FDC && !FGroup)
        return;
    SolidOutline(Color, Line)->DrawRectangle(FDC, FGroup, FWorld, FLayer, R, true);
}

void TKolvexWellOutputCanvas::Outline(const QList<QPoint>& Points, const TKClass_Line& Line)
{
    // The modulo joins the last point to the first, so callers pass each corner once and do not
    // repeat the start.
    for (qsizetype i = 0; i < Points.size(); ++i) {
        const QPoint& a = Points.at(i);
        const QPoint& b = Points.at((i + 1) % Points.size());
        Line.DrawWorld(FDC, FGroup, FWorld, FLayer, a.x(), a.y(), b.x(), b.y());
    }
}

void TKolvexWellOutputCanvas::PatternPolygon(const QList<QPoint>& Points, const TDrawSign& Sign,
                                             const TKClass_Line* Line)
{
    if (Points.size() < 3 || (!FDC && !FGroup))
        return;
    // The registry is needed for the fill only. If there is none, the outline below is still
    // drawn.
    if (TSGN_SgnReg* registry = SignRegistry()) {
        // The region is filled in device coordinates, so the points are converted here, while the
        // outline is given in world coordinates and converted by the line itself. Passing
        // converted points to Outline would apply the scale twice.
        QPolygon device;
        for (const QPoint& p : Points)
            device.append(QPoint(FWorld.ConWX(p.x()), FWorld.ConWY(p.y())));
        // Without colours the pattern is black on white, whatever the sign holds.
        const quint32 fill = FDrawColors ? Sign.SignColor : kBlack;
        const quint32 back = FDrawColors ? Sign.BackColor : kWhite;
        registry->FillWithHatch(FDC, FWorld, QRegion(device), FSignTable, Sign, back, fill, false, FAutoScaleSign,
                                FSignPenWidth, 1, device.boundingRect().width(), FGroup);
    }
    if (Line)
        Outline(Points, *Line);
}

void TKolvexWellOutputCanvas::SolidPolygon(const QList<QPoint>& Points, quint32 Color, const TKClass_Line* Line)
{
    if (Points.size() < 3 || (!FDC && !FGroup))
        return;
    const TKOwned<TKClass_SignOutLine> outline = SolidOutline(Color, Line);
    // The device gets a filled polygon with pen and brush of the temporary outline, which have to
    // be released again before that object goes away. An export group gets the edges alone, as
    // single lines, without a fill.
    if (FDC) {
        QPolygon device;
        for (const QPoint& p : Points)
            device.append(QPoint(FWorld.ConWX(p.x()), FWorld.ConWY(p.y())));
        outline->SelectPenAndBrush(*FDC, FWorld);
        FDC->Polygon(device.constData(), int(device.size()));
        outline->ReleasePenAndBrush(*FDC);
        return;
    }
    Outline(Points, *outline->OutLine());
}

void TKolvexWellOutputCanvas::Line(const TKClass_Line& Line, const QPoint& P1, const QPoint& P2)
{
    Line.DrawWorld(FDC, FGroup, FWorld, FLayer, P1.x(), P1.y(), P2.x(), P2.y());
}

void TKolvexWellOutputCanvas::Arc(const TKClass_Line& Line, const TKRect& Box, const QPoint& Start, const QPoint& End)
{
    Line.DrawArcChordPie(FDC, FGroup, FWorld, FLayer, SymArc, Box.Left, Box.Top, Box.Right, Box.Bottom, Start.x(),
                         Start.y(), End.x(), End.y());
}

void TKolvexWellOutputCanvas::Circle(const TKClass_Line& Line, const QPoint& Centre, qint32 Radius)
{
    Line.DrawCircle(FDC, FGroup, FWorld, FLayer, Centre.x(), Centre.y(), Radius, false);
}

void TKolvexWellOutputCanvas::Symbol(quint8 SymbolNr, const TKRect& R, const TDrawSign& Sign,
                                     const TKClass_Line& Line)
{
    if (!FDC && !FGroup)
        return;
    const TKOwned<TKClass_GraphicSymbol> symbol = TK_Kolvex::CreateRoot<TKClass_GraphicSymbol>();
    symbol->SymbolDefs()->SetSymbTab(kDefaultSymbolLibrary);
    symbol->SymbolDefs()->SetIndex(SymbolNr);
    TKClass_GraphicSign* sign = symbol->SignOutLine()->Sign();
    // Of the main signs only the first is handed on, together with the secondary sign.
    sign->SetVectorSign(FSignTable, quint16(Sign.MainSign[0].SIdx), qint32(Sign.SignColor), qint32(Sign.BackColor),
                        quint16(Sign.NebenSign.SIdx));
    symbol->SignOutLine()->OutLine()->AssignClass(&Line);
    // The symbol takes its corner with width and height, not the right and bottom edges of the
    // rectangle.
    symbol->DrawSymbolToWorld(FDC, FGroup, FWorld, FLayer, R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
}

void TKolvexWellOutputCanvas::WaterMark(const QPoint& Tip, quint8 Kind, quint32 Color)
{
    if (!FDC && !FGroup)
        return;
    // No line is passed, so the pen of the mark has the same colour as its fill.
    SolidOutline(Color, nullptr)->DrawGW(FDC, FGroup, FWorld, FLayer, FSignTRC, Kind, Tip.x(), Tip.y());
}

TKolvexWellOutputCanvas::~TKolvexWellOutputCanvas() = default;

void TKolvexWellOutputCanvas::PrepareTexts(TK_Kolvex* Owner, const TKClass_Font* Font,
                                           const TKL_DrawOptions& DrawOptions)
{
    // This has to run before Text and TextHeight; until then Text draws nothing and TextHeight
    // returns 0. A second call replaces the text object, and with it the font.
    FText = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    FText->PrepareSimpleText(Owner, quint8(FLayer), Font);
    FText->BuildExpGroup = false;
    // Only the address is kept, so the caller's options must live as long as texts are drawn or
    // measured through this canvas.
    FDrawOptions = &DrawOptions;
}

void TKolvexWellOutputCanvas::Text(const QPoint& At, quint16 Align, qint32 WrapWidth, const QString& Text)
{
    if (!FText || (!FDC && !FGroup) || Text.isEmpty())
        return;
    // The width stays set in the shared text object. A later text with a wrap width of 0 is not
    // affected, because wrapping is switched by the flag in the call below.
    if (WrapWidth > 0)
        FText->Basic()->SetXWide(WrapWidth);
    FText->AlignedTextOut(FDC, FGroup, FWorld, *FDrawOptions, Align, WrapWidth > 0, At.x(), At.y(), Text, false);
}

qint32 TKolvexWellOutputCanvas::TextHeight(qint32 WrapWidth, const QString& Text)
{
    if (!FText)
        return 0;
    if (WrapWidth > 0)
        FText->Basic()->SetXWide(WrapWidth);
    // The same call as in Text, but with the last argument true and at the origin, and only the
    // extent is used. The height matches a later output only if that uses the same wrap width.
    const TKRect extent =
        FText->AlignedTextOut(FDC, FGroup, FWorld, *FDrawOptions, 0, WrapWidth > 0, 0, 0, Text, true);
    return extent.Bottom - extent.Top;
}
