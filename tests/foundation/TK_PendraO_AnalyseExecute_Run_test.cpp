// Running the analysis program end to end in a SQLite project: a stand-in program (a shell
// script the test writes) reads its input argument and writes the message file and numbered
// result files copied from recorded fixtures. The run stores the messages and turns every
// result file into result objects; earlier results are found and deleted again.

#include "foundation/TK_PendraO_AnalyseExecute.h"

#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyValue.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "foundation/PendraEngineProcess.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/TK_PendraO_GroundUnit.h"
#include "foundation/TK_PendraO_GroundUnits.h"
#include "foundation/TK_PendraO_ModelNorm.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_ParameterTranslations.h"
#include "foundation/TK_Pendra_Unit.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_Units.h"
#include "projects/KolvexObjectClassData.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"
#include "tests/foundation/FoundationProject_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>

using namespace Qt::StringLiterals;

#ifndef KOLVEX_TEST_QSTRING_PRINTTO
#define KOLVEX_TEST_QSTRING_PRINTTO
// GoogleTest finds this printer through the namespace of its argument, so it has to stand in the
// global namespace beside QString. Without it a failed comparison would print the string as a list
// of characters. The macro around it keeps a second definition out of the same translation unit.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
#endif

namespace TK_PendraO_AnalyseExecute_Run_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// Replaces the file when it exists, which lets a test swap a fixture or the script after SetUp.
// The ASSERT inside needs a void function and leaves only this helper: when the file cannot be
// opened the test is marked failed, but the caller goes on.
void WriteText(const QString& fileName, const QString& text, bool executable = false)
{
    // Opening a QFile does not create folders, so the "fixtures" folder comes into being here with
    // the first file written to it.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    // The execute bit is added to the permissions the file already has. The script needs it
    // because the run starts the file itself and not a shell with the file as argument.
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// The recorded message file: one error, two warnings, three messages.
const char* kMessages =
    "<AnalysisMessages><Message><Message><message>m1</message></Message><Message><message>m2</message></Message>"
    "<Message><type>info</type><message>m3</message></Message></Message>"
    "<Messages><Message>Analysis done</Message></Messages><Errors><Error><type>E</type><category>input</category><message>No water table</message><ID>12</ID>"
    "<analysisGUID>{A-1}</analysisGUID></Error></Errors>"
    "<Warnings><Warning><message>Low safety</message></Warning><Warning><message>Deep unit</message></Warning></Warnings>"
    "</AnalysisMessages>";

// A result with ground model, action and a data set whose depth series is longer than the
// values; the second result file carries neither ground model nor action.
QString ResultFile(const char* name, bool withObjects, const char* analysisType = "{A-1}")
{
    // The XML uses single quotes so that the C++ literals need no escapes. Name and analysis type
    // are inserted as they are, so they must not contain a single quote or other XML markup. The
    // valueGUID of "analysisType" is what links a result to a configured analysis.
    QString text = Q("<AnalysisResult kernel-name='Engine' kernel-version='5.2' run-date='2026-03-14' run-time='09:05'>"
                     "<Messages><Message>result message</Message></Messages>"
                     "<Analysis name='") +
                   Q(name) +
                   Q("' variation='V1' tree-name='tree'><parameter name='analysisType' type='enum' value='base' valueGUID='") +
                   Q(analysisType) +
                   Q("'/><parameter guid='{M-1}' name='bc' value='DIN' type='enum'/>"
                     "<parameter guid='{P-RUN}' name='safety' value='1,5' unit='m'/></Analysis>");
    // The second ground unit is empty and still has to become a unit. The parameter 2 belongs to
    // the model, 7 to the action, and 1 lies inside ConeSections, so the tests can tell from
    // counts where a value went.
    if (withObjects)
        text += Q("<GroundmassModel name='Slope' variation='GM-V' guid='{G-GEN}'>"
                  "<parameter guid='{P-RUN}' value='2'/>"
                  "<GroundUnit><parameter name='zBot' value='3,5' unit='m'/><parameter name='groundType' value='Sand'/>"
                  "<parameter name='groundBehaviour' value='Drained'/></GroundUnit><GroundUnit/></GroundmassModel>"
                  "<Action name='Pad'><parameter guid='{T-1}' name='foundationType' value='spudcan'/>"
                  "<parameter guid='{P-RUN}' value='7'/><ConeSections><parameter guid='{P-RUN}' value='1'/></ConeSections>"
                  "</Action>");
    // The depth series has four values, 0, 1.5, 2 and 3, while Settlement has three and refers to
    // it as DEPTH1, in other case. Of the three containers one is complete, one has a header but
    // no name, and one has a name but no headers.
    text += Q("<DataSet><parameterSeries name='depth1' unit='m' seperator=','>0,1.5,2,3</parameterSeries>"
              "<parameterSeries name='Settlement' unit='mm' independent-parameter-series='DEPTH1'>1,2,3</parameterSeries>"
              "<parameterSeries name='Empty' independent-parameter-series='depth1'></parameterSeries></DataSet>"
              "<DataPointContainers><DataPointContainer name='LOADCURVE' full-name='Load curve'><DataPointHeaders>"
              "<DataPointHeader name='z' type='float' full-name='Depth' unit='m'/><DataPointHeader name='state' type='text'/>"
              "</DataPointHeaders><DataPoints><DataPoint><v name='z'>1.5</v><v name='state'>ok</v><v name='x'>9</v>"
              "</DataPoint><DataPoint><v name='z'>2</v></DataPoint></DataPoints></DataPointContainer>"
              "<DataPointContainer><DataPointHeaders><DataPointHeader name='x' type='float'/></DataPointHeaders>"
              "</DataPointContainer><DataPointContainer name='NOHEADERS'/></DataPointContainers>"
              "</AnalysisResult>");
    return text;
}

// An interaction that presses cancel as soon as the program's own action window opens.
class TCancellingInteraction : public TKRecordingInteraction {
public:
    // Overriding this one form of Start hides the base class's other overloads, which is why the
    // using declaration below brings them back. The base runs first, so the window is recorded
    // before cancel is pressed.
    void Start(const QString& FormCaption, qint32 MaxValue, TKDActionOptions Options) override
    {
        TKRecordingInteraction::Start(FormCaption, MaxValue, Options);
        // Caption and maximum must both match. Another window with the same caption but a
        // different maximum is left to run.
        if (CancelProgram && FormCaption == MessageText(3526) && MaxValue == 10)
            SetActionCancelled(true);
    }
    using TKRecordingInteraction::Start;
    // Off by default, so that the other tests use the same interaction and run to their end.
    bool CancelProgram = false;
};

// The stand-in program in the test's folder; "Base" and "Other" name it as their program, with
// "Middle" depending on "Base". The run object K1GRANLY 50 of the project holds the run.
class RunEngineTest : public FoundationProjectTest {
protected:
    void SetUp() override
    {
        FoundationProjectTest::SetUp();
        // The base fixture may skip the test or fail, and GoogleTest would still carry on with
        // this body. Everything below needs the project, so it stops here.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(State.isValid());
        // The variable is read before it is overwritten, so TearDown can put it back. With it
        // pointing at State, files kept by a run land in a folder that goes away with the test.
        PreviousState = qEnvironmentVariable("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", State.path().toUtf8());
        // The recorded results name "zBot" without a GUID, so its XML name is the only link to
        // this property. "safety" comes with the GUID {P-RUN}, which the tests use to look the
        // value up.
        for (auto [guid, name] : {std::pair{"{P-RUN}", "safety"}, std::pair{PendraBottomDepthParameterGUID, "zBot"}}) {
            TKClass_InputProperty* parameter = Config().InputProperties()->AddInputProperty();
            parameter->SetPropertyGUID(Q(guid));
            parameter->SetMacroName(Q(name).toUpper());
            parameter->SetXMLName(Q(name));
            parameter->SetPropertyType(iptp_numeric);
            parameter->NumericDefinitions()->SetDecimals(2);
        }
        // The results give their unit as the short name "m". This entry is what lets the test
        // expect {U-M} as the stored unit of the safety value.
        TKClass_Pendra_Unit* metre = Config().Pendra_UnitConfig()->PendraUnits()->AddUnit();
        metre->SetGUID(Q("{U-M}"));
        metre->SetShortName(Q("m"));
        Config().Pendra_Analyses()->FindAnalyse(Q("{A-1}"))->ParameterTranslations()->AddTranslation(Q("Depth1"),
                                                                                                    Q("Depth below base"));
        // The results carry the long text "Drained", and the ground unit is later expected to hold
        // the code "f". The pair set here makes that translation possible.
        auto* drained = ObjectAs<TKClass_DictionaryCode>(Config().DictionaryGroundBehaviour()->Codes()->AddClassToCollection(
            TK_KolvexClass::Of<TKClass_DictionaryCode>()));
        drained->SetCode(Q("f"));
        drained->SetDefaultLong(Q("Drained"));
        // Comes after code and text are set, so that the refresh works on the finished entry.
        Config().DictionaryGroundBehaviour()->REFRESH_CodesRuntimes();
        Program = Dir.filePath(Q("engine.sh"));
        // All three analyses share one script; which of them a start was for can be seen only from
        // the logged input file.
        for (const char* guid : {"{A-1}", "{A-2}", "{A-4}"})
            Config().Pendra_Analyses()->FindAnalyse(Q(guid))->SetExecuteApplication(Program);
        WriteText(Dir.filePath(Q("fixtures/messages.xml")), Q(kMessages));
        // The number after the last underscore becomes the number of the result file. There is no
        // number 3, so file 4 lies behind a gap.
        WriteText(Dir.filePath(Q("fixtures/result_1.xml")), ResultFile("Base 1", true));
        WriteText(Dir.filePath(Q("fixtures/result_2.xml")), ResultFile("Base 2", false));
        WriteText(Dir.filePath(Q("fixtures/result_4.xml")), ResultFile("Base 4", true));
        // The script's own header has set FIX and msg before this body runs. For result_1.xml,
        // "${f##*_}" cuts through the last underscore and leaves 1.xml, and "${msg%.xml}" turns
        // messages.xml into messages, giving messages_1.xml. Underscores elsewhere in the folder
        // path do no harm, as the longest match is cut.
        WriteEngine(Q("cp \"$FIX/messages.xml\" \"$msg\"\n"
                      "for f in \"$FIX\"/result_*.xml; do n=${f##*_}; cp \"$f\" \"${msg%.xml}_$n\"; done\n"));
        // Setting the hook returns the one before it, which TearDown restores. The lambda holds
        // this fixture's pointer, so it must not stay installed after the test.
        PreviousHook = SetPendraMainWindowCommandHook([this](int command, qintptr) { Commands.append(command); });
        // The generator ground model the results name, with its coordinate.
        AddStored(u"K1GRGRM"_s, 49, Q("Generator model"), 1, [](TK_Kolvex& classData) {
            // The cast is unchecked and relies on the type K1GRGRM having ground mass class data.
            auto& groundMass = static_cast<TKClass_PendraO_GroundMass&>(classData);
            groundMass.SetGUID(Q("{G-GEN}"));
            groundMass.KolvexObject()->GENDATA_SetFieldContent(u"LATITUDE"_s, Q("52.5"), true, false);
        });
        // The number 50 matters later: the test of the stored messages selects its rows by LOCID =
        // 50.
        RunObject = Create(u"K1GRANLY"_s, 50);
        // Run is a plain pointer taken from RunObject and is never deleted by the fixture.
        Run = static_cast<TKClass_PendraO_AnalyseExecute*>(ClassData(*RunObject));
        ASSERT_NE(Run, nullptr);
        Run->SetName(Q("Run north"));
        Guard = std::make_unique<TKInteractionGuard>(Interaction);
    }
    void TearDown() override
    {
        // The guard goes first, while the interaction it was given still exists. The run object is
        // released before the base fixture takes the project down.
        Guard.reset();
        SetPendraMainWindowCommandHook(PreviousHook);
        // An unset and an empty variable look the same in the saved text. Both end as unset, which
        // the XDG rules treat alike.
        if (PreviousState.isEmpty())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", PreviousState.toUtf8());
        RunObject.reset();
        FoundationProjectTest::TearDown();
    }
    // The stand-in program: checks that its one argument is an input file, logs it, finds the
    // message file it names and runs the body.
    void WriteEngine(const QString& body)
    {
        // A wrong argument count or a wrong file ends the script before anything is logged, so
        // such a call does not appear among the starts. The log line is written before the input
        // is copied, because the copy takes its number from the line count: the first start gives
        // input_1.xml. Some systems pad the output of wc with blanks, which tr removes. The
        // message file is the first output-filename in the input.
        WriteText(Program,
                  Q("#!/bin/sh\n"
                    "[ $# -eq 1 ] || exit 2\n"
                    "grep -q '<AnalysisInputData' \"$1\" || exit 3\n") +
                      u"FIX='"_s + Dir.filePath(Q("fixtures")) + u"'\n"_s + u"echo \"$PWD $1\" >> '"_s +
                      Dir.filePath(Q("starts.log")) + u"'\n"_s + u"cp \"$1\" '"_s + Dir.path() +
                      u"'/input_$(wc -l < '"_s + Dir.filePath(Q("starts.log")) + u"' | tr -d ' ').xml\n"_s +
                      Q("msg=$(sed -n 's/.*output-filename=\"\\([^\"]*\\)\".*/\\1/p' \"$1\" | head -n 1)\n") + body,
                  true);
    }
    QStringList Starts() const
    {
        // Each line holds the working folder, a blank and the input path. A missing log means that
        // no start was logged and gives an empty list.
        QFile file(Dir.filePath(Q("starts.log")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    QString Input(int number) const
    {
        // Numbers begin at 1, in the order of the starts. A start that never happened gives an
        // empty text, so a contains check on it fails instead of passing unnoticed.
        QFile file(Dir.path() + u"/input_"_s + QString::number(number) + u".xml"_s);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Objects of the type with their OBJECTOPT, PARENTGUID and LONGNAME, by number.
    QStringList Objects(const char* type)
    {
        // The list has a single entry, the number of registered objects of the type whose
        // OBJECTOPT is 2, as text.
        QStringList rows;
        const QString count = Scalar(u"SELECT COUNT(*) FROM "_s + T(u"LOC_K1GROOPT"_s) + u" o JOIN "_s + T(u"LOC_LOCREG"_s) +
                                     u" r ON r.PRJ_ID = o.PRJ_ID AND r.LOCID = o.LOCID WHERE r.LOCTYPE = '"_s + Q(type) +
                                     u"' AND o.OBJECTOPT = 2"_s);
        rows.append(count);
        return rows;
    }
    // value(0) and toInt turn an empty list or an unreadable text into 0.
    int ResultCount(const char* type) { return Objects(type).value(0).toInt(); }
    // The register names of the type's results, by number, joined by "|".
    QString ResultNames(const char* type)
    {
        // The inner query sorts by LOCID before the outer one joins the names, so the text can be
        // compared as a whole.
        return Scalar(u"SELECT GROUP_CONCAT(LONGNAME, '|') FROM (SELECT r.LONGNAME FROM "_s + T(u"LOC_K1GROOPT"_s) +
                      u" o JOIN "_s + T(u"LOC_LOCREG"_s) +
                      u" r ON r.PRJ_ID = o.PRJ_ID AND r.LOCID = o.LOCID WHERE r.LOCTYPE = '"_s + Q(type) +
                      u"' AND o.OBJECTOPT = 2 ORDER BY r.LOCID)"_s);
    }
    // No run folder is left in the temporary folder.
    static QStringList RunFolders()
    {
        return QDir(QDir::tempPath()).entryList({Q("kolvex-analysis-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    }
    void Choose(std::initializer_list<const char*> analyses)
    {
        // Adds to the analyses already chosen and clears nothing: a test that calls this with
        // {A-1} and later with {A-4} runs both.
        for (const char* guid : analyses)
            Run->PendraO_Analyses()->AddAnalyse(Q(guid))->PrepareModelNorms(false);
    }

    // Members are destroyed in reverse order, so these two folders are removed last, after the
    // objects declared below them.
    QTemporaryDir Dir;
    QTemporaryDir State;
    QString PreviousState;
    QString Program;
    QList<int> Commands;
    TPendraMainWindowCommandHook PreviousHook;
    TKOwned<TKClass_KolvexObject> RunObject;
    TKClass_PendraO_AnalyseExecute* Run = nullptr;
    TCancellingInteraction Interaction;
    std::unique_ptr<TKInteractionGuard> Guard;
};

TEST_P(RunEngineTest, EveryIndependentSeriesRunsOnceAndItsResultsBecomeObjects)
{
    // Three analyses are chosen but only two starts follow, because "Middle" and "Base" share one
    // input file while "Other" gets its own.
    Choose({"{A-1}", "{A-2}", "{A-4}"});
    // The answer must be queued before the run asks. No leads to per_Declined here; the test with
    // Yes gets per_View.
    Interaction.QueueAnswer(mrNo);
    EXPECT_EQ(Run->ExecuteAnalyse(QString()), TKClass_PendraO_AnalyseExecute::per_Declined);

    // "Base" is the prerequisite of "Middle": two series, each in a folder of its own.
    const QStringList starts = Starts();
    // Fatal on purpose of the indexing below: with fewer lines starts[1] would be out of range.
    ASSERT_EQ(starts.size(), 2);
    EXPECT_NE(starts[0].section(u' ', 0, 0), starts[1].section(u' ', 0, 0));
    EXPECT_TRUE(Input(1).contains(Q("values=\"Middle,Base\"")));
    EXPECT_TRUE(Input(2).contains(Q("value=\"Other\"")));
    EXPECT_TRUE(RunFolders().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(starts[0].section(u' ', 1)));
    // The command is sent once for the whole run, not once for each series.
    EXPECT_EQ(Commands, QList<int>{69});

    // Files 1, 2 and 4: two results per series; the second has no ground model and action.
    EXPECT_EQ(ResultCount("K1GRANLY"), 4);
    // Only file 1 of the files read carries a ground model and an action, so two series give 2 of
    // each.
    EXPECT_EQ(ResultCount("K1GRGRM"), 2);
    EXPECT_EQ(ResultCount("K1GRACTN"), 2);
    EXPECT_TRUE(Run->HasAnalysisResults());
    // The register lists the results under their names, as the object manager shows them.
    EXPECT_EQ(ResultNames("K1GRANLY"), u"tree|tree|tree|tree"_s);
    EXPECT_EQ(ResultNames("K1GRGRM"), u"Slope|Slope"_s);
    EXPECT_EQ(ResultNames("K1GRACTN"), u"Pad|Pad"_s);

    // The messages of both series: one record per entry, fields 2 to 6; warnings counted from
    // the warning entries.
    EXPECT_EQ(Run->FCurrentErrors, 2);
    EXPECT_EQ(Run->FCurrentWarnings, 4);
    EXPECT_EQ(Run->FCurrentMessages, 6);
    const TKClass_Table* messages = RunObject->TABLES_FindTable(u"K1GRWAER"_s);
    ASSERT_NE(messages, nullptr);
    // Six entries for each series make 12 records. Within a series the error comes first, then the
    // warnings, then the messages, so index 0 is the error and index 5 is m3, the one message with
    // a type.
    ASSERT_EQ(messages->GetRecordCount(), 12);
    const TKClass_Record* error = messages->GetRecord(0);
    EXPECT_EQ((QStringList{error->GetValue(2), error->GetValue(3), error->GetValue(4), error->GetValue(5), error->GetValue(6)}),
              (QStringList{Q("E"), Q("input"), Q("No water table"), Q("12"), Q("{A-1}")}));
    EXPECT_EQ(messages->GetRecord(5)->GetValue(2), Q("info"));
    EXPECT_EQ(Run->ExecuteMessage(), Q("Analysis done"));
    ASSERT_EQ(Interaction.Questions.size(), 1);
    // One question covers both series and shows the totals, 2 errors and 4 warnings.
    EXPECT_EQ(Interaction.Questions[0].Msg,
              GetResMessageColon(4334) + Q("\r\n\r\n") + GetResMessageColon(4336) + Q("  2\r\n") +
                  GetResMessageColon(4335) + Q("  4\r\n\r\n") + MessageText(4346));
    EXPECT_EQ(Interaction.Questions[0].Caption, MessageText(4974));
    EXPECT_EQ(Interaction.Questions[0].DlgType, mtError);

    // The result objects as stored.
    TKOwned<TKClass_KolvexCollection> runs = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    // With an empty GUID all four results are read; the later call with a GUID returns one. The
    // last argument decides what the collection holds: class data here, whole objects there, and
    // the casts have to follow it.
    Project().PENDRA_ReadObjects(u"K1GRANLY"_s, *runs, 2, QString(), false);
    ASSERT_EQ(runs->Count(), 4);
    const TKClass_PendraO_AnalyseExecute* withObjects = nullptr;
    const TKClass_PendraO_AnalyseExecute* without = nullptr;
    for (qsizetype i = 0; i < runs->Count(); ++i) {
        const auto* result = static_cast<const TKClass_PendraO_AnalyseExecute*>(runs->CollectionItemClass(i));
        // Both series deliver a "Base 1" and a "Base 2"; the second half of the condition keeps
        // the first of each.
        if (result->Name() == Q("Base 1") && !withObjects)
            withObjects = result;
        if (result->Name() == Q("Base 2") && !without)
            without = result;
    }
    ASSERT_NE(withObjects, nullptr);
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(withObjects->KernelName(), Q("Engine"));
    EXPECT_EQ(withObjects->ExecuteMessage(), Q("result message"));
    EXPECT_EQ(withObjects->TreeName(), Q("tree"));
    EXPECT_FALSE(withObjects->GroundMassGUIDs().isEmpty());
    EXPECT_FALSE(withObjects->ActionGUIDs().isEmpty());
    EXPECT_TRUE(without->GroundMassGUIDs().isEmpty());
    EXPECT_TRUE(without->ActionGUIDs().isEmpty());
    // The model norm the program reported, and the reported value with its unit.
    const TKClass_PendraO_Analyse* entry = withObjects->PendraO_Analyses()->FindEntry(Q("{A-1}"));
    ASSERT_NE(entry, nullptr);
    const TKClass_PendraO_ModelNorm* norm = entry->ModelNorms()->FindModelNorm(Q("{M-1}"));
    ASSERT_NE(norm, nullptr);
    // The file gives the norm as the value DIN, while the stored entry holds a GUID.
    EXPECT_EQ(norm->NormGUIDs(), Q("{N-2}"));
    const TKClass_InputPropertyValue* safety = withObjects->InputPropertiesValues()->GetPropertyValueByGUID(Q("{P-RUN}"));
    ASSERT_NE(safety, nullptr);
    // The value keeps its text with the decimal comma, unlike the unit bottom further down, which
    // is read as the number 3.5.
    EXPECT_EQ(safety->InputValue(), Q("1,5"));
    EXPECT_EQ(safety->PendraUnitGUID(), Q("{U-M}"));

    // The data set as a data sequence against its depth series: cut to the dependent series'
    // length (the depth column of the stored values is numeric), the empty series left out.
    TKOwned<TKClass_KolvexCollection> stored = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    Project().PENDRA_ReadObjects(u"K1GRANLY"_s, *stored, 2, withObjects->GUID(), true);
    ASSERT_EQ(stored->Count(), 1);
    auto* storedRun = static_cast<TKClass_KolvexObject*>(stored->CollectionItemClass(0));
    storedRun->DATASEQ_CheckLoadData();
    EXPECT_EQ(storedRun->DATASEQ_GetFirstName(), Q("Settlement [mm]"));
    const TKClass_Table* sequence = storedRun->DATASEQ_FindTableByName(Q("Settlement [mm]"));
    ASSERT_NE(sequence, nullptr);
    QStringList lines;
    for (qsizetype i = 0; i < sequence->GetRecordCount(); ++i)
        lines.append(sequence->GetRecord(i)->GetValue(3) + u'|' + sequence->GetRecord(i)->GetValue(4));
    // Four depths meet three settlements, so the depth 3 has no partner and is dropped. Field 3
    // holds the depth and field 4 the value.
    EXPECT_EQ(lines, (QStringList{Q("0|1"), Q("1.5|2"), Q("2|3")}));

    // The generator ground model's coordinate passed to the result objects.
    EXPECT_DOUBLE_EQ(storedRun->GENDATA_GetFieldContent(u"LATITUDE"_s).toDouble(), 52.5);

    // The data points as tables of the dynamic data; a container without attributes is the XY data.
    const TKClass_Table* dynamic = storedRun->TABLES_FindTable(u"K1GRDYDA"_s);
    ASSERT_NE(dynamic, nullptr);
    const auto* data = dynamic_cast<const IKolvexDynamicMeasurementData*>(dynamic->GetTableClassData());
    ASSERT_NE(data, nullptr);
    const TKClass_Tables* curves = data->GetDataTables();
    // The file has three containers; the one without headers gives no table.
    ASSERT_EQ(curves->Count(), 2);
    const TKClass_Table* curve = curves->Table(0);
    // The container's name becomes the description and its full-name the table name.
    EXPECT_EQ(curve->GetTableStructure()->Description()->Tab_Desc(), Q("LOADCURVE"));
    EXPECT_EQ(curve->GetTableStructure()->Description()->Tab_Name(), Q("Load curve"));
    EXPECT_EQ(curve->GetTableStructure()->Description()->Tab_Type(), 38);
    const TKClass_FieldDefs* fields = curve->GetTableStructure()->FieldDefs();
    ASSERT_EQ(fields->Count(), 2);
    // The header type float becomes N and text becomes C, the latter with a format of 30.
    EXPECT_EQ(fields->GetFieldDef(0)->Field_Type(), Q("N"));
    EXPECT_EQ(fields->GetFieldDef(0)->Field_Unit(), Q("m"));
    EXPECT_EQ(fields->GetFieldDef(0)->Field_Long(), Q("Depth"));
    EXPECT_EQ(fields->GetFieldDef(1)->Field_Type(), Q("C"));
    EXPECT_EQ(fields->GetFieldDef(1)->Field_Fmt(), Q("30"));
    // The first point also has a value for x, which no header declares, and the table still has
    // only two fields. The second point lacks its state and still counts as a record.
    ASSERT_EQ(curve->GetRecordCount(), 2);
    EXPECT_DOUBLE_EQ(curve->GetRecord(0)->GetValue(0).toDouble(), 1.5);
    EXPECT_EQ(curve->GetRecord(0)->GetValue(1), Q("ok"));
    EXPECT_EQ(curves->Table(1)->GetTableStructure()->Description()->Tab_Desc(), Q("PENDRAXY"));
    EXPECT_EQ(curves->Table(1)->GetTableStructure()->Description()->Tab_Name(), Q("XY Data"));

    TKOwned<TKClass_PendraO_GroundMass> groundModel = TK_Kolvex::CreateRoot<TKClass_PendraO_GroundMass>();
    ASSERT_TRUE(Run->LoadGroundMassByGUID(withObjects->GroundMassGUIDs(), *groundModel));
    EXPECT_EQ(groundModel->Name(), Q("Slope"));
    EXPECT_EQ(groundModel->VariationName(), Q("GM-V"));
    // The empty GroundUnit element counts as well.
    ASSERT_EQ(groundModel->PendraO_GroundUnits()->Count(), 2);
    const TKClass_PendraO_GroundUnit* unit = groundModel->PendraO_GroundUnits()->GroundUnit(0);
    EXPECT_DOUBLE_EQ(unit->Bottom(), 3.5);
    EXPECT_EQ(unit->GroundType(), Q("Sand"));
    EXPECT_EQ(unit->GroundBehaviour(), Q("f"));
    TKOwned<TKClass_PendraO_Action> action = TK_Kolvex::CreateRoot<TKClass_PendraO_Action>();
    ASSERT_TRUE(Run->LoadActionByGUID(withObjects->ActionGUIDs(), *action));
    EXPECT_EQ(action->Name(), Q("Pad"));
    // The foundation type comes from the parameter's guid, not from its value "spudcan".
    EXPECT_EQ(action->FoundationTypeGUID(), Q("{T-1}"));
    // Only the parameter inside ConeSections is counted here; the action's own value 7 is not.
    EXPECT_EQ(action->SubInputPropertyValues()->Count(), 1);

    // Deleting the results removes both levels.
    Run->DeleteAnalysisResults();
    EXPECT_EQ(ResultCount("K1GRANLY"), 0);
    EXPECT_EQ(ResultCount("K1GRGRM"), 0);
    EXPECT_EQ(ResultCount("K1GRACTN"), 0);
    EXPECT_FALSE(Run->HasAnalysisResults());
}

TEST_P(RunEngineTest, AResultWithoutAnalysisTypeStopsAndTakesItsObjectsBack)
{
    // SetUp wrote a second file without ground model and action. This one has both, so there is
    // something to take back when its analysis type is not found.
    WriteText(Dir.filePath(Q("fixtures/result_2.xml")), ResultFile("Base 2", true, "{A-UNKNOWN}"));
    Choose({"{A-1}"});
    try {
        Run->ExecuteAnalyse(QString());
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        // The control character stands in for the file name and marks where the message text
        // splits. The part before it must open the error and the part after it must close it, so
        // the test holds in any language and need not know the run folder's name.
        const QString pattern = GetResMessageFmt(4670, {Q("\x01")});
        EXPECT_TRUE(ExceptionMessage(e).startsWith(pattern.section(u'\x01', 0, 0)));
        EXPECT_TRUE(ExceptionMessage(e).endsWith(Q("messages_2.xml") + pattern.section(u'\x01', 1)));
    }
    // The first file's objects stay; the second's are gone.
    EXPECT_EQ(ResultCount("K1GRANLY"), 1);
    EXPECT_EQ(ResultCount("K1GRGRM"), 1);
    EXPECT_EQ(ResultCount("K1GRACTN"), 1);
    // The command and the removal of the run folder happen even though the run ends with an
    // exception.
    EXPECT_EQ(Commands, QList<int>{69});
    EXPECT_TRUE(RunFolders().isEmpty());
}

TEST_P(RunEngineTest, AProgramThatNeverEndsIsEndedOnCancel)
{
    // exec replaces the shell with sleep under the same process number, so the number in
    // engine.pid is that of the process that hangs. Messages and a result are written before that,
    // which shows that a cancelled run does not read files already there.
    WriteEngine(Q("echo $$ > '") + Dir.filePath(Q("engine.pid")) + Q("'\ncp \"$FIX/messages.xml\" \"$msg\"\n"
                                                                       "cp \"$FIX/result_1.xml\" \"${msg%.xml}_1.xml\"\n"
                                                                       "exec sleep 600\n"));
    Choose({"{A-1}"});
    Interaction.CancelProgram = true;
    EXPECT_EQ(Run->ExecuteAnalyse(QString()), TKClass_PendraO_AnalyseExecute::per_Clean);
    // The program is gone, nothing was read, and its files went with the run folder.
    QFile pidFile(Dir.filePath(Q("engine.pid")));
    // Cancel may arrive before the script has written its number. Then there is no file and
    // nothing to check.
    if (pidFile.open(QIODevice::ReadOnly)) {
        const int pid = QString::fromUtf8(pidFile.readAll()).trimmed().toInt();
        // A process number of 0 would address the test's own process group, and the check below
        // would say nothing about the script.
        ASSERT_GT(pid, 0);
        // Signal 0 sends nothing and only asks whether the process exists. A process that has
        // ended but has not been waited for still counts as existing, so the run must also have
        // collected it.
        EXPECT_NE(::kill(pid, 0), 0);
    }
    EXPECT_EQ(ResultCount("K1GRANLY"), 0);
    EXPECT_EQ(RunObject->TABLES_FindTable(u"K1GRWAER"_s)->GetRecordCount(), 0);
    EXPECT_TRUE(RunFolders().isEmpty());
}

TEST_P(RunEngineTest, MissingAndUnstartableProgramsAreReported)
{
    Choose({"{A-1}"});
    // A missing program: the message with the path, command 69, and nothing ran.
    const QString missing = Dir.filePath(Q("no-engine"));
    Config().Pendra_Analyses()->FindAnalyse(Q("{A-1}"))->SetExecuteApplication(missing);
    EXPECT_EQ(Run->ExecuteAnalyse(QString()), TKClass_PendraO_AnalyseExecute::per_NotRun);
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Msg,
              GetResMessageFmt(3692, {missing}) + Q("\r\n\r\n") + MessageText(4980) + Q("!"));
    EXPECT_EQ(Interaction.Notices[0].Caption, MessageText(3526));
    EXPECT_EQ(Commands, QList<int>{69});
    EXPECT_TRUE(Starts().isEmpty());

    // An executable file that is no program: the start fails with the path and the system's text.
    const QString broken = Dir.filePath(Q("broken-engine"));
    // The literal is split because E is a hexadecimal digit and would otherwise be taken into the
    // escape. The execute bit is set, so the failure comes from the start itself and not from a
    // missing file.
    WriteText(broken, Q("\x7f" "ELF garbage"), true);
    Config().Pendra_Analyses()->FindAnalyse(Q("{A-1}"))->SetExecuteApplication(broken);
    try {
        Run->ExecuteAnalyse(QString());
        ADD_FAILURE() << "started";
    } catch (const EKolvexError& e) {
        const QString text = ExceptionMessage(e);
        // With an empty second argument the message gives the part that is known beforehand. The
        // length check then proves that the system's own text follows it.
        EXPECT_TRUE(text.startsWith(GetResMessageFmt(15601, {broken, QString()})));
        EXPECT_GT(text.size(), GetResMessageFmt(15601, {broken, QString()}).size()) << "the system's text";
    }
    EXPECT_TRUE(RunFolders().isEmpty());

    // With a second series after a missing program, the first one's messages are asked about.
    Config().Pendra_Analyses()->FindAnalyse(Q("{A-1}"))->SetExecuteApplication(Program);
    // {A-1} is still chosen from the beginning of the test and can run again, so the run has one
    // series that works and one whose program is missing.
    Config().Pendra_Analyses()->FindAnalyse(Q("{A-4}"))->SetExecuteApplication(missing);
    Choose({"{A-4}"});
    Interaction.QueueAnswer(mrYes);
    EXPECT_EQ(Run->ExecuteAnalyse(QString()), TKClass_PendraO_AnalyseExecute::per_View);
    // The log covers the whole test, so this also confirms that the two earlier attempts never
    // reached the script.
    EXPECT_EQ(Starts().size(), 1);
}

// Kept files go to the user's own folder; the input file never stays.
TEST_P(RunEngineTest, KeptFilesGoToTheUsersFolder)
{
    Choose({"{A-1}"});
    Run->CopyEngineResultFiles = true;
    Interaction.QueueAnswer(mrNo);
    Run->ExecuteAnalyse(QString());
    const QString kept = TKClass_PendraO_AnalyseExecute::KeptFilesFolder();
    EXPECT_TRUE(kept.startsWith(State.path()));
    // The script also wrote messages_4.xml, but only the files up to the gap in the numbers are
    // kept.
    EXPECT_EQ(QDir(kept).entryList(QDir::Files),
              (QStringList{Q("messages.xml"), Q("messages_1.xml"), Q("messages_2.xml")}));
    EXPECT_TRUE(RunFolders().isEmpty());
}

// The debug form writes the input file and an empty message file beside the given name.
TEST_P(RunEngineTest, TheDebugFormOnlyWritesTheInputFile)
{
    Choose({"{A-1}"});
    const QString debug = Dir.filePath(Q("debug/run.xml"));
    QDir().mkpath(Dir.filePath(Q("debug")));
    EXPECT_EQ(Run->ExecuteAnalyse(debug), TKClass_PendraO_AnalyseExecute::per_Clean);
    EXPECT_TRUE(Starts().isEmpty());
    // The analysis name is put into the given file name: run.xml becomes run_Base.xml, and its
    // message file run_Base_PendraOut.xml.
    EXPECT_EQ(QDir(Dir.filePath(Q("debug"))).entryList(QDir::Files),
              (QStringList{Q("run_Base.xml"), Q("run_Base_PendraOut.xml")}));
    QFile input(Dir.filePath(Q("debug/run_Base.xml")));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    // The input has to name the message file beside it, since that is where a program started by
    // hand would write.
    EXPECT_TRUE(input.readAll().contains("run_Base_PendraOut.xml"));
}

// Saving the run's object after a run stores the program's messages with it.
TEST_P(RunEngineTest, TheMessagesAreStoredWithTheRunsObject)
{
    Choose({"{A-1}"});
    Interaction.QueueAnswer(mrNo);
    Run->ExecuteAnalyse(QString());
    // One series gives 1 error, 2 warnings and 3 messages.
    ASSERT_EQ(RunObject->TABLES_FindTable(u"K1GRWAER"_s)->GetRecordCount(), 6);
    // As the object data editor saves: the changes are calculated first.
    RunObject->TABLES_CalculateUpdated();
    Project().OBJECT_Save(*RunObject, {});
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + T(u"LOC_K1GRWAER"_s) + u" WHERE LOCID = 50"_s), u"6"_s);
    // A second run replaces them.
    Interaction.QueueAnswer(mrNo);
    // The count stays at 6 after this run; records that were added instead of replaced would make
    // it 12.
    Run->ExecuteAnalyse(QString());
    RunObject->TABLES_CalculateUpdated();
    Project().OBJECT_Save(*RunObject, {});
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM "_s + T(u"LOC_K1GRWAER"_s) + u" WHERE LOCID = 50"_s), u"6"_s);
}
// The tests take their backend as a parameter and run here with SQLite alone, which the
// GROUP_CONCAT query with its separator argument fits.
INSTANTIATE_TEST_SUITE_P(Backends, RunEngineTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_PendraO_AnalyseExecute_Run_test
