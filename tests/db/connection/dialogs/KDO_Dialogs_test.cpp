/*
 * Operates the login dialog, the connection editor and the file chooser as a user would and checks
 * what their calling functions return. Each test first registers a handler with a
 * TModalDialogDriver and then makes the modal call; the handler works on the open dialog and
 * closes it, and the checks on results follow once the call has returned. Values seen inside the
 * dialog are therefore copied to local variables. Passwords pass through a secret store that lives
 * in the temporary folder of the fixture.
 */
#include "db/connection/dialogs/KDO_ConnectionEditor.h"
#include "db/connection/dialogs/KDO_LoginDialog.h"

#include "core/util/SecretStore.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMainWindowStub.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace KDO_Dialogs_test {
namespace {

class DialogsTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages();
        // The secret store is created inside this folder, so a folder that could not be made ends
        // the setup here.
        ASSERT_TRUE(FTemp.isValid());
        InitKolvexSecretStore(std::make_unique<TKolvexFileSecretStore>(QDir(FTemp.path()).filePath(QStringLiteral("secrets"))));
    }
    void TearDown() override
    {
        // The store goes first; its folder is removed later, when FTemp is destroyed with the
        // fixture.
        FreeKolvexSecretStore();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    QString TempPath(const QString& name) const { return QDir(FTemp.path()).filePath(name); }

    QTemporaryDir FTemp;
};

// Finds a child widget by object name. A missing child is recorded as a failure and null is
// returned, because the fatal ASSERT macros cannot be used in a function that returns a value.
template <class T>
T* Child(QWidget* dialog, const char* name)
{
    T* child = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// ---- Login dialog ----

TEST_F(DialogsTest, LoginOKReturnsTheRightTrimmedInputs)
{
    TModalDialogDriver driver;
    QString focused;
    QString shownPassword;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        QLineEdit* user = Child<QLineEdit>(dialog, "UserName");
        QLineEdit* password = Child<QLineEdit>(dialog, "Password");
        EXPECT_EQ(user->text(), u"bob");
        // The keys are added to the name already shown: "bob" and "by  " give "bobby  ", which
        // comes back as "bobby".
        QTest::keyClicks(user, QStringLiteral("by  "));
        QTest::keyClicks(password, QStringLiteral("s3cret  "));
        shownPassword = password->displayText();
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    QString user = QStringLiteral("bob");
    QString password = QStringLiteral("old");
    EXPECT_TRUE(KDO_LoginDialog(QStringLiteral("MyDB"), user, password));
    EXPECT_EQ(user, u"bobby");
    EXPECT_EQ(password, u"s3cret");
    EXPECT_EQ(focused, u"Password");  // a user name is given
    // Eight stars are the six letters of the password and its two blanks, so nothing of the given
    // "old" is left in the edit. The blanks are cut only in the returned text.
    EXPECT_EQ(shownPassword, QString(8, u'*'));
    ASSERT_EQ(driver.Records().size(), 1);
    const TModalDialogRecord& record = driver.Records()[0];
    EXPECT_EQ(record.Title, u"Login");
    EXPECT_EQ(record.Buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
    EXPECT_EQ(record.DefaultButton, u"OK");
}

TEST_F(DialogsTest, LoginCancelChangesNothing)
{
    // The Cancel button and the Escape key must have the same effect: false is returned and both
    // arguments keep their values, although a password was typed.
    for (bool escape : {false, true}) {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            QTest::keyClicks(Child<QLineEdit>(dialog, "Password"), QStringLiteral("typed"));
            if (escape)
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
            else
                TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
        });
        QString user = QStringLiteral("bob");
        QString password = QStringLiteral("keep");
        EXPECT_FALSE(KDO_LoginDialog(QStringLiteral("MyDB"), user, password)) << escape;
        EXPECT_EQ(user, u"bob");
        EXPECT_EQ(password, u"keep");
    }
}

TEST_F(DialogsTest, LoginShowsItsLabelsLimitsTheInputsAndAcceptsEnter)
{
    TModalDialogDriver driver;
    QString focused;
    QStringList labels;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        for (QLabel* label : dialog->findChildren<QLabel*>())
            labels.append(label->text());
        // Forty characters are typed into both edits and 31 arrive, so the limit works during
        // input and not by refusing OK.
        QTest::keyClicks(Child<QLineEdit>(dialog, "UserName"), QString(40, u'u'));
        QTest::keyClicks(Child<QLineEdit>(dialog, "Password"), QString(40, u'p'));
        // Return goes to the edit that has the focus and must still close the dialog as OK does.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    QString user;
    QString password;
    EXPECT_TRUE(KDO_LoginDialog(QStringLiteral("MyDB"), user, password));
    EXPECT_EQ(focused, u"UserName");  // no user name given
    EXPECT_EQ(user, QString(31, u'u'));
    EXPECT_EQ(password, QString(31, u'p'));
    EXPECT_TRUE(labels.contains(QStringLiteral("Database:")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Username:")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Password:")));
    EXPECT_TRUE(labels.contains(QStringLiteral("MyDB")));
}

