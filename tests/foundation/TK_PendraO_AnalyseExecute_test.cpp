// The analysis run: its GUID lists, its checks before a run, the conversion of the earlier
// single-analysis form, the stream round trip, and, in a SQLite project, its variation counts,
// the ground models and actions it loads by GUID and offers in its pick lists.

#include "foundation/TK_PendraO_AnalyseExecute.h"

#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyRef.h"
#include "config/TK_InputPropertyValue.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/KolvexInteraction.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyse_ExeResult.h"
#include "foundation/TK_PendraO_Analyse_ExeResults.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/TK_PendraO_ModelNorm.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_ExeResultType.h"
#include "foundation/TK_Pendra_Analyse_ExeResultTypes.h"
#include "foundation/TK_Pendra_Analyse_FD.h"
#include "foundation/TK_Pendra_Analyse_FD_Type.h"
#include "foundation/TK_Pendra_Analyse_GM.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "projects/KolvexObjectCalcServices.h"
#include "tests/foundation/Analyses_fixture.h"
#include "tests/foundation/FoundationProject_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_PendraO_AnalyseExecute_test {
namespace {

// Covers an analysis run at two levels: as a bare object against a configuration held in memory,
// and inside a project where ground models, actions and run objects are really stored and loaded.
// The bare tests build a run with CreateRoot and pass it through Bytes and Reloaded to see what a
// save and a load make of it. The project tests first extend the configuration with parameters
// that vary, then store objects through AddGroundModel and AddAction and hand their GUIDs to a run
// from NewRun. A run finds these objects through its CurrentProject, so without one the loads fail
// and the counts are zero.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

QByteArray Bytes(TK_Kolvex& object)
{
    // The buffer writes straight into this array, so the stored form can be compared byte by byte
    // or read back by Reloaded.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    object.SaveKolvexClassToStream(&buffer);
    return bytes;
}

TKOwned<TKClass_PendraO_AnalyseExecute> Reloaded(TK_Kolvex& run)
{
    // The array has to outlive the buffer that reads from it, hence the named local. The result is
    // a new root object without owner or project, so whatever it contains came from the stream or
    // from the conversion done while loading.
    QByteArray bytes = Bytes(run);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TKOwned<TKClass_PendraO_AnalyseExecute> loaded = TK_Kolvex::CreateRoot<TKClass_PendraO_AnalyseExecute>();
    loaded->LoadKolvexClassFromStream(&buffer);
    return loaded;
}

using RunTest = AnalysesTest;

TEST_F(RunTest, TheFirstGUIDIsTheTextBeforeTheFirstComma)
{
    TKOwned<TKClass_PendraO_AnalyseExecute> run = TK_Kolvex::CreateRoot<TKClass_PendraO_AnalyseExecute>();
    // The blank before the comma in "{A} ,{B}" is cut off, while ",{B}" gives an empty text: an
    // empty first entry is not skipped in favour of the next one.
    for (auto [list, first] : {std::pair{"", ""}, std::pair{"{A}", "{A}"}, std::pair{"{A} ,{B}", "{A}"},
                               std::pair{"{A},{B},{C}", "{A}"}, std::pair{",{B}", ""}}) {
        SCOPED_TRACE(list);
        run->SetActionGUIDs(Q(list));
        run->SetGroundMassGUIDs(Q(list));
        EXPECT_EQ(run->FirstActionGUID(), Q(first));
        EXPECT_EQ(run->FirstGroundMassGUID(), Q(first));
    }
}

// A run outside an object counts as a generator of a basic run; generators show their name.
TEST_F(RunTest, ARunWithoutObjectIsABasicGenerator)
{
    TKOwned<TKClass_PendraO_AnalyseExecute> run = TK_Kolvex::CreateRoot<TKClass_PendraO_AnalyseExecute>();
    EXPECT_TRUE(run->IsGenerator());
    EXPECT_EQ(run->AnalysisProcessType(), panltp_basic);
    // Name and tree name differ so that UserClassName shows which of them a generator uses.
    run->SetName(Q("Run 1"));
    run->SetTreeName(Q("Result 1"));
    EXPECT_EQ(run->UserClassName(), Q("Run 1"));
    EXPECT_TRUE(run->UseActionInAnalysisName());
    EXPECT_TRUE(run->UseGroundMassInAnalysisName());
    // Without a project nothing can be picked or loaded, and no variation is counted.
    run->PendraO_Analyses()->AddAnalyse(Q("{A-1}"))->PrepareModelNorms(false);
    // The GUIDs are set but lead nowhere without a project, so the count has to be "0" although an
    // analysis with norms is present.
    run->SetActionGUIDs(Q("{X}"));
    run->SetGroundMassGUIDs(Q("{Y}"));
    EXPECT_EQ(run->DBActions()->Count(), 0);
    EXPECT_EQ(run->VariationCount(), Q("0"));
}

TEST_F(RunTest, CanExecuteNamesWhatIsMissingFirst)
{
    // The first result type of {A-5} now needs one or two results. This changes the fixture's
    // configuration and is why the cases below use 0, 1 and 3 results.
    Config().Pendra_Analyses()->FindAnalyse(Q("{A-5}"))->ExeResultTypes()->ResultType(0)->SetMinSelectedResults(1);
    Config().Pendra_Analyses()->FindAnalyse(Q("{A-5}"))->ExeResultTypes()->ResultType(0)->SetMaxSelectedResults(2);
    const QString blankLine = Q("\r\n\r\n");
    // The message lists each result type with its minimum and maximum, here 1 and 2 for Base and 0
    // and 0 for Other. Other is listed too, although its limits are met in each of these cases.
    const QString missingResults = GetResMessageColon(5284) + blankLine + Q("Base: \r\n") + GetResMessageColon(5934) +
                                   Q(" 1  -  ") + GetResMessageColon(4082) + Q(" 2") + blankLine + Q("Other: \r\n") +
                                   GetResMessageColon(5934) + Q(" 0  -  ") + GetResMessageColon(4082) + Q(" 0") +
                                   blankLine;
    // An empty Message means that CanExecute must succeed without any notice, and Caption is then
    // not looked at. A null Analyse leaves the run without an analysis, whereas "{A-GONE}" adds
    // one that isn't configured.
    struct Case {
        const char* Name;
        TPendraAnalysisProcessType Type;
        const char* Actions;
        const char* GroundModels;
        const char* Analyse;
        int Results;
        QString Message;
        quint16 Caption;
    };
    // With both lists empty the actions are reported, so they are checked before the ground
    // models. A basic run passes without any analysis, and a post-processing run passes without
    // actions and ground models.
    const Case cases[] = {
        {"basic without anything", panltp_basic, "", "", nullptr, 0,
         GetResMessageColon(4938) + blankLine + MessageText(5908), 2787},
        {"basic without actions", panltp_basic, "", "{G}", nullptr, 0,
         GetResMessageColon(4938) + blankLine + MessageText(5908), 2787},
        {"basic without ground models", panltp_basic, "{F}", "", nullptr, 0,
         GetResMessageColon(5065) + blankLine + MessageText(5908), 2787},
        {"basic complete", panltp_basic, "{F}", "{G}", nullptr, 0, QString(), 0},
        {"post-processing without analysis", panltp_postprocessing, "", "", nullptr, 0, MessageText(5283), 5277},
        {"post-processing without results", panltp_postprocessing, "", "", "{A-5}", 0, missingResults, 2787},
        {"post-processing with a result", panltp_postprocessing, "", "", "{A-5}", 1, QString(), 0},
        {"post-processing with too many", panltp_postprocessing, "", "", "{A-5}", 3, missingResults, 2787},
        {"post-processing of an unknown analysis", panltp_postprocessing, "", "", "{A-GONE}", 1, MessageText(4356),
         2787},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TTestRun> run = TK_Kolvex::CreateRoot<TTestRun>();
        // A plain run outside an object reports panltp_basic, so the post-processing cases need
        // TTestRun, whose type can be set.
        run->ProcessType = c.Type;
        run->SetActionGUIDs(Q(c.Actions));
        run->SetGroundMassGUIDs(Q(c.GroundModels));
        if (c.Analyse)
            run->PendraO_Analyses()->AddAnalyse(Q(c.Analyse));
        // The results name {A-1}, the analysis Base, so they count towards the first result type:
        // 1 lies within its limits of 1 to 2, and 3 is above them.
        for (int i = 0; i < c.Results; ++i)
            run->PostProcExeResults()->AddResult()->SetResultAnalysisTypeGUID(Q("{A-1}"));
        // Recorder and guard are new for each case, so notices don't add up across cases. The
        // recorder is declared first because the guard refers to it and must be destroyed before
        // it.
        TKRecordingInteraction interaction;
        const TKInteractionGuard guard(interaction);
        EXPECT_EQ(run->CanExecute(), c.Message.isEmpty());
        if (c.Message.isEmpty()) {
            EXPECT_TRUE(interaction.Notices.isEmpty());
            continue;
        }
        // Exactly one notice is expected, which shows that the checks stop at the first thing
        // missing. The assertion has to come before Notices[0] is read.
        ASSERT_EQ(interaction.Notices.size(), 1);
        EXPECT_EQ(interaction.Notices[0].Msg, c.Message);
        EXPECT_EQ(interaction.Notices[0].Caption, MessageText(c.Caption));
        EXPECT_EQ(interaction.Notices[0].DlgType, mtError);
    }
}

// Data of the single-analysis form get their analysis once, and only when the GUID names a
// configured analysis.
TEST_F(RunTest, TheSingleAnalysisFormIsConvertedOnce)
{
    for (auto [guid, converted] : {std::pair{"{A-1}", true}, std::pair{"{A-GONE}", false}}) {
        SCOPED_TRACE(guid);
        TKOwned<TKClass_PendraO_AnalyseExecute> run = TK_Kolvex::CreateRoot<TKClass_PendraO_AnalyseExecute>();
        // Builds data as the single-analysis form held them: one GUID and one norm list directly
        // on the run.
        run->SetSingleAnalyseConfGUID(Q(guid));
        run->SingleModelNorms()->AddEntry(Q("{M-1}"), Q("{N-1},{N-2}"));
        // The analysis list is removed before saving, so that the stream holds none and loading
        // meets the condition for the conversion.
        run->FreeObject(TKClass_PendraO_AnalyseExecute::ObjPendraO_Analyses);
        TKOwned<TKClass_PendraO_AnalyseExecute> loaded = Reloaded(*run);
        const TKClass_PendraO_Analyses* analyses = loaded->PendraO_Analyses();
        ASSERT_EQ(analyses->Count(), converted ? 1 : 0);
        // A converted run gives up its single GUID. One whose analysis isn't configured keeps it,
        // so the information isn't lost by loading and saving.
        EXPECT_EQ(loaded->SingleAnalyseConfGUID(), converted ? QString() : Q(guid));
        if (!converted)
            continue;
        EXPECT_EQ(analyses->Analyse(0)->GUID(), Q("{A-1}"));
        const TKClass_PendraO_ModelNorms* norms = analyses->Analyse(0)->ModelNorms();
        // The norms must come over exactly as they were, as one entry for {M-1} with both GUIDs,
        // and not be replaced or extended by default norms.
        ASSERT_EQ(norms->Count(), 1);
        EXPECT_EQ(norms->ModelNorm(0)->NormGUIDs(), Q("{N-1},{N-2}"));
        // Loaded again, the list is stored data: nothing is appended.
        TKOwned<TKClass_PendraO_AnalyseExecute> again = Reloaded(*loaded);
        EXPECT_EQ(again->PendraO_Analyses()->Count(), 1);
        // One more round, since the first reload is saved from a freshly converted run and this
        // one from a run that was only loaded.
        TKOwned<TKClass_PendraO_AnalyseExecute> third = Reloaded(*again);
        EXPECT_EQ(third->PendraO_Analyses()->Count(), 1);
    }
}

TEST_F(RunTest, ARunSurvivesTheStream)
{
    TKOwned<TKClass_PendraO_AnalyseExecute> run = TK_Kolvex::CreateRoot<TKClass_PendraO_AnalyseExecute>();
    // The umlaut checks that text outside ASCII survives the stream.
    run->SetName(Q("Lauf Süd"));
    run->SetActionGUIDs(Q("{F-1},{F-2}"));
    run->SetGroundMassGUIDs(Q("{G-1}"));
    run->SetComment(Q("two actions"));
    run->PendraO_Analyses()->AddAnalyse(Q("{A-1}"))->PrepareModelNorms(false);
    // Gives the stream an entry in the result list too, so that each kind of list the run owns is
    // filled.
    run->PostProcExeResults()->AddResult()->SetResultAnalysisGUID(Q("{R-1}"));
    const QByteArray bytes = Bytes(*run);
    TKOwned<TKClass_PendraO_AnalyseExecute> loaded = Reloaded(*run);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(run.get()));
    // Saving the loaded run must give the same bytes, so loading neither adds to nor drops
    // anything from what is stored.
    EXPECT_EQ(Bytes(*loaded), bytes);
    // The run was stored with its analysis list, so loading must not treat it as data of the
    // single-analysis form.
    EXPECT_FALSE(loaded->AnalysesAdded);
    EXPECT_EQ(loaded->PendraO_Analyses()->Analyse(0)->ModelNorms()->Count(), 2);
}

