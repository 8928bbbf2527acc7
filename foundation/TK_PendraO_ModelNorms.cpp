#include "foundation/TK_PendraO_ModelNorms.h"

#include "core/messages/MessageText.h"
#include "foundation/TK_PendraO_ModelNorm.h"

void TKClass_PendraO_ModelNorms::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_PendraO_ModelNorm>());
}

TKClass_PendraO_ModelNorm* TKClass_PendraO_ModelNorms::ModelNorm(qsizetype index) const
{
    return ObjectAs<TKClass_PendraO_ModelNorm>(CollectionItemClass(index));
}

TKClass_PendraO_ModelNorm* TKClass_PendraO_ModelNorms::AddEntry(const QString& modelGUID, const QString& normGUIDs)
{
    auto* entry = ObjectAs<TKClass_PendraO_ModelNorm>(AddClassToCollection(ClassOf<TKClass_PendraO_ModelNorm>()));
    if (entry) {
        entry->SetModelGUID(modelGUID);
        entry->SetNormGUIDs(normGUIDs);
    }
    return entry;
}

QString TKClass_PendraO_ModelNorms::UserClassName() const
{
    return MessageText(5788);
}

void TKClass_PendraO_ModelNorms::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_PendraO_ModelNorm>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons);
    options.PropsMsg = 296;
    options.MinItemCount = 0;
}
