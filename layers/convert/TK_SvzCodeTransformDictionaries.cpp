// STORED FORMAT: a change here needs a round-trip test.
#include "layers/convert/TK_SvzCodeTransformDictionaries.h"

#include "core/messages/KolvexMessages.h"
#include "layers/convert/LayersConvertStart.h"
#include "layers/convert/TK_SvzCodeTransformDictionary.h"

void TKClass_SvzCodeTransformDictionaries::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The collection is bound to the same element class that Dictionary casts to and AddDictionary
    // creates, so the three have to change together.
    LoadClassCollection(ClassOf<TKClass_SvzCodeTransformDictionary>());
}

// Callers such as GetDictionary test the result for null before they use it, and new callers
// should do the same.
TKClass_SvzCodeTransformDictionary* TKClass_SvzCodeTransformDictionaries::Dictionary(qsizetype index) const
{
    return ObjectAs<TKClass_SvzCodeTransformDictionary>(CollectionItemClass(index));
}

// The new table goes into the collection before its types, name and pairs are set, so the caller
// fills it through the returned pointer.
TKClass_SvzCodeTransformDictionary* TKClass_SvzCodeTransformDictionaries::AddDictionary()
{
    return ObjectAs<TKClass_SvzCodeTransformDictionary>(
        AddClassToCollection(ClassOf<TKClass_SvzCodeTransformDictionary>()));
}

QString TKClass_SvzCodeTransformDictionaries::UserClassName() const
{
    return GetResMessage(1119);
}

qint32 TKClass_SvzCodeTransformDictionaries::ClassImageIndex() const
{
    return 71;
}

void TKClass_SvzCodeTransformDictionaries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    SetConvertCollectionOptions(options, TK_KolvexClass::Of<TKClass_SvzCodeTransformDictionary>());
}
