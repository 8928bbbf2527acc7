// Record editing in the measurement editor on a SQLite project database (data types GWS and LAB
// of BRG, a complex data type CPX): edit mode, insert, post, delete, cell rules and the
// recalculation of master records, driven through the window's buttons and the grid.

#include "tests/measurements/editor/Meth_DBMesEditCx_fixture.h"

namespace Meth_DBMesEditCx_Records_test {
namespace {

using namespace MesEditorTest;
using namespace Qt::StringLiterals;

// The object data editor as the measurement editor sees it: in edit mode or not, and whether it
// ends its edit mode when asked.
class TFakeObjectEditor : public TKolvexMethodForm {
    Q_OBJECT
public:
    using TKolvexMethodForm::TKolvexMethodForm;
    // The three fields are static because the window is created from its registered class: the
    // test can set the answers before a click without touching the instance. They are shared by
    // every instance and outlive a test, so whoever sets them has to put them back.
    static inline bool Editing = false;
    static inline bool EndsWhenAsked = false;
    // Counts the requests to end edit mode since the test last set it to 0.
    static inline int Asked = 0;
    bool IsInEditMode() override { return Editing; }
    void Action_EditEnd(bool) override
    {
        // Counted before the decision, so a refused request can be told from one that was not
        // made. The argument is ignored.
        ++Asked;
        if (EndsWhenAsked)
            Editing = false;
    }
    // Reports success without loading anything, so the window can be opened on a node that has no
    // object data behind it.
    bool LoadObjToMethod() override { return true; }
};

// Walks the edit switch through a button toggle, two page changes and a read-only data type. The
// button state (EditPressed) and the grid's own flag (DataEditMode) are checked side by side, as
// the two have to move together.
TEST_P(MesRecordEditingTest, EditButtonSwitchesTheGridIntoEditModeAndBack)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"2"_s});
    // The second data type at the same point gives the window a second page, LAB at index 1 next
    // to GWS at index 0.
    InsertSample(u"LAB"_s, Point(1), {u"7"_s});
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    EXPECT_FALSE(editor->EditGrid()->DataEditMode());
    Click(*editor, u"TB_Edit"_s);
    EXPECT_TRUE(editor->EditPressed());
    EXPECT_TRUE(editor->IsInEditMode());
    EXPECT_TRUE(editor->EditGrid()->DataEditMode());
    EXPECT_TRUE(editor->ToolButton(u"TB_InsertLine"_s)->isEnabled());
    // The same button ends the mode. No value was changed in between, so no question has to be
    // answered.
    Click(*editor, u"TB_Edit"_s);
    EXPECT_FALSE(editor->EditPressed());
    EXPECT_FALSE(editor->EditGrid()->DataEditMode());

    // A page change keeps edit mode: the new page's grid is edited too.
    Click(*editor, u"TB_Edit"_s);
    ASSERT_TRUE(editor->EditorPages()->SelectPage(1));
    TUiHarness::Process();
    ASSERT_EQ(editor->ActiveDataType()->Code(), u"LAB"_s);
    // EditGrid() is asked again after each page change because it belongs to the active page; a
    // pointer kept from GWS would show the state of the wrong grid.
    ASSERT_NE(editor->EditGrid(), nullptr);
    EXPECT_TRUE(editor->EditPressed());
    EXPECT_TRUE(editor->EditGrid()->DataEditMode());
    ASSERT_TRUE(editor->EditorPages()->SelectPage(0));
    TUiHarness::Process();
    EXPECT_TRUE(editor->EditGrid()->DataEditMode());
    // Edit mode has to be off before the read-only check below, otherwise the check would start
    // from a mode entered while the data type could still be edited.
    Click(*editor, u"TB_Edit"_s);
    EXPECT_FALSE(editor->EditGrid()->DataEditMode());

    // A read-only data type never enters edit mode.
    DataType(u"GWS"_s).SetOptions(DataType(u"GWS"_s).Options() | (1u << TKClass_MeasurementDataType::OptReadOnly));
    // Called directly and not through the button, so the refusal has to come from the mode switch
    // itself and not from a disabled button.
    editor->StartEditMode();
    EXPECT_FALSE(editor->EditPressed());
    EXPECT_FALSE(editor->EditGrid()->DataEditMode());
}

