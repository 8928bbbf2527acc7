/*
 * Tests the commands of the layer editor on two levels. Decision functions take a plain
 * description of the editor state and return a step or key action, and tables of rows check them
 * without a window. The fixture tests then start an editor on a test object, click tools by tag or
 * send keys, and check records, dialogs and main window commands. The same tags and rules appear
 * on both levels: tag 121 is Navigate with 3, which on the last layer targets a new record. Dialog
 * answers are queued before the click, because the dialog blocks it.
 */
#include "layers/editor/Meth_BaseEdit.h"

#include "config/TK_Mask.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_MaskItems.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "documents/TADCObjectTypeDefs.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "core/util/KolvexInteraction.h"
#include "layers/editor/TITNOTE.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodWindows.h"
#include "ui/forms/UiContext.h"

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace Meth_BaseEdit_Commands_test {
namespace {

// ---------------------------------------------------------------------------------------------
// Dispatch tables

TEST(BasDispatch, EveryToolAndPanelButtonHasOneEntry)
{
    // Collects the tags seen so far, so a tag entered twice in the command table is reported with
    // its number.
    QSet<int> tags;
    for (const TBasToolCommand& entry : BasToolCommands()) {
        EXPECT_FALSE(tags.contains(entry.Tag)) << "tag " << entry.Tag << " twice";
        tags.insert(entry.Tag);
    }
    // The second argument says whether the tag comes from a panel button. Toolbar and panel tags
    // are kept apart: a panel tag must be found as such and must not be found as a toolbar tag,
    // and the other way round for tag 102 below.
    for (const TBasEditorTool& tool : BasEditorTools())
        EXPECT_NE(FindBasToolCommand(tool.Tag, false), nullptr) << tool.Name;
    for (const TBasEditorPanelButton& button : BasEditorPanelButtons()) {
        EXPECT_NE(FindBasToolCommand(button.Tag, true), nullptr) << button.Name;
        EXPECT_EQ(FindBasToolCommand(button.Tag, false), nullptr) << button.Name << " is no toolbar tag";
    }
    EXPECT_EQ(FindBasToolCommand(999, false), nullptr);
    EXPECT_EQ(FindBasToolCommand(102, true), nullptr) << "a toolbar tag on a panel button does nothing";
}

TEST(BasDispatch, TagsMapToTheirCommandAndArgument)
{
    // One expected table entry. The argument tells commands with the same name apart: for Navigate
    // 0 is first, 1 last, 2 previous and 3 next, so tag 120 is "previous" and tag 142 is "last".
    // For LayerPreview 1 is the graphic, 2 the DIN and 3 the query preview.
    struct Row {
        int Tag;
        bool Panel;
        TBasCommand Command;
        int Arg;
    } rows[] = {
        {101, false, bcmd_ShowLayouts, 0},   {102, false, bcmd_Edit, 0},          {103, false, bcmd_Save, 0},
        {104, false, bcmd_Undo, 0},          {107, false, bcmd_Clip, 0},          {108, false, bcmd_Clip, 1},
        {110, false, bcmd_Clip, 2},          {119, false, bcmd_GeneralDataDefaults, 0},
        {120, false, bcmd_Navigate, 2},      {121, false, bcmd_Navigate, 3},      {141, false, bcmd_Navigate, 0},
        {142, false, bcmd_Navigate, 1},      {122, false, bcmd_Insert, 0},        {123, false, bcmd_Duplicate, 0},
        {124, false, bcmd_Delete, 0},        {125, false, bcmd_CheckInput, 0},    {126, false, bcmd_LayerPreview, 1},
        {127, false, bcmd_LayerPreview, 2},  {143, false, bcmd_LayerPreview, 3},  {128, false, bcmd_SEP3Tree, 0},
        {135, false, bcmd_NewObject, 0},     {144, false, bcmd_ShortCuts, 0},     {145, false, bcmd_Documents, 0},
        {146, false, bcmd_Help, 0},          {151, false, bcmd_Page, TITEditor},  {152, false, bcmd_Page, HEXTEditor},
        {153, false, bcmd_Page, HNMEditor},  {154, false, bcmd_Page, LNKEditor},  {155, false, bcmd_Page, SCHEditor},
        {156, false, bcmd_Page, SEDEditor},  {157, false, bcmd_Page, ASBEditor},  {158, false, bcmd_Page, SNDEditor},
        {159, false, bcmd_Page, DMDEditor},  {160, false, bcmd_WellTable, 3},     {161, false, bcmd_WellTable, 4},
        {162, false, bcmd_WellTable, 15},    {163, false, bcmd_WellTable, 5},     {164, false, bcmd_WellTable, 6},
        {165, false, bcmd_WellTable, 8},     {166, false, bcmd_WellTable, 7},     {169, false, bcmd_LayerVersionPage, 0},
        {170, false, bcmd_LayerVersionPage, 1}, {171, false, bcmd_MainSubLayers, 1}, {172, false, bcmd_MainSubLayers, 0},
        {173, false, bcmd_PumpingPage, 0},   {174, false, bcmd_PumpingPage, 1},
        {129, true, bcmd_NewDataSequence, 0}, {130, true, bcmd_RenameDataSequence, 0},
        {131, true, bcmd_DeleteDataSequence, 0}, {132, true, bcmd_ImportSounding, 0},
        {133, true, bcmd_EditSoundingHeadData, 0}, {134, true, bcmd_CalculateDataSequence, 0},
        {244, true, bcmd_ExportDataSequencesCSV, 0},
    };
    for (const Row& row : rows) {
        const TBasToolCommand* entry = FindBasToolCommand(row.Tag, row.Panel);
        // A tag without an entry ends the test here, because the lines below read through the
        // pointer.
        ASSERT_NE(entry, nullptr) << row.Tag;
        EXPECT_EQ(entry->Command, row.Command) << row.Tag;
        EXPECT_EQ(entry->Arg, row.Arg) << row.Tag;
    }
}

// ---------------------------------------------------------------------------------------------
// Record decisions

constexpr quint32 kReadOnly = 1u << 4;
// A bit of State.PageFlags with the value 64. It blocks Delete.
constexpr quint32 kNoDelete = 1u << 6;
// Value 128. It blocks Insert and Duplicate and makes "next" on the last record beep, while Delete
// stays possible.
constexpr quint32 kNoAdd = 1u << 7;

// A layer page with a notebook on record n of c.
TBasRecordInput LayerNotebook(int n, int c, bool editMode)
{
    // Record numbers start at 1, so n equal to c is the last record. The mask counts as filled and
    // no page flags are set unless a test changes them.
    TBasRecordInput input;
    input.State.Page = SCHEditor;
    input.State.HasNotebook = true;
    input.State.EditMode = editMode;
    input.State.RecordNumber = n;
    input.State.RecordCount = c;
    return input;
}

// Step has no default, so a row has to name it. The other defaults describe a quiet step: no input
// check, nothing to do before the move, no default values, but a status refresh. A row such as
// {brs_StatusOnly} therefore still expects the refresh.
struct TExpected {
    TBasRecordStep Step;
    bool NeedsInputValid = false;
    TBasBeforeMove Before = bbm_None;
    int Target = 0;
    int Arg = 0;
    bool WithDefaults = false;
    bool RefreshStatus = true;
};

// Compares a decision with the expected one and puts the row's label on each failure.
void ExpectDecision(const TBasRecordDecision& actual, const TExpected& expected, const char* label)
{
    EXPECT_EQ(actual.Step, expected.Step) << label;
    EXPECT_EQ(actual.NeedsInputValid, expected.NeedsInputValid) << label;
    EXPECT_EQ(actual.Before, expected.Before) << label;
    // Target has a meaning just for a step to a layer record, so for other steps its value is left
    // unchecked.
    if (expected.Step == brs_LayerRecord) {
        EXPECT_EQ(actual.Target, expected.Target) << label;
    }
    EXPECT_EQ(actual.Arg, expected.Arg) << label;
    EXPECT_EQ(actual.WithDefaults, expected.WithDefaults) << label;
    EXPECT_EQ(actual.RefreshStatus, expected.RefreshStatus) << label;
}

TEST(BasRecordDecisions, Navigation)
{
    // Takes the input by value, changes the copy and returns it, so one base input can serve
    // several variants.
    const auto with = [](TBasRecordInput input, auto change) {
        change(input);
        return input;
    };
    // Record 3 of 3, where "next" would normally append. The three variants here each add one
    // condition that changes this: a grid, an empty mask or a table that takes no new records.
    const TBasRecordInput grid = with(LayerNotebook(3, 3, true), [](TBasRecordInput& i) { i.State.HasGrid = true; });
    const TBasRecordInput emptyMask = with(LayerNotebook(3, 3, true), [](TBasRecordInput& i) { i.MaskEmpty = true; });
    const TBasRecordInput noAdd = with(LayerNotebook(3, 3, true), [](TBasRecordInput& i) { i.State.PageFlags = kNoAdd; });
    // Edit mode is on, yet the table is read-only: "next" from 2 must go to 3 without posting, as
    // in plain viewing.
    const TBasRecordInput readOnly =
        with(LayerNotebook(2, 3, true), [](TBasRecordInput& i) { i.State.PageFlags = kReadOnly; });
    // On the title page of the layer versions the record number says nothing about the step: here
    // it is 2 of 1, and navigation still goes to a version.
    const TBasRecordInput title = with(LayerNotebook(1, 1, true), [](TBasRecordInput& i) {
        i.State.LayerVersions = true;
        i.State.VersionTitle = true;
        i.State.RecordNumber = 2;
    });
    // The layer text editor takes the place of the notebook. Moving there means moving the caret,
    // by 1 or -1, instead of going to a record number.
    const TBasRecordInput layerText = with(LayerNotebook(2, 5, true), [](TBasRecordInput& i) {
        i.State.HasNotebook = false;
        i.State.HasLayerTextEditor = true;
    });
    const TBasRecordInput layerTextFirst = with(layerText, [](TBasRecordInput& i) { i.State.RecordNumber = 1; });
    const TBasRecordInput well = with(LayerNotebook(2, 3, true), [](TBasRecordInput& i) { i.State.Page = ASBEditor; });
    const TBasRecordInput pumping = with(LayerNotebook(1, 1, true), [](TBasRecordInput& i) {
        i.State.Page = HNMEditor;
        i.State.PumpingTitle = true;
    });
    // In edit mode the pumping title needs valid input before it moves on; outside edit mode it
    // does not, and this variant shows the difference.
    const TBasRecordInput pumpingViewing = with(pumping, [](TBasRecordInput& i) { i.State.EditMode = false; });
    const TBasRecordInput samples = with(LayerNotebook(2, 3, true), [](TBasRecordInput& i) { i.State.Page = SEDEditor; });
    // Rows hold the state, the direction and the expected decision. In edit mode "next" on 3 of 3
    // gives target 4, one past the end, which appends; "last" from 1 gives 3 and "previous" from 3
    // gives 2. These moves post the record or delete it when empty, and the forward ones also fill
    // in defaults. When viewing nothing is posted, but leaving the last record backwards drops it
    // if it is empty. "Previous" on record 1 beeps without an input check; an empty mask beeps
    // after one.
    struct Row {
        const char* Label;
        TBasRecordInput Input;
        int Direction;
        TExpected Expected;
    } rows[] = {
        {"grid moves itself", grid, 3, {brs_Grid, false, bbm_None, 0, 3}},
        {"edit: next on the last layer appends", LayerNotebook(3, 3, true), 3,
         {brs_LayerRecord, true, bbm_PostOrDeleteEmpty, 4, 0, true}},
        {"edit: last goes to c", LayerNotebook(1, 3, true), 1, {brs_LayerRecord, true, bbm_PostOrDeleteEmpty, 3, 0, true}},
        {"edit: empty mask beeps after the input check", emptyMask, 3, {brs_Beep, true, bbm_None, 0, 0, false, false}},
        {"edit: no adding on the last beeps", noAdd, 3, {brs_Beep, true, bbm_None, 0, 0, false, false}},
        {"edit: previous posts, no defaults", LayerNotebook(3, 3, true), 2,
         {brs_LayerRecord, true, bbm_PostOrDeleteEmpty, 2}},
        {"edit: first", LayerNotebook(3, 3, true), 0, {brs_LayerRecord, true, bbm_PostOrDeleteEmpty, 1}},
        {"edit: previous on record 1 beeps", LayerNotebook(1, 3, true), 2, {brs_Beep, false, bbm_None, 0, 0, false, false}},
        {"view: previous on record 1 beeps", LayerNotebook(1, 3, false), 0, {brs_Beep, false, bbm_None, 0, 0, false, false}},
        {"view: next on the last beeps", LayerNotebook(3, 3, false), 3, {brs_Beep, false, bbm_None, 0, 0, false, false}},
        {"view: next shows n + 1 without posting", LayerNotebook(2, 3, false), 3, {brs_LayerRecord, false, bbm_None, 3}},
        {"view: previous drops an empty last record", LayerNotebook(3, 3, false), 2,
         {brs_LayerRecord, false, bbm_DeleteEmptyLast, 2}},
        {"read-only table navigates as outside edit mode", readOnly, 3, {brs_LayerRecord, false, bbm_None, 3}},
        {"version title, edit", title, 3, {brs_LayerVersion, true, bbm_None, 0, 3}},
        {"version title, previous", title, 2, {brs_LayerVersion, true, bbm_None, 0, 2}},
        {"layer text: caret down", layerText, 3, {brs_LayerText, true, bbm_None, 0, 1}},
        {"layer text: caret up", layerText, 2, {brs_LayerText, true, bbm_None, 0, -1}},
        {"layer text: main layer 1 beeps", layerTextFirst, 2, {brs_Beep, false, bbm_None, 0, 0, false, false}},
        {"well notebook", well, 0, {brs_WellRecord, false, bbm_None, 0, 0}},
        {"pumping title in edit mode needs valid input", pumping, 3, {brs_PumpingVersion, true, bbm_None, 0, 3}},
        {"pumping title outside edit mode", pumpingViewing, 1, {brs_PumpingVersion, false, bbm_None, 0, 1}},
        {"other pages refresh only", samples, 3, {brs_StatusOnly}},
    };
    for (const Row& row : rows)
        ExpectDecision(BasNavigateDecision(row.Input, row.Direction), row.Expected, row.Label);
}

TEST(BasRecordDecisions, InsertDuplicateDelete)
{
    const auto with = [](TBasRecordInput input, auto change) {
        change(input);
        return input;
    };
    // Record 2 of 3 in edit mode, the base of the variants below.
    const TBasRecordInput layer = LayerNotebook(2, 3, true);
    // The same state is treated differently: Insert does nothing at all, Duplicate still refreshes
    // the status.
    const TBasRecordInput emptyMask = with(layer, [](TBasRecordInput& i) { i.MaskEmpty = true; });
    const TBasRecordInput grid = with(layer, [](TBasRecordInput& i) { i.State.HasGrid = true; });
    const TBasRecordInput readOnly = with(layer, [](TBasRecordInput& i) { i.State.PageFlags = kReadOnly; });
    const TBasRecordInput noAdd = with(layer, [](TBasRecordInput& i) { i.State.PageFlags = kNoAdd; });
    const TBasRecordInput noDelete = with(layer, [](TBasRecordInput& i) { i.State.PageFlags = kNoDelete; });
    const TBasRecordInput title = with(layer, [](TBasRecordInput& i) {
        i.State.LayerVersions = true;
        i.State.VersionTitle = true;
    });
    // The title page of a SEP3 table showing its first version. That version may be copied but not
    // deleted; for later versions it is the reverse.
    const TBasRecordInput sep3First = with(title, [](TBasRecordInput& i) {
        i.Sep3TitleTable = true;
        i.FirstSep3Version = true;
    });
    const TBasRecordInput sep3Later = with(title, [](TBasRecordInput& i) { i.Sep3TitleTable = true; });
    const TBasRecordInput layerText = with(layer, [](TBasRecordInput& i) {
        i.State.HasNotebook = false;
        i.State.HasLayerTextEditor = true;
    });
    const TBasRecordInput pumping = with(layer, [](TBasRecordInput& i) {
        i.State.Page = HNMEditor;
        i.State.PumpingTitle = true;
    });
    // The pumping page on its table instead of its title. Delete then has nothing to ask and just
    // refreshes the status.
    const TBasRecordInput pumpingTable = with(pumping, [](TBasRecordInput& i) { i.State.PumpingTitle = false; });
    const TBasRecordInput samples = with(layer, [](TBasRecordInput& i) { i.State.Page = SEDEditor; });
    // A blocked table: no step, no input check and no status refresh either.
    const TExpected nothing{brs_Nothing, false, bbm_None, 0, 0, false, false};

    // Insert takes the current position as target, so on record 2 of 3 the new record becomes 2.
    // For versions and pumping tests the argument 4 follows the navigation values 0 to 3 and asks
    // for a new one.
    struct Row {
        const char* Label;
        TBasRecordInput Input;
        TExpected Expected;
    } inserts[] = {
        {"layer notebook inserts at n", layer, {brs_LayerRecord, true, bbm_PostOrDeleteEmpty, 2, 0, true}},
        {"empty mask: nothing, not even the status", emptyMask, {brs_Nothing, true, bbm_None, 0, 0, false, false}},
        {"grid", grid, {brs_Grid, true}},
        {"read-only table", readOnly, nothing},
        {"table without adding", noAdd, nothing},
        {"version title makes a version", title, {brs_LayerVersion, true, bbm_None, 0, 4}},
        {"layer text inserts a line", layerText, {brs_LayerText, true}},
        {"pumping title makes a test", pumping, {brs_PumpingVersion, true, bbm_None, 0, 4}},
        {"other pages", samples, {brs_StatusOnly, true}},
    };
    for (const Row& row : inserts)
        ExpectDecision(BasInsertDecision(row.Input), row.Expected, row.Label);

    // Duplicate checks the input first and then asks, since the user chooses where the copy goes;
    // the target stays 0 until then. Blocked tables are refused before the check.
    Row duplicates[] = {
        {"layer notebook asks for the position", layer, {brs_AskLayer, true, bbm_PostOrDeleteEmpty, 0, 0, true}},
        {"empty mask refreshes only", emptyMask, {brs_StatusOnly, true}},
        {"grid", grid, {brs_Grid, true}},
        {"read-only table", readOnly, nothing},
        {"table without adding", noAdd, nothing},
        {"a version asks", title, {brs_AskVersion, true}},
        {"the first SEP3 version asks", sep3First, {brs_AskVersion, true}},
        {"a later SEP3 version is refused", sep3Later, {brs_Sep3Refused, true}},
        {"layer text refreshes only", layerText, {brs_StatusOnly, true}},
        {"pumping page refreshes only", pumping, {brs_StatusOnly, true}},
    };
    for (const Row& row : duplicates)
        ExpectDecision(BasDuplicateDecision(row.Input), row.Expected, row.Label);

    // No row here needs valid input: a record that is to be removed may hold faulty values.
    // Layers, versions and pumping tests are asked about first. A table that takes no new records
    // still allows deleting.
    Row deletes[] = {
        {"layer asks", layer, {brs_AskLayer}},
        {"layer text asks", layerText, {brs_AskLayer}},
        {"grid", grid, {brs_Grid}},
        {"read-only table", readOnly, nothing},
        {"table without deleting", noDelete, nothing},
        {"a table without adding still deletes", noAdd, {brs_AskLayer}},
        {"a version asks", title, {brs_AskVersion}},
        {"a later SEP3 version asks", sep3Later, {brs_AskVersion}},
        {"the first SEP3 version is refused", sep3First, {brs_Sep3Refused}},
        {"pumping title asks", pumping, {brs_AskPumping}},
        {"pumping table refreshes only", pumpingTable, {brs_StatusOnly}},
        {"other pages", samples, {brs_StatusOnly}},
    };
    for (const Row& row : deletes)
        ExpectDecision(BasDeleteDecision(row.Input), row.Expected, row.Label);
}

// ---------------------------------------------------------------------------------------------
// Keys

TBasKeyInput Keys(GBEditorType page, QSet<int> enabled, QSet<int> visible = {})
{
    // Builds the key state of a page in edit mode with a notebook that lacks the focus. Tools
    // count as disabled or hidden unless their tag is in the matching set.
    TBasKeyInput input;
    input.Page = page;
    input.EditMode = true;
    input.EditorActive = true;
    input.HasNotebook = true;
    // The set is captured by value because the function object lives on in the returned input
    // after the parameter is gone.
    input.ToolEnabled = [enabled](int tag) { return enabled.contains(tag); };
    input.ToolVisible = [visible](int tag) { return visible.contains(tag); };
    return input;
}

TEST(BasKeys, KeyTablePerPage)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // The tags of the tools that keys can trigger, so that a row with this set tests the key and
    // not the state of a tool.
    const QSet<int> all = {120, 121, 122, 123, 124, 125, 126, 127, 141, 142, 143};
    // The previews depend on visible tools. 126 and 127 are visible and 143 is not, so F4 and F5
    // work while F7 passes through.
    TBasKeyInput layerNoteFocus = Keys(SCHEditor, all, {126, 127});
    layerNoteFocus.NotebookHasFocus = true;
    TBasKeyInput layerText = Keys(SCHEditor, all);
    layerText.HasNotebook = false;
    layerText.HasLayerTextEditor = true;
    // Table type 6 has tabs for tours, which Ctrl with a digit selects. Type 8 below has none, so
    // the same key goes on to the navigation keys and from there to the notebook.
    TBasKeyInput casing = Keys(ASBEditor, all);
    casing.HasGrid = true;
    casing.WellTableType = 6;
    TBasKeyInput filter = Keys(ASBEditor, all);
    filter.WellTableType = 8;
    // The class panel has no notebook and knows a single key of its own, F3 for the input check.
    TBasKeyInput classPanel = Keys(TITEditor, {125});
    classPanel.HasNotebook = false;
    classPanel.HasClassPanel = true;
    TBasKeyInput pumpingGrid = Keys(HNMEditor, all);
    pumpingGrid.HasNotebook = false;
    pumpingGrid.HasGrid = true;

    // A row holds the state, the key with its modifiers and the expected action. Modifiers must
    // match exactly: Ctrl+D duplicates, Ctrl+Alt+D does not. A disabled tool has two outcomes: Ins
    // is still consumed, so the entry field never sees it, while Ctrl+PgDn is passed to the
    // notebook.
    struct Row {
        const char* Label;
        TBasKeyInput Input;
        int Key;
        Qt::KeyboardModifiers Shift;
        TBasKeyCommand Command;
        // For a tour tab this is the index from 0, so Ctrl+3 gives 2; for navigation and previews
        // it is the argument of the tool command.
        int Arg;
        // True stops the key in the editor, even when Command is bkc_None.
        bool Consumed;
        // Expected for keys the layer page does not use itself, as long as the notebook lacks the
        // focus. With the focus there the key arrives anyway.
        bool ToNotebook;
        // The key goes to the layer text editor, which consumes a letter but leaves Tab alone.
        bool ToLayerText;
    } rows[] = {
        {"class panel F3 checks", classPanel, Qt::Key_F3, none, bkc_CheckInput, 0, true, false, false},
        {"class panel other keys", classPanel, Qt::Key_Insert, none, bkc_None, 0, false, false, false},
        {"general data: to the notebook without focus", Keys(TITEditor, all), Qt::Key_PageDown, ctrl, bkc_None, 0,
         false, true, false},
        {"layer Ins inserts", Keys(SCHEditor, all), Qt::Key_Insert, none, bkc_Insert, 0, true, false, false},
        {"layer Shift+Ins passes", Keys(SCHEditor, all), Qt::Key_Insert, Qt::ShiftModifier, bkc_None, 0, false, true,
         false},
        {"layer Ctrl+Del deletes", Keys(SCHEditor, all), Qt::Key_Delete, ctrl, bkc_Delete, 0, true, false, false},
        {"layer Ctrl+D duplicates", Keys(SCHEditor, all), Qt::Key_D, ctrl, bkc_Duplicate, 0, true, false, false},
        {"layer Ctrl+Alt+D passes", Keys(SCHEditor, all), Qt::Key_D, ctrl | Qt::AltModifier, bkc_None, 0, false, true,
         false},
        {"layer Ins with the tool disabled is consumed", Keys(SCHEditor, {}), Qt::Key_Insert, none, bkc_None, 0, true,
         false, false},
        {"layer Ctrl+PgDn next", Keys(SCHEditor, all), Qt::Key_PageDown, ctrl, bkc_Navigate, 3, true, false, false},
        {"layer Ctrl+PgUp previous", Keys(SCHEditor, all), Qt::Key_PageUp, ctrl, bkc_Navigate, 2, true, false, false},
        {"layer Ctrl+End last", Keys(SCHEditor, all), Qt::Key_End, ctrl, bkc_Navigate, 1, true, false, false},
        {"layer Ctrl+Home first", Keys(SCHEditor, all), Qt::Key_Home, ctrl, bkc_Navigate, 0, true, false, false},
        {"layer Ctrl+PgDn disabled passes on", Keys(SCHEditor, {}), Qt::Key_PageDown, ctrl, bkc_None, 0, false, true,
         false},
        {"layer key with the notebook focused stays", layerNoteFocus, Qt::Key_A, none, bkc_None, 0, false, false, false},
        {"F4 toggles the graphic preview", layerNoteFocus, Qt::Key_F4, none, bkc_LayerPreview, 1, true, false, false},
        {"F5 the DIN preview", layerNoteFocus, Qt::Key_F5, none, bkc_LayerPreview, 2, true, false, false},
        {"F7 hidden query preview passes", layerNoteFocus, Qt::Key_F7, none, bkc_None, 0, false, false, false},
        {"layer text handles a letter", layerText, Qt::Key_A, none, bkc_None, 0, true, false, true},
        {"layer text leaves Tab", layerText, Qt::Key_Tab, none, bkc_None, 0, false, false, true},
        {"layer text Ins inserts", layerText, Qt::Key_Insert, none, bkc_Insert, 0, true, false, false},
        {"casing Ctrl+3 selects tour 3", casing, Qt::Key_3, ctrl, bkc_TourTab, 2, true, false, false},
        {"casing Ctrl+Alt+3 passes", casing, Qt::Key_3, ctrl | Qt::AltModifier, bkc_None, 0, false, true, false},
        {"filter Ctrl+3 goes on to the navigation keys", filter, Qt::Key_3, ctrl, bkc_None, 0, false, true, false},
        {"well Ctrl+PgDn", filter, Qt::Key_PageDown, ctrl, bkc_Navigate, 3, true, false, false},
        {"pumping Ins", Keys(HNMEditor, all), Qt::Key_Insert, none, bkc_Insert, 0, true, false, false},
        {"pumping Ctrl+D is no duplicate", Keys(HNMEditor, all), Qt::Key_D, ctrl, bkc_None, 0, false, true, false},
        {"pumping without notebook", pumpingGrid, Qt::Key_Insert, none, bkc_None, 0, false, false, false},
        {"samples do nothing", Keys(SEDEditor, all), Qt::Key_Insert, none, bkc_None, 0, false, false, false},
    };
    for (const Row& row : rows) {
        const TBasKeyAction action = BasKeyDecision(row.Input, row.Key, row.Shift);
        EXPECT_EQ(action.Command, row.Command) << row.Label;
        EXPECT_EQ(action.Arg, row.Arg) << row.Label;
        EXPECT_EQ(action.Consumed, row.Consumed) << row.Label;
        EXPECT_EQ(action.ToNotebook, row.ToNotebook) << row.Label;
        EXPECT_EQ(action.ToLayerText, row.ToLayerText) << row.Label;
    }
}

// ---------------------------------------------------------------------------------------------
// Short cuts and help

class BasShortCutTest : public MessagesFixture {};

TEST_F(BasShortCutTest, LinesTakeOneToThreeTabsByKeyLength)
{
    // The number of tabs depends on the key's length without the colon: up to 7 characters take
    // three, 8 to 15 take two and 16 or more take one. "Ctrl+F1" has 7 and "Ctrl+End" has 8, one
    // on each side of the first limit.
    EXPECT_EQ(BasShortCutLine(u"F2"_s, u"x"_s), u"F2:\t\t\tx\r\n"_s);
    EXPECT_EQ(BasShortCutLine(u"Ctrl+F1"_s, u"x"_s), u"Ctrl+F1:\t\t\tx\r\n"_s) << "7 characters";
    EXPECT_EQ(BasShortCutLine(u"Ctrl+End"_s, u"x"_s), u"Ctrl+End:\t\tx\r\n"_s) << "8 characters";
    EXPECT_EQ(BasShortCutLine(u"123456789012345"_s, u"x"_s), u"123456789012345:\t\tx\r\n"_s);
    EXPECT_EQ(BasShortCutLine(u"1234567890123456"_s, u"x"_s), u"1234567890123456:\tx\r\n"_s) << "16 characters";
}

TEST_F(BasShortCutTest, NotebookAndGridLists)
{
    // Tools with a hint count as visible. Tags left out here, such as 123, 127 and 141, give an
    // empty string, and the expected text has no line for Ctrl+D, F5 or Ctrl+Home.
    const QHash<int, QString> hints = {{121, u"Next"_s}, {120, u"Prev"_s}, {142, u"Last"_s}, {122, u"Insert"_s},
                                       {124, u"Delete"_s}, {126, u"Graphic"_s}};
    TBasShortCutInput input;
    input.HasNotebook = true;
    // Captures the hash by reference, so the hash must live as long as the input is used.
    input.VisibleHint = [&hints](int tag) { return hints.value(tag); };
    EXPECT_EQ(BasShortCutText(input),
              u"PgDn:\t\t\tNext tab\r\n"
              "PgUp:\t\t\tPrevious tab\r\n"
              "Ctrl+PgDn:\t\tNext\r\n"
              "Ctrl+PgUp:\t\tPrev\r\n"
              "Ctrl+End:\t\tLast\r\n"
              "Ins:\t\t\tInsert\r\n"
              "Ctrl+Del:\t\tDelete\r\n"
              "Ctrl+F1:\t\t\tEntry field help\r\n"
              "F2:\t\t\tDictionary search / Edit and view memo\r\n"
              "F3:\t\t\tSyntax control\r\n"
              "F4:\t\t\tGraphic\r\n"_s);

    // The same input switched to a grid: the arrow keys now move between records, and PgDn turns a
    // page instead of a tab.
    input.HasNotebook = false;
    input.HasGrid = true;
    // The help key is given as a virtual key code. 113 is F2, so the line reads "Ctrl+F2" instead
    // of the "Ctrl+F1" seen without a setting.
    input.LongHelpKey = 113;
    const QString grid = BasShortCutText(input);
    EXPECT_TRUE(grid.startsWith(u"Down arrow:\t\tNext\r\nUp arrow:\t\tPrev\r\nPgDn:\t\t\tNext page\r\n"
                                "PgUp:\t\t\tPrevious page\r\nCtrl+End:\t\tLast\r\nIns:"_s))
        << grid.toStdString();
    EXPECT_TRUE(grid.contains(u"Ctrl+F2:\t\t\tEntry field help\r\n"_s)) << "virtual key 113 is F2";
}

TEST(BasHelp, TopicsAndGuidePagesByTypeAndPage)
{
    // Code is the object type. For KABLOKAT the general page leads to guide page 0 and the layer
    // page to guide page 1, but its sample page uses an ordinary topic. ABDBSEP3 has one topic for
    // both pages tested.
    struct Row {
        const char* Code;
        GBEditorType Page;
        // Says how to read Id: as a page of the soil mapping guide when true, as a help topic when
        // false.
        bool Guide;
        qint32 Id;
    } rows[] = {
        {"ABDBSEP3", TITEditor, false, 2099}, {"ABDBSEP3", SCHEditor, false, 2099}, {"BOR", TITEditor, false, 145},
        {"KABLOKAT", TITEditor, true, 0},     {"BOR", SCHEditor, false, 337},       {"KABLOKAT", SCHEditor, true, 1},
        {"KABLOKAT", SEDEditor, false, 147},  {"BOR", ASBEditor, false, 148},       {"BOR", SNDEditor, false, 412},
        {"BOR", LNKEditor, false, 144},       {"BOR", HNMEditor, false, 144},       {"", NoEditor, false, 144},
    };
    for (const Row& row : rows) {
        const TBasHelpTarget target = BasHelpTarget(QString::fromLatin1(row.Code), row.Page);
        EXPECT_EQ(target.GuidePage, row.Guide) << row.Code << " " << int(row.Page);
        EXPECT_EQ(target.Id, row.Id) << row.Code << " " << int(row.Page);
    }
}

// ---------------------------------------------------------------------------------------------
// The editor on a layer page with a notebook

template <class T>
T* AddItem(TKClass_MaskPage* page, int left, int top, int width, int height)
{
    // The cast holds because the page is asked for an item of exactly class T. The page's item
    // list keeps the item; callers use the pointer just to set it up.
    auto* item = static_cast<T*>(page->GetMaskItems()->AddItem(ClassOf<T>()));
    item->SetBounds(qint16(left), qint16(top), qint16(width), qint16(height));
    return item;
}

// The document manager as the editor starts it: what it was told to work on.
class TDocumentManagerDouble : public TKolvexMethodForm, public IKolvexDocumentManager {
public:
    using TKolvexMethodForm::TKolvexMethodForm;
    // The arguments of one SetPrimaryParams call plus the state of the editor flag at that moment.
    struct TParams {
        QString ProjectID;
        QString InvID;
        TPJO_Database* Database = nullptr;
        TK_Kolvex* DatabaseNode = nullptr;
        QString LinkName;
        qint32 LinkKind = -1;
        bool ReadOnly = false;
        bool FromEditor = false;
    };
    // Static, because the main window creates the form from its class and the test has no pointer
    // to it. The entries outlive the form, so a test has to clear the list before it starts.
    static inline QList<TParams> Calls;
    void SetToEntryID(qint32) override {}
    void SetPrimaryParams(const QString& ProjectID, const QString& InvID, TPJO_Database* Database,
                          TK_Kolvex* DatabaseNode, const QString& LinkName, qint32 LinkKind, bool ReadOnly) override
    {
        // Stores the flag along with the arguments, so the record also shows whether
        // SetCallFromBaseEdit was called first.
        Calls.append({ProjectID, InvID, Database, DatabaseNode, LinkName, LinkKind, ReadOnly, FFromEditor});
    }
    void SetCallFromBaseEdit(bool Value) override { FFromEditor = Value; }

private:
    bool FFromEditor = false;
};

// The customer's address list as the main window starts it for the editor: what it was handed.
class TAddressListDouble : public TKolvexMethodForm {
public:
    using TKolvexMethodForm::TKolvexMethodForm;
    // Shared by all instances for the same reason as the calls above; the test clears it first.
    static inline QList<TKBaseObject*> Handed;
    void AssignStartParams(TKBaseObject* Params) override { Handed.append(Params); }
    bool LoadObjToMethod() override { return true; }
    // The double finishes its work without a window, so the test needs no dialog driver although
    // the method is registered as modal.
    bool ExecuteWithoutShow() override { return true; }
};

// Runs an editor on a test object that has a layer table with one text field, LTEXT. Layers and
// LayerField give tests direct access to the records behind the editor, so results are checked in
// the data and not in the controls.
class BaseEditCommandsTest : public BaseEditFixture {
protected:
    void RegisterMoreClasses() override { RegisterModelClass<TRecordingProject>(64010); }
    void SetUp() override
    {
        BaseEditFixture::SetUp();
        // Tells the editor which table the layer page stands for.
        SystemInputMaskRegistration()->LastUsedLayerTable = u"LAYERS"_s;
        KolvexInteraction().SetSuppressRequiredCheck(false);
        TKOwned<TKClass_KolvexObject> object = NewTestObject();
        // The field is added to the structure before the table is requested, so the table has it
        // and its index can be looked up two lines below.
        object->TABLES_FindStructure(u"LAYERS"_s)->FieldDefs()->AddField(u"LTEXT"_s, u"C"_s, 40, 0);
        Layers = object->TABLES_TableNeeded(u"LAYERS"_s);
        LayerField = Layers->GetFieldDefs()->FindFieldIndex(u"LTEXT"_s);
        Editor = qobject_cast<TBAS_EDITOR*>(
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TBAS_EDITOR>(), nullptr, nullptr));
        Editor->resize(800, 600);
        Editor->show();
        // Waits until the window is really shown. If this fails, SetUp ends with the object still
        // in its local owner, which frees it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Editor));
        // Hands the object over to the editor. Layers points into it and is valid as long as the
        // editor keeps the object.
        Editor->KolvexObject = object.release();
        // Sets the page directly, without opening it through a tool; ShowNotebook supplies the
        // notebook where a test needs one.
        Editor->GBActEditor = SCHEditor;
    }
    void TearDown() override
    {
        // The flag is global and one test switches it on, so it is reset here even if that test
        // failed halfway.
        KolvexInteraction().Flags().ActionRunning = false;
        // Null when SetUp stopped before the editor was created.
        if (Editor)
            Editor->Free();
        // Lets events still pending for the closed editor run before the base fixture takes down
        // what they may use.
        ProcessEvents();
        BaseEditFixture::TearDown();
    }
    // Layer records with the texts; an empty text leaves the field empty.
    void AddLayers(std::initializer_list<const char*> texts)
    {
        for (const char* text : texts) {
            TKClass_Record* record = Layers->AppendRecord();
            if (*text)
                record->SetValue(LayerField, QString::fromLatin1(text));
        }
    }
    // Takes the record number from 1, as ActDS does, while GetRecord counts from 0: Text(2) reads
    // record index 1.
    QString Text(int record) const { return Layers->GetRecord(record - 1)->GetValue(LayerField); }
    // The layer notebook on record n, in edit mode.
    TTitelNote* ShowNotebook(int n)
    {
        // The mask has one page with one edit field. LTEXT being empty therefore means that the
        // whole mask is empty, which is the condition that blocks "next" and Insert.
        TKolvexSharedMask mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
        mask->SetWidth(300);
        mask->SetHeight(100);
        TKClass_MaskPage* page = mask->GetMaskPages()->AddPage();
        page->SetName(u"Layer"_s);
        auto* edit = AddItem<TKClass_MaskItem_Edit>(page, 70, 4, 200, 21);
        edit->SetFieldName(u"LTEXT"_s);
        // No syntax check for this field, so the plain words used as layer texts count as valid
        // input.
        edit->SetValidationType(VNoV);
        edit->SetEnabled(true);
        TTitelNote* note = TTitelNote::CreateKolvex(Editor->ScrollWinContent, Editor->KolvexObject, MSKEdSCH,
                                                    u"LAYERS"_s, QString(), std::move(mask), true);
        note->show();
        // Choosing the record does not yet show it; the second call loads it into the fields.
        note->SetActDS(n);
        note->ShowActSV(false);
        // The editor must know the notebook before StartEdit, which switches the editing on for
        // it.
        Editor->EditNote = note;
        Editor->StartEdit();
        EXPECT_TRUE(Editor->InEditMode);
        return note;
    }
    void Click(int tag)
    {
        QAbstractButton* button = Editor->ToolButton(tag);
        ASSERT_NE(button, nullptr) << tag;
        // Calls the handler directly instead of clicking the button. A click on a disabled button
        // does nothing in Qt, and the tools are disabled here because there is no database.
        Editor->ExecuteToolButtonClick(button);
    }

    TBAS_EDITOR* Editor = nullptr;
    TKClass_Table* Layers = nullptr;
    qint32 LayerField = -1;
};

