/*
 * Connects the input-mask registry to the data grid and the selection dialog to the registry's
 * dialog steps. Each connection has an install and a remove function, and a flag tells the remove
 * function whether there is anything to undo. The start-up steps receive both pairs, so they can
 * set up and take down each connection separately.
 */
#include "projects/dialogs/ProjectsDialogsStart.h"

#include "config/KolvexStartupSteps.h"
#include "config/frames/KolvexGridMask.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/dialogs/TDlgSelMaske.h"
#include "ui/grid/KolvexCxGridServices.h"

namespace ProjectsDialogsStart_impl {
namespace {

// The grid mask of a table: the first mask of its list in the system's registry, shared with
// every other user of that mask.
class TGridMaskRegistration final : public IKolvexGridMaskRegistration {
public:
    std::shared_ptr<IKolvexGridMask> TryLoadGridMask(const QString& tableDescriptor) override
    {
        TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
        // Without a system registry the grid gets an empty pointer, the same answer as for a table
        // that has no mask.
        if (!registration)
            return {};
        TKolvexSharedMask mask = registration->TryLoadGridMask(tableDescriptor);
        return mask ? CreateKolvexGridMask(std::move(mask)) : std::shared_ptr<IKolvexGridMask>();
    }
};

// Its address is handed out on installation and compared on removal, so it has to be this one
// static object.
TGridMaskRegistration gGridMasks;
bool gGridInstalled = false;
bool gHookInstalled = false;

} // namespace
} // namespace ProjectsDialogsStart_impl

using namespace ProjectsDialogsStart_impl;

void InstallProjectsDialogHooks()
{
    SetSelectInputMaskHook(&SelectInputMask);
    gHookInstalled = true;
}

void RemoveProjectsDialogHooks()
{
    if (gHookInstalled)
        SetSelectInputMaskHook({});
    gHookInstalled = false;
}

void InstallProjectsGridMaskRegistration()
{
    InstallKolvexGridMaskRegistration(&gGridMasks);
    gGridInstalled = true;
}

void RemoveProjectsGridMaskRegistration()
{
    if (!gGridInstalled)
        return;
    // Installing null returns the registration that was active. If that was another one, set after
    // ours, it is put straight back, so only our own is withdrawn.
    IKolvexGridMaskRegistration* previous = InstallKolvexGridMaskRegistration(nullptr);
    if (previous != &gGridMasks)
        InstallKolvexGridMaskRegistration(previous);
    gGridInstalled = false;
}

void RegisterProjectsDialogsStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Services, QStringLiteral("input-mask grid masks"), &InstallProjectsGridMaskRegistration,
                   &RemoveProjectsGridMaskRegistration);
    Steps.Register(kstp_UserInterface, QStringLiteral("input-mask selection"), &InstallProjectsDialogHooks,
                   &RemoveProjectsDialogHooks);
}
