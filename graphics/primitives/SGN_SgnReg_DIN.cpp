// The layer signs and consistency marks of the sign registry.
#include "graphics/primitives/SGN_SgnReg.h"

#include "core/util/KolvexColor.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/GraphicsLog.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtCore/QPoint>
#include <QtGui/QPainter>
#include <QtGui/QRegion>

#include <algorithm>

namespace SGN_SgnReg_DIN_impl {
namespace {

constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kBlack = 0x000000;

// What every strip of one DINFillRect call shares.
struct TStripContext {
    // The pointers in this context are borrowed for one DINFillRect call. Registry is the calling
    // object and World the caller's reference, so a context must not outlive that call.
    const TSGN_SgnReg* Registry = nullptr;
    TKolvexDC* DC = nullptr;
    TKClass_GrfExpGroup* Group = nullptr;   // the call's export group; none for device output
    const TWO_System* World = nullptr;
    qint32 Layer = 0;
    bool BMPFill = false;
    QString Descriptor;
    // Not constant over the call: drawVectorStrip may raise it from 0 to 1, and the strips after
    // that one then see the raised value.
    qint32 SignLineWide = 0;
    const TKClass_Line* RandLine = nullptr;
    const TKClass_Line* GrenzeLine = nullptr;
    bool DrawWithCol = true;
    bool Transparent = false;
    bool AutoScaleSign = false;
    // Divides world coordinates before they go into the hatch region. FillWithHatch receives the
    // same factor beside the region, so both must come from the same context.
    qint32 SHFactor = 1;
    // Width in world units handed to the hatch and to the sign bitmap. It is the full width of the
    // rectangle, except in mode 1 when the sign is split in two halves.
    qint32 MaxXWide = 100;
};

qint32 roundToInt(double value)
{
    return qint32(RoundHalfEven(value));
}

bool visible(const TKClass_Line* line)
{
    // A null pointer and a line of style 0 both count as no line, so callers can pass either to
    // leave a border out.
    return line && line->Style() != 0;
}

// An item drawn alone: its sign as the only main sign of quality 1, in the item's colours.
TDrawSign alone(qint16 SIdx, quint32 BackC, quint32 SignC)
{
    TDrawSign sign;
    InitDrawSign(sign);
    sign.MainSign[0] = {SIdx, 1};
    sign.MainSignC = 1;
    sign.BackColor = BackC;
    sign.SignColor = SignC;
    return sign;
}

TDrawSign alone(const TDIN_SignItem& item)
{
    return alone(item.SIdx, item.BackC, item.SignC);
}

TDrawSign alone(const TDIN_ShareItem& item)
{
    return alone(item.SIdx, item.BackC, item.SignC);
}

void drawBorderLines(TStripContext& c, const TKRect& S)
{
    // RandLine draws the two vertical edges and GrenzeLine the two horizontal ones. Each strip
    // draws its own four edges, so the edge between two neighbouring strips is drawn once by each
    // of them.
    if (visible(c.RandLine)) {
        c.RandLine->DrawWorld(c.DC, c.Group, *c.World, c.Layer, S.Left, S.Top, S.Left, S.Bottom);
        c.RandLine->DrawWorld(c.DC, c.Group, *c.World, c.Layer, S.Right, S.Top, S.Right, S.Bottom);
    }
    if (visible(c.GrenzeLine)) {
        c.GrenzeLine->DrawWorld(c.DC, c.Group, *c.World, c.Layer, S.Left, S.Top, S.Right, S.Top);
        c.GrenzeLine->DrawWorld(c.DC, c.Group, *c.World, c.Layer, S.Left, S.Bottom, S.Right, S.Bottom);
    }
}

// The strip in world units divided by SHFactor, normalised.
QRegion scaledRegion(const TStripContext& c, const TKRect& S)
{
    // Each edge is divided before the width is taken, so neighbouring strips agree on their common
    // scaled edge. With edges 109 and 201 and a factor of 10 the region runs from 10 to 20 and is
    // 10 wide; dividing the width 92 would give 9 and leave a gap.
    const qint32 left = std::min(S.Left, S.Right) / c.SHFactor;
    const qint32 right = std::max(S.Left, S.Right) / c.SHFactor;
    const qint32 top = std::min(S.Top, S.Bottom) / c.SHFactor;
    const qint32 bottom = std::max(S.Top, S.Bottom) / c.SHFactor;
    return QRegion(left, top, right - left, bottom - top);
}

void drawVectorStrip(TStripContext& c, const TKRect& S, const TDrawSign& pattern, const QPoint* device)
{
    const quint32 back = pattern.BackColor;
    if (c.Group) {
        TKOwned<TKClass_GraphicSign> fill = TK_Kolvex::CreateRoot<TKClass_GraphicSign>();
        fill->SignDefs()->SetSignType(FTGL_Brush);
        fill->SignDefs()->MainSign(1)->SetSign(1, 1);
        fill->Colors()->SetOwnColors(true);
        // Sign and back colour are set to the same value, so the exported rectangle shows one even
        // colour whatever brush sign it carries. The pattern itself follows with FillWithHatch
        // below.
        fill->Colors()->SetSignColor(qint32(back));
        fill->Colors()->SetBackColor(qint32(back));
        fill->Colors()->SetTransparent(c.Transparent);
        // Device output only. A transparent white back is not painted at all, but the border lines
        // and the hatch after it still are.
        c.Group->AddRectangleHatch(*fill, c.Layer, S);
    } else if (c.DC && !(c.Transparent && back == kWhite)) {
        TKolvexDC& dc = *c.DC;
        TKolvexDCGuard keep(dc);
        dc.SelectPen(CreateNullPen());
        dc.SelectBrush(QBrush(KolvexCxColor(back)));
        if (!c.Transparent)
            dc.Polygon(device, 5);
        else
            KolvexDrawTinted(dc, [&] { dc.Polygon(device, 5); });
    }
    drawBorderLines(c, S);
    // A width of 0 would stay 0 when multiplied by the pen factor, so it becomes 1 first: with a
    // factor of 4 the hatch gets 4 instead of 0. The factor is applied only in the argument below
    // and not stored, so it does not build up from strip to strip.
    if (PrintPenFactor() > 1 && c.SignLineWide == 0)
        c.SignLineWide = 1;
    c.Registry->FillWithHatch(c.DC, *c.World, scaledRegion(c, S), c.Descriptor, pattern, back, pattern.SignColor,
                              c.Transparent, c.AutoScaleSign, c.SignLineWide * PrintPenFactor(), c.SHFactor,
                              c.MaxXWide, c.Group);
}

// The bitmap with its white made transparent (tiles of a transparent fill where the device
// cannot multiply).
QImage whiteToTransparent(const QImage& bitmap)
{
    // The loop reads each scan line as 32-bit QRgb values with alpha, which holds only in this
    // format. A bitmap of another depth would be misread by the cast.
    QImage result = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // The mask leaves alpha out of the comparison. Only exact white is cleared; a pixel of
            // 0xFEFEFE stays as it is.
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                line[x] = 0;
        }
    }
    return result;
}

