// STORED FORMAT: the legend element. A change needs a round-trip test.
#include "graphics/document/TK_DrawGraphicLegend.h"

#include "core/legacy/KL3_ElementKinds.h"
#include "core/messages/KolvexMessages.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLegend.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/World.h"

#include <QtCore/QScopeGuard>

#include <algorithm>

namespace TK_DrawGraphicLegend_impl {
namespace {

constexpr quint16 kMsgLegend = 1335;
constexpr quint16 kProblemNoSource = 3868;
constexpr quint16 kSolutionNoSource = 3869;
constexpr quint16 kProblemNoItems = 3870;
constexpr quint16 kSolutionNoItems = 3871;
// The error frame of a legend without items (blue).
constexpr quint32 kErrorColor = 0xFF0000;
// Page size used for measuring when the element has no page or the page has no parameters.
constexpr qint32 kDefaultPageWidth = 2100;
constexpr qint32 kDefaultPageHeight = 2970;

constexpr qint32 kHelpElement = 2698;
constexpr qint32 kHelpPlacement = 2700;
constexpr qint32 kHelpLegend = 2701;
constexpr qint32 kHelpOptions = 2696;
constexpr qint32 kHelpItemStructure = 2703;
constexpr qint32 kHelpItemFont = 2734;
constexpr qint32 kHelpFrame = 2716;
constexpr qint32 kHelpFillSign = 2718;
constexpr qint32 kHelpSignDefs = 2720;
constexpr qint32 kHelpSignColors = 2722;
constexpr qint32 kHelpOutLine = 2724;

// Shifts all four edges alike, so the size is kept. It brings the item rectangles, which are
// relative to the element, to their place on the page.
TKRect Moved(const TKRect& R, qint32 DX, qint32 DY)
{
    return TKRect{R.Left + DX, R.Top + DY, R.Right + DX, R.Bottom + DY};
}

} // namespace
} // namespace TK_DrawGraphicLegend_impl

void TKClass_DrawGraphicLegend::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_GraphicLegend>(), ObjGraphicLegend, 2);
}

void TKClass_DrawGraphicLegend::InitRuntimeFields()
{
    TKClass_GraphicElementar::InitRuntimeFields();
    // Created here once and refilled by each CalcDraw, which is why the other methods use the list
    // without a null test.
    m_RuntimeLegendItems = TK_Kolvex::Create<TKClass_LegendItems>();
    m_Rahmen = TKRect{};
    m_XDiff1 = 0;
    m_XDiff2 = 0;
}

void TKClass_DrawGraphicLegend::InitHelpClassID()
{
    using namespace TK_DrawGraphicLegend_impl;
    FHelpClassID = kHelpElement;
    SetSubObjectHelpClassID(Basic(), kHelpPlacement);
    TKClass_GraphicLegend* legend = GetGraphicLegend();
    SetSubObjectHelpClassID(legend, kHelpLegend);
    if (!legend)
        return;
    SetSubObjectHelpClassID(legend->LegendOptions(), kHelpOptions);
    TKClass_LegendItemStructure* structure = legend->LegendItemStructure();
    SetSubObjectHelpClassID(structure, kHelpItemStructure);
    // Each part is read only when its parent exists; a missing parent passes nullptr on for
    // everything below it.
    SetSubObjectHelpClassID(structure ? structure->Font() : nullptr, kHelpItemFont);
    TKClass_SignOutLine* frame = legend->SignOutline();
    SetSubObjectHelpClassID(frame, kHelpFrame);
    TKClass_GraphicSign* sign = frame ? frame->Sign() : nullptr;
    SetSubObjectHelpClassID(sign, kHelpFillSign);
    SetSubObjectHelpClassID(sign ? sign->SignDefs() : nullptr, kHelpSignDefs);
    SetSubObjectHelpClassID(sign ? sign->Colors() : nullptr, kHelpSignColors);
    SetSubObjectHelpClassID(frame ? frame->OutLine() : nullptr, kHelpOutLine);
}

void TKClass_DrawGraphicLegend::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    // Set after the properties exist, as the ident is kept in the placement sub-object.
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_Legend);
}

TKClass_GraphicLegend* TKClass_DrawGraphicLegend::GetGraphicLegend() const
{
    return GetObjectAs<TKClass_GraphicLegend>(ObjGraphicLegend);
}

QString TKClass_DrawGraphicLegend::UserClassName() const
{
    const TKClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetResMessage(TK_DrawGraphicLegend_impl::kMsgLegend) : name;
}

QString TKClass_DrawGraphicLegend::GetObjName()
{
    return GetResMessage(TK_DrawGraphicLegend_impl::kMsgLegend);
}

TK_Kolvex* TKClass_DrawGraphicLegend::TreeViewUI_DefaultClass()
{
    const TKClass_GraphicLegend* legend = GetGraphicLegend();
    return legend ? legend->LegendOptions() : nullptr;
}

