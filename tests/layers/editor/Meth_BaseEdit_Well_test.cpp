// The well page of the object data editor: switching the well tables and the marks of the
// casing tabs.

#include "layers/editor/Meth_BaseEdit.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/KolvexMessages.h"
#include "layers/editor/BaseEdit_DialogCalls.h"
#include "layers/editor/LayerTextDisplay.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"
#include "tests/layers/editor/BaseEditNodes_fixture.h"
#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/TempTabs_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Meth_BaseEdit_Well_test {
namespace {

// An editor whose input can be made invalid by the test.
class TWellEditor : public TBAS_EDITOR {
public:
    using TBAS_EDITOR::TBAS_EDITOR;
    bool Invalid = false;
    // Counts the calls of CanChangeNode, so that a test can tell a refused switch from one that
    // returned without asking: 0 after choosing the table already shown, 1 after the first
    // refusal.
    int Asked = 0;

    // Ignores its argument and counts before answering, so refused calls are counted as well.
    bool CanChangeNode(bool) override
    {
        ++Asked;
        return !Invalid;
    }
};

// The object type TESTASB: general data WGD (1), casing PIPES (6, tour in field 3, element
// code in field 4), backfill FILL (5) and filter details FILTD (8, interval id in field 2).
TKOwned<TKClass_KolvexObject> NewWellObject()
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    TKClass_ObjectTypeDefinitions& definitions = *object->GetObjectTypeDefinitions();
    AddFixtureTable(definitions, u"WGD"_s, 1, u"BOR"_s);
    AddFixtureTable(definitions, u"PIPES"_s, 6, u"ABS"_s);
    AddFixtureTable(definitions, u"FILL"_s, 5, u"ABS"_s);
    AddFixtureTable(definitions, u"FILTD"_s, 8, u"ABS"_s);
    // The object type refers to its tables by name, so they are added above before the type and
    // its structures are checked.
    definitions.AppendObjectType({u"TESTASB"_s, u"Test well"_s, 0, {u"WGD"_s, u"PIPES"_s, u"FILL"_s, u"FILTD"_s}});
    definitions.CheckObjectTypeStructures();
    // The dialog call of the copy test expects AB1234 and 9. The node made there carries LocID 9
    // too, so these values have to be changed together.
    object->GetParams()->SetProjectID(u"AB1234"_s);
    object->GetParams()->SetLOCID(9);
    return object;
}

// Puts the editor into the state of the well page by hand: object, valid class and page type are
// assigned directly instead of selecting a node. Tests that need a project or a current node add
// them themselves.
class BaseEditWellTest : public BaseEditFixture {
protected:
    void SetUp() override
    {
        BaseEditFixture::SetUp();
        Editor = NewShownEditor<TWellEditor>(900, 600);
        // release() gives up ownership here; from now on the raw pointer in the editor is the one
        // that holds the object.
        Editor->KolvexObject = NewWellObject().release();
        Editor->ValidKOMClass = validgc_SingleObject;
        Editor->GBActEditor = ASBEditor;
    }
    void TearDown() override
    {
        // The replaced dialog calls capture locals of the test body by reference. Those locals are
        // gone when TearDown runs, so the defaults are put back first.
        BaseEditDialogCalls() = TBaseEditDialogCalls();
        // Project and node belong to the test body and are already destroyed here. Both pointers
        // are cleared before Free so that the editor's destruction cannot follow them.
        Editor->FDatabaseProject = nullptr;
        Editor->FCurrentKnoten = nullptr;
        Editor->Free();
        ProcessEvents();
        BaseEditFixture::TearDown();
    }

    TKClass_KolvexObject& Object() { return *Editor->KolvexObject; }
    TKClass_InputMaskRegistration& Registration() { return *SystemInputMaskRegistration(); }
    bool Down(int tag) const { return Editor->ToolButton(tag)->isChecked(); }
    // A casing table of the casing strings, with a copy of the pipe structure.
    TKClass_Table* AddCasing()
    {
        // The collection is made on the first call and later calls append to it. The order of the
        // calls is therefore the order of the casing tabs: the first table is tab 0.
        if (!Object().RTTabs)
            Object().RTTabs = TK_Kolvex::CreateRoot<TKClass_Tables>();
        auto* table = static_cast<TKClass_Table*>(Object().RTTabs->AddClassToCollection(ClassOf<TKClass_Table>()));
        table->GetTableStructure()->AssignClass(Object().TABLES_FindStructure(u"PIPES"_s));
        return table;
    }

