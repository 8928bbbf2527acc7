// The library's start: every class under its id of the class-id table.
#include "graphics/map/GraphicsMapStart.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "tests/support/MessagesFixture.h"

namespace GraphicsMapStart_test {
namespace {

TEST(GraphicsMapStartTest, TheStepRegistersEveryClassUnderItsTableId)
{
    // The messages are started before the steps and stopped after them. The inner block makes sure
    // that steps is destroyed before StopTestMessages runs.
    StartTestMessages([] { RegisterStreamClasses(); });
    {
        TKStartupSteps steps;
        RegisterGraphicsMapStartupSteps(steps);
        // The lookups below stand between Start and Stop, while the registration is in force.
        steps.Start(kstp_Services);
        // The numbers and names are written out here and not taken from the table, so a changed id
        // or spelling fails the test. The names have to match letter for letter.
        const struct {
            quint16 ID;
            const char* Name;
        } rows[] = {
            {1210, "TKClass_EGIS_LayerElementarVector"}, {1261, "TKClass_EGIS_Layers"},
            {1262, "TKClass_EGIS_LayerBasic"},           {1263, "TKClass_EGIS_LayerElementar"},
            {1271, "TKClass_EGIS_MapSettings"},          {1272, "TKClass_EGIS_DigitizeSettings"},
            {1273, "TKClass_EGIS_DigitizeField"},        {1274, "TKClass_EGIS_DigitizeFields"},
            {1275, "TKClass_EGIS_DigitizeObject"},       {1276, "TKClass_EGIS_Behavior"},
            {1277, "TKClass_EGIS_BehaviorSelection"},    {1278, "TKClass_EGIS_BehaviorQuickSearch"},
            {1279, "TKClass_EGIS_BehaviorQelAdress"},    {1280, "TKClass_EGIS_BehaviorQelSubMap"},
            {1281, "TKClass_EGIS_TMSConfig"},            {1282, "TKClass_EGIS_MapSearchQuery"},
            {1283, "TKClass_EGIS_MapSearchRequiredLayer"}, {1284, "TKClass_EGIS_MapSearchRequiredLayers"},
            {1285, "TKClass_EGIS_QuickSearchParams"},       {1264, "TKClass_EGIS_LayerQuery"},
            {684, "TKClass_EGIS_Map"},                  {1265, "TKClass_EGIS_LayerADC"},
            {1267, "TKClass_EGIS_SpecialParams"},        {1266, "TKClass_EGIS_LayerCrossSection"},
            {1268, "TKClass_CrossSectionRef"},           {1269, "TKClass_CrossSectionRefs"},
            {1270, "TKClass_EGIS_BufferedSectionPoints"},
        };
        for (const auto& row : rows) {
            const QString name = QString::fromLatin1(row.Name);
            // Both directions are checked: the table must give the id for the name, and the
            // registry must give the class of that name for the id.
            EXPECT_EQ(KolvexClassIDOf(name), row.ID) << row.Name;
            const TK_KolvexClass cls = GetKolvexClass(row.ID);
            // An id without a class ends the test here, as the next line uses cls.
            ASSERT_TRUE(cls) << row.ID;
            EXPECT_EQ(cls->ClassName(), name) << row.ID;
        }
        steps.Stop();
    }
    StopTestMessages();
}

} // namespace
} // namespace GraphicsMapStart_test
