/*
 * Holds the foundation types of one foundation class as a typed collection and looks them up by
 * GUID. It is the middle step of the preparation: the collection of classes calls
 * PreparePreDefinedFoundations here, and each type then prepares its own predefined foundations.
 */
#include "foundation/TK_Pendra_FoundationTypes.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "foundation/TK_Pendra_FoundationType.h"

void TKClass_Pendra_FoundationTypes::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Pendra_FoundationType>());
}

TKClass_Pendra_FoundationType* TKClass_Pendra_FoundationTypes::FoundationType(qsizetype index) const
{
    // The cast result can be null, which is why the loop in PreparePreDefinedFoundations tests
    // each item.
    return ObjectAs<TKClass_Pendra_FoundationType>(CollectionItemClass(index));
}

TKClass_Pendra_FoundationType* TKClass_Pendra_FoundationTypes::AddFoundationType()
{
    return ObjectAs<TKClass_Pendra_FoundationType>(AddClassToCollection(ClassOf<TKClass_Pendra_FoundationType>()));
}

TKClass_Pendra_FoundationType* TKClass_Pendra_FoundationTypes::FindFoundationType(
    const QString& foundationTypeGUID) const
{
    // Letter case counts in this comparison, and the search covers this collection only;
    // FoundFoundationType repeats it across the classes.
    return ObjectAs<TKClass_Pendra_FoundationType>(CollectionClassItemByStringValue(
        TKClass_Pendra_FoundationType::PropGUID, foundationTypeGUID, stst_CaseSensitive));
}

QString TKClass_Pendra_FoundationTypes::UserClassName() const
{
    return MessageText(4975);
}

void TKClass_Pendra_FoundationTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Pendra_FoundationType>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.MinItemCount = 0;
    // The uniqueness check uses the same property as FindFoundationType, so a GUID is meant to
    // lead to one type.
    options.CheckUniqueProperty = TKClass_Pendra_FoundationType::PropGUID;
}

void TKClass_Pendra_FoundationTypes::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_Pendra_FoundationTypes::PreparePreDefinedFoundations()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_Pendra_FoundationType* type = FoundationType(i))
            type->PreparePreDefinedFoundations();
    }
}
