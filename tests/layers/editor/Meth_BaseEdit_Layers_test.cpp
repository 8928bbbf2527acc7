// The layer page's commands of the object data editor on the test borehole: the full-text
// editor and its refusals, the switch between main layers and sub-layers, empty layer records,
// the copy of field layers into laboratory layers and the general-data page by layer table.

#include "layers/editor/Meth_BaseEdit.h"

#include "config/TK_Mask.h"
#include "config/TK_MaskItems.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/util/KolvexInteraction.h"
#include "layers/LayersStart.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/TK_UGL_SampleData.h"
#include "layers/TK_UGL_Samples.h"
#include "layers/TK_UGL_SubLayers.h"
#include "layers/editor/Kl_GraphicBox.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "layers/editor/LayersEditorStart.h"
#include "layers/editor/LayerTextDisplay.h"
#include "layers/editor/SynLayerEdit.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "tests/ui/forms/IconTheme_fixture.h"

#include <QtWidgets/QAbstractButton>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Meth_BaseEdit_Layers_test {
namespace {

// Tags by which the tests find the editor's tool buttons through ToolButton, SetToolDown and Down.
// The last two are the pair for main layers and sub-layers, of which the button of the shown level
// must be pressed.
constexpr int kTagFullText = 118;
constexpr int kTagPrevGraph = 126;
constexpr int kTagSVZMain = 171;
constexpr int kTagSVZSub = 172;

// Lets a test decide whether the current node may be left. With Refuse set, CanChangeNode answers
// false whatever its argument is, and the commands under test have to stop without changing the
// page.
class TLayerEditor : public TBAS_EDITOR {
public:
    using TBAS_EDITOR::TBAS_EDITOR;
    bool Refuse = false;
    bool CanChangeNode(bool) override { return !Refuse; }
};

// A layer mask with one edit for the field SOIL, on as many pages as asked.
TKolvexSharedMask SoilMask(const QString& descriptor = u"LAYMASK"_s, int pages = 1)
{
    TKolvexSharedMask mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
    mask->SetDescriptor(descriptor);
    mask->SetWidth(400);
    mask->SetHeight(200);
    // Page names count from 0, so five pages are called "Page 0" to "Page 4".
    for (int p = 0; p < pages; ++p) {
        TKClass_MaskPage* page = mask->GetMaskPages()->AddPage();
        page->SetName(u"Page %1"_s.arg(p));
        // The cast relies on AddItem creating an item of the class it is given.
        auto* edit = static_cast<TKClass_MaskItem_Edit*>(page->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Edit>()));
        edit->SetBounds(8, 8, 200, 21);
        // The edit is bound by field name, so the same mask serves LAYERS and LAYERS2, which both
        // receive a SOIL field in SetUp.
        edit->SetFieldName(u"SOIL"_s);
        edit->SetEnabled(true);
    }
    return mask;
}

// The fixture builds one editor with a test borehole, replaces the choice of input masks and
// records messages and questions instead of showing them. Tests first fill the table or change its
// structure, then open the layer page with ShowLayers, and then run a command. SetUp and TearDown
// are public and can be repeated within a test, which the table of refusals uses.
class BaseEditLayersTest : public BaseEditFixture {
public:
    void SetUp() override
    {
        BaseEditFixture::SetUp();
        // Options stored by an earlier test, such as the preview toggle, would otherwise decide
        // how this editor starts.
        EraseSystemRegistrySection(kBasEditOptionsKey, kBasEditOptionsSection);
        // General data gets GeneralMask, which stays null until a test sets it, and any other mask
        // type gets a new one-page SoilMask. The hook captures the fixture, so TearDown has to put
        // the previous one back before the fixture is gone.
        FPreviousHook = SetSelectInputMaskHook(
            [this](TKClass_InputMaskRegistration&, const QStringList&, TKolvexMaskType type) -> TKolvexSharedMask {
                return type == kmaskt_GeneralData ? GeneralMask : SoilMask();
            });
        Guard = std::make_unique<TKInteractionGuard>(Interaction);
        Editor = NewEditor();
        // Both layer tables get the two extra fields before a test asks for the tables. The
        // positions follow the current count, so LAYCNT comes first and SOIL directly after it.
        for (const QString& table : {u"LAYERS"_s, u"LAYERS2"_s}) {
            // LOCID, RECID, DEPTH (the layer id of a depth-numbered table), then the counter.
            TKClass_FieldDefs* fields = Structure(table)->FieldDefs();
            fields->AddField(u"LAYCNT"_s, u"N"_s, 4, 0, quint16(fields->Count() + 1), 0, u"counter"_s);
            fields->AddField(u"SOIL"_s, u"C"_s, 20, 0, quint16(fields->Count() + 1), 0, u"soil"_s);
        }
    }
    void TearDown() override
    {
        if (Editor)
            Editor->Free();
        // Events left by the editor are handled while the mask hook and the recording guard are
        // still in place. After that they are taken down in the reverse order of their
        // installation.
        ProcessEvents();
        Guard.reset();
        SetSelectInputMaskHook(FPreviousHook);
        BaseEditFixture::TearDown();
    }

