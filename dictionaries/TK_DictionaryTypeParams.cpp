// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryTypeParams.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/DictionaryContent.h"
#include "dictionaries/TK_DictionaryTypeParam.h"

// Collects the code types of a dictionary and finds one by its option value. Items are reached by
// index or by a scan that compares options, and the collection settings name the item class and
// the minimum count.
void TKClass_DictionaryTypeParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DictionaryTypeParam>());
}

TKClass_DictionaryTypeParam* TKClass_DictionaryTypeParams::TypeParam(qsizetype index) const
{
    return ObjectAs<TKClass_DictionaryTypeParam>(CollectionItemClass(index));
}

TKClass_DictionaryTypeParam* TKClass_DictionaryTypeParams::FindParamByTypeOption(quint32 option) const
{
    // The scan runs in collection order, so among types sharing an option the earliest wins. Items
    // of another class are passed over.
    for (TK_Object* child : *this) {
        auto* typeParam = ObjectAs<TKClass_DictionaryTypeParam>(child);
        if (typeParam && typeParam->TypeOption() == option)
            return typeParam;
    }
    return nullptr;
}

QString TKClass_DictionaryTypeParams::UserClassName() const
{
    return GetResMessage(4071);
}

qint32 TKClass_DictionaryTypeParams::ClassImageIndex() const
{
    return 132;
}

void TKClass_DictionaryTypeParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base fills the options first, so that the dictionary's settings made afterwards are the
    // ones that stay.
    TK_Kolvex::GetCollectionClassInfo(options);
    SetDictionaryCollectionOptions(options, TK_KolvexClass::Of<TKClass_DictionaryTypeParam>(), 1);
}
