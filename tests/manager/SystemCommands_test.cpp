// The administration commands of the system tree, started on the real main window: the
// edit-security password in its three modes with the entries a user makes, the dialog that
// sends the system configuration (its radio and check-box states, the archive handed to a
// recording mail sender, its password, its masked main ini file, its deletion, a cancelled
// packing) and the shutdown notice.

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TExtIniFile.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/SecretStore.h"
#include "core/util/TextScramblers.h"
#include "manager/MainForm.h"
#include "manager/SystemCommands.h"
#include "tests/manager/nodes/SystemTree_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexErrorDlg.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <zip.h>

#include <gtest/gtest.h>

namespace SystemCommands_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

QString M(quint16 id)
{
    // Expected texts are looked up by number, so the tests compare with the program's own messages
    // and not with a wording repeated here.
    return MessageText(id);
}

// Clicks the only button of a message box.
void ClickFirstButton(QWidget* dialog, const TModalDialogRecord& record)
{
    // value(0) gives an empty entry instead of failing when the box has no buttons.
    TModalDialogDriver::ClickButton(dialog, record.Buttons.value(0));
}

// Closes the message box that a dialog's handler opens while a driver action of that dialog
// runs (the driver's own timer does not fire again inside its action): records it and presses
// its first button.
class TNestedBoxCloser : public QObject {
public:
    // Owner is the dialog whose action is running. It is modal itself, so the closer has to know
    // it to tell it from the box opened on top.
    explicit TNestedBoxCloser(QWidget* Owner) : FOwner(Owner)
    {
        // The click that opens the box does not return until the box is closed. The box runs its
        // own event loop, though, and this timer fires inside it.
        connect(&FTimer, &QTimer::timeout, this, [this] {
            QWidget* box = QApplication::activeModalWidget();
            // No box yet, only the dialog itself: keep polling.
            if (!box || box == FOwner)
                return;
            // Stopped before the click, so one closer handles one box and cannot fire again while
            // the click is being processed.
            FTimer.stop();
            // Described before the button is pressed, while the box still exists with its texts.
            Record = TModalDialogDriver::Describe(box);
            Seen = true;
            TModalDialogDriver::ClickButton(box, Record.Buttons.value(0));
        });
        FTimer.start(20);
    }
    TModalDialogRecord Record;
    bool Seen = false;

private:
    QWidget* FOwner;
    // A member, so polling ends with the closer even when no box ever appeared.
    QTimer FTimer;
};

class SystemCommandsTest : public SystemTreeTest {
protected:
    void SetUp() override
    {
        SystemTreeTest::SetUp();
        // The store lies in the test's own folder, so secrets saved by one test are not found by
        // another. The base SetUp must have run, since it sets TestFolder and Window.
        InitKolvexSecretStore(std::make_unique<TKolvexFileSecretStore>(TestFolder + Q("secrets")));
        RegisterSystemTreeMethods(Window->MethodHandler());
        SetEditMode(false);
    }
    void TearDown() override
    {
        // Drops the recording sender, which holds a pointer to this test object and must not
        // outlive it.
        TMethSendSysData::InstallMailSender({});
        FreeKolvexSecretStore();
        SystemTreeTest::TearDown();
    }

