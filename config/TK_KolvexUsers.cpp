// STORED FORMAT: the users file. A change needs a round-trip test.
#include "config/TK_KolvexUsers.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/SecretStore.h"
#include "ui/forms/files/KolvexSystemInfo.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QUrl>

namespace TK_KolvexUsers_impl {
namespace {

// Keeps the portal settings of the program's users and the one users configuration of the run, a
// static holder that is null until CreateKolvexUsersConfig and again after FreeKolvexUsersConfig.
// The tree runs from the configuration to the register, then to a user and that user's portal
// settings. A stored password value is only a reference, and the clear text passes between the
// settings and the secret store. LoadConfigFile fills the holder, so it has to be created first.
// SaveConfigFile compares the old file with the register in memory to find the secrets that nobody
// names any longer.
TKOwned<TKClass_KolvexUsersConfig>& globalUsersConfig()
{
    static TKOwned<TKClass_KolvexUsersConfig> config;
    return config;
}

// The major version up to which the texts of users files are 8-bit texts.
constexpr quint8 kLastEightBitMajorVersion = 1;

// Matched without regard to case and replaced in AssignWGISParams before the portal parameters.
const QString kPasswordMacro = QStringLiteral("$%WebPortalPassword$");

// The names of portal parameters whose values are credentials; the one list of them.
const QStringList& credentialNames()
{
    // A name added here gets its value percent-encoded by AssignWGISParams, and
    // IsWGISCredentialName answers true for it.
    static const QStringList names = {QStringLiteral("USER"), QStringLiteral("USERNAME"), QStringLiteral("LOGIN"),
                                      QStringLiteral("PASSWORD"), QStringLiteral("PWD")};
    return names;
}

// The kind of the portal passwords' secret names (NewOwnSecretName).
const QString kSecretKind = QStringLiteral("WebPortal");

// The secret a stored value names: only a reference of the portal's own form.
QString ownSecretNameOf(const QString& storedValue)
{
    // Gives an empty name for any value that is not of the portal's form; the callers treat that
    // as no secret at all.
    return OwnSecretName(storedValue, kSecretKind);
}

QString newSecretName()
{
    return NewOwnSecretName(kSecretKind);
}

// The users register the settings belong to, or none.
const TKClass_KolvexUsers* registerOf(const TKClass_KolvexUserWGISConfig& config)
{
    // Walks up the parent chain until a register is met. Settings that stand outside a register
    // give null, and OwnedSecretName then has no other users to compare with.
    for (const TK_Kolvex* parent = config.ParentKolvex; parent; parent = parent->ParentKolvex) {
        if (const auto* users = ObjectAs<const TKClass_KolvexUsers>(const_cast<TK_Kolvex*>(parent)))
            return users;
    }
    return nullptr;
}

// The portal secrets the users of the register name.
QSet<QString> ownSecretNamesOf(const TKClass_KolvexUsers* users)
{
    // A null register gives an empty set. A name that two users share is entered once, so in
    // SaveConfigFile it counts as kept as long as one of them remains.
    QSet<QString> names;
    for (qsizetype i = 0; users && i < users->Count(); ++i) {
        const TKClass_KolvexUser* user = users->User(i);
        const TKClass_KolvexUserWGISConfig* config = user ? user->WGISConfig() : nullptr;
        const QString name = config ? ownSecretNameOf(config->WGISPassword()) : QString();
        if (!name.isEmpty())
            names.insert(name);
    }
    return names;
}

QString percentEncoded(const QString& value)
{
    // The encoded bytes are plain ASCII, so reading them as Latin-1 loses nothing: "a&b" becomes
    // "a%26b", and "ä" becomes "%C3%A4" from its two UTF-8 bytes.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

bool sameName(const QString& a, const QString& b)
{
    // Testing one side for emptiness is enough, because a non-empty name cannot equal an empty
    // one.
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace TK_KolvexUsers_impl

// ---- TKClass_KolvexUserWGISConfig ----

void TKClass_KolvexUserWGISConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The property numbers are part of the stored users file; renumbering them would make existing
    // files read differently.
    InitProperty(ClassOf<TK_PropertyString>(), PropWGISPassword);
    InitKolvexClass(ClassOf<TKClass_StringList>(), ObjWGISParams);
}

TKClass_StringList* TKClass_KolvexUserWGISConfig::WGISParams() const
{
    return GetObjectAs<TKClass_StringList>(ObjWGISParams);
}

QString TKClass_KolvexUserWGISConfig::OwnedSecretName() const
{
    using namespace TK_KolvexUsers_impl;
    const QString name = ownSecretNameOf(WGISPassword());
    if (name.isEmpty())
        return QString();
    // A reference that another user of the register holds too belongs to neither.
    if (const TKClass_KolvexUsers* users = registerOf(*this)) {
        // Compares the raw stored values with those of all other users. If users 0 and 2 hold the
        // same reference, both get an empty name here, so neither can read, overwrite or delete
        // that secret.
        for (qsizetype i = 0; i < users->Count(); ++i) {
            const TKClass_KolvexUser* user = users->User(i);
            const TKClass_KolvexUserWGISConfig* other = user ? user->WGISConfig() : nullptr;
            if (other && other != this && other->WGISPassword() == WGISPassword())
                return QString();
        }
    }
    return name;
}

QString TKClass_KolvexUserWGISConfig::DecodedWGISPassword() const
{
    const QString name = OwnedSecretName();
    QString secret;
    // A missing reference, a shared one and a secret that cannot be loaded all end as an empty
    // password; the caller cannot tell them apart.
    if (name.isEmpty() || !KolvexSecretStore().LoadSecret(name, secret))
        return QString();
    return secret;
}

void TKClass_KolvexUserWGISConfig::SetDecodedWGISPassword(const QString& value)
{
    using namespace TK_KolvexUsers_impl;
    // An owned name is used again, so a changed password overwrites the old secret and leaves no
    // orphan. For a foreign or shared reference the name is empty, and the branches below then
    // touch no existing secret.
    QString name = OwnedSecretName();
    if (value.isEmpty()) {
        if (!name.isEmpty())
            KolvexSecretStore().DeleteSecret(name);
        // The stored value is cleared even when it named no owned secret, which also drops a
        // foreign or shared reference.
        SetWGISPassword(QString());
        return;
    }
    if (name.isEmpty())
        name = newSecretName();
    // The secret is stored before the reference is set. If the store raises, the settings still
    // hold their former value and never name a secret that was not written.
    KolvexSecretStore().StoreSecret(name, value);
    SetWGISPassword(SecretStoreReference(name));
}

// Gives the new item its own secret. The name is taken with ownSecretNameOf and not with
// OwnedSecretName, because original and copy hold the same reference at this point and
// OwnedSecretName would answer empty for both.
void TKClass_KolvexUserWGISConfig::AfterUserAddCollectionItem()
{
    using namespace TK_KolvexUsers_impl;
    TK_Kolvex::AfterUserAddCollectionItem();
    // The copy still holds its original's reference.
    const QString name = ownSecretNameOf(WGISPassword());
    if (name.isEmpty()) {
        SetWGISPassword(QString());
        return;
    }
    QString secret;
    // When the secret cannot be loaded, the copy loses its reference. Leaving it would make the
    // reference shared, and the original could no longer reach its own password.
    if (!KolvexSecretStore().LoadSecret(name, secret)) {
        SetWGISPassword(QString());
        return;
    }
    const QString copy = newSecretName();
    KolvexSecretStore().StoreSecret(copy, secret);
    SetWGISPassword(SecretStoreReference(copy));
}

bool TKClass_KolvexUserWGISConfig::IsWGISCredentialName(const QString& name)
{
    return TK_KolvexUsers_impl::credentialNames().contains(name, Qt::CaseInsensitive);
}

QString TKClass_KolvexUserWGISConfig::AssignWGISParams(const QString& url) const
{
    using namespace TK_KolvexUsers_impl;
    QString result = url;
    // The test comes first so that the secret store is read only for a URL that asks for the
    // password.
    if (result.contains(kPasswordMacro, Qt::CaseInsensitive))
        result.replace(kPasswordMacro, percentEncoded(DecodedWGISPassword()), Qt::CaseInsensitive);
    const TKClass_StringList* params = WGISParams();
    // Parameters are applied one after another to the same text, so a macro that an earlier plain
    // value brings in is still replaced by a later parameter. Encoded values contain no "$" and
    // cannot bring one in. With LAYER=roads and the password "a&b",
    // "$%layer$?p=$%WebPortalPassword$" becomes "roads?p=a%26b".
    for (qsizetype i = 0; params && i < params->Count(); ++i) {
        const QString entry = params->GetString(i);
        const qsizetype equals = entry.indexOf(u'=');
        // Skips entries without "=" (-1) and entries with an empty name (0). Only the first "="
        // separates, so "A=b=c" gives the name "A" and the value "b=c".
        if (equals <= 0)
            continue;
        const QString name = entry.left(equals);
        const QString value = entry.mid(equals + 1);
        result.replace(QStringLiteral("$%") + name + u'$', IsWGISCredentialName(name) ? percentEncoded(value) : value,
                       Qt::CaseInsensitive);
    }
    return result;
}

void TKClass_KolvexUserWGISConfig::AddGISParamNames(TStringList& list) const
{
    if (const TKClass_StringList* params = WGISParams())
        params->GetParamList(list);
}

QString TKClass_KolvexUserWGISConfig::UserClassName() const
{
    return MessageText(4210);
}

// ---- TKClass_KolvexUser ----

void TKClass_KolvexUser::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropUserDisplayName);
    InitProperty(ClassOf<TK_PropertyString>(), PropDBLoginName);
    InitProperty(ClassOf<TK_PropertyString>(), PropSYSLoginName);
    InitKolvexClass(ClassOf<TKClass_KolvexUserWGISConfig>(), ObjWGISConfig);
}

TKClass_KolvexUserWGISConfig* TKClass_KolvexUser::WGISConfig() const
{
    return GetObjectAs<TKClass_KolvexUserWGISConfig>(ObjWGISConfig);
}

void TKClass_KolvexUser::AddGISParamNames(TStringList& list) const
{
    if (const TKClass_KolvexUserWGISConfig* config = WGISConfig())
        config->AddGISParamNames(list);
}

QString TKClass_KolvexUser::UserClassName() const
{
    return TextOrMessage(UserDisplayName(), 1042);
}

// ---- TKClass_KolvexUsers ----

void TKClass_KolvexUsers::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KolvexUser>());
}

