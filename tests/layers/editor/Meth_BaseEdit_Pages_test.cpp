// The pages of the object data editor built for the test borehole: the controls, the page
// switch with its guards and the automation numbers.

#include "layers/editor/Meth_BaseEdit.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "layers/editor/LayersEditorStart.h"
#include "layers/editor/LayerTextDisplay.h"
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
#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/layers/editor/BaseEditMasks_fixture.h"
#include "tests/layers/editor/BaseEditNodes_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexGeneralDialogs.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Meth_BaseEdit_Pages_test {
namespace {

// An editor whose node change can be refused by the test.
class TPageEditor : public TBAS_EDITOR {
public:
    using TBAS_EDITOR::TBAS_EDITOR;
    // Read at each CanChangeNode call, so a test can let one switch pass and refuse the next on
    // the same editor.
    bool Refuse = false;
    // Counts every call of CanChangeNode, refused ones included. A test sets it back to 0 to
    // measure only the steps that follow.
    int Asked = 0;

    // Replaces the base decision completely: the base method is not called and the parameter is
    // ignored, so Refuse alone gives the answer.
    bool CanChangeNode(bool) override
    {
        ++Asked;
        return !Refuse;
    }
};

// Each test starts with one shown editor in Editor. Every editor made by NewEditor is noted in
// Editors and freed by TearDown, so a test must not free one itself.
class BaseEditPagesTest : public BaseEditFixture {
protected:
    void SetUp() override
    {
        BaseEditFixture::SetUp();
        // Erased before the editor exists, so options stored by an earlier run are not there when
        // it starts.
        EraseSystemRegistrySection(kBasEditOptionsKey, kBasEditOptionsSection);
        Editor = NewEditor();
    }
    void TearDown() override
    {
        // Also covers a second editor made by a test. The events are processed before the base
        // fixture is taken down, while what it set up still stands.
        for (TPageEditor* editor : Editors)
            editor->Free();
        ProcessEvents();
        BaseEditFixture::TearDown();
    }

    // A shown editor with the test borehole loaded on the general-data page.
    TPageEditor* NewEditor()
    {
        auto* editor = NewShownEditor<TPageEditor>(900, 600);
        // release() leaves the test without an owner, so the raw pointer in the editor is the only
        // one left here and the fixture does not delete the object.
        editor->KolvexObject = NewTestObject().release();
        editor->FDatabase = reinterpret_cast<TPJO_Database*>(&FDatabase);
        // Set by hand because no tree node is passed through TreeViewChange in these tests.
        editor->ValidKOMClass = validgc_SingleObject;
        Editors.append(editor);
        return editor;
    }
    // Gives nullptr when there is no grid or no root view, so a test without a built page fails
    // its comparison instead of crashing.
    static TKClass_Table* GridTable(const TBAS_EDITOR& editor)
    {
        return editor.EditGrid && editor.EditGrid->KolvexRootLevelView()
                   ? editor.EditGrid->KolvexRootLevelView()->KolvexTable()
                   : nullptr;
    }

