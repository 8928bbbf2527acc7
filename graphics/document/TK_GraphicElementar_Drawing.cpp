// The element base: the drawing pipeline, fills and outlines on devices and into the DXF export
// groups, the screen cache, sign libraries, palette picks, the clipboard and calculation errors.
#include "graphics/document/TK_GraphicElementar.h"

#include "core/messages/EKolvexError.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/primitives/Ext_bmp.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/TK_UserPalette.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPicture>

#include <algorithm>
#include <cstdlib>

namespace TK_GraphicElementar_impl {
namespace {

// The block of a vector fill in the DXF export.
const QString kVectorSignBlockName = QStringLiteral("KOLVEXSIGN");
// Coordinates of printer regions stay within this magnitude after the shade factor.
constexpr qint64 kRegionLimit = 32000;
// The width of the column a fill pattern is laid out for.
constexpr qint32 kPatternMaxXWide = 100;
// A recording of the screen cache has ten times the pixels of the reference device.
constexpr qint32 kRecordingFactor = 10;

// Corners come back ordered whichever way round they were given: {10, 50, 30, 20} becomes {10, 20,
// 30, 50}. The region, cache and overlap code below relies on Left <= Right and Top <= Bottom.
TKRect Normalised(const TKRect& r)
{
    return TKRect{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                  std::max(r.Top, r.Bottom)};
}

// Two rectangles meet, their edges included.
bool RectsMeet(const TKRect& a, const TKRect& b)
{
    // The overlap test holds for ordered corners only, so both rectangles are ordered first. A
    // rectangle without width or height, such as that of a horizontal line, can still meet another
    // one.
    const TKRect na = Normalised(a);
    const TKRect nb = Normalised(b);
    return na.Left <= nb.Right && nb.Left <= na.Right && na.Top <= nb.Bottom && nb.Top <= na.Bottom;
}

// For these destinations GetObjectContureRegion keeps the element's own coordinates, reduced by a
// shade factor, and a vector fill is hatched. Other destinations work with device pixels and a
// tiled bitmap.
bool RegionDestination(TKL_DestType destination)
{
    return destination == KLDT_Printer || destination == KLDT_HTML;
}

// The tiles of the pattern bitmap over the box, from its top left corner.
template <typename TDraw>
void ForEachTile(const QRect& box, qint32 tileWidth, qint32 tileHeight, TDraw draw)
{
    // Both tile sizes must be above zero, or the loops never end; the caller checks this. QRect's
    // bottom() and right() are the last pixels inside, hence <=. Tiles are not cut at the edge:
    // over pixels 0 to 99 a width of 32 starts tiles at 0, 32, 64 and 96, the last reaching to
    // 128.
    for (qint32 y = box.top(); y <= box.bottom(); y += tileHeight) {
        for (qint32 x = box.left(); x <= box.right(); x += tileWidth)
            draw(TKRect{x, y, x + tileWidth, y + tileHeight});
    }
}

// The tile drawn inverting (SRCINVERT), on an image.
void InvertTile(TKolvexDC& dc, const QImage& tile, const TKRect& target)
{
    QPainter& painter = dc.Painter();
    // The composition mode belongs to the painter's state; without save and restore, whatever is
    // drawn next would be inverted too.
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.drawImage(QPoint(target.Left, target.Top), tile);
    painter.restore();
}

} // namespace
} // namespace TK_GraphicElementar_impl

// ---- Output selection ----

bool TKClass_GraphicElementar::CheckOutPutOptions(const TKL_DrawOptions& DrawOptions)
{
    using namespace TK_GraphicElementar_impl;
    const TKClass_GraphicBasic* basic = Basic();
    if (!basic)
        return false;
    // With OnlyPolys set, just lines and polylines pass, judged by the Ident of the basic part.
    if (DrawOptions.OnlyPolys && basic->Ident() != KLOT_Line && basic->Ident() != KLOT_PolyLine)
        return false;
    if (!ElementInVisibleLayer())
        return false;
    // A layer of -1 stands for no restriction; any other value must match the element's layer
    // exactly.
    if (DrawOptions.OnlyLayer != -1 && DrawOptions.OnlyLayer != basic->Layer())
        return false;
    if (DrawOptions.DrawOnlySelected && !basic->Selected())
        return false;
    // The refresh rectangle is compared directly with ClipRect, so both have to be in the same
    // coordinates. It must be up to date before drawing, otherwise a visible element is skipped.
    if (!RectsMeet(ScreenRefreshRectangle, DrawOptions.ClipRect))
        return false;
    return ElementOutDestinationOK(DrawOptions.OutDest);
}

