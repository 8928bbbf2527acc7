// The exchange files of the analysis program: the input files of a basic and of a
// post-processing run against reference files, the parameters the link writes itself, and the
// readers of the message file and the numbered result files with their limits.

#include "foundation/PendraExchangeFiles.h"

#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyRef.h"
#include "config/TK_InputPropertyValue.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TKXMLNode.h"
#include "core/util/DateTimeText.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "foundation/PendraLinkIDs.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyse_ExeResult.h"
#include "foundation/TK_PendraO_Analyse_ExeResults.h"
#include "foundation/TK_PendraO_AnalyseExecute.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/TK_PendraO_GroundUnit.h"
#include "foundation/TK_PendraO_GroundUnits.h"
#include "foundation/TK_PendraO_ModelNorm.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_FD.h"
#include "foundation/TK_Pendra_Analyse_FD_Type.h"
#include "foundation/TK_Pendra_Analyse_GM.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "foundation/TK_Pendra_Unit.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_UnitSystem.h"
#include "foundation/TK_Pendra_UnitSystems.h"
#include "foundation/TK_Pendra_Units.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/foundation/FoundationProject_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

#ifndef KOLVEX_TEST_QSTRING_PRINTTO
#define KOLVEX_TEST_QSTRING_PRINTTO
// googletest finds this overload by argument-dependent lookup, which for QString means the global
// namespace, so it has to stay outside the test's namespaces. It makes a failed comparison show
// readable text. The macro around it keeps a second definition out when another source with the
// same guard ends up in the same translation unit.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
#endif

namespace PendraExchangeFiles_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// A file that cannot be opened gives an empty array, the same as an empty file. ExpectReference
// relies on this to notice a missing reference.
QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The attributes of an element as name=value lines, in order.
QStringList AttributeLines(const TKXMLNode* node)
{
    // The order is kept as the node delivers it, so comparing these lines also checks the order of
    // the attributes. An attribute with an empty value still gives a line, such as "value=".
    QStringList lines;
    for (const auto& [name, value] : node->Attributes())
        lines.append(name + u'=' + value);
    return lines;
}

// The catalogue of the project fixture made ready for the exchange files: the units "m", the
// default unit system, numeric parameters with their exchange names, "Middle" with an exchange
// name and a program version, the type "Pad" as a spudcan with sections, the ground behaviours
// "f" and "c".
class ExchangeFilesTest : public FoundationProjectTest {
protected:
    void SetUp() override
    {
        FoundationProjectTest::SetUp();
        // A skip or a fatal failure inside the base's SetUp leaves just that method. Without this
        // check the lines below would work on a configuration that may not have been set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        TKClass_Pendra_Unit* metre = Config().Pendra_UnitConfig()->PendraUnits()->AddUnit();
        metre->SetGUID(Q("{U-M}"));
        metre->SetShortName(Q("m"));
        metre->SetLongName(Q("Metre"));
        TKClass_Pendra_UnitSystem* system = Config().Pendra_UnitConfig()->PendraUnitSystems()->AddUnitSystem();
        // The numeric parameters below and the values added by hand in AddGroundModel and
        // AddAction refer to this GUID, so the system has to carry it.
        system->SetGUID(PendraDefaultUnitSystemGUID);
        system->SetName(Q("Metric"));
        system->SetValidForGroundmass(true);
        system->SetValidForFoundation(true);
        system->SetValidForAnalysis(true);
        // Pairs of parameter GUID and exchange name. The macro name is the exchange name in upper
        // case, so "gwDepth" gives "GWDEPTH". All six share the unit "m", the default unit system
        // and two decimals.
        for (auto [guid, xmlName] : {std::pair{PendraBottomDepthParameterGUID, "zBot"}, std::pair{"{P-GM}", "gwDepth"},
                                     std::pair{"{P-ACT}", "load"}, std::pair{"{P-SW}", "width"},
                                     std::pair{"{P-SH}", "height"}, std::pair{"{P-RUN}", "safety"}}) {
            TKClass_InputProperty* parameter = Config().InputProperties()->AddInputProperty();
            parameter->SetPropertyGUID(Q(guid));
            parameter->SetMacroName(Q(xmlName).toUpper());
            parameter->SetXMLName(Q(xmlName));
            parameter->SetPropertyType(iptp_numeric);
            parameter->NumericDefinitions()->SetPropertyUnitGUID(Q("{U-M}"));
            parameter->NumericDefinitions()->SetPropertyUnitSystemGUIDs(PendraDefaultUnitSystemGUID);
            parameter->NumericDefinitions()->SetDecimals(2);
        }
        TKClass_Pendra_Analyses* analyses = Config().Pendra_Analyses();
        // From here on the parameters are tied to the level they belong to: "{P-RUN}" to the
        // analysis, "{P-GM}" to the ground model, "{P-ACT}" to the foundation and "{P-SW}" and
        // "{P-SH}" to its sections.
        analyses->FindAnalyse(Q("{A-1}"))->PropertyRefs()->AddRef(Q("{P-RUN}"));
        TKClass_Pendra_Analyse* middle = analyses->FindAnalyse(Q("{A-2}"));
        middle->SetXMLName(Q("middle"));
        middle->SetExecuteApplicationVersion(Q("2.1"));
        // Analysis, model and norm come from the catalogue of FoundationProjectTest and are used
        // without a check, so a GUID renamed there has to be renamed here too.
        TKClass_Pendra_Analyse_Norm* ec7 =
            analyses->FindAnalyse(Q("{A-1}"))->Models()->FindModel(Q("{M-1}"))->Pendra_Norms()->FindNorm(Q("{N-1}"));
        ec7->GroundModel()->GMInputPropertyRefs()->AddRef(Q("{P-GM}"));
        TKClass_Pendra_Analyse_FD_Type* pad = ec7->Foundations()->FindEntry(Q("{T-1}"));
        pad->FoundationPropertyRefs()->AddRef(Q("{P-ACT}"));
        pad->FoundationSectionPropertyRefs()->AddRef(Q("{P-SW}"));
        pad->FoundationSectionPropertyRefs()->AddRef(Q("{P-SH}"));
        TKClass_Pendra_FoundationType* type = Config().Pendra_FoundationClasses()->FoundFoundationType(Q("{T-1}"));
        type->SetGUID(Q("{T-1}"));
        type->SetXMLParameterName(Q("foundationType"));
        type->SetXMLName(Q("spudcan"));
        type->SetHasSections(true);
        // The spaces and the word "Generator" matter: the section element is named after this
        // text, "ConeGeneratorSections" for a generator and "ConeSections" for a result.
        type->SetSectionsName(Q("Cone Generator Sections"));
        type->SetDrawType(pendfddt_spudcan);
        for (auto [code, text] : {std::pair{"f", "Drained"}, std::pair{"c", "Undrained"}}) {
            auto* item = ObjectAs<TKClass_DictionaryCode>(Config().DictionaryGroundBehaviour()->Codes()->AddClassToCollection(
                TK_KolvexClass::Of<TKClass_DictionaryCode>()));
            item->SetCode(Q(code));
            item->SetDefaultLong(Q(text));
        }
        // Runs after the loop so that the refresh covers both behaviours.
        Config().DictionaryGroundBehaviour()->REFRESH_CodesRuntimes();
        ASSERT_TRUE(Dir.isValid());
    }