TEST_F(DialogsTest, LoginCutsALongDatabaseNameAndIsCentredOnTheMainWindow)
{
    TKolvexMainWindowStub* main = MainWindow();
    main->MainForm()->setGeometry(100, 80, 700, 500);
    // Lets the main window take up its new geometry before the dialog is centred on it.
    ProcessEvents();
    TModalDialogDriver driver;
    int nameRight = 0;
    int panelRight = 0;
    QPoint centre;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
        auto* panel = Child<QFrame>(dialog, "Panel");
        auto* name = Child<QLabel>(dialog, "DatabaseName");
        nameRight = name->x() + name->width();
        // The label of a 200 character name must end 5 pixels before the right edge of the panel's
        // contents instead of growing past it.
        panelRight = panel->contentsRect().width() - 5;
        centre = record.Geometry.center();
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
    });
    QString user;
    QString password;
    KDO_LoginDialog(QString(200, u'N'), user, password);
    EXPECT_EQ(nameRight, panelRight);
    const QPoint mainCentre = main->MainForm()->frameGeometry().center();
    // Two pixels of tolerance allow for rounding when the centres of odd and even sizes are
    // compared.
    EXPECT_LE(std::abs(centre.x() - mainCentre.x()), 2);
    EXPECT_LE(std::abs(centre.y() - mainCentre.y()), 2);
}

// ---- Connection editor ----

TEST_F(DialogsTest, TheEditorGivesBackTheConnectionWithoutItsPassword)
{
    const QString secretName = KDO_ConnectionPasswordSecretName(QStringLiteral("MyDB"));
    EXPECT_EQ(secretName, u"Database\\MyDB\\Password");
    TModalDialogDriver driver;
    QStringList shown;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        // The cast is unchecked: it relies on KDO_EditConnectionString opening this dialog class
        // and no other before it.
        auto* editor = static_cast<TKDOConnectionEditDlg*>(dialog);
        shown = {editor->KindCombo()->currentText(), editor->DataSourceEdit()->text(), editor->PortEdit()->text(),
                 editor->DatabaseEdit()->text(), editor->UserNameEdit()->text(), editor->PasswordEdit()->text()};
        // Typed keys would otherwise be added to the old password.
        editor->PasswordEdit()->clear();
        // The semicolon separates entries in a connection string. As part of the password it must
        // reach the secret store unsplit.
        QTest::keyClicks(editor->PasswordEdit(), QStringLiteral("n3w;pw"));
        editor->PortEdit()->clear();
        QTest::keyClicks(editor->PortEdit(), QStringLiteral("5434"));
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    const QString result = KDO_EditConnectionString(
        nullptr, QStringLiteral("Provider=PGNP.1;Data Source=dbhost;Port=5433;Initial Catalog=geo;User ID=bob;"
                                "Password=old;Timeout=30"),
        secretName);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("PostgreSQL"), QStringLiteral("dbhost"), QStringLiteral("5433"),
                                  QStringLiteral("geo"), QStringLiteral("bob"), QStringLiteral("old")}));
    // The port is replaced in its place, the password entry is dropped, and Timeout, for which the
    // test reads no edit, is kept.
    EXPECT_EQ(result, u"Provider=PGNP.1;Data Source=dbhost;Port=5434;Initial Catalog=geo;User ID=bob;Timeout=30");
    // Looks for the part behind the semicolon as well, which could remain if the password were
    // written into the string and cut there.
    EXPECT_FALSE(result.contains(u"pw", Qt::CaseInsensitive));
    QString stored;
    ASSERT_TRUE(KolvexSecretStore().LoadSecret(secretName, stored));
    EXPECT_EQ(stored, u"n3w;pw");
}

TEST_F(DialogsTest, TheEditorStartsWithTheStoredPasswordAndAnEmptyOneRemovesIt)
{
    const QString secretName = KDO_ConnectionPasswordSecretName(QStringLiteral("Other"));
    // The given string has no password, so the one shown in the editor must come from the store.
    KolvexSecretStore().StoreSecret(secretName, QStringLiteral("kept"));
    TModalDialogDriver driver;
    QString shownPassword;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* editor = static_cast<TKDOConnectionEditDlg*>(dialog);
        shownPassword = editor->PasswordEdit()->text();
        editor->PasswordEdit()->clear();
        // With SQLite there is no server: port and data source are disabled and the file is
        // entered in the database edit. It is still written as Data Source, and in quotes because
        // the path contains a semicolon.
        editor->KindCombo()->setCurrentIndex(TKDOConnectionEditDlg::kindSQLite);
        EXPECT_FALSE(editor->PortEdit()->isEnabled());
        EXPECT_FALSE(editor->DataSourceEdit()->isEnabled());
        editor->DatabaseEdit()->setText(QStringLiteral("/data/a;b.sqlite"));
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    const QString result =
        KDO_EditConnectionString(nullptr, QStringLiteral("Provider=MSDASQL.1;Data Source=GeoDSN;User ID=ann"), secretName);
    EXPECT_EQ(shownPassword, u"kept");
    EXPECT_EQ(result, u"Provider=OLESQLite.SQLiteSource.1;Data Source=\"/data/a;b.sqlite\";User ID=ann");
    QString stored;
    // Pressing OK with an empty password deletes the secret, so loading it must fail rather than
    // give an empty text.
    EXPECT_FALSE(KolvexSecretStore().LoadSecret(secretName, stored));
}