bool TKClass_GraphicElementar::CheckDraw(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, TKL_DrawOptions& DrawOptions,
                                         const TWO_System& World)
{
    // The test and the drawing work on one copy, and the caller's options stay as they were. True
    // means that the element passed the test and was handed to DrawToDevice, even if neither a
    // device nor a group was given.
    const TKL_DrawOptions options = DrawOptions;
    if (!CheckOutPutOptions(options))
        return false;
    DrawToDevice(DC, ExportGroup, options, World);
    return true;
}

void TKClass_GraphicElementar::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                            const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    // An export group takes precedence over a device: with both present, nothing is painted on the
    // device. With neither, the call has no effect.
    const TKL_DrawFillOptions options = KLDT_BackFill | KLDT_OutLine;
    if (ExportGroup)
        DrawSignOutlineToIO(*ExportGroup, World, options);
    else if (DC)
        DrawSignOutlineToDevice(*DC, World, options, DrawOptions.OutDest);
}

void TKClass_GraphicElementar::SimpleSignOutLineOut(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                                    TKL_DrawFillOptions Options, const TKL_DrawOptions& DrawOptions,
                                                    const TWO_System& World)
{
    // The extent comes before the drawing because ExtR is read further down, by
    // GetObjectContureRegion for fills and by CheckExportBlock for the frame of a block.
    SetExtention();
    // The closing choice (KLDT_ForceClosePoly, KLDT_ForceOpenPoly) goes along to the outline.
    if (ExportGroup)
        DrawSignOutlineToIO(*ExportGroup, World, Options);
    else if (DC)
        DrawSignOutlineToDevice(*DC, World, Options, DrawOptions.OutDest);
}

// ---- Fill and outline on a device ----

QRegion TKClass_GraphicElementar::GetObjectContureRegion(TKL_DestType Destination, const TWO_System& World,
                                                         qint32& ShadeFactor)
{
    using namespace TK_GraphicElementar_impl;
    // The region is the rectangle of ExtR, here in the element's own coordinates. They are divided
    // by a whole factor, which goes back to the caller and has to travel on together with the
    // region.
    if (RegionDestination(Destination)) {
        const TKRect r = Normalised(ExtR);
        ShadeFactor = 1;
        // The largest coordinate decides, whatever its sign. 70000 gives 70000 / 32000 + 1 = 3 and
        // is reduced to 23333; 32000 itself already gives 2 and becomes 16000. One common factor
        // for all four edges keeps the proportions.
        for (const qint32 c : {r.Left, r.Top, r.Right, r.Bottom})
            ShadeFactor = std::max(ShadeFactor, qint32(std::llabs(c) / kRegionLimit) + 1);
        // The edges are divided first and the width and height taken from the results, so the
        // right and bottom edges are rounded in the same way as the left and top ones.
        const qint32 left = r.Left / ShadeFactor;
        const qint32 top = r.Top / ShadeFactor;
        return QRegion(left, top, r.Right / ShadeFactor - left, r.Bottom / ShadeFactor - top);
    }
    // Device pixels need no reduction, so the factor is always 1 on this path. The far edges count
    // as part of the area, hence the + 1: an extent from pixel 10 to 10 still gives a region one
    // pixel wide.
    ShadeFactor = 1;
    const TKRect d = Normalised(World.ConWRect(ExtR));
    return QRegion(d.Left, d.Top, d.Right - d.Left + 1, d.Bottom - d.Top + 1);
}

