// STORED FORMAT: the secret file. A change needs a round-trip test.
#include "core/util/SecretStore.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"

#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QUuid>
#include <QtCore/QtGlobal>

#include <qt6keychain/keychain.h>

namespace SecretStore_impl {
namespace {

constexpr quint16 kMsgFileNotOpened = 1044;  // "The file %s could not be opened."
constexpr quint16 kMsgFileNotCreated = 1709; // "The file %s could not be created."
constexpr quint16 kMsgSecretsInFile = 2498;  // the notice that secrets are kept in the file

// Every keychain entry is filed under this service name, so entries written under one name are not
// found after a change to it.
const QString kKeychainService = QStringLiteral("Kolvex-System");
// This text is written into settings values and compared again on reading; with another prefix,
// references saved earlier would no longer be recognised.
const QString kReferencePrefix = QStringLiteral("@KolvexSecretStore:");

using SecretMap = QMap<QString, QString>;

// A file that does not exist counts as an empty store, while one that exists but cannot be opened
// raises, so callers can tell "no secrets yet" from "secrets out of reach".
SecretMap readSecrets(const QString& fileName)
{
    SecretMap secrets;
    QFile file(fileName);
    if (!file.exists())
        return secrets;
    if (!file.open(QIODevice::ReadOnly))
        throw EKolvexError::CreateResFmt(kMsgFileNotOpened, {fileName});
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype separator = line.indexOf(' ');
        // Skips lines without a blank (-1), among them the empty piece after the last line break,
        // and lines with an empty name (0). For "YQ== Yg==" the separator is 4, giving name "a"
        // and secret "b".
        if (separator <= 0)
            continue;
        const auto name = QByteArray::fromBase64Encoding(line.left(separator), QByteArray::AbortOnBase64DecodingErrors);
        // Trimming cannot cut a secret, because its own blanks are inside the Base64 text; it only
        // removes stray characters at the line end, such as a carriage return.
        const auto secret
            = QByteArray::fromBase64Encoding(line.mid(separator + 1).trimmed(), QByteArray::AbortOnBase64DecodingErrors);
        // An empty secret decodes without error and is kept as an entry. When a name occurs twice,
        // the later line wins.
        if (name && secret)
            secrets.insert(QString::fromUtf8(name.decoded), QString::fromUtf8(secret.decoded));
    }
    return secrets;
}

void writeSecrets(const QString& fileName, const SecretMap& secrets)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {fileName});
        // Only a folder created here gets these permissions; one that already exists keeps its
        // own.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QByteArray bytes;
    for (auto it = secrets.cbegin(); it != secrets.cend(); ++it)
        bytes += it.key().toUtf8().toBase64() + ' ' + it.value().toUtf8().toBase64() + '\n';
    QSaveFile file(fileName);
    // The order matters: the permissions are narrowed before the first byte is written, and commit
    // puts the new file in place only after a complete write. If any step fails, the chain stops
    // before commit and the previous file stays.
    const bool written = file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {fileName});
}

// Runs a keychain job to its end. Raises ESecretServiceUnavailable when the service cannot be
// reached; returns the job's error otherwise.
QKeychain::Error runJob(QKeychain::Job& job)
{
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    // Keeps QtKeychain from storing the secret in plain text by itself; the fallback is chosen by
    // TKolvexSecretStore instead.
    job.setInsecureFallback(false);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    // A job may finish during start(), when quit() has no running loop to end; entering the loop
    // then would wait forever.
    if (!finished)
        loop.exec();
    switch (job.error()) {
    case QKeychain::NoError:
    // A missing entry is an ordinary answer from a service that was reached, so it is returned
    // rather than raised, and the store does not switch to the file because of it.
    case QKeychain::EntryNotFound:
    case QKeychain::CouldNotDeleteEntry:
        return job.error();
    default:
        throw ESecretServiceUnavailable();
    }
}

// A static inside the function is created at first use, so it does not depend on the
// initialisation order of other source files.
TSecretStoreNoticeHandler& noticeHandler()
{
    static TSecretStoreNoticeHandler handler;
    return handler;
}