TEST_F(BaseEditCommandsTest, NextOnTheLastLayerAppendsOnlyWithInput)
{
    AddLayers({"Sand", "Clay"});
    TTitelNote* note = ShowNotebook(2);
    // Record 2 of 2 holds "Clay", so "next" posts it and appends record 3.
    Click(121);
    EXPECT_EQ(Layers->GetRecordCount(), 3) << "a new layer behind the last one";
    EXPECT_EQ(note->ActDS(), 3);
    EXPECT_EQ(Text(2), u"Clay"_s);

    // The new layer is empty: "next" beeps and neither adds nor moves.
    Click(121);
    EXPECT_EQ(Layers->GetRecordCount(), 3);
    EXPECT_EQ(note->ActDS(), 3);

    // "Previous" from the empty last layer posts it away, then "first"; on layer 1 "previous"
    // changes nothing.
    Click(120);
    EXPECT_EQ(note->ActDS(), 2);
    EXPECT_EQ(Layers->GetRecordCount(), 2) << "the empty last layer was removed";
    // "First" goes to 1, where the "previous" that follows has no target and leaves the position
    // alone. "Last" then goes to 2, the count after the empty layer was dropped.
    Click(141);
    EXPECT_EQ(note->ActDS(), 1);
    Click(120);
    EXPECT_EQ(note->ActDS(), 1);
    Click(142);
    EXPECT_EQ(note->ActDS(), 2);
}