// Edit mode itself can be entered on a selection of samples; the insert is what gets refused. The
// refusal shows as a notice, and the table keeps its one record.
TEST_P(MesRecordEditingTest, InsertOnAMeasurementSelectionIsRefusedWithItsMessage)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s});
    // Opens the window on a selection node, unlike the measuring point and query nodes of the
    // other tests.
    TMES_Editor* editor = Start(AddSelectionNode({Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    Click(*editor, u"TB_Edit"_s);
    Click(*editor, u"TB_InsertLine"_s);
    EXPECT_EQ(editor->EditGrid()->KolvexRootLevelView()->KolvexTable()->GetRecordCount(), 1);
    // Checked with ASSERT, since last() must not be called on an empty list.
    ASSERT_FALSE(Interaction().Notices.isEmpty());
    EXPECT_EQ(Interaction().Notices.last().Msg, u"A selection cannot be added to a new data set!"_s);
    EXPECT_EQ(Interaction().Notices.last().Caption, u"Add record"_s);
}

// The new record by node kind, Defaults and fast input.
TEST_P(MesRecordEditingTest, InsertFillsTheNewRecordByNodeDefaultsAndFastInput)
{
    SQLITE_ONLY();
    const struct {
        const char* Name;
        // With a measuring point node the point comes from the node. With a query it is filled
        // only when Defaults takes it over, so Defaults 0 leaves it empty.
        TKOMNodeKind Kind;
        // In the cases below 2 takes level, date and time from the previous record, 3 does so on a
        // query and fills the point as well, and 0 copies nothing.
        int Defaults;
        bool FastInput;
        bool Previous;          // the view has a record before the new one
        bool WithoutDateTime;   // data type option bit 5
        // Point(1) and Point(2) are markers here: the loop replaces them by the point the case
        // really uses. An empty text stays empty and means that no point is filled in.
        QString INVID;
        QString Level;          // copied from the previous record or empty
        // The text "now" is a marker too: the date is then compared with the current time and the
        // Time column is not checked.
        QString Date;
        QString Time;
    } cases[] = {
        {"point, no defaults", komnk_MesPoint, 0, false, true, false, Point(1), QString(), QString(), QString()},
        {"point, fast input", komnk_MesPoint, 0, true, true, false, Point(1), QString(), u"02.02.2024"_s,
         u"11:30"_s},
        {"point, defaults 2", komnk_MesPoint, 2, false, true, false, Point(1), u"5.00"_s, u"01.02.2024"_s,
         u"10:00"_s},
        {"query, defaults 3 takes the point", komnk_MesQuery, 3, false, true, false, Point(2), u"5.00"_s,
         u"01.02.2024"_s, u"10:00"_s},
        {"query, no defaults: the user picks", komnk_MesQuery, 0, false, true, false, QString(), QString(),
         QString(), QString()},
        {"fast input on the first record", komnk_MesPoint, 0, true, false, false, Point(1), QString(), QString(),
         QString()},
        {"first record without date and time", komnk_MesPoint, 0, true, false, true, Point(1), QString(),
         u"now"_s, QString()},
    };
    // Raised before use, so the first case works on Point(11). The queries add 50: the fourth case
    // uses Point(64) and the fifth Point(65), apart from the points of the measuring point cases.
    int number = 10;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        // Each case on points of its own: the record before the new one (LEVEL 5 at 10:00) and
        // the record the new one is inserted before.
        ++number;
        // A point of its own for each case keeps the row count at 2, although the samples of
        // earlier cases stay in the database.
        const QString invid = row.Kind == komnk_MesPoint ? Point(number) : Point(number + 50);
        QString expectedInvid = row.INVID;
        if (expectedInvid == Point(1))
            expectedInvid = Point(number);
        else if (expectedInvid == Point(2))
            expectedInvid = Point(number + 50);
        {
            // The block ends the life of the table, and with it the use of the raw record
            // pointers, before the window loads the same samples from the database.
            TKClass_MeasurementDataType& type = DataType(u"GWS"_s);
            TKOwned<TKClass_Table> table = SampleTable(type);
            TKClass_Record* first = AddSample(*table, invid, QString(), {u"1"_s, u"5"_s});
            // Field 5 is the time and field 4 the date. The date is left as AddSample sets it; the
            // expected 01.02.2024 for a copy and 02.02.2024 for one day later rest on it.
            first->SetValue(5, u"10:00"_s);
            Db().MEASUREMENTS_RecordAction(type, *first, tecmd_insert, {});
            TKClass_Record* second = AddSample(*table, invid, QString(), {u"1"_s, u"6"_s});
            // The later date makes this the second row. Its level 6 differs from the 5 of the
            // first row, so an expected 5.00 shows that the value came from the record before the
            // new one and not from the one behind it.
            second->SetValue(4, u"05.03.2024"_s);
            Db().MEASUREMENTS_RecordAction(type, *second, tecmd_insert, {});
        }
        TKClass_MeasurementDataType& type = DataType(u"GWS"_s);
        // SetOptions replaces the whole option set, so the bit of one case does not carry over to
        // the next.
        type.SetOptions(row.WithoutDateTime ? 1u << TKClass_MeasurementDataType::OptWithoutDateTime : 0u);
        // The settings are stored by data type code and would survive into the next case, so each
        // pass writes all of them, and does so before the window starts.
        TKClass_MesEdit_DatTypOptions::WriteInteger(u"GWS"_s, u"Defaults"_s, row.Defaults);
        TKClass_MesEdit_DatTypOptions::WriteBool(u"GWS"_s, u"FastInput"_s, row.FastInput);
        // The steps fast input adds to the previous record: 01.02.2024 10:00 plus 1 day, 1 hour
        // and 30 minutes gives the expected 02.02.2024 11:30. They are written for all cases but
        // show only where FastInput is on.
        TKClass_MesEdit_DatTypOptions::WriteInteger(u"GWS"_s, u"FastInput_Day"_s, 1);
        TKClass_MesEdit_DatTypOptions::WriteInteger(u"GWS"_s, u"FastInput_Hour"_s, 1);
        TKClass_MesEdit_DatTypOptions::WriteInteger(u"GWS"_s, u"FastInput_Minute"_s, 30);
        TMES_Editor* editor = Start(AddNode(row.Kind, {invid}));
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->EditGrid(), nullptr);
        Click(*editor, u"TB_Edit"_s);
        TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
        // Both rows must be loaded, since the next line addresses them by index.
        ASSERT_EQ(view->ViewRowCount(), 2);
        // The new record goes in front of the focused row. At row 1 the record with level 5 lies
        // before it; at row 0 there is nothing to copy from, even though the view is not empty.
        view->GotoRecordRow(row.Previous ? 1 : 0);
        Click(*editor, u"TB_InsertLine"_s);
        ASSERT_EQ(view->EditState(), kces_Inserting);
        // The record being inserted is reached through EditRecord(); it is not posted in this
        // test.
        TKClass_Record* record = view->EditRecord();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetValue(0), expectedInvid);
        EXPECT_EQ(record->GetValue(1), u"BRG"_s);
        EXPECT_TRUE(record->GetValue(2).isEmpty()) << "a new record has no sample id";
        // Compared as numbers: the expected "5.00" matches a stored "5", and an empty text counts
        // as 0 on both sides.
        EXPECT_EQ(record->GetValue(kLevel).toDouble(), row.Level.toDouble());
        if (row.Date == u"now"_s) {
            // Near and not equal, because time passes between the insert and this check.
            EXPECT_NEAR(record->GetValueDate(4), CurrentDateTimeValue(), 1.0);
        } else {
            EXPECT_EQ(record->GetValueDateDisplay(4), row.Date);
            EXPECT_EQ(record->GetValue(5), row.Time);
        }
        // The insert is dropped before the window goes, so nothing is left in edit when it is
        // freed and the next case opens a fresh window.
        view->CancelEdit();
        editor->Free();
        TUiHarness::Process();
    }
}

// Runs the same edit twice through the Save button: first with a value that breaks a rule, then
// with one that keeps it. The stored row is read back from the database each time, as the grid's
// record alone would not show whether anything was written.
TEST_P(MesRecordEditingTest, PostWritesTheRecordWithItsChangeProtocolAndBrokenRulesBlockIt)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"2"_s});
    TKClass_MeasurementDataType& type = DataType(u"GWS"_s);
    // Sets this one option bit and clears the others; with it a change leaves a protocol text in
    // the extension of the value.
    type.SetOptions(1u << TKClass_MeasurementDataType::OptRecordChangeProtocol);
    // The rule states what must hold: 70 breaks LEVEL < 50, the later 7 keeps it. It is added to
    // the system data type before the window starts.
    AddRule(*SystemType(u"GWS"_s), u"$GWS:LEVEL$ < 50"_s, u"Level too high"_s);
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    Click(*editor, u"TB_Edit"_s);
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    // Typing needs a focused record, and the focus is also the moment at which the copy of the
    // unchanged record is made.
    view->SetFocusedKolvexRecordIndex(0);
    ASSERT_NE(editor->OriginalRecord(), nullptr) << "the focus takes a copy";

    // A broken rule of kind error keeps the record from posting.
    TKClass_Record* record = view->FocusedKolvexRecord();
    // The text stays in the open cell editor; the click on Save has to take it over, check the
    // rules and then post.
    TypeIntoCell(view, kLevel, u"70"_s);
    {
        // The driver has to exist before the click: a modal dialog runs its own event loop, and
        // without someone to press OK the test would hang in it.
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        Click(*editor, u"TB_Save"_s);
        // Waits up to 500 times 20 ms, which is 10 seconds, for the dialog and stops as soon as
        // one is recorded; it need not have appeared by the time the click returns.
        for (int i = 0; i < 500 && driver.Records().isEmpty(); ++i)
            QTest::qWait(20);
        ASSERT_EQ(driver.Records().size(), 1) << "the grid shows the broken rule";
        EXPECT_TRUE(driver.Records().at(0).Text.contains(u"Level too high"_s))
            << driver.Records().at(0).Text.toStdString();
    }
    EXPECT_EQ(view->EditState(), kces_Editing) << "not posted";
    // Read from the database, not from the grid: the old value 2 shows that the refused 70 did not
    // get there.
    EXPECT_EQ(Stored(u"GWS"_s, Point(1))->GetRecord(0)->GetValue(kLevel).toDouble(), 2.0);

    // A valid value posts: written with the protocol of the change.
    view->CancelEdit();
    TUiHarness::Process();
    // Typed into the record as it was before the refused edit, so the protocol is about the change
    // to 7 alone.
    TypeIntoCell(view, kLevel, u"7"_s);
    Click(*editor, u"TB_Save"_s);
    EXPECT_EQ(view->EditState(), kces_Browse);
    TKOwned<TKClass_Table> stored = Stored(u"GWS"_s, Point(1));
    ASSERT_EQ(stored->GetRecordCount(), 1);
    EXPECT_EQ(stored->GetRecord(0)->GetValue(kLevel).toDouble(), 7.0);
    // Taken from the row that was just read back, so the comment found here really went through
    // the database. A value without an extension gives null, hence the ASSERT.
    const TMEMClass_MesValueExtension* extension = stored->GetRecord(0)->GetValueExtRead(kLevel);
    ASSERT_NE(extension, nullptr) << "the change protocol is stored with the value";
    EXPECT_TRUE(extension->MesComment().contains(u"7"_s)) << extension->MesComment().toStdString();
    EXPECT_EQ(editor->OriginalRecord(), nullptr) << "dropped after the post";
    // The pointer from before the refused edit still leads to the grid's record, which now shows
    // the posted value.
    EXPECT_EQ(record->GetValue(kLevel).toDouble(), 7.0);
}