TKClass_KolvexUser* TKClass_KolvexUsers::User(qsizetype index) const
{
    return ObjectAs<TKClass_KolvexUser>(CollectionItemClass(index));
}

TKClass_KolvexUser* TKClass_KolvexUsers::AddUser()
{
    return ObjectAs<TKClass_KolvexUser>(AddClassToCollection(ClassOf<TKClass_KolvexUser>()));
}

TKClass_KolvexUser* TKClass_KolvexUsers::FindUser(const QString& dbLoginName) const
{
    return FindUser(dbLoginName, GetWindowsUserName().trimmed());
}

// Two full passes, so that a database login anywhere in the register wins over an account name
// further up. With user 0 having the account "pc7" and user 1 the login "web", FindUser("web",
// "pc7") returns user 1.
TKClass_KolvexUser* TKClass_KolvexUsers::FindUser(const QString& dbLoginName, const QString& sysLoginName) const
{
    using namespace TK_KolvexUsers_impl;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KolvexUser* user = User(i);
        if (user && sameName(dbLoginName, user->DBLoginName()))
            return user;
    }
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_KolvexUser* user = User(i);
        if (user && sameName(sysLoginName, user->SYSLoginName()))
            return user;
    }
    return nullptr;
}

void TKClass_KolvexUsers::AddGISParamNames(TStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_KolvexUser* user = User(i))
            user->AddGISParamNames(list);
    }
}

