// The library's start: every class under its id of the class-id table, and the section model
// installed into the graphic document until the step stops.
#include "graphics/sections/GraphicsSectionsStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/sections/KolvexSectionModel.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

namespace GraphicsSectionsStart_test {
namespace {

// Uses the real startup steps instead of calling the registration directly, so it also checks that
// the library's work hangs on the kstp_Services step.
TEST(GraphicsSectionsStartTest, TheStepsRegisterEveryClassAndInstallTheModelUntilStopped)
{
    StartTestMessages();
    {
        // The inner block ends the life of the steps before the test messages are stopped.
        TKStartupSteps steps;
        RegisterGraphicsSectionsStartupSteps(steps);
        // The models are compared by address: until the step starts, the graphic document answers
        // with another one.
        EXPECT_NE(&SectionSitePlanModel(), &KolvexSectionModel());
        steps.Start(kstp_Services);
        const struct {
            quint16 ID;
            const char* Name;
        } rows[] = {
            {216, "TKClass_SectionObject"},
            {217, "TKClass_SectionObjects"},
            {218, "TKClass_SectionParams"},
            {219, "TKClass_SectionPoint"},
            {220, "TKClass_SectionPoints"},
            {223, "TKClass_Section"},
            {988, "TKClass_SectionElevationOptions"},
            {1000, "TKClass_SectionObjectScenePosition"},
            {1001, "TKClass_SectionObjectScenePositions"},
            {1009, "TKClass_SectionSymbol"},
            {1010, "TKClass_SectionGroundLevel"},
        };
        // A class registered under a wrong id fails by name here. ASSERT guards the dereference on
        // the next line.
        for (const auto& row : rows) {
            const TK_KolvexClass cls = GetKolvexClass(row.ID);
            ASSERT_TRUE(cls) << row.ID;
            EXPECT_EQ(cls->ClassName(), QString::fromLatin1(row.Name)) << row.ID;
        }
        EXPECT_EQ(&SectionSitePlanModel(), &KolvexSectionModel());
        steps.Stop(kstp_Services);
        // Stopping this one step must take the model out again. The Stop() without an argument
        // follows for what remains.
        EXPECT_NE(&SectionSitePlanModel(), &KolvexSectionModel());
        steps.Stop();
    }
    StopTestMessages();
}

} // namespace
} // namespace GraphicsSectionsStart_test
