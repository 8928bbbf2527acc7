// The action frame for a generator, a result and a predefined foundation of the configuration,
// and the analysis frame's norm buttons, over a SQLite project with the test catalogue.
#include "foundation/frames/TKFRM_PendraO_Action.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Actions.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_AnalyseExecute.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_ModelNorm.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_UnitSystem.h"
#include "foundation/TK_Pendra_UnitSystems.h"
#include "foundation/frames/TKFRM_PendraO_Analyse.h"
#include "foundation/frames/TKFRM_PendraO_ModelNorm.h"
#include "foundation/frames/TKFRM_PendraO_ModelNorms.h"
#include "tests/foundation/frames/FoundationFrames_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TKFRM_PendraO_Action_test {
namespace {

// ObjectHolder owns the stored object behind the action and Frame is bound to that action, so
// TearDown releases the frame first and the object after it.
class ActionFrameTest : public FoundationFramesTest {
protected:
    void SetUp() override
    {
        FoundationFramesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Unit systems: one for foundations, one for ground models only.
        for (auto [guid, name, foundation] : {std::tuple{"{S-1}", "SI", true}, std::tuple{"{S-2}", "Soil", false}}) {
            TKClass_Pendra_UnitSystem* system = Config().Pendra_UnitConfig()->PendraUnitSystems()->AddUnitSystem();
            system->SetGUID(QString::fromLatin1(guid));
            system->SetName(QString::fromLatin1(name));
            system->SetValidForFoundation(foundation);
            // Each system is valid for exactly one of the two uses: "SI" for foundations, "Soil"
            // for ground models. Both are valid for analyses, so that flag cannot be what keeps
            // "Soil" out of the frame's list.
            system->SetValidForGroundmass(!foundation);
            system->SetValidForAnalysis(true);
        }
    }
    void TearDown() override
    {
        Frame.reset();
        ObjectHolder.reset();
        FoundationFramesTest::TearDown();
    }
    // Creates the stored object and writes its kind before the action is taken from it; the tests
    // pass 1 for a generator and 2 for a result. Name and tree name differ on purpose in the data,
    // "Pad 1" against "Run 1 - Pad 1", so a test can tell which one the frame shows. The pointer
    // lives as long as ObjectHolder.
    TKClass_PendraO_Action* NewAction(int kind)
    {
        ObjectHolder = Create(u"K1GRACTN"_s, 40);
        ObjectHolder->GENDATA_SetFieldContentInteger(u"OBJECTOPT"_s, kind, true);
        auto* action = static_cast<TKClass_PendraO_Action*>(ClassData(*ObjectHolder));
        action->SetName(u"Pad 1"_s);
        action->SetTreeName(u"Run 1 - Pad 1"_s);
        action->SetComment(u"bow"_s);
        return action;
    }
    // Attaches a new frame to the action and discards the change codes recorded up to then, so a
    // later TakeCodes returns only what the test's own input caused. An earlier frame is destroyed
    // by the assignment.
    TKFRM_PendraO_Action* Show(TK_Kolvex* action)
    {
        Frame = std::make_unique<TKFRM_PendraO_Action>(nullptr);
        AttachFrame(Frame.get(), action, Handler->Handler());
        Handler->TakeCodes();
        return Frame.get();
    }
    TKOwned<TKClass_KolvexObject> ObjectHolder;
    std::unique_ptr<TKFRM_PendraO_Action> Frame;
};

TEST_P(ActionFrameTest, AGeneratorEditsItsNameCommentAndUnitSystem)
{
    TKClass_PendraO_Action* action = NewAction(1);
    // Neither planted system has the GUID {S-9}, which gives the case of a stored reference that
    // matches no entry of the list.
    action->SetUnitSystemGUID(u"{S-9}"_s);
    TKFRM_PendraO_Action* frame = Show(action);
    EXPECT_EQ(frame->Edit_Name->Text(), u"Pad 1"_s);
    EXPECT_FALSE(frame->Edit_Name->ReadOnly());
    EXPECT_EQ(frame->Memo_Comment->toPlainText(), u"bow"_s);
    // Only the foundations' unit systems; an unknown GUID selects none.
    ASSERT_EQ(frame->CBUnitSystem->count(), 1);
    EXPECT_EQ(frame->CBUnitSystem->itemText(0), u"SI"_s);
    EXPECT_EQ(frame->CBUnitSystem->currentIndex(), -1);
    // isVisibleTo tells whether the widget would appear if the frame were shown. Plain isVisible
    // would be false for every child as long as the frame is not on screen.
    EXPECT_TRUE(frame->LBVariationCount->isVisibleTo(frame));
    EXPECT_EQ(frame->LBVariationCount->text(), GetResMessageColon(4242) + u' ' + QString::number(action->VariationCount()));
    EXPECT_FALSE(frame->CBCustom->isVisibleTo(frame)) << "not a predefined foundation";

    TypeInto(frame->Edit_Name, u"Pad 2"_s);
    EXPECT_EQ(action->Name(), u"Pad 2"_s);
    // Typing a name reaches the stored object as well: its LONGNAME follows the action's
    // UserClassName, not the typed text directly.
    EXPECT_EQ(ObjectHolder->GENDATA_GetFieldContent(u"LONGNAME"_s), action->UserClassName());
    // Entry 0 is "SI", the only one in the list, so the pick must replace the unknown {S-9} by
    // {S-1}.
    frame->CBUnitSystem->activated(0);
    EXPECT_EQ(action->UnitSystemGUID(), u"{S-1}"_s);
    const QList<qintptr> codes = Handler->TakeCodes();
    // all_of is true for an empty range, so without this check a frame that reports nothing would
    // pass. The number of codes is left open; each one must be 296.
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](qintptr code) { return code == 296; }));
}

