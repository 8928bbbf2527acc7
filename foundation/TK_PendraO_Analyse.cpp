/*
 * Ties one chosen analysis to its definition in the global configuration by GUID and holds the
 * norms chosen for each of its models. The definition is looked up anew on each call, so name,
 * validity and editor frame follow the configuration. PrepareModelNorms rebuilds the norm entries
 * from nothing, as after a user adds an analysis, while CheckConfigNorms adapts existing entries
 * and keeps their choices. Both find the models through the GUID, so it has to be set before them.
 */
#include "foundation/TK_PendraO_Analyse.h"

#include "config/TK_InputPropertyValue.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "foundation/PendraAnalysesOwner.h"
#include "foundation/TKFrame_PendraO_AnalysePostProcessing.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_ModelNorm.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"

namespace TK_PendraO_Analyse_impl {
namespace {

constexpr quint16 kMsgNoAnalysis = 4232;
// The spudcan models and their norms.
const QString kSpudcanModelA = QStringLiteral("{310D6B21-885A-4180-855F-2A141FA39D17}");
// Two norm GUIDs in one string, separated by a comma without blanks.
const QString kSpudcanNormsA =
    QStringLiteral("{CCE88892-D789-40B4-AFE9-FC70D4459A66},{325EDB6C-8978-4CC8-8779-4EC5434CB6D4}");
const QString kSpudcanModelB = QStringLiteral("{272A64D6-76E1-425B-878D-8958483200BA}");
const QString kSpudcanNormsB =
    QStringLiteral("{BD04E0B2-EC96-493B-879B-FDEF248406C5},{6CE4241A-8200-41C8-BB5C-D68DE5BA88E6}");
// A model whose norm choice passes to a newly configured model.
const QString kRememberedModel = QStringLiteral("{27A0A443-0CCD-4964-A3D7-35A0DCD41321}");
const QString kTakingOverModel = QStringLiteral("{1F6E8C9C-5ED6-4657-9AA8-97E023114CD2}");

} // namespace
} // namespace TK_PendraO_Analyse_impl

void TKClass_PendraO_Analyse::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropGUID);
    InitKolvexClass(ClassOf<TKClass_PendraO_ModelNorms>(), ObjModelNorms);
}

TKClass_PendraO_ModelNorms* TKClass_PendraO_Analyse::ModelNorms() const
{
    return GetObjectAs<TKClass_PendraO_ModelNorms>(ObjModelNorms);
}

TKClass_PendraO_Analyses* TKClass_PendraO_Analyse::EnclosingList() const
{
    return ObjectAs<TKClass_PendraO_Analyses>(ParentKolvex);
}

TKClass_Pendra_Analyse* TKClass_PendraO_Analyse::AnalyseConfig() const
{
    const TKClass_Pendra_Config* config = PendraGlobalConfig();
    const TKClass_Pendra_Analyses* analyses = config ? config->Pendra_Analyses() : nullptr;
    if (!analyses || analyses->Count() == 0)
        return nullptr;
    return analyses->FindAnalyse(GUID());
}

TKClass_Pendra_Analyse* TKClass_PendraO_Analyse::DependOnAnalysisConfig() const
{
    const TKClass_Pendra_Analyse* own = AnalyseConfig();
    if (!own || own->DependOnAnalysisGUID().isEmpty())
        return nullptr;
    // The configuration and its analyses need no null check here: own was found through the same
    // two objects.
    const TKClass_Pendra_Config* config = PendraGlobalConfig();
    return config->Pendra_Analyses()->FindAnalyse(own->DependOnAnalysisGUID());
}

QString TKClass_PendraO_Analyse::Name() const
{
    const TKClass_Pendra_Analyse* config = AnalyseConfig();
    return config ? config->Name() : QString();
}

void TKClass_PendraO_Analyse::SetGUIDByConfigItem(const TK_Kolvex* item)
{
    // Property 1 is read whatever the class of the item, so callers must pass one that keeps its
    // GUID there. A null item leaves the present GUID alone.
    if (item)
        SetGUID(item->GetPVString(1));
}

