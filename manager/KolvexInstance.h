#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

// One interactive and one background instance per user: the lock of an instance kind and the
// channel through which a second start reaches the first.
//
// The lock is a local server named after the instance name and the user id
// ("KolvexInstance-1000") in a folder private to the user (KolvexInstanceFolder), never in a
// shared one. A second start connects to it and sends its commands, one line each ("23", "17",
// "60"); the first instance answers every line with "OK" when it took the command over, "NO"
// when it cannot (its main window has not finished its start-up yet, or is gone). A name that
// exists but answers no connect is stale (a crashed instance): it is removed and taken. Both
// sides check the peer's credentials: only the user's own uid is spoken with.

// "KolvexServiceInstance" for a background start, "KolvexInstance" otherwise.
QString KolvexInstanceName(bool StartAsService);
// The server name of the instance for the current user: the instance name, "-" and the user id.
QString KolvexInstanceServerName(const QString& InstanceName);

// Whether the folder is private to the user: a folder (not a link) that the user owns and
// nobody else may read, write or enter. With Create a missing folder is made (with its parents)
// and one of the user's own with a wider mode is narrowed to 0700.
bool KolvexPrivateFolder(const QString& Folder, bool Create);
// The folder of the instance names: the runtime folder ($XDG_RUNTIME_DIR) when it is set and
// private, else "Kolvex-System/run" in the user's state folder ($XDG_STATE_HOME, by default
// ~/.local/state), made private. Empty when no private folder can be had.
QString KolvexInstanceFolder();
// Where the server of that name listens: in the instance folder; empty without one.
QString KolvexInstanceServerPath(const QString& ServerName);

// The user id of the process at the other end of a connected local socket (SO_PEERCRED);
// false when the credentials cannot be read.
bool KolvexLocalPeerUid(qintptr SocketDescriptor, quint32& Uid);
// Whether a peer may speak with the instance: only when its credentials were read and carry the
// user's own uid (no other user, root included).
bool KolvexInstancePeerAccepted(bool CredentialsRead, quint32 PeerUid, quint32 OwnUid);

class TKolvexInstanceLock : public QObject {
    Q_OBJECT
public:
    enum TResult : quint8 {
        kil_First,    // the lock is taken: this process is the first instance
        kil_Second,   // another instance holds it and is connected to
        kil_Failed,   // the lock could not be taken nor the holder reached
    };

    // The first instance's answer to a command of a second start: true when it was taken over.
    using TCommandHandler = std::function<bool(int Command)>;

    explicit TKolvexInstanceLock(const QString& ServerName, QObject* parent = nullptr);
    ~TKolvexInstanceLock() override;

    const QString& ServerName() const { return FServerName; }

    // Takes the lock or connects to its holder (see above). Failed without an instance folder
    // and when the holder is another user's.
    TResult Acquire();
    bool Held() const;
    // Gives the lock up (the name is removed); nothing when it is not held.
    void Release();

    // First instance: the handler of the commands that second starts send.
    void SetCommandHandler(TCommandHandler Handler) { FHandler = std::move(Handler); }

    // Second instance: sends the command and waits up to TimeoutMs for the answer. True only
    // when the first instance answered that it took the command over.
    bool Send(int Command, int TimeoutMs);

private:
    void AcceptConnections();
    // Whether the connected socket's peer is this user.
    static bool PeerIsOwnUser(const QLocalSocket& Socket);
    void ReadCommands(QLocalSocket* socket);

    QString FServerName;
    QString FServerPath;
    std::unique_ptr<QLocalServer> FServer;
    std::unique_ptr<QLocalSocket> FClient;
    TCommandHandler FHandler;
};