// The missing point is reported by an exception out of PostEdit and not by a false result, and the
// database stays untouched.
TEST_P(MesRecordEditingTest, InsertPostWithoutMeasuringPointRaisesTheInternalError)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(2), {u"1"_s});
    // A query does not give a new record its measuring point, which is how the record gets here
    // with field 0 empty.
    TMES_Editor* editor = Start(AddNode(komnk_MesQuery, {Point(2)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    Click(*editor, u"TB_Edit"_s);
    Click(*editor, u"TB_InsertLine"_s);
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    ASSERT_EQ(view->EditState(), kces_Inserting);
    ASSERT_TRUE(view->EditRecord()->GetValue(0).isEmpty());
    // Name, date and level are filled, so that the measuring point is what the record lacks.
    view->EditRecord()->SetValue(3, u"New sample"_s);
    view->EditRecord()->SetValue(4, u"01.02.2024"_s);
    view->EditRecord()->SetValue(kLevel, u"3"_s);
    try {
        const bool posted = view->PostEdit();
        // Reached only when no exception came. The message then carries the result and the grid's
        // error text to show what happened instead.
        ADD_FAILURE() << "the post must fail " << posted << view->ValidInfo().ErrorMessage.toStdString();
    } catch (const std::exception& e) {
        // The whole text is compared, so an exception from another place in the post does not pass
        // as the expected one.
        EXPECT_EQ(QString::fromUtf8(e.what()), u"Internal Error: 4A44/040512"_s);
    }
    // The one record is the sample inserted at the start.
    EXPECT_EQ(Stored(u"GWS"_s, Point(2))->GetRecordCount(), 1) << "nothing written";
}

// Editability and colours in laboratory mode, read through the grid's paint hooks.
TEST_P(MesRecordEditingTest, LaboratoryModeLocksFieldsAndColoursByWorkStatus)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"2"_s, u"3"_s});
    // The three value fields are assigned to the laboratory LAB1, the same name the user right
    // below carries. Both have to be in place before the window starts.
    for (const QString& name : {u"DEPTH"_s, u"LEVEL"_s, u"TEMP"_s})
        DataType(u"GWS"_s).MESPARAM_DATTYPE_FindFieldDef(name)->SetField_Lab(u"LAB1"_s);
    TKolvexUserRight right;
    right.RightType = 10;
    right.Value = u"LAB1"_s;
    Db().UserRights().AppendRight(right);
    // Makes TEMP the target of a formula, which gives its cells a shade of their own; LEVEL and
    // DEPTH are not targets.
    AddFormula(*SystemType(u"GWS"_s), u"$GWS:LEVEL$ * 2"_s, u"TEMP"_s);
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->LaborSolution());
    ASSERT_NE(editor->EditGrid(), nullptr);
    Click(*editor, u"TB_Edit"_s);
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    view->SetFocusedKolvexRecordIndex(0);
    TKClass_Record* record = view->FocusedKolvexRecord();
    ASSERT_NE(record, nullptr);
    const struct {
        const char* Name;
        qint32 Field;
        QString Status;   // work status of the value, empty for none
        bool Empty;
        bool Editable;
        // 0 stands for no special colour: the cell is then expected to be white, 0xFFFFFF, and not
        // black.
        quint32 Background;
    } cases[] = {
        {"identifying field", 0, QString(), false, false, 0},
        {"value without status", 8, QString(), false, true, 0},
        {"in progress", 8, u"2"_s, false, true, Rgb(250, 255, 210)},
        {"validated", 8, u"3"_s, false, false, Rgb(230, 255, 230)},
        {"invoiced", 8, u"5"_s, false, false, Rgb(210, 210, 255)},
        {"empty cell", 8, QString(), true, false, 0},
        {"formula target, first (even) row", kTemp, QString(), false, true, Rgb(242, 248, 251)},
        {"formula target in progress", kTemp, u"2"_s, false, true, Rgb(250, 255, 210)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        // All cases work on the same record, one after the other, so value and status are set anew
        // for each.
        record->SetValue(row.Field, row.Empty ? QString() : u"1"_s);
        // An empty cell gets no status written; its case is about the missing value alone.
        if (!row.Empty)
            record->GetValueExtWrite(row.Field)->SetMesCond(row.Status);
        // Status 3 (validated) and 5 (invoiced) lock the cell, 2 (in progress) leaves it open, and
        // field 0 is locked without any status.
        EXPECT_EQ(view->State_CanEditCell(record, row.Field), row.Editable);
        // The third argument is the row that decides between the even and the odd shade, the last
        // one tells whether the cell is selected. Nothing is painted; the hook just returns what
        // the grid would use.
        const TKolvexCxTableView::TCellDrawInfo info = view->CellDrawInfo(record, row.Field, 0, false, false);
        if (row.Background != 0)
            EXPECT_EQ(info.Background, row.Background);
        else
            EXPECT_EQ(info.Background, quint32(0xFFFFFF));
        EXPECT_EQ(info.Cross, row.Empty) << "empty cells are crossed";
        if (row.Empty)
            EXPECT_EQ(info.CrossColor, Rgb(192, 192, 192));
    }

    // The last case left TEMP in progress, and the status colour wins over the formula shade. The
    // status has to go before the shade of the odd row can be seen.
    record->GetValueExtWrite(kTemp)->SetMesCond(QString());
    EXPECT_EQ(view->CellDrawInfo(record, kTemp, 1, false, false).Background, Rgb(226, 237, 245)) << "odd row";
    // Under the selection the formula target has the same background as column 9, so the formula
    // shade must not be laid over the selection colour.
    EXPECT_EQ(view->CellDrawInfo(record, kTemp, 0, false, true).Background,
              view->CellDrawInfo(record, 9, 0, false, true).Background)
        << "the selection colour stays";

    // A measuring point whose location converts units has no editable cell.
    editor->DataEditNodeInfo()->SetRecordUnitConversionType(TUnitConversionType(uvc_NoConversion + 1));
    // Puts the cell back into the state of the case "value without status", which could be edited.
    // The refusal can then come only from the unit conversion.
    record->SetValue(8, u"1"_s);
    record->GetValueExtWrite(8)->SetMesCond(QString());
    EXPECT_FALSE(view->State_CanEditCell(record, 8));
}

