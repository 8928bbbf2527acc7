// The symbol kinds of the sample column and the output canvas of the sample and groundwater
// columns.
#include "graphics/logs/TK_DrawSamples_Kinds.h"

#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/SV_GraphicPics.h"

#include <algorithm>
#include <array>

namespace TK_DrawSamples_Kinds_impl {
namespace {

// The sign layout of a plain fill.
constexpr qint32 kColumnSignLayout = 1;
// The font size that SmallText sets in place of the one the prepared font brings along.
constexpr quint16 kColumnSmallTextSize = 5;
// Left and top.
constexpr quint16 kColumnAlignLeftTop = 0;

// The symbol's rectangle with the derived sizes that the kinds below work with. All values are
// whole numbers, so M rounds down: Left 10 and Right 31 give W 21 and M 20. The drawing rules
// expect Top not to exceed Bottom, since they measure upwards from B by subtracting.
struct TSymbolBox {
    qint32 L, T, R, B, W, H, M;
    explicit TSymbolBox(const TKRect& r)
        : L(r.Left)
        , T(r.Top)
        , R(r.Right)
        , B(r.Bottom)
        , W(r.Right - r.Left)
        , H(r.Bottom - r.Top)
        , M(r.Left + (r.Right - r.Left) / 2)
    {
    }
};

using TSymbolKind = void (*)(IKolvexColumnCanvas&, const TSampleSymbolContext&, const TSymbolBox&);

// Dereferences without a test. DrawSampleSymbol has already turned away a context without a line,
// so a kind function must be reached through it.
const TKClass_Line& SymLine(const TSampleSymbolContext& c) { return *c.SymbolLine; }
quint32 SymLineColor(const TSampleSymbolContext& c) { return quint32(c.SymbolLine->Color()); }

// The empty frame that most kinds start from. It has a fill of its own, so it must come before the
// strokes of the symbol; drawn later it could paint over them.
void SymBox(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    cv.Rectangle(TKRect{b.L, b.T, b.R, b.B}, SampleWhite, SymLine(c), false);
}

void SymBoxCentre(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBox(cv, c, b);
    cv.Line(SymLine(c), QPoint(b.M, b.T), QPoint(b.M, b.B));
}

// The half width of the filled figures in kinds 5 to 7. From W 30 upwards it leaves about 5 free
// on either side: W 50 gives 20, a figure 40 wide. Below that the minimum of 10 holds, so W 24
// still gives 10 and not 7.
qint32 SymR1(const TSymbolBox& b) { return std::max((b.W - 10) / 2, 10); }

// The only kind filled with the picture's own sign. The sign is converted into a local one first,
// and the recolouring below touches only that.
void SymbolKind0(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    TDIN_Sign sign;
    DrawSignToDINSign(c.Pic->FillSign, sign);
    if (sign.SignCount > 0) {
        // Only the first item takes the line's colour. A real pattern (SIdx not 0) gets it as its
        // sign colour. A plain fill gets it as background, but only while it still has sign colour
        // 0 on white; a plain fill with another background keeps that one.
        TDIN_SignItem& first = sign.SignArray[0];
        if (first.SIdx != 0)
            first.SignC = SymLineColor(c);
        else if (first.SignC == 0 && first.BackC == SampleWhite)
            first.BackC = SymLineColor(c);
    }
    cv.PatternRect(TKRect{b.L, b.T, b.R, b.B}, sign, SymLine(c));
}

void SymbolKind1(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBox(cv, c, b);
    cv.Line(SymLine(c), QPoint(b.L, b.T), QPoint(b.R, b.B));
    cv.Line(SymLine(c), QPoint(b.R, b.T), QPoint(b.L, b.B));
}

void SymbolKind2(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBoxCentre(cv, c, b);
    // The arrow head at the foot is 100 high, but never starts above the box. With T 0 and B 250
    // it begins at 150; with B 60 it begins at 0 and takes the whole height.
    const qint32 y0 = std::max(b.B - 100, b.T);
    cv.Line(SymLine(c), QPoint(b.L, y0), QPoint(b.R, y0));
    cv.Line(SymLine(c), QPoint(b.L, y0), QPoint(b.M, b.B));
    cv.Line(SymLine(c), QPoint(b.R, y0), QPoint(b.M, b.B));
}

void SymbolKind3(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b) { SymBoxCentre(cv, c, b); }

void SymbolKind4(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBox(cv, c, b);
    // Two strokes start 25 above and 25 below the middle of the left edge and meet at the middle
    // of the right edge. The 25 is fixed and does not scale with the box.
    const qint32 ym = b.T + b.H / 2;
    cv.Line(SymLine(c), QPoint(b.L, ym - 25), QPoint(b.R, ym));
    cv.Line(SymLine(c), QPoint(b.L, ym + 25), QPoint(b.R, ym));
}

void SymbolKind5(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBoxCentre(cv, c, b);
    const qint32 r1 = SymR1(b);
    // Drawn after the centre line, so that the filled triangle lies on top of it. Height and base
    // are both 2 * r1.
    cv.Triangle(QPoint(b.M, b.B), r1, 2 * r1, 1, SymLineColor(c), SymLine(c), true);
}

void SymbolKind6(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBoxCentre(cv, c, b);
    const qint32 r1 = SymR1(b);
    // A diamond standing on the middle of the bottom edge, with both diagonals 2 * r1 long. For W
    // 50, r1 is 20: it reaches from B - 40 to B and 20 to each side of M.
    cv.Polygon({QPoint(b.M, b.B), QPoint(b.M - r1, b.B - r1), QPoint(b.M, b.B - 2 * r1), QPoint(b.M + r1, b.B - r1)},
               SymLineColor(c), SymLine(c), true);
}

void SymbolKind7(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBoxCentre(cv, c, b);
    const qint32 r1 = SymR1(b);
    // The centre lies one radius above B, so the circle rests on the bottom edge.
    cv.Circle(QPoint(b.M, b.B - r1), r1, SymLineColor(c), SymLine(c), true);
}

void SymbolKind8(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    // The picture's symbol from the symbol library replaces the frame altogether; the box only
    // gives its place and size.
    cv.Symbol(c.Pic->SymbolNr, TKRect{b.L, b.T, b.R, b.B}, SymLine(c));
}

void SymbolKind9(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    // The radius is two thirds of the width, rounded down in steps: W 60 gives 30 + 10 = 40. The
    // circle touches the left and bottom edges and, being wider than the box, passes the right
    // one. H plays no part.
    const qint32 r = b.W / 2 + (b.W / 2) / 3;
    cv.Circle(QPoint(b.L + r, b.B - r), r, SampleWhite, SymLine(c), true);
}

void SymbolKind10(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    const qint32 r = b.W / 2;
    // Apex and height are matched so that their sum is B: with W 40, r is 20, the apex lies 60
    // above B and the height is 60. Changing one term means changing the other. H plays no part.
    cv.Triangle(QPoint(b.M, b.B - b.W - r), r, b.W + r, 3, SampleWhite, SymLine(c), false);
}

void SymbolKind11(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBoxCentre(cv, c, b);
    // A filled square at the foot, as high as the box is wide but at least 10. Its height follows
    // W, not H.
    cv.Rectangle(TKRect{b.L, b.B - std::max(b.W, 10), b.R, b.B}, SymLineColor(c), SymLine(c), false);
}

void SymbolKind12(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBoxCentre(cv, c, b);
    // The filled strip at the foot is 10 high; in a lower box it shrinks to the box's height.
    cv.Rectangle(TKRect{b.L, std::max(b.B - 10, b.T), b.R, b.B}, SymLineColor(c), SymLine(c), false);
}

void SymbolKind13(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBox(cv, c, b);
    const qint32 r = b.W / 2;
    cv.Circle(QPoint(b.M, b.B - r), r, SampleWhite, SymLine(c), true);
    // The stem stops at the top of the circle, B - 2 * r, instead of running through it. With W 40
    // and B 200 the circle spans 160 to 200 and the stem ends at 160.
    cv.Line(SymLine(c), QPoint(b.M, b.T), QPoint(b.M, b.B - 2 * r));
}

void SymbolKind14(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBox(cv, c, b);
    // An eight-cornered figure across the full width, centred on the middle height. With W 80 and
    // H 160, q is 20, s 40, u 10 and t 20: the figure is 40 high between the inner corners and 20
    // high at the edges.
    const qint32 q = (b.W / 2) / 2;
    const qint32 s = b.H / 4;
    const qint32 u = s / 4;
    const qint32 t = s / 2;
    const qint32 ym = b.T + b.H / 2;
    cv.Polygon({QPoint(b.L, ym - u), QPoint(b.L + q, ym - t), QPoint(b.R - q, ym - t), QPoint(b.R, ym - u),
                QPoint(b.R, ym + u), QPoint(b.R - q, ym + t), QPoint(b.L + q, ym + t), QPoint(b.L, ym + u)},
               SampleWhite, SymLine(c), true);
}

// The dot and the two arcs that kinds 15 and 16 share.
void SymArcPair(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b, qint32 a, qint32 s, qint32 y0)
{
    cv.Circle(QPoint(b.M, y0 + s / 4), 1, SymLineColor(c), SymLine(c), true);
    cv.Arc(SymLine(c), TKRect{b.L, y0 - s, b.R, y0 + s}, QPoint(b.L, y0), QPoint(b.R, y0));
    // The inner arc is inset by a on both sides and has three quarters of the outer arc's half
    // height, with its end points moved down by s / 4 to the level of the dot.
    const qint32 half = s / 2 + s / 4;
    cv.Arc(SymLine(c), TKRect{b.L + a, y0 - half, b.R - a, y0 + half}, QPoint(b.L, y0 + s / 4), QPoint(b.R, y0 + s / 4));
}

void SymbolKind15(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBox(cv, c, b);
    const qint32 a = (b.W / 2) / 3;
    const qint32 s = b.H / 6;
    // Built from the sixths rather than from H / 2, so that all parts share one grid. Rounding can
    // put it slightly above the middle: H 100 gives s 16 and y0 at T + 48.
    const qint32 y0 = b.T + 3 * s;
    SymArcPair(cv, c, b, a, s, y0);
    // Moves the stem and the arc's left side to the left by a / 2. With W 60, a is 10 and the stem
    // stands at L + 25 instead of L + 30; the arc's box runs from L + 15 to L + 40.
    const qint32 l = b.L - a / 2;
    const qint32 x = l + b.W / 2;
    cv.Line(SymLine(c), QPoint(x, y0 - s / 4), QPoint(x, b.T + 2 * s));
    cv.Arc(SymLine(c), TKRect{l + 2 * a, b.T + 2 * s, b.R - 2 * a, y0 - s / 2}, QPoint(x, y0), QPoint(x, b.T));
}

void SymbolKind16(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBox(cv, c, b);
    const qint32 a = (b.W / 2) / 3;
    const qint32 s = b.H / 6;
    const qint32 y0 = b.T + 3 * s;
    SymArcPair(cv, c, b, a, s, y0);
    // In place of kind 15's shifted stem and arc, a centred stem with a crossbar. With W 60, a is
    // 10 and the bar runs from L + 20 to L + 40.
    cv.Line(SymLine(c), QPoint(b.M, y0 - s / 3), QPoint(b.M, b.T + 2 * s));
    cv.Line(SymLine(c), QPoint(b.L + 2 * a, b.T + 2 * s), QPoint(b.R - 2 * a, b.T + 2 * s));
}

void SymbolKind17(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBox(cv, c, b);
    const qint32 q = (b.H / 2) / 6;
    const qint32 ym = b.T + b.H / 2;
    // Two arcs side by side, one per half of the box, with their start and end points in opposite
    // order. Those points lie on the middle line, partly outside the arc's own half, so they serve
    // as directions and not as points on the curve.
    cv.Arc(SymLine(c), TKRect{b.L, ym - q, b.M, ym + q}, QPoint(b.R, ym), QPoint(b.L, ym));
    cv.Arc(SymLine(c), TKRect{b.M, ym - q, b.R, ym + q}, QPoint(b.L, ym), QPoint(b.R, ym));
}

void SymbolKind18(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBox(cv, c, b);
    cv.Line(SymLine(c), QPoint(b.L, b.T), QPoint(b.R, b.B));
}

void SymbolKind19(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBox(cv, c, b);
    cv.Line(SymLine(c), QPoint(b.R, b.T), QPoint(b.L, b.B));
}

void SymbolKind20(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBox(cv, c, b);
    // The radius comes from W alone, so in a box lower than it is wide the circle passes the top
    // and bottom edges. Kind 21 differs only in the fill colour.
    cv.Circle(QPoint(b.M, b.T + b.H / 2), b.W / 2, SampleWhite, SymLine(c), true);
}

void SymbolKind21(IKolvexColumnCanvas& cv, const TSampleSymbolContext& c, const TSymbolBox& b)
{
    SymBox(cv, c, b);
    cv.Circle(QPoint(b.M, b.T + b.H / 2), b.W / 2, SymLineColor(c), SymLine(c), true);
}

// The position in the list is the picture's DrawType, so the order must not change and a new kind
// goes at the end together with a higher SampleSymbolKindCount. Raising the count alone still
// compiles, but leaves null pointers that the range test in DrawSampleSymbol lets through.
constexpr std::array<TSymbolKind, SampleSymbolKindCount> kSymbolKinds = {
    SymbolKind0,  SymbolKind1,  SymbolKind2,  SymbolKind3,  SymbolKind4,  SymbolKind5,  SymbolKind6,  SymbolKind7,  SymbolKind8,  SymbolKind9,  SymbolKind10,
    SymbolKind11, SymbolKind12, SymbolKind13, SymbolKind14, SymbolKind15, SymbolKind16, SymbolKind17, SymbolKind18, SymbolKind19, SymbolKind20, SymbolKind21,
};

// A temporary fill-and-outline object: solid in the colour, outlined with the line.
TKOwned<TKClass_SignOutLine> ColumnSolidOutline(quint32 Color, const TKClass_Line& Line)
{
    // The caller owns the result. The drawing methods below use it within one statement, so it
    // lives just until the shape is drawn. The line is assigned to the object's own outline and
    // stays unchanged itself.
    TKOwned<TKClass_SignOutLine> outline = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    outline->SetSolidSingleColor(qint32(Color));
    outline->OutLine()->AssignClass(&Line);
    return outline;
}

} // namespace
} // namespace TK_DrawSamples_Kinds_impl

