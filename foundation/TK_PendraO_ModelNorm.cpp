/*
 * Links one calculation model to the norms chosen for it, storing only GUIDs and looking up names
 * and flags in the analysis configuration when they are needed. A runtime input value presents the
 * choice for editing: its callbacks fetch the possible, default and current norms, and a change is
 * written back to the stored GUIDs. PrepareInputModelNorm brings that value in line with the
 * stored data. SaveInputValueList carries the GUIDs of a multiple choice between the pick list and
 * the change handler, because the input value itself holds names. Validation and XML output work
 * from the stored GUIDs, not from the input value.
 */
#include "foundation/TK_PendraO_ModelNorm.h"

#include "config/TK_InputPropertyValue.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "foundation/PendraAnalysesOwner.h"
#include "foundation/PendraExchangeFiles.h"
#include "foundation/PendraLinkIDs.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"

#include <QtCore/QStringList>

namespace TK_PendraO_ModelNorm_impl {
namespace {

constexpr quint16 kMsgApplicable = 8843;
constexpr quint16 kMsgInputRequired = 5908;
constexpr quint16 kMsgInvalidForFoundation = 4669;
constexpr quint16 kMsgExclusiveModels = 8871;
const QString kLineBreak = QStringLiteral("\r\n");

QString lowerFirst(const QString& text)
{
    return text.isEmpty() ? text : text.left(1).toLower() + text.mid(1);
}

// Returns false in every case, so that a rule in ClassIsValid can fill the report and leave in one
// statement.
bool fail(TTK_ValidInfo& validInfo, TK_Kolvex* invalid, const QString& message)
{
    validInfo.IsValid = false;
    validInfo.InvalidClass = invalid;
    validInfo.ErrorMessage = message;
    return false;
}

} // namespace
} // namespace TK_PendraO_ModelNorm_impl

void TKClass_PendraO_ModelNorm::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropModelGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropNormGUIDs);
    // The default is written only when InitProperty reports true; otherwise the flag keeps the
    // value it has.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseNormInAnalysisName))
        SetUseNormInAnalysisName(false);
}

void TKClass_PendraO_ModelNorm::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    SaveInputValueList.clear();
    // The input value is built anew here and is not one of the properties set up in
    // InitProperties. Its callbacks capture a plain this pointer, so they must not outlive this
    // object; FreeRuntimeFields detaches them.
    FInputModelNorm = TK_Kolvex::CreateRoot<TKClass_InputPropertyValue>();
    FInputModelNorm->ParentKolvex = this;
    const TKOwned<TKClass_InputProperty> definition = TK_Kolvex::CreateRoot<TKClass_InputProperty>();
    definition->PrepareStringEnumInput(true);
    FInputModelNorm->AssignInputPropertyDefinitions(definition.get(), QString());
    FInputModelNorm->OnGetPossiblePickupItems = [this](TK_Kolvex* items, TInputPropertyVariationType variationType) {
        GetPossibleNormConfigs(items, variationType);
    };
    FInputModelNorm->OnGetDefaultPickupItems = [this](TK_Kolvex* items) { GetDefaultNormConfigs(items); };
    FInputModelNorm->OnGetCurrentPickupItems = [this](TK_Kolvex* items) { GetCurrentNormConfigs(items); };
    FInputModelNorm->OnSetCurrentPickupItems = [this](TK_Kolvex* items) { SetCurrentNormConfigs(items); };
    FInputModelNorm->OnPropertyValueChange = [this](TK_Kolvex*, TK_Kolvex* selected) { InputModelNormChanged(selected); };
}

void TKClass_PendraO_ModelNorm::FreeRuntimeFields()
{
    // Callbacks and parent link are cleared before the reset, so that nobody else still holding
    // the value can call back into this object while it is being torn down. The test also allows a
    // call when no value exists.
    if (FInputModelNorm) {
        FInputModelNorm->OnGetPossiblePickupItems = nullptr;
        FInputModelNorm->OnGetDefaultPickupItems = nullptr;
        FInputModelNorm->OnGetCurrentPickupItems = nullptr;
        FInputModelNorm->OnSetCurrentPickupItems = nullptr;
        FInputModelNorm->OnPropertyValueChange = nullptr;
        FInputModelNorm->ParentKolvex = nullptr;
        FInputModelNorm.reset();
    }
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_PendraO_ModelNorm::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // Only the remembered GUID list is taken over here. The input value stays with its own object,
    // since its callbacks are bound to that object. A source of another class leaves the list
    // unchanged.
    if (const auto* other = dynamic_cast<const TKClass_PendraO_ModelNorm*>(source))
        SaveInputValueList = other->SaveInputValueList;
}

