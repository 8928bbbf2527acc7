// The analyses chosen for an object: adding with the chain of prerequisites, the refused and
// the allowed deletions, the series of a dependent analysis, the selectable analyses by owner,
// the norms needed by a run, and the model norms kept in step with a changed catalogue.

#include "foundation/TK_PendraO_Analyses.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/KolvexInteraction.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_ModelNorm.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TKFrame_PendraO_AnalysePostProcessing.h"
#include "tests/db/project/PJ_TestListView.h"
#include "tests/foundation/Analyses_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace TK_PendraO_Analyses_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// The GUIDs come in list order, so a comparison also checks where an added prerequisite was
// placed.
QStringList GUIDs(const TKClass_PendraO_Analyses& list)
{
    QStringList guids;
    for (qsizetype i = 0; i < list.Count(); ++i)
        guids.append(list.Analyse(i)->GUID());
    return guids;
}

// Fixture around one ground mass, whose analysis list most tests work on. Entries are added and
// deleted through the list view interface, as that is where prerequisites are brought in and
// deletions refused; a plain AddAnalyse is used where a test wants just the one entry.
class AnalysisListTest : public AnalysesTest {
protected:
    void SetUp() override
    {
        AnalysesTest::SetUp();
        GroundMass = TK_Kolvex::CreateRoot<TTestGroundMass>();
    }
    // The list belongs to GroundMass, so the reference is usable only after SetUp and while that
    // object lives.
    TKClass_PendraO_Analyses& List() { return *GroundMass->Analyses(); }
    // The user adds an entry of the analysis through the collection editor.
    TKClass_PendraO_Analyse* UserAdds(TKClass_PendraO_Analyses& list, const char* guid)
    {
        // The offered entry is only a template carrying the GUID and is freed on return. The
        // pointer handed back must therefore be the list's own entry, since the tests go on using
        // it.
        TKOwned<TKClass_PendraO_Analyse> offered = TK_Kolvex::CreateRoot<TKClass_PendraO_Analyse>();
        offered->SetGUID(Q(guid));
        return ObjectAs<TKClass_PendraO_Analyse>(
            list.ListViewUI_AddItem(&View, TK_KolvexClass::Of<TKClass_PendraO_Analyse>(), -1, offered.get()));
    }
    // The user deletes the entry of the analysis; whether it went.
    bool UserDeletes(TKClass_PendraO_Analyses& list, const char* guid)
    {
        // A view of its own is built for each deletion, so its items match the list as it is now
        // and not as it was at an earlier call.
        TestListView view;
        list.ListViewUI_Build(&view);
        for (int i = 0; i < view.ItemsCount(); ++i) {
            const auto* entry = ObjectAs<TKClass_PendraO_Analyse>(view.ItemData(view.ItemHandle(i)));
            // Each item is set explicitly, selected or not, so no selection made while building
            // the view can slip into the deletion. An item without an analysis entry is
            // deselected.
            view.SetItemSelected(view.ItemHandle(i), entry && entry->GUID() == Q(guid));
        }
        // While the guard lives, notices go to the recording Interaction, where a test can read
        // them. It covers the deletion and ends with this function.
        const TKInteractionGuard guard(Interaction);
        return list.ListViewUI_DeleteItems(&view);
    }

    TKOwned<TTestGroundMass> GroundMass;
    TestListView View;
    // Notices pile up over the whole test. An unchanged size after further deletions therefore
    // means that none of them was refused with a message.
    TKRecordingInteraction Interaction;
};

