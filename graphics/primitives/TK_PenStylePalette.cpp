// STORED FORMAT: pen-style palettes. A change needs a round-trip test.
#include "graphics/primitives/TK_PenStylePalette.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_NamedPenStyle.h"
#include "graphics/primitives/TK_UserPenStyleItems.h"

namespace TK_PenStylePalette_impl {
namespace {

// Keeps an ordered collection of pen styles and one program-wide instance of it, filled from a
// table. InitStandardPenStyles creates that instance once, then empties and refills it, so a
// pointer to the palette outlives a second call while pointers to its entries do not. Lines refer
// to entries by position, which makes the table order part of the stored meaning.
struct TDash {
    quint32 Dash;
    quint32 Space;
};

struct TStandardPenStyle {
    quint16 Message;
    quint32 WinStyle;
    int DashCount;
    TDash Dashes[3];
};

// The row order gives the positions: 0 is the null pen, 1 solid, 2 dash. Rows with DashCount 0
// leave the pattern empty; dash-dot repeats after 300 + 200 + 100 + 200 = 800 units.
constexpr TStandardPenStyle kStandardPenStyles[] = {
    {4262, kwps_Null, 0, {}},
    {4263, kwps_Solid, 0, {}},
    {4264, kwps_Dash, 1, {{600, 200}}},
    {4265, kwps_Dot, 1, {{100, 100}}},
    {4266, kwps_DashDot, 2, {{300, 200}, {100, 200}}},
    {4267, kwps_DashDotDot, 3, {{300, 100}, {100, 100}, {100, 100}}},
};

TKOwned<TKClass_PenStylePalette>& standardPenStyles()
{
    static TKOwned<TKClass_PenStylePalette> palette;
    return palette;
}

} // namespace
} // namespace TK_PenStylePalette_impl

void TKClass_PenStylePalette::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_NamedPenStyle>());
}

TKClass_NamedPenStyle* TKClass_PenStylePalette::PenStyle(qint32 Index) const
{
    // Negative positions are caught here; the upper end is left to CollectionItemClass.
    return Index >= 0 ? ObjectAs<TKClass_NamedPenStyle>(CollectionItemClass(Index)) : nullptr;
}

TKClass_NamedPenStyle* TKClass_PenStylePalette::AddPenStyle(const QString& AName, quint32 AWinStyle)
{
    auto* entry = ObjectAs<TKClass_NamedPenStyle>(AddClassToCollection(ClassOf<TKClass_NamedPenStyle>()));
    entry->SetEntryName(AName);
    entry->SetWinPenStyle(AWinStyle);
    return entry;
}

QString TKClass_PenStylePalette::GetPenStyleName(qint32 Index) const
{
    const TKClass_NamedPenStyle* entry = PenStyle(Index);
    return entry ? entry->EntryName() : QString();
}

qint32 TKClass_PenStylePalette::GetPenStyleIndexByName(const QString& AName) const
{
    for (qint32 i = 0; i < qint32(Count()); ++i) {
        const TKClass_NamedPenStyle* entry = PenStyle(i);
        if (entry && entry->EntryName().compare(AName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TKClass_PenStylePalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = TK_KolvexClass::Of<TKClass_NamedPenStyle>();
    options.HintRes = 3256;
    options.MinItemCount = 1;
}

TKClass_PenStylePalette* StandardPenStyles()
{
    return TK_PenStylePalette_impl::standardPenStyles().get();
}

void InitStandardPenStyles()
{
    using namespace TK_PenStylePalette_impl;
    TKOwned<TKClass_PenStylePalette>& palette = standardPenStyles();
    if (!palette)
        palette = TK_Kolvex::CreateRoot<TKClass_PenStylePalette>();
    // Emptying first keeps a repeated call from appending a second set. The names are read from
    // MessageText anew, so a call after a language change renames the entries.
    palette->FreeAll();
    for (const TStandardPenStyle& standard : kStandardPenStyles) {
        TKClass_NamedPenStyle* entry = palette->AddPenStyle(MessageText(standard.Message), standard.WinStyle);
        // Copies DashCount pairs and no more: the unused slots of Dashes are zero and would become
        // empty dashes.
        for (int i = 0; i < standard.DashCount; ++i)
            entry->UserPenStyleItems()->AddItem(standard.Dashes[i].Dash, standard.Dashes[i].Space);
    }
}

void FreeStandardPenStyles()
{
    TK_PenStylePalette_impl::standardPenStyles().reset();
}