TKClass_Pendra_Analyse_Model* TKClass_PendraO_ModelNorm::ModelConfig() const
{
    // Looked up on each call and not cached, so a changed ModelGUID takes effect at once. The
    // result is null outside an analysis, without a configuration, or when the model is not found;
    // the callers turn that into empty names or empty lists.
    const auto* analyse = ObjectAs<TKClass_PendraO_Analyse>(GetParentClass(PendraOAnalyseClassID));
    const TKClass_Pendra_Analyse* config = analyse ? analyse->AnalyseConfig() : nullptr;
    return config && config->Models() ? config->Models()->FindModel(ModelGUID()) : nullptr;
}

QString TKClass_PendraO_ModelNorm::ModelName() const
{
    const TKClass_Pendra_Analyse_Model* model = ModelConfig();
    return model ? model->UserClassName() : QString();
}

QString TKClass_PendraO_ModelNorm::ModelNameXML() const
{
    const TKClass_Pendra_Analyse_Model* model = ModelConfig();
    return model ? model->ModelXMLTagName() : QString();
}

QString TKClass_PendraO_ModelNorm::NormNames() const
{
    QStringList names;
    // Names come from the norms that could be resolved, so the text can hold fewer entries than
    // NormCount reports.
    for (const TKClass_Pendra_Analyse_Norm* norm : CurrentNorms())
        names.append(norm->Name());
    return names.join(u',');
}

QString TKClass_PendraO_ModelNorm::NormNamesXML() const
{
    QStringList names;
    for (const TKClass_Pendra_Analyse_Norm* norm : CurrentNorms())
        names.append(norm->XMLName());
    return names.join(u',');
}

void TKClass_PendraO_ModelNorm::GetNormGUIDsList(TStringList& list) const
{
    TKClass_InputPropertyValue::SplitValueList(NormGUIDs(), list);
}

qsizetype TKClass_PendraO_ModelNorm::NormCount() const
{
    // Counts the stored entries without consulting the catalogue, so a GUID that cannot be
    // resolved still counts.
    TStringList guids;
    GetNormGUIDsList(guids);
    return guids.Count();
}

bool TKClass_PendraO_ModelNorm::HasNormGUID(const QString& normGUID) const
{
    TStringList guids;
    GetNormGUIDsList(guids);
    for (qsizetype i = 0; i < guids.Count(); ++i) {
        if (PendraSameGUIDText(guids[i], normGUID))
            return true;
    }
    return false;
}

QList<TKClass_Pendra_Analyse_Norm*> TKClass_PendraO_ModelNorm::CurrentNorms() const
{
    QList<TKClass_Pendra_Analyse_Norm*> norms;
    const TKClass_Pendra_Analyse_Model* model = ModelConfig();
    const TKClass_Pendra_Analyse_Norms* catalogue = model ? model->Pendra_Norms() : nullptr;
    if (!catalogue)
        return norms;
    TStringList guids;
    GetNormGUIDsList(guids);
    // Keeps the order of the stored list, including repeated entries, and leaves out GUIDs the
    // catalogue does not find. The list therefore never contains null, which lets callers use the
    // norms unchecked.
    for (qsizetype i = 0; i < guids.Count(); ++i) {
        if (TKClass_Pendra_Analyse_Norm* norm = catalogue->FindNorm(guids[i]))
            norms.append(norm);
    }
    return norms;
}

void TKClass_PendraO_ModelNorm::GetCurrentNormConfigs(TK_Kolvex* items) const
{
    if (!items)
        return;
    for (const TKClass_Pendra_Analyse_Norm* norm : CurrentNorms())
        items->AddClassCopyToCollection(norm);
}

