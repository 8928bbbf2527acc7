// The run frame over a SQLite project: what a generator, a post-processing run and a result
// show, with and without the administrator's setting, and the Run button with a recording
// double of the analysis program, which writes the message file and one result file into the
// run's folder.
#include "foundation/frames/TKFRM_PendraO_AnalyseExecute.h"

#include "config/TK_KolvexConfig.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "foundation/PendraEngineProcess.h"
#include "foundation/PendraExchangeFiles.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/TK_PendraO_AnalyseExecute.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/frames/TKFRM_PendraO_Analyse_ExeResults.h"
#include "tables/TK_Table.h"
#include "tests/foundation/frames/FoundationFrames_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TKFRM_PendraO_AnalyseExecute_test {
namespace {

// Truncate makes a second write replace the first, which the tests rely on when they rewrite the
// ini file and bring back the removed program. A failed ASSERT_TRUE returns from this helper only,
// so the caller goes on; the failure is still recorded.
void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << fileName.toStdString();
    file.write(bytes);
}

// What the double of the analysis program writes: the message file (with an error when asked)
// and one result of "Base".
struct TEngineScript {
    bool Fails = false;        // the program cannot be started
    bool WithError = false;
    // One entry per call of Start, refused ones included, so the size counts attempts and not
    // successful runs.
    QStringList Started;
};

// Does the program's whole work inside Start: when that returns true the files are already in the
// folder, so waiting has nothing left to do. It holds no state of its own; what it should do and
// what it saw live in the script.
class TEngineDouble : public IPendraEngineProcess {
public:
    explicit TEngineDouble(TEngineScript& script)
        : FScript(script)
    {
    }
    bool Start(const QString& Program, const QStringList& Arguments, const QString& WorkingFolder,
               QString& Error) override
    {
        // Recorded before the refusal is decided. That is how the run test tells "not started at
        // all" (the count stays 1) from "tried and refused" (the count goes to 2).
        FScript.Started.append(Program);
        if (FScript.Fails) {
            // This text comes back in the notice about the failed start, where the run test passes
            // it as the second argument of message 15601. No file is written on this path.
            Error = u"refused"_s;
            return false;
        }
        const QString messages = QDir(WorkingFolder).filePath(u"messages.xml"_s);
        // Without an error the message file is still written, as an empty root element, so a run
        // finds one in both cases.
        WriteFile(messages, FScript.WithError ? QByteArray("<AnalysisMessages><Errors><Error><message>No water table"
                                                           "</message></Error></Errors></AnalysisMessages>")
                                              : QByteArray("<AnalysisMessages/>"));
        // The result's name is derived from the message file's name and the number 1, through the
        // same function the program's code offers, so the two cannot drift apart. The valueGUID
        // {A-1} is the analysis NewBasicRun adds to the run.
        WriteFile(PendraResultFileName(messages, 1),
                  "<AnalysisResult kernel-name='Engine' kernel-version='5.2'><Analysis name='Run north' "
                  "variation='V1' tree-name='Run north V1'><parameter name='analysisType' type='enum' value='base' "
                  "valueGUID='{A-1}'/></Analysis></AnalysisResult>");
        // A start without arguments counts as failed, so a run that forgets to pass them stores no
        // result and the test notices.
        return !Arguments.isEmpty();
    }
    // The callback is not called, so a cancel request through it is not exercised here.
    bool WaitForFinished(const std::function<bool()>&) override { return true; }
    void Terminate() override {}

private:
    // A reference, because the factory makes a new double on each call while the fixture's one
    // script has to collect the starts of all of them.
    TEngineScript& FScript;
};

