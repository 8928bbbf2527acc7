/*
 * Keeps one analysis run: comma-separated GUID lists of actions and ground models, the analyses
 * chosen for them, their input values and, for post-processing, the picked results. Two runtime
 * pick lists edit the GUID lists through callbacks bound to the run and take their items from
 * caches filled once from the project. OBJECTOPT of the enclosing project object splits the paths:
 * a generator works out what may be chosen and prepares its values from the configured analyses,
 * while a result shows what was stored with it. Caches, loading by GUID and variation counts need
 * a project, so CurrentProject or the enclosing object has to be in place first. The variation
 * sums over project objects are kept until VariationCountRefreshed resets them.
 */
#include "foundation/TK_PendraO_AnalyseExecute.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyRef.h"
#include "config/TK_InputPropertyValue.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextConversions.h"
#include "core/util/TextLists.h"
#include "core/util/TextUtils.h"
#include "foundation/PendraLinkIDs.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyse_ExeResult.h"
#include "foundation/TK_PendraO_Analyse_ExeResults.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_ExeResultType.h"
#include "foundation/TK_Pendra_Analyse_ExeResultTypes.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

namespace TK_PendraO_AnalyseExecute_impl {
namespace {

constexpr quint16 kMsgError = 2787;
// Used twice: as the caption of the action pick list and as the label of the missing input in
// CanExecute. The ground model number below is shared in the same way.
constexpr quint16 kMsgFoundation = 4938;
constexpr quint16 kMsgGroundModel = 5065;
constexpr quint16 kMsgInputRequired = 5908;
constexpr quint16 kMsgAddAnalysis = 5283;
constexpr quint16 kMsgPostProcessingTypes = 5277;
constexpr quint16 kMsgConfigOutdated = 4356;
constexpr quint16 kMsgSelectResults = 5284;
constexpr quint16 kMsgMin = 5934;
constexpr quint16 kMsgMax = 4082;
constexpr qint32 kImageRun = 265;
// Object descriptors of the project. The first two select what is read into the caches and by
// GUID; the third is compared with the enclosing object to recognise a post-processing run.
const QString kActionType = QStringLiteral("K1GRACTN");
const QString kGroundModelType = QStringLiteral("K1GRGRM");
const QString kPostProcessingType = QStringLiteral("K1GRPANL");
const QString kCRLF = QStringLiteral("\r\n");

// Splits a stored GUID list at its commas, so "A,B" gives A and B in that order. The Qt list lets
// callers use range loops, contains and join.
QStringList guidList(const QString& text)
{
    TStringList parts;
    AddSeparatedToStrings(text, u',', parts, true, true);
    QStringList list;
    for (qsizetype i = 0; i < parts.Count(); ++i)
        list.append(parts[i]);
    return list;
}

// The item of the cache whose GUID (property 2 of ground models and actions) is the text.
TK_Kolvex* cachedByGUID(const TK_Kolvex* cache, const QString& guid)
{
    // A null cache simply gives no match. The comparison is exact, including case, and the first
    // match wins.
    for (qsizetype i = 0; cache && i < cache->Count(); ++i) {
        TK_Kolvex* item = cache->CollectionItemClass(i);
        if (item && item->GetPVString(2) == guid)
            return item;
    }
    return nullptr;
}

// Reads the objects of the type into the cache: a generator those of the project with
// OBJECTOPT 1, a result those with OBJECTOPT 2 and OBJECTGUID the list text in any project.
void fillCache(TKClass_DatabaseProject* project, bool generator, const QString& descriptor, const QString& guids,
               TK_Kolvex& cache)
{
    // Without a project the cache stays empty, and the pick lists then have nothing to offer. The
    // same holds for a result whose GUID list is empty.
    if (!project)
        return;
    if (generator)
        project->PENDRA_ReadObjects(descriptor, cache, 1, QString(), false);
    else if (!guids.isEmpty())
        project->PENDRA_ReadObjects(descriptor, cache, 2, guids, false);
}

// The object of the type and GUID, any kind, any project; copied into the target.
bool loadByGUID(TKClass_DatabaseProject* project, const QString& descriptor, const QString& guid, TK_Kolvex& target)
{
    // On each failure path the target is left untouched, so a caller may go on using it only after
    // true.
    if (!project || guid.isEmpty())
        return false;
    const TKOwned<TKClass_KolvexCollection> found = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    project->PENDRA_ReadObjects(descriptor, *found, 0, guid, false);
    const TK_Kolvex* match = cachedByGUID(found.get(), guid);
    if (!match)
        return false;
    // The match belongs to the temporary collection, which is released on return; its data must be
    // copied into the target before that.
    target.AssignClass(match);
    return true;
}

// The value's pick list offers texts: a definition of its own, a text enumeration.
TKOwned<TKClass_InputPropertyValue> newPickList()
{
    TKOwned<TKClass_InputPropertyValue> value = TK_Kolvex::CreateRoot<TKClass_InputPropertyValue>();
    const TKOwned<TKClass_InputProperty> definition = TK_Kolvex::CreateRoot<TKClass_InputProperty>();
    definition->PrepareStringEnumInput(true);
    value->AssignInputPropertyDefinitions(definition.get(), QString());
    return value;
}

// Takes the owner by reference and leaves it empty, so a second call does nothing. The callbacks
// capture the run and the parent pointer refers to it; all are cut before the value is destroyed,
// so nothing triggered by its destruction can call back into a run that is being taken down.
void releasePickList(TKOwned<TKClass_InputPropertyValue>& value)
{
    if (!value)
        return;
    value->OnGetPossiblePickupItems = nullptr;
    value->OnGetCurrentPickupItems = nullptr;
    value->OnSetCurrentPickupItems = nullptr;
    value->OnPropertyValueChange = nullptr;
    value->ParentKolvex = nullptr;
    value.reset();
}

} // namespace
} // namespace TK_PendraO_AnalyseExecute_impl


