#include "config/KolvexPendraActions.h"

namespace KolvexPendraActions_impl {
namespace {

class TNoActions final : public IKolvexPendraActions {};

const TNoActions kNoActions;
const IKolvexPendraActions* installedActions = nullptr;

} // namespace
} // namespace KolvexPendraActions_impl

bool IKolvexPendraActions::IsGenerator(const TK_Kolvex*) const
{
    return false;
}

QString IKolvexPendraActions::FoundationTypeName(const TK_Kolvex*) const
{
    return {};
}

void IKolvexPendraActions::PrepareProperties(TK_Kolvex*) const {}

const IKolvexPendraActions& KolvexPendraActions()
{
    using namespace KolvexPendraActions_impl;
    return installedActions ? *installedActions : kNoActions;
}

const IKolvexPendraActions* InstallKolvexPendraActions(const IKolvexPendraActions* actions)
{
    using namespace KolvexPendraActions_impl;
    const IKolvexPendraActions* previous = installedActions;
    installedActions = actions;
    return previous;
}
