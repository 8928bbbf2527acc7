#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtNetwork/QSslServer>

// A local HTTPS server with the tests' certificate on 127.0.0.1: a request for a path of Paths
// gets 200 and its body, every other request the status and body set.
class THttpsServer {
public:
    THttpsServer();
    static QString CertificateFile();
    QString BaseUrl() const;

    int Status = 200;
    QByteArray Body;
    QHash<QString, QByteArray> Paths;
    // The request targets, in order.
    QStringList Targets;

private:
    void Accept();
    QSslServer FServer;
};
