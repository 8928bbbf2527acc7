// The import file preview and the format-options dialog offscreen, driven as a user would: the
// file opened through the file dialog, a table chosen with the keyboard, the header box
// clicked, rows selected and deleted with the panel's buttons, the options dialog's refusals.

#include "exchange/imports/frames/KolvexImportFilePreview.h"

#include "config/ClassIDRegistry.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "exchange/imports/KolvexImport.h"
#include "exchange/imports/frames/Dlg_KolvexImport_DataSourceOptions.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/exchange/imports/KolvexImport_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/grid/KolvexCxTreeList.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace KolvexImportFilePreview_test {
namespace {

using namespace KolvexImportFiles;
using namespace Qt::StringLiterals;

// Types the name into the file dialog's name field in the folder and presses Open.
void TypeAndAccept(QWidget* dialog, const QString& folder, const QString& typed)
{
    // The driver hands over whatever dialog opened. The cast makes sure it is a file dialog, and a
    // mismatch prints the class that came instead.
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr) << dialog->metaObject()->className();
    // The folder is set first because the typed text is a bare file name and is looked up in the
    // dialog's current directory.
    fileDialog->setDirectory(folder);
    // "fileNameEdit" and "buttonBox" are object names inside Qt's own file dialog. A native dialog
    // has no such children, and the assertions would then stop the helper.
    auto* edit = fileDialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
    ASSERT_NE(edit, nullptr);
    edit->setText(typed);
    auto* box = fileDialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
    ASSERT_NE(box, nullptr);
    QPushButton* open = box->button(QDialogButtonBox::Open);
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
}

// Holds one preview panel per test, its host window, the import options and a temporary folder.
// Changes and Deletes count the callbacks over the whole test and are not reset, so later
// expectations include the earlier steps.
class ImportPreviewTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        // The classes are registered while the messages start, before the options object is
        // created from one of them.
        StartTestMessages([] {
            RegisterStreamClasses();
            RegisterMeasurementsModelClasses();
            RegisterKMesImportDataSourceClasses();
        });
        ASSERT_TRUE(FFolder.isValid());
        FSource = TK_Kolvex::CreateRoot<TKClass_KMesImportDataSource>();
    }
    void TearDown() override
    {
        // Deleting the host also deletes the panel, its child. This comes before FSource is
        // released because the panel obtains the options through a callback that returns FSource's
        // raw pointer. In a test that never called Preview() the pointer is null and the delete
        // does nothing.
        delete FHost;
        FSource.reset();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    QString Path(const QString& name) const { return FFolder.filePath(name); }
    QString WriteText(const QString& name, const QByteArray& bytes)
    {
        EXPECT_TRUE(WriteBytes(Path(name), bytes));
        return Path(name);
    }
    // Sheet1 has a header and three records, My Sheet a header and one. The row counts below
    // follow from this: 3 and 1 with the header box checked, 4 and 2 without.
    QString Workbook()
    {
        const QString file = Path(u"book.xlsx"_s);
        EXPECT_TRUE(WriteWorkbook(file, {{u"Sheet1"_s,
                                          {{Text(u"POINT"_s), Text(u"DATE"_s), Text(u"LEVEL"_s)},
                                           {Text(u"B1"_s), Date(u"2024-03-01"_s), Number(1.5)},
                                           {Text(u"B2"_s), Date(u"2024-03-02"_s), Number(2)},
                                           {Text(u"B3"_s), Date(u"2024-03-03"_s), Number(3)}}},
                                         {u"My Sheet"_s, {{Text(u"A"_s)}, {Number(1)}}}}));
        return file;
    }
    // The panel in a window of its own, shown; the callbacks count their calls.
    TKolvexImportFilePreview* Preview()
    {
        // The panel is made on first use and then shared, so a test can call Preview() anywhere
        // and reach the same object with its state.
        if (!FPreview) {
            FHost = new QWidget;
            FHost->resize(760, 520);
            FPreview = new TKolvexImportFilePreview(FHost);
            FPreview->setGeometry(0, 0, 760, 520);
            FPreview->SetKolvexRegKey(u"ImportPreviewTest"_s);
            FPreview->OnChange = [this](QObject* sender) {
                EXPECT_EQ(sender, FPreview);
                ++Changes;
            };
            FPreview->OnAfterDeleteRecords = [this](TKolvexCxTableView* view) {
                EXPECT_NE(view, nullptr);
                ++Deletes;
            };
            // Lends the options to the panel; the fixture stays the owner, which lets a test read
            // from FSource what the options dialog changed.
            FPreview->OnGetOptionsClass = [this](QObject*) { return FSource.get(); };
            FHost->show();
            ProcessEvents();
        }
        return FPreview;
    }
    // Opens the file through the panel's open button and the file dialog.
    void OpenThroughTheDialog(const QString& file)
    {
        // The driver must be in place before the click: the click does not return until the modal
        // file dialog has closed, so nothing after it could answer the dialog.
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            TypeAndAccept(dialog, QFileInfo(file).absolutePath(), QFileInfo(file).fileName());
        });
        ASSERT_TRUE(Preview()->BTOpen->isVisible());
        QTest::mouseClick(Preview()->BTOpen, Qt::LeftButton);
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
    // Picks the next entry of the table list with the keyboard.
    void ChooseNextTable()
    {
        // The list starts without a choice, so the first Down key takes entry 0. Using the key
        // rather than a setter sends the choice down the same path as a user's.
        Preview()->TableList->setFocus();
        QTest::keyClick(Preview()->TableList, Qt::Key_Down);
        ProcessEvents();
    }
    static QStringList Items(const QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }
    static QStringList Captions(TKolvexCxTableView* view)
    {
        QStringList captions;
        QAbstractItemModel* model = view->ViewModel();
        // Walks the visible field columns and asks the model for their header texts, so hidden
        // columns do not appear in the comparison.
        for (int column : view->VisibleFieldColumns())
            captions.append(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        return captions;
    }
    static int SelectedRows(TKolvexCxTableView* view)
    {
        QList<TKClass_Record*> records;
        return int(view->GetSelectedRecords(records));
    }

    QTemporaryDir FFolder;
    TKOwned<TKClass_KMesImportDataSource> FSource;
    // A guarded pointer: if the window goes away earlier it becomes null, and the delete in
    // TearDown cannot hit it a second time.
    QPointer<QWidget> FHost;
    // Not owned here; it lives and dies with FHost.
    TKolvexImportFilePreview* FPreview = nullptr;
    int Changes = 0;
    int Deletes = 0;
};

