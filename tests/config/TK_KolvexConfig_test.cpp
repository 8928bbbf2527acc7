/*
 * Checks the program configuration from start to end: reading the command line, finding the
 * folders and the main ini file, loading its sections and taking the object down again. Folders
 * are settled first, since the place of the ini file depends on them, and a ProgramData entry in
 * that file can then move the system files. Most tests set up files or arguments through the
 * fixture, call Create or Recreate and look at the resulting object. The configuration, the format
 * settings and the automation flag are shared by the process, so the order of calls within a test
 * matters and some tests put settings back.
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
#include "core/util/DateSettings.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "db/connection/KDO_ADCObjectTypeDefs.h"
#include "db/connection/KDO_SystemConfig.h"
#include "tables/KolvexTableServices.h"
#include "tests/config/Config_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>

namespace TK_KolvexConfig_test {
namespace {

// ---- Start information ----

TEST_F(KolvexConfigTest, ReadStartInfoFollowsTheSwitchRules)
{
    const QString folder = MakeFolder(QStringLiteral("data"));
    const QString other = MakeFolder(QStringLiteral("other"));
    const QString file = Write(QStringLiteral("plan.kgf"), "x");
    const QString quotedName = Write(QStringLiteral("with blank.kgf"), "x");
    struct Expected {
        bool Service;
        bool Tray;
        QString Folder;
        QString Graphic;
        QString Method;
    };
    // Read together, the rows give the rules: service is matched whole and in any case, while ti,
    // af and em are lower-case prefixes. A folder or graphic file is taken only if it exists and
    // is of the right kind, surrounding quotes are removed, and the last existing folder and the
    // last method win. So -tilde starts the tray and -services starts nothing.
    const struct {
        const char* Name;
        QStringList Arguments;
        Expected Result;
    } rows[] = {
        {"nothing", {}, {false, false, {}, {}, {}}},
        {"service in capitals", {QStringLiteral("-SERVICE")}, {true, false, {}, {}, {}}},
        {"service mixed case", {QStringLiteral("-Service")}, {true, false, {}, {}, {}}},
        {"service must be whole", {QStringLiteral("-services")}, {false, false, {}, {}, {}}},
        {"tray", {QStringLiteral("-ti")}, {false, true, {}, {}, {}}},
        {"tray prefix", {QStringLiteral("-tilde")}, {false, true, {}, {}, {}}},
        {"tray in capitals ignored", {QStringLiteral("-TI")}, {false, false, {}, {}, {}}},
        {"folder", {QStringLiteral("-af") + folder}, {false, false, folder + u'/', {}, {}}},
        {"folder with delimiter", {QStringLiteral("-af") + folder + u'/'}, {false, false, folder + u'/', {}, {}}},
        {"folder in capitals ignored", {QStringLiteral("-AF") + folder}, {false, false, {}, {}, {}}},
        {"missing folder ignored", {QStringLiteral("-af") + Path(QStringLiteral("none"))}, {false, false, {}, {}, {}}},
        {"empty folder ignored", {QStringLiteral("-af")}, {false, false, {}, {}, {}}},
        {"file is no folder", {QStringLiteral("-af") + file}, {false, false, {}, {}, {}}},
        {"quoted folder", {u'"' + QStringLiteral("-af") + folder + u'"'}, {false, false, folder + u'/', {}, {}}},
        {"later folder wins",
         {QStringLiteral("-af") + folder, QStringLiteral("-af") + other},
         {false, false, other + u'/', {}, {}}},
        {"missing later folder keeps the earlier",
         {QStringLiteral("-af") + folder, QStringLiteral("-af") + Path(QStringLiteral("none"))},
         {false, false, folder + u'/', {}, {}}},
        {"method", {QStringLiteral("-em1234")}, {false, false, {}, {}, QStringLiteral("1234")}},
        {"last method wins",
         {QStringLiteral("-emA"), QStringLiteral("-emB")},
         {false, false, {}, {}, QStringLiteral("B")}},
        {"method kept as written", {QStringLiteral("-em;rm -rf")}, {false, false, {}, {}, QStringLiteral(";rm -rf")}},
        {"graphic file", {file}, {false, false, {}, file, {}}},
        {"quoted graphic file", {u'"' + quotedName + u'"'}, {false, false, {}, quotedName, {}}},
        {"missing file ignored", {Path(QStringLiteral("none.kgf"))}, {false, false, {}, {}, {}}},
        {"folder is no graphic file", {folder}, {false, false, {}, {}, {}}},
        {"unknown switch ignored", {QStringLiteral("-x"), QStringLiteral("")}, {false, false, {}, {}, {}}},
        {"all kinds",
         {QStringLiteral("-service"), QStringLiteral("-ti"), QStringLiteral("-af") + folder, QStringLiteral("-emX"),
          file},
         {true, true, folder + u'/', file, QStringLiteral("X")}},
    };
    for (const auto& row : rows) {
        KOLVEX_StartInfo info;
        info.StartAsService = true;  // cleared first
        info.ExecuteMethod = QStringLiteral("stale");
        // Arguments and program path are passed in, so the rows do not depend on the command line
        // of the test run. The path comes back unchanged in ApplicationEXE.
        ReadStartInfo(info, row.Arguments, QStringLiteral("/opt/k/PROGRAM/kolvex"));
        EXPECT_EQ(info.StartAsService, row.Result.Service) << row.Name;
        EXPECT_EQ(info.StartAsTray, row.Result.Tray) << row.Name;
        EXPECT_EQ(info.ApplicationFolder, row.Result.Folder) << row.Name;
        EXPECT_EQ(info.LoadGraphicFile, row.Result.Graphic) << row.Name;
        EXPECT_EQ(info.ExecuteMethod, row.Result.Method) << row.Name;
        EXPECT_EQ(info.ApplicationEXE, QStringLiteral("/opt/k/PROGRAM/kolvex")) << row.Name;
    }
}

TEST_F(KolvexConfigTest, ReadStartInfoTakesTheCommandLineOfTheStart)
{
    const QString folder = MakeFolder(QStringLiteral("data"));
    // The overload without arguments takes the list set here, so it has to be in place before the
    // call.
    SetArguments({QStringLiteral("-Service"), QStringLiteral("-af") + folder});
    KOLVEX_StartInfo info;
    ReadStartInfo(info);
    EXPECT_TRUE(info.StartAsService);
    EXPECT_EQ(info.ApplicationFolder, folder + u'/');
    EXPECT_EQ(info.ApplicationEXE, Path(QStringLiteral("PROGRAM/kolvex")));
}

TEST(StartInfoSwitches, AreToldApartFromOtherArguments)
{
    // Only the form of the text is judged: -af/x counts as a switch here, where ReadStartInfo
    // would still ask whether the folder exists. Quotes around the switch are allowed.
    for (const char* text : {"-service", "-SERVICE", "-ti", "-tilde", "-af/x", "-em12", "\"-af/x y\""})
        EXPECT_TRUE(IsStartInfoSwitch(QString::fromLatin1(text))) << text;
    for (const char* text : {"-TI", "-AF/x", "-EM1", "--help", "file.kgf", "-x", ""})
        EXPECT_FALSE(IsStartInfoSwitch(QString::fromLatin1(text))) << text;
}

// ---- Folders and the main ini file ----

TEST_F(KolvexConfigTest, WithoutFolderSwitchTheMainIniFileLiesInTheApplicationFolder)
{
    // Null content leaves the installation without a main ini file; its name is still worked out
    // from the folders.
    TKClass_KolvexConfig* config = Create(QByteArray());
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetConfigSystem()->GetApplicationFolder(), Root());
    // ProgramDataFolder gives the configured value, empty here, while GetProgramDataFolder puts
    // the application folder in its place.
    EXPECT_EQ(config->GetConfigSystem()->ProgramDataFolder(), QString());
    EXPECT_EQ(config->GetConfigSystem()->GetProgramDataFolder(), Root());
    EXPECT_EQ(config->KolvexIniFileName(), Root() + QStringLiteral("KOLVEX.INI"));
    EXPECT_EQ(config->ExecuteFolder(), Path(QStringLiteral("PROGRAM/")));
}

TEST_F(KolvexConfigTest, FolderSwitchNamesTheProgramDataFolder)
{
    const QString data = MakeFolder(QStringLiteral("elsewhere/data"));
    SetArguments({QStringLiteral("-af") + data});
    TKClass_KolvexConfig* config = Create(QByteArray());
    EXPECT_EQ(config->GetConfigSystem()->GetProgramDataFolder(), data + u'/');
    EXPECT_EQ(config->KolvexIniFileName(), data + QStringLiteral("/KOLVEX.INI"));
    // The switch moves the data folder and the ini file with it, but not the application folder.
    EXPECT_EQ(config->GetConfigSystem()->GetApplicationFolder(), Root());

    SetArguments({QStringLiteral("-af") + Path(QStringLiteral("missing"))});
    config = Recreate();
    EXPECT_EQ(config->KolvexIniFileName(), Root() + QStringLiteral("KOLVEX.INI"));
}

TEST_F(KolvexConfigTest, FolderArgumentWinsOverTheCommandLine)
{
    const QString data = MakeFolder(QStringLiteral("data"));
    const QString given = MakeFolder(QStringLiteral("given"));
    SetArguments({QStringLiteral("-af") + data});
    // Both the argument and the switch name an existing folder, so the result shows precedence and
    // not a fallback.
    CreateProgramConfig(given);
    EXPECT_EQ(ProgramConfig()->KolvexIniFileName(), given + QStringLiteral("/KOLVEX.INI"));
}

TEST_F(KolvexConfigTest, AnAutomationStartTakesTheApplicationFolderFromTheUserSettings)
{
    const QString installed = MakeFolder(QStringLiteral("installed"));
    SetKolvexStartedByAutomation(true);
    // The flag and the stored value outlive the configuration. A destructor clears them on the way
    // out, even after the early return of a failed assertion.
    struct TReset {
        ~TReset()
        {
            SetKolvexStartedByAutomation(false);
            WriteSystemRegistryString(QStringLiteral("COMServer"), QString(), QStringLiteral("ApplicationFolder"),
                                      QString());
        }
    } reset;

    struct TCase {
        const char* name;
        QString stored;
        QString applicationFolder;
    };
    // A stored folder is used only if it exists; a missing one and an empty entry both end at the
    // folder of the installation.
    const TCase cases[] = {
        {"named folder", installed, installed + u'/'},
        {"missing folder", Path(QStringLiteral("gone")), Root()},
        {"none", QString(), Root()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before Recreate, because the folder is settled while the configuration is
        // created.
        WriteSystemRegistryString(QStringLiteral("COMServer"), QString(), QStringLiteral("ApplicationFolder"),
                                  c.stored);
        TKClass_KolvexConfig* config = Recreate();
        EXPECT_EQ(config->GetConfigSystem()->GetApplicationFolder(), c.applicationFolder);
        EXPECT_EQ(config->GetConfigSystem()->ProgramDataFolder(), QString());
        EXPECT_EQ(config->KolvexIniFileName(), c.applicationFolder + QStringLiteral("KOLVEX.INI"));
    }

    // A folder switch still names the program data folder.
    const QString data = MakeFolder(QStringLiteral("data"));
    // With both given, each keeps its own role: the stored folder becomes the application folder,
    // and the switch names the program data folder that holds the ini file.
    WriteSystemRegistryString(QStringLiteral("COMServer"), QString(), QStringLiteral("ApplicationFolder"), installed);
    SetArguments({QStringLiteral("-af") + data});
    TKClass_KolvexConfig* config = Recreate();
    EXPECT_EQ(config->GetConfigSystem()->GetApplicationFolder(), installed + u'/');
    EXPECT_EQ(config->KolvexIniFileName(), data + QStringLiteral("/KOLVEX.INI"));
}

TEST_F(KolvexConfigTest, MainIniFileIsFoundInAnyLetterCase)
{
    TKClass_KolvexConfig* config = Create(QByteArray());
    FreeProgramConfig();
    // The name differs in case from the built-in KOLVEX.INI. The name reported afterwards is the
    // one on disk, and a value from the file shows that it was read.
    Write(QStringLiteral("Kolvex.ini"), IniText({{"Pendra", {QStringLiteral("DefaultUnitSystem=SI")}}}));
    config = Recreate();
    EXPECT_EQ(config->KolvexIniFileName(), Root() + QStringLiteral("Kolvex.ini"));
    EXPECT_EQ(config->PendraDefaultUnitSystem, QStringLiteral("SI"));
}

TEST_F(KolvexConfigTest, ProgramDataMovesTheSystemFilesButNotTheMainIniFile)
{
    const QString data = MakeFolder(QStringLiteral("moved"));
    // The file that names the new data folder does not move with it: it stays under Root, while
    // CONFIG, SYSLIB and the uses of the macro below follow ProgramData.
    TKClass_KolvexConfig* config = Create(IniText({
        {"System", {QStringLiteral("ProgramData=") + data}},
        {"LayoutLists", {QStringLiteral("A=$%KOLVEXROOT$/LAYOUTS/main.kll"), QStringLiteral("B=/abs/x.kll")}},
        {"LayoutFolders", {QStringLiteral("1=$%kolvexroot$LAYOUTS")}},
        {"Help", {QStringLiteral("LocalRTF=$%KOLVEXROOT$\\HELP")}},
    }));
    EXPECT_EQ(config->KolvexIniFileName(), Root() + QStringLiteral("KOLVEX.INI"));
    EXPECT_EQ(config->GetConfigSystem()->GetProgramDataFolder(), data + u'/');
    EXPECT_EQ(config->GetConfigSystem()->ConfigFolder(), data + QStringLiteral("/CONFIG/"));
    EXPECT_EQ(config->GetConfigSystem()->SyslibFolder(), data + QStringLiteral("/SYSLIB/"));
    // The macro is replaced by the data folder, and a path without it stays as written. The keys A
    // and B are dropped.
    EXPECT_EQ(config->SystemLayoutLists.ToQStringList(),
              QStringList({data + QStringLiteral("/LAYOUTS/main.kll"), QStringLiteral("/abs/x.kll")}));
    // A delimiter is put in when the macro is followed directly by a name, but none is added at
    // the end here, unlike LocalRTFFolder.
    EXPECT_EQ(config->SystemLayoutFolders.ToQStringList(), QStringList({data + QStringLiteral("/LAYOUTS")}));
    // This one is a folder setting: the backslash becomes a slash and the closing delimiter is
    // added.
    EXPECT_EQ(config->LocalRTFFolder, data + QStringLiteral("/HELP/"));
    EXPECT_EQ(config->RootMacroToPath(QStringLiteral("$%KOLVEXROOT$/x")), data + QStringLiteral("/x"));
}

TEST_F(KolvexConfigTest, SectionListsKeepTheirFileOrderAndForm)
{
    TKClass_KolvexConfig* config = Create(IniText({
        {"SystemDataBasesGroups",
         {QStringLiteral("g1=Zeta"), QStringLiteral("g2=alpha"), QStringLiteral("g3=Beta"),
          QStringLiteral("g4=alpha")}},
        {"SystemDataBases", {QStringLiteral("1=DB_B"), QStringLiteral("2=DB_A"), QStringLiteral("no value")}},
        {"DBCreateList", {QStringLiteral("x=Projects")}},
        {"DBHiddenList", {QStringLiteral("x=Old")}},
        {"PrintDevices", {QStringLiteral("Plotter=HP DesignJet"), QStringLiteral("Pdf=PDF")}},
        {"DatTypesOrder", {QStringLiteral("GW=1")}},
        {"TextMacros", {QStringLiteral("$A=alpha")}},
        {"Cardo", {QStringLiteral("CardoShowLocation=show %x %y")}},
        {"DataSequenceCalculation", {QStringLiteral("1=$%KOLVEXROOT$\\calc.klo"), QStringLiteral("2=f.klo")}},
        {"Pendra", {QStringLiteral("DefaultUnitSystem=Metric")}},
    }));
    // On creation the group names are sorted without regard to case and duplicates are kept: Zeta,
    // alpha, Beta, alpha become alpha, alpha, Beta, Zeta. The databases below keep their file
    // order.
    EXPECT_EQ(config->SystemDatabasesGroups.ToQStringList(),
              QStringList(
                  {QStringLiteral("alpha"), QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("Zeta")}));
    // A line without an equals sign still takes a place in the list, as an empty text.
    EXPECT_EQ(config->SystemDataBases.ToQStringList(),
              QStringList({QStringLiteral("DB_B"), QStringLiteral("DB_A"), QString()}));
    EXPECT_EQ(config->DBCreateList.ToQStringList(), QStringList({QStringLiteral("Projects")}));
    EXPECT_EQ(config->DBHiddenList.ToQStringList(), QStringList({QStringLiteral("Old")}));
    // These lists keep name and value together, so an entry is looked up by name, here in another
    // letter case.
    EXPECT_EQ(config->PrintDevices.Values(QStringLiteral("plotter")), QStringLiteral("HP DesignJet"));
    EXPECT_EQ(config->DatTypesOrder.Values(QStringLiteral("GW")), QStringLiteral("1"));
    EXPECT_EQ(config->TextMacros.Values(QStringLiteral("$A")), QStringLiteral("alpha"));
    EXPECT_EQ(config->CardoCommands.Values(QStringLiteral("CardoShowLocation")), QStringLiteral("show %x %y"));
    // Kept for the measurement data model as read: it resolves the macro itself.
    EXPECT_EQ(config->DataseqCalculations->ConfigLines(),
              QStringList({QStringLiteral("$%KOLVEXROOT$\\calc.klo"), QStringLiteral("f.klo")}));
    EXPECT_EQ(config->PendraDefaultUnitSystem, QStringLiteral("Metric"));
    EXPECT_EQ(config->LocalRTFFolder, QString()) << "an absent key leaves no folder, not the root";

    // A refresh reads the groups again in file order.
    Write(QStringLiteral("KOLVEX.INI"),
          IniText({{"SystemDataBasesGroups", {QStringLiteral("a=Zeta"), QStringLiteral("b=alpha")}},
                   {"SystemDataBases", {QStringLiteral("1=DB_C")}}}));
    // The refresh re-reads groups and databases and leaves the groups unsorted, so Zeta now stays
    // before alpha. DBCreateList still has the value from creation although the new file has no
    // such section.
    config->RefreshSystemDatabases();
    EXPECT_EQ(config->SystemDatabasesGroups.ToQStringList(),
              QStringList({QStringLiteral("Zeta"), QStringLiteral("alpha")}));
    EXPECT_EQ(config->SystemDataBases.ToQStringList(), QStringList({QStringLiteral("DB_C")}));
    EXPECT_EQ(config->DBCreateList.ToQStringList(), QStringList({QStringLiteral("Projects")})) << "not re-read";
}

TEST_F(KolvexConfigTest, MissingMainIniFileGivesEveryDefault)
{
    TKClass_KolvexConfig* config = Create(QByteArray());
    EXPECT_FALSE(QFileInfo::exists(config->KolvexIniFileName()));
    EXPECT_TRUE(config->GetConfigSystem()->SystemEdit());
    EXPECT_EQ(config->GetConfigSystem()->SyslibFolder(), Root() + QStringLiteral("SYSLIB/"));
    EXPECT_EQ(config->GetConfigSystem()->LongHelpShortCut(), 112);
    EXPECT_TRUE(config->GetConfigDatabase()->AutoSave());
    EXPECT_TRUE(config->GetConfigDatabase()->UserADODatabases());
    EXPECT_FALSE(config->GetConfigDatabase()->AutoCalcTK25());
    EXPECT_FALSE(config->GetConfigSpecialFunctions()->NetworkFESK());
    EXPECT_EQ(config->GetConfigService()->Port(), 80u);
    EXPECT_TRUE(config->SystemDataBases.IsEmpty());
    // With no create list nothing is restricted.
    EXPECT_TRUE(config->AllowProjectCreateInDatabase(QStringLiteral("any")));
    EXPECT_EQ(config->LocalRTFFolder, QString());
    EXPECT_TRUE(config->DataseqCalculations->ConfigLines().isEmpty());
}

TEST_F(KolvexConfigTest, UnreadableMainIniFileGivesEveryDefault)
{
    // A folder in place of the file cannot be opened, whoever runs the test.
    MakeFolder(QStringLiteral("KOLVEX.INI"));
    // Creation must go through although the file cannot be opened: settings take their defaults,
    // the service is left without an ini object, and the failure surfaces when a value is written.
    TKClass_KolvexConfig* config = Create(QByteArray());
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->GetConfigSystem()->SystemEdit());
    EXPECT_TRUE(config->GetConfigDatabase()->AutoSave());
    EXPECT_EQ(config->GetConfigService()->FConfigIni, nullptr);
    EXPECT_ANY_THROW(config->WriteString(QStringLiteral("System"), QStringLiteral("X"), QStringLiteral("1")));
}

TEST_F(KolvexConfigTest, WriteStringReachesTheFileAtOnce)
{
    TKClass_KolvexConfig* config =
        Create(IniText({{"System", {QStringLiteral("; kept comment"), QStringLiteral("SysGLL=a.kll")}}}));
    config->WriteString(QStringLiteral("Recent"), QStringLiteral("Last"), QStringLiteral("P1"));
    // The argument names no target: no file appears under it, and the value is found in the main
    // ini file.
    config->SaveKolvexIniFile(QStringLiteral("ignored.ini"));
    // Read through a second object, so the check sees the file and not values held in memory.
    // Existing keys and the comment line must survive the write.
    TExtMemIniFile reread(config->KolvexIniFileName());
    EXPECT_EQ(reread.ReadString(QStringLiteral("Recent"), QStringLiteral("Last"), QString()), QStringLiteral("P1"));
    EXPECT_EQ(reread.ReadString(QStringLiteral("System"), QStringLiteral("SysGLL"), QString()),
              QStringLiteral("a.kll"));
    EXPECT_TRUE(Lines(QStringLiteral("KOLVEX.INI")).contains(QStringLiteral("; kept comment")));
    EXPECT_FALSE(QFileInfo::exists(Root() + QStringLiteral("ignored.ini")));
}

TEST_F(KolvexConfigTest, ProjectCreationFollowsTheCreateList)
{
    // An empty section acts like a missing one and restricts nothing. As soon as it has entries, a
    // database must be listed.
    TKClass_KolvexConfig* config = Create(IniText({{"DBCreateList", {}}}));
    for (const char* name : {"Projects", "anything", ""})
        EXPECT_TRUE(config->AllowProjectCreateInDatabase(QString::fromLatin1(name))) << name;

    Write(QStringLiteral("KOLVEX.INI"),
          IniText({{"DBCreateList", {QStringLiteral("1=Projects"), QStringLiteral("2=Field DB")}}}));
    config = Recreate();
    EXPECT_TRUE(config->AllowProjectCreateInDatabase(QStringLiteral("projects")));
    EXPECT_TRUE(config->AllowProjectCreateInDatabase(QStringLiteral("FIELD DB")));
    EXPECT_FALSE(config->AllowProjectCreateInDatabase(QStringLiteral("Archive")));
    // The whole name has to match; Project is only the beginning of a listed one.
    EXPECT_FALSE(config->AllowProjectCreateInDatabase(QStringLiteral("Project")));
}

TEST_F(KolvexConfigTest, DictionaryEditRightsFollowSystemEditAndTheUserLists)
{
    // The user name comes from an installed function, so the test can act as two users in turn.
    InstallDictionaryEditUserNameSource([] { return QStringLiteral("anna"); });
    const QStringList entries = {QStringLiteral("K1GEOL=anna,bert"), QStringLiteral("K1PROB=carl")};
    TKClass_KolvexConfig* config = Create(IniText({{"DictionaryEdit", entries}}));
    // System-edit mode (no "SysObjChange") allows every dictionary.
    for (const char* desc : {"K1GEOL", "K1PROB", "XXXXXXXX"})
        EXPECT_TRUE(config->CanEditDictionary(QString::fromLatin1(desc))) << desc;

    Write(QStringLiteral("KOLVEX.INI"),
          IniText({{"System", {QStringLiteral("SysObjChange=0")}}, {"DictionaryEdit", entries}}));
    // With system edit off the lists decide: anna is on the list for K1GEOL and not for K1PROB,
    // and a dictionary without a list is closed to her.
    config = Recreate();
    EXPECT_TRUE(config->CanEditDictionary(QStringLiteral("k1geol")));
    EXPECT_FALSE(config->CanEditDictionary(QStringLiteral("K1PROB")));
    EXPECT_FALSE(config->CanEditDictionary(QStringLiteral("XXXXXXXX")));

    InstallDictionaryEditUserNameSource([] { return QStringLiteral("carl"); });
    config = Recreate();
    EXPECT_FALSE(config->CanEditDictionary(QStringLiteral("K1GEOL")));
    EXPECT_TRUE(config->CanEditDictionary(QStringLiteral("K1PROB")));
}

// ---- Root-folder macro ----

TEST(RootMacro, BothDirectionsWithASingleDelimiter)
{
    const QString d = QStringLiteral("/srv/D/");
    // The folder ends in a delimiter and the text after the macro may bring its own, so one of the
    // two has to go: /srv/D/ and /LAYOUTS give /srv/D/LAYOUTS. A backslash counts as a delimiter
    // and is kept as stored. The macro is replaced in any letter case, also in the middle of a
    // text and more than once.
    const struct {
        const char* Name;
        const char* Path;
        const char* Resolved;
    } toPath[] = {
        {"macro and delimiter", "$%KOLVEXROOT$/LAYOUTS/A.KLO", "/srv/D/LAYOUTS/A.KLO"},
        {"macro directly followed", "$%KOLVEXROOT$LAYOUTS/A.KLO", "/srv/D/LAYOUTS/A.KLO"},
        {"stored backslash", "$%KOLVEXROOT$\\LAYOUTS\\A.KLO", "/srv/D\\LAYOUTS\\A.KLO"},
        {"lower-case macro and delimiter", "$%kolvexroot$/LAYOUTS/A.KLO", "/srv/D/LAYOUTS/A.KLO"},
        {"mixed-case macro directly followed", "$%KolvexRoot$layouts", "/srv/D/layouts"},
        {"macro alone", "$%KOLVEXROOT$", "/srv/D/"},
        {"macro inside a connection string", "Data Source=$%KOLVEXROOT$/db.sqlite;X=1",
         "Data Source=/srv/D/db.sqlite;X=1"},
        {"two macros", "$%KOLVEXROOT$/a;$%KOLVEXROOT$b", "/srv/D/a;/srv/D/b"},
        {"no macro", "/other/LAYOUTS/A.KLO", "/other/LAYOUTS/A.KLO"},
        {"empty", "", ""},
    };
    for (const auto& row : toPath)
        EXPECT_EQ(KolvexRootMacroToPath(QString::fromLatin1(row.Path), d), QString::fromLatin1(row.Resolved))
            << row.Name;
    EXPECT_EQ(KolvexRootMacroToPath(QStringLiteral("$%KOLVEXROOT$/x"), QStringLiteral("/srv/D")),
              QStringLiteral("/srv/D/x"))
        << "a folder given without its delimiter";
    // Here the folder is nothing but its delimiter, and the result must still begin with exactly
    // one.
    EXPECT_EQ(KolvexRootMacroToPath(QStringLiteral("$%KOLVEXROOT$/x"), QStringLiteral("/")), QStringLiteral("/x"));
    EXPECT_EQ(KolvexRootMacroToPath(QStringLiteral("$%KOLVEXROOT$x"), QStringLiteral("/")), QStringLiteral("/x"));

    // The way back replaces the folder only at the start of the path and only if a delimiter or
    // the end follows, so /srv/DOld/x and /backup/srv/D/x stay as they are. Case is ignored, and
    // the delimiter after the folder is left in the stored text.
    const struct {
        const char* Name;
        const char* Path;
        const char* Stored;
    } toMacro[] = {
        {"below the data folder", "/srv/D/LAYOUTS/A.KLO", "$%KOLVEXROOT$/LAYOUTS/A.KLO"},
        {"the data folder itself", "/srv/D", "$%KOLVEXROOT$"},
        {"the data folder with delimiter", "/srv/D/", "$%KOLVEXROOT$/"},
        {"other letter case", "/SRV/d/x", "$%KOLVEXROOT$/x"},
        {"stored backslash after the folder", "/srv/D\\x", "$%KOLVEXROOT$\\x"},
        {"sibling folder", "/srv/DOld/x", "/srv/DOld/x"},
        {"the folder inside another path", "/backup/srv/D/x", "/backup/srv/D/x"},
        {"no folder", "/other/x", "/other/x"},
        {"empty", "", ""},
    };
    for (const auto& row : toMacro)
        EXPECT_EQ(KolvexPathToRootMacro(QString::fromLatin1(row.Path), d), QString::fromLatin1(row.Stored)) << row.Name;
    // Otherwise every absolute path would be turned into a macro path.
    EXPECT_EQ(KolvexPathToRootMacro(QStringLiteral("/x"), QStringLiteral("/")), QStringLiteral("/x"))
        << "never the root";

    // Paths spelled exactly like the folder come back unchanged. /SRV/d/x is left out, since it is
    // stored with the macro and would return as /srv/D/x.
    for (const auto& row : toMacro) {
        const QString path = QString::fromLatin1(row.Path);
        if (path.startsWith(QStringLiteral("/srv/D/")))
            EXPECT_EQ(KolvexRootMacroToPath(KolvexPathToRootMacro(path, d), d), path) << "round trip " << row.Name;
    }
}

// ---- Start and stop ----

class DocumentTypesRecorder final : public IADCObjectTypeDefs {
public:
    void ReadFromConfigFile(TKCustomIniFile& IniFile) override
    {
        // Notes a value from the ini file it is handed; the default text would show that the call
        // came but the entry was not found.
        ReadValue() = IniFile.ReadString(QStringLiteral("Documents"), QStringLiteral("Root"), QStringLiteral("<none>"));
    }
    // Static, because the factory makes the recorder and the configuration holds it, so the test
    // has no object of its own to ask.
    static QString& ReadValue()
    {
        static QString value;
        return value;
    }
};

TEST_F(KolvexConfigTest, DocumentTypesReadTheOpenMainIniFile)
{
    DocumentTypesRecorder::ReadValue().clear();
    const TADCObjectTypeDefsFactory previous =
        SetADCObjectTypeDefsFactory([] { return std::make_unique<DocumentTypesRecorder>(); });
    Create(IniText({{"Documents", {QStringLiteral("Root=/archive")}}}));
    // The factory is needed only while Create runs. The earlier one goes back before the checks,
    // so the recorder is not installed for later tests.
    SetADCObjectTypeDefsFactory(previous);
    EXPECT_EQ(DocumentTypesRecorder::ReadValue(), QStringLiteral("/archive"));
    EXPECT_NE(dynamic_cast<DocumentTypesRecorder*>(ProgramConfig()->ADCObjectTypeDefs.get()), nullptr);
}

TEST_F(KolvexConfigTest, WhileItExistsTheLayersBelowAskTheConfiguration)
{
    // Before a configuration exists, the layers below answer with an empty name and a switch that
    // is off.
    EXPECT_EQ(KDO_KolvexIniFileName(), QString());
    EXPECT_FALSE(SpecialFunctionFNetworkFESK());
    TKClass_KolvexConfig* config = Create(IniText({
        {"SpecialFunctions",
         {QStringLiteral("NetworkFESK=1"), QStringLiteral("LaborSolution=true"),
          QStringLiteral("GoogleScriptEdit=TRUE")}},
    }));
    EXPECT_EQ(ProgramConfig(), config);
    // The database layer reaches the same object through an interface, so the functions with the
    // KDO prefix below give the answers of this configuration.
    EXPECT_EQ(KDOSystemConfig(), static_cast<IKDOSystemConfig*>(config));
    EXPECT_EQ(KDO_KolvexIniFileName(), Root() + QStringLiteral("KOLVEX.INI"));
    EXPECT_EQ(KDO_RootMacroToPath(QStringLiteral("$%KOLVEXROOT$/DB/x.sqlite")), Root() + QStringLiteral("DB/x.sqlite"));
    EXPECT_TRUE(SpecialFunctionFNetworkFESK());
    EXPECT_TRUE(SpecialSettingLaborSolution());
    EXPECT_TRUE(SpecialFunctionGoogleScriptEdit());

    Write(QStringLiteral("KOLVEX.INI"), IniText({{"SpecialFunctions", {QStringLiteral("NetworkFESK=0")}}}));
    // LaborSolution is gone from the file, so it must fall back to off and not keep the value of
    // the configuration before.
    Recreate();
    EXPECT_FALSE(SpecialFunctionFNetworkFESK());
    EXPECT_FALSE(SpecialSettingLaborSolution());

    FreeProgramConfig();
    EXPECT_EQ(ProgramConfig(), nullptr);
    EXPECT_EQ(KDOSystemConfig(), nullptr);
    EXPECT_EQ(KDO_KolvexIniFileName(), QString());
    // With no configuration there is no root folder to put in, and the text comes back with its
    // macro.
    EXPECT_EQ(KDO_RootMacroToPath(QStringLiteral("$%KOLVEXROOT$/x")), QStringLiteral("$%KOLVEXROOT$/x"));
    EXPECT_FALSE(SpecialFunctionFNetworkFESK());
    EXPECT_FALSE(SpecialFunctionGoogleScriptEdit());
    FreeProgramConfig();  // twice is harmless
}

TEST_F(KolvexConfigTest, StartBuildsTheDateMasksFromTheUserFormat)
{
    // The short date pattern keeps the field order of the locale but has a slash as separator
    // mark; the locale's own separator replaces it on output. Order lists the fields with 0 for
    // day, 1 for month and 2 for year, so month, day, year is 1, 0, 2.
    const struct {
        const char* Name;
        QLocale Locale;
        const char* Mask;
        const char* Format;
        std::array<quint8, 3> Order;
        const char* Text;
    } rows[] = {
        {"German", QLocale(QLocale::German, QLocale::Germany), "00/00/0000;1; ", "DD/MM/YYYY", {0, 1, 2}, "05.06.2021"},
        {"English (US)",
         QLocale(QLocale::English, QLocale::UnitedStates),
         "00/00/0000;1; ",
         "MM/DD/YYYY",
         {1, 0, 2},
         "06/05/2021"},
        {"Japanese",
         QLocale(QLocale::Japanese, QLocale::Japan),
         "0000/00/00;1; ",
         "YYYY/MM/DD",
         {2, 1, 0},
         "2021/06/05"},
    };
    double date = 0;
    ASSERT_TRUE(TryEncodeDate(2021, 6, 5, date));
    for (const auto& row : rows) {
        // The locale has to be installed first, as the masks are built from it during Create.
        InstallFormatSettings(FormatSettingsFromLocale(row.Locale));
        // Noted before Create, which rewrites the short date pattern and must leave the separator
        // alone.
        const QChar separator = FormatSettings().DateSeparator;
        Create(QByteArray());
        EXPECT_EQ(KolvexDateSettings().DateEditMask, QString::fromLatin1(row.Mask)) << row.Name;
        EXPECT_EQ(KolvexDateSettings().DateFieldOrder, row.Order) << row.Name;
        EXPECT_EQ(FormatSettings().ShortDateFormat, QString::fromLatin1(row.Format)) << row.Name;
        EXPECT_EQ(FormatSettings().DateSeparator, separator) << row.Name << ": only the pattern changes";
        EXPECT_EQ(FormatDateTimeText(FormatSettings().ShortDateFormat, date, FormatSettings()),
                  QString::fromLatin1(row.Text))
            << row.Name;
        // Format and date settings are not part of the configuration, so freeing it is not enough;
        // without the resets the last locale would stay for later tests.
        FreeProgramConfig();
        ResetFormatSettings();
        ResetKolvexDateSettings();
    }
}

TEST_F(KolvexConfigTest, ChildrenAndClassesCarryTheirStoredIds)
{
    TKClass_KolvexConfig* config = Create(QByteArray());
    // Pairs each child with the class it must have. The children are held as pointers to their
    // common base, so the class is checked at run time.
    const struct {
        TK_Kolvex* Child;
        TK_KolvexClass Class;
    } children[] = {
        {config->ConfigSystem(), TK_KolvexClass::Of<TKClass_KolvexConfigSystem>()},
        {config->ConfigDatabase(), TK_KolvexClass::Of<TKClass_KolvexConfigDatabase>()},
        {config->ConfigSpecialFunctions(), TK_KolvexClass::Of<TKClass_KolvexConfigSpecialFunctions>()},
        {config->ConfigDictionaryEdit(), TK_KolvexClass::Of<TKClass_KolvexConfigDictionaryEdit>()},
        {config->ConfigService(), TK_KolvexClass::Of<TKClass_KolvexConfigService>()},
    };
    for (const auto& child : children) {
        ASSERT_NE(child.Child, nullptr) << child.Class->ClassNameLatin1();
        // The class must match exactly, and the child must point back to the configuration as its
        // parent.
        EXPECT_EQ(child.Child->ClassType(), child.Class.Descriptor());
        EXPECT_EQ(child.Child->ParentKolvex, config);
    }
}

} // namespace
} // namespace TK_KolvexConfig_test