void TKClass_PendraO_AnalyseExecute::InitProperties()
{
    TK_Kolvex::InitProperties();
    // InitProperty reports whether the property was added just now. Only then is a GUID generated;
    // one that came with stored data must survive, because other objects refer to it.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropGUID))
        SetGUID(NewGUIDString());
    InitKolvexClass(ClassOf<TKClass_InputPropertiesValues>(), ObjInputPropertiesValues);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    InitKolvexClass(ClassOf<TKClass_PendraO_ModelNorms>(), ObjSingleModelNorms);
    InitProperty(ClassOf<TK_PropertyString>(), PropActionGUIDs);
    InitProperty(ClassOf<TK_PropertyString>(), PropGroundMassGUIDs);
    InitProperty(ClassOf<TK_PropertyString>(), PropSingleAnalyseConfGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropExecuteMessage);
    InitProperty(ClassOf<TK_PropertyString>(), PropComment);
    InitProperty(ClassOf<TK_PropertyString>(), PropTreeName);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseActionInAnalysisName);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseGroundMassInAnalysisName);
    InitProperty(ClassOf<TK_PropertyString>(), PropKernelName);
    InitProperty(ClassOf<TK_PropertyString>(), PropKernelVersion);
    // The default unit system is likewise set just for a newly added property, so a stored choice
    // is not overwritten.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropUnitSystemGUID))
        SetUnitSystemGUID(PendraDefaultUnitSystemGUID);
    // Remembers whether the analysis list was missing from the data. AfterInitProperties needs
    // this to tell data of the single-analysis form from a run whose list exists but is empty.
    AnalysesAdded = InitKolvexClass(ClassOf<TKClass_PendraO_Analyses>(), ObjPendraO_Analyses);
    InitProperty(ClassOf<TK_PropertyDateTime>(), PropKernelRun);
    InitProperty(ClassOf<TK_PropertyString>(), PropVariationName);
    InitProperty(ClassOf<TK_PropertyString>(), PropFullName);
    InitKolvexClass(ClassOf<TKClass_PendraO_Analyse_ExeResults>(), ObjPostProcExeResults);
    InitProperty(ClassOf<TK_PropertyString>(), PropConfigVersion);
}

void TKClass_PendraO_AnalyseExecute::InitRuntimeFields()
{
    using namespace TK_PendraO_AnalyseExecute_impl;
    TK_Kolvex::InitRuntimeFields();
    CurrentProject = nullptr;
    SaveActionGUIDSList.clear();
    SaveGroundMassGUIDSList.clear();
    CurrentMaxResults = 0;
    FCurrentErrors = 0;
    FCurrentWarnings = 0;
    CopyEngineResultFiles = false;
    // -1 marks a sum that has not been computed yet. 0 cannot serve for that, since it is a valid
    // sum when no object of the list can be loaded.
    CurrentGroundMassVarCount = -1;
    CurrentFoundationVarCount = -1;
    // The caches start empty and are filled by the first call of DBActions or DBGroundMasses, not
    // here, because the project is not known yet at this point.
    FDBActions.reset();
    FDBGroundMasses.reset();
    // The pick lists are runtime objects and not part of the stored data; what they edit is the
    // GUID list property behind them. Their callbacks capture this, so each run needs its own pair
    // and FreeRuntimeFields has to release them.
    FInputActionGUIDS = newPickList();
    FInputActionGUIDS->ParentKolvex = this;
    FInputActionGUIDS->OnGetPossiblePickupItems = [this](TK_Kolvex* items, TInputPropertyVariationType type) {
        GetPossibleActionGUIDs(items, type);
    };
    FInputActionGUIDS->OnGetCurrentPickupItems = [this](TK_Kolvex* items) { GetCurrentActionGUIDs(items); };
    FInputActionGUIDS->OnSetCurrentPickupItems = [this](TK_Kolvex* items) { SetCurrentActionGUIDs(items); };
    FInputActionGUIDS->OnPropertyValueChange = [this](TK_Kolvex* sender, TK_Kolvex* selected) {
        ActionGUIDsValueChange(sender, selected);
    };
    FInputGroundMassGUIDS = newPickList();
    FInputGroundMassGUIDS->ParentKolvex = this;
    FInputGroundMassGUIDS->OnGetPossiblePickupItems = [this](TK_Kolvex* items, TInputPropertyVariationType type) {
        GetPossibleGroundMassGUIDs(items, type);
    };
    FInputGroundMassGUIDS->OnGetCurrentPickupItems = [this](TK_Kolvex* items) { GetCurrentGroundMassGUIDs(items); };
    FInputGroundMassGUIDS->OnSetCurrentPickupItems = [this](TK_Kolvex* items) { SetCurrentGroundMassGUIDs(items); };
    FInputGroundMassGUIDS->OnPropertyValueChange = [this](TK_Kolvex* sender, TK_Kolvex* selected) {
        GroundMassGUIDsValueChange(sender, selected);
    };
}

void TKClass_PendraO_AnalyseExecute::FreeRuntimeFields()
{
    using namespace TK_PendraO_AnalyseExecute_impl;
    // The pick lists go before the caches: their callbacks read the caches through DBActions and
    // DBGroundMasses, which would fill a released cache again. The base class is called last,
    // after everything of this class is gone.
    releasePickList(FInputActionGUIDS);
    releasePickList(FInputGroundMassGUIDS);
    FDBActions.reset();
    FDBGroundMasses.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_PendraO_AnalyseExecute::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    const auto* other = dynamic_cast<const TKClass_PendraO_AnalyseExecute*>(source);
    if (!other)
        return;
    // Project and saved lists are taken over, so the copy can load objects at once. Pick lists,
    // caches and variation sums are left out: the callbacks are bound to their own run, and the
    // rest is computed again on demand.
    CurrentProject = other->CurrentProject;
    SaveActionGUIDSList = other->SaveActionGUIDSList;
    SaveGroundMassGUIDSList = other->SaveGroundMassGUIDSList;
    CopyEngineResultFiles = other->CopyEngineResultFiles;
}

