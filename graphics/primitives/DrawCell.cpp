/*
 * Paints one entry of a sign, line, colour, symbol or font table into a picker cell and answers
 * how many entries a table has and what they are called. Every style takes its entries from a
 * library, a standard palette or the active user palette. SignStyleEntryCount is the common gate:
 * the name list, the search by name and DrawCell all limit their index by it. DrawCell then sends
 * the index to a helper for the style, and most helpers map a small world rectangle onto the cell
 * and let the object draw itself there.
 */
#include "graphics/primitives/DrawCell.h"

#include "core/util/KolvexColor.h"
#include "graphics/primitives/GraphicsLog.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_BasicSymbol.h"
#include "graphics/primitives/TK_BasicSymbols.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_FontPalette.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSignPalette.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_LinePalette.h"
#include "graphics/primitives/TK_NamedColor.h"
#include "graphics/primitives/TK_NamedFont.h"
#include "graphics/primitives/TK_NamedGraphicSign.h"
#include "graphics/primitives/TK_NamedLine.h"
#include "graphics/primitives/TK_NamedSymbol.h"
#include "graphics/primitives/TK_SymbolPalette.h"
#include "graphics/primitives/TK_PenStylePalette.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/TK_UserPalette.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtGui/QRegion>

namespace DrawCell_impl {
namespace {

// Null stands for both a missing registry and a failed lookup, so callers need a single test.
const TKClass_SignLib* signLib(const QString& table)
{
    const TSGN_SgnReg* registry = SignRegistry();
    return registry ? registry->FindSignLib(table) : nullptr;
}

const TKClass_SymbolLib* symbolLib(const QString& table)
{
    const TSGN_SymReg* registry = SymbolRegistry();
    return registry ? registry->FindSymbolLib(table) : nullptr;
}

// The colour table of a sign library, or the standard colours when it is not loaded.
const TKClass_ColorPalette* colorTable(const QString& table, bool unique)
{
    // The standard colours stand in only when there is no registry. Otherwise the registry's
    // answer is passed on as it is, and callers that may get null test it.
    if (const TSGN_SgnReg* registry = SignRegistry())
        return unique ? registry->GetUniqueColorTable(table) : registry->GetColorTable(table);
    return StandardColors();
}

// The guard restores the pen and brush selected here. QRect::right() is the last pixel inside, so
// 1 is added for the exclusive edge: left 1 and width 18 give right() 18 and an edge of 19. The
// other helpers do the same.
void drawColor(TKolvexDC& dc, const QRect& cell, quint32 color)
{
    TKolvexDCGuard keep(dc);
    dc.SelectPen(CreateGDIPen(0, 1, 0x000000));
    dc.SelectBrush(QBrush(KolvexCxColor(color)));
    dc.Rectangle(cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1);
}

void drawLine(TKolvexDC& dc, const QRect& cell, const TKClass_Line& line)
{
    TW2PixGuard keep;
    const TWO_System world(0, 0, 100, 50, cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1, false,
                           FitType::UnFit);
    // In a world of 100 by 50 the line runs at half height from 10 to 90, which leaves a tenth of
    // the cell free at either end.
    line.DrawDCWorld(dc, world, 10, 25, 90, 25);
}

void drawSymbol(TKolvexDC& dc, const QRect& cell, const TKClass_GraphicSymbol& symbol)
{
    // Three pixels are kept free on each side: a cell 20 wide leaves 14 for the symbol, and one of
    // 6 or less leaves nothing, so the function returns before setting up an empty world.
    const QRect inner = cell.adjusted(3, 3, -3, -3);
    if (inner.width() <= 0 || inner.height() <= 0)
        return;
    TW2PixGuard keep;
    const TWO_System world(0, 0, 100, 100, inner.left(), inner.top(), inner.right() + 1, inner.bottom() + 1, true,
                           FitType::Center);
    symbol.DrawSymbolToWorld(&dc, nullptr, world, 1, 0, 0, 100, 100);
}

void drawBitMap(TKolvexDC& dc, const QRect& cell, qint32 style)
{
    // A temporary sign object carries the brush style for this one drawing and is released when
    // the function ends.
    TKOwned<TKClass_SignOutLine> fill = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    fill->SetBrushSign(quint16(style), 0x000000);
    fill->OutLine()->SetStyle(0);
    TW2PixGuard keep;
    const TWO_System world(0, 0, 100, 100, cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1, false,
                           FitType::UnFit);
    fill->DrawRectangle(&dc, nullptr, world, 0, 0, 0, 100, 100, true);
}

// A missing library or sign, or a cell too small for the margin, ends the function early; the cell
// then keeps the white that DrawCell has put there.
void drawVector(TKolvexDC& dc, const QRect& cell, const QString& table, qint32 index, bool ownColor)
{
    const TKClass_SignLib* library = signLib(table);
    if (!library)
        return;
    const TKClass_BasicSign* sign = library->Signs()->Sign(index);
    if (!sign)
        return;
    const QRect inner = cell.adjusted(2, 2, -2, -2);
    if (inner.width() <= 0 || inner.height() <= 0)
        return;
    // The world takes the proportions of the sign: 92 by 52 unless its type says otherwise, 200 by
    // 100 for the first group of types, and the sign's own size for SgnWA and SgnWB. That size is
    // raised to at least 1, so a sign without extent cannot produce a world of zero width or
    // height.
    qint32 width = 92;
    qint32 height = 52;
    switch (sign->SignType()) {
    case Sgn4:
    case Sgn1A:
    case Sgn1B:
    case SgnAddA:
    case SgnAddB:
        width = 200;
        height = 100;
        break;
    case SgnWA:
    case SgnWB:
        width = std::max<qint32>(1, sign->Width());
        height = std::max<qint32>(1, sign->Height());
        break;
    default:
        break;
    }
    TDrawSign pattern;
    InitDrawSign(pattern);
    const qint16 number = qint16(sign->Number());
    // Exactly one slot of the pattern is filled. The two SgnAdd types must go into the list of
    // additional signs and all others into the main list, each with its count set to 1.
    if (sign->SignType() == SgnAddA || sign->SignType() == SgnAddB) {
        pattern.AddSign[0] = number;
        pattern.AddSignC = 1;
    } else {
        pattern.MainSign[0] = {number, 1};
        pattern.MainSignC = 1;
    }
    const quint32 back = ownColor ? quint32(sign->Color()) : 0xFFFFFF;
    pattern.BackColor = back;
    pattern.SignColor = 0x000000;
    // Fills the whole cell and not just the inner rectangle, because the hatch below is mapped to
    // the inner part and would leave a white frame around a coloured sign.
    if (ownColor)
        dc.FillRect(cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1, QBrush(KolvexCxColor(back)));
    TW2PixGuard keep;
    const TWO_System world(0, 0, width, height, inner.left(), inner.top(), inner.right() + 1, inner.bottom() + 1, true,
                           FitType::Center);
    // The region is given in world units, the same width and height as the world above, so it
    // covers the sign's full tile.
    library->FillWithHatch(&dc, world, QRegion(0, 0, width, height), pattern, back, 0x000000, false, true, 0, 1, 100,
                           nullptr);
}

// Draws in two passes that share one world: first the rectangle with the entry's sign, then, for
// vector signs, the hatch from the registry over it. Without a registry the first pass is all that
// appears.
void drawUserFill(TKolvexDC& dc, const QRect& cell, const TKClass_GraphicSign& sign)
{
    TKOwned<TKClass_SignOutLine> fill = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    fill->Sign()->AssignClass(&sign);
    TW2PixGuard keep;
    // The world is 101 units wide while the rectangle ends at 100, so its right and lower edges
    // fall just inside the cell.
    const TWO_System world(0, 0, 101, 101, cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1, false,
                           FitType::UnFit);
    fill->DrawRectangle(&dc, nullptr, world, 0, 0, 0, 100, 100, true);
    if (sign.SignDefs()->SignType() == FTGL_Vector) {
        if (const TSGN_SgnReg* registry = SignRegistry()) {
            const TDrawSign pattern = sign.TheDrawSign();
            registry->FillWithHatch(&dc, world, QRegion(0, 0, 100, 100), sign.SignDefs()->SignTab(), pattern,
                                    pattern.BackColor, pattern.SignColor, false, true, 0, 1, 100, nullptr);
        }
    }
}

// Writes the entry's name in its own font. Family, styles and colour come from the entry, but the
// size stays that of the device context, so entries with large fonts still fit a row.
void drawUserFont(TKolvexDC& dc, const QRect& cell, const TKClass_NamedFont& entry)
{
    TKolvexDCGuard keep(dc);
    const TKClass_Font* font = entry.Font();
    QFont face = dc.Font();
    face.setFamilies({KolvexFontFamily(font->FontName())});
    face.setBold(font->FontBold());
    face.setItalic(font->FontItalic());
    face.setUnderline(font->FontUnderline());
    face.setStrikeOut(font->FontStrikeOut());
    dc.SelectFont(face);
    dc.SetTextColor(quint32(font->FontColor()));
    dc.SetBkMode(kbkm_Transparent);
    // Long names and glyphs taller than the row are cut off at the cell and do not run into its
    // neighbours.
    dc.SelectClipRegion(TKolvexClipRegion::FromBox(cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1));
    const QString text = entry.UserClassName();
    // An empty name is measured as "X" to get a usable line height. Text 14 high in a cell of 20
    // starts (20 - 14) / 2 = 3 pixels down.
    const qint32 height = dc.GetTextExtent(text.isEmpty() ? QStringLiteral("X") : text).height();
    dc.SetTextAlign(ktal_Left | ktal_Top);
    dc.TextOut(cell.left() + 3, cell.top() + (cell.height() - height) / 2, text);
}

} // namespace
} // namespace DrawCell_impl

