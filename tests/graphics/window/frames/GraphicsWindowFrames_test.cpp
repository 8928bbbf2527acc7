#include "graphics/window/frames/GraphicsWindowFrames.h"

#include "config/KolvexStartupSteps.h"
#include "core/collections/KolvexRegistry.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/window/KL_TC.h"
#include "tests/graphics/window/frames/GraphicsWindow_fixture.h"
#include "ui/forms/KolvexMainWindowServices.h"

namespace GraphicsWindowFrames_test {
namespace {

class GraphicsWindowStartTest : public GraphicsWindowTest {
protected:
    void TearDown() override
    {
        EraseSystemRegistrySection(kGraphicOptionsKey, kGraphicOptionsSection);
        InstallGraphicOptionsLoad({});
        GraphicsWindowTest::TearDown();
    }
};

TEST_F(GraphicsWindowStartTest, TheStepInstallsTheOptionsAndTheirSettingsRead)
{
    FreeGraphicOptions();
    WriteSystemRegistryInteger(kGraphicOptionsKey, kGraphicOptionsSection, QStringLiteral("MarkerWide"), 8);
    WriteSystemRegistryInteger(kGraphicOptionsKey, kGraphicOptionsSection, QStringLiteral("DXFExportScale"), 10);
    {
        TKStartupSteps steps;
        RegisterGraphicsWindowStartupSteps(steps);
        steps.Start(kstp_Services);
        EXPECT_EQ(&DXFExportOptions(), &GraphicOptions());
        EXPECT_EQ(DXFExportOptions().MarkerWide(), 3) << "read with the main window's settings, not before";
        LoadGraphicOptionsSettings();
        EXPECT_EQ(DXFExportOptions().MarkerWide(), 8);
        EXPECT_EQ(DXFExportOptions().DXFExportScale(), 10);
        steps.Stop();
    }
    EXPECT_EQ(DXFExportOptions().MarkerWide(), 3) << "the interface's defaults after the stop";
    GraphicOptions().SetMarkerWide(5);
    LoadGraphicOptionsSettings();
    EXPECT_EQ(GraphicOptions().MarkerWide(), 5) << "the hook is gone";
}

} // namespace
} // namespace GraphicsWindowFrames_test