    // The parameter must already be among the values; this helper adds none. When it is missing
    // the assertion prints the GUID and leaves just the helper, while the calling code continues.
    static void Set(TKClass_InputPropertiesValues* values, const char* guid, const char* value)
    {
        TKClass_InputPropertyValue* found = values->GetPropertyValueByGUID(Q(guid));
        ASSERT_NE(found, nullptr) << guid;
        found->SetInputValue(Q(value));
    }
    // Turns an existing value into a series: the type is switched to a list and the values are
    // given as one text separated by commas, such as "1.5,2".
    static void Vary(TKClass_InputPropertiesValues* values, const char* guid, const char* list)
    {
        TKClass_InputPropertyValue* found = values->GetPropertyValueByGUID(Q(guid));
        ASSERT_NE(found, nullptr) << guid;
        found->SetVariationType(ipnt_list);
        found->SetInputValueList(Q(list));
    }

    // A ground model of two units and a spudcan action with two sections, generators or
    // results, with fixed GUIDs.
    QString AddGroundModel(int locID, int kind, const char* guid, const char* name)
    {
        // The callback fills the class data, and the returned text is what a run takes as the
        // ground model's GUID. The basic run passes kind 1, the post-processing run kind 2. Name,
        // tree name and full name differ, "Slope", "Slope / tree" and "Slope full", so a mix-up
        // among them shows in the written file.
        return AddStored(u"K1GRGRM"_s, locID, Q(name), kind, [=](TK_Kolvex& classData) {
            auto& groundMass = static_cast<TKClass_PendraO_GroundMass&>(classData);
            groundMass.SetGUID(Q(guid));
            groundMass.SetName(Q(name));
            groundMass.SetTreeName(Q(name) + Q(" / tree"));
            groundMass.SetVariationName(Q("GM-V1"));
            groundMass.SetFullName(Q(name) + Q(" full"));
            groundMass.PendraO_Analyses()->AddAnalyse(Q("{A-1}"))->PrepareModelNorms(false);
            // What is no generator gets its parameter by hand. For a generator it has to be there
            // already at this point, since Set below fails on a missing value.
            if (!static_cast<IPendraAnalysesOwner&>(groundMass).IsGenerator())
                groundMass.GroundModelPropertiesValues()->AddProperty(
                    Config().InputProperties()->FindInputPropertyByGUID(Q("{P-GM}")), PendraDefaultUnitSystemGUID, false);
            Set(groundMass.GroundModelPropertiesValues(), "{P-GM}", "2.50");
            // Bottom depth, ground type and behaviour code of the two units, from top to bottom:
            // sand down to 3.0, clay down to 7.5. The codes are those entered in the behaviour
            // dictionary by SetUp.
            for (auto [bottom, type, behaviour] : {std::tuple{3.0, "Sand", "f"}, std::tuple{7.5, "Clay", "c"}}) {
                auto* unit = ObjectAs<TKClass_PendraO_GroundUnit>(groundMass.PendraO_GroundUnits()->AddClassToCollection(
                    TK_KolvexClass::Of<TKClass_PendraO_GroundUnit>()));
                unit->SetGroundType(Q(type));
                unit->SetGroundBehaviour(Q(behaviour));
                // The input for the bottom depth is prepared first and receives its number in the
                // next call; keep the two in this order.
                unit->PrepareInputBottomDepth();
                unit->SetBottom(bottom);
            }
        });
    }
    QString AddAction(int locID, int kind, const char* guid, const char* name)
    {
        // Works like AddGroundModel, but the values are spread over the action itself and its two
        // sections. The foundation type and the analysis are set before any values are prepared or
        // filled.
        return AddStored(u"K1GRACTN"_s, locID, Q(name), kind, [=](TK_Kolvex& classData) {
            auto& action = static_cast<TKClass_PendraO_Action&>(classData);
            action.SetGUID(Q(guid));
            action.SetName(Q(name));
            action.SetTreeName(Q(name) + Q(" / tree"));
            action.SetVariationName(Q("A-V1"));
            action.SetFullName(Q(name) + Q(" full"));
            action.SetFoundationTypeGUID(Q("{T-1}"));
            action.PendraO_Analyses()->AddAnalyse(Q("{A-1}"))->PrepareModelNorms(false);
            // Fills up to two sections instead of adding two, so the count is right even if the
            // action already has a section at this point.
            while (action.SubInputPropertyValues()->Count() < 2)
                action.SubInputPropertyValues()->AddSection();
            // Results keep the values they were given; they are set up as generators are.
            auto* owner = static_cast<IPendraAnalysesOwner*>(&action);
            if (!owner->IsGenerator()) {
                // Goes through the three sets of values, the action's own and those of the two
                // sections, and offers each of them the same three parameters; the condition
                // inside sorts out which belong.
                for (TKClass_InputPropertiesValues* values :
                     {action.InputPropertiesValues(), action.SubInputPropertyValues()->Section(0),
                      action.SubInputPropertyValues()->Section(1)}) {
                    for (const char* p : {"{P-ACT}", "{P-SW}", "{P-SH}"}) {
                        const bool main = values == action.InputPropertiesValues();
                        // True when both sides agree. For the action's own set and "{P-SW}" it
                        // compares true with false and skips the parameter; for a section and
                        // "{P-SW}" it compares false with false and adds it. So "{P-ACT}" goes to
                        // the action and the other two go to the sections.
                        if (main == (QLatin1StringView(p) == "{P-ACT}"_L1))
                            values->AddProperty(Config().InputProperties()->FindInputPropertyByGUID(Q(p)),
                                                PendraDefaultUnitSystemGUID, false);
                    }
                }
            } else {
                // For a generator the values come from the configuration, through the parameter
                // references SetUp gave to the type "{T-1}".
                action.PrepareProperties();
            }
            // From here both branches have the same parameters, so the numbers are set in one
            // place. The sections differ in both values, 10 by 2 and 6 by 1.5, which makes their
            // order visible in the file.
            Set(action.InputPropertiesValues(), "{P-ACT}", "12");
            Set(action.SubInputPropertyValues()->Section(0), "{P-SW}", "10");
            Set(action.SubInputPropertyValues()->Section(0), "{P-SH}", "2");
            Set(action.SubInputPropertyValues()->Section(1), "{P-SW}", "6");
            Set(action.SubInputPropertyValues()->Section(1), "{P-SH}", "1.5");
        });
    }
    // Compares the file with the reference of the name in tests/data/foundation. With
    // KOLVEX_WRITE_REFERENCES set a missing reference is written there, to be checked by hand.
    static void ExpectReference(const QString& written, const char* reference)
    {
        const QString path = TestDataPath(u"foundation/"_s + Q(reference));
        const QByteArray expected = ReadAll(path);
        const QByteArray actual = ReadAll(written);
        // Writing a new reference does not make the test pass: "expected" was read before and
        // stays empty, so the assertion below still fails in this run. The next run compares
        // against the new file. An existing reference with content is not overwritten.
        if (expected.isEmpty() && qEnvironmentVariableIsSet("KOLVEX_WRITE_REFERENCES")) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile out(path);
            if (out.open(QIODevice::WriteOnly))
                out.write(actual);
        }
        ASSERT_FALSE(expected.isEmpty()) << "no reference " << path.toStdString();
        // Compares whole files byte for byte, so indentation, attribute order and line ends count
        // as well.
        EXPECT_EQ(actual.toStdString(), expected.toStdString());
    }

    // googletest builds a new fixture object for each test, so a test finds this folder empty, and
    // it is removed together with the fixture.
    QTemporaryDir Dir;
};

