/*
 * Drives TKolvexHTTP and its proxy settings against a small HTTP server inside the test process.
 * TTestServer parses what arrives, records it in Requests and sends what the test's Handler
 * returns, so a test can check both the client's result and what really went over the wire. Client
 * and server share one thread, so the server answers while the client's call is waiting in the
 * event loop. The fixture supplies a recording action window, a secret store in the test folder
 * and an empty proxy section, and takes them down again after each test.
 */
#include "config/TK_HTTP.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/SecretStore.h"
#include "tests/config/Config_fixture.h"
#include "tests/support/TestEnvironment.h"
#include "core/util/NumberUtils.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QTimer>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <functional>
#include <memory>

namespace TK_HTTP_test {
namespace {

// One request as the test server received it.
struct TRequest {
    // Method and Target come from the request line, Headers from the lines after it.
    QByteArray Method;
    QByteArray Target;   // the path, or the whole address when it came through as a proxy
    QHash<QByteArray, QByteArray> Headers;   // names in lower case
};

// The answer of the test server.
struct TResponse {
    int Status = 200;
    QByteArray Body = {};
    // Sent in addition to Content-Length, which the server writes itself.
    QList<QPair<QByteArray, QByteArray>> Headers = {};
    // Sends the headers and this many body bytes, then keeps the connection open.
    qint64 StallAfter = -1;
};

// A local HTTP server (plain, or TLS with the test certificate) that answers every request
// through a handler and records what it received.
class TTestServer {
public:
    explicit TTestServer(bool tls)
    {
        if (tls) {
            auto* server = new QSslServer;
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            // With no certificate in the file, value(0) gives a null certificate instead of
            // reading past the end of the list.
            configuration.setLocalCertificate(QSslCertificate::fromPath(CertificateFile()).value(0));
            QFile keyFile(TestDataPath(QStringLiteral("http/test-server.key")));
            keyFile.open(QIODevice::ReadOnly);
            configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
            // The server asks the client for no certificate; the client's check of the server is
            // not affected by this.
            configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
            server->setSslConfiguration(configuration);
            FServer.reset(server);
        } else {
            FServer = std::make_unique<QTcpServer>();
        }
        QObject::connect(FServer.get(), &QTcpServer::pendingConnectionAvailable, [this] { Accept(); });
        // Port 0 lets the system choose a free port, so several servers can run side by side. The
        // port is known only after listen, which is why tests build their addresses through Url.
        FServer->listen(QHostAddress::LocalHost, 0);
    }

    static QString CertificateFile() { return TestDataPath(QStringLiteral("http/test-server.pem")); }
    QString Url(const QString& path, bool tls = false) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(tls ? "https" : "http").arg(FServer->serverPort()).arg(path);
    }
    quint16 Port() const { return FServer->serverPort(); }