// ---------------------------------------------------------------------------------------------
// In a project

// Numeric parameters that vary: {P-RUN} of the analysis "Base", {P-GM} of a ground model with
// EC7, {P-ACT} of a pad with EC7.
class RunProjectTest : public FoundationProjectTest {
protected:
    void SetUp() override
    {
        // The base may skip or fail, which only ends its own SetUp; the parameters below need a
        // base that came through.
        FoundationProjectTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char* guid : {"{P-RUN}", "{P-GM}", "{P-ACT}"}) {
            TKClass_InputProperty* parameter = Config().InputProperties()->AddInputProperty();
            parameter->SetPropertyGUID(Q(guid));
            parameter->SetMacroName(Q(guid).mid(3, 3));
            parameter->SetPropertyType(iptp_numeric);
        }
        TKClass_Pendra_Analyses* analyses = Config().Pendra_Analyses();
        // A parameter only reaches an object through a reference. {P-RUN} hangs on the analysis
        // itself, while the other two hang on norm {N-1}, one on its ground-model side and one on
        // its foundation type {T-1}. Objects that don't choose Base with that norm have no value
        // to vary.
        analyses->FindAnalyse(Q("{A-1}"))->PropertyRefs()->AddRef(Q("{P-RUN}"));
        TKClass_Pendra_Analyse_Norm* ec7 =
            analyses->FindAnalyse(Q("{A-1}"))->Models()->FindModel(Q("{M-1}"))->Pendra_Norms()->FindNorm(Q("{N-1}"));
        ec7->GroundModel()->GMInputPropertyRefs()->AddRef(Q("{P-GM}"));
        ec7->Foundations()->FindEntry(Q("{T-1}"))->FoundationPropertyRefs()->AddRef(Q("{P-ACT}"));
    }
    // An object's analysis list with "Base" and its default norms.
    static void ChooseBase(TKClass_PendraO_Analyses& analyses)
    {
        analyses.AddAnalyse(Q("{A-1}"))->PrepareModelNorms(false);
    }
    // The value of the parameter as a list of the given entries.
    static void Vary(TKClass_InputPropertiesValues& values, const char* guid, const char* list)
    {
        // The value must exist already, so the owner's analysis has to be chosen, and for a run
        // PrepareProperties called, before Vary. The assertion leaves only this helper; the test
        // that called it goes on.
        TKClass_InputPropertyValue* value = values.GetPropertyValueByGUID(Q(guid));
        ASSERT_NE(value, nullptr) << guid;
        // The type is switched to a list before the entries are set. Each entry counts as one
        // variation, so "10,20" doubles the count.
        value->SetVariationType(ipnt_list);
        value->SetInputValueList(Q(list));
    }
    QString AddGroundModel(int locID, const char* name, const char* variations, const QString& prjID = u"PRJ001"_s)
    {
        // The project is a parameter so that a ground model can be stored outside the project the
        // run has open.
        return AddStored(u"K1GRGRM"_s, locID, Q(name), 1, [variations](TK_Kolvex& classData) {
            auto& groundMass = static_cast<TKClass_PendraO_GroundMass&>(classData);
            groundMass.SetName(Q(variations).isEmpty() ? Q("GM") : Q("GM ") + Q(variations));
            // Base has to be chosen before Vary, since {P-GM} belongs to one of its norms. Empty
            // variations leave the value alone, which counts as a single variation.
            ChooseBase(*groundMass.PendraO_Analyses());
            if (*variations)
                Vary(*groundMass.GroundModelPropertiesValues(), "{P-GM}", variations);
        }, prjID);
    }
    QString AddAction(int locID, const char* name, const char* variations, int kind = 1,
                      const char* analyse = "{A-1}")
    {
        // The kind decides between a generator action with 1 and a result action with 2. The
        // lambda copies its captures.
        return AddStored(u"K1GRACTN"_s, locID, Q(name), kind, [=](TK_Kolvex& classData) {
            auto& action = static_cast<TKClass_PendraO_Action&>(classData);
            action.SetName(Q(name));
            // The tree name is made different from the name, so a test can tell which of them a
            // pick list shows.
            action.SetTreeName(Q(name) + Q(" (result)"));
            // The type has to be {T-1}, because {P-ACT} is referenced by that foundation type
            // only.
            action.SetFoundationTypeGUID(Q("{T-1}"));
            action.PendraO_Analyses()->AddAnalyse(Q(analyse))->PrepareModelNorms(false);
            if (*variations)
                Vary(*action.InputPropertiesValues(), "{P-ACT}", variations);
        });
    }
    // A generator run of the open project with "Base" and norm lists giving 3 model-norm
    // variations.
    TKOwned<TKClass_PendraO_AnalyseExecute> NewRun()
    {
        // The run has no object around it, so it counts as a generator, and the project has to be
        // given to it by hand.
        TKOwned<TKClass_PendraO_AnalyseExecute> run = TK_Kolvex::CreateRoot<TKClass_PendraO_AnalyseExecute>();
        run->CurrentProject = &Project();
        ChooseBase(*run->PendraO_Analyses());
        // Replaces the default norm of {M-1} by three, so this analysis alone brings the factor 3
        // that the expected counts are based on.
        run->PendraO_Analyses()->Analyse(0)->ModelNorms()->FindModelNorm(Q("{M-1}"))->SetNormGUIDs(Q("{N-1},{N-2},{N-3}"));
        return run;
    }
};