// The same delete is run twice, answered first with No and then with Yes. The sub records lie in
// tables of their own, so each data type is read back from the database.
TEST_P(MesRecordEditingTest, DeletingARootRecordDeletesItsSubRecordsFirstAfterTheQuestion)
{
    SQLITE_ONLY();
    // Creates a sample of the complex type with its sub records: the root in CPX, a layer in SB1
    // and a part in SB3.
    const QStringList ids = AddComplexType(Point(1));
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    ASSERT_EQ(editor->ActiveDataType()->Code(), u"CPX"_s);
    Click(*editor, u"TB_Edit"_s);
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    // Selects the rows of the root view; the sub records are not selected and have to be found by
    // the delete itself.
    view->SelectAllRows();

    // No: nothing goes.
    Interaction().QueueAnswer(mrNo);
    // The question is asked while the click is being handled, so its answer has to be queued
    // before.
    Click(*editor, u"TB_DeleteLine"_s);
    ASSERT_FALSE(Interaction().Questions.isEmpty());
    const QString question = Interaction().Questions.last().Msg;
    // The count covers the selected root records only, here 1; the sub records are named in the
    // part that follows.
    EXPECT_TRUE(question.startsWith(u"You are about to delete 1 record(s).\n\nAre you sure you want to delete these records?"_s))
        << question.toStdString();
    // Either form of the sentence is accepted; they differ in the full stop before the colon.
    EXPECT_TRUE(question.contains(u"The following underlying data records will also be deleted from the database during this process.:"_s) ||
                question.contains(u"The following underlying data records will also be deleted from the database during this process:"_s))
        << question.toStdString();
    EXPECT_EQ(Interaction().Questions.last().Caption, u"Delete records"_s);
    // No is the default button, so confirming the question without choosing deletes nothing.
    EXPECT_EQ(Interaction().Questions.last().DefaultButton, mbNo);
    // The deepest level stands for the chain: if its record is still there, the delete did not
    // start from below.
    EXPECT_EQ(Stored(u"SB3"_s, Point(1))->GetRecordCount(), 1);

    // Yes: the sub records and the root go.
    view->SelectAllRows();
    Interaction().QueueAnswer(mrYes);
    Click(*editor, u"TB_DeleteLine"_s);
    for (const QString& code : {u"CPX"_s, u"SB1"_s, u"SB3"_s}) {
        SCOPED_TRACE(code.toStdString());
        // All three levels must be empty; a row left in SB1 or SB3 would point to a master that no
        // longer exists.
        EXPECT_EQ(Stored(code, Point(1))->GetRecordCount(), 0);
    }
    EXPECT_EQ(view->KolvexTable()->GetRecordCount(), 0);
    EXPECT_TRUE(Interaction().Captions.contains(u"Delete records"_s));
    // The progress counts the sub records too: the question spoke of 1 record, the work runs over
    // 3, one each in CPX, SB1 and SB3.
    EXPECT_TRUE(Interaction().Texts.contains(u"Delete records...\nData record 3 of 3"_s))
        << Interaction().Texts.join(u'|').toStdString();
}

// A changed sub record recalculates its master and the master's master; a failed write up the
// chain leaves the database and the loaded masters as they were.
TEST_P(MesRecordEditingTest, MasterRecalculationWritesTheChainInOneTransaction)
{
    SQLITE_ONLY();
    const QStringList ids = AddComplexType(Point(1));
    // Both formulas are constants, so the results 42 and 7 do not depend on the sample and differ
    // from the stored 2 and 1.
    AddFormula(*SystemType(u"SB1"_s), u"40 + 2"_s, u"SVAL1"_s);
    AddFormula(*SystemType(u"CPX"_s), u"7"_s, u"CVAL1"_s);
    // The failing run first, on the stored values 2 (SB1) and 1 (CPX); then the good one.
    for (int failAt : {2, 0}) {
        // The order of the passes matters: the good run leaves 42 and 7 in the database, after
        // which the expected 2 and 1 of the failing run could no longer be found.
        SCOPED_TRACE(failAt);
        // The number of the write that fails, 0 for none. It is static like the counter, so both
        // are set again in each pass before the window is created.
        TFailingEditor::FailAt = failAt;
        TFailingEditor::Writes = 0;
        TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}), kFailingEditor);
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->EditGrid(), nullptr);
        TKolvexCxTableView* sb3 = ViewOf(*editor, u"SB3"_s);
        ASSERT_NE(sb3, nullptr);
        TKClass_Record* part = sb3->KolvexTable()->GetRecord(0);
        TKClass_Record* layer = ViewOf(*editor, u"SB1"_s)->KolvexTable()->GetRecord(0);
        TKClass_Record* root = editor->EditGrid()->KolvexRootLevelView()->KolvexTable()->GetRecord(0);
        // The key of the part's master is the id of the layer. RecalculateMaster starts at that
        // record and climbs from there to the root.
        ASSERT_EQ(part->MES_GetMasterRecordKey(), ids.at(1));
        if (failAt != 0) {
            EXPECT_THROW(editor->RecalculateMaster(sb3, editor->ViewDataType(sb3), true, part->MES_GetMasterRecordKey()),
                         std::exception);
            // The failing write is counted as well, so 2 means that the layer's write had gone
            // through before the root's was tried.
            EXPECT_EQ(TFailingEditor::Writes, 2) << "the layer written, the root's write failed";
            EXPECT_EQ(Stored(u"SB1"_s, Point(1))->GetRecord(0)->GetValue(8).toDouble(), 2.0)
                << "the layer's write is rolled back with the root's";
            EXPECT_EQ(Stored(u"CPX"_s, Point(1))->GetRecord(0)->GetValue(8).toDouble(), 1.0);
            // The records in memory are checked apart from the database: a rollback there would
            // not undo values already put into the grid.
            EXPECT_EQ(layer->GetValue(8).toDouble(), 2.0) << "the loaded layer keeps its values";
            EXPECT_EQ(root->GetValue(8).toDouble(), 1.0);
        } else {
            editor->RecalculateMaster(sb3, editor->ViewDataType(sb3), true, part->MES_GetMasterRecordKey());
            // One write for the layer and one for the root; the part that started the
            // recalculation is not written.
            EXPECT_EQ(TFailingEditor::Writes, 2);
            EXPECT_EQ(Stored(u"SB1"_s, Point(1))->GetRecord(0)->GetValue(8).toDouble(), 42.0);
            EXPECT_EQ(Stored(u"CPX"_s, Point(1))->GetRecord(0)->GetValue(8).toDouble(), 7.0);
            // Now that the writes have succeeded, the loaded layer shows the new value as well,
            // without a reload.
            EXPECT_EQ(layer->GetValue(8).toDouble(), 42.0);
        }
        editor->Free();
        TUiHarness::Process();
    }
}