// The panel before a file: "not selected", no table row, no grid; the buttons show their
// hints and pictures; the date format starts as DD/MM/YYYY with the locale's separator.
TEST_F(ImportPreviewTest, ThePanelStartsEmpty)
{
    TKolvexImportFilePreview* preview = Preview();
    EXPECT_EQ(preview->GBPreview->title(), MessageText(3141));
    EXPECT_EQ(preview->LBFile->text(), u"not selected"_s);
    EXPECT_FALSE(preview->PNTable->isVisible());
    EXPECT_FALSE(preview->PNTableOptions->isVisible());
    EXPECT_FALSE(preview->BTFormatOptions->isVisible());
    EXPECT_FALSE(preview->BTDelete->isVisible());
    // Select-all is visible from the start but disabled, since there are no rows to select until a
    // table is shown.
    EXPECT_TRUE(preview->BTAll->isVisible());
    EXPECT_FALSE(preview->BTAll->isEnabled());
    EXPECT_EQ(preview->KolvexCxGrid(), nullptr);
    EXPECT_TRUE(preview->CBHeader->isChecked());
    EXPECT_EQ(preview->CBHeader->text(), u"First row contains column names"_s);
    for (TKolvexSpeedButton* button : {preview->BTOpen, preview->BTAll, preview->BTDelete}) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
    EXPECT_EQ(preview->BTAll->toolTip(), u"Select all"_s);
    EXPECT_EQ(preview->BTDelete->toolTip(), u"Delete records"_s);
    EXPECT_EQ(preview->EDDateFormat->text(), u"DD/MM/YYYY"_s);
    // Remembers the current default locale. The panel takes its date separator when it is
    // constructed, so the German locale has to be in force before the second panel is made, and
    // the default is restored once that panel is gone.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        TKolvexImportFilePreview german(nullptr);
        EXPECT_EQ(german.EDDateFormat->text(), u"DD.MM.YYYY"_s);
    }
    QLocale::setDefault(before);
    // Without a grid nothing is selected, and nothing is said.
    TModalDialogDriver driver(500);
    // Without a grid the answer is true and silent. With a grid but no selected row it is also
    // true, but then with a message, as the deletion test shows.
    EXPECT_TRUE(preview->EmptySelection());
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// A workbook opened through the dialog lists its sheets; choosing one shows its rows under
// captions from the long names, read only, every row selected; unchecking the header box
// reads the sheet again at once; the date format counts for workbooks.
TEST_F(ImportPreviewTest, AWorkbookIsOpenedChosenAndReadAgainWithoutHeader)
{
    const QString book = Workbook();
    OpenThroughTheDialog(book);
    TKolvexImportFilePreview* preview = Preview();
    EXPECT_EQ(preview->LBFile->text(), book);
    EXPECT_TRUE(preview->PNTable->isVisible());
    EXPECT_TRUE(preview->PNTableOptions->isVisible());
    EXPECT_EQ(preview->LBCombo->text(), u"Tables:"_s);
    EXPECT_EQ(Items(preview->TableList), (QStringList{u"Sheet1"_s, u"My Sheet"_s}));
    // Opening a file only fills the list; the grid appears once a table is chosen. Both steps
    // report a change, hence 1 here and 2 after the choice.
    EXPECT_EQ(preview->KolvexCxGrid(), nullptr);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(preview->ImportFile(), book);

    ChooseNextTable();
    ASSERT_NE(preview->KolvexCxGrid(), nullptr);
    EXPECT_EQ(preview->ImportTable(), u"Sheet1"_s);
    EXPECT_EQ(Changes, 2);
    TKolvexCxTableView* view = preview->KolvexCxGrid()->KolvexRootLevelView();
    ASSERT_EQ(view->ViewRowCount(), 3);
    EXPECT_EQ(Captions(view), (QStringList{u"POINT"_s, u"DATE"_s, u"LEVEL"_s}));
    EXPECT_EQ(SelectedRows(view), 3);
    // Full selection and read-only cells are what the panel gives by default;
    // SetSelectAllRecords(false) in the deletion test turns the first one off.
    EXPECT_FALSE(view->State_CanEditCell(view->RecordOfViewRow(0), 0));
    EXPECT_TRUE(view->MultiSelect());
    EXPECT_TRUE(preview->BTAll->isEnabled());
    EXPECT_EQ(preview->GetDateFormat(), u"DD/MM/YYYY"_s);
    // The old text is cleared first because typed keys would otherwise be added to "DD/MM/YYYY".
    // GetDateFormat returns the typed format at once, without reading the table again.
    preview->EDDateFormat->clear();
    QTest::keyClicks(preview->EDDateFormat, u"YYYY-MM-DD"_s);
    EXPECT_EQ(preview->GetDateFormat(), u"YYYY-MM-DD"_s);

    // The click goes 6 pixels from the left edge, onto the box itself. The widget can be wider
    // than its caption, and a click at its centre might then miss.
    QTest::mouseClick(preview->CBHeader, Qt::LeftButton, {}, QPoint(6, preview->CBHeader->height() / 2));
    ProcessEvents();
    EXPECT_FALSE(preview->CBHeader->isChecked());
    EXPECT_FALSE(preview->FirstLineHeader());
    ASSERT_NE(preview->KolvexCxGrid(), nullptr);
    // The view is fetched again because reading the sheet anew builds a new grid; the pointer from
    // before the click must not be used any more.
    view = preview->KolvexCxGrid()->KolvexRootLevelView();
    EXPECT_EQ(view->ViewRowCount(), 4) << "the header row is a row now";
    EXPECT_EQ(Captions(view), (QStringList{u"Col 001"_s, u"Col 002"_s, u"Col 003"_s}));
    EXPECT_EQ(Changes, 3);

    // The second sheet, chosen by its name.
    preview->SetImportTable(u"My Sheet"_s);
    ASSERT_NE(preview->KolvexCxGrid(), nullptr);
    // The header box is still unchecked, so the header cell "A" counts as a row beside the single
    // number.
    EXPECT_EQ(preview->KolvexCxGrid()->KolvexRootLevelView()->ViewRowCount(), 2);
    // The flag alone reads nothing again.
    TKClass_Table* shown = preview->ImportHelper()->ImportData();
    preview->SetFirstLineHeader(true);
    EXPECT_TRUE(preview->FirstLineHeader());
    // The same table object proves that no new read took place; a fresh read would have replaced
    // it.
    EXPECT_EQ(preview->ImportHelper()->ImportData(), shown);
}

