/*
 * Runs the property editor as a user would: an object is shown in the tree, nodes and pop-up items
 * are triggered, and the selection, the built frames and the messages collected in Receiver are
 * compared. Tests that count messages clear Receiver just before the step they examine, so earlier
 * selection messages do not mix in. Modal windows block the call that opens them; an expectation
 * is therefore queued on TModalDialogDriver first, and it acts while that call is still running.
 * The FrameDialogTest cases call the frame dialog directly, without a handler, and compare the
 * object afterwards with what was typed into the dialog.
 */
#include "ui/frames/TKolvexFrameHandler.h"

#include "core/model/TK_KolvexClipboard.h"
#include "tests/ui/frames/TK3PropertyFrame_fixture.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtGui/QAction>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace TKolvexFrameHandler_test {
namespace {

// Lookups shared by the handler tests. Each one reads the live menu, collection or panel list, so
// a result goes stale as soon as a command inserts, deletes or rebuilds something.
class FrameHandlerCase : public FrameHandlerTest {
protected:
    // Finds a menu action by its object name, since the visible text changes with the selection. A
    // name the menu does not hold gives null.
    QAction* Item(const char* name) const
    {
        return Handler->PopupMenu()->findChild<QAction*>(QString::fromLatin1(name));
    }
    // The names of the visible pop-up items, in menu order.
    QStringList VisibleItems() const
    {
        QStringList names;
        for (QAction* action : Handler->PopupMenu()->actions()) {
            if (action->isVisible())
                names.append(action->objectName());
        }
        return names;
    }
    TK_Kolvex* ItemAt(int index) const { return Sample->Items()->CollectionItemClass(index); }
    QStringList ItemNames() const
    {
        QStringList names;
        for (qsizetype i = 0; i < Sample->Items()->Count(); ++i)
            names.append(ItemAt(int(i))->UserClassName());
        return names;
    }
    // Sorted by y so that index 0 is the topmost panel on screen, whatever order the handler lists
    // its panels in.
    QList<TKolvexCaptionPanel*> PanelsTopDown() const
    {
        QList<TKolvexCaptionPanel*> panels = Handler->ActivePropertyFrames();
        std::sort(panels.begin(), panels.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        return panels;
    }
};

// The lookup depends on the state of the object as well as its class: the same sample yields
// another frame class once UseDescriptorFrame is set.
TEST_F(FrameHandlerCase, FindClassTakesTheFirstExactRegistrationOfTheObjectsKey)
{
    TKolvexFrameClasses* registry = FrameClassRegistry();
    // A second registration for the sample: the first one stays in use.
    registry->RegisterClass(TK_KolvexClass::Of<TKClass_FrameSample>(), FrameClassOf<TKFRM_FrameSampleItem>());
    EXPECT_EQ(registry->FindClass(Sample.get(), nullptr), FrameClassOf<TKFRM_FrameSample>());
    Sample->UseDescriptorFrame = true;
    EXPECT_EQ(registry->FindClass(Sample.get(), nullptr), FrameClassOf<TKFRM_FrameSampleDialog>());
    // No frame for the items collection, none for no object.
    EXPECT_EQ(registry->FindClass(Sample->Items(), nullptr), nullptr);
    EXPECT_EQ(registry->FindClass(nullptr, nullptr), nullptr);

    // Initialising again leaves an empty registry, so the registrations made by the fixture and
    // above are gone. The local registry pointer is not used from here on.
    InitFrameClassRegistry();
    EXPECT_EQ(FrameClassRegistry()->Count(), 0);
    EXPECT_NE(GraphicFrameHandler(), nullptr);
    FreeFrameClassRegistry();
    EXPECT_EQ(FrameClassRegistry(), nullptr);
    EXPECT_EQ(GraphicFrameHandler(), nullptr);
    // The registry was just freed; it is created again so that one exists when the test body ends.
    InitFrameClassRegistry();
}

// Covers the three outcomes of ShowObject: a new object builds everything, the object already
// shown leaves the frame alone, and null empties both tree and panel area.
TEST_F(FrameHandlerCase, ShowingAnObjectBuildsTheTreeSelectsTheFirstNodeAndPosts101Once)
{
    ShowObject(Sample.get());
    EXPECT_EQ(Tree->topLevelItemCount(), 1);
    EXPECT_EQ(NodeOf(Sample.get())->Text(), QStringLiteral("Sample"));
    EXPECT_TRUE(NodeOf(Sample->Items())->isExpanded());
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), Sample.get());
    EXPECT_EQ(Handler->GetFirstNodeKolvexClass(), Sample.get());
    ASSERT_EQ(Handler->ActivePropertyFrames().size(), 1);
    EXPECT_EQ(FirstFrame()->GetPropertyClassObject(), Sample.get());
    EXPECT_EQ(FirstFrame()->ParentFrameHandler(), Handler.get());
    EXPECT_EQ(Receiver.Firsts(), QList<qintptr>{101});

