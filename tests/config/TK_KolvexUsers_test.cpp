/*
 * Tests the users configuration end to end: finding a user by database login or account, filling
 * macros in portal addresses, saving and loading the users file, and keeping portal passwords in
 * the secret store. The fixture sets up a program configuration, a file-based secret store and an
 * empty users configuration, which the tests share through global accessors. Tests that check what
 * a file holds save it, call CreateKolvexUsersConfig() for an empty collection and then load, so
 * the users found can have come from the file alone. User pointers taken before such a replacement
 * must not be used after it.
 */
#include "config/TK_KolvexUsers.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_Stream.h"
#include "core/util/CodePages.h"
#include "core/util/SecretStore.h"
#include "tests/config/Config_fixture.h"
#include "ui/forms/files/KolvexSystemInfo.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <memory>

namespace TK_KolvexUsers_test {
namespace {

// The program configuration over a temporary installation, the users configuration of the
// run, and a secret store in a file of the test's folder (never the desktop's).
class KolvexUsersTest : public KolvexConfigTest {
protected:
    // The secret store is installed before the users configuration exists, so a password set by a
    // test already lands in the test's folder. The ini file needs no more than an empty System
    // section.
    void SetUp() override
    {
        KolvexConfigTest::SetUp();
        InitKolvexSecretStore(std::make_unique<TKolvexFileSecretStore>(Path(QStringLiteral("secrets/secrets"))));
        Create(IniText({{"System", {}}}));
        CreateKolvexUsersConfig();
    }
    // Takes things down in the reverse order of SetUp(): the users go first, while the secret
    // store and the program configuration are still there.
    void TearDown() override
    {
        FreeKolvexUsersConfig();
        FreeKolvexSecretStore();
        KolvexConfigTest::TearDown();
    }

    // Looks the collection up on each call, so it follows a replacement by
    // CreateKolvexUsersConfig(). It must not be called between FreeKolvexUsersConfig() and the
    // next creation, because KolvexUsersConfig() is null then.
    static TKClass_KolvexUsers* Users() { return KolvexUsersConfig()->KolvexUsers(); }
    // Appends a user to the current collection, which keeps it; tests do not delete the returned
    // pointer. The params are raw "Name=Value" lines added in the given order without a check, so
    // a test can also pass malformed ones.
    static TKClass_KolvexUser* AddUser(const QString& name, const QString& dbLogin, const QString& sysLogin,
                                       const QStringList& params = {})
    {
        TKClass_KolvexUser* user = Users()->AddUser();
        user->SetUserDisplayName(name);
        user->SetDBLoginName(dbLogin);
        user->SetSYSLoginName(sysLogin);
        for (const QString& param : params)
            user->WGISConfig()->WGISParams()->AddString(param);
        return user;
    }
    // Goes through ProgramConfig(), so it cannot be used once a test has freed the program
    // configuration.
    QString UsersFile() const { return ProgramConfig()->ConfigSystem()->KolvexUsersConfFile(); }
};

TEST_F(KolvexUsersTest, SchemaNamesAndCollectionSettings)
{
    // With an empty display name the user is listed as "untitled"; as soon as a name is set, that
    // name is shown.
    TKClass_KolvexUser* user = AddUser(QString(), QString(), QString());
    EXPECT_EQ(user->UserClassName(), QStringLiteral("untitled"));
    user->SetUserDisplayName(QStringLiteral("Anna Berg"));
    EXPECT_EQ(user->UserClassName(), QStringLiteral("Anna Berg"));
    ASSERT_NE(user->WGISConfig(), nullptr);
    ASSERT_NE(user->WGISConfig()->WGISParams(), nullptr);
    EXPECT_EQ(user->WGISConfig()->UserClassName(), QStringLiteral("Web-Portal settings"));
    EXPECT_EQ(Users()->UserClassName(), QStringLiteral("Kolvex users"));
    EXPECT_EQ(KolvexUsersConfig()->UserClassName(), QStringLiteral("Configure Kolvex users"));

    TCollectionOptions options;
    // Preset to a value other than the expected 0, to prove that GetCollectionClassInfo() writes
    // the field instead of leaving it as it was.
    options.MinItemCount = 5;
    Users()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TKClass_KolvexUser>());
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton);
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.MinItemCount, 0);

    // Starts at 1 for the same reason: the 0 expected below must come from GetStmIdf().
    quint16 oldId = 1;
    TSTMIdf identifier;
    KolvexUsersConfig()->GetStmIdf(oldId, identifier);
    EXPECT_EQ(oldId, 0);
    EXPECT_EQ(identifier, STMIdf_Users);
    EXPECT_EQ(identifier.STM_ID, QByteArray("KOLVEX-USERS"));
}

