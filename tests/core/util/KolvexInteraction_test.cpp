/*
 * Checks how code reports progress, asks questions and opens dialogs through one replaceable
 * interaction object. KolvexInteraction() yields the installed object on the user-interface thread
 * and the built-in one elsewhere or when none is installed. Scope guards install a recorder, start
 * an action, show a busy cursor or register a dialog, and undo this when they end, so their
 * nesting decides what is active. The recorder keeps what it was told, and the tests read it back.
 * The last test checks the same kind of guard for the user's locale.
 */
#include "core/util/KolvexInteraction.h"

#include "core/messages/MessageText.h"
#include "core/util/UserLocale.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace KolvexInteraction_test {
namespace {

// The built-in flags outlive a single test, so they are reset both before and after it; a cancel
// left set would otherwise show up in the next test.
class InteractionTest : public ::testing::Test {
protected:
    void SetUp() override { ResetBuiltInInteraction(); }
    void TearDown() override
    {
        ResetBuiltInInteraction();
        ClearFallbackMessageTexts();
    }
};

TEST_F(InteractionTest, WithoutUserInterfaceCallsDoNothingAndFlagsArePlainValues)
{
    IKolvexInteraction& interaction = KolvexInteraction();
    interaction.Start(QStringLiteral("Import"), 10, kdaOpt_AllowCancel);
    interaction.SetActionTxtInc(QStringLiteral("step"));
    EXPECT_FALSE(interaction.ActionRunning());
    EXPECT_EQ(interaction.Position(), 0);
    EXPECT_FALSE(interaction.ActionVisible());
    interaction.Stop();

    interaction.SetActionCancelled(true);
    interaction.SetSuppressRequiredCheck(true);
    interaction.SetActionWindowEnabled(false);
    // Read through a fresh call and not through the reference above, to show that the flags belong
    // to one shared object.
    EXPECT_TRUE(KolvexInteraction().ActionCancelled());
    EXPECT_TRUE(KolvexInteraction().SuppressRequiredCheck());
    EXPECT_FALSE(KolvexInteraction().ActionWindowEnabled());
    // Start does nothing here, not even clear the flag.
    interaction.Start(QStringLiteral("Again"), 1, {});
    EXPECT_TRUE(interaction.ActionCancelled());
    interaction.Stop();

    ResetBuiltInInteraction();
    EXPECT_FALSE(KolvexInteraction().ActionCancelled());
    EXPECT_TRUE(KolvexInteraction().ActionWindowEnabled());

    // Questions take their default button; nothing blocks.
    EXPECT_EQ(interaction.Ask(QStringLiteral("Overwrite?"), QString(), {mbYes, mbNo}, mbNo, mtConfirmation), mrNo);
    // The answer is the modal result that matches the default button, so mbOK yields mrOk.
    EXPECT_EQ(interaction.Ask(QStringLiteral("Go on?"), QString(), {mbOK, mbCancel}, mbOK, mtConfirmation), mrOk);
    // False means that the cursor was not changed, so the caller has nothing to restore.
    EXPECT_FALSE(interaction.BeginBusyCursor());
}

TEST_F(InteractionTest, AnInstalledInteractionIsReachedUntilItsGuardEnds)
{
    TKRecordingInteraction recorder;
    IKolvexInteraction* builtIn = &KolvexInteraction();
    {
        TKInteractionGuard guard(recorder);
        EXPECT_EQ(&KolvexInteraction(), &recorder);
        // Declared outside the block of its guard so that it outlives the guard; the same order
        // holds for the outer pair.
        TKRecordingInteraction inner;
        {
            TKInteractionGuard innerGuard(inner);
            EXPECT_EQ(&KolvexInteraction(), &inner);
        }
        EXPECT_EQ(&KolvexInteraction(), &recorder);
    }
    EXPECT_EQ(&KolvexInteraction(), builtIn);
    // The guards have put back the empty state. The built-in object answers calls but does not
    // count as installed, so the previous one is reported as null.
    EXPECT_EQ(InstallKolvexInteraction(nullptr), nullptr);
}

TEST_F(InteractionTest, OffTheUserInterfaceThreadTheBuiltInBehaviourAnswers)
{
    TKRecordingInteraction recorder;
    TKInteractionGuard guard(recorder);
    // The queued yes differs from the default no used below, so the worker's answer reveals which
    // object replied.
    recorder.QueueAnswer(mrYes);
    recorder.SetActionCancelled(true);
    IKolvexInteraction* seen = nullptr;
    TModalResult answer = mrNone;
    bool cancelSeen = false;
    std::thread worker([&] {
        IKolvexInteraction& interaction = KolvexInteraction();
        seen = &interaction;
        interaction.Start(QStringLiteral("Load"), 3, kdaOpt_AllowCancel);
        interaction.SetActionTxtInc(QStringLiteral("step"));
        interaction.Inform(QStringLiteral("Loaded"), QString(), mtInformation);
        answer = interaction.Ask(QStringLiteral("Go on?"), QString(), {mbYes, mbNo}, mbNo, mtConfirmation);
        cancelSeen = interaction.ActionCancelled();
        interaction.SetActionSuppressed(true);
        interaction.Stop();
    });
    // The worker writes locals and recorder flags by reference; joining first makes it safe to
    // read them here without a lock.
    worker.join();
    EXPECT_NE(seen, &recorder);
    EXPECT_EQ(answer, mrNo) << "the default button, not the queued answer";
    EXPECT_TRUE(recorder.Captions.isEmpty());
    EXPECT_TRUE(recorder.Texts.isEmpty());
    EXPECT_TRUE(recorder.Notices.isEmpty());
    EXPECT_TRUE(recorder.Questions.isEmpty());
    EXPECT_EQ(recorder.Stops, 0);
    // The flags are shared: the worker sees the cancel, its suppression counts.
    EXPECT_TRUE(cancelSeen);
    EXPECT_TRUE(recorder.ActionSuppressed());
    EXPECT_EQ(&KolvexInteraction(), &recorder) << "on this thread the installed one";
}

TEST_F(InteractionTest, ActionScopeStopsOnEveryPath)
{
    TKRecordingInteraction recorder;
    TKInteractionGuard guard(recorder);
    try {
        TKActionScope outer(QStringLiteral("Export"), 3, kdaOpt_AllowCancel);
        TKActionScope inner(QStringLiteral("Table"), 5);
        EXPECT_EQ(recorder.UsageCnt, 2);
        // Unwinding destroys the inner scope and then the outer one, and each must stop its own
        // level, which gives the two stops counted below.
        throw std::runtime_error("disk full");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(recorder.UsageCnt, 0);
    EXPECT_EQ(recorder.Stops, 2);
    EXPECT_FALSE(recorder.ActionRunning());

    {
        TKActionScope scope(QStringLiteral("Short"), 1);
        // After an early stop the destructor must not stop again, or it would close a level that
        // belongs to someone else.
        scope.Stop();
        EXPECT_EQ(recorder.UsageCnt, 0);
    }
    EXPECT_EQ(recorder.Stops, 3);   // the early Stop only

    // The scope can take a message number in place of a caption and looks up its text. The cast
    // below makes the argument's type match that constructor.
    RegisterFallbackMessageText(1977, QStringLiteral("Copy mask"));
    { TKActionScope byId(quint16(1977), 4); }
    EXPECT_EQ(recorder.Captions.last(), QStringLiteral("Copy mask"));
}

TEST_F(InteractionTest, RecorderCountsLevelsAndClearsAStaleCancelAtTheOutermostStart)
{
    TKRecordingInteraction recorder;
    // Set before an action runs, this is a leftover that the outermost start has to clear.
    recorder.SetActionCancelled(true);
    recorder.Start(QStringLiteral("Outer"), 10, {});
    EXPECT_FALSE(recorder.ActionCancelled());
    EXPECT_TRUE(recorder.ActionRunning());
    recorder.SetActionCancelled(true);
    recorder.Start(QStringLiteral("Inner"), 2, {});
    EXPECT_TRUE(recorder.ActionCancelled());   // a nested start keeps the user's cancel
    recorder.Stop();
    EXPECT_TRUE(recorder.ActionRunning());
    recorder.Stop();
    EXPECT_FALSE(recorder.ActionRunning());
    // One stop too many leaves the level at 0 and does not take it to -1, which would upset the
    // next start.
    recorder.Stop();
    EXPECT_EQ(recorder.UsageCnt, 0);
    EXPECT_EQ(recorder.Captions, QStringList({QStringLiteral("Outer"), QStringLiteral("Inner")}));
}

TEST_F(InteractionTest, RecorderCancelsAtTheGivenStepAndRecordsTheTexts)
{
    TKRecordingInteraction recorder;
    TKInteractionGuard guard(recorder);
    // The flag turns on while the third step is being reported. Records 0 and 1 are done, and the
    // loop breaks at record 2 before counting it: three steps and three texts, but two done.
    recorder.CancelAtStep = 3;
    TKActionScope action(QStringLiteral("Loop"), 10, kdaOpt_AllowCancel);
    int done = 0;
    for (int i = 0; i < 10; ++i) {
        KolvexInteraction().SetActionTxtInc(QStringLiteral("record %1").arg(i));
        if (KolvexInteraction().ActionCancelled())
            break;
        ++done;
    }
    EXPECT_EQ(done, 2);
    EXPECT_EQ(recorder.Steps, 3);
    EXPECT_EQ(recorder.Position(), 3);
    EXPECT_EQ(recorder.Texts.size(), 3);
    EXPECT_EQ(recorder.Texts.last(), QStringLiteral("record 2"));
}

TEST_F(InteractionTest, RecorderAnswersQueuedAnswersThenTheDefaultButton)
{
    TKRecordingInteraction recorder;
    // One queued answer serves one question; the second question finds the queue empty and gets
    // its default button.
    recorder.QueueAnswer(mrYes);
    EXPECT_EQ(recorder.Ask(QStringLiteral("First?"), QStringLiteral("Q"), {mbYes, mbNo}, mbNo, mtConfirmation), mrYes);
    EXPECT_EQ(recorder.Ask(QStringLiteral("Second?"), QStringLiteral("Q"), {mbYes, mbNo}, mbNo, mtWarning), mrNo);
    recorder.Inform(QStringLiteral("Done."), QStringLiteral("Import"), mtInformation);
    ASSERT_EQ(recorder.Questions.size(), 2);
    EXPECT_EQ(recorder.Questions[1].Msg, QStringLiteral("Second?"));
    EXPECT_EQ(recorder.Questions[1].DefaultButton, mbNo);
    EXPECT_EQ(recorder.Questions[1].DlgType, mtWarning);
    ASSERT_EQ(recorder.Notices.size(), 1);
    EXPECT_EQ(recorder.Notices[0].Caption, QStringLiteral("Import"));
}

TEST_F(InteractionTest, ACaptureInsideARunningActionDoesNotCloseThatAction)
{
    TKRecordingInteraction recorder;
    // With no action running the capture opens a level itself, so its stop has to close that level
    // again.
    recorder.StartCaptureMain(QStringLiteral("Recalculation"), 5, {});
    EXPECT_EQ(recorder.UsageCnt, 1);
    recorder.StopCaptureMain();
    EXPECT_EQ(recorder.UsageCnt, 0);

    recorder.Start(QStringLiteral("Outer"), 10, {});
    recorder.StartCaptureMain(QStringLiteral("Recalculation"), 5, {});
    EXPECT_EQ(recorder.UsageCnt, 1);   // no level of its own
    // The capture still takes over the running action's range: the maximum goes from 10 to 5.
    EXPECT_EQ(recorder.Max(), 5);
    recorder.StopCaptureMain();
    EXPECT_EQ(recorder.UsageCnt, 1);   // the outer action still runs
    recorder.Stop();
    EXPECT_EQ(recorder.UsageCnt, 0);
}

TEST_F(InteractionTest, BusyCursorScopeRestoresOnlyWhatItChanged)
{
    TKRecordingInteraction recorder;
    TKInteractionGuard guard(recorder);
    {
        TKBusyCursorScope outer;
        EXPECT_TRUE(recorder.BusyCursorShown);
        {
            TKBusyCursorScope inner;
        }
        // The inner scope found the busy cursor already shown and changed nothing, so its end must
        // leave the cursor to the outer scope.
        EXPECT_TRUE(recorder.BusyCursorShown);
    }
    EXPECT_FALSE(recorder.BusyCursorShown);
}

TEST_F(InteractionTest, ADialogKindAnswersThroughItsRegisteredDialogOnlyOnTheUserInterfaceThread)
{
    // Arguments and results travel through one object: the caller derives its own type, and the
    // dialog fills it in for the caller to read afterwards.
    struct TArguments : TKDialogArguments {
        int Value = 0;
    };
    TArguments arguments;
    // Without a dialog nothing is shown.
    EXPECT_FALSE(HasKolvexDialog(kdlg_QuerySequence));
    EXPECT_EQ(ShowKolvexDialog(kdlg_QuerySequence, arguments), mrNone);
    {
        TKDialogGuard guard(kdlg_QuerySequence, [](TKDialogArguments& given) {
            // The cast is unchecked, so a kind's dialog and its callers must agree on the argument
            // type.
            static_cast<TArguments&>(given).Value = 7;
            return mrOk;
        });
        EXPECT_TRUE(HasKolvexDialog(kdlg_QuerySequence));
        EXPECT_EQ(ShowKolvexDialog(kdlg_QuerySequence, arguments), mrOk);
        EXPECT_EQ(arguments.Value, 7);
        {
            // A nested registration hides the outer one until it ends.
            TKDialogGuard inner(kdlg_QuerySequence, [](TKDialogArguments&) { return mrCancel; });
            EXPECT_EQ(ShowKolvexDialog(kdlg_QuerySequence, arguments), mrCancel);
        }
        EXPECT_EQ(ShowKolvexDialog(kdlg_QuerySequence, arguments), mrOk);
        // Off the user-interface thread no dialog is shown.
        arguments.Value = 0;
        // Both variables start at the opposite of what is expected, so the checks after the join
        // fail unless the worker has set them.
        bool has = true;
        TModalResult answer = mrOk;
        std::thread worker([&] {
            has = HasKolvexDialog(kdlg_QuerySequence);
            answer = ShowKolvexDialog(kdlg_QuerySequence, arguments);
        });
        worker.join();
        EXPECT_FALSE(has);
        EXPECT_EQ(answer, mrNone);
        EXPECT_EQ(arguments.Value, 0);
    }
    EXPECT_FALSE(HasKolvexDialog(kdlg_QuerySequence));
    EXPECT_EQ(ShowKolvexDialog(kdlg_QuerySequence, arguments), mrNone);
}

TEST(UserLocale, TheOverrideReplacesTheSystemLocaleForItsGuard)
{
    // Read before a guard exists, so that the test compares with the machine's own setting and
    // does not assume one.
    const QChar system = UserLocaleDecimalSeparator();
    {
        TKUserLocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(UserLocaleDecimalSeparator(), QChar(u','));
        {
            TKUserLocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
            EXPECT_EQ(UserLocaleDecimalSeparator(), QChar(u'.'));
        }
        EXPECT_EQ(UserLocaleDecimalSeparator(), QChar(u','));
    }
    EXPECT_EQ(UserLocaleDecimalSeparator(), system);
    EXPECT_EQ(UserLocale(), QLocale::system());
}

} // namespace
} // namespace KolvexInteraction_test
