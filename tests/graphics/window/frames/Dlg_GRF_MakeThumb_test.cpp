/*
 * Runs the dialog that makes a new preview for a drawing and checks what Apply and Cancel leave
 * behind. A helper opens the modal dialog, reads its widgets from a callback while it is open,
 * clicks the named button and returns the dialog's result. The tests then compare the drawing's
 * two pictures, the current thumbnail in ThumbBitmap and the stored preview, with their state
 * before the run.
 */
#include "graphics/window/frames/Dlg_GRF_MakeThumb.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/KolvexRegistry.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/window/TK_QVLayouts.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"

#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace Dlg_GRF_MakeThumb_test {
namespace {

class MakeThumbDialogTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Graphic->SetIsLayout(true);
    }
    void TearDown() override
    {
        // The drawing goes before the base fixture is torn down, the reverse of the order in
        // SetUp.
        Graphic.reset();
        MessagesFixture::TearDown();
    }
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterKQResultClasses();
        RegisterQVLayoutsClasses();
    }
    // Runs the dialog, noting which of its preview parts are visible, then clicks the button.
    bool Run(const QString& button)
    {
        TModalDialogDriver driver;
        // The expectation has to be in place before the dialog opens, because the call below
        // returns only after the button has closed it. Widget states are copied into the members
        // here, as the dialog can't be asked afterwards.
        driver.Expect([this, button](QWidget* dialog, const TModalDialogRecord& record) {
            Title = record.Title;
            Buttons = record.Buttons;
            OldShown = dialog->findChild<QLabel*>(QStringLiteral("ImOld"))->isVisible();
            HintShown = dialog->findChild<QLabel*>(QStringLiteral("LBHint"))->isVisible();
            // Judged by its pixmap, not by visibility: an empty label would count as no new
            // preview.
            NewShown = !dialog->findChild<QLabel*>(QStringLiteral("ImNew"))->pixmap().isNull();
            TModalDialogDriver::ClickButton(dialog, button);
        });
        const bool result = ShowMakeThumbDialog(Graphic.get(), QPoint(300, 300));
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        return result;
    }

    TKOwned<TKClass_Graphic> Graphic;
    QString Title;
    QStringList Buttons;
    bool OldShown = false;
    bool HintShown = false;
    bool NewShown = false;
};

TEST_F(MakeThumbDialogTest, ApplyStoresTheNewPreviewAsAPngPicture)
{
    ASSERT_FALSE(Graphic->QView_HasStoredThumbNeeded());
    EXPECT_TRUE(Run(QStringLiteral("Apply")));
    EXPECT_EQ(Title, QStringLiteral("Create new preview"));
    EXPECT_EQ(Buttons, (QStringList{QStringLiteral("Apply"), QStringLiteral("Cancel")}));
    EXPECT_FALSE(OldShown);
    EXPECT_TRUE(HintShown) << "no stored preview";
    EXPECT_TRUE(NewShown);
    ASSERT_TRUE(Graphic->QView_HasStoredThumbNeeded());
    const QImage stored = StoredThumbOf(*Graphic);
    ASSERT_FALSE(stored.isNull());
    // Apply leaves the current thumbnail and the stored preview at the same size.
    EXPECT_EQ(stored.size(), Graphic->ThumbBitmap.size());

    // With a stored preview the dialog shows it.
    EXPECT_FALSE(Run(QStringLiteral("Cancel")));
    EXPECT_TRUE(OldShown);
    EXPECT_FALSE(HintShown);
}

TEST_F(MakeThumbDialogTest, CancelLeavesTheStoredPreviewAndTheThumbnailAsTheyWere)
{
    Graphic->QView_MakeStoredThumb();
    const QImage storedBefore = StoredThumbOf(*Graphic);
    ASSERT_FALSE(storedBefore.isNull());
    // A current thumbnail that differs from what the dialog draws.
    QImage current(20, 10, QImage::Format_RGB888);
    // The fill gives each pixel a defined value, which the comparison after Cancel needs: a new
    // QImage starts with uninitialised data.
    current.fill(Qt::green);
    Graphic->ThumbBitmap = current;
    EXPECT_FALSE(Run(QStringLiteral("Cancel")));
    EXPECT_TRUE(OldShown);
    // QImage compares by content, so a redrawn picture of the same size would still fail here.
    EXPECT_EQ(Graphic->ThumbBitmap, current);
    EXPECT_EQ(StoredThumbOf(*Graphic), storedBefore);

    // Without a current thumbnail, none stays after Cancel.
    Graphic->QView_ClearThumb();
    EXPECT_FALSE(Run(QStringLiteral("Cancel")));
    EXPECT_TRUE(Graphic->ThumbBitmap.isNull());
    EXPECT_EQ(StoredThumbOf(*Graphic), storedBefore);
}

} // namespace
} // namespace Dlg_GRF_MakeThumb_test
