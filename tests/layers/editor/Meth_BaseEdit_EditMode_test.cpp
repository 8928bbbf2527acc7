/*
 * Drives the object data editor into, through and out of edit mode on an object held in memory,
 * and checks what it asks, refuses and locks on the way. The fixture builds the object and keeps a
 * pointer to its layer table; CreateEditor hands the object to the editor, AddLayer fills the
 * table, and ShowNotebook puts a page on it, without which edit mode does not start. Tests then
 * press tool buttons or call the editor directly, while a dialog driver answers the message boxes.
 * Answers are queued before the call that opens the box, because a modal box blocks that call. A
 * recording project stands in where saving or locking is tested.
 */
#include "layers/editor/Meth_BaseEdit.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigDatabase.h"
#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/FormatSettings.h"
#include "db/project/TK_ProjectParams.h"
#include "core/util/KolvexInteraction.h"
#include "layers/editor/LayersEditorStart.h"
#include "layers/editor/TITNOTE.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tests/layers/editor/BaseEditNodes_fixture.h"
#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Meth_BaseEdit_EditMode_test {
namespace {

// The item is created from the class reference of T, which is what makes the cast valid. The
// bounds are narrowed to qint16, so values beyond 32767 do not fit.
template <class T>
T* AddItem(TKClass_MaskPage* page, int left, int top, int width, int height)
{
    auto* item = static_cast<T*>(page->GetMaskItems()->AddItem(ClassOf<T>()));
    item->SetBounds(qint16(left), qint16(top), qint16(width), qint16(height));
    return item;
}

// An editor whose status refresh fails once on request, as a control may while it takes the
// edit mode.
class TFailingEditor : public TBAS_EDITOR {
public:
    using TBAS_EDITOR::TBAS_EDITOR;
    bool FailOnce = false;
    void SetControlStatus() override
    {
        if (FailOnce) {
            // Cleared before the throw, so that the status refresh that runs while edit mode is
            // being taken back goes through.
            FailOnce = false;
            throw EKolvexError::CreateStr(u"The table is locked."_s);
        }
        TBAS_EDITOR::SetControlStatus();
    }
};

// The measurement editor as the object data editor sees it: in edit mode until asked to end it,
// unless it refuses.
class TMeasurementEditorDouble : public TKolvexMethodForm {
public:
    using TKolvexMethodForm::TKolvexMethodForm;
    // Static because the main window creates the form and the tests steer it through its class.
    // The values outlive a test, so each test sets the ones it relies on.
    static inline bool Editing = true;
    static inline bool Refuses = false;
    static inline int EndRequests = 0;
    bool IsInEditMode() override { return Editing; }
    void Action_EditEnd(bool) override
    {
        // Counts refused requests too, so a test can tell a request that was turned down from one
        // that was not made.
        ++EndRequests;
        if (!Refuses)
            Editing = false;
    }
};

// Object belongs to the fixture until CreateEditor or a test releases it to the editor; Layers
// stays valid across that because the object itself does not move. Whatever has to be set through
// Object, such as the end depth, must come before the release.
class BaseEditModeTest : public BaseEditFixture {
protected:
    void RegisterMoreClasses() override { RegisterModelClass<TRecordingProject>(64010); }
    void SetUp() override
    {
        BaseEditFixture::SetUp();
        SystemInputMaskRegistration()->LastUsedLayerTable = u"LAYERS"_s;
        // The interaction object is shared by the whole process, so the flag is set here instead
        // of relying on what an earlier test left.
        KolvexInteraction().SetSuppressRequiredCheck(false);
        Object = NewTestObject();
        // The extra fields go into the structures before the table is asked for and the index of
        // LTEXT is looked up. LTEXT is the text the notebook edits; ZCOORDE takes the end depth
        // for the layer depth tests.
        Object->TABLES_FindStructure(u"LAYERS"_s)->FieldDefs()->AddField(u"LTEXT"_s, u"C"_s, 40, 0);
        Object->TABLES_FindStructure(u"GD_MAIN"_s)->FieldDefs()->AddField(u"ZCOORDE"_s, u"N"_s, 8, 2);
        Layers = Object->TABLES_TableNeeded(u"LAYERS"_s);
        LayerField = Layers->GetFieldDefs()->FindFieldIndex(u"LTEXT"_s);
    }
    // The editor goes first, while the rest still stands. Object is already empty if it was handed
    // over. The configuration exists only in tests that called CheckLastLayerDepth, and the format
    // settings are put back because one test installs other locales.
    void TearDown() override
    {
        if (Editor)
            Editor->Free();
        ProcessEvents();
        Object.reset();
        if (ProgramConfig())
            FreeProgramConfig();
        ResetFormatSettings();
        BaseEditFixture::TearDown();
    }
    // T must be TBAS_EDITOR or derive from it, since the result is also kept in Editor for the
    // helpers and for TearDown.
    template <class T = TBAS_EDITOR>
    T* CreateEditor()
    {
        auto* editor = static_cast<T*>(TKolvexMethodForm::CreateMethodForm(MethodClassOf<T>(), nullptr, nullptr));
        Editor = editor;
        Editor->resize(800, 600);
        Editor->show();
        // EXPECT and not ASSERT, as ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Editor));
        // From here on Object is null and the editor holds the object.
        Editor->KolvexObject = Object.release();
        Editor->GBActEditor = SCHEditor;
        return editor;
    }
    // An empty argument leaves its field untouched, but the record is appended all the same.
    // AddLayer("") therefore gives a layer without text, the input error several tests need.
    void AddLayer(const char* text, const char* bottom = "")
    {
        TKClass_Record* record = Layers->AppendRecord();
        if (*text)
            record->SetValue(LayerField, QString::fromLatin1(text));
        if (*bottom)
            record->SetValue(Layers->GetTableStructure()->GetDepthToFldNr(), QString::fromLatin1(bottom));
    }
    // The layer notebook on record n, outside edit mode.
    TTitelNote* ShowNotebook(int n)
    {
        TKolvexSharedMask mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
        mask->SetWidth(300);
        mask->SetHeight(100);
        TKClass_MaskPage* page = mask->GetMaskPages()->AddPage();
        page->SetName(u"Layer"_s);
        auto* edit = AddItem<TKClass_MaskItem_Edit>(page, 70, 4, 200, 21);
        edit->SetFieldName(u"LTEXT"_s);
        edit->SetValidationType(VNoV);
        edit->SetEnabled(true);
        // The mask is moved into the notebook, so it must be complete by now; mask is empty
        // afterwards.
        TTitelNote* note = TTitelNote::CreateKolvex(Editor->ScrollWinContent, Editor->KolvexObject, MSKEdSCH,
                                                    u"LAYERS"_s, QString(), std::move(mask), false);
        note->show();
        // The record number counts from 1: ShowNotebook(2) shows the second layer added.
        note->SetActDS(n);
        note->ShowActSV(false);
        // Gives the editor its page control. StartEdit has no effect without one.
        Editor->EditNote = note;
        return note;
    }
    QAbstractButton* EditButton() const { return Editor->ToolButton(102); }
    // Presses or releases the edit button. Without a database the tools stay disabled, so the
    // click goes to the handler as the button sends it.
    void PressEdit(bool down)
    {
        // setChecked does not emit clicked, so the handler is called separately. The state is set
        // first because down means enter and up means leave; if the editor refuses, it puts the
        // button back, which the tests check.
        EditButton()->setChecked(down);
        Editor->ExecuteToolButtonClick(EditButton());
    }
    // For buttons where only the click counts, such as 104, which cancels the edit.
    void Press(int tag) { Editor->ExecuteToolButtonClick(Editor->ToolButton(tag)); }
    // Switches the option on by reading it from ini text in memory. An ASSERT in here ends only
    // this helper, not the calling test.
    void CheckLastLayerDepth()
    {
        ASSERT_TRUE(FTemp.isValid());
        CreateProgramConfig(FTemp.path());
        TExtMemIniFile ini;
        ini.SetStringsFromString(u"[Database]\r\nCheckLastLayerDepth=1\r\n"_s);
        ProgramConfig()->ConfigDatabase()->ReadFromKolvexIni(ini);
        ASSERT_TRUE(ProgramConfig()->ConfigDatabase()->CheckLastLayerDepth());
    }

