#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtNetwork/QSslServer>

// A local HTTPS server with the tests' certificate on 127.0.0.1: a request for a path of Paths
// gets 200 and its body, a path of Redirects a redirect, every other request the status and
// body set.
class THttpsServer {
public:
    THttpsServer();
    static QString CertificateFile();
    QString BaseUrl() const;

    int Status = 200;
    QByteArray Body;
    QHash<QString, QByteArray> Paths;
    // A request for a path of Redirects gets 302 with the address as its location.
    QHash<QString, QByteArray> Redirects;
    // The request targets, in order.
    QStringList Targets;

private:
    void Accept();
    QSslServer FServer;
};
