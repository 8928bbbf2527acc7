#include "config/TK_HTTP.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "core/util/SecretStore.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>

namespace TK_HTTP_impl {
namespace {

constexpr qint32 kProxyHelpTopic = 6331;
constexpr qint32 kUserConfigHelpTopic = 6330;
constexpr int kMaxRedirects = 10;

const QString kValueUse = QStringLiteral("ProxyUse");
const QString kValueServer = QStringLiteral("Proxyserver");
const QString kValuePort = QStringLiteral("ProxyPort");
const QString kValueUser = QStringLiteral("ProxyUserName");
const QString kValuePassword = QStringLiteral("ProxyPassword");

std::unique_ptr<TKolvexHTTP>& globalHTTP()
{
    static std::unique_ptr<TKolvexHTTP> http;
    return http;
}

QString sizeOf(qint64 bytes)
{
    return FormatByteSize(quint64(qMax<qint64>(bytes, 0)), false);
}

} // namespace
} // namespace TK_HTTP_impl

QString KolvexHTTPTransferErrorText(const QString& url)
{
    return url + QStringLiteral("\n\n") + MessageText(3015) + QStringLiteral("\n\n") +
           FormatMessagePattern(MessageText(5444), {MessageText(5451)});
}

// ---- TKClass_HTTP_ProxyConfig ----

QString TKClass_HTTP_ProxyConfig::RegistrySubKey()
{
    return QStringLiteral("UserSettings\\");
}

QString TKClass_HTTP_ProxyConfig::RegistrySection()
{
    return QStringLiteral("Proxy");
}

QString TKClass_HTTP_ProxyConfig::PasswordSettingName()
{
    return QStringLiteral("UserSettings\\Proxy\\ProxyPassword");
}

void TKClass_HTTP_ProxyConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseProxy);
    InitProperty(ClassOf<TK_PropertyString>(), PropProxyServer);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropProxyPort))
        SetPVWord16(PropProxyPort, 80);
    InitProperty(ClassOf<TK_PropertyString>(), PropProxyUserName);
    InitProperty(ClassOf<TK_PropertyString>(), PropProxyPassword);
}

void TKClass_HTTP_ProxyConfig::InitHelpClassID()
{
    FHelpClassID = TK_HTTP_impl::kProxyHelpTopic;
}

QString TKClass_HTTP_ProxyConfig::DecodedProxyPassword() const
{
    if (ProxyPassword().isEmpty())
        return QString();
    return FPlainPassword;
}

void TKClass_HTTP_ProxyConfig::SetDecodedProxyPassword(const QString& text)
{
    if (text.isEmpty()) {
        FPlainPassword.clear();
        SetPVString(PropProxyPassword, QString());
        return;
    }
    FPlainPassword = text;
    SetPVString(PropProxyPassword, SecretStoreReference(PasswordSettingName()));
}

void TKClass_HTTP_ProxyConfig::REGRestore()
{
    using namespace TK_HTTP_impl;
    const QString subKey = RegistrySubKey();
    const QString section = RegistrySection();
    SetUseProxy(ReadSystemRegistryBool(subKey, section, kValueUse, false));
    SetProxyServer(ReadSystemRegistryString(subKey, section, kValueServer, QString()));
    const qint32 port = ReadSystemRegistryInteger(subKey, section, kValuePort, 80);
    SetProxyPort(port >= 0 && port <= 0xFFFF ? quint16(port) : quint16(80));
    SetProxyUserName(ReadSystemRegistryString(subKey, section, kValueUser, QString()));
    // The registry holds the proxy's own reference; anything else (another reference included) is
    // no password.
    const QString stored = ReadSystemRegistryString(subKey, section, kValuePassword, QString());
    QString secret;
    if (stored == SecretStoreReference(PasswordSettingName()) && KolvexSecretStore().LoadSecret(PasswordSettingName(), secret))
        SetDecodedProxyPassword(secret);
    else
        SetDecodedProxyPassword(QString());
}

void TKClass_HTTP_ProxyConfig::REGSave()
{
    using namespace TK_HTTP_impl;
    const QString subKey = RegistrySubKey();
    const QString section = RegistrySection();
    WriteSystemRegistryBool(subKey, section, kValueUse, UseProxy());
    WriteSystemRegistryString(subKey, section, kValueServer, ProxyServer());
    WriteSystemRegistryInteger(subKey, section, kValuePort, ProxyPort());
    WriteSystemRegistryString(subKey, section, kValueUser, ProxyUserName());
    const QString password = DecodedProxyPassword();
    if (password.isEmpty()) {
        KolvexSecretStore().DeleteSecret(PasswordSettingName());
        WriteSystemRegistryString(subKey, section, kValuePassword, QString());
    } else {
        KolvexSecretStore().StoreSecret(PasswordSettingName(), password);
        WriteSystemRegistryString(subKey, section, kValuePassword, SecretStoreReference(PasswordSettingName()));
    }
}

