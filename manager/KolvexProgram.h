#pragma once

#include "config/TK_KolvexConfig.h"
#include "manager/KolvexAutomation.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class TKolvexInstanceLock;

// The program block: the first code of the program after the application object exists.
//
// It reads the start information from the arguments (without the program name), chooses the
// instance name ("KolvexServiceInstance" with "-service", "KolvexInstance" otherwise) and, for a
// start by hand, takes the instance lock. A second start hands its file and method to the
// running instance and ends without a window. The first instance updates its automation
// registration ("--register" and "--unregister" only do that and end), creates the main window,
// the error dialog and the action window, runs the message loop until the main window has
// closed and gives the lock up. Starts by the automation system ("--automation"), and to
// register or unregister, never take the lock and always run as first instance.
//
// The libraries' start-up steps must be registered in KolvexStartupSteps() before. Returns the
// exit code.
int KolvexProgramBlock(const QStringList& Arguments, const QString& ApplicationEXE);

// What a start does before it creates any window.
struct TKolvexStartPlan {
    // "KolvexServiceInstance" with "-service", "KolvexInstance" otherwise.
    QString InstanceName;
    TKolvexAutomationStartMode Mode = kasm_Standalone;
    // Only a start by hand takes the instance lock (and may turn out to be a second start).
    bool TakesLock = false;
    // "--register" and "--unregister" update the registration and end.
    bool OnlyRegistration = false;
};
TKolvexStartPlan KolvexStartPlanOf(const KOLVEX_StartInfo& StartInfo, const QStringList& Arguments);

// The text a second start shows when the running instance cannot be displayed.
QString KolvexInstanceNotDisplayedText();
// The text a start shows when there is no private folder for the instance names.
QString KolvexNoInstanceFolderText();

// The hand-over of a second start through the connected lock: when the running instance takes
// command 23 (brought to the front; it refuses until its start-up has finished), the file goes to
// OpenFileName under System\ of the fixed key with command 17, then the method text to
// ExecuteMethod with command 60; a value that cannot be written is not handed over. When the
// instance cannot be reached or displayed, ShowMessage gets KolvexInstanceNotDisplayedText and
// nothing is handed over. Returns the commands the running instance took over, in order.
QList<int> KolvexHandOverToRunningInstance(TKolvexInstanceLock& Lock, const KOLVEX_StartInfo& StartInfo,
                                           const std::function<void(const QString& Text)>& ShowMessage);

// How long a second start waits for each answer of the running instance.
constexpr int KolvexHandOverTimeoutMs = 5000;
