// The element list of a document or group and the drawing-layer frame with its layer dialog in a
// small document, driven as a user would; message boxes and pop-ups through the modal driver.
#include "graphics/window/frames/FRM_DLG_LayerProperties.h"
#include "graphics/window/frames/FRM_GroupElements.h"
#include "graphics/window/frames/FRM_Layers.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "tests/graphics/window/frames/EditorFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace ElementListLayerFrames_test {
namespace {

using Codes = QList<qintptr>;

// Button texts come from the same function as the program's captions, so the tests don't depend on
// the display language.
QString Yes()
{
    return MsgDlgButtonCaption(mbYes);
}
QString No()
{
    return MsgDlgButtonCaption(mbNo);
}
QString OK()
{
    return MsgDlgButtonCaption(mbOK);
}

// Reads the names in list order, which is drawing order: the last name is the element in front.
QStringList Names(const TKClass_GraphicObjects* List)
{
    QStringList names;
    for (qsizetype i = 0; i < List->Count(); ++i)
        names.append(List->Element(i)->Basic()->ElementName());
    return names;
}

// Reads the names in the order the view shows them, front first, which is the reverse of Names for
// the same list.
QStringList Rows(const TKFRM_GroupElements* Frame)
{
    QStringList rows;
    for (int i = 0; i < Frame->GroupView->Count(); ++i) {
        // The cast to an element is unchecked, so this helper is only for views whose rows carry
        // elements.
        const auto* element = static_cast<const TKClass_GraphicElementar*>(
            static_cast<const TK_Kolvex*>(Frame->GroupView->Item(i)->Object()));
        rows.append(element->Basic()->ElementName());
    }
    return rows;
}

// Replaces the selection. The numbers are rows of the view, where 0 is the front element, not
// positions in the list.
void SelectRows(TKFRM_GroupElements* Frame, std::initializer_list<int> Rows)
{
    Frame->GroupView->clearSelection();
    for (int row : Rows)
        Frame->GroupView->Item(row)->setSelected(true);
}

// Starts from the list g1, g2, g3 and checks after each move both the list and the code it posts.
// Each step builds on the order left by the one before, so steps can't be swapped.
TEST_F(EditorFramesTest, TheElementListShowsTheFrontOnTopAndMovesTheSelectionOnePlace)
{
    auto* frame = Open<TKFRM_GroupElements>(Group->GroupObjects(), Group);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Rows(frame), (QStringList{QStringLiteral("g3"), QStringLiteral("g2"), QStringLiteral("g1")}));
    // Nothing is selected yet, and the buttons stay off until something is.
    EXPECT_FALSE(frame->SB_Up->isEnabled());
    EXPECT_FALSE(frame->SB_Delete->isEnabled());

    SelectRows(frame, {2});   // g1, drawn first
    EXPECT_TRUE(frame->SB_Up->isEnabled());
    QTest::mouseClick(frame->SB_Up, Qt::LeftButton);
    // Up means towards the front, so g1 trades places with g2 and moves one place later in the
    // list.
    EXPECT_EQ(Names(Group->GroupObjects()), (QStringList{QStringLiteral("g2"), QStringLiteral("g1"), QStringLiteral("g3")}));
    EXPECT_EQ(Rows(frame), (QStringList{QStringLiteral("g3"), QStringLiteral("g1"), QStringLiteral("g2")}));
    EXPECT_EQ(frame->SelectedElements().value(0)->Basic()->ElementName(), QStringLiteral("g1")) << "stays selected";
    EXPECT_EQ(TakeCodes(), Codes{201}) << "a group's list";