class RunFrameTest : public FoundationFramesTest {
protected:
    void SetUp() override
    {
        FoundationFramesTest::SetUp();
        // The base fixture may skip or fail, and its project and catalogue cannot be counted on
        // then; a return in the base SetUp does not end this one.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(Dir.isValid());
        Program = Dir.filePath(u"engine"_s);
        WriteFile(Program, "#!/bin/sh\n");
        // Adds the owner's execute right to the rights the new file got. The run test removes the
        // file and later has to repeat both steps, writing and setting the right.
        QFile::setPermissions(Program, QFile::permissions(Program) | QFileDevice::ExeOwner);
        // The catalogue entry {A-1} now points at this file. It only has to exist: the factory
        // below replaces the real start, so the script's text is not executed.
        Config().Pendra_Analyses()->FindAnalyse(u"{A-1}"_s)->SetExecuteApplication(Program);
        // Both setters hand back what was installed before, and TearDown puts it back. The lambdas
        // capture this fixture, so they must not stay installed after it is gone.
        PreviousFactory = SetPendraEngineProcessFactory([this] { return std::make_unique<TEngineDouble>(Script); });
        PreviousHook = SetPendraMainWindowCommandHook([this](int command, qintptr argument) {
            // Commands are kept as "command/argument", so command 59 with argument 6 reads "59/6"
            // and a whole sequence can be compared with one string list.
            Commands.append(u"%1/%2"_s.arg(command).arg(argument));
        });
    }
    void TearDown() override
    {
        // The frame goes first, while the run it shows, the hook and the program configuration
        // still exist.
        Frame.reset();
        SetPendraMainWindowCommandHook(PreviousHook);
        SetPendraEngineProcessFactory(PreviousFactory);
        // Pairs with CreateProgramConfig in SetEditPendraConfig. It also runs after a test that
        // did not call that method.
        FreeProgramConfig();
        FoundationFramesTest::TearDown();
    }
    // The administrator's setting of the main ini file.
    void SetEditPendraConfig(bool on)
    {
        // Off writes an empty file instead of leaving the old one, otherwise a setting from an
        // earlier pass in the same folder would stay on. The file must be written before the
        // configuration is created from the folder.
        WriteFile(Dir.filePath(u"KOLVEX.INI"_s), on ? QByteArray("[System]\r\nEditPendraConfig=1\r\n") : QByteArray());
        CreateProgramConfig(Dir.path());
    }
    // A basic generator run of "Base" for one action and one ground model.
    TKClass_PendraO_AnalyseExecute* NewBasicRun()
    {
        // Stored first, for "Base": the run reads the project's actions and ground models once.
        const QString action = AddStored(u"K1GRACTN"_s, 40, u"Pad"_s, 1, [](TK_Kolvex& classData) {
            static_cast<TKClass_PendraO_Action&>(classData).PendraO_Analyses()->AddAnalyse(u"{A-1}"_s);
        });
        const QString groundMass = AddStored(u"K1GRGRM"_s, 41, u"Slope"_s, 1, [](TK_Kolvex& classData) {
            static_cast<TKClass_PendraO_GroundMass&>(classData).PendraO_Analyses()->AddAnalyse(u"{A-1}"_s);
        });
        RunObject = Create(u"K1GRANLY"_s, 50);
        auto* run = static_cast<TKClass_PendraO_AnalyseExecute*>(ClassData(*RunObject));
        // An ASSERT cannot be used in a method that returns a value, so null goes back and the
        // callers check it with ASSERT_NE.
        if (!run)
            return nullptr;
        run->CurrentProject = &Project();
        run->SetName(u"Run north"_s);
        // The analysis is added and its models and norms are prepared before the action and the
        // ground model are chosen.
        run->PendraO_Analyses()->AddAnalyse(u"{A-1}"_s)->PrepareModelNorms(false);
        run->SetActionGUIDs(action);
        run->SetGroundMassGUIDs(groundMass);
        return run;
    }
    // Builds a new frame, which releases the one shown before, and attaches the run to it.
    // Settings that influence the display, such as the administrator's, have to be made before
    // this call.
    TKFRM_PendraO_AnalyseExecute* Show(TK_Kolvex* run)
    {
        Frame = std::make_unique<TKFRM_PendraO_AnalyseExecute>(nullptr);
        AttachFrame(Frame.get(), run, Handler->Handler());
        // Throws away the codes recorded while the frame was filled, so a test sees those of its
        // own edits only.
        Handler->TakeCodes();
        return Frame.get();
    }
    // The result runs stored below the run, by their numbers.
    QList<qint16> Results(TKClass_PendraO_AnalyseExecute* run) { return run->AnalysisResultLocIDs(); }

    QTemporaryDir Dir;
    QString Program;
    TEngineScript Script;
    QStringList Commands;
    TPendraEngineProcessFactory PreviousFactory;
    TPendraMainWindowCommandHook PreviousHook;
    std::unique_ptr<TKFRM_PendraO_AnalyseExecute> Frame;
};

