// Model norms of an object: the norm list text, the pick list by context and variant with its
// exclusive norms, the pick-list value as its editor drives it, loading after a catalogue
// change, variation counts and the validation order.

#include "foundation/TK_PendraO_ModelNorm.h"

#include "config/TK_InputPropertyValue.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "tests/foundation/Analyses_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace TK_PendraO_ModelNorm_test {
namespace {

// Turns a UTF-8 literal into a QString. An empty literal compares equal to QString(), so the
// tables may write "no text" either way.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// The names of pick-list items.
QStringList Names(const TK_Kolvex& items)
{
    // Keeps the collection's order, so comparing the result with an expected list checks the
    // sequence as well as the content. The cast result is used unchecked, so items may hold only
    // TK_Kolvex objects.
    QStringList names;
    for (TK_Object* child : items)
        names.append(ObjectAs<TK_Kolvex>(child)->UserClassName());
    return names;
}

// Each test builds its object tree with Make and works on the returned model norm. The tree hangs
// on Owner, because the model norm finds its context (foundation, ground model or analysis) by the
// objects above it.
class ModelNormTest : public AnalysesTest {
protected:
    // A model norm of the model in an entry of the analysis, held by a ground model, an action
    // or a run (or by nothing) that is a generator or not.
    enum TOwner { own_None, own_GroundMass, own_Action, own_Run };
    // Builds owner, analysis list, entry and model norm from the top down and returns the
    // innermost one. The pointer belongs to the tree in Owner: the next call replaces that tree,
    // so a model norm from an earlier call must not be used afterwards.
    TKClass_PendraO_ModelNorm* Make(TOwner owner, const char* analyse, const char* model, const char* norms,
                                    bool generator = true)
    {
        // Every enumerator of TOwner has a case that sets this. A new enumerator without one would
        // leave it null, and AddAnalyse below would be called through a null pointer.
        TKClass_PendraO_Analyses* list = nullptr;
        switch (owner) {
        case own_None:
            Owner = TK_Kolvex::CreateRoot<TKClass_PendraO_Analyses>();
            // Here the list itself is the root, so nothing above it can tell whether it is a
            // generator, and the generator argument has no effect.
            list = static_cast<TKClass_PendraO_Analyses*>(Owner.get());
            break;
        case own_GroundMass: {
            // The holder keeps its own type until Generator is set and the list is fetched, since
            // Owner knows only the base type. release() then hands the object over without
            // destroying it, so list stays valid.
            TKOwned<TTestGroundMass> groundMass = TK_Kolvex::CreateRoot<TTestGroundMass>();
            groundMass->Generator = generator;
            list = groundMass->Analyses();
            Owner.reset(groundMass.release());
            break;
        }
        case own_Action: {
            TKOwned<TTestAction> action = TK_Kolvex::CreateRoot<TTestAction>();
            action->Generator = generator;
            // The action needs a foundation type because validation compares it with the types a
            // norm is meant for. With {T-1}, the norm {N-1} passes and {N-8} is refused in the
            // validation test.
            action->SetFoundationTypeGUID(Q("{T-1}"));
            list = action->PendraO_Analyses();
            Owner.reset(action.release());
            break;
        }
        case own_Run: {
            TKOwned<TTestRun> run = TK_Kolvex::CreateRoot<TTestRun>();
            run->Generator = generator;
            list = run->PendraO_Analyses();
            Owner.reset(run.release());
            break;
        }
        }
        TKClass_PendraO_Analyse* entry = list->AddAnalyse(Q(analyse));
        // The GUID text is handed over unchanged, blanks and empty parts included, so tests can
        // feed in untidy lists such as " , ".
        return entry->ModelNorms()->AddEntry(Q(model), Q(norms));
    }
    // Keeps the tree of the last Make call alive until the next call or the end of the test.
    TKOwned<TK_Kolvex> Owner;
};

TEST_F(ModelNormTest, TheNormListIsSplitAtCommasTrimmedAndWithoutEmptyParts)
{
    // Splitting at the commas gives " {N-1} ", an empty part and " {N-2} ". Trimming and dropping
    // the empty part leaves two GUIDs.
    TKClass_PendraO_ModelNorm* modelNorm = Make(own_None, "{A-1}", "{M-1}", " {N-1} ,, {N-2} ");
    TStringList guids;
    modelNorm->GetNormGUIDsList(guids);
    EXPECT_EQ(guids.ToQStringList(), (QStringList{Q("{N-1}"), Q("{N-2}")}));
    EXPECT_EQ(modelNorm->NormCount(), 2);
    // The test for a GUID ignores case: "{n-2}" matches the stored "{N-2}".
    EXPECT_TRUE(modelNorm->HasNormGUID(Q("{n-2}")));
    EXPECT_FALSE(modelNorm->HasNormGUID(Q("{N-3}")));
    // Names are joined by a bare comma in the order of the GUIDs. The exchange names "ec7" and
    // "din" are a separate set from the display names.
    EXPECT_EQ(modelNorm->NormNames(), Q("EC7,DIN"));
    EXPECT_EQ(modelNorm->NormNamesXML(), Q("ec7,din"));
    EXPECT_EQ(modelNorm->ModelName(), Q("Bearing capacity"));
    EXPECT_EQ(modelNorm->ModelNameXML(), Q("bc"));
    EXPECT_EQ(modelNorm->UserClassName(), Q("Bearing capacity : EC7,DIN"));
}

TEST_F(ModelNormTest, DisplayNamesWithoutModelOrNorm)
{
    struct Row {
        const char* Analyse;
        const char* Model;
        const char* Norms;
        const char* Expected;
    };
    for (const Row& row : {Row{"{A-1}", "{M-1}", "", "Bearing capacity : ???"},
                           Row{"{A-1}", "{M-1}", "{N-9}", "Bearing capacity : ???"},
                           // The model was removed from the catalogue: no model, no norms offered.
                           Row{"{A-1}", "{M-GONE}", "{N-1}", " : ???"}, Row{"{A-GONE}", "{M-1}", "{N-1}", " : ???"}}) {
        SCOPED_TRACE(row.Expected);
        TKClass_PendraO_ModelNorm* modelNorm = Make(own_None, row.Analyse, row.Model, "");
        // The entry is made without norms and gets them through the setter, so the display name
        // has to come from the current GUIDs.
        modelNorm->SetNormGUIDs(Q(row.Norms));
        EXPECT_EQ(modelNorm->UserClassName(), Q(row.Expected));
        const TKOwned<TKClass_KolvexCollection> items = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
        // Wrapping the pointer in a QByteArray makes == compare the characters; two const char*
        // would be compared by address.
        if (QByteArray(row.Model) == "{M-GONE}" || QByteArray(row.Analyse) == "{A-GONE}") {
            modelNorm->GetPossibleNormConfigs(items.get(), ipnt_constant);
            EXPECT_EQ(items->Count(), 0);
        }
    }
}

// The possible norms: active ones only; the exclusive norm "DIN" is left out of the list
// variants, and a current exclusive norm is the only one a list offers.
TEST_F(ModelNormTest, PossibleNormsByContextAndVariant)
{
    struct Row {
        const char* Name;
        TOwner Owner;
        const char* Norms;
        TInputPropertyVariationType Variant;
        QStringList Possible;
    };
    // Expected lists in catalogue order. The inactive norm "Old" is in neither of them.
    const QStringList all{Q("EC7"), Q("DIN")};
    const QStringList plain{Q("EC7")};
    // The current choice matters only for ipnt_list: with {N-1},{N-2} the exclusive DIN is the
    // only norm offered. ipnt_listAllButton offers EC7 even while DIN is the current norm, and
    // ipnt_constant offers both.
    for (const Row& row : {Row{"constant", own_GroundMass, "{N-1}", ipnt_constant, all},
                           Row{"list", own_GroundMass, "{N-1}", ipnt_list, plain},
                           Row{"all button", own_GroundMass, "{N-1}", ipnt_listAllButton, plain},
                           Row{"exclusive current, list", own_GroundMass, "{N-1},{N-2}", ipnt_list, {Q("DIN")}},
                           Row{"exclusive current, all button", own_Action, "{N-2}", ipnt_listAllButton, plain},
                           Row{"exclusive in a run's analysis", own_Run, "{N-2}", ipnt_list, {Q("DIN")}},
                           Row{"outside any analysis context", own_None, "{N-2}", ipnt_list, {Q("DIN")}}}) {
        SCOPED_TRACE(row.Name);
        TKClass_PendraO_ModelNorm* modelNorm = Make(row.Owner, "{A-1}", "{M-1}", row.Norms);
        // A new collection for each row, so that items of an earlier row cannot count towards this
        // one.
        const TKOwned<TKClass_KolvexCollection> items = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
        modelNorm->GetPossibleNormConfigs(items.get(), row.Variant);
        EXPECT_EQ(Names(*items), row.Possible);
    }
    // Defaults: active and default only ("Old" is inactive).
    TKClass_PendraO_ModelNorm* modelNorm = Make(own_GroundMass, "{A-1}", "{M-1}", "");
    const TKOwned<TKClass_KolvexCollection> defaults = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    // The entry has no norm, so the result comes from the catalogue's default flags and not from a
    // selection.
    modelNorm->GetDefaultNormConfigs(defaults.get());
    EXPECT_EQ(Names(*defaults), plain);
}

// Exclusivity follows the context: foundation, else ground model, else analysis.
TEST_F(ModelNormTest, ExclusiveNormsFollowTheContext)
{
    // Points into the shared configuration, not into an entry, so changed flags apply to every
    // model norm made afterwards.
    TKClass_Pendra_Analyse_Norm* din =
        Config().Pendra_Analyses()->FindAnalyse(Q("{A-1}"))->Models()->FindModel(Q("{M-1}"))->Pendra_Norms()->FindNorm(Q("{N-2}"));
    struct Row {
        TOwner Owner;
        bool Foundation;
        bool GroundModel;
        bool Analysis;
        bool Exclusive;
    };
    // Each owner has two rows: one with only its own flag set and one with only the other two set.
    // Reading the wrong flag therefore fails in both rows.
    for (const Row& row : {Row{own_Action, true, false, false, true}, Row{own_Action, false, true, true, false},
                           Row{own_GroundMass, false, true, false, true}, Row{own_GroundMass, true, false, true, false},
                           Row{own_Run, false, false, true, true}, Row{own_Run, true, true, false, false}}) {
        // All three flags are set for every row, so none is left over from the row before.
        din->SetUseForExclusiveFoundation(row.Foundation);
        din->SetUseForExclusiveGroundModel(row.GroundModel);
        din->SetUseForExclusiveAnalysis(row.Analysis);
        TKClass_PendraO_ModelNorm* modelNorm = Make(row.Owner, "{A-1}", "{M-1}", "{N-1},{N-2}");
        SCOPED_TRACE(int(row.Owner));
        EXPECT_EQ(modelNorm->ExclusiveNorms(), row.Exclusive ? Q("DIN") : QString());
        QString text;
        // The list reports the exclusive norms of its entries as "model: norms" and leaves the
        // text empty when there are none.
        EXPECT_EQ(ObjectAs<TKClass_PendraO_ModelNorms>(modelNorm->ParentKolvex)->HasExclusiveModels(text), row.Exclusive);
        EXPECT_EQ(text, row.Exclusive ? Q("Bearing capacity: DIN") : QString());
    }
}

// The pick-list value as its editor drives it: one norm as a constant stores exactly that GUID;
// switching to a list restores the GUIDs of the last list selection.
TEST_F(ModelNormTest, ThePickListValueEditsTheNorms)
{
    TKClass_PendraO_ModelNorm* modelNorm = Make(own_GroundMass, "{A-1}", "{M-2}", "{N-4},{N-5}");
    // Takes the current norms over into the pick-list value, so it has to run before the value is
    // read.
    modelNorm->PrepareInputModelNorm();
    TKClass_InputPropertyValue* value = modelNorm->InputModelNorm();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->PropertyDefinitions()->Description(), Q("Applicable settlement"));
    EXPECT_EQ(value->InputValue(), Q("S1,S2"));
    EXPECT_EQ(value->InputValueList(), Q("S1,S2"));
    // Two norms make the value a list; a single norm makes it a constant, as the read-only test
    // shows.
    EXPECT_EQ(value->VariationType(), ipnt_list);
    // The value holds the names, while SaveInputValueList remembers the GUIDs of the last list
    // selection. Restoring the list later depends on it.
    EXPECT_EQ(modelNorm->SaveInputValueList, Q("{N-4},{N-5}"));
    EXPECT_FALSE(value->ShowUseInAnalysisName);
    EXPECT_TRUE(value->AllowEdit);

