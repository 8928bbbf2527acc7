// The template of a new foundation action as the object-creation dialog builds it through the
// link's interface: a copy of the foundation classes with the project's actions added, the
// chosen action made the configuration's template, and the next action object made from it.

#include "foundation/TK_PendraO_Action.h"

#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyRef.h"
#include "config/TK_InputPropertyValue.h"
#include "core/model/TK_KolvexStringList.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_FD.h"
#include "foundation/TK_Pendra_Analyse_FD_Type.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_PendraO_Actions.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "projects/KolvexObjectCalcServices.h"
#include "tests/foundation/FoundationProject_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_PendraO_ActionTemplate_test {
namespace {

// Keeps the order of the list, so comparing the result checks which items there are and also their
// sequence.
QStringList Names(const QList<TK_Kolvex*>& items)
{
    QStringList names;
    for (const TK_Kolvex* item : items)
        names.append(item->UserClassName());
    return names;
}

// Adds to the project fixture one parameter asked for by a norm and one predefined pad that
// already holds a value for it. The test follows both from the configuration through the copied
// classes into new objects.
class ActionTemplateTest : public FoundationProjectTest {
protected:
    void SetUp() override
    {
        // A skip or fatal assertion inside the base SetUp only leaves that function. Without the
        // check after it, the lines below would go on with a configuration that may not be set up.
        FoundationProjectTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The default norm of "Base" asks a pad for a load.
        TKClass_InputProperty* load = Config().InputProperties()->AddInputProperty();
        // The same GUID is referenced from the norm's entry for {T-1} below. Parameter and
        // reference both have to exist before the pad's norms are prepared, because the pad gets
        // its values from them.
        load->SetPropertyGUID(u"{P-LOAD}"_s);
        load->SetMacroName(u"LOAD"_s);
        Config()
            .Pendra_Analyses()
            ->FindAnalyse(u"{A-1}"_s)
            ->Models()
            ->FindModel(u"{M-1}"_s)
            ->Pendra_Norms()
            ->FindNorm(u"{N-1}"_s)
            ->Foundations()
            ->FindEntry(u"{T-1}"_s)
            ->FoundationPropertyRefs()
            ->AddRef(u"{P-LOAD}"_s);
        TKClass_PendraO_Action* ready = Pad()->PreDefinedFoundations()->AddAction();
        ready->SetName(u"Pad 2 m"_s);
        ready->SetIsConfigCustom(true);
        // Chooses the default norms for the analysis and fills the action's values from them. Here
        // {N-1} asks type {T-1} for {P-LOAD}, which gives the single value counted at the end of
        // the test.
        ready->PendraO_Analyses()->AddAnalyse(u"{A-1}"_s)->PrepareModelNorms(false);
        // A null result fails fatally here, and GoogleTest then doesn't run the test body, so the
        // test can use the pointer unchecked.
        Analysis = KolvexFoundationAnalysis();
        ASSERT_NE(Analysis, nullptr);
    }
    // Looks the type up in the live configuration on each call, so it can be compared with the
    // copy's type of the same GUID.
    static TKClass_Pendra_FoundationType* Pad()
    {
        return Config().Pendra_FoundationClasses()->FoundFoundationType(u"{T-1}"_s);
    }

