// The analysis catalogue: defaults of stored data, the lookups of analyses, models, norms and
// foundation types, the expansion of the program path and the display names that read the
// global configuration.

#include "foundation/TK_Pendra_Analyses.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "foundation/TK_Pendra_Analyse_ExeResultType.h"
#include "foundation/TK_Pendra_Analyse_ExeResultTypes.h"
#include "foundation/TK_Pendra_Analyse_FD.h"
#include "foundation/TK_Pendra_Analyse_FD_Type.h"
#include "foundation/TK_Pendra_Analyse_GM.h"
#include "foundation/TK_Pendra_Analyse_GM_GBehaviour.h"
#include "foundation/TK_Pendra_Analyse_GM_GBehaviours.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClass.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "foundation/TK_Pendra_FoundationTypes.h"
#include "tests/foundation/Foundation_fixture.h"

#include <QtCore/QBuffer>

#include <utility>

#include <gtest/gtest.h>

namespace TK_Pendra_Analyses_test {
namespace {

// Turns a UTF-8 literal into a QString. An empty literal compares equal to QString(), so the
// tables use "" for "nothing found".
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// Every test gets a configuration of its own, so it may switch flags or replace GUIDs without
// affecting the others. The display names that read the global configuration change only after
// MakeGlobal.
class CatalogueTest : public FoundationTest {
protected:
    void SetUp() override
    {
        // The override hides the base version, so that one has to be called by hand, and before
        // anything is built on it.
        FoundationTest::SetUp();
        Config = MakeFullConfiguration();
        Bearing = Config->Pendra_Analyses()->FindAnalyse(Q("{A-BEARING}"));
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use Bearing without checking it.
        ASSERT_NE(Bearing, nullptr);
    }
    // Returns the models of the bearing analysis. It is valid only after SetUp, since Bearing is
    // null before that.
    TKClass_Pendra_Analyse_Models& Models() { return *Bearing->Models(); }
    // Makes the configuration the program's one, for the display names that read it.
    void MakeGlobal()
    {
        // The global configuration has to exist before it can be assigned to.
        CreatePendraGlobalConfig();
        PendraGlobalConfig()->AssignClass(Config.get());
    }

