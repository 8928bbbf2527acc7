/*
 * Drives a table view with simulated clicks and keys, and checks what reaches the records, which
 * message boxes appear and which edit state remains. A typical test binds a small table to a grid,
 * switches data editing on, types into a cell and ends the edit with a key. A value passes from
 * the cell editor into the record first, and the record is posted later, when its row is left, so
 * the tests check the two stages apart. Message boxes are modal and hold up the call that raises
 * them, so the answers are queued in a driver beforehand.
 */
#include "ui/grid/TKolvexCxTableView.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_FieldValidate.h"
#include "tables/TK_Record.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/ui/grid/Grid_fixture.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/grid/KolvexCxGridEditors.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace TKolvexCxTableView_Editing_test {
namespace {

// Adds a small table and a standard way to show it to the inherited fixture. Grid, Masks,
// Dictionary and Sep3 come from the base classes; Grid holds one grid at a time, and the tests put
// their event handlers on it.
class GridEditingTest : public TKolvexGridTest {
protected:
    // NAME text, DEPTH real with 2 decimals, three records.
    TKClass_Table* SmallTable(int rows = 3)
    {
        // Row i gets the name "r" plus i and the depth i plus ".5": row 0 is r0 with 0.5, row 2 is
        // r2 with 2.5. Tests compare with these literals, for example "0.5" as the untouched depth
        // of row 0, so a new pattern would need new expectations there.
        TKClass_Table* table = MakeTable({"NAME:C:20:0:Name", "DEPTH:N:8:2:Depth:m"});
        for (int i = 0; i < rows; ++i)
            AddRow(*table, {QStringLiteral("r%1").arg(i), QStringLiteral("%1.5").arg(i)});
        return table;
    }
    // Binds the table, shows the grid and starts data editing once the window is exposed, so that
    // focus and cell rectangles are real when the first click is sent. Event handlers have to be
    // assigned after this call, because it creates the grid they are set on.
    TKolvexCxTableView* Show(TKClass_Table* table)
    {
        // The reset deletes the grid of an earlier call, so a view pointer returned by that call
        // must not be used again. RightsTable depends on this replacement when it shows a series
        // of tables within one test.
        Grid.reset(TKolvexCxGrid::CreateKolvex(nullptr));
        Grid->resize(600, 300);
        Grid->KolvexRootLevelView()->Initialize(table, tuc_metric, true);
        Grid->show();
        // EXPECT rather than ASSERT: a fatal assertion leaves the function with a plain return,
        // which does not compile where a pointer must be returned.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Grid.get()));
        Grid->BeginDataEdit();
        QApplication::processEvents();
        return Grid->KolvexRootLevelView();
    }
    // Trims the text and folds each run of white space into one blank, so that a comparison does
    // not depend on where a message breaks its lines. A text of two lines "a" and "b" becomes "a
    // b".
    static QString Simple(const QString& text) { return text.simplified(); }
};

// Takes one bad value through refusal, a silent repeat, a second report and the correction. At
// each stage the editor, the record and the number of boxes are checked together, because a
// refusal that closed the editor or changed the record would lose what the user typed.
TEST_F(GridEditingTest, InvalidCellShowsOneMessageNearTheCellAndKeepsTheEditor)
{
    TKClass_Table* table = SmallTable();
    TKolvexCxTableView* view = Show(table);
    QStringList cellValidations;
    // Notes field and text of each cell event as "1=1.25". The list has to stay empty while the
    // text is refused and must hold exactly one entry after the valid value, which also shows that
    // the event does not fire twice.
    Grid->FGGrid_OnCellValidate = [&](TKolvexCxTableView*, TKClass_Record*, qint32 field, const QString& text, double,
                                      TTK_ValidInfo&) { cellValidations.append(QString::number(field) + u'=' + text); };
    ClickCell(view, 0, 1);
    TKolvexCxBandView* band = view->BandOfField(1);
    // DEPTH allows two decimals, so the three of 1.234 break the field's rule although the text is
    // a proper number.
    TypeIntoCell(view, 1, QStringLiteral("1.234"));
    QWidget* editor = Editor(view);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), QStringLiteral("1.234"));
    // The rectangle is taken before the box opens and its corner is turned into screen
    // coordinates, since the geometry of a top-level box is measured on the screen. The size needs
    // no conversion.
    const QRect cell(band->viewport()->mapToGlobal(band->visualRect(view->ViewIndex(0, 1)).topLeft()),
                     band->visualRect(view->ViewIndex(0, 1)).size());

    TModalDialogDriver driver;
    // The answer must be queued before the key is sent: the box runs its own event loop inside
    // keyClick, which returns only after the box is closed. One answer is queued for two Return
    // keys, so a second box would find none.
    driver.ExpectClick(QStringLiteral("OK"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Return);   // within the 500 ms: no second box
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    const TModalDialogRecord& box = driver.Records().at(0);
    EXPECT_EQ(box.Title, QStringLiteral("Input control"));
    EXPECT_EQ(box.Icon, QStringLiteral("error"));
    EXPECT_EQ(Simple(box.Text), Simple(view->ValidInfo().ErrorMessage));
    EXPECT_FALSE(box.Text.isEmpty());
    // The box opens 5 pixels right of and below the far corner of the cell. A cell at (100, 50) of
    // size 80 by 20 puts it at (185, 75), where it does not cover the text to be corrected.
    EXPECT_EQ(box.Geometry.topLeft(), QPoint(cell.x() + cell.width() + 5, cell.y() + cell.height() + 5));
    // The editor keeps the text and the record its value.
    EXPECT_EQ(Editor(view), editor);
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), QStringLiteral("1.234"));
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), QStringLiteral("0.5"));
    // The cell event belongs to accepted values: the syntax check comes first, and a refused text
    // never gets as far as the handler.
    EXPECT_TRUE(cellValidations.isEmpty());

    // After the timer a further failure is reported again.
    QTest::qWait(600);
    // The wait of 600 ms outlasts the 500 ms in which a repeat stays silent. A null timer shows
    // that this time has run out, so the next failure may open a box again.
    EXPECT_EQ(view->SyntaxMessageTimer(), nullptr);
    driver.ExpectClick(QStringLiteral("OK"));
    // Tab ends the edit by another route than Return and must meet the same check. The editor
    // stays in place, so the focus does not move on to another cell.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(Editor(view), editor);

    // A valid value is written once and the cell event sees it.
    qobject_cast<QLineEdit*>(editor)->setText(QStringLiteral("1.25"));
    // No answer is queued for this key. A box raised by the valid value would add a record to the
    // driver, so the count staying at 2 shows that none came.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(Editor(view), nullptr);
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), QStringLiteral("1.25"));
    EXPECT_EQ(table->GetRecord(0)->RecordState(), trst_update);
    EXPECT_EQ(cellValidations, QStringList{QStringLiteral("1=1.25")});
    // Closing the cell does not post the record. It stays in editing with its state set to update
    // until the row is left or the change is cancelled.
    EXPECT_EQ(view->EditState(), kces_Editing);
    EXPECT_FALSE(view->KolvexCxDataSource()->SkipSetValue());
}