    QString IniFile() const { return ProgramConfig()->KolvexIniFileName(); }
    void StorePassword(const QString& Password)
    {
        TExtIniFile ini(IniFile());
        // The minimum iteration count keeps the hashing short.
        WriteSystemPassword(ini, Password, SystemPasswordMinIterations);
    }
    QString StoredRecord() const
    {
        // Opened anew for each call, so the value comes from what the dialog has written and not
        // from an object filled earlier. A missing entry gives an empty string.
        TExtIniFile ini(IniFile());
        return ini.ReadString(Q("System"), Q("SysPassword"), QString());
    }
    // Starts the command on the node; the action runs on its dialog.
    template <class T>
    void Start(TMethodIdent Ident, TK_Kolvex* Node, const std::function<void(T&)>& Action)
    {
        // Queued before the command is started, because the dialog opens and is handled while the
        // test is still inside this function. That is also why the actions may capture the test's
        // local variables by reference.
        Driver.Expect([Action](QWidget* dialog, const TModalDialogRecord&) {
            T* form = qobject_cast<T*>(dialog);
            // A failed assertion leaves only this lambda: the action is skipped and the test goes
            // on after Start.
            ASSERT_NE(form, nullptr);
            Action(*form);
        });
        Window->ShowKolvexMethod(Ident, -1, nullptr, {}, Node, ewpt_Ignore, {});
        ProcessEvents();
    }
    // Types the texts and presses OK; a message box that follows is recorded and closed.
    TModalDialogRecord Enter(TSysPass& Form, const QString& Password, const QString& Confirmation)
    {
        // Emptied first because typing adds to what is there. After the length test the field
        // holds 20 characters, and without this no letter of the next password would fit.
        Form.EDPass->clear();
        Form.EDConf->clear();
        // Real key events take the path of a user's entry, including the textEdited signal, which
        // setText does not emit.
        QTest::keyClicks(Form.EDPass, Password);
        // The field is hidden when a stored password is only checked; Confirmation is then
        // ignored.
        if (Form.EDConf->isVisibleTo(&Form))
            QTest::keyClicks(Form.EDConf, Confirmation);
        // Has to exist before the click, which returns only after a message box has been closed.
        // If none opens, the record stays empty, and callers read its empty Text as "entry
        // accepted".
        TNestedBoxCloser closer(&Form);
        QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
        return closer.Record;
    }

    TModalDialogDriver Driver;
};

// ---------------------------------------------------------------------------------------------
// The password

TEST_F(SystemCommandsTest, PasswordDialogChoosesItsModeFromTheState)
{
    // Values copied out of the form, so they can be compared after the dialog is gone.
    struct Seen {
        QString Title;
        QString Info;
        bool Confirmation = false;
        bool NewPassword = false;
    };
    // Opens the dialog, notes its state and cancels, so looking changes nothing for the next of
    // the three cases.
    const auto look = [this] {
        Seen seen;
        Start<TSysPass>(CWT_SysPass, &Root(), [&seen](TSysPass& form) {
            seen = {form.windowTitle(), form.LB1->text(), form.EDConf->isVisibleTo(&form), form.NewPassword};
            form.ButtonCancel->click();
        });
        return seen;
    };
    // None stored: set one, with confirmation.
    Seen none = look();
    EXPECT_EQ(none.Title, M(2501));
    EXPECT_EQ(none.Info, M(2502));
    EXPECT_TRUE(none.Confirmation);
    EXPECT_TRUE(none.NewPassword);
    // One stored: check it, without confirmation.
    StorePassword(Q("ADMIN7"));
    Seen stored = look();
    EXPECT_EQ(stored.Title, M(2501));
    EXPECT_EQ(stored.Info, M(2506));
    EXPECT_FALSE(stored.Confirmation);
    EXPECT_FALSE(stored.NewPassword);
    // Already lifted: change it.
    ProgramConfig()->GetConfigSystem()->FreeLookSysObjects();
    // The password is still stored at this point, but the lifted lock decides: the dialog offers a
    // change (2507) instead of asking for the old entry.
    Seen lifted = look();
    EXPECT_EQ(lifted.Title, M(2507));
    EXPECT_EQ(lifted.Info, M(2509));
    EXPECT_TRUE(lifted.Confirmation);
    EXPECT_TRUE(lifted.NewPassword);
    EXPECT_TRUE(Driver.Unexpected().isEmpty());
}

TEST_F(SystemCommandsTest, PasswordDialogRefusesEveryNodeButTheRoot)
{
    // No dialog is expected here, so one that opened would show up in the driver's lists. Events
    // are processed before the check to catch a dialog that opens late.
    Window->ShowKolvexMethod(CWT_SysPass, -1, nullptr, {}, ExpandedRoot().GetSystemClass<TKOMSY_Dictionaries>(),
                             ewpt_Ignore, {});
    ProcessEvents();
    EXPECT_TRUE(Driver.Records().isEmpty());
    EXPECT_TRUE(Driver.Unexpected().isEmpty());
}