// The kind of sign and the destination choose between three ways: a style brush in one pass, a
// coloured ground with hatching over it, or a tiled bitmap. The shape itself comes from
// DrawObjectContureToDevice each time; this method only selects pen and brush around it.
void TKClass_GraphicElementar::DrawSignOutlineToDevice(TKolvexDC& DC, const TWO_System& World,
                                                       TKL_DrawFillOptions Options, TKL_DestType Destination)
{
    using namespace TK_GraphicElementar_impl;
    const TKClass_SignOutLine* signOutLine = SignOutLine();
    const TKClass_GraphicSign* sign = signOutLine ? signOutLine->Sign() : nullptr;
    if (!sign)
        return;
    const TKClass_MergedSign* defs = sign->SignDefs();
    const TKClass_SignColors* colors = sign->Colors();
    const TKClass_Line* line = signOutLine->OutLine();
    const bool fill = Options.testFlag(KLDT_BackFill);
    const bool outline = Options.testFlag(KLDT_OutLine);
    // When no outline is wanted, or there is no line, a null pen keeps the filling pass from
    // leaving a border.
    const QPen pen = outline && line ? line->CreatePen(World) : CreateNullPen();
    const quint32 backColor = quint32(colors->BackColor());
    const quint32 signColor = quint32(colors->SignColor());
    const bool transparent = colors->Transparent();
    const QBrush hollow = TKClass_BrushStylePalette::CreateHollowBrush();
    TKolvexDCGuard keep(DC);

    if (defs->SignType() != FTGL_Vector) {
        // A brush style in one call.
        DC.SelectPen(pen);
        const TKClass_BrushStylePalette* styles = StandardBrushStyles();
        if (fill && styles) {
            quint32 oldBackColor = 0;
            quint32 oldTextColor = 0;
            // The pattern sized on the page, so that print and pictures show it as the screen.
            DC.SelectBrush(styles->CreateStyleBrush(DC, World, defs->MainSign(1)->Number(), backColor, signColor,
                                                    transparent, oldBackColor, oldTextColor));
        } else {
            // Without a fill, or without the standard styles, the hollow brush leaves the inside
            // untouched and the same contour call draws just the outline.
            DC.SelectBrush(hollow);
        }
        if (transparent)
            DC.SetBkMode(kbkm_Transparent);
        DrawObjectContureToDevice(DC, World, Options);
        return;
    }

    const TSGN_SgnReg* registry = SignRegistry();
    if (RegionDestination(Destination)) {
        // The background as a region, the pattern hatched into it.
        if (transparent) {
            if (fill) {
                // Fill and outline are separate passes here, so that the tinting applies to the
                // ground alone. The null pen keeps the border out of the tinted pass; the outline
                // follows in its normal colour with a hollow brush.
                DC.SelectPen(CreateNullPen());
                DC.SelectBrush(TKClass_BrushStylePalette::CreateColorBrush(backColor, WhiteToHollow()));
                KolvexDrawTinted(DC, [&] { DrawObjectContureToDevice(DC, World, Options); });
            }
            if (outline) {
                DC.SelectPen(pen);
                DC.SelectBrush(hollow);
                DrawObjectContureToDevice(DC, World, Options);
            }
        } else {
            DC.SelectPen(pen);
            // An opaque ground needs no tinting, so one contour call does both fill and outline.
            DC.SelectBrush(fill ? TKClass_BrushStylePalette::CreateColorBrush(backColor, WhiteToHollow()) : hollow);
            DrawObjectContureToDevice(DC, World, Options);
        }
        // The hatching follows the ground, which would otherwise cover it. Without a registry the
        // coloured ground remains and the pattern is left out.
        if (fill && registry) {
            qint32 shade = 1;
            // The region's coordinates are already divided by shade, so FillWithHatch gets the
            // factor along with them; passing one without the other would put the pattern at the
            // wrong scale.
            const QRegion region = GetObjectContureRegion(Destination, World, shade);
            registry->FillWithHatch(&DC, World, region, defs->SignTab(), sign->TheDrawSign(), backColor, signColor,
                                    WhiteToHollow(), CanUseAutoScaleSign(Destination),
                                    PrintPatternLineWidth(colors->SignPenWidth()), shade, kPatternMaxXWide, nullptr);
        }
        return;
    }

    // Screen and DXF: the pattern bitmap tiled over the contour.
    if (fill && registry) {
        qint32 shade = 1;
        const QRegion region = GetObjectContureRegion(Destination, World, shade);
        qint32 tileWidth = 0;
        qint32 tileHeight = 0;
        const QImage tile = registry->CreateSignBitmap(World, defs->SignTab(), sign->TheDrawSign(), backColor, signColor,
                                                       false, CanUseAutoScaleSign(Destination), kPatternMaxXWide,
                                                       tileWidth, tileHeight);
        // The check on the tile sizes is what lets ForEachTile end. If the bitmap is missing, the
        // fill is skipped but the outline below is still drawn.
        if (!tile.isNull() && !region.isEmpty() && tileWidth > 0 && tileHeight > 0) {
            const QRect box = region.boundingRect();
            // Clipping is also the way out on devices without mix modes, because the alternative
            // depends on exclusive-or drawing.
            if (UseClipRegionFill() || !DC.SupportsMixModes()) {
                TKolvexClipRegion clip{true, region};
                // An active clip region is intersected with the new one instead of being replaced;
                // otherwise tiles would appear outside the area the caller has allowed. The
                // previous region is put back after the tiling.
                if (DC.ClipRegion().Active)
                    clip.Region &= DC.ClipRegion().Region;
                const TKolvexClipRegion previous = DC.SelectClipRegion(clip);
                // SRCAND leaves the ground as it is under white tile pixels, since 0xFF & x is x,
                // while SRCCOPY replaces it completely.
                ForEachTile(box, tileWidth, tileHeight,
                            [&](const TKRect& target) { BlitBitmapToDC(DC, tile, target, transparent ? SRCAND : SRCCOPY); });
                DC.SelectClipRegion(previous);
            } else {
                // Without clip regions, on an image: the tiles inverted over the extent, the area
                // black, the tiles inverted again leave the pattern inside the area only.
                ForEachTile(box, tileWidth, tileHeight, [&](const TKRect& target) { InvertTile(DC, tile, target); });
                // For a ground of 0xC0 and a tile of 0x3C, the first pass gives 0xFC. Outside the
                // area the second pass turns that back into 0xC0; inside, black has made it 0, and
                // 0 ^ 0x3C is the tile's 0x3C. The ground must be pure black and without a pen
                // line, or the pattern would be altered.
                DC.SelectPen(CreateNullPen());
                DC.SelectBrush(QBrush(Qt::black));
                DrawObjectContureToDevice(DC, World, Options);
                // Box and tile size have to be the same as in the first pass, because a pixel is
                // restored only if it meets the same tile pixel twice.
                ForEachTile(box, tileWidth, tileHeight, [&](const TKRect& target) { InvertTile(DC, tile, target); });
            }
        }
    }
    // The outline comes last, since the tiles reach up to the edge and would paint over it.
    if (outline) {
        DC.SelectPen(pen);
        DC.SelectBrush(hollow);
        DrawObjectContureToDevice(DC, World, Options);
    }
}

