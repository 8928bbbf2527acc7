/*
 * Runs the startup step of the graphics window from Start to Stop and checks that its two hooks,
 * loading the graphic options and saving the layout overview's settings, work only in between. The
 * settings pass through the system registry, which outlasts the steps object, so the tests erase
 * their sections.
 */
#include "graphics/window/frames/GraphicsWindowFrames.h"

#include "config/KolvexStartupSteps.h"
#include "core/collections/KolvexRegistry.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/TK_QVLayouts.h"
#include "core/collections/TStringList.h"
#include "tests/graphics/window/frames/GraphicsWindow_fixture.h"
#include "ui/forms/KolvexMainWindowServices.h"

namespace GraphicsWindowFrames_test {
namespace {

class GraphicsWindowStartTest : public GraphicsWindowTest {
protected:
    void TearDown() override
    {
        EraseSystemRegistrySection(kGraphicOptionsKey, kGraphicOptionsSection);
        // An empty function removes the load hook, also when a test ended before Stop.
        InstallGraphicOptionsLoad({});
        GraphicsWindowTest::TearDown();
    }
};

TEST_F(GraphicsWindowStartTest, TheStepInstallsTheOptionsAndTheirSettingsRead)
{
    // Options left from before are dropped, so that the test starts without values set earlier.
    FreeGraphicOptions();
    WriteSystemRegistryInteger(kGraphicOptionsKey, kGraphicOptionsSection, QStringLiteral("MarkerWide"), 8);
    WriteSystemRegistryInteger(kGraphicOptionsKey, kGraphicOptionsSection, QStringLiteral("DXFExportScale"), 10);
    {
        TKStartupSteps steps;
        RegisterGraphicsWindowStartupSteps(steps);
        steps.Start(kstp_Services);
        // The same object must answer on both paths; equal values would not be enough.
        EXPECT_EQ(&DXFExportOptions(), &GraphicOptions());
        EXPECT_EQ(DXFExportOptions().MarkerWide(), 3) << "read with the main window's settings, not before";
        LoadGraphicOptionsSettings();
        EXPECT_EQ(DXFExportOptions().MarkerWide(), 8);
        EXPECT_EQ(DXFExportOptions().DXFExportScale(), 10);
        steps.Stop();
    }
    EXPECT_EQ(DXFExportOptions().MarkerWide(), 3) << "the interface's defaults after the stop";
    // The registry still holds 8, so keeping 5 proves that the load no longer reads it.
    GraphicOptions().SetMarkerWide(5);
    LoadGraphicOptionsSettings();
    EXPECT_EQ(GraphicOptions().MarkerWide(), 5) << "the hook is gone";
}

TEST_F(GraphicsWindowStartTest, TheMainWindowsCloseSavesTheLayoutOverviewSettings)
{
    const QString key = QString::fromLatin1(kQVLayoutsRegistryKey);
    const QString section = QStringLiteral("QVLayoutOptions");
    EraseSystemRegistrySection(key, section);
    {
        TKStartupSteps steps;
        RegisterGraphicsWindowStartupSteps(steps);
        steps.Start(kstp_Services);
        SaveLayoutOverviewSettings();
        EXPECT_FALSE(SystemRegistrySectionExists(key, section)) << "nothing to save without an overview";
        TStringList errors;
        CreateQVLayouts(errors);
        ASSERT_NE(QVLayouts(), nullptr);
        QVLayouts()->Config()->LastLayout = QStringLiteral("shown last");
        SaveLayoutOverviewSettings();
        EXPECT_EQ(ReadSystemRegistryString(key, section, QStringLiteral("QVLastLayout"), QString()),
                  QStringLiteral("shown last"));
        steps.Stop();
    }
    EXPECT_EQ(QVLayouts(), nullptr) << "freed at the end";
    // With the section erased first, only the following save could bring it back.
    EraseSystemRegistrySection(key, section);
    SaveLayoutOverviewSettings();
    EXPECT_FALSE(SystemRegistrySectionExists(key, section)) << "the hook is gone";
    for (const char* name : {"QVLayoutLists", "QVLayoutFolders"})
        EraseSystemRegistrySection(key, QString::fromLatin1(name));
}

} // namespace
} // namespace GraphicsWindowFrames_test