    // A constant picked from the possible items.
    const TKOwned<TKClass_KolvexCollection> items = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    value->GetPossiblePickupItems(items.get(), ipnt_constant);
    ASSERT_EQ(Names(*items), (QStringList{Q("S1"), Q("S2")}));
    // The variation type is set before the change is reported, because the handler uses it to
    // decide where the norms come from. As a constant it takes the picked item, here S2 with
    // {N-5}.
    value->SetVariationType(ipnt_constant);
    value->OnPropertyValueChange(value, ObjectAs<TK_Kolvex>(items->At(1)));
    EXPECT_EQ(modelNorm->NormGUIDs(), Q("{N-5}"));
    // Back to the list: the last list selection.
    value->SetVariationType(ipnt_list);
    // In the list variant no item is needed: the GUIDs come from SaveInputValueList, which the
    // constant step left at "{N-4},{N-5}".
    value->OnPropertyValueChange(value, nullptr);
    EXPECT_EQ(modelNorm->NormGUIDs(), Q("{N-4},{N-5}"));
    // A new list selection through the pick list.
    const TKOwned<TKClass_KolvexCollection> chosen = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    chosen->AddClassCopyToCollection(items->At(1) ? ObjectAs<TK_Kolvex>(items->At(1)) : nullptr);
    // Setting the items in the list variant changes both the norms and the remembered selection,
    // so a later return to the list gives only {N-5}.
    value->SetCurrentPickupItems(chosen.get());
    EXPECT_EQ(modelNorm->NormGUIDs(), Q("{N-5}"));
    EXPECT_EQ(modelNorm->SaveInputValueList, Q("{N-5}"));
    const TKOwned<TKClass_KolvexCollection> current = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    value->GetCurrentPickupItems(current.get());
    EXPECT_EQ(Names(*current), QStringList{Q("S2")});
    // A constant without a selected norm clears the choice; the analysis-name switch follows.
    value->SetVariationType(ipnt_constant);
    value->SetUseInAnalysisName(true);
    // The same null item means something else for a constant: nothing is selected, so the norms
    // become empty. The same call carries the analysis-name switch over to the model norm.
    value->OnPropertyValueChange(value, nullptr);
    EXPECT_EQ(modelNorm->NormGUIDs(), QString());
    EXPECT_TRUE(modelNorm->UseNormInAnalysisName());
    // All or the default items.
    modelNorm->PrepareInputModelNorm();
    // True picks the default items, here only {N-4}; false picks all possible ones.
    value->SelectAllOrDefaultPickupItems(true);
    EXPECT_EQ(modelNorm->NormGUIDs(), Q("{N-4}"));
    value->SelectAllOrDefaultPickupItems(false);
    EXPECT_EQ(modelNorm->NormGUIDs(), Q("{N-4},{N-5}"));
}

