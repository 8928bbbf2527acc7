#pragma once

// STORED FORMAT: the users file ("KOLVEX-USERS" 2.0) is a class stream of these classes. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

#include <QtCore/QString>

class QIODevice;
class TKClass_StringList;
class TStringList;

// The register of the program's users with their web-portal settings.
//
// A user is found by the login under which a database is opened, else by the name of the
// logged-on account. That is a convenience that picks the user's portal settings, nothing more:
// neither name proves who is at work, and rights are enforced elsewhere (by the database and
// its rights table).
//
// The users file lies in the shared configuration folder, so it never holds a portal password:
// property 1 of the portal settings holds only a reference to the secret store
// (core/util/SecretStore.h), which keeps the password per account. Anyone may write the file, so
// a reference is followed only when it has the portal's own form ("WebPortal\" + a generated
// identifier, OwnSecretName) and no other user of the register holds the same one; any other
// stored value reads as no password (and the user enters it once more), and setting a password
// then draws a new reference: no value of the file can read, overwrite or delete another secret
// of the account. A user's secret is removed when the users file is saved without that user.

// The web-portal settings of a user (class id 917).
class TKClass_KolvexUserWGISConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexUserWGISConfig, TK_Kolvex)
public:
    static constexpr quint8 PropWGISPassword = 1;
    static constexpr quint8 ObjWGISParams = 2;

    // The stored value of the password: a secret-store reference or empty.
    QString WGISPassword() const { return GetPVString(PropWGISPassword); }
    void SetWGISPassword(const QString& value) { SetPVString(PropWGISPassword, value); }
    // The portal parameters, entries name=value.
    TKClass_StringList* WGISParams() const;
    TKClass_StringList* GetWGISParams() const { return WGISParams(); }

    // The secret the stored value names: a reference of the portal's own form that no other
    // user of the register holds; empty otherwise.
    QString OwnedSecretName() const;
    // The password in plain text, read from the secret store; empty without one.
    QString DecodedWGISPassword() const;
    // Keeps the password, exactly as given, in the secret store under the name the reference
    // already names (OwnedSecretName; a new one when there is none) and stores the reference; an
    // empty password removes that secret and the reference. Raises EKolvexError when the store
    // refuses it, with the settings unchanged.
    void SetDecodedWGISPassword(const QString& value);
    QString GetDecodedWGISPassword() const { return DecodedWGISPassword(); }

    // The URL with the user's settings filled in: every occurrence (any letter case) of
    // "$%WebPortalPassword$" becomes the password, then, for each parameter in list order whose
    // name is not empty, every occurrence (any letter case) of "$%" + name + "$" its value. The
    // password and the values of credential parameters (IsWGISCredentialName) are
    // percent-encoded (RFC 3986, all but the unreserved characters); every other value goes in
    // as it stands. The result is never logged or shown.
    QString AssignWGISParams(const QString& url) const;
    // Whether the parameter's value is a credential: the names "USER", "USERNAME", "LOGIN",
    // "PASSWORD" and "PWD", ignoring case.
    static bool IsWGISCredentialName(const QString& name);

    // The names of the portal parameters (non-empty, trailing blanks removed).
    void AddGISParamNames(TStringList& list) const;

    // Message 4210 "Web-Portal settings".
    QString UserClassName() const override;
    // A pasted or duplicated user gets a secret of its own, a copy of the original's, so that
    // a later change of either password leaves the other one alone.
    void AfterUserAddCollectionItem() override;

protected:
    TKClass_KolvexUserWGISConfig() = default;
    void InitProperties() override;
};

