/*
 * Holds one slot per installable grid service and forwards the grid's questions to it, with a
 * neutral answer or the table layer's while the slot is empty. Slots are read anew on each call,
 * so an exchange takes effect at once.
 */
#include "ui/grid/KolvexCxGridServices.h"

#include "tables/KolvexTableServices.h"
#include <utility>

namespace KolvexCxGridServices_impl {
namespace {

// Plain pointers that are not deleted here: an installer must take its service out before
// destroying it.
struct TServices {
    IKolvexGridMaskRegistration* MaskRegistration = nullptr;
    IKolvexSep3Dialogs* Sep3Dialogs = nullptr;
    IKolvexGridDictionaries* Dictionaries = nullptr;
};

// Created on first use, so installing works even during static initialisation of other files.
TServices& services()
{
    static TServices instance;
    return instance;
}

}   // namespace
}   // namespace KolvexCxGridServices_impl

IKolvexGridMaskRegistration* InstallKolvexGridMaskRegistration(IKolvexGridMaskRegistration* registration)
{
    // Hands back the previous service, so a caller can restore it later; null uninstalls.
    return std::exchange(KolvexCxGridServices_impl::services().MaskRegistration, registration);
}

std::shared_ptr<IKolvexGridMask> TryLoadGridMask(const QString& tableDescriptor)
{
    IKolvexGridMaskRegistration* registration = KolvexCxGridServices_impl::services().MaskRegistration;
    return registration ? registration->TryLoadGridMask(tableDescriptor) : nullptr;
}

IKolvexSep3Dialogs* InstallKolvexSep3Dialogs(IKolvexSep3Dialogs* dialogs)
{
    return std::exchange(KolvexCxGridServices_impl::services().Sep3Dialogs, dialogs);
}

IKolvexSep3Dialogs* KolvexSep3Dialogs() { return KolvexCxGridServices_impl::services().Sep3Dialogs; }

IKolvexGridDictionaries* InstallKolvexGridDictionaries(IKolvexGridDictionaries* dictionaries)
{
    return std::exchange(KolvexCxGridServices_impl::services().Dictionaries, dictionaries);
}

bool KolvexGridIsSEP3(const QString& dictionary)
{
    IKolvexGridDictionaries* dictionaries = KolvexCxGridServices_impl::services().Dictionaries;
    return dictionaries && dictionaries->IsSEP3(dictionary);
}

QStringList KolvexGridDefaultLongs(const QString& dictionary, const QString& className, quint8 options)
{
    QStringList longs;
    // An installed service decides alone, even with an empty list. The fallback does not take
    // className into account.
    if (IKolvexGridDictionaries* dictionaries = KolvexCxGridServices_impl::services().Dictionaries)
        longs = dictionaries->GetDefaultLongs(dictionary, className);
    else if (IKolvexDictionary* loaded = GetDictionaryByDescriptor(dictionary))
        longs = loaded->GetDefaultLongs();
    // Applies to both sources; with no texts found the result is one empty entry.
    if (options & dicblo_AddEmptyEntry)
        longs.prepend(QString());
    return longs;
}
