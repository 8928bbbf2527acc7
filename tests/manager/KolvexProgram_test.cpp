// The start decision of the program block and the hand-over between two instances.

#include "core/collections/KolvexRegistry.h"
#include "manager/KolvexInstance.h"
#include "manager/KolvexProgram.h"
#include "manager/MainForm.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtCore/QUuid>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace KolvexProgram_test {
namespace {

// Takes a runtime const char*, which QStringLiteral cannot, so the fields of the case tables below
// can pass through it as well as literals.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// The start plan for a command line (the "-af" folder and files must exist to count).
TEST(KolvexStartPlanTest, CommandLinesDecideInstanceNameLockAndRegistration)
{
    const QString file = TestTempRoot() + QStringLiteral("/plan.kgf");
    // The temporary QFile closes at the end of the statement and leaves an empty file behind. Its
    // existence is what counts; nothing here needs content in it.
    QFile(file).open(QIODevice::WriteOnly);
    // TakesLock and OnlyRegistration are never both true: the standalone rows take the lock, the
    // two registration rows only register, and the automation rows do neither. The instance name
    // follows "-service" alone, so it changes independently of the mode, as the row with both
    // "-service" and "--automation" shows.
    const struct {
        const char* Name;
        QStringList Arguments;
        const char* Instance;
        TKolvexAutomationStartMode Mode;
        bool TakesLock;
        bool OnlyRegistration;
    } cases[] = {
        {"plain start", {}, "KolvexInstance", kasm_Standalone, true, false},
        {"file", {file}, "KolvexInstance", kasm_Standalone, true, false},
        {"background", {Q("-service")}, "KolvexServiceInstance", kasm_Standalone, true, false},
        {"background in capitals", {Q("-SERVICE")}, "KolvexServiceInstance", kasm_Standalone, true, false},
        {"notification area", {Q("-ti")}, "KolvexInstance", kasm_Standalone, true, false},
        {"method", {Q("-em12")}, "KolvexInstance", kasm_Standalone, true, false},
        {"automation", {Q("--automation")}, "KolvexInstance", kasm_Automation, false, false},
        {"automation of the background instance", {Q("-service"), Q("--automation")}, "KolvexServiceInstance",
         kasm_Automation, false, false},
        {"register", {Q("--register")}, "KolvexInstance", kasm_Register, false, true},
        {"unregister with a file", {file, Q("--unregister")}, "KolvexInstance", kasm_Unregister, false, true},
        {"last switch counts", {Q("--register"), Q("--automation")}, "KolvexInstance", kasm_Automation, false, false},
        {"switch with one dash is no automation switch", {Q("-automation")}, "KolvexInstance", kasm_Standalone,
         true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        KOLVEX_StartInfo info;
        // The argument lists hold no program name; the program path goes in separately. The plan
        // is then made from both the filled info and the raw arguments, so the two calls must get
        // the same list.
        ReadStartInfo(info, c.Arguments, QStringLiteral("/opt/kolvex/bin/kolvex"));
        const TKolvexStartPlan plan = KolvexStartPlanOf(info, c.Arguments);
        EXPECT_EQ(plan.InstanceName, Q(c.Instance));
        EXPECT_EQ(plan.Mode, c.Mode);
        EXPECT_EQ(plan.TakesLock, c.TakesLock);
        EXPECT_EQ(plan.OnlyRegistration, c.OnlyRegistration);
    }
    // The server name carries the user id.
    EXPECT_EQ(KolvexInstanceServerName(Q("KolvexInstance")),
              Q("KolvexInstance-") + QString::number(::getuid()));
}

// A first instance in a thread of its own (a second start waits for its answers).
class FirstInstance {
public:
    // The lock is created, acquired and given its handler on FThread, whose event loop keeps
    // serving it while the test thread blocks in a second start. The anchor must move before the
    // call: a blocking queued call to an object of the calling thread would deadlock. Because the
    // constructor waits for the lambda, the result is settled and the name is taken, or refused,
    // when it returns.
    FirstInstance(const QString& serverName, bool accept)
        : FAccept(accept)
    {
        FThread.start();
        FAnchor.moveToThread(&FThread);
        QMetaObject::invokeMethod(
            &FAnchor,
            [this, serverName] {
                FLock = std::make_unique<TKolvexInstanceLock>(serverName);
                FResult = FLock->Acquire();
                // The lists are filled inside the lock's callback and read by the test thread,
                // hence the mutex. The returned value is the answer to the second start: false to
                // command 23 makes it stop there, so 17 and 60 never follow.
                FLock->SetCommandHandler([this](int command) {
                    QMutexLocker locker(&FMutex);
                    FCommands.append(command);
                    // What the registry holds when the command arrives.
                    FFilesSeen.append(ReadRegistryString(KolvexSystemKey, QString(), KolvexOpenFileNameValue, QString()));
                    return FAccept;
                });
            },
            Qt::BlockingQueuedConnection);
    }
    // The lock is destroyed on the thread that made it, and this must come before quit(): with the
    // event loop ended, nobody would run the lambda and the blocking call would wait forever.
    // wait() is needed because a QThread must not be destroyed while it still runs.
    ~FirstInstance()
    {
        QMetaObject::invokeMethod(&FAnchor, [this] { FLock.reset(); }, Qt::BlockingQueuedConnection);
        FThread.quit();
        FThread.wait();
    }

    // Needs no mutex: FResult is written once, before the constructor returns, and not afterwards.
    TKolvexInstanceLock::TResult Result() const { return FResult; }
    // Returns a copy made under the mutex, so the caller can compare it while further commands
    // arrive.
    QList<int> Commands()
    {
        QMutexLocker locker(&FMutex);
        return FCommands;
    }
    QStringList FilesSeen()
    {
        QMutexLocker locker(&FMutex);
        return FFilesSeen;
    }

private:
    QThread FThread;
    // Has no job but to live on FThread, as the target that makes the invoked lambdas run there.
    QObject FAnchor;
    std::unique_ptr<TKolvexInstanceLock> FLock;
    TKolvexInstanceLock::TResult FResult = TKolvexInstanceLock::kil_Failed;
    QMutex FMutex;
    QList<int> FCommands;
    QStringList FFilesSeen;
    // Read on FThread without the mutex; it is set before the thread starts and never changes.
    bool FAccept;
};

// Gives each test a private runtime folder, hence instance names nobody else listens on, and an
// empty registry store. The handed-over values travel through that store, while the commands
// travel over the socket.
class HandOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Short: a local socket's path holds at most 107 bytes, and the test root lies deep.
        const QString folder = TestTempRoot() + QStringLiteral("/r") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        QDir().mkpath(folder);
        // Owner-only rights are a precondition, not decoration: a runtime folder that others may
        // enter is passed over in favour of the state folder, as the instance folder test further
        // down shows.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setenv("XDG_RUNTIME_DIR", qPrintable(folder), 1);
        QFile::remove(RegistryStoreFileName());
        Name = KolvexInstanceServerName(QStringLiteral("KolvexInstance"));
        File = TestTempRoot() + QStringLiteral("/handed.kgf");
        QFile(File).open(QIODevice::WriteOnly);
    }
    void TearDown() override { QFile::remove(RegistryStoreFileName()); }