    TKOwned<TKClass_Pendra_Config> Config;
    // Points into Config and does not own the analysis, so it is valid only as long as Config
    // holds this configuration.
    TKClass_Pendra_Analyse* Bearing = nullptr;
};

// A norm of data saved before the exchange name existed takes its name; a norm saved with an
// empty exchange name keeps it empty.
TEST_F(CatalogueTest, ANormOfOlderDataTakesItsNameAsExchangeName)
{
    TKOwned<TKClass_Pendra_Analyse_Norm> older = TK_Kolvex::CreateRoot<TKClass_Pendra_Analyse_Norm>();
    older->SetName(Q("EN 1997"));
    // Removes the property itself, which is the state of older data. Setting an empty text would
    // not do, because loading treats a missing value and an empty one differently.
    older->FreeObject(TKClass_Pendra_Analyse_Norm::PropXMLName);
    // Makes sure the value is really missing; otherwise the loading below would test the other
    // case.
    ASSERT_EQ(older->GetObject(TKClass_Pendra_Analyse_Norm::PropXMLName), nullptr);
    TKOwned<TKClass_Pendra_Analyse_Norm> empty = TK_Kolvex::CreateRoot<TKClass_Pendra_Analyse_Norm>();
    empty->SetName(Q("EN 1997"));
    empty->SetXMLName(QString());

    // The pairs hold plain pointers, while older and empty keep the ownership until the test ends.
    for (auto [source, expected] : {std::pair{older.get(), Q("EN 1997")}, std::pair{empty.get(), QString()}}) {
        QByteArray bytes = StreamBytes(*source);
        QBuffer buffer(&bytes);
        // The buffer reads from bytes without copying it, so both are made anew for each source
        // and live until the loading is done.
        buffer.open(QIODevice::ReadOnly);
        TKOwned<TKClass_Pendra_Analyse_Norm> loaded = TK_Kolvex::CreateRoot<TKClass_Pendra_Analyse_Norm>();
        loaded->LoadKolvexClassFromStream(&buffer);
        EXPECT_EQ(loaded->Name(), Q("EN 1997"));
        // A missing value is replaced by the name "EN 1997", while a stored empty one stays empty.
        EXPECT_EQ(loaded->XMLName(), expected);
        EXPECT_EQ(loaded->GUID(), source->GUID());
        EXPECT_TRUE(loaded->IsActive());
        EXPECT_FALSE(loaded->UseAsDefault());
    }
}

TEST_F(CatalogueTest, DefaultNormsAreTheActiveDefaultOnes)
{
    EXPECT_EQ(Models().FindModel(Q("{M-BEARING}"))->Pendra_Norms()->GetDefaultNorms(), Q("{N-EC7}"));
    TKClass_Pendra_Analyse_Norms* norms = Models().FindModel(Q("{M-BEARING}"))->Pendra_Norms();
    norms->FindNorm(Q("{N-DIN}"))->SetUseAsDefault(true);
    // Both norms now carry the default flag; their GUIDs are joined by a comma without a blank, in
    // the order of the norms.
    EXPECT_EQ(norms->GetDefaultNorms(), Q("{N-EC7},{N-DIN}"));
    // The default flags stay set and only the active ones are cleared, so the empty result shows
    // that a default norm must also be active.
    norms->FindNorm(Q("{N-EC7}"))->SetIsActive(false);
    norms->FindNorm(Q("{N-DIN}"))->SetIsActive(false);
    EXPECT_EQ(norms->GetDefaultNorms(), QString());
}

TEST_F(CatalogueTest, TheProgramPathExpandsEveryRootMacroInAnyCase)
{
    QString folder = ProgramConfig()->ConfigSystem()->ApplicationFolder();
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(folder.endsWith(u'/'));
    // The folder ends with a slash. A macro followed by a slash expands to the folder without it,
    // so that the path has no double slash.
    const QString bare = folder.chopped(1);
    struct Row {
        const char* Command;
        QString Expected;
    };
    // The third row has both cases. With the folder "/app/", "$%KolvexRoot$engine" becomes
    // "/app/engine" and keeps the slash, while "$%KOLVEXROOT$/cfg" becomes "/app/cfg". Text
    // without a macro is returned unchanged.
    for (const Row& row : {Row{"$%KOLVEXROOT$/bin/engine", bare + Q("/bin/engine")},
                           Row{"$%kolvexroot$/bin/engine", bare + Q("/bin/engine")},
                           Row{"$%KolvexRoot$engine -c $%KOLVEXROOT$/cfg", folder + Q("engine -c ") + bare + Q("/cfg")},
                           Row{"/opt/engine", Q("/opt/engine")}, Row{"", QString()}}) {
        SCOPED_TRACE(row.Command);
        Bearing->SetExecuteApplication(Q(row.Command));
        EXPECT_EQ(Bearing->FinalExecuteApplication(), row.Expected);
        // Only the final path is expanded; the stored command keeps its macros.
        EXPECT_EQ(Bearing->ExecuteApplication(), Q(row.Command));
    }
}

TEST_F(CatalogueTest, NewAnalysesAreActiveBasicAndNamedByDefault)
{
    TKOwned<TKClass_Pendra_Analyse> analyse = TK_Kolvex::CreateRoot<TKClass_Pendra_Analyse>();
    EXPECT_TRUE(analyse->IsActive());
    EXPECT_EQ(analyse->AnalysisProcessType(), panltp_basic);
    // The property text is the number of the enumerator, so renumbering the process types would
    // change the meaning of stored text.
    EXPECT_EQ(analyse->GetPVString(TKClass_Pendra_Analyse::PropAnalysisProcessType), Q("0"));
    analyse->SetAnalysisProcessType(panltp_postprocessing);
    EXPECT_EQ(analyse->GetPVString(TKClass_Pendra_Analyse::PropAnalysisProcessType), Q("1"));
    EXPECT_EQ(analyse->UserClassName(), Q("Name of anaylsis"));
    TKOwned<TKClass_Pendra_Analyse_Model> model = TK_Kolvex::CreateRoot<TKClass_Pendra_Analyse_Model>();
    EXPECT_EQ(model->UserClassName(), Q("Modelname"));
    TKOwned<TKClass_Pendra_Analyse_Norm> norm = TK_Kolvex::CreateRoot<TKClass_Pendra_Analyse_Norm>();
    EXPECT_EQ(norm->UserClassName(), Q("Name of Standard"));
    TKOwned<TKClass_Pendra_FoundationType> type = TK_Kolvex::CreateRoot<TKClass_Pendra_FoundationType>();
    // Each new object shows a placeholder until it is given a name, and each class has a text of
    // its own.
    EXPECT_EQ(type->UserClassName(), Q("untitled"));
    EXPECT_EQ(type->DrawType(), pendfddt_none);
    TKOwned<TKClass_Pendra_FoundationClass> foundationClass = TK_Kolvex::CreateRoot<TKClass_Pendra_FoundationClass>();
    EXPECT_TRUE(foundationClass->IsActive());
    TKOwned<TKClass_Pendra_Analyse_GM_GBehaviour> behaviour = TK_Kolvex::CreateRoot<TKClass_Pendra_Analyse_GM_GBehaviour>();
    EXPECT_EQ(behaviour->GBehaviourCode(), Q("f"));
}

TEST_F(CatalogueTest, ActiveAnalysesAreListedByProcessType)
{
    // Each process type lists only its own analyses: "Summary" does not appear among the basic
    // ones, nor "Bearing" among the post-processing ones.
    for (auto [type, names] : {std::pair{panltp_basic, QStringList{Q("Bearing")}},
                               std::pair{panltp_postprocessing, QStringList{Q("Summary")}}}) {
        TStringList list;
        Config->Pendra_Analyses()->GetActiveAnalysis(list, type);
        EXPECT_EQ(list.ToQStringList(), names);
    }
    // Bearing is the only active basic analysis, so switching it off leaves the list empty.
    Bearing->SetIsActive(false);
    TStringList list;
    Config->Pendra_Analyses()->GetActiveAnalysis(list, panltp_basic);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(CatalogueTest, TheDependentAnalysisIsFoundByThePrerequisitesGUID)
{
    struct Row {
        const char* GUID;
        bool Found;
        const char* DependedGUID;
        const char* DependedName;
    };
    // The search goes from the prerequisite to the analysis built on it: {A-BEARING} gives
    // {A-SUMMARY}, but not the other way round. GUIDs are compared with case, and an empty one
    // finds nothing.
    for (const Row& row : {Row{"{A-BEARING}", true, "{A-SUMMARY}", "Summary"}, Row{"{A-SUMMARY}", false, "", ""},
                           Row{"{a-bearing}", false, "", ""}, Row{"", false, "", ""}}) {
        SCOPED_TRACE(row.GUID);
        // The outputs start with a wrong text because a search without a result has to clear them,
        // not leave them as they were.
        QString guid = Q("stale");
        QString name = Q("stale");
        EXPECT_EQ(Config->Pendra_Analyses()->IsDependedAnalysis(Q(row.GUID), guid, name), row.Found);
        EXPECT_EQ(guid, Q(row.DependedGUID));
        EXPECT_EQ(name, Q(row.DependedName));
    }
}

TEST_F(CatalogueTest, ModelAndNormLookups)
{
    // Tag names are compared without regard to case, GUIDs in FindModel with it.
    EXPECT_EQ(Models().ModelByXMLTagName(Q("capacitymodel")), Models().FindModel(Q("{M-BEARING}")));
    EXPECT_EQ(Models().ModelByXMLTagName(Q("SETTLEMENTMODEL")), Models().FindModel(Q("{M-SETTLE}")));
    // The whole tag name has to match; the beginning of "capacitymodel" is not enough.
    EXPECT_EQ(Models().ModelByXMLTagName(Q("Capacity")), nullptr);
    EXPECT_EQ(Models().FindModel(Q("{m-bearing}")), nullptr);

    struct Row {
        const char* Model;
        const char* Norm;
        const char* FoundationType;
        bool ValidNorm;
        bool ValidForFoundation;
        const char* NormName;
    };
    // A norm can belong to the model and still not suit the foundation type, as {N-DIN} does for
    // {T-PAD}. Its name is filled in even then, so a message can show it.
    for (const Row& row : {Row{"{M-BEARING}", "{N-EC7}", "{T-PAD}", true, true, "EC7"},
                           Row{"{M-BEARING}", "{N-DIN}", "{T-PAD}", true, false, "DIN"},
                           // A norm the model does not have gives back its GUID as the name.
                           Row{"{M-BEARING}", "{N-SET}", "{T-PAD}", false, false, "{N-SET}"},
                           Row{"{M-GONE}", "{N-EC7}", "{T-PAD}", false, false, "{N-EC7}"},
                           Row{"{M-SETTLE}", "{N-SET}", "{T-PILE}", true, false, "Set"}}) {
        // The first operand has to be a std::string, since two char pointers cannot be added.
        SCOPED_TRACE(std::string(row.Model) + row.Norm);
        EXPECT_EQ(Models().IsValidModelNorm(Q(row.Model), Q(row.Norm)), row.ValidNorm);
        // The wrong start text shows that the name is written in every row, including those where
        // the check fails.
        QString name = Q("stale");
        EXPECT_EQ(Models().IsValidForNormAndFoundation(Q(row.Model), Q(row.Norm), name, Q(row.FoundationType)),
                  row.ValidForFoundation);
        EXPECT_EQ(name, Q(row.NormName));
    }
    EXPECT_TRUE(Models().HasFoundationType(Q("{T-PILE}")));
    EXPECT_FALSE(Models().HasFoundationType(Q("{T-GONE}")));
    EXPECT_FALSE(Models().HasFoundationType(Q("{t-pile}")));
}

TEST_F(CatalogueTest, FoundationTypeLookups)
{
    const TKClass_Pendra_FoundationClasses* classes = Config->Pendra_FoundationClasses();
    struct Row {
        const char* Type;
        const char* TypeName;
        const char* ClassGUID;
    };
    // Both lookups compare GUIDs with case. An unknown type gives a null pointer from one and an
    // empty class GUID from the other.
    for (const Row& row : {Row{"{T-PAD}", "Pad", "{C-SHALLOW}"}, Row{"{T-PILE}", "Pile", "{C-DEEP}"},
                           Row{"{T-GONE}", nullptr, ""}, Row{"{t-pad}", nullptr, ""}}) {
        SCOPED_TRACE(row.Type);
        const TKClass_Pendra_FoundationType* type = classes->FoundFoundationType(Q(row.Type));
        // A null TypeName marks a type that must not be found; both sides then become an empty
        // string.
        EXPECT_EQ(type ? type->Name() : QString(), row.TypeName ? Q(row.TypeName) : QString());
        EXPECT_EQ(classes->FoundFoundationClassGUID(Q(row.Type)), Q(row.ClassGUID));
    }
    TStringList types;
    classes->GetFoundationTypesList(types);
    // The types of all classes are put into one list, in the order of the classes.
    EXPECT_EQ(types.ToQStringList(), (QStringList{Q("Pad"), Q("Pile")}));
    // The list carries the type object beside its name, and it is the same object that the lookup
    // returns.
    EXPECT_EQ(types.Objects(1), classes->FoundFoundationType(Q("{T-PILE}")));
}

// The first foundation class is that of the first entry whose type a class holds; an entry of a
// deleted type shows as "not defined" and is skipped.
TEST_F(CatalogueTest, TheFirstFoundationClassSkipsEntriesOfDeletedTypes)
{
    // The answer follows the order of the norm's entries and not that of the classes, where the
    // shallow one comes first.
    EXPECT_EQ(Models().GetFirstFoundationClassGUID(), Q("{C-DEEP}"));
    TKClass_Pendra_Analyse_FD* entries = Models().FindModel(Q("{M-BEARING}"))->Pendra_Norms()->Norm(0)->Foundations();
    TKClass_Pendra_Analyse_FD_Type* pile = entries->FindEntry(Q("{T-PILE}"));
    EXPECT_EQ(pile->UserClassName(), Q("Pile"));
    // Pointing the entry at a GUID that no class holds has the same effect as deleting the type.
    pile->SetFoundationTypeGUID(Q("{T-GONE}"));
    EXPECT_EQ(pile->UserClassName(), MessageText(3469));
    EXPECT_EQ(pile->GetFoundationType(), nullptr);
    // The pile entry is passed over and the next one, for the pad, decides.
    EXPECT_EQ(Models().GetFirstFoundationClassGUID(), Q("{C-SHALLOW}"));
    entries->FindEntry(Q("{T-PAD}"))->SetFoundationTypeGUID(Q("{T-GONE2}"));
    // With no entry left that leads to a known type, the result is empty.
    EXPECT_EQ(Models().GetFirstFoundationClassGUID(), QString());
    // Outside a configuration there are no foundation classes.
    TKOwned<TK_Kolvex> copy = Models().CreateCopy();
    // Cuts the copy off from everything above it. The foundation classes are found by way of the
    // parents, so the lookup has to cope with a missing one.
    copy->ParentKolvex = nullptr;
    EXPECT_EQ(static_cast<TKClass_Pendra_Analyse_Models*>(copy.get())->GetFirstFoundationClassGUID(), QString());
}

TEST_F(CatalogueTest, BehavioursAreNamedByTheGlobalDictionaryNormByNorm)
{
    TStringList before;
    Models().AddBehaviours(before);
    // Before the global configuration is filled, the two behaviours are still listed, but a "?"
    // stands in for each name.
    EXPECT_EQ(before.ToQStringList(), (QStringList{Q("?"), Q("?")}));
    MakeGlobal();
    TStringList behaviours;
    // The entry already in the list has to survive, because AddBehaviours appends and does not
    // clear.
    behaviours.Add(Q("kept"));
    Models().AddBehaviours(behaviours);
    EXPECT_EQ(behaviours.ToQStringList(), (QStringList{Q("kept"), Q("Undrained"), Q("Drained")}));
    // Index 1 is the first behaviour added, since "kept" has index 0. The cast relies on the list
    // holding the behaviour beside its name.
    const auto* undrained = static_cast<TKClass_Pendra_Analyse_GM_GBehaviour*>(behaviours.Objects(1));
    EXPECT_EQ(undrained->DisplayOrder(), 2);
    TKOwned<TKClass_Pendra_Analyse_GM_GBehaviour> rock = TK_Kolvex::CreateRoot<TKClass_Pendra_Analyse_GM_GBehaviour>();
    // The code "r" has no entry in the dictionary, so the name stays "?" even with the global
    // configuration in place.
    rock->SetGBehaviourCode(Q("r"));
    EXPECT_EQ(rock->UserClassName(), Q("?"));
}

TEST_F(CatalogueTest, ResultTypesAreNamedByTheGlobalAnalysis)
{
    TKClass_Pendra_Analyse* summary = Config->Pendra_Analyses()->FindAnalyse(Q("{A-SUMMARY}"));
    const TKClass_Pendra_Analyse_ExeResultType* type = summary->ExeResultTypes()->ResultType(0);
    // The local configuration knows the analysis, but the name is read from the global one, which
    // does not yet have it.
    EXPECT_EQ(type->UserClassName(), MessageText(3469));
    MakeGlobal();
    // The same object now shows the name, so it is looked up on each call and not stored.
    EXPECT_EQ(type->UserClassName(), Q("Bearing"));
    EXPECT_EQ(type->MinSelectedResults(), 1);
    EXPECT_EQ(type->MaxSelectedResults(), 3);
}

TEST_F(CatalogueTest, CollectionOptionsOfTheCatalogue)
{
    struct Row {
        const char* Name;
        const TK_Kolvex* Collection;
        TCollectionFrameOptions Frame;
        quint8 Unique;
        const char* Caption;
    };
    // Only the analyses and the parameter translations use this plain set; the other collections
    // also hide the work button.
    const TCollectionFrameOptions all(tcfb_allbuttons);
    const TCollectionFrameOptions allButWork = all | tcfb_hideworkbutton;
    const TKClass_Pendra_Analyse_Norm* ec7 = Models().Model(0)->Pendra_Norms()->Norm(0);
    const TKClass_Pendra_Analyse* summary = Config->Pendra_Analyses()->FindAnalyse(Q("{A-SUMMARY}"));
    // The check for unique items is off for the behaviours and the parameter translations and on
    // for the rest, so only those two may hold equal entries.
    for (const Row& row :
         {Row{"analyses", Config->Pendra_Analyses(), all, 1, "Analysis types"},
          Row{"models", &Models(), allButWork, 1, "Models"},
          Row{"norms", Models().Model(0)->Pendra_Norms(), allButWork, 1, "Standards"},
          Row{"behaviours", ec7->GroundModel()->GroundBehaviours(), allButWork, 0, "Ground behaviours"},
          Row{"entries", ec7->Foundations(), allButWork, 1, "Foundation types"},
          Row{"translations", Bearing->ParameterTranslations(), all, 0, "Parameter translations"},
          Row{"result types", summary->ExeResultTypes(), allButWork, 1, "Result analysis types"},
          Row{"classes", Config->Pendra_FoundationClasses(), allButWork, 1, "Foundation classes"},
          Row{"types", Config->Pendra_FoundationClasses()->FoundationClass(0)->FoundationTypes(), allButWork, 1,
              "Foundation types"}}) {
        SCOPED_TRACE(row.Name);
        // New options for each row, so that a value a collection fails to set cannot come from the
        // row before.
        TCollectionOptions options;
        row.Collection->GetCollectionClassInfo(options);
        EXPECT_TRUE(options.CollectionClass);
        EXPECT_EQ(options.CollectionFrameOption, row.Frame);
        EXPECT_EQ(options.CheckUniqueProperty, row.Unique);
        // No collection demands a minimum number of items, so each may be empty.
        EXPECT_EQ(options.MinItemCount, 0);
        EXPECT_EQ(row.Collection->UserClassName(), Q(row.Caption));
    }
}

} // namespace
} // namespace TK_Pendra_Analyses_test