TEST_F(AnalysisListTest, AddingAnAnalysisBringsItsChainOfPrerequisitesBeforeIt)
{
    UserAdds(List(), "{A-4}");
    // {A-3} depends on {A-2}, which depends on {A-1}. Adding it to a list holding {A-4} brings
    // both in, deepest first, and the pointer returned is the entry asked for, now last of four.
    TKClass_PendraO_Analyse* top = UserAdds(List(), "{A-3}");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(GUIDs(List()), (QStringList{Q("{A-4}"), Q("{A-1}"), Q("{A-2}"), Q("{A-3}")}));
    // Every entry got the default norms of its models, and the ground model rebuilt its values.
    EXPECT_EQ(top->ModelNorms()->Count(), 1);
    EXPECT_EQ(top->ModelNorms()->ModelNorm(0)->NormGUIDs(), Q("{N-7}"));
    const TKClass_PendraO_Analyse* base = List().FindEntry(Q("{A-1}"));
    ASSERT_EQ(base->ModelNorms()->Count(), 2);
    EXPECT_EQ(base->ModelNorms()->ModelNorm(0)->NormGUIDs(), Q("{N-1}"));
    EXPECT_EQ(base->ModelNorms()->ModelNorm(1)->NormGUIDs(), Q("{N-4}"));
    // The pick-list value shows the names of the chosen norms where NormGUIDs holds their GUIDs:
    // {N-1} appears as "EC7".
    EXPECT_EQ(base->ModelNorms()->ModelNorm(0)->InputModelNorm()->InputValue(), Q("EC7"));
    // A lower bound, one rebuild for each of the four entries; further rebuilds are allowed.
    EXPECT_GE(GroundMass->Prepared, 4);
    // All possible norms, or the defaults again, through the pick lists.
    List().FindEntry(Q("{A-1}"))->SelectAllOrDefaultNorms(false);
    // Asking for all norms widens the second model from {N-4} to {N-4},{N-5}, but the first stays
    // at the single norm {N-1}.
    EXPECT_EQ(base->ModelNorms()->ModelNorm(0)->NormGUIDs(), Q("{N-1}"));
    EXPECT_EQ(base->ModelNorms()->ModelNorm(1)->NormGUIDs(), Q("{N-4},{N-5}"));
    List().FindEntry(Q("{A-1}"))->SelectAllOrDefaultNorms(true);
    EXPECT_EQ(base->ModelNorms()->ModelNorm(1)->NormGUIDs(), Q("{N-4}"));
    // Adding a prerequisite already listed brings nothing more.
    UserAdds(List(), "{A-2}");
    // The entry asked for is added even though {A-2} is listed already, which makes 5. Only its
    // prerequisite {A-1} is not brought in a second time.
    EXPECT_EQ(List().Count(), 5);
    EXPECT_EQ(List().Analyse(4)->GUID(), Q("{A-2}"));
}

TEST_F(AnalysisListTest, APrerequisiteIsNotDeletedWhileItsDependentIsListed)
{
    UserAdds(List(), "{A-3}");
    ASSERT_EQ(GUIDs(List()), (QStringList{Q("{A-1}"), Q("{A-2}"), Q("{A-3}")}));
    EXPECT_FALSE(UserDeletes(List(), "{A-1}"));
    EXPECT_EQ(List().Count(), 3);
    ASSERT_EQ(Interaction.Notices.size(), 1);
    // The notice names the direct dependent, "Middle", and not "Top", which needs "Base" only
    // through it.
    EXPECT_EQ(Interaction.Notices[0].Msg, GetResMessageFmt(4671, {Q("Base"), Q("Middle")}));
    EXPECT_EQ(Interaction.Notices[0].Msg,
              Q("The analysis 'Base' is required to perform the analysis 'Middle' and can not be deleted."));
    EXPECT_EQ(Interaction.Notices[0].Caption, MessageText(1086));
    EXPECT_EQ(Interaction.Notices[0].DlgType, mtInformation);
    // Read after the refused deletion, so the difference at the end counts the three successful
    // ones, one rebuild each.
    const int prepared = GroundMass->Prepared;
    // The deletions run from the top of the chain down, as each one frees the next: {A-2} can go
    // once {A-3} is gone, and {A-1} once {A-2} is.
    EXPECT_TRUE(UserDeletes(List(), "{A-3}"));
    EXPECT_TRUE(UserDeletes(List(), "{A-2}"));
    EXPECT_TRUE(UserDeletes(List(), "{A-1}"));
    EXPECT_EQ(List().Count(), 0);
    EXPECT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(GroundMass->Prepared, prepared + 3);
}