TEST_F(ModelNormTest, ThePickListValueOutsideAGeneratorIsReadOnly)
{
    struct Row {
        TOwner Owner;
        bool Generator;
        const char* Caption;
        bool ShowName;
        bool Edit;
    };
    // The caption depends on the owner alone: actions and ground models get the prefix
    // "Applicable" and a small first letter. The name switch and editing depend on the generator
    // flag in these rows.
    for (const Row& row : {Row{own_Run, true, "Bearing capacity", true, true},
                           Row{own_Run, false, "Bearing capacity", false, false},
                           Row{own_Action, true, "Applicable bearing capacity", true, true},
                           Row{own_GroundMass, false, "Applicable bearing capacity", false, false},
                           Row{own_None, true, "Bearing capacity", false, false}}) {
        SCOPED_TRACE(row.Caption);
        TKClass_PendraO_ModelNorm* modelNorm = Make(row.Owner, "{A-1}", "{M-1}", "{N-1}", row.Generator);
        modelNorm->PrepareInputModelNorm();
        const TKClass_InputPropertyValue* value = modelNorm->InputModelNorm();
        EXPECT_EQ(value->PropertyDefinitions()->Description(), Q(row.Caption));
        EXPECT_EQ(value->VariationType(), ipnt_constant);
        EXPECT_EQ(value->ShowUseInAnalysisName, row.ShowName);
        EXPECT_EQ(value->ShowVariations, row.Edit);
        EXPECT_EQ(value->AllowEdit, row.Edit);
        // Without an owner the answer is false, although that row passes true for the generator.
        EXPECT_EQ(modelNorm->IsInGenerator(), row.Owner != own_None && row.Generator);
    }
    // An exclusive current norm empties the list texts.
    TKClass_PendraO_ModelNorm* exclusive = Make(own_GroundMass, "{A-1}", "{M-1}", "{N-1},{N-2}");
    // The value still shows both current names, but the list text and the remembered GUIDs stay
    // empty, since an exclusive norm cannot be part of a list.
    exclusive->PrepareInputModelNorm();
    EXPECT_EQ(exclusive->InputModelNorm()->InputValueList(), QString());
    EXPECT_EQ(exclusive->SaveInputValueList, QString());
    EXPECT_EQ(exclusive->InputModelNorm()->InputValue(), Q("EC7,DIN"));
}