TEST_F(SystemCommandsTest, NewPasswordEntriesAreCheckedAndOnlyAHashIsStored)
{
    struct Row {
        const char* Password;
        const char* Confirmation;
        quint16 Message;
    };
    // The second row fixes the order of the checks: "abc" and "ab c" differ, yet the answer is
    // 2510 for the space and not 2505 for the mismatch. Only two well-formed entries, as in the
    // third row, get as far as 2505.
    const Row rows[] = {
        {"ab-1", "ab-1", 2510},
        {"abc", "ab c", 2510},
        {"abc1", "abc2", 2505},
    };
    QStringList shownTexts;
    QStringList shownCaptions;
    bool closed = false;
    Start<TSysPass>(CWT_SysPass, &Root(), [&](TSysPass& form) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.Password);
            const TModalDialogRecord box = Enter(form, Q(row.Password), Q(row.Confirmation));
            shownTexts.append(box.Text);
            shownCaptions.append(box.Title);
            EXPECT_EQ(box.Text, M(row.Message));
            // After each refusal both fields are empty, the focus is back on the password and the
            // dialog is still open, so every row starts from the same state.
            EXPECT_TRUE(form.EDPass->text().isEmpty());
            EXPECT_TRUE(form.EDConf->text().isEmpty());
            EXPECT_EQ(form.focusWidget(), form.EDPass);
            EXPECT_TRUE(form.isVisible());
        }
        // 21 characters cannot be typed; lower case becomes upper case.
        QTest::keyClicks(form.EDPass, Q("abcdefghijklmnopqrstu"));
        EXPECT_EQ(form.EDPass->text(), Q("ABCDEFGHIJKLMNOPQRST"));
        // The two entries differ in case only and still match, since both fields turn their input
        // into upper case.
        EXPECT_TRUE(Enter(form, Q("secret7"), Q("SECRET7")).Text.isEmpty());
        // Read inside the action, where the form is known to exist.
        closed = !form.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(shownCaptions, (QStringList{M(2501), M(2501), M(2501)}));
    EXPECT_TRUE(Driver.Unexpected().isEmpty());
    const QString record = StoredRecord();
    EXPECT_TRUE(IsSystemPasswordRecord(record));
    EXPECT_FALSE(record.contains(Q("SECRET7"), Qt::CaseInsensitive));
    // Also rules out the password merely encoded as Base64. This comparison keeps the case, which
    // carries meaning in Base64.
    EXPECT_FALSE(record.contains(QString::fromLatin1(Q("SECRET7").toUtf8().toBase64())));
    TExtIniFile ini(IniFile());
    EXPECT_TRUE(CheckSystemPassword(ini, Q("SECRET7")));
    // Setting a password lifts the lock at once; it need not be entered a second time.
    EXPECT_TRUE(ProgramConfig()->GetConfigSystem()->SystemPasswordOK());
    EXPECT_TRUE(ProgramConfig()->GetConfigSystem()->SystemEdit());
}