qint32 TKClass_GraphicElementar::PrintPatternLineWidth(qint32 PenWidth)
{
    // A factor below 2 changes nothing. Above that, a width of 0 counts as 1, as multiplying would
    // leave it at 0: with factor 4, width 0 becomes 4 and width 3 becomes 12.
    const qint32 factor = DXFExportOptions().LinePrintFaktor();
    if (factor < 2)
        return PenWidth;
    return PenWidth == 0 ? factor : PenWidth * factor;
}

bool TKClass_GraphicElementar::CanUseAutoScaleSign(TKL_DestType Destination) const
{
    // The option alone is not enough: for KLDT_DXF the answer is false whatever the setting.
    return DXFExportOptions().AutoSignScale() && Destination != KLDT_DXF;
}

// ---- Into the DXF export ----

void TKClass_GraphicElementar::DrawSignOutlineToIO(TKClass_GrfExpGroup& ExportGroup, const TWO_System& World,
                                                   TKL_DrawFillOptions Options)
{
    const TKClass_SignOutLine* signOutLine = SignOutLine();
    const TKClass_GraphicSign* sign = signOutLine ? signOutLine->Sign() : nullptr;
    const TKClass_Line* line = signOutLine ? signOutLine->OutLine() : nullptr;
    // The sign is part of this condition, so hatch and vector can be true only when there is a
    // sign to ask.
    const bool fill = Options.testFlag(KLDT_BackFill) && sign;
    const bool hatch = fill && sign->HasSolidHatch();
    const bool vector = fill && sign->HasVectorSign();
    // A line with style 0 adds no outline to the export.
    const bool outline = Options.testFlag(KLDT_OutLine) && line && line->Style() != 0;
    // Two or more parts are gathered in a block of their own, so that the element stays together
    // in the export; a single part goes straight into the given group. A hatch with an outline
    // counts 2 and gets a block, an outline alone counts 1 and does not.
    const int parts = int(hatch) + int(vector) + int(outline);
    TKClass_GrfExpGroup* target = parts >= 2 ? CheckExportBlock(&ExportGroup, QString()) : &ExportGroup;
    if (hatch)
        DrawObjectHatchToIO(*target);
    if (vector)
        DrawObjectVectorFillToIO(*target, World);
    if (outline)
        DrawObjectContureToIO(*target, Options);
}

