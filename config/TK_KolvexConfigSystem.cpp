#include "config/TK_KolvexConfigSystem.h"

#include "config/KolvexConfigIniValues.h"
#include "config/TK_KolvexConfig.h"
#include "core/util/NumberUtils.h"
#include "ui/forms/files/KolvexFileUtils.h"

namespace TK_KolvexConfigSystem_impl {
namespace {

const QString kSection = QStringLiteral("System");

// A configured folder in this system's form, found without regard to case, with a trailing "/";
// empty stays empty.
QString configuredFolder(const QString& raw)
{
    if (raw.isEmpty())
        return QString();
    return EFO_IncludeTrailingDelimiter(EFO_FindPathNoCase(raw));
}

QString withDelimiter(const QString& folder)
{
    return folder.isEmpty() ? QString() : EFO_IncludeTrailingDelimiter(folder);
}

// "F" and at most two characters after it as a number 1 to 12 give the virtual-key code of that
// function key; anything else keeps the code.
qint32 functionKeyCode(const QString& raw, qint32 current)
{
    if (!raw.startsWith(u'F'))
        return current;
    const QString digits = raw.mid(1, 2);
    bool ok = false;
    const int n = digits.toInt(&ok);
    if (!ok || digits.isEmpty() || !digits.at(0).isDigit() || n < 1 || n > 12)
        return current;
    return 111 + n;
}

} // namespace
} // namespace TK_KolvexConfigSystem_impl

void TKClass_KolvexConfigSystem::ReadFromKolvexIni(TKCustomIniFile& IniFile)
{
    using namespace TK_KolvexConfigSystem_impl;
    const TKolvexIniSection section(IniFile, kSection);

    const QString programData = section.Value(QStringLiteral("ProgramData"));
    if (!programData.isEmpty())
        SetProgramDataFolder(EFO_FindPathNoCase(programData));

    const QString sysPath = section.Value(QStringLiteral("SysPath"));
    if (!sysPath.isEmpty())
        FSyslibFolder = withDelimiter(EFO_LocalPath(KolvexRootMacroToPath(sysPath, GetProgramDataFolder())));
    else
        FSyslibFolder = GetProgramDataFolder() + QStringLiteral("SYSLIB/");

    FSystemEdit = IniSwitchUnlessOff(section.Value(QStringLiteral("SysObjChange")), FSystemEdit);

    FSystemPassword = section.Value(QStringLiteral("SysPassword"));
    FExecuteFolder = configuredFolder(section.Value(QStringLiteral("ExecutePath")));
    const QString layoutList = section.Value(QStringLiteral("SysGLL"));
    FSystemLayoutList = layoutList.isEmpty() ? QString() : EFO_FindPathNoCase(layoutList);

    FComServerPlugins = IniSwitchOnlyOn(section.Value(QStringLiteral("ComServerPlugins")), FComServerPlugins);
    FEditUGLConfig = IniSwitchOnlyOn(section.Value(QStringLiteral("EditUGLConfig")), FEditUGLConfig);
    FChangeUGLGUID = IniSwitchOnlyOn(section.Value(QStringLiteral("ChangeUGLGUID")), FChangeUGLGUID);
    FEditPendraConfig = IniSwitchOnlyOn(section.Value(QStringLiteral("EditPendraConfig")), FEditPendraConfig);

    FInstallSource = configuredFolder(section.Value(QStringLiteral("InstallSource")));

    FLongHelpShortCut = functionKeyCode(section.Value(QStringLiteral("LongHelpShortCut")), FLongHelpShortCut);

    const QString spoolTimeOut = section.Value(QStringLiteral("SpoolTimeOut"));
    if (!spoolTimeOut.isEmpty())
        FSpoolTimeOut = StrToIntDef0(spoolTimeOut);

    FUseOnlineUpdate = IniSwitchOnlyOn(section.Value(QStringLiteral("UseOnlineUpdate")), FUseOnlineUpdate);
}

QString TKClass_KolvexConfigSystem::GetProgramDataFolder() const
{
    return FProgramDataFolder.isEmpty() ? FApplicationFolder : FProgramDataFolder;
}

void TKClass_KolvexConfigSystem::SetProgramDataFolder(const QString& Value)
{
    FProgramDataFolder = TK_KolvexConfigSystem_impl::withDelimiter(Value);
}

void TKClass_KolvexConfigSystem::SetApplicationFolder(const QString& Value)
{
    FApplicationFolder = TK_KolvexConfigSystem_impl::withDelimiter(Value);
}