TEST_P(RunProjectTest, VariationsMultiplyInputsModelNormsGroundModelsAndActions)
{
    const QString groundModel = AddGroundModel(1, "Slope", "1,2");
    const QString single = AddAction(2, "Pad 1", "");
    // A list of three entries, next to the action above with none: the two together bring 1 + 3 =
    // 4 to the product.
    const QString triple = AddAction(3, "Pad 3", "1,2,3");
    TKOwned<TKClass_PendraO_AnalyseExecute> run = NewRun();
    // Creates the value of {P-RUN} from the chosen analysis; Vary on the next line would not find
    // it otherwise.
    run->PrepareProperties();
    Vary(*run->InputPropertiesValues(), "{P-RUN}", "10,20");
    run->SetGroundMassGUIDs(groundModel);
    run->SetActionGUIDs(single + u',' + triple);
    // 2 inputs x 3 norms x 2 ground-model variations x (1 + 3) action variations.
    EXPECT_EQ(run->VariationCount(), Q("48"));
    // The same figure as a number for one analysis, where VariationCount returns the text for all
    // of them.
    EXPECT_EQ(run->SerieVariationCount(run->PendraO_Analyses()->Analyse(0)), 48);

    // A second analysis: its own count after the first, then the sum.
    run->PendraO_Analyses()->AddAnalyse(Q("{A-4}"))->PrepareModelNorms(false);
    // The new analysis shows up without a refresh, so the text as a whole isn't cached. The parts
    // stand in the order in which the analyses were added.
    EXPECT_EQ(run->VariationCount(), Q("48 + 16 = 64"));

    // The sums are cached until refreshed; GUIDs without object count nothing.
    run->SetGroundMassGUIDs(Q("{GONE}"));
    // Replacing the ground model doesn't change the count yet. Code that edits the GUID lists has
    // to call VariationCountRefreshed to see the effect.
    EXPECT_EQ(run->VariationCount(), Q("48 + 16 = 64"));
    // The missing ground model brings 0 variations and not 1, so each product falls to 0 whatever
    // the other factors are.
    EXPECT_EQ(run->VariationCountRefreshed(), Q("0 + 0 = 0"));
}