    // The same object again changes nothing but the class of the node that was selected.
    ClickNode(Sample->Params());
    ProcessEvents();
    Receiver.Received.clear();
    // Kept to compare addresses: the second ShowObject has to leave this very frame in place,
    // which an equal but newly built one would not satisfy.
    TK3PropertyFrame* frame = FirstFrame();
    ShowObject(Sample.get());
    // The params node was selected when the sample was shown again, so the params class is
    // remembered and not the class of the object passed in.
    EXPECT_EQ(Handler->LastDisconnectClassType, TK_KolvexClass::Of<TKClass_FrameSampleParams>());
    EXPECT_EQ(FirstFrame(), frame);
    EXPECT_TRUE(Receiver.Received.isEmpty());

    // None clears frames and tree.
    ShowObject(nullptr);
    EXPECT_EQ(Tree->topLevelItemCount(), 0);
    EXPECT_TRUE(Handler->ActivePropertyFrames().isEmpty());
    // Clearing the tree must also detach the object from its node, or the object would still count
    // as connected to a tree item that is gone.
    EXPECT_FALSE(Sample->TreeViewUI_HasConnection());
}

// The items collection has no frame class of its own, so selecting it shows one captioned panel
// for each of its three items.
TEST_F(FrameHandlerCase, ANodeWithoutFrameShowsItsChildrensFramesInChildOrder)
{
    ShowObject(Sample.get());
    Receiver.Received.clear();
    ClickNode(Sample->Items());
    ProcessEvents();
    const QList<TKolvexCaptionPanel*> panels = PanelsTopDown();
    ASSERT_EQ(panels.size(), 3);
    // Running bottom edge of the panels checked so far. The first panel must start at 0 and each
    // later one exactly where the one above it ends, which leaves no gap and no overlap.
    int top = 0;
    int sum = 0;
    const QStringList names{QStringLiteral("Sand"), QStringLiteral("Clay"), QStringLiteral("Gravel")};
    for (int i = 0; i < 3; ++i) {
        TKolvexCaptionPanel* panel = panels[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(panel->Caption(), names[i]);
        EXPECT_EQ(panel->PanelStyle(), kps_PropertyBox);
        EXPECT_EQ(panel->y(), top);
        auto* frame = panel->findChild<TK3PropertyFrame*>(QStringLiteral("PropFrame"));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetPropertyClassObject(), ItemAt(i));
        EXPECT_EQ(frame->pos(), QPoint(6, 26));
        // The frame sits 6 pixels from the left, and taking 12 off the width leaves the same 6 on
        // the right: a panel 300 wide holds a frame 288 wide.
        EXPECT_EQ(frame->width(), panel->width() - 12);
        // The panel height follows the content end of the frame, not a fixed size: a BottomEnd of
        // 100 gives a panel 109 high.
        EXPECT_EQ(panel->height(), frame->BottomEnd() + 9);
        EXPECT_EQ(panel->width(), Box->viewport()->width());
        top += panel->height();
        sum += panel->height();
    }
    // The handler's total and the height of the scrolled widget must both equal the sum of the
    // panels; otherwise the scroll range would cut off the last panel or run past it.
    EXPECT_EQ(Handler->InputFramesHeight(), sum);
    EXPECT_EQ(Handler->MaxDesignWidth, 300);
    EXPECT_EQ(Box->widget()->height(), sum);
    // The node change is reported with the node's object.
    ASSERT_EQ(Receiver.Received.size(), 1);
    EXPECT_EQ(Receiver.Received[0].First, 101);
    EXPECT_EQ(Receiver.Received[0].Sender, Sample->Items());
}