    QList<TPageEditor*> Editors;
    // The first entry of Editors, freed through that list and not on its own.
    TPageEditor* Editor = nullptr;
    int FDatabase = 0;   // an opaque database: the pages only ask whether there is one
};

TEST_F(BaseEditPagesTest, SamplePageShowsItsTableInTheGridWithTheRecordTools)
{
    Editor->SetActEditor(SEDEditor);
    EXPECT_EQ(Editor->GBActEditor, SEDEditor);
    // Button 156 goes with SEDEditor as 155 goes with SCHEditor in the tests below. Nothing was
    // clicked here, so the switch itself must have pressed it.
    EXPECT_TRUE(Editor->ToolButton(156)->isChecked());
    // The flag marks a running switch and must be down again on return, or the next switch would
    // not be possible.
    EXPECT_FALSE(Editor->InSetActEd);
    ASSERT_NE(Editor->EditGrid, nullptr);
    // Compares pointers: the grid works on the object's own table and not on a copy.
    EXPECT_EQ(GridTable(*Editor), Editor->KolvexObject->TABLES_FindTable(u"SAMPLES"_s));
    // Opening the page also changes state outside the editor: the system-wide registry notes the
    // table as the last used one.
    EXPECT_EQ(SystemInputMaskRegistration()->LastUsedSampleTable, u"SAMPLES"_s);
    // The name ends with the table name, so view settings are kept apart for each table.
    EXPECT_EQ(Editor->EditGrid->KolvexRootLevelView()->ViewSettingsName(),
              u"ChildWindows\\LOCEDIT|ViewSettings|ObjectTable:SAMPLES"_s);
    EXPECT_TRUE(Editor->BASTBGRID->isVisibleTo(Editor));
    EXPECT_TRUE(Editor->BASTBEDIT->isVisibleTo(Editor));
    EXPECT_FALSE(Editor->BASTBSV->isVisibleTo(Editor));
    EXPECT_FALSE(Editor->TourTabSet->isVisibleTo(Editor)) << "only casing tables show the tabs";
    // The same button 120 says "Previous layer" on the layer page, so the hints have to be set
    // anew with the page.
    EXPECT_EQ(Editor->ToolButton(120)->toolTip(), u"Previous record"_s);
    EXPECT_EQ(Editor->ToolButton(123)->toolTip(), u"Duplicate record"_s);
    EXPECT_TRUE(Editor->CaptionPanel->Caption().endsWith(u"samples table"_s)) << Editor->CaptionPanel->Caption().toStdString();
}

TEST_F(BaseEditPagesTest, SwitchingToTheShownPageDoesNotRebuildIt)
{
    Editor->SetActEditor(SEDEditor);
    const TKolvexCxGrid* grid = Editor->EditGrid;
    ASSERT_NE(grid, nullptr);
    // The first switch may have asked already. From here only the two repeated switches count.
    Editor->Asked = 0;
    Editor->SetActEditor(SEDEditor);
    Editor->SwitchToEditor(SEDEditor);
    EXPECT_EQ(Editor->EditGrid, grid);
    EXPECT_EQ(Editor->Asked, 0) << "the page is not even asked to be left";
}

TEST_F(BaseEditPagesTest, AutomationNumbersNameSixPagesAndNothingElse)
{
    struct Row {
        qint32 number;
        GBEditorType page;
    };
    // The rows run in order on one editor, each starting from the page the last one left. 0, 7 and
    // -1 must leave SEDEditor alone. 1 then moves to TITEditor, so that 3 is a real switch back;
    // placed right after -1, it could not be told from an unknown number.
    const Row rows[] = {{0, SEDEditor}, {7, SEDEditor}, {-1, SEDEditor}, {1, TITEditor},
                        {3, SEDEditor}, {2, SCHEditor}, {4, ASBEditor}, {6, HEXTEditor}};
    Editor->SetActEditor(SEDEditor);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        // Page and grid are noted before the call, because the row alone does not say whether it
        // should cause a switch.
        const GBEditorType before = Editor->GBActEditor;
        const TKolvexCxGrid* grid = Editor->EditGrid;
        Editor->COMSwitchToEditor(row.number);
        EXPECT_EQ(Editor->GBActEditor, row.page);
        if (row.page == before) {
            EXPECT_EQ(Editor->EditGrid, grid) << "an unknown number or the same page changes nothing";
        }
    }
}

TEST_F(BaseEditPagesTest, AutomationOpensTheLayerPageAsItsButtonDoes)
{
    // Decides which layer editor is built, KlarNote instead of EditNote, so it is set in both
    // editors before their switch.
    Editor->TheSchichtFull = true;
    // A second editor lets both ways start from the same fresh state instead of one following the
    // other.
    TPageEditor* other = NewEditor();
    other->TheSchichtFull = true;
    Editor->COMSwitchToEditor(2);
    other->SwitchToEditor(SCHEditor);
    // Both editors pass the same checks, so any difference between automation number 2 and the
    // direct switch fails for one of them.
    for (TBAS_EDITOR* editor : {static_cast<TBAS_EDITOR*>(Editor), static_cast<TBAS_EDITOR*>(other)}) {
        EXPECT_EQ(editor->GBActEditor, SCHEditor);
        EXPECT_TRUE(editor->ToolButton(155)->isChecked());
        EXPECT_NE(editor->KlarNote, nullptr) << "the layer text editor of the full-text mode";
        EXPECT_EQ(editor->EditNote, nullptr);
        EXPECT_EQ(editor->ToolButton(120)->toolTip(), u"Previous layer"_s);
        // -1 together with InSVZTit true is the state without a chosen main layer; the table
        // choice test below sets 4 and false for a chosen one.
        EXPECT_EQ(editor->ActLayerID, -1);
        EXPECT_TRUE(editor->InSVZTit);
    }
    EXPECT_EQ(SystemInputMaskRegistration()->LastUsedLayerTable, u"LAYERS"_s);
}

