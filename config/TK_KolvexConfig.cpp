/*
 * Finds out where the program and its data lie, reads KOLVEX.INI from there into one configuration
 * object and hands that object to the connection and table layers. CreateProgramConfig drives this
 * in a fixed order: InitFolders settles the folders and the ini path, ReadKolvexIni fills the
 * children and lists, and only then are the date format and the layers' interfaces installed.
 * InitFolders relies on the command line and the automation flag, which are process-wide state and
 * must be set beforehand. Stored paths pass through the macro functions, which swap folder macros
 * for real folders.
 */
#include "config/TK_KolvexConfig.h"

#include "config/KolvexDataseqCalculations.h"
#include "config/KolvexStartMode.h"
#include "config/TK_KolvexConfigDatabase.h"
#include "config/TK_KolvexConfigDictionaryEdit.h"
#include "config/TK_KolvexConfigService.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TExtIniFile.h"
#include "core/messages/EKolvexError.h"
#include "core/util/DateSettings.h"
#include "core/util/FormatSettings.h"
#include "db/connection/KDO_ADCObjectTypeDefs.h"
#include "tables/KolvexTableServices.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <optional>

namespace TK_KolvexConfig_impl {
namespace {

// Arguments does not contain the program name. An override replaces both fields together, so
// arguments and executable come from the same source.
struct TStartCommandLine {
    QStringList Arguments;
    QString ApplicationEXE;
};

// An empty optional means that the real command line applies. An override with an empty argument
// list still counts as set and hides the real arguments.
std::optional<TStartCommandLine>& commandLineOverride()
{
    static std::optional<TStartCommandLine> value;
    return value;
}

TStartCommandLine startCommandLine()
{
    if (commandLineOverride())
        return *commandLineOverride();
    TStartCommandLine line;
    // Qt's argument list needs an application object. Without one only the executable is found,
    // through the Linux link to the running process, and Arguments stays empty, so no switch has
    // an effect.
    if (QCoreApplication::instance()) {
        // The program name is dropped here. Left in, it would name an existing file and
        // ReadStartInfo would take it as the file to load.
        line.Arguments = QCoreApplication::arguments().mid(1);
        line.ApplicationEXE = QCoreApplication::applicationFilePath();
    } else {
        line.ApplicationEXE = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    }
    return line;
}

// The argument with one double quote removed at its start and one at its end.
QString unquoted(const QString& argument)
{
    QString text = argument;
    if (text.startsWith(u'"'))
        text.remove(0, 1);
    // Tests the text as already shortened: an argument that is one lone quote is empty by now and
    // is not cut a second time.
    if (text.endsWith(u'"'))
        text.chop(1);
    return text;
}

bool isDelimiter(QChar c)
{
    return c == u'/' || c == u'\\';
}

QString withoutTrailingDelimiter(const QString& folder)
{
    QString text = folder;
    // One character is left in place, so "/" stays "/" while "/data//" becomes "/data".
    while (text.size() > 1 && isDelimiter(text.back()))
        text.chop(1);
    return text;
}

// The part of the path up to and including its last "/", empty without one.
QString cutAfterLastDelimiter(const QString& path)
{
    // Only "/" counts here, unlike in isDelimiter: a path written with backslashes alone gives an
    // empty result.
    const qsizetype last = path.lastIndexOf(u'/');
    return last < 0 ? QString() : path.left(last + 1);
}

// The list's lines with the root macro resolved, found without regard to case.
void resolveMacroLines(TStringList& list, const QString& programDataFolder)
{
    for (qsizetype i = 0; i < list.Count(); ++i)
        list.SetStrings(i, EFO_FindPathNoCase(KolvexRootMacroToPath(list.Strings(i), programDataFolder)));
}

// The value parts of the section's lines, in file order (empty for a line without "="), as
// ReadSectionValuesReduced gives them; the list is cleared first.
void sectionValues(TKCustomIniFile& ini, const QString& section, TStringList& list)
{
    // The lines go into a local list and the target is cleared afterwards, so a read that throws
    // leaves the target as it was.
    TStringList lines;
    ini.ReadSectionValues(section, lines);
    list.Clear();
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const QString& line = lines.Strings(i);
        // The first "=" separates, so "1=Server=Main" gives "Server=Main".
        const qsizetype separator = line.indexOf(u'=');
        list.Add(separator < 0 ? QString() : line.mid(separator + 1));
    }
}

// Whether the file can be read: missing counts as readable (it reads as empty).
bool readable(TKCustomIniFile& ini)
{
    try {
        // The answer does not matter; the call is made to see whether reading raises EKolvexError.
        // Other exceptions pass through to the caller.
        ini.SectionExists(QStringLiteral("System"));
        return true;
    } catch (const EKolvexError&) {
        return false;
    }
}

// Keeps the configuration together with the interfaces that were installed before it, so that
// FreeProgramConfig can put them back. The two Previous pointers have a meaning only while Config
// is set.
struct TProgramConfigState {
    TKClass_KolvexConfig* Config = nullptr;                     // owned
    IKDOSystemConfig* PreviousSystemConfig = nullptr;           // not owned
    IKolvexSpecialSettings* PreviousSpecialSettings = nullptr;  // not owned
};

// Destroying this static at program end does not free Config, which is a raw pointer; that takes a
// call of FreeProgramConfig.
TProgramConfigState& programConfig()
{
    static TProgramConfigState state;
    return state;
}

} // namespace
} // namespace TK_KolvexConfig_impl