bool TKClass_PendraO_ModelNorm::IsExclusiveHere(const TKClass_Pendra_Analyse_Norm& norm) const
{
    // The innermost surroundings are asked first. An action or ground mass inside an analysis
    // would also satisfy the analysis test, so moving that test up would read the wrong exclusive
    // flag.
    if (PendraEnclosingAction(*this))
        return norm.UseForExclusiveFoundation();
    if (PendraEnclosingGroundMass(*this))
        return norm.UseForExclusiveGroundModel();
    if (GetParentClass(PendraOAnalyseClassID))
        return norm.UseForExclusiveAnalysis();
    return false;
}

void TKClass_PendraO_ModelNorm::GetPossibleNormConfigs(TK_Kolvex* items, TInputPropertyVariationType variationType) const
{
    const TKClass_Pendra_Analyse_Model* model = ModelConfig();
    const TKClass_Pendra_Analyse_Norms* catalogue = model ? model->Pendra_Norms() : nullptr;
    if (!items || !catalogue)
        return;
    // While an exclusive norm is selected, a list variation offers just that norm, so no second
    // one can be combined with it. The first exclusive norm in stored order wins.
    if (variationType == ipnt_list) {
        for (const TKClass_Pendra_Analyse_Norm* norm : CurrentNorms()) {
            if (IsExclusiveHere(*norm)) {
                items->AddClassCopyToCollection(norm);
                return;
            }
        }
    }
    // For the two list types exclusive norms are left out; a constant choice still offers them,
    // because it holds a single norm. For example, with active norms A, B and exclusive C, a
    // constant offers A, B, C and a list without C selected offers A, B.
    const bool withoutExclusive = variationType == ipnt_list || variationType == ipnt_listAllButton;
    for (qsizetype i = 0; i < catalogue->Count(); ++i) {
        const TKClass_Pendra_Analyse_Norm* norm = catalogue->Norm(i);
        if (!norm || !norm->IsActive() || (withoutExclusive && IsExclusiveHere(*norm)))
            continue;
        items->AddClassCopyToCollection(norm);
    }
}

void TKClass_PendraO_ModelNorm::GetDefaultNormConfigs(TK_Kolvex* items) const
{
    const TKClass_Pendra_Analyse_Model* model = ModelConfig();
    const TKClass_Pendra_Analyse_Norms* catalogue = model ? model->Pendra_Norms() : nullptr;
    if (!items || !catalogue)
        return;
    for (qsizetype i = 0; i < catalogue->Count(); ++i) {
        const TKClass_Pendra_Analyse_Norm* norm = catalogue->Norm(i);
        if (norm && norm->IsActive() && norm->UseAsDefault())
            items->AddClassCopyToCollection(norm);
    }
}

void TKClass_PendraO_ModelNorm::SetCurrentNormConfigs(const TK_Kolvex* items)
{
    QStringList guids;
    if (items) {
        for (TK_Object* child : *items) {
            // The GUID is read by property number from the general base class, so the items need
            // not be cast to the norm class.
            if (const auto* item = ObjectAs<TK_Kolvex>(child))
                guids.append(item->GetPVString(TKClass_Pendra_Analyse_Norm::PropGUID));
        }
    }
    SetNormGUIDs(guids.join(u','));
    // Remembered because InputModelNormChanged writes this list back when the value is not a
    // constant. A null collection empties both the stored and the remembered list.
    SaveInputValueList = NormGUIDs();
}

void TKClass_PendraO_ModelNorm::SetFromXMLValue(const QString& xmlValue)
{
    // Cleared first, so a name that matches no possible norm leaves the selection empty and not at
    // its former value.
    SetNormGUIDs(QString());
    const TKOwned<TK_Kolvex> possible = TK_Kolvex::CreateRoot<TK_Kolvex>();
    // The constant type is used so that exclusive norms can be matched as well. Inactive norms are
    // not among the candidates.
    GetPossibleNormConfigs(possible.get(), ipnt_constant);
    for (TK_Object* child : *possible) {
        const auto* norm = ObjectAs<TKClass_Pendra_Analyse_Norm>(child);
        if (norm && norm->XMLName().compare(xmlValue, Qt::CaseInsensitive) == 0) {
            SetNormGUIDs(norm->GUID());
            return;
        }
    }
}

