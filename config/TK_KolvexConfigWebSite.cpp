// STORED FORMAT: a change here needs a round-trip test.
#include "config/TK_KolvexConfigWebSite.h"

#include "config/TK_KolvexConfigWebLayout.h"
#include "config/TK_KolvexConfigWebLayouts.h"
#include "config/TK_KolvexConfigWebSites.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/util/SecretStore.h"
#include "core/messages/EKolvexError.h"
#include "core/util/TextUtils.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace TK_KolvexConfigWebSite_impl {
namespace {

const QString kWebSite = QStringLiteral("WEBSITE");
const QString kLayouts = QStringLiteral("Layouts");
const QString kTemplates = QStringLiteral("HTMLTemplates");

bool folderExists(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(EFO_FindPathNoCase(folder)).isDir();
}

// A relative folder is taken from the current folder when the main ini file is read (at start),
// as the "-af" folder is: the current folder changes later.
QString absoluteFolder(const QString& folder)
{
    if (TrimText(folder).isEmpty())
        return folder;
    const QString local = EFO_LocalPath(folder);
    if (!QDir::isRelativePath(local))
        return folder;
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(local));
    return local.endsWith(u'/') ? EFO_IncludeTrailingDelimiter(absolute) : absolute;
}

} // namespace
} // namespace TK_KolvexConfigWebSite_impl

void TKClass_KolvexConfigWebSite::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitProperty(ClassOf<TK_PropertyString>(), PropWebSiteRoot);
    InitProperty(ClassOf<TK_PropertyString>(), PropDBAlias);
    InitProperty(ClassOf<TK_PropertyString>(), PropDBUser);
    InitProperty(ClassOf<TK_PropertyString>(), PropDBPassWD);
    InitProperty(ClassOf<TK_PropertyString>(), PropTmpFileFolder);
    InitProperty(ClassOf<TK_PropertyString>(), PropLogFileFolder);
    InitProperty(ClassOf<TK_PropertyString>(), PropImageToolsTemplate);
    InitKolvexClass(ClassOf<TKClass_KolvexConfigWebLayouts>(), ObjLayouts);
}

void TKClass_KolvexConfigWebSite::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    DirectoryValid = false;
    IniExists = false;
    TmpFileFolderExists = false;
    LogFileFolderExists = false;
}

TKClass_KolvexConfigWebLayouts* TKClass_KolvexConfigWebSite::Layouts() const
{
    return GetObjectAs<TKClass_KolvexConfigWebLayouts>(ObjLayouts);
}

TKClass_KolvexConfigWebLayout* TKClass_KolvexConfigWebSite::StartLayout() const
{
    return Layouts()->StartLayout();
}

QString TKClass_KolvexConfigWebSite::WebSiteIniFileName() const
{
    const QString root = WebSiteRoot();
    return root.isEmpty() ? QString() : EFO_FindPathNoCase(root + QStringLiteral("website.ini"));
}

void TKClass_KolvexConfigWebSite::ReadConfig(const QString& APath)
{
    using namespace TK_KolvexConfigWebSite_impl;
    const QString root = APath.isEmpty() ? QString() : EFO_IncludeTrailingDelimiter(EFO_FindPathNoCase(APath));
    SetWebSiteRoot(root);
    IniExists = false;
    TmpFileFolderExists = false;
    LogFileFolderExists = false;
    DirectoryValid = folderExists(root);
    if (!DirectoryValid)
        return;
    const QString iniFileName = WebSiteIniFileName();
    IniExists = QFileInfo(iniFileName).isFile();
    if (!IniExists)
        return;

    TExtMemIniFile ini(iniFileName);
    SetName(ini.ReadString(kWebSite, QStringLiteral("Name"), QString()));
    SetDBAlias(ini.ReadString(kWebSite, QStringLiteral("DB"), QString()));
    SetTmpFileFolder(absoluteFolder(ini.ReadString(kWebSite, QStringLiteral("TmpFileFolder"), QString())));
    TmpFileFolderExists = folderExists(TmpFileFolder());
    SetLogFileFolder(absoluteFolder(ini.ReadString(kWebSite, QStringLiteral("LogFileFolder"), QString())));
    LogFileFolderExists = folderExists(LogFileFolder());
    const QString startLayout = ini.ReadString(kWebSite, QStringLiteral("LAYOUT"), QString());
    SetImageToolsTemplate(ini.ReadString(kWebSite, QStringLiteral("GetImageToolsHTML"), QString()));

    if (!ini.SectionExists(kLayouts))
        return;
    Layouts()->FreeAll();
    TStringList lines;
    ini.ReadSectionValues(kLayouts, lines);
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const QString& line = lines.Strings(i);
        const qsizetype separator = line.indexOf(u'=');
        const QString urlName = separator < 0 ? line : line.left(separator);
        TKClass_KolvexConfigWebLayout* layout = Layouts()->AddLayout();
        layout->SetURLName(urlName);
        layout->SetFileName(separator < 0 ? QString() : line.mid(separator + 1));
        if (!startLayout.isEmpty() && urlName.compare(startLayout, Qt::CaseInsensitive) == 0)
            layout->SetIsStartLayout(true);
        layout->SetWrapperTemplate(ini.ReadString(kTemplates, urlName, QString()));
    }
}

void TKClass_KolvexConfigWebSite::CheckLayoutNames() const
{
    const TKClass_KolvexConfigWebLayouts* layouts = Layouts();
    for (qsizetype i = 0; i < layouts->Count(); ++i) {
        if (const TKClass_KolvexConfigWebLayout* layout = layouts->Layout(i)) {
            const QString error = layout->URLNameError();
            if (!error.isEmpty())
                throw EKolvexError::CreateStr(error);
        }
    }
}