void drawBitmapStrip(TStripContext& c, const TKRect& S, const TDrawSign& pattern)
{
    TKolvexDC& dc = *c.DC;
    // World axes may run against the device axes, so the converted edges are put in ascending
    // order. The size test and the tile counts below rely on that.
    qint32 left = c.World->ConWX(S.Left);
    qint32 right = c.World->ConWX(S.Right);
    qint32 top = c.World->ConWY(S.Top);
    qint32 bottom = c.World->ConWY(S.Bottom);
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    qint32 bw = 0;
    qint32 bh = 0;
    // bw and bh come back from this call as the tile size in device pixels. They are the step and
    // the divisor of the tile loops, which run only for a bitmap that is not null.
    const QImage bitmap = c.Registry->CreateSignBitmap(*c.World, c.Descriptor, pattern, pattern.BackColor,
                                                       pattern.SignColor, false, c.AutoScaleSign, c.MaxXWide, bw, bh);
    if (!bitmap.isNull() && right > left && bottom > top) {
        TKolvexDCGuard keep(dc);
        QPainter& painter = dc.Painter();
        const QPainter::CompositionMode previous = painter.compositionMode();
        // Multiplying by white leaves the ground unchanged, so a device with mix modes can take
        // the bitmap as it is. Without them the white pixels are cut out of the tile and the rest
        // is painted over the ground. An opaque fill uses the unchanged bitmap with SourceOver.
        const bool multiply = c.Transparent && dc.SupportsMixModes();
        const QImage tile = c.Transparent && !multiply ? whiteToTransparent(bitmap) : bitmap;
        painter.setCompositionMode(multiply ? QPainter::CompositionMode_Multiply
                                            : QPainter::CompositionMode_SourceOver);
        const QRect strip(left, top, right - left, bottom - top);
        const bool clip = UseClipRegionFill();
        if (clip) {
            // The strip is intersected with a clip region that is already active, since selecting
            // the strip alone would let the tiles paint outside the earlier clip.
            TKolvexClipRegion region = TKolvexClipRegion::FromBox(left, top, right, bottom);
            if (dc.ClipRegion().Active)
                region.Region &= dc.ClipRegion().Region;
            dc.SelectClipRegion(region);
        }
        // The -1 stops a further row or column when the strip is an exact multiple of the tile. At
        // bw 32 a width of 96 gives 95 / 32 = 2, so k runs 0 to 2 for three tiles; a width of 100
        // gives 3, so a fourth tile covers the last 4 pixels.
        for (qint32 j = 0; j <= (bottom - top - 1) / bh; ++j) {
            for (qint32 k = 0; k <= (right - left - 1) / bw; ++k) {
                const QRect target(left + k * bw, top + j * bh, bw, bh);
                if (clip) {
                    painter.drawImage(target.topLeft(), tile);
                } else {
                    // Without a clip region the tiles are cut to the strip.
                    const QRect part = target & strip;
                    // The translation turns the visible part into tile coordinates, so the piece
                    // is copied without scaling. For a strip from 100 to 200 and bw 32 the fourth
                    // tile starts at 196, and its first 4 columns are drawn.
                    painter.drawImage(part, tile, part.translated(-target.topLeft()));
                }
            }
        }
        // The painter belongs to the device context and is used after this strip, so the earlier
        // composition mode is put back before the border lines are drawn.
        painter.setCompositionMode(previous);
    }
    drawBorderLines(c, S);
}

