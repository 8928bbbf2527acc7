#include "dictionaries/DictionaryGridAnswers.h"

#include "core/collections/TStringList.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"

namespace DictionaryGridAnswers_impl {
namespace {

TKClass_Dictionary* loadedDictionary(const QString& descriptor)
{
    return dynamic_cast<TKClass_Dictionary*>(GetDictionaryByDescriptor(descriptor));
}

} // namespace
} // namespace DictionaryGridAnswers_impl

bool DictionaryGridIsSEP3(const QString& descriptor)
{
    const TKClass_Dictionary* dictionary = DictionaryGridAnswers_impl::loadedDictionary(descriptor);
    return dictionary && dictionary->Description()->IsSEP3();
}

QStringList DictionaryGridDefaultLongs(const QString& descriptor, const QString& classData)
{
    const TKClass_Dictionary* dictionary = DictionaryGridAnswers_impl::loadedDictionary(descriptor);
    if (!dictionary)
        return {};
    // With the empty entry, so that a code without long text is dropped as the grid's list
    // drops it; the grid puts its own empty entry in front.
    TStringList list;
    dictionary->GetDefaultLongs(list, dicblo_AddEmptyEntry, classData);
    QStringList longs = list.ToQStringList();
    if (!longs.isEmpty())
        longs.removeFirst();
    return longs;
}