TEST_F(BaseEditCommandsTest, RecordCommandsDoNothingWhileTheActionWindowRuns)
{
    AddLayers({"Sand", "Clay"});
    TTitelNote* note = ShowNotebook(1);
    // Stands for a running action window, during which the record commands must not change the
    // data under it.
    KolvexInteraction().Flags().ActionRunning = true;
    TModalDialogDriver driver(300);
    // Next, last, insert, duplicate and delete. Duplicate and delete would normally ask something,
    // so the empty dialog list shows that they stop before the question.
    for (int tag : {121, 142, 122, 123, 124})
        Click(tag);
    EXPECT_EQ(note->ActDS(), 1);
    EXPECT_EQ(Layers->GetRecordCount(), 2);
    EXPECT_TRUE(driver.Records().isEmpty()) << "no question was asked";

    // Help and the short-cut list still answer.
    Click(146);
    EXPECT_EQ(Help.Topics, QList<qint32>{337});
    // The list of short cuts is a modal box, so its answer is queued before the click.
    driver.ExpectClick(u"OK"_s);
    Click(144);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Short cuts"_s);
    EXPECT_TRUE(driver.Records()[0].Text.contains(u"Ctrl+F1:"_s));
}

TEST_F(BaseEditCommandsTest, InsertPutsANewLayerAtTheCurrentPositionUnlessTheMaskIsEmpty)
{
    AddLayers({"Sand", "Clay"});
    TTitelNote* note = ShowNotebook(2);
    // Inserting at 2 moves "Clay" to 3, and the position stays on the new empty layer.
    Click(122);
    ASSERT_EQ(Layers->GetRecordCount(), 3);
    EXPECT_EQ(note->ActDS(), 2);
    EXPECT_EQ(Text(1), u"Sand"_s);
    EXPECT_TRUE(Text(2).isEmpty()) << "the new layer";
    EXPECT_EQ(Text(3), u"Clay"_s);

    Click(122);
    EXPECT_EQ(Layers->GetRecordCount(), 3) << "the current layer is empty: nothing is inserted";
}