// The button belongs to the caption panel, not to the frame, and exists only if the frame built
// for the object offers the dialog. UseDescriptorFrame selects such a frame here.
TEST_F(FrameHandlerCase, AFrameOfferingTheDialogGetsItsButtonInTheCaptionPanel)
{
    Sample->UseDescriptorFrame = true;
    ShowObject(Sample.get());
    ASSERT_EQ(Handler->ActivePropertyFrames().size(), 1);
    TKolvexCaptionPanel* panel = Handler->ActivePropertyFrames().first();
    auto* button = panel->findChild<TKolvexSpeedButton*>(QStringLiteral("PropExecAsDialogBt"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->size(), QSize(23, 23));
    EXPECT_EQ(button->y(), 2);
    // Measures the gap right of the button: in a panel 400 wide the 23 pixel button must start at
    // x = 365, as 400 - 365 - 23 = 12.
    EXPECT_EQ(panel->width() - button->x() - button->width(), 12);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Edit properties without immediate graphic update"));
    EXPECT_FALSE(button->icon().isNull());
    // It keeps its distance to the right edge.
    Box->resize(400, Box->height());
    ProcessEvents();
    EXPECT_EQ(panel->width() - button->x() - button->width(), 12);

    // Leaving edit mode disables the dialog button together with the editors and is also reported
    // through ShowDisabled.
    Handler->SetFrameEditMode(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(Handler->ShowDisabled());
    EXPECT_FALSE(FirstFrameAs<TKFRM_FrameSample>()->EDName->isEnabled());
    Handler->SetFrameEditMode(true);
    EXPECT_TRUE(button->isEnabled());
    // Switching the option off hides the existing button without deleting it, so the pointer can
    // still be queried.
    Handler->SetExecuteAsDialogButton(false);
    EXPECT_TRUE(button->isHidden());

    // Without the dialog there is no button.
    Sample->UseDescriptorFrame = false;
    // The frame class is picked when a frame is built, so the changed flag takes effect only after
    // rebuilding. The panel and button pointers from above are not used after this call.
    Handler->ReCreatePropertyFrame();
    EXPECT_EQ(Handler->ActivePropertyFrames().first()->findChild<TKolvexSpeedButton*>(), nullptr);
}

// With validation on change active, leaving a node whose frame is invalid shows the message and
// keeps node and frame. With it switched off, the same click goes through although the count is
// still -5.
TEST_F(FrameHandlerCase, AnInvalidFrameKeepsTheSelectionOnlyWhileChangingValidate)
{
    ShowObject(Sample.get());
    auto* frame = FirstFrameAs<TKFRM_FrameSample>();
    frame->SECount->setFocus();
    // Selecting the whole content makes the typed text replace the old number instead of being
    // inserted into it.
    frame->SECount->selectAll();
    QTest::keyClicks(frame->SECount, QStringLiteral("-5"));
    // The object takes the negative count while it is being typed. Validation happens on leaving
    // the node, not on each key.
    ASSERT_EQ(Sample->SampleCount(), -5);
    // Lets the messages caused by typing arrive before the list is cleared, so that the empty list
    // checked below speaks for the refused click alone.
    ProcessEvents();
    Receiver.Received.clear();

    TModalDialogDriver driver;
    // Queued before the click, because the message box opens inside the selection change and has
    // to be answered there.
    driver.ExpectClick(QStringLiteral("OK"));
    ClickNode(Sample->Params());
    ProcessEvents();
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, QStringLiteral("The count must not be negative."));
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), Sample.get());
    EXPECT_EQ(FirstFrame(), frame);   // not rebuilt
    EXPECT_TRUE(Receiver.Received.isEmpty());
    // A refused change does not repair anything: the frame still holds -5 and goes on reporting
    // itself invalid.
    EXPECT_FALSE(Handler->CheckValid());

    Handler->SetChangingValidate(false);
    ClickNode(Sample->Params());
    ProcessEvents();
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), Sample->Params());
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Receiver.Firsts(), QList<qintptr>{101});
}

