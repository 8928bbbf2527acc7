/*
 * Provides two replaceable services, each with a default object that gives neutral answers and a
 * pointer to an installed one. The accessors prefer the installed object, so callers get a usable
 * reference without a null check. The draw sign accessors at the end turn places counted from 1
 * into array indexes through one shared range check.
 */
#include "core/model/KolvexTranslationTypes.h"

#include "core/legacy/KL3_Signs.h"

#include <stdexcept>
#include <string>

bool IKolvexTranslationTypes::HasTranslationType(quint16) const { return false; }
QString IKolvexTranslationTypes::GetTypeName(quint16) const { return {}; }
QString IKolvexTranslationTypes::GetSignTable(quint16) const { return {}; }
QStringList IKolvexTranslationTypes::GetTypeNames() const { return {}; }
QList<quint16> IKolvexTranslationTypes::GetTypeIds() const { return {}; }
int IKolvexTranslationTypes::TryFindSymbolLibLanguage(const QString&) const { return -1; }
int IKolvexTranslationTypes::TryFindSignLibLanguage(const QString&) const { return -1; }

namespace {
IKolvexTranslationTypes g_defaultTranslationTypes;
IKolvexTranslationTypes* g_translationTypes = nullptr;
}

IKolvexTranslationTypes& KolvexTranslationTypes()
{
    // Decided anew at each call. A reference kept across an install or uninstall still points to
    // the former service.
    return g_translationTypes ? *g_translationTypes : g_defaultTranslationTypes;
}

void InstallKolvexTranslationTypes(IKolvexTranslationTypes* service) { g_translationTypes = service; }

void IKolvexSignRegistry::LoadSignLib(const QString&, bool) {}

namespace {
IKolvexSignRegistry g_defaultSignRegistry;
IKolvexSignRegistry* g_signRegistry = nullptr;
}

IKolvexSignRegistry& KolvexSignRegistry()
{
    // As with the translation types, fetch the registry when it is needed and do not hold the
    // reference over an install.
    return g_signRegistry ? *g_signRegistry : g_defaultSignRegistry;
}

void InstallKolvexSignRegistry(IKolvexSignRegistry* registry) { g_signRegistry = registry; }

QList<qint32> IKolvexSignRegistry::GetSignNumbers(const QString& descriptor) const
{
    Q_UNUSED(descriptor);
    return {};
}

TSgnDrawType IKolvexSignRegistry::GetSignTypeByNumber(const QString& descriptor, qint32 number) const
{
    Q_UNUSED(descriptor);
    Q_UNUSED(number);
    // The header only forward-declares the enumeration, so this value needs the include of
    // KL3_Signs.h.
    return SgnInvalid;
}

quint32 IKolvexSignRegistry::GetSignColorByNumber(const QString& descriptor, qint32 number) const
{
    Q_UNUSED(descriptor);
    Q_UNUSED(number);
    // White, the same value that TDrawSign::BackColor starts with.
    return 0xFFFFFF;
}

QStringList IKolvexSignRegistry::GetSignTables() const
{
    return {};
}

namespace KolvexTranslationTypes_impl {
namespace {

int drawSignIndex(int place)
{
    // Checked before the subtraction, as place 0 would give index -1 and place 5 would give 4,
    // both outside the arrays. Place 4 gives the last index, 3.
    if (place < 1 || place > 4)
        throw std::out_of_range("draw sign place " + std::to_string(place) + " outside 1..4");
    return place - 1;
}

} // namespace
} // namespace KolvexTranslationTypes_impl

TSignQ& TDrawSign::MainSignAt(int place)
{
    return MainSign[KolvexTranslationTypes_impl::drawSignIndex(place)];
}

const TSignQ& TDrawSign::MainSignAt(int place) const
{
    return MainSign[KolvexTranslationTypes_impl::drawSignIndex(place)];
}

qint32& TDrawSign::AddSignAt(int place)
{
    return AddSign[KolvexTranslationTypes_impl::drawSignIndex(place)];
}

// The const form returns the number by value; the other one returns a reference that can be
// assigned to.
qint32 TDrawSign::AddSignAt(int place) const
{
    return AddSign[KolvexTranslationTypes_impl::drawSignIndex(place)];
}
