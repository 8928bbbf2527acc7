/*
 * Sends simulated keys and mouse clicks to the input controls and checks where the focus goes,
 * which events fire and what text results. A typical test puts controls on Form with Add, makes
 * the window active with Activate and only then calls FocusOn, because a widget gets the keyboard
 * focus only in the active window. Tab moves on to the control added next. A TModalDialogDriver
 * records the message boxes, and it has to exist, with its click booked, before the key that opens
 * a box, since that key press does not return until the box is closed.
 */
#include "ui/controls/KVEdit.h"

#include "core/util/DateSettings.h"
#include "core/util/KolvexInteraction.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/ui/controls/KVEdit_fixture.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace KVEdit_keys_test {
namespace {

// Counts the enter and exit events of a control.
struct TEnterExit {
    int Enters = 0;
    int Exits = 0;
    template <class Control>
    void Watch(Control* control)
    {
        // The handlers keep a pointer to this counter, so it must not be copied or moved after
        // Watch, and they replace handlers set on the control earlier.
        control->OnEnter = [this](QObject*) { ++Enters; };
        control->OnExit = [this](QObject*) { ++Exits; };
    }
};

class KVEditKeysTest : public KVEditTest {
protected:
    // Puts the focus into the control and waits for it.
    static void FocusOn(QWidget* control)
    {
        control->setFocus(Qt::OtherFocusReason);
        ProcessEvents();
        // A failed ASSERT returns only from FocusOn; the calling test goes on.
        ASSERT_TRUE(control->hasFocus()) << control->metaObject()->className();
    }
};

// ---------------------------------------------------------------------------------------------
// Leaving

TEST_F(KVEditKeysTest, LeavingAnInvalidEntryShowsOneBoxAndKeepsTheFocus)
{
    // Each row holds a function instead of a finished control, because Add puts the control on the
    // current Form and the loop creates a new Form for each row.
    struct Row {
        const char* label;
        std::function<QWidget*(TEnterExit&)> make;
        QString message;
    };
    const Row rows[] = {
        {"required edit",
         [this](TEnterExit& events) -> QWidget* {
             auto* edit = Add<TRequEdit>();
             // The text is left empty, which is what breaks the rule here.
             edit->SetRequired(true);
             events.Watch(edit);
             return edit;
         },
         L("An entry is required here.")},
        {"range edit",
         [this](TEnterExit& events) -> QWidget* {
             auto* edit = Add<TRangeEdit>();
             edit->SetMin(1);
             edit->SetMax(10);
             // 11 is one above the maximum of 10. The two blanks in the expected message come from
             // the registered text, which has them after the first number.
             edit->SetText(QStringLiteral("11"));
             events.Watch(edit);
             return edit;
         },
         L("This value lies outside the range from 1  to 10.")},
        {"masked date",
         [this](TEnterExit& events) -> QWidget* {
             auto* edit = Add<TKolvexPictureEdit>();
             edit->SetEditMask(KolvexDateSettings().DateEditMask);
             edit->SetInputDate(true);
             // The digits fit the mask, but February 2014 has 28 days, so only the date check can
             // refuse the entry. The mask comes from the British settings made in SetUp.
             edit->SetEditText(QStringLiteral("31/02/2014"));
             events.Watch(edit);
             return edit;
         },
         L("The date 31/02/2014 is invalid!")},
        {"lookup combo",
         [this](TEnterExit& events) -> QWidget* {
             auto* combo = Add<TKolvexLookupCombo>();
             combo->addItems({QStringLiteral("Sand"), QStringLiteral("Clay")});
             combo->SetAllowEdit(false);
             // Loam is not among the two items, and with editing not allowed the text has to be
             // one of them.
             combo->SetText(QStringLiteral("Loam"));
             events.Watch(combo);
             return combo;
         },
         GetNotInListHint(true)},
    };
    for (const Row& row : rows) {
        // A fresh form keeps the invalid control of the previous row out of this one. The counter
        // in Add runs on, so the eighth and last control sits at y = 10 + 30 * 7 = 220, still
        // inside the height of 400.
        Form = std::make_unique<QWidget>();
        Form->setGeometry(100, 100, 420, 400);
        TEnterExit events;
        QWidget* control = row.make(events);
        auto* next = Add<TKolvexEdit>();
        TEnterExit nextEvents;
        nextEvents.Watch(next);
        Activate();
        FocusOn(control);

        TModalDialogDriver driver;
        driver.ExpectClick(L("OK"));
        QTest::keyClick(control, Qt::Key_Tab);
        ProcessEvents();
        ASSERT_EQ(driver.Records().size(), 1) << row.label;
        EXPECT_EQ(driver.Records()[0].Title, L("Input control")) << row.label;
        EXPECT_EQ(QString(driver.Records()[0].Text).remove(u'\n'), row.message) << row.label;   // wrapped at blanks
        EXPECT_TRUE(driver.Unexpected().isEmpty()) << row.label;
        EXPECT_TRUE(control->hasFocus()) << row.label;
        // The exit event belongs to a completed leave, so a refused one must not fire it.
        EXPECT_EQ(events.Exits, 0) << row.label;
        EXPECT_EQ(nextEvents.Enters, 0) << row.label;   // the focus only passed it
        EXPECT_EQ(nextEvents.Exits, 0) << row.label;
    }
}

TEST_F(KVEditKeysTest, LeavingAValidEntryFiresTheExitEventOnce)
{
    auto* edit = Add<TRequEdit>();
    edit->SetRequired(true);
    auto* next = Add<TRangeEdit>();   // empty and not required: valid
    TEnterExit events;
    events.Watch(edit);
    TEnterExit nextEvents;
    nextEvents.Watch(next);
    Activate();
    FocusOn(edit);
    QTest::keyClicks(edit, L("Sand"));
    // No click is booked, so this driver only proves that no box appears.
    TModalDialogDriver driver;
    QTest::keyClick(edit, Qt::Key_Tab);
    ProcessEvents();
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(events.Exits, 1);
    EXPECT_EQ(nextEvents.Enters, 1);
    EXPECT_TRUE(driver.Records().isEmpty());

    // A click into another control is leaving as well.
    driver.ExpectClick(L("OK"));
    // Clearing from code while the focus is elsewhere triggers no check. The edit is now empty and
    // required, so the next attempt to leave it is refused.
    edit->clear();
    FocusOn(edit);
    QTest::mouseClick(next, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(edit->hasFocus());
    // Still the one exit from the Tab above; the refused click added none.
    EXPECT_EQ(events.Exits, 1);
}

TEST_F(KVEditKeysTest, ActivatingAnotherWindowIsNoLeaving)
{
    auto* edit = Add<TRequEdit>();
    edit->SetRequired(true);
    TEnterExit events;
    events.Watch(edit);
    Activate();
    FocusOn(edit);
    // Fixes the starting count, so that the check at the end shows that coming back to the window
    // adds no second enter event.
    ASSERT_EQ(events.Enters, 1);

    TModalDialogDriver driver;
    QWidget other;
    other.setGeometry(200, 200, 100, 100);
    other.show();
    // Qt takes the focus from the edit here too, but with the reason ActiveWindowFocusReason. If
    // the edit treated that as leaving, its empty required text would bring up a message box.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ProcessEvents();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    ProcessEvents();
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    EXPECT_EQ(events.Exits, 0);
    EXPECT_EQ(events.Enters, 1);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(KVEditKeysTest, SuppressRequiredCheckLetsAnEmptyRequiredEditGo)
{
    auto* edit = Add<TRequEdit>();
    edit->SetRequired(true);
    auto* next = Add<TKolvexEdit>();
    TEnterExit events;
    events.Watch(edit);
    Activate();
    FocusOn(edit);
    // The edit is still empty and required, so without this switch the Tab would show the box and
    // keep the focus. The exit event fires as for a valid entry.
    KolvexInteraction().SetSuppressRequiredCheck(true);
    TModalDialogDriver driver;
    QTest::keyClick(edit, Qt::Key_Tab);
    ProcessEvents();
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(events.Exits, 1);
    EXPECT_TRUE(driver.Records().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Keys

TEST_F(KVEditKeysTest, WantTabKeepsTabInTheControlForItsKeyDownEvent)
{
    auto* edit = Add<TRequEdit>();
    auto* next = Add<TKolvexEdit>();
    QList<int> keys;
    QList<QChar> typed;
    edit->OnKeyDown = [&keys](QObject*, int& key, Qt::KeyboardModifiers) { keys.append(key); };
    edit->OnKeyPress = [&typed](QObject*, QChar& key) { typed.append(key); };
    Activate();
    FocusOn(edit);
    // Without WantTab, Qt uses Tab to move the focus before the control sees a key press, so both
    // lists stay empty.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_TRUE(keys.isEmpty());

    FocusOn(edit);
    edit->SetWantTab(true);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(keys, QList<int>({Qt::Key_Tab}));
    EXPECT_EQ(typed, QList<QChar>{QChar(u'\t')});   // the key-press event sees it, then it is swallowed
    EXPECT_TRUE(edit->text().isEmpty());
}

TEST_F(KVEditKeysTest, EnterIsSwallowedByTheEditButStillPressesTheDefaultButton)
{
    // A QDialog is used in place of Form because the default button is a feature of dialogs.
    QDialog dialog;
    dialog.setGeometry(100, 100, 300, 120);
    auto* edit = new TKolvexEdit(&dialog);
    edit->setGeometry(10, 10, 200, 24);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(10, 50, 80, 24);
    ok->setDefault(true);
    int clicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&clicks] { ++clicks; });
    QList<QChar> typed;
    edit->OnKeyPress = [&typed](QObject*, QChar& key) { typed.append(key); };
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    FocusOn(edit);
    QTest::keyClicks(edit, L("ab"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Enter reaches the key-press event as a carriage return but adds nothing to the text, and the
    // dialog still gets the key and clicks its default button once.
    EXPECT_EQ(typed, (QList<QChar>{QChar(u'a'), QChar(u'b'), QChar(u'\r')}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(edit->text(), L("ab"));
}

TEST_F(KVEditKeysTest, ButtonEditPressesItsButtonWithF2AndSwallowsPageDownAndTab)
{
    auto* edit = Add<TKolvexBtnEdit>();
    edit->resize(220, 24);
    int clicks = 0;
    edit->OnBtnClick = [&clicks](QObject*) { ++clicks; };
    QList<int> keys;
    QList<QChar> typed;
    edit->OnKeyDown = [&keys](QObject*, int& key, Qt::KeyboardModifiers) { keys.append(key); };
    edit->OnKeyPress = [&typed](QObject*, QChar& key) { typed.append(key); };
    edit->SetWantTab(true);
    Activate();
    FocusOn(edit);

    QTest::keyClick(edit, Qt::Key_F2);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(edit, Qt::Key_PageDown);
    QTest::keyClick(edit, Qt::Key_Tab);
    QTest::keyClick(edit, Qt::Key_A);
    // The key-down event reports F2 although it also presses the button. Page Down arrives as 0,
    // because the control has already swallowed it when the owner's handler is called.
    EXPECT_EQ(keys, QList<int>({Qt::Key_F2, 0, Qt::Key_Tab, Qt::Key_A}));
    EXPECT_EQ(typed, QList<QChar>{QChar(u'a')});   // Tab is dropped before the key-press event
    EXPECT_EQ(edit->text(), L("a"));

    QTest::mouseClick(edit->Button(), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(edit->hasFocus());   // the button takes no focus
    // The button ends two pixels before the right edge: at x = 218 in an edit 220 wide.
    EXPECT_EQ(edit->Button()->x() + edit->Button()->width(), edit->width() - 2);

    // The cache key changes when the icon is replaced, so it shows that another picture is in use
    // without comparing pixels.
    const qint64 dictionaryGlyph = edit->Button()->icon().cacheKey();
    edit->SetBtnType(bt_3Dots);
    EXPECT_NE(edit->Button()->icon().cacheKey(), dictionaryGlyph);
    EXPECT_FALSE(edit->Button()->icon().isNull());
    edit->setEnabled(false);
    EXPECT_FALSE(edit->Button()->isEnabled());
}

TEST_F(KVEditKeysTest, DictionaryEditAsksItsOwnerForTheDictionaryAndTheTree)
{
    auto* edit = Add<TKolvexDictEdit>();
    edit->SetDict(L("SOILS"));
    QStringList queried;
    QStringList trees;
    // Captured by reference, so the test can later let the same handler answer false.
    bool answer = true;
    edit->OnQueryDict = [&](QObject*, const QString& dict) {
        queried.append(dict);
        return answer;
    };
    edit->OnShowTree = [&](QObject*, const QString& dict) {
        trees.append(dict);
        return true;
    };
    int changes = 0;
    edit->OnChange = [&changes](QObject*) { ++changes; };
    QList<int> keys;
    edit->OnKeyDown = [&keys](QObject*, int& key, Qt::KeyboardModifiers) { keys.append(key); };
    Activate();
    FocusOn(edit);

    QTest::keyClick(edit, Qt::Key_F2);
    EXPECT_EQ(queried, QStringList({L("SOILS")}));
    // The change event is not fired inside the key press; it waits in the event queue until
    // ProcessEvents runs.
    EXPECT_EQ(changes, 0);
    ProcessEvents();
    EXPECT_EQ(changes, 1);   // the owner changed the text: the change event runs once more

    // With the answer false the owner is still asked, but no change event follows.
    answer = false;
    QTest::mouseClick(edit->Button(), Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(queried.size(), 2);
    EXPECT_EQ(changes, 1);

    QTest::keyClick(edit, Qt::Key_F6);
    EXPECT_EQ(trees, QStringList({L("SOILS")}));
    EXPECT_EQ(keys, QList<int>({Qt::Key_F2, Qt::Key_F6}));   // the key-down event sees F6 first

    edit->SetValOpt(7);
    edit->SetIsSEPCombat(true);
    edit->SetSEPDefWB(3);
    EXPECT_EQ(edit->ValOpt(), 7);
    EXPECT_TRUE(edit->IsSEPCombat());
    EXPECT_EQ(edit->SEPDefWB(), 3);
}

TEST_F(KVEditKeysTest, SpinArrowsAndButtonsStepByTheIncrement)
{
    auto* spin = Add<TKolvexSpinEdit>();
    spin->SetMinValue(0);
    spin->SetMaxValue(5);
    // An increment of 2 does not divide the range of 0 to 5, so the upper limit is reached by
    // clamping: 0, 2, 4, then 5 in place of 6. Stepping down starts from the clamped value and
    // gives 3.
    spin->SetIncrement(2);
    Activate();
    FocusOn(spin);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), L("2"));
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), L("5"));   // clamped
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->text(), L("3"));

    QTest::mouseClick(spin->Button()->UpButton(), Qt::LeftButton);
    EXPECT_EQ(spin->text(), L("5"));
    QTest::mouseClick(spin->Button()->DownButton(), Qt::LeftButton);
    EXPECT_EQ(spin->text(), L("3"));
    EXPECT_EQ(spin->Button()->FocusedButton(), spin->Button()->DownButton());
    EXPECT_TRUE(spin->hasFocus());

    spin->setReadOnly(true);
    // Read-only blocks the arrow keys as well as typing.
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), L("3"));
    spin->setReadOnly(false);

    // Holding a button repeats after 400 ms, then every 100 ms.
    TTimerSpeedButton* up = spin->Button()->UpButton();
    EXPECT_TRUE(up->autoRepeat());
    EXPECT_EQ(up->autoRepeatDelay(), 400);
    EXPECT_EQ(up->autoRepeatInterval(), 100);

    // A refused character is dropped before the key-press event.
    int presses = 0;
    spin->OnKeyPress = [&presses](QObject*, QChar&) { ++presses; };
    QTest::keyClick(spin, Qt::Key_End);
    QTest::keyClicks(spin, L("x1"));
    // The x is refused and the 1 is added behind the 3. 31 is above the maximum of 5, so typing is
    // not clamped the way stepping is.
    EXPECT_EQ(spin->text(), L("31"));
    EXPECT_EQ(presses, 1);
}

TEST_F(KVEditKeysTest, ASpinEditWithoutEditorTakesNoPasteButStillSteps)
{
    auto* spin = Add<TKolvexSpinEdit>();
    spin->SetEditorEnabled(false);
    EXPECT_FALSE(spin->acceptDrops());
    Activate();
    FocusOn(spin);
    QGuiApplication::clipboard()->setText(L("77"));
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(spin, L("5"));
    QTest::keyClick(spin, Qt::Key_Backspace);
    // The paste, the digit and the Backspace were all refused, though the whole text was selected
    // and any of them would have replaced it.
    EXPECT_EQ(spin->text(), L("0"));
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), L("1"));