std::unique_ptr<IKolvexSecretStore>& processStore()
{
    static std::unique_ptr<IKolvexSecretStore> store;
    return store;
}

void giveNotice()
{
    const QString text = MessageText(kMsgSecretsInFile);
    if (noticeHandler())
        noticeHandler()(text);
    else
        qInfo("%s", qUtf8Printable(text));
}

} // namespace
} // namespace SecretStore_impl

// ---------------------------------------------------------------------------------------------
// TKolvexFileSecretStore

QString TKolvexFileSecretStore::DefaultFileName()
{
    // The generic configuration folder does not depend on the application name set in Qt.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Kolvex-System/secrets");
}

TKolvexFileSecretStore::TKolvexFileSecretStore(const QString& fileName)
    : FFileName(fileName)
{
}

void TKolvexFileSecretStore::StoreSecret(const QString& settingName, const QString& secret)
{
    // The whole file is read first, and a read that raises ends the call before anything is
    // written, so the other secrets are not replaced by a map holding just the new one.
    SecretStore_impl::SecretMap secrets = SecretStore_impl::readSecrets(FFileName);
    secrets.insert(settingName, secret);
    SecretStore_impl::writeSecrets(FFileName, secrets);
}

bool TKolvexFileSecretStore::LoadSecret(const QString& settingName, QString& secret)
{
    const SecretStore_impl::SecretMap secrets = SecretStore_impl::readSecrets(FFileName);
    const auto it = secrets.constFind(settingName);
    secret = it == secrets.cend() ? QString() : *it;
    // The result tells a stored empty secret (true) from a missing one (false); the text is empty
    // in both cases.
    return it != secrets.cend();
}

void TKolvexFileSecretStore::DeleteSecret(const QString& settingName)
{
    SecretStore_impl::SecretMap secrets = SecretStore_impl::readSecrets(FFileName);
    // Deleting an unknown name neither rewrites the file nor creates one.
    if (secrets.remove(settingName) > 0)
        SecretStore_impl::writeSecrets(FFileName, secrets);
}

// ---------------------------------------------------------------------------------------------
// TKolvexKeychainSecretStore

void TKolvexKeychainSecretStore::StoreSecret(const QString& settingName, const QString& secret)
{
    QKeychain::WritePasswordJob job(SecretStore_impl::kKeychainService);
    job.setKey(settingName);
    job.setTextData(secret);
    SecretStore_impl::runJob(job);
}

bool TKolvexKeychainSecretStore::LoadSecret(const QString& settingName, QString& secret)
{
    QKeychain::ReadPasswordJob job(SecretStore_impl::kKeychainService);
    job.setKey(settingName);
    const bool found = SecretStore_impl::runJob(job) == QKeychain::NoError;
    secret = found ? job.textData() : QString();
    return found;
}

void TKolvexKeychainSecretStore::DeleteSecret(const QString& settingName)
{
    QKeychain::DeletePasswordJob job(SecretStore_impl::kKeychainService);
    job.setKey(settingName);
    SecretStore_impl::runJob(job);
}

// ---------------------------------------------------------------------------------------------
// TKolvexSecretStore

TKolvexSecretStore::TKolvexSecretStore(std::unique_ptr<IKolvexSecretStore> primary,
                                       std::unique_ptr<IKolvexSecretStore> fallback)
    : FPrimary(std::move(primary))
    , FFallback(std::move(fallback))
    , FPrimaryAvailable(FPrimary != nullptr)
{
}

// Returns true when the action ran to its end on the primary, whatever it found there. Exceptions
// other than ESecretServiceUnavailable pass through to the caller.
template <class F>
bool TKolvexSecretStore::TryPrimary(F&& action)
{
    if (!FPrimaryAvailable)
        return false;
    try {
        action(*FPrimary);
        return true;
    } catch (const ESecretServiceUnavailable&) {
        // Stays false for the life of this object, so later calls go straight to the file without
        // trying the service again.
        FPrimaryAvailable = false;
        return false;
    }
}