// Two sources can produce the message. If the visible frames have no complaint, the handler looks
// for an invalid object in the tree and moves to its node; if a visible frame is invalid, that
// frame reports it.
TEST_F(FrameHandlerCase, ShowValidMsgJumpsToTheInvalidObjectsNode)
{
    ShowObject(Sample.get());
    // With the collection selected, only the item frames are on screen. The depth error set below
    // therefore lies in an object that has no visible frame.
    ClickNode(Sample->Items());
    ProcessEvents();
    EXPECT_TRUE(Handler->CheckValid());
    Sample->Params()->SetPVInt32(TKClass_FrameSampleParams::PropDepth, -1);
    EXPECT_FALSE(Handler->CheckValid());

    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("OK"));
    Handler->ShowValidMsg(true);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, QStringLiteral("The depth must not be negative."));
    // The title tells the two sources apart: this one comes from the search through the objects,
    // while the second call below gets its title from the params frame that is now on screen.
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Input control"));
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), Sample->Params());

    // The frames' own check comes first: they show their message and nothing else is shown.
    driver.ExpectClick(QStringLiteral("OK"));
    Handler->ShowValidMsg(true);
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[1].Title, QStringLiteral("Error"));
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(FrameHandlerCase, ShowDisabledStartsEveryFrameReadOnlyAndHidesThePopupItems)
{
    // Set before anything is shown, so the frame has to pick up the read-only state while it is
    // being built rather than through a later switch.
    Handler->SetShowDisabled(true);
    ShowObject(Sample.get());
    auto* frame = FirstFrameAs<TKFRM_FrameSample>();
    EXPECT_FALSE(frame->EDName->isEnabled());
    EXPECT_FALSE(frame->CBActive->isEnabled());
    // The spin edit lives in the nested params frame, so this proves that the state is passed on
    // to embedded frames too.
    EXPECT_FALSE(frame->FRParams->findChild<TKolvexSpinEdit*>()->isEnabled());
    Handler->PopupMenuPopup();
    EXPECT_TRUE(VisibleItems().isEmpty());
}

// A right click on an unselected node does no more than select it. The menu needs a second right
// click, so its items always refer to the object whose frames are shown.
TEST_F(FrameHandlerCase, RightClickSelectsAnUnselectedNodeAndOpensTheMenuOnTheSelectedOne)
{
    ShowObject(Sample.get());
    ClickNode(Sample->Params(), Qt::RightButton);
    ProcessEvents();
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), Sample->Params());
    EXPECT_FALSE(Handler->PopupMenu()->isVisible());

    ClickNode(Sample->Params(), Qt::RightButton);
    ProcessEvents();
    EXPECT_TRUE(Handler->PopupMenu()->isVisible());
    QStringList all;
    for (QAction* action : Handler->PopupMenu()->actions())
        all.append(action->objectName());
    // Compares all actions, hidden ones included, because the menu holds a fixed set in a fixed
    // order and only their visibility changes.
    EXPECT_EQ(all, (QStringList{"PopCmdCopy", "PopCmdPaste", "PopCmdReplace", "PopCmdAdd", "PopCmdBreak",
                                "PopCmdInsertNew", "PopCmdAddNew", "PopCmdDelete"}));
    EXPECT_EQ(Item("PopCmdCopy")->text(), QStringLiteral("Copy 'Parameters' properties"));
    EXPECT_TRUE(Item("PopCmdBreak")->isSeparator());
    // An open pop-up grabs mouse and keyboard input, so it is closed before the test ends.
    Handler->PopupMenu()->close();
}

