/*
 * Checks the modal error dialog from the moment an exception is raised to the saved, mailed,
 * queued or logged report. ShowException blocks while the dialog is open, so a test first hands
 * its clicks and checks to TModalDialogDriver as callbacks, copies what they see into locals, and
 * compares these after the call returns. Clicks that open a second modal window are posted with a
 * zero timer, so that they run inside the loop of the first. The fixture creates the dialog and a
 * trace hook for every test. Settings that outlive a test, such as PATH, silent mode and the
 * registry entry, are put back by the test that changes them.
 */
#include "ui/forms/KolvexErrorDlg.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/ui/forms/UiMessages_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KAction.h"
#include "core/util/KolvexBuildInfo.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/UiContext.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexTraceHook.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <stdexcept>

namespace KolvexErrorDlg_test {
namespace {

// Gives a report of three entries. The last one contains a line break but still counts as a single
// entry, which the browsing, saving and logging tests rely on.
EKolvexError ThreeLineError()
{
    EKolvexError error = EKolvexError::CreateStr(QStringLiteral("first line"));
    error.AddErrorLine(QStringLiteral("second"));
    error.AddErrorLine(QStringLiteral("third\nwith break"));
    return error;
}

// Sends a mouse press and release to the middle of the button, so a disabled button does not
// react.
void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

class ErrorDlgTest : public TKolvexUiMessagesTest {
protected:
    void SetUp() override
    {
        TKolvexUiMessagesTest::SetUp();
        Dlg = CreateKolvexErrorDlg();
        // Collects the message of each traced exception. The hook captures the fixture, so it must
        // be gone before the fixture is destroyed.
        SetTraceExceptionHook([this](const std::exception& e) { Traced.append(ExceptionMessage(e)); });
    }
    void TearDown() override
    {
        // Removed first, so that nothing is traced into the fixture while the rest is torn down.
        // Some tests have already freed the dialog by now, so FreeKolvexErrorDlg has to accept a
        // second call.
        SetTraceExceptionHook({});
        FreeErrorGlobals();
        FreeKolvexErrorDlg();
        TKolvexUiMessagesTest::TearDown();
    }

    // What the dialog shows: the memo, and whether Prev and Next are enabled.
    struct TShown {
        QString Memo;
        bool Prev = false;
        bool Next = false;
    };
    // Returns copies, so a snapshot stays as it was when the dialog browses on or closes.
    TShown Shown() const { return {Dlg->KolvexMsgMemo->toPlainText(), Dlg->Prev->isEnabled(), Dlg->Next->isEnabled()}; }

    // A fake xdg-email first on PATH that records its arguments.
    void InstallFakeMail()
    {
        // Saved before PATH is changed; RestorePath puts this value back.
        FPath = qgetenv("PATH");
        // The script ends each argument with a NUL, a byte that cannot occur inside an argument,
        // so blanks and line breaks survive. It writes to a .part file and renames it at the end,
        // so the log appears under its final name only when it is complete.
        const QString script = Write(QStringLiteral("bin/xdg-email"),
                                     "#!/bin/sh\n"
                                     ": > \"$KOLVEX_FAKE_MAIL_LOG.part\"\n"
                                     "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$KOLVEX_FAKE_MAIL_LOG.part\"; done\n"
                                     "mv \"$KOLVEX_FAKE_MAIL_LOG.part\" \"$KOLVEX_FAKE_MAIL_LOG\"\n"
                                     "exit 0\n");
        QFile(script).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The fake directory goes in front and the old PATH stays behind it, because the script
        // itself still needs mv.
        qputenv("PATH", Path(QStringLiteral("bin")).toUtf8() + ':' + FPath);
        qputenv("KOLVEX_FAKE_MAIL_LOG", Path(QStringLiteral("mail.log")).toUtf8());
    }
    void RestorePath()
    {
        // An empty value means that no PATH was saved, and then the current one must stay.
        if (!FPath.isEmpty())
            qputenv("PATH", FPath);
        qunsetenv("KOLVEX_FAKE_MAIL_LOG");
    }
    QStringList MailArguments() const
    {
        QByteArray bytes = Read(Path(QStringLiteral("mail.log")));
        QStringList args;
        // A missing log gives an empty list. The loop counts on the NUL after each argument: for
        // "--utf8" the end is at 6, the first 6 bytes become the argument, and reading goes on at
        // 7.
        while (!bytes.isEmpty() && bytes != "<missing>") {
            const qsizetype end = bytes.indexOf('\0');
            args.append(QString::fromUtf8(bytes.left(end)));
            bytes = bytes.mid(end + 1);
        }
        return args;
    }