    // A block at the front stays; the rest moves.
    SelectRows(frame, {0, 2});   // g3 and g2
    QTest::mouseClick(frame->SB_Up, Qt::LeftButton);
    // The view showed g3, g1, g2. g3 is already in front and stays, while g2 passes g1.
    EXPECT_EQ(Names(Group->GroupObjects()), (QStringList{QStringLiteral("g1"), QStringLiteral("g2"), QStringLiteral("g3")}));
    TakeCodes();
    SelectRows(frame, {0});
    QTest::mouseClick(frame->SB_Down, Qt::LeftButton);
    // Down is the reverse: g3 leaves the front and g2 takes its place.
    EXPECT_EQ(Names(Group->GroupObjects()), (QStringList{QStringLiteral("g1"), QStringLiteral("g3"), QStringLiteral("g2")}));
    EXPECT_EQ(TakeCodes(), Codes{201});

    // Dropped on a row: in front of it.
    SelectRows(frame, {2});   // g1
    // The view now shows g2, g3, g1, so row 2 is g1. Dropping it on row 0 puts it at the end of
    // the list, in front of g2.
    frame->MoveToRow(0);
    EXPECT_EQ(Names(Group->GroupObjects()), (QStringList{QStringLiteral("g3"), QStringLiteral("g2"), QStringLiteral("g1")}));
    EXPECT_EQ(TakeCodes(), Codes{201});

    // The document's own list reports 291.
    Handler->SetPropertyObject(nullptr);
    auto* top = Open<TKFRM_GroupElements>(Document->GetGraphicObjects(), Document.get());
    ASSERT_NE(top, nullptr);
    // Row 0 is the front element of the document, the rectangle on the Geology layer.
    SelectRows(top, {0});
    QTest::mouseClick(top->SB_Down, Qt::LeftButton);
    EXPECT_EQ(TakeCodes(), Codes{291});
}

// A single element has nowhere to go, so moving is off even when it is selected, while deleting
// stays possible.
TEST_F(EditorFramesTest, AGroupOfOneKeepsUpAndDownDisabled)
{
    auto* single = ObjectAs<TKClass_GraphicGroup>(
        Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_GraphicGroup>()));
    AddRectangle(single->GroupObjects(), 1, QStringLiteral("alone"));
    auto* frame = Open<TKFRM_GroupElements>(single->GroupObjects(), single);
    ASSERT_NE(frame, nullptr);
    SelectRows(frame, {0});
    EXPECT_FALSE(frame->SB_Up->isEnabled());
    EXPECT_FALSE(frame->SB_Down->isEnabled());
    EXPECT_TRUE(frame->SB_Delete->isEnabled());
    // Called directly because the disabled button would swallow a click; the method itself must
    // also do nothing.
    frame->MoveUp();
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// Runs the delete twice, once refused and once confirmed. The second run also checks that the
// document is told about the element and drops its selection.
TEST_F(EditorFramesTest, DeletingFromTheListAsksAndFreesThroughTheDocument)
{
    auto* frame = Open<TKFRM_GroupElements>(Group->GroupObjects(), Group);
    ASSERT_NE(frame, nullptr);
    SelectRows(frame, {1});   // g2
    {
        // Each answer gets a driver of its own, so the records of one run don't count in the next.
        TModalDialogDriver driver;
        driver.ExpectClick(No());
        QTest::mouseClick(frame->SB_Delete, Qt::LeftButton);
        ASSERT_EQ(driver.Records().size(), 1);
        // The question is the delete command's text with a question mark added.
        EXPECT_EQ(Flat(driver.Records()[0].Text), MessageText(1519) + u'?');
        EXPECT_EQ(driver.Records()[0].Title, MessageText(1732));
    }
    EXPECT_EQ(Group->GroupObjects()->Count(), 3) << "No changes nothing";
    EXPECT_TRUE(TakeCodes().isEmpty());

    // The document forgets the element before it is freed.
    TKClass_GraphicElementar* doomed = Group->GroupObjects()->Element(1);
    // The document is made to hold the element as its selection, so that there is a reference for
    // the delete to clear.
    Document->K4_SelectedElement = doomed;
    Document->K4_CountSelected = 1;
    QList<const TK_Kolvex*> told;
    // The callback notes the pointer and checks that the group still lists it, which proves the
    // order: first told, then removed.
    Document->OnElementDeleted = [&](const TK_Kolvex* element) {
        told.append(element);
        EXPECT_GE(Group->GroupObjects()->IndexOf(element), 0) << "told while still listed";
    };
    {
        TModalDialogDriver driver;
        driver.ExpectClick(Yes());
        QTest::mouseClick(frame->SB_Delete, Qt::LeftButton);
    }
    // The callback refers to a local list, so it has to be removed before the test ends and the
    // fixture frees the rest of the document.
    Document->OnElementDeleted = nullptr;
    // Only addresses are compared here. The element is gone and must not be read.
    EXPECT_EQ(told, (QList<const TK_Kolvex*>{doomed}));
    EXPECT_EQ(Document->K4_SelectedElement, nullptr);
    EXPECT_EQ(Names(Group->GroupObjects()), (QStringList{QStringLiteral("g1"), QStringLiteral("g3")}));
    EXPECT_EQ(Rows(frame), (QStringList{QStringLiteral("g3"), QStringLiteral("g1")}));
    // Deleting has its own code, 294, unlike the 201 for moving within a group's list.
    EXPECT_EQ(TakeCodes(), Codes{294});
}