// ---- Start information ----

void SetKolvexStartCommandLine(const QStringList& Arguments, const QString& ApplicationEXE)
{
    // Affects later calls of ReadStartInfo and InitFolders; folders that are already set up stay
    // as they are.
    TK_KolvexConfig_impl::commandLineOverride() = TK_KolvexConfig_impl::TStartCommandLine{Arguments, ApplicationEXE};
}

void ResetKolvexStartCommandLine()
{
    TK_KolvexConfig_impl::commandLineOverride().reset();
}

namespace TK_KolvexConfig_impl {
namespace {
// InitFolders looks at this flag only when it is called with an empty folder.
bool gStartedByAutomation = false;
} // namespace
} // namespace TK_KolvexConfig_impl

bool KolvexStartedByAutomation()
{
    return TK_KolvexConfig_impl::gStartedByAutomation;
}

void SetKolvexStartedByAutomation(bool Value)
{
    TK_KolvexConfig_impl::gStartedByAutomation = Value;
}

// These tests must stay in step with those in ReadStartInfo. "-SERVICE" and "-tix" are switches,
// "-TI" is not, and "-af" counts even when its folder does not exist.
bool IsStartInfoSwitch(const QString& Argument)
{
    const QString text = TK_KolvexConfig_impl::unquoted(Argument);
    return text.compare(QLatin1StringView("-service"), Qt::CaseInsensitive) == 0 || text.startsWith(u"-ti") ||
           text.startsWith(u"-af") || text.startsWith(u"-em");
}

void ReadStartInfo(KOLVEX_StartInfo& StartInfo)
{
    const TK_KolvexConfig_impl::TStartCommandLine line = TK_KolvexConfig_impl::startCommandLine();
    ReadStartInfo(StartInfo, line.Arguments, line.ApplicationEXE);
}

void ReadStartInfo(KOLVEX_StartInfo& StartInfo, const QStringList& Arguments, const QString& ApplicationEXE)
{
    using namespace TK_KolvexConfig_impl;
    // Starts from defaults, so nothing from an earlier call survives in a reused record.
    StartInfo = KOLVEX_StartInfo();
    StartInfo.ApplicationEXE = ApplicationEXE;
    for (const QString& argument : Arguments) {
        const QString text = unquoted(argument);
        if (text.compare(QLatin1StringView("-service"), Qt::CaseInsensitive) == 0) {
            StartInfo.StartAsService = true;
        } else if (text.startsWith(u"-ti")) {
            StartInfo.StartAsTray = true;
        } else if (text.startsWith(u"-af")) {
            // The folder must be attached to the switch: "-af/data" gives "/data". With "-af
            // /data" the first argument has no folder and the second is a folder, not a file, so
            // both are ignored.
            const QString folder = text.mid(3);
            if (!folder.isEmpty() && QFileInfo(folder).isDir())
                StartInfo.ApplicationFolder = EFO_IncludeTrailingDelimiter(QFileInfo(folder).absoluteFilePath());
        } else if (text.startsWith(u"-em")) {
            // The prefix wins over an existing file: "-emblem.kvx" is read as the method
            // "blem.kvx", whereas "./-emblem.kvx" reaches the file test below.
            StartInfo.ExecuteMethod = text.mid(3);
        } else if (!text.isEmpty() && QFileInfo(text).isFile()) {
            StartInfo.LoadGraphicFile = QFileInfo(text).absoluteFilePath();
        }
    }
}