void TKClass_PendraO_Analyse::PrepareModelNorms(bool addSpudcanNorms)
{
    using namespace TK_PendraO_Analyse_impl;
    TKClass_PendraO_ModelNorms* modelNorms = ModelNorms();
    if (!modelNorms)
        return;
    // The old entries go before the configuration is consulted, so an analysis that is not
    // configured ends up with no entries, and the enclosing list is not told.
    modelNorms->FreeAll();
    const TKClass_Pendra_Analyse* config = AnalyseConfig();
    if (!config)
        return;
    const TKClass_Pendra_Analyse_Models* models = config->Models();
    for (qsizetype i = 0; models && i < models->Count(); ++i) {
        const TKClass_Pendra_Analyse_Model* model = models->Model(i);
        if (!model)
            continue;
        QString norms;
        // With the flag set, the configured default norms are ignored: the two spudcan models get
        // their fixed pairs, and another model still gets an entry, with empty norms.
        if (addSpudcanNorms)
            norms = model->GUID() == kSpudcanModelA ? kSpudcanNormsA
                    : model->GUID() == kSpudcanModelB ? kSpudcanNormsB
                                                      : QString();
        else
            norms = model->Pendra_Norms() ? model->Pendra_Norms()->GetDefaultNorms() : QString();
        if (TKClass_PendraO_ModelNorm* entry = modelNorms->AddEntry(model->GUID(), norms))
            entry->PrepareInputModelNorm();
    }
    if (TKClass_PendraO_Analyses* list = EnclosingList())
        list->PrepareObjectProperties();
}

void TKClass_PendraO_Analyse::CheckConfigNorms()
{
    using namespace TK_PendraO_Analyse_impl;
    TKClass_PendraO_ModelNorms* modelNorms = ModelNorms();
    if (!modelNorms)
        return;
    // Read before the entries change: when this model is no longer configured, the loop at the end
    // removes its entry and the choice with it.
    const TKClass_PendraO_ModelNorm* remembered = modelNorms->FindModelNorm(kRememberedModel);
    const QString rememberedNorms = remembered ? remembered->NormGUIDs() : QString();
    const TKClass_Pendra_Analyse* config = AnalyseConfig();
    // Unlike PrepareModelNorms, an analysis that is not configured keeps its entries untouched.
    if (!config)
        return;
    const TKClass_Pendra_Analyse_Models* models = config->Models();
    QStringList configured;
    for (qsizetype i = 0; models && i < models->Count(); ++i) {
        const TKClass_Pendra_Analyse_Model* model = models->Model(i);
        if (!model)
            continue;
        configured.append(model->GUID());
        TKClass_PendraO_ModelNorm* entry = modelNorms->FindModelNorm(model->GUID());
        if (!entry) {
            entry = modelNorms->AddModelNorm(model);
            // Only an entry created just now takes over the remembered norms; one that already
            // existed keeps its own choice.
            if (entry && model->GUID() == kTakingOverModel && !rememberedNorms.isEmpty())
                entry->SetNormGUIDs(rememberedNorms);
        }
        // Entries are brought into configuration order one model at a time. With A, B, C
        // configured and C, A, B held, A moves from 1 to 0 (A, C, B), then B from 2 to 1 (A, B,
        // C), and C already fits. A null model is skipped above and uses up no position.
        const qsizetype position = configured.size() - 1;
        const qsizetype current = entry ? modelNorms->IndexOf(entry) : -1;
        if (current >= 0 && current != position && position < modelNorms->Count())
            modelNorms->MoveItem(current, position);
    }
    // Runs backwards so that removing an entry does not shift the indexes still to be visited.
    for (qsizetype i = modelNorms->Count() - 1; i >= 0; --i) {
        const TKClass_PendraO_ModelNorm* entry = modelNorms->ModelNorm(i);
        if (entry && !configured.contains(entry->ModelGUID()))
            modelNorms->AtFree(i);
    }
    // Comes last, so that the sort IDs reflect the order after both moves and removals.
    modelNorms->SetSortIDsByOrder();
}

void TKClass_PendraO_Analyse::SelectAllOrDefaultNorms(bool defaultItems)
{
    TKClass_PendraO_ModelNorms* modelNorms = ModelNorms();
    for (qsizetype i = 0; modelNorms && i < modelNorms->Count(); ++i) {
        TKClass_PendraO_ModelNorm* entry = modelNorms->ModelNorm(i);
        if (entry && entry->InputModelNorm())
            entry->InputModelNorm()->SelectAllOrDefaultPickupItems(defaultItems);
    }
}