    TKOwned<TKClass_KolvexObject> Object;
    // Freed by TearDown unless null. A test that lets the main window close the editor has to
    // clear it.
    TBAS_EDITOR* Editor = nullptr;
    TKClass_Table* Layers = nullptr;
    qint32 LayerField = -1;
    QTemporaryDir FTemp;
};

TEST_F(BaseEditModeTest, TheEditButtonEntersAndLeavesEditModeWithItsControls)
{
    CreateEditor();
    AddLayer("Sand");
    TTitelNote* note = ShowNotebook(1);
    EXPECT_FALSE(Editor->IsInEditMode());

    PressEdit(true);
    EXPECT_TRUE(Editor->InEditMode);
    EXPECT_TRUE(Editor->IsInEditMode());
    EXPECT_TRUE(EditButton()->isChecked());
    EXPECT_TRUE(note->InEditMode) << "the notebook takes the edit mode";

    Editor->SetEditMode(true);
    EXPECT_TRUE(Editor->InEditMode) << "already in edit mode: nothing changes";
    EXPECT_TRUE(note->InEditMode);

    PressEdit(false);
    EXPECT_FALSE(Editor->InEditMode);
    EXPECT_FALSE(EditButton()->isChecked());
    EXPECT_FALSE(note->InEditMode);

    // Without a page control the editor is not active: the button changes nothing.
    Editor->EditNote = nullptr;
    delete note;
    Editor->StartEdit();
    EXPECT_FALSE(Editor->InEditMode);
    EXPECT_FALSE(Editor->IsInEditMode());
}

TEST_F(BaseEditModeTest, NothingStartsWhileTheActionWindowRuns)
{
    CreateEditor();
    AddLayer("Sand");
    ShowNotebook(1);
    KolvexInteraction().Flags().ActionRunning = true;
    Editor->StartEdit();
    // Put back at once, as the flag sits in the shared interaction object and would otherwise stay
    // set beyond this call.
    KolvexInteraction().Flags().ActionRunning = false;
    EXPECT_FALSE(Editor->InEditMode);
}

TEST_F(BaseEditModeTest, TheMeasurementEditorIsAskedToEndItsEditModeFirst)
{
    TKolvexMainWindowStub* main = MainWindow();
    // Registered under the method id of the measurement editor, so the object data editor meets
    // the double when it asks the main window for that method.
    main->MethodHandler().RegisterMethod(CWT_MESEditor, {MethodClassOf<TMeasurementEditorDouble>(), CWS_NoModal, MPS_All});
    TKOwned<TBasTestNode> node = TK_Kolvex::CreateRoot<TBasTestNode>();
    TKolvexMethodForm* measurements =
        main->ShowKolvexMethod(CWT_MESEditor, -1, nullptr, {}, node.get(), ewpt_Ignore, QPoint());
    ASSERT_NE(measurements, nullptr);
    // Hidden, so that the first press has to bring it to the front.
    measurements->hide();
    TMeasurementEditorDouble::Editing = true;
    TMeasurementEditorDouble::Refuses = true;
    TMeasurementEditorDouble::EndRequests = 0;

    CreateEditor();
    AddLayer("Sand");
    ShowNotebook(1);
    // With Refuses set, the request is counted (1) but Editing stays true, so the editor stays out
    // of edit mode. On the second press below Refuses is false: the count goes to 2, Editing turns
    // false and edit mode starts.
    PressEdit(true);
    EXPECT_EQ(TMeasurementEditorDouble::EndRequests, 1);
    EXPECT_FALSE(Editor->InEditMode) << "the measurement editor stays in edit mode";
    EXPECT_FALSE(EditButton()->isChecked()) << "the button pops up again";
    EXPECT_EQ(main->LastActiveMethod(), CWT_MESEditor) << "the measurement editor came to the front";

    TMeasurementEditorDouble::Refuses = false;
    PressEdit(true);
    EXPECT_EQ(TMeasurementEditorDouble::EndRequests, 2);
    EXPECT_FALSE(TMeasurementEditorDouble::Editing);
    EXPECT_TRUE(Editor->InEditMode);
    EXPECT_TRUE(EditButton()->isChecked());
    // Delivers what is still posted while node exists; it is destroyed at the end of the test
    // body, before TearDown runs.
    ProcessEvents();
}

TEST_F(BaseEditModeTest, AFailureWhileEnteringEditModeLeavesItAndReportsThatTheObjectCannotBeModified)
{
    auto* editor = CreateEditor<TFailingEditor>();
    AddLayer("Sand");
    ShowNotebook(1);
    // Armed only now, so that the refreshes during creation and page setup pass and the one inside
    // StartEdit fails.
    editor->FailOnce = true;
    try {
        editor->StartEdit();
        // Reached only if StartEdit returns normally.
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 2140);
        EXPECT_EQ(e.Message(), u"This object cannot be modified."_s);
        // The outer error has its own number and message; the cause must survive in its error
        // list.
        EXPECT_TRUE(e.Errors().join(u'|').contains(u"The table is locked."_s)) << e.Errors().join(u'|').toStdString();
    }
    EXPECT_FALSE(editor->InEditMode);
    EXPECT_FALSE(EditButton()->isChecked());

}