    TKolvexErrorDlg* Dlg = nullptr;
    QStringList Traced;
    QByteArray FPath;
};

TEST_F(ErrorDlgTest, ExceptionFromATimerSlotReachesTheDialog)
{
    QTimer timer;
    timer.setSingleShot(true);
    // The exception leaves the slot during event processing, so it can reach the dialog only
    // through the application's exception handling and not through a call in this test.
    QObject::connect(&timer, &QTimer::timeout, [] { throw EKolvexError::CreateStr(QStringLiteral("timer failed")); });
    TModalDialogDriver driver;
    QString memo;
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) {
        memo = Dlg->KolvexMsgMemo->toPlainText();
        Click(Dlg->OKBtn);
    });
    // The timer fires once events are processed, so the driver already knows what to do when the
    // dialog opens.
    timer.start(0);
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].ClassName, QStringLiteral("TKolvexErrorDlg"));
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Kolvex protocol report"));
    EXPECT_EQ(memo, QStringLiteral("timer failed"));
    EXPECT_EQ(Traced, QStringList{QStringLiteral("timer failed")});
    EXPECT_FALSE(Dlg->isVisible());
    // The dialog must not keep hold of the exception after it has closed.
    EXPECT_EQ(Dlg->TheException, nullptr);
}

TEST_F(ErrorDlgTest, BrowsingShowsTheNewestLineFirst)
{
    TModalDialogDriver driver;
    QList<TShown> seen;
    QStringList texts;
    // Walks through the entries: newest, middle, oldest, and back to the middle. Prev is off at
    // the newest entry, Next is off at the oldest, and both are on in between.
    driver.Expect([&](QWidget*, const TModalDialogRecord& record) {
        texts = record.Buttons;
        seen.append(Shown());
        Click(Dlg->Next);
        seen.append(Shown());
        Click(Dlg->Next);
        seen.append(Shown());
        Click(Dlg->Prev);
        seen.append(Shown());
        // The report lines carry CR LF inside an entry, while the memo shows the same break as a
        // single line feed.
        EXPECT_EQ(Dlg->ReportLines(), (QStringList{QStringLiteral("third\r\nwith break"), QStringLiteral("second"),
                                                   QStringLiteral("first line")}));
        // This error was created without a help topic, so there is nothing for the button to open.
        EXPECT_FALSE(Dlg->BtnHelp->isVisible());
        Click(Dlg->OKBtn);
    });
    Dlg->ShowException(nullptr, ThreeLineError());
    // ASSERT stops the test here if the callback did not run to its end; the indexes below would
    // otherwise go past the list.
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0].Memo, QStringLiteral("third\nwith break"));
    EXPECT_FALSE(seen[0].Prev);
    EXPECT_TRUE(seen[0].Next);
    EXPECT_EQ(seen[1].Memo, QStringLiteral("second"));
    EXPECT_TRUE(seen[1].Prev);
    EXPECT_TRUE(seen[1].Next);
    EXPECT_EQ(seen[2].Memo, QStringLiteral("first line"));
    EXPECT_TRUE(seen[2].Prev);
    EXPECT_FALSE(seen[2].Next);
    EXPECT_EQ(seen[3].Memo, QStringLiteral("second"));
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Save"), QStringLiteral("OK")}));
}