// Text files list their separators; a file without records says so in the grid area; a
// dBASE file hides the header and date options and gives no date format.
TEST_F(ImportPreviewTest, TextAndDBaseFiles)
{
    TKolvexImportFilePreview* preview = Preview();
    // A list owned by the test and lent to the panel, which fills it with the field names of the
    // chosen table. The panel lives until TearDown and so outlasts this local, which is why the
    // pointer is set back to null at the end.
    QListWidget fields;
    preview->LBoxSourceFields = &fields;
    preview->SetImportFile(WriteText(u"values.txt"_s, "POINT;LEVEL\nB1;1\nB2;2\n"));
    EXPECT_EQ(preview->LBCombo->text(), u"Separators:"_s);
    // For a text file the list offers separators in place of tables. Choosing ";" therefore
    // decides how the lines are split and starts the reading.
    EXPECT_EQ(Items(preview->TableList), (QStringList{u","_s, u";"_s, u"/"_s, u"\\"_s, u"TAB"_s, u"Space"_s}));
    EXPECT_TRUE(preview->PNTableOptions->isVisible());
    preview->SetImportTable(u";"_s);
    ASSERT_NE(preview->KolvexCxGrid(), nullptr);
    EXPECT_EQ(preview->KolvexCxGrid()->KolvexRootLevelView()->ViewRowCount(), 2);
    ASSERT_EQ(fields.count(), 2);
    EXPECT_EQ(fields.item(1)->text(), u"LEVEL"_s);
    EXPECT_FALSE(preview->LBInfo->isVisible());

    preview->SetImportFile(WriteText(u"header.csv"_s, "POINT;LEVEL\n"));
    EXPECT_EQ(preview->KolvexCxGrid(), nullptr);
    EXPECT_EQ(fields.count(), 0) << "removing the grid clears the source fields";
    preview->SetImportTable(u";"_s);
    // A header without records gives no grid but the notice in its place. The structure was read
    // all the same, so the source field list still receives POINT and LEVEL.
    EXPECT_EQ(preview->KolvexCxGrid(), nullptr);
    EXPECT_TRUE(preview->LBInfo->isVisible());
    EXPECT_EQ(preview->LBInfo->text(), u"The selected table does not contain any records."_s);
    EXPECT_EQ(fields.count(), 2) << "the fields are known all the same";

    const QString dbf = Path(u"points.dbf"_s);
    ASSERT_TRUE(WriteDBaseTable(dbf, {u"POINT"_s}, {{u"B1"_s}}));
    preview->SetImportFile(dbf);
    EXPECT_FALSE(preview->LBInfo->isVisible()) << "ResetAll hides the info";
    EXPECT_FALSE(preview->PNTableOptions->isVisible());
    // A dBASE file is a table by itself, so its file name is the single entry, and it still has to
    // be chosen before the grid appears.
    EXPECT_EQ(Items(preview->TableList), QStringList{u"points.dbf"_s});
    ChooseNextTable();
    ASSERT_NE(preview->KolvexCxGrid(), nullptr);
    EXPECT_EQ(preview->GetDateFormat(), QString());
    EXPECT_EQ(Captions(preview->KolvexCxGrid()->KolvexRootLevelView()), QStringList{u"POINT"_s});
    preview->LBoxSourceFields = nullptr;
}

