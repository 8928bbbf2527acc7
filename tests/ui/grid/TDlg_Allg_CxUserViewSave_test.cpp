/*
 * Drives the modal "Save view as" dialog through its real controls. SaveViewAsDialog doesn't
 * return until the dialog closes, so each test first gives a TModalDialogDriver a handler that
 * types, clicks and notes what it sees, and checks the notes after the call. Message boxes opened
 * by OK come up while that handler is still running, so ClickOKAnswering puts a second driver in
 * place for them. Every handler must end with a click that closes the dialog.
 */
#include "ui/grid/TDlg_Allg_CxUserViewSave.h"

#include "tests/support/ModalDialogDriver.h"
#include "tests/ui/grid/KolvexCxViews_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/grid/KolvexCxViewClasses.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace TDlg_Allg_CxUserViewSave_test {
namespace {

// Starts with three views: the automatic one, Depth and Wide. A count of 3 after the dialog
// therefore means that nothing was added or removed.
class SaveViewAsDialogTest : public TKolvexCxViewsTest {
protected:
    void SetUp() override
    {
        TKolvexCxViewsTest::SetUp();
        UserView = TK_Kolvex::CreateRoot<TKClass_KolvexCxUserView>();
        UserView->DefaultViewNeeded();
        Depth = UserView->Views()->AddView(QStringLiteral("Depth"));
        UserView->Views()->AddView(QStringLiteral("Wide"));
    }

    TKOwned<TKClass_KolvexCxUserView> UserView;
    TKClass_KolvexCxView* Depth = nullptr;
};

TKolvexCBDropDown* DropDown(QWidget* dialog)
{
    auto* drop = dialog->findChild<TKolvexCBDropDown*>(QStringLiteral("DropD"));
    EXPECT_NE(drop, nullptr);
    return drop;
}

void Type(QWidget* dialog, const QString& text)
{
    // Sets the text directly, without key events, and replaces what the dialog had selected.
    DropDown(dialog)->SetText(text);
}

// Moves the focus to OK and clicks it with a driver of its own that answers the message box
// with the button; the box seen.
TModalDialogRecord ClickOKAnswering(QWidget* dialog, const QString& answer)
{
    // Must exist before the click on OK, because the message box opens inside that click and has
    // to be answered before it returns. The driver lives only for this call, so the record is
    // copied out.
    TModalDialogDriver inner;
    inner.ExpectClick(answer);
    // OK gets the focus as it would from a real mouse click. Only then does finding the focus back
    // in the name field prove that the dialog moved it there.
    if (QAbstractButton* ok = TModalDialogDriver::FindButton(dialog, QStringLiteral("OK")))
        ok->setFocus();
    EXPECT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
    EXPECT_EQ(inner.Records().size(), 1);
    TModalDialogRecord record = inner.Records().isEmpty() ? TModalDialogRecord{} : inner.Records()[0];
    // The box wraps long texts after a blank.
    record.Text = record.Text.simplified();
    return record;
}

TEST_F(SaveViewAsDialogTest, OffersTheNamedViewsWithTheLastOneSelected)
{
    // Differs from "Wide" in case, so the selection below shows that the last view is found
    // without regard to case and displayed in its stored spelling.
    UserView->SetLastView(QStringLiteral("wide"));
    TModalDialogDriver driver;
    QStringList items;
    QString shown;
    QPoint topLeft;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        TKolvexCBDropDown* drop = DropDown(dialog);
        for (int i = 0; i < drop->count(); ++i)
            items << drop->itemText(i);
        shown = drop->Text();
        topLeft = dialog->pos();
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
    });
    TKClass_KolvexCxView* view = nullptr;
    EXPECT_FALSE(SaveViewAsDialog(UserView.get(), view, QPoint(120, 90)));
    EXPECT_EQ(view, nullptr);
    // The automatic view is not offered, although it is the first of the three views.
    EXPECT_EQ(items, (QStringList{QStringLiteral("Depth"), QStringLiteral("Wide")}));
    EXPECT_EQ(shown, u"Wide");
    // The point passed in is where the top left corner of the dialog goes.
    EXPECT_EQ(topLeft, QPoint(120, 90));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Save view as");
    EXPECT_EQ(driver.Records()[0].DefaultButton, u"OK");
    EXPECT_EQ(UserView->Views()->Count(), 3);
}

