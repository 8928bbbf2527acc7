/*
 * Finds the dictionary that encloses a content object and reads its description, code list or
 * default language. The lookups all start from EnclosingDictionary and pass a null result on, so a
 * caller has to test only the final result, and a null object is allowed.
 */
#include "dictionaries/DictionaryContent.h"

#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"

TK_Kolvex* EnclosingDictionary(const TK_Kolvex* object)
{
    return object ? object->GetParentClass(DictionaryClassID) : nullptr;
}

TKClass_DictionaryDescription* EnclosingDictionaryDescription(const TK_Kolvex* object)
{
    const TK_Kolvex* dictionary = EnclosingDictionary(object);
    return dictionary ? dictionary->GetObjectAs<TKClass_DictionaryDescription>(DictionaryObjDescription) : nullptr;
}

TKClass_DictionaryCodes* EnclosingDictionaryCodes(const TK_Kolvex* object)
{
    const TK_Kolvex* dictionary = EnclosingDictionary(object);
    return dictionary ? dictionary->GetObjectAs<TKClass_DictionaryCodes>(DictionaryObjCodes) : nullptr;
}

quint16 EnclosingDictionaryLanguageID(const TK_Kolvex* object)
{
    const TKClass_DictionaryDescription* description = EnclosingDictionaryDescription(object);
    // 0 stands both for a missing description and for a description whose own language is 0.
    return description ? description->LanguageID() : 0;
}

void SetDictionaryCollectionOptions(TCollectionOptions& options, TK_KolvexClass itemClass, quint16 minItemCount)
{
    options.CollectionClass = itemClass;
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.HintRes = 3256;
    options.MinItemCount = minItemCount;
}
