#pragma once

#include "core/model/TK_FrameModelAccess.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

#include <memory>

class QIODevice;
class QNetworkReply;

// Downloads over HTTP(S) with the user's proxy settings: update packages, object-type packages,
// help files and documents. Every transfer is a blocking call on the user-interface thread with
// a local event loop; the web bar of the action window shows it and its download cancel button
// reaches Abort. Certificates are always checked, and a transfer that started on HTTPS never
// follows a redirect to plain HTTP.

// The proxy settings of the current user (no class id: never stored in class streams). They
// live under "UserSettings\Proxy" of the user's registry key; the password is kept in the
// secret store, the registry holds only its reference.
class TKClass_HTTP_ProxyConfig : public TK_Kolvex, public IKolvexDecodedProxyPassword {
    TK_DECLARE_CLASS(TKClass_HTTP_ProxyConfig, TK_Kolvex)
public:
    static constexpr quint8 PropUseProxy = 1;
    static constexpr quint8 PropProxyServer = 2;
    static constexpr quint8 PropProxyPort = 3;
    static constexpr quint8 PropProxyUserName = 4;
    static constexpr quint8 PropProxyPassword = 5;

    // The registry sub-key and section of the values.
    static QString RegistrySubKey();      // "UserSettings\"
    static QString RegistrySection();     // "Proxy"
    // The setting name under which the secret store keeps the password.
    static QString PasswordSettingName();

    bool UseProxy() const { return GetPVBoolean(PropUseProxy); }
    void SetUseProxy(bool value) { SetPVBoolean(PropUseProxy, value); }
    QString ProxyServer() const { return GetPVString(PropProxyServer); }
    void SetProxyServer(const QString& value) { SetPVString(PropProxyServer, value); }
    quint16 ProxyPort() const { return GetPVWord16(PropProxyPort); }
    void SetProxyPort(quint16 value) { SetPVWord16(PropProxyPort, value); }
    QString ProxyUserName() const { return GetPVString(PropProxyUserName); }
    void SetProxyUserName(const QString& value) { SetPVString(PropProxyUserName, value); }
    // Property 5 holds the secret store's reference when a password is set, else it is empty;
    // the plain password stays in memory and reaches the store only through REGSave.
    QString ProxyPassword() const { return GetPVString(PropProxyPassword); }

    // The plain password (read from the secret store by REGRestore); empty for an empty
    // property 5. Written: an empty text clears property 5, another text sets the reference.
    QString DecodedProxyPassword() const;
    void SetDecodedProxyPassword(const QString& text) override;
    QString GetDecodedProxyPassword() const override { return DecodedProxyPassword(); }

    // Reads ProxyUse, Proxyserver, ProxyPort, ProxyUserName and ProxyPassword; missing values
    // give false, empty texts and port 80.
    void REGRestore();
    // Writes the five values; the password goes to the secret store (an empty one is deleted
    // there) and ProxyPassword receives the reference only.
    void REGSave();

    // Message 1701 "Proxy configuration".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_HTTP_ProxyConfig() = default;
    void InitProperties() override;
    void InitHelpClassID() override;

private:
    // The plain password for the time the object lives (run time only, never streamed).
    QString FPlainPassword;
};

// The user settings (class id 863): child 1 the proxy settings.
class TKClass_User_Config : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_User_Config, TK_Kolvex)
public:
    static constexpr quint8 ObjHTTP_ProxyConfig = 1;

    TKClass_HTTP_ProxyConfig* HTTP_ProxyConfig() const;

    // Message 5451 "User settings".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_User_Config() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The program's HTTP client (one for the run: CreateKolvexHTTP at start, FreeKolvexHTTP at
// shutdown, KolvexHTTP in between).
class TKolvexHTTP {
public:
    TKolvexHTTP();
    ~TKolvexHTTP();
    TKolvexHTTP(const TKolvexHTTP&) = delete;
    TKolvexHTTP& operator=(const TKolvexHTTP&) = delete;

    // Downloads the address into the stream (none: the data are read and dropped). True when
    // the transfer completed, false when the user cancelled; every failure raises EKolvexError
    // with the address, message 3015 and message 5444 (naming 5451). The stream's position is
    // 0 afterwards.
    bool Get(quint16 caption, const QString& url, QIODevice* target);
    // Downloads into a temporary file beside the file, which replaces it only when the
    // transfer completed; after a cancel or a failure nothing is left behind (false, or the
    // error of Get).
    bool GetFile(quint16 caption, const QString& url, const QString& fileName);
    // GetFile into a private temporary folder (after ReplaceSpecialUrlCharacters when asked),
    // then unpacks the archive into the folder through the checked unpacker; false after a
    // cancel (nothing unpacked). The temporary archive is removed in every case.
    bool DownloadAndUnzip(quint16 caption, const QString& url, bool replaceSpecialChars, const QString& folder);
    // Cancels the running transfer: sets the user-abort flag and the action window's global
    // cancel flag and aborts the reply.
    void Abort();

    // Blanks become "_", the umlauts "ae", "oe", "ue", "ß" "ss", "é" and "è" "e" (either case).
    static QString ReplaceSpecialUrlCharacters(const QString& url);

    // Time-outs: without any data for this long a transfer fails (default 30 s).
    void SetTransferTimeoutMs(qint32 value) { FTransferTimeoutMs = value; }
    qint32 TransferTimeoutMs() const { return FTransferTimeoutMs; }
    // The largest response taken (default 4 GiB, the unpacker's cap): a transfer announced or
    // grown beyond it stops and raises the transfer error with message 10471 as detail; 0
    // takes any size.
    void SetMaxTransferBytes(qint64 value) { FMaxTransferBytes = value; }
    qint64 MaxTransferBytes() const { return FMaxTransferBytes; }
    // Extra certificate authorities trusted besides the system's (PEM file); for sites with
    // their own authority and for tests. Empty: the system's only.
    void SetExtraCaCertificatesFile(const QString& fileName) { FExtraCaFile = fileName; }

    // State of the last transfer.
    bool UserAbort() const { return m_UserAbort; }
    bool SubAction() const { return m_SubAction; }

private:
    struct TTransfer;
    bool Transfer(quint16 caption, const QString& url, QIODevice* target);

    qint32 FTransferTimeoutMs = 30000;
    qint64 FMaxTransferBytes = qint64(4) * 1024 * 1024 * 1024;
    QString FExtraCaFile;
    bool m_SubAction = false;
    bool m_UserAbort = false;
    QNetworkReply* FReply = nullptr;   // not owned: the running transfer's reply
};

void CreateKolvexHTTP();
void FreeKolvexHTTP();
// The program's client; created on first use when CreateKolvexHTTP did not run.
TKolvexHTTP& KolvexHTTP();
// The text of a failed transfer: the address, message 3015 and message 5444 naming 5451 (the
// user settings, where the proxy is set); also for the program's other HTTP clients.
QString KolvexHTTPTransferErrorText(const QString& url);