TEST_P(RunProjectTest, GroundModelsAndActionsLoadByGUIDFromAnyProject)
{
    // The two ground models have 2 and 3 variations, so the count tells which of them was loaded.
    const QString here = AddGroundModel(1, "Here", "1,2");
    const QString there = AddGroundModel(2, "There", "1,2,3", u"PRJ002"_s);
    const QString action = AddAction(3, "Pad", "");
    TKOwned<TKClass_PendraO_AnalyseExecute> run = NewRun();
    struct Case {
        QString GUID;
        bool Found;
        qint32 Variations;
    };
    // The last case is a GUID that exists but belongs to an action: it must not be loaded as a
    // ground model.
    for (const Case& c : {Case{here, true, 2}, Case{there, true, 3}, Case{Q("{NONE}"), false, 0}, Case{action, false, 0}}) {
        SCOPED_TRACE(c.GUID.toStdString());
        // A new target for each case, so that nothing left over from an earlier load can satisfy
        // the checks.
        TKOwned<TKClass_PendraO_GroundMass> groundMass = TK_Kolvex::CreateRoot<TKClass_PendraO_GroundMass>();
        EXPECT_EQ(run->LoadGroundMassByGUID(c.GUID, *groundMass), c.Found);
        if (c.Found) {
            EXPECT_EQ(groundMass->GUID(), c.GUID);
            EXPECT_EQ(groundMass->VariationCount(), c.Variations);
        }
    }
    TKOwned<TKClass_PendraO_Action> loaded = TK_Kolvex::CreateRoot<TKClass_PendraO_Action>();
    EXPECT_TRUE(run->LoadActionByGUID(action, *loaded));
    EXPECT_EQ(loaded->Name(), Q("Pad"));
    // Without a project nothing loads.
    run->CurrentProject = nullptr;
    // Only the return value counts here, as the target still holds the action loaded before.
    EXPECT_FALSE(run->LoadActionByGUID(action, *loaded));
}