using namespace TK_DrawSamples_Kinds_impl;

// The entry to all symbol kinds. A missing picture or line draws nothing, and so does a DrawType
// beyond the table, which keeps unknown values from indexing past its end.
void DrawSampleSymbol(IKolvexColumnCanvas& Canvas, const TSampleSymbolContext& Context)
{
    if (!Context.Pic || !Context.SymbolLine)
        return;
    const quint8 kind = Context.Pic->DrawType;
    if (kind < SampleSymbolKindCount)
        kSymbolKinds[kind](Canvas, Context, TSymbolBox(Context.R));
}

// ---------------------------------------------------------------------------------------------
// TKolvexColumnOutputCanvas

TKolvexColumnOutputCanvas::TKolvexColumnOutputCanvas(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                                     const TWO_System& World, qint32 Layer, const QString& BlockName,
                                                     const QString& SignTable, const QString& SymbolTable,
                                                     bool DrawColors, bool BitmapFill, bool AutoScaleSign)
    : FDC(ExportGroup ? nullptr : DC)
    , FGroup(ExportGroup)
    , FWorld(World)
    , FLayer(Layer)
    , FBlockName(BlockName)
    , FSignTable(SignTable)
    , FSymbolTable(SymbolTable)
    , FDrawColors(DrawColors)
    , FBitmapFill(BitmapFill)
    , FAutoScaleSign(AutoScaleSign)
{
}