void TKClass_KolvexConfigWebSite::WriteConfig()
{
    using namespace TK_KolvexConfigWebSite_impl;
    const QString root = WebSiteRoot();
    if (root.isEmpty())
        return;
    CheckLayoutNames();
    if (!QFileInfo(EFO_FindPathNoCase(root)).isDir())
        EFO_ForceFilePath(root + QStringLiteral("website.ini"));
    // Changed in memory and written once at the end, so that a failure on the way leaves the
    // file as it was.
    TExtMemIniFile ini(WebSiteIniFileName());
    ini.WriteString(kWebSite, QStringLiteral("Name"), Name());
    ini.WriteString(kWebSite, QStringLiteral("DB"), DBAlias());
    ini.WriteString(kWebSite, QStringLiteral("TmpFileFolder"), TmpFileFolder());
    ini.WriteString(kWebSite, QStringLiteral("LogFileFolder"), LogFileFolder());

    // Both sections are written anew, so the template of a removed layout does not stick to a
    // later layout of the same URL name.
    ini.EraseSection(kLayouts);
    ini.EraseSection(kTemplates);
    QString startLayout;
    TKClass_KolvexConfigWebLayouts* layouts = Layouts();
    for (qsizetype i = 0; i < layouts->Count(); ++i) {
        const TKClass_KolvexConfigWebLayout* layout = layouts->Layout(i);
        if (!layout)
            continue;
        ini.WriteString(kLayouts, layout->URLName(), layout->FileName());
        if (layout->IsStartLayout() && startLayout.isEmpty())
            startLayout = layout->URLName();
        if (!layout->WrapperTemplate().isEmpty())
            ini.WriteString(kTemplates, layout->URLName(), layout->WrapperTemplate());
    }
    ini.WriteString(kWebSite, QStringLiteral("LAYOUT"), startLayout);
    ini.UpdateFile();
}

// ---- The database password ----

namespace TK_KolvexConfigWebSite_impl {
namespace {

// The kind of the site passwords' secret names (NewOwnSecretName).
const QString kSecretKind = QStringLiteral("WebSite");

const TKClass_KolvexConfigWebSites* listOf(const TKClass_KolvexConfigWebSite& site)
{
    for (const TK_Kolvex* parent = site.ParentKolvex; parent; parent = parent->ParentKolvex) {
        if (const auto* sites = ObjectAs<const TKClass_KolvexConfigWebSites>(const_cast<TK_Kolvex*>(parent)))
            return sites;
    }
    return nullptr;
}

} // namespace
} // namespace TK_KolvexConfigWebSite_impl

QString TKClass_KolvexConfigWebSite::OwnedSecretName() const
{
    using namespace TK_KolvexConfigWebSite_impl;
    const QString name = OwnSecretName(DBPassWD(), kSecretKind);
    if (name.isEmpty())
        return QString();
    // A reference that another site of the list holds too belongs to neither.
    if (const TKClass_KolvexConfigWebSites* sites = listOf(*this)) {
        for (qsizetype i = 0; i < sites->Count(); ++i) {
            const TKClass_KolvexConfigWebSite* other = sites->WebSite(i);
            if (other && other != this && other->DBPassWD() == DBPassWD())
                return QString();
        }
    }
    return name;
}

QString TKClass_KolvexConfigWebSite::DecodedDBPassWD() const
{
    // A password in clear, not yet written.
    if (!IsSecretStoreReference(DBPassWD()))
        return DBPassWD();
    const QString name = OwnedSecretName();
    QString secret;
    if (name.isEmpty() || !KolvexSecretStore().LoadSecret(name, secret))
        return QString();
    return secret;
}

void TKClass_KolvexConfigWebSite::SetDecodedDBPassWD(const QString& value)
{
    QString name = OwnedSecretName();
    if (value.isEmpty()) {
        if (!name.isEmpty())
            KolvexSecretStore().DeleteSecret(name);
        SetDBPassWD(QString());
        return;
    }
    if (name.isEmpty())
        name = NewOwnSecretName(TK_KolvexConfigWebSite_impl::kSecretKind);
    KolvexSecretStore().StoreSecret(name, value);
    SetDBPassWD(SecretStoreReference(name));
}

void TKClass_KolvexConfigWebSite::AfterUserAddCollectionItem()
{
    using namespace TK_KolvexConfigWebSite_impl;
    TK_Kolvex::AfterUserAddCollectionItem();
    // A password in clear moves into the store when the copy is written.
    if (!IsSecretStoreReference(DBPassWD()))
        return;
    // The copy still holds its original's reference.
    const QString name = OwnSecretName(DBPassWD(), kSecretKind);
    QString secret;
    if (name.isEmpty() || !KolvexSecretStore().LoadSecret(name, secret)) {
        SetDBPassWD(QString());
        return;
    }
    const QString copy = NewOwnSecretName(kSecretKind);
    KolvexSecretStore().StoreSecret(copy, secret);
    SetDBPassWD(SecretStoreReference(copy));
}

void TKClass_KolvexConfigWebSite::BeforeTKStore()
{
    TK_Kolvex::BeforeTKStore();
    const QString stored = DBPassWD();
    if (!stored.isEmpty() && !IsSecretStoreReference(stored)) {
        const QString name = NewOwnSecretName(TK_KolvexConfigWebSite_impl::kSecretKind);
        KolvexSecretStore().StoreSecret(name, stored);
        SetDBPassWD(SecretStoreReference(name));
    }
}