// Returns -1 when the table is not available or the style is unknown, as opposed to 0 for an empty
// table. Callers that just loop or compare an index with it need not tell the two apart.
qint32 SignStyleEntryCount(TSignStyle SgnStyle, const QString& TheSgnTable, const QString& TheSymTable,
                           const QString& TheColTable)
{
    using namespace DrawCell_impl;
    switch (SgnStyle) {
    case sbsBitMap: {
        const TKClass_BrushStylePalette* palette = StandardBrushStyles();
        return palette ? qint32(palette->Count()) : -1;
    }
    case sbsLine: {
        const TKClass_PenStylePalette* palette = StandardPenStyles();
        return palette ? qint32(palette->Count()) : -1;
    }
    case sbsVector: {
        const TKClass_SignLib* library = signLib(TheSgnTable);
        return library ? qint32(library->Signs()->Count()) : -1;
    }
    case sbsSymbol: {
        const TKClass_SymbolLib* library = symbolLib(TheSymTable);
        return library ? qint32(library->Symbols()->Count()) : -1;
    }
    case sbsColor:
    case sbsUniqueColor: {
        const TKClass_ColorPalette* table = colorTable(TheColTable, SgnStyle == sbsUniqueColor);
        return table ? qint32(table->Count()) : -1;
    }
    case sbsUsrFill:
    case sbsUsrLine:
    case sbsUsrFont:
    case sbsUsrSymb:
    case sbsUsrColor: {
        const TKClass_UserPalette* palette = ActiveUserPalette();
        return palette ? palette->PaletteCount(SgnStyle) : -1;
    }
    default:
        return -1;
    }
}