QString TKClass_HTTP_ProxyConfig::UserClassName() const
{
    return MessageText(1701);
}

qint32 TKClass_HTTP_ProxyConfig::ClassImageIndex() const
{
    return 335;
}

// ---- TKClass_User_Config ----

void TKClass_User_Config::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Listed (sort id 1), so that the settings' tree shows the proxy configuration below its root.
    InitKolvexClass(ClassOf<TKClass_HTTP_ProxyConfig>(), ObjHTTP_ProxyConfig, 1);
}

void TKClass_User_Config::InitHelpClassID()
{
    FHelpClassID = TK_HTTP_impl::kUserConfigHelpTopic;
}

TKClass_HTTP_ProxyConfig* TKClass_User_Config::HTTP_ProxyConfig() const
{
    return GetObjectAs<TKClass_HTTP_ProxyConfig>(ObjHTTP_ProxyConfig);
}

QString TKClass_User_Config::UserClassName() const
{
    return MessageText(5451);
}

qint32 TKClass_User_Config::ClassImageIndex() const
{
    return 334;
}

// ---- TKolvexHTTP ----

TKolvexHTTP::TKolvexHTTP() = default;
TKolvexHTTP::~TKolvexHTTP() = default;

QString TKolvexHTTP::ReplaceSpecialUrlCharacters(const QString& url)
{
    QString result;
    result.reserve(url.size() + 8);
    for (const QChar c : url) {
        switch (c.unicode()) {
        case u' ': result += u'_'; break;
        case u'ä': result += QStringLiteral("ae"); break;
        case u'Ä': result += QStringLiteral("Ae"); break;
        case u'ö': result += QStringLiteral("oe"); break;
        case u'Ö': result += QStringLiteral("Oe"); break;
        case u'ü': result += QStringLiteral("ue"); break;
        case u'Ü': result += QStringLiteral("Ue"); break;
        case u'ß': result += QStringLiteral("ss"); break;
        case u'é': case u'è': result += u'e'; break;
        case u'É': case u'È': result += u'E'; break;
        default: result += c;
        }
    }
    return result;
}

void TKolvexHTTP::Abort()
{
    m_UserAbort = true;
    KolvexInteraction().SetActionCancelled(true);
    if (FReply)
        FReply->abort();
}