TEST_F(KolvexUsersTest, FindUserByDatabaseLoginThenByAccount)
{
    // Anna has no database login and Carl no account. They are the users an empty search text
    // would hit if empty values were compared like others.
    TKClass_KolvexUser* anna = AddUser(QStringLiteral("Anna"), QString(), QStringLiteral("anna"));
    TKClass_KolvexUser* bert = AddUser(QStringLiteral("Bert"), QStringLiteral("GEO_BERT"), QStringLiteral("bert"));
    TKClass_KolvexUser* carl = AddUser(QStringLiteral("Carl"), QStringLiteral("geo_carl"), QString());
    // Has Bert's login in another case and the same account, but stands later in the collection,
    // so it is not the expected result of a case below.
    TKClass_KolvexUser* bert2 = AddUser(QStringLiteral("Bert again"), QStringLiteral("geo_bert"), QStringLiteral("bert"));
    // Logins are tried over the whole collection before accounts. For "geo_carl" with account
    // "anna", Anna stands first and matches by account, yet Carl is expected because his login
    // matches. With "unknown" and "ANNA" no login matches, so the account decides and gives Anna.
    const struct {
        const char* Name;
        const char* DBLogin;
        const char* Account;
        TKClass_KolvexUser* Expected;
    } cases[] = {
        {"login in another case", "Geo_Bert", "nobody", bert},
        {"first of two with the login", "GEO_BERT", "", bert},
        {"login wins over an earlier user's account", "geo_carl", "anna", carl},
        {"account when no login matches", "unknown", "ANNA", anna},
        {"account when there is no login", "", "bert", bert},
        {"no login, no account", "", "", nullptr},
        {"neither matches", "geo_x", "x", nullptr},
        {"empty login matches no user without login", "", "carl", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Users()->FindUser(QString::fromLatin1(c.DBLogin), QString::fromLatin1(c.Account)), c.Expected);
    }
    Q_UNUSED(bert2);
}

TEST_F(KolvexUsersTest, FindUserComparesWithTheLoggedOnAccount)
{
    // FindUser() with a single argument takes the account from the logged-on user, so the test
    // needs the real name. Where it is empty there is nothing to match, and the test is skipped.
    const QString account = GetWindowsUserName();
    if (account.isEmpty())
        GTEST_SKIP() << "the account database knows no name for this user";
    AddUser(QStringLiteral("Someone"), QString(), QStringLiteral("someone-else"));
    // Stored in capitals to show that the account comparison ignores case. The user before it has
    // a different account, so returning simply the first user would fail.
    TKClass_KolvexUser* me = AddUser(QStringLiteral("Me"), QString(), account.toUpper());
    EXPECT_EQ(Users()->FindUser(QStringLiteral("no-such-login")), me);
    EXPECT_EQ(Users()->FindUser(QString()), me);
}

