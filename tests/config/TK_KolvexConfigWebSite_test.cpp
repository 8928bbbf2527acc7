/*
 * Checks that a web site's database password is kept in the secret store while the site itself
 * carries just a reference to it. The fixture puts a file-backed store and a configuration in
 * place, and the tests work on the sites collection under that configuration. The first test
 * follows a password through saving, copying, retyping and, where a server is named in the
 * environment, a real connection. The second gives a site references to secrets it does not own
 * and checks that reading, writing and clearing leave those secrets as they were.
 */
#include "config/TK_KolvexConfigWebSite.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigService.h"
#include "config/TK_KolvexConfigWebSites.h"
#include "core/util/SecretStore.h"
#include "db/connection/KDO_ADOConnection.h"
#include "tests/config/Config_fixture.h"

#include <QtCore/QBuffer>

#include <memory>

namespace TK_KolvexConfigWebSite_test {
namespace {

// The program configuration over a temporary installation and a secret store in a file of the
// test's folder (never the desktop's).
class WebSitePasswordTest : public KolvexConfigTest {
protected:
    void SetUp() override
    {
        KolvexConfigTest::SetUp();
        // The store is installed before the configuration is created, and TearDown frees it again
        // before the base class cleans up.
        InitKolvexSecretStore(std::make_unique<TKolvexFileSecretStore>(Path(QStringLiteral("secrets/secrets"))));
        Create(IniText({{"System", {}}}));
    }
    void TearDown() override
    {
        FreeKolvexSecretStore();
        KolvexConfigTest::TearDown();
    }
    static TKClass_KolvexConfigWebSites* Sites() { return ProgramConfig()->GetConfigService()->ConfigWebSites(); }
    // Returns the class stream as raw bytes, so a test can search it for a password in several
    // encodings.
    static QByteArray StreamBytes(TK_Kolvex& object)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        object.SaveKolvexClassToStream(&buffer);
        return buffer.data();
    }
};

// The class XML, the class stream the clipboard carries and a pasted copy hold the reference
// only; the site and its copy give the password to their connection.
TEST_F(WebSitePasswordTest, ThePasswordStaysInTheSecretStoreAndTheSiteStillConnects)
{
    QString host = qEnvironmentVariable("KOLVEX_TEST_PG_HOST");
    QString user = qEnvironmentVariable("KOLVEX_TEST_PG_USER");
    QString password = qEnvironmentVariable("KOLVEX_TEST_PG_PASSWORD");
    // The connection part runs just when host, user and password are all set; otherwise a made-up
    // account serves the checks that need no server.
    const bool server = !host.isEmpty() && !user.isEmpty() && !password.isEmpty();
    if (!server) {
        user = QStringLiteral("web");
        // The letter outside ASCII is one byte in Latin-1 and two in UTF-8, so the stream searches
        // below look for distinct byte sequences.
        password = QStringLiteral("S3cr\u00E9t-of-the-site");
    }
    TKClass_KolvexConfigWebSite* site = Sites()->AddWebSite();
    site->SetName(QStringLiteral("North"));
    site->SetDBUser(user);
    site->SetDecodedDBPassWD(password);
    EXPECT_TRUE(IsSecretStoreReference(site->DBPassWD()));
    EXPECT_FALSE(site->OwnedSecretName().isEmpty());
    EXPECT_EQ(site->DecodedDBPassWD(), password);

    const QString xml = Sites()->SaveToClassXMLString();
    EXPECT_TRUE(xml.contains(site->DBPassWD())) << "the reference is kept";
    EXPECT_FALSE(xml.contains(password));
    const QByteArray bytes = StreamBytes(*Sites());
    // A search in one encoding would miss a password written in another, so it is looked for as
    // UTF-8, Latin-1 and UTF-16, the last with two bytes for each code unit.
    for (const QByteArray& form : {password.toUtf8(), password.toLatin1(),
                                   QByteArray(reinterpret_cast<const char*>(password.utf16()), password.size() * 2)})
        EXPECT_FALSE(bytes.contains(form));

    // A pasted copy gets a secret of its own.
    auto* copy = ObjectAs<TKClass_KolvexConfigWebSite>(Sites()->AddClassCopyToCollection(site));
    ASSERT_NE(copy, nullptr);
    // After this call the copy must have a secret under a name of its own; sharing one would let
    // the change and the clearing below reach the first site.
    copy->AfterNewUserCollectionItem();
    EXPECT_NE(copy->DBPassWD(), site->DBPassWD());
    EXPECT_EQ(copy->DecodedDBPassWD(), password);
    copy->SetDecodedDBPassWD(QStringLiteral("changed"));
    EXPECT_EQ(site->DecodedDBPassWD(), password);
    copy->SetDecodedDBPassWD(QString());
    EXPECT_EQ(copy->DBPassWD(), QString());
    EXPECT_EQ(site->DecodedDBPassWD(), password);

    // A password typed into the property itself (the generic editor) moves into the store when
    // the site is written, and still reaches the connection.
    TKClass_KolvexConfigWebSite* typed = Sites()->AddWebSite();
    typed->SetName(QStringLiteral("South"));
    typed->SetDBPassWD(QStringLiteral("typed-in-clear"));
    EXPECT_EQ(typed->DecodedDBPassWD(), QStringLiteral("typed-in-clear"));
    // Saving changes the object as well as writing it: the clear text goes into the store and
    // DBPassWD becomes the reference that the XML then holds.
    const QString typedXml = Sites()->SaveToClassXMLString();
    EXPECT_FALSE(typedXml.contains(QStringLiteral("typed-in-clear")));
    EXPECT_FALSE(typed->OwnedSecretName().isEmpty());
    EXPECT_TRUE(typedXml.contains(typed->DBPassWD()));
    EXPECT_EQ(typed->DecodedDBPassWD(), QStringLiteral("typed-in-clear"));
    typed->SetDBPassWD(QStringLiteral("typed-again"));
    // Looks for the UTF-16 form with the low byte first. The explicit length is needed because a C
    // string would end at the first zero; 11 characters make 22 bytes, less the last zero byte.
    EXPECT_FALSE(StreamBytes(*Sites()).contains(QByteArray("t\0y\0p\0e\0d\0-\0a\0g\0a\0i\0n", 21)));
    EXPECT_FALSE(StreamBytes(*Sites()).contains(QByteArray("typed-again")));
    EXPECT_EQ(typed->DecodedDBPassWD(), QStringLiteral("typed-again"));

    if (!server)
        return;
    TKDO_ADOConnection connection;
    connection.SetConnection(QStringLiteral("Provider=PostgreSQL;Data Source=%1;Port=%2;Initial Catalog=%3")
                                 .arg(host, qEnvironmentVariable("KOLVEX_TEST_PG_PORT"),
                                      qEnvironmentVariable("KOLVEX_TEST_PG_DATABASE")),
                             site->DBUser(), site->DecodedDBPassWD());
    EXPECT_NO_THROW(connection.Open());
    EXPECT_TRUE(connection.Connected());
    connection.Close();
}

// A reference planted in a pasted or loaded site names no other secret of the account, and
// setting and clearing the site's password leave those secrets alone.
TEST_F(WebSitePasswordTest, PlantedReferencesReadWriteAndDeleteNoOtherSecret)
{
    const QString proxyName = QStringLiteral("UserSettings\\Proxy\\ProxyPassword");
    const QString portalName = NewOwnSecretName(QStringLiteral("WebPortal"));
    KolvexSecretStore().StoreSecret(proxyName, QStringLiteral("proxy-secret"));
    KolvexSecretStore().StoreSecret(portalName, QStringLiteral("portal-secret"));
    TKClass_KolvexConfigWebSite* north = Sites()->AddWebSite();
    north->SetDecodedDBPassWD(QStringLiteral("north-secret"));
    const QString northName = north->OwnedSecretName();
    const QString northReference = north->DBPassWD();

    const struct {
        const char* Why;
        QString Planted;
    } rows[] = {
        {"the proxy password", SecretStoreReference(proxyName)},
        {"a portal password", SecretStoreReference(portalName)},
        {"another site's password", northReference},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Why);
        TKClass_KolvexConfigWebSite* planted = Sites()->AddWebSite();
        planted->SetDBPassWD(row.Planted);
        // The reference is well formed and its secret exists, yet the site reads nothing, because
        // the secret is not its own.
        EXPECT_EQ(planted->DecodedDBPassWD(), QString());
        planted->SetDecodedDBPassWD(QStringLiteral("own"));
        EXPECT_NE(planted->DBPassWD(), row.Planted);
        EXPECT_EQ(planted->DecodedDBPassWD(), QStringLiteral("own"));
        // Clearing follows a write, so the site has a secret of its own to remove; the planted one
        // must survive.
        planted->SetDecodedDBPassWD(QString());
        // Checked after each row, so a lost or overwritten secret is reported under the row that
        // caused it.
        for (const auto& [name, value] : {std::pair{proxyName, QStringLiteral("proxy-secret")},
                                          std::pair{portalName, QStringLiteral("portal-secret")},
                                          std::pair{northName, QStringLiteral("north-secret")}}) {
            QString secret;
            EXPECT_TRUE(KolvexSecretStore().LoadSecret(name, secret)) << name.toStdString();
            EXPECT_EQ(secret, value);
        }
    }
    EXPECT_EQ(north->DecodedDBPassWD(), QStringLiteral("north-secret"));
}

} // namespace
} // namespace TK_KolvexConfigWebSite_test
