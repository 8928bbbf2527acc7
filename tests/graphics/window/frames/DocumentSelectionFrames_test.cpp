// The document frame and the selection frames (element name, layer, drawing order, multiple
// selection and its group commands, complex group) in a small document, driven as a user would.
#include "graphics/window/frames/FRM_ComplexGroupOptions.h"
#include "graphics/window/frames/FRM_ComplexGroupPos.h"
#include "graphics/window/frames/FRM_BasicRectPos.h"
#include "graphics/window/frames/FRM_DLG_LayerSel.h"
#include "graphics/window/frames/FRM_ElementarBasic.h"
#include "graphics/window/frames/FRM_Graphic.h"
#include "graphics/window/frames/FRM_GroupElements.h"
#include "graphics/window/frames/FRM_Layers.h"
#include "graphics/window/frames/FRM_MultiSelection.h"
#include "graphics/window/frames/FRM_MultiSelectionGroup.h"
#include "graphics/window/frames/FRM_OtherLayer.h"
#include "graphics/window/frames/FRM_ZReihenfolge.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_DrawGraphicLegend.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLegend.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_MultiSelectedObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "tests/graphics/window/frames/EditorFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace DocumentSelectionFrames_test {
namespace {

using Codes = QList<qintptr>;

// Two lookups are covered: the registry's choice of a frame for an object, and the search by class
// name for frames that are not tied to an object in the table.
TEST_F(EditorFramesTest, EachFrameIsRegisteredForItsObjectsAndByName)
{
    auto* objectFrame = ObjectAs<TKClass_SObjectFrame>(
        Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
    ASSERT_NE(objectFrame, nullptr);
    // Flags are cleared first so that the count of 2 below can come from First and Second alone.
    Document->SetAllSelectionFlag(false);
    First->SetSelectionFlag(true);
    Second->SetSelectionFlag(true);
    // Counting comes before K4_MultiSelected is read; other tests here make the same call and drop
    // its result, as it brings the selection object up to date.
    ASSERT_EQ(Document->K4_CountSelectedObjects(), 2);
    TKClass_MultiSelectedObjects* selection = Document->K4_MultiSelected();
    // One row per object: a label for the failure message, the object and the frame class expected
    // for it. A single element and a group share one frame class, and so do the document's element
    // list and a group's.
    const struct {
        const char* What;
        TK_Kolvex* Object;
        TK3PropertyFrameClass Frame;
    } rows[] = {
        {"document", Document.get(), FrameClassOf<TKFRM_Graphic>()},
        {"element", First, FrameClassOf<TKFRM_ElementarBasic>()},
        {"group", Group, FrameClassOf<TKFRM_ElementarBasic>()},
        {"multiple selection", selection, FrameClassOf<TKFRM_MultiSelection>()},
        {"its group functions", selection->GroupFunctions(), FrameClassOf<TKFRM_MultiSelectionGroup>()},
        {"complex group position", objectFrame->Basic(), FrameClassOf<TKFRM_ComplexGroupPos>()},
        {"element list", Document->GetGraphicObjects(), FrameClassOf<TKFRM_GroupElements>()},
        {"group's element list", Group->GroupObjects(), FrameClassOf<TKFRM_GroupElements>()},
        {"layer settings", Document->GetGraphicLayers(), FrameClassOf<TKFRM_Layers>()},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FrameClassRegistry()->FindClass(row.Object, nullptr), row.Frame) << row.What;
    // These three are looked up by the name their own class reports, so the test holds no name
    // strings that could drift from the classes.
    for (TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_OtherLayer>(), FrameClassOf<TKFRM_ZReihenfolge>(), FrameClassOf<TKFRM_ComplexGroupOptions>()})
        EXPECT_EQ(FindFrameClassByName(frame->ClassName()), frame) << frame->Name;
}

// Follows one frame through an edit of both texts and a new preview, then opens it again to see
// what was stored. The two texts differ on purpose: the description loses its trailing blanks, the
// comment keeps them.
TEST_F(EditorFramesTest, TheDocumentFrameTrimsTheDescriptionKeepsTheCommentAndRenewsThePreview)
{
    auto* frame = Open<TKFRM_Graphic>(Document.get());
    ASSERT_NE(frame, nullptr) << "shown for the document";
    EXPECT_FALSE(Document->QView_HasStoredThumbNeeded());
    EXPECT_FALSE(frame->ThumbImage->isVisibleTo(frame));
    EXPECT_TRUE(frame->LBHint->isVisibleTo(frame));
    // The hint is two messages joined by one space.
    EXPECT_EQ(frame->LBHint->Caption(), MessageText(3578) + u' ' + MessageText(3604));
    EXPECT_TRUE(TakeCodes().isEmpty()) << "filling reports nothing";

    TypeInto(frame->EDName, QStringLiteral("Site plan A   "));
    // Three blanks were typed after the A and none is stored.
    EXPECT_EQ(Document->Description(), QStringLiteral("Site plan A"));
    // Typing can post a code for more than one key, so just the last one is checked. TakeCodes
    // also empties the list, which lets each later check start from nothing.
    EXPECT_EQ(TakeCodes().last(), 295);

    frame->EDComments->setFocus();
    QTest::keyClicks(frame->EDComments, QStringLiteral("drilled   "));
    EXPECT_EQ(Document->GetQVConfig()->Comments(), QStringLiteral("drilled   "));
    EXPECT_EQ(TakeCodes().last(), 293);

    QTest::mouseClick(frame->BTThumb, Qt::LeftButton);
    EXPECT_TRUE(Document->QView_HasStoredThumbNeeded());
    EXPECT_TRUE(frame->ThumbImage->isVisibleTo(frame));
    EXPECT_FALSE(frame->LBHint->isVisibleTo(frame));
    EXPECT_FALSE(frame->ThumbImage->pixmap().isNull());
    // Exactly one code, and the same one as for the comment: renewing the preview shares 293.
    EXPECT_EQ(TakeCodes(), Codes{293});

    // Shown again: the stored preview, the texts as stored.
    Handler->SetPropertyObject(nullptr);
    // The frame is fetched again because Open resets the handler's object and looks the frame up
    // anew; the earlier pointer should not be used past this point.
    frame = Open<TKFRM_Graphic>(Document.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDName->text(), QStringLiteral("Site plan A"));
    EXPECT_EQ(frame->EDComments->toPlainText(), QStringLiteral("drilled   "));
    EXPECT_TRUE(frame->ThumbImage->isVisibleTo(frame));
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// Checks the name field together with the two frames nested in it, one for the layer and one for
// the drawing order.
TEST_F(EditorFramesTest, TheElementNameIsStoredTrimmedAndHoldsTheLayerAndOrderFrames)
{
    auto* frame = Open<TKFRM_ElementarBasic>(First);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDName->text(), QStringLiteral("first"));
    EXPECT_FALSE(frame->EDName->isReadOnly());
    EXPECT_EQ(frame->SubFrameLayer->LBAuf->Caption(), QStringLiteral("Layer 1"));
    EXPECT_EQ(frame->SubFrameLayer->objectName(), QStringLiteral("SubFrameLayer"));
    EXPECT_EQ(frame->SubFrameZReihe->objectName(), QStringLiteral("SubFrameZReihe"));
    // The order frame starts at or below the lower edge of the layer frame, so the two don't
    // overlap.
    EXPECT_GE(frame->SubFrameZReihe->y(), frame->SubFrameLayer->y() + frame->SubFrameLayer->height());

    TypeInto(frame->EDName, QStringLiteral("Borehole B1  "));
    EXPECT_EQ(First->Basic()->ElementName(), QStringLiteral("Borehole B1"));
    // Kept in a variable because TakeCodes empties the list and two checks need the codes.
    const Codes typed = TakeCodes();
    // Must come before the check below, since all_of is true for an empty list and would pass with
    // no code posted.
    ASSERT_FALSE(typed.isEmpty());
    EXPECT_TRUE(std::all_of(typed.begin(), typed.end(), [](qintptr c) { return c == 208; }));

    QTest::mouseClick(frame->SubFrameZReihe->BtVor, Qt::LeftButton);
    QTest::mouseClick(frame->SubFrameZReihe->BtNach, Qt::LeftButton);
    // The two order buttons post different codes, 256 for BtVor and 257 for BtNach, in the order
    // of the clicks.
    EXPECT_EQ(TakeCodes(), (Codes{256, 257}));
}

TEST_F(EditorFramesTest, AReferredElementsNameIsReadOnlyAndEnteringItTellsWhoRefersToIt)
{
    auto* legend = ObjectAs<TKClass_DrawGraphicLegend>(
        Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DrawGraphicLegend>()));
    ASSERT_NE(legend, nullptr);
    // The reference is by name and ignores case: FIRST finds the element called first. It is set
    // before the frame opens, so the frame comes up read-only.
    legend->GetGraphicLegend()->LegendOptions()->SetSourceElementName(QStringLiteral("FIRST"));
    auto* frame = Open<TKFRM_ElementarBasic>(First);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->EDName->isReadOnly());

    TModalDialogDriver driver;
    // Expected before the focus moves, because entering the field is what brings up the message
    // box.
    driver.ExpectClick(MsgDlgButtonCaption(mbOK));
    frame->EDName->setFocus(Qt::TabFocusReason);
    // The box may appear a little after the focus change, so events are run in steps of 20 ms, at
    // most 50 times or about one second. The loop ends as soon as a box is recorded.
    for (int i = 0; i < 50 && driver.Records().isEmpty(); ++i)
        QTest::qWait(20);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, MessageText(3117));
    EXPECT_TRUE(Flat(driver.Records()[0].Text).contains(legend->UserClassName())) << driver.Records()[0].Text.toStdString();
    EXPECT_FALSE(frame->EDName->hasFocus()) << "the focus leaves the name";
    EXPECT_EQ(Tree->window()->focusWidget(), Tree) << "for the property tree";
    // QTest sends the keys straight to the widget, focus or not, so this tests the read-only state
    // itself.
    QTest::keyClicks(frame->EDName, QStringLiteral("x"));
    EXPECT_EQ(First->Basic()->ElementName(), QStringLiteral("first"));
    // Another round of events would bring up a second box if moving the focus had triggered one.
    ProcessEvents();
    EXPECT_EQ(driver.Records().size(), 1) << "asked once";
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// The frame hands a chosen layer on as a request: it posts a code and leaves the number in
// ChgLayer, while the element keeps its layer. Picking the layer it already has makes no request.
TEST_F(EditorFramesTest, AnotherLayerIsHandedToTheSurfaceTheSameLayerPostsNothing)
{
    auto* frame = Open<TKFRM_ElementarBasic>(First);
    ASSERT_NE(frame, nullptr);
    TKFRM_OtherLayer* layer = frame->SubFrameLayer;
    EXPECT_EQ(layer->Layer(), 1);
    // Opens the layer list with the button, picks the named layer and confirms with Return.
    // Capturing by reference is fine here, as the callback runs while the click below is still in
    // progress.
    const auto choose = [&](const QString& Name) {
        TModalDialogDriver driver;
        QStringList offered;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            auto* list = Child<TKolvexListView>(dialog, "LVLayers");
            for (int i = 0; i < list->Count(); ++i)
                offered.append(list->Item(i)->Caption());
            EXPECT_EQ(list->GetFirstSelected()->Caption(), QStringLiteral("Layer 1")) << "the element's layer chosen";
            // Selected by caption instead of row, so the choice does not depend on the sorting.
            list->SelectItem(list->FindItemByCaption(Name, false), true);
            QTest::keyClick(list, Qt::Key_Return);
        });
        QTest::mouseClick(layer->BTOtherLayer, Qt::LeftButton);
        EXPECT_EQ(driver.Records().size(), 1);
        // Sorted by name, although the fixture adds Geology before Base. The cross-section and
        // site-plan layers are not offered.
        EXPECT_EQ(offered, (QStringList{QStringLiteral("Base"), QStringLiteral("Geology"), QStringLiteral("Layer 1")}));
        // Guards the access to the first record, since the count check above does not stop the
        // test.
        if (!driver.Records().isEmpty()) {
            const QRect shown = driver.Records()[0].Geometry;
            EXPECT_EQ(shown.width(), layer->width() - 40);
            // The list opens 5 pixels below the button's lower edge, and is 40 pixels narrower
            // than the frame.
            EXPECT_EQ(shown.top(), layer->BTOtherLayer->mapToGlobal(QPoint(0, layer->BTOtherLayer->height() + 5)).y());
        }
    };
    choose(QStringLiteral("Layer 1"));
    EXPECT_TRUE(TakeCodes().isEmpty());
    // Zero stands for no request: the field is untouched after the same layer was chosen.
    EXPECT_EQ(Layers()->ChgLayer, 0);

    choose(QStringLiteral("Geology"));
    EXPECT_EQ(TakeCodes(), Codes{274});
    // The request carries the layer's number, not its name or its place in the list.
    EXPECT_EQ(Layers()->ChgLayer, Geology->Number());
    EXPECT_EQ(layer->LBAuf->Caption(), QStringLiteral("Geology"));
    EXPECT_EQ(First->Basic()->Layer(), 1) << "the surface moves the element";

    // In help mode the caption comes from a fixed message instead of the element's layer.
    layer->SetHelpCtrlClassMode(1);
    EXPECT_EQ(layer->LBAuf->Caption(), MessageText(1079));
}

