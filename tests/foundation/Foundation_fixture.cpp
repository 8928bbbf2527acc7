/*
 * Gives the foundation tests their surroundings and a ready-made configuration object. SetUp
 * writes an empty ini file into the test's temporary folder and creates the program configuration
 * from that folder; RereadIni repeats this with other lines in the middle of a test, and TearDown
 * releases the global configurations before the base fixture goes down. MakeFullConfiguration is
 * independent of that state: it fills a new root object in memory and hands it to the caller. Its
 * parts refer to one another by GUID text, so a GUID changed in one place has to be changed
 * wherever it is used.
 */
#include "tests/foundation/Foundation_fixture.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyRef.h"
#include "config/TK_InputPropertyString.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "foundation/FoundationStart.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Actions.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_Analyse_ExeResultType.h"
#include "foundation/TK_Pendra_Analyse_ExeResultTypes.h"
#include "foundation/TK_Pendra_Analyse_FD.h"
#include "foundation/TK_Pendra_Analyse_GM.h"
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
#include "foundation/TK_Pendra_ParameterTranslations.h"
#include "foundation/TK_Pendra_Unit.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_UnitSystem.h"
#include "foundation/TK_Pendra_UnitSystems.h"
#include "foundation/TK_Pendra_Units.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>

void FoundationTest::RegisterClasses()
{
    RegisterStreamClasses();
    RegisterDictionaryClasses();
    RegisterFoundationClasses();
}

// The base comes first. A null QString gives zero bytes, so a test starts with an ini file that
// exists but has no lines.
void FoundationTest::SetUp()
{
    MessagesFixture::SetUp();
    // The assertion leaves SetUp when the temporary folder could not be created, so no ini file is
    // written under an unusable path.
    ASSERT_TRUE(Dir.isValid());
    RereadIni(QString());
}

// Releases in the reverse order of SetUp, with the link's global configuration before the program
// configuration. A test that creates the global one can leave its release to this method.
void FoundationTest::TearDown()
{
    FreePendraGlobalConfig();
    FreeProgramConfig();
    MessagesFixture::TearDown();
}

