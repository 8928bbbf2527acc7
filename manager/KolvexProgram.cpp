#include "manager/KolvexProgram.h"

#include "config/KolvexStartupSteps.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TExtIniFile.h"
#include "core/messages/EKolvexError.h"
#include "manager/KolvexAutomation.h"
#include "manager/KolvexInstance.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "ui/forms/KAction.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexErrorDlg.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexMethodWindows.h"

#include <QtCore/QCoreApplication>
#include <QtDBus/QDBusConnection>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <cstdio>

namespace KolvexProgram_impl {
namespace {

void showPlainMessage(const QString& text)
{
    QMessageBox::warning(nullptr, QStringLiteral("Kolvex"), text);
}

// Writes the value under System\ of the fixed key; false when the store refuses it.
bool writeSystemValue(const QString& name, const QString& value)
{
    try {
        WriteRegistryString(KolvexSystemKey, QString(), name, value);
        return true;
    } catch (...) {
        return false;
    }
}

// The first instance's answer to a command of a second start.
bool takeOver(TKolvexOM* window, int command)
{
    if (!window || !KolvexStartupFinished())
        return false;
    switch (command) {
    case kmc_BringToFront:
        // Sent: processed before the answer goes back.
        window->HandleKolvexMessage(KolvexMK3Message(), kmc_BringToFront, 0);
        return true;
    case kmc_OpenHandedOverFile:
    case kmc_ExecuteMethodText:
        PostKolvexMessage(window, KolvexMK3Message(), command, 0);
        return true;
    default:
        return false;
    }
}

// The database tree's root with its databases listed, as the commands that look databases up
// have it; without a tree (the start failed) the database cannot be found (error code 6).
TKOMDB_Databases& expandedDatabases(TKolvexOM& window, const QString& databaseName)
{
    window.KOM_ExpandDataBases();
    TKOMDB_Databases* root = window.KOMDB_Databases();
    if (!root) {
        SetKolvexAutomationErrorCode(6);
        throw EKolvexError::CreateResFmt(2465, {databaseName});
    }
    return *root;
}

} // namespace
} // namespace KolvexProgram_impl

QString KolvexInstanceNotDisplayedText()
{
    return QStringLiteral("A running Kolvex instance was found but cannot be displayed.\n"
                          "\n"
                          "If you have started Kolvex as a service make sure using\n"
                          "the command switch -service while starting the Kolvex-Service.\n"
                          "\n"
                          "This allows to start a standalone Kolvex on this system\n"
                          "additionally to the service.");
}

QString KolvexNoInstanceFolderText()
{
    return QStringLiteral("Kolvex cannot tell whether it is running already: it has no private folder\n"
                          "for its instance names.\n"
                          "\n"
                          "Set XDG_RUNTIME_DIR to a folder of your own that only you may use (mode 0700),\n"
                          "or let Kolvex create \"Kolvex-System/run\" in your state folder\n"
                          "($XDG_STATE_HOME, by default ~/.local/state).");
}

QList<int> KolvexHandOverToRunningInstance(TKolvexInstanceLock& Lock, const KOLVEX_StartInfo& StartInfo,
                                           const std::function<void(const QString& Text)>& ShowMessage)
{
    using namespace KolvexProgram_impl;
    QList<int> handed;
    // The instance's answer decides, not Handle: the value under the fixed key is shared by the
    // interactive and the background instance, so it may be stale or 0 while this kind runs. A
    // running instance takes the command only once its start-up has finished.
    const bool shown = Lock.Send(kmc_BringToFront, KolvexHandOverTimeoutMs);
    if (!shown) {
        if (ShowMessage)
            ShowMessage(KolvexInstanceNotDisplayedText());
        return handed;
    }
    handed.append(kmc_BringToFront);
    if (!StartInfo.LoadGraphicFile.isEmpty() && writeSystemValue(KolvexOpenFileNameValue, StartInfo.LoadGraphicFile) &&
        Lock.Send(kmc_OpenHandedOverFile, KolvexHandOverTimeoutMs))
        handed.append(kmc_OpenHandedOverFile);
    if (!StartInfo.ExecuteMethod.isEmpty() && writeSystemValue(KolvexExecuteMethodValue, StartInfo.ExecuteMethod) &&
        Lock.Send(kmc_ExecuteMethodText, KolvexHandOverTimeoutMs))
        handed.append(kmc_ExecuteMethodText);
    return handed;
}