TKolvexColumnOutputCanvas::~TKolvexColumnOutputCanvas() = default;

// Must run before TextBlock, Text and SmallText, which otherwise do nothing. Owner and DrawOptions
// are kept as pointers, so both must outlive the text output.
void TKolvexColumnOutputCanvas::PrepareTexts(TK_Kolvex* Owner, const TKClass_Font* Font,
                                             const TKL_DrawOptions& DrawOptions)
{
    FOwner = Owner;
    FText = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    FText->PrepareSimpleText(Owner, quint8(FLayer), Font);
    FText->BuildExpGroup = false;
    if (TKClass_Font* font = FText->Font())
        font->SetTextAlign(0);
    FDrawOptions = &DrawOptions;
}

void TKolvexColumnOutputCanvas::Line(const TKClass_Line& Line, const QPoint& P1, const QPoint& P2)
{
    // The constructor drops the device context when there is an export group, so at most one
    // target is set. With neither, the shapes are skipped and only Text still does something: it
    // measures.
    if (FDC || FGroup)
        Line.DrawWorld(FDC, FGroup, FWorld, FLayer, P1.x(), P1.y(), P2.x(), P2.y());
}

void TKolvexColumnOutputCanvas::Ticks(const TKClass_Line& Line, const QList<QPoint>& Points)
{
    if ((!FDC && !FGroup) || Points.size() < 2)
        return;
    // DrawWorldAnstrich takes four points in any case, so missing ones repeat the last: A, B, C
    // becomes A, B, C, C with a count of 3. Points after the fourth are ignored, and fewer than
    // two draw nothing.
    QPoint p[4];
    for (qsizetype i = 0; i < 4; ++i)
        p[i] = Points.at(std::min(i, Points.size() - 1));
    Line.DrawWorldAnstrich(FDC, FGroup, FWorld, FLayer, qint32(std::min<qsizetype>(Points.size(), 4)), p[0].x(),
                           p[0].y(), p[1].x(), p[1].y(), p[2].x(), p[2].y(), p[3].x(), p[3].y());
}