// Each case fills the clipboard, selects a node and compares the visible items. Paste appears when
// the clipboard holds an object of the selected kind; for a collection facing another collection,
// Replace and Add take its place.
TEST_F(FrameHandlerCase, PopupItemsFollowTheSelectedObjectsClipboardInfo)
{
    ShowObject(Sample.get());
    // The objects are given as functions, so they are looked up when the case runs and not when
    // the table is built.
    struct Case {
        const char* Name;
        std::function<TK_Kolvex*()> Selected;
        std::function<TK_Kolvex*()> OnClipboard;   // none: an empty clipboard
        QStringList Visible;
    };
    // A collection of its own, outside the shown tree, serves as the clipboard source for the
    // collection case.
    TKOwned<TKClass_FrameSampleItems> otherItems = TK_Kolvex::CreateRoot<TKClass_FrameSampleItems>();
    const QList<Case> cases = {
        {"root, empty clipboard", [&] { return Sample.get(); }, nullptr, {"PopCmdCopy", "PopCmdBreak"}},
        {"root, a sample on the clipboard", [&] { return Sample.get(); }, [&] { return Sample.get(); },
         {"PopCmdCopy", "PopCmdPaste", "PopCmdBreak"}},
        {"collection, empty clipboard", [&] { return Sample->Items(); }, nullptr,
         {"PopCmdCopy", "PopCmdBreak", "PopCmdAddNew"}},
        {"collection, a collection on the clipboard", [&] { return Sample->Items(); },
         [&] { return otherItems.get(); },
         {"PopCmdCopy", "PopCmdReplace", "PopCmdAdd", "PopCmdBreak", "PopCmdAddNew"}},
        {"item, empty clipboard", [&] { return ItemAt(1); }, nullptr,
         {"PopCmdCopy", "PopCmdBreak", "PopCmdInsertNew", "PopCmdAddNew", "PopCmdDelete"}},
        {"item, an item on the clipboard", [&] { return ItemAt(1); }, [&] { return ItemAt(0); },
         {"PopCmdCopy", "PopCmdPaste", "PopCmdBreak", "PopCmdInsertNew", "PopCmdAddNew", "PopCmdDelete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Emptied for every case; otherwise an "empty clipboard" case would still see the object
        // copied by the case before it.
        Clipboard.SetMimeData(nullptr);
        if (c.OnClipboard)
            c.OnClipboard()->CopyToClipboard();
        c.Selected()->TreeViewUI_SelectNode();
        ASSERT_EQ(Handler->GetSelectedKolvexClass(), c.Selected());
        // Visibility is worked out when the menu is about to open, so this call must come after
        // both the clipboard and the selection are set.
        Handler->PopupMenuPopup();
        EXPECT_EQ(VisibleItems(), c.Visible);
    }
    // The last case left item 1 selected, so the texts name Clay.
    EXPECT_EQ(Item("PopCmdDelete")->text(), QStringLiteral("Delete selected Clay"));
    EXPECT_EQ(Item("PopCmdCopy")->text(), QStringLiteral("Copy 'Clay' properties"));
}

// Copies the sample, changes two of its properties and pastes the copy back, which must restore
// both values.
TEST_F(FrameHandlerCase, PastingAppliesTheClipboardObjectAndReportsTheChange)
{
    ShowObject(Sample.get());
    Handler->PopupMenuPopup();
    Item("PopCmdCopy")->trigger();
    Sample->SetPVString(TKClass_FrameSample::PropName, QStringLiteral("Changed"));
    Sample->SetPVInt32(TKClass_FrameSample::PropCount, 9);
    // The menu is prepared again because the Paste item was judged before the copy was made.
    Handler->PopupMenuPopup();
    ASSERT_TRUE(Item("PopCmdPaste")->isVisible());
    Receiver.Received.clear();
    Item("PopCmdPaste")->trigger();
    EXPECT_EQ(Sample->Name(), QStringLiteral("Sample"));
    EXPECT_EQ(Sample->SampleCount(), 1);
    // The frames show the pasted values and the node its name.
    EXPECT_EQ(FirstFrameAs<TKFRM_FrameSample>()->EDName->Text(), QStringLiteral("Sample"));
    EXPECT_EQ(NodeOf(Sample.get())->Text(), QStringLiteral("Sample"));
    ProcessEvents();
    // Two properties are restored, yet a single message arrives: the paste is reported as one
    // change of the whole object.
    ASSERT_EQ(Receiver.Received.size(), 1);
    EXPECT_EQ(Receiver.Received[0].First, 100);
    EXPECT_EQ(Receiver.Received[0].Sender, Sample.get());
}

// An item's visibility reflects the clipboard at the time the menu was prepared. The command must
// look at the clipboard again, since the content may have been exchanged in between.
TEST_F(FrameHandlerCase, APasteRechecksTheClipboardWhenTheCommandRuns)
{
    ShowObject(Sample.get());
    Receiver.Received.clear();
    Sample->CopyToClipboard();
    Handler->PopupMenuPopup();
    ASSERT_TRUE(Item("PopCmdPaste")->isVisible());
    // Another program (or window) puts something else on the clipboard while the menu is open.
    TKOwned<TK_Kolvex> other = Sample->Items()->CollectionItemClass(0)->CreateCopy();
    other->SetPVString(TKClass_FrameSampleItem::PropName, QStringLiteral("Intruder"));
    // The clipboard now holds a single item, which does not fit a sample, while the Paste action
    // is still visible from the earlier check.
    other->CopyToClipboard();
    Sample->SetPVString(TKClass_FrameSample::PropName, QStringLiteral("Kept"));
    // The paste has to do nothing at all: the name stays, no item is added and no message is sent.
    Item("PopCmdPaste")->trigger();
    EXPECT_EQ(Sample->Name(), QStringLiteral("Kept"));
    EXPECT_EQ(Sample->Items()->Count(), 3);
    ProcessEvents();
    EXPECT_TRUE(Receiver.Received.isEmpty());
}

TEST_F(FrameHandlerCase, ReplacingAllItemsAsksFirst)
{
    ShowObject(Sample.get());
    // The replacement holds one item, so a completed replace is easy to tell from the original
    // three.
    TKOwned<TKClass_FrameSampleItems> other = TK_Kolvex::CreateRoot<TKClass_FrameSampleItems>();
    other->AddClassToCollection(TK_KolvexClass::Of<TKClass_FrameSampleItem>())
        ->SetPVString(TKClass_FrameSampleItem::PropName, QStringLiteral("Only"));
    other->CopyToClipboard();
    Sample->Items()->TreeViewUI_SelectNode();
    Handler->PopupMenuPopup();
    ASSERT_TRUE(Item("PopCmdReplace")->isVisible());

    TModalDialogDriver driver;
    // Button texts carry the ampersand of their keyboard shortcut, so it is part of the text to
    // match.
    driver.ExpectClick(QStringLiteral("&No"));
    Item("PopCmdReplace")->trigger();
    ASSERT_EQ(driver.Records().size(), 1);
    // simplified() turns line breaks and runs of blanks into single spaces, so the check does not
    // depend on how the message is wrapped.
    EXPECT_EQ(driver.Records()[0].Text.simplified(),
              QStringLiteral("Do you really want to replace all elements with the clipboard contents?"));
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Confirmation"));
    // No is the default, so pressing Enter by reflex keeps the elements.
    EXPECT_EQ(driver.Records()[0].DefaultButton, QStringLiteral("&No"));
    EXPECT_EQ(ItemNames(), (QStringList{"Sand", "Clay", "Gravel"}));

    driver.ExpectClick(QStringLiteral("&Yes"));
    Item("PopCmdReplace")->trigger();
    EXPECT_EQ(ItemNames(), QStringList{"Only"});
    EXPECT_EQ(NodeOf(Sample->Items())->childCount(), 1);
}

// Follows one list through the commands: Sand, Clay, Gravel becomes Sand, Item, Clay, Gravel, then
// gets a second Item at the end and finally loses Gravel.
TEST_F(FrameHandlerCase, ElementCommandsAddInsertAndDeleteItems)
{
    ShowObject(Sample.get());
    TK_Kolvex* clay = ItemAt(1);
    clay->TreeViewUI_SelectNode();
    ProcessEvents();
    Receiver.Received.clear();

    // Insert before the selected item; the new element's node is selected.
    Handler->ExecuteElementCommand(tclpo_InsertNewElement);
    EXPECT_EQ(ItemNames(), (QStringList{"Sand", "Item", "Clay", "Gravel"}));
    // SortID is the position plus one, and the items behind the new one are renumbered: the new
    // item at index 1 has 2 and Gravel, moved to index 3, has 4.
    EXPECT_EQ(ItemAt(1)->SortID, 2);
    EXPECT_EQ(ItemAt(3)->SortID, 4);
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), ItemAt(1));
    ProcessEvents();
    // The collection's node was selected first (101), then the change is reported (100).
    ASSERT_EQ(Receiver.Firsts(), (QList<qintptr>{101, 100, 101}));
    EXPECT_EQ(Receiver.Received[1].Second, 203);

    // Insert on the collection node appends.
    Sample->Items()->TreeViewUI_SelectNode();
    Handler->ExecuteElementCommand(tclpo_InsertNewElement);
    EXPECT_EQ(ItemNames().last(), QStringLiteral("Item"));
    EXPECT_EQ(Sample->Items()->Count(), 5);
    EXPECT_EQ(NodeOf(Sample->Items())->childCount(), 5);

    // Delete an item whose frame holds invalid content: confirmed, it goes.
    TK_Kolvex* gravel = ItemAt(3);
    // Index 3 is Gravel at this point, in the list Sand, Item, Clay, Gravel, Item.
    gravel->TreeViewUI_SelectNode();
    auto* frame = FirstFrameAs<TKFRM_FrameSampleItem>();
    frame->EDName->SetText(QString());
    gravel->SetPVString(TKClass_FrameSampleItem::PropName, QString());
    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("&No"));
    Handler->ExecuteElementCommand(tclpo_DeleteElement);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, QStringLiteral("Delete?"));
    EXPECT_EQ(Sample->Items()->Count(), 5);
    driver.ExpectClick(QStringLiteral("&Yes"));
    Handler->ExecuteElementCommand(tclpo_DeleteElement);
    // Two records mean just the two questions: the missing name raised no error message, as an
    // item that is being removed need not be valid.
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(Sample->Items()->Count(), 4);
    EXPECT_EQ(ItemNames(), (QStringList{"Sand", "Item", "Clay", "Item"}));
    // With its node gone, the selection falls back to the parent collection.
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), Sample->Items());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// Three refusals, each of which must leave the list at three items: the current item is invalid,
// the collection forbids deleting, or the selected object has no collection to work on.
TEST_F(FrameHandlerCase, ElementCommandsRefuseInvalidItemsAndVetoedDeletes)
{
    ShowObject(Sample.get());
    TK_Kolvex* clay = ItemAt(1);
    clay->TreeViewUI_SelectNode();
    // Adding moves the selection to the new element, so the current item is validated first, and
    // without a name it fails.
    clay->SetPVString(TKClass_FrameSampleItem::PropName, QString());
    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("OK"));
    Handler->ExecuteElementCommand(tclpo_AddNewElement);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Error"));
    EXPECT_EQ(driver.Records()[0].Text, QStringLiteral("The item needs a name."));
    EXPECT_EQ(Sample->Items()->Count(), 3);
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), clay);

    // The collection refuses: no question, nothing deleted.
    clay->SetPVString(TKClass_FrameSampleItem::PropName, QStringLiteral("Clay"));
    Sample->Items()->AllowDelete = false;
    Handler->ExecuteElementCommand(tclpo_DeleteElement);
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(Sample->Items()->Count(), 3);
    // Nothing for an object that is neither a collection nor an item of one.
    Sample->TreeViewUI_SelectNode();
    Handler->ExecuteElementCommand(tclpo_AddNewElement);
    EXPECT_EQ(Sample->Items()->Count(), 3);
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// A click precedes the double click, as it does with a real mouse. Only the presence of 102 is
// required, not an exact list of messages.
TEST_F(FrameHandlerCase, DoubleClickPosts102AndHelpShowsTheSelectedObjectsTopic)
{
    ShowObject(Sample.get());
    Receiver.Received.clear();
    const QRect rect = Tree->visualItemRect(NodeOf(Sample.get()));
    QTest::mouseClick(Tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.left() + 10, rect.center().y()));
    QTest::mouseDClick(Tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.left() + 10, rect.center().y()));
    ProcessEvents();
    EXPECT_TRUE(Receiver.Firsts().contains(102));
    Handler->CallHelp();
    EXPECT_EQ(Help.Topics, QList<qint32>{Sample->GetHelpClassID(Sample.get())});
}