TEST_P(ActionFrameTest, AResultShowsItsTreeNameReadOnlyWithoutUnitSystem)
{
    // With kind 2 the same data shows the tree name "Run 1 - Pad 1" in place of "Pad 1", and the
    // edit becomes read-only.
    TKFRM_PendraO_Action* frame = Show(NewAction(2));
    EXPECT_EQ(frame->Edit_Name->Text(), u"Run 1 - Pad 1"_s);
    EXPECT_TRUE(frame->Edit_Name->ReadOnly());
    EXPECT_FALSE(frame->CBUnitSystem->isVisibleTo(frame));
    EXPECT_FALSE(frame->LBUnitSystem->isVisibleTo(frame));
    EXPECT_FALSE(frame->LBVariationCount->isVisibleTo(frame));
    // The comment takes the unit system's place.
    EXPECT_EQ(frame->LBComment->y(), frame->LBUnitSystem->y());
}

TEST_P(ActionFrameTest, APredefinedFoundationOffersTheCustomSwitchWithoutAChangeCode)
{
    // The action is created inside the foundation type's own collection and not through NewAction,
    // so ObjectHolder stays empty in this test.
    TKClass_Pendra_FoundationType* type = Config().Pendra_FoundationClasses()->FoundFoundationType(u"{T-1}"_s);
    ASSERT_NE(type, nullptr);
    auto* action = ObjectAs<TKClass_PendraO_Action>(
        type->PreDefinedFoundations()->AddClassToCollection(TK_KolvexClass::Of<TKClass_PendraO_Action>()));
    ASSERT_NE(action, nullptr);
    TKFRM_PendraO_Action* frame = Show(action);
    ASSERT_TRUE(frame->CBCustom->isVisibleTo(frame));
    EXPECT_FALSE(frame->CBCustom->isChecked());
    frame->CBCustom->click();
    EXPECT_TRUE(action->IsConfigCustom());
    // The click changes the action, as the line above shows, yet the handler must record nothing,
    // unlike the edits of a generator.
    EXPECT_TRUE(Handler->TakeCodes().isEmpty());
}

