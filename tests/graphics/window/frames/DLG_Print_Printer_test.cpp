// The dialogs of printing per object, registered at start for the print routines' kinds and
// driven as a user would.

#include "graphics/window/frames/DLG_Print_Printer.h"

#include "config/KolvexStartupSteps.h"
#include "core/messages/MessageText.h"
#include "graphics/window/TK_QVLayoutPrint.h"
#include "graphics/window/TK_QVLayouts.h"
#include "graphics/window/frames/GraphicsWindowFrames.h"
#include "tests/graphics/window/frames/GraphicsWindow_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "db/project/TK_KQResult.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace DLG_Print_Printer_test {
namespace {

using namespace Qt::StringLiterals;

// Fixture for the tests below: the base class sets up the window environment, and the startup
// steps put the print dialogs in place, so that each test can open them by kind or through the
// Show functions.
class PrintDialogsTest : public GraphicsWindowTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, then the classes and steps are registered. Start comes last
        // because it can only run steps that Steps already holds.
        GraphicsWindowTest::SetUp();
        RegisterKQResultClasses();
        RegisterGraphicsWindowStartupSteps(Steps);
        Steps.Start(kstp_UserInterface);
    }
    void TearDown() override
    {
        // Taken down in reverse order, so the steps stop while the base fixture's environment
        // still exists.
        Steps.Stop();
        GraphicsWindowTest::TearDown();
    }
    // GoogleTest builds a new fixture object for each test, so no registered step carries over
    // from one test to the next.
    TKStartupSteps Steps;
};

TEST_F(PrintDialogsTest, ThePerObjectDialogOffersThePrinterOrAPdfFolder)
{
    ASSERT_TRUE(HasKolvexDialog(kdlg_PrintPerObject)) << "registered at start";
    ASSERT_TRUE(HasKolvexDialog(kdlg_PrintReport));
    ASSERT_TRUE(HasKolvexDialog(kdlg_PrintToFile));
    {
        TModalDialogDriver driver;
        // The handler is queued before the dialog opens, because the modal call further down does
        // not return until the dialog is closed. A failed ASSERT in here leaves only the lambda,
        // not the test.
        driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
            auto* dialog = qobject_cast<TDLG_Print_Printer*>(widget);
            ASSERT_NE(dialog, nullptr);
            // The 7 is the object count given to the arguments below, so the label must show the
            // number the caller passed.
            EXPECT_EQ(dialog->LBObjects->text(), FormatMessagePattern(MessageText(8804), {7}));
            EXPECT_TRUE(dialog->RB1->isChecked());
            EXPECT_TRUE(dialog->ButtonOK->isEnabled());
            EXPECT_FALSE(dialog->EDFolderName->isEnabled());
            EXPECT_FALSE(dialog->RBIdent->isEnabled());
            // PDF without a folder cannot be confirmed.
            dialog->RB2->setChecked(true);
            EXPECT_FALSE(dialog->ButtonOK->isEnabled());
            EXPECT_TRUE(dialog->EDFolderName->isEnabled());
            EXPECT_TRUE(dialog->RBIdent->isEnabled());
            dialog->DestName = u"/tmp/out/"_s;
            // DestName is set from code rather than by picking a folder, so the control state is
            // refreshed by hand before the OK button is checked again.
            dialog->UpdateControlState();
            EXPECT_TRUE(dialog->ButtonOK->isEnabled());
            dialog->RBIdent->setChecked(true);
            dialog->ButtonOK->click();
        });
        TKPrintPerObjectArguments arguments(7);
        EXPECT_EQ(ShowKolvexDialog(kdlg_PrintPerObject, arguments), mrOk);
        EXPECT_EQ(arguments.Folder, u"/tmp/out/"_s);
        EXPECT_TRUE(arguments.ByIdentifier);
    }
    // The printer: no folder, whatever was chosen before.
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
            auto* dialog = qobject_cast<TDLG_Print_Printer*>(widget);
            ASSERT_NE(dialog, nullptr);
            // RB1 stays checked as the dialog opened, so this folder must not reach the caller.
            dialog->DestName = u"/tmp/out/"_s;
            dialog->ButtonOK->click();
        });
        // Both start values are the opposite of what is expected, which proves that the call
        // overwrites them: "x" becomes empty and true becomes false.
        QString folder = u"x"_s;
        bool byIdentifier = true;
        EXPECT_TRUE(ShowPrintPerObjectDialog(3, folder, byIdentifier));
        EXPECT_TRUE(folder.isEmpty());
        EXPECT_FALSE(byIdentifier);
    }
    {
        TModalDialogDriver driver;
        // Leaves through the button captioned with message 1652, and the call must then report
        // false.
        driver.ExpectClick(MessageText(1652));
        QString folder;
        bool byIdentifier = false;
        EXPECT_FALSE(ShowPrintPerObjectDialog(3, folder, byIdentifier));
    }
}

TEST_F(PrintDialogsTest, TheReportDialogListsTheReportsLayoutsTicked)
{
    // The overview owns the tree, while report, first and second are plain pointers into it, so it
    // has to outlive both dialogs.
    TKOwned<TKClass_QVLayouts> overview = TK_Kolvex::CreateRoot<TKClass_QVLayouts>();
    TKClass_QVLayoutFolder* report = overview->LayoutFolders()->AddFolder();
    report->LayoutFolderType = qvlft_report;
    TKClass_QVLayout* first = report->FolderObjects()->AddLayout();
    TKClass_QVLayout* second = report->FolderObjects()->AddLayout();
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
            auto* dialog = qobject_cast<TDlg_GRF_PrintReport*>(widget);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), MessageText(2718));
            // An ASSERT, since item() returns null past the end and the next lines dereference
            // items 0 and 1.
            ASSERT_EQ(dialog->LV->count(), 2);
            EXPECT_EQ(dialog->LV->item(0)->checkState(), Qt::Checked);
            EXPECT_EQ(dialog->LV->item(1)->checkState(), Qt::Checked);
            // Unticking row 0 leaves only row 1, so the result must hold exactly the second
            // layout, which also shows that rows follow the order of adding.
            dialog->LV->item(0)->setCheckState(Qt::Unchecked);
            dialog->ButtonOK->click();
        });
        QList<TKClass_QVLayout*> list;
        bool multi = false;
        bool single = false;
        EXPECT_TRUE(ShowPrintReportDialog(report, list, multi, single));
        EXPECT_EQ(list, QList<TKClass_QVLayout*>{second});
        EXPECT_FALSE(multi);
        // Both flags go in as false, so a true here can only have been set by the call, with one
        // of two layouts chosen.
        EXPECT_TRUE(single);
    }
    // Nothing ticked is no choice.
    {
        TModalDialogDriver driver;
        driver.Expect([](QWidget* widget, const TModalDialogRecord&) {
            auto* dialog = qobject_cast<TDlg_GRF_PrintReport*>(widget);
            ASSERT_NE(dialog, nullptr);
            for (int i = 0; i < dialog->LV->count(); ++i)
                dialog->LV->item(i)->setCheckState(Qt::Unchecked);
            // The dialog is confirmed with OK and not cancelled, yet the call must return false
            // because no layout is left in the list.
            dialog->ButtonOK->click();
        });
        QList<TKClass_QVLayout*> list;
        bool multi = false;
        bool single = false;
        EXPECT_FALSE(ShowPrintReportDialog(report, list, multi, single));
        EXPECT_TRUE(list.isEmpty());
    }
    Q_UNUSED(first);
}

} // namespace
} // namespace DLG_Print_Printer_test
