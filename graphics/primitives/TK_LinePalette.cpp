// STORED FORMAT: user palettes. A change needs a round-trip test.
#include "graphics/primitives/TK_LinePalette.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_NamedLine.h"

// Holds a palette's lines as a collection of TKClass_NamedLine entries. The collection is loaded
// first; only then can the follow-up step tell whether it is empty and add a default line.
void TKClass_LinePalette::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_NamedLine>());
}

void TKClass_LinePalette::InitHelpClassID()
{
    FHelpClassID = 3231;
}

void TKClass_LinePalette::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    if (Count() == 0)
        AddEntry(MessageText(1042));
    // Comes after the possible AddEntry, so the default entry is numbered too.
    SetSortIDsByOrder();
}

TKClass_NamedLine* TKClass_LinePalette::Entry(qint32 Index) const
{
    // With 3 entries, 0 to 2 give a line, while -1 and 3 give nullptr, so callers must check.
    return Index >= 0 && Index < Count() ? ObjectAs<TKClass_NamedLine>(CollectionItemClass(Index)) : nullptr;
}

TKClass_NamedLine* TKClass_LinePalette::AddEntry(const QString& AName)
{
    auto* entry = ObjectAs<TKClass_NamedLine>(AddClassToCollection(ClassOf<TKClass_NamedLine>()));
    entry->SetEntryName(AName);
    return entry;
}

QString TKClass_LinePalette::UserClassName() const
{
    return MessageText(1164);
}

void TKClass_LinePalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = TK_KolvexClass::Of<TKClass_NamedLine>();
    options.HintRes = 3256;
    // Matches the one entry that AfterInitProperties ensures; change both together.
    options.MinItemCount = 1;
}