// Covers a run whose first analysis has a series of norms, a norm used in the name and a series of
// parameter values. The GUIDs are fixed because they may appear in the file, which is compared
// byte for byte.
TEST_P(ExchangeFilesTest, TheInputFileOfABasicRunMatchesItsReference)
{
    const QString groundModel = AddGroundModel(1, 1, "{6f1c2d3e-aaaa-4bbb-8ccc-000000000001}", "Slope");
    const QString action = AddAction(2, 1, "{6f1c2d3e-aaaa-4bbb-8ccc-000000000002}", "Spudcan A");
    TKOwned<TKClass_PendraO_AnalyseExecute> run = TK_Kolvex::CreateRoot<TKClass_PendraO_AnalyseExecute>();
    // The run is created on its own and not as an object of the project, so the project holding
    // the ground model and the action is assigned by hand.
    run->CurrentProject = &Project();
    run->SetName(Q("Run 1"));
    run->PendraO_Analyses()->AddAnalyse(Q("{A-1}"))->PrepareModelNorms(false);
    TKClass_PendraO_Analyse* middle = run->PendraO_Analyses()->AddAnalyse(Q("{A-2}"));
    middle->PrepareModelNorms(false);
    TKClass_PendraO_ModelNorms* baseNorms = run->PendraO_Analyses()->Analyse(0)->ModelNorms();
    // Two norms make the first model a series, while the second model keeps its prepared norms and
    // has the norm enter the analysis name. Both ways of writing model norms thus occur in one
    // file.
    baseNorms->FindModelNorm(Q("{M-1}"))->SetNormGUIDs(Q("{N-1},{N-2}"));
    baseNorms->FindModelNorm(Q("{M-2}"))->SetUseNormInAnalysisName(true);
    Vary(run->InputPropertiesValues(), "{P-RUN}", "1.5,2");
    // A ground model that does not load is left out.
    run->SetGroundMassGUIDs(groundModel + Q(",{GONE}"));
    run->SetActionGUIDs(action);
    run->SetUseActionInAnalysisName(false);

    const QString input = Dir.filePath(Q("run_input.xml"));
    // The second of the two analyses is handed over, the one that ends the series; the message
    // file is passed by name without a folder.
    run->WriteInputFile(input, middle, Q("run_messages.xml"));
    ExpectReference(input, "basic_input.xml");
    // No temporary file stays beside it.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{Q("run_input.xml")});
}

// Builds two stored results with their ground model and action, selects them in a post-processing
// run and compares the input file. After that it damages one result and checks that the writing
// stops with a message.
TEST_P(ExchangeFilesTest, TheInputFileOfAPostProcessingRunMatchesItsReference)
{
    // The returned texts are not needed here: the results further down name the ground model and
    // the action by the same literal GUIDs, so these have to stay equal in both places.
    AddGroundModel(1, 2, "{6f1c2d3e-aaaa-4bbb-8ccc-000000000011}", "Slope result");
    AddAction(2, 2, "{6f1c2d3e-aaaa-4bbb-8ccc-000000000012}", "Spudcan A result");
    double kernelRun = 0;
    ASSERT_TRUE(TryEncodeDate(2026, 3, 14, kernelRun));
    double time = 0;
    ASSERT_TRUE(TryEncodeTime(9, 5, 7, 0, time));
    kernelRun = CombineDateAndTime(kernelRun, time);
    // Two stored results of "Base".
    QStringList resultGUIDs;
    // The counter makes the two results distinct: local ids 10 and 11, GUIDs ending in 21 and 22,
    // tree names "Base 1" and "Base 2". The name "Base" is the same for both.
    for (int i = 0; i < 2; ++i) {
        resultGUIDs.append(AddStored(u"K1GRANLY"_s, 10 + i, u"Result %1"_s.arg(i + 1), 2, [&, i](TK_Kolvex& classData) {
            auto& result = static_cast<TKClass_PendraO_AnalyseExecute&>(classData);
            result.SetGUID(u"{6f1c2d3e-aaaa-4bbb-8ccc-00000000002%1}"_s.arg(i + 1));
            result.SetName(Q("Base"));
            result.SetTreeName(u"Base %1"_s.arg(i + 1));
            // Properties without a setter used here are written by their property name. The
            // kernel's name, version and run time take the place of what a calculation would have
            // reported.
            result.SetPVString(TKClass_PendraO_AnalyseExecute::PropVariationName, u"V%1"_s.arg(i + 1));
            result.SetPVString(TKClass_PendraO_AnalyseExecute::PropFullName, u"Base / Slope / Spudcan %1"_s.arg(i + 1));
            result.SetPVString(TKClass_PendraO_AnalyseExecute::PropKernelName, Q("Engine"));
            result.SetPVString(TKClass_PendraO_AnalyseExecute::PropKernelVersion, Q("5.2"));
            result.SetPVTDateTime(TKClass_PendraO_AnalyseExecute::PropKernelRun, kernelRun);
            result.PendraO_Analyses()->AddAnalyse(Q("{A-1}"))->ModelNorms()->AddEntry(Q("{M-1}"), Q("{N-1}"));
            result.InputPropertiesValues()->AddProperty(Config().InputProperties()->FindInputPropertyByGUID(Q("{P-RUN}")),
                                                        PendraDefaultUnitSystemGUID, false)
                ->SetInputValue(Q("1.5"));
            result.SetGroundMassGUIDs(Q("{6f1c2d3e-aaaa-4bbb-8ccc-000000000011}"));
            result.SetActionGUIDs(Q("{6f1c2d3e-aaaa-4bbb-8ccc-000000000012}"));
            TKClass_KolvexObject* object = result.KolvexObject();
            // The analysis type is also kept as a field of the stored object, beside the analysis
            // list filled above. The two agree here; the last part of the test makes them differ.
            object->GENDATA_SetFieldContent(u"ANTYPEGUID"_s, Q("{A-1}"), true, false);
        }));
    }
    TKOwned<TKClass_KolvexObject> object = Create(u"K1GRPANL"_s, 20);
    auto* run = static_cast<TKClass_PendraO_AnalyseExecute*>(ClassData(*object));
    ASSERT_NE(run, nullptr);
    // The run got no process type by hand, so this confirms that it follows from the object type.
    // The rest of the test depends on it.
    ASSERT_EQ(run->AnalysisProcessType(), panltp_postprocessing);
    run->SetName(Q("Review 1"));
    TKClass_PendraO_Analyse* review = run->PendraO_Analyses()->AddAnalyse(Q("{A-5}"));
    // The results are selected in the order of their creation, and each selection carries the
    // result's GUID and the GUID of its analysis type.
    for (const QString& guid : resultGUIDs) {
        TKClass_PendraO_Analyse_ExeResult* result = run->PostProcExeResults()->AddResult();
        result->SetResultAnalysisGUID(guid);
        result->SetResultAnalysisTypeGUID(Q("{A-1}"));
    }
    // A selected result that is gone is left out.
    run->PostProcExeResults()->AddResult()->SetResultAnalysisGUID(Q("{GONE}"));

    const QString input = Dir.filePath(Q("review_input.xml"));
    run->WriteInputFile(input, review, Q("review_messages.xml"));
    ExpectReference(input, "postprocessing_input.xml");

    // A result whose analysis list lacks its type stops the writing.
    Run(u"UPDATE %1 SET ANTYPEGUID = '{A-4}' WHERE LOCID = 10"_s.arg(T(u"LOC_K1GROOPT"_s)));
    // The update before this changed the stored type of the first result, local id 10, to "{A-4}",
    // while its analysis list still holds just "{A-1}". The write has to notice this from the
    // stored data. A plain try block is used because the text of the message is checked too.
    try {
        run->WriteInputFile(input, review, QString());
        ADD_FAILURE() << "written without the analysis type";
    } catch (const EKolvexError& e) {
        // The message names the result by its tree name, "Base 1"; the plain name "Base" would fit
        // both results.
        EXPECT_EQ(ExceptionMessage(e), Q("Analysis type of considered result analysis object \"Base 1\" not found!"));
    }
    // The failed write left the file of the first write as it was.
    ExpectReference(input, "postprocessing_input.xml");
}