TEST_F(BaseEditPagesTest, ARefusedSwitchKeepsThePageAndPressesItsButtonAgain)
{
    Editor->SetActEditor(SEDEditor);
    const TKolvexCxGrid* grid = Editor->EditGrid;
    Editor->Refuse = true;
    // Without this line the check that button 155 is released would hold even if the refusal did
    // nothing about the buttons.
    Editor->ToolButton(155)->setChecked(true);   // the user pressed the layer button
    Editor->SetActEditor(SCHEditor);
    EXPECT_EQ(Editor->GBActEditor, SEDEditor);
    EXPECT_EQ(Editor->EditGrid, grid);
    EXPECT_TRUE(Editor->ToolButton(156)->isChecked());
    EXPECT_FALSE(Editor->ToolButton(155)->isChecked());
    // The refused way out must lower the flag as well, not only a completed switch.
    EXPECT_FALSE(Editor->InSetActEd);
}

TEST_F(BaseEditPagesTest, AFailingBuilderStillRefreshesTheToolsAndEndsTheSwitch)
{
    Editor->SetActEditor(SEDEditor);
    FreeSystemInputMaskRegistration();   // every page builder needs the registry
    EXPECT_THROW(Editor->SetActEditor(HEXTEditor), EKolvexError);
    EXPECT_FALSE(Editor->InSetActEd) << "a switch after the failure is possible";
    // The new page is already noted when its builder throws, and it is not taken back: the editor
    // stands on HEXTEditor with nothing built.
    EXPECT_EQ(Editor->GBActEditor, HEXTEditor);
    EXPECT_FALSE(Editor->EditorActive());
    EXPECT_FALSE(Editor->BASTBGRID->isVisibleTo(Editor));
    // The tools are refreshed in spite of the exception. With no active page editor these five
    // buttons are disabled.
    for (int tag : {120, 121, 122, 124, 102})
        EXPECT_FALSE(Editor->ToolButton(tag)->isEnabled()) << tag;
    // Needed before the next switch, as the builders use the registry. The grid that then appears
    // shows that the failed switch blocks nothing.
    CreateSystemInputMaskRegistration();
    Editor->SetActEditor(SEDEditor);
    EXPECT_NE(Editor->EditGrid, nullptr);
}

TEST_F(BaseEditPagesTest, APageWithoutItsMaskStaysEmpty)
{
    // No mask is installed: the general data cannot be shown in a notebook.
    Editor->SetActEditor(SEDEditor);
    // The samples page has set a caption before, so the empty caption below shows that the old one
    // was removed. The lacking mask leads to an empty page, not to an exception.
    Editor->SetActEditor(TITEditor);
    EXPECT_EQ(Editor->GBActEditor, TITEditor);
    EXPECT_FALSE(Editor->EditorActive());
    EXPECT_EQ(Editor->EditNote, nullptr);
    EXPECT_TRUE(Editor->CaptionPanel->Caption().isEmpty());
}