TEST_F(AnalysisListTest, TheSeriesOfADependentAnalysisRunsDownItsPrerequisites)
{
    UserAdds(List(), "{A-3}");
    UserAdds(List(), "{A-4}");
    QList<TKClass_PendraO_Analyse*> serie;
    // The series begins with the entry itself and walks down to the deepest prerequisite, the
    // reverse of the order in the list.
    List().GetAnalysisSerie(List().FindEntry(Q("{A-3}")), serie);
    ASSERT_EQ(serie.size(), 3);
    EXPECT_EQ(serie[0]->GUID(), Q("{A-3}"));
    EXPECT_EQ(serie[1]->GUID(), Q("{A-2}"));
    EXPECT_EQ(serie[2]->GUID(), Q("{A-1}"));
    QList<TKClass_PendraO_Analyse*> other;
    List().GetAnalysisSerie(List().FindEntry(Q("{A-4}")), other);
    // {A-4} has no prerequisite, so its series is the entry alone and not empty.
    EXPECT_EQ(other.size(), 1);
    // The answer depends on the entries listed: {A-1} is needed by {A-2}, while nothing in the
    // list needs {A-3}.
    EXPECT_TRUE(List().IsDependedOnAnalysis(Q("{A-1}")));
    EXPECT_FALSE(List().IsDependedOnAnalysis(Q("{A-3}")));
    EXPECT_EQ(List().FindSubAnalysis(List().FindEntry(Q("{A-2}"))), List().FindEntry(Q("{A-1}")));
    // Prerequisites that name each other end the series instead of running forever.
    Config().Pendra_Analyses()->FindAnalyse(Q("{A-1}"))->SetDependOnAnalysisGUID(Q("{A-3}"));
    // The dependency is read from the catalogue at the time of the call, so the change reaches
    // entries already listed. The walk {A-3}, {A-2}, {A-1} would now lead back to {A-3}; it stops
    // there with three entries.
    QList<TKClass_PendraO_Analyse*> circle;
    List().GetAnalysisSerie(List().FindEntry(Q("{A-3}")), circle);
    EXPECT_EQ(circle.size(), 3);
}