// The data sequences of a result object: one depth series per distinct depth list, in order of
// first appearance, and every value series referring to its own.
TEST_P(ExchangeFilesTest, TheDataSetSharesDepthSeries)
{
    TKOwned<TKClass_KolvexObject> object = NewObject(u"K1GRANLY"_s, 40);
    object->ParentProject = nullptr;
    // The object was not loaded from a store, so its sequences are marked as loaded by hand and
    // its tables are created in the loop below.
    object->DataSeqDataLoaded = true;
    for (const char* table : {"K1GRANLY", "K1GROOPT", "K1GRSREG", "K1GRSDAT"})
        object->TABLES_CreateObjectTable(Q(table));
    // Creates one sequence and appends a record per depth, with the depth in field 3 and the value
    // in field 4. The loop counts the depths and uses the same index for the values, so both lists
    // must have the same length. The assertion leaves just the lambda.
    const auto sequence = [&object](const char* name, const QStringList& depths, const QStringList& values) {
        TKClass_Table* table = object->DATASEQ_CreateNew(Q(name));
        ASSERT_NE(table, nullptr);
        for (qsizetype r = 0; r < depths.size(); ++r) {
            TKClass_Record* record = table->GetTableData()->AppendRecord();
            record->SetValue(3, depths[r]);
            record->SetValue(4, values[r]);
        }
    };
    sequence("Settlement [mm]", {Q("0"), Q("1"), Q("2")}, {Q("0.1"), Q("0.4"), Q("0.9")});
    // The name ends at the tab: "Capacity" is written as the name and "kN" as the unit. Its depths
    // 0 and 2 differ from those above, so it needs a depth series of its own.
    sequence("Capacity\tkN [kN]", {Q("0"), Q("2")}, {Q("15"), Q("35")});
    // The name ends before the last "[", the unit is the last bracketed part, nesting counted.
    sequence("Rotation [deg [x]]", {Q("0"), Q("1"), Q("2")}, {Q("1"), Q("2"), Q("3")});
    // A sequence without rows and without a unit is still written. Its empty depth list counts as
    // a distinct list and gives an empty depth series.
    sequence("Plain", {}, {});
    const std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
    TKXMLNode* root = document->AddChild(Q("AnalysisResult"));
    const TKXMLNode* dataSet = PendraXMLDataSet(root, *object);
    ASSERT_NE(dataSet, nullptr);
    // One text per child element, attributes first and then the content, so a single comparison
    // checks names, attributes, their order and the values.
    QStringList series;
    for (qsizetype i = 0; i < dataSet->ChildCount(); ++i)
        series.append(AttributeLines(dataSet->Child(i)).join(u' ') + Q(" : ") + dataSet->Child(i)->Text());
    // The depth series come first and the value series follow in the order of the sequences. The
    // first and third sequence both have the depths 0, 1, 2 and share "depth1"; the second uses
    // "depth2" and the empty one "depth3". In "Rotation [deg [x]]" the last "[" is the inner one,
    // which leaves the name "Rotation [deg", while the bracket matching the final "]" is the outer
    // one, which gives the unit "deg [x]".
    EXPECT_EQ(series, (QStringList{
                          Q("name=depth1 type=float separator=, unit=m : 0,1,2"),
                          Q("name=depth2 type=float separator=, unit=m : 0,2"),
                          Q("name=depth3 type=float separator=, unit=m : "),
                          Q("name=Settlement type=float separator=, unit=mm independent-parameter-series=depth1 : 0.1,0.4,0.9"),
                          Q("name=Capacity type=float separator=, unit=kN independent-parameter-series=depth2 : 15,35"),
                          Q("name=Rotation [deg type=float separator=, unit=deg [x] independent-parameter-series=depth1 : 1,2,3"),
                          Q("name=Plain type=float separator=, unit= independent-parameter-series=depth3 : "),
                      }));
}