TEST_F(SaveViewAsDialogTest, EmptyAndReservedNamesAreRefusedAndTheDialogStaysOpen)
{
    // Blanks alone count as no name. The reserved name is matched in any letter case, and the
    // message quotes its fixed spelling and not what was typed.
    const struct {
        const char* Typed;
        const char* Message;
    } cases[] = {
        {"", "A name must be entered."},
        {"   ", "A name must be entered."},
        {"<User defined view>", "The name '<User defined view>' is reserved and can not be used."},
        {"<USER DEFINED VIEW>", "The name '<User defined view>' is reserved and can not be used."},
        {"<user defined view>", "The name '<User defined view>' is reserved and can not be used."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        TModalDialogDriver driver;
        TModalDialogRecord box;
        bool open = false;
        bool focusBack = false;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            Type(dialog, QString::fromLatin1(c.Typed));
            box = ClickOKAnswering(dialog, QStringLiteral("OK"));
            open = dialog->isVisible();
            // The focus may sit on the drop-down itself or on the line edit inside it. Either one
            // lets the user go on typing.
            focusBack = dialog->focusWidget() == DropDown(dialog) || dialog->focusWidget() == DropDown(dialog)->lineEdit();
            // The refusal leaves the dialog open, so it has to be cancelled here or
            // SaveViewAsDialog would not return.
            TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
        });
        TKClass_KolvexCxView* view = nullptr;
        EXPECT_FALSE(SaveViewAsDialog(UserView.get(), view, QPoint(10, 10)));
        EXPECT_EQ(box.Text, QString::fromLatin1(c.Message));
        EXPECT_EQ(box.Title, u"Save view as");
        EXPECT_EQ(box.Icon, u"error");
        EXPECT_TRUE(open);
        EXPECT_TRUE(focusBack);
        EXPECT_EQ(UserView->Views()->Count(), 3);
    }
}

TEST_F(SaveViewAsDialogTest, ExistingNameAsksBeforeReplacing)
{
    {
        SCOPED_TRACE("No keeps the dialog open");
        TModalDialogDriver driver;
        TModalDialogRecord box;
        bool open = false;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            Type(dialog, QStringLiteral("Depth"));
            box = ClickOKAnswering(dialog, QStringLiteral("&No"));
            open = dialog->isVisible();
            // No only closes the question, so the false result below comes from this Cancel.
            TModalDialogDriver::ClickButton(dialog, QStringLiteral("Cancel"));
        });
        TKClass_KolvexCxView* view = nullptr;
        EXPECT_FALSE(SaveViewAsDialog(UserView.get(), view, QPoint(10, 10)));
        EXPECT_EQ(box.Text, u"The view 'Depth' already exists. Would you like to replace this view?");
        EXPECT_EQ(box.Title, u"Save view as");
        EXPECT_EQ(box.Buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
        EXPECT_EQ(box.DefaultButton, u"&No");
        EXPECT_EQ(box.Icon, u"question");
        EXPECT_TRUE(open);
    }
    {
        SCOPED_TRACE("Yes returns the existing view, in any letter case");
        TModalDialogDriver driver;
        TModalDialogRecord box;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            Type(dialog, QStringLiteral("dEPTH"));
            // Yes closes the dialog as well, so no further click follows.
            box = ClickOKAnswering(dialog, QStringLiteral("&Yes"));
        });
        TKClass_KolvexCxView* view = nullptr;
        EXPECT_TRUE(SaveViewAsDialog(UserView.get(), view, QPoint(10, 10)));
        // The existing object comes back and no new view is made. The message quotes the stored
        // spelling "Depth", not the typed "dEPTH".
        EXPECT_EQ(view, Depth);
        EXPECT_EQ(box.Text, u"The view 'Depth' already exists. Would you like to replace this view?");
        EXPECT_EQ(UserView->Views()->Count(), 3);
    }
}

TEST_F(SaveViewAsDialogTest, NewNameAppendsAView)
{
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        // The blanks around the name are cut before it is used, so the new view is called
        // "Colours".
        Type(dialog, QStringLiteral("  Colours "));
        // Clicked without a second driver, since a new name must not raise a question. A box that
        // came up anyway would be listed by Unexpected(), which is checked at the end.
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    TKClass_KolvexCxView* view = nullptr;
    ASSERT_TRUE(SaveViewAsDialog(UserView.get(), view, QPoint(10, 10)));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ViewName(), u"Colours");
    ASSERT_EQ(UserView->Views()->Count(), 4);
    // Index 3 is the last place: new views are appended.
    EXPECT_EQ(UserView->Views()->View(3), view);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

} // namespace
} // namespace TDlg_Allg_CxUserViewSave_test