    // Called for each request at the time it arrives, so a test may set it after the server is
    // already listening. Without one, the answer is 200 with an empty body.
    std::function<TResponse(const TRequest&)> Handler = [](const TRequest&) { return TResponse{}; };
    QList<TRequest> Requests;

private:
    void Accept()
    {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket* socket = FServer->nextPendingConnection()) {
            // The socket arrives as a child of the server. Without a parent it is deleted by its
            // own disconnected signal, connected below.
            socket->setParent(nullptr);
            // Shared with the lambda, so that the bytes of an unfinished head are kept from one
            // readyRead to the next.
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                while (true) {
                    // An empty line ends the head. If it has not come yet, the bytes stay in the
                    // buffer and the next readyRead goes on from there; if several requests came
                    // at once, the loop answers them in turn.
                    const qsizetype end = buffer->indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    const QByteArray head = buffer->left(end);
                    // Takes off the head and its four line-end bytes. Content-Length is not read,
                    // so this suits requests without a body, such as GET.
                    buffer->remove(0, end + 4);
                    Answer(socket, Parse(head));
                }
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    static TRequest Parse(const QByteArray& head)
    {
        TRequest request;
        // Splitting at the line feed leaves a carriage return on each line, which trimmed()
        // removes. "GET /a.txt HTTP/1.1" gives the method GET and the target "/a.txt"; a missing
        // part becomes empty through value().
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.Method = first.value(0);
        request.Target = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.Headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        return request;
    }

    void Answer(QTcpSocket* socket, const TRequest& request)
    {
        // Recorded before the handler runs, so a request counts whatever the answer is.
        Requests.append(request);
        const TResponse response = Handler(request);
        QByteArray out = "HTTP/1.1 " + QByteArray::number(response.Status) + " X\r\n";
        // Announces the whole body even when StallAfter cuts it short. That is what makes the
        // client wait: with 100000 bytes announced and 10 sent, the transfer stays unfinished.
        out += "Content-Length: " + QByteArray::number(response.Body.size()) + "\r\n";
        for (const auto& [name, value] : response.Headers)
            out += name + ": " + value + "\r\n";
        out += "\r\n";
        out += response.StallAfter >= 0 ? response.Body.left(response.StallAfter) : response.Body;
        socket->write(out);
        socket->flush();
    }

    std::unique_ptr<QTcpServer> FServer;
};

// The action window counts as shown while a level is open.
class TVisibleInteraction : public TKRecordingInteraction {
public:
    bool ActionVisible() const override { return UsageCnt > 0; }
};

class KolvexHTTPTest : public KolvexConfigTest {
protected:
    void SetUp() override
    {
        KolvexConfigTest::SetUp();
        // Must be in place before a test saves or restores a proxy password, as the registry holds
        // only a reference to it.
        InitKolvexSecretStore(std::make_unique<TKolvexFileSecretStore>(Path(QStringLiteral("secrets/secrets"))));
        // The transfers read their proxy from this section. An entry left by another test would
        // send them through a proxy that is no longer there, so it is erased both before and
        // after.
        EraseSystemRegistrySection(TKClass_HTTP_ProxyConfig::RegistrySubKey(), TKClass_HTTP_ProxyConfig::RegistrySection());
        // Puts the recording window in place of the current one until the guard is reset.
        FGuard = std::make_unique<TKInteractionGuard>(Interaction);
        // Ten seconds bound a transfer that hangs, yet leave the stalled download enough time to
        // be cancelled after 300 ms.
        Http.SetTransferTimeoutMs(10000);
    }
    void TearDown() override
    {
        FGuard.reset();
        EraseSystemRegistrySection(TKClass_HTTP_ProxyConfig::RegistrySubKey(), TKClass_HTTP_ProxyConfig::RegistrySection());
        FreeKolvexSecretStore();
        KolvexConfigTest::TearDown();
    }

    // The text of the transfer error for the address.
    static QString TransferError(const QString& url)
    {
        // The address, message 3015 and message 5444, with empty lines between them. The %s in
        // 5444 takes message 5451, the display name of the user configuration, so the text tells
        // the user where the proxy is set.
        return url + QStringLiteral("\n\n") + MessageText(3015) + QStringLiteral("\n\n") +
               MessageText(5444).replace(QStringLiteral("%s"), MessageText(5451));
    }

