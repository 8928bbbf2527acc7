/*
 * Drives the progress window through nested starts and stops and checks what it shows, what it
 * locks and what it puts back. Two tests check the time text and the estimate as plain
 * calculations; the others share a fixture with a new window, an active main window and a clock
 * moved by hand. The usage count ties them together: the outermost Start takes over the start form
 * and the cursor, inner levels add to the count, and the last Stop releases both. Calls made
 * directly and through the interaction interface act on the same window.
 */
#include "ui/forms/KAction.h"

#include "ui/controls/KVEdit.h"

#include "core/messages/MessageText.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace KAction_test {

// Stands for the frames of the property-frame framework.
class TBasicKolvexFrame : public QWidget {
    Q_OBJECT
public:
    explicit TBasicKolvexFrame(QWidget* parent) : QWidget(parent) {}
};

namespace {

void RegisterActionTexts()
{
    struct Text {
        quint16 Id;
        const char* English;
    };
    static const Text texts[] = {
        {1652, "Cancel"},   {1657, "Just a moment..."}, {4537, "Calculation"}, {4710, "Remaining time"},
        {4711, "Day"},      {6425, "Days"},             {6498, "Hours"},       {6580, "Minutes"},
        {7809, "Minute"},   {7810, "Hour"},             {7813, "Seconds"},
    };
    for (const Text& t : texts)
        RegisterFallbackMessageText(t.Id, QString::fromUtf8(t.English));
}

QString L(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(KActionText, RemainingTimeTextCoversEveryBranchAndItsBoundaries)
{
    // The units come from the message texts, singular and plural under separate numbers, so they
    // have to be registered before the first row.
    RegisterActionTexts();
    struct Row {
        qint32 seconds;
        const char* expected;
    };
    // Up to 60 s the text has seconds alone, rounded up to fives, then minutes and seconds until
    // 299. From 300 to 3599 it has whole minutes, rounded up, so 301 gives 6. From an hour on the
    // rest is cut off, so 86399 is 23 hours 59 minutes, and from a day on there are days and
    // hours.
    const Row rows[] = {
        {-5, "Calculation..."},
        {0, "Calculation..."},
        {1, "5 Seconds"},
        {5, "5 Seconds"},
        {6, "10 Seconds"},
        {60, "60 Seconds"},
        {61, "1 Minute 5 Seconds"},
        {65, "1 Minute 5 Seconds"},
        {66, "1 Minute 10 Seconds"},
        {120, "2 Minutes 5 Seconds"},   // r(0) is 5: the seconds never vanish below 300
        {299, "4 Minutes 55 Seconds"},  // capped at 55
        {300, "5 Minutes"},
        {301, "6 Minutes"},
        {3599, "60 Minutes"},
        {3600, "1 Hour"},
        {3660, "1 Hour 1 Minute"},
        {7200, "2 Hours"},
        {7320, "2 Hours 2 Minutes"},
        {86399, "23 Hours 59 Minutes"},
        {86400, "1 Day"},
        {90000, "1 Day 1 Hour"},
        {180000, "2 Days 2 Hours"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TKAction::RemainingTimeText(row.seconds), L(row.expected)) << row.seconds;
    // This test runs without a fixture, so it removes the texts it registered itself.
    ClearFallbackMessageTexts();
}

TEST(KActionText, EstimateScalesTheElapsedTimeToTheMaximum)
{
    struct Row {
        qint32 elapsed;
        qint32 position;
        qint32 maximum;
        qint32 expected;
    };
    // The time per step so far is scaled to the maximum and the elapsed time taken off: 20 s for
    // 50 steps are 400 ms a step, 200 steps take 80 s, so 60 s remain. A result of 0 means that
    // there is no estimate. In the last row 86400 s a step times 2147483647 steps goes far beyond
    // 32 bits.
    const Row rows[] = {
        {20, 50, 200, 60},
        {20, 0, 200, 0},          // no position yet: nothing to show
        {20, -1, 200, 0},
        {10, 100, 100, 1},        // done already: at least 1
        {5, 3, 10, 12},           // 1667 ms a step, 17 s in all
        {0, 5, 100, 1},
        {86400, 1, 2147483647, 0},  // out of range: nothing to show
    };
    for (const Row& row : rows)
        EXPECT_EQ(TKAction::EstimateRemainingSeconds(row.elapsed, row.position, row.maximum), row.expected)
            << row.elapsed << " s, " << row.position << " of " << row.maximum;
}

// Gives each test a fresh progress window over an active main window. The window's clock reads
// Now, so for the window time passes when a test moves it.
class KActionTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        RegisterActionTexts();
        MainWindow();
        // Start takes the active window as its start form, so the main window has to be active
        // before a test begins.
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainWindow()));
        Action = CreateKAction();
        Action->SetClock([this] { return Now; });
    }
    void TearDown() override
    {
        // The clock calls back into this fixture, so the window has to be gone before the fixture
        // is. One test has already freed the window when this runs.
        FreeKAction();
        TKolvexUiTest::TearDown();
    }

    TKActionFlags& Flags() { return UiContext::Get().ActionFlags(); }
    // Now counts in days, so a second is 1/86400.
    void AdvanceSeconds(int seconds) { Now += seconds / 86400.0; }

    TKAction* Action = nullptr;
    double Now = 45000.5;
};

