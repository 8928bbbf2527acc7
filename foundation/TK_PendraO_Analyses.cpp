/*
 * Keeps the analyses chosen in a ground mass, an action or a run, and decides which configured
 * analyses may join or leave them. Entries are matched with the global configuration by GUID. To
 * add entries, ListViewUI_SelectNewClass takes the candidates of GetSelectableAnalyses and drops
 * those already listed. To remove one, BeforeUserDeleteCollectionItem checks the dependencies
 * first, and AfterUserDeleteCollectionItem then lets the enclosing owners prepare their properties
 * again. GetAnalysisSerie follows the prerequisites from one entry to the next, which gives the
 * series that a run writes to its input file.
 */
#include "foundation/TK_PendraO_Analyses.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/util/KolvexInteraction.h"
#include "foundation/PendraAnalysesOwner.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_ModelNorm.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_ExeResultType.h"
#include "foundation/TK_Pendra_Analyse_ExeResultTypes.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"

namespace TK_PendraO_Analyses_impl {
namespace {

constexpr quint16 kMsgAnalysisTypes = 4973;
constexpr quint16 kMsgPostProcessingTypes = 5277;
constexpr quint16 kMsgNoAnalysis = 4232;
constexpr quint16 kMsgRequiredAnalysis = 4671;
constexpr quint16 kMsgDelete = 1086;

// Gives null when there is no global configuration or it has no analyses; the callers here test
// for that.
TKClass_Pendra_Analyses* configuredAnalyses()
{
    TKClass_Pendra_Config* config = PendraGlobalConfig();
    return config ? config->Pendra_Analyses() : nullptr;
}

// A run that doesn't answer as an analyses owner counts as not post-processing.
bool isPostProcessingRun(TK_Kolvex* run)
{
    const IPendraAnalysesOwner* owner = PendraAnalysesOwner(run);
    return owner && owner->AnalysisProcessType() == panltp_postprocessing;
}

} // namespace
} // namespace TK_PendraO_Analyses_impl

void TKClass_PendraO_Analyses::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_PendraO_Analyse>());
}

TKClass_PendraO_Analyse* TKClass_PendraO_Analyses::Analyse(qsizetype index) const
{
    return ObjectAs<TKClass_PendraO_Analyse>(CollectionItemClass(index));
}

// Doesn't look for an existing entry with the same GUID, so a caller that wants no duplicates has
// to ask FindEntry first.
TKClass_PendraO_Analyse* TKClass_PendraO_Analyses::AddAnalyse(const QString& analyseGUID)
{
    auto* analyse = ObjectAs<TKClass_PendraO_Analyse>(AddClassToCollection(ClassOf<TKClass_PendraO_Analyse>()));
    if (analyse)
        analyse->SetGUID(analyseGUID);
    return analyse;
}

// Gives null when no entry has the GUID. The comparison respects case, so GUIDs must be passed in
// the spelling in which they were stored.
TKClass_PendraO_Analyse* TKClass_PendraO_Analyses::FindEntry(const QString& analyseGUID) const
{
    return ObjectAs<TKClass_PendraO_Analyse>(
        CollectionClassItemByStringValue(TKClass_PendraO_Analyse::PropGUID, analyseGUID, stst_CaseSensitive));
}

bool TKClass_PendraO_Analyses::IsDependedOnAnalysis(const QString& analyseGUID) const
{
    const TKClass_Pendra_Analyses* analyses = TK_PendraO_Analyses_impl::configuredAnalyses();
    QString dependedGUID;
    QString dependedName;
    // True only when the configuration reports a dependency and the analysis it reports is itself
    // in this list. dependedGUID is filled by the first call, so FindEntry has to come after it.
    // The name is not used here; BeforeUserDeleteCollectionItem makes the same test and needs it
    // for its message.
    return analyses && analyses->IsDependedAnalysis(analyseGUID, dependedGUID, dependedName) && FindEntry(dependedGUID);
}

// A prerequisite that is configured but not in this list gives null, as does an analysis without
// one.
TKClass_PendraO_Analyse* TKClass_PendraO_Analyses::FindSubAnalysis(const TKClass_PendraO_Analyse* analyse) const
{
    const TKClass_Pendra_Analyse* prerequisite = analyse ? analyse->DependOnAnalysisConfig() : nullptr;
    return prerequisite ? FindEntry(prerequisite->GUID()) : nullptr;
}