    TLayerEditor* NewEditor()
    {
        auto* editor = NewShownEditor<TLayerEditor>(900, 600);
        editor->KolvexObject = NewTestObject().release();
        // Just the address matters, as it makes the database pointer non-null. Behind it lies a
        // plain int, so a test must not take a path that reads a database through it.
        editor->FDatabase = reinterpret_cast<TPJO_Database*>(&FDatabase);
        editor->ValidKOMClass = validgc_SingleObject;
        return editor;
    }
    // Returns the structure from the object's type definitions, so an option set through it
    // affects the editor at once, even when the page has already been shown.
    TKClass_TableStructure* Structure(const QString& descriptor) const
    {
        return Editor->KolvexObject->GetObjectTypeDefinitions()->GetTableStructures()->TableStructureByDescriptor(
            descriptor);
    }
    TKClass_Table* Layers() const { return Editor->KolvexObject->TABLES_TableNeeded(u"LAYERS"_s); }
    // Looked up by name at each call, because the index depends on how many fields the structure
    // had before SetUp added its own.
    qint32 Soil() const { return Layers()->GetFieldDefs()->FindFieldIndex(u"SOIL"_s); }
    // Depth numbering for LAYERS: every row is (layer id, counter, soil); counter 0 is a main layer.
    void MakeDepthNumbered(std::initializer_list<std::tuple<int, int, const char*>> rows)
    {
        TKClass_TableStructure* structure = Structure(u"LAYERS"_s);
        structure->Description()->SetOptionBit(TKClass_TableDescription::OptDepthNumb, true);
        // The row {2, 1, "Silt"} becomes the first component of layer 2, whose main record is {2,
        // 0, "Clay"}. Records are appended in the order given and are not sorted by layer id.
        for (const auto& [id, counter, soil] : rows) {
            TKClass_Record* record = Layers()->AppendRecord();
            record->SetValue(structure->GetDepthLayerIDFld(), QString::number(id));
            record->SetValue(structure->GetDepthLayerCntFld(), QString::number(counter));
            record->SetValue(Soil(), QString::fromLatin1(soil));
        }
    }
    // Leaves the layer id and the counter unset, which is enough for tables without depth
    // numbering.
    void AddPlainLayers(std::initializer_list<const char*> soils)
    {
        for (const char* soil : soils)
            Layers()->AppendRecord()->SetValue(Soil(), QString::fromLatin1(soil));
    }
    // Null when no mask is shown, for instance while the full-text editor is open. Switching pages
    // can replace the notebook, so tests call this again after a command instead of keeping the
    // pointer.
    TTitelNote* Note() const { return dynamic_cast<TTitelNote*>(Editor->EditNote); }
    // The record number counts from 1, unlike GetRecord, which counts from 0. The old page is
    // cleared before the new one is built, and the events are processed so that the tests see the
    // finished page.
    void ShowLayers(qint32 record = 1)
    {
        Editor->SetActEditor(SCHEditor);
        Editor->ClearMethod();
        Editor->ShowActEditor(record);
        ProcessEvents();
    }
    // A missing button also counts as not pressed, so a false result alone does not show that the
    // button exists.
    bool Down(int tag) const { return Editor->ToolButton(tag) && Editor->ToolButton(tag)->isChecked(); }

    TKRecordingInteraction Interaction;
    std::unique_ptr<TKInteractionGuard> Guard;
    TKolvexSelectInputMaskHook FPreviousHook;
    TKolvexSharedMask GeneralMask;
    TLayerEditor* Editor = nullptr;
    int FDatabase = 0;
};

// ---------------------------------------------------------------------------------------------
// The full-text editor

