// STORED FORMAT: user palettes. A change needs a round-trip test.
#include "graphics/primitives/TK_GraphicSignPalette.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_NamedGraphicSign.h"

void TKClass_GraphicSignPalette::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_NamedGraphicSign>());
}

void TKClass_GraphicSignPalette::InitHelpClassID()
{
    FHelpClassID = 3231;
}

void TKClass_GraphicSignPalette::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // A palette that comes out of the base step without entries gets one named by message 1042,
    // which keeps the minimum that GetCollectionClassInfo states.
    if (Count() == 0)
        AddEntry(MessageText(1042));
    // Runs after the default entry is added, so that entry gets a sort id too.
    SetSortIDsByOrder();
}

TKClass_NamedGraphicSign* TKClass_GraphicSignPalette::Entry(qint32 Index) const
{
    // The range is checked before the collection is asked, so -1 or an index equal to Count()
    // gives null.
    return Index >= 0 && Index < Count() ? ObjectAs<TKClass_NamedGraphicSign>(CollectionItemClass(Index)) : nullptr;
}

TKClass_NamedGraphicSign* TKClass_GraphicSignPalette::AddEntry(const QString& AName)
{
    // The entry lives in the collection; the caller gets a pointer for filling it.
    auto* entry = ObjectAs<TKClass_NamedGraphicSign>(AddClassToCollection(ClassOf<TKClass_NamedGraphicSign>()));
    entry->SetEntryName(AName);
    return entry;
}

QString TKClass_GraphicSignPalette::UserClassName() const
{
    return MessageText(1172);
}

void TKClass_GraphicSignPalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base goes first, so that the values set below win.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = tcfb_allbuttons;
    options.CollectionClass = TK_KolvexClass::Of<TKClass_NamedGraphicSign>();
    options.HintRes = 3256;
    options.MinItemCount = 1;
}
