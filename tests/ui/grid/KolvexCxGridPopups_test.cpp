/*
 * Drives the drop-downs of the button editors the way a user does: click a cell, press F2, open
 * the pop-up, choose or type, and then look at what reaches the editor or the record. Choosing in
 * a pop-up changes the editor's text, and Return in the editor posts that text to the table. The
 * pop-ups are looked up by object name among the children of the editor, so those names and that
 * parentage are part of what is tested.
 */
#include "ui/grid/KolvexCxGridPopups.h"

#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/ui/grid/Grid_fixture.h"
#include "ui/grid/KolvexCxGridEditors.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

namespace KolvexCxGridPopups_test {
namespace {

class GridPopupTest : public TKolvexGridTest {
protected:
    // Selects the cell in view row 0 first, because F2 is sent to the band showing that field and
    // edits the focused cell. The cast gives null when no editor opened or it is of another kind,
    // so callers assert on the result before using it.
    TKolvexCxButtonEdit* OpenButtonEditor(TKolvexCxTableView* view, qint32 fieldIndex)
    {
        ClickCell(view, 0, fieldIndex);
        QTest::keyClick(view->BandOfField(fieldIndex), Qt::Key_F2);
        return qobject_cast<TKolvexCxButtonEdit*>(Editor(view));
    }
    static QFrame* Popup(TKolvexCxButtonEdit* edit, const char* name)
    {
        return edit->findChild<QFrame*>(QString::fromLatin1(name));
    }
    // Finds the button by object name. A failed ASSERT leaves just this helper, not the calling
    // test, and it needs a void return type.
    static void Click(QFrame* popup, const char* caption)
    {
        auto* button = popup->findChild<QPushButton*>(QString::fromLatin1(caption));
        ASSERT_NE(button, nullptr) << caption;
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(GridPopupTest, DateDropDownTakesTodayAndClearsAndThePickIsPosted)
{
    TKClass_Table* table = MakeStandardTable();
    AddRow(*table, {"a", "", "", "", "01.02.2024", "01.02.2024 10:20:30"});
    TKolvexCxGrid* grid = ShowGrid(table);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();

    TKolvexCxButtonEdit* edit = OpenButtonEditor(view, 4);
    ASSERT_NE(edit, nullptr);
    edit->ClickButton();
    QFrame* popup = Popup(edit, "KolvexCxDatePopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    // The Now button is reserved for fields with a time; this one holds a plain date.
    EXPECT_EQ(popup->findChild<QPushButton*>(QStringLiteral("Now")), nullptr);
    Click(popup, "Today");
    // Lets events queued by the click run before the editor is read.
    QApplication::processEvents();
    const QDate today = QDate::currentDate();
    EXPECT_FALSE(edit->text().isEmpty());
    QTest::keyClick(edit, Qt::Key_Return);
    // The record holds a whole day number, with no fraction from the time of the click.
    EXPECT_EQ(table->GetRecord(0)->GetValueDate(4), double(QDate(1899, 12, 30).daysTo(today)));

    // Return has ended the first edit, so a new editor is fetched instead of using the old
    // pointer.
    edit = OpenButtonEditor(view, 4);
    ASSERT_NE(edit, nullptr);
    edit->ClickButton();
    Click(Popup(edit, "KolvexCxDatePopup"), "Clear");
    QApplication::processEvents();
    EXPECT_TRUE(edit->text().isEmpty());
    QTest::keyClick(edit, Qt::Key_Return);
    // Clearing posts an empty value, not a zero date.
    EXPECT_TRUE(table->GetRecord(0)->GetValue(4).isEmpty());
}

TEST_F(GridPopupTest, DateTimeDropDownKeepsTheTimeOfADayClickAndOffersNow)
{
    EXPECT_EQ(GridDatePopupText(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), true), QStringLiteral("05.03.2024 07:08:09"));
    EXPECT_EQ(GridDatePopupText(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)), false), QStringLiteral("05.03.2024"));

    TKClass_Table* table = MakeStandardTable();
    AddRow(*table, {"a", "", "", "", "", ""});
    TKolvexCxGrid* grid = ShowGrid(table);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    TKolvexCxButtonEdit* edit = OpenButtonEditor(view, 5);
    ASSERT_NE(edit, nullptr);
    // The cell itself is blank, so the day the calendar shows must come from the editor's current
    // text. It is read day first: 01.02.2024 is 1 February.
    edit->setText(QStringLiteral("01.02.2024 10:20:30"));
    edit->ClickButton();
    QFrame* popup = Popup(edit, "KolvexCxDatePopup");
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->findChild<QPushButton*>(QStringLiteral("Now")), nullptr);
    auto* calendar = popup->findChild<QCalendarWidget*>(QStringLiteral("Calendar"));
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 2, 1));
    // Enter on the calendar takes its selected day.
    calendar->setSelectedDate(QDate(2024, 2, 9));
    // Keys go to the inner widget that holds the focus inside the calendar, or to the calendar
    // itself if there is none.
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Return);
    QApplication::processEvents();
    QTest::keyClick(edit, Qt::Key_Return);
    // The picked day joins the time already in the editor: 10:20:30 is 37230 seconds, or about
    // 0.4309 of a day, giving about 45331.4309. The tolerance of 1e-6 day is under a tenth of a
    // second.
    const double expected = double(QDate(1899, 12, 30).daysTo(QDate(2024, 2, 9))) + (10 * 3600 + 20 * 60 + 30) / 86400.0;
    EXPECT_NEAR(table->GetRecord(0)->GetValueTimeStamp(5), expected, 1e-6);
}

TEST_F(GridPopupTest, MemoDropDownWritesBackWithLineBreaksAndReadOnlyOpensNothing)
{
    TKClass_Table* table = MakeStandardTable();
    AddRow(*table, {"a", "", "", "", "", "", "", "first"});
    TKolvexCxGrid* grid = ShowGrid(table);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    TKolvexCxButtonEdit* edit = OpenButtonEditor(view, 7);
    ASSERT_NE(edit, nullptr);
    edit->ClickButton();
    QFrame* popup = Popup(edit, "KolvexCxMemoPopup");
    ASSERT_NE(popup, nullptr);
    auto* memo = popup->findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("first"));
    // Typing must start behind "first"; the cursor of a freshly filled memo is not to be relied
    // on.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("second"));
    // Closing is what writes the memo back. The line break typed as a single newline arrives in
    // the editor as CR LF.
    popup->close();
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), QStringLiteral("first\r\nsecond"));

    // A read-only date edit opens no calendar.
    TKolvexCxButtonEdit readOnly;
    readOnly.setReadOnly(true);
    EXPECT_EQ(ShowGridDatePopup(&readOnly, false), nullptr);
}

}   // namespace
}   // namespace KolvexCxGridPopups_test
