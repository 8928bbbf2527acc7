/*
 * Checks how the System section of the main ini file turns into switches, folders, file names and
 * a shortcut code. Two plain tests cover the helpers underneath, which are the three switch rules
 * and the section reader. The fixture tests write a section, create the program configuration over
 * it and read the answers back from its system object. That object belongs to the global
 * configuration, so a pointer to it must not be used after FreeProgramConfig.
 */
#include "config/TK_KolvexConfigSystem.h"

#include "config/KolvexConfigIniValues.h"
#include "config/TK_KolvexConfig.h"
#include "core/collections/TExtIniFile.h"
#include "tests/config/Config_fixture.h"

namespace TK_KolvexConfigSystem_test {
namespace {

// The values every boolean rule is checked over; a null text stands for an absent key.
struct SwitchCase {
    const char* Name;
    const char* Raw;  // nullptr: the key is absent
};
constexpr SwitchCase kSwitchCases[] = {
    {"true", "true"}, {"TRUE", "TRUE"}, {"1", "1"},     {"false", "false"}, {"False", "False"},
    {"0", "0"},       {"no", "no"},     {"yes", "yes"}, {"empty", ""},      {"absent", nullptr},
};

TEST(IniSwitchRules, EachRuleOverTheSameValues)
{
    // Expected results for a current value of false and of true.
    const struct {
        // Indexed by the current value: [0] is the result when it was false, [1] when it was true.
        // The two entries differ just for the empty and the absent text, where the rule hands back
        // the current value.
        bool UnlessOff[2];
        bool OnlyOn[2];
        // Takes no current value: false and 0 count as an explicit off, while an empty or absent
        // text does not.
        bool ExplicitOff;
    } expected[] = {
        {{true, true}, {true, true}, false},     // true
        {{true, true}, {true, true}, false},     // TRUE
        {{true, true}, {true, true}, false},     // 1
        {{false, false}, {false, false}, true},  // false
        {{false, false}, {false, false}, true},  // False
        {{false, false}, {false, false}, true},  // 0
        {{true, true}, {false, false}, false},   // no
        {{true, true}, {false, false}, false},   // yes
        {{false, true}, {false, true}, false},   // empty
        {{false, true}, {false, true}, false},   // absent
    };
    // Rows are matched to kSwitchCases by position, so a value added there needs its row here at
    // the same place. The assertion catches a difference in length but not in order.
    static_assert(std::size(expected) == std::size(kSwitchCases));
    for (size_t i = 0; i < std::size(kSwitchCases); ++i) {
        const QString raw = kSwitchCases[i].Raw ? QString::fromLatin1(kSwitchCases[i].Raw) : QString();
        for (int current = 0; current < 2; ++current) {
            EXPECT_EQ(IniSwitchUnlessOff(raw, current == 1), expected[i].UnlessOff[current]) << kSwitchCases[i].Name;
            EXPECT_EQ(IniSwitchOnlyOn(raw, current == 1), expected[i].OnlyOn[current]) << kSwitchCases[i].Name;
        }
        EXPECT_EQ(IniSwitchExplicitOff(raw), expected[i].ExplicitOff) << kSwitchCases[i].Name;
    }
}

TEST(IniSection, FindsTheFirstEntryOfANameInAnyCase)
{
    TExtMemIniFile ini;
    // The section holds four lines: two with the same key in different case, one without an equals
    // sign and one with nothing after it. X belongs to the next section and must not be found in
    // this one.
    ini.SetStringsFromString(
        QStringLiteral("[System]\r\nKey=first\r\nkey=second\r\nNoValue\r\nEmpty=\r\n[Other]\r\nX=1\r\n"));
    const TKolvexIniSection section(ini, QStringLiteral("SYSTEM"));
    EXPECT_EQ(section.Value(QStringLiteral("KEY")), QStringLiteral("first"));
    EXPECT_TRUE(section.Has(QStringLiteral("novalue")));
    // A line without an equals sign counts as present with an empty value; Has is what answers
    // whether the key is there.
    EXPECT_EQ(section.Value(QStringLiteral("NoValue")), QString());
    EXPECT_TRUE(section.Has(QStringLiteral("Empty")));
    EXPECT_FALSE(section.Has(QStringLiteral("X")));
    // Entries keeps duplicates in file order even though Value stops at the first: Key, key,
    // NoValue and Empty make four.
    ASSERT_EQ(section.Entries().size(), 4);
    EXPECT_EQ(section.Entries().at(1).Value, QStringLiteral("second"));
}

class ConfigSystemTest : public KolvexConfigTest {
protected:
    // Creates the program configuration with the given lines as its System section and returns the
    // system object inside it. The configuration keeps ownership.
    TKClass_KolvexConfigSystem* System(const QStringList& lines)
    {
        return Create(IniText({{"System", lines}}))->GetConfigSystem();
    }
};

TEST_F(ConfigSystemTest, SwitchesFollowTheirRules)
{
    for (const SwitchCase& row : kSwitchCases) {
        QStringList lines;
        if (row.Raw) {
            for (const char* key : {"SysObjChange", "EditUGLConfig", "ComServerPlugins", "ChangeUGLGUID",
                                    "EditPendraConfig", "UseOnlineUpdate"})
                lines << QString::fromLatin1(key) + u'=' + QString::fromLatin1(row.Raw);
        }
        TKClass_KolvexConfigSystem* system = System(lines);
        const QString raw = row.Raw ? QString::fromLatin1(row.Raw) : QString();
        // SysObjChange starts from true and is lost only to false or 0, while the other five
        // switches start from false and need true or 1. So an empty value gives true here and
        // false below, and yes gives the same pair.
        EXPECT_EQ(system->SystemEdit(), IniSwitchUnlessOff(raw, true)) << row.Name;
        for (const bool value : {system->EditUGLConfig(), system->ComServerPlugins(), system->ChangeUGLGUID(),
                                 system->EditPendraConfig(), system->UseOnlineUpdate()})
            EXPECT_EQ(value, IniSwitchOnlyOn(raw, false)) << row.Name;
        // The configuration is dropped before the next row, so system is invalid from here on and
        // is fetched again in the next pass.
        FreeProgramConfig();
    }
    // The two statements of the section's rules worth naming.
    EXPECT_TRUE(System({QStringLiteral("SysObjChange=no")})->SystemEdit());
    EXPECT_FALSE(System({QStringLiteral("SysObjChange=0")})->SystemEdit());
    EXPECT_FALSE(System({QStringLiteral("EditUGLConfig=yes")})->EditUGLConfig());
}

TEST_F(ConfigSystemTest, LongHelpShortCutTakesFunctionKeysOnly)
{
    // A function key number from 1 to 12 is added to 111, so F5 and F05 give 116 and F12 gives
    // 123. F123 also gives 123, as if it read F12. The other texts, among them a lower-case f, a
    // sign or a trailing letter, fall back to 112, the code of F1.
    const struct {
        const char* Value;
        qint32 Code;
    } rows[] = {
        {"F1", 112}, {"F5", 116}, {"F05", 116}, {"F12", 123}, {"F123", 123}, {"F13", 112}, {"F0", 112},
        {"f5", 112}, {"X2", 112}, {"F", 112},   {"F5x", 112}, {"F+5", 112},  {"", 112},
    };
    for (const auto& row : rows)
        EXPECT_EQ(System({QStringLiteral("LongHelpShortCut=") + QString::fromLatin1(row.Value)})->LongHelpShortCut(),
                  row.Code)
            << row.Value;
}

TEST_F(ConfigSystemTest, WithoutProgramDataEveryNameLiesUnderTheApplicationFolder)
{
    TKClass_KolvexConfigSystem* system = System({});
    // Root ends in a delimiter, so folder and file names are appended to it directly.
    const QString a = Root();
    // With none of these folders on disk, each name has its built-in spelling, folders with a
    // closing delimiter. GrainConfFile and KolvexGrainConfFile expect the same file.
    const struct {
        const char* Name;
        QString Actual;
        QString Expected;
    } rows[] = {
        {"LayoutFolder", system->LayoutFolder(), a + QStringLiteral("LAYOUTS/")},
        {"QueryDefFolder", system->QueryDefFolder(), a + QStringLiteral("QUERYDEF/")},
        {"SourceFolder", system->SourceFolder(), a + QStringLiteral("SOURCE/")},
        {"CGMLibFolder", system->CGMLibFolder(), a + QStringLiteral("CGMLIB/")},
        {"ConfigFolder", system->ConfigFolder(), a + QStringLiteral("CONFIG/")},
        {"UpdateFolder", system->UpdateFolder(), a + QStringLiteral("UPDATE/")},
        {"UpdateVandrelFolder", system->UpdateVandrelFolder(), a + QStringLiteral("UPDATEVANDREL/")},
        {"VandrelFolder", system->VandrelFolder(), a + QStringLiteral("VANDREL/")},
        {"EGISLayoutFolder", system->EGISLayoutFolder(), a + QStringLiteral("EGIS/LAYOUTS/")},
        {"ObjectsLstFile", system->ObjectsLstFile(), a + QStringLiteral("OBJECTS.LST")},
        {"SysUpdateLstFile", system->SysUpdateLstFile(), a + QStringLiteral("SYSUPDATE.LST")},
        {"XMLTemplateFile", system->XMLTemplateFile(), a + QStringLiteral("CONFIG/XMLTemplates.kxc")},
        {"GrainConfFile", system->GrainConfFile(), a + QStringLiteral("CONFIG/GrainConf.kxc")},
        {"KolvexGrainConfFile", system->KolvexGrainConfFile(), a + QStringLiteral("CONFIG/GrainConf.kxc")},
        {"GoogleConfFile", system->GoogleConfFile(), a + QStringLiteral("CONFIG/GoogleConfig.set")},
        {"PendraConfFile", system->PendraConfFile(), a + QStringLiteral("CONFIG/PendraConfig.set")},
        {"KolvexUsersConfFile", system->KolvexUsersConfFile(), a + QStringLiteral("CONFIG/KolvexUsers.set")},
        {"SEP3ConvConf", system->SEP3ConvConf(), a + QStringLiteral("CONFIG/ABDBSEP3.CNV")},
        {"SurferTemplateFile", system->SurferTemplateFile(), a + QStringLiteral("CONFIG/InterpolationTemplates.set")},
        {"BPKOLandDataFile", system->BPKOLandDataFile(), a + QStringLiteral("CONFIG/BPK-Ostervallen.mdb")},
        {"BPKOLandMapFile", system->BPKOLandMapFile(), a + QStringLiteral("CONFIG/BPK-Ostervallen.kgm")},
        {"BPKOLandBMLXSLT", system->BPKOLandBMLXSLT(), a + QStringLiteral("CONFIG/BMLFeatureToKolvex.XSL")},
        {"BPKOLandInfoLayout", system->BPKOLandInfoLayout(), a + QStringLiteral("CONFIG/BPK-OstervallenBMLProfil.klo")},
        {"SyslibFolder", system->SyslibFolder(), a + QStringLiteral("SYSLIB/")},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.Actual, row.Expected) << row.Name;
}

TEST_F(ConfigSystemTest, DerivedNamesFindTheFoldersOfTheInstallationInAnyCase)
{
    Write(QStringLiteral("Config/kolvexusers.SET"), "x");
    MakeFolder(QStringLiteral("layouts"));
    MakeFolder(QStringLiteral("SysLib"));
    TKClass_KolvexConfigSystem* system = System({});
    EXPECT_EQ(system->ConfigFolder(), Root() + QStringLiteral("Config/"));
    EXPECT_EQ(system->KolvexUsersConfFile(), Root() + QStringLiteral("Config/kolvexusers.SET"));
    // Folder and file are looked up separately: Config is taken as found on disk, and the missing
    // file name is appended in its built-in spelling.
    EXPECT_EQ(system->XMLTemplateFile(), Root() + QStringLiteral("Config/XMLTemplates.kxc"))
        << "missing file, found folder";
    EXPECT_EQ(system->LayoutFolder(), Root() + QStringLiteral("layouts/"));
    EXPECT_EQ(system->SyslibFolder(), Root() + QStringLiteral("SysLib/"));
    // A folder made later is found at the next request.
    MakeFolder(QStringLiteral("Update"));
    // The configuration was created before this folder was made, so the name must be worked out at
    // the call and not stored at creation.
    EXPECT_EQ(system->UpdateFolder(), Root() + QStringLiteral("Update/"));
}

TEST_F(ConfigSystemTest, FoldersAndPathsOfTheSection)
{
    const QString data = MakeFolder(QStringLiteral("Data"));
    MakeFolder(QStringLiteral("Data/SysLib"));
    MakeFolder(QStringLiteral("Work"));
    // ProgramData is given as data while the folder is Data, and SysPath starts with the root
    // macro with no delimiter after it, so resolving the second depends on the first.
    TKClass_KolvexConfigSystem* system = System({
        QStringLiteral("ProgramData=") + Root() + QStringLiteral("data"),
        QStringLiteral("SysPath=$%kolvexroot$syslib"),
        QStringLiteral("ExecutePath=") + Root() + QStringLiteral("WORK"),
        QStringLiteral("SysGLL=C:\\Kolvex\\LAYOUTS\\SYSTEM.KLL"),
        QStringLiteral("SysPassword=PBKDF2-SHA256$1000$c2FsdA==$aGFzaA=="),
        QStringLiteral("InstallSource=") + Root() + QStringLiteral("Data"),
        QStringLiteral("SpoolTimeOut=30"),
    });
    EXPECT_EQ(system->ProgramDataFolder(), data + u'/') << "found in any case";
    // The macro stands for the program data folder here, not for the application folder:
    // $%kolvexroot$syslib becomes Data/syslib and is then found as Data/SysLib.
    EXPECT_EQ(system->SyslibFolder(), data + QStringLiteral("/SysLib/")) << "configured case kept, found in any case";
    EXPECT_EQ(system->ExecuteFolder(), Root() + QStringLiteral("Work/"));
    // The drive letter is dropped and the backslashes turn into slashes.
    EXPECT_EQ(system->SystemLayoutList(), QStringLiteral("/Kolvex/LAYOUTS/SYSTEM.KLL"));
    EXPECT_EQ(system->SystemPassword(), QStringLiteral("PBKDF2-SHA256$1000$c2FsdA==$aGFzaA=="));
    EXPECT_FALSE(system->SystemPasswordOK());
    EXPECT_EQ(system->InstallSource(), data + u'/');
    EXPECT_EQ(system->SpoolTimeOut(), 30);

    // The argument gets the same treatment as the configured name and case is ignored, so a drive
    // path and a slash path both match.
    EXPECT_TRUE(system->FileIsSystemLayoutList(QStringLiteral("c:\\kolvex\\layouts\\system.kll")));
    EXPECT_TRUE(system->FileIsSystemLayoutList(QStringLiteral("/KOLVEX/layouts/SYSTEM.KLL")));
    EXPECT_FALSE(system->FileIsSystemLayoutList(QStringLiteral("/Kolvex/LAYOUTS/OTHER.KLL")));
    EXPECT_FALSE(system->FileIsSystemLayoutList(QString()));
}

TEST_F(ConfigSystemTest, SysPathWithoutFolderAndEmptyValues)
{
    TKClass_KolvexConfigSystem* system =
        System({QStringLiteral("SysPath=/opt/kolvex/syslib"), QStringLiteral("InstallSource="),
                QStringLiteral("SpoolTimeOut=soon"), QStringLiteral("ProgramData=")});
    EXPECT_EQ(system->SyslibFolder(), QStringLiteral("/opt/kolvex/syslib/"));
    EXPECT_EQ(system->InstallSource(), QString()) << "no source, not the root folder";
    EXPECT_EQ(system->SpoolTimeOut(), 0);
    // An empty ProgramData counts as not set, and the application folder stands in.
    EXPECT_EQ(system->GetProgramDataFolder(), Root());
    FreeProgramConfig();
    EXPECT_EQ(System({})->InstallSource(), QString());
    EXPECT_TRUE(System({QStringLiteral("SysGLL=")})->FileIsSystemLayoutList(QStringLiteral("x")) == false);
    EXPECT_FALSE(System({})->FileIsSystemLayoutList(QString())) << "empty name with no system layout list";
}

TEST_F(ConfigSystemTest, FreeLookAllowsSystemEditForTheRun)
{
    TKClass_KolvexConfigSystem* system = System({QStringLiteral("SysObjChange=false")});
    EXPECT_FALSE(system->SystemEdit());
    // Dictionary rights follow the same switch: with system edit off and no user list for K1GEOL,
    // editing is refused until FreeLookSysObjects turns it on in the live object.
    EXPECT_FALSE(ProgramConfig()->CanEditDictionary(QStringLiteral("K1GEOL")));
    system->FreeLookSysObjects();
    EXPECT_TRUE(system->SystemEdit());
    EXPECT_TRUE(system->SystemPasswordOK());
    EXPECT_TRUE(ProgramConfig()->CanEditDictionary(QStringLiteral("K1GEOL")));
}

TEST_F(ConfigSystemTest, FolderSettersAddTheDelimiter)
{
    TKClass_KolvexConfigSystem* system = System({});
    system->SetProgramDataFolder(QStringLiteral("/srv/data"));
    EXPECT_EQ(system->GetProgramDataFolder(), QStringLiteral("/srv/data/"));
    EXPECT_EQ(system->ConfigFolder(), QStringLiteral("/srv/data/CONFIG/")) << "derived names follow at once";
    system->SetProgramDataFolder(QString());
    EXPECT_EQ(system->GetProgramDataFolder(), Root()) << "cleared, the application folder stands in";
    // A folder that already ends in a delimiter keeps just the one.
    system->SetApplicationFolder(QStringLiteral("/opt/k/"));
    EXPECT_EQ(system->GetApplicationFolder(), QStringLiteral("/opt/k/"));
}

} // namespace
} // namespace TK_KolvexConfigSystem_test
