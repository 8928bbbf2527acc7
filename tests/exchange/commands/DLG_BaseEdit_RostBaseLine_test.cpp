// The ROST baseline dialog is the one the program asks through its creation-dialog hook (the
// data-sequence import and the object data editor call it): preset, range, OK and Cancel.

#include "exchange/commands/DLG_BaseEdit_RostBaseLine.h"

#include "core/messages/MessageText.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexObjectCreationDialogs.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DLG_BaseEdit_RostBaseLine_test {
namespace {

class RostBaseLineTest : public ObjectCommandsTest {};

TEST_F(RostBaseLineTest, TheHookShowsTheBaselineDialog)
{
    // Preset goes into the call, Shown is what the edit must hold on opening, and After is what
    // the caller's variable must hold at the end. The third row opens with 150 and shows 100, yet
    // Cancel must leave 150, so the limited value may not leak back into the caller's variable.
    struct TCase {
        double Preset;
        double Shown;
        double Entered;   // < 0: Cancel
        bool Result;
        double After;
    };
    const TCase cases[] = {
        {0.5, 0.5, 2.5, true, 2.5},
        {0.5, 0.5, -1, false, 0.5},
        {150.0, 100.0, -1, false, 150.0},
    };
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Preset);
        // No row has -1 as its Shown, so a handler that never reached the form fails the
        // comparison below.
        double shown = -1;
        QString label;
        TModalDialogDriver driver;
        // The expectation has to be in place before EditRostBaseLine runs, because that call
        // returns only after the dialog has been closed.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TDlgRostBL*>(dialog);
            ASSERT_NE(form, nullptr);
            shown = form->BEd->CheckedValue();
            label = form->LBBaseLine->text();
            if (c.Entered >= 0)
                form->BEd->SetValue(c.Entered);
            QPushButton* button = c.Entered >= 0 ? form->ButtonOK : form->ButtonCancel;
            // The click is queued so that this handler returns before the dialog closes. The
            // button is captured by value because the local variable is gone when the timer fires.
            QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        });
        double value = c.Preset;
        EXPECT_EQ(EditRostBaseLine(value, centre), c.Result);
        ProcessEvents();
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, MessageText(2646));
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(driver.Records()[0].Geometry));
        EXPECT_EQ(label, MessageText(2645));
        EXPECT_DOUBLE_EQ(shown, c.Shown);
        EXPECT_DOUBLE_EQ(value, c.After);
    }
}

} // namespace
} // namespace DLG_BaseEdit_RostBaseLine_test
