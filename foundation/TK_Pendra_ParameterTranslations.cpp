/*
 * Keeps the parameter translations as a collection of typed items. InitProperties ties the
 * collection to its item class, and Translation and AddTranslation cast the generic items to that
 * class, so a change of the class has to reach these methods and GetCollectionClassInfo together.
 */
#include "foundation/TK_Pendra_ParameterTranslations.h"

#include "core/messages/MessageText.h"
#include "foundation/TK_Pendra_ParameterTranslation.h"

void TKClass_Pendra_ParameterTranslations::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Pendra_ParameterTranslation>());
}

TKClass_Pendra_ParameterTranslation* TKClass_Pendra_ParameterTranslations::Translation(qsizetype index) const
{
    return ObjectAs<TKClass_Pendra_ParameterTranslation>(CollectionItemClass(index));
}

TKClass_Pendra_ParameterTranslation* TKClass_Pendra_ParameterTranslations::AddTranslation(const QString& xmlName,
                                                                                        const QString& displayName)
{
    auto* translation = ObjectAs<TKClass_Pendra_ParameterTranslation>(
        AddClassToCollection(ClassOf<TKClass_Pendra_ParameterTranslation>()));
    // The names are set only when the collection gave back an item of the expected class;
    // otherwise the caller gets null.
    if (translation) {
        translation->SetXMLName(xmlName);
        translation->SetDisplayName(displayName);
    }
    return translation;
}

QString TKClass_Pendra_ParameterTranslations::UserClassName() const
{
    return MessageText(4245);
}

void TKClass_Pendra_ParameterTranslations::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_Pendra_ParameterTranslation>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons);
    options.MinItemCount = 0;
    // With 0 no property is named as the unique key, so two entries may carry the same XMLName.
    options.CheckUniqueProperty = 0;
}
