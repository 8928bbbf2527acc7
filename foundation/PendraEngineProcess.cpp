/*
 * Runs the analysis program through QProcess, behind a factory that can be replaced, and passes
 * main-window commands to an installed hook. A caller creates a process, starts it, waits for it
 * and, when the wait answers false, terminates it. The factory and the hook are function-local
 * statics shared by the whole program.
 */
#include "foundation/PendraEngineProcess.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QThread>

namespace PendraEngineProcess_impl {
namespace {

// How long a program asked to end may take before it is killed.
constexpr int kTerminateMilliseconds = 3000;

class TQtEngineProcess final : public IPendraEngineProcess {
public:
    bool Start(const QString& Program, const QStringList& Arguments, const QString& WorkingFolder,
               QString& Error) override
    {
        const QFileInfo program(Program);
        if (!program.isFile() || !program.isExecutable()) {
            Error = QStringLiteral("no executable file");
            return false;
        }
        // The absolute path keeps a relative program name from being resolved against the working
        // folder set below.
        FProcess.setProgram(program.absoluteFilePath());
        FProcess.setArguments(Arguments);
        FProcess.setWorkingDirectory(WorkingFolder);
        // With the null device on all three streams the program cannot stall on a full output pipe
        // or wait for input.
        FProcess.setStandardInputFile(QProcess::nullDevice());
        FProcess.setStandardOutputFile(QProcess::nullDevice());
        FProcess.setStandardErrorFile(QProcess::nullDevice());
        FProcess.start(QIODevice::ReadOnly);
        if (!FProcess.waitForStarted()) {
            Error = FProcess.errorString();
            return false;
        }
        return true;
    }
    bool WaitForFinished(const std::function<bool()>& Cancelled) override
    {
        if (FProcess.state() == QProcess::NotRunning)
            return true;
        if (Cancelled && Cancelled())
            return false;
        QEventLoop loop;
        QObject::connect(&FProcess, &QProcess::finished, &loop, &QEventLoop::quit);
        // A process that fails to start emits no finished signal, so errors are watched too; an
        // error that leaves the process running does not end the wait.
        QObject::connect(&FProcess, &QProcess::errorOccurred, &loop, [&loop, this] {
            if (FProcess.state() == QProcess::NotRunning)
                loop.quit();
        });
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread()))
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, [&loop, &Cancelled] {
                if (Cancelled && Cancelled())
                    loop.quit();
            });
        // The state is read again because Cancelled may have handled events above; an end
        // signalled before the connections were made would leave the loop waiting.
        if (FProcess.state() != QProcess::NotRunning)
            loop.exec();
        // The state decides, not what stopped the loop: a process that ended just as the user
        // cancelled counts as finished.
        return FProcess.state() == QProcess::NotRunning;
    }
    void Terminate() override
    {
        if (FProcess.state() == QProcess::NotRunning)
            return;
        FProcess.terminate();
        if (!FProcess.waitForFinished(kTerminateMilliseconds)) {
            FProcess.kill();
            // Waits without a time limit, so the QProcess is not destroyed while its process still
            // runs.
            FProcess.waitForFinished(-1);
        }
    }
    ~TQtEngineProcess() override { Terminate(); }

private:
    QProcess FProcess;
};

TPendraEngineProcessFactory& factory()
{
    static TPendraEngineProcessFactory installed;
    return installed;
}

TPendraMainWindowCommandHook& commandHook()
{
    static TPendraMainWindowCommandHook installed;
    return installed;
}

} // namespace
} // namespace PendraEngineProcess_impl

TPendraEngineProcessFactory SetPendraEngineProcessFactory(TPendraEngineProcessFactory Factory)
{
    using namespace PendraEngineProcess_impl;
    TPendraEngineProcessFactory previous = std::move(factory());
    factory() = std::move(Factory);
    return previous;
}

std::unique_ptr<IPendraEngineProcess> CreatePendraEngineProcess()
{
    using namespace PendraEngineProcess_impl;
    // An empty factory means the real process.
    if (factory())
        return factory()();
    return std::make_unique<TQtEngineProcess>();
}

TPendraMainWindowCommandHook SetPendraMainWindowCommandHook(TPendraMainWindowCommandHook Hook)
{
    using namespace PendraEngineProcess_impl;
    TPendraMainWindowCommandHook previous = std::move(commandHook());
    commandHook() = std::move(Hook);
    return previous;
}

void PendraPostMainWindowCommand(int Command, qintptr Argument)
{
    using namespace PendraEngineProcess_impl;
    if (commandHook())
        commandHook()(Command, Argument);
}