TEST_F(SystemCommandsTest, AWrongPasswordKeepsTheLockAndTheRightOneLiftsIt)
{
    StorePassword(Q("ADMIN7"));
    bool closed = false;
    Start<TSysPass>(CWT_SysPass, &Root(), [&](TSysPass& form) {
        // This mode shows no confirmation field, so an empty string is passed for it.
        const TModalDialogRecord box = Enter(form, Q("admin8"), QString());
        EXPECT_EQ(box.Text, M(2508));
        EXPECT_EQ(box.Title, M(2501));
        EXPECT_TRUE(form.EDPass->text().isEmpty());
        EXPECT_EQ(form.focusWidget(), form.EDPass);
        // Checked between the two attempts: the wrong entry must leave the lock in place, while
        // the same dialog still accepts the right one.
        EXPECT_FALSE(ProgramConfig()->GetConfigSystem()->SystemEdit());
        // Typed in lower case, checked in upper case.
        EXPECT_TRUE(Enter(form, Q("admin7"), QString()).Text.isEmpty());
        closed = !form.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(ProgramConfig()->GetConfigSystem()->SystemPasswordOK());
    EXPECT_TRUE(Driver.Unexpected().isEmpty());
}

TEST_F(SystemCommandsTest, ChangingThePasswordCaptionsItsMessagesChangePassword)
{
    StorePassword(Q("ADMIN7"));
    ProgramConfig()->GetConfigSystem()->FreeLookSysObjects();
    Start<TSysPass>(CWT_SysPass, &Root(), [&](TSysPass& form) {
        // The same kind of mismatch as "abc1" and "abc2" above, with the same message 2505; only
        // the caption differs, 2507 instead of 2501.
        const TModalDialogRecord box = Enter(form, Q("new1"), Q("new2"));
        EXPECT_EQ(box.Text, M(2505));
        EXPECT_EQ(box.Title, M(2507));
        form.ButtonCancel->click();
    });
    // Cancel keeps the stored password.
    TExtIniFile ini(IniFile());
    EXPECT_TRUE(CheckSystemPassword(ini, Q("ADMIN7")));
}

// ---------------------------------------------------------------------------------------------
// Sending the configuration

struct TSentMail {
    QString Subject;
    QString RecipientAddress;
    QString FileName;
    // Noted while the sender runs, because the command may delete the archive after the sender
    // returns.
    bool FileExisted = false;
    QStringList Entries;
    // Both flags concern the KOLVEX.INI entry: opened without a password, and opened with the one
    // given to Inspect. For an empty password the second is a plain open too, so both come out
    // alike.
    bool OpensWithout = false;
    bool OpensWith = false;
    QByteArray Ini;
};

// Reads the archive as the mail program would get it.
TSentMail Inspect(const QString& Subject, const QString& Address, const QString& FileName, const QString& Password)
{
    TSentMail mail{Subject, Address, FileName, QFileInfo::exists(FileName), {}, false, false, {}};
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(FileName).constData(), ZIP_RDONLY, &error);
    // An archive that cannot be opened gives no entries and both flags false; FileExisted still
    // tells whether the file was there.
    if (!archive)
        return mail;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        const QString name = QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
        mail.Entries.append(name);
        // The other entries are only listed by name, not opened.
        if (name.compare(Q("KOLVEX.INI"), Qt::CaseInsensitive) != 0)
            continue;
        // No default password is set on the archive, so libzip refuses this call for an encrypted
        // entry. Success therefore means the entry is readable by anyone.
        if (zip_file_t* plain = zip_fopen_index(archive, zip_uint64_t(i), 0)) {
            mail.OpensWithout = true;
            zip_fclose(plain);
        }
        const QByteArray password = Password.toUtf8();
        zip_file_t* file = password.isEmpty() ? zip_fopen_index(archive, zip_uint64_t(i), 0)
                                              : zip_fopen_index_encrypted(archive, zip_uint64_t(i), 0, password.constData());
        if (file) {
            mail.OpensWith = true;
            char buffer[4096];
            zip_int64_t got = 0;
            // zip_fread returns 0 at the end and -1 on an error; either ends the loop.
            while ((got = zip_fread(file, buffer, sizeof buffer)) > 0)
                mail.Ini.append(buffer, qsizetype(got));
            zip_fclose(file);
        }
    }
    zip_close(archive);
    return mail;
}

