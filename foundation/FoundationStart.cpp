/*
 * Connects the foundation analysis with the rest of the program: it registers the model classes,
 * supplies service objects behind interfaces, and loads and frees the global configuration.
 * RegisterFoundationStartupSteps hands these functions to the start sequence. The service objects
 * hold no state of their own; they ask PendraGlobalConfig() at the time of the call or work on the
 * object passed in, so a configuration replaced by a new load is seen at once. Four of them are
 * installed together, while gConfig is installed only after the configuration file has been read
 * successfully.
 */
#include "foundation/FoundationStart.h"

#include "config/KolvexConfigServices.h"
#include "config/KolvexPendraUnitCatalog.h"
#include "config/KolvexStartupSteps.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "dictionaries/DictionaryRegistrationServices.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "foundation/PendraLinkIDs.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Actions.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_AnalyseExecute.h"
#include "foundation/TK_PendraO_Analyse_ExeResult.h"
#include "foundation/TK_PendraO_Analyse_ExeResults.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_Coordinates.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/TK_PendraO_GroundUnit.h"
#include "foundation/TK_PendraO_GroundUnits.h"
#include "foundation/TK_PendraO_ModelNorm.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_Analyse.h"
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
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClass.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "foundation/TK_Pendra_FoundationTypes.h"
#include "foundation/TK_Pendra_ParameterTranslation.h"
#include "foundation/TK_Pendra_ParameterTranslations.h"
#include "foundation/TK_Pendra_Unit.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_UnitSystem.h"
#include "foundation/TK_Pendra_UnitSystems.h"
#include "foundation/TK_Pendra_Units.h"
#include "projects/KolvexObjectCalcServices.h"

#include <exception>

namespace FoundationStart_impl {
namespace {

constexpr quint16 kMsgError = 2787;

// Null stands for the global configuration. An object that is not a TKClass_Pendra_Config gives
// null and not the global one, so a wrong argument leads to empty lists instead of another
// configuration's units.
const TKClass_Pendra_Config* configurationOf(const TK_Kolvex* configuration)
{
    if (configuration)
        return dynamic_cast<const TKClass_Pendra_Config*>(configuration);
    return PendraGlobalConfig();
}

// Follows configuration, unit settings and unit list and gives null as soon as one link is absent,
// so callers have to test the result.
const TKClass_Pendra_Units* unitsOf(const TK_Kolvex* configuration)
{
    const TKClass_Pendra_Config* config = configurationOf(configuration);
    const TKClass_Pendra_UnitConfig* units = config ? config->Pendra_UnitConfig() : nullptr;
    return units ? units->PendraUnits() : nullptr;
}

// The same walk as in unitsOf, ending at the unit systems; a null argument again means the global
// configuration.
const TKClass_Pendra_UnitSystems* unitSystemsOf(const TK_Kolvex* configuration)
{
    const TKClass_Pendra_Config* config = configurationOf(configuration);
    const TKClass_Pendra_UnitConfig* units = config ? config->Pendra_UnitConfig() : nullptr;
    return units ? units->PendraUnitSystems() : nullptr;
}

// The configuration's answers to the project objects, the about window and the object data
// editor, and the preparation of the ground models' input values.
class TFoundationAnalysis final : public IKolvexFoundationAnalysis {
public:
    QString ConfigVersion() const override
    {
        const TKClass_Pendra_Config* config = PendraGlobalConfig();
        return config ? config->ConfigFileVersion() : QString();
    }
    // Without a configuration the built-in constant is the answer. With one, its own value is
    // passed on as it is, even if that is empty.
    QString DefaultUnitSystemGUID() const override
    {
        const TKClass_Pendra_Config* config = PendraGlobalConfig();
        return config ? config->DefaultUnitSystemGUID() : PendraDefaultUnitSystemGUID;
    }
    // The pointer leads into the global configuration and hands over no ownership, so it must not
    // be kept across a reload or release of the configuration.
    const TK_Kolvex* ActionTemplate() const override
    {
        const TKClass_Pendra_Config* config = PendraGlobalConfig();
        return config ? config->ActionTemplate() : nullptr;
    }
    // Ground models, actions and runs rebuild their values.
    void PrepareProperties(TK_Kolvex& ClassData) override
    {
        // The cast asks for the interface and not for a class, so any model object that implements
        // it is served; others are passed over silently.
        if (auto* owner = dynamic_cast<IPendraAnalysesOwner*>(&ClassData))
            owner->PrepareProperties();
    }
    void PrepareRuntimeGeneralData(TK_Kolvex& AnalysisRun) override
    {
        if (auto* run = ObjectAs<TKClass_PendraO_AnalyseExecute>(&AnalysisRun))
            run->PrepareRuntimeGeneralData();
    }