TEST_F(ModelNormTest, TheExchangeValueChoosesTheNormByItsName)
{
    TKClass_PendraO_ModelNorm* modelNorm = Make(own_Run, "{A-1}", "{M-1}", "{N-1}");
    // The named norm replaces the current one instead of being added: {N-1} is gone and only {N-2}
    // is left.
    modelNorm->SetFromXMLValue(Q("DIN"));
    EXPECT_EQ(modelNorm->NormGUIDs(), Q("{N-2}"));
    // A name that leads to no selectable norm clears the choice; the earlier {N-2} is not kept.
    modelNorm->SetFromXMLValue(Q("old"));
    EXPECT_EQ(modelNorm->NormGUIDs(), QString());
}

// Loaded data keep only the norms the model still has.
TEST_F(ModelNormTest, LoadingDropsNormsNoLongerInTheModel)
{
    TKClass_PendraO_ModelNorm* modelNorm = Make(own_GroundMass, "{A-1}", "{M-1}", "{N-1},{N-GONE},{N-2}");
    // Walks up from the model norm to its analysis entry, because the whole entry is saved and
    // loaded, not the single norm.
    TK_Kolvex* entry = modelNorm->GetParentClass(TK_KolvexClass::Of<TKClass_PendraO_Analyse>());
    QByteArray bytes = StreamBytes(*entry);
    // QBuffer reads directly from bytes, so the array has to outlive it and must not change while
    // loading.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TKOwned<TKClass_PendraO_Analyse> loaded = TK_Kolvex::CreateRoot<TKClass_PendraO_Analyse>();
    loaded->LoadKolvexClassFromStream(&buffer);
    // The saved entry held only {M-1}; loading adds the catalogue's other model, which makes two.
    ASSERT_EQ(loaded->ModelNorms()->Count(), 2);
    // {N-GONE} is dropped and the remaining GUIDs keep their order.
    EXPECT_EQ(loaded->ModelNorms()->FindModelNorm(Q("{M-1}"))->NormGUIDs(), Q("{N-1},{N-2}"));
    // The missing model came with its default norms.
    EXPECT_EQ(loaded->ModelNorms()->ModelNorm(1)->ModelGUID(), Q("{M-2}"));
    EXPECT_EQ(loaded->ModelNorms()->ModelNorm(1)->NormGUIDs(), Q("{N-4}"));
}