TEST_F(KActionTest, ThreeNestedLevelsShowTwoAndCountTheThird)
{
    Action->Start(L("Export"), 10, {});
    Action->SetPosition(3);
    Action->SetActionTxt(L("Object 1"));
    ASSERT_TRUE(Action->isVisible());
    EXPECT_EQ(Action->windowTitle(), L("Export"));
    EXPECT_FALSE(Action->PF2->isVisible());

    Action->Start(L("Table"), 20, {});
    Action->SetPosition(5);
    Action->SetActionTxt(L("Record 5"));
    EXPECT_TRUE(Action->PF2->isVisible());
    EXPECT_TRUE(Action->AL2->isVisible());
    EXPECT_EQ(Action->windowTitle(), L("Export"));   // an inner level keeps the caption

    // The window has two bars, so a third level is merely counted: its maximum, position and text
    // are dropped and both getters give 0.
    Action->Start(L("Field"), 99, {});
    Action->SetMax(77);
    Action->SetPosition(7);
    Action->SetActionTxt(L("deep"));
    EXPECT_EQ(Action->UsageCnt(), 3);
    EXPECT_EQ(Action->Max(), 0);
    EXPECT_EQ(Action->Position(), 0);
    EXPECT_EQ(Action->PF2->maximum(), 20);
    EXPECT_EQ(Action->PF2->value(), 5);
    EXPECT_EQ(Action->AL2->text(), L("Record 5"));

    Action->Stop();
    // The getters speak for the second level again, whose values had been kept.
    EXPECT_EQ(Action->Max(), 20);
    EXPECT_EQ(Action->Position(), 5);
    EXPECT_EQ(Action->AL2->text(), L("Record 5"));
    Action->Stop();
    EXPECT_FALSE(Action->PF2->isVisible());
    EXPECT_EQ(Action->Max(), 10);
    EXPECT_EQ(Action->Position(), 3);
    EXPECT_EQ(Action->AL1->text(), L("Object 1"));
    EXPECT_TRUE(Flags().ActionRunning);
    Action->Stop();
    EXPECT_FALSE(Action->isVisible());
    EXPECT_EQ(Action->UsageCnt(), 0);
    EXPECT_FALSE(Flags().ActionRunning);
}

TEST_F(KActionTest, StopWithoutStartCountsNothing)
{
    // The count stops at 0. At -2 the Start below would bring it to -1 instead of 1.
    Action->Stop();
    Action->Stop();
    EXPECT_EQ(Action->UsageCnt(), 0);
    EXPECT_FALSE(Action->isVisible());
    Action->Start(L("One"), 1, {});
    EXPECT_EQ(Action->UsageCnt(), 1);
    Action->Stop();
    EXPECT_EQ(Action->UsageCnt(), 0);
}

