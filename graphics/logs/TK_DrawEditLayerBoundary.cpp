/*
 * Shows one layer boundary of a borehole log while it is dragged: a line at the element's bottom
 * edge with the depth beside it. The bottom edge is the only input: DepthValue turns its position
 * into a depth through the run-time fields, so these must hold the log's values before the first
 * draw. DrawToDevice decides whether anything appears, and IntDrawToDevice then draws the line and
 * builds the label anew on each call.
 */
#include "graphics/logs/TK_DrawEditLayerBoundary.h"

#include "core/util/NumberUtils.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

namespace TK_DrawEditLayerBoundary_impl {
namespace {

constexpr qint32 kLabelRoom = 50;
constexpr quint16 kLabelAlign = 2 | 8;   // right, bottom
constexpr qint32 kLabelOffsetX = 20;
constexpr qint32 kLabelOffsetY = 10;
constexpr qint32 kDragBackColor = 0x0000FF;
constexpr qint32 kBackColor = 0x8CFCFC;

} // namespace
} // namespace TK_DrawEditLayerBoundary_impl

void TKClass_DrawEdit_LayerBoundary::InitRuntimeFields()
{
    // The factor OutScale starts at 1, not 0: with 0 each position would give the same depth,
    // PageBeg.
    TKClass_DrawRectangle::InitRuntimeFields();
    PageBeg = 0;
    LayerIndex = 0;
    BoreholeTop = 0;
    OutScale = 1.0;
    PicLayerBottom = 0;
}

// With the bottom edge at 1200, BoreholeTop 200, OutScale 0.01 and PageBeg 5 the depth is 1000 ×
// 0.01 + 5 = 15, returned as 1500. Without a Basic() object the edge counts as 0.
qint64 TKClass_DrawEdit_LayerBoundary::DepthValue() const
{
    const TKClass_GraphicBasic* basic = Basic();
    const qint32 bottom = basic ? basic->YPos() + basic->YWide() : 0;
    return RoundHalfEven((double(bottom - BoreholeTop) * OutScale + PageBeg) * 100.0);
}

TKRect TKClass_DrawEdit_LayerBoundary::CalculateScreenRefreshRectangle()
{
    ScreenRefreshRectangle = TKRect{ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom + TK_DrawEditLayerBoundary_impl::kLabelRoom};
    return ScreenRefreshRectangle;
}

void TKClass_DrawEdit_LayerBoundary::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                                  const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    const TKClass_GraphicBasic* basic = Basic();
    // A marker that isn't selected stays invisible, and an export group ends the call even if a DC
    // came with it.
    if (!DC || ExportGroup || !basic || !basic->Selected())
        return;
    if (DrawOptions.OutDest != KLDT_Screen && DrawOptions.OutDest != KLDT_Printer)
        return;
    IntDrawToDevice(DC, nullptr, DrawOptions, World);
}

// Selection and output target are not tested here, so a direct call also draws an unselected
// marker.
void TKClass_DrawEdit_LayerBoundary::IntDrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup*,
                                                     const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    using namespace TK_DrawEditLayerBoundary_impl;
    const TKClass_GraphicBasic* basic = Basic();
    if (!DC || !basic)
        return;
    const qint32 left = basic->XPos();
    const qint32 right = basic->XPos() + basic->XWide();
    const qint32 bottom = basic->YPos() + basic->YWide();
    {
        // The block ends the guard's life before the label is drawn, so the outline pen is chosen
        // for the boundary line alone.
        TKolvexDCGuard guard(*DC);
        if (const TKClass_Line* line = OutLine())
            DC->SelectPen(line->CreatePen(World));
        World.Line(*DC, left, bottom, right, bottom);
    }
    // The label is a temporary object owned by this call; it takes its layer from the marker and
    // is not kept between draws.
    TKOwned<TKClass_DrawText> label = TK_Kolvex::Create<TKClass_DrawText>();
    label->PrepareSimpleText(this, basic->Layer(), nullptr);
    if (TKClass_Font* font = label->Font()) {
        font->SetTransparent(false);
        font->SetBackColor(DrawOptions.DrawAsFaks ? kDragBackColor : kBackColor);
    }
    if (TKClass_TextOut* textOut = label->TextO()) {
        TKClass_TextFrame* frame = textOut->TextFrame();
        frame->TextBorder()->SetStyle(1);
        frame->TextBorder()->SetWidthHMM(50);
        frame->SetMargins(20, 10, 20, 10);
    }
    label->AlignedTextOut(DC, nullptr, World, DrawOptions, kLabelAlign, false, right - kLabelOffsetX,
                          bottom - kLabelOffsetY, DepthText(), false);
}

void TKClass_DrawEdit_LayerBoundary::DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32,
                                              const TWO_System& World)
{
    DrawFaksXYBuffered(DC, Mode != 0, ByY, ByX, World);
}

void TKClass_DrawEdit_LayerBoundary::DrawSelection(TKolvexDC&, const TWO_System&, bool, quint8) {}