QString TKClass_PendraO_ModelNorm::ExclusiveNorms() const
{
    QStringList names;
    for (const TKClass_Pendra_Analyse_Norm* norm : CurrentNorms()) {
        if (IsExclusiveHere(*norm))
            names.append(norm->Name());
    }
    return names.join(u',');
}

bool TKClass_PendraO_ModelNorm::IsInGenerator() const
{
    // The first enclosing owner found decides alone: inside a run, the ground mass and action are
    // not asked. Without any of the three the answer is false, which makes the input value
    // read-only.
    if (TK_Kolvex* run = PendraEnclosingRun(*this))
        return PendraOwnerIsGenerator(run);
    if (TK_Kolvex* groundMass = PendraEnclosingGroundMass(*this))
        return PendraOwnerIsGenerator(groundMass);
    if (TK_Kolvex* action = PendraEnclosingAction(*this))
        return PendraOwnerIsGenerator(action);
    return false;
}

void TKClass_PendraO_ModelNorm::PrepareInputModelNorm()
{
    using namespace TK_PendraO_ModelNorm_impl;
    TKClass_InputPropertyValue* value = FInputModelNorm.get();
    if (!value)
        return;
    const bool inGroundModel = PendraEnclosingGroundMass(*this) != nullptr;
    const bool inFoundation = PendraEnclosingAction(*this) != nullptr;
    const QString modelName = ModelName();
    // With a model named "Bearing model" the caption inside a ground mass or action is the message
    // text followed by "bearing model"; elsewhere it is the plain model name.
    const QString caption =
        inGroundModel || inFoundation ? MessageText(kMsgApplicable) + u' ' + lowerFirst(modelName) : modelName;
    if (TKClass_InputProperty* definition = value->PropertyDefinitions())
        definition->SetDescription(caption);
    const QString names = NormNames();
    value->SetInputValue(names);
    // The displayed list holds names and the remembered one GUIDs, so both are set in the same
    // branch and must change together. With an exclusive norm selected, both stay empty.
    if (!ExclusiveNorms().isEmpty()) {
        value->SetInputValueList(QString());
        SaveInputValueList.clear();
    } else {
        value->SetInputValueList(names);
        SaveInputValueList = NormGUIDs();
    }
    // No norm or one norm makes a constant; from two stored GUIDs on it is a list.
    value->SetVariationType(NormCount() < 2 ? ipnt_constant : ipnt_list);
    value->SetUseInAnalysisName(UseNormInAnalysisName());
    if (inGroundModel)
        value->ShowUseInAnalysisName = false;
    // Comes last so that it overrides the settings above: outside a generator the norms are shown
    // but cannot be edited or varied.
    if (!IsInGenerator()) {
        value->ShowUseInAnalysisName = false;
        value->ShowVariations = false;
        value->AllowEdit = false;
    }
}

void TKClass_PendraO_ModelNorm::InputModelNormChanged(TK_Kolvex* selectedObject)
{
    const TKClass_InputPropertyValue* value = FInputModelNorm.get();
    if (!value)
        return;
    // For a variation the selected object is ignored, since it could name only one norm; the
    // remembered GUIDs hold the whole choice. For a constant, a selection that is not a norm
    // clears the stored GUIDs.
    if (value->VariationType() != ipnt_constant) {
        SetNormGUIDs(SaveInputValueList);
    } else if (const auto* norm = ObjectAs<TKClass_Pendra_Analyse_Norm>(selectedObject)) {
        SetNormGUIDs(norm->GUID());
    } else {
        SetNormGUIDs(QString());
    }
    SetUseNormInAnalysisName(value->UseInAnalysisName());
    TreeViewUI_RefreshNodeName();
}

QString TKClass_PendraO_ModelNorm::UserClassName() const
{
    const QString modelName = ModelName();
    const QString normNames = NormNames();
    if (modelName.isEmpty() || normNames.isEmpty())
        return modelName + QStringLiteral(" : ???");
    return modelName + QStringLiteral(" : ") + normNames;
}

void TKClass_PendraO_ModelNorm::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    // The base class is not asked, so whatever the caller had put into the info is replaced by its
    // default state.
    info = TTK_ClipboardInfo();
}