// Takes five combinations of object type, kind and administrator setting through the same checks,
// each with a fresh object and a fresh frame.
TEST_P(RunFrameTest, WhatAGeneratorAPostProcessingRunAndAResultShow)
{
    struct Case {
        const char* Name;
        const char* Type;
        int Kind;              // 1 generator, 2 result
        bool Administrator;
        bool PickLists, Results, RunPanel, Debug, UnitSystem, ReadOnlyName;
    };
    // The debug controls need both the administrator and the basic type in these rows, and they
    // are expected for a result too (fourth row). The pick lists follow the basic type for both
    // kinds, while the run panel follows the generator.
    const Case cases[] = {
        {"basic generator", "K1GRANLY", 1, false, true, false, true, false, true, false},
        {"basic generator, administrator", "K1GRANLY", 1, true, true, false, true, true, true, false},
        {"post-processing generator", "K1GRPANL", 1, false, false, true, true, false, true, false},
        {"basic result", "K1GRANLY", 2, true, true, false, false, true, false, true},
        {"post-processing result", "K1GRPANL", 2, false, false, false, false, false, false, true},
    };
    int locID = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetEditPendraConfig(c.Administrator);
        // The number is raised before use, so the five objects are stored as 61 to 65 and do not
        // collide.
        RunObject = Create(QString::fromLatin1(c.Type), ++locID);
        // The kind is a field of the object and is set before Show, because the frame decides at
        // attaching what it displays.
        RunObject->GENDATA_SetFieldContentInteger(u"OBJECTOPT"_s, c.Kind, true);
        auto* run = static_cast<TKClass_PendraO_AnalyseExecute*>(ClassData(*RunObject));
        ASSERT_NE(run, nullptr);
        run->SetName(u"Run north"_s);
        // Name and tree name differ on purpose: the text in the name edit then tells which of the
        // two the frame took.
        run->SetTreeName(u"Run north V1"_s);
        TKFRM_PendraO_AnalyseExecute* frame = Show(run);
        EXPECT_EQ(frame->PNActions->isVisibleTo(frame), c.PickLists);
        EXPECT_EQ(frame->PNGroundMasses->isVisibleTo(frame), c.PickLists);
        EXPECT_EQ(frame->PNResults->isVisibleTo(frame), c.Results);
        EXPECT_EQ(frame->PNRun->isVisibleTo(frame), c.RunPanel);
        // isHidden() reads the button's own flag, whereas isVisibleTo() also takes the parents
        // into account. The fourth row can therefore expect the debug button while its run panel
        // is not shown.
        EXPECT_EQ(!frame->BTDebug->isHidden(), c.Debug);
        EXPECT_EQ(!frame->CBCopyResultFiles->isHidden(), c.Debug);
        EXPECT_EQ(frame->CBUnitSystem->isVisibleTo(frame), c.UnitSystem);
        EXPECT_EQ(frame->LBVariationCount->isVisibleTo(frame), c.Kind == 1);
        EXPECT_EQ(frame->Edit_Name->ReadOnly(), c.ReadOnlyName);
        EXPECT_EQ(frame->Edit_Name->Text(), c.ReadOnlyName ? u"Run north V1"_s : u"Run north"_s);
        // The frame ends at its last shown panel; a result takes no room for the run panel.
        QWidget* last = c.RunPanel ? static_cast<QWidget*>(frame->PNRun)
                        : c.PickLists ? static_cast<QWidget*>(frame->PNGroundMasses)
                                      : static_cast<QWidget*>(frame->PNInput);
        // Checked against the last panel's lower edge: PNRun for the three generators,
        // PNGroundMasses for the basic result and PNInput for the post-processing result, which
        // has neither pick lists nor a run panel.
        EXPECT_EQ(frame->FramePanel()->height(), last->y() + last->height());
        if (c.Results)
            EXPECT_EQ(frame->PNResults->height(), 250);
        if (c.Kind == 1)
            EXPECT_EQ(frame->LBVariationCount->text(), GetResMessageColon(4242) + u' ' + run->VariationCountRefreshed());
        // Released here so that the next pass changes the configuration and replaces RunObject
        // with no frame attached to the old run.
        Frame.reset();
    }
}