void TKClass_PendraO_AnalyseExecute::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    TKClass_PendraO_Analyses* analyses = PendraO_Analyses();
    // Data of the single-analysis form, saved before the analysis list existed, get their one
    // analysis once: the list is new only in such data, and the GUID is cleared afterwards.
    const QString single = SingleAnalyseConfGUID();
    const TKClass_Pendra_Config* config = PendraGlobalConfig();
    const TKClass_Pendra_Analyses* configured = config ? config->Pendra_Analyses() : nullptr;
    // All conditions must hold, including that the configuration knows the analysis. If it does
    // not, the single GUID stays stored instead of being dropped without a replacement.
    if (analyses && AnalysesAdded && !single.isEmpty() && configured && configured->FindAnalyse(single)) {
        TKClass_PendraO_Analyse* entry = analyses->AddAnalyse(single);
        // The new entry's norms are overwritten with those stored for the single analysis, so that
        // the user's earlier choice is carried over.
        if (TKClass_PendraO_ModelNorms* target = entry ? entry->ModelNorms() : nullptr)
            if (const TKClass_PendraO_ModelNorms* source = SingleModelNorms())
                target->AssignClass(source);
        SetSingleAnalyseConfGUID(QString());
    }
    // Runs after the takeover above, so an entry just created there gets its norm inputs as well.
    if (analyses)
        analyses->PrepareInputModelNorms();
    // Both flags are switched on at every initialisation, whatever was stored. The pick lists do
    // not show this choice either, since preparePickList sets ShowUseInAnalysisName to false.
    SetPVBoolean(PropUseActionInAnalysisName, true);
    SetPVBoolean(PropUseGroundMassInAnalysisName, true);
}

void TKClass_PendraO_AnalyseExecute::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    // An item added to a collection gets a GUID of its own, replacing the one it may have brought
    // along, so that two entries are never found under the same GUID.
    SetGUID(NewGUIDString());
}

TKClass_InputPropertiesValues* TKClass_PendraO_AnalyseExecute::InputPropertiesValues() const
{
    return GetObjectAs<TKClass_InputPropertiesValues>(ObjInputPropertiesValues);
}

TKClass_PendraO_ModelNorms* TKClass_PendraO_AnalyseExecute::SingleModelNorms() const
{
    return GetObjectAs<TKClass_PendraO_ModelNorms>(ObjSingleModelNorms);
}

TKClass_PendraO_Analyses* TKClass_PendraO_AnalyseExecute::PendraO_Analyses() const
{
    return GetObjectAs<TKClass_PendraO_Analyses>(ObjPendraO_Analyses);
}

TKClass_PendraO_Analyse_ExeResults* TKClass_PendraO_AnalyseExecute::PostProcExeResults() const
{
    return GetObjectAs<TKClass_PendraO_Analyse_ExeResults>(ObjPostProcExeResults);
}

QString TKClass_PendraO_AnalyseExecute::FirstActionGUID() const
{
    // The order of the stored list matters here: for "A,B" the first action is A.
    return StrBeforeChar(ActionGUIDs(), u',', true);
}

QString TKClass_PendraO_AnalyseExecute::FirstGroundMassGUID() const
{
    return StrBeforeChar(GroundMassGUIDs(), u',', true);
}

TKClass_KolvexObject* TKClass_PendraO_AnalyseExecute::KolvexObject() const
{
    // Null when the run lies outside a project object, for example one created as a root of its
    // own. Callers have to expect that.
    return ObjectAs<TKClass_KolvexObject>(GetParentClass(TK_KolvexClass::Of<TKClass_KolvexObject>()));
}

bool TKClass_PendraO_AnalyseExecute::IsGenerator() const
{
    const TKClass_KolvexObject* object = KolvexObject();
    // A run without an enclosing project object counts as a generator and so stays editable. With
    // one, OBJECTOPT has to be exactly 1; an empty field does not qualify, which PrepareProperties
    // handles separately.
    return !object || object->GENDATA_GetFieldContentInteger(QStringLiteral("OBJECTOPT")) == 1;
}

TPendraAnalysisProcessType TKClass_PendraO_AnalyseExecute::AnalysisProcessType() const
{
    using namespace TK_PendraO_AnalyseExecute_impl;
    const TKClass_KolvexObject* object = KolvexObject();
    // The kind of run is not stored in the class data but follows from the descriptor of the
    // enclosing object, compared without regard to case. Without an object the run is a basic one.
    return object && object->GetObjectDescriptor().compare(kPostProcessingType, Qt::CaseInsensitive) == 0
               ? panltp_postprocessing
               : panltp_basic;
}

