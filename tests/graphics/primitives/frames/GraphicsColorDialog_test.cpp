/*
 * Runs ExecuteColorDialog against a scripted user: a test queues a lambda with the driver, and the
 * lambda inspects the open dialog, then accepts or rejects it. The colour enters and leaves
 * through one integer argument, while the custom colours pass between the CustomColors() array and
 * Qt's static slots. The lambda has to be queued before the call, because the dialog is modal.
 */
#include "graphics/primitives/frames/GraphicsColorDialog.h"

#include "core/util/KolvexColor.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtWidgets/QColorDialog>

#include <gtest/gtest.h>

namespace GraphicsColorDialog_test {
namespace {

class ColorDialogTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        ResetCustomColors();
        // Gives the slots distinct values in the lowest byte: slot 5 holds 0x000055, slot 15 holds
        // 0x0000FF.
        for (int i = 0; i < 16; ++i)
            CustomColors()[i] = 0x000011 * i;
    }
    void TearDown() override
    {
        ResetCustomColors();
        TKolvexUiTest::TearDown();
    }
};

TEST_F(ColorDialogTest, ConfirmedTakesTheColourAndTheCustomColours)
{
    QWidget owner;
    // Red sits in the lowest byte, so this is QColor(255, 0, 0); the accepted QColor(0x10, 0x20,
    // 0x30) comes back as 0x302010.
    qint32 color = 0x0000FF;
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* colors = qobject_cast<QColorDialog*>(dialog);
        ASSERT_NE(colors, nullptr);
        EXPECT_EQ(colors->currentColor(), QColor(255, 0, 0)) << "the colour shown is the one given";
        EXPECT_EQ(QColorDialog::customColor(5), KolvexCxColor(0x000055)) << "the program's custom colours";
        QColorDialog::setCustomColor(5, QColor(1, 2, 3));
        colors->setCurrentColor(QColor(0x10, 0x20, 0x30));
        colors->accept();
    });
    EXPECT_TRUE(ExecuteColorDialog(&owner, color));
    EXPECT_EQ(driver.PendingActions(), 0);
    EXPECT_EQ(color, 0x302010);
    EXPECT_EQ(CustomColors()[5], 0x030201) << "copied back";
    EXPECT_EQ(CustomColors()[6], 0x000066);
}

TEST_F(ColorDialogTest, CancelledChangesNothing)
{
    qint32 color = 0x00FF00;
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* colors = qobject_cast<QColorDialog*>(dialog);
        ASSERT_NE(colors, nullptr);
        QColorDialog::setCustomColor(2, QColor(9, 9, 9));
        colors->setCurrentColor(QColor(1, 1, 1));
        colors->reject();
    });
    EXPECT_FALSE(ExecuteColorDialog(nullptr, color));
    EXPECT_EQ(color, 0x00FF00);
    // Still 2 * 0x11, although the lambda had put QColor(9, 9, 9) into Qt's slot 2.
    EXPECT_EQ(CustomColors()[2], 0x000022);
    // The next dialog shows the program's custom colours again, not what the cancelled one left.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        EXPECT_EQ(QColorDialog::customColor(2), KolvexCxColor(0x000022));
        qobject_cast<QColorDialog*>(dialog)->reject();
    });
    EXPECT_FALSE(ExecuteColorDialog(nullptr, color));
}

} // namespace
} // namespace GraphicsColorDialog_test