// ---- Root-folder macro ----

namespace TK_KolvexConfig_impl {
namespace {

// Every occurrence of the macro (any letter case) replaced by the folder, without its trailing
// delimiter where a delimiter follows the macro.
QString replaceFolderMacro(const QString& Path, const QString& Macro, const QString& Folder)
{
    if (Path.indexOf(Macro, 0, Qt::CaseInsensitive) < 0)
        return Path;
    const QString folder = withoutTrailingDelimiter(Folder);
    // For the folder "/data/" the two forms are "/data" and "/data/". For "/" both are "/", and
    // for an empty folder both are empty, so the macro simply disappears.
    const QString folderWithDelimiter = folder.isEmpty() || isDelimiter(folder.back()) ? folder : folder + u'/';
    QString result;
    qsizetype from = 0;
    for (;;) {
        // The search runs over Path and not over the result, so macro text inside the inserted
        // folder is not replaced again and the loop ends.
        const qsizetype found = Path.indexOf(Macro, from, Qt::CaseInsensitive);
        if (found < 0)
            break;
        result += QStringView(Path).mid(from, found - from);
        const qsizetype after = found + Macro.size();
        const bool delimiterFollows = after < Path.size() && isDelimiter(Path.at(after));
        // With the folder "/data/", the macro followed by "/x" and the macro followed by "x" both
        // give "/data/x". With the folder "/", the delimiter after the macro is skipped below, or
        // "/x" would come out as "//x".
        result += delimiterFollows && folder != u"/" ? folder : folderWithDelimiter;
        if (delimiterFollows && folder == u"/")
            from = after + 1;  // the root: its own "/" is the delimiter
        else
            from = after;
    }
    result += QStringView(Path).mid(from);
    return result;
}

} // namespace
} // namespace TK_KolvexConfig_impl

QString KolvexRootMacroToPath(const QString& Path, const QString& ProgramDataFolder)
{
    return TK_KolvexConfig_impl::replaceFolderMacro(Path, KolvexRootMacro, ProgramDataFolder);
}

QString KolvexUserDataFolder()
{
    // This only builds the path and does not create the folder; code that writes there has to see
    // to that.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Kolvex-System/Kolvex/");
}

QString KolvexUserLogFolder()
{
    return KolvexUserDataFolder() + QStringLiteral("Logs/");
}

QString KolvexUserDataMacroToPath(const QString& Path)
{
    return TK_KolvexConfig_impl::replaceFolderMacro(Path, KolvexUserDataMacro, KolvexUserDataFolder());
}

QString KolvexPathToRootMacro(const QString& Path, const QString& ProgramDataFolder)
{
    using namespace TK_KolvexConfig_impl;
    const QString folder = withoutTrailingDelimiter(ProgramDataFolder);
    // An empty folder would match every path and "/" every absolute one, so neither is replaced by
    // the macro.
    if (folder.isEmpty() || folder == u"/" || !Path.startsWith(folder, Qt::CaseInsensitive))
        return Path;
    if (Path.size() == folder.size())
        return KolvexRootMacro;
    if (!isDelimiter(Path.at(folder.size())))
        return Path;
    // The delimiter stays in the rest: with the folder "/data/", "/data/a.ini" becomes the macro
    // followed by "/a.ini". The folder's letter case is not kept, so "/DATA/a.ini" comes back as
    // "/data/a.ini".
    return KolvexRootMacro + QStringView(Path).mid(folder.size());
}

// ---- The configuration object ----

TKClass_KolvexConfig::TKClass_KolvexConfig() = default;
// Defined here because the unique_ptr members need the complete types to delete their objects, and
// the header only declares those types.
TKClass_KolvexConfig::~TKClass_KolvexConfig() = default;

void TKClass_KolvexConfig::InitProperties()
{
    TK_Kolvex::InitProperties();
    // ReadSettings uses all five children without a null test, so each of them has to be set up
    // here.
    InitKolvexClass(ClassOf<TKClass_KolvexConfigSystem>(), ObjConfigSystem);
    InitKolvexClass(ClassOf<TKClass_KolvexConfigDatabase>(), ObjConfigDatabase);
    InitKolvexClass(ClassOf<TKClass_KolvexConfigSpecialFunctions>(), ObjConfigSpecialFunctions);
    InitKolvexClass(ClassOf<TKClass_KolvexConfigDictionaryEdit>(), ObjConfigDictionaryEdit);
    InitKolvexClass(ClassOf<TKClass_KolvexConfigService>(), ObjConfigService);
}

