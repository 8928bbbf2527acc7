#include "dictionaries/frames/DictionaryGridServices.h"

#include "dictionaries/frames/DictionaryFrameMethods.h"
#include "dictionaries/frames/DictionaryFrames.h"

#include "config/KolvexStartupSteps.h"

#include "core/collections/TStringList.h"
#include "dictionaries/DictionaryRegistrationServices.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/grid/KolvexCxGridServices.h"
#include "dictionaries/frames/DLG_SearchCode.h"
#include "ui/forms/KolvexDlgFormClasses.h"

#include <memory>

namespace DictionaryGridServices_impl {
namespace {

// The loaded dictionary of the descriptor, through the installed registration.
TKClass_Dictionary* loadedDictionary(const QString& descriptor)
{
    return dynamic_cast<TKClass_Dictionary*>(GetDictionaryByDescriptor(descriptor));
}

class TDictionaryGridDictionaries final : public IKolvexGridDictionaries {
public:
    bool IsSEP3(const QString& dictionary) override
    {
        const TKClass_Dictionary* loaded = loadedDictionary(dictionary);
        return loaded && loaded->Description()->IsSEP3();
    }

    // The list the dictionary builds with an empty first entry, without that entry: the grid
    // puts its own in front, and a code without long text is dropped as in the dictionary's
    // list.
    QStringList GetDefaultLongs(const QString& dictionary, const QString& className) override
    {
        const TKClass_Dictionary* loaded = loadedDictionary(dictionary);
        if (!loaded)
            return {};
        TStringList list;
        loaded->GetDefaultLongs(list, dicblo_AddEmptyEntry, className);
        QStringList longs = list.ToQStringList();
        if (!longs.isEmpty())
            longs.removeFirst();
        return longs;
    }
};

TDictionaryGridDictionaries& service()
{
    static TDictionaryGridDictionaries instance;
    return instance;
}

} // namespace
} // namespace DictionaryGridServices_impl

void InstallDictionaryGridServices()
{
    InstallKolvexGridDictionaries(&DictionaryGridServices_impl::service());
    // The validation of entries by long text names the help key in its hint.
    SetKolvexNotInListHint([] { return GetNotInListHint(true); });
}

void UninstallDictionaryGridServices()
{
    SetKolvexNotInListHint({});
    IKolvexGridDictionaries* installed = InstallKolvexGridDictionaries(nullptr);
    // Somebody else's service stays.
    if (installed != &DictionaryGridServices_impl::service())
        InstallKolvexGridDictionaries(installed);
}

namespace {

// The dialogs whose pictures the help shows, in its name index of dialog classes.
void RegisterHelpDocumentedDialogs(bool Register)
{
    const auto dialogs = {DlgFormClassOf<TDlgSearchCode>()};
    if (Register)
        RegisterDlgFormClassNames(dialogs);
    else
        UnregisterDlgFormClassNames(dialogs);
}

} // namespace

void RegisterDictionaryFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("dictionary grid services"), &InstallDictionaryGridServices,
                   &UninstallDictionaryGridServices);
    Steps.Register(kstp_UserInterface, QStringLiteral("dictionary frames and query"), &StartDictionaryFrames,
                   &StopDictionaryFrames);
    // The dictionary commands, bound on the main window's method handler.
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("dictionary methods"),
                   [key] { *key = AddMethodClassRegistration(&RegisterDictionaryFrameMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
    Steps.Register(kstp_UserInterface, QStringLiteral("dialogs the help documents"),
                   [] { RegisterHelpDocumentedDialogs(true); }, [] { RegisterHelpDocumentedDialogs(false); });
}
