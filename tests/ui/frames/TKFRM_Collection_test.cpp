/*
 * Checks the collection editor on a sample of three items, Sand, Clay and Gravel: which buttons it
 * shows and enables, how buttons, keys and drops change the items, and what its dialogs do.
 * Options and limits are written into the collection, and the editor is then created or loaded
 * again with SetPropertyClassObject to pick them up. Reactions to modal dialogs are queued in a
 * driver before the click that opens them, because that click returns only when the dialog is
 * closed. The last test shows the editor through a handler and follows the effect into the tree,
 * the selection and the reported message.
 */
#include "ui/frames/TKFRM_Collection.h"

#include "core/model/TK_KolvexClipboard.h"
#include "tests/ui/frames/TK3PropertyFrame_fixture.h"

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace TKFRM_Collection_test {
namespace {

class CollectionEditorTest : public FrameSampleTest {
protected:
    TKClass_FrameSampleItems* Items() const { return Sample->Items(); }
    // A shown editor on the sample's items, without a handler.
    std::unique_ptr<TKFRM_Collection> MakeEditor()
    {
        // The editor has no parent, so the returned pointer owns it. It must be loaded with the
        // items before SetupEdits and show, as the tests expect a filled list.
        auto editor = std::make_unique<TKFRM_Collection>(nullptr);
        editor->SetPropertyClassObject(Items(), nullptr);
        editor->SetupEdits();
        editor->resize(320, 300);
        editor->show();
        return editor;
    }
    // "Name@slot" of the visible buttons, by slot.
    static QStringList Layout(const TKFRM_Collection& editor)
    {
        QStringList layout;
        // isHidden() asks whether the widget itself was hidden. isVisible() would also be false
        // whenever a parent is not on screen.
        if (editor.PNBt->isHidden())
            return layout;
        QList<TKolvexSpeedButton*> shown;
        for (TKolvexSpeedButton* b : editor.PNBt->findChildren<TKolvexSpeedButton*>()) {
            if (!b->isHidden())
                shown.append(b);
        }
        // findChildren gives no order by position, so the buttons are sorted from top to bottom
        // first.
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        // Slots are 26 pixels high and start at 2, so a button at y = 54 is in slot (54 - 2) / 26
        // = 2. The first three characters of the object name are a prefix and are cut off.
        for (TKolvexSpeedButton* b : shown)
            layout.append(b->objectName().mid(3) + u'@' + QString::number((b->y() - 2) / 26));
        return layout;
    }
    QStringList ItemNames() const
    {
        QStringList names;
        for (qsizetype i = 0; i < Items()->Count(); ++i)
            names.append(Items()->CollectionItemClass(i)->UserClassName());
        return names;
    }
};

TEST_F(CollectionEditorTest, ButtonSlotsFollowTheOptions)
{
    struct Case {
        const char* Name;
        TCollectionFrameOptions Options;
        TCollectionFrameButtons Buttons;
        quint16 MaxItemCount;
        QStringList Layout;
    };
    // A maximum of 0 means no limit. With at most one item there is nothing to insert, copy or
    // move, so only Add and Delete stay. In the special set the flags choose the buttons but not
    // their order. That order is fixed and differs from the standard one: there Delete comes
    // before Up, here after it. Visible buttons close up without gaps.
    const QList<Case> cases = {
        {"all buttons", {}, {}, 0,
         {"Add@0", "Insert@1", "Duplicate@2", "Delete@3", "Up@4", "Down@5", "Work@6"}},
        {"one item at most", {}, {}, 1, {"Add@0", "Delete@1"}},
        {"only move and delete", tcfb_onlymovedeletebuttons, {}, 0, {"Delete@0", "Up@1", "Down@2", "Work@3"}},
        {"hidden buttons", tcfb_hidebuttons, {}, 0, {}},
        {"without work", tcfb_hideworkbutton, {}, 0,
         {"Add@0", "Insert@1", "Duplicate@2", "Delete@3", "Up@4", "Down@5"}},
        {"special: delete and export", tcfb_SpecialButtonSet, tcfbtn_Delete | tcfbtn_Export, 0,
         {"Delete@0", "Export@1"}},
        {"special: collection export", tcfb_SpecialButtonSet, tcfbtn_ExportCol, 0, {"Export@0"}},
        {"special: packed order", tcfb_SpecialButtonSet, tcfbtn_Delete | tcfbtn_Up | tcfbtn_Add | tcfbtn_Import, 0,
         {"Add@0", "Up@1", "Delete@2", "Import@3"}},
    };
    // One editor goes through all cases, so a button left over from the case before would show up
    // as a wrong layout.
    auto editor = MakeEditor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Items()->Options.CollectionFrameOption = c.Options;
        Items()->Options.CollectionFrameButton = c.Buttons;
        Items()->Options.MaxItemCount = c.MaxItemCount;
        // Loading the same collection again is what makes the editor work out the layout from the
        // changed options.
        editor->SetPropertyClassObject(Items(), nullptr);
        EXPECT_EQ(Layout(*editor), c.Layout);
    }
}

TEST_F(CollectionEditorTest, ButtonStatesFollowTheSelectionAndTheLimits)
{
    struct Case {
        const char* Name;
        TCollectionFrameOptions Options;
        TCollectionFrameButtons Buttons;
        quint16 MinItemCount;
        QList<int> Selection;
        QStringList Enabled;   // of Add, Insert, Duplicate, Delete, Up, Down, Export
    };
    // Duplicate needs exactly one selected entry. Delete needs a selection and must not go below
    // the minimum: with 3 items and a minimum of 3 it is off. When the first item is kept, a
    // selection containing index 0 blocks Delete as a whole. Up and Down switch off at the ends
    // only in single selection. Export needs a selected entry, while exporting the collection does
    // not.
    const QList<Case> cases = {
        {"nothing selected", {}, {}, 0, {}, {"Add", "Insert"}},
        {"one selected", {}, {}, 0, {1}, {"Add", "Insert", "Duplicate", "Delete", "Up", "Down"}},
        {"two selected", {}, {}, 0, {0, 1}, {"Add", "Insert", "Delete", "Up", "Down"}},
        {"multi: first", {}, {}, 0, {0}, {"Add", "Insert", "Duplicate", "Delete", "Up", "Down"}},
        {"single: first", tcfb_DisableMultiSelect, {}, 0, {0}, {"Add", "Insert", "Duplicate", "Delete", "Down"}},
        {"single: last", tcfb_DisableMultiSelect, {}, 0, {2}, {"Add", "Insert", "Duplicate", "Delete", "Up"}},
        {"at the minimum", {}, {}, 3, {1}, {"Add", "Insert", "Duplicate", "Up", "Down"}},
        {"first item kept", tcfb_DisableDeleteFirstItem, {}, 0, {0, 2}, {"Add", "Insert", "Up", "Down"}},
        {"first item kept, others", tcfb_DisableDeleteFirstItem, {}, 0, {1, 2},
         {"Add", "Insert", "Delete", "Up", "Down"}},
        {"export selected", {}, tcfbtn_Export, 0, {1},
         {"Add", "Insert", "Duplicate", "Delete", "Up", "Down", "Export"}},
        {"export without selection", {}, tcfbtn_Export, 0, {}, {"Add", "Insert"}},
        {"export the collection", {}, tcfbtn_ExportCol, 0, {}, {"Add", "Insert", "Export"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Items()->Options.CollectionFrameOption = c.Options;
        Items()->Options.CollectionFrameButton = c.Buttons;
        Items()->Options.MinItemCount = c.MinItemCount;
        // A new editor for each case starts without a selection, so only the indices set below
        // count.
        auto editor = MakeEditor();
        for (int index : c.Selection)
            editor->SeriesView->Item(index)->setSelected(true);
        QStringList enabled;
        const std::pair<const char*, TKolvexSpeedButton*> buttons[] = {
            {"Add", editor->SB_Add}, {"Insert", editor->SB_Insert}, {"Duplicate", editor->SB_Duplicate},
            {"Delete", editor->SB_Delete}, {"Up", editor->SB_Up}, {"Down", editor->SB_Down},
            {"Export", editor->SB_Export}};
        for (const auto& [name, button] : buttons) {
            if (button->isEnabled())
                enabled.append(QString::fromLatin1(name));
        }
        EXPECT_EQ(enabled, c.Enabled);
    }
    // Without item class every button is off.
    Items()->Options = TCollectionOptions();
    auto editor = MakeEditor();
    EXPECT_FALSE(editor->SB_Add->isEnabled());
    EXPECT_FALSE(editor->SB_Work->isEnabled());
}

TEST_F(CollectionEditorTest, AddingStopsAtTheMaximumWithAnInformation)
{
    Items()->Options.MaxItemCount = 3;
    auto editor = MakeEditor();
    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("OK"));
    QTest::mouseClick(editor->SB_Add, Qt::LeftButton);
    ASSERT_EQ(driver.Records().size(), 1);
    // simplified() folds line breaks and repeated blanks, so the check does not depend on how the
    // message is wrapped.
    EXPECT_EQ(driver.Records()[0].Text.simplified(),
              QStringLiteral("No additional elements can be added. The maximum number of 3 is reached."));
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Add new element"));
    EXPECT_EQ(driver.Records()[0].Icon, QStringLiteral("information"));
    EXPECT_EQ(Items()->Count(), 3);

    Items()->Options.MaxItemCount = 4;
    editor->SetPropertyClassObject(Items(), nullptr);
    QTest::mouseClick(editor->SB_Add, Qt::LeftButton);
    EXPECT_EQ(Items()->Count(), 4);
    EXPECT_EQ(editor->SeriesView->Count(), 4);
    // The new item is appended at index 3 and becomes the selected entry.
    EXPECT_EQ(editor->SeriesView->GetFirstSelectedIndex(), 3);
    // A collection that refuses gets nothing and no message.
    Items()->Options.MaxItemCount = 0;
    editor->SetPropertyClassObject(Items(), nullptr);
    // Here the refusal comes from the collection and not from the limit, which is 0 and so off.
    // The driver still has its one record afterwards, so no second message appeared.
    Items()->AllowAdd = false;
    QTest::mouseClick(editor->SB_Add, Qt::LeftButton);
    EXPECT_EQ(Items()->Count(), 4);
    EXPECT_EQ(driver.Records().size(), 1);
}

TEST_F(CollectionEditorTest, ListKeysRunVisibleButtonsAndAreConsumedInAnyCase)
{
    Items()->Options.CollectionFrameOption = tcfb_onlymovedeletebuttons;
    auto editor = MakeEditor();
    // The event is sent directly because the return value is of interest. The key counts as
    // handled although the Add button is hidden, and the count stays at 3.
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
    EXPECT_TRUE(QCoreApplication::sendEvent(editor->SeriesView, &plus));
    EXPECT_EQ(Items()->Count(), 3);

    Items()->Options.CollectionFrameOption = {};
    editor->SetPropertyClassObject(Items(), nullptr);
    editor->SeriesView->setFocus();
    QTest::keyClick(editor->SeriesView, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(ItemNames(), (QStringList{"Sand", "Clay", "Gravel", "Item"}));
    // Insert goes before the last selected entry.
    editor->SeriesView->UnSelectAll();
    editor->SeriesView->Item(1)->setSelected(true);
    QTest::keyClick(editor->SeriesView, Qt::Key_Insert);
    // With entry 1 selected the new item takes index 1 and moves Clay and those after it down by
    // one.
    EXPECT_EQ(ItemNames(), (QStringList{"Sand", "Item", "Clay", "Gravel", "Item"}));

    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("&No"));
    editor->SeriesView->UnSelectAll();
    editor->SeriesView->Item(0)->setSelected(true);
    QTest::keyClick(editor->SeriesView, Qt::Key_Delete);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, QStringLiteral("Delete?"));
    // No is the default, so pressing Return by accident deletes nothing.
    EXPECT_EQ(driver.Records()[0].DefaultButton, QStringLiteral("&No"));
    EXPECT_EQ(Items()->Count(), 5);
    driver.ExpectClick(QStringLiteral("&Yes"));
    // The selection is still on entry 0 after the refusal, so the same key asks again, and this
    // time Sand is removed.
    QTest::keyClick(editor->SeriesView, Qt::Key_Delete);
    EXPECT_EQ(ItemNames(), (QStringList{"Item", "Clay", "Gravel", "Item"}));
}

TEST_F(CollectionEditorTest, MovingAndDroppingReorderTheItems)
{
    auto editor = MakeEditor();
    editor->SeriesView->Item(1)->setSelected(true);
    QTest::mouseClick(editor->SB_Up, Qt::LeftButton);
    EXPECT_EQ(ItemNames(), (QStringList{"Clay", "Sand", "Gravel"}));
    editor->SeriesView->UnSelectAll();
    editor->SeriesView->Item(2)->setSelected(true);
    EXPECT_TRUE(editor->CanDropFrom(editor->SeriesView));
    // Only the editor's own list is accepted as the source of a drop. Any other widget, here the
    // editor itself, is refused.
    EXPECT_FALSE(editor->CanDropFrom(editor.get()));
    // Dropping on an entry moves the selected items to its place: Gravel goes from index 2 to 0,
    // and Clay and Sand move down.
    editor->DropItemsAt(editor->SeriesView->visualItemRect(editor->SeriesView->Item(0)).center());
    EXPECT_EQ(ItemNames(), (QStringList{"Gravel", "Clay", "Sand"}));
    // Without Up and Down no drop is accepted.
    Items()->Options.CollectionFrameOption = tcfb_SpecialButtonSet;
    Items()->Options.CollectionFrameButton = tcfbtn_Add;
    editor->SetPropertyClassObject(Items(), nullptr);
    EXPECT_FALSE(editor->CanDropFrom(editor->SeriesView));
}

TEST_F(CollectionEditorTest, TheNewItemDialogChoosesTheKindAndCannotConfirmWithoutCandidates)
{
    // With this option Add asks for the kind of the new item first instead of creating the default
    // one.
    Items()->Options.CollectionFrameOption = tcfb_addnewclassinstance;
    auto editor = MakeEditor();
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* list = dialog->findChild<TKolvexListView*>(QStringLiteral("LVClasses"));
        ASSERT_EQ(list->Count(), 2);
        EXPECT_EQ(list->GetFirstSelectedIndex(), 0);
        // The first candidate is selected when the dialog opens. It is cleared so that only the
        // second one, which creates Peat, is confirmed.
        list->UnSelectAll();
        list->Item(1)->setSelected(true);
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    QTest::mouseClick(editor->SB_Add, Qt::LeftButton);
    EXPECT_EQ(ItemNames(), (QStringList{"Sand", "Clay", "Gravel", "Peat"}));

    Items()->NewClassCandidates = 0;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        EXPECT_FALSE(TModalDialogDriver::FindButton(dialog, QStringLiteral("OK"))->isEnabled());
        // Return must not get past the disabled OK button, so the dialog has to be still open
        // afterwards. Escape then closes it, without which the click on Add would never return.
        QTest::keyClick(dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(editor->SB_Add, Qt::LeftButton);
    EXPECT_EQ(Items()->Count(), 4);
    EXPECT_EQ(driver.Records().size(), 2);
    // Both clicks on Add opened just the expected dialog and no further message.
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(CollectionEditorTest, TheCollectionDialogChangesNothingUntilOk)
{
    auto editor = MakeEditor();
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* frame = dialog->findChild<TKFRM_Collection*>(QStringLiteral("CollFrame"));
        ASSERT_NE(frame, nullptr);
        // The editor inside the dialog does not refresh the tree while the changes are still open.
        // Its Work button is hidden, so the dialog cannot open itself again.
        EXPECT_FALSE(frame->DoRefresh);
        EXPECT_TRUE(frame->SB_Work->isHidden());
        QTest::mouseClick(frame->SB_Add, Qt::LeftButton);
        // The inner list already shows four entries, yet the collection still has three after
        // Escape. The edit reaches it only through OK.
        EXPECT_EQ(frame->SeriesView->Count(), 4);
        // Escape is sent to the list, not to the dialog, to show that the list passes it on.
        QTest::keyClick(frame->SeriesView, Qt::Key_Escape);
    });
    QTest::mouseClick(editor->SB_Work, Qt::LeftButton);
    EXPECT_EQ(Items()->Count(), 3);

    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* frame = dialog->findChild<TKFRM_Collection*>(QStringLiteral("CollFrame"));
        QTest::mouseClick(frame->SB_Add, Qt::LeftButton);
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    QTest::mouseClick(editor->SB_Work, Qt::LeftButton);
    EXPECT_EQ(ItemNames(), (QStringList{"Sand", "Clay", "Gravel", "Item"}));
    // The outer editor has to fill its list again by itself after OK, as the test does not reload
    // it.
    EXPECT_EQ(editor->SeriesView->Count(), 4);
}

// The editor as the frame of the items in a handler.
class CollectionEditorHandlerTest : public FrameHandlerTest {
protected:
    void RegisterFrames() override
    {
        // The base class registers its frames first, then the editor is added for the class of the
        // sample's items. Without this entry the handler would not show it for their node.
        FrameHandlerTest::RegisterFrames();
        FrameClassRegistry()->RegisterClass(TK_KolvexClass::Of<TKClass_FrameSampleItems>(),
                                            FrameClassOf<TKFRM_Collection>());
    }
};

TEST_F(CollectionEditorHandlerTest, ChangesRefreshTheTreeAndReportThePropsMsg)
{
    ShowObject(Sample.get());
    ClickNode(Sample->Items());
    ProcessEvents();
    auto* editor = FirstFrameAs<TKFRM_Collection>();
    ASSERT_NE(editor, nullptr);
    // The editor fills its caption panel.
    EXPECT_EQ(Handler->ActivePropertyFrames().first()->height(), Box->viewport()->height());
    // Messages from showing the object and selecting the node are dropped, so exactly one is left
    // to expect from the click.
    Receiver.Received.clear();
    QTest::mouseClick(editor->SB_Add, Qt::LeftButton);
    // The tree already has the new node when the click returns. The message is checked only after
    // pending events have been handled.
    EXPECT_EQ(NodeOf(Sample->Items())->childCount(), 4);
    ProcessEvents();
    ASSERT_EQ(Receiver.Received.size(), 1);
    EXPECT_EQ(Receiver.Received[0].First, 100);
    EXPECT_EQ(Receiver.Received[0].Second, 203);

    // The menu's add goes through the editor.
    Handler->ExecuteElementCommand(tclpo_AddNewElement);
    EXPECT_EQ(Sample->Items()->Count(), 5);
    // The command takes the same path as the button and then selects the new item, which is at
    // index 4 after the fifth one was added.
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), Sample->Items()->CollectionItemClass(4));

    // A double click on an entry opens the item's node.
    Sample->Items()->TreeViewUI_SelectNode();
    // Selecting the new item changed the node shown, so the frame is fetched again after going
    // back. The earlier pointer must not be used any further.
    editor = FirstFrameAs<TKFRM_Collection>();
    const QRect rect = editor->SeriesView->visualItemRect(editor->SeriesView->Item(1));
    // The first click selects the entry and the double click then opens it, in the order a user's
    // mouse would send them.
    QTest::mouseClick(editor->SeriesView->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(editor->SeriesView->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    ProcessEvents();
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), Sample->Items()->CollectionItemClass(1));
}

} // namespace
} // namespace TKFRM_Collection_test