    IKolvexFoundationAnalysis* Analysis = nullptr;
};

TEST_P(ActionTemplateTest, TheCopiedClassesOfferTypesAndPredefinedActionsAndTakeTheProjectsActions)
{
    // The type GUID set here decides which type accepts the action later: {T-1} matches the pad
    // and not the pile.
    const QString siteGUID = AddStored(u"K1GRACTN"_s, 1, u"Site pad"_s, 1, [](TK_Kolvex& classData) {
        auto& action = static_cast<TKClass_PendraO_Action&>(classData);
        action.SetName(u"Site pad"_s);
        action.SetFoundationTypeGUID(u"{T-1}"_s);
        action.SetComment(u"from the site"_s);
    });

    // Owns the whole copy. The class list, the pad, the predefined actions and the site action are
    // plain pointers into it, so it has to live until the last template is set.
    TKOwned<TK_Kolvex> classes = Analysis->CopyFoundationClasses();
    ASSERT_NE(classes, nullptr);
    const QList<TK_Kolvex*> classList = Analysis->FoundationClassList(*classes);
    ASSERT_EQ(classList.size(), 2);
    EXPECT_EQ(Names(Analysis->FoundationTypeList(*classList[0])), QStringList{u"Pad"_s});
    EXPECT_EQ(Names(Analysis->FoundationTypeList(*classList[1])), QStringList{u"Pile"_s});
    TK_Kolvex* pad = Analysis->FoundFoundationType(*classes, u"{T-1}"_s);
    ASSERT_NE(pad, nullptr);
    EXPECT_NE(pad, Pad()) << "a copy, not the configuration's type";
    EXPECT_EQ(Analysis->FoundFoundationType(*classes, u"{T-NONE}"_s), nullptr);
    const QList<TK_Kolvex*> predefined = Analysis->PredefinedActionList(*pad);
    ASSERT_EQ(Names(predefined), QStringList{u"Pad 2 m"_s});
    EXPECT_TRUE(Analysis->IsFoundationAction(*predefined[0]));
    EXPECT_FALSE(Analysis->IsFoundationAction(*pad));

    // The project's action joins its type as it is stored, marked as a project template.
    TKOwned<TKClass_KolvexCollection> stored = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    Project().PENDRA_ReadObjects(u"K1GRACTN"_s, *stored, 0, QString(), false);
    ASSERT_EQ(stored->Count(), 1);
    // Each call gets a fresh copy, so the stored item stays usable for the second attempt. That
    // one offers the same {T-1} action to the pile and is refused.
    EXPECT_TRUE(Analysis->AddPredefinedAction(*pad, stored->CollectionItemClass(0)->CreateCopy(), true));
    EXPECT_FALSE(Analysis->AddPredefinedAction(*classList[1], stored->CollectionItemClass(0)->CreateCopy(), true));
    const QList<TK_Kolvex*> offered = Analysis->PredefinedActionList(*pad);
    // The added action follows the configured one, and the index used next relies on that. The
    // extra parentheses keep the comma in the braces from splitting the macro's arguments.
    ASSERT_EQ(Names(offered), (QStringList{u"Pad 2 m"_s, u"Site pad"_s}));
    const auto* site = static_cast<const TKClass_PendraO_Action*>(offered[1]);
    EXPECT_TRUE(site->IsProjectTemplate);
    EXPECT_EQ(site->ClassImageIndex(), 97);
    EXPECT_EQ(site->GUID(), siteGUID);
    EXPECT_EQ(site->Comment(), u"from the site"_s);
    // The copy now offers two actions while the configuration still has one, so adding to the copy
    // did not reach the original list.
    EXPECT_EQ(Pad()->PreDefinedFoundations()->Count(), 1) << "the configuration keeps its own list";

    // The chosen action becomes the template of the next action object, which gets a GUID of
    // its own.
    Analysis->SetActionTemplate(*site);
    EXPECT_EQ(Config().ActionTemplate()->Name(), u"Site pad"_s);
    TKOwned<TKClass_KolvexObject> object = Create(u"K1GRACTN"_s, 2);
    // The cast passes a null pointer through unchanged, so the assertion after it still catches
    // missing class data.
    const auto* created = static_cast<const TKClass_PendraO_Action*>(ClassData(*object));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Name(), u"Site pad"_s);
    EXPECT_EQ(created->Comment(), u"from the site"_s);
    EXPECT_EQ(created->FoundationTypeGUID(), u"{T-1}"_s);
    // Name, comment and type come from the template, but the GUID must not, or two objects would
    // share one identity. The object's OBJECTGUID field has to carry the same new GUID as its
    // class data.
    EXPECT_NE(created->GUID(), siteGUID);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"OBJECTGUID"_s), created->GUID());
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"LONGNAME"_s), u"Site pad"_s);
    EXPECT_TRUE(created->IsGenerator());

    // The predefined one of the configuration serves as well; its "Custom foundation" flag is
    // the template's property 10 the object layer reads.
    Analysis->SetActionTemplate(*predefined[0]);
    EXPECT_TRUE(Config().ActionTemplate()->GetPVBoolean(10));
    TKOwned<TKClass_KolvexObject> second = Create(u"K1GRACTN"_s, 3);
    const auto* fromConfig = static_cast<const TKClass_PendraO_Action*>(ClassData(*second));
    EXPECT_EQ(fromConfig->Name(), u"Pad 2 m"_s);
    // The analysis chosen in SetUp has come along from the configuration through the copy and the
    // template into the object.
    EXPECT_EQ(fromConfig->PendraO_Analyses()->Count(), 1);
    // Prepared as the generator it becomes: its values can be edited.
    ASSERT_EQ(fromConfig->InputPropertiesValues()->Count(), 1);
    // Editing depends on the action being a generator when its values are prepared; an action
    // outside a type or object gets them read-only.
    EXPECT_TRUE(fromConfig->InputPropertiesValues()->Value(0)->AllowEdit);
    EXPECT_TRUE(fromConfig->IsGenerator());
}

// A TEST_P body runs only through an instantiation; this one runs it once, with the SQLite
// backend.
INSTANTIATE_TEST_SUITE_P(Backends, ActionTemplateTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_PendraO_ActionTemplate_test
