// The export-database dialog: the checks of OK as a table, the two dialog functions started as
// their callers start them, a created database file, a cancelled select dialog.

#include "exchange/measuredvalues/frames/TFrmSelectAccessDB.h"

#include "config/KolvexStartupSteps.h"
#include "core/messages/KolvexMessages.h"
#include "dictionaries/frames/Func_ExportDictionary.h"
#include "exchange/measuredvalues/frames/ExchangeMeasuredValuesStart.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtTest/QTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TFrmSelectAccessDB_test {
namespace {

// Works through the inner widgets of Qt's own file dialog, found by their object names, so it
// needs the widget-based dialog and not a native one. A failed assertion leaves only this helper;
// the calling test goes on.
void TypeAndAccept(QWidget* dialog, const QString& file)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr) << dialog->metaObject()->className();
    fileDialog->setDirectory(QFileInfo(file).absolutePath());
    auto* edit = fileDialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    ASSERT_NE(edit, nullptr);
    // Only the bare name is typed, so the folder set above is what makes it resolve to the wanted
    // path.
    edit->setText(QFileInfo(file).fileName());
    auto* box = fileDialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
    ASSERT_NE(box, nullptr);
    // Save mode and open mode carry different standard buttons, and asking the box for the absent
    // one yields null. Choosing by mode lets one helper serve both creating and selecting.
    QPushButton* accept = box->button(fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open);
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton);
}

class SelectAccessDBTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages();
        // From here on the notices land in FRecorder, where the tests count and read them.
        FGuard = std::make_unique<TKInteractionGuard>(FRecorder);
        ASSERT_TRUE(FFolder.isValid());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order. Pending events are processed while the test messages are
        // still available.
        FGuard.reset();
        ProcessEvents();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    TKRecordingInteraction FRecorder;
    // Held by pointer so that its life can start and end inside SetUp and TearDown. Declared after
    // FRecorder, it is also destroyed before the recorder it was given.
    std::unique_ptr<TKInteractionGuard> FGuard;
    QTemporaryDir FFolder;
};

// OK: the refusals stay in the dialog with an error box captioned by ResCaption; otherwise the
// result is the file of the chosen mode (and "|" and the table).
TEST_F(SelectAccessDBTest, TheChecksOfOK)
{
    // The text a label shows while no file is chosen. OK must treat it like an empty label, as the
    // first two rows check.
    const QString none = u'<' + MessageText(2454) + u'>';
    struct TCase {
        bool Create;
        QString Label;
        // False hides the table group. The name is then not checked and the result has no "|"
        // part, as in the last row.
        bool Table;
        QString Name;
        QString Refusal;   // empty: accepted
        QString Result;
    };
    // The missing-file text depends on the mode: 7659 for select, 7660 for create. Names fall into
    // three refusals: "  " counts as empty (6053), a space beside other characters as in " T1"
    // gives 7658, and a bad character or a leading digit gives 10973 with the name filled in. The
    // paths need not exist, because accepting a row only builds the result string.
    const TCase cases[] = {
        {false, none, true, u"T1"_s, MessageText(7659), {}},
        {false, QString(), true, u"T1"_s, MessageText(7659), {}},
        {true, none, true, u"T1"_s, MessageText(7660), {}},
        {false, u"/a/b.sqlite"_s, true, QString(), MessageText(6053), {}},
        {false, u"/a/b.sqlite"_s, true, u"  "_s, MessageText(6053), {}},
        {false, u"/a/b.sqlite"_s, true, u" T1"_s, MessageText(7658), {}},
        {false, u"/a/b.sqlite"_s, true, u"my table"_s, MessageText(7658), {}},
        {false, u"/a/b.sqlite"_s, true, u"T1;DROP"_s, GetResMessageFmt(10973, {u"T1;DROP"_s}), {}},
        {false, u"/a/b.sqlite"_s, true, u"1T"_s, GetResMessageFmt(10973, {u"1T"_s}), {}},
        {false, u"/a/b.sqlite"_s, true, u"Mes_2"_s, {}, u"/a/b.sqlite|Mes_2"_s},
        {true, u"/a/new.sqlite"_s, true, u"T"_s, {}, u"/a/new.sqlite|T"_s},
        {false, u"/a/b.sqlite"_s, false, QString(), {}, u"/a/b.sqlite"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label.toStdString() + " / " + c.Name.toStdString());
        auto* form = new TFrmSelectAccessDB;
        form->ResCaption = 7648;
        form->SetTableShown(c.Table);
        form->show();
        (c.Create ? form->RdB_DBCreate : form->RdB_DBSelect)->click();
        (c.Create ? form->Lab_DBCreate : form->Lab_DBSelect)->setText(c.Label);
        // Only the label of the row's mode was overwritten; the other still holds the placeholder.
        // An accepted path can therefore only come from the chosen mode.
        form->Edt_Table->setText(c.Name);
        // The recorder is shared by all rows, so it is emptied to make the count below belong to
        // this click alone.
        FRecorder.Notices.clear();
        QTest::mouseClick(form->BtnOK, Qt::LeftButton);
        if (c.Refusal.isEmpty()) {
            EXPECT_TRUE(FRecorder.Notices.isEmpty());
            EXPECT_EQ(form->ModalResult(), mrOk);
            EXPECT_EQ(form->ResultName, c.Result);
        } else {
            // Fatal, because the next lines index the first notice.
            ASSERT_EQ(FRecorder.Notices.size(), 1);
            EXPECT_EQ(FRecorder.Notices[0].Msg, c.Refusal);
            EXPECT_EQ(FRecorder.Notices[0].Caption, MessageText(7648));
            EXPECT_EQ(FRecorder.Notices[0].DlgType, mtError);
            EXPECT_NE(form->ModalResult(), mrOk);
            EXPECT_TRUE(form->ResultName.isEmpty());
        }
        delete form;
    }
}

