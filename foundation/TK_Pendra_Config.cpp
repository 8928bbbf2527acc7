// STORED FORMAT: PendraConfig.set. A change needs a round-trip test.
#include "foundation/TK_Pendra_Config.h"

#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertiesValues.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Stream.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "foundation/PendraLinkIDs.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_UnitSystem.h"
#include "foundation/TK_Pendra_UnitSystems.h"

#include <QtCore/QFileInfo>

namespace TK_Pendra_Config_impl {
namespace {

constexpr quint16 kMsgOutdated = 4356;
constexpr quint16 kMsgGroundBehaviour = 4985;
constexpr quint16 kLanguageID = 9;
// Files below this version hold 8-bit texts.
constexpr quint8 kFirstUnicodeVersion = 3;

// Holds the single owner of the global configuration. The static is constructed on the first call
// and starts without an object; returning a reference lets the create and free functions below
// replace or reset the owner itself.
TKOwned<TKClass_Pendra_Config>& instance()
{
    static TKOwned<TKClass_Pendra_Config> configuration;
    return configuration;
}

// Overwrites the descriptor, display name and language of a dictionary. A null dictionary, or one
// without a description, is left alone, so callers can pass the getter's result unchecked.
void describe(TKClass_Dictionary* dictionary, const QString& descriptor, const QString& displayName)
{
    TKClass_DictionaryDescription* description = dictionary ? dictionary->Description() : nullptr;
    if (!description)
        return;
    description->SetDescriptor(descriptor);
    description->SetDisplayName(displayName);
    description->SetLanguageID(kLanguageID);
}

} // namespace
} // namespace TK_Pendra_Config_impl

void TKClass_Pendra_Config::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The third arguments are a numbering of their own, each of 1 to 6 used once, and must not be
    // confused with the property ids: the input properties have id 1 but number 2, the unit
    // configuration id 6 but number 1.
    InitKolvexClass(ClassOf<TKClass_InputProperties>(), ObjInputProperties, 2);
    InitKolvexClass(ClassOf<TKClass_Pendra_Analyses>(), ObjPendra_Analyses, 6);
    InitKolvexClass(ClassOf<TKClass_Dictionary>(), ObjDictionaryGroundType, 3);
    InitKolvexClass(ClassOf<TKClass_Pendra_FoundationClasses>(), ObjPendra_FoundationClasses, 5);
    InitKolvexClass(ClassOf<TKClass_Pendra_UnitConfig>(), ObjPendra_UnitConfig, 1);
    InitProperty(ClassOf<TK_PropertyString>(), PropConfigFileVersion);
    // Both dictionaries have the same class, so only the property id tells ground behaviour from
    // ground type.
    InitKolvexClass(ClassOf<TKClass_Dictionary>(), ObjDictionaryGroundBehaviour, 4);
}

void TKClass_Pendra_Config::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FActionTemplate = TK_Kolvex::CreateRoot<TKClass_PendraO_Action>();
    FWithOutStreamVersion = false;
    FDefaultUnitSystemGUID = PendraDefaultUnitSystemGUID;
}

void TKClass_Pendra_Config::FreeRuntimeFields()
{
    // The template is released before the base class frees its fields, the reverse of the order in
    // InitRuntimeFields.
    FActionTemplate.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_Pendra_Config::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // The cast gives null for a null source or one of another class; then only the base part has
    // been assigned and the fields below keep their values.
    const auto* other = dynamic_cast<const TKClass_Pendra_Config*>(source);
    if (!other)
        return;
    // The content goes through AssignClass into the template already owned here; the owning
    // pointer is not handed over, so source and target each keep their own object.
    if (other->FActionTemplate && FActionTemplate)
        FActionTemplate->AssignClass(other->FActionTemplate.get());
    FDefaultUnitSystemGUID = other->FDefaultUnitSystemGUID;
    FWithOutStreamVersion = other->FWithOutStreamVersion;
}

void TKClass_Pendra_Config::AfterInitProperties()
{
    using namespace TK_Pendra_Config_impl;
    TK_Kolvex::AfterInitProperties();
    // This runs after the base step and overwrites whatever descriptions the dictionaries hold by
    // then, which keeps descriptors and language fixed in the code rather than in the stored file.
    describe(DictionaryGroundType(), QStringLiteral("$GEGTYPE"), QStringLiteral("Ground unit name"));
    describe(DictionaryGroundBehaviour(), QStringLiteral("$GEGBEHA"), MessageText(kMsgGroundBehaviour));
    if (TKClass_Pendra_FoundationClasses* classes = Pendra_FoundationClasses())
        classes->PreparePreDefinedFoundations();
}

TKClass_InputProperties* TKClass_Pendra_Config::InputProperties() const
{
    return GetObjectAs<TKClass_InputProperties>(ObjInputProperties);
}

TKClass_Pendra_Analyses* TKClass_Pendra_Config::Pendra_Analyses() const
{
    return GetObjectAs<TKClass_Pendra_Analyses>(ObjPendra_Analyses);
}

TKClass_Dictionary* TKClass_Pendra_Config::DictionaryGroundType() const
{
    return GetObjectAs<TKClass_Dictionary>(ObjDictionaryGroundType);
}