void TKClass_GraphicElementar::DrawObjectVectorFillToIO(TKClass_GrfExpGroup& ExportGroup, const TWO_System& World)
{
    using namespace TK_GraphicElementar_impl;
    const TKClass_SignOutLine* signOutLine = SignOutLine();
    const TKClass_GraphicSign* sign = signOutLine ? signOutLine->Sign() : nullptr;
    if (!sign)
        return;
    TKClass_GrfExpGroup* block = CheckExportBlock(&ExportGroup, kVectorSignBlockName);
    qint32 shade = 1;
    // KLDT_Printer is passed although this is an export: it selects the element's own coordinates
    // with the shade factor, where KLDT_DXF would yield device pixels.
    const QRegion region = GetObjectContureRegion(KLDT_Printer, World, shade);
    if (const TSGN_SgnReg* registry = SignRegistry()) {
        const TKClass_SignColors* colors = sign->Colors();
        // There is no device here; the block in the last argument takes the pattern instead. The
        // pen width goes in unchanged, without the print factor of PrintPatternLineWidth.
        registry->FillWithHatch(nullptr, World, region, sign->SignDefs()->SignTab(), sign->TheDrawSign(),
                                quint32(colors->BackColor()), quint32(colors->SignColor()), WhiteToHollow(),
                                CanUseAutoScaleSign(KLDT_DXF), colors->SignPenWidth(), shade, kPatternMaxXWide, block);
    }
}

TKClass_GrfExpGroup* TKClass_GraphicElementar::CheckExportBlock(TKClass_GrfExpGroup* ParentGroup, const QString& Name)
{
    // A null parent gives null back, so callers that may lack a group have to check the result.
    if (!ParentGroup)
        return nullptr;
    TKClass_GrfExpGroup* block = ParentGroup->AddGroup();
    const TKClass_GraphicBasic* basic = Basic();
    // The frame is taken from ExtR as it stands, so the extent must be current. Without a basic
    // part the block goes to layer 0, and an empty name is replaced by UserClassName().
    block->SetBaseInfo(ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom, basic ? basic->Layer() : 0,
                       Name.isEmpty() ? UserClassName() : Name);
    return block;
}

// ---- Screen cache ----

void TKClass_GraphicElementar::EMFDrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                               const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    using namespace TK_GraphicElementar_impl;
    // The cache is a picture for the screen: printers and other outputs get the drawing itself,
    // at their own resolution and with their own fonts.
    if (DrawOptions.DrawAsFaks || !DC || DrawOptions.OutDest != KLDT_Screen) {
        IntDrawToDevice(DC, ExportGroup, DrawOptions, World);
        return;
    }
    const TKRect area = Normalised(ScreenRefreshRectangle);
    // A recording is made only while the buffer is empty, and later calls replay it. After a
    // change to the element FScreenBuffer has to be cleared, or this method goes on showing the
    // old picture.
    if (!FScreenBuffer) {
        const qint32 dpi = KolvexReferenceDevice()->logicalDpiX();
        // The lower bound of 1 applies before the factor, so an area without width still gets a
        // recording 10 pixels wide, and the replay never divides by zero on its account.
        const qint32 width = std::max(1, MM10ToPixels(dpi, area.Right - area.Left)) * kRecordingFactor;
        const qint32 height = std::max(1, MM10ToPixels(dpi, area.Bottom - area.Top)) * kRecordingFactor;
        auto recording = std::make_unique<QPicture>();
        {
            // The inner scope ends the recorder before the picture is used: a QPicture is complete
            // only once painting on it has finished.
            TKolvexDC recorder(recording.get());
            TW2PixGuard keepW2Pix;
            const TWO_System world(area.Left, area.Bottom, area.Right, area.Top, 0, height, width, 0, false,
                                   FitType::UnFit);
            TKL_DrawOptions options = DrawOptions;
            // With this flag set, a drawing call that comes back through EMFDrawToDevice goes
            // directly to the recorder instead of starting another recording.
            options.DrawAsFaks = true;
            IntDrawToDevice(&recorder, nullptr, options, world);
        }
        // The frame is set to the whole area, not just to the part touched by strokes. The replay
        // scales by this frame, so a tighter one would stretch and shift the drawing.
        recording->setBoundingRect(QRect(0, 0, width, height));
        FScreenBuffer = std::move(recording);
    }
    const TKRect device = Normalised(World.ConWRect(area));
    const QRect frame = FScreenBuffer->boundingRect();
    // An empty frame would make the scale factors below divide by zero.
    if (frame.isEmpty())
        return;
    QPainter& painter = DC->Painter();
    painter.save();
    painter.translate(device.Left, device.Top);
    // The recording is stretched to the element's present size on the device: a frame 2000 pixels
    // wide shown on 150 pixels is scaled by 0.075. Zooming therefore needs no new recording. The
    // translation comes first, so the offset itself is not scaled.
    painter.scale(double(device.Right - device.Left) / frame.width(), double(device.Bottom - device.Top) / frame.height());
    painter.drawPicture(0, 0, *FScreenBuffer);
    painter.restore();
}

