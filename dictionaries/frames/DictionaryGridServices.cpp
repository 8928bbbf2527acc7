#include "dictionaries/frames/DictionaryGridServices.h"

#include "dictionaries/DictionaryGridAnswers.h"
#include "ui/grid/KolvexCxGridServices.h"

namespace DictionaryGridServices_impl {
namespace {

class TDictionaryGridDictionaries final : public IKolvexGridDictionaries {
public:
    bool IsSEP3(const QString& dictionary) override { return DictionaryGridIsSEP3(dictionary); }
    QStringList GetDefaultLongs(const QString& dictionary, const QString& className) override
    {
        return DictionaryGridDefaultLongs(dictionary, className);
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
}

void UninstallDictionaryGridServices()
{
    IKolvexGridDictionaries* installed = InstallKolvexGridDictionaries(nullptr);
    // Somebody else's service stays.
    if (installed != &DictionaryGridServices_impl::service())
        InstallKolvexGridDictionaries(installed);
}