    spin->SetEditorEnabled(true);
    // The same paste as before now works, which shows that the clipboard did hold the text and the
    // disabled editor was the reason for the refusal.
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(spin->text(), L("77"));
}

TEST_F(KVEditKeysTest, LeavingASpinEditPutsTheValueIntoItsRange)
{
    auto* spin = Add<TKolvexSpin>();
    spin->SetMinValue(1);
    spin->SetMaxValue(9);
    auto* next = Add<TKolvexEdit>();
    int exits = 0;
    // Checking the text inside the handler proves the order: the value is put into its range
    // first, then the exit event fires.
    spin->OnExit = [&](QObject*) {
        ++exits;
        EXPECT_EQ(spin->text(), L("9"));   // already corrected
    };
    Activate();
    FocusOn(spin);
    spin->selectAll();
    // 42 is above the maximum of 9. The spin edit corrects the value and lets the focus go, where
    // a range edit would show a box and keep it.
    QTest::keyClicks(spin, L("42"));
    QTest::keyClick(spin, Qt::Key_Tab);
    ProcessEvents();
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(spin->text(), L("9"));
    EXPECT_EQ(exits, 1);
}

TEST_F(KVEditKeysTest, AutomaticIncrementFollowsTheCaretAndKeepsIt)
{
    auto* spin = Add<TKolvexSpinEdit>();
    spin->SetSpinValueType(vtFloat);
    spin->SetFloatDecimals(2);
    spin->SetUseAutoSpinIncrement(true);
    spin->SetText(L("12.34"));
    int scaled = 0;
    spin->OnScaleValueChanged = [&scaled](QObject*) { ++scaled; };
    Activate();
    FocusOn(spin);

    // Indexed by caret position in "12.34". The digit right of the caret sets the step: 10 before
    // the 1, 1 before the 2, 0.1 before the 3 and 0.01 before the 4. Caret 2 stands before the
    // separator and counts as the ones.
    const double increments[] = {10, 1, 1, 0.1, 0.01};
    QTest::keyClick(spin, Qt::Key_Home);
    EXPECT_DOUBLE_EQ(spin->Increment(), increments[0]);
    for (int caret = 1; caret < 5; ++caret) {
        QTest::keyClick(spin, Qt::Key_Right);
        ASSERT_EQ(spin->cursorPosition(), caret);
        EXPECT_DOUBLE_EQ(spin->Increment(), increments[caret]) << "caret " << caret;
    }

    // The caret is still at 4, so the step is 0.01 and 12.34 becomes 12.35. The caret has to stay
    // there, or the next click would step by another place.
    QTest::mouseClick(spin->Button()->UpButton(), Qt::LeftButton);
    EXPECT_EQ(spin->text(), L("12.35"));
    EXPECT_EQ(spin->cursorPosition(), 4);
    EXPECT_FALSE(spin->hasSelectedText());
    EXPECT_EQ(scaled, 1);

    QTest::keyClick(spin, Qt::Key_Left);   // caret 3: tenths
    QTest::mouseClick(spin->Button()->DownButton(), Qt::LeftButton);
    EXPECT_EQ(spin->text(), L("12.25"));
    EXPECT_EQ(spin->cursorPosition(), 3);
    EXPECT_EQ(scaled, 2);

    // The arrow keys step in every mode and report the change as well.
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), L("12.35"));
    EXPECT_EQ(spin->cursorPosition(), 3);
    EXPECT_EQ(scaled, 3);
    // Enter reports the value as well, though it changes nothing.
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(scaled, 4);

    // A click into the text finds the place under the mouse.
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(2, spin->height() / 2));
    EXPECT_EQ(spin->cursorPosition(), 0);
    EXPECT_DOUBLE_EQ(spin->Increment(), 10);

    // Switched off again, the buttons do nothing.
    spin->SetUseAutoSpinIncrement(false);
    QTest::mouseClick(spin->Button()->UpButton(), Qt::LeftButton);
    EXPECT_EQ(spin->text(), L("12.35"));
}