// True when the analysis takes part in a dependency, in either direction, or has no other analysis
// beside it. Two entries without a dependency give false. The two strings only receive output that
// is not used here.
bool TKClass_PendraO_Analyse::ExclusiveModelsAllowed() const
{
    const TKClass_Pendra_Config* config = PendraGlobalConfig();
    QString dependedGUID;
    QString dependedName;
    if (config && config->Pendra_Analyses()->IsDependedAnalysis(GUID(), dependedGUID, dependedName))
        return true;
    if (DependOnAnalysisConfig())
        return true;
    const TKClass_PendraO_Analyses* list = EnclosingList();
    return !list || list->Count() < 2;
}

// The first owner found decides, even when its answer is false; the later kinds are then not
// asked.
bool TKClass_PendraO_Analyse::IsPartOfGenerator() const
{
    if (TK_Kolvex* groundMass = PendraEnclosingGroundMass(*this))
        return PendraOwnerIsGenerator(groundMass);
    if (TK_Kolvex* action = PendraEnclosingAction(*this))
        return PendraOwnerIsGenerator(action);
    if (TK_Kolvex* run = PendraEnclosingRun(*this))
        return PendraOwnerIsGenerator(run);
    return false;
}

QString TKClass_PendraO_Analyse::UserClassName() const
{
    return TextOrMessage(Name(), 4974);
}

qint32 TKClass_PendraO_Analyse::ClassImageIndex() const
{
    return 265;
}

void TKClass_PendraO_Analyse::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

TK_KolvexClass TKClass_PendraO_Analyse::GetFrameClass(TK_Kolvex* referenceObject) const
{
    const TKClass_Pendra_Analyse* config = AnalyseConfig();
    if (config && config->AnalysisProcessType() == panltp_postprocessing)
        return TK_KolvexClass::Of<TKFrame_PendraO_AnalysePostProcessing>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

bool TKClass_PendraO_Analyse::ClassIsValid(TTK_ValidInfo& validInfo)
{
    // The name is empty both when the GUID is not configured and when the configured analysis has
    // no name, so either case is invalid. validInfo is written only on failure.
    if (!Name().isEmpty())
        return true;
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorMessage = MessageText(TK_PendraO_Analyse_impl::kMsgNoAnalysis);
    return false;
}

void TKClass_PendraO_Analyse::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // The entries must match the configured models before their inputs are prepared.
    CheckConfigNorms();
    if (TKClass_PendraO_ModelNorms* modelNorms = ModelNorms())
        modelNorms->PrepareInputModelNorms();
}

void TKClass_PendraO_Analyse::AfterUserAddCollectionItem()
{
    TK_Kolvex::AfterUserAddCollectionItem();
    PrepareModelNorms(false);
    TKClass_PendraO_Analyses* list = EnclosingList();
    const TKClass_Pendra_Analyse* prerequisite = DependOnAnalysisConfig();
    if (!list || !prerequisite || list->FindEntry(prerequisite->GUID()))
        return;
    // The prerequisite is inserted at this analysis's own index so that it comes first: at index 2
    // it takes 2 and this one moves to 3.
    const qsizetype position = list->IndexOf(this);
    auto* added = ObjectAs<TKClass_PendraO_Analyse>(
        list->InsertClassToCollection(position < 0 ? 0 : position, TK_KolvexClass::Of<TKClass_PendraO_Analyse>()));
    if (!added)
        return;
    // The GUID has to be set before the next call, which looks up models and prerequisite by it.
    added->SetGUID(prerequisite->GUID());
    // The call repeats the whole step for the added entry, so a chain is followed: if A needs B
    // and B needs C, the list ends as C, B, A.
    added->AfterUserAddCollectionItem();
}

void TKClass_PendraO_Analyse::BeforeLeaveNode()
{
    TK_Kolvex::BeforeLeaveNode();
    // Norms may have been changed while the node was open, so the properties derived from them are
    // prepared again.
    if (TKClass_PendraO_Analyses* list = EnclosingList())
        list->PrepareObjectProperties();
}

void TKClass_PendraO_Analyse::PendraXML(TKXMLNode* parentNode) const
{
    // Adds no element for the analysis itself; the model norms write directly under the given
    // parent.
    if (const TKClass_PendraO_ModelNorms* modelNorms = ModelNorms())
        modelNorms->PendraXML(parentNode);
}
