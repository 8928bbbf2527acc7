#pragma once

// STORED FORMAT: the secret file of the file backend. A change needs a round-trip test.

#include <QtCore/QString>

#include <exception>
#include <functional>
#include <memory>

// Passwords the program must give back (the proxy password, the web-portal password) are kept
// out of settings files: they go to the desktop's secret service, keyed by the name of their
// setting, and the setting holds only a reference (SecretStoreReference). Without a secret
// service they go to a per-user file readable only by its owner, and the user is told once per
// run. Nothing here trims, logs or shows a secret.

class IKolvexSecretStore {
public:
    virtual ~IKolvexSecretStore() = default;
    // Stores the secret exactly as given (blanks included) under the setting's name, replacing
    // an earlier one. Raises EKolvexError when it cannot be stored.
    virtual void StoreSecret(const QString& settingName, const QString& secret) = 0;
    // The stored secret; false (and an empty secret) when there is none.
    virtual bool LoadSecret(const QString& settingName, QString& secret) = 0;
    // Nothing when there is none.
    virtual void DeleteSecret(const QString& settingName) = 0;
};

// Raised by a backend whose service cannot be reached; the store in use then falls back to the
// file.
class ESecretServiceUnavailable : public std::exception {
public:
    const char* what() const noexcept override { return "secret service unavailable"; }
};

// The file backend: one file of mode 0600 (its folder 0700 when created), one line per secret,
// "<setting name in Base64> <secret as UTF-8 in Base64>" (Base64 keeps every character as it
// is; it hides nothing). Every change rewrites the file through a temporary file of mode 0600;
// a failure raises EKolvexError 1709 and keeps the previous file.
class TKolvexFileSecretStore : public IKolvexSecretStore {
public:
    // The default file: the settings folder's "secrets".
    static QString DefaultFileName();
    explicit TKolvexFileSecretStore(const QString& fileName = DefaultFileName());

    void StoreSecret(const QString& settingName, const QString& secret) override;
    bool LoadSecret(const QString& settingName, QString& secret) override;
    void DeleteSecret(const QString& settingName) override;

    const QString& FileName() const { return FFileName; }

private:
    QString FFileName;
};

// The desktop's secret service through QtKeychain, service "Kolvex-System". Raises
// ESecretServiceUnavailable when the service cannot be reached.
class TKolvexKeychainSecretStore : public IKolvexSecretStore {
public:
    void StoreSecret(const QString& settingName, const QString& secret) override;
    bool LoadSecret(const QString& settingName, QString& secret) override;
    void DeleteSecret(const QString& settingName) override;
};

// The store the program uses: the primary backend (the desktop's secret service) while it can be
// reached, else the file. A secret stored in the primary is removed from the file; loading
// looks in the primary first, then in the file. The first time a secret goes to the file in a
// run, the notice handler gets the text of message 2498.
class TKolvexSecretStore : public IKolvexSecretStore {
public:
    TKolvexSecretStore(std::unique_ptr<IKolvexSecretStore> primary, std::unique_ptr<IKolvexSecretStore> fallback);

    void StoreSecret(const QString& settingName, const QString& secret) override;
    bool LoadSecret(const QString& settingName, QString& secret) override;
    void DeleteSecret(const QString& settingName) override;

    bool PrimaryAvailable() const { return FPrimaryAvailable; }

private:
    template <class F>
    bool TryPrimary(F&& action);

    std::unique_ptr<IKolvexSecretStore> FPrimary;   // may be none
    std::unique_ptr<IKolvexSecretStore> FFallback;
    bool FPrimaryAvailable = true;
    bool FNoticeGiven = false;
};

// ---- The process-wide store ----
// Without an argument: the keychain backend with the file fallback. Replaces an earlier one.
void InitKolvexSecretStore(std::unique_ptr<IKolvexSecretStore> store = {});
void FreeKolvexSecretStore();
// The store; created as by InitKolvexSecretStore() when there is none.
IKolvexSecretStore& KolvexSecretStore();

// Receives the notice that secrets are kept in the file (the ui layer shows it; by default it
// goes to the program's log). The notice never holds a secret.
using TSecretStoreNoticeHandler = std::function<void(const QString& text)>;
void SetSecretStoreNoticeHandler(TSecretStoreNoticeHandler handler);

// What a setting holds in place of a secret kept in the store, and the test for it.
QString SecretStoreReference(const QString& settingName);
bool IsSecretStoreReference(const QString& settingValue);

// A setting that keeps a secret of its own, in a file others may write (the users file, a pasted
// object), draws the secret's name with NewOwnSecretName: the owner's kind, a generated
// identifier and "Password" ("WebPortal\<uuid>\Password"). A value read back names a secret
// only when it is the reference of exactly that form (OwnSecretName gives the name, empty for any
// other value), so that a planted reference cannot name another secret of the account.
QString NewOwnSecretName(const QString& kind);
QString OwnSecretName(const QString& settingValue, const QString& kind);