// Separates the reasons for which an editor can lose the focus. A change of window or a popup must
// leave the edit alone; otherwise the closing of a message box, which itself moves the focus,
// would start the next check and the next box.
TEST_F(GridEditingTest, FocusLostToAnotherWindowKeepsAnInvalidEditorWithoutASecondMessage)
{
    TKClass_Table* table = SmallTable();
    TKolvexCxTableView* view = Show(table);
    ClickCell(view, 0, 1);
    TypeIntoCell(view, 1, QStringLiteral("1.234"));
    QWidget* editor = Editor(view);
    ASSERT_NE(editor, nullptr);

    // The focus leaving for another window, as when a message box has just closed, neither
    // checks the value nor closes the editor.
    TModalDialogDriver driver;
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        // The event is sent straight to the editor and no real focus change takes place, so the
        // reason can be chosen freely and no second window is needed. Handling the queued events
        // afterwards gives a delayed close the chance to show up before the editor is compared.
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(editor, &out);
        QApplication::processEvents();
        EXPECT_EQ(Editor(view), editor);
    }
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(view->SyntaxMessageTimer(), nullptr);
    // The text 1.234 is still waiting in the editor, and the record keeps its first value.
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), QStringLiteral("0.5"));

    // A check while the box of an earlier one is still open shows nothing more.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(editor, &out);
        // This runs while the box is open. The check still answers false, so a caller learns that
        // the value is refused, yet it opens no box on top of the first one.
        EXPECT_FALSE(view->EditorValidate(editor));
        // The callback has to close the box itself. Without this click the modal loop would go on
        // and the Return key below would not come back.
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(Editor(view), editor);
}

// Time, date and combined fields count from the same origin, 30.12.1899 at 00:00, so midnight and
// the zero day are both the number zero. Whether zero means a value or an empty cell therefore has
// to depend on the kind of field, and this test fixes the choice for each kind.
TEST_F(GridEditingTest, MidnightIsATimeWhileTheDayZeroDateEmptiesTheCell)
{
    TKClass_Table* table = MakeStandardTable();
    AddRow(*table, {"a", "1", "2", "1.5", "05.03.2021", "05.03.2021 10:15", "12:30"});
    TKolvexCxGrid* grid = ShowGrid(table, true);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    // One case: the text typed into the field, and the text that the record must hold afterwards.
    struct Row {
        const char* label;
        qint32 field;
        const char* typed;
        const char* stored;
    };
    // The fields start with other contents, 12:30 in field 6 and dates of 2021 in fields 4 and 5,
    // so an expected result cannot come from a cell that was left alone. The case 00:01 is the
    // nearest neighbour of midnight and must be kept as typed.
    const Row rows[] = {
        {"midnight", 6, "00:00", "00:00"},
        {"a time after midnight", 6, "00:01", "00:01"},
        {"the day-zero date", 4, "30.12.1899", ""},
        {"the day-zero date and time", 5, "30.12.1899 00:00", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ClickCell(view, 0, row.field);
        TypeIntoCell(view, row.field, QString::fromLatin1(row.typed));
        QWidget* editor = Editor(view);
        ASSERT_NE(editor, nullptr);
        // The driver gets no answers here. It is present to record a box, because an emptied cell
        // has to be accepted without a message.
        TModalDialogDriver driver;
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_TRUE(driver.Records().isEmpty());
        EXPECT_EQ(Editor(view), nullptr);
        EXPECT_EQ(table->GetRecord(0)->GetValue(row.field), QString::fromLatin1(row.stored));
    }
}

// Checks the second barrier: a cell may be valid while another cell of the same record is not. The
// post is then refused, the focus goes to the offending cell and the record stays in editing.
TEST_F(GridEditingTest, RecordWithInvalidStoredContentIsNotPosted)
{
    TKClass_Table* table = SmallTable();
    // The value is set on the record directly, before the view is bound, and so does not pass
    // through a cell editor, which would refuse it.
    table->GetRecord(0)->SetValue(1, QStringLiteral("1.234"));   // more decimals than allowed
    TKolvexCxTableView* view = Show(table);
    int posts = 0;
    Grid->FGGrid_OnRecordPost = [&](TKolvexCxTableView*, TKClass_Record*, TKolvexCxGrid_PostType) { ++posts; };
    ClickCell(view, 0, 0);
    TypeIntoCell(view, 0, QStringLiteral("x"));
    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("OK"));
    // Down does two things. It closes the editor and writes "x", which succeeds, and then tries to
    // leave the row, which needs a post and fails on DEPTH.
    QTest::keyClick(Editor(view), Qt::Key_Down);
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), QStringLiteral("x"));
    EXPECT_TRUE(driver.Records().isEmpty());   // never within the post
    // The message is queued during the post and delivered here. A modal box inside the post would
    // run an event loop while the record is half way through, so the count has to be zero before
    // this line and one after it.
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records().at(0).Title, QStringLiteral("Input control"));
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(Grid->FocusedKolvexRecord(), table->GetRecord(0));
    // The edit began in field 0; the focus has moved to field 1, where the bad value is, and has
    // stayed on record 0.
    EXPECT_EQ(Grid->FocusedFieldIndex(), 1);
    EXPECT_EQ(view->EditState(), kces_Editing);

    // Mended, the record is posted on leaving the row.
    table->GetRecord(0)->SetValue(1, QStringLiteral("1.23"));
    // The same record now passes, since 1.23 has two decimals. Moving to row 1 posts it once and
    // ends the editing.
    view->GotoRecordRow(1);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(view->EditState(), kces_Browse);
}