TEST_F(ErrorDlgTest, CancelledActionShowsOnlyItsMessage)
{
    EKolvexError cancelled = EKolvexError::CreateRes(3014);
    // Gives the report a second entry. For a cancelled action it must stay out of sight, which is
    // why both browse buttons are expected to be off.
    cancelled.AddErrorLine(QStringLiteral("while importing"));
    TModalDialogDriver driver;
    TShown shown;
    driver.Expect([&](QWidget*, const TModalDialogRecord&) {
        shown = Shown();
        Click(Dlg->OKBtn);
    });
    Dlg->ShowException(nullptr, cancelled);
    EXPECT_EQ(shown.Memo, QStringLiteral("The action was stopped by the user."));
    EXPECT_FALSE(shown.Prev);
    EXPECT_FALSE(shown.Next);
}

TEST_F(ErrorDlgTest, ForeignExceptionsGoToTheEarlierHandler)
{
    TModalDialogDriver driver;
    Dlg->ShowException(nullptr, std::runtime_error("not ours"));
    EXPECT_TRUE(driver.Records().isEmpty());
    // The handler of the fixture was in place before the dialog was created and receives what the
    // dialog does not handle itself.
    EXPECT_EQ(Exceptions, QStringList{QStringLiteral("not ours")});
    Exceptions.clear();

    // Without an earlier handler the dialog shows it, with browsing disabled.
    FreeKolvexErrorDlg();
    {
        // The dialog is freed before this guard and created again inside it, so that it finds an
        // empty handler as the earlier one.
        TKExceptionHandlerGuard none({});
        Dlg = CreateKolvexErrorDlg();
        TShown shown;
        driver.Expect([&](QWidget*, const TModalDialogRecord&) {
            shown = Shown();
            Click(Dlg->OKBtn);
        });
        // The text of a foreign exception stays one entry even with a line break in it, so there
        // is nothing to browse.
        Dlg->ShowException(nullptr, std::runtime_error("not ours\neither"));
        EXPECT_EQ(shown.Memo, QStringLiteral("not ours\neither"));
        EXPECT_FALSE(shown.Prev);
        EXPECT_FALSE(shown.Next);
        // Freed while the guard is still in scope, so the empty handler is seen to return before
        // the guard restores the fixture's own.
        FreeKolvexErrorDlg();
        EXPECT_FALSE(bool(TKolvexApplication::Instance()->OnException())) << "the earlier (default) handler is back";
    }
    // The object is gone, and the member must not keep pointing at it.
    Dlg = nullptr;
}

TEST_F(ErrorDlgTest, HelpButtonOpensTheErrorsTopic)
{
    // The second argument is the help topic. It makes the Help button visible and arrives
    // unchanged at the help service.
    EKolvexError error = EKolvexError::CreateRes(3014, 2573);
    TModalDialogDriver driver;
    driver.Expect([&](QWidget*, const TModalDialogRecord&) {
        EXPECT_TRUE(Dlg->BtnHelp->isVisible());
        EXPECT_EQ(Dlg->BtnHelp->text(), QStringLiteral("Help"));
        Click(Dlg->BtnHelp);
        // Help does not close the dialog, so OK is still needed to let ShowException return.
        Click(Dlg->OKBtn);
    });
    Dlg->ShowException(nullptr, error);
    EXPECT_EQ(Help.Topics, QList<qint32>{2573});
}

TEST_F(ErrorDlgTest, SaveWritesTheReportLines)
{
    TModalDialogDriver driver;
    driver.Expect([&](QWidget*, const TModalDialogRecord&) {
        // The save dialog runs in its own loop: the click comes from a posted call.
        QTimer::singleShot(0, Dlg, [this] {
            Click(Dlg->BTSave);
            Click(Dlg->OKBtn);
        });
    });
    // Answers the second modal window. The click on Save returns when this window closes, and only
    // then is OK clicked in the error dialog.
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(Dir.path());
        // The two object names belong to Qt's own file dialog, so this works only as long as no
        // native one is used. The name is typed without a suffix, and the file is still expected
        // as report.txt.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("report"));
        Click(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save));
    });
    Dlg->ShowException(nullptr, ThreeLineError());
    EXPECT_EQ(driver.Records().size(), 2);
    // Newest entry first, each ended by CR LF, and the break inside the first entry is written as
    // CR LF too.
    EXPECT_EQ(Read(Path(QStringLiteral("report.txt"))), QByteArray("third\r\nwith break\r\nsecond\r\nfirst line\r\n"));
}

