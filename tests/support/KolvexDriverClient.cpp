/*
 * Drives another program from a test through a local socket, with one JSON object per line in each
 * direction. The environment from AddDriverTo has to be given to the program before it starts;
 * Watch and WaitForConnection follow, and then each Step sends a request and waits for the answer
 * with the same id. The waits share WaitUntil, which runs a nested event loop. The latest answer
 * read is kept, so that a failed step can still report which windows were seen.
 */
#include "tests/support/KolvexDriverClient.h"

#include "tests/support/KolvexWindowDriverNames.h"

#include <QtCore/QEventLoop>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtNetwork/QLocalSocket>

namespace KolvexDriverClient_impl {
namespace {

// How much longer than the driver's own deadline a step waits for its answer: the driver
// answers at its deadline unless the program no longer runs its event loop.
constexpr int kAnswerMarginMs = 10000;

} // namespace
} // namespace KolvexDriverClient_impl

QJsonObject DriverStep(const char* step, std::initializer_list<std::pair<const char*, QJsonValue>> fields)
{
    QJsonObject request{{QStringLiteral("do"), QLatin1String(step)}};
    for (const auto& [name, value] : fields)
        request.insert(QLatin1String(name), value);
    return request;
}

QJsonArray DriverPath(std::initializer_list<QString> texts)
{
    QJsonArray path;
    for (const QString& text : texts)
        path.append(text);
    return path;
}

QStringList DriverTexts(const QJsonValue& value)
{
    QStringList texts;
    const QJsonArray array = value.toArray();
    for (const QJsonValue& text : array)
        texts.append(text.toString());
    return texts;
}

QString TKolvexDriverAnswer::Describe() const
{
    QString text = Error;
    text += QStringLiteral("\n  window \"%1\"").arg(Window);
    for (const QString& shown : Texts)
        text += QStringLiteral("\n    ") + shown;
    text += QStringLiteral("\n  shown windows: \"%1\"").arg(Windows.join(QStringLiteral("\", \"")));
    return text;
}

TKolvexDriverClient::TKolvexDriverClient(const QString& socketPath)
{
    FServer.setSocketOptions(QLocalServer::UserAccessOption);
    FServer.setMaxPendingConnections(1);
    FServer.listen(socketPath);
}

TKolvexDriverClient::~TKolvexDriverClient()
{
    // The socket is a child of FServer, which deletes it; aborting first drops the connection
    // without waiting for unsent data.
    if (FSocket)
        FSocket->abort();
}

void TKolvexDriverClient::AddDriverTo(QProcessEnvironment& environment, const QString& pluginFolder) const
{
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), pluginFolder);
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QLatin1String(KolvexWindowDriverKey));
    environment.insert(QLatin1String(KolvexWindowDriverSocketVariable), FServer.fullServerName());
}

void TKolvexDriverClient::Watch(QProcess* process)
{
    FProcess = process;
}

bool TKolvexDriverClient::Connected() const
{
    return FSocket && FSocket->state() == QLocalSocket::ConnectedState;
}

bool TKolvexDriverClient::WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    // What is awaited may already be there, and then no further signal would announce it.
    if (condition())
        return true;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // The loop is the context of each connection made here, so all of them end with it when the
    // function returns.
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto check = [&] {
        if (condition())
            loop.quit();
    };
    connect(&FServer, &QLocalServer::newConnection, &loop, check);
    if (FSocket) {
        connect(FSocket, &QLocalSocket::readyRead, &loop, check);
        connect(FSocket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    }
    if (FProcess)
        connect(FProcess, &QProcess::finished, &loop, &QEventLoop::quit);
    // Checked after connecting: a process or connection that has already ended sends no signal
    // again, and the loop would run until the deadline.
    if ((FProcess && FProcess->state() == QProcess::NotRunning) || (FSocket && !Connected()))
        return condition();
    deadline.start(timeoutMs);
    loop.exec();
    // Asked once more because the loop may have been ended by the process or the deadline just
    // after the answer arrived.
    return condition();
}

bool TKolvexDriverClient::WaitForConnection(int timeoutMs)
{
    const bool connected = WaitUntil([this] { return FServer.hasPendingConnections() || FSocket; }, timeoutMs);
    if (connected && !FSocket) {
        FSocket = FServer.nextPendingConnection();
        // The one connection of the test: nobody else may connect.
        FServer.close();
    }
    return Connected();
}

bool TKolvexDriverClient::ReadAnswer(qint64 id, TKolvexDriverAnswer& answer)
{
    using namespace KolvexDriverClient_impl;
    // Takes whole lines only; an incomplete one stays in the buffer until the rest arrives. A late
    // answer to an earlier step updates FLast but is otherwise passed over.
    while (FSocket && FSocket->canReadLine()) {
        const QJsonObject object = QJsonDocument::fromJson(FSocket->readLine()).object();
        TKolvexDriverAnswer read;
        read.Ok = object.value(QStringLiteral("ok")).toBool();
        read.Error = object.value(QStringLiteral("error")).toString();
        read.Value = object.value(QStringLiteral("value"));
        read.Window = object.value(QStringLiteral("window")).toString();
        read.Texts = DriverTexts(object.value(QStringLiteral("texts")));
        read.Windows = DriverTexts(object.value(QStringLiteral("windows")));
        FLast = read;
        if (object.value(QStringLiteral("id")).toInteger() == id) {
            answer = read;
            return true;
        }
    }
    return false;
}

TKolvexDriverAnswer TKolvexDriverClient::Step(QJsonObject request, int timeoutMs)
{
    using namespace KolvexDriverClient_impl;
    TKolvexDriverAnswer answer = FLast;
    answer.Ok = false;
    if (!Connected()) {
        answer.Error = QStringLiteral("the driver is not connected");
        return answer;
    }
    const qint64 id = FNextId++;
    request.insert(QStringLiteral("id"), id);
    request.insert(QStringLiteral("ms"), timeoutMs);
    // Compact JSON contains no raw line break, so the added one marks the end of the request.
    FSocket->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    FSocket->flush();
    bool answered = false;
    // WaitUntil calls the condition repeatedly, and ReadAnswer consumes the line it reads. Without
    // the flag the final check would find no line and report failure. With 10000 ms for the
    // driver, the wait lasts up to 20000 ms.
    WaitUntil([&] { return answered || (answered = ReadAnswer(id, answer)); }, timeoutMs + kAnswerMarginMs);
    if (answered)
        return answer;
    // Copied again since late answers may have renewed FLast during the wait.
    answer = FLast;
    answer.Ok = false;
    // The ended program is tested first because its end also closes the connection and would
    // otherwise be reported as a lost one.
    if (FProcess && FProcess->state() == QProcess::NotRunning)
        answer.Error = QStringLiteral("the program ended (exit code %1)").arg(FProcess->exitCode());
    else if (!Connected())
        answer.Error = QStringLiteral("the driver's connection was lost");
    else
        answer.Error = QStringLiteral("no answer in time; the program does not run its event loop");
    answer.Error += QStringLiteral("; last seen before:");
    return answer;
}