// Escape undoes a change in an existing record but removes a record that was just inserted. The
// two cases also report through different events, which the list collects in order.
TEST_F(GridEditingTest, EscapeCancelsTheChangeAndTheNewRecord)
{
    TKClass_Table* table = SmallTable();
    TKolvexCxTableView* view = Show(table);
    QStringList events;
    Grid->FGGrid_OnRecordCancel = [&](TKolvexCxTableView*, TKClass_Record* record) {
        // The name is read while the event runs. The expected entry is "cancel r1" and not "cancel
        // new", so the old values must be back in the record before the handler is called.
        events.append(QStringLiteral("cancel ") + record->GetValue(0));
    };
    Grid->FGGrid_OnAfterDeleteRecord = [&](TKolvexCxTableView*) { events.append(QStringLiteral("deleted")); };
    Grid->FGGrid_OnAfterInsertRecord = [&](TKolvexCxTableView*, TKClass_Record*) { events.append(QStringLiteral("inserted")); };
    ClickCell(view, 1, 0);
    TKolvexCxBandView* band = view->BandOfField(0);
    TypeIntoCell(view, 0, QStringLiteral("new"));
    // Return closes the editor first. The following Escape goes to the band and so concerns the
    // whole record; it takes back a value that was already written.
    QTest::keyClick(Editor(view), Qt::Key_Return);
    EXPECT_EQ(table->GetRecord(1)->GetValue(0), QStringLiteral("new"));
    QTest::keyClick(band, Qt::Key_Escape);
    EXPECT_EQ(table->GetRecord(1)->GetValue(0), QStringLiteral("r1"));
    EXPECT_EQ(view->EditState(), kces_Browse);

    // Insert places a record before the focused one; Escape removes it.
    QTest::keyClick(band, Qt::Key_Insert);
    EXPECT_EQ(table->GetRecordCount(), 4);
    EXPECT_EQ(view->EditState(), kces_Inserting);
    // The focus was on row 1, so the new record takes index 1 and the old r1 moves to index 2. It
    // is in the table at once, which is why the count is 4 before anything is posted.
    EXPECT_EQ(table->GetRecord(1), view->EditRecord());
    EXPECT_EQ(Grid->FocusedKolvexRecord(), view->EditRecord());
    QTest::keyClick(band, Qt::Key_Escape);
    EXPECT_EQ(table->GetRecordCount(), 3);
    // Escape on the inserted record reports "deleted" and no second "cancel", so a handler has to
    // watch both events to learn of each undone edit.
    EXPECT_EQ(events, (QStringList{"cancel r1", "inserted", "deleted"}));
}