// If C depends on B and B on A, and all three are listed, the master C gives C, B, A. If B is not
// listed, the series is C alone, even when A is there.
void TKClass_PendraO_Analyses::GetAnalysisSerie(TKClass_PendraO_Analyse* masterAnalyse,
                                                QList<TKClass_PendraO_Analyse*>& resultSerie) const
{
    // The caller's list may already hold entries. They are kept, and the search for repeats starts
    // behind them.
    const qsizetype start = resultSerie.size();
    for (TKClass_PendraO_Analyse* entry = masterAnalyse; entry; entry = FindSubAnalysis(entry)) {
        // Stops a circular dependency: with A on B and B on A the series ends as A, B. Without
        // this test the loop would not end.
        if (resultSerie.indexOf(entry, start) >= 0)
            break;
        resultSerie.append(entry);
    }
}

void TKClass_PendraO_Analyses::PrepareObjectProperties()
{
    // Goes on after the first owner found, so a list enclosed by several owners reaches each of
    // them, the ground mass first and the run last.
    for (TK_Kolvex* owner : {PendraEnclosingGroundMass(*this), PendraEnclosingAction(*this), PendraEnclosingRun(*this)}) {
        if (IPendraAnalysesOwner* answers = PendraAnalysesOwner(owner))
            answers->PrepareProperties();
    }
}

void TKClass_PendraO_Analyses::PrepareInputModelNorms()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_PendraO_Analyse* entry = Analyse(i);
        if (entry && entry->ModelNorms())
            entry->ModelNorms()->PrepareInputModelNorms();
    }
}

bool TKClass_PendraO_Analyses::HasModelNorm(const QString& modelGUID, const QString& normGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_PendraO_Analyse* entry = Analyse(i);
        const TKClass_PendraO_ModelNorms* modelNorms = entry ? entry->ModelNorms() : nullptr;
        for (qsizetype m = 0; modelNorms && m < modelNorms->Count(); ++m) {
            const TKClass_PendraO_ModelNorm* modelNorm = modelNorms->ModelNorm(m);
            // Model and norm have to match in the same element; the model in one and the norm in
            // another don't count. Which analysis the element belongs to makes no difference.
            if (modelNorm && modelNorm->ModelGUID() == modelGUID && modelNorm->HasNormGUID(normGUID))
                return true;
        }
    }
    return false;
}

// This list is the demand and objectAnalysis the offer. Each analysis demanded must be offered,
// and so must each pair of model and norm below it. If model M is demanded with the norms N1 and
// N2 and the offer has M with N1 only, the answer is false. An empty demand is false as well.
bool TKClass_PendraO_Analyses::HasNeededParams(const TKClass_PendraO_Analyses* objectAnalysis) const
{
    if (Count() == 0 || !objectAnalysis)
        return false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_PendraO_Analyse* entry = Analyse(i);
        if (!entry || !objectAnalysis->FindEntry(entry->GUID()))
            return false;
        const TKClass_PendraO_ModelNorms* modelNorms = entry->ModelNorms();
        for (qsizetype m = 0; modelNorms && m < modelNorms->Count(); ++m) {
            const TKClass_PendraO_ModelNorm* modelNorm = modelNorms->ModelNorm(m);
            if (!modelNorm)
                continue;
            TStringList norms;
            modelNorm->GetNormGUIDsList(norms);
            // A model without any norm fails the whole check instead of passing because there is
            // nothing to compare.
            if (norms.Count() == 0)
                return false;
            for (qsizetype n = 0; n < norms.Count(); ++n) {
                if (!objectAnalysis->HasModelNorm(modelNorm->ModelGUID(), norms[n]))
                    return false;
            }
        }
    }
    return true;
}

void TKClass_PendraO_Analyses::GetNormConfigs(TK_Kolvex* normConfigs) const
{
    for (qsizetype i = 0; normConfigs && i < Count(); ++i) {
        const TKClass_PendraO_Analyse* entry = Analyse(i);
        const TKClass_PendraO_ModelNorms* modelNorms = entry ? entry->ModelNorms() : nullptr;
        for (qsizetype m = 0; modelNorms && m < modelNorms->Count(); ++m) {
            if (const TKClass_PendraO_ModelNorm* modelNorm = modelNorms->ModelNorm(m))
                modelNorm->GetCurrentNormConfigs(normConfigs);
        }
    }
}