void TKolvexColumnOutputCanvas::Arc(const TKClass_Line& Line, const TKRect& SymBox, const QPoint& Start,
                                    const QPoint& End)
{
    if (FDC || FGroup)
        Line.DrawArcChordPie(FDC, FGroup, FWorld, FLayer, SymArc, SymBox.Left, SymBox.Top, SymBox.Right, SymBox.Bottom, Start.x(),
                             Start.y(), End.x(), End.y());
}

void TKolvexColumnOutputCanvas::Rectangle(const TKRect& R, quint32 FillColor, const TKClass_Line& Outline,
                                          bool Forced)
{
    if (FDC || FGroup)
        ColumnSolidOutline(FillColor, Outline)->DrawRectangle(FDC, FGroup, FWorld, FLayer, R, Forced);
}

void TKolvexColumnOutputCanvas::Circle(const QPoint& Centre, qint32 Radius, quint32 FillColor,
                                       const TKClass_Line& Outline, bool Forced)
{
    if (FDC || FGroup)
        ColumnSolidOutline(FillColor, Outline)->DrawCircle(FDC, FGroup, FWorld, FLayer, Centre.x(), Centre.y(), Radius,
                                                     Forced);
}

void TKolvexColumnOutputCanvas::Triangle(const QPoint& Apex, qint32 HalfWidth, qint32 Height, qint32 Orient,
                                         quint32 FillColor, const TKClass_Line& Outline, bool Forced)
{
    if (FDC || FGroup)
        ColumnSolidOutline(FillColor, Outline)
            ->DrawDreieck(FDC, FGroup, FWorld, FLayer, Apex.x(), Apex.y(), HalfWidth, Height, Orient, Forced);
}

