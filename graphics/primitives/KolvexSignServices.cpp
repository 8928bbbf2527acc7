/*
 * Answers questions about translation types, sign libraries and symbol libraries by passing them
 * on to the translation types, the sign registry and the symbol registry. No method keeps a
 * pointer between calls: each fetches its object anew, so the answers follow an object that is
 * created, replaced or freed later. While that object is missing, lookups give a neutral value,
 * and loading or reading lists does nothing. One static object stands behind all three interfaces
 * and is registered once for each.
 */
#include "graphics/primitives/KolvexSignServices.h"

#include "core/legacy/KL3_Signs.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/TK_TranslationTypes.h"

namespace KolvexSignServices_impl {
namespace {

// Must pass before a number is narrowed to quint16: unchecked, 65537 would wrap to 1 and -1 to
// 65535, and the table of another type would be returned.
bool validId(qint32 id)
{
    return id >= 0 && id <= 0xFFFF;
}

} // namespace
} // namespace KolvexSignServices_impl

bool TKolvexSignServices::HasTranslationType(quint16 id) const
{
    const TKClass_TranslationTypes* types = TranslationTypes();
    return types && types->GetTranslationType(id);
}

QString TKolvexSignServices::GetTypeName(quint16 id) const
{
    const TKClass_TranslationTypes* types = TranslationTypes();
    return types ? types->GetTypeName(id) : QString();
}

QString TKolvexSignServices::GetSignTable(quint16 id) const
{
    const TKClass_TranslationTypes* types = TranslationTypes();
    return types ? types->GetSignTable(id) : QString();
}

QStringList TKolvexSignServices::GetTypeNames() const
{
    QStringList names;
    if (const TKClass_TranslationTypes* types = TranslationTypes())
        types->GetTypeNames(names);
    return names;
}

QList<quint16> TKolvexSignServices::GetTypeIds() const
{
    QList<quint16> ids;
    if (const TKClass_TranslationTypes* types = TranslationTypes()) {
        for (qsizetype i = 0; i < types->Count(); ++i)
            ids.append(types->Item(i)->TranslationID());
    }
    return ids;
}

int TKolvexSignServices::TryFindSymbolLibLanguage(const QString& descriptor) const
{
    const TKClass_TranslationTypes* types = TranslationTypes();
    return types ? types->TryFindSymbolLibLanguage(descriptor) : -1;
}

int TKolvexSignServices::TryFindSignLibLanguage(const QString& descriptor) const
{
    const TKClass_TranslationTypes* types = TranslationTypes();
    return types ? types->TryFindSignLibLanguage(descriptor) : -1;
}

void TKolvexSignServices::LoadSignLib(const QString& descriptor, bool ignoreFailure)
{
    if (TSGN_SgnReg* registry = SignRegistry())
        registry->LoadSignLib(descriptor, ignoreFailure);
}

QList<qint32> TKolvexSignServices::GetSignNumbers(const QString& descriptor) const
{
    QList<qint32> numbers;
    const TSGN_SgnReg* registry = SignRegistry();
    const TKClass_SignLib* library = registry ? registry->FindSignLib(descriptor) : nullptr;
    // The library test sits in the loop condition, so a missing registry or an unloaded library
    // skips the loop and leaves the list empty.
    for (qsizetype i = 0; library && i < library->Signs()->Count(); ++i)
        numbers.append(library->GetSignNumberByIndex(qint32(i)));
    return numbers;
}

TSgnDrawType TKolvexSignServices::GetSignTypeByNumber(const QString& descriptor, qint32 number) const
{
    const TSGN_SgnReg* registry = SignRegistry();
    return registry ? registry->GetSignTypeByNumber(descriptor, number) : SgnNull;
}

quint32 TKolvexSignServices::GetSignColorByNumber(const QString& descriptor, qint32 number) const
{
    const TSGN_SgnReg* registry = SignRegistry();
    const TKClass_SignLib* library = registry ? registry->FindSignLib(descriptor) : nullptr;
    const TKClass_BasicSign* sign = library ? library->GetSignByNumber(number) : nullptr;
    // White stands for a missing registry, an unloaded library and an unknown number alike. A
    // white sign gives the same value, so the result does not show that the sign exists.
    return sign ? quint32(sign->Color()) : 0xFFFFFF;
}

QStringList TKolvexSignServices::GetSignTables() const
{
    const TSGN_SgnReg* registry = SignRegistry();
    return registry ? registry->SGN_List() : QStringList();
}

QString TKolvexSignServices::SignTableName(qint32 translationType) const
{
    return KolvexSignServices_impl::validId(translationType) ? GetSignTable(quint16(translationType)) : QString();
}

QString TKolvexSignServices::SymbolTableName(qint32 translationType) const
{
    const TKClass_TranslationTypes* types = TranslationTypes();
    return types && KolvexSignServices_impl::validId(translationType) ? types->GetSymbTable(quint16(translationType))
                                                                      : QString();
}

void TKolvexSignServices::LoadSignLibrary(const QString& name)
{
    // With false a failed load reaches the caller as an exception. Without a registry the call
    // returns quietly, so a normal return does not prove that the library is loaded.
    LoadSignLib(name, false);
}

void TKolvexSignServices::LoadSymbolLibrary(const QString& name)
{
    if (TSGN_SymReg* registry = SymbolRegistry())
        registry->LoadSymbolLib(name, false);
}

void TKolvexSignServices::ReadLibraryLists()
{
    if (TSGN_SgnReg* signs = SignRegistry())
        signs->ReadSignList();
    if (TSGN_SymReg* symbols = SymbolRegistry())
        symbols->ReadSymbList();
}

TKolvexSignServices& KolvexSignServices()
{
    // Built on the first call and kept until the program ends, so the pointers passed to the
    // install calls stay valid.
    static TKolvexSignServices services;
    return services;
}

void InstallKolvexSignServices()
{
    // The registries need not exist yet, because they are looked up at each call and not here.
    TKolvexSignServices& services = KolvexSignServices();
    InstallKolvexTranslationTypes(&services);
    InstallKolvexSignRegistry(&services);
    InstallKolvexSignLibraries(&services);
}

void UninstallKolvexSignServices()
{
    // Withdraws the services in the reverse order of installing. The static object lives on, so
    // they can be installed again.
    InstallKolvexSignLibraries(nullptr);
    InstallKolvexSignRegistry(nullptr);
    InstallKolvexTranslationTypes(nullptr);
}