TEST_F(ModelNormTest, VariationCountsMultiplyTheNormCounts)
{
    TKClass_PendraO_ModelNorm* first = Make(own_GroundMass, "{A-1}", "{M-1}", "{N-1},{N-2}");
    auto* norms = ObjectAs<TKClass_PendraO_ModelNorms>(first->ParentKolvex);
    EXPECT_EQ(norms->VariationCount(), 2);
    TKClass_PendraO_ModelNorm* second = norms->AddEntry(Q("{M-2}"), Q("{N-4},{N-5},{N-9}"));
    // Two norms times three GUIDs gives 6 variations.
    EXPECT_EQ(norms->VariationCount(), 6);
    second->SetNormGUIDs(QString());
    // One model without a norm makes the whole product zero: 2 times 0.
    EXPECT_EQ(norms->VariationCount(), 0);
    norms->FreeAll();
    // An empty list gives 1, the neutral value of a product, so it does not cancel the variations
    // of other inputs.
    EXPECT_EQ(norms->VariationCount(), 1);
}

TEST_F(ModelNormTest, ValidationReportsTheFirstFailingRule)
{
    // The blank line between the heading of a message and its text.
    const QString lines = Q("\r\n\r\n");
    struct Row {
        const char* Name;
        TOwner Owner;
        bool Generator;
        const char* Analyse;
        const char* Model;
        const char* Norms;
        QString Error;
    };
    // The text " , " counts as no norm, since both parts are empty after trimming. For {N-1},{N-7}
    // the first norm passes and the second is reported, by its GUID because the model has no name
    // for it. The last three rows pass because there is no generator, no owner or no known
    // analysis to check against.
    for (const Row& row :
         {Row{"no norm", own_Action, true, "{A-1}", "{M-1}", "", Q("Bearing capacity:") + lines + Q("Input required!")},
          Row{"no norm in a run", own_Run, true, "{A-4}", "{M-5}", " , ", Q("Other model:") + lines + MessageText(5908)},
          Row{"not for the foundation's type", own_Action, true, "{A-4}", "{M-5}", "{N-8}",
              Q("Other\r\nOther model\r\nO1") + lines + MessageText(4669)},
          Row{"norm the model lacks", own_Action, true, "{A-1}", "{M-1}", "{N-1},{N-7}",
              Q("Base\r\nBearing capacity\r\n{N-7}") + lines + MessageText(4669)},
          Row{"valid", own_Action, true, "{A-1}", "{M-1}", "{N-1}", QString()},
          Row{"result", own_Action, false, "{A-1}", "{M-1}", "", QString()},
          Row{"no owner", own_None, true, "{A-1}", "{M-1}", "", QString()},
          Row{"unknown analysis", own_GroundMass, true, "{A-GONE}", "{M-1}", "{N-1}", QString()}}) {
        SCOPED_TRACE(row.Name);
        TKClass_PendraO_ModelNorm* modelNorm = Make(row.Owner, row.Analyse, row.Model, row.Norms, row.Generator);
        // A new info for each row: a valid object has to leave the message empty, which an older
        // error would hide.
        TTK_ValidInfo info;
        EXPECT_EQ(modelNorm->ClassIsValid(info), row.Error.isEmpty());
        EXPECT_EQ(info.ErrorMessage, row.Error);
        if (!row.Error.isEmpty())
            EXPECT_EQ(info.InvalidClass, modelNorm);
    }
}

