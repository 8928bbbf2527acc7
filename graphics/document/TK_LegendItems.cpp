// STORED FORMAT: legend entries. A change needs a round-trip test.
#include "graphics/document/TK_LegendItems.h"

#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_GraphicLegend.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"

#include <algorithm>
#include <limits>

// ---------------------------------------------------------------------------------------------
// TKClass_LegendSymbols

void TKClass_LegendSymbols::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The element class is the root class because one legend entry mixes kinds: lines, sign
    // outlines and data sequence symbols are added to the same collection.
    LoadClassCollection(ClassOf<TK_Kolvex>());
}

void TKClass_LegendSymbols::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TK_Kolvex>();
}

// ---------------------------------------------------------------------------------------------
// TKClass_LegendItem

void TKClass_LegendItem::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropText);
    InitKolvexClass(ClassOf<TKClass_LegendSymbols>(), ObjLegendSymbols);
}

// The measured text size, the draw order and both rectangles are plain fields that InitProperties
// does not register, so they are carried over here. A source of another class leaves them
// unchanged.
void TKClass_LegendItem::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* item = ObjectAs<const TKClass_LegendItem>(const_cast<TK_Kolvex*>(source))) {
        TextSizeX = item->TextSizeX;
        TextSizeY = item->TextSizeY;
        DrawOrder = item->DrawOrder;
        SymbolRect = item->SymbolRect;
        TextRect = item->TextRect;
    }
}

TKClass_LegendSymbols* TKClass_LegendItem::LegendSymbols() const
{
    return GetObjectAs<TKClass_LegendSymbols>(ObjLegendSymbols);
}

QVariant TKClass_LegendItem::GetSortValue() const
{
    return QVariant::fromValue<qint32>(DrawOrder);
}

void TKClass_LegendItem::AddLineFromSignOutLine(const TKClass_SignOutLine& ASignOutLine)
{
    if (const TKClass_Line* outline = ASignOutLine.OutLine())
        AddLineLegendSymbol(*outline);
}

void TKClass_LegendItem::AddSignOutLineFromSignOutLine(const TKClass_SignOutLine& ASignOutLine)
{
    if (TKClass_LegendSymbols* symbols = LegendSymbols())
        symbols->AddClassCopyToCollection(&ASignOutLine);
}

// An outline whose sign exists but is empty is entered as its bare line. With a visible sign, or
// with no sign object at all, the whole sign outline is entered.
void TKClass_LegendItem::AddCurveLegendSymbol(const TKClass_SignOutLine& ASignOutLine)
{
    const TKClass_GraphicSign* sign = ASignOutLine.Sign();
    if (sign && sign->IsEmptySign())
        AddLineFromSignOutLine(ASignOutLine);
    else
        AddSignOutLineFromSignOutLine(ASignOutLine);
}

void TKClass_LegendItem::AddSymbolLegendSymbol(const TKClass_DataSeqSymbol& ASymbol)
{
    if (TKClass_LegendSymbols* symbols = LegendSymbols())
        symbols->AddClassCopyToCollection(&ASymbol);
}

void TKClass_LegendItem::AddLineLegendSymbol(const TKClass_Line& ALine)
{
    if (TKClass_LegendSymbols* symbols = LegendSymbols())
        symbols->AddClassCopyToCollection(&ALine);
}

void TKClass_LegendItem::AddLegendSymbol(const TKClass_GraphicSymbol& ASymbol, qint32 XWide, qint32 YWide)
{
    // Limits the size to the 16-bit range before the cast: 40000 becomes 32767, where a plain cast
    // would wrap to -25536.
    const auto toWide = [](qint32 value) {
        return qint16(std::clamp<qint32>(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
    };
    // A temporary item serves as the template. AddSymbolLegendSymbol hands it on to be copied, so
    // it can go when this method ends.
    const TKOwned<TKClass_DataSeqSymbol> item = CreateRoot<TKClass_DataSeqSymbol>();
    item->SetXWide(toWide(XWide));
    item->SetYWide(toWide(YWide));
    if (TKClass_GraphicSymbol* symbol = item->Symbol())
        symbol->AssignClass(&ASymbol);
    AddSymbolLegendSymbol(*item);
}

// ---------------------------------------------------------------------------------------------
// TKClass_LegendItems

void TKClass_LegendItems::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_LegendItem>());
}

TKClass_LegendItem* TKClass_LegendItems::Item(qsizetype index) const
{
    return ObjectAs<TKClass_LegendItem>(CollectionItemClass(index));
}

void TKClass_LegendItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_LegendItem>();
}