// ---------------------------------------------------------------------------------------------
// Drawing layers

class LayersFrameTest : public EditorFramesTest {
protected:
    // Opens the layer frame and keeps it for the helpers below, which all work on Frame. Call it
    // first, and again after changing the layers behind the frame's back.
    TKFRM_Layers* OpenLayers()
    {
        Frame = Open<TKFRM_Layers>(Document->GetGraphicLayers(), Document.get());
        return Frame;
    }
    TKolvexCxTreeListNode* Node(const TKClass_Layer* Layer) const { return Frame->NodeOf(Layer); }
    // Takes the names from the first column in the order shown, so it checks sorting and content
    // together.
    QStringList Shown() const
    {
        QStringList names;
        for (TKolvexCxTreeListNode* node : Frame->TreeLayers->AllNodes())
            names.append(node->Text(0));
        return names;
    }
    // Replaces the selection. Each layer must have a node in the open frame.
    void Select(std::initializer_list<const TKClass_Layer*> Layers)
    {
        Frame->TreeLayers->clearSelection();
        for (const TKClass_Layer* layer : Layers)
            Node(layer)->setSelected(true);
    }
    // The current layer is stored as a number, so it is looked up again at each call and follows a
    // change.
    TKClass_Layer* Current() const { return Layers()->ByNumber(Document->GetGraphicLayers()->ActLayer()); }

    TKFRM_Layers* Frame = nullptr;
};

// Checks the order of the rows, the element counts, the images and the columns that the advanced
// view adds.
TEST_F(LayersFrameTest, OrdinaryLayersComeFirstThenSectionThenSitePlanLayersWithTheirCounts)
{
    // The two extra layers come in the wrong order, by kind and by name, so the frame has to sort
    // them itself.
    AddLayer(QStringLiteral("Zeta map"))->SetSitePlan(true);
    AddLayer(QStringLiteral("A section"))->SetSectionObject(true);
    ASSERT_NE(OpenLayers(), nullptr);
    // Three blocks, each sorted by name: ordinary layers, then cross sections, then site plans. A
    // section therefore follows Layer 1 although it would come first in a plain sort.
    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("Base"), QStringLiteral("Geology"), QStringLiteral("Layer 1"),
                                    QStringLiteral("A section"), QStringLiteral("Cross section"),
                                    QStringLiteral("Map"), QStringLiteral("Zeta map")}));
    EXPECT_EQ(Frame->TreeLayers->columnCount(), 5);
    EXPECT_EQ(Node(Geology)->Value(TKFRM_Layers::colObjects).toInt(), 1);
    // Six is First, Second, the group and its three children, all on layer 1.
    EXPECT_EQ(Node(Current())->Value(TKFRM_Layers::colObjects).toInt(), 6) << "children count too";
    // Image 14 marks the current layer; the cross-section layer shows the image of its class.
    EXPECT_EQ(Node(Current())->ImageIndex(), 14);
    EXPECT_EQ(Node(Section)->ImageIndex(), Section->ClassImageIndex());
    EXPECT_TRUE(Node(Geology)->Checked());
    // Columns 1 to 3 belong to the advanced view and start hidden; the name and the object count
    // stay in view.
    for (int column : {1, 2, 3})
        EXPECT_TRUE(Frame->TreeLayers->isColumnHidden(column));
    QTest::mouseClick(Frame->SB_Advanced, Qt::LeftButton);
    for (int column : {1, 2, 3})
        EXPECT_FALSE(Frame->TreeLayers->isColumnHidden(column));
    QTest::mouseClick(Frame->SB_NotAdvanced, Qt::LeftButton);
    EXPECT_FALSE(Frame->IsAdvanced());
    EXPECT_TRUE(Frame->TreeLayers->isColumnHidden(1));
}

