// STORED FORMAT: a change here needs a round-trip test.
#include "config/TK_KolvexConfigWebSite.h"

#include "config/TK_KolvexConfigWebLayout.h"
#include "config/TK_KolvexConfigWebLayouts.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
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