TEST_F(BaseEditModeTest, CancellingAsksBeforeChangesAreLost)
{
    CreateEditor();
    AddLayer("Sand");
    TTitelNote* note = ShowNotebook(1);
    Editor->StartEdit();
    note->SetFieldValue(u"LTEXT"_s, u"Clay"_s);

    TModalDialogDriver driver;
    // Queued before the press, which does not return until the box is answered.
    driver.ExpectClick(u"&No"_s);
    Press(104);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Cancel edits"_s);
    // simplified() folds line breaks and runs of spaces, so the check does not depend on how the
    // box wraps its text.
    EXPECT_EQ(driver.Records()[0].Text.simplified(), u"Do you really want to quit the edit mode and lose all changes?"_s);
    EXPECT_EQ(driver.Records()[0].DefaultButton, u"&No"_s);
    EXPECT_TRUE(Editor->InEditMode) << "No keeps the edits";

    driver.ExpectClick(u"&Yes"_s);
    Press(104);
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_FALSE(Editor->InEditMode);
    EXPECT_FALSE(EditButton()->isChecked());
    EXPECT_FALSE(note->InEditMode);
}

TEST_F(BaseEditModeTest, CancellingAJustCreatedObjectAsksToDeleteIt)
{
    TKolvexMainWindowStub* main = MainWindow();
    TKOwned<TKOMDB_Object> node = TK_Kolvex::CreateRoot<TKOMDB_Object>();
    node->JustCreatedLoc = true;
    CreateEditor();
    AddLayer("Sand");
    ShowNotebook(1);
    // The editor learns from its current node that the object was just created, so the node is set
    // by hand here instead of being loaded.
    Editor->FCurrentKnoten = node.get();
    EXPECT_TRUE(Editor->ObjectJustCreated());
    Editor->StartEdit();

    TModalDialogDriver driver;
    driver.ExpectClick(u"&No"_s);
    Editor->UndoEdit();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, u"Cancel edits"_s);
    EXPECT_EQ(driver.Records()[0].Text.simplified(),
              u"Do you really want to stop editing and delete the object just created?"_s);
    EXPECT_EQ(driver.Records()[0].DefaultButton, u"&No"_s);
    // After No the node must not have been announced as removed.
    EXPECT_TRUE(main->Commands().isEmpty());
    EXPECT_TRUE(Editor->InEditMode);

    driver.ExpectClick(u"&Yes"_s);
    Editor->UndoEdit();
    ASSERT_FALSE(main->Commands().isEmpty());
    EXPECT_EQ(main->Commands()[0].first, kmc_NodeRemoved) << "the node leaves the method windows first";
    // The node dies with the test body, before TearDown frees the editor, so the editor must not
    // keep the pointer.
    Editor->FCurrentKnoten = nullptr;
}