    TVisibleInteraction Interaction;
    TKolvexHTTP Http;

private:
    std::unique_ptr<TKInteractionGuard> FGuard;
};

TEST_F(KolvexHTTPTest, ProxySettingsDefaultAndRoundTripWithThePasswordInTheSecretStore)
{
    TKOwned<TKClass_HTTP_ProxyConfig> config = TK_Kolvex::CreateRoot<TKClass_HTTP_ProxyConfig>();
    // The section was erased in SetUp, so this restores from nothing and must give the defaults,
    // port 80 among them.
    config->REGRestore();
    EXPECT_FALSE(config->UseProxy());
    EXPECT_EQ(config->ProxyServer(), QString());
    EXPECT_EQ(config->ProxyPort(), 80);
    EXPECT_EQ(config->ProxyUserName(), QString());
    EXPECT_EQ(config->DecodedProxyPassword(), QString());
    EXPECT_EQ(config->UserClassName(), MessageText(1701));

    config->SetUseProxy(true);
    config->SetProxyServer(QStringLiteral("proxy.example"));
    config->SetProxyPort(3128);
    config->SetProxyUserName(QStringLiteral("anna"));
    // The spaces at both ends show that the password is kept exactly, without trimming.
    config->SetDecodedProxyPassword(QStringLiteral(" s3cret "));
    config->REGSave();

    const QString sub = TKClass_HTTP_ProxyConfig::RegistrySubKey();
    const QString section = TKClass_HTTP_ProxyConfig::RegistrySection();
    // The fallback of -1 differs from every value saved here, so a missing entry cannot pass for a
    // stored one.
    EXPECT_EQ(ReadSystemRegistryInteger(sub, section, QStringLiteral("ProxyUse"), -1), 1);
    EXPECT_EQ(ReadSystemRegistryString(sub, section, QStringLiteral("Proxyserver"), {}), QStringLiteral("proxy.example"));
    EXPECT_EQ(ReadSystemRegistryInteger(sub, section, QStringLiteral("ProxyPort"), -1), 3128);
    EXPECT_EQ(ReadSystemRegistryString(sub, section, QStringLiteral("ProxyUserName"), {}), QStringLiteral("anna"));
    const QString stored = ReadSystemRegistryString(sub, section, QStringLiteral("ProxyPassword"), {});
    EXPECT_TRUE(IsSecretStoreReference(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("s3cret")));
    // Searches the whole registry file, which would also show the password under some other entry.
    QFile registry(RegistryStoreFileName());
    ASSERT_TRUE(registry.open(QIODevice::ReadOnly));
    EXPECT_FALSE(registry.readAll().contains("s3cret"));

    TKOwned<TKClass_HTTP_ProxyConfig> again = TK_Kolvex::CreateRoot<TKClass_HTTP_ProxyConfig>();
    again->REGRestore();
    EXPECT_TRUE(again->UseProxy());
    EXPECT_EQ(again->ProxyPort(), 3128);
    EXPECT_EQ(again->GetDecodedProxyPassword(), QStringLiteral(" s3cret "));

    // A stored value other than the proxy's own reference is no password.
    for (const QString& planted : {SecretStoreReference(QStringLiteral("WebPortal\\x\\Password")), QStringLiteral(" s3cret ")}) {
        // Tried with a reference that belongs to another setting and with the password in plain
        // text. Accepting the first would let an edited registry entry pull a foreign secret into
        // the proxy login.
        WriteSystemRegistryString(sub, section, QStringLiteral("ProxyPassword"), planted);
        TKOwned<TKClass_HTTP_ProxyConfig> restored = TK_Kolvex::CreateRoot<TKClass_HTTP_ProxyConfig>();
        restored->REGRestore();
        EXPECT_EQ(restored->DecodedProxyPassword(), QString()) << planted.toStdString();
    }

    // An emptied password leaves neither a reference nor a secret.
    again->SetDecodedProxyPassword(QString());
    again->REGSave();
    // The fallback "x" tells an entry that is there but empty from one that is missing.
    EXPECT_EQ(ReadSystemRegistryString(sub, section, QStringLiteral("ProxyPassword"), QStringLiteral("x")), QString());
    QString secret;
    EXPECT_FALSE(KolvexSecretStore().LoadSecret(TKClass_HTTP_ProxyConfig::PasswordSettingName(), secret));
}

TEST_F(KolvexHTTPTest, UserConfigHoldsTheProxySettings)
{
    TKOwned<TKClass_User_Config> user = TK_Kolvex::CreateRoot<TKClass_User_Config>();
    ASSERT_NE(user->HTTP_ProxyConfig(), nullptr);
    EXPECT_EQ(user->HTTP_ProxyConfig()->ProxyPort(), 80);
    EXPECT_EQ(user->UserClassName(), MessageText(5451));
}

TEST_F(KolvexHTTPTest, GetAloneOpensAndClosesTheActionWindow)
{
    TTestServer server(false);
    server.Handler = [](const TRequest&) { return TResponse{200, QByteArray("payload")}; };
    QBuffer target;
    target.open(QIODevice::ReadWrite);
    EXPECT_TRUE(Http.Get(1994, server.Url(QStringLiteral("/a.txt")), &target));
    EXPECT_EQ(target.data(), QByteArray("payload"));
    // The target is rewound after writing, so the caller can read the body at once.
    EXPECT_EQ(target.pos(), 0);
    // True when the transfer found no visible window and opened its own, which it then also has to
    // stop.
    EXPECT_TRUE(Http.SubAction());
    EXPECT_EQ(Interaction.Captions, QStringList{MessageText(1994)});
    EXPECT_EQ(Interaction.Stops, 1);
    EXPECT_EQ(Interaction.UsageCnt, 0);
    EXPECT_FALSE(Interaction.DownloadAbort) << "the abort hook is cleared when the transfer ends";
    ASSERT_EQ(server.Requests.size(), 1);
    EXPECT_EQ(server.Requests[0].Target, QByteArray("/a.txt"));
}

TEST_F(KolvexHTTPTest, GetInsideARunningOperationLeavesItsWindowOpen)
{
    TTestServer server(false);
    // Raises UsageCnt to 1, so ActionVisible is true and the transfer joins this window instead of
    // starting one. Its caption stays "outer", and stopping it is left to whoever started it.
    Interaction.Start(QStringLiteral("outer"), 5, {});
    // A null target is allowed: the request is made and the body is dropped.
    EXPECT_TRUE(Http.Get(1994, server.Url(QStringLiteral("/b")), nullptr));
    EXPECT_FALSE(Http.SubAction());
    EXPECT_EQ(Interaction.Captions, QStringList{QStringLiteral("outer")});
    EXPECT_EQ(Interaction.Stops, 0);
    EXPECT_EQ(Interaction.UsageCnt, 1);
    Interaction.Stop();
}

TEST_F(KolvexHTTPTest, FailuresRaiseTheTransferErrorNamingTheUserSettings)
{
    TTestServer server(false);
    server.Handler = [](const TRequest&) { return TResponse{404, QByteArray("missing")}; };
    const QString url = server.Url(QStringLiteral("/missing.zip"));
    try {
        Http.Get(1994, url, nullptr);
        FAIL() << "a failing GET raises";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.Message(), TransferError(url));
        EXPECT_GE(error.Errors().size(), 2) << "the client's own message is kept as a detail";
    }
    EXPECT_EQ(Interaction.Stops, 1) << "the window this transfer opened is closed again";