// A generator offers the project's generator actions prepared for its analyses, and keeps
// only those of its chosen GUIDs; a result offers the result actions it names, by tree name.
TEST_P(RunProjectTest, ThePickListsOfferWhatTheRunCanUse)
{
    const QString base = AddAction(1, "Base pad", "");
    // Prepared for {A-4}, which the run doesn't have. The third action fits the analysis but is a
    // result, so each of the two fails a different condition.
    const QString other = AddAction(2, "Other pad", "", 1, "{A-4}");
    const QString result = AddAction(3, "Result pad", "", 2);
    TKOwned<TKClass_PendraO_AnalyseExecute> run = NewRun();
    run->PendraO_Analyses()->Analyse(0)->ModelNorms()->FindModelNorm(Q("{M-1}"))->SetNormGUIDs(Q("{N-1}"));
    // The usable GUID stands between one for the wrong analysis and one without an object, so the
    // filter has to look at each entry and not just at the first.
    run->SetActionGUIDs(other + u',' + base + Q(",{GONE}"));
    run->PrepareInputAction();
    EXPECT_EQ(run->ActionGUIDs(), base);
    // The saved list is the filtered one as well, so going back to a list later doesn't bring the
    // dropped GUIDs back.
    EXPECT_EQ(run->SaveActionGUIDSList, base);
    TKClass_InputPropertyValue* pick = run->InputActionGUIDS();
    EXPECT_EQ(pick->PropertyDefinitions()->Description(), MessageText(4938));
    // With one action left, the pick shows its name as an editable constant.
    EXPECT_EQ(pick->InputValue(), Q("Base pad"));
    EXPECT_EQ(pick->VariationType(), ipnt_constant);
    EXPECT_TRUE(pick->AllowEdit);
    EXPECT_FALSE(pick->ShowUseInAnalysisName);

    TKOwned<TKClass_KolvexCollection> items = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    // Even when asked for a list, the pick offers one item: Other pad is prepared for another
    // analysis and Result pad is no generator action.
    pick->GetPossiblePickupItems(items.get(), ipnt_list);
    ASSERT_EQ(items->Count(), 1);
    // String property 2 of an item holds the action's GUID, which is what the choice below has to
    // put into the run.
    EXPECT_EQ(items->CollectionItemClass(0)->GetPVString(2), base);

    // The user picks a single action; a list brings back the saved list.
    pick->SetVariationType(ipnt_constant);
    run->ActionGUIDsValueChange(pick, items->CollectionItemClass(0));
    EXPECT_EQ(run->ActionGUIDs(), base);
    // Set directly to something other than the current GUIDs, otherwise a handler that did nothing
    // would pass the next check.
    run->SaveActionGUIDSList = base + u',' + other;
    pick->SetVariationType(ipnt_list);
    run->ActionGUIDsValueChange(pick, nullptr);
    EXPECT_EQ(run->ActionGUIDs(), base + u',' + other);
    pick->SetVariationType(ipnt_constant);
    // A constant without a chosen item means that nothing is picked, so the list is emptied
    // instead of keeping its old value.
    run->ActionGUIDsValueChange(pick, nullptr);
    EXPECT_TRUE(run->ActionGUIDs().isEmpty());

    // A result run: the actions it names among the results, in any project.
    TKOwned<TKClass_KolvexObject> resultRun = Create(u"K1GRANLY"_s, 9);
    // Option 2 makes the object a result, which IsGenerator confirms below before the pick list is
    // checked.
    resultRun->GENDATA_SetFieldContentInteger(u"OBJECTOPT"_s, 2, true);
    auto* stored = static_cast<TKClass_PendraO_AnalyseExecute*>(ClassData(*resultRun));
    EXPECT_FALSE(stored->IsGenerator());
    stored->SetActionGUIDs(result);
    stored->PrepareInputAction();
    // A result run shows the tree name, here "Result pad (result)", can't be edited, and keeps the
    // GUIDs it was stored with.
    EXPECT_EQ(stored->InputActionGUIDS()->InputValue(), Q("Result pad (result)"));
    EXPECT_FALSE(stored->InputActionGUIDS()->AllowEdit);
    EXPECT_EQ(stored->ActionGUIDs(), result);
}