// The buttons follow the mode; both labels start with the placeholder.
TEST_F(SelectAccessDBTest, TheModeEnablesItsButton)
{
    TFrmSelectAccessDB form;
    EXPECT_TRUE(form.RdB_DBSelect->isChecked());
    EXPECT_TRUE(form.Btn_DBSelect->isEnabled());
    EXPECT_FALSE(form.Btn_DBCreate->isEnabled());
    EXPECT_EQ(form.Lab_DBSelect->text(), u'<' + MessageText(2454) + u'>');
    EXPECT_EQ(form.Lab_DBCreate->text(), form.Lab_DBSelect->text());
    form.show();
    form.RdB_DBCreate->click();
    EXPECT_FALSE(form.Btn_DBSelect->isEnabled());
    EXPECT_TRUE(form.Btn_DBCreate->isEnabled());
}

// "Create new database" through the dialog function: an empty SQLite file, then the table.
TEST_F(SelectAccessDBTest, TheTableDialogCreatesAnEmptyDatabase)
{
    const QString file = FFolder.filePath(u"target.sqlite"_s);
    TModalDialogDriver driver;
    // Expectations are listed in the order the dialogs open: first the form, then the file dialog
    // raised by its create button.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TFrmSelectAccessDB*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), MessageText(7648));
        EXPECT_TRUE(form->PNTable->isVisible());
        // The clicks are deferred until this callback has returned. Clicking the create button
        // opens a nested modal dialog and returns only once that is closed, so the file is already
        // chosen when the table name is typed and OK is clicked.
        QTimer::singleShot(0, form, [form] {
            form->RdB_DBCreate->click();
            QTest::mouseClick(form->Btn_DBCreate, Qt::LeftButton);
            form->Edt_Table->setText(u"MESDATA"_s);
            QTest::mouseClick(form->BtnOK, Qt::LeftButton);
        });
    });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { TypeAndAccept(dialog, file); });
    QString result;
    ASSERT_TRUE(SelectAccessTableDialog(result));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // For "dir/target.sqlite|MESDATA", section 0 is the path and the rest is the table. Comparing
    // absolute paths keeps the check independent of how the path is spelled.
    EXPECT_EQ(QFileInfo(result.section(u'|', 0, 0)).absoluteFilePath(), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(result.section(u'|', 1), u"MESDATA"_s);
    // Must come before the database is opened, since SQLite would create a missing file itself and
    // hide the failure.
    ASSERT_TRUE(QFileInfo::exists(file));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"created"_s);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        // The table name is only handed back to the caller; no such table is made in the new file.
        EXPECT_TRUE(db.tables().isEmpty());
        db.close();
    }
    // The block above ends the life of the connection handle first; Qt warns when a connection is
    // removed while still in use.
    QSqlDatabase::removeDatabase(u"created"_s);
}