// A file that cannot be opened: the error reaches the user, the table list stays empty and the
// controls follow the file all the same.
TEST_F(ImportPreviewTest, AFileThatCannotBeOpenedLeavesAnEmptyList)
{
    const QString broken = WriteText(u"broken.xlsx"_s, "not a workbook");
    OpenThroughTheDialog(broken);
    TKolvexImportFilePreview* preview = Preview();
    // The fixture collects errors that would be shown to the user. The list is cleared after the
    // check so that the second half can again expect exactly one.
    ASSERT_EQ(Exceptions.size(), 1);
    EXPECT_EQ(Exceptions.first(), GetResMessageFmt(1044, {broken}));
    Exceptions.clear();
    EXPECT_EQ(preview->LBFile->text(), broken);
    EXPECT_EQ(preview->TableList->count(), 0);
    EXPECT_TRUE(preview->PNTable->isVisible());
    EXPECT_EQ(preview->KolvexCxGrid(), nullptr);
    // The failed opening still counts as a change, because the panel now names another file.
    EXPECT_EQ(Changes, 1);

    // A text file that went away after it was opened: nothing half-read is shown.
    const QString gone = WriteText(u"gone.csv"_s, "A;B\n1;2\n");
    preview->SetImportFile(gone);
    preview->SetImportTable(u";"_s);
    ASSERT_NE(preview->KolvexCxGrid(), nullptr);
    // The file is removed while its table is on display, so the next choice in the list has to
    // read from a path that no longer exists.
    ASSERT_TRUE(QFile::remove(gone));
    preview->TableList->setFocus();
    // Up moves the choice from ";" to ",", the entry above it, and that triggers the new read.
    QTest::keyClick(preview->TableList, Qt::Key_Up);
    ProcessEvents();
    ASSERT_EQ(Exceptions.size(), 1);
    EXPECT_EQ(Exceptions.first(), GetResMessageFmt(1044, {gone}));
    Exceptions.clear();
    // The old rows must not remain on display under a separator they were not read with, so both
    // the grid and the data are gone, while the list keeps the new choice.
    EXPECT_EQ(preview->KolvexCxGrid(), nullptr);
    EXPECT_EQ(preview->ImportHelper()->ImportData(), nullptr);
    EXPECT_EQ(preview->ImportTable(), u","_s);
    // One change each for the broken workbook, the opened text file, the ";" choice and the ","
    // choice, although the first and the last failed.
    EXPECT_EQ(Changes, 4);
}