// Goes through the selections that matter and compares the buttons with a table. Renaming, making
// current and ordering need exactly one layer, while deleting works with several.
TEST_F(LayersFrameTest, ButtonStatesFollowTheSelection)
{
    ASSERT_NE(OpenLayers(), nullptr);
    const struct {
        const char* What;
        std::initializer_list<const TKClass_Layer*> Selected;
        // Order stands for both the forward and the backward button, which switch together.
        bool Delete, Rename, Current, Order;
    } rows[] = {
        {"nothing", {}, false, false, false, false},
        {"an ordinary layer", {Geology}, true, true, true, true},
        {"the current layer", {Current()}, true, true, false, true},
        {"a cross-section layer", {Section}, true, false, false, true},
        {"a site-plan layer", {Plan}, true, false, false, true},
        {"two layers", {Geology, Base}, true, false, false, false},
    };
    // Delete is enabled for the current and the special layers too. The refusal comes later, as a
    // message after the click.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        Select(row.Selected);
        EXPECT_EQ(Frame->SB_Delete->isEnabled(), row.Delete);
        EXPECT_EQ(Frame->SB_Rename->isEnabled(), row.Rename);
        EXPECT_EQ(Frame->SB_ActLayer->isEnabled(), row.Current);
        EXPECT_EQ(Frame->SB_Forward->isEnabled(), row.Order);
        EXPECT_EQ(Frame->SB_Backward->isEnabled(), row.Order);
    }
}

// Fills the document to the limit, checks the refusal, then frees one layer and adds a new one
// through the dialog.
TEST_F(LayersFrameTest, NoNewLayerBeyond255AndTheLastFreeNumberIsTaken)
{
    // 255 layers: Layer 1, the four of the fixture and 250 more; then one freed in the middle.
    for (int i = 0; i < 250; ++i)
        AddLayer(QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0')));
    // 1 + 4 + 250 = 255. The added names run from L000 to L249, so L100 below exists.
    ASSERT_EQ(Layers()->Count(), 255);
    ASSERT_NE(OpenLayers(), nullptr);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(OK());
        QTest::mouseClick(Frame->SB_Add, Qt::LeftButton);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(Flat(driver.Records()[0].Text), MessageText(1089));
        EXPECT_EQ(driver.Records()[0].Title, MessageText(1088));
    }
    EXPECT_EQ(Layers()->Count(), 255);
    EXPECT_TRUE(TakeCodes().isEmpty());

    TKClass_Layer* gone = Layers()->FindLayer(QStringLiteral("L100"));
    // Read before the layer is freed, since the pointer is no use afterwards.
    const quint8 free = gone->Number();
    Layers()->FreeItem(gone);
    // The layer was removed directly in the model, so the frame is opened again to show the
    // present state.
    Handler->SetPropertyObject(nullptr);
    ASSERT_NE(OpenLayers(), nullptr);
    TModalDialogDriver driver;
    // Runs inside the dialog for the new layer: checks the suggested name, replaces it, switches
    // printing off and accepts with Return.
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* edit = dialog->findChild<TKolvexEdit*>(QStringLiteral("EdName"));
        EXPECT_EQ(edit->text(), MessageText(1084));
        edit->setText(QStringLiteral("Hydrogeology"));
        dialog->findChild<TKolvexCheckBox*>(QStringLiteral("CBPrinter"))->setChecked(false);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::mouseClick(Frame->SB_Add, Qt::LeftButton);
    TKClass_Layer* added = Layers()->FindLayer(QStringLiteral("Hydrogeology"));
    ASSERT_NE(added, nullptr);
    // With 254 numbers in use just one was left, the one L100 had.
    EXPECT_EQ(added->Number(), free);
    // The check box and the stored flag are opposites: clearing the box sets NoPrinter.
    EXPECT_TRUE(added->NoPrinter());
    EXPECT_TRUE(added->Visible());
    // The table is indexed by layer number, and 0 means that the layer is not printed.
    EXPECT_EQ(Layers()->LayerPrinterTab()[free], 0) << "tables rebuilt";
    EXPECT_EQ(Frame->SelectedLayers(), (QList<TKClass_Layer*>{added}));
    EXPECT_EQ(TakeCodes(), Codes{270});
}