TEST_P(RunFrameTest, NameAndCommentReportTheirChanges)
{
    TKClass_PendraO_AnalyseExecute* run = NewBasicRun();
    ASSERT_NE(run, nullptr);
    TKFRM_PendraO_AnalyseExecute* frame = Show(run);
    TypeInto(frame->Edit_Name, u"Run south"_s);
    EXPECT_EQ(run->Name(), u"Run south"_s);
    // Typing has to reach the stored object as well as the run: the LONGNAME field holds the run's
    // user class name.
    EXPECT_EQ(RunObject->GENDATA_GetFieldContent(u"LONGNAME"_s), run->UserClassName());
    frame->Memo_Comment->setPlainText(u"windward"_s);
    EXPECT_EQ(run->Comment(), u"windward"_s);
    const QList<qintptr> codes = Handler->TakeCodes();
    // Needed besides the next check, since all_of is true for an empty list.
    EXPECT_FALSE(codes.isEmpty());
    EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](qintptr code) { return code == 296; }));
    // Filling the frame again reports nothing.
    frame->SetupEdits();
    EXPECT_TRUE(Handler->TakeCodes().isEmpty());
}

// Clicks Run five times on one run object: first run, declined, missing program, refused start,
// and success with messages. Each step builds on the state left by the one before, so their order
// matters.
TEST_P(RunFrameTest, RunReplacesEarlierResultsOnlyAfterAskingAndAfterNewResultsAreStored)
{
    TKClass_PendraO_AnalyseExecute* run = NewBasicRun();
    ASSERT_NE(run, nullptr);
    SetEditPendraConfig(false);
    TKFRM_PendraO_AnalyseExecute* frame = Show(run);

    // The first run: nothing to replace, no question; the editor is saved.
    frame->Btn_Run->click();
    const QList<qint16> first = Results(run);
    ASSERT_EQ(first.size(), 1);
    // The double would have recorded a question here; none may appear as long as no result is
    // stored.
    EXPECT_TRUE(FInteraction.Questions.isEmpty());
    EXPECT_EQ(Commands, (QStringList{u"69/0"_s, u"67/0"_s}));
    EXPECT_FALSE(run->CopyEngineResultFiles) << "without the administrator's setting files are never kept";

    // No: nothing runs, the earlier result stays.
    FInteraction.QueueAnswer(mrNo);
    frame->Btn_Run->click();
    ASSERT_EQ(FInteraction.Questions.size(), 1);
    EXPECT_EQ(FInteraction.Questions[0].Msg, MessageText(4236) + u"\r\n"_s + MessageText(5839));
    EXPECT_EQ(FInteraction.Questions[0].Caption, MessageText(4235));
    EXPECT_EQ(FInteraction.Questions[0].DefaultButton, mbYes);
    // Still the one start of the first run: a No has to stop before the program is started.
    EXPECT_EQ(Script.Started.size(), 1);
    EXPECT_EQ(Results(run), first);

    // A missing program: asked, but the earlier result stays and nothing starts.
    QFile::remove(Program);
    FInteraction.QueueAnswer(mrYes);
    frame->Btn_Run->click();
    // The count does not move, so the missing file is noticed before the factory's process is
    // asked to start.
    EXPECT_EQ(Script.Started.size(), 1);
    EXPECT_EQ(Results(run), first);
    ASSERT_FALSE(FInteraction.Notices.isEmpty());
    EXPECT_EQ(FInteraction.Notices.last().DlgType, mtError);

    // A program that cannot be started: the error is shown, the earlier result stays.
    WriteFile(Program, "#!/bin/sh\n");
    QFile::setPermissions(Program, QFile::permissions(Program) | QFileDevice::ExeOwner);
    Script.Fails = true;
    // Empties the notice about the missing program, so that the size check below counts the new
    // one alone.
    FInteraction.Notices.clear();
    FInteraction.QueueAnswer(mrYes);
    frame->Btn_Run->click();
    EXPECT_EQ(Script.Started.size(), 2);
    // Here the user had agreed to the replacement and the start was tried, yet the old number is
    // still listed: removal has to wait until a new result exists.
    EXPECT_EQ(Results(run), first);
    ASSERT_EQ(FInteraction.Notices.size(), 1);
    // Only the first 20 characters are compared, so the rest of the text may differ.
    EXPECT_TRUE(FInteraction.Notices[0].Msg.startsWith(GetResMessageFmt(15601, {Program, u"refused"_s}).left(20)));

    // Yes with a working program: the new result replaces the earlier one; the messages are
    // asked about and shown on the editor's messages page.
    Script.Fails = false;
    Script.WithError = true;
    Commands.clear();
    // Two answers for two questions, used in the order they are asked: the first agrees to the
    // replacement, the second to showing the messages.
    FInteraction.QueueAnswer(mrYes);
    FInteraction.QueueAnswer(mrYes);
    frame->Btn_Run->click();
    const QList<qint16> second = Results(run);
    ASSERT_EQ(second.size(), 1);
    // The size is 1 as before, so only the different number proves a replacement. It also fits the
    // order of the steps: the new result is stored while the old one still occupies its number.
    EXPECT_NE(second, first);
    // Compared with the first run, only "59/6" is added, after the other two; it comes from the
    // error the double wrote into the message file.
    EXPECT_EQ(Commands, (QStringList{u"69/0"_s, u"67/0"_s, u"59/6"_s}));
}