    // No server at all.
    QTcpServer closed;
    // Listening and closing at once yields a port on which nothing answers, so the connection is
    // refused without waiting for a timeout.
    closed.listen(QHostAddress::LocalHost, 0);
    const QString refused = QStringLiteral("http://127.0.0.1:%1/x").arg(closed.serverPort());
    closed.close();
    try {
        Http.Get(1994, refused, nullptr);
        FAIL() << "a refused connection raises";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.Message(), TransferError(refused));
    }
}

TEST_F(KolvexHTTPTest, GetFileReplacesTheFileOnlyWhenComplete)
{
    TTestServer server(false);
    server.Handler = [](const TRequest& request) {
        // Announces 100000 bytes and sends 10, which keeps the download open until it is
        // cancelled.
        if (request.Target == "/stall")
            return TResponse{200, QByteArray(100000, 'x'), {}, 10};
        if (request.Target == "/fail")
            return TResponse{500, QByteArray("err")};
        return TResponse{200, QByteArray("new content")};
    };
    const QString file = Write(QStringLiteral("downloads/data.bin"), "old content");

    EXPECT_TRUE(Http.GetFile(1994, server.Url(QStringLiteral("/ok")), file));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("new content"));
    written.close();

    // A cancel through the action window's download button: false, the file as it was, no
    // partial file beside it.
    QTimer::singleShot(300, [this] {
        // Runs from the event loop while GetFile below is still waiting. The hook is set only
        // during a transfer, so it has to be looked up here and not when the timer is started.
        ASSERT_TRUE(Interaction.DownloadAbort);
        Interaction.DownloadAbort();
    });
    // A cancel is reported as false and not as an exception; UserAbort then tells the reason.
    EXPECT_FALSE(Http.GetFile(1994, server.Url(QStringLiteral("/stall")), file));
    EXPECT_TRUE(Http.UserAbort());
    EXPECT_TRUE(Interaction.ActionCancelled());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("new content"));
    written.close();
    // Hidden files are listed too, so a partial file under a dotted name would be noticed.
    EXPECT_EQ(QDir(Path(QStringLiteral("downloads"))).entryList(QDir::Files | QDir::Hidden), QStringList{"data.bin"});

    // A failure raises and also leaves nothing behind; a new file is not created.
    const QString fresh = Path(QStringLiteral("downloads/fresh.bin"));
    EXPECT_THROW(Http.GetFile(1994, server.Url(QStringLiteral("/fail")), fresh), EKolvexError);
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_EQ(QDir(Path(QStringLiteral("downloads"))).entryList(QDir::Files | QDir::Hidden), QStringList{"data.bin"});
}