    // The caller receives ownership of the copy. An empty owner stands for three cases: no
    // configuration, no class list, or a list without entries. Callers therefore test the pointer
    // and need not look at the count.
    TKOwned<TK_Kolvex> CopyFoundationClasses() const override
    {
        const TKClass_Pendra_Config* config = PendraGlobalConfig();
        const TKClass_Pendra_FoundationClasses* classes = config ? config->Pendra_FoundationClasses() : nullptr;
        return classes && classes->Count() > 0 ? classes->CreateCopy() : TKOwned<TK_Kolvex>();
    }
    QList<TK_Kolvex*> FoundationClassList(TK_Kolvex& Classes) const override
    {
        return itemsOf<TKClass_Pendra_FoundationClasses, TKClass_Pendra_FoundationClass>(&Classes);
    }
    // The type list is taken from the class first. An object of another class hands null to
    // itemsOf, which answers with an empty list.
    QList<TK_Kolvex*> FoundationTypeList(TK_Kolvex& FoundationClass) const override
    {
        const auto* own = ObjectAs<TKClass_Pendra_FoundationClass>(&FoundationClass);
        return itemsOf<TKClass_Pendra_FoundationTypes, TKClass_Pendra_FoundationType>(own ? own->FoundationTypes()
                                                                                          : nullptr);
    }
    QList<TK_Kolvex*> PredefinedActionList(TK_Kolvex& FoundationType) const override
    {
        const auto* own = ObjectAs<TKClass_Pendra_FoundationType>(&FoundationType);
        return itemsOf<TKClass_PendraO_Actions, TKClass_PendraO_Action>(own ? own->PreDefinedFoundations() : nullptr);
    }
    // Searches the list passed in, which need not be the global one; a list from
    // CopyFoundationClasses can be searched in the same way.
    TK_Kolvex* FoundFoundationType(TK_Kolvex& Classes, const QString& GUID) const override
    {
        const auto* own = ObjectAs<TKClass_Pendra_FoundationClasses>(&Classes);
        return own ? own->FoundFoundationType(GUID) : nullptr;
    }
    // The project's action joins the type's list as it is (its GUID and values unchanged),
    // marked as a project template.
    bool AddPredefinedAction(TK_Kolvex& FoundationType, TKOwned<TK_Kolvex> Action, bool FromProject) override
    {
        const auto* type = ObjectAs<TKClass_Pendra_FoundationType>(&FoundationType);
        TKClass_PendraO_Actions* actions = type ? type->PreDefinedFoundations() : nullptr;
        auto* action = ObjectAs<TKClass_PendraO_Action>(Action.get());
        // Until release() below, the parameter owns the action. A false return therefore leaves
        // the type's list unchanged, and the action ends with the parameter.
        if (!actions || !action)
            return false;
        action->IsProjectTemplate = FromProject;
        // From here on the list is responsible for the action. The flag is set beforehand, so the
        // entry is already marked when the list takes it.
        actions->Insert(Action.release());
        return true;
    }
    bool IsFoundationAction(const TK_Kolvex& Object) const override
    {
        return dynamic_cast<const TKClass_PendraO_Action*>(&Object) != nullptr;
    }
    void SetActionTemplate(const TK_Kolvex& Action) override
    {
        const TKClass_Pendra_Config* config = PendraGlobalConfig();
        TKClass_PendraO_Action* actionTemplate = config ? config->ActionTemplate() : nullptr;
        // The template object stays in place and takes over from Action, so pointers obtained from
        // ActionTemplate() keep their target. Nothing happens without a configuration or template,
        // or when Action is of another class.
        if (actionTemplate && IsFoundationAction(Action))
            actionTemplate->AssignClass(&Action);
    }

private:
    // Turns a typed collection into a plain list of pointers without passing on ownership. A null
    // list or one of another class gives an empty result. Entries that are not TItem are left out,
    // so the result can be shorter than Count(): three entries with a foreign one in the middle
    // give two.
    template <class TList, class TItem>
    static QList<TK_Kolvex*> itemsOf(TK_Kolvex* list)
    {
        QList<TK_Kolvex*> items;
        const auto* own = ObjectAs<TList>(list);
        for (qsizetype i = 0; own && i < own->Count(); ++i) {
            if (auto* item = ObjectAs<TItem>(own->CollectionItemClass(i)))
                items.append(item);
        }
        return items;
    }
};

// The value sets' questions about the action they lie in.
class TPendraActions final : public IKolvexPendraActions {
public:
    // A null pointer stays null through dynamic_cast, so a missing action and an object of another
    // class both answer false.
    bool IsGenerator(const TK_Kolvex* action) const override
    {
        const auto* own = dynamic_cast<const TKClass_PendraO_Action*>(action);
        return own && own->IsGenerator();
    }
    // The string is empty if the object is no action or if the action has no foundation type.
    QString FoundationTypeName(const TK_Kolvex* action) const override
    {
        const auto* own = dynamic_cast<const TKClass_PendraO_Action*>(action);
        const TKClass_Pendra_FoundationType* type = own ? own->GetFoundationType() : nullptr;
        return type ? type->Name() : QString();
    }
    // Const covers the service object only; the action passed in may be changed by the call.
    void PrepareProperties(TK_Kolvex* action) const override
    {
        if (auto* own = ObjectAs<TKClass_PendraO_Action>(action))
            own->PrepareProperties();
    }
};

// Both dictionaries are taken from the global configuration at the time of the call. Null means
// that there is no configuration or that it has no such dictionary, so callers have to allow for
// it.
class TFoundationAnalysisDictionaries final : public IKolvexFoundationAnalysisDictionaries {
public:
    const TKClass_Dictionary* GroundTypeDictionary() const override
    {
        const TKClass_Pendra_Config* config = PendraGlobalConfig();
        return config ? config->DictionaryGroundType() : nullptr;
    }
    const TKClass_Dictionary* GroundBehaviourDictionary() const override
    {
        const TKClass_Pendra_Config* config = PendraGlobalConfig();
        return config ? config->DictionaryGroundBehaviour() : nullptr;
    }
};

// Gives access to the global configuration as a TK_Kolvex. LoadFoundationAnalysisConfig also calls
// PrepareDictionaries directly on the object, before it is installed as a service.
class TFoundationAnalysisConfig final : public IKolvexFoundationAnalysisConfig {
public:
    TK_Kolvex* GlobalConfiguration() override { return PendraGlobalConfig(); }
    void PrepareDictionaries() override
    {
        // Without the system's dictionary registration the call does nothing.
        if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
            registration->PENDRA_PrepareDictionaries();
    }
};

// Units and unit systems are found by GUID ignoring letter case, as the typed input parameters
// compare them.
class TPendraUnitCatalog final : public IKolvexPendraUnitCatalog {
public:
    // Goes through Units() from the front, so of two units with the same GUID the first one is
    // returned; null if none matches. A null configuration searches the global one.
    TK_Kolvex* FindUnit(const TK_Kolvex* configuration, const QString& unitGUID) const override
    {
        for (TK_Kolvex* unit : Units(configuration)) {
            if (PendraSameGUIDText(UnitGUID(unit), unitGUID))
                return unit;
        }
        return nullptr;
    }
    QString UnitShortName(const TK_Kolvex* unit) const override
    {
        const auto* own = dynamic_cast<const TKClass_Pendra_Unit*>(unit);
        return own ? own->ShortName() : QString();
    }
    QList<TK_Kolvex*> Units(const TK_Kolvex* configuration) const override
    {
        QList<TK_Kolvex*> units;
        const TKClass_Pendra_Units* list = unitsOf(configuration);
        // Null entries are skipped, so a position in the result need not be the index in the
        // configuration: for unit, null, unit the second unit stands at 1 and not at 2.
        for (qsizetype i = 0; list && i < list->Count(); ++i) {
            if (TKClass_Pendra_Unit* unit = list->Unit(i))
                units.append(unit);
        }
        return units;
    }
    QString UnitGUID(const TK_Kolvex* unit) const override
    {
        const auto* own = dynamic_cast<const TKClass_Pendra_Unit*>(unit);
        return own ? own->GUID() : QString();
    }
    // Reads UserClassName(), a value separate from the ShortName() that UnitShortName returns.
    QString UnitName(const TK_Kolvex* unit) const override
    {
        const auto* own = dynamic_cast<const TKClass_Pendra_Unit*>(unit);
        return own ? own->UserClassName() : QString();
    }
    // Follows the rules of Units: a null argument means the global configuration, and null entries
    // are left out.
    QList<TK_Kolvex*> UnitSystems(const TK_Kolvex* configuration) const override
    {
        QList<TK_Kolvex*> systems;
        const TKClass_Pendra_UnitSystems* list = unitSystemsOf(configuration);
        for (qsizetype i = 0; list && i < list->Count(); ++i) {
            if (TKClass_Pendra_UnitSystem* system = list->UnitSystem(i))
                systems.append(system);
        }
        return systems;
    }
    // An object of another class, a unit for instance, gives an empty string because the cast
    // fails.
    QString UnitSystemGUID(const TK_Kolvex* unitSystem) const override
    {
        const auto* own = dynamic_cast<const TKClass_Pendra_UnitSystem*>(unitSystem);
        return own ? own->GUID() : QString();
    }
    QString UnitSystemName(const TK_Kolvex* unitSystem) const override
    {
        const auto* own = dynamic_cast<const TKClass_Pendra_UnitSystem*>(unitSystem);
        return own ? own->UserClassName() : QString();
    }
};

// One object per service for the whole run. The installers receive their addresses, and the
// uninstall code recognises its own services by these addresses, so each must remain a single
// object that outlives its installation.
TFoundationAnalysis gAnalysis;
TPendraActions gActions;
TFoundationAnalysisDictionaries gDictionaries;
TFoundationAnalysisConfig gConfig;
TPendraUnitCatalog gCatalog;

} // namespace
} // namespace FoundationStart_impl