TKClass_Pendra_FoundationClasses* TKClass_Pendra_Config::Pendra_FoundationClasses() const
{
    return GetObjectAs<TKClass_Pendra_FoundationClasses>(ObjPendra_FoundationClasses);
}

TKClass_Pendra_UnitConfig* TKClass_Pendra_Config::Pendra_UnitConfig() const
{
    return GetObjectAs<TKClass_Pendra_UnitConfig>(ObjPendra_UnitConfig);
}

TKClass_Dictionary* TKClass_Pendra_Config::DictionaryGroundBehaviour() const
{
    return GetObjectAs<TKClass_Dictionary>(ObjDictionaryGroundBehaviour);
}

void TKClass_Pendra_Config::LoadConfigFile(const QString& fileName)
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    QString file = fileName;
    // An explicit file name wins. With an empty name and no program configuration the name stays
    // empty, and the next test ends the load.
    if (file.isEmpty() && config)
        file = config->ConfigSystem()->GetPendraConfFile();
    // A directory fails isFile as well. Leaving here keeps the current content and the current
    // default unit system.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    // If this call throws, the lines below do not run and the default unit system GUID keeps its
    // earlier value.
    LoadKolvexClassFromFile(file, false);
    // The reset comes before the search so that a match from an earlier load cannot survive: if
    // the first file holds the wanted unit system and the second does not, the second load ends
    // with the fixed default.
    FDefaultUnitSystemGUID = PendraDefaultUnitSystemGUID;
    const QString wanted = config ? config->PendraDefaultUnitSystem : QString();
    const TKClass_Pendra_UnitConfig* units = Pendra_UnitConfig();
    const TKClass_Pendra_UnitSystems* systems = units ? units->PendraUnitSystems() : nullptr;
    // A missing unit configuration or unit system collection gives null at its step, so the search
    // is skipped and the fixed default stays.
    if (const TKClass_Pendra_UnitSystem* found = systems ? systems->FindUnitSystemByName(wanted) : nullptr)
        FDefaultUnitSystemGUID = found->GUID();
}

void TKClass_Pendra_Config::PrepareResultInputPropertiesValues(TKClass_InputPropertiesValues* values) const
{
    if (!values)
        return;
    // The definitions come from this configuration, while the changes are made to the object
    // passed in; the three calls below then make it read-only.
    values->PrepareFromConfig(InputProperties(), nullptr, QString(),
                              TIpvPrepareOptions(tipvpo_UnvisibleNotUsed) | tipvpo_PrepareExisting);
    values->DisableShowUseInAnalysisName();
    values->DisableShowVariations();
    values->DisableAllowEdit();
}

void TKClass_Pendra_Config::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    identifier = FWithOutStreamVersion ? EmptyStreamIdentifier : STMIdf_FoundationAnalysisConfiguration;
    // The method is const but clears the mutable flag, so the empty identifier is given once:
    // after a refused load the first call returns it and the second returns the normal one. Code
    // that needs WithOutStreamVersion has to read it before calling this.
    FWithOutStreamVersion = false;
}

void TKClass_Pendra_Config::LoadKolvexClassFromStream(QIODevice* stream)
{
    using namespace TK_Pendra_Config_impl;
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        // The header is tested before CheckStream so that a foreign file is reported with
        // kMsgOutdated. The flag has to be set before the throw, which leaves the lambda at once.
        if (!memory.HasCorrectHeader(STMIdf_FoundationAnalysisConfiguration)) {
            FWithOutStreamVersion = true;
            throw EKolvexError::CreateRes(kMsgOutdated);
        }
        const TSTMVersion version = memory.CheckStream(STMIdf_FoundationAnalysisConfiguration);
        if (version.VHi >= kFirstUnicodeVersion) {
            // The qualified name calls the base reader directly; an unqualified call would come
            // back to this override and look for a second header.
            TK_Kolvex::LoadKolvexClassFromStream(&memory);
        } else {
            // The guard needs a name so that it lives until the closing brace and covers the whole
            // read. A file with major version 2 takes this branch, one with 3 the branch above.
            const TStreamTextModeGuard mode(0);
            TK_Kolvex::LoadKolvexClassFromStream(&memory);
        }
    });
}

QString TKClass_Pendra_Config::UserClassName() const
{
    return MessageText(4959);
}

void TKClass_Pendra_Config::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    info = TTK_ClipboardInfo();
}

void CreatePendraGlobalConfig()
{
    // The new configuration is built before the assignment, so PendraGlobalConfig still returns
    // the previous one, or null, while the constructor code runs. Pointers to a replaced
    // configuration must not be used afterwards.
    TK_Pendra_Config_impl::instance() = TK_Kolvex::CreateRoot<TKClass_Pendra_Config>();
}

void FreePendraGlobalConfig()
{
    TK_Pendra_Config_impl::instance().reset();
}

TKClass_Pendra_Config* PendraGlobalConfig()
{
    // The pointer is only lent: ownership stays with the static holder, so callers must not delete
    // it and have to allow for null.
    return TK_Pendra_Config_impl::instance().get();
}