TEST_F(ErrorDlgTest, ExceptionsWhileShowingAreQueuedNotNested)
{
    QTimer timer;
    timer.setSingleShot(true);
    int raised = 0;
    QObject::connect(&timer, &QTimer::timeout, [&raised] {
        ++raised;
        throw EKolvexError::CreateStr(QStringLiteral("later failure %1").arg(raised));
    });
    TModalDialogDriver driver;
    QStringList memos;
    int queued = -1;
    QWidget* modalDuring = nullptr;
    QStringList tracedDuring;
    driver.Expect([&](QWidget*, const TModalDialogRecord&) {
        memos.append(Dlg->KolvexMsgMemo->toPlainText());
        // Posted, so that the waiting and the new exceptions happen inside the dialog's own loop,
        // while it is open.
        QTimer::singleShot(0, Dlg, [&] {
            // The timer is single-shot, so each round starts it again and waits long enough for it
            // to fire and throw once.
            for (int i = 0; i < 2; ++i) {
                timer.start(0);
                QTest::qWait(20);
            }
            // Sampled before OK is clicked, because closing the dialog starts to work off the
            // queue.
            queued = Dlg->QueuedReports();
            modalDuring = QApplication::activeModalWidget();
            tracedDuring = Traced;
            Click(Dlg->OKBtn);
        });
    });
    // One expectation for each queued report: after the first is closed, the others are shown one
    // after the other.
    for (int i = 0; i < 2; ++i) {
        driver.Expect([&](QWidget*, const TModalDialogRecord&) {
            memos.append(Dlg->KolvexMsgMemo->toPlainText());
            Click(Dlg->OKBtn);
        });
    }
    InitErrorLog();
    // Returns only after the queued reports have been shown as well, so all three memos are
    // present below.
    Dlg->ShowException(nullptr, EKolvexError::CreateStr(QStringLiteral("first failure")));
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(queued, 2);
    EXPECT_EQ(modalDuring, Dlg) << "no second dialog over the first";
    // Reports are traced when they arrive, not when they are shown: the two later ones are listed
    // while the first is still open.
    EXPECT_EQ(tracedDuring, (QStringList{QStringLiteral("first failure"), QStringLiteral("later failure 1"),
                                         QStringLiteral("later failure 2")}));
    EXPECT_EQ(memos, (QStringList{QStringLiteral("first failure"), QStringLiteral("later failure 1"),
                                  QStringLiteral("later failure 2")}));
    EXPECT_EQ(Traced.size(), 3) << "each report traced once";
    // The log ends each report with an empty line, so counting the empty lines counts the reports.
    EXPECT_EQ(ErrorLogLines().count(QString()), 3) << "each report logged once";
    EXPECT_EQ(Dlg->QueuedReports(), 0);
}

TEST_F(ErrorDlgTest, QueueHoldsTwentyReportsAndCountsTheRest)
{
    TModalDialogDriver driver;
    int queued = 0;
    int dropped = 0;
    driver.Expect([&](QWidget*, const TModalDialogRecord&) {
        // With the limit of 20 this raises 23 reports while the first is open: 20 are queued and 3
        // are dropped. The trace gets all of them and the first one, 1 + 23 = 24.
        for (int i = 0; i < TKolvexErrorDlg::MaxQueuedReports + 3; ++i)
            Dlg->ShowException(nullptr, EKolvexError::CreateStr(QStringLiteral("flood %1").arg(i)));
        queued = Dlg->QueuedReports();
        dropped = Dlg->DroppedReports();
        // Must be set before the click on OK, as the queue is worked off after it; one recorded
        // dialog at the end confirms that none of the queued reports opened a window.
        UiContext::Get().SetSilentMode(true);   // the queued ones pass without being shown
        Click(Dlg->OKBtn);
    });
    Dlg->ShowException(nullptr, EKolvexError::CreateStr(QStringLiteral("first")));
    UiContext::Get().SetSilentMode(false);
    EXPECT_EQ(queued, 20);
    EXPECT_EQ(dropped, 3);
    EXPECT_EQ(Traced.size(), 24) << "the dropped ones reach the trace too";
    EXPECT_EQ(driver.Records().size(), 1);
}

