#include "tests/support/TestEnvironment.h"
#include "ui/forms/KolvexApplication.h"

#include <gtest/gtest.h>

// The main of the user-interface tests: the program's own application object, so that the
// exception hook is the one the program runs with.
int main(int argc, char** argv)
{
    PrepareTestEnvironment();
    TKolvexApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