TEST_F(KolvexHTTPTest, DownloadAndUnzipReplacesSpecialCharactersAndUnpacks)
{
    // Spaces turn into underscores, umlauts and the sharp s into two letters, and accented letters
    // lose their accent; the slash stays, so the path keeps its parts.
    EXPECT_EQ(TKolvexHTTP::ReplaceSpecialUrlCharacters(QStringLiteral("a b/Straße Ä ö Ü é È")),
              QStringLiteral("a_b/Strasse_Ae_oe_Ue_e_E"));

    // An archive with one entry.
    const QString content = Write(QStringLiteral("pack/TYPES/LTPDEF.SYS"), "definitions");
    const QString zip = Path(QStringLiteral("pack.zip"));
    ASSERT_TRUE(ZipOneFolder(Path(QStringLiteral("pack/")), Path(QStringLiteral("pack/")), zip, 0));
    QFile zipFile(zip);
    ASSERT_TRUE(zipFile.open(QIODevice::ReadOnly));
    const QByteArray archive = zipFile.readAll();

    TTestServer server(false);
    // Held by reference, which works because archive is declared before the server and outlives
    // it.
    server.Handler = [&archive](const TRequest&) { return TResponse{200, archive}; };
    const QString folder = Path(QStringLiteral("unpacked/"));
    // The true asks for the replacement of special characters, so the server must see the changed
    // path and not the one given here.
    EXPECT_TRUE(Http.DownloadAndUnzip(1994, server.Url(QStringLiteral("/Object Types/Große.zip")), true, folder));
    ASSERT_EQ(server.Requests.size(), 1);
    EXPECT_EQ(server.Requests[0].Target, QByteArray("/Object_Types/Grosse.zip"));
    QFile unpacked(folder + QStringLiteral("TYPES/LTPDEF.SYS"));
    ASSERT_TRUE(unpacked.open(QIODevice::ReadOnly));
    EXPECT_EQ(unpacked.readAll(), QByteArray("definitions"));
}