// --- The frame dialog

class FrameDialogTest : public FrameSampleTest {};

// The dialog works on a copy of the object, so leaving with Escape drops the edits by simply not
// handing the copy back.
TEST_F(FrameDialogTest, EscapeLeavesTheObjectUnchangedAfterEdits)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* frame = dialog->findChild<TKFRM_FrameSample*>(QStringLiteral("DlgFrame"));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(dialog->width(), 360);
        // The frame determines the height and the rest adds 68 pixels: a frame 200 high gives a
        // dialog 268 high.
        EXPECT_EQ(dialog->height(), frame->height() + 34 + 10 + 24);
        // A frame inside the dialog must not announce property changes, as they concern the copy
        // and may still be discarded.
        EXPECT_FALSE(frame->PostPropertyChange());
        EXPECT_TRUE(frame->InDialog());
        frame->EDName->setFocus();
        frame->EDName->selectAll();
        QTest::keyClicks(frame->EDName, QStringLiteral("Edited"));
        QTest::keyClick(frame->EDName, Qt::Key_Escape);
    });
    EXPECT_FALSE(EditPropertyFrameDialog(Sample.get(), QPoint(100, 100), 360, pdeop_ShowHint, QStringLiteral("Edit")));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Edit"));
    EXPECT_EQ(Sample->Name(), QStringLiteral("Sample"));
}