TEST_F(KActionTest, TheBarStaysWithinItsRange)
{
    Action->Start(L("Steps"), 2, {});
    for (int i = 0; i < 5; ++i)
        Action->IncProgressPosition();
    EXPECT_EQ(Action->Position(), 2);
    Action->SetPosition(-4);
    EXPECT_EQ(Action->Position(), 0);
    Action->SetActionTxtInc(L("next"));
    EXPECT_EQ(Action->Position(), 1);
    EXPECT_EQ(Action->AL1->text(), L("next"));
    Action->SetMax(0);   // an empty range shows an empty bar, not Qt's busy indicator
    EXPECT_EQ(Action->Position(), 0);
    // Qt shows a busy bar when minimum and maximum are both 0, so the bar keeps a range even for
    // an empty action.
    EXPECT_GT(Action->PF1->maximum(), Action->PF1->minimum());
    Action->Stop();
}

TEST_F(KActionTest, ASuppressedWindowNeverShowsYetActionRunningFollows)
{
    struct Row {
        const char* label;
        // Called with true to suppress the window and with false to undo it; the first row has to
        // invert the value, since its flag enables.
        std::function<void(bool)> set;
    };
    const Row rows[] = {
        {"background instance", [this](bool on) { Flags().ActionWindowEnabled = !on; }},
        {"suppressed by the operation", [this](bool on) { Flags().ActionSuppressed = on; }},
        {"silent mode", [](bool on) { UiContext::Get().SetSilentMode(on); }},
    };
    for (const Row& row : rows) {
        row.set(true);
        // A cancel button is asked for here as well, yet no window appears. The count and
        // ActionRunning go on as usual, so code that asks whether an action runs still gets the
        // right answer.
        Action->Start(L("Hidden"), 10, kdaOpt_AllowCancel);
        Action->Start(L("Nested"), 10, {});
        Action->SetActionTxtInc(L("step"));
        EXPECT_TRUE(Flags().ActionRunning) << row.label;
        EXPECT_EQ(Action->UsageCnt(), 2) << row.label;
        EXPECT_FALSE(Action->isVisible()) << row.label;
        EXPECT_TRUE(MainWindow()->isEnabled()) << row.label;
        EXPECT_EQ(Action->ProcessTimer(), nullptr) << row.label;
        Action->Stop();
        EXPECT_TRUE(Flags().ActionRunning) << row.label;
        Action->Stop();
        EXPECT_FALSE(Flags().ActionRunning) << row.label;
        // Undone before the next row, so each row tests one switch by itself.
        row.set(false);
    }
}

TEST_F(KActionTest, TheStartFormIsDisabledWhileTheActionRunsAndFocusedAfterwards)
{
    Action->Start(L("Work"), 3, {});
    EXPECT_EQ(Action->StartForm(), MainWindow());
    EXPECT_FALSE(MainWindow()->isEnabled());
    Action->Start(L("Inner"), 3, {});
    Action->Stop();
    // The inner Stop must not enable the form, as the outer work still runs; the outermost one
    // does.
    EXPECT_FALSE(MainWindow()->isEnabled());
    Action->Stop();
    EXPECT_TRUE(MainWindow()->isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(MainWindow()));

    // A dialog that is active when the action starts is its start form.
    TKolvexDlgForm* dialog = TKolvexSubForm::Create<TKolvexDlgForm>(MainWindow());
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    Action->Start(L("From the dialog"), 1, {});
    EXPECT_EQ(Action->StartForm(), dialog);
    EXPECT_FALSE(dialog->isEnabled());
    EXPECT_TRUE(MainWindow()->isEnabled());
    Action->Stop();
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    dialog->Free();
}