// Goes from refusal to a partial and then a full delete. Protected layers stop the whole action,
// while a layer with elements brings one more question of its own.
TEST_F(LayersFrameTest, DeletingStopsAtProtectedLayersAndAsksForLayersWithElements)
{
    ASSERT_NE(OpenLayers(), nullptr);
    // A selection with the current or a special layer deletes nothing.
    const struct {
        const char* What;
        const TKClass_Layer* Refused;
        quint16 Message;
    } refusals[] = {{"current", Current(), 3108}, {"section", Section, 4291}, {"site plan", Plan, 4348}};
    for (const auto& row : refusals) {
        SCOPED_TRACE(row.What);
        // Base could be deleted on its own. Pairing it with the refused layer shows that one
        // protected layer saves the entire selection.
        Select({Base, row.Refused});
        TModalDialogDriver driver;
        driver.ExpectClick(OK());
        QTest::mouseClick(Frame->SB_Delete, Qt::LeftButton);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(Flat(driver.Records()[0].Text), MessageText(row.Message));
        EXPECT_EQ(driver.Records()[0].Title, MessageText(1086));
        // Still Layer 1 and the four layers of the fixture.
        EXPECT_EQ(Layers()->Count(), 5);
    }
    // No to the first question: nothing.
    Select({Geology, Base});
    {
        TModalDialogDriver driver;
        driver.ExpectClick(No());
        QTest::mouseClick(Frame->SB_Delete, Qt::LeftButton);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(Flat(driver.Records()[0].Text), MessageText(3109));
        // No is the default button, so a careless Return deletes nothing.
        EXPECT_EQ(driver.Records()[0].DefaultButton, No());
    }
    EXPECT_EQ(Layers()->Count(), 5);
    // Yes, then No for the layer with an element: it stays, the empty one goes.
    Select({Geology, Base});
    {
        // The answers are used in order: Yes to deleting at all, No for the layer that holds an
        // element.
        TModalDialogDriver driver;
        driver.ExpectClick(Yes());
        driver.ExpectClick(No());
        QTest::mouseClick(Frame->SB_Delete, Qt::LeftButton);
        // Two questions for two layers: the general one and one for Geology. The empty Base layer
        // needs none.
        ASSERT_EQ(driver.Records().size(), 2);
        // The second question names the layer and the number of its elements, here 1.
        EXPECT_TRUE(Flat(driver.Records()[1].Text).contains(QStringLiteral("'Geology'")));
        EXPECT_TRUE(Flat(driver.Records()[1].Text).contains(QStringLiteral(" 1 ")));
    }
    // Looked up by name because the fixture's Base pointer must not be used once the layer is
    // deleted.
    EXPECT_EQ(Layers()->FindLayer(QStringLiteral("Base")), nullptr);
    EXPECT_EQ(Layers()->FindLayer(QStringLiteral("Geology")), Geology);
    EXPECT_GE(Document->GetGraphicObjects()->IndexOf(OnGeology), 0);
    // One code for the whole action, even though one of the two layers was kept.
    EXPECT_EQ(TakeCodes(), Codes{271});
    // Yes for it: the layer and its element go.
    Select({Geology});
    {
        TModalDialogDriver driver;
        driver.ExpectClick(Yes());
        driver.ExpectClick(Yes());
        QTest::mouseClick(Frame->SB_Delete, Qt::LeftButton);
    }
    EXPECT_EQ(Layers()->FindLayer(QStringLiteral("Geology")), nullptr);
    // First, Second and the group remain. The fixture's Geology and OnGeology pointers are dead
    // from here on.
    EXPECT_EQ(Document->GetGraphicObjects()->Count(), 3) << "the element on it is gone";
    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("Layer 1"), QStringLiteral("Cross section"), QStringLiteral("Map")}));
    EXPECT_EQ(TakeCodes(), Codes{271});
}

