/*
 * Drives the dialog for choosing a database, and the hooks that open it, through simulated user
 * input. Each dialog test first hands the driver a function that acts as the user, then makes the
 * call that shows the dialog, and checks the outcome once that call has returned. The databases
 * come from an application root that the fixture builds anew for each test. The last test follows
 * a notice about an opened project from the hook through the event queue to the main window.
 */
#include "db/project/dialogs/Dlg_Grf_ChooseLinkDB.h"

#include "config/ClassIDRegistry.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexApplication.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "db/project/dialogs/PJ_DialogHooks.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMessageChannel.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Dlg_Grf_ChooseLinkDB_test {
namespace {

// A main window that keeps the texts the commands carry while they are handled.
class TTextMainWindow : public TKolvexMainWindowStub {
public:
    // For commands 9 and 10 the second parameter is the address of a QString. The text is copied
    // right here, before the base class handles the message, and prefixed with the command number,
    // as in "10:P00001".
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override
    {
        if (ident == KolvexMK3Message() && (first == 9 || first == 10))
            Texts.append(QString::number(first) + u':' + *reinterpret_cast<const QString*>(second));
        TKolvexMainWindowStub::HandleKolvexMessage(ident, first, second);
    }
    QStringList Texts;
};

// Builds the message system, the application root and three databases for each test. TearDown
// removes hooks that a test has installed, so they cannot reach into the next one.
class ChooseLinkDBTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages([] {
            RegisterStreamClasses();
            RegisterMeasurementsModelClasses();
            RegisterProjectDatabaseClasses();
        });
        FRoot = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        // The root is set before the databases are added, because List() works on the list of the
        // current application.
        SetKolvexApplicationRoot(FRoot.get());
        // Added neither in alphabetical order nor in uniform case, so the order alpha, Gamma,
        // Server in the dialog can only come from sorting without regard to case.
        List().AddAnDB(ADO_DataBase, u"Gamma"_s, QString(), false);
        List().AddAnDB(KolvexServer_DataBase, u"Server"_s, QString(), true);
        List().AddAnDB(ADO_DataBase, u"alpha"_s, QString(), false);
    }
    void TearDown() override
    {
        RemoveProjectDialogHooks();
        // The global pointer is cleared before the root is destroyed, so it never points to a
        // freed object.
        SetKolvexApplicationRoot(nullptr);
        FRoot.reset();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    TKClass_Databases& List() { return *GetDatabases(); }
    static QStringList Captions(TKolvexListView* view)
    {
        QStringList result;
        for (int i = 0; i < view->ItemsCount(); ++i)
            result.append(view->ItemCaption(view->ItemHandle(i)));
        return result;
    }

    TKOwned<TKClass_KolvexApplication> FRoot;
};

TEST_F(ChooseLinkDBTest, PresetNameIsSelectedAndOKTakesTheChosenDatabase)
{
    TModalDialogDriver driver;
    // Both flags start with the opposite of what is expected. If the dialog never appeared, the
    // checks at the end would fail instead of passing by chance.
    bool okAtShow = false;
    bool okAfterClear = true;
    QString selected;
    QStringList captions;
    QString label;
    QString hint;
    QString focus;
    // Registered before the dialog is opened, since the call further down returns only when the
    // dialog has closed. Whatever is to be checked afterwards is copied out into the variables
    // above while the dialog still exists.
    driver.Expect([&](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlg_Grf_ChooseLinkDB*>(widget);
        ASSERT_NE(dialog, nullptr);
        captions = Captions(dialog->DBListView());
        label = dialog->LBDB()->text();
        hint = dialog->LBHint()->text();
        okAtShow = dialog->OKButton()->isEnabled();
        selected = dialog->DBListView()->GetFirstSelected() ? dialog->DBListView()->GetFirstSelected()->Caption() : QString();
        focus = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        // With the preset taken away nothing is selected, and OK has to become disabled at once.
        dialog->DBListView()->UnSelectAll();
        okAfterClear = dialog->OKButton()->isEnabled();
        // The user picks another entry with the mouse and confirms.
        TKolvexListItem* server = dialog->DBListView()->FindItemByCaption(u"Server"_s, false);
        ASSERT_NE(server, nullptr);
        // The rectangle of an item is given in viewport coordinates, so the click has to go to the
        // viewport and not to the list view itself.
        const QRect rect = dialog->DBListView()->visualItemRect(server);
        QTest::mouseClick(dialog->DBListView()->viewport(), Qt::LeftButton, {}, rect.center());
        EXPECT_TRUE(dialog->OKButton()->isEnabled());
        TModalDialogDriver::ClickButton(dialog, GetResMessage(1651));
    });
    QString chosen;
    EXPECT_TRUE(ChooseLinkDatabase(&List(), u"The hint"_s, u"Gamma"_s, chosen));
    // The preset Gamma only decides what is selected at first. The result is the entry selected
    // when OK was pressed.
    EXPECT_EQ(chosen, u"Server");
    EXPECT_EQ(captions, (QStringList{u"alpha"_s, u"Gamma"_s, u"Server"_s}));
    EXPECT_EQ(label, GetResMessage(2054));
    EXPECT_EQ(hint, u"The hint");
    EXPECT_TRUE(okAtShow);
    EXPECT_EQ(selected, u"Gamma");
    EXPECT_EQ(focus, u"DBListView");
    EXPECT_FALSE(okAfterClear);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, GetResMessage(2325));
    EXPECT_EQ(driver.Records()[0].Buttons, (QStringList{GetResMessage(1651), GetResMessage(1652)}));
}

