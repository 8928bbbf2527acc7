#include "tests/support/TestEnvironment.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexUIResources.h"

#include <gtest/gtest.h>

namespace test_main_ui_impl {
namespace {

QtMessageHandler PreviousHandler = nullptr;

// The offscreen platform reports every fixed-size window; that is noise in the test output.
void FilterPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (PreviousHandler)
        PreviousHandler(type, context, message);
}

} // namespace
} // namespace test_main_ui_impl

// The main of the user-interface tests: the program's own application object and icon theme,
// so that the exception hook and the icons are the ones the program runs with.
int main(int argc, char** argv)
{
    PrepareTestEnvironment();
    test_main_ui_impl::PreviousHandler = qInstallMessageHandler(test_main_ui_impl::FilterPlatformNoise);
    // The program's icon theme: off screen the platform names none, so "breeze" serves.
    SetProgramIconThemeFallback();
    TKolvexApplication app(argc, argv);
    ChooseProgramIconTheme();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