// Symbols match when the index is equal and the table name is equal ignoring case. Entries that
// are not data sequence symbols, such as lines and sign outlines, are skipped.
bool TKClass_LegendSymbols::HasSymbol(const TKClass_SingleSymbol& SearchSymbol) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const auto* item = ObjectAs<const TKClass_DataSeqSymbol>(CollectionItemClass(i));
        if (!item || !item->Symbol())
            continue;
        const TKClass_SingleSymbol* symbol = item->Symbol()->SymbolDefs();
        if (symbol && symbol->Index() == SearchSymbol.Index() &&
            symbol->SymbTab().compare(SearchSymbol.SymbTab(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TKClass_LegendItems::HasSymbol(const TKClass_SingleSymbol& SearchSymbol) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (Item(i)->LegendSymbols()->HasSymbol(SearchSymbol))
            return true;
    return false;
}

// Lays the items out in a grid of equal cells. SizeX comes in as the available width and goes out
// as the width used; SizeY is output only. The cells are built from MaxSizeX and MaxSizeY, while
// the items' own TextSizeX and TextSizeY place the texts, so these must be set before the call.
void TKClass_LegendItems::CalculatePositions(const TKClass_GraphicLegend& LegendStructure, qint32& SizeX,
                                             qint32& SizeY, qint32 MaxSizeX, qint32 MaxSizeY)
{
    const TKClass_LegendOptions& options = *LegendStructure.LegendOptions();
    const TKClass_LegendItemStructure& structure = *LegendStructure.LegendItemStructure();
    const qint32 sw = structure.SymbolWidth();
    const qint32 sh = structure.SymbolHeight();
    const qint32 ex = options.ElementSpaceX();
    const qint32 ey = options.ElementSpaceY();
    const qint32 bx = options.BorderSpaceX();
    const qint32 by = options.BorderSpaceY();
    const qint32 mx = MaxSizeX;
    const qint32 my = MaxSizeY;
    const quint8 align = structure.TextAlign();
    const qint32 n = qint32(Count());

    // Alignments 2 and 3 put the text above or below the symbol; 0 and 1 put it left or right of
    // it.
    const bool stacked = align == 2 || align == 3;
    // Cell height and width include the gap to the next cell, hence two gaps in the stacking
    // direction and one across it.
    const qint32 h = stacked ? sh + my + 2 * ey : std::max(sh, my) + ey;
    const qint32 w = stacked ? std::max(sw, mx) + ex : sw + mx + 2 * ex;
    // One gap is added because the last column needs none behind it. With SizeX 200, border 5, gap
    // 10 and cell width 60, (200 - 10 + 10) / 60 gives 3 columns, and SizeX becomes 180. A width
    // too small for one cell still gives one column, so SizeX can grow.
    qint32 columns = w != 0 ? (SizeX - 2 * bx + ex) / w : 1;
    columns = std::max(columns, 1);
    if (n > columns)
        SizeX = columns * w + 2 * bx - (columns > 1 ? ex : 0);
    else
        SizeX = n * w + 2 * bx - (n > 1 ? ex : 0);
    // Rounds up: 7 items in 3 columns take 3 rows. An empty list still counts as one row, so SizeY
    // keeps the height of a cell.
    qint32 rows = n / columns + (n % columns > 0 ? 1 : 0);
    rows = std::max(rows, 1);
    SizeY = rows * h + 2 * by - ey;

    const qint32 k = std::max(sh, my);
    for (qint32 i = 0; i < n; ++i) {
        TKClass_LegendItem* item = Item(i);
        // Cells fill from left to right, then downwards: with 3 columns, item 4 lands in column 1
        // of row 1, both counted from 0.
        const qint32 x0 = (i % columns) * w + bx;
        const qint32 y0 = (i / columns) * h + by;
        const qint32 tx = item->TextSizeX;
        const qint32 ty = item->TextSizeY;
        TKRect& text = item->TextRect;
        TKRect& symbol = item->SymbolRect;
        switch (align) {
        case 0:
        case 1:
            // Centres the text on the taller of symbol and largest text. With symbol height 20,
            // largest text 12 and own text 10, it starts 5 below the cell top and the symbol fills
            // the height.
            text.Top = y0 + k / 2 - ty / 2;
            symbol.Top = k == my ? y0 + k / 2 - sh / 2 : y0;
            if (align == 0) {
                // Shifts shorter texts right so that they all end at the same x and the symbols
                // line up in a column: a text 30 wide with a maximum of 50 runs from 20 to 50.
                text.Left = x0 + (mx - tx);
                text.Right = text.Left + tx;
                symbol.Left = text.Right + ex;
                symbol.Right = symbol.Left + sw;
                text.Bottom = text.Top + ty;
            } else {
                symbol.Left = x0;
                symbol.Right = x0 + sw;
                text.Left = symbol.Right + ex;
                text.Right = text.Left + mx;
                text.Bottom = text.Top + my;
            }
            symbol.Bottom = symbol.Top + sh;
            break;
        case 2:
        case 3:
            // The text is centred in the largest text width and the symbol on the text's middle.
            // With maximum 60, text 40 and symbol 20, the text runs from 10 to 50 and the symbol
            // from 20 to 40.
            text.Left = x0 + (mx - tx) / 2;
            text.Right = text.Left + tx;
            symbol.Left = text.Left + tx / 2 - sw / 2;
            symbol.Right = symbol.Left + sw;
            if (align == 2) {
                text.Top = y0;
                text.Bottom = y0 + my;
                symbol.Top = text.Bottom + ey;
                symbol.Bottom = symbol.Top + sh;
            } else {
                symbol.Top = y0;
                symbol.Bottom = y0 + sh;
                text.Top = symbol.Bottom + ey;
                text.Bottom = text.Top + my;
            }
            break;
        // Any other alignment is sized like the side-by-side case, but the rectangles keep their
        // previous values.
        default:
            break;
        }
    }
}