void TKClass_GraphicElementar::OutBufferBMPToDevice(TKolvexDC& DC, const TWO_System& World, quint32 Rop,
                                                    qint32 YOffset, qint32 XOffset)
{
    // This method does not create the recording; until EMFDrawToDevice has made one, nothing is
    // shown.
    if (!FScreenBuffer)
        return;
    TKRect moved;
    TKRect element;
    // The offsets stand in a different order in the two methods: YOffset before XOffset here,
    // XOffset first and YOffset last there. All are plain integers, so the compiler does not
    // notice a swap.
    GetElementOutRect(World, XOffset, moved, element, YOffset);
    const QRect frame = FScreenBuffer->boundingRect();
    const qint32 width = element.Right - element.Left;
    const qint32 height = element.Bottom - element.Top;
    if (width <= 0 || height <= 0 || frame.isEmpty())
        return;
    QImage image(width, height, QImage::Format_RGB32);
    // QImage is null when its memory cannot be allocated, which can happen at large zoom; the
    // output is then left out.
    if (image.isNull())
        return;
    // A new QImage has undefined contents. The white ground also suits raster operations such as
    // SRCAND, where white leaves the target unchanged.
    image.fill(Qt::white);
    {
        // The painter has to be gone before the image is passed on, hence the scope of its own.
        QPainter painter(&image);
        painter.scale(double(width) / frame.width(), double(height) / frame.height());
        painter.drawPicture(0, 0, *FScreenBuffer);
    }
    BlitBitmapToDC(DC, image, moved, Rop);
}

void TKClass_GraphicElementar::GetElementOutRect(const TWO_System& World, qint32 XOffset, TKRect& MovedRect,
                                                 TKRect& ElementRect, qint32 YOffset) const
{
    using namespace TK_GraphicElementar_impl;
    const TKRect area = Normalised(ScreenRefreshRectangle);
    ElementRect = Normalised(World.ConWRect(area));
    // The offsets are in the element's units and are added before the conversion, so the same
    // offset moves the picture by more pixels at a larger zoom.
    MovedRect = Normalised(World.ConWRect(
        TKRect{area.Left + XOffset, area.Top + YOffset, area.Right + XOffset, area.Bottom + YOffset}));
}

// ---- Libraries and palette ----

void TKClass_GraphicElementar::LoadSgnSymTabs(const QString& DefaultSignLib)
{
    if (const TKClass_SignOutLine* signOutLine = SignOutLine(); signOutLine && signOutLine->Sign()) {
        TKClass_MergedSign* defs = signOutLine->Sign()->SignDefs();
        // A given default replaces the library name stored in the sign, and does so for good. It
        // must come before the load, which reads the name from there. Symbols below keep their own
        // library name.
        if (!DefaultSignLib.isEmpty())
            defs->SetSignTab(DefaultSignLib);
        if (TSGN_SgnReg* registry = SignRegistry())
            registry->LoadSignLib(defs->SignTab(), true);
    }
    if (const TKClass_GraphicSymbol* symbol = Symbol(); symbol && symbol->SymbolDefs()) {
        if (TSGN_SymReg* registry = SymbolRegistry())
            registry->LoadSymbolLib(symbol->SymbolDefs()->SymbTab(), true);
    }
}