// Pairs model classes with their ids in the class registry. A further model class of this group
// needs its own line here, with an id that no other class uses.
void RegisterFoundationClasses()
{
    RegisterModelClass<TKClass_Pendra_Analyse_GM>(PendraAnalyseGMClassID);
    RegisterModelClass<TKClass_Pendra_FoundationType>(PendraFoundationTypeClassID);
    RegisterModelClass<TKClass_Pendra_FoundationTypes>(PendraFoundationTypesClassID);
    RegisterModelClass<TKClass_Pendra_FoundationClass>(PendraFoundationClassClassID);
    RegisterModelClass<TKClass_Pendra_FoundationClasses>(PendraFoundationClassesClassID);
    RegisterModelClass<TKClass_Pendra_Analyse_FD>(PendraAnalyseFDClassID);
    RegisterModelClass<TKClass_Pendra_Config>(PendraConfigClassID);
    RegisterModelClass<TKClass_Pendra_Analyse_GM_GBehaviour>(PendraAnalyseGMGBehaviourClassID);
    RegisterModelClass<TKClass_Pendra_Analyse_GM_GBehaviours>(PendraAnalyseGMGBehavioursClassID);
    RegisterModelClass<TKClass_Pendra_Analyse_Norm>(PendraAnalyseNormClassID);
    RegisterModelClass<TKClass_Pendra_Analyse_Norms>(PendraAnalyseNormsClassID);
    RegisterModelClass<TKClass_Pendra_Analyse_Model>(PendraAnalyseModelClassID);
    RegisterModelClass<TKClass_Pendra_Analyse_Models>(PendraAnalyseModelsClassID);
    RegisterModelClass<TKClass_Pendra_Analyse>(PendraAnalyseClassID);
    RegisterModelClass<TKClass_Pendra_Analyses>(PendraAnalysesClassID);
    RegisterModelClass<TKClass_PendraO_GroundUnit>(PendraOGroundUnitClassID);
    RegisterModelClass<TKClass_PendraO_GroundUnits>(PendraOGroundUnitsClassID);
    RegisterModelClass<TKClass_PendraO_GroundMass>(PendraOGroundMassClassID);
    RegisterModelClass<TKClass_PendraO_Analyse>(PendraOAnalyseClassID);
    RegisterModelClass<TKClass_PendraO_Analyses>(PendraOAnalysesClassID);
    RegisterModelClass<TKClass_PendraO_ModelNorm>(PendraOModelNormClassID);
    RegisterModelClass<TKClass_PendraO_ModelNorms>(PendraOModelNormsClassID);
    // The id of this class is written without the O that the ids of the other PendraO classes in
    // this list carry.
    RegisterModelClass<TKClass_PendraO_Action>(PendraActionClassID);
    RegisterModelClass<TKClass_PendraO_AnalyseExecute>(PendraOAnalyseExecuteClassID);
    RegisterModelClass<TKClass_PendraO_Actions>(PendraOActionsClassID);
    RegisterModelClass<TKClass_Pendra_ParameterTranslation>(PendraParameterTranslationClassID);
    RegisterModelClass<TKClass_Pendra_ParameterTranslations>(PendraParameterTranslationsClassID);
    RegisterModelClass<TKClass_Pendra_Analyse_FD_Type>(PendraAnalyseFDTypeClassID);
    RegisterModelClass<TKClass_Pendra_Unit>(PendraUnitClassID);
    RegisterModelClass<TKClass_Pendra_Units>(PendraUnitsClassID);
    RegisterModelClass<TKClass_Pendra_UnitConfig>(PendraUnitConfigClassID);
    RegisterModelClass<TKClass_Pendra_UnitSystem>(PendraUnitSystemClassID);
    RegisterModelClass<TKClass_Pendra_UnitSystems>(PendraUnitSystemsClassID);
    RegisterModelClass<TKClass_PendraO_Coordinates>(PendraOCoordinatesClassID);
    RegisterModelClass<TKClass_Pendra_Analyse_ExeResultType>(PendraAnalyseExeResultTypeClassID);
    RegisterModelClass<TKClass_Pendra_Analyse_ExeResultTypes>(PendraAnalyseExeResultTypesClassID);
    RegisterModelClass<TKClass_PendraO_Analyse_ExeResult>(PendraOAnalyseExeResultClassID);
    RegisterModelClass<TKClass_PendraO_Analyse_ExeResults>(PendraOAnalyseExeResultsClassID);
}

