// STORED FORMAT: a change here needs a round-trip test.
#include "dictionaries/TK_DictionaryRegistrationItems.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/DictionaryContent.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"

// Makes the collection hold registration entries and gives typed access to them. InitProperties
// fixes the item class, which Item relies on when it casts the generic collection element. The
// collection options name the same class, so a different item class has to be changed in all three
// places.
void TKClass_DictionaryRegistrationItems::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_DictionaryRegistrationItem>());
}

TKClass_DictionaryRegistrationItem* TKClass_DictionaryRegistrationItems::Item(qsizetype index) const
{
    return ObjectAs<TKClass_DictionaryRegistrationItem>(CollectionItemClass(index));
}

QString TKClass_DictionaryRegistrationItems::UserClassName() const
{
    return GetResMessage(5531);
}

qint32 TKClass_DictionaryRegistrationItems::ClassImageIndex() const
{
    return 168;
}

void TKClass_DictionaryRegistrationItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SetDictionaryCollectionOptions(options, TK_KolvexClass::Of<TKClass_DictionaryRegistrationItem>(), 0);
}