TEST_F(BaseEditLayersTest, TheFullTextEditorIsRefusedWithTheMessageOfItsReason)
{
    using D = TKClass_TableDescription;
    // Every row prepares the table in its own way before the page is shown. The rows cover a
    // usable table and four reasons for a refusal, each with its exact message.
    struct Row {
        const char* name;
        std::function<void(BaseEditLayersTest&)> setUp;
        const char* message;   // null: the editor is shown
    };
    const Row rows[] = {
        {"usable", [](auto& t) { t.AddPlainLayers({"Sand"}); }, nullptr},
        {"field divider in a text", [](auto& t) { t.AddPlainLayers({"Sand", "Clay/Silt"}); },
         "The text editor is not available because the field divider '/' has already been used during the input !"},
        {"no record deletion",
         [](auto& t) { t.Structure(u"LAYERS"_s)->Description()->SetOptionBit(D::OptNoDeleteRecord, true); },
         "The ful-text editor cannot be used for this borehole log,because cut/paste are disabled ."},
        {"depth-numbered, not a SEP3 table", [](auto& t) { t.MakeDepthNumbered({{1, 0, "Sand"}}); },
         "The full text editor cannot be used for this borehole log."},
        {"read-only field from the third on",
         [](auto& t) {
             // SOIL lies behind LOCID, RECID, DEPTH and LAYCNT, so it falls in the range where a
             // read-only field rules out the text editor.
             TKClass_FieldDef* field = t.Structure(u"LAYERS"_s)->FieldDefs()->GetFieldDef(t.Soil());
             field->SetOptionBit(TKClass_FieldDef::OptIsReadOnly, true);
         },
         "The text editor is not available for this data-table."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Options and records stay in the object, so each row needs a new one. The framework has
        // already run SetUp once, hence TearDown comes first, and its final TearDown matches the
        // last SetUp made here.
        TearDown();
        SetUp();
        row.setUp(*this);
        ShowLayers();
        ASSERT_NE(Note(), nullptr) << "the page starts on the input mask";
        // The recorder is a member and survives the repeated SetUp. Without clearing it, the
        // refusal of the row before would be counted again.
        Interaction.Notices.clear();
        Editor->SwitchToFullTextEditor();
        if (!row.message) {
            EXPECT_TRUE(Interaction.Notices.isEmpty());
            // Success replaces one editor by the other: the text editor exists and the mask
            // notebook is gone.
            EXPECT_TRUE(Editor->TheSchichtFull);
            EXPECT_NE(Editor->KlarNote, nullptr);
            EXPECT_EQ(Editor->EditNote, nullptr);
            continue;
        }
        // A refusal gives exactly one message and must leave the page as it was, including the
        // button, which may not stay pressed.
        ASSERT_EQ(Interaction.Notices.size(), 1);
        EXPECT_EQ(Interaction.Notices[0].Msg, QString::fromUtf8(row.message));
        EXPECT_EQ(Interaction.Notices[0].Caption, u"Text editor"_s);
        EXPECT_EQ(Interaction.Notices[0].DlgType, mtInformation);
        EXPECT_FALSE(Editor->TheSchichtFull);
        EXPECT_EQ(Editor->KlarNote, nullptr);
        EXPECT_NE(Note(), nullptr) << "the mask stays";
        EXPECT_FALSE(Down(kTagFullText));
    }
}

TEST_F(BaseEditLayersTest, RefusalReasonsMapToTheirMessagesAndNoObjectCountsAsNotUsable)
{
    // Reason 0 maps to message number 0, and reasons 1 and 6 share number 2231. The numbers are
    // checked here apart from the texts, which the test above compares.
    const std::pair<qint32, quint16> rows[] = {{0, 0}, {1, 2231}, {3, 2232}, {4, 2275}, {5, 2296}, {6, 2231}};
    for (const auto& [reason, message] : rows)
        EXPECT_EQ(TBAS_EDITOR::FullTextRefusalMessage(reason), message) << reason;
    SystemInputMaskRegistration()->LastUsedLayerTable = u"NOSUCH"_s;
    EXPECT_EQ(Editor->FullTextRefusalReason(), 1) << "no table structure";
    // The table name is still the unknown one from above, yet the answer changes from 1 to 5. The
    // missing object is thus recognised before the table is looked at.
    FreeAndNil(Editor->KolvexObject);
    EXPECT_EQ(Editor->FullTextRefusalReason(), 5);
}

TEST_F(BaseEditLayersTest, TheFullTextEditorKeepsTheRecordAndIsNotOpenedWhenTheNodeMayNotBeLeft)
{
    AddPlainLayers({"Sand", "Clay", "Gravel"});
    ShowLayers(2);
    ASSERT_EQ(Note()->ActDS(), 2);
    // The same command is tried twice on the same page, first refused and then allowed, so the
    // refusal must not leave a state behind that blocks the second attempt.
    Editor->Refuse = true;
    Editor->SwitchToFullTextEditor();
    EXPECT_FALSE(Editor->TheSchichtFull);
    EXPECT_NE(Note(), nullptr);
    Editor->Refuse = false;
    Editor->SwitchToFullTextEditor();
    ASSERT_NE(Editor->KlarNote, nullptr);
    const auto* layerText = dynamic_cast<const TSynLayerEdit*>(Editor->KlarNote);
    ASSERT_NE(layerText, nullptr);
    // Three layers need at least one line each. More lines are accepted, as the exact wording of
    // the text is not the subject here.
    EXPECT_GE(layerText->GetLineCount(), 3);
}

// ---------------------------------------------------------------------------------------------
// Main layers and sub-layers

TEST_F(BaseEditLayersTest, SubLayersOfALayerWithoutComponentsAreRefusedOutsideEditMode)
{
    // Layer 1 consists of its main record alone, while layer 2 has the components 1 and 2. Record
    // 1 is therefore the case without anything to switch to.
    MakeDepthNumbered({{1, 0, "Sand"}, {2, 0, "Clay"}, {2, 1, "Silt"}, {2, 2, "Peat"}});
    ShowLayers(1);
    ASSERT_NE(Note(), nullptr);
    // Pressing the button first shows that the refusal presses the main-layer button again and
    // does not merely leave it untouched.
    Editor->SetToolDown(kTagSVZSub, true);   // the user pressed the sub-layer button
    Editor->SwitchMainSubLayers(false);
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Msg, u"This layer contains no component description."_s);
    EXPECT_EQ(Interaction.Notices[0].Caption, u"Sublayer description"_s);
    // An ActLayerID of -1 stands for the main layers, any other value for the layer whose
    // components are shown.
    EXPECT_EQ(Editor->ActLayerID, -1);
    EXPECT_TRUE(Down(kTagSVZMain));
    EXPECT_EQ(Note()->ActDS(), 1);
    EXPECT_EQ(Layers()->GetRecordCount(), 4) << "nothing is created";
}