// An exclusive norm in a list of two analyses that do not depend on each other is refused; an
// analysis that another configured analysis depends on may use it.
TEST_F(ModelNormTest, ExclusiveNormsAreRefusedBesideAnotherAnalysis)
{
    // The flag for ground models is the one that counts here, because the entry below is held by a
    // ground model.
    Config().Pendra_Analyses()->FindAnalyse(Q("{A-4}"))->Models()->Model(0)->Pendra_Norms()->Norm(0)->SetUseForExclusiveGroundModel(true);
    TKClass_PendraO_ModelNorm* modelNorm = Make(own_GroundMass, "{A-4}", "{M-5}", "{N-8}");
    // Three steps up: the list of model norms, the analysis entry, then the list of analyses.
    auto* list = ObjectAs<TKClass_PendraO_Analyses>(modelNorm->ParentKolvex->ParentKolvex->ParentKolvex);
    ASSERT_NE(list, nullptr);
    TTK_ValidInfo alone;
    // An exclusive norm is accepted as long as its analysis is the only one in the list.
    EXPECT_TRUE(modelNorm->ClassIsValid(alone)) << alone.ErrorMessage.toStdString();
    // Adding a second analysis makes the unchanged model norm invalid, as validation looks at the
    // neighbouring entries on each call.
    TKClass_PendraO_Analyse* base = list->AddAnalyse(Q("{A-1}"));
    TTK_ValidInfo beside;
    EXPECT_FALSE(modelNorm->ClassIsValid(beside));
    EXPECT_EQ(beside.ErrorMessage,
              Q("Other\r\n\r\nThe following exclusive models may not be used:\r\n\r\nOther model: O1"));
    // "Middle" depends on "Base": its exclusive norm is allowed beside "Other".
    TKClass_PendraO_ModelNorm* din = base->ModelNorms()->AddEntry(Q("{M-1}"), Q("{N-2}"));
    TTK_ValidInfo prerequisite;
    // The permission is asked of the analysis entry, and validation of its norm has to agree with
    // it.
    EXPECT_TRUE(base->ExclusiveModelsAllowed());
    EXPECT_TRUE(din->ClassIsValid(prerequisite)) << prerequisite.ErrorMessage.toStdString();
}

} // namespace
} // namespace TK_PendraO_ModelNorm_test
