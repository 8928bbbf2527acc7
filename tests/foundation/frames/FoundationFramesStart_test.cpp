// The start of the link's frames: after it the rows of the frame-class table bind the link's
// model classes to these frames.
#include "foundation/frames/FoundationFramesStart.h"

#include "config/KolvexStartupSteps.h"
#include "config/frames/KolvexConfigFrames.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_AnalyseExecute.h"
#include "foundation/TK_PendraO_Analyse_ExeResults.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/TK_PendraO_GroundUnit.h"
#include "foundation/TK_PendraO_ModelNorm.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/frames/TKFRM_PendraO_Action.h"
#include "foundation/frames/TKFRM_PendraO_Analyse.h"
#include "foundation/frames/TKFRM_PendraO_AnalyseExecute.h"
#include "foundation/frames/TKFRM_PendraO_Analyse_ExeResults.h"
#include "foundation/frames/TKFRM_PendraO_GroundMass.h"
#include "foundation/frames/TKFRM_PendraO_ModelNorm.h"
#include "foundation/frames/TKFRM_PendraO_ModelNorms.h"
#include "foundation/frames/frm_PendraO_GroundUnit.h"
#include "foundation/frames/TKFRM_Pendra_Config.h"
#include "foundation/frames/TKFRM_Pendra_FoundationType.h"
#include "foundation/frames/TKFRM_Pendra_UnitSystem.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "foundation/TK_Pendra_UnitSystem.h"
#include "tests/config/frames/ConfigFrames_fixture.h"
#include "tests/foundation/Analyses_fixture.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <gtest/gtest.h>

#include <optional>

namespace FoundationFramesStart_test {
namespace {

// Runs the start on top of the analyses fixture with a user-interface context. The test itself
// creates the frame-class registry, and TearDown removes it, so no binding made here reaches the
// next test.
class FramesStartTest : public AnalysesTest {
protected:
    void SetUp() override
    {
        AnalysesTest::SetUp();
        Ui.emplace();
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a failed ASSERT has left the test body, so the
        // registry is released on that path as well. It goes first, while the user-interface
        // context still exists.
        FreeFrameClassRegistry();
        Ui.reset();
        AnalysesTest::TearDown();
    }
    std::optional<TUiContextScope> Ui;
};

// Creates a root object of the model class and asks the registry which frame class belongs to it.
// The object is owned locally and freed on return; only the frame class found for it is handed
// back.
template <class Model>
TK3PropertyFrameClass FrameOf()
{
    TKOwned<Model> object = TK_Kolvex::CreateRoot<Model>();
    return FrameClassRegistry()->FindClass(object.get(), nullptr);
}

TEST_F(FramesStartTest, TheTableBindsTheLinksClassesToTheirFrames)
{
    // The steps are collected in a local list, so the test decides itself when they start and
    // stop.
    TKStartupSteps steps;
    RegisterFoundationFramesStartupSteps(steps);
    // The order matters: the registry has to exist before anything is entered in it, and both the
    // configuration's frames and the link's frames are started before RegisterFrameClasses binds
    // model classes to them.
    InitFrameClassRegistry();
    StartConfigFrames();
    steps.Start();
    // A result of zero would mean that no binding was made. The lookups below would then say
    // nothing about the single rows, so the test ends here instead.
    ASSERT_GT(RegisterFrameClasses(), 0);
    // Each line compares the frame class found for a model object with the class expected for it.
    // Eight pairs cover the objects of a run and three cover the configuration. They are
    // independent expectations, so one wrong binding does not hide the others.
    EXPECT_EQ(FrameOf<TKClass_PendraO_AnalyseExecute>(), FrameClassOf<TKFRM_PendraO_AnalyseExecute>());
    EXPECT_EQ(FrameOf<TKClass_PendraO_Action>(), FrameClassOf<TKFRM_PendraO_Action>());
    EXPECT_EQ(FrameOf<TKClass_PendraO_Analyse>(), FrameClassOf<TKFRM_PendraO_Analyse>());
    EXPECT_EQ(FrameOf<TKClass_PendraO_Analyse_ExeResults>(), FrameClassOf<TKFRM_PendraO_Analyse_ExeResults>());
    EXPECT_EQ(FrameOf<TKClass_PendraO_GroundMass>(), FrameClassOf<TKFRM_PendraO_GroundMass>());
    EXPECT_EQ(FrameOf<TKClass_PendraO_GroundUnit>(), FrameClassOf<TKFRM_PendraO_GroundUnit>());
    EXPECT_EQ(FrameOf<TKClass_PendraO_ModelNorm>(), FrameClassOf<TKFRM_PendraO_ModelNorm>());
    EXPECT_EQ(FrameOf<TKClass_PendraO_ModelNorms>(), FrameClassOf<TKFRM_PendraO_ModelNorms>());
    EXPECT_EQ(FrameOf<TKClass_Pendra_Config>(), FrameClassOf<TKFRM_Pendra_Config>());
    EXPECT_EQ(FrameOf<TKClass_Pendra_FoundationType>(), FrameClassOf<TKFRM_Pendra_FoundationType>());
    EXPECT_EQ(FrameOf<TKClass_Pendra_UnitSystem>(), FrameClassOf<TKFRM_Pendra_UnitSystem>());
    // The steps are stopped while the registry and the user-interface context are still there;
    // TearDown removes both afterwards.
    steps.Stop();
}

} // namespace
} // namespace FoundationFramesStart_test