TEST_F(BaseEditCommandsTest, DeleteAsksWithYesAsDefault)
{
    AddLayers({"Sand", "Clay", "Silt"});
    TTitelNote* note = ShowNotebook(2);
    TModalDialogDriver driver;
    // The ampersand belongs to the button's text as the mnemonic, so it has to be part of the name
    // looked for.
    driver.ExpectClick(u"&No"_s);
    Click(124);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Delete layer"_s);
    EXPECT_EQ(driver.Records()[0].Text, u"Do you really want to remove the current layer?"_s);
    EXPECT_EQ(driver.Records()[0].DefaultButton, u"&Yes"_s);
    EXPECT_EQ(Layers->GetRecordCount(), 3);

    driver.ExpectClick(u"&Yes"_s);
    Click(124);
    // With record 2 gone, "Silt" moves up from 3 to 2 and the position stays at 2, now on the
    // layer that followed.
    ASSERT_EQ(Layers->GetRecordCount(), 2);
    EXPECT_EQ(Text(2), u"Silt"_s);
    EXPECT_EQ(note->ActDS(), 2);
}

TEST_F(BaseEditCommandsTest, DuplicateAsLastOrAsNextCopiesTheLayer)
{
    AddLayers({"Sand", "Clay", "Silt"});
    TTitelNote* note = ShowNotebook(1);
    TModalDialogDriver driver;
    // Closing the window without choosing counts as cancel.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) { dialog->close(); });
    Click(123);
    EXPECT_EQ(Layers->GetRecordCount(), 3) << "cancelled";

    // Queues an answer to the next question: choose the radio button with this caption, then OK.
    // The caption is captured by value, because the callback runs after this lambda has returned.
    const auto choose = [&driver](const QString& caption) {
        driver.Expect([caption](QWidget* dialog, const TModalDialogRecord&) {
            for (auto* radio : dialog->findChildren<QAbstractButton*>()) {
                if (radio->text() == caption)
                    radio->click();
            }
            TModalDialogDriver::ClickButton(dialog, u"OK"_s);
        });
    };
    choose(u"Add duplicate as last record"_s);
    Click(123);
    // The copy of "Sand" goes to the end, giving Sand, Clay, Silt, Sand, and the editor moves to
    // it at 4.
    ASSERT_EQ(Layers->GetRecordCount(), 4);
    EXPECT_EQ(Text(4), u"Sand"_s);
    EXPECT_EQ(note->ActDS(), 4);
    EXPECT_EQ(driver.Records().last().Title, u"Duplicate layer"_s);

    // Back to "Clay" at 2. Its copy goes to 3 and pushes "Silt" to 4; the position follows the
    // copy.
    note->SetActDS(2);
    note->ShowActSV(false);
    choose(u"Insert duplicate as next record"_s);
    Click(123);
    ASSERT_EQ(Layers->GetRecordCount(), 5);
    EXPECT_EQ(Text(2), u"Clay"_s);
    EXPECT_EQ(Text(3), u"Clay"_s);
    EXPECT_EQ(Text(4), u"Silt"_s);
    EXPECT_EQ(note->ActDS(), 3);
}

