/*
 * Keeps the foundation types that one norm admits as a collection of entries, each naming its type
 * by GUID. InitProperties ties the collection to the entry class, and the accessors cast the
 * generic items back to it. TKClass_Pendra_Analyse_Norm::HasFoundationType gets its answer from
 * FindEntry.
 */
#include "foundation/TK_Pendra_Analyse_FD.h"

#include "core/messages/MessageText.h"
#include "foundation/TK_Pendra_Analyse_FD_Type.h"

void TKClass_Pendra_Analyse_FD::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Pendra_Analyse_FD_Type>());
}

TKClass_Pendra_Analyse_FD_Type* TKClass_Pendra_Analyse_FD::Entry(qsizetype index) const
{
    return ObjectAs<TKClass_Pendra_Analyse_FD_Type>(CollectionItemClass(index));
}

TKClass_Pendra_Analyse_FD_Type* TKClass_Pendra_Analyse_FD::AddEntry(const QString& foundationTypeGUID)
{
    auto* entry = ObjectAs<TKClass_Pendra_Analyse_FD_Type>(AddClassToCollection(ClassOf<TKClass_Pendra_Analyse_FD_Type>()));
    // When no entry comes back there is nothing to fill, and the null goes on to the caller, who
    // has to check it.
    if (entry)
        entry->SetFoundationTypeGUID(foundationTypeGUID);
    return entry;
}

TKClass_Pendra_Analyse_FD_Type* TKClass_Pendra_Analyse_FD::FindEntry(const QString& foundationTypeGUID) const
{
    return ObjectAs<TKClass_Pendra_Analyse_FD_Type>(CollectionClassItemByStringValue(
        TKClass_Pendra_Analyse_FD_Type::PropFoundationTypeGUID, foundationTypeGUID, stst_CaseSensitive));
}

QString TKClass_Pendra_Analyse_FD::UserClassName() const
{
    return MessageText(4975);
}

void TKClass_Pendra_Analyse_FD::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Pendra_Analyse_FD_Type>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.MinItemCount = 0;
    // The same property that FindEntry searches by, so with unique values its first match is the
    // only one.
    options.CheckUniqueProperty = TKClass_Pendra_Analyse_FD_Type::PropFoundationTypeGUID;
}