QString TKClass_KolvexUsers::UserClassName() const
{
    return MessageText(4208);
}

void TKClass_KolvexUsers::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base class fills the options first; the assignments after it would be lost in the other
    // order.
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KolvexUser>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

// ---- TKClass_KolvexUsersConfig ----

void TKClass_KolvexUsersConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Listed (sort id 1), so that the configuration's tree shows the users below its root.
    InitKolvexClass(ClassOf<TKClass_KolvexUsers>(), ObjKolvexUsers, 1);
}

TKClass_KolvexUsers* TKClass_KolvexUsersConfig::KolvexUsers() const
{
    return GetObjectAs<TKClass_KolvexUsers>(ObjKolvexUsers);
}

void TKClass_KolvexUsersConfig::LoadConfigFile()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    // Both the program configuration, which gives the file name, and the users configuration,
    // which receives the content, must exist.
    if (!config || !KolvexUsersConfig())
        return;
    LoadConfigFile(config->ConfigSystem()->KolvexUsersConfFile());
}

void TKClass_KolvexUsersConfig::LoadConfigFile(const QString& fileName)
{
    TKClass_KolvexUsersConfig* users = KolvexUsersConfig();
    // A missing file is no error: the users already in memory stay as they are.
    if (!users || fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    users->LoadKolvexClassFromFile(fileName, true);
}

void TKClass_KolvexUsersConfig::SaveConfigFile()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    if (!config)
        return;
    SaveConfigFile(config->ConfigSystem()->KolvexUsersConfFile());
}

