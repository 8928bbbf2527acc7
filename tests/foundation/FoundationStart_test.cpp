// The start of the link: its services while the start runs, and the system-file step with a
// missing, a good and an unreadable configuration file, checked through the callers that use
// what it installs (the version and default unit system of the project objects, the
// configuration command's binding, the dictionaries "$GEGTYPE" and "$GEGBEHA" of the table
// layer, and the units of the typed input parameters).

#include "foundation/FoundationStart.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexConfigServices.h"
#include "config/KolvexPendraUnitCatalog.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertyNumeric.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/DictionaryRegistrationServices.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "foundation/PendraLinkIDs.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Unit.h"
#include "projects/KolvexObjectCalcServices.h"
#include "tables/KolvexTableServices.h"
#include "tests/foundation/Foundation_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace FoundationStart_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

class FoundationStartTest : public FoundationTest {
protected:
    // The link's classes come with its start step.
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterDictionaryClasses();
    }
    void SetUp() override
    {
        FoundationTest::SetUp();
        CreateSystemDictionaryRegistration();
        FScope = std::make_unique<TKStartupStepsScope>();
        RegisterFoundationStartupSteps(Steps());
        Steps().Start(kstp_Services);
    }
    void TearDown() override
    {
        if (Steps().SystemFileSlot(ksfs_FoundationAnalysisConfig).Free)
            Steps().SystemFileSlot(ksfs_FoundationAnalysisConfig).Free();
        Steps().Stop();
        FScope.reset();
        FreeSystemDictionaryRegistration();
        FoundationTest::TearDown();
    }
    TKStartupSteps& Steps() { return FScope->Steps(); }
    // The system-file step as the start runs it.
    void LoadSystemFile()
    {
        const TKSystemFileProcs& slot = Steps().SystemFileSlot(ksfs_FoundationAnalysisConfig);
        ASSERT_TRUE(slot.Load);
        const TKInteractionGuard guard(Interaction);
        slot.Load(Dir.path() + u'/');
    }
    void WriteConfigFile(const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(ConfigFileName()).absolutePath());
        QFile file(ConfigFileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static const TKClass_Dictionary* TableDictionary(const char* descriptor)
    {
        return dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(Q(descriptor)));
    }

    TKRecordingInteraction Interaction;

private:
    std::unique_ptr<TKStartupStepsScope> FScope;
};

TEST_F(FoundationStartTest, TheServicesAreInstalledWhileTheStartRuns)
{
    ASSERT_NE(KolvexFoundationAnalysis(), nullptr);
    ASSERT_NE(KolvexFoundationAnalysisDictionaries(), nullptr);
    // Before the system files: no configuration, no version, the fixed default unit system.
    EXPECT_EQ(KolvexFoundationAnalysis()->ConfigVersion(), QString());
    EXPECT_EQ(KolvexFoundationAnalysis()->DefaultUnitSystemGUID(), PendraDefaultUnitSystemGUID);
    EXPECT_EQ(KolvexFoundationAnalysis()->ActionTemplate(), nullptr);
    EXPECT_EQ(KolvexFoundationAnalysisConfig(), nullptr);
    EXPECT_TRUE(KolvexPendraUnitCatalog().Units(nullptr).isEmpty());
    Steps().Stop();
    EXPECT_EQ(KolvexFoundationAnalysis(), nullptr);
    EXPECT_EQ(KolvexFoundationAnalysisDictionaries(), nullptr);
}

TEST_F(FoundationStartTest, AMissingFileGivesAnEmptyLinkAndBindsTheCommand)
{
    ASSERT_FALSE(QFileInfo::exists(ConfigFileName()));
    LoadSystemFile();
    EXPECT_TRUE(Interaction.Notices.isEmpty());
    ASSERT_NE(PendraGlobalConfig(), nullptr);
    ASSERT_NE(KolvexFoundationAnalysisConfig(), nullptr);
    EXPECT_EQ(KolvexFoundationAnalysisConfig()->GlobalConfiguration(), PendraGlobalConfig());
    EXPECT_EQ(KolvexFoundationAnalysis()->ConfigVersion(), QString());
    EXPECT_EQ(KolvexFoundationAnalysis()->DefaultUnitSystemGUID(), PendraDefaultUnitSystemGUID);
    EXPECT_EQ(KolvexFoundationAnalysis()->ActionTemplate(), PendraGlobalConfig()->ActionTemplate());
    // The empty dictionaries are registered all the same.
    ASSERT_NE(TableDictionary("$GEGTYPE"), nullptr);
    EXPECT_NE(TableDictionary("$GEGBEHA"), nullptr);
    EXPECT_FALSE(QFileInfo::exists(ConfigFileName()));
}

