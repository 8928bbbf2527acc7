// The graphic document's printing: copies, page ranges, tiles of pages larger than the paper,
// the line print factor, and the layer-description form of a placeholder layout.
#include "graphics/document/TK_Graphic.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextUtils.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/KolvexGraphicOutput.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/TK_KolvexObject.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include <algorithm>

namespace TK_GraphicPrint_impl {
namespace {

// Prints a graphic document through an abstract print target, so the same loop serves a real
// printer and other targets. PrintGraph settles the copies, the page range and whether the layout
// is a form placeholder. For ordinary layouts it cuts each page into tiles with GraphicPrintTiles
// and hands them to printTile, which maps page units to device pixels and draws the elements.
// Column and row tiles are computed separately by axisTiles and then combined. The sheet flag
// spans the whole job, and the page counter K4_ActPrnPage links PrintGraph to PrintGraphPrintPage,
// which seeds it and reads it back.
constexpr quint16 kMsgPrinting = 1682;
constexpr quint16 kMsgCopyPage = 1683;
const QString kDIN4022PlaceHolder = QStringLiteral("system print DIN4022");

// The line print factor of the editor options, 1 to 50.
qint32 linePrintFactor()
{
    return std::clamp(DXFExportOptions().LinePrintFaktor(), 1, 50);
}

// The tiles along one axis: the page length, the paper length (F), the printable length (S)
// in 1/10 mm and pixels (R), the margin (V) and the overlap. Each pair is the page range and the
// device range.
struct TAxisTile {
    // The page range is in the unit of the page length, the device range in pixels counted from
    // the start of the printable area. A device range may therefore begin below zero: page and
    // paper 2100, margin 50 and 2 pixels per unit give -100 to 4100.
    qint32 PageFrom;
    qint32 PageTo;
    qint32 DeviceFrom;
    qint32 DeviceTo;
};

QList<TAxisTile> axisTiles(qint32 Length, qint32 Paper, qint32 Printable, qint32 Pixels, qint32 Margin,
                           qint32 Overlap, bool& Tiled)
{
    // Pixels per page unit. Without a printable length the factor is 0, which avoids the division
    // and collapses the device range to 0 to 0.
    const double factor = Printable > 0 ? double(Pixels) / double(Printable) : 0.0;
    Tiled = Paper < Length && Printable > 0;
    if (!Tiled) {
        // A page shorter than the paper is centred on the paper, not on the printable area, hence
        // the margin in the offset. With length 1000, paper 2100, margin 50 and 2 pixels per unit,
        // the offset is 2 * (50 - 550) = -1000, and the page lands on pixels 1000 to 3000.
        const qint32 offset = Length < Paper ? qint32(RoundHalfEven(factor * (Margin - (Paper - Length) / 2)))
                                             : qint32(RoundHalfEven(factor * Margin));
        const qint32 size = qint32(RoundHalfEven(factor * Length));
        return {TAxisTile{0, Length, -offset, size - offset}};
    }
    // Keeping the overlap below the printable length keeps the step at 1 or more, so the division
    // for the count is defined and each tile advances.
    const qint32 overlap = std::clamp(Overlap, 0, Printable - 1);
    const qint32 step = Printable - overlap;
    const qint32 rest = std::max(0, Length - Printable);
    // The first tile covers one printable length; the rest is divided by the step, rounded up.
    // Length 4200, printable 2000 and overlap 100 give step 1900, rest 2200 and 1 + 4099 / 1900 =
    // 3 tiles: 0 to 2000, 1900 to 3900 and 3800 to 5800. The last tile may reach past the page
    // end, because tiles keep the full printable length and thus the same scale.
    const qint32 count = 1 + (rest + step - 1) / step;
    QList<TAxisTile> tiles;
    tiles.reserve(count);
    for (qint32 i = 0; i < count; ++i)
        tiles.append(TAxisTile{step * i, step * i + Printable, 0, Pixels});
    return tiles;
}

// The first frame's first object of a layer-description placeholder; none.
TKClass_KolvexObject* placeHolderObject(const TKClass_Graphic& Graphic)
{
    const TKClass_GraphicObjects* objects = Graphic.GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        auto* frame = ObjectAs<TKClass_GraphicGroup>(objects->Element(i));
        if (!frame || ElementKindOf(*frame) != KLOT_SObjectFrame)
            continue;
        TKClass_LoadedKolvexObject* loaded = frame->GetFirstFrameObject();
        // The search ends at the first single-object frame, even when it has no object loaded;
        // later frames are not tried.
        return loaded ? loaded->LoadedObject() : nullptr;
    }
    return nullptr;
}


// One tile: the page rectangle stretched onto the device rectangle, the printer output clipped
// to it when the page is tiled, the line print factor in force while the elements draw (back
// on every path).
void printTile(TKClass_Graphic& Graphic, IKolvexGraphicPrintTarget& Target, const TKGraphicPrintTile& Tile,
               bool Clipped, const TKL_DrawOptions& Options)
{
    // Without a drawing context the tile is skipped, but the caller has already counted its sheet
    // as used.
    TKolvexDC* dc = Target.DC();
    if (!dc)
        return;
    const TWO_System world(Tile.PageRect.Left, Tile.PageRect.Bottom, Tile.PageRect.Right, Tile.PageRect.Top,
                           Tile.DeviceRect.Left, Tile.DeviceRect.Bottom, Tile.DeviceRect.Right, Tile.DeviceRect.Top,
                           false, FitType::UnFit);
    const TKolvexClipRegion clip =
        Clipped ? TKolvexClipRegion::FromBox(Tile.DeviceRect.Left, Tile.DeviceRect.Top, Tile.DeviceRect.Right,
                                             Tile.DeviceRect.Bottom)
                : TKolvexClipRegion();
    // The previous clip region is kept and put back by the guard, so the clip of one tile does not
    // carry over to the next drawing on the same context.
    const TKolvexClipRegion previous = dc->SelectClipRegion(clip);
    const auto restore = qScopeGuard([&] { dc->SelectClipRegion(previous); });
    TPrintPenFactorGuard factor(linePrintFactor());
    Graphic.DrawAll(dc, nullptr, Options, world);
}

} // namespace
} // namespace TK_GraphicPrint_impl