TEST_F(AnalysisListTest, SelectableAnalysesFollowTheOwner)
{
    struct Row {
        const char* Name;
        QStringList Selectable;
    };
    TStringList groundModel;
    List().GetSelectableAnalyses(groundModel);
    // The list holds names in catalogue order. "Review" is missing, as it is offered only to a
    // post-processing run.
    EXPECT_EQ(groundModel.ToQStringList(), (QStringList{Q("Base"), Q("Middle"), Q("Top"), Q("Other")}));

    TKOwned<TTestAction> action = TK_Kolvex::CreateRoot<TTestAction>();
    TStringList withoutType;
    action->PendraO_Analyses()->GetSelectableAnalyses(withoutType);
    // An action without a foundation type gets no analyses at all, rather than all of them. With
    // type {T-2} it gets just the one that fits.
    EXPECT_EQ(withoutType.Count(), 0);
    action->SetFoundationTypeGUID(Q("{T-2}"));
    TStringList pile;
    action->PendraO_Analyses()->GetSelectableAnalyses(pile);
    EXPECT_EQ(pile.ToQStringList(), QStringList{Q("Other")});

    TKOwned<TTestRun> run = TK_Kolvex::CreateRoot<TTestRun>();
    TStringList empty;
    run->PendraO_Analyses()->GetSelectableAnalyses(empty);
    EXPECT_EQ(empty.Count(), 4);
    // With an entry: the analyses of the same first foundation class.
    UserAdds(*run->PendraO_Analyses(), "{A-1}");
    TStringList sameClass;
    run->PendraO_Analyses()->GetSelectableAnalyses(sameClass);
    // "Base" is still offered although it is listed already; this list filters by class and not by
    // what is present. "Other" falls out because its first foundation class differs.
    EXPECT_EQ(sameClass.ToQStringList(), (QStringList{Q("Base"), Q("Middle"), Q("Top")}));
    // With exclusive models only those depending on a listed analysis.
    run->PendraO_Analyses()->Analyse(0)->ModelNorms()->ModelNorm(0)->SetNormGUIDs(Q("{N-2}"));
    TStringList dependent;
    run->PendraO_Analyses()->GetSelectableAnalyses(dependent);
    // {N-2} on the first model makes the difference. "Middle" depends directly on the listed
    // {A-1}; "Top" depends on {A-2}, which isn't listed, so it is not offered.
    EXPECT_EQ(dependent.ToQStringList(), QStringList{Q("Middle")});
    // The add dialog offers new entries of the analyses not listed yet.
    TKOwned<TColl> offered(new TColl);
    EXPECT_EQ(run->PendraO_Analyses()->ListViewUI_SelectNewClass(offered.get()), MessageText(4973));
    ASSERT_EQ(offered->Count(), 1);
    EXPECT_EQ(ObjectAs<TKClass_PendraO_Analyse>(offered->At(0))->GUID(), Q("{A-2}"));

    TKOwned<TTestRun> review = TK_Kolvex::CreateRoot<TTestRun>();
    // The process type decides which analyses are offered and what the list calls its entries, so
    // it has to be set before the list is asked.
    review->ProcessType = panltp_postprocessing;
    TStringList postProcessing;
    review->PendraO_Analyses()->GetSelectableAnalyses(postProcessing);
    EXPECT_EQ(postProcessing.ToQStringList(), QStringList{Q("Review")});
    EXPECT_EQ(review->PendraO_Analyses()->UserClassName(), MessageText(5277));
    EXPECT_EQ(run->PendraO_Analyses()->UserClassName(), MessageText(4973));
    // Its entry is edited in the post-processing frame and names the result types.
    TKClass_PendraO_Analyse* entry = review->PendraO_Analyses()->AddAnalyse(Q("{A-5}"));
    // The frame depends on the entry: one for a post-processing analysis gets the special frame,
    // while an ordinary one in the ground model is edited through its own class.
    EXPECT_EQ(entry->GetFrameClass(nullptr), TK_KolvexClass::Of<TKFrame_PendraO_AnalysePostProcessing>());
    EXPECT_EQ(List().AddAnalyse(Q("{A-1}"))->GetFrameClass(nullptr), TK_KolvexClass::Of<TKClass_PendraO_Analyse>());
    QStringList types;
    review->PendraO_Analyses()->GetPostProcessingResultAnalysisTypesGuids(types);
    // These are the result types of "{A-5}" in the catalogue, found through the single entry of
    // the run.
    EXPECT_EQ(types, (QStringList{Q("{A-1}"), Q("{A-4}")}));
    EXPECT_TRUE(review->PendraO_Analyses()->HasPostProcessingResultAnalysisTypesGuids());
    EXPECT_FALSE(List().HasPostProcessingResultAnalysisTypesGuids());
}

TEST_F(AnalysisListTest, ARunNeedsItsNormsPreparedInTheObject)
{
    TKOwned<TTestRun> run = TK_Kolvex::CreateRoot<TTestRun>();
    TKClass_PendraO_Analyses& runList = *run->PendraO_Analyses();
    UserAdds(List(), "{A-1}");
    // The argument is the object's list with the norms prepared there. A run without entries fails
    // the check, even though the object has some.
    EXPECT_FALSE(runList.HasNeededParams(&List()));
    TKClass_PendraO_Analyse* entry = runList.AddAnalyse(Q("{A-1}"));
    // One model with one norm is enough for the run; the object's entry has a second model that
    // the run does not use.
    TKClass_PendraO_ModelNorm* capacity = entry->ModelNorms()->AddEntry(Q("{M-1}"), Q("{N-1}"));
    EXPECT_TRUE(runList.HasNeededParams(&List()));
    capacity->SetNormGUIDs(QString());
    // A model entry left without a norm makes the run incomplete, although the analysis itself is
    // prepared in the object.
    EXPECT_FALSE(runList.HasNeededParams(&List()));
    capacity->SetNormGUIDs(Q("{n-1},{N-2}"));
    // Every chosen norm must be prepared: {N-2} is missing in the object, which holds {N-1} for
    // this model. Once both are there the check passes, so {n-1} was matched without case.
    EXPECT_FALSE(runList.HasNeededParams(&List()));
    List().FindEntry(Q("{A-1}"))->ModelNorms()->ModelNorm(0)->SetNormGUIDs(Q("{N-1},{N-2}"));
    EXPECT_TRUE(runList.HasNeededParams(&List()));
    runList.AddAnalyse(Q("{A-4}"));
    // One analysis that the object has not prepared fails the whole run, whatever the state of the
    // others.
    EXPECT_FALSE(runList.HasNeededParams(&List()));
    EXPECT_FALSE(runList.HasNeededParams(nullptr));
    // The chosen catalogue norms of every entry.
    const TKOwned<TKClass_KolvexCollection> norms = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    List().GetNormConfigs(norms.get());
    QStringList names;
    for (TK_Object* child : *norms)
        names.append(ObjectAs<TK_Kolvex>(child)->UserClassName());
    // The first model of {A-1} gives {N-1} and {N-2}, "EC7" and "DIN", and the second gives its
    // default {N-4}, "S1". The names follow the order of the models and of the norms within each.
    EXPECT_EQ(names, (QStringList{Q("EC7"), Q("DIN"), Q("S1")}));
}