class SendSysDataTest : public SystemCommandsTest {
protected:
    void SetUp() override
    {
        SystemCommandsTest::SetUp();
        // Puts a password record into the ini file, so the masking test has something that must be
        // missing from the archive.
        StorePassword(Q("ADMIN7"));
    }
    // A recording sender that reads the archive with the password and answers Result.
    void RecordMail(const QString& Password, qint32 Result)
    {
        // To be installed before the dialog is started. The archive is read during the call, as it
        // may be gone afterwards, and Result is what the command sees as the mail program's
        // answer.
        TMethSendSysData::InstallMailSender([this, Password, Result](const QString& Subject, const QString&,
                                                                    const QString& Address, const QString& FileName,
                                                                    const QPoint&) {
            Sent.append(Inspect(Subject, Address, FileName, Password));
            return Result;
        });
    }
    QList<TSentMail> Sent;
};

TEST_F(SendSysDataTest, RadioAndCheckBoxStates)
{
    // Compared as a whole, in the order checked, box enabled, edit enabled: {true, false, false}
    // is a ticked box the user can neither clear nor add a password to.
    struct State {
        bool Check;
        bool CheckEnabled;
        bool EditEnabled;
        bool operator==(const State&) const = default;
    };
    const auto state = [](TMethSendSysData& form) {
        return State{form.cbx_Psw->isChecked(), form.cbx_Psw->isEnabled(), form.tbx_Psw->isEnabled()};
    };
    // With a configured support password: to support the archive is protected by it.
    KolvexSecretStore().StoreSecret(KolvexSupportArchivePasswordSetting, Q("support-key"));
    Start<TMethSendSysData>(CWT_SendSysData, &Root(), [&](TMethSendSysData& form) {
        EXPECT_EQ(form.windowTitle(), M(5472));
        EXPECT_TRUE(form.rbt_SendKolvex->isChecked());
        EXPECT_EQ(state(form), (State{true, false, false}));
        // The configured password protects the archive but is not shown in the field.
        EXPECT_TRUE(form.tbx_Psw->text().isEmpty());
        form.rbt_SendElse->click();
        EXPECT_EQ(state(form), (State{true, true, true}));
        QTest::keyClicks(form.tbx_Psw, Q("mine"));
        form.cbx_Psw->click();
        // Clearing the box also discards the typed "mine", so no unseen password stays behind in
        // the disabled field.
        EXPECT_EQ(state(form), (State{false, true, false}));
        EXPECT_TRUE(form.tbx_Psw->text().isEmpty());
        form.cbx_Psw->click();
        EXPECT_EQ(state(form), (State{true, true, true}));
        form.rbt_SendKolvex->click();
        // Going back to support locks the box again, although the user could change it a moment
        // ago.
        EXPECT_EQ(state(form), (State{true, false, false}));
        form.ButtonCancel->click();
    });
    // Without one, sending to support claims no protection: the user may set a password.
    KolvexSecretStore().DeleteSecret(KolvexSupportArchivePasswordSetting);
    // A new dialog is started because the secret was deleted after the first one had closed.
    Start<TMethSendSysData>(CWT_SendSysData, &Root(), [&](TMethSendSysData& form) {
        EXPECT_TRUE(form.rbt_SendKolvex->isChecked());
        EXPECT_EQ(state(form), (State{false, true, false}));
        form.cbx_Psw->click();
        EXPECT_EQ(state(form), (State{true, true, true}));
        form.ButtonCancel->click();
    });
    EXPECT_TRUE(Driver.Unexpected().isEmpty());
}