TEST_F(ErrorDlgTest, ShowingResetsTheActionWindow)
{
    MainWindow();
    TKAction* action = CreateKAction();
    action->Start(QStringLiteral("Import"), 10, kdaOpt_AllowCancel);
    // The second Start raises the usage count to 2, so ending a single action would not be enough;
    // the error has to bring the count down to 0.
    action->Start(QStringLiteral("Inner"), 5, {});
    ASSERT_EQ(action->UsageCnt(), 2);
    ASSERT_TRUE(UiContext::Get().ActionFlags().ActionRunning);
    TModalDialogDriver driver;
    // The three locals start with values that fail the checks below, so a callback that never ran
    // cannot pass.
    int usage = -1;
    bool running = true;
    bool visible = true;
    driver.Expect([&](QWidget*, const TModalDialogRecord&) {
        // Read while the dialog is open, which shows that the action is reset before the user sees
        // the error and not after the dialog closes.
        usage = action->UsageCnt();
        running = UiContext::Get().ActionFlags().ActionRunning;
        visible = action->isVisible();
        Click(Dlg->OKBtn);
    });
    Dlg->ShowException(nullptr, EKolvexError::CreateStr(QStringLiteral("broke the import")));
    EXPECT_EQ(usage, 0);
    EXPECT_FALSE(running);
    EXPECT_FALSE(visible);
}

TEST_F(ErrorDlgTest, SilentModeShowsNothingButTracesAndLogs)
{
    UiContext::Get().SetSilentMode(true);
    InitErrorLog();
    TModalDialogDriver driver;
    // Set by hand to show that an error ends the running action even when no window appears.
    UiContext::Get().ActionFlags().ActionRunning = true;
    Dlg->ShowException(nullptr, ThreeLineError());
    UiContext::Get().SetSilentMode(false);
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // The trace gets the first message alone, while the log gets every entry, newest first, and
    // then an empty line. Breaks inside an entry stay a plain line feed in the log, unlike in a
    // saved report.
    EXPECT_EQ(Traced, QStringList{QStringLiteral("first line")});
    EXPECT_EQ(ErrorLogLines(), (QStringList{QStringLiteral("third\nwith break"), QStringLiteral("second"),
                                            QStringLiteral("first line"), QString()}));
    EXPECT_FALSE(UiContext::Get().ActionFlags().ActionRunning);
}

TEST_F(ErrorDlgTest, SendToSupportHandsTheReportToTheMailProgram)
{
    InstallFakeMail();
    WriteRegistryString(QStringLiteral("System"), QStringLiteral("Support"), QStringLiteral("MailAddress"),
                        QStringLiteral("help@kolvex.example"));
    TModalDialogDriver driver;
    driver.Expect([&](QWidget*, const TModalDialogRecord&) {
        EXPECT_EQ(Dlg->lbl_SendSupport->text(), QStringLiteral("Send to Kolvex support"));
        // No posted call is needed here, since a successful hand-over opens no further window.
        Click(Dlg->btn_SendSupport);
        Click(Dlg->OKBtn);
    });
    Dlg->ShowException(nullptr, ThreeLineError());
    // Restored before the first ASSERT, which could leave the test early. The log is still found,
    // because MailArguments builds its path without the environment variable.
    RestorePath();
    EXPECT_EQ(driver.Records().size(), 1) << "no message after a hand-over";
    const QStringList args = MailArguments();
    // The six are the encoding switch, the subject switch and its text, the attachment switch and
    // its file, and the address at the end.
    ASSERT_EQ(args.size(), 6) << args.join(u'|').toStdString();
    EXPECT_EQ(args.mid(0, 3), (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                                           QStringLiteral("Build number: %1 from: %2")
                                               .arg(KolvexBuildId(), KolvexBuildTime())}));
    EXPECT_EQ(args[3], QStringLiteral("--attach"));
    const QString attachment = args[4];
    EXPECT_TRUE(attachment.endsWith(QStringLiteral(".txt")));
    EXPECT_EQ(Read(attachment), QByteArray("third\r\nwith break\r\nsecond\r\nfirst line\r\n"));
    EXPECT_EQ(args[5], QStringLiteral("help@kolvex.example"));
    WriteRegistryString(QStringLiteral("System"), QStringLiteral("Support"), QStringLiteral("MailAddress"),
                        QStringLiteral("  "));
    EXPECT_EQ(KolvexSupportMailAddress(), KolvexDefaultSupportMailAddress()) << "a blank setting";
    // Takes the setting away again, since the next test expects the default address.
    EraseSystemRegistrySection(QStringLiteral("System"), QStringLiteral("Support"));
    // The mail program reads the attachment later: it goes at the end of the run.
    EXPECT_TRUE(TempFiles().contains(attachment));
    // The attachment is removed when the context is freed, so the context is ended here on
    // purpose. The dialog goes first.
    FreeKolvexErrorDlg();
    UiContext::Free();
    EXPECT_FALSE(QFileInfo::exists(attachment));
    // Builds the context again for the fixture's TearDown and later tests. The help service has to
    // be set once more, because it was registered with the context that was freed.
    UiContext::Init();
    LoadProgramCursors();
    CreateTransitionEffects();
    LoadGlobalImageLists();
    UiContext::Get().SetHelpService(&Help);
}