void TKClass_PendraO_ModelNorm::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    const auto* analyse = ObjectAs<TKClass_PendraO_Analyse>(GetParentClass(PendraOAnalyseClassID));
    const TKClass_Pendra_Analyse* config = analyse ? analyse->AnalyseConfig() : nullptr;
    // Without a configuration there is nothing to check against, so the stored GUIDs are kept and
    // not discarded.
    if (!config || !config->Models())
        return;
    TStringList guids;
    GetNormGUIDsList(guids);
    QStringList kept;
    for (qsizetype i = 0; i < guids.Count(); ++i) {
        if (config->Models()->IsValidModelNorm(ModelGUID(), guids[i]))
            kept.append(guids[i]);
    }
    const QString text = kept.join(u',');
    // Writes only on a difference, so data that is already in order is not touched. If B is no
    // longer valid for the model, "A,B,C" becomes "A,C".
    if (text != NormGUIDs())
        SetNormGUIDs(text);
}

bool TKClass_PendraO_ModelNorm::ClassIsValid(TTK_ValidInfo& validInfo)
{
    using namespace TK_PendraO_ModelNorm_impl;
    // The rules apply to input only; outside a generator the object counts as valid even without
    // norms. Inside one, the first failing rule ends the check, so a single message is reported.
    if (!IsInGenerator())
        return true;
    const QString modelName = ModelName();
    if (NormCount() == 0)
        return fail(validInfo, this, modelName + u':' + kLineBreak + kLineBreak + MessageText(kMsgInputRequired));
    auto* analyse = ObjectAs<TKClass_PendraO_Analyse>(GetParentClass(PendraOAnalyseClassID));
    const TKClass_Pendra_Analyse* config = analyse ? analyse->AnalyseConfig() : nullptr;
    // From here on a non-null config also means a non-null analyse, which is why analyse is used
    // below without a test of its own.
    if (!config)
        return true;
    // The foundation type matters only inside an action; in other places this rule is passed over.
    if (const auto* action = ObjectAs<TKClass_PendraO_Action>(PendraEnclosingAction(*this)); action && config->Models()) {
        TStringList guids;
        GetNormGUIDsList(guids);
        for (qsizetype i = 0; i < guids.Count(); ++i) {
            QString normName;
            if (!config->Models()->IsValidForNormAndFoundation(ModelGUID(), guids[i], normName,
                                                                action->FoundationTypeGUID()))
                return fail(validInfo, this,
                            config->Name() + kLineBreak + modelName + kLineBreak + normName + kLineBreak + kLineBreak +
                                MessageText(kMsgInvalidForFoundation));
        }
    }
    const QString exclusive = ExclusiveNorms();
    if (!analyse->ExclusiveModelsAllowed() && !exclusive.isEmpty())
        return fail(validInfo, this,
                    config->Name() + kLineBreak + kLineBreak + MessageText(kMsgExclusiveModels) + u':' + kLineBreak +
                        kLineBreak + modelName + QStringLiteral(": ") + exclusive);
    return true;
}

TKXMLNode* TKClass_PendraO_ModelNorm::PendraXML(TKXMLNode* parentNode) const
{
    QList<QPair<QString, QString>> attributes{{QStringLiteral("guid"), PendraXMLGUIDText(ModelGUID())},
                                              {QStringLiteral("name"), ModelNameXML()}};
    if (UseNormInAnalysisName())
        attributes.append({QStringLiteral("use-in-object-ids"), QStringLiteral("yes")});
    // The choice of attribute follows the stored count, as the variation type does in
    // PrepareInputModelNorm. One norm A gives value="A"; A and B give variation="values" and
    // values="A,B". With no norm, value is written empty.
    if (NormCount() < 2) {
        attributes.append({QStringLiteral("value"), NormNamesXML()});
    } else {
        attributes.append({QStringLiteral("variation"), QStringLiteral("values")});
        attributes.append({QStringLiteral("values"), NormNamesXML()});
    }
    attributes.append({QStringLiteral("type"), QStringLiteral("enum")});
    return PendraXMLAddParameter(parentNode, attributes);
}
