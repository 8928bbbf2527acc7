#pragma once

// STORED FORMAT: the file "website.ini" of a web site is read by the outside web service too. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_KolvexConfigWebLayout;
class TKClass_KolvexConfigWebLayouts;

// One web site of the web service: its folder and the settings of the file "website.ini" there.
//
// "website.ini": section "WEBSITE" with "Name", "DB" (the database alias), "TmpFileFolder",
// "LogFileFolder", "LAYOUT" (URL name of the start layout) and "GetImageToolsHTML" (read only);
// section "Layouts" with one key per layout (URL name = layout file) in layout order; section
// "HTMLTemplates" with the wrapper template of each layout that has one.
class TKClass_KolvexConfigWebSite : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexConfigWebSite, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropWebSiteRoot = 2;
    static constexpr quint8 PropDBAlias = 3;
    static constexpr quint8 PropDBUser = 4;
    static constexpr quint8 PropDBPassWD = 5;
    static constexpr quint8 PropTmpFileFolder = 6;
    static constexpr quint8 PropLogFileFolder = 7;
    static constexpr quint8 PropImageToolsTemplate = 8;
    static constexpr quint8 ObjLayouts = 9;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    // The site's folder, with a trailing "/".
    QString WebSiteRoot() const { return GetPVString(PropWebSiteRoot); }
    void SetWebSiteRoot(const QString& value) { SetPVString(PropWebSiteRoot, value); }
    QString DBAlias() const { return GetPVString(PropDBAlias); }
    void SetDBAlias(const QString& value) { SetPVString(PropDBAlias, value); }
    // The database login of the site; neither is kept in "website.ini". The password lives in
    // the secret store (core/util/SecretStore.h): DBPassWD holds only its reference, of the
    // site's own form ("WebSite\" + a generated identifier), so that class XML, the clipboard
    // and pasted copies carry no password text. A reference of any other form, or one that
    // another site of the list holds too, reads as no password. A password typed into the
    // property itself (the generic editor) or read from an older stream counts until the site is
    // next written: then it moves into the secret store (BeforeTKStore).
    QString DBUser() const { return GetPVString(PropDBUser); }
    void SetDBUser(const QString& value) { SetPVString(PropDBUser, value); }
    // The stored value: the reference or empty.
    QString DBPassWD() const { return GetPVString(PropDBPassWD); }
    void SetDBPassWD(const QString& value) { SetPVString(PropDBPassWD, value); }
    // The secret the stored value names; empty when it names none of the site's own.
    QString OwnedSecretName() const;
    // The password the site's database connection takes, read from the secret store; empty
    // without one.
    QString DecodedDBPassWD() const;
    // Keeps the password, exactly as given, under the secret the reference names (a new one when
    // it names none of the site's own) and stores the reference; an empty password removes that
    // secret and the reference. Raises EKolvexError when the store refuses, nothing changed.
    void SetDecodedDBPassWD(const QString& value);
    QString TmpFileFolder() const { return GetPVString(PropTmpFileFolder); }
    void SetTmpFileFolder(const QString& value) { SetPVString(PropTmpFileFolder, value); }
    QString LogFileFolder() const { return GetPVString(PropLogFileFolder); }
    void SetLogFileFolder(const QString& value) { SetPVString(PropLogFileFolder, value); }
    QString ImageToolsTemplate() const { return GetPVString(PropImageToolsTemplate); }
    void SetImageToolsTemplate(const QString& value) { SetPVString(PropImageToolsTemplate, value); }
    TKClass_KolvexConfigWebLayouts* Layouts() const;
    // The first layout marked as start layout, or none.
    TKClass_KolvexConfigWebLayout* StartLayout() const;

    // Reads the site from its folder. A missing folder, a missing "website.ini" and missing
    // temporary or log folders are no errors: the flags below record them. Relative temporary
    // and log folders are made absolute from the current folder at reading time. The folder is kept
    // also when it does not exist, so that saving the service does not lose it. The layouts of
    // the file replace those read before.
    void ReadConfig(const QString& APath);
    // Writes "website.ini", creating the site's folder when it does not exist; keys this does
    // not write stay in the file as they were. Nothing for a site without a folder. The file is
    // written once, complete: layout names that cannot be keys (CheckLayoutNames) and any other
    // failure raise EKolvexError and leave it as it was.
    void WriteConfig();
    // Raises EKolvexError with the URLNameError of the first layout whose name cannot be written.
    void CheckLayoutNames() const;

    // Set by ReadConfig.
    bool DirectoryValid = false;
    bool IniExists = false;
    bool TmpFileFolderExists = false;
    bool LogFileFolderExists = false;

    // The file "website.ini" of the site, found without regard to case.
    QString WebSiteIniFileName() const;

    QString UserClassName() const override { return Name(); }
    qint32 ClassImageIndex() const override { return 299; }
    // A pasted or duplicated site gets a secret of its own, a copy of the original's.
    void AfterUserAddCollectionItem() override;
    // Moves a password held in clear into the secret store before the site is written; raises
    // EKolvexError when the store refuses it, so that nothing is written.
    void BeforeTKStore() override;

protected:
    TKClass_KolvexConfigWebSite() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