// Selecting and deleting: with deleting allowed the delete button replaces select-all; the
// selected rows go after the question, and the caller hears of it. EmptySelection flags the
// selected rows, or says that there are none.
TEST_F(ImportPreviewTest, RowsAreSelectedDeletedAndFlagged)
{
    TKolvexImportFilePreview* preview = Preview();
    preview->SetAllowDelete(true);
    EXPECT_FALSE(preview->BTAll->isVisible());
    EXPECT_TRUE(preview->BTDelete->isVisible());
    // BTFormatOptions sits in the table row, which is hidden until a file is opened, so
    // isVisible() would be false in any case. isHidden() asks about the button's own state.
    EXPECT_FALSE(preview->BTFormatOptions->isHidden()) << "shown with the table row";
    // Has to come before the table is chosen, as the selection is made when the grid is built.
    preview->SetSelectAllRecords(false);
    preview->SetImportFile(Workbook());
    preview->SetImportTable(u"Sheet1"_s);
    ASSERT_NE(preview->KolvexCxGrid(), nullptr);
    TKolvexCxTableView* view = preview->KolvexCxGrid()->KolvexRootLevelView();
    EXPECT_EQ(SelectedRows(view), 0);
    EXPECT_FALSE(view->State_CanEditCell(view->RecordOfViewRow(0), 1)) << "deleting does not make cells editable";

    // No row selected: the message, and true.
    view->TableView()->clearSelection();
    {
        TModalDialogDriver driver;
        driver.ExpectClick(MsgDlgButtonCaption(mbOK));
        // The return value means that there is nothing to import, so a caller can stop on true
        // without a message of its own.
        EXPECT_TRUE(preview->EmptySelection());
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, u"Import general data"_s);
        EXPECT_EQ(driver.Records()[0].Text, u"There are no import rows selected."_s);
        EXPECT_EQ(driver.Records()[0].Icon, u"information"_s);
    }

    // The second row chosen by a click and deleted after the question.
    QAbstractItemView* band = view->TableView();
    // The click is sent to the viewport, because visualRect gives its coordinates in the viewport.
    // Row 1 is the second record, B2.
    QTest::mouseClick(band->viewport(), Qt::LeftButton, {}, band->visualRect(band->model()->index(1, 0)).center());
    ASSERT_EQ(SelectedRows(view), 1);
    {
        TModalDialogDriver driver;
        // The answer is prepared before the button is clicked, since the question blocks inside
        // the click.
        driver.ExpectClick(MsgDlgButtonCaption(mbYes));
        QTest::mouseClick(preview->BTDelete, Qt::LeftButton);
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(Deletes, 1);
    TKClass_Table* table = preview->ImportHelper()->ImportData();
    ASSERT_EQ(table->GetRecordCount(), 2);
    // B3 has moved up to position 1, which shows that B2 was removed and not merely some row. The
    // data behind the grid is checked, not the display.
    EXPECT_EQ(table->GetRecord(1)->GetValue(0), u"B3"_s);

    // Ctrl+A in the grid selects every row; then every row is flagged.
    band->setFocus();
    QTest::keyClick(band, Qt::Key_A, Qt::ControlModifier);
    {
        TModalDialogDriver driver(500);
        // False means that rows are selected. The call has a second effect: it marks the selected
        // records, and the RecordSelected flags checked below come from it.
        EXPECT_FALSE(preview->EmptySelection());
        EXPECT_TRUE(driver.Records().isEmpty());
    }
    EXPECT_TRUE(table->GetRecord(0)->RecordSelected);
    EXPECT_TRUE(table->GetRecord(1)->RecordSelected);

    // Without deleting, the select-all button selects every row.
    preview->SetAllowDelete(false);
    view->TableView()->clearSelection();
    QTest::mouseClick(preview->BTAll, Qt::LeftButton);
    // Two rows are left after the deletion, and the button selects both although the selection was
    // cleared just before.
    EXPECT_EQ(SelectedRows(view), 2);
}