// The parameters the link writes itself: the analysis type by series, the model norms, the
// foundation type, the ground unit's own parameters; an action without type writes nothing.
TEST_P(ExchangeFilesTest, TheLinksOwnParametersCarryTheirAttributesInOrder)
{
    // Gives "{A-4}" an exchange name, so the cases hold one analysis with such a name and one
    // without.
    Config().Pendra_Analyses()->FindAnalyse(Q("{A-4}"))->SetXMLName(Q("other"));
    struct Case {
        const char* Name;
        QStringList Analyses;
        QStringList Expected;
    };
    // Without an exchange name the plain name is written, "Base" for "{A-1}". An analysis missing
    // from the configuration gives an empty value and the text "unknown GUID" instead of an error.
    // A series is written from the last analysis back to the first, hence "middle,Base" although
    // "{A-1}" was added first.
    const Case cases[] = {
        {"one analysis without exchange name", {Q("{A-1}")},
         {Q("name=analysisType"), Q("type=enum"), Q("value=Base"), Q("valueGUID={A-1}")}},
        {"one analysis with exchange name", {Q("{A-4}")},
         {Q("name=analysisType"), Q("type=enum"), Q("value=other"), Q("valueGUID={A-4}")}},
        {"an analysis the configuration lost", {Q("{A-GONE}")},
         {Q("name=analysisType"), Q("type=enum"), Q("value="), Q("valueGUID=unknown GUID")}},
        {"a series of two", {Q("{A-1}"), Q("{A-2}")},
         {Q("name=analysisType"), Q("type=enum"), Q("variation=values"), Q("values=middle,Base"),
          Q("valuesGUID={A-2},{A-1}")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_PendraO_AnalyseExecute> run = TK_Kolvex::CreateRoot<TKClass_PendraO_AnalyseExecute>();
        for (const QString& guid : c.Analyses)
            run->PendraO_Analyses()->AddAnalyse(guid);
        const std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
        // Passes the last analysis of the run, as the basic run test does, and an empty message
        // file name.
        run->PendraXML(document.get(), run->PendraO_Analyses()->Analyse(run->PendraO_Analyses()->Count() - 1), QString(),
                       false);
        const TKXMLNode* top = document->Child(0);
        ASSERT_NE(top, nullptr);
        // Without a message file name the attribute is left out and not written empty.
        EXPECT_EQ(top->HasAttribute(Q("output-filename")), false);
        // The version attribute is missing only for the analysis the configuration does not know;
        // for the others it is there.
        EXPECT_EQ(top->HasAttribute(Q("version")), c.Analyses.last() != Q("{A-GONE}"));
        EXPECT_EQ(AttributeLines(top->FirstChild(Q("AnalysisGenerator"))->Child(0)), c.Expected);
    }

    // Model norms: one norm by value, several by values, the name switch before them.
    TKOwned<TKClass_PendraO_AnalyseExecute> run = TK_Kolvex::CreateRoot<TKClass_PendraO_AnalyseExecute>();
    // Filled by AddEntry directly, without PrepareModelNorms, so the list holds just these
    // entries. "{M-2}" occurs twice, the second time with no norm at all.
    TKClass_PendraO_ModelNorms* norms = run->PendraO_Analyses()->AddAnalyse(Q("{A-1}"))->ModelNorms();
    norms->AddEntry(Q("{M-1}"), Q("{N-1},{N-2}"));
    norms->AddEntry(Q("{M-2}"), Q("{N-4}"))->SetUseNormInAnalysisName(true);
    norms->AddEntry(Q("{M-2}"), QString());
    const std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
    TKXMLNode* root = document->AddChild(Q("root"));
    norms->PendraXML(root);
    // One element per entry, the one without a norm included. The assertion protects the access by
    // index below.
    ASSERT_EQ(root->ChildCount(), 3);
    // The GUIDs of the two norms are translated to their exchange names and joined by a comma, and
    // the list attribute "values" takes the place of "value".
    EXPECT_EQ(AttributeLines(root->Child(0)),
              (QStringList{Q("guid={M-1}"), Q("name=bc"), Q("variation=values"), Q("values=ec7,din"), Q("type=enum")}));
    EXPECT_EQ(AttributeLines(root->Child(1)),
              (QStringList{Q("guid={M-2}"), Q("name=st"), Q("use-in-object-ids=yes"), Q("value=s1"), Q("type=enum")}));
    // An entry without norms keeps the form for a single value and leaves that value empty.
    EXPECT_EQ(AttributeLines(root->Child(2)), (QStringList{Q("guid={M-2}"), Q("name=st"), Q("value="), Q("type=enum")}));

    // An action without foundation type writes no element; a result's sections lose "Generator".
    TKOwned<TKClass_PendraO_Action> action = TK_Kolvex::CreateRoot<TKClass_PendraO_Action>();
    // Besides the null result, the unchanged child count shows that no half-built element was left
    // under the root.
    EXPECT_EQ(action->PendraXML(root, true, false), nullptr);
    EXPECT_EQ(root->ChildCount(), 3);
    action->SetFoundationTypeGUID(Q("{T-1}"));
    action->SubInputPropertyValues()->AddSection();
    // The same action is written three times in different forms; the third argument chooses
    // between generator and result, and with it the element name.
    const TKXMLNode* generator = action->PendraXML(root, true, false);
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->NodeName(), Q("ActionGenerator"));
    EXPECT_EQ(generator->Attribute(Q("use-in-object-ids")), Q("yes"));
    EXPECT_EQ(AttributeLines(generator->Child(0)),
              (QStringList{Q("guid={T-1}"), Q("name=foundationType"), Q("type=enum"), Q("value=spudcan")}));
    // The section element is named after the sections name of the type with its spaces removed:
    // "Cone Generator Sections" becomes "ConeGeneratorSections".
    EXPECT_EQ(generator->Child(1)->NodeName(), Q("ConeGeneratorSections"));
    const TKXMLNode* result = action->PendraXML(root, true, true);
    EXPECT_EQ(result->NodeName(), Q("Action"));
    // The second argument is true here too, but a result does not carry the attribute.
    EXPECT_FALSE(result->HasAttribute(Q("use-in-object-ids")));
    EXPECT_EQ(result->Child(1)->NodeName(), Q("ConeSections"));
    // "generator" in other letter case stays.
    Config().Pendra_FoundationClasses()->FoundFoundationType(Q("{T-1}"))->SetSectionsName(Q("Cone generator"));
    // The word is removed just in the spelling "Generator". "Cone generator" loses its space and
    // nothing else, which gives "Conegenerator" even for a result.
    EXPECT_EQ(action->PendraXML(root, false, true)->Child(1)->NodeName(), Q("Conegenerator"));
}

// Plain functions without a project or configuration, so no fixture is needed.
TEST(PendraExchangeFileNames, GUIDsDatesAndResultFileNames)
{
    // A real GUID is written in upper case and in braces, whether or not the input had them. Text
    // that is no GUID, such as "{A-1}", comes back unchanged, and the short ids of these tests
    // depend on that.
    EXPECT_EQ(PendraXMLGUIDText(Q("{6f1c2d3e-aaaa-4bbb-8ccc-00000000000a}")), Q("{6F1C2D3E-AAAA-4BBB-8CCC-00000000000A}"));
    EXPECT_EQ(PendraXMLGUIDText(Q("6f1c2d3e-aaaa-4bbb-8ccc-00000000000a")), Q("{6F1C2D3E-AAAA-4BBB-8CCC-00000000000A}"));
    EXPECT_EQ(PendraXMLGUIDText(Q("{A-1}")), Q("{A-1}"));
    double date = 0;
    ASSERT_TRUE(TryEncodeDate(2026, 1, 2, date));
    double time = 0;
    ASSERT_TRUE(TryEncodeTime(3, 4, 5, 0, time));
    EXPECT_EQ(PendraXMLDateText(CombineDateAndTime(date, time)), Q("2026-01-02"));
    EXPECT_EQ(PendraXMLTimeText(CombineDateAndTime(date, time)), Q("03:04:05"));
    // The value 0 stands for no date and gives an empty text, not the first day of the calendar.
    EXPECT_TRUE(PendraXMLDateText(0).isEmpty());
    EXPECT_EQ(PendraResultFileName(Q("/run/a/messages.xml"), 1), Q("/run/a/messages_1.xml"));
    // The number goes before the last extension: "messages.out.xml" with 12 gives
    // "messages.out_12.xml". A name without an extension gets ".xml".
    EXPECT_EQ(PendraResultFileName(Q("/run/a/messages.out.xml"), 12), Q("/run/a/messages.out_12.xml"));
    EXPECT_EQ(PendraResultFileName(Q("/run/a/messages"), 2), Q("/run/a/messages_2.xml"));
}

// The tests written with TEST_P run once for each value listed here; the plain TEST cases do not
// depend on it.
INSTANTIATE_TEST_SUITE_P(Backends, ExchangeFilesTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

// ---------------------------------------------------------------------------------------------
// Reading

bool Configured(const QString& guid)
{
    // Takes the place of a lookup in the configuration: the reader calls it to decide whether a
    // type GUID is known. "{A-1}" serves the basic files and "{A-5}" the post-processing ones, and
    // any other GUID counts as unknown.
    return guid == Q("{A-1}") || guid == Q("{A-5}");
}

// Reads from memory under a fixed file name, which the refusal tests expect to find in the
// messages.
TPendraResultFile Result(const QString& text, TPendraAnalysisProcessType type = panltp_basic)
{
    return ReadPendraResultBytes(text.toUtf8(), Q("result_1.xml"), type, &Configured);
}

TEST(PendraMessageFile, EntriesAreFoundWhereverTheListsAre)
{
    // The lists lie at different depths and use different letter case, and an unknown element
    // stands between the errors. The second "Errors" list must have no effect: with its entry the
    // count below would be three instead of two.
    const TPendraMessageFile file = ReadPendraMessageBytes(
        Q("<Out><Messages><Message>Run finished</Message></Messages>"
          "<Deep><ERRORS><Error><type>E</type><category>input</category><message>No soil</message><ID>7</ID>"
          "<analysisGUID>{A-1}</analysisGUID></Error><Other/><error><message>second</message></error></ERRORS></Deep>"
          "<Warnings><Warning><message>Low safety</message></Warning></Warnings>"
          "<Errors><Error><message>a second list is not read</message></Error></Errors></Out>")
            .toUtf8(),
        Q("messages.xml"));
    ASSERT_EQ(file.Errors.size(), 2);
    EXPECT_EQ(file.Errors[0].Type, Q("E"));
    EXPECT_EQ(file.Errors[0].Category, Q("input"));
    EXPECT_EQ(file.Errors[0].Message, Q("No soil"));
    EXPECT_EQ(file.Errors[0].ID, Q("7"));
    EXPECT_EQ(file.Errors[0].AnalysisGUID, Q("{A-1}"));
    EXPECT_EQ(file.Errors[1].Message, Q("second"));
    // Parts an entry lacks stay empty; an error with nothing but a message is still read.
    EXPECT_TRUE(file.Errors[1].Type.isEmpty());
    ASSERT_EQ(file.Warnings.size(), 1);
    EXPECT_EQ(file.Warnings[0].Message, Q("Low safety"));
    // The first "Message" element is the one inside "Messages": it has no "Message" children.
    EXPECT_TRUE(file.Messages.isEmpty());
    // The text comes from that same first "Message" element, which here holds plain text instead
    // of entries.
    EXPECT_EQ(file.ExecuteMessage, Q("Run finished"));

    // Here the root is itself the first "Message" element, so its two "Message" children are the
    // entries. The lower case "message" inside the first child is that entry's text and not a
    // further entry.
    const TPendraMessageFile messages = ReadPendraMessageBytes(
        Q("<Message><Message><message>one</message></Message><Message><type>info</type></Message></Message>").toUtf8(),
        Q("m.xml"));
    ASSERT_EQ(messages.Messages.size(), 2);
    EXPECT_EQ(messages.Messages[1].Type, Q("info"));
}

TEST(PendraResultFile, HeadAnalysisGroundModelAndAction)
{
    // A complete basic result with several irregular spots: attribute names in mixed case, an
    // unknown analysis type before the known one, a parameter without GUID, a decimal comma, an
    // empty ground unit and an empty section.
    const TPendraResultFile file = Result(Q(
        "<AnalysisResult kernel-name='Engine' Kernel-Version='5.2' run-date='2026-03-14' run-time='09:05'>"
        "<Messages><Message>done</Message></Messages>"
        "<analysis name='Base 1' variation='V1' full-name='Base full' tree-name='Base tree'>"
        "<parameter name='analysisType' valueGUID='{A-9}' value='unknown'/>"
        "<parameter name='analysisType' type='enum' value='base' valueGUID='{A-1}'/>"
        "<parameter guid='{M-1}' name='bc' value='ec7' type='enum'/>"
        "<parameter guid='{P-RUN}' name='safety' variation='values' values='1.5,2' unit='m'/>"
        "<parameter name='noGuid' value='x'/></analysis>"
        "<GroundmassModel name='Slope' variation='GM-V1' guid='{G-1}'>"
        "<parameter guid='{P-GM}' value='2,5' unit='m'/>"
        "<GroundUnit><parameter name='zBot' value='3.00' unit='m'/><parameter name='groundType' value='Sand'/>"
        "<parameter name='groundBehaviour' value='Drained'/><parameter guid='{P-U}' value='1'/></GroundUnit>"
        "<GroundUnit/></GroundmassModel>"
        "<Action name='Spudcan A' tree-name='Spudcan tree'><parameter guid='{T-1}' value='spudcan'/>"
        "<parameter guid='{P-ACT}' variation='range' min-value='1' max-value='3' inc-value='0.5'/>"
        "<ConeSections><parameter guid='{P-SW}' value='10'/></ConeSections><ConeSections/></Action>"
        "</AnalysisResult>"));
    EXPECT_EQ(file.KernelName, Q("Engine"));
    EXPECT_EQ(file.KernelVersion, Q("5.2"));
    TDateTimeParts parts;
    ASSERT_TRUE(TryDecodeDateTime(file.KernelRun, parts));
    // Date and time come from two attributes and are joined into one value. "09:05" has no
    // seconds, which are then taken as 0.
    EXPECT_EQ((std::array{parts.Year, parts.Month, parts.Day, parts.Hour, parts.Minute, parts.Second}),
              (std::array{2026, 3, 14, 9, 5, 0}));
    EXPECT_EQ(file.ExecuteMessage, Q("done"));
    ASSERT_TRUE(file.Analysis.Found);
    EXPECT_EQ(file.Analysis.Name, Q("Base 1"));
    EXPECT_EQ(file.Analysis.Variation, Q("V1"));
    EXPECT_EQ(file.Analysis.FullName, Q("Base full"));
    EXPECT_EQ(file.Analysis.TreeName, Q("Base tree"));
    // The first analysis-type parameter that names a configured analysis counts.
    EXPECT_EQ(file.AnalysisTypeGUID, Q("{A-1}"));
    EXPECT_EQ(file.AnalysisTypeValue, Q("base"));
    // Five parameters are in the element and two remain: both with the name "analysisType" are
    // used for the type, and the one without a GUID is dropped.
    ASSERT_EQ(file.Analysis.Parameters.size(), 2);
    EXPECT_EQ(file.Analysis.Parameters[0].GUID, Q("{M-1}"));
    EXPECT_EQ(file.Analysis.Parameters[0].Value(Q("value")), Q("ec7"));
    // The attributes are kept as text in file order, so a series stays "1.5,2" and is not split
    // here.
    EXPECT_EQ(file.Analysis.Parameters[1].Attributes,
              (QStringList{Q("guid={P-RUN}"), Q("name=safety"), Q("variation=values"), Q("values=1.5,2"), Q("unit=m")}));

    ASSERT_TRUE(file.GroundMass.Found);
    EXPECT_EQ(file.GroundMass.GUID, Q("{G-1}"));
    ASSERT_EQ(file.GroundMass.Parameters.size(), 1);
    // Attributes are found regardless of letter case, and the value is returned as written: "2,5"
    // keeps its comma.
    EXPECT_EQ(file.GroundMass.Parameters[0].Value(Q("VALUE")), Q("2,5"));
    ASSERT_EQ(file.GroundUnits.size(), 2);
    EXPECT_EQ(file.GroundUnits[0].ZBotValue, Q("3.00"));
    EXPECT_EQ(file.GroundUnits[0].ZBotUnit, Q("m"));
    EXPECT_EQ(file.GroundUnits[0].GroundType, Q("Sand"));
    EXPECT_EQ(file.GroundUnits[0].GroundBehaviour, Q("Drained"));
    // Depth, type and behaviour are recognised by name and go to their own fields, so "{P-U}" is
    // the single parameter left in the list.
    ASSERT_EQ(file.GroundUnits[0].Parameters.size(), 1);
    EXPECT_EQ(file.GroundUnits[0].Parameters[0].GUID, Q("{P-U}"));
    EXPECT_TRUE(file.GroundUnits[1].ZBotValue.isEmpty());

    ASSERT_TRUE(file.Action.Found);
    EXPECT_EQ(file.Action.TreeName, Q("Spudcan tree"));
    // The foundation type counts as an ordinary parameter here, next to "{P-ACT}". The parameters
    // of the sections are not among them.
    ASSERT_EQ(file.Action.Parameters.size(), 2);
    EXPECT_EQ(file.Action.Parameters[1].Value(Q("inc-value")), Q("0.5"));
    // An empty section still gives an entry, so the position in the list remains the number of the
    // section in the file.
    ASSERT_EQ(file.ActionSections.size(), 2);
    ASSERT_EQ(file.ActionSections[0].size(), 1);
    EXPECT_EQ(file.ActionSections[0][0].Value(Q("value")), Q("10"));
    EXPECT_TRUE(file.ActionSections[1].isEmpty());
}

TEST(PendraResultFile, DefaultsAndThePostProcessingAnalysis)
{
    // Nothing but the root: every part missing, no date.
    const TPendraResultFile empty = Result(Q("<AnalysisResult run-date='14.03.2026'/>"));
    // A date in another notation than year-month-day does not stop the reading; it leaves the run
    // time at 0, the value for no date.
    EXPECT_EQ(empty.KernelRun, 0);
    EXPECT_FALSE(empty.Analysis.Found);
    EXPECT_FALSE(empty.GroundMass.Found);
    EXPECT_FALSE(empty.Action.Found);
    EXPECT_TRUE(empty.AnalysisTypeGUID.isEmpty());
    EXPECT_TRUE(empty.DataSet.isEmpty());

    // A post-processing result: its own element and type parameter; an analysis without name
    // takes the type's value.
    const QString text = Q("<R><Analysis name='basic one'><parameter name='analysisType' valueGUID='{A-1}' value='b'/>"
                           "</Analysis><PostProcessingAnalysis><parameter name='postProcessingType' valueGUID='{A-5}' "
                           "value='review'/></PostProcessingAnalysis></R>");
    // The same text is read twice and just the process type differs, so the type alone decides
    // which analysis element and which type parameter count. "review" comes from the type
    // parameter, as this element has no name.
    const TPendraResultFile post = Result(text, panltp_postprocessing);
    EXPECT_EQ(post.AnalysisTypeGUID, Q("{A-5}"));
    EXPECT_EQ(post.Analysis.Name, Q("review"));
    // Read as a basic result, the post-processing element has no influence and the analysis keeps
    // its own name.
    const TPendraResultFile basic = Result(text, panltp_basic);
    EXPECT_EQ(basic.AnalysisTypeGUID, Q("{A-1}"));
    EXPECT_EQ(basic.Analysis.Name, Q("basic one"));
}

TEST(PendraResultFile, DataSetsAndDataPoints)
{
    struct Case {
        const char* Name;
        const char* DataSet;
        QList<QStringList> Values;
    };
    // Values are trimmed and empty ones kept, so "0; 1;;2" split at ";" gives "0", "1", "" and
    // "2". Both spellings of the separator attribute are accepted, and an empty or missing one
    // means a comma. In the last case four depths face two values and neither list is cut or
    // filled up.
    const Case cases[] = {
        {"a single series is not a data set", "<parameterSeries name='depth1'>0,1</parameterSeries>", {}},
        {"the program's spelling", "<parameterSeries name='depth1' seperator=';'>0; 1;;2</parameterSeries>"
                                   "<parameterSeries name='s' seperator=''>1,2</parameterSeries>",
         {{Q("0"), Q("1"), Q(""), Q("2")}, {Q("1"), Q("2")}}},
        {"the writer's spelling", "<parameterSeries name='depth1' separator='|'>0|1</parameterSeries>"
                                  "<parameterSeries name='s'>3,4</parameterSeries>",
         {{Q("0"), Q("1")}, {Q("3"), Q("4")}}},
        {"a longer independent series is kept whole",
         "<parameterSeries name='depth1' unit='m'>0,1,2,3</parameterSeries>"
         "<parameterSeries name='s' unit='kN' independent-parameter-series='depth1'>5,6</parameterSeries><other/>",
         {{Q("0"), Q("1"), Q("2"), Q("3")}, {Q("5"), Q("6")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPendraResultFile file = Result(Q("<R><DataSet>") + Q(c.DataSet) + Q("</DataSet></R>"));
        // Stops a case whose number of series is wrong before the loop uses the index. For the
        // first case both sizes are 0 and the loop does not run.
        ASSERT_EQ(file.DataSet.size(), c.Values.size());
        for (qsizetype i = 0; i < c.Values.size(); ++i)
            EXPECT_EQ(file.DataSet[i].Values, c.Values[i]);
    }
    // Uses the last case again by its index, so a case inserted before it would shift it.
    const TPendraResultFile series = Result(Q(cases[3].DataSet).prepend(Q("<R><DataSet>")) + Q("</DataSet></R>"));
    EXPECT_EQ(series.DataSet[1].Unit, Q("kN"));
    EXPECT_EQ(series.DataSet[1].IndependentSeries, Q("depth1"));

    // Contains one full container, one empty container and a foreign element. The empty container
    // and the empty point are kept, while the foreign element is not counted.
    const TPendraResultFile points = Result(Q(
        "<R><DataPointContainers><DataPointContainer name='Curve' full-name='Load curve'><DataPointHeaders>"
        "<DataPointHeader name='x' type='float' full-name='Depth' unit='m'/><DataPointHeader name='y'/></DataPointHeaders>"
        "<DataPoints><DataPoint><v name='x'>1.5</v><v name='y'>20</v></DataPoint><DataPoint/></DataPoints>"
        "</DataPointContainer><DataPointContainer/><Other/></DataPointContainers></R>"));
    ASSERT_EQ(points.DataPointContainers.size(), 2);
    const TPendraDataPointContainer& curve = points.DataPointContainers[0];
    EXPECT_EQ(curve.Name, Q("Curve"));
    EXPECT_EQ(curve.FullName, Q("Load curve"));
    ASSERT_EQ(curve.Headers.size(), 2);
    EXPECT_EQ(curve.Headers[0].FullName, Q("Depth"));
    EXPECT_EQ(curve.Headers[0].Unit, Q("m"));
    EXPECT_TRUE(curve.Headers[1].Type.isEmpty());
    ASSERT_EQ(curve.Points.size(), 2);
    // A point is a list of pairs, the name attribute of the child element and its text, in file
    // order. The names match those of the headers.
    EXPECT_EQ(curve.Points[0], (QList<QPair<QString, QString>>{{Q("x"), Q("1.5")}, {Q("y"), Q("20")}}));
    EXPECT_TRUE(curve.Points[1].isEmpty());
    EXPECT_TRUE(points.DataPointContainers[1].Name.isEmpty());
    EXPECT_TRUE(points.DataPointContainers[1].Headers.isEmpty());
}

// Outside input: a damaged file, a missing one and counts over the limits are refused with the
// file's name.
TEST(PendraResultFile, DamagedMissingAndOversizedFilesAreRefused)
{
    // Returns the message of the refusal, or an empty text when the reading succeeds, so a missing
    // refusal fails the comparison. Other exception types are not caught and go on to googletest,
    // which reports them as failures.
    const auto refused = [](const std::function<void()>& read) -> QString {
        try {
            read();
        } catch (const EKolvexError& e) {
            return ExceptionMessage(e);
        }
        return QString();
    };
    // Checks just for the file name, because the message can also contain wording of the XML
    // parser.
    EXPECT_TRUE(refused([] { Result(Q("<R><Analysis></R>")); }).contains(Q("result_1.xml")));
    EXPECT_EQ(refused([] { ReadPendraMessageFile(Q("/nonexistent/messages.xml")); }),
              GetResMessageFmt(1632, {Q("/nonexistent/messages.xml")}));
    // A text of n commas splits into n + 1 empty values, as 3 commas give 4, so this is one value
    // over the limit. The second, empty series is needed because a single series is not read as a
    // data set.
    const QString manyValues = Q("<R><DataSet><parameterSeries>") + QString(PendraMaxSeriesValues, u',') +
                               Q("</parameterSeries><parameterSeries/></DataSet></R>");
    EXPECT_EQ(refused([&] { Result(manyValues); }),
              GetResMessageFmt(15600, {Q("result_1.xml"), QString::number(PendraMaxSeriesValues)}));
    QString manyErrors = Q("<Errors>");
    // The comparison includes the limit, so the loop adds one entry more than allowed.
    for (qsizetype i = 0; i <= PendraMaxEntries; ++i)
        manyErrors += Q("<Error/>");
    manyErrors += Q("</Errors>");
    EXPECT_EQ(refused([&] { ReadPendraMessageBytes(manyErrors.toUtf8(), Q("m.xml")); }),
              GetResMessageFmt(15600, {Q("m.xml"), QString::number(PendraMaxEntries)}));
    // At the limit it is read.
    manyErrors.remove(8, 8);
    // "<Errors>" and "<Error/>" are both 8 characters long, so removing 8 characters from position
    // 8 took out exactly the first entry and left the allowed number.
    EXPECT_EQ(ReadPendraMessageBytes(manyErrors.toUtf8(), Q("m.xml")).Errors.size(), PendraMaxEntries);
    // One byte over the limit. The content is blanks and no XML, so getting the size message shows
    // that the size is checked before the text is parsed.
    EXPECT_EQ(refused([] { ReadPendraMessageBytes(QByteArray(PendraMaxFileSize + 1, ' '), Q("big.xml")); }),
              GetResMessageFmt(15600, {Q("big.xml"), QString::number(PendraMaxFileSize)}));
}

} // namespace
} // namespace PendraExchangeFiles_test
