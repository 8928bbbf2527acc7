/*
 * Looks up running method windows through the main window and holds the one process-wide online
 * support function, installed at run time.
 */
#include "ui/forms/KolvexMethodWindows.h"

#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexServices.h"

namespace KolvexMethodWindows_impl {
namespace {

std::function<void()>& onlineSupport()
{
    static std::function<void()> show;
    return show;
}

} // namespace
} // namespace KolvexMethodWindows_impl

TKolvexMethodForm* RunningMethodForm(TMethodIdent Ident)
{
    IKolvexMainWindow* mainWindow = KolvexMainWindow();
    // Without a main window no method counts as running.
    return mainWindow ? mainWindow->FindMethodForm(Ident) : nullptr;
}

void InstallKolvexOnlineSupport(std::function<void()> Show)
{
    KolvexMethodWindows_impl::onlineSupport() = std::move(Show);
}

bool ShowKolvexOnlineSupport()
{
    const std::function<void()>& show = KolvexMethodWindows_impl::onlineSupport();
    // Calling an empty std::function would throw.
    if (!show)
        return false;
    show();
    return true;
}
