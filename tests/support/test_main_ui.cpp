#include "tests/support/TestEnvironment.h"
#include "ui/forms/KolvexApplication.h"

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

// The main of the user-interface tests: the program's own application object, so that the
// exception hook is the one the program runs with.
int main(int argc, char** argv)
{
    PrepareTestEnvironment();
    test_main_ui_impl::PreviousHandler = qInstallMessageHandler(test_main_ui_impl::FilterPlatformNoise);
    TKolvexApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
