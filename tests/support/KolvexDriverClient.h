#pragma once

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtNetwork/QLocalServer>

#include <initializer_list>
#include <utility>

class QLocalSocket;
class QProcess;
class QProcessEnvironment;

// A step for the window driver (tests/support/KolvexWindowDriver.h): its kind and its fields.
QJsonObject DriverStep(const char* step, std::initializer_list<std::pair<const char*, QJsonValue>> fields = {});
// The texts of an item's path.
QJsonArray DriverPath(std::initializer_list<QString> texts);
// The texts of a value (the answer of "children").
QStringList DriverTexts(const QJsonValue& value);

// One answer of the window driver.
struct TKolvexDriverAnswer {
    bool Ok = false;
    QString Error;
    QJsonValue Value;
    QString Window;        // the title of the window the driver looked at
    QStringList Texts;     // its visible texts
    QStringList Windows;   // the titles of every shown window
    // The error with what the driver saw, for a failure message.
    QString Describe() const;
};

// The test's end of the window driver's socket: a local server at the path (in a private
// folder) that takes the driver's one connection and then stops listening. A step waits for its
// answer until the driver's deadline and a margin more have passed, the watched process ended
// or the connection was lost, whichever comes first; it waits on those events only.
class TKolvexDriverClient : public QObject {
public:
    explicit TKolvexDriverClient(const QString& socketPath);
    ~TKolvexDriverClient() override;

    bool Listening() const { return FServer.isListening(); }
    QString ServerError() const { return FServer.errorString(); }
    // Adds what makes a program load the driver and connect to this client: the plug-in folder
    // (the one holding "generic/"), the plug-in's key and the socket.
    void AddDriverTo(QProcessEnvironment& environment, const QString& pluginFolder) const;
    // The process whose end ends every wait.
    void Watch(QProcess* process);
    // Waits for the driver's connection.
    bool WaitForConnection(int timeoutMs);
    bool Connected() const;
    // Sends the step with the deadline for the driver; its answer, or a failed answer that says
    // why none came (with what the driver saw last).
    TKolvexDriverAnswer Step(QJsonObject request, int timeoutMs = 10000);
    // What the driver answered last.
    const TKolvexDriverAnswer& LastAnswer() const { return FLast; }

private:
    bool ReadAnswer(qint64 id, TKolvexDriverAnswer& answer);
    // Runs the event loop until the condition holds, the time is up, the process ended or the
    // connection was lost.
    bool WaitUntil(const std::function<bool()>& condition, int timeoutMs);

    QLocalServer FServer;
    QPointer<QLocalSocket> FSocket;
    QPointer<QProcess> FProcess;
    qint64 FNextId = 1;
    TKolvexDriverAnswer FLast;
};
