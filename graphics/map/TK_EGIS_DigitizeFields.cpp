// STORED FORMAT: digitize fields. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_DigitizeFields.h"

#include "core/messages/MessageText.h"
#include "graphics/map/TK_EGIS_DigitizeField.h"

// Keeps the collection of digitize fields, where loading, adding and describing items share one
// item class and Field hands an item back cast to it.
void TKClass_EGIS_DigitizeFields::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_EGIS_DigitizeField>());
}

void TKClass_EGIS_DigitizeFields::InitHelpClassID()
{
    FHelpClassID = 7128;
}

TKClass_EGIS_DigitizeField* TKClass_EGIS_DigitizeFields::Field(qsizetype Index) const
{
    return ObjectAs<TKClass_EGIS_DigitizeField>(CollectionItemClass(Index));
}

TKClass_EGIS_DigitizeField* TKClass_EGIS_DigitizeFields::AddField()
{
    return ObjectAs<TKClass_EGIS_DigitizeField>(AddClassToCollection(ClassOf<TKClass_EGIS_DigitizeField>()));
}

QString TKClass_EGIS_DigitizeFields::UserClassName() const
{
    return MessageText(1119);
}

void TKClass_EGIS_DigitizeFields::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    // This has to stay the class that InitProperties loads and AddField creates, because Field
    // casts items to it.
    options.CollectionClass = TK_KolvexClass::Of<TKClass_EGIS_DigitizeField>();
    options.CollectionFrameOption = tcfb_allbuttons;
    // With no minimum, an empty collection is a valid state.
    options.MinItemCount = 0;
}
