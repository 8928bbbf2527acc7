/*
 * Serves canned HTTPS answers on the loopback address. The constructor sets up TLS and starts
 * listening, and Accept hooks a reader to each connection that records the request target and
 * picks the answer. Tests fill the tables and the fallback status and body beforehand, and read
 * the targets afterwards.
 */
#include "tests/exchange/commands/HttpsServer_fixture.h"

#include "tests/support/TestEnvironment.h"

#include <QtCore/QFile>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslSocket>

#include <memory>

using namespace Qt::StringLiterals;

THttpsServer::THttpsServer()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate::fromPath(CertificateFile()).value(0));
    QFile key(TestDataPath(u"http/test-server.key"_s));
    key.open(QIODevice::ReadOnly);
    configuration.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    FServer.setSslConfiguration(configuration);
    QObject::connect(&FServer, &QTcpServer::pendingConnectionAvailable, [this] { Accept(); });
    // Port 0 lets the system pick a free port, so servers can run side by side; BaseUrl asks for
    // the port actually taken.
    FServer.listen(QHostAddress::LocalHost, 0);
}

QString THttpsServer::CertificateFile()
{
    return TestDataPath(u"http/test-server.pem"_s);
}

QString THttpsServer::BaseUrl() const
{
    return u"https://127.0.0.1:%1/"_s.arg(FServer.serverPort());
}

void THttpsServer::Accept()
{
    while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        // A request may arrive in pieces, so each connection collects its bytes here until the
        // blank line that ends the headers.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // The target is the second word of the request line: "GET /a.txt HTTP/1.1" gives
            // "/a.txt". Keys of Paths and Redirects therefore need the leading slash.
            const QString target = QString::fromLatin1(buffer->left(buffer->indexOf("\r\n")).split(' ').value(1));
            Targets << target;
            buffer->clear();
            // Redirects are looked up first, so a target in both tables is redirected.
            if (const auto redirect = Redirects.constFind(target); redirect != Redirects.constEnd()) {
                socket->write("HTTP/1.1 302 Found\r\nLocation: " + *redirect +
                              "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->flush();
                return;
            }
            const auto path = Paths.constFind(target);
            const int status = path != Paths.constEnd() ? 200 : Status;
            const QByteArray& body = path != Paths.constEnd() ? *path : Body;
            QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " +
                             QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            socket->write(out);
            socket->flush();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}