// Uses the same sources as SignStyleEntryCount, so indexes from 0 to its result minus 1 fit here.
// A missing table and an unknown style both give an empty string.
QString SignStyleEntryName(TSignStyle SgnStyle, const QString& TheSgnTable, const QString& TheSymTable,
                           const QString& TheColTable, qint32 Index)
{
    using namespace DrawCell_impl;
    switch (SgnStyle) {
    case sbsBitMap:
        return StandardBrushStyles() ? StandardBrushStyles()->GetBrushStyleName(Index) : QString();
    case sbsLine:
        return StandardPenStyles() ? StandardPenStyles()->GetPenStyleName(Index) : QString();
    case sbsVector: {
        const TKClass_SignLib* library = signLib(TheSgnTable);
        return library ? library->GetSignNameByIndex(Index) : QString();
    }
    case sbsSymbol: {
        const TKClass_SymbolLib* library = symbolLib(TheSymTable);
        return library ? library->GetSymbolNameByIndex(Index) : QString();
    }
    case sbsColor:
    case sbsUniqueColor: {
        const TKClass_ColorPalette* table = colorTable(TheColTable, SgnStyle == sbsUniqueColor);
        return table ? table->GetColorName(Index) : QString();
    }
    case sbsUsrFill:
    case sbsUsrLine:
    case sbsUsrFont:
    case sbsUsrSymb:
    case sbsUsrColor: {
        const TKClass_UserPalette* palette = ActiveUserPalette();
        return palette ? palette->GetEntryNameByIdx(SgnStyle, Index) : QString();
    }
    default:
        return {};
    }
}

QStringList SignStyleEntryNames(TSignStyle SgnStyle, const QString& TheSgnTable, const QString& TheSymTable,
                                const QString& TheColTable)
{
    QStringList names;
    const qint32 count = SignStyleEntryCount(SgnStyle, TheSgnTable, TheSymTable, TheColTable);
    // With a count of -1 the loop does not run and the list is empty. Otherwise the position in
    // the list equals the entry index that DrawCell expects.
    for (qint32 i = 0; i < count; ++i)
        names.append(SignStyleEntryName(SgnStyle, TheSgnTable, TheSymTable, TheColTable, i));
    return names;
}