bool TKClass_DrawGraphicLegend::IsLinkedTo(const QString& LinkName)
{
    const TKClass_GraphicLegend* legend = GetGraphicLegend();
    // The test for an empty name is needed because an empty LinkName would otherwise compare equal
    // to a legend that has no source yet.
    return !LinkName.isEmpty() && legend &&
           legend->LegendOptions()->SourceElementName().compare(LinkName, Qt::CaseInsensitive) == 0;
}

TKClass_LegendItems* TKClass_DrawGraphicLegend::FindLegendItems() const
{
    const TKClass_GraphicLegend* legend = GetGraphicLegend();
    if (!legend)
        return nullptr;
    const QString name = legend->LegendOptions()->SourceElementName();
    // An element with this name ends the search, even if it gives no legend items. The site plan
    // below is asked only when no element carries the name.
    if (TKClass_GraphicElementar* source = GetLinkToElementar(name))
        return ObjectAs<TKClass_LegendItems>(source->GetLegendItems());
    // A site plan of the document offers the legend items of its sub-object 7.
    constexpr quint8 kSitePlanLegendItems = 7;
    const TKClass_Graphic* graphic = GetParentGraphic();
    const TK_Kolvex* plan = graphic ? SectionSitePlanModel().FindSitePlan(*graphic, name) : nullptr;
    return plan ? plan->GetObjectAs<TKClass_LegendItems>(kSitePlanLegendItems) : nullptr;
}

void TKClass_DrawGraphicLegend::CalcDraw(TKolvexDC& CalcDC)
{
    // Cleared first, so that a legend without a source stays marked as not calculated and
    // DrawToDevice takes its error branch.
    CalcOK = false;
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_GraphicLegend* legend = GetGraphicLegend();
    // The source is looked up only when placement and legend both exist. A source therefore proves
    // both, and the block below uses them without further tests.
    const TKClass_LegendItems* source = basic && legend ? FindLegendItems() : nullptr;
    if (source) {
        using namespace TK_DrawGraphicLegend_impl;
        // Queued before the size changes below, while ExtR still has the extent from before this
        // calculation.
        AddRectToUpdNew(ExtR);
        TW2PixGuard keepW2Pix;
        const TKClass_GraphicPage* page = GraphicDocumentPageOf(this);
        const TKClass_PageParams* paper = page ? page->PageParams() : nullptr;
        const TWO_System world = TWO_System::CreatePage(paper ? paper->PageSizeX() : kDefaultPageWidth,
                                                        paper ? paper->PageSizeY() : kDefaultPageHeight);
        // The measured sizes and the positions are written into the items, so the work is done on
        // the element's own list and not on that of the source.
        m_RuntimeLegendItems->AssignClass(source);

        const TKClass_LegendOptions& options = *legend->LegendOptions();
        const TKClass_LegendItemStructure& structure = *legend->LegendItemStructure();
        TKOwned<TKClass_DrawText> text = TK_Kolvex::Create<TKClass_DrawText>();
        text->PrepareSimpleText(this, basic->Layer(), structure.Font());
        if (TKClass_Font* font = text->Font()) {
            font->SelectFont(world, CalcDC, false, false);
            // Releases the font when the block is left by any path. The select and release calls
            // must stay paired on the same device context.
            const auto release = qScopeGuard([font, &CalcDC] { font->ReleaseFont(CalcDC); });
            for (qsizetype i = 0; i < m_RuntimeLegendItems->Count(); ++i) {
                TKClass_LegendItem* item = m_RuntimeLegendItems->Item(i);
                qint32 x = 0;
                qint32 y = 0;
                // Measured as unbroken lines with the legend's own font; the result is in page
                // units of the world created above and is the natural size of the text.
                text->CalcTextExtentionNoWordBreak(CalcDC, world, item->Text(), x, y);
                item->TextSizeX = x;
                item->TextSizeY = y;
            }
        }
        qint32 maxX = 0;
        qint32 maxY = 0;
        for (qsizetype i = 0; i < m_RuntimeLegendItems->Count(); ++i) {
            TKClass_LegendItem* item = m_RuntimeLegendItems->Item(i);
            // A fixed width replaces the measured one for each item, while the height stays as
            // measured. With a fixed width of 300, texts of 180 and 420 both count as 300 and maxX
            // is 300; without it maxX would be 420.
            if (options.UseFixedWidth())
                item->TextSizeX = options.FixedWidth();
            maxX = std::max(maxX, item->TextSizeX);
            maxY = std::max(maxY, item->TextSizeY);
        }
        // Both start as the current element size and are handed to the layout, which can change
        // them. The code below compares the result with the size still held by the placement.
        qint32 sizeX = basic->XWide();
        qint32 sizeY = basic->YWide();
        m_RuntimeLegendItems->CalculatePositions(*legend, sizeX, sizeY, maxX, maxY);
        // The element is widened when the items need more room but never narrowed, whereas the
        // height always follows the layout. At a width of 500, a need of 620 widens it to 620; a
        // need of 400 leaves it at 500 with 100 units free.
        if (basic->XWide() < sizeX)
            basic->SetXWide(sizeX);
        basic->SetYWide(sizeY);
        // The unshifted frame. DrawToDevice computes it again with the alignment shifts before it
        // draws.
        m_Rahmen = TKRect{basic->XPos(), basic->YPos(), basic->XPos() + sizeX, basic->YPos() + sizeY};
        // Not negative, because the width was raised to at least sizeX just before.
        const qint32 free = basic->XWide() - sizeX;
        // XDiff1 moves the left edge and XDiff2 the right one. With 100 units free, case 1 gives
        // 50 and -50, case 2 gives 100 and 0, and the default 0 and -100, so the frame keeps the
        // width of the items. An odd remainder in case 1 leaves the frame one unit wider: 101
        // gives 50 and -50.
        switch (options.Align()) {
        case 1:
            m_XDiff1 = free / 2;
            m_XDiff2 = -m_XDiff1;
            break;
        case 2:
            m_XDiff1 = free;
            m_XDiff2 = 0;
            break;
        default:
            m_XDiff1 = 0;
            m_XDiff2 = -free;
            break;
        }
        // A source with an empty list gets this far too, yet still counts as not calculated.
        CalcOK = m_RuntimeLegendItems->Count() > 0;
    }
    // Called last and also without a source, so the inherited calculation works with the final
    // size.
    TKClass_GraphicElementar::CalcDraw(CalcDC);
}