// The format options through the panel: a column layout rebuilds the grid with one row per
// group; confirming without a change leaves the grid as it is.
TEST_F(ImportPreviewTest, TheFormatOptionsRearrangeThePreview)
{
    TKolvexImportFilePreview* preview = Preview();
    preview->SetAllowDelete(true);
    // One measurement per line: B1 has PH and TEMP, B2 has PH alone. Grouped by POINT this becomes
    // two rows, B1 with 7 and 12 and B2 with 8 and no TEMP.
    preview->SetImportFile(WriteText(u"list.csv"_s, "POINT;PARAM;VALUE\nB1;PH;7\nB1;TEMP;12\nB2;PH;8\n"));
    preview->SetImportTable(u";"_s);
    ASSERT_NE(preview->KolvexCxGrid(), nullptr);
    EXPECT_TRUE(preview->BTFormatOptions->isEnabled());
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            auto* form = qobject_cast<TDlg_KolvexImport_DataSourceOptions*>(dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(record.Title, u"Format options"_s);
            QTest::mouseClick(form->RBLDM, Qt::LeftButton, {}, QPoint(6, form->RBLDM->height() / 2));
            ASSERT_EQ(form->TLGroupFields->topLevelItemCount(), 3);
            // Node 0 is POINT; the combo indexes 1 and 2 are PARAM and VALUE, in the order of the
            // file's columns.
            form->TLGroupFields->TopNode(0)->SetChecked(true);
            form->CBParamField->setCurrentIndex(1);
            form->CBValueField->setCurrentIndex(2);
            QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
        });
        QTest::mouseClick(preview->BTFormatOptions, Qt::LeftButton);
        ProcessEvents();
        EXPECT_EQ(driver.Records().size(), 1);
    }
    EXPECT_EQ(FSource->GetImportFormat(), kmipfo_ldm);
    ASSERT_NE(preview->KolvexCxGrid(), nullptr);
    TKolvexCxTableView* view = preview->KolvexCxGrid()->KolvexRootLevelView();
    EXPECT_EQ(view->ViewRowCount(), 2);
    // The grouping field keeps its column, and each parameter name found in PARAM becomes a column
    // of its own.
    EXPECT_EQ(Captions(view), (QStringList{u"POINT"_s, u"PH"_s, u"TEMP"_s}));

    TKolvexCxGrid* before = preview->KolvexCxGrid();
    {
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        QTest::mouseClick(preview->BTFormatOptions, Qt::LeftButton);
        ProcessEvents();
    }
    // The grid's address is compared: OK without a change must not rebuild it, as a rebuild would
    // throw away the user's selection.
    EXPECT_EQ(preview->KolvexCxGrid(), before) << "nothing changed, nothing rebuilt";

    // Choosing the table again starts from the table as read and applies the layout.
    preview->SetImportTable(u";"_s);
    ASSERT_NE(preview->KolvexCxGrid(), nullptr);
    EXPECT_EQ(preview->KolvexCxGrid()->KolvexRootLevelView()->ViewRowCount(), 2);
    // The structure as read still has its three fields next to the rearranged one. The layout
    // needs them, because PARAM and VALUE no longer exist as columns after it has been applied.
    EXPECT_EQ(preview->ImportHelper()->OriginalStructure()->Count(), 3);
}

// Tests the options dialog without a panel or a file, from a field list made by hand.
class DataSourceOptionsTest : public ImportPreviewTest {
protected:
    void SetUp() override
    {
        ImportPreviewTest::SetUp();
        FFields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
        // The order matters: POINT 0, DATE 1, PARAM 2 and VALUE 3 are the indexes the tests use
        // for the tree nodes and both combos.
        for (const QString& name : {u"POINT"_s, u"DATE"_s, u"PARAM"_s, u"VALUE"_s})
            FFields->AddField(name, u"C"_s, 255, 0);
    }
    TKOwned<TKClass_FieldDefs> FFields;
};