TEST_F(KolvexUsersTest, AssignWGISParamsFillsTheUsersMacros)
{
    // "=skipped" has an empty name; if it were used, it would replace the text "$%$" in the last
    // case below. The line without an equals sign must not disturb the others.
    TKClass_KolvexUser* user = AddUser(QStringLiteral("Anna"), QStringLiteral("anna"), QString(),
                                       {QStringLiteral("ID=a/b c"), QStringLiteral("=skipped"),
                                        QStringLiteral("LOGIN=an na&x?y"), QStringLiteral("Project=P 1"),
                                        QStringLiteral("no equals sign")});
    TKClass_KolvexUserWGISConfig* wgis = user->WGISConfig();
    wgis->SetDecodedWGISPassword(QStringLiteral("p&ss word?"));
    // A macro is written $%Name$. Password and login values are percent-encoded to stay within one
    // query value: "p&ss word?" becomes "p%26ss%20word%3F". Other values are pasted unchanged, so
    // the ID "a/b c" keeps its slash and space and may supply a piece of a path.
    const struct {
        const char* Name;
        const char* Url;
        const char* Expected;
    } cases[] = {
        {"id in either case, pasted as it stands", "http://portal/?id=$%ID$&again=$%id$", "http://portal/?id=a/b c&again=a/b c"},
        {"password in any case, encoded", "u?pw=$%WebPortalPassword$&p2=$%WEBPORTALPASSWORD$",
         "u?pw=p%26ss%20word%3F&p2=p%26ss%20word%3F"},
        {"login value encoded", "x?login=$%login$", "x?login=an%20na%26x%3Fy"},
        {"other values as they stand", "x/$%Project$/", "x/P 1/"},
        {"unknown macros stay", "x?a=$%INVID$&b=$%missing$", "x?a=$%INVID$&b=$%missing$"},
        {"empty name is skipped", "x$%$y", "x$%$y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(wgis->AssignWGISParams(QString::fromLatin1(c.Url)), QString::fromLatin1(c.Expected));
    }
    // An empty password replaces the macro by nothing.
    wgis->SetDecodedWGISPassword(QString());
    EXPECT_EQ(wgis->AssignWGISParams(QStringLiteral("pw=$%WebPortalPassword$;")), QStringLiteral("pw=;"));
}

TEST_F(KolvexUsersTest, CredentialParameterNamesIgnoreCase)
{
    // These names mark values that AssignWGISParams() percent-encodes. The match ignores case.
    for (const char* name : {"USER", "user", "UserName", "LOGIN", "Password", "pwd"})
        EXPECT_TRUE(TKClass_KolvexUserWGISConfig::IsWGISCredentialName(QString::fromLatin1(name))) << name;
    // The whole name has to match: "USERID" contains "USER" and "logins" starts with "login", yet
    // neither counts as a credential.
    for (const char* name : {"ID", "USERID", "", "PASS", "logins"})
        EXPECT_FALSE(TKClass_KolvexUserWGISConfig::IsWGISCredentialName(QString::fromLatin1(name))) << name;
    TKClass_KolvexUser* user = AddUser(QStringLiteral("A"), QString(), QString(),
                                       {QStringLiteral("pwd=a b"), QStringLiteral("User=c&d"), QStringLiteral("ID=e&f")});
    // Ties the name check to the replacement: "a b" and "c&d" belong to credential names and come
    // out as "a%20b" and "c%26d", while "e&f" under ID stays as it is.
    EXPECT_EQ(user->WGISConfig()->AssignWGISParams(QStringLiteral("$%PWD$|$%user$|$%id$")),
              QStringLiteral("a%20b|c%26d|e&f"));
}

TEST_F(KolvexUsersTest, WithoutUsersFileNothingIsLoadedAndNoUserFound)
{
    // Makes sure the fixture left no users file behind; otherwise the checks below would test a
    // normal load.
    ASSERT_FALSE(QFileInfo::exists(UsersFile()));
    TKClass_KolvexUsersConfig::LoadConfigFile();
    EXPECT_EQ(Users()->Count(), 0);
    EXPECT_EQ(Users()->FindUser(QStringLiteral("anna"), QStringLiteral("anna")), nullptr);
    // Without the users configuration or the program configuration nothing happens either.
    FreeKolvexUsersConfig();
    EXPECT_NO_THROW(TKClass_KolvexUsersConfig::LoadConfigFile());
    // The users configuration is put back so that the next call lacks the program configuration
    // alone, and the two conditions are tested separately.
    CreateKolvexUsersConfig();
    FreeProgramConfig();
    EXPECT_NO_THROW(TKClass_KolvexUsersConfig::LoadConfigFile());
    EXPECT_EQ(Users()->Count(), 0);
}

TEST_F(KolvexUsersTest, UsersFileRoundTripKeepsUsersLoginsAndParameters)
{
    // The parameter value mixes a German umlaut with a Cyrillic letter, which Latin-1 cannot hold
    // together, so the round trip fails if texts are narrowed to Latin-1 on the way.
    AddUser(QStringLiteral("Anna B\u00E4r"), QStringLiteral("anna"), QStringLiteral("aber"),
            {QStringLiteral("ID=17"), QStringLiteral("Gebiet=S\u00FCd \u0414")});
    AddUser(QStringLiteral("Bert"), QString(), QStringLiteral("bert"));
    MakeFolder(QStringLiteral("CONFIG"));
    // Spelled out instead of taken from UsersFile(), so that the comparison after saving pins the
    // place where LoadConfigFile() will look. Canonical paths make different spellings of the same
    // file equal.
    const QString file = Path(QStringLiteral("CONFIG/KolvexUsers.set"));
    KolvexUsersConfig()->SaveKolvexClassToFile(file);
    EXPECT_EQ(QFileInfo(UsersFile()).canonicalFilePath(), QFileInfo(file).canonicalFilePath());

    // Reads just the header: a saved file carries the identifier of the users file and version
    // 2.0, unlike the version 1 file built further down.
    TKolvexStream header;
    header.LoadFromFile(file);
    EXPECT_EQ(header.CheckStream(STMIdf_Users), (TSTMVersion{2, 0}));

    CreateKolvexUsersConfig();
    ASSERT_EQ(Users()->Count(), 0);
    TKClass_KolvexUsersConfig::LoadConfigFile();
    ASSERT_EQ(Users()->Count(), 2);
    const TKClass_KolvexUser* anna = Users()->User(0);
    EXPECT_EQ(anna->UserDisplayName(), QStringLiteral("Anna B\u00E4r"));
    EXPECT_EQ(anna->DBLoginName(), QStringLiteral("anna"));
    EXPECT_EQ(anna->SYSLoginName(), QStringLiteral("aber"));
    // Text() ends each parameter with CR LF, the last one too, and keeps the order in which they
    // were added.
    EXPECT_EQ(anna->WGISConfig()->WGISParams()->Text(), QStringLiteral("ID=17\r\nGebiet=S\u00FCd \u0414\r\n"));
    EXPECT_EQ(Users()->User(1)->UserDisplayName(), QStringLiteral("Bert"));
    EXPECT_EQ(Users()->User(1)->SYSLoginName(), QStringLiteral("bert"));
    // The text mode is state outside the configuration object, and it must be back at 3 after
    // loading. The tests with a version 1 file and with damaged files check the same value.
    EXPECT_EQ(StreamTextMode(), 3);
}

// A users file of version 1: 8-bit texts; one user with a password in the old reversible form
// and one parameter.
QByteArray VersionOneUsersFile()
{
    // Written by hand because saving produces version 2.0, so SaveKolvexClassToFile() cannot
    // supply this input.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TSWriter w(&buffer);
    // A text entry is the byte 2, the field's ident and the string in the system code page. Idents
    // count within their own record: 1 is the display name in the user's record but the password
    // in the settings record.
    const auto text = [&w](quint8 ident, const QString& value) {
        w.WriteByte(2);
        w.WriteByte(ident);
        w.WriteAnsiString(EncodeSystemCodePage(value));
    };
    // A record entry is the byte 1, its ident, the class id and the number of entries directly
    // inside it. Deeper entries are not counted, so this number has to be changed whenever an
    // entry is added or removed.
    const auto record = [&w](quint8 ident, quint16 classId, qint32 count) {
        w.WriteByte(1);
        w.WriteByte(ident);
        w.WriteWord16(classId);
        w.WriteInt32(count);
    };
    // Header: a zero word, the identifier, then the version as two bytes, here 1 and 0. The
    // version byte directly follows the identifier's letters, which the test for newer versions
    // relies on.
    w.WriteWord16(0);
    w.WriteAnsiString("KOLVEX-USERS");
    w.WriteByte(1);
    w.WriteByte(0);
    // The records nest: configuration, collection, user. The user's count of 4 covers three texts
    // and the settings record; the settings record's 2 covers the password and the parameter list,
    // and that list holds one text.
    record(0, 914, 1);
    record(1, 915, 1);
    record(0, 916, 4);
    text(1, QStringLiteral("J\u00FCrgen M\u00FCller"));
    text(2, QStringLiteral("jmueller"));
    text(3, QStringLiteral("j\u00FCrgen"));
    record(4, 917, 2);
    text(1, QStringLiteral("KSx7Q2"));
    record(2, 236, 1);
    text(0, QStringLiteral("Stra\u00DFe=Hauptstra\u00DFe"));
    // Hands over whatever the writer still holds back, so that the buffer's data is complete when
    // it is returned.
    w.Flush();
    return buffer.data();
}

TEST_F(KolvexUsersTest, VersionOneFileLoadsWithEightBitTexts)
{
    const QString file = Write(QStringLiteral("CONFIG/KolvexUsers.set"), VersionOneUsersFile());
    TKClass_KolvexUsersConfig::LoadConfigFile();
    EXPECT_EQ(StreamTextMode(), 3);
    ASSERT_EQ(Users()->Count(), 1);
    const TKClass_KolvexUser* user = Users()->User(0);
    // The umlauts survive only if loading decodes with the system code page that
    // EncodeSystemCodePage() used for writing.
    EXPECT_EQ(user->UserDisplayName(), QStringLiteral("J\u00FCrgen M\u00FCller"));
    EXPECT_EQ(user->DBLoginName(), QStringLiteral("jmueller"));
    EXPECT_EQ(user->SYSLoginName(), QStringLiteral("j\u00FCrgen"));
    EXPECT_EQ(user->WGISConfig()->WGISParams()->GetValue(QStringLiteral("stra\u00DFe")), QStringLiteral("Hauptstra\u00DFe"));
    // The old reversible form is no reference of the secret store: no password.
    EXPECT_EQ(user->WGISConfig()->DecodedWGISPassword(), QString());
    EXPECT_EQ(user->WGISConfig()->AssignWGISParams(QStringLiteral("pw=$%WebPortalPassword$")), QStringLiteral("pw="));
    EXPECT_EQ(Users()->FindUser(QStringLiteral("JMUELLER"), QString()), user);
    Q_UNUSED(file);
}

TEST_F(KolvexUsersTest, DamagedFileRaisesTheStreamErrorAndRestoresTheTextMode)
{
    AddUser(QStringLiteral("Kept"), QStringLiteral("kept"), QString());
    QByteArray bytes = VersionOneUsersFile();
    // The cut falls inside the last text, the parameter. The header and the user's earlier fields
    // are still readable, so the error comes in the middle of loading and not at the start.
    bytes.chop(5);
    Write(QStringLiteral("CONFIG/KolvexUsers.set"), bytes);
    // Caught by hand instead of with EXPECT_THROW because the message matters too. GetErrorLines()
    // gives several lines, and the expected text may stand in one of them.
    try {
        TKClass_KolvexUsersConfig::LoadConfigFile();
        ADD_FAILURE() << "loaded";
    } catch (const EKolvexError& e) {
        QStringList lines;
        GetErrorLines(e, lines);
        EXPECT_TRUE(lines.join(u'\n').contains(GetResMessage(1631))) << lines.join(u'\n').toStdString();
    }
    EXPECT_EQ(StreamTextMode(), 3);
    // A failed load must leave the collection as it was: neither emptied nor extended by the
    // half-read user.
    ASSERT_EQ(Users()->Count(), 1) << "the users loaded before stay";
    EXPECT_EQ(Users()->User(0)->DBLoginName(), QStringLiteral("kept"));

    // Another file type and a newer version are refused with their own messages.
    const struct {
        QByteArray From;
        QByteArray To;
        quint16 Error;
    } cases[] = {{QByteArray("KOLVEX-USERS"), QByteArray("KOLVEX-UZERS"), 1633},
                 {QByteArray("KOLVEX-USERS\x01", 13), QByteArray("KOLVEX-USERS\x03", 13), 1627}};
    for (const auto& c : cases) {
        Write(QStringLiteral("CONFIG/KolvexUsers.set"), VersionOneUsersFile().replace(c.From, c.To));
        try {
            TKClass_KolvexUsersConfig::LoadConfigFile();
            ADD_FAILURE() << "loaded";
        } catch (const EKolvexError& e) {
            QStringList lines;
            GetErrorLines(e, lines);
            // Comparing the first 20 characters is enough to tell the messages apart and leaves
            // out later parts, where inserted values could differ.
            const QString expected = GetResMessage(c.Error).left(20);
            EXPECT_TRUE(lines.join(u'\n').contains(expected)) << lines.join(u'\n').toStdString();
        }
        EXPECT_EQ(StreamTextMode(), 3);
    }
}

TEST_F(KolvexUsersTest, PortalPasswordIsKeptInTheSecretStoreOnly)
{
    // Blanks at both ends, an accented letter and an ampersand show that the password is neither
    // trimmed nor encoded on its way through the store.
    const QString password = QStringLiteral(" S3cr\u00E9t&pw ");
    TKClass_KolvexUser* user = AddUser(QStringLiteral("Anna"), QStringLiteral("anna"), QString());
    user->WGISConfig()->SetDecodedWGISPassword(password);
    // WGISPassword() gives the text that is saved with the user, a reference into the secret
    // store; DecodedWGISPassword() follows it to the password.
    EXPECT_TRUE(IsSecretStoreReference(user->WGISConfig()->WGISPassword()));
    EXPECT_FALSE(user->WGISConfig()->WGISPassword().contains(QStringLiteral("S3cr")));
    EXPECT_EQ(user->WGISConfig()->DecodedWGISPassword(), password);

    MakeFolder(QStringLiteral("CONFIG"));
    KolvexUsersConfig()->SaveKolvexClassToFile(UsersFile());
    QFile file(UsersFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString core = QStringLiteral("S3cr\u00E9t");
    // Looks for the password in several encodings, since a text could be saved as 8-bit or 16-bit
    // characters. The UTF-16 length is doubled because size() counts 16-bit units. The plain
    // "S3cr" also finds 8-bit forms in which the accented letter is written differently.
    for (const QByteArray& form : {core.toUtf8(), core.toLatin1(), EncodeSystemCodePage(core),
                                   QByteArray(reinterpret_cast<const char*>(core.utf16()), core.size() * 2),
                                   QByteArray("S3cr")}) {
        EXPECT_FALSE(bytes.contains(form)) << form.toHex().toStdString();
    }

    // Read back through the store, exactly as given.
    CreateKolvexUsersConfig();
    TKClass_KolvexUsersConfig::LoadConfigFile();
    ASSERT_EQ(Users()->Count(), 1);
    TKClass_KolvexUserWGISConfig* loaded = Users()->User(0)->WGISConfig();
    EXPECT_EQ(loaded->DecodedWGISPassword(), password);

    // A new password replaces the secret under the same name; an empty one removes it.
    const QString reference = loaded->WGISPassword();
    loaded->SetDecodedWGISPassword(QStringLiteral("other"));
    EXPECT_EQ(loaded->WGISPassword(), reference);
    EXPECT_EQ(loaded->DecodedWGISPassword(), QStringLiteral("other"));
    loaded->SetDecodedWGISPassword(QString());
    EXPECT_EQ(loaded->WGISPassword(), QString());
    QString secret;
    // SecretStoreReference() of an empty name gives the bare prefix; cutting off its length leaves
    // the name under which the secret was stored. Asking the store directly shows that the secret
    // itself is gone, not just the reference.
    EXPECT_FALSE(KolvexSecretStore().LoadSecret(reference.mid(SecretStoreReference(QString()).size()), secret));
}

TEST_F(KolvexUsersTest, CopiedUserGetsASecretOfItsOwn)
{
    TKClass_KolvexUser* anna = AddUser(QStringLiteral("Anna"), QStringLiteral("anna"), QString());
    anna->WGISConfig()->SetDecodedWGISPassword(QStringLiteral("first"));
    TKClass_KolvexUser* copy = ObjectAs<TKClass_KolvexUser>(Users()->AddClassCopyToCollection(anna));
    ASSERT_NE(copy, nullptr);
    // Has to follow the copying: from here on the copy must have its own reference with the same
    // password behind it. With a shared one, the change to "second" below would change Anna's
    // password as well.
    copy->AfterNewUserCollectionItem();
    EXPECT_NE(copy->WGISConfig()->WGISPassword(), anna->WGISConfig()->WGISPassword());
    EXPECT_EQ(copy->WGISConfig()->DecodedWGISPassword(), QStringLiteral("first"));
    copy->WGISConfig()->SetDecodedWGISPassword(QStringLiteral("second"));
    EXPECT_EQ(anna->WGISConfig()->DecodedWGISPassword(), QStringLiteral("first"));
    EXPECT_EQ(copy->WGISConfig()->DecodedWGISPassword(), QStringLiteral("second"));
}

// The users file is shared: a reference planted in it may name any secret of the account. The
// portal follows only its own references, and a user's password never reads, overwrites or
// deletes another secret.
TEST_F(KolvexUsersTest, PlantedReferencesReadWriteAndDeleteNoOtherSecret)
{
    const QString proxyName = QStringLiteral("UserSettings\\Proxy\\ProxyPassword");
    const QString connectionName = QStringLiteral("Database\\MyDB\\Password");
    // The targets really exist in the store, so an empty password read later means that the
    // reference was refused, not that the secret was missing.
    KolvexSecretStore().StoreSecret(proxyName, QStringLiteral("proxy-secret"));
    KolvexSecretStore().StoreSecret(connectionName, QStringLiteral("db-secret"));
    TKClass_KolvexUser* anna = AddUser(QStringLiteral("Anna"), QStringLiteral("anna"), QString());
    anna->WGISConfig()->SetDecodedWGISPassword(QStringLiteral("anna-secret"));
    // Reference and name are kept as strings because the configuration holding this user is
    // replaced before they are used again.
    const QString annaReference = anna->WGISConfig()->WGISPassword();
    const QString annaName = anna->WGISConfig()->OwnedSecretName();
    ASSERT_FALSE(annaName.isEmpty());

    const struct {
        const char* Why;
        QString Planted;
    } rows[] = {
        {"the proxy password", SecretStoreReference(proxyName)},
        {"a connection password", SecretStoreReference(connectionName)},
        {"another user's portal password", annaReference},
        {"a portal name of one's own choosing", SecretStoreReference(QStringLiteral("WebPortal\\anna\\Password"))},
    };
    // SetWGISPassword() sets the reference text itself, as loading a file would, while
    // SetDecodedWGISPassword() goes through the store.
    for (const auto& row : rows)
        AddUser(QString::fromLatin1(row.Why), QString(), QString())->WGISConfig()->SetWGISPassword(row.Planted);
    MakeFolder(QStringLiteral("CONFIG"));
    KolvexUsersConfig()->SaveKolvexClassToFile(UsersFile());
    CreateKolvexUsersConfig();
    TKClass_KolvexUsersConfig::LoadConfigFile();
    ASSERT_EQ(Users()->Count(), 5);

    // Run after setting and again after clearing a password, so that an overwritten secret and a
    // deleted one are both noticed at the step that caused it.
    const auto targetsKept = [&] {
        QString secret;
        EXPECT_TRUE(KolvexSecretStore().LoadSecret(proxyName, secret) && secret == QStringLiteral("proxy-secret"));
        EXPECT_TRUE(KolvexSecretStore().LoadSecret(connectionName, secret) && secret == QStringLiteral("db-secret"));
        EXPECT_TRUE(KolvexSecretStore().LoadSecret(annaName, secret) && secret == QStringLiteral("anna-secret"));
    };
    // User 0 is Anna; the planted users follow in the order of the rows, so user i belongs to
    // rows[i - 1].
    for (qsizetype i = 1; i < Users()->Count(); ++i) {
        TKClass_KolvexUserWGISConfig* planted = Users()->User(i)->WGISConfig();
        SCOPED_TRACE(Users()->User(i)->UserDisplayName().toStdString());
        EXPECT_EQ(planted->DecodedWGISPassword(), QString());
        EXPECT_EQ(planted->AssignWGISParams(QStringLiteral("https://portal/?pw=$%WebPortalPassword$")),
                  QStringLiteral("https://portal/?pw="));
        planted->SetDecodedWGISPassword(QStringLiteral("own"));
        // Setting a password must not write through the planted reference. The user gets a fresh
        // one, whose owned name is no longer empty, and clearing the password afterwards removes
        // that secret alone.
        EXPECT_NE(planted->WGISPassword(), rows[i - 1].Planted) << "a new reference of the portal's form";
        EXPECT_FALSE(planted->OwnedSecretName().isEmpty());
        EXPECT_EQ(planted->DecodedWGISPassword(), QStringLiteral("own"));
        targetsKept();
        planted->SetDecodedWGISPassword(QString());
        EXPECT_EQ(planted->WGISPassword(), QString());
        targetsKept();
    }
    // With the copy of her reference gone, Anna's password is hers again.
    EXPECT_EQ(Users()->User(0)->WGISConfig()->DecodedWGISPassword(), QStringLiteral("anna-secret"));
}

// Saving the users file removes the portal passwords of the users it no longer holds, and only
// those: a planted reference in the replaced file deletes nothing else.
TEST_F(KolvexUsersTest, SavingTheUsersFileRemovesThePasswordsOfUsersNoLongerInIt)
{
    // An empty name counts as not stored, because OwnedSecretName() can be empty and must not be
    // looked up.
    const auto stored = [](const QString& name) {
        QString secret;
        return !name.isEmpty() && KolvexSecretStore().LoadSecret(name, secret);
    };
    TKClass_KolvexUser* anna = AddUser(QStringLiteral("Anna"), QStringLiteral("anna"), QString());
    TKClass_KolvexUser* bert = AddUser(QStringLiteral("Bert"), QStringLiteral("bert"), QString());
    anna->WGISConfig()->SetDecodedWGISPassword(QStringLiteral("a"));
    bert->WGISConfig()->SetDecodedWGISPassword(QStringLiteral("b"));
    // The names are taken while both users exist: Bert is freed further down, and Anna's object
    // goes with the replaced configuration.
    const QString annaName = anna->WGISConfig()->OwnedSecretName();
    const QString bertName = bert->WGISConfig()->OwnedSecretName();
    KolvexUsersConfig()->SaveConfigFile();
    ASSERT_TRUE(QFileInfo(UsersFile()).isFile()) << "the folder is created";
    EXPECT_TRUE(stored(annaName) && stored(bertName));

    // A deleted user's password goes when the deletion is saved.
    Users()->FreeCollectionItem(bert);
    // Until the save, the file on disk still lists Bert, so his reference there has to keep
    // working in case the deletion is not saved.
    EXPECT_TRUE(stored(bertName)) << "not before";
    KolvexUsersConfig()->SaveConfigFile();
    EXPECT_FALSE(stored(bertName));
    EXPECT_TRUE(stored(annaName));
    CreateKolvexUsersConfig();
    TKClass_KolvexUsersConfig::LoadConfigFile();
    ASSERT_EQ(Users()->Count(), 1);
    EXPECT_EQ(Users()->User(0)->WGISConfig()->DecodedWGISPassword(), QStringLiteral("a"));

    // A replaced file takes its users' passwords with it; a planted reference in it deletes
    // nothing else.
    const QString proxyName = QStringLiteral("UserSettings\\Proxy\\ProxyPassword");
    KolvexSecretStore().StoreSecret(proxyName, QStringLiteral("proxy"));
    AddUser(QStringLiteral("Planted"), QString(), QString())
        ->WGISConfig()
        ->SetWGISPassword(SecretStoreReference(proxyName));
    // The file now holds Anna and the planted user. It is the file replaced by the next save.
    KolvexUsersConfig()->SaveConfigFile();
    // Nothing is loaded here, so this configuration has not seen Anna. That her secret still
    // disappears with the save shows that the old users are taken from the file on disk and not
    // from memory.
    CreateKolvexUsersConfig();
    TKClass_KolvexUser* carl = AddUser(QStringLiteral("Carl"), QStringLiteral("carl"), QString());
    carl->WGISConfig()->SetDecodedWGISPassword(QStringLiteral("c"));
    KolvexUsersConfig()->SaveConfigFile();
    EXPECT_FALSE(stored(annaName));
    EXPECT_TRUE(stored(carl->WGISConfig()->OwnedSecretName()));
    EXPECT_TRUE(stored(proxyName));
}

TEST_F(KolvexUsersTest, ParameterNamesOfAllUsers)
{
    // "Zone =2" yields the name without its trailing blank. "=3" has no name and "noValue" no
    // equals sign, so neither adds to the list.
    AddUser(QStringLiteral("A"), QString(), QString(), {QStringLiteral("ID=1"), QStringLiteral("Zone =2"), QStringLiteral("=3")});
    AddUser(QStringLiteral("B"), QString(), QString(), {QStringLiteral("Area=4"), QStringLiteral("noValue")});
    TStringList names;
    Users()->AddGISParamNames(names);
    // Names come in the order of the users and of their parameters, not sorted: Area stands last
    // because it belongs to the second user.
    EXPECT_EQ(names.Text(), QStringLiteral("ID\r\nZone\r\nArea\r\n"));
}

TEST_F(KolvexUsersTest, UsersConfigurationOfTheRun)
{
    TKClass_KolvexUsersConfig* first = KolvexUsersConfig();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->KolvexUsers(), nullptr);
    AddUser(QStringLiteral("A"), QString(), QString());
    // Destroys the configuration that "first" points to, so that pointer is not used from here on.
    CreateKolvexUsersConfig();
    EXPECT_EQ(KolvexUsersConfig()->KolvexUsers()->Count(), 0) << "a new one replaces the earlier";
    FreeKolvexUsersConfig();
    EXPECT_EQ(KolvexUsersConfig(), nullptr);
    // Freeing again with nothing there must do no harm; TearDown() relies on this too, as it frees
    // once more after this test.
    FreeKolvexUsersConfig();
}

} // namespace
} // namespace TK_KolvexUsers_test