// Each case selects a mix of elements and groups and compares five rows of button, caption and
// state text. The end of the test clicks enabled buttons and then checks the layer frame for a
// selection spread over two layers.
TEST_F(EditorFramesTest, TheMultipleSelectionShowsItsCommonLayerAndOffersTheGroupCommandsItAllows)
{
    // Enabled and States are indexed by the frame's row number, so both lists need an entry for
    // each row, in the row order.
    struct TCase {
        const char* What;
        QList<TKClass_GraphicElementar*> Selected;
        QList<bool> Enabled;   // group, ungroup, lock, unlock, merge
        QStringList States;
    };
    // A second group is needed for the case of two groups, which is the one where merging is
    // enabled. It gets one child so that it is not empty.
    auto* second = ObjectAs<TKClass_GraphicGroup>(
        Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_GraphicGroup>()));
    second->Basic()->SetLayer(1);
    AddRectangle(second->GroupObjects(), 1, QStringLiteral("h1"));
    // Builds the expected text from the message by putting in the number, so elements(2) is
    // message 3121 with %d replaced by 2.
    const auto elements = [](int n) { return MessageText(3121).replace(QStringLiteral("%d"), QString::number(n)); };
    const auto groups = [](int n) { return MessageText(3122).replace(QStringLiteral("%d"), QString::number(n)); };
    const TCase cases[] = {
        {"two elements", {First, Second}, {true, false, false, false, false},
         {elements(2), MessageText(3123), MessageText(3124), MessageText(3123), MessageText(3125)}},
        {"two groups", {Group, second}, {false, true, false, true, true},
         {MessageText(3119), groups(2), MessageText(3124), groups(2), groups(2)}},
        {"a group and an element", {Group, First}, {false, true, false, true, false},
         {MessageText(3119), groups(1), MessageText(3124), groups(1), MessageText(3125)}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The frame lets go of the old selection before the flags change under it.
        Handler->SetPropertyObject(nullptr);
        Document->SetAllSelectionFlag(false);
        for (TKClass_GraphicElementar* element : c.Selected)
            element->SetSelectionFlag(true);
        // Called for its effect on the selection object; the count itself is checked through
        // selection->Count().
        Document->K4_CountSelectedObjects();
        TKClass_MultiSelectedObjects* selection = Document->K4_MultiSelected();
        ASSERT_EQ(selection->Count(), c.Selected.size());
        auto* frame = Open<TKFRM_MultiSelectionGroup>(selection->GroupFunctions());
        ASSERT_NE(frame, nullptr);
        for (int row = 0; row < TKFRM_MultiSelectionGroup::RowCount; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(frame->Buttons[row]->isEnabled(), c.Enabled[row]);
            EXPECT_EQ(frame->Captions[row]->isEnabled(), c.Enabled[row]);
            EXPECT_EQ(frame->States[row]->isEnabled(), c.Enabled[row]);
            EXPECT_EQ(frame->States[row]->Caption(), c.States[row]);
        }
    }
    // Each enabled button posts its code.
    auto* frame = Box->findChild<TKFRM_MultiSelectionGroup*>();
    // This is the frame left open by the last case, a group and an element, where unlocking is
    // enabled.
    ASSERT_NE(frame, nullptr);
    // Drops whatever the cases above posted, so that the click alone is measured.
    TakeCodes();
    for (int row : {TKFRM_MultiSelectionGroup::rowUnlock})
        QTest::mouseClick(frame->Buttons[row], Qt::LeftButton);
    EXPECT_EQ(TakeCodes(), Codes{265});

    Handler->SetPropertyObject(nullptr);
    Document->SetAllSelectionFlag(false);
    First->SetSelectionFlag(true);
    Second->SetSelectionFlag(true);
    Document->K4_CountSelectedObjects();
    auto* group = Open<TKFRM_MultiSelectionGroup>(Document->K4_MultiSelected()->GroupFunctions());
    ASSERT_NE(group, nullptr);
    // Grouping needs a selection without groups, hence the change back to the two plain elements.
    QTest::mouseClick(group->Buttons[TKFRM_MultiSelectionGroup::rowGroup], Qt::LeftButton);
    EXPECT_EQ(TakeCodes(), Codes{260});

    // The selection's layer frame shows the common layer; the order buttons post as for one.
    Document->GetGraphicLayers()->SetUseAllLayers(true);
    // First and Second are still selected on layer 1, so adding this one makes the layers differ.
    OnGeology->SetSelectionFlag(true);
    Document->K4_CountSelectedObjects();
    Handler->SetPropertyObject(nullptr);
    auto* multi = Open<TKFRM_MultiSelection>(Document->K4_MultiSelected());
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->SubFrameLayer->LBAuf->Caption(), MessageText(3116)) << "on different layers";
    // A selection without a common layer reports -1 in place of a layer number.
    EXPECT_EQ(multi->SubFrameLayer->Layer(), -1);
    QTest::mouseClick(multi->SubFrameZReihe->BtNach, Qt::LeftButton);
    EXPECT_EQ(TakeCodes(), Codes{257});
}