TEST_F(ErrorDlgTest, DefaultSupportAddressComesFromTheBuild)
{
    EXPECT_EQ(KolvexSupportMailAddress(), KolvexDefaultSupportMailAddress());
    EXPECT_FALSE(KolvexBuildId().isEmpty());
}

TEST_F(ErrorDlgTest, WithoutAMailProgramTheGeneralErrorIsShown)
{
    FPath = qgetenv("PATH");
    QDir().mkpath(Path(QStringLiteral("empty")));
    // Replaces PATH completely with an empty directory, so that a mail program installed on the
    // machine cannot be found. FPath is filled by hand above so that RestorePath works here too.
    qputenv("PATH", Path(QStringLiteral("empty")).toUtf8());
    TModalDialogDriver driver;
    driver.Expect([&](QWidget*, const TModalDialogRecord&) {
        // The failing hand-over opens a message with its own modal loop, so the click must come
        // from a posted call. The second expectation closes that message, and then OK closes the
        // dialog.
        QTimer::singleShot(0, Dlg, [this] {
            Click(Dlg->btn_SendSupport);
            Click(Dlg->OKBtn);
        });
    });
    driver.ExpectClick(QStringLiteral("OK"));
    Dlg->ShowException(nullptr, ThreeLineError());
    RestorePath();
    ASSERT_EQ(driver.Records().size(), 2);
    QString text = driver.Records()[1].Text;
    // Line breaks in the message are ignored, so the comparison covers its wording alone.
    text.remove(u'\n');
    EXPECT_EQ(text, QStringLiteral("General error. Possibly there is no E-Mail client installed."));
    EXPECT_EQ(driver.Records()[1].Title, QStringLiteral("Error"));
    EXPECT_EQ(driver.Records()[1].Icon, QStringLiteral("error"));
}

TEST_F(ErrorDlgTest, BaseFormsPlaceTheDialogThroughTheHook)
{
    DefineErrorDlgPos(QPoint(400, 300));
    // Allows for rounding, as QRect::center() works on whole pixels: a frame 400 wide starting at
    // 200 has its centre at 399, not 400.
    EXPECT_LE(qAbs(Dlg->frameGeometry().center().x() - 400), 2);
    EXPECT_LE(qAbs(Dlg->frameGeometry().center().y() - 300), 2);
    FreeKolvexErrorDlg();
    // Freeing the dialog also takes its hook out of the context, and DefineErrorDlgPos must then
    // accept a call without one.
    EXPECT_FALSE(bool(UiContext::Get().ErrorDlgPosHook()));
    DefineErrorDlgPos(QPoint(10, 10));   // nothing to place now
    Dlg = nullptr;
}

} // namespace
} // namespace KolvexErrorDlg_test