TEST_F(KVEditKeysTest, TypingOverASelectedDecimalValueReplacesIt)
{
    auto* first = Add<TKolvexEdit>();
    auto* spin = Add<TKolvexSpinEdit>();
    spin->SetSpinValueType(vtFloat);
    spin->SetFloatDecimals(2);
    spin->SetText(L("2.50"));
    Activate();
    FocusOn(first);
    // The edit is entered by Tab because that selects its whole text, which the typing below has
    // to replace.
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(spin->hasFocus());
    ASSERT_EQ(spin->selectedText(), L("2.50"));
    // The 3 replaces the selection, ".75" fills the two decimals and the final 1 is dropped.
    QTest::keyClicks(spin, L("3.751"));
    EXPECT_EQ(spin->text(), L("3.75"));   // the third decimal is still refused

    // A selection of the decimals: the digit goes where the selection starts.
    spin->setSelection(2, 2);
    QTest::keyClick(spin, '4');
    EXPECT_EQ(spin->text(), L("3.4"));
    // A selection that ends behind the decimals but starts in front of them.
    spin->SetText(L("12.34"));
    // Selects "2.34", so only the leading 1 is left in front of the typed 9.
    spin->setSelection(1, 4);
    QTest::keyClick(spin, '9');
    EXPECT_EQ(spin->text(), L("19"));

    // A separator typed over a selection that holds the only separator is taken: ".5" over the
    // whole "2.50" is 0.5, not 5.
    const struct {
        const char* Text;
        int Start;
        int Length;
        const char* Typed;
        const char* Result;
    } cases[] = {
        {"2.50", 0, 4, ".5", ".5"},
        {"12.34", 1, 3, ".", "1.4"},
        {"2.50", 0, 1, ".", "2.50"},    // the separator stays outside the selection: refused
        {"2.50", 1, 1, "7", "2750"},   // the selected separator replaced by a digit
    };
    for (const auto& c : cases) {
        spin->SetText(L(c.Text));
        spin->setSelection(c.Start, c.Length);
        // Typed character by character, so in the first case the separator replaces the whole
        // selection and the 5 then follows it.
        QTest::keyClicks(spin, L(c.Typed));
        EXPECT_EQ(spin->text(), L(c.Result)) << c.Text << " " << c.Typed;
    }
    spin->SetText(L("2.50"));
    spin->selectAll();
    QTest::keyClicks(spin, L(".5"));
    // The text ".5" has no leading zero, so the number read from it is checked too.
    EXPECT_DOUBLE_EQ(spin->Value(), 0.5);
}

