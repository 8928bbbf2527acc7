#pragma once

#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The fixture of the program tests: the real program binary started with private folders below
// the test's temporary root (settings, data, cache, state, runtime and temporary files, each
// 0700), headless and without the leak check. The tests run under dbus-run-session, so that
// the program's session bus is the test's own; elsewhere they are skipped.
class TKolvexProgramTest : public ::testing::Test {
protected:
    explicit TKolvexProgramTest(QString programFile);
    void SetUp() override;
    // Kills what is still running.
    void TearDown() override;

    static constexpr int kProgramTimeoutMs = 60000;

    QProcess* Start(const QStringList& arguments);
    // Starts the program and waits for its end: its exit code, -1 when it did not end normally.
    int Run(const QStringList& arguments);
    bool WaitForEnd(QProcess* process, int timeoutMs = kProgramTimeoutMs);
    // Exit code of a process that ended normally, else -1.
    static int ExitCode(const QProcess* process);
    // Waits until the program's start-up has ended (its process id is the instance handle that
    // other starts find) or the program ended; watches the settings store, never polls it.
    bool WaitForStartupEnd(QProcess* process, int timeoutMs = kProgramTimeoutMs);

    // The program's settings and data, read from the test process.
    template <class F>
    auto InChildFolders(F&& read)
    {
        SwapFolders(true);
        auto result = read();
        SwapFolders(false);
        return result;
    }
    // The instance handle and a value of the program state's key ("<none>" when there is none).
    qint32 Handle();
    QString SystemValue(const QString& name);
    // The user's embedded project database of the development application folder.
    QString DatabaseFile() const;

    // The folder of the test, with "/"; the program's environment.
    QString Folder;
    QProcessEnvironment Environment;

private:
    void SwapFolders(bool child);

    QString FProgramFile;
    std::vector<std::unique_ptr<QProcess>> FProcesses;
    QString FConfigHome;
    QString FDataHome;
};
