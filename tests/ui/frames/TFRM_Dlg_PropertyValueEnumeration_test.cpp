/*
 * Opens the modal enumeration dialog over two small collections and checks how its lists, buttons,
 * drags and closing keys change the chosen entries. Tests go through Run, which hands an action to
 * a modal driver before the dialog call, so that the action works on the open dialog while the
 * call blocks. Possible holds Sand, Silt and Clay and Current starts with Silt, both made anew for
 * each test. The dialog edits Current directly, so its names can be compared while the dialog is
 * still open.
 */
#include "ui/frames/TFRM_Dlg_PropertyValueEnumeration.h"

#include "core/model/TK_FrameModelAccess.h"
#include "core/model/TK_Property.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/ui/forms/UiMessages_fixture.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QMimeData>
#include <QtCore/QStringList>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>

namespace TFRM_Dlg_PropertyValueEnumeration_test {
namespace {

// String property 1 is also the user class name, so the tests read the same text back through
// Names and through the list captions.
class TKClass_EnumEntry : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EnumEntry, TK_Kolvex)
public:
    QString UserClassName() const override { return GetPVString(1); }

protected:
    TKClass_EnumEntry() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
    }
};

class TKClass_EnumEntries : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EnumEntries, TK_Kolvex)
public:
    void Add(const char* name)
    {
        // The entry is named through the pointer the call returns. Nothing here looks for a name
        // already present, so adding one twice would give two entries.
        AddClassToCollection(TK_KolvexClass::Of<TKClass_EnumEntry>())->SetPVString(1, QString::fromLatin1(name));
    }
    QStringList Names() const
    {
        QStringList names;
        for (qsizetype i = 0; i < Count(); ++i)
            names << CollectionItemName(i);
        return names;
    }
    void GetCollectionClassInfo(TCollectionOptions& options) const override
    {
        TK_Kolvex::GetCollectionClassInfo(options);
        // Set after the base call, so that the base cannot overwrite the entry class.
        options.CollectionClass = TK_KolvexClass::Of<TKClass_EnumEntry>();
    }

protected:
    TKClass_EnumEntries() = default;
};

// An input property value whose pick-up items are all possible ones or its defaults.
class TKClass_EnumValue : public TK_Kolvex, public IKolvexPickupItems {
    TK_DECLARE_CLASS(TKClass_EnumValue, TK_Kolvex)
public:
    // Only stores which set is wanted; the items come from a later GetCurrentPickupItems, so the
    // two have to be called in this order.
    void SelectAllOrDefaultPickupItems(bool DefaultItems) override { Defaults = DefaultItems; }
    // Appends to Items without emptying it, so a caller that wants a replacement clears the
    // collection first. With Defaults true it adds Sand alone, otherwise Sand, Silt and Clay.
    void GetCurrentPickupItems(TK_Kolvex* Items) override
    {
        // A list value, not a conditional between braced lists: their arrays would be gone
        // before the loop runs.
        const QStringList names = Defaults ? QStringList{"Sand"} : QStringList{"Sand", "Silt", "Clay"};
        for (const QString& name : names)
            Items->AddClassToCollection(TK_KolvexClass::Of<TKClass_EnumEntry>())->SetPVString(1, name);
    }
    bool Defaults = true;

protected:
    TKClass_EnumValue() = default;
};

using TDialogAction = std::function<void(TFRM_Dlg_PropertyValueEnumeration* dialog)>;

// Owns both collections during a test and offers the list operations as mouse and drop events, so
// that the dialog's own handlers do the work.
class EnumerationDialogTest : public TKolvexUiMessagesTest {
protected:
    void SetUp() override
    {
        TKolvexUiMessagesTest::SetUp();
        Possible = TK_Kolvex::CreateRoot<TKClass_EnumEntries>();
        Current = TK_Kolvex::CreateRoot<TKClass_EnumEntries>();
        for (const char* name : {"Sand", "Silt", "Clay"})
            Possible->Add(name);
        Current->Add("Silt");
    }
    void TearDown() override
    {
        // Both roots go before the base fixture is torn down, the reverse of SetUp.
        Possible.reset();
        Current.reset();
        TKolvexUiMessagesTest::TearDown();
    }