TEST_F(AnalysisListTest, ModelNormsFollowACatalogueChange)
{
    TKClass_PendraO_Analyse* entry = UserAdds(List(), "{A-1}");
    // The choice differs from the default {N-1}, so a check that merely filled in defaults again
    // would be noticed below.
    entry->ModelNorms()->ModelNorm(0)->SetNormGUIDs(Q("{N-2}"));
    TKClass_Pendra_Analyse* base = Config().Pendra_Analyses()->FindAnalyse(Q("{A-1}"));
    // A model added in front, one removed.
    TKClass_Pendra_Analyse_Model* added = base->Models()->AddModel();
    added->SetGUID(Q("{M-NEW}"));
    // The new model is appended at the end and then moved to the front, so the entry has to follow
    // the catalogue's order and not just add what is new.
    base->Models()->MoveItem(base->Models()->Count() - 1, 0);
    base->Models()->FreeCollectionItem(base->Models()->FindModel(Q("{M-2}")));
    // The check matches by model GUID: {M-NEW} gets an entry at index 0, {M-1} moves to 1 and
    // keeps the chosen {N-2}, and the entry of the removed {M-2} goes.
    entry->CheckConfigNorms();
    ASSERT_EQ(entry->ModelNorms()->Count(), 2);
    EXPECT_EQ(entry->ModelNorms()->ModelNorm(0)->ModelGUID(), Q("{M-NEW}"));
    EXPECT_EQ(entry->ModelNorms()->ModelNorm(1)->ModelGUID(), Q("{M-1}"));
    EXPECT_EQ(entry->ModelNorms()->ModelNorm(1)->NormGUIDs(), Q("{N-2}"));
    // PrepareModelNorms starts over with the defaults.
    entry->PrepareModelNorms(false);
    ASSERT_EQ(entry->ModelNorms()->Count(), 2);
    EXPECT_EQ(entry->ModelNorms()->ModelNorm(1)->NormGUIDs(), Q("{N-1}"));
    // An entry whose analysis left the catalogue keeps its norms on a check, loses them on a
    // preparation, and is invalid.
    Config().Pendra_Analyses()->FreeCollectionItem(base);
    // The analysis has just been freed, so base must not be used from here on. The entry knows it
    // only by GUID and now finds nothing.
    entry->CheckConfigNorms();
    EXPECT_EQ(entry->ModelNorms()->Count(), 2);
    EXPECT_EQ(entry->Name(), QString());
    // With no analysis to name it, the entry falls back to a general class name, while Name() is
    // empty.
    EXPECT_EQ(entry->UserClassName(), MessageText(4974));
    TTK_ValidInfo info;
    EXPECT_FALSE(entry->ClassIsValid(info));
    EXPECT_EQ(info.ErrorMessage, MessageText(4232));
    entry->PrepareModelNorms(false);
    EXPECT_EQ(entry->ModelNorms()->Count(), 0);
}