// One user (class id 916).
class TKClass_KolvexUser : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexUser, TK_Kolvex)
public:
    static constexpr quint8 PropUserDisplayName = 1;
    static constexpr quint8 PropDBLoginName = 2;
    static constexpr quint8 PropSYSLoginName = 3;
    static constexpr quint8 ObjWGISConfig = 4;

    QString UserDisplayName() const { return GetPVString(PropUserDisplayName); }
    void SetUserDisplayName(const QString& value) { SetPVString(PropUserDisplayName, value); }
    // The login under which the user opens databases.
    QString DBLoginName() const { return GetPVString(PropDBLoginName); }
    void SetDBLoginName(const QString& value) { SetPVString(PropDBLoginName, value); }
    // The name of the user's account on the computer.
    QString SYSLoginName() const { return GetPVString(PropSYSLoginName); }
    void SetSYSLoginName(const QString& value) { SetPVString(PropSYSLoginName, value); }
    TKClass_KolvexUserWGISConfig* WGISConfig() const;
    TKClass_KolvexUserWGISConfig* GetWGISConfig() const { return WGISConfig(); }

    void AddGISParamNames(TStringList& list) const;

    // The display name; message 1042 "untitled" when it is empty.
    QString UserClassName() const override;

protected:
    TKClass_KolvexUser() = default;
    void InitProperties() override;
};

// The users (class id 915).
class TKClass_KolvexUsers : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexUsers, TK_Kolvex)
public:
    TKClass_KolvexUser* User(qsizetype index) const;
    TKClass_KolvexUser* AddUser();

    // The first user whose DBLoginName equals the login without regard to case; when there is
    // none, the first whose SYSLoginName equals the name of the logged-on account
    // (GetWindowsUserName, trimmed) without regard to case; else none. An empty name matches
    // nobody: without a login, users without one are not all alike.
    TKClass_KolvexUser* FindUser(const QString& dbLoginName) const;
    // The same with the account name given.
    TKClass_KolvexUser* FindUser(const QString& dbLoginName, const QString& sysLoginName) const;
    // The portal parameter names of every user.
    void AddGISParamNames(TStringList& list) const;

    // Message 4208 "Kolvex users".
    QString UserClassName() const override;
    // All buttons but the work button, hint 3256, no minimum count.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KolvexUsers() = default;
    void InitProperties() override;
};

// The content of the users file (class id 914): the configuration folder + "KolvexUsers.set",
// "KOLVEX-USERS" 2.0.
class TKClass_KolvexUsersConfig : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_KolvexUsersConfig, TK_Kolvex)
public:
    static constexpr quint8 ObjKolvexUsers = 1;

    TKClass_KolvexUsers* KolvexUsers() const;
    TKClass_KolvexUsers* GetKolvexUsers() const { return KolvexUsers(); }

    // Reads the users file of the program configuration's configuration folder into the users
    // configuration of the run; nothing when either does not exist (the register stays empty).
    // A damaged file raises the class-stream error of the file loader.
    static void LoadConfigFile();
    // The same with the file named.
    static void LoadConfigFile(const QString& fileName);
    // Writes these users as the users file of the configuration folder (the folder created when
    // missing), then removes from the secret store the portal passwords of the users the file
    // held before and this register no longer holds (deleted users, users of a replaced file).
    // Nothing is removed when the write fails, or for a previous file that cannot be read.
    void SaveConfigFile();
    void SaveConfigFile(const QString& fileName);

    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Checks the header (1633 for another file type, 1627 for a newer version); a file of major
    // version 1 or lower is loaded with stream text mode 0, the mode before is restored
    // afterwards, also when loading fails.
    void LoadKolvexClassFromStream(QIODevice* stream) override;

    // Message 4207 "Configure Kolvex users".
    QString UserClassName() const override;

protected:
    TKClass_KolvexUsersConfig() = default;
    void InitProperties() override;
};

// The users configuration of the run: created empty by CreateKolvexUsersConfig (replacing an
// earlier one), released by FreeKolvexUsersConfig; none before and after.
void CreateKolvexUsersConfig();
void FreeKolvexUsersConfig();
TKClass_KolvexUsersConfig* KolvexUsersConfig();