void TKClass_KolvexUsersConfig::SaveConfigFile(const QString& fileName)
{
    using namespace TK_KolvexUsers_impl;
    // The portal secrets of the file that is replaced, when it can be read.
    QSet<QString> previous;
    // The old file has to be read before the write below replaces it, since afterwards nothing
    // tells which secrets it named.
    if (QFileInfo(fileName).isFile()) {
        try {
            // Loaded into a separate root, so the users being saved are not touched.
            TKOwned<TKClass_KolvexUsersConfig> replaced = TK_Kolvex::CreateRoot<TKClass_KolvexUsersConfig>();
            replaced->LoadKolvexClassFromFile(fileName, true);
            previous = ownSecretNamesOf(replaced->KolvexUsers());
        } catch (const std::exception&) {
            // Without a readable old file the set stays empty and no secret is deleted; the save
            // itself goes on.
            previous.clear();
        }
    }
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    // An exception here leaves the method before the deletions, so the secrets named by the file
    // on disk are kept.
    SaveKolvexClassToFile(fileName);
    const QSet<QString> kept = ownSecretNamesOf(KolvexUsers());
    for (const QString& name : std::as_const(previous)) {
        // If the old file named secrets A and B and the register still names A, only B is deleted.
        if (!kept.contains(name))
            KolvexSecretStore().DeleteSecret(name);
    }
}

void TKClass_KolvexUsersConfig::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    identifier = STMIdf_Users;
}

void TKClass_KolvexUsersConfig::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        const TSTMVersion version = memory.CheckStream(STMIdf_Users);
        if (version.VHi <= TK_KolvexUsers_impl::kLastEightBitMajorVersion) {
            // The guard lives only in this block, so the text mode applies to this one load and
            // newer files are read in the current mode.
            const TStreamTextModeGuard mode(0);
            TK_Kolvex::LoadKolvexClassFromStream(&memory);
        } else {
            TK_Kolvex::LoadKolvexClassFromStream(&memory);
        }
    });
}

QString TKClass_KolvexUsersConfig::UserClassName() const
{
    return MessageText(4207);
}

// ---- The users configuration of the run ----

void CreateKolvexUsersConfig()
{
    // The assignment releases an earlier configuration, so pointers obtained from
    // KolvexUsersConfig before this call must not be used afterwards.
    TK_KolvexUsers_impl::globalUsersConfig() = TK_Kolvex::CreateRoot<TKClass_KolvexUsersConfig>();
}

void FreeKolvexUsersConfig()
{
    TK_KolvexUsers_impl::globalUsersConfig().reset();
}

TKClass_KolvexUsersConfig* KolvexUsersConfig()
{
    return TK_KolvexUsers_impl::globalUsersConfig().get();
}
