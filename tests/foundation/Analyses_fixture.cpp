/*
 * Builds a small fixed catalogue of analyses, models and norms in a configuration, so that tests
 * can look entries up by known GUIDs. The three helpers follow the nesting of the data: each adds
 * an entry to its parent's collection, fills it in and returns it, so calls can be nested or the
 * entry changed further. Entries refer to each other by GUID text alone, so a changed GUID has to
 * be changed wherever it is used. The fixture creates the global configuration first and then
 * fills it through the same free function that other fixtures can call.
 */
#include "tests/foundation/Analyses_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_Pendra_Analyse_ExeResultTypes.h"
#include "foundation/TK_Pendra_Analyse_FD.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClass.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "foundation/TK_Pendra_FoundationTypes.h"

#include <tuple>

namespace {

TKClass_Pendra_Analyse* addAnalyse(TKClass_Pendra_Config& config, const char* guid, const char* name,
                                  const char* dependsOn)
{
    TKClass_Pendra_Analyse* analyse = config.Pendra_Analyses()->AddAnalyse();
    analyse->SetGUID(QString::fromLatin1(guid));
    analyse->SetName(QString::fromLatin1(name));
    analyse->SetDependOnAnalysisGUID(QString::fromLatin1(dependsOn));
    return analyse;
}

TKClass_Pendra_Analyse_Model* addModel(TKClass_Pendra_Analyse* analyse, const char* guid, const char* name,
                                       const char* tag)
{
    TKClass_Pendra_Analyse_Model* model = analyse->Models()->AddModel();
    model->SetGUID(QString::fromLatin1(guid));
    model->SetModelName(QString::fromLatin1(name));
    model->SetModelXMLTagName(QString::fromLatin1(tag));
    return model;
}

// Without a foundationType the norm's foundation list stays empty; passing the null on would add
// an empty entry instead. The XML name is the name in lower case, so "EC7" gives "ec7".
TKClass_Pendra_Analyse_Norm* addNorm(TKClass_Pendra_Analyse_Model* model, const char* guid, const char* name,
                                     bool isDefault, const char* foundationType = nullptr)
{
    TKClass_Pendra_Analyse_Norm* norm = model->Pendra_Norms()->AddNorm();
    norm->SetGUID(QString::fromLatin1(guid));
    norm->SetName(QString::fromLatin1(name));
    norm->SetXMLName(QString::fromLatin1(name).toLower());
    norm->SetUseAsDefault(isDefault);
    if (foundationType)
        norm->Foundations()->AddEntry(QString::fromLatin1(foundationType));
    return norm;
}

} // namespace

void AnalysesTest::RegisterClasses()
{
    FoundationTest::RegisterClasses();
    RegisterModelClass<TTestGroundMass>(GroundMassClassID);
}

void AnalysesTest::SetUp()
{
    // The order matters: Config() dereferences the global configuration, which has to exist before
    // the catalogue is built into it.
    FoundationTest::SetUp();
    CreatePendraGlobalConfig();
    BuildAnalysesCatalogue(Config());
}

void BuildAnalysesCatalogue(TKClass_Pendra_Config& config)
{
    // The tuples deduce to three const char* each, so names of different length still share one
    // type, as the braced list requires.
    for (auto [classGUID, typeGUID, typeName] : {std::tuple{"{C-1}", "{T-1}", "Pad"}, std::tuple{"{C-2}", "{T-2}", "Pile"}}) {
        TKClass_Pendra_FoundationClass* foundationClass = config.Pendra_FoundationClasses()->AddFoundationClass();
        foundationClass->SetGUID(QString::fromLatin1(classGUID));
        TKClass_Pendra_FoundationType* type = foundationClass->FoundationTypes()->AddFoundationType();
        type->SetGUID(QString::fromLatin1(typeGUID));
        type->SetName(QString::fromLatin1(typeName));
    }
    TKClass_Pendra_Analyse* base = addAnalyse(config, "{A-1}", "Base", "");
    TKClass_Pendra_Analyse_Model* capacity = addModel(base, "{M-1}", "Bearing capacity", "bc");
    addNorm(capacity, "{N-1}", "EC7", true, "{T-1}");
    TKClass_Pendra_Analyse_Norm* din = addNorm(capacity, "{N-2}", "DIN", false, "{T-1}");
    din->SetUseForExclusiveAnalysis(true);
    din->SetUseForExclusiveGroundModel(true);
    din->SetUseForExclusiveFoundation(true);
    // Default and inactive at once, so a search for defaults that ignores the active flag gives a
    // different answer here.
    addNorm(capacity, "{N-3}", "Old", true)->SetIsActive(false);
    TKClass_Pendra_Analyse_Model* settlement = addModel(base, "{M-2}", "Settlement", "st");
    addNorm(settlement, "{N-4}", "S1", true, "{T-1}");
    addNorm(settlement, "{N-5}", "S2", false, "{T-1}");
    // Read from the inside out: analysis, then its model, then the norm. With the next statement
    // this makes a dependency chain of two steps, {A-3} to {A-2} to {A-1}.
    addNorm(addModel(addAnalyse(config, "{A-2}", "Middle", "{A-1}"), "{M-3}", "Middle model", "mm"), "{N-6}", "M1",
            true, "{T-1}");
    addNorm(addModel(addAnalyse(config, "{A-3}", "Top", "{A-2}"), "{M-4}", "Top model", "tm"), "{N-7}", "T1", true,
            "{T-1}");
    addNorm(addModel(addAnalyse(config, "{A-4}", "Other", ""), "{M-5}", "Other model", "om"), "{N-8}", "O1", true,
            "{T-2}");
    // This analysis gets no models of its own; it names the analyses whose results it takes,
    // leaving out {A-2} and {A-3}.
    TKClass_Pendra_Analyse* review = addAnalyse(config, "{A-5}", "Review", "");
    review->SetAnalysisProcessType(panltp_postprocessing);
    review->ExeResultTypes()->AddResultType(QStringLiteral("{A-1}"));
    review->ExeResultTypes()->AddResultType(QStringLiteral("{A-4}"));
}

TKClass_Pendra_Config& AnalysesTest::Config()
{
    return *PendraGlobalConfig();
}