// The key path asks one question for the whole selection and then treats the records one by one,
// stopping at a refusal. The driver lives through the whole test, so its record indices run on
// from 0 to 4 across the parts.
TEST_F(GridEditingTest, DeletingSelectedRecordsAsksOnceAndChecksEachRecord)
{
    TKClass_Table* table = SmallTable(7);
    // Marks r2 as used by measurement values. The mark has no effect until the second deletion,
    // because the first one takes the rows 3 to 6.
    table->GetRecord(2)->UsedINV = uit_Mes;
    TKolvexCxTableView* view = Show(table);
    view->SetMultiSelect(true);
    // Selecting through the model leaves the current cell where it is, so each use is preceded by
    // a ClickCell that sets the focus. The Rows flag widens the range to whole rows, and
    // ClearAndSelect drops the row selected by the click if it lies outside.
    auto selectRows = [view](int first, int last) {
        view->TableView()->selectionModel()->select(
            QItemSelection(view->ViewIndex(first, 0), view->ViewIndex(last, 1)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    TModalDialogDriver driver;
    ClickCell(view, 3, 0);
    selectRows(3, 6);
    driver.ExpectClick(QStringLiteral("&Yes"));
    // The answer "&Yes" is queued before this key and must still be unused after it; the same
    // answer then serves the deletion with Ctrl.
    QTest::keyClick(view->BandOfField(0), Qt::Key_Delete);   // plain Delete deletes nothing
    EXPECT_TRUE(driver.Records().isEmpty());
    QTest::keyClick(view->BandOfField(0), Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records().at(0).Title, QStringLiteral("Delete records"));
    EXPECT_EQ(driver.Records().at(0).Text,
              QStringLiteral("You are about to delete 4 record(s).\n\nAre you sure you want to delete these records?"));
    EXPECT_EQ(driver.Records().at(0).DefaultButton, QStringLiteral("&No"));
    // Seven records less the four of rows 3 to 6 leave r0, r1 and r2.
    EXPECT_EQ(table->GetRecordCount(), 3);

    // Five selected, the measurement point among them: one question, then its own refusal.
    AddRow(*table, {"a"});
    AddRow(*table, {"b"});
    // The two records were added to the table behind the view. It has to be told before the rows 3
    // and 4 are addressed, since selectRows asks it for their indices.
    view->DataChanged();
    ClickCell(view, 0, 0);
    selectRows(0, 4);
    // Answers are used in the order in which they are queued: Yes for the question about five
    // records, then OK for the refusal of r2.
    driver.ExpectClick(QStringLiteral("&Yes"));
    driver.ExpectClick(QStringLiteral("OK"));
    QTest::keyClick(view->BandOfField(0), Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(driver.Records().size(), 3);
    EXPECT_EQ(driver.Records().at(1).Text.left(36), QStringLiteral("You are about to delete 5 record(s)."));
    EXPECT_EQ(driver.Records().at(2).Title, QStringLiteral("Remove line"));
    EXPECT_EQ(Simple(driver.Records().at(2).Text),
              QStringLiteral("This data record describes a measurement point and cannot be deleted, because associated "
                             "records (Measurement values) exist."));
    // Of r0, r1, r2, a and b the first two are deleted, r2 is refused and the run ends there, so a
    // and b remain although they could have been deleted. Records deleted before the refusal are
    // not brought back.
    EXPECT_EQ(table->GetRecordCount(), 3);   // r0 and r1 gone, r2 refused
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), QStringLiteral("r2"));
    EXPECT_TRUE(view->TableView()->selectionModel()->selectedRows().isEmpty());

    // The next deletion asks again (here: No keeps everything).
    ClickCell(view, 1, 0);
    selectRows(1, 2);
    driver.ExpectClick(QStringLiteral("&No"));
    QTest::keyClick(view->BandOfField(0), Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(driver.Records().size(), 4);
    EXPECT_EQ(driver.Records().at(3).Text.left(36), QStringLiteral("You are about to delete 2 record(s)."));
    EXPECT_EQ(table->GetRecordCount(), 3);

    // A new, unposted record asks with the count 1.
    QTest::keyClick(view->BandOfField(0), Qt::Key_Insert);
    // The inserted record counts in the table before it is posted. Deleting it asks as for any
    // other record and brings the view back from inserting to browsing.
    ASSERT_EQ(table->GetRecordCount(), 4);
    driver.ExpectClick(QStringLiteral("&Yes"));
    QTest::keyClick(view->BandOfField(0), Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(driver.Records().size(), 5);
    EXPECT_EQ(driver.Records().at(4).Text.left(36), QStringLiteral("You are about to delete 1 record(s)."));
    EXPECT_EQ(table->GetRecordCount(), 3);
    EXPECT_EQ(view->EditState(), kces_Browse);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// DeleteSelectedRecords works by all or nothing, unlike the key path in the test before: one
// record in use keeps the whole selection in place, even the records ahead of it.
TEST_F(GridEditingTest, DeleteSelectedRecordsChecksEveryRecordFirst)
{
    TKClass_Table* table = SmallTable(3);
    table->GetRecord(1)->UsedINV = uit_Adc;
    TKolvexCxTableView* view = Show(table);
    view->SetMultiSelect(true);
    view->SelectAllRows();
    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("&Yes"));
    driver.ExpectClick(QStringLiteral("OK"));
    // The question comes first and the check follows the Yes, which makes two boxes. The result
    // false tells the caller that nothing was deleted.
    EXPECT_FALSE(view->DeleteSelectedRecords());
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_TRUE(Simple(driver.Records().at(1).Text).contains(QStringLiteral("(Documents)")));
    EXPECT_EQ(table->GetRecordCount(), 3);
    table->GetRecord(1)->UsedINV = uit_NotUsed;
    // The rows are not selected again, so this call also shows that the selection has survived the
    // refusal. With the mark removed from record 1 the three records go together.
    driver.ExpectClick(QStringLiteral("&Yes"));
    EXPECT_TRUE(view->DeleteSelectedRecords());
    EXPECT_EQ(table->GetRecordCount(), 0);
}

// In a window with further fields the keys stay in the grid outside cell editing as inside it:
// Tab and Backtab move between the cells, and the character typed next opens the focused cell
// with it.
TEST_F(GridEditingTest, TabOutsideCellEditingMovesBetweenCellsBesideOtherFields)
{
    // Show is not used here because the grid must be a child of a window with line edits on either
    // side. Only there can a Tab that the grid lets through carry the focus away.
    TKClass_Table* table = SmallTable(2);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    Grid.reset(TKolvexCxGrid::CreateKolvex(&window));
    auto* after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(Grid.get());
    layout->addWidget(after);
    window.resize(600, 360);
    // As in Show, the table is bound before the window appears and editing starts after it is
    // exposed.
    Grid->KolvexRootLevelView()->Initialize(table, tuc_metric, true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Grid->BeginDataEdit();
    QApplication::processEvents();
    TKolvexCxTableView* view = Grid->KolvexRootLevelView();
    TKolvexCxBandView* band = view->TableView();
    ClickCell(view, 0, 0);
    ASSERT_EQ(Editor(view), nullptr);
    // Each step gives a key and the cell expected after it, starting from (0, 0). Tab goes to (0,
    // 1) and wraps to (1, 0), Backtab returns to (0, 1), and Tab with Shift counts as Backtab and
    // reaches (0, 0). A further step back stays there.
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Row;
        int Column;
    } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, 0, 1},       {Qt::Key_Tab, Qt::NoModifier, 1, 0},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0, 1}, {Qt::Key_Tab, Qt::ShiftModifier, 0, 0},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0, 0},   // the first cell: nowhere to go
        {Qt::Key_Tab, Qt::NoModifier, 0, 1},
    };
    for (const auto& step : steps) {
        // The key goes to whatever widget has the focus and not to the band by name. If one step
        // let the focus slip to a neighbouring field, the next key would go there too, and the
        // comparison below names the step.
        QTest::keyClick(QApplication::focusWidget(), step.Key, step.Modifiers);
        EXPECT_EQ(QApplication::focusWidget(), band) << step.Row << ' ' << step.Column;
        EXPECT_EQ(band->currentIndex(), view->ViewIndex(step.Row, step.Column));
        EXPECT_EQ(Editor(view), nullptr);
    }
    // The next character opens the focused cell with it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QWidget* editor = Editor(view);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    // The opening character is kept and the cursor stands behind it. If the editor selected its
    // content on opening, ".25" would replace the "7" and the text would not be 7.25.
    QTest::keyClicks(editor, QStringLiteral(".25"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), QStringLiteral("7.25"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(table->GetRecord(0)->GetValue(1), QStringLiteral("7.25"));
    EXPECT_TRUE(before->text().isEmpty() && after->text().isEmpty());
    // The grid has two owners, the smart pointer of the fixture and its parent window. It must go
    // now: the local window deletes its children when the test ends, and the pointer would then
    // delete the grid a second time.
    Grid.reset();
}

// Walks through the keys on one table of two rows. The parts build on each other, so each one
// brings the table back to two valid records before the next begins.
TEST_F(GridEditingTest, KeyboardTable)
{
    TKClass_Table* table = SmallTable(2);
    TKolvexCxTableView* view = Show(table);
    TKolvexCxBandView* band = view->TableView();
    TModalDialogDriver driver;

    // Shift+Tab on the first cell of the first row does nothing.
    ClickCell(view, 0, 0);
    QTest::keyClick(band, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(band->currentIndex(), view->ViewIndex(0, 0));
    // Tab moves along the row and on to the next one.
    QTest::keyClick(band, Qt::Key_Tab);
    EXPECT_EQ(band->currentIndex(), view->ViewIndex(0, 1));
    QTest::keyClick(band, Qt::Key_Tab);
    EXPECT_EQ(band->currentIndex(), view->ViewIndex(1, 0));
    // Tab on the last cell of the last row appends a record.
    QTest::keyClick(band, Qt::Key_Tab);
    // From (1, 0) the first Tab reaches the last cell (1, 1), and the second finds no further cell
    // and appends a record, whose first cell (2, 0) gets the focus.
    QTest::keyClick(band, Qt::Key_Tab);
    EXPECT_EQ(table->GetRecordCount(), 3);
    EXPECT_EQ(view->EditState(), kces_Inserting);
    EXPECT_EQ(band->currentIndex(), view->ViewIndex(2, 0));
    QTest::keyClick(band, Qt::Key_Escape);
    EXPECT_EQ(table->GetRecordCount(), 2);

    // Ctrl+End and Ctrl+Home.
    QTest::keyClick(band, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(band->currentIndex().row(), 1);
    QTest::keyClick(band, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(band->currentIndex().row(), 0);
    // Down on the last row appends.
    QTest::keyClick(band, Qt::Key_Down);
    // The first Down goes from row 0 to row 1; the second has no row left and appends the third
    // record, which Escape takes away again.
    QTest::keyClick(band, Qt::Key_Down);
    EXPECT_EQ(table->GetRecordCount(), 3);
    QTest::keyClick(band, Qt::Key_Escape);

    // F3 without errors.
    driver.ExpectClick(QStringLiteral("OK"));
    QTest::keyClick(band, Qt::Key_F3);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records().at(0).Text, QStringLiteral("No syntax errors found."));
    EXPECT_EQ(driver.Records().at(0).Title, QStringLiteral("Input control"));
    // F3 with an error focuses it and shows it.
    table->GetRecord(1)->SetValue(1, QStringLiteral("abc"));
    // The bad value is set past the editor, so the view does not know of it until F3 runs the
    // check.
    view->GotoRecordRow(1);
    driver.ExpectClick(QStringLiteral("OK"));
    QTest::keyClick(band, Qt::Key_F3);
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_NE(driver.Records().at(1).Text, QStringLiteral("No syntax errors found."));
    EXPECT_EQ(Grid->FocusedFieldIndex(), 1);

    // Ctrl+A selects every row; Ctrl+D duplicates.
    table->GetRecord(1)->SetValue(1, QStringLiteral("2"));
    view->SetMultiSelect(true);
    QTest::keyClick(band, Qt::Key_A, Qt::ControlModifier);
    // Two rows for two records: DEPTH holds a proper number again, and the record appended by Down
    // is gone.
    EXPECT_EQ(view->TableView()->selectionModel()->selectedRows().size(), 2);
    // The focused record is the one that Ctrl+D copies, so row 0 is chosen to make r0 the expected
    // name of the duplicate.
    view->GotoRecordRow(0);
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        // The first choice: add the duplicate as the last record.
        const QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons) {
            if (button->text().contains(QStringLiteral("last")))
                button->click();
        }
        // OK is looked for in a second pass. findChildren promises no useful order, and a single
        // pass could close the dialog before the choice is made.
        for (QAbstractButton* button : buttons) {
            if (button->text() == QStringLiteral("OK"))
                button->click();
        }
    });
    QTest::keyClick(band, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(driver.Records().size(), 3);
    EXPECT_EQ(driver.Records().at(2).Title, QStringLiteral("Duplicate record"));
    ASSERT_EQ(table->GetRecordCount(), 3);
    EXPECT_EQ(table->GetRecord(2)->GetValue(0), QStringLiteral("r0"));
    // The duplicate is posted at once, unlike a record made with Insert, which stays in inserting
    // until its row is left.
    EXPECT_EQ(view->EditState(), kces_Browse);
    EXPECT_EQ(Grid->FocusedKolvexRecord(), table->GetRecord(2));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// A new record might not match the filter and would vanish from sight, so adding is refused by
// each of the three keys with the same message.
TEST_F(GridEditingTest, ActiveFilterRefusesNewRecords)
{
    TKClass_Table* table = SmallTable(3);
    TKolvexCxTableView* view = Show(table);
    view->SetFilter(QStringLiteral("NAME"), kcfo_Equal, QStringLiteral("r1"), QStringLiteral("r1"));
    EXPECT_EQ(view->ViewRowCount(), 1);
    TModalDialogDriver driver;
    ClickCell(view, 0, 0);
    // One answer for each key below. Down counts among them because the filter leaves a single
    // row, which makes it the last one, where Down would append.
    for (int i = 0; i < 3; ++i)
        driver.ExpectClick(QStringLiteral("OK"));
    QTest::keyClick(view->TableView(), Qt::Key_Insert);
    QTest::keyClick(view->TableView(), Qt::Key_Down);
    QTest::keyClick(view->TableView(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(driver.Records().size(), 3);
    for (const TModalDialogRecord& record : driver.Records()) {
        EXPECT_EQ(record.Title, QStringLiteral("Add record"));
        EXPECT_EQ(Simple(record.Text), QStringLiteral("Records can not be added until a filter is active. Remove the "
                                                      "filter to add new records."));
    }
    // The table still has its three records; the filter limits what the view shows and not what
    // the table holds.
    EXPECT_EQ(table->GetRecordCount(), 3);
    view->ClearFilter();
    EXPECT_EQ(view->ViewRowCount(), 3);
}

// State_CanEditCell, State_CanAddRecord and State_CanDeleteRecord over the table options,
// the field options and the edit mode.
TEST_F(GridEditingTest, RightsTable)
{
    // A case sets a table option, the read-only mark of field 0 and the edit mode, and lists the
    // three answers. Bit 4 refuses all three rights, bit 6 only deleting and bit 7 only adding. A
    // read-only field stops editing of that field but neither adding nor deleting, and without
    // edit mode nothing is allowed.
    const struct {
        int tableBit;        // -1: none
        bool fieldReadOnly;
        bool editMode;
        bool edit, add, remove;
    } cases[] = {
        {-1, false, true, true, true, true},    {-1, false, false, false, false, false},
        {4, false, true, false, false, false},  {6, false, true, true, true, false},
        {7, false, true, true, false, true},    {-1, true, true, false, true, true},
    };
    for (const auto& c : cases) {
        // A new table for each case, because option bits and the read-only mark would otherwise
        // carry over into the next one.
        TKClass_Table* table = SmallTable(1);
        if (c.tableBit >= 0)
            table->GetTableStructure()->Description()->SetOptionBit(c.tableBit, true);
        table->GetFieldDefs()->GetFieldDef(0)->SetIsReadOnly(c.fieldReadOnly);
        TKolvexCxTableView* view = Show(table);
        // Show has switched editing on, so a case without edit mode has to end it again before the
        // rights are asked.
        if (!c.editMode)
            Grid->EndDataEdit();
        TKClass_Record* record = table->GetRecord(0);
        EXPECT_EQ(view->State_CanEditCell(record, 0), c.edit) << c.tableBit << c.fieldReadOnly << c.editMode;
        EXPECT_EQ(view->State_CanAddRecord(false), c.add) << c.tableBit << c.fieldReadOnly << c.editMode;
        EXPECT_EQ(view->State_CanDeleteRecord(), c.remove) << c.tableBit << c.fieldReadOnly << c.editMode;
        EXPECT_FALSE(view->State_CanEditCell(nullptr, 0));
    }
    // The event may change the answer.
    TKClass_Table* table = SmallTable(1);
    TKolvexCxTableView* view = Show(table);
    Grid->FGGrid_OnCanEditCell = [](TKolvexCxTableView*, TKClass_Record*, qint32 field, bool& allow) {
        // The handler receives the answer of the view in allow and combines it with its own rule.
        // Assigning "field != 1" alone would grant fields that the view had refused.
        allow = allow && field != 1;
    };
    EXPECT_TRUE(view->State_CanEditCell(table->GetRecord(0), 0));
    EXPECT_FALSE(view->State_CanEditCell(table->GetRecord(0), 1));
}

TEST_F(GridEditingTest, EditorButtonsAndHelpTexts)
{
    TKClass_Table* table = MakeStandardTable();
    // Counting from 0, the code "G" lands in field 9, an empty text in field 10 and "old" in field
    // 11, the three cells that are opened below.
    AddRow(*table, {"a", "", "", "", "", "", "", "", "", "G", "", "old"});
    // The marks between the dollar signs are replaced by the unit of the current system. With
    // metric units the texts read "Soil code m" and "The soil in m.", as expected further down.
    Masks.Mask->Items.insert(QStringLiteral("SOIL"), {QStringLiteral("Soil code $%du:m_ft$"), QStringLiteral("The soil in $%du:m_ft$.")});
    Grid.reset(TKolvexCxGrid::CreateKolvex(nullptr));
    Grid->resize(900, 300);
    TKolvexCxTableView* view = Grid->KolvexRootLevelView();
    view->Initialize(table, tuc_metric, false);
    Grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Grid.get()));
    Grid->BeginDataEdit();
    // The masks are requested once for the grid and not once for each column or each opened
    // editor.
    EXPECT_EQ(Masks.Requests, QStringList{QStringLiteral("GRIDTAB")});

    // Dictionary button: the query gets the editor text and the restriction class.
    Grid->FGGrid_OnDictionaryRestriction = [](TKolvexCxTableView*, TKClass_Record*, qint32, QString& className,
                                              QString&) {
        className = QStringLiteral("Coarse");
        return true;
    };
    // The answer is prepared before the button is clicked, since the query is put during the
    // click. The query shows "Gravel" although the record holds "G", so the editor works with the
    // long text of the code.
    Dictionary.QueryAnswer = QStringLiteral("Sand");
    ClickCell(view, 0, 9);
    QTest::keyClick(view->BandOfField(9), Qt::Key_F2);
    auto* soil = qobject_cast<TKolvexCxButtonEdit*>(Editor(view));
    ASSERT_NE(soil, nullptr);
    QTest::keyClick(soil, Qt::Key_F2);   // clicks the button
    EXPECT_EQ(Dictionary.Queries, QStringList{QStringLiteral("SOIL:Gravel:Coarse")});
    EXPECT_EQ(soil->text(), QStringLiteral("Sand"));
    // The text was set by the program and not typed, so the editor must be told that it changed;
    // otherwise leaving the cell could treat it as untouched.
    EXPECT_TRUE(soil->ModifiedAfterEnter());
    EXPECT_EQ(Grid->GetEditShortHelp(), QStringLiteral(" Soil code m"));
    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("OK"));
    QTest::keyClick(soil, Qt::Key_F1, Qt::ControlModifier);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records().at(0).Text, QStringLiteral("The soil in m."));
    EXPECT_EQ(driver.Records().at(0).Title, QStringLiteral("Soil"));
    // F6: the tree of the coded text.
    QTest::keyClick(soil, Qt::Key_F6);
    // The tree is asked for "Sand", the text now in the editor, while the edit is still open and
    // has not been ended by Return.
    EXPECT_EQ(Sep3.Calls, QStringList{QStringLiteral("text:SOIL:Sand")});
    QTest::keyClick(soil, Qt::Key_Escape);

    // User button: the content from the event goes into the record.
    Grid->FGGrid_OnUserBtnContent = [](TKolvexCxTableView*, TKClass_Record*, qint32, QString& content) {
        // The handler gets the present content and returns the new one in the same argument, so
        // "old" becomes "old+1". The result true says that the content is to be used.
        content = content + QStringLiteral("+1");
        return true;
    };
    ClickCell(view, 0, 11);
    QTest::keyClick(view->BandOfField(11), Qt::Key_F2);
    auto* user = qobject_cast<TKolvexCxButtonEdit*>(Editor(view));
    ASSERT_NE(user, nullptr);
    user->ClickButton();
    // The content is in the record right after the click, without a Return in the editor, and the
    // record counts as changed.
    EXPECT_EQ(table->GetRecord(0)->GetValue(11), QStringLiteral("old+1"));
    EXPECT_EQ(table->GetRecord(0)->RecordState(), trst_update);

    // Link button on INVIDT: the parent link goes into INVID and INVIDT.
    Grid->FGGrid_OnDefineLink = [](TKolvexCxTableView*, TLinkDialogType type, QString& id, QString& text) {
        // The two ids tell the link types apart: had the button asked for another type than the
        // parent link, "C1" would arrive in the record instead of "P1".
        id = type == ldt_Parent ? QStringLiteral("P1") : QStringLiteral("C1");
        text = QStringLiteral("Parent one");
        return true;
    };
    ClickCell(view, 0, 10);
    QTest::keyClick(view->BandOfField(10), Qt::Key_F2);
    auto* link = qobject_cast<TKolvexCxButtonEdit*>(Editor(view));
    ASSERT_NE(link, nullptr);
    link->ClickButton();
    // One link fills two fields: the id goes to field 12 and the readable text to field 10, where
    // the button was clicked. Both must change together or the text would name another record than
    // the id.
    EXPECT_EQ(table->GetRecord(0)->GetValue(12), QStringLiteral("P1"));
    EXPECT_EQ(table->GetRecord(0)->GetValue(10), QStringLiteral("Parent one"));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}


// The handler keeps record and field of the error in its own members and takes the text from the
// view. The posted message carries neither, so these have to be set before the message is
// delivered.
TEST_F(GridEditingTest, MessageHandlerReactsOnlyToItsMessage)
{
    TKClass_Table* table = SmallTable(3);
    table->GetRecord(2)->SetValue(1, QStringLiteral("abc"));
    TKolvexCxTableView* view = Show(table);
    view->GotoRecordRow(0);
    TKolvexCxMessageHandler* handler = view->MessageHandler();
    ASSERT_NE(handler, nullptr);
    handler->KolvexCxView = view;
    handler->ErrorRecord = table->GetRecord(2);
    handler->ErrorField = 1;
    view->ValidInfo().ErrorMessage = QStringLiteral("The value is wrong.");
    TModalDialogDriver driver;
    // Three messages that each differ from the right one in a single part: the last number, the
    // first number, or the message itself. An accepted one would open a box or move the focus from
    // row 0.
    PostKolvexMessage(handler, KolvexMK3Message(), 75, 3);
    PostKolvexMessage(handler, KolvexMK3Message(), 74, 2);
    PostKolvexMessage(handler, RegisterKolvexMessage(QStringLiteral("Kolvex-Other")), 75, 2);
    ProcessEvents();
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_EQ(Grid->FocusedKolvexRecordIndex(), 0);
    driver.ExpectClick(QStringLiteral("OK"));
    // The right combination shows the stored text and moves the focus to record 2, field 1, as set
    // in the handler above.
    PostKolvexMessage(handler, KolvexMK3Message(), 75, 2);
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records().at(0).Text, QStringLiteral("The value is wrong."));
    EXPECT_EQ(Grid->FocusedKolvexRecordIndex(), 2);
    EXPECT_EQ(Grid->FocusedFieldIndex(), 1);
}