TEST_F(BaseEditPagesTest, ResultTablePageEditsItsClassDataInTheClassPanel)
{
    Editor->SetActEditor(DMDEditor);
    ASSERT_NE(Editor->EditClass, nullptr);
    // The panel is bound to the class data held by the result table itself, so this pointer is
    // only good while that table lives and the page is shown.
    EXPECT_EQ(Editor->ClassPanelModel,
              Editor->KolvexObject->TABLES_FindTable(u"K1GRDYDA"_s)->GetTableClassData());
    EXPECT_FALSE(Editor->BASTBEDIT->isVisibleTo(Editor));
    EXPECT_TRUE(Editor->ClassEditBevel->isVisibleTo(Editor));
    // Leaving the page removes the panel.
    Editor->SetActEditor(SEDEditor);
    EXPECT_EQ(Editor->EditClass, nullptr);
    // Dropped together with the panel, so no pointer to the table's data outlives the page.
    EXPECT_EQ(Editor->ClassPanelModel, nullptr);
}

} // namespace
} // namespace Meth_BaseEdit_Pages_test

namespace Meth_BaseEdit_Pages_test {
namespace {

// Pages with their input masks: a general-data mask of TESTBOR and a layer mask of LAYERS,
// written to a mask folder and loaded as the last used masks.
class BaseEditMaskPagesTest : public BaseEditPagesTest {
protected:
    // The base set-up comes first because the layer records are added to the object of its editor.
    void SetUp() override
    {
        BaseEditPagesTest::SetUp();
        ASSERT_TRUE(FTemp.isValid());
        TKClass_InputMaskRegistration* registry = SystemInputMaskRegistration();
        registry->MaskFolder = FTemp.path() + u'/';
        AddTestMask(*registry, u"GD1"_s, kmaskt_GeneralData, u"TESTBOR"_s, u"LONGNAME"_s);
        AddTestMask(*registry, u"LAYER1"_s, kmaskt_LayerData, u"LAYERS"_s, u"DEPTH"_s);
        TKClass_Table* layers = Editor->KolvexObject->TABLES_TableNeeded(u"LAYERS"_s);
        // Exactly three records, the basis of the " 1 / 3" status and of the limits tried in the
        // layer mask test.
        for (int i = 1; i <= 3; ++i)
            layers->AppendRecord()->SetValue(2, QString::number(i));
    }
    // Gives nullptr both for a missing notebook and for one of another type, so a single check for
    // nullptr covers the two cases.
    TTitelNote* Note() const { return dynamic_cast<TTitelNote*>(Editor->EditNote); }

    // Removed with the fixture object, which is after TearDown has freed the editors.
    QTemporaryDir FTemp;
};

TEST_F(BaseEditMaskPagesTest, GeneralDataPageShowsTheObjectInItsMask)
{
    // A leftover message that the page switch has to clear.
    Editor->LabMessage->SetCaption(u"old"_s);
    // A switch to the page already shown builds nothing, so the general data is reached from
    // another page.
    Editor->SetActEditor(SEDEditor);
    Editor->SetActEditor(TITEditor);
    ASSERT_NE(Note(), nullptr);
    EXPECT_EQ(Note()->EdType, MSKEdTIT);
    EXPECT_EQ(Note()->KolvexObject, Editor->KolvexObject);
    EXPECT_EQ(Note()->ActDS(), 1);
    EXPECT_EQ(Note()->font().family(), u"Tahoma"_s);
    EXPECT_TRUE(Editor->LabMessage->text().isEmpty());
    EXPECT_TRUE(Editor->BASTBEDIT->isVisibleTo(Editor));
    EXPECT_FALSE(Editor->BASTBGRID->isVisibleTo(Editor));
    EXPECT_EQ(SystemInputMaskRegistration()->LastUsedMasks[kmaskt_GeneralData], u"GD1"_s);
}

TEST_F(BaseEditMaskPagesTest, LayerMaskShowsTheAskedRecordWithinTheLayers)
{
    // TheSchichtFull is not set here, so the page is built as a mask in EditNote and not as
    // KlarNote.
    Editor->SetActEditor(SCHEditor);
    ASSERT_NE(Note(), nullptr);
    EXPECT_EQ(Note()->EdType, MSKEdSCH);
    EXPECT_EQ(Note()->TableDescriptor, u"LAYERS"_s);
    EXPECT_EQ(Note()->GraphicBox, Editor->GraphicBox);
    EXPECT_EQ(Note()->ActDS(), 1);
    EXPECT_EQ(Editor->StatusPanel0->text(), u" 1 / 3"_s);
    struct Row {
        qint32 asked;
        int shown;
    };
    // The asked number is held within the existing records 1 to 3: 2 and 3 are shown as asked, 9
    // ends at 3 and 0 becomes 1.
    for (const Row& row : {Row{2, 2}, Row{3, 3}, Row{9, 3}, Row{0, 1}}) {
        SCOPED_TRACE(row.asked);
        // Removes the built page so that ShowActEditor builds a new one for each row. Note() is
        // asked again afterwards because the earlier notebook is gone.
        Editor->ClearMethod();
        Editor->ShowActEditor(row.asked);
        ASSERT_NE(Note(), nullptr);
        EXPECT_EQ(Note()->ActDS(), row.shown);
    }
    EXPECT_EQ(Editor->KolvexObject->TABLES_FindTable(u"LAYERS"_s)->GetRecordCount(), 3)
        << "outside edit mode no layer record is added";
}

} // namespace
} // namespace Meth_BaseEdit_Pages_test

