// Feeds arbitrary bytes to the loader of the dictionary registration file (DICREG.SYS). The
// first byte chooses the header: 0 the bytes as they are, 1 a header of the current version
// (2.2) in front, 2 a header of the previous major version (1.x) in front. EKolvexError and the
// stream errors are the only allowed failures, and the text mode is back afterwards. A
// registration that loads is looked up, saved and loaded again; a saved file loads to the same
// bytes.
#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_DictionaryRegistrationItem.h"
#include "fuzz/support/ClassFileFuzz.h"

#include <cstdint>
#include <exception>
#include <typeinfo>

namespace dictionary_registration_fuzz {
namespace {

constexpr const char* kTarget = "dictionary registration";

QByteArray header(quint8 major, quint8 minor)
{
    return ClassFileHeader(OldStreamID_DictionaryRegistration, QByteArrayLiteral("Kolvex20-DICREG"), major, minor);
}

void exercise(TKClass_DictionaryRegistration& registration)
{
    TStringList list;
    registration.GetDictionaryNameDescList(list);
    for (qsizetype i = 0; i < registration.RegistrationItemCount(); ++i) {
        const TKClass_DictionaryRegistrationItem* item = registration.RegistrationItem(i);
        const QString descriptor = item->Descriptor();
        if (registration.GetRegistrationItemByDescriptor(descriptor) == nullptr)
            ClassFileFuzzFail(kTarget, "an entry is not found by its descriptor");
        registration.IsSEP3Dictionary(descriptor);
        registration.GetRegistrationItemByDisplayName(item->DisplayName());
        IsPlainDictionaryDescriptor(descriptor);
        IsIdentifierDictionaryDescriptor(descriptor);
        // No system folder: a file dictionary raises, nothing else happens.
        try {
            registration.LoadDictionary(descriptor, nullptr);
        } catch (const EKolvexError&) {
        }
    }
    registration.FESK_AddRuntimeDictionaries();
}

void run(const QByteArray& bytes)
{
    TKOwned<TKClass_DictionaryRegistration> registration;
    try {
        registration = LoadedClassFile<TKClass_DictionaryRegistration>(bytes);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    exercise(*registration);
    const QByteArray first = SavedClassFile(*registration);
    TKOwned<TKClass_DictionaryRegistration> second = LoadedClassFile<TKClass_DictionaryRegistration>(first);
    if (second->RegistrationItemCount() != registration->RegistrationItemCount())
        ClassFileFuzzFail(kTarget, "a saved registration loads with another entry count");
    if (SavedClassFile(*second) != first)
        ClassFileFuzzFail(kTarget, "a saved file does not load to the same bytes");
}

} // namespace
} // namespace dictionary_registration_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    RegisterOldDictionaryClasses();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    RegisterDictionaryClasses();
    LoadStringResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace dictionary_registration_fuzz;
    const auto header = [](quint8 selector) {
        if (selector % 3 == 1)
            return dictionary_registration_fuzz::header(2, 2);
        return selector % 3 == 2 ? dictionary_registration_fuzz::header(1, selector / 3) : QByteArray();
    };
    return RunClassFileFuzzInput(kTarget, data, size, header, &run);
}