TEST_F(DialogsTest, CancellingTheEditorGivesTheStringUnchanged)
{
    const QString given = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.mdb;Mode=Read");
    TModalDialogDriver driver;
    QString kind;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* editor = static_cast<TKDOConnectionEditDlg*>(dialog);
        kind = editor->KindCombo()->currentText();
        editor->DatabaseEdit()->setText(QStringLiteral("changed.mdb"));
        // The editor builds its string from the current inputs at any time, so the change is
        // visible here. Cancel then discards it and the caller gets the given string.
        EXPECT_EQ(editor->ConnectionString(), u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=changed.mdb;Mode=Read");
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
    });
    EXPECT_EQ(KDO_EditConnectionString(nullptr, given), given);
    // A provider that is not one of the named kinds appears in the list under its own provider
    // name.
    EXPECT_EQ(kind, u"Microsoft.Jet.OLEDB.4.0");
}

TEST_F(DialogsTest, TheTestButtonReportsTheOutcome)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        GTEST_SKIP() << "Qt's SQLite driver is not installed";
    const QString file = TempPath(QStringLiteral("p.sqlite"));
    {
        // The inner block destroys the handle and the query before removeDatabase, which Qt
        // requires to have no users of the connection left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("create"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        // SQLite writes a new file with the first change, so creating a table makes sure that the
        // file exists.
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE T (ID INTEGER)"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("create"));

    TModalDialogDriver driver;
    QList<TModalDialogRecord> boxes;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* editor = static_cast<TKDOConnectionEditDlg*>(dialog);
        for (const QString& database : {file, TempPath(QStringLiteral("missing.sqlite"))}) {
            editor->DatabaseEdit()->setText(database);
            // The message box opens while the editor's handler is still running, so a second
            // driver is needed. It is set up before the click, because the click returns only
            // after the box is closed.
            TModalDialogDriver boxDriver;
            boxDriver.ExpectClick(QStringLiteral("OK"));
            TModalDialogDriver::ClickButton(dialog, QStringLiteral("Test database connection"));
            boxes += boxDriver.Records();
        }
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
    });
    KDO_EditConnectionString(nullptr, QStringLiteral("Provider=OLESQLite.SQLiteSource.1;Data Source=x"));
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].Text, u"Database connection successful");
    EXPECT_EQ(boxes[0].Icon, u"information");
    // The line breaks in the message are removed, so the check does not depend on where the long
    // path is wrapped.
    EXPECT_EQ(QString(boxes[1].Text).remove(u'\n'), u"The file " + TempPath(QStringLiteral("missing.sqlite")) + u" does not exist.");
    EXPECT_EQ(boxes[1].Icon, u"error");
}

TEST_F(DialogsTest, ChooseUDLFileStartsBesideTheCurrentFileAndKeepsItWhenNothingIsChosen)
{
    const QString current = TempPath(QStringLiteral("current.udl"));
    const QString chosen = TempPath(QStringLiteral("chosen.udl"));
    for (const QString& path : {current, chosen}) {
        QFile file(path);
        // Opening for writing creates both files empty, so the path typed later names an existing
        // file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TModalDialogDriver driver;
    QString startFolder;
    QStringList filters;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        startFolder = files->directory().absolutePath();
        filters = files->nameFilters();
        // selectFile leaves the name edit alone once it has the focus, which depends on when
        // the window is activated: type the path as a user would.
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(chosen);
        // QFileDialog::accept is protected, so it is called by name through the meta object.
        QMetaObject::invokeMethod(files, "accept");
    });
    EXPECT_EQ(KDO_ChooseUDLFile(nullptr, current), chosen);
    EXPECT_EQ(startFolder, QDir(FTemp.path()).absolutePath());
    EXPECT_EQ(filters, QStringList{QStringLiteral("*.udl")});

    // Rejecting the dialog must give back the current path, not an empty one.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) { static_cast<QFileDialog*>(dialog)->reject(); });
    EXPECT_EQ(KDO_ChooseUDLFile(nullptr, current), current);
}

} // namespace
} // namespace KDO_Dialogs_test