TEST_F(BaseEditModeTest, CancellingOnAClassPanelWithoutChangesAsksNothing)
{
    CreateEditor();
    Editor->GBActEditor = TITEditor;
    // The class panel takes the place of the notebook as page control, which is enough for
    // StartEdit.
    Editor->EditClass = new TKolvexClassEditPanel(Editor->ScrollWinContent);
    Editor->StartEdit();
    ASSERT_TRUE(Editor->InEditMode);
    // Clears the flags left from building the object, so the next check can confirm that there is
    // nothing to lose.
    Editor->KolvexObject->TABLES_ResetUpdateFlags();
    ASSERT_FALSE(Editor->KolvexObject->TABLES_CalculateUpdated());
    // No click is queued, so a box that opens after all ends up in Unexpected and is reported
    // below with its title and text.
    TModalDialogDriver driver(300);
    Editor->UndoEdit();
    EXPECT_TRUE(driver.Records().isEmpty());
    for (const TModalDialogRecord& box : driver.Unexpected())
        ADD_FAILURE() << box.Title.toStdString() << ": " << box.Text.toStdString();
    EXPECT_FALSE(Editor->InEditMode);
}

TEST_F(BaseEditModeTest, InputErrorsRefuseLeavingTheObjectAndTheRecord)
{
    CreateEditor();
    // The first layer has no text but a second one follows, which the input check refuses.
    AddLayer("");
    AddLayer("Sand");
    TTitelNote* note = ShowNotebook(1);
    Editor->StartEdit();
    ASSERT_TRUE(Editor->InEditMode);

    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    EXPECT_FALSE(Editor->CanChangeNode(true));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, u"More layers follow - spaces are not allowed here."_s);

    // The argument decides only whether the error is shown: the change is refused either way, but
    // with false the count of boxes stays at 1.
    EXPECT_FALSE(Editor->CanChangeNode(false)) << "refused silently";
    EXPECT_EQ(driver.Records().size(), 1);

    // Leaving edit mode is refused and the button is pressed again.
    driver.ExpectClick(u"OK"_s);
    PressEdit(false);
    EXPECT_TRUE(Editor->InEditMode);
    EXPECT_TRUE(EditButton()->isChecked());

    // So is the move to the next layer.
    driver.ExpectClick(u"OK"_s);
    Editor->NavigateRecord(3);
    EXPECT_EQ(note->ActDS(), 1);
    // One box each from CanChangeNode(true), releasing the button and the move to another record.
    // Once the text is filled in, no fourth one appears.
    EXPECT_EQ(driver.Records().size(), 3);

    note->SetFieldValue(u"LTEXT"_s, u"Clay"_s);
    EXPECT_TRUE(Editor->CanChangeNode(true));
    EXPECT_EQ(driver.Records().size(), 3);
}

