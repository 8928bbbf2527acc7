// The ROST baseline dialog: the preset value, OK, Cancel and the range, and the installed
// dialogs taking precedence over the program's own one.
#include "ui/forms/KolvexObjectCreationDialogs.h"

#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexFormTypes.h"

#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace KolvexObjectCreationDialogs_test {
namespace {

using namespace Qt::StringLiterals;

class RostBaseLineTest : public TKolvexUiTest {};

// Dialogs of another subsystem: the linking and template choices are not used here.
class TRecordingDialogs : public IKolvexObjectCreationDialogs {
public:
    bool SelectLinkInvType(TKClass_DatabaseProject&, TKClass_TableStructure&, qint16, QString&, QString&,
                           const QString&) override
    {
        return false;
    }
    bool SelectPendraTemplate(const QString&, TKClass_DatabaseProject&) override { return false; }
    // Answers at once with a fixed 7.5, which differs from the preset 0.5 of the test, so the
    // caller's value shows who answered.
    bool EditRostBaseLine(double& Value, const QPoint& ScreenPoint) override
    {
        Asked.append(ScreenPoint);
        Value = 7.5;
        return true;
    }
    // Keeps one entry per call, so the test can check both the number of calls and the point
    // passed on.
    QList<QPoint> Asked;
};

// Looks the field up by object name and gives null if the dialog has no such child.
TKolvexSpinEdit* Spin(QWidget* dialog)
{
    return dialog->findChild<TKolvexSpinEdit*>(u"SpinBaseLine"_s);
}

TEST_F(RostBaseLineTest, OkTakesTheTypedValueWithinItsRange)
{
    struct Case {
        const char* label;
        QString typed;
        double expected;
    };
    // The last case shows that a value beyond the range is clamped and still accepted: 150 is
    // typed, OK returns true and the result is 100.
    const Case cases[] = {
        {"one decimal", u"12.5"_s, 12.5},
        {"zero", u"0"_s, 0.0},
        {"above the maximum", u"150"_s, 100.0},
    };
    for (const Case& c : cases) {
        TModalDialogDriver driver;
        // Capturing by reference is fine here, because the callback runs while EditRostBaseLine
        // below is still blocking in the same pass.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            TKolvexSpinEdit* spin = Spin(dialog);
            ASSERT_NE(spin, nullptr);
            EXPECT_EQ(spin->Text(), u"0.5"_s) << "the preset, with one decimal";
            EXPECT_EQ(spin->Decimal(), 1);
            spin->SetText(c.typed);
            dialog->findChild<QPushButton*>(u"ButtonOK"_s)->click();
        });
        // The variable works both ways: its 0.5 is the preset seen in the field, and OK overwrites
        // it. It is set anew in each pass so that no case inherits the previous result.
        double value = 0.5;
        EXPECT_TRUE(EditRostBaseLine(value, QPoint(300, 200))) << c.label;
        EXPECT_DOUBLE_EQ(value, c.expected) << c.label;
        EXPECT_TRUE(driver.Unexpected().isEmpty()) << c.label;
    }
}

TEST_F(RostBaseLineTest, CancelKeepsTheValue)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        // A valid new value is typed first; otherwise an unchanged result would not show that
        // Cancel discards input.
        Spin(dialog)->SetText(u"40"_s);
        dialog->findChild<QPushButton*>(u"ButtonCancel"_s)->click();
    });
    double value = 0.5;
    EXPECT_FALSE(EditRostBaseLine(value, QPoint(300, 200)));
    EXPECT_EQ(value, 0.5);
}

TEST_F(RostBaseLineTest, InstalledDialogsAnswerInsteadOfTheProgramsOwn)
{
    TRecordingDialogs dialogs;
    IKolvexObjectCreationDialogs* previous = InstallKolvexObjectCreationDialogs(&dialogs);
    TModalDialogDriver driver;
    double value = 0.5;
    EXPECT_TRUE(EditRostBaseLine(value, QPoint(10, 20)));
    // The installed pointer refers to a local object, so the previous dialogs are put back before
    // it goes out of scope. The check above is not fatal, so this line is reached even when it
    // fails.
    InstallKolvexObjectCreationDialogs(previous);
    EXPECT_EQ(value, 7.5);
    EXPECT_EQ(dialogs.Asked, QList<QPoint>{QPoint(10, 20)});
    EXPECT_TRUE(driver.Records().isEmpty()) << "no dialog of the program's own";
}

} // namespace
} // namespace KolvexObjectCreationDialogs_test
