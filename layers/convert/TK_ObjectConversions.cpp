// STORED FORMAT: a change here needs a round-trip test.
#include "layers/convert/TK_ObjectConversions.h"

#include "core/messages/KolvexMessages.h"
#include "layers/convert/LayersConvertStart.h"
#include "layers/convert/TK_ObjectConversion.h"

// Keeps the conversions of a configuration as a list and finds the one responsible for an object
// type. InitProperties ties the collection to its item class, and Conversion and AddConversion
// return its items typed. GetObjectConversion leaves the comparison to HasObjectType of each item,
// so case and blanks are treated as there.
void TKClass_ObjectConversions::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_ObjectConversion>());
}

TKClass_ObjectConversion* TKClass_ObjectConversions::Conversion(qsizetype index) const
{
    return ObjectAs<TKClass_ObjectConversion>(CollectionItemClass(index));
}

TKClass_ObjectConversion* TKClass_ObjectConversions::AddConversion()
{
    return ObjectAs<TKClass_ObjectConversion>(AddClassToCollection(ClassOf<TKClass_ObjectConversion>()));
}

TKClass_ObjectConversion* TKClass_ObjectConversions::GetObjectConversion(const QString& AObjectType) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_ObjectConversion* conversion = Conversion(i);
        // When two conversions list the same object type, the earlier one wins and the later one
        // is not reached for it.
        if (conversion && conversion->HasObjectType(AObjectType))
            return conversion;
    }
    return nullptr;
}

QString TKClass_ObjectConversions::UserClassName() const
{
    return GetResMessage(6087);
}

qint32 TKClass_ObjectConversions::ClassImageIndex() const
{
    return 128;
}

void TKClass_ObjectConversions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SetConvertCollectionOptions(options, TK_KolvexClass::Of<TKClass_ObjectConversion>());
}