TKClass_DatabaseProject* TKClass_PendraO_AnalyseExecute::Project() const
{
    // An explicitly set project takes precedence over the parent of the enclosing object, so a run
    // outside any project object can still load its actions and ground models.
    if (CurrentProject)
        return CurrentProject;
    const TKClass_KolvexObject* object = KolvexObject();
    return object ? object->ParentProject : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Values

void TKClass_PendraO_AnalyseExecute::PrepareProperties()
{
    TKClass_InputPropertiesValues* values = InputPropertiesValues();
    if (!values)
        return;
    // A new object prepares its class data before it is marked as a generator (OBJECTOPT is
    // still empty then): it is prepared as one.
    const TKClass_KolvexObject* object = KolvexObject();
    const bool unmarked = object && object->GENDATA_GetFieldContent(QStringLiteral("OBJECTOPT")).trimmed().isEmpty();
    // A result is prepared from the configuration alone. The analyses and norms below are
    // consulted for a generator, whose selection may still change.
    if (!IsGenerator() && !unmarked) {
        if (const TKClass_Pendra_Config* config = PendraGlobalConfig())
            config->PrepareResultInputPropertiesValues(values);
        return;
    }
    // Gathers the parameter references of everything chosen, first those of the analyses, then
    // those of their norms, and hands them over in one call so that the values are prepared for
    // the whole selection together.
    QList<const TKClass_InputPropertyRefs*> refLists;
    const TKClass_PendraO_Analyses* analyses = PendraO_Analyses();
    for (qsizetype i = 0; analyses && i < analyses->Count(); ++i) {
        const TKClass_PendraO_Analyse* entry = analyses->Analyse(i);
        // An entry whose analysis is no longer configured contributes no parameters and is passed
        // over.
        if (const TKClass_Pendra_Analyse* config = entry ? entry->AnalyseConfig() : nullptr)
            refLists.append(config->PropertyRefs());
    }
    // The pointers added to refLists come from items of this collection, so it has to stay alive
    // until PendraPrepareValuesFromRefs has returned. Do not move it into a narrower scope.
    const TKOwned<TKClass_KolvexCollection> norms = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    if (analyses)
        analyses->GetNormConfigs(norms.get());
    for (TK_Object* child : *norms) {
        if (const auto* norm = ObjectAs<TKClass_Pendra_Analyse_Norm>(child))
            refLists.append(norm->AnalysisParameters());
    }
    PendraPrepareValuesFromRefs(*values, refLists, UnitSystemGUID());
}

void TKClass_PendraO_AnalyseExecute::SetupUnitSystem()
{
    if (TKClass_InputPropertiesValues* values = InputPropertiesValues())
        values->SetupUnitSystem(UnitSystemGUID());
}

bool TKClass_PendraO_AnalyseExecute::HasNeededResultObjects(const TKClass_Pendra_Analyse* AnalyseConfig,
                                                            QString& ErrorMessage) const
{
    // The collection does the check and fills the message. Without a collection the answer is
    // false with a message of its own, so the caller has a text to show in that case too.
    if (const TKClass_PendraO_Analyse_ExeResults* results = PostProcExeResults())
        return results->HasNeededResultObjects(AnalyseConfig, ErrorMessage);
    ErrorMessage = MessageText(TK_PendraO_AnalyseExecute_impl::kMsgConfigOutdated);
    return false;
}

qint32 TKClass_PendraO_AnalyseExecute::CountResultType(const QString& AnalysisTypeGUID) const
{
    const TKClass_PendraO_Analyse_ExeResults* results = PostProcExeResults();
    return results ? results->CountResultType(AnalysisTypeGUID) : 0;
}

// Mirrors the picked results into a relation table of the project object, one record per result
// with the GUIDs of the result and of its analysis type. The table is rebuilt from scratch, so
// removed results vanish from it without being tracked one by one. It has to be called after every
// change of the results collection.
void TKClass_PendraO_AnalyseExecute::RefreshPostProcsOnSVObject()
{
    static const QString kRelationTable = QStringLiteral("K1PCAREL");
    TKClass_KolvexObject* object = KolvexObject();
    const TKClass_PendraO_Analyse_ExeResults* results = PostProcExeResults();
    if (!object || !results)
        return;
    // The table is created on first use; an existing one is reused with its field definitions.
    TKClass_Table* table = object->TABLES_FindTable(kRelationTable);
    if (!table)
        table = object->TABLES_CreateObjectTable(kRelationTable);
    const TKClass_FieldDefs* fields = table ? table->GetFieldDefs() : nullptr;
    if (!fields)
        return;
    const qint32 resultField = fields->FindFieldIndex(QStringLiteral("CONSANGUID"));
    const qint32 typeField = fields->FindFieldIndex(QStringLiteral("ANTYPEGUID"));
    // Checked before the records are cleared: if a column is missing, the existing content stays
    // as it is.
    if (resultField < 0 || typeField < 0)
        return;
    TKClass_TableData* data = table->GetTableData();
    data->ClearRecords();
    for (qsizetype i = 0; i < results->Count(); ++i) {
        const TKClass_PendraO_Analyse_ExeResult* result = results->Result(i);
        if (!result)
            continue;
        // The free ID is fetched before the record is appended, and the record then carries it
        // twice, as RecordID and as text in field 1. Both must agree.
        const qint32 id = data->RecordIDs_GetFreeRecordID();
        TKClass_Record* record = data->AppendRecord();
        record->RecordID = id;
        record->SetValue(1, QString::number(id));
        record->SetValue(resultField, result->ResultAnalysisGUID());
        record->SetValue(typeField, result->ResultAnalysisTypeGUID());
    }
    // Written whole when the object is saved.
    data->WasUpdateC = true;
    data->DuplRecIDsLoaded = true;
}

void TKClass_PendraO_AnalyseExecute::CheckExistingPostProcExeResults()
{
    // Uses CurrentProject directly, not Project(), so nothing is checked, and nothing removed,
    // until the project has been set.
    TKClass_DatabaseProject* project = CurrentProject;
    TKClass_PendraO_Analyse_ExeResults* results = PostProcExeResults();
    if (!project || !results)
        return;
    bool removed = false;
    // Runs backwards because AtFree shortens the collection. With three results, removing index 1
    // moves the last one from 2 to 1, but it has been visited already; a forward loop would skip
    // it.
    for (qsizetype i = results->Count() - 1; i >= 0; --i) {
        const TKClass_PendraO_Analyse_ExeResult* result = results->Result(i);
        if (result && !project->PENDRA_HasResultObject(result->ResultAnalysisGUID())) {
            results->AtFree(i);
            removed = true;
        }
    }
    // The relation table is rewritten, and thereby marked as changed, only when a result was
    // really dropped.
    if (removed)
        RefreshPostProcsOnSVObject();
}

namespace TK_PendraO_AnalyseExecute_impl {
// The function-local static is constructed on first use, so the dialog can be installed during
// start-up regardless of the order in which source files are initialised. The reference lets the
// installer replace the content.
TPendraSelectAnalysisResultsDialog& SelectResultsDialog()
{
    static TPendraSelectAnalysisResultsDialog dialog;
    return dialog;
}
} // namespace TK_PendraO_AnalyseExecute_impl

// Keeps this class free of any dependency on the user interface: the dialog is handed in from
// outside. A later installation replaces the earlier one, and without any SelectAnalysisResults
// returns false.
void InstallPendraSelectAnalysisResultsDialog(TPendraSelectAnalysisResultsDialog Dialog)
{
    TK_PendraO_AnalyseExecute_impl::SelectResultsDialog() = std::move(Dialog);
}

bool TKClass_PendraO_AnalyseExecute::SelectAnalysisResults()
{
    const TPendraSelectAnalysisResultsDialog& dialog = TK_PendraO_AnalyseExecute_impl::SelectResultsDialog();
    TPJO_Database* database = CurrentProject ? CurrentProject->Database() : nullptr;
    if (!database || !dialog)
        return false;
    // The dialog works on this run itself. Only when it returns true is the relation table brought
    // into line; on false the method leaves everything as it finds it.
    if (!dialog(*database, CurrentProject->ProjectID(), *this))
        return false;
    RefreshPostProcsOnSVObject();
    return true;
}

// Tells the user about the first obstacle found and returns false, so the caller needs no message
// of its own. A post-processing run is checked for an analysis and its needed results, a basic run
// for actions and ground models.
bool TKClass_PendraO_AnalyseExecute::CanExecute()
{
    using namespace TK_PendraO_AnalyseExecute_impl;
    const TKClass_PendraO_Analyses* analyses = PendraO_Analyses();
    if (AnalysisProcessType() == panltp_postprocessing) {
        if (!analyses || analyses->Count() == 0) {
            KolvexInteraction().Inform(MessageText(kMsgAddAnalysis), MessageText(kMsgPostProcessingTypes), mtError);
            return false;
        }
        // The picked results are checked against the first analysis of the list. A missing entry
        // or configuration is passed on as null, and the message then comes from
        // HasNeededResultObjects.
        const TKClass_PendraO_Analyse* first = analyses->Analyse(0);
        QString message;
        if (!HasNeededResultObjects(first ? first->AnalyseConfig() : nullptr, message)) {
            KolvexInteraction().Inform(message, MessageText(kMsgError), mtError);
            return false;
        }
        return true;
    }
    // 0 means that nothing is missing. The foundation is tested first, so when both inputs are
    // empty the user is told about the foundation and sees the ground model on the next attempt.
    quint16 missing = 0;
    if (ActionGUIDs().isEmpty())
        missing = kMsgFoundation;
    else if (GroundMassGUIDs().isEmpty())
        missing = kMsgGroundModel;
    if (missing == 0)
        return true;
    KolvexInteraction().Inform(GetResMessageColon(missing) + kCRLF + kCRLF + MessageText(kMsgInputRequired),
                               MessageText(kMsgError), mtError);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Variations

qint32 TKClass_PendraO_AnalyseExecute::GroundMassVariationSum()
{
    using namespace TK_PendraO_AnalyseExecute_impl;
    // Loads and prepares every ground model of the list, which is costly, so the sum is computed
    // once and kept. Two models with 3 and 2 variations give 5; a GUID that cannot be loaded adds
    // nothing. A later change of the GUID list does not reset the sum, VariationCountRefreshed
    // does.
    if (CurrentGroundMassVarCount == -1) {
        qint32 sum = 0;
        for (const QString& guid : guidList(GroundMassGUIDs())) {
            const TKOwned<TKClass_PendraO_GroundMass> groundMass = TK_Kolvex::CreateRoot<TKClass_PendraO_GroundMass>();
            if (LoadGroundMassByGUID(guid, *groundMass))
                sum += groundMass->VariationCount();
        }
        CurrentGroundMassVarCount = sum;
    }
    return CurrentGroundMassVarCount;
}

qint32 TKClass_PendraO_AnalyseExecute::FoundationVariationSum()
{
    using namespace TK_PendraO_AnalyseExecute_impl;
    // Same scheme for the actions: variations within the list add up, since each action is
    // calculated on its own, and the result is kept until it is set back to -1.
    if (CurrentFoundationVarCount == -1) {
        qint32 sum = 0;
        for (const QString& guid : guidList(ActionGUIDs())) {
            const TKOwned<TKClass_PendraO_Action> action = TK_Kolvex::CreateRoot<TKClass_PendraO_Action>();
            if (LoadActionByGUID(guid, *action))
                sum += action->VariationCount();
        }
        CurrentFoundationVarCount = sum;
    }
    return CurrentFoundationVarCount;
}

qint32 TKClass_PendraO_AnalyseExecute::AnalysisVariationCount(const TKClass_PendraO_Analyse* analyse)
{
    const TKClass_PendraO_ModelNorms* modelNorms = analyse ? analyse->ModelNorms() : nullptr;
    // No model norms means nothing to calculate, hence 0 and not a neutral factor.
    if (!modelNorms)
        return 0;
    const TKClass_InputPropertiesValues* values = InputPropertiesValues();
    // Missing input values count as one variation, so they do not cancel the product.
    const qint32 inputs = values ? values->VariationCount() : 1;
    // Every combination is one calculation: 2 input variations, 1 norm variation, 5 of the ground
    // models and 3 of the foundations give 2 * 1 * 5 * 3 = 30. If any factor is 0, for example
    // because no action could be loaded, the whole count is 0.
    return inputs * modelNorms->VariationCount() * GroundMassVariationSum() * FoundationVariationSum();
}

qint32 TKClass_PendraO_AnalyseExecute::SerieVariationCount(TKClass_PendraO_Analyse* masterAnalyse)
{
    const TKClass_PendraO_Analyses* analyses = PendraO_Analyses();
    if (!analyses || !masterAnalyse)
        return 0;
    QList<TKClass_PendraO_Analyse*> serie;
    // GetAnalysisSerie decides which entries belong to the master analysis; their counts are added
    // because each analysis is calculated separately. A null master gives 0.
    analyses->GetAnalysisSerie(masterAnalyse, serie);
    qint32 sum = 0;
    for (const TKClass_PendraO_Analyse* entry : serie)
        sum += AnalysisVariationCount(entry);
    return sum;
}

// Builds a text for display, not a number: two analyses with 30 and 12 variations give "30 + 12 =
// 42", a single one just "30", and none an empty text.
QString TKClass_PendraO_AnalyseExecute::VariationCount()
{
    const TKClass_PendraO_Analyses* analyses = PendraO_Analyses();
    QStringList parts;
    qint64 sum = 0;
    for (qsizetype i = 0; analyses && i < analyses->Count(); ++i) {
        const TKClass_PendraO_Analyse* entry = analyses->Analyse(i);
        // An entry without model norms is left out of the text altogether instead of appearing as
        // a 0.
        if (!entry || !entry->ModelNorms())
            continue;
        const qint32 count = AnalysisVariationCount(entry);
        parts.append(QString::number(count));
        sum += count;
    }
    QString text = parts.join(QStringLiteral(" + "));
    if (parts.size() > 1)
        text += QStringLiteral(" = ") + QString::number(sum);
    return text;
}

QString TKClass_PendraO_AnalyseExecute::VariationCountRefreshed()
{
    // Both sums must be dropped before counting, otherwise the old ones would be multiplied in
    // again. Use this instead of VariationCount after the selection or the project objects have
    // changed.
    CurrentGroundMassVarCount = -1;
    CurrentFoundationVarCount = -1;
    return VariationCount();
}

// ---------------------------------------------------------------------------------------------
// Project objects

TK_Kolvex* TKClass_PendraO_AnalyseExecute::DBActions()
{
    using namespace TK_PendraO_AnalyseExecute_impl;
    // The cache is created even when no project can be reached and then stays empty, because its
    // existence marks it as filled. The first call therefore has to come after the project is set.
    // For a result it holds just the objects in the GUID list at that moment.
    if (!FDBActions) {
        FDBActions = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
        fillCache(Project(), IsGenerator(), kActionType, ActionGUIDs(), *FDBActions);
    }
    return FDBActions.get();
}

TK_Kolvex* TKClass_PendraO_AnalyseExecute::DBGroundMasses()
{
    using namespace TK_PendraO_AnalyseExecute_impl;
    // Works like DBActions: filled by the first call, which needs a reachable project, and kept
    // from then on.
    if (!FDBGroundMasses) {
        FDBGroundMasses = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
        fillCache(Project(), IsGenerator(), kGroundModelType, GroundMassGUIDs(), *FDBGroundMasses);
    }
    return FDBGroundMasses.get();
}

bool TKClass_PendraO_AnalyseExecute::LoadActionByGUID(const QString& GUID, TKClass_PendraO_Action& Target) const
{
    using namespace TK_PendraO_AnalyseExecute_impl;
    if (!loadByGUID(Project(), kActionType, GUID, Target))
        return false;
    // The copy is prepared right after loading because callers such as FoundationVariationSum read
    // its variation count straight away.
    Target.PrepareProperties();
    return true;
}

bool TKClass_PendraO_AnalyseExecute::LoadGroundMassByGUID(const QString& GUID, TKClass_PendraO_GroundMass& Target) const
{
    using namespace TK_PendraO_AnalyseExecute_impl;
    if (!loadByGUID(Project(), kGroundModelType, GUID, Target))
        return false;
    Target.PrepareProperties();
    return true;
}

namespace TK_PendraO_AnalyseExecute_impl {
namespace {

// The analysis list of a cached ground model or action.
const TKClass_PendraO_Analyses* analysesOf(const TK_Kolvex* object)
{
    // The caches are typed as plain collections, so the type of the item is found by cast.
    // Anything else than an action or a ground model has no analysis list and gives null.
    if (const auto* action = dynamic_cast<const TKClass_PendraO_Action*>(object))
        return action->PendraO_Analyses();
    if (const auto* groundMass = dynamic_cast<const TKClass_PendraO_GroundMass*>(object))
        return groundMass->PendraO_Analyses();
    return nullptr;
}

// The possible items: copies of the cached objects, for a generator only those prepared for
// the run's analyses; a generator's GUID list keeps only those of its GUIDs, in their order.
void possibleItems(const TKClass_PendraO_AnalyseExecute& run, TK_Kolvex* cache, TK_Kolvex* items, QString& guids,
                   QString& saved)
{
    if (!items)
        return;
    // Items from an earlier call are discarded, so the list can be requested repeatedly without
    // piling up duplicates.
    items->FreeAll();
    const bool generator = run.IsGenerator();
    const TKClass_PendraO_Analyses* analyses = run.PendraO_Analyses();
    QStringList possible;
    for (qsizetype i = 0; cache && i < cache->Count(); ++i) {
        const TK_Kolvex* object = cache->CollectionItemClass(i);
        if (!object)
            continue;
        // Offers a generator just those objects that were prepared with what the run's analyses
        // need. A run without an analysis list is offered nothing.
        if (generator && !(analyses && analyses->HasNeededParams(analysesOf(object))))
            continue;
        items->AddClassCopyToCollection(object);
        possible.append(object->GetPVString(2));
    }
    // A result was calculated with its stored selection, so its GUID list and the saved list stay
    // unchanged.
    if (!generator)
        return;
    QStringList kept;
    // Loops over the stored GUIDs and not over the possible ones, which keeps the order of the
    // selection: with "A,B,C" stored and C and A possible, the list becomes "A,C".
    for (const QString& guid : guidList(guids)) {
        if (possible.contains(guid))
            kept.append(guid);
    }
    guids = kept.join(u',');
    saved = guids;
}

// The cached objects of the GUID list, copied; a result shows its tree name as name.
void currentItems(bool generator, TK_Kolvex* cache, const QString& guids, TK_Kolvex* items)
{
    // Follows the order of the GUID list, not of the cache, and skips GUIDs without a cached
    // object, so there may be fewer items than GUIDs. The target is not cleared here; callers pass
    // an empty one.
    for (const QString& guid : guidList(guids)) {
        const TK_Kolvex* object = cachedByGUID(cache, guid);
        if (!object || !items)
            continue;
        // Works on a copy because the name may be replaced below; the cached object has to keep
        // its own name for later calls.
        TK_Kolvex* copy = items->AddClassCopyToCollection(object);
        if (!generator) {
            // Name (1) := TreeName (7 of actions, 6 of ground models).
            const quint8 treeName = dynamic_cast<const TKClass_PendraO_Action*>(object) ? TKClass_PendraO_Action::PropTreeName
                                                                              : TKClass_PendraO_GroundMass::PropTreeName;
            copy->SetPVString(1, object->GetPVString(treeName));
        }
    }
}

QString itemGUIDs(const TK_Kolvex* items)
{
    // The counterpart of currentItems: turns chosen objects back into the comma-separated list, in
    // the order of the items. Null or no items give an empty text.
    QStringList guids;
    for (qsizetype i = 0; items && i < items->Count(); ++i) {
        if (const TK_Kolvex* item = items->CollectionItemClass(i))
            guids.append(item->GetPVString(2));
    }
    return guids.join(u',');
}

} // namespace
} // namespace TK_PendraO_AnalyseExecute_impl

void TKClass_PendraO_AnalyseExecute::GetPossibleActionGUIDs(TK_Kolvex* Items, TInputPropertyVariationType)
{
    // Asking for the possible items has a side effect on a generator: GUIDs that are no longer
    // possible are removed from ActionGUIDs and from the saved list. The work is done on local
    // copies, which are then written back.
    QString guids = ActionGUIDs();
    QString saved = SaveActionGUIDSList;
    TK_PendraO_AnalyseExecute_impl::possibleItems(*this, DBActions(), Items, guids, saved);
    SetActionGUIDs(guids);
    SaveActionGUIDSList = saved;
}

void TKClass_PendraO_AnalyseExecute::GetCurrentActionGUIDs(TK_Kolvex* Items)
{
    TK_PendraO_AnalyseExecute_impl::currentItems(IsGenerator(), DBActions(), ActionGUIDs(), Items);
}

void TKClass_PendraO_AnalyseExecute::SetCurrentActionGUIDs(const TK_Kolvex* Items)
{
    SetActionGUIDs(TK_PendraO_AnalyseExecute_impl::itemGUIDs(Items));
    // The saved list follows each explicit selection, so that ActionGUIDsValueChange can bring it
    // back after the user has switched to a single value and returned.
    SaveActionGUIDSList = ActionGUIDs();
}

void TKClass_PendraO_AnalyseExecute::ActionGUIDsValueChange(TK_Kolvex*, TK_Kolvex* SelectedObject)
{
    const TKClass_InputPropertyValue* value = FInputActionGUIDS.get();
    if (!value)
        return;
    // As a list, the value takes back the saved selection; as a constant it holds just the
    // selected action, or nothing without one. With "A,B" saved, choosing A as a constant stores
    // "A", and switching back to a list restores "A,B", because the saved list is not touched
    // here.
    if (value->VariationType() != ipnt_constant)
        SetActionGUIDs(SaveActionGUIDSList);
    else if (const auto* action = ObjectAs<TKClass_PendraO_Action>(SelectedObject))
        SetActionGUIDs(action->GUID());
    else
        SetActionGUIDs(QString());
    SetUseActionInAnalysisName(value->UseInAnalysisName());
}

void TKClass_PendraO_AnalyseExecute::GetPossibleGroundMassGUIDs(TK_Kolvex* Items, TInputPropertyVariationType)
{
    // Has the same side effect as for the actions: for a generator the stored and saved ground
    // model lists shrink to what is still possible.
    QString guids = GroundMassGUIDs();
    QString saved = SaveGroundMassGUIDSList;
    TK_PendraO_AnalyseExecute_impl::possibleItems(*this, DBGroundMasses(), Items, guids, saved);
    SetGroundMassGUIDs(guids);
    SaveGroundMassGUIDSList = saved;
}

void TKClass_PendraO_AnalyseExecute::GetCurrentGroundMassGUIDs(TK_Kolvex* Items)
{
    TK_PendraO_AnalyseExecute_impl::currentItems(IsGenerator(), DBGroundMasses(), GroundMassGUIDs(), Items);
}

void TKClass_PendraO_AnalyseExecute::SetCurrentGroundMassGUIDs(const TK_Kolvex* Items)
{
    SetGroundMassGUIDs(TK_PendraO_AnalyseExecute_impl::itemGUIDs(Items));
    // Keeps the copy that GroundMassGUIDsValueChange restores when the value becomes a list again.
    SaveGroundMassGUIDSList = GroundMassGUIDs();
}

void TKClass_PendraO_AnalyseExecute::GroundMassGUIDsValueChange(TK_Kolvex*, TK_Kolvex* SelectedObject)
{
    const TKClass_InputPropertyValue* value = FInputGroundMassGUIDS.get();
    if (!value)
        return;
    // Same rule as for the actions: a list restores the saved GUIDs, a constant keeps the one
    // selected ground model, and no selection empties the property.
    if (value->VariationType() != ipnt_constant)
        SetGroundMassGUIDs(SaveGroundMassGUIDSList);
    else if (const auto* groundMass = ObjectAs<TKClass_PendraO_GroundMass>(SelectedObject))
        SetGroundMassGUIDs(groundMass->GUID());
    else
        SetGroundMassGUIDs(QString());
    SetUseGroundMassInAnalysisName(value->UseInAnalysisName());
}

namespace TK_PendraO_AnalyseExecute_impl {
namespace {

// Steps 2 to 6 of preparing a pick list, after its possible items were computed.
void preparePickList(TKClass_InputPropertyValue& value, quint16 caption, const QStringList& names, const QString& guids,
                     bool useInName, bool generator)
{
    if (TKClass_InputProperty* definition = value.PropertyDefinitions())
        definition->SetDescription(MessageText(caption));
    // The value displays names while the GUIDs stay in the run's own property. Single value and
    // list get the same text, so the display is right for either variation type.
    value.SetInputValue(names.join(u','));
    value.SetInputValueList(names.join(u','));
    // Counts the GUIDs and not the names, since a GUID without a cached object has no name. None
    // or one, such as "A", makes a constant; "A,B" makes a list.
    value.SetVariationType(guidList(guids).size() < 2 ? ipnt_constant : ipnt_list);
    value.SetUseInAnalysisName(useInName);
    value.ShowUseInAnalysisName = false;
    // A result can be viewed but not changed: variations and editing are available for a generator
    // alone.
    value.ShowVariations = generator;
    value.AllowEdit = generator;
}

} // namespace
} // namespace TK_PendraO_AnalyseExecute_impl

void TKClass_PendraO_AnalyseExecute::PrepareInputAction()
{
    using namespace TK_PendraO_AnalyseExecute_impl;
    const TKOwned<TKClass_KolvexCollection> possible = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    // Called for its effect on ActionGUIDs; the items themselves are discarded. It must come
    // before the current items are read, so that names of actions that are no longer possible do
    // not appear.
    GetPossibleActionGUIDs(possible.get(), ipnt_list);
    const TKOwned<TKClass_KolvexCollection> current = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    GetCurrentActionGUIDs(current.get());
    QStringList names;
    for (qsizetype i = 0; i < current->Count(); ++i)
        names.append(current->CollectionItemClass(i)->GetPVString(1));
    // Saved before the pick list is filled: should the change callback run while the list type is
    // being set, it writes this saved text back into ActionGUIDs, which therefore has to be up to
    // date.
    SaveActionGUIDSList = ActionGUIDs();
    TK_PendraO_AnalyseExecute_impl::preparePickList(*FInputActionGUIDS, kMsgFoundation, names, ActionGUIDs(),
                                                    UseActionInAnalysisName(), IsGenerator());
}

void TKClass_PendraO_AnalyseExecute::PrepareInputGroundMass()
{
    using namespace TK_PendraO_AnalyseExecute_impl;
    const TKOwned<TKClass_KolvexCollection> possible = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    // The order is the same as for the actions: first reduce the stored list to what is possible,
    // then read the current items from it, then save it before the pick list is filled.
    GetPossibleGroundMassGUIDs(possible.get(), ipnt_list);
    const TKOwned<TKClass_KolvexCollection> current = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    GetCurrentGroundMassGUIDs(current.get());
    QStringList names;
    for (qsizetype i = 0; i < current->Count(); ++i)
        names.append(current->CollectionItemClass(i)->GetPVString(1));
    SaveGroundMassGUIDSList = GroundMassGUIDs();
    TK_PendraO_AnalyseExecute_impl::preparePickList(*FInputGroundMassGUIDS, kMsgGroundModel, names,
                                                    GroundMassGUIDs(), UseGroundMassInAnalysisName(), IsGenerator());
}

// ---------------------------------------------------------------------------------------------
// Exchange with the object and display

void TKClass_PendraO_AnalyseExecute::RefreshFieldContentOnSVObject()
{
    TKClass_KolvexObject* object = KolvexObject();
    if (!object)
        return;
    // Long and short name follow the name shown in the tree, which depends on whether this is a
    // generator or a result. RESOBJNAME receives TreeName in both cases.
    const QString name = UserClassName();
    object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), name, true, false);
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), name, true, false);
    object->GENDATA_SetFieldContent(QStringLiteral("RESOBJNAME"), TreeName(), true, false);
}

