#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKCustomIniFile;

// The system section of the program configuration (child 1): where the program and its data lie,
// the names of the standard sub-folders and configuration files composed from them, and the
// program-wide switches of section "System" of the main ini file.
//
// Folders carry a trailing "/". The derived names are composed at each request and found in the
// file system without regard to case (EFO_FindPathNoCase), so an installation whose folders are
// spelt "Config" or "config" is found as well as one with "CONFIG"; nothing checks that they
// exist. Before the section is read every member has its initial value.
class TKClass_KolvexConfigSystem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexConfigSystem, TK_Kolvex)
public:
    // Reads section "System". ProgramData first, so the system library folder and every derived
    // name follow it.
    void ReadFromKolvexIni(TKCustomIniFile& IniFile);

    // The program data folder when one is set, else the application folder.
    QString GetProgramDataFolder() const;
    // Store the folder with a trailing "/"; an empty text clears it.
    void SetProgramDataFolder(const QString& Value);
    void SetApplicationFolder(const QString& Value);
    QString GetApplicationFolder() const { return FApplicationFolder; }
    // True when the file name is not empty and names SystemLayoutList, compared without regard
    // to case (stored "\" separators and drive letters converted on both sides).
    bool FileIsSystemLayoutList(const QString& FileName) const;
    // System objects may be changed for the rest of the run: the system password was accepted
    // or a new one was set.
    void FreeLookSysObjects();

    // --- The members of the section, under their published names.
    QString ApplicationFolder() const { return FApplicationFolder; }
    // As set; empty when none is (GetProgramDataFolder gives the folder in use).
    QString ProgramDataFolder() const { return FProgramDataFolder; }
    // The system library folder: key "SysPath" (root macro resolved) or the program data folder
    // + "SYSLIB/", found without regard to case; empty until the section is read.
    QString SyslibFolder() const;
    // System objects may be changed (configuration editors, dictionary editing, the system update
    // at start). True unless "SysObjChange" switches it off.
    bool SystemEdit() const { return FSystemEdit; }
    // The stored record of the system password ("SysPassword"): the salted hash that
    // WriteSystemPassword writes (core/util/TextScramblers.h), never a reversible form. The
    // password is checked only with CheckSystemPassword on the main ini file.
    QString SystemPassword() const { return FSystemPassword; }
    bool SystemPasswordOK() const { return FSystemPasswordOK; }
    // "ExecutePath": the folder that becomes the current folder when the main window is first
    // activated, if it exists.
    QString ExecuteFolder() const { return FExecuteFolder; }
    // "SysGLL": the system layout list.
    QString SystemLayoutList() const { return FSystemLayoutList; }
    bool ComServerPlugins() const { return FComServerPlugins; }
    bool EditUGLConfig() const { return FEditUGLConfig; }
    bool ChangeUGLGUID() const { return FChangeUGLGUID; }
    bool EditPendraConfig() const { return FEditPendraConfig; }
    // The key of the long help as a virtual-key code: F1 (112) to F12 (123).
    qint32 LongHelpShortCut() const { return FLongHelpShortCut; }
    qint32 SpoolTimeOut() const { return FSpoolTimeOut; }
    bool UseOnlineUpdate() const { return FUseOnlineUpdate; }
    // The folder object types are installed from, with a trailing "/"; empty when none is
    // configured (callers treat empty as "no source").
    QString InstallSource() const { return FInstallSource; }

    // --- Derived folders and files: PD is GetProgramDataFolder, CF is ConfigFolder.
    QString LayoutFolder() const;         // PD + "LAYOUTS/"
    QString QueryDefFolder() const;       // PD + "QUERYDEF/"
    QString SourceFolder() const;         // PD + "SOURCE/"
    QString CGMLibFolder() const;         // PD + "CGMLIB/"
    QString ConfigFolder() const;         // PD + "CONFIG/"
    QString UpdateFolder() const;         // PD + "UPDATE/"
    QString UpdateVandrelFolder() const;  // PD + "UPDATEVANDREL/"
    QString VandrelFolder() const;        // PD + "VANDREL/"
    QString EGISLayoutFolder() const;     // PD + "EGIS/LAYOUTS/"
    QString ObjectsLstFile() const;       // PD + "OBJECTS.LST"
    QString SysUpdateLstFile() const;     // PD + "SYSUPDATE.LST"
    QString XMLTemplateFile() const;      // CF + "XMLTemplates.kxc"
    QString GrainConfFile() const;        // CF + "GrainConf.kxc"
    QString KolvexGrainConfFile() const;  // CF + "GrainConf.kxc"
    QString GoogleConfFile() const;       // CF + "GoogleConfig.set"
    QString PendraConfFile() const;       // CF + "PendraConfig.set"
    QString KolvexUsersConfFile() const;  // CF + "KolvexUsers.set"
    QString SEP3ConvConf() const;         // CF + "ABDBSEP3.CNV"
    QString SurferTemplateFile() const;   // CF + "InterpolationTemplates.set"
    QString BPKOLandDataFile() const;     // CF + "BPK-Ostervallen.mdb"
    QString BPKOLandMapFile() const;      // CF + "BPK-Ostervallen.kgm"
    QString BPKOLandBMLXSLT() const;      // CF + "BMLFeatureToKolvex.XSL"
    QString BPKOLandInfoLayout() const;   // CF + "BPK-OstervallenBMLProfil.klo"

    // The same names under the getters other parts of the program call them by.
    QString GetSyslibFolder() const { return SyslibFolder(); }
    QString GetLayoutFolder() const { return LayoutFolder(); }
    QString GetQueryDefFolder() const { return QueryDefFolder(); }
    QString GetSourceFolder() const { return SourceFolder(); }
    QString GetCGMLibFolder() const { return CGMLibFolder(); }
    QString GetConfigFolder() const { return ConfigFolder(); }
    QString GetUpdateFolder() const { return UpdateFolder(); }
    QString GetUpdateVandrelFolder() const { return UpdateVandrelFolder(); }
    QString GetVandrelFolder() const { return VandrelFolder(); }
    QString GetEGISLayoutFolder() const { return EGISLayoutFolder(); }
    QString GetObjectsLstFile() const { return ObjectsLstFile(); }
    QString GetSysUpdateLstFile() const { return SysUpdateLstFile(); }
    QString GetXMLTemplateFile() const { return XMLTemplateFile(); }
    QString GetGrainConfFile() const { return GrainConfFile(); }
    QString GetGoogleConfFile() const { return GoogleConfFile(); }
    QString GetPendraConfFile() const { return PendraConfFile(); }
    QString GetKolvexUsersConfFile() const { return KolvexUsersConfFile(); }

protected:
    TKClass_KolvexConfigSystem() = default;

private:
    // PD + the relative name, found without regard to case.
    QString InProgramData(const QString& relative) const;
    QString InConfig(const QString& name) const;

    QString FApplicationFolder;
    QString FProgramDataFolder;
    QString FSyslibFolder;
    bool FSystemEdit = true;
    QString FSystemPassword;
    bool FSystemPasswordOK = false;
    QString FExecuteFolder;
    QString FSystemLayoutList;
    bool FComServerPlugins = false;
    bool FEditUGLConfig = false;
    bool FChangeUGLGUID = false;
    bool FEditPendraConfig = false;
    qint32 FLongHelpShortCut = 112;
    qint32 FSpoolTimeOut = 0;
    bool FUseOnlineUpdate = false;
    QString FInstallSource;
};