TEST_F(BaseEditLayersTest, SubLayersOpenOnTheirFirstAndTheReturnShowsTheMainLayerAgain)
{
    MakeDepthNumbered({{1, 0, "Sand"}, {2, 0, "Clay"}, {2, 1, "Silt"}, {2, 2, "Peat"}});
    ShowLayers(2);
    ASSERT_EQ(Note()->ActDS(), 2);
    Editor->SwitchMainSubLayers(false);
    EXPECT_TRUE(Interaction.Notices.isEmpty());
    // Two different numbers are kept: ActLayerID is the id of the layer, ActMainDS the record to
    // return to. Both happen to be 2 here.
    EXPECT_EQ(Editor->ActLayerID, 2);
    EXPECT_EQ(Editor->ActMainDS, 2);
    ASSERT_NE(Note(), nullptr);
    // Counting starts again at 1 among the components of the layer. "Silt" is the third record of
    // the table but the first with layer id 2 and a counter above 0.
    EXPECT_EQ(Note()->ActDS(), 1);
    EXPECT_EQ(Note()->ActLayerID, 2);
    EXPECT_EQ(Note()->WorkRecord()->GetValue(Soil()), u"Silt"_s);
    EXPECT_TRUE(Down(kTagSVZSub));
    Editor->SwitchMainSubLayers(false);
    EXPECT_EQ(Editor->ActLayerID, 2) << "already on the sub-layers";
    Editor->SwitchMainSubLayers(true);
    EXPECT_EQ(Editor->ActLayerID, -1);
    ASSERT_NE(Note(), nullptr);
    // The return goes back to main record 2 and not to the first one, which is what ActMainDS was
    // kept for.
    EXPECT_EQ(Note()->ActDS(), 2);
    EXPECT_EQ(Note()->WorkRecord()->GetValue(Soil()), u"Clay"_s);
    EXPECT_TRUE(Down(kTagSVZMain));
    // Switching there and back must not leave an additional empty record in the table.
    EXPECT_EQ(Layers()->GetRecordCount(), 4);
}

TEST_F(BaseEditLayersTest, InEditModeAnEmptyMainLayerAsksForItsDescriptionFirst)
{
    // The empty main layer is the third record although its id is 2. ShowLayers takes the
    // position, so 3 is the number to show.
    MakeDepthNumbered({{1, 0, "Sand"}, {3, 0, "Gravel"}, {2, 0, ""}});
    Editor->InEditMode = true;
    ShowLayers(3);
    ASSERT_NE(Note(), nullptr);
    ASSERT_TRUE(Note()->MaskIsEmpty());
    Editor->SwitchMainSubLayers(false);
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Msg,
              u"Please first enter the main layer description before specifying the components."_s);
    EXPECT_EQ(Interaction.Notices[0].Caption, u"Input control"_s);
    EXPECT_EQ(Editor->ActLayerID, -1);
    EXPECT_TRUE(Down(kTagSVZMain));

    // A described main layer without components may get its first one in edit mode.
    Interaction.Notices.clear();
    // Record 1 is the layer "Sand" with id 1. It has no components, but in edit mode this is no
    // reason to refuse, so the switch goes through and ActLayerID becomes 1.
    ShowLayers(1);
    Editor->SwitchMainSubLayers(false);
    EXPECT_TRUE(Interaction.Notices.isEmpty());
    EXPECT_EQ(Editor->ActLayerID, 1);

    // A read-only table has nothing to add: the components it lacks are reported.
    Editor->SwitchMainSubLayers(true);
    // The editor is still in edit mode, so it is the read-only option alone that brings back the
    // message for missing components. Record 2 is "Gravel", which has none.
    Structure(u"LAYERS"_s)->Description()->SetOptionBit(TKClass_TableDescription::OptReadOnly, true);
    Interaction.Notices.clear();
    ShowLayers(2);
    Editor->SwitchMainSubLayers(false);
    ASSERT_EQ(Interaction.Notices.size(), 1);
    EXPECT_EQ(Interaction.Notices[0].Msg, u"This layer contains no component description."_s);
}