// A changed value recalculates the record's formulas and, on a data type with the laboratory
// work status, marks the value in progress.
TEST_P(MesRecordEditingTest, AChangedValueRecalculatesTheRecordAndMarksItsWorkStatus)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"2"_s, u"3"_s});
    // With this option a changed value gets a work status; the other option bits are cleared.
    DataType(u"GWS"_s).SetOptions(1u << TKClass_MeasurementDataType::OptLabCondition);
    AddFormula(*SystemType(u"GWS"_s), u"$GWS:LEVEL$ * 2"_s, u"TEMP"_s);
    // The pane and its page are chosen by stored settings, so they have to be written before the
    // window starts.
    TKClass_MesEdit_DatTypOptions::WriteBool(u"GWS"_s, u"ShowGraphics"_s, true);
    TKClass_MesEdit_DatTypOptions::WriteString(u"GWS"_s, u"GraphicPage"_s, u"Formulas"_s);
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    editor->resize(900, 700);
    editor->show();
    TUiHarness::Process();
    TMES_PreviewPages* pane = editor->PreviewPages();
    ASSERT_EQ(pane->currentIndex(), int(TMES_PreviewPages::ppFormulas));
    EXPECT_EQ(pane->FormulaTreeList->topLevelItemCount(), 0) << "empty until a value changes";
    Click(*editor, u"TB_Edit"_s);
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    view->SetFocusedKolvexRecordIndex(0);
    TKClass_Record* record = view->FocusedKolvexRecord();
    ASSERT_NE(record, nullptr);
    TypeIntoCell(view, kLevel, u"4"_s);
    // Tab leaves the cell: the typed text goes into the record and the formulas run. Nothing is
    // posted yet, so everything checked below happens on the change alone.
    QTest::keyClick(view->ActiveEditor(), Qt::Key_Tab);
    TUiHarness::Process();
    EXPECT_EQ(record->GetValue(kLevel).toDouble(), 4.0);
    // 4 times 2 gives 8, in place of the 3 the sample was stored with.
    EXPECT_EQ(record->GetValue(kTemp).toDouble(), 8.0) << "the formula ran on the change";
    // The same status that is written as the text "2" elsewhere, read here as a number.
    EXPECT_EQ(record->MES_ValueCondition(kLevel), 2) << "in progress";
    const TMEMClass_MesValueExtension* extension = record->GetValueExtRead(kLevel);
    ASSERT_NE(extension, nullptr);
    // The change also leaves its time in the extension; a value above 0 means that it was set.
    EXPECT_GT(extension->EditDate(), 0.0);
    ASSERT_EQ(pane->FormulaTreeList->topLevelItemCount(), 1);
    // Column 1 of the line holds the result, as the same text that went into the record.
    EXPECT_EQ(pane->FormulaTreeList->topLevelItem(0)->text(1), record->GetValue(kTemp));
    view->CancelEdit();
}

// Values outside the chosen comparison list are coloured when highlighting is on; choosing a
// line of the comparison focuses its column.
TEST_P(MesRecordEditingTest, ComparisonListColoursCellsAndItsLinesFocusTheColumn)
{
    SQLITE_ONLY();
    // LEVEL is 5 and TEMP 1.5; only LEVEL will get a limit.
    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"5"_s, u"1.5"_s});
    TKClass_MeasurementDataType* system = SystemType(u"GWS"_s);
    system->SetOptionBit(TKClass_MeasurementDataType::OptListCompare, true);
    // Lists are kept in groups, and the stored choice below names both, joined by a colon and a
    // space: "Limits: Drinking water".
    TKClass_CompList* list = system->GetCompareLists()->AddGroup(u"Limits"_s)->GetLists()->AddList(u"Drinking water"_s);
    // The limit for LEVEL is 2.0, so the 5 of the sample exceeds it.
    list->GetFields()->AddField(*DataType(u"GWS"_s).MESPARAM_DATTYPE_FindFieldDef(u"LEVEL"_s), 2.0);
    TKClass_MesEdit_DatTypOptions::WriteString(u"GWS"_s, u"CompareList"_s, u"Limits: Drinking water"_s);
    TKClass_MesEdit_DatTypOptions::WriteString(u"GWS"_s, u"GraphicPage"_s, u"ListCompare"_s);
    TKClass_MesEdit_DatTypOptions::WriteBool(u"GWS"_s, u"ShowGraphics"_s, true);
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    editor->resize(900, 700);
    editor->show();
    TUiHarness::Process();
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    view->SetFocusedKolvexRecordIndex(0);
    // The focus starts on TEMP, so that the move to LEVEL at the end can be seen.
    view->SetFocusedFieldIndex(kTemp);
    TUiHarness::Process();
    TKClass_Record* record = view->FocusedKolvexRecord();
    TMES_PreviewPages* pane = editor->PreviewPages();
    const quint32 exceeded = Rgb(255, 199, 206);
    // Choosing a list is not enough to colour the cells; the switch in the pane has to be on as
    // well.
    EXPECT_NE(view->CellDrawInfo(record, kLevel, 0, false, false).Background, exceeded) << "highlighting off";
    pane->CompListGrid->click();
    EXPECT_EQ(view->CellDrawInfo(record, kLevel, 0, false, false).Background, exceeded) << "5 is above 2";
    // TEMP has no limit in the list, so the highlighting must leave it alone.
    EXPECT_NE(view->CellDrawInfo(record, kTemp, 0, false, false).Background, exceeded) << "not on the list";

    // One line per field of the list, and the list has one field.
    ASSERT_EQ(pane->CompTreeList->topLevelItemCount(), 1);
    pane->CompTreeList->topLevelItem(0)->setSelected(true);
    TUiHarness::Process();
    EXPECT_EQ(view->FocusedFieldIndex(), kLevel);
}

// A duplicated record keeps its measuring point and values, loses its global id and gets no
// defaults; its post writes a new sample.
TEST_P(MesRecordEditingTest, DuplicatingKeepsThePointClearsTheGlobalIdAndAppliesNoDefaults)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"5"_s});
    // Sets up a default that would be noticed: if defaults were applied to the copy, its level
    // would be 99 and not 5.
    TKClass_MesEdit_DatTypOptions::WriteInteger(u"GWS"_s, u"Defaults"_s, 1);
    TKClass_MesEdit_DatTypOptions::WriteString(u"GWS"_s, u"DefaultValues"_s, u"LEVEL=99"_s);
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    Click(*editor, u"TB_Edit"_s);
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    view->SetFocusedKolvexRecordIndex(0);
    // Gives the original a global id to lose. Without it an empty field in the copy would prove
    // nothing.
    view->FocusedKolvexRecord()->SetValue(7, u"{GUID-1}"_s);
    {
        // Duplicating shows one dialog, which has to be confirmed while the click is still being
        // handled.
        TModalDialogDriver driver;
        driver.ExpectClick(u"OK"_s);
        Click(*editor, u"TB_DuplicateLine"_s);
        EXPECT_EQ(driver.Records().size(), 1);
    }
    TKClass_Table* table = view->KolvexTable();
    ASSERT_EQ(table->GetRecordCount(), 2);
    TKClass_Record* copy = table->GetRecord(1);
    EXPECT_EQ(copy->GetValue(0), Point(1));
    EXPECT_TRUE(copy->GetValue(7).isEmpty()) << "the global id is not copied";
    EXPECT_EQ(copy->GetValue(kLevel).toDouble(), 5.0) << "no defaults on a duplicate";
    // The copy has been posted by now, which is when a sample gets its id; sharing the original's
    // id would make the two one sample.
    EXPECT_NE(copy->GetValue(2), table->GetRecord(0)->GetValue(2)) << "a sample id of its own";
    EXPECT_EQ(Stored(u"GWS"_s, Point(1))->GetRecordCount(), 2);
}