TEST_F(BaseEditCommandsTest, KeysRunTheRecordCommands)
{
    AddLayers({"Sand", "Clay"});
    TTitelNote* note = ShowNotebook(1);
    // Without a database the tools are disabled: Ins is consumed and does nothing.
    QKeyEvent ins(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    EXPECT_TRUE(Editor->PreviewKeyDown(&ins));
    EXPECT_EQ(Layers->GetRecordCount(), 2);
    // With the tools enabled Ins inserts and Ctrl+PgDn moves on.
    Editor->ToolButton(122)->setEnabled(true);
    // Enabled by hand, as the key handler asks the tool's state and there is no database to enable
    // it.
    Editor->ToolButton(121)->setEnabled(true);
    QKeyEvent insAgain(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    EXPECT_TRUE(Editor->PreviewKeyDown(&insAgain));
    EXPECT_EQ(Layers->GetRecordCount(), 3);
    // An insert refreshes the tool states, so "next" is enabled by hand once more before its key
    // is sent.
    Editor->ToolButton(121)->setEnabled(true);
    QKeyEvent next(QEvent::KeyPress, Qt::Key_PageDown, Qt::ControlModifier);
    // The inserted empty layer first gets a text, so that the notebook may leave it.
    note->SetFieldValue(u"LTEXT"_s, u"Gravel"_s);
    // The new layer was inserted at 1 and now has a text, so the step leads to 2, the former first
    // layer "Sand".
    EXPECT_TRUE(Editor->PreviewKeyDown(&next));
    EXPECT_EQ(note->ActDS(), 2);
}

TEST_F(BaseEditCommandsTest, HelpFollowsThePage)
{
    Click(146);
    // Switching the page is a plain assignment here; help reads the current page on each click.
    // The topics match the rows for these pages in the help table above.
    Editor->GBActEditor = SEDEditor;
    Click(146);
    Editor->GBActEditor = ASBEditor;
    Click(146);
    EXPECT_EQ(Help.Topics, (QList<qint32>{337, 147, 148}));
}

TEST_F(BaseEditCommandsTest, InputCheckOfTheLayerTable)
{
    AddLayers({"Sand", "Clay"});
    ShowNotebook(2);
    TModalDialogDriver driver;
    // Even a check without errors ends in a message box, which has to be answered.
    driver.ExpectClick(u"OK"_s);
    Click(125);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Input control"_s);
    EXPECT_EQ(driver.Records()[0].Text, u"No syntax errors found."_s);

    // Outside edit mode the check does nothing.
    Editor->SetEditModeAndApply(false);
    Click(125);
    // Still one dialog: the second click came outside edit mode and showed nothing.
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(BaseEditCommandsTest, TheFirstDataCollectionOfSep3IsNeitherDeletedNorOverridden)
{
    // The SEP3 title table: version in field 2, group in field 11; version 1 is the first data
    // collection, version 2 an interpretation.
    RenameTable(*Editor->KolvexObject, u"LAYERS2"_s, u"S3SCHTIT"_s);
    TKClass_TableStructure* structure = Editor->KolvexObject->TABLES_FindStructure(u"S3SCHTIT"_s);
    ASSERT_NE(structure, nullptr);
    structure->Description()->SetTab_Type(18);
    // Fills the table up to 12 fields, because the group is written to index 11.
    while (structure->FieldDefs()->Count() < 12)
        structure->FieldDefs()->AddField(u"F"_s + QString::number(structure->FieldDefs()->Count()), u"C"_s, 10, 0);
    TKClass_Table* titles = Editor->KolvexObject->TABLES_TableNeeded(u"S3SCHTIT"_s);
    ASSERT_NE(titles, nullptr);
    for (const char* group : {"ERST", "INTP"}) {
        TKClass_Record* record = titles->AppendRecord();
        // The count is read after the append, so the first record gets version 1 with ERST and the
        // second version 2 with INTP.
        record->SetValue(2, QString::number(titles->GetRecordCount()));
        record->SetValue(11, QString::fromLatin1(group));
    }
    // Puts the editor on the title page of the versions by setting its state directly, with no
    // notebook and without StartEdit.
    Editor->SchichtVersions = true;
    Editor->InSVZTit = true;
    Editor->SVZTitDesc = u"S3SCHTIT"_s;
    Editor->InEditMode = true;

    TModalDialogDriver driver;
    // Version 2 is the interpretation, so Duplicate shows a message with a single OK and copies
    // nothing.
    Editor->ActSVZVersion = 2;
    driver.ExpectClick(u"OK"_s);
    Click(123);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Duplicate all layers"_s);
    // simplified() turns line breaks and runs of blanks into single blanks, so the comparison does
    // not depend on how the message is wrapped.
    EXPECT_EQ(driver.Records()[0].Text.simplified(),
              u"To create an interpretation only the layer decription 'First data collection' can be used as a basis. "
              "Switch to this layer description and select the function <Duplicate>."_s);
    EXPECT_EQ(titles->GetRecordCount(), 2) << "nothing copied";

    // An interpretation may be deleted after the question; No keeps it.
    driver.ExpectClick(u"&No"_s);
    Click(124);
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[1].Title, u"Delete borehole log"_s);
    EXPECT_EQ(driver.Records()[1].Text.simplified(), u"Do you really want to delete this version of the borehole log?"_s);
    EXPECT_EQ(driver.Records()[1].DefaultButton, u"&Yes"_s);
    EXPECT_EQ(titles->GetRecordCount(), 2);

    // Version 1 with ERST is the first data collection: Delete is refused with a message, and the
    // current version stays 1.
    Editor->ActSVZVersion = 1;
    driver.ExpectClick(u"OK"_s);
    Click(124);
    ASSERT_EQ(driver.Records().size(), 3);
    EXPECT_EQ(driver.Records()[2].Title, u"Delete borehole log"_s);
    EXPECT_EQ(driver.Records()[2].Text.simplified(),
              u"You cannot delete the layer data of the 'First data collection'."_s);
    EXPECT_EQ(titles->GetRecordCount(), 2) << "nothing deleted";
    EXPECT_EQ(Editor->ActSVZVersion, 1);

    // The first data collection is the base of a copy: the question comes first.
    driver.ExpectClick(u"&No"_s);
    Click(123);
    ASSERT_EQ(driver.Records().size(), 4);
    EXPECT_EQ(driver.Records()[3].Title, u"Duplicate all layers"_s);
    EXPECT_EQ(driver.Records()[3].DefaultButton, u"&Yes"_s);
    EXPECT_EQ(titles->GetRecordCount(), 2);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // Takes back the mode set by hand, so that TearDown frees an editor that is not editing.
    Editor->InEditMode = false;
}

TEST_F(BaseEditCommandsTest, TheSoilMappingGuideOpensOrReportsThatTheHelpIsMissing)
{
    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    // The fixture's help service does not open the guide, so a message appears instead.
    ShowSoilMappingGuidePage(1);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, u"The help is not yet (fully) installed."_s);
    EXPECT_EQ(driver.Records()[0].Title, u"Help"_s);

    // A help system with the guide opens the page.
    struct TGuideHelp : TRecordingHelpService {
        QList<qint32> Pages;
        // Returning true reports the page as opened, which keeps the message from appearing.
        bool ShowSoilMappingGuidePage(qint32 page) override
        {
            Pages.append(page);
            return true;
        }
    } guide;
    IKolvexHelpService* previous = UiContext::Get().HelpService();
    // The service is global and guide is a local object, so the previous service is put back right
    // after the call.
    UiContext::Get().SetHelpService(&guide);
    ShowSoilMappingGuidePage(0);
    UiContext::Get().SetHelpService(previous);
    EXPECT_EQ(guide.Pages, QList<qint32>{0});
    // Unchanged from the first part: the guide opened without a message.
    EXPECT_EQ(driver.Records().size(), 1);
}

// The address list of the commissioning parties edits the table of the editor's database: the
// editor hands its project to the list it starts.
TEST_F(BaseEditCommandsTest, TheAddressListIsHandedTheEditorsProject)
{
    TKolvexMainWindowStub* main = MainWindow();
    // Registers the double under the id of the address list, so the editor's call starts it
    // instead of a real window.
    main->MethodHandler().RegisterMethod(CWT_PRADAdd, {MethodClassOf<TAddressListDouble>(), CWS_Modal, MPS_None});
    TAddressListDouble::Handed.clear();
    TKOwned<TRecordingProject> project = TK_Kolvex::CreateRoot<TRecordingProject>();
    // Borrowed: the test keeps the project and clears the editor's pointer at the end, before the
    // project is freed.
    Editor->FDatabaseProject = project.get();
    Editor->CallPRAD2Addressen();
    ProcessEvents();
    EXPECT_EQ(TAddressListDouble::Handed, QList<TKBaseObject*>{project.get()});
    EXPECT_EQ(main->Methods().FindMethodForm(CWT_PRADAdd), nullptr) << "closed again";
    Editor->FDatabaseProject = nullptr;
}

TEST_F(BaseEditCommandsTest, DocumentsOpenForTheObjectOrTheSample)
{
    TKolvexMainWindowStub* main = MainWindow();
    // Registered as not modal, so the click returns while the window is open. The test has to
    // close it itself before the next click.
    main->MethodHandler().RegisterMethod(CWT_ADCManager, {MethodClassOf<TDocumentManagerDouble>(), CWS_NoModal, MPS_All});
    TDocumentManagerDouble::Calls.clear();
    TPJO_Database database(ADO_DataBase, u"TEST"_s);
    TKOwned<TRecordingProject> project = TK_Kolvex::CreateRoot<TRecordingProject>();
    project->ProjectParams()->SetPrjID(u"PRJ001"_s);
    TKOwned<TKOMDB_Object> node = TK_Kolvex::CreateRoot<TKOMDB_Object>();
    // The database, project and node belong to the test. The editor just borrows them, and the
    // pointers are cleared at the end because these objects die before TearDown frees the editor.
    Editor->FDatabase = &database;
    Editor->FDatabaseProject = project.get();
    Editor->FCurrentKnoten = node.get();
    Editor->GBActEditor = TITEditor;
    Editor->KolvexObject->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Well 7"_s, true, false);

    Click(145);
    ASSERT_EQ(TDocumentManagerDouble::Calls.size(), 1);
    // A copy, since the list grows with the second click.
    TDocumentManagerDouble::TParams call = TDocumentManagerDouble::Calls[0];
    EXPECT_TRUE(call.FromEditor);
    EXPECT_EQ(call.ProjectID, u"PRJ001"_s);
    EXPECT_EQ(call.InvID, Editor->KolvexObject->INVID_GetLocationINVID());
    EXPECT_FALSE(call.InvID.isEmpty());
    EXPECT_EQ(call.Database, &database);
    EXPECT_EQ(call.LinkName, u"Well 7"_s);
    EXPECT_EQ(call.LinkKind, qint32(AdcTet_Location));
    EXPECT_FALSE(call.ReadOnly);
    // Closes the first window so that the next click starts a new one and records a new call.
    main->Methods().CloseKolvexMethod(CWT_ADCManager);
    ProcessEvents();

    // On the sample page the focused sample is linked; a read-only database makes the documents
    // read-only; a sample without interval identifier opens nothing.
    SystemInputMaskRegistration()->LastUsedSampleTable = u"SAMPLES"_s;
    TKClass_Table* samples = Editor->KolvexObject->TABLES_TableNeeded(u"SAMPLES"_s);
    ASSERT_NE(samples, nullptr);
    // One sample from 1.0 to 2.0 with its own interval identifier. The documents must then be
    // linked to this identifier and the name S1, not to the location.
    AddInterval(*samples, u"PRJ001000701"_s, u"1.0"_s, u"2.0"_s, u"S1"_s, QString());
    database.SetReadOnly(true);
    Editor->GBActEditor = SEDEditor;
    Click(145);
    ASSERT_EQ(TDocumentManagerDouble::Calls.size(), 2);
    call = TDocumentManagerDouble::Calls[1];
    EXPECT_EQ(call.InvID, u"PRJ001000701"_s);
    EXPECT_EQ(call.LinkName, u"S1"_s);
    EXPECT_EQ(call.LinkKind, qint32(AdcTet_InvId));
    EXPECT_TRUE(call.ReadOnly);
    main->Methods().CloseKolvexMethod(CWT_ADCManager);
    ProcessEvents();

    // Field 2 holds the interval identifier. With it emptied there is nothing to link to, so
    // neither a call nor a window appears.
    samples->GetRecord(0)->SetValue(2, QString());
    Click(145);
    EXPECT_EQ(TDocumentManagerDouble::Calls.size(), 2);
    EXPECT_EQ(main->Methods().FindMethodForm(CWT_ADCManager), nullptr);
    Editor->FDatabase = nullptr;
    Editor->FDatabaseProject = nullptr;
    Editor->FCurrentKnoten = nullptr;
}

TEST_F(BaseEditCommandsTest, LayoutsAndNewObjectsGoThroughTheMainWindow)
{
    TKolvexMainWindowStub* main = MainWindow();
    AddLayers({"Sand"});
    ShowNotebook(1);
    // Edit mode ends before the two tools are used, and the main window records what the editor
    // asks of it, in the order of the clicks.
    Editor->SetEditModeAndApply(false);
    Click(101);
    Click(135);
    ProcessEvents();
    ASSERT_EQ(main->Commands().size(), 2);
    EXPECT_EQ(main->Commands()[0], TKolvexMainWindowStub::TCommand(kmc_StartMethod, CWT_GrfMain))
        << "no graphics window is open: the graphics window starts";
    EXPECT_EQ(main->Commands()[1].first, kmc_NewObjectFromEditor);
    // Asking for a new object also marks the current one as checked for the depth of its last
    // layer.
    EXPECT_TRUE(Editor->KolvexObject->LastLayerDepthChecked);
}

} // namespace
} // namespace Meth_BaseEdit_Commands_test
