// The object data editor on a SQLite project: an object node loads its object, a missing
// object is reported, and saving in edit mode writes the project and refreshes the node.

#include "layers/editor/Meth_BaseEdit.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "layers/editor/LayersEditorStart.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructures.h"
#include "layers/editor/TITNOTE.h"
#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/layers/editor/BaseEditMasks_fixture.h"
#include "tests/layers/editor/BaseEditNodes_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexServices.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace Meth_BaseEdit_Database_test {
namespace {

// An editor on the test's project.
class TProjectEditor : public TBAS_EDITOR {
public:
    using TBAS_EDITOR::TBAS_EDITOR;
    // Set by PrepareEditor right after the form is created; it has to be there before the first
    // TreeViewChange.
    TKClass_DatabaseProject* Project = nullptr;   // not owned

protected:
    // The node argument is ignored: whatever node is loaded, the editor works on the fixture's
    // project.
    TKClass_DatabaseProject* NodeProject(TKOM_Elementar&) const override { return Project; }
};

// Builds, from the bottom up, what an editor needs to load one object: the registered type, its
// rows, a layer mask, the UI, a database node with an object node below it, and the editor itself.
// The tests then only choose a page and call TreeViewChange. TearDown takes it apart with the
// editor first, because the editor refers to the nodes, the project and the UI.
class BaseEditDatabaseTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        RegisterKolvexObjectClasses();
        RegisterTestClassDataClasses();
    }
    void SetUp() override
    {
        DatabaseProjectFixture::SetUp();
        // A skip or fatal failure in the base SetUp only ends that function, so it has to be asked
        // for here. Without the check PrepareEditor would run on a database that was not set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The error becomes a fatal failure with its number and joined error list, so the test
        // body is not run but TearDown still is.
        try {
            PrepareEditor();
        } catch (const EKolvexError& error) {
            FAIL() << error.KDError() << " " << error.Errors().join(u'|').toStdString();
        }
    }
    // An ASSERT in here only leaves this function. The recorded fatal failure then keeps the test
    // body from running, and TearDown has to cope with whatever was created up to that point.
    void PrepareEditor()
    {
        ASSERT_TRUE(FTemp.isValid());
        CreateProgramConfig(FTemp.path());
        CreateSystemInputMaskRegistration();
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        BuildTestObjectType(*definitions);
        // The type comes first: the table check below looks it up by name, and the inserts that
        // follow need the LOC tables of that type.
        ASSERT_EQ(Db().LOCTYPE_Register(u"TESTBOR"_s, definitions.get(), false), 1);
        Db().TABLES_CheckObjectTypeLOCTables(u"TESTBOR"_s);
        // This row and the general data row below share the key PRJ001 / 1. Their names differ,
        // Borehole 1 here and Bore 1 there, so a test that reads Bore 1 knows the text came from
        // the general data.
        AddRegisterRow(u"PRJ001"_s, 1, u"TESTBOR"_s, 0, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"B1"_s, u"Borehole 1"_s);
        Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, SHORTNAME, LONGNAME) VALUES ('PRJ001', 1, 1, 'B1', 'Bore 1')"_s
                .arg(T(u"LOC_GD_MAIN"_s)));
        // The first arg fills the table name, the second replaces both places of %2, so record 1
        // has depth 1, record 2 depth 2 and record 3 depth 3.
        for (int i = 1; i <= 3; ++i)
            Run(u"INSERT INTO %1 (PRJ_ID, LOCID, RECID, DEPTH) VALUES ('PRJ001', 1, %2, %2)"_s.arg(T(u"LOC_LAYERS"_s)).arg(i));
        TKClass_InputMaskRegistration* registry = SystemInputMaskRegistration();
        registry->MaskFolder = FTemp.path() + u'/';
        AddTestMask(*registry, u"LAYER1"_s, kmaskt_LayerData, u"LAYERS"_s, u"DEPTH"_s);
        FUi = std::make_unique<TUiHarness>();
        FUi->Start();
        DatabaseNode = TK_Kolvex::CreateRoot<TBasTestNode>();
        DatabaseNode->Kind = komnk_Database;
        DatabaseNode->Database = &Db();
        ObjectNode = TK_Kolvex::CreateChild<TKOMDB_Object>(DatabaseNode.get());
        // Project and number must match the rows inserted above, as they are the key by which the
        // object is found.
        ObjectNode->PrivPRJID = u"PRJ001"_s;
        ObjectNode->PrivLOCID = 1;
        // The cast holds because the form is made from the class reference of TProjectEditor
        // itself.
        Editor = static_cast<TProjectEditor*>(
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TProjectEditor>(), nullptr, nullptr));
        Editor->Project = &Project();
        Editor->resize(900, 600);
        Editor->show();
        TUiHarness::Process();
    }
    // Runs after a failed or skipped SetUp too, hence the null checks. Events are processed after
    // the editor is freed and while nodes and UI still exist; the child node goes before its
    // parent, and the global mask registration and configuration go before the base class closes
    // down.
    void TearDown() override
    {
        if (Editor)
            Editor->Free();
        Editor = nullptr;
        TUiHarness::Process();
        ObjectNode.reset();
        DatabaseNode.reset();
        if (FUi)
            FUi->Stop();
        FUi.reset();
        FreeSystemInputMaskRegistration();
        FreeProgramConfig();
        DatabaseProjectFixture::TearDown();
    }
    // The posted commands the main window received.
    int ObjDataCommands() const
    {
        // The commands are posted, so the queue has to be emptied before they are counted.
        TUiHarness::Process();
        int count = 0;
        // The comparison adds 1 for a matching command and 0 for another one.
        for (const auto& command : FUi->Main()->Commands())
            count += command.first == kmc_ObjDataChanged;
        return count;
    }

    QTemporaryDir FTemp;
    std::unique_ptr<TUiHarness> FUi;
    TKOwned<TBasTestNode> DatabaseNode;
    TKOwned<TKOMDB_Object> ObjectNode;
    // Not a smart pointer: TearDown ends it with Free.
    TProjectEditor* Editor = nullptr;
};

