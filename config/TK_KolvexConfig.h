#pragma once

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "db/connection/KDO_SystemConfig.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class IADCObjectTypeDefs;
class IKolvexDataseqCalculations;
class TExtIniFile;
class TKCustomIniFile;
class TKClass_KolvexConfigDatabase;
class TKClass_KolvexConfigDictionaryEdit;
class TKClass_KolvexConfigService;
class TKClass_KolvexConfigSpecialFunctions;
class TKClass_KolvexConfigSystem;

// ---- Start information ----

// What the command line asks of this start.
struct KOLVEX_StartInfo {
    // "-service" (any letter case): the program runs as background instance.
    bool StartAsService = false;
    // An argument beginning with "-ti" (exactly so): the program starts in the notification area.
    bool StartAsTray = false;
    // "-af" directly followed by an existing folder: that folder (absolute, with a trailing "/");
    // empty when none.
    QString ApplicationFolder;
    // An argument that names an existing file: that file (absolute); empty when none.
    QString LoadGraphicFile;
    // "-em" directly followed by a method to execute, as written. It is not checked here: the
    // command framework must accept only method ids it knows.
    QString ExecuteMethod;
    // The full path of the running executable.
    QString ApplicationEXE;
};

// Fills the record from the command line, argument by argument: one double quote at the start and
// one at the end are removed, then the first rule that fits applies ("-service", "-ti", "-af",
// "-em", an existing file; anything else is ignored). A later argument of a kind overwrites an
// earlier one. A "-af" folder or a file that does not exist is ignored without a message.
void ReadStartInfo(KOLVEX_StartInfo& StartInfo);
// The same for the given arguments (without the program name) and executable.
void ReadStartInfo(KOLVEX_StartInfo& StartInfo, const QStringList& Arguments, const QString& ApplicationEXE);
// Whether ReadStartInfo takes the argument as one of its switches (not as a file).
bool IsStartInfoSwitch(const QString& Argument);

// The command line the start information and the folders are taken from: the program's arguments
// and executable unless a test sets its own. Reset restores the program's.
void SetKolvexStartCommandLine(const QStringList& Arguments, const QString& ApplicationEXE);
void ResetKolvexStartCommandLine();

// ---- Root-folder macro ----

// Stored paths may begin with it; it stands for the program data folder.
inline const QString KolvexRootMacro = QStringLiteral("$%KOLVEXROOT$");
// Every occurrence of the macro (any letter case) replaced by the program data folder: without
// its trailing delimiter where a "/" or "\" follows the macro, with it otherwise, so the result
// never holds two delimiters in a row there. A path without the macro is returned unchanged.
QString KolvexRootMacroToPath(const QString& Path, const QString& ProgramDataFolder);
// A path that begins with the program data folder (any letter case) followed by a delimiter, or
// that is the folder itself, with the folder replaced by the macro; any other path unchanged (a
// sibling folder such as ".../DataOld" of ".../Data" is no match).
QString KolvexPathToRootMacro(const QString& Path, const QString& ProgramDataFolder);

// Stored connection strings and paths that the configuration resolves may also hold this one; it
// stands for the user's data folder of the program, $XDG_DATA_HOME/Kolvex-System/Kolvex/ (with
// a trailing "/"), where the user's embedded project database lies. Replaced as the root macro.
inline const QString KolvexUserDataMacro = QStringLiteral("$%KOLVEXUSERDATA$");
QString KolvexUserDataFolder();
QString KolvexUserDataMacroToPath(const QString& Path);
// The program's own log folder: "Logs/" in the user's data folder (with a trailing "/"). Files
// of measured values that the program logs go there; it is not created here.
QString KolvexUserLogFolder();

// ---- The configuration object ----

// The one configuration of a run: it knows where the program and its data lie, reads the main
// ini file KOLVEX.INI, lets its five children read their sections and answers the configuration
// questions of the other subsystems. Created by CreateProgramConfig, reached through
// ProgramConfig, freed by FreeProgramConfig.
//
// The main ini file lies in the program data folder as it is when the folders are set up: the
// folder given to CreateProgramConfig, else the "-af" folder of the command line, else the
// application folder (the parent of the executable's folder). A later "ProgramData" key of
// section "System" moves the system files, not the main ini file.
class TKClass_KolvexConfig : public TK_Kolvex, public IKDOSystemConfig {
    TK_DECLARE_CLASS(TKClass_KolvexConfig, TK_Kolvex)
public:
    static constexpr quint8 ObjConfigSystem = 1;
    static constexpr quint8 ObjConfigDatabase = 2;
    static constexpr quint8 ObjConfigSpecialFunctions = 3;
    static constexpr quint8 ObjConfigDictionaryEdit = 4;
    static constexpr quint8 ObjConfigService = 5;

    // The five children (owned by the configuration).
    TKClass_KolvexConfigSystem* ConfigSystem() const;
    TKClass_KolvexConfigDatabase* ConfigDatabase() const;
    TKClass_KolvexConfigSpecialFunctions* ConfigSpecialFunctions() const;
    TKClass_KolvexConfigDictionaryEdit* ConfigDictionaryEdit() const;
    TKClass_KolvexConfigService* ConfigService() const;
    TKClass_KolvexConfigSystem* GetConfigSystem() const { return ConfigSystem(); }
    TKClass_KolvexConfigDatabase* GetConfigDatabase() const { return ConfigDatabase(); }
    TKClass_KolvexConfigSpecialFunctions* GetConfigSpecialFunctions() const { return ConfigSpecialFunctions(); }
    TKClass_KolvexConfigDictionaryEdit* GetConfigDictionaryEdit() const { return ConfigDictionaryEdit(); }
    TKClass_KolvexConfigService* GetConfigService() const { return ConfigService(); }

