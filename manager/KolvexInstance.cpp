/*
 * Keeps one instance of each kind per user and carries commands from a second start to the first.
 * KolvexInstanceFolder picks a private folder for the local socket, and Acquire settles the role:
 * it connects to a holder that answers, or else clears the name and listens itself. After
 * kil_Second, Send writes over the connection that Acquire kept; after kil_First,
 * AcceptConnections and ReadCommands pass numeric lines to FHandler. Both roles compare the peer's
 * user id with their own before commands pass.
 */
#include "manager/KolvexInstance.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLockFile>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KolvexInstance_impl {
namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kLockTimeoutMs = 5000;
const QByteArray kAccepted = QByteArrayLiteral("OK");
const QByteArray kRefused = QByteArrayLiteral("NO");
// A second start sends a few short lines; anything longer is no command.
constexpr qint64 kMaxLine = 32;

} // namespace
} // namespace KolvexInstance_impl

QString KolvexInstanceName(bool StartAsService)
{
    return StartAsService ? QStringLiteral("KolvexServiceInstance") : QStringLiteral("KolvexInstance");
}

QString KolvexInstanceServerName(const QString& InstanceName)
{
    return InstanceName + u'-' + QString::number(::getuid());
}

bool KolvexPrivateFolder(const QString& Folder, bool Create)
{
    if (Folder.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(Folder);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) {
        // mkpath leaves the mode to the umask, so chmod narrows it, and the second lstat fills
        // info for the checks below.
        if (!Create || !QDir().mkpath(Folder) || ::chmod(path.constData(), S_IRWXU) != 0 ||
            ::lstat(path.constData(), &info) != 0)
            return false;
    }
    // A link is never followed: its target may be anybody's.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    // No bits for group and others: 0700 passes, while 0755 leaves 0055 and is narrowed below or,
    // without Create, refused.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return true;
    return Create && ::chmod(path.constData(), S_IRWXU) == 0 && ::lstat(path.constData(), &info) == 0 &&
           S_ISDIR(info.st_mode) && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString KolvexInstanceFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The runtime folder is checked but not changed (Create is false); if it does not pass, the
    // state folder is used.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && KolvexPrivateFolder(runtime, false))
        return QDir::cleanPath(runtime);
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    const QString folder = QDir::cleanPath(state + QStringLiteral("/Kolvex-System/run"));
    return KolvexPrivateFolder(folder, true) ? folder : QString();
}

QString KolvexInstanceServerPath(const QString& ServerName)
{
    const QString folder = KolvexInstanceFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(ServerName);
}

bool KolvexLocalPeerUid(qintptr SocketDescriptor, quint32& Uid)
{
    Uid = 0;
    if (SocketDescriptor < 0)
        return false;
    struct ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(int(SocketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof(credentials))
        return false;
    Uid = quint32(credentials.uid);
    return true;
}

bool KolvexInstancePeerAccepted(bool CredentialsRead, quint32 PeerUid, quint32 OwnUid)
{
    // A failed read leaves PeerUid at 0, which is also root's id. In a program run as root the ids
    // alone would match, so the read must have succeeded too.
    return CredentialsRead && PeerUid == OwnUid;
}

// The path is worked out once, which may create the state folder; an empty one shows up later, as
// kil_Failed from Acquire.
TKolvexInstanceLock::TKolvexInstanceLock(const QString& ServerName, QObject* parent)
    : QObject(parent)
    , FServerName(ServerName)
    , FServerPath(KolvexInstanceServerPath(ServerName))
{
}

TKolvexInstanceLock::~TKolvexInstanceLock()
{
    Release();
}

TKolvexInstanceLock::TResult TKolvexInstanceLock::Acquire()
{
    using namespace KolvexInstance_impl;
    if (Held())
        return kil_First;
    if (FServerPath.isEmpty())
        return kil_Failed;
    // Two starts at the same moment decide one after the other.
    QLockFile decision(FServerPath + QStringLiteral(".lock"));
    decision.setStaleLockTime(kLockTimeoutMs);
    decision.tryLock(kLockTimeoutMs);

    // A holder that answers makes this start the second one. (Listening alone would not tell:
    // the server replaces an existing name.)
    auto client = std::make_unique<QLocalSocket>();
    client->connectToServer(FServerPath);
    if (client->waitForConnected(kConnectTimeoutMs)) {
        // Commands and files go to this user's instance only.
        if (!PeerIsOwnUser(*client)) {
            client->abort();
            return kil_Failed;
        }
        FClient = std::move(client);
        return kil_Second;
    }
    // Nobody answers: no instance runs, or one ended without giving the name up.
    QLocalServer::removeServer(FServerPath);
    auto server = std::make_unique<QLocalServer>();
    // Has to be set before listen, which applies it when creating the socket.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(FServerPath))
        return kil_Failed;
    // Stored once it listens, so Held and Release do not meet a server that failed to open.
    FServer = std::move(server);
    connect(FServer.get(), &QLocalServer::newConnection, this, &TKolvexInstanceLock::AcceptConnections);
    return kil_First;
}

bool TKolvexInstanceLock::Held() const
{
    return FServer && FServer->isListening();
}

void TKolvexInstanceLock::Release()
{
    if (!FServer)
        return;
    FServer->close();
    FServer.reset();
}

void TKolvexInstanceLock::AcceptConnections()
{
    while (FServer && FServer->hasPendingConnections()) {
        QLocalSocket* socket = FServer->nextPendingConnection();
        if (!socket)
            break;
        // Another user's start is dropped unheard.
        if (!PeerIsOwnUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadCommands(socket); });
        // Lines may have arrived before readyRead was connected, and no further signal need come
        // for them, so they are read at once.
        ReadCommands(socket);
    }
}

bool TKolvexInstanceLock::PeerIsOwnUser(const QLocalSocket& Socket)
{
    quint32 uid = 0;
    const bool read = KolvexLocalPeerUid(Socket.socketDescriptor(), uid);
    return KolvexInstancePeerAccepted(read, uid, quint32(::getuid()));
}

void TKolvexInstanceLock::ReadCommands(QLocalSocket* socket)
{
    using namespace KolvexInstance_impl;
    // An unfinished line stays in the buffer until a later readyRead completes it.
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(kMaxLine + 1).trimmed();
        bool isNumber = false;
        const int command = line.toInt(&isNumber);
        const bool accepted = isNumber && FHandler && FHandler(command);
        socket->write((accepted ? kAccepted : kRefused) + '\n');
        socket->flush();
    }
    // A line longer than any command: the peer speaks something else.
    if (socket->bytesAvailable() > kMaxLine)
        socket->abort();
}

bool TKolvexInstanceLock::Send(int Command, int TimeoutMs)
{
    using namespace KolvexInstance_impl;
    // FClient is set by an Acquire that returned kil_Second, so a first instance gets false here.
    if (!FClient || FClient->state() != QLocalSocket::ConnectedState)
        return false;
    // The newline ends the command; the first instance waits for it before reading the line.
    FClient->write(QByteArray::number(Command) + '\n');
    if (!FClient->waitForBytesWritten(TimeoutMs))
        return false;
    while (!FClient->canReadLine()) {
        // False here means that no answer came, not that the command was refused; the first
        // instance may still have carried it out.
        if (!FClient->waitForReadyRead(TimeoutMs))
            return false;
    }
    return FClient->readLine(kMaxLine + 1).trimmed() == kAccepted;
}
