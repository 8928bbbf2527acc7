/*
 * Starts a program binary in a folder tree of its own and lets a test look at what the program
 * stored there. SetUp fills Folder and Environment, Start hands that environment to a process and
 * keeps it in FProcesses, and TearDown ends what is left. Reads of the program's settings run in
 * the test process through InChildFolders, which points two XDG variables at the program's folders
 * for the length of the read and then puts back the values SetUp saved. So SetUp must have run to
 * its end before a start or a read.
 */
#include "tests/support/KolvexProgramTest.h"

#include "core/collections/KolvexRegistry.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QTimer>
#include <QtCore/QUuid>

#include <utility>

namespace KolvexProgramTest_impl {
namespace {

// The key and value of the program state under which the main window stores its process id as
// the last step of its start.
const QString kSystemKey = QStringLiteral("System\\");
const QString kHandleValue = QStringLiteral("Handle");

// The execute bit is what lets the owner enter a folder; without it nothing could be created
// inside.
constexpr QFileDevice::Permissions kPrivate = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

} // namespace
} // namespace KolvexProgramTest_impl

TKolvexProgramTest::TKolvexProgramTest(QString programFile)
    : FProgramFile(std::move(programFile))
{
}

void TKolvexProgramTest::SetUp()
{
    using namespace KolvexProgramTest_impl;
    // Skipping returns from SetUp here, so Folder and Environment stay empty. TearDown still runs
    // and finds no process.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "runs under dbus-run-session";
    // Eight hex digits of a random UUID keep tests that share the temporary root apart. The
    // closing "/" lets names be appended directly.
    Folder = TestTempRoot() + QStringLiteral("/program-") + QUuid::createUuid().toString(QUuid::Id128).left(8) + u'/';
    QDir().mkpath(Folder);
    QFile::setPermissions(Folder, kPrivate);
    Environment = QProcessEnvironment::systemEnvironment();
    const std::pair<const char*, const char*> folders[] = {
        {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "cache"},
        {"XDG_STATE_HOME", "state"},   {"XDG_RUNTIME_DIR", "run"}, {"TMPDIR", "tmp"}};
    for (const auto& [variable, name] : folders) {
        const QString folder = Folder + QLatin1String(name);
        QDir().mkpath(folder);
        QFile::setPermissions(folder, kPrivate);
        Environment.insert(QLatin1String(variable), folder);
    }
    Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    // Saved for SwapFolders(false). A variable that is unset reads as an empty string here.
    FConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    FDataHome = qEnvironmentVariable("XDG_DATA_HOME");
}

void TKolvexProgramTest::TearDown()
{
    for (const auto& process : FProcesses) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(10000);
        }
    }
}

QProcess* TKolvexProgramTest::Start(const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(Environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(FProgramFile, arguments);
    EXPECT_TRUE(process->waitForStarted(10000)) << FProgramFile.toStdString();
    // The vector may move its unique_ptrs when it grows, but not the processes, so pointers
    // returned earlier stay valid until the fixture is destroyed.
    FProcesses.push_back(std::move(process));
    return FProcesses.back().get();
}

int TKolvexProgramTest::Run(const QStringList& arguments)
{
    QProcess* process = Start(arguments);
    EXPECT_TRUE(WaitForEnd(process)) << arguments.join(u' ').toStdString();
    return ExitCode(process);
}

bool TKolvexProgramTest::WaitForEnd(QProcess* process, int timeoutMs)
{
    // The state is asked first because waitForFinished() returns false for a process that has
    // already ended.
    return process->state() == QProcess::NotRunning || process->waitForFinished(timeoutMs);
}

int TKolvexProgramTest::ExitCode(const QProcess* process)
{
    return process->state() == QProcess::NotRunning && process->exitStatus() == QProcess::NormalExit
               ? process->exitCode()
               : -1;
}

bool TKolvexProgramTest::WaitForStartupEnd(QProcess* process, int timeoutMs)
{
    // Taken once at the start, as QProcess forgets the id when the process ends.
    const qint32 id = qint32(process->processId());
    const auto ended = [&] { return process->state() == QProcess::NotRunning || Handle() == id; };
    if (ended())
        return Handle() == id;
    // The store is written through a temporary file: its folders are watched, from the settings
    // folder down, each as it appears.
    const QString store = InChildFolders([] { return RegistryStoreFileName(); });
    const QString settings = QDir::cleanPath(Environment.value(QStringLiteral("XDG_CONFIG_HOME")));
    QFileSystemWatcher watcher;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // Walks up from the store's folder to the settings folder and watches those that exist by now.
    // A folder created later changes its watched parent, which runs this again and adds the new
    // one.
    const auto check = [&] {
        for (QString folder = QFileInfo(store).absolutePath(); folder.startsWith(settings);
             folder = QFileInfo(folder).absolutePath()) {
            if (QFileInfo(folder).isDir() && !watcher.directories().contains(folder))
                watcher.addPath(folder);
            if (folder == settings)
                break;
        }
        if (ended())
            loop.quit();
    };
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &loop, check);
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The watches are set before ended() is asked again: a write before them is seen by the
    // question, a write after them by the watcher. A quit() before exec() has no effect, so the
    // question is repeated below.
    check();
    deadline.start(timeoutMs);
    if (!ended())
        loop.exec();
    return Handle() == id;
}

void TKolvexProgramTest::SwapFolders(bool child)
{
    // This changes the environment of the whole test process, so a read between the two swaps must
    // not leave early.
    qputenv("XDG_CONFIG_HOME",
            (child ? Environment.value(QStringLiteral("XDG_CONFIG_HOME")) : FConfigHome).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (child ? Environment.value(QStringLiteral("XDG_DATA_HOME")) : FDataHome).toLocal8Bit());
}

qint32 TKolvexProgramTest::Handle()
{
    using namespace KolvexProgramTest_impl;
    return InChildFolders([] { return ReadRegistryInteger(kSystemKey, QString(), kHandleValue, 0); });
}

QString TKolvexProgramTest::SystemValue(const QString& name)
{
    using namespace KolvexProgramTest_impl;
    return InChildFolders(
        [&name] { return ReadRegistryString(kSystemKey, QString(), name, QStringLiteral("<none>")); });
}

QString TKolvexProgramTest::DatabaseFile() const
{
    return Folder + QStringLiteral("data/Kolvex-System/Kolvex/Kolvex.sqlite");
}