// The first owner found decides alone, in the order ground mass, action, run. A ground mass inside
// a run answers for itself and the run is not asked. A list without an owner is no part of a
// generator.
bool TKClass_PendraO_Analyses::IsPartOfGenerator() const
{
    if (TK_Kolvex* groundMass = PendraEnclosingGroundMass(*this))
        return PendraOwnerIsGenerator(groundMass);
    if (TK_Kolvex* action = PendraEnclosingAction(*this))
        return PendraOwnerIsGenerator(action);
    if (TK_Kolvex* run = PendraEnclosingRun(*this))
        return PendraOwnerIsGenerator(run);
    return false;
}

void TKClass_PendraO_Analyses::GetPostProcessingResultAnalysisTypesGuids(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_PendraO_Analyse* entry = Analyse(i);
        const TKClass_Pendra_Analyse* config = entry ? entry->AnalyseConfig() : nullptr;
        const TKClass_Pendra_Analyse_ExeResultTypes* types = config ? config->ExeResultTypes() : nullptr;
        for (qsizetype t = 0; types && t < types->Count(); ++t) {
            // Appends to what the list already holds and doesn't filter repeats, so a type named
            // by two analyses appears twice.
            if (const TKClass_Pendra_Analyse_ExeResultType* type = types->ResultType(t))
                list.append(type->ResultAnalysisTypeGUID());
        }
    }
}

bool TKClass_PendraO_Analyses::HasPostProcessingResultAnalysisTypesGuids() const
{
    QStringList list;
    GetPostProcessingResultAnalysisTypesGuids(list);
    return !list.isEmpty();
}

// 1. In an action: with a foundation type, every active analysis whose models hold the type.
// 2. In no run (a ground model's list): the active basic analyses.
// 3. In a post-processing run: the active post-processing analyses.
// 4. In a basic run with an empty list: the active basic analyses.
// 5. Else the active basic analyses whose first foundation class is that of the first entry's
//    analysis; when some entry has exclusive models, only those depending on a listed analysis.
void TKClass_PendraO_Analyses::GetSelectableAnalyses(TStringList& list) const
{
    using namespace TK_PendraO_Analyses_impl;
    const TKClass_Pendra_Analyses* analyses = configuredAnalyses();
    if (!analyses)
        return;
    TK_Kolvex* run = PendraEnclosingRun(*this);
    // The rule for actions holds only outside a run. An action inside a run falls through to the
    // run rules below.
    if (const auto* action = ObjectAs<TKClass_PendraO_Action>(PendraEnclosingAction(*this)); action && !run) {
        const QString type = action->FoundationTypeGUID();
        // Without a foundation type there is nothing to match the models against, and no analysis
        // is offered.
        if (type.isEmpty())
            return;
        for (qsizetype i = 0; i < analyses->Count(); ++i) {
            TKClass_Pendra_Analyse* analyse = analyses->Analyse(i);
            // The object beside the text is the configured analysis itself.
            // ListViewUI_SelectNewClass casts it back with static_cast, so nothing of another type
            // may be added to this list.
            if (analyse && analyse->IsActive() && analyse->Models() && analyse->Models()->HasFoundationType(type))
                list.AddObject(analyse->UserClassName(), analyse);
        }
        return;
    }
    if (!run) {
        analyses->GetActiveAnalysis(list, panltp_basic);
        return;
    }
    if (isPostProcessingRun(run)) {
        analyses->GetActiveAnalysis(list, panltp_postprocessing);
        return;
    }
    if (Count() == 0) {
        analyses->GetActiveAnalysis(list, panltp_basic);
        return;
    }
    const TKClass_PendraO_Analyse* first = Analyse(0);
    const TKClass_Pendra_Analyse* firstConfig = first ? first->AnalyseConfig() : nullptr;
    // Without the configured analysis of the first entry there is no foundation class to compare
    // with, so nothing is offered.
    if (!firstConfig)
        return;
    const QString foundationClass = firstConfig->Models() ? firstConfig->Models()->GetFirstFoundationClassGUID() : QString();
    bool exclusive = false;
    // One entry with exclusive models is enough, and the loop ends there. text is needed only for
    // the call.
    for (qsizetype i = 0; i < Count() && !exclusive; ++i) {
        QString text;
        const TKClass_PendraO_Analyse* entry = Analyse(i);
        exclusive = entry && entry->ModelNorms() && entry->ModelNorms()->HasExclusiveModels(text);
    }
    TStringList basic;
    analyses->GetActiveAnalysis(basic, panltp_basic);
    for (qsizetype i = 0; i < basic.Count(); ++i) {
        auto* analyse = static_cast<TKClass_Pendra_Analyse*>(basic.Objects(i));
        const QString own = analyse->Models() ? analyse->Models()->GetFirstFoundationClassGUID() : QString();
        if (own != foundationClass)
            continue;
        // If the list holds A with exclusive models, an analysis that depends on A is offered,
        // while another of the same foundation class that depends on an unlisted analysis is not.
        if (exclusive && !FindEntry(analyse->DependOnAnalysisGUID()))
            continue;
        list.AddObject(basic[i], analyse);
    }
}