TEST_F(KActionTest, TheFocusGoesBackToTheControlOfAFrameWithoutSelectingItsText)
{
    auto* frame = new TBasicKolvexFrame(MainWindow());
    frame->setGeometry(10, 40, 300, 60);
    auto* inFrame = new TKolvexEdit(frame);
    inFrame->setGeometry(5, 5, 200, 24);
    auto* outside = new TKolvexEdit(MainWindow());
    outside->setGeometry(10, 120, 200, 24);
    frame->show();
    outside->show();
    inFrame->setFocus();
    ProcessEvents();
    ASSERT_TRUE(inFrame->hasFocus());
    ASSERT_TRUE(inFrame->AutoSelect());

    Action->Start(L("Work"), 1, {});
    // The control is remembered because it sits in a frame, and Stop gives the focus back to it.
    EXPECT_EQ(Action->LastActiveControl(), inFrame);
    outside->setFocus();   // the disabled start form keeps its focus where it was
    Action->Stop();
    ProcessEvents();
    EXPECT_TRUE(inFrame->hasFocus());
    // AutoSelect is switched off when the focus returns, so the user's place in the text is not
    // lost to a selection.
    EXPECT_FALSE(inFrame->AutoSelect());

    // A control outside every frame is not remembered.
    MainWindow()->activateWindow();
    outside->setFocus();
    ProcessEvents();
    ASSERT_TRUE(outside->hasFocus());
    Action->Start(L("Work"), 1, {});
    EXPECT_EQ(Action->LastActiveControl(), nullptr);
    Action->Stop();
    // Nothing was remembered, so Stop left this edit's AutoSelect alone.
    EXPECT_TRUE(outside->AutoSelect());
}

TEST_F(KActionTest, TheCancelButtonSetsActionCancelledAndTheWidthFollowsIt)
{
    Action->Start(L("Cancellable"), 5, kdaOpt_AllowCancel);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Action));
    EXPECT_TRUE(Action->BTCancel->isVisible());
    EXPECT_TRUE(Action->LBStop->isVisible());
    EXPECT_EQ(Action->LBStop->text(), L("Cancel"));
    EXPECT_EQ(Action->width(), 410);
    EXPECT_FALSE(KolvexInteraction().ActionCancelled());
    QTest::mouseClick(Action->BTCancel, Qt::LeftButton);
    EXPECT_TRUE(KolvexInteraction().ActionCancelled());
    Action->Stop();

    Action->Start(L("Not cancellable"), 5, {});
    EXPECT_FALSE(KolvexInteraction().ActionCancelled());   // cleared by the outermost start
    EXPECT_FALSE(Action->BTCancel->isVisible());
    EXPECT_EQ(Action->width(), 350);
    Action->Stop();

    UiContext::Get().SetDPIFactor(1.5);
    // Works out the width anew without a start: the 410 of a window with the cancel button times
    // 1.5 is 615.
    Action->CheckShowHandCancel(true);
    EXPECT_EQ(Action->width(), 615);
}

TEST_F(KActionTest, AStaleCancelNeverStopsTheNextActionEvenWhenSuppressed)
{
    // A cancel left from earlier work. The outermost Start has to clear it even while the window
    // is suppressed, or the new action would count as cancelled at once.
    Flags().ActionCancelled = true;
    Flags().ActionSuppressed = true;
    Action->Start(L("Quiet"), 3, {});
    EXPECT_FALSE(Flags().ActionCancelled);
    // The user's cancel inside the action stays until the action ends.
    Flags().ActionCancelled = true;
    // A nested Start must keep the cancel, or the outer operation would miss it.
    Action->Start(L("Nested"), 3, {});
    EXPECT_TRUE(Flags().ActionCancelled);
    Action->Stop();
    Action->Stop();
    Flags().ActionSuppressed = false;
}