TEST_F(BaseEditLayersTest, TheVersionPageSwitchLeavesOnlyWhenAllowedAndOnlyInItsDirection)
{
    constexpr int kTagSVZTIT = 169;
    AddPlainLayers({"Sand"});
    ShowLayers();
    // The layer page opens on the title, which is the starting point for both directions checked
    // below.
    ASSERT_TRUE(Editor->InSVZTit);
    Editor->SwitchLayerVersionPage(false);
    EXPECT_TRUE(Editor->InSVZTit) << "already on the title";
    Editor->Refuse = true;
    // The button is pressed before the command runs, as with a real click. The refused switch has
    // to undo that, otherwise the pressed button and the visible page would disagree.
    Editor->SetToolDown(170, true);   // the user pressed the data button
    Editor->SwitchLayerVersionPage(true);
    EXPECT_TRUE(Editor->InSVZTit);
    EXPECT_TRUE(Down(kTagSVZTIT)) << "the button of the shown page is pressed again";
    Editor->Refuse = false;
    // A value other than -1 is set beforehand to show that changing to the data page returns to
    // the main layers, instead of finding the -1 that was there anyway.
    Editor->ActLayerID = 4;
    Editor->SwitchLayerVersionPage(true);
    EXPECT_FALSE(Editor->InSVZTit);
    EXPECT_EQ(Editor->ActLayerID, -1);
    EXPECT_TRUE(Down(kTagSVZMain));
    ASSERT_NE(Note(), nullptr);
    EXPECT_EQ(Note()->ActDS(), 1);
}

// ---------------------------------------------------------------------------------------------
// Empty layer records