// Undo asks before the changes of the record are lost; No keeps them, Yes cancels them and
// ends edit mode.
TEST_P(MesRecordEditingTest, UndoAsksAndCancelsTheChangesOfTheRecord)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"2"_s});
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    Click(*editor, u"TB_Edit"_s);
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    view->SetFocusedKolvexRecordIndex(0);
    TKClass_Record* record = view->FocusedKolvexRecord();
    TypeIntoCell(view, kLevel, u"9"_s);
    // Moves the typed 9 into the record, so that there is a change for Undo to ask about.
    QTest::keyClick(view->ActiveEditor(), Qt::Key_Tab);
    TUiHarness::Process();
    ASSERT_EQ(record->GetValue(kLevel).toDouble(), 9.0);

    // Queued before the click, as the question comes up while the click is handled.
    Interaction().QueueAnswer(mrNo);
    Click(*editor, u"TB_Undo"_s);
    ASSERT_FALSE(Interaction().Questions.isEmpty());
    EXPECT_EQ(Interaction().Questions.last().Msg,
              u"All changes in the current data record will be lost! Do you want to continue?"_s);
    EXPECT_EQ(Interaction().Questions.last().Caption, u"Cancel edits"_s);
    EXPECT_EQ(Interaction().Questions.last().DefaultButton, mbNo);
    // After No both the changed value and edit mode are still there, so the user can go on typing.
    EXPECT_EQ(record->GetValue(kLevel).toDouble(), 9.0);
    EXPECT_TRUE(editor->EditPressed());

    Interaction().QueueAnswer(mrYes);
    Click(*editor, u"TB_Undo"_s);
    // The 9 is replaced by the 2 the record had before the edit.
    EXPECT_EQ(record->GetValue(kLevel).toDouble(), 2.0);
    EXPECT_FALSE(editor->EditPressed());
    EXPECT_FALSE(editor->EditGrid()->DataEditMode());
    // The change was not posted at any time, so the stored value is the old one.
    EXPECT_EQ(Stored(u"GWS"_s, Point(1))->GetRecord(0)->GetValue(kLevel).toDouble(), 2.0);
}

// On a measuring point the object data editor's edit mode comes first: it is asked to end it,
// and while it stays in edit mode the measurement editor does not enter its own.
TEST_P(MesRecordEditingTest, EditModeWaitsForTheObjectDataEditor)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s});
    // Puts the fake in the place of the object data editor, so the measurement editor finds it
    // when it looks for that method.
    Handler().RegisterMethod(CWT_BASEditor, {MethodClassOf<TFakeObjectEditor>(), CWS_NoModal, MPS_All});
    TRecNode* node = AddNode(komnk_MesPoint, {Point(1)});
    TMES_Editor* editor = Start(node);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    // Opened on the same node as the measurement editor, so both windows stand on the same
    // measuring point.
    TKolvexMethodForm* objectEditor =
        FUi.Main()->ShowKolvexMethod(CWT_BASEditor, -1, nullptr, {}, node, ewpt_Ignore, QPoint());
    TUiHarness::Process();
    ASSERT_NE(objectEditor, nullptr);
    // The refusal comes first on purpose: it leaves the button up, so the second click turns edit
    // mode on. The other way round the second click would turn it off again.
    for (bool ends : {false, true}) {
        SCOPED_TRACE(ends);
        // Set in each pass, because a request that is granted clears it.
        TFakeObjectEditor::Editing = true;
        TFakeObjectEditor::EndsWhenAsked = ends;
        TFakeObjectEditor::Asked = 0;
        Click(*editor, u"TB_Edit"_s);
        // One click, one request, whether it is granted or not.
        EXPECT_EQ(TFakeObjectEditor::Asked, 1);
        EXPECT_EQ(editor->EditPressed(), ends);
        EXPECT_EQ(editor->EditGrid()->DataEditMode(), ends);
    }
    // The field is static and would otherwise keep its value for later tests.
    TFakeObjectEditor::Editing = false;
}

// The stored pane page is taken by name; an unknown name, or the name of a page the data type
// does not show, leaves page 0.
TEST_P(MesRecordEditingTest, TheStoredPanePageIsReadByName)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"5"_s});
    const struct {
        QString Stored;
        int Page;
    } cases[] = {
        {u"RowChart"_s, TMES_PreviewPages::ppRowChart},
        {u"Formulas"_s, TMES_PreviewPages::ppFormulas},
        {u"NoSuchPage"_s, TMES_PreviewPages::ppColumnChart},
        {QString(), TMES_PreviewPages::ppColumnChart},
        {u"IonBalance"_s, TMES_PreviewPages::ppColumnChart},   // hidden without the option
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Stored.toStdString());
        // The page is read while the window opens, so the name has to be stored first. Each case
        // therefore needs a window of its own.
        TKClass_MesEdit_DatTypOptions::WriteString(u"GWS"_s, u"GraphicPage"_s, row.Stored);
        TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->EditGrid(), nullptr);
        // The column chart is page 0, the one that remains when the stored name cannot be used.
        EXPECT_EQ(editor->PreviewPages()->currentIndex(), row.Page);
        editor->Free();
        TUiHarness::Process();
    }
}

// Only the page's own data type is compared with the list: a focused detail view leaves the
// comparison empty.
TEST_P(MesRecordEditingTest, AFocusedDetailViewIsNotCompared)
{
    SQLITE_ONLY();
    AddComplexType(Point(1));
    TKClass_MeasurementDataType* system = SystemType(u"CPX"_s);
    // The comparison is switched on for CPX, the data type of the page; its list has one field,
    // CVAL1, and so yields one line.
    system->SetOptionBit(TKClass_MeasurementDataType::OptListCompare, true);
    TKClass_CompList* list = system->GetCompareLists()->AddGroup(u"Limits"_s)->GetLists()->AddList(u"Low"_s);
    list->GetFields()->AddField(*DataType(u"CPX"_s).MESPARAM_DATTYPE_FindFieldDef(u"CVAL1"_s), 0.5);
    TKClass_MesEdit_DatTypOptions::WriteString(u"CPX"_s, u"CompareList"_s, u"Limits: Low"_s);
    TKClass_MesEdit_DatTypOptions::WriteString(u"CPX"_s, u"GraphicPage"_s, u"ListCompare"_s);
    TKClass_MesEdit_DatTypOptions::WriteBool(u"CPX"_s, u"ShowGraphics"_s, true);
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    editor->resize(900, 700);
    editor->show();
    TUiHarness::Process();
    TMES_PreviewPages* pane = editor->PreviewPages();
    ASSERT_EQ(pane->currentIndex(), int(TMES_PreviewPages::ppListCompare));
    TKolvexCxTableView* root = editor->EditGrid()->KolvexRootLevelView();
    root->SetFocusedKolvexRecordIndex(0);
    TUiHarness::Process();
    // Called directly, so the count below does not depend on when the change of focus refreshes
    // the page.
    editor->RefreshPreviewPage();
    EXPECT_EQ(pane->CompTreeList->topLevelItemCount(), 1) << "the root record is compared";
    TKolvexCxTableView* detail = ViewOf(*editor, u"SB1"_s);
    ASSERT_NE(detail, nullptr);
    // The focus moves to the view of the sub records, whose data type SB1 is not the one the page
    // compares.
    editor->EditGrid()->SetFocusedKolvexTableView(detail);
    detail->SetFocusedKolvexRecordIndex(0);
    TUiHarness::Process();
    editor->RefreshPreviewPage();
    // The line of the root record has to go too; left standing, it would seem to belong to the
    // focused sub record.
    EXPECT_EQ(pane->CompTreeList->topLevelItemCount(), 0);
}