// The "XML" button asks for the debug file in the save dialog; the chosen name gives the input
// file of each series and its empty message file beside it, and the program is not started.
TEST_P(RunFrameTest, TheXMLButtonWritesTheDebugInputAndMessageFilesOnly)
{
    TKClass_PendraO_AnalyseExecute* run = NewBasicRun();
    ASSERT_NE(run, nullptr);
    // Set before the frame is shown; with the setting off the debug button would be hidden and the
    // next assertion would end the test.
    SetEditPendraConfig(true);
    TKFRM_PendraO_AnalyseExecute* frame = Show(run);
    ASSERT_FALSE(frame->BTDebug->isHidden());
    QList<TKFileDialogArguments> asked;
    QString answer;
    // Takes the place of the save dialog while the guard lives. The answer is captured by
    // reference, so one handler serves both clicks: empty means cancelled, a path means chosen.
    const TKDialogGuard save(kdlg_SaveFile, [&asked, &answer](TKDialogArguments& arguments) {
        auto* file = dynamic_cast<TKFileDialogArguments*>(&arguments);
        if (!file)
            return mrNone;
        // The copy is taken before the file name is filled in, so it keeps the arguments as the
        // frame passed them.
        asked.append(*file);
        if (answer.isEmpty())
            return mrCancel;
        file->FileName = answer;
        return mrOk;
    });
    // A folder of its own, because Dir also holds the program and the ini file, which would turn
    // up in the listings below.
    const QDir debug(Dir.filePath(u"debug"_s));
    ASSERT_TRUE(QDir().mkpath(debug.path()));

    // Cancelled: nothing is written.
    frame->BTDebug->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].Filter, u"XML-File (*.xml)|*.XML"_s);
    EXPECT_EQ(asked[0].RegKey, u"PendraDebug"_s);
    EXPECT_TRUE(debug.entryList(QDir::Files).isEmpty());

    answer = debug.filePath(u"north.xml"_s);
    frame->BTDebug->click();
    ASSERT_EQ(asked.size(), 2);
    // The chosen north.xml is not written itself. Its base name gets the analysis name, giving
    // north_Base.xml, and then _PendraOut for the message file.
    EXPECT_EQ(debug.entryList(QDir::Files, QDir::Name), (QStringList{u"north_Base.xml"_s, u"north_Base_PendraOut.xml"_s}));
    QFile input(debug.filePath(u"north_Base.xml"_s));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    const QByteArray written = input.readAll();
    EXPECT_TRUE(written.contains("<AnalysisInputData")) << written.left(200).toStdString();
    // The full path is looked for as UTF-8 in the raw bytes, so the input must point at the file
    // beside it and not just carry its name.
    EXPECT_TRUE(written.contains(debug.filePath(u"north_Base_PendraOut.xml"_s).toUtf8())) << "the input names the message file";
    // A size of 0 is also what a file that does not exist reports; the listing above has already
    // shown that it is there.
    EXPECT_EQ(QFileInfo(debug.filePath(u"north_Base_PendraOut.xml"_s)).size(), 0);
    EXPECT_TRUE(Script.Started.isEmpty());
    EXPECT_TRUE(Results(run).isEmpty());
}

// TEST_P cases run only for the values instantiated here, and SQLite is the one backend given.
INSTANTIATE_TEST_SUITE_P(Backends, RunFrameTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TKFRM_PendraO_AnalyseExecute_test