TEST_F(AnalysisListTest, TheListIsValidOnlyWithAnAnalysisInAGenerator)
{
    TTK_ValidInfo empty;
    EXPECT_FALSE(List().ClassIsValid(empty));
    EXPECT_EQ(empty.ErrorMessage, Q("Please add an analysis and select the desired standards on the models."));
    // Only an owner marked as generator demands an analysis; with the mark off, the same empty
    // list is valid.
    GroundMass->Generator = false;
    TTK_ValidInfo result;
    EXPECT_TRUE(List().ClassIsValid(result));
    GroundMass->Generator = true;
    UserAdds(List(), "{A-4}");
    TTK_ValidInfo filled;
    EXPECT_TRUE(List().ClassIsValid(filled));
    TCollectionOptions options;
    List().GetCollectionClassInfo(options);
    EXPECT_EQ(options.PropsMsg, 296);
    EXPECT_TRUE(options.NeedFullRefresh);
}

TEST_F(AnalysisListTest, TheSpudcanNormsAreFixed)
{
    TKClass_Pendra_Analyse* spudcan = Config().Pendra_Analyses()->AddAnalyse();
    spudcan->SetGUID(Q("{80E96BE2-3C89-42E6-9501-B970EE9F043D}"));
    // The models are added without any norms in the catalogue, so the GUIDs expected below can't
    // come from there. {M-X} is a model without fixed norms and ends up with an empty choice.
    for (const char* guid : {"{310D6B21-885A-4180-855F-2A141FA39D17}", "{272A64D6-76E1-425B-878D-8958483200BA}", "{M-X}"})
        spudcan->Models()->AddModel()->SetGUID(Q(guid));
    TKClass_PendraO_Analyse* entry = List().AddAnalyse(spudcan->GUID());
    entry->PrepareModelNorms(true);
    ASSERT_EQ(entry->ModelNorms()->Count(), 3);
    EXPECT_EQ(entry->ModelNorms()->ModelNorm(0)->NormGUIDs(),
              Q("{CCE88892-D789-40B4-AFE9-FC70D4459A66},{325EDB6C-8978-4CC8-8779-4EC5434CB6D4}"));
    EXPECT_EQ(entry->ModelNorms()->ModelNorm(1)->NormGUIDs(),
              Q("{BD04E0B2-EC96-493B-879B-FDEF248406C5},{6CE4241A-8200-41C8-BB5C-D68DE5BA88E6}"));
    EXPECT_EQ(entry->ModelNorms()->ModelNorm(2)->NormGUIDs(), QString());
}

// A ground model's analysis list with its model norms goes through the class stream unchanged.
TEST_F(AnalysisListTest, TheAnalysisListSurvivesTheClassStream)
{
    UserAdds(List(), "{A-3}");
    // Two norms instead of the single default, and a flag set on the model norm: a load that
    // dropped them and prepared the defaults again would not pass the comparison.
    List().FindEntry(Q("{A-1}"))->ModelNorms()->ModelNorm(0)->SetNormGUIDs(Q("{N-1},{N-2}"));
    List().FindEntry(Q("{A-1}"))->ModelNorms()->ModelNorm(0)->SetUseNormInAnalysisName(true);
    QByteArray bytes = StreamBytes(*GroundMass);
    // The buffer works directly on bytes, which must outlive it. It is opened for reading only, so
    // the array stays as written for the second comparison below.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TKOwned<TTestGroundMass> loaded = TK_Kolvex::CreateRoot<TTestGroundMass>();
    loaded->LoadKolvexClassFromStream(&buffer);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(GroundMass.get()));
    // Saving the loaded object again must give the same bytes, which also catches differences that
    // the class comparison does not look at.
    EXPECT_EQ(StreamBytes(*loaded), bytes);
    const TKClass_PendraO_ModelNorm* capacity = loaded->Analyses()->FindEntry(Q("{A-1}"))->ModelNorms()->ModelNorm(0);
    EXPECT_TRUE(capacity->UseNormInAnalysisName());
    // Loaded, the pick-list value is prepared.
    EXPECT_EQ(capacity->InputModelNorm()->InputValue(), Q("EC7,DIN"));
    EXPECT_EQ(capacity->InputModelNorm()->VariationType(), ipnt_list);
}

} // namespace
} // namespace TK_PendraO_Analyses_test