// A formula that asks for the record in another data type copies it there at the post; one
// naming the record's own data type is ignored.
TEST_P(MesRecordEditingTest, FormulaActionsCopyThePostedRecordIntoOtherDataTypes)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"2"_s});
    // A target made of a data type code and a colon, with no field behind it, asks for the record
    // and not for a value.
    AddFormula(*SystemType(u"GWS"_s), u"1"_s, u"LAB:"_s);
    // Names the record's own data type. If it were carried out, the post would leave two GWS
    // samples.
    AddFormula(*SystemType(u"GWS"_s), u"1"_s, u"GWS:"_s);
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    Click(*editor, u"TB_Edit"_s);
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    view->SetFocusedKolvexRecordIndex(0);
    TypeIntoCell(view, kLevel, u"3"_s);
    QTest::keyClick(view->ActiveEditor(), Qt::Key_Tab);
    TUiHarness::Process();
    // The request is collected when the value changes and carried out at the post, so it waits in
    // the list until Save is clicked.
    EXPECT_TRUE(editor->FormulaActions().contains(u"1|LAB"_s)) << editor->FormulaActions().join(u',').toStdString();
    Click(*editor, u"TB_Save"_s);
    EXPECT_TRUE(editor->FormulaActions().isEmpty()) << "emptied by the post";
    TKOwned<TKClass_Table> lab = Stored(u"LAB"_s, Point(1));
    ASSERT_EQ(lab->GetRecordCount(), 1) << "the copy in LAB";
    // Field 3 is the sample name, present in both data types.
    EXPECT_EQ(lab->GetRecord(0)->GetValue(3), Stored(u"GWS"_s, Point(1))->GetRecord(0)->GetValue(3)) << "taken over by name";
    EXPECT_NE(lab->GetRecord(0)->GetValue(2), Stored(u"GWS"_s, Point(1))->GetRecord(0)->GetValue(2)) << "a sample of its own";
    EXPECT_EQ(Stored(u"GWS"_s, Point(1))->GetRecordCount(), 1) << "no copy into its own data type";
}

// A language change fills the ion balance again when it is the pane's page.
TEST_P(MesRecordEditingTest, ALanguageChangeRefillsTheIonBalance)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"5"_s});
    // Without this option the page is hidden and its stored name would lead to page 0, so it is
    // set before the window starts.
    SystemType(u"GWS"_s)->SetOptionBit(TKClass_MeasurementDataType::OptIonBalance, true);
    TKClass_MesEdit_DatTypOptions::WriteString(u"GWS"_s, u"GraphicPage"_s, u"IonBalance"_s);
    TKClass_MesEdit_DatTypOptions::WriteBool(u"GWS"_s, u"ShowGraphics"_s, true);
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    editor->resize(900, 700);
    editor->show();
    TUiHarness::Process();
    TMES_PreviewPages* pane = editor->PreviewPages();
    ASSERT_EQ(pane->currentIndex(), int(TMES_PreviewPages::ppIonBalance));
    editor->EditGrid()->KolvexRootLevelView()->SetFocusedKolvexRecordIndex(0);
    TUiHarness::Process();
    // Emptied by hand, so that text found after the call can only come from a new filling.
    pane->IonenBilanz->clear();
    editor->LanguageChanged();
    EXPECT_FALSE(pane->IonenBilanz->toPlainText().isEmpty());
}

// The extension frame's messages about the grid's record: in edit mode a changed extension (300)
// marks the record for saving, values changed by a command (301) also recalculate it; outside
// edit mode and with other codes nothing happens.
TEST_P(MesRecordEditingTest, TheExtensionFramesMessagesMarkOrRecalculateTheRecord)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"2"_s, u"3"_s});
    // Shows whether a recalculation ran: with level 4 it turns TEMP from 3 into 8.
    AddFormula(*SystemType(u"GWS"_s), u"$GWS:LEVEL$ * 2"_s, u"TEMP"_s);
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    view->SetFocusedKolvexRecordIndex(0);
    view->SetFocusedFieldIndex(kLevel);
    TUiHarness::Process();
    TKClass_Record* record = view->FocusedKolvexRecord();
    ASSERT_NE(record, nullptr);
    // The frame has to stand on the grid's focused record, since its messages are about that
    // record.
    ASSERT_EQ(editor->ActivePage()->ExtMesValFrame->CurrentRecord(), record);
    const struct {
        const char* Name;
        bool Edit;
        qint32 Code;
        // trst_read means that nothing is to be saved, trst_update that the record is marked for
        // saving.
        TRecordState State;
        double Temp;
    } cases[] = {
        {"values changed outside edit mode", false, TKFRM_MesValueExtension::kRecordChanged, trst_read, 3.0},
        {"another change code", true, 302, trst_read, 3.0},
        {"extension changed", true, TKFRM_MesValueExtension::kValueChanged, trst_update, 3.0},
        {"values changed by a command", true, TKFRM_MesValueExtension::kRecordChanged, trst_update, 8.0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        // The button toggles, so it is clicked only when the mode has to change: here once, before
        // the second case.
        if (row.Edit != editor->EditPressed())
            Click(*editor, u"TB_Edit"_s);
        ASSERT_EQ(editor->EditPressed(), row.Edit);
        // A command of the frame changed the level.
        record->SetValue(kLevel, u"4"_s);
        // 3 does not fit the level of 4, for which the formula gives 8; a recalculation can
        // therefore be told from none.
        record->SetValue(kTemp, u"3"_s);
        // Set after the values, so that a mark found later comes from the message and not from
        // this preparation.
        record->SetRecordState(trst_read);
        TKolvexFrameHandler* handler = editor->FrameHandler();
        ASSERT_NE(handler, nullptr);
        // The message is posted and not handled at once; Process has to run before the record is
        // looked at.
        PostKolvexMessage(handler->MsgHandler(), handler->MsgIdent(), 100, row.Code);
        TUiHarness::Process();
        EXPECT_EQ(record->RecordState(), row.State);
        EXPECT_EQ(record->GetValue(kTemp).toDouble(), row.Temp);
    }
    view->CancelEdit();
}