void drawStrip(TStripContext& c, TKRect S, TDrawSign pattern)
{
    // The pattern is passed by value, so forcing black on white here does not change the caller's
    // sign for later strips.
    if (!c.DrawWithCol) {
        pattern.BackColor = kWhite;
        pattern.SignColor = kBlack;
    }
    // Only a reversed strip is dropped. One of zero width goes on, and its border lines are still
    // drawn. Top and bottom are not tested, as they may run either way.
    if (S.Right < S.Left)
        return;
    const QPoint device[5] = {
        {c.World->ConWX(S.Left), c.World->ConWY(S.Top)},    {c.World->ConWX(S.Right), c.World->ConWY(S.Top)},
        {c.World->ConWX(S.Right), c.World->ConWY(S.Bottom)}, {c.World->ConWX(S.Left), c.World->ConWY(S.Bottom)},
        {c.World->ConWX(S.Left), c.World->ConWY(S.Top)},
    };
    // Bitmap tiles need a device context and are used only without an export group. With a group
    // the strip goes out as vector hatches even when BMPFill is set.
    if (c.BMPFill && !c.Group && c.DC)
        drawBitmapStrip(c, S, pattern);
    else
        drawVectorStrip(c, S, pattern, device);
}

TKRect stripOf(const TKRect& OP, qint32 Left, qint32 Right)
{
    return TKRect{Left, OP.Top, Right, OP.Bottom};
}

// Strips of equal width for the n main items; the last one ends at Right.
void equalStrips(TStripContext& c, const TKRect& OP, const TDIN_Sign& AnSign, qint32 n)
{
    // Needs n of at least 1; both callers test for zero first. With w 100 and n 3 the width rounds
    // to 33, so the strips end at 33, 66 and 100 and the last takes the remainder. When the width
    // is rounded up, the clamp keeps earlier strips inside: w 11 and n 7 give a width of 2, and
    // the sixth strip ends at 11 instead of 12.
    const qint32 w = OP.Right - OP.Left;
    const qint32 width = roundToInt(100.0 / n * w / 100.0);
    qint32 x = OP.Left;
    for (qint32 i = 1; i <= n; ++i) {
        const qint32 end = i == n ? OP.Right : std::min(x + width, OP.Right);
        drawStrip(c, stripOf(OP, x, end), alone(AnSign.Item(i)));
        x = end;
    }
}