    TWellEditor* Editor = nullptr;
};

TEST_F(BaseEditWellTest, TheShownTableOrAnInvalidInputKeepsTheWellTableAndItsButton)
{
    constexpr int kCasingButton = 164;
    constexpr int kBackfillButton = 163;
    // Stored table name, shown type and pressed button have to agree at the start; only then does
    // a later difference come from the switch under test.
    Registration().LastUsedWellTable = u"PIPES"_s;
    Editor->ASBActTabType = 6;
    Editor->SetWellTableButton(6);
    ASSERT_TRUE(Down(kCasingButton));

    // The button of the table shown: nothing happens, the input is not even checked.
    Editor->SwitchWellTable(6);
    EXPECT_EQ(Editor->Asked, 0);
    EXPECT_EQ(Registration().LastUsedWellTable, u"PIPES"_s);

    // Invalid input: the casing table stays, its button is pressed again.
    Editor->Invalid = true;
    // A click presses the button before its command runs. Setting it here reproduces that state,
    // so the refused switch has something to put back.
    Editor->ToolButton(kBackfillButton)->setChecked(true);
    Editor->SwitchWellTable(5);
    EXPECT_EQ(Editor->Asked, 1);
    EXPECT_EQ(Registration().LastUsedWellTable, u"PIPES"_s);
    EXPECT_EQ(Editor->ASBActTabType, 6);
    EXPECT_TRUE(Down(kCasingButton));
    EXPECT_FALSE(Down(kBackfillButton));

    // Valid input: the backfill table becomes the well table.
    Editor->Invalid = false;
    Editor->SwitchWellTable(5);
    EXPECT_EQ(Registration().LastUsedWellTable, u"FILL"_s);
    EXPECT_EQ(Editor->ASBActTabType, 5);
    EXPECT_TRUE(Down(kBackfillButton));
    EXPECT_FALSE(Down(kCasingButton));
    EXPECT_NE(Object().TABLES_FindTable(u"FILL"_s), nullptr) << "the table is created when missing";

    // A table type the object type lacks changes nothing.
    Editor->SwitchWellTable(7);
    // The object type has the table types 1, 5, 6 and 8. Type 7 finds no table, so the stored name
    // stays at FILL from the switch before.
    EXPECT_EQ(Registration().LastUsedWellTable, u"FILL"_s);
}

