#include "core/util/SecretStore.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TExtIniFile.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/TextScramblers.h"
#include "tests/core/collections/KolvexRegistry_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace SecretStore_test {
namespace {

int FileMode(const QString& fileName)
{
    struct stat info {};
    return ::stat(QFile::encodeName(fileName).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// A primary backend in memory that can be switched off, and counts its calls.
class MemorySecretStore : public IKolvexSecretStore {
public:
    void StoreSecret(const QString& name, const QString& secret) override
    {
        Check();
        Secrets.insert(name, secret);
    }
    bool LoadSecret(const QString& name, QString& secret) override
    {
        Check();
        secret = Secrets.value(name);
        return Secrets.contains(name);
    }
    void DeleteSecret(const QString& name) override
    {
        Check();
        Secrets.remove(name);
    }

    QMap<QString, QString> Secrets;
    bool Available = true;
    int Calls = 0;

private:
    void Check()
    {
        ++Calls;
        if (!Available)
            throw ESecretServiceUnavailable();
    }
};

class SecretStoreTest : public RegistryFixture {
protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        ASSERT_TRUE(FDir.isValid());
        RegisterFallbackMessageText(1709, QStringLiteral("The file %s could not be created."));
        RegisterFallbackMessageText(2498, QStringLiteral("No desktop password store is available."));
        SetSecretStoreNoticeHandler([this](const QString& text) { FNotices.append(text); });
    }
    void TearDown() override
    {
        SetSecretStoreNoticeHandler({});
        FreeKolvexSecretStore();
        ClearFallbackMessageTexts();
        RegistryFixture::TearDown();
    }

    QString SecretFile() const { return FDir.filePath(QStringLiteral("settings/secrets")); }
    QByteArray FileBytes(const QString& name) const
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir FDir{TestTempRoot() + QStringLiteral("/secrets-XXXXXX")};
    QStringList FNotices;
};

// ---- File backend ----

TEST_F(SecretStoreTest, FileBackendKeepsSecretsExactlyInAPrivateFile)
{
    TKolvexFileSecretStore store(SecretFile());
    QString secret;
    EXPECT_FALSE(store.LoadSecret(QStringLiteral("ProxyPassword"), secret));
    const QStringList secrets = {QStringLiteral("  blanks around  "), QStringLiteral("line\r\nbreak=\ttab"),
                                 QStringLiteral("\u00FC\u20AC\U0001F511"), QString()};
    for (qsizetype i = 0; i < secrets.size(); ++i)
        store.StoreSecret(QStringLiteral("Secret") + QString::number(i), secrets.at(i));
    store.StoreSecret(QStringLiteral("Secret0"), secrets.at(0));   // replaced, not added
    EXPECT_EQ(FileMode(SecretFile()), 0600);
    EXPECT_EQ(FileMode(QFileInfo(SecretFile()).absolutePath()), 0700);
    TKolvexFileSecretStore again(SecretFile());
    for (qsizetype i = 0; i < secrets.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(again.LoadSecret(QStringLiteral("Secret") + QString::number(i), secret));
        EXPECT_EQ(secret, secrets.at(i));
    }
    EXPECT_EQ(FileBytes(SecretFile()).count('\n'), secrets.size());
    again.DeleteSecret(QStringLiteral("Secret1"));
    again.DeleteSecret(QStringLiteral("NeverStored"));
    EXPECT_FALSE(store.LoadSecret(QStringLiteral("Secret1"), secret));
    EXPECT_TRUE(secret.isEmpty());
    EXPECT_TRUE(store.LoadSecret(QStringLiteral("Secret2"), secret));
    EXPECT_EQ(FileMode(SecretFile()), 0600) << "a rewrite keeps the mode";
}

TEST_F(SecretStoreTest, LooseFileModeIsTightenedByTheNextWrite)
{
    TKolvexFileSecretStore store(SecretFile());
    store.StoreSecret(QStringLiteral("a"), QStringLiteral("1"));
    QFile::setPermissions(SecretFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    store.StoreSecret(QStringLiteral("b"), QStringLiteral("2"));
    EXPECT_EQ(FileMode(SecretFile()), 0600);
}

TEST_F(SecretStoreTest, FileBackendThatCannotWriteRaisesAndKeepsTheFile)
{
    TKolvexFileSecretStore store(SecretFile());
    store.StoreSecret(QStringLiteral("a"), QStringLiteral("1"));
    const QByteArray before = FileBytes(SecretFile());
    TKolvexFileSecretStore blocked(FDir.filePath(QStringLiteral("settings/secrets/inside")));
    EXPECT_THROW(blocked.StoreSecret(QStringLiteral("a"), QStringLiteral("2")), EKolvexError);
    EXPECT_EQ(FileBytes(SecretFile()), before);
}

// ---- The store in use ----

TEST_F(SecretStoreTest, AvailableServiceHoldsTheSecretAndTheFileNone)
{
    auto primary = std::make_unique<MemorySecretStore>();
    MemorySecretStore* service = primary.get();
    auto fallback = std::make_unique<TKolvexFileSecretStore>(SecretFile());
    fallback->StoreSecret(QStringLiteral("ProxyPassword"), QStringLiteral("stale"));
    TKolvexSecretStore store(std::move(primary), std::move(fallback));

    store.StoreSecret(QStringLiteral("ProxyPassword"), QStringLiteral(" p w "));
    EXPECT_EQ(service->Secrets.value(QStringLiteral("ProxyPassword")), QStringLiteral(" p w "));
    QString secret;
    EXPECT_FALSE(TKolvexFileSecretStore(SecretFile()).LoadSecret(QStringLiteral("ProxyPassword"), secret))
        << "the stale copy in the file is removed";
    ASSERT_TRUE(store.LoadSecret(QStringLiteral("ProxyPassword"), secret));
    EXPECT_EQ(secret, QStringLiteral(" p w "));
    store.DeleteSecret(QStringLiteral("ProxyPassword"));
    EXPECT_FALSE(store.LoadSecret(QStringLiteral("ProxyPassword"), secret));
    EXPECT_TRUE(FNotices.isEmpty());
    EXPECT_TRUE(store.PrimaryAvailable());
}

TEST_F(SecretStoreTest, WithoutServiceSecretsGoToTheFileWithOneNotice)
{
    auto primary = std::make_unique<MemorySecretStore>();
    MemorySecretStore* service = primary.get();
    service->Available = false;
    TKolvexSecretStore store(std::move(primary), std::make_unique<TKolvexFileSecretStore>(SecretFile()));

    store.StoreSecret(QStringLiteral("ProxyPassword"), QStringLiteral("first"));
    store.StoreSecret(QStringLiteral("WebPortalPassword"), QStringLiteral("second"));
    EXPECT_FALSE(store.PrimaryAvailable());
    EXPECT_EQ(service->Calls, 1) << "an unreachable service is not asked again";
    EXPECT_EQ(FNotices, QStringList{QStringLiteral("No desktop password store is available.")});
    QString secret;
    ASSERT_TRUE(store.LoadSecret(QStringLiteral("WebPortalPassword"), secret));
    EXPECT_EQ(secret, QStringLiteral("second"));
    EXPECT_EQ(FileMode(SecretFile()), 0600);
    store.DeleteSecret(QStringLiteral("ProxyPassword"));
    EXPECT_FALSE(store.LoadSecret(QStringLiteral("ProxyPassword"), secret));
}

TEST_F(SecretStoreTest, SecretLeftInTheFileIsFoundWhenTheServiceReturns)
{
    TKolvexFileSecretStore(SecretFile()).StoreSecret(QStringLiteral("ProxyPassword"), QStringLiteral("from file"));
    TKolvexSecretStore store(std::make_unique<MemorySecretStore>(),
                             std::make_unique<TKolvexFileSecretStore>(SecretFile()));
    QString secret;
    ASSERT_TRUE(store.LoadSecret(QStringLiteral("ProxyPassword"), secret));
    EXPECT_EQ(secret, QStringLiteral("from file"));
}

TEST_F(SecretStoreTest, ProcessStoreIsReplacedAndReleased)
{
    InitKolvexSecretStore(std::make_unique<TKolvexFileSecretStore>(SecretFile()));
    KolvexSecretStore().StoreSecret(QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_TRUE(QFile::exists(SecretFile()));
    const QString reference = SecretStoreReference(QStringLiteral("ProxyPassword"));
    EXPECT_TRUE(IsSecretStoreReference(reference));
    EXPECT_TRUE(reference.endsWith(QStringLiteral("ProxyPassword")));
    EXPECT_FALSE(IsSecretStoreReference(QStringLiteral("ProxyPassword")));
    EXPECT_FALSE(IsSecretStoreReference(QString()));
}

// An owner's reference is followed only in the form it draws itself.
TEST_F(SecretStoreTest, OwnSecretNamesHaveTheOwnersFormOnly)
{
    const QString name = NewOwnSecretName(QStringLiteral("WebPortal"));
    EXPECT_NE(name, NewOwnSecretName(QStringLiteral("WebPortal"))) << "a new identifier each time";
    EXPECT_EQ(OwnSecretName(SecretStoreReference(name), QStringLiteral("WebPortal")), name);
    const QString identifier = name.section(u'\\', 1, 1);
    const struct {
        const char* Why;
        QString Value;
    } refused[] = {
        {"another owner's kind", SecretStoreReference(name).replace(QStringLiteral("WebPortal"), QStringLiteral("WebSite"))},
        {"a fixed name", SecretStoreReference(QStringLiteral("UserSettings\\Proxy\\ProxyPassword"))},
        {"a name of one's choosing", SecretStoreReference(QStringLiteral("WebPortal\\anna\\Password"))},
        {"an identifier in capitals", SecretStoreReference(QStringLiteral("WebPortal\\") + identifier.toUpper() +
                                                           QStringLiteral("\\Password"))},
        {"an identifier in braces", SecretStoreReference(QStringLiteral("WebPortal\\{") + identifier +
                                                         QStringLiteral("}\\Password"))},
        {"more after the name", SecretStoreReference(name + QStringLiteral("\\x"))},
        {"the name without reference", name},
        {"nothing", QString()},
    };
    for (const auto& row : refused)
        EXPECT_EQ(OwnSecretName(row.Value, QStringLiteral("WebPortal")), QString()) << row.Why;
}

// A system password and a proxy password saved the way the configuration saves them: the hash
// in KOLVEX.INI, the proxy password in the store with a reference in the settings.
TEST_F(SecretStoreTest, SavedPasswordsAppearNowhereInTheSettings)
{
    const QString systemPassword = QStringLiteral("Admin2024");
    const QString proxyPassword = QStringLiteral(" proxy pass ");
    InitKolvexSecretStore(std::make_unique<TKolvexFileSecretStore>(SecretFile()));

    const QString iniName = FDir.filePath(QStringLiteral("KOLVEX.INI"));
    TExtIniFile ini(iniName);
    WriteSystemPassword(ini, systemPassword, SystemPasswordMinIterations);
    KolvexSecretStore().StoreSecret(QStringLiteral("ProxyPassword"), proxyPassword);
    WriteSystemRegistryString(QStringLiteral("System\\"), QStringLiteral("Proxy"), QStringLiteral("Password"),
                              SecretStoreReference(QStringLiteral("ProxyPassword")));
    ini.WriteString(QStringLiteral("Proxy"), QStringLiteral("Password"),
                    SecretStoreReference(QStringLiteral("ProxyPassword")));

    for (const QString& file : {iniName, RegistryStoreFileName()}) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray bytes = FileBytes(file);
        ASSERT_FALSE(bytes.isEmpty());
        for (const QString& password : {systemPassword, proxyPassword.trimmed()}) {
            EXPECT_FALSE(bytes.contains(password.toUtf8()));
            EXPECT_FALSE(bytes.contains(password.toUtf8().toBase64()));
            EXPECT_FALSE(bytes.contains(password.toUtf8().toHex()));
            EXPECT_FALSE(bytes.contains(ScrambleTextWithPrefix(password).toUtf8()));
        }
    }
    EXPECT_TRUE(CheckSystemPassword(ini, systemPassword));
    EXPECT_FALSE(CheckSystemPassword(ini, systemPassword.toLower()));
    QString loaded;
    ASSERT_TRUE(KolvexSecretStore().LoadSecret(QStringLiteral("ProxyPassword"), loaded));
    EXPECT_EQ(loaded, proxyPassword) << "blanks included";
}

} // namespace
} // namespace SecretStore_test