TEST_F(FrameDialogTest, OkGivesTheObjectTheEditedCopy)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* frame = dialog->findChild<TKFRM_FrameSample*>(QStringLiteral("DlgFrame"));
        ASSERT_NE(frame, nullptr);
        // The requested 360 is the width of the dialog; the frame gets 10 pixels less.
        EXPECT_EQ(frame->width(), 350);
        // Without pdeop_ShowHint the hint panel still exists but stays hidden.
        EXPECT_FALSE(dialog->findChild<QWidget*>(QStringLiteral("PNHint"))->isVisible());
        frame->EDName->setFocus();
        frame->EDName->selectAll();
        QTest::keyClicks(frame->EDName, QStringLiteral("Edited"));
        // Edits a nested object, to show that OK takes over the sub-objects and not just the
        // sample's own properties.
        frame->FRParams->findChild<TKolvexSpinEdit*>()->SetIntValue(12);
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    EXPECT_TRUE(EditPropertyFrameDialog(Sample.get(), QPoint(100, 100), 360, {}, QString()));
    EXPECT_EQ(Sample->Name(), QStringLiteral("Edited"));
    EXPECT_EQ(Sample->Params()->GetPVInt32(TKClass_FrameSampleParams::PropDepth), 12);
    // The items must be taken over without being lost or appended a second time.
    EXPECT_EQ(Sample->Items()->Count(), 3);
}