struct TSpecialLine {
    quint8 DrType;
    qint32 SpecialType;
    bool Doppelt;
    bool Welle2Dash;
};

// DrawKons looks a mark type up here before it tests its other ranges, so a type entered in this
// table takes precedence over the block, symbol and fill branches. Type 44 differs from type 1
// only in the Welle2Dash flag.
constexpr TSpecialLine kSpecialLines[] = {
    {1, 3, true, false},  {2, 3, false, false},  {3, 2, false, false},  {4, 1, false, false},
    {5, 1, true, false},  {6, 4, false, false},  {7, 5, false, false},  {8, 6, false, false},
    {9, 6, true, false},  {10, 7, false, false}, {11, 8, false, false}, {12, 9, false, false},
    {13, 9, true, false}, {14, 10, false, false}, {15, 10, true, false}, {16, 11, false, false},
    {17, 12, false, false}, {18, 13, false, false}, {19, 14, false, false}, {44, 3, true, true},
};

} // namespace
} // namespace SGN_SgnReg_DIN_impl

void TSGN_SgnReg::DINFillRect(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                              qint32 LayerNumb, const QString& BlockName, bool BMPFill, const TKRect& OP,
                              const QString& Descriptor, TDIN_Sign AnSign, qint32 SignLineWide,
                              const TKClass_Line* RandLine, const TKClass_Line* GrenzeLine, bool DrawWithCol,
                              bool Transparent, bool AutoScaleSign, qint32 TRC_GRAF1, qint32 BreakProz) const
{
    using namespace SGN_SgnReg_DIN_impl;
    // A standard exception from any step is logged and ends the call here. Strips already drawn,
    // and a group already added to ParentClass, stay as they are.
    try {
        TStripContext c;
        c.Registry = this;
        c.DC = DrawDC;
        c.World = &World;
        c.Layer = LayerNumb;
        c.BMPFill = BMPFill;
        c.Descriptor = Descriptor;
        c.SignLineWide = SignLineWide;
        c.RandLine = RandLine;
        c.GrenzeLine = GrenzeLine;
        c.DrawWithCol = DrawWithCol;
        c.Transparent = Transparent;
        c.AutoScaleSign = AutoScaleSign;
        // All strips of the call go into one new group below ParentClass. Without a parent c.Group
        // stays null, which is what sends the strips to the device.
        if (ParentClass) {
            c.Group = ParentClass->AddGroup();
            c.Group->SetBaseInfo(OP.Left, OP.Top, OP.Right, OP.Bottom, quint8(LayerNumb), BlockName);
        }
        // The divisor has to be settled before the first strip, because scaledRegion divides by
        // it. It is taken from the whole rectangle, so all strips share one scale.
        AdjustScaleDivisorForRect(OP, c.SHFactor);
        const qint32 w = OP.Right - OP.Left;
        c.MaxXWide = w;

        TDrawSign pattern;
        InitDrawSign(pattern);
        // Built before the switch because each mode reads it: modes 1 and 2 draw it, and modes 3
        // to 5 take the number of main items from its MainSignC.
        DINSignToDrawSign(AnSign, 0, pattern);
        const TDIN_SignItem& first = AnSign.Item(1);
        switch (TRC_GRAF1) {
        case 1:
            TakeDINSignSecondary(AnSign, pattern);
            // A first item with SQu 5 gets the left half to itself and the others share the right
            // half. MaxXWide is halved before either strip is drawn, so both patterns are laid out
            // for the half width.
            if (pattern.MainSignC > 0 && first.SQu == 5) {
                const qint32 half = OP.Left + roundToInt(w / 2.0);
                c.MaxXWide = w / 2;
                drawStrip(c, stripOf(OP, OP.Left, half), alone(first));
                TDrawSign rest;
                InitDrawSign(rest);
                DINSignToDrawSign(AnSign, 1, rest);
                TakeDINSignSecondary(AnSign, rest);
                drawStrip(c, stripOf(OP, half, OP.Right), rest);
            } else {
                drawStrip(c, OP, pattern);
            }
            break;
        case 2: {
            TDIN_ShareList shares;
            // b is the percentage taken from the right end for the shares. With w 200 and b 30 the
            // main sign ends at 140; shares of 10 and 20 then run from 140 to 160 and from 160 to
            // 200. With b 0 the main sign takes the full width without any rounding.
            const qint32 b = CollectDINSignShares(AnSign, BreakProz, shares);
            const qint32 mainEnd = b > 0 ? OP.Left + roundToInt(w / 100.0 * (100 - b)) : OP.Right;
            drawStrip(c, stripOf(OP, OP.Left, mainEnd), pattern);
            qint32 x = mainEnd;
            for (int i = 1; i <= shares.Count; ++i) {
                const TDIN_ShareItem& item = shares.Item(i);
                const qint32 end = std::min(x + roundToInt(w / 100.0 * item.SQu), OP.Right);
                drawStrip(c, stripOf(OP, x, end), alone(item));
                x = end;
            }
            break;
        }
        case 3:
            if (pattern.MainSignC == 0)
                drawStrip(c, OP, pattern);
            else
                equalStrips(c, OP, AnSign, pattern.MainSignC);
            break;
        case 4:
            // Both percentages count from the left edge, so Proz marks the end and not a length: w
            // 200 with ProzStart 25 and Proz 60 fills from 50 to 120. Without a main item or with
            // Proz 0 only the left border line is drawn.
            if (pattern.MainSignC > 0 && first.Proz != 0) {
                drawStrip(c,
                          stripOf(OP, OP.Left + roundToInt(w / 100.0 * first.ProzStart),
                                  OP.Left + roundToInt(w / 100.0 * first.Proz)),
                          alone(first));
            } else if (visible(RandLine)) {
                RandLine->DrawWorld(DrawDC, c.Group, World, LayerNumb, OP.Left, OP.Top, OP.Left, OP.Bottom);
            }
            break;
        case 5: {
            const qint32 n = pattern.MainSignC;
            if (n == 0) {
                drawStrip(c, OP, pattern);
                break;
            }
            qint64 sum = 0;
            for (qint32 i = 1; i <= n; ++i)
                sum += AnSign.Item(i).Proz;
            if (sum == 0) {
                // No weights: equal strips.
                equalStrips(c, OP, AnSign, n);
                break;
            }
            qint32 x = OP.Left;
            for (qint32 i = 1; i <= n; ++i) {
                // Proz acts as a weight relative to the sum, so the values need not add up to 100.
                // With w 200, weights 1 and 3 give strips ending at 50 and 200. The product is
                // formed in double, so it is not cut to whole numbers before rounding.
                const qint32 end = std::min(x + roundToInt(double(w) * AnSign.Item(i).Proz / double(sum)), OP.Right);
                drawStrip(c, stripOf(OP, x, end), alone(AnSign.Item(i)));
                x = end;
            }
            break;
        }
        default:
            break;
        }
    } catch (const std::exception& e) {
        qCWarning(lcKolvexGraphics) << "layer sign of" << Descriptor << "in mode" << TRC_GRAF1
                                    << "left incomplete:" << e.what();
    }
}