TEST_F(BaseEditLayersTest, AnEmptyLastLayerRecordIsDroppedAndEveryOtherKept)
{
    // The shown record counts from 1 and the last column is the number of records left. Of
    // {"Sand", ""} with record 2 shown one remains, while {"", "Clay"} keeps both, because its
    // empty record is not the last.
    struct Row {
        const char* name;
        std::initializer_list<const char*> soils;
        qint32 shown;
        qsizetype left;
    };
    const Row rows[] = {
        {"empty last record", {"Sand", ""}, 2, 1},
        {"filled last record", {"Sand", "Clay"}, 2, 2},
        {"empty record not the last", {"", "Clay"}, 1, 2},
    };
    for (const Row& row : rows) {
        // The same rule has to hold on both ways, when the record is posted and when the user
        // moves on, so each row runs once through either method.
        for (const bool post : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (post ? ", posted" : ", navigated"));
            // The editor is kept for all six runs, so the records of the run before have to go
            // before new ones are added.
            Layers()->GetTableData()->ClearRecords();
            AddPlainLayers(row.soils);
            // The page must show the record before the call, as the row in question is the one
            // open in the mask.
            ShowLayers(row.shown);
            ASSERT_EQ(Note()->ActDS(), row.shown);
            if (post)
                Editor->PostOrDeleteEmptyLayerRecord();
            else
                Editor->DeleteEmptyLastLayerRecord();
            EXPECT_EQ(Layers()->GetRecordCount(), row.left);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Field layers into laboratory layers

TEST_F(BaseEditLayersTest, FieldLayersReplaceTheLaboratoryLayersOnlyWhenConfirmedAndWritable)
{
    // The copy works on these two table names, so the test tables are renamed before they are
    // first requested. The helpers Layers() and Soil() ask for LAYERS and are of no use after
    // this.
    RenameTable(*Editor->KolvexObject, u"LAYERS"_s, u"UXBOFLD"_s);
    RenameTable(*Editor->KolvexObject, u"LAYERS2"_s, u"UXBOLAB"_s);
    TKClass_Table* field = Editor->KolvexObject->TABLES_TableNeeded(u"UXBOFLD"_s);
    TKClass_Table* lab = Editor->KolvexObject->TABLES_TableNeeded(u"UXBOLAB"_s);
    const qint32 fieldSoil = field->GetFieldDefs()->FindFieldIndex(u"SOIL"_s);
    const qint32 labSoil = lab->GetFieldDefs()->FindFieldIndex(u"SOIL"_s);
    for (const char* soil : {"Sand", "Clay"})
        field->AppendRecord()->SetValue(fieldSoil, QString::fromLatin1(soil));
    lab->AppendRecord()->SetValue(labSoil, u"Lab"_s);
    // The laboratory table has to be the layer table in use, as it is the target of the copy.
    SystemInputMaskRegistration()->LastUsedLayerTable = u"UXBOLAB"_s;
    // Reads the table anew at each call, so the checks below compare its state after every
    // attempt.
    const auto labSoils = [&] {
        QStringList soils;
        for (qsizetype i = 0; i < lab->GetRecordCount(); ++i)
            soils.append(lab->GetRecord(i)->GetValue(labSoil));
        return soils;
    };

    // Read-only laboratory layers: not even the question.
    Structure(u"UXBOLAB"_s)->Description()->SetOptionBit(TKClass_TableDescription::OptReadOnly, true);
    Editor->CopyFieldLayersToLabLayers();
    EXPECT_TRUE(Interaction.Questions.isEmpty());
    EXPECT_EQ(labSoils(), QStringList{u"Lab"_s});
    Structure(u"UXBOLAB"_s)->Description()->SetOptionBit(TKClass_TableDescription::OptReadOnly, false);

    // The answer has to be queued before the command, which asks and goes on within the same call.
    Interaction.QueueAnswer(mrNo);
    Editor->CopyFieldLayersToLabLayers();
    ASSERT_EQ(Interaction.Questions.size(), 1);
    EXPECT_EQ(Interaction.Questions[0].Caption, u"Import layer data from the field classification"_s);
    EXPECT_TRUE(Interaction.Questions[0].Msg.startsWith(u"Do you really want to import the layer data"_s));
    EXPECT_EQ(labSoils(), QStringList{u"Lab"_s});

    Editor->Refuse = true;
    Editor->CopyFieldLayersToLabLayers();
    // The count stays at the one question from the attempt answered with No.
    EXPECT_EQ(Interaction.Questions.size(), 1) << "a node that may not be left asks nothing";
    Editor->Refuse = false;

    Interaction.QueueAnswer(mrYes);
    Editor->CopyFieldLayersToLabLayers();
    EXPECT_EQ(Interaction.Questions.size(), 2);
    // The old record "Lab" is gone and the field layers stand in their original order, so the copy
    // replaces the records and does not append to them.
    EXPECT_EQ(labSoils(), (QStringList{u"Sand"_s, u"Clay"_s}));
    EXPECT_EQ(field->GetRecordCount(), 2) << "the field layers stay";
}

// ---------------------------------------------------------------------------------------------
// The general-data page by layer table

TEST_F(BaseEditLayersTest, TheGeneralDataPageFollowsTheDigitOfTheLayerTable)
{
    struct Row {
        const char* mask;
        const char* table;
        qint32 page;
    };
    // The page is the last digit minus 1, so SCHICHT5 gives 4, and -1 means that no page is
    // chosen. SHSTMSVZ accepts 1 to 5, and PRADSVST accepts 3 but no longer 4. The mask name is
    // compared without regard to case, and a table name that is too short or ends in a letter
    // gives -1 as well.
    const Row rows[] = {
        {"SHSTMSVZ", "SCHICHT1", 0}, {"shstmsvz", "SCHICHT5", 4}, {"SHSTMSVZ", "SCHICHT6", -1},
        {"SHSTMSVZ", "SCHICHT0", -1}, {"SHSTMSVZ", "SCHICH3", -1}, {"SHSTMSVZ", "SCHICHTX", -1},
        {"PRADSVST", "SCHICHT3", 2}, {"PRADSVST", "SCHICHT4", -1}, {"OTHER", "SCHICHT2", -1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TBAS_EDITOR::GeneralDataMaskPageByLayerTable(QString::fromLatin1(row.mask),
                                                                QString::fromLatin1(row.table)),
                  row.page)
            << row.mask << " " << row.table;

    // The notebook of the general data opens that page.
    GeneralMask = SoilMask(u"SHSTMSVZ"_s, 5);
    // Page 0 has no items left, and the expected index is still 3, so an empty page must not shift
    // the numbering of the others.
    GeneralMask->GetMaskPages()->Page(0)->GetMaskItems()->Clear();
    SystemInputMaskRegistration()->LastUsedLayerTable = u"SCHICHT4"_s;
    Editor->ClearMethod();
    Editor->ShowActEditor(0);
    ASSERT_NE(Note(), nullptr);
    EXPECT_EQ(Note()->currentIndex(), 3);
}

// ---------------------------------------------------------------------------------------------
// Previews and the style-sheet choice

TEST_F(BaseEditLayersTest, TheGraphicPreviewToggleIsStored)
{
    AddPlainLayers({"Sand"});
    ShowLayers();
    // The button is set directly and ShowLayerPreview is called by hand, since the storing is done
    // there. Going from off to on covers both values and the visibility of the panel.
    for (const bool down : {false, true}) {
        Editor->ToolButton(kTagPrevGraph)->setChecked(down);
        Editor->ShowLayerPreview(1);
        // The default passed is the opposite of the expected value. If nothing had been stored,
        // the read would return that default and the check would fail.
        EXPECT_EQ(ReadSystemRegistryBool(kBasEditOptionsKey, kBasEditOptionsSection, u"GraphicPreview"_s, !down), down);
        EXPECT_EQ(Editor->GPPan->isVisibleTo(Editor), down);
    }
}

TEST_F(BaseEditLayersTest, TheStartInstallsTheStyleSheetChoiceAndTheStopRemovesIt)
{
    // The hook is emptied first, so that a function found after the start must come from the
    // startup steps. What was there before is put back in the last check.
    TUGLSelectStyleSheetHook before = SetUGLSelectStyleSheetHook({});
    TKStartupSteps steps;
    RegisterLayersEditorStartupSteps(steps);
    steps.Start(kstp_UserInterface);
    // Setting the hook returns the former one, which is the way to look at it. It is installed
    // again right after, so that Stop has something to remove.
    TUGLSelectStyleSheetHook installed = SetUGLSelectStyleSheetHook({});
    EXPECT_TRUE(bool(installed));
    SetUGLSelectStyleSheetHook(installed);
    steps.Stop();
    EXPECT_FALSE(bool(SetUGLSelectStyleSheetHook(before)));
}


// ---------------------------------------------------------------------------------------------
// The layer graphic follows the node of the class panel (command 101)

// Records what the editor's graphic box asks of its preview.
class TRecordingPreview final : public IKolvexLayerPreviewDocument {
public:
    // The list belongs to the caller and has to outlive the preview. In the fixture it is a
    // member, and the editor is freed in TearDown before the member goes.
    explicit TRecordingPreview(QStringList* calls)
        : FCalls(calls)
    {
    }
    void InitDrawOptions() override {}
    void AdHocLayerEdit_Init(TKClass_KolvexObject*, const QString&) override {}
    void AdHocLayerEdit_Change(TKClass_KolvexObject* Object, const QString& SVDesc, const QString& UGLINVID,
                               qint32 ActDS, qint32 ActLayerID, TKClass_Record* RuntimeRecord, TStringList&,
                               TStringList&) override
    {
        // One line of text per call keeps the comparison simple. Record 2 without a sample reads
        // "object LAYERS [] 2 -1 no record", with the sample id between the brackets.
        FCalls->append(u"%1 %2 [%3] %4 %5 %6"_s.arg(Object ? u"object"_s : u"none"_s, SVDesc, UGLINVID)
                           .arg(ActDS)
                           .arg(ActLayerID)
                           .arg(RuntimeRecord ? u"record"_s : u"no record"_s));
    }
    QSizeF PageSize() const override { return {200, 700}; }
    void StretchDraw(QPainter&, const QRectF&) override {}

private:
    QStringList* FCalls;
};

class BaseEditAdHocLayerTest : public BaseEditLayersTest {
public:
    void SetUp() override
    {
        // The factory is in place before the base SetUp creates the editor, so its graphic box
        // gets the recording preview whenever it asks for one.
        PreviousFactory = InstallKolvexLayerPreviewFactory(
            [this]() -> std::unique_ptr<IKolvexLayerPreviewDocument> { return std::make_unique<TRecordingPreview>(&Calls); });
        BaseEditLayersTest::SetUp();
    }
    void TearDown() override
    {
        // The editor is taken down first, while the borehole and the factory it may still use
        // exist. The borehole follows, and the previous factory comes back last.
        BaseEditLayersTest::TearDown();
        Borehole.reset();
        InstallKolvexLayerPreviewFactory(PreviousFactory);
    }

    TKolvexLayerPreviewFactory PreviousFactory;
    QStringList Calls;
    TKOwned<TKClass_UGL_Borehole> Borehole;
};

TEST_F(BaseEditAdHocLayerTest, NodeOfTheClassPanelRedrawsTheLayerGraphic)
{
    ShowLayers();
    ASSERT_NE(Editor->GraphicBox, nullptr);
    SystemInputMaskRegistration()->LastUsedLayerTable = u"LAYERS"_s;
    Borehole = TK_Kolvex::CreateRoot<TKClass_UGL_Borehole>();
    TKClass_UGL_Layers* layers = Borehole->GetLayerData()->GetUGL_Layers();
    for (const double bottom : {1.0, 2.5, 4.0})
        layers->AddLayer()->SetBottom(bottom);
    TKClass_UGL_Sample* sample = Borehole->GetSampleData()->GetUGL_Samples()->AddSample();
    sample->SetINVID(u"AB1234-7-1"_s);
    sample->GetLayerData()->GetUGL_Layers()->AddLayer();
    // This is the second layer of the sample, so the index expected for it is 1. The sample id is
    // what separates it from layer 1 of the borehole.
    TKClass_UGL_Layer* sampleLayer = sample->GetLayerData()->GetUGL_Layers()->AddLayer();

    // The editor's own class panel, showing the borehole.
    auto* panel = new TKolvexClassEditPanel(Editor);
    // The editor's own panel is remembered and put back at the end, as the member has to point to
    // the new panel while its messages are handled.
    TKolvexClassEditPanel* previousPanel = std::exchange(Editor->EditClass, panel);
    panel->InitLink(Editor, KolvexGClassPropertyChangeMessage(), true);
    panel->InitClassConnection(Borehole.get());
    const quint16 change = KolvexGClassPropertyChangeMessage();
    struct Row {
        const char* Label;
        TK_Kolvex* Node;
        QString Expected;
    };
    // The preview gets the layer's index counted from 0, so the third layer is 2. A node inside a
    // layer stands for that layer, and the borehole, which lies in none, gives -1.
    const Row rows[] = {
        {"the third layer", layers->Layer(2), u"object LAYERS [] 2 -1 no record"_s},
        {"a node inside the first layer", layers->Layer(0)->GetUGL_SubLayers(), u"object LAYERS [] 0 -1 no record"_s},
        {"the second layer of a sample", sampleLayer, u"object LAYERS [AB1234-7-1] 1 -1 no record"_s},
        {"the borehole itself", Borehole.get(), u"object LAYERS [] -1 -1 no record"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Label);
        // Selecting the node makes the panel report command 101, as a click does.
        Calls.clear();
        panel->CheckExpandNode(row.Node);
        ASSERT_EQ(panel->FrameHandler()->GetSelectedKolvexClass(), row.Node);
        // The report arrives as a message, so the graphic is not asked to redraw until the events
        // have been processed.
        ProcessEvents();
        // The same redraw may be requested more than once and counts as one. A request with other
        // values would remain in the list and fail the comparison.
        Calls.removeDuplicates();
        EXPECT_EQ(Calls, QStringList{row.Expected});
    }
    // On another page the node change leaves the graphic alone.
    Editor->GBActEditor = TITEditor;
    Calls.clear();
    PostKolvexMessage(Editor, change, 101, 0);
    ProcessEvents();
    EXPECT_TRUE(Calls.isEmpty());
    // The panel lets go of the borehole while it still exists, and the editor gets its old panel
    // back before this one is deleted. In another order one of them would hold a pointer to a
    // deleted object.
    panel->ClearClassConnection();
    Editor->EditClass = previousPanel;
    delete panel;
}

TEST_F(BaseEditAdHocLayerTest, EveryNodeOfTheGroundDescriptionShowsAThemedPicture)
{
    ShowLayers();
    // A borehole with layers, a sub layer, a sample with its own layer: every kind of node.
    Borehole = TK_Kolvex::CreateRoot<TKClass_UGL_Borehole>();
    TKClass_UGL_Layers* layers = Borehole->GetLayerData()->GetUGL_Layers();
    for (const double bottom : {1.0, 2.5})
        layers->AddLayer()->SetBottom(bottom);
    // The sub-layer is added so that the tree contains this kind of node as well, next to layers
    // and a sample.
    layers->Layer(0)->GetUGL_SubLayers()->AddSubLayer();
    TKClass_UGL_Sample* sample = Borehole->GetSampleData()->GetUGL_Samples()->AddSample();
    sample->SetINVID(u"AB1234-7-1"_s);
    sample->GetLayerData()->GetUGL_Layers()->AddLayer();

    auto* panel = new TKolvexClassEditPanel(Editor);
    TKolvexClassEditPanel* previousPanel = std::exchange(Editor->EditClass, panel);
    panel->InitLink(Editor, KolvexGClassPropertyChangeMessage(), true);
    panel->InitClassConnection(Borehole.get());
    // All nodes are opened before the pictures are collected, so that the deeper levels are part
    // of the check.
    ExpandEveryTreeNode(*panel);
    const QList<TImageUse> uses = TreeImageUses(*panel);
    QStringList nodes;
    for (const TImageUse& use : uses)
        nodes.append(use.User);
    // The lower bound guards against an empty or unopened tree, for which the next check would
    // pass without having looked at anything. On failure the names of the nodes found are printed.
    EXPECT_GE(uses.size(), 8) << nodes.join(u'\n').toStdString();
    EXPECT_EQ(UnresolvedImageUses(uses), QStringList());
    panel->ClearClassConnection();
    Editor->EditClass = previousPanel;
    delete panel;
}

} // namespace
} // namespace Meth_BaseEdit_Layers_test