TEST_F(BaseEditModeTest, TheMainWindowsNodeChangeIsRefusedWhileTheInputIsFaulty)
{
    TKolvexMainWindowStub* main = MainWindow();
    RegisterLayersEditorMethods(main->MethodHandler());
    TKOwned<TBasTestNode> first = TK_Kolvex::CreateRoot<TBasTestNode>();
    TKOwned<TBasTestNode> second = TK_Kolvex::CreateRoot<TBasTestNode>();
    // The main window opens the editor here, so that its own node change goes through it. The
    // object and page are then put in by hand, as CreateEditor would do.
    auto* editor = qobject_cast<TBAS_EDITOR*>(
        main->ShowKolvexMethod(CWT_BASEditor, -1, nullptr, {}, first.get(), ewpt_Ignore, QPoint()));
    ASSERT_NE(editor, nullptr);
    ProcessEvents();
    // Drops the commands from opening the window, so that the kmc_StartMethod found below can only
    // come from the refused change.
    main->ClearCommands();
    Editor = editor;
    Editor->KolvexObject = Object.release();
    Editor->GBActEditor = SCHEditor;
    AddLayer("");
    AddLayer("Sand");
    TTitelNote* note = ShowNotebook(1);
    Editor->StartEdit();

    TModalDialogDriver driver;
    driver.ExpectClick(u"OK"_s);
    EXPECT_FALSE(main->ChangeNode(second.get(), false));
    ProcessEvents();
    EXPECT_EQ(driver.Records().size(), 1) << "the faulty field is shown";
    EXPECT_EQ(Editor->KOMClass(), first.get()) << "the node stays";
    EXPECT_TRUE(main->Commands().contains(TKolvexMainWindowStub::TCommand(kmc_StartMethod, CWT_BASEditor)))
        << "the editor comes up again";
    // The refused change has neither dropped the faulty layer nor added one.
    EXPECT_EQ(Layers->GetRecordCount(), 2);

    // With valid input the edits are posted and the editor takes the new node, still editing.
    note->SetFieldValue(u"LTEXT"_s, u"Clay"_s);
    EXPECT_TRUE(main->ChangeNode(second.get(), false));
    EXPECT_EQ(Editor->KOMClass(), second.get());
    EXPECT_TRUE(Editor->InEditMode);
    EXPECT_EQ(driver.Records().size(), 1);
    main->Methods().CloseKolvexMethod(CWT_BASEditor);
    ProcessEvents();
    // The main window has closed the form, so TearDown must not free it again.
    Editor = nullptr;
}