bool TKolvexHTTP::Transfer(quint16 caption, const QString& url, QIODevice* target)
{
    using namespace TK_HTTP_impl;
    IKolvexInteraction& ui = KolvexInteraction();
    m_UserAbort = false;
    m_SubAction = false;

    // The proxy settings, read for each transfer.
    TKOwned<TKClass_HTTP_ProxyConfig> proxyConfig = TK_Kolvex::CreateRoot<TKClass_HTTP_ProxyConfig>();
    proxyConfig->REGRestore();

    QNetworkAccessManager manager;
    if (proxyConfig->UseProxy()) {
        QNetworkProxy proxy(QNetworkProxy::HttpProxy, proxyConfig->ProxyServer(), proxyConfig->ProxyPort());
        proxy.setUser(proxyConfig->ProxyUserName());
        if (!proxyConfig->ProxyPassword().isEmpty())
            proxy.setPassword(proxyConfig->DecodedProxyPassword());
        manager.setProxy(proxy);
    } else {
        manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    QNetworkRequest request{QUrl(url)};
    // Redirects are followed, but never from HTTPS to plain HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setTransferTimeout(FTransferTimeoutMs);
    if (!FExtraCaFile.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(QSslCertificate::fromPath(FExtraCaFile, QSsl::Pem));
        request.setSslConfiguration(ssl);
    }

    // The progress display: inside a running operation only the web bar, alone the whole window.
    ui.SetWebBarPosition(0);
    if (!ui.ActionVisible()) {
        ui.Start(caption, 2, {});
        ui.SetWebStandAlone();
        ui.SetLBCCaption(QString());
        ui.SetActionTxt(MessageText(caption));
        m_SubAction = true;
    }
    struct TActionGuard {
        IKolvexInteraction& Ui;
        bool Started;
        ~TActionGuard()
        {
            Ui.SetDownloadAbortHook({});
            if (Started) {
                Ui.ResetWebStandAlone();
                Ui.Stop();
            }
        }
    } actionGuard{ui, m_SubAction};
    ui.SetWebBarLabelCaption(MessageText(3016));
    ui.SetWebBarMax(2);
    ui.SetActionTxt(MessageText(5445));
    ui.SetDownloadAbortHook([this] { Abort(); });

    QNetworkReply* reply = manager.get(request);
    FReply = reply;
    bool started = false;
    bool writeFailed = false;
    bool tooLarge = false;
    qint64 written = 0;
    const auto exceeds = [this](qint64 bytes) { return FMaxTransferBytes > 0 && bytes > FMaxTransferBytes; };
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (tooLarge || writeFailed)
            return;
        const QByteArray chunk = reply->readAll();
        written += chunk.size();
        if (exceeds(written)) {
            tooLarge = true;
            reply->abort();
            return;
        }
        if (target && target->write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        // An announced size above the limit stops before the body is read.
        if (!tooLarge && (exceeds(total) || exceeds(received))) {
            tooLarge = true;
            reply->abort();
            return;
        }
        if (!started) {
            started = true;
            ui.SetWebBarLabelCaption(MessageText(3018));
            ui.SetLBCCaption(QStringLiteral("0 ") + MessageText(5449) + u' ' + sizeOf(total));
            ui.SetWebBarMax(qint32(qBound<qint64>(0, total, qint64(INT32_MAX))));
        }
        ui.SetLBCCaption(sizeOf(received) + u' ' + MessageText(5449) + u' ' + sizeOf(qMax(total, received)));
        ui.SetWebBarPosition(qint32(qBound<qint64>(0, received, qint64(INT32_MAX))));
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    FReply = nullptr;
    // What is left after the last readyRead.
    if (!m_UserAbort && !writeFailed && !tooLarge) {
        const QByteArray rest = reply->readAll();
        written += rest.size();
        if (exceeds(written))
            tooLarge = true;
        else if (target && !rest.isEmpty() && target->write(rest) != rest.size())
            writeFailed = true;
    }
    ui.SetWebBarMax(0);
    ui.SetWebBarLabelCaption(MessageText(3017));

    const QNetworkReply::NetworkError error = reply->error();
    const QString errorString = reply->errorString();
    reply->deleteLater();
    if (m_UserAbort)
        return false;
    if (tooLarge) {
        EKolvexError failure = EKolvexError::CreateStr(KolvexHTTPTransferErrorText(url));
        failure.AddErrorLine(FormatMessagePattern(MessageText(10471), {sizeOf(FMaxTransferBytes)}));
        throw failure;
    }
    if (writeFailed) {
        EKolvexError failure = EKolvexError::CreateStr(KolvexHTTPTransferErrorText(url));
        failure.AddErrorLine(MessageText(1709).arg(QString()));
        throw failure;
    }
    if (error != QNetworkReply::NoError) {
        EKolvexError failure = EKolvexError::CreateStr(KolvexHTTPTransferErrorText(url));
        failure.AddErrorLine(errorString);
        throw failure;
    }
    return true;
}

bool TKolvexHTTP::Get(quint16 caption, const QString& url, QIODevice* target)
{
    const bool result = Transfer(caption, url, target);
    if (target && !target->isSequential())
        target->seek(0);
    return result;
}

bool TKolvexHTTP::GetFile(quint16 caption, const QString& url, const QString& fileName)
{
    QSaveFile file(fileName);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throw EKolvexError::CreateResFmt(1709, {fileName});
    // Without commit the temporary file is removed: after a cancel or an error nothing is left.
    if (!Transfer(caption, url, &file)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        throw EKolvexError::CreateResFmt(1709, {fileName});
    return true;
}

bool TKolvexHTTP::DownloadAndUnzip(quint16 caption, const QString& url, bool replaceSpecialChars,
                                   const QString& folder)
{
    const QString address = replaceSpecialChars ? ReplaceSpecialUrlCharacters(url) : url;
    // The archive is streamed to disk, not held in memory; the folder is private (0700) and
    // removed with its content at the end.
    QTemporaryDir temporary(EFO_GetTempPath() + QStringLiteral("KolvexDownload-XXXXXX"));
    if (!temporary.isValid())
        throw EKolvexError::CreateResFmt(1709, {temporary.path()});
    const QString archive = temporary.filePath(QStringLiteral("download.zip"));
    if (!GetFile(caption, address, archive))
        return false;
    try {
        return UnzipFileToFolder(archive, folder, kzf_ShowProgress | kzf_AllowCancel);
    } catch (const EKolvexError& error) {
        // Bytes that are no archive: told as such, not by the temporary file's name.
        if (error.KDError() == 1044)
            throw EKolvexError::CreateRes(2916);
        throw;
    }
}

void CreateKolvexHTTP()
{
    TK_HTTP_impl::globalHTTP() = std::make_unique<TKolvexHTTP>();
}

void FreeKolvexHTTP()
{
    TK_HTTP_impl::globalHTTP().reset();
}

TKolvexHTTP& KolvexHTTP()
{
    std::unique_ptr<TKolvexHTTP>& http = TK_HTTP_impl::globalHTTP();
    if (!http)
        http = std::make_unique<TKolvexHTTP>();
    return *http;
}