void TKolvexColumnOutputCanvas::Polygon(const QList<QPoint>& Points, quint32 FillColor, const TKClass_Line& Outline,
                                        bool Forced)
{
    if ((!FDC && !FGroup) || Points.size() < 3)
        return;
    TKOwned<TKClass_PolyPoints> points = TK_Kolvex::CreateRoot<TKClass_PolyPoints>();
    for (const QPoint& p : Points)
        points->AddSimplePoint(p, false);
    // Closes the outline by repeating the first point, so callers pass each corner once. The
    // diamond of kind 6 goes in with four points and is drawn with five.
    points->AddSimplePoint(Points.first(), false);
    ColumnSolidOutline(FillColor, Outline)->DrawPoly(FDC, FGroup, FWorld, FLayer, *points, Forced);
}

void TKolvexColumnOutputCanvas::PatternRect(const TKRect& R, const TDIN_Sign& Sign, const TKClass_Line& Line)
{
    // Without a sign registry nothing is drawn, not even the outline, because DINFillRect receives
    // both the fill and the line.
    const TSGN_SgnReg* registry = SignRegistry();
    if (!registry || (!FDC && !FGroup))
        return;
    registry->DINFillRect(FDC, FGroup, FWorld, FLayer, FBlockName, FBitmapFill, R, FSignTable, Sign, 0, &Line, &Line,
                          FDrawColors, false, FAutoScaleSign, kColumnSignLayout, 0);
}