// Two rules protect the current layer: it can't be hidden, and a hidden or special layer can't
// take its place.
TEST_F(LayersFrameTest, TheCurrentLayerStaysVisibleAndOnlyAVisibleOrdinaryLayerBecomesCurrent)
{
    ASSERT_NE(OpenLayers(), nullptr);
    {
        TModalDialogDriver driver;
        driver.ExpectClick(OK());
        // Clearing the check mark brings up the message at once. Afterwards the mark is back and
        // the layer was never hidden.
        Node(Current())->SetChecked(false);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(Flat(driver.Records()[0].Text), MessageText(3111));
        EXPECT_EQ(driver.Records()[0].Title, MessageText(1083));
    }
    EXPECT_TRUE(Node(Current())->Checked());
    EXPECT_TRUE(Current()->Visible());
    EXPECT_TRUE(TakeCodes().isEmpty());

    Node(Geology)->SetChecked(false);
    EXPECT_FALSE(Geology->Visible());
    // The table entry for the layer follows its flag; 0 means hidden.
    EXPECT_EQ(Layers()->LayerVisTab()[Geology->Number()], 0);
    EXPECT_EQ(TakeCodes(), Codes{271});
    Select({Geology});
    {
        TModalDialogDriver driver;
        driver.ExpectClick(OK());
        // The button is enabled for this hidden layer, so the check happens after the click and
        // ends in a message.
        QTest::mouseClick(Frame->SB_ActLayer, Qt::LeftButton);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(Flat(driver.Records()[0].Text), MessageText(1093));
    }
    EXPECT_EQ(Document->GetGraphicLayers()->ActLayer(), 1);

    // A double click on a special layer's name does nothing.
    Select({Section});
    // The signal is sent directly, with the column, because the column decides what a double click
    // does.
    Q_EMIT Frame->TreeLayers->itemDoubleClicked(Node(Section), TKFRM_Layers::colName);
    EXPECT_EQ(Document->GetGraphicLayers()->ActLayer(), 1);
    EXPECT_TRUE(TakeCodes().isEmpty());

    Select({Base});
    Q_EMIT Frame->TreeLayers->itemDoubleClicked(Node(Base), TKFRM_Layers::colName);
    EXPECT_EQ(Document->GetGraphicLayers()->ActLayer(), Base->Number());
    // The mark moves with the current layer: Base gets image 14 and layer 1 loses it.
    EXPECT_EQ(Node(Base)->ImageIndex(), 14);
    EXPECT_NE(Node(Layers()->ByNumber(1))->ImageIndex(), 14);
    // Base is both selected and current now, so there is nothing left for the button to do.
    EXPECT_FALSE(Frame->SB_ActLayer->isEnabled());
    // Changing the current layer posts the same code as changing the visibility, 271.
    EXPECT_EQ(TakeCodes(), Codes{271});
}