    // A second start with the arguments; the message it would show goes to Messages.
    QList<int> SecondStart(const QStringList& arguments)
    {
        // The result lists the commands the running instance accepted, not those sent: with a
        // refusing instance it is empty although command 23 arrived. A first instance must already
        // be listening, because Acquire() has to give kil_Second. The lock lives for this one
        // call, so every start connects anew.
        KOLVEX_StartInfo info;
        ReadStartInfo(info, arguments, QStringLiteral("/opt/kolvex/bin/kolvex"));
        TKolvexInstanceLock lock(Name);
        EXPECT_EQ(lock.Acquire(), TKolvexInstanceLock::kil_Second);
        return KolvexHandOverToRunningInstance(lock, info, [this](const QString& text) { Messages.append(text); });
    }
    static QString Value(const QString& name)
    {
        return ReadRegistryString(KolvexSystemKey, QString(), name, QStringLiteral("<none>"));
    }

    QString Name;
    QString File;
    // Collects over the whole test and is not cleared between starts, so the expected sizes are
    // running totals.
    QStringList Messages;
};

// One first instance serves all the cases, so its command list grows from case to case and is
// compared with a running total, not with the case's own list.
TEST_F(HandOverTest, FileAndMethodGoToTheRunningInstanceInOrder)
{
    FirstInstance first(Name, true);
    ASSERT_EQ(first.Result(), TKolvexInstanceLock::kil_First);
    WriteRegistryInteger(KolvexSystemKey, QString(), KolvexHandleValue, 4711);
    // Command 23 always leads, 17 announces a file and 60 a method. The order does not follow the
    // command line: the third row names the method first and still expects 23, 17, 60. From "-em12
    // x" the registry gets "12 x", the text after the switch.
    const struct {
        const char* Name;
        QStringList Arguments;
        QList<int> Handed;
        bool FileWritten;
        bool MethodWritten;
    } cases[] = {
        {"a file", {File}, {23, 17}, true, false},
        {"a method", {Q("-em12 x")}, {23, 60}, false, true},
        {"both: the file first", {Q("-em12 x"), File}, {23, 17, 60}, true, true},
        {"neither: only brought to the front", {}, {23}, false, false},
    };
    QList<int> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removing the store clears the file and method entries of the previous case, but takes
        // the handle with it, which is why the handle is written again.
        QFile::remove(RegistryStoreFileName());
        WriteRegistryInteger(KolvexSystemKey, QString(), KolvexHandleValue, 4711);
        EXPECT_EQ(SecondStart(c.Arguments), c.Handed);
        expected += c.Handed;
        EXPECT_EQ(first.Commands(), expected) << "each command reached the first instance once";
        EXPECT_EQ(Value(KolvexOpenFileNameValue), c.FileWritten ? File : Q("<none>"));
        EXPECT_EQ(Value(KolvexExecuteMethodValue), c.MethodWritten ? Q("12 x") : Q("<none>"));
        EXPECT_TRUE(Messages.isEmpty());
    }
    // The file was written before command 17 arrived.
    const QStringList seen = first.FilesSeen();
    // The handler notes one entry per command, so both lists share their indexes: 2 + 2 + 3 + 1 =
    // 8 entries, and index 1 is command 17 of the first case.
    ASSERT_EQ(seen.size(), expected.size());
    EXPECT_EQ(seen.at(1), File);
}