TEST_F(BaseEditWellTest, FilterDetailsShowTheRecordOfTheChosenCasingInterval)
{
    TKClass_Table* filters = Object().TABLES_TableNeeded(u"FILTD"_s);
    for (const QString& invid : {u"AB1234000901"_s, u"AB1234000902"_s})
        filters->AppendObjectRecord(false)->SetValue(2, invid);
    struct Row {
        const char* label;
        QString invid;
        // Expected record number, counted from 1 in the order of appending: the id ending in 902
        // was appended second and gives 2. 0 means that no record carries the id.
        qint32 noteRecord;
    };
    const Row rows[] = {
        {"second filter", u"AB1234000902"_s, 2},
        {"first filter", u"AB1234000901"_s, 1},
        {"no filter record: the page stays empty", u"AB1234000977"_s, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Each row starts from the casing table again. Without this the second row would find type
        // 8 already shown, and switching to the shown table does nothing.
        Registration().LastUsedWellTable = u"PIPES"_s;
        Editor->ASBActTabType = 6;
        Editor->ASBActInvID = row.invid;
        // -1 is none of the expected results, so even the 0 of the last row must have been written
        // by the switch.
        Editor->ASBNoteDSNr = -1;
        Editor->SwitchWellTable(8);
        EXPECT_EQ(Registration().LastUsedWellTable, u"FILTD"_s);
        EXPECT_EQ(Editor->ASBActTabType, 8);
        EXPECT_EQ(Editor->ASBNoteDSNr, row.noteRecord);
        if (row.noteRecord == 0) {
            EXPECT_EQ(Editor->EditNote, nullptr);
            EXPECT_EQ(Editor->EditGrid, nullptr);
        }
    }
}

TEST_F(BaseEditWellTest, CasingTabsWithRecordsOfValuesAreMarked)
{
    // The tables become tabs 0 to 3 in this order: two records, one record with a value, one
    // record without a value, no records.
    TKClass_Table* two = AddCasing();
    two->GetTableData()->AppendRecord(1, false);
    two->GetTableData()->AppendRecord(2, false);
    TKClass_Table* valued = AddCasing();
    valued->GetTableData()->AppendRecord(3, false)->SetValue(4, u"FR"_s);
    TKClass_Table* emptyRecord = AddCasing();
    emptyRecord->GetTableData()->AppendRecord(4, false);
    AddCasing();   // without records
    ASSERT_TRUE(emptyRecord->RecordEmpty(qsizetype(0)));

    // Only with the casing table shown in the grid.
    Editor->ASBActTabType = 6;
    // Tab 0 already has two records here, so the 0 comes from the missing grid and not from the
    // table.
    EXPECT_EQ(Editor->TourTabSetGetImageIndex(0), 0) << "no grid";
    Editor->ShowTableInGrid(two);
    ASSERT_NE(Editor->EditGrid, nullptr);
    struct Row {
        const char* label;
        qint32 tab;
        qint32 image;
    };
    // Two records are enough for the mark 98 even though no value was set in them, while a single
    // record needs a value. Tab 4 lies behind the last table and must give 0 instead of reading
    // past the collection.
    const Row rows[] = {
        {"two records", 0, 98},
        {"one record with a value", 1, 98},
        {"one empty record", 2, 0},
        {"no records", 3, 0},
        {"no such tab", 4, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(Editor->TourTabSetGetImageIndex(row.tab), row.image);
    }
    // The grid still holds the casing table; the changed type alone has to suppress the mark of
    // tab 0.
    Editor->ASBActTabType = 5;
    EXPECT_EQ(Editor->TourTabSetGetImageIndex(0), 0) << "another well table is shown";
}

TEST_F(BaseEditWellTest, ChangingTheCasingTabShowsThatTableUnlessTheInputIsInvalid)
{
    Registration().LastUsedWellTable = u"PIPES"_s;
    TKClass_Table* first = AddCasing();
    TKClass_Table* second = AddCasing();
    second->GetTableData()->AppendRecord(1, false)->SetValue(4, u"VR"_s);
    Editor->ASBActTabType = 6;
    Editor->ShowTableInGrid(first);
    // Gives the table shown in the grid, or null while there is no grid or no root view, so a
    // comparison fails cleanly instead of crashing.
    const auto gridTable = [this] {
        return Editor->EditGrid && Editor->EditGrid->KolvexRootLevelView()
                   ? Editor->EditGrid->KolvexRootLevelView()->KolvexTable()
                   : nullptr;
    };
    ASSERT_EQ(gridTable(), first);
    Editor->Invalid = true;
    bool allow = true;
    Editor->TourTabSetChange(1, allow);
    EXPECT_FALSE(allow);
    EXPECT_EQ(gridTable(), first);
    Editor->Invalid = false;
    // allow is still false from the refused change. The expectation of true below therefore also
    // proves that the method writes the flag itself on success.
    Editor->TourTabSetChange(1, allow);
    EXPECT_TRUE(allow);
    EXPECT_EQ(gridTable(), second);
}

TEST_F(BaseEditWellTest, PumpingPageSwitchesBetweenTitleAndStagesOnlyWithAValidInput)
{
    constexpr int kTitleButton = 173;
    constexpr int kStagesButton = 174;
    Editor->GBActEditor = HNMEditor;
    Editor->InHNMTit = true;
    // Only the button is set here; the page itself is given by InHNMTit. Both must say title
    // before the first switch.
    Editor->SetToolDown(kTitleButton, true);

    // Already on the title: nothing is asked.
    Editor->SwitchPumpingPage(false);
    EXPECT_EQ(Editor->Asked, 0);
    EXPECT_TRUE(Editor->InHNMTit);

    Editor->Invalid = true;
    // Stands for the click that has already pressed the stages button when the command runs.
    Editor->ToolButton(kStagesButton)->setChecked(true);
    Editor->SwitchPumpingPage(true);
    EXPECT_EQ(Editor->Asked, 1);
    EXPECT_TRUE(Editor->InHNMTit);
    EXPECT_TRUE(Down(kTitleButton)) << "the title's button is pressed again";

    Editor->Invalid = false;
    Editor->SwitchPumpingPage(true);
    EXPECT_FALSE(Editor->InHNMTit);
    EXPECT_FALSE(Editor->ClearAfterUpdate);
    Editor->SwitchPumpingPage(true);
    // One refused and one accepted switch make 2; the repeated switch to the stages returned
    // before asking.
    EXPECT_EQ(Editor->Asked, 2) << "already on the stages";
    Editor->SwitchPumpingPage(false);
    EXPECT_TRUE(Editor->InHNMTit);
}


TEST_F(BaseEditWellTest, TheWellAndPumpingToolsAndTheCasingTabsReachTheirCommands)
{
    Registration().LastUsedWellTable = u"PIPES"_s;
    Editor->ASBActTabType = 6;
    QAbstractButton* backfill = Editor->ToolButton(163);
    ASSERT_NE(backfill, nullptr);
    // Goes from the button's tag to the switch, where the tests above call the switch methods
    // directly.
    Editor->ExecuteToolButtonClick(backfill);
    EXPECT_EQ(Registration().LastUsedWellTable, u"FILL"_s);
    EXPECT_EQ(Editor->ASBActTabType, 5);

    Editor->GBActEditor = HNMEditor;
    Editor->InHNMTit = true;
    Editor->ExecuteToolButtonClick(Editor->ToolButton(174));
    EXPECT_FALSE(Editor->InHNMTit) << "the stages";
    Editor->ExecuteToolButtonClick(Editor->ToolButton(173));
    EXPECT_TRUE(Editor->InHNMTit) << "the title";

    // A tab chosen on the bar shows its casing; refused, the bar returns to the tab shown.
    Editor->GBActEditor = ASBEditor;
    // The backfill click above left FILL as the last used table, so the casing state is restored
    // before the tabs are tried.
    Registration().LastUsedWellTable = u"PIPES"_s;
    TKClass_Table* first = AddCasing();
    TKClass_Table* second = AddCasing();
    Editor->ASBActTabType = 6;
    Editor->ShowTableInGrid(first);
    const auto gridTable = [this] {
        return Editor->EditGrid && Editor->EditGrid->KolvexRootLevelView()
                   ? Editor->EditGrid->KolvexRootLevelView()->KolvexTable()
                   : nullptr;
    };
    ASSERT_EQ(Editor->TourTabSet->currentIndex(), 0);
    Editor->Invalid = true;
    // Changing the index of the tab bar sends its change signal at once. The refusal has put the
    // index back to 0 by the time this call returns.
    Editor->TourTabSet->setCurrentIndex(1);
    EXPECT_EQ(Editor->TourTabSet->currentIndex(), 0);
    EXPECT_EQ(gridTable(), first);
    Editor->Invalid = false;
    Editor->TourTabSet->setCurrentIndex(1);
    EXPECT_EQ(Editor->TourTabSet->currentIndex(), 1);
    EXPECT_EQ(gridTable(), second);
}


TEST_F(BaseEditWellTest, TheCustomerWellConstructionOpensForTheObjectAndShowsThePageAgain)
{
    QList<std::pair<TKClass_KolvexObject*, bool>> calls;
    // Stands in for the dialog: it notes object and edit mode for the checks below and returns
    // false, after which the page must still be shown again.
    BaseEditDialogCalls().ShowMEDROWellConstruction = [&](TKClass_KolvexObject* object, bool editMode) {
        calls.append({object, editMode});
        return false;
    };
    Registration().LastUsedWellTable = u"FILL"_s;
    QAbstractButton* button = Editor->ToolButton(168);
    ASSERT_NE(button, nullptr);
    Editor->ExecuteToolButtonClick(button);
    EXPECT_TRUE(calls.isEmpty()) << "no project";

    TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
    Editor->FDatabaseProject = project.get();
    // The project itself serves as the current node; this test needs no node of an object.
    Editor->FCurrentKnoten = project.get();
    for (const bool editMode : {false, true}) {
        SCOPED_TRACE(editMode);
        calls.clear();
        Editor->InEditMode = editMode;
        // 0 is not the type of a well table here. The 5 expected below can only come from showing
        // the page again with FILL as the last used table.
        Editor->ASBActTabType = 0;
        Editor->ExecuteToolButtonClick(button);
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].first, &Object());
        EXPECT_EQ(calls[0].second, editMode);
        EXPECT_EQ(Editor->ASBActTabType, 5) << "the well page is shown again";
    }
    // The last pass leaves edit mode on; it is switched off so that TearDown frees the editor
    // outside edit mode.
    Editor->InEditMode = false;
}

