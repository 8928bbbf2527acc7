#include "ui/forms/KolvexMainWindowServices.h"

#include <utility>

namespace KolvexMainWindowServices_impl {
namespace {

TKolvexHelpManagerProcs& helpManager()
{
    static TKolvexHelpManagerProcs procs;
    return procs;
}

std::function<void()>& layoutOverviewSave()
{
    static std::function<void()> save;
    return save;
}

} // namespace
} // namespace KolvexMainWindowServices_impl

void InstallKolvexHelpManager(TKolvexHelpManagerProcs Procs)
{
    KolvexMainWindowServices_impl::helpManager() = std::move(Procs);
}

void CreateKolvexHelpManager()
{
    if (const auto& create = KolvexMainWindowServices_impl::helpManager().Create)
        create();
}

void FreeKolvexHelpManager()
{
    if (const auto& free = KolvexMainWindowServices_impl::helpManager().Free)
        free();
}

void InstallLayoutOverviewSettingsSave(std::function<void()> Save)
{
    KolvexMainWindowServices_impl::layoutOverviewSave() = std::move(Save);
}

void SaveLayoutOverviewSettings()
{
    if (const auto& save = KolvexMainWindowServices_impl::layoutOverviewSave())
        save();
}