    // The full path of the main ini file.
    QString KolvexIniFileName() const { return FKolvexIniFileName; }
    QString GetKolvexIniFileName() const override { return FKolvexIniFileName; }
    // The folder of the running executable, with a trailing "/".
    QString ExecuteFolder() const { return FExecuteFolder; }

    // Sets the folders (the application folder from the executable; the program data folder from
    // Folder, else from "-af") and the main ini file name.
    void InitFolders(const QString& Folder);
    // FKolvexIniFileName := program data folder + "KOLVEX.INI", found without regard to case.
    void BuildKolvexIniFileName();
    // Opens the main ini file and reads every setting: the children (system, database, special
    // functions, dictionary edit, web service), then the lists and keys of this object. A missing
    // or unreadable file raises nothing: every setting keeps its default.
    void ReadKolvexIni();
    // Reads SystemDatabasesGroups and SystemDataBases again (the groups in file order this time).
    void RefreshSystemDatabases();
    // True when DBCreateList is empty, else only for a listed name (compared without regard to
    // case).
    bool AllowProjectCreateInDatabase(const QString& DBName) const;
    // True in system-edit mode, else the answer of the dictionary-edit section.
    bool CanEditDictionary(const QString& Desc) const;
    // The main ini file is written through on every change; this only completes pending writes.
    // AFileName is not used: the file is always the open main ini file.
    void SaveKolvexIniFile(const QString& AFileName);
    // Writes one key of the main ini file at once.
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);

    // KolvexRootMacroToPath and KolvexPathToRootMacro with the program data folder in use; the
    // first also replaces the user data macro.
    QString RootMacroToPath(const QString& Path) const override;
    QString PathToRootMacro(const QString& Path) const;

    // The open main ini file (not owned by the caller); none before ReadKolvexIni.
    TExtIniFile* IniFile() const { return FIniFile.get(); }

    // --- Lists and settings read from the main ini file (runtime members).

    // Values of "SystemDataBasesGroups"; sorted after the start, file order after a refresh.
    TStringList SystemDatabasesGroups;
    // Values of "SystemDataBases": names of sections that each define one database.
    TStringList SystemDataBases;
    // Values of "DBCreateList": databases in which projects may be created.
    TStringList DBCreateList;
    // Values of "DBHiddenList": configured databases the object manager does not show.
    TStringList DBHiddenList;
    // Name=value lines of "PrintDevices", "DatTypesOrder", "TextMacros" and "Cardo".
    TStringList PrintDevices;
    TStringList DatTypesOrder;
    TStringList TextMacros;
    TStringList CardoCommands;
    // Values of "LayoutLists" and "LayoutFolders", root macro resolved, in this system's form.
    TStringList SystemLayoutLists;
    TStringList SystemLayoutFolders;
    // Filled and saved by the main window.
    TStringList ProjectHistoryList;
    TStringList GraphicHistoryList;
    TStringList LayoutTypesList;
    // Built from the values of "DataSequenceCalculation".
    std::unique_ptr<IKolvexDataseqCalculations> DataseqCalculations;
    // Key "LocalRTF" of section "Help", root macro resolved, with a trailing "/"; empty when the
    // key is absent or empty.
    QString LocalRTFFolder;
    // The document-type definitions, read from the main ini file.
    std::unique_ptr<IADCObjectTypeDefs> ADCObjectTypeDefs;
    // Key "DefaultUnitSystem" of section "Pendra".
    QString PendraDefaultUnitSystem;

protected:
    TKClass_KolvexConfig();
    ~TKClass_KolvexConfig() override;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    // Reads the sections of the file into the children and lists.
    void ReadSettings(TKCustomIniFile& source);
    void ReadSystemDatabases(TKCustomIniFile& source, bool sortGroups);

    std::unique_ptr<TExtIniFile> FIniFile;
    QString FKolvexIniFileName;
    QString FExecuteFolder;
};

// ---- The program configuration ----

// Creates the one configuration object and makes it the program configuration (a previous one is
// freed first): InitFolders with Folder, ReadKolvexIni, then the date input masks from the user's
// date format (BuildDateEditMask) and the program's short date format set to their normalised
// form ("DD", "MM" and "YYYY" in the user's order, separated by the date separator). While it
// exists it answers the connection layer's system configuration (KDO_SystemConfig.h) and the
// table layer's special settings (KolvexTableServices.h).
void CreateProgramConfig(const QString& Folder);
// Frees the program configuration with its children, lists and ini file object, and removes it
// from the connection and table layers. Nothing when there is none.
void FreeProgramConfig();
// The program configuration; none before CreateProgramConfig and after FreeProgramConfig.
TKClass_KolvexConfig* ProgramConfig();

// ---- Date input words ----

// True with the date-time value (days since 30 Dec 1899) when the text is one of the date words,
// compared without regard to case: "Ostern" Easter Sunday of the current year, "Himmelfahrt"
// 39 days and "Pfingsten" 49 days after it, "Kolvex" the build time of the program, "jd"
// 3 January of the current year up to that day, else of the next year. False otherwise. The
// date editors of the grid ask it before their own words (installed by config/frames).
bool SmartDateWord(const QString& Text, double& Date);
// The clock "today" is taken from (now as a date-time value); none restores the system clock.
using TSmartDateWordClock = std::function<double()>;
void SetSmartDateWordClock(TSmartDateWordClock Clock);