TEST_F(KVEditKeysTest, SpinButtonTakesItsKeysWhenItHasTheFocus)
{
    auto* button = new TSpinButton(Form.get());
    button->setGeometry(10, 10, 15, 24);
    // Makes the button able to take the keyboard focus, which FocusOn needs.
    button->SetTabStop(true);
    int ups = 0;
    int downs = 0;
    button->OnUpClick = [&ups](QObject*) { ++ups; };
    button->OnDownClick = [&downs](QObject*) { ++downs; };
    Activate();
    FocusOn(button);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(ups, 1);   // the up button has the focus at first
    // Down does two things in one press: it moves the inner focus to the lower button and clicks
    // it, so the Space after it makes the second down click.
    QTest::keyClick(button, Qt::Key_Down);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(button->FocusedButton(), button->DownButton());
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(downs, 2);
    QTest::keyClick(button, Qt::Key_Up);
    EXPECT_EQ(ups, 2);
    // The focus rectangle has to move together with the inner focus, so exactly one half carries
    // the flag.
    EXPECT_TRUE(button->UpButton()->TimeBtnState().testFlag(tbFocusRect));
    EXPECT_FALSE(button->DownButton()->TimeBtnState().testFlag(tbFocusRect));
    // The two halves are 23 pixels high together; one pixel of the 24 belongs to neither.
    EXPECT_EQ(button->UpButton()->height() + button->DownButton()->height() + 1, 24);
}