// gConfig is not among these services; LoadFoundationAnalysisConfig installs it once the
// configuration has been read.
void InstallFoundationServices()
{
    using namespace FoundationStart_impl;
    InstallKolvexFoundationAnalysis(&gAnalysis);
    InstallKolvexFoundationAnalysisDictionaries(&gDictionaries);
    InstallKolvexPendraUnitCatalog(&gCatalog);
    InstallKolvexPendraActions(&gActions);
}

void UninstallFoundationServices()
{
    using namespace FoundationStart_impl;
    // Each service is removed only while it is still the one installed from here, so an
    // implementation put in its place by other code stays installed.
    if (KolvexFoundationAnalysis() == &gAnalysis)
        InstallKolvexFoundationAnalysis(nullptr);
    if (KolvexFoundationAnalysisDictionaries() == &gDictionaries)
        InstallKolvexFoundationAnalysisDictionaries(nullptr);
    // This accessor and the next one return references, hence the comparison of addresses.
    if (&KolvexPendraUnitCatalog() == &gCatalog)
        InstallKolvexPendraUnitCatalog(nullptr);
    if (&KolvexPendraActions() == &gActions)
        InstallKolvexPendraActions(nullptr);
}

void LoadFoundationAnalysisConfig(const QString& Folder)
{
    using namespace FoundationStart_impl;
    Q_UNUSED(Folder);
    // Withdrawn before the configuration is rebuilt, so that during a repeated load nobody reaches
    // a half-read configuration through this service.
    if (KolvexFoundationAnalysisConfig() == &gConfig)
        InstallKolvexFoundationAnalysisConfig(nullptr);
    // Has to come before LoadConfigFile, because the pointer from PendraGlobalConfig() is used
    // below without a null test.
    CreatePendraGlobalConfig();
    bool loaded = true;
    try {
        PendraGlobalConfig()->LoadConfigFile();
    } catch (const std::exception& e) {
        // The start goes on with an empty configuration; the damaged file stays as it is.
        loaded = false;
        KolvexInteraction().Inform(ExceptionMessage(e), MessageText(kMsgError), mtError);
        // A load broken off halfway may have filled part of the configuration, so a new object
        // takes its place.
        CreatePendraGlobalConfig();
    }
    // Runs after a failed load as well, since the empty configuration is then the one in use. The
    // call goes straight to gConfig, which is not installed at this point.
    gConfig.PrepareDictionaries();
    // After a failure the configuration service stays withdrawn, while gAnalysis and gCatalog,
    // where installed, answer from the empty configuration.
    if (loaded)
        InstallKolvexFoundationAnalysisConfig(&gConfig);
}

// The service goes first, so that GlobalConfiguration() can no longer be reached through it when
// the object is freed. The other services may still be installed at this time; they test the
// configuration for null before using it.
void FreeFoundationAnalysisConfig()
{
    using namespace FoundationStart_impl;
    if (KolvexFoundationAnalysisConfig() == &gConfig)
        InstallKolvexFoundationAnalysisConfig(nullptr);
    FreePendraGlobalConfig();
}

// Nothing is run here; the functions are only handed over, and the start sequence calls them
// later. The classes step is registered without a counterpart, whereas the services step brings
// UninstallFoundationServices to undo it.
void RegisterFoundationStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("foundation-analysis classes"), &RegisterFoundationClasses);
    Steps.Register(kstp_Services, QStringLiteral("foundation-analysis link"), &InstallFoundationServices,
                   &UninstallFoundationServices);
    // The slot pairs loading with freeing the configuration; its third member is left empty.
    Steps.SetSystemFileSlot(ksfs_FoundationAnalysisConfig,
                            {&LoadFoundationAnalysisConfig, &FreeFoundationAnalysisConfig, {}});
}