bool TKClass_GraphicElementar::AssignPropsFromPalette()
{
    const TKClass_UserPalette* palette = ActiveUserPalette();
    const TSignStyle style = SelectedPaletteStyle();
    // The index is checked against the count for the selected style, as each style has its own
    // list in the palette.
    if (!palette || SelectedPaletteIndex() < 0 || SelectedPaletteIndex() >= palette->PaletteCount(style))
        return false;
    TKClass_SignOutLine* signOutLine = SignOutLine();
    TKClass_GraphicSign* sign = signOutLine ? signOutLine->Sign() : nullptr;
    bool changed = false;
    switch (style) {
    case sbsUsrFill:
        // The result comes from the palette, which may refuse the sign; without a basic part the
        // identifier passed is 0.
        if (sign)
            changed = palette->SelectedGraphicSignToSign(sign, Basic() ? Basic()->Ident() : quint16(0));
        break;
    case sbsUsrLine:
        if (TKClass_Line* line = OutLine(); line && palette->SelectedLine()) {
            line->AssignClass(palette->SelectedLine());
            changed = true;
        }
        break;
    case sbsUsrFont:
        if (TKClass_Font* font = Font(); font && palette->SelectedFont()) {
            const TKClass_Font* source = palette->SelectedFont();
            // The font is taken over property by property, so anything not listed here keeps the
            // element's own value.
            font->SetFontName(source->FontName());
            font->SetFontSize(source->FontSize());
            font->SetFontBold(source->FontBold());
            font->SetFontItalic(source->FontItalic());
            font->SetFontUnderline(source->FontUnderline());
            font->SetFontStrikeOut(source->FontStrikeOut());
            font->SetFontColor(source->FontColor());
            changed = true;
            // The recalculation follows the last property, so that it works with the complete new
            // font.
            CalcDrawDC();
        }
        break;
    case sbsUsrSymb:
        if (TKClass_GraphicSymbol* symbol = Symbol(); symbol && palette->SelectedSymbol()) {
            const TKClass_GraphicSymbol* source = palette->SelectedSymbol();
            symbol->SymbolDefs()->AssignClass(source->SymbolDefs());
            // The symbol's definition is always taken over, its fill and outline only if the
            // palette asks for it.
            if (palette->AssignSymbolOutLine())
                symbol->SignOutLine()->AssignClass(source->SignOutLine());
            changed = true;
        }
        break;
    case sbsUsrColor: {
        const qint32 color = palette->SelectedColor();
        // One colour goes to one target: the sign if there is one, else the line, else the font.
        // An element with both sign and line keeps its line colour.
        if (sign) {
            TKClass_SignColors* colors = sign->Colors();
            // A vector sign takes the colour as its background, a brush style as the colour of the
            // sign itself.
            if (sign->SignDefs()->SignType() == FTGL_Vector)
                colors->SetBackColor(color);
            else
                colors->SetSignColor(color);
            colors->SetOwnColors(true);
            changed = true;
        } else if (TKClass_Line* line = OutLine()) {
            line->SetColor(color);
            changed = true;
        } else if (TKClass_Font* font = Font()) {
            font->SetFontColor(color);
            changed = true;
        }
        break;
    }
    default:
        break;
    }
    // A repaint is requested only after a real change; the return value tells the caller the same.
    if (changed)
        AddRectToUpdNew(ScreenRefreshRectangle);
    return changed;
}

// ---- Clipboard and errors ----

bool TKClass_GraphicElementar::CheckCopyToClipBoard(bool CopyAll) const
{
    // Copying everything ignores the selection but leaves out elements on hidden layers. Otherwise
    // the selection alone decides, and the layer is not checked here.
    if (CopyAll)
        return ElementInVisibleLayer();
    const TKClass_GraphicBasic* basic = Basic();
    return basic && basic->Selected();
}

void TKClass_GraphicElementar::DoCopyToClipBoard(bool CopyAll, TK_Kolvex& Collection)
{
    if (CheckCopyToClipBoard(CopyAll))
        Collection.AddClassCopyToCollection(this);
}

void TKClass_GraphicElementar::AddGraphException(const std::exception& Exception)
{
    // The messages are collected on the document above this element. An element that has no such
    // parent drops the message silently.
    auto* document = ObjectAs<TKClass_Graphic>(GetParentClass(GraphicDocumentClassID));
    if (!document)
        return;
    // An EKolvexError may carry several messages, and each becomes an entry of its own; if its
    // list is empty, the single message is used. Other exceptions supply just the text of what(),
    // read in the local 8-bit encoding.
    if (const auto* error = dynamic_cast<const EKolvexError*>(&Exception))
        document->ExceptionStack << (error->Errors().isEmpty() ? QStringList{error->Message()} : error->Errors());
    else
        document->ExceptionStack << QString::fromLocal8Bit(Exception.what());
}