TEST_F(KActionTest, TheBusyCursorIsShownOnlyWhileTheActionRuns)
{
    EXPECT_EQ(UiContext::Get().ScreenCursor(), 0);
    Action->Start(L("Busy"), 1, {});
    EXPECT_EQ(UiContext::Get().ScreenCursor(), crKolvexBusy);
    // SetCursor tells whether this action switched the cursor on, and so whether Stop has to
    // switch it off.
    EXPECT_TRUE(Action->SetCursor());
    Action->Stop();
    EXPECT_EQ(UiContext::Get().ScreenCursor(), 0);
    EXPECT_FALSE(Action->SetCursor());

    // A busy cursor that was on before the action is left on.
    const bool changed = BeginBusyCursor();
    Action->Start(L("Busy already"), 1, {});
    EXPECT_FALSE(Action->SetCursor());
    Action->Stop();
    EXPECT_EQ(UiContext::Get().ScreenCursor(), crKolvexBusy);
    // The result of BeginBusyCursor goes back in here, so the cursor is undone by the one who set
    // it.
    EndBusyCursor(changed);
    EXPECT_EQ(UiContext::Get().ScreenCursor(), 0);
}

TEST_F(KActionTest, TheScopeStopsTheActionWhenTheOperationThrows)
{
    try {
        // Its destructor stops the action as the exception unwinds the block, before the handler
        // below runs, so the operation needs no Stop of its own.
        TKActionScope action(L("Import"), 10, kdaOpt_AllowCancel);
        KolvexInteraction().SetActionTxtInc(L("file 1"));
        EXPECT_TRUE(Action->isVisible());
        EXPECT_EQ(Action->Position(), 1);
        throw std::runtime_error("unreadable file");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Action->UsageCnt(), 0);
    EXPECT_FALSE(Action->isVisible());
    EXPECT_TRUE(MainWindow()->isEnabled());
    EXPECT_EQ(UiContext::Get().ScreenCursor(), 0);
}

