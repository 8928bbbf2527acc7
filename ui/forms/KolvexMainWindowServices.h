#pragma once

#include <functional>

// What the main window's start-up and shutdown ask of subsystems that come later. Each service
// does nothing until its subsystem installs it; installing an empty one uninstalls it.

// The help manager of the help system: created at the first activation of the main window and
// freed when the main window is destroyed.
struct TKolvexHelpManagerProcs {
    std::function<void()> Create;
    std::function<void()> Free;
};
void InstallKolvexHelpManager(TKolvexHelpManagerProcs Procs);
void CreateKolvexHelpManager();
void FreeKolvexHelpManager();

// The complete save of the layout-overview settings of the graphics window, run when the main
// window writes its settings on destroy.
void InstallLayoutOverviewSettingsSave(std::function<void()> Save);
void SaveLayoutOverviewSettings();

// The update methods that the start-up commands 34, 68 and 74 start (system update, finishing
// and running the online update) implement this on their method form, so that the start-up can
// tell them why they were started.
class IKolvexUpdateMethodStart {
public:
    virtual void SetDoAutoUpdate(bool Value) = 0;
    virtual void SetDoOnlineUpdate(bool Value) = 0;
    virtual void SetDoFinishOnlineUpdate(bool Value) = 0;

protected:
    ~IKolvexUpdateMethodStart() = default;
};