namespace Meth_BaseEdit_Pages_test {
namespace {

TEST_F(BaseEditMaskPagesTest, ChoosingAnotherLayerTableStartsOnItsMainLayersInTheMask)
{
    // The second table's mask is the one remembered for it.
    TKClass_InputMaskRegistration* registry = SystemInputMaskRegistration();
    AddTestMask(*registry, u"LAYER2M"_s, kmaskt_LayerData, u"LAYERS2"_s, u"DEPTH"_s);
    registry->PutIniMask(u"LAYERS2"_s, u"LAYER2M"_s, kmaskt_LayerData);
    // Makes the page open with the mask of LAYERS, so that LAYERS2 is reached only through the
    // dialog.
    registry->LastUsedMasks[kmaskt_LayerData] = u"LAYER1"_s;
    Editor->SetActEditor(SCHEditor);
    ASSERT_NE(Note(), nullptr);
    // The opposite of the starting state, so that the reset by the table choice can be seen.
    Editor->ActLayerID = 4;   // a main layer was chosen
    Editor->InSVZTit = false;
    QStringList offered;
    TModalDialogDriver driver;
    // Registered before SelectTable, because that call returns only when the modal dialog is
    // closed. The entries are copied here while the dialog still exists.
    driver.Expect([&offered](QWidget* dialog, const TModalDialogRecord&) {
        auto* select = qobject_cast<TDlgSelDesc*>(dialog);
        // Inside the lambda a failed ASSERT leaves only the callback, not the test.
        ASSERT_NE(select, nullptr);
        for (int i = 0; i < select->DescView->topLevelItemCount(); ++i)
            offered.append(select->DescView->topLevelItem(i)->text(0));
        select->DescView->TrySelectItemByDesc(u"LAYERS2"_s);
        select->ButtonOK->click();
    });
    Editor->SelectTable();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Layer table"_s);
    EXPECT_EQ(offered, (QStringList{u"layers table"_s, u"layers2 table"_s, u"svlayers table"_s}))
        << "the visible tables of the types 2 and 19, sorted";
    EXPECT_EQ(SystemInputMaskRegistration()->LastUsedLayerTable, u"LAYERS2"_s);
    EXPECT_EQ(Editor->ActLayerID, -1);
    EXPECT_TRUE(Editor->InSVZTit);
    EXPECT_TRUE(Editor->ToolButton(171)->isChecked());
    ASSERT_NE(Note(), nullptr);
    EXPECT_EQ(Note()->TableDescriptor, u"LAYERS2"_s);
    // Cancel changes nothing.
    const QWidget* note = Editor->EditNote;
    // The notebook pointer is compared after Cancel: the page must stay as it is and not be built
    // again for the same table.
    driver.ExpectClick(u"Cancel"_s);
    Editor->SelectTable();
    EXPECT_EQ(Editor->EditNote, note);
    EXPECT_EQ(SystemInputMaskRegistration()->LastUsedLayerTable, u"LAYERS2"_s);
}

} // namespace
} // namespace Meth_BaseEdit_Pages_test