bool TKClass_KolvexConfigSystem::FileIsSystemLayoutList(const QString& FileName) const
{
    return !FileName.isEmpty() &&
           EFO_LocalPath(FileName).compare(EFO_LocalPath(FSystemLayoutList), Qt::CaseInsensitive) == 0;
}

void TKClass_KolvexConfigSystem::FreeLookSysObjects()
{
    FSystemEdit = true;
    FSystemPasswordOK = true;
}

QString TKClass_KolvexConfigSystem::SyslibFolder() const
{
    return FSyslibFolder.isEmpty() ? QString() : EFO_FindPathNoCase(FSyslibFolder);
}

QString TKClass_KolvexConfigSystem::InProgramData(const QString& relative) const
{
    return EFO_FindPathNoCase(GetProgramDataFolder() + relative);
}

QString TKClass_KolvexConfigSystem::InConfig(const QString& name) const
{
    return InProgramData(QStringLiteral("CONFIG/") + name);
}

QString TKClass_KolvexConfigSystem::LayoutFolder() const
{
    return InProgramData(QStringLiteral("LAYOUTS/"));
}
QString TKClass_KolvexConfigSystem::QueryDefFolder() const
{
    return InProgramData(QStringLiteral("QUERYDEF/"));
}
QString TKClass_KolvexConfigSystem::SourceFolder() const
{
    return InProgramData(QStringLiteral("SOURCE/"));
}
QString TKClass_KolvexConfigSystem::CGMLibFolder() const
{
    return InProgramData(QStringLiteral("CGMLIB/"));
}
QString TKClass_KolvexConfigSystem::ConfigFolder() const
{
    return InProgramData(QStringLiteral("CONFIG/"));
}
QString TKClass_KolvexConfigSystem::UpdateFolder() const
{
    return InProgramData(QStringLiteral("UPDATE/"));
}
QString TKClass_KolvexConfigSystem::UpdateVandrelFolder() const
{
    return InProgramData(QStringLiteral("UPDATEVANDREL/"));
}
QString TKClass_KolvexConfigSystem::VandrelFolder() const
{
    return InProgramData(QStringLiteral("VANDREL/"));
}
QString TKClass_KolvexConfigSystem::EGISLayoutFolder() const
{
    return InProgramData(QStringLiteral("EGIS/LAYOUTS/"));
}
QString TKClass_KolvexConfigSystem::ObjectsLstFile() const
{
    return InProgramData(QStringLiteral("OBJECTS.LST"));
}
QString TKClass_KolvexConfigSystem::SysUpdateLstFile() const
{
    return InProgramData(QStringLiteral("SYSUPDATE.LST"));
}
QString TKClass_KolvexConfigSystem::XMLTemplateFile() const
{
    return InConfig(QStringLiteral("XMLTemplates.kxc"));
}
QString TKClass_KolvexConfigSystem::GrainConfFile() const
{
    return InConfig(QStringLiteral("GrainConf.kxc"));
}
QString TKClass_KolvexConfigSystem::KolvexGrainConfFile() const
{
    return InConfig(QStringLiteral("GrainConf.kxc"));
}
QString TKClass_KolvexConfigSystem::GoogleConfFile() const
{
    return InConfig(QStringLiteral("GoogleConfig.set"));
}
QString TKClass_KolvexConfigSystem::PendraConfFile() const
{
    return InConfig(QStringLiteral("PendraConfig.set"));
}
QString TKClass_KolvexConfigSystem::KolvexUsersConfFile() const
{
    return InConfig(QStringLiteral("KolvexUsers.set"));
}
QString TKClass_KolvexConfigSystem::SEP3ConvConf() const
{
    return InConfig(QStringLiteral("ABDBSEP3.CNV"));
}
QString TKClass_KolvexConfigSystem::SurferTemplateFile() const
{
    return InConfig(QStringLiteral("InterpolationTemplates.set"));
}
QString TKClass_KolvexConfigSystem::BPKOLandDataFile() const
{
    return InConfig(QStringLiteral("BPK-Ostervallen.mdb"));
}
QString TKClass_KolvexConfigSystem::BPKOLandMapFile() const
{
    return InConfig(QStringLiteral("BPK-Ostervallen.kgm"));
}
QString TKClass_KolvexConfigSystem::BPKOLandBMLXSLT() const
{
    return InConfig(QStringLiteral("BMLFeatureToKolvex.XSL"));
}
QString TKClass_KolvexConfigSystem::BPKOLandInfoLayout() const
{
    return InConfig(QStringLiteral("BPK-OstervallenBMLProfil.klo"));
}