// The dialog shows the current format and options; the column-layout controls follow the
// format, the instrument export only for text files; Help opens its topic.
TEST_F(DataSourceOptionsTest, TheDialogShowsTheOptions)
{
    TKClass_KMesImportDataSourceLDM* ldm = FSource->GetOptionsLDM();
    FSource->SetImportFormat(kmipfo_ldm);
    // Written in small letters on purpose, to show that the dialog still ticks POINT.
    ldm->SetGroupFields({u"point"_s});
    ldm->SetParameterField(u"PARAM"_s);
    ldm->SetValueField(u"VALUE"_s);
    // The two runs differ in the instrument export alone, enabled for text and disabled for the
    // workbook. The second run can start from the same options because the first one is cancelled.
    for (const TKolvexImportFileType type : {kift_txt, kift_xls2007}) {
        SCOPED_TRACE(int(type));
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            auto* form = qobject_cast<TDlg_KolvexImport_DataSourceOptions*>(dialog);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(record.Buttons, (QStringList{u"OK"_s, u"Cancel"_s, u"&Help"_s}));
            EXPECT_EQ(form->LBHint->text(), MessageText(8970));
            EXPECT_EQ(form->RBSDM->text(), u"Table by row"_s);
            EXPECT_EQ(form->RBLDM->text(), u"Table by column"_s);
            EXPECT_EQ(form->RBOCT->text(), u"Octoware (*.txt)"_s);
            EXPECT_EQ(form->LBGroupFields->text(), u"Grouping data fields:"_s);
            EXPECT_EQ(form->LBParamField->text(), u"Data field with parameter name:"_s);
            EXPECT_EQ(form->LBValueField->text(), u"Data field with measurement value:"_s);
            EXPECT_EQ(form->TLGroupFields->headerItem()->text(0), u"Columns"_s);
            EXPECT_TRUE(form->RBLDM->isChecked());
            ASSERT_EQ(form->TLGroupFields->topLevelItemCount(), 4);
            EXPECT_TRUE(form->TLGroupFields->TopNode(0)->Checked()) << "compared without case";
            EXPECT_FALSE(form->TLGroupFields->TopNode(1)->Checked());
            EXPECT_EQ(form->CBParamField->currentText(), u"PARAM"_s);
            EXPECT_EQ(form->CBValueField->currentText(), u"VALUE"_s);
            EXPECT_TRUE(form->CBParamField->isEnabled());
            EXPECT_EQ(form->RBOCT->isEnabled(), type == kift_txt);
            const QRect screen = form->screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(form->frameGeometry())) << "inside the screen";
            // Switching to the table by row must disable the column-layout controls at once, while
            // the dialog is still open.
            QTest::mouseClick(form->RBSDM, Qt::LeftButton, {}, QPoint(6, form->RBSDM->height() / 2));
            EXPECT_FALSE(form->RBLDM->isChecked());
            EXPECT_FALSE(form->TLGroupFields->isEnabled());
            EXPECT_FALSE(form->CBParamField->isEnabled());
            EXPECT_FALSE(form->LBValueField->isEnabled());
            // Help leaves the dialog open, so the Cancel click is still needed to end it.
            QTest::mouseClick(form->ButtonHelp, Qt::LeftButton);
            QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
        });
        EXPECT_FALSE(ShowDataSourceOptions(FSource.get(), FFields.get(), type));
        // The format had been switched inside the dialog, so this value shows that the stored
        // options are untouched after Cancel.
        EXPECT_EQ(FSource->GetImportFormat(), kmipfo_ldm) << "cancelling restores the options";
        EXPECT_EQ(Help.Topics.last(), 8823);
    }
    // OK without a change is no change; OK with another format is.
    ldm->SetGroupFields({u"POINT"_s});
    {
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        // The result says whether the options changed, not which button was pressed: OK with
        // nothing altered gives false, like Cancel.
        EXPECT_FALSE(ShowDataSourceOptions(FSource.get(), FFields.get(), kift_txt));
    }
    {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* form = qobject_cast<TDlg_KolvexImport_DataSourceOptions*>(dialog);
            ASSERT_NE(form, nullptr);
            QTest::mouseClick(form->RBOCT, Qt::LeftButton, {}, QPoint(6, form->RBOCT->height() / 2));
            QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
        });
        EXPECT_TRUE(ShowDataSourceOptions(FSource.get(), FFields.get(), kift_txt));
        EXPECT_EQ(FSource->GetImportFormat(), kmipfo_octoware);
    }
}