TEST_F(BaseEditModeTest, DataChangedByTheMeasurementsDocumentsOrImportLockTheirIntervals)
{
    TKolvexMainWindowStub* main = MainWindow();
    main->MethodHandler().RegisterMethod(CWT_MESEditor, {MethodClassOf<TMeasurementEditorDouble>(), CWS_NoModal, MPS_All});
    TKOwned<TRecordingProject> project = TK_Kolvex::CreateRoot<TRecordingProject>();
    TKOwned<TBasTestNode> node = TK_Kolvex::CreateRoot<TBasTestNode>();
    CreateEditor();
    Editor->FDatabaseProject = project.get();
    Editor->FCurrentKnoten = node.get();
    // Counts how often the project was told to set its marks, read from the calls it recorded.
    const auto marks = [&project] { return int(project->Hooks.count(u"marks at runtime"_s)); };

    // The count runs 0 for an unrelated sender, then 3 after one call from each of the three that
    // matter. With the measurement editor open and editing it stays 3, rises to 4 once that editor
    // has stopped editing, and stays 4 when there is no project.
    Editor->HandleObjDataChange(CWT_GrfMain);
    EXPECT_EQ(marks(), 0) << "other senders change nothing";
    Editor->HandleObjDataChange(CWT_ADCManager);
    Editor->HandleObjDataChange(CWT_ImportMeasurementData);
    Editor->HandleObjDataChange(CWT_MESEditor);
    EXPECT_EQ(marks(), 3) << "the measurement editor is not open";

    main->ShowKolvexMethod(CWT_MESEditor, -1, nullptr, {}, node.get(), ewpt_Ignore, QPoint());
    TMeasurementEditorDouble::Editing = true;
    Editor->HandleObjDataChange(CWT_MESEditor);
    EXPECT_EQ(marks(), 3) << "the measurement editor still edits";
    TMeasurementEditorDouble::Editing = false;
    Editor->HandleObjDataChange(CWT_MESEditor);
    EXPECT_EQ(marks(), 4);

    Editor->FDatabaseProject = nullptr;
    Editor->HandleObjDataChange(CWT_ADCManager);
    EXPECT_EQ(marks(), 4) << "nothing without a project";
    // Node and project belong to this test body and go before the editor does, so both pointers in
    // the editor are cleared.
    Editor->FCurrentKnoten = nullptr;
    ProcessEvents();
}

TEST_F(BaseEditModeTest, LeavingEditModeSavesAndKeepsItWhenTheSaveFails)
{
    TKOwned<TRecordingProject> project = TK_Kolvex::CreateRoot<TRecordingProject>();
    // Read-only, so that the save fails after the user has agreed to it.
    project->ProjectParams()->SetPrjOptions(TKClass_ProjectParams::PrjOptReadOnly);
    CreateEditor();
    AddLayer("Sand");
    TTitelNote* note = ShowNotebook(1);
    Editor->FDatabaseProject = project.get();
    Editor->ValidKOMClass = validgc_SingleObject;
    Editor->StartEdit();
    note->SetFieldValue(u"LTEXT"_s, u"Clay"_s);

    // The project asks whether to save; the write-protected project then fails, the window
    // stays in edit mode and the error passes on.
    TModalDialogDriver driver;
    driver.ExpectClick(u"&Yes"_s);
    // The queued Yes starts the save, its error passes through the button handler, and the edit
    // mode must still be on afterwards so that the input can be corrected or cancelled.
    EXPECT_THROW(PressEdit(false), EKolvexError);
    EXPECT_TRUE(Editor->InEditMode);
    EXPECT_TRUE(EditButton()->isChecked());
    EXPECT_TRUE(project->LastSaveLocFailed);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(driver.Records()[0].Text.contains(u"changed"_s)) << driver.Records()[0].Text.toStdString();

    // Saving cleared the page; the page comes back, the user types on and then cancels, which
    // clears the failed-save mark.
    note = ShowNotebook(1);
    // ShowNotebook creates its page outside edit mode while the editor is still in it, so the new
    // page is brought in line by hand.
    note->SetEditMode(true, false);
    note->SetFieldValue(u"LTEXT"_s, u"Silt"_s);
    driver.ExpectClick(u"&Yes"_s);
    Press(104);
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[1].Title, u"Cancel edits"_s);
    // The second Yes was used up by the cancel box, so no further question was expected or asked.
    EXPECT_EQ(driver.PendingActions(), 0);
    EXPECT_FALSE(Editor->InEditMode);
    EXPECT_FALSE(project->LastSaveLocFailed);
    Editor->FDatabaseProject = nullptr;
}