// A double click in a flag column flips that flag for the layer, refreshes the cell and posts 272.
// The order buttons and the box for all layers follow.
TEST_F(LayersFrameTest, FlagCellTogglesRebuildTheTablesAndReportTheEdit)
{
    ASSERT_NE(OpenLayers(), nullptr);
    // The flag columns are hidden at first, so the advanced view is opened as a user would have
    // to.
    QTest::mouseClick(Frame->SB_Advanced, Qt::LeftButton);
    const quint8 n = Geology->Number();
    Select({Geology});
    Q_EMIT Frame->TreeLayers->itemDoubleClicked(Node(Geology), TKFRM_Layers::colPrinter);
    // The flag says no printing, so one double click on a printing layer sets it and the table
    // entry becomes 0.
    EXPECT_TRUE(Geology->NoPrinter());
    EXPECT_EQ(Layers()->LayerPrinterTab()[n], 0);
    // A column without its mark holds no value, which is why the cell is tested for validity.
    EXPECT_FALSE(Node(Geology)->Value(TKFRM_Layers::colPrinter).isValid()) << "the cell shows it at once";
    Q_EMIT Frame->TreeLayers->itemDoubleClicked(Node(Geology), TKFRM_Layers::colScreen);
    EXPECT_TRUE(Geology->NoScreen());
    EXPECT_EQ(Layers()->LayerScreenTab()[n], 0);
    // This flag works the other way round: the double click switches it on and gives the cell a
    // value.
    Q_EMIT Frame->TreeLayers->itemDoubleClicked(Node(Geology), TKFRM_Layers::colQuickSetting);
    EXPECT_TRUE(Geology->QuickSetting());
    EXPECT_EQ(Node(Geology)->Value(TKFRM_Layers::colQuickSetting).toInt(), 0);
    EXPECT_EQ(TakeCodes(), (Codes{272, 272, 272}));
    EXPECT_EQ(Document->GetGraphicLayers()->ActLayer(), 1) << "a flag cell sets no current layer";

    // Front and back name the layer; access to all layers.
    QTest::mouseClick(Frame->SB_Forward, Qt::LeftButton);
    // The buttons leave the layer's number in SelectedLayer, so whoever handles the code knows
    // which layer is meant.
    EXPECT_EQ(Document->GetGraphicLayers()->SelectedLayer, n);
    QTest::mouseClick(Frame->SB_Backward, Qt::LeftButton);
    Frame->CBAllLayers->click();
    EXPECT_TRUE(Document->GetGraphicLayers()->UseAllLayers());
    // In the order of the clicks: forward 258, backward 259, all layers 273.
    EXPECT_EQ(TakeCodes(), (Codes{258, 259, 273}));
}