TEST_F(ChooseLinkDBTest, WithoutPresetOKWaitsForASelectionAndADoubleClickConfirms)
{
    TModalDialogDriver driver;
    bool okAtShow = true;
    driver.Expect([&](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlg_Grf_ChooseLinkDB*>(widget);
        ASSERT_NE(dialog, nullptr);
        okAtShow = dialog->OKButton()->isEnabled();
        TModalDialogDriver::ClickButton(dialog, GetResMessage(1651));   // disabled: nothing happens
        TKolvexListItem* alpha = dialog->DBListView()->FindItemByCaption(u"alpha"_s, false);
        ASSERT_NE(alpha, nullptr);
        const QPoint centre = dialog->DBListView()->visualItemRect(alpha).center();
        QTest::mouseClick(dialog->DBListView()->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(dialog->DBListView()->viewport(), Qt::LeftButton, {}, centre);
    });
    QString chosen;
    // No database is called Missing, so the dialog opens without a selection. The call still
    // succeeds, because the double click both selects and confirms.
    EXPECT_TRUE(ChooseLinkDatabase(&List(), QString(), u"Missing"_s, chosen));
    EXPECT_FALSE(okAtShow);
    EXPECT_EQ(chosen, u"alpha");
}

TEST_F(ChooseLinkDBTest, TheInstalledHandlerAsksOnceAndRemembersCancel)
{
    // CheckChooseDatabaseName reaches the dialog through the installed handler, so this has to
    // come before the first check.
    InstallProjectDialogHooks();
    TModalDialogDriver driver;
    QString hint;
    driver.Expect([&](QWidget* widget, const TModalDialogRecord&) {
        hint = qobject_cast<TDlg_Grf_ChooseLinkDB*>(widget)->LBHint()->text();
        TModalDialogDriver::ClickButton(widget, GetResMessage(1652));
    });
    TKOwned<TKClass_ProjectParams> params = TK_Kolvex::Create<TKClass_ProjectParams>();
    params->SetPrjDatabaseName(u"Old"_s);
    EXPECT_FALSE(List().CheckChooseDatabaseName(*params));
    EXPECT_FALSE(List().CheckChooseDatabaseName(*params));   // remembered: no second dialog
    EXPECT_EQ(driver.Records().size(), 1);
    // The hint is put together from two messages with a space between them, and the first one
    // names the database that was not found.
    EXPECT_EQ(hint, GetResMessageFmt(4589, {u"Old"_s}) + u' ' + GetResMessage(4590));

    // Drops the remembered answer. Without this the next check would return false again and the
    // second dialog would not appear.
    List().ResetChooseRenameDatabases();
    driver.Expect([&](QWidget* widget, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<TDlg_Grf_ChooseLinkDB*>(widget);
        // Index 1 is Gamma, counted in the sorted order of the dialog and not in the order in
        // which the databases were added.
        dialog->DBListView()->SetItemSelected(dialog->DBListView()->ItemHandle(1), true);
        TModalDialogDriver::ClickButton(widget, GetResMessage(1651));
    });
    EXPECT_TRUE(List().CheckChooseDatabaseName(*params));
    // The chosen name is written into the parameters that were passed in and replaces Old there.
    EXPECT_EQ(params->PrjDatabaseName(), u"Gamma");
    EXPECT_EQ(driver.Records().size(), 2);
}

TEST_F(ChooseLinkDBTest, OpenedNoticesReachTheMainWindowWithTheirOwnCopies)
{
    TTextMainWindow window;
    window.Install();
    InstallProjectDialogHooks();
    {
        // The string is changed and then destroyed before the event loop runs. The notice still
        // arrives with P00001, so it must carry a copy and not the address of this variable.
        QString id = u"P00001"_s;
        NotifyProjectOpened(id);
        id = u"changed"_s;
    }
    EXPECT_TRUE(window.Texts.isEmpty());   // queued
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Texts, QStringList{u"10:P00001"_s});
    EXPECT_EQ(window.CommandNumbers(), QList<int>{10});

    // Without the hooks nothing is posted.
    RemoveProjectDialogHooks();
    NotifyProjectOpened(u"P2"_s);
    QCoreApplication::processEvents();
    // The count stays at the one text received earlier. Events are processed first, since a posted
    // notice would otherwise still be waiting in the queue and go unnoticed.
    EXPECT_EQ(window.Texts.size(), 1);
}

} // namespace
} // namespace Dlg_Grf_ChooseLinkDB_test
