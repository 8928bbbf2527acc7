/*
 * Holds the callbacks behind the main window's service calls, one function-local static slot per
 * service. An Install function moves a callback into its slot, and the matching call runs whatever
 * the slot holds at that moment. Nothing is queued or replayed, so a call made while its slot is
 * empty is lost and the install has to come first.
 */
#include "ui/forms/KolvexMainWindowServices.h"

#include <utility>

namespace KolvexMainWindowServices_impl {
namespace {

TKolvexHelpManagerProcs& helpManager()
{
    // Built on first use, so an install from another file's static initialiser already finds a
    // constructed slot.
    static TKolvexHelpManagerProcs procs;
    return procs;
}

std::function<void()>& layoutOverviewSave()
{
    static std::function<void()> save;
    return save;
}

std::function<void()>& graphicOptionsLoad()
{
    static std::function<void()> load;
    return load;
}

std::function<void(qint32)>& automationErrorCodeHook()
{
    static std::function<void(qint32)> hook;
    return hook;
}

} // namespace
} // namespace KolvexMainWindowServices_impl

void InstallKolvexHelpManager(TKolvexHelpManagerProcs Procs)
{
    // Replaces the three callbacks together; one left empty in Procs disables just its own call.
    KolvexMainWindowServices_impl::helpManager() = std::move(Procs);
}

void CreateKolvexHelpManager()
{
    // Calling an empty std::function throws std::bad_function_call, hence the test. The reference
    // leads into the slot itself, so the slot must not be reassigned while its callback runs.
    if (const auto& create = KolvexMainWindowServices_impl::helpManager().Create)
        create();
}

void FreeKolvexHelpManager()
{
    if (const auto& free = KolvexMainWindowServices_impl::helpManager().Free)
        free();
}

void KolvexHelpLanguageChanged()
{
    if (const auto& changed = KolvexMainWindowServices_impl::helpManager().LanguageChanged)
        changed();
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

void InstallGraphicOptionsLoad(std::function<void()> Load)
{
    KolvexMainWindowServices_impl::graphicOptionsLoad() = std::move(Load);
}

void LoadGraphicOptionsSettings()
{
    if (const auto& load = KolvexMainWindowServices_impl::graphicOptionsLoad())
        load();
}

void InstallKolvexAutomationErrorCodeHook(std::function<void(qint32 Code)> Hook)
{
    KolvexMainWindowServices_impl::automationErrorCodeHook() = std::move(Hook);
}

void SetKolvexAutomationErrorCode(qint32 Code)
{
    if (const auto& hook = KolvexMainWindowServices_impl::automationErrorCodeHook())
        hook(Code);
}
