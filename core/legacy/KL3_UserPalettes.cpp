// STORED FORMAT (read only): a change needs a round-trip test against the legacy fixtures.
#include "core/legacy/KL3_UserPalettes.h"

#include "core/legacy/KL3_Signs.h"

namespace KL3_UserPalettes_impl {
namespace {
// Common bounds check of the four palette getters. A missing list gives nullptr as well, so they
// can be called before Load; with 3 palettes the positions 0 to 2 are accepted and 3 is not.
TKBaseObject* paletteAt(const TKOwned<TColl>& list, qsizetype index)
{
    if (!list || index < 0 || index >= list->Count())
        return nullptr;
    return list->At(index);
}
} // namespace
} // namespace KL3_UserPalettes_impl

void TPALO_UsrFillEntry::Load(TSReader& reader)
{
    FillName = reader.ReadString();
    ReadBaseFillParam(reader, FillParam);
}

void TPALO_UsrLineEntry::Load(TSReader& reader)
{
    LineName = reader.ReadString();
    ReadBaseLineParam(reader, LineParam);
}

void TPALO_UsrFontEntry::Load(TSReader& reader)
{
    // A font entry has no stored name, unlike the other three kinds; reading one here would
    // misplace the text parameters.
    ReadTextParam(reader, TextParam);
}

void TPALO_UsrSymbEntry::Load(TSReader& reader)
{
    SymbName = reader.ReadString();
    ReadSymbolParam(reader, SymbParam);
}

void TPALO_UsrPal::Load(TSReader& reader)
{
    Descriptor = reader.ReadDescriptor();
    DisplayName = reader.ReadString();
    Options = reader.ReadInt32();
    // One loader serves the four palette kinds: the derived class supplies the member to fill
    // through EntryList() and the expected entry class through EntryClass().
    EntryList() = GetOldColl(reader, EntryClass());
}

void TPALO_UserPals::Load(TSReader& reader)
{
    ReadOldStreamHeader(reader, osf_UserPalette);
    // The four lists are told apart by their position in the stream alone, so this order is part
    // of the format.
    FillPals = GetOldColl(reader, ClassOf<TPALO_UsrFillPal>());
    LinePals = GetOldColl(reader, ClassOf<TPALO_UsrLinePal>());
    TextPals = GetOldColl(reader, ClassOf<TPALO_UsrFontPal>());
    SymbPals = GetOldColl(reader, ClassOf<TPALO_UsrSymbPal>());
}

TPALO_UsrFillPal* TPALO_UserPals::GetFillPal(qsizetype index) const
{
    // The cast relies on Load having requested this palette class for the list; a nullptr from
    // paletteAt stays nullptr.
    return static_cast<TPALO_UsrFillPal*>(KL3_UserPalettes_impl::paletteAt(FillPals, index));
}

TPALO_UsrLinePal* TPALO_UserPals::GetLinePal(qsizetype index) const
{
    return static_cast<TPALO_UsrLinePal*>(KL3_UserPalettes_impl::paletteAt(LinePals, index));
}

TPALO_UsrFontPal* TPALO_UserPals::GetFontPal(qsizetype index) const
{
    return static_cast<TPALO_UsrFontPal*>(KL3_UserPalettes_impl::paletteAt(TextPals, index));
}

TPALO_UsrSymbPal* TPALO_UserPals::GetSymbPal(qsizetype index) const
{
    return static_cast<TPALO_UsrSymbPal*>(KL3_UserPalettes_impl::paletteAt(SymbPals, index));
}

void RegisterOldSignClasses()
{
    // The numbers identify the classes in stored files, so a number must stay with its class.
    // TPALO_UsrPal is abstract and therefore has no number of its own; the drawing, symbol and
    // sign classes of KL3_Signs.h are registered here too.
    RegisterStreamClass<TSymBase>(1600);
    RegisterStreamClass<TSymCiRect>(1601);
    RegisterStreamClass<TSymArc>(1602);
    RegisterStreamClass<TSymPoly>(1603);
    RegisterStreamClass<TSymDraw>(1604);
    RegisterStreamClass<TAllSym>(1605);
    RegisterStreamClass<TSgnDraw>(1606);
    RegisterStreamClass<TAllSgn>(1607);
    RegisterStreamClass<TPALO_UsrFillEntry>(1608);
    RegisterStreamClass<TPALO_UsrFillPal>(1609);
    RegisterStreamClass<TPALO_UsrLineEntry>(1610);
    RegisterStreamClass<TPALO_UsrLinePal>(1611);
    RegisterStreamClass<TPALO_UsrFontEntry>(1612);
    RegisterStreamClass<TPALO_UsrFontPal>(1613);
    RegisterStreamClass<TPALO_UsrSymbEntry>(1614);
    RegisterStreamClass<TPALO_UsrSymbPal>(1615);
    RegisterStreamClass<TPALO_UserPals>(1616);
}