TEST_F(KActionTest, ResetClosesEveryLevelAfterAFailure)
{
    Action->Start(L("One"), 1, kdaOpt_AllowCancel | kdaOpt_StayOnTop);
    Action->Start(L("Two"), 1, {});
    // A captured level among plain ones, so that the reset has to clear both counters.
    Action->StartCaptureMain(L("Three"), 1, {});
    Action->Start(L("Four"), 1, {});
    ASSERT_FALSE(MainWindow()->isEnabled());
    ResetActionWindow();
    EXPECT_EQ(Action->UsageCnt(), 0);
    EXPECT_EQ(Action->MainCaptured(), 0);
    EXPECT_FALSE(Action->isVisible());
    EXPECT_FALSE(Flags().ActionRunning);
    EXPECT_TRUE(MainWindow()->isEnabled());
    EXPECT_EQ(UiContext::Get().ScreenCursor(), 0);
    EXPECT_EQ(Action->ProcessTimer(), nullptr);
    // Stay on top was asked for by the first level and must not stick to later actions.
    EXPECT_FALSE(Action->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // The window works as before.
    Action->Start(L("Again"), 1, {});
    EXPECT_TRUE(Action->isVisible());
    Action->Stop();
    EXPECT_FALSE(Action->isVisible());
}

TEST_F(KActionTest, TheRemainingTimeAppearsWithTheFirstTick)
{
    Action->Start(L("Long"), 200, {});
    ASSERT_NE(Action->ProcessTimer(), nullptr);
    EXPECT_EQ(Action->ProcessTimer()->interval(), 5000);
    EXPECT_TRUE(Action->ProcessTimer()->isActive());
    EXPECT_FALSE(Action->PNProcessTime->isVisible());
    const int baseHeight = Action->ActionBaseHeight();

    AdvanceSeconds(5);
    // The tick is called by hand, so the test need not wait for the timer's 5 seconds. With
    // position 0 there is no estimate and the text stays at Calculation.
    Action->ProcessTimerTick();   // no position yet
    EXPECT_TRUE(Action->PNProcessTime->isVisible());
    EXPECT_EQ(Action->height(), baseHeight + 2 * Action->ImageTime->height());
    EXPECT_EQ(Action->LBProcessTime->text(), L("Remaining time:  Calculation..."));

    Action->SetPosition(50);
    AdvanceSeconds(15);
    // By now 20 s have passed for 50 of 200 steps: 80 s in all, 60 left.
    Action->ProcessTimerTick();
    EXPECT_EQ(Action->LBProcessTime->text(), L("Remaining time:  60 Seconds"));

    Action->Stop();
    EXPECT_EQ(Action->ProcessTimer(), nullptr);
    EXPECT_FALSE(Action->PNProcessTime->isVisible());
    EXPECT_EQ(Action->height(), baseHeight);

    // The next action starts with the first text again.
    Action->Start(L("Next"), 10, {});
    EXPECT_EQ(Action->LBProcessTime->text(), L("Remaining time:  Calculation..."));
    Action->Stop();
}

TEST_F(KActionTest, AStartStopPairFromAReenteredHandlerCountsCorrectly)
{
    int innerLevels = -1;
    // Runs while the outer Start processes pending events.
    QTimer::singleShot(0, Action, [this, &innerLevels] {
        Action->Start(L("Inner"), 1, {});
        innerLevels = Action->UsageCnt();
        Action->Stop();
    });
    Action->Start(L("Outer"), 5, {});
    ProcessEvents();
    // The outer level has to be counted before its Start handles events. Otherwise the inner Start
    // would be the first level and its Stop would close the window under the outer action.
    EXPECT_EQ(innerLevels, 2);
    EXPECT_EQ(Action->UsageCnt(), 1);
    EXPECT_TRUE(Action->isVisible());
    EXPECT_FALSE(MainWindow()->isEnabled());
    EXPECT_TRUE(Flags().ActionRunning);
    Action->Stop();
    EXPECT_EQ(Action->UsageCnt(), 0);
    EXPECT_FALSE(Action->isVisible());
    EXPECT_TRUE(MainWindow()->isEnabled());
}

TEST_F(KActionTest, CaptureMainOpensOnlyWhenIdleAndClosesOnlyWhatItOpened)
{
    Action->StartCaptureMain(L("Recalculation"), 4, kdaOpt_AllowCancel);
    EXPECT_EQ(Action->UsageCnt(), 1);
    EXPECT_TRUE(Action->MainCapturedStart());
    Action->StartCaptureMain(L("Object 2"), 8, {});   // nested capture: resets the level
    EXPECT_EQ(Action->UsageCnt(), 1);
    EXPECT_EQ(Action->Max(), 8);
    EXPECT_EQ(Action->AL1->text(), L("Object 2"));
    // Ends the nested capture alone; the level belongs to the first capture and stays open until
    // that one is stopped.
    Action->StopCaptureMain();
    EXPECT_EQ(Action->UsageCnt(), 1);
    Action->StopCaptureMain();
    EXPECT_EQ(Action->UsageCnt(), 0);
    EXPECT_FALSE(Action->isVisible());

    // A capture inside an action that was started plainly leaves that action running.
    Action->Start(L("Outer"), 10, {});
    Action->StartCaptureMain(L("Captured"), 3, {});
    // This capture found an action running, so it opened no level and closes none.
    Action->StopCaptureMain();
    EXPECT_EQ(Action->UsageCnt(), 1);
    EXPECT_TRUE(Action->isVisible());
    Action->Stop();
    Action->StopCaptureMain();   // unbalanced: nothing happens
    EXPECT_EQ(Action->MainCaptured(), 0);
}

TEST_F(KActionTest, TheDownloadDisplayAndItsCancelButton)
{
    int aborts = 0;
    KolvexInteraction().SetDownloadAbortHook([&aborts] { ++aborts; });
    Action->Start(L("Download"), 2, {});
    Action->SetWebStandAlone();
    EXPECT_FALSE(Action->StdPanel->isVisible());
    EXPECT_TRUE(Action->WebPanel->isVisible());
    EXPECT_EQ(Action->WebPanel->y(), 0);
    Action->SetWebBarMax(1000);
    Action->SetWebBarPosition(250);
    Action->SetWebBarLabelCaption(L("Data transfer..."));
    Action->SetLBCCaption(L("250 of 1000"));
    EXPECT_EQ(Action->WebBarMax(), 1000);
    EXPECT_EQ(Action->PBar->value(), 250);
    EXPECT_EQ(Action->WebLB1->text(), L("Data transfer..."));
    EXPECT_EQ(Action->LBC->text(), L("250 of 1000"));
    EXPECT_EQ(Action->BtWebCancel->text(), L("Cancel"));
    QTest::mouseClick(Action->BtWebCancel, Qt::LeftButton);
    EXPECT_EQ(aborts, 1);
    Action->Stop();
    Action->ResetWebStandAlone();
    // The window is closed by now, so isVisible would be false for both panels; isVisibleTo tells
    // what would show once it is open again.
    EXPECT_TRUE(Action->StdPanel->isVisibleTo(Action));
    EXPECT_FALSE(Action->WebPanel->isVisibleTo(Action));
    EXPECT_EQ(Action->height(), Action->ActionBaseHeight());
}

TEST_F(KActionTest, CodeWithoutWidgetsReachesTheWindowThroughTheInteraction)
{
    IKolvexInteraction& interaction = KolvexInteraction();
    interaction.Start(L("Model work"), 3, {});
    EXPECT_TRUE(Action->isVisible());
    EXPECT_TRUE(interaction.ActionVisible());
    interaction.SetActionTxtInc(L("first"));
    EXPECT_EQ(interaction.Position(), 1);
    EXPECT_EQ(Action->AL1->text(), L("first"));
    interaction.Stop();
    EXPECT_FALSE(Action->isVisible());

    // The flags are the UiContext's.
    interaction.SetSuppressRequiredCheck(true);
    EXPECT_TRUE(Flags().SuppressRequiredCheck);
    Flags().SuppressRequiredCheck = false;

    // Questions go to the message dialog.
    TModalDialogDriver driver;
    // Has to be set before Ask, which waits for the answer. No is the default, so mrYes shows that
    // the click was what counted.
    driver.ExpectClick(L("&Yes"));
    EXPECT_EQ(interaction.Ask(L("Replace the table?"), L("Import"), {mbYes, mbNo}, mbNo, mtConfirmation), mrYes);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, L("Replace the table?"));

    // Without the window, progress calls do nothing.
    FreeKAction();
    // The pointer is dead after the free. The tear-down frees the window through FreeKAction, not
    // through this pointer.
    Action = nullptr;
    interaction.Start(L("Nobody sees it"), 1, {});
    EXPECT_EQ(interaction.Position(), 0);
    interaction.Stop();
    // The reset also has to work when there is no window.
    ResetActionWindow();
}

// A queued call runs once; one queued from within runs only at the next run, since the inner
// call does nothing.
TEST_F(KActionTest, PendingEventsRunOnceAndANestedRunDoesNothing)
{
    IKolvexInteraction& interaction = KolvexInteraction();
    QObject receiver;
    QStringList ran;
    QMetaObject::invokeMethod(
        &receiver,
        [&] {
            ran.append(L("outer"));
            QMetaObject::invokeMethod(&receiver, [&] { ran.append(L("inner")); }, Qt::QueuedConnection);
            // If the nested run delivered events, inner would stand before outer done in the list.
            interaction.ProcessPendingEvents();
            ran.append(L("outer done"));
        },
        Qt::QueuedConnection);
    interaction.ProcessPendingEvents();
    EXPECT_EQ(ran, (QStringList{L("outer"), L("outer done")}));
    interaction.ProcessPendingEvents();
    EXPECT_EQ(ran, (QStringList{L("outer"), L("outer done"), L("inner")}));
}

} // namespace
} // namespace KAction_test

#include "KAction_test.moc"