TEST_P(BaseEditDatabaseTest, TheObjectOfTheNodeIsLoadedAndItsPageShown)
{
    Editor->GBActEditor = SEDEditor;
    Editor->SwitchToEditor(SEDEditor);
    ASSERT_TRUE(Editor->TreeViewChange(ObjectNode.get()));
    ASSERT_NE(Editor->KolvexObject, nullptr);
    EXPECT_EQ(Editor->KolvexObject->GENDATA_GetLongName(), u"Bore 1"_s);
    EXPECT_EQ(Editor->GBActEditor, SEDEditor);
    // The grid must show the object's own table, not a copy, so the pointers are compared.
    ASSERT_NE(Editor->EditGrid, nullptr);
    EXPECT_EQ(Editor->EditGrid->KolvexRootLevelView()->KolvexTable(),
              Editor->KolvexObject->TABLES_FindTable(u"SAMPLES"_s));
    EXPECT_TRUE(Editor->LabMessage->text().isEmpty());
    EXPECT_TRUE(Editor->CaptionPanel->Caption().contains(u"(Test - PRJ001)"_s))
        << Editor->CaptionPanel->Caption().toStdString();
    // A page without data in the type falls back to the general data on the next load.
    Editor->GBActEditor = HNMEditor;
    ASSERT_TRUE(Editor->TreeViewChange(ObjectNode.get()));
    EXPECT_EQ(Editor->GBActEditor, TITEditor);
    EXPECT_TRUE(Editor->ToolButton(151)->isChecked());
}

TEST_P(BaseEditDatabaseTest, AnObjectThatCannotBeLoadedLeavesTheMessageAndNoObject)
{
    // No row was inserted with number 99, so the load fails. TreeViewChange throws in this case
    // instead of returning false, and it must leave neither an old object nor an active editor
    // behind.
    ObjectNode->PrivLOCID = 99;
    EXPECT_THROW(Editor->TreeViewChange(ObjectNode.get()), std::exception);
    EXPECT_EQ(Editor->KolvexObject, nullptr);
    EXPECT_EQ(Editor->LabMessage->text(), u"The current Kolvex object is not a object or measurement point."_s);
    EXPECT_FALSE(Editor->EditorActive());
}

