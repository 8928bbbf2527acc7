// The library's start: every class under its id of the class-id table, and the frame record
// that the element collection's frame drawing asks for, installed until the step stops.
#include "graphics/siteplans/GraphicsSitePlansStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/TK_GraphicObjects_Factory.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"
#include "tests/support/MessagesFixture.h"

namespace GraphicsSitePlansStart_test {
namespace {

// Walks through one life of the startup steps: after the services start, the class table is
// complete and frame settings can be queried; after the services stop, the same query on the same
// frame fails.
TEST(GraphicsSitePlansStartTest, TheStepsRegisterEveryClassAndInstallTheFrameRecordUntilStopped)
{
    // The messages are started before the inner block and stopped after it, so the steps and the
    // frame are gone by then.
    StartTestMessages();
    {
        TKStartupSteps steps;
        RegisterGraphicsSitePlansStartupSteps(steps);
        steps.Start(kstp_Services);
        // Pairs each id with the class name expected under it. A new class of the library needs a
        // row here to be covered.
        const struct {
            quint16 ID;
            const char* Name;
        } rows[] = {
            {294, "TKClass_SitePlanObject"},     {295, "TKClass_SitePlanObjects"},
            {296, "TKClass_SitePlanScene"},      {297, "TKClass_SitePlanScenes"},
            {298, "TKClass_SitePlanParams"},     {300, "TKClass_SitePlanSymbolType"},
            {301, "TKClass_SitePlanColorType"},  {302, "TKClass_SitePlanSizeType"},
            {303, "TKClass_SitePlanSymbolParams"}, {304, "TKClass_SitePlanSymbol"},
            {990, "TKClass_SiteplanCalculationOptions"}, {1076, "TKClass_QVC_SiteplanScale"},
            {305, "TKClass_SitePlanBorders"},    {306, "TKClass_SitePlanGrid"},
            {307, "TKClass_SitePlanGridText"},   {308, "TKClass_SitePlanFrame"},
            {781, "TKClass_SitePlanFrames"},     {782, "TKClass_EGIS_MapLayoutExtent"},
            {783, "TKClass_EGIS_MapLegend"},     {884, "TKClass_EGIS_MapLayout"},
            {957, "TKClass_EGIS_MapScaleBar"},   {963, "TKClass_ScaleBarParams"},
            {965, "TKClass_ScaleBar"},           {966, "TKClass_ScaleBarText"},
            {299, "TKClass_SitePlan"},
        };
        for (const auto& row : rows) {
            const TK_KolvexClass cls = GetKolvexClass(row.ID);
            // Has to end the test on an unknown id, because the next line reads the name through
            // the class.
            ASSERT_TRUE(cls) << row.ID;
            EXPECT_EQ(cls->ClassName(), QString::fromLatin1(row.Name)) << row.ID;
        }
        // Created by its id alone, so this also shows that the registered class can be
        // instantiated.
        const TKOwned<TK_Kolvex> frame = CreateClassByID(308);
        TKL_SitePlanFrameSettings settings;
        EXPECT_TRUE(GetSitePlanFrameSettings(frame.get(), settings));
        EXPECT_EQ(settings.GridStep, 1000.0);
        EXPECT_TRUE(settings.LeftGridText);
        // Only the services stop here and the frame still exists, so the failing query shows that
        // the answer depends on the installed record, not on the frame alone.
        steps.Stop(kstp_Services);
        EXPECT_FALSE(GetSitePlanFrameSettings(frame.get(), settings));
        steps.Stop();
    }
    StopTestMessages();
}

} // namespace
} // namespace GraphicsSitePlansStart_test
