// The start-up steps of the project database: the configuration's data-sequence calculations
// are built by the measurement model while the step is started.
#include "db/project/ProjectDatabaseClasses.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexDataseqCalculations.h"
#include "config/KolvexStartupSteps.h"
#include "core/collections/TStringList.h"
#include "measurements/TK_DataseqCalculation.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

namespace ProjectDatabaseClasses_test {
namespace {

using namespace Qt::StringLiterals;

class ProjectDatabaseStartupTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterMeasurementsModelClasses();
    }
    // The calculations a new configuration set builds from one layout value.
    static qsizetype CalculationsOfANewSet()
    {
        std::unique_ptr<IKolvexDataseqCalculations> set = CreateKolvexDataseqCalculations();
        TStringList values;
        values.Add(u"/lay/cpt.kla"_s);
        set->LoadConfig(values);
        return set->CalculationCount();
    }
};

TEST_F(ProjectDatabaseStartupTest, DataSequenceCalculationsStepInstallsTheMeasurementModelsSet)
{
    TKStartupSteps steps;
    RegisterProjectDatabaseStartupSteps(steps);
    const TKStartupStep* step = nullptr;
    for (const TKStartupStep* candidate : steps.Steps())
        if (candidate->Name == u"data-sequence calculations"_s)
            step = candidate;
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Position, kstp_Services);
    ASSERT_TRUE(step->Start && step->Stop);

    EXPECT_EQ(CalculationsOfANewSet(), 0);
    step->Start();
    EXPECT_EQ(CalculationsOfANewSet(), 1);
    step->Stop();
    EXPECT_EQ(CalculationsOfANewSet(), 0);
}

} // namespace
} // namespace ProjectDatabaseClasses_test