// Joins two events that depend on the record: the check of a whole record, and the restriction of
// the entries offered by a dictionary field.
TEST_F(GridEditingTest, RecordValidationEventAndDictionaryComboRestriction)
{
    TKClass_Table* table = MakeStandardTable();
    AddRow(*table, {"a"});
    AddRow(*table, {"b"});
    TKolvexCxTableView* view = ShowGrid(table)->KolvexRootLevelView();   // keeps the prepared combo
    QStringList validated;
    Grid->FGGrid_OnRecordValidate = [&](TKolvexCxTableView*, TKClass_Record* record, TKClass_IDList* fields,
                                        TTK_ValidInfo& info) {
        // The handler refuses b by clearing IsValid and filling in field and message; for a it
        // leaves the info untouched. The number of fields is noted, but the test compares just the
        // part before it.
        validated.append(record->GetValue(0) + u':' + QString::number(fields->Count()));
        if (record->GetValue(0) == QLatin1String("b")) {
            info.IsValid = false;
            info.FieldIndex = 0;
            info.ErrorMessage = QStringLiteral("b is not allowed");
        }
    };
    EXPECT_TRUE(view->ValidateRecordContent(table->GetRecord(0)));
    EXPECT_FALSE(view->ValidateRecordContent(table->GetRecord(1)));
    EXPECT_EQ(view->ValidInfo().InvalidClass, table->GetRecord(1));
    // Two checks gave two entries, so the event runs once for each checked record.
    EXPECT_EQ(validated.size(), 2);
    EXPECT_TRUE(validated.at(0).startsWith(QStringLiteral("a:")));
    // All records: the first invalid one other than the focused becomes the invalid record.
    view->GotoRecordRow(0);
    EXPECT_TRUE(view->CheckValidation({}));
    // With the focus on a, the check without options passes and does not look at b. The option for
    // all records reaches b and fails.
    EXPECT_FALSE(view->CheckValidation(kcxv_ValidAllRecords));
    EXPECT_EQ(view->ValidInfo().InvalidClass, table->GetRecord(1));
    EXPECT_TRUE(Grid->HasValidMessage(kcxv_ValidAllRecords));

    // A restricted dictionary combo takes the restricted default long texts on a record change.
    Grid->FGGrid_OnDictionaryRestriction = [](TKolvexCxTableView*, TKClass_Record* record, qint32, QString& className,
                                              QString&) {
        // The restriction follows the record: b gets the class "Coarse", others an empty one. The
        // move to row 1 below is therefore what changes the entries.
        className = record->GetValue(0) == QLatin1String("b") ? QStringLiteral("Coarse") : QString();
        return true;
    };
    view->GotoRecordRow(1);
    auto* kind = dynamic_cast<TKClass_FieldValidate*>(table->GetFieldDefs()->GetFieldDef(8)->ValidateOptions());
    // The text puts a line end after each entry, so this is an empty entry followed by "Gravel".
    // The empty one lets the user clear the field.
    EXPECT_EQ(kind->LookupItems().Text(), QStringLiteral("\r\nGravel\r\n"));
    EXPECT_TRUE(Dictionary.Restrictions.contains(QStringLiteral("Coarse")));
}

}   // namespace
}   // namespace TKolvexCxTableView_Editing_test