TEST_F(EditorFramesTest, TheComplexGroupPositionHasNoAxisPanelAndItsOptionsLockAndUnlock)
{
    auto* objectFrame = ObjectAs<TKClass_SObjectFrame>(
        Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
    ASSERT_NE(objectFrame, nullptr);
    // The complex group is given as the root because the edited object is its Basic part, which is
    // reached as a node in that tree.
    auto* frame = Open<TKFRM_ComplexGroupPos>(objectFrame->Basic(), objectFrame);
    ASSERT_NE(frame, nullptr);
    // isHidden asks for the panel's own hidden state, so the result does not depend on whether the
    // parents are on screen.
    EXPECT_TRUE(frame->SubFramePos->PNAxis->isHidden());
    EXPECT_EQ(frame->SubFrameGrp->y(), frame->SubFramePos->height() + 10);
    // The frame ends exactly at the lower edge of the options frame, which sits 10 pixels below
    // the position frame.
    EXPECT_EQ(frame->height(), frame->SubFrameGrp->y() + frame->SubFrameGrp->height());
    // The nested options work on the same object as the frame around them.
    EXPECT_EQ(frame->SubFrameGrp->GetPropertyClassObject(), objectFrame->Basic());
    TakeCodes();
    QTest::mouseClick(frame->SubFrameGrp->BTSperre, Qt::LeftButton);
    QTest::mouseClick(frame->SubFrameGrp->BTEntSperre, Qt::LeftButton);
    // Locking posts 264, unlocking 265.
    EXPECT_EQ(TakeCodes(), (Codes{264, 265}));
}

} // namespace
} // namespace DocumentSelectionFrames_test