void TKolvexColumnOutputCanvas::Symbol(qint32 SymbolNr, const TKRect& R, const TKClass_Line& Line)
{
    if (!FDC && !FGroup)
        return;
    const TKOwned<TKClass_GraphicSymbol> symbol = TK_Kolvex::CreateRoot<TKClass_GraphicSymbol>();
    symbol->SymbolDefs()->SetSymbTab(FSymbolTable);
    symbol->SymbolDefs()->SetIndex(SymbolNr);
    // The symbol's fill and outline both follow the line given, so a library symbol matches the
    // colour of the other kinds.
    TKClass_SignOutLine* outline = symbol->SignOutLine();
    outline->SetSolidSingleColor(Line.Color());
    outline->OutLine()->AssignClass(&Line);
    symbol->DrawSymbolToWorld(FDC, FGroup, FWorld, FLayer, R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
}

void TKolvexColumnOutputCanvas::WaterSign(quint8 DrawTRC, quint8 Kind, const QPoint& At, quint32 Color,
                                          const TKClass_Line& Outline)
{
    if (FDC || FGroup)
        ColumnSolidOutline(Color, Outline)->DrawGW(FDC, FGroup, FWorld, FLayer, DrawTRC, Kind, At.x(), At.y());
}

void TKolvexColumnOutputCanvas::TextBlock(const TKRect& R, const QString& Text)
{
    if (!FText || (!FDC && !FGroup) || Text.isEmpty())
        return;
    // Keeps the width at 1 or more for an empty or reversed rectangle. Only the left, top and
    // width of R are used; R.Bottom sets no limit for the text.
    FText->Basic()->SetXWide(std::max(R.Right - R.Left, 1));
    FText->AlignedTextOut(FDC, FGroup, FWorld, *FDrawOptions, kColumnAlignLeftTop, true, R.Left, R.Top, Text, false);
}

// Returns the height of the text, so that a caller can stack lines, or 0 for empty text or before
// PrepareTexts. Without an output target the last argument of AlignedTextOut is true and the call
// serves only to measure. Color -1 keeps the font's own colour.
qint32 TKolvexColumnOutputCanvas::Text(const QPoint& At, quint16 Align, const QString& Text, qint32 Color)
{
    if (!FText || Text.isEmpty())
        return 0;
    TKClass_Font* font = FText->Font();
    const qint32 saved = font ? font->FontColor() : 0;
    if (font && Color != -1)
        font->SetFontColor(Color);
    const TKRect extent =
        FText->AlignedTextOut(FDC, FGroup, FWorld, *FDrawOptions, Align, false, At.x(), At.y(), Text, !FDC && !FGroup);
    // The font belongs to the shared text object, so the colour is put back; otherwise it would
    // carry over into the next text.
    if (font)
        font->SetFontColor(saved);
    return extent.Bottom - extent.Top;
}

void TKolvexColumnOutputCanvas::SmallText(const QPoint& At, const QString& Text, quint32 Color)
{
    if (!FText || (!FDC && !FGroup) || Text.isEmpty())
        return;
    // Size and colour are set on a separate text object and, unlike in Text, are not restored
    // afterwards. It is built from the owner and font that PrepareTexts left behind.
    TKOwned<TKClass_DrawText> small = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    small->PrepareSimpleText(FOwner, quint8(FLayer), FText->Font());
    small->BuildExpGroup = false;
    if (TKClass_Font* font = small->Font()) {
        font->SetFontSize(kColumnSmallTextSize);
        font->SetFontColor(qint32(Color));
    }
    small->AlignedTextOut(FDC, FGroup, FWorld, *FDrawOptions, kColumnAlignLeftTop, false, At.x(), At.y(), Text, false);
}