TKolvexStartPlan KolvexStartPlanOf(const KOLVEX_StartInfo& StartInfo, const QStringList& Arguments)
{
    TKolvexStartPlan plan;
    plan.InstanceName = KolvexInstanceName(StartInfo.StartAsService);
    plan.Mode = KolvexAutomationStartMode(Arguments);
    plan.TakesLock = plan.Mode == kasm_Standalone;
    plan.OnlyRegistration = plan.Mode == kasm_Register || plan.Mode == kasm_Unregister;
    return plan;
}

int KolvexProgramBlock(const QStringList& Arguments, const QString& ApplicationEXE)
{
    using namespace KolvexProgram_impl;
    // 1. and 2. The start information and the instance name.
    SetKolvexStartCommandLine(Arguments, ApplicationEXE);
    KOLVEX_StartInfo startInfo;
    ReadStartInfo(startInfo);
    const TKolvexStartPlan plan = KolvexStartPlanOf(startInfo, Arguments);
    const TKolvexAutomationStartMode mode = plan.Mode;
    TKolvexInstanceLock lock(KolvexInstanceServerName(plan.InstanceName));

    // 3. and 5. Only a start by hand takes the lock; a second start hands over and ends.
    if (plan.TakesLock) {
        const TKolvexInstanceLock::TResult result = lock.Acquire();
        if (result == TKolvexInstanceLock::kil_Failed && KolvexInstanceFolder().isEmpty()) {
            showPlainMessage(KolvexNoInstanceFolderText());
            return 1;
        }
        if (result != TKolvexInstanceLock::kil_First) {
            KolvexHandOverToRunningInstance(lock, startInfo, &showPlainMessage);
            return 0;
        }
    }

    // 4.2 The automation registration of every start.
    try {
        UpdateKolvexAutomationRegistration(mode, ApplicationEXE);
    } catch (const std::exception& e) {
        showPlainMessage(ExceptionMessage(e));
        return 1;
    }
    if (plan.OnlyRegistration)
        return 0;

    // 4.3 and 4.4.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kolvex"));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    SetKolvexStartedByAutomation(mode == kasm_Automation);
    TKolvexAutomation automation;
    if (mode == kasm_Automation && !automation.Start(QDBusConnection::sessionBus()))
        std::fprintf(stderr, "Kolvex: the automation service could not be offered on the session bus.\n");

    TKolvexOM* window = nullptr;
    try {
        window = TKolvexOM::Create();
    } catch (const std::exception& e) {
        HandleApplicationException(nullptr, e);
        try {
            KolvexStartupSteps().Stop();
        } catch (...) {
        }
        return 1;
    }
    CreateKolvexErrorDlg();
    CreateKAction();
    automation.IsStarted = [] { return KolvexStartupFinished(); };
    automation.SetLastError(0, window->LastAutomationErrorText());
    window->OnAutomationError = [&automation](const QString& text) { automation.SetLastError(0, text); };
    automation.OnLastRelease = [window] {
        bool shutDown = false;
        window->COM_ServerLastRelease(shutDown);
    };
    automation.OnExecuteMethodParams = [window](qint32 id, const QString& params) {
        window->MethodHandler().InternalExecuteMethodParams(id, params);
    };
    automation.OnCheckMethod = [window](qint32 id) { window->Methods().COM_CheckCalledMethodReferenz(id); };
    automation.OnCheckPlugin = [window](const QString& name) { window->Methods().COM_CheckCalledPluginReferenz(name); };
    automation.OnOpenDatabase = [window](const QString& name, const QString& user, const QString& password) {
        expandedDatabases(*window, name).COM_OpenDatabase(name, user, password);
    };
    automation.OnSelectObject = [window](const QString& params) {
        TExtMemIniFile ini;
        ini.SetStringsFromString(params);
        const QString name = ini.ReadString(QStringLiteral("Params"), QStringLiteral("Database"), QString());
        expandedDatabases(*window, name).COM_SelectObject(params);
    };
    automation.OnPrintCOMPrint = [](const QString& params) -> qint32 {
        auto* graphics = RunningMethodWindow<IKolvexGraphicsWindow>(CWT_GrfMain);
        return graphics ? graphics->Print_COMPrint(params) : 0;
    };
    lock.SetCommandHandler([window](int command) { return takeOver(window, command); });

    // 4.5 The message loop until the main window has closed.
    int result = window->Terminated() ? 1 : 0;
    if (!window->Terminated()) {
        if (window->StartMinimized())
            window->showMinimized();
        else if (window->ShowMainForm())
            window->show();
        result = QCoreApplication::exec();
    }
    // 4.6 No further starts find this instance.
    lock.SetCommandHandler({});
    lock.Release();
    automation.Stop();
    window->Free();
    SetKolvexStartedByAutomation(false);
    return result;
}