TEST_F(KolvexHTTPTest, ResponsesAboveTheLimitAreRefusedAndLeaveNothingBehind)
{
    TTestServer server(false);
    server.Handler = [](const TRequest& request) {
        // One byte above the limit by default, exactly at the limit for "/fits".
        return TResponse{200, QByteArray(request.Target == "/fits" ? 1000 : 1001, 'x')};
    };
    Http.SetMaxTransferBytes(1000);
    const auto downloadFolders = [] {
        return QDir(EFO_GetTempPath()).entryList({QStringLiteral("KolvexDownload-*")}, QDir::Dirs | QDir::Hidden);
    };
    // The temporary folder is shared with other programs and runs, so the test compares with what
    // was there before and does not expect an empty list.
    const QStringList foldersBefore = downloadFolders();
    const QString tooLarge = FormatMessagePattern(MessageText(10471), {FormatByteSize(1000, false)});
    const QString url = server.Url(QStringLiteral("/big"));
    const QString file = Write(QStringLiteral("downloads/data.bin"), "old content");
    const QString folder = Path(QStringLiteral("unpacked/"));
    // The three ways to take a response, each against the same oversized answer.
    const struct {
        const char* Name;
        std::function<void()> Call;
    } cases[] = {
        {"into a stream",
         [&] {
             QBuffer target;
             target.open(QIODevice::ReadWrite);
             try {
                 Http.Get(1994, url, &target);
             } catch (...) {
                 // Looked at while the exception is on its way, because the buffer is gone once
                 // the lambda is left. The rethrow hands the error to the common check below.
                 EXPECT_LE(target.size(), 1000);
                 throw;
             }
         }},
        {"into a file", [&] { Http.GetFile(1994, url, file); }},
        {"unpacked", [&] { Http.DownloadAndUnzip(1994, url, false, folder); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Call();
            // Does not leave the test, unlike FAIL, so the remaining cases still run.
            ADD_FAILURE() << "a response above the limit was taken";
        } catch (const EKolvexError& error) {
            EXPECT_EQ(error.Message(), TransferError(url));
            // The limit is named among the details, while the main message stays the general
            // transfer error.
            EXPECT_TRUE(error.Errors().contains(tooLarge)) << error.Errors().join(u'|').toStdString();
        }
    }
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old content"));
    EXPECT_EQ(QDir(Path(QStringLiteral("downloads"))).entryList(QDir::Files | QDir::Hidden), QStringList{"data.bin"});
    // The target folder is not even created when the download fails.
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(downloadFolders(), foldersBefore) << "the temporary archive is removed";

    // At the limit the response is taken; bytes that are no archive are told as such.
    QBuffer target;
    target.open(QIODevice::ReadWrite);
    EXPECT_TRUE(Http.Get(1994, server.Url(QStringLiteral("/fits")), &target));
    EXPECT_EQ(target.size(), 1000);
    try {
        Http.DownloadAndUnzip(1994, server.Url(QStringLiteral("/fits")), false, folder);
        ADD_FAILURE() << "no archive was unpacked";
    } catch (const EKolvexError& error) {
        // The download itself succeeds here, so the error is the one for a bad archive, and the
        // temporary folder must be removed on this path as well.
        EXPECT_EQ(error.KDError(), 2916);
    }
    EXPECT_EQ(downloadFolders(), foldersBefore);
}

TEST_F(KolvexHTTPTest, ProxySettingsAreUsedWithTheirCredentials)
{
    TTestServer proxy(false);
    proxy.Handler = [](const TRequest& request) {
        // Answers 407 until credentials come along, as a proxy with Basic authentication does. The
        // client may therefore ask twice, and the checks below look at the last request.
        if (!request.Headers.contains("proxy-authorization"))
            return TResponse{407, {}, {{"Proxy-Authenticate", "Basic realm=\"test\""}}};
        return TResponse{200, QByteArray("via proxy")};
    };
    TKOwned<TKClass_HTTP_ProxyConfig> config = TK_Kolvex::CreateRoot<TKClass_HTTP_ProxyConfig>();
    config->SetUseProxy(true);
    config->SetProxyServer(QStringLiteral("127.0.0.1"));
    config->SetProxyPort(proxy.Port());
    config->SetProxyUserName(QStringLiteral("anna"));
    config->SetDecodedProxyPassword(QStringLiteral("pw"));
    // The config object is not handed to Http; saving is what makes the settings reach the
    // transfer.
    config->REGSave();

    QBuffer target;
    target.open(QIODevice::ReadWrite);
    // Names under .invalid never resolve, so this body can only have come through the proxy.
    EXPECT_TRUE(Http.Get(1994, QStringLiteral("http://download.invalid/file.txt"), &target));
    EXPECT_EQ(target.data(), QByteArray("via proxy"));
    ASSERT_FALSE(proxy.Requests.isEmpty());
    // A proxy receives the whole address as the target, where a server would see just "/file.txt".
    EXPECT_EQ(proxy.Requests.last().Target, QByteArray("http://download.invalid/file.txt"));
    EXPECT_EQ(proxy.Requests.last().Headers.value("proxy-authorization"), "Basic " + QByteArray("anna:pw").toBase64());
}

TEST_F(KolvexHTTPTest, HttpsChecksCertificatesAndRefusesADowngradeRedirect)
{
    TTestServer secure(true);
    TTestServer plain(false);
    plain.Handler = [](const TRequest&) { return TResponse{200, QByteArray("plain")}; };
    const QString plainUrl = plain.Url(QStringLiteral("/file"));
    secure.Handler = [plainUrl](const TRequest& request) {
        if (request.Target == "/down")
            return TResponse{302, {}, {{"Location", plainUrl.toLatin1()}}};
        if (request.Target == "/up")
            return TResponse{302, {}, {{"Location", "/file"}}};
        return TResponse{200, QByteArray("secure")};
    };

    // A certificate the client does not trust is refused.
    const QString url = secure.Url(QStringLiteral("/file"), true);
    // The test certificate is not among the trusted ones yet, so this must come before it is added
    // below.
    EXPECT_THROW(Http.Get(1994, url, nullptr), EKolvexError);

    // The server's own certificate doubles as the extra authority, which makes the same address
    // acceptable from here on.
    Http.SetExtraCaCertificatesFile(TTestServer::CertificateFile());
    QBuffer target;
    target.open(QIODevice::ReadWrite);
    EXPECT_TRUE(Http.Get(1994, url, &target));
    EXPECT_EQ(target.data(), QByteArray("secure"));

    // A redirect within HTTPS is followed, one to plain HTTP is refused.
    target.buffer().clear();
    // The relative Location "/file" is resolved against the HTTPS address, so the scheme does not
    // change.
    EXPECT_TRUE(Http.Get(1994, secure.Url(QStringLiteral("/up"), true), &target));
    EXPECT_EQ(target.data(), QByteArray("secure"));
    const QString down = secure.Url(QStringLiteral("/down"), true);
    try {
        Http.Get(1994, down, nullptr);
        FAIL() << "the downgrade is refused";
    } catch (const EKolvexError& error) {
        // Names the address that was asked for, not the one it redirected to.
        EXPECT_EQ(error.Message(), TransferError(down));
    }
    // The redirect is refused before anything is sent in the clear: the plain server has seen no
    // request at all.
    EXPECT_TRUE(plain.Requests.isEmpty());

    // An explicit plain address is honoured.
    target.buffer().clear();
    // Clearing the array does not move the buffer's position, so it is set back explicitly.
    target.seek(0);
    EXPECT_TRUE(Http.Get(1994, plainUrl, &target));
    EXPECT_EQ(target.data(), QByteArray("plain"));
}

} // namespace
} // namespace TK_HTTP_test