// The header menu's field search: the picker lists the data type's fields; the chosen field's
// column is focused, on the tab of its parameter group when the page shows the groups. A field
// of no group, a cancelled picker or a record that cannot be left change nothing.
TEST_P(MesRecordEditingTest, SearchFieldFocusesTheChosenColumnOnItsGroupsTab)
{
    SQLITE_ONLY();
    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"2"_s, u"3"_s});
    // TEMP in a second group "Quality".
    TKClass_MeasurementDataType& type = DataType(u"GWS"_s);
    // The data type starts with one group that holds all the value fields.
    TKClass_FieldDefs* levels = type.GetMeasurementParameterGroups()->Group(0)->GetParamDefs();
    TKClass_FieldDefs* quality =
        type.GetMeasurementParameterGroups()->AddGroup(u"G02"_s, u"Quality"_s, 0)->GetParamDefs();
    // The copy has to be made before the field is removed from the first group, since the
    // definition copied from belongs to that group.
    quality->AddClassCopyToCollection(levels->FindFieldDef(u"TEMP"_s));
    levels->RemoveField(u"TEMP"_s);
    TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}));
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->EditGrid(), nullptr);
    QTabBar* tabs = editor->ActivePage()->StfGroups;
    ASSERT_EQ(tabs->count(), 2);
    tabs->setCurrentIndex(0);
    TUiHarness::Process();
    // The tab carries the code of its group as data, which is compared instead of the caption.
    ASSERT_EQ(tabs->tabData(tabs->currentIndex()).toString(), u"G01"_s);

    // Opens the picker from the header menu of the root view; Pick answers it.
    const auto search = [&](const std::function<void(TKFRM_DLG_EditMakro*)>& pick) {
        // Asked again at each search and not kept, because the focused tab and the display of the
        // groups change between the searches.
        TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
        QMenu* menu = editor->EditGrid()->HeaderMenuPopup(view, view->FocusedFieldIndex());
        QAction* entry = menu ? menu->findChild<QAction*>(u"KolvexMenuSearchCol"_s) : nullptr;
        // An ASSERT in a lambda leaves the lambda only; the test itself goes on with the next
        // statement.
        ASSERT_NE(entry, nullptr);
        TModalDialogDriver driver;
        QStringList offered;
        // Runs while the picker is open. The fields offered are collected before the answer, as
        // the answer closes the dialog.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            auto* picker = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
            ASSERT_NE(picker, nullptr) << record.ClassName.toStdString();
            EXPECT_EQ(record.Title, u"Search field"_s);
            for (TKolvexCxTreeListNode* node : picker->ParameterList->AllNodes())
                offered.append(node->text(1));
            // Must close the picker, with OK or Cancel; trigger() does not return before that.
            pick(picker);
        });
        entry->trigger();
        TUiHarness::Process();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_TRUE(offered.contains(u"TEMP"_s) && offered.contains(u"LEVEL"_s) && offered.contains(u"SMPDATE"_s))
            << offered.join(u',').toStdString();
    };
    const auto choose = [](const QString& name) {
        // The name is captured by value, because the returned function runs after choose has
        // ended.
        return [name](TKFRM_DLG_EditMakro* picker) {
            // Column 1 holds the field name, the same column the offered names were read from.
            TKolvexCxTreeListNode* node = picker->ParameterList->FindNode(name, 1, stst_CaseSensitive);
            ASSERT_NE(node, nullptr) << name.toStdString();
            picker->ParameterList->setCurrentItem(node);
            QTest::mouseClick(picker->ButtonOK, Qt::LeftButton);
        };
    };
    const auto focusedName = [&] {
        TKClass_FieldDef* field = editor->EditGrid()->FocusedKolvexTableView()->FocusedField();
        // A view without a focused column gives an empty name.
        return field ? field->Field_Name() : QString();
    };
    // DEPTH lies in the first group, so finding TEMP has to change both the tab and the column.
    editor->EditGrid()->KolvexRootLevelView()->SetFocusedFieldIndex(
        editor->EditGrid()->KolvexRootLevelView()->FindColumnByFieldName(u"DEPTH"_s));
    ASSERT_EQ(focusedName(), u"DEPTH"_s);

    search(choose(u"TEMP"_s));
    EXPECT_EQ(tabs->tabData(tabs->currentIndex()).toString(), u"G02"_s) << "the tab of TEMP's group";
    EXPECT_EQ(focusedName(), u"TEMP"_s);

    search(choose(u"SMPDATE"_s));
    // SMPDATE belongs to no group, so there is no tab to switch to, and both the tab and the focus
    // stay as they were.
    EXPECT_EQ(tabs->tabData(tabs->currentIndex()).toString(), u"G02"_s);
    EXPECT_EQ(focusedName(), u"TEMP"_s) << "a field of no group ends the search";

    search([](TKFRM_DLG_EditMakro* picker) { QTest::mouseClick(picker->ButtonCancel, Qt::LeftButton); });
    EXPECT_EQ(focusedName(), u"TEMP"_s);

    // Without group tabs the column is focused in the grid of all groups.
    editor->ActivePage()->ShowStfGroups->click();
    TUiHarness::Process();
    ASSERT_FALSE(editor->ActivePage()->ShowStfGroups->isChecked());
    // The same field that could not be reached before: without the tabs no group has to be found
    // for it.
    search(choose(u"SMPDATE"_s));
    EXPECT_EQ(focusedName(), u"SMPDATE"_s);
    search(choose(u"LEVEL"_s));
    EXPECT_EQ(focusedName(), u"LEVEL"_s);

    // A record that cannot be left: its message, no picker.
    Click(*editor, u"TB_Edit"_s);
    TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
    view->SetFocusedKolvexRecordIndex(0);
    // Text in a number field keeps the record from being left, which the next line makes sure of.
    view->FocusedKolvexRecord()->SetValue(kLevel, u"not a number"_s);
    ASSERT_FALSE(editor->CanLeaveRecord(false, true));
    QMenu* menu = editor->EditGrid()->HeaderMenuPopup(view, view->FocusedFieldIndex());
    QAction* entry = menu ? menu->findChild<QAction*>(u"KolvexMenuSearchCol"_s) : nullptr;
    ASSERT_NE(entry, nullptr);
    TModalDialogDriver driver;
    // Closes whatever dialog comes up, so the test does not hang; which one it was is checked
    // afterwards.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) { static_cast<QDialog*>(dialog)->reject(); });
    entry->trigger();
    TUiHarness::Process();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_NE(driver.Records().at(0).ClassName, u"TKFRM_DLG_EditMakro"_s) << "the picker stays closed";
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // Drops the invalid text, so the window is not left with a record it cannot leave.
    view->CancelEdit();
}

// An update post on a data type with the laboratory work status marks the measuring point's
// sample in progress in the object's sample table.
TEST_P(MesRecordEditingTest, AnUpdatePostMarksTheSampleOfTheMeasuringPointInProgress)
{
    SQLITE_ONLY();
    // Owned by the test and kept to its end, because the windows of all three cases work with it.
    TKOwned<TKClass_DatabaseProject> project = PrepareSampleConditions({Point(1)});
    ASSERT_NE(project, nullptr);
    // Reads the condition anew at every call, so the check after a post does not see an older
    // value.
    const auto condition = [&] { return SampleCondition(Point(1)); };

    InsertSample(u"GWS"_s, Point(1), {u"1"_s, u"2"_s});
    const struct {
        const char* Name;
        bool LabCondition;
        // The condition of the sample before and after the post: 1 created, 2 in progress, 3
        // validated.
        QString Before;
        QString After;
    } cases[] = {
        {"without the laboratory work status", false, u"1"_s, u"1"_s},
        {"created becomes in progress", true, u"1"_s, u"2"_s},
        {"validated goes back to in progress", true, u"3"_s, u"2"_s},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        // Has no WHERE: every sample in the table gets the starting condition, whatever the case
        // before left.
        Run(u"UPDATE %1 SET SMP_COND = %2"_s.arg(T(u"LOC_SAMPLES"_s), row.Before));
        // Changes this one bit and leaves the other options as they are, unlike SetOptions.
        DataType(u"GWS"_s).SetOptionBit(TKClass_MeasurementDataType::OptLabCondition, row.LabCondition);
        TMES_Editor* editor = Start(AddNode(komnk_MesPoint, {Point(1)}), kObjectEditor);
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->EditGrid(), nullptr);
        Click(*editor, u"TB_Edit"_s);
        TKolvexCxTableView* view = editor->EditGrid()->KolvexRootLevelView();
        view->SetFocusedKolvexRecordIndex(0);
        // From the second case on 7 is already the stored value. Typing it again still leads to a
        // post, and that post has to mark the sample.
        TypeIntoCell(view, kLevel, u"7"_s);
        Click(*editor, u"TB_Save"_s);
        EXPECT_EQ(view->EditState(), kces_Browse);
        EXPECT_EQ(Stored(u"GWS"_s, Point(1))->GetRecord(0)->GetValue(kLevel).toDouble(), 7.0);
        EXPECT_EQ(condition().toInt(), row.After.toInt());
        editor->Free();
        TUiHarness::Process();
    }
    // The static pointer outlives the test while the project does not, so it is cleared before the
    // project is released at the end of the scope.
    TObjectEditor::Project = nullptr;
}

// The suite is run for SQLite alone; the last argument supplies the backend's name for the test
// names.
INSTANTIATE_TEST_SUITE_P(Backends, MesRecordEditingTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

}   // namespace
}   // namespace Meth_DBMesEditCx_Records_test

#include "Meth_DBMesEditCx_Records_test.moc"