void TKClass_PendraO_AnalyseExecute::PrepareAfterObjectLoad(TKClass_KolvexObject& KolvexObject,
                                                            TKClass_DatabaseProject& Project)
{
    // From here on the methods that rely on CurrentProject, such as
    // CheckExistingPostProcExeResults and SelectAnalysisResults, can do their work. Project() also
    // prefers it from now on.
    CurrentProject = &Project;
    const QString name = UserClassName();
    KolvexObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), name, true, false);
    KolvexObject.GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), name, true, false);
    PrepareProperties();
}

QString TKClass_PendraO_AnalyseExecute::UserClassName() const
{
    return IsGenerator() ? Name() : TreeName();
}

qint32 TKClass_PendraO_AnalyseExecute::ClassImageIndex() const
{
    using namespace TK_PendraO_AnalyseExecute_impl;
    return kImageRun;
}

void TKClass_PendraO_AnalyseExecute::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    // Overwrites whatever the caller passed in with default values and does not call the base
    // class, so the run contributes no clipboard settings for any class.
    info = TTK_ClipboardInfo();
}

void TKClass_PendraO_AnalyseExecute::TreeViewUI_CreateChildNodes()
{
    // The analysis list is the one child node added here; input values, norms and results of the
    // run get no node of their own.
    if (TKClass_PendraO_Analyses* analyses = PendraO_Analyses())
        TreeViewUI_AddChildClass(analyses);
}

void TKClass_PendraO_AnalyseExecute::AfterInitEditor()
{
    TK_Kolvex::AfterInitEditor();
    TreeViewUI_ExpandNode(true);
    TKClass_PendraO_Analyses* analyses = PendraO_Analyses();
    // A generator without analyses opens with the empty list selected, since the selection is
    // where the first entry is added. A result keeps the selection it has.
    if (IsGenerator() && analyses && analyses->Count() == 0)
        analyses->TreeViewUI_SelectNode();
}