TEST_F(FoundationStartTest, AGoodFileIsOfferedToEveryCaller)
{
    RereadIni(Q("[Pendra]\r\nDefaultUnitSystem=imperial\r\n"));
    TKOwned<TKClass_Pendra_Config> full = MakeFullConfiguration();
    TKClass_InputPropertyNumeric* depth = full->InputProperties()->FindInputPropertyByGUID(Q("{P-DEPTH}"))->NumericDefinitions();
    ASSERT_NE(depth, nullptr);
    depth->SetPropertyUnitGUID(Q("{u-foot}"));
    depth->SetPropertyUnitSystemGUIDs(Q("{S-METRIC},{s-all}"));
    WriteConfigFile(StreamBytes(*full));
    LoadSystemFile();
    EXPECT_TRUE(Interaction.Notices.isEmpty());

    const IKolvexFoundationAnalysis* analysis = KolvexFoundationAnalysis();
    EXPECT_EQ(analysis->ConfigVersion(), Q("3.1"));
    EXPECT_EQ(analysis->DefaultUnitSystemGUID(), Q("{S-IMPERIAL}"));
    ASSERT_NE(KolvexFoundationAnalysisConfig(), nullptr);

    // The table layer finds both dictionaries with the file's codes.
    const TKClass_Dictionary* types = TableDictionary("$GEGTYPE");
    const TKClass_Dictionary* behaviours = TableDictionary("$GEGBEHA");
    ASSERT_NE(types, nullptr);
    ASSERT_NE(behaviours, nullptr);
    EXPECT_EQ(types->SEARCH_DefaultLong(Q("S"), false), Q("Sand"));
    EXPECT_EQ(behaviours->SEARCH_DefaultLong(Q("f"), false), Q("Drained"));
    EXPECT_EQ(behaviours->Description()->LanguageID(), 9);

    // The typed parameters of the loaded configuration find their unit and unit systems.
    const TKClass_InputPropertyNumeric* loaded =
        PendraGlobalConfig()->InputProperties()->FindInputPropertyByGUID(Q("{P-DEPTH}"))->NumericDefinitions();
    const auto* unit = dynamic_cast<const TKClass_Pendra_Unit*>(loaded->GetPendraUnit());
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GUID(), Q("{U-FOOT}"));
    EXPECT_EQ(KolvexPendraUnitCatalog().UnitShortName(unit), Q("ft"));
    EXPECT_EQ(loaded->GetCurrentPendraUnitSystemsNames(), Q("Metric,All"));
    EXPECT_EQ(KolvexPendraUnitCatalog().Units(nullptr).size(), 2);
    EXPECT_EQ(KolvexPendraUnitCatalog().UnitName(unit), Q("Foot [ft]"));

    // An edit of the configuration is registered again when the command asks.
    PendraGlobalConfig()->DictionaryGroundType()->Description()->SetDisplayName(Q("Edited"));
    KolvexFoundationAnalysisConfig()->PrepareDictionaries();
    EXPECT_EQ(TableDictionary("$GEGTYPE")->Description()->DisplayName(), Q("Edited"));

    // At shutdown the configuration is freed and the command unbound.
    Steps().SystemFileSlot(ksfs_FoundationAnalysisConfig).Free();
    EXPECT_EQ(PendraGlobalConfig(), nullptr);
    EXPECT_EQ(KolvexFoundationAnalysisConfig(), nullptr);
    EXPECT_EQ(analysis->ConfigVersion(), QString());
}

// A file that cannot be read no longer ends the start: the error is reported as the start-up
// error dialog shows it, the link runs empty and the command stays unbound, so that the file is
// not overwritten by an empty configuration.
TEST_F(FoundationStartTest, AnUnreadableFileIsReportedAndTheStartGoesOn)
{
    TKOwned<TKClass_Pendra_Config> full = MakeFullConfiguration();
    const QByteArray good = StreamBytes(*full);
    struct Row {
        const char* Name;
        QByteArray Bytes;
        QString Text;
    };
    for (const Row& row : {Row{"wrong header", QByteArray("KOLVEX-USERS and more"), MessageText(4356)},
                           Row{"damaged", good.left(good.size() - 7), QString()}}) {
        SCOPED_TRACE(row.Name);
        Interaction.Notices.clear();
        WriteConfigFile(row.Bytes);
        LoadSystemFile();
        ASSERT_EQ(Interaction.Notices.size(), 1);
        EXPECT_EQ(Interaction.Notices[0].Caption, MessageText(2787));
        EXPECT_EQ(Interaction.Notices[0].DlgType, mtError);
        if (!row.Text.isEmpty())
            EXPECT_TRUE(Interaction.Notices[0].Msg.contains(row.Text)) << Interaction.Notices[0].Msg.toStdString();
        EXPECT_EQ(KolvexFoundationAnalysisConfig(), nullptr);
        ASSERT_NE(PendraGlobalConfig(), nullptr);
        EXPECT_EQ(PendraGlobalConfig()->Pendra_Analyses()->Count(), 0);
        EXPECT_EQ(KolvexFoundationAnalysis()->ConfigVersion(), QString());
        EXPECT_EQ(KolvexFoundationAnalysis()->DefaultUnitSystemGUID(), PendraDefaultUnitSystemGUID);
        EXPECT_NE(TableDictionary("$GEGTYPE"), nullptr);
        QFile file(ConfigFileName());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), row.Bytes);
    }
    // A later good file binds the command again.
    WriteConfigFile(good);
    LoadSystemFile();
    EXPECT_NE(KolvexFoundationAnalysisConfig(), nullptr);
    EXPECT_EQ(KolvexFoundationAnalysis()->ConfigVersion(), Q("3.1"));
}

} // namespace
} // namespace FoundationStart_test