// Tries three bad names and one good one in a single run of the dialog, then checks what accepting
// and leaving it return.
TEST_F(LayersFrameTest, TheLayerDialogRefusesEmptyAndTakenNamesAndKeepsTheOpeningName)
{
    ASSERT_NE(OpenLayers(), nullptr);
    Select({Geology});
    TModalDialogDriver driver;
    QStringList refused;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* edit = dialog->findChild<TKolvexEdit*>(QStringLiteral("EdName"));
        EXPECT_EQ(edit->maxLength(), 1024);
        // One empty name and two that are taken. Base and Layer 1 exist, and the check ignores
        // case.
        for (const char* name : {"", "base", "LAYER 1"}) {
            edit->setText(QString::fromLatin1(name));
            // The message box opens on top of the dialog, so it gets a driver of its own while the
            // outer callback is still running.
            TModalDialogDriver inner;
            inner.Expect([&](QWidget* box, const TModalDialogRecord& record) {
                refused.append(Flat(record.Text) + u'|' + record.Title);
                TModalDialogDriver::ClickButton(box, OK());
            });
            QTest::keyClick(edit, Qt::Key_Return);
            // A refused name must leave the dialog open for another try.
            EXPECT_TRUE(dialog->isVisible()) << name;
        }
        // This differs from Geology in case alone. It would clash with the layer itself if that
        // were not left out of the check.
        edit->setText(QStringLiteral("GEOLOGY"));
        dialog->findChild<TKolvexCheckBox*>(QStringLiteral("CBScreen"))->setChecked(false);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::mouseClick(Frame->SB_Rename, Qt::LeftButton);
    const QString caption = MessageText(3114);
    // Message 1643 is for the empty name, 1090 for each of the two taken names.
    EXPECT_EQ(refused, (QStringList{MessageText(1643) + u'|' + caption, MessageText(1090) + u'|' + caption,
                                    MessageText(1090) + u'|' + caption}));
    EXPECT_EQ(Geology->Name(), QStringLiteral("GEOLOGY")) << "its own name in other letters";
    EXPECT_TRUE(Geology->NoScreen());
    // The refused attempts post nothing; one code comes from the accepted change.
    EXPECT_EQ(TakeCodes(), Codes{272});

    // The opening name passes unchecked; Escape changes nothing.
    TKOwned<TKClass_Layer> loose = TK_Kolvex::CreateRoot<TKClass_Layer>();
    // This layer is not in the document's list, yet it carries the name of one that is. Return
    // still accepts it because the name was not changed.
    loose->SetName(QStringLiteral("Base"));
    TModalDialogDriver second;
    second.ExpectKey(Qt::Key_Return);
    // True means accepted and false means left with Escape. The expectation is set just before
    // each call, as the call doesn't return until the dialog is closed.
    EXPECT_TRUE(EditLayerProperties(Layers(), loose.get(), QPoint(40, 40)));
    second.ExpectKey(Qt::Key_Escape);
    EXPECT_FALSE(EditLayerProperties(Layers(), loose.get(), QPoint(40, 40)));
    EXPECT_TRUE(second.Unexpected().isEmpty());
}

// In help mode the frames fill themselves with sample rows from messages, without a document
// behind them.
TEST_F(LayersFrameTest, HelpPicturesShowSampleRowsWithoutAModel)
{
    // Created by hand instead of through the handler, so the test also deletes it.
    auto* layers = new TKFRM_Layers(Box);
    layers->SetHelpCtrlClassMode(1);
    ASSERT_EQ(layers->TreeLayers->topLevelItemCount(), 2);
    // The cast relies on the tree holding its own node type, which gives access to the values,
    // images and check marks.
    const auto* first = static_cast<TKolvexCxTreeListNode*>(layers->TreeLayers->topLevelItem(0));
    const auto* second = static_cast<TKolvexCxTreeListNode*>(layers->TreeLayers->topLevelItem(1));
    EXPECT_EQ(first->Text(0), MessageText(3032));
    EXPECT_EQ(first->ImageIndex(), 14);
    EXPECT_EQ(first->Value(TKFRM_Layers::colObjects).toInt(), 10);
    // The two rows differ in this column, so the picture shows the cell both with and without its
    // mark.
    EXPECT_TRUE(first->Value(TKFRM_Layers::colQuickSetting).isValid());
    EXPECT_EQ(second->Text(0), MessageText(1064));
    EXPECT_FALSE(second->Value(TKFRM_Layers::colQuickSetting).isValid());
    EXPECT_TRUE(first->Checked() && second->Checked());
    EXPECT_FALSE(layers->TreeLayers->isColumnHidden(TKFRM_Layers::colPrinter)) << "the extended columns";
    delete layers;

    auto* list = new TKFRM_GroupElements(Box);
    list->SetHelpCtrlClassMode(1);
    QStringList rows;
    for (int i = 0; i < list->GroupView->Count(); ++i)
        rows.append(list->GroupView->Item(i)->Caption());
    EXPECT_EQ(rows, (QStringList{MessageText(1064), MessageText(1214), MessageText(1004)}));
    delete list;
    // Filling in samples is no edit, so neither frame may post a code.
    EXPECT_TRUE(TakeCodes().isEmpty());
}

} // namespace
} // namespace ElementListLayerFrames_test