qint32 SignStyleEntryIndex(TSignStyle SgnStyle, const QString& TheSgnTable, const QString& TheSymTable,
                           const QString& TheColTable, const QString& Name)
{
    // Names in the user palette must match in case, while names in the other tables ignore it.
    // sbsUniqueColor is taken out explicitly, so it follows the colour tables wherever it stands
    // in the enumeration.
    const bool exact = SgnStyle >= sbsUsrFill && SgnStyle <= sbsUsrColor && SgnStyle != sbsUniqueColor;
    const qint32 count = SignStyleEntryCount(SgnStyle, TheSgnTable, TheSymTable, TheColTable);
    // The first match wins, so of two entries with equal names the later one cannot be found by
    // name.
    for (qint32 i = 0; i < count; ++i) {
        const QString entry = SignStyleEntryName(SgnStyle, TheSgnTable, TheSymTable, TheColTable, i);
        if (entry.compare(Name, exact ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void DrawCell(TKolvexDC& Cnvs, TSignStyle SgnStyle, const QString& TheSgnTable, const QString& TheSymTable,
              const QString& TheColTable, qint32 SgnIdx, bool UseDefaultVectorColor, const QRect& ARect)
{
    using namespace DrawCell_impl;
    try {
        TKolvexDCGuard keep(Cnvs);
        // The background comes before the index checks, so an index that is negative or too high
        // still leaves a blank cell and no remains of an earlier drawing.
        Cnvs.FillRect(ARect.left(), ARect.top(), ARect.right() + 1, ARect.bottom() + 1, QBrush(Qt::white));
        // One pixel of white stays around the cell: a rectangle of 20 by 20 leaves 18 by 18 for
        // the entry.
        const QRect cell = ARect.adjusted(1, 1, -1, -1);
        if (SgnIdx < 0 || cell.isEmpty())
            return;
        const qint32 count = SignStyleEntryCount(SgnStyle, TheSgnTable, TheSymTable, TheColTable);
        // Also catches a missing table: its count is -1 and each index that gets here is at least
        // 0. The cases below rely on this when they use library, colour table and palette without
        // a null test, so keep SignStyleEntryCount in step with them.
        if (SgnIdx >= count)
            return;
        const TKClass_UserPalette* palette = ActiveUserPalette();
        switch (SgnStyle) {
        case sbsBitMap:
            drawBitMap(Cnvs, cell, SgnIdx);
            break;
        case sbsVector:
            drawVector(Cnvs, cell, TheSgnTable, SgnIdx, UseDefaultVectorColor);
            break;
        case sbsSymbol: {
            const TKClass_SymbolLib* library = symbolLib(TheSymTable);
            TKOwned<TKClass_GraphicSymbol> symbol = TK_Kolvex::CreateRoot<TKClass_GraphicSymbol>();
            symbol->SymbolDefs()->SetSymbTab(TheSymTable);
            // The list position is first translated into the symbol's number, as that is what
            // SetIndex receives here.
            symbol->SymbolDefs()->SetIndex(quint16(library->GetSymbolNumberByIndex(SgnIdx)));
            symbol->SignOutLine()->SetSolidSingleColor(0x000000);
            drawSymbol(Cnvs, cell, *symbol);
            break;
        }
        case sbsColor:
        case sbsUniqueColor:
            drawColor(Cnvs, cell, quint32(colorTable(TheColTable, SgnStyle == sbsUniqueColor)->GetColor(SgnIdx)));
            break;
        case sbsLine: {
            TKOwned<TKClass_Line> line = TK_Kolvex::CreateRoot<TKClass_Line>();
            // The position in the pen-style palette is itself used as the style, unlike symbols,
            // whose position is translated first.
            line->SetStyle(quint8(SgnIdx));
            drawLine(Cnvs, cell, *line);
            break;
        }
        case sbsUsrFill:
            // The count does not rule out a null entry, so the entry itself is tested; without one
            // the cell stays white. The line, font and symbol cases do the same.
            if (const TKClass_NamedGraphicSign* entry = palette->SignPalette()->Entry(SgnIdx))
                drawUserFill(Cnvs, cell, *entry->GraphicSign());
            break;
        case sbsUsrLine:
            if (const TKClass_NamedLine* entry = palette->LinePalette()->Entry(SgnIdx))
                drawLine(Cnvs, cell, *entry->Line());
            break;
        case sbsUsrFont:
            if (const TKClass_NamedFont* entry = palette->FontPalette()->Entry(SgnIdx))
                drawUserFont(Cnvs, cell, *entry);
            break;
        case sbsUsrSymb:
            if (const TKClass_NamedSymbol* entry = palette->SymbolPalette()->Entry(SgnIdx))
                drawSymbol(Cnvs, cell, *entry->Symbol());
            break;
        case sbsUsrColor:
            drawColor(Cnvs, cell, quint32(palette->ColorPalette()->GetColor(SgnIdx)));
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        // A failing entry costs only its own cell, and what was already painted remains. The guard
        // is declared inside the try block, so the device context has been restored by the time
        // this line runs.
        qCWarning(lcKolvexGraphics) << "picker cell" << int(SgnStyle) << SgnIdx << "left incomplete:" << e.what();
    }
}