TEST_F(KVEditKeysTest, MaskedEditKeepsEnterAndTabFromItsEventAndCopiesThroughTheClipboard)
{
    auto* edit = Add<TKolvexPictureEdit>();
    edit->SetEditMask(KolvexDateSettings().DateEditMask);
    QList<QChar> typed;
    edit->OnKeyPress = [&typed](QObject*, QChar& key) { typed.append(key); };
    edit->SetWantTab(true);
    Activate();
    FocusOn(edit);
    // The digits have to start in the first place of the mask, wherever taking the focus left the
    // caret.
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, L("0102"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Tab);
    // Neither Enter nor Tab is in the list, even with WantTab set, unlike the required edit, whose
    // event does see the Tab.
    EXPECT_EQ(typed, (QList<QChar>{QChar(u'0'), QChar(u'1'), QChar(u'0'), QChar(u'2')}));
    // The caret jumps over the fixed slashes, so four digits fill day and month. The four blanks
    // are the year places still to be filled.
    EXPECT_EQ(edit->EditText(), L("01/02/    "));

    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), L("01/02/    "));
    // Pasted without slashes: the mask spreads the eight digits over its places and gives
    // 24/12/2020.
    QGuiApplication::clipboard()->setText(L("24122020"));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->EditText(), L("24/12/2020"));
    EXPECT_EQ(typed.size(), 4);   // the clipboard keys never reach the key-press event
}

TEST_F(KVEditKeysTest, EnteringByKeySelectsTheTextUnlessAutoSelectIsOff)
{
    auto* first = Add<TKolvexEdit>();
    auto* edit = Add<TKolvexEdit>();
    edit->SetText(L("Borehole"));
    int enters = 0;
    edit->OnEnter = [&enters](QObject*) { ++enters; };
    Activate();
    FocusOn(first);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), L("Borehole"));
    EXPECT_EQ(enters, 1);

    FocusOn(first);
    // Switched off while the focus is in the other edit, so it takes effect on the next entry by
    // Tab. The enter event does not depend on it.
    edit->SetAutoSelect(false);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(enters, 2);

    // Converts the text already there as well as the letters typed later; digits stay as they are.
    edit->SetCharCase(ecUpperCase);
    EXPECT_EQ(edit->text(), L("BOREHOLE"));
    edit->clear();
    QTest::keyClicks(edit, L("ab1"));
    EXPECT_EQ(edit->text(), L("AB1"));
}

} // namespace
} // namespace KVEdit_keys_test