// The generator question of actions and runs in objects, as OBJECTOPT says; a run's process
// type follows its object type.
TEST_P(RunProjectTest, ObjectsAreGeneratorsOrResultsByTheirOptions)
{
    struct Case {
        const char* Type;
        int Kind;
        bool Generator;
        TPendraAnalysisProcessType Process;
    };
    // Kind changes only the generator answer and the object type only the process type. An action
    // reports panltp_basic as well, since it answers through the same interface.
    for (const Case& c : {Case{"K1GRACTN", 1, true, panltp_basic}, Case{"K1GRACTN", 2, false, panltp_basic},
                          Case{"K1GRANLY", 1, true, panltp_basic}, Case{"K1GRANLY", 2, false, panltp_basic},
                          Case{"K1GRPANL", 1, true, panltp_postprocessing}}) {
        SCOPED_TRACE(std::string(c.Type) + " " + std::to_string(c.Kind));
        // Static, so the number keeps counting across the loop and each object gets its own ID,
        // from 21 on.
        static int locID = 20;
        TKOwned<TKClass_KolvexObject> object = Create(Q(c.Type), ++locID);
        object->GENDATA_SetFieldContentInteger(u"OBJECTOPT"_s, c.Kind, true);
        TK_Kolvex* classData = ClassData(*object);
        ASSERT_NE(classData, nullptr);
        // Actions and runs are different classes, so the question is put through the interface
        // they share. The cast gives null for class data that doesn't implement it.
        auto* owner = dynamic_cast<IPendraAnalysesOwner*>(classData);
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(owner->IsGenerator(), c.Generator);
        EXPECT_EQ(owner->AnalysisProcessType(), c.Process);
    }
}

