#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <functional>

class TKClass_ObjectTypeDefinitions;

// An installation for the package tests: the program configuration over the folder (the
// application folder is root, the system library root + "SYSLIB/"), the built-in system
// structures and the system's object type definitions (loaded from the system library when it
// holds an LTPDEF.SYS).
// The built-in system structures come first (CreatePackageTestStructures), so that packages can
// be written before the installation starts; StopPackageInstallation frees them.
void RegisterPackageTestClasses();
void CreatePackageTestStructures();
void StartPackageInstallation(const QString& root, const QByteArray& iniSystemLines = {});
void StopPackageInstallation();

// A package folder: LTPDEF.SYS with the definitions the builder makes, and MSKREG.SYS and
// DICREG.SYS (empty registrations: their services are not installed here).
void WritePackage(const QString& folder, const std::function<void(TKClass_ObjectTypeDefinitions&)>& build);
// Writes a file with its folders.
void WriteTestFile(const QString& path, const QByteArray& content);

// The sample types of the package tests, each with its tables:
//   BOREHOLE: BH_HEAD (1, main, extraFields given), LAYERS (2, layerExtras), BH_OLD (9)
//   SOUNDING: SO_HEAD (1, main), LAYERS (2, layerExtras)
void AddBorehole(TKClass_ObjectTypeDefinitions& definitions, int extraFields, int layerExtras, bool withOldTable);
void AddSounding(TKClass_ObjectTypeDefinitions& definitions, int layerExtras);
// A type with its own main table descriptor + "_HEAD".
void AddSimpleType(TKClass_ObjectTypeDefinitions& definitions, const QString& descriptor, const QString& name);

// A minimal HTTP server: a path gives its bytes, any other path 404; every path asked is kept.
class TFileServer {
public:
    TFileServer()
    {
        QObject::connect(&FServer, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* socket = FServer.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    FBuffer[socket] += socket->readAll();
                    const qsizetype end = FBuffer[socket].indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    const QByteArray path = FBuffer[socket].split(' ').value(1);
                    FBuffer.remove(socket);
                    Asked.append(QString::fromUtf8(QByteArray::fromPercentEncoding(path)));
                    const bool found = Files.contains(path);
                    const QByteArray body = Files.value(path);
                    socket->write("HTTP/1.1 " + QByteArray(found ? "200 OK" : "404 Not Found") +
                                  "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                });
            }
        });
        FServer.listen(QHostAddress::LocalHost, 0);
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(FServer.serverPort()); }

    QHash<QByteArray, QByteArray> Files;   // by encoded path
    QStringList Asked;

private:
    QTcpServer FServer;
    QHash<QTcpSocket*, QByteArray> FBuffer;
};
