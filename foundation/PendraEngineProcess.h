#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

// The process of the analysis program: a program (an existing executable regular file) with
// its argument list, started without a shell in a working folder, waited for until it ends or
// the user cancels, and ended on cancel.
class IPendraEngineProcess {
public:
    virtual ~IPendraEngineProcess() = default;
    // Starts the process; false with the system's error text when it cannot be started.
    virtual bool Start(const QString& Program, const QStringList& Arguments, const QString& WorkingFolder,
                       QString& Error) = 0;
    // Runs the event loop until the process has ended (true) or Cancelled answers true (false);
    // Cancelled is asked whenever the loop has handled the pending events.
    virtual bool WaitForFinished(const std::function<bool()>& Cancelled) = 0;
    // Ends a running process: asked to end, then killed when it has not ended after a while.
    virtual void Terminate() = 0;
};

using TPendraEngineProcessFactory = std::function<std::unique_ptr<IPendraEngineProcess>()>;
// Installs the maker of the processes (an empty one restores the real one over QProcess) and
// returns the previous one.
TPendraEngineProcessFactory SetPendraEngineProcessFactory(TPendraEngineProcessFactory Factory);
std::unique_ptr<IPendraEngineProcess> CreatePendraEngineProcess();

// The posting of a main-window command (command, argument); installed by the program. Without
// one nothing is posted. Returns the previous hook.
using TPendraMainWindowCommandHook = std::function<void(int, qintptr)>;
TPendraMainWindowCommandHook SetPendraMainWindowCommandHook(TPendraMainWindowCommandHook Hook);
void PendraPostMainWindowCommand(int Command, qintptr Argument);