TEST_F(SendSysDataTest, TheSupportArchiveIsProtectedMaskedAndKeptForTheMailProgram)
{
    KolvexSecretStore().StoreSecret(KolvexSupportArchivePasswordSetting, Q("support-key"));
    // The same password as the one stored, so Inspect can open the entry; the answer 0 counts as
    // handed over.
    RecordMail(Q("support-key"), 0);
    bool closed = false;
    Start<TMethSendSysData>(CWT_SendSysData, &Root(), [&](TMethSendSysData& form) {
        form.ButtonOK->click();
        closed = !form.isVisible();
    });
    EXPECT_TRUE(closed);
    // Stops the test here if nothing was sent, since first() must not be called on an empty list.
    ASSERT_EQ(Sent.size(), 1);
    const TSentMail& mail = Sent.first();
    EXPECT_EQ(mail.Subject, GetResMessageFmt(5360, {Q("0")}) + Q("; Kolvex-Build: K2421213"));
    EXPECT_EQ(mail.RecipientAddress, KolvexSupportMailAddress());
    EXPECT_TRUE(mail.FileExisted);
    EXPECT_TRUE(mail.Entries.contains(Q("KOLVEX.INI"), Qt::CaseInsensitive));
    // Only both results together prove the protection: the plain open fails, and the configured
    // password works.
    EXPECT_FALSE(mail.OpensWithout);
    EXPECT_TRUE(mail.OpensWith);
    // Makes the next check meaningful, as an ini file that could not be read would not contain the
    // entry either.
    EXPECT_FALSE(mail.Ini.isEmpty());
    EXPECT_FALSE(mail.Ini.contains("SysPassword"));
    // Handed over: the archive waits for the mail program and goes at program end.
    EXPECT_TRUE(QFileInfo::exists(mail.FileName));
    EXPECT_TRUE(TempFiles().contains(mail.FileName));
    // The test removes the archive itself, so it does not lie around for the rest of the run.
    QFile::remove(mail.FileName);
}

TEST_F(SendSysDataTest, AnArchiveForAnotherRecipientWithoutPasswordIsDeletedWhenNotHandedOver)
{
    // The answer 7 instead of 0 is the difference from the support test above: there the archive
    // is kept, here it must be deleted and no longer listed among the temporary files.
    RecordMail(QString(), 7);
    Start<TMethSendSysData>(CWT_SendSysData, &Root(), [&](TMethSendSysData& form) {
        form.rbt_SendElse->click();
        // No support password is stored in this test, so the box starts cleared and choosing
        // another recipient leaves it so.
        ASSERT_FALSE(form.cbx_Psw->isChecked());
        form.ButtonOK->click();
    });
    ASSERT_EQ(Sent.size(), 1);
    EXPECT_TRUE(Sent.first().RecipientAddress.isEmpty());
    EXPECT_TRUE(Sent.first().OpensWithout);
    EXPECT_FALSE(QFileInfo::exists(Sent.first().FileName));
    EXPECT_FALSE(TempFiles().contains(Sent.first().FileName));
}

TEST_F(SendSysDataTest, ACancelledPackingKeepsTheDialogOpen)
{
    // Installed although no mail is expected, so that one sent by mistake would be recorded in
    // Sent.
    RecordMail(QString(), 0);
    Interaction.CancelAtStep = 1;
    Start<TMethSendSysData>(CWT_SendSysData, &Root(), [&](TMethSendSysData& form) {
        form.ButtonOK->click();
        EXPECT_TRUE(form.isVisible());
        // The cancelled packing leaves the dialog open, so it has to be closed here for the
        // command to end.
        form.ButtonCancel->click();
    });
    EXPECT_TRUE(Sent.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Shutdown

TEST_F(SystemCommandsTest, ShutdownGivesNoticeFirst)
{
    Driver.Expect(&ClickFirstButton);
    Window->ShowKolvexMethod(CWT_Shutdown, -1, nullptr, {}, &Root(), ewpt_Ignore, {});
    // Checked before any events are processed: the notice is shown and answered within the call
    // itself.
    ASSERT_EQ(Driver.Records().size(), 1);
    // The box may break the text into lines, so the breaks are taken out before comparing.
    EXPECT_EQ(QString(Driver.Records().first().Text).remove(u'\n'), M(3093));
    EXPECT_EQ(Driver.Records().first().Title, M(3078));
    EXPECT_EQ(Driver.Records().first().Icon, Q("information"));
    // Then the main window is told to close.
    ProcessEvents();
    // The window is hidden but not yet freed, so the pointer may still be used; TearDown frees it.
    EXPECT_FALSE(Window->isVisible());
}

} // namespace
} // namespace SystemCommands_test
