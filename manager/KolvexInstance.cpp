#include "manager/KolvexInstance.h"

#include <QtCore/QDir>
#include <QtCore/QLockFile>
#include <QtCore/QStandardPaths>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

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

QString KolvexInstanceServerPath(const QString& ServerName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(ServerName);
}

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
    // Two starts at the same moment decide one after the other.
    QLockFile decision(FServerPath + QStringLiteral(".lock"));
    decision.setStaleLockTime(kLockTimeoutMs);
    decision.tryLock(kLockTimeoutMs);

    // A holder that answers makes this start the second one. (Listening alone would not tell:
    // the server replaces an existing name.)
    auto client = std::make_unique<QLocalSocket>();
    client->connectToServer(FServerPath);
    if (client->waitForConnected(kConnectTimeoutMs)) {
        FClient = std::move(client);
        return kil_Second;
    }
    // Nobody answers: no instance runs, or one ended without giving the name up.
    QLocalServer::removeServer(FServerPath);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(FServerPath))
        return kil_Failed;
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
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadCommands(socket); });
        ReadCommands(socket);
    }
}

void TKolvexInstanceLock::ReadCommands(QLocalSocket* socket)
{
    using namespace KolvexInstance_impl;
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
    if (!FClient || FClient->state() != QLocalSocket::ConnectedState)
        return false;
    FClient->write(QByteArray::number(Command) + '\n');
    if (!FClient->waitForBytesWritten(TimeoutMs))
        return false;
    while (!FClient->canReadLine()) {
        if (!FClient->waitForReadyRead(TimeoutMs))
            return false;
    }
    return FClient->readLine(kMaxLine + 1).trimmed() == kAccepted;
}
