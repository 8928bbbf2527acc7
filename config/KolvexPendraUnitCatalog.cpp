#include "config/KolvexPendraUnitCatalog.h"

namespace KolvexPendraUnitCatalog_impl {
namespace {

// The interface's destructor is protected, so no static object of the interface itself could be
// defined; this subclass adds nothing but a usable destructor.
class TEmptyCatalog final : public IKolvexPendraUnitCatalog {};

const TEmptyCatalog kEmptyCatalog;
const IKolvexPendraUnitCatalog* installedCatalog = nullptr;

} // namespace
} // namespace KolvexPendraUnitCatalog_impl

TK_Kolvex* IKolvexPendraUnitCatalog::FindUnit(const TK_Kolvex*, const QString&) const
{
    return nullptr;
}

QString IKolvexPendraUnitCatalog::UnitShortName(const TK_Kolvex*) const
{
    return {};
}

QList<TK_Kolvex*> IKolvexPendraUnitCatalog::Units(const TK_Kolvex*) const
{
    return {};
}

QString IKolvexPendraUnitCatalog::UnitGUID(const TK_Kolvex*) const
{
    return {};
}

QString IKolvexPendraUnitCatalog::UnitName(const TK_Kolvex*) const
{
    return {};
}

QList<TK_Kolvex*> IKolvexPendraUnitCatalog::UnitSystems(const TK_Kolvex*) const
{
    return {};
}

QString IKolvexPendraUnitCatalog::UnitSystemGUID(const TK_Kolvex*) const
{
    return {};
}

QString IKolvexPendraUnitCatalog::UnitSystemName(const TK_Kolvex*) const
{
    return {};
}

const IKolvexPendraUnitCatalog& KolvexPendraUnitCatalog()
{
    using namespace KolvexPendraUnitCatalog_impl;
    return installedCatalog ? *installedCatalog : kEmptyCatalog;
}

const IKolvexPendraUnitCatalog* InstallKolvexPendraUnitCatalog(const IKolvexPendraUnitCatalog* catalog)
{
    using namespace KolvexPendraUnitCatalog_impl;
    const IKolvexPendraUnitCatalog* previous = installedCatalog;
    // Installing A, then B, returns null, then A; passing A in again restores the first state.
    installedCatalog = catalog;
    return previous;
}