TEST_F(HandOverTest, WithoutTheInstancesAnswerNothingIsHandedOverAndTheUserIsTold)
{
    // Still in its first activation: it answers that it has no window.
    {
        // The block ends this instance before the next one starts; otherwise its name would still
        // be served.
        FirstInstance first(Name, false);
        WriteRegistryInteger(KolvexSystemKey, QString(), KolvexHandleValue, 4711);
        EXPECT_TRUE(SecondStart({File, Q("-em5")}).isEmpty());
        // Command 23 did arrive. Its refusal stops the hand-over before either registry value is
        // written, so no value is left over for a later start to pick up.
        EXPECT_EQ(first.Commands(), (QList<int>{23}));
        EXPECT_EQ(Value(KolvexOpenFileNameValue), Q("<none>"));
        EXPECT_EQ(Value(KolvexExecuteMethodValue), Q("<none>"));
        ASSERT_EQ(Messages.size(), 1);
    }
    // Nobody answers on the name: nothing is handed over.
    {
        KOLVEX_StartInfo info;
        ReadStartInfo(info, {File}, QStringLiteral("/opt/kolvex/bin/kolvex"));
        // Not acquired on purpose: the hand-over is called directly with a name that no server
        // listens on.
        TKolvexInstanceLock lock(Name);
        EXPECT_TRUE(KolvexHandOverToRunningInstance(lock, info, [this](const QString& text) {
                        Messages.append(text);
                    }).isEmpty());
        EXPECT_EQ(Value(KolvexOpenFileNameValue), Q("<none>"));
        ASSERT_EQ(Messages.size(), 2);
    }
    // The answer decides, not Handle: the background instance writes 0 there when it closes.
    {
        QFile::remove(RegistryStoreFileName());
        WriteRegistryInteger(KolvexSystemKey, QString(), KolvexHandleValue, 0);
        FirstInstance first(Name, true);
        // Despite the handle of 0 the file is handed over, and the message count stays at the two
        // from the blocks above.
        EXPECT_EQ(SecondStart({File}), (QList<int>{23, 17}));
        EXPECT_EQ(Value(KolvexOpenFileNameValue), File);
        EXPECT_EQ(Messages.size(), 2);
    }
    // Checks the text of the refused start, the first one collected: seven lines, two of them
    // empty.
    const QStringList lines = Messages.first().split(u'\n');
    EXPECT_EQ(lines, (QStringList{Q("A running Kolvex instance was found but cannot be displayed."), QString(),
                                  Q("If you have started Kolvex as a service make sure using"),
                                  Q("the command switch -service while starting the Kolvex-Service."), QString(),
                                  Q("This allows to start a standalone Kolvex on this system"),
                                  Q("additionally to the service.")}));
}