// A new run object in the project: the link prepares it with the default unit system, and
// loading it again names its object and binds it to its project.
TEST_P(RunProjectTest, ARunObjectIsPreparedWhenCreatedAndLoaded)
{
    TKOwned<TKClass_KolvexObject> object = Create(u"K1GRANLY"_s, 30);
    auto* run = static_cast<TKClass_PendraO_AnalyseExecute*>(ClassData(*object));
    ASSERT_NE(run, nullptr);
    // The object's field and the run must carry the same GUID from creation on, as other objects
    // refer to the run by it.
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"OBJECTGUID"_s), run->GUID());
    EXPECT_TRUE(run->IsGenerator());
    // The analysis comes first: PrepareProperties takes {P-RUN} from the references of the chosen
    // analysis, and without one there would be nothing to create.
    ChooseBase(*run->PendraO_Analyses());
    // The service is reached through a pointer that is dereferenced on the next line, so a missing
    // one has to end the test here.
    ASSERT_NE(KolvexFoundationAnalysis(), nullptr);
    KolvexFoundationAnalysis()->PrepareProperties(*run);
    ASSERT_EQ(run->InputPropertiesValues()->Count(), 1);
    EXPECT_EQ(run->InputPropertiesValues()->Value(0)->PropertyGUID(), Q("{P-RUN}"));
    run->SetName(Q("Run north"));
    // Both tables are marked as updated after the last change to the run and before OBJECT_Save.
    object->GENDATA_GetKolvexClassTable()->GetTableData()->WasUpdateC = true;
    object->TABLES_FindTable(u"K1GROOPT"_s)->GetTableData()->WasUpdateC = true;
    Project().OBJECT_Save(*object, {});

    // A second object with the same number is filled from the project, so the checks below see
    // stored data and not the run still held in memory.
    TKOwned<TKClass_KolvexObject> loaded = NewObject(u"K1GRANLY"_s, 30);
    Project().OBJECT_LoadByID(*loaded, 30, TLTO_TabSet(), TLTO_TabSet());
    auto* again = static_cast<TKClass_PendraO_AnalyseExecute*>(ClassData(*loaded));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->CurrentProject, &Project());
    // The name was set on the run only, so finding it in the object's LONGNAME shows that it was
    // carried over to the object.
    EXPECT_EQ(loaded->GENDATA_GetFieldContent(u"LONGNAME"_s), Q("Run north"));
    // Still one value: preparing the run again on load must not add {P-RUN} a second time.
    EXPECT_EQ(again->InputPropertiesValues()->Count(), 1);
}

// Runs each TEST_P of this fixture once on SQLite; the RunTest cases above need no backend and
// aren't affected.
INSTANTIATE_TEST_SUITE_P(Backends, RunProjectTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_PendraO_AnalyseExecute_test
