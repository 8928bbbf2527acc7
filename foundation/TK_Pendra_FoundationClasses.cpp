/*
 * Manages the foundation classes and answers questions that reach one level deeper, into the
 * foundation types each class holds. The searches and the list builder share one path: take a
 * class by index, get its types collection, then ask or walk that collection, passing over null at
 * either step. PreparePreDefinedFoundations takes the same path and hands the work down to each
 * types collection, which passes it on to its types.
 */
#include "foundation/TK_Pendra_FoundationClasses.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "foundation/TK_Pendra_FoundationClass.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "foundation/TK_Pendra_FoundationTypes.h"

void TKClass_Pendra_FoundationClasses::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Pendra_FoundationClass>());
}

TKClass_Pendra_FoundationClass* TKClass_Pendra_FoundationClasses::FoundationClass(qsizetype index) const
{
    return ObjectAs<TKClass_Pendra_FoundationClass>(CollectionItemClass(index));
}

TKClass_Pendra_FoundationClass* TKClass_Pendra_FoundationClasses::AddFoundationClass()
{
    return ObjectAs<TKClass_Pendra_FoundationClass>(AddClassToCollection(ClassOf<TKClass_Pendra_FoundationClass>()));
}

TKClass_Pendra_FoundationType* TKClass_Pendra_FoundationClasses::FoundFoundationType(
    const QString& foundationTypeGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_Pendra_FoundationClass* foundationClass = FoundationClass(i);
        const TKClass_Pendra_FoundationTypes* types = foundationClass ? foundationClass->FoundationTypes() : nullptr;
        // The search stops at the first hit, so if two classes held the same type GUID, the one
        // with the lower index would win. FoundFoundationClassGUID walks in the same order and
        // therefore names the class this type was found in.
        if (TKClass_Pendra_FoundationType* type = types ? types->FindFoundationType(foundationTypeGUID) : nullptr)
            return type;
    }
    return nullptr;
}

QString TKClass_Pendra_FoundationClasses::FoundFoundationClassGUID(const QString& foundationTypeGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_Pendra_FoundationClass* foundationClass = FoundationClass(i);
        const TKClass_Pendra_FoundationTypes* types = foundationClass ? foundationClass->FoundationTypes() : nullptr;
        if (types && types->FindFoundationType(foundationTypeGUID))
            return foundationClass->GUID();
    }
    // An empty result can also come from a matching class whose own GUID is empty, so it does not
    // by itself prove that the type is absent.
    return QString();
}

void TKClass_Pendra_FoundationClasses::GetFoundationTypesList(TStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_Pendra_FoundationClass* foundationClass = FoundationClass(i);
        const TKClass_Pendra_FoundationTypes* types = foundationClass ? foundationClass->FoundationTypes() : nullptr;
        // The null test sits in the loop condition, so a class without a types collection adds
        // nothing and the walk goes on with the next class.
        for (qsizetype t = 0; types && t < types->Count(); ++t) {
            if (TKClass_Pendra_FoundationType* type = types->FoundationType(t))
                list.AddObject(type->UserClassName(), type);
        }
    }
}

QString TKClass_Pendra_FoundationClasses::UserClassName() const
{
    return MessageText(4352);
}

void TKClass_Pendra_FoundationClasses::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Pendra_FoundationClass>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.MinItemCount = 0;
    // Uniqueness is checked on the class GUID, the value FoundFoundationClassGUID returns as the
    // reference to a class.
    options.CheckUniqueProperty = TKClass_Pendra_FoundationClass::PropGUID;
}

void TKClass_Pendra_FoundationClasses::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void TKClass_Pendra_FoundationClasses::PreparePreDefinedFoundations()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_Pendra_FoundationClass* foundationClass = FoundationClass(i);
        if (TKClass_Pendra_FoundationTypes* types = foundationClass ? foundationClass->FoundationTypes() : nullptr)
            types->PreparePreDefinedFoundations();
    }
}