TEST_F(HandOverTest, AStaleNameIsTakenOverAndInstanceKindsDoNotMeet)
{
    // What a crashed instance leaves: the name, but nobody answering on it.
    const QString path = KolvexInstanceServerPath(Name);
    {
        // A plain file stands in for the socket left behind. It occupies the path, but a
        // connection to it fails, and that is what lets Acquire() replace it and still come out
        // first.
        QFile stale(path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    TKolvexInstanceLock lock(Name);
    EXPECT_EQ(lock.Acquire(), TKolvexInstanceLock::kil_First);
    EXPECT_TRUE(lock.Held());
    // The background instance runs beside it; a second background start finds that one.
    FirstInstance background(KolvexInstanceServerName(Q("KolvexServiceInstance")), true);
    EXPECT_EQ(background.Result(), TKolvexInstanceLock::kil_First);
    // Same name as the background instance, so it comes second and holds nothing, while the lock
    // on the plain name stays held throughout.
    TKolvexInstanceLock secondBackground(KolvexInstanceServerName(Q("KolvexServiceInstance")));
    EXPECT_EQ(secondBackground.Acquire(), TKolvexInstanceLock::kil_Second);
    EXPECT_FALSE(secondBackground.Held());
    // Given up, the name is free for the next start.
    lock.Release();
    EXPECT_FALSE(lock.Held());
    // Being first again shows that Release() gives up the name itself, not just the object's own
    // flag; the released lock object still exists at this point.
    TKolvexInstanceLock next(Name);
    EXPECT_EQ(next.Acquire(), TKolvexInstanceLock::kil_First);
}

TEST_F(HandOverTest, OnlyNumberedCommandsOfThisUserReachTheHandler)
{
    FirstInstance first(Name, true);
    QLocalSocket socket;
    // Speaks the line protocol by hand instead of through the lock class, to send what a second
    // start never would.
    socket.connectToServer(KolvexInstanceServerPath(Name));
    ASSERT_TRUE(socket.waitForConnected(2000));
    // Two lines in one write: the receiver has to split at the newline and answer each line on its
    // own. The first is no number and gets NO, the second gets OK.
    socket.write("open /etc/passwd\n17\n");
    QByteArray answers;
    // The answers may come in pieces, so reading goes on until two newlines are there. A timeout
    // ends the loop too, and the comparison then fails instead of the test hanging.
    while (answers.count('\n') < 2 && socket.waitForReadyRead(KolvexHandOverTimeoutMs))
        answers += socket.readAll();
    EXPECT_EQ(answers, QByteArray("NO\nOK\n"));
    EXPECT_EQ(first.Commands(), (QList<int>{17}));
    // The socket is the user's only.
    const QFileDevice::Permissions permissions = QFile::permissions(KolvexInstanceServerPath(Name));
    EXPECT_FALSE(permissions & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup |
                                QFileDevice::WriteGroup));
}

// ---------------------------------------------------------------------------------------------
// Where the instance names lie, and who may speak with an instance

// Sets an environment variable for the scope (unset for a null value) and restores it.
class EnvironmentValue {
public:
    // The old state is taken in the initialiser list, before the body changes the variable.
    // FWasSet is kept besides FOld because qgetenv() gives an empty array both for an unset
    // variable and for an empty one, and the destructor must tell them apart.
    EnvironmentValue(const char* Name, const QString& Value)
        : FName(Name)
        , FWasSet(qEnvironmentVariableIsSet(Name))
        , FOld(qgetenv(Name))
    {
        if (Value.isNull())
            unsetenv(Name);
        else
            setenv(Name, qPrintable(Value), 1);
    }
    ~EnvironmentValue()
    {
        if (FWasSet)
            setenv(FName, FOld.constData(), 1);
        else
            unsetenv(FName);
    }
    // A copy would restore the old value a second time, possibly over a newer one.
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    // The pointer is kept, not the text, so the name must outlive the object; string literals do.
    const char* FName;
    bool FWasSet;
    QByteArray FOld;
};

// The mode bits and owner of a path itself (a link is not followed); -1 when it is missing.
int ModeOf(const QString& Path, uid_t* Owner = nullptr)
{
    // lstat() matters for the link cases: stat() would report the target's mode instead. When the
    // path is missing, Owner is left untouched.
    struct stat info {};
    if (::lstat(QFile::encodeName(Path).constData(), &info) != 0)
        return -1;
    if (Owner)
        *Owner = info.st_uid;
    // The mask drops the file type but keeps the set-id and sticky bits, so a comparison with 0700
    // also demands that none of those is set.
    return int(info.st_mode & 07777);
}

TEST(KolvexInstanceFolderTest, TheNameLiesInAPrivateFolderOfTheUserNeverInASharedOne)
{
    const QString name = KolvexInstanceServerName(Q("KolvexInstance"));
    // What prepare() puts at a path: nothing, a folder of mode 0700, a folder of mode 0755, a link
    // to a 0700 folder beside it, or a plain file.
    enum Prepare { None, Private, Open, Link, File };
    // The runtime folder is tried first and must be private as it stands: mode 0755 or a link
    // sends the choice on to the state folder. That one may be created, or narrowed from 0755 to
    // 0700, but a link or a file in its place leaves no folder at all.
    const struct {
        const char* Name;
        bool RuntimeSet;
        Prepare Runtime;   // what the runtime folder is
        Prepare State;     // what Kolvex-System/run of the state folder is beforehand
        bool UsesRuntime;
        bool UsesState;    // otherwise: no folder at all
    } cases[] = {
        {"no runtime folder (su, cron, a service with User=)", false, None, None, false, true},
        {"a private runtime folder", true, Private, None, true, false},
        {"a runtime folder others may enter", true, Open, None, false, true},
        {"a runtime folder that is a link", true, Link, None, false, true},
        {"an own state folder of a wider mode is narrowed", false, None, Open, false, true},
        {"a private state folder is taken as it is", false, None, Private, false, true},
        {"a state folder that is a link is refused", false, None, Link, false, false},
        {"a state folder that is a file is refused", false, None, File, false, false},
    };
    const auto prepare = [](const QString& Path, Prepare What) {
        // Creates the parent only, so that None really leaves the path itself missing and a link
        // or file can be put there.
        QDir().mkpath(QFileInfo(Path).absolutePath());
        const QString target = Path + Q("-target");
        switch (What) {
        case None:
            break;
        case Private:
        case Open:
            QDir().mkpath(Path);
            ::chmod(QFile::encodeName(Path).constData(), What == Private ? 0700 : 0755);
            break;
        case Link:
            QDir().mkpath(target);
            ::chmod(QFile::encodeName(target).constData(), 0700);
            QFile::link(target, Path);
            break;
        case File:
            QFile(Path).open(QIODevice::WriteOnly);
            break;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Short: a local socket's path holds at most 107 bytes.
        const QString base = TestTempRoot() + Q("/f") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        const QString runtime = base + Q("/run");
        const QString state = base + Q("/state");
        const QString stateFolder = state + Q("/Kolvex-System/run");
        prepare(runtime, c.Runtime);
        prepare(stateFolder, c.State);
        // Taken before the code under test runs. For a missing folder it is -1, so the later
        // comparison also proves that the folder was not created.
        const int runtimeMode = ModeOf(runtime);
        // A null string unsets the variable. Both variables are declared inside the loop, so they
        // are restored before the next case sets its own.
        EnvironmentValue runtimeValue("XDG_RUNTIME_DIR", c.RuntimeSet ? runtime : QString());
        EnvironmentValue stateValue("XDG_STATE_HOME", state);

        const QString folder = KolvexInstanceFolder();
        const QString path = KolvexInstanceServerPath(name);
        if (c.UsesRuntime) {
            EXPECT_EQ(folder, runtime);
        } else if (c.UsesState) {
            EXPECT_EQ(folder, stateFolder);
            uid_t owner = 0;
            EXPECT_EQ(ModeOf(stateFolder, &owner), 0700);
            EXPECT_EQ(owner, ::getuid());
        } else {
            EXPECT_TRUE(folder.isEmpty()) << folder.toStdString();
        }
        // Never the shared temporary folder, whatever the case.
        EXPECT_NE(QFileInfo(path).absolutePath(), QDir::tempPath());
        // Without a folder the path has to be empty too, not "/" followed by the name, which would
        // point into the root folder.
        EXPECT_EQ(path, folder.isEmpty() ? QString() : folder + u'/' + name);
        // A runtime folder that is not taken is left as it was.
        EXPECT_EQ(ModeOf(runtime), runtimeMode);
        // The lock works there, and a second start reaches the first; without a folder it fails.
        TKolvexInstanceLock first(name);
        const TKolvexInstanceLock::TResult result = first.Acquire();
        EXPECT_EQ(result, folder.isEmpty() ? TKolvexInstanceLock::kil_Failed : TKolvexInstanceLock::kil_First);
        if (result == TKolvexInstanceLock::kil_First) {
            // Acquired while the first lock is still in scope and holds the name; both end with
            // this pass of the loop.
            TKolvexInstanceLock second(name);
            EXPECT_EQ(second.Acquire(), TKolvexInstanceLock::kil_Second);
        }
    }
}

TEST(KolvexInstancePeerTest, OnlyTheUsersOwnUidIsSpokenWith)
{
    // The own uid is passed in as a fixed 1000, so the result does not depend on who runs the
    // test. The last row has a matching number but could not be read, and is refused: the flag
    // counts before the number. Root gets no exception.
    const struct {
        const char* Name;
        bool Read;
        quint32 Peer;
        bool Accepted;
    } cases[] = {
        {"the user", true, 1000, true},
        {"another user", true, 1001, false},
        {"root", true, 0, false},
        {"credentials that cannot be read", false, 1000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(KolvexInstancePeerAccepted(c.Read, c.Peer, 1000), c.Accepted);
    }
    // The credentials of a real connection, read on both ends, are this process's.
    const QString folder = TestTempRoot() + Q("/p") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    // listen() does not create missing folders.
    QDir().mkpath(folder);
    QLocalServer server;
    ASSERT_TRUE(server.listen(folder + Q("/peer")));
    QLocalSocket client;
    client.connectToServer(folder + Q("/peer"));
    ASSERT_TRUE(client.waitForConnected(2000));
    // Takes the connection in without a running event loop; both ends live in this one thread.
    ASSERT_TRUE(server.waitForNewConnection(2000));
    // The returned socket is a child of the server, which deletes it.
    QLocalSocket* accepted = server.nextPendingConnection();
    ASSERT_NE(accepted, nullptr);
    for (const qintptr descriptor : {client.socketDescriptor(), accepted->socketDescriptor()}) {
        // Starts at an unrelated number, so that a call which returns true without writing the uid
        // is noticed.
        quint32 uid = 4711;
        EXPECT_TRUE(KolvexLocalPeerUid(descriptor, uid));
        EXPECT_EQ(uid, quint32(::getuid()));
    }
    quint32 uid = 4711;
    EXPECT_FALSE(KolvexLocalPeerUid(-1, uid));
}

} // namespace
} // namespace KolvexProgram_test