// Truncate makes the given lines the whole content, so settings of an earlier call do not survive.
// A failed open leaves just this method, and the caller goes on with the program configuration it
// had.
void FoundationTest::RereadIni(const QString& IniLines)
{
    QFile ini(Dir.filePath(QStringLiteral("KOLVEX.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(IniLines.toUtf8());
    // Closing flushes the buffered lines to disk; CreateProgramConfig reads the folder straight
    // afterwards and could otherwise meet an incomplete file.
    ini.close();
    CreateProgramConfig(Dir.path());
}

// Asks the current program configuration at the time of the call, so it is valid between SetUp and
// TearDown, and a name fetched before RereadIni may be out of date after it.
QString FoundationTest::ConfigFileName() const
{
    return ProgramConfig()->ConfigSystem()->PendraConfFile();
}

// The buffer writes straight into the local byte array, so the array is complete when the save
// returns. Two objects can be compared by comparing their bytes.
QByteArray FoundationTest::StreamBytes(TK_Kolvex& Object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Object.SaveKolvexClassToStream(&buffer);
    return bytes;
}

namespace {

// The collection creates its items by class, hence the cast to the code type. The dictionary's
// runtimes are not refreshed here; the caller does that once after its last code.
void addCode(TKClass_Dictionary* dictionary, const QString& code, const QString& longText)
{
    auto* item = ObjectAs<TKClass_DictionaryCode>(
        dictionary->Codes()->AddClassToCollection(TK_KolvexClass::Of<TKClass_DictionaryCode>()));
    item->SetCode(code);
    item->SetDefaultLong(longText);
}

// The exchange name is derived from the name in lower case, so "EC7" becomes "ec7". The norm is
// returned so that a caller can go on filling its ground model and foundations.
TKClass_Pendra_Analyse_Norm* addNorm(TKClass_Pendra_Analyse_Model* model, const QString& guid, const QString& name,
                                     bool active, bool isDefault)
{
    TKClass_Pendra_Analyse_Norm* norm = model->Pendra_Norms()->AddNorm();
    norm->SetGUID(guid);
    norm->SetName(name);
    norm->SetXMLName(name.toLower());
    norm->SetIsActive(active);
    norm->SetUseAsDefault(isDefault);
    return norm;
}

} // namespace

TKOwned<TKClass_Pendra_Config> MakeFullConfiguration()
{
    TKOwned<TKClass_Pendra_Config> config = TK_Kolvex::CreateRoot<TKClass_Pendra_Config>();
    config->SetConfigFileVersion(QStringLiteral("3.1"));

    TKClass_Pendra_Units* units = config->Pendra_UnitConfig()->PendraUnits();
    TKClass_Pendra_Unit* metre = units->AddUnit();
    metre->SetGUID(QStringLiteral("{U-METRE}"));
    metre->SetLongName(QStringLiteral("Metre"));
    metre->SetShortName(QStringLiteral("m"));
    TKClass_Pendra_Unit* foot = units->AddUnit();
    foot->SetGUID(QStringLiteral("{U-FOOT}"));
    foot->SetLongName(QStringLiteral("Foot"));
    foot->SetShortName(QStringLiteral("ft"));

    TKClass_Pendra_UnitSystems* systems = config->Pendra_UnitConfig()->PendraUnitSystems();
    // The three flags stand in the order ground model, foundation, analysis.
    const auto addSystem = [systems](const char* guid, const char* name, bool ground, bool foundation, bool analysis) {
        TKClass_Pendra_UnitSystem* system = systems->AddUnitSystem();
        system->SetGUID(QString::fromLatin1(guid));
        system->SetName(QString::fromLatin1(name));
        system->SetValidForGroundmass(ground);
        system->SetValidForFoundation(foundation);
        system->SetValidForAnalysis(analysis);
    };
    // For each of the three purposes two systems are valid and one is not: ground models and
    // analyses get "Metric" and "All", foundations "Imperial" and "All". A filter that ignores its
    // flag returns three instead of two.
    addSystem("{S-METRIC}", "Metric", true, false, true);
    addSystem("{S-IMPERIAL}", "Imperial", false, true, false);
    addSystem("{S-ALL}", "All", true, true, true);

    TKClass_InputProperty* depth = config->InputProperties()->AddInputProperty();
    depth->SetPropertyGUID(QStringLiteral("{P-DEPTH}"));
    depth->SetMacroName(QStringLiteral("DEPTH"));
    TKClass_InputProperty* load = config->InputProperties()->AddInputProperty();
    load->SetPropertyGUID(QStringLiteral("{P-LOAD}"));
    load->SetMacroName(QStringLiteral("LOAD"));
    // The text definitions follow their parameter's GUID, as after a load.
    depth->StringDefinitions()->AfterInitProperties();
    load->StringDefinitions()->AfterInitProperties();

    addCode(config->DictionaryGroundType(), QStringLiteral("S"), QStringLiteral("Sand"));
    addCode(config->DictionaryGroundBehaviour(), QStringLiteral("f"), QStringLiteral("Drained"));
    // "c" is added after "f", so the order of entry differs from the alphabetical order of the
    // codes.
    addCode(config->DictionaryGroundBehaviour(), QStringLiteral("c"), QStringLiteral("Undrained"));
    config->DictionaryGroundType()->REFRESH_CodesRuntimes();
    config->DictionaryGroundBehaviour()->REFRESH_CodesRuntimes();

    TKClass_Pendra_FoundationClasses* classes = config->Pendra_FoundationClasses();
    TKClass_Pendra_FoundationClass* shallow = classes->AddFoundationClass();
    shallow->SetGUID(QStringLiteral("{C-SHALLOW}"));
    shallow->SetName(QStringLiteral("Shallow"));
    TKClass_Pendra_FoundationType* pad = shallow->FoundationTypes()->AddFoundationType();
    pad->SetGUID(QStringLiteral("{T-PAD}"));
    pad->SetName(QStringLiteral("Pad"));
    pad->SetHasSections(true);
    pad->SetDrawType(pendfddt_spudcan);
    TKClass_PendraO_Action* ready = pad->PreDefinedFoundations()->AddAction();
    ready->SetName(QStringLiteral("Pad 2 x 2"));
    // Reads the GUID back from the type, so the type's GUID has to be set before this line.
    ready->SetFoundationTypeGUID(pad->GUID());
    ready->SetIsConfigCustom(true);
    // The analysis, model and norm named here do not exist yet. They are created further down with
    // the same GUID texts, which is what ties the predefined foundation to them.
    ready->PendraO_Analyses()->AddAnalyse(QStringLiteral("{A-BEARING}"))->ModelNorms()->AddEntry(
        QStringLiteral("{M-BEARING}"), QStringLiteral("{N-EC7}"));
    TKClass_Pendra_FoundationClass* deep = classes->AddFoundationClass();
    deep->SetGUID(QStringLiteral("{C-DEEP}"));
    deep->SetName(QStringLiteral("Deep"));
    TKClass_Pendra_FoundationType* pile = deep->FoundationTypes()->AddFoundationType();
    pile->SetGUID(QStringLiteral("{T-PILE}"));
    pile->SetName(QStringLiteral("Pile"));

    TKClass_Pendra_Analyses* analyses = config->Pendra_Analyses();
    TKClass_Pendra_Analyse* bearing = analyses->AddAnalyse();
    bearing->SetGUID(QStringLiteral("{A-BEARING}"));
    bearing->SetName(QStringLiteral("Bearing"));
    bearing->SetXMLName(QStringLiteral("bearing"));
    bearing->SetExecuteApplication(QStringLiteral("$%KOLVEXROOT$/bin/engine"));
    bearing->PropertyRefs()->AddRef(QStringLiteral("{P-LOAD}"));
    bearing->ParameterTranslations()->AddTranslation(QStringLiteral("q_ult"), QStringLiteral("Ultimate load"));
    TKClass_Pendra_Analyse_Model* capacity = bearing->Models()->AddModel();
    capacity->SetGUID(QStringLiteral("{M-BEARING}"));
    capacity->SetModelName(QStringLiteral("Capacity"));
    capacity->SetModelXMLTagName(QStringLiteral("CapacityModel"));
    // Of the three norms "EC7" and "Old" are both marked as default, but "Old" is inactive.
    // Choosing the default therefore has to look at the active flag as well; "DIN" is active
    // without being the default.
    TKClass_Pendra_Analyse_Norm* ec7 = addNorm(capacity, QStringLiteral("{N-EC7}"), QStringLiteral("EC7"), true, true);
    ec7->GroundModel()->GMInputPropertyRefs()->AddRef(QStringLiteral("{P-DEPTH}"));
    ec7->GroundModel()->GroundBehaviours()->AddBehaviour(QStringLiteral("c"))->SetDisplayOrder(2);
    // The pile is entered before the pad, the opposite of the order in which their classes were
    // added above, so entry order and catalogue order can be told apart.
    ec7->Foundations()->AddEntry(QStringLiteral("{T-PILE}"));
    ec7->Foundations()->AddEntry(QStringLiteral("{T-PAD}"));
    addNorm(capacity, QStringLiteral("{N-OLD}"), QStringLiteral("Old"), false, true);
    addNorm(capacity, QStringLiteral("{N-DIN}"), QStringLiteral("DIN"), true, false);
    TKClass_Pendra_Analyse_Model* settlement = bearing->Models()->AddModel();
    settlement->SetGUID(QStringLiteral("{M-SETTLE}"));
    settlement->SetModelName(QStringLiteral("Settlement"));
    settlement->SetModelXMLTagName(QStringLiteral("SettlementModel"));
    addNorm(settlement, QStringLiteral("{N-SET}"), QStringLiteral("Set"), true, true)
        ->GroundModel()
        ->GroundBehaviours()
        ->AddBehaviour(QStringLiteral("f"));

    TKClass_Pendra_Analyse* summary = analyses->AddAnalyse();
    summary->SetGUID(QStringLiteral("{A-SUMMARY}"));
    summary->SetName(QStringLiteral("Summary"));
    summary->SetAnalysisProcessType(panltp_postprocessing);
    // The dependency and the accepted result type both name "Bearing", and between one and three
    // of its results may be selected.
    summary->SetDependOnAnalysisGUID(QStringLiteral("{A-BEARING}"));
    TKClass_Pendra_Analyse_ExeResultType* results = summary->ExeResultTypes()->AddResultType(QStringLiteral("{A-BEARING}"));
    results->SetMinSelectedResults(1);
    results->SetMaxSelectedResults(3);
    return config;
}