// The database-only variant: the caller's caption, no table group, a result without "|"; a
// cancelled select dialog empties the choice, so OK then refuses with 7659.
TEST_F(SelectAccessDBTest, TheDatabaseDialogAndACancelledChoice)
{
    const QString file = FFolder.filePath(u"existing.sqlite"_s);
    {
        // Opening for writing creates a zero-byte file, and the end of the block closes it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TModalDialogDriver driver;
    // Starts at -1 so that a callback that never ran differs from one that saw no refusal.
    int refusals = -1;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TFrmSelectAccessDB*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), MessageText(2438));
        EXPECT_FALSE(form->PNTable->isVisible());
        // The form pointer is captured by value because the outer callback's local is gone when
        // the timer fires; the test's own variables outlive the dialog and can be captured by
        // reference.
        QTimer::singleShot(0, form, [&, form] {
            QTest::mouseClick(form->Btn_DBSelect, Qt::LeftButton);   // chosen
            QTest::mouseClick(form->Btn_DBSelect, Qt::LeftButton);   // cancelled
            QTest::mouseClick(form->BtnOK, Qt::LeftButton);
            // Read between the two OK clicks. One notice here shows that cancelling dropped the
            // earlier choice; had it been kept, the first OK would have been accepted.
            refusals = int(FRecorder.Notices.size());
            QTest::mouseClick(form->Btn_DBSelect, Qt::LeftButton);   // chosen again
            QTest::mouseClick(form->BtnOK, Qt::LeftButton);
        });
    });
    // One expectation for each of the three select clicks: accept, cancel, accept.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { TypeAndAccept(dialog, file); });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { qobject_cast<QDialog*>(dialog)->reject(); });
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { TypeAndAccept(dialog, file); });
    QString result;
    ASSERT_TRUE(SelectAccessDatabaseDialog(2438, result));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(refusals, 1);
    ASSERT_FALSE(FRecorder.Notices.isEmpty());
    EXPECT_EQ(FRecorder.Notices[0].Msg, MessageText(7659));
    EXPECT_EQ(FRecorder.Notices[0].Caption, MessageText(2438));
    EXPECT_EQ(QFileInfo(result).absoluteFilePath(), QFileInfo(file).absoluteFilePath());
    EXPECT_FALSE(result.contains(u'|'));
}

// The start step gives the dictionary export this dialog (caption "Export", no table) and takes
// it away again at stop.
TEST_F(SelectAccessDBTest, TheDictionaryExportChoosesThroughTheDialog)
{
    const QString file = FFolder.filePath(u"dict.sqlite"_s);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        TKStartupStepsScope scope;
        RegisterExchangeMeasuredValuesStartupSteps(scope.Steps());
        scope.Steps().Start(kstp_UserInterface);
        TModalDialogDriver driver;
        QString title;
        // Starts as true, so the check for a hidden table group also fails if the callback never
        // ran.
        bool table = true;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TFrmSelectAccessDB*>(dialog);
            ASSERT_NE(form, nullptr);
            title = form->windowTitle();
            table = form->PNTable->isVisible();
            QTimer::singleShot(0, form, [form] {
                QTest::mouseClick(form->Btn_DBSelect, Qt::LeftButton);
                QTest::mouseClick(form->BtnOK, Qt::LeftButton);
            });
        });
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { TypeAndAccept(dialog, file); });
        QString chosen;
        ASSERT_TRUE(ChooseExportDatabaseFile(chosen));
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(title, MessageText(2438));
        EXPECT_FALSE(table);
        EXPECT_EQ(QFileInfo(chosen).absoluteFilePath(), QFileInfo(file).absoluteFilePath());
        // Stopped before the second half, which needs the export without this dialog. The first
        // driver ends with the block, leaving the new one below to handle the next dialog alone.
        scope.Steps().Stop();
    }
    // Without the step: the plain save dialog.
    TModalDialogDriver driver;
    bool plain = false;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        plain = qobject_cast<QFileDialog*>(dialog) != nullptr;
        // Rejecting the file dialog makes the choice function return false.
        qobject_cast<QDialog*>(dialog)->reject();
    });
    QString chosen;
    EXPECT_FALSE(ChooseExportDatabaseFile(chosen));
    EXPECT_TRUE(plain);
}

} // namespace
} // namespace TFrmSelectAccessDB_test