// ---------------------------------------------------------------------------------------------
// Tiles

TKGraphicPrintTiling GraphicPrintTiles(qint32 PageWidth, qint32 PageHeight, const TEPR_PrinterParams& Printer,
                                       qint32 Overlap)
{
    using namespace TK_GraphicPrint_impl;
    // The axes are independent: a page can be tiled across and still be centred or placed whole in
    // height.
    TKGraphicPrintTiling tiling;
    const QList<TAxisTile> columns = axisTiles(PageWidth, Printer.PrinterHF, Printer.PrinterHS, Printer.PrinterHR,
                                               Printer.PrinterVX, Overlap, tiling.TiledX);
    const QList<TAxisTile> rows = axisTiles(PageHeight, Printer.PrinterVF, Printer.PrinterVS, Printer.PrinterVR,
                                            Printer.PrinterVY, Overlap, tiling.TiledY);
    tiling.Columns = qint32(columns.size());
    tiling.Rows = qint32(rows.size());
    // Tiles are listed column by column, each column through its rows, and PrintGraph prints them
    // in this order. With 2 columns and 3 rows, tiles 0 to 2 form the first column.
    for (const TAxisTile& column : columns) {
        for (const TAxisTile& row : rows) {
            tiling.Tiles.append(TKGraphicPrintTile{TKRect{column.PageFrom, row.PageFrom, column.PageTo, row.PageTo},
                                                   TKRect{column.DeviceFrom, row.DeviceFrom, column.DeviceTo,
                                                          row.DeviceTo}});
        }
    }
    return tiling;
}

// ---------------------------------------------------------------------------------------------
// TKGraphicPrinterTarget

TKGraphicPrinterTarget::TKGraphicPrinterTarget(TKolvexPrinter& Printer)
    : FPrinter(Printer)
{
}

TKGraphicPrinterTarget::~TKGraphicPrinterTarget() = default;

// The driver is relied on only when it supports several copies and its own copy count already
// equals the wanted one. Otherwise PrintGraph repeats the pages itself.
bool TKGraphicPrinterTarget::DriverMakesCopies(qint32 Copies) const
{
    return FPrinter.Printer().supportsMultipleCopies() && FPrinter.Copies() == Copies;
}

// The context is made on first use and then kept. As long as the painter is missing or inactive
// the result is null, and the next call tries again.
TKolvexDC* TKGraphicPrinterTarget::DC()
{
    if (!FDC && FPrinter.Painter() && FPrinter.Painter()->isActive())
        FDC = std::make_unique<TKolvexDC>(*FPrinter.Painter());
    return FDC.get();
}

void TKGraphicPrinterTarget::NewPage()
{
    FPrinter.NewPage();
}

void TKGraphicPrinterTarget::PrintLayerDescriptionForm(TKClass_KolvexObject& Object, const QString& FormTabDesc)
{
    // The form draws through the printer's painter itself.
    FDC.reset();
    Object.DIN4022_Print(FormTabDesc, FPrinter, 1, 0, 1);
}

// ---------------------------------------------------------------------------------------------
// Printing

bool TKClass_Graphic::INFO_IsDIN4022PlaceHolder(QString& tableDescriptor) const
{
    // The part after the first colon names the form table. "system print DIN4022:Tab1" yields true
    // and "Tab1"; without a colon the table is empty. The descriptor is filled even when the
    // result is false, so callers must look at the result first.
    const QString description = Description();
    const qsizetype colon = description.indexOf(u':');
    const QString head = TrimRightText(colon < 0 ? description : description.left(colon));
    tableDescriptor = colon < 0 ? QString() : TrimRightText(description.mid(colon + 1));
    return head.compare(TK_GraphicPrint_impl::kDIN4022PlaceHolder, Qt::CaseInsensitive) == 0;
}