void TKClass_DrawGraphicLegend::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                             const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    using namespace TK_DrawGraphicLegend_impl;
    TKClass_GraphicBasic* basic = Basic();
    const TKClass_GraphicLegend* legend = GetGraphicLegend();
    if (!basic || !legend)
        return;
    // The shifts and item rectangles are valid only after a successful CalcDraw, so nothing but
    // the error frame may be drawn before that.
    if (!CalcOK) {
        if (DC && DrawOptionsShowNoData(DrawOptions))
            DrawErrorFaks(*DC, World, kErrorColor);
        return;
    }
    // When exporting, everything goes into one block below the given group. If no block is
    // obtained, nothing is drawn, not even on the device.
    TKClass_GrfExpGroup* group = ExportGroup ? CheckExportBlock(ExportGroup, QString()) : nullptr;
    if (ExportGroup && !group)
        return;
    if (!group && !DC)
        return;
    const quint8 layer = basic->Layer();
    const TKClass_LegendOptions& options = *legend->LegendOptions();
    const TKClass_LegendItemStructure& structure = *legend->LegendItemStructure();

    // Built from the current position and not taken over from CalcDraw, so a moved element is
    // drawn in its new place without a new layout.
    m_Rahmen = TKRect{basic->XPos() + m_XDiff1, basic->YPos(), basic->XPos() + basic->XWide() + m_XDiff2,
                      basic->YPos() + basic->YWide()};
    TKOwned<TKClass_DrawRectangle> rectangle = TK_Kolvex::Create<TKClass_DrawRectangle>();
    // The frame comes first because it can have a fill, which would otherwise cover the texts and
    // symbols.
    rectangle->SimpleRectangleOut(this, layer, DC, group, World, legend->SignOutline(), DrawOptions, m_Rahmen);

    TKOwned<TKClass_DrawText> text = TK_Kolvex::Create<TKClass_DrawText>();
    text->PrepareSimpleText(this, layer, structure.Font());
    if (TKClass_TextOut* textOut = text->TextO(); textOut && structure.TextFrame())
        textOut->TextFrame()->AssignClass(structure.TextFrame());
    // The border of the text frame is also drawn around each item further down, so it is fetched
    // here once for the whole loop.
    const TKClass_Line* border = structure.TextFrame() ? structure.TextFrame()->TextBorder() : nullptr;
    TKOwned<TKClass_SignOutLine> borderOutline;
    // Style 0 means no border, and borderOutline then stays empty, which turns off the border step
    // in the loop. One outline object serves all items.
    if (border && border->Style() != 0) {
        borderOutline = TK_Kolvex::Create<TKClass_SignOutLine>();
        borderOutline->OutLine()->AssignClass(border);
        // The border is drawn after the text, so a filled one would paint over it.
        borderOutline->Sign()->Colors()->SetTransparent(true);
    }

    // The same left and top edge as the frame above. The items have to be shifted by the same
    // values or they would drift out of the frame.
    const qint32 dx = basic->XPos() + m_XDiff1;
    const qint32 dy = basic->YPos();
    const qint32 sw = structure.SymbolWidth();
    const qint32 sh = structure.SymbolHeight();
    for (qsizetype i = 0; i < m_RuntimeLegendItems->Count(); ++i) {
        const TKClass_LegendItem* item = m_RuntimeLegendItems->Item(i);
        const TKRect cell = Moved(item->TextRect, dx, dy);
        const TKRect symbolCell = Moved(item->SymbolRect, dx, dy);
        // An empty text is not drawn and so has no text rectangle of its own. The full cell stands
        // in for it, since the text object is shared and its rectangle belongs to the last text
        // drawn.
        TKRect block = cell;
        if (!item->Text().isEmpty()) {
            text->RectangleTextOutFontAlign(DC, group, World, DrawOptions, options.UseFixedWidth(), cell, item->Text());
            block = text->GetTextFrameRectangle();
        }
        if (borderOutline) {
            TKRect around = cell;
            // Joins one axis of the symbol cell with the other axis of the text. For 0 and 1, a
            // symbol cell from X 100 to 160 and a text from Y 40 to 70 give a border of 100, 40,
            // 160, 70. For 2 and 3 the roles are swapped, and any other value uses the whole cell.
            switch (structure.TextAlign()) {
            case 0:
            case 1:
                around = TKRect{symbolCell.Left, block.Top, symbolCell.Right, block.Bottom};
                break;
            case 2:
            case 3:
                around = TKRect{block.Left, symbolCell.Top, block.Right, symbolCell.Bottom};
                break;
            default:
                break;
            }
            rectangle->SimpleRectangleOut(this, layer, DC, group, World, borderOutline.get(), DrawOptions, around);
        }
        const TKClass_LegendSymbols* symbols = item->LegendSymbols();
        // An item can hold several entries. They are drawn in list order into the same cell, so a
        // later one lies over an earlier one.
        for (qsizetype k = 0; k < symbols->Count(); ++k) {
            TK_Kolvex* entry = symbols->CollectionItemClass(k);
            // The class of the entry decides how it is drawn: an area fills the cell, a line
            // crosses its middle, a symbol keeps its own size. Entries of other classes are passed
            // over.
            if (auto* area = ObjectAs<TKClass_SignOutLine>(entry)) {
                rectangle->SimpleRectangleOut(this, layer, DC, group, World, area, DrawOptions, symbolCell);
            } else if (const auto* line = ObjectAs<TKClass_Line>(entry)) {
                // Half the height is added to the top edge, rounded down: 40 to 71 gives 40 + 15 =
                // 55.
                const qint32 middle = symbolCell.Top + (symbolCell.Bottom - symbolCell.Top) / 2;
                line->DrawWorld(DC, group, World, layer, symbolCell.Left, middle, symbolCell.Right, middle);
            } else if (auto* symbol = ObjectAs<TKClass_DataSeqSymbol>(entry); symbol && symbol->Symbol()) {
                if (TKClass_SingleSymbol* defs = symbol->Symbol()->SymbolDefs())
                    defs->SetScaleRotatedSymbol(false);
                const qint32 w = symbol->XWide();
                const qint32 h = symbol->YWide();
                // Centres the symbol in the configured symbol size, not in the extent of the cell.
                // With a left edge of 100, sw 60 and w 20 it starts at 100 + 30 - 10 = 120. A
                // symbol larger than the cell extends over both sides: w 80 starts at 90.
                symbol->Symbol()->DrawSymbolToWorld(DC, group, World, layer, symbolCell.Left + sw / 2 - w / 2,
                                                    symbolCell.Top + sh / 2 - h / 2, w, h);
            }
        }
    }
}

void TKClass_DrawGraphicLegend::GetProblemInfo(TKL_ProblemInfo& ProblemInfo)
{
    using namespace TK_DrawGraphicLegend_impl;
    // Called first, so a problem found below replaces the one entered by the frame check.
    GetProblemInfoFrameObjects(ProblemInfo);
    const TKClass_GraphicLegend* legend = GetGraphicLegend();
    if (!legend)
        return;
    // Returns here so that a legend without a source name reports the missing name and not the
    // missing items that follow from it.
    if (legend->LegendOptions()->SourceElementName().isEmpty()) {
        ProblemInfo.TheProblem = kProblemNoSource;
        ProblemInfo.TheLoesung = kSolutionNoSource;
        return;
    }
    // Looks at the source itself instead of the copied items, so the answer does not depend on an
    // earlier CalcDraw.
    const TKClass_LegendItems* items = FindLegendItems();
    if (!items || items->Count() == 0) {
        ProblemInfo.TheProblem = kProblemNoItems;
        ProblemInfo.TheLoesung = kSolutionNoItems;
    }
}