TEST_F(FrameDialogTest, CheckValidKeepsTheDialogOpenUntilTheCopyIsValid)
{
    TModalDialogDriver driver;
    // Shared by both callbacks, as the second one receives the message box and not the dialog. The
    // pointer turns null by itself when the dialog is destroyed.
    QPointer<QWidget> frameDialog;
    driver.Expect([&frameDialog](QWidget* dialog, const TModalDialogRecord&) {
        frameDialog = dialog;
        dialog->findChild<TKFRM_FrameSample*>(QStringLiteral("DlgFrame"))->SECount->SetIntValue(-3);
        // Clicking OK opens the error box in a nested event loop. The click is deferred so that
        // this callback has returned before the driver has to handle that box.
        QTimer::singleShot(0, dialog, [dialog] { TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")); });
    });
    // The frame's error message; afterwards the dialog is still open with the typed value.
    driver.Expect([&frameDialog](QWidget* box, const TModalDialogRecord&) {
        TModalDialogDriver::ClickButton(box, QStringLiteral("OK"));
        // Deferred as well, so the box can close first. The inspection, the correction to 3 and
        // the second OK then run in the dialog's own loop.
        QTimer::singleShot(0, frameDialog, [&frameDialog] {
            EXPECT_TRUE(frameDialog->isVisible());
            auto* frame = frameDialog->findChild<TKFRM_FrameSample*>(QStringLiteral("DlgFrame"));
            EXPECT_EQ(frame->SECount->IntValue(), -3);
            frame->SECount->SetIntValue(3);
            TModalDialogDriver::ClickButton(frameDialog, QStringLiteral("OK"));
        });
    });
    EXPECT_TRUE(EditPropertyFrameDialog(Sample.get(), QPoint(100, 100), 360, pdeop_CheckValid, QString()));
    EXPECT_EQ(Sample->SampleCount(), 3);
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[1].Text, QStringLiteral("The count must not be negative."));
}

// An object without a frame class has nothing to edit, so the call reports false as a cancelled
// dialog does, without opening a window.
TEST_F(FrameDialogTest, AnObjectWithoutFrameClassOpensNoWindow)
{
    TModalDialogDriver driver;
    EXPECT_FALSE(EditPropertyFrameDialog(Sample->Items(), QPoint(100, 100), 360, {}, QString()));
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

// The whole path of the caption button: it opens the dialog on a copy, OK hands the values back,
// the frame is refreshed and the handler sends one message.
TEST_F(FrameHandlerCase, TheDialogButtonEditsACopyAndReportsTheFramesDialogCode)
{
    Sample->UseDescriptorFrame = true;
    ShowObject(Sample.get());
    Receiver.Received.clear();
    auto* button = Handler->ActivePropertyFrames().first()->findChild<TKolvexSpeedButton*>(
        QStringLiteral("PropExecAsDialogBt"));
    TModalDialogDriver driver;
    driver.Expect([this](QWidget* dialog, const TModalDialogRecord&) {
        // The frame's buttons are hidden while the dialog runs; the hint is shown.
        EXPECT_TRUE(Handler->ActivePropertyFrames().first()->findChild<TKolvexSpeedButton*>()->isHidden());
        EXPECT_TRUE(dialog->findChild<QWidget*>(QStringLiteral("PNHint"))->isVisible());
        auto* frame = dialog->findChild<TKFRM_FrameSample*>(QStringLiteral("DlgFrame"));
        frame->EDName->SetText(QStringLiteral("From dialog"));
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    // The click returns only after the dialog has closed, so the results can be compared directly
    // below.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(Sample->Name(), QStringLiteral("From dialog"));
    EXPECT_EQ(FirstFrameAs<TKFRM_FrameSample>()->EDName->Text(), QStringLiteral("From dialog"));
    // The same button is visible again, so the panel was kept and not rebuilt after the edit.
    EXPECT_FALSE(button->isHidden());
    ProcessEvents();
    // One message in total: setting the text inside the dialog announced nothing, and only the
    // accepted result was reported.
    ASSERT_EQ(Receiver.Received.size(), 1);
    EXPECT_EQ(Receiver.Received[0].First, 100);
    EXPECT_EQ(Receiver.Received[0].Second, 292);
}

} // namespace
} // namespace TKolvexFrameHandler_test
