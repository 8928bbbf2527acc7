// STORED FORMAT: user palettes. A change needs a round-trip test.
#include "graphics/primitives/TK_SymbolPalette.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_NamedSymbol.h"

void TKClass_SymbolPalette::InitProperties()
{
    // The base class is set up first, then the collection is declared to hold named symbols.
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_NamedSymbol>());
}

void TKClass_SymbolPalette::InitHelpClassID()
{
    FHelpClassID = 3231;
}

void TKClass_SymbolPalette::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // A palette is never left empty here, in line with the minimum of one item set in
    // GetCollectionClassInfo.
    if (Count() == 0)
        AddEntry(MessageText(1042));
    // Comes after the entry may have been added, so that entry is covered as well.
    SetSortIDsByOrder();
}

TKClass_NamedSymbol* TKClass_SymbolPalette::Entry(qint32 Index) const
{
    // A negative index or one at or past the count gives null, so callers must check the result.
    return Index >= 0 && Index < Count() ? ObjectAs<TKClass_NamedSymbol>(CollectionItemClass(Index)) : nullptr;
}

TKClass_NamedSymbol* TKClass_SymbolPalette::AddEntry(const QString& AName)
{
    auto* entry = ObjectAs<TKClass_NamedSymbol>(AddClassToCollection(ClassOf<TKClass_NamedSymbol>()));
    entry->SetEntryName(AName);
    return entry;
}

QString TKClass_SymbolPalette::UserClassName() const
{
    return MessageText(2557);
}

void TKClass_SymbolPalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = TK_KolvexClass::Of<TKClass_NamedSymbol>();
    options.HintRes = 3256;
    options.MinItemCount = 1;
}