void TKClass_KolvexConfig::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // Both helpers exist from the start, so code that runs before ReadKolvexIni finds unconfigured
    // objects instead of null pointers. ReadSettings replaces them.
    DataseqCalculations = CreateKolvexDataseqCalculations();
    ADCObjectTypeDefs = CreateADCObjectTypeDefs();
}

void TKClass_KolvexConfig::FreeRuntimeFields()
{
    // The web-service child keeps a pointer to the ini file object; it goes first.
    if (TKClass_KolvexConfigService* service = ConfigService())
        service->FConfigIni = nullptr;
    FIniFile.reset();
    DataseqCalculations.reset();
    ADCObjectTypeDefs.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_KolvexConfigSystem* TKClass_KolvexConfig::ConfigSystem() const
{
    return GetObjectAs<TKClass_KolvexConfigSystem>(ObjConfigSystem);
}

TKClass_KolvexConfigDatabase* TKClass_KolvexConfig::ConfigDatabase() const
{
    return GetObjectAs<TKClass_KolvexConfigDatabase>(ObjConfigDatabase);
}

TKClass_KolvexConfigSpecialFunctions* TKClass_KolvexConfig::ConfigSpecialFunctions() const
{
    return GetObjectAs<TKClass_KolvexConfigSpecialFunctions>(ObjConfigSpecialFunctions);
}

TKClass_KolvexConfigDictionaryEdit* TKClass_KolvexConfig::ConfigDictionaryEdit() const
{
    return GetObjectAs<TKClass_KolvexConfigDictionaryEdit>(ObjConfigDictionaryEdit);
}

TKClass_KolvexConfigService* TKClass_KolvexConfig::ConfigService() const
{
    return GetObjectAs<TKClass_KolvexConfigService>(ObjConfigService);
}

void TKClass_KolvexConfig::InitFolders(const QString& Folder)
{
    using namespace TK_KolvexConfig_impl;
    const TStartCommandLine line = startCommandLine();
    const QString executable = EFO_LocalPath(line.ApplicationEXE);
    FExecuteFolder = cutAfterLastDelimiter(executable);
    // "/opt/kolvex/bin/app" gives the execute folder "/opt/kolvex/bin/" and the application folder
    // "/opt/kolvex/". For "bin/app" this cut leaves nothing, and the execute folder "bin/" is used
    // for both.
    QString applicationFolder = cutAfterLastDelimiter(withoutTrailingDelimiter(FExecuteFolder));
    if (applicationFolder.isEmpty())
        applicationFolder = FExecuteFolder;
    TKClass_KolvexConfigSystem* system = ConfigSystem();
    system->SetApplicationFolder(applicationFolder);
    if (!Folder.isEmpty()) {
        system->SetProgramDataFolder(Folder);
    } else {
        // The automation system starts the program without "-af": the per-user settings name
        // the application folder then.
        if (KolvexStartedByAutomation()) {
            QString folder;
            // A read that throws leaves the folder empty, and the start goes on with the
            // application folder found from the executable.
            try {
                folder = ReadSystemRegistryString(QStringLiteral("COMServer"), QString(),
                                                  QStringLiteral("ApplicationFolder"), QString());
            } catch (...) {
            }
            if (!folder.isEmpty() && QFileInfo(EFO_LocalPath(folder)).isDir())
                system->SetApplicationFolder(EFO_LocalPath(folder));
        }
        // The per-user setting above changes the application folder, "-af" the program data
        // folder; when both are present, both take effect.
        KOLVEX_StartInfo startInfo;
        ReadStartInfo(startInfo, line.Arguments, line.ApplicationEXE);
        if (!startInfo.ApplicationFolder.isEmpty())
            system->SetProgramDataFolder(startInfo.ApplicationFolder);
    }
    // Has to come last, since the ini path is fixed here from the folders just set.
    BuildKolvexIniFileName();
}

void TKClass_KolvexConfig::BuildKolvexIniFileName()
{
    // No delimiter is added, so GetProgramDataFolder must return a folder that ends in one.
    FKolvexIniFileName = EFO_FindPathNoCase(ConfigSystem()->GetProgramDataFolder() + QStringLiteral("KOLVEX.INI"));
}

void TKClass_KolvexConfig::ReadKolvexIni()
{
    // Cleared before the file object is destroyed, or the service child would keep a pointer to
    // freed memory.
    if (TKClass_KolvexConfigService* service = ConfigService())
        service->FConfigIni = nullptr;
    // Without this reset the new object would be built while the old one is still alive on the
    // same file.
    FIniFile.reset();
    FIniFile = std::make_unique<TExtIniFile>(FKolvexIniFileName);
    if (TK_KolvexConfig_impl::readable(*FIniFile)) {
        ReadSettings(*FIniFile);
    } else {
        // An empty source makes the same reading code yield the defaults. FIniFile still refers to
        // the real file, so later writes go there.
        TExtMemIniFile empty;
        ReadSettings(empty);
    }
}

void TKClass_KolvexConfig::ReadSettings(TKCustomIniFile& source)
{
    using namespace TK_KolvexConfig_impl;
    ConfigSystem()->ReadFromKolvexIni(source);
    ConfigDatabase()->ReadFromKolvexIni(source);
    ConfigSpecialFunctions()->ReadFromKolvexIni(source);
    ConfigDictionaryEdit()->ReadFromKolvexIni(source);
    ConfigService()->ReadFromKolvexIni(source);

    // Fetched only after the system child has read its section, because a key there can move this
    // folder; the macros below have to resolve to the new place.
    const QString programDataFolder = ConfigSystem()->GetProgramDataFolder();
    ReadSystemDatabases(source, true);
    const auto readValues = [&source](const QString& section, TStringList& list) {
        sectionValues(source, section, list);
    };
    readValues(QStringLiteral("DBCreateList"), DBCreateList);
    readValues(QStringLiteral("DBHiddenList"), DBHiddenList);

    // These four lists keep whole lines: "a=b" stays "a=b" here, while readValues would store "b".
    source.ReadSectionValues(QStringLiteral("PrintDevices"), PrintDevices);
    source.ReadSectionValues(QStringLiteral("DatTypesOrder"), DatTypesOrder);
    source.ReadSectionValues(QStringLiteral("TextMacros"), TextMacros);
    source.ReadSectionValues(QStringLiteral("Cardo"), CardoCommands);

    TStringList calculations;
    readValues(QStringLiteral("DataSequenceCalculation"), calculations);
    // A new object for each read, so no calculation from an earlier read remains. Pointers taken
    // from the old object are invalid after this.
    DataseqCalculations = CreateKolvexDataseqCalculations();
    DataseqCalculations->LoadConfig(calculations);

    // The macro is resolved before the search without regard to case, which needs a real path; the
    // delimiter is added last.
    const QString localRTF = source.ReadString(QStringLiteral("Help"), QStringLiteral("LocalRTF"), QString());
    LocalRTFFolder =
        localRTF.isEmpty()
            ? QString()
            : EFO_IncludeTrailingDelimiter(EFO_FindPathNoCase(KolvexRootMacroToPath(localRTF, programDataFolder)));

    // Replaced as a whole like the calculations, so callers should not hold on to the old pointer
    // across a read.
    ADCObjectTypeDefs = CreateADCObjectTypeDefs();
    ADCObjectTypeDefs->ReadFromConfigFile(source);

    PendraDefaultUnitSystem =
        source.ReadString(QStringLiteral("Pendra"), QStringLiteral("DefaultUnitSystem"), QString());

    readValues(QStringLiteral("LayoutLists"), SystemLayoutLists);
    resolveMacroLines(SystemLayoutLists, programDataFolder);
    readValues(QStringLiteral("LayoutFolders"), SystemLayoutFolders);
    resolveMacroLines(SystemLayoutFolders, programDataFolder);
}

void TKClass_KolvexConfig::ReadSystemDatabases(TKCustomIniFile& source, bool sortGroups)
{
    using namespace TK_KolvexConfig_impl;
    // Sorting is switched off before the list is filled, so the groups arrive in file order; Sort
    // then arranges them once if that is wanted.
    SystemDatabasesGroups.SetSorted(false);
    sectionValues(source, QStringLiteral("SystemDataBasesGroups"), SystemDatabasesGroups);
    if (sortGroups)
        SystemDatabasesGroups.Sort();
    sectionValues(source, QStringLiteral("SystemDataBases"), SystemDataBases);
}

void TKClass_KolvexConfig::RefreshSystemDatabases()
{
    // A separate object serves this one read, so FIniFile and the service child's pointer to it
    // are untouched. There is no readable test as in ReadKolvexIni, so a read error can reach the
    // caller.
    TExtMemIniFile ini(FKolvexIniFileName);
    ReadSystemDatabases(ini, false);
}

bool TKClass_KolvexConfig::AllowProjectCreateInDatabase(const QString& DBName) const
{
    // A line without "=" leaves an empty entry in the list. A section with only such a line
    // therefore already restricts, and refuses every name except an empty one.
    if (DBCreateList.IsEmpty())
        return true;
    for (qsizetype i = 0; i < DBCreateList.Count(); ++i) {
        if (DBCreateList.Strings(i).compare(DBName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TKClass_KolvexConfig::CanEditDictionary(const QString& Desc) const
{
    if (ConfigSystem()->SystemEdit())
        return true;
    return ConfigDictionaryEdit()->CanEditDictionary(Desc);
}

void TKClass_KolvexConfig::SaveKolvexIniFile(const QString& AFileName)
{
    Q_UNUSED(AFileName);
    // Before the file has been opened there is nothing to complete, and the call does nothing.
    if (FIniFile)
        FIniFile->UpdateFile();
}

void TKClass_KolvexConfig::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
    // A write before ReadKolvexIni opens the file itself, so a non-null IniFile() does not prove
    // that the settings were read. The value goes to the file only; the lists and children keep
    // what they read earlier.
    if (!FIniFile)
        FIniFile = std::make_unique<TExtIniFile>(FKolvexIniFileName);
    FIniFile->WriteString(Section, Ident, Value);
}

QString TKClass_KolvexConfig::RootMacroToPath(const QString& Path) const
{
    // The root macro goes first, so a user data macro contained in the program data folder is
    // resolved as well.
    return KolvexUserDataMacroToPath(KolvexRootMacroToPath(Path, ConfigSystem()->GetProgramDataFolder()));
}

QString TKClass_KolvexConfig::PathToRootMacro(const QString& Path) const
{
    // Only the root macro is put back; the user data macro has no way back here.
    return KolvexPathToRootMacro(Path, ConfigSystem()->GetProgramDataFolder());
}

// ---- The program configuration ----

void CreateProgramConfig(const QString& Folder)
{
    using namespace TK_KolvexConfig_impl;
    // The old configuration must be gone before the new one is installed. Otherwise its interfaces
    // would be saved as the previous ones and be put back later, when the object no longer exists.
    FreeProgramConfig();
    // The owner frees the object if a step below throws, and the program is then left without a
    // configuration. Until the state is filled, ProgramConfig returns null, so code called from
    // these steps cannot use it.
    TKOwned<TKClass_KolvexConfig> config = TK_Kolvex::CreateRoot<TKClass_KolvexConfig>();
    config->InitFolders(Folder);
    config->ReadKolvexIni();

    // Comes before KolvexDateSettings is read, because the short date format below is taken from
    // the normalised order.
    BuildDateEditMask();
    TFormatSettings settings = FormatSettings();
    settings.ShortDateFormat = KolvexDateSettings().DateOrderFormat;
    InstallFormatSettings(settings);

    TProgramConfigState& state = programConfig();
    // From here on the state owns the object, and FreeProgramConfig is what frees it.
    state.Config = config.release();
    state.PreviousSystemConfig = InstallKDOSystemConfig(state.Config);
    state.PreviousSpecialSettings = InstallKolvexSpecialSettings(state.Config->ConfigSpecialFunctions());
}

void FreeProgramConfig()
{
    using namespace TK_KolvexConfig_impl;
    TProgramConfigState& state = programConfig();
    // Makes a repeated call, or the first call from CreateProgramConfig, do nothing.
    if (!state.Config)
        return;
    // Both layers get their earlier interfaces back before the object is freed, so neither is left
    // with a pointer to it. The short date format set by CreateProgramConfig is not changed back.
    InstallKDOSystemConfig(state.PreviousSystemConfig);
    InstallKolvexSpecialSettings(state.PreviousSpecialSettings);
    TKClass_KolvexConfig* config = state.Config;
    // The state is emptied before Free, so code that runs during the destruction gets null from
    // ProgramConfig and not a half-destroyed object.
    state = TProgramConfigState();
    config->Free();
}

TKClass_KolvexConfig* ProgramConfig()
{
    return TK_KolvexConfig_impl::programConfig().Config;
}