TEST_F(BaseEditWellTest, WellDesignCopiedFromAnotherObjectAfterTheQuestionAndTheChoice)
{
    TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
    TKOwned<TBasTestNode> node = TK_Kolvex::CreateRoot<TBasTestNode>();
    node->Kind = komnk_Object;
    node->LocID = 9;
    Editor->FDatabaseProject = project.get();
    Editor->FCurrentKnoten = node.get();
    Registration().LastUsedWellTable = u"FILL"_s;
    // The page is shown before the first command, so the later checks of EditorActive compare with
    // a page that was really up.
    Editor->ShowActEditor(1);
    ASSERT_TRUE(Editor->EditorActive());

    int chosen = 0;
    bool giveSource = false;
    BaseEditDialogCalls().ShowGetWellConstructionDialog = [&](TKOMDB_Databases*, const QString& project, qint32 loc) {
        ++chosen;
        EXPECT_EQ(project, u"AB1234"_s);
        EXPECT_EQ(loc, 9);
        // Returned empty unless giveSource is set, which is how the dialog reports that no source
        // was chosen.
        TKOwned<TKClass_KolvexObject> source;
        if (giveSource) {
            source = NewWellObject();
            source->TABLES_TableNeeded(u"FILL"_s)->GetTableData()->AppendRecord(1, false);
            source->TABLES_TableNeeded(u"FILL"_s)->GetTableData()->AppendRecord(2, false);
        }
        return source;
    };
    QAbstractButton* button = Editor->ToolButton(167);
    ASSERT_NE(button, nullptr);

    // Without data nothing is asked; no source chosen changes nothing and shows the page again.
    Editor->ExecuteToolButtonClick(button);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(Object().TABLES_TableNeeded(u"FILL"_s)->GetRecordCount(), 0);
    EXPECT_TRUE(Editor->EditorActive());

    // With data the user is asked first; No stops before the choice and keeps the data.
    Object().TABLES_TableNeeded(u"FILL"_s)->GetTableData()->AppendRecord(1, false);
    Object().TABLES_TableNeeded(u"FILL"_s)->GetTableData()->AppendRecord(2, false);
    TModalDialogDriver driver;
    // The answer is queued before the command because the question is modal: the click call does
    // not return until the box is closed.
    driver.ExpectClick(u"&No"_s);
    Editor->ExecuteToolButtonClick(button);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, GetResMessage(3282));
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(Object().TABLES_TableNeeded(u"FILL"_s)->GetRecordCount(), 2);
    EXPECT_TRUE(Editor->EditorActive());

    // Yes leads to the choice; the chosen source is taken over and the page shown again.
    giveSource = true;
    driver.ExpectClick(u"&Yes"_s);
    Editor->ExecuteToolButtonClick(button);
    // The driver keeps its records over both questions, so the second box makes 2. The choice
    // count also rises to 2, one from the run without data and one from Yes.
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(driver.PendingActions(), 0);
    EXPECT_TRUE(Editor->EditorActive());
}

} // namespace
} // namespace Meth_BaseEdit_Well_test