TEST_F(BaseEditModeTest, ALastLayerAboveTheEndDepthIsQuestionedInTheLocalesForm)
{
    CheckLastLayerDepth();
    // Set while the fixture still holds the object; CreateEditor empties Object.
    Object->GENDATA_SetFieldContentReal(u"ZCOORDE"_s, 6.0, true);
    CreateEditor();
    AddLayer("Sand", "2.0");
    // Only the last layer counts: it ends at 4.5 and the end depth is 6.0, so the question comes
    // up.
    AddLayer("Clay", "4.5");
    ShowNotebook(2);
    Editor->StartEdit();

    // Each row gives the locale, the answer, the expected result and the depth as the box must
    // print it: 6.0 becomes 6.00 in the US form and 6,00 in the German one. The third row is asked
    // again after the Yes of the second, so that answer is not remembered.
    struct Row {
        QLocale Locale;
        const char* Button;
        bool Result;
        const char* Depth;
    } rows[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "&No", false, "6.00"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "&Yes", true, "6.00"},
        {QLocale(QLocale::German, QLocale::Germany), "&No", false, "6,00"},
    };
    for (const Row& row : rows) {
        InstallFormatSettings(FormatSettingsFromLocale(row.Locale));
        // A new driver for each row, so its records start empty and exactly one box is expected.
        TModalDialogDriver driver;
        driver.ExpectClick(QString::fromLatin1(row.Button));
        EXPECT_EQ(Editor->CanChangeNode(true), row.Result) << row.Button << " " << row.Depth;
        ASSERT_EQ(driver.Records().size(), 1) << row.Depth;
        const TModalDialogRecord& box = driver.Records()[0];
        EXPECT_EQ(box.Title, u"Input control"_s);
        EXPECT_EQ(box.DefaultButton, u"&Yes"_s);
        EXPECT_TRUE(box.Text.contains(u"("_s + QString::fromLatin1(row.Depth) + u" m)"_s)) << box.Text.toStdString();
    }

    // Layers reaching the end depth, or a check done already, ask nothing.
    TModalDialogDriver driver(300);
    // GetRecord(1) is the second and last layer. At 6.0 it reaches the end depth; put back to 4.5
    // it would be questioned again, but the flag set below marks the check as done.
    Layers->GetRecord(1)->SetValue(Layers->GetTableStructure()->GetDepthToFldNr(), u"6.0"_s);
    EXPECT_TRUE(Editor->CanChangeNode(true));
    Layers->GetRecord(1)->SetValue(Layers->GetTableStructure()->GetDepthToFldNr(), u"4.5"_s);
    Editor->KolvexObject->LastLayerDepthChecked = true;
    EXPECT_TRUE(Editor->CanChangeNode(true));
    EXPECT_TRUE(driver.Records().isEmpty());
    // Outside edit mode nothing is checked either.
    Editor->KolvexObject->LastLayerDepthChecked = false;
    Editor->SetEditModeFlag(false);
    // Called directly, so the result comes from the depth check alone and not from the other input
    // checks.
    EXPECT_TRUE(Editor->WarnLastLayerDepth(true));
    EXPECT_TRUE(driver.Records().isEmpty());
}

TEST_F(BaseEditModeTest, TheCheckIsOffWithoutTheDatabaseOption)
{
    // The same gap as in the test before, 4.5 against 6.0, but CheckLastLayerDepth is not called,
    // so the option is not set and no box may appear.
    Object->GENDATA_SetFieldContentReal(u"ZCOORDE"_s, 6.0, true);
    CreateEditor();
    AddLayer("Clay", "4.5");
    ShowNotebook(1);
    Editor->StartEdit();
    TModalDialogDriver driver(300);
    EXPECT_TRUE(Editor->CanChangeNode(true));
    EXPECT_TRUE(driver.Records().isEmpty());
}

} // namespace
} // namespace Meth_BaseEdit_EditMode_test