// The norms of "Base" {A-1} chosen in a run: "Bearing capacity" (EC7 default, DIN exclusive,
// Old inactive) and "Settlement" (S1 default, S2).
class AnalyseFrameTest : public FoundationFramesTest {
protected:
    // Adds analysis {A-1} to a new run and prepares its model norms. The kind is written before
    // the run is taken from the object. RunObject owns everything behind the returned pointer, and
    // the base TearDown frees it.
    TKClass_PendraO_Analyse* NewAnalyse(int kind)
    {
        RunObject = Create(u"K1GRANLY"_s, 50);
        RunObject->GENDATA_SetFieldContentInteger(u"OBJECTOPT"_s, kind, true);
        auto* run = static_cast<TKClass_PendraO_AnalyseExecute*>(ClassData(*RunObject));
        TKClass_PendraO_Analyse* analyse = run->PendraO_Analyses()->AddAnalyse(u"{A-1}"_s);
        analyse->PrepareModelNorms(false);
        return analyse;
    }
    // Returns the chosen norm GUIDs of one model as a comma-separated text. The "-" keeps a model
    // that is not there apart from a model without chosen norms, which would give a different
    // text.
    static QString Norms(const TKClass_PendraO_Analyse& analyse, const char* model)
    {
        const TKClass_PendraO_ModelNorm* modelNorm = analyse.ModelNorms()->FindModelNorm(QString::fromLatin1(model));
        return modelNorm ? modelNorm->NormGUIDs() : u"-"_s;
    }
    void TearDown() override
    {
        // The frame is bound to an analysis inside RunObject, which the base TearDown frees, so it
        // has to go first.
        Frame.reset();
        FoundationFramesTest::TearDown();
    }
    std::unique_ptr<TKFRM_PendraO_Analyse> Frame;
};

TEST_P(AnalyseFrameTest, AllModelsAndResetChooseEveryOrTheDefaultNorms)
{
    TKClass_PendraO_Analyse* analyse = NewAnalyse(1);
    Frame = std::make_unique<TKFRM_PendraO_Analyse>(nullptr);
    AttachFrame(Frame.get(), analyse, Handler->Handler());
    Handler->TakeCodes();
    EXPECT_EQ(Frame->LBName->text(), u"Base"_s);
    EXPECT_TRUE(Frame->PNButtons->isVisibleTo(Frame.get()));
    EXPECT_TRUE(Frame->BTAllModels->isEnabled());
    // One sub-frame for each of the two models of "Base". The later access to index 1 relies on
    // this count, hence the ASSERT.
    ASSERT_EQ(Frame->ModelNormsFrame->SubFrames.size(), 2);
    EXPECT_EQ(Frame->ModelNormsFrame->SubFrames[1]->objectName(), u"ModelNorm1"_s);
    EXPECT_GT(Frame->ModelNormsFrame->SubFrames[1]->y(), Frame->ModelNormsFrame->SubFrames[0]->y());
    // The name and the buttons start where the norm choices do.
    EXPECT_EQ(Frame->BTAllModels->x(), Frame->ModelNormsFrame->IPVInputStartLeft() + 6);
    // The reset button follows the first button with a gap of 15 pixels, computed from the real
    // width, so the check holds whatever the width of its caption.
    EXPECT_EQ(Frame->BTReset->x(), Frame->BTAllModels->x() + Frame->BTAllModels->width() + 15);

    Frame->BTAllModels->click();
    // Choosing everything gives "Settlement" its second norm {N-5} in addition to the default
    // {N-4}.
    EXPECT_EQ(Norms(*analyse, "{M-2}"), u"{N-4},{N-5}"_s);
    // One click reports exactly one change code, even though it acts on the choices of both
    // models.
    EXPECT_EQ(Handler->TakeCodes(), QList<qintptr>{296});
    EXPECT_EQ(Frame->ModelNormsFrame->SubFrames.size(), 2) << "bound again, not added to";
    Frame->BTReset->click();
    // Reset returns to the defaults: {M-1} has only {N-1}, and {M-2} loses {N-5} again and keeps
    // {N-4}.
    EXPECT_EQ(Norms(*analyse, "{M-1}"), u"{N-1}"_s);
    EXPECT_EQ(Norms(*analyse, "{M-2}"), u"{N-4}"_s);
    EXPECT_EQ(Handler->TakeCodes(), QList<qintptr>{296});
}

// Kind 2 marks the run as a result, and the whole button panel is hidden there, so neither button
// can be reached.
TEST_P(AnalyseFrameTest, AResultHasNoNormButtons)
{
    Frame = std::make_unique<TKFRM_PendraO_Analyse>(nullptr);
    AttachFrame(Frame.get(), NewAnalyse(2), Handler->Handler());
    EXPECT_FALSE(Frame->PNButtons->isVisibleTo(Frame.get()));
}

// A TEST_P body runs only through such an instantiation. SQLite is the single backend given, and
// KDOTestBackendName supplies the suffix of the test names.
INSTANTIATE_TEST_SUITE_P(Backends, ActionFrameTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);
INSTANTIATE_TEST_SUITE_P(Backends, AnalyseFrameTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TKFRM_PendraO_Action_test