void TKolvexSecretStore::StoreSecret(const QString& settingName, const QString& secret)
{
    if (TryPrimary([&](IKolvexSecretStore& store) { store.StoreSecret(settingName, secret); })) {
        // Runs only after the primary has accepted the secret, so a failed store never costs the
        // copy in the file.
        FFallback->DeleteSecret(settingName);
        return;
    }
    FFallback->StoreSecret(settingName, secret);
    // Reached only when the file took the secret, since a failure there raises first. The flag is
    // set before the handler runs, so a secret stored from within the handler gives no second
    // notice.
    if (!FNoticeGiven) {
        FNoticeGiven = true;
        SecretStore_impl::giveNotice();
    }
}

bool TKolvexSecretStore::LoadSecret(const QString& settingName, QString& secret)
{
    bool found = false;
    TryPrimary([&](IKolvexSecretStore& store) { found = store.LoadSecret(settingName, secret); });
    // The file is searched both when the primary is unavailable and when it has no such entry,
    // which finds secrets stored while the service was away.
    return found || FFallback->LoadSecret(settingName, secret);
}

void TKolvexSecretStore::DeleteSecret(const QString& settingName)
{
    // The result is ignored on purpose: the file copy must go too, or LoadSecret would still find
    // it.
    TryPrimary([&](IKolvexSecretStore& store) { store.DeleteSecret(settingName); });
    FFallback->DeleteSecret(settingName);
}

// ---------------------------------------------------------------------------------------------

void InitKolvexSecretStore(std::unique_ptr<IKolvexSecretStore> store)
{
    if (!store)
        store = std::make_unique<TKolvexSecretStore>(std::make_unique<TKolvexKeychainSecretStore>(),
                                                     std::make_unique<TKolvexFileSecretStore>());
    SecretStore_impl::processStore() = std::move(store);
}

void FreeKolvexSecretStore()
{
    SecretStore_impl::processStore().reset();
}

// The reference holds until InitKolvexSecretStore or FreeKolvexSecretStore is called; a call after
// freeing creates a new default store.
IKolvexSecretStore& KolvexSecretStore()
{
    if (!SecretStore_impl::processStore())
        InitKolvexSecretStore();
    return *SecretStore_impl::processStore();
}

void SetSecretStoreNoticeHandler(TSecretStoreNoticeHandler handler)
{
    // An empty handler brings back the output to the log.
    SecretStore_impl::noticeHandler() = std::move(handler);
}

QString SecretStoreReference(const QString& settingName)
{
    return SecretStore_impl::kReferencePrefix + settingName;
}

// Tests the prefix alone; OwnSecretName also checks the form of the name behind it.
bool IsSecretStoreReference(const QString& settingValue)
{
    return settingValue.startsWith(SecretStore_impl::kReferencePrefix);
}

QString NewOwnSecretName(const QString& kind)
{
    return kind + u'\\' + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("\\Password");
}

QString OwnSecretName(const QString& settingValue, const QString& kind)
{
    const QString& prefix = SecretStore_impl::kReferencePrefix;
    const QString head = kind + u'\\';
    const QString tail = QStringLiteral("\\Password");
    // The identifier in the form QUuid writes it: 36 characters, lower-case hexadecimal digits.
    constexpr qsizetype kIdentifierLength = 36;
    // For kind "WebPortal" the length must be 19 + 10 + 36 + 9 = 74. The exact length ensures that
    // prefix, head, identifier and tail cannot overlap.
    if (settingValue.size() != prefix.size() + head.size() + kIdentifierLength + tail.size() ||
        !settingValue.startsWith(prefix) || !QStringView(settingValue).mid(prefix.size()).startsWith(head) ||
        !settingValue.endsWith(tail))
        return QString();
    const QString identifier = settingValue.mid(prefix.size() + head.size(), kIdentifierLength);
    const QUuid uuid = QUuid::fromString(identifier);
    // Writing the parsed identifier back and comparing admits just the spelling NewOwnSecretName
    // produces; upper-case digits, for example, are refused, as is the null identifier.
    if (uuid.isNull() || uuid.toString(QUuid::WithoutBraces) != identifier)
        return QString();
    // Without the prefix, this is the name to pass to the store as settingName.
    return settingValue.mid(prefix.size());
}