    // Opens the dialog at (200, 150) with the width 260 and returns its answer. A null value means
    // a dialog without an input property value. The actions in these tests end by closing the
    // dialog with Return, Escape or BtCancel, since the blocking call returns only then.
    bool Run(TK_Kolvex* value, const TDialogAction& action)
    {
        TModalDialogDriver driver;
        // Registered before the dialog opens, because the next call does not return until the
        // dialog is closed.
        driver.Expect([action](QWidget* dialog, const TModalDialogRecord&) {
            auto* enumeration = qobject_cast<TFRM_Dlg_PropertyValueEnumeration*>(dialog);
            // A failed assertion leaves only this lambda: the action is skipped, but the code
            // after the dialog call still runs.
            ASSERT_NE(enumeration, nullptr);
            action(enumeration);
        });
        const bool result = PropertyValueEnumerationDialog(value, Current.get(), Possible.get(), QPoint(200, 150), 260);
        EXPECT_EQ(driver.Records().size(), 1);
        return result;
    }

    // Returns void because ASSERT_NE needs it. The click goes to the viewport, as item rectangles
    // are given in its coordinates.
    static void Select(TKolvexListView* list, const char* caption)
    {
        TKolvexListItem* item = list->FindItemByCaption(QString::fromLatin1(caption), false);
        ASSERT_NE(item, nullptr) << caption;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    static void DoubleClick(TKolvexListView* list, const char* caption)
    {
        Select(list, caption);
        // Looked up after the selecting click, so that the rectangle is the item's current one.
        TKolvexListItem* item = list->FindItemByCaption(QString::fromLatin1(caption), false);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    // Drags the selection of the source onto the target as the user's drop arrives: whether
    // the target accepted the drag.
    static bool Drag(TKolvexEnumerationList* source, TKolvexEnumerationList* target)
    {
        // The events only point to the data, so it has to live until the drop is delivered. A null
        // result means that there is nothing to drag and counts as refused.
        std::unique_ptr<QMimeData> data(source->mimeData(source->selectedItems()));
        if (!data)
            return false;
        const QPoint point = target->viewport()->rect().center();
        QDragEnterEvent enter(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &enter);
        // The drop follows only an accepted enter, so false stands for a refusal at either stage.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &drop);
        return drop.isAccepted();
    }
    static QStringList Captions(const TKolvexListView* list)
    {
        QStringList captions;
        for (int i = 0; i < list->Count(); ++i)
            captions << list->Item(i)->Caption();
        return captions;
    }

    // The dialog gets raw pointers and the fixture keeps ownership, so both can still be read
    // after the dialog has closed.
    TKOwned<TKClass_EnumEntries> Possible;
    TKOwned<TKClass_EnumEntries> Current;
};

// The steps build on each other within one open dialog. Current goes from Silt to Silt, Sand, then
// Silt, Sand, Clay, then Sand, Clay, then Sand, then empty, and ends with Silt again.
TEST_F(EnumerationDialogTest, EntriesAreAddedOnceAndRemovedByButtonDoubleClickOrDrag)
{
    const bool ok = Run(nullptr, [this](TFRM_Dlg_PropertyValueEnumeration* dialog) {
        EXPECT_EQ(dialog->width(), 260);
        EXPECT_EQ(dialog->pos(), QPoint(200, 150));
        EXPECT_EQ(dialog->LB1->Caption(), QStringLiteral("Possible entries:"));
        EXPECT_EQ(dialog->SB_Add->toolTip(), QStringLiteral("Add"));
        EXPECT_EQ(dialog->SB_Delete->toolTip(), QStringLiteral("Remove"));
        // Without an input property value there is no "Add all" and no "Reset".
        EXPECT_FALSE(dialog->SB_AddAll->isVisible());
        EXPECT_FALSE(dialog->SB_Default->isVisible());
        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        EXPECT_EQ(Captions(dialog->LVPossible), (QStringList{QStringLiteral("Sand"), QStringLiteral("Silt"),
                                                             QStringLiteral("Clay")}));
        EXPECT_EQ(Captions(dialog->LVCurrent), QStringList{QStringLiteral("Silt")});
        // Nothing is selected yet in either list, so both buttons are off.
        EXPECT_FALSE(dialog->SB_Add->isEnabled());
        EXPECT_FALSE(dialog->SB_Delete->isEnabled());

        // An entry already chosen cannot be added: not by the button, a double click or a drag.
        Select(dialog->LVPossible, "Silt");
        EXPECT_FALSE(dialog->SB_Add->isEnabled());
        DoubleClick(dialog->LVPossible, "Silt");
        EXPECT_FALSE(Drag(dialog->LVPossible, dialog->LVCurrent));
        EXPECT_EQ(Current->Names(), QStringList{QStringLiteral("Silt")});

        Select(dialog->LVPossible, "Sand");
        EXPECT_TRUE(dialog->SB_Add->isEnabled());
        QTest::mouseClick(dialog->SB_Add, Qt::LeftButton);
        EXPECT_EQ(Current->Names(), (QStringList{QStringLiteral("Silt"), QStringLiteral("Sand")}));
        EXPECT_EQ(Captions(dialog->LVCurrent), (QStringList{QStringLiteral("Silt"), QStringLiteral("Sand")}));
        // Sand is now among the current entries, which turns the button off again.
        EXPECT_FALSE(dialog->SB_Add->isEnabled());
        // The current entry is a copy, not the possible one.
        EXPECT_NE(Current->CollectionItemClass(1), Possible->CollectionItemClass(0));
        DoubleClick(dialog->LVPossible, "Clay");
        EXPECT_EQ(Current->Names().last(), QStringLiteral("Clay"));

        // Removing: the button, a double click, a drag back.
        Select(dialog->LVCurrent, "Silt");
        EXPECT_TRUE(dialog->SB_Delete->isEnabled());
        QTest::mouseClick(dialog->SB_Delete, Qt::LeftButton);
        EXPECT_EQ(Current->Names(), (QStringList{QStringLiteral("Sand"), QStringLiteral("Clay")}));
        DoubleClick(dialog->LVCurrent, "Clay");
        EXPECT_EQ(Current->Names(), QStringList{QStringLiteral("Sand")});
        Select(dialog->LVCurrent, "Sand");
        // Dropping on the possible list takes the entry out of Current and adds nothing to
        // Possible, as the last check of this test confirms.
        EXPECT_TRUE(Drag(dialog->LVCurrent, dialog->LVPossible));
        EXPECT_TRUE(Current->Names().isEmpty());
        // Silt was removed above, so it may be added again.
        Select(dialog->LVPossible, "Silt");
        EXPECT_TRUE(Drag(dialog->LVPossible, dialog->LVCurrent));
        EXPECT_EQ(Current->Names(), QStringList{QStringLiteral("Silt")});
        // A list takes no drop of its own entries.
        EXPECT_FALSE(Drag(dialog->LVPossible, dialog->LVPossible));
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(Possible->Names(), (QStringList{QStringLiteral("Sand"), QStringLiteral("Silt"), QStringLiteral("Clay")}));
}

TEST_F(EnumerationDialogTest, AddAllAndResetAskTheInputPropertyValue)
{
    TKOwned<TKClass_EnumValue> value = TK_Kolvex::CreateRoot<TKClass_EnumValue>();
    const bool ok = Run(value.get(), [this](TFRM_Dlg_PropertyValueEnumeration* dialog) {
        EXPECT_TRUE(dialog->SB_AddAll->isVisible());
        EXPECT_TRUE(dialog->SB_Default->isVisible());
        EXPECT_EQ(dialog->SB_AddAll->toolTip(), QStringLiteral("Add all"));
        EXPECT_EQ(dialog->SB_Default->toolTip(), QStringLiteral("Reset"));
        // Current held Silt before the click. The order Sand, Silt, Clay shows that the contents
        // were replaced, as appending would have left Silt in front.
        QTest::mouseClick(dialog->SB_AddAll, Qt::LeftButton);
        EXPECT_EQ(Current->Names(), (QStringList{QStringLiteral("Sand"), QStringLiteral("Silt"), QStringLiteral("Clay")}));
        EXPECT_EQ(Captions(dialog->LVCurrent).size(), 3);
        QTest::mouseClick(dialog->SB_Default, Qt::LeftButton);
        EXPECT_EQ(Current->Names(), QStringList{QStringLiteral("Sand")});
        EXPECT_EQ(Captions(dialog->LVCurrent), QStringList{QStringLiteral("Sand")});
        QTest::mouseClick(dialog->BtCancel, Qt::LeftButton);
    });
    // Cancel only answers false: the collections changed as the user worked.
    EXPECT_FALSE(ok);
    // The reset was the last request, after the add-all click had asked for the full set.
    EXPECT_TRUE(value->Defaults);
    EXPECT_EQ(Current->Names(), QStringList{QStringLiteral("Sand")});
}

// Escape has to close the dialog and answer false, like the Cancel button.
TEST_F(EnumerationDialogTest, EscapeCancels)
{
    const bool ok = Run(nullptr, [](TFRM_Dlg_PropertyValueEnumeration* dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(ok);
}

} // namespace
} // namespace TFRM_Dlg_PropertyValueEnumeration_test