QString TKClass_PendraO_Analyses::UserClassName() const
{
    using namespace TK_PendraO_Analyses_impl;
    return MessageText(isPostProcessingRun(PendraEnclosingRun(*this)) ? kMsgPostProcessingTypes : kMsgAnalysisTypes);
}

qint32 TKClass_PendraO_Analyses::ClassImageIndex() const
{
    return 264;
}

void TKClass_PendraO_Analyses::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_PendraO_Analyse>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_addnewclassinstance) | tcfb_SpecialButtonSet;
    options.CollectionFrameButton = TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Delete;
    options.PropsMsg = 296;
    options.MinItemCount = 0;
    options.NeedFullRefresh = true;
}

void TKClass_PendraO_Analyses::GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info)
{
    TK_Kolvex::GetClipboardInfo(clipboardClass, info);
    // Read before the set is emptied, since the reset would lose it. Of the inherited options only
    // adding a new element survives.
    const bool addNew = info.ClipboardInfo.Contains(tclpo_AddNewElement);
    info.ClipboardInfo = TClipInsertOptions();
    if (addNew)
        info.ClipboardInfo.Include(tclpo_AddNewElement);
}

bool TKClass_PendraO_Analyses::ClassIsValid(TTK_ValidInfo& validInfo)
{
    // An empty list is an error only inside a generator; elsewhere it is valid.
    if (Count() > 0 || !IsPartOfGenerator())
        return true;
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorMessage = MessageText(TK_PendraO_Analyses_impl::kMsgNoAnalysis);
    return false;
}

QString TKClass_PendraO_Analyses::ListViewUI_SelectNewClass(TColl* newClasses)
{
    using namespace TK_PendraO_Analyses_impl;
    // Without a collection to fill, only the caption is returned.
    if (newClasses) {
        TStringList selectable;
        GetSelectableAnalyses(selectable);
        for (qsizetype i = 0; i < selectable.Count(); ++i) {
            const auto* analyse = static_cast<const TKClass_Pendra_Analyse*>(selectable.Objects(i));
            // Analyses already in the list are not offered again, which keeps each GUID to one
            // entry when adding this way.
            if (!analyse || FindEntry(analyse->GUID()))
                continue;
            TKOwned<TKClass_PendraO_Analyse> entry = TK_Kolvex::CreateRoot<TKClass_PendraO_Analyse>();
            entry->SetGUID(analyse->GUID());
            // release() hands the new entry over to newClasses; until then the TKOwned frees it if
            // setting the GUID throws.
            newClasses->Insert(entry.release());
        }
    }
    return MessageText(kMsgAnalysisTypes);
}

bool TKClass_PendraO_Analyses::BeforeUserDeleteCollectionItem(TK_Kolvex* item)
{
    using namespace TK_PendraO_Analyses_impl;
    const auto* entry = ObjectAs<TKClass_PendraO_Analyse>(item);
    const TKClass_Pendra_Analyses* analyses = configuredAnalyses();
    // Without an entry or a configuration no dependency can be checked, and the deletion goes
    // ahead.
    if (!entry || !analyses)
        return true;
    QString dependedGUID;
    QString dependedName;
    // The deletion is refused only while the analysis reported by the configuration is in this
    // list too. A dependency that involves an unlisted analysis doesn't block it.
    if (!analyses->IsDependedAnalysis(entry->GUID(), dependedGUID, dependedName) || !FindEntry(dependedGUID))
        return true;
    KolvexInteraction().Inform(GetResMessageFmt(kMsgRequiredAnalysis, {entry->Name(), dependedName}),
                               MessageText(kMsgDelete), mtInformation);
    return false;
}

void TKClass_PendraO_Analyses::AfterUserDeleteCollectionItem()
{
    TK_Kolvex::AfterUserDeleteCollectionItem();
    // The set of analyses has changed, so the enclosing owners have to prepare their properties
    // again.
    PrepareObjectProperties();
}
