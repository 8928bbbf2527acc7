// STORED FORMAT: user palettes. A change needs a round-trip test.
#include "graphics/primitives/TK_FontPalette.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_NamedFont.h"

// Keeps a list of named fonts that does not stay empty: loading restores the stored collection,
// the step after loading adds one entry if nothing came in, and then the sort ids follow the list
// order.
void TKClass_FontPalette::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_NamedFont>());
}

void TKClass_FontPalette::InitHelpClassID()
{
    FHelpClassID = 3231;
}

void TKClass_FontPalette::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    if (Count() == 0)
        AddEntry(MessageText(1042));
    // Must follow the possible AddEntry, so that an entry added there is numbered too.
    SetSortIDsByOrder();
}

TKClass_NamedFont* TKClass_FontPalette::Entry(qint32 Index) const
{
    // With three entries, 0 to 2 give an entry, while -1 and 3 give null.
    return Index >= 0 && Index < Count() ? ObjectAs<TKClass_NamedFont>(CollectionItemClass(Index)) : nullptr;
}

TKClass_NamedFont* TKClass_FontPalette::AddEntry(const QString& AName)
{
    auto* entry = ObjectAs<TKClass_NamedFont>(AddClassToCollection(ClassOf<TKClass_NamedFont>()));
    entry->SetEntryName(AName);
    return entry;
}

QString TKClass_FontPalette::UserClassName() const
{
    return MessageText(3261);
}

void TKClass_FontPalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = TK_KolvexClass::Of<TKClass_NamedFont>();
    options.HintRes = 3256;
    // The same minimum that AfterInitProperties restores on loading.
    options.MinItemCount = 1;
}