void TKClass_Graphic::InitPrintDrawOptions(TKL_DrawOptions& drawOptions) const
{
    // The general options come first, because the lines below override some of them for printing.
    InitDrawOptions(ActLayer(), drawOptions);
    drawOptions.OutDest = KLDT_Printer;
    drawOptions.DrawGroup = false;
    drawOptions.DrawEmptyFrames = !IsQuickLayout();
    drawOptions.ClipRect = GetFullPageRect();
}

void TKClass_Graphic::PrintGraph(TKolvexPrinter& printer)
{
    TKGraphicPrinterTarget target(printer);
    PrintGraph(target);
}

void TKClass_Graphic::PrintGraph(IKolvexGraphicPrintTarget& target)
{
    using namespace TK_GraphicPrint_impl;
    IKolvexInteraction& interaction = KolvexInteraction();
    TKL_DrawOptions options;
    InitPrintDrawOptions(options);

    // A dialog value below 1 still prints one copy. If the driver makes the copies, the loop runs
    // once: 3 copies in the dialog and 3 in the driver leave 1 here, which prevents 9.
    qint32 copies = std::max(1, target.DialogPageCopies());
    if (target.DriverMakesCopies(copies))
        copies = 1;
    interaction.SetMax(copies + 1);

    const TKClass_GraphicPage* graphicPage = GetGraphicPage();
    // At least one page is assumed, which also keeps the bounds of the clamp below in order.
    const qint32 pageCount = graphicPage ? std::max(1, graphicPage->PageInformation.PageCount) : 1;
    QString formTable;
    const bool placeHolder = INFO_IsDIN4022PlaceHolder(formTable);
    const qint32 overlap = DXFExportOptions().PrintOverlap();

    // A new sheet begins before every tile but the first of the job, so that the last tile of
    // the job, or of a cancelled job, is followed by none.
    bool sheetInUse = false;
    for (qint32 copy = 1; copy <= copies; ++copy) {
        // A dialog page of 0 means no limit at that end. With 10 pages, 0 and 0 give 1 to 10, 12
        // and 0 give 10 to 10, and a reversed 4 to 2 prints page 4.
        const qint32 first = std::clamp(target.DialogBegPage() == 0 ? 1 : target.DialogBegPage(), 1, pageCount);
        const qint32 last =
            std::min(std::max(target.DialogEndPage() == 0 ? pageCount : target.DialogEndPage(), first), pageCount);
        bool cancelled = false;
        {
            TKActionScope action(kMsgPrinting, last - first + 1, kdaOpt_AllowCancel);
            if (placeHolder) {
                // A placeholder prints the form in place of the page loop, so the page range has
                // no effect on it. Without an object no form is printed and no sheet is used.
                if (TKClass_KolvexObject* object = placeHolderObject(*this)) {
                    QString table = formTable;
                    // A table named in the description wins; the object's type definitions are
                    // asked only when it is empty.
                    if (table.isEmpty() && object->GetObjectTypeDefinitions())
                        object->GetObjectTypeDefinitions()->GetDINFormularTabDesc(table);
                    // Each copy of the form begins on a sheet of its own.
                    if (sheetInUse)
                        target.NewPage();
                    sheetInUse = true;
                    target.PrintLayerDescriptionForm(*object, table);
                }
                continue;
            }
            for (qint32 page = first; page <= last && !interaction.ActionCancelled(); ++page) {
                interaction.SetActionTxt(FormatMessagePattern(MessageText(kMsgCopyPage), {copy, copies, page, last}));
                SetActiveGraphPage(page);
                // The tiling is worked out for each page, after that page has been made active.
                const TKGraphicPrintTiling tiling =
                    GraphicPrintTiles(GetPageSizeX(), GetPageSizeY(), target.PrinterParams(), overlap);
                for (qsizetype i = 0; i < tiling.Tiles.size() && !interaction.ActionCancelled(); ++i) {
                    if (sheetInUse)
                        target.NewPage();
                    sheetInUse = true;
                    printTile(*this, target, tiling.Tiles[i], tiling.Clipped(), options);
                }
                // Progress counts pages, not tiles, to match the page total given to the action.
                interaction.IncProgressPosition();
                // Only the first copy advances the counter, so further copies do not inflate the
                // page number.
                if (copy == 1)
                    ++K4_ActPrnPage;
            }
            // Read while the action is still open, since the test below comes after the scope has
            // closed it.
            cancelled = interaction.ActionCancelled();
        }
        // A cancelled job prints no further copy either.
        if (cancelled)
            break;
    }
}

void TKClass_Graphic::PrintGraphPrintPage(TKolvexPrinter& printer, qint32& page)
{
    // The guard sets the counter back to 1 however the function is left, an exception included. It
    // runs after the last line has read the counter.
    struct TResetCounter {
        qint32& Counter;
        ~TResetCounter() { Counter = 1; }
    } reset{K4_ActPrnPage};
    // The caller's page number goes in and the next free one comes out: starting at 5, a job of 3
    // pages returns 8, whatever the number of copies.
    K4_ActPrnPage = page;
    PrintGraph(printer);
    page = K4_ActPrnPage;
}