// OK in the column layout refuses, under "Import format", a layout without a grouping field, a
// parameter field that is empty or grouping, and a value field that is grouping; the dialog
// stays open with the focus on the field to choose.
TEST_F(DataSourceOptionsTest, TheColumnLayoutRefusesIncompleteChoices)
{
    FSource->SetImportFormat(kmipfo_ldm);
    // A guarded pointer, filled when the dialog opens. It also serves as the context of the
    // timers, which do not fire once the dialog is gone.
    QPointer<TDlg_KolvexImport_DataSourceOptions> form;
    QStringList focus;
    QList<bool> open;
    // The click is posted and runs after the driver's callback has returned. Clicking directly
    // would open the message box while that callback is still running.
    const auto thenOK = [&] {
        QTimer::singleShot(0, form, [&] { QTest::mouseClick(form->ButtonOK, Qt::LeftButton); });
    };
    // Builds the answer to one message: it closes the box, and once control is back in the dialog
    // it notes visibility and focus and then takes the next step. The step is copied into both
    // lambdas because they run later than this call; the lists are taken by reference and live
    // until the test ends.
    const auto afterMessage = [&](const std::function<void()>& next) {
        return [&, next](QWidget* box, const TModalDialogRecord&) {
            ASSERT_TRUE(TModalDialogDriver::ClickButton(box, MsgDlgButtonCaption(mbOK)));
            QTimer::singleShot(0, form, [&, next] {
                open.append(form->isVisible());
                focus.append(form->focusWidget() ? form->focusWidget()->objectName() : QString());
                next();
            });
        };
    };
    TModalDialogDriver driver;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        form = qobject_cast<TDlg_KolvexImport_DataSourceOptions*>(dialog);
        ASSERT_NE(form, nullptr);
        thenOK();   // nothing grouped
    });
    // Follows the first refusal. Two fields are grouped now, POINT and DATE, so the next OK gets
    // past the grouping check and stops at the empty parameter field.
    driver.Expect(afterMessage([&] {
        form->TLGroupFields->TopNode(0)->SetChecked(true);
        form->TLGroupFields->TopNode(1)->SetChecked(true);
        form->CBParamField->setCurrentIndex(-1);
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);   // no parameter field
    }));
    driver.Expect(afterMessage([&] {
        form->CBParamField->setCurrentIndex(1);   // DATE: a grouping field
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    }));
    // PARAM at index 2 is a proper parameter field, which lets the check move on to the value
    // field; POINT is grouped and is refused there.
    driver.Expect(afterMessage([&] {
        form->CBParamField->setCurrentIndex(2);
        form->CBValueField->setCurrentIndex(0);   // POINT: a grouping field
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    }));
    // With VALUE at index 3 all conditions are met, so this OK closes the dialog and no further
    // message is expected.
    driver.Expect(afterMessage([&] {
        form->CBValueField->setCurrentIndex(3);
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    }));
    EXPECT_TRUE(ShowDataSourceOptions(FSource.get(), FFields.get(), kift_txt));
    // The dialog itself is record 0 and the four refusals are records 1 to 4, hence the i + 1 in
    // the loop.
    ASSERT_EQ(driver.Records().size(), 5);
    const QString paramText = MessageText(8965) + u"\r\n"_s + MessageText(8966);
    const QString valueText = MessageText(8967) + u"\r\n"_s + MessageText(8966);
    // An empty parameter field and a grouping one get the same text, so it appears twice.
    const QStringList expected{MessageText(8962), paramText, paramText, valueText};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(driver.Records()[i + 1].Title, u"Import format"_s);
        // The box wraps long lines; the break between the two texts is the dialog's own.
        QString shown = driver.Records()[i + 1].Text;
        // The first message is a single text without a break of its own, so the check of the line
        // break starts with the second.
        if (i > 0) {
            EXPECT_TRUE(shown.startsWith(expected[i].section(u"\r\n"_s, 0, 0) + u'\n')) << shown.toStdString();
        }
        // Line breaks are taken out of both sides, because where the box wraps depends on its
        // layout and not on the text.
        shown.remove(u'\n');
        QString want = expected[i];
        want.remove(u"\r\n"_s);
        EXPECT_EQ(shown, want);
    }
    EXPECT_EQ(open, (QList<bool>{true, true, true, true}));
    // The focus after the first message is left unchecked; the other three must point to the field
    // that has to be corrected.
    EXPECT_EQ(focus.mid(1), (QStringList{u"CBParamField"_s, u"CBParamField"_s, u"CBValueField"_s}));
    const TKClass_KMesImportDataSourceLDM* ldm = FSource->GetOptionsLDM();
    // What the last accepted OK stored: the refused choices along the way have left no trace in
    // the options.
    EXPECT_EQ(ldm->GroupFields(), (QStringList{u"POINT"_s, u"DATE"_s}));
    EXPECT_EQ(ldm->ParameterField(), u"PARAM"_s);
    EXPECT_EQ(ldm->ValueField(), u"VALUE"_s);
}

} // namespace
} // namespace KolvexImportFilePreview_test