void TSGN_SgnReg::DrawKons(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World,
                           qint32 LayerNumb, const QString& BlockName, bool BMPFill, qint32 X1, qint32 Y1, qint32 Y2,
                           qint32 Breite, qint32 Abstand, const TDIN_Kons& TheKons, const QString& TheSymTable,
                           const QString& TheSgnTable, const TKClass_Line& LineType) const
{
    using namespace SGN_SgnReg_DIN_impl;
    const qint32 b = Breite / 2;
    for (int mark = 1; mark <= TDIN_Kons::MarkCount; ++mark) {
        const TDIN_OneKons& kons = TheKons.Mark(mark);
        const quint8 type = kons.DrType;
        // A type that is neither in the table nor from 20 to 43 draws nothing, and the loop goes
        // on with the next mark.
        const auto special = std::find_if(std::begin(kSpecialLines), std::end(kSpecialLines),
                                          [type](const TSpecialLine& line) { return line.DrType == type; });
        if (special != std::end(kSpecialLines)) {
            LineType.DrawWorldSpecial(DrawDC, ParentClass, World, LayerNumb, special->SpecialType,
                                      X1 + (mark - 1) * Abstand, Y1, Y2, Breite, 20, 5, special->Doppelt,
                                      special->Welle2Dash);
        } else if (type >= 20 && type <= 41) {
            TKOwned<TKClass_SignOutLine> outline = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
            // Types 20 and 21 are built from separate blocks of sign 1. Types 22 to 41 fill one
            // block over the full height with sign type - 22, so 25 uses sign 3.
            outline->SetBrushSign(type <= 21 ? 1 : quint16(type - 22), LineType.Color());
            outline->OutLine()->AssignClass(&LineType);
            // Pen and brush are selected once for all blocks of the mark. ReleasePenAndBrush below
            // must keep the same condition, or the two calls no longer pair.
            if (DrawDC && !ParentClass)
                outline->SelectPenAndBrush(*DrawDC, World);
            const auto block = [&](qint32 top, qint32 bottom, bool fill) {
                outline->MakeRectangle(DrawDC, ParentClass, World, LayerNumb, X1 - b, top, X1 + b, bottom, fill);
            };
            if (type == 20) {
                // One block 3 units high in each full 10 units: a height of 25 gives blocks at 3
                // to 6 and 13 to 16, and the remaining 5 units stay empty.
                for (qint32 k = 0; k < (Y2 - Y1) / 10; ++k)
                    block(Y1 + 10 * k + 3, Y1 + 10 * k + 6, true);
            } else if (type == 21) {
                // Blocks of 15 units with gaps of 5. Here the remainder is drawn too, cut to 15: a
                // height of 50 gives 0 to 15, 20 to 35 and 40 to 50.
                const qint32 n = (Y2 - Y1) / 20;
                for (qint32 k = 0; k < n; ++k)
                    block(Y1 + 20 * k, Y1 + 20 * k + 15, true);
                const qint32 r = (Y2 - Y1) - 20 * n;
                if (r > 0)
                    block(Y1 + 20 * n, Y1 + 20 * n + (r > 15 ? 15 : r), true);
            } else {
                block(Y1, Y2, !ParentClass);
            }
            if (DrawDC && !ParentClass)
                outline->ReleasePenAndBrush(*DrawDC);
        } else if (type == 42) {
            TKOwned<TKClass_GraphicSymbol> symbol = TK_Kolvex::CreateRoot<TKClass_GraphicSymbol>();
            symbol->SymbolDefs()->SetSymbTab(TheSymTable);
            symbol->SymbolDefs()->SetIndex(quint16(kons.SymbolNr));
            symbol->SignOutLine()->SetBrushSign(1, LineType.Color());
            symbol->SignOutLine()->OutLine()->AssignClass(&LineType);
            // The symbol is b wide and high, and the first mark sits left of the others. With X1
            // 100 and Breite 80 the positions are 80 and 160.
            const qint32 x = mark == 1 ? X1 - Breite / 4 : X1 + b + Breite / 4;
            symbol->DrawSymbolToWorld(DrawDC, ParentClass, World, LayerNumb, x, Y2 - Breite / 4, b, b);
        } else if (type == 43) {
            TDIN_Sign sign;
            InitDINSign(sign);
            DrawSignToDINSign(kons.FillSign, sign);
            // The rectangles leave a gap of twice Breite / 8 between the marks. With X1 100 and
            // Breite 80 the first runs from 60 to 130 and the other from 150 to 220. DINFillRect
            // then draws the sign in mode 1 with LineType on all four edges.
            const TKRect rect = mark == 1 ? TKRect{X1 - b, Y1, X1 + b - Breite / 8, Y2}
                                          : TKRect{X1 + b + Breite / 8, Y1, X1 + Breite + b, Y2};
            DINFillRect(DrawDC, ParentClass, World, LayerNumb, BlockName, BMPFill, rect, TheSgnTable, sign, 0,
                        &LineType, &LineType, true, false, false, 1, 0);
        }
    }
}