TEST_P(BaseEditDatabaseTest, SavingInEditModeWritesTheProjectAndRefreshesTheNode)
{
    Editor->SwitchToEditor(SEDEditor);
    ASSERT_TRUE(Editor->TreeViewChange(ObjectNode.get()));
    // Set by hand so that the save can be seen to clear it.
    ObjectNode->JustCreatedLoc = true;
    Editor->SetEditMode(true);
    ASSERT_TRUE(Editor->InEditMode);
    EXPECT_TRUE(Editor->ToolButton(102)->isChecked());
    // The same value is expected on the node after the save, which shows that the node was
    // refreshed from the object. As a whole number, 3500100 is exact in a double and can be
    // compared with EXPECT_EQ.
    Editor->KolvexObject->GENDATA_SetFieldContent(u"XCOORD"_s, u"3500100"_s, true, false);
    // Commands and recorded statements are cleared directly before the save, so that loading and
    // entering edit mode do not count.
    FUi->Main()->ClearCommands();
    Project().ResetRecording();
    EXPECT_TRUE(Editor->UpdateAndSaveObject(false, true));
    EXPECT_GT(Project().ExecuteSets, 0);
    EXPECT_EQ(ObjDataCommands(), 1);
    EXPECT_FALSE(ObjectNode->JustCreatedLoc);
    EXPECT_EQ(ObjectNode->LocReg_X.toDouble(), 3500100.0);
    EXPECT_EQ(Editor->GBActEditor, SEDEditor);
    EXPECT_NE(Editor->EditGrid, nullptr) << "the page is shown again";
    // Nothing changed since: the next save is nothing to do.
    FUi->Main()->ClearCommands();
    Project().ResetRecording();
    EXPECT_TRUE(Editor->UpdateAndSaveObject(false, true));
    EXPECT_EQ(Project().ExecuteSets, 0);
    EXPECT_EQ(ObjDataCommands(), 0);
    // Leaving edit mode keeps the object.
    Editor->SetEditMode(false);
    EXPECT_FALSE(Editor->InEditMode);
    EXPECT_FALSE(Editor->ToolButton(102)->isChecked());
    EXPECT_NE(Editor->KolvexObject, nullptr);
}

TEST_P(BaseEditDatabaseTest, AfterSavingTheLayerPageShowsTheSameRecord)
{
    Editor->SwitchToEditor(SCHEditor);
    ASSERT_TRUE(Editor->TreeViewChange(ObjectNode.get()));
    auto* note = dynamic_cast<TTitelNote*>(Editor->EditNote);
    ASSERT_NE(note, nullptr);
    Editor->SetEditMode(true);
    // The page is torn down and built again on record 2. The old note pointer must not be used
    // after this and is fetched anew, as it is again after the save.
    Editor->ClearMethod();
    Editor->ShowActEditor(2);
    note = dynamic_cast<TTitelNote*>(Editor->EditNote);
    ASSERT_NE(note, nullptr);
    ASSERT_EQ(note->ActDS(), 2);
    // Records count from 0 and ActDS from 1, so GetRecord(1) is the record the note shows as 2.
    // The value bypasses the note's controls, and the next line marks the record as changed so
    // that the save has something to write.
    Editor->KolvexObject->TABLES_FindTable(u"LAYERS"_s)->GetRecord(1)->SetValue(2, u"2.5"_s);
    Editor->KolvexObject->TABLES_FindTable(u"LAYERS"_s)->GetRecord(1)->SetRecordState(trst_update);
    Project().ResetRecording();
    EXPECT_TRUE(Editor->UpdateAndSaveObject(false, true));
    EXPECT_GT(Project().ExecuteSets, 0);
    note = dynamic_cast<TTitelNote*>(Editor->EditNote);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->ActDS(), 2);
    // Record 2 of the three layers inserted by PrepareEditor.
    EXPECT_EQ(Editor->StatusPanel0->text(), u" 2 / 3"_s);
}

// Saving reloads the object and with it the class data a class page shows: the page's tree is
// opened again on the new data, not on the freed one.
TEST_P(BaseEditDatabaseTest, AfterSavingAClassPageShowsTheReloadedClassData)
{
    Editor->SwitchToEditor(DMDEditor);
    ASSERT_TRUE(Editor->TreeViewChange(ObjectNode.get()));
    Editor->SetEditMode(true);
    ASSERT_NE(Editor->EditClass, nullptr);
    // Only checked for null. A new allocation may get the address of a freed one, so comparing old
    // and new pointers would prove nothing; the check below compares with the class data of the
    // reloaded table instead.
    const TK_Kolvex* before = Editor->ClassPanelModel;
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(Editor->UpdateAndSaveObject(false, true));
    ASSERT_NE(Editor->EditClass, nullptr);
    ASSERT_NE(Editor->ClassPanelModel, nullptr);
    const TKClass_Table* table = Editor->KolvexObject->TABLES_FindTable(u"K1GRDYDA"_s);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Editor->ClassPanelModel, table->GetTableClassData());
    EXPECT_TRUE(Editor->ClassPanelModel->TreeViewUI_HasConnection());
}

INSTANTIATE_TEST_SUITE_P(Backends, BaseEditDatabaseTest, ::testing::Values(KDOTestBackend::SQLite),
                         KDOTestBackendName);

} // namespace
} // namespace Meth_BaseEdit_Database_test
